#pragma once
// In-memory entity records of the console decoders, built by the readers and handed to the
// model-entity writer. Codes are those of the model-entity file. A reference owns its
// record, so releasing the root of a record tree releases everything it holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/models/lecture/CodesEntites.h"

struct EntEnregistrement {
    virtual ~EntEnregistrement() = default;
};

// Entity reference: record code and the record it owns (none for code 0).
struct EntRef {
    int code = kEntNul;
    std::unique_ptr<EntEnregistrement> rec;

    EntRef() = default;
    EntRef(int c, std::unique_ptr<EntEnregistrement> r) : code(c), rec(std::move(r)) {}
    bool Vide() const { return !rec; }
    template <class T>
    T* As() const
    {
        return static_cast<T*>(rec.get());
    }
    void Libere()
    {
        rec.reset();
        code = kEntNul;
    }
};

struct EntPoint : EntEnregistrement {
    double p[3] = {};
};

struct EntLigne : EntEnregistrement {
    double a[3] = {};
    double b[3] = {};
};

// Point at t: c + cos(t) u + sin(t) v, for t from a0 to a1.
struct EntConique : EntEnregistrement {
    double c[3] = {};
    double u[3] = {};
    double v[3] = {};
    double a0 = 0.0;
    double a1 = 0.0;
};

// One Bezier segment: m poles of three values on [t0, t1].
struct EntSegmentSpline {
    int autre = 0;
    double t0 = 0.0;
    double t1 = 1.0;
    std::vector<double> poles;
    int NbPoints() const { return int(poles.size() / 3); }
};

struct EntCourbeSpline : EntEnregistrement {
    std::vector<EntSegmentSpline> segments;
};

// Polyline (512), or polyline with an extrusion vector (513).
struct EntPolyligne : EntEnregistrement {
    int dimension = 3;
    std::vector<double> points;
    double vecteur[3] = {};
    int NbPoints() const { return int(points.size() / 3); }
};

struct EntPlan : EntEnregistrement {
    double o[3] = {};
    double u[3] = {};
    double v[3] = {};
};

// Full knot vector; poles of four values (x, y, z, weight).
struct EntNurbsCourbe : EntEnregistrement {
    int degre = 0;
    double t0 = 0.0;
    double t1 = 0.0;
    std::vector<double> noeuds;
    std::vector<double> poles;
    int NbNoeuds() const { return int(noeuds.size()); }
    int NbPoles() const { return int(poles.size() / 4); }
};

// Full knot vectors; pole (i, j) at index j * nu + i, four values each.
struct EntNurbsSurface : EntEnregistrement {
    int degreU = 0;
    int degreV = 0;
    int nu = 0;
    int nv = 0;
    double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
    std::vector<double> noeudsU;
    std::vector<double> noeudsV;
    std::vector<double> poles;
};

struct EntPatch {
    int p = 0;
    int q = 0;
    double parametres[4] = {};
    std::vector<double> points;
};

// Patches at index i * b + j.
struct EntGrillePatch : EntEnregistrement {
    int a = 0;
    int b = 0;
    std::vector<EntPatch> patches;
};

struct EntSurfTabulee : EntEnregistrement {
    EntRef generatrice;
    double g[3] = {};
    double t0 = 0.0;
    double t1 = 1.0;
};

struct EntSurfRevolution : EntEnregistrement {
    EntRef generatrice;
    double o[3] = {};
    double x[3] = {};
    double y[3] = {};
    double angle0 = 0.0;
    double angle1 = 0.0;
};

struct EntSurfReglee : EntEnregistrement {
    EntRef courbe1;
    EntRef courbe2;
};

struct EntSurfOffset : EntEnregistrement {
    EntRef base;
    double autres[3] = {};
    double distance = 0.0;
};

// Offset curve: two integer flags and nine values copied to the file as they stand.
struct EntCourbeOffset : EntEnregistrement {
    EntRef base;
    int entiers[2] = {};
    double valeurs[9] = {};
};

// Rolling-ball blend: a ball rolling along a spine while touching two supports. The writer
// takes the spine and the two contact curves as polylines of one point per spine point.
struct EntBouleRoulante : EntEnregistrement {
    double rayon1 = 0.0;
    double rayon2 = 0.0;
    int genreEpine = kEntPolyligne;
    std::string nomEpine;
    EntRef epine;
    EntRef contact1;
    EntRef contact2;
    int genreSupport1 = 0;
    std::string nomSupport1;
    EntRef support1;
    int genreSupport2 = 0;
    std::string nomSupport2;
    EntRef support2;
};

struct EntMembre {
    EntRef ent;
    int niveau = 0;
    int statut = 0;
};

// Group; the space kind (2 parameter space, 3 model space) becomes the flag word of the
// boundary edges built from it.
struct EntGroupe : EntEnregistrement {
    int espace = 2;
    std::vector<EntMembre> membres;
};

constexpr uint32_t kAreteIdentifiants = 0x01000000u;

struct EntArete {
    EntRef courbe;
    uint32_t flag = 0;
    int id1 = 0;
    int id2 = 0;
};

struct EntBoucle {
    std::vector<EntArete> aretes;
};

struct EntSurfTrimmee : EntEnregistrement {
    EntRef surface;
    std::vector<EntBoucle> boucles;
};
