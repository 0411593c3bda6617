/*
 * Keeps undo history as whole profile copies plus a count of the newest ones undone; the state on
 * show is copy n - m_profondeur - 1.
 */
#include "apps/Kalvex8/NCListeUndo.h"

#include "apps/Kalvex8/Kalvex8Doc.h"

namespace kalvex {

void NCListeUndo::Enregistre(Kalvex8Doc* document)
{
    NCProfilGraph* profil = document ? document->GetProfil() : nullptr;
    if (!profil) return;
    // A new change first drops the undone copies, so they can no longer be redone.
    for (int k = 0; k < m_profondeur && GetNombre() > 0; ++k) SupprimeDernier();
    m_profondeur = 0;
    *AjouteElement() = *profil;
}

void NCListeUndo::Annule(Kalvex8Doc* document)
{
    NCProfilGraph* profil = document ? document->GetProfil() : nullptr;
    const int n = int(GetNombre());
    if (!profil || m_profondeur >= n) return;
    ++m_profondeur;
    // With 3 copies and nothing undone, the first undo gives 3 - 1 - 1 = 1, the copy before the
    // newest; the third gives -1.
    const int i = n - m_profondeur - 1;
    if (i >= 0)
        profil->RestaureEtat(*Element(UINT(i)));
    else
        profil->RAZ(); // the state before the first recorded change is not kept
}

void NCListeUndo::Refait(Kalvex8Doc* document)
{
    NCProfilGraph* profil = document ? document->GetProfil() : nullptr;
    if (!profil || m_profondeur == 0) return;
    --m_profondeur;
    const int i = int(GetNombre()) - m_profondeur - 1;
    if (i >= 0 && i < int(GetNombre())) profil->RestaureEtat(*Element(UINT(i)));
}

} // namespace kalvex
