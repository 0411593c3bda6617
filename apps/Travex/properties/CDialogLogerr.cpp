/*
 * Reads a log file into one text and shows it in a read-only control sized to the dialog. The
 * control is created empty in OnCreate, filled in OnInitDialog from the path kept by the
 * constructor, and laid out by OnSize.
 */
#include "apps/Travex/properties/CDialogLogerr.h"

#include "apps/Travex/common/NumerosTravex.h"
#include <cstdio>
#include <memory>

#include "platform/win32/WinFile.h"
#include "services/messages/CMessage.h"

namespace travex {

BEGIN_MESSAGE_MAP(CDialogLogerr, CDialog)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialogLogerr::CDialogLogerr(const CString& chemin, CWnd* parent) : CDialog(IDD, parent), m_chemin(chemin) {}

int CDialogLogerr::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
    m_texte.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this,
                   IDC_TEXTE);
    return 0;
}

CString CDialogLogerr::LitJournal(const CString& chemin)
{
    CString texte;
    std::unique_ptr<FILE, int (*)(FILE*)> f(WinFopen(chemin.c_str(), "rt"), &std::fclose);
    if (!f) return texte;
    // Lines of any length are read whole.
    std::string ligne;
    // The second test gives a last line without a newline one more pass at end of file, so it is
    // kept too.
    for (int c; (c = std::fgetc(f.get())) != EOF || !ligne.empty();) {
        if (c != EOF && c != '\n') {
            ligne += char(c);
            continue;
        }
        // The search is for a substring, so order counts: "Axis 1" after "Axis 12" is dropped,
        // while the reverse order keeps both.
        if (texte.Find(ligne.c_str()) < 0) texte += CString(ligne.c_str()) + "\n";
        ligne.clear();
        if (c == EOF) break;
    }
    return texte;
}

BOOL CDialogLogerr::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgErreursControleur::GROUPE, MsgErreursControleur::ERREURS_CONTROLEUR, 0));
    m_texte.SetReadOnly(TRUE);
    m_texte.StreamInTexte(LitJournal(m_chemin));
    CRect r;
    GetClientRect(&r);
    // The control was created with an empty rectangle, so a first layout is forced here.
    OnSize(0, r.Width(), r.Height());
    return TRUE;
}

void CDialogLogerr::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // A size message can come before OnCreate has made the control.
    if (!m_texte.GetSafeHwnd()) return;
    m_texte.MoveWindow(MARGE, MARGE, cx - 2 * MARGE, cy - 2 * MARGE);
    m_texte.Invalidate();
}

void CDialogLogerr::OnDestroy()
{
    if (m_texte.GetSafeHwnd()) m_texte.DestroyWindow();
    CDialog::OnDestroy();
}

} // namespace travex
