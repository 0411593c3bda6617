/*
 * Draws point lists and face groups into the kernel's raster view, and computes offset and tangent
 * constructions on plane segments. The two DessineListeVue functions fold a placement into a copy
 * of a view and hand it to DessineListe, which projects the vertices and draws edges, filled faces
 * or points by the display mode. DessinePoints and DessineProfil work out their points themselves
 * and share the pen, Plume, with the point mode. Each of these drawing loops is followed by
 * EnvoieSegments. The constructions at the end take no kernel and return a status code.
 */
#include "legacy/decoder/ListesAffichage.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EntitesApt.h"
#include "legacy/decoder/MarquesRaster.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/VueRaster.h"

namespace {

constexpr float DEGRE = 0.017453292519943295f;

// A list with patches but no points passes this test; in the point mode its loop then draws
// nothing.
bool SansPoints(const ZBMaillage* liste) { return !liste || (liste->points.empty() && liste->patches.empty()); }

// A segment between two screen points, clipped to the window.
void Segment(NoyauAncien& k, const int* a, const int* b, int couleur)
{
    int s[4];
    if (ClipSegmentEcran(k, a, b, s)) EcritSegment(k, s[0], s[1], s[2], s[3], couleur);
}

// The point mode: a marker, a pen move, or a segment from the pen.
struct Plume {
    int position[2] = {0, 0};
    void Point(NoyauAncien& k, const PointMaillage& p, const int* ecran)
    {
        if (p.code == 0)
            MarqueCroix(k, ecran, p.couleur, 0);
        else if (p.code != 1)
            Segment(k, position, ecran, p.couleur);
        // The pen moves for every code, the marker included, so a segment after a marker starts at
        // the marker. A new Plume stands at (0, 0), which is where a list that opens with a
        // drawing code starts its first segment.
        position[0] = ecran[0], position[1] = ecran[1];
    }
};

// The view that draws p . matrix + translation through a view: its matrix premultiplied by the
// placement, the translation carried into its offsets.
VueRaster VuePlacee(const VueRaster& base, const float* rotation, const float* matrice, const float* translation)
{
    VueRaster v = base;
    // Points are row vectors, so p . (matrice . rotation) equals (p . matrice) . rotation: the
    // placement must be the left factor, and a vertex then costs one product instead of two.
    Mat33Produit(matrice, rotation, v.matrice);
    float t[3] = {0, 0, 0};
    if (translation) VecteurMat33(translation, rotation, t);
    // The translation is turned by the view and scaled before it joins the offsets, which are
    // already in screen units. With an identity rotation, a scale of 2 and an offset of 100, a
    // translation of 5 in X gives 110.
    v.decalageX = base.echelle * t[0] + base.decalageX;
    v.decalageY = base.echelle * t[1] + base.decalageY;
    return v;
}

} // namespace

void CouleurListe(ZBMaillage* liste, int couleur)
{
    if (!liste) return;
    for (ZBGroupeFaces& g : liste->patches) g.couleur = int16_t(couleur);
    for (PointMaillage& p : liste->points) p.couleur = int16_t(couleur);
}

void DessineListeVue1(NoyauAncien& k, const ZBMaillage* liste, const float* matrice, const float* translation)
{
    if (SansPoints(liste)) return;
    DessineListe(k, liste, VuePlacee(k.vue, k.vue.matrice, matrice, translation));
}

void DessineListeVue2(NoyauAncien& k, const ZBMaillage* liste, const float* matrice, const float* translation)
{
    if (SansPoints(liste)) return;
    float rotation[9];
    // The two rotations are combined first, as VuePlacee takes a single one; the scale and offsets
    // still come from k.vue2.
    Mat33Produit(k.matriceVue, k.vue2.matrice, rotation);
    DessineListe(k, liste, VuePlacee(k.vue2, rotation, matrice, translation));
}

void DessineListe(NoyauAncien& k, const ZBMaillage* liste, const VueRaster& vue)
{
    if (SansPoints(liste)) return;
    const int mode = k.modeAffichage;
    if (mode == 1) {
        std::vector<std::array<int, 2>> ecran;
        for (const ZBGroupeFaces& g : liste->patches) {
            ecran.resize(g.sommets.size());
            for (size_t i = 0; i < g.sommets.size(); ++i)
                ProjettePointVue(k, vue, g.sommets[i].data(), ecran[i].data());
            for (size_t a = 0; a < g.aretesDebut.size() && a < g.aretesFin.size(); ++a) {
                // A negative index becomes a huge size_t, so the upper bound test alone rejects it
                // too, and only that edge is skipped.
                const size_t i = size_t(g.aretesDebut[a]), j = size_t(g.aretesFin[a]);
                if (i < ecran.size() && j < ecran.size()) Segment(k, ecran[i].data(), ecran[j].data(), g.couleur);
            }
        }
    } else if (mode == 2 || mode == 3) {
        // The depth image is prepared on first need. When that fails the function leaves before
        // any face is filled and without sending segments.
        if (!k.imageProfondeur.prete && !PrepareImageProfondeur(k)) return;
        std::vector<std::array<float, 3>> ecran;
        for (const ZBGroupeFaces& g : liste->patches) {
            ecran.resize(g.sommets.size());
            for (size_t i = 0; i < g.sommets.size(); ++i)
                ProjettePointProfondeur(k, vue, g.sommets[i].data(), ecran[i].data());
            for (const ZBFace& f : g.faces) {
                // The buffer below holds four vertices of three floats, so other face sizes must
                // not get past this test.
                if (f.n != 3 && f.n != 4) continue;
                float sommets[12];
                bool valide = true;
                for (int s = 0; s < f.n; ++s) {
                    const size_t i = size_t(f.sommets[s]);
                    // One bad index drops the whole face, since a partly filled buffer must not
                    // reach RemplitFacette.
                    if (i >= ecran.size()) {
                        valide = false;
                        break;
                    }
                    std::memcpy(sommets + 3 * s, ecran[i].data(), 3 * sizeof(float));
                }
                if (valide) RemplitFacette(k, f.n, sommets, g.couleur, mode == 3);
            }
        }
    } else {
        Plume plume;
        for (const PointMaillage& p : liste->points) {
            const float q[3] = {p.x, p.y, p.z};
            int ecran[2];
            ProjettePointVue(k, vue, q, ecran);
            plume.Point(k, p, ecran);
        }
    }
    EnvoieSegments(k, 1);
}

void DessinePoints(NoyauAncien& k, const ZBMaillage* liste, const float* decalage, const float* matrice)
{
    if (SansPoints(liste)) return;
    Plume plume;
    for (const PointMaillage& p : liste->points) {
        const float q[3] = {p.x, p.y, p.z};
        float r[3];
        VecteurMat33(q, matrice, r);
        for (int i = 0; i < 3; ++i) r[i] += decalage ? decalage[i] : 0.0f;
        int ecran[2];
        ProjettePointVue(k, k.vue, r, ecran);
        plume.Point(k, p, ecran);
    }
    EnvoieSegments(k, 1);
}

void DessineProfil(NoyauAncien& k, const ZBMaillage* liste, float echelle, float centreU, float centreV, int z,
                   float angle)
{
    if (SansPoints(liste)) return;
    // A negative angle is treated as no rotation, not as a turn the other way.
    if (angle < 0.0f) angle = 0.0f;
    const float c = std::cos(angle * DEGRE), s = std::sin(angle * DEGRE);
    const int L = LargeurRaster(k), H = HauteurRaster(k);
    Plume plume;
    for (const PointMaillage& p : liste->points) {
        const float m = echelle * (p.x - centreU), n = echelle * ((z ? p.z : p.y) - centreV);
        // In a 900 by 600 window, with scale 2, centre (0, 0) and no angle, the point (10, 5)
        // gives m = 20, n = 10 and lands on (320, 290); at 90 degrees it lands on (310, 320). The
        // bounds keep extreme values within the range of an int.
        const int ecran[2] = {EntierBorne(float(L / 3) + n * s + m * c, -1000000000, 1000000000),
                              EntierBorne(float(H / 2) - (n * c - m * s), -1000000000, 1000000000)};
        plume.Point(k, p, ecran);
    }
    EnvoieSegments(k, 1);
}

int DecaleSegment(const float* s, float distance, int cote, float* out)
{
    // The copy comes first so that out is filled even when 1 is returned. With memmove, out may be
    // the same array as s.
    std::memmove(out, s, 6 * sizeof(float));
    const float dx = s[3] - s[0], dy = s[4] - s[1];
    const float l = std::hypot(dx, dy);
    if (l < 0.001f) return 1;
    float nx = -dy / l, ny = dx / l;
    const float composante = (cote == 2 || cote == -2) ? ny : nx;
    // A zero component passes both tests, so the normal (-dy, dx) is then kept for either sign.
    // For (0, 0)-(10, 0) and a distance of 2, sides 1, -1 and 2 all move the segment to y = 2, and
    // side -2 moves it to y = -2.
    const bool positive = cote == -1 || cote == -2 ? composante <= 0.0f : composante >= 0.0f;
    if (!positive) nx = -nx, ny = -ny;
    for (int i = 0; i < 2; ++i) out[3 * i] += distance * nx, out[3 * i + 1] += distance * ny;
    return 0;
}

int DecaleSegmentVersPoint(const float* segment, float distance, const float* point, float* out)
{
    return DecaleDroiteContact(segment, distance, point, out);
}

int CentreTangentLignePoint(const float* p, const float* s, float rayon, int cote, float* out)
{
    const float dx = s[3] - s[0], dy = s[4] - s[1];
    const float l = std::hypot(dx, dy);
    if (l < 0.001f) return 1;
    float tx = dx / l, ty = dy / l;
    // The foot of the point on the line, its distance and the normal towards it.
    const float t = (p[0] - s[0]) * tx + (p[1] - s[1]) * ty;
    const float fx = s[0] + t * tx, fy = s[1] + t * ty;
    float nx = p[0] - fx, ny = p[1] - fy;
    const float d = std::hypot(nx, ny);
    // A point on the line gives no direction to normalise, so the left normal of the segment is
    // taken instead.
    if (d < 0.001f)
        nx = -ty, ny = tx;
    else
        nx /= d, ny /= d;
    // The centre lies at height rayon over the line, hence rayon - d from the point across it and
    // h along it. For the line (0, 0)-(10, 0), the point (5, 2) and radius 5: u = 3, h = 4, and
    // the centre is (9, 5) for side 1 or (1, 5) for side -1.
    const float u = rayon - d, h2 = rayon * rayon - u * u;
    // A slightly negative h2 is taken as rounding at a distance of one diameter, and h becomes 0
    // below.
    if (h2 < -0.001f) return 1;
    const float h = h2 > 0.0f ? std::sqrt(h2) : 0.0f;
    const float composante = (cote == 2 || cote == -2) ? ty : tx;
    const bool positive = cote == -1 || cote == -2 ? composante <= 0.0f : composante >= 0.0f;
    if (!positive) tx = -tx, ty = -ty;
    out[0] = fx + h * tx + rayon * nx;
    out[1] = fy + h * ty + rayon * ny;
    out[2] = 0.0f;
    return 0;
}
