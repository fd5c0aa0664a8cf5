// The record and control of the tests' fake driver library (libfakecvr7320.so),
// reached through fakedriver_state() looked up in the loaded library.
#ifndef SFP_TESTS_CONNECTION_FAKEDRIVERLIBRARY_H
#define SFP_TESTS_CONNECTION_FAKEDRIVERLIBRARY_H

#include <visa/visa.h>

struct FakeDriverState {
    // Control: the status cvr7320_init returns for a non-empty resource string
    // (an empty one always fails with VI_ERROR_RSRC_NFOUND).
    ViStatus initStatus = VI_SUCCESS;

    // Record.
    int initCalls = 0;
    char initResource[256] = {};
    ViBoolean initIdQuery = 0xFF;
    ViBoolean initReset = 0xFF;
    int timeOutCalls = 0;
    ViInt32 timeOut = -1;
    int errorQueryDetectCalls = 0;
    ViBoolean errorQueryDetect = 0xFF;
    int deviceClearCalls = 0;
    int closeCalls = 0;
    ViSession lastSession = VI_NULL; // session of the last call after init
};

constexpr ViSession kFakeDriverSession = 0x5150;

extern "C" FakeDriverState* fakedriver_state();

#endif
