// The exported entry points: each hands its arguments to the driver and keeps any
// C++ exception from crossing the C boundary.
#include <cvr7320.h>

#include "CDriver.h"

#include <new>

namespace {

// Runs the call at once with the driver instance and passes its status through unchanged. Since it
// finishes before the entry point returns, the lambdas may capture parameters by reference.
template <typename Call>
ViStatus Guarded(Call call)
{
    try {
        // Instance() is called inside the try block, so an exception thrown while obtaining the
        // driver also becomes a status.
        return call(CDriver::Instance());
    } catch (const std::bad_alloc&) {
        // Running out of memory keeps its own status; any other exception ends up as the general
        // system error below.
        return VI_ERROR_ALLOC;
    } catch (...) {
        return VI_ERROR_SYSTEM_ERROR;
    }
}

} // namespace

extern "C" {

ViStatus cvr7320_init(ViConstRsrc resourceName, ViBoolean idQuery, ViBoolean reset, ViSession* vi)
{
    // Flags are compared with VI_FALSE, so any nonzero value, such as 2, counts as true. Here vi
    // is a pointer handed on for the driver to use; the other entry points take the session by
    // value.
    return Guarded(
        [&](CDriver& driver) { return driver.Init(resourceName, idQuery != VI_FALSE, reset != VI_FALSE, vi); });
}

ViStatus cvr7320_close(ViSession vi)
{
    return Guarded([&](CDriver& driver) { return driver.Close(vi); });
}

ViStatus cvr7320_reset(ViSession vi)
{
    return Guarded([&](CDriver& driver) { return driver.Reset(vi); });
}

ViStatus cvr7320_self_test(ViSession vi, ViInt16* result, ViChar message[])
{
    return Guarded([&](CDriver& driver) { return driver.SelfTest(vi, result, message); });
}

ViStatus cvr7320_error_query(ViSession vi, ViInt32* error, ViChar message[])
{
    return Guarded([&](CDriver& driver) { return driver.ErrorQuery(vi, error, message); });
}

ViStatus cvr7320_timeOut(ViSession vi, ViInt32 timeOut)
{
    // The signed value goes on unconverted; no range is checked at this level.
    return Guarded([&](CDriver& driver) { return driver.SetTimeout(vi, timeOut); });
}

ViStatus cvr7320_errorQueryDetect(ViSession vi, ViBoolean errorQueryDetect)
{
    // As in init, any nonzero flag turns the setting on.
    return Guarded([&](CDriver& driver) { return driver.SetErrorQueryDetect(vi, errorQueryDetect != VI_FALSE); });
}

ViStatus cvr7320_readStatusByte_Q(ViSession vi, ViInt16* statusByte)
{
    return Guarded([&](CDriver& driver) { return driver.ReadStatusByte(vi, statusByte); });
}

ViStatus cvr7320_opc_Q(ViSession vi, ViInt16* opc)
{
    return Guarded([&](CDriver& driver) { return driver.QueryOpc(vi, opc); });
}

ViStatus cvr7320_trg(ViSession vi)
{
    return Guarded([&](CDriver& driver) { return driver.Trigger(vi); });
}

ViStatus cvr7320_dcl(ViSession vi)
{
    return Guarded([&](CDriver& driver) { return driver.DeviceClear(vi); });
}

ViStatus cvr7320_statEvenClr(ViSession vi)
{
    return Guarded([&](CDriver& driver) { return driver.ClearStatus(vi); });
}

ViStatus cvr7320_cmd(ViSession vi, ViConstString command)
{
    // The string is handed on as the caller's pointer, not copied, so it must stay valid until the
    // call returns.
    return Guarded([&](CDriver& driver) { return driver.Command(vi, command); });
}

ViStatus cvr7320_cmdReal(ViSession vi, ViConstString header, ViReal64 value)
{
    return Guarded([&](CDriver& driver) { return driver.CommandReal(vi, header, value); });
}

ViStatus cvr7320_cmdInt(ViSession vi, ViConstString header, ViInt32 value)
{
    return Guarded([&](CDriver& driver) { return driver.CommandInt(vi, header, value); });
}

ViStatus cvr7320_cmdString_Q(ViSession vi, ViConstString query, ViInt32 maxLength, ViChar result[])
{
    // The length limit travels with the buffer it describes; neither is examined or adjusted here.
    return Guarded([&](CDriver& driver) { return driver.QueryString(vi, query, maxLength, result); });
}

ViStatus cvr7320_cmdReal64_Q(ViSession vi, ViConstString query, ViReal64* result)
{
    return Guarded([&](CDriver& driver) { return driver.QueryReal(vi, query, result); });
}

ViStatus cvr7320_cmdInt16_Q(ViSession vi, ViConstString query, ViInt16* result)
{
    // The result pointer goes straight to the driver, so whether it is written on failure is
    // decided there, not here.
    return Guarded([&](CDriver& driver) { return driver.QueryInt16(vi, query, result); });
}

} // extern "C"
