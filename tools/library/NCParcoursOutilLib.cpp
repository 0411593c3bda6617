/*
 * Steps an index from zero through a library's assemblies, asking the library afresh each time;
 * loops test EstFin before using the element.
 */
#include "tools/library/NCParcoursOutilLib.h"

#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

bool NCParcoursOutilLib::EstFin() const { return m_nIndice >= m_lib.GetNombre(); }

NCOutilLibElement* NCParcoursOutilLib::GetElement() const { return m_lib.GetElement(m_nIndice); }

NCOutil* NCParcoursOutilLib::GetOutil() const
{
    const NCOutilLibElement* e = GetElement();
    return e ? e->GetOutil() : nullptr;
}
