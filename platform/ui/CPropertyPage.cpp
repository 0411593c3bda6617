/*
 * Gives a page its default answers to the sheet: data is exchanged when the page is entered or
 * left, and applying or resetting leads to hooks that derived pages override.
 */
#include "platform/ui/CPropertyPage.h"

#include "platform/ui/CPropertySheet.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCSystemeFenetres.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage() { m_psp.dwSize = sizeof(m_psp); }

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption)
{
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_HASHELP;
}

CPropertyPage::~CPropertyPage()
{
    // Unlinks the page so that the sheet keeps no dangling pointer; a sheet destroyed earlier has
    // already set m_pSheet to null.
    if (m_pSheet) m_pSheet->RemovePage(this);
}

BOOL CPropertyPage::OnSetActive()
{
    if (m_bPremiereActivation)
        m_bPremiereActivation = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply()
{
    // Runs before the flag is cleared, so a SetModified call inside OnOK does not survive the
    // apply.
    OnOK();
    m_bModifiee = false;
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

// Empty, so CDialog's own OK handling does not run on a page; closing belongs to the sheet.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

// The keys of the dialog manager belong to the sheet, further up the chain.
BOOL CPropertyPage::PreTranslateMessage(MSG*) { return FALSE; }

void CPropertyPage::SetModified(BOOL bChanged)
{
    m_bModifiee = bChanged != FALSE;
    if (m_pSheet) m_pSheet->NoteModification();
}

CString CPropertyPage::GetTitreOnglet() const
{
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle) return CString(m_psp.pszTitle);
    const NCModuleRessources* r = AfxGetRessources();
    if (m_nIDCaption && r) {
        const CString texte = r->GetChaine(m_nIDCaption);
        if (!texte.IsEmpty()) return texte;
    }
    const NCModeleDialogue* modele = r ? r->GetDialogue(m_nIDTemplate) : nullptr;
    return modele ? modele->titre : CString();
}
