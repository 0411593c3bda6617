/*
 * Sets the resources, then runs the dialog on the program's own folder.
 */
#include "apps/Roviruzavu/RoviruzavuApp.h"

#include "apps/Roviruzavu/CRoviruzavuDlg.h"
#include "platform/com/ModulesWin.h"
#include "platform/ui/NCModuleRessources.h"

CString DossierDuProgramme()
{
    char chemin[260];
    const DWORD n = GetModuleFileName(nullptr, chemin, sizeof chemin);
    CString c(n ? chemin : "");
    const int b = c.ReverseFind('\\');
    // For C:\A\b.exe, b is 4 and Left(5) keeps C:\A\.
    return b >= 0 ? c.Left(b + 1) : CString();
}

BOOL CRoviruzavuApp::InitInstance()
{
    SetRessources(&RessourcesRoviruzavu());
    CRoviruzavuDlg dialogue(DossierDuProgramme());
    m_pMainWnd = &dialogue;
    dialogue.DoModal();
    // The dialog is a local, so the pointer must not outlive it.
    m_pMainWnd = nullptr;
    return FALSE;
}
