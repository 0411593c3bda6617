#pragma once
// The main window's status bar: the docking toolkit's, with a clock pane (id ID_INDICATEUR_HORLOGE) that
// shows the time of day every second while no simulation runs. The pane shows only in a bar
// whose pane list holds it.
#include <ctime>
#include <functional>

#include "platform/ui/SECCustomStatusBar.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class NCSECCustomStatusBar : public SECCustomStatusBar {
    DECLARE_DYNCREATE(NCSECCustomStatusBar)
public:
    static constexpr UINT PERIODE_HORLOGE = 1000; // ms

    NCSECCustomStatusBar();

    // strftime's rules; "%H:%M:%S" by default.
    void SetFormatHeure(const char* format) { m_sFormat = format ? format : ""; }
    const CString& GetFormatHeure() const { return m_sFormat; }
    // The clock pane takes the time now, unless a simulation runs; false when nothing was
    // written (a run, or no clock pane).
    bool MetAJourHorloge();
    // The local time now, and whether a simulation runs: the application's by default.
    void SetHorloge(std::function<std::time_t()> horloge) { m_horloge = std::move(horloge); }
    void SetSimulationEnCours(std::function<bool()> enCours) { m_enCours = std::move(enCours); }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CString m_sFormat = "%H:%M:%S";
    std::function<std::time_t()> m_horloge;
    std::function<bool()> m_enCours;
};
