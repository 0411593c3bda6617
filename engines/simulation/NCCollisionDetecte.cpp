#include "engines/simulation/NCCollisionDetecte.h"

#include "services/messages/CMessage.h"

CString NCCollisionDetecte::GetTexteType(int type)
{
    switch (type) {
    case 1: return GetMessage(13, 1, 2, 0);
    case 2: return GetMessage(13, 1, 3, 0);
    case 3: return GetMessage(13, 1, 6, 0);
    case 4: return GetMessage(13, 1, 4, 0);
    case 5: return GetMessage(13, 1, 5, 0);
    default: return GetMessage(13, 1, 10, 0);
    }
}

CString NCCollisionDetecte::GetTexte() const
{
    if (!m_pA || !m_pB) return CString();
    return GetMessage(13, 1, 1, 0) + " " + GetTexteType(m_nTypeA) + " " + GetMessage(13, 1, 1, 1) + " " +
           GetTexteType(m_nTypeB);
}

NCCollisionDetecte* NCTabCollisionDetecte::Cherche(const NCCollisionDetecte& c, NCTabCollisionDetecte* table)
{
    if (!table) return nullptr;
    for (UINT i = 0; i < table->GetNombre(); ++i) {
        NCCollisionDetecte* e = table->Element(i);
        const bool paire = (e->m_pA == c.m_pA && e->m_pB == c.m_pB) || (e->m_pA == c.m_pB && e->m_pB == c.m_pA);
        if (paire && e->m_nMachine == c.m_nMachine && e->m_nCanal == c.m_nCanal) return e;
    }
    return nullptr;
}
