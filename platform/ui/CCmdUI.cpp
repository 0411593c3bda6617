/*
 * Applies an update handler's wishes to whatever shows the command: a menu item when m_pMenu is
 * set, otherwise the window in m_pOther. DoUpdate passes this object to the target's OnCmdMsg, and
 * the handler calls back Enable, SetCheck or SetText. CTestCmdUI overrides these to store the
 * values and touch no display.
 */
#include "platform/ui/CCmdUI.h"

#include <cstring>

#include "platform/ui/CMenu.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/WinControles.h"

void CCmdUI::Enable(BOOL actif)
{
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (actif ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        // A dialog control: moving the focus away first, as disabling a focused control must.
        if (!actif && CWnd::GetFocus() == m_pOther) m_pOther->GetParent()->SendMessage(WM_NEXTDLGCTL, 0, FALSE);
        m_pOther->EnableWindow(actif);
    }
    // Set for a disable too, and even where nothing was changed on screen; DoUpdate reads it as
    // "the handler has decided".
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int coche)
{
    if (m_pMenu) {
        // A menu has no third state, so 2 shows as checked here, while a button receives the 2
        // itself.
        if (!m_pSubMenu) m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (coche ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther && m_pOther->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON) {
        m_pOther->SendMessage(BM_SETCHECK, WPARAM(coche));
    }
}

void CCmdUI::SetRadio(BOOL actif) { SetCheck(actif ? 1 : 0); }

void CCmdUI::SetText(LPCTSTR texte)
{
    if (m_pMenu) {
        if (m_pSubMenu) return;
        const UINT etat = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        // ModifyMenu replaces the item's flags with its text, so the greyed and checked bits are
        // read first and passed again.
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (etat & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
                            m_nID, texte);
    } else if (m_pOther) {
        m_pOther->SetWindowText(texte);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* cible, BOOL bDisableIfNoHndler)
{
    if (!cible) return FALSE;
    m_bEnableChanged = FALSE;
    const BOOL resultat = cible->OnCmdMsg(m_nID, int(CN_UPDATE_COMMAND_UI), this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        // With info given, OnCmdMsg only looks for a command handler, so the command does not run
        // during an update.
        AFX_CMDHANDLERINFO info{nullptr};
        const BOOL gestionnaire = cible->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(gestionnaire);
    }
    return resultat;
}

void CTestCmdUI::Enable(BOOL actif)
{
    m_bEnabled = actif;
    m_bEnableChanged = TRUE;
}

void CTestCmdUI::SetText(LPCTSTR texte)
{
    m_bTexte = true;
    // At most 255 characters are copied, and the last byte keeps its initial zero as terminator.
    std::strncpy(m_szTexte, texte ? texte : "", sizeof(m_szTexte) - 1);
}
