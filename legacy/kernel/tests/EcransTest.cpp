// Z-buffer screens of the older kernel and its pictures: a sampled surface drawn into the depth
// image and a screen of the sample stock, each written as a PNG of the raster view (into
// ORVANIX_IMAGES_ANCIEN when it names a folder, else the test's temporary folder).
#include <cstring>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engines/zbuffer/kernel/CRasView.h"
#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "legacy/kernel/BibliothequeNoyau.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/EcransReference.h"
#include "legacy/kernel/EvaluationEntites.h"
#include "legacy/kernel/FacettesSurfaces.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/SectionsOutils.h"
#include "legacy/kernel/Tournage.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/tests/NoyauEssai.h"
#include "engines/zbuffer/tiles/ZBTuile.h"

namespace {

// Every closed-form cut of this program checks the ceilings of each tile it trusts.
[[maybe_unused]] const bool controle = (ZBControlePlafonds = true);

std::string CheminImage(const essai::Dossier& d, const char* nom)
{
    const char* dossier = std::getenv("ORVANIX_IMAGES_ANCIEN");
    return dossier && *dossier ? std::string(dossier) + "/" + nom : d.Chemin(nom);
}

// The distinct palette bytes of the view's picture.
std::set<int> Couleurs(NoyauAncien& k)
{
    std::set<int> r;
    const ZBImage* i = ImageCourante(k);
    for (int y = 0; y < i->hauteur; ++y)
        for (int x = 0; x < i->largeur; ++x) r.insert(i->pixels[size_t(y) * size_t(i->octetsLigne) + size_t(x)]);
    return r;
}

// An isometric-like view: rows of the view rotation.
void Vue(NoyauAncien& k, float echelle)
{
    const float a = 0.6f, c = std::cos(a), s = std::sin(a), b = 0.5f, cb = std::cos(b), sb = std::sin(b);
    const float m[9] = {c, -s * sb, s * cb, s, c * sb, -c * cb, 0, cb, sb};
    std::memcpy(k.vue.matrice, m, sizeof m);
    k.vue.echelle = echelle;
}

} // namespace

TEST(ImageProfondeur, FacettesRemplies)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(OuvreVueRaster(k, 60, 40), 0);
    ASSERT_TRUE(PrepareImageProfondeur(k));
    // A quadrilateral with two equal vertices fills as the triangle of the three others.
    const float quad[12] = {10, 10, 5, 30, 10, 5, 30, 10, 5, 10, 30, 5};
    RemplitFacette(k, 4, quad, COULEUR_ROUGE, 0);
    const ZBImage* i = ImageCourante(k);
    const int rouge = OctetCouleur(k, COULEUR_ROUGE);
    EXPECT_EQ(i->pixels[size_t(15) * size_t(i->octetsLigne) + 12], rouge);
    // One facet straddling the right border fills up to x = width - 1; one to the left nothing.
    const float droite[9] = {50, 5, 1, 70, 5, 1, 50, 25, 1};
    RemplitFacette(k, 3, droite, COULEUR_VERT, 0);
    EXPECT_EQ(i->pixels[size_t(6) * size_t(i->octetsLigne) + 59], OctetCouleur(k, COULEUR_VERT));
    const float gauche[9] = {-30, 5, 9, -10, 5, 9, -30, 25, 9};
    RemplitFacette(k, 3, gauche, COULEUR_BLEU, 0);
    EXPECT_EQ(Couleurs(k).count(OctetCouleur(k, COULEUR_BLEU)), 0u);
    // At equal depth the first drawn keeps the pixels.
    RemplitFacette(k, 4, quad, COULEUR_JAUNE, 0);
    EXPECT_EQ(i->pixels[size_t(15) * size_t(i->octetsLigne) + 12], rouge);
    k.imageProfondeur.outilCourantSeul = 1;
    k.imageProfondeur.tousOutils = 0;
    EXPECT_EQ(FiltreTrajet(k, -1, 1), 0);
}

TEST(VueRaster, PointsLointainsTenusSurLEcranPuisCoupes)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(OuvreVueRaster(k, 320, 240), 0);
    const VueRaster vue; // unit scale, top view, centred on the 320 x 240 window
    const float loin = 1e12f, nan = std::nanf("");
    const struct {
        float p[3];
        int x, y;
    } cas[] = {
        {{10, 20, 0}, 170, 100},
        {{loin, 0, 0}, 1000000000, 120},
        {{-loin, -loin, 5}, -1000000000, 1000000000},
        {{0, nan, 0}, -1000000000, -1000000000}, // through the rotation both places are not numbers
    };
    for (const auto& c : cas) {
        int e[2] = {};
        ProjettePointVue(k, vue, c.p, e);
        EXPECT_EQ(e[0], c.x) << c.p[0] << " " << c.p[1];
        EXPECT_EQ(e[1], c.y) << c.p[0] << " " << c.p[1];
    }
    // A segment to a far point is cut at the window's edge on the far point's side.
    const float centre[3] = {0, 0, 0}, droite[3] = {loin, 0, 0};
    int a[2], b[2], s[4];
    ProjettePointVue(k, vue, centre, a);
    ProjettePointVue(k, vue, droite, b);
    ASSERT_EQ(ClipSegmentEcran(k, a, b, s), 1);
    EXPECT_EQ(s[0], 160);
    EXPECT_EQ(s[2], 319);
    EXPECT_EQ(s[3], 120);
}

TEST(ImageProfondeur, SurfaceEchantillonneeEnPng)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(OuvreVueRaster(k, 320, 240), 0);
    ASSERT_TRUE(PrepareImageProfondeur(k));
    // A bicubic Bezier patch (4 x 4 poles) sampled into a facet grid.
    float poles[48];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float* p = poles + 3 * (4 * r + c);
            p[0] = -60.0f + 40.0f * float(c);
            p[1] = -60.0f + 40.0f * float(r);
            p[2] = ((r == 1 || r == 2) && (c == 1 || c == 2)) ? 60.0f : ((r + c) % 3 == 0 ? -10.0f : 0.0f);
        }
    SurfacePoles patch{4, 4, 0, 0, 1, 1, poles};
    ZBListeFacettes facettes;
    ZBFacettesPoles(&facettes, nullptr, 4, 4, &patch.u0, poles, 0.2f, 0);
    ASSERT_GT(facettes.faces.size(), 50u);
    Vue(k, 1.6f);
    for (const ZBFace& f : facettes.faces) {
        float v[12];
        for (int j = 0; j < f.n; ++j)
            ProjettePointProfondeur(k, k.vue, facettes.sommets[size_t(f.sommets[j])].data(), v + 3 * j);
        RemplitFacette(k, f.n, v, COULEUR_MATIERE, 1);
    }
    DessineLegende(k);
    EXPECT_GT(Couleurs(k).size(), 10u); // shades of the material ramp
    const std::string chemin = CheminImage(n.dossier, "ancien-surface.png");
    ASSERT_TRUE(EcritImageVue(k, chemin.c_str()));
    EXPECT_TRUE(std::filesystem::file_size(chemin) > 1000);
}

TEST(EcransNoyau, EcranDuBrutDeLInstallationEnPng)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    k.parametres["XHMODEL"] = essai::Source("data/legacy/modeles");
    ASSERT_EQ(OuvreVueRaster(k, 320, 240), 0);
    ObjetNoyau& o = k.slots.objets[0];
    ObjetInit(k, &o);
    ASSERT_EQ(LitProfil(k, &o, 3, "barre.rgh"), 0);
    Vue(k, 2.5f);
    ASSERT_EQ(CadreEcran(k, 0, RequeteEcran{2, 1}), 0);
    ZBGrilleTuiles* e = Ecran(k, 0);
    ASSERT_NE(e->tuiles, nullptr);
    // The material of the screen: the bar's volume less the chamfer and the groove.
    const double volume = ZBVolumeGrille(e);
    const double exact = VolumeRevolution(o.profil);
    EXPECT_NEAR(volume, exact, 0.03 * exact);
    ASSERT_EQ(DessineEcransVue(k), 1);
    EXPECT_GT(Couleurs(k).size(), 10u);
    const std::string chemin = CheminImage(n.dossier, "ancien-ecran.png");
    ASSERT_TRUE(EcritImageVue(k, chemin.c_str()));
    // Switching the screen off and on keeps its tiles; a screen past 7 changes nothing.
    int boites[8][4];
    EXPECT_EQ(BasculeEcran(k, 8, 1, 1, boites, 5), 0);
    EXPECT_EQ(BasculeEcran(k, 0, 0, 0, boites, 5), 5);
    EXPECT_EQ(e->actif, 0);
    EXPECT_EQ(BasculeEcran(k, 0, 1, 0, boites, 6), 6);
    EXPECT_EQ(e->actif, 1);
    // Saved and read back as a material file.
    e->nom = "barre";
    ASSERT_EQ(SauveImage(k, 0, 1, 0), 0);
    ASSERT_EQ(ChargeMatiere(k, 0, 3), 0);
    EXPECT_NEAR(ZBVolumeGrille(e), volume, 1e-3 * volume);
}

TEST(EcransNoyau, NomsDeMatieres)
{
    NoyauAncien k;
    EXPECT_EQ(NomMatiere(k, 0, "acier"), 0);
    EXPECT_EQ(NomMatiere(k, 5, "Acier"), 1);
    EXPECT_EQ(NomMatiere(k, 7, "acier"), 0);
    EXPECT_EQ(k.matieres[0].second, 7);
    for (int i = 0; i < 30; ++i) NomMatiere(k, 1, ("m" + std::to_string(i)).c_str());
    EXPECT_EQ(NomMatiere(k, 1, "de trop"), 19);
}

TEST(EcransReference, ComparaisonDuBrutAvecLaPiece)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    essai::InterfaceScriptee script;
    k.interface = &script;
    // The stock: a box screen; the part: a smaller box, its own facets.
    ObjetNoyau& o = k.slots.objets[0];
    ObjetInit(k, &o);
    const float a[3] = {0, 0, 0}, b[3] = {40, 30, 20};
    MaillageBoite(&o.maillage, a, b, COULEUR_MATIERE);
    o.genre = 4;
    k.vue.echelle = 1.0f;
    ASSERT_EQ(CadreEcran(k, 0, RequeteEcran{2, 1}), 0);
    const float c[3] = {0, 0, 0}, d[3] = {40, 30, 15};
    ZBMaillage piece;
    MaillageBoite(&piece, c, d, COULEUR_MATIERE);
    k.slots.geometries[0].patches = piece.patches;
    script.choix = {2}; // surfaces as they are
    script.formulaires.push_back([](int, ChampFormulaire* champs) {
        std::snprintf(champs[0].valeur, TAILLE_VALEUR_CHAMP, "0.2");
        return 0;
    });
    ASSERT_EQ(ZBCompareBrut(k, Ecran(k, 0)), 1);
    // What is left to remove: the top 5 of the stock.
    EXPECT_NEAR(ZBVolumeGrille(EcranDifference(k)), 40.0 * 30.0 * 5.0, 0.05 * 6000.0);
    EXPECT_NEAR(k.comparaison.tolerance, 0.2f, 1e-6f);
    // The same comparison again keeps the existing one.
    script.choix = {2};
    script.formulaires.push_back([](int, ChampFormulaire*) { return 0; });
    EXPECT_EQ(ZBCompareBrut(k, Ecran(k, 0)), 1);
    // Cancelled: nothing made.
    EXPECT_EQ(ZBCompareBrut(k, Ecran(k, 0)), 0);
    k.interface = nullptr;
}

namespace {

// A box stock 40 x 30 x 20 (top at z = 0) in slot 0, seen from above in a 320 x 240 view, its
// screen framed, and the end mill FR10 (radius 5) as a sweep section.
struct Brut {
    essai::Noyau n;
    NoyauAncien& k = n.k;
    SectionOutil fraise;
    Brut()
    {
        OuvreVueRaster(k, 320, 240);
        LitTableOutils(k, nullptr, "defaut.lib");
        const float coins[6] = {0, 0, -20, 40, 30, 0};
        ObjetBoite(k, 0, coins);
        // The screen framed at 8 cells a unit, the view then at 2 pixels a unit.
        k.vue.echelle = 8.0f;
        CadreEcran(k, 0, RequeteEcran{2, 1});
        k.vue.echelle = 2.0f;
        k.vue.decalageX = -40.0f, k.vue.decalageY = -30.0f;
        for (int i = 0; i < k.outils.nombre; ++i)
            if (k.outils.outils[size_t(i)].numero == 1 && SectionOutilFil(k, i, 0.01f, &fraise))
                BalayageOutil(k, i, 0.01f, &fraise, 0);
    }
    ~Brut() { ZBLibereSlot(&fraise); }
    int Pixel(int x, int y)
    {
        return ImageCourante(k)->pixels[size_t(y) * size_t(ImageCourante(k)->octetsLigne) + size_t(x)];
    }
};

} // namespace

TEST(EcransNoyau, MouvementsDessinesDansLesEcransEtLeFilm)
{
    Brut b;
    NoyauAncien& k = b.k;
    ZBGrilleTuiles* g = Ecran(k, 0);
    ASSERT_NE(g->tuiles, nullptr);
    ASSERT_FALSE(b.fraise.items.empty());
    DessineEcransVue(k);
    k.zb.ZBNomFilm = b.n.dossier.Chemin("mouvements.pic");
    ASSERT_EQ(ZBFilmCree(k.zb), 0);
    const double avant = ZBVolumeGrille(g);
    // A slot 20 long and 5 deep: its volume taken, the changed tiles in the boxes; the new
    // area recorded as a frame of kind 256 tagged 7, then emptied outside the trajectory mode.
    const float debut[6] = {10, 15, -5, 0, 0, 1}, fin[6] = {30, 15, -5, 0, 0, 1};
    int boites[8][4], zone[4] = {0, 0, 0, 0}, nouvelle[4] = {100, 90, 180, 160};
    for (int i = 0; i < 8; ++i)
        boites[i][0] = Ecran(k, i)->tuilesX, boites[i][1] = Ecran(k, i)->tuilesY, boites[i][2] = boites[i][3] = 0;
    EXPECT_EQ(DessineMouvement(k, &b.fraise, 1, debut, fin, 0, boites, zone, nouvelle, 7, ZB_FILM_PARTIELLE), 1);
    const double exact = (20.0 * 10.0 + 3.14159265358979 * 25.0) * 5.0;
    EXPECT_NEAR(avant - ZBVolumeGrille(g), exact, 0.01 * exact);
    EXPECT_GT(nouvelle[0], nouvelle[2]);
    // The screens refreshed: the changed tiles unmarked, the boxes empty again. A batch run
    // keeps the marks of the tiles it changed. (The display marks: the films keep their own.)
    auto marquees = [&] {
        int n = 0;
        for (int t = 0; t < g->tuilesX * g->tuilesY; ++t) n += (g->tuiles[t].modifie & ZB_MODIFIE_AFFICHAGE) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(marquees(), 0);
    EXPECT_EQ(boites[0][0], g->tuilesX);
    EXPECT_EQ(boites[0][2], 0);
    k.modeBatch = 1;
    const float d1[6] = {10, 25, -5, 0, 0, 1}, f1[6] = {20, 25, -5, 0, 0, 1};
    EXPECT_EQ(DessineMouvement(k, &b.fraise, 1, d1, f1, 0, boites, zone, nullptr, 0, 2), 1);
    EXPECT_GT(marquees(), 0);
    EXPECT_EQ(boites[0][0], g->tuilesX);
    k.modeBatch = 0;
    RafraichitEcrans(k, nullptr, zone, nullptr);
    EXPECT_EQ(marquees(), 0);
    // The trajectory mode draws the move into the picture; the new area becomes its box, and
    // stays empty for a move that does not leave its pixel.
    k.modeTrajectoire = 1;
    const float d2[6] = {10, 5, 5, 0, 0, 1}, f2[6] = {30, 5, 5, 0, 0, 1};
    const int avantPixel = b.Pixel(150, 140);
    int n2[4] = {0, 0, 10, 10};
    DessineMouvement(k, &b.fraise, 1, d2, f2, 0, boites, zone, n2, 8, 2);
    // (10, 5) and (30, 5) in the window: x = 2 x - 40 + 160, y = 120 - (2 y - 30).
    EXPECT_EQ(n2[0], 140);
    EXPECT_EQ(n2[2], 180);
    EXPECT_EQ(n2[1], 140);
    EXPECT_EQ(n2[3], 140);
    EXPECT_NE(b.Pixel(150, 140), avantPixel);
    int n3[4] = {0, 0, 10, 10};
    DessineMouvement(k, &b.fraise, 1, d2, d2, 0, boites, zone, n3, 9, 2);
    EXPECT_GT(n3[0], n3[2]);
    ASSERT_EQ(ZBFilmFerme(k.zb, 10), 0);
    std::vector<int> numeros;
    ASSERT_TRUE(ZBFilmNumeros(k.zb, numeros));
    for (int tag : {7, 8, 9, 10}) EXPECT_EQ(std::count(numeros.begin(), numeros.end(), tag), 1) << tag;
    // Without a view nothing is drawn.
    NoyauAncien sans;
    EXPECT_EQ(DessineMouvementSimple(sans, &b.fraise, 1, debut, fin, 0, nullptr, zone, nullptr), 0);
}

TEST(EcransNoyau, CadrageDuBrutCouleursEtOrigines)
{
    Brut b;
    NoyauAncien& k = b.k;
    // The stock spans x 120..200 and y 90..150 of the window: more than 80 pixels from every
    // edge, the offset stays; shifted to the left edge, it comes back to 80 pixels from it.
    ASSERT_EQ(CadreMatiere(k, 0), 0);
    EXPECT_FLOAT_EQ(k.vue.decalageX, -40.0f);
    EXPECT_FLOAT_EQ(k.vue.decalageY, -30.0f);
    k.vue.decalageX = -150.0f;
    k.vue.decalageY = -100.0f; // y 160..220: past the bottom margin
    ASSERT_EQ(CadreMatiere(k, 0), 0);
    EXPECT_FLOAT_EQ(k.vue.decalageX, -80.0f);
    EXPECT_FLOAT_EQ(k.vue.decalageY, -40.0f);
    // Too large to keep the margins: left as it is.
    k.vue.echelle = 10.0f;
    ASSERT_EQ(CadreMatiere(k, 0), 0);
    EXPECT_FLOAT_EQ(k.vue.decalageX, -80.0f);
    NoyauAncien sans;
    EXPECT_EQ(CadreMatiere(sans, 0), 1);

    // A colour given new values: its palette byte shows them.
    const int jaune[4] = {COULEUR_JAUNE, 10, 20, 30};
    ASSERT_EQ(ChangeCouleur(k, jaune), 0);
    const RGBQUAD& q = k.zb.ZBTableCouleurs[OctetCouleur(k, COULEUR_JAUNE)];
    EXPECT_EQ(int(q.rgbRed), 10);
    EXPECT_EQ(int(q.rgbGreen), 20);
    EXPECT_EQ(int(q.rgbBlue), 30);
    const int inconnue[4] = {NB_COULEURS_VUE, 0, 0, 0};
    EXPECT_EQ(ChangeCouleur(k, inconnue), 1);

    // Only the origins in use get their marker.
    k.vue.echelle = 2.0f, k.vue.decalageX = -40.0f, k.vue.decalageY = -30.0f;
    EffaceFenetre(k);
    k.decodeur.origines[3][0] = 20, k.decodeur.origines[3][1] = 15;
    k.decodeur.origines[4][0] = 0, k.decodeur.origines[4][1] = 0;
    k.decodeur.origineUtilisee[3] = 1;
    DessineOrigines(k);
    // (20, 15) is at (160, 120): the marker's cross passes through it; (0, 0) at (120, 150).
    EXPECT_NE(b.Pixel(160, 120), b.Pixel(5, 5));
    EXPECT_EQ(b.Pixel(120, 150), b.Pixel(5, 5));
}

// Refreshing or activating a screen clears the tiles' display marks only: the film drawer's
// marks stay for the next frame of the film.
TEST(EcransNoyau, LeRafraichissementLaisseLesMarquesDuFilm)
{
    Brut b;
    NoyauAncien& k = b.k;
    ZBGrilleTuiles* g = Ecran(k, 0);
    ASSERT_NE(g->tuiles, nullptr);
    const int n = g->tuilesX * g->tuilesY;
    auto compte = [&](uint8_t marque) {
        int c = 0;
        for (int t = 0; t < n; ++t) c += (g->tuiles[t].modifie & marque) ? 1 : 0;
        return c;
    };
    for (int fois = 0; fois < 2; ++fois) {
        for (int t = 0; t < n; ++t) g->tuiles[t].modifie = ZB_MODIFIE;
        int zone[4] = {0, 0, 0, 0};
        if (fois == 0)
            RafraichitEcrans(k, nullptr, zone, nullptr);
        else
            ActiveEcran(k, 0, nullptr, 0);
        EXPECT_EQ(compte(ZB_MODIFIE_AFFICHAGE), 0) << fois;
        EXPECT_EQ(compte(ZB_MODIFIE_FILM), n) << fois;
    }
}

TEST(EcransNoyau, CoupleDessineDansLesEcransActifs)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    // The stock screen of a box 40 x 30 x 20, then a model box 10 x 10 x 10 above it (z 25 to
    // 35) whose couple has its origin at (-15, 0, 0): placed at that couple it lies from
    // x = 15 to 25, over the stock.
    const float coins[6] = {0, 0, 0, 40, 30, 20};
    ObjetBoite(k, 0, coins);
    k.vue.echelle = 2.0f;
    ASSERT_EQ(CadreEcran(k, 0, RequeteEcran{2, 1}), 0);
    const double avant = ZBVolumeGrille(Ecran(k, 0));
    ZBMaillage modele;
    const float c[3] = {0, 0, 25}, d[3] = {10, 10, 35};
    MaillageBoite(&modele, c, d, COULEUR_MATIERE);
    k.slots.geometries[1].patches = modele.patches;
    Couple couple;
    couple.repere[3] = -15.0f;
    int boites[8][4];
    for (auto& x : boites) x[0] = x[1] = 1000, x[2] = x[3] = -1;
    // Its material is drawn into the stock's screen: 1000 more.
    EXPECT_EQ(CoupleDansEcrans(k, &couple, nullptr, 1, 1, 3, 0, COULEUR_MATIERE, boites), 1);
    EXPECT_NEAR(ZBVolumeGrille(Ecran(k, 0)), avant + 1000.0, 0.05 * 1000.0);
    EXPECT_LE(boites[0][0], boites[0][2]);
    EXPECT_EQ(boites[1][0], 1000); // screen 1 is not active
    // No geometry, nothing drawn.
    EXPECT_EQ(CoupleDansEcrans(k, nullptr, nullptr, 2, 2, 3, 0, COULEUR_MATIERE, nullptr), 0);
}

TEST(EcransNoyau, RepereDeLOutilEtRafraichissementDeLaMachine)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    // From Z to X: the side is Z x X = Y, the frame's rows are (side, direction x side,
    // direction).
    const float x[3] = {1, 0, 0};
    RepereOutil(k, -1, x);
    const RepereDessinOutil& r = k.simulation.repereOutil;
    EXPECT_EQ(std::vector<float>(r.cote, r.cote + 3), (std::vector<float>{0, 1, 0}));
    EXPECT_EQ(std::vector<float>(r.dessin, r.dessin + 9), (std::vector<float>{0, 1, 0, 0, 0, 1, 1, 0, 0}));
    // The same direction again: the side is kept.
    RepereOutil(k, -1, x);
    EXPECT_EQ(std::vector<float>(r.cote, r.cote + 3), (std::vector<float>{0, 1, 0}));
    // Without drawing the values are recorded only; in the window the tool's position is
    // marked into the picture.
    float axes[NB_REGISTRES_NOYAU] = {5, 6, 7};
    RafraichitMachine(k, 0, 0, axes, 4, 0);
    EXPECT_EQ(k.etat.axes[1], 6.0f);
    EXPECT_EQ(k.simulation.valeurMachine, 4);
    ASSERT_EQ(OuvreVueRaster(k, 64, 48), 0);
    const ZBImage* image = ImageCourante(k);
    const std::vector<uint8_t> vide(image->pixels, image->pixels + image->octetsLigne * image->hauteur);
    axes[0] = 1;
    RafraichitMachine(k, 0, 0, axes, 5, 1);
    EXPECT_EQ(k.etat.axesPrecedents[0], 5.0f);
    EXPECT_EQ(k.etat.axes[0], 1.0f);
    EXPECT_NE(std::vector<uint8_t>(image->pixels, image->pixels + image->octetsLigne * image->hauteur), vide);
}

namespace {

int reponseBande = -1;
void PompeBande(CRasView& v) { v.SetReponseMenu(reponseBande); }

} // namespace

TEST(VueRaster, ImageTailleBandeDeCouleursEtCopieDansLaFenetre)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(OuvreVueRaster(k, 60, 100), 0);
    CRasView* v = VueCourante(k);
    ASSERT_NE(v, nullptr);
    // A picture that has the window's size stays.
    ZBImage* image = ImageCourante(k);
    EXPECT_EQ(CreeImage(k), 1);
    EXPECT_EQ(ImageCourante(k), image);
    // A size change inside nested brackets waits for the outermost end.
    Debut(k, 1);
    Debut(k, 1);
    v->Redimensionne(0, 80, 50);
    Fin(k);
    EXPECT_EQ(ImageCourante(k)->largeur, 60);
    Fin(k);
    EXPECT_EQ(ImageCourante(k)->largeur, 80);
    EXPECT_EQ(ImageCourante(k)->hauteur, 50);
    v->Redimensionne(0, 60, 100);
    // Three strip entries on 100 rows: 33, 33 and 34; the chosen entry alone is shown, and
    // closing the strip puts the picture back.
    EXPECT_EQ(v->GetHauteurEntreeMenu(0, 3), 33);
    EXPECT_EQ(v->GetHauteurEntreeMenu(2, 3), 34);
    image = ImageCourante(k);
    const std::vector<uint8_t> avant(image->pixels, image->pixels + image->octetsLigne * image->hauteur);
    const int couleurs[3] = {OctetCouleur(k, COULEUR_ROUGE), OctetCouleur(k, COULEUR_VERT),
                             OctetCouleur(k, COULEUR_BLEU)};
    EXPECT_EQ(ChoixMenu(k, 3, couleurs), -1); // nobody answers
    v->m_pPompe = PompeBande;
    reponseBande = 2;
    EXPECT_EQ(ChoixMenu(k, 3, couleurs), 2);
    EXPECT_EQ(image->pixels[size_t(10 * image->octetsLigne)], uint8_t(couleurs[2]));
    EXPECT_EQ(image->pixels[size_t(99 * image->octetsLigne + 30)], uint8_t(couleurs[2]));
    FermeMenu(k);
    EXPECT_EQ(std::vector<uint8_t>(image->pixels, image->pixels + image->octetsLigne * image->hauteur), avant);
    // The picture copied into the window's device context (a true-colour one here).
    RectanglePlein(k, 10, 10, 5, 5, COULEUR_JAUNE);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 60, info.bmiHeader.biHeight = -100;
    info.bmiHeader.biPlanes = 1, info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC fenetre = CreateCompatibleDC(nullptr);
    ASSERT_NE(section, nullptr);
    SelectObject(fenetre, section);
    Affiche(k, fenetre);
    EXPECT_EQ(LitPixelContexte(fenetre, 12, 12), LitPixelContexte(image->dc, 12, 12));
    EXPECT_NE(LitPixelContexte(fenetre, 12, 12), LitPixelContexte(fenetre, 40, 40));
    EXPECT_EQ(LitPixelContexte(fenetre, 40, 40), LitPixelContexte(image->dc, 40, 40));
    DeleteDC(fenetre);
    DeleteObject(section);
}
