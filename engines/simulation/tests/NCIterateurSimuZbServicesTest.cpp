// The Z-buffer engine's services after a run: picks give the record that cut a surface, its
// normal and the thickness under it; a through slot leaves two pieces and the picked one is
// removed without counting as machined; the machined stock of the sample plan is pictured
// shaded, with a section plane and in the bands of its deviation from a part, and on the
// engine's own screens, cut by a section, with the last tool over them; and compared with the part
// on a comparison screen, by distances and by zones.
#include "engines/simulation/tests/SimulationEssai.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engines/simulation/NCFichierGrilleZb.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/tests/PiecePocheEssai.h"
#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "platform/win32/WinFile.h"
#include "engines/zbuffer/solid/ZBGestionEcrans.h"
#include "engines/zbuffer/solid/ZBSolid.h"
#include "machine/records/ListeRecords.h"
#include "scene/gl/CGL.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/objects/NCVueProprieteObjet.h"
#include "scene/settings/NCComparParam.h"

namespace {

class ServicesZb : public SimulationEssai {
protected:
    NCIterateurSimuZb& Simule(const std::string& plan, CGL* vue = nullptr)
    {
        return *SimuleAvec<NCIterateurSimuZb>(plan, NCGammeSimulation::SIMULATION_ZBUFFER, vue);
    }
    // The sample block runs from (-10, -10, -20) to (50, 30, 0).
    static NCVecteur3D Dessus(float x, float y) { return NCVecteur3D(x, y, 100.0f); }
};

} // namespace

TEST_F(ServicesZb, APickGivesTheRecordThatCutTheNormalAndTheThicknessUnder)
{
    // A 10 mm flat cutter plunged 2 mm at (10, 10) and moved to (30, 10).
    PlanUnProgramme("rainure.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\nN50 G1 Z-2 F200\n"
                                   "N60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n");
    NCIterateurSimuZb& zb = Simule("essai.ovn");
    const int tag = zb.ChoisitTag(Dessus(20, 10));
    ASSERT_GT(tag, 0);
    ASSERT_NE(zb.GetListe(), nullptr);
    ASSERT_LT(UINT(tag), zb.GetListe()->GetNombre());
    EXPECT_TRUE(zb.GetListe()->GetRecord(UINT(tag))->IsMouvement());
    EXPECT_EQ(zb.ChoisitTag(Dessus(28, 12)), tag) << "the same move cut the whole floor ahead of the plunge";
    EXPECT_EQ(zb.ChoisitTag(Dessus(0, 25)), 0) << "the stock's own top was never cut";
    EXPECT_EQ(zb.IndexGrille(Dessus(20, 10)), 0);
    EXPECT_EQ(zb.IndexGrille(Dessus(200, 200)), -1);
    EXPECT_EQ(zb.ChoisitObjet(Dessus(200, 200)), nullptr);
    EXPECT_EQ(zb.ChoisitTag(Dessus(200, 200)), 0);

    NCAttribut* objet = nullptr;
    NCVecteur3D point, normale;
    int t = 0;
    ASSERT_TRUE(zb.ChoisitPointNormale(Dessus(20, 10), objet, point, normale, t));
    EXPECT_EQ(objet, zb.GetCorrespondances()[0].moteur);
    EXPECT_EQ(t, tag);
    const float cellule = 1.0f / zb.GetSession(0).GetGrille(0)->vue.echelle;
    EXPECT_NEAR(point.z, -2.0f, cellule);
    EXPECT_NEAR(point.x, 20.0f, cellule);
    EXPECT_NEAR(normale.z, 1.0f, 1e-3f);

    // Along the view axis: 18 mm under the floor, 20 under the top; the slot is 2 deep.
    NCVecteur3D depart, loin;
    ASSERT_TRUE(zb.MesureEpaisseur(Dessus(20, 10), true, depart, loin));
    const float sousFond = (depart - loin).Norme();
    EXPECT_NEAR(loin.z, -20.0f, cellule);
    ASSERT_TRUE(zb.MesureEpaisseur(Dessus(0, 25), true, depart, loin));
    const float sousDessus = (depart - loin).Norme();
    EXPECT_NEAR(sousDessus, 20.0f, cellule);
    EXPECT_NEAR(sousDessus - sousFond, 2.0f, cellule);
    EXPECT_FALSE(zb.MesureEpaisseur(Dessus(200, 200), true, depart, loin));

    // The grid hit stored with its trailer; nothing where nothing is hit.
    const std::string dehors = (std::filesystem::path(m_dossier.Racine()) / "dehors.zbg").string();
    const std::string stock = (std::filesystem::path(m_dossier.Racine()) / "stock.zbg").string();
    EXPECT_FALSE(zb.ExporteGrille(Dessus(200, 200), dehors.c_str()));
    EXPECT_FALSE(std::filesystem::exists(dehors));
    ASSERT_TRUE(zb.ExporteGrille(Dessus(20, 10), stock.c_str()));
    NCFinGrilleZb fin;
    EXPECT_EQ(LitFinGrilleFichier(zb.GetNoyau(), stock.c_str(), fin), 0);
}

TEST_F(ServicesZb, TheZBufferViewsStockGridIsExportedAndItsFrameGivesGlobalPoints)
{
    PlanUnProgramme("rainure.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X10 Y10 Z5\nN50 G1 Z-2 F200\n"
                                   "N60 G1 X30 F600\nN70 G0 Z50\nN80 M30\n");
    CGL vue;
    vue.SetTaille(200, 200);
    vue.SetModeAffichage(15);
    vue.SetNumeroVue(3);
    NCIterateurSimuZb& zb = Simule("essai.ovn", &vue);
    const auto chemin = [&](const char* nom) { return (std::filesystem::path(m_dossier.Racine()) / nom).string(); };
    struct Cas {
        int mode, numero;
        bool ecrit;
    } cas[] = {{15, 3, true}, {16, 3, true}, {2, 3, false}, {16, NCVueProprieteObjet::TOUTES_VUES, false}};
    int n = 0;
    for (const Cas& c : cas) {
        vue.SetModeAffichage(c.mode);
        vue.SetNumeroVue(c.numero);
        const std::string fichier = chemin(("vue" + std::to_string(n++) + ".zbg").c_str());
        EXPECT_EQ(zb.ExporteGrilleVueZ(fichier.c_str()), c.ecrit) << c.mode << " " << c.numero;
        EXPECT_EQ(std::filesystem::exists(fichier), c.ecrit) << c.mode << " " << c.numero;
        NCFinGrilleZb fin;
        if (!c.ecrit) continue;
        EXPECT_EQ(LitFinGrilleFichier(zb.GetNoyau(), fichier.c_str(), fin), 0);
    }
    vue.SetNumeroVue(3);

    EXPECT_TRUE(zb.SelectionneStock(0));
    EXPECT_EQ(zb.GetObjetCourant(), zb.CorrespondanceStock(0));
    EXPECT_FALSE(zb.SelectionneStock(1)) << "one stock";

    // A model point taken into the stock's grid comes back to where it stands globally, and a
    // cell of the grid is one cell long.
    NCRepere3D repere;
    ASSERT_TRUE(zb.RepereGrilleVue(repere, 3));
    EXPECT_FALSE(zb.RepereGrilleVue(repere, 77)) << "no session sees view 77";
    ASSERT_TRUE(zb.RepereGrille(-1, repere));
    const NCVecteur3D p(20, 10, -2);
    const NCVecteur3D g = zb.RepereVersGrille(0).TransformePoint(p);
    const NCVecteur3D attendu = zb.RepereGlobalGrilles().TransformePoint(p);
    EXPECT_LT((repere.TransformePoint(g) - attendu).Norme(), 1e-3f);
    const float cellule = 1.0f / zb.GetSession(0).GetGrille(0)->vue.echelle;
    EXPECT_NEAR((repere.TransformePoint(g + NCVecteur3D(1, 0, 0)) - repere.TransformePoint(g)).Norme(), cellule, 1e-4f);
}

TEST_F(ServicesZb, AThroughSlotLeavesTwoPiecesAndThePickedOneIsNoMachinedVolume)
{
    // A 10 mm slot across the block at x 20, down through its bottom in three passes.
    PlanUnProgramme("travers.iso", "N10 G21 G90 G17\nN20 T1 M6\nN30 S3000 M3\nN40 G0 X20 Y-20 Z5\n"
                                   "N50 G1 Z-8 F200\nN60 Y40 F600\nN70 Z-16\nN80 Y-20\nN90 Z-21\nN100 Y40\n"
                                   "N110 G0 Z50\nN120 M30\n");
    NCIterateurSimuZb& zb = Simule("essai.ovn");
    const double avant = zb.VolumeGrille(0, 0), enleve = zb.GetVolumeEnleve();
    EXPECT_NEAR(avant, 2 * 25.0 * 40.0 * 20.0, 0.01 * avant) << "two halves of 25 x 40 x 20";
    EXPECT_FALSE(zb.SupprimeChute(Dessus(200, 200), false)) << "nothing under the point";
    ASSERT_TRUE(zb.SupprimeChute(Dessus(0, 10), false));
    EXPECT_NEAR(zb.VolumeGrille(0, 0), avant / 2.0, 0.01 * avant);
    EXPECT_NE(zb.IndexGrille(Dessus(0, 10)), 0) << "the left half went (the vice under it has a grid)";
    EXPECT_EQ(zb.IndexGrille(Dessus(40, 10)), 0);
    zb.BilanVolumes();
    EXPECT_DOUBLE_EQ(zb.GetVolumeEnleve(), enleve) << "an offcut is not machined material";
}

namespace {

// The view of a picture run: from the front, right and above, the stock filling most of it.
class ImagesZb : public ServicesZb {
protected:
    CGL& Vue()
    {
        CGL& vue = m_vue;
        vue.SetTaille(640, 640);
        vue.SetEtendueVue(90.0f);
        // The view's axes in model coordinates (x to the right, y up, z towards the viewer)
        // are the columns of the view's rotation.
        NCVecteur3D z(0.8f, -1.6f, 1.6f), x(1.6f, 0.8f, 0.0f);
        z.Normalise();
        x.Normalise();
        const NCVecteur3D y = z.ProduitVectoriel(x);
        vue.SetRepereVue(NCRepere3D(NCVecteur3D(), NCVecteur3D(x.x, y.x, z.x), NCVecteur3D(x.y, y.y, z.y),
                                    NCVecteur3D(x.z, y.z, z.z)));
        return vue;
    }
    // A solid over the grid of the stock, a pixel a cell.
    static void Dimensionne(NCIterateurSimuZb& zb, ZBSolid& solide, const ZBCoupesSolide* coupes = nullptr)
    {
        const ZBGrilleTuiles* g = zb.GetSession(0).GetGrille(0);
        solide.Dimensionne(coupes, 0, zb.RepereVersGrille(0), g->nx, g->ny, coupes ? ZBSolid::TYPE_BRUT_COUPE : 0, 0);
    }
    // The picture written under the test's folder, and kept where ORVANIX_IMAGES_ZB says.
    void Ecrit(const NCImageProfondeur& image, const char* nom)
    {
        const std::filesystem::path chemin = std::filesystem::path(m_dossier.Racine()) / nom;
        ASSERT_TRUE(image.Ecrit(chemin.c_str()));
        EXPECT_GT(std::filesystem::file_size(chemin), 1000u);
        if (const char* garde = std::getenv("ORVANIX_IMAGES_ZB"); garde && *garde)
            std::filesystem::copy_file(chemin, std::filesystem::path(garde) / nom,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // The engine's screen as a picture: its RGB pixels in the picture's blue, green, red order.
    static NCImageProfondeur ImageEcran(const NCIterateurSimuZb& zb)
    {
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        NCImageProfondeur image;
        if (!zb.ImageRGB(rgb, w, h)) return image;
        image.Dimensionne(w, h);
        for (size_t p = 0; p + 2 < rgb.size(); p += 3) {
            image.couleurs[p] = rgb[p + 2];
            image.couleurs[p + 1] = rgb[p + 1];
            image.couleurs[p + 2] = rgb[p];
        }
        return image;
    }
    static int Pixels(const NCImageProfondeur& image, const std::function<bool(const uint8_t*)>& test)
    {
        int n = 0;
        for (size_t p = 0; p < image.profondeurs.size(); ++p) n += test(&image.couleurs[3 * p]) ? 1 : 0;
        return n;
    }
    CGL m_vue;
};

} // namespace

TEST_F(ImagesZb, TheMachinedSampleStockIsPicturedShadedCutAndInItsDeviationBands)
{
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn", &Vue());
    ASSERT_EQ(zb.NombreStocks(), 1);
    EXPECT_FALSE(zb.ExporteVersSolide(1, *std::make_unique<ZBSolid>())) << "a second stock";

    ZBSolid stock;
    Dimensionne(zb, stock);
    ASSERT_TRUE(zb.ExporteVersSolide(0, stock));
    NCImageProfondeur image;
    image.Dimensionne(stock.GetLargeur(), stock.GetHauteur());
    stock.Compose(image);
    Ecrit(image, "zbuffer-usinage.png");
    // The stock fills much of the picture, in shades of its colour.
    const int matiere = Pixels(image, [](const uint8_t* o) { return o[0] + o[1] + o[2] > 0; });
    EXPECT_GT(matiere, int(image.profondeurs.size()) / 4);
    EXPECT_GT(Pixels(image, [](const uint8_t* o) { return o[1] > 120; }), 100) << "lit faces";
    EXPECT_GT(Pixels(image, [](const uint8_t* o) { return o[0] + o[1] + o[2] > 0 && o[1] < 100; }), 100)
        << "faces in shadow";

    // Cut by the plane x = 20, what lies beyond it cut away, the section in red.
    ZBCoupesSolide coupes;
    coupes.mode = 0;
    coupes.matiere = NCCouleurBase(255, 0, 0);
    coupes.plans.push_back({NCPln(NCVecteur3D(20, 10, -10), NCVecteur3D(1, 0, 0))});
    ZBSolid coupe;
    Dimensionne(zb, coupe, &coupes);
    ASSERT_TRUE(zb.ExporteVersSolide(0, coupe));
    NCImageProfondeur section;
    section.Dimensionne(coupe.GetLargeur(), coupe.GetHauteur());
    coupe.Compose(section);
    Ecrit(section, "zbuffer-coupe.png");
    EXPECT_GT(Pixels(section, [](const uint8_t* o) { return o[2] > 100 && o[1] == 0 && o[0] == 0; }), 1000)
        << "the section";
    EXPECT_LT(Pixels(section, [](const uint8_t* o) { return o[0] + o[1] + o[2] > 0; }), matiere * 9 / 10)
        << "the half beyond the plane is gone";

    // The part, its pocket 0.5 mm shallower than machined.
    NCObjetCol pieceObjet;
    PiecePoche(pieceObjet);
    ZBSolid piece;
    Dimensionne(zb, piece);
    piece.AjouteObjet(&pieceObjet, NCRepere3D(), 0);
    NCImageProfondeur ecarts;
    ecarts.Dimensionne(stock.GetLargeur(), stock.GetHauteur());
    for (float& p : ecarts.profondeurs) p = 100000.0f;
    stock.CalculeEcarts(piece, ecarts);
    // The pocket's groove lies 0.5 mm under the part's floor: within a cell and the cut's own
    // tolerance.
    int px = 0, py = 0;
    PixelPoche(zb, px, py);
    const float cellule = 1.0f / zb.GetSession(0).GetGrille(0)->vue.echelle;
    EXPECT_NEAR(stock.GetEcarts()[size_t(px + py * stock.GetLargeur())], -0.5f, cellule + 0.02f);
    NCComparParam bandes;
    bandes.SetDegrade(false);
    stock.ColorieEcarts(ecarts, bandes);
    Ecrit(ecarts, "zbuffer-ecarts.png");
    const uint8_t* o = &ecarts.couleurs[3 * size_t(px + py * ecarts.largeur)];
    const NCCouleurBase c = bandes.GetCouleurEcart(-0.5f).GetCouleurBase();
    EXPECT_EQ(o[2], uint8_t(float(c.GetPacked() & 0xFF) / 255.0f * 200.0f)) << "the pocket floor in its band";
}

TEST_F(ImagesZb, TheEngineScreensShowTheStockCutByASectionWithTheToolOverIt)
{
    // The sample mill's stock without the vice, which would have a grid of its own.
    SimulationEssai::Ecrit("Gammes/sansetau.ovn", SansEtau(Lit("Gammes/fraiseuse3.ovn")));
    NCIterateurSimuZb& zb = Simule("sansetau.ovn", &Vue());
    ASSERT_TRUE(zb.RedessineImage(640, 640));
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    ASSERT_TRUE(zb.ImageRGB(rgb, w, h));
    ASSERT_EQ(w, 640);
    const ZBEtatNoyau& k = zb.GetNoyau();
    const int fond = ZBIndexCouleur(k, k.ZBCouleurFond);
    auto compte = [&](const ZBImage* image, const std::function<bool(int)>& test) {
        int n = 0;
        for (int y = 0; y < image->hauteur; ++y)
            for (int x = 0; x < image->largeur; ++x) n += test(image->pixels[y * image->octetsLigne + x]) ? 1 : 0;
        return n;
    };
    const int matiere = compte(k.ZBImageEcran, [&](int c) { return c != fond; });
    EXPECT_GT(matiere, 640 * 640 / 20) << "the stock fills a good part of the screen";
    // The last tool stands over the stock, drawn in a checkerboard in its own ramp.
    ASSERT_NE(k.ZBImageAffichee, nullptr);
    int outil = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 640; ++x)
            outil += k.ZBImageAffichee->pixels[y * k.ZBImageAffichee->octetsLigne + x] !=
                             k.ZBImageEcran->pixels[y * k.ZBImageEcran->octetsLigne + x]
                         ? 1
                         : 0;
    EXPECT_GT(outil, 20);
    // Shades of the stock's ramp: lit and darker faces.
    EXPECT_GT(compte(k.ZBImageEcran, [&](int c) { return c != fond && c > k.ZBRampesMatiere[0].derniere - 3; }), 100);
    EXPECT_GT(compte(k.ZBImageEcran, [&](int c) { return c != fond && c < k.ZBRampesMatiere[0].derniere - 3; }), 100);

    // Cut by the plane x = 20: the half beyond it goes, the section shows in its own ramp.
    ASSERT_TRUE(zb.MarqueSections({NCSectionZb{NCVecteur3D(20, 10, -10), NCVecteur3D(1, 0, 0), 0}}));
    ASSERT_TRUE(zb.RedessineImage(640, 640));
    const int section = k.ZBRampesMatiere[1].derniere;
    const int G = int(k.ZBEchelleOmbre * 255.0f + 1.5f);
    EXPECT_GT(compte(k.ZBImageEcran, [&](int c) { return c <= section && c > section - G; }), 1000) << "the section";
    EXPECT_LT(compte(k.ZBImageEcran, [&](int c) { return c != fond; }), matiere * 9 / 10);
    Ecrit(ImageEcran(zb), "zbuffer-ecran.png");

    // A pick on a cut surface moves the plan to the record that cut it.
    NCVecteur3D poche;
    int tag = 0;
    for (float x = -5; x <= 45 && tag <= 0; x += 5)
        for (float y = -5; y <= 35 && tag <= 0; y += 5) {
            poche = NCVecteur3D(x, y, -4);
            tag = zb.ChoisitTag(poche);
        }
    ASSERT_GT(tag, 0);
    ASSERT_TRUE(zb.ChoisitRecord(poche));
    EXPECT_EQ(int(zb.GetGamme()->GetIndiceCourant().GetNumero()), tag);
    EXPECT_FALSE(zb.ChoisitRecord(NCVecteur3D(500, 500, 100)));

    // The stock taken away as an offcut: the next display update takes it off the screens.
    const int avant = compte(k.ZBImageEcran, [&](int c) { return c != fond; });
    ASSERT_TRUE(zb.SupprimeChute(poche, false));
    zb.MetAJourZones();
    EXPECT_LT(compte(k.ZBImageEcran, [&](int c) { return c != fond; }), avant / 10);
}

TEST_F(ImagesZb, TheComparisonScreenShowsTheOvercutInItsBandAndAsAGouge)
{
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn", &Vue());
    const ZBGrilleTuiles* g = zb.GetSession(0).GetGrille(0);
    ZBGestionEcrans gestion;
    NCImageProfondeur image;
    image.Dimensionne(g->nx, g->ny);
    NCEcranZB* ecran = gestion.NouvelEcran(&image);
    ecran->Set(zb.RepereVersGrille(0), &image, 1);
    ZBSolid* stock = ecran->NouveauSolide();
    stock->Dimensionne(nullptr, 0, *ecran, g->nx, g->ny, ZBSolid::TYPE_BRUT_COUPE, 0);
    ASSERT_TRUE(zb.ExporteVersSolide(0, *stock));
    PiecePoche(gestion.GetPiece());
    int px = 0, py = 0;
    PixelPoche(zb, px, py);
    const uint8_t* o = &image.couleurs[3 * size_t(px + py * image.largeur)];
    const float cellule = 1.0f / g->vue.echelle;

    // By distances: the pocket's floor in the band of -0.5.
    NCComparParam parametres;
    parametres.SetDegrade(false);
    parametres.SetMode(1);
    ecran->CalculeComparaison(gestion.GetPiece(), NCRepere3D(), true, false, parametres);
    ecran->Finalise();
    ecran->MetAJourAffichage(parametres);
    EXPECT_NEAR(stock->GetEcarts()[size_t(px + py * image.largeur)], -0.5f, cellule + 0.02f);
    const NCCouleurBase c = parametres.GetCouleurEcart(-0.5f).GetCouleurBase();
    EXPECT_EQ(o[2], uint8_t(float(c.GetPacked() & 0xFF) / 255.0f * 200.0f)) << "the pocket floor in its band";
    EXPECT_GT(Pixels(image, [](const uint8_t* p) { return p[0] + p[1] + p[2] > 0; }),
              image.largeur * image.hauteur / 4);
    Ecrit(image, "zbuffer-comparaison.png");

    // By zones: the 0.5 mm left above the floor by the part is gouge; no excess over it.
    parametres.SetMode(0);
    ecran->CalculeComparaison(gestion.GetPiece(), NCRepere3D(), true, false, parametres);
    ecran->Finalise();
    ecran->MetAJourAffichage(parametres);
    ASSERT_NE(ecran->GetSolideMoins(), nullptr);
    ASSERT_EQ(ecran->GetSolideMoins()->GetEntrees(px, py).size(), 2u);
    NCVecteur3D haut, bas;
    ASSERT_TRUE(ecran->GetSolideMoins()->GetPoint(px, py, haut, 0));
    ASSERT_TRUE(ecran->GetSolideMoins()->GetPoint(px, py, bas, 1));
    EXPECT_NEAR(haut.z - bas.z, 0.5f, cellule + 0.02f) << "taken along the oblique view ray";
    EXPECT_EQ(ecran->GetSolidePlus()->GetEntree(px, py), nullptr);
    const NCCouleurBase gouge = parametres.GetCouleur(9).GetCouleurBase();
    EXPECT_EQ(o[2], uint8_t(float(gouge.GetPacked() & 0xFF) / 255.0f * 200.0f));
}

// The frame of the screens takes a model point to the pixel the screens show it at, so that a
// window holding the picture can pick in it: points of the stock's top, floor and side.
TEST_F(ImagesZb, TheScreenFrameTakesAModelPointToItsPixel)
{
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn", &Vue());
    NCRepere3D repere;
    EXPECT_FALSE(zb.RepereEcran(repere)) << "no screens drawn yet";
    ASSERT_TRUE(zb.RedessineImage(640, 480));
    ASSERT_TRUE(zb.RepereEcran(repere));
    const ZBEtatNoyau& k = zb.GetNoyau();
    const ZBGrilleTuiles* g = zb.GetSession(0).GetGrille(zb.CorrespondanceStock(0));
    for (const NCVecteur3D& p : {NCVecteur3D(-8, 25, 0), NCVecteur3D(20, 0, -4), NCVecteur3D(50, 10, -15)}) {
        const float m[3] = {p.x, p.y, p.z};
        float q[3];
        ZBVersGrille(&g->vue, m, q);
        int sx = 0, sy = 0;
        ZBVersEcran(k, g->reglages.celluleReference[0], g->reglages.celluleReference[1], std::floor(q[0] + 0.5f),
                    std::floor(q[1] + 0.5f), &sx, &sy);
        const NCVecteur3D e = repere.TransformePoint(p);
        EXPECT_NEAR(e.x, float(sx), 1.5f) << p.x << " " << p.y << " " << p.z;
        EXPECT_NEAR(e.y, float(sy), 1.5f) << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(ImagesZb, TheScreensAreFilmedAndTheFilmGivesThemBack)
{
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn", &Vue());
    const std::string avi = (std::filesystem::path(m_dossier.Racine()) / "essai.avi").string();
    EXPECT_FALSE(zb.DebutFilm(CheminWindows(avi.c_str()).c_str())) << "no screens drawn yet";
    ASSERT_TRUE(zb.RedessineImage(320, 240));
    ASSERT_TRUE(zb.DebutFilm(CheminWindows(avi.c_str()).c_str()));
    EXPECT_EQ(zb.ImageFilm(ZB_FILM_ENTIERE), 0);
    zb.MetAJourZones(); // nothing changed: the partial frame writes nothing
    EXPECT_EQ(zb.ImageFilm(ZB_FILM_PARTIELLE), 0);
    ASSERT_TRUE(zb.FinFilm());
    EXPECT_FALSE(zb.FinFilm()) << "closed";
    const std::filesystem::path pic = std::filesystem::path(m_dossier.Racine()) / "essai.pic";
    ASSERT_TRUE(std::filesystem::exists(pic));

    // Read back, the end frame is the screen picture.
    ZBEtatNoyau& k = zb.GetNoyau();
    ASSERT_EQ(ZBFilmLitEntete(k), 0);
    ZBImage* relue = ZBCreeImage(k, 320, 240);
    ASSERT_NE(relue, nullptr);
    EXPECT_GE(ZBFilmVa(k, 1 << 30, relue, 0), -1);
    int egaux = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            egaux +=
                relue->pixels[y * relue->octetsLigne + x] == k.ZBImageEcran->pixels[y * k.ZBImageEcran->octetsLigne + x]
                    ? 1
                    : 0;
    ZBLibereImage(&relue);
    EXPECT_EQ(egaux, 320 * 240);
}

TEST_F(ImagesZb, TheEngineScreensColourTheOvercutInItsDeviationBand)
{
    NCIterateurSimuZb& zb = Simule("fraiseuse3.ovn", &Vue());
    NCObjetCol piece;
    PiecePoche(piece);
    EXPECT_FALSE(zb.SetAffichageEcarts(ZB_AFFICHAGE_COMPARAISON)) << "no part";
    ASSERT_TRUE(zb.SetAffichageEcarts(ZB_AFFICHAGE_COMPARAISON, &piece));
    ASSERT_TRUE(zb.RedessineImage(640, 640));
    const ZBEtatNoyau& k = zb.GetNoyau();
    const ZBGrilleTuiles* g = zb.GetSession(0).GetGrille(0);
    // The screen pixel of a model point on the stock, and its palette entry.
    auto ecran = [&](float x, float y, float z, int& sx, int& sy) {
        const float p[3] = {x, y, z};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        ZBVersEcran(k, g->reglages.celluleReference[0], g->reglages.celluleReference[1], std::floor(q[0] + 0.5f),
                    std::floor(q[1] + 0.5f), &sx, &sy);
    };
    auto pixel = [&](float x, float y, float z) {
        int sx = 0, sy = 0;
        ecran(x, y, z, sx, sy);
        return int(k.ZBImageEcran->pixels[sy * k.ZBImageEcran->octetsLigne + sx]);
    };
    NCComparParam bandes;
    const int gouge = NCComparParam::BandeEcart(bandes.GetBornes(), -0.5f);
    EXPECT_EQ(pixel(20, 0, -4), ZBIndexCouleur(k, k.ZBEntreesBandes[gouge])) << "the pocket floor, 0.5 mm too deep";
    const int juste = pixel(-8, 25, 0);
    EXPECT_TRUE(juste == ZBIndexCouleur(k, k.ZBEntreesBandes[NCComparParam::BandeEcart(bandes.GetBornes(), 0.01f)]) ||
                juste == ZBIndexCouleur(k, k.ZBEntreesBandes[NCComparParam::BandeEcart(bandes.GetBornes(), -0.01f)]))
        << "the uncut top on the part's ";
    // The picture shows the floor in its band's colour, as the comparison's picture does.
    const NCImageProfondeur image = ImageEcran(zb);
    ASSERT_EQ(image.largeur, 640);
    int sx = 0, sy = 0;
    ecran(20, 0, -4, sx, sy);
    const uint32_t bande = bandes.GetCouleur(gouge).GetCouleurBase().GetPacked();
    const uint8_t* o = &image.couleurs[3 * size_t(sy * image.largeur + sx)];
    EXPECT_EQ((std::array<int, 3>{o[2], o[1], o[0]}),
              (std::array<int, 3>{int(bande & 0xFF), int((bande >> 8) & 0xFF), int((bande >> 16) & 0xFF)}));
    Ecrit(image, "zbuffer-ecran-ecarts.png");

    // Back to shading: the floor in the stock's ramp again.
    ASSERT_TRUE(zb.SetAffichageEcarts(ZB_AFFICHAGE_OMBRE));
    ASSERT_TRUE(zb.RedessineImage(640, 640));
    const int c = pixel(20, 0, -4);
    EXPECT_LT(c, ZBIndexCouleur(k, k.ZBEntreesBandes[0])) << "a ramp of the palette";
}
