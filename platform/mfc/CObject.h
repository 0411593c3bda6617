#pragma once
// The root of the framework's classes: a virtual destructor and the class name of a run-time
// class record.

struct CRuntimeClass {
    const char* m_lpszClassName;
};

class CObject {
public:
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

protected:
    CObject() = default;
};
