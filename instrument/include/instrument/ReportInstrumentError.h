// Tells the user that an instrument operation failed.
#ifndef SFP_INSTRUMENT_REPORTINSTRUMENTERROR_H
#define SFP_INSTRUMENT_REPORTINSTRUMENTERROR_H

// Shows the message for `status` (the instrument's GetLastStatus, a VISA status);
// for errors in the instrument's queue, one box per queued error, oldest first,
// and one more when the queue cannot be read (a time-out there is shown by the
// error query itself). Standard VISA errors show their own text
// (VisaStatusMessageId), every other failure "API failure.".
// Timer 1 of the main window is stopped while the boxes are up and runs (1000 ms)
// afterwards. Never throws.
void ReportInstrumentError(int status);

#endif
