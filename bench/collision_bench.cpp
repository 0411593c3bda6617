// The collision facet file and ray queries on one million facets: a wavy surface of
// 1,000 pieces of 1,000 triangles (tiles of 25 × 20 quads sharing their points, as a
// faceted CAD part arrives), written to and read from its facet file, and 100,000 rays.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "scene/objects/NCObjetCol.h"

namespace {

// Builds a synthetic surface of a million triangles in memory, then times writing it to a facet
// file, reading it back and casting rays at it. The three benchmarks share the same surface
// builder, so their figures concern the same geometry. The file benchmarks each work in a
// temporary directory that lives as long as the run, while the ray benchmark stays in memory and
// prepares the neighbourhoods before its timing starts.
constexpr int kTuilesX = 40;
constexpr int kTuilesY = 25;
constexpr int kQuadsX = 25;
constexpr int kQuadsY = 20;
constexpr float kPas = 1.0f;
constexpr int kRayons = 100000;

// The height stays within 2 of zero, well below the rays' start at z = 50.
float Hauteur(float x, float y) { return 2.0f * std::sin(x * 0.05f) * std::cos(y * 0.07f); }

void RemplitSurface(NCObjetCol& objet)
{
    for (int ty = 0; ty < kTuilesY; ++ty) {
        for (int tx = 0; tx < kTuilesX; ++tx) {
            NCCollisionFixe* piece = objet.AjouterCollisionFixe();
            // One more point than quads each way: 26 x 21 = 546 points for 25 x 20 quads.
            const int px = kQuadsX + 1;
            const int py = kQuadsY + 1;
            piece->AllouerSommets(px * py);
            piece->AllouerNormales(px * py);
            for (int j = 0; j < py; ++j) {
                for (int i = 0; i < px; ++i) {
                    // Coordinates are counted over the whole surface, so adjoining pieces repeat
                    // their border points exactly: i = 25 of tile 0 and i = 0 of tile 1 both give
                    // x = 25.
                    const float x = float(tx * kQuadsX + i) * kPas;
                    const float y = float(ty * kQuadsY + j) * kPas;
                    piece->m_pPoints[j * px + i] = NCVecteur3D(x, y, Hauteur(x, y));
                    // Every point gets the same vertical normal, not the wave's true one.
                    piece->m_pNormales[j * px + i] = NCVecteur3D(0, 0, 1);
                }
            }
            const int faces = 2 * kQuadsX * kQuadsY;
            piece->AllouerFaces(faces);
            piece->AllouerIndicesSommets(3 * faces);
            piece->AllouerIndicesNormales(3 * faces);
            int f = 0;
            int v = 0;
            for (int j = 0; j < kQuadsY; ++j) {
                for (int i = 0; i < kQuadsX; ++i) {
                    // The corners run counterclockwise seen from above. For the first quad a = 0,
                    // b = 1, c = 27 and d = 26, which gives the triangles 0, 1, 27 and 0, 27, 26.
                    const int a = j * px + i, b = a + 1, c = a + px + 1, d = a + px;
                    const int triangles[2][3] = {{a, b, c}, {a, c, d}};
                    for (const auto& t : triangles) {
                        piece->m_pNbSommetsFaces[f++] = 3;
                        for (int s : t) {
                            // Points and normals share their numbering, so one index v serves both
                            // arrays; it must advance only on the second write.
                            piece->m_pIndicesNormales[v] = s;
                            piece->m_pIndicesSommets[v++] = s;
                        }
                    }
                }
            }
        }
    }
    // The box is computed once all pieces have their points, since it depends on them.
    objet.CalculerBoite();
    objet.SetConstruit(1);
}

class Dossier {
public:
    // The process number keeps benchmarks running at the same time in separate directories; the
    // destructor deletes the directory with everything written in it.
    Dossier()
        : m_chemin(std::filesystem::temp_directory_path() / ("orvanix_collision_bench_" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_chemin);
    }
    ~Dossier() { std::filesystem::remove_all(m_chemin); }
    CString Base() const { return CString((m_chemin / "surface").string()); }

private:
    std::filesystem::path m_chemin;
};

const int kMots[5] = {8, 0, 0, 0, 1};

void BM_EcritFichierCol(benchmark::State& state)
{
    Dossier dossier;
    NCObjetCol objet;
    RemplitSurface(objet);
    for (auto _ : state) {
        if (objet.EcrireFichierCol(dossier.Base(), "_col", kMots, 0, nullptr, -1) != 0) state.SkipWithError("write");
    }
    state.counters["facettes"] = double(objet.GetNombreFaces());
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(std::string(dossier.Base() + "_col"))));
}
BENCHMARK(BM_EcritFichierCol)->Unit(benchmark::kMillisecond);

void BM_LitFichierCol(benchmark::State& state)
{
    Dossier dossier;
    {
        NCObjetCol objet;
        RemplitSurface(objet);
        objet.EcrireFichierCol(dossier.Base(), "_col", kMots, 0, nullptr, -1);
    }
    // One object takes every read; the facet count reported below is what it holds after the last
    // one.
    NCObjetCol lu;
    for (auto _ : state) {
        if (lu.LireFichierCol(dossier.Base(), "_col", -1)) state.SkipWithError("read");
    }
    state.counters["facettes"] = double(lu.GetNombreFaces());
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(std::string(dossier.Base() + "_col"))));
}
BENCHMARK(BM_LitFichierCol)->Unit(benchmark::kMillisecond);

void BM_Rayons(benchmark::State& state)
{
    NCObjetCol objet;
    RemplitSurface(objet);
    // Done before the loop, so its cost is not part of the ray figure.
    objet.CalculeVoisinages();
    const float largeur = float(kTuilesX * kQuadsX) * kPas;
    const float hauteur = float(kTuilesY * kQuadsY) * kPas;
    int touches = 0;
    for (auto _ : state) {
        // The seed restarts at each iteration, so every pass casts the same rays and touches
        // counts a single pass.
        unsigned int graine = 12345u;
        touches = 0;
        for (int r = 0; r < kRayons; ++r) {
            // Unsigned arithmetic wraps modulo 2^32, as the generator needs.
            graine = graine * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and give a fraction from 0 up to but not
            // including 1. The first draw is 87,628,868, shifted to 342,300, so x is about 20.4 of
            // 1,000.
            const float x = float(graine >> 8) / float(1u << 24) * largeur;
            graine = graine * 1664525u + 1013904223u;
            const float y = float(graine >> 8) / float(1u << 24) * hauteur;
            NCVecteur3D point;
            // The slant moves a ray about 0.5 in x and 1 in y on its way down, so one starting
            // close to the far edges can miss.
            if (objet.Intersecte(NCVecteur3D(x, y, 50.0f), NCVecteur3D(0.01f, 0.02f, -1.0f), &point, nullptr, nullptr,
                                 1, nullptr))
                ++touches;
        }
        benchmark::DoNotOptimize(touches);
    }
    state.counters["rayons"] = kRayons;
    state.counters["touches"] = touches;
    state.SetItemsProcessed(int64_t(state.iterations()) * kRayons);
}
BENCHMARK(BM_Rayons)->Unit(benchmark::kMillisecond);

} // namespace
