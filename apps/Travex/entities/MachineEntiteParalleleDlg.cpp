/*
 * Runs the edit session of one parallel entity on top of the shared entity dialog. SetEntite opens
 * the session: it drops the previous copies, then either copies the given entity and its head of
 * jacks or builds a new entity, and ends by filling the window. While editing, MontrePage decides
 * which lower tab window is visible and AfficheDetails fills the page in front. The session closes
 * through hooks of the base class: validation drops the head copy, while restoration gives that
 * copy back to the entity. The raw pointer m_pSauvegardeCinematique is therefore owned here only
 * until ApresRestauration hands it over.
 */
#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicPositionDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDetailsDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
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

MachineEntiteParalleleDlg::MachineEntiteParalleleDlg(NCMachine* machine) : MachineEntiteDlg(machine)
{
    m_pGeneral = std::make_unique<MachineEntiteParalleleGeneralDlg>(machine, this);
    m_pVerins = std::make_unique<MachineEntiteParalleleGeneralDetailsDlg>(this);
    // The general page receives plain pointers to the two detail pages, so the jack page has to
    // exist before this call. Ownership stays with this dialog and its base.
    m_pGeneral->SetPages(m_pVerins.get(), m_pDetails.get());
}

MachineEntiteParalleleDlg::~MachineEntiteParalleleDlg()
{
    // The windows are destroyed while the page objects are still whole; the unique_ptr members
    // free those objects only after this body. A page whose window was never created is skipped.
    for (CWnd* page : std::initializer_list<CWnd*>{m_pGeneral.get(), m_pVerins.get()})
        if (page->GetSafeHwnd()) page->DestroyWindow();
    delete m_pSauvegardeCinematique;
}

void MachineEntiteParalleleDlg::SetMachine(NCMachine* machine)
{
    ChangeMachine(machine);
    // Kept so that ApresAnnulation can put the name back after a cancelled edit; a null machine
    // leaves it empty.
    m_nomMGI = machine ? machine->GetNomMGI() : CString();
    m_pGeneral->SetMachine(machine);
}

void MachineEntiteParalleleDlg::OublieCopieTete()
{
    if (!m_pSauvegardeCinematique) return;
    // The copied head has its own entities, which must be destroyed while the head can still be
    // reached. The pointer is then cleared, so a second call does nothing.
    m_pSauvegardeCinematique->DetruitEntites();
    delete m_pSauvegardeCinematique;
    m_pSauvegardeCinematique = nullptr;
}

void MachineEntiteParalleleDlg::SetEntite(NCMachineEntite* parent, NCMachineEntite* entite)
{
    // Copies from an earlier session go first: a new entity must not find an old head in
    // ApresRestauration. The value -1 means that no jack row or column is remembered yet.
    m_pSauvegarde.reset();
    OublieCopieTete();
    m_nLigneVerin = m_nColonneVerin = -1;
    m_pCree = nullptr;
    if (entite) {
        m_pEntite = entite;
        if (parent) m_pEntite->SetParent(parent);
        m_pSauvegarde = std::make_unique<NCMachineEntite>(*entite);
        m_pSauvegarde->CopieObjets(*entite);
        if (NCCinematiqueParallele* tete = entite->GetCinematiqueParallele()) {
            // The head is copied separately from the entity, because ApresRestauration reattaches
            // it as an object of its own. An entity without a head leaves the pointer null, and
            // that hook then returns at once.
            m_pSauvegardeCinematique = new NCCinematiqueParallele(entite->GetMachine());
            m_pSauvegardeCinematique->CopieParallele(*tete);
        }
    } else if (m_pMachine) {
        NouvelleEntite();
        // Without a parent the id is -1. The ids of parent and base are set before RelieEntite is
        // called.
        m_pEntite->SetParentId(parent ? parent->GetId() : -1);
        if (NCMachineEntite* base = m_pMachine->GetEntiteBase()) m_pEntite->SetBaseId(base->GetId());
        m_pEntite->RelieEntite();
        m_pEntite->SetTypeAxe(NCMachineEntite::AXE_Parallele);
        m_pEntite->GetLiaison().SetType(NCLiaison::AUCUNE);
        // The new entity takes the register after the last one in use: if the machine's last is 5,
        // it gets 6.
        m_pEntite->SetRegistre(m_pMachine->GetDernierRegistre() + 1);
        if (NCCinematiqueParallele* tete = m_pEntite->GetCinematiqueParallele()) {
            tete->Cree(m_pEntite, 3, 3);
            tete->Applique();
        }
        ReconstruitEtatMachine();
    }
    MontreEntite();
}

// Only the general page gets the entity here. The jack page receives it in AfficheDetails, when
// its tab is displayed, and the element list in MontrePage.
void MachineEntiteParalleleDlg::MontreEntitePages(NCMachineEntite* entite) { m_pGeneral->SetEntite(entite); }

void MachineEntiteParalleleDlg::ChargementPages(bool chargement)
{
    m_pGeneral->SetChargement(chargement);
    m_pVerins->SetChargement(chargement);
    MachineEntiteDlg::ChargementPages(chargement);
}

void MachineEntiteParalleleDlg::RemplitPages() { m_pGeneral->Remplit(); }

BOOL MachineEntiteParalleleDlg::OnInitDialog()
{
    CRect haut, bas;
    PrepareFenetre(haut, bas);
    // Each window is created only if it has no handle yet, so running this again adds no second
    // window or tab. Both lower tab windows fill the same rectangle, which is why they are hidden
    // at the end and MontrePage shows at most one.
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
        // The order of the tabs matters: AfficheDetails takes index 0 as the link details and
        // anything else as the jacks. The element tabs follow the same pattern, with the
        // definition at 0 and the position after it.
        m_ongletsDetails.AddTab(m_pDetails.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::LIAISON, 0));
        m_ongletsDetails.AddTab(m_pVerins.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::VERINS, 0));
    }
    if (!m_pDefinition->GetSafeHwnd()) {
        m_pDefinition->Create(MachineEntiteGraphicDefinitionDlg::IDD, &m_ongletsElements);
        m_pPosition->Create(MachineEntiteGraphicPositionDlg::IDD, &m_ongletsElements);
        m_ongletsElements.AddTab(m_pDefinition.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::DEFINITION, 0));
        m_ongletsElements.AddTab(m_pPosition.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::POSITION, 0));
    }
    if (!m_pGeneral->GetSafeHwnd()) AjouteOngletsHaut(*m_pGeneral, MachineEntiteParalleleGeneralDlg::IDD);
    m_ongletsDetails.ActivateTab(0);
    m_ongletsElements.ActivateTab(0);
    m_ongletsDetails.ShowWindow(SW_HIDE);
    m_ongletsElements.ShowWindow(SW_HIDE);
    return TRUE;
}

void MachineEntiteParalleleDlg::MontrePage(int onglet)
{
    if (!m_pEntite) return;
    // Upper tab 0 is the general page, 1 the graphic elements and 2 the collision elements. An
    // entity with no collision element, for example, makes tab 2 empty, and a root entity has no
    // details under tab 0.
    const bool vide = (onglet == 1 && m_pEntite->GetNbElements() == 0) ||
                      (onglet == 2 && m_pEntite->GetEnsembleCollision().GetNbElements() == 0) ||
                      (onglet == 0 && IsEntiteRacine(m_pEntite));
    if (vide && IsDeploye()) {
        // Nothing to detail for the tab: the dialog collapses.
        Deploie(ETAT_REDUIT);
        // The flag is raised only around this call, so that OnDetails runs with the collapse
        // marked as under way.
        m_bReduction = true;
        OnDetails();
        m_bReduction = false;
    }
    if (onglet == 1) m_pElements->SetEntite(m_pEntite);
    if (onglet == 2) m_pElements->SetEntite(&m_pEntite->GetEnsembleCollision());
    if (onglet == 1 || onglet == 2) m_pElements->RemplitListe();
    // Read again after the possible collapse, since the state tested above may no longer hold.
    const bool deploye = IsDeploye();
    m_ongletsDetails.ShowWindow(deploye && onglet == 0 ? SW_SHOW : SW_HIDE);
    m_ongletsElements.ShowWindow(deploye && onglet != 0 ? SW_SHOW : SW_HIDE);
    ActiveBoutonDetails();
}

void MachineEntiteParalleleDlg::AfficheDetails(int onglet)
{
    if (onglet != 0) {
        if (OngletActif(m_ongletsElements) != 0)
            m_pPosition->AfficheElement();
        else
            m_pDefinition->AfficheElement();
    } else if (OngletActif(m_ongletsDetails) == 0) {
        m_pDetails->AfficheEntite();
    } else {
        // SetEntite resets the current jack and Remplit rebuilds the rows, so the remembered
        // column and row can only be put back afterwards. The point is drawn last, once both are
        // in place.
        m_pVerins->SetEntite(m_pEntite);
        m_pVerins->Remplit();
        m_pVerins->SetColonne(m_nColonneVerin);
        if (m_nLigneVerin >= 0) m_pVerins->SelectionneLigne(m_nLigneVerin);
        m_pVerins->AffichePoint();
    }
}

void MachineEntiteParalleleDlg::OngletBasSelectionne()
{
    // Under the other upper tabs, or when collapsed, this tab window is hidden and there is
    // nothing to fill.
    if (IsDeploye() && GetOngletHaut() == 0) AfficheDetails(0);
}

void MachineEntiteParalleleDlg::ApresReduction()
{
    // The jack and the column the list showed come back when the dialog expands again.
    m_nLigneVerin = m_pVerins->GetVerinCourant();
    m_nColonneVerin = m_pVerins->GetColonne();
}

void MachineEntiteParalleleDlg::AvantSuppression(NCMachineEntite& entite)
{
    // The jacks of the new entity go with it.
    entite.DetacheParallele();
}

void MachineEntiteParalleleDlg::ApresRestauration()
{
    if (!m_pSauvegardeCinematique) return;
    // The entity takes the head copied at opening: its jacks replace the edited ones.
    NCCinematiqueParallele* tete = m_pSauvegardeCinematique;
    // Cleared before the hand-over: from here the entity holds the head, and neither
    // OublieCopieTete nor the destructor may delete it.
    m_pSauvegardeCinematique = nullptr;
    m_pEntite->AttacheParallele(tete);
    tete->DetruitCopieEntite();
    tete->RefaitChaine();
}

void MachineEntiteParalleleDlg::ApresAnnulation()
{
    if (m_pMachine) m_pMachine->SetNomMGI(m_nomMGI);
}

} // namespace travex
