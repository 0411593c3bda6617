/*
 * Edits a placement: its position and either its rotation angles in degrees or the direction of
 * its Z axis. Charge copies the placement into the members and boxes; Ecrit goes the other way,
 * and Notifie then tells the parent page. The boxes A, B and C serve both modes, so m_bModeAngles
 * decides how their numbers are read and must not change between typing and writing. Arrow steps,
 * direction buttons and leaving a box lead to the same pair of Ecrit and Notifie.
 */
#include "ui/tools/CMiseEnPositionDlg.h"

#include <cmath>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCRepere3D.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// One arrow click changes a box by this much in its own unit: length, degree or direction
// component.
constexpr float PAS = 10.0f;

// The position group and the angle labels.
constexpr int POSITION[] = {CMiseEnPositionDlg::IDC_GROUPE_POSITION,
                            1002,
                            1005,
                            1008,
                            CMiseEnPositionDlg::IDC_X,
                            CMiseEnPositionDlg::IDC_Y,
                            CMiseEnPositionDlg::IDC_Z,
                            CMiseEnPositionDlg::IDC_SPIN_X,
                            CMiseEnPositionDlg::IDC_SPIN_Y,
                            CMiseEnPositionDlg::IDC_SPIN_Z};
constexpr int LIBELLES_ANGLES[] = {1029, 1027, 1028};

// A button and the Z axis it stands for.
struct Direction {
    int bouton;
    float a, b, c;
};
constexpr Direction DIRECTIONS[] = {
    {CMiseEnPositionDlg::IDC_MOINS_X, -1, 0, 0}, {CMiseEnPositionDlg::IDC_PLUS_X, 1, 0, 0},
    {CMiseEnPositionDlg::IDC_MOINS_Y, 0, -1, 0}, {CMiseEnPositionDlg::IDC_PLUS_Y, 0, 1, 0},
    {CMiseEnPositionDlg::IDC_MOINS_Z, 0, 0, -1}, {CMiseEnPositionDlg::IDC_PLUS_Z, 0, 0, 1},
};

void Montre(CWnd& page, int id, bool visible)
{
    if (CWnd* c = page.GetDlgItem(id)) c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

} // namespace

CMiseEnPositionDlg::CMiseEnPositionDlg(NCMiseEnPosition* miseEnPosition) : m_pMiseEnPosition(miseEnPosition) {}

BOOL CMiseEnPositionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this, {{IDC_GROUPE_POSITION, 2, MsgAnglesRepere::GROUPE, MsgAnglesRepere::POSITION, 0},
                        {IDC_GROUPE_ORIENTATION, 2, MsgAnglesRepere::GROUPE, MsgAnglesRepere::ORIENTATION, 0},
                        {IDC_ANGLES, 2, MsgAnglesRepere::GROUPE, MsgAnglesRepere::ANGLES, 0},
                        {IDC_DIRECTION, 2, MsgAnglesRepere::GROUPE, MsgAnglesRepere::DIRECTION, 0},
                        {1029, 2, MsgAnglesRepere::GROUPE, MsgAnglesRepere::ANGLE_X, 0},
                        {1027, 2, MsgAnglesRepere::GROUPE, MsgAnglesRepere::ANGLE_Y, 0},
                        {1028, 2, MsgAnglesRepere::GROUPE, MsgAnglesRepere::ANGLE_Z, 0}});
    if (m_pMiseEnPosition) AfficheEtat();
    return TRUE;
}

void CMiseEnPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_X, m_x);
    DDX_Text(pDX, IDC_Y, m_y);
    DDX_Text(pDX, IDC_Z, m_z);
    DDX_Text(pDX, IDC_A, m_a);
    DDX_Text(pDX, IDC_B, m_b);
    DDX_Text(pDX, IDC_C, m_c);
}

void CMiseEnPositionDlg::AfficheEtat()
{
    // Hiding a box can take the focus from it and send EN_KILLFOCUS; OnCommand ignores that while
    // the flag is set, so half-updated boxes are not stored. Without a placement the flag stays
    // set.
    m_bMiseAJour = true;
    for (const Direction& d : DIRECTIONS) Montre(*this, d.bouton, !m_bModeAngles);
    for (int id : LIBELLES_ANGLES) Montre(*this, id, m_bModeAngles);
    CocheControle(*this, IDC_ANGLES, m_bModeAngles);
    CocheControle(*this, IDC_DIRECTION, !m_bModeAngles);
    for (int id : POSITION) Montre(*this, id, m_bAffichePosition);
    if (m_pMiseEnPosition) {
        UpdateData(FALSE);
        m_bMiseAJour = false;
    }
}

// With no window yet, only the members are filled. A true etat also refreshes which controls are
// shown, and a missing placement has that effect too.
void CMiseEnPositionDlg::Charge(bool etat)
{
    if (m_pMiseEnPosition) {
        m_x = m_pMiseEnPosition->GetTranslation(0);
        m_y = m_pMiseEnPosition->GetTranslation(1);
        m_z = m_pMiseEnPosition->GetTranslation(2);
        if (m_bModeAngles) {
            float r[3] = {0.0f, 0.0f, 0.0f};
            for (int i = 0; i < 3; ++i) m_pMiseEnPosition->GetRotation(r[i], i);
            m_a = r[0] * NCRadiansVersDegres;
            m_b = r[1] * NCRadiansVersDegres;
            m_c = r[2] * NCRadiansVersDegres;
        } else {
            const NCVecteur3D z = m_pMiseEnPosition->GetRepere().GetAxeZ();
            // Components under 0.01 show as 0, which removes rotation noise such as -0.00000004; a
            // tilt of less than about 0.6 degrees from an axis also reads as none.
            const auto net = [](float v) { return std::fabs(v) < 0.01f ? 0.0f : v; };
            m_a = net(z.x);
            m_b = net(z.y);
            m_c = net(z.z);
        }
        if (m_hWnd) UpdateData(FALSE);
    }
    if (m_hWnd && (etat || !m_pMiseEnPosition)) AfficheEtat();
}

bool CMiseEnPositionDlg::Ecrit()
{
    if (!m_hWnd || !UpdateData(TRUE) || !m_pMiseEnPosition) return false;
    if (m_bModeAngles) {
        m_pMiseEnPosition->SetRotationRadians(0, m_a * NCDegresVersRadians);
        m_pMiseEnPosition->SetRotationRadians(1, m_b * NCDegresVersRadians);
        m_pMiseEnPosition->SetRotationRadians(2, m_c * NCDegresVersRadians);
    } else {
        // The early return comes before the translations, so with a null direction the typed
        // position is not stored either.
        const NCVecteur3D direction(m_a, m_b, m_c);
        // A null direction gives no axis: the orientation stays as it was.
        if (direction.Norme() < 1e-6f) return false;
        NCRepere3D repere;
        // Scaled to length 1: (0, 3, 4) has norm 5 and becomes (0, 0.6, 0.8).
        repere.SetAxeZ(direction * (1.0f / direction.Norme()));
        // The placement frame is built Z, Y, X: its inverse keeps the axis as given.
        m_pMiseEnPosition->SetRepereZYX(repere);
    }
    // Written after the frame, so the typed position stands whatever translation the frame
    // brought.
    m_pMiseEnPosition->SetTranslation(0, float(m_x));
    m_pMiseEnPosition->SetTranslation(1, float(m_y));
    m_pMiseEnPosition->SetTranslation(2, float(m_z));
    return true;
}

void CMiseEnPositionDlg::Notifie()
{
    if (CWnd* page = GetParent()) page->SendMessage(WM_OBJET_CHANGE, 1, 0);
}

void CMiseEnPositionDlg::ChangeMode(bool angles)
{
    // Must come before the mode changes, as the boxes still hold values of the old mode: a
    // direction component of 1 would otherwise be stored as 1 degree. Charge then refills them in
    // the new mode.
    Ecrit();
    m_bModeAngles = angles;
    AfficheEtat();
    Charge(false);
    Notifie();
}

BOOL CMiseEnPositionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == EN_KILLFOCUS &&
        (id == IDC_X || id == IDC_Y || id == IDC_Z || id == IDC_A || id == IDC_B || id == IDC_C)) {
        if (!m_bMiseAJour && Ecrit()) Notifie();
        return TRUE;
    }
    if (code != BN_CLICKED) return COutilsDlgPage::OnCommand(wParam, lParam);
    if (id == IDC_ANGLES || id == IDC_DIRECTION) {
        ChangeMode(id == IDC_ANGLES);
        return TRUE;
    }
    for (const Direction& d : DIRECTIONS)
        if (d.bouton == id) {
            // Reads the boxes first, since UpdateData(FALSE) below rewrites the position boxes as
            // well and would drop what was typed there.
            if (!UpdateData(TRUE)) return TRUE;
            m_a = d.a;
            m_b = d.b;
            m_c = d.c;
            UpdateData(FALSE);
            if (Ecrit()) Notifie();
            return TRUE;
        }
    return COutilsDlgPage::OnCommand(wParam, lParam);
}

BOOL CMiseEnPositionDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* entete = reinterpret_cast<NMHDR*>(lParam);
    if (!entete || entete->code != UDN_DELTAPOS) return COutilsDlgPage::OnNotify(wParam, lParam, pResult);
    // Positions are doubles and the other three values floats, so each row has one pointer set and
    // the other null.
    const struct {
        int spin;
        double* d;
        float* f;
    } champs[] = {{IDC_SPIN_X, &m_x, nullptr}, {IDC_SPIN_Y, &m_y, nullptr}, {IDC_SPIN_Z, &m_z, nullptr},
                  {IDC_SPIN_A, nullptr, &m_a}, {IDC_SPIN_B, nullptr, &m_b}, {IDC_SPIN_C, nullptr, &m_c}};
    for (const auto& c : champs) {
        if (int(entete->idFrom) != c.spin) continue;
        *pResult = 0;
        if (!UpdateData(TRUE)) return TRUE;
        // The up arrow (a negative step) adds.
        const float pas = reinterpret_cast<NMUPDOWN*>(lParam)->iDelta < 0 ? PAS : -PAS;
        // The step is added to the typed value: X at 25 becomes 35 on the up arrow. For a
        // direction, (0, 0, 1) becomes (10, 0, 1) in the boxes while Ecrit stores it normalised,
        // about (0.995, 0, 0.0995).
        if (c.d) *c.d += pas;
        if (c.f) *c.f += pas;
        UpdateData(FALSE);
        if (Ecrit()) Notifie();
        return TRUE;
    }
    return COutilsDlgPage::OnNotify(wParam, lParam, pResult);
}
