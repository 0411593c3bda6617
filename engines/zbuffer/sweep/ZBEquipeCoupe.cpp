#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"

#include <chrono>

#include "engines/zbuffer/kernel/ZBNoyau.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// A pause in a spin: it leaves the core's other thread its share and saves power.
inline void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Spins until pret() holds or the spin's time is out; whether it holds. Every 64 pauses the
// clock is read and the core offered to another thread, so that on a loaded machine the spin
// does not hold up the threads it waits for.
template <class F>
bool Guette(F&& pret)
{
    const auto fin = std::chrono::steady_clock::now() + ZBEquipeCoupe::ATTENTE_ACTIVE;
    for (unsigned n = 1;; ++n) {
        if (pret()) return true;
        Pause();
        if (n % 64 == 0) {
            if (std::chrono::steady_clock::now() >= fin) return pret();
            std::this_thread::yield();
        }
    }
}

} // namespace

ZBEquipeCoupe::~ZBEquipeCoupe()
{
    m_arret.store(true);
    m_reveil.fetch_add(1);
    m_reveil.notify_all();
    for (std::thread& t : m_fils) t.join();
}

ZBTravailCoupe& ZBEquipeCoupe::Travail(int part)
{
    while (int(m_travaux.size()) <= part) m_travaux.push_back(std::make_unique<ZBTravailCoupe>());
    return *m_travaux[size_t(part)];
}

int ZBEquipeCoupe::Reclame(uint32_t generation)
{
    uint64_t e = m_etat.load(std::memory_order_acquire);
    for (;;) {
        const uint32_t parts = uint32_t(e >> 16) & 0xFFFF, suivante = uint32_t(e) & 0xFFFF;
        if (uint32_t(e >> 32) != generation || suivante >= parts) return -1;
        if (m_etat.compare_exchange_weak(e, e + 1, std::memory_order_acq_rel, std::memory_order_acquire))
            return int(suivante);
    }
}

void ZBEquipeCoupe::Travaille(uint32_t generation)
{
    for (int part = Reclame(generation); part >= 0; part = Reclame(generation)) {
        // The call's function stays until every claimed part is done.
        (*m_tache)(part);
        m_terminees.fetch_add(1);
        if (m_appelantEndormi.load()) m_terminees.notify_all();
    }
}

void ZBEquipeCoupe::Execute(int n, const std::function<void(int)>& f)
{
    if (n <= 1) {
        f(0);
        return;
    }
    for (int part = 0; part < n; ++part) Travail(part);
    while (int(m_fils.size()) < n - 1) m_fils.emplace_back([this] { Boucle(); });
    const uint32_t generation = ++m_generation;
    m_tache = &f;
    m_terminees.store(0, std::memory_order_relaxed);
    m_etat.store(Etat(generation, uint32_t(n), 1));
    m_reveil.store(generation);
    if (m_endormis.load()) m_reveil.notify_all();
    f(0);
    // The parts no thread has claimed yet run here; then those the threads took.
    int miennes = 1;
    for (int part = Reclame(generation); part >= 0; part = Reclame(generation)) {
        f(part);
        ++miennes;
    }
    const int attendues = n - miennes;
    const auto fini = [&] { return m_terminees.load(std::memory_order_acquire) >= attendues; };
    if (!Guette(fini)) {
        m_appelantEndormi.store(1);
        for (int v = m_terminees.load(); v < attendues; v = m_terminees.load()) m_terminees.wait(v);
        m_appelantEndormi.store(0);
    }
    m_tache = nullptr;
}

void ZBEquipeCoupe::Boucle()
{
    uint32_t vue = 0;
    for (;;) {
        const auto nouvelle = [&] { return m_reveil.load(std::memory_order_acquire) != vue; };
        if (!Guette(nouvelle)) {
            m_endormis.fetch_add(1);
            m_reveil.wait(vue);
            m_endormis.fetch_sub(1);
        }
        if (m_arret.load()) return;
        vue = m_reveil.load(std::memory_order_acquire);
        Travaille(vue);
    }
}

ZBTravailCoupe& ZBTravail(ZBEtatNoyau& k, int part)
{
    if (!k.equipe) k.equipe = std::make_unique<ZBEquipeCoupe>();
    return k.equipe->Travail(part);
}
