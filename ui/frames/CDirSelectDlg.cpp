/*
 * Adapts the layer's folder chooser in one pass when the dialog opens: it adds the check box,
 * replaces the texts, attaches the pictures, then sets the box's state. OnOK copies that state
 * into a member for the caller. If the drive list is not found, no box is created, and the later
 * steps test its window handle for that reason.
 */
#include "ui/frames/CDirSelectDlg.h"

#include "platform/ui/CRect.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CDirSelectDlg, SECDirSelectDlg)

CDirSelectDlg::CDirSelectDlg(const CString& titre, const CString& initial, bool caseACocher, CWnd* pParent)
    : SECDirSelectDlg(titre, 0, initial, pParent), m_bCase(caseACocher)
{
}

CDirSelectDlg::~CDirSelectDlg() = default;

BOOL CDirSelectDlg::OnInitDialog()
{
    SECDirSelectDlg::OnInitDialog();
    // The box under the drive list, in the file-name label's font; the dialog grows to hold it.
    if (CWnd* lecteurs = GetDlgItem(SECDIR_LECTEURS)) {
        // GetWindowRect gives screen coordinates, while Create expects those of the parent's
        // client area. For a drive list with left 12 and bottom 180, the box runs from (12, 190)
        // to (312, 206).
        CRect r;
        lecteurs->GetWindowRect(&r);
        ScreenToClient(&r);
        const CRect place(r.left, r.bottom + ECART_CASE, r.left + LARGEUR_CASE, r.bottom + ECART_CASE + HAUTEUR_CASE);
        // Created without WS_VISIBLE, so it stays hidden until the ShowWindow call below.
        m_case.Create(
            GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::REGROUPER_EXPORT_ARCHIVE_ZIP, 0),
            WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, place, this, IDC_CASE);
        if (CWnd* etiquette = GetDlgItem(SECDIR_ETIQUETTE_NOM))
            if (CFont* police = etiquette->GetFont()) m_case.SetFont(police);
        CRect fenetre;
        GetWindowRect(&fenetre);
        SetWindowPos(nullptr, 0, 0, fenetre.Width(), fenetre.Height() + AGRANDISSEMENT,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    SetDlgItemText(SECDIR_ETIQUETTE_DOSSIERS,
                   GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::DOSSIERS, 0));
    SetDlgItemText(SECDIR_ETIQUETTE_LECTEURS,
                   GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::LECTEURS, 0));
    SetDlgItemText(SECDIR_ETIQUETTE_NOM,
                   GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::NOM_DOSSIER, 0));
    SetDlgItemText(IDOK, GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::ANNULER, 0));
    SetDlgItemText(SECDIR_AIDE, GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::AIDE, 0));
    SetDlgItemText(SECDIR_RESEAU, GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::RESEAU, 0));
    m_images.Attache(this, {{SECDIR_AIDE, 893}, {SECDIR_RESEAU, 891}});

    if (m_case.GetSafeHwnd()) {
        m_case.SetCheck(m_bCase ? BST_CHECKED : BST_UNCHECKED);
        m_case.ShowWindow(m_bCase ? SW_SHOW : SW_HIDE);
    }
    return TRUE;
}

void CDirSelectDlg::OnOK()
{
    // False when the box was never created. The state is copied here so that IsCoche still answers
    // once the dialog's window is gone.
    m_bCoche = m_case.GetSafeHwnd() && m_case.GetCheck() == BST_CHECKED;
    SECDirSelectDlg::OnOK();
}
