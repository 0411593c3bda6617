#pragma once
// The operand slots of the nested levels of a macro evaluation (brackets, calls inside an
// expression): each level takes the next array of slots, kept for the owner's life so that
// an evaluation allocates nothing once the levels exist. The controller of a channel owns
// one for all its macros; a macro without a controller owns its own.
#include <memory>
#include <vector>

#include "controller/values/CValeur.h"

class PileOperandes {
public:
    // The slots of a new innermost level, each array `taille` values long.
    CValeur* Empile(int taille)
    {
        if (int(m_niveaux.size()) <= m_profondeur) m_niveaux.emplace_back(new CValeur[size_t(taille)]);
        return m_niveaux[size_t(m_profondeur++)].get();
    }
    void Depile() { --m_profondeur; }

private:
    std::vector<std::unique_ptr<CValeur[]>> m_niveaux;
    int m_profondeur = 0;
};
