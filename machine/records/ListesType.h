#pragma once
// The lists that own the records of one kind: chunked lists of records held by value, made a
// whole block at a time and never moved, so that a record keeps its address until its store
// is emptied. The store drives its 55 lists through ListeTypeBase without knowing their
// record classes.
#include <cstdlib>
#include <new>
#include <type_traits>
#include <vector>

#include "machine/records/Record.h"

namespace NCConsult {

class ListeTypeBase {
public:
    virtual ~ListeTypeBase() = default;
    // The next record of the kind, as its class's constructor made it.
    virtual Record* NouveauRecord() = 0;
    // Size of one record of the kind's class.
    virtual UINT TailleRecord() const = 0;
    virtual UINT NombreRecords() const = 0;
    // Records constructed so far (chunks x chunk size).
    virtual UINT CapaciteRecords() const = 0;
    virtual UINT TailleBlocRecords() const = 0;
    // Record i of the kind (the list grows to hold it).
    virtual Record* RecordIndice(UINT i) = 0;
    virtual Record* DernierRecord() = 0;
    // Releases every chunk and every record.
    virtual void VideRecords() = 0;
    // Bytes of the chunks and of the records' sources.
    virtual size_t TailleMemoire() const = 0;
};

// The records of one kind in chunks of at most a block (a block of more than
// SourcesRecords::MAX_RECORDS channel records is made of several chunks, made together). A
// chunk of channel records starts with the head of their sources, and each record knows its
// slot in the chunk.
template <class T>
class ListeType final : public ListeTypeBase {
public:
    // A list of records of kind genre: the records are made with that kind.
    ListeType(UINT tailleBloc, int genre);
    ListeType(const ListeType&) = delete;
    ListeType& operator=(const ListeType&) = delete;
    ~ListeType() override { VideRecords(); }

    Record* NouveauRecord() override { return Ajoute(); }
    UINT TailleRecord() const override { return UINT(sizeof(T)); }
    UINT NombreRecords() const override { return m_nNombre; }
    UINT CapaciteRecords() const override { return UINT(m_morceaux.size()) * m_nParMorceau; }
    UINT TailleBlocRecords() const override { return m_nTailleBloc; }
    Record* RecordIndice(UINT i) override { return Element(i); }
    Record* DernierRecord() override { return m_nNombre ? Adresse(m_nNombre - 1) : nullptr; }
    void VideRecords() override;
    size_t TailleMemoire() const override;

    // The next record (the list filled in order, inline).
    T* Ajoute()
    {
        if (m_nRestants == 0) [[unlikely]]
            Localise(m_nNombre);
        --m_nRestants;
        ++m_nNombre;
        return m_pSuivant++;
    }
    // Record i, the list grown to hold it (its count raised to i + 1).
    T* Element(UINT i);
    // Every record constructed so far takes the value (by the class's assignment, so each
    // owns its copy); the count becomes the capacity.
    void Remplit(const T& valeur);
    // The other list's records copied into this one's, which it replaces.
    void Copie(const ListeType& autre);

private:
    static constexpr bool kSources = std::is_base_of_v<RecordCanal, T>;
    static constexpr size_t kTete = kSources ? sizeof(SourcesRecords) : 0;
    static constexpr size_t kOctetsSources = kSources ? SourcesRecords::OCTETS_RECORD : 0;
    static_assert(alignof(T) <= alignof(std::max_align_t) && kTete % alignof(T) == 0);

    T* Premier(void* morceau) const { return reinterpret_cast<T*>(static_cast<char*>(morceau) + kTete); }
    T* Adresse(UINT i) const { return Premier(m_morceaux[i / m_nParMorceau]) + i % m_nParMorceau; }
    // The chunks of one more block.
    void NouveauBloc();
    // The append cursor at record i.
    void Localise(UINT i);

    UINT m_nTailleBloc;
    int m_nGenre;
    UINT m_nParMorceau;
    UINT m_nNombre = 0;
    std::vector<void*> m_morceaux;
    T* m_pSuivant = nullptr;
    UINT m_nRestants = 0; // records left after the cursor in its chunk
};

template <class T>
ListeType<T>::ListeType(UINT tailleBloc, int genre) : m_nTailleBloc(tailleBloc ? tailleBloc : 1), m_nGenre(genre)
{
    const UINT morceaux =
        kSources ? (m_nTailleBloc + SourcesRecords::MAX_RECORDS - 1) / SourcesRecords::MAX_RECORDS : 1;
    m_nParMorceau = (m_nTailleBloc + morceaux - 1) / morceaux;
}

template <class T>
void ListeType<T>::NouveauBloc()
{
    for (UINT m = 0; m * m_nParMorceau < m_nTailleBloc; ++m) {
        const size_t taille = kTete + (sizeof(T) + kOctetsSources) * m_nParMorceau;
        void* morceau = std::malloc(taille);
        if (!morceau) throw std::bad_alloc();
        T* premier = Premier(morceau);
        if constexpr (kSources)
            new (morceau) SourcesRecords(m_nParMorceau, reinterpret_cast<unsigned char*>(premier + m_nParMorceau));
        for (UINT i = 0; i < m_nParMorceau; ++i) {
            T* r = new (premier + i) T();
            r->SetType(m_nGenre);
            if constexpr (kSources) r->SetPlace(static_cast<unsigned char>(i));
        }
        m_morceaux.push_back(morceau);
    }
}

template <class T>
void ListeType<T>::Localise(UINT i)
{
    while (i >= CapaciteRecords()) NouveauBloc();
    m_pSuivant = Adresse(i);
    m_nRestants = m_nParMorceau - i % m_nParMorceau;
}

template <class T>
T* ListeType<T>::Element(UINT i)
{
    while (i >= CapaciteRecords()) NouveauBloc();
    if (i >= m_nNombre) {
        m_nNombre = i + 1;
        m_nRestants = 0;
    }
    return Adresse(i);
}

template <class T>
void ListeType<T>::VideRecords()
{
    for (void* morceau : m_morceaux) {
        T* premier = Premier(morceau);
        for (UINT i = 0; i < m_nParMorceau; ++i) premier[i].~T();
        if constexpr (kSources) static_cast<SourcesRecords*>(morceau)->~SourcesRecords();
        std::free(morceau);
    }
    m_morceaux.clear();
    m_nNombre = 0;
    m_pSuivant = nullptr;
    m_nRestants = 0;
}

template <class T>
size_t ListeType<T>::TailleMemoire() const
{
    size_t taille = m_morceaux.size() * (kTete + (sizeof(T) + kOctetsSources) * m_nParMorceau);
    if constexpr (kSources)
        for (void* morceau : m_morceaux) taille += static_cast<const SourcesRecords*>(morceau)->GetTaille();
    return taille;
}

template <class T>
void ListeType<T>::Remplit(const T& valeur)
{
    const UINT n = CapaciteRecords();
    for (UINT i = 0; i < n; ++i)
        if (Adresse(i) != &valeur) *Adresse(i) = valeur;
    m_nNombre = n;
    // The next record starts a new block.
    m_nRestants = 0;
}

template <class T>
void ListeType<T>::Copie(const ListeType& autre)
{
    if (&autre == this) return;
    VideRecords();
    for (UINT i = 0; i < autre.m_nNombre; ++i) *Ajoute() = *autre.Adresse(i);
}

// The block size of the list of each kind.
UINT GetTailleBlocType(int type);
// A new, empty list for the records of that kind (0 to 54).
ListeTypeBase* CreeListeType(int type);

} // namespace NCConsult
