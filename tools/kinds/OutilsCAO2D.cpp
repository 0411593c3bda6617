/*
 * Readies a 2-D tool model for a rebuild and reads tool outlines from text files of points. The
 * reader takes the file one line at a time through LitLigne and parses each line on its own, so a
 * short line cannot borrow values from the next. Both entry points report failure through their
 * result.
 */
#include "tools/kinds/OutilsCAO2D.h"

#include <cstdio>
#include <string>

#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/OuvreFichier.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

namespace {

// One whole line (any length), without its line end; false at the end of the file.
bool LitLigne(FILE* f, std::string& ligne)
{
    ligne.clear();
    // An int is needed to tell EOF apart from a valid byte value.
    int c = 0;
    while ((c = std::fgetc(f)) != EOF && c != '\n') ligne.push_back(char(c));
    // A last line without a line end still counts, and so does an empty line in the middle; only
    // reaching the end with nothing read stops the caller.
    if (c == EOF && ligne.empty()) return false;
    while (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    return true;
}

} // namespace

bool PrepareModeleCAO2D(NCOutil& outil, NCPiece& piece, int dossier, const CString& nom)
{
    piece.SetTolerance(outil.GetTolerance());
    const NCOutilLib* lib = outil.GetElement() ? outil.GetElement()->GetLib() : nullptr;
    piece.SetToleranceRevolution(lib ? lib->GetToleranceOutilCAORevol() : 0.2f);
    if (piece.GetNombreEntites() > 0) return true;
    piece.Vide();
    piece.SetNomFichier(GetCheminUtilisateur(dossier, nom).c_str());
    // Name and format are set after the emptying and before Decode, which works from them.
    piece.SetFormat(0);
    piece.SetTolerance(outil.GetTolerance());
    return piece.Decode() == 0;
}

bool LitFichierPointsOutil(const CString& chemin, NCProfilEvolue& profil, bool fraisage)
{
    profil.RAZ();
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    std::string ligne;
    float reel = 0.0f;
    int nombre = 0;
    const bool premiere = LitLigne(f, ligne) && std::sscanf(ligne.c_str(), "%f", &reel) == 1;
    const bool compte = LitLigne(f, ligne) && std::sscanf(ligne.c_str(), "%d", &nombre) == 1;
    if ((fraisage && !premiere) || !compte) {
        std::fclose(f);
        return false;
    }
    for (int i = 0; i < nombre && LitLigne(f, ligne); ++i) {
        float rayon = 0.0f, hauteur = 0.0f, a = 0.0f, b = 0.0f;
        int coupant = 1;
        const int lus = std::sscanf(ligne.c_str(), "%f %f %f %f %d", &rayon, &hauteur, &a, &b, &coupant);
        // With fewer than five values the fifth was not read, so the point counts as cutting
        // unless the three-value form says otherwise.
        if (lus != 5) coupant = 1;
        if ((fraisage && lus == 3) || (!fraisage && lus != 5))
            std::sscanf(ligne.c_str(), "%f %f %d", &rayon, &hauteur, &coupant);
        // The profile's flag is the inverse of the file's: a cutting value of 1 is stored as 0.
        const int drapeau = coupant != 0 ? 0 : 1;
        if (fraisage && i == 0 && rayon > 0.01f) profil.AjoutePoint(0.0f, hauteur, drapeau);
        profil.AjoutePoint(rayon, hauteur, drapeau);
    }
    std::fclose(f);
    if (fraisage) {
        // A milling profile is attached on the axis at its highest point, so this has to wait
        // until all points are in.
        profil.m_point_accroche0 = 0.0f;
        profil.m_point_accroche1 = profil.GetYMax();
    }
    return true;
}
