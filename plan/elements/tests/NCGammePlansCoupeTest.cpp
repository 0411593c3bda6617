/*
 * Checks how a plan element hands its cutting planes to the scene and to the stocks. The element
 * keeps a working list, on which Applique and Selectionne act, and a saved list, which Restaure
 * copies from and SauveFichier copies to. The scene is replaced by hooks that record what they
 * receive in static members, and the fixture builds a plan of two stocks followed by one plane
 * element. The tests fill the working list, call the element, then compare the recorded numbers
 * and the stocks' own lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/state/NCEtat.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammePlansCoupe.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCBrut.h"

namespace {

using E = NCGammeElement;

// The scene's side of an application: the planes it was last given, and a simulation flag.
struct SceneEssai {
    // Static members, so that the hooks below reach them without a capture. Their values outlive a
    // test, hence the reset in the constructor.
    static inline bool simulation = false;
    static inline int appels = 0;
    static inline std::vector<int> numeros;
    SceneEssai()
    {
        simulation = false;
        appels = 0;
        numeros.clear();
        NCFonctionsPlansCoupe f;
        f.simulationEnCours = [] { return simulation; };
        f.appliqueScene = [](NCListeTabFixe<NCPlansCoupe>& plans) {
            ++appels;
            numeros.clear();
            for (UINT i = 0; i < plans.GetNombre(); ++i) numeros.push_back(plans.Element(i)->GetNumero());
        };
        SetFonctionsPlansCoupe(f);
    }
    // Puts empty functions back, so that no later test reaches these hooks through the global
    // setting.
    ~SceneEssai() { SetFonctionsPlansCoupe(NCFonctionsPlansCoupe()); }
};

NCPlansCoupe Plan(int numero, int brut, int aspect = 0)
{
    NCPlansCoupe p;
    p.SetNumero(numero);
    p.SetIndiceBrut(brut);
    p.SetAspect(aspect);
    return p;
}

std::vector<int> Numeros(NCListeS<NCPlansCoupe*>& liste)
{
    std::vector<int> v;
    for (NCNoeudListeS<NCPlansCoupe*>* n = liste.GetPremier(); n; n = n->Suivant()) v.push_back(n->valeur->GetNumero());
    return v;
}

class PlansCoupe : public testing::Test {
protected:
    // The stocks go in first, m_b0 then m_b1, so a plane's stock index 0 or 1 picks one of them.
    void SetUp() override
    {
        m_b0 = static_cast<NCGammeBrut*>(m_gamme.CreerElement(E::TYPE_BRUT));
        m_gamme.AjouteElement(m_b0);
        m_b1 = static_cast<NCGammeBrut*>(m_gamme.CreerElement(E::TYPE_BRUT));
        m_gamme.AjouteElement(m_b1);
        m_coupe = static_cast<NCGammePlansCoupe*>(m_gamme.CreerElement(E::TYPE_PLANS_COUPE));
        m_gamme.AjouteElement(m_coupe);
    }
    // Declared before m_gamme: the hooks are set before the plan exists and are removed after it
    // is destroyed.
    SceneEssai m_scene;
    NCGamme m_gamme;
    NCGammeBrut* m_b0 = nullptr;
    NCGammeBrut* m_b1 = nullptr;
    NCGammePlansCoupe* m_coupe = nullptr;
};

TEST_F(PlansCoupe, ThePlanFileFillsBothListsAndTheDialogCopiesOneIntoTheOther)
{
    DossierTemporaire d;
    std::string texte = "[[gamme]]\n[Version]\nVersion ft = 0.2\nVersion = 1.2\n[element gamme plans coupe]\n"
                        "nom = coupes\nliste plans taille = 3\n";
    for (int i = 0; i < 3; ++i)
        texte += "liste plans " + std::to_string(i) + " = 0 0 " + std::to_string(i) + ", 0 0 1, 4 1 0 255 2 " +
                 std::to_string(i) + " " + std::to_string(i + 1) + " 0\n";
    d.Ecrit("g.ovn", texte);
    NCGamme gamme;
    ASSERT_EQ(gamme.Charge(d.Win("g.ovn")), 0);
    auto* e = static_cast<NCGammePlansCoupe*>(gamme.GetElementPosition(0));
    ASSERT_EQ(e->GetType(), E::TYPE_PLANS_COUPE);
    ASSERT_EQ(e->GetPlans().GetNombre(), 3u);
    ASSERT_EQ(e->GetPlansSauves().GetNombre(), 3u);
    EXPECT_EQ(e->GetPlans().Element(2)->GetIndiceBrut(), 2);

    // The working list now differs from the saved one in count, 1 against 3, so the copy made by
    // Restaure shows.
    e->GetPlans().Vide();
    *e->GetPlans().AjouteElement() = Plan(9, 0);
    e->Restaure();
    EXPECT_EQ(e->GetPlans().GetNombre(), 3u) << "cancelling takes the saved planes back";
    e->GetPlans().Vide();
    *e->GetPlans().AjouteElement() = Plan(9, 0);
    EXPECT_TRUE(e->SauveFichier());
    ASSERT_EQ(e->GetPlansSauves().GetNombre(), 1u);
    EXPECT_EQ(e->GetPlansSauves().Element(0)->GetNumero(), 9);
}

TEST_F(PlansCoupe, StocksReceiveThePlanesThatTargetThem)
{
    NCEtat* etat = new NCEtat;
    m_gamme.SetEtat(0, etat);
    etat->DimensionneBruts(2);
    etat->AjouteBrut(m_b0->GetBrut(), m_b0, 0, nullptr)->SetNumero(40);
    etat->AjouteBrut(m_b1->GetBrut(), m_b1, 0, nullptr)->SetNumero(41);
    *m_coupe->GetPlans().AjouteElement() = Plan(1, 1);
    *m_coupe->GetPlans().AjouteElement() = Plan(2, 1, 3);
    // Index 7 matches no stock, so this plane can reach m_b0 only by the identifier 40, the number
    // given to that stock's attribute above.
    NCPlansCoupe parObjet = Plan(3, 7);
    parObjet.SetTousBruts(true);
    parObjet.SetIdentifiantBrut(40);
    *m_coupe->GetPlans().AjouteElement() = parObjet;
    m_coupe->Applique();
    EXPECT_EQ(SceneEssai::numeros, (std::vector<int>{1, 2, 3})) << "the scene takes every plane";
    EXPECT_EQ(Numeros(m_b0->GetBrut()->GetPlansCoupe()), std::vector<int>{3}) << "by its attribute's number";
    EXPECT_EQ(Numeros(m_b1->GetBrut()->GetPlansCoupe()), std::vector<int>{1})
        << "the plane without appearance cuts nothing";
    // Compares addresses, not values: the stocks point into the working list, so its planes must
    // outlive these references.
    EXPECT_EQ(m_b1->GetBrut()->GetPlansCoupe().GetPremier()->valeur, m_coupe->GetPlans().Element(0))
        << "the stocks refer to the working planes";

    // numeros still holds 1, 2, 3 from Applique, so it can be empty only if Retire called the
    // scene hook with no planes.
    m_coupe->Retire();
    EXPECT_TRUE(SceneEssai::numeros.empty());
    EXPECT_EQ(m_b1->GetBrut()->GetPlansCoupe().GetNombre(), 0u);
}

TEST_F(PlansCoupe, NothingChangesDuringASimulationOrWithoutAScene)
{
    *m_coupe->GetPlans().AjouteElement() = Plan(1, 0);
    SceneEssai::simulation = true;
    m_coupe->Applique();
    EXPECT_EQ(SceneEssai::appels, 0);
    EXPECT_EQ(m_b0->GetBrut()->GetPlansCoupe().GetNombre(), 0u);
    SceneEssai::simulation = false;
    // With the simulation flag down again, the empty functions alone must keep Applique from
    // reaching the stocks.
    SetFonctionsPlansCoupe(NCFonctionsPlansCoupe());
    m_coupe->Applique();
    EXPECT_EQ(m_b0->GetBrut()->GetPlansCoupe().GetNombre(), 0u);
}

TEST_F(PlansCoupe, SelectionMarksOnePlaneOrNone)
{
    for (int i = 0; i < 3; ++i) *m_coupe->GetPlans().AjouteElement() = Plan(i, 0);
    m_coupe->Selectionne(1);
    EXPECT_EQ(m_coupe->GetPlans().Element(0)->GetSelection(), 0);
    EXPECT_EQ(m_coupe->GetPlans().Element(1)->GetSelection(), 1);
    // Index 5 lies past the three planes: the mark on plane 1 is cleared and no other is set.
    m_coupe->Selectionne(5);
    for (UINT i = 0; i < 3; ++i) EXPECT_EQ(m_coupe->GetPlans().Element(i)->GetSelection(), 0);
}

} // namespace
