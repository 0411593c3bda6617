#pragma once
// Singly linked list: appending is cheap; indexed access walks from the first node.
#include "core/containers/NCListe.h"
#include "core/containers/NCNoeudListe.h"

template <class T>
class NCListeS : public NCListe<T> {
public:
    NCListeS() = default;
    NCListeS(const NCListeS& autre) : NCListe<T>() { CopieNoeuds(autre); }
    NCListeS& operator=(const NCListeS& autre)
    {
        if (&autre != this) {
            Vide();
            CopieNoeuds(autre);
        }
        return *this;
    }
    ~NCListeS() override { Libere(); }

    void Vide() override { Libere(); }
    void Remplit(const T& valeur) override
    {
        const T copie(valeur);
        for (NCNoeudListeS<T>* n = m_premier; n; n = n->Suivant()) n->valeur = copie;
    }
    // Appends a node after the last.
    T* AjouteElement() override
    {
        NCNoeudListeS<T>* n = new NCNoeudListeS<T>;
        if (m_dernier)
            m_dernier->suivant = n;
        else
            m_premier = n;
        m_dernier = n;
        ++m_nombre;
        return &n->valeur;
    }
    // Walks i nodes from the first; null at or past the count.
    T* Element(UINT i) override
    {
        if (i >= m_nombre) return nullptr;
        NCNoeudListeS<T>* n = m_premier;
        for (UINT k = 0; k < i && n; ++k) n = n->Suivant();
        return n ? &n->valeur : nullptr;
    }
    UINT Capacite() const override { return m_nombre; }
    UINT GetNombre() const override { return m_nombre; }
    T* Dernier() override { return m_dernier ? &m_dernier->valeur : nullptr; }
    // Unlinks and frees node i; false (nothing removed) at or past the count.
    bool Supprime(UINT i)
    {
        if (i >= m_nombre) return false;
        NCNoeudListeS<T>* precedent = nullptr;
        NCNoeudListeS<T>* n = m_premier;
        for (UINT k = 0; k < i; ++k) {
            precedent = n;
            n = n->Suivant();
        }
        if (precedent)
            precedent->suivant = n->suivant;
        else
            m_premier = n->Suivant();
        if (m_dernier == n) m_dernier = precedent;
        delete n;
        --m_nombre;
        return true;
    }

    NCNoeudListeS<T>* GetPremier() const { return m_premier; }
    NCNoeudListeS<T>* GetDernierNoeud() const { return m_dernier; }

private:
    void Libere()
    {
        NCNoeudListeS<T>* n = m_premier;
        while (n) {
            NCNoeudListeS<T>* suivant = n->Suivant();
            delete n;
            n = suivant;
        }
        m_premier = nullptr;
        m_dernier = nullptr;
        m_nombre = 0;
    }
    void CopieNoeuds(const NCListeS& autre)
    {
        for (NCNoeudListeS<T>* n = autre.m_premier; n; n = n->Suivant()) *AjouteElement() = n->valeur;
    }

    NCNoeudListeS<T>* m_premier = nullptr;
    NCNoeudListeS<T>* m_dernier = nullptr;
    UINT m_nombre = 0;
};
