/*
 * Reads text files line by line whatever the line length, and splits text in memory the same way.
 * LitLigneTampon fills one growing buffer a thread, and the view and string readers are built on
 * it in turn. Files read by the same thread share that buffer, so reading one ends the validity of
 * a range taken from another.
 */
#include "core/files/LignesTexte.h"

#include <cstdlib>

namespace {

// The scratch buffer getline grows, one a thread, kept between calls for its capacity only.
struct TamponLigne {
    char* texte = nullptr;
    size_t capacite = 0;
    ~TamponLigne() { std::free(texte); }
};

} // namespace

bool LitLigneTampon(FILE* f, char*& debut, char*& fin, bool* finDeLigne)
{
    debut = fin = nullptr;
    if (finDeLigne) *finDeLigne = false;
    if (!f) return false;
    thread_local TamponLigne tampon;
    const ssize_t lus = ::getline(&tampon.texte, &tampon.capacite, f);
    if (lus <= 0) return false;
    const bool saut = tampon.texte[lus - 1] == '\n';
    debut = tampon.texte;
    // fin is one past the last character kept: "ab\n" gives lus = 3 and a range of 2.
    fin = tampon.texte + (saut ? lus - 1 : lus);
    if (finDeLigne) *finDeLigne = saut;
    return true;
}

bool LitLigneVue(FILE* f, std::string_view& ligne, bool* finDeLigne)
{
    char* debut = nullptr;
    char* fin = nullptr;
    const bool lu = LitLigneTampon(f, debut, fin, finDeLigne);
    ligne = lu ? std::string_view(debut, size_t(fin - debut)) : std::string_view();
    return lu;
}

bool LitLigneBrute(FILE* f, std::string& ligne, bool* finDeLigne)
{
    std::string_view vue;
    const bool lu = LitLigneVue(f, vue, finDeLigne);
    ligne.assign(vue);
    return lu;
}

bool LitLigneFichier(FILE* f, std::string& ligne)
{
    if (!LitLigneBrute(f, ligne)) return false;
    while (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    return true;
}

std::vector<std::string_view> DecoupeLignes(std::string_view texte)
{
    std::vector<std::string_view> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos) fin = texte.size();
        lignes.push_back(texte.substr(debut, fin - debut));
        // Skips the line feed, so "a\n\nb\n" gives "a", "" and "b", with no empty line at the end.
        debut = fin + 1;
    }
    return lignes;
}
