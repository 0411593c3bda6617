#include "engines/zbuffer/sweep/ZBPrimitivesOutil.h"

#include <cmath>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/sweep/ZBBalayage.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"

namespace {

constexpr double PI = 3.14159265358979323846;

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
    // The preparation appended two closing points over the top; the real ones come before.
    const int dernier = o->nbPoints > 3 ? o->nbPoints - 3 : o->nbPoints - 1;
    const ZBPointProfil* P = o->points;
    const float origine[3] = {0, 0, 0};
    if (P[dernier].r > 0.001f)
        if (ZBPrimitive* d = Suivante(o))
            ZBDisque(d, 2 * N, origine, u, v, w, P[dernier].r, P[dernier].z, s, P[dernier].coupe > 0.5f ? 1 : 0);
    int premier = 0;
    if (dernier >= 1 && std::fabs(P[0].z - P[1].z) < 0.001f && P[1].r > 0.001f) {
        const float bas[3] = {-w[0], -w[1], -w[2]};
        if (ZBPrimitive* d = Suivante(o))
            ZBDisque(d, 2 * N, origine, u, v, bas, P[1].r, -P[1].z, s, P[1].coupe > 0.5f ? 1 : 0);
        premier = 1;
    }
    for (int i = premier; i < dernier; ++i) {
        const ZBPointProfil &a = P[i], &b = P[i + 1];
        if (std::hypot(b.r - a.r, b.z - a.z) < 0.001f) continue;
        for (int k = 0; k < 2 * N; ++k) {
            float e[2][3];
            for (int m = 0; m < 2; ++m) {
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
            if (b.r > 0.001f) sommet(b, e[1]);
            if (a.r > 0.001f) sommet(a, e[1]);
            if (p->n < 3) --o->nbPrimitives;
        }
    }
}
