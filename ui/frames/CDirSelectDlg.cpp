#include "ui/frames/CDirSelectDlg.h"

#include "platform/ui/CButton.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CDirSelectDlg, SECDirSelectDlg)

CDirSelectDlg::CDirSelectDlg(const CString& titre, const CString& initial, bool caseACocher, CWnd* pParent)
    : SECDirSelectDlg(titre, 0, initial, pParent), m_bCase(caseACocher)
{
}

CDirSelectDlg::~CDirSelectDlg() = default;

NCModeleDialogue CDirSelectDlg::Modele() const
{
    NCModeleDialogue m = SECDirSelectDlg::Modele();
    if (!m_bCase) return m;
    // Room under the lists for the box.
    m.rect.bottom += 18;
    m.controles.push_back({IDC_CASE,
                           "Button",
                           "",
                           {7, m.rect.bottom - 22, 217, m.rect.bottom - 10},
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                           0});
    return m;
}

BOOL CDirSelectDlg::OnInitDialog()
{
    SECDirSelectDlg::OnInitDialog();
    if (auto* c = dynamic_cast<CButton*>(GetDlgItem(IDC_CASE))) {
        c->SetWindowText(
            GetMessage(2, MsgChoisissezDossier::GROUPE, MsgChoisissezDossier::REGROUPER_EXPORT_ARCHIVE_ZIP, 0));
        c->SetCheck(BST_CHECKED);
    }
    return TRUE;
}

void CDirSelectDlg::OnOK()
{
    if (auto* c = dynamic_cast<CButton*>(GetDlgItem(IDC_CASE))) m_bCoche = c->GetCheck() == BST_CHECKED;
    SECDirSelectDlg::OnOK();
}
