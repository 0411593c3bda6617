/*
 * Checks how single IGES entities become CAD records, without writing an output file. Nearly all
 * the tests compose a text with IgesTexte, link its entities through the pointers Ajoute returns,
 * and give it to Decodage, which loads the text before it builds the decoder on it. Convertit then
 * runs Dispatch on one directory entry and returns an EntRef, whose code tells which record type
 * As may read. Refusals show up as an empty EntRef together with a message in sortie. AjouteBoucle
 * and Applique are also called directly, on structures built by hand.
 */
#include "apps/Pellick2000/DecodeurIges.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "apps/Pellick2000/tests/IgesTexte.h"

namespace {

// The status field holds four pairs of digits: blank, subordinate, usage and hierarchy. The 01 in
// the second pair marks an entity as physically dependent on a parent.
const char* kDep = "00010000";

// Reader, writer and decoder on one IGES text.
class Decodage {
public:
    // The order matters: the text must be loaded before LitGlobal can read the delimiters and
    // units from it, and the decoder is built last, on a reader that is ready. This is why
    // decodeur is a unique_ptr filled in the body and not in the initializer list.
    explicit Decodage(const IgesTexte& t) : m_f(std::tmpfile()), ecrivain(m_f)
    {
        // GoogleTest allows one stdout capture at a time, so this one has to end before a test or
        // Convertit starts the next.
        testing::internal::CaptureStdout();
        lecteur.ChargeTexte(t.Texte());
        lecteur.LitGlobal();
        testing::internal::GetCapturedStdout();
        decodeur = std::make_unique<DecodeurIges>(lecteur, ecrivain);
    }
    ~Decodage() { std::fclose(m_f); }

    // Converts the entry of a pointer as a child (depth 1) or a top-level entry (depth 0);
    // messages go to sortie.
    EntRef Convertit(int pointeur, bool enfant = true, int* resultat = nullptr)
    {
        EntreeIges e;
        EntRef r;
        // An entry that cannot be read gives an empty EntRef before the capture starts, so sortie
        // and *resultat keep the values of the previous call.
        if (lecteur.LitEntreePointeur(e, pointeur) != 0) return r;
        if (!enfant) e.pointeur = 0;
        // The start value is one below the depth wanted, and it is set on each call so that a
        // depth left by an earlier conversion has no effect.
        decodeur->profondeur = enfant ? 0 : -1;
        testing::internal::CaptureStdout();
        const int res = decodeur->Dispatch(e, r);
        // The text is replaced on each call, so a test must look for a message before it converts
        // the next entity.
        sortie = testing::internal::GetCapturedStdout();
        if (resultat) *resultat = res;
        return r;
    }

    LecteurIges lecteur;

private:
    // Declared before ecrivain because members are initialized in declaration order: the writer's
    // constructor receives this handle, which must already be open.
    FILE* m_f;

public:
    EcrivainModele ecrivain;
    std::unique_ptr<DecodeurIges> decodeur;
    std::string sortie;
};

// Reads three consecutive doubles from v. The tolerance of 1e-9 is absolute, which suits the small
// coordinates used here; nom tells which vector failed.
void AttendVecteur(const double* v, double x, double y, double z, const char* nom)
{
    EXPECT_NEAR(v[0], x, 1e-9) << nom;
    EXPECT_NEAR(v[1], y, 1e-9) << nom;
    EXPECT_NEAR(v[2], z, 1e-9) << nom;
}

// Gives the decimal text of a directory pointer, ready to be spliced into a parameter list.
std::string P(int pointeur) { return std::to_string(pointeur); }

} // namespace

// The parameters are the normal A, B, C, the distance D and a boundary pointer, 0 for none. Even
// without a boundary the plane comes back as a trimmed surface, with an empty loop list.
TEST(DecodeurIges, PlaneAxesFromTheNormal)
{
    struct Cas {
        const char* parametres;
        bool record;
        double o[3], u[3], v[3];
    };
    // In both accepted rows u cross v gives back the normal: (0,1,0) x (-1,0,0) = (0,0,1) in the
    // first. The origin is the normal times D, so D = 5 puts it at (0,0,5). A zero normal has no
    // direction and gives no record.
    const Cas cas[] = {
        {"0.,0.,1.,5.,0", true, {0, 0, 5}, {0, 1, 0}, {-1, 0, 0}},
        {"1.,0.,0.,3.,0", true, {3, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"0.,0.,0.,1.,0", false, {}, {}, {}},
    };
    for (const Cas& c : cas) {
        IgesTexte t;
        const int plan = t.Ajoute(108, c.parametres);
        Decodage d(t);
        EntRef r = d.Convertit(plan);
        ASSERT_EQ(!r.Vide(), c.record) << c.parametres;
        if (!c.record) continue;
        ASSERT_EQ(r.code, kEntSurfTrimmee);
        auto* s = r.As<EntSurfTrimmee>();
        ASSERT_EQ(s->surface.code, kEntPlan);
        EXPECT_TRUE(s->boucles.empty());
        const EntPlan& p = *s->surface.As<EntPlan>();
        AttendVecteur(p.o, c.o[0], c.o[1], c.o[2], "origin");
        AttendVecteur(p.u, c.u[0], c.u[1], c.u[2], "u");
        AttendVecteur(p.v, c.v[0], c.v[1], c.v[2], "v");
    }
}

// Covers the two things an arc depends on besides its points: the closing rule and the matrix of
// its directory entry.
TEST(DecodeurIges, CircularArcAnglesAndMatrix)
{
    IgesTexte t;
    // Twelve numbers by rows, each row being three rotation terms and a translation. This one
    // turns by pi about x and then shifts by 10 along x.
    const int m = t.Ajoute(124, "1.,0.,0.,10.,0.,-1.,0.,0.,0.,0.,-1.,0.", kDep);
    // Start and end are both (3,0), which means a full circle: the sweep must be 2 pi and not 0.
    // The first parameter, 2, is the height z of the arc's plane and returns in the centre.
    const int plein = t.Ajoute(100, "2.,0.,0.,3.,0.,3.,0.");
    const int retourne = t.Ajoute(100, "0.,0.,0.,1.,0.,0.,1.", "00000000", m);
    Decodage d(t);
    EntRef a = d.Convertit(plein, false);
    ASSERT_EQ(a.code, kEntConique);
    EXPECT_DOUBLE_EQ(a.As<EntConique>()->a1 - a.As<EntConique>()->a0, 2 * M_PI);
    AttendVecteur(a.As<EntConique>()->c, 0, 0, 2, "centre");
    // The matrix moves the centre to (10,0,0) and turns v into (0,-1,0), while the angles stay 0
    // to pi/2 because they are measured from u towards v.
    EntRef b = d.Convertit(retourne, false);
    const EntConique& c = *b.As<EntConique>();
    AttendVecteur(c.c, 10, 0, 0, "centre");
    AttendVecteur(c.u, 1, 0, 0, "u");
    AttendVecteur(c.v, 0, -1, 0, "v");
    EXPECT_DOUBLE_EQ(c.a0, 0.0);
    EXPECT_DOUBLE_EQ(c.a1, M_PI / 2);
}

// The parameters are the coefficients A to F of the conic equation, the height, then the start and
// end points. Form 1 declares an ellipse, 2 a hyperbola and 3 a parabola; with form 0 the kind has
// to come from the coefficients.
TEST(DecodeurIges, ConicArcsEllipsesOnlyInStandardPosition)
{
    struct Cas {
        int forme;
        const char* parametres;
        const char* message;
        double a, b;
    };
    // For 0.25 x^2 + y^2 = 1 the half axes are sqrt(1/0.25) = 2 and sqrt(1/1) = 1. The second row
    // has nonzero B, D and E but still gives 2 and 1, so under form 1 those three do not alter the
    // result. The last row has A = 0, which leaves no finite half axis along x, and is refused.
    const Cas cas[] = {
        {1, "0.25,0.,1.,0.,0.,-1.,0.,2.,0.,-2.,0.", "", 2, 1},
        {1, "0.25,3.,1.,1.,1.,-1.,0.,2.,0.,-2.,0.", "", 2, 1},
        {0, "0.25,0.,1.,0.,0.,-1.,0.,2.,0.,-2.,0.", "", 2, 1},
        {0, "0.,0.,1.,-1.,0.,0.,0.,0.,0.,1.,1.", "ERREUR parabole pas prise en compte !!!\n", 0, 0},
        {0, "1.,0.,-1.,0.,0.,-1.,0.,1.,0.,2.,1.", "ERREUR hyperbole pas prise en compte !!!\n", 0, 0},
        {2, "1.,0.,-1.,0.,0.,-1.,0.,1.,0.,2.,1.", "ERREUR hyperbole pas prise en compte !!!\n", 0, 0},
        {3, "0.,0.,1.,-1.,0.,0.,0.,0.,0.,1.,1.", "ERREUR parabole pas prise en compte !!!\n", 0, 0},
        {1, "0.,0.,1.,0.,0.,-1.,0.,2.,0.,-2.,0.", "ERREUR conique pas prise en compte !!!\n", 0, 0},
    };
    for (const Cas& c : cas) {
        IgesTexte t;
        const int p = t.Ajoute(104, c.parametres, "00000000", 0, c.forme);
        Decodage d(t);
        EntRef r = d.Convertit(p);
        EXPECT_NE(d.sortie.find(c.message), std::string::npos) << c.parametres;
        // A half axis of 0 marks the rows in which the conic is refused.
        if (c.a == 0) {
            EXPECT_TRUE(r.Vide()) << c.parametres;
            continue;
        }
        ASSERT_EQ(r.code, kEntConique) << c.parametres;
        // The half axes are stored as the lengths of u and v, which are therefore not unit
        // vectors. The arc from (2,0) to (-2,0) ends at angle pi.
        EXPECT_DOUBLE_EQ(r.As<EntConique>()->u[0], c.a);
        EXPECT_DOUBLE_EQ(r.As<EntConique>()->v[1], c.b);
        EXPECT_DOUBLE_EQ(r.As<EntConique>()->a1, M_PI);
    }
}

// The first parameter sets the layout of the tuples: 1 for x,y pairs sharing one z, 2 for triples,
// 3 for a point followed by a vector.
TEST(DecodeurIges, CopiousDataPairsTriplesAndSextuples)
{
    IgesTexte t;
    const int paires = t.Ajoute(106, "1,2,4.,1.,2.,3.,5.", "00000000", 0, 11);
    const int sextuples = t.Ajoute(106, "3,1,1.,2.,3.,9.,9.,9.", "00000000", 0, 2);
    const int refuse = t.Ajoute(106, "2,1,1.,2.,3.", "00000000", 0, 13);
    Decodage d(t);
    EntRef a = d.Convertit(paires);
    ASSERT_EQ(a.code, kEntPolyligne);
    EXPECT_EQ(a.As<EntPolyligne>()->dimension, 2);
    // Each point takes three numbers even when dimension is 2: the shared height 4 is repeated
    // after the pairs (1,2) and (3,5).
    EXPECT_EQ(a.As<EntPolyligne>()->points, (std::vector<double>{1, 2, 4, 3, 5, 4}));
    EntRef b = d.Convertit(sextuples);
    EXPECT_EQ(b.As<EntPolyligne>()->dimension, 3);
    // Only the point is kept from the sextuple; the vector (9,9,9) is dropped.
    EXPECT_EQ(b.As<EntPolyligne>()->points, (std::vector<double>{1, 2, 3}));
    EXPECT_TRUE(d.Convertit(refuse).Vide());
    EXPECT_EQ(d.sortie, "ERREUR form 13 d'une string non decodee !!!\n");
}

// The same spline is converted twice, because its parameter range depends on who asks for it:
// alone, each segment ends at 1, while as the base of a 144 it ends at its own length.
TEST(DecodeurIges, SplineSegmentsRunToOneOrToTheirLengthUnderATrimmedBase)
{
    IgesTexte t;
    const std::string zeros = "0.,0.,0.,0.,0.,0.,0.,0.";
    // Two segments with breakpoints 0, 2 and 5, so their lengths are 2 and 3. Each has four
    // coefficients for x, y and z in turn, and only x = t is not zero.
    const int s = t.Ajoute(112, "3,1,3,2,0.,2.,5.,0.,1.,0.,0.," + zeros + ",0.,1.,0.,0.," + zeros, kDep);
    const int trimmee = t.Ajoute(144, P(s) + ",1,0,0");
    Decodage d(t);
    EntRef seule = d.Convertit(s);
    ASSERT_EQ(seule.code, kEntCourbeSpline);
    const auto& segments = seule.As<EntCourbeSpline>()->segments;
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_DOUBLE_EQ(segments[0].t1, 1.0);
    EXPECT_DOUBLE_EQ(segments[1].t1, 1.0);
    // Index 9 is the x of the fourth pole (3 * 3), the end of the first segment: 0 + 1 * 2 = 2.
    EXPECT_DOUBLE_EQ(segments[0].poles[9], 2.0); // x = t on [0, 2]
    EntRef r = d.Convertit(trimmee);
    ASSERT_EQ(r.code, kEntSurfTrimmee);
    const EntRef& base = r.As<EntSurfTrimmee>()->surface;
    ASSERT_EQ(base.code, kEntCourbeSpline);
    EXPECT_DOUBLE_EQ(base.As<EntCourbeSpline>()->segments[0].t1, 2.0);
    EXPECT_DOUBLE_EQ(base.As<EntCourbeSpline>()->segments[1].t1, 3.0);
}

// The espace of a group tells whether its curves lie in model space (3) or in a surface's
// parameter space (2). Lines alone give 3, while a line followed by a 126 curve gives 2.
TEST(DecodeurIges, CompositeSpaceKindSelfReferenceAndEmptyComposite)
{
    IgesTexte t;
    const int l1 = t.Ajoute(110, "0.,0.,0.,1.,0.,0.", kDep);
    const int l2 = t.Ajoute(110, "1.,0.,0.,1.,1.,0.", kDep);
    const int n = t.Ajoute(126, "1,1,0,0,0,0,0.,0.,1.,1.,1.,1.,0.,0.,0.,1.,1.,0.,0.,1.", kDep);
    const int lignes = t.Ajoute(102, "2," + P(l1) + "," + P(l2), "00000000", 0, 0, 9);
    const int mixte = t.Ajoute(102, "2," + P(l1) + "," + P(n));
    const int vide = t.Ajoute(102, "0");
    Decodage d(t);
    EntRef a = d.Convertit(lignes, false);
    ASSERT_EQ(a.code, kEntGroupe);
    EXPECT_EQ(a.As<EntGroupe>()->espace, 3);
    ASSERT_EQ(a.As<EntGroupe>()->membres.size(), 2u);
    // The member carries the composite's level 9 and not the level 0 of the line itself.
    EXPECT_EQ(a.As<EntGroupe>()->membres[1].niveau, 9);
    EXPECT_EQ(d.Convertit(mixte).As<EntGroupe>()->espace, 2);
    // Starts at 1 so that the 0 checked below must come from the call. A composite of no curves is
    // a success and gives a group without members, which differs from an empty EntRef.
    int resultat = 1;
    EntRef e = d.Convertit(vide, true, &resultat);
    EXPECT_EQ(resultat, 0);
    ASSERT_EQ(e.code, kEntGroupe);
    EXPECT_TRUE(e.As<EntGroupe>()->membres.empty());

    IgesTexte soi;
    // One member, whose pointer 1 is the composite itself. The decoder must return without
    // recursing and leave no group.
    soi.Ajoute(102, "1,1");
    Decodage ds(soi);
    EntreeIges entree;
    ASSERT_EQ(ds.lecteur.LitEntreePointeur(entree, 1), 0);
    EntRef r;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ds.decodeur->Dispatch(entree, r), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(r.Vide());
}

// The generatrix starts at (0,0,1), on the z axis, so its start gives no radial direction. The x
// direction (0,1,0) points to its other end (0,3,1), and y is the axis crossed with x: (0,0,1) x
// (0,1,0) = (-1,0,0).
TEST(DecodeurIges, RevolutionReferenceDirectionAndDegenerateAxis)
{
    IgesTexte t;
    const int axe = t.Ajoute(110, "0.,0.,0.,0.,0.,1.", kDep);
    const int plat = t.Ajoute(110, "0.,0.,0.,0.,0.,0.", kDep);
    const int g = t.Ajoute(110, "0.,0.,1.,0.,3.,1.", kDep);
    const int surAxe = t.Ajoute(120, P(axe) + "," + P(g) + ",0.,1.");
    const int degenere = t.Ajoute(120, P(plat) + "," + P(g) + ",0.,1.");
    Decodage d(t);
    EntRef r = d.Convertit(surAxe);
    ASSERT_EQ(r.code, kEntSurfRevolution);
    const EntSurfRevolution& s = *r.As<EntSurfRevolution>();
    AttendVecteur(s.x, 0, 1, 0, "x");
    AttendVecteur(s.y, -1, 0, 0, "y");
    EXPECT_DOUBLE_EQ(s.angle1, 1.0);
    EntRef sansAxe = d.Convertit(degenere);
    // An axis whose two ends coincide has no direction. Either outcome is accepted: no record at
    // all, or one without a generatrix.
    EXPECT_TRUE(sansAxe.Vide() || sansAxe.As<EntSurfRevolution>()->generatrice.Vide());
}

// A mirroring matrix (determinant -1, as OpenCASCADE writes for a reversed face) maps the
// surface point by point: the rotation about the transformed axis turns the other way, and
// an offset along the base's normal, which the mirror reverses, changes side.
TEST(DecodeurIges, MirroringMatrixTurnsTheRevolutionAndTheOffsetTheOtherWay)
{
    IgesTexte t;
    const int axe = t.Ajoute(110, "0.,0.,0.,0.,0.,1.", kDep);
    const int g = t.Ajoute(110, "1.,0.,0.,1.,0.,1.", kDep);
    // The diagonal 1, -1, 1 has the product -1, and form 1 declares such a determinant. The
    // rotation below has 1, -1, -1, whose product is +1.
    const int miroir = t.Ajoute(124, "1.,0.,0.,5.,0.,-1.,0.,0.,0.,0.,1.,0.", "00000000", 0, 1);
    const int rotation = t.Ajoute(124, "1.,0.,0.,5.,0.,-1.,0.,0.,0.,0.,-1.,0.");
    const int directe = t.Ajoute(120, P(axe) + "," + P(g) + ",0.,1.", kDep, rotation);
    const int miroitee = t.Ajoute(120, P(axe) + "," + P(g) + ",0.,1.", kDep, miroir);
    const int offsetMiroir = t.Ajoute(140, "0.,0.,1.,2.," + P(directe), "00000000", miroir);
    Decodage d(t);
    // The true point at angle pi/2 is the matrix applied to (0, 1, z): (5, -1, z) for the
    // mirror, reached from the start (6, 0, 0) by the record's radial x and tangential y.
    EntRef r = d.Convertit(miroitee);
    ASSERT_EQ(r.code, kEntSurfRevolution);
    const EntSurfRevolution& m = *r.As<EntSurfRevolution>();
    AttendVecteur(m.o, 5, 0, 0, "o");
    AttendVecteur(m.x, 1, 0, 0, "x");
    // The mirror leaves the axis along +z, and (0,0,1) x (1,0,0) would be (0,1,0). The opposite y
    // is what makes the surface turn the other way.
    AttendVecteur(m.y, 0, -1, 0, "y");
    // A rotation by pi about x keeps the turning sense: (0, 1, z) goes to (5, -1, -z).
    EntRef p = d.Convertit(directe);
    ASSERT_EQ(p.code, kEntSurfRevolution);
    AttendVecteur(p.As<EntSurfRevolution>()->x, 1, 0, 0, "x");
    // Here y is the same but for another reason: the rotation turns the axis to -z, and (0,0,-1) x
    // (1,0,0) = (0,-1,0) follows the usual rule.
    AttendVecteur(p.As<EntSurfRevolution>()->y, 0, -1, 0, "y");
    EntRef o = d.Convertit(offsetMiroir);
    ASSERT_EQ(o.code, kEntSurfOffset);
    EXPECT_DOUBLE_EQ(o.As<EntSurfOffset>()->distance, -2.0);
}

// The 122 entity gives the end point of the generating line, not a vector. The start of the
// directrix has to be subtracted: (1,1,4) - (1,1,0) = (0,0,4).
TEST(DecodeurIges, TabulatedCylinderVectorFromTheDirectrixStart)
{
    IgesTexte t;
    const int l = t.Ajoute(110, "1.,1.,0.,2.,1.,0.", kDep);
    const int c = t.Ajoute(102, "1," + P(l), kDep);
    const int surLigne = t.Ajoute(122, P(l) + ",1.,1.,4.");
    const int surGroupe = t.Ajoute(122, P(c) + ",1.,1.,4.");
    Decodage d(t);
    EntRef a = d.Convertit(surLigne);
    AttendVecteur(a.As<EntSurfTabulee>()->g, 0, 0, 4, "G");
    EntRef b = d.Convertit(surGroupe);
    EXPECT_EQ(d.sortie.find("ERREUR entite 122 pointant sur une  GROUP  non decodee !!!\n") != std::string::npos, true)
        << d.sortie;
    // With a group as directrix no start point is subtracted, so G is the end point as it was
    // read.
    AttendVecteur(b.As<EntSurfTabulee>()->g, 1, 1, 4, "G");
}

// The profile curves are joined into one polyline that is swept along length times direction, 2 *
// (0,0,1). The record has its own code but is read as an EntPolyligne, whose vecteur holds the
// sweep.
TEST(DecodeurIges, LinearExtrusionProfileFromLinesAndArc)
{
    IgesTexte t;
    const int l1 = t.Ajoute(110, "-1.,-1.,0.,1.,-1.,0.", kDep);
    const int l2 = t.Ajoute(110, "1.,-1.,0.,1.,0.,0.", kDep);
    const int arc = t.Ajoute(100, "0.,0.,0.,1.,0.,-1.,0.", kDep);
    const int profil = t.Ajoute(102, "3," + P(l1) + "," + P(l2) + "," + P(arc), kDep);
    const int n = t.Ajoute(126, "1,1,0,0,0,0,0.,0.,1.,1.,1.,1.,0.,0.,0.,1.,1.,0.,0.,1.", kDep);
    const int extrusion = t.Ajoute(164, P(profil) + ",2.,0.,0.,1.");
    const int refusee = t.Ajoute(164, P(n) + ",2.,0.,0.,1.");
    Decodage d(t);
    EntRef r = d.Convertit(extrusion);
    ASSERT_EQ(r.code, kEntPolyligneVecteur);
    const EntPolyligne& p = *r.As<EntPolyligne>();
    EXPECT_EQ(p.NbPoints(), 12);
    AttendVecteur(p.vecteur, 0, 0, 2, "vector");
    // Index 33 = 3 * 11 is the last of the 12 points and must be the end of the half circle.
    AttendVecteur(&p.points[33], -1, 0, 0, "last point");
    // A 126 curve given directly as the profile is refused, and the message asks for a group.
    EXPECT_TRUE(d.Convertit(refusee).Vide());
    EXPECT_NE(d.sortie.find("doivent etre definis par un groupe de ligne"), std::string::npos);
}

// A 142 names the surface, the parameter-space curve, the model-space curve and the preferred one.
// With both curves present the first is taken; with a 0 in its place the model curve is used.
TEST(DecodeurIges, CurveOnSurfacePrefersParameterSpaceAndSetsTheCheckSwitch)
{
    IgesTexte t;
    const int uv = t.Ajoute(110, "0.,0.,0.,1.,1.,0.", kDep);
    const int xyz = t.Ajoute(110, "5.,5.,5.,6.,6.,6.", kDep);
    const int deux = t.Ajoute(142, "1,0," + P(uv) + "," + P(xyz) + ",1", kDep);
    const int modele = t.Ajoute(142, "1,0,0," + P(xyz) + ",1", kDep);
    Decodage d(t);
    // Set to 1 beforehand so that the 0 expected after the first conversion proves that the
    // decoder cleared it. The second conversion must set it again.
    d.ecrivain.controle = 1;
    EntRef a = d.Convertit(deux);
    EXPECT_EQ(a.code, kEntLigne);
    EXPECT_EQ(d.ecrivain.controle, 0);
    EntRef b = d.Convertit(modele);
    ASSERT_EQ(b.code, kEntGroupe);
    EXPECT_EQ(b.As<EntGroupe>()->espace, 3);
    EXPECT_EQ(d.ecrivain.controle, 1);
    EntSurfTrimmee s;
    // This shows the use of the wrapping group: its espace of 3 becomes the flag of the edge in
    // the loop.
    DecodeurIges::AjouteBoucle(s, std::move(b));
    ASSERT_EQ(s.boucles.size(), 1u);
    EXPECT_EQ(s.boucles[0].aretes[0].flag, 3u);
}

// Converted alone, a 108 is a trimmed surface around a plane. As the base of a 143 the bare plane
// must come out, without a second trimmed surface in between.
TEST(DecodeurIges, BoundedPlaneTakesThePlaneAsBaseAndStopsAtANonBoundary)
{
    IgesTexte t;
    const int plan = t.Ajoute(108, "0.,0.,1.,0.,0", kDep);
    const int l = t.Ajoute(110, "0.,0.,0.,1.,0.,0.", kDep);
    const int b1 = t.Ajoute(141, "1,1," + P(plan) + ",1," + P(l) + ",1,0", kDep);
    const int c = t.Ajoute(142, "1," + P(plan) + ",0," + P(l) + ",1", kDep);
    // The second boundary is a 142 where a 141 is required. The loop already read from b1 stays,
    // and the surface is still returned with that one loop.
    const int bornee = t.Ajoute(143, "0," + P(plan) + ",2," + P(b1) + "," + P(c));
    Decodage d(t);
    EntRef r = d.Convertit(bornee, false);
    ASSERT_EQ(r.code, kEntSurfTrimmee);
    const EntSurfTrimmee& s = *r.As<EntSurfTrimmee>();
    EXPECT_EQ(s.surface.code, kEntPlan);
    ASSERT_EQ(s.boucles.size(), 1u);
    EXPECT_EQ(s.boucles[0].aretes.size(), 1u);
    EXPECT_EQ(s.boucles[0].aretes[0].flag, 3u);
    EXPECT_NE(d.sortie.find("ERREUR les boundary d'une 143 ne peuvent etre que des 141 !!!\n"), std::string::npos);
}

TEST(DecodeurIges, BoundaryHoldsAtMostAHundredParameterCurves)
{
    IgesTexte t;
    const int l = t.Ajoute(110, "0.,0.,0.,1.,0.,0.", kDep);
    // One model curve with 120 parameter curves attached. The first 100 become members with espace
    // 2, the rest are dropped with a message, and the entity is not refused.
    std::string p = "1,1,0,1," + P(l) + ",1,120";
    for (int i = 0; i < 120; ++i) p += "," + P(l);
    const int b = t.Ajoute(141, p);
    Decodage d(t);
    EntRef r = d.Convertit(b);
    ASSERT_EQ(r.code, kEntGroupe);
    EXPECT_EQ(r.As<EntGroupe>()->membres.size(), 100u);
    EXPECT_EQ(r.As<EntGroupe>()->espace, 2);
    EXPECT_NE(d.sortie.find("plus de 100 courbes"), std::string::npos);
}

// A plane without a boundary is useless alone, so within a group the member after it becomes its
// loop. Forms 1 and 7 both go through this rule.
TEST(DecodeurIges, UnorderedGroupGivesAnUnboundedPlaneTheNextMemberAsBoundary)
{
    IgesTexte t;
    const int plan = t.Ajoute(108, "0.,0.,1.,0.,0", kDep);
    const int l = t.Ajoute(110, "0.,0.,0.,1.,0.,0.", kDep);
    const int g = t.Ajoute(402, "2," + P(plan) + "," + P(l), "00000000", 0, 1);
    const int seul = t.Ajoute(402, "1," + P(plan), "00000000", 0, 7);
    Decodage d(t);
    EntRef r = d.Convertit(g, false);
    ASSERT_EQ(r.code, kEntGroupe);
    const auto& m = r.As<EntGroupe>()->membres;
    ASSERT_EQ(m.size(), 2u);
    ASSERT_EQ(m[0].ent.code, kEntSurfTrimmee);
    EXPECT_EQ(m[0].ent.As<EntSurfTrimmee>()->boucles.size(), 1u);
    // The line was moved into the plane's loop. Its slot stays in the list but is empty, so code
    // that walks the members must accept empty ones.
    EXPECT_TRUE(m[1].ent.Vide());
    d.Convertit(seul, false);
    EXPECT_NE(d.sortie.find("ERREUR entite tsurf dans groupe sans contour restrictif !!!\n"), std::string::npos);
}

// Form 9 lists the number of parents and of children, then the pointers. The result is the
// parent's surface with its own boundary plus one loop from each plane child, 1 + 2 = 3.
TEST(DecodeurIges, SingleParentGetsHolesFromBoundedPlaneChildren)
{
    IgesTexte t;
    // Adds three points at height 0: for x = 5 they are (5,0), (6,0) and (5,1).
    auto carre = [&t](double x) {
        return t.Ajoute(
            106, "1,3,0.," + std::to_string(x) + ",0.," + std::to_string(x + 1) + ",0.," + std::to_string(x) + ",1.",
            kDep, 0, 11);
    };
    const int bord = carre(0);
    const int parent = t.Ajoute(108, "0.,0.,1.,0.," + P(bord) + ",0.,0.,0.,0.", kDep, 0, 1);
    const int trou1 = carre(5);
    const int trou2 = carre(8);
    const int enfant1 = t.Ajoute(108, "0.,0.,1.,0.," + P(trou1), "00020000", 0, 1);
    const int enfant2 = t.Ajoute(108, "0.,0.,1.,0.," + P(trou2), "00020000", 0, 1);
    // A point cannot be a hole: it is reported and skipped, and the loops already collected
    // remain.
    const int point = t.Ajoute(116, "0.,0.,0.", kDep);
    const int a =
        t.Ajoute(402, "1,3," + P(parent) + "," + P(enfant1) + "," + P(enfant2) + "," + P(point), "00000000", 0, 9);
    Decodage d(t);
    EntRef r = d.Convertit(a, false);
    ASSERT_EQ(r.code, kEntSurfTrimmee);
    const EntSurfTrimmee& s = *r.As<EntSurfTrimmee>();
    ASSERT_EQ(s.boucles.size(), 3u);
    for (const EntBoucle& b : s.boucles)
        for (const EntArete& e : b.aretes) EXPECT_EQ(e.flag, 3u);
    EXPECT_NE(d.sortie.find("ERREUR type  INCONNU child not processed !!!\n"), std::string::npos) << d.sortie;
}

// The definition holds a point and a surface, and only the surface is kept. The level 4 of the
// member comes from the definition, since the surface and the instances have level 0.
TEST(DecodeurIges, SubfigureKeepsSurfacesAndInstancesArePlacedByTheirMatrices)
{
    IgesTexte t;
    const int pt = t.Ajoute(116, "1.,1.,1.", kDep);
    const int nurbs = t.Ajoute(128,
                               "1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,"
                               "0.,0.,0.,1.,0.,0.,0.,1.,0.,1.,1.,0.,0.,1.,0.,1.",
                               kDep);
    const int def = t.Ajoute(308, "0,3HDEF,2," + P(pt) + "," + P(nurbs), kDep, 0, 0, 4);
    const int m1 = t.Ajoute(124, "1.,0.,0.,10.,0.,1.,0.,0.,0.,0.,1.,0.", kDep);
    const int m2 = t.Ajoute(124, "1.,0.,0.,20.,0.,1.,0.,0.,0.,0.,1.,0.", kDep);
    const int i1 = t.Ajoute(408, P(def) + ",0.,0.,0.,1.", "00000000", m1);
    const int i2 = t.Ajoute(408, P(def) + ",0.,0.,0.,1.", "00000000", m2);
    Decodage d(t);
    // Both instances share one definition whose first pole has x = 0. The second must give 20 and
    // not 30, so placing the first must leave nothing behind for the next.
    for (auto [instance, x] : {std::pair{i1, 10.0}, std::pair{i2, 20.0}}) {
        EntRef r = d.Convertit(instance, false);
        ASSERT_EQ(r.code, kEntGroupe);
        const auto& m = r.As<EntGroupe>()->membres;
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].niveau, 4);
        ASSERT_EQ(m[0].ent.code, kEntNurbsSurface);
        EXPECT_DOUBLE_EQ(m[0].ent.As<EntNurbsSurface>()->poles[0], x);
    }
}

// Edges with flag 2 are in the parameters of the surface, which a move in space does not change,
// so shifting them too would displace the trimming. Edges with flag 3 are in model space and must
// follow the surface by (1,2,3).
TEST(DecodeurIges, MatrixCarriesModelSpaceEdgesOnly)
{
    EntSurfTrimmee s;
    s.surface = EntRef(kEntPlan, std::make_unique<EntPlan>());
    for (uint32_t flag : {2u, 3u}) {
        EntBoucle b;
        EntArete a;
        a.courbe = EntRef(kEntLigne, std::make_unique<EntLigne>());
        a.flag = flag;
        b.aretes.push_back(std::move(a));
        s.boucles.push_back(std::move(b));
    }
    EntRef r(kEntSurfTrimmee, std::make_unique<EntSurfTrimmee>(std::move(s)));
    const double m[12] = {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3};
    DecodeurIges::Applique(r, m);
    const EntSurfTrimmee& t = *r.As<EntSurfTrimmee>();
    AttendVecteur(t.surface.As<EntPlan>()->o, 1, 2, 3, "plane");
    AttendVecteur(t.boucles[0].aretes[0].courbe.As<EntLigne>()->a, 0, 0, 0, "parameter edge");
    AttendVecteur(t.boucles[1].aretes[0].courbe.As<EntLigne>()->a, 1, 2, 3, "model edge");
}

// Counts whose products pass any integer's range (surfaces of 2^31 poles a side, degrees of
// 2^31) are refused as asking for more parameters than the entity holds, and nothing
// overflows on the way.
TEST(DecodeurIges, CountsBeyondAnyIntegersRangeAreRefused)
{
    const std::string grand = "2147483647";
    struct Cas {
        int type;
        std::string parametres;
    };
    // In the first row each side has 2^31 poles, hence 2^62 in all; at four numbers a pole that
    // makes 2^64, one more than an unsigned 64-bit integer can hold. In the second, about 4e18
    // poles still fit a signed 64-bit integer, but three times as many do not.
    const Cas cas[] = {
        {128, grand + "," + grand + ",1,1,0,0,1,0,0,0,0,1,1"},
        {128, "2000000000,2000000000,1,1,0,0,1,0,0,0,0,1,1"},
        {128, "1,1," + grand + "," + grand + ",0,0,1,0,0,0,0,1,1"},
        {114, "0,0," + grand + "," + grand + ",0,1,0,1"},
        {126, grand + "," + grand + ",0,0,1,0,0,0,1,1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.parametres);
        IgesTexte t;
        const int entite = t.Ajoute(c.type, c.parametres);
        Decodage d(t);
        EXPECT_TRUE(d.Convertit(entite).Vide());
    }
}
