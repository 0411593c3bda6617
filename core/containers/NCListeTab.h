#pragma once
// Data-less common base of the chunked lists.
#include "core/containers/NCListe.h"

template <class T>
class NCListeTab : public NCListe<T> {
public:
    ~NCListeTab() override {}
};
