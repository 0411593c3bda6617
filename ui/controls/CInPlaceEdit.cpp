/*
 * Runs a one-line edit from creation to a single end report. OnCreate fills the window and takes
 * the focus, OnChar widens it after each ordinary character, and both a closing key and a loss of
 * focus lead to Termine. Moving the focus to the list can itself run OnKillFocus, so m_bTermine
 * lets only the first arrival report.
 */
#include "ui/controls/CInPlaceEdit.h"

#include "ui/controls/EditionCellule.h"

#include <QFontMetrics>
#include <QWidget>

#include "platform/ui/TexteQt.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinTouches.h"

IMPLEMENT_DYNAMIC(CInPlaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
ON_WM_CREATE()
ON_WM_CHAR()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit(int ligne, int colonne, const CString& texte)
    : m_nLigne(ligne), m_nColonne(colonne), m_texteInitial(texte)
{
}

int CInPlaceEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1) return -1;
    if (CWnd* liste = GetParent())
        if (CFont* police = liste->GetFont()) SetFont(police, TRUE);
    SetWindowText(m_texteInitial);
    SetFocus();
    AjusteTaille();
    // Selects the whole text, so the first character typed replaces it.
    SetSel(0, -1);
    return 0;
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE || nChar == VK_RETURN) {
        // Must be set before the focus moves: OnKillFocus may run inside SetFocus, and Termine
        // reads the flag there.
        if (nChar == VK_ESCAPE) m_bAnnule = 1;
        if (CWnd* liste = GetParent()) liste->SetFocus();
        // Without a window system the focus may not move: the edit ends here all the same.
        Termine();
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    AjusteTaille();
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    Termine();
}

void CInPlaceEdit::Termine()
{
    if (m_bTermine) return;
    m_bTermine = true;
    CString texte;
    GetWindowText(texte);
    EnvoieFinEdition(*this, UINT(GetDlgCtrlID()), m_nLigne, m_nColonne, m_bAnnule ? nullptr : texte.c_str(),
                     m_bAnnule ? 0 : texte.GetLength());
}

void CInPlaceEdit::AjusteTaille()
{
    QWidget* w = GetWidget();
    CWnd* liste = GetParent();
    if (!w || !liste) return;
    CString texte;
    GetWindowText(texte);
    // Leaves 12 pixels beyond the text: a text 88 pixels wide asks for 100.
    const int voulue = QFontMetrics(w->font()).horizontalAdvance(QtDeTexte(texte.c_str())) + 12;
    CRect r, client;
    GetWindowRect(r);
    // MoveWindow expects a child's position in its parent's client coordinates.
    liste->ScreenToClient(r);
    liste->GetClientRect(client);
    // Deleting characters never narrows the editor.
    if (voulue <= r.Width()) return;
    // With left at 300, a wanted width of 150 and a client edge at 400, the right side stops at
    // 400.
    r.right = std::min<LONG>(r.left + voulue, client.right);
    MoveWindow(r);
}
