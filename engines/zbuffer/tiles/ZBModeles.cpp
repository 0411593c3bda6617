/*
 * Turns faceted models and single polygons into a depth map by sampling each triangle at the
 * integer grid points it covers. ZBRendModele places the vertices in model space, takes them to
 * the grid, and sends each facet as a fan of triangles through ZBRendPolygone to RendTriangle,
 * which keeps the nearest depth. The map must be sized with Prepare beforehand, since an empty one
 * is left untouched.
 */
#include "engines/zbuffer/tiles/ZBModeles.h"

#include <algorithm>
#include <cmath>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

namespace {

// One triangle by its cells' centres: a cell is covered when its point lies inside the
// triangle or on its edges.
void RendTriangle(const float* a, const float* b, const float* c, ZBCarteProfondeur& carte)
{
    // Twice the signed area. Dividing the weights by it makes them positive inside for either
    // winding, and a triangle seen edge-on is dropped before that division.
    const float aire = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    if (std::fabs(aire) < 1e-6f) return;
    // The bounds are clamped to the map's own cells, border included, so x + bord stays within 0
    // .. largeur - 1.
    const int x0 = std::max(int(std::ceil(std::min({a[0], b[0], c[0]}))), -carte.bord);
    const int x1 = std::min(int(std::floor(std::max({a[0], b[0], c[0]}))), carte.largeur - carte.bord - 1);
    const int y0 = std::max(int(std::ceil(std::min({a[1], b[1], c[1]}))), -carte.bord);
    const int y1 = std::min(int(std::floor(std::max({a[1], b[1], c[1]}))), carte.hauteur - carte.bord - 1);
    const float tolerance = -1e-4f * std::fabs(aire);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = float(x), py = float(y);
            const float wa = ((b[0] - px) * (c[1] - py) - (b[1] - py) * (c[0] - px)) / aire;
            const float wb = ((c[0] - px) * (a[1] - py) - (c[1] - py) * (a[0] - px)) / aire;
            const float wc = 1.0f - wa - wb;
            if (wa * std::fabs(aire) < tolerance || wb * std::fabs(aire) < tolerance ||
                wc * std::fabs(aire) < tolerance)
                continue;
            const float z = wa * a[2] + wb * b[2] + wc * c[2];
            float& d = carte.profondeurs[size_t(y + carte.bord) * size_t(carte.largeur) + size_t(x + carte.bord)];
            // Multiplying both sides by sens lets one test serve both directions: with sens -1 an
            // empty cell holds 100000, and a depth of 5 wins because -5 > -100000.
            if (float(carte.sens) * z > float(carte.sens) * d) d = z;
        }
}

} // namespace

void ZBCarteProfondeur::Prepare(int l, int h, int b, int s)
{
    largeur = std::max(l, 0);
    hauteur = std::max(h, 0);
    bord = b;
    sens = s < 0 ? -1 : 1;
    profondeurs.assign(size_t(largeur) * size_t(hauteur), ZB_CARTE_VIDE * float(sens));
}

void ZBRendPolygone(int nombre, const float* const* s, ZBCarteProfondeur& carte)
{
    if (nombre == 4) {
        for (int i = 0; i < 4; ++i) {
            const float* p = s[i];
            const float* q = s[(i + 1) % 4];
            const float d =
                (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]);
            if (d < 0.001f) {
                // Drops vertex i and keeps the other three in their order around the polygon: for
                // i = 1 these are 2, 3, 0.
                const float* t[3] = {s[(i + 1) % 4], s[(i + 2) % 4], s[(i + 3) % 4]};
                ZBRendPolygone(3, t, carte);
                return;
            }
        }
    }
    if (nombre < 3 || nombre > 4 || carte.profondeurs.empty()) return;
    for (int i = 1; i + 1 < nombre; ++i) RendTriangle(s[0], s[i], s[i + 1], carte);
}

void ZBRendModele(const ZBModele& m, const ZBRepereVue* vue, ZBCarteProfondeur& carte)
{
    const std::vector<float>& v = m.facettes.sommets;
    std::vector<float> grille(v.size());
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        float p[3] = {v[i], v[i + 1], v[i + 2]};
        VecteurMat33(p, m.rotation, p);
        for (int c = 0; c < 3; ++c) p[c] += m.origine[c];
        ZBVersGrille(vue, p, &grille[i]);
    }
    const size_t n = v.size() / 3;
    for (const std::vector<int>& f : m.facettes.facettes) {
        if (f.size() < 3) continue;
        bool valide = true;
        // One index out of range discards the whole facet, before any index is used to reach into
        // grille.
        for (int i : f) valide = valide && i >= 0 && size_t(i) < n;
        if (!valide) continue;
        for (size_t i = 1; i + 1 < f.size(); ++i) {
            const float* t[3] = {&grille[3 * size_t(f[0])], &grille[3 * size_t(f[i])], &grille[3 * size_t(f[i + 1])]};
            ZBRendPolygone(3, t, carte);
        }
    }
}
