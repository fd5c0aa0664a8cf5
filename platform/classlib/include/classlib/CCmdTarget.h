// Base of every object that receives commands. Carries the wait cursor.
#ifndef CLASSLIB_CCMDTARGET_H
#define CLASSLIB_CCMDTARGET_H

#include "classlib/CObject.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // The wait (hourglass) cursor; begin and end nest, the cursor shows while
    // the depth is above zero.
    void BeginWaitCursor();
    void EndWaitCursor();
};

// Shows the wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// Current nesting depth of the wait cursor (0 when the normal cursor shows).
int AfxGetWaitCursorDepth();

#endif
