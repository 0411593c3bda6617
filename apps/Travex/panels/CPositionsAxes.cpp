/*
 * Lets the user drive a machine's registers by hand. A change goes into the position held by the
 * current machine state, then PlaceEntites and PlaceObjetsCourants carry it to the entities and
 * displayed objects, and the view is redrawn. Values come from typed text, fixed steps, a reset to
 * zero, or two inverse solvers that take their registers, head and table from the check boxes.
 * Writing an edit field sends a change notification back through OnCommand, so m_bEcriture marks
 * the panel's own writes. Without a machine or a state the handlers change no register.
 */
#include "apps/Travex/panels/CPositionsAxes.h"

#include <cmath>
#include <vector>

#include "apps/Travex/common/FonctionsTravex.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "core/files/TexteValeurs.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineException.h"
#include "machine/model/RapportsMachine.h"
#include "machine/model/ReperesMachine.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatMachine.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(CPositionsAxes, CDialog)
ON_BN_CLICKED(CPositionsAxes::IDC_XYZ, OnSetMachineXYZ)
ON_BN_CLICKED(CPositionsAxes::IDC_IJK, OnSetMachineIJK)
ON_BN_CLICKED(CPositionsAxes::IDC_RAZ, OnRazRegistres)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// First of three consecutive ids per row: row 4 has 1038, its edit 1039 and its plus button 1040.
// Row 5 starts at 1042 since 1041 is IDC_RAPPORT, so ids have to be looked up, not computed.
constexpr int MOINS[CPositionsAxes::NB_REGISTRES] = {1026, 1029, 1032, 1035, 1038, 1042, 1045, 1048, 1051, 1054,
                                                     1083, 1086, 1089, 1092, 1095, 1098, 1101, 1104, 1107, 1110};
constexpr int COCHES[CPositionsAxes::NB_REGISTRES] = {1064, 1065, 1075, 1076, 1077, 1078, 1079, 1080, 1081, 1082,
                                                      1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121, 1122};

float LitChamp(const CWnd& fenetre, int id)
{
    CString texte;
    fenetre.GetDlgItemText(id, texte);
    return LitReel(texte);
}

} // namespace

int CPositionsAxes::IdMoins(int i) { return MOINS[i]; }
int CPositionsAxes::IdCoche(int i) { return COCHES[i]; }

CPositionsAxes::CPositionsAxes(NCMachineMove* machine, CWnd* parent)
    : CDialog(IDD, parent), m_pMachine(machine ? machine->GetMachine() : nullptr)
{
}

BOOL CPositionsAxes::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::POSITIONS_AXES, 0));
    EcritTextes(*this,
                {{1268, 2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_DIRECTE, 0},
                 {IDC_RAZ, 2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_DIRECTE, MsgPositionsAxes::RAZ},
                 {1269, 2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_INVERSE, 0},
                 {1270, 2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_INVERSE,
                  MsgPositionsAxes::POINT_OUTIL_X_Y_Z},
                 {1271, 2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_INVERSE,
                  MsgPositionsAxes::DIRECTION_OUTIL_I_J},
                 {IDC_XYZ, 2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_INVERSE,
                  MsgPositionsAxes::CALCULER_POINT},
                 {IDC_IJK, 2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_INVERSE,
                  MsgPositionsAxes::CALCULER_DIRECTION}});
    for (int k = 0; k < 4; ++k) {
        SetDlgItemText(IDC_TABLE0 + k, GetMessage(2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_INVERSE,
                                                  MsgPositionsAxes::TABLE) +
                                           CString(char('0' + k), 1));
        SetDlgItemText(IDC_TETE0 + k, GetMessage(2, MsgPositionsAxes::GROUPE, MsgPositionsAxes::CINEMATIQUE_INVERSE,
                                                 MsgPositionsAxes::TETE) +
                                          CString(char('0' + k), 1));
    }
    m_raz.AttacheBitmap(IDC_RAZ, this, 265);
    AfficheRegistres();
    // Three ticked registers are what OnSetMachineXYZ requires; OnSetMachineIJK requires exactly
    // two, so one must be unticked before it solves.
    CocheControles(*this, {IDC_TETE0, IDC_TABLE0, COCHES[0], COCHES[1], COCHES[2]}, true);
    for (int k = 0; k < 3; ++k) {
        SetDlgItemText(IDC_X + k, "0");
        SetDlgItemText(IDC_I + k, "0");
    }
    return TRUE;
}

// A machine whose highest register is 5 gives 5, one with 30 gives 19. Loops include this value,
// so -1 makes them do nothing.
int CPositionsAxes::DernierRegistre() const
{
    if (!m_pMachine) return -1;
    return std::min(m_pMachine->GetDernierRegistre(), int(NB_REGISTRES) - 1);
}

void CPositionsAxes::AfficheRegistres()
{
    NCEtatMachine* etat = GetEtatMachineCourant();
    if (!m_pMachine || !etat) {
        SetDlgItemText(IDC_RAPPORT, "");
        return;
    }
    // SetDlgItemText raises EN_CHANGE at once, which reaches ModifieRegistre. Without the flag the
    // formatted text would be read back and could replace the exact value with a rounded one.
    m_bEcriture = true;
    NCMachinePosition& position = etat->GetPosition();
    for (int i = 0; i <= DernierRegistre(); ++i) {
        CString texte;
        FormateReel(texte, position.Ref(UINT(i)));
        SetDlgItemText(IdEdit(i), texte);
    }
    m_bEcriture = false;
    SetDlgItemText(IDC_RAPPORT, RapportRegistres(*m_pMachine, GetEtatCourant()));
}

void CPositionsAxes::Rafraichit()
{
    AfficheRegistres();
    Invalidate();
    RedessineVue();
}

// Runs on each change of the text, so a value is applied while it is being typed. Only the report
// is rewritten afterwards: AfficheRegistres would replace the text under the user's cursor.
void CPositionsAxes::ModifieRegistre(int i)
{
    NCEtatMachine* etat = GetEtatMachineCourant();
    if (m_bEcriture || !m_pMachine || !etat || i > m_pMachine->GetDernierRegistre()) return;
    const float v = LitChamp(*this, IdEdit(i));
    float& valeur = etat->GetPosition().Ref(UINT(i));
    // The panel's own writes come back as changes: an equal value stops there.
    if (v == valeur) return;
    valeur = v;
    etat->PlaceEntites();
    PlaceObjetsCourants();
    Invalidate();
    RedessineVue();
    SetDlgItemText(IDC_RAPPORT, RapportRegistres(*m_pMachine, GetEtatCourant()));
}

// The step starts from the stored register, not from the text: 15 with a step of -20 gives -5.
void CPositionsAxes::PasRegistre(int i, float pas)
{
    NCEtatMachine* etat = GetEtatMachineCourant();
    if (!m_pMachine || !etat) return;
    if (i <= m_pMachine->GetDernierRegistre()) {
        etat->GetPosition().Ref(UINT(i)) += pas;
        etat->PlaceEntites();
        PlaceObjetsCourants();
    }
    Rafraichit();
}

void CPositionsAxes::OnRazRegistres()
{
    NCEtatMachine* etat = GetEtatMachineCourant();
    if (!m_pMachine || !etat) return;
    // Registers above row 19 are not shown and keep their values.
    for (int i = 0; i <= DernierRegistre(); ++i) etat->GetPosition().Ref(UINT(i)) = 0.0f;
    etat->PlaceEntites();
    PlaceObjetsCourants();
    Rafraichit();
}

// Closing zeroes the shown registers and hides the window without destroying it, so the same panel
// can be shown again.
void CPositionsAxes::OnClose()
{
    OnRazRegistres();
    ShowWindow(SW_HIDE);
}

// The order of registres matters: callers give the first solved value to its first entry. Rows 0,
// 2 and 4 ticked give 0, 2, 4; heads 1 and 3 ticked leave tete at 3, since a later tick overwrites
// an earlier one.
void CPositionsAxes::Choix(int n, std::vector<int>& registres, int& tete, int& table) const
{
    registres.clear();
    for (int i = 0; i < n; ++i)
        if (IsCoche(*this, COCHES[i])) registres.push_back(i);
    tete = table = -1;
    for (int k = 0; k < 4; ++k) {
        if (IsCoche(*this, IDC_TETE0 + k)) tete = k;
        if (IsCoche(*this, IDC_TABLE0 + k)) table = k;
    }
}

void CPositionsAxes::OnSetMachineXYZ()
{
    if (!m_pMachine) return;
    const NCVecteur3D cible(LitChamp(*this, IDC_X), LitChamp(*this, IDC_X + 1), LitChamp(*this, IDC_X + 2));
    std::vector<int> r;
    int tete = -1, table = -1;
    Choix(NB_REGISTRES, r, tete, table);
    NCEtatMachine* etat = GetEtatMachineCourant();
    if (etat && r.size() == 3 && tete >= 0 && table >= 0) {
        try {
            NCMachinePosition& position = etat->GetPosition();
            // The solution is complete before any register is written. x goes to the lowest ticked
            // row and z to the highest: with rows 1, 4 and 6, register 6 gets v.z. An
            // NCMachineException from the solver skips these writes, and Rafraichit still runs.
            const NCVecteur3D v =
                m_pMachine->RecherchePosOutil2Machine(position, NCVecteur3D(), tete, table, r[0], r[1], r[2], cible);
            position.Ref(UINT(r[0])) = v.x;
            position.Ref(UINT(r[1])) = v.y;
            position.Ref(UINT(r[2])) = v.z;
            etat->PlaceEntites();
            PlaceObjetsCourants();
        } catch (const NCMachineException&) {
        }
    }
    Rafraichit();
}

void CPositionsAxes::OnSetMachineIJK()
{
    if (!m_pMachine) return;
    const NCVecteur3D direction(LitChamp(*this, IDC_I), LitChamp(*this, IDC_I + 1), LitChamp(*this, IDC_I + 2));
    std::vector<int> r;
    int tete = -1, table = -1;
    // The direction solver takes its two registers among the first nine rows only.
    Choix(9, r, tete, table);
    NCEtatMachine* etat = GetEtatMachineCourant();
    if (etat && r.size() == 2 && tete >= 0 && table >= 0) {
        try {
            NCMachinePosition& position = etat->GetPosition();
            float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
            int nombre = 0;
            // The angles come back in radians with the number of solutions; a count of 0 leaves
            // the registers as they are.
            AnglesDeuxAxesRotatifs(*m_pMachine, position, tete, table, r[0], r[1], direction, a1, b1, a2, b2, nombre);
            if (nombre > 0) {
                float a = a1, b = b1;
                if (nombre == 2) {
                    // Registers hold degrees, so they are converted before the comparison. The
                    // pair with the smaller total travel wins: from 0 and 0, (0.5, 0.2) costs 0.7
                    // and (-1.0, 0.1) costs 1.1, so the first is kept.
                    const float ca = position.Ref(UINT(r[0])) * RADIANS, cb = position.Ref(UINT(r[1])) * RADIANS;
                    const float d1 = std::fabs(a1 - ca) + std::fabs(b1 - cb);
                    const float d2 = std::fabs(a2 - ca) + std::fabs(b2 - cb);
                    // A tie takes the second solution.
                    if (!(d1 < d2)) {
                        a = a2;
                        b = b2;
                    }
                }
                position.Ref(UINT(r[0])) = a * DEGRES;
                position.Ref(UINT(r[1])) = b * DEGRES;
                etat->PlaceEntites();
                PlaceObjetsCourants();
            }
        } catch (const NCMachineException&) {
        }
    }
    Rafraichit();
}

// Serves the buttons and edits of the register rows from one loop, without message map entries.
// Other commands must go on to CDialog::OnCommand, or the mapped buttons would not reach their
// handlers.
BOOL CPositionsAxes::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    for (int i = 0; i < NB_REGISTRES; ++i) {
        if (code == BN_CLICKED && id == IdMoins(i)) {
            DiminueRegistre(i);
            return TRUE;
        }
        if (code == BN_CLICKED && id == IdPlus(i)) {
            AugmenteRegistre(i);
            return TRUE;
        }
        if (code == EN_CHANGE && id == IdEdit(i)) {
            ModifieRegistre(i);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

} // namespace travex
