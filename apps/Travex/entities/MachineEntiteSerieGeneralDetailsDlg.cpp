/*
 * Edits the link of one entity: its position, its direction as a vector or as three angles, and
 * the travel limits of one degree of freedom. AfficheEntite carries values from the link through
 * the members to the controls, and AppliqueEntite carries them back, then redraws. Since
 * AppliqueEntite begins by reading the controls, code that changes a member must send it out with
 * UpdateData(FALSE) first or the change is lost. The same three direction fields hold vector
 * components or degrees, according to GetDirectionVsAngle of the entity's display data, so that
 * mode must agree with the fields whenever they are applied.
 */
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"

#include <cmath>

#include "platform/ui/CDataExchange.h"
#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/common/DocumentTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "core/geometry/NCMatrice33.h"
#include "machine/kinematics/NCCinematiqueComplexe.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "services/messages/CMessage.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

// The eight number fields share one handler because an edit applies the whole page. The range
// entries need the X, Y and Z buttons of each sign to have consecutive identifiers.
BEGIN_MESSAGE_MAP(MachineEntiteSerieGeneralDetailsDlg, NCPreTranslateDialog)
ON_EN_KILLFOCUS(MachineEntiteSerieGeneralDetailsDlg::IDC_POSITION_X, OnQuitteChamp)
ON_EN_KILLFOCUS(MachineEntiteSerieGeneralDetailsDlg::IDC_POSITION_Y, OnQuitteChamp)
ON_EN_KILLFOCUS(MachineEntiteSerieGeneralDetailsDlg::IDC_POSITION_Z, OnQuitteChamp)
ON_EN_KILLFOCUS(MachineEntiteSerieGeneralDetailsDlg::IDC_DIRECTION_X, OnQuitteChamp)
ON_EN_KILLFOCUS(MachineEntiteSerieGeneralDetailsDlg::IDC_DIRECTION_Y, OnQuitteChamp)
ON_EN_KILLFOCUS(MachineEntiteSerieGeneralDetailsDlg::IDC_DIRECTION_Z, OnQuitteChamp)
ON_EN_KILLFOCUS(MachineEntiteSerieGeneralDetailsDlg::IDC_COURSE_MIN, OnQuitteChamp)
ON_EN_KILLFOCUS(MachineEntiteSerieGeneralDetailsDlg::IDC_COURSE_MAX, OnQuitteChamp)
ON_BN_CLICKED(MachineEntiteSerieGeneralDetailsDlg::IDC_INVERSE, OnInverse)
ON_COMMAND_RANGE(MachineEntiteSerieGeneralDetailsDlg::IDC_PLUS_X, MachineEntiteSerieGeneralDetailsDlg::IDC_PLUS_Z,
                 OnAxe)
ON_COMMAND_RANGE(MachineEntiteSerieGeneralDetailsDlg::IDC_MOINS_X, MachineEntiteSerieGeneralDetailsDlg::IDC_MOINS_Z,
                 OnAxe)
ON_BN_CLICKED(MachineEntiteSerieGeneralDetailsDlg::IDC_ANGLES, OnAngles)
ON_BN_CLICKED(MachineEntiteSerieGeneralDetailsDlg::IDC_VECTEUR, OnVecteur)
ON_BN_CLICKED(MachineEntiteSerieGeneralDetailsDlg::IDC_AFFICHE_LIAISON, OnAfficheLiaison)
ON_BN_CLICKED(MachineEntiteSerieGeneralDetailsDlg::IDC_AFFICHE_NOM, OnAfficheNom)
ON_BN_CLICKED(MachineEntiteSerieGeneralDetailsDlg::IDC_SOMMET, OnSommet)
ON_BN_CLICKED(MachineEntiteSerieGeneralDetailsDlg::IDC_ARETE, OnArete)
ON_CBN_SELCHANGE(MachineEntiteSerieGeneralDetailsDlg::IDC_DEGRE, OnDegreLiberte)
END_MESSAGE_MAP()

namespace {

// Shown for link types 1 to 4 and hidden for the others.
constexpr int GROUPE_POSITION[] = {1129, 1225, 1227, 1305, 1112, 1113, 1114, 1105, 1106, 1107, 6002};
// Hidden as a whole for a ball joint. It mixes controls of the angle mode and of the vector mode,
// so ModeAngles or ModeDirection has to run after the group is shown.
constexpr int GROUPE_DIRECTION[] = {1264, 1265, 1232, 1234, 1236, 1118, 1160, 1161, 1162, 1177,
                                    1178, 1179, 1028, 1031, 1034, 1109, 1110, 1111, 6004};

// The entity dialog that holds a page (the first expanding dialog above it).
CWnd* DialogueEntite(CWnd* page)
{
    // The walk begins at the parent, so the page itself is not a candidate; null comes back if no
    // expanding dialog is found.
    for (CWnd* w = page ? page->GetParent() : nullptr; w; w = w->GetParent())
        if (dynamic_cast<CExpandingDialog*>(w)) return w;
    return nullptr;
}

TravexView* VueCourante()
{
    DocumentTravex* document = GetDocumentMachineCourant();
    return document ? document->GetVue() : nullptr;
}

} // namespace

MachineEntiteSerieGeneralDetailsDlg::MachineEntiteSerieGeneralDetailsDlg(NCMachine* machine)
    : NCPreTranslateDialog(IDD), m_pMachine(machine)
{
}

void MachineEntiteSerieGeneralDetailsDlg::SetEntite(NCMachineEntite* entite)
{
    m_pEntite = entite;
    // This points inside the entity, so it must change together with m_pEntite and is valid only
    // as long as that entity lives.
    m_pLiaison = entite ? &entite->GetLiaison() : nullptr;
    // The link's drawing is invalidated so that it is not reused as it stood before this page took
    // the entity.
    if (entite && entite->GetIhm()) entite->GetIhm()->GetDessinLiaison().Invalide();
}

void MachineEntiteSerieGeneralDetailsDlg::DoDataExchange(CDataExchange* pDX)
{
    NCPreTranslateDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_POSITION_X, m_position[0]);
    DDX_Text(pDX, IDC_POSITION_Y, m_position[1]);
    DDX_Text(pDX, IDC_POSITION_Z, m_position[2]);
    DDX_Text(pDX, IDC_DIRECTION_X, m_direction[0]);
    DDX_Text(pDX, IDC_DIRECTION_Y, m_direction[1]);
    DDX_Text(pDX, IDC_DIRECTION_Z, m_direction[2]);
    DDX_Text(pDX, IDC_COURSE_MIN, m_fCourseMin);
    DDX_Text(pDX, IDC_COURSE_MAX, m_fCourseMax);
    DDX_Check(pDX, IDC_AFFICHE_LIAISON, m_bAfficheLiaison);
    DDX_Check(pDX, IDC_AFFICHE_NOM, m_bAfficheNom);
}

BOOL MachineEntiteSerieGeneralDetailsDlg::OnInitDialog()
{
    NCPreTranslateDialog::OnInitDialog();
    m_degres.SubclassDlgItem(IDC_DEGRE, this);
    m_sommet.AttacheBitmap(IDC_SOMMET, this, 263);
    m_arete.AttacheBitmap(IDC_ARETE, this, 262);
    m_inverse.AttacheBitmap(IDC_INVERSE, this, 261);
    // This returns at once if no entity has been set; AfficheEntite arranges the controls again
    // when one is loaded.
    AfficheControles();
    return TRUE;
}

void MachineEntiteSerieGeneralDetailsDlg::MontreDirection(bool montre)
{
    for (int id : GROUPE_DIRECTION)
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(montre ? SW_SHOW : SW_HIDE);
}

void MachineEntiteSerieGeneralDetailsDlg::ModeAngles()
{
    CheckRadioButton(IDC_ANGLES, IDC_VECTEUR, IDC_ANGLES);
    MontreControles(*this, {1232, 1234, 1236}, true);
    EcritTextes(
        *this,
        {{1232, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::AUTOUR_X},
         {1234, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::AUTOUR_Y},
         {1236, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::AUTOUR_Z}});
    // These buttons write vector components. In this mode a click on plus X would leave 1, 0, 0 in
    // the fields and be read as one degree, so they are hidden.
    MontreControles(*this, {IDC_INVERSE, IDC_ARETE, 1160, 1161, 1162, 1177, 1178, 1179}, false);
    // The step of the direction spins follows the unit: 10 degrees here, 0.1 in vector mode, where
    // the components of a unit vector stay between -1 and 1.
    m_fPas = 10.0f;
}

void MachineEntiteSerieGeneralDetailsDlg::ModeDirection()
{
    CheckRadioButton(IDC_ANGLES, IDC_VECTEUR, IDC_VECTEUR);
    MontreControles(*this, {1232, 1234, 1236}, false);
    MontreControles(*this, {IDC_INVERSE, IDC_ARETE, 1160, 1161, 1162, 1177, 1178, 1179}, true);
    EcritTextes(
        *this,
        {{IDC_INVERSE, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::INVERSER},
         {1160, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::PLUS_X},
         {1161, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::PLUS_Y},
         {1162, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::PLUS_Z},
         {1177, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::MOINS_X},
         {1178, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::MOINS_Y},
         {1179, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::MOINS_Z},
         {IDC_SOMMET, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::SOMMET},
         {IDC_ARETE, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION, MsgEntiteDetails::ARETE}});
    m_fPas = 0.1f;
}

void MachineEntiteSerieGeneralDetailsDlg::AfficheControles()
{
    // The link type decides what is visible, so entity, link and window must all exist first.
    if (!m_pEntite || !m_pLiaison || !GetSafeHwnd()) return;
    const unsigned t = m_pLiaison->GetType();
    const bool position = t >= 1 && t <= 4;
    for (int id : GROUPE_POSITION)
        if (CWnd* c = GetDlgItem(id)) c->ShowWindow(position ? SW_SHOW : SW_HIDE);
    if (position)
        EcritTextes(*this, {{1129, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::POSITION, 0},
                            {1225, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::POSITION, MsgEntiteDetails::X},
                            {1227, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::POSITION, MsgEntiteDetails::Y},
                            {1305, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::POSITION, MsgEntiteDetails::Z},
                            {IDC_SOMMET, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                             MsgEntiteDetails::SOMMET}});
    if (CWnd* cadre = GetDlgItem(1108)) cadre->ShowWindow(SW_SHOW);
    // A ball joint turns about its centre in every direction, so it has no axis to enter.
    if (t == NCLiaison::ROTULE) {
        MontreDirection(false);
    } else {
        // The whole group is shown first, then the mode hides what it does not use. In the reverse
        // order the controls of both modes would stay visible.
        MontreDirection(true);
        if (m_pEntite->GetIhm() && m_pEntite->GetIhm()->GetDirectionVsAngle())
            ModeAngles();
        else
            ModeDirection();
        EcritTextes(*this, {{1108, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                             MsgEntiteDetails::DIRECTION},
                            {IDC_ANGLES, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                             MsgEntiteDetails::ANGLES},
                            {IDC_VECTEUR, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                             MsgEntiteDetails::VECTEUR}});
    }
    EcritTextes(*this, {{IDC_AFFICHE_LIAISON, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                         MsgEntiteDetails::AFFICHER_LIAISON},
                        {IDC_AFFICHE_NOM, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::RUBRIQUE_ORIENTATION,
                         MsgEntiteDetails::AFFICHER_NOM},
                        {6030, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::COURSE, 0},
                        {6032, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::COURSE, MsgEntiteDetails::MINIMUM},
                        {6033, 2, MsgEntiteDetails::GROUPE, MsgEntiteDetails::COURSE, MsgEntiteDetails::MAXIMUM}});
}

void MachineEntiteSerieGeneralDetailsDlg::AfficheEntite()
{
    if (!m_pEntite || !m_pLiaison || !GetSafeHwnd()) return;
    // While this is raised, OnQuitteChamp and OnDegreLiberte ignore what the filling may trigger,
    // so half-loaded fields are not applied to the link.
    m_bChargement = true;
    AfficheControles();
    NCMachineEntiteIhm* ihm = m_pEntite->GetIhm();
    m_bAfficheLiaison = ihm && ihm->IsRenduLiaison();
    m_bAfficheNom = ihm && ihm->IsRenduNom();
    const unsigned t = m_pLiaison->GetType();
    NCVecteur3D p;
    bool position = true;
    // The position lives in a different place for each link: the centre for a rotation or a ball
    // joint, the origin of the fixed frame for a fixed or free link. A translation stores none, so
    // zeros are shown. AppliqueEntite writes back to the same places.
    switch (t) {
    case NCLiaison::TRANSLATION: p = NCVecteur3D(0, 0, 0); break;
    case NCLiaison::ROTATION:
    case NCLiaison::ROTULE: p = m_pLiaison->GetCentre(); break;
    case NCLiaison::FIXE:
    case NCLiaison::LIBRE: p = m_pLiaison->GetRepereFixe().GetOrigine(); break;
    default: position = false; break;
    }
    if (position) {
        m_position[0] = p.x;
        m_position[1] = p.y;
        m_position[2] = p.z;
    }
    // In angle mode the fields come from the placement kept with the display data, not from the
    // link. It works in radians: a quarter turn of about 1.571 is shown as 90.
    if (ihm && ihm->GetDirectionVsAngle()) {
        for (int i = 0; i < 3; ++i) {
            float a = 0;
            ihm->GetMepDefinitionAxe().GetRotation(a, i);
            m_direction[i] = a * DEGRES;
        }
    } else {
        // A fixed or free link holds its direction as the Z axis of its frame; the others have a
        // direction of their own.
        const NCVecteur3D d = t == NCLiaison::FIXE || t == NCLiaison::LIBRE ? m_pLiaison->GetRepereFixe().GetAxeZ()
                                                                            : m_pLiaison->GetDirection();
        m_direction[0] = d.x;
        m_direction[1] = d.y;
        m_direction[2] = d.z;
    }
    m_degres.ResetContent();
    if (m_pEntite->IsPilote()) {
        ActiveControles(*this, {IDC_DEGRE, IDC_COURSE_MIN, IDC_COURSE_MAX}, true);
        // One row for each degree of freedom, labelled with its register: register 4 and three
        // degrees give 4, 5 and 6. The row number is the degree index used for the limits.
        for (int i = 0; i < m_pLiaison->GetNbDegresLiberte(); ++i) {
            CString texte;
            texte.Format("%d", m_pEntite->GetRegistre() + i);
            m_degres.AddString(texte);
        }
        // m_nDegre must be a degree of the present link type, which is why a change of type sets
        // it back to 0 beforehand.
        m_degres.SetCurSel(m_nDegre);
        m_fCourseMin = m_pLiaison->GetCourseMin(m_nDegre);
        m_fCourseMax = m_pLiaison->GetCourseMax(m_nDegre);
    } else {
        // An entity that is not driven has no limits to edit, so the fields are greyed and show 0.
        ActiveControles(*this, {IDC_DEGRE, IDC_COURSE_MIN, IDC_COURSE_MAX}, false);
        m_fCourseMin = m_fCourseMax = 0.0f;
    }
    UpdateData(FALSE);
    if (m_bAfficheLiaison) RedessineVue();
    m_bChargement = false;
}

void MachineEntiteSerieGeneralDetailsDlg::AppliqueEntite()
{
    if (!m_pEntite || !m_pLiaison) return;
    m_pEntite->SetModifie(true);
    // From here on the controls are the source: whatever the members held is overwritten.
    UpdateData(TRUE);
    NCMachineEntiteIhm* ihm = m_pEntite->GetIhm();
    const bool angles = ihm && ihm->GetDirectionVsAngle();
    const unsigned t = m_pLiaison->GetType();
    const NCVecteur3D position{float(m_position[0]), float(m_position[1]), float(m_position[2])};
    if (t == NCLiaison::ROTATION || t == NCLiaison::ROTULE) m_pLiaison->SetCentre(position);
    // A working copy of the frame; the link sees the changes only when SetRepereFixe is called
    // further down.
    NCRepere3D repere = m_pLiaison->GetRepereFixe();
    if (t == NCLiaison::FIXE || t == NCLiaison::LIBRE) repere.SetOrigine(position);
    if (angles) {
        // The reduced angles are sent back to the fields, so the user sees the values that are
        // applied.
        for (float& v : m_direction) v = ReduitAngle(v);
        UpdateData(FALSE);
    }
    NCVecteur3D v(m_direction[0], m_direction[1], m_direction[2]);
    // A vector of almost no length gives no direction, so Z takes its place: 0, 0, 0 becomes 0, 0,
    // 1 in the fields as well. Three zero angles are a valid entry, hence the test on the mode.
    if (!angles && v.Norme() < 1e-5f) {
        v = NCVecteur3D(0, 0, 1);
        m_direction[0] = m_direction[1] = 0.0f;
        m_direction[2] = 1.0f;
        UpdateData(FALSE);
    }
    if (angles && ihm) {
        // A reference: the angles are stored with the display data, because a single direction in
        // the link would not be enough to find the three angles again.
        NCMiseEnPosition& mep = ihm->GetMepDefinitionAxe();
        for (int i = 0; i < 3; ++i) mep.SetRotationRadians(i, m_direction[i] * RADIANS);
    }
    if (t == NCLiaison::FIXE || t == NCLiaison::LIBRE) {
        if (angles && ihm) {
            // A copy this time, so the position added below goes into the link's frame without
            // altering the stored placement.
            NCMiseEnPosition mep = ihm->GetMepDefinitionAxe();
            // The origin already holds the position typed by the user, set on the working frame
            // above.
            const NCVecteur3D o = repere.GetOrigine();
            mep.SetTranslation(0, o.x);
            mep.SetTranslation(1, o.y);
            mep.SetTranslation(2, o.z);
            repere = mep.GetRepere();
        } else {
            NCMatrice33 rotation;
            // The vector settles the Z axis of the frame, the one AfficheEntite reads back; the
            // angles of the other mode settle the full rotation.
            rotation.SetDirection(v);
            repere.SetRotation(rotation);
        }
        m_pLiaison->SetRepereFixe(repere);
    } else if (angles && ihm) {
        // The three angles come down to one direction, the Z axis of the frame they produce.
        m_pLiaison->SetDirection(ihm->GetMepDefinitionAxe().GetRepere().GetAxeZ());
    } else {
        m_pLiaison->SetDirection(v);
    }
    m_pLiaison->SetCourses(m_nDegre, m_fCourseMin, m_fCourseMax);
    // The objects are placed from the updated link, so this follows every change to it and comes
    // before the redraw.
    PlaceObjetsCourants();
    RedessineVue();
    AfficheEntiteInfo(m_pEntite);
}

void MachineEntiteSerieGeneralDetailsDlg::OnQuitteChamp()
{
    if (m_bChargement) return;
    AppliqueEntite();
    // The geometry has changed, so the complex solver is marked as not initialised. AppliqueEntite
    // does not do this by itself.
    if (m_pMachine)
        if (NCCinematiqueComplexe* solveur = m_pMachine->GetCinematiqueComplexe()) solveur->SetInitialise(false);
}

BOOL MachineEntiteSerieGeneralDetailsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const int spin = IdSpin(lParam);
    if (!spin || !m_pEntite) return NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    // Picks up text typed in a field that has not lost the focus yet; the step is added to that
    // value and not to an older one.
    UpdateData(TRUE);
    switch (spin) {
    case IDC_SPIN_PX: m_position[0] += PasSpin(lParam, 10); break;
    case IDC_SPIN_PY: m_position[1] += PasSpin(lParam, 10); break;
    case IDC_SPIN_PZ: m_position[2] += PasSpin(lParam, 10); break;
    // The direction step depends on the mode, while positions and limits pass a fixed 10.
    case IDC_SPIN_DX: m_direction[0] += PasSpin(lParam, m_fPas); break;
    case IDC_SPIN_DY: m_direction[1] += PasSpin(lParam, m_fPas); break;
    case IDC_SPIN_DZ: m_direction[2] += PasSpin(lParam, m_fPas); break;
    case IDC_SPIN_MIN: m_fCourseMin += PasSpin(lParam, 10); break;
    case IDC_SPIN_MAX: m_fCourseMax += PasSpin(lParam, 10); break;
    // A spin of another control is passed on before anything is written to the link.
    default: return NCPreTranslateDialog::OnNotify(wParam, lParam, pResult);
    }
    UpdateData(FALSE);
    AppliqueEntite();
    *pResult = 0;
    return TRUE;
}

void MachineEntiteSerieGeneralDetailsDlg::OnInverse()
{
    if (!m_pEntite) return;
    UpdateData(TRUE);
    for (float& v : m_direction) v = -v;
    UpdateData(FALSE);
    AppliqueEntite();
    // This applies the page a second time with the same values; what it adds is the reset of the
    // solver.
    OnQuitteChamp();
}

void MachineEntiteSerieGeneralDetailsDlg::OnAxe(UINT nID)
{
    if (!m_pEntite) return;
    // The sign and the axis are both derived from the button's identifier, which requires the
    // minus buttons to be numbered above the plus ones. The button just after IDC_MOINS_X gives
    // axis 1 and sign -1, hence the direction 0, -1, 0.
    const float signe = nID >= IDC_MOINS_X ? -1.0f : 1.0f;
    const int axe = int(nID >= IDC_MOINS_X ? nID - IDC_MOINS_X : nID - IDC_PLUS_X);
    for (int i = 0; i < 3; ++i) m_direction[i] = i == axe ? signe : 0.0f;
    UpdateData(FALSE);
    AppliqueEntite();
}

void MachineEntiteSerieGeneralDetailsDlg::OnAngles()
{
    if (!m_pEntite) return;
    // The fields are applied before the mode changes, because AppliqueEntite interprets them by
    // the mode in force. With the mode switched first, the vector 0, 0, 1 would be taken for one
    // degree about Z.
    AppliqueEntite();
    if (m_pEntite->GetIhm()) m_pEntite->GetIhm()->SetDirectionVsAngle(1);
    ModeAngles();
    AfficheEntite();
}

void MachineEntiteSerieGeneralDetailsDlg::OnVecteur()
{
    if (!m_pEntite) return;
    // The angles must be applied while the mode is still angular: 90, 0, 0 read as a vector would
    // point along X. AfficheEntite then fills the fields with the direction those angles gave the
    // link.
    AppliqueEntite();
    if (m_pEntite->GetIhm()) m_pEntite->GetIhm()->SetDirectionVsAngle(0);
    ModeDirection();
    AfficheEntite();
}

void MachineEntiteSerieGeneralDetailsDlg::OnAfficheLiaison()
{
    if (!m_pEntite) return;
    // This call also reads the check box into its member, so the next line uses the new state.
    AppliqueEntite();
    if (m_pEntite->GetIhm()) m_pEntite->GetIhm()->SetRenduLiaison(m_bAfficheLiaison != 0);
    RedessineVue();
}

void MachineEntiteSerieGeneralDetailsDlg::OnAfficheNom()
{
    if (!m_pEntite) return;
    AppliqueEntite();
    if (m_pEntite->GetIhm()) m_pEntite->GetIhm()->SetRenduNom(m_bAfficheNom != 0);
    RedessineVue();
}

void MachineEntiteSerieGeneralDetailsDlg::OnSommet()
{
    // The flag records whether the view accepted the request; WindowProc handles a picked element
    // only when it is set. Without a current view it keeps its value.
    if (TravexView* vue = VueCourante()) m_bPique = vue->DebutSelection(CScene::SELECTION_POINT, DialogueEntite(this));
}

void MachineEntiteSerieGeneralDetailsDlg::OnArete()
{
    if (TravexView* vue = VueCourante()) m_bPique = vue->DebutSelection(CScene::SELECTION_ARETE, DialogueEntite(this));
}

void MachineEntiteSerieGeneralDetailsDlg::OnDegreLiberte()
{
    if (m_bChargement || !m_pLiaison) return;
    UpdateData(TRUE);
    // The limits in the fields still belong to the degree shown until now, so they are stored
    // under the old index before it moves. Reversing the two steps would give them to the newly
    // chosen degree.
    m_pLiaison->SetCourses(m_nDegre, m_fCourseMin, m_fCourseMax);
    // With no row selected GetCurSel returns -1, and the first degree is used.
    m_nDegre = std::max(0, m_degres.GetCurSel());
    m_fCourseMin = m_pLiaison->GetCourseMin(m_nDegre);
    m_fCourseMax = m_pLiaison->GetCourseMax(m_nDegre);
    AfficheEntiteInfo(m_pEntite);
    UpdateData(FALSE);
}

LRESULT MachineEntiteSerieGeneralDetailsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A pick that this page did not ask for goes to the base class like any other message.
    if (message != WM_SELECTION_PIQUEE || !m_bPique) return NCPreTranslateDialog::WindowProc(message, wParam, lParam);
    // One request takes one answer, so the flag drops even if the picked element turns out to be
    // unusable.
    m_bPique = false;
    const auto* d = reinterpret_cast<const NCSelectionPiquee*>(lParam);
    // Type 1 brings a point and type 2 an edge with its two ends; anything else leaves the fields
    // as they were and is reported as handled.
    if (!d || (d->type != 1 && d->type != 2)) return 1;
    if (d->type == 1) {
        m_position[0] = d->point.x;
        m_position[1] = d->point.y;
        m_position[2] = d->point.z;
    } else {
        // The direction runs from the first end of the edge to the second and is reduced to length
        // 1: ends at 0, 0, 0 and 0, 0, 50 give 0, 0, 1. Swapped ends would give the opposite
        // direction.
        NCVecteur3D v = d->point2 - d->point;
        v.Normalise();
        m_direction[0] = v.x;
        m_direction[1] = v.y;
        m_direction[2] = v.z;
    }
    // The picked values go to the fields before AppliqueEntite reads them; the selection is closed
    // in between.
    UpdateData(FALSE);
    if (TravexView* vue = VueCourante()) vue->FinSelection();
    AppliqueEntite();
    return 1;
}

} // namespace travex
