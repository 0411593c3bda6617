#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "geometry/polyhedra/NCPolyedre.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/polyhedra/tests/SoupeTest.h"

using namespace NCPolyTool;
using Triangles = std::vector<std::array<NCVecteur3D, 3>>;

namespace {

// Calls the pipeline until it stops; the number of calls that returned 1.
int Repare(NCPolyedre& poly, bool reparation = true, int tailleMax = 1000)
{
    // The cap of 50 turns a step that would return 1 forever into a wrong count instead of a hang.
    // A result other than 1 ends the loop uncounted, and a thrown int passes straight through to
    // the test.
    int appels = 0;
    while (appels < 50 && poly.EtapeReparation(0.02f, 0.2f, 20.0f, reparation, tailleMax) == 1) ++appels;
    return appels;
}

// One character per step in running order, so "11111000000" reads as the first five steps done and
// the sixth stopped.
std::string Faites(const NCPolyedre& poly)
{
    std::string s;
    for (BYTE f : poly.etapesFaites) s += f ? '1' : '0';
    return s;
}

// The default side of 2 matters: a cube of side 1 is refused before the first step. The indices in
// sans refer to the order of Essai::TrianglesCube, and facets after an omitted one move down by
// one place in the result.
Triangles Cube(float cote = 2.0f, NCVecteur3D decalage = NCVecteur3D(0, 0, 0), std::vector<size_t> sans = {})
{
    std::vector<NCVecteur3D> p = Essai::PointsCube(cote);
    for (NCVecteur3D& q : p) q = q + decalage;
    std::vector<std::array<int, 3>> t;
    const auto tous = Essai::TrianglesCube();
    for (size_t i = 0; i < tous.size(); ++i)
        if (std::find(sans.begin(), sans.end(), i) == sans.end()) t.push_back(tous[i]);
    return Essai::Soupe(p, t);
}

} // namespace

TEST(NCEtapeReparation, ClosedCubeSoupRunsAllStepsAndCountsTheWelding)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Cube());
    // Each finished step accounts for one call that returned 1; the twelfth call returns 0 and
    // ends the loop.
    EXPECT_EQ(Repare(poly), 11);
    EXPECT_EQ(Faites(poly), "11111111111");
    EXPECT_EQ(poly.stat.ok, 1);
    // The soup shares no corners, so 12 facets bring 3 each, 36 in all, and welding brings them
    // down to the 8 of the cube.
    EXPECT_EQ(poly.stat.nbSommetsInitial, 36);
    EXPECT_EQ(poly.stat.nbFacettesInitial, 12);
    EXPECT_EQ(poly.stat.nbFacettesNulles, 0);
    EXPECT_EQ(poly.stat.nbFacettesDoubles, 0);
    EXPECT_EQ(poly.stat.disjoint, 0);
    EXPECT_EQ(poly.stat.nbSommetsFinal, 8);
    // On a closed surface two facets share each edge: 12 * 3 / 2 = 18. This also fits Euler's
    // formula, 8 - 18 + 12 = 2.
    EXPECT_EQ(poly.stat.nbAretesFinal, 18);
    EXPECT_EQ(poly.stat.nbFacettesFinal, 12);
    EXPECT_EQ(poly.stat.nbAretesFrontiereFinal, 0);
    // Every later call stops, and the parameters are stored at each call.
    EXPECT_EQ(poly.EtapeReparation(0.05f, 0.4f, 30.0f, true, 1000), 0);
    EXPECT_FLOAT_EQ(poly.tolerance, 0.05f);
    EXPECT_FLOAT_EQ(poly.toleranceMax, 0.4f);
    EXPECT_FLOAT_EQ(poly.angleVif, 30.0f);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

TEST(NCEtapeReparation, DefectsOfTheSoupAreCountedAndRepaired)
{
    // A repeated facet, a facet whose corners welding merges, a flipped facet and a
    // missing facet.
    Triangles t = Cube(2.0f, NCVecteur3D(0, 0, 0), {2});
    t.push_back(t[0]);
    // The first two corners lie 0.000005 apart, so they become one vertex and the facet collapses.
    // It is counted as null, not as a double.
    t.push_back({NCVecteur3D(0, 0, 0), NCVecteur3D(0.000005f, 0, 0), NCVecteur3D(2, 2, 2)});
    // Exchanging two corners reverses the winding and so the normal. With facet 2 left out, t[5]
    // is facet 6 of the full cube.
    std::swap(t[5][0], t[5][1]);
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, t);
    Repare(poly);
    EXPECT_EQ(Faites(poly), "11111111111");
    EXPECT_EQ(poly.stat.ok, 1);
    // 11 facets remain of the cube, plus the repeated one and the collapsing one.
    EXPECT_EQ(poly.stat.nbFacettesInitial, 13);
    EXPECT_EQ(poly.stat.nbFacettesNulles, 1);
    EXPECT_EQ(poly.stat.nbFacettesDoubles, 1);
    // The hole of one missing triangle has 3 border edges. They are counted after the null and
    // double facets are gone, and one new facet brings the 11 left back to 12.
    EXPECT_EQ(poly.stat.nbAretesFrontiereAvant, 3);
    EXPECT_EQ(poly.stat.nbAretesFrontiereApresSimple, 0);
    EXPECT_EQ(poly.stat.nbFacettesFinal, 12);
    EXPECT_EQ(poly.stat.nbSommetsFinal, 8);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
}

TEST(NCEtapeReparation, MeshUnderTwoUnitsAcrossIsRefusedEveryTime)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Cube(1.0f));
    EXPECT_EQ(poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000), 0);
    // The second call shows that a refusal leaves nothing behind that would let a later call
    // start.
    EXPECT_EQ(poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000), 0);
    EXPECT_EQ(Faites(poly), "00000000000");
    EXPECT_EQ(poly.stat.ok, 0);
    EXPECT_EQ(poly.NombreSommets(), 36); // not welded
}

TEST(NCEtapeReparation, WithoutRepairEveryStepEndsDoneAndTheRunSucceeds)
{
    struct Cas {
        const char* nom;
        Triangles triangles;
    };
    const Cas cas[] = {{"empty", {}}, {"open cube", Cube(2.0f, NCVecteur3D(0, 0, 0), {2, 3})}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, c.triangles);
        // With reparation false, the empty mesh and the open one both go through all 11 steps, so
        // ok here does not mean that the surface is closed.
        EXPECT_EQ(Repare(poly, false), 11);
        EXPECT_EQ(Faites(poly), "11111111111");
        EXPECT_EQ(poly.stat.disjoint, 0);
        EXPECT_EQ(poly.stat.ok, 1);
        EXPECT_EQ(poly.stat.nbSommetsContractes, 0);
    }
    // Nothing was sewn: the open cube keeps its hole.
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Cube(2.0f, NCVecteur3D(0, 0, 0), {2, 3}));
    Repare(poly, false);
    EXPECT_EQ(poly.NombreFacettes(), 10);
}

TEST(NCEtapeReparation, TooManyBorderEdgesStopAtTheContractionAndTheLogSaysSo)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Cube(2.0f, NCVecteur3D(0, 0, 0), {2, 3}));
    // Leaving out two facets opens more than 3 border edges, above the tailleMax of 3 passed here.
    // Five steps finish and the sixth, the contraction, does not.
    EXPECT_EQ(Repare(poly, true, 3), 5);
    EXPECT_EQ(Faites(poly), "11111000000");
    // Asking again tries the same step and stops at the same place, without marking it done or
    // skipping past it.
    EXPECT_EQ(poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 3), 0);
    EXPECT_EQ(Faites(poly), "11111000000");
    EXPECT_EQ(poly.stat.ok, 0);

    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "orvanix_etapes_reparation";
    std::filesystem::create_directories(dossier);
    const std::string nom = (dossier / "cube.log").string();
    ASSERT_TRUE(poly.EcritLog(nom.c_str()));
    std::ifstream f(nom);
    std::stringstream texte;
    texte << f.rdbuf();
    EXPECT_NE(texte.str().find("calcul voisin .......OK\n"), std::string::npos);
    // Both log lines are matched as one string, so the last successful step must stand directly
    // before the first failed one.
    EXPECT_NE(texte.str().find("supprime facettes doublons .......OK\ncontraction aretes .......erreur\n"),
              std::string::npos);
    EXPECT_NE(texte.str().find("lissage normale .......erreur\n"), std::string::npos);
    std::filesystem::remove_all(dossier);
}

TEST(NCEtapeReparation, OpenFlatSquareIsReportedOpenAndKeptWhole)
{
    const std::vector<NCVecteur3D> p = {NCVecteur3D(0, 0, 0), NCVecteur3D(4, 0, 0), NCVecteur3D(4, 4, 0),
                                        NCVecteur3D(0, 4, 0)};
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Essai::Soupe(p, {{{0, 1, 2}}, {{0, 2, 3}}}));
    Repare(poly);
    // The ninth step is the first one not done: the 4 outer edges are still border edges after the
    // simple repair, and the square keeps its 2 facets.
    EXPECT_EQ(Faites(poly), "11111111000");
    EXPECT_EQ(poly.stat.ok, 0);
    EXPECT_EQ(poly.stat.nbAretesFrontiereApresSimple, 4);
    EXPECT_EQ(poly.NombreFacettes(), 2);
    EXPECT_EQ(poly.NombreSommets(), 4);
}

// A rectangle from o along u (nu cells) and v (nv cells), two facets a cell.
void Rectangle(Triangles& t, NCVecteur3D o, NCVecteur3D u, NCVecteur3D v, int nu, int nv)
{
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) {
            // The cell is cut along a to c, which the two facets run through in opposite
            // directions, so their windings agree. The normal of both follows u x v, so swapping u
            // and v turns the rectangle over.
            const NCVecteur3D a = o + u * float(i) + v * float(j), b = a + u, c = a + u + v, d = a + v;
            t.push_back({a, b, c});
            t.push_back({a, c, d});
        }
}

// A U channel 4 wide, 4 high and 8 long, open at the top and at both ends.
Triangles Canal()
{
    Triangles t;
    // The floor is 4 by 2 cells, and u x v points down, out of the channel. The order of u and v
    // in the two walls is chosen in the same way, giving -x at x = 0 and +x at x = 4. With 8 cells
    // each, the three rectangles total 48 facets.
    Rectangle(t, NCVecteur3D(0, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(2, 0, 0), 4, 2);
    Rectangle(t, NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 2), NCVecteur3D(0, 2, 0), 2, 4);
    Rectangle(t, NCVecteur3D(4, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(0, 0, 2), 4, 2);
    return t;
}

TEST(NCEtapeReparation, OpenChannelIsClosedWithoutLeavingTheDriver)
{
    // The channel has one rim of 20 border edges. Traced one way, its loop normal lies along
    // the walls and gives no prism; that hole is left for another start instead of ending
    // the run.
    const Triangles t = Canal();
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, t);
    int code = 0;
    try {
        Repare(poly);
    } catch (int c) {
        code = c;
    }
    EXPECT_EQ(code, 0);
    // Each end has 2 edges on the floor and 2 on each wall, 6 in all, and each wall top has 4: 2 *
    // 6 + 2 * 4 = 20.
    EXPECT_EQ(poly.stat.nbAretesFrontiereAvant, 20);
    EXPECT_EQ(poly.stat.ok, 1);
    EXPECT_EQ(poly.stat.nbAretesFrontiereFinal, 0);
    // A loop of 20 edges closed without new vertices takes 20 - 2 = 18 triangles, added to the 48
    // of the channel.
    EXPECT_EQ(poly.NombreFacettes(), 48 + 18);
    EXPECT_TRUE(Essai::LiensCoherents(poly));
    EXPECT_TRUE(Essai::AuPlusDeuxFacettesParCote(poly));
}

// The open channel's repair, as the facet-file body of its result and the run's counts.
std::string RepareCanal(float tolerance, NCPolyedre* autre = nullptr)
{
    const Triangles t = Canal();
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, t);
    // A polyhedron made after this one, with a tolerance of its own, is no context of it.
    if (autre) {
        // This runs after poly is loaded but before its first step, so a tolerance of 0.5 kept in
        // state common to all polyhedra would change the result of poly.
        Essai::RemplitSoupe(*autre, t);
        autre->EtapeReparation(0.5f, 0.8f, 20.0f, true, 1000);
    }
    for (int appel = 0; appel < 50; ++appel)
        if (poly.EtapeReparation(tolerance, 0.2f, 20.0f, true, 1000) != 1) break;
    NCMaillageCol objet;
    poly.RemplitObjetCol(objet);
    std::string octets;
    objet.EcrirePieces(octets);
    // The text after the bar is the ok flag and the final border count, so a closed success ends
    // in "|1 0".
    return octets + "|" + std::to_string(poly.stat.ok) + " " + std::to_string(poly.stat.nbAretesFrontiereFinal);
}

TEST(NCEtapeReparation, RepairsAtOnceOnSeveralThreadsGiveTheResultOfOneAlone)
{
    const std::string seule = RepareCanal(0.02f);
    // The reference must itself be a success, or several equal failures would pass. It is checked
    // before any thread starts, so leaving early abandons no running thread.
    ASSERT_NE(seule.find("|1 0"), std::string::npos);
    std::vector<std::string> resultats(4);
    std::vector<std::thread> fils;
    // The vector already has its 4 strings and each thread writes only its own, so no lock is
    // needed. The index is captured by value because the loop goes on changing it, and the strings
    // are read only after every join.
    for (size_t i = 0; i < resultats.size(); ++i) fils.emplace_back([&, i] { resultats[i] = RepareCanal(0.02f); });
    for (std::thread& f : fils) f.join();
    for (const std::string& r : resultats) EXPECT_EQ(r, seule);

    NCPolyedre autre;
    EXPECT_EQ(RepareCanal(0.02f, &autre), seule);
}

TEST(NCEtapeReparation, CornerThroughTheOppositeFaceIsRepairedManifoldOrReportedFailed)
{
    for (const NCVecteur3D& coin : {NCVecteur3D(1.5f, 1.5f, -0.5f), NCVecteur3D(1.5f, -0.5f, 1.5f)}) {
        SCOPED_TRACE(testing::Message() << coin.x << " " << coin.y << " " << coin.z);
        std::vector<NCVecteur3D> p = Essai::PointsCube();
        // Moving one corner below zero on an axis pushes it out through the far side of the cube,
        // so facets cross although the soup remains closed.
        p[7] = coin;
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, Essai::Soupe(p, Essai::TrianglesCube()));
        Repare(poly);
        EXPECT_EQ(poly.etapesFaites[8], 1);
        EXPECT_TRUE(Essai::AuPlusDeuxFacettesParCote(poly));
        // Either outcome is accepted, but a claimed success must have no border edge. The limit of
        // two facets a side holds in both cases.
        if (poly.stat.ok) {
            EXPECT_EQ(poly.CompteAretesFrontiere(), 0);
        }
    }
}

// A damaged file whose simple repair leaves two facets naming an edge the vertex removal took
// away: the sharp-fold test at their corner skips that edge instead of reading its missing ends.
TEST(NCEtapeReparation, FacetsNamingARemovedEdgeAreRepairedWithoutReadingIt)
{
    NCPolyedre poly;
    poly.LitSTL(ORVANIX_SOURCE_DIR "/geometry/polyhedra/tests/data/arete-sans-bouts.stl");
    ASSERT_GT(poly.tabFacettes->GetNombre(), 0u);
    try {
        // Unlike Repare, this loop continues on any nonzero result, and its bound grows with the
        // number of steps.
        for (int i = 0; i < 4 * NCPolyedre::NombreEtapes; ++i)
            if (!poly.EtapeReparation(0.02f, 0.2f, 20.0f, true, 1000)) break;
    } catch (int) {
        // A step that gives up throws its code.
    }
    // Only the eighth step has to be reached and finished; whether a later one gives up is left
    // open.
    EXPECT_EQ(poly.etapesFaites[7], 1);
}

TEST(NCEtapeReparation, TwoSeparateClosedShellsAreNotASuccess)
{
    Triangles t = Cube();
    // Shifting a side of 2 by 5 leaves a gap of 3, far above the largest tolerance of 0.2, so the
    // shells cannot be joined.
    const Triangles autre = Cube(2.0f, NCVecteur3D(5, 0, 0));
    t.insert(t.end(), autre.begin(), autre.end());
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, t);
    Repare(poly);
    EXPECT_EQ(poly.etapesFaites[6], 1);
    EXPECT_EQ(poly.etapesFaites[8], 1);
    // Both shells are closed, hence no border edge; the disjoint flag is what goes with ok staying
    // 0.
    EXPECT_EQ(poly.stat.disjoint, 1);
    EXPECT_EQ(poly.stat.nbAretesFrontiereFinal, 0);
    EXPECT_EQ(poly.stat.ok, 0);
}

TEST(NCEtapeReparation, EmptyingMakesEveryStepPendingAgain)
{
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Cube());
    Repare(poly);
    ASSERT_EQ(poly.stat.ok, 1);
    // Refilling the same object must clear the done flags and ok. With flags left set, the next
    // run would return 0 at once and count no step.
    Essai::RemplitSoupe(poly, Cube());
    EXPECT_EQ(Faites(poly), "00000000000");
    EXPECT_EQ(poly.stat.ok, 0);
    EXPECT_EQ(Repare(poly), 11);
    EXPECT_EQ(poly.stat.ok, 1);
}

namespace {

// A progress window that records the step numbers of its messages; a message in its
// queue may carry the user's stop command.
struct FenetreEtapes : NCFenetreProgression {
    std::vector<UINT> etapes;
    UINT nombreEtapes = 0;
    int enAttente = 0;
    bool stopDansLaFile = false;

    bool TraiteMessageEnAttente() override
    {
        // Returning false for an empty queue lets a caller that drains it in a loop finish. The
        // stop flag is raised only when a queued message is handled, so the repair has to poll to
        // notice it.
        if (enAttente == 0) return false;
        --enAttente;
        if (stopDansLaFile) abandonReparation = 1;
        return true;
    }
    void EnvoieMessage(UINT, UINT wParam, int) override
    {
        // One word holds both numbers, the step count in the high half and the running step in the
        // low half: 11 * 65536 + 4 = 720900 gives 11 and 4.
        nombreEtapes = wParam >> 16;
        etapes.push_back(wParam & 0xFFFFu);
    }
};

} // namespace

TEST(NCEtapeReparation, ProgressMessagesCarryTheRunningStep)
{
    // Declared before poly, the window is destroyed after it, so the pointer given to
    // SetProgression stays valid for the life of the polyhedron.
    FenetreEtapes f;
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Cube());
    poly.SetProgression(true, &f);
    Repare(poly);
    ASSERT_EQ(poly.stat.ok, 1);
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(f.etapes.empty());
    EXPECT_EQ(f.nombreEtapes, 11u);
    // A step may report many times, so equal neighbours are fine; only a step number going
    // backwards fails.
    EXPECT_TRUE(std::is_sorted(f.etapes.begin(), f.etapes.end()));
    // Messages number the steps from 1 while etapesFaites is indexed from 0, so step 1 here is
    // etapesFaites[0].
    EXPECT_EQ(f.etapes.front(), 1u);                                            // welding
    EXPECT_NE(std::find(f.etapes.begin(), f.etapes.end(), 4u), f.etapes.end()); // neighbours
}

TEST(NCEtapeReparation, StopRequestLeavesTheDriverAsTheIntTwo)
{
    FenetreEtapes f;
    NCPolyedre poly;
    Essai::RemplitSoupe(poly, Cube());
    poly.SetProgression(true, &f);
    // One queued message is enough: the first poll handles it and raises the stop.
    f.enAttente = 1;
    f.stopDansLaFile = true;
    int code = 0;
    try {
        Repare(poly);
    } catch (int c) {
        code = c;
    }
    EXPECT_EQ(code, 2);
    EXPECT_EQ(poly.stat.ok, 0);
    EXPECT_EQ(poly.etapesFaites[10], 0);
}

namespace {

// A progress window whose user stops the repair at the n-th report.
struct FenetreArret : NCFenetreProgression {
    int appels = 0;
    int arret = 0;

    bool TraiteMessageEnAttente() override
    {
        // The counter goes past arret after the match, so the stop is given once and later polls
        // return false. With arret left at 0 no call matches, as the first one already counts 1.
        if (++appels != arret) return false;
        abandonReparation = 1;
        return true;
    }
    void EnvoieMessage(UINT, UINT, int) override {}
};

} // namespace

TEST(NCEtapeReparation, StopDuringTheWeldingLeavesNoCornerInAFreedTable)
{
    // At the first report the welding has not begun; at the third it has welded the
    // corners of the first facet only.
    for (int arret : {1, 3}) {
        SCOPED_TRACE(arret);
        FenetreArret f;
        f.arret = arret;
        NCPolyedre poly;
        Essai::RemplitSoupe(poly, Cube());
        poly.SetProgression(true, &f);
        int code = 0;
        try {
            Repare(poly);
        } catch (int c) {
            code = c;
        }
        EXPECT_EQ(code, 2);
        // An interrupted welding must remain pending even when some corners have already been
        // welded.
        EXPECT_EQ(poly.etapesFaites[0], 0);
        // The table is read after the stop because welding may have replaced it. Each facet corner
        // must point inside the current table, from debut up to but not including debut +
        // GetNombre(), whichever facets had been handled by then.
        const NCSommet* debut = poly.tabSommets->GetElements();
        for (UINT i = 0; i < poly.tabFacettes->GetNombre(); ++i)
            for (const NCSommet* s : poly.tabFacettes->GetElements()[i].sommets) {
                EXPECT_GE(s, debut);
                EXPECT_LT(s, debut + poly.tabSommets->GetNombre());
            }
    }
}
