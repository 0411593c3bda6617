#pragma once
// Test helpers of the Z-buffer kernel: a kernel run for the test's lifetime, box stocks built
// into grids from their facets, standard cutters prepared for sweeping, and the exact depth
// that a cutter with a vertical axis reaches along a straight motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

namespace zbtest {

// A kernel of the test's own, its run started in the constructor; the kernel releases
// everything when it goes.
struct RunNoyau {
    ZBEtatNoyau k;
    RunNoyau() { ZBDemarreNoyau(k, nullptr); }
};

inline ZBFacettes Boite(float x0, float y0, float z0, float x1, float y1, float z1)
{
    ZBFacettes f;
    for (int i = 0; i < 8; ++i) {
        f.sommets.push_back((i & 1) ? x1 : x0);
        f.sommets.push_back((i & 2) ? y1 : y0);
        f.sommets.push_back((i & 4) ? z1 : z0);
    }
    f.facettes = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    return f;
}

// A grid of a box seen from above (view 1, the tool axis +Z towards the viewer).
inline ZBGrilleTuiles* GrilleBoite(ZBEtatNoyau& k, float x0, float y0, float z0, float x1, float y1, float z1,
                                   float echelle, int numero = 0)
{
    ZBGrilleTuiles* g = &k.ZBGrilles[numero];
    static const float identite[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(ZBConstruitGrilleFacettes(k, g, nullptr, identite, echelle, Boite(x0, y0, z0, x1, y1, z1), 1, numero, 0),
              0);
    return g;
}

// A screen of 120 x 100 pixels over a block from (0, 0, -20) to (40, 40, 0) seen from above,
// one cell a millimetre, its reference cell at the model origin; tool row 3 has a ramp (60)
// apart from the others' (120).
inline ZBGrilleTuiles* EcranBloc(ZBEtatNoyau& k)
{
    k.ZBLargeurEcran = 120;
    k.ZBHauteurEcran = 100;
    k.ZBCouleurFond = 1;
    for (int i = 0; i < 256; ++i) k.ZBTableRampesOutils[i] = 120;
    k.ZBTableRampesOutils[3] = 60;
    k.ZBEchelleOmbre = 20.0f / 255.0f;
    ZBGrilleTuiles* g = GrilleBoite(k, 0, 0, -20, 40, 40, 0, 1.0f);
    float origine[3] = {0, 0, 0}, q[3];
    ZBVersGrille(&g->vue, origine, q);
    g->reglages.celluleReference[0] = int(q[0]);
    g->reglages.celluleReference[1] = int(q[1]);
    return g;
}

// A flat (rho 0), ball (rho = R) or torus cutter in row `ligne`, prepared for sweeping.
struct Fraise {
    ZBOutilBalaye outil;
    float R, rho;
    Fraise(ZBEtatNoyau& k, float rayon, float rayonCoin, float longueur, float tolerance, int ligne = 0)
        : R(rayon), rho(rayonCoin)
    {
        ZBInitOutilBalaye(&outil);
        ZBPointProfil points[256];
        int genre = 0;
        const int n = ZBProfilFraiseStandard(rayon, rayonCoin, longueur, tolerance, points, 256, &genre);
        EXPECT_GT(n, 1);
        ZBFixeProfil(&outil, points, n);
        outil.genre = genre;
        ZBDefinitFraise(k, ligne, longueur, rayon, rayonCoin);
        EXPECT_EQ(ZBPrepareOutilBalaye(k, ligne, tolerance, &outil, 1), 1);
    }
    ~Fraise() { ZBLibereOutilBalaye(&outil); }
    // Height of the cutter's lower surface above its tip at a distance d from the axis.
    float Hauteur(float d) const
    {
        const float interieur = R - rho;
        if (d <= interieur) return 0.0f;
        const float e = d - interieur;
        return rho - std::sqrt(std::max(0.0f, rho * rho - e * e));
    }
};

// Moves the cutter (vertical axis) from a to b across every enabled grid; the motion's
// identifier is id.
inline void Deplace(ZBEtatNoyau& k, Fraise& f, ZBGrilleTuiles* g, const float* a, const float* b, uint32_t id = 1,
                    ZBPlageModifiee* plage = nullptr)
{
    const float debut[6] = {a[0], a[1], a[2], 0, 0, 1};
    const float fin[6] = {b[0], b[1], b[2], 0, 0, 1};
    ZBPlageModifiee locale;
    ZBPlageVide(g, &locale);
    if (ZBBalaieOutil(&f.outil, g, fin, debut)) ZBCoupeGrille(k, g, id, &f.outil, plage ? plage : &locale);
}

// The lowest height the cutter's surface reaches over the vertical line through (x, y) along
// the motions, or +infinity where it never passes.
inline float PlusBas(const Fraise& f, const std::vector<std::vector<float>>& chemin, float x, float y)
{
    float bas = INFINITY;
    for (size_t s = 0; s + 1 < chemin.size(); ++s) {
        const float* a = chemin[s].data();
        const float* b = chemin[s + 1].data();
        const int pas = 400;
        for (int i = 0; i <= pas; ++i) {
            const float t = float(i) / pas;
            const float cx = a[0] + t * (b[0] - a[0]), cy = a[1] + t * (b[1] - a[1]), cz = a[2] + t * (b[2] - a[2]);
            const float d = std::hypot(x - cx, y - cy);
            if (d <= f.R) bas = std::min(bas, cz + f.Hauteur(d));
        }
    }
    return bas;
}

// The material length left on the ray of cell (i, j).
inline float Epaisseur(ZBGrilleTuiles* g, int i, int j)
{
    ZBTuile* t = ZBTuileCellule(g, i, j);
    if (!t || !t->tetes) return 0.0f;
    float somme = 0.0f;
    for (int e = t->tetes[(j - t->y0) * t->w + (i - t->x0)]; e >= 0;) {
        const int f = t->entrees[e].suivant;
        if (f < 0) break;
        somme += t->entrees[e].profondeur - t->entrees[f].profondeur;
        e = t->entrees[f].suivant;
    }
    return somme / g->vue.echelle;
}

// A fingerprint of a grid's whole content: every cell's list in cell order, each entry's
// depth (its bits), identifier, colour and shade.
inline uint64_t Empreinte(const ZBGrilleTuiles* g)
{
    uint64_t h = 1469598103934665603ull;
    auto mele = [&](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    for (int j = 0; j < g->ny; ++j)
        for (int i = 0; i < g->nx; ++i) {
            const ZBTuile& t = g->tuiles[i / ZB_TAILLE_TUILE + (j / ZB_TAILLE_TUILE) * g->tuilesX];
            mele(0xCE11u);
            if (!t.tetes) continue;
            for (int e = t.tetes[(j - t.y0) * t.w + (i - t.x0)]; e >= 0; e = t.entrees[e].suivant) {
                const ZBEntree& x = t.entrees[e];
                uint32_t bits;
                std::memcpy(&bits, &x.profondeur, sizeof bits);
                mele(bits);
                mele(uint64_t(x.identifiant) | uint64_t(x.couleur) << 32 | uint64_t(x.ombre) << 40);
            }
        }
    return h;
}

// Model coordinates (x, y) of the ray of cell (i, j).
inline void Rayon(const ZBGrilleTuiles* g, int i, int j, float& x, float& y)
{
    const float p[3] = {float(i), float(j), 0.0f};
    float m[3];
    ZBVersModele(&g->vue, p, m);
    x = m[0];
    y = m[1];
}

} // namespace zbtest
