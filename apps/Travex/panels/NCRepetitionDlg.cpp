/*
 * Builds copies of one machine entity directly in the machine's kinematic chain, so the preview is
 * the real result and not a drawing of it. LitControles brings the fields into the members,
 * CalculePas turns them into one step frame, and OnApercu replaces the earlier copies with new
 * ones placed by repeated steps. Copies are recognised by position alone: whatever lies in the
 * chain beyond the m_nEntites entities counted by SetEntite is a copy. Directions go through
 * m_saisie, and points or edges picked in the view come back as a window message. OK and Cancel
 * hide the window, so the same dialog can serve again.
 */
#include "apps/Travex/panels/NCRepetitionDlg.h"

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/ArbreMachine.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "core/geometry/NCMatrice33.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

namespace {

constexpr int VUES = NCVueProprieteObjet::TOUTES_VUES;

} // namespace

// The two ids are the first of three consecutive buttons: 6015 to 6017 for the negative axes, 6018
// to 6020 for the positive ones.
NCRepetitionDlg::NCRepetitionDlg(TravexView* vue, NCMachineEntite* entite)
    : NCPreTranslateDialog(IDD), m_pVue(vue), m_saisie(*this, 6015, 6018)
{
    SetEntite(entite);
}

// The count taken here separates the machine's own entities from the copies, so this must run
// before copies are added. It must run again after an OK and before another preview, or
// SupprimeCopies would remove the copies just accepted.
void NCRepetitionDlg::SetEntite(NCMachineEntite* entite)
{
    m_pEntite = entite;
    m_nEntites = entite && entite->GetMachine() ? entite->GetMachine()->GetNbEntites() : 0;
}

void NCRepetitionDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1112, m_position[0]);
    DDX_Text(pDX, 1113, m_position[1]);
    DDX_Text(pDX, 1114, m_position[2]);
    m_saisie.Echange(pDX);
    DDX_Text(pDX, IDC_INSTANCES, m_nInstances);
    DDX_Text(pDX, IDC_PAS, m_fEspacement);
    DDX_Check(pDX, IDC_BRANCHE, m_bBranche);
}

BOOL NCRepetitionDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgRepetition::GROUPE, MsgRepetition::REPETITION, 0));
    EcritTextes(*this, {{6012, 2, MsgRepetition::GROUPE, MsgRepetition::TYPE, 0},
                        {IDC_LINEAIRE, 2, MsgRepetition::GROUPE, MsgRepetition::TYPE, MsgRepetition::LINEAIRE},
                        {IDC_CIRCULAIRE, 2, MsgRepetition::GROUPE, MsgRepetition::TYPE, MsgRepetition::CIRCULAIRE},
                        {6013, 2, MsgRepetition::GROUPE, MsgRepetition::INSTANCES, 0},
                        {6014, 2, MsgRepetition::GROUPE, MsgRepetition::PAS, 0},
                        {IDC_BRANCHE, 2, MsgRepetition::GROUPE, MsgRepetition::TOUTE_BRANCHE, 0},
                        {IDC_APERCU, 2, MsgRepetition::GROUPE, MsgRepetition::APERCU, 0},
                        {1129, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::POSITION, 0},
                        {1225, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::POSITION, MsgEntiteDetails::X},
                        {1227, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::POSITION, MsgEntiteDetails::Y},
                        {1305, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::POSITION, MsgEntiteDetails::Z},
                        {1108, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                         MsgEntiteDetails::DIRECTION},
                        {IDOK, 6, MsgBoutons::GROUPE, MsgBoutons::OK, 0},
                        {IDCANCEL, 6, MsgBoutons::GROUPE, MsgBoutons::ANNULER, 0}});
    m_saisie.EcritLibelles();
    m_piquePoint.AttacheBitmap(IDC_PIQUE_POINT, this, 263);
    m_piqueArete.AttacheBitmap(SaisieDirection::IDC_PIQUE_ARETE, this, 262);
    Reinitialise();
    return TRUE;
}

// Puts back the starting values: Z direction, one copy, spacing 20. The whole-branch choice is not
// reset. m_bApercu returns to false nowhere else, so a reused dialog must pass through here for OK
// to make copies without a preview.
void NCRepetitionDlg::Reinitialise()
{
    for (float& p : m_position) p = 0;
    m_saisie.SetValeurs(NCVecteur3D(0, 0, 1));
    m_nInstances = 1;
    m_fEspacement = 20.0f;
    m_bApercu = false;
    // The values can be reset before the window exists; the rest needs the controls.
    if (!GetSafeHwnd()) return;
    UpdateData(FALSE);
    SetCirculaire(false);
    m_saisie.ModeDirection();
}

void NCRepetitionDlg::SetCirculaire(bool circulaire)
{
    m_bCirculaire = circulaire;
    CocheControle(*this, IDC_LINEAIRE, !circulaire);
    CocheControle(*this, IDC_CIRCULAIRE, circulaire);
    // The position fields, their spins and the point button serve to place the rotation axis, so a
    // linear repetition hides them.
    MontreControles(*this, {1129, 1225, 1227, 1305, 1105, 1106, 1107, 1112, 1113, 1114, IDC_PIQUE_POINT}, circulaire);
}

void NCRepetitionDlg::LitControles()
{
    UpdateData(TRUE);
    // A typed 0 or negative count becomes 1, and the field is rewritten to show it.
    if (m_nInstances < 1) {
        m_nInstances = 1;
        UpdateData(FALSE);
    }
}

void NCRepetitionDlg::CalculePas()
{
    const NCVecteur3D direction = GetDirection();
    m_pas = NCRepere3D();
    if (!m_bCirculaire) {
        // With direction (0, 0, 1) and spacing 20 the step is a translation of (0, 0, 20).
        m_pas.SetOrigine(direction * m_fEspacement);
        return;
    }
    // A turn of the spacing about the axis through the position along the direction: carried
    // into the axis's frame, turned about its Z, carried back (the right-hand frame of a
    // product applies first).
    NCMatrice33 rotation;
    rotation.SetDirection(direction);
    const NCRepere3D axe(NCVecteur3D(m_position[0], m_position[1], m_position[2]), rotation);
    NCRepere3D tour;
    // In circular mode the spacing is an angle in degrees.
    tour.SetRotationAxe(2, NCAngle(m_fEspacement * RADIANS));
    // Points on the axis stay put. For an axis through (100, 0, 0) along Z and a spacing of 180,
    // the origin goes to (-100, 0, 0) in the axis's frame, turns to (100, 0, 0), and comes back as
    // (200, 0, 0).
    m_pas = axe * tour * axe.Inverse();
}

void NCRepetitionDlg::SupprimeCopies()
{
    NCMachine* machine = m_pEntite ? m_pEntite->GetMachine() : nullptr;
    if (!machine) return;
    NCCinematique& chaine = machine->GetCinematique();
    // Removes from the end, so the indices of the machine's own entities do not shift. The count
    // is read again on each pass.
    while (int(chaine.GetNombre()) > m_nEntites && chaine.GetNombre() > 0)
        machine->SupprimeEntite(chaine.GetEntiteIndice(chaine.GetNombre() - 1));
}

void NCRepetitionDlg::Rafraichit()
{
    // The machine state is rebuilt before the views are updated, so that they draw the chain as it
    // now stands. This happens even when there is no document.
    ReconstruitEtatMachine();
    DocumentTravex* document = GetDocumentMachineCourant();
    if (!document) return;
    if (ArbreMachine* arbre = document->GetArbreMachine()) arbre->Selectionne(nullptr);
    document->UpdateAllViews(nullptr);
}

void NCRepetitionDlg::OnApercu()
{
    CWaitCursor attente;
    // The fields are read before the step is computed, and the old copies go before new ones are
    // added; otherwise repeated previews would pile up.
    LitControles();
    m_bApercu = true;
    CalculePas();
    SupprimeCopies();
    NCMachine* machine = m_pEntite ? m_pEntite->GetMachine() : nullptr;
    if (!machine) return;
    m_pEntite->SetSurligneSelection(VUES, true);
    NCCinematique& chaine = machine->GetCinematique();
    // f holds the step applied k times. With a linear step of 20 and 3 instances the copies stand
    // at 20, 40 and 60, the original being extra to the count.
    NCRepere3D f = m_pas;
    for (int k = 1; k <= m_nInstances; ++k) {
        const NCMiseEnPosition placement = NCMiseEnPosition::DepuisRepere(f);
        if (m_bBranche)
            chaine.InsereBranche(m_pEntite, m_pEntite->GetParent(), &placement);
        else
            chaine.InsereCopieEntite(m_pEntite, m_pEntite->GetParent(), &placement);
        f = f * m_pas;
    }
    chaine.MetAJourEntites();
    machine->MiseAJour();
    Rafraichit();
    // Runs to the end of the chain rather than over m_nInstances, since copying a branch can add
    // several entities per instance. It relies on copies being appended after the first
    // m_nEntites.
    for (UINT i = UINT(m_nEntites); i < chaine.GetNombre(); ++i)
        chaine.GetEntiteIndice(i)->SetSurligneSelection(VUES, true);
    RedessineVue();
}

BOOL NCRepetitionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    // Leaving a field reads it at once, so the members follow what was typed and a bad count is
    // corrected early.
    if (code == EN_KILLFOCUS &&
        (id == 1028 || id == 1030 || id == 1031 || id == 1033 || id == 1034 || (id >= 1112 && id <= 1114))) {
        LitControles();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_LINEAIRE: SetCirculaire(false); return TRUE;
        case IDC_CIRCULAIRE: SetCirculaire(true); return TRUE;
        case SaisieDirection::IDC_ANGLE:
            // The typed values are read before the mode changes, so switching does not lose them.
            LitControles();
            m_saisie.ModeAngle();
            return TRUE;
        case SaisieDirection::IDC_DIRECTION:
            LitControles();
            m_saisie.ModeDirection();
            return TRUE;
        case IDC_APERCU: OnApercu(); return TRUE;
        case IDC_PIQUE_POINT:
        case SaisieDirection::IDC_PIQUE_ARETE:
            if (m_pVue)
                m_bPique = m_pVue->DebutSelection(
                    id == IDC_PIQUE_POINT ? CScene::SELECTION_POINT : CScene::SELECTION_ARETE, this);
            return TRUE;
        default:
            // The fields are read first so that reversing acts on what is displayed. An id that
            // Commande does not claim, such as that of OK, goes on to the base class.
            if (UpdateData(TRUE) && m_saisie.Commande(id)) {
                UpdateData(FALSE);
                return TRUE;
            }
        }
    }
    return NCPreTranslateDialog::OnCommand(wParam, lParam);
}

BOOL NCRepetitionDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const int spin = IdSpin(lParam);
    if (spin == 0) return NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    // Picks up text typed but not yet read, so that the spin adds to the number on screen.
    UpdateData(TRUE);
    if (!m_saisie.Spin(long(lParam))) {
        // The spin ids follow the axes: 1106 gives index 1, the Y position.
        if (spin >= 1105 && spin <= 1107) m_position[spin - 1105] += PasSpin(lParam, 10);
        if (spin == 6009) m_nInstances += int(PasSpin(lParam, 1));
        if (spin == 6008) m_fEspacement += PasSpin(lParam, 10);
    }
    UpdateData(FALSE);
    // Reading back applies the minimum: a count spun down from 1 to 0 returns to 1.
    LitControles();
    *pResult = 0;
    return TRUE;
}

LRESULT NCRepetitionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SELECTION_PIQUEE || !m_bPique) return NCPreTranslateDialog::WindowProc(message, wParam, lParam);
    const auto* d = reinterpret_cast<const NCSelectionPiquee*>(lParam);
    // Another kind of selection is answered but leaves the pick pending.
    if (!d || (d->type != CScene::SELECTION_POINT && d->type != CScene::SELECTION_ARETE)) return 1;
    m_bPique = false;
    if (d->type == CScene::SELECTION_POINT) {
        m_position[0] = d->point.x;
        m_position[1] = d->point.y;
        m_position[2] = d->point.z;
    } else {
        // The direction runs from the edge's first point to its second: (0, 0, 0) to (0, 50, 0)
        // gives (0, 1, 0).
        NCVecteur3D v = d->point2 - d->point;
        v.Normalise();
        m_saisie.SetValeurs(v);
    }
    // The picked values must be written out before LitControles, which would otherwise read the
    // old texts over them.
    UpdateData(FALSE);
    if (m_pVue) m_pVue->FinSelection();
    LitControles();
    return 1;
}

void NCRepetitionDlg::OnOK()
{
    // After a preview the copies already exist and are kept as they stand; without one they are
    // made now.
    if (!m_bApercu) OnApercu();
    if (m_pVue) m_pVue->GetSceneTravex().AjusteSol();
    if (DocumentTravex* document = GetDocumentMachineCourant()) {
        document->UpdateAllViews(nullptr);
        document->SetModifiedFlag(TRUE);
    }
    if (m_pEntite) m_pEntite->EnleveSurlignage(VUES, true);
    ShowWindow(SW_HIDE);
}

void NCRepetitionDlg::OnCancel()
{
    // The copies leave the chain before Rafraichit rebuilds the state and updates the views.
    SupprimeCopies();
    if (m_pEntite) m_pEntite->EnleveSurlignage(VUES, true);
    Rafraichit();
    ShowWindow(SW_HIDE);
}

} // namespace travex
