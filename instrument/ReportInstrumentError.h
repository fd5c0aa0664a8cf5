// Tells the user that an instrument operation failed.
#ifndef SFP_INSTRUMENT_REPORTINSTRUMENTERROR_H
#define SFP_INSTRUMENT_REPORTINSTRUMENTERROR_H

// Shows the message for `status` (the instrument's GetLastStatus, a VISA status);
// for errors in the instrument's queue, one box per queued error, oldest first.
// Timer 1 of the main window is stopped while the boxes are up and runs (1000 ms)
// afterwards. Never throws.
void ReportInstrumentError(int status);

#endif
