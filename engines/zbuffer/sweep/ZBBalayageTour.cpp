/*
 * Cuts turned stock held as a grid of tiles: a tool section is closed, swept in the plane of axis
 * and radius, and trimmed at the axis. The outline then becomes a solid, either turned about the
 * axis or extruded as a prism. Its facets are drawn into a second grid with the same cells, which
 * is subtracted tile by tile from the stock and emptied. That tool grid is kept from cut to cut,
 * so it must be empty and match the stock's view whenever facets are drawn.
 */
#include "engines/zbuffer/sweep/ZBBalayageTour.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/SectionOutilTour.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "geometry/profiles/NCProfil2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/turning/NCBrutEvolueHistorique.h"
#include "tools/model/NCOutil.h"

// The rows are the frame's Z, X and Y, so a section's first coordinate runs along the turning axis
// and its radius turns from X towards Y. The order is a cyclic shift, which keeps the frame's
// handedness.
ZBRepereTour ZBRepereTourBrut(const NCRepere3D& repere)
{
    ZBRepereTour t;
    const NCVecteur3D axes[3] = {repere.GetAxeZ(), repere.GetAxeX(), repere.GetAxeY()};
    for (int i = 0; i < 3; ++i) {
        t.R[3 * i + 0] = axes[i].x;
        t.R[3 * i + 1] = axes[i].y;
        t.R[3 * i + 2] = axes[i].z;
    }
    const NCVecteur3D o = repere.GetOrigine();
    t.origine[0] = o.x;
    t.origine[1] = o.y;
    t.origine[2] = o.z;
    return t;
}

bool SectionOutilFermee(const NCProfilEvolue& profil, const NCOutil& outil, const NCRepere3D& repere,
                        NCProfil2D& section, NCListeTabFixe<NCVecteur3D>* contour)
{
    section.Vide();
    // A tool without a positive tolerance is computed with 0.1.
    const float tolerance = outil.GetTolerance() > 0.0f ? outil.GetTolerance() : 0.1f;
    NCProfilEvolue coupe;
    std::unique_ptr<NCProfil<NCVecteur2D>> ligne;
    CalculeSectionOutil(profil, repere, tolerance, coupe, outil, &ligne, contour);
    if (!ligne || ligne->GetNombre() < 3) return false;
    for (UINT i = 0; i < ligne->GetNombre(); ++i) {
        const NCVecteur2D& p = *ligne->Element(i);
        *section.AjouteElement() = NCProfil2DElement(p.x, p.y);
    }
    const NCProfil2DElement premier = section.At(0), dernier = section.At(section.GetNombre() - 1);
    // The outline is closed by repeating its first point unless it already ends there exactly. The
    // minimum of 4 below is therefore a triangle plus its repeated point, and three points that
    // were already closed are refused.
    if (premier.x != dernier.x || premier.y != dernier.y) *section.AjouteElement() = premier;
    return section.GetNombre() >= 4;
}

// Reduces both positions to height and radius, dropping the angle about the axis.
void PositionsTour(const NCVecteur3D& p, const NCVecteur3D& q, NCVecteur2D& a, NCVecteur2D& b)
{
    a = NCVecteur2D(p.z, std::sqrt(p.x * p.x + p.y * p.y));
    b = NCVecteur2D(q.z, std::sqrt(q.x * q.x + q.y * q.y));
    // (p x Z) . (q x Z) = p.x q.x + p.y q.y: negative across the axis.
    if (p.x * q.x + p.y * q.y < 0.0f) a.y = -a.y;
}

// Gives the area covered by the section between two positions. A move shorter than the tolerance,
// or one whose sweep fails, still yields the section at its end, so false is returned just for a
// section that is not closed.
bool BalaieSectionTour(const NCProfil2D& section, NCVecteur2D a, const NCVecteur2D& b, bool rapide, float tolerance,
                       NCProfil2D& region)
{
    region.Vide();
    if (section.GetNombre() < 4) return false;
    NCVecteur2D d = b - a;
    const float longueur = std::hypot(d.x, d.y);
    // A rapid move starts 0.1 further on: from (0, 0) to (2, 0) it is swept from (0.1, 0). The
    // length test also keeps the division away from zero.
    if (rapide && longueur > 0.1f) a = a + d * (0.1f / longueur);
    if (a.Distance(b) >= tolerance) {
        NCBalayage balayage;
        balayage.section = &section;
        balayage.debut = a;
        balayage.fin = b;
        balayage.tolerance = tolerance;
        if (BalaieSection(balayage, region) && region.GetNombre() >= 3) return true;
    }
    // At rest: the section where the move ends.
    region.Vide();
    for (UINT i = 0; i < section.GetNombre(); ++i) {
        NCProfil2DElement e = section.At(i);
        e.x += b.x;
        e.y += b.y;
        *region.AjouteElement() = e;
    }
    return true;
}

// Keeps the part of a closed outline on one side of the axis. For a negative cote the radii are
// negated first, so the result has radii of 0 or more on either side.
std::vector<float> ZBCoupeSection(const std::vector<float>& points, int cote)
{
    const size_t n = points.size() / 2;
    const float signe = cote >= 0 ? 1.0f : -1.0f;
    std::vector<float> sortie;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const float xa = points[2 * i], ra = signe * points[2 * i + 1];
        const float xb = points[2 * j], rb = signe * points[2 * j + 1];
        if (ra >= 0.0f) {
            sortie.push_back(xa);
            sortie.push_back(ra);
        }
        // The edge crosses the axis: its crossing joins the outline.
        if ((ra >= 0.0f) != (rb >= 0.0f) && ra != rb) {
            // The signs differ, so the divisor cannot be zero. From (0, 2) to (4, -2), t is 0.5
            // and the crossing is (2, 0). A vertex on the axis followed by one below it gives t =
            // 0 and so appears twice.
            const float t = ra / (ra - rb);
            sortie.push_back(xa + t * (xb - xa));
            sortie.push_back(0.0f);
        }
    }
    // Fewer than three points enclose nothing, and an empty result says so.
    if (sortie.size() < 6) sortie.clear();
    return sortie;
}

namespace {

// The tool grid over the same cells and view as the grid; 0 when it can be had.
int PrepareGrilleOutil(ZBEtatNoyau& k, const ZBGrilleTuiles* g, ZBGrilleTuiles* o)
{
    // The cells are subtracted one for one, so size, scale, origin and rotation must be exactly
    // equal. A matching grid is reused without clearing, which relies on RetireGrilleOutil having
    // emptied it.
    const bool meme = o->tuiles && o->nx == g->nx && o->ny == g->ny && o->vue.echelle == g->vue.echelle &&
                      o->vue.ox == g->vue.ox && o->vue.oy == g->vue.oy && o->vue.oz == g->vue.oz &&
                      std::equal(std::begin(o->vue.R), std::end(o->vue.R), std::begin(g->vue.R));
    if (meme) return 0;
    ZBReinitTuiles(k, o);
    return ZBAlloueTuiles(k, o, &g->reglages, g->nx, g->ny, &g->vue, g->numero, g->genre);
}

// The tool grid's material removed from the grid, the tool grid emptied for the next cut.
void RetireGrilleOutil(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBGrilleTuiles* o, ZBPlageModifiee* plage)
{
    // The summary of the tool grid comes first, before its tiles are read.
    ZBResumeGrille(o);
    // A thousandth of a model unit, brought to the scale of the grid.
    const float t = 0.001f * g->vue.echelle;
    ZBCompteRendu compteRendu;
    for (int ty = 0; ty < g->tuilesY; ++ty)
        for (int tx = 0; tx < g->tuilesX; ++tx) {
            ZBTuile& outil = o->tuiles[ty * o->tuilesX + tx];
            if (outil.nombre == 0) continue;
            ZBTuile& brut = g->tuiles[ty * g->tuilesX + tx];
            ZBSoustraitTuile(&brut, &outil, t, compteRendu);
            // Emptied as soon as it has been subtracted, so that the next cut does not remove this
            // material again.
            ZBVideTuile(&outil);
            if (!(brut.modifie & ZB_MODIFIE_AFFICHAGE) || !plage) continue;
            // The range grows over what it already holds, so the caller sets it up and may gather
            // several cuts in it. Its upper bounds are one past the last tile.
            plage->x0 = std::min(plage->x0, tx);
            plage->y0 = std::min(plage->y0, ty);
            plage->x1 = std::max(plage->x1, tx + 1);
            plage->y1 = std::max(plage->y1, ty + 1);
        }
    ZBRapporte(k, compteRendu);
}

// The faces of a cut: the motion, with the alert marks under an alert code other than 0 and 3.
ZBEntree ModeleFace(const ZBEtatNoyau& k, uint32_t mouvement)
{
    ZBEntree modele{};
    // The motion number keeps its low 24 bits, and the alert marks are added on top of it.
    modele.identifiant = mouvement & 0x00FFFFFFu;
    if (k.ZBAlerteGrille != 0 && k.ZBAlerteGrille != 3) modele.identifiant |= ZB_MARQUES_ALERTE;
    modele.couleur = uint8_t(200);
    return modele;
}

// The triangles of a simple polygon of x, r pairs by cutting its ears, as index triples; a
// polygon that has no ear left (it crosses itself) gives the rest as a fan.
std::vector<size_t> Triangles(const std::vector<float>& p)
{
    const size_t n = p.size() / 2;
    auto X = [&](size_t i) { return double(p[2 * i]); };
    auto Y = [&](size_t i) { return double(p[2 * i + 1]); };
    double aire = 0.0;
    for (size_t i = 0; i < n; ++i) aire += X(i) * Y((i + 1) % n) - X((i + 1) % n) * Y(i);
    // The sign of the area makes a convex corner positive whichever way round the polygon is
    // given.
    const double sens = aire >= 0.0 ? 1.0 : -1.0;
    auto croix = [&](size_t a, size_t b, size_t c) {
        return sens * ((X(b) - X(a)) * (Y(c) - Y(a)) - (Y(b) - Y(a)) * (X(c) - X(a)));
    };
    std::vector<size_t> restants(n), triangles;
    for (size_t i = 0; i < n; ++i) restants[i] = i;
    while (restants.size() > 3) {
        const size_t m = restants.size();
        bool coupe = false;
        for (size_t i = 0; i < m && !coupe; ++i) {
            const size_t a = restants[(i + m - 1) % m], b = restants[i], c = restants[(i + 1) % m];
            if (croix(a, b, c) <= 0.0) continue; // a reflex or flat corner
            bool vide = true;
            for (size_t j : restants) {
                if (j == a || j == b || j == c) continue;
                // A vertex on an edge of the candidate counts as inside, so such an ear is not
                // cut.
                if (croix(a, b, j) >= 0.0 && croix(b, c, j) >= 0.0 && croix(c, a, j) >= 0.0) vide = false;
            }
            if (!vide) continue;
            // The indices are those of the original polygon. For the square (0, 0), (4, 0), (4,
            // 4), (0, 4) the first ear is 3, 0, 1, and the three corners left over, 1, 2, 3, come
            // out of the closing fan.
            triangles.insert(triangles.end(), {a, b, c});
            restants.erase(restants.begin() + std::ptrdiff_t(i));
            coupe = true;
        }
        if (!coupe) break;
    }
    for (size_t i = 1; i + 1 < restants.size(); ++i)
        triangles.insert(triangles.end(), {restants[0], restants[i], restants[i + 1]});
    return triangles;
}

} // namespace

// Removes the ring obtained by turning the section about the axis. The section must already be
// trimmed to radii of 0 or more, as ZBCoupeSection leaves it, and is closed without repeating its
// first point.
void ZBCoupeTour(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBGrilleTuiles* o, uint32_t mouvement,
                 const std::vector<float>& section, const ZBRepereTour& repere, float tolerance, ZBPlageModifiee* plage)
{
    const size_t n = section.size() / 2;
    if (n < 3 || !g->tuiles || PrepareGrilleOutil(k, g, o) != 0) return;
    float rayonMax = 0.0f;
    for (size_t i = 0; i < n; ++i) rayonMax = std::max(rayonMax, section[2 * i + 1]);
    if (rayonMax <= 0.0f) return;
    // The step count is taken at the greatest radius, where the chords stray furthest from the
    // circle.
    const int H = ZBNombrePasArc(float(2.0 * M_PI), rayonMax, tolerance, 12);

    const ZBEntree modele = ModeleFace(k, mouvement);

    // Every vertex of the section at every step about the axis, in grid coordinates.
    std::vector<float> grille(3 * n * size_t(H));
    const float* R = repere.R;
    for (int h = 0; h < H; ++h) {
        const double angle = 2.0 * M_PI * double(h) / double(H);
        const float c = float(std::cos(angle)), s = float(std::sin(angle));
        for (size_t i = 0; i < n; ++i) {
            const float x = section[2 * i], y = section[2 * i + 1] * c, z = section[2 * i + 1] * s;
            const float p[3] = {repere.origine[0] + x * R[0] + y * R[3] + z * R[6],
                                repere.origine[1] + x * R[1] + y * R[4] + z * R[7],
                                repere.origine[2] + x * R[2] + y * R[5] + z * R[8]};
            ZBProjettePoint(o, nullptr, nullptr, p, &grille[3 * (size_t(h) * n + i)]);
        }
    }
    // The remainder closes the ring: with 12 steps, the facets of step 11 end on the vertices of
    // step 0.
    auto sommet = [&](int h, size_t i) { return &grille[3 * (size_t(h % H) * n + i)]; };
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const bool axeI = section[2 * i + 1] <= 0.0f, axeJ = section[2 * j + 1] <= 0.0f;
        if (axeI && axeJ) continue; // an edge on the axis sweeps nothing
        for (int h = 0; h < H; ++h) {
            // A vertex on the axis makes the quadrilateral a triangle.
            if (axeI) {
                const float* t[3] = {sommet(h, i), sommet(h, j), sommet(h + 1, j)};
                ZBRemplitFacette(k, o, modele, 3, t, 1);
            } else if (axeJ) {
                const float* t[3] = {sommet(h, i), sommet(h, j), sommet(h + 1, i)};
                ZBRemplitFacette(k, o, modele, 3, t, 1);
            } else {
                const float* q[4] = {sommet(h, i), sommet(h, j), sommet(h + 1, j), sommet(h + 1, i)};
                ZBRemplitFacette(k, o, modele, 4, q, 1);
            }
        }
    }
    RetireGrilleOutil(k, g, o, plage);
}

// Removes the region extruded along plan.profondeur. Unlike the turned cut, it uses the second
// coordinate as a plain distance along er, so negative values are accepted.
void ZBCoupePrisme(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBGrilleTuiles* o, uint32_t mouvement,
                   const std::vector<float>& region, const ZBPlanPrisme& plan, ZBPlageModifiee* plage)
{
    const size_t n = region.size() / 2;
    if (n < 3 || !g->tuiles || PrepareGrilleOutil(k, g, o) != 0) return;
    const ZBEntree modele = ModeleFace(k, mouvement);
    // The region's vertices on both faces of the prism, in grid coordinates.
    std::vector<float> grille(3 * 2 * n);
    for (int face = 0; face < 2; ++face)
        for (size_t i = 0; i < n; ++i) {
            float p[3];
            for (int j = 0; j < 3; ++j)
                p[j] = plan.origine[j] + region[2 * i] * plan.ex[j] + region[2 * i + 1] * plan.er[j] +
                       float(face) * plan.profondeur[j];
            ZBProjettePoint(o, nullptr, nullptr, p, &grille[3 * (size_t(face) * n + i)]);
        }
    auto sommet = [&](int face, size_t i) { return &grille[3 * (size_t(face) * n + i % n)]; };
    // The region may be hollow, so its two end faces are filled by triangles that stay within the
    // outline; the same triples serve both faces.
    const std::vector<size_t> triangles = Triangles(region);
    for (int face = 0; face < 2; ++face)
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const float* s[3] = {sommet(face, triangles[t]), sommet(face, triangles[t + 1]),
                                 sommet(face, triangles[t + 2])};
            ZBRemplitFacette(k, o, modele, 3, s, 1);
        }
    // The side walls, one for each edge of the outline, close the solid; i + 1 wraps round to the
    // first vertex inside sommet.
    for (size_t i = 0; i < n; ++i) {
        const float* q[4] = {sommet(0, i), sommet(0, i + 1), sommet(1, i + 1), sommet(1, i)};
        ZBRemplitFacette(k, o, modele, 4, q, 1);
    }
    RetireGrilleOutil(k, g, o, plage);
}
