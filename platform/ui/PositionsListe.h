#pragma once
// The framework's POSITION walk over the vectors the layer keeps (views of a document,
// documents of a template, templates of the application, files of a dialog): a position is
// the element's index plus one, null past the end.
#include <cstdint>
#include <vector>

#include "platform/mfc/CStringList.h"

template <class T>
POSITION PremierePosition(const std::vector<T>& liste)
{
    return liste.empty() ? nullptr : reinterpret_cast<POSITION>(uintptr_t(1));
}

// The element at the position (a default value past the end); the position moves on.
template <class T>
T ElementSuivant(const std::vector<T>& liste, POSITION& pos)
{
    const size_t i = size_t(reinterpret_cast<uintptr_t>(pos));
    if (i == 0 || i > liste.size()) {
        pos = nullptr;
        return T();
    }
    pos = i < liste.size() ? reinterpret_cast<POSITION>(uintptr_t(i + 1)) : nullptr;
    return liste[i - 1];
}
