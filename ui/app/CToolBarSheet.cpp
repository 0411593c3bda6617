/*
 * Puts the catalogue's words on the toolkit's toolbar customisation sheet, its two pages and its
 * new-toolbar dialog. In all four classes the base OnInitDialog runs first and the texts are set
 * over its result. The sheet goes further: it replaces its standard buttons with picture buttons
 * under the same ids, so their clicks still arrive by those ids in OnCommand, where Help is taken
 * out and the rest goes to the base class.
 */
#include "ui/app/CToolBarSheet.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/NumerosFenetres.h"

BOOL CToolBarNew::OnInitDialog()
{
    SECNewToolBar::OnInitDialog();
    m_images.Attache(this);
    SetWindowText(GetMessage(2, MsgNouvelleBarre::GROUPE, MsgNouvelleBarre::NOUVELLE_BARRE, 0));
    // Catalogue file 2 holds the words particular to this dialog; the button words below come from
    // file 6, as in the shortcut dialog.
    SetDlgItemText(IDC_LIBELLE, GetMessage(2, MsgNouvelleBarre::GROUPE, MsgNouvelleBarre::NOM_BARRE, 0));
    SetDlgItemText(IDOK, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    SetDlgItemText(IDCANCEL, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    SetDlgItemText(IDC_AIDE, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::AIDE, 0));
    return TRUE;
}

BOOL CToolBarsPage::OnInitDialog()
{
    SECToolBarsPage::OnInitDialog();
    SetDlgItemText(IDC_LIBELLE_LISTE, GetMessage(2, MsgPageBarres::GROUPE, MsgPageBarres::LISTE_BARRES, 0));
    SetDlgItemText(IDC_LIBELLE_NOM, GetMessage(2, MsgPageBarres::GROUPE, MsgPageBarres::NOM_BARRE, 0));
    SetDlgItemText(IDC_BULLES, GetMessage(2, MsgPageBarres::GROUPE, MsgPageBarres::BULLES, 0));
    SetDlgItemText(IDC_RELIEF, GetMessage(2, MsgPageBarres::GROUPE, MsgPageBarres::BOUTONS_PLATS, 0));
    SetDlgItemText(IDC_GRANDES, GetMessage(2, MsgPageBarres::GROUPE, MsgPageBarres::GRANDS_BOUTONS, 0));
    SetDlgItemText(IDC_NOUVELLE, GetMessage(2, MsgPageBarres::GROUPE, MsgPageBarres::NOUVELLE, 0));
    SetDlgItemText(IDC_REINITIALISE, GetMessage(2, MsgPageBarres::GROUPE, MsgPageBarres::REINITIALISER, 0));
    return TRUE;
}

BOOL CToolBarsCmdPage::OnInitDialog()
{
    SECToolBarCmdPage::OnInitDialog();
    SetDlgItemText(IDC_LIBELLE_CATEGORIES, GetMessage(2, MsgPageCommandes::GROUPE, MsgPageCommandes::CATEGORIES, 0));
    SetDlgItemText(IDC_CONSIGNE, GetMessage(2, MsgPageCommandes::GROUPE, MsgPageCommandes::CONSIGNE, 0));
    SetDlgItemText(IDC_LIBELLE_BOUTONS, GetMessage(2, MsgPageCommandes::GROUPE, MsgPageCommandes::BOUTONS, 0));
    SetDlgItemText(IDC_LIBELLE_DESCRIPTION, GetMessage(2, MsgPageCommandes::GROUPE, MsgPageCommandes::DESCRIPTION, 0));
    return TRUE;
}

BOOL CToolBarSheet::OnInitDialog()
{
    // The base class sets the sheet up before its buttons are removed and its client area is
    // measured. Its result is returned at the end, so its choice about the initial focus stands.
    const BOOL r = SECToolBarSheet::OnInitDialog();
    SetWindowText(GetMessage(2, MsgPersonnalisationBarres::GROUPE, MsgPersonnalisationBarres::PERSONNALISER_BARRES, 0));
    // The sheet's own buttons go, so that their ids name the picture buttons alone.
    for (int id : {IDOK, IDCANCEL, IDHELP, ID_APPLY_NOW})
        if (CWnd* b = GetDlgItem(id)) b->DestroyWindow();
    CRect client;
    GetClientRect(&client);
    const int haut = client.bottom - DECALAGE_BAS;
    // Two buttons are placed from the left edge and two from the right, so a wider sheet widens
    // the gap in the middle. With made-up sizes of margin 10, width 80, gap 5 and a client area
    // 400 wide, OK starts at 10, Apply at 95, Help at 225 and Cancel at 310.
    const struct {
        int id;
        CString texte;
        UINT bitmap;
        int gauche;
    } boutons[4] = {
        {IDOK, GetMessage(19, MsgBoutonsFeuille::GROUPE, MsgBoutonsFeuille::OK, 0), 842, client.left + MARGE},
        {IDCANCEL, GetMessage(19, MsgBoutonsFeuille::GROUPE, MsgBoutonsFeuille::ANNULER, 0), 841,
         client.right - MARGE - LARGEUR_BOUTON},
        {ID_APPLY_NOW, GetMessage(19, MsgBoutonsFeuille::GROUPE, MsgBoutonsFeuille::APPLIQUER, 0), 919,
         client.left + MARGE + LARGEUR_BOUTON + ECART},
        {IDHELP, GetMessage(19, MsgBoutonsFeuille::GROUPE, MsgBoutonsFeuille::AIDE, 0), 893,
         client.right - MARGE - 2 * LARGEUR_BOUTON - ECART},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& b = boutons[i];
        const CRect rect(b.gauche, haut, b.gauche + LARGEUR_BOUTON, haut + HAUTEUR_BOUTON);
        m_boutons[i].CreeBitmap(b.texte, WS_CHILD | WS_VISIBLE | WS_TABSTOP, NCBitmapButton::GAUCHE, b.bitmap, rect,
                                this, UINT(b.id));
        // A button whose window could not be created is left without a font; the others take the
        // sheet's.
        if (m_boutons[i].GetSafeHwnd()) m_boutons[i].SetFont(GetFont());
    }
    // Nothing to apply yet.
    m_boutons[2].EnableWindow(FALSE);
    return r;
}

BOOL CToolBarSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the button's id and the high word the notification, so notifications other
    // than a click still go to the base class. The click becomes the main window's ID_HELP command
    // and counts as handled even when there is no main window.
    if (LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
        if (CWnd* principal = AfxGetMainWnd()) principal->SendMessage(WM_COMMAND, ID_HELP, 0);
        return TRUE;
    }
    return SECToolBarSheet::OnCommand(wParam, lParam);
}
