#pragma once
// The large scratch arrays of the repair's steps (a value or a few a corner, a side or a
// facet), handed back to the store their owner keeps instead of being freed: the arrays of the
// next steps take them, their pages already touched, where fresh arrays would take new pages
// from the system (a fault each) and give them back at the end of the step.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace NCPolyTool {

class AreneTampons;

class TamponsEtapes {
public:
    // An array of values of T, uninitialised, that goes back to its store when it goes.
    template <class T>
    class Tampon {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

    public:
        Tampon() = default;
        Tampon(TamponsEtapes& store, size_t n)
            : m_store(&store), m_valeurs(static_cast<T*>(store.Prend(sizeof(T) * n, m_octets))), m_nombre(n)
        {
        }
        Tampon(Tampon&& autre) noexcept { Echange(autre); }
        Tampon& operator=(Tampon&& autre) noexcept
        {
            Tampon(std::move(autre)).Echange(*this);
            return *this;
        }
        Tampon(const Tampon&) = delete;
        Tampon& operator=(const Tampon&) = delete;
        ~Tampon() { Rend(); }

        T* get() const { return m_valeurs; }
        T& operator[](size_t i) const { return m_valeurs[i]; }
        size_t size() const { return m_nombre; }
        T* begin() const { return m_valeurs; }
        T* end() const { return m_valeurs + m_nombre; }
        // Back to the store now (empty afterwards).
        void Rend()
        {
            if (m_store && m_valeurs) m_store->Garde(m_valeurs, m_octets);
            m_valeurs = nullptr;
            m_nombre = 0;
            m_octets = 0;
        }

    private:
        void Echange(Tampon& autre) noexcept
        {
            std::swap(m_store, autre.m_store);
            std::swap(m_valeurs, autre.m_valeurs);
            std::swap(m_nombre, autre.m_nombre);
            std::swap(m_octets, autre.m_octets);
        }
        TamponsEtapes* m_store = nullptr;
        size_t m_octets = 0;
        T* m_valeurs = nullptr;
        size_t m_nombre = 0;
    };

    TamponsEtapes() = default;
    TamponsEtapes(const TamponsEtapes&) = delete;
    TamponsEtapes& operator=(const TamponsEtapes&) = delete;
    ~TamponsEtapes() { Vide(); }

    // An array of n values (taken and given back by one thread at a time).
    template <class T>
    Tampon<T> Prend(size_t n)
    {
        return Tampon<T>(*this, n);
    }
    // Frees the arrays kept (those taken stay theirs and come back to the store).
    void Vide();
    // Empties the store as the scope ends: declared before the arrays of the scope, it goes
    // after them.
    class PorteeVide {
    public:
        explicit PorteeVide(TamponsEtapes& store) : m_store(store) {}
        PorteeVide(const PorteeVide&) = delete;
        PorteeVide& operator=(const PorteeVide&) = delete;
        ~PorteeVide() { m_store.Vide(); }

    private:
        TamponsEtapes& m_store;
    };
    // The arrays kept and their octets.
    size_t Gardes() const { return m_gardes.size(); }
    size_t OctetsGardes() const;

private:
    friend class AreneTampons;
    // The smallest array kept that holds the octets (its size in taille), else a new one.
    void* Prend(size_t octets, size_t& taille);
    void Garde(void* bloc, size_t taille);
    struct Bloc {
        void* adresse;
        size_t octets;
    };
    std::vector<Bloc> m_gardes;
};

// Small arrays carved out of the store's arrays, for a step that makes and drops many of them
// (the grid cells' indexes of the contraction): their pages were touched by the earlier steps,
// where fresh small arrays would take new pages from the system. Sizes go by powers of two and
// an array given back serves the next one of its size; the store gets its arrays back with
// the arena (taken and given back by one thread at a time).
class AreneTampons {
public:
    explicit AreneTampons(TamponsEtapes& store) : m_store(store) {}
    AreneTampons(const AreneTampons&) = delete;
    AreneTampons& operator=(const AreneTampons&) = delete;
    ~AreneTampons();

    void* Prend(size_t octets);
    void Rend(void* valeurs, size_t octets);
    // From the arena, or from the heap without one.
    static void* Prend(AreneTampons* arene, size_t octets)
    {
        return arene ? arene->Prend(octets) : ::operator new(octets);
    }
    static void Rend(AreneTampons* arene, void* valeurs, size_t octets)
    {
        if (arene)
            arene->Rend(valeurs, octets);
        else
            ::operator delete(valeurs);
    }
    // The octets taken from the store.
    size_t Octets() const;
    // The octets of the arrays handed out and not given back (by their size class).
    size_t EnService() const { return m_enService; }

    // For the standard containers.
    template <class T>
    struct Allocateur {
        using value_type = T;
        AreneTampons* arene = nullptr;
        Allocateur() = default;
        explicit Allocateur(AreneTampons* a) : arene(a) {}
        template <class U>
        Allocateur(const Allocateur<U>& autre) : arene(autre.arene)
        {
        }
        T* allocate(size_t n) { return static_cast<T*>(AreneTampons::Prend(arene, n * sizeof(T))); }
        void deallocate(T* p, size_t n) { AreneTampons::Rend(arene, p, n * sizeof(T)); }
        template <class U>
        bool operator==(const Allocateur<U>& autre) const
        {
            return arene == autre.arene;
        }
    };

private:
    // Sizes of 16 << c octets.
    static constexpr size_t Classes = 40;
    static size_t Classe(size_t octets);
    // The store's arrays are asked for at least this much at a time.
    static constexpr size_t Morceau = size_t(1) << 18;
    struct Libre {
        Libre* suivant;
    };
    struct Bloc {
        void* adresse;
        size_t octets;
    };
    TamponsEtapes& m_store;
    std::vector<Bloc> m_blocs;
    char* m_suite = nullptr;
    size_t m_reste = 0;
    size_t m_enService = 0;
    Libre* m_libres[Classes] = {};
};

} // namespace NCPolyTool
