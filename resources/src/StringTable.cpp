/*
 * Fills the string part of a resource set with the program's texts, keyed by the IDs from
 * ResourceIds.h. Box messages, panel names, labels and window titles share the one table, which
 * GetSfpResources has filled while it builds the set. Two entries are patterns with printf-style
 * placeholders, so the number, order and type of the values put into them have to agree with the
 * text.
 */
#include "resources/SfpResources.h"

#include "resources/ResourceIds.h"

void AddStringTable(ResourceSet& set)
{
    // The assignment replaces whatever strings the set held before. The panel names also serve as
    // lookup keys: the tests find a panel by its exact text, case and blanks included, so a
    // changed wording breaks such lookups.
    set.strings = {
        {IDS_SELF_TEST_PASSED, "Self Test Passed."},
        {IDS_STATUS_PANEL, "Status Panel"},
        {IDS_MAIN_PANEL, "Main Panel"},
        {IDS_TIME_OUT, "Time Out !"},
        {IDS_INSTRUMENT_ERROR, "Instrument reports error: %ld  %s"},
        {IDS_API_FAILURE, "API failure."},
        {IDS_ID_PREFIX, "CORVANE,R7320"},
        {IDS_NO_DRIVER, "Could not find the instrument driver dll.  Creating non-live SFP."},
        {IDS_NO_VISA, "Could not find the VISA32 dll.  Creating non-live SFP."},
        {IDS_RM_FAILED, "Open of default RM failed.  Creating non-live SFP."},
        {IDS_NO_INSTRUMENT, "Did not find an instrument.  Creating non-lve SFP."},
        {IDS_TOO_FAST, "I/O requests too fast."},
        {IDS_LOAD_50_OHMS, "50 Ohms"},
        {IDS_LOAD_INFINITY, "Infinity"},
        {IDS_AM_PANEL, "Amplitude Modulation Panel"},
        {IDS_FM_PANEL, "Frequency Modulation Panel"},
        {IDS_BURST_PANEL, "Burst Modulation Panel"},
        {IDS_SWEEP_PANEL, "Sweep Panel"},
        {IDS_OFF, "Off"},
        {IDS_ON, "On"},
        {IDS_SLOPE_INVERTED, "Inverted"},
        {IDS_SLOPE_NORMAL, "Normal"},
        {IDS_FSK_PANEL, "Frequency Shift Keying Panel"},
        {IDS_NO_HELP_FILE, "The help manual could not be opened. It was looked for at %s."},
        {IDS_VISA_CONN_LOST, "The connection to the instrument was lost."},
        {IDS_VISA_RSRC_NFOUND, "The instrument is not present at its address."},
        {IDS_VISA_INV_RSRC_NAME, "The instrument's address is not a valid resource name."},
        {IDS_VISA_RSRC_LOCKED, "The instrument is locked by another program."},
        {IDS_VISA_RSRC_BUSY, "The instrument cannot be reached at the moment."},
        {IDS_VISA_IO, "An I/O error stopped the exchange with the instrument."},
        {IDS_VISA_INV_SESSION, "The session to the instrument is no longer valid."},
        {IDS_READ_FROM_INSTRUMENT, "Read from instrument"},
        {IDS_MAIN_WINDOW_TITLE, "Corvane R7320A"},
        {IDS_APP_TITLE, "Corvane R7320 SFP"},
    };
}
