#pragma once
// The shape of a moving body of the kit (a tool, its rapid copy, a holder) and its sweep
// through a tri-dexel solid. Bodies of revolution (flat, ball and bull-nose ends, revolved
// profiles, holders) go through the Z-buffer kernel's swept-volume rasterisers on each of the
// three grids; a turning insert sweeps its section in the lathe's radial plane and the stock
// turning about the lathe's axis takes the revolved volume; a polygon tool is stamped along
// its path. A sweep either cuts (new faces take the cut number and the material) or only
// looks whether the body meets material.
#include <array>
#include <cstdint>
#include <vector>

#include "engines/kit/dexel/NCSolideDexel.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

// A pose of a body: its tip, its unit axis and its unit X axis (across the axis).
struct NCPoseDexel {
    double p[3] = {0, 0, 0};
    double axe[3] = {0, 0, 1};
    double x[3] = {1, 0, 0};
};

// A lathe: a point on its axis, the unit axis and the unit radial direction, in the stock's
// frame.
struct NCTourDexel {
    double origine[3] = {0, 0, 0};
    double axe[3] = {0, 0, 1};
    double radial[3] = {1, 0, 0};
};

// A 2-D outline: points (x radial, y along the axis) and arcs to the next point.
struct NCContourDexel {
    struct Element {
        double x, y;
        double angle; // degrees swept from the previous point to this one (0: a line)
    };
    std::vector<Element> elements;
    // The outline as points, arcs stepped at the chordal tolerance.
    std::vector<std::array<double, 2>> Polyligne(double tolerance) const;
};

class NCOutilDexel {
public:
    enum Genre { REVOLUTION = 1, TOURNAGE = 2, POLYGONE = 3 };

    explicit NCOutilDexel(ZBEtatNoyau& noyau);
    ~NCOutilDexel();
    NCOutilDexel(const NCOutilDexel&) = delete;
    NCOutilDexel& operator=(const NCOutilDexel&) = delete;

    // A flat (corner radius 0), ball (corner radius = radius) or bull-nose cutter.
    bool PrepareFraise(double longueur, double rayon, double rayonCoin, double tolerance);
    // A body of revolution from its outline, from the tip on the axis upwards (or the other
    // way round, which is turned); cutting says whether its faces cut.
    bool PrepareProfil(const NCContourDexel& contour, double tolerance, bool coupant);
    // A turning insert: its closed section in the lathe's radial plane, relative to its point.
    bool PrepareTournage(const NCContourDexel& contour, double tolerance);
    // A polygon tool: triangles in the tool's frame (tip at the origin, axis +Z).
    bool PreparePolygone(const std::vector<float>& triangles);
    // Steps the body's outline again at a new facet tolerance.
    bool ChangeTolerance(double tolerance);

    int GetGenre() const { return m_genre; }
    double GetRayon() const { return m_rayon; }
    // The height the body reaches above its tip, and below it.
    double GetHaut() const { return m_haut; }
    double GetBas() const { return m_bas; }

    // Sweeps the body from one pose to the other (translation and, for bodies of revolution,
    // a small turn of the axis). With coupe, removes the swept material; else only looks.
    // True when the body met material of the solid.
    bool Balaie(NCSolideDexel& solide, const NCPoseDexel& debut, const NCPoseDexel& fin, uint32_t numero,
                uint8_t materiau, bool coupe);
    // The sweep of a turning insert between two points of the lathe's frame (x radial, y
    // across, z along the axis), its section turned by the orientation (x and y axes of the
    // section in the lathe's XZ plane).
    bool BalaieTournage(NCSolideDexel& solide, const NCTourDexel& tour, const double debut[3], const double fin[3],
                        const double axeX[2], const double axeY[2], uint32_t numero, uint8_t materiau, bool coupe);

    // The box a sweep between two poses may touch (model units).
    void BoiteBalayage(const NCPoseDexel& debut, const NCPoseDexel& fin, double min[3], double max[3]) const;

private:
    // boite is set when a grid was cut without telling which of its rows changed: the mesh
    // blocks of the move's box must then be marked.
    bool BalaieRevolution(ZBOutilBalaye* o, NCSolideDexel& solide, const NCPoseDexel& debut, const NCPoseDexel& fin,
                          uint32_t numero, uint8_t materiau, bool coupe, bool& boite);
    // The closed-form cut of a grid along X or Y by a cutter whose axis stays along +Z, on a
    // horizontal move or a plunge: each ray meets the swept cutter in one interval. False
    // when the move is not of that kind.
    bool CoupeLaterale(NCSolideDexel& solide, int axe, const NCPoseDexel& debut, const NCPoseDexel& fin,
                       uint32_t numero, uint8_t materiau);
    bool BalaiePolygone(NCSolideDexel& solide, const NCPoseDexel& debut, const NCPoseDexel& fin, uint32_t numero,
                        uint8_t materiau, bool coupe);
    bool Reprepare();

    ZBEtatNoyau* m_noyau;
    int m_genre = 0;
    double m_tolerance = 0.01;
    double m_rayon = 0.0, m_haut = 0.0, m_bas = 0.0;
    // Bodies of revolution.
    ZBOutilBalaye m_balaye;
    std::vector<ZBPointProfil> m_profil;
    int m_genreZB = 0;
    NCContourDexel m_contour;
    bool m_coupant = true;
    double m_fraise[3] = {0, 0, 0}; // length, radius, corner radius of a standard cutter
    // Turning inserts: the section as triangles (x, y) in its own plane.
    std::vector<std::array<double, 6>> m_section;
    // Polygon tools.
    std::vector<float> m_triangles;
};
