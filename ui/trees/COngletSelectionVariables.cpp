/*
 * Adds a band with two buttons to the variable list it inherits; one removes the selection and the
 * other empties the list.
 */
#include "ui/trees/COngletSelectionVariables.h"

#include "services/application/ObjetsProgramme.h"
#include "ui/trees/BandeOnglet.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(COngletSelectionVariables, CVarSelectWin)

BEGIN_MESSAGE_MAP(COngletSelectionVariables, CVarSelectWin)
ON_WM_CREATE()
ON_WM_SIZE()
ON_BN_CLICKED(ID_RETIRE, OnRetire)
ON_BN_CLICKED(ID_VIDE, OnVide)
END_MESSAGE_MAP()

int COngletSelectionVariables::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base window is set up first, and a -1 from either step makes Windows abandon the
    // creation.
    if (CVarSelectWin::OnCreate(lpCreateStruct) == -1) return -1;
    if (!CreeBandeOnglet(
            *this, m_bande, {{&m_retire, ID_RETIRE}, {&m_vide, ID_VIDE}},
            {CatalogueMessages.GetMessage(2, MsgRetirer::GROUPE, MsgRetirer::RUBRIQUE_RETIRER, MsgRetirer::RETIRER),
             CatalogueMessages.GetMessage(2, MsgRetirer::GROUPE, MsgRetirer::RUBRIQUE_RETIRER, MsgRetirer::VIDER)}))
        return -1;
    return 0;
}

void COngletSelectionVariables::OnSize(UINT nType, int cx, int cy)
{
    CVarSelectWin::OnSize(nType, cx, cy);
    // This comes after the base's own sizing, so that the list ends up below the band of 20 and
    // not under it.
    PlaceBandeOnglet(m_liste, m_bande, {&m_retire, &m_vide}, cx, cy, m_hauteur_bande, m_largeur_bouton);
}

void COngletSelectionVariables::OnRetire() { SupprimeSelection(); }

void COngletSelectionVariables::OnVide() { Vide(true); }
