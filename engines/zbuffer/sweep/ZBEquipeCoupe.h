#pragma once
// The threads of a kernel that share the cuts of a batch of moves: each takes its own part of a
// grid's tiles and has its own scratch; the calling thread is part 0. The kernel owns one, made
// when it first cuts.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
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
    // Runs f(part) for the parts 0 .. n - 1 at once, part 0 on the calling thread, and returns
    // when every part is done.
    void Execute(int n, const std::function<void(int)>& f);

private:
    void Boucle(int part);

    std::vector<std::unique_ptr<ZBTravailCoupe>> m_travaux;
    std::vector<std::thread> m_fils;
    std::mutex m_verrou;
    std::condition_variable m_depart, m_fin;
    const std::function<void(int)>* m_tache = nullptr;
    int m_parts = 0;
    unsigned m_generation = 0;
    int m_restants = 0;
    bool m_arret = false;
};

// The scratch of part `part` of the kernel's cuts.
ZBTravailCoupe& ZBTravail(ZBEtatNoyau& k, int part);
