#pragma once
// The lattice of a tri-dexel solid: points (i, j, k) at origine + (i, j, k) * cellule. Rays
// along X pass through the points of each (j, k), rays along Y through each (k, i), rays
// along Z through each (i, j); a ray's depth is the lattice coordinate along its own axis.
// Origins sit half a cell off the multiples of the cell, so that the faces of stocks of
// whole dimensions never pass through a ray.
#include <cmath>
#include <cstdint>

struct NCReseauDexel {
    double cellule = 0.0;
    double origine[3] = {0.0, 0.0, 0.0};
    int n[3] = {0, 0, 0};

    // The lattice over a box, with a margin of cells around it.
    static NCReseauDexel Sur(const double min[3], const double max[3], double cellule, int marge = 3)
    {
        NCReseauDexel r;
        r.cellule = cellule;
        for (int a = 0; a < 3; ++a) {
            const double debut = std::floor(min[a] / cellule) - marge;
            r.origine[a] = (debut + 0.5) * cellule;
            r.n[a] = int(std::ceil((max[a] - r.origine[a]) / cellule)) + marge + 1;
        }
        return r;
    }
    bool Valide() const { return cellule > 0.0 && n[0] > 0 && n[1] > 0 && n[2] > 0; }
    bool Egal(const NCReseauDexel& r) const
    {
        return cellule == r.cellule && origine[0] == r.origine[0] && origine[1] == r.origine[1] &&
               origine[2] == r.origine[2] && n[0] == r.n[0] && n[1] == r.n[1] && n[2] == r.n[2];
    }
    double Coordonnee(int axe, double indice) const { return origine[axe] + indice * cellule; }
    double Indice(int axe, double coordonnee) const { return (coordonnee - origine[axe]) / cellule; }
    int64_t NombrePoints() const { return int64_t(n[0]) * n[1] * n[2]; }
    // The rays of the three grids.
    int64_t NombreRayons() const { return int64_t(n[0]) * n[1] + int64_t(n[1]) * n[2] + int64_t(n[2]) * n[0]; }
};

// The two axes across the rays of the grid along axe: u and v.
inline int AxeU(int axe) { return (axe + 1) % 3; }
inline int AxeV(int axe) { return (axe + 2) % 3; }
