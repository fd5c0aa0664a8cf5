// Tells the user that an instrument operation failed.
#ifndef SFP_WIDGETS_REPORTINSTRUMENTERROR_H
#define SFP_WIDGETS_REPORTINSTRUMENTERROR_H

class CInstrument;
class CTickTimer;

// Shows the message for `status` (`instrument`'s GetLastStatus, a VISA status);
// for errors in the instrument's queue, one box per queued error, oldest first,
// and one more when the queue cannot be read (a time-out there is shown by the
// error query itself). Standard VISA errors show their own text
// (VisaStatusMessageId), every other failure "API failure.".
// The main window's `ticks` are stopped while the boxes are up and run
// afterwards. Never throws.
void ReportInstrumentError(int status, CInstrument& instrument, CTickTimer& ticks);

#endif
