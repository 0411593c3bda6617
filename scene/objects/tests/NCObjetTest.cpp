/*
 * Checks an object's colour table, its exchange with a chapter file, and the rule that decides
 * whether a measured point replaces the best one so far. The table grows on reads as well as
 * writes, so a getter can change the number of colours. The file tests save one object and load it
 * into a fresh one, whose default colour must give way to the stored table.
 */
#include "scene/objects/NCObjet.h"

#include <gtest/gtest.h>

#include "scene/objects/tests/OutilsEssai.h"

namespace {

TEST(NCObjetTest, NewObjectHasOneColourAndTextureReadRefillsEmptyTable)
{
    NCObjet objet;
    EXPECT_EQ(objet.GetNombreCouleurs(), 1);
    objet.SetTableCouleurs(0);
    EXPECT_EQ(objet.GetNombreCouleurs(), 0);
    CString nom = "x";
    // Asking for the texture name needs a first colour, so an empty table gets one; the text
    // passed in is replaced by an empty name.
    objet.GetFichierTexture(nom);
    EXPECT_EQ(objet.GetNombreCouleurs(), 1);
    EXPECT_TRUE(nom.IsEmpty());
    NCObjet sans(0);
    EXPECT_EQ(sans.GetNombreCouleurs(), 0);
    NCObjet trois(3);
    EXPECT_EQ(trois.GetNombreCouleurs(), 3);
    trois.SetCouleurIndex(5, NCCouleur(1, 2, 3));
    EXPECT_EQ(trois.GetNombreCouleurs(), 6);
    EXPECT_TRUE(trois.GetCouleur(5) == NCCouleur(1, 2, 3));
    EXPECT_TRUE(trois.GetCouleur(8) == NCCouleur()); // reading grows the table
    EXPECT_EQ(trois.GetNombreCouleurs(), 9);
    // An index this large gets a default colour without growing the table, which stays at 9.
    EXPECT_TRUE(trois.GetCouleur(2000000000) == NCCouleur());
    EXPECT_EQ(trois.GetNombreCouleurs(), 9);
}

TEST(NCObjetTest, ColourTableRoundTripsAndEmptyTableIsCountAlone)
{
    DossierTemporaire dossier;
    NCObjet ecrit(2);
    ecrit.SetCouleurIndex(0, NCCouleur(10, 20, 30));
    // This colour is given by index rather than by components, so both forms go through the file.
    ecrit.SetCouleurIndex(1, NCCouleur(5, 0u));
    ASSERT_EQ(essai_scene::SauveSection(dossier.Chemin("c.chp"), "objet", ecrit), 0);
    NCObjet lu;
    int resultat = 0;
    ASSERT_EQ(essai_scene::ChargeSection(dossier.Chemin("c.chp"), "objet", lu, &resultat), 0);
    EXPECT_EQ(resultat, 4);
    ASSERT_EQ(lu.GetNombreCouleurs(), 2);
    EXPECT_TRUE(lu.GetCouleur(0) == NCCouleur(10, 20, 30));
    EXPECT_EQ(lu.GetCouleur(1).GetIndex(), 5);

    NCObjet vide(0);
    ASSERT_EQ(essai_scene::SauveSection(dossier.Chemin("v.chp"), "objet", vide), 0);
    const std::string texte = dossier.Lit("v.chp");
    EXPECT_NE(texte.find("couleur taille = 0"), std::string::npos);
    EXPECT_EQ(texte.find("couleur 0"), std::string::npos);
    NCObjet relu;
    ASSERT_EQ(essai_scene::ChargeSection(dossier.Chemin("v.chp"), "objet", relu, &resultat), 0);
    EXPECT_EQ(resultat, 4);
    // The default colour of relu is gone: a stored count of 0 empties the table.
    EXPECT_EQ(relu.GetNombreCouleurs(), 0);
}

// Type 2 compares how far the points lie from the eye at the origin: the candidate at 5 loses to
// the best at 1 although its distance 0.5 beats 3. Type 0 compares the distances alone, so the
// same points are accepted. A best distance of 1e8 stands for no best yet and lets the candidate
// through.
TEST(NCObjetTest, MeasureRuleByDisplayType)
{
    NCObjet objet;
    const NCVecteur3D origine(0, 0, 0);
    const struct {
        int type;
        float distanceMeilleure;
        NCVecteur3D meilleur;
        NCVecteur3D candidat;
        float distanceCandidat;
        bool accepte;
    } cas[] = {
        {2, 3.0f, {1, 0, 0}, {5, 0, 0}, 0.5f, false}, // farther from the eye: refused
        {2, 3.0f, {5, 0, 0}, {1, 0, 0}, 9.0f, true},  {2, 1e8f, {1, 0, 0}, {5, 0, 0}, 9.0f, true}, // no best yet
        {0, 3.0f, {1, 0, 0}, {5, 0, 0}, 0.5f, true}, // only distances count
        {0, 3.0f, {5, 0, 0}, {1, 0, 0}, 4.0f, false},
    };
    for (const auto& c : cas) {
        objet.SetTypeAff(0, c.type);
        NCVecteur3D point = c.meilleur, normale;
        float distance = c.distanceMeilleure;
        NCObjet* meilleur = nullptr;
        NCObjet* candidat = &objet;
        const bool accepte =
            AccepteCandidatMesure(&objet, 0, origine, point, normale, &meilleur, nullptr, nullptr, c.candidat,
                                  NCVecteur3D(0, 0, 1), &candidat, nullptr, nullptr, &distance, &c.distanceCandidat);
        EXPECT_EQ(accepte, c.accepte) << c.type << " " << c.distanceCandidat;
        if (accepte) {
            // On acceptance the best object, distance and point are all overwritten by the
            // candidate's, ready for the next comparison.
            EXPECT_EQ(meilleur, &objet);
            EXPECT_EQ(distance, c.distanceCandidat);
            EXPECT_EQ(point.x, c.candidat.x);
        }
    }
}

} // namespace
