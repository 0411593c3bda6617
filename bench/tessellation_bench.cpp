// Tessellation of a CAD part of 1,000 trimmed planes: a 40 x 25 sheet of square tiles, each
// trimmed by its four sides and an octagonal hole, sewn along the shared sides, triangulated
// and written to a collision object; and of a model-entity file of 1 kB whose surface has a
// dense trimming loop under a grid of 90,000 nodes, which the grid path classifies before it
// gives way to the ear clipping.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/NCTessellationPiece.h"
#include "scene/objects/NCObjetCol.h"

namespace {

constexpr int kColonnes = 40;
constexpr int kLignes = 25;
constexpr float kCote = 10.0f;

NCLine* Ligne(float u1, float v1, float u2, float v2)
{
    auto* l = new NCLine;
    l->m_nDimension = 2;
    l->m_P1 = NCVecteur3D(u1, v1, 0);
    l->m_P2 = NCVecteur3D(u2, v2, 0);
    return l;
}

void Contour(NCPlan* plan, const float (*uv)[2], int n)
{
    NCContour* c = plan->m_Contours.AjouteElement();
    for (int i = 0; i < n; ++i) {
        const float* a = uv[i];
        const float* b = uv[(i + 1) % n];
        c->m_Courbes.Ajoute(Ligne(a[0], a[1], b[0], b[1]));
    }
    c->SetSurface(plan);
    c->Finalise();
}

void ConstruitFeuille(NCModel& m)
{
    const float carre[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    float trou[8][2];
    for (int k = 0; k < 8; ++k) {
        // Clockwise, as a hole.
        const float a = -6.2831853f * float(k) / 8.0f;
        trou[k][0] = 0.5f + 0.2f * std::cos(a);
        trou[k][1] = 0.5f + 0.2f * std::sin(a);
    }
    for (int j = 0; j < kLignes; ++j)
        for (int i = 0; i < kColonnes; ++i) {
            auto* p = new NCPlan;
            p->m_Origine = NCVecteur3D(kCote * float(i), kCote * float(j), 0.0f);
            p->m_U = NCVecteur3D(kCote, 0, 0);
            p->m_V = NCVecteur3D(0, kCote, 0);
            Contour(p, carre, 4);
            Contour(p, trou, 8);
            m.AjouteEntite(p);
        }
}

void BM_TessellationPiece1000Surfaces(benchmark::State& state)
{
    NCModel modele;
    ConstruitFeuille(modele);
    int couches[256];
    for (int& c : couches) c = 1;
    int faces = 0;
    for (auto _ : state) {
        NCTessellationPiece t(&modele, couches);
        NCObjetCol objet;
        t.Initialise();
        t.PrepareContours(0.01f);
        t.Couture(true);
        t.SortieContours(&objet);
        t.TriangulationSurfaces(0.2f, false, false);
        t.SortieFacettes(&objet);
        faces = objet.GetNombreFaces();
        benchmark::DoNotOptimize(faces);
    }
    state.counters["facettes"] = faces;
}
BENCHMARK(BM_TessellationPiece1000Surfaces)->Unit(benchmark::kMillisecond);

void BM_TessellationModeleBoucleDense(benchmark::State& state)
{
    NCModel modele;
    if (modele.LitFichierInterface(ORVANIX_SOURCE_DIR "/geometry/tessellation/tests/data/modeles/contour-lent.bin") !=
        0) {
        state.SkipWithError("the model file cannot be read");
        return;
    }
    modele.PrepareContours();
    int couches[NCTessellationPiece::NB_COUCHES];
    for (int& c : couches) c = 1;
    int faces = 0;
    for (auto _ : state) {
        NCTessellationPiece t(&modele, couches);
        NCMaillageCol objet;
        t.Convertit(&objet, 0.2f);
        faces = objet.GetNombreFaces();
        benchmark::DoNotOptimize(faces);
    }
    state.counters["facettes"] = faces;
}
BENCHMARK(BM_TessellationModeleBoucleDense)->Unit(benchmark::kMillisecond);

} // namespace
