// The message the user sees for a VISA status that is none of the instrument
// model's own (busy refusal, instrument error, time-out).
#ifndef SFP_INSTRUMENT_VISASTATUSMESSAGE_H
#define SFP_INSTRUMENT_VISASTATUSMESSAGE_H

// String-table entry describing `status` when it is one of the standard VISA
// errors a user can meet on a session (a lost connection, a resource that is
// missing, locked or busy, an I/O error, a session no longer valid); otherwise
// "API failure.".
unsigned VisaStatusMessageId(int status);

#endif
