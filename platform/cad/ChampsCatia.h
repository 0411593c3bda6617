#pragma once
// The fixed-width text fields of the CATIA V4 geometry interface: a text put into one
// (blank-padded, cut to the width) and the text of one (up to a NUL, trailing blanks dropped).
#include <algorithm>
#include <cstring>
#include <string>

inline void ChampCatia(char* champ, size_t largeur, const std::string& texte)
{
    std::memset(champ, ' ', largeur);
    std::memcpy(champ, texte.data(), std::min(largeur, texte.size()));
}

inline std::string TexteCatia(const char* champ, size_t largeur)
{
    size_t n = 0;
    while (n < largeur && champ[n]) ++n;
    std::string t(champ, n);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}
