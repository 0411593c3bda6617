#pragma once
// Decoding of a loaded CADDS part file into model-entity records: the construction-plane
// pass over the second table set, the entity pass over the master index, and the faces of
// solids with their boundaries in the surface's parameters.
#include <cstdint>
#include <vector>

#include "apps/Quennet2000/EcrivainCadds.h"
#include "apps/Quennet2000/LecteurCadds.h"

// A curve gathered in model space: a line, a conic arc, a pole curve or a NURBS curve, by
// the CADDS entity type that it came from.
struct CourbeCadds {
    int type = 0; // 3 line, 5 or 6 conic, 8 or 9 pole curve, 12 NURBS curve
    double a[3] = {}, b[3] = {};
    double c[3] = {}, u[3] = {}, v[3] = {};
    double debut = 0.0, fin = 0.0;
    std::vector<double> poles; // 3 values each (pole curve) or 4 (NURBS curve)
    int degre = 0;
    std::vector<double> noeuds;
    double intervalle[2] = {0.0, 1.0};
};

// A conic as read: centre, semi-axes, angle of the first axis, angles and kind.
struct ConiqueCadds {
    double c[3] = {};
    double a = 0.0, b = 0.0, theta = 0.0;
    double debut = 0.0, fin = 0.0;
    int genre = 0;
};

struct NurbsSurfaceCadds {
    int degreU = 0, degreV = 0, nu = 0, nv = 0;
    std::vector<double> noeudsU, noeudsV, poles;
};

class DecodeurCadds {
public:
    DecodeurCadds(LecteurCadds& lecteur, EcrivainCadds& ecrivain) : m_lecteur(lecteur), m_ecrivain(ecrivain) {}

    bool trace = false;

    // The construction-plane pass (table set 2): the number of planes written, or -1 when
    // their table cannot be allocated.
    int DecodePlanes();
    // The entity pass over the master index (table set 1).
    void DecodeEntities();
    // One face of a solid: 0 when written, 1 otherwise.
    int DecodeFace(int face);

    // Readers: an entity number, or 0 for the current record; false when the entity or a
    // needed property is missing.
    bool ReadPoints(int entite, std::vector<double>& points);
    bool ReadPointChains(int entite, int& chaines, int& parChaine, std::vector<double>& points);
    bool ReadCircle(int entite, double c[3], double& rayon, double& debut, double& fin);
    bool ReadConic(int entite, ConiqueCadds& conique);
    bool ReadPoleCurve(int entite, std::vector<double>& poles);
    bool ReadPoleMesh(int entite, int& rangees, int& parRangee, std::vector<double>& poles);
    bool ReadOutline(int entite, double points[15]);
    bool ReadNurbsCurve(int entite, CourbeCadds& courbe);
    bool ReadNurbsSurface(int entite, NurbsSurfaceCadds& surface);
    bool ReadUniformSurface(int entite, NurbsSurfaceCadds& surface);
    void ReadPlaneFrame(int entite, double vecteurs[9]);
    // Surface values before the base curve, and the base's type (0 when missing) and
    // transform number.
    int ReadTabulatedBase(int entite, double prefixe[5], int& transformation);
    int ReadRevolutionBase(int entite, double prefixe[11], int& transformation);
    int ReadRuledBase(int entite, double prefixe[2], int& transformation);
    int CountPlanes();

    // The base curve of the current record, carried to model space by its transform; false
    // for a kind that is not decoded (NURBS curves only when nurbs is set).
    bool ReadBase(int type, int transformation, bool nurbs, CourbeCadds& courbe);
    // The record of a curve with the code and the surface values before it.
    void WriteCourbe(int code, int couche, const CourbeCadds& courbe, const double* prefixe);

private:
    int ReadWords(int max, int16_t* mots) { return m_lecteur.ReadValues(LecteurCadds::Mots, max, mots); }
    int ReadReals(int max, double* reels) { return m_lecteur.ReadValues(LecteurCadds::Reels, max, reels); }
    // Seeks the entity (none for 0) and finds the next property with the code.
    bool Propriete(int entite, int code);
    void DecodeEntite(int numero);
    void WriteBoundary(int face, int drapeau, int boucles);
    bool WriteEdge(int face, int arete);

    LecteurCadds& m_lecteur;
    EcrivainCadds& m_ecrivain;
};
