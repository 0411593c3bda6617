#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/polyhedra/tests/FaitiereTest.h"
#include "geometry/polyhedra/tests/MaillagesIrreguliers.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

// The whole repair of spheres, clean, holed, folded and shuffled, and of irregular meshes
// with short edges and slivers (which the contraction and the simple repair work on), read
// from a facet soup or from ASCII STL, is pinned byte for byte: every table after the run,
// the report, the log and the STL written, so that a faster step can only give the same mesh.
namespace NCPolyTool {
namespace {

using Triangles = std::vector<std::array<NCVecteur3D, 3>>;

// A sphere of radius 1000, n meridian steps and b latitude bands (fans at the poles). With
// holes: 24 square holes of one to three quads on a side. With folds: one vertex in every
// 7 x 11 block pushed 1.5 steps along its parallel, over its neighbour, so that facets
// cross.
Triangles Sphere(int n, int b, bool trous, bool plis)
{
    struct Trou {
        int bande, pas, cote;
    };
    std::vector<Trou> liste;
    if (trous)
        for (int k = 0; k < 24; ++k) liste.push_back({b / 6 + (k % 6) * (b / 9), (k * n) / 24 + 3, 1 + k % 3});
    const double pi = 3.14159265358979323846;
    auto point = [&](int i, int j) {
        const double phi = pi * double(i) / double(b);
        double pas = double(j % n);
        if (plis && i % 7 == 3 && (j % n) % 11 == 5) pas += 1.5;
        const double theta = 2.0 * pi * pas / double(n);
        return NCVecteur3D(float(1000.0 * std::sin(phi) * std::cos(theta)),
                           float(1000.0 * std::sin(phi) * std::sin(theta)), float(1000.0 * std::cos(phi)));
    };
    Triangles s;
    for (int i = 0; i < b; ++i)
        for (int j = 0; j < n; ++j) {
            bool troue = false;
            for (const Trou& t : liste)
                troue = troue || (i >= t.bande && i < t.bande + t.cote && j >= t.pas && j < t.pas + t.cote);
            if (troue) continue;
            const NCVecteur3D a = point(i, j), c = point(i + 1, j), d = point(i + 1, j + 1), e = point(i, j + 1);
            if (i > 0) s.push_back({a, c, e});
            if (i < b - 1) s.push_back({e, c, d});
        }
    return s;
}

struct Hachage {
    uint64_t h = 14695981039346656037ull;
    void Octets(const void* p, size_t n)
    {
        const unsigned char* c = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
    }
    template <class T>
    void Valeur(const T& v)
    {
        Octets(&v, sizeof v);
    }
    template <class T>
    void Indice(const std::type_identity_t<T>* p, const T* base, size_t n)
    {
        Valeur(!p ? -1L : (p < base || p >= base + n) ? -2L : long(p - base));
    }
};

// Every field of every entity of the three tables (links as indices), the normals table
// and the border-edge list.
uint64_t EmpreinteTables(const NCPolyedre& poly)
{
    Hachage h;
    const NCSommet* s = poly.tabSommets->GetElements();
    const NCArete* a = poly.tabAretes->GetElements();
    const NCFacette* f = poly.tabFacettes->GetElements();
    const size_t ns = poly.tabSommets->GetNombre(), na = poly.tabAretes->GetNombre(),
                 nf = poly.tabFacettes->GetNombre();
    for (size_t i = 0; i < ns; ++i) {
        h.Valeur(s[i].actif);
        h.Valeur(s[i].numero);
        for (float c : {s[i].x, s[i].y, s[i].z}) h.Valeur(c);
    }
    for (size_t i = 0; i < na; ++i) {
        h.Valeur(a[i].actif);
        h.Valeur(a[i].numero);
        h.Valeur(a[i].vive);
        h.Valeur(int(a[i].type));
        for (const NCSommet* e : a[i].sommets) h.Indice(e, s, ns);
        for (const NCFacette* g : a[i].facettes) h.Indice(g, f, nf);
    }
    for (size_t i = 0; i < nf; ++i) {
        h.Valeur(f[i].actif);
        h.Valeur(f[i].numero);
        for (int k = 0; k < 3; ++k) {
            h.Indice(f[i].sommets[k], s, ns);
            h.Indice(f[i].aretes[k], a, na);
            h.Indice(f[i].voisines[k], f, nf);
            h.Valeur(f[i].indicesNormales[k]);
        }
        for (float c :
             {f[i].normale.x, f[i].normale.y, f[i].normale.z, f[i].centre.x, f[i].centre.y, f[i].centre.z, f[i].rayon})
            h.Valeur(c);
    }
    for (UINT i = 0; i < poly.normales.GetNombre(); ++i) {
        const NCVecteur3D& n = poly.normales.GetElements()[i];
        for (float c : {n.x, n.y, n.z}) h.Valeur(c);
    }
    for (UINT i = 0; i < poly.aretesFrontiere.GetNombre(); ++i) h.Valeur(poly.aretesFrontiere.GetElements()[i]);
    return h.h;
}

uint64_t EmpreinteTexte(const std::string& t)
{
    Hachage h;
    h.Octets(t.data(), t.size());
    return h.h;
}

std::string LitFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The soup as ASCII STL, numbers in the exponent form mesh exporters use.
void EcritStl(const std::string& chemin, const Triangles& soupe)
{
    FILE* f = std::fopen(chemin.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("solid essai\n", f);
    for (const auto& t : soupe) {
        NCVecteur3D n = (t[1] - t[0]).ProduitVectoriel(t[2] - t[0]);
        n.NormaliseNonNul();
        std::fprintf(f, " facet normal %e %e %e\n   outer loop\n", double(n.x), double(n.y), double(n.z));
        for (const NCVecteur3D& p : t) std::fprintf(f, "     vertex %e %e %e\n", double(p.x), double(p.y), double(p.z));
        std::fputs("   endloop\n endfacet\n", f);
    }
    std::fputs("endsolid essai\n", f);
    std::fclose(f);
}

struct Figee {
    int ok;
    int facettesFinal;
    uint64_t tables, rapport, log, stl;
};

class ReparationFigee : public ::testing::Test {
protected:
    std::filesystem::path dossier;

    void SetUp() override
    {
        dossier = std::filesystem::path(::testing::TempDir()) / ("polyhedra_figee_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dossier);
    }
    void TearDown() override { std::filesystem::remove_all(dossier); }

    Figee Repare(const Triangles& soupe, bool parStl)
    {
        NCPolyedre poly;
        if (parStl) {
            const std::string entree = (dossier / "entree.stl").string();
            EcritStl(entree, soupe);
            EXPECT_TRUE(poly.LitSTL(entree.c_str()));
        } else {
            Essai::RemplitSoupe(poly, soupe);
        }
        for (int appels = 0; appels < 50 && poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000) == 1;) ++appels;
        CString rapport;
        poly.GetStatistiques(rapport);
        const std::string sortie = (dossier / "sortie.stl").string();
        EXPECT_TRUE(poly.EcritSTL(sortie.c_str()));
        return {poly.stat.ok,
                poly.stat.nbFacettesFinal,
                EmpreinteTables(poly),
                EmpreinteTexte(rapport.c_str()),
                EmpreinteTexte(LitFichier(sortie + ".log")),
                EmpreinteTexte(LitFichier(sortie))};
    }
    static void Compare(const Figee& r, const Figee& attendue)
    {
        EXPECT_EQ(r.ok, attendue.ok);
        EXPECT_EQ(r.facettesFinal, attendue.facettesFinal);
        EXPECT_EQ(r.tables, attendue.tables);
        EXPECT_EQ(r.rapport, attendue.rapport);
        EXPECT_EQ(r.log, attendue.log);
        EXPECT_EQ(r.stl, attendue.stl);
    }
};

TEST_F(ReparationFigee, SpheresRepairToThePinnedTablesReportLogAndStl)
{
    struct Cas {
        const char* nom;
        Triangles soupe;
        bool parStl;
        Figee attendue;
    };
    const Triangles trouee = Sphere(100, 51, true, false);
    const Cas cas[] = {
        {"clean",
         Sphere(100, 51, false, false),
         false,
         {1, 10000, 0x6a712e80c2553a43ull, 0x0c29e5eeb674f2c3ull, 0xdbf2b4e4bedb72bfull, 0x29d48590da0b3f9cull}},
        {"holed from STL",
         trouee,
         true,
         {1, 9924, 0xbe6559d5b46a0183ull, 0xcabce73c30c26e2aull, 0xfb7c8771409e6838ull, 0x43185f42e5cfd60bull}},
        {"holed shuffled",
         Essai::Melange(trouee, 20261218u),
         false,
         {1, 9924, 0xe1f5e6fa19be44e1ull, 0xcabce73c30c26e2aull, 0xfb7c8771409e6838ull, 0x0a562ccc2df2453aull}},
        {"folded from STL",
         Sphere(100, 51, false, true),
         true,
         {1, 9854, 0x213a48bad28231b1ull, 0xf893cbb81285698eull, 0xf223b962385eaec8ull, 0x6784e740966e7f74ull}},
        {"folded holed shuffled",
         Essai::Melange(Sphere(100, 51, true, true), 7u),
         false,
         {1, 9768, 0xd863e25bb954bad0ull, 0x3fd8746da3c551eeull, 0x52b262b7f27dbe3cull, 0x2b4da67d867568e8ull}},
        {"irregular sphere, short edges at the poles",
         Essai::SphereIrreguliere(100, 51, 3.0, 0x5EB1u),
         false,
         {1, 9682, 0xc68a5552a4863ec2ull, 0xdd416ef788068143ull, 0x0145cea8896c4dabull, 0x3802b188c0e4495aull}},
        {"irregular sphere from STL",
         Essai::SphereIrreguliere(60, 31, 1.8, 0x5EB2u),
         true,
         {1, 3504, 0x04f1fbaccfd8f515ull, 0x4447ce887adab792ull, 0xcbf7852bcd868266ull, 0xc3009511395839dbull}},
        {"irregular torus",
         Essai::MaillageIrregulier(1, 0),
         false,
         {1, 10140, 0xbbc99fbe29bdba40ull, 0xb56b2e33b20abf31ull, 0xd2cde54deda3205dull, 0x1d2020eeff29460full}},
        {"filleted box",
         Essai::MaillageIrregulier(2, 0),
         false,
         {1, 10000, 0x9dda9dc38c9b4502ull, 0xdcc9027cec0ad232ull, 0x10f169ae1ed111daull, 0x6078e93c76515495ull}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Compare(Repare(c.soupe, c.parStl), c.attendue);
    }
}

// Meshes large enough for the steps to share their facets out over threads (duplicate facets,
// flat corners, holes, folds), pinned to the same tables, report, log and STL whatever the
// thread count (the test also runs under ORVANIX_THREADS=1).
TEST_F(ReparationFigee, LargeMeshesRepairToThePinnedTablesOnAnyThreadCount)
{
    struct Cas {
        const char* nom;
        Triangles soupe;
        bool parStl;
        Figee attendue;
    };
    // Every 53rd facet twice, once turned the other way: the duplicate search deletes them.
    auto doublee = [](Triangles s) {
        const size_t n = s.size();
        for (size_t i = 0; i < n; i += 53) s.push_back({s[i][0], s[i][2], s[i][1]});
        return s;
    };
    const Cas cas[] = {
        {"folded holed sphere with duplicates",
         Essai::Melange(doublee(Sphere(220, 101, true, true)), 11u),
         false,
         {1, 43222, 0xdcef951276de4e0eull, 0x7eda53623811d60aull, 0xbb154a936e0f4b76ull, 0xdde6053ad2473cceull}},
        {"irregular sphere with duplicates",
         doublee(Essai::SphereIrreguliere(200, 100, 3.0, 0xB1A5u)),
         false,
         {1, 35872, 0x4a587111ea7835f0ull, 0x5afa9bf701034746ull, 0x19852ec81c25cb66ull, 0x6add40accceee434ull}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_GT(c.soupe.size(), 2u * 16384u);
        Compare(Repare(c.soupe, c.parStl), c.attendue);
    }
}

// The cells' indexes of the steps that keep them (edge contraction and simple repair, here on
// meshes with short edges and flat facets) answer as the walks of the cells' lists.
TEST(ReparationIndex, CellIndexesAnswerAsTheWalksOfTheLists)
{
    for (const Triangles& soupe : {Essai::SphereIrreguliere(60, 31, 1.8, 0x5EB2u), Essai::MaillageIrregulier(2, 0),
                                   Essai::BoiteCongeeIrreguliere(4, 3, 2, 0.3, 0.25, 7)}) {
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, soupe);
        poly.grille.controleIndex = true;
        for (int appels = 0; appels < 50 && poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000) == 1;) ++appels;
        EXPECT_EQ(poly.stat.ok, 1);
        EXPECT_GT(poly.grille.controlesIndex, 1000);
        EXPECT_EQ(poly.grille.ecartsIndex, 0);
    }
}

// Every cell's edge and facet numbers and every edge's and facet's cells (by cell indices), in
// list order.
std::vector<std::vector<int>> Binage(NCPolyedre& poly)
{
    std::vector<std::vector<int>> r;
    const NCBox3& g = poly.grille;
    for (int i = 0; i < g.nx; ++i)
        for (int j = 0; j < g.ny; ++j)
            for (int k = 0; k < g.nz; ++k) {
                NCBox* c = g.Cellule(i, j, k);
                std::vector<int> a, f;
                for (UINT n = 0; n < c->aretes.GetNombre(); ++n) a.push_back((*c->aretes.Element(n))->numero);
                for (UINT n = 0; n < c->facettes.GetNombre(); ++n) f.push_back((*c->facettes.Element(n))->numero);
                r.push_back(a);
                r.push_back(f);
            }
    auto cellules = [&](const NCEntiteTopologique& e) {
        std::vector<int> v;
        for (CelluleEntite n = e.boites.GetPremier(); n; n = n->Suivant())
            v.push_back((n->valeur->indiceX * g.ny + n->valeur->indiceY) * g.nz + n->valeur->indiceZ);
        return v;
    };
    for (UINT i = 0; i < poly.tabAretes->GetNombre(); ++i) r.push_back(cellules(poly.tabAretes->GetElements()[i]));
    for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i) r.push_back(cellules(poly.tabFacettes->GetElements()[i]));
    return r;
}

// A mesh large enough for the edges and facets to be binned on several threads: the cells list
// them, and they list their cells, in the order of the binning one entity after the other (the
// one the building takes while the grid keeps its index open).
TEST(ReparationIndex, BinningOnSeveralThreadsKeepsTheOrderOfTheSequentialBinning)
{
    const Essai::TrianglesIrreguliers soupe = Essai::SphereIrreguliere(200, 100, 3.0, 0xB1A5u);
    ASSERT_GT(soupe.size(), 2u * 16384u);
    std::vector<std::vector<int>> binages[2];
    for (int sequentiel = 0; sequentiel < 2; ++sequentiel) {
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, soupe);
        poly.FactoriseSommets(0.02f);
        poly.SupprimeFacettesNulles(0.02f);
        poly.CalculeNormales();
        if (sequentiel) poly.grille.OuvreIndex();
        poly.CalculeVoisins(0.02f);
        poly.grille.FermeIndex();
        binages[sequentiel] = Binage(poly);
    }
    EXPECT_GT(binages[0].size(), 3u * 16384u);
    EXPECT_TRUE(binages[0] == binages[1]);
}

} // namespace
} // namespace NCPolyTool
