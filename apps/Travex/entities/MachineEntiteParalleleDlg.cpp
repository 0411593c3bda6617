#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"

#include "apps/Travex/app/FonctionsTravex.h"
#include "apps/Travex/app/NumerosTravex.h"
#include "apps/Travex/document/TravexDoc.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicPositionDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDetailsDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/tree/NCMachineTreeView.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinControles.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/messages/CMessage.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteParalleleDlg, CExpandingDialog)
ON_BN_CLICKED(MachineEntiteParalleleDlg::IDC_DETAILS, OnDetails)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr int ID_ONGLETS = 0xE900;
constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

bool IsRacine(NCMachineEntite* e)
{
    TravexDoc* document = GetDocumentMachineCourant();
    return document && document->IsEntiteRacine(e);
}

} // namespace

MachineEntiteParalleleDlg::MachineEntiteParalleleDlg(NCMachine* machine)
    : CExpandingDialog(IDD, nullptr, IDC_CADRE_REDUIT, IDC_DETAILS,
                       GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_PLUS, 0),
                       GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_MOINS, 0), true),
      m_pMachine(machine)
{
    m_pGeneral = std::make_unique<MachineEntiteParalleleGeneralDlg>(machine, this);
    m_pVerins = std::make_unique<MachineEntiteParalleleGeneralDetailsDlg>(this);
    m_pDetails = std::make_unique<MachineEntiteSerieGeneralDetailsDlg>(machine);
    m_pElements = std::make_unique<MachineEntiteGraphicDlg>(this);
    m_pDefinition = std::make_unique<MachineEntiteGraphicDefinitionDlg>(m_pElements.get());
    m_pPosition = std::make_unique<MachineEntiteGraphicPositionDlg>(m_pElements.get());
    m_pGeneral->SetPages(m_pVerins.get(), m_pDetails.get());
    m_pElements->SetPages(m_pDefinition.get(), m_pPosition.get());
}

MachineEntiteParalleleDlg::~MachineEntiteParalleleDlg()
{
    for (CWnd* page : std::initializer_list<CWnd*>{m_pGeneral.get(), m_pVerins.get(), m_pDetails.get(),
                                                   m_pElements.get(), m_pDefinition.get(), m_pPosition.get()})
        if (page->GetSafeHwnd()) page->DestroyWindow();
    delete m_pSauvegardeCinematique;
}

void MachineEntiteParalleleDlg::SetMachine(NCMachine* machine)
{
    m_pMachine = machine;
    m_nomMGI = machine ? machine->GetNomMGI() : CString();
    m_pGeneral->SetMachine(machine);
    m_pDetails->SetMachine(machine);
}

void MachineEntiteParalleleDlg::SetEntite(NCMachineEntite* parent, NCMachineEntite* entite)
{
    m_pSauvegarde.reset();
    if (m_pSauvegardeCinematique) {
        m_pSauvegardeCinematique->DetruitEntites();
        delete m_pSauvegardeCinematique;
        m_pSauvegardeCinematique = nullptr;
    }
    m_nLigneVerin = m_nColonneVerin = -1;
    m_pCree = nullptr;
    if (entite) {
        m_pEntite = entite;
        if (parent) m_pEntite->SetParent(parent);
        m_pSauvegarde = std::make_unique<NCMachineEntite>(*entite);
        m_pSauvegarde->CopieObjets(*entite);
        if (NCCinematiqueParallele* tete = entite->GetCinematiqueParallele()) {
            m_pSauvegardeCinematique = new NCCinematiqueParallele(entite->GetMachine());
            m_pSauvegardeCinematique->CopieParallele(*tete);
        }
    } else if (m_pMachine) {
        m_pEntite = m_pMachine->NouvelleEntite();
        m_pCree = m_pEntite;
        m_pEntite->SetParentId(parent ? parent->GetId() : -1);
        m_pEntite->SetId(m_pMachine->GetIdMax() + 1);
        if (NCMachineEntite* base = m_pMachine->GetEntiteBase()) m_pEntite->SetBaseId(base->GetId());
        m_pEntite->RelieEntite();
        m_pEntite->SetTypeAxe(NCMachineEntite::AXE_Parallele);
        m_pEntite->GetLiaison().SetType(NCLiaison::AUCUNE);
        m_pEntite->SetRegistre(m_pMachine->GetDernierRegistre() + 1);
        if (NCCinematiqueParallele* tete = m_pEntite->GetCinematiqueParallele()) {
            tete->Cree(m_pEntite, 3, 3);
            tete->Applique();
        }
        const int n = m_pMachine->GetNbEntites();
        NCCouleur couleur;
        couleur.Set((n - 2) % 9 + 25, 0, 0.7f, 0.5f, 0.3f, 50.0f);
        m_pEntite->SetCouleur(couleur);
        ReconstruitEtatMachine();
    }
    if (m_pEntite && m_pEntite->GetIhm()) {
        m_pEntite->GetIhm()->SetRenduLiaison(true);
        m_pEntite->GetIhm()->SetRenduNom(true);
    }
    m_pGeneral->SetEntite(m_pEntite);
    m_pElements->SetEntite(m_pEntite);
}

void MachineEntiteParalleleDlg::ChargementPages(bool chargement)
{
    m_pGeneral->SetChargement(chargement);
    m_pVerins->SetChargement(chargement);
    m_pDetails->SetChargement(chargement);
}

int MachineEntiteParalleleDlg::OngletActif(const SECTabWnd& onglets) const
{
    int i = -1;
    return onglets.GetSafeHwnd() && onglets.GetActiveTab(i) ? i : -1;
}

int MachineEntiteParalleleDlg::GetOngletHaut() const { return OngletActif(m_ongletsHaut); }

void MachineEntiteParalleleDlg::Prepare()
{
    ChargementPages(true);
    if (m_ongletsHaut.GetSafeHwnd()) m_ongletsHaut.ActivateTab(0);
    m_pElements->SetMachine(m_pMachine);
    m_pElements->SetProprietaire(this, true);
    m_pElements->RemplitListe();
    m_pGeneral->Remplit();
    OnDetails();
    ActiveOnglets();
    MontrePage(0);
    ChargementPages(false);
}

BOOL MachineEntiteParalleleDlg::OnInitDialog()
{
    ChargementPages(true);
    CExpandingDialog::OnInitDialog();
    const BoutonsEntite boutons{m_ok, m_annuler, m_details};
    CRect haut, bas;
    PrepareDialogueEntite(*this, boutons, haut, bas);
    if (!m_ongletsHaut.GetSafeHwnd()) {
        m_ongletsHaut.Create(this, 0x50000720, ID_ONGLETS);
        m_ongletsHaut.MoveWindow(&haut);
    }
    if (!m_ongletsDetails.GetSafeHwnd()) {
        m_ongletsDetails.Create(this, 0x40000720, ID_ONGLETS);
        m_ongletsDetails.MoveWindow(&bas);
    }
    if (!m_ongletsElements.GetSafeHwnd()) {
        m_ongletsElements.Create(this, 0x40000720, ID_ONGLETS);
        m_ongletsElements.MoveWindow(&bas);
    }
    if (!m_pVerins->GetSafeHwnd()) {
        m_pDetails->Create(MachineEntiteSerieGeneralDetailsDlg::IDD, &m_ongletsDetails);
        m_pVerins->Create(MachineEntiteParalleleGeneralDetailsDlg::IDD, &m_ongletsDetails);
        m_ongletsDetails.AddTab(m_pDetails.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::LIAISON, 0));
        m_ongletsDetails.AddTab(m_pVerins.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::VERINS, 0));
    }
    if (!m_pDefinition->GetSafeHwnd()) {
        m_pDefinition->Create(MachineEntiteGraphicDefinitionDlg::IDD, &m_ongletsElements);
        m_pPosition->Create(MachineEntiteGraphicPositionDlg::IDD, &m_ongletsElements);
        m_ongletsElements.AddTab(m_pDefinition.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::DEFINITION, 0));
        m_ongletsElements.AddTab(m_pPosition.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::POSITION, 0));
    }
    if (!m_pGeneral->GetSafeHwnd()) {
        m_pGeneral->Create(MachineEntiteParalleleGeneralDlg::IDD, &m_ongletsHaut);
        m_pElements->Create(MachineEntiteGraphicDlg::IDD, &m_ongletsHaut);
        m_ongletsHaut.AddTab(m_pGeneral.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::GENERAL, 0));
        m_ongletsHaut.AddTab(m_pElements.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::ELEMENTS_GRAPHIQUES, 0));
        m_ongletsHaut.AddTab(m_pElements.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::ELEMENTS_GRAPHIQUES,
                                                           MsgEntite::ELEMENTS_COLLISION));
    }
    m_ongletsDetails.ActivateTab(0);
    m_ongletsElements.ActivateTab(0);
    m_ongletsDetails.ShowWindow(SW_HIDE);
    m_ongletsElements.ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL MachineEntiteParalleleDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    if (n && n->code == TCN_SELCHANGE) {
        // Only a tab the user picked notifies (a disabled tab cannot be picked).
        if (n->hwndFrom == m_ongletsHaut.GetSafeHwnd()) OngletSelectionne(GetOngletHaut());
        *pResult = 0;
        return TRUE;
    }
    return CExpandingDialog::OnNotify(wParam, lParam, pResult);
}

void MachineEntiteParalleleDlg::OngletSelectionne(int onglet)
{
    if (!m_pEntite) return;
    if (onglet != 1) m_pEntite->EnleveSurlignage(VUES, true);
    if (m_pEntite->GetIhm()) m_pEntite->GetIhm()->Surligne(onglet == 2);
    RedessineVue();
    MontrePage(onglet);
}

void MachineEntiteParalleleDlg::MontrePage(int onglet)
{
    if (!m_pEntite) return;
    const bool vide = (onglet == 1 && m_pEntite->GetNbElements() == 0) ||
                      (onglet == 2 && m_pEntite->GetEnsembleCollision().GetNbElements() == 0) ||
                      (onglet == 0 && IsRacine(m_pEntite));
    if (vide && IsDeploye()) {
        // Nothing to detail for the tab: the dialog collapses.
        Deploie(ETAT_REDUIT);
        m_bReduction = true;
        OnDetails();
        m_bReduction = false;
    }
    if (onglet == 1) m_pElements->SetEntite(m_pEntite);
    if (onglet == 2) m_pElements->SetEntite(&m_pEntite->GetEnsembleCollision());
    if (onglet == 1 || onglet == 2) m_pElements->RemplitListe();
    const bool deploye = IsDeploye();
    m_ongletsDetails.ShowWindow(deploye && onglet == 0 ? SW_SHOW : SW_HIDE);
    m_ongletsElements.ShowWindow(deploye && onglet != 0 ? SW_SHOW : SW_HIDE);
    ActiveBoutonDetails();
}

void MachineEntiteParalleleDlg::ActiveOnglets()
{
    if (m_ongletsHaut.GetSafeHwnd() && m_pEntite) {
        const bool elements = !m_pEntite->IsTable() && !m_pEntite->IsTete();
        m_ongletsHaut.EnableTab(1, elements);
        m_ongletsHaut.EnableTab(2, elements);
    }
    ActiveBoutonDetails();
}

void MachineEntiteParalleleDlg::ActiveBoutonDetails()
{
    CWnd* bouton = GetDlgItem(IDC_DETAILS);
    if (!bouton || !m_pEntite) return;
    const int onglet = GetOngletHaut();
    bool actif = true;
    if (onglet == 1 && m_pEntite->GetNbElements() == 0) actif = false;
    if (onglet == 2 && m_pEntite->GetEnsembleCollision().GetNbElements() == 0) actif = false;
    bouton->EnableWindow(actif);
}

void MachineEntiteParalleleDlg::OnDetails()
{
    const int onglet = GetOngletHaut();
    if (IsDeploye()) {
        travex::PlaceBouton(*this, IDOK, 3);
        travex::PlaceBouton(*this, IDCANCEL, 4);
        travex::PlaceBouton(*this, IDC_DETAILS, 1238);
        SetDlgItemText(IDC_DETAILS, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_MOINS, 0));
        if (onglet >= 0) {
            if (onglet != 0) {
                if (OngletActif(m_ongletsElements) != 0)
                    m_pPosition->AfficheElement();
                else
                    m_pDefinition->AfficheElement();
            } else if (OngletActif(m_ongletsDetails) == 0) {
                m_pDetails->AfficheEntite();
            } else {
                m_pVerins->SetEntite(m_pEntite);
                m_pVerins->Remplit();
                m_pVerins->SetColonne(m_nColonneVerin);
                if (m_nLigneVerin >= 0) m_pVerins->SelectionneLigne(m_nLigneVerin);
                m_pVerins->AffichePoint();
            }
            if (!m_bReduction) MontrePage(onglet);
        } else {
            ActiveBoutonDetails();
        }
        m_details.ChangeBitmap(246);
        return;
    }
    travex::PlaceBouton(*this, IDOK, 5);
    travex::PlaceBouton(*this, IDCANCEL, 6);
    travex::PlaceBouton(*this, IDC_DETAILS, 1239);
    SetDlgItemText(IDC_DETAILS, GetMessage(6, MsgBoutons::GROUPE, MsgBoutons::DETAILS_PLUS, 0));
    if (onglet >= 0) {
        if (m_bReduction)
            ActiveBoutonDetails();
        else
            MontrePage(onglet);
    }
    m_nLigneVerin = m_pVerins->GetVerinCourant();
    m_nColonneVerin = m_pVerins->GetColonne();
    m_details.ChangeBitmap(247);
}

void MachineEntiteParalleleDlg::CommandeDetails()
{
    CWnd* bouton = GetDlgItem(IDC_DETAILS);
    SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DETAILS, BN_CLICKED), LPARAM(bouton ? bouton->GetSafeHwnd() : nullptr));
}

void MachineEntiteParalleleDlg::OnOK()
{
    if (!m_pEntite) return;
    m_pEntite->EnleveSurlignage(VUES, true);
    if (NCMachineEntiteIhm* ihm = m_pEntite->GetIhm()) {
        ihm->SetAfficheRepere(false);
        ihm->Reinitialise();
    }
    if (m_pSauvegardeCinematique) {
        m_pSauvegardeCinematique->DetruitEntites();
        delete m_pSauvegardeCinematique;
        m_pSauvegardeCinematique = nullptr;
    }
    ShowWindow(SW_HIDE);
    TravexDoc* document = GetDocumentMachineCourant();
    if (document) {
        document->ReconstruitEtat();
        if (NCMachineTreeView* arbre = document->GetVueArbre()) arbre->Remplit();
        if (TravexView* vue = document->GetVue()) vue->GetSceneTravex().AjusteSol();
        document->UpdateAllViews(nullptr, LPARAM(m_pEntite), nullptr);
        document->SetModifiedFlag(TRUE);
    }
    AfficheEntiteInfo(m_pEntite);
}

void MachineEntiteParalleleDlg::OnCancel()
{
    CWaitCursor attente;
    if (m_pEntite) {
        m_pEntite->EnleveSurlignage(VUES, true);
        if (NCMachineEntiteIhm* ihm = m_pEntite->GetIhm()) {
            ihm->SetAfficheRepere(false);
            ihm->Reinitialise();
        }
    }
    if (m_pCree && m_pMachine) {
        // The jacks of the new entity go with it.
        m_pCree->DetacheParallele();
        m_pMachine->SupprimeEntite(m_pCree);
        m_pCree = nullptr;
        m_pEntite = nullptr;
    } else if (m_pSauvegarde && m_pEntite && m_pEntite->IsModifie()) {
        *m_pEntite = *m_pSauvegarde;
        m_pEntite->CopieObjets(*m_pSauvegarde);
        m_pEntite->RelieEntite();
        if (m_pSauvegardeCinematique) {
            // The entity takes the head copied at opening: its jacks replace the edited ones.
            NCCinematiqueParallele* tete = m_pSauvegardeCinematique;
            m_pSauvegardeCinematique = nullptr;
            m_pEntite->AttacheParallele(tete);
            tete->DetruitCopieEntite();
            tete->RefaitChaine();
        }
    }
    if (m_pEntite) m_pEntite->SetModifie(false);
    if (m_pMachine) m_pMachine->SetNomMGI(m_nomMGI);
    ShowWindow(SW_HIDE);
    if (TravexDoc* document = GetDocumentMachineCourant()) {
        document->ReconstruitEtat();
        if (NCMachineTreeView* arbre = document->GetVueArbre()) arbre->Remplit();
        document->UpdateAllViews(nullptr, LPARAM(m_pEntite), nullptr);
    }
    AfficheEntiteInfo(m_pEntite);
    m_pEntite = nullptr;
    m_pGeneral->SetEntite(nullptr);
    m_pElements->SetEntite(nullptr);
    RedessineVue();
}

} // namespace travex
