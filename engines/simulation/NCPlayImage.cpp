/*
 * Plays a film on its own idle-priority thread, one frame at a time. When the thread itself moves
 * the view, the main frame must answer two messages before the delay and the next frame. Waits are
 * cut into short slices so that the stop flag is seen soon. Run ends with FinLecture, which holds
 * the thread until the end is acknowledged or a stop is requested.
 */
#include "engines/simulation/NCPlayImage.h"

#include <algorithm>
#include <chrono>

#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCCadreSimulation.h"
#include "engines/simulation/NCVueFilm.h"
#include "platform/win32/WinEvent.h"
#include "scene/settings/NCImageParam.h"

namespace {

// How often a wait looks at the interface's stop.
constexpr DWORD TRANCHE = 20;

} // namespace

// The events reset themselves: one successful wait, even the poll in Signale, uses up the signal.
NCPlayImage::NCPlayImage(NCCadreSimulation* cadre, NCVueFilm* vue, NCImageParam* images)
    : m_pCadre(cadre), m_hFin(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_hFinAcquittee(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_hArret(CreateEvent(nullptr, FALSE, FALSE, nullptr)), m_hReserve(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_hImage(CreateEvent(nullptr, FALSE, FALSE, nullptr)), m_hPosition(CreateEvent(nullptr, FALSE, FALSE, nullptr)),
      m_pImages(images), m_pVue(vue)
{
}

NCPlayImage::~NCPlayImage()
{
    m_bArretDemande = true;
    // The thread may still be waiting on these handles, so it has to end before they are closed.
    AttendAvantDestruction();
    for (HANDLE h : {m_hFin, m_hFinAcquittee, m_hArret, m_hReserve, m_hImage, m_hPosition}) CloseHandle(h);
}

bool NCPlayImage::Signale(HANDLE evenement) const { return WaitForSingleObject(evenement, 0) == WAIT_OBJECT_0; }

bool NCPlayImage::Attend(HANDLE evenement)
{
    while (!m_bArretDemande)
        if (WaitForSingleObject(evenement, TRANCHE) == WAIT_OBJECT_0) return true;
    return false;
}

bool NCPlayImage::Dort(DWORD millisecondes)
{
    // A fixed deadline keeps late wake-ups from adding up: 50 ms is waited as about 20, 20 and 10.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(millisecondes);
    while (!m_bArretDemande) {
        const auto reste =
            std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
        if (reste.count() <= 0) return true;
        if (WaitForSingleObject(m_hArret, DWORD(std::min<long long>(reste.count(), TRANCHE))) == WAIT_OBJECT_0)
            return false;
    }
    return false;
}

void NCPlayImage::Notifie(UINT message, WPARAM w, LPARAM l, HANDLE evenement)
{
    if (m_pCadre) m_pCadre->PosteMessage(message, w, l);
    if (evenement) Attend(evenement);
}

int NCPlayImage::Run()
{
    m_bLecture = true;
    const DWORD delai = m_pImages ? m_pImages->GetDelai() : 0;
    if (m_pVue) {
        m_pVue->SetLecteur(this);
        m_pVue->PrepareLecture();
        m_pVue->SetLecture(true);
        while (!m_bArretDemande && !Signale(m_hArret) && m_pVue->Suivante()) {
            if (m_pVue->IsDeplaceeParThread()) {
                Notifie(MSG_FILM_POSITION, WPARAM(m_pVue->GetPositionImage()), 0, m_hPosition);
                // The move is answered before this is posted, so that the redraw follows the
                // change of record.
                Notifie(MSG_SIMU_FILM, FILM_VUE, LPARAM(m_pVue), m_hImage);
            }
            // Dort may have used up the stop signal, so the loop must leave here; the test above
            // would no longer see it.
            if (!Dort(delai)) break;
        }
        m_pVue->SetLecture(false);
        m_pVue->SetLecteur(nullptr);
    }
    FinLecture();
    return 0;
}

void NCPlayImage::FinLecture()
{
    Notifie(MSG_FILM_FIN, 0, 0, nullptr);
    Attend(m_hFinAcquittee);
    SetEvent(m_hFin);
    m_bLecture = false;
}

void NCPlayImage::Arrete()
{
    // Every wait of the thread watches the stop, so it reaches its end (done) at once.
    m_bArretDemande = true;
    SetEvent(m_hFinAcquittee);
    // The qualified name is needed because the class's own Attend(HANDLE) hides the inherited one.
    CWinThread::Attend();
}

NCPlayImage* LancePlayImage(NCCadreSimulation* cadre, NCVueFilm* vue, NCImageParam* images)
{
    auto* thread = new NCPlayImage(cadre, vue, images);
    // Created suspended, the thread gets its priority before Run starts.
    if (!thread->CreateThread(CREATE_SUSPENDED)) {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(THREAD_PRIORITY_IDLE);
    thread->ResumeThread();
    return thread;
}
