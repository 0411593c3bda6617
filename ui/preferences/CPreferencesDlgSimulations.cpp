/*
 * Gathers seven simulation pages in an inner property sheet, all working on private copies of the
 * default simulation and its tolerances. The constructor fills the copies from the preferences and
 * the open plan, then builds the pages on them. Nothing outside changes until Applique copies the
 * result back to the preferences, the plan and the palette. Leaving Applique out therefore
 * discards the edits.
 */
#include "ui/preferences/CPreferencesDlgSimulations.h"

#include "core/colours/NCPaletteCouleur.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "plan/process/NCGammeTolerance.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCComparParam.h"
#include "services/messages/CMessage.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/simulation/CComparaisonDlgGenerale.h"
#include "ui/simulation/CSimulationDlg.h"
#include "ui/simulation/CSimulationDlgAffichage.h"
#include "ui/simulation/CSimulationDlgAlertes.h"
#include "ui/simulation/CSimulationDlgCollisions.h"
#include "ui/simulation/CSimulationDlgPas.h"
#include "ui/simulation/CSimulationDlgTolerances.h"
#include "ui/simulation/CSimulationDlgTypes.h"

CPreferencesDlgSimulations::CPreferencesDlgSimulations(NCPreferenceLibOVN* preferences, NCGamme* gamme)
    : NCPreTranslatePropertyPage(IDD), m_pTravail(std::make_unique<NCGammeSimulation>()),
      m_pTolerancesTravail(std::make_unique<NCGammeTolerance>())
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    // With no plan open, this default-built simulation supplies the display settings and type
    // below.
    NCGammeSimulation plan;
    if (gamme && gamme->GetGammeSimulation()) plan = *gamme->GetGammeSimulation();
    // Comes before the plan's values are laid over it; the other way round, this whole-object copy
    // would overwrite them.
    if (preferences && preferences->GetSimulation()) *m_pTravail = *preferences->GetSimulation();
    if (preferences && preferences->GetTolerance())
        CopieTolerances(*preferences->GetTolerance(), *m_pTolerancesTravail);
    // The open plan's display settings and simulation type, the defaults for the rest.
    *m_pTravail->GetAffichageParam() = *plan.GetAffichageParam();
    m_pTravail->SetTypeSimulation(plan.GetTypeSimulation());

    // The pages share this one object, so what one of them changes is there for the others. The
    // pointers they receive lead into the two working copies, which have to live as long as the
    // pages.
    NCGammeSimulation* travail = m_pTravail.get();
    m_pAffichage = std::make_unique<CSimulationDlgAffichage>(travail);
    m_pAlertes = std::make_unique<CSimulationDlgAlertes>(travail);
    m_pTypes = std::make_unique<CSimulationDlgTypes>(travail);
    m_pCollisions = std::make_unique<CSimulationDlgCollisions>(travail);
    m_pPas = std::make_unique<CSimulationDlgPas>(travail);
    m_pComparaison = std::make_unique<CComparaisonDlgGenerale>(travail->GetComparParam(), nullptr);
    m_pTolerances = std::make_unique<CSimulationDlgTolerances>(m_pTolerancesTravail.get(), travail, 1);

    CPropertyPage* pages[] = {m_pTypes.get(), m_pAffichage.get(),   m_pAlertes.get(),   m_pCollisions.get(),
                              m_pPas.get(),   m_pComparaison.get(), m_pTolerances.get()};
    // Row i is the title of pages[i], so both tables have to keep the same order, which is also
    // the order of the tabs.
    const int titres[7][4] = {{2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION, 0},
                              {2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::AFFICHAGE_2, 0},
                              {2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::ALERTES, 0},
                              {2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS, 0},
                              {2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS, 0},
                              {2, MsgComparaisonBrutPiece::GROUPE, MsgComparaisonBrutPiece::COMPARAISON_BRUT_PIECE, 0},
                              {2, MsgTolerancesSimulation::GROUPE, MsgTolerancesSimulation::TOLERANCES, 0}};
    for (int i = 0; i < 7; ++i) {
        m_titres[i] = GetMessage(titres[i][0], titres[i][1], titres[i][2], titres[i][3]);
        pages[i]->m_psp.dwFlags |= PSP_USETITLE;
        pages[i]->m_psp.dwFlags &= ~PSP_HASHELP;
        // Only the pointer is stored, hence the texts kept in m_titres.
        pages[i]->m_psp.pszTitle = m_titres[i].c_str();
        m_feuille.AddPage(pages[i]);
    }
}

CPreferencesDlgSimulations::~CPreferencesDlgSimulations()
{
    // The destructor's body runs before any member is destroyed, so the window closes while the
    // page objects still exist.
    if (m_feuille.m_hWnd) m_feuille.DestroyWindow();
}

BOOL CPreferencesDlgSimulations::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    if (!m_feuille.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT)) return TRUE;
    CRect r, client;
    m_feuille.GetWindowRect(&r);
    GetClientRect(&client);
    // Centred across the page and set at its top: a client width of 500 and a sheet of 440 give a
    // left edge of 30. A sheet wider than the page gets a negative left edge and is cut equally on
    // both sides.
    m_feuille.MoveWindow((client.Width() - r.Width()) / 2, 0, r.Width(), r.Height());
    return TRUE;
}

void CPreferencesDlgSimulations::Applique(NCPreferenceLibOVN& preferences, NCGamme* gamme) const
{
    // The defaults take the whole working simulation.
    if (NCGammeSimulation* defaut = preferences.GetSimulation()) *defaut = *m_pTravail;
    if (NCGammeTolerance* tolerances = preferences.GetTolerance()) CopieTolerances(*m_pTolerancesTravail, *tolerances);
    // An open plan takes back only the display settings and the simulation type, the same two
    // things the constructor took from it; its other simulation settings stay as they were.
    if (NCGammeSimulation* plan = gamme ? gamme->GetGammeSimulation() : nullptr) {
        *plan->GetAffichageParam() = *m_pTravail->GetAffichageParam();
        plan->SetTypeSimulation(m_pTravail->GetTypeSimulation());
    }
    // A new comparison reads its colours from palette entries 38 to 47.
    NCComparParam* comparaison = m_pTravail->GetComparParam();
    NCPaletteCouleur* palette = preferences.GetPalette();
    // Without a palette the copies above still stand; only the colours are skipped.
    if (!comparaison || !palette) return;
    // The upper half runs forward and the lower half backward. For i = 0, entry 43 takes colour 5
    // and entry 38 colour 4; for i = 4, entry 47 takes colour 9 and entry 42 colour 0. Code that
    // reads the palette back has to use the same crossing.
    for (int i = 0; i < 5; ++i) {
        palette->SetCouleurRGB(43 + i, comparaison->GetCouleur(5 + i).GetCouleurBase().GetPacked());
        palette->SetCouleurRGB(38 + i, comparaison->GetCouleur(4 - i).GetCouleurBase().GetPacked());
    }
}
