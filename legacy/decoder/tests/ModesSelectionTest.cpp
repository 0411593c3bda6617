// The raster view's pick modes: entering a mode, the snap grids, the view's clicks in the
// modes, the colour lists over the colour strip and the interrupt poll, driven as a front end
// would (scripted answers, the strip answered by the window's click handling).
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "legacy/decoder/FenetreProgramme.h"
#include "legacy/decoder/ModesSelection.h"
#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/VueRaster.h"

namespace {

class Reponses : public InterfaceNoyau {
public:
    std::deque<std::function<int(int, ChampFormulaire*)>> formulaires;
    std::deque<int> choix, selections;
    unsigned couleur = 0;
    int AfficheFormulaire(NoyauAncien& k, const char* t, int n, ChampFormulaire* c, const char* a) override
    {
        if (formulaires.empty()) return InterfaceNoyau::AfficheFormulaire(k, t, n, c, a);
        auto f = formulaires.front();
        formulaires.pop_front();
        return f(n, c);
    }
    int AfficheChoix(NoyauAncien&, const char*, int, EntreeChoix*, const char*) override
    {
        if (choix.empty()) return -1;
        const int r = choix.front();
        choix.pop_front();
        return r;
    }
    // The first entries marked, as a user would tick them.
    int AfficheListeSelection(NoyauAncien&, const char*, int n, EntreeChoix* e, const char*) override
    {
        if (selections.empty()) return -1;
        for (int i = 0; i < n && i < selections.front(); ++i) e[i].selection = 1;
        selections.pop_front();
        return 0;
    }
    int ChoisitCouleur(NoyauAncien&, unsigned* rgb, int) override
    {
        if (!couleur) return -1;
        *rgb = couleur;
        return 0;
    }
};

// The strip's answers, given by the window's click handling while the choice waits.
std::deque<int> clicsBande;
void Pompe(CRasView& v)
{
    const int r = clicsBande.empty() ? -1 : clicsBande.front();
    if (!clicsBande.empty()) clicsBande.pop_front();
    v.SetReponseMenu(r);
}

struct Modes : EssaiNoyauRun {
    Reponses ui;
    void SetUp() override
    {
        EssaiNoyauRun::SetUp();
        k.interface = &ui;
    }
    void TearDown() override
    {
        k.interface = nullptr;
        EssaiNoyauRun::TearDown();
    }
    std::function<int(int, ChampFormulaire*)> Remplit(std::vector<std::string> valeurs)
    {
        return [valeurs](int n, ChampFormulaire* c) {
            for (int i = 0; i < n && i < int(valeurs.size()); ++i)
                std::snprintf(c[i].valeur, TAILLE_VALEUR_CHAMP, "%s", valeurs[size_t(i)].c_str());
            return 0;
        };
    }
    void Mouvement(float x, float y)
    {
        EnregistrementTrajet* e = nullptr;
        ASSERT_GT(NouvelEnregistrement(k, &e), 0);
        e->genre = ENR_MOUVEMENT;
        e->valeurs[0] = x, e->valeurs[1] = y;
    }
};

} // namespace

TEST_F(Modes, EntreeDansLesModes)
{
    EtatSelection& s = k.selection;
    // Without a grid, the grid mode cannot be entered; with one, a form that is not shown
    // leaves it as well.
    ChoisitMode(k, 22);
    EXPECT_EQ(k.modeInteraction, 0);
    s.avecGrille = true;
    ChoisitMode(k, 22);
    EXPECT_EQ(k.modeInteraction, 0);
    // Accepted: the step is taken; a polar grid with a step below 0.1 is refused.
    ui.formulaires.push_back(Remplit({"5"}));
    ChoisitMode(k, 22);
    EXPECT_EQ(k.modeInteraction, 22);
    EXPECT_EQ(s.grille.pas1, 5.0f);
    s.grille.genre = 2;
    ui.formulaires.push_back(Remplit({"0.05", "10"}));
    EXPECT_EQ(SaisitGrille(k), 1);
    // The axis form: "y" is axis 1, its plane rows (0, 1, 0), (0, 0, 1), (1, 0, 0).
    ui.formulaires.push_back(Remplit({"y", "2", "10"}));
    ChoisitMode(k, 8);
    EXPECT_EQ(k.modeInteraction, 8);
    EXPECT_EQ(s.axeGrilleVue, 1);
    EXPECT_EQ(std::vector<float>(s.planGrilleVue, s.planGrilleVue + 9),
              (std::vector<float>{0, 1, 0, 0, 0, 1, 1, 0, 0}));
    // The chain mode empties the chain.
    s.chaine = {4};
    ChoisitMode(k, 3);
    EXPECT_TRUE(s.chaine.empty());
}

TEST_F(Modes, ClicsDeLaVue)
{
    ASSERT_EQ(OuvreVueRaster(k, 200, 100), 0);
    EtatSelection& s = k.selection;
    // A cartesian grid of step 10 between -100 and 100 seen from above at scale 1: the window
    // centre is (0, 0); a click at (123, 46) snaps to (20, 0).
    s.avecGrille = true;
    s.grille = GrilleAccroche{};
    k.modeInteraction = 22;
    EXPECT_EQ(CliqueVue(k, 123, 46), 1);
    EXPECT_FLOAT_EQ(s.pointChoisi[0], 20.0f);
    EXPECT_FLOAT_EQ(s.pointChoisi[1], 0.0f);
    // The axis view's grid: the same view is along Z.
    k.modeInteraction = 23;
    s.pasGrilleVue = 25.0f;
    EXPECT_EQ(CliqueVue(k, 100 + 27, 50 - 24), 1);
    EXPECT_FLOAT_EQ(s.pointChoisi[0], 25.0f);
    EXPECT_FLOAT_EQ(s.pointChoisi[1], 25.0f);
    // Two moves picked in the chain mode: the second drawn backwards, the orientations follow.
    Mouvement(0, 0);
    Mouvement(30, 0);
    Mouvement(30, 20);
    Mouvement(0, 0);
    k.modeInteraction = 3;
    EXPECT_EQ(CliqueVue(k, 100 + 15, 50), 1);
    EXPECT_EQ(CliqueVue(k, 100 + 30, 50 - 10), 1);
    EXPECT_EQ(s.chaine, (std::vector<int>{1, 2}));
    EXPECT_EQ(s.orientations, (std::vector<int>{1, 1}));
    EXPECT_EQ(CliqueVue(k, 5, 5), 0);
    // Elsewhere: the zone under the click and its side.
    k.modeInteraction = 0;
    ZoneEcran z;
    const int premier[4] = {0, 0, 50, 50}, second[4] = {50, 0, 100, 50};
    std::memcpy(z.premier, premier, sizeof z.premier);
    std::memcpy(z.second, second, sizeof z.second);
    s.zones = {z};
    EXPECT_EQ(CliqueVue(k, 60, 20), 1);
    EXPECT_EQ(s.zoneChoisie, 0);
    EXPECT_EQ(s.coteZone, -1);
}

TEST_F(Modes, ListesDeCouleursSurLaBande)
{
    ASSERT_EQ(OuvreVueRaster(k, 200, 100), 0);
    CRasView* v = VueCourante(k);
    ASSERT_NE(v, nullptr);
    v->m_pPompe = Pompe;
    ASSERT_TRUE(LitTableOutils(k, ORVANIX_SOURCE_DIR "/data/legacy/outil/", "defaut.lib"));
    EtatSelection& s = k.selection;
    s.groupes = {2, 4};
    s.marquesOutils.assign(size_t(k.outils.nombre), 1);
    s.couleursOutils.assign(size_t(k.outils.nombre), 0);
    Mouvement(0, 0);
    const ZBImage* image = ImageCourante(k);
    const std::vector<uint8_t> avant(image->pixels, image->pixels + image->octetsLigne * image->hauteur);
    // Group 2 chosen in the strip, its two first tools ticked; then nothing more.
    clicsBande = {1, -1};
    ui.selections = {2};
    CommandeFenetre(k, 3892);
    EXPECT_EQ(s.couleursOutils, (std::vector<int>{4, 4, 0, 0}));
    EXPECT_EQ(k.modeInteraction, 0);
    // The strip is gone: the pixels under it are back.
    EXPECT_EQ(std::vector<uint8_t>(image->pixels, image->pixels + image->octetsLigne * image->hauteur), avant);
    // The groups' own colours, edited in the system's dialog.
    clicsBande = {0, -1};
    ui.couleur = 0x123456;
    EXPECT_EQ(ListeGroupesCouleurs(k, 2), 0);
    EXPECT_EQ(s.couleurs[2], 0x123456u);
    // Without a view the strip chooses nothing.
    k.affichage = 0;
    const int couleurs[2] = {1, 2};
    EXPECT_EQ(ChoixMenu(k, 2, couleurs), -1);
}

TEST_F(Modes, EnsemblesEtInterruption)
{
    EtatSelection& s = k.selection;
    EXPECT_EQ(ChoisitEnsemble(k), 1);
    s.ensembles[2] = 1, s.ensembles[5] = 3;
    ui.choix = {1};
    EXPECT_EQ(ChoisitEnsemble(k), 0);
    EXPECT_EQ(s.ensembleCourant, 5);
    // The interrupt poll of long operations.
    EXPECT_EQ(TestSortieSaisie(k, nullptr, 0, 0, 0), 0);
    k.interruptions[1] = 3;
    EXPECT_EQ(AttenteInterruption(k, 0, 0, 0, 0), 3);
    k.interruptions[0] = 1;
    EXPECT_EQ(TestSortieSaisie(k, nullptr, 0, 0, 0), 1);
    EXPECT_EQ(k.interruptions[1], 0);
}
