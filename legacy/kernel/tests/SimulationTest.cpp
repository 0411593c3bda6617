// The older kernel's own simulation run: a straight slot milled in a box stock, its picture
// film and material snapshot read back, the steps and pictures of the run, and a run driven
// by a host through the library entry points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBFichierTuiles.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "legacy/kernel/BibliothequeNoyau.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/SimulationNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

void Mouvement(NoyauAncien& k, int code, float x, float y, float z, int bloc)
{
    EnregistrementTrajet* e = nullptr;
    NouvelEnregistrement(k, &e);
    e->genre = ENR_MOUVEMENT, e->code = int16_t(code), e->outil = 1, e->bloc = bloc;
    e->valeurs[0] = x, e->valeurs[1] = y, e->valeurs[2] = z;
}

// A box stock 100 x 60 x 30 (top at z = 0) in slot 0, its screen framed from above, the end
// mill FR10 (radius 5) in the table.
struct Atelier {
    essai::Noyau n;
    NoyauAncien& k = n.k;
    Atelier()
    {
        OuvreVueRaster(k, 840, 520);
        LitTableOutils(k, nullptr, "defaut.lib");
        const float coins[6] = {0, 0, -30, 100, 60, 0};
        ObjetBoite(k, 0, coins);
        const float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        std::copy(m, m + 9, k.vue.matrice);
        k.vue.echelle = 8.0f;
        k.vue.decalageX = -400.0f, k.vue.decalageY = -240.0f;
        CadreEcran(k, 0, RequeteEcran{2, 1});
        k.simulation.pasMax = 3.0f;
        // Over the start, down into the stock, the slot in two collinear feeds, up again.
        Mouvement(k, 1, 10, 30, 10, 1);
        Mouvement(k, 1, 10, 30, 2, 1);
        Mouvement(k, 0, 10, 30, -5, 2);
        Mouvement(k, 0, 50, 30, -5, 3);
        Mouvement(k, 0, 90, 30, -5, 4);
        Mouvement(k, 1, 90, 30, 10, 5);
    }
    void Simule(int mode)
    {
        ASSERT_EQ(ZBSimule(k, k.trajet.Nombre(), mode), 0);
        for (int garde = 0; k.simulation.enCours && garde < 1000; ++garde) ZBSimulePas(k);
        ASSERT_EQ(k.simulation.enCours, 0);
    }
};

} // namespace

TEST(SimulationNoyau, RainureDroiteDansUnBrutFilmEtInstantane)
{
    Atelier a;
    NoyauAncien& k = a.k;
    ZBGrilleTuiles* g = Ecran(k, 0);
    ASSERT_NE(g->tuiles, nullptr);
    const double avant = ZBVolumeGrille(g);
    EXPECT_NEAR(avant, 100.0 * 60.0 * 30.0, 0.01 * 100.0 * 60.0 * 30.0);
    a.Simule(1);
    // The slot: 80 long between its centres, 10 wide, 5 deep, with round ends.
    const double exact = (80.0 * 10.0 + 3.14159265358979 * 25.0) * 5.0;
    EXPECT_NEAR(avant - ZBVolumeGrille(g), exact, 0.01 * exact);
    // The steps: 3 and 3 down, the two collinear feeds machined as one move of 80 (27 steps),
    // 6 up.
    EXPECT_EQ(k.simulation.pasTotal, 39);
    // The film: whole when the run ended (no working file left), read back.
    EXPECT_TRUE(std::filesystem::exists(k.simulation.film));
    EXPECT_FALSE(std::filesystem::exists(k.simulation.filmTemporaire));
    k.zb.ZBNomFilm = k.simulation.film;
    EXPECT_EQ(ZBFilmLitEntete(k.zb), 0);
    std::vector<int> numeros;
    ASSERT_TRUE(ZBFilmNumeros(k.zb, numeros));
    EXPECT_GT(numeros.size(), 2u);
    int l = 0, h = 0;
    ASSERT_TRUE(ZBFilmTaille(k.zb, l, h));
    EXPECT_EQ(l, 840);
    EXPECT_EQ(h, 520);
    // The material snapshot read back into an empty grid holds the same stock.
    ASSERT_EQ(ZBSauveMatiere(k), 0);
    std::string mat;
    CheminImage(k, mat, "matiere_000.mat");
    ASSERT_TRUE(std::filesystem::exists(mat));
    ZBGrilleTuiles relue;
    ZBInitGrille(k.zb, &relue);
    ASSERT_EQ(ZBChargeTuiles(k.zb, &relue, mat.c_str(), nullptr, nullptr), 0);
    EXPECT_NEAR(ZBVolumeGrille(&relue), ZBVolumeGrille(g), 1e-3 * ZBVolumeGrille(g));
    ZBLibereGrille(&relue);
    // The 1001st snapshot is number 999, over the 1000th.
    k.simulation.compteurMatiere = 999;
    ASSERT_EQ(ZBSauveMatiere(k), 0);
    ASSERT_EQ(ZBSauveMatiere(k), 0);
    CheminImage(k, mat, "matiere_999.mat");
    EXPECT_TRUE(std::filesystem::exists(mat));
    EXPECT_EQ(k.simulation.compteurMatiere, 999);
    // The machined stock as a picture.
    DessineEcransVue(k);
    const char* dossier = std::getenv("ORVANIX_IMAGES_ANCIEN");
    const std::string png = dossier && *dossier ? std::string(dossier) + "/ancien-simulation.png"
                                                : a.n.dossier.Chemin("ancien-simulation.png");
    EXPECT_TRUE(EcritImageVue(k, png.c_str()));
}

TEST(SimulationNoyau, PasImagesEtFusionDesMouvements)
{
    // Cut into steps: 10 with a largest step of 3 is 4 steps; with a change of axis, one.
    const float a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, z[3] = {0, 0, 1}, x[3] = {1, 0, 0};
    EXPECT_EQ(NombrePasMouvement(a, b, z, z, 3.0f), 4);
    EXPECT_EQ(NombrePasMouvement(a, b, z, x, 3.0f), 1);
    // A picture-only run with a picture every 5 steps: 39 steps, 7 step pictures.
    Atelier p;
    p.k.simulation.imagesTousN = 5;
    p.Simule(0);
    EXPECT_EQ(p.k.simulation.pasTotal, 39);
    EXPECT_EQ(p.k.simulation.images256, 7);
    // Rapid moves are never merged: the feeds turned into rapids give 3 + 3 + 14 + 14 + 6 steps.
    Atelier r;
    r.k.trajet.enregistrements[3].code = 1;
    r.k.trajet.enregistrements[4].code = 1;
    r.Simule(1);
    EXPECT_EQ(r.k.simulation.pasTotal, 40);
    // A run with nothing to replay stops at once.
    Atelier v;
    EXPECT_NE(ZBSimule(v.k, 0, 1), 0);
}

TEST(BibliothequeNoyau, RunDUnHoteSurUnBrutEnBoite)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    LitTableOutils(k, nullptr, "defaut.lib");
    // Nothing to machine: no run.
    EXPECT_EQ(SimulationZBDebut(k, 1), 0);
    EXPECT_EQ(SimulationZBMouvement(k, 0, 1, 2, 3), 0);
    int fenetre = 0;
    ASSERT_EQ(OvnLibDemarre(k, &fenetre), 1);
    EXPECT_EQ(VueRedimensionne(k, 0, 400, 300), 1);
    EXPECT_EQ(LargeurRaster(k), 400);
    const float coins[6] = {0, 0, -20, 40, 30, 0};
    ASSERT_EQ(ObjetBoite(k, 0, coins), 1);
    k.vue.echelle = 8.0f;
    k.vue.decalageX = -160.0f, k.vue.decalageY = -120.0f;
    ASSERT_EQ(SimulationZBDebut(k, 1), 1);
    EXPECT_EQ(SimulationZBDebut(k, 1), 0); // already open
    ZBGrilleTuiles* g = Ecran(k, 0);
    ASSERT_NE(g->tuiles, nullptr);
    const double avant = ZBVolumeGrille(g);
    EXPECT_NEAR(avant, 40.0 * 30.0 * 20.0, 0.01 * 24000.0);
    // Down into the stock, a slot 20 long, up again.
    EXPECT_EQ(SimulationZBMouvement(k, 1, 10, 15, 5), 1);
    EXPECT_EQ(SimulationZBMouvement(k, 0, 10, 15, -5), 1);
    EXPECT_EQ(SimulationZBMouvement(k, 0, 30, 15, -5), 1);
    EXPECT_EQ(SimulationZBMouvement(k, 1, 30, 15, 5), 1);
    const double exact = (20.0 * 10.0 + 3.14159265358979 * 25.0) * 5.0;
    EXPECT_NEAR(avant - ZBVolumeGrille(g), exact, 0.01 * exact);
    EXPECT_EQ(SimulationZBFin(k), 1);
    EXPECT_EQ(SimulationZBFin(k), 0);
    EXPECT_EQ(SimulationZBMouvement(k, 0, 1, 2, 3), 0);
    // The run's film is whole on disk.
    EXPECT_TRUE(std::filesystem::exists(k.simulation.film));
    EXPECT_FALSE(std::filesystem::exists(k.simulation.filmTemporaire));
    // The path table, the stored text cut to its buffer, the scratch file names.
    EXPECT_EQ(TablePas(k), nullptr);
    Mouvement(k, 1, 1, 2, 3, 1);
    ASSERT_NE(TablePas(k), nullptr);
    EXPECT_EQ(TablePas(k)->valeurs[2], 3.0f);
    TexteStocke(k, std::string(400, 'x').c_str());
    EXPECT_EQ(k.bibliotheque.texteStocke.size(), 255u);
    EXPECT_NE(FichierTrace(k).find("ovn6"), std::string::npos);
    EXPECT_NE(FichierConsultation(k).find("ncnslt.inf"), std::string::npos);
}

TEST(SimulationNoyau, EtatModalEcritAuChangementDOutil)
{
    Atelier a;
    NoyauAncien& k = a.k;
    // A tool change recorded before the moves: replayed through the decoder's hook, the
    // modal state it gives is written to the trace as text.
    EnregistrementTrajet changement;
    changement.genre = ENR_FONCTION;
    changement.code = 4;
    changement.valeurs[0] = 7, changement.valeurs[1] = 3, changement.valeurs[2] = 0;
    k.trajet.enregistrements.insert(k.trajet.enregistrements.begin(), changement);
    const size_t avant = k.journal.size();
    a.Simule(1);
    bool ecrit = false;
    for (size_t i = avant; i < k.journal.size(); ++i) ecrit = ecrit || k.journal[i].rfind(" T=7  ", 0) == 0;
    EXPECT_TRUE(ecrit);
}
