// The film frames of a Z-buffer run: a frame drawn again only where tiles changed since the
// last one is the frame drawn whole, with the display refreshed and the still picture drawn
// between frames.
#include "engines/simulation/tests/SimulationEssai.h"

#include "engines/batch/ImageStockZb.h"
#include "engines/simulation/NCEtatPas.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "machine/records/ListeRecords.h"

namespace {

class FilmStockZb : public SimulationEssai {};

} // namespace

TEST_F(FilmStockZb, AFrameDrawnFromTheChangedTilesIsTheFrameDrawnWhole)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    NCAffichageParam* affichage = g.GetAffichageParam();
    affichage->SetType(NCAffichageParam::MODE_BLOCS);
    affichage->SetBloc(5);
    NCIterateurSimuZb moteur(&g, nullptr);
    moteur.SetAffichageParam(affichage);
    moteur.SetAlerteParam(g.GetAlerteParam());
    moteur.SetArretParam(g.GetArretParam());
    moteur.InitIndices(g.GetListeRecordsCourante());
    ASSERT_TRUE(moteur.Initialise());

    NCFilmStockZb suivi, entier(false);
    NCImageStock a, b, fixe, precedente;
    int images = 0, changees = 0;
    NCEtatPas pas(affichage);
    while (!moteur.IsFini()) {
        moteur.Pas(pas);
        if (!pas.IsAffichageDu()) continue;
        // The display's refresh and the still picture take none of the film's marks.
        moteur.MetAJourAffichage();
        pas.RAZ();
        DessineStockZb(moteur, 480, 360, fixe);
        const bool vuEntier = entier.Dessine(moteur, 480, 360, b);
        const bool vuSuivi = suivi.Dessine(moteur, 480, 360, a);
        ASSERT_EQ(vuSuivi, vuEntier) << "frame " << images;
        ASSERT_EQ(a.bits, b.bits) << "frame " << images;
        changees += images > 0 && a.bits != precedente.bits ? 1 : 0;
        precedente = a;
        ++images;
    }
    EXPECT_GT(images, 10);
    EXPECT_GT(changees, 5) << "the cuts show in the frames";
}
