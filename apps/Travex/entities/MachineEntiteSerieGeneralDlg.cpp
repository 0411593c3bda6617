/*
 * Fills the tab from one entity and writes each choice straight back to it. AfficheEntite loads
 * the controls by running the same button handlers a click runs, with m_bChargement set so that
 * AppliqueType returns at once. For a click, the handler settles the link type and the radio
 * buttons, then AppliqueType reads those buttons and stores kind and link type. It ends in
 * OnPilote, which gives or removes the register and refreshes the details page. UpdateData passes
 * values between members and controls, so a member changed in code must be pushed out before any
 * method that starts with UpdateData(TRUE).
 */
#include "apps/Travex/entities/MachineEntiteSerieGeneralDlg.h"

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/MachineEntiteSerieDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(MachineEntiteSerieGeneralDlg, MachineEntiteGeneralDlg)
ON_BN_CLICKED(MachineEntiteSerieGeneralDlg::IDC_BATI, OnBati)
ON_BN_CLICKED(MachineEntiteSerieGeneralDlg::IDC_AXE, OnAxe)
ON_BN_CLICKED(MachineEntiteSerieGeneralDlg::IDC_TABLE, OnTable)
ON_BN_CLICKED(MachineEntiteSerieGeneralDlg::IDC_TETE, OnTete)
ON_CBN_SELCHANGE(MachineEntiteSerieGeneralDlg::IDC_PARENT, OnChangeParent)
ON_CBN_SELCHANGE(MachineEntiteSerieGeneralDlg::IDC_LIAISON, OnChangeLiaison)
END_MESSAGE_MAP()

MachineEntiteSerieGeneralDlg::MachineEntiteSerieGeneralDlg(NCMachine* machine, MachineEntiteSerieDlg* proprietaire)
    : MachineEntiteGeneralDlg(IDD, machine), m_pProprietaire(proprietaire)
{
}

// Only swaps the pointer here and in the details page, so both work on the same entity. This tab's
// controls keep their old contents until AfficheEntite is called.
void MachineEntiteSerieGeneralDlg::SetEntite(NCMachineEntite* entite)
{
    m_pEntite = entite;
    if (m_pDetails) m_pDetails->SetEntite(entite);
}

void MachineEntiteSerieGeneralDlg::DoDataExchange(CDataExchange* pDX)
{
    MachineEntiteGeneralDlg::DoDataExchange(pDX);
    EchangeChampsEntite(pDX);
    DDX_Check(pDX, IDC_PILOTE, m_bPilote);
}

BOOL MachineEntiteSerieGeneralDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    // Stays set until the end of AfficheEntite, so the handlers that test it ignore changes made
    // before an entity is shown.
    m_bChargement = true;
    m_parent.SubclassDlgItem(IDC_PARENT, this);
    m_liaison.SubclassDlgItem(IDC_LIAISON, this);
    PrepareChampsEntite();
    EcritTextes(*this,
                {{1093, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::TYPE, 0},
                 {IDC_AXE, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::TYPE, MsgEntiteGeneral::AXE},
                 {IDC_TABLE, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::TYPE, MsgEntiteGeneral::TABLE},
                 {IDC_TETE, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::TYPE, MsgEntiteGeneral::TETE},
                 {IDC_BATI, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::TYPE, MsgEntiteGeneral::BATI},
                 {1088, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::LIAISON, 0},
                 {1092, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::PARENT, 0},
                 {IDC_PILOTE, 2, MsgEntiteGeneral::GROUPE, MsgEntiteGeneral::SANS_REGISTRE, MsgEntiteGeneral::PILOTE}});
    // The box is greyed because its state is derived: AppliqueType computes it from the link type
    // and AfficheEntite reads it from the entity.
    ActiveControle(*this, IDC_PILOTE, false);
    return TRUE;
}

// Goes through the row's text because the list's contents depend on the entity: row 0 is the fixed
// link for a table but AUCUNE for an axis. No selection (-1) gives 6.
int MachineEntiteSerieGeneralDlg::TypeLiaisonDeLigne(int ligne)
{
    if (ligne < 0 || ligne >= m_liaison.GetCount()) return 6;
    CString texte;
    m_liaison.GetLBText(ligne, texte);
    for (int t = 0; t <= 6; ++t)
        if (texte == NomTypeLiaison(t)) return t;
    return 6;
}

// The -1 returned for a type absent from the list can go straight to SetCurSel, which then clears
// the selection.
int MachineEntiteSerieGeneralDlg::LigneDeTypeLiaison(int type)
{
    const CString nom = NomTypeLiaison(type);
    for (int i = 0; i < m_liaison.GetCount() && i < 7; ++i) {
        CString texte;
        m_liaison.GetLBText(i, texte);
        if (texte == nom) return i;
    }
    return -1;
}

// Offers only the link types the entity's present kind and place allow, so SetType must come
// before this call. Emptying the list also drops its selection, and callers have to select a row
// again afterwards.
void MachineEntiteSerieGeneralDlg::RemplitTypesLiaison()
{
    m_liaison.ResetContent();
    if (!m_pEntite || !m_pMachine) return;
    if (IsEntiteAncree(*m_pMachine, m_pEntite)) {
        for (int t : {NCLiaison::AUCUNE, NCLiaison::TRANSLATION, NCLiaison::ROTATION, NCLiaison::ROTULE})
            m_liaison.AddString(NomTypeLiaison(t));
        return;
    }
    if (m_pEntite->IsTable() || m_pEntite->IsTete()) {
        m_liaison.AddString(NomTypeLiaison(NCLiaison::FIXE));
        return;
    }
    m_liaison.AddString(NomTypeLiaison(NCLiaison::AUCUNE));
    if (!IsEntiteRacine(m_pEntite)) {
        m_liaison.AddString(NomTypeLiaison(NCLiaison::TRANSLATION));
        m_liaison.AddString(NomTypeLiaison(NCLiaison::ROTATION));
    }
}

// AppliqueType finds the kind by reading these four buttons back, so a handler must call this
// before it.
void MachineEntiteSerieGeneralDlg::ChoisitBouton(int id)
{
    CheckRadioButton(IDC_AXE, IDC_BATI, id);
    for (int b : {IDC_AXE, IDC_TABLE, IDC_TETE, IDC_BATI}) CocheControle(*this, b, b == id);
}

void MachineEntiteSerieGeneralDlg::AfficheEntite()
{
    if (!m_pEntite) return;
    m_bChargement = true;
    // Read before the kind handlers run, because OnAxe decides from this value whether the link
    // type suits an axis.
    m_nTypeLiaison = int(m_pEntite->GetLiaison().GetType());
    LitChampsEntite();
    UpdateData(FALSE);
    if (IsEntiteRacine(m_pEntite)) {
        OnBati();
        ActiveControles(*this, {IDC_AXE, IDC_TABLE, IDC_TETE}, false);
        ActiveControle(*this, IDC_BATI, true);
    } else {
        ActiveControles(*this, {IDC_AXE, IDC_TABLE, IDC_TETE, IDC_BATI}, true);
        if (m_pEntite->IsTable())
            OnTable();
        else if (m_pEntite->IsTete())
            OnTete();
        else
            OnAxe();
    }
    // The parent list: the current parent and the axes the entity may hang from.
    m_parent.ResetContent();
    // m_parents grows in step with the combo rows: row n of the list is the entity whose
    // identifier is m_parents[n].
    m_parents.clear();
    int selection = 0, compte = 0;
    NCCinematique* liste = m_pMachine ? &m_pMachine->GetChaineOrdonnee() : nullptr;
    if (liste)
        for (UINT i = 0; i < liste->GetNombre(); ++i) {
            NCMachineEntite* e = liste->GetEntiteIndice(i);
            if (!e || e == m_pEntite) continue;
            bool offert = true;
            // The current parent is taken without further tests and its row remembered: if two
            // rows precede it, selection becomes 2. While the list is empty both counters are 0,
            // so the first entity is also taken untested. Later ones must be axes with another
            // name that do not descend from this entity, which would close a loop in the chain.
            if (e == m_pEntite->GetParent()) {
                selection = compte;
            } else if (selection != compte) {
                int pas = 0;
                offert = e->IsAxe() && e->GetNom() != m_pEntite->GetNom() && !e->EstDescendant(m_pEntite, pas);
            }
            if (!offert) continue;
            m_parent.AddString(e->GetNom());
            m_parents.push_back(e->GetId());
            ++compte;
        }
    // With no candidate, the list shows a placeholder text that has no entry in m_parents, so
    // OnChangeParent rejects that row.
    if (compte)
        m_parent.SetCurSel(selection);
    else
        m_parent.AddString(
            GetMessage(16, MsgListeParents::GROUPE, MsgListeParents::RUBRIQUE_PARENTS, MsgListeParents::AUCUN));
    ActiveControle(*this, IDC_PARENT, !m_pEntite->IsBase0());
    RemplitTypesLiaison();
    m_liaison.SetCurSel(LigneDeTypeLiaison(int(m_pEntite->GetLiaison().GetType())));
    m_bPilote = m_pEntite->IsPilote() ? 1 : 0;
    // Pushed out first because OnPilote begins by reading the box back into m_bPilote.
    UpdateData(FALSE);
    OnPilote();
    m_bMontage = m_pEntite->IsMontage() ? 1 : 0;
    UpdateData(FALSE);
    m_bChargement = false;
}

// Does not test m_pEntite: the callers here have already returned when there is no entity.
void MachineEntiteSerieGeneralDlg::FinEcriture()
{
    m_pEntite->SetModifie(true);
    AfficheEntiteInfo(m_pEntite);
}

// Stores the kind shown by the buttons and the link type held in m_nTypeLiaison, which must
// therefore be up to date before the call. The frame and an axis share ELEMENT_Axe; the frame
// differs here by losing its register (-1).
void MachineEntiteSerieGeneralDlg::AppliqueType()
{
    if (m_bChargement || !m_pEntite) return;
    UpdateData(TRUE);
    if (IsCoche(*this, IDC_BATI)) {
        m_pEntite->SetType(NCMachineEntite::ELEMENT_Axe);
        m_pEntite->SetRegistre(-1);
        m_nRegistre = -1;
    } else if (IsCoche(*this, IDC_AXE)) {
        m_pEntite->SetType(NCMachineEntite::ELEMENT_Axe);
    } else if (IsCoche(*this, IDC_TABLE) || IsCoche(*this, IDC_TETE)) {
        m_pEntite->SetType(IsCoche(*this, IDC_TABLE) ? NCMachineEntite::ELEMENT_Table : NCMachineEntite::ELEMENT_Tete);
        m_pEntite->SetRegistre(-1);
        m_nRegistre = -1;
    }
    if (m_pProprietaire) m_pProprietaire->ActiveOnglets();
    m_pEntite->GetLiaison().SetType(unsigned(m_nTypeLiaison));
    // Any link other than AUCUNE or FIXE makes the entity driven. A translation without a register
    // thus gets 1 here, and OnPilote then numbers it.
    m_bPilote = m_nTypeLiaison != NCLiaison::AUCUNE && m_nTypeLiaison != NCLiaison::FIXE ? 1 : 0;
    UpdateData(FALSE);
    OnPilote();
    FinEcriture();
}

// The entity's type, link row and motor flag are set even during loading; only AppliqueType is
// held back. Selecting parent row 0 changes the display and leaves the entity's parent as it is.
void MachineEntiteSerieGeneralDlg::OnBati()
{
    if (m_pEntite) m_pEntite->SetType(NCMachineEntite::ELEMENT_Axe);
    ChoisitBouton(IDC_BATI);
    RemplitTypesLiaison();
    m_nTypeLiaison = NCLiaison::AUCUNE;
    m_liaison.SetCurSel(LigneDeTypeLiaison(NCLiaison::AUCUNE));
    ActiveRegistre(false);
    m_parent.SetCurSel(0);
    ActiveControle(*this, IDC_PARENT, false);
    if (m_pEntite) m_pEntite->SetMoteur(false);
    if (!m_bChargement) AppliqueType();
    if (m_pProprietaire && m_pProprietaire->GetEtat() == CExpandingDialog::ETAT_DEPLOYE)
        m_pProprietaire->DisposeBoutons(true);
}

void MachineEntiteSerieGeneralDlg::OnAxe()
{
    if (m_pEntite) m_pEntite->SetType(NCMachineEntite::ELEMENT_Axe);
    ChoisitBouton(IDC_AXE);
    ActiveRegistre(m_nTypeLiaison != NCLiaison::AUCUNE);
    RemplitTypesLiaison();
    ActiveControle(*this, IDC_PARENT, !m_pEntite || !m_pEntite->IsBase0());
    bool applique = false;
    // An axis coming from a table or head still carries FIXE, so it becomes a translation. One
    // coming from the frame carries AUCUNE and keeps it. The flag applique prevents a second
    // AppliqueType below.
    if (m_nTypeLiaison != NCLiaison::TRANSLATION && m_nTypeLiaison != NCLiaison::ROTATION &&
        m_nTypeLiaison != NCLiaison::AUCUNE) {
        m_nTypeLiaison = NCLiaison::TRANSLATION;
        m_bPilote = 1;
        UpdateData(FALSE);
        if (!m_bChargement) AppliqueType();
        // During loading AppliqueType does nothing, so this call is what brings the register into
        // line with m_bPilote.
        OnPilote();
        applique = true;
    }
    m_liaison.SetCurSel(LigneDeTypeLiaison(m_nTypeLiaison));
    // Only a rotation may keep its motor flag.
    if (m_pEntite && m_nTypeLiaison != NCLiaison::ROTATION) m_pEntite->SetMoteur(false);
    if (!m_bChargement && !applique) AppliqueType();
}

void MachineEntiteSerieGeneralDlg::OnTable() { ChoisitTypeFixe(NCMachineEntite::ELEMENT_Table, IDC_TABLE); }

void MachineEntiteSerieGeneralDlg::OnTete() { ChoisitTypeFixe(NCMachineEntite::ELEMENT_Tete, IDC_TETE); }

void MachineEntiteSerieGeneralDlg::ChoisitTypeFixe(unsigned type, int bouton)
{
    if (m_pEntite) m_pEntite->SetType(type);
    ChoisitBouton(bouton);
    m_nTypeLiaison = NCLiaison::FIXE;
    if (!m_bChargement) AppliqueType();
    RemplitTypesLiaison();
    m_liaison.SetCurSel(LigneDeTypeLiaison(m_nTypeLiaison));
    ActiveRegistre(false);
    ActiveControle(*this, IDC_PARENT, true);
}

// Clears m_bPilote whatever actif is; AppliqueType or AfficheEntite sets it again afterwards.
void MachineEntiteSerieGeneralDlg::ActiveRegistre(bool actif)
{
    ActiveControles(*this, {IDC_REGISTRE, IDC_NUM_REGISTRE}, actif);
    m_bPilote = 0;
    UpdateData(FALSE);
}

// Brings the register into line with the driven box: an existing number is kept, a missing one is
// assigned, and an entity that is not driven goes back to -1. This happens during loading too, so
// showing a driven entity without a register gives it one.
void MachineEntiteSerieGeneralDlg::OnPilote()
{
    UpdateData(TRUE);
    ActiveControles(*this, {IDC_REGISTRE, IDC_NUM_REGISTRE}, m_bPilote != 0);
    if (m_pProprietaire) m_pProprietaire->ActiveBoutonDetails();
    if (!m_pEntite) return;
    if (m_bPilote) {
        if (m_pEntite->GetRegistre() < 0)
            NumeroteRegistre();
        else
            m_nRegistre = m_pEntite->GetRegistre();
    } else {
        m_nRegistre = -1;
        m_pEntite->SetRegistre(-1);
    }
    if (m_pDetails) {
        m_pDetails->AfficheControles();
        m_pDetails->AfficheEntite();
    }
    if (m_pMachine) ReconstruitEtatMachine();
    UpdateData(FALSE);
    if (!m_bChargement) m_pEntite->SetModifie(true);
    AfficheEntiteInfo(m_pEntite);
}

void MachineEntiteSerieGeneralDlg::NumeroteRegistre()
{
    if (!m_pEntite || !m_pMachine) return;
    // Takes the number after the machine's last register: if that is 5, the entity gets 6.
    m_nRegistre = m_pMachine->GetDernierRegistre() + 1;
    m_pEntite->SetRegistre(m_nRegistre);
    m_bPilote = 1;
    UpdateData(FALSE);
    FinEcriture();
}

void MachineEntiteSerieGeneralDlg::OnChangeParent()
{
    if (m_bChargement || !m_pEntite || !m_pMachine) return;
    const int ligne = m_parent.GetCurSel();
    if (ligne < 0 || ligne >= int(m_parents.size())) return;
    // The row leads to an identifier and the identifier to the entity; if the machine finds none,
    // the parent is left unchanged.
    if (NCMachineEntite* parent = m_pMachine->GetEntite(m_parents[size_t(ligne)])) {
        m_pEntite->SetParent(parent);
        ReconstruitEtatMachine();
    }
    FinEcriture();
}

// Choosing a link type replaces the travel limits at index 0 with that type's defaults, so limits
// entered earlier for it are lost. The row is turned into m_nTypeLiaison before AppliqueType,
// which writes that member to the link.
void MachineEntiteSerieGeneralDlg::AppliqueLiaison()
{
    if (m_bChargement || !m_pEntite) return;
    UpdateData(TRUE);
    m_nTypeLiaison = TypeLiaisonDeLigne(m_liaison.GetCurSel());
    NCLiaison& l = m_pEntite->GetLiaison();
    if (m_nTypeLiaison == NCLiaison::TRANSLATION)
        l.SetCourses(0, -1000, 1000);
    else if (m_nTypeLiaison == NCLiaison::ROTATION)
        l.SetCourses(0, -360, 360);
    else
        l.SetCourses(0, 0, 0);
    AppliqueType();
    if (m_pProprietaire) m_pProprietaire->ChangeOnglet(0);
    if (m_pDetails) {
        // The details page goes back to degree 0, the one whose limits were just reset.
        m_pDetails->SetDegreLiberte(0);
        if (m_pDetails->GetSafeHwnd() && m_pDetails->IsWindowVisible()) m_pDetails->AfficheEntite();
        if (m_pDetails->IsAfficheLiaison() || m_pDetails->IsAfficheNom()) RedessineVue();
    }
    AfficheEntiteInfo(m_pEntite);
}

void MachineEntiteSerieGeneralDlg::OnNom()
{
    if (m_bChargement || !m_pEntite) return;
    UpdateData(TRUE);
    // An emptied field is ignored, so the entity keeps its last name while the user retypes it.
    if (m_nom.IsEmpty()) return;
    m_pEntite->SetNom(m_nom);
    if (m_pEntite->IsTable() || m_pEntite->IsTete()) RedessineVue();
    FinEcriture();
}

void MachineEntiteSerieGeneralDlg::OnRegistre()
{
    if (m_bChargement || !m_pEntite) return;
    UpdateData(TRUE);
    m_pEntite->SetRegistre(m_nRegistre);
    FinEcriture();
}

void MachineEntiteSerieGeneralDlg::OnMontage()
{
    if (m_bChargement || !m_pEntite) return;
    UpdateData(TRUE);
    m_pEntite->SetMontage(m_bMontage != 0);
    FinEcriture();
}

} // namespace travex
