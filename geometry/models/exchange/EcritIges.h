#pragma once
// IGES output of a collision object's contour lines: point chains become circular arcs
// (100, each on its plane matrix 124) wherever the points lie on a circle within the
// tolerance and copious-data polylines (106 form 12) elsewhere; isolated markers become
// points (116). An optional frame is one matrix that every other entity refers to.
#include <string>
#include <vector>

#include "core/geometry/NCVecteur3D.h"

class NCMaillageCol;
class NCRepere3D;

// The writer's state for one file: the directory and parameter sections are gathered in
// memory and joined with the start, global and terminate sections at the end.
struct IgesEtat {
    std::string directoire;
    std::string parametres;
    int sequenceDirectoire = 1;
    int sequenceParametre = 1;
    int premiereLigne = 1;
    int nombreLignes = 0;
    std::string ligne;
    int matriceGlobale = 0;
    int nombreMatrices = 0;
    int nombrePoints = 0;
    int nombrePolylignes = 0;
    int nombreArcs = 0;
    float tolerance = 0.0f;
};

// Starts an entity's parameter lines with its leading text ("124," ...).
void IgesDebutEntite(IgesEtat& etat, const char* debut);
// One value with its separator (',' or ';' after the last one); a real below 1e-5 in
// magnitude is written 0.
void IgesWriteReal(IgesEtat& etat, double valeur, bool dernier);
void IgesWriteInt(IgesEtat& etat, int valeur, bool dernier);
// Closes the entity's parameters and writes its two directory lines; its directory number.
int IgesFinEntite(IgesEtat& etat, int type, int matrice, int forme, const char* libelle, int indice);

void IgesWritePolyline(IgesEtat& etat, const std::vector<NCVecteur3D>& points, int a, int b);
void IgesWriteArc(IgesEtat& etat, const std::vector<NCVecteur3D>& points, const NCVecteur3D& centre, int s, int e);
// Centre of the circle through A, M and B; false for (nearly) collinear points or when the
// sagitta of either chord AM, MB exceeds the tolerance.
bool IgesCircleThrough(const NCVecteur3D& a, const NCVecteur3D& m, const NCVecteur3D& b, float tolerance,
                       NCVecteur3D& centre);
// True when P lies on the circle of that centre through A, M and B, within the tolerance
// both radially and off its plane.
bool IgesPointOnCircle(const NCVecteur3D& centre, const NCVecteur3D& a, const NCVecteur3D& m, const NCVecteur3D& b,
                       const NCVecteur3D& p, float tolerance);
// Arcs and polylines of one thinned chain of at least two points.
void IgesWriteChain(IgesEtat& etat, const std::vector<NCVecteur3D>& points);

// Writes the object's contour (frame may be null) to the path; false when the file cannot
// be created or a write fails (no file is then left).
bool WriteIges(const char* chemin, NCMaillageCol& objet, const NCRepere3D* repere, float tolerance);
