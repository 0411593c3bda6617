// The lights of a plan's light element: their text form, angles, attenuation, numbering,
// and the plan's scene lights that follow the element.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "plan/elements/NCGammeLight.h"
#include "plan/process/NCGamme.h"
#include "scene/gl/NCLight.h"
#include "scene/objects/NCObjetLight.h"

namespace {

// The tolerance is absolute. Around 200 neighbouring floats are about 1.5e-5 apart, so there the
// check amounts to exact equality.
void ExpectVecteur(const NCVecteur3D& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

// Writes a light, reads the text into a fresh one and writes that again. Equal texts alone would
// not reveal a field that is left out of the writing, so some values are also checked directly.
TEST(NCLightParamTest, TheTextFormComesBackFieldForField)
{
    NCLightParam l;
    l.SetAngles(30, 60);
    l.SetPositionnelle(true);
    l.SetPosition(10, 20, 30);
    l.SetAngleSpot(45);
    l.SetExposantSpot(2);
    l.SetAttenuation(1, 0.5f, 0.25f);
    l.SetDiffus(40);
    l.GetLumiere()->SetActive(true);
    CString texte;
    l.EcritValeur(texte);
    NCLightParam relue;
    relue.LitValeur(texte);
    CString encore;
    relue.EcritValeur(encore);
    EXPECT_EQ(encore, texte);
    EXPECT_TRUE(relue.IsPositionnelle());
    EXPECT_TRUE(relue.GetLumiere()->IsActive());
    ExpectVecteur(relue.GetPosition(), 10, 20, 30);
    EXPECT_NEAR(relue.GetDiffus(), 40, 1e-4);
}

TEST(NCLightParamTest, AnOlderSevenFieldValueGivesADirectionalLight)
{
    NCLightParam l;
    // The third field is the diffuse value, 75. Nothing in the seven fields describes a spot or an
    // attenuation, so the figures checked for those below are what the light holds without them.
    l.LitValeur("50.0,50.0,75.0,1,16777215,80.0,1");
    EXPECT_FALSE(l.IsPositionnelle()); // field 7 is not used
    EXPECT_NEAR(l.GetDiffus(), 75, 1e-4);
    EXPECT_NEAR(l.GetSpeculaire(), 8000, 1e-2); // only the diffuse value is taken as a percentage
    EXPECT_FLOAT_EQ(l.GetAngleSpot(), 60);
    EXPECT_FLOAT_EQ(l.GetExposantSpot(), 1);
    float k, a, q;
    l.GetAttenuation(k, a, q);
    EXPECT_FLOAT_EQ(k, 1);
    EXPECT_FLOAT_EQ(a, 0.1f);
    EXPECT_FLOAT_EQ(q, 0.05f);
}

// With both angles at 0 the direction is (0, -1, 0) and the spot direction is its opposite.
TEST(NCLightParamTest, AnglesGiveTheDirectionAndAPositionalLightItsAttenuation)
{
    NCLightParam l;
    l.SetAngles(0, 0);
    ExpectVecteur(l.GetDirection(), 0, -1, 0);
    const float* spot = l.GetLumiere()->GetDirectionSpot();
    ExpectVecteur(NCVecteur3D(spot[0], spot[1], spot[2]), 0, 1, 0);
    ExpectVecteur(l.GetPosition(), 0, -1, 0); // a directional light points along (v, 0)
    // In OpenGL a fourth position component of 0 means a light at infinity, of which only the
    // direction counts.
    EXPECT_FLOAT_EQ(l.GetLumiere()->GetPosition()[3], 0);

    l.SetPositionnelle(true);
    l.SetPosition(0, 0, 200);
    // The coefficients are scaled by the light's distance from the origin, here 200: 2 / 200 =
    // 0.01 and 4 / 200² = 0.0001, while the constant term stays 1. At that distance the terms are
    // again worth 1, 2 and 4.
    l.SetAttenuation(1, 2, 4);
    const float* a = l.GetLumiere()->GetAttenuationUtilisee();
    EXPECT_FLOAT_EQ(a[0], 1);
    EXPECT_FLOAT_EQ(a[1], 0.01f);
    EXPECT_FLOAT_EQ(a[2], 0.0001f);
    ExpectVecteur(l.GetSymbole()->GetPosition().GetOrigine(), 0, 0, 200);
}

TEST(NCGammeLightTest, ANewElementHasThreeLightsAndThePlanUsesThem)
{
    NCGamme gamme;
    auto* e = static_cast<NCGammeLight*>(gamme.CreerElement(NCGammeElement::TYPE_LIGHT));
    ASSERT_NE(e, nullptr);
    gamme.AjouteElement(e);
    ASSERT_EQ(e->GetNbLumieres(), 3);
    // One row per light, in index order: the two angles, the diffuse and specular percentages, and
    // whether it is lit. Only the first light starts active.
    const struct {
        float a1, a2, diffus, speculaire;
        bool active;
    } defauts[] = {{141, 111, 100, 100, true}, {209, 100, 50, 20, false}, {0, 12, 18, 0, false}};
    for (int i = 0; i < 3; ++i) {
        NCLightParam* l = e->GetLumiere(i);
        EXPECT_FLOAT_EQ(l->GetAngle1(), defauts[i].a1);
        EXPECT_FLOAT_EQ(l->GetAngle2(), defauts[i].a2);
        EXPECT_NEAR(l->GetDiffus(), defauts[i].diffus, 1e-3);
        EXPECT_NEAR(l->GetSpeculaire(), defauts[i].speculaire, 1e-3);
        EXPECT_EQ(l->GetLumiere()->IsActive(), defauts[i].active);
    }
    EXPECT_EQ(gamme.GetLumiere(), e);
    NCListeS<NCLight*>& scene = gamme.GetListeLumieres();
    // Inactive lights are listed too, hence three entries. The assertion stops the test before
    // Element(2) could be asked of a shorter list.
    ASSERT_EQ(scene.GetNombre(), 3u);
    // The scene list holds pointers to the element's own lights, not copies, so it has to be
    // refreshed whenever a light goes away.
    EXPECT_EQ(*scene.Element(0), e->GetLumiere(0)->GetLumiere());
    EXPECT_EQ(*scene.Element(2), e->GetLumiere(2)->GetLumiere());
}

TEST(NCGammeLightTest, DeletingALightRenumbersTheOnesAbove)
{
    NCGamme gamme;
    auto* e = static_cast<NCGammeLight*>(gamme.CreerElement(NCGammeElement::TYPE_LIGHT));
    gamme.AjouteElement(e);
    // The first number is read rather than assumed, and the other checks are relative to it.
    const int b = e->GetLumiere(0)->GetLumiere()->GetNumero();
    EXPECT_EQ(e->GetLumiere(2)->GetLumiere()->GetNumero(), b + 2);
    EXPECT_EQ(e->SupprimeLumiere(7), 3); // out of range: nothing removed
    // The lights numbered b + 1 and b + 2 move down to indexes 0 and 1 and become b and b + 1. The
    // symbol of a light has to follow the same renumbering, and the scene list loses its entry.
    EXPECT_EQ(e->SupprimeLumiere(0), 2);
    EXPECT_EQ(e->GetLumiere(0)->GetLumiere()->GetNumero(), b);
    EXPECT_EQ(e->GetLumiere(1)->GetLumiere()->GetNumero(), b + 1);
    EXPECT_EQ(e->GetLumiere(1)->GetSymbole()->GetNumero(), b + 1);
    EXPECT_EQ(gamme.GetListeLumieres().GetNombre(), 2u);
}

TEST(NCGammeLightTest, ACopyKeepsTheNumbersAndTheSceneListNeverOutlivesItsLights)
{
    NCGamme gamme;
    auto* e = static_cast<NCGammeLight*>(gamme.CreerElement(NCGammeElement::TYPE_LIGHT));
    gamme.AjouteElement(e);
    e->SetAmbiant(0.4f);
    // The copy stays outside the plan, so the test owns it.
    std::unique_ptr<NCGammeElement> copie(e->Duplique());
    auto* c = static_cast<NCGammeLight*>(copie.get());
    ASSERT_EQ(c->GetNbLumieres(), 3);
    EXPECT_FLOAT_EQ(c->GetAmbiant(), 0.4f);
    EXPECT_EQ(c->GetLumiere(1)->GetLumiere()->GetNumero(), e->GetLumiere(1)->GetLumiere()->GetNumero());
    EXPECT_NE(c->GetLumiere(1)->GetLumiere(), e->GetLumiere(1)->GetLumiere());
    // Removes the original element while the copy still lives. A count of 0 shows both that the
    // removed lights left the list and that the copy's lights were never in it.
    gamme.SupprimeElement(0);
    EXPECT_EQ(gamme.GetListeLumieres().GetNombre(), 0u);
}

TEST(NCGammeLightTest, TheBoxOfTheSymbolsIsSymmetric)
{
    NCGamme gamme;
    // BoiteLumieres is static and receives no plan, so it works on the current one. It returns
    // false as long as that plan has no light element.
    SetGammeCourante(&gamme);
    NCVecteur3D a, b;
    EXPECT_FALSE(NCGammeLight::BoiteLumieres(a, b));
    auto* e = static_cast<NCGammeLight*>(gamme.CreerElement(NCGammeElement::TYPE_LIGHT));
    gamme.AjouteElement(e);
    // The symbols are placed around the origin before the box is asked for; the inactive lights
    // get theirs as well.
    for (int i = 0; i < e->GetNbLumieres(); ++i) e->GetLumiere(i)->PlaceSymbole(100, NCVecteur3D(0, 0, 0));
    ASSERT_TRUE(NCGammeLight::BoiteLumieres(a, b));
    // The box is centred on the origin in x and z, and reaches as far up in y as it does in x.
    EXPECT_GT(b.x, 90);
    EXPECT_FLOAT_EQ(a.x, -b.x);
    EXPECT_FLOAT_EQ(b.y, b.x);
    EXPECT_FLOAT_EQ(a.z, -b.z);
    // Cleared before the local plan is destroyed, so that the current plan does not point to a
    // dead object in a later test.
    SetGammeCourante(nullptr);
}

} // namespace
