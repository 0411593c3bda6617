/*
 * Gives the element pages their common services: access to the current element, number fields,
 * user folder paths and key routing. The element is asked of the definition page at each call and
 * never cached here, so a page follows a change of selection without being told.
 */
#include "ui/setup/CElementDlg.h"

#include "core/files/TexteValeurs.h"
#include "ui/controls/ControlesSimulation.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "ui/gl/CGLWnd.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/setup/CObjetDlg.h"

CElementDlg::CElementDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition)
    : CDialog(nIDTemplate), m_pDefinition(pDefinition)
{
}

NCObjetElement* CElementDlg::Element() const { return m_pDefinition ? m_pDefinition->GetElementCourant() : nullptr; }

void CElementDlg::EcritChamp(int id, float valeur)
{
    const CString texte = TexteReel(valeur);
    CString actuel;
    GetDlgItemText(id, actuel);
    if (actuel != texte) SetDlgItemText(id, texte);
}

float CElementDlg::LitChamp(int id) const
{
    CString texte;
    GetDlgItemText(id, texte);
    // An infinite box or cylinder would reach the Z-buffer's grids and the stock's file.
    return LitReelSaisi(texte);
}

CUser* CElementDlg::Utilisateur() const
{
    CUser* u = m_pDefinition ? m_pDefinition->GetUtilisateur() : nullptr;
    return u ? u : UtilisateurCourant;
}

// With no user at all the name comes back as given, so callers need no test of their own.
CString CElementDlg::CheminComplet(int dossier, const CString& nom) const
{
    CUser* u = Utilisateur();
    return u ? u->GetCheminComplet(dossier, nom) : nom;
}

CString CElementDlg::CheminRelatif(int dossier, const CString& chemin) const
{
    CUser* u = Utilisateur();
    return u ? u->GetCheminRelatif(dossier, CheminComplet(dossier, chemin)) : chemin;
}

// Only key presses are rerouted. The preview comes first and may consume any of them, even Enter
// or Escape.
BOOL CElementDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(pMsg);
    CObjetDlg* dialogue = m_pDefinition ? m_pDefinition->GetDialogue() : nullptr;
    CGLWnd* apercu = dialogue ? dialogue->GetApercu() : nullptr;
    if (apercu && apercu->TraiteClavier(pMsg)) return TRUE;
    if (pMsg->wParam == VK_RETURN) {
        NextDlgCtrl();
        return TRUE;
    }
    if (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_DELETE || pMsg->wParam == VK_CONTROL) {
        // Sent straight to the focused control, because the standard dialog handling would turn
        // Escape into a cancel command. The key counts as handled even when the focus lies outside
        // this page.
        if (CWnd* focus = GetFocus(); focus && IsChild(focus))
            focus->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}
