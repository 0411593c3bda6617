/*
 * Gives the tool-library pages their link to the host dialog, their key handling and two helpers
 * for sub-dialogs. The ancestors are walked again on each call and no pointer is kept, so a caller
 * must test for null. CreeSousDialogue places a sub-dialog window, and ApresPlacement brings a
 * part and its assembly up to date once such a dialog has moved the part.
 */
#include "ui/tools/COutilsDlgPage.h"

#include "platform/ui/WinMessages.h"
#include "platform/ui/WinTouches.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"
#include "ui/tools/CFormeDlg.h"
#include "ui/tools/COutilsDlg.h"

COutilsDlg* COutilsDlgPage::GetHote() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* hote = dynamic_cast<COutilsDlg*>(w)) return hote;
    return nullptr;
}

CPorteFormes* COutilsDlgPage::GetPorteFormes() const
{
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* porte = dynamic_cast<CPorteFormes*>(w)) return porte;
    return nullptr;
}

bool COutilsDlgPage::IsLigneCourante() const
{
    COutilsDlg* hote = GetHote();
    return hote && hote->GetLigneSelection() == hote->GetListe().GetLigneCourante();
}

BOOL COutilsDlgPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(pMsg);
    if (COutilsDlg* hote = GetHote())
        if (hote->TraiteTouche(pMsg)) return TRUE;
    CWnd* focus = GetFocus();
    switch (pMsg->wParam) {
    case VK_RETURN:
        // Control 1 is IDOK: Enter on that button keeps its usual handling.
        if (focus && focus->GetDlgCtrlID() == 1) return CDialog::PreTranslateMessage(pMsg);
        // Leaving the field applies it, as a change of focus does.
        NextDlgCtrl();
        return TRUE;
    case VK_CONTROL:
    case VK_DELETE:
    case VK_ESCAPE:
        if (focus) focus->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    default: return CDialog::PreTranslateMessage(pMsg);
    }
}

void COutilsDlgPage::ApresPlacement(NCOutil* partie)
{
    if (!partie) return;
    partie->SetModifie(true);
    partie->ConstruitProfil();
    // A part in no assembly stops after its own outline.
    if (NCOutilLibElement* element = partie->GetElement()) {
        // The element's own flag: an accessory's is not asked when the library is saved.
        element->SetModifie(true);
        element->MiseAJourOutil();
    }
}

void COutilsDlgPage::CreeSousDialogue(CDialog& sous, UINT idd, int idCadre)
{
    if (!sous.Create(idd, this)) return;
    if (CWnd* cadre = GetDlgItem(idCadre)) {
        CRect r;
        cadre->GetWindowRect(&r);
        // GetWindowRect gives screen coordinates, while MoveWindow on a child expects those of the
        // parent's client area.
        ScreenToClient(&r);
        sous.MoveWindow(&r);
    }
    sous.ShowWindow(SW_HIDE);
}
