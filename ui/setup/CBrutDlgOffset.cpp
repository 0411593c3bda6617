/*
 * Edits how the current element's body is derived and has it rebuilt. A mode method copies the
 * controls into the element, marks it modified and then calls Rafraichit, which writes the element
 * back to the controls; the element therefore holds the truth and must be written first. Offset,
 * projection and revolution only clear m_bAJour and wait for Applique, while ModeAucun rebuilds at
 * once. ReconstruitGeometrie sets m_bAJour again and refreshes the dialog.
 */
#include "ui/setup/CBrutDlgOffset.h"

#include <algorithm>
#include <initializer_list>

#include "core/files/TexteValeurs.h"
#include "geometry/models/parts/NCPiece.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/users/CUser.h"
#include "ui/gl/CGLWnd.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/setup/CObjetDlg.h"
#include "ui/controls/ControlesSimulation.h"

CBrutDlgOffset::CBrutDlgOffset(CObjetDlg* pDialogue, int nType) : CDialog(20537), m_pDialogue(pDialogue), m_nType(nType)
{
}

// Asked anew on each use, since the selection belongs to the dialog; null means no current
// element, and callers must test for it.
NCObjetElement* CBrutDlgOffset::Element() const { return m_pDialogue ? m_pDialogue->GetElementCourant() : nullptr; }

float CBrutDlgOffset::Lit(int id) const
{
    CString texte;
    GetDlgItemText(id, texte);
    return LitReelSaisi(texte);
}

BOOL CBrutDlgOffset::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* bride = GetDlgItem(IDC_BRIDE_REVO)) bride->ShowWindow(m_nType == 4 ? SW_SHOW : SW_HIDE);
    EcritTextes(*this, {{IDC_AUCUN, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::AUCUN},
                        {IDC_OFFSET, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::DECALAGE_2},
                        {IDC_PROJETEE, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::SURFACE_PROJETEE},
                        {2404, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::VALEUR_DECALAGE},
                        {2405, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::PROJECTION},
                        {2406, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::Z_MINIMUM},
                        {2409, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::DIRECTION},
                        {2633, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::AXE_MODELE},
                        {2634, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::AXE_ROTATION},
                        {IDC_REVOLUTION, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::PROFIL_REVOLUTION},
                        {IDC_APPLIQUER, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::APPLIQUER},
                        {IDC_BRIDE_REVO, 2, MsgDecalage::GROUPE, MsgDecalage::DECALAGE, MsgDecalage::BRIDE_TOURNAGE}});
    // The combos must be attached to their controls before strings can be added to them.
    m_direction.SubclassDlgItem(IDC_DIRECTION, this);
    m_axeModele.SubclassDlgItem(IDC_AXE_MODELE, this);
    m_axeRotation.SubclassDlgItem(IDC_AXE_ROTATION, this);
    for (CComboBox* axe : {&m_axeModele, &m_axeRotation}) {
        for (const char* t : {"X", "Y", "Z"}) axe->AddString(t);
        axe->SetCurSel(0);
    }
    // The list position is the stored direction, 0 for X+ up to 5 for Z-, so the order must not
    // change.
    for (const char* t : {"X+", "X-", "Y+", "Y-", "Z+", "Z-"}) m_direction.AddString(t);
    m_direction.SetCurSel(0);
    // Fixtures and parts have no offset or projection, so those controls start disabled;
    // Rafraichit keeps them so through its own test of the kind.
    if (m_nType == 3 || m_nType == 4)
        for (int id : {int(IDC_DIRECTION), int(IDC_OFFSET), int(IDC_PROJETEE), 2404, 2405, 2406, 2409, int(IDC_VALEUR),
                       int(IDC_PROJECTION), int(IDC_ZMINI)})
            if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
    MajRevolutionBride();
    // With an element already current, its body is rebuilt as the page opens; without one the call
    // returns at once.
    Applique();
    return TRUE;
}

void CBrutDlgOffset::MajRevolutionBride()
{
    // The flag exists only on fixtures, so other kinds leave the box alone, as does a page without
    // a window.
    if (m_nType != 4 || !m_hWnd || !m_pDialogue) return;
    if (auto* bride = dynamic_cast<NCBride*>(m_pDialogue->GetObjetSet()))
        CheckDlgButton(IDC_BRIDE_REVO, bride->IsCalculBrideRevo() ? BST_CHECKED : BST_UNCHECKED);
}

void CBrutDlgOffset::Rafraichit()
{
    NCObjetElement* e = Element();
    if (!e || !m_hWnd) return;
    const unsigned mode = e->GetOffset();
    const int radios[4] = {IDC_AUCUN, IDC_OFFSET, IDC_PROJETEE, IDC_REVOLUTION};
    // A mode above 3 is shown as none: mode 7 is compared as 0 and checks IDC_AUCUN.
    for (int k = 0; k < 4; ++k) CheckDlgButton(radios[k], unsigned(k) == (mode <= 3 ? mode : 0) ? 1 : 0);
    const bool fige = m_nType == 3 || m_nType == 4;
    auto active = [&](std::initializer_list<int> ids, bool actif) {
        for (int id : ids)
            if (CWnd* w = GetDlgItem(id)) w->EnableWindow(actif);
    };
    active({2404, int(IDC_VALEUR)}, mode == 1 && !fige);
    active({int(IDC_DIRECTION), 2405, int(IDC_PROJECTION), 2406, int(IDC_ZMINI), 2409}, mode == 2 && !fige);
    active({2633, int(IDC_AXE_MODELE), 2634, int(IDC_AXE_ROTATION)}, mode == 3);
    SetDlgItemText(IDC_VALEUR, TexteReel(e->GetOffsetValeur()));
    // Offset and projection share one stored value, so both fields show the same number.
    SetDlgItemText(IDC_PROJECTION, TexteReel(e->GetOffsetValeur()));
    SetDlgItemText(IDC_ZMINI, TexteReel(e->GetOffsetZMini()));
    // Revolution stores direction 6, which has no list entry; the combo then keeps its selection.
    if (e->GetOffsetDirection() < 6) m_direction.SetCurSel(int(e->GetOffsetDirection()));
    if (mode == 3) {
        m_axeModele.SetCurSel(int(e->GetRevolutionAxeModele()));
        m_axeRotation.SetCurSel(int(e->GetRevolutionAxeRotation()));
    }
}

// Keeps the value, minimum Z and direction in the element, so they are still there when another
// mode is chosen.
void CBrutDlgOffset::ModeAucun()
{
    NCObjetElement* e = Element();
    if (!e) return;
    e->SetOffset(0, e->GetOffsetValeur(), e->GetOffsetZMini(), e->GetOffsetDirection());
    e->SetModifie(true);
    Rafraichit();
    ReconstruitGeometrie();
}

void CBrutDlgOffset::ModeOffset()
{
    NCObjetElement* e = Element();
    if (!e) return;
    // The field has to be read before Rafraichit, which overwrites it with the element's value.
    e->SetOffset(1, Lit(IDC_VALEUR), e->GetOffsetZMini(), e->GetOffsetDirection());
    e->SetModifie(true);
    Rafraichit();
    m_bAJour = false;
}

void CBrutDlgOffset::ModeProjete()
{
    NCObjetElement* e = Element();
    if (!e) return;
    const int direction = m_direction.GetCurSel();
    // GetCurSel gives -1 when nothing is selected; direction 0 (X+) is used then, since -1 would
    // become a huge unsigned number.
    e->SetOffset(2, Lit(IDC_PROJECTION), Lit(IDC_ZMINI), unsigned(direction < 0 ? 0 : direction));
    e->SetModifie(true);
    m_bAJour = false;
    Rafraichit();
}

void CBrutDlgOffset::ModeRevolution()
{
    NCObjetElement* e = Element();
    // The radio is tested here as well, so a call made while another mode is checked changes
    // nothing.
    if (!e || !IsDlgButtonChecked(IDC_REVOLUTION)) return;
    e->SetOffset(3, 0.0f, 0.0f, 6);
    e->GetPiece();
    // The axes must be stored before Rafraichit, which in mode 3 reloads both combos from the
    // element. No selection (-1) becomes axis 0, X.
    e->SetRevolutionAxes(unsigned(std::max(0, m_axeModele.GetCurSel())),
                         unsigned(std::max(0, m_axeRotation.GetCurSel())));
    m_bAJour = false;
    Rafraichit();
}

void CBrutDlgOffset::ReconstruitGeometrie()
{
    NCObjetElement* e = Element();
    if (!e) return;
    NCPiece* piece = e->GetPiece();
    // The dialog's tolerances are applied before the build for stocks and fixtures; parts (kind 3)
    // skip this.
    if (m_nType != 3) m_pDialogue->AppliqueTolerances();
    CString chemin;
    CUser* u = m_pDialogue->GetUtilisateur();
    // With a user the model's file name is completed from the user's model folder; without one it
    // is used as it stands. An element without a named model is built with an empty path.
    if (piece && !piece->GetNomFichier().IsEmpty())
        chemin = u ? u->GetCheminComplet(REPERTOIRE_MODELES, piece->GetNomFichier()) : piece->GetNomFichier();
    e->ConstruireGeometrie(NCGL::TypeAffApercu(), chemin, false);
    m_bAJour = true;
    m_pDialogue->RafraichitElementCourant();
}

// Stores the checked mode, then rebuilds once, whichever mode it was. Offset, projection and none
// are looked at for stocks only.
void CBrutDlgOffset::Applique()
{
    if (!Element()) return;
    if (IsDlgButtonChecked(IDC_REVOLUTION)) ModeRevolution();
    if (m_nType == 5) {
        if (IsDlgButtonChecked(IDC_PROJETEE)) ModeProjete();
        if (IsDlgButtonChecked(IDC_OFFSET)) ModeOffset();
        if (IsDlgButtonChecked(IDC_AUCUN)) {
            NCObjetElement* e = Element();
            // Done here rather than through ModeAucun, which would rebuild the body a first time
            // before the rebuild below.
            e->SetOffset(0, e->GetOffsetValeur(), e->GetOffsetZMini(), e->GetOffsetDirection());
            e->SetModifie(true);
            Rafraichit();
        }
    }
    ReconstruitGeometrie();
}

BOOL CBrutDlgOffset::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_AUCUN: ModeAucun(); return TRUE;
        case IDC_OFFSET: ModeOffset(); return TRUE;
        case IDC_PROJETEE: ModeProjete(); return TRUE;
        case IDC_REVOLUTION: ModeRevolution(); return TRUE;
        case IDC_APPLIQUER: Applique(); return TRUE;
        case IDC_BRIDE_REVO:
            // The cast gives null when the edited object is no fixture, and the click is then
            // swallowed without effect.
            if (auto* bride =
                    m_nType == 4 && m_pDialogue ? dynamic_cast<NCBride*>(m_pDialogue->GetObjetSet()) : nullptr) {
                bride->SetCalculBrideRevo(IsDlgButtonChecked(IDC_BRIDE_REVO) != 0);
                bride->SetModifie(true);
            }
            return TRUE;
        default: break;
        }
    }
    // Leaving a field stores its value only if its own mode is checked; otherwise tabbing through
    // the page would switch the element's mode.
    if (code == EN_KILLFOCUS && id == IDC_VALEUR && IsDlgButtonChecked(IDC_OFFSET)) return ModeOffset(), TRUE;
    if (code == EN_KILLFOCUS && (id == IDC_PROJECTION || id == IDC_ZMINI) && IsDlgButtonChecked(IDC_PROJETEE))
        return ModeProjete(), TRUE;
    if (code == CBN_SELCHANGE && id == IDC_DIRECTION && IsDlgButtonChecked(IDC_PROJETEE)) return ModeProjete(), TRUE;
    // Choosing an axis only moves the radios to revolution. The element receives the axes when
    // Applique calls ModeRevolution.
    if (code == CBN_SELCHANGE && (id == IDC_AXE_MODELE || id == IDC_AXE_ROTATION)) {
        CheckDlgButton(IDC_AUCUN, 0);
        CheckDlgButton(IDC_OFFSET, 0);
        CheckDlgButton(IDC_PROJETEE, 0);
        CheckDlgButton(IDC_REVOLUTION, 1);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CBrutDlgOffset::PreTranslateMessage(MSG* pMsg)
{
    // The preview gets each key first, so its shortcuts work while the page has the focus.
    CGLWnd* apercu = m_pDialogue ? m_pDialogue->GetApercu() : nullptr;
    if (apercu && apercu->TraiteClavier(pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
