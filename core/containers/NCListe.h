#pragma once
// Common interface of every container kind, so that code written against NCListe<T>
// (copying, filling, taking the last element, list exchange) works on any of them.
// Containers own their element storage, never the objects that pointer elements point to.
#include "core/containers/NCListeVoid.h"

template <class T>
class NCListe : public NCListeVoid {
public:
    ~NCListe() override {}

    void* operator[](UINT i) override { return Element(i); }
    void* Nouveau() override { return AjouteElement(); }
    UINT GetTailleElement() const override { return UINT(sizeof(T)); }

    // Assigns a copy of valeur to every element slot below Capacite(), as each kind fills its
    // storage. Not virtual itself, so that a container's own Remplit of other arguments hides
    // no virtual function.
    void Remplit(const T& valeur) { RemplitEmplacements(valeur); }
    // Appends one element and returns its address (null when the kind cannot grow).
    virtual T* AjouteElement() = 0;
    // Address of element i; growth and bounds depend on the kind; null when out of reach.
    virtual T* Element(UINT i) = 0;
    // Resets the list to empty.
    virtual void RAZ() { Vide(); }
    // Number of element slots the storage holds.
    virtual UINT Capacite() const = 0;
    // Number of elements.
    virtual UINT GetNombre() const = 0;
    // The last element, null when the list is empty.
    virtual T* Dernier()
    {
        const UINT n = GetNombre();
        return n == 0 ? nullptr : Element(n - 1);
    }
    // Replaces the elements of this list by copies of autre's, in order; autre may be of any
    // kind. Reading autre below its count changes none of its elements (a chunked list only
    // moves its cache), hence the const argument. Stops when this list can grow no more.
    virtual void Copie(const NCListe<T>& autre)
    {
        if (&autre == this) return;
        NCListe<T>& source = const_cast<NCListe<T>&>(autre);
        const UINT n = source.GetNombre();
        RAZ();
        for (UINT i = 0; i < n; ++i) {
            const T* e = source.Element(i);
            if (!e) return;
            T* d = AjouteElement();
            if (!d) return;
            *d = *e;
        }
    }
    // Reserved slots of the interface: they do nothing and answer 0.
    virtual int Reservee1(int) { return 0; }
    virtual int Reservee2(int) { return 0; }

protected:
    // Remplit's filling: every slot below Capacite() reached through Element.
    virtual void RemplitEmplacements(const T& valeur)
    {
        const T copie(valeur);
        const UINT n = Capacite();
        for (UINT i = 0; i < n; ++i) {
            T* e = Element(i);
            if (e) *e = copie;
        }
    }
};
