/*
 * Drives the window that edits one serial entity, and decides which pages stand above and below.
 * SetEntite records a copy of an existing entity, or starts a new one when given null, and the
 * pages then load it. ChangeOnglet follows the upper tab: it aims the shared element list at the
 * entity or at its collision set, collapses the window when there is nothing to detail, and leaves
 * MontreDetails to choose the lower area. Valide completes the edit by normalising the link
 * direction and carrying a changed link type over to the jacks of a parallel head.
 */
#include "apps/Travex/entities/MachineEntiteSerieDlg.h"

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicPositionDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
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

MachineEntiteSerieDlg::MachineEntiteSerieDlg(NCMachine* machine) : MachineEntiteDlg(machine)
{
    // The details page comes from the base class, whose constructor has already run, so it can be
    // handed to the general page here.
    m_pGeneral = std::make_unique<MachineEntiteSerieGeneralDlg>(machine, this);
    m_pGeneral->SetDetails(m_pDetails.get());
}

MachineEntiteSerieDlg::~MachineEntiteSerieDlg()
{
    // The page's window is destroyed while its object still exists; the members are released only
    // after this body. A page that was never shown has no window.
    if (m_pGeneral->GetSafeHwnd()) m_pGeneral->DestroyWindow();
}

void MachineEntiteSerieDlg::SetMachine(NCMachine* machine)
{
    ChangeMachine(machine);
    m_pGeneral->SetMachine(machine);
}

void MachineEntiteSerieDlg::SetEntite(NCMachineEntite* entite)
{
    // Both are cleared first, so nothing kept for the previous entity can serve for the new one.
    m_pSauvegarde.reset();
    m_pCree = nullptr;
    if (entite) {
        m_pEntite = entite;
        m_pSauvegarde = std::make_unique<NCMachineEntite>(entite->GetMachine());
        *m_pSauvegarde = *entite;
        // The objects are copied by a call of their own, after the assignment.
        m_pSauvegarde->CopieObjets(*entite);
    } else if (m_pMachine) {
        NouvelleEntite();
    }
    MontreEntite();
}

void MachineEntiteSerieDlg::MontreEntitePages(NCMachineEntite* entite) { m_pGeneral->SetEntite(entite); }

void MachineEntiteSerieDlg::SetTypeEntite(int type, int typeLiaison)
{
    if (!m_pEntite || !m_pMachine) return;
    m_pEntite->SetType(unsigned(type));
    m_pEntite->GetLiaison().SetType(unsigned(typeLiaison));
    // The link type must be set before its degrees are counted. A negative register means none: if
    // the last register in use is 6, the axis takes 7, while an axis that has a register keeps it.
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

void MachineEntiteSerieDlg::RemplitPages()
{
    if (m_ongletsBas.GetSafeHwnd()) m_ongletsBas.ActivateTab(0);
    RafraichitPages();
}

void MachineEntiteSerieDlg::ChargementPages(bool chargement)
{
    m_pGeneral->SetChargement(chargement);
    MachineEntiteDlg::ChargementPages(chargement);
}

int MachineEntiteSerieDlg::GetOngletBas() const { return OngletActif(m_ongletsBas); }

BOOL MachineEntiteSerieDlg::OnInitDialog()
{
    CRect haut, bas;
    PrepareFenetre(haut, bas);
    if (!m_pGeneral->GetSafeHwnd()) AjouteOngletsHaut(*m_pGeneral, MachineEntiteSerieGeneralDlg::IDD);
    if (!m_ongletsBas.GetSafeHwnd()) {
        m_ongletsBas.Create(this, 0x40000720, ID_ONGLETS);
        m_ongletsBas.MoveWindow(&bas);
        // The two pages need their windows, with the tab window as parent, before they are added.
        // Their order matters: definition is tab 0 and placement tab 1, the number tested by
        // AfficheDetails and MetAJourRepereElement.
        m_pDefinition->Create(MachineEntiteGraphicDefinitionDlg::IDD, &m_ongletsBas);
        m_pPosition->Create(MachineEntiteGraphicPositionDlg::IDD, &m_ongletsBas);
        m_ongletsBas.AddTab(m_pDefinition.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::DEFINITION, 0));
        m_ongletsBas.AddTab(m_pPosition.get(), GetMessage(2, MsgEntite::GROUPE, MsgEntite::POSITION, 0));
        m_ongletsBas.ShowWindow(SW_HIDE);
    }
    if (!m_pDetails->GetSafeHwnd()) {
        m_pDetails->Create(MachineEntiteSerieGeneralDetailsDlg::IDD, this);
        // The link details fill the same rectangle as the lower tabs, so MontreDetails shows one
        // at most.
        m_pDetails->MoveWindow(&bas);
        m_pDetails->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void MachineEntiteSerieDlg::OngletSelectionne(int onglet)
{
    MachineEntiteDlg::OngletSelectionne(onglet);
    MetAJourRepereElement();
}

bool MachineEntiteSerieDlg::HasDetailsGeneraux() const
{
    // The root entity and an axis whose link type is AUCUNE have no link to describe, so tab 0
    // then collapses the window.
    return !IsEntiteRacine(m_pEntite) &&
           !(m_pEntite->IsAxe() && m_pEntite->GetLiaison().GetType() == NCLiaison::AUCUNE);
}

void MachineEntiteSerieDlg::ChangeOnglet(int onglet)
{
    if (!m_pEntite) return;
    const bool deploye = IsDeploye();
    // A collapsed window accepts the tab even with no element, since only the list is visible. An
    // expanded one with 0 elements falls through to the collapse at the end.
    if (onglet == 1 && (!deploye || m_pEntite->GetNbElements() > 0)) {
        m_pElements->SetEntite(m_pEntite);
        m_pElements->RemplitListe();
        MontreDetails(1);
        ActiveBoutonDetails();
        return;
    }
    if (onglet == 0 && HasDetailsGeneraux()) {
        MontreDetails(0);
        ActiveBoutonDetails();
        return;
    }
    if (onglet == 2 && (!deploye || m_pEntite->GetEnsembleCollision().GetNbElements() > 0)) {
        // One list page serves both element tabs; giving it the collision set instead of the
        // entity is what tells them apart.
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
    // The list is reloaded even though there is nothing to detail, so it does not keep the rows of
    // the other tab.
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
        // This comes after the lower tabs are shown, because the marker test looks at which pages
        // are really visible.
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
    // The marker belongs to the placement of an element: an element tab above, the placement tab
    // below, and both pages visible. After a collapse the lower tab index can still be 1, and the
    // visibility test then turns the marker off.
    const bool repere = haut >= 0 && bas >= 0 && (haut == 1 || haut == 2) && bas == 1 &&
                        m_pElements->IsWindowVisible() && m_pPosition->IsWindowVisible();
    m_pEntite->GetIhm()->SetAfficheRepere(repere);
    RedessineVue();
}

void MachineEntiteSerieDlg::AfficheDetails(int onglet)
{
    if (onglet == 0) {
        m_pDetails->AfficheControles();
        m_pDetails->AfficheEntite();
    } else if (GetOngletBas() == 1) {
        m_pPosition->AfficheElement();
    } else {
        m_pDefinition->AfficheElement();
    }
}

void MachineEntiteSerieDlg::Valide()
{
    m_pEntite->GetLiaison().NormaliseDirection();
    // A jack axis of a parallel head keeps one layout of axes in every jack.
    if (m_pMachine && m_pSauvegarde && IsEntiteAncree(*m_pMachine, m_pEntite) &&
        m_pEntite->GetLiaison().GetType() != m_pSauvegarde->GetLiaison().GetType())
        if (NCMachineEntite* ancrage = GetEntiteAncrage(*m_pMachine, m_pEntite))
            if (NCCinematiqueParallele* tete = ancrage->GetCinematiqueParallele())
                for (int k = 0; k < tete->GetNbVerins(); ++k) {
                    NCVerin verin;
                    if (!tete->GetVerin(k, verin)) continue;
                    // A negative index means the axis is not in this jack. If the second jack
                    // gives index 2, the type is set once for index 2 through the head and the
                    // search stops.
                    const int position = verin.Indice(m_pEntite);
                    if (position < 0) continue;
                    tete->SetTypeLiaisonVerins(position, m_pEntite->GetLiaison().GetType());
                    break;
                }
}

} // namespace travex
