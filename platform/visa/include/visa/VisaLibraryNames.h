// The names under which a VISA library is looked for, in order. The program's
// connection step and the instrument driver library both load VISA from this list,
// so that both always load the same library.
#ifndef SFP_VISA_VISALIBRARYNAMES_H
#define SFP_VISA_VISALIBRARYNAMES_H

#ifdef __cplusplus
extern "C" {
#endif

/* The environment variable that names the one VISA library to load (a file path,
   or a library name the loader searches for), in place of the usual names. */
#define VISA_LIBRARY_VARIABLE "R7320SFP_VISA"

/* Null-terminated list of the usual library names, most preferred first. */
extern const char* const g_visaLibraryNames[];

/* The library VISA_LIBRARY_VARIABLE names, or null when it is unset or empty. */
const char* VisaLibraryChoice(void);

/* The names to try, in order: the chosen library alone when there is one (a
   choice that does not load means no VISA, never a different one), else
   g_visaLibraryNames. `storage` holds the one-name list. */
const char* const* VisaLibrarySearchList(const char* storage[2]);

#ifdef __cplusplus
}
#endif

#endif
