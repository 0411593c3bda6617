/*
 * Copies a piece's translation, rotations and symmetry into members at construction, shows them in
 * the fields when the dialog opens, and writes the fields back to the piece on OK. The members are
 * only starting values: OnOK reads the controls, not them. Angles are degrees in the members and
 * fields but radians in the piece, so each crossing converts.
 */
#include "ui/tools/CRepereManuelDlg.h"

#include "core/files/TexteValeurs.h"
#include "core/geometry/NCAngle.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Origin X, Y, Z, then rotation X, Y, Z. OnInitDialog fills and OnOK reads the fields by this
// index, so a change of order here must be made in `valeurs` and `v` too.
constexpr int CHAMPS[6] = {CRepereManuelDlg::IDC_ORIGINE_X,  CRepereManuelDlg::IDC_ORIGINE_Y,
                           CRepereManuelDlg::IDC_ORIGINE_Z,  CRepereManuelDlg::IDC_ROTATION_X,
                           CRepereManuelDlg::IDC_ROTATION_Y, CRepereManuelDlg::IDC_ROTATION_Z};

} // namespace

CRepereManuelDlg::CRepereManuelDlg(NCPiece* piece, CWnd* parent) : CDialog(IDD, parent), m_pPiece(piece)
{
    // Without a piece the dialog can still open, with zero rotations and symmetry 0, and OnOK then
    // stores nothing.
    if (!piece) return;
    m_origine = piece->GetTranslation();
    for (int i = 0; i < 3; ++i) m_rotations[i] = piece->GetRotation(i) * NCRadiansVersDegres;
    m_nSymetrie = piece->GetSymetrie();
}

BOOL CRepereManuelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_boutons.Attache(this);
    // Beside the parent: the left edge at its right edge, the bottoms level.
    if (CWnd* parent = GetParent()) {
        CRect cadre, propre;
        parent->GetWindowRect(&cadre);
        GetWindowRect(&propre);
        MoveWindow(cadre.right, cadre.bottom - propre.Height(), propre.Width(), propre.Height());
    }
    SetWindowText(GetMessage(2, MsgRepereManuel::GROUPE, MsgRepereManuel::REPERE_MANUEL, 0));
    EcritTextes(*this, {{1135, 2, MsgRepereManuel::GROUPE, MsgRepereManuel::ORIGINE_X, 0},
                        {1136, 2, MsgRepereManuel::GROUPE, MsgRepereManuel::ORIGINE_Y, 0},
                        {1137, 2, MsgRepereManuel::GROUPE, MsgRepereManuel::ORIGINE_Z, 0},
                        {1138, 2, MsgRepereManuel::GROUPE, MsgRepereManuel::ROTATION_AUTOUR_X, 0},
                        {1139, 2, MsgRepereManuel::GROUPE, MsgRepereManuel::ROTATION_AUTOUR_Y, 0},
                        {1140, 2, MsgRepereManuel::GROUPE, MsgRepereManuel::ROTATION_AUTOUR_Z, 0},
                        {1134, 2, MsgRepereManuel::GROUPE, MsgRepereManuel::SYMETRIE, 0},
                        {IDOK, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    if (CComboBox* symetrie = ListeControle(*this, IDC_SYMETRIE)) {
        symetrie->ResetContent();
        // The entry's index is the symmetry value itself: message 8 is index 0 and message 11 is
        // index 3, the number SetSymetrie later gets from GetCurSel.
        for (int c = 8; c <= 11; ++c) symetrie->AddString(GetMessage(2, MsgRepereManuel::GROUPE, c, 0));
        symetrie->SetCurSel(m_nSymetrie);
    }
    const float valeurs[6] = {m_origine.x, m_origine.y, m_origine.z, m_rotations[0], m_rotations[1], m_rotations[2]};
    for (int i = 0; i < 6; ++i) SetDlgItemText(CHAMPS[i], TexteReel(valeurs[i]));
    return TRUE;
}

void CRepereManuelDlg::OnOK()
{
    float v[6];
    for (int i = 0; i < 6; ++i) v[i] = LitReelSaisi(TexteControle(*this, CHAMPS[i]));
    CComboBox* symetrie = ListeControle(*this, IDC_SYMETRIE);
    if (m_pPiece) {
        m_pPiece->SetTranslation(NCVecteur3D(v[0], v[1], v[2]));
        // A field of 90 goes in as about 1.5708 radians.
        m_pPiece->SetRotation(v[3] * NCDegresVersRadians, v[4] * NCDegresVersRadians, v[5] * NCDegresVersRadians);
        // GetCurSel is negative when no entry is selected; the piece then keeps its symmetry.
        if (symetrie && symetrie->GetCurSel() >= 0) m_pPiece->SetSymetrie(symetrie->GetCurSel());
    }
    CDialog::OnOK();
}
