// The film frames of a Z-buffer run: a frame drawn again only where tiles changed since the
// last one is the frame drawn whole, with the display refreshed and the still picture drawn
// between frames; the sample mill's picture shows its block, not its vice, on the background.
#include "engines/simulation/tests/SimulationEssai.h"

#include "engines/batch/ImageStockZb.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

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
    NCImageStock fixe, precedente;
    int images = 0, changees = 0;
    NCEtatPas pas(affichage);
    while (!moteur.IsFini()) {
        moteur.Pas(pas);
        if (!pas.IsAffichageDu()) continue;
        // The display's refresh and the still picture take none of the film's marks.
        moteur.MetAJourAffichage();
        pas.RAZ();
        DessineStockZb(moteur, 480, 360, fixe);
        const bool vuEntier = entier.Dessine(moteur, 480, 360);
        const bool vuSuivi = suivi.Dessine(moteur, 480, 360);
        const NCImageStock &a = suivi.GetImage(), &b = entier.GetImage();
        ASSERT_EQ(vuSuivi, vuEntier) << "frame " << images;
        ASSERT_EQ(a.bits, b.bits) << "frame " << images;
        changees += images > 0 && a.bits != precedente.bits ? 1 : 0;
        precedente = a;
        ++images;
    }
    EXPECT_GT(images, 10);
    EXPECT_GT(changees, 5) << "the cuts show in the frames";
}

TEST_F(FilmStockZb, TheSampleMillsPictureShowsItsMachinedBlockOnTheBackground)
{
    // The sample mill's plans hold the block in a vice, which has a grid of its own and which
    // their drilling and contour cut beside the block: the picture shows the block alone,
    // framed on the background, its uncut island in steel at the centre.
    for (const char* plan : {"fraiseuse3.ovn", "fraiseuse3_chargeur.ovn"}) {
        SCOPED_TRACE(plan);
        NCIterateurSimuZb& zb = *SimuleAvec<NCIterateurSimuZb>(plan, NCGammeSimulation::SIMULATION_ZBUFFER);
        ASSERT_EQ(zb.GetCorrespondances().size(), 2u) << "the block and the vice";
        NCImageStock image;
        zb.Verrouille();
        const bool vu = DessineStockZb(zb, 480, 352, image);
        zb.Deverrouille();
        ASSERT_TRUE(vu);
        // Blue, green, red of the pixel x, y from the top left.
        auto pixel = [&](int x, int y) {
            const uint8_t* p = &image.bits[size_t(image.hauteur - 1 - y) * size_t(image.pas) + 3 * size_t(x)];
            return std::vector<int>{p[2], p[1], p[0]};
        };
        for (const auto& [x, y] : {std::pair{2, 2}, std::pair{477, 2}}) {
            const std::vector<int> coin = pixel(x, y);
            EXPECT_NEAR(coin[0], 45, 3) << x;
            EXPECT_NEAR(coin[1], 51, 3) << x;
            EXPECT_NEAR(coin[2], 63, 3) << x;
        }
        const std::vector<int> centre = pixel(240, 176);
        EXPECT_GT(centre[2], centre[0] + 20) << "steel, bluer than it is red";
        EXPECT_GT(centre[0], 90) << "lit";
        ASSERT_TRUE(ArreteSimulation(m_gamme.get(), DELAI));
    }
}

// The change of grid by columns and rows gives ZBVersModele then ZBVersGrille to the bit, for
// views turned about every axis, with their own scales and origins, at any depth.
TEST(PassageGrilles, GivesTheTwoChangesOfFrameToTheBit)
{
    auto vue = [](float a, float b, float c, float echelle, float ox, float oy, float oz) {
        ZBRepereVue v{};
        const float ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
                    sc = std::sin(c);
        const float R[9] = {cb * cc,
                            sa * sb * cc - ca * sc,
                            ca * sb * cc + sa * sc,
                            cb * sc,
                            sa * sb * sc + ca * cc,
                            ca * sb * sc - sa * cc,
                            -sb,
                            sa * cb,
                            ca * cb};
        for (int i = 0; i < 9; ++i) {
            v.R[i] = R[i];
            v.Rinv[i] = R[3 * (i % 3) + i / 3];
        }
        v.echelle = echelle;
        v.ox = ox;
        v.oy = oy;
        v.oz = oz;
        return v;
    };
    const ZBRepereVue vues[] = {vue(0.0f, 0.0f, 0.0f, 13.9f, 120.5f, -80.25f, 300.0f),
                                vue(1.5707964f, 0.0f, 0.0f, 13.9f, 90.0f, -410.0f, 12.0f),
                                vue(0.3f, -1.1f, 2.5f, 7.31f, -33.3f, 17.7f, -250.1f),
                                vue(-2.2f, 0.7f, -0.4f, 21.0f, 1400.0f, -1399.0f, 0.5f)};
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    uint32_t graine = 12345u;
    auto hasard = [&](int n) {
        graine = graine * 1664525u + 1013904223u;
        return int((graine >> 8) % uint32_t(n));
    };
    for (const ZBRepereVue& de : vues)
        for (const ZBRepereVue& vers : vues) {
            const NCPassageGrilles passage(de, vers, 3000, 2000);
            for (int i = 0; i < 2000; ++i) {
                const int x = hasard(3000), y = hasard(2000);
                const float z = float(hasard(400000)) / 97.0f - 2000.0f;
                const float cellule[3] = {float(x), float(y), z};
                float modele[3], attendu[3], r[3];
                ZBVersModele(&de, cellule, modele);
                ZBVersGrille(&vers, modele, attendu);
                passage.Point(x, y, z, r);
                float m[3];
                passage.Modele(x, y, passage.Echelle(z), m);
                for (int k = 0; k < 3; ++k) {
                    ASSERT_EQ(bits(r[k]), bits(attendu[k])) << x << " " << y << " " << z << " axis " << k;
                    ASSERT_EQ(bits(m[k]), bits(modele[k])) << x << " " << y << " " << z << " axis " << k;
                }
                ASSERT_EQ(bits(passage.Profondeur(m)), bits(attendu[2])) << x << " " << y << " " << z;
                float q[2];
                NCPassageGrilles::Plan(vers, m, q);
                ASSERT_EQ(bits(q[0]), bits(attendu[0]));
                ASSERT_EQ(bits(q[1]), bits(attendu[1]));
            }
            // Points between the cells, given by their columns and rows.
            std::vector<float> colonnes(500), lignes(300);
            for (size_t i = 0; i < colonnes.size(); ++i) colonnes[i] = -41.3f + 6.07f * float(i);
            for (size_t i = 0; i < lignes.size(); ++i) lignes[i] = 1917.5f - 5.3f * float(i);
            const NCPassageGrilles points(de, vers, colonnes, lignes);
            for (int i = 0; i < 500; ++i) {
                const int x = hasard(500), y = hasard(300);
                const float z = float(hasard(4000)) / 7.0f - 300.0f;
                const float point[3] = {colonnes[size_t(x)], lignes[size_t(y)], z};
                float modele[3], attendu[3], r[3];
                ZBVersModele(&de, point, modele);
                ZBVersGrille(&vers, modele, attendu);
                points.Point(x, y, z, r);
                for (int k = 0; k < 3; ++k) ASSERT_EQ(bits(r[k]), bits(attendu[k])) << x << " " << y << " axis " << k;
            }
        }
}

// Tiles changed along their four borders, one at a time and alone marked: the pixels of the next
// tiles' cells that touch them are drawn again too, as the frame drawn whole shows them. (A
// pixel shows one cell in about three: a diagonal of tiles gives every border some pixel beside it.
// A cell's shading reads the cell before it only where the one after it is a steep step: such
// steps are made beyond the right and lower borders first.)
TEST_F(FilmStockZb, CellsBesideAChangedTileAreDrawnAgain)
{
    NCGammeSelection& g = PrepareGamme("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
    NCIterateurSimuZb moteur(&g, nullptr);
    moteur.SetAffichageParam(g.GetAffichageParam());
    moteur.SetAlerteParam(g.GetAlerteParam());
    moteur.SetArretParam(g.GetArretParam());
    moteur.InitIndices(g.GetListeRecordsCourante());
    ASSERT_TRUE(moteur.Initialise());
    NCSimuZBSession& session = moteur.GetSession(moteur.GetSessionPrincipale());
    ZBGrilleTuiles* grille = nullptr;
    for (int i = 0; i < NCSimuZBSession::NB_GRILLES && !grille; ++i)
        if (session.GetGrille(i) && session.GetGrille(i)->tuiles && !moteur.IsGrilleBride(i))
            grille = session.GetGrille(i);
    ASSERT_NE(grille, nullptr);
    // Tile k of the diagonal, or the next one across (dx) or down (dy).
    auto tuile = [&](int k, int dx, int dy) -> ZBTuile& {
        return grille->tuiles[grille->tuilesX / 2 - 6 + k + dx + (grille->tuilesY / 2 - 6 + k + dy) * grille->tuilesX];
    };
    auto eleve = [](ZBTuile& t, int x, int y, float dz) {
        const int tete = t.tetes ? t.tetes[y * t.w + x] : -1;
        if (tete < 0 || tete >= t.nombre) return false;
        t.entrees[tete].profondeur += dz;
        return true;
    };
    for (int k = 0; k < 12; ++k) {
        for (int y = 0; y < tuile(k, 1, 0).h; ++y) eleve(tuile(k, 1, 0), 1, y, 8.0f);
        for (int x = 0; x < tuile(k, 0, 1).w; ++x) eleve(tuile(k, 0, 1), x, 1, 8.0f);
    }
    // Both framed before the tiles change.
    NCFilmStockZb suivi, entier(false);
    ASSERT_TRUE(suivi.Dessine(moteur, 480, 360));
    ASSERT_TRUE(entier.Dessine(moteur, 480, 360));

    for (int k = 0; k < 12; ++k) {
        for (int n = 0; n < grille->tuilesX * grille->tuilesY; ++n)
            grille->tuiles[n].modifie &= uint8_t(~ZB_MODIFIE_FILM);
        ZBTuile& t = tuile(k, 0, 0);
        int changees = 0;
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x)
                if ((x == 0 || x == t.w - 1 || y == 0 || y == t.h - 1) && eleve(t, x, y, 2.0f)) ++changees;
        ASSERT_EQ(changees, 2 * t.w + 2 * t.h - 4) << "tile " << k << " holds material on all its borders";
        t.modifie |= ZB_MODIFIE_FILM;
        const std::vector<uint8_t> avant = suivi.GetImage().bits;
        suivi.Dessine(moteur, 480, 360);
        entier.Dessine(moteur, 480, 360);
        ASSERT_NE(suivi.GetImage().bits, avant) << "tile " << k << ": the change shows";
        ASSERT_EQ(suivi.GetImage().bits, entier.GetImage().bits) << "tile " << k;
    }
}
