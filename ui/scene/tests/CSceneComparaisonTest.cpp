// The comparison of the machined stock of the sample plan's Z-buffer run with its part, drawn
// in the scene window: seen from above, the block's top left standing inside the groove shows
// in the excess colour and the groove's floor, cut 0.5 mm too deep, in the gouge colour; by
// distances the scene takes the new picture; cleared, the plan is drawn alone again.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCOngletMesures.h"
#include "engines/simulation/NCSimuComparaison.h"
#include "engines/simulation/PiloteSimulation.h"
#include "engines/simulation/tests/PiecePocheEssai.h"
#include "engines/zbuffer/solid/ZBSolid.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/settings/NCComparParam.h"
#include "services/messages/CMessage.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

class SceneComparaison : public SimulationSceneEssai {
protected:
    using RGB = std::array<int, 3>;
    // The window point of a point of the stock's frame.
    static CPoint Fenetre(CScene& scene, const NCRepere3D& place, const NCVecteur3D& p)
    {
        const NCVecteur3D f =
            scene.SceneVersFenetre(scene.GetEtat()->GetRepereVue(&scene).TransformePoint(place.TransformePoint(p)));
        return CPoint(int(f.x), int(f.y));
    }
    // The scene drawn again, and its pixel at a window point.
    static RGB Pixel(CScene& scene, CPoint p)
    {
        scene.Redessine();
        scene.ActiveContexte();
        BYTE c[4] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(p.x, scene.GetHauteur() - 1 - p.y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, c);
        return {c[0], c[1], c[2]};
    }
    // A band's colour as the comparison paints it without shading.
    static RGB Bande(NCComparParam& parametres, int bande)
    {
        const NCCouleurBase c = parametres.GetCouleur(bande).GetCouleurBase();
        return {int(c.GetRouge() * 200.0f), int(c.GetVert() * 200.0f), int(c.GetBleu() * 200.0f)};
    }
    // The colour of the comparison's picture at the cell of a point of the stock's frame.
    static RGB CouleurImage(const NCSimuComparaison& comparaison, const NCVecteur3D& p)
    {
        const NCVecteur3D q =
            comparaison.GetRepereImage().TransformePoint(comparaison.GetRepereBrut().Inverse().TransformePoint(p));
        const NCImageProfondeur& image = comparaison.GetImage();
        const int x = int(std::floor(q.x + 0.5f)), y = int(std::floor(q.y + 0.5f));
        if (x < 0 || y < 0 || x >= image.largeur || y >= image.hauteur) return {-1, -1, -1};
        const uint8_t* c = &image.couleurs[3 * size_t(y * image.largeur + x)];
        return {c[2], c[1], c[0]};
    }
    static bool Proche(const RGB& a, const RGB& b)
    {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 2) return false;
        return true;
    }

    // The sample run in the Z-buffer with its part where the stock stands, seen from above
    // on the 60 x 40 block: the block's top left inside the groove stands 3.5 mm above the
    // part's floor (excess), the groove's floor lies 0.5 mm below it (gouge).
    void Prepare()
    {
        ASSERT_NO_FATAL_FAILURE(Simule(NCGammeSimulation::SIMULATION_ZBUFFER));
        CScene& scene = vue->GetScene();
        gamme = document->GetGamme();
        NCSimuThread* thread = GetThreadSimulation(gamme);
        ASSERT_NE(thread, nullptr);
        zb = dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur());
        ASSERT_NE(zb, nullptr);
        PiecePoche(*element.GetObjetCol());
        ASSERT_NE(PosePiece(*zb, element), nullptr);
        scene.VueXY();
        const NCRepere3D place = scene.GetEtat()->GetBruts().Element(0)->GetRepereGlobal();
        scene.AjusteVueSur(
            scene.GetEtat()->GetRepereVue(&scene).TransformePoint(place.TransformePoint(NCVecteur3D(20, 10, -10))),
            40.0f);
        scene.Redessine();
        excess = Fenetre(scene, place, NCVecteur3D(20, 15, 0));
        gouge = Fenetre(scene, place, NCVecteur3D(20, -2, -4));
        parametres = gamme->GetComparParam();
        parametres->SetDegrade(false);
        comparaison = &thread->GetComparaison();
        comparaison->SetBrutPiece(0, 0);
    }
    // The stock compared with the part in that mode.
    bool Compare(int mode)
    {
        parametres->SetMode(mode);
        return comparaison->Calcule(*gamme, *parametres, nullptr);
    }

    NCObjetElement element;
    NCGammeSelection* gamme = nullptr;
    NCIterateurSimuZb* zb = nullptr;
    NCComparParam* parametres = nullptr;
    NCSimuComparaison* comparaison = nullptr;
    CPoint excess, gouge;
};

} // namespace

TEST_F(SceneComparaison, TheResultStandsInTheSceneInItsBandColoursUntilItIsCleared)
{
    ASSERT_NO_FATAL_FAILURE(Prepare());
    CScene& scene = vue->GetScene();
    const RGB fond = Pixel(scene, excess), fondGouge = Pixel(scene, gouge);

    // Switched into the comparison display before anything is compared: the plan alone.
    EXPECT_EQ(CScene::PasseModeComparaison(&scene), 0);
    EXPECT_FALSE(scene.IsResultatComparaisonAffiche());
    EXPECT_EQ(Pixel(scene, excess), fond);
    ASSERT_TRUE(Compare(0));
    EXPECT_TRUE(scene.IsResultatComparaisonAffiche());
    EXPECT_TRUE(Proche(Pixel(scene, excess), Bande(*parametres, 0))) << "the excess in colour 0";
    EXPECT_TRUE(Proche(Pixel(scene, gouge), Bande(*parametres, 9))) << "the gouge in colour 9";
    EXPECT_EQ(scene.GetModeAffichage(), 19) << "the comparison display stays";

    // By distances the scene takes the new picture: the floor in the colour of its cell's
    // band, the block's uncut top in the stock's own colour.
    ASSERT_TRUE(Compare(1));
    const RGB fondBande = CouleurImage(*comparaison, NCVecteur3D(20, -2, -4));
    EXPECT_TRUE(Proche(Pixel(scene, gouge), fondBande));
    const RGB dessus = CouleurImage(*comparaison, NCVecteur3D(20, 15, 0));
    EXPECT_EQ(dessus[0], dessus[1]) << "grey";
    EXPECT_TRUE(Proche(Pixel(scene, excess), dessus));

    // Cleared, the scene draws the plan alone, in the comparison display and out of it.
    comparaison->Efface();
    EXPECT_FALSE(scene.IsResultatComparaisonAffiche());
    EXPECT_EQ(Pixel(scene, excess), fond);
    EXPECT_EQ(CScene::QuitteModeComparaison(&scene), 19);
    EXPECT_EQ(Pixel(scene, gouge), fondGouge);
}

// In the dialog's right-click mode a click measures the comparison where the result is drawn:
// by zones the distance to the part of the excess's surface and of the gouge's floor, by
// distances the stock's distance to the part; nothing off the result.
TEST_F(SceneComparaison, AClickInTheComparisonsRightClickModeMeasuresTheDeviationThere)
{
    ASSERT_NO_FATAL_FAILURE(Prepare());
    CScene& scene = vue->GetScene();
    NCOngletMesuresTexte onglet;
    scene.SetOngletMesures(&onglet);
    vue->SetModeClicDroit(CScene::MODE_CLIC_COMPARAISON);
    ASSERT_TRUE(scene.IsMesureComparaisonActive());
    CScene::PasseModeComparaison(&scene);
    scene.ActionSelection(gouge.x, gouge.y);
    EXPECT_TRUE(onglet.GetTexte().IsEmpty()) << "nothing compared yet";

    ASSERT_TRUE(Compare(0));
    struct Cas {
        CPoint point;
        int texte;
        float valeur;
    };
    for (const Cas& c : {Cas{excess, 14, 3.5f}, Cas{gouge, 15, 0.5f}}) {
        onglet.Efface();
        scene.ActionSelection(c.point.x, c.point.y);
        const CString texte = onglet.GetTexte();
        const CString cle = GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, c.texte) + " = ";
        ASSERT_EQ(texte.Find(cle), 0) << static_cast<const char*>(texte);
        EXPECT_NEAR(std::atof(static_cast<const char*>(texte) + cle.GetLength()), c.valeur, 0.05f)
            << static_cast<const char*>(texte);
    }
    onglet.Efface();
    scene.ActionSelection(2, 2);
    EXPECT_TRUE(onglet.GetTexte().IsEmpty()) << "the background";

    ASSERT_TRUE(Compare(1));
    onglet.Efface();
    scene.ActionSelection(gouge.x, gouge.y);
    EXPECT_EQ(onglet.GetTexte().Find(GetMessage(14, MsgMesures::GROUPE, MsgMesures::RUBRIQUE, MsgMesures::TALONNAGE)),
              0)
        << "the floor lies in the part";
    vue->FinModeClicDroit();
    EXPECT_FALSE(scene.IsMesureComparaisonActive());
    scene.SetOngletMesures(nullptr);
}
