/*
 * Shows one page per element kind in a shared rectangle and keeps the buttons, the shown page and
 * the element's kind in step. A click travels from OnCommand to ChangeType, which writes the kind
 * into the element, and on to AfficheType, which reads it back and has AffichePage swap the
 * windows. The table m_boutons drives this, so it must be filled before OnInitDialog creates the
 * page windows. Pages report their changes through ElementModifie and ElementRecalcule, which hand
 * them to the owning dialog.
 */
#include "ui/setup/CDefinitionObjetDlg.h"

#include "platform/ui/CRect.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/gl/CGLWnd.h"
#include "ui/setup/CBrutDlgOffset.h"
#include "ui/setup/CElementDlg.h"
#include "ui/setup/CObjetDlg.h"

CDefinitionObjetDlg::CDefinitionObjetDlg(UINT nIDTemplate, CObjetDlg* pDialogue, int idPlace)
    : CDialog(nIDTemplate), m_pDialogue(pDialogue), m_nIdPlace(idPlace)
{
}

CDefinitionObjetDlg::~CDefinitionObjetDlg()
{
    // A page that was never given a window skips DestroyWindow but is still deleted, since the
    // table owns it.
    for (Bouton& b : m_boutons) {
        if (b.page && b.page->m_hWnd) b.page->DestroyWindow();
        delete b.page;
    }
}

BOOL CDefinitionObjetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect place;
    if (CWnd* marque = GetDlgItem(m_nIdPlace)) {
        marque->GetWindowRect(&place);
        // GetWindowRect answers in screen coordinates, while MoveWindow places a child in its
        // parent's client coordinates.
        ScreenToClient(&place);
        marque->ShowWindow(SW_HIDE);
    }
    for (Bouton& b : m_boutons) {
        SetDlgItemText(b.id, CatalogueMessages.GetMessage(b.cle[0], b.cle[1], b.cle[2], b.cle[3]));
        if (!b.page) continue;
        b.page->Create(b.page->m_nIDTemplate, this);
        b.page->MoveWindow(&place);
        b.page->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

NCObjetElement* CDefinitionObjetDlg::GetElementCourant()
{
    return m_pDialogue ? m_pDialogue->GetElementCourant() : nullptr;
}

CUser* CDefinitionObjetDlg::GetUtilisateur() { return m_pDialogue ? m_pDialogue->GetUtilisateur() : nullptr; }

void CDefinitionObjetDlg::Rafraichit()
{
    m_pElement = GetElementCourant();
    if (m_pElement) AfficheType();
}

void CDefinitionObjetDlg::ElementModifie()
{
    if (!m_pDialogue) return;
    m_pDialogue->RafraichitElementCourant();
    m_pDialogue->ElementSelectionne();
}

void CDefinitionObjetDlg::ElementRecalcule()
{
    if (m_pDialogue) m_pDialogue->ElementRecalcule();
}

bool CDefinitionObjetDlg::IsValide()
{
    // Hidden pages are asked too, so bad limits left on a page of another kind also give false; a
    // page without a window is passed over.
    for (const Bouton& b : m_boutons)
        if (b.page && b.page->m_hWnd && !b.page->IsValide()) return false;
    return true;
}

void CDefinitionObjetDlg::ChangeType(int type)
{
    NCObjetElement* e = GetElementCourant();
    if (!e) return;
    // The entered tolerances are applied while the element still has its old kind.
    m_pDialogue->AppliqueTolerances();
    e->SetType(unsigned(type));
    AfficheType();
    m_pDialogue->RafraichitElementCourant();
}

CElementDlg* CDefinitionObjetDlg::GetPage(int type) const
{
    for (const Bouton& b : m_boutons)
        if (b.type == type) return b.page;
    return nullptr;
}

CElementDlg* CDefinitionObjetDlg::GetPageVisible() const
{
    for (const Bouton& b : m_boutons)
        if (b.page && b.page->m_hWnd && b.page->IsWindowVisible()) return b.page;
    return nullptr;
}

void CDefinitionObjetDlg::AfficheType()
{
    NCObjetElement* e = GetElementCourant();
    // A non-null element also proves that m_pDialogue is set, which the next line relies on.
    if (!e) return;
    if (m_bRafraichitOffset && m_pDialogue->GetPageOffset()) m_pDialogue->GetPageOffset()->Rafraichit();
    if (CElementDlg* page = GetPage(int(e->GetType()))) AffichePage(page);
}

void CDefinitionObjetDlg::AffichePage(CElementDlg* page)
{
    for (Bouton& b : m_boutons) {
        CheckDlgButton(b.id, b.page == page ? BST_CHECKED : BST_UNCHECKED);
        if (b.page && b.page->m_hWnd && b.page != page) b.page->ShowWindow(SW_HIDE);
    }
    if (page && page->m_hWnd) {
        // Refilled before it is shown, so the page does not appear with the previous element's
        // values.
        page->Rafraichit();
        page->ShowWindow(SW_SHOW);
    }
    Invalidate();
}

BOOL CDefinitionObjetDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        for (const Bouton& b : m_boutons)
            if (b.id == int(LOWORD(wParam))) {
                // A button of type -1 has its click consumed without changing the element.
                if (b.type >= 0) ChangeType(b.type);
                return TRUE;
            }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDefinitionObjetDlg::PreTranslateMessage(MSG* pMsg)
{
    CGLWnd* apercu = m_pDialogue ? m_pDialogue->GetApercu() : nullptr;
    // The preview sees each message first; one it handles goes no further.
    if (apercu && apercu->TraiteClavier(pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
