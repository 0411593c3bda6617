/*
 * Base behaviour of a modeless dialog that edits one machine entity in three top tabs: general
 * data, graphic elements and collision elements. PrepareFenetre builds the tab window, which has
 * to exist before AjouteOngletsHaut puts pages in it; Prepare then refills the pages and returns
 * to the first tab. The edited entity is shared by all these steps through m_pEntite, while
 * m_pCree and m_pSauvegarde decide how a cancel is undone. OK and Cancel both hide the window and
 * then refresh the document's state, tree and views.
 */
#include "apps/Travex/entities/MachineEntiteDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicPositionDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinControles.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteDlg, CExpandingDialog)
ON_BN_CLICKED(MachineEntiteDlg::IDC_DETAILS, OnDetails)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

// The entity's highlight, its frame and its drawing state are taken off as the dialog closes.
void RetireAides(NCMachineEntite& entite)
{
    entite.EnleveSurlignage(VUES, true);
    if (NCMachineEntiteIhm* ihm = entite.GetIhm()) {
        ihm->SetAfficheRepere(false);
        ihm->Reinitialise();
    }
}

// Every window of the document shows the entity as the dialog left it; a kept change also
// fits the floor to the machine and marks the document modified.
void RafraichitDocument(NCMachineEntite* entite, bool garde)
{
    // The state is rebuilt before the tree and the views that show it. The entity is null after a
    // cancelled creation, so the views then get a null hint.
    if (DocumentTravex* document = GetDocumentMachineCourant()) {
        document->ReconstruitEtat();
        document->RemplitArbre();
        document->UpdateAllViews(nullptr, LPARAM(entite), nullptr);
        if (garde) {
            if (TravexView* vue = document->GetVue()) vue->GetSceneTravex().AjusteSol();
            document->SetModifiedFlag(TRUE);
        }
    }
    AfficheEntiteInfo(entite);
}

} // namespace

MachineEntiteDlg::MachineEntiteDlg(NCMachine* machine)
    : CExpandingDialog(IDD, nullptr, IDC_CADRE_REDUIT, IDC_DETAILS,
                       GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_PLUS, 0),
                       GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_MOINS, 0), true),
      m_pMachine(machine)
{
    // The elements page comes before the definition and position pages because both are built on
    // its pointer; SetPages then gives it theirs in return.
    m_pDetails = std::make_unique<MachineEntiteSerieGeneralDetailsDlg>(machine);
    m_pElements = std::make_unique<MachineEntiteGraphicDlg>(this);
    m_pDefinition = std::make_unique<MachineEntiteGraphicDefinitionDlg>(m_pElements.get());
    m_pPosition = std::make_unique<MachineEntiteGraphicPositionDlg>(m_pElements.get());
    m_pElements->SetPages(m_pDefinition.get(), m_pPosition.get());
}

MachineEntiteDlg::~MachineEntiteDlg()
{
    // The windows go while their page objects still exist; a page whose window was never created
    // has no handle and is skipped.
    for (CWnd* page :
         std::initializer_list<CWnd*>{m_pDetails.get(), m_pElements.get(), m_pDefinition.get(), m_pPosition.get()})
        if (page->GetSafeHwnd()) page->DestroyWindow();
}

void MachineEntiteDlg::ChangeMachine(NCMachine* machine)
{
    // Only the details page learns of the new machine here; the elements page receives it at the
    // next Prepare.
    m_pMachine = machine;
    m_pDetails->SetMachine(machine);
}

NCMachineEntite* MachineEntiteDlg::NouvelleEntite()
{
    // Remembering the entity in m_pCree as well makes OnCancel delete it instead of restoring a
    // saved copy.
    m_pEntite = m_pMachine->NouvelleEntite();
    m_pCree = m_pEntite;
    m_pEntite->SetId(m_pMachine->GetIdMax() + 1);
    NCCouleur couleur;
    // The first value cycles through 25 to 33 with the entity count: 2 entities give 25, 10 give
    // 33 and 11 give 25 again.
    couleur.Set((m_pMachine->GetNbEntites() - 2) % 9 + 25, 0, 0.7f, 0.5f, 0.3f, 50.0f);
    m_pEntite->SetCouleur(couleur);
    return m_pEntite;
}

void MachineEntiteDlg::MontreEntite()
{
    if (m_pEntite && m_pEntite->GetIhm()) {
        m_pEntite->GetIhm()->SetRenduLiaison(true);
        m_pEntite->GetIhm()->SetRenduNom(true);
    }
    MontreEntitePages(m_pEntite);
    m_pElements->SetEntite(m_pEntite);
}

void MachineEntiteDlg::ChargementPages(bool chargement) { m_pDetails->SetChargement(chargement); }

int MachineEntiteDlg::OngletActif(const SECTabWnd& onglets)
{
    // Gives -1 when the tab window does not exist yet or has no active tab; DisposeBoutons and
    // ActiveBoutonDetails rely on that value.
    int i = -1;
    return onglets.GetSafeHwnd() && onglets.GetActiveTab(i) ? i : -1;
}

int MachineEntiteDlg::GetOngletHaut() const { return OngletActif(m_ongletsHaut); }

void MachineEntiteDlg::Prepare()
{
    // The loading flag stays raised while the pages are filled and is lowered only at the end. The
    // elements page gets its machine and owner before its list is filled.
    ChargementPages(true);
    if (m_ongletsHaut.GetSafeHwnd()) m_ongletsHaut.ActivateTab(0);
    m_pElements->SetMachine(m_pMachine);
    m_pElements->SetProprietaire(this, IsParallele());
    m_pElements->RemplitListe();
    RemplitPages();
    OnDetails();
    ActiveOnglets();
    MontrePage(0);
    ChargementPages(false);
}

void MachineEntiteDlg::PrepareFenetre(CRect& haut, CRect& bas)
{
    ChargementPages(true);
    // The base initialisation runs before the button members are handed to PrepareDialogueEntite
    // for the layout.
    CExpandingDialog::OnInitDialog();
    PrepareDialogueEntite(*this, BoutonsEntite{m_ok, m_annuler, m_details}, haut, bas);
    // The tab window is created once; a second call keeps the existing one.
    if (!m_ongletsHaut.GetSafeHwnd()) {
        m_ongletsHaut.Create(this, 0x50000720, ID_ONGLETS);
        m_ongletsHaut.MoveWindow(&haut);
    }
}

void MachineEntiteDlg::AjouteOngletsHaut(CDialog& general, UINT iddGeneral)
{
    general.Create(iddGeneral, &m_ongletsHaut);
    m_pElements->Create(MachineEntiteGraphicDlg::IDD, &m_ongletsHaut);
    // The order of the AddTab calls fixes the indexes tested elsewhere: 0 general, 1 graphic
    // elements, 2 collision.
    m_ongletsHaut.AddTab(&general, GetMessage(2, MsgEntite::GROUPE, MsgEntite::GENERAL, 0));
    m_ongletsHaut.AddTab(m_pElements.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::ELEMENTS_GRAPHIQUES, 0));
    // The collision tab shows the same page on the entity's collision set.
    m_ongletsHaut.AddTab(m_pElements.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::ELEMENTS_GRAPHIQUES,
                                                       MsgEntite::ELEMENTS_COLLISION));
}

BOOL MachineEntiteDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    // A selection change from any window other than the top tabs is taken as one from the bottom
    // tabs.
    if (n && n->code == TCN_SELCHANGE) {
        // The tab windows notify a tab the user picked (a disabled tab cannot be picked).
        if (n->hwndFrom == m_ongletsHaut.GetSafeHwnd())
            OngletSelectionne(GetOngletHaut());
        else
            OngletBasSelectionne();
        *pResult = 0;
        return TRUE;
    }
    return CExpandingDialog::OnNotify(wParam, lParam, pResult);
}

void MachineEntiteDlg::OngletSelectionne(int onglet)
{
    if (!m_pEntite) return;
    // The entity's highlight survives only on tab 1, and the collision highlight is on only for
    // tab 2. Going from 1 to 2 therefore removes the first and switches on the second before the
    // redraw.
    if (onglet != 1) m_pEntite->EnleveSurlignage(VUES, true);
    if (m_pEntite->GetIhm()) m_pEntite->GetIhm()->Surligne(onglet == 2);
    RedessineVue();
    MontrePage(onglet);
}

void MachineEntiteDlg::ActiveOnglets()
{
    if (m_ongletsHaut.GetSafeHwnd() && m_pEntite) {
        // Tables and heads keep only the general tab selectable.
        const bool elements = !m_pEntite->IsTable() && !m_pEntite->IsTete();
        m_ongletsHaut.EnableTab(1, elements);
        m_ongletsHaut.EnableTab(2, elements);
    }
    ActiveBoutonDetails();
}

void MachineEntiteDlg::ActiveBoutonDetails()
{
    CWnd* bouton = GetDlgItem(IDC_DETAILS);
    if (!bouton || !m_pEntite) return;
    // Tabs 1 and 2 each need at least one element in their own set, so an entity with graphic
    // elements but no collision elements has the button enabled on 1 and disabled on 2. With no
    // active tab (-1) it stays enabled.
    const int onglet = GetOngletHaut();
    bool actif = true;
    if (onglet == 0) actif = HasDetailsGeneraux();
    if (onglet == 1 && m_pEntite->GetNbElements() == 0) actif = false;
    if (onglet == 2 && m_pEntite->GetEnsembleCollision().GetNbElements() == 0) actif = false;
    bouton->EnableWindow(actif);
}

void MachineEntiteDlg::DisposeBoutons(bool deploye)
{
    const int onglet = GetOngletHaut();
    travex::PlaceBouton(*this, IDOK, deploye ? 3 : 5);
    travex::PlaceBouton(*this, IDCANCEL, deploye ? 4 : 6);
    travex::PlaceBouton(*this, IDC_DETAILS, deploye ? 1238 : 1239);
    ActiveControles(*this, {IDOK, IDCANCEL}, true);
    SetDlgItemText(IDC_DETAILS, GetMessage(6, MsgBoutons::GROUPE,
                                           deploye ? MsgBoutons::DETAILS_MOINS : MsgBoutons::DETAILS_PLUS, 0));
    // Without an active tab there is no page to show, so at most the button is updated. Otherwise
    // the details are shown before the page, and while m_bReduction is set the page is left alone.
    if (onglet < 0) {
        if (deploye) ActiveBoutonDetails();
    } else {
        if (deploye) AfficheDetails(onglet);
        if (!m_bReduction)
            MontrePage(onglet);
        else if (!deploye)
            ActiveBoutonDetails();
    }
    if (!deploye) ApresReduction();
    m_details.ChangeBitmap(deploye ? 246 : 247);
}

void MachineEntiteDlg::CommandeDetails()
{
    // Sent as a button click, so the expansion runs through the message map to OnDetails and is
    // finished when this returns.
    CWnd* bouton = GetDlgItem(IDC_DETAILS);
    SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DETAILS, BN_CLICKED), LPARAM(bouton ? bouton->GetSafeHwnd() : nullptr));
}

void MachineEntiteDlg::OnOK()
{
    // Without an entity the dialog stays open. The highlight and frame are removed before Valide,
    // and the window is only hidden, so it can serve again.
    if (!m_pEntite) return;
    RetireAides(*m_pEntite);
    Valide();
    ShowWindow(SW_HIDE);
    RafraichitDocument(m_pEntite, true);
}

void MachineEntiteDlg::OnCancel()
{
    CWaitCursor attente;
    if (m_pEntite) RetireAides(*m_pEntite);
    // A created entity is deleted, after AvantSuppression has run while it still exists; both
    // pointers are then cleared so that the steps below skip it. An existing entity is restored
    // only if it was modified and a saved copy is there.
    if (m_pCree && m_pMachine) {
        AvantSuppression(*m_pCree);
        m_pMachine->SupprimeEntite(m_pCree);
        m_pCree = nullptr;
        m_pEntite = nullptr;
    } else if (m_pSauvegarde && m_pEntite && m_pEntite->IsModifie()) {
        *m_pEntite = *m_pSauvegarde;
        // The objects are copied in a step of their own after the assignment, and the entity is
        // linked again last, once its restored content is in place.
        m_pEntite->CopieObjets(*m_pSauvegarde);
        m_pEntite->RelieEntite();
        ApresRestauration();
    }
    if (m_pEntite) m_pEntite->SetModifie(false);
    ApresAnnulation();
    ShowWindow(SW_HIDE);
    // The refresh needs the entity, so m_pEntite is cleared only afterwards. Passing false leaves
    // the floor and the document's modified flag untouched.
    RafraichitDocument(m_pEntite, false);
    m_pEntite = nullptr;
    MontreEntitePages(nullptr);
    m_pElements->SetEntite(nullptr);
    RedessineVue();
}

} // namespace travex
