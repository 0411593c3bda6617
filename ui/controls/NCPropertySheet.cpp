/*
 * Swaps the standard buttons of a top-level sheet for two picture buttons once the base class has
 * built the window. The base must run first, as the buttons to remove, the client area and the
 * font are all read after it. A sheet embedded as a child window keeps what the base gave it.
 */
#include "ui/controls/NCPropertySheet.h"

#include "platform/ui/WinIdentifiants.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"

NCPropertySheet::NCPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL NCPropertySheet::OnInitDialog()
{
    const BOOL r = CPropertySheet::OnInitDialog();
    if (GetStyle() & WS_CHILD) return r;
    // The sheet's own OK and Cancel go, so that their ids name the picture buttons alone.
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* b = GetDlgItem(id)) b->DestroyWindow();
    for (int id : {IDHELP, ID_APPLY_NOW})
        if (CWnd* b = GetDlgItem(id)) b->ShowWindow(SW_HIDE);
    CRect client;
    GetClientRect(&client);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    // In a client area of 400 by 300 both buttons run from 270 to 296 in height, OK from 6 to 81
    // and Cancel from 319 to 394.
    const int haut = client.bottom - DECALAGE_BAS;
    const CRect gauche(client.left + MARGE, haut, client.left + MARGE + LARGEUR_BOUTON, haut + HAUTEUR_BOUTON);
    const CRect droite(client.right - LARGEUR_BOUTON - MARGE, haut, client.right - MARGE, haut + HAUTEUR_BOUTON);
    m_ok.CreeBitmap(GetMessage(2, MsgCharger::GROUPE, MsgCharger::OK, 0), style, NCBitmapButton::GAUCHE, 842, gauche,
                    this, IDOK);
    m_annuler.CreeBitmap(GetMessage(2, MsgCharger::GROUPE, MsgCharger::ANNULER, 0), style, NCBitmapButton::GAUCHE, 841,
                         droite, this, IDCANCEL);
    if (CFont* police = GetFont())
        for (NCBitmapButton* b : {&m_ok, &m_annuler})
            if (b->GetSafeHwnd()) b->SetFont(police);
    return r;
}
