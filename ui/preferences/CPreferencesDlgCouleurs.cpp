/*
 * Hosts four colour pages in a property sheet that is a child window of this page. The constructor
 * titles and adds the pages, OnInitDialog creates the sheet's window, and EchangeDonnees passes
 * the data exchange on to the inner page on show.
 */
#include "ui/preferences/CPreferencesDlgCouleurs.h"

#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"

CPreferencesDlgCouleurs::CPreferencesDlgCouleurs(NCPreferenceLib* preferences)
    : NCPreTranslatePropertyPage(IDD), m_generales(preferences), m_machine(preferences), m_outil(preferences),
      m_usinage(preferences)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    m_titres[0] = GetMessage(2, MsgCouleurs::GROUPE, MsgCouleurs::GENERALES, 0);
    m_titres[1] = GetMessage(2, MsgCouleurs::GROUPE, MsgCouleurs::MACHINE, 0);
    m_titres[2] = GetMessage(2, MsgCouleurs::GROUPE, MsgCouleurs::OUTIL, 0);
    m_titres[3] = GetMessage(2, MsgCouleurs::GROUPE, MsgCouleurs::USINAGE, 0);
    CPropertyPage* pages[] = {&m_generales, &m_machine, &m_outil, &m_usinage};
    for (int i = 0; i < 4; ++i) {
        pages[i]->m_psp.dwFlags |= PSP_USETITLE;
        // The page structure holds only a pointer to the title, so the text has to live in
        // m_titres.
        pages[i]->m_psp.pszTitle = m_titres[i].c_str();
        AjoutePage(pages[i]);
    }
}

CPreferencesDlgCouleurs::~CPreferencesDlgCouleurs()
{
    // Members die in reverse order, the pages before m_feuille, so the window is closed here while
    // its pages still exist.
    if (m_feuille.m_hWnd) m_feuille.DestroyWindow();
}

void CPreferencesDlgCouleurs::AjoutePage(CPropertyPage* page) { m_feuille.AddPage(page); }

BOOL CPreferencesDlgCouleurs::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    // WS_EX_CONTROLPARENT lets the Tab key reach the controls inside the sheet.
    if (!m_feuille.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT)) return TRUE;
    CRect r;
    m_feuille.GetWindowRect(&r);
    m_feuille.MoveWindow(0, 0, r.Width(), r.Height());
    return TRUE;
}

bool CPreferencesDlgCouleurs::EchangeDonnees(bool sauve)
{
    if (!UpdateData(sauve)) return false;
    // Before the inner sheet has a window there is nothing more to exchange, which counts as
    // success.
    if (!m_feuille.m_hWnd) return true;
    CPropertyPage* active = m_feuille.GetActivePage();
    return !active || !active->GetSafeHwnd() || active->UpdateData(sauve);
}
