#pragma once
// The storage of the mesh entities' tables: one range of address space reserved once (32 GiB,
// its pages taken from the system only when touched), in which every table of vertices, edges
// and facets lies. A link between entities is then an entity's distance from the range's start
// in steps of 8 bytes, 4 bytes where a pointer takes 8, read back without any lookup, and it
// stays valid wherever the table lies in the range.
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace NCPolyTool {

namespace AreneEntites {

constexpr std::uintptr_t Pas = 8;
constexpr std::size_t Taille = std::size_t(1) << 35;

// The range's start, 0 until the first table takes storage. Written once, under the arena's lock,
// before any storage of the range is handed out.
inline std::atomic<std::uintptr_t> debut{0};

// Storage of at least octets bytes (0 gives null), aligned to a page, its pages fresh (zero);
// throws std::bad_alloc when the range is full or cannot be reserved.
void* Alloue(std::size_t octets);
// The storage resized to octets bytes, its contents kept up to the smaller size; it shrinks
// where it lies and grows by moving its pages to a free piece of the range (copied only when
// the move fails). Null gives
// Alloue(octets), 0 bytes frees it and gives null. Throws std::bad_alloc, the storage untouched.
void* Realloue(void* stockage, std::size_t octets);
// Gives the storage's pages back to the system and its addresses to the range (null: nothing).
void Libere(void* stockage);

} // namespace AreneEntites

// A link to an entity of a table: read as a pointer to the entity (null for none), set from one.
// The entity must lie in the entities' storage; a link to anything else stops the program, as
// it could only be read back as another address.
template <class T>
class Lien {
public:
    Lien() = default;
    Lien(T* p) : m_pas(Pas(p)) {}
    Lien& operator=(T* p)
    {
        m_pas = Pas(p);
        return *this;
    }
    operator T*() const { return Pointeur(); }
    // The link's code, and the code a link to p would hold: 0 for null, and for an address
    // outside the storage one that no link holds. Walks that compare many links with the same
    // entity compare codes instead of reading each link back.
    uint32_t Code() const { return m_pas; }
    static uint64_t CodeDe(const T* p)
    {
        if (!p) return 0;
        const std::uintptr_t d =
            reinterpret_cast<std::uintptr_t>(p) - AreneEntites::debut.load(std::memory_order_relaxed);
        if (d >= AreneEntites::Taille || d % AreneEntites::Pas) return uint64_t(1) << 32;
        return d / AreneEntites::Pas;
    }
    T* operator->() const { return Pointeur(); }
    T& operator*() const { return *Pointeur(); }

private:
    T* Pointeur() const
    {
        const std::uintptr_t a =
            AreneEntites::debut.load(std::memory_order_relaxed) + std::uintptr_t(m_pas) * AreneEntites::Pas;
        return m_pas ? reinterpret_cast<T*>(a) : nullptr;
    }
    static uint32_t Pas(const T* p)
    {
        if (!p) return 0;
        const std::uintptr_t d =
            reinterpret_cast<std::uintptr_t>(p) - AreneEntites::debut.load(std::memory_order_relaxed);
        if (d >= AreneEntites::Taille || d % AreneEntites::Pas) HorsArene(p);
        return uint32_t(d / AreneEntites::Pas);
    }
    [[noreturn]] static void HorsArene(const void* p);

    uint32_t m_pas = 0;
};

[[noreturn]] void LienHorsArene(const void* p);

template <class T>
void Lien<T>::HorsArene(const void* p)
{
    LienHorsArene(p);
}

} // namespace NCPolyTool
