#pragma once
// Records that few of a repair's entities hold, and only during the sewing passes (a border
// vertex's or edge's proximity record): an entity keeps its record's 4-byte number, 0 for none,
// in place of pointers that each of the millions of entities would carry. The number moves with
// the entity wherever the tables move it (a copy copies the record, a grown table's storage
// keeps the number as it is). The records lie in blocks that never move, so that one stays
// where it is while another thread adds its own (a table copied on several threads copies its
// entities' records); the blocks are freed when the last record goes, so that the store takes
// memory only while the sewing's records live.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "core/containers/NCListeS.h"

namespace NCPolyTool {

class NCProjectionArete;
class NCProjectionSommet;
class NCSommet;

template <class R>
class MagasinAnnexes {
public:
    static MagasinAnnexes& Instance()
    {
        static MagasinAnnexes magasin;
        return magasin;
    }

    // A new record, value-initialised, and its number (never 0).
    uint32_t Ajoute()
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        ++m_vivants;
        if (!m_libres.empty()) {
            const uint32_t n = m_libres.back();
            m_libres.pop_back();
            return n;
        }
        const uint32_t n = m_suivant;
        const uint32_t bloc = (n - 1) >> BitsBloc;
        if (bloc >= MaxBlocs) {
            --m_vivants;
            throw std::bad_alloc();
        }
        if (!m_blocs[bloc].load(std::memory_order_relaxed))
            m_blocs[bloc].store(new R[TailleBloc](), std::memory_order_release);
        ++m_suivant;
        return n;
    }
    // Withdraws record n, which is reset for the next one to take it.
    void Retire(uint32_t n)
    {
        (*this)[n] = R();
        std::lock_guard<std::mutex> verrou(m_verrou);
        if (--m_vivants > 0) {
            m_libres.push_back(n);
            return;
        }
        for (uint32_t b = 0; b < MaxBlocs && m_blocs[b].load(std::memory_order_relaxed); ++b)
            delete[] m_blocs[b].exchange(nullptr, std::memory_order_relaxed);
        m_suivant = 1;
        std::vector<uint32_t>().swap(m_libres);
    }
    R& operator[](uint32_t n)
    {
        return m_blocs[(n - 1) >> BitsBloc].load(std::memory_order_acquire)[(n - 1) & (TailleBloc - 1)];
    }
    // The records held now.
    uint32_t Vivants()
    {
        std::lock_guard<std::mutex> verrou(m_verrou);
        return m_vivants;
    }

private:
    MagasinAnnexes() = default;

    static constexpr uint32_t BitsBloc = 12;
    static constexpr uint32_t TailleBloc = 1u << BitsBloc;
    static constexpr uint32_t MaxBlocs = 1u << 16;

    std::mutex m_verrou;
    std::atomic<R*> m_blocs[MaxBlocs] = {};
    uint32_t m_suivant = 1;
    uint32_t m_vivants = 0;
    std::vector<uint32_t> m_libres;
};

// An edge's records: its own proximity record, and the vertices whose records name it.
struct AnnexeArete {
    NCProjectionArete* projection = nullptr;
    NCListeS<NCSommet*>* sommetsProches = nullptr;
};

inline MagasinAnnexes<AnnexeArete>& AnnexesAretes() { return MagasinAnnexes<AnnexeArete>::Instance(); }
inline MagasinAnnexes<NCProjectionSommet*>& AnnexesSommets() { return MagasinAnnexes<NCProjectionSommet*>::Instance(); }

} // namespace NCPolyTool
