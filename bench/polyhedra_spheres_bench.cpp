// Reading and full repair of meshes of 10,000, 100,000 and 1,000,000 facets, from ASCII and
// from binary STL, each step timed on its own: lattice spheres, clean and holed, and the
// irregular meshes of CAD meshers (a sphere with a constant count per parallel, a torus and a
// filleted box, with their short edges and slivers). The files are written once per run (each
// form when first asked for) in the folder named by ORVANIX_SPHERES (kept, so that
// scripts/compare-admesh can run admesh on the same files) or in a temporary folder removed
// at exit. With ORVANIX_REPARES set to a
// folder, each repaired mesh is written there after its run (STL and log, under the input's
// name), so that two builds can be checked to repair alike.
//
// Counters (milliseconds): lecture_ms (file to polyhedron), etapeNN_ms per repair step,
// total_ms; bytes per facet: the peak resident size during the reading and during each step
// (octets_lecture, octetsNN) and the peak of the whole run (octets_pic), less what the
// process held before the reading. The 1M-facet irregular meshes give the goal of their whole
// repair against admesh's (goal_vs_admesh: 1.5 from ASCII, 3 from binary), whose ratio
// scripts/compare-admesh prints beside it, as it times admesh on the same files. Each step's
// peak is taken by resetting the kernel's peak resident size before it, which also resets the
// peak the process's parent is told at its exit (/usr/bin/time): with ORVANIX_PIC_PROCESSUS set,
// nothing is reset, so that the parent sees the whole run's peak (the steps' figures are then
// the peaks since the start). The last repaired polyhedron is left to the process's exit.
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/MaillagesIrreguliers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

using Horloge = std::chrono::steady_clock;
constexpr double Pi = 3.14159265358979323846;
constexpr float Rayon = 1000.0f;

// Meridian steps and latitude bands of the three sizes: 2 n (b - 1) facets.
constexpr int Tailles[3][2] = {{100, 51}, {250, 201}, {1000, 501}};

struct Triangle {
    NCVecteur3D p[3];
};

// The irregular meshes as triangles of the writers.
std::vector<Triangle> Irregulier(int forme, int taille)
{
    const NCPolyTool::Essai::TrianglesIrreguliers t = NCPolyTool::Essai::MaillageIrregulier(forme, taille);
    std::vector<Triangle> s(t.size());
    for (size_t i = 0; i < t.size(); ++i)
        for (int c = 0; c < 3; ++c) s[i].p[c] = t[i][size_t(c)];
    return s;
}

// A sphere of n meridian steps and b latitude bands, fans at the poles; holed: 24 square
// holes of one to three quads on a side (4 to 12 border edges each, 192 in all).
std::vector<Triangle> Sphere(int n, int b, bool trous)
{
    struct Trou {
        int bande, pas, cote;
    };
    std::vector<Trou> liste;
    if (trous)
        for (int k = 0; k < 24; ++k) liste.push_back({b / 6 + (k % 6) * (b / 9), (k * n) / 24 + 3, 1 + k % 3});
    auto point = [&](int i, int j) {
        const double phi = Pi * double(i) / double(b);
        const double theta = 2.0 * Pi * double(j % n) / double(n);
        return NCVecteur3D(float(Rayon * std::sin(phi) * std::cos(theta)),
                           float(Rayon * std::sin(phi) * std::sin(theta)), float(Rayon * std::cos(phi)));
    };
    std::vector<Triangle> s;
    s.reserve(size_t(2 * n * (b - 1)));
    for (int i = 0; i < b; ++i)
        for (int j = 0; j < n; ++j) {
            bool troue = false;
            for (const Trou& t : liste)
                troue = troue || (i >= t.bande && i < t.bande + t.cote && j >= t.pas && j < t.pas + t.cote);
            if (troue) continue;
            const NCVecteur3D a = point(i, j), c = point(i + 1, j), d = point(i + 1, j + 1), e = point(i, j + 1);
            if (i > 0) s.push_back({{a, c, e}});
            if (i < b - 1) s.push_back({{e, c, d}});
        }
    return s;
}

NCVecteur3D Normale(const Triangle& t)
{
    NCVecteur3D n = (t.p[1] - t.p[0]).ProduitVectoriel(t.p[2] - t.p[0]);
    n.NormaliseNonNul();
    return n;
}

// ASCII as CAD exporters write it: exponent form, seven significant digits.
void EcritAscii(const std::string& chemin, const std::vector<Triangle>& s)
{
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return;
    std::fputs("solid sphere\n", f);
    for (const Triangle& t : s) {
        const NCVecteur3D n = Normale(t);
        std::fprintf(f, " facet normal %e %e %e\n   outer loop\n", double(n.x), double(n.y), double(n.z));
        for (const NCVecteur3D& p : t.p)
            std::fprintf(f, "     vertex %e %e %e\n", double(p.x), double(p.y), double(p.z));
        std::fputs("   endloop\n endfacet\n", f);
    }
    std::fputs("endsolid sphere\n", f);
    std::fclose(f);
}

void EcritBinaire(const std::string& chemin, const std::vector<Triangle>& s)
{
    FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f) return;
    char entete[80] = {};
    std::snprintf(entete, sizeof entete, "sphere");
    std::fwrite(entete, 1, sizeof entete, f);
    const uint32_t n = uint32_t(s.size());
    unsigned char compte[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    std::fwrite(compte, 1, 4, f);
    for (const Triangle& t : s) {
        float v[12];
        const NCVecteur3D m = Normale(t);
        v[0] = m.x, v[1] = m.y, v[2] = m.z;
        for (int c = 0; c < 3; ++c) v[3 + 3 * c] = t.p[c].x, v[4 + 3 * c] = t.p[c].y, v[5 + 3 * c] = t.p[c].z;
        unsigned char o[50] = {};
        for (int k = 0; k < 12; ++k) {
            uint32_t bits;
            std::memcpy(&bits, &v[k], 4);
            for (int b = 0; b < 4; ++b) o[4 * k + b] = uint8_t(bits >> (8 * b));
        }
        std::fwrite(o, 1, sizeof o, f);
    }
    std::fclose(f);
}

constexpr const char* NomsIrreguliers[3] = {"uvsphere", "torus", "filletedbox"};
constexpr const char* NomsTailles[3] = {"10k", "100k", "1M"};

// The meshes in both forms, written once.
class Spheres {
public:
    static Spheres& Instance()
    {
        static Spheres s;
        return s;
    }
    std::string Chemin(int taille, bool trous, bool enBinaire)
    {
        const int n = Tailles[taille][0], b = Tailles[taille][1];
        const std::string base = "sphere_" + std::to_string(2 * n * (b - 1)) + (trous ? "_holed" : "_clean");
        return Fichier(base, enBinaire, [&] { return Sphere(n, b, trous); });
    }
    std::string CheminIrregulier(int forme, int taille, bool enBinaire)
    {
        const std::string base = std::string(NomsIrreguliers[forme]) + "_" + NomsTailles[taille];
        return Fichier(base, enBinaire, [&] { return Irregulier(forme, taille); });
    }

private:
    std::filesystem::path dossier;
    bool temporaire = false;

    template <class Fabrique>
    std::string Fichier(const std::string& base, bool enBinaire, Fabrique fabrique)
    {
        // Each form written when a run first asks for it: the ASCII files of a million facets
        // take some 250 MB each.
        const std::string chemin = (dossier / (base + (enBinaire ? "_binary.stl" : "_ascii.stl"))).string();
        if (!std::filesystem::exists(chemin)) {
            const std::vector<Triangle> s = fabrique();
            if (enBinaire)
                EcritBinaire(chemin, s);
            else
                EcritAscii(chemin, s);
        }
        return chemin;
    }

    Spheres()
    {
        if (const char* d = std::getenv("ORVANIX_SPHERES"); d && *d) {
            dossier = d;
        } else {
            dossier = std::filesystem::temp_directory_path() / ("orvanix_spheres_" + std::to_string(::getpid()));
            temporaire = true;
        }
        std::filesystem::create_directories(dossier);
    }
    ~Spheres()
    {
        std::error_code erreur;
        if (temporaire) std::filesystem::remove_all(dossier, erreur);
    }
};

// A size line of /proc/self/status ("VmHWM:", the peak resident size since the last reset,
// or "VmRSS:"), in bytes.
long Resident(const char* cle)
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char ligne[256];
    long ko = 0;
    while (std::fgets(ligne, sizeof ligne, f))
        if (std::strncmp(ligne, cle, std::strlen(cle)) == 0) ko = std::atol(ligne + std::strlen(cle));
    std::fclose(f);
    return ko * 1024;
}

void RemetPic()
{
    static const bool processus = std::getenv("ORVANIX_PIC_PROCESSUS") != nullptr;
    if (processus) return;
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

double Millisecondes(Horloge::time_point debut)
{
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

bool Lit(NCPolyTool::NCPolyedre& poly, const std::string& chemin, bool binaire)
{
    return binaire ? poly.LitSTLBinaire(chemin.c_str()) : poly.LitSTL(chemin.c_str());
}

// The polyhedron of the last run, given back at the start of the next one: the program ends right
// after its last run, and the system then takes that one's pages back at once at the exit,
// instead of the tables' storage being given back table by table first (some tens of ms at a
// million facets, outside the in-process times but inside the whole process's).
NCPolyTool::NCPolyedre*& Precedent()
{
    static NCPolyTool::NCPolyedre* precedent = nullptr;
    return precedent;
}

void RendPrecedent()
{
    delete Precedent();
    Precedent() = nullptr;
}

// Reads the file and runs the whole repair, each step timed and measured.
void Repare(benchmark::State& state, const std::string& chemin, bool binaire)
{
    for (auto _ : state) {
        RendPrecedent();
        // Freed heap handed back first, so that the run's own growth shows in the peak.
        malloc_trim(0);
        RemetPic();
        const long avant = Resident("VmRSS:");
        auto octets = [&](double facettes) { return double(Resident("VmHWM:") - avant) / facettes; };
        const auto debut = Horloge::now();
        Precedent() = new NCPolyTool::NCPolyedre;
        NCPolyTool::NCPolyedre& poly = *Precedent();
        if (!Lit(poly, chemin, binaire)) {
            state.SkipWithError("mesh not read");
            return;
        }
        const double facettes = double(poly.tabFacettes->GetNombre());
        state.counters["lecture_ms"] = Millisecondes(debut);
        double pic = octets(facettes);
        state.counters["octets_lecture"] = pic;
        try {
            for (int appel = 0; appel < 4 * NCPolyTool::NCPolyedre::NombreEtapes; ++appel) {
                const int etape = poly.ProchaineEtape();
                if (etape == NCPolyTool::NCPolyedre::NombreEtapes) break;
                RemetPic();
                const auto t = Horloge::now();
                const int suite = poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000);
                char nom[24];
                std::snprintf(nom, sizeof nom, "etape%02d_ms", etape);
                state.counters[nom] = Millisecondes(t);
                const double p = octets(facettes);
                pic = std::max(pic, p);
                std::snprintf(nom, sizeof nom, "octets%02d", etape);
                state.counters[nom] = p;
                if (!suite) break;
            }
        } catch (...) {
            state.SkipWithError("the repair threw");
            return;
        }
        state.counters["total_ms"] = Millisecondes(debut);
        state.counters["octets_pic"] = pic;
        state.counters["ok"] = poly.stat.ok;
        state.counters["facettes"] = facettes;
        state.counters["facettes_final"] = poly.stat.nbFacettesFinal;
        state.counters["contractions"] = poly.stat.nbSommetsContractes;
        benchmark::DoNotOptimize(poly.stat.ok);
        if (const char* d = std::getenv("ORVANIX_REPARES"); d && *d) {
            state.PauseTiming();
            const std::filesystem::path sortie = std::filesystem::path(d) / std::filesystem::path(chemin).filename();
            if (!poly.EcritSTL(sortie.string().c_str())) state.SkipWithError("repaired mesh not written");
            state.ResumeTiming();
        }
    }
}

// Arguments: size (0, 1, 2), holed, binary.
void ReparationSphere(benchmark::State& state)
{
    const bool trous = state.range(1) != 0, binaire = state.range(2) != 0;
    Repare(state, Spheres::Instance().Chemin(int(state.range(0)), trous, binaire), binaire);
}

// Arguments: mesh (0 sphere, 1 torus, 2 filleted box), size (0, 1, 2), binary.
void ReparationIrreguliere(benchmark::State& state)
{
    const bool binaire = state.range(2) != 0;
    Repare(state, Spheres::Instance().CheminIrregulier(int(state.range(0)), int(state.range(1)), binaire), binaire);
    if (state.range(1) == 2) state.counters["goal_vs_admesh"] = binaire ? 3.0 : 1.5;
}

BENCHMARK(ReparationSphere)
    ->ArgNames({"taille", "trous", "binaire"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(ReparationIrreguliere)
    ->ArgNames({"maillage", "taille", "binaire"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The binary reading of the irregular sphere's file by the part model (into a collision object,
// argument 1) and by the polyhedron (0).
void LectureBinaire(benchmark::State& state)
{
    const std::string chemin = Spheres::Instance().CheminIrregulier(0, int(state.range(0)), true);
    RendPrecedent();
    for (auto _ : state) {
        if (state.range(1)) {
            // Stored paths keep the Windows form; "C:" is the file-system root.
            std::string windows = "C:" + chemin;
            std::replace(windows.begin(), windows.end(), '/', '\\');
            NCModel modele;
            modele.SetNomFichier(windows.c_str());
            NCMaillageCol objet;
            if (modele.LitStlBinaire(objet) != 0) state.SkipWithError("mesh not read");
            benchmark::DoNotOptimize(objet.GetNombreFaces());
        } else {
            NCPolyTool::NCPolyedre poly;
            if (!poly.LitSTLBinaire(chemin.c_str())) state.SkipWithError("mesh not read");
            benchmark::DoNotOptimize(poly.tabFacettes->GetNombre());
        }
    }
}

BENCHMARK(LectureBinaire)
    ->ArgNames({"taille", "modele"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
