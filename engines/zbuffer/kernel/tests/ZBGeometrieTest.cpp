// The kernel's vector, matrix, line and file routines.
#include "engines/zbuffer/kernel/ZBGeometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engines/zbuffer/kernel/ZBFichiers.h"

namespace {

// A return of 1 means refused and 0 means done. Vect3Normalise and Vect2Normalise compare the
// length with a fixed minimum, while Vect3NormaliseRelatif refuses the zero vector but accepts a
// length of 1e-5.
TEST(ZBGeometrie, NormalisationRefusesShortVectorsAndLeavesThemUnchanged)
{
    // The length 0.0005 is not zero, so this refusal comes from the minimum length and not from a
    // division by zero.
    float court[3] = {0.0005f, 0.0f, 0.0f};
    EXPECT_EQ(Vect3Normalise(court), 1);
    EXPECT_FLOAT_EQ(court[0], 0.0005f);
    // Length 5, so the result is 3/5 = 0.6 and 4/5 = 0.8.
    float v[3] = {3.0f, 4.0f, 0.0f};
    EXPECT_EQ(Vect3Normalise(v), 0);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_FLOAT_EQ(v[1], 0.8f);
    float petit[3] = {1e-5f, 0.0f, 0.0f};
    EXPECT_EQ(Vect3NormaliseRelatif(petit), 0); // relative: any non-zero length will do
    EXPECT_FLOAT_EQ(petit[0], 1.0f);
    float nul[3] = {0.0f, 0.0f, 0.0f};
    EXPECT_EQ(Vect3NormaliseRelatif(nul), 1);
    float d2[2] = {0.0f, 0.0005f};
    EXPECT_EQ(Vect2Normalise(d2), 1);
}

// Axes are numbered 1, 2, 3 for x, y, z and angles are in degrees. The expected cycle is x to y
// about 3, y to z about 1, z to x about 2; a wrong sign in one matrix would give the opposite
// vector.
TEST(ZBGeometrie, RotationsTurnCounterClockwiseAboutTheirAxis)
{
    struct Cas {
        int axe;
        float v[3], attendu[3];
    } cas[] = {
        {3, {1, 0, 0}, {0, 1, 0}},
        {1, {0, 1, 0}, {0, 0, 1}},
        {2, {0, 0, 1}, {1, 0, 0}},
    };
    for (const Cas& c : cas) {
        float m[9], r[3];
        Mat33Rotation(c.axe, 90.0f, m);
        Mat33Vecteur(m, c.v, r);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], c.attendu[i], 1e-6f) << "axis " << c.axe;
    }
}

TEST(ZBGeometrie, InverseTimesMatrixIsIdentityAndSingularMatricesAreRefused)
{
    float m[9], r[9], inverse[9], produit[9];
    Mat33Rotation(1, 30.0f, m);
    Mat33Rotation(3, 50.0f, r);
    // The output m is also the left operand, so this call counts on Mat33Produit accepting a
    // result array that is one of its inputs.
    Mat33Produit(m, r, m);
    // The inverse of a rotation is its transpose, so a routine that merely transposed would pass
    // without this line. m[0] is cos 50, about 0.643; doubling it moves the determinant from 1 to
    // about 1.41, still far from singular.
    m[0] *= 2.0f; // no longer a rotation
    ASSERT_EQ(ZBInverse33(m, inverse), 0);
    Mat33Produit(inverse, m, produit);
    // Indices 0, 4 and 8 are the diagonal of a matrix stored as nine floats.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(produit[i], (i % 4 == 0) ? 1.0f : 0.0f, 1e-5f);
    // Input and output are the same array here, and the result must equal the one the two-array
    // routine gave for the same matrix.
    ASSERT_EQ(ZBInverse33EnPlace(m, m), 0);
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(m[i], inverse[i]);

    // The second row is twice the first, so the determinant is 0.
    const float singuliere[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
    float sortie[9];
    // The fill of 7 makes a partial write visible: a refused inverse must leave the output as it
    // was.
    for (float& v : sortie) v = 7.0f;
    EXPECT_EQ(ZBInverse33(singuliere, sortie), 1);
    for (float v : sortie) EXPECT_EQ(v, 7.0f);

    // r still holds the turn of 50 degrees about z. Mat33Vecteur turns a by +50 and VecteurMat33
    // by -50, so only the sign of the sine term differs: about -0.889 against 2.175.
    float a[3] = {1, 2, 3}, c[3], l[3];
    Mat33Vecteur(r, a, c);
    VecteurMat33(a, r, l); // a row vector meets the transposed rotation
    EXPECT_NEAR(c[0], std::cos(50 * 0.0174532925f) - 2 * std::sin(50 * 0.0174532925f), 1e-5f);
    EXPECT_NEAR(l[0], std::cos(50 * 0.0174532925f) + 2 * std::sin(50 * 0.0174532925f), 1e-5f);
}

TEST(ZBGeometrie, ArcStepsFollowTheChordalToleranceWithAFloor)
{
    // The arguments are sweep, radius, tolerance and least count. Here acos(1 - 2/10) = 0.6435 and
    // pi / 0.6435 = 4.88, so 4 + 2 = 6 steps, which the floor raises to 12.
    EXPECT_EQ(ZBNombrePasArc(3.14159265f, 10.0f, 2.0f, 12), 12);
    // acos(0.98) = 0.2003: pi / 0.2003 = 15.68, so 15 + 2.
    EXPECT_EQ(ZBNombrePasArc(3.14159265f, 5.0f, 0.1f, 4), 17);
    EXPECT_EQ(ZBNombrePasArc(3.14159265f, 0.05f, 0.1f, 4), 4);  // the tolerance exceeds the radius
    // acos(1 - 0.0001) is about 0.01414 and pi / 0.01414 is about 222.1, hence 222 + 2.
    EXPECT_EQ(ZBNombrePasArc(3.14159265f, 5.0f, 0.0f, 4), 224); // no tolerance: a ten-thousandth of the radius
    // A radius read from a file, huge beside its tolerance, or one no number holds: a step of
    // a tenth of a degree, 1800 over a half turn (and 2, as every count).
    for (float rayon : {6.7e9f, 3e38f, HUGE_VALF})
        EXPECT_EQ(ZBNombrePasArc(3.14159265f, rayon, 2.0f, 12), 1802) << rayon;
    // A sweep that is not a number falls back to the floor; converting such a value to an integer
    // has no defined result in C++.
    EXPECT_EQ(ZBNombrePasArc(std::nanf(""), 10.0f, 0.1f, 12), 12);
    // A sweep of many turns (an angle read as 1e30 degrees) gets no more than one turn's steps.
    for (float balayage : {1e30f, -1e30f, 3e38f})
        EXPECT_EQ(ZBNombrePasArc(balayage, 10.0f, 0.0f, 12), 3602) << balayage;
}

TEST(ZBGeometrie, CommonPerpendicularOfSkewLinesAndItsFailures)
{
    // s1 lies on the x axis and s2 runs along y at x = 3, z = 2. The shortest link is therefore
    // (3, 0, 0) to (3, 0, 2), with the point on the first line written first.
    const float s1[6] = {0, 0, 0, 10, 0, 0};
    const float s2[6] = {3, -5, 2, 3, 5, 2};
    float out[6];
    ASSERT_EQ(ZBPerpendiculaireCommune(s1, s2, out), 0);
    const float attendu[6] = {3, 0, 0, 3, 0, 2};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i], attendu[i], 1e-5f);
    float p[3];
    // Here 1 means that the point lies on the segment, the opposite sense to the neighbouring
    // routines, where 0 is success.
    EXPECT_EQ(ZBPointSurSegment(s1, s2, p), 1);
    // The failure codes tell the causes apart: 1 for a first segment without length, 2 for a
    // second one, 3 for parallel lines.
    const float parallele[6] = {0, 1, 0, 10, 1, 0};
    EXPECT_EQ(ZBPerpendiculaireCommune(s1, parallele, out), 3);
    const float point[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(ZBPerpendiculaireCommune(point, s2, out), 1);
    EXPECT_EQ(ZBPerpendiculaireCommune(s1, point, out), 2);
    const float loin[6] = {3, 8, 2, 3, 10, 2}; // the crossing lies outside this segment
    EXPECT_EQ(ZBPointSurSegment(s1, loin, p), 0);
}

TEST(ZBGeometrie, LineAndSphereMeetAtTheChordEnds)
{
    // The centre is 3 away from the line and its foot is at x = 2. With radius 5 the half chord is
    // sqrt(25 - 9) = 4, so the ends are at 2 - 4 = -2 and 2 + 4 = 6.
    const float segment[6] = {-10, 0, 0, 10, 0, 0};
    const float centre[3] = {2, 3, 0};
    float out[6];
    ASSERT_EQ(ZBDroiteSphere(segment, centre, 5.0f, 0.0f, out), 0);
    EXPECT_NEAR(out[0], -2.0f, 1e-5f);
    EXPECT_NEAR(out[3], 6.0f, 1e-5f);
    // The distance 3 exceeds 2 + 0.5, a miss; in the next call 2.8 + 0.5 = 3.3 reaches the line
    // although the radius alone does not.
    EXPECT_EQ(ZBDroiteSphere(segment, centre, 2.0f, 0.5f, out), 2);
    ASSERT_EQ(ZBDroiteSphere(segment, centre, 2.8f, 0.5f, out), 0); // within the tolerance: the foot
    EXPECT_NEAR(out[0], 2.0f, 1e-5f);
    // This segment lies inside the sphere but is too short to give a direction, so the answer is 1
    // and not a chord.
    const float court[6] = {0, 0, 0, 0.0001f, 0, 0};
    EXPECT_EQ(ZBDroiteSphere(court, centre, 5.0f, 0.0f, out), 1);
    float pied[3];
    ASSERT_EQ(ZBProjetteDroite(segment, centre, pied), 0);
    EXPECT_NEAR(pied[0], 2.0f, 1e-5f);
    EXPECT_NEAR(pied[1], 0.0f, 1e-5f);
    EXPECT_EQ(ZBProjetteDroite(court, centre, pied), 1);
}

TEST(ZBGeometrie, PolylineSimplificationKeepsTurnsAndEnds)
{
    // Seven x, y pairs are compacted in place and the new count returned. The repeated (1, 0)
    // goes, as do (1, 0) and (2, 1), which lie on straight runs; the corners (2, 0) and (2, 2)
    // stay.
    float points[] = {0, 0, 1, 0, 1, 0, 2, 0, 2, 1, 2, 2, 3, 3};
    const int n = ZBSimplifiePolyligne(points, 7);
    ASSERT_EQ(n, 4);
    const float attendu[] = {0, 0, 2, 0, 2, 2, 3, 3};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(points[i], attendu[i]);
}

TEST(ZBGeometrie, ProjectionsOnAPlaneAndPerpendiculars)
{
    // The plane is z = 5 and p is 4 above it, so only z changes.
    const float n[3] = {0, 0, 1}, o[3] = {0, 0, 5}, p[3] = {1, 2, 9};
    float out[3];
    Vect3ProjettePlanPoint(p, o, n, out);
    EXPECT_FLOAT_EQ(out[2], 5.0f);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    const float x[3] = {1, 0, 0};
    ZBPerpendiculaire(x, out);
    EXPECT_NEAR(std::fabs(out[2]), 1.0f, 1e-6f); // x times (0, 1, 0)
    EXPECT_NEAR(Vect3Scalaire(out, x), 0.0f, 1e-6f);
}

TEST(ZBFichiers, ExtensionsAreAddedOnceAndRemovedWithoutRegardToCase)
{
    // Mode 1 adds the suffix unless it is there in either case; modes 0 and -1 remove it. An empty
    // name still receives the suffix.
    struct Cas {
        const char* chemin;
        int mode;
        const char* attendu;
    } cas[] = {
        {"film", 1, "film.pic"},  {"film.PIC", 1, "film.PIC"}, {"film.pic", 0, "film"},
        {"film.PiC", -1, "film"}, {"film.txt", 0, "film.txt"}, {"", 1, ".pic"},
    };
    for (const Cas& c : cas) {
        std::string chemin = c.chemin;
        EXPECT_EQ(ZBExtension(chemin, ".pic", c.mode), 0);
        EXPECT_EQ(chemin, c.attendu) << c.chemin << " mode " << c.mode;
    }
}

TEST(ZBFichiers, ByteOrderIsReversedInPlace)
{
    uint32_t mots[2] = {0x11223344u, 0xAABBCCDDu};
    // The count is in words, not bytes.
    ZBInverseOctets32(mots, 2);
    EXPECT_EQ(mots[0], 0x44332211u);
    EXPECT_EQ(mots[1], 0xDDCCBBAAu);
    uint16_t courts[2] = {0x1234u, 0xABCDu};
    ZBInverseOctets16(courts, 2);
    EXPECT_EQ(courts[0], 0x3412u);
    EXPECT_EQ(courts[1], 0xCDABu);
    void* bloc = ZBAlloue(16);
    ASSERT_NE(bloc, nullptr);
    // The address of the pointer is passed so that LibererPtr can set it to null after the
    // release.
    LibererPtr(&bloc);
    EXPECT_EQ(bloc, nullptr);
}

} // namespace
