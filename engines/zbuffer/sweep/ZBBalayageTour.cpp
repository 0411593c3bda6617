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
                        NCProfil2D& section)
{
    section.Vide();
    const float tolerance = outil.GetTolerance() > 0.0f ? outil.GetTolerance() : 0.1f;
    NCProfilEvolue coupe;
    std::unique_ptr<NCProfil<NCVecteur2D>> ligne;
    CalculeSectionOutil(profil, repere, tolerance, coupe, outil, &ligne, nullptr);
    if (!ligne || ligne->GetNombre() < 3) return false;
    for (UINT i = 0; i < ligne->GetNombre(); ++i) {
        const NCVecteur2D& p = *ligne->Element(i);
        *section.AjouteElement() = NCProfil2DElement(p.x, p.y);
    }
    const NCProfil2DElement premier = section.At(0), dernier = section.At(section.GetNombre() - 1);
    if (premier.x != dernier.x || premier.y != dernier.y) *section.AjouteElement() = premier;
    return section.GetNombre() >= 4;
}

void PositionsTour(const NCVecteur3D& p, const NCVecteur3D& q, NCVecteur2D& a, NCVecteur2D& b)
{
    a = NCVecteur2D(p.z, std::sqrt(p.x * p.x + p.y * p.y));
    b = NCVecteur2D(q.z, std::sqrt(q.x * q.x + q.y * q.y));
    // (p x Z) . (q x Z) = p.x q.x + p.y q.y: negative across the axis.
    if (p.x * q.x + p.y * q.y < 0.0f) a.y = -a.y;
}

bool BalaieSectionTour(const NCProfil2D& section, NCVecteur2D a, const NCVecteur2D& b, bool rapide, float tolerance,
                       NCProfil2D& region)
{
    region.Vide();
    if (section.GetNombre() < 4) return false;
    NCVecteur2D d = b - a;
    const float longueur = std::hypot(d.x, d.y);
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
            const float t = ra / (ra - rb);
            sortie.push_back(xa + t * (xb - xa));
            sortie.push_back(0.0f);
        }
    }
    if (sortie.size() < 6) sortie.clear();
    return sortie;
}

namespace {

// The tool grid over the same cells and view as the grid; 0 when it can be had.
int PrepareGrilleOutil(ZBEtatNoyau& k, const ZBGrilleTuiles* g, ZBGrilleTuiles* o)
{
    const bool meme = o->tuiles && o->nx == g->nx && o->ny == g->ny && o->vue.echelle == g->vue.echelle &&
                      o->vue.ox == g->vue.ox && o->vue.oy == g->vue.oy && o->vue.oz == g->vue.oz &&
                      std::equal(std::begin(o->vue.R), std::end(o->vue.R), std::begin(g->vue.R));
    if (meme) return 0;
    ZBReinitTuiles(k, o);
    return ZBAlloueTuiles(k, o, &g->reglages, g->nx, g->ny, &g->vue, g->numero, g->genre);
}

} // namespace

void ZBCoupeTour(ZBEtatNoyau& k, ZBGrilleTuiles* g, ZBGrilleTuiles* o, uint32_t mouvement,
                 const std::vector<float>& section, const ZBRepereTour& repere, float tolerance, ZBPlageModifiee* plage)
{
    const size_t n = section.size() / 2;
    if (n < 3 || !g->tuiles || PrepareGrilleOutil(k, g, o) != 0) return;
    float rayonMax = 0.0f;
    for (size_t i = 0; i < n; ++i) rayonMax = std::max(rayonMax, section[2 * i + 1]);
    if (rayonMax <= 0.0f) return;
    const int H = ZBNombrePasArc(float(2.0 * M_PI), rayonMax, tolerance, 12);

    ZBEntree modele{};
    modele.identifiant = mouvement & 0x00FFFFFFu;
    if (k.ZBAlerteGrille != 0 && k.ZBAlerteGrille != 3) modele.identifiant |= ZB_MARQUES_ALERTE;
    modele.couleur = uint8_t(200);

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
    ZBResumeGrille(o);

    const float t = 0.001f * g->vue.echelle;
    ZBCompteRendu compteRendu;
    for (int ty = 0; ty < g->tuilesY; ++ty)
        for (int tx = 0; tx < g->tuilesX; ++tx) {
            ZBTuile& outil = o->tuiles[ty * o->tuilesX + tx];
            if (outil.nombre == 0) continue;
            ZBTuile& brut = g->tuiles[ty * g->tuilesX + tx];
            ZBSoustraitTuile(&brut, &outil, t, compteRendu);
            ZBVideTuile(&outil);
            if (!brut.modifie || !plage) continue;
            plage->x0 = std::min(plage->x0, tx);
            plage->y0 = std::min(plage->y0, ty);
            plage->x1 = std::max(plage->x1, tx + 1);
            plage->y1 = std::max(plage->y1, ty + 1);
        }
    ZBRapporte(k, compteRendu);
}
