/*
 * Checks the markers by their results: the box of the geometry, the colours and the fixed screen
 * scale. Tables give the expected values for each kind, and a fresh object is built for every row.
 * Other checks change the kind of an existing object and look at the colours used by the triad's
 * pieces.
 */
#include <gtest/gtest.h>

#include <set>

#include "scene/cutplanes/NCObjetFleche.h"

namespace {

// The box of the arrow's geometry in its own coordinates; false when it is empty.
bool Boite(NCObjetFleche& f, NCVecteur3D& min, NCVecteur3D& max)
{
    // An empty object leaves min and max untouched, so callers assert the result before they read
    // them.
    if (f.EstVide()) return false;
    return f.GetExtremites(min, max, false);
}

TEST(NCObjetFleche, EachKindHasItsShapeColourAndScreenScale)
{
    // Each row gives the kind, its radius, its lowest and highest Z and its colour in bytes.
    struct Cas {
        int type;
        float rayon, bas, haut;
        unsigned char r, v, b;
    } cas[] = {
        {0, 10, 0, 41.4f, 150, 150, 150}, {1, 10, 0, 41.4f, 250, 150, 150}, {2, 20, 0, 32, 250, 150, 150},
        {4, 10, 0, 32, 0, 0, 250},        {8, 10, 0, 32, 0, 250, 250},      {9, 5, 0, 32, 250, 0, 0},
        {13, 5, -10, 0, 250, 150, 150},   {18, 10, 0, 60, 100, 100, 100},   {19, 6, -30, 30, 100, 100, 100},
    };
    for (const Cas& c : cas) {
        // Adds the kind to any failure message, since all rows share the same checks.
        SCOPED_TRACE(c.type);
        NCObjetFleche f(c.type);
        NCVecteur3D min, max;
        ASSERT_TRUE(Boite(f, min, max));
        // The radius is read once on the +X side and once on the -Y side, which should agree for a
        // shape of revolution.
        EXPECT_NEAR(max.x, c.rayon, 0.1f);
        EXPECT_NEAR(min.y, -c.rayon, 0.1f);
        EXPECT_NEAR(min.z, c.bas, 0.1f);
        EXPECT_NEAR(max.z, c.haut, 0.1f);
        const NCCouleurBase couleur = f.GetCouleur(0).GetCouleurBase();
        // Components run from 0 to 1, so they are scaled to bytes: 150 is stored as about 0.588.
        // The tolerance of 1 allows for rounding.
        EXPECT_NEAR(couleur.GetRouge() * 255, c.r, 1);
        EXPECT_NEAR(couleur.GetVert() * 255, c.v, 1);
        EXPECT_NEAR(couleur.GetBleu() * 255, c.b, 1);
        EXPECT_TRUE(f.IsConserveEchelle());
        EXPECT_EQ(f.GetRapEchelle(), 2.0f);
    }
}

TEST(NCObjetFleche, TheTriadAndChangesOfKind)
{
    NCObjetFleche triade(21);
    NCVecteur3D min, max;
    ASSERT_TRUE(Boite(triade, min, max));
    EXPECT_NEAR(max.x, 40, 0.1f);
    EXPECT_NEAR(max.y, 40, 0.1f);
    EXPECT_NEAR(max.z, 40, 0.1f);
    EXPECT_NEAR(min.z, -10, 0.1f) << "the ball below the origin";
    // Red, green, blue and yellow, and nothing else; every piece takes one of them.
    NCTab<NCCouleur>& couleurs = triade.GetTableCouleurs();
    // Must stop the test on failure, because the loop below reads four entries.
    ASSERT_EQ(couleurs.GetNombre(), 4u);
    const NCCouleur attendues[4] = {NCCouleur(250, 0, 0), NCCouleur(0, 250, 0), NCCouleur(0, 0, 250),
                                    NCCouleur(250, 250, 0)};
    for (UINT i = 0; i < 4; ++i) EXPECT_TRUE(*couleurs.Element(i) == attendues[i]) << i;
    std::set<int> utilisees;
    NCListeTabFixe<NCCollisionFixe>* pieces = triade.GetListeCollisionFixe();
    ASSERT_NE(pieces, nullptr);
    // The set removes repeats, so the comparison fails both for a colour no piece uses and for an
    // index outside the table.
    for (UINT i = 0; i < pieces->GetNombre(); ++i) utilisees.insert(pieces->Element(i)->m_nCouleur);
    EXPECT_EQ(utilisees, (std::set<int>{0, 1, 2, 3}));

    NCObjetFleche f(12);
    // The height and the blue must be those of kind 4 in the table above, which shows that the
    // change rebuilt the shape and the colour together.
    f.SetType(4);
    ASSERT_TRUE(Boite(f, min, max));
    EXPECT_NEAR(max.z, 32, 0.1f);
    EXPECT_NEAR(f.GetCouleur(0).GetCouleurBase().GetBleu(), 250.0f / 255.0f, 0.01f);
    // Kind 20 has no geometry, so the object ends up empty only if the earlier shape is removed.
    f.SetType(20);
    EXPECT_TRUE(f.EstVide());
}

} // namespace

namespace {

TEST(NCObjetFleche, LettersAndTheRotationRingStandOnAPin)
{
    struct Cas {
        int type;
        NCVecteur3D min, max;
        unsigned char gris;
    } cas[] = {
        {14, {-11, -11, -7.5f}, {11, 11, 65}, 100}, // X over the pin's foot
        {15, {-11, -11, -7.5f}, {11, 10, 65}, 100}, // Y: its stem reaches 10
        {16, {-11, -11, -7.5f}, {11, 11, 65}, 100}, // Z
        {17, {-35, -40, -10}, {35, 35, 60}, 150},   // ring of radius 30 and tube 5, head of 10
    };
    // The ring's limits follow from its measures: 30 + 5 = 35 at the tube, and 30 + 10 = 40 on the
    // -Y side, where the head is wider.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        NCObjetFleche f(c.type);
        NCVecteur3D min, max;
        ASSERT_TRUE(Boite(f, min, max));
        EXPECT_NEAR(min.z, c.min.z, 0.2f);
        EXPECT_NEAR(max.z, c.max.z, 0.2f);
        EXPECT_NEAR(min.x, c.min.x, 0.2f);
        EXPECT_NEAR(max.y, c.max.y, 0.2f);
        EXPECT_NEAR(min.y, c.min.y, 0.2f);
        // The expected colours are greys, with equal components, so red alone is compared.
        EXPECT_NEAR(f.GetCouleur(0).GetCouleurBase().GetRouge() * 255, c.gris, 1);
        EXPECT_TRUE(f.IsConserveEchelle());
    }
}

} // namespace
