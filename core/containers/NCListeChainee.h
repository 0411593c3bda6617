#pragma once
// The node bookkeeping of the linked lists: the first and last nodes and the count, the
// walk to node i, filling, appending, freeing and copying. NCListeS and NCListeD add how a
// node is removed; a node with a previous link (NCNoeudListeD) is linked both ways.
#include "core/containers/NCListe.h"
#include "core/containers/NCNoeudListe.h"

template <class T, class Noeud>
class NCListeChainee : public NCListe<T> {
public:
    NCListeChainee() = default;
    NCListeChainee(const NCListeChainee& autre) : NCListe<T>() { CopieNoeuds(autre); }
    NCListeChainee& operator=(const NCListeChainee& autre)
    {
        if (&autre != this) {
            Libere();
            CopieNoeuds(autre);
        }
        return *this;
    }
    ~NCListeChainee() override { Libere(); }

    void Vide() override { Libere(); }
    // Appends a node after the last.
    T* AjouteElement() override { return &NouveauDernier()->valeur; }
    // Walks i nodes from the first; null at or past the count.
    T* Element(UINT i) override
    {
        if (i >= m_nombre) return nullptr;
        Noeud* n = m_premier;
        for (UINT k = 0; k < i && n; ++k) n = n->Suivant();
        return n ? &n->valeur : nullptr;
    }
    UINT Capacite() const override { return m_nombre; }
    UINT GetNombre() const override { return m_nombre; }

    Noeud* GetPremier() const { return m_premier; }
    Noeud* GetDernierNoeud() const { return m_dernier; }

protected:
    void RemplitEmplacements(const T& valeur) override
    {
        const T copie(valeur);
        for (Noeud* n = m_premier; n; n = n->Suivant()) n->valeur = copie;
    }
    Noeud* NouveauDernier()
    {
        Noeud* n = new Noeud;
        if constexpr (requires { n->precedent; }) n->precedent = m_dernier;
        if (m_dernier)
            m_dernier->suivant = n;
        else
            m_premier = n;
        m_dernier = n;
        ++m_nombre;
        return n;
    }

    Noeud* m_premier = nullptr;
    Noeud* m_dernier = nullptr;
    UINT m_nombre = 0;

private:
    void Libere()
    {
        Noeud* n = m_premier;
        while (n) {
            Noeud* suivant = n->Suivant();
            delete n;
            n = suivant;
        }
        m_premier = nullptr;
        m_dernier = nullptr;
        m_nombre = 0;
    }
    void CopieNoeuds(const NCListeChainee& autre)
    {
        for (Noeud* n = autre.m_premier; n; n = n->Suivant()) NouveauDernier()->valeur = n->valeur;
    }
};
