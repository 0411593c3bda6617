/*
 * Turns the lines of an ASCII STL into words with vectors, and triangles back into text. The
 * reader keeps nothing but the stream: each call consumes lines until one starts with a known
 * word, so the caller tracks the facet or loop it is in. Writing appends to the caller's string,
 * which can gather many facets.
 */
#include "geometry/polyhedra/StlTexte.h"

#include <charconv>
#include <cstring>

#include "core/files/LignesTexte.h"
#include "core/files/NombresTexte.h"

namespace {

bool Commence(const char* p, const char* fin, const char* mot)
{
    const size_t n = std::strlen(mot);
    // The length is compared first so that memcmp never reads past the line's end.
    return size_t(fin - p) >= n && std::memcmp(p, mot, n) == 0;
}

// Three numbers; from the first that does not parse on, the components stay 0.
NCVecteur3D LitVecteur(const char* p, const char* fin)
{
    float v[3] = {0.0f, 0.0f, 0.0f};
    for (int k = 0; k < 3 && p; ++k) p = LitNombre(p, fin, v[k]);
    return NCVecteur3D(v[0], v[1], v[2]);
}

// "%g" of a float, independent of the locale.
void AjouteReel(std::string& texte, float v)
{
    // Six significant digits fit easily: -1.17549e-38 takes 12 characters.
    char tampon[32];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, double(v), std::chars_format::general, 6);
    if (erreur == std::errc()) texte.append(tampon, fin);
}

void AjouteVecteur(std::string& texte, const char* avant, const NCVecteur3D& v)
{
    texte += avant;
    AjouteReel(texte, v.x);
    texte += ' ';
    AjouteReel(texte, v.y);
    texte += ' ';
    AjouteReel(texte, v.z);
    texte += '\n';
}

} // namespace

NCLecteurStlTexte::Mot NCLecteurStlTexte::Suivant(NCVecteur3D& vecteur)
{
    char* debut = nullptr;
    char* fin = nullptr;
    while (LitLigneTampon(m_fichier, debut, fin)) {
        // Rewritten in the line's own buffer before any test, so "VERTEX 1,5 0 0" matches and its
        // first number reads as 1.5.
        for (char* c = debut; c < fin; ++c) {
            if (*c >= 'A' && *c <= 'Z')
                *c = char(*c - 'A' + 'a');
            else if (*c == ',')
                *c = '.';
        }
        const char* p = debut;
        while (p < fin && (*p == ' ' || *p == '\t')) ++p;
        if (Commence(p, fin, "facet normal")) {
            // 12 is the length of "facet normal", as 6 is that of "vertex" below; vecteur keeps
            // its former value for the other words.
            vecteur = LitVecteur(p + 12, fin);
            return Normale;
        }
        if (Commence(p, fin, "vertex")) {
            vecteur = LitVecteur(p + 6, fin);
            return Sommet;
        }
        if (Commence(p, fin, "endloop")) return FinBoucle;
        if (Commence(p, fin, "endsolid")) return FinSolide;
    }
    return Fin;
}

// The normal is written as given, not derived from the corners, whose order is kept.
void AjouteFacetteStl(std::string& texte, const NCVecteur3D& normale, const NCVecteur3D& a, const NCVecteur3D& b,
                      const NCVecteur3D& c)
{
    AjouteVecteur(texte, "  facet normal ", normale);
    texte += "    outer loop\n";
    AjouteVecteur(texte, "      vertex ", a);
    AjouteVecteur(texte, "      vertex ", b);
    AjouteVecteur(texte, "      vertex ", c);
    texte += "    endloop\n";
    texte += "  endfacet\n";
}
