/*
 * Checks the element by itself: conversion between kinds, names and keys, validation flags,
 * extents and copying. Most tests build an element in memory; those about loaded values write a
 * short file first and read it through Charge. The flags matter across several tests, because they
 * decide which body serves for collisions and whether the element counts as complete.
 */
#include "scene/sets/NCObjetElement.h"

#include <gtest/gtest.h>

#include "geometry/models/parts/NCModel.h"
#include "geometry/models/parts/NCPiece.h"
#include "scene/sets/NCObjetSet.h"
#include "scene/sets/tests/EnvironnementEnsembles.h"

namespace {

class NCObjetElementTest : public EnvironnementEnsembles {};

// Box corners and cylinder dimensions are converted into each other when the kind changes, so a
// user's sizes carry over as far as the new shape allows.
TEST_F(NCObjetElementTest, SetTypeConvertsTheParametersOfTheOtherKind)
{
    NCObjetElement boite;
    boite.SetBoite(NCVecteur3D(-30, -20, -10), NCVecteur3D(30, 20, 10));
    boite.SetType(NCObjetElement::TYPE_CYLINDRE);
    int axe;
    float lmin, lmax, rmin, rmax;
    boite.GetCylindre(axe, lmin, lmax, rmin, rmax);
    EXPECT_EQ(axe, 2);
    EXPECT_FLOAT_EQ(rmin, 0);
    // The radius is the larger half width across the axis, 30 from X against 20 from Y, while the
    // Z range -10 to 10 becomes the length.
    EXPECT_FLOAT_EQ(rmax, 30);
    EXPECT_FLOAT_EQ(lmin, -10);
    EXPECT_FLOAT_EQ(lmax, 10);
    NCVecteur3D base, direction;
    // On a cylinder the same two vectors hold the base point and the axis direction, not corners.
    boite.GetBoite(base, direction);
    EXPECT_EQ(base, NCVecteur3D(0, 0, 0));
    EXPECT_EQ(direction, NCVecteur3D(0, 0, 1));
    EXPECT_GT(boite.GetObjetCol()->GetNombreFaces(), 6);

    // Back to a box: the cylinder's radius and length become its corners.
    boite.SetType(NCObjetElement::TYPE_BOITE);
    NCVecteur3D a, b;
    boite.GetBoite(a, b);
    // The round trip is not exact: Y started at 20 and comes back as 30, because the cylinder kept
    // a single radius.
    EXPECT_EQ(a, NCVecteur3D(-30, -30, -10));
    EXPECT_EQ(b, NCVecteur3D(30, 30, 10));

    NCObjetElement neuf;
    EXPECT_TRUE(neuf.IsModifie());
    // An element with no earlier sizes gets a default cube of 100 centred on the origin, built and
    // marked correct at once.
    neuf.SetType(NCObjetElement::TYPE_BOITE);
    neuf.GetBoite(a, b);
    EXPECT_EQ(a, NCVecteur3D(-50, -50, -50));
    EXPECT_EQ(b, NCVecteur3D(50, 50, 50));
    EXPECT_TRUE(neuf.IsOrigineCorrect());
    EXPECT_TRUE(neuf.IsValidationComplete());
    EXPECT_EQ(neuf.GetObjetCol()->GetBoite(false).m_Max, NCVecteur3D(50, 50, 50));
}

TEST_F(NCObjetElementTest, ChangingTheKindForgetsThePartFile)
{
    NCObjetElement e;
    e.SetType(NCObjetElement::TYPE_PIECE);
    e.SetNomFichier("roue.stl");
    // Setting the kind it already has must keep the file name; a change of kind is what drops it.
    e.SetType(NCObjetElement::TYPE_PIECE);
    EXPECT_EQ(e.GetNomFichier(), "roue.stl");
    e.SetType(NCObjetElement::TYPE_BOITE);
    EXPECT_EQ(e.GetNomFichier(), "");
    e.SetNomFichier("");
    EXPECT_EQ(e.GetNomFichier(), "");
}

TEST_F(NCObjetElementTest, FormatNameFollowsTheExactEnding)
{
    struct Cas {
        const char* nom;
        int format;
    };
    // Endings match in full upper or full lower case, so "roue.Stl" is not recognised. A bare
    // ".stl" has no name before the ending and gives 0 as well, while "_col" counts although it
    // has no dot.
    const Cas cas[] = {{"modele.X_T", 20}, {"modele.x_t", 20},  {"roue.stl", 8},  {"roue.STL", 8},
                       {"roue.Stl", 0},    {"a.stl", 8},        {".stl", 0},      {"plan.igs", 1},
                       {"piece_col", 15},  {"corps.ARBEL", 13}, {"autre.txt", 0}, {"brut.rgh", 17}};
    for (const Cas& c : cas) {
        NCObjetElement e;
        e.SetNomFichier(c.nom);
        // Comparing with NCModel's own label for the format number keeps the test independent of
        // the label's wording.
        EXPECT_EQ(e.GetNomFormat(), NCModel::GetNomFormat(c.format)) << c.nom;
    }
}

TEST_F(NCObjetElementTest, TypeKeys)
{
    // Indexed by the kind written in the file; kinds 5 and 7 share one key.
    const char* const attendus[] = {"[ 11 1 0 0 ]", "[ 11 2 0 0 ]", "[ 11 3 0 0 ]", "[ 11 4 0 0 ]",
                                    "[ 11 5 0 0 ]", "[ 3 1 0 0 ]",  "[ 11 7 0 0 ]", "[ 3 1 0 0 ]"};
    for (unsigned int type = 0; type < 8; ++type) {
        NCObjetElement e;
        // Kinds without geometry are set directly through the file keys.
        m_Dossier.Ecrit("bruts/t.prt", "[[piece]]\n\n[Version]\nVersion ft = 0.2\nVersion = 0.2\n\n[piece]\ntype = " +
                                           std::to_string(type) + "\n");
        // The element is loaded as a file of its own here, not as a chapter of a set.
        ASSERT_EQ(e.Charge(m_Dossier.Win("bruts/t.prt")), 0);
        // Read by itself, a kind 0 becomes a CAD part.
        EXPECT_EQ(e.GetCleType(), attendus[type == 0 ? 3 : type]) << type;
    }
}

TEST_F(NCObjetElementTest, ValidationCompleteFollowsTheFlagsWhenItIsMissing)
{
    struct Cas {
        const char* lignes;
        bool complete;
    };
    // Without the validation_complete key the answer comes from the flags: approx = 1 gives true,
    // origine = 0 gives false. When the key is present it wins, so the third case is false despite
    // approx = 1 and the fourth is true with no flag given.
    const Cas cas[] = {{"objet_approx_correct = 1\n", true},
                       {"objet_origine_correct = 0\n", false},
                       {"objet_approx_correct = 1\nvalidation_complete = 0\n", false},
                       {"validation_complete = 1\n", true}};
    for (const Cas& c : cas) {
        m_Dossier.Ecrit("bruts/v.rgh", std::string("[[brut]]\n\n[Version]\nVersion ft = 0.2\nVersion = 1.1\n\n"
                                                   "[General]\nelement taille = 1\n\n[element 0:nouvelle_section]\n"
                                                   "type = 5\n") +
                                           c.lignes);
        NCObjetSet set;
        // Set before loading, so that the expected header name agrees with the file's [[brut]].
        set.SetNomEnTete("brut");
        ASSERT_EQ(set.Charge(m_Dossier.Win("bruts/v.rgh")), 0);
        ASSERT_EQ(set.GetNbElements(), 1u);
        EXPECT_EQ(set.GetElement(0)->IsValidationComplete(), c.complete) << c.lignes;
        // A new element starts as modified, so loading has to clear that state.
        EXPECT_FALSE(set.GetElement(0)->IsModifie());
    }
}

TEST_F(NCObjetElementTest, CollisionObjectFollowsTheValidationFlags)
{
    NCObjetElement e;
    e.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    // The choice runs in order: the base object if its flag is set, then the refaceted one, then
    // the approximated one, and the base object again when no flag is set.
    EXPECT_EQ(e.GetObjetCollision(), e.GetObjetCol());
    e.SetValidation(false, true, true, true);
    EXPECT_EQ(e.GetObjetCollision(), e.GetObjetColRefacetise());
    e.SetValidation(false, false, true, true);
    EXPECT_EQ(e.GetObjetCollision(), e.GetObjetColApprox());
    // Guards the checks above: if the variants shared one object, they would prove nothing.
    EXPECT_NE(e.GetObjetColApprox(), e.GetObjetCol());
    e.SetValidation(false, false, false, false);
    EXPECT_EQ(e.GetObjetCollision(), e.GetObjetCol());

    // The variants are empty: a check keeps only the base object, which a box always has.
    e.SetValidation(true, true, true, true);
    // The check only withdraws flags whose object is empty. Completeness survives here because the
    // base object still holds.
    e.VerifieValidation();
    EXPECT_TRUE(e.IsOrigineCorrect());
    EXPECT_FALSE(e.IsRefacetiseCorrect());
    EXPECT_FALSE(e.IsApproxCorrect());
    EXPECT_TRUE(e.IsValidationComplete());

    NCObjetElement vide;
    // With no geometry at all, the claimed base flag falls and completeness falls with it.
    vide.SetValidation(true, false, false, true);
    vide.VerifieValidation();
    EXPECT_FALSE(vide.IsOrigineCorrect());
    EXPECT_FALSE(vide.IsValidationComplete());
}

TEST_F(NCObjetElementTest, GlobalExtentIsACubeUnlessTheFrameIsTheIdentity)
{
    NCObjetElement e;
    e.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 4, 6));
    NCVecteur3D min, max;
    ASSERT_TRUE(e.GetExtremites(min, max, true));
    // With an identity frame the extent is the exact box.
    EXPECT_EQ(min, NCVecteur3D(0, 0, 0));
    EXPECT_EQ(max, NCVecteur3D(2, 4, 6));

    // The box centre (1, 2, 3) moves to (11, 2, 3). Half the diagonal is the root of 56 halved,
    // about 3.74, so X runs from about 7.26 to 14.74. Such a cube holds the box however the frame
    // turns it.
    e.SetPosition(NCRepere3D(NCVecteur3D(10, 0, 0)));
    ASSERT_TRUE(e.GetExtremites(min, max, true));
    // Half the box diagonal on each axis.
    const float h = std::sqrt(4.0f + 16.0f + 36.0f) * 0.5f;
    EXPECT_TRUE(min.EgalAvecTolerance(NCVecteur3D(11 - h, 2 - h, 3 - h), 1e-4f));
    EXPECT_TRUE(max.EgalAvecTolerance(NCVecteur3D(11 + h, 2 + h, 3 + h), 1e-4f));

    NCObjetElement vide;
    // An empty element reports zero corners, so a caller cannot tell it from a point at the origin
    // by the values alone.
    vide.GetExtremitesGlobales(min, max);
    EXPECT_EQ(min, NCVecteur3D(0, 0, 0));
    EXPECT_EQ(max, NCVecteur3D(0, 0, 0));
}

TEST_F(NCObjetElementTest, CopyTakesParametersButNotGeometryOrPlace)
{
    NCObjetSet set;
    NCObjetElement* source = set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(3, 3, 3));
    // Any index other than -1 would do; it lets the reset in the copy show.
    source->SetIndice(4);
    source->SetNomEnsemble("T:\\x.rgh");
    source->SetOffset(1, 2.5f, 0, 0);
    NCObjetElement copie;
    copie = *source;
    EXPECT_EQ(copie.GetType(), NCObjetElement::TYPE_BOITE);
    EXPECT_EQ(copie.GetOffset(), 1u);
    EXPECT_FLOAT_EQ(copie.GetOffsetValeur(), 2.5f);
    EXPECT_EQ(copie.GetNomEnsemble(), "T:\\x.rgh");
    // Index and owner describe a place in one particular set, so the copy starts without them,
    // although it keeps the set's file name.
    EXPECT_EQ(copie.GetIndice(), -1);
    EXPECT_EQ(copie.GetEnsemble(), nullptr);
    EXPECT_TRUE(copie.GetObjetCol()->EstVide());
    // The flag is copied while the body is not, so it stays true on an empty object until the
    // geometry is built or checked.
    EXPECT_TRUE(copie.IsOrigineCorrect());
}

} // namespace
