/*
 * Checks how a set keeps one placement for each of its elements, plus one for the set as a whole.
 * The tests write sets to a temporary folder, read them back and compare text, placements and
 * frames. Placements and frames are separate states: loading fills only the placements, and the
 * Place calls then turn them into frames. Other tests give damaged counts, repeat an equal
 * placement, and remove or copy elements to see that both lists stay in step.
 */
#include "scene/sets/NCObjetSetMep.h"

#include <gtest/gtest.h>

#include "scene/sets/tests/EnvironnementEnsembles.h"

namespace {

class NCObjetSetMepTest : public EnvironnementEnsembles {};

// Axis 0 is X and axis 2 is Z. The angle goes in as degrees but GetRotation gives radians, so the
// 90 set below is read back as 1.5707963.
NCMiseEnPosition Placement(float x, float rotationZ)
{
    NCMiseEnPosition mep;
    mep.SetTranslation(0, x);
    mep.SetRotation(2, rotationZ);
    return mep;
}

TEST_F(NCObjetSetMepTest, PlacementsFollowTheElementsAndRoundTrip)
{
    NCObjetSetMep set;
    set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    set.AjouteCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0, 5, 0, 2);
    ASSERT_EQ(set.GetNbMisesEnPosition(), 2u);
    EXPECT_EQ(set.GetMiseEnPositionElement(2), nullptr);
    set.SetMiseEnPositionElement(1, Placement(40, 90));
    set.SetMiseEnPosition(Placement(5, 0));
    ASSERT_EQ(set.SauveSous(m_Dossier.Win("bruts/mep.set")), 0);

    const std::string texte = m_Dossier.Lit("bruts/mep.set");
    // Key searches start at this offset, so that the count is read from the placement chapter and
    // not from earlier text.
    const size_t mep = texte.find("[mep_objetset]");
    ASSERT_NE(mep, std::string::npos);
    EXPECT_EQ(ValeurCle(texte, "nb_element", mep), "2");
    EXPECT_LT(mep, texte.find("[mep_element_0]"));
    EXPECT_LT(texte.find("[mep_element_0]"), texte.find("[mep_element_1]"));

    NCObjetSetMep lu;
    ASSERT_EQ(lu.Charge(m_Dossier.Win("bruts/mep.set")), 0);
    ASSERT_EQ(lu.GetNbElements(), 2u);
    ASSERT_EQ(lu.GetNbMisesEnPosition(), 2u);
    float angle = 0;
    lu.GetMiseEnPositionElement(1)->GetRotation(angle, 2);
    EXPECT_NEAR(angle, 1.5707963f, 1e-5f);
    EXPECT_FLOAT_EQ(lu.GetMiseEnPositionElement(1)->GetTranslation(0), 40.0f);
    EXPECT_TRUE(lu.GetMiseEnPosition() == Placement(5, 0));
    // Reading moves nothing; placing does.
    EXPECT_TRUE(lu.GetPosition().IsIdentite());
    EXPECT_TRUE(lu.GetElement(1)->GetPosition().IsIdentite());
    lu.PlaceEnsemble();
    lu.PlaceElements();
    EXPECT_TRUE(lu.GetPosition().GetOrigine().EgalAvecTolerance(NCVecteur3D(5, 0, 0), 1e-5f));
    // The rotation comes before the translation: a quarter turn takes (1, 0, 0) to (0, 1, 0), then
    // 40 along X gives (40, 1, 0). The reverse order would give (0, 41, 0).
    EXPECT_TRUE(lu.GetElement(1)
                    ->GetPosition()
                    .TransformePoint(NCVecteur3D(1, 0, 0))
                    .EgalAvecTolerance(NCVecteur3D(40, 1, 0), 1e-4f));
}

// A file with fewer placement chapters than elements, or a count beyond its elements, still
// gives exactly one placement per element.
TEST_F(NCObjetSetMepTest, MissingPlacementChaptersGiveDefaults)
{
    const std::string debut = "[[brut]]\n\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n\n[General]\n"
                              "element taille = 2\n\n[element 0:nouvelle_section]\ntype = 1\n\n"
                              "[element 1:nouvelle_section]\ntype = 1\n\n[mep_objetset]\n";
    for (const char* compte : {"nb_element = 1\n", "nb_element = 99\n", ""}) {
        m_Dossier.Ecrit("bruts/m.set", debut + compte + "\n[mep_element_0]\nmep trans = 3 0 0\n");
        NCObjetSetMep set;
        ASSERT_EQ(set.Charge(m_Dossier.Win("bruts/m.set")), 0) << compte;
        ASSERT_EQ(set.GetNbMisesEnPosition(), 2u) << compte;
        EXPECT_FLOAT_EQ(set.GetMiseEnPositionElement(1)->GetTranslation(0), 0.0f);
        // Without a count, only the number of placements and the default of element 1 are checked,
        // not whether the chapter of element 0 was read.
        if (*compte) {
            EXPECT_FLOAT_EQ(set.GetMiseEnPositionElement(0)->GetTranslation(0), 3.0f);
        }
    }
}

TEST_F(NCObjetSetMepTest, EqualPlacementLeavesTheFrameAndRemovalKeepsTheListsTogether)
{
    NCObjetSetMep set;
    for (int i = 0; i < 3; ++i) set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    set.SetMiseEnPositionElement(0, Placement(7, 0));
    const NCRepere3D marque(NCVecteur3D(1, 2, 3));
    // The frame is moved away from its placement on purpose: if setting the equal placement again
    // placed the element, its origin would return to (7, 0, 0).
    set.GetElement(0)->SetPosition(marque);
    set.SetMiseEnPositionElement(0, Placement(7, 0));
    EXPECT_TRUE(set.GetElement(0)->GetPosition().GetOrigine().EgalAvecTolerance(NCVecteur3D(1, 2, 3), 1e-6f));

    // An index out of range answers 3 and removes nothing.
    EXPECT_EQ(set.SupprimeElement(7), 3);
    EXPECT_EQ(set.GetNbElements(), 3u);
    set.SetMiseEnPositionElement(2, Placement(9, 0));
    // Element 2 slides down to index 1 and must bring its placement of 9 along.
    EXPECT_EQ(set.SupprimeElement(1), 2);
    EXPECT_EQ(set.GetNbElements(), 2u);
    EXPECT_FLOAT_EQ(set.GetMiseEnPositionElement(1)->GetTranslation(0), 9.0f);

    // Added placements accumulate, 2 + 3 = 5, and here the set's frame follows without a call to
    // PlaceEnsemble.
    set.AjouteMiseEnPosition(Placement(2, 0));
    set.AjouteMiseEnPosition(Placement(3, 0));
    EXPECT_FLOAT_EQ(set.GetMiseEnPosition().GetTranslation(0), 5.0f);
    EXPECT_TRUE(set.GetPosition().GetOrigine().EgalAvecTolerance(NCVecteur3D(5, 0, 0), 1e-6f));

    std::unique_ptr<NCObjetGraphique> copie(set.Dupliquer());
    auto* mep = dynamic_cast<NCObjetSetMep*>(copie.get());
    ASSERT_NE(mep, nullptr);
    EXPECT_EQ(mep->GetNbMisesEnPosition(), 2u);
    EXPECT_EQ(mep->GetElement(1)->GetObjetCol()->GetNombreFaces(), set.GetElement(1)->GetObjetCol()->GetNombreFaces());
}

} // namespace
