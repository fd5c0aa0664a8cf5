// The names under which a VISA library is looked for, in order. The program's
// connection step and the instrument driver library both load VISA from this list.
#ifndef SFP_VISA_VISALIBRARYNAMES_H
#define SFP_VISA_VISALIBRARYNAMES_H

#ifdef __cplusplus
extern "C" {
#endif

/* Null-terminated list of library names, most preferred first. */
extern const char* const g_visaLibraryNames[];

#ifdef __cplusplus
}
#endif

#endif
