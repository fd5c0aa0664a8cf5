/*
 * Answers VISA calls from a list of described resources instead of real hardware. Functions()
 * hands out plain functions, which find their data through the one current FakeVisa, so that
 * object must exist whenever they are called. Opening the resource manager, a search or a resource
 * creates a numbered object, and Close removes it again, so a test can see what was left open or
 * closed wrongly. A session leads back to its resource, whose stored statuses, attributes and
 * reply decide what the later calls return.
 */
#include "FakeVisa.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Plain function pointers carry no object, so the fake in use is kept here. The constructor sets
// it and the destructor clears it.
FakeVisa* g_current = nullptr;

FakeVisa& Visa() { return *FakeVisa::Current(); }

// A longer name is cut to fit the buffer and is still terminated.
void CopyName(const std::string& name, ViChar desc[])
{
    std::strncpy(desc, name.c_str(), VI_FIND_BUFLEN - 1);
    desc[VI_FIND_BUFLEN - 1] = '\0';
}

// An error leaves the caller's handle untouched and creates nothing to close. A warning status
// still creates an object.
ViStatus OpenDefaultRM(ViSession* vi)
{
    if (Visa().openDefaultRMStatus < VI_SUCCESS)
        return Visa().openDefaultRMStatus;
    *vi = Visa().NewObject();
    return Visa().openDefaultRMStatus;
}

// Counted before any check, so refused searches are seen as well. The count may be overridden:
// with a reported 0 and one resource, the find list is still created and has to be closed.
ViStatus FindRsrc(ViSession, ViConstString expr, ViFindList* list, ViUInt32* count, ViChar desc[])
{
    FakeVisa& visa = Visa();
    ++visa.findCalls;
    if (std::string(expr) != "?*INSTR")
        return VI_ERROR_INV_EXPR;
    if (visa.findStatus < VI_SUCCESS)
        return visa.findStatus;
    *count = visa.reportedCount.value_or(static_cast<ViUInt32>(visa.resources.size()));
    if (visa.resources.empty())
        return VI_ERROR_RSRC_NFOUND;
    *list = visa.NewObject();
    CopyName(visa.resources[0].name, desc);
    visa.nextFound = 1;
    return visa.findStatus;
}

// The list handle is ignored. A single position serves all searches and FindRsrc sets it back to
// 1, so only one search can run at a time.
ViStatus FindNext(ViFindList, ViChar desc[])
{
    FakeVisa& visa = Visa();
    if (visa.nextFound >= visa.resources.size())
        return VI_ERROR_RSRC_NFOUND;
    CopyName(visa.resources[visa.nextFound++].name, desc);
    return VI_SUCCESS;
}

// Each name asked for is recorded, even if it does not open. Names must match exactly, including
// case.
ViStatus Open(ViSession, ViConstRsrc name, ViAccessMode, ViUInt32, ViSession* vi)
{
    FakeVisa& visa = Visa();
    visa.opened.push_back(name);
    auto found = std::find_if(visa.resources.begin(), visa.resources.end(),
                              [&](const FakeResource& r) { return r.name == name; });
    if (found == visa.resources.end())
        return VI_ERROR_RSRC_NFOUND;
    if (found->openStatus < VI_SUCCESS)
        return found->openStatus;
    *vi = visa.NewObject();
    // Stores the index of the resource, so later calls look it up in the current list.
    visa.sessionResource[*vi] = static_cast<std::size_t>(found - visa.resources.begin());
    return found->openStatus;
}

ViStatus Close(ViObject vi)
{
    FakeVisa& visa = Visa();
    if (visa.openObjects.erase(vi) == 0) {
        ++visa.invalidCloses;
        return VI_ERROR_INV_OBJECT;
    }
    return VI_SUCCESS;
}

// The session's entry stays in the map after Close, so the set of open objects is checked too.
// That makes a closed session as invalid as an unknown one.
const FakeResource* ResourceOf(ViSession vi)
{
    FakeVisa& visa = Visa();
    auto found = visa.sessionResource.find(vi);
    if (found == visa.sessionResource.end() || visa.openObjects.count(vi) == 0)
        return nullptr;
    return &visa.resources[found->second];
}

ViStatus GetAttribute(ViObject vi, ViAttr attribute, void* value)
{
    const FakeResource* resource = ResourceOf(vi);
    if (resource == nullptr)
        return VI_ERROR_INV_OBJECT;
    auto found = resource->attributes.find(attribute);
    if (found == resource->attributes.end())
        return VI_ERROR_NSUP_ATTR;
    auto [status, number] = found->second;
    // A warning delivers its value along with the status; an error leaves the caller's variable
    // alone.
    if (status >= VI_SUCCESS) {
        // Every attribute is written as 16 bits, so a stored -1 arrives as 0xFFFF. The caller's
        // variable must have room for two bytes.
        auto value16 = static_cast<ViUInt16>(number);
        std::memcpy(value, &value16, sizeof value16);
    }
    return status;
}

ViStatus Write(ViSession vi, ViConstBuf buf, ViUInt32 count, ViUInt32* written)
{
    const FakeResource* resource = ResourceOf(vi);
    if (resource == nullptr)
        return VI_ERROR_INV_OBJECT;
    // Recorded before the status counts, so a write that fails appears in the list as well.
    Visa().writes.emplace_back(reinterpret_cast<const char*>(buf), count);
    *written = resource->writeStatus < VI_SUCCESS ? 0 : count;
    return resource->writeStatus;
}

ViStatus Read(ViSession vi, ViBuf buf, ViUInt32 count, ViUInt32* received)
{
    const FakeResource* resource = ResourceOf(vi);
    if (resource == nullptr)
        return VI_ERROR_INV_OBJECT;
    if (resource->readStatus < VI_SUCCESS) {
        *received = 0;
        return resource->readStatus;
    }
    // Each read starts at the beginning of the reply and gives at most count bytes. No terminator
    // is added, so the caller must go by the received length.
    ViUInt32 length = std::min<ViUInt32>(count, static_cast<ViUInt32>(resource->reply.size()));
    std::memcpy(buf, resource->reply.data(), length);
    *received = length;
    return resource->readStatus;
}

} // namespace

FakeResource VxiResource(std::string name, int manufacturer, int model, int slot, int logicalAddress, int interfaceType)
{
    FakeResource resource;
    resource.name = std::move(name);
    resource.attributes = {
        {VI_ATTR_INTF_TYPE, {VI_SUCCESS, interfaceType}}, {VI_ATTR_MANF_ID, {VI_SUCCESS, manufacturer}},
        {VI_ATTR_MODEL_CODE, {VI_SUCCESS, model}},        {VI_ATTR_SLOT, {VI_SUCCESS, slot}},
        {VI_ATTR_VXI_LA, {VI_SUCCESS, logicalAddress}},
    };
    return resource;
}

FakeResource GpibResource(std::string name, std::string reply, int primary, int secondary)
{
    FakeResource resource;
    resource.name = std::move(name);
    resource.reply = std::move(reply);
    // No slot or VXI attributes are set, so asking for them gives VI_ERROR_NSUP_ATTR.
    resource.attributes = {
        {VI_ATTR_INTF_TYPE, {VI_SUCCESS, 1}},
        {VI_ATTR_GPIB_PRIMARY_ADDR, {VI_SUCCESS, primary}},
        {VI_ATTR_GPIB_SECONDARY_ADDR, {VI_SUCCESS, secondary}},
    };
    return resource;
}

FakeVisa::FakeVisa()
{
    // A second fake is refused before anything changes, and since its destructor then never runs,
    // the first one stays current.
    if (g_current != nullptr)
        throw std::logic_error("one FakeVisa at a time");
    g_current = this;
}

FakeVisa::~FakeVisa() { g_current = nullptr; }

FakeVisa* FakeVisa::Current() { return g_current; }

// Numbers are never used twice, so a stale handle cannot match a newer object.
ViObject FakeVisa::NewObject()
{
    ViObject object = m_nextObject++;
    openObjects.insert(object);
    return object;
}

VisaFunctions FakeVisa::Functions() const
{
    VisaFunctions functions;
    functions.openDefaultRM = OpenDefaultRM;
    functions.findRsrc = FindRsrc;
    functions.findNext = FindNext;
    functions.open = Open;
    functions.close = Close;
    functions.getAttribute = GetAttribute;
    functions.write = Write;
    functions.read = Read;
    return functions;
}
