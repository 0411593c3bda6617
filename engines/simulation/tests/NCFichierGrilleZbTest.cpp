// Stored Z-buffer stock files: the grid and its trailer written and read back, files whose
// trailer is missing, and the grid turned into boxes of a collision object.
#include "engines/simulation/NCFichierGrilleZb.h"

#include <gtest/gtest.h>

#include <string>

#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/objects/NCObjetCol.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

using namespace zbtest;

namespace {

// Every closed-form cut of this program checks the ceilings of each tile it trusts.
[[maybe_unused]] const bool controle = (ZBControlePlafonds = true);

class FichierGrilleZb : public testing::Test {
protected:
    void SetUp() override
    {
        // A 20 x 12 x 10 mm block at 2 cells per mm, seen from above.
        g = GrilleBoite(noyau.k, 0, 0, 0, 20, 12, 10, 2.0f);
        chemin = dossier.Win("brut.zbs").c_str();
        fin.bloc = ZBParametreVue{0, 5, -3, 2, 3, -1};
        fin.largeur = 640;
        fin.hauteur = 480;
    }

    RunNoyau noyau;
    DossierTemporaire dossier;
    ZBGrilleTuiles* g = nullptr;
    std::string chemin;
    NCFinGrilleZb fin;
};

TEST_F(FichierGrilleZb, TheTrailerFollowsTheGridAndIsReadBack)
{
    ASSERT_EQ(EcritGrilleFichier(noyau.k, g, chemin.c_str(), fin), 0);
    const std::string octets = dossier.Lit("brut.zbs");
    NCFinGrilleZb lu;
    ASSERT_EQ(LitFinGrilleFichier(noyau.k, chemin.c_str(), lu), 0);
    EXPECT_EQ(lu.bloc.decalageH, 5);
    EXPECT_EQ(lu.bloc.decalageV, -3);
    EXPECT_EQ(lu.bloc.diviseur, 2);
    EXPECT_EQ(lu.bloc.taillePixel, 3);
    EXPECT_EQ(lu.bloc.sens, -1);
    EXPECT_EQ(lu.largeur, 640);
    EXPECT_EQ(lu.hauteur, 480);

    // The grid alone, or a trailer cut short, gives status 1.
    ASSERT_EQ(ZBSauveTuiles(noyau.k, g, chemin.c_str()), 0);
    EXPECT_EQ(octets.size(), dossier.Lit("brut.zbs").size() + NC_FIN_GRILLE_ZB);
    EXPECT_EQ(LitFinGrilleFichier(noyau.k, chemin.c_str(), lu), 1);
    dossier.Ecrit("brut.zbs", octets.substr(0, octets.size() - 1));
    EXPECT_EQ(LitFinGrilleFichier(noyau.k, chemin.c_str(), lu), 1);
    EXPECT_EQ(LitFinGrilleFichier(noyau.k, dossier.Win("absent.zbs").c_str(), lu), 1);
}

TEST_F(FichierGrilleZb, TheStoredGridBecomesBoxesWhereTheStockWas)
{
    ASSERT_EQ(EcritGrilleFichier(noyau.k, g, chemin.c_str(), fin), 0);
    NCObjetCol objet;
    ASSERT_TRUE(ChargeGrilleObjet(noyau.k, chemin.c_str(), &objet));
    // Tiles span whole cells: the boxes hold the block and reach at most a tile (9 mm) past
    // it across the view, and its depth range along the view.
    NCBoite3D boite;
    objet.GetBoite(boite, true);
    EXPECT_LE(boite.GetMin().x, 0.5f);
    EXPECT_GE(boite.GetMax().x, 19.5f);
    EXPECT_GT(boite.GetMin().x, -9.5f);
    EXPECT_LT(boite.GetMax().y, 21.5f);
    EXPECT_NEAR(boite.GetMin().z, 0.0f, 0.01f);
    EXPECT_NEAR(boite.GetMax().z, 10.0f, 0.01f);
    NCVecteur3D point;
    ASSERT_TRUE(objet.Intersecte(NCVecteur3D(10, 6, 50), NCVecteur3D(0, 0, -1), &point, nullptr, nullptr, 0, nullptr));
    EXPECT_NEAR(point.z, 10.0f, 0.01f);

    NCObjetCol intact;
    EXPECT_FALSE(ChargeGrilleObjet(noyau.k, "", &intact));
    EXPECT_FALSE(ChargeGrilleObjet(noyau.k, dossier.Win("absent.zbs").c_str(), &intact));
}

} // namespace
