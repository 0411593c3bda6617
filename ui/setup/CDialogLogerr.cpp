#include "ui/setup/CDialogLogerr.h"

BEGIN_MESSAGE_MAP(CDialogLogerr, CDialog)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialogLogerr::CDialogLogerr(const CString& chemin, CWnd* parent) : CDialog(IDD, parent), m_chemin(chemin) {}

int CDialogLogerr::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
    m_editeur.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 0, 0), this,
                     IDC_EDITEUR);
    return 0;
}

BOOL CDialogLogerr::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this);
    // Every line shows as written, brackets and braces included.
    m_editeur.SetFiltres(false, false);
    m_editeur.AfficheFichier(m_chemin);
    CRect r;
    GetClientRect(&r);
    OnSize(0, r.Width(), r.Height());
    return TRUE;
}

void CDialogLogerr::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_editeur.GetSafeHwnd()) m_editeur.MoveWindow(10, 10, cx - 20, cy - 45);
}

void CDialogLogerr::OnDestroy()
{
    if (m_editeur.GetSafeHwnd()) m_editeur.DestroyWindow();
    CDialog::OnDestroy();
}
