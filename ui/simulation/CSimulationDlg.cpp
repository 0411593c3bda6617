/*
 * Builds a six-page property sheet over working copies of a simulation element and a set of
 * tolerances. The constructor fills the copies and hands their raw pointers to the pages, so page
 * edits reach the caller's objects only through the write-back in OnCommand. Either caller pointer
 * may be null, in which case its load and write-back are skipped.
 */
#include "ui/simulation/CSimulationDlg.h"

#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "plan/process/NCGammeTolerance.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/simulation/CSimulationDlgAffichage.h"
#include "ui/simulation/CSimulationDlgAlertes.h"
#include "ui/simulation/CSimulationDlgCollisions.h"
#include "ui/simulation/CSimulationDlgPas.h"
#include "ui/simulation/CSimulationDlgTolerances.h"
#include "ui/simulation/CSimulationDlgTypes.h"
#include "ui/ressources/NumerosFenetres.h"

// Copies field by field rather than by assignment, so whatever else the target chapter holds is
// left untouched.
void CopieTolerances(const NCGammeTolerance& source, NCGammeTolerance& cible)
{
    cible.m_fEbauche = source.m_fEbauche;
    cible.m_fSemiFinition = source.m_fSemiFinition;
    cible.m_fFinition = source.m_fFinition;
    cible.m_fDellow = source.m_fDellow;
    cible.m_bFiltreTrajectoire = source.m_bFiltreTrajectoire;
}

CSimulationDlg::CSimulationDlg(NCGammeSimulation* element, NCGammeTolerance* tolerances, CWnd* parent)
    : NCPropertySheet(IDS_CAPTION, parent, 0), m_pElement(element), m_pTolerancesEditees(tolerances),
      m_pTravail(std::make_unique<NCGammeSimulation>()), m_pTolerancesTravail(std::make_unique<NCGammeTolerance>())
{
    // Without an Apply button, OK is the one command that commits the edits.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    if (element) *m_pTravail = *element;
    if (tolerances) CopieTolerances(*tolerances, *m_pTolerancesTravail);
    // The copies are declared before the pages in the class, so they are destroyed after them and
    // these pointers outlast every page.
    NCGammeSimulation* travail = m_pTravail.get();
    m_pAffichage = std::make_unique<CSimulationDlgAffichage>(travail);
    m_pAlertes = std::make_unique<CSimulationDlgAlertes>(travail);
    m_pTypes = std::make_unique<CSimulationDlgTypes>(travail);
    m_pCollisions = std::make_unique<CSimulationDlgCollisions>(travail);
    m_pPas = std::make_unique<CSimulationDlgPas>(travail);
    m_pTolerances = std::make_unique<CSimulationDlgTolerances>(m_pTolerancesTravail.get(), travail, 0);

    CPropertyPage* pages[] = {m_pTypes.get(),      m_pAffichage.get(), m_pAlertes.get(),
                              m_pCollisions.get(), m_pPas.get(),       m_pTolerances.get()};
    // Each row holds the four GetMessage arguments for the page at the same index, so both arrays
    // must keep the same order.
    const int titres[6][4] = {{2, 51, 3, 0}, {2, 51, 1, 0}, {2, 51, 2, 0}, {2, 51, 4, 0}, {2, 51, 5, 0}, {2, 76, 0, 0}};
    for (int i = 0; i < 6; ++i) {
        m_titres[i] = GetMessage(titres[i][0], titres[i][1], titres[i][2], titres[i][3]);
        pages[i]->m_psp.dwFlags |= PSP_USETITLE;
        pages[i]->m_psp.dwFlags &= ~PSP_HASHELP;
        // The page keeps only a pointer to the text, hence the member array: a local string would
        // be gone before the sheet is created.
        pages[i]->m_psp.pszTitle = m_titres[i].c_str();
        AddPage(pages[i]);
    }
}

CSimulationDlg::~CSimulationDlg() = default;

BOOL CSimulationDlg::OnInitDialog()
{
    const BOOL r = NCPropertySheet::OnInitDialog();
    SetWindowText(GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PARAMETRES_USINAGE, 0));
    // While a run goes on, the display settings are what can still change.
    SetActivePage(IsThreadSimulation() ? 1 : 0);
    return r;
}

BOOL CSimulationDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A zero high word is a button click; other notifications from OK do not write back.
    if (LOWORD(wParam) == IDOK && HIWORD(wParam) == 0) {
        if (m_pElement) *m_pElement = *m_pTravail;
        if (m_pTolerancesEditees) CopieTolerances(*m_pTolerancesTravail, *m_pTolerancesEditees);
    }
    if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
        GetServicesSimulation().MetAJourBarreAffichageSimulation();
    return NCPropertySheet::OnCommand(wParam, lParam);
}
