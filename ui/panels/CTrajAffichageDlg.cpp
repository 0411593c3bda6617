/*
 * Gathers four property pages into one modal sheet and applies them together on OK.
 * OuvreTrajAffichage builds the sheet on the current plan's toolpath settings, and the sheet owns
 * its pages and their titles. On OK, OnCommand has the pages write their controls back, then
 * rebuilds the toolpath once; the scenes are refreshed when the sheet has closed.
 */
#include "ui/panels/CTrajAffichageDlg.h"

#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/messages/CMessage.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/panels/CTrajAffichageModeDlg.h"
#include "ui/panels/CTrajAffichageOutilDlg.h"
#include "ui/panels/CTrajAffichagePhaseDlg.h"
#include "ui/panels/CTrajAffichageSymboleDlg.h"
#include "ui/ressources/NumerosFenetres.h"

CTrajAffichageDlg::CTrajAffichageDlg(NCParamTrajectoire* param, CWnd* parent)
    : NCPropertySheet(IDS_CAPTION, parent, 0), m_pPhases(std::make_unique<CTrajAffichagePhaseDlg>(param)),
      m_pOutils(std::make_unique<CTrajAffichageOutilDlg>(param)),
      m_pMode(std::make_unique<CTrajAffichageModeDlg>(param)),
      m_pSymboles(std::make_unique<CTrajAffichageSymboleDlg>(param))
{
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    CPropertyPage* pages[] = {m_pOutils.get(), m_pPhases.get(), m_pMode.get(), m_pSymboles.get()};
    m_titres[0] = GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::OUTILS, 0);
    m_titres[1] = GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PHASES, 0);
    m_titres[2] = GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::MODE, 0);
    m_titres[3] = GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::SYMBOLES, 0);
    // The page structure holds only a pointer to its title, so the strings are kept in m_titres
    // for as long as the sheet lives; a local string would leave that pointer dangling.
    for (int i = 0; i < 4; ++i) {
        pages[i]->m_psp.dwFlags |= PSP_USETITLE;
        pages[i]->m_psp.pszTitle = m_titres[i].c_str();
        AddPage(pages[i]);
    }
}

// Defined here because the header only forward-declares the page types, and unique_ptr needs them
// complete to delete them.
CTrajAffichageDlg::~CTrajAffichageDlg() = default;

BOOL CTrajAffichageDlg::OnInitDialog()
{
    const BOOL r = NCPropertySheet::OnInitDialog();
    SetWindowText(GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_TRAJECTOIRE, 0));
    return r;
}

BOOL CTrajAffichageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The pages are read before the base class handles OK, while their windows still exist.
    if (LOWORD(wParam) == IDOK && HIWORD(wParam) == 0) {
        // Each page applies only once the user has shown it.
        if (m_pOutils->GetSafeHwnd()) m_pOutils->Applique();
        if (m_pPhases->GetSafeHwnd()) m_pPhases->Applique();
        if (m_pMode->GetSafeHwnd()) m_pMode->Applique();
        if (m_pSymboles->GetSafeHwnd()) m_pSymboles->Applique();
        // Comes after the four pages so that a single rebuild takes in all the new settings.
        if (NCGammeSelection* gamme = GetGammeSelection()) ReconstruitTrajectoire(gamme);
    }
    return NCPropertySheet::OnCommand(wParam, lParam);
}

int OuvreTrajAffichage()
{
    NCServicesFenetres* application = GetServicesFenetres();
    if ((application && application->IsProgressionAffichee()) || IsSimulationEnCours()) return IDCANCEL;
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme) return IDCANCEL;
    INT_PTR resultat = IDCANCEL;
    {
        CTrajAffichageDlg feuille(gamme->GetParamTrajectoire(), nullptr);
        resultat = feuille.DoModal();
    }
    // Done after Cancel too, since some page controls write to the settings as soon as they are
    // clicked.
    GetServicesVues().RafraichitScenes();
    return int(resultat);
}
