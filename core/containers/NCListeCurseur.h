#pragma once
// Forward cursor over a singly or doubly linked list of any element type: it follows the
// untyped next links that every node starts with.
#include "core/containers/NCListeD.h"
#include "core/containers/NCListeS.h"

class NCListeCurseur {
public:
    NCListeCurseur() = default;
    template <class T>
    explicit NCListeCurseur(const NCListeS<T>& liste)
    {
        Init(liste);
    }
    template <class T>
    explicit NCListeCurseur(const NCListeD<T>& liste)
    {
        Init(liste);
    }

    // Binds the cursor to a list and goes to its first node.
    template <class T>
    void Init(const NCListeS<T>& liste)
    {
        m_liste = &liste;
        m_premier = &PremierS<T>;
        m_valeur = &ValeurS<T>;
        Debut();
    }
    template <class T>
    void Init(const NCListeD<T>& liste)
    {
        m_liste = &liste;
        m_premier = &PremierD<T>;
        m_valeur = &ValeurD<T>;
        Debut();
    }

    // Current node = the list's first node (null without a list), index 0.
    void Debut();
    // Takes the next link; false when the end (a null node) is reached.
    bool Suivant();
    bool EstFin() const { return m_courant == nullptr; }
    UINT GetIndex() const { return m_index; }
    // Untyped address of the current value; null at the end.
    void* GetElement() const;
    template <class T>
    T* GetValeur() const
    {
        return static_cast<T*>(GetElement());
    }

private:
    template <class T>
    static NCLien* PremierS(const void* l)
    {
        return static_cast<const NCListeS<T>*>(l)->GetPremier();
    }
    template <class T>
    static NCLien* PremierD(const void* l)
    {
        return static_cast<const NCListeD<T>*>(l)->GetPremier();
    }
    template <class T>
    static void* ValeurS(NCLien* n)
    {
        return &static_cast<NCNoeudListeS<T>*>(n)->valeur;
    }
    template <class T>
    static void* ValeurD(NCLien* n)
    {
        return &static_cast<NCNoeudListeD<T>*>(n)->valeur;
    }

    const void* m_liste = nullptr;
    NCLien* m_courant = nullptr;
    UINT m_index = 0;
    NCLien* (*m_premier)(const void*) = nullptr;
    void* (*m_valeur)(NCLien*) = nullptr;
};
