/*
 * Writes the local time into the clock pane, driven by a one-second timer and by each command-UI
 * update. Both paths end in MetAJourHorloge, which finds the pane, asks whether a simulation runs
 * and formats the time. The timer lives from window creation to window destruction.
 */
#include "ui/controls/NCSECCustomStatusBar.h"

#include "ui/document/AccesseursApplication.h"

IMPLEMENT_DYNCREATE(NCSECCustomStatusBar, SECCustomStatusBar)

BEGIN_MESSAGE_MAP(NCSECCustomStatusBar, SECCustomStatusBar)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
END_MESSAGE_MAP()

NCSECCustomStatusBar::NCSECCustomStatusBar()
    : m_horloge([] { return std::time(nullptr); }), m_enCours([] { return IsSimulationEnCours(); })
{
}

int NCSECCustomStatusBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (SECCustomStatusBar::OnCreate(lpCreateStruct) == -1) return -1;
    SetTimer(ID_INDICATEUR_HORLOGE, PERIODE_HORLOGE);
    return 0;
}

void NCSECCustomStatusBar::OnDestroy()
{
    KillTimer(ID_INDICATEUR_HORLOGE);
    SECCustomStatusBar::OnDestroy();
}

// Each tick brings the clock up to date, whatever the idle processing does meanwhile.
void NCSECCustomStatusBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == ID_INDICATEUR_HORLOGE) MetAJourHorloge();
}

bool NCSECCustomStatusBar::MetAJourHorloge()
{
    const int rang = CommandToIndex(ID_INDICATEUR_HORLOGE);
    // A negative rank means the bar has no clock pane. During a run the pane keeps its last text.
    if (rang < 0 || (m_enCours && m_enCours())) return false;
    const std::time_t maintenant = m_horloge ? m_horloge() : std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    char texte[256] = "";
    // strftime returns 0 when the text does not fit in the buffer, whose content is then
    // undefined, so it is cleared.
    if (!m_sFormat.IsEmpty() && std::strftime(texte, sizeof texte, m_sFormat, &local) == 0) texte[0] = '\0';
    SetPaneStyle(rang, GetPaneStyle(rang) & ~UINT(SBPS_DISABLED));
    SetPaneText(rang, texte);
    return true;
}

void NCSECCustomStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    SECCustomStatusBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    // The clock comes last, so that it clears a disabled style the base update may have set on its
    // pane.
    MetAJourHorloge();
}
