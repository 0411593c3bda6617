#include "engines/zbuffer/kernel/LitLigneCatalogue.h"

namespace {

bool LitLigne8(FILE* f, std::u16string& ligne)
{
    std::u16string lu;
    bool zero = false;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == 0) zero = true; // the line stops at a zero byte, as a C string would
        if (!zero) lu.push_back(char16_t(static_cast<unsigned char>(c)));
        if (c == '\n') break;
    }
    if (c == EOF && (std::ferror(f) || (lu.empty() && !zero))) return false;
    // The line end goes, unless it is the line's only character.
    if (lu.size() > 1 && lu.back() == u'\n') lu.pop_back();
    ligne = std::move(lu);
    return true;
}

// One 16-bit unit (low byte first); false at the end of the file.
bool LitUnite(FILE* f, char16_t& unite)
{
    const int bas = std::fgetc(f);
    if (bas == EOF) return false;
    const int haut = std::fgetc(f);
    if (haut == EOF) return false;
    unite = char16_t(bas | (haut << 8));
    return true;
}

bool LitLigne16(FILE* f, bool premiere, std::u16string& ligne)
{
    char16_t u = 0;
    if (!LitUnite(f, u)) return false;
    if (premiere && u == 0xFEFF && !LitUnite(f, u)) return false;
    std::u16string lu;
    bool zero = false;
    for (;;) {
        if (u == 0) zero = true;
        if (!zero) lu.push_back(u);
        if (u == u'\n') break;
        if (!LitUnite(f, u)) break;
    }
    if (std::ferror(f)) return false;
    if (!lu.empty() && lu.back() == u'\n') lu.pop_back();
    if (!lu.empty() && lu.back() == u'\r') lu.pop_back();
    ligne = std::move(lu);
    return true;
}

} // namespace

bool LitLigneCatalogue(FILE* fichier, bool seize, bool premiere, std::u16string& ligne)
{
    if (!fichier) return false;
    return seize ? LitLigne16(fichier, premiere, ligne) : LitLigne8(fichier, ligne);
}
