/*
 * Turns a VISA error status into the resource id of its message by searching a small fixed table,
 * with a general failure id as the fallback.
 */
#include "instrument/VisaStatusMessage.h"

#include <cvr7320.h>

#include "resources/ResourceIds.h"

namespace {

struct StatusMessage {
    ViStatus status;
    unsigned messageId;
};

constexpr StatusMessage kMessages[] = {
    {VI_ERROR_CONN_LOST, IDS_VISA_CONN_LOST},         {VI_ERROR_RSRC_NFOUND, IDS_VISA_RSRC_NFOUND},
    {VI_ERROR_INV_RSRC_NAME, IDS_VISA_INV_RSRC_NAME}, {VI_ERROR_RSRC_LOCKED, IDS_VISA_RSRC_LOCKED},
    {VI_ERROR_RSRC_BUSY, IDS_VISA_RSRC_BUSY},         {VI_ERROR_IO, IDS_VISA_IO},
    {VI_ERROR_INV_OBJECT, IDS_VISA_INV_SESSION},
};

} // namespace

unsigned VisaStatusMessageId(int status)
{
    for (const StatusMessage& entry : kMessages) {
        if (entry.status == status)
            return entry.messageId;
    }
    // VI_SUCCESS is not in the table either, so ask only after a failure.
    return IDS_API_FAILURE;
}
