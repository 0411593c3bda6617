/*
 * Turns a faceted stock into a grid of sorted depth lists and measures the material such a grid
 * holds. ZBConstruitGrilleFacettes sizes and allocates the grid, projects the vertices with
 * ZBProjettePoint, then passes fan triangles through ZBRemplitFacette to ZBBalayeFacette, which
 * inserts an entry for each cell a triangle covers. Projection uses the view and the reset box
 * that ZBAlloueTuiles installs, so allocation must come first. ZBVolumeGrille reads the finished
 * lists back in pairs.
 */
#include "engines/zbuffer/tiles/ZBFacettes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/tiles/ZBRemplissage.h"

void ZBProjettePoint(ZBGrilleTuiles* g, const float* rotation, const float* translation, const float* sommet,
                     float* point)
{
    float p[3] = {sommet[0], sommet[1], sommet[2]};
    if (rotation) VecteurMat33(p, rotation, p);
    if (translation)
        for (int i = 0; i < 3; ++i) p[i] += translation[i];
    for (int i = 0; i < 3; ++i) {
        // The box is in model units, so it is widened before the view is applied.
        g->boiteMin[i] = std::min(g->boiteMin[i], p[i]);
        g->boiteMax[i] = std::max(g->boiteMax[i], p[i]);
    }
    ZBVersGrille(&g->vue, p, point);
}

void ZBRemplitFacette(ZBEtatNoyau& k, ZBGrilleTuiles* g, const ZBEntree& modele, int nombre, const float* const* s,
                      int mode)
{
    if (nombre == 4) {
        // ZBBalayeFacette takes its normal from the first three vertices. A quadrilateral whose
        // first or second edge has collapsed would give no normal and be dropped, so it is filled
        // as the remaining triangle.
        if (Vect3Distance(s[0], s[1]) < 0.001f) {
            const float* t[3] = {s[1], s[2], s[3]};
            ZBBalayeFacette(k, g, modele, 3, t, mode);
            return;
        }
        if (Vect3Distance(s[1], s[2]) < 0.001f) {
            const float* t[3] = {s[0], s[2], s[3]};
            ZBBalayeFacette(k, g, modele, 3, t, mode);
            return;
        }
    }
    ZBBalayeFacette(k, g, modele, nombre, s, mode);
}

void ZBBalayeFacette(ZBEtatNoyau& k, ZBGrilleTuiles* g, const ZBEntree& modele, int nombre, const float* const* s,
                     int mode)
{
    if (nombre < 3 || nombre > 4 || mode != 1) return;
    float xmin = s[0][0], xmax = s[0][0], ymin = s[0][1], ymax = s[0][1];
    for (int i = 1; i < nombre; ++i) {
        xmin = std::min(xmin, s[i][0]);
        xmax = std::max(xmax, s[i][0]);
        ymin = std::min(ymin, s[i][1]);
        ymax = std::max(ymax, s[i][1]);
    }
    if (xmax < 0.0f || ymax < 0.0f || xmin > float(g->nx) || ymin > float(g->ny)) return;
    float a[3], b[3], n[3];
    Vect3Difference(s[1], s[0], a); // P0 - P1
    Vect3Difference(s[2], s[0], b); // P0 - P2
    Vect3Vectoriel(a, b, n);
    // A facet without a usable normal, or seen almost edge-on, is skipped: its depth would change
    // too steeply from cell to cell.
    if (Vect3Normalise(n) != 0 || std::fabs(n[2]) < 0.001f) return;
    ZBEntree entree = modele;
    entree.ombre = uint8_t(std::clamp(int(ZBOmbre(k, n)), 0, 255));
    ZBCompteRendu cr;
    zb::BalayeConvexe(
        nombre,
        [&](int i, float& x, float& y, float& z, float& o) {
            x = s[i][0];
            y = s[i][1];
            z = s[i][2];
            o = 0.0f;
        },
        0, g->nx, 0, g->ny,
        [&](int y, int x0, int x1, float z, float pz, float, float) {
            for (int x = x0; x <= x1; ++x) {
                // Depth is linear along a span whose two ends are included: with x0 = 4, z = 10
                // and pz = 0.5, cell 7 gets 11.5.
                entree.profondeur = z + float(x - x0) * pz;
                ZBInsereEntree(g, x, y, entree, cr);
            }
        });
    ZBRapporte(k, cr);
}

void ZBResumeGrille(ZBGrilleTuiles* g)
{
    if (!g->tuiles) return;
    for (int i = 0; i < g->tuilesX * g->tuilesY; ++i) {
        ZBTuile* t = &g->tuiles[i];
        if (!t->tetes) continue;
        for (int y = 0; y < t->h; ++y) ZBResumeLigne(t, y);
        ZBBornesTuile(t);
    }
}

int ZBConstruitGrilleFacettes(ZBEtatNoyau& k, ZBGrilleTuiles* g, const ZBReglagesGrille* reglages,
                              const float* rotation, float echelle, const ZBFacettes& stock, int couleur, int numero,
                              int genre)
{
    // Comes first because ZBAlloueTuiles refuses a grid that still has tiles; a later failure
    // therefore leaves the grid empty.
    ZBReinitTuiles(k, g);
    ZBRepereVue vue{};
    vue.drapeau = 1;
    vue.echelle = echelle;
    std::memcpy(vue.R, rotation, sizeof vue.R);
    if (ZBInverse33(vue.R, vue.Rinv) != 0 || echelle <= 0.0f) return 1;
    const size_t nombre = stock.sommets.size() / 3;
    if (nombre == 0) return 1;
    float min[3] = {1e30f, 1e30f, 1e30f}, max[3] = {-1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < nombre; ++i) {
        float v[3];
        VecteurMat33(&stock.sommets[3 * i], vue.R, v);
        for (int j = 0; j < 3; ++j) {
            min[j] = std::min(min[j], v[j]);
            max[j] = std::max(max[j], v[j]);
        }
    }
    // An extent of 10.5 units at scale 2 gives 21 + 4 = 25 cells. Centred on x = 0, ox is 12.5 and
    // the lowest vertex lands at 2, clear of the border.
    const int nx = int((max[0] - min[0]) * echelle) + 4;
    const int ny = int((max[1] - min[1]) * echelle) + 4;
    vue.ox = float(nx) / 2.0f - (min[0] + max[0]) / 2.0f * echelle;
    // Negative because ZBVersGrille negates the second coordinate after adding oy, which puts the
    // box's centre at ny / 2.
    vue.oy = -float(ny) / 2.0f - (min[1] + max[1]) / 2.0f * echelle;
    vue.oz = 0.0f;
    if (ZBAlloueTuiles(k, g, reglages, nx, ny, &vue, numero, genre) != 0) return 1;

    std::vector<float> grille(3 * nombre);
    for (size_t i = 0; i < nombre; ++i) ZBProjettePoint(g, nullptr, nullptr, &stock.sommets[3 * i], &grille[3 * i]);
    ZBEntree modele{};
    modele.identifiant = 0;
    modele.couleur = uint8_t(couleur);
    for (const std::vector<int>& f : stock.facettes) {
        // Indices {7, 8, 9, 10} give triangles (7, 8, 9) and (7, 9, 10). Each index must name an
        // existing vertex.
        for (size_t i = 1; i + 1 < f.size(); ++i) {
            const float* t[3] = {&grille[3 * size_t(f[0])], &grille[3 * size_t(f[i])], &grille[3 * size_t(f[i + 1])]};
            ZBRemplitFacette(k, g, modele, 3, t, 1);
        }
    }
    ZBResumeGrille(g);
    return 0;
}

double ZBVolumeGrille(const ZBGrilleTuiles* g)
{
    if (!g->tuiles || g->vue.echelle <= 0.0f) return 0.0;
    double somme = 0.0;
    for (int i = 0; i < g->tuilesX * g->tuilesY; ++i) {
        const ZBTuile& t = g->tuiles[i];
        if (!t.tetes) continue;
        for (int c = 0; c < t.w * t.h; ++c)
            for (int e = t.tetes[c]; e >= 0;) {
                // Lists run from the greatest depth down, so depths 9, 6, 4, 1 add (9 - 6) + (4 -
                // 1) = 6. A last entry without a partner adds nothing.
                const int f = t.entrees[e].suivant;
                if (f < 0) break;
                somme += double(t.entrees[e].profondeur) - double(t.entrees[f].profondeur);
                e = t.entrees[f].suivant;
            }
    }
    // Depths and cell sides are both scaled, hence the cube: a sum of 80 at scale 2 is 10 cubic
    // units.
    const double s = g->vue.echelle;
    return somme / (s * s * s);
}
