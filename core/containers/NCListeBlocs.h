#pragma once
// The chunk chain of a chunked list: chunks are appended at the end and freed only all
// together, so element addresses stay valid until the chain is emptied.
#include "platform/win32/WinTypes.h"

template <class T>
struct NCBlocListe {
    T* elements = nullptr;
    UINT utilises = 0; // one more than the highest offset ever reached in this chunk
    UINT capacite = 0; // elements in the array
    NCBlocListe* suivant = nullptr;
    NCBlocListe* precedent = nullptr;
};

template <class T>
class NCListeBlocs {
public:
    NCListeBlocs() = default;
    NCListeBlocs(const NCListeBlocs&) = delete;
    NCListeBlocs& operator=(const NCListeBlocs&) = delete;
    ~NCListeBlocs() { Vide(); }

    // Frees every chunk with its array.
    void Vide()
    {
        NCBlocListe<T>* b = premier;
        while (b) {
            NCBlocListe<T>* suivant = b->suivant;
            delete[] b->elements;
            delete b;
            b = suivant;
        }
        premier = nullptr;
        dernier = nullptr;
        nombre = 0;
    }

    // Appends an empty chunk descriptor to the chain and returns it.
    NCBlocListe<T>* Ajoute()
    {
        NCBlocListe<T>* b = new NCBlocListe<T>;
        b->precedent = dernier;
        if (dernier)
            dernier->suivant = b;
        else
            premier = b;
        dernier = b;
        ++nombre;
        return b;
    }

    NCBlocListe<T>* premier = nullptr;
    NCBlocListe<T>* dernier = nullptr;
    UINT nombre = 0;
};
