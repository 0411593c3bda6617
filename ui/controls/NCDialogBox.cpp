#include "ui/controls/NCDialogBox.h"

#include "platform/ui/NCModuleRessources.h"
#include "services/messages/CMessage.h"

IMPLEMENT_DYNAMIC(NCDialogBox, CDialog)

NCDialogBox::NCDialogBox(const CString& titre, const CString& question, CString* texte, CWnd* pParent)
    : CDialog(IDD, pParent), m_sTitre(titre), m_sQuestion(question), m_pTexte(texte)
{
}

NCDialogBox::~NCDialogBox() = default;

INT_PTR NCDialogBox::DoModal()
{
    NCModeleDialogue m;
    m.rect = {0, 0, 220, 72};
    m.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    m.titre = m_sTitre;
    m.taillePolice = 8;
    m.police = "MS Sans Serif";
    const DWORD enfant = WS_CHILD | WS_VISIBLE;
    m.controles = {
        {IDC_QUESTION, "Static", "", {7, 7, 213, 27}, enfant, 0},
        {IDC_TEXTE, "Edit", "", {7, 30, 213, 42}, enfant | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
        {IDOK, "Button", "_OK", {106, 51, 156, 65}, enfant | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {IDCANCEL, "Button", "_Annuler", {163, 51, 213, 65}, enfant | WS_TABSTOP, 0},
    };
    return ExecuteModele(m);
}

BOOL NCDialogBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_sTitre);
    SetDlgItemText(IDC_QUESTION, m_sQuestion);
    if (m_pTexte && !m_pTexte->IsEmpty()) SetDlgItemText(IDC_TEXTE, *m_pTexte);
    SetDlgItemText(IDOK, GetMessage(6, 1, 1, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, 1, 2, 0));
    return TRUE;
}

void NCDialogBox::OnOK()
{
    if (m_pTexte) GetDlgItemText(IDC_TEXTE, *m_pTexte);
    CDialog::OnOK();
}
