#pragma once
// The film playback thread: it steps a film view through a recorded film at the pace of the
// image settings, and makes the interface follow each frame's record through the main frame
// (1046: move the plan to a record; 1038 with 4: redraw a picture view; 1045: the film has
// ended). Every reply it waits for, and the end handshake, also watch the interface's stop
// (Arrete), so stopping never waits on a frame that is itself waiting for the interface.
#include <atomic>

#include "platform/win32/WinThread.h"
#include "platform/win32/WinTypes.h"

class NCCadreSimulation;
class NCImageParam;
class NCVueFilm;

class NCPlayImage : public CWinThread {
public:
    // The view to play, the settings of the element whose film it is (none: no delay) and
    // the frame that receives the messages.
    NCPlayImage(NCCadreSimulation* cadre, NCVueFilm* vue, NCImageParam* images);
    ~NCPlayImage() override;

    BOOL InitInstance() override { return TRUE; }
    int Run() override;

    // Posts the message to the main frame and, with an event, waits for it (or the stop).
    void Notifie(UINT message, WPARAM w, LPARAM l, HANDLE evenement);
    // Posts 1045 and waits until the interface acknowledges the end; then done.
    void FinLecture();

    // The interface's stop: acknowledges the end and waits for the thread to be done.
    void Arrete();

    bool IsLecture() const { return m_bLecture; }
    NCVueFilm* GetVue() const { return m_pVue; }
    // Set by the views' stop and restart commands.
    HANDLE GetEvenementArret() const { return m_hArret; }
    // Replies of 1046 and of 1038 with 4.
    HANDLE GetEvenementPosition() const { return m_hPosition; }
    HANDLE GetEvenementImage() const { return m_hImage; }
    HANDLE GetEvenementFin() const { return m_hFin; }
    HANDLE GetEvenementFinAcquittee() const { return m_hFinAcquittee; }

private:
    bool Signale(HANDLE evenement) const;
    // Waits for the event, or until the interface stops the thread; true when it was set.
    bool Attend(HANDLE evenement);
    // Sleeps for the delay; false as soon as a stop request or the interface's stop comes.
    bool Dort(DWORD millisecondes);

    NCCadreSimulation* m_pCadre;
    std::atomic<bool> m_bLecture{false};
    std::atomic<bool> m_bArretDemande{false};
    HANDLE m_hFin;
    HANDLE m_hFinAcquittee;
    HANDLE m_hArret;
    HANDLE m_hReserve;
    HANDLE m_hImage;
    HANDLE m_hPosition;
    NCImageParam* m_pImages;
    NCVueFilm* m_pVue;
};

// The application's film starter: a thread made suspended, at idle priority, then resumed;
// null when the system refuses the thread.
NCPlayImage* LancePlayImage(NCCadreSimulation* cadre, NCVueFilm* vue, NCImageParam* images);
