#pragma once
// Tool profiles: the half outline of a tool in a plane through its axis, from the axis at the
// tip up to the top of the shank, made from a tool row's type and dimensions, read from a
// ".too" profile file, or made from a turning insert's outline; and the 2-D outlines of the
// inserts themselves. Profiles and outlines belong to the caller; an empty one means none.
#include <string>
#include <vector>

#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

struct ZBEtatNoyau;

// The profile of a tool row by its type, arcs at a chordal tolerance.
std::vector<ZBPointProfil> ZBProfilOutil(ZBEtatNoyau& k, int ligne, float tolerance);
// The cutter of seven parameters: radius R, corner radius rb (negative: a concave corner),
// bottom angle A and taper B (degrees), cutting length L, shank radius Rs, upper corner rh,
// total height H.
std::vector<ZBPointProfil> ZBProfilFraise(const ZBEtatNoyau& k, int type, float R, float rb, float A, float B, float L,
                                          float Rs, float rh, float H, float tolerance);
// The cone of type 9; the angle (degrees) is lowered when the cone would pass the height H.
std::vector<ZBPointProfil> ZBProfilCone(float R, float rb, float& angle, float L, float H, float tolerance);
// The outline of a tool made of parts (genre 1) with the profiles of its parts.
std::vector<ZBPointProfil> ZBProfilAssemblage(ZBEtatNoyau& k, int ligne, float tolerance);

// What a ".too" profile file holds: the shank radius and the points, `largeur` floats each
// (x, z, then the normal and the cutting flag for 5), normals recomputed when one was missing.
struct ZBFichierProfil {
    float rayonQueue = 0.0f;
    int largeur = 5;
    std::vector<float> points;
    int Nombre() const { return int(points.size()) / largeur; }
};
// Parses the text of a ".too" file into `largeur` (2 or 5) floats a point: 0, or the kernel
// message number of a file that is not a whole profile (183: a count or a number missing, a
// count the file's lines cannot hold, fewer point lines than counted).
int ZBAnalyseFichierOutil(const std::string& texte, int largeur, ZBFichierProfil& out);
// Reads a row's ".too" file (tool folder + its shape file name, ".too" appended unless
// there) and adapts the row's heights and the points to its family. None, with the kernel
// message recorded (757 no such file, 183 a damaged one) and the row unchanged, on failure.
std::vector<float> ZBLitFichierOutil(ZBEtatNoyau& k, int ligne, int largeur);
// The next number of a line from position: blanks skipped, the run of "+-.0123456789E"
// read; the character that ends it is consumed. 0 when read, 1 when there was none.
int ZBLitNombre(const char* ligne, int& position, float& valeur);

void ZBNormalesProfil(ZBPointProfil* points, int nombre);
// Consecutive points closer than 0.01 in both coordinates merged, the later one kept;
// points of `largeur` floats, x and y first.
void ZBSupprimeDoublons(std::vector<float>& points, int largeur = 2);
// The closed outline (x, y pairs) of an insert of type 31 to 35, 38 or 39, corner radius a,
// size c, turned by b degrees; type 2 is a circle of radius a in `pieces` pieces.
std::vector<float> ZBContourPlaquette(const ZBEtatNoyau& k, int type, float a, float c, float b, int pieces = 12);
// 1 when segment s1 (two points) crosses s2: out the crossing, t its parameter along s1.
int ZBIntersectionSegments(const ZBPointProfil* s1, const ZBPointProfil* s2, float* out, float& t);
// The centre of a cutter's corner arc; alpha the bottom's slope and beta the taper (radians).
void ZBCentreCoin(float R, float rb, float alpha, float beta, float& x, float& y);
