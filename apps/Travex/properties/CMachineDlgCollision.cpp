/*
 * Edits a machine's collision table through two lists whose items carry part identifiers as item
 * data. Remplit rebuilds both lists from the kinematic chain, and Selectionne then derives the
 * right-hand selection, the highlights and the expression from the table. A click on the right
 * goes the other way: OnSelChangeTestes writes the selection into the table and calls Selectionne
 * again, so the page shows what the table holds. The copy of the table taken when a machine is set
 * is what Annule puts back.
 */
#include "apps/Travex/properties/CMachineDlgCollision.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/containers/NCListeS.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/messages/CMessage.h"
#include "ui/document/UtilitairesInterface.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(CMachineDlgCollision, NCPreTranslatePropertyPage)
ON_LBN_SELCHANGE(CMachineDlgCollision::IDC_GAUCHE, OnSelChangeGauche)
ON_LBN_SELCHANGE(CMachineDlgCollision::IDC_DROITE, OnSelChangeTestes)
ON_BN_CLICKED(CMachineDlgCollision::IDC_INIT, OnInitTable)
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

} // namespace

CMachineDlgCollision::CMachineDlgCollision(const std::vector<CWnd*>& vues, NCMachine* machine, CWnd*)
    : NCPreTranslatePropertyPage(IDD), m_vues(vues), m_pMachine(machine)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    if (machine) m_copie = machine->GetTableCollision();
}

// The copy is taken before Remplit, which may initialise an empty table, so Annule goes back to
// the state before that. A null machine leaves the lists and the copy as they were.
void CMachineDlgCollision::SetMachine(NCMachine* machine)
{
    m_pMachine = machine;
    if (machine) m_copie = machine->GetTableCollision();
    Remplit();
}

BOOL CMachineDlgCollision::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    m_gauche.SubclassDlgItem(IDC_GAUCHE, this);
    m_droite.SubclassDlgItem(IDC_DROITE, this);
    m_init.AttacheBitmap(IDC_INIT, this, 233);
    EcritTextes(*this, {{5016, 2, MsgCollisions::GROUPE, MsgCollisions::COLLISIONS, MsgCollisions::ELEMENTS},
                        {5018, 2, MsgCollisions::GROUPE, MsgCollisions::COLLISIONS, MsgCollisions::ELEMENTS},
                        {5015, 2, MsgCollisions::GROUPE, MsgCollisions::COLLISIONS, MsgCollisions::CONTRE},
                        {IDC_INIT, 2, MsgCollisions::GROUPE, MsgCollisions::COLLISIONS, MsgCollisions::INIT}});
    // Until this is set, Rafraichit and Annule do nothing, so a sheet can call them on a page that
    // was never opened.
    m_bInitialise = true;
    Remplit();
    return TRUE;
}

void CMachineDlgCollision::Remplit()
{
    // SetMachine may run before the window exists; OnInitDialog then does the filling.
    if (!m_pMachine || !m_gauche.GetSafeHwnd()) return;
    if (m_pMachine->GetTableCollision().GetNbLignes() == 0) m_pMachine->InitialiseTableCollision();
    const int n = m_pMachine->GetIdMax();
    // The special parts get the four numbers after the highest entity identifier, so they can't
    // clash with an entity: with a highest identifier of 12 they are 13 to 16. This must come
    // before RemplitListe, which stores them in the items.
    for (int k = 0; k < 4; ++k) m_speciaux[k] = n + 1 + k;
    RemplitListe(m_gauche, true);
    RemplitListe(m_droite, false);
    Selectionne(-1);
}

void CMachineDlgCollision::RemplitListe(CListBox& liste, bool speciaux)
{
    liste.ResetContent();
    if (speciaux)
        for (int k = 0; k < 4; ++k)
            liste.SetItemData(liste.AddString(GetMessage(2, MsgCollisions::GROUPE, MsgCollisions::BRUT, k)),
                              DWORD_PTR(m_speciaux[k]));
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        // An entity without an identifier of its own or without objects has nothing to test and
        // gets no item, so item positions differ from chain positions; look parts up by item data.
        if (e->GetId() == -1 || e->GetNbElements() == 0) continue;
        liste.SetItemData(liste.AddString(e->GetNom()), DWORD_PTR(e->GetId()));
    }
    AjusteLargeurListBox(liste);
}

int CMachineDlgCollision::TrouveItem(CListBox& liste, int identifiant) const
{
    for (int i = 0; i < liste.GetCount(); ++i)
        if (int(liste.GetItemData(i)) == identifiant) return i;
    return -1;
}

void CMachineDlgCollision::EffaceSurlignages()
{
    if (!m_pMachine) return;
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) chaine.GetEntiteIndice(i)->EnleveSurlignage(VUES, true);
}

// Everything is cleared first and then rebuilt from the table, so calling it again with the same
// item is a refresh. A negative item disables the right list and empties the expression.
void CMachineDlgCollision::Selectionne(int gauche)
{
    if (!m_pMachine || !m_gauche.GetSafeHwnd()) return;
    EffaceSurlignages();
    m_nGauche = gauche;
    for (int i = 0; i < m_droite.GetCount(); ++i) m_droite.SetSel(i, FALSE);
    m_gauche.SetCurSel(gauche);
    if (gauche < 0) {
        m_droite.EnableWindow(FALSE);
        SetDlgItemText(IDC_EXPRESSION, "");
        return;
    }
    m_droite.EnableWindow(TRUE);
    const int a = int(m_gauche.GetItemData(gauche));
    if (NCMachineEntite* e = m_pMachine->GetEntite(a)) e->SetSurligneSelection(VUES, true);
    NCListeS<int> testes;
    if (m_pMachine->GetTableCollision().GetListeCollision(a, testes)) {
        for (UINT k = 0; k < testes.GetNombre(); ++k) {
            const int id = *testes.Element(k);
            const int item = TrouveItem(m_droite, id);
            // An identifier the table gives may have no item on the right, as the special parts
            // are listed only on the left; its entity, if there is one, is still greyed below.
            if (item >= 0) m_droite.SetSel(item, TRUE);
            if (NCMachineEntite* e = m_pMachine->GetEntite(id)) e->SetSurligneGris(VUES, true);
        }
        AfficheExpression(gauche, &testes);
    } else {
        AfficheExpression(-1, nullptr);
    }
    RedessineVues();
}

CString CMachineDlgCollision::NomIdentifiant(int id) const
{
    for (int k = 0; k < 4; ++k)
        if (id == m_speciaux[k]) return GetMessage(2, MsgCollisions::GROUPE, MsgCollisions::BRUT, k);
    NCMachineEntite* e = m_pMachine ? m_pMachine->GetEntite(id) : nullptr;
    return e ? e->GetNom() : CString();
}

void CMachineDlgCollision::AfficheExpression(int gauche, NCListe<int>* identifiants)
{
    CString texte;
    NCMachineEntite* e = gauche >= 0 && m_pMachine ? m_pMachine->GetEntite(int(m_gauche.GetItemData(gauche))) : nullptr;
    // A special part is no entity: it has no expression.
    bool special = false;
    if (gauche >= 0)
        for (int s : m_speciaux) special = special || int(m_gauche.GetItemData(gauche)) == s;
    // For a part A tested against B and C the text is "A ^ (B && C)"; with an empty list it is "A
    // ^ ()".
    if (e && !special) {
        texte = e->GetNom() + " ^ (";
        for (UINT k = 0; identifiants && k < identifiants->GetNombre(); ++k) {
            if (k) texte += " && ";
            texte += NomIdentifiant(*identifiants->Element(k));
        }
        texte += ")";
    }
    SetDlgItemText(IDC_EXPRESSION, texte);
}

void CMachineDlgCollision::RedessineVues()
{
    for (CWnd* vue : m_vues)
        if (vue && vue->GetSafeHwnd()) vue->RedrawWindow();
    RedessineVue();
}

void CMachineDlgCollision::OnSelChangeTestes()
{
    if (m_nGauche < 0 || !m_pMachine) return;
    const int a = int(m_gauche.GetItemData(m_nGauche));
    NCTableCollision& table = m_pMachine->GetTableCollision();
    // All items are written, not just the one clicked, so deselected parts are cleared in the
    // table as well.
    for (int i = 0; i < m_droite.GetCount(); ++i) {
        const int c = int(m_droite.GetItemData(i));
        int r = 0, k = 0;
        // A pair missing from the table (an entity with itself) is left alone.
        if (table.Cherche(a, c, r, k)) table.SetCollision(a, c, m_droite.GetSel(i) > 0);
    }
    Selectionne(m_nGauche);
    m_pMachine->SetModifie(true);
}

void CMachineDlgCollision::OnInitTable()
{
    if (!m_pMachine) return;
    m_pMachine->InitialiseTableCollision();
    // The refill ends with no part chosen, so the user doesn't go on seeing a selection from the
    // former table.
    Remplit();
}

void CMachineDlgCollision::Rafraichit()
{
    if (!m_bInitialise) return;
    // Edits are already in the table by now; what remains is to take the highlights off the views
    // and mark the machine as modified.
    EffaceSurlignages();
    RedessineVues();
    if (m_pMachine) m_pMachine->SetModifie(true);
}

void CMachineDlgCollision::Annule()
{
    if (!m_bInitialise) return;
    EffaceSurlignages();
    RedessineVues();
    if (m_pMachine) m_pMachine->GetTableCollision() = m_copie;
}

} // namespace travex
