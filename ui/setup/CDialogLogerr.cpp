/*
 * Displays a log file in one of two child controls, picked for the dialog's whole life by the
 * constructor through m_lignesUniques. OnCreate makes that control, OnInitDialog fills it and then
 * calls OnSize to place it. The other control stays without a window, which is why the later steps
 * test the handles.
 */
#include "ui/setup/CDialogLogerr.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/win32/WinFile.h"

BEGIN_MESSAGE_MAP(CDialogLogerr, CDialog)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialogLogerr::CDialogLogerr(const CString& chemin, CWnd* parent) : CDialog(IDD, parent), m_chemin(chemin) {}

CDialogLogerr::CDialogLogerr(const CString& chemin, const LignesUniques& forme, CWnd* parent)
    : CDialog(forme.gabarit, parent), m_chemin(chemin), m_lignesUniques(true), m_titre(forme.titre)
{
}

int CDialogLogerr::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
    if (m_lignesUniques)
        m_texte.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this,
                       IDC_TEXTE);
    else
        m_editeur.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 0, 0), this,
                         IDC_EDITEUR);
    return 0;
}

CString CDialogLogerr::LitJournal(const CString& chemin)
{
    CString texte;
    std::unique_ptr<FILE, int (*)(FILE*)> f(WinFopen(chemin.c_str(), "rt"), &std::fclose);
    if (!f) return texte;
    // Lines of any length are read whole.
    std::string ligne;
    // The loop goes on at end of file while a line is pending, so a last line without a newline is
    // kept: "a\nb" gives "a\nb\n".
    for (int c; (c = std::fgetc(f.get())) != EOF || !ligne.empty();) {
        if (c != EOF && c != '\n') {
            ligne += char(c);
            continue;
        }
        // The search is for a substring, so order counts: after "error 12" a line "error 1" is
        // dropped, while the reverse order keeps both.
        if (texte.Find(ligne.c_str()) < 0) texte += CString(ligne.c_str()) + "\n";
        ligne.clear();
        if (c == EOF) break;
    }
    return texte;
}

BOOL CDialogLogerr::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_lignesUniques) {
        SetWindowText(m_titre);
        m_texte.SetReadOnly(TRUE);
        m_texte.StreamInTexte(LitJournal(m_chemin));
    } else {
        m_images.Attache(this);
        // Every line shows as written, brackets and braces included.
        m_editeur.SetFiltres(false, false);
        m_editeur.AfficheFichier(m_chemin);
    }
    CRect r;
    GetClientRect(&r);
    // Places the control even if no size message follows its creation with an empty rectangle.
    OnSize(0, r.Width(), r.Height());
    return TRUE;
}

void CDialogLogerr::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_lignesUniques) {
        // A size message can arrive before the control exists.
        if (!m_texte.GetSafeHwnd()) return;
        m_texte.MoveWindow(MARGE, MARGE, cx - 2 * MARGE, cy - 2 * MARGE);
        m_texte.Invalidate();
        return;
    }
    // Room for the OK button below the editor.
    if (m_editeur.GetSafeHwnd()) m_editeur.MoveWindow(MARGE, MARGE, cx - 2 * MARGE, cy - 45);
}

void CDialogLogerr::OnDestroy()
{
    if (m_editeur.GetSafeHwnd()) m_editeur.DestroyWindow();
    if (m_texte.GetSafeHwnd()) m_texte.DestroyWindow();
    CDialog::OnDestroy();
}
