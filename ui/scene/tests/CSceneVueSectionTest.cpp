// The view normal to a stock's section: from the plan tree's command, the scene view picks
// the stock and turns so that its axis is the section's normal and the section's centre lies
// in the middle of the window; a stock without a section leaves the view as it was.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/mesh/NCListeFilPoint.h"
#include "machine/state/NCAttributMep.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "ui/document/CCommandesElement.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

class CCadreSection : public SECMDIFrameWnd, public NCCadreDocument {};

class VueSection : public PlanSceneEssai<CCadreSection> {
protected:
    void SetUp() override
    {
        PlanSceneEssai<CCadreSection>::SetUp();
        element = document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_BRUT);
        ASSERT_NE(element, nullptr);
        NCAttribut* a = nullptr;
        ChercherAttribut(document->GetGamme(), element, a);
        brut = dynamic_cast<NCAttributBrut*>(a);
        ASSERT_NE(brut, nullptr);
        // The sample stock is a set of elements: its first element's object carries the section.
        auto* ensemble = dynamic_cast<NCObjetSet*>(brut->GetObjet());
        ASSERT_NE(ensemble, nullptr);
        ASSERT_GT(ensemble->GetNbElements(), 0u);
        NCObjetElement* premier = ensemble->GetElement(0);
        objet = premier->GetObjetCol();
        ASSERT_NE(objet, nullptr);
        objet->GetContour()->Vide();
        monde = brut->GetRepereGlobal() * ensemble->GetPosition() * premier->GetPosition() * objet->GetPosition();
        vue->GetScene().VueIsometrique();
    }
    // A square loop of side 20 about the centre, in the plane of that normal.
    void AjouteSection(const NCVecteur3D& centre, NCVecteur3D normale)
    {
        normale.Normalise();
        NCVecteur3D u = normale.ProduitVectoriel(NCVecteur3D(0, 1, 0));
        if (u.Norme() < 1e-3f) u = normale.ProduitVectoriel(NCVecteur3D(1, 0, 0));
        u.Normalise();
        longue = u;
        const NCVecteur3D v = normale.ProduitVectoriel(u);
        NCListeFilPoint* contour = objet->GetContour();
        const NCVecteur3D coins[5] = {centre + u * 10 + v * 5, centre - u * 10 + v * 5, centre - u * 10 - v * 5,
                                      centre + u * 10 - v * 5, centre + u * 10 + v * 5};
        for (int i = 0; i < 5; ++i) contour->AjouteElement()->Set(coins[i], i == 0 ? 3 : i == 4 ? 5 : 4);
    }

    NCGammeElement* element = nullptr;
    NCAttributBrut* brut = nullptr;
    NCObjetCol* objet = nullptr;
    NCRepere3D monde;   // the section object's frame in the world
    NCVecteur3D longue; // direction of the section's longest edges
};

TEST_F(VueSection, TheTreeCommandTurnsTheViewNormalToTheStocksSection)
{
    NCBoite3D boite;
    ASSERT_TRUE(objet->CalculeBoite(boite, NCRepere3D()));
    const NCVecteur3D centre = (boite.GetMin() + boite.GetMax()) * 0.5f, normale(1, 0, 1);
    AjouteSection(centre, normale);

    CCommandesElement commandes;
    ASSERT_EQ(commandes.VueNormaleSection(element), vue);
    // The stock is the scene's one picked name and the view's selection.
    EXPECT_EQ(vue->GetAttributSelection(), brut);
    EXPECT_EQ(vue->GetScene().GetNombreNoms(), 1);
    EXPECT_EQ(int(vue->GetScene().GetNomSelectionne()), brut->GetNumero());

    NCVecteur3D n = monde.TourneVecteur(normale);
    n.Normalise();
    // The view's axis is the section's normal.
    const NCVecteur3D axe = vue->GetScene().GetRepereObservateur().TourneVecteur(n);
    EXPECT_NEAR(std::fabs(axe.z), 1.0f, 1e-4f);
    EXPECT_NEAR(axe.x, 0.0f, 1e-4f);
    EXPECT_NEAR(axe.y, 0.0f, 1e-4f);
    // Its X axis follows the longest edge.
    const NCVecteur3D x = vue->GetScene().GetRepereObservateur().TourneVecteur(monde.TourneVecteur(longue));
    EXPECT_NEAR(std::fabs(x.x), 1.0f, 1e-4f);
    // The section's centre is in the middle of the window.
    // Drawn, so that the window mapping is the new view's.
    ComptePixels(vue->GetScene(), [](const BYTE*) { return false; });
    const NCVecteur3D fenetre = vue->GetScene().SceneVersFenetre(monde.TransformePoint(centre));
    EXPECT_NEAR(fenetre.x, vue->GetScene().GetLargeur() * 0.5f, 1.0f);
    EXPECT_NEAR(fenetre.y, vue->GetScene().GetHauteur() * 0.5f, 1.0f);
}

TEST_F(VueSection, AStockWithoutSectionLeavesTheView)
{
    const NCRepere3D avant = vue->GetScene().GetRepereObservateur();
    ASSERT_TRUE(vue->SelectionneAttribut(brut));
    EXPECT_FALSE(vue->VueNormaleSection());
    // Only isolated points: no plane.
    objet->GetContour()->AjouteElement()->Set(NCVecteur3D(1, 2, 3), 6);
    EXPECT_FALSE(vue->VueNormaleSection());
    const NCRepere3D apres = vue->GetScene().GetRepereObservateur();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_FLOAT_EQ(apres.m[i][j], avant.m[i][j]);
    // A part is no stock.
    NCAttribut* bride = nullptr;
    ChercherAttribut(document->GetGamme(), document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_BRIDE), bride);
    ASSERT_TRUE(vue->SelectionneAttribut(bride));
    AjouteSection(NCVecteur3D(), NCVecteur3D(0, 0, 1));
    EXPECT_FALSE(vue->VueNormaleSection());
}

} // namespace
