/*
 * Words a detected collision for the user and looks up an equal one in a table. The sentence is
 * put together from message texts, with kinds 1 to 5 named and every other number falling back to
 * the general object text. Adding to the table does not search it, so a caller that wants no
 * repeats must call Cherche first.
 */
#include "engines/simulation/NCCollisionDetecte.h"

#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

CString NCCollisionDetecte::GetTexteType(int type)
{
    switch (type) {
    case 1: return GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::MACHINE, 0);
    case 2: return GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::BRUT, 0);
    case 3: return GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::BRIDE, 0);
    case 4: return GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::PIECE, 0);
    case 5: return GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::OUTIL, 0);
    default: return GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::OBJET, 0);
    }
}

CString NCCollisionDetecte::GetTexte() const
{
    if (!m_pA || !m_pB) return CString();
    return GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::ENTRE, MsgCollisions::ENTRE_DE) + " " +
           GetTexteType(m_nTypeA) + " " +
           GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::ENTRE, MsgCollisions::ENTRE_ET) + " " +
           GetTexteType(m_nTypeB);
}

NCCollisionDetecte* NCTabCollisionDetecte::Cherche(const NCCollisionDetecte& c, NCTabCollisionDetecte* table)
{
    if (!table) return nullptr;
    for (UINT i = 0; i < table->GetNombre(); ++i) {
        NCCollisionDetecte* e = table->Element(i);
        // Objects are compared by address and the kinds, block and program are ignored: P with Q
        // on channel 1 matches Q with P there, but not on channel 2.
        const bool paire = (e->m_pA == c.m_pA && e->m_pB == c.m_pB) || (e->m_pA == c.m_pB && e->m_pB == c.m_pA);
        if (paire && e->m_nMachine == c.m_nMachine && e->m_nCanal == c.m_nCanal) return e;
    }
    return nullptr;
}
