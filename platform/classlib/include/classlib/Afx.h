// Everything of the class library in one include.
#ifndef CLASSLIB_AFX_H
#define CLASSLIB_AFX_H

#include "classlib/CCmdTarget.h"
#include "classlib/CDC.h"
#include "classlib/CDialog.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CMenu.h"
#include "classlib/CObject.h"
#include "classlib/CUserException.h"
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"
#include "classlib/Controls.h"
#include "classlib/GdiObjects.h"
#include "classlib/Help.h"
#include "classlib/Library.h"
#include "classlib/MessageBox.h"
#include "classlib/MessageMap.h"
#include "classlib/Resources.h"
#include "classlib/Types.h"

#endif
