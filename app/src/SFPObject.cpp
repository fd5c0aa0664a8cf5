/*
 * Gives a named object its string-table name once, at construction.
 */
#include "app/SFPObject.h"

#include "classlib/Resources.h"

IMPLEMENT_DYNAMIC(CSFPObject, CObject)

CSFPObject::CSFPObject(UINT nameId) : m_strName(LoadResourceString(nameId)) {}

CSFPObject::~CSFPObject() = default;
