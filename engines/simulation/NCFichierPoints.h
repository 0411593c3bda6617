#pragma once
// Point files (".pnt"): text lines of three coordinates X, Y, Z, measured against the objects
// of a simulation state. Each point line is rewritten with the point and its distance to the
// nearest object in aligned columns; comment lines (a '*', or fewer than three numbers) keep
// their place. The rewritten file replaces the input only once it is written whole.
#include <string>
#include <vector>

#include "core/geometry/NCVecteur3D.h"

class NCEtat;

// A point line: its first three numbers, each a run of characters other than NUL, backspace,
// tab, line feed, carriage return and blank, read as atof does and counted only when such a
// separator follows it on the line (the line's own end included). False for a line holding a
// '*' or fewer than three numbers.
bool LitPointFichier(const std::string& ligne, NCVecteur3D& point);
// The points of every point line, in order; true when there is at least one.
bool LitPointsFichier(const std::vector<std::string>& lignes, std::vector<NCVecteur3D>& points);
// For each point, the signed distance to the nearest object of the state's attributes
// (negative inside, behind the surface's normal), nearest by magnitude, and whether any
// object answered. False without a state.
bool CalculeDistancesPoints(NCEtat* etat, const std::vector<NCVecteur3D>& points, std::vector<float>& distances,
                            std::vector<bool>& trouves);
// The line of a point: X, Y, Z and the distance in fields of 19 characters whose integer parts
// end in the same column; "Invalid Calculation" in place of a distance not found.
std::string FormateLignePoint(float x, float y, float z, float distance, bool trouve);
// The lines of a text, each with its line end ("\n", "\r\n" or "\r"), the last one possibly
// without.
std::vector<std::string> DecoupeLignes(const std::string& texte);

// What the measure of a point file did.
enum {
    POINTS_MESURES = 0,
    POINTS_FICHIER_ILLISIBLE = 1,
    POINTS_AUCUN = 2,
    POINTS_SANS_ETAT = 3,
    POINTS_ECRITURE_IMPOSSIBLE = 4
};
// Measures the file's points against the state and rewrites it; the rewritten text, for the
// caller to show, in *texte. Nothing is written unless the result is POINTS_MESURES, and the
// input stays as it was unless the new file was written whole.
int MesureFichierPoints(NCEtat* etat, const char* chemin, std::string* texte = nullptr);
