/*
 * Resets the repair counters and produces their report for two outputs. Rapport alone fixes the
 * wording and order of the lines and hands each one to a callable as a format and an int. Ecrit
 * and Texte supply callables that add their own line ends, so a line added in Rapport reaches
 * both.
 */
#include "geometry/polyhedra/NCPolyStat.h"

namespace NCPolyTool {

// Assigning a fresh object brings each counter back to its initialiser in the class, so a new
// counter needs no line here.
void NCPolyStat::RAZ() { *this = NCPolyStat(); }

// Each line is given without its end; a null format is an empty line.
template <class Sortie>
void NCPolyStat::Rapport(Sortie&& ligne) const
{
    // The flags are bytes and only the exact value 1 is reported as 1; a 2 would print 0.
    const int okTexte = ok == 1 ? 1 : 0;
    const int disjointTexte = disjoint == 1 ? 1 : 0;
    // The format goes straight to the printf family with a single int, so a line can hold one %d
    // and no other conversion.
    ligne("polyedre OK pour NCPolyedre : %d", okTexte);
    ligne(nullptr, 0);
    ligne("nombre de sommets dans le polyedre initial : %d", nbSommetsInitial);
    ligne("nombre de facettes dans le polyedre initial : %d", nbFacettesInitial);
    ligne(nullptr, 0);
    ligne("nombre de facettes nulles supprimees dans le polyedre initial : %d", nbFacettesNulles);
    ligne("nombre de facettes en double supprimees dans le polyedre initial : %d", nbFacettesDoubles);
    ligne("nombre de sommets supprimes par contraction d'aretes : %d", nbSommetsContractes);
    ligne("polyedre disjoint : %d", disjointTexte);
    ligne(nullptr, 0);
    ligne("nombre de sommets avant reparation : %d", nbSommetsAvant);
    ligne("nombre d'aretes avant reparation : %d", nbAretesAvant);
    ligne("nombre de facettes avant reparation : %d", nbFacettesAvant);
    ligne("nombre d'aretes frontiere avant reparation du polyedre : %d", nbAretesFrontiereAvant);
    ligne(nullptr, 0);
    ligne("nombre de facettes supprimees a cause d'un probleme de variete topologique : %d", nbFacettesNonVariete);
    ligne("nombre de cas traites lors de la reparation de n aretes frontieres superposees : %d",
          nbCasAretesSuperposees);
    ligne("nombre de facettes lineaires supprimees : %d", nbFacettesLineaires);
    ligne("nombre de facettes creees a partir de 3 aretes frontieres : %d", nbFacettesCreees);
    ligne("nombre de cas traites lors de la creation de facettes a partir de n aretes frontieres : %d",
          nbCasCreationFacettes);
    ligne(nullptr, 0);
    ligne("nombre de sommets apres reparation simple : %d", nbSommetsApresSimple);
    ligne("nombre d'aretes apres reparation simple : %d", nbAretesApresSimple);
    ligne("nombre de facettes apres reparation simple : %d", nbFacettesApresSimple);
    ligne("nombre d'aretes frontiere apres reparation simple : %d", nbAretesFrontiereApresSimple);
    ligne(nullptr, 0);
    ligne("nombre de cas traites lors de la reparation de n facettes en intersection ou en recouvrement : %d",
          nbCasIntersections);
    ligne(nullptr, 0);
    ligne("nombre de sommets dans le polyedre final : %d", nbSommetsFinal);
    ligne("nombre d'aretes dans le polyedre final : %d", nbAretesFinal);
    ligne("nombre de facettes dans le polyedre final : %d", nbFacettesFinal);
    ligne("nombre d'aretes frontiere dans le polyedre final : %d", nbAretesFrontiereFinal);
}

void NCPolyStat::Ecrit(FILE* fichier) const
{
    // Without a file nothing is written.
    if (!fichier) return;
    Rapport([fichier](const char* format, int valeur) {
        if (format) std::fprintf(fichier, format, valeur);
        // Written for a null format too, which makes the empty line.
        std::fputc('\n', fichier);
    });
}

void NCPolyStat::Texte(CString& texte) const
{
    // The former content is dropped; the report is not appended to it.
    texte.Empty();
    Rapport([&texte](const char* format, int valeur) {
        // The longest line has 95 characters before its number, and an int takes at most 11, so
        // 106 fit. A line beyond 159 would be cut by snprintf.
        char ligne[160];
        // A null format skips snprintf, and the buffer must still be an empty string when it is
        // appended.
        ligne[0] = '\0';
        if (format) std::snprintf(ligne, sizeof ligne, format, valeur);
        texte += ligne;
        texte += "\r\n";
    });
}

} // namespace NCPolyTool
