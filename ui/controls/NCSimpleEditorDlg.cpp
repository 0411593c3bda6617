#include "ui/controls/NCSimpleEditorDlg.h"

#include <cstdio>

#include "platform/win32/OuvreFichier.h"

NCSimpleEditorDlg::NCSimpleEditorDlg(const CString& chemin, CWnd* parent) : CDialog(IDD, parent), m_sChemin(chemin) {}

BOOL NCSimpleEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_edition.SubclassDlgItem(IDC_TEXTE, this);
    SetWindowText(m_sChemin);
    CString texte;
    if (FILE* f = OuvreFichier(m_sChemin, "rb")) {
        char bloc[1000];
        size_t lu = 0;
        while ((lu = std::fread(bloc, 1, sizeof bloc, f)) > 0) texte += CString(bloc, int(lu));
        if (std::fclose(f) != 0) return FALSE;
    }
    m_edition.SetWindowText(texte);
    m_edition.SetModify(FALSE);
    return TRUE;
}

void NCSimpleEditorDlg::OnOK()
{
    if (m_edition.GetSafeHwnd() && m_edition.GetModify()) {
        CString texte;
        m_edition.GetWindowText(texte);
        if (FILE* f = OuvreFichier(m_sChemin, "wb")) {
            std::fwrite(texte.c_str(), 1, size_t(texte.GetLength()), f);
            std::fclose(f);
        }
    }
    CDialog::OnOK();
}
