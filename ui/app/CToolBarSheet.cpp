#include "ui/app/CToolBarSheet.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/messages/CMessage.h"

BOOL CToolBarNew::OnInitDialog()
{
    SECNewToolBar::OnInitDialog();
    m_images.Attache(this);
    SetWindowText(GetMessage(2, 9, 0, 0));
    SetDlgItemText(IDC_LIBELLE, GetMessage(2, 9, 1, 0));
    SetDlgItemText(IDOK, GetMessage(6, 1, 1, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, 1, 2, 0));
    SetDlgItemText(IDC_AIDE, GetMessage(6, 1, 5, 0));
    return TRUE;
}

BOOL CToolBarsPage::OnInitDialog()
{
    SECToolBarsPage::OnInitDialog();
    const struct {
        int id, c;
    } textes[] = {{IDC_LIBELLE_LISTE, 1}, {IDC_LIBELLE_NOM, 2}, {IDC_BULLES, 3},      {IDC_RELIEF, 4},
                  {IDC_GRANDES, 5},       {IDC_NOUVELLE, 6},    {IDC_REINITIALISE, 7}};
    for (const auto& t : textes) SetDlgItemText(t.id, GetMessage(2, 7, t.c, 0));
    return TRUE;
}

BOOL CToolBarsCmdPage::OnInitDialog()
{
    SECToolBarCmdPage::OnInitDialog();
    const struct {
        int id, c;
    } textes[] = {
        {IDC_LIBELLE_CATEGORIES, 1}, {IDC_CONSIGNE, 2}, {IDC_LIBELLE_BOUTONS, 3}, {IDC_LIBELLE_DESCRIPTION, 4}};
    for (const auto& t : textes) SetDlgItemText(t.id, GetMessage(2, 8, t.c, 0));
    return TRUE;
}

BOOL CToolBarSheet::OnInitDialog()
{
    const BOOL r = SECToolBarSheet::OnInitDialog();
    SetWindowText(GetMessage(2, 6, 0, 0));
    // The sheet's own buttons go, so that their ids name the picture buttons alone.
    for (int id : {IDOK, IDCANCEL, IDHELP, ID_APPLY_NOW})
        if (CWnd* b = GetDlgItem(id)) b->DestroyWindow();
    CRect client;
    GetClientRect(&client);
    const int haut = client.bottom - DECALAGE_BAS;
    const struct {
        int id, c;
        UINT bitmap;
        int gauche;
    } boutons[4] = {
        {IDOK, 1, 842, client.left + MARGE},
        {IDCANCEL, 2, 841, client.right - MARGE - LARGEUR_BOUTON},
        {ID_APPLY_NOW, 3, 919, client.left + MARGE + LARGEUR_BOUTON + ECART},
        {IDHELP, 4, 893, client.right - MARGE - 2 * LARGEUR_BOUTON - ECART},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& b = boutons[i];
        const CRect rect(b.gauche, haut, b.gauche + LARGEUR_BOUTON, haut + HAUTEUR_BOUTON);
        m_boutons[i].CreeBitmap(GetMessage(19, 0, b.c, 0), WS_CHILD | WS_VISIBLE | WS_TABSTOP, NCBitmapButton::GAUCHE,
                                b.bitmap, rect, this, UINT(b.id));
        if (m_boutons[i].GetSafeHwnd()) m_boutons[i].SetFont(GetFont());
    }
    // Nothing to apply yet.
    m_boutons[2].EnableWindow(FALSE);
    return r;
}

BOOL CToolBarSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
        if (CWnd* principal = AfxGetMainWnd()) principal->SendMessage(WM_COMMAND, ID_HELP, 0);
        return TRUE;
    }
    return SECToolBarSheet::OnCommand(wParam, lParam);
}
