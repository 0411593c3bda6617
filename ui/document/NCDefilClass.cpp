/*
 * Turns the simulation thread's progress messages into calls on a status bar's progress pane. Sert
 * picks the action from the message: the start calls record the range and open the pane, Avance
 * moves it and Termine closes it. Text and style come from the last mode chosen, so a mode message
 * must come before the start it is to affect. Without a status bar the mode and range are still
 * recorded, but nothing is drawn.
 */
#include "ui/document/NCDefilClass.h"

#include "engines/simulation/MessagesSimulation.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SECCustomStatusBar.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

SECCustomStatusBar* BarreCadrePrincipal()
{
    auto* cadre = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    return cadre ? dynamic_cast<SECCustomStatusBar*>(cadre->GetControlBar(AFX_IDW_STATUS_BAR)) : nullptr;
}

} // namespace

// The main frame's bar is looked up once, here: an object built before that bar exists keeps null
// and draws nothing afterwards.
NCDefilClass::NCDefilClass(SECCustomStatusBar* barre) : m_pBarre(barre ? barre : BarreCadrePrincipal())
{
    InitialiseModeDefaut();
}

NCDefilClass::~NCDefilClass() = default;

// Also puts the range back to 0 to 100, so a mode change drops the range of an earlier start.
void NCDefilClass::InitialiseMode(DWORD style, bool alterne)
{
    m_nPanneau = 10;
    m_nBas = 0;
    m_nHaut = 100;
    m_nStyle = style;
    m_sTexte = alterne ? CatalogueMessages.GetMessage(7, MsgModesSimulation::GROUPE, MsgModesSimulation::RUBRIQUE,
                                                      MsgModesSimulation::REJEU)
                       : CatalogueMessages.GetMessage(7, MsgModesSimulation::GROUPE, MsgModesSimulation::RUBRIQUE,
                                                      MsgModesSimulation::SIMULATION);
}

void NCDefilClass::InitialiseModeDefaut() { InitialiseMode(0x4100, false); }

void NCDefilClass::InitialiseModeAlterne() { InitialiseMode(0x14100, true); }

void NCDefilClass::Demarre(int bas, int haut)
{
    m_nBas = bas;
    m_nHaut = haut;
    if (m_pBarre) m_pBarre->InitProgressBar(m_sTexte, bas, haut, 1, m_nStyle, m_nPanneau);
}

void NCDefilClass::DemarreTexte(const char* texte, int bas, int haut)
{
    // The range is kept for Avance, the text is not: if Avance has to open the pane again, it does
    // so with the mode's text and style.
    m_nBas = bas;
    m_nHaut = haut;
    if (m_pBarre) m_pBarre->InitProgressBar(texte, bas, haut, 1, 0x1100, m_nPanneau);
}

void NCDefilClass::Avance(int position)
{
    if (!m_pBarre) return;
    // A position before any start is shown against the last range.
    if (!m_pBarre->IsProgressBar())
        m_pBarre->InitProgressBar(m_sTexte, m_nBas, m_nHaut, position, m_nStyle, m_nPanneau);
    m_pBarre->SetProgressBarPos(position);
}

void NCDefilClass::Termine()
{
    if (m_pBarre) m_pBarre->EndProgressBar();
}

bool NCDefilClass::Sert(UINT message, WPARAM w, LPARAM l, const char* texte)
{
    switch (message) {
    case MSG_SIMU_PROGRES_LIBELLE:
        // Zero selects the alternate mode, any other value the default one.
        if (w == 0)
            InitialiseModeAlterne();
        else
            InitialiseModeDefaut();
        return true;
    case MSG_SIMU_PROGRES_DEBUT: Demarre(int(w), int(l)); return true;
    case MSG_SIMU_PROGRES_POSITION: Avance(int(w)); return true;
    case MSG_SIMU_PROGRES_PAUSE: DemarreTexte(texte, int(w), int(l)); return true;
    case MSG_SIMU_PROGRES_FIN:
    case MSG_SIMU_FIN: Termine(); return true;
    default: return false;
    }
}
