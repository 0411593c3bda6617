#pragma once
// The place of an entry kept for a text of a line (or a line alone) in the small tables of
// a macro's compiled lines: each text has two places side by side, so that two lines of a
// macro that fall on one place do not keep pushing each other out.
#include <cstddef>
#include <cstdint>

class CBloc;

inline size_t PlaceLigne(const void* texte, const CBloc* ligne, size_t entrees)
{
    const uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(texte)) * 0x9E3779B97F4A7C15ull ^
                       uint64_t(reinterpret_cast<uintptr_t>(ligne)) * 0xC2B2AE3D27D4EB4Full;
    return size_t(h >> 40) % entrees;
}

// The entry that holds (texte, ligne), or null.
template <class Entree>
Entree* TrouveEntreeLigne(Entree* table, size_t entrees, const void* texte, const CBloc* ligne)
{
    const size_t h = PlaceLigne(texte, ligne, entrees);
    for (size_t k = 0; k < 2; ++k) {
        Entree& e = table[(h + k) % entrees];
        if (e.ligne == ligne && e.texte == texte) return &e;
    }
    return nullptr;
}

// The entry that holds (texte, ligne), else the one to take for it: an empty one of its two
// places, else the second.
template <class Entree>
Entree& EntreeLigne(Entree* table, size_t entrees, const void* texte, const CBloc* ligne)
{
    if (Entree* e = TrouveEntreeLigne(table, entrees, texte, ligne)) return *e;
    const size_t h = PlaceLigne(texte, ligne, entrees);
    Entree& premiere = table[h];
    return premiere.ligne ? table[(h + 1) % entrees] : premiere;
}
