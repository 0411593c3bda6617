#pragma once
// Writers of the CADDS decoder's model-entity records (little-endian 32-bit integers, reals
// as 32-bit singles), and the transforms that carry an entity's local geometry to model
// space.
//
// Records are gathered and reach the file when the decoder accepts them (Valide), so an
// entity, a ruled surface with its second curve or a face with its boundary reaches the
// file whole or not at all; records holding a value that is not a finite number (a NaN of
// the part file, a value beyond a single's range) never reach it. Every write is checked;
// the first failure is kept.
#include <cstdint>
#include <cstdio>
#include <string>

class LecteurCadds;

class EcrivainCadds {
public:
    explicit EcrivainCadds(FILE* sortie) : m_sortie(sortie) {}

    // Writes the records gathered since the last call, or drops them (counted in NonEcrits)
    // when one of their values is not a finite number; false (and kept) when a write fails.
    bool Valide();
    // Drops the records gathered since the last Valide.
    void Abandonne()
    {
        m_tampon.clear();
        m_nonFini = false;
    }
    bool Erreur() const { return m_erreur; }
    int NonEcrits() const { return m_nonEcrits; }

    void WriteFloats(const double* valeurs, int nombre);
    void WriteInts(const int32_t* valeurs, int nombre);
    void WriteInt(int32_t valeur) { WriteInts(&valeur, 1); }

    void WriteHeader();
    void WritePlaneCount(int nombre);
    // Code 0x40, the 20 name bytes as they are and the 12 values.
    void WritePlane(const char nom[20], const double valeurs[12]);
    void WritePoint(int couche, const double p[3]);
    void WriteLine(int code, int couche, const double a[3], const double b[3], const double* prefixe);
    void WriteConic(int code, int couche, const double c[3], const double u[3], const double v[3], double debut,
                    double fin, const double* prefixe);
    void WritePoleCurve(int code, int couche, int nombre, const double* poles, const double* prefixe);
    void WritePolyline(int couche, int nombre, const double* points);
    void WritePoleSurface(int code, int couche, int rangees, int parRangee, const double* poles);
    void WriteNurbsCurve(int code, int couche, int degre, int nbNoeuds, const double* noeuds, int nbPoles,
                         const double* poles, const double intervalle[2], const double* prefixe);
    void WriteNurbsSurface(int code, int couche, int degreU, int degreV, int nbNoeudsU, const double* noeudsU,
                           int nbNoeudsV, const double* noeudsV, int polesU, int polesV, const double* poles);
    void WritePlaneFace(int couche, const double vecteurs[9]);

    // Values of the surface written between a record's layer and its curve: 5 tabulated, 11
    // revolution, 2 ruled; 0 for the other codes.
    static int LongueurPrefixe(int code);

private:
    void Entete(int code, int couche);
    void Prefixe(int code, const double* prefixe);

    FILE* m_sortie;
    std::string m_tampon;
    bool m_erreur = false;
    bool m_nonFini = false;
    int m_nonEcrits = 0;
};

// M v for the rotation of a transform (its rows are the local axes in model coordinates).
void TransformPoints(const double m[9], int nombre, double* points);
void TransformPoles(const double m[9], int nombre, double* poles);
// Circle of centre c and radius r: centre', first axis' = M (r, 0, 0), second' = M (0, r, 0).
void TransformCircle(const double m[9], const double c[3], double r, double centre[3], double u[3], double v[3]);
// Ellipse of semi-axes a, b whose first axis makes the angle theta in its plane.
void TransformEllipse(const double m[9], const double c[3], double a, double b, double theta, double centre[3],
                      double u[3], double v[3]);
