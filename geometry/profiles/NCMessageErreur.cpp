/*
 * Keeps the last error text and the last warning text, each with a pending flag that setting
 * raises and reading lowers. Init lowers both flags without touching the texts, so a second read
 * returns the same text although nothing is pending any more.
 */
#include "geometry/profiles/NCMessageErreur.h"

#include <utility>

NCMessageErreur MessageErreurGlobal;

NCMessageErreur::NCMessageErreur() { Init(); }

NCMessageErreur::NCMessageErreur(const NCMessageErreur& autre)
    : m_erreur(autre.m_erreur), m_warning(autre.m_warning), m_erreurEnCours(autre.m_erreurEnCours),
      m_warningEnCours(autre.m_warningEnCours)
{
}

NCMessageErreur::~NCMessageErreur()
{
    // Members go in reverse order: the warning text first, then the error text.
}

void NCMessageErreur::Init()
{
    m_erreurEnCours = false;
    m_warningEnCours = false;
}

CString NCMessageErreur::GetErreur()
{
    m_erreurEnCours = false;
    return m_erreur;
}

CString NCMessageErreur::GetWarning()
{
    m_warningEnCours = false;
    return m_warning;
}

// An error that was not read yet is replaced; there is no queue.
void NCMessageErreur::SetErreur(CString texte)
{
    m_erreur = std::move(texte);
    m_erreurEnCours = true;
}

void NCMessageErreur::SetWarning(CString texte)
{
    m_warning = std::move(texte);
    m_warningEnCours = true;
}

NCMessageErreur& NCMessageErreur::operator=(const NCMessageErreur& autre)
{
    if (this == &autre) return *this;
    m_erreur = autre.m_erreur;
    m_warning = autre.m_warning;
    m_erreurEnCours = autre.m_erreurEnCours;
    m_warningEnCours = autre.m_warningEnCours;
    return *this;
}
