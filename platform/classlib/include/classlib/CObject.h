// Root object class with run-time class information.
#ifndef CLASSLIB_COBJECT_H
#define CLASSLIB_COBJECT_H

#include <string>

// Gives objects a run-time type identity: a class using the macros owns one static record pointing
// to its base's record, and the virtual GetRuntimeClass returns it.
struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    bool IsDerivedFrom(const CRuntimeClass* pBase) const;
};

class CObject {
public:
    // A derived class that omits DECLARE_DYNAMIC inherits this answer from its base and reports
    // the base's record.
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    bool IsKindOf(const CRuntimeClass* pClass) const;
    static const CRuntimeClass classCObject;
};

// RUNTIME_CLASS(CWnd) becomes &CWnd::classCWnd; pass an unqualified name, since a namespace prefix
// would be pasted into the member name.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// In the class declaration.
#define DECLARE_DYNAMIC(class_name)               \
public:                                           \
    static const CRuntimeClass class##class_name; \
    const CRuntimeClass* GetRuntimeClass() const override;

// In the source file.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                 \
    const CRuntimeClass class_name::class##class_name = {#class_name, RUNTIME_CLASS(base_class_name)}; \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#endif
