/*
 * Moves a machine entity, and the entities it carries if the box is ticked, as soon as a field is
 * left or a spin is turned. SetEntite lists the entities concerned and copies their placements;
 * AfficheMiseEnPosition must follow it, because it sets m_courant, the placement from which the
 * next change is measured. Applique turns the fields into a new placement and DeplaceEntites
 * passes the difference on to the entities. OK keeps what is already applied, while Cancel puts
 * the copies back; both hide the window instead of destroying it.
 */
#include "apps/Travex/entities/MachineEntiteMepDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/WinControles.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

#include <cmath>

namespace travex {

namespace {

// A figure that a composition of frames gives back within rounding is the one it was, and a
// figure within rounding of zero is 0 (never -0): a move leaves what it did not change as the
// file had it.
float Arrondi(float nouveau, float avant, float tolerance)
{
    // Adding 0.0f turns a -0 into 0 and leaves other values as they are.
    if (std::fabs(nouveau - avant) <= tolerance) return avant + 0.0f;
    if (std::fabs(nouveau) <= tolerance) return 0.0f;
    return nouveau;
}

void ArrondiPlacement(NCMiseEnPosition& nouveau, const NCMiseEnPosition& avant)
{
    if (nouveau.IsRepereExplicite() || avant.IsRepereExplicite()) return;
    for (int i = 0; i < 3; ++i) {
        const float t = avant.GetTranslation(i);
        // The tolerance grows with the size of the figure, since a float loses absolute precision
        // as it grows. For a translation of 250 it is 0.0025, so 250.001 goes back to 250; below 1
        // it stays at 1e-5.
        nouveau.SetTranslation(i, Arrondi(nouveau.GetTranslation(i), t, 1e-5f * std::max(1.0f, std::fabs(t))));
        float a = 0, b = 0;
        nouveau.GetRotation(a, i);
        avant.GetRotation(b, i);
        nouveau.SetRotationRadians(i, Arrondi(a, b, 1e-5f));
    }
}

} // namespace

// The identifier range 1028 to 1122 also covers the spins, so OnQuitteChamp sorts out the six
// fields itself.
BEGIN_MESSAGE_MAP(MachineEntiteMepDlg, NCPreTranslateDialog)
ON_CONTROL_RANGE(EN_KILLFOCUS, MachineEntiteMepDlg::IDC_TY, MachineEntiteMepDlg::IDC_TZ, OnQuitteChamp)
ON_BN_CLICKED(MachineEntiteMepDlg::IDC_TOUT, OnTout)
ON_WM_CLOSE()
END_MESSAGE_MAP()

MachineEntiteMepDlg::MachineEntiteMepDlg(TravexView* vue, NCMachine* machine, NCMachineEntite* entite, int liaison)
    : NCPreTranslateDialog(IDD), m_pVue(vue), m_nLiaison(liaison)
{
    // The machine has to be set before the entity: SetEntite collects nothing without it.
    SetMachine(machine);
    SetEntite(entite);
}

void MachineEntiteMepDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    EchangePlacement(pDX, m_translation, m_rotation);
    DDX_Check(pDX, IDC_TOUT, m_bTout);
}

BOOL MachineEntiteMepDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::MISE_POSITION, 0));
    EcritTextesPlacement(*this);
    EcritTextes(*this, {{IDC_TOUT, 2, MsgMiseEnPosition::GROUPE, MsgMiseEnPosition::DEPLACER_TOUT_PORTE, 0},
                        {IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                        {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    AfficheMiseEnPosition();
    return TRUE;
}

// Fills two parallel lists: m_sauvegardes holds at index i the placement of entity i of
// m_deplacees, and OnCancel relies on that match. For a parallel kinematics, the entities it is
// made of are added in place of the single entity. With a null entity or no machine, both lists
// stay empty.
void MachineEntiteMepDlg::SetEntite(NCMachineEntite* entite)
{
    m_pEntite = entite;
    m_deplacees.Vide();
    m_sauvegardes.Vide();
    if (!entite || !m_pMachine) return;
    m_deplacees.SetMachineListe(m_pMachine);
    m_pMachine->GetDescendants(entite, m_deplacees);
    NCCinematiqueParallele* tete = entite->IsParallele() ? entite->GetCinematiqueParallele() : nullptr;
    if (tete)
        for (UINT i = 0; i < tete->GetNombre(); ++i) *m_deplacees.AjouteElement() = tete->GetEntiteIndice(i);
    else
        *m_deplacees.AjouteElement() = entite;
    for (UINT i = 0; i < m_deplacees.GetNombre(); ++i)
        *m_sauvegardes.AjouteElement() = m_deplacees.GetEntiteIndice(i)->GetMiseEnPosition();
}

void MachineEntiteMepDlg::AfficheMiseEnPosition()
{
    if (!m_pEntite) return;
    // The box has a meaning only when something else moves along with the entity, that is when the
    // list holds more than one.
    if (GetSafeHwnd()) ActiveControles(*this, {IDC_TOUT}, m_deplacees.GetNombre() > 1);
    const NCMiseEnPosition& placement = m_pEntite->GetMiseEnPosition();
    for (int i = 0; i < 3; ++i) {
        m_translation[i] = placement.GetTranslation(i);
        float a = 0;
        placement.GetRotation(a, i);
        m_rotation[i] = a * DEGRES;
    }
    m_courant = placement;
    if (GetSafeHwnd()) UpdateData(FALSE);
    NoteTextes();
}

// Must run right after UpdateData(FALSE), while the fields show the values just written. Without a
// window the texts stay empty, which IsChampInchange takes as changed.
void MachineEntiteMepDlg::NoteTextes()
{
    for (int i = 0; i < 6; ++i) {
        m_textes[i].Empty();
        if (GetSafeHwnd()) GetDlgItemText(CHAMPS[i], m_textes[i]);
    }
}

bool MachineEntiteMepDlg::IsChampInchange(int i) const
{
    CString texte;
    if (!GetSafeHwnd()) return false;
    GetDlgItemText(CHAMPS[i], texte);
    return !m_textes[i].IsEmpty() && texte == m_textes[i];
}

// Builds the new placement field by field. The texts are compared before UpdateData(FALSE)
// rewrites them; after that the comparison would no longer show what was typed. Index i serves the
// translation and i + 3 the angle on the same axis: for i = 1, these are IDC_TY and IDC_RY.
void MachineEntiteMepDlg::Applique()
{
    if (!m_pEntite) return;
    UpdateData(TRUE);
    NCMiseEnPosition nouveau;
    for (int i = 0; i < 3; ++i) {
        m_rotation[i] = ReduitAngle(m_rotation[i]) + 0.0f;
        // A field whose text is the one shown keeps the exact value behind it.
        if (IsChampInchange(i)) {
            // The text may show fewer digits than the float holds, so reading it back would shift
            // a figure that nobody edited.
            nouveau.SetTranslation(i, m_courant.GetTranslation(i));
        } else {
            nouveau.SetTranslation(i, m_translation[i] + 0.0f);
        }
        if (IsChampInchange(i + 3)) {
            float a = 0;
            m_courant.GetRotation(a, i);
            nouveau.SetRotationRadians(i, a);
        } else {
            nouveau.SetRotation(i, m_rotation[i]);
        }
    }
    UpdateData(FALSE);
    NoteTextes();
    DeplaceEntites(nouveau);
    RafraichitVues();
}

// Applies one relative change to the entities. If the entity goes from X = 100 to X = 130 without
// rotation, the change is 30 along X, and a carried entity at X = 250 ends at 280.
void MachineEntiteMepDlg::DeplaceEntites(const NCMiseEnPosition& nouveau)
{
    // The change that takes the placement last applied to the new one; composed on the right
    // of each moved entity's placement.
    const NCMiseEnPosition changement =
        NCMiseEnPosition::DepuisRepere(m_courant.GetRepereXYZ().InverseOrthonorme() * nouveau.GetRepereXYZ());
    const bool liaison = m_nLiaison != 0;
    const auto compose = [&](NCMachineEntite* entite) {
        NCMachineEntiteIhm* ihm = entite->GetIhm();
        if (!ihm) return;
        // These are copies taken before ComposeLiaison changes the originals; ArrondiPlacement
        // needs the earlier figures to compare with.
        const NCMiseEnPosition mep = entite->GetMiseEnPosition(), mepLiaison = ihm->GetMepLiaison(),
                               mepAxe = ihm->GetMepDefinitionAxe();
        ihm->ComposeLiaison(changement, liaison);
        // The entity moved takes the placement given; the others keep what the move left alone.
        NCMiseEnPosition place = entite == m_pEntite ? nouveau : entite->GetMiseEnPosition();
        if (entite != m_pEntite) ArrondiPlacement(place, mep);
        int table = 0, numero = 0;
        // The new placement comes from the fields, which do not carry these two numbers, so they
        // are read from the entity and put back before the replacement.
        entite->GetMiseEnPosition().GetNumeros(table, numero);
        place.SetNumeros(table, numero);
        entite->SetMiseEnPosition(place);
        // The collision set takes the same placement, so that it stays on the entity.
        entite->GetEnsembleCollision().SetMiseEnPosition(place);
        ArrondiPlacement(ihm->GetMepLiaison(), mepLiaison);
        ArrondiPlacement(ihm->GetMepDefinitionAxe(), mepAxe);
    };
    if (m_bTout && m_deplacees.GetNombre() > 1) {
        for (UINT i = 0; i < m_deplacees.GetNombre(); ++i) compose(m_deplacees.GetEntiteIndice(i));
    } else {
        compose(m_pEntite);
    }
    // The next change is measured from here. After moves from 100 to 130 and then to 150, the
    // second change must be 20; with the old reference it would be 50.
    m_courant = nouveau;
    ReconstruitEtatMachine();
    PlaceObjetsCourants();
}

void MachineEntiteMepDlg::RafraichitVues()
{
    if (m_pVue) {
        m_pVue->GetSceneTravex().PlaceSol();
        m_pVue->RedrawWindow();
    }
    AfficheEntiteInfo(nullptr);
}

void MachineEntiteMepDlg::OnQuitteChamp(UINT id)
{
    // Drops the other controls of the identifier range, such as the spins from 1115 to 1120.
    if (id != IDC_TX && id != IDC_TY && id != IDC_TZ && id != IDC_RX && id != IDC_RY && id != IDC_RZ) return;
    // Leaving a field for Cancel restores without applying the half-typed value.
    CWnd* focus = CWnd::GetFocus();
    if (focus && focus->GetDlgCtrlID() == IDCANCEL) return;
    Applique();
}

BOOL MachineEntiteMepDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const int spin = IdSpin(lParam);
    if (spin < IDC_SPIN_TX || spin > IDC_SPIN_RZ) return NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    UpdateData(TRUE);
    const float pas = PasSpin(lParam, 10);
    if (spin < IDC_SPIN_TX + 3)
        m_translation[spin - IDC_SPIN_TX] += pas;
    else
        m_rotation[spin - IDC_SPIN_TX - 3] += pas;
    // Applique reads the texts again, so the step has to be written first. The stepped field then
    // differs from its noted text and is taken as edited, while the others keep their exact
    // values.
    UpdateData(FALSE);
    Applique();
    *pResult = 0;
    return TRUE;
}

void MachineEntiteMepDlg::OnOK()
{
    // The moves were applied as they were made; what remains is to mark the document as modified.
    if (DocumentTravex* document = GetDocumentMachineCourant()) document->SetModifiedFlag(TRUE);
    RafraichitVues();
    ShowWindow(SW_HIDE);
}

// Puts the saved placements back through the same link flag that the moves used. Entities without
// an NCMachineEntiteIhm are passed over, as they are when moving. Closing the window comes here
// too.
void MachineEntiteMepDlg::OnCancel()
{
    const bool liaison = m_nLiaison != 0;
    for (UINT i = 0; i < m_deplacees.GetNombre() && i < m_sauvegardes.GetNombre(); ++i)
        if (NCMachineEntiteIhm* ihm = m_deplacees.GetEntiteIndice(i)->GetIhm())
            ihm->PlaceLiaison(*m_sauvegardes.Element(i), liaison);
    // Reads the restored placement back as the reference, so that a later edit is not measured
    // from the cancelled one.
    if (m_pEntite) m_courant = m_pEntite->GetMiseEnPosition();
    ReconstruitEtatMachine();
    PlaceObjetsCourants();
    RafraichitVues();
    ShowWindow(SW_HIDE);
}

} // namespace travex
