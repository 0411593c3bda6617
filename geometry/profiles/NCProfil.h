#pragma once
// Ordered profile of elements of any type: a chunked list whose element addresses never move.
#include "core/containers/NCListeTabFixe.h"

template <class T>
class NCProfil : public NCListeTabFixe<T> {
public:
    explicit NCProfil(UINT tailleBloc = 50) : NCListeTabFixe<T>(tailleBloc) {}
    NCProfil(const NCProfil& autre) : NCListeTabFixe<T>(autre) {}
    NCProfil& operator=(const NCProfil& autre)
    {
        this->Copie(autre);
        return *this;
    }
    ~NCProfil() override {}
};

// Element i of a list read through a const reference: reading below the count does not change
// the list, only its cached chunk.
template <class T>
inline T& ElementDe(const NCListeTabFixe<T>& liste, UINT i)
{
    return *const_cast<NCListeTabFixe<T>&>(liste).Element(i);
}
