// Tag atoms of a toolpath: their groups and set-ups, picking, copies, and drawing that leaves
// the matrix and frame stacks as it found them.
#include "plan/current/AtomFilaireBalise.h"

#include <gtest/gtest.h>

#include <GL/glew.h>

#include <memory>

#include "plan/current/NCObjetColTrajectoire.h"
#include "plan/current/tests/SceneTrajectoireEssai.h"
#include "platform/gl/NCContexteGLHorsEcran.h"

namespace {

NCBalise Balise(int symbole, float taille = 10.0f, const char* nom3d = "")
{
    NCBalise b;
    b.symbole = symbole;
    b.taille = taille;
    b.nom3d = nom3d;
    return b;
}

TEST(AtomFilaireBaliseTest, GroupsPickingAndCopies)
{
    const NCBalise sphere = Balise(0), segment = Balise(1), autre = Balise(4);
    EXPECT_EQ(AtomFilaireBalise(&sphere, {}, {}).GetGroupe(), 2);
    EXPECT_EQ(AtomFilaireBalise(&segment, {}, {}).GetGroupe(), 3);
    EXPECT_EQ(AtomFilaireBalise(&autre, {}, {}).GetGroupe(), 6);

    AtomFilaireBalise a(&segment, NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1));
    NCVecteur3D points[2];
    EXPECT_TRUE(a.EstTouche(NCVecteur3D(-5, 0, 5), NCVecteur3D(5, 0, 5), points));
    EXPECT_NEAR(points[0].z, 5, 1e-4);
    EXPECT_FALSE(a.EstTouche(NCVecteur3D(-5, 0, 15), NCVecteur3D(5, 0, 15), points)) << "past the segment's end";

    NCRepere3D t;
    t.SetOrigine(NCVecteur3D(1, 2, 3));
    a.Transforme(t);
    std::unique_ptr<AtomFilaire> c(a.Copie());
    EXPECT_EQ(c->GetBalise(), &segment);
    EXPECT_TRUE(c->GetPoint().EgalAvecTolerance(NCVecteur3D(1, 2, 3), 1e-5f));
    EXPECT_TRUE(c->GetDirection().EgalAvecTolerance(NCVecteur3D(0, 0, 1), 1e-5f)) << "the direction stays";
}

// An atom that counts the set-ups it is asked for.
class AtomCompte : public AtomFilaireBalise {
public:
    AtomCompte(const NCBalise* b, int& compte) : AtomFilaireBalise(b, {}, NCVecteur3D(0, 0, 1)), m_compte(compte) {}
    void PrepareDessin(NCGL& scene) override
    {
        ++m_compte;
        AtomFilaireBalise::PrepareDessin(scene);
    }

private:
    int& m_compte;
};

TEST(AtomFilaireBaliseTest, ARunOfOneGroupIsSetUpOnceAndDrawingRestoresTheStacks)
{
    NCContexteGLHorsEcran contexte;
    if (!contexte.Cree(64, 64)) GTEST_SKIP() << contexte.GetErreur();
    const NCBalise sphere = Balise(0, 4, "T1"), segment = Balise(1, 0, "T2"), autre = Balise(5);
    int compte = 0;
    NCObjetColTrajectoire t;
    t.AjoutePoint(NCVecteur3D(0, 0, 0), 3);
    t.AjoutePoint(NCVecteur3D(10, 0, 0), 4);
    for (const NCBalise* b : {&sphere, &sphere, &segment, &segment, &sphere}) t.AjouteAtome(new AtomCompte(b, compte));
    SceneTrajectoire scene(t, 5);
    scene.SetTaille(64, 64);
    scene.VueDeDessus();
    scene.Redessine();
    // One drawing of the object: one set-up a run of atoms of one group.
    compte = 0;
    t.Dessiner(&scene);
    EXPECT_EQ(compte, 3);

    // A sphere with a label and a symbol that draws nothing leave the stacks and the state alone.
    for (const NCBalise* b : {&sphere, &autre}) {
        AtomFilaireBalise a(b, NCVecteur3D(1, 1, 1), NCVecteur3D(0, 0, 1));
        GLint avant = 0, apres = 0, profondeur = 0;
        glDepthFunc(GL_LESS);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &avant);
        const NCRepere3D courant = scene.GetRepereCourant();
        a.PrepareDessin(scene);
        a.Dessine(scene);
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &apres);
        EXPECT_EQ(apres, avant);
        EXPECT_TRUE(scene.GetRepereCourant().GetOrigine().EgalAvecTolerance(courant.GetOrigine(), 1e-6f));
        glGetIntegerv(GL_DEPTH_FUNC, &profondeur);
        EXPECT_EQ(profondeur, b == &autre ? GL_LESS : GL_LEQUAL);
    }
}

} // namespace
