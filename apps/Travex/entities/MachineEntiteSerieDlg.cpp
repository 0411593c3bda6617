#include "apps/Travex/entities/MachineEntiteSerieDlg.h"

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/app/FonctionsTravex.h"
#include "apps/Travex/app/NumerosTravex.h"
#include "apps/Travex/document/TravexDoc.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicPositionDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/frame/CMainFrame.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "apps/Travex/tree/NCMachineTreeView.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCVerin.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinControles.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteSerieDlg, CExpandingDialog)
ON_BN_CLICKED(MachineEntiteSerieDlg::IDC_DETAILS, OnDetails)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

bool IsRacine(NCMachineEntite* e)
{
    TravexDoc* document = GetDocumentMachineCourant();
    return document && document->IsEntiteRacine(e);
}

// Every window of the document shows the entity's change.
void RafraichitDocument(NCMachineEntite* entite, bool modifie)
{
    TravexDoc* document = GetDocumentMachineCourant();
    if (!document) return;
    document->ReconstruitEtat();
    if (NCMachineTreeView* arbre = document->GetVueArbre()) arbre->Remplit();
    document->UpdateAllViews(nullptr, LPARAM(entite), nullptr);
    if (TravexView* vue = document->GetVue()) vue->GetSceneTravex().AjusteSol();
    if (modifie) document->SetModifiedFlag(TRUE);
    AfficheEntiteInfo(entite);
}

} // namespace

MachineEntiteSerieDlg::MachineEntiteSerieDlg(NCMachine* machine)
    : CExpandingDialog(IDD, nullptr, IDC_CADRE_REDUIT, IDC_DETAILS,
                       GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_PLUS, 0),
                       GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_MOINS, 0), true),
      m_pMachine(machine)
{
    m_pGeneral = std::make_unique<MachineEntiteSerieGeneralDlg>(machine, this);
    m_pElements = std::make_unique<MachineEntiteGraphicDlg>(this);
    m_pDetails = std::make_unique<MachineEntiteSerieGeneralDetailsDlg>(machine);
    m_pDefinition = std::make_unique<MachineEntiteGraphicDefinitionDlg>(m_pElements.get());
    m_pPosition = std::make_unique<MachineEntiteGraphicPositionDlg>(m_pElements.get());
    m_pGeneral->SetDetails(m_pDetails.get());
    m_pElements->SetPages(m_pDefinition.get(), m_pPosition.get());
}

MachineEntiteSerieDlg::~MachineEntiteSerieDlg()
{
    for (CWnd* page : std::initializer_list<CWnd*>{m_pGeneral.get(), m_pDetails.get(), m_pElements.get(),
                                                   m_pDefinition.get(), m_pPosition.get()})
        if (page->GetSafeHwnd()) page->DestroyWindow();
}

void MachineEntiteSerieDlg::SetMachine(NCMachine* machine)
{
    m_pMachine = machine;
    m_pGeneral->SetMachine(machine);
    m_pDetails->SetMachine(machine);
}

void MachineEntiteSerieDlg::SetEntite(NCMachineEntite* entite)
{
    m_pSauvegarde.reset();
    m_pCree = nullptr;
    if (entite) {
        m_pEntite = entite;
        m_pSauvegarde = std::make_unique<NCMachineEntite>(entite->GetMachine());
        *m_pSauvegarde = *entite;
        m_pSauvegarde->CopieObjets(*entite);
    } else if (m_pMachine) {
        m_pEntite = m_pMachine->NouvelleEntite();
        m_pCree = m_pEntite;
        const int n = m_pMachine->GetNbEntites();
        const int reste = (n - 2) % 9;
        NCCouleur couleur;
        couleur.Set(reste + 25, 0, 0.7f, 0.5f, 0.3f, 50.0f);
        m_pEntite->SetCouleur(couleur);
        m_pEntite->SetId(m_pMachine->GetIdMax() + 1);
    }
    if (m_pEntite && m_pEntite->GetIhm()) {
        m_pEntite->GetIhm()->SetRenduLiaison(true);
        m_pEntite->GetIhm()->SetRenduNom(true);
    }
    m_pGeneral->SetEntite(m_pEntite);
    m_pElements->SetEntite(m_pEntite);
}

void MachineEntiteSerieDlg::SetTypeEntite(int type, int typeLiaison)
{
    if (!m_pEntite || !m_pMachine) return;
    m_pEntite->SetType(unsigned(type));
    m_pEntite->GetLiaison().SetType(unsigned(typeLiaison));
    if (type == NCMachineEntite::ELEMENT_Axe && m_pEntite->GetLiaison().GetNbDegresLiberte() >= 1 &&
        m_pEntite->GetRegistre() < 0)
        m_pEntite->SetRegistre(m_pMachine->GetDernierRegistre() + 1);
    RafraichitPages();
    ActiveOnglets();
}

void MachineEntiteSerieDlg::SetEntiteParent(NCMachineEntite* parent)
{
    if (!parent || !m_pEntite) return;
    m_pEntite->SetParent(parent);
    m_pEntite->RelieEntite();
    ReconstruitEtatMachine();
}

void MachineEntiteSerieDlg::RafraichitPages()
{
    m_pGeneral->AfficheEntite();
    m_pDetails->AfficheEntite();
}

void MachineEntiteSerieDlg::ChargementPages(bool chargement)
{
    m_pGeneral->SetChargement(chargement);
    m_pDetails->SetChargement(chargement);
}

int MachineEntiteSerieDlg::GetOngletHaut() const
{
    int i = -1;
    return m_ongletsHaut.GetSafeHwnd() && m_ongletsHaut.GetActiveTab(i) ? i : -1;
}

int MachineEntiteSerieDlg::GetOngletBas() const
{
    int i = -1;
    return m_ongletsBas.GetSafeHwnd() && m_ongletsBas.GetActiveTab(i) ? i : -1;
}

void MachineEntiteSerieDlg::Prepare()
{
    ChargementPages(true);
    if (m_ongletsHaut.GetSafeHwnd()) m_ongletsHaut.ActivateTab(0);
    if (m_ongletsBas.GetSafeHwnd()) m_ongletsBas.ActivateTab(0);
    m_pElements->SetMachine(m_pMachine);
    m_pElements->SetProprietaire(this, false);
    m_pElements->RemplitListe();
    RafraichitPages();
    OnDetails();
    ActiveOnglets();
    ChangeOnglet(0);
    ChargementPages(false);
}

BOOL MachineEntiteSerieDlg::OnInitDialog()
{
    ChargementPages(true);
    CExpandingDialog::OnInitDialog();
    const BoutonsEntite boutons{m_ok, m_annuler, m_details};
    CRect haut, bas;
    PrepareDialogueEntite(*this, boutons, haut, bas);
    if (!m_ongletsHaut.GetSafeHwnd()) {
        m_ongletsHaut.Create(this, 0x50000720, ID_ONGLETS);
        m_ongletsHaut.MoveWindow(&haut);
        m_pGeneral->Create(MachineEntiteSerieGeneralDlg::IDD, &m_ongletsHaut);
        m_pElements->Create(MachineEntiteGraphicDlg::IDD, &m_ongletsHaut);
        m_ongletsHaut.AddTab(m_pGeneral.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::GENERAL, 0));
        m_ongletsHaut.AddTab(m_pElements.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::ELEMENTS_GRAPHIQUES, 0));
        // The collision tab shows the same page on the entity's collision set.
        m_ongletsHaut.AddTab(m_pElements.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::ELEMENTS_GRAPHIQUES,
                                                           MsgEntite::ELEMENTS_COLLISION));
    }
    if (!m_ongletsBas.GetSafeHwnd()) {
        m_ongletsBas.Create(this, 0x40000720, ID_ONGLETS);
        m_ongletsBas.MoveWindow(&bas);
        m_pDefinition->Create(MachineEntiteGraphicDefinitionDlg::IDD, &m_ongletsBas);
        m_pPosition->Create(MachineEntiteGraphicPositionDlg::IDD, &m_ongletsBas);
        m_ongletsBas.AddTab(m_pDefinition.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::DEFINITION, 0));
        m_ongletsBas.AddTab(m_pPosition.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::POSITION, 0));
        m_ongletsBas.ShowWindow(SW_HIDE);
    }
    if (!m_pDetails->GetSafeHwnd()) {
        m_pDetails->Create(MachineEntiteSerieGeneralDetailsDlg::IDD, this);
        m_pDetails->MoveWindow(&bas);
        m_pDetails->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

BOOL MachineEntiteSerieDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    if (n && n->code == TCN_SELCHANGE) {
        // The tab windows notify a tab the user picked (a disabled tab cannot be picked).
        if (n->hwndFrom == m_ongletsHaut.GetSafeHwnd())
            OngletSelectionne(GetOngletHaut());
        else
            MetAJourRepereElement();
        *pResult = 0;
        return TRUE;
    }
    return CExpandingDialog::OnNotify(wParam, lParam, pResult);
}

void MachineEntiteSerieDlg::OngletSelectionne(int onglet)
{
    if (m_pEntite) {
        if (onglet != 1) m_pEntite->EnleveSurlignage(VUES, true);
        if (m_pEntite->GetIhm()) m_pEntite->GetIhm()->Surligne(onglet == 2);
        RedessineVue();
        ChangeOnglet(onglet);
    }
    MetAJourRepereElement();
}

void MachineEntiteSerieDlg::ChangeOnglet(int onglet)
{
    if (!m_pEntite) return;
    const bool deploye = IsDeploye();
    if (onglet == 1 && (!deploye || m_pEntite->GetNbElements() > 0)) {
        m_pElements->SetEntite(m_pEntite);
        m_pElements->RemplitListe();
        MontreDetails(1);
        ActiveBoutonDetails();
        return;
    }
    if (onglet == 0 && !IsRacine(m_pEntite) &&
        !(m_pEntite->IsAxe() && m_pEntite->GetLiaison().GetType() == NCLiaison::AUCUNE)) {
        MontreDetails(0);
        ActiveBoutonDetails();
        return;
    }
    if (onglet == 2 && (!deploye || m_pEntite->GetEnsembleCollision().GetNbElements() > 0)) {
        m_pElements->SetEntite(&m_pEntite->GetEnsembleCollision());
        m_pElements->RemplitListe();
        MontreDetails(2);
        ActiveBoutonDetails();
        return;
    }
    // Nothing to detail for the tab: the dialog collapses.
    Deploie(ETAT_REDUIT);
    m_bReduction = true;
    OnDetails();
    m_bReduction = false;
    if (onglet == 1)
        m_pElements->SetEntite(m_pEntite);
    else if (onglet == 2)
        m_pElements->SetEntite(&m_pEntite->GetEnsembleCollision());
    if (onglet == 1 || onglet == 2) m_pElements->RemplitListe();
    MontreDetails(onglet);
    ActiveBoutonDetails();
}

void MachineEntiteSerieDlg::MontreDetails(int onglet)
{
    const bool deploye = IsDeploye();
    if (deploye && onglet != 0) {
        m_pDetails->ShowWindow(SW_HIDE);
        m_ongletsBas.ShowWindow(SW_SHOW);
        MetAJourRepereElement();
        return;
    }
    m_pDetails->ShowWindow(deploye ? SW_SHOW : SW_HIDE);
    m_ongletsBas.ShowWindow(SW_HIDE);
}

void MachineEntiteSerieDlg::MetAJourRepereElement()
{
    if (!m_pEntite || !m_pEntite->GetIhm()) return;
    const int haut = GetOngletHaut(), bas = GetOngletBas();
    const bool repere = haut >= 0 && bas >= 0 && (haut == 1 || haut == 2) && bas == 1 &&
                        m_pElements->IsWindowVisible() && m_pPosition->IsWindowVisible();
    m_pEntite->GetIhm()->SetAfficheRepere(repere);
    RedessineVue();
}

void MachineEntiteSerieDlg::ActiveOnglets()
{
    if (m_ongletsHaut.GetSafeHwnd() && m_pEntite) {
        const bool elements = !m_pEntite->IsTable() && !m_pEntite->IsTete();
        m_ongletsHaut.EnableTab(1, elements);
        m_ongletsHaut.EnableTab(2, elements);
    }
    ActiveBoutonDetails();
}

void MachineEntiteSerieDlg::ActiveBoutonDetails()
{
    CWnd* bouton = GetDlgItem(IDC_DETAILS);
    if (!bouton || !m_pEntite) return;
    const int onglet = GetOngletHaut();
    bool actif = true;
    if (onglet == 0 &&
        (IsRacine(m_pEntite) || (m_pEntite->IsAxe() && m_pEntite->GetLiaison().GetType() == NCLiaison::AUCUNE)))
        actif = false;
    if (onglet == 1 && m_pEntite->GetNbElements() == 0) actif = false;
    if (onglet == 2 && m_pEntite->GetEnsembleCollision().GetNbElements() == 0) actif = false;
    bouton->EnableWindow(actif);
}

void MachineEntiteSerieDlg::DisposeBoutons(bool deploye)
{
    const int onglet = GetOngletHaut();
    if (deploye) {
        travex::PlaceBouton(*this, IDOK, 3);
        travex::PlaceBouton(*this, IDCANCEL, 4);
        travex::PlaceBouton(*this, IDC_DETAILS, 1238);
        ActiveControles(*this, {IDOK, IDCANCEL}, true);
        SetDlgItemText(IDC_DETAILS, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_MOINS, 0));
        if (onglet >= 0) {
            if (onglet == 0) {
                m_pDetails->AfficheControles();
                m_pDetails->AfficheEntite();
            } else if (GetOngletBas() == 1) {
                m_pPosition->AfficheElement();
            } else {
                m_pDefinition->AfficheElement();
            }
            if (!m_bReduction) ChangeOnglet(onglet);
        } else {
            ActiveBoutonDetails();
        }
        m_details.ChangeBitmap(246);
        return;
    }
    travex::PlaceBouton(*this, IDOK, 5);
    travex::PlaceBouton(*this, IDCANCEL, 6);
    travex::PlaceBouton(*this, IDC_DETAILS, 1239);
    ActiveControles(*this, {IDOK, IDCANCEL}, true);
    SetDlgItemText(IDC_DETAILS, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_PLUS, 0));
    if (onglet >= 0) {
        if (m_bReduction)
            ActiveBoutonDetails();
        else
            ChangeOnglet(onglet);
    }
    m_details.ChangeBitmap(247);
}

void MachineEntiteSerieDlg::OnDetails() { DisposeBoutons(IsDeploye()); }

void MachineEntiteSerieDlg::CommandeDetails()
{
    SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DETAILS, BN_CLICKED),
                LPARAM(GetDlgItem(IDC_DETAILS) ? GetDlgItem(IDC_DETAILS)->GetSafeHwnd() : nullptr));
}

void MachineEntiteSerieDlg::OnOK()
{
    if (!m_pEntite) return;
    if (NCMachineEntiteIhm* ihm = m_pEntite->GetIhm()) {
        ihm->SetAfficheRepere(false);
        ihm->Reinitialise();
    }
    m_pEntite->GetLiaison().NormaliseDirection();
    // A jack axis of a parallel head keeps one layout of axes in every jack.
    if (m_pMachine && m_pSauvegarde && IsEntiteAncree(*m_pMachine, m_pEntite) &&
        m_pEntite->GetLiaison().GetType() != m_pSauvegarde->GetLiaison().GetType())
        if (NCMachineEntite* ancrage = GetEntiteAncrage(*m_pMachine, m_pEntite))
            if (NCCinematiqueParallele* tete = ancrage->GetCinematiqueParallele())
                for (int k = 0; k < tete->GetNbVerins(); ++k) {
                    NCVerin verin;
                    if (!tete->GetVerin(k, verin)) continue;
                    const int position = verin.Indice(m_pEntite);
                    if (position < 0) continue;
                    tete->SetTypeLiaisonVerins(position, m_pEntite->GetLiaison().GetType());
                    break;
                }
    ShowWindow(SW_HIDE);
    RafraichitDocument(m_pEntite, true);
}

void MachineEntiteSerieDlg::OnCancel()
{
    CWaitCursor attente;
    if (m_pEntite && m_pEntite->GetIhm()) {
        m_pEntite->GetIhm()->SetAfficheRepere(false);
        m_pEntite->GetIhm()->Reinitialise();
    }
    if (m_pCree && m_pMachine) {
        m_pMachine->SupprimeEntite(m_pCree);
        m_pCree = nullptr;
        m_pEntite = nullptr;
    } else if (m_pSauvegarde && m_pEntite && m_pEntite->IsModifie()) {
        *m_pEntite = *m_pSauvegarde;
        m_pEntite->CopieObjets(*m_pSauvegarde);
        m_pEntite->RelieEntite();
    }
    if (m_pEntite) m_pEntite->SetModifie(false);
    ShowWindow(SW_HIDE);
    TravexDoc* document = GetDocumentMachineCourant();
    if (document) {
        document->ReconstruitEtat();
        if (NCMachineTreeView* arbre = document->GetVueArbre()) arbre->Remplit();
    }
    AfficheEntiteInfo(m_pEntite);
    m_pEntite = nullptr;
    m_pGeneral->SetEntite(nullptr);
    m_pElements->SetEntite(nullptr);
    RedessineVue();
}

void MachineEntiteSerieDlg::OnClose() { OnCancel(); }

} // namespace travex
