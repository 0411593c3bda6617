/*
 * Checks the model writer byte for byte: each case builds entities in memory, writes them through
 * EcrivainModele to a temporary file and compares the content with a record assembled from 32-bit
 * integers and single floats. Most records start with the entity code and the layer given to
 * PutEntity, followed by the payload. Refused entities are checked by the text printed on standard
 * output and by what reaches the file. The cases also cover what depends on the writer's settings,
 * which are its version, scale, sending system and check switch.
 */
#include "apps/cad-decoders/shared/EcrivainModele.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Expected bytes of a record, built word by word.
struct Octets {
    std::vector<unsigned char> o;
    Octets& I(int32_t v)
    {
        Ajoute(&v, 4);
        return *this;
    }
    Octets& F(double v)
    {
        // Narrowed to a single because that is how the records hold reals; the expected bytes
        // therefore round the same way as the written ones.
        const float f = float(v);
        Ajoute(&f, 4);
        return *this;
    }
    Octets& F(std::initializer_list<double> l)
    {
        for (double v : l) F(v);
        return *this;
    }
    Octets& B(const void* p, size_t n)
    {
        Ajoute(p, n);
        return *this;
    }
    void Ajoute(const void* p, size_t n)
    {
        auto* c = static_cast<const unsigned char*>(p);
        o.insert(o.end(), c, c + n);
    }
};

// Writer on a temporary file whose bytes the test reads back.
class Sortie {
public:
    explicit Sortie(EcrivainModele::Version v = EcrivainModele::Version::Iges) : m_f(std::tmpfile()), ecrivain(m_f, v)
    {
    }
    ~Sortie() { std::fclose(m_f); }
    std::vector<unsigned char> Contenu()
    {
        // Flushing and repositioning are both needed, as a C stream may not pass from writing to
        // reading without them.
        std::fflush(m_f);
        std::rewind(m_f);
        std::vector<unsigned char> r;
        int c;
        while ((c = std::fgetc(m_f)) != EOF) r.push_back((unsigned char)c);
        // Returns to the end so that later writes would append after the bytes just read.
        std::fseek(m_f, 0, SEEK_END);
        return r;
    }

private:
    // Must stay declared before ecrivain: members are initialised in declaration order, and the
    // writer is constructed from this stream.
    FILE* m_f;

public:
    EcrivainModele ecrivain;
};

// The line runs from (x0, 0, 0) to (x1, 1, 0); the fixed y of 1 at the end shows whether a scale
// reached more than x.
std::unique_ptr<EntLigne> Ligne(double x0, double x1)
{
    auto l = std::make_unique<EntLigne>();
    l->a[0] = x0;
    l->b[0] = x1;
    l->b[1] = 1;
    return l;
}

// Degree 1 with two poles, (0, 0, 0) and (5, 0, 0), each followed by a weight of 1. The knot
// vector is complete: 2 poles + degree 1 + 1 = 4 knots.
std::unique_ptr<EntNurbsCourbe> Nurbs()
{
    auto n = std::make_unique<EntNurbsCourbe>();
    n->degre = 1;
    n->noeuds = {0, 0, 1, 1};
    n->poles = {0, 0, 0, 1, 5, 0, 0, 1};
    n->t0 = 0;
    n->t1 = 1;
    return n;
}

} // namespace

TEST(EcrivainModele, FileHeadIsPlaneCountAndDefaultPlane)
{
    Sortie s;
    ASSERT_EQ(s.ecrivain.PutPlaneCount(1), 0);
    ASSERT_EQ(s.ecrivain.PutDefaultPlane(), 0);
    // The initialiser fills the rest of the array with zeros, and all 20 bytes are compared, so
    // the writer has to pad the name with zeros too.
    char nom[20] = "defaut";
    Octets e;
    e.I(128).I(1).I(64).B(nom, 20).F({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, FailedWriteReportsSixAndStaysFailed)
{
    // This Linux device accepts being opened but fails writes with a full disk. Status 6 is
    // expected from the very first call, so the bytes must reach the device before that call
    // returns instead of waiting in the stream buffer.
    FILE* plein = std::fopen("/dev/full", "wb");
    if (!plein) GTEST_SKIP() << "/dev/full is missing";
    EcrivainModele ecrivain(plein);
    EXPECT_EQ(ecrivain.PutPlaneCount(1), 6);
    EXPECT_TRUE(ecrivain.Erreur());
    EntPoint p;
    // The point itself is valid; it is refused because the earlier failure stays in force.
    EXPECT_EQ(ecrivain.PutPoint(0, p), 6);
    std::fclose(plein);
}

TEST(EcrivainModele, LineIsCodeTwoWhateverTheTrimmedSwitch)
{
    Sortie s;
    EntRef l(kEntLigne, Ligne(1, 2));
    s.ecrivain.PutEntity(7, l, 1);
    Octets e;
    e.I(2).I(7).F({1, 0, 0, 2, 1, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, NurbsCurveWritesInnerKnotsOnly)
{
    Sortie s;
    EntRef n(kEntNurbsCourbe, Nurbs());
    s.ecrivain.PutEntity(3, n, 0);
    Octets e;
    // Of the knots 0, 0, 1, 1 the outer two are dropped, leaving 0, 1. The interval from t0 to t1
    // gives the same pair, hence 0, 1 twice.
    e.I(1024).I(3).I(1).I(2).I(2).F({0, 1}).F({0, 1}).F({0, 0, 0, 1, 5, 0, 0, 1});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, IgesBuildScalesCoordinatesButNotPlanes)
{
    Sortie s;
    s.ecrivain.echelle = 1000.0;
    EntRef l(kEntLigne, Ligne(1, 2));
    s.ecrivain.PutEntity(0, l, 0);
    auto plan = std::make_unique<EntPlan>();
    plan->o[2] = 5;
    plan->u[0] = 1;
    plan->v[1] = 1;
    EntRef p(kEntPlan, std::move(plan));
    s.ecrivain.PutEntity(0, p, 0);
    Octets e;
    // The end point (2, 1, 0) becomes (2000, 1000, 0), while the plane below keeps its origin at z
    // = 5 under the same scale.
    e.I(2).I(0).F({1000, 0, 0, 2000, 1000, 0});
    e.I(768).I(0).F({0, 0, 5, 1, 0, 0, 0, 1, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, TabulatedSurfaceOnPolylineWritesOneRecordPerSegment)
{
    Sortie s;
    auto t = std::make_unique<EntSurfTabulee>();
    t->g[2] = 4;
    auto poly = std::make_unique<EntPolyligne>();
    poly->points = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    t->generatrice = EntRef(kEntPolyligne, std::move(poly));
    EntRef ref(kEntSurfTabulee, std::move(t));
    s.ecrivain.PutEntity(2, ref, 0);
    Octets e;
    // Code 0x1002 is 0x1000 for the tabulated surface combined with 2 for a line. Three points
    // make two segments, and each record repeats the direction (0, 0, 4) and the pair 0, 1 before
    // its own end points.
    e.I(0x1002).I(2).F({0, 0, 4, 0, 1}).F({0, 0, 0, 1, 0, 0});
    e.I(0x1002).I(2).F({0, 0, 4, 0, 1}).F({1, 0, 0, 1, 1, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, RevolvedSurfaceOnNurbsCurveHasPrefixThenPayload)
{
    Sortie s;
    s.ecrivain.echelle = 10.0;
    auto r = std::make_unique<EntSurfRevolution>();
    r->o[0] = 1;
    r->x[0] = 1;
    r->y[1] = 1;
    r->angle1 = 2;
    r->generatrice = EntRef(kEntNurbsCourbe, Nurbs());
    EntRef ref(kEntSurfRevolution, std::move(r));
    s.ecrivain.PutEntity(0, ref, 0);
    Octets e;
    // 0x2400 joins 0x2000 for the revolution with 1024 for the NURBS curve. The scale of 10 moves
    // the origin from 1 to 10 but leaves the two axes and the angles 0 and 2 alone.
    e.I(0x2400).I(0).F({10, 0, 0, 1, 0, 0, 0, 1, 0, 0, 2});
    // The generating curve follows without a code or layer of its own. Its pole x of 5 becomes 50,
    // and the weights stay at 1.
    e.I(1).I(2).I(2).F({0, 1}).F({0, 1}).F({0, 0, 0, 1, 50, 0, 0, 1});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, RuledSurfaceWithUnknownFirstCurveStillWritesTheSecond)
{
    Sortie s;
    auto r = std::make_unique<EntSurfReglee>();
    r->courbe1 = EntRef(kEntPlan, std::make_unique<EntPlan>());
    r->courbe2 = EntRef(kEntLigne, Ligne(0, 1));
    EntRef ref(kEntSurfReglee, std::move(r));
    // The messages go to standard output, so the capture has to start before the entity is
    // written.
    testing::internal::CaptureStdout();
    s.ecrivain.PutEntity(4, ref, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERREUR une CSURF pointant sur une PLAN non decodee !!!\n");
    Octets e;
    // The second curve comes out as an ordinary line record, without the 0x8000 that marks the
    // first curve of a ruled surface.
    e.I(2).I(4).F({0, 0, 0, 1, 1, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, RuledSurfaceFirstCurveHasPrefixSecondIsPlain)
{
    Sortie s;
    auto r = std::make_unique<EntSurfReglee>();
    r->courbe1 = EntRef(kEntLigne, Ligne(0, 1));
    r->courbe2 = EntRef(kEntLigne, Ligne(2, 3));
    EntRef ref(kEntSurfReglee, std::move(r));
    s.ecrivain.PutEntity(4, ref, 0);
    Octets e;
    // 0x8002 is 0x8000 combined with the line code 2; the pair 0, 1 stands between the layer and
    // the curve. The second curve then needs no more than its plain record on the same layer.
    e.I(0x8002).I(4).F({0, 1}).F({0, 0, 0, 1, 1, 0});
    e.I(2).I(4).F({2, 0, 0, 3, 1, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, GroupWritesMembersWithTheirLayersAndSendingSystemRules)
{
    auto groupe = [] {
        auto g = std::make_unique<EntGroupe>();
        for (int i = 0; i < 3; ++i) {
            EntMembre m;
            auto p = std::make_unique<EntPoint>();
            p->p[0] = i;
            m.ent = EntRef(kEntPoint, std::move(p));
            m.niveau = 10 + i;
            // Only the middle member carries this status bit, so its absence from the output can
            // be told from the x values, which equal the member indices.
            m.statut = i == 1 ? 0x01000000 : 0;
            g->membres.push_back(std::move(m));
        }
        return EntRef(kEntGroupe, std::move(g));
    };
    struct Cas {
        int systeme;
        std::vector<int> niveaux;
        std::vector<int> x;
    };
    // System 0 writes all three members on their own layers. System 4 leaves out the member with
    // the status bit. System 3 keeps that member but puts everything on the group's layer, 5.
    const Cas cas[] = {
        {0, {10, 11, 12}, {0, 1, 2}},
        {4, {10, 12}, {0, 2}},
        {3, {5, 5, 5}, {0, 1, 2}},
    };
    for (const Cas& c : cas) {
        Sortie s;
        s.ecrivain.systeme = c.systeme;
        EntRef g = groupe();
        s.ecrivain.PutEntity(5, g, 0);
        Octets e;
        for (size_t i = 0; i < c.x.size(); ++i) e.I(1).I(c.niveaux[i]).F({double(c.x[i]), 0, 0});
        EXPECT_EQ(s.Contenu(), e.o) << c.systeme;
    }
}

namespace {

// A plane trimmed by one loop of two edges. The second edge has a plane where a curve belongs, so
// the expected records count one edge and hold nothing of the second.
EntRef FacePlane(uint32_t flag)
{
    auto t = std::make_unique<EntSurfTrimmee>();
    auto plan = std::make_unique<EntPlan>();
    plan->u[0] = 1;
    plan->v[1] = 1;
    t->surface = EntRef(kEntPlan, std::move(plan));
    EntBoucle b;
    EntArete a;
    a.courbe = EntRef(kEntLigne, Ligne(0, 1));
    a.flag = flag;
    a.id1 = 41;
    a.id2 = 42;
    b.aretes.push_back(std::move(a));
    EntArete sansCourbe;
    sansCourbe.courbe = EntRef(kEntPlan, std::make_unique<EntPlan>());
    b.aretes.push_back(std::move(sansCourbe));
    t->boucles.push_back(std::move(b));
    return EntRef(kEntSurfTrimmee, std::move(t));
}

} // namespace

TEST(EcrivainModele, TrimmedSurfaceInIgesBuildWritesFaceWordOneAndUnscaledEdges)
{
    Sortie s;
    s.ecrivain.echelle = 1000.0;
    EntRef f = FacePlane(3 | kAreteIdentifiants);
    s.ecrivain.PutEntity(9, f, 0);
    Octets e;
    // 0x4350 contains the plane code 768, which is 0x300. The surface comes first, then its
    // boundary.
    e.I(0x4350).I(9).F({0, 0, 0, 1, 0, 0, 0, 1, 0});
    // After the face word come the loop count, the edge count and the edge flag, then the edge's
    // curve as a full record. Its coordinates stay 0 and 1 despite the scale of 1000. The
    // identifiers 41 and 42 are not written in this version, though the flag still announces them.
    e.I(1).I(1).I(1).I(int32_t(3 | kAreteIdentifiants)).I(2).I(9).F({0, 0, 0, 1, 1, 0});
    EXPECT_EQ(s.Contenu(), e.o);
    // The unscaled edges must not alter the scale for entities written after the face.
    EXPECT_DOUBLE_EQ(s.ecrivain.echelle, 1000.0);
}

TEST(EcrivainModele, TrimmedSurfaceInLaterBuildWritesFaceIdentifierAndEdgeIdentifiers)
{
    Sortie s(EcrivainModele::Version::Recente);
    EntRef f = FacePlane(3 | kAreteIdentifiants);
    s.ecrivain.PutEntity(9, f, 0);
    Octets e;
    e.I(0x4350).I(9).F({0, 0, 0, 1, 0, 0, 0, 1, 0});
    // Here the face word is -1, as FacePlane sets no face identifier, and 41 and 42 follow the
    // edge flag.
    e.I(-1).I(1).I(1).I(int32_t(3 | kAreteIdentifiants)).I(41).I(42).I(2).I(9).F({0, 0, 0, 1, 1, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, OffsetSurfaceOnPlaneInsideTrimmedSurfaceLeavesNoTrace)
{
    Sortie s;
    auto t = std::make_unique<EntSurfTrimmee>();
    auto o = std::make_unique<EntSurfOffset>();
    o->base = EntRef(kEntPlan, std::make_unique<EntPlan>());
    t->surface = EntRef(kEntSurfOffset, std::move(o));
    EntRef f(kEntSurfTrimmee, std::move(t));
    testing::internal::CaptureStdout();
    s.ecrivain.PutEntity(0, f, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OSURF sur PLAN non decode \n");
    // An empty file means that the face head is held back until its surface is known to be
    // writable.
    EXPECT_TRUE(s.Contenu().empty());
}

TEST(EcrivainModele, CheckSwitchRefusesTabulatedSurfaceOnConicInTrimmedSurface)
{
    Sortie s;
    s.ecrivain.controle = 1;
    auto t = std::make_unique<EntSurfTrimmee>();
    auto tab = std::make_unique<EntSurfTabulee>();
    tab->generatrice = EntRef(kEntConique, std::make_unique<EntConique>());
    t->surface = EntRef(kEntSurfTabulee, std::move(tab));
    EntRef f(kEntSurfTrimmee, std::move(t));
    testing::internal::CaptureStdout();
    s.ecrivain.PutEntity(0, f, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CONIC sur VSURF non decode \n");
    EXPECT_TRUE(s.Contenu().empty());
}

TEST(EcrivainModele, OffsetOfRuledConicsLengthensTheirAxes)
{
    Sortie s;
    auto r = std::make_unique<EntSurfReglee>();
    for (EntRef* c : {&r->courbe1, &r->courbe2}) {
        auto k = std::make_unique<EntConique>();
        k->u[0] = 2;
        k->v[1] = 2;
        *c = EntRef(kEntConique, std::move(k));
    }
    auto o = std::make_unique<EntSurfOffset>();
    o->distance = 1;
    o->base = EntRef(kEntSurfReglee, std::move(r));
    EntRef ref(kEntSurfOffset, std::move(o));
    s.ecrivain.PutEntity(0, ref, 0);
    Octets e;
    // Both axes of each conic go from length 2 to 3, which is 2 plus the offset distance of 1, and
    // keep their directions. 0x8008 is 0x8000 combined with the conic code 8.
    e.I(0x8008).I(0).F({0, 1}).F({0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0});
    e.I(8).I(0).F({0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

TEST(EcrivainModele, UnknownCodeIsReportedAndNamesAreLookedUp)
{
    Sortie s;
    // The default version of Sortie does not write this entity; the later version does, as a
    // further case checks.
    EntRef p(kEntBouleRoulante, std::make_unique<EntBouleRoulante>());
    testing::internal::CaptureStdout();
    s.ecrivain.PutEntity(0, p, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR : entity INCONNU (2560)  not processed at write !!!\n");
    EXPECT_STREQ(EntityName(2560), "INCONNU");
    EXPECT_STREQ(EntityName(33799), "V_CURVE");
    EXPECT_STREQ(EntityName(2304), "GROUP");
}

TEST(EcrivainModele, TrimmedTabulatedSurfaceOnAPolylineNeedsASingleSegment)
{
    // Two points give one segment, which is written with an empty boundary: face word 1 and no
    // loops. Three points give two segments and the face is refused, whereas the untrimmed surface
    // is split into one record per segment.
    for (int points : {2, 3}) {
        Sortie s;
        auto t = std::make_unique<EntSurfTrimmee>();
        auto tab = std::make_unique<EntSurfTabulee>();
        auto poly = std::make_unique<EntPolyligne>();
        for (int i = 0; i < points; ++i) poly->points.insert(poly->points.end(), {double(i), 0, 0});
        tab->generatrice = EntRef(kEntPolyligne, std::move(poly));
        t->surface = EntRef(kEntSurfTabulee, std::move(tab));
        EntRef f(kEntSurfTrimmee, std::move(t));
        testing::internal::CaptureStdout();
        s.ecrivain.PutEntity(0, f, 0);
        const std::string texte = testing::internal::GetCapturedStdout();
        Octets e;
        if (points == 2) e.I(0x4052).I(0).F({0, 0, 0, 0, 1}).F({0, 0, 0, 1, 0, 0}).I(1).I(0);
        EXPECT_EQ(s.Contenu(), e.o) << points;
        EXPECT_EQ(texte, points == 2 ? "" : "STRING sur VSURF non decode \n");
    }
}

TEST(EcrivainModele, RollingBallInTheLaterBuildWritesRadiusAndThreePolylines)
{
    Sortie s(EcrivainModele::Version::Recente);
    auto b = std::make_unique<EntBouleRoulante>();
    // A negative radius is written as its absolute value, 2.5.
    b->rayon1 = -2.5;
    double y = 0;
    // The y values 0, 1 and 2 tell the three polylines apart, so the expected bytes also fix their
    // order: epine, contact1, contact2.
    for (EntRef* c : {&b->epine, &b->contact1, &b->contact2}) {
        auto p = std::make_unique<EntPolyligne>();
        p->points = {0, y, 0, 1, y, 0};
        *c = EntRef(kEntPolyligne, std::move(p));
        y += 1;
    }
    EntRef ref(kEntBouleRoulante, std::move(b));
    s.ecrivain.PutEntity(6, ref, 0);
    Octets e;
    e.I(2560).I(6).F(2.5);
    for (double v : {0.0, 1.0, 2.0}) e.I(512).I(6).I(2).F({0, v, 0, 1, v, 0});
    EXPECT_EQ(s.Contenu(), e.o);
}

// A record holding a value that is not a finite number (NaN, an infinity, a double beyond a
// single's range, also once scaled) is dropped whole, named and counted, a face with its
// boundary included; the records around it are written as they are.
TEST(EcrivainModele, RecordsHoldingValuesThatAreNotFiniteNumbersAreDroppedWhole)
{
    const double nan = std::nan("");
    struct Cas {
        const char* nom;
        double x;
        double echelle;
    };
    // The largest single is about 3.4e38. 1e36 fits by itself but becomes 1e39 under the scale of
    // 1000, so the test for finite values has to look at the scaled number.
    const Cas cas[] = {{"NaN", nan, 1.0},
                       {"infinity", HUGE_VAL, 1.0},
                       {"beyond a single", 1e300, 1.0},
                       {"beyond once scaled", 1e36, 1000.0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Sortie s;
        s.ecrivain.echelle = c.echelle;
        EntRef bonne(kEntLigne, Ligne(1, 2)), mauvaise(kEntLigne, Ligne(c.x, 2));
        testing::internal::CaptureStdout();
        // The bad line goes first, so anything left behind from it would shift or spoil the good
        // record that follows.
        s.ecrivain.PutEntity(7, mauvaise, 0);
        s.ecrivain.PutEntity(7, bonne, 0);
        EXPECT_NE(testing::internal::GetCapturedStdout().find(
                      "ERROR : entity LINE (2) holds a value that is not a finite number, not written !!!"),
                  std::string::npos);
        Octets e;
        e.I(2).I(7).F({c.echelle, 0, 0, 2 * c.echelle, c.echelle, 0});
        EXPECT_EQ(s.Contenu(), e.o);
        EXPECT_EQ(s.ecrivain.NonEcrits(), 1);
        // The byte count covers written records only: 2 integers and 6 singles make 32 bytes.
        EXPECT_EQ(s.ecrivain.OctetsEcrits(), e.o.size());
    }
    Sortie s;
    EntRef face = FacePlane(3);
    // The surface is valid and only an edge's end point is NaN, so the bad value turns up after
    // the face head. The file must still stay empty, and the face counts as one dropped record.
    face.As<EntSurfTrimmee>()->boucles[0].aretes[0].courbe.As<EntLigne>()->b[2] = nan;
    testing::internal::CaptureStdout();
    s.ecrivain.PutTrimmedSurface(9, 1, *face.As<EntSurfTrimmee>());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(s.Contenu().empty());
    EXPECT_EQ(s.ecrivain.NonEcrits(), 1);
}
