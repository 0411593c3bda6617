#pragma once
// The threads of a kernel that share the cuts of a batch of moves: each takes its own part of a
// grid's tiles and has its own scratch; the calling thread is part 0. The kernel owns one, made
// when it first cuts.
//
// A call's jobs are short (a tenth of a millisecond for a kit block), so the team wakes and ends
// without a condition variable: the call publishes a generation on an atomic word that the
// threads spin on for a few microseconds after their last job before sleeping on it; a part is
// claimed by whichever thread comes first, the calling thread taking those still unclaimed once
// its own is done, so that it never waits for a thread that has not woken yet.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engines/zbuffer/sweep/ZBTravailCoupe.h"

struct ZBEtatNoyau;

class ZBEquipeCoupe {
public:
    ZBEquipeCoupe() = default;
    ZBEquipeCoupe(const ZBEquipeCoupe&) = delete;
    ZBEquipeCoupe& operator=(const ZBEquipeCoupe&) = delete;
    ~ZBEquipeCoupe();

    // The scratch of a part (made on first use).
    ZBTravailCoupe& Travail(int part);
    // Runs f(part) once for each of the parts 0 .. n - 1, part 0 on the calling thread and each
    // other on the first thread to claim it (the calling thread included, once part 0 is done),
    // and returns when every part is done. Calls do not overlap: one caller at a time.
    void Execute(int n, const std::function<void(int)>& f);

    // How long a thread spins for the next call after its last job, and the calling thread for
    // the parts still running once it has none left to take, before sleeping.
    static constexpr std::chrono::microseconds ATTENTE_ACTIVE{50};

private:
    void Boucle();
    // Claims the next part of generation `generation`: its number, or -1 when none is left.
    int Reclame(uint32_t generation);
    // Runs the parts of generation `generation` that this thread claims.
    void Travaille(uint32_t generation);

    // The call's state in one word, so that a claim sees the generation and part count it
    // belongs to: generation (32 bits), parts (16 bits), next unclaimed part (16 bits).
    static uint64_t Etat(uint32_t generation, uint32_t parts, uint32_t suivante)
    {
        return (uint64_t(generation) << 32) | (uint64_t(parts) << 16) | uint64_t(suivante);
    }

    std::vector<std::unique_ptr<ZBTravailCoupe>> m_travaux;
    std::vector<std::thread> m_fils;
    const std::function<void(int)>* m_tache = nullptr;
    std::atomic<uint64_t> m_etat{0};
    // The generation again, as the word sleeping threads wait on; how many sleep there.
    std::atomic<uint32_t> m_reveil{0};
    std::atomic<int> m_endormis{0};
    // The parts the other threads finished in this call; whether the caller sleeps on it.
    std::atomic<int> m_terminees{0};
    std::atomic<int> m_appelantEndormi{0};
    std::atomic<bool> m_arret{false};
    uint32_t m_generation = 0;
};

// The scratch of part `part` of the kernel's cuts.
ZBTravailCoupe& ZBTravail(ZBEtatNoyau& k, int part);
