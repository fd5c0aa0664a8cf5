/*
 * Passes each VISA operation straight to the model and turns its output state into VISA statuses;
 * the time-outs are ignored because nothing here waits.
 */
#include "ModelInstrument.h"

namespace simvisa {

ViStatus ModelInstrument::Write(std::string_view message)
{
    m_model.Write(message);
    return VI_SUCCESS;
}

ViStatus ModelInstrument::Read(std::size_t maxCount, ViUInt32, std::string& piece, bool& complete)
{
    if (!m_model.HasOutput())
        return VI_ERROR_TMO;
    piece = m_model.ReadOutput(maxCount);
    // Asked after ReadOutput has run, so it tells whether this piece emptied the output.
    complete = !m_model.HasOutput();
    return VI_SUCCESS;
}

ViStatus ModelInstrument::Clear()
{
    m_model.DeviceClear();
    return VI_SUCCESS;
}

ViStatus ModelInstrument::ReadStatusByte(ViUInt32, ViUInt16& status)
{
    status = m_model.StatusByte();
    return VI_SUCCESS;
}

ViStatus ModelInstrument::Trigger()
{
    m_model.BusTrigger();
    return VI_SUCCESS;
}

} // namespace simvisa
