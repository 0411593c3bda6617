#pragma once
// The ASCII STL text, read and written the same way for the polyhedron and the part model.
// Reading: lines read whole (LF or CR LF), letters A to Z lower-cased and commas made full
// stops, leading blanks and tabs skipped; the words that count are "facet normal",
// "vertex", "endloop" and "endsolid", their three numbers read as "%f" reads them in the
// "C" locale (from the first that does not parse on, 0). What a word does is the caller's.
// Writing: one block a triangle, numbers as "%g" in the "C" locale.
#include <cstdio>
#include <string>

#include "core/geometry/NCVecteur3D.h"

class NCLecteurStlTexte {
public:
    enum Mot { Fin, Normale, Sommet, FinBoucle, FinSolide };

    explicit NCLecteurStlTexte(FILE* fichier) : m_fichier(fichier) {}

    // The next word that counts, with its vector for Normale and Sommet; Fin at the end of
    // the file.
    Mot Suivant(NCVecteur3D& vecteur);

private:
    FILE* m_fichier;
};

// "  facet normal n\n    outer loop\n", a "      vertex p\n" line a corner, then
// "    endloop\n  endfacet\n".
void AjouteFacetteStl(std::string& texte, const NCVecteur3D& normale, const NCVecteur3D& a, const NCVecteur3D& b,
                      const NCVecteur3D& c);
