#pragma once

#include <algorithm>
#include <stdexcept>

#include "geometry/polyhedra/NCTableEntites.h"
#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

// Entities for tests that link them by hand. A link names an entity in the entities' storage, so
// they lie in a table, whose room is fixed so that they never move, instead of on the stack.
template <class T>
class EntitesEnTable {
public:
    // nombre entities made at once, room for place in all.
    explicit EntitesEnTable(UINT nombre = 0, UINT place = 256) : m_table(0, 0)
    {
        m_table.Dimensionne(std::max(nombre, place));
        for (UINT i = 0; i < nombre; ++i) Ajoute();
    }
    // A new entity, as constructed, or a copy of the model.
    T& Ajoute()
    {
        T* e = m_table.AjouteElement();
        if (!e) throw std::length_error("test table full");
        return *e;
    }
    T& Ajoute(const T& modele) { return Ajoute() = modele; }
    T& operator[](UINT i) { return m_table.GetElements()[i]; }
    T* begin() { return m_table.GetElements(); }
    T* end() { return m_table.GetElements() + m_table.GetNombre(); }

private:
    NCTableEntites<T> m_table;
};

} // namespace NCPolyTool
