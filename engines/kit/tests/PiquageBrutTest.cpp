#include "engines/kit/PiquageBrut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engines/kit/MWFuncsLib.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCPointMesure.h"
#include "platform/kit/LiKit.h"
#include "scene/gl/NCGL.h"
#include "scene/objects/NCObjetCol.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"

namespace {

constexpr float PI = 3.14159265f;

void ExpectProche(const NCVecteur3D& a, const NCVecteur3D& b, float tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(RegroupeDirections, ClustersColinearDirectionsEitherWayHeaviestFirst)
{
    NCListeVecteur3D d;
    for (const NCVecteur3D& v : {NCVecteur3D(1, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(-1, 0, 0),
                                 NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 0)})
        *d.AjouteElement() = v;
    NCListeVecteur3D groupes;
    NCListeTabFixe<float> poids;
    RegroupeDirections(d, 0.018f, groupes, poids);
    ASSERT_EQ(d.GetNombre(), 4u) << "the null direction is removed";
    ExpectProche(*d.Element(1), NCVecteur3D(1, 0, 0), 1e-6f);
    ASSERT_EQ(groupes.GetNombre(), 2u);
    ExpectProche(*groupes.Element(0), NCVecteur3D(1, 0, 0), 1e-6f);
    EXPECT_FLOAT_EQ(*poids.Element(0), 0.75f);
    ExpectProche(*groupes.Element(1), NCVecteur3D(0, 1, 0), 1e-6f);
    EXPECT_FLOAT_EQ(*poids.Element(1), 0.25f);

    struct Cas {
        float degres;
        UINT groupes;
    };
    for (const Cas c : {Cas{0.5f, 1}, Cas{2.0f, 2}}) {
        NCListeVecteur3D deux;
        *deux.AjouteElement() = NCVecteur3D(1, 0, 0);
        *deux.AjouteElement() = NCVecteur3D(std::cos(c.degres * PI / 180), std::sin(c.degres * PI / 180), 0);
        RegroupeDirections(deux, 0.018f, groupes, poids);
        EXPECT_EQ(groupes.GetNombre(), c.groupes) << c.degres << " degrees apart";
    }
    NCListeVecteur3D vide;
    *vide.AjouteElement() = NCVecteur3D(0, 0, 0);
    RegroupeDirections(vide, 0.018f, groupes, poids);
    EXPECT_EQ(groupes.GetNombre(), 0u);
}

// A view of 200 x 200 pixels looking down -Z at (0..100, 0..100), half a millimetre a pixel:
// pixel (x, y) looks at (x / 2, 100 - y / 2).
class VueDessus : public NCGL {
public:
    VueDessus()
    {
        SetTaille(200, 200);
        m_matriceProjection[0] = m_matriceProjection[5] = 1.0f / 50.0f;
        m_matriceModele[12] = m_matriceModele[13] = -50.0f;
        m_matriceModele[14] = -100.0f;
    }
};

std::string Messages;
void NoteMessage(const char* texte) { Messages += texte; }

// A 100 x 100 x 10 mm stock in a Visicut session of the kit, with a groove of a 5 mm ball
// along X at y 50, 4 mm deep.
class PiquageBrut : public testing::Test {
protected:
    void SetUp() override
    {
        LiKit& kit = GetMWFuncsLib().Kit();
        kit.LiControlSet(LI_CONTROL_VI_CELLULE, LtDonnee::Reel(0.2));
        m_brut = kit.LiPrimitiveCreateBoxSolid(LtBornes{{0, 100, 0, 100, 0, 10}}, LI_SOLIDE_BRUT);
        m_session = kit.LiMachiningSessionCreate(kit.LiPrimitiveReferenceCreate(m_brut), 1);
        ASSERT_NE(m_session, nullptr);
        LtPrimitive bille = kit.LiPrimitiveCreateBallEndTool(30, 5);
        kit.LiViToolSelect(bille, 1);
        kit.LiViSolidPairSetInteractType(bille, m_brut, LI_INTERACTION_COUPE);
        kit.LiViToolSetPosition(bille, LtPoint{-10, 50, 6});
        kit.LiViToolDoLinearCut(bille, LtPoint{110, 50, 6});
        GetMWFuncsLib().SetBoite(0, 0, 0, 100, 100, 10, 0);
        Messages.clear();
        CrochetMessageEtat = &NoteMessage;
    }
    void TearDown() override
    {
        CrochetMessageEtat = nullptr;
        GetMWFuncsLib().Kit().LiMachiningSessionDestroy(m_session);
    }

    VueDessus m_vue;
    NCObjetCol m_objet;
    LtPrimitive m_brut = nullptr;
    LtSession m_session = nullptr;
};

// On the groove's wall 3 mm from its axis the surface is at z 7 and faces the ball's centre:
// both modules give the point and that normal.
TEST_F(PiquageBrut, APickOnTheGrooveGivesItsPointAndNormal)
{
    const NCVecteur3D attendue(0, -0.6f, 0.8f);
    NCVecteur3D p, n;
    for (int moteur : {0, 1}) {
        ASSERT_TRUE(PiquePoint(moteur, m_vue, 100, 94, m_objet.GetPosition(), p)) << moteur;
        ExpectProche(p, NCVecteur3D(50, 53, 7), 0.25f);
        const bool normale =
            moteur == 0 ? NormaleParSurface(p, n) : NormaleParEchantillons(m_vue, 100, 94, m_objet.GetPosition(), p, n);
        ASSERT_TRUE(normale) << moteur;
        ExpectProche(n, attendue, 0.08f);
    }
    // The neighbours see the same slope.
    ASSERT_TRUE(NormaleParVoisins(0, m_vue, 100, 94, m_objet.GetPosition(), p, n));
    ExpectProche(n, attendue, 0.08f);
    EXPECT_FALSE(PiquePoint(2, m_vue, 100, 94, m_objet.GetPosition(), p)) << "no such module";
}

// A measure through the body from the top finds the bottom 10 mm below; one along the
// normal finds nothing above; a click beside the stock is reported and leaves the record.
TEST_F(PiquageBrut, MeasuresFindTheSecondPointByTheirFollowUp)
{
    NCAttributBrut brut;
    NCPointMesure travers(NCPointMesure::SECOND_CONTRE_NORMALE);
    ASSERT_TRUE(MesurePoint(0, m_vue, 100, 20, m_objet.GetPosition(), &brut, travers));
    EXPECT_EQ(travers.m_pObjet, &brut);
    ExpectProche(travers.m_premierGlobal.GetOrigine(), NCVecteur3D(50, 90, 10), 0.05f);
    ExpectProche(travers.m_premierGlobal.GetAxeZ(), NCVecteur3D(0, 0, 1), 1e-3f);
    EXPECT_NEAR(travers.m_fDistance, 89, 0.05f);
    ExpectProche(travers.m_secondGlobal.GetOrigine(), NCVecteur3D(50, 90, 0), 0.05f);
    ExpectProche(travers.m_secondGlobal.GetAxeZ(), NCVecteur3D(0, 0, -1), 1e-3f);

    NCPointMesure normale(NCPointMesure::SECOND_NORMALE);
    EXPECT_FALSE(MesurePoint(0, m_vue, 100, 20, m_objet.GetPosition(), &brut, normale));
    EXPECT_TRUE(Messages.empty());

    NCObjetCol autre;
    autre.SetPosition(NCRepere3D(NCVecteur3D(500, 0, 0)));
    NCPointMesure manque;
    EXPECT_FALSE(MesurePoint(0, m_vue, 100, 20, autre.GetPosition(), &brut, manque));
    EXPECT_EQ(manque.m_pObjet, nullptr);
    EXPECT_EQ(Messages, std::string(GetMessage(14, 1, 1, 10).c_str()) + "\n");
}

// A stock placed 500 mm along x shown by a view whose frame brings it back under the view, as
// the kit displays show their stock: the pick goes through both frames to the same point of
// the body, and the measure gives it in global coordinates.
TEST_F(PiquageBrut, APickGoesThroughTheViewFrameAndTheStocksPlacement)
{
    const NCRepere3D place(NCVecteur3D(500, 0, 0));
    NCAttributBrut brut;
    NCPointMesure mesure;
    EXPECT_FALSE(MesurePoint(0, m_vue, 100, 20, place, &brut, mesure));
    ASSERT_TRUE(MesurePoint(0, m_vue, 100, 20, place, &brut, mesure, place));
    ExpectProche(mesure.m_premierGlobal.GetOrigine(), NCVecteur3D(550, 90, 10), 0.05f);
}

} // namespace
