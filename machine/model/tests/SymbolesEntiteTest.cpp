// The symbols of a machine entity's display state: where the link symbol stands and which
// arrows it shows for each kind of link, when it is built again, and the highlight.
#include <gtest/gtest.h>

#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/NCObjetElement.h"

namespace {

// An axis entity shown by one box from (0, 0, 0) to (20, 10, 4), with its link symbol on.
class SymbolesEntiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        entite.SetIhm(true);
        boite = entite.AjouteElement();
        boite->SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(20, 10, 4));
        entite.GetIhm()->SetRenduLiaison(true);
    }
    NCDessinLiaison& Symbole() { return entite.GetIhm()->GetDessinLiaison(); }
    NCMachineEntite entite;
    NCObjetElement* boite = nullptr;
    NCGL scene; // no context: the symbols are built, nothing is drawn
};

TEST_F(SymbolesEntiteTest, TheLinkSymbolStandsAndPointsByItsKind)
{
    NCRepere3D repere;
    repere.SetAxesGlobaux(1, 2); // X along global Y, Y along global Z
    repere.SetOrigine(NCVecteur3D(5, 6, 7));
    const struct Cas {
        const char* nom;
        unsigned type;
        unsigned element;
        NCVecteur3D centre, direction;
        NCVecteur3D ancre;
        int fleches[3];
        NCVecteur3D axeTroisieme;
    } cas[] = {
        {"translation: at the box's end along the direction",
         NCLiaison::TRANSLATION,
         NCMachineEntite::ELEMENT_Axe,
         NCVecteur3D(),
         NCVecteur3D(2, 0, 0),
         NCVecteur3D(20, 5, 2),
         {14, 15, 18},
         NCVecteur3D(1, 0, 0)},
        {"rotation: on the axis line, at the box's end",
         NCLiaison::ROTATION,
         NCMachineEntite::ELEMENT_Axe,
         NCVecteur3D(3, 3, 0),
         NCVecteur3D(0, 0, 1),
         NCVecteur3D(3, 3, 4),
         {14, 15, 17},
         NCVecteur3D(0, 0, 1)},
        {"fixed frame of an axis: its origin",
         NCLiaison::FIXE,
         NCMachineEntite::ELEMENT_Axe,
         NCVecteur3D(),
         NCVecteur3D(0, 0, 1),
         NCVecteur3D(5, 6, 7),
         {14, 15, 16},
         NCVecteur3D(1, 0, 0)},
        {"fixed frame of a table: the origin",
         NCLiaison::FIXE,
         NCMachineEntite::ELEMENT_Table,
         NCVecteur3D(),
         NCVecteur3D(0, 0, 1),
         NCVecteur3D(0, 0, 0),
         {14, 15, 16},
         NCVecteur3D(0, 0, 1)},
        {"ball joint: three pins at its centre",
         NCLiaison::ROTULE,
         NCMachineEntite::ELEMENT_Axe,
         NCVecteur3D(1, 2, 3),
         NCVecteur3D(0, 0, 1),
         NCVecteur3D(),
         {19, 19, 19},
         NCVecteur3D(0, 0, 1)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        entite.SetType(c.element);
        NCLiaison& l = entite.GetLiaison();
        l.SetType(c.type);
        l.SetCentre(c.centre);
        l.SetDirection(c.direction);
        l.SetRepereFixe(repere);
        entite.GetIhm()->Reinitialise();
        entite.GetIhm()->SetRenduLiaison(true);
        // A table shown in every view has its frame for a symbol: hidden in one, its link.
        if (c.element == NCMachineEntite::ELEMENT_Table) entite.Cache(1);
        entite.Dessiner(&scene);
        if (c.type != NCLiaison::ROTULE) {
            EXPECT_TRUE(Symbole().GetAncre().EgalAvecTolerance(c.ancre, 1e-4f))
                << Symbole().GetAncre().x << " " << Symbole().GetAncre().y << " " << Symbole().GetAncre().z;
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Symbole().GetFleche(i).GetType(), c.fleches[i]) << i;
        NCObjetFleche& troisieme = Symbole().GetFleche(2);
        EXPECT_TRUE(troisieme.GetPosition().GetAxeZ().EgalAvecTolerance(c.axeTroisieme, 1e-4f));
        if (c.type == NCLiaison::ROTULE) {
            EXPECT_TRUE(troisieme.GetPosition().GetOrigine().EgalAvecTolerance(c.centre, 1e-4f));
        }
        if (c.type != NCLiaison::TRANSLATION) {
            EXPECT_EQ(troisieme.GetTypeAff(0), 2);
        }
    }
    // The fixed frame's first arrow points along the frame's X axis, the second along its Y.
    entite.SetType(NCMachineEntite::ELEMENT_Axe);
    entite.GetLiaison().SetType(NCLiaison::FIXE);
    entite.GetIhm()->Reinitialise();
    entite.GetIhm()->SetRenduLiaison(true);
    entite.Dessiner(&scene);
    EXPECT_TRUE(Symbole().GetFleche(0).GetPosition().GetAxeZ().EgalAvecTolerance(NCVecteur3D(0, 1, 0), 1e-4f));
    EXPECT_TRUE(Symbole().GetFleche(1).GetPosition().GetAxeZ().EgalAvecTolerance(NCVecteur3D(0, 0, 1), 1e-4f));
}

TEST_F(SymbolesEntiteTest, TheAxisFrameStandsAtTheEntityPlacementForATableOrHeadOrWhenAsked)
{
    NCRepere3D place;
    place.SetAxesGlobaux(1, 2);
    place.SetOrigine(NCVecteur3D(30, -4, 12));
    entite.SetPosition(place);
    NCBoite3D b;
    const auto centre = [&] { return (b.GetMin() + b.GetMax()) * 0.5f; };
    // A table shown in every view has its frame for a link symbol, not the arrows.
    entite.SetType(NCMachineEntite::ELEMENT_Table);
    entite.Dessiner(&scene);
    ASSERT_TRUE(entite.GetIhm()->GetBoiteRepere(b));
    EXPECT_TRUE(centre().EgalAvecTolerance(place.GetOrigine(), 1e-3f));
    // An axis shows it (with its label) only when the frame is asked for.
    entite.SetType(NCMachineEntite::ELEMENT_Axe);
    entite.SetPosition(NCRepere3D());
    entite.GetIhm()->SetRenduLiaison(false);
    entite.Dessiner(&scene);
    ASSERT_TRUE(entite.GetIhm()->GetBoiteRepere(b));
    EXPECT_TRUE(centre().EgalAvecTolerance(place.GetOrigine(), 1e-3f));
    entite.GetIhm()->SetAfficheRepere(true);
    entite.Dessiner(&scene);
    ASSERT_TRUE(entite.GetIhm()->GetBoiteRepere(b));
    EXPECT_TRUE(centre().EgalAvecTolerance(NCVecteur3D(), 1e-3f));
}

TEST_F(SymbolesEntiteTest, TheSymbolIsBuiltAtTheFirstDrawingAndAgainOnlyForARealChange)
{
    entite.GetLiaison().SetType(NCLiaison::TRANSLATION);
    entite.GetLiaison().SetDirection(NCVecteur3D(1, 0, 0));
    // Nothing changed since the entity was made, yet the first drawing builds the arrow.
    EXPECT_EQ(Symbole().GetFleche(2).GetType(), 16);
    entite.Dessiner(&scene);
    EXPECT_EQ(Symbole().GetFleche(2).GetType(), 18);
    EXPECT_FLOAT_EQ(Symbole().GetAncre().x, 20.0f);
    // A box grown by 0.05 keeps the symbol; by 0.2 it is built again.
    boite->SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(20.05f, 10, 4));
    entite.Dessiner(&scene);
    EXPECT_FLOAT_EQ(Symbole().GetAncre().x, 20.0f);
    boite->SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(20.2f, 10, 4));
    entite.Dessiner(&scene);
    EXPECT_NEAR(Symbole().GetAncre().x, 20.2f, 1e-4f);
    // Switched off, the symbol is not looked at.
    entite.GetIhm()->SetRenduLiaison(false);
    boite->SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(30, 10, 4));
    entite.Dessiner(&scene);
    EXPECT_NEAR(Symbole().GetAncre().x, 20.2f, 1e-4f);
}

TEST_F(SymbolesEntiteTest, AHighlightShadesTheEntityAndItsEndGivesEachViewItsTypeBack)
{
    entite.SetTypeAff(0, 0);
    entite.SetTypeAff(1, 1);
    entite.GetIhm()->Surligne(true);
    EXPECT_TRUE(entite.GetIhm()->IsSurligne());
    EXPECT_EQ(entite.GetTypeAff(0), 2);
    EXPECT_EQ(entite.GetTypeAff(1), 2);
    EXPECT_TRUE(entite.IsSurligne(0));
    entite.GetIhm()->Surligne(false);
    EXPECT_EQ(entite.GetTypeAff(0), 0);
    EXPECT_EQ(entite.GetTypeAff(1), 1);
    EXPECT_FALSE(entite.IsSurligne(0));
}

} // namespace
