/*
 * Edits a cylinder element given by an axis, two limits along it and two radii. Leaving a field or
 * choosing an axis runs Applique, which stores all the values at once and lets Rafraichit show
 * what the element then holds. OnRecupTraj derives the same values from the box of the recorded
 * path. In both cases the dialog's tolerances are applied before the new shape is set.
 */
#include "ui/setup/CElementBrutCylindreDlg.h"

#include <cmath>

#include "platform/ui/WinControles.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/setup/CElementBrutCubeDlg.h"
#include "ui/setup/CObjetDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

CElementBrutCylindreDlg::CElementBrutCylindreDlg(CDefinitionObjetDlg* pDefinition)
    : CElementBrutCylindreDlg(380, pDefinition)
{
}

CElementBrutCylindreDlg::CElementBrutCylindreDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition)
    : CElementDlg(nIDTemplate, pDefinition)
{
}

BOOL CElementBrutCylindreDlg::OnInitDialog()
{
    CElementDlg::OnInitDialog();
    EcritTextes(*this, {{1491, 2, MsgAxe::GROUPE, MsgAxe::AXE, 0},
                        {1493, 2, MsgAxe::GROUPE, MsgAxe::HMIN, 0},
                        {1497, 2, MsgAxe::GROUPE, MsgAxe::HMAX, 0},
                        {1495, 2, MsgAxe::GROUPE, MsgAxe::RMIN, 0},
                        {1499, 2, MsgAxe::GROUPE, MsgAxe::RMAX, 0},
                        {IDC_RECUP_TRAJ, 2, MsgAxe::GROUPE, MsgAxe::AUTOUR_TRAJECTOIRE, 0},
                        {IDC_RECUP_COORD, 2, MsgAxe::GROUPE, MsgAxe::AUTOUR_PIECES, 0}});
    // The list must be attached before it is filled. An entry's position is the axis number given
    // to the element, so the order of the three entries must stay.
    m_axe.SubclassDlgItem(IDC_AXE, this);
    m_axe.AddString(CatalogueMessages.GetMessage(2, MsgAxe::GROUPE, MsgAxe::X, 0));
    m_axe.AddString(CatalogueMessages.GetMessage(2, MsgAxe::GROUPE, MsgAxe::TEXTE_7, 0));
    m_axe.AddString(CatalogueMessages.GetMessage(2, MsgAxe::GROUPE, MsgAxe::Z, 0));
    m_axe.SetCurSel(2);
    return TRUE;
}

void CElementBrutCylindreDlg::Rafraichit()
{
    NCObjetElement* e = Element();
    if (!e || !m_hWnd) return;
    int axe = 2;
    float hmin = 0, hmax = 0, rmin = 0, rmax = 0;
    e->GetCylindre(axe, hmin, hmax, rmin, rmax);
    // An axis number other than 0 or 1 shows as the third entry, Z.
    m_axe.SetCurSel(axe == 0 || axe == 1 ? axe : 2);
    EcritChamp(IDC_HMIN, hmin);
    EcritChamp(IDC_HMAX, hmax);
    EcritChamp(IDC_RMIN, rmin);
    EcritChamp(IDC_RMAX, rmax);
    m_pDefinition->ElementModifie();
}

void CElementBrutCylindreDlg::Applique()
{
    NCObjetElement* e = Element();
    if (!e) return;
    m_pDefinition->GetDialogue()->AppliqueTolerances();
    // With nothing selected GetCurSel is negative, and Z is taken.
    const int axe = m_axe.GetCurSel() < 0 ? 2 : m_axe.GetCurSel();
    e->SetCylindreAxe(axe, LitChamp(IDC_HMIN), LitChamp(IDC_HMAX), LitChamp(IDC_RMIN), LitChamp(IDC_RMAX));
    Rafraichit();
}

bool CElementBrutCylindreDlg::IsValide()
{
    if (!m_hWnd) return true;
    // Equal limits pass, so a zero height or two equal radii do not make the page invalid.
    return LitChamp(IDC_RMAX) >= LitChamp(IDC_RMIN) && LitChamp(IDC_HMAX) >= LitChamp(IDC_HMIN);
}

void CElementBrutCylindreDlg::OnRecupTraj()
{
    NCObjetElement* e = Element();
    NCVecteur3D a, b;
    if (!e || !BoiteTrajectoireObjet(m_pDefinition->GetDialogue(), a, b)) return;
    const int axe = m_axe.GetCurSel() < 0 ? 2 : m_axe.GetCurSel();
    const float ca[3] = {a.x, a.y, a.z}, cb[3] = {b.x, b.y, b.z};
    // The two axes across the cylinder follow in a cycle: axis 2 gives 0 and 1, axis 1 gives 2 and
    // 0.
    const int u = (axe + 1) % 3, v = (axe + 2) % 3;
    // The radius is the larger distance from the axis to the two corners. About Z, corners
    // (-30,-40,0) and (10,20,50) lie 50 and about 22.4 away, giving radius 50 and limits 0 to 50.
    const float rayon = std::max(std::sqrt(cb[u] * cb[u] + cb[v] * cb[v]), std::sqrt(ca[u] * ca[u] + ca[v] * ca[v]));
    m_pDefinition->GetDialogue()->AppliqueTolerances();
    // The inner radius is zero, so any bore entered before is replaced.
    e->SetCylindreAxe(axe, ca[axe], cb[axe], 0.0f, rayon);
    Rafraichit();
}

BOOL CElementBrutCylindreDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    const bool champ = id == IDC_HMIN || id == IDC_HMAX || id == IDC_RMIN || id == IDC_RMAX;
    // The axis list applies on selection, without waiting to lose the focus.
    if ((code == EN_KILLFOCUS && champ) || (code == CBN_SELCHANGE && id == IDC_AXE)) {
        Applique();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDC_RECUP_TRAJ) return OnRecupTraj(), TRUE;
    if (code == BN_CLICKED && id == IDC_RECUP_COORD) return TRUE; // left without effect
    return CElementDlg::OnCommand(wParam, lParam);
}
