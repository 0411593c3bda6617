/*
 * Builds the faces of a tool standing still, and of its attachment, in the primitive list of a
 * swept-tool record. The profile is turned about the axis into end discs and flat wall pieces,
 * while the attachment's display faces are turned into the same frame and appended. Both read only
 * the axis from the position, so the tip stays at the origin and the scale applies about it.
 * ZBPrimitivesOutil empties the list, so the attachment has to be added after it.
 */
#include "engines/zbuffer/sweep/ZBPrimitivesOutil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tooltable/ZBAffichageOutil.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Takes the next slot, or returns null when the list is full. Only the count and radius are reset:
// the vertex storage must already be attached to the slot, and the other fields keep their old
// values.
ZBPrimitive* Suivante(ZBOutilBalaye* o)
{
    if (o->nbPrimitives >= o->capacitePrimitives) return nullptr;
    ZBPrimitive* p = &o->primitives[o->nbPrimitives++];
    p->n = 0;
    p->rayon = 0.0f;
    return p;
}

void Pose(ZBPrimitive* p, const float* point, const float* normale)
{
    ZBSommet& s = p->sommets[p->n++];
    for (int i = 0; i < 3; ++i) {
        s.p[i] = point[i];
        s.n[i] = normale[i];
    }
}

} // namespace

void ZBPrimitivesOutil(ZBOutilBalaye* o, const float* position, float s)
{
    o->nbPrimitives = 0;
    if (!o->primitives || o->nbPoints < 2) return;
    float w[3] = {position[3], position[4], position[5]};
    Vect3Normalise(w);
    float u[3], v[3];
    ZBPerpendiculaire(w, u);
    Vect3Vectoriel(w, u, v);
    const int N = o->N > 0 ? o->N : 4;
    // The last real point: before the closing points when the preparation appended them.
    const int dernier = std::max(0, o->nbPoints - 1 - o->nbPointsFermeture);
    const ZBPointProfil* P = o->points;
    const float origine[3] = {0, 0, 0};
    if (P[dernier].r > 0.001f)
        if (ZBPrimitive* d = Suivante(o))
            ZBDisque(d, 2 * N, origine, u, v, w, P[dernier].r, P[dernier].z, s, P[dernier].coupe > 0.5f ? 1 : 0);
    int premier = 0;
    // Two first points at one height form a flat bottom. A disc facing down the axis stands for
    // that segment, so the walls start at the next one.
    if (dernier >= 1 && std::fabs(P[0].z - P[1].z) < 0.001f && P[1].r > 0.001f) {
        const float bas[3] = {-w[0], -w[1], -w[2]};
        if (ZBPrimitive* d = Suivante(o))
            ZBDisque(d, 2 * N, origine, u, v, bas, P[1].r, -P[1].z, s, P[1].coupe > 0.5f ? 1 : 0);
        premier = 1;
    }
    for (int i = premier; i < dernier; ++i) {
        const ZBPointProfil &a = P[i], &b = P[i + 1];
        // Coincident points would give a wall without area.
        if (std::hypot(b.r - a.r, b.z - a.z) < 0.001f) continue;
        for (int k = 0; k < 2 * N; ++k) {
            float e[2][3];
            for (int m = 0; m < 2; ++m) {
                // N sectors make a half turn, so N = 4 gives eight steps of 45 degrees.
                const double t = double(k + m) * PI / double(N);
                for (int c = 0; c < 3; ++c) e[m][c] = float(std::cos(t) * u[c] + std::sin(t) * v[c]);
            }
            ZBPrimitive* p = Suivante(o);
            if (!p) return;
            p->coupant = a.coupe > 0.5f ? 1 : 0;
            auto sommet = [&](const ZBPointProfil& q, const float* d) {
                float x[3], n[3];
                for (int c = 0; c < 3; ++c) {
                    x[c] = s * (q.r * d[c] + q.z * w[c]);
                    n[c] = q.nz * w[c] + q.nr * d[c];
                }
                Pose(p, x, n);
            };
            sommet(a, e[0]);
            sommet(b, e[0]);
            // A point on the axis is the same for both angles and is placed once, so a cone tip
            // gives a triangle. With both points on the axis only two vertices remain and the slot
            // is given back.
            if (b.r > 0.001f) sommet(b, e[1]);
            if (a.r > 0.001f) sommet(a, e[1]);
            if (p->n < 3) --o->nbPrimitives;
        }
    }
}

// Counts every face, including those with fewer than three vertices, which ZBPrimitivesAttachement
// drops.
int ZBNombreFacesAttachement(ZBEtatNoyau& k, int ligne)
{
    if (!k.ZBPorteOutilSimule) return 0;
    ZBObjetAffichage *outil = nullptr, *attachement = nullptr;
    ZBAffichagesOutil(k, ligne, &outil, &attachement);
    if (!attachement) return 0;
    size_t n = 0;
    for (const ZBGroupeFaces& g : attachement->groupes) n += g.faces.size();
    return int(n);
}

void ZBPrimitivesAttachement(const ZBEtatNoyau& k, ZBOutilBalaye* o, const float* position, float s)
{
    if (!k.ZBPorteOutilSimule || !o->primitives || o->ligne < 0 || o->ligne >= k.ZBNbOutils) return;
    const ZBObjetAffichage& a = k.ZBOutils->affichagesAttachements[o->ligne];
    float w[3] = {position[3], position[4], position[5]};
    Vect3Normalise(w);
    float u[3], v[3];
    ZBPerpendiculaire(w, u);
    Vect3Vectoriel(w, u, v);
    float decalage[3];
    ZBDecalagePointe(k, o->ligne, decalage);
    // Rotation only, so it serves normals as well as points; the offset and scale are applied to
    // points separately.
    auto repere = [&](const float* p, float* out) {
        for (int c = 0; c < 3; ++c) out[c] = p[0] * u[c] + p[1] * v[c] + p[2] * w[c];
    };
    for (const ZBGroupeFaces& g : a.groupes)
        for (const ZBFace& f : g.faces) {
            ZBPrimitive* p = Suivante(o);
            if (!p) return;
            p->coupant = 0;
            float n[3];
            repere(f.normale, n);
            // The box starts inverted so that the first vertex sets all four bounds.
            p->xmin = p->ymin = 1e30f;
            p->xmax = p->ymax = -1e30f;
            for (int i = 0; i < f.n; ++i) {
                const std::array<float, 3>& q = g.sommets[size_t(f.sommets[i])];
                const float local[3] = {q[0] + decalage[0], q[1] + decalage[1], q[2] + decalage[2]};
                float x[3];
                repere(local, x);
                for (float& c : x) c *= s;
                Pose(p, x, n);
                p->xmin = std::min(p->xmin, x[0]);
                p->xmax = std::max(p->xmax, x[0]);
                p->ymin = std::min(p->ymin, x[1]);
                p->ymax = std::max(p->ymax, x[1]);
            }
            if (p->n < 3) --o->nbPrimitives;
        }
}
