#include "geometry/polyhedra/CalculParallele.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>

namespace NCPolyTool {

namespace {

// ORVANIX_THREADS when set, else the machine's threads up to the cap.
int FilsMachine(int plafond)
{
    if (const char* v = std::getenv("ORVANIX_THREADS"); v && *v) return std::max(1, std::atoi(v));
    return std::clamp(int(std::thread::hardware_concurrency()), 1, plafond);
}

// The kept threads: each waits for a call whose count reaches its rank, runs its part and waits
// again. Made as calls first ask for them and never ended (the process's exit ends them), so
// they are detached and their state is never freed.
class Equipe {
public:
    static constexpr int Max = 64;

    static Equipe& Instance()
    {
        static Equipe* equipe = new Equipe;
        return *equipe;
    }

    bool Lance(int n, void (*tache)(void*, int), void* contexte)
    {
        if (n < 1 || n > Max) return false;
        // A child made by fork has none of the threads (and may hold the lock as some thread
        // held it at the fork): its calls start threads of their own.
        if (::getpid() != m_processus) return false;
        // Lent to one call at a time.
        if (m_pretee.exchange(true, std::memory_order_acquire)) return false;
        {
            std::lock_guard<std::mutex> garde(m_verrou);
            try {
                // A thread made now has seen no call yet: it takes the one that follows.
                for (; m_fils < n; ++m_fils) std::thread(&Equipe::Boucle, this, m_fils, m_appel).detach();
            } catch (const std::exception&) {
            }
            if (m_fils < n) {
                m_pretee.store(false, std::memory_order_release);
                return false;
            }
            m_tache = tache;
            m_contexte = contexte;
            m_nombre = n;
            m_restants = n;
            ++m_appel;
        }
        m_travail.notify_all();
        {
            std::unique_lock<std::mutex> verrou(m_verrou);
            m_fin.wait(verrou, [this] { return m_restants == 0; });
        }
        m_pretee.store(false, std::memory_order_release);
        return true;
    }

private:
    void Boucle(int rang, uint64_t vu)
    {
        std::unique_lock<std::mutex> verrou(m_verrou);
        for (;;) {
            m_travail.wait(verrou, [&] { return m_appel != vu && rang < m_nombre; });
            vu = m_appel;
            void (*tache)(void*, int) = m_tache;
            void* contexte = m_contexte;
            verrou.unlock();
            tache(contexte, rang);
            verrou.lock();
            if (--m_restants == 0) m_fin.notify_one();
        }
    }

    const pid_t m_processus = ::getpid();
    std::atomic<bool> m_pretee{false};
    std::mutex m_verrou;
    std::condition_variable m_travail, m_fin;
    int m_fils = 0;
    uint64_t m_appel = 0;
    void (*m_tache)(void*, int) = nullptr;
    void* m_contexte = nullptr;
    int m_nombre = 0;
    int m_restants = 0;
};

} // namespace

bool SurFilsGardes(int n, void (*tache)(void*, int), void* contexte)
{
    return Equipe::Instance().Lance(n, tache, contexte);
}

int NombreFilsCalcul()
{
    static const int fils = FilsMachine(8);
    return fils;
}

int NombreFilsCalculLarge()
{
    static const int fils = FilsMachine(FilsCalculLarge);
    return fils;
}

} // namespace NCPolyTool
