// The cut-plane panel on the sample plan stepped in a dynamic run: a plane made at the
// block's centre, placed by a pick, the slider and a step, seen as the stock's red cap once
// applied and kept in the plan after OK; Cancel brings the planes of the last OK back; and
// the application's panels stand one at a time.
#include <gtest/gtest.h>

#include <QTest>

#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammePlansCoupe.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/sets/NCBrut.h"
#include "services/messages/CMessage.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CCommandesElement.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/simulation/CMesureDlg.h"
#include "ui/simulation/CPlansCoupeDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using D = CPlansCoupeDlg;

// A main frame that serves the simulation thread's messages without a window.
class CCadrePlans : public SECMDIFrameWnd, public NCCadreDocument, public NCCadreSimulation {
public:
    void PosteMessage(UINT message, WPARAM w, LPARAM l) override { sansFenetre.PosteMessage(message, w, l); }
    bool IsVisible() const override { return false; }
    NCCadreSansFenetre sansFenetre;
};

int PixelsRouges(CScene& scene)
{
    return ComptePixels(scene, [](const BYTE* p) { return p[0] > 120 && p[1] < 40 && p[2] < 40; });
}

class PlansCoupeDlgTest : public PlanSceneEssai<CCadrePlans> {
protected:
    void SetUp() override
    {
        PlanSceneEssai<CCadrePlans>::SetUp();
        InstalleFonctionsVues();
        gamme = document->GetGamme();
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(NCIterateurSimu::DYNAMIQUE);
        gamme->SetGammeSimulation(simulation);
        static_cast<CCadrePlans*>(application.m_pMainWnd)->sansFenetre.SetGamme(gamme);
        // The vice and the machine's table hold the block: they are not drawn.
        CCommandesElement commandes;
        for (int type : {NCGammeElement::TYPE_BRIDE, NCGammeElement::TYPE_MACHINE})
            ASSERT_TRUE(commandes.SetTypeAffichage(gamme->GetPremierElement(type), vue->GetObjetScene(), 0, 3));
        SynchroniseVues();
        vue->SendMessage(WM_COMMAND, ID_VUE_REPERE_PIECE, 0);
        brut = static_cast<NCGammeBrut*>(gamme->GetPremierElement(NCGammeElement::TYPE_BRUT))->GetBrut();
        ASSERT_NE(brut, nullptr);
    }
    void TearDown() override
    {
        if (GetSimulation()) ArreteSimulation();
        PlanSceneEssai<CCadrePlans>::TearDown();
    }
    // The run stepped once, paused.
    void Pas()
    {
        document->OnUsinerPasAPas();
        ASSERT_TRUE(AttendQue([] { return IsSimulationEnPause(); }));
    }
    D* Ouvre()
    {
        document->OnPlansCoupe();
        D* dialogue = application.GetPlansCoupe();
        return dialogue && dialogue->GetSafeHwnd() && dialogue->IsWindowVisible() ? dialogue : nullptr;
    }
    static int Curseur(D& d) { return static_cast<CSliderCtrl*>(d.GetDlgItem(D::IDC_CURSEUR))->GetPos(); }
    static void Clique(D& d, int id) { d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // The window point of a point of the block's frame.
    CPoint Fenetre(const NCVecteur3D& p)
    {
        CScene& scene = vue->GetScene();
        const NCRepere3D place = scene.GetEtat()->GetBruts().Element(0)->GetRepereGlobal();
        const NCVecteur3D f =
            scene.SceneVersFenetre(scene.GetEtat()->GetRepereVue(&scene).TransformePoint(place.TransformePoint(p)));
        return CPoint(int(f.x), int(f.y));
    }

    NCGammeSelection* gamme = nullptr;
    NCBrut* brut = nullptr;
};

} // namespace

TEST_F(PlansCoupeDlgTest, APlanPlacedByAPickTheSliderAndAStepCutsTheStockAndStaysAfterOK)
{
    // Without a simulation there is nothing to cut: no panel.
    EXPECT_EQ(Ouvre(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Pas());
    const int sansCoupe = PixelsRouges(vue->GetScene());
    D* dialogue = Ouvre();
    ASSERT_NE(dialogue, nullptr);
    NCGammePlansCoupe* element = dialogue->GetElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(gamme->GetPremierElement(NCGammeElement::TYPE_PLANS_COUPE), element);
    EXPECT_EQ(vue->GetScene().GetOutilMesure(), D::MODE_CLIC);
    EXPECT_FALSE(IsActif(*dialogue, D::IDC_BRUT)) << "one stock: nothing to choose";
    // Every button is a picture button, the three of the list flat and centred.
    const struct {
        int id;
        UINT bitmap;
        bool plat;
    } boutons[] = {{IDOK, 842, false},
                   {IDCANCEL, 841, false},
                   {D::IDC_APPLIQUER, 909, false},
                   {D::IDC_RESTAURER, 886, false},
                   {D::IDC_DEVALIDER, 910, false},
                   {D::IDC_NOUVEAU, 808, true},
                   {D::IDC_SUPPRIMER, 804, true},
                   {D::IDC_INVERSER, 802, true}};
    for (const auto& b : boutons) {
        auto* bouton = dynamic_cast<NCBitmapButton*>(dialogue->GetDlgItem(b.id));
        ASSERT_NE(bouton, nullptr) << b.id;
        EXPECT_EQ(bouton->GetBitmapId(), b.bitmap);
        EXPECT_FALSE(bouton->GetBitmap().IsVide()) << b.bitmap;
        EXPECT_EQ(bool(bouton->IsPlat()), b.plat) << b.id;
        EXPECT_EQ(bouton->GetAlignement(), b.plat ? NCBitmapButton::CENTRE : NCBitmapButton::GAUCHE);
    }

    // The first plane, by a click on New: the block's centre (its frame spans -10..50,
    // -10..30, -20..0), normal Z.
    QWidget* nouveau = dialogue->GetDlgItem(D::IDC_NOUVEAU)->GetWidget();
    QTest::mouseClick(nouveau, Qt::LeftButton, Qt::NoModifier, nouveau->rect().center());
    ASSERT_EQ(element->GetPlans().GetNombre(), 1u);
    NCPlansCoupe* plan = element->GetPlans().Element(0);
    EXPECT_EQ(plan->GetNumero(), 1);
    EXPECT_NEAR((plan->GetPoint() - NCVecteur3D(20, 10, -10)).Norme(), 0.0f, 1e-3f);
    EXPECT_NEAR((plan->GetNormale() - NCVecteur3D(0, 0, 1)).Norme(), 0.0f, 1e-5f);
    EXPECT_EQ(Curseur(*dialogue), 50);
    auto* liste = static_cast<CListBox*>(dialogue->GetDlgItem(D::IDC_LISTE));
    CString texte;
    liste->GetText(0, texte);
    EXPECT_EQ(texte, GetMessage(2, MsgPlansCoupe::GROUPE, MsgPlansCoupe::PLAN, 0) + "   01");

    // A picked point on the block's top: the plane goes up to it, the top face of the box.
    Clique(*dialogue, D::IDC_POINT_CLIQUE);
    EXPECT_EQ(dialogue->GetModePosition(), 0);
    const CPoint dessus = Fenetre(NCVecteur3D(35, 15, 0));
    vue->ActionPoint(dessus.x, dessus.y);
    EXPECT_NEAR(plan->GetPoint().z, 0.0f, 0.05f);
    EXPECT_EQ(Curseur(*dialogue), 100);

    // The slider at 25 puts it a quarter up the block, a step of 2 down from there.
    auto* curseur = static_cast<CSliderCtrl*>(dialogue->GetDlgItem(D::IDC_CURSEUR));
    curseur->SetPos(25);
    curseur->NoteDeplacement(TB_THUMBTRACK);
    EXPECT_NEAR(plan->GetPoint().z, -15.0f, 1e-3f);
    dialogue->SetDlgItemText(D::IDC_PAS, "2");
    auto* spin = static_cast<CSpinButtonCtrl*>(dialogue->GetDlgItem(D::IDC_SPIN));
    spin->Pas(-1);
    EXPECT_NEAR(plan->GetPoint().z, -17.0f, 1e-3f);
    EXPECT_EQ(Curseur(*dialogue), 15);
    // A step that leaves the block does nothing.
    dialogue->SetDlgItemText(D::IDC_PAS, "10");
    spin->Pas(-1);
    EXPECT_NEAR(plan->GetPoint().z, -17.0f, 1e-3f);
    // A coordinate typed as "nan" or "inf" reads 0, as a word does.
    for (const char* mauvais : {"nan", "-inf", "1e40"}) {
        dialogue->SetDlgItemText(D::IDC_X, mauvais);
        CWnd* x = dialogue->GetDlgItem(D::IDC_X);
        dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_X, EN_KILLFOCUS), LPARAM(x->GetSafeHwnd()));
        EXPECT_FLOAT_EQ(plan->GetPoint().x, 0.0f) << mauvais;
        EXPECT_NEAR(plan->GetPoint().z, -17.0f, 1e-3f) << mauvais;
    }

    // In red, applied: the block cut 17 mm down shows its cap from above.
    dialogue->SendMessage(D::WM_COULEUR_PUIT, D::IDC_PUIT, LPARAM(0x0000FF));
    Clique(*dialogue, D::IDC_APPLIQUER);
    ASSERT_EQ(brut->GetPlansCoupe().GetNombre(), 1u);
    const int coupe = PixelsRouges(vue->GetScene());
    EXPECT_GT(coupe, sansCoupe + 200);

    // OK keeps the plane in the plan and the cut in the scene; the panel goes.
    Clique(*dialogue, IDOK);
    EXPECT_EQ(application.GetPlansCoupe(), nullptr);
    ASSERT_EQ(element->GetPlansSauves().GetNombre(), 1u);
    EXPECT_NEAR(element->GetPlansSauves().Element(0)->GetPoint().z, -17.0f, 1e-3f);
    EXPECT_NE(vue->GetScene().GetOutilMesure(), D::MODE_CLIC);
    EXPECT_GT(PixelsRouges(vue->GetScene()), sansCoupe + 200);
}

TEST_F(PlansCoupeDlgTest, CancelBringsBackThePlanesOfTheLastOKAndNumbersStayAfterADeletion)
{
    ASSERT_NO_FATAL_FAILURE(Pas());
    D* dialogue = Ouvre();
    ASSERT_NE(dialogue, nullptr);
    NCGammePlansCoupe* element = dialogue->GetElement();
    for (int i = 0; i < 3; ++i) Clique(*dialogue, D::IDC_NOUVEAU);
    ASSERT_EQ(element->GetPlans().GetNombre(), 3u);
    // The later planes copy the normal before them and take the next number.
    EXPECT_EQ(element->GetPlans().Element(2)->GetNumero(), 3);
    EXPECT_NEAR((element->GetPlans().Element(2)->GetNormale() - NCVecteur3D(0, 0, 1)).Norme(), 0.0f, 1e-5f);
    // Reversing keeps the point, and the slider, which runs from the box's low side to its
    // high side whichever way the normal points.
    auto* liste = static_cast<CListBox*>(dialogue->GetDlgItem(D::IDC_LISTE));
    liste->SetCurSel(0);
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_LISTE, LBN_SELCHANGE), 0);
    auto* curseur = static_cast<CSliderCtrl*>(dialogue->GetDlgItem(D::IDC_CURSEUR));
    curseur->SetPos(80);
    curseur->NoteDeplacement(TB_THUMBTRACK);
    const NCVecteur3D avant = element->GetPlans().Element(0)->GetPoint();
    Clique(*dialogue, D::IDC_INVERSER);
    EXPECT_NEAR((element->GetPlans().Element(0)->GetNormale() - NCVecteur3D(0, 0, -1)).Norme(), 0.0f, 1e-5f);
    EXPECT_NEAR((element->GetPlans().Element(0)->GetPoint() - avant).Norme(), 0.0f, 1e-5f);
    EXPECT_EQ(Curseur(*dialogue), 80);
    // The second plane deleted: the others keep numbers 1 and 3.
    liste->SetCurSel(1);
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_LISTE, LBN_SELCHANGE), 0);
    Clique(*dialogue, D::IDC_SUPPRIMER);
    ASSERT_EQ(element->GetPlans().GetNombre(), 2u);
    EXPECT_EQ(element->GetPlans().Element(0)->GetNumero(), 1);
    EXPECT_EQ(element->GetPlans().Element(1)->GetNumero(), 3);
    EXPECT_EQ(liste->GetCount(), 2);
    Clique(*dialogue, IDOK);

    // Opened again: the two planes; one more, one deleted, then Cancel.
    dialogue = Ouvre();
    ASSERT_NE(dialogue, nullptr);
    ASSERT_EQ(element->GetPlans().GetNombre(), 2u);
    Clique(*dialogue, D::IDC_NOUVEAU);
    Clique(*dialogue, D::IDC_SUPPRIMER);
    Clique(*dialogue, D::IDC_SUPPRIMER);
    ASSERT_EQ(element->GetPlans().GetNombre(), 1u);
    Clique(*dialogue, IDCANCEL);
    EXPECT_EQ(application.GetPlansCoupe(), nullptr);
    ASSERT_EQ(element->GetPlans().GetNombre(), 2u);
    EXPECT_EQ(element->GetPlans().Element(1)->GetNumero(), 3);
    // The stock is cut by the restored planes.
    EXPECT_EQ(brut->GetPlansCoupe().GetNombre(), 2u);

    // Once the run has gone OK has nothing to validate against and the panel stays; Cancel
    // still drops the planes not validated.
    dialogue = Ouvre();
    ASSERT_NE(dialogue, nullptr);
    Clique(*dialogue, D::IDC_NOUVEAU);
    ArreteSimulation();
    Clique(*dialogue, IDOK);
    ASSERT_EQ(application.GetPlansCoupe(), dialogue);
    EXPECT_TRUE(dialogue->IsWindowVisible());
    EXPECT_EQ(element->GetPlansSauves().GetNombre(), 2u);
    Clique(*dialogue, IDCANCEL);
    EXPECT_EQ(application.GetPlansCoupe(), nullptr);
    EXPECT_EQ(element->GetPlans().GetNombre(), 2u);
}

TEST_F(PlansCoupeDlgTest, OpeningOnePanelClosesTheOther)
{
    ASSERT_NO_FATAL_FAILURE(Pas());
    ASSERT_NE(application.OuvreMesure(), nullptr);
    ASSERT_NE(application.GetDlgMesure(), nullptr);
    D* dialogue = Ouvre();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(application.GetDlgMesure(), nullptr);
    // The measure panel closes the cut planes in turn, which give the scenes' clicks back.
    CMesureDlg* mesure = application.OuvreMesure();
    ASSERT_NE(mesure, nullptr);
    EXPECT_EQ(application.GetPlansCoupe(), nullptr);
    EXPECT_NE(vue->GetScene().GetOutilMesure(), D::MODE_CLIC);
    EXPECT_EQ(application.GetDlgMesure(), mesure);
    // The display parameters of an element close the measure panel.
    ASSERT_NE(application.OuvreParametresScene(gamme->GetPremierElement(NCGammeElement::TYPE_BRUT), -1, nullptr),
              nullptr);
    EXPECT_EQ(application.GetDlgMesure(), nullptr);
    application.FermePanneaux();
    EXPECT_EQ(application.GetDlgAffichage(), nullptr);
}
