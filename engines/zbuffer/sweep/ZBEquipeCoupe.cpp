#include "engines/zbuffer/sweep/ZBEquipeCoupe.h"

#include "engines/zbuffer/kernel/ZBNoyau.h"

ZBEquipeCoupe::~ZBEquipeCoupe()
{
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        m_arret = true;
    }
    m_depart.notify_all();
    for (std::thread& t : m_fils) t.join();
}

ZBTravailCoupe& ZBEquipeCoupe::Travail(int part)
{
    while (int(m_travaux.size()) <= part) m_travaux.push_back(std::make_unique<ZBTravailCoupe>());
    return *m_travaux[size_t(part)];
}

void ZBEquipeCoupe::Execute(int n, const std::function<void(int)>& f)
{
    if (n <= 1) {
        f(0);
        return;
    }
    for (int part = 0; part < n; ++part) Travail(part);
    while (int(m_fils.size()) < n - 1) {
        const int part = int(m_fils.size()) + 1;
        m_fils.emplace_back([this, part] { Boucle(part); });
    }
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        m_tache = &f;
        m_parts = n;
        m_restants = n - 1;
        ++m_generation;
    }
    m_depart.notify_all();
    f(0);
    std::unique_lock<std::mutex> attente(m_verrou);
    m_fin.wait(attente, [this] { return m_restants == 0; });
    m_tache = nullptr;
}

void ZBEquipeCoupe::Boucle(int part)
{
    unsigned vue = 0;
    for (;;) {
        const std::function<void(int)>* tache = nullptr;
        {
            std::unique_lock<std::mutex> attente(m_verrou);
            m_depart.wait(attente, [&] { return m_arret || (m_generation != vue && part < m_parts); });
            if (m_arret) return;
            vue = m_generation;
            tache = m_tache;
        }
        (*tache)(part);
        std::lock_guard<std::mutex> garde(m_verrou);
        if (--m_restants == 0) m_fin.notify_one();
    }
}

ZBTravailCoupe& ZBTravail(ZBEtatNoyau& k, int part)
{
    if (!k.equipe) k.equipe = std::make_unique<ZBEquipeCoupe>();
    return k.equipe->Travail(part);
}
