// The scene lights panel on the sample plan given a light element: opened from the element's
// command, a lower intensity darkens the scene's picture and Cancel gives the lights and the
// picture back; the limits of seven lights and of one light, a cell out of range, the cone's
// top; a second panel closes the first.
#include <gtest/gtest.h>

#include "core/files/TexteValeurs.h"
#include "plan/elements/NCGammeLight.h"
#include "plan/elements/NCLightParam.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "scene/gl/NCLight.h"
#include "services/messages/CMessage.h"
#include "ui/document/CCommandesElement.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/simulation/CLumieresDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using D = CLumieresDlg;

class CCadreLumieres : public SECMDIFrameWnd, public NCCadreDocument {};

class LumieresDlgTest : public PlanSceneEssai<CCadreLumieres> {
protected:
    void SetUp() override
    {
        PlanSceneEssai<CCadreLumieres>::SetUp();
        NCGamme* gamme = document->GetGamme();
        element = static_cast<NCGammeLight*>(gamme->CreerElement(NCGammeElement::TYPE_LIGHT));
        gamme->AjouteElement(element);
        element->SetCharge(true);
    }
    // The sum of the picture's bytes.
    long Clairs()
    {
        long somme = 0;
        ComptePixels(vue->GetScene(), [&somme](const BYTE* p) {
            somme += p[0] + p[1] + p[2];
            return false;
        });
        return somme;
    }
    // As the plan tree's command on the element does.
    D* Ouvre()
    {
        CCommandesElement commandes;
        commandes.EditeElement(element);
        return application.GetLumieres();
    }
    static void Glisse(D& d, int id, int position)
    {
        auto* curseur = static_cast<CSliderCtrl*>(d.GetDlgItem(id));
        curseur->SetPos(position);
        curseur->NoteDeplacement(TB_THUMBTRACK);
    }
    static void Clique(D& d, int id) { d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    NCGammeLight* element = nullptr;
};

} // namespace

TEST_F(LumieresDlgTest, ALowerIntensityDarkensTheSceneAndCancelRestoresIt)
{
    element->SetAmbiant(0.1f);
    const long avant = Clairs();
    // The first light switched off gives the measure of what it lights.
    element->GetLumiere(0)->GetLumiere()->SetActive(false);
    const long eteinte = Clairs();
    element->GetLumiere(0)->GetLumiere()->SetActive(true);
    ASSERT_GT(avant - eteinte, avant / 50) << "the sample plan lit by the element's first light";
    D* dialogue = Ouvre();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(application.GetLumieres(), dialogue);
    auto* grille = static_cast<CListCtrl*>(dialogue->GetDlgItem(D::IDC_GRILLE));
    ASSERT_EQ(grille->GetItemCount(), 3);
    EXPECT_EQ(grille->GetItemText(0, 0), "100");
    EXPECT_EQ(dialogue->GetLumiereSelectionnee(), 0);

    Glisse(*dialogue, D::IDC_INTENSITE, 10);
    EXPECT_NEAR(element->GetLumiere(0)->GetDiffus(), 10.0f, 1e-3f);
    EXPECT_EQ(grille->GetItemText(0, 0), "10");
    const long sombre = Clairs();
    EXPECT_LT(sombre, avant - (avant - eteinte) / 2);
    Glisse(*dialogue, D::IDC_AMBIANT, 60);
    EXPECT_NEAR(element->GetAmbiant(), 0.6f, 1e-5f);
    Clique(*dialogue, D::IDC_NOUVEAU);
    EXPECT_EQ(element->GetNbLumieres(), 4);

    Clique(*dialogue, IDCANCEL);
    EXPECT_EQ(application.GetLumieres(), nullptr);
    ASSERT_EQ(element->GetNbLumieres(), 3);
    EXPECT_NEAR(element->GetLumiere(0)->GetDiffus(), 100.0f, 1e-3f);
    EXPECT_NEAR(element->GetAmbiant(), 0.1f, 1e-5f);
    EXPECT_EQ(Clairs(), avant);
}

TEST_F(LumieresDlgTest, LimitsCellsAndTheConeTop)
{
    D* dialogue = Ouvre();
    ASSERT_NE(dialogue, nullptr);
    NCScriptBoites boites;
    // Seven lights at most.
    for (int i = 0; i < 5; ++i) Clique(*dialogue, D::IDC_NOUVEAU);
    EXPECT_EQ(element->GetNbLumieres(), 7);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::SCENE_PLUS_SEPT_LUMIERES, 0));
    EXPECT_EQ(dialogue->GetLumiereSelectionnee(), 6);
    // Their OpenGL numbers follow their places.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(element->GetLumiere(i)->GetLumiere()->GetNumero(), i);
    // One light at least.
    for (int i = 0; i < 7; ++i) Clique(*dialogue, D::IDC_SUPPRIMER);
    EXPECT_EQ(element->GetNbLumieres(), 1);
    ASSERT_EQ(boites.GetBoites().size(), 2u);
    EXPECT_EQ(boites.GetBoites()[1].texte,
              GetMessage(2, MsgLumieresScene::GROUPE, MsgLumieresScene::SCENE_GARDE_MOINS_LUMIERE, 0));

    // A cell's value out of its range changes nothing and the cell shows the light again.
    NCLightParam* l = element->GetLumiere(0);
    const float angle = l->GetAngle1();
    dialogue->EditeCellule(0, 2, "400");
    EXPECT_FLOAT_EQ(l->GetAngle1(), angle);
    auto* grille = static_cast<CListCtrl*>(dialogue->GetDlgItem(D::IDC_GRILLE));
    CString texte;
    FormateReel(texte, angle);
    EXPECT_EQ(grille->GetItemText(0, 2), texte);
    dialogue->EditeCellule(0, 2, "90");
    EXPECT_FLOAT_EQ(l->GetAngle1(), 90.0f);
    // The in-place edit of a cell commits as its focus goes.
    CEdit* edition = dialogue->EditeCelluleEnPlace(0, 3);
    ASSERT_NE(edition, nullptr);
    edition->SetWindowText("45");
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_EDITION_CELLULE, EN_KILLFOCUS), LPARAM(edition->GetSafeHwnd()));
    EXPECT_FLOAT_EQ(l->GetAngle2(), 45.0f);

    // A spot: its controls come alive, the cone's top is a cone of 180 degrees.
    EXPECT_FALSE(IsActif(*dialogue, D::IDC_CONE));
    CocheControle(*dialogue, D::IDC_SPOT, true);
    Clique(*dialogue, D::IDC_SPOT);
    ASSERT_TRUE(l->IsPositionnelle());
    EXPECT_TRUE(IsActif(*dialogue, D::IDC_CONE));
    EXPECT_NEAR(l->GetPosition().Norme(), 1.5f * dialogue->GetRayonScene(), 1e-2f * dialogue->GetRayonScene());
    Glisse(*dialogue, D::IDC_CONE, 91);
    EXPECT_FLOAT_EQ(l->GetAngleSpot(), 180.0f);
    Glisse(*dialogue, D::IDC_CONE, 30);
    EXPECT_FLOAT_EQ(l->GetAngleSpot(), 30.0f);
    Clique(*dialogue, IDOK);
    EXPECT_EQ(element->GetNbLumieres(), 1);
}

TEST_F(LumieresDlgTest, ASecondPanelClosesTheFirstWithOK)
{
    D* premier = Ouvre();
    ASSERT_NE(premier, nullptr);
    Glisse(*premier, D::IDC_INTENSITE, 30);
    auto* second = new D(document->GetGamme(), document->GetGamme()->GetNumeroElement(element), nullptr);
    EXPECT_EQ(application.GetLumieres(), second);
    // The first closed with OK: its change stays.
    EXPECT_NEAR(element->GetLumiere(0)->GetDiffus(), 30.0f, 1e-3f);
    ASSERT_TRUE(second->Cree());
    application.FermePanneaux();
    EXPECT_EQ(application.GetLumieres(), nullptr);
}

// A spot's typed coordinates: a figure moves it; "nan", "inf", a word or a figure past a
// float's range leaves its coordinate as it was and shown again.
TEST_F(LumieresDlgTest, ASpotsPositionTakesFiguresOnly)
{
    D* dialogue = Ouvre();
    ASSERT_NE(dialogue, nullptr);
    CocheControle(*dialogue, D::IDC_SPOT, true);
    Clique(*dialogue, D::IDC_SPOT);
    NCLightParam* l = element->GetLumiere(0);
    ASSERT_TRUE(l->IsPositionnelle());
    const int edits[3] = {D::IDC_X, D::IDC_Y, D::IDC_Z};
    const auto Saisit = [&](const char* x, const char* y, const char* z) {
        const char* textes[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) dialogue->SetDlgItemText(edits[k], textes[k]);
        CWnd* edit = dialogue->GetDlgItem(D::IDC_Z);
        dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_Z, EN_KILLFOCUS), LPARAM(edit->GetSafeHwnd()));
    };
    Saisit("10", "-20.5", " 30 ");
    const NCVecteur3D p = l->GetPosition();
    EXPECT_FLOAT_EQ(p.x, 10.0f);
    EXPECT_FLOAT_EQ(p.y, -20.5f);
    EXPECT_FLOAT_EQ(p.z, 30.0f);
    for (const char* mauvais : {"nan", "inf", "-infinity", "1e40", "abc", "12abc", ""}) {
        Saisit(mauvais, mauvais, mauvais);
        const NCVecteur3D q = l->GetPosition();
        EXPECT_FLOAT_EQ(q.x, 10.0f) << mauvais;
        EXPECT_FLOAT_EQ(q.y, -20.5f) << mauvais;
        EXPECT_FLOAT_EQ(q.z, 30.0f) << mauvais;
        EXPECT_EQ(TexteControle(*dialogue, D::IDC_Y), "-20.5") << mauvais;
    }
    Clique(*dialogue, IDCANCEL);
}
