// Picking points on a state's objects from a window point: the nearest candidate of the
// asked kind, the second point by the request's rule, and the misses.
#include "machine/state/PiquageEtat.h"

#include <gtest/gtest.h>

#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCPointMesure.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/NCBrut.h"

namespace {

void ExpectProche(const NCVecteur3D& a, const NCVecteur3D& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// A 100 x 100 view with identity matrices: pixel (x, y) casts the ray from
// ((x - 50) / 50, (50 - y) / 50, -1) down -Z. Three block stocks under the centre: the first
// (top at -3) and a copy of it at the same depth, and a deeper one (top at -7).
class PiquageEtat : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scene.SetTaille(100, 100);
        m_haut.AjouteBoite(NCVecteur3D(-0.4f, -0.4f, -5), NCVecteur3D(0.4f, 0.4f, -3));
        m_copie.AjouteBoite(NCVecteur3D(-0.4f, -0.4f, -5), NCVecteur3D(0.4f, 0.4f, -3));
        m_bas.AjouteBoite(NCVecteur3D(-0.4f, -0.4f, -9), NCVecteur3D(0.4f, 0.4f, -7));
        // The deeper one first in table order, so the nearest wins over order.
        m_etat.AjouteBrut(&m_bas, nullptr, -1, nullptr);
        m_etat.AjouteBrut(&m_haut, nullptr, -1, nullptr);
        m_etat.AjouteBrut(&m_copie, nullptr, -1, nullptr);
        m_etat.MiseAJourListes();
        // The table may move as it grows: the attributes are taken once it is complete.
        m_attributBas = static_cast<NCAttributBrut*>(m_etat.GetAttribut(NCAttribut::BRUT, 0));
        m_attributHaut = static_cast<NCAttributBrut*>(m_etat.GetAttribut(NCAttribut::BRUT, 1));
    }

    NCGL m_scene;
    NCBrut m_haut, m_copie, m_bas;
    NCEtat m_etat;
    NCAttributBrut* m_attributBas = nullptr;
    NCAttributBrut* m_attributHaut = nullptr;
};

TEST_F(PiquageEtat, RaysAgainstBlockStocksGiveTheNearestPointAndObject)
{
    const struct {
        int x, y, choix, regle;
        bool trouve;
        bool haut; // the top stock, else the deep one
        NCVecteur3D point, second;
    } cas[] = {
        // Straight down: the top face of the nearest stock; equal depths keep the earlier.
        {50, 50, NCPointMesure::CHOIX_BRUT, NCPointMesure::SECOND_AUCUN, true, true, {0, 0, -3}, {}},
        // Across the body: the bottom face of the same stock.
        {50, 50, NCPointMesure::CHOIX_BRUT, NCPointMesure::SECOND_CONTRE_NORMALE, true, true, {0, 0, -3}, {0, 0, -5}},
        // Along the normal from the top face: nothing above.
        {50, 50, NCPointMesure::CHOIX_BRUT, NCPointMesure::SECOND_NORMALE, false, true, {0, 0, -3}, {}},
        // Off to the side: beside every stock.
        {90, 50, NCPointMesure::CHOIX_BRUT, NCPointMesure::SECOND_AUCUN, false, false, {}, {}},
        // No part in the state.
        {50, 50, NCPointMesure::CHOIX_PIECE, NCPointMesure::SECOND_AUCUN, false, false, {}, {}},
        // Nothing named under the mouse in a plain display: no fall-back on the stock.
        {50, 50, NCPointMesure::CHOIX_NOMME, NCPointMesure::SECOND_AUCUN, false, false, {}, {}},
    };
    for (const auto& c : cas) {
        NCPointMesure requete(c.regle, c.choix);
        const bool trouve = PiqueEtat(c.x, c.y, &m_scene, nullptr, &m_etat, &requete);
        SCOPED_TRACE(testing::Message() << c.x << " kind " << c.choix << " rule " << c.regle);
        EXPECT_EQ(trouve, c.trouve);
        EXPECT_EQ(requete.m_bTrouve, c.trouve);
        if (!c.trouve) continue;
        EXPECT_EQ(requete.m_pObjet, c.haut ? m_attributHaut : m_attributBas);
        ExpectProche(requete.m_premierGlobal.GetOrigine(), c.point);
        ExpectProche(requete.m_premierGlobal.GetAxeZ(), NCVecteur3D(0, 0, 1));
        EXPECT_NEAR(requete.m_fDistance, 2.0f, 1e-3f);
        if (c.regle == NCPointMesure::SECOND_CONTRE_NORMALE)
            ExpectProche(requete.m_secondGlobal.GetOrigine(), c.second);
    }
}

// A moved stock is picked through its global frame, its hit kept relative to it too.
TEST_F(PiquageEtat, APlacedStockIsPickedInItsGlobalFrame)
{
    NCRepere3D decale;
    decale.SetOrigine(NCVecteur3D(0.6f, 0, 0));
    m_attributBas->SetRepereGlobal(decale);
    NCPointMesure requete(NCPointMesure::SECOND_AUCUN, NCPointMesure::CHOIX_BRUT);
    // x = 0.6: only the moved deep stock lies under the ray.
    ASSERT_TRUE(PiqueEtat(80, 50, &m_scene, nullptr, &m_etat, &requete));
    EXPECT_EQ(requete.m_pObjet, m_attributBas);
    ExpectProche(requete.m_premierGlobal.GetOrigine(), NCVecteur3D(0.6f, 0, -7));
    ExpectProche(requete.m_premierRelatif.GetOrigine(), NCVecteur3D(0, 0, -7));
    EXPECT_NEAR(requete.m_fDistance, 6.0f, 1e-3f);
}

} // namespace
