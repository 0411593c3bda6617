/*
 * Shows a list of menu entries as rows of controls, one screen at a time, and gathers the edits
 * back. AfficheMachine copies channel 0's entries into m_copie, DessineEcran shows the part of it
 * selected by m_nEcran, and LitEcran reads the visible controls back into that same part. Moving
 * to another screen therefore means LitEcran, then the new m_nEcran, then DessineEcran. The
 * channel's own entries stay untouched until EcritMachine replaces them with the copy.
 */
#include "ui/setup/CMachineDlgParamUlvo.h"

#include "machine/running/NCMachineMove.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/WinMessages.h"
#include "ui/setup/CMachineDlg.h"

BEGIN_MESSAGE_MAP(CMachineDlgParamUlvo, CDialog)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

// Serves both directions, machine to copy and copy to machine. A field left out here would be lost
// from the channel at the next EcritMachine, which rebuilds the list from the copy.
void CopieEntree(const NCMachineMenuUlvo& de, NCMachineMenuUlvo& vers)
{
    vers.m_nGenre = de.m_nGenre;
    vers.m_variable = de.m_variable;
    vers.m_valeur = de.m_valeur;
    vers.m_libelle = de.m_libelle;
    vers.m_choix = de.m_choix;
    vers.m_autre = de.m_autre;
    vers.m_bConserve = de.m_bConserve;
}

} // namespace

// The dialog template numbers its first five rows by kind and the others row by row. Row 2 has its
// check box at 4040, list at 4047, label at 4048 and edit at 4055; row 13 has its edit at 4058 + 4
// * 8 + 3 = 4093, the highest identifier. The second formula relies on the kinds being numbered 0
// to 3.
int CMachineDlgParamUlvo::IdControle(int ligne, int genre)
{
    if (ligne < 5) {
        switch (genre) {
        case CASE: return 4038 + ligne;
        case LISTE: return 4043 + 2 * ligne;
        case LIBELLE: return 4044 + 2 * ligne;
        default: return 4053 + ligne;
        }
    }
    return 4058 + 4 * (ligne - 5) + genre;
}

BOOL CMachineDlgParamUlvo::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect r;
    GetClientRect(&r);
    const CRect barre(r.left + 4, r.bottom - 18, r.right - 4, r.bottom - 4);
    // The bar is created in code along the bottom edge, and stays hidden until AfficheMachine
    // finds more than one screen.
    m_barre.Create(SBS_HORZ | WS_CHILD, barre, this, IDC_BARRE);
    m_barre.ShowWindow(SW_HIDE);
    return TRUE;
}

void CMachineDlgParamUlvo::CacheLignes()
{
    for (int ligne = 0; ligne < LIGNES; ++ligne)
        for (int genre = CASE; genre <= EDITION; ++genre)
            if (CWnd* c = GetDlgItem(IdControle(ligne, genre))) c->ShowWindow(SW_HIDE);
}

void CMachineDlgParamUlvo::AfficheMachine()
{
    if (!GetSafeHwnd()) return;
    CacheLignes();
    m_nEcran = 0;
    m_nEcrans = 1;
    // Emptying the copy drops edits not yet written by EcritMachine. Without a machine or a
    // channel 0 it stays empty and the page shows no rows.
    m_copie.Vide();
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    NCMachineCanal* canal = machine ? machine->GetCanal(0) : nullptr;
    if (canal) {
        NCMachineListeMenuUlvo& menu = *canal->GetMenu();
        for (UINT i = 0; i < menu.GetNombre(); ++i) CopieEntree(*menu.Element(i), *m_copie.AjouteElement());
    }
    m_barre.ShowWindow(SW_HIDE);
    if (m_copie.GetNombre() > 0) {
        // Twenty entries give 20 / 14 + 1 = 2 screens, hence a scroll range of 0 to 1: a bar
        // position is directly a screen number.
        m_nEcrans = int(m_copie.GetNombre()) / LIGNES + 1;
        if (m_nEcrans > 1) {
            m_barre.ShowWindow(SW_SHOW);
            m_barre.SetScrollRange(0, m_nEcrans - 1);
            m_barre.SetScrollPos(m_nEcran);
        }
    }
    DessineEcran();
}

void CMachineDlgParamUlvo::DessineEcran()
{
    CacheLignes();
    for (int ligne = 0; ligne < LIGNES; ++ligne) {
        // Row 3 of screen 2 shows entry 14 * 2 + 3 = 31. Past the last entry the loop stops, and
        // the remaining rows stay hidden by CacheLignes.
        const UINT j = UINT(LIGNES * m_nEcran + ligne);
        if (j >= m_copie.GetNombre()) break;
        const NCMachineMenuUlvo& e = *m_copie.Element(j);
        auto montre = [&](int genre) -> CWnd* {
            CWnd* c = GetDlgItem(IdControle(ligne, genre));
            if (c) c->ShowWindow(SW_SHOW);
            return c;
        };
        switch (e.m_nGenre) {
        case NCMachineMenuUlvo::CASE_A_COCHER:
            if (auto* c = static_cast<CButton*>(montre(CASE))) {
                c->SetWindowText(e.m_libelle);
                c->SetCheck(e.m_valeur == "1" ? BST_CHECKED : BST_UNCHECKED);
            }
            break;
        case NCMachineMenuUlvo::LISTE:
            if (CWnd* l = montre(LIBELLE)) l->SetWindowText(e.m_libelle);
            if (auto* c = static_cast<CComboBox*>(montre(LISTE))) {
                c->ResetContent();
                // Every piece between the "/", the empty ones and the last one included.
                CString reste = e.m_choix;
                for (int barre = reste.Find('/'); barre >= 0; barre = reste.Find('/')) {
                    c->AddString(reste.Left(barre));
                    reste = reste.Mid(barre + 1);
                }
                c->AddString(reste);
                // An empty value selects the first choice; any other value is searched from the
                // top of the list.
                c->SetCurSel(e.m_valeur.IsEmpty() ? 0 : c->FindString(-1, e.m_valeur));
            }
            break;
        case NCMachineMenuUlvo::EDITION:
            if (CWnd* l = montre(LIBELLE)) l->SetWindowText(e.m_libelle);
            if (CWnd* c = montre(EDITION)) c->SetWindowText(e.m_valeur);
            break;
        default: break;
        }
    }
}

// Must run while m_nEcran still names the screen on display, since the entry index is computed
// from it. Each pass handles one kind of entry and skips rows beyond the end of the copy. Check
// boxes are stored as "1" or "0", the form DessineEcran compares with.
void CMachineDlgParamUlvo::LitEcran()
{
    const int premier = LIGNES * m_nEcran;
    auto entree = [&](int ligne) -> NCMachineMenuUlvo* {
        const UINT j = UINT(premier + ligne);
        return j < m_copie.GetNombre() ? m_copie.Element(j) : nullptr;
    };
    for (int ligne = 0; ligne < LIGNES; ++ligne)
        if (NCMachineMenuUlvo* e = entree(ligne); e && e->m_nGenre == NCMachineMenuUlvo::EDITION)
            GetDlgItemText(IdControle(ligne, EDITION), e->m_valeur);
    for (int ligne = 0; ligne < LIGNES; ++ligne)
        if (NCMachineMenuUlvo* e = entree(ligne); e && e->m_nGenre == NCMachineMenuUlvo::LISTE)
            GetDlgItemText(IdControle(ligne, LISTE), e->m_valeur);
    for (int ligne = 0; ligne < LIGNES; ++ligne)
        if (NCMachineMenuUlvo* e = entree(ligne); e && e->m_nGenre == NCMachineMenuUlvo::CASE_A_COCHER)
            e->m_valeur = IsDlgButtonChecked(IdControle(ligne, CASE)) ? "1" : "0";
}

BOOL CMachineDlgParamUlvo::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    // These bounds are the lowest and highest results of IdControle, so a change to the row
    // numbering must be repeated here. Only the modified flag is set; the values themselves are
    // read later by LitEcran.
    const bool ligne = id >= 4038 && id <= 4093;
    if (ligne && (code == BN_CLICKED || code == CBN_SELCHANGE || code == EN_KILLFOCUS))
        if (NCMachineMove* machine = CMachineDlg::Depuis(this)) machine->SetModifie(true);
    return CDialog::OnCommand(wParam, lParam);
}

void CMachineDlgParamUlvo::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar && pScrollBar != &m_barre && pScrollBar->GetSafeHwnd() != m_barre.GetSafeHwnd()) return;
    // The controls are reused by the next screen, so their contents go into the copy before
    // m_nEcran changes.
    LitEcran();
    int minimum = 0, maximum = 0;
    m_barre.GetScrollRange(&minimum, &maximum);
    int position = m_barre.GetScrollPos();
    switch (nSBCode) {
    // A line and a page both move by one screen, held within the bar's range.
    case SB_LINELEFT: position = std::max(minimum, position - 1); break;
    case SB_LINERIGHT: position = std::min(maximum, position + 1); break;
    case SB_PAGELEFT: position = std::max(minimum, position - 1); break;
    case SB_PAGERIGHT: position = std::min(maximum, position + 1); break;
    case SB_LEFT: position = minimum; break;
    case SB_RIGHT: position = maximum; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = int(nPos); break;
    default: break;
    }
    m_barre.SetScrollPos(position);
    if (position != m_nEcran) {
        m_nEcran = position;
        DessineEcran();
    }
}

BOOL CMachineDlgParamUlvo::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_MOUSEMOVE) {
        CMachineDlg* hote = CMachineDlg::Hote(this);
        if (hote) {
            CPoint curseur;
            GetCursorPos(&curseur);
            bool touche = false;
            for (int ligne = 0; ligne < LIGNES && !touche; ++ligne)
                for (int genre = CASE; genre <= EDITION && !touche; ++genre) {
                    CWnd* c = GetDlgItem(IdControle(ligne, genre));
                    if (!c || !c->IsWindowVisible()) continue;
                    CRect r;
                    c->GetWindowRect(&r);
                    // The cursor and the window rectangle are both in screen coordinates, so they
                    // compare directly. The first visible control under the cursor ends both
                    // loops, and its row gives the entry whose m_autre is the help text.
                    if (!r.PtInRect(curseur)) continue;
                    touche = true;
                    const UINT j = UINT(LIGNES * m_nEcran + ligne);
                    if (j < m_copie.GetNombre() && !m_copie.Element(j)->m_autre.IsEmpty()) {
                        hote->SetTexteAide(m_copie.Element(j)->m_autre);
                        hote->MontreTexteAide(true);
                    }
                }
            if (!touche) hote->MontreTexteAide(false);
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

bool CMachineDlgParamUlvo::EcritMachine()
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    NCMachineCanal* canal = machine ? machine->GetCanal(0) : nullptr;
    if (!canal) return false;
    // Edits on the displayed screen exist only in its controls until this call; it has to precede
    // the copying below.
    if (GetSafeHwnd()) LitEcran();
    NCMachineListeMenuUlvo& menu = *canal->GetMenu();
    menu.Vide();
    for (UINT i = 0; i < m_copie.GetNombre(); ++i) CopieEntree(*m_copie.Element(i), *menu.AjouteElement());
    return true;
}
