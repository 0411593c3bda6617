// Tool profiles: cutters of seven parameters, cones, ".too" profile files, insert outlines
// and tools made of parts.
#include "engines/zbuffer/tooltable/ZBProfilOutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tests/DossierCourant.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tooltable/ZBDossierOutils.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

using zbtest::DossierCourant;
using zbtest::RunNoyau;

namespace {

struct Point {
    float r, z;
};

void VerifiePoints(const std::vector<ZBPointProfil>& p, const std::vector<Point>& attendus, const char* cas)
{
    ASSERT_EQ(p.size(), attendus.size()) << cas;
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].r, attendus[i].r, 1e-4f) << cas << " point " << i;
        EXPECT_NEAR(p[i].z, attendus[i].z, 1e-4f) << cas << " point " << i;
    }
}

// Every point of an arc lies at the radius from its centre, with its normal pointing away
// from the centre.
void VerifieArc(const std::vector<ZBPointProfil>& p, size_t debut, size_t fin, Point centre, float rayon)
{
    for (size_t i = debut; i <= fin; ++i) {
        const float dr = p[i].r - centre.r, dz = p[i].z - centre.z;
        EXPECT_NEAR(std::hypot(dr, dz), rayon, 1e-4f) << i;
        EXPECT_NEAR(p[i].nr, dr / rayon, 1e-4f) << i;
        EXPECT_NEAR(p[i].nz, dz / rayon, 1e-4f) << i;
        EXPECT_EQ(p[i].coupe, 1.0f);
    }
}

TEST(ZBProfilOutil, FlatCuttersGiveTheirBottomFlankAndTheTopStepWhileMachining)
{
    RunNoyau noyau;
    auto plat = ZBProfilFraise(noyau.k, 1, 5, 0, 0, 0, 50, 5, 0, 50, 0.01f);
    VerifiePoints(plat, {{0, 0}, {5, 0}, {5, 0}, {5, 50}}, "flat");
    for (const ZBPointProfil& q : plat) EXPECT_EQ(q.coupe, 1.0f);
    EXPECT_FLOAT_EQ(plat[0].nz, -1.0f);
    EXPECT_FLOAT_EQ(plat[2].nr, 1.0f);

    noyau.k.ZBEnUsinage = 1;
    noyau.k.ZBToleranceOutil = 0.1f;
    auto usinage = ZBProfilFraise(noyau.k, 1, 5, 0, 0, 0, 50, 5, 0, 50, 0.01f);
    VerifiePoints(usinage, {{0, 0}, {5, 0}, {5, 0}, {5, 50}, {5, 50}, {4.7f, 50}, {5, 50}, {4.7f, 50}}, "machining");
    for (const ZBPointProfil& q : usinage) EXPECT_EQ(q.coupe, 1.0f);
}

TEST(ZBProfilOutil, CornerArcsOfBullNoseAndBallCuttersLieOnTheirCircles)
{
    RunNoyau noyau;
    auto tore = ZBProfilFraise(noyau.k, 1, 5, 1, 0, 0, 50, 5, 0, 50, 0.01f);
    ASSERT_GE(tore.size(), 7u);
    EXPECT_NEAR(tore[1].r, 4.0f, 1e-5f); // the bottom line ends where the arc starts
    const size_t finArc = tore.size() - 3;
    EXPECT_NEAR(tore[finArc].r, 5.0f, 1e-4f);
    EXPECT_NEAR(tore[finArc].z, 1.0f, 1e-4f);
    VerifieArc(tore, 2, finArc, {4, 1}, 1);
    EXPECT_NEAR(tore.back().z, 50.0f, 1e-5f);

    auto boule = ZBProfilFraise(noyau.k, 1, 5, 5, 0, 0, 50, 5, 0, 50, 0.01f);
    ASSERT_GE(boule.size(), 5u);
    EXPECT_NEAR(boule[0].r, 0.0f, 1e-4f); // no bottom line: the arc starts on the axis
    EXPECT_NEAR(boule[0].z, 0.0f, 1e-4f);
    const size_t fin = boule.size() - 3;
    EXPECT_NEAR(boule[fin].r, 5.0f, 1e-4f);
    EXPECT_NEAR(boule[fin].z, 5.0f, 1e-4f);
    VerifieArc(boule, 0, fin, {0, 5}, 5);

    // An upper corner rounds the top of the flank about (4, 49), then the top goes out to
    // the shank's radius.
    auto haut = ZBProfilFraise(noyau.k, 1, 5, 0, 0, 0, 50, 5, 1, 50, 0.01f);
    ASSERT_GE(haut.size(), 9u);
    VerifieArc(haut, 4, haut.size() - 3, {4, 49}, 1);
    EXPECT_NEAR(haut[haut.size() - 3].r, 4.0f, 1e-4f);
    EXPECT_NEAR(haut[haut.size() - 3].z, 50.0f, 1e-4f);
    EXPECT_NEAR(haut.back().r, 5.0f, 1e-4f);
}

TEST(ZBProfilOutil, ConesEndTheirCuttingPartAtItsLengthAndKeepBelowTheirHeight)
{
    float angle = 45.0f;
    auto court = ZBProfilCone(5, 0, angle, 3, 20, 0.01f);
    VerifiePoints(court, {{0, 0}, {3, 3}, {3, 3}, {5, 5}, {5, 5}, {5, 20}, {5, 20}, {0, 20}}, "short");
    EXPECT_EQ(court[1].coupe, 1.0f);
    EXPECT_EQ(court[3].coupe, 0.0f); // beyond the cutting length
    EXPECT_FLOAT_EQ(angle, 45.0f);

    angle = 10.0f; // 5 / tan 10 deg passes the height of 20
    auto pointu = ZBProfilCone(5, 0, angle, 30, 20, 0.01f);
    EXPECT_NEAR(angle, std::atan(5.0 / 20.0) * 180.0 / M_PI, 1e-4);
    ASSERT_GE(pointu.size(), 2u);
    EXPECT_NEAR(pointu[1].r, 5.0f, 1e-4f);
    EXPECT_NEAR(pointu[1].z, 20.0f, 1e-3f);
}

TEST(ZBProfilOutil, CornerAnglesOfManyTurnsGiveABoundedProfile)
{
    // Angles read from a damaged table (1e30 degrees) sweep the corner arcs through countless
    // turns: the profile keeps to one turn's steps a corner instead of exhausting memory.
    RunNoyau noyau;
    for (float rb : {1.0f, -1.0f})
        for (float tol : {0.0f, 0.01f}) {
            auto p = ZBProfilFraise(noyau.k, 1, 5, rb, 0, 1e30f, 50, 5, 0, 50, tol);
            EXPECT_LE(p.size(), 3u * 3602u + 16u) << rb << " " << tol;
        }
}

TEST(ZBProfilOutil, NumbersOfALineAreRunsEndedByOneConsumedCharacter)
{
    struct Cas {
        const char* ligne;
        std::vector<float> nombres;
    };
    const Cas cas[] = {
        {"3.5,12.0", {3.5f, 12.0f}},
        {"  1 2 3 4 5", {1, 2, 3, 4, 5}},
        {"-1.5E2;+7", {-150.0f, 7.0f}},
        {"4 x", {4.0f}},
        {"", {}},
    };
    for (const Cas& c : cas) {
        int position = 0;
        float v = 0.0f;
        std::vector<float> lus;
        while (ZBLitNombre(c.ligne, position, v) == 0) lus.push_back(v);
        EXPECT_EQ(lus, c.nombres) << c.ligne;
    }
}

class FichierOutil : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory("outil"); }
    void Ecrit(const char* nom, const char* texte) { std::ofstream(std::string("outil/") + nom) << texte; }
    // Row 0 as a shape-file cutter of the given type reading the given file.
    ZBOutil& Ligne(int type, const char* fichier)
    {
        ZBDefinitFraise(noyau.k, 0, 0, 0, 0);
        ZBOutil& o = noyau.k.ZBOutils->lignes[0];
        o.type = type;
        o.fichierOutil = fichier;
        o.longueurTotale = 0.0f;
        return o;
    }
    DossierCourant courant;
    RunNoyau noyau;
};

TEST_F(FichierOutil, AProfileFileIsReadBackToItsNumbersAndItsRowsHeights)
{
    Ecrit("fraise.too", "2.5\n3\n0 10 0 -1 1\r\n3.5,12.0\n3.5 30 1 0 0\n");
    ZBOutil& o = Ligne(5, "fraise");
    auto p = ZBProfilOutil(noyau.k, 0, 0.01f);
    VerifiePoints(p, {{0, 0}, {3.5f, 2}, {3.5f, 20}}, "file");
    EXPECT_EQ(p[1].coupe, 1.0f); // a missing flag reads cutting
    EXPECT_EQ(p[2].coupe, 0.0f);
    // One normal was missing: all are recomputed from the points.
    const float l = std::hypot(3.5f, 2.0f);
    EXPECT_NEAR(p[0].nr, 2.0f / l, 1e-5f);
    EXPECT_NEAR(p[0].nz, -3.5f / l, 1e-5f);
    EXPECT_NEAR(p[1].nr, 1.0f, 1e-5f);
    EXPECT_NEAR(p[2].nr, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(o.rayonQueue, 2.5f);
    EXPECT_FLOAT_EQ(o.longueurTotale, 30.0f);
    EXPECT_FLOAT_EQ(o.hauteurAffichage, 20.0f);
    EXPECT_FLOAT_EQ(o.longueurCoupe, 2.0f);

    // Five numbers a line are taken as they are; the suffix is not added twice.
    Ecrit("complet.too", "1\n2\n0 0 0 -1 1\n4 0 0 -1 1\n");
    Ligne(11, "complet.TOO");
    auto q = ZBProfilOutil(noyau.k, 0, 0.01f);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_FLOAT_EQ(q[1].r, 4.0f);
    EXPECT_FLOAT_EQ(q[1].nz, -1.0f);
}

TEST_F(FichierOutil, TruncatedOrLyingFilesAreRefusedWithAMessageAndTheRowKept)
{
    struct Cas {
        const char* texte;
        int message;
    };
    const Cas cas[] = {
        {"2.5\n5\n0 0\n1 0\n1 5\n", 183}, // fewer point lines than counted
        {"2.5\n3\n0 0\n1\n1 5\n", 183},   // a point line without its z
        {"2.5\n2000000000\n0 0\n", 183},  // a count the file cannot hold
        {"2.5\n0\n", 183},                // no points
        {"2.5\n", 183},                   // no count
        {"", 183},
    };
    for (const Cas& c : cas) {
        Ecrit("abime.too", c.texte);
        ZBOutil& o = Ligne(5, "abime");
        o.rayonQueue = 7.0f;
        noyau.k.ZBDernierMessage = 0;
        EXPECT_TRUE(ZBProfilOutil(noyau.k, 0, 0.01f).empty()) << c.texte;
        EXPECT_EQ(noyau.k.ZBDernierMessage, c.message) << c.texte;
        EXPECT_FLOAT_EQ(o.rayonQueue, 7.0f) << c.texte;
    }
    Ligne(5, "absent");
    EXPECT_TRUE(ZBProfilOutil(noyau.k, 0, 0.01f).empty());
    EXPECT_EQ(noyau.k.ZBDernierMessage, 757);
}

TEST_F(FichierOutil, TurningProfilesAreMergedAndTurnedClockwiseByTheirAngle)
{
    Ecrit("plaquette.too", "0\n3\n10 0\n10.005 0.005\n0 5\n");
    ZBDefinitPlaquette(noyau.k, 0, 90, 0, 0, 0); // longueurCoupe 90: a quarter turn
    ZBOutil& o = noyau.k.ZBOutils->lignes[0];
    o.type = 37;
    o.fichierOutilTour = "plaquette";
    auto p = ZBLitFichierOutil(noyau.k, 0, 2);
    ASSERT_EQ(p.size(), 4u);          // the two close points are one
    EXPECT_NEAR(p[0], 0.005f, 1e-4f); // the later of the two is kept
    EXPECT_NEAR(p[1], -10.005f, 1e-4f);
    EXPECT_NEAR(p[2], 5.0f, 1e-4f);
    EXPECT_NEAR(p[3], 0.0f, 1e-4f);
}

// The lengths of the sides of a closed outline.
std::vector<float> Cotes(const std::vector<float>& c)
{
    std::vector<float> l;
    for (size_t i = 0; i + 3 < c.size(); i += 2) l.push_back(std::hypot(c[i + 2] - c[i], c[i + 3] - c[i + 1]));
    return l;
}

TEST(ZBProfilOutil, SharpInsertOutlinesAreClosedPolygonsWithSidesOfTheirSize)
{
    RunNoyau noyau;
    const std::vector<float> carre = ZBContourPlaquette(noyau.k, 31, 0, 20, 0);
    EXPECT_EQ(carre, (std::vector<float>{-10, -10, 10, -10, 10, 10, -10, 10, -10, -10}));
    struct Cas {
        int type;
        size_t sommets;
    };
    for (const Cas& c : {Cas{32, 3}, Cas{33, 4}, Cas{34, 4}, Cas{38, 4}}) {
        const std::vector<float> contour = ZBContourPlaquette(noyau.k, c.type, 0, 12, 0);
        ASSERT_EQ(contour.size(), 2 * (c.sommets + 1)) << c.type; // the corners merged, closed
        EXPECT_NEAR(contour[0], contour[contour.size() - 2], 1e-4f);
        EXPECT_NEAR(contour[1], contour.back(), 1e-4f);
        for (float l : Cotes(contour)) EXPECT_NEAR(l, 12.0f, 1e-3f) << c.type;
    }
}

TEST(ZBProfilOutil, RoundedInsertOutlinesKeepEveryCornerSampleAndTurn)
{
    RunNoyau noyau;
    struct Cas {
        int type;
        size_t points;
    };
    for (const Cas& c : {Cas{31, 25}, Cas{32, 25}, Cas{33, 23}, Cas{34, 19}, Cas{38, 19}, Cas{39, 25}}) {
        const std::vector<float> droit = ZBContourPlaquette(noyau.k, c.type, 0.4f, 12, 0);
        EXPECT_EQ(droit.size(), 2 * c.points) << c.type;
        // No side jumps: consecutive points stay closer than the insert's size.
        for (float l : Cotes(droit)) EXPECT_LT(l, 12.0f) << c.type;
        const std::vector<float> tourne = ZBContourPlaquette(noyau.k, c.type, 0.4f, 12, 90);
        ASSERT_EQ(tourne.size(), droit.size());
        EXPECT_NEAR(tourne[0], -droit[1], 1e-4f) << c.type;
        EXPECT_NEAR(tourne[1], droit[0], 1e-4f) << c.type;
    }
    // The square's corner arcs lie about (+-9.2, +-9.2).
    const std::vector<float> carre = ZBContourPlaquette(noyau.k, 31, 0.8f, 20, 0);
    for (size_t i = 0; i < carre.size(); i += 2) {
        const float cx = carre[i] > 0 ? 9.2f : -9.2f, cy = carre[i + 1] > 0 ? 9.2f : -9.2f;
        EXPECT_NEAR(std::hypot(carre[i] - cx, carre[i + 1] - cy), 0.8f, 1e-4f) << i;
    }
    const std::vector<float> cercle = ZBContourPlaquette(noyau.k, 2, 3, 0, 45, 12);
    ASSERT_EQ(cercle.size(), 26u);
    for (size_t i = 0; i < cercle.size(); i += 2) EXPECT_NEAR(std::hypot(cercle[i], cercle[i + 1]), 3.0f, 1e-5f);
    EXPECT_NEAR(cercle[0], 3.0f, 1e-5f); // a circle is not turned
    EXPECT_LT(cercle[3], 0.0f);          // and runs clockwise
}

TEST(ZBProfilOutil, AnInsertRowsProfileIsItsOutlineAboutItsReferencePoint)
{
    RunNoyau noyau;
    ZBDefinitPlaquette(noyau.k, 0, 20, 0.8f, 0, 0);
    auto p = ZBProfilOutil(noyau.k, 0, 0.01f);
    ASSERT_EQ(p.size(), 25u);
    float rmin = 1e9f, rmax = -1e9f, zmin = 1e9f, zmax = -1e9f;
    for (const ZBPointProfil& q : p) {
        rmin = std::min(rmin, q.r);
        rmax = std::max(rmax, q.r);
        zmin = std::min(zmin, q.z);
        zmax = std::max(zmax, q.z);
        EXPECT_EQ(q.coupe, 1.0f);
        EXPECT_NEAR(std::hypot(q.nr, q.nz), 1.0f, 1e-4f);
    }
    EXPECT_NEAR(rmin, -0.8f, 1e-4f);
    EXPECT_NEAR(rmax, 19.2f, 1e-4f);
    EXPECT_NEAR(zmin, -0.8f, 1e-4f);
    EXPECT_NEAR(zmax, 19.2f, 1e-4f);
}

TEST(ZBProfilOutil, AToolMadeOfPartsFollowsTheOuterOutlineAcrossItsParts)
{
    RunNoyau noyau;
    ZBDefinitFraise(noyau.k, 0, 20, 5, 0);
    ZBDefinitFraise(noyau.k, 1, 30, 8, 0);
    ZBOutil& tout = noyau.k.ZBOutils->lignes[0];
    ZBOutil& partie = noyau.k.ZBOutils->lignes[1];
    tout.genre = 1;
    partie.genre = 2;
    partie.numero = tout.numero;
    partie.positionReglage[0] = 15.0f; // the part starts 15 above the tip
    ZBCalculePositionsOutils(noyau.k);
    ZBLieOutils(noyau.k);
    auto p = ZBProfilAssemblage(noyau.k, 0, 0.01f);
    // Up the cutter's flank to where the part's bottom crosses it, then along the part.
    VerifiePoints(p, {{0, 0}, {5, 0}, {5, 0}, {5, 15}, {5, 15}, {8, 15}, {8, 15}, {8, 45}, {0, 45}}, "parts");
    EXPECT_NEAR(p[6].nr, 1.0f, 1e-5f); // up the part's flank
    EXPECT_NEAR(p[7].nz, 1.0f, 1e-5f); // across its top

    // A crossing must lie inside both segments.
    const ZBPointProfil a[2] = {{0, 0, 0, 0, 1}, {10, 0, 0, 0, 1}};
    const ZBPointProfil b[2] = {{5, -1, 0, 0, 1}, {5, 1, 0, 0, 1}};
    const ZBPointProfil loin[2] = {{15, -1, 0, 0, 1}, {15, 1, 0, 0, 1}};
    float x[2], t = 0.0f;
    EXPECT_EQ(ZBIntersectionSegments(a, b, x, t), 1);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_FLOAT_EQ(x[0], 5.0f);
    EXPECT_EQ(ZBIntersectionSegments(a, loin, x, t), 0);
    EXPECT_EQ(ZBIntersectionSegments(a, a, x, t), 0); // parallel
}

TEST(ZBProfilOutil, ToolFilePathsFollowTheToolFolderUnlessComplete)
{
    DossierCourant courant;
    std::string d, c;
    ZBDossierOutils(d);
    EXPECT_EQ(d, "outil\\");
    ZBCheminCompletOutil(c, "fraise.too");
    EXPECT_EQ(c, "outil\\fraise.too");
    ZBCheminCompletOutil(c, "C:\\outils\\fraise.too");
    EXPECT_EQ(c, "C:\\outils\\fraise.too");
    ZBCheminRelatifOutils(c, "OUTIL\\fraise.too");
    EXPECT_EQ(c, "fraise.too");
    std::filesystem::create_directory("outil");
    std::string absolu;
    ZBDossierOutilsAbsolu(absolu);
    ASSERT_FALSE(absolu.empty());
    ZBCheminRelatifOutils(c, (absolu + "plaquette.too").c_str());
    EXPECT_EQ(c, "plaquette.too");
    ZBCheminRelatifOutils(c, "D:\\autre\\plaquette.too");
    EXPECT_EQ(c, "D:\\autre\\plaquette.too");
    ZBDossierAttachements(d);
    EXPECT_EQ(d, "attach\\");
}

} // namespace
