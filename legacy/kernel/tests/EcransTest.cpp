// Z-buffer screens of the older kernel and its pictures: a sampled surface drawn into the depth
// image and a screen of the sample stock, each written as a PNG of the raster view (into
// ORVANIX_IMAGES_ANCIEN when it names a folder, else the test's temporary folder).
#include <cstring>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/tiles/ZBFacettes.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/EcransReference.h"
#include "legacy/kernel/EvaluationEntites.h"
#include "legacy/kernel/FacettesSurfaces.h"
#include "legacy/kernel/ImageProfondeur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/Tournage.h"
#include "legacy/kernel/VueRaster.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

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
