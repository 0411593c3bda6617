/*
 * Fills the about box as it opens, with its title, the version in control 1006 and the catalogue's
 * OK label, skipping either control if it is absent.
 */
#include "ui/app/CAboutDlg.h"

#include "services/application/ObjetsProgramme.h"
#include "services/registry/VersionLogiciel.h"
#include "ui/ressources/NumerosFenetres.h"

CAboutDlg::CAboutDlg() : CDialog(IDD) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText("ORVANIX");
    if (CWnd* version = GetDlgItem(1006)) version->SetWindowText(GetVersionLogiciel());
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowText(CatalogueMessages.GetMessage(2, MsgLegendes::GROUPE, MsgLegendes::OK, 0));
    return TRUE;
}
