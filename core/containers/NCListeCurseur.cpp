/*
 * Walks a linked list through its untyped links, calling the functions stored at binding to reach
 * typed nodes and values.
 */
#include "core/containers/NCListeCurseur.h"

void NCListeCurseur::Debut()
{
    m_courant = m_liste && m_premier ? m_premier(m_liste) : nullptr;
    m_index = 0;
}

bool NCListeCurseur::Suivant()
{
    if (!m_courant) return false;
    m_courant = m_courant->suivant;
    ++m_index;
    return m_courant != nullptr;
}

void* NCListeCurseur::GetElement() const { return m_courant && m_valeur ? m_valeur(m_courant) : nullptr; }
