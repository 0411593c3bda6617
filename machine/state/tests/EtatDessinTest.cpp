// The drawing order of a state: floors, attributes (in red while in collision), other placed
// objects; display modes 24 and 25 leave objects out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjet.h"

namespace {

// An object that notes its name, and whether the colour was forced, when drawn.
class ObjetTrace : public NCObjet {
public:
    // The trace is held by reference, so it must outlive this object.
    ObjetTrace(std::vector<std::string>& trace, const char* nom) : m_trace(trace), m_nom(nom) {}
    void Dessiner(NCGL* scene) override { m_trace.push_back(m_nom + (scene->IsCouleurForcee() ? "!" : "")); }

private:
    std::vector<std::string>& m_trace;
    std::string m_nom;
};

class EtatDessin : public testing::Test {
protected:
    void SetUp() override
    {
        etat.AjouteBrut(&brut, nullptr, -1, nullptr);
        // The part has no object, so it leaves no entry in the expected traces.
        etat.AjoutePiece(nullptr, nullptr, -1, nullptr);
        etat.AjouteBride(&bride, nullptr, -1, nullptr);
        // The tests index into the flat table, so it is rebuilt once the additions are done.
        etat.MiseAJourListes();
        NCEtatObjet* objets = etat.CreeEtatObjet();
        // The tool path is added before the floor although the floor is expected first: the order
        // comes from the kind, not from insertion.
        objets->AjouteObjet(NCAttributObjet::TRAJECTOIRE, &trajectoire, nullptr, nullptr, 0, nullptr)->SetActif(true);
        objets->AjouteObjet(NCAttributObjet::ZERO_MACHINE, &sol, nullptr, nullptr, 0, nullptr)->SetActif(true);
    }
    // Declared before the traced objects, which bind to it when they are built.
    std::vector<std::string> trace;
    ObjetTrace brut{trace, "brut"}, bride{trace, "bride"}, trajectoire{trace, "trajectoire"}, sol{trace, "sol"};
    NCEtat etat;
    NCGL scene;
};

TEST_F(EtatDessin, FloorsComeFirstThenAttributesThenPlacedObjectsAndCollisionsAreRed)
{
    // The first and last table entries are the stock and the fixture, the two expected with the
    // forced-colour mark.
    NCAttribut* a = *etat.GetAttributs().Element(0);
    NCAttribut* b = *etat.GetAttributs().Element(etat.GetAttributs().GetNombre() - 1);
    a->SetCollision(b);
    b->SetCollision(a);
    etat.Dessine(&scene);
    EXPECT_EQ(trace, (std::vector<std::string>{"sol", "brut!", "bride!", "trajectoire"}));
    // The forced colour must not carry over to what is drawn next.
    EXPECT_FALSE(scene.IsCouleurForcee());
}

TEST_F(EtatDessin, ModesThatDrawTheMachineAloneOrNoPlacedObjects)
{
    scene.SetModeAffichage(24);
    etat.Dessine(&scene);
    EXPECT_EQ(trace, (std::vector<std::string>{"sol"}));
    // Drawings append to the trace, so it is emptied between modes.
    trace.clear();
    scene.SetModeAffichage(25);
    etat.Dessine(&scene);
    EXPECT_EQ(trace, (std::vector<std::string>{"sol", "brut", "bride"}));
    trace.clear();
    // No placed-object state was created for this one, so drawing must cope with its absence.
    NCEtat vide;
    vide.Dessine(&scene);
    EXPECT_TRUE(trace.empty());
}

} // namespace
