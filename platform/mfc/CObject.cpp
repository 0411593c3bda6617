/*
 * Keeps the list of class records and answers questions of name, descent and creation from it.
 * Static registration objects add their records at start-up, and lookups walk the list under the
 * same lock.
 */
#include "platform/mfc/CObject.h"

#include <cstring>
#include <mutex>
#include <vector>

namespace {

// The records entered at start-up; read-only once the program runs.
struct ListeClasses {
    std::mutex verrou;
    std::vector<const CRuntimeClass*> classes;
};

ListeClasses& LesClasses()
{
    // Built on first use, so a registration in another source file can run before this file's own
    // statics are initialised.
    static ListeClasses liste;
    return liste;
}

} // namespace

// The null base ends each walk up the chain, and the null factory makes CreateObject return null.
const CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), nullptr, nullptr};
static const NCInscriptionClasse inscriptionCObject(&CObject::classCObject);

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

bool CObject::IsKindOf(const CRuntimeClass* classe) const { return GetRuntimeClass()->IsDerivedFrom(classe); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    if (!base) return false;
    // The walk starts at the class itself, so a class counts as derived from itself; records are
    // matched by address, not by name.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base) return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* nom)
{
    if (!nom) return nullptr;
    ListeClasses& liste = LesClasses();
    std::lock_guard<std::mutex> garde(liste.verrou);
    for (const CRuntimeClass* c : liste.classes)
        if (std::strcmp(c->m_lpszClassName, nom) == 0) return c;
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* nom)
{
    // FromName has released the lock by the time the factory runs, so a constructor may look up
    // classes itself.
    const CRuntimeClass* c = FromName(nom);
    return c ? c->CreateObject() : nullptr;
}

NCInscriptionClasse::NCInscriptionClasse(const CRuntimeClass* classe)
{
    ListeClasses& liste = LesClasses();
    std::lock_guard<std::mutex> garde(liste.verrou);
    liste.classes.push_back(classe);
}
