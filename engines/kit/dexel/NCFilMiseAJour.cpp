#include "engines/kit/dexel/NCFilMiseAJour.h"

#include <chrono>
#include <immintrin.h>

namespace {

// Spins while pret() is false, for at most the duration (the clock read every 64 pauses,
// the core offered every 1,024): whether it became true.
template <class F>
bool Guette(std::chrono::microseconds duree, F&& pret)
{
    const auto fin = std::chrono::steady_clock::now() + duree;
    for (unsigned i = 1;; ++i) {
        if (pret()) return true;
        _mm_pause();
        if (i % 1024 == 0) std::this_thread::yield();
        if (i % 64 == 0 && std::chrono::steady_clock::now() >= fin) return pret();
    }
}

} // namespace

NCFilMiseAJour::~NCFilMiseAJour()
{
    if (!m_fil.joinable()) return;
    {
        std::unique_lock<std::mutex> verrou(m_mutex);
        m_fin.wait(verrou, [this] { return !m_enCours.load(std::memory_order_relaxed); });
        m_arret = true;
        m_arretDemande.store(true, std::memory_order_release);
    }
    m_reveil.notify_one();
    m_fil.join();
}

void NCFilMiseAJour::Lance(std::function<void()> tache)
{
    std::unique_lock<std::mutex> verrou(m_mutex);
    m_fin.wait(verrou, [this] { return !m_enCours.load(std::memory_order_relaxed); });
    m_tache = std::move(tache);
    m_enCours.store(true, std::memory_order_release);
    if (!m_fil.joinable()) m_fil = std::thread([this] { Boucle(); });
    verrou.unlock();
    m_reveil.notify_one();
}

void NCFilMiseAJour::Attends()
{
    if (!IsEnCours() || IsFil()) return;
    // A refresh ends soon after the cut it runs beside: the waiting thread spins a while
    // before it sleeps, so that it is not woken late on a loaded machine.
    if (Guette(ATTENTE_ACTIVE, [this] { return !IsEnCours(); })) return;
    std::unique_lock<std::mutex> verrou(m_mutex);
    m_fin.wait(verrou, [this] { return !m_enCours.load(std::memory_order_relaxed); });
}

void NCFilMiseAJour::Boucle()
{
    // Noted by the thread itself before it takes its first job, so that the job's own waits
    // know it (noted by the caller, after the thread started, the job could begin first and
    // wait for itself).
    m_id.store(std::this_thread::get_id(), std::memory_order_release);
    std::unique_lock<std::mutex> verrou(m_mutex);
    for (;;) {
        m_reveil.wait(verrou, [this] { return m_arret || m_tache; });
        if (m_arret) return;
        std::function<void()> tache = std::move(m_tache);
        m_tache = nullptr;
        verrou.unlock();
        tache();
        verrou.lock();
        m_enCours.store(false, std::memory_order_release);
        m_fin.notify_all();
        // The next job comes once the caller's cut and the next block's preparation are done:
        // the thread spins for it a while before it sleeps.
        verrou.unlock();
        Guette(ATTENTE_ACTIVE, [this] { return IsEnCours() || m_arretDemande.load(std::memory_order_acquire); });
        verrou.lock();
    }
}
