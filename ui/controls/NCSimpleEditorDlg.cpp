/*
 * Shows a text file in an edit control and writes it back when the dialog is accepted. The
 * control's modified flag, cleared after loading and after a successful write, decides whether
 * OnOK touches the file.
 */
#include "ui/controls/NCSimpleEditorDlg.h"

#include <cstdio>

#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"

NCSimpleEditorDlg::NCSimpleEditorDlg(const CString& chemin, CWnd* parent) : CDialog(IDD, parent), m_sChemin(chemin) {}

BOOL NCSimpleEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_images.Attache(this);
    m_edition.SubclassDlgItem(IDC_TEXTE, this);
    SetWindowText(m_sChemin);
    CString texte;
    if (FILE* f = OuvreFichier(m_sChemin, "rb")) {
        // The block has no terminating zero, so each piece is added with the length fread
        // returned: 2500 bytes arrive as 1000, 1000 and 500.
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
        if (!Ecrit(texte)) {
            // The dialog stays open with the text, so that nothing typed is lost.
            AfxMessageBox(GetMessage(3, MsgOutil::GROUPE, MsgOutil::FICHIER_PAS_PU_ETRE, 0), MB_OK | MB_ICONERROR);
            return;
        }
        m_edition.SetModify(FALSE);
    }
    CDialog::OnOK();
}

bool NCSimpleEditorDlg::Ecrit(const CString& texte) const
{
    FichierSortie sortie;
    if (!sortie.OuvreCible(m_sChemin)) return false;
    const size_t taille = size_t(texte.GetLength());
    const bool ecrit = std::fwrite(texte.c_str(), 1, taille, sortie.GetFlux()) == taille;
    // Both the full byte count and Termine must succeed; after a short write Termine is not called
    // and OnOK keeps the dialog open.
    return ecrit && sortie.Termine();
}
