/*
 * Captures one key, with at most one modifier, as the value of a cell. PreTranslateMessage waits
 * for a key release and hands it to EnvoieTouche, which sends the record to the list, gives the
 * focus back and ends the edit. A loss of focus without a key also ends it through Termine, but
 * then no record is sent.
 */
#include "ui/controls/CInPlaceKeyCapt.h"

#include "platform/ui/WinControles.h"
#include "platform/ui/WinTouches.h"
#include "ui/controls/EditionCellule.h"

IMPLEMENT_DYNAMIC(CInPlaceKeyCapt, CEdit)

BEGIN_MESSAGE_MAP(CInPlaceKeyCapt, CEdit)
ON_WM_CREATE()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

// The high bit of GetKeyState is set while the key is down.
bool Enfoncee(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

} // namespace

CInPlaceKeyCapt::CInPlaceKeyCapt(int ligne, int colonne, const CString& invite)
    : m_nLigne(ligne), m_nColonne(colonne), m_sInvite(invite)
{
}

int CInPlaceKeyCapt::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1) return -1;
    if (CWnd* liste = GetParent())
        if (CFont* police = liste->GetFont()) SetFont(police, TRUE);
    SetWindowText(m_sInvite);
    SetFocus();
    SetSel(0, -1);
    return 0;
}

BOOL CInPlaceKeyCapt::PreTranslateMessage(MSG* pMsg)
{
    // With Alt held, releases arrive as WM_SYSKEYUP, so both messages are needed.
    if (pMsg->message != WM_KEYUP && pMsg->message != WM_SYSKEYUP) return CEdit::PreTranslateMessage(pMsg);
    const UINT touche = UINT(pMsg->wParam);
    if (touche == VK_ESCAPE) {
        EnvoieTouche(0, 0);
        return TRUE;
    }
    // The first match wins: with Shift and Control both held, only Shift is recorded.
    UINT modificateur = Enfoncee(VK_SHIFT)     ? VK_SHIFT
                        : Enfoncee(VK_CONTROL) ? VK_CONTROL
                        : Enfoncee(VK_LMENU)   ? VK_LMENU
                        : Enfoncee(VK_RMENU)   ? VK_RMENU
                                               : 0u;
    // A modifier cannot qualify itself: releasing Shift gives (VK_SHIFT, 0), not (VK_SHIFT,
    // VK_SHIFT).
    if (modificateur == touche) modificateur = 0;
    EnvoieTouche(touche, modificateur);
    return TRUE;
}

void CInPlaceKeyCapt::OnKeyDown(UINT, UINT, UINT) {}

void CInPlaceKeyCapt::EnvoieTouche(UINT touche, UINT modificateur)
{
    m_nTouche = touche;
    m_nModificateur = modificateur;
    // The editor owns this record and replaces it at the next call, so the list must copy what it
    // needs and not free it.
    m_pTouche = std::make_unique<Touche>(Touche{m_nLigne, m_nColonne, touche, modificateur});
    CWnd* liste = GetParent();
    if (!liste) return;
    // Sent before the focus moves, so the list knows the key by the time the end of the edit is
    // reported.
    liste->SendMessage(WM_INPLACE_TOUCHE, WPARAM(m_pTouche.get()), 0);
    liste->SetFocus();
    // Without a window system the focus may not move: the edit ends here all the same.
    Termine();
}

void CInPlaceKeyCapt::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    Termine();
}

void CInPlaceKeyCapt::Termine()
{
    if (m_bTermine) return;
    m_bTermine = true;
    CString texte;
    GetWindowText(texte);
    // The text is not null even after Escape; only the (0, 0) record tells that no key was chosen.
    EnvoieFinEdition(*this, UINT(GetDlgCtrlID()), m_nLigne, m_nColonne, texte.c_str(), texte.GetLength());
}
