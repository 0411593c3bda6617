/*
 * Checks the decoder from end to end. Each test builds a part in memory and, beside it, the exact
 * bytes expected in the output, then runs the program through DecodeCadds and compares the two.
 * Part and expectation are built in step, so the order of the Ajoute calls fixes the order of the
 * expected records. Left-out entities show as an absence in the bytes and, in the tests that pass
 * DEBUG, as a message on standard output.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "apps/Quennet2000/tests/ExecuteCadds.h"
#include "apps/Quennet2000/tests/SolidesCadds.h"

namespace {

using solides_cadds::kPi;

// A part whose entity 1 is a point that is never decoded.
PartCadds Part(PartCadds::Variante v = PartCadds::Cadds5)
{
    // Tests add their own entities from number 2 on, and no expectation holds the values 9, 9, 9.
    PartCadds p(v);
    p.Ajoute(2, p.Nouveau().Reels(0x420, {9, 9, 9}));
    return p;
}

} // namespace

TEST(DecodeurCadds, CurvesAndPointsGiveTheirRecords)
{
    // The same expectation serves both precisions, because the output does not depend on how the
    // part stores its reals.
    for (PartCadds::Variante v : {PartCadds::Simple, PartCadds::Cadds5}) {
        PartCadds p = Part(v);
        Octets e = EnteteCadds();
        p.Ajoute(2, p.Nouveau().Reels(0x420, {1.5, 2, -3}), 7);
        e.I(1).I(7).F({1.5, 2, -3});
        PartCadds::Entite solide;
        solide.type = 3;
        solide.solides = 1;
        solide.mots = p.Nouveau().Reels(0x420, {0, 0, 0, 1, 1, 1}).GetMots();
        p.Ajoute(solide); // a line of a solid: no record
        p.Ajoute(3, p.Nouveau().Reels(0x420, {0, 0, 0, 1, 2, 3}));
        e.I(2).I(0).F({0, 0, 0, 1, 2, 3});
        p.Ajoute(5, p.Nouveau().Reels(0x420, {1, 1, 0}).Reels(0x960, {5}).Reels(0x980, {0, kPi / 2}).Fin());
        // The arc comes out as its centre, two axes scaled by the radius, and its angles: radius 5
        // gives (5, 0, 0) and (0, 5, 0), then 0 and pi/2.
        e.I(8).I(0).F({1, 1, 0, 5, 0, 0, 0, 5, 0, 0, kPi / 2});
        // The lengths 2 and 1 with a rotation of pi/2 give the axes (0, 2, 0) and (-1, 0, 0), up
        // to rounding. Only the word under 0x9C0 differs between the two calls.
        auto ellipse = [&](int genre) {
            return p.Nouveau()
                .Reels(0x420, {0, 0, 0})
                .Reels(0x980, {0, kPi})
                .Mots(0x9C0, {genre})
                .Reels(0x9E0, {2, 1})
                .Reels(0xA00, {kPi / 2})
                .Fin();
        };
        p.Ajoute(6, ellipse(2));
        // The angle as the file holds it: a single in single precision.
        const double theta = v == PartCadds::Simple ? double(float(kPi / 2)) : kPi / 2;
        e.I(8).I(0).F(
            {0, 0, 0, 2 * std::cos(theta), 2 * std::sin(theta), 0, -std::sin(theta), std::cos(theta), 0, 0, kPi});
        p.Ajoute(6, ellipse(3)); // a parabola: no record
        p.Ajoute(8, p.Nouveau().Mots(0x680, {0, 5}).Reels(0x460, {0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1}));
        // Each pole is stored as four reals and written as three, the weight of 1 being left out.
        e.I(16).I(0).I(3).F({0, 1}).F({0, 0, 0, 1, 0, 0, 1, 1, 0}); // the count cut to the poles held
        p.Ajoute(10, p.Nouveau().Reels(0x420, {0, 0, 0, 1, 0, 0}));
        e.I(512).I(0).I(2).F({0, 0, 0, 1, 0, 0});
        p.Ajoute(25, p.Nouveau().Reels(0x4C0, {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {0, 0, 0}));
        // Four points are stored and five are written: the first one is repeated at the end to
        // close the outline.
        e.I(512).I(0).I(5).F({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0});
        p.Ajoute(19, p.Nouveau()
                         .Mots(0x940, {0, 0, 2, 3})
                         .Reels(0x460, {0, 0, 0, 1, 1, 0, 0, 1, 2, 0, 0, 1})
                         .Reels(0x460, {0, 1, 0, 1, 1, 1, 0, 1, 2, 1, 0, 1}));
        // Two rows of three poles, again without their weights, after the four bounds 0, 0, 1, 1.
        e.I(32).I(0).I(2).I(3).F({0, 0, 1, 1}).F({0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 1, 0, 1, 1, 0, 2, 1, 0});
        p.Ajoute(11, p.Nouveau().Reels(0x420, {0, 0, 0, 1, 0, 0}).Reels(0x420, {0, 1, 0, 1, 1, 0}));
        // The two lines become the two rows of a grid of 2 by 2 points.
        e.I(32).I(0).I(2).I(2).F({0, 0, 1, 1}).F({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});
        p.Ajoute(77, p.Nouveau().Reels(0x420, {0, 0, 0})); // an unknown type
        ResultatProgramme r;
        EXPECT_EQ(DecodeCadds(p, &r, {"DEBUG"}), e.o) << v;
        EXPECT_EQ(r.code, 0);
        // Index 13 counts the entity that Part adds, the line of the solid and the parabola,
        // although none of them gives a record.
        EXPECT_NE(r.sortie.find("Quennet:  Type d'entite   77 non reconnu a l'index 13.\n"), std::string::npos);
    }
}

TEST(DecodeurCadds, NurbsCurvesTakeTheirIntervalOffsetAndWeights)
{
    // The tenth word of property 0xAE0 chooses the interval: with 1 it is the pair under 0xBE0,
    // with 0 it is 0 to 1.
    for (int drapeau : {1, 0}) {
        PartCadds p = Part();
        p.Ajoute(12, p.Nouveau()
                         .Reels(0x420, {10, 0, 0})
                         .Mots(0xAE0, {1, 2, 0, 0, 0, 0, 0, 0, 0, drapeau, 0})
                         .Reels(0x460, {0, 0, 0, 1, 2, 2, 0, 2})
                         .Reels(0xBE0, {0.25, 0.5})
                         .Reels(0xC20, {0, 1})
                         .Fin());
        Octets e = EnteteCadds();
        e.I(0x400).I(0).I(1).I(2).I(2);
        if (drapeau == 1)
            e.F({0.25, 0.5});
        else
            e.F({0, 1});
        // The pole (2, 2, 0) of weight 2 is divided by its weight to (1, 1, 0), then moved by the
        // offset (10, 0, 0) to (11, 1, 0). The weight 2 is still written after it.
        e.F({0, 1}).F({10, 0, 0, 1, 11, 1, 0, 2});
        EXPECT_EQ(DecodeCadds(p), e.o) << drapeau;
    }
    // Without property 0xC20 the curve gives no record, and the output is the header alone.
    PartCadds sansNoeuds = Part();
    sansNoeuds.Ajoute(
        12, sansNoeuds.Nouveau().Mots(0xAE0, {1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0}).Reels(0x460, {0, 0, 0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(DecodeCadds(sansNoeuds), EnteteCadds().o);
}

TEST(DecodeurCadds, SurfacesOnABaseCurveCarryTheirPrefix)
{
    PartCadds p = Part();
    const double xy[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1}; // quarter turn about Z
    const int t = p.Transformation(xy);
    // A base curve is embedded in the surface's record: its type (3, a line) and transform number,
    // then its reals. Transform 0 leaves the points as they are.
    auto ligne = [&](PartCadds::Enregistrement& r, int transformation) {
        r.Mots(0x1260, {3, transformation}).Reels(0x420, {1, 0, 0, 2, 0, 0});
    };
    auto tcyl = p.Nouveau();
    tcyl.Reels(0x5E0, {0, 3}).Fin().Reels(0x420, {0, 0, 0, 0, 0, 2}).Fin();
    ligne(tcyl, t);
    p.Ajoute(16, tcyl);
    Octets e = EnteteCadds();
    // The code joins the surface's 0x1000 with the line's 2. The quarter turn takes (1, 0, 0) to
    // (0, 1, 0) and (2, 0, 0) to (0, 2, 0), while the direction (0, 0, 2) is not turned.
    e.I(0x1002).I(0).F({0, 0, 2, 0, 3}).F({0, 1, 0, 0, 2, 0});
    // The axis along X takes its first direction from Y: X x Y = Z, then X x Z = -Y.
    auto srev = p.Nouveau();
    srev.Reels(0x980, {0, kPi}).Fin().Reels(0x420, {0, 0, 0, 4, 0, 0}).Fin();
    ligne(srev, 0);
    p.Ajoute(17, srev);
    e.I(0x2002).I(0).F({0, 0, 0, 0, 0, 1, 0, -1, 0, 0, kPi}).F({1, 0, 0, 2, 0, 0});
    // second is the type of the second base curve. The data after it stay those of an arc in both
    // calls, so the type alone decides the result.
    auto rsurf = [&](int second) {
        auto r = p.Nouveau();
        r.Reels(0xE20, {0, 1}).Fin();
        ligne(r, 0);
        r.Mots(0x1260, {second, 0}).Reels(0x420, {0, 0, 1}).Reels(0x960, {2}).Reels(0x980, {0, kPi}).Fin();
        return r;
    };
    p.Ajoute(18, rsurf(5));
    e.I(0x8002).I(0).F({0, 1}).F({1, 0, 0, 2, 0, 0});
    // The second base follows as a plain arc record of its own, without the 0x8000 of the first.
    e.I(0x0008).I(0).F({0, 0, 1, 2, 0, 0, 0, 2, 0, 0, kPi});
    p.Ajoute(18, rsurf(12)); // a second base that is not decoded: no record at all
    EXPECT_EQ(DecodeCadds(p), e.o);
}

TEST(DecodeurCadds, ConstructionPlanesComeBeforeTheEntities)
{
    PartCadds p = Part();
    // The plane and the entity that refers to it both go to index 2. The reference holds pairs of
    // an entity number, after the word 112, and a name.
    const int plan = p.Ajoute(3, p.Nouveau().Reels(0x13C0, {1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7}, {0}), 0, 2);
    auto reference = p.Nouveau();
    reference.Entiers(0x900, {plan}, {112}).Texte(0x20, std::string("HA\0T", 4));
    reference.Entiers(0x900, {99}, {112}).Texte(0x20, std::string(24, 'N'));
    p.Ajoute(100, reference, 0, 2);
    p.Ajoute(2, p.Nouveau().Reels(0x420, {1, 2, 3}));
    Octets e = EnteteCadds();
    e.I(0x80).I(2).I(0x40);
    // A name always fills 20 bytes: the zero inside "HA\0T" becomes an underscore, the rest is
    // padded with zeros, and the name of 24 letters is cut.
    e.o.append(std::string("HA_T", 4) + std::string(16, '\0'));
    e.F({1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7});
    e.I(0x40);
    e.o.append(std::string(20, 'N'));
    e.F({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); // entity 99 does not exist
    e.I(1).I(0).F({1, 2, 3});
    EXPECT_EQ(DecodeCadds(p), e.o);
}

TEST(DecodeurCadds, FacesGiveTheirSurfaceAndBoundary)
{
    using namespace solides_cadds;
    Solide s;
    // A plane without its three vectors, bounded by an edge of two reals a pole and one of
    // three, and by a loop that is not marked as one.
    const int plan = s.Surface(31, s.part.Nouveau().Reels(0x40, {0}));
    Arete rationnelle{1, {0, 1}, {1, 0, 2, 0, 1, 2}, true};
    const int face = s.Face(1, plan, {{Segment(0, 0, 1, 0), rationnelle}, {Segment(0, 0, 1, 1)}});
    // The second loop's property made to start with another word.
    auto& mots = s.part.GetEntite(face).mots;
    // 0x900 | 4 is the header of a property of four words, so the test on the next word finds the
    // marker only where it opens such a property. This must be done before the next Face, since
    // adding an entity can move the one that mots refers to.
    for (size_t i = 0; i + 1 < mots.size(); ++i)
        if (mots[i] == (0x900 | 4) && mots[i + 1] == 0xA015) mots[i + 1] = 0xA016;
    s.Face(10, plan, {{Segment(0, 0, 1, 0)}}); // an unknown face type: nothing
    Octets e = EnteteCadds();
    e.I(0x4350).I(2).F({0, 0, 0, 0, 0, 0, 0, 0, 0}).I(1).I(2);
    e.I(2).I(0x1000002).I(face).I(2000).I(0x400).I(1).I(1).I(2).I(2).F({0, 1}).F({0, 1}).F({0, 0, 0, 1, 1, 0, 0, 1});
    // Only the first loop's edges are expected, numbered 2000 and 2001. The pole stored as (1, 0,
    // 2) is written as (1, 0, 0, 2): a zero third coordinate goes in before the weight, and
    // nothing is divided by it.
    e.I(0x1000002).I(face).I(2001).I(0x400).I(1).I(1).I(2).I(2).F({0, 1}).F({0, 1}).F({1, 0, 0, 2, 0, 1, 0, 2});
    e.I(0);
    ResultatProgramme r;
    EXPECT_EQ(DecodeCadds(s.part, &r, {"DEBUG"}), e.o);
    EXPECT_NE(r.sortie.find("Quennet:  type de facette non reconnue 10 : 31\n"), std::string::npos) << r.sortie;
}

TEST(DecodeurCadds, UniformSurfacesBuildTheirKnots)
{
    using namespace solides_cadds;
    struct Cas {
        int degre, poles;
        std::vector<double> noeuds;
    };
    // The list holds poles + degree - 1 knots: 4 + 3 - 1 = 6 and 5 + 3 - 1 = 7. Each end value is
    // repeated degree times, and the fifth pole adds the one inner knot 1.
    for (const Cas& c : {Cas{3, 4, {0, 0, 0, 1, 1, 1}}, Cas{3, 5, {0, 0, 0, 1, 2, 2, 2}}}) {
        Solide s;
        auto surface = s.part.Nouveau();
        surface.Mots(0x940, {1, c.degre, 2, c.poles});
        std::vector<double> rangee;
        for (int i = 0; i < c.poles; ++i) rangee.insert(rangee.end(), {double(i), 0, 0, 1});
        // The same row is given twice, so the other direction has two poles, degree 1 and the
        // knots 0, 1.
        surface.Reels(0x460, rangee).Reels(0x460, rangee);
        s.Face(5, s.Surface(40, surface), {{}});
        Octets e = EnteteCadds();
        e.I(0x4850).I(2).I(c.degre).I(1).I(int(c.noeuds.size())).I(2).I(c.poles).I(2);
        for (double k : c.noeuds) e.F(k);
        e.F({0, 1});
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < c.poles; ++i) e.F({double(i), 0, 0, 1});
        e.I(0).I(1).I(0);
        EXPECT_EQ(DecodeCadds(s.part), e.o) << c.poles;
    }
}

// Values that are not finite numbers never reach the model: an entity holding one is left
// out (said with DEBUG), a construction plane keeps its place with the values of a plane
// without values, and the entities around them are written as they are.
TEST(DecodeurCadds, ValuesThatAreNotFiniteNumbersNeverReachTheModel)
{
    PartCadds p = Part();
    const double nan = std::nan("");
    // A single NaN among the twelve values is enough to replace the whole plane with zeros. The
    // name and the place in the count stay.
    const int plan = p.Ajoute(3, p.Nouveau().Reels(0x13C0, {1, 0, 0, 5, 0, nan, 0, 6, 0, 0, 1, 7}, {0}), 0, 2);
    auto reference = p.Nouveau();
    reference.Entiers(0x900, {plan}, {112}).Texte(0x20, std::string("PLAN", 4));
    p.Ajoute(100, reference, 0, 2);
    p.Ajoute(2, p.Nouveau().Reels(0x420, {1, nan, 3}));
    p.Ajoute(3, p.Nouveau().Reels(0x420, {0, 0, 0, 1e300, 2, 3})); // beyond a single's range
    p.Ajoute(2, p.Nouveau().Reels(0x420, {4, 5, 6}));
    Octets e = EnteteCadds();
    e.I(0x80).I(1).I(0x40);
    e.o.append(std::string("PLAN", 4) + std::string(16, '\0'));
    e.F({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Of entities 2, 3 and 4 only the last is written: 2 holds the NaN, and 3 holds a value that
    // is finite as a double but not as a single.
    e.I(1).I(0).F({4, 5, 6});
    ResultatProgramme r;
    EXPECT_EQ(DecodeCadds(p, &r, {"DEBUG"}), e.o);
    // Leaving an entity out does not make the run fail.
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.sortie.find("cpl0 : une valeur non finie, plan ecrit sans valeurs"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("entite 2 : une valeur non finie, entite non ecrite"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("entite 3 : une valeur non finie, entite non ecrite"), std::string::npos) << r.sortie;
}
