// The decoder's Z-buffer hooks (simulation names, the cutting-move test of the path, the
// replay's end text, screen flags, the session's picture film, model paths) and its display
// lists and planar offsets, with figures worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "legacy/decoder/EntitesApt.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/ListesAffichage.h"
#include "legacy/decoder/SessionZB.h"
#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/decoder/RejeuFonctions.h"
#include "platform/win32/WinFile.h"

namespace {

struct Peripherie : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    void SetUp() override { ASSERT_EQ(donnees.Ouvre(k), 0); }
    void TearDown() override { FermeNoyau(k); }
    SessionZB& S() { return Dec(k).sessionZB; }
    void Mouvement(int mode, float x, float y, float z, int outil = 1)
    {
        EnregistrementTrajet* e = nullptr;
        ASSERT_GT(NouvelEnregistrement(k, &e), 0);
        e->genre = ENR_MOUVEMENT, e->code = int16_t(mode), e->outil = int16_t(outil);
        e->valeurs[0] = x, e->valeurs[1] = y, e->valeurs[2] = z;
    }
    // A coolant record: coolant on, of the second kind.
    void Fonction()
    {
        EnregistrementTrajet* e = nullptr;
        ASSERT_GT(NouvelEnregistrement(k, &e), 0);
        e->genre = ENR_FONCTION;
        e->code = 1;
        e->valeurs[0] = 1.0f, e->valeurs[1] = 2.0f;
    }
};

} // namespace

TEST_F(Peripherie, NomDuModeDeSimulation)
{
    const struct {
        int genre, texte;
    } cas[] = {{1, 546}, {2, 547}, {3, 549}, {4, 548}, {5, 1116}, {0, 0}, {6, 0}};
    for (const auto& c : cas) {
        S().genreSimulation = c.genre;
        std::string nom = "inchange";
        NomModeSimulation(k, nom);
        EXPECT_EQ(nom, c.texte ? std::string(TexteMsgMenu(k, c.texte)) : "inchange") << c.genre;
    }
    EXPECT_STRNE(TexteMsgMenu(k, 549), TexteMsgMenu(k, 548));
}

TEST_F(Peripherie, LOutilSeDeplaceTIlEnCoupant)
{
    // The function records met on the way are replayed by the decoder's hook, from a modal
    // state reset first.
    ASSERT_EQ(k.simulation.appliqueFonction, RejoueFonction);
    Dec(k).in.outilCourant = 9;
    // Two rapid positions, then one feed move: the tool never cuts at two places.
    Mouvement(1, 0, 0, 50);
    Mouvement(1, 10, 0, 50);
    Fonction();
    Mouvement(0, 10, 0, -5);
    EXPECT_EQ(TraceDeplaceOutil(k), 0);
    EXPECT_EQ(Dec(k).in.arrosage, 1);
    EXPECT_EQ(Dec(k).in.genreArrosage, 2);
    EXPECT_EQ(Dec(k).modal.afficheArrosage, 1);
    EXPECT_EQ(Dec(k).in.outilCourant, 0);
    // A rapid elsewhere and a feed at the same point, and moves of no tool: still not.
    Mouvement(1, 40, 40, 50);
    Mouvement(0, 10, 0, -5);
    Mouvement(0, 90, 90, 0, -1);
    EXPECT_EQ(TraceDeplaceOutil(k), 0);
    // An arc (mode 3, its tenth kept by the colour digit) to another point: it does.
    Mouvement(13, 20, 0, -5);
    EXPECT_EQ(TraceDeplaceOutil(k), 1);
}

TEST_F(Peripherie, TexteDeFinDeRelecture)
{
    for (int i = 0; i < 3; ++i) Mouvement(0, float(i), 0, 0);
    const struct {
        int position, avis;
    } cas[] = {{0, 1126}, {1, 1126}, {2, 1125}};
    for (const auto& c : cas) {
        Dec(k).rapport.clear();
        k.etatTrajet.courant.indice = c.position;
        EXPECT_STREQ(MessageFinRelecture(k), TexteMsgMenu(k, 1124));
        ASSERT_EQ(Dec(k).rapport.size(), 1u);
        EXPECT_EQ(Dec(k).rapport[0], std::string(TexteMsgMenu(k, 1124)) + " " + TexteMsgMenu(k, c.avis));
    }
}

TEST_F(Peripherie, DrapeauxDesEcransDeLaSession)
{
    // Options 1, 2, 3 and the object kind: the multi-screen mode (0) and the display flag.
    const struct {
        int o1, o2, o3, objet, mode, affichage;
    } cas[] = {{0, 0, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 0}, {0, 1, 0, 9, 0, 1},
               {0, 1, 0, 0, 1, 1}, {1, 0, 1, 0, 1, 1}, {1, 0, 2, 0, 1, 0}};
    for (const auto& c : cas) {
        S().options[1] = c.o1, S().options[2] = c.o2, S().options[3] = c.o3, S().genreObjet = c.objet;
        S().imageEnAttente = 0;
        k.modeAffichage = 2;
        InitEcransZB(k);
        EXPECT_EQ(S().modeEcran, c.mode) << c.o1 << c.o2 << c.o3 << c.objet;
        EXPECT_EQ(S().affichage, c.affichage) << c.o1 << c.o2 << c.o3 << c.objet;
        EXPECT_EQ(S().imageEnAttente, 1);
        EXPECT_EQ(k.modeAffichage, 1);
    }
}

TEST_F(Peripherie, FilmDeLaSession)
{
    DossierTemporaire dossier;
    k.parametres["XHMSIMU"] = dossier.Win("images").c_str();
    ZBImage* image = ZBCreeImage(k.zb, 16, 8);
    ASSERT_TRUE(image);
    k.zb.ZBImageEcran = image;
    S().nomBase = "essai";

    // Asked for a picture that does not exist: text 177, the chooser (cancelled by the default
    // interface) and no film.
    S().nomImage = "absente";
    EXPECT_EQ(SauvePicture(k, 1), 1);
    EXPECT_NE(std::find(Dec(k).rapport.begin(), Dec(k).rapport.end(), TexteMsgTexte(k, 177)), Dec(k).rapport.end());
    EXPECT_FALSE(std::filesystem::exists(dossier.Hote("images/essai.pic")));

    // Unasked: the base name's film with the whole picture as list 0, closed on list 3.
    ASSERT_EQ(SauvePicture(k, 0), 0);
    S().listeCourante = 3;
    S().imageEnAttente = 1;
    ASSERT_EQ(RafraichitPicture(k), 0);
    EXPECT_EQ(S().imageEnAttente, 0);
    std::vector<int> numeros;
    ASSERT_TRUE(std::filesystem::exists(dossier.Hote("images/essai.pic")));
    k.zb.ZBNomFilm = dossier.Win("images/essai.pic").c_str();
    ASSERT_TRUE(ZBFilmNumeros(k.zb, numeros));
    EXPECT_EQ(numeros, (std::vector<int>{0, 3}));

    // Asked for that picture: the film is opened and a frame of the current list appended.
    S().nomImage = "essai";
    S().listeCourante = 5;
    ASSERT_EQ(SauvePicture(k, 1), 0);
    ASSERT_EQ(RafraichitPicture(k), 0);
    ASSERT_TRUE(ZBFilmNumeros(k.zb, numeros));
    EXPECT_EQ(numeros, (std::vector<int>{0, 3, 5}));

    // A picture file that is no film is refused.
    dossier.Ecrit("images/faux.pic", "pas un film");
    S().nomImage = "faux";
    EXPECT_EQ(SauvePicture(k, 1), 757);
    k.zb.ZBImageEcran = nullptr;
    ZBLibereImage(&image);
}

TEST_F(Peripherie, DebutDeSessionEtListesDOutils)
{
    // Nothing marked, one screen: no screen framed, the lists emptied, the position copied.
    S().position[0] = 1, S().position[5] = 6;
    EXPECT_EQ(DebutSessionZB(k), 0);
    EXPECT_EQ(S().listesOutils.size(), 2002u);
    EXPECT_EQ(S().position[24], 1.0f);
    EXPECT_EQ(S().position[29], 6.0f);
    EXPECT_EQ(k.ecrans[0].charge, 0);
    // The multi-screen mode frames object 0's screen: without a solid it cannot be, text 173.
    S().modeEcran = 0;
    Dec(k).rapport.clear();
    EXPECT_EQ(DebutSessionZB(k), 1);
    EXPECT_NE(std::find(Dec(k).rapport.begin(), Dec(k).rapport.end(), TexteMsgTexte(k, 173)), Dec(k).rapport.end());
    // Objects 0 and 3 with a solid, 3 given its own screen: both framed.
    S().modeEcran = 1;
    const float a[3] = {-10, -10, -10}, b[3] = {10, 10, 10};
    for (int i : {0, 3}) {
        k.slots.objets[i].genre = 4;
        MaillageBoite(&k.slots.objets[i].maillage, a, b, COULEUR_ROUGE);
        MaillageFinalise(&k.slots.objets[i].maillage);
    }
    k.slots.visibles[1][3] = 0;
    S().ecransObjets[3] = 1;
    EXPECT_EQ(DebutSessionZB(k), 0);
    EXPECT_EQ(k.ecrans[0].charge, 1);
    EXPECT_EQ(k.ecrans[3].charge, 1);
    EXPECT_EQ(k.ecrans[1].charge, 0);

    // A flat mill of radius 5 in slot 0: its profile as the list of slot 0, its extents.
    k.outils.nombre = 1;
    InitOutilDefaut(k, 0, 1);
    OutilAncien& o = k.outils.outils[0];
    o.rayon = 5, o.champ05 = 20, o.champ06 = 40, o.champ14 = 0; // no shank of its own
    EnregistrementTrajet e;
    e.outil = 0;
    ASSERT_EQ(PrepareOutilZB(k, e), 0);
    EXPECT_EQ(S().listeOutil, 0);
    // Its body of revolution over its extents: two circles of its radius joined by quads.
    const ZBMaillage& corps = S().corpsOutil;
    ASSERT_EQ(corps.patches.size(), 1u);
    ASSERT_FALSE(corps.points.empty());
    EXPECT_NEAR(std::hypot(corps.points[0].x, corps.points[0].y), 5.0f, 1e-4f);
    const ZBMaillage& l = S().listesOutils[0];
    ASSERT_GE(l.points.size(), 2u);
    EXPECT_EQ(l.points[0].code, 1);
    for (const PointMaillage& p : l.points) EXPECT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(S().etendues[0], 5.0f);
    EXPECT_FLOAT_EQ(l.max[0], 5.0f);
    EXPECT_FLOAT_EQ(S().etendues[1], l.min[2]);
    EXPECT_FLOAT_EQ(S().etendues[2], l.max[2]);
    EXPECT_FLOAT_EQ(S().etendues[2], 40.0f);
    e.outil = 1;
    EXPECT_EQ(PrepareOutilZB(k, e), 1);
}

TEST_F(Peripherie, DebutDeSegmentAvance)
{
    k.zb.ZBToleranceOutil = 0.1f;
    float p[3] = {1, 2, 3};
    const float court[3] = {1.0005f, 2, 3};
    EXPECT_EQ(AvanceDebutSegment(k, p, court), 0);
    EXPECT_EQ(p[0], 1.0f);
    const float loin[3] = {1, 6, 6};
    EXPECT_EQ(AvanceDebutSegment(k, p, loin), 1);
    // 0.3 along (0, 4, 3) / 5.
    EXPECT_NEAR(p[0], 1.0f, 1e-6);
    EXPECT_NEAR(p[1], 2.24f, 1e-5);
    EXPECT_NEAR(p[2], 3.18f, 1e-5);
}

TEST_F(Peripherie, CheminsDesModeles)
{
    k.parametres["XHMODEL"] = "modeles";
    std::string absolu;
    RepertoireModeleAbsolu(k, absolu);
    const std::string attendu =
        CheminWindows((std::filesystem::current_path() / "modeles").lexically_normal().string().c_str()).c_str();
    EXPECT_EQ(absolu, attendu + "\\");
    const struct {
        std::string chemin, relatif;
    } cas[] = {{"modeles\\piece.rgh", "piece.rgh"},        {"MODELES\\sous\\piece.rgh", "sous\\piece.rgh"},
               {"modeles/piece.rgh", "piece.rgh"},         {absolu + "piece.rgh", "piece.rgh"},
               {"autres\\piece.rgh", "autres\\piece.rgh"}, {"modelesbis", "modelesbis"}};
    for (const auto& c : cas) {
        std::string r;
        CheminRelatifModele(k, r, c.chemin.c_str());
        EXPECT_EQ(r, c.relatif) << c.chemin;
    }
    std::string chemin;
    CheminModele(k, chemin, "piece.rgh");
    EXPECT_EQ(chemin, "modeles\\piece.rgh");
    CheminModele(k, chemin, "C:\\ailleurs\\piece.rgh");
    EXPECT_EQ(chemin, "C:\\ailleurs\\piece.rgh");
}

TEST(OffsetsPlans, SegmentsDecales)
{
    const struct {
        float s[6];
        int cote;
        float attendu[6];
    } cas[] = {
        {{0, 0, 1, 10, 0, 2}, 2, {0, 2, 1, 10, 2, 2}},
        {{0, 0, 1, 10, 0, 2}, -2, {0, -2, 1, 10, -2, 2}},
        {{10, 0, 0, 0, 0, 0}, 2, {10, 2, 0, 0, 2, 0}},
        {{0, 0, 0, 0, 10, 0}, 1, {2, 0, 0, 2, 10, 0}},
        {{0, 0, 0, 0, 10, 0}, -1, {-2, 0, 0, -2, 10, 0}},
        {{0, 0, 0, 0, 10, 0}, 7, {2, 0, 0, 2, 10, 0}},
        {{0, 0, 0, 6, 8, 0}, 1, {1.6f, -1.2f, 0, 7.6f, 6.8f, 0}},
        {{0, 0, 0, 6, 8, 0}, 2, {-1.6f, 1.2f, 0, 4.4f, 9.2f, 0}},
    };
    for (const auto& c : cas) {
        float out[6];
        EXPECT_EQ(DecaleSegment(c.s, 2.0f, c.cote, out), 0);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i], c.attendu[i], 1e-5) << c.cote << " " << i;
    }
    const float nul[6] = {1, 1, 0, 1.0005f, 1, 0};
    float out[6];
    EXPECT_EQ(DecaleSegment(nul, 2.0f, 1, out), 1);
    EXPECT_EQ(out[0], 1.0f);

    // Towards a point: to its side of the line, whatever the direction.
    const float s[6] = {0, 0, 0, 10, 0, 0}, dessous[3] = {5, -3, 0};
    EXPECT_EQ(DecaleSegmentVersPoint(s, 1.5f, dessous, out), 0);
    EXPECT_FLOAT_EQ(out[1], -1.5f);
    EXPECT_FLOAT_EQ(out[4], -1.5f);
    EXPECT_EQ(DecaleSegmentVersPoint(nul, 1.5f, dessous, out), 1);

    // The offset radius: a point on the circle counts as outside.
    const float centre[3] = {0, 0, 0}, sur[3] = {3, 4, 0}, dedans[3] = {1, 1, 0};
    EXPECT_FLOAT_EQ(RayonDecale(centre, 5, sur, 1), 6);
    EXPECT_FLOAT_EQ(RayonDecale(centre, 5, dedans, 1), 4);
}

TEST(OffsetsPlans, CentreTangentALaDroiteEtPassantParLePoint)
{
    const float s[6] = {0, 0, 0, 10, 0, 0};
    const struct {
        float point[3];
        float rayon;
        int cote;
        int resultat;
        float centre[2];
    } cas[] = {
        // Foot (3, 0), distance 4, u = 1: 5 above the line, sqrt(24) along it.
        {{3, 4, 7}, 5, 1, 0, {3 + 4.898979f, 5}},
        {{3, 4, 7}, 5, -1, 0, {3 - 4.898979f, 5}},
        {{3, -4, 0}, 5, 1, 0, {3 + 4.898979f, -5}},
        // The point a diameter away: the centre right between.
        {{0, 2, 0}, 1, 1, 0, {0, 1}},
        // Farther than the diameter: no circle.
        {{3, 11, 0}, 5, 1, 1, {0, 0}},
    };
    for (const auto& c : cas) {
        float out[3] = {-1, -1, -1};
        ASSERT_EQ(CentreTangentLignePoint(c.point, s, c.rayon, c.cote, out), c.resultat);
        if (c.resultat) continue;
        EXPECT_NEAR(out[0], c.centre[0], 1e-4);
        EXPECT_NEAR(out[1], c.centre[1], 1e-4);
        EXPECT_EQ(out[2], 0.0f);
        EXPECT_NEAR(std::hypot(out[0] - c.point[0], out[1] - c.point[1]), c.rayon, 1e-4);
    }
    const float nul[6] = {0, 0, 0, 0, 0.0005f, 0}, p[3] = {1, 1, 0};
    float out[3];
    EXPECT_EQ(CentreTangentLignePoint(p, nul, 1, 1, out), 1);
}

namespace {

struct Listes : testing::Test {
    NoyauAncien k;
    ZBMaillage liste;
    void SetUp() override { ASSERT_EQ(OuvreVueRaster(k, 90, 80), 0); }
    // The drawn pixels' box (x0, y0, x1, y1) and count; the picture cleared after.
    int Boite(int* b)
    {
        EnvoieSegments(k, 1);
        ZBImage* i = ImageCourante(k);
        const int fond = OctetCouleur(k, COULEUR_FOND);
        b[0] = b[1] = 1000, b[2] = b[3] = -1;
        int n = 0;
        for (int y = 0; y < i->hauteur; ++y)
            for (int x = 0; x < i->largeur; ++x) {
                uint8_t& p = i->pixels[size_t(y) * size_t(i->octetsLigne) + size_t(x)];
                if (p == fond) continue;
                b[0] = std::min(b[0], x), b[1] = std::min(b[1], y);
                b[2] = std::max(b[2], x), b[3] = std::max(b[3], y);
                ++n;
                p = uint8_t(fond);
            }
        return n;
    }
    void Segment(float x0, float y0, float z0, float x1, float y1, float z1)
    {
        MaillageAjoutePoint(&liste, 1, COULEUR_BLANC, x0, y0, z0);
        MaillageAjoutePoint(&liste, 2, COULEUR_BLANC, x1, y1, z1);
    }
};

} // namespace

TEST_F(Listes, ProfilPlat)
{
    Segment(10, 5, 2, 20, 5, 2);
    // A third of 90 across, half of 80 down: (30 + x, 40 - y).
    const struct {
        float echelle, u, v;
        int z;
        float angle;
        int boite[4];
    } cas[] = {
        {1, 0, 0, 0, 0, {40, 35, 50, 35}},
        {1, 0, 0, 0, -30, {40, 35, 50, 35}},
        {1, 0, 0, 1, 0, {40, 38, 50, 38}},
        {2, 10, 5, 0, 0, {30, 40, 50, 40}},
        // A quarter turn: (30 + n, 40 + m).
        {1, 0, 0, 0, 90, {35, 50, 35, 60}},
    };
    for (const auto& c : cas) {
        DessineProfil(k, &liste, c.echelle, c.u, c.v, c.z, c.angle);
        int b[4];
        ASSERT_GT(Boite(b), 0) << c.angle;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], c.boite[i], 1) << c.echelle << " " << c.z << " " << c.angle;
    }
}

TEST_F(Listes, PlaceeParSaMatriceEtVueParLaPremiereVue)
{
    Segment(0, 0, 0, 10, 0, 0);
    k.vue.echelle = 2.0f;
    k.modeAffichage = 0;
    // A quarter turn about Z (p . M = (-y, x, z)) and a translation (5, 5): the segment from
    // (5, 5) to (5, 15), seen at scale 2 about the window's centre (45, 40).
    const float quart[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1}, t[3] = {5, 5, 0};
    DessineListeVue1(k, &liste, quart, t);
    int b[4];
    ASSERT_GT(Boite(b), 0);
    // (The segment's last pixel is left to the next one.)
    const int attendu[4] = {55, 10, 55, 30};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], attendu[i], 1) << i;
    // The same through the point routine, its offset added after the matrix.
    DessinePoints(k, &liste, t, quart);
    int c[4];
    ASSERT_GT(Boite(c), 0);
    EXPECT_EQ(std::vector<int>(b, b + 4), std::vector<int>(c, c + 4));
    // An empty list draws nothing.
    ZBMaillage vide;
    DessineListeVue1(k, &vide, quart, t);
    EXPECT_EQ(Boite(c), 0);
}

TEST_F(Listes, ModesDAffichage)
{
    const float a[3] = {-10, -10, -10}, b[3] = {10, 10, 10}, unite[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    MaillageBoite(&liste, a, b, COULEUR_ROUGE);
    MaillageFinalise(&liste);
    // Every mode covers the cube's square (35 .. 55, 30 .. 50); wireframe and points draw its
    // outline, the filled modes its whole face.
    int n[4] = {};
    for (int mode : {0, 1, 2, 3}) {
        k.modeAffichage = mode;
        k.imageProfondeur.prete = 0;
        DessineListeVue1(k, &liste, unite, nullptr);
        int r[4];
        n[mode] = Boite(r);
        const int attendu[4] = {35, 30, 55, 50};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], attendu[i], 1) << mode << " " << i;
    }
    EXPECT_LT(n[0], 200);
    EXPECT_LT(n[1], 200);
    EXPECT_GE(n[2], 400);
    EXPECT_GE(n[3], 400);
    // The list's colour.
    CouleurListe(&liste, COULEUR_VERT);
    EXPECT_EQ(liste.patches[0].couleur, COULEUR_VERT);
    EXPECT_EQ(liste.points.back().couleur, COULEUR_VERT);
}

TEST_F(Peripherie, ListeDAffichageEtImageDeLaListe)
{
    // Two channels: their trace lists in the order the table meets them.
    const struct {
        int canal;
        float x;
    } points[] = {{2, 0}, {5, 3}, {2, 8}};
    for (const auto& p : points) {
        Mouvement(0, p.x, 0, 0);
        k.trajet.enregistrements.back().canal = int16_t(p.canal);
    }
    IndexeTrajet(k);
    ASSERT_EQ(k.etatTrajet.numerosCanaux, (std::vector<int>{2, 5}));
    k.etatTrajet.courant.indice = 1;
    EXPECT_EQ(ChoisitListeAffichage(k), 1);
    EXPECT_EQ(k.etatTrajet.canalCourant, 1);
    EXPECT_EQ(S().listeAffichee, 1);
    k.etatTrajet.courant.indice = 2;
    EXPECT_EQ(ChoisitListeAffichage(k), 0);
    EXPECT_EQ(k.etatTrajet.canalCourant, 0);
    // A picture of kind 4 of the current list goes into the film; another kind draws the
    // list's path into the view. Both clear the pending display counters.
    ASSERT_EQ(OuvreVueRaster(k, 64, 48), 0);
    S().nomBase = "liste";
    ASSERT_EQ(SauvePicture(k, 0), 0);
    k.etatTrajet.courant.indice = 1;
    ChoisitListeAffichage(k);
    S().affichagesEnAttente[0] = S().affichagesEnAttente[1] = 2;
    EXPECT_EQ(AffichePicture(k, 4), 0);
    EXPECT_EQ(S().affichagesEnAttente[0], 0);
    EXPECT_EQ(S().affichagesEnAttente[1], 0);
    ASSERT_EQ(RafraichitPicture(k), 0);
    std::vector<int> numeros;
    ASSERT_TRUE(ZBFilmNumeros(k.zb, numeros));
    EXPECT_EQ(numeros, (std::vector<int>{0, 1}));
    const ZBImage* image = ImageCourante(k);
    const std::vector<uint8_t> avant(image->pixels, image->pixels + image->octetsLigne * image->hauteur);
    k.vue.echelle = 5.0f;
    k.vue.decalageX = -20.0f;
    k.etatTrajet.debut = {0, 0}, k.etatTrajet.fin = {2, 0};
    k.etatTrajet.courant.indice = 2;
    ChoisitListeAffichage(k);
    S().affichagesEnAttente[0] = 1;
    EXPECT_EQ(AffichePicture(k, 1), 0);
    EXPECT_EQ(S().affichagesEnAttente[0], 0);
    EXPECT_NE(std::vector<uint8_t>(image->pixels, image->pixels + image->octetsLigne * image->hauteur), avant);
    EXPECT_EQ(k.etatTrajet.canalCourant, 0);
}
