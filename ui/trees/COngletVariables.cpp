#include "ui/trees/COngletVariables.h"

#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/programs/CVarSelectWin.h"
#include "ui/trees/BandeOnglet.h"

IMPLEMENT_DYNCREATE(COngletVariables, CVarWin)

BEGIN_MESSAGE_MAP(COngletVariables, CVarWin)
ON_WM_CREATE()
ON_WM_SIZE()
ON_BN_CLICKED(ID_AJOUTE, OnAjoute)
END_MESSAGE_MAP()

int COngletVariables::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVarWin::OnCreate(lpCreateStruct) == -1) return -1;
    if (!CreeBandeOnglet(*this, m_bande, {{&m_bouton, ID_AJOUTE}}, {CatalogueMessages.GetMessage(2, 165, 0, 1)}))
        return -1;
    return 0;
}

void COngletVariables::OnSize(UINT nType, int cx, int cy)
{
    CVarWin::OnSize(nType, cx, cy);
    PlaceBandeOnglet(m_liste, m_bande, {&m_bouton}, cx, cy, m_hauteur_bande, m_largeur_bouton);
}

void COngletVariables::OnAjoute() { SelectionneVariables(); }

void COngletVariables::Synchronise(NCEtat* etat)
{
    CVarSelectWin* selection = GetSelection();
    Vide();
    OublieListes();
    if (selection) selection->OublieListes();
    // Every list is known before the first row is made, so that all rows name their location
    // when there are several.
    for (int passe = 0; passe < 2; ++passe)
        for (UINT m = 0; etat && m < etat->GetNombreMachines(); ++m) {
            NCEtatMachine* machine = etat->GetEtatMachine(m);
            for (UINT c = 0; machine && c < machine->GetCanaux().GetNombre(); ++c) {
                NCEtatCanal* canal = machine->GetEtatCanal(c);
                if (!canal) continue;
                if (passe == 0) {
                    StockeListe(int(m), int(c), &canal->GetMacroVars());
                    continue;
                }
                EnregistreListe(int(m), int(c), &canal->GetMacroVars());
                if (selection) selection->EnregistreListe(int(m), int(c), &canal->GetMacroVars());
            }
        }
    Trie();
    if (selection) selection->Reconstruit();
}
