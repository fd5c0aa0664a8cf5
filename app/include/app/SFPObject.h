// Root of the program's named objects: an object that carries a name from the
// string table.
#ifndef SFP_APP_SFPOBJECT_H
#define SFP_APP_SFPOBJECT_H

#include <string>

#include "classlib/CObject.h"
#include "classlib/Types.h"

class CSFPObject : public CObject {
    DECLARE_DYNAMIC(CSFPObject)
public:
    // The name is string-table entry `nameId`.
    explicit CSFPObject(UINT nameId);
    ~CSFPObject() override;

    const std::string& GetName() const { return m_strName; }

    CSFPObject(const CSFPObject&) = delete;
    CSFPObject& operator=(const CSFPObject&) = delete;

protected:
    std::string m_strName;
};

#endif
