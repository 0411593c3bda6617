/*
 * Supplies the machine property pages with entity labels, the test for entities that get a row,
 * and grid set-up, taking the texts from the message catalogue.
 */
#include "apps/Travex/properties/OutilsProprietes.h"

#include "apps/Travex/common/NumerosTravex.h"
#include "machine/model/NCLiaison.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/ui/CListCtrl.h"
#include "services/messages/CMessage.h"

namespace travex {

// A null entity gives an empty label.
CString LibellePage(const NCMachineEntite* entite)
{
    if (!entite) return CString();
    const int k = entite->IsTable() ? 0 : entite->IsTete() ? MsgTetes::TETE : MsgTetes::AXE;
    return GetMessage(2, MsgTetes::GROUPE, MsgTetes::TABLE, k) + " " + entite->GetNom();
}

bool IsMotorisable(const NCMachineEntite* entite)
{
    if (!entite) return false;
    return entite->IsTable() || entite->IsTete() ||
           (entite->IsAxe() && entite->GetLiaison().GetType() == NCLiaison::ROTATION);
}

void PrepareGrille(CListCtrl& grille, std::initializer_list<NCColonneGrille> colonnes)
{
    grille.SetExtendedStyle(grille.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    CRect r;
    grille.GetWindowRect(r);
    // The width is measured once, before any column exists, and each column takes its truncated
    // share less its retrait: 0.2 of 400 pixels with a retrait of 5 gives 75.
    const int largeur = r.Width();
    int i = 0;
    for (const NCColonneGrille& c : colonnes)
        grille.InsertColumn(i++, GetMessage(c.a, c.b, c.c, c.d), c.format, int(largeur * c.fraction) - c.retrait);
}

} // namespace travex
