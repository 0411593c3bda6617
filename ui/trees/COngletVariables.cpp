/*
 * Fills a watch list with copies of the variables of a machine state and registers the same copies
 * with the linked selection window. A synchronisation makes both windows forget the former lists,
 * frees them, then copies, stores and registers the new ones. The copies belong to this tab while
 * the selection window receives plain pointers to them, so both windows have to be brought up to
 * date together.
 */
#include "ui/trees/COngletVariables.h"

#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/programs/CVarSelectWin.h"
#include "ui/trees/BandeOnglet.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(COngletVariables, CVarWin)

BEGIN_MESSAGE_MAP(COngletVariables, CVarWin)
ON_WM_CREATE()
ON_WM_SIZE()
ON_BN_CLICKED(ID_AJOUTE, OnAjoute)
END_MESSAGE_MAP()

int COngletVariables::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVarWin::OnCreate(lpCreateStruct) == -1) return -1;
    if (!CreeBandeOnglet(
            *this, m_bande, {{&m_bouton, ID_AJOUTE}},
            {CatalogueMessages.GetMessage(2, MsgSelectionner::GROUPE, MsgSelectionner::RUBRIQUE_SELECTIONNER,
                                          MsgSelectionner::SELECTIONNER)}))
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
    // Both windows drop their pointers here, before the two clear calls free the copies behind
    // them.
    if (selection) selection->OublieListes();
    m_listes.clear();
    m_variablesCopiees.clear();
    struct Place {
        int machine, canal;
        NCListeMacroVar* liste;
    };
    std::vector<Place> places;
    // With a null state the loop does not run, and no list is registered in either window.
    for (UINT m = 0; etat && m < etat->GetNombreMachines(); ++m) {
        NCEtatMachine* machine = etat->GetEtatMachine(m);
        for (UINT c = 0; machine && c < machine->GetCanaux().GetNombre(); ++c)
            if (NCEtatCanal* canal = machine->GetEtatCanal(c))
                places.push_back({int(m), int(c), CopieListe(canal->GetMacroVars())});
    }
    // Every list is known before the first row is made, so that all rows name their location
    // when there are several.
    for (const Place& p : places) StockeListe(p.machine, p.canal, p.liste);
    for (const Place& p : places) {
        EnregistreListe(p.machine, p.canal, p.liste);
        if (selection) selection->EnregistreListe(p.machine, p.canal, p.liste);
    }
    Trie();
    if (selection) selection->Reconstruit();
}

NCListeMacroVar* COngletVariables::CopieListe(NCListeMacroVar& liste)
{
    // The lists are held by unique_ptr, so the raw pointers given out stay valid when the vector
    // grows.
    m_listes.push_back(std::make_unique<NCListeMacroVar>());
    NCListeMacroVar* copie = m_listes.back().get();
    for (UINT i = 0; i < liste.GetNombre(); ++i) {
        const CMacroVar* v = *liste.Element(i);
        // Null variables and those without elements are left out, so an index in the copy can
        // differ from the one in the state.
        if (!v || v->GetNombreElements() == 0) continue;
        m_variablesCopiees.push_back(std::make_unique<CMacroVar>(*v));
        *copie->AjouteElement() = m_variablesCopiees.back().get();
    }
    return copie;
}
