#pragma once
// A thread that runs one job at a time beside its caller: the kit's display of a block meshes
// and sends its pieces there while the caller cuts the next block. A job is handed over by
// Lance and waited for by Attends; the thread sleeps between jobs and is made on first use.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class NCFilMiseAJour {
public:
    NCFilMiseAJour() = default;
    NCFilMiseAJour(const NCFilMiseAJour&) = delete;
    NCFilMiseAJour& operator=(const NCFilMiseAJour&) = delete;
    // Waits for the job under way, then ends the thread.
    ~NCFilMiseAJour();

    // Runs the job on the thread once the one under way is done.
    void Lance(std::function<void()> tache);
    // Returns once no job is under way (at once on the thread itself, whose job is its own).
    void Attends();
    // A job was handed over and is not done yet.
    bool IsEnCours() const { return m_enCours.load(std::memory_order_acquire); }
    // The calling thread is this one.
    bool IsFil() const { return std::this_thread::get_id() == m_id.load(std::memory_order_acquire); }

    // How long the waiting thread spins for the job's end, and the thread for the next job,
    // before sleeping.
    static constexpr std::chrono::microseconds ATTENTE_ACTIVE{500};

private:
    void Boucle();

    std::thread m_fil;
    std::atomic<std::thread::id> m_id{};
    std::mutex m_mutex;
    std::condition_variable m_reveil, m_fin;
    std::function<void()> m_tache;
    std::atomic<bool> m_enCours{false};
    bool m_arret = false;
    std::atomic<bool> m_arretDemande{false};
};
