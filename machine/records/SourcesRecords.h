#pragma once
// Where the channel records of one chunk of a list come from. The records of a chunk come
// from few programs and files, at lines close to each other: a chunk keeps a few sources as
// entries and each record an entry's number and its two lines' distances from the entry's,
// in bytes, so that a channel record's header stays 16 bytes in place of 32.
#include <cstddef>

#include "platform/win32/WinTypes.h"

namespace NCConsult {

// The block that made a channel record: the program and line of the channel, and the program
// file of the channel's controller (-1 none) with the block's line in it.
struct SourceRecord {
    int programme = 0;
    int ligne = 0;
    int fichier = -1;
    int ligneFichier = 0;

    bool operator==(const SourceRecord&) const = default;
};

// The head of a chunk of channel records, just before its first record. Entry 0 is the empty
// source, which every record has until given another.
class alignas(16) SourcesRecords {
public:
    // Slot numbers of a chunk fit in a byte, 255 standing for a record outside any list; with
    // entry 0 kept, a free entry number is always left for a new source.
    static constexpr UINT MAX_RECORDS = 254;

    // Bytes a chunk keeps for each of its records beside the head: its entry number and its
    // two line distances.
    static constexpr UINT OCTETS_RECORD = 3;

    // A chunk of n records (at most MAX_RECORDS) whose entry numbers are at rangs, all set to 0,
    // followed by room for their line distances (OCTETS_RECORD bytes a record in all).
    SourcesRecords(UINT n, unsigned char* rangs);
    SourcesRecords(const SourcesRecords&) = delete;
    SourcesRecords& operator=(const SourcesRecords&) = delete;
    ~SourcesRecords()
    {
        if (m_entrees != m_internes) delete[] m_entrees;
    }

    SourceRecord Get(UINT place) const
    {
        SourceRecord s = m_entrees[m_rangs[place]].source;
        if (m_bEcarts) {
            const signed char* e = Ecarts();
            s.ligne += e[2 * place];
            s.ligneFichier += e[2 * place + 1];
        }
        return s;
    }
    // Gives the record of that slot source s.
    void Set(UINT place, const SourceRecord& s);
    // Heap bytes of the entries.
    size_t GetTaille() const { return m_entrees != m_internes ? m_nCapacite * sizeof(Entree) : 0; }

private:
    struct Entree {
        SourceRecord source;
        UINT records = 0; // records that have it (not counted for entry 0)
    };
    // Whether entry e gives s within a byte's distance of its lines.
    bool Donne(unsigned char e, const SourceRecord& s) const;
    // The slot takes entry e for s.
    void Prend(UINT place, unsigned char e, const SourceRecord& s);
    // An entry for s: a dead one when there is, else a new one; every number being taken, one
    // no record other than the slot's uses any more.
    unsigned char Nouvelle(UINT place, const SourceRecord& s);

    // The empty source and one more live in the head: most chunks need no other, and a chunk
    // is made without an allocation of its own.
    static constexpr UINT kInternes = 2;

    // The two line distances of each slot, after the entry numbers.
    signed char* Ecarts() const { return reinterpret_cast<signed char*>(m_rangs + m_nRecords); }

    // Pointers first and small counts, so that the head takes 64 bytes.
    Entree* m_entrees = m_internes; // m_internes, or on the heap once more are needed
    unsigned char* m_rangs;
    unsigned short m_nEntrees = 1; // up to 256
    unsigned short m_nCapacite = kInternes;
    unsigned char m_nRecords;
    unsigned char m_nDernier = 0; // the entry given last
    unsigned char m_nMorte = 0;   // an entry no record has (0 when none known)
    bool m_bEcarts = false;       // the line distances are written (all 0 until then)
    Entree m_internes[kInternes];
};
static_assert(sizeof(SourcesRecords) == 64);

} // namespace NCConsult
