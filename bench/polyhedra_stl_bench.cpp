// Reading a one-million-facet ASCII STL into a polyhedron, and binning its vertices in
// the spatial grid the repair builds over it.
#include "geometry/polyhedra/NCPolyedre.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

// Two benchmarks time LitSTL on a generated terrain, and the second adds the grid build, so the
// difference between them is the grid's cost. Both take the file from one shared FichierEssai,
// created on first use before the timed loop, so writing it is not measured. Each iteration reads
// into a new polyhedron, whose destruction is timed too.
constexpr int kColonnes = 1000;
constexpr int kRangees = 500; // 2 x 1000 x 500 = one million facets
constexpr int kFacettes = 2 * kColonnes * kRangees;

void AjouteReel(std::string& s, float v)
{
    char texte[32];
    // to_chars writes no terminating zero, so the text is appended as the range up to fin.
    auto [fin, erreur] = std::to_chars(texte, texte + sizeof texte, v, std::chars_format::general, 7);
    if (erreur == std::errc()) s.append(texte, fin);
}

// The height depends on the grid node alone, so squares sharing a corner write identical
// coordinates for it.
float Hauteur(int i, int j) { return 2.0f * std::sin(0.05f * float(i)) * std::cos(0.07f * float(j)); }

void AjouteFacette(std::string& s, float x0, float y0, float z0, float x1, float y1, float z1, float x2, float y2,
                   float z2)
{
    s += "  facet normal 0 0 1\n    outer loop\n";
    const float p[3][3] = {{x0, y0, z0}, {x1, y1, z1}, {x2, y2, z2}};
    for (const auto& v : p) {
        s += "      vertex ";
        AjouteReel(s, v[0]);
        s += ' ';
        AjouteReel(s, v[1]);
        s += ' ';
        AjouteReel(s, v[2]);
        s += '\n';
    }
    s += "    endloop\n  endfacet\n";
}

// The test file: a wavy height field of 1000 x 500 squares, written once per run in a
// temporary folder that is removed at exit.
class FichierEssai {
public:
    static const FichierEssai& Instance()
    {
        static FichierEssai fichier;
        return fichier;
    }

    std::string chemin;
    size_t taille = 0;

private:
    std::filesystem::path dossier;

    FichierEssai()
    {
        // The process id keeps simultaneous runs out of each other's folder.
        dossier = std::filesystem::temp_directory_path() / ("orvanix_polyhedra_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dossier);
        chemin = (dossier / "terrain.stl").string();
        FILE* f = std::fopen(chemin.c_str(), "wb");
        if (!f) return;
        std::string s = "solid terrain\n";
        for (int j = 0; j < kRangees; ++j) {
            for (int i = 0; i < kColonnes; ++i) {
                const float x0 = float(i), x1 = float(i + 1), y0 = float(j), y1 = float(j + 1);
                const float z00 = Hauteur(i, j), z10 = Hauteur(i + 1, j), z11 = Hauteur(i + 1, j + 1),
                            z01 = Hauteur(i, j + 1);
                // Both triangles share the diagonal from (x0, y0) to (x1, y1) and turn
                // counterclockwise seen from above.
                AjouteFacette(s, x0, y0, z00, x1, y0, z10, x1, y1, z11);
                AjouteFacette(s, x0, y0, z00, x1, y1, z11, x0, y1, z01);
            }
            // Writing row by row keeps only 2000 facets of text in memory.
            std::fwrite(s.data(), 1, s.size(), f);
            taille += s.size();
            s.clear();
        }
        s = "endsolid terrain\n";
        std::fwrite(s.data(), 1, s.size(), f);
        taille += s.size();
        std::fclose(f);
    }
    ~FichierEssai()
    {
        std::error_code erreur;
        // The error_code overload reports failure without throwing, as an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(dossier, erreur);
    }
};

// The grid of the vertex-welding step: a x a x a cells over the mesh's box.
void ConstruitGrille(NCPolyTool::NCPolyedre& p)
{
    const int n = p.NombreFacettes() / 8;
    const int c = int(std::pow(double(n), 0.3333333333333333));
    // a is even and at least 2, even with no facets. One million facets give n = 125000; the
    // exponent is just under one third, so the root falls just below 50, c truncates to 49 and a =
    // 2 * 24 + 2 = 50.
    const int a = 2 * (c / 2) + 2;
    // The box and vertices come from the read, so LitSTL must have succeeded first.
    p.grille.Construit(a, a, a, p.boite, p.tolerance);
    NCPolyTool::NCSommet* s = p.tabSommets->GetElements();
    for (UINT i = 0; i < p.tabSommets->GetNombre(); ++i) p.grille.AjouteSommet(&s[i]);
}

void Compteurs(benchmark::State& state, size_t taille)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(taille));
    state.counters["facettes"] =
        benchmark::Counter(double(state.iterations()) * double(kFacettes), benchmark::Counter::kIsRate);
}

void BM_LitSTL(benchmark::State& state)
{
    const FichierEssai& fichier = FichierEssai::Instance();
    for (auto _ : state) {
        NCPolyTool::NCPolyedre p;
        // Checking the count keeps a partial read from passing as a fast one.
        if (!p.LitSTL(fichier.chemin.c_str()) || p.NombreFacettes() != kFacettes) {
            state.SkipWithError("STL not read");
            return;
        }
        benchmark::DoNotOptimize(p.boite);
    }
    Compteurs(state, fichier.taille);
}
// Processor time covers all the process's threads, while the rates use real time.
BENCHMARK(BM_LitSTL)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_LitSTLEtConstruitGrille(benchmark::State& state)
{
    const FichierEssai& fichier = FichierEssai::Instance();
    for (auto _ : state) {
        NCPolyTool::NCPolyedre p;
        if (!p.LitSTL(fichier.chemin.c_str()) || p.NombreFacettes() != kFacettes) {
            state.SkipWithError("STL not read");
            return;
        }
        ConstruitGrille(p);
        benchmark::DoNotOptimize(p.grille.grille);
    }
    Compteurs(state, fichier.taille);
}
BENCHMARK(BM_LitSTLEtConstruitGrille)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
