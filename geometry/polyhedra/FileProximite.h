#pragma once
// Entities of one table taken nearest first by the distance of their first proximity record.
// The entries whose records an operation rebuilt are pushed again and an entry whose distance
// changed goes back with its new one, so no operation re-sorts the whole set.
#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace NCPolyTool {

template <class Distance>
class FileProximite {
public:
    // `distance(k, d)` gives entity k's first record distance; false when it has none.
    FileProximite(size_t taille, Distance distance) : m_candidat(taille, 0), m_distance(distance) {}

    // Takes k as a candidate and queues it; false (nothing queued) when it has no record.
    bool Ajoute(int k)
    {
        float d = 0.0f;
        if (!m_distance(k, d)) return false;
        m_candidat[size_t(k)] = 1;
        m_tas.push({d, k});
        return true;
    }

    // Queues a candidate again after its record was rebuilt; others are ignored.
    void Empile(int k)
    {
        float d = 0.0f;
        if (k >= 0 && k < int(m_candidat.size()) && m_candidat[size_t(k)] && m_distance(k, d)) m_tas.push({d, k});
    }

    // The next entry whose queued distance is still its own. Every entry taken out costs one
    // of `tours`; `ecarte(k)` drops an entry handled or gone before its distance is asked.
    template <class Ecarte>
    bool Suivant(int& k, long& tours, Ecarte ecarte)
    {
        while (!m_tas.empty() && tours-- > 0) {
            const Entree e = m_tas.top();
            m_tas.pop();
            float d = 0.0f;
            if (ecarte(e.second) || !m_distance(e.second, d)) continue;
            if (d != e.first) {
                m_tas.push({d, e.second});
                continue;
            }
            k = e.second;
            return true;
        }
        return false;
    }

private:
    using Entree = std::pair<float, int>;
    std::priority_queue<Entree, std::vector<Entree>, std::greater<Entree>> m_tas;
    std::vector<char> m_candidat;
    Distance m_distance;
};

} // namespace NCPolyTool
