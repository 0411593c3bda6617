/*
 * Wraps the colour-scale page in a property sheet that owns it and gives its tab a translated
 * title.
 */
#include "ui/simulation/CComparaisonDlg.h"

#include "services/messages/CMessage.h"
#include "ui/simulation/CComparaisonDlgGenerale.h"
#include "ui/ressources/NumerosFenetres.h"

CComparaisonDlg::CComparaisonDlg(NCComparParam* parametres, CWnd* parent, CScene* scene)
    : CPropertySheet(UINT(138), parent), m_pPage(std::make_unique<CComparaisonDlgGenerale>(parametres, scene))
{
    m_pPage->m_psp.dwFlags |= PSP_USETITLE;
    // Kept in a member because pszTitle holds only a pointer to the text.
    m_sTitre = GetMessage(2, MsgEchelleCouleurs::GROUPE, MsgEchelleCouleurs::ECHELLE_COULEURS, 0);
    m_pPage->m_psp.pszTitle = m_sTitre.c_str();
    AddPage(m_pPage.get());
}

CComparaisonDlg::~CComparaisonDlg() = default;

BOOL CComparaisonDlg::OnInitDialog()
{
    // Lets the Tab key reach the page's controls.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return CPropertySheet::OnInitDialog();
}
