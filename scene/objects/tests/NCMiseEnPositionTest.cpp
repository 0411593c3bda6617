/*
 * Checks a placement made of three rotations and a translation: its units, the two rotation orders
 * with their inverses, the degenerate angle, an explicit frame, saving and loading, and the steps
 * that move it. Frames are compared within small tolerances, since the angles go through sines and
 * cosines. The last test loads files with figures that are not finite and looks at both the error
 * text and the values kept.
 */
#include "scene/objects/NCMiseEnPosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene/objects/tests/OutilsEssai.h"

namespace {

// Takes its angles in radians; the translations 1, 2 and 3 differ so that swapped axes would be
// noticed.
NCMiseEnPosition Placement(float rx, float ry, float rz)
{
    NCMiseEnPosition m;
    m.SetRotationRadians(0, rx);
    m.SetRotationRadians(1, ry);
    m.SetRotationRadians(2, rz);
    m.SetTranslation(0, 1);
    m.SetTranslation(1, 2);
    m.SetTranslation(2, 3);
    return m;
}

TEST(NCMiseEnPositionTest, DegreesAreStoredAsRadians)
{
    NCMiseEnPosition m;
    m.SetRotation(2, 90.0f);
    float a = 0;
    m.GetRotation(a, 2);
    EXPECT_FLOAT_EQ(a, 1.5707964f);
}

TEST(NCMiseEnPositionTest, EachOrderHasItsInverse)
{
    // Three different angles, none of them zero, so that the order of the rotations changes the
    // frame.
    const NCMiseEnPosition m = Placement(0.3f, 0.5f, 0.7f);
    NCMiseEnPosition xyz;
    xyz.SetRepere(m.GetRepereXYZ());
    NCMiseEnPosition zyx;
    zyx.SetRepereZYX(m.GetRepere());
    // Crosses the orders on purpose: the frame comes from GetRepere but is read back by SetRepere,
    // the inverse of GetRepereXYZ.
    NCMiseEnPosition melange;
    melange.SetRepere(m.GetRepere());
    const float attendus[3] = {0.3f, 0.5f, 0.7f};
    float ecart = 0;
    for (int i = 0; i < 3; ++i) {
        float a, b, c;
        xyz.GetRotation(a, i);
        zyx.GetRotation(b, i);
        melange.GetRotation(c, i);
        EXPECT_NEAR(a, attendus[i], 1e-5f);
        EXPECT_NEAR(b, attendus[i], 1e-5f);
        ecart += std::fabs(c - attendus[i]);
    }
    // The crossed reading must miss the angles; otherwise the two orders would be the same and the
    // checks above would prove nothing.
    EXPECT_GT(ecart, 0.01f);
    EXPECT_EQ(xyz.GetTranslation(2), 3.0f);
    // A point is turned about X first with GetRepereXYZ.
    const NCVecteur3D p = Placement(1.5707964f, 0, 1.5707964f).GetRepereXYZ().TourneVecteur(NCVecteur3D(0, 1, 0));
    // Turning about X by a quarter takes (0, 1, 0) to (0, 0, 1), which the turn about Z leaves
    // alone. With Z first the result would be (-1, 0, 0).
    EXPECT_TRUE(p.EgalAvecTolerance(NCVecteur3D(0, 0, 1), 1e-5f));
}

TEST(NCMiseEnPositionTest, GimbalCaseKeepsPreviousZAndBadFrameThrows)
{
    NCMiseEnPosition m;
    // With Y at a quarter turn, X and Z turn about the same line and the frame cannot tell them
    // apart, so the Z angle already stored is kept.
    m.SetRotationRadians(2, 0.25f);
    NCRepere3D r;
    r.m[0][0] = 0;
    r.m[0][2] = 1;
    r.m[2][0] = -1;
    r.m[2][2] = 0;
    m.SetRepere(r);
    float ry, rz;
    m.GetRotation(ry, 1);
    m.GetRotation(rz, 2);
    EXPECT_FLOAT_EQ(ry, -3.1415927f / 2);
    EXPECT_FLOAT_EQ(rz, 0.25f);
    NCRepere3D faux;
    // No rotation matrix has an entry of 3, so no angle can be derived from this frame.
    faux.m[0][0] = 3.0f;
    NCMiseEnPosition avant = Placement(0.1f, 0.2f, 0.3f);
    EXPECT_THROW(avant.SetRepere(faux), int);
    // The exception must leave the placement as it was, with no angle half written.
    EXPECT_TRUE(avant == Placement(0.1f, 0.2f, 0.3f));
}

TEST(NCMiseEnPositionTest, ExplicitFrameWinsButIsNeitherComparedNorSaved)
{
    DossierTemporaire dossier;
    NCMiseEnPosition m = Placement(0.1f, 0.2f, 0.3f);
    m.SetNumeros(2, 1);
    // Copied before the explicit frame is set, so it holds the figures alone and serves as the
    // reference below.
    NCMiseEnPosition autre = m;
    const NCRepere3D explicite(NCVecteur3D(9, 9, 9));
    m.SetRepereExplicite(explicite);
    EXPECT_TRUE(m.GetRepere() == explicite);
    EXPECT_TRUE(m.GetRepereXYZ() == explicite);
    EXPECT_TRUE(m == autre);
    ASSERT_EQ(essai_scene::SauveSection(dossier.Chemin("m.chp"), "mep", m), 0);
    NCMiseEnPosition lu;
    ASSERT_EQ(essai_scene::ChargeSection(dossier.Chemin("m.chp"), "mep", lu), 0);
    // Only the figures come back from the file, so the loaded placement computes its frame from
    // them again.
    EXPECT_FALSE(lu.IsRepereExplicite());
    EXPECT_TRUE(lu == autre);
    EXPECT_TRUE(lu.GetRepere().IsEgal(autre.GetRepere(), 1e-6f));
}

TEST(NCMiseEnPositionTest, StepsMoveAlongOrAboutAnAxis)
{
    NCPasDeplacement pas;
    NCMiseEnPosition m;
    pas.m_nAxe = 1;
    // Uses the step's default amount, which the next line shows to be 20.
    pas.AppliqueCourant(m);
    EXPECT_EQ(m.GetTranslation(1), 20.0f);
    EXPECT_FLOAT_EQ(pas.GetPrecision(), 0.01f);
    pas.m_bRotation = 1;
    pas.m_nAxe = 3;
    pas.Applique(m, 45.0f);
    // In rotation mode an axis number of 3 changes nothing: the placement still holds only the
    // earlier move of 20.
    EXPECT_TRUE(m == [] {
        NCMiseEnPosition r;
        r.SetTranslation(1, 20.0f);
        return r;
    }());
    pas.m_nAxe = 2;
    pas.Applique(m, 90.0f);
    float a;
    m.GetRotation(a, 2);
    // The amount is given in degrees and stored in radians, 90 becoming half of pi.
    EXPECT_FLOAT_EQ(a, 1.5707964f);
    NCRepere3D r;
    // Gives the frame of the step alone: a quarter turn about Z takes the X axis to the Y axis.
    pas.GetRepere(r, 90.0f);
    EXPECT_TRUE(r.TourneVecteur(NCVecteur3D(1, 0, 0)).EgalAvecTolerance(NCVecteur3D(0, 1, 0), 1e-6f));
}

// A placement figure that is not a finite number is an error naming the file and the key; the
// figure keeps its previous value and the good figures are still read.
TEST(NCMiseEnPositionTest, NonFiniteFigureIsAReadErrorNamingFileAndKey)
{
    DossierTemporaire dossier;
    const struct {
        const char* ligne;
        const char* cle;
    } cas[] = {
        {"mep rotX = nan", "mep rotx = nan"},
        {"mep rotZ = inf", "mep rotz = inf"},
        {"mep trans = 1 -inf 3", "mep trans = 1 -inf 3"},
    };
    for (const auto& c : cas) {
        dossier.Ecrit("m.chp", std::string("[[Objet Scene]]\n\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n\n"
                                           "[mep]\nmep rotY = 0.5\nNumero Table = 2\n") +
                                   c.ligne + "\n");
        NCMiseEnPosition lu;
        essai_scene::Fichier f([&](NCFile& fichier) {
            fichier.EchangeSection("mep");
            return lu.Echange(fichier);
        });
        // Loading still reports success; the bad figure appears only in the list of reading
        // errors.
        ASSERT_EQ(f.Charge(dossier.Chemin("m.chp")), 0) << c.ligne;
        ASSERT_EQ(f.GetErreursLecture().size(), 1u) << c.ligne;
        const std::string erreur = f.GetErreursLecture()[0].str();
        EXPECT_NE(erreur.find("m.chp line 10"), std::string::npos) << erreur;
        // The expected key is in lower case although the file writes it with a capital, as in "mep
        // rotx" for "mep rotX".
        EXPECT_NE(erreur.find(c.cle), std::string::npos) << erreur;
        EXPECT_NE(erreur.find("finite"), std::string::npos) << erreur;
        float a = -1;
        for (int i = 0; i < 3; ++i) {
            lu.GetRotation(a, i);
            EXPECT_TRUE(std::isfinite(a)) << c.ligne;
            EXPECT_TRUE(std::isfinite(lu.GetTranslation(i))) << c.ligne;
        }
        lu.GetRotation(a, 1);
        // The good angle was read before the bad line and must survive it.
        EXPECT_EQ(a, 0.5f);
        int table = 0, machine = 0;
        lu.GetNumeros(table, machine);
        EXPECT_EQ(table, 2);
    }
}

} // namespace
