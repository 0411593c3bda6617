/*
 * Stores the source of each record of a chunk as the number of a shared entry plus two signed-byte
 * line distances. Set looks for an entry that can already express the source and, when none fits,
 * rewrites the slot's own entry or asks Nouvelle for one. Each path ends in Prend, which keeps the
 * use counts, the entry number and the distances in step.
 */
#include "machine/records/SourcesRecords.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace NCConsult {

namespace {

// A distance of 127 fits, 128 needs another entry. Donne subtracts in long long, so two distant
// ints cannot overflow before this test.
bool IsOctet(long long d) { return d >= -128 && d <= 127; }

} // namespace

SourcesRecords::SourcesRecords(UINT n, unsigned char* rangs) : m_rangs(rangs), m_nRecords(static_cast<unsigned char>(n))
{
    std::memset(rangs, 0, n);
}

bool SourcesRecords::Donne(unsigned char e, const SourceRecord& s) const
{
    const SourceRecord& d = m_entrees[e].source;
    return d.programme == s.programme && d.fichier == s.fichier && IsOctet(static_cast<long long>(s.ligne) - d.ligne) &&
           IsOctet(static_cast<long long>(s.ligneFichier) - d.ligneFichier);
}

void SourcesRecords::Prend(UINT place, unsigned char e, const SourceRecord& s)
{
    const unsigned char actuelle = m_rangs[place];
    if (actuelle != e) {
        // Entry 0 is not counted, so leaving it never makes a dead entry.
        if (actuelle != 0 && --m_entrees[actuelle].records == 0) m_nMorte = actuelle;
        if (e != 0) ++m_entrees[e].records;
        m_rangs[place] = e;
    }
    m_nDernier = e;
    const SourceRecord& d = m_entrees[e].source;
    const int ecartLigne = s.ligne - d.ligne, ecartFichier = s.ligneFichier - d.ligneFichier;
    if (!m_bEcarts) {
        if (ecartLigne == 0 && ecartFichier == 0) return;
        // The first non-zero distance clears the whole area, since the bytes of the other slots
        // were never written and Get reads them from now on.
        std::memset(Ecarts(), 0, 2 * size_t(m_nRecords));
        m_bEcarts = true;
    }
    signed char* ecarts = Ecarts();
    ecarts[2 * place] = static_cast<signed char>(ecartLigne);
    ecarts[2 * place + 1] = static_cast<signed char>(ecartFichier);
}

void SourcesRecords::Set(UINT place, const SourceRecord& s)
{
    const unsigned char actuelle = m_rangs[place];
    // The slot's own entry, the record before's or the last one given: records of one line,
    // or of lines close together, come together.
    if (Donne(actuelle, s)) return Prend(place, actuelle, s);
    if (place > 0 && Donne(m_rangs[place - 1], s)) return Prend(place, m_rangs[place - 1], s);
    if (Donne(m_nDernier, s)) return Prend(place, m_nDernier, s);
    if (Donne(0, s)) return Prend(place, 0, s);
    if (actuelle != 0 && m_entrees[actuelle].records == 1) {
        // The record alone has its entry: it changes in place.
        m_entrees[actuelle].source = s;
        return Prend(place, actuelle, s);
    }
    Prend(place, Nouvelle(place, s), s);
}

unsigned char SourcesRecords::Nouvelle(UINT place, const SourceRecord& s)
{
    unsigned char n = 0;
    if (m_nMorte != 0 && m_entrees[m_nMorte].records == 0) {
        n = m_nMorte;
    } else if (m_nEntrees < 256) {
        if (m_nEntrees == m_nCapacite) {
            // The capacity goes 2, 4, 8 and so on up to 256, as far as a one-byte entry number
            // reaches.
            const auto capacite = static_cast<unsigned short>(m_nCapacite * 2 < 256 ? m_nCapacite * 2 : 256);
            Entree* entrees = new Entree[capacite];
            std::copy(m_entrees, m_entrees + m_nEntrees, entrees);
            if (m_entrees != m_internes) delete[] m_entrees;
            m_entrees = entrees;
            m_nCapacite = capacite;
        }
        n = static_cast<unsigned char>(m_nEntrees++);
    } else {
        // With at most 254 records, the 253 others and entry 0 take at most 254 of the 256
        // numbers, so the search ends on a free one.
        std::array<bool, 256> prises{};
        prises[0] = true;
        for (UINT i = 0; i < m_nRecords; ++i)
            if (i != place) prises[m_rangs[i]] = true;
        while (prises[n]) ++n;
    }
    m_nMorte = 0;
    m_entrees[n].source = s;
    // Prend adds the slot to the count afterwards.
    m_entrees[n].records = 0;
    return n;
}

} // namespace NCConsult
