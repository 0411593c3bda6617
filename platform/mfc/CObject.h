#pragma once
// The root of the framework's classes and their run-time class records. A record names the
// class, its size and its base; a dynamically creatable class also carries its factory.
// Every record made by IMPLEMENT_DYNAMIC or IMPLEMENT_DYNCREATE is entered at start-up into
// one read-only list, so a class can be found and created by its name.
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize = 0;
    const CRuntimeClass* m_pBaseClass = nullptr;
    CObject* (*m_pfnCreateObject)() = nullptr;

    // A new object of the class, or null when the class is not dynamically creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    // The record entered under that exact name, or null.
    static const CRuntimeClass* FromName(const char* nom);
    static CObject* CreateObject(const char* nom);
};

// Enters a record into the list of classes found by name (one static object a class).
struct NCInscriptionClasse {
    explicit NCInscriptionClasse(const CRuntimeClass* classe);
};

#define RUNTIME_CLASS(classe) (&classe::class##classe)

#define DECLARE_DYNAMIC(classe)                                                                                        \
public:                                                                                                                \
    static const CRuntimeClass class##classe;                                                                          \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(classe)                                                                                      \
    DECLARE_DYNAMIC(classe)                                                                                            \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS_(classe, base, fabrique)                                                                \
    const CRuntimeClass classe::class##classe = {#classe, int(sizeof(classe)), RUNTIME_CLASS(base), fabrique};         \
    const CRuntimeClass* classe::GetRuntimeClass() const { return RUNTIME_CLASS(classe); }                             \
    static const NCInscriptionClasse inscription##classe(RUNTIME_CLASS(classe));

#define IMPLEMENT_DYNAMIC(classe, base) IMPLEMENT_RUNTIMECLASS_(classe, base, nullptr)

#define IMPLEMENT_DYNCREATE(classe, base)                                                                              \
    CObject* classe::CreateObject() { return new classe; }                                                             \
    IMPLEMENT_RUNTIMECLASS_(classe, base, classe::CreateObject)

class CObject {
public:
    static const CRuntimeClass classCObject;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    bool IsKindOf(const CRuntimeClass* classe) const;

protected:
    CObject() = default;
};
