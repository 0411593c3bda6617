// The displays of the tool rows: a cutter's wire, faces and shank, an insert's prism about its
// reference point, displays built once until the row is redefined, empty holders, and the
// holder's faces in the tool image drawn over a machined stock.
#include "engines/zbuffer/tooltable/ZBAffichageOutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engines/zbuffer/kernel/ZBModeles.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/kernel/ZBObjetAffichage.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/sweep/ZBImageOutil.h"
#include "engines/zbuffer/sweep/ZBOutilBalaye.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "engines/zbuffer/tooltable/ZBProfilOutil.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

using zbtest::RunNoyau;

namespace {

constexpr int COUPANTE = 3, NON_COUPANTE = 4;

struct Affichages : testing::Test {
    Affichages()
    {
        k.ZBCouleurCoupante = COUPANTE;
        k.ZBCouleurNonCoupante = NON_COUPANTE;
    }
    ZBObjetAffichage* Outil(int ligne)
    {
        ZBObjetAffichage *outil = nullptr, *attachement = nullptr;
        ZBAffichagesOutil(k, ligne, &outil, &attachement);
        return outil;
    }
    RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
};

// The polylines of an object: each move and the lines after it.
struct Polyligne {
    int couleur;
    std::vector<ZBCommandeTrace> points;
};
std::vector<Polyligne> Polylignes(const ZBObjetAffichage& o)
{
    std::vector<Polyligne> p;
    for (const ZBCommandeTrace& c : o.commandes) {
        if (c.code == 1) p.push_back({c.couleur, {}});
        if (c.code != 0 && !p.empty()) p.back().points.push_back(c);
    }
    return p;
}

size_t Faces(const ZBObjetAffichage& o, int couleur)
{
    size_t n = 0;
    for (const ZBGroupeFaces& g : o.groupes) n += g.couleur == couleur ? g.faces.size() : 0;
    return n;
}

TEST_F(Affichages, ACutterDrawsItsMeridiansFacesAndTheCircleAtTheTopOfItsCuttingPart)
{
    ZBDefinitFraise(k, 0, 50, 5, 0);
    const ZBObjetAffichage* o = Outil(0);
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->capacite, 0);
    int meridiens = 0, cerclesBas = 0, cerclesHaut = 0;
    for (const Polyligne& p : Polylignes(*o)) {
        const bool plat = std::all_of(p.points.begin(), p.points.end(),
                                      [&](const ZBCommandeTrace& c) { return c.z == p.points[0].z; });
        if (!plat) {
            ++meridiens;
            EXPECT_EQ(p.couleur, COUPANTE);
            continue;
        }
        for (const ZBCommandeTrace& c : p.points) EXPECT_NEAR(std::hypot(c.x, c.y), 5.0f, 1e-4f);
        if (p.points[0].z == 0.0f) ++cerclesBas; // the joint of the bottom and the flank
        if (p.points[0].z == 50.0f) {
            ++cerclesHaut;
            EXPECT_EQ(p.couleur, NON_COUPANTE);
            EXPECT_EQ(p.points.size(), 13u);
        }
    }
    EXPECT_EQ(meridiens, 12);
    EXPECT_EQ(cerclesBas, 1);
    EXPECT_EQ(cerclesHaut, 1); // no shank: one circle, no cylinder
    EXPECT_EQ(Faces(*o, NON_COUPANTE), 0u);
    EXPECT_GT(Faces(*o, COUPANTE), 12u);
    EXPECT_NEAR(o->min[2], 0.0f, 1e-4f);
    EXPECT_NEAR(o->max[2], 50.0f, 1e-4f);
    EXPECT_NEAR(o->max[0], 5.0f, 1e-3f);

    // A shank above the cutting part: its cylinder up to the total length.
    ZBDefinitFraise(k, 1, 50, 5, 0);
    k.ZBOutils->lignes[1].longueurTotale = 80.0f;
    const ZBObjetAffichage* queue = Outil(1);
    int hauts = 0, aretes = 0;
    for (const Polyligne& p : Polylignes(*queue)) {
        if (p.couleur != NON_COUPANTE) continue;
        if (p.points.size() == 13 && p.points[0].z == 80.0f) ++hauts;
        if (p.points.size() == 2 && p.points[0].z == 80.0f && p.points[1].z == 50.0f) ++aretes;
    }
    EXPECT_EQ(hauts, 1);
    EXPECT_EQ(aretes, 7);
    // The shank's band, and the revolved non-cutting piece of the profile under it.
    EXPECT_EQ(Faces(*queue, NON_COUPANTE), 24u);
    EXPECT_NEAR(queue->max[2], 80.0f, 1e-4f);
}

TEST_F(Affichages, AnInsertWithoutItsFileIsItsOutlinePrismAboutItsReferencePoint)
{
    ZBDefinitPlaquette(k, 0, 20, 0.8f, 0, 0);
    const ZBObjetAffichage* o = Outil(0);
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->min[0], -0.8f, 1e-3f);
    EXPECT_NEAR(o->max[0], 19.2f, 1e-3f);
    EXPECT_NEAR(o->min[1], -0.8f, 1e-3f);
    EXPECT_NEAR(o->max[1], 19.2f, 1e-3f);
    EXPECT_NEAR(o->min[2], -20.0f, 1e-4f);
    EXPECT_NEAR(o->max[2], 0.0f, 1e-4f);
    // The marker point is the reference point, now the origin.
    ASSERT_FALSE(o->commandes.empty());
    EXPECT_EQ(o->commandes[0].code, 0);
    EXPECT_NEAR(o->commandes[0].x, 0.0f, 1e-4f);
    EXPECT_NEAR(o->commandes[0].y, 0.0f, 1e-4f);
    // Side faces and the top fan, all cutting.
    EXPECT_EQ(Faces(*o, COUPANTE), 24u + 24u);
}

TEST_F(Affichages, AnInsertsPartsAreDrawnWhereTheirSettingPutsThem)
{
    ZBDefinitPlaquette(k, 0, 20, 0.8f, 0, 0);
    ZBDefinitPlaquette(k, 1, 10, 0, 30, 0); // a sharp square of 10, set 30 along x
    k.ZBOutils->lignes[1].genre = 2;
    ZBLieOutils(k);
    const ZBObjetAffichage* o = Outil(0);
    ASSERT_NE(o, nullptr);
    // The part's square about (35, 5) once the insert's reference point is the origin.
    EXPECT_NEAR(o->max[0], 40.0f, 1e-3f);
    EXPECT_NEAR(o->min[0], -0.8f, 1e-3f);
    EXPECT_NEAR(o->min[2], -20.0f, 1e-4f);
    int marques = 0;
    for (const ZBCommandeTrace& c : o->commandes)
        if (c.code == 0) {
            ++marques;
            EXPECT_TRUE((std::fabs(c.x) < 1e-3f && std::fabs(c.y) < 1e-3f) ||
                        (std::fabs(c.x - 30.0f) < 1e-3f && std::fabs(c.y) < 1e-3f))
                << c.x << " " << c.y;
        }
    EXPECT_EQ(marques, 2);
    EXPECT_EQ(Faces(*o, COUPANTE), 48u + 8u); // the part's 4 sides and 4 fan triangles
}

TEST_F(Affichages, DisplaysAreBuiltOnceUntilTheirRowIsDefinedAgain)
{
    ZBDefinitFraise(k, 0, 50, 5, 0);
    ZBObjetAffichage* o = Outil(0);
    ASSERT_NE(o, nullptr);
    const size_t n = o->commandes.size();
    ZBAjouteCommande(o, 0, 9, 1, 2, 3); // a mark that a rebuild would lose
    EXPECT_EQ(Outil(0), o);
    EXPECT_EQ(o->commandes.size(), n + 1);

    ZBDefinitFraise(k, 0, 30, 2, 0);
    EXPECT_EQ(o->capacite, 0); // released with the row
    ASSERT_EQ(Outil(0), o);
    EXPECT_NE(o->capacite, 0);
    EXPECT_NEAR(o->max[2], 30.0f, 1e-4f);

    ZBObjetAffichage *outil = nullptr, *attachement = nullptr;
    ZBAffichagesOutil(k, 1, &outil, &attachement); // beyond the count
    EXPECT_EQ(outil, nullptr);
    EXPECT_EQ(attachement, nullptr);
}

TEST_F(Affichages, AHolderWithoutAnyMatchingFileIsBuiltEmpty)
{
    ZBDefinitFraise(k, 0, 50, 5, 0); // the definitions name every holder "ar"
    ZBObjetAffichage *outil = nullptr, *attachement = nullptr;
    ZBAffichagesOutil(k, 0, &outil, &attachement);
    ASSERT_NE(attachement, nullptr);
    EXPECT_EQ(attachement->capacite, 1);
    EXPECT_TRUE(attachement->commandes.empty());
    EXPECT_TRUE(attachement->groupes.empty());
    ZBOutil& partie = k.ZBOutils->lignes[0];
    partie.genre = 2;
    ZBLibereAffichageOutil(k, 0);
    ZBAffichagesOutil(k, 0, &outil, &attachement);
    EXPECT_EQ(attachement->capacite, 0) << "a part of a tool has no holder";
}

// The tool of row 3 (radius 5, 20 long) over a block whose slot it machined, seen from above,
// with a holder of radius 12 on it.
class OutilSurBrut : public testing::Test {
protected:
    OutilSurBrut() : g(zbtest::EcranBloc(k))
    {
        k.ZBRampesMatiere[0].derniere = 200; // the stock's ramp, apart from the tool's
        ZBDefinitFraise(k, 3, 20, 5, 0);
    }
    ~OutilSurBrut() override { ZBLibereOutilBalaye(&outil); }

    // The holder file of row 3, read by the CAD reader hook into a cylinder 10 high under a
    // cone (apart from the stock's flat shades).
    struct Lecture {
        const ZBEtatNoyau* k;
        std::string nom;
    };
    static int LitPorte(void* contexte, int, const char* nom, ZBObjetAffichage* a, int couleur, int, float)
    {
        Lecture* l = static_cast<Lecture*>(contexte);
        l->nom = nom;
        const std::vector<float> c = ZBContourPlaquette(*l->k, 2, 12.0f, 0.0f, 0.0f, 24);
        const float sommet[3] = {0, 0, 16};
        ZBFacesBande(a, int(c.size() / 2), c.data(), 0.0f, c.data(), 10.0f, couleur);
        ZBFacesEventail(a, int(c.size() / 2), c.data(), 10.0f, sommet, couleur);
        return 0;
    }
    void Attachement()
    {
        k.ZBEmplacements.lecteurs.contexte = &lecture;
        k.ZBEmplacements.lecteurs.litCAO = LitPorte;
        k.ZBOutils->lignes[3].fichierAttachement = "porte.stl";
    }
    // The cutter from its own profile, prepared, and the slot it cuts 2 deep along y = 20.
    void Prepare()
    {
        ZBInitOutilBalaye(&outil);
        const std::vector<ZBPointProfil> p = ZBProfilOutil(k, 3, 0.1f);
        ASSERT_TRUE(ZBFixeProfil(&outil, p.data(), int(p.size())));
        ASSERT_EQ(ZBPrepareOutilBalaye(k, 3, 0.1f, &outil, 1), 1);
        const float debut[6] = {10, 20, -2, 0, 0, 1}, fin[6] = {30, 20, -2, 0, 0, 1};
        ZBPlageModifiee plage;
        ZBPlageVide(g, &plage);
        if (ZBBalaieOutil(&outil, g, fin, debut)) ZBCoupeGrille(k, g, 1, &outil, &plage);
        ZBCalculeEcrans(k);
        ASSERT_TRUE(ZBDessineEcrans(k));
    }
    int Affiche(int x, int y) const { return k.ZBImageAffichee->pixels[y * k.ZBImageAffichee->octetsLigne + x]; }
    int Ecran(int x, int y) const { return k.ZBImageEcran->pixels[y * k.ZBImageEcran->octetsLigne + x]; }
    // The colours drawn over the screen in the 3 x 3 pixels about a model point.
    std::set<int> Dessines(float x, float y) const
    {
        const float p[3] = {x, y, 0};
        float q[3];
        ZBVersGrille(&g->vue, p, q);
        int sx, sy;
        ZBVersEcran(k, g->reglages.celluleReference[0], g->reglages.celluleReference[1], q[0], q[1], &sx, &sy);
        std::set<int> c;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Affiche(sx + dx, sy + dy) != Ecran(sx + dx, sy + dy)) c.insert(Affiche(sx + dx, sy + dy));
        return c;
    }
    std::set<int> Rampe(int derniere) const
    {
        std::set<int> c;
        for (int s = 0; s < 256; ++s) c.insert(ZBIndexCouleur(k, ZBIndexOmbre(k, derniere, s)));
        return c;
    }

    RunNoyau noyau;
    ZBEtatNoyau& k = noyau.k;
    ZBGrilleTuiles* g;
    ZBOutilBalaye outil;
    Lecture lecture{&k, {}};
};

TEST_F(OutilSurBrut, WithoutTheHolderOnlyTheCutterIsInTheToolImage)
{
    Attachement();
    Prepare();
    EXPECT_LT(zbtest::Epaisseur(g, 20, 20), 18.5f) << "the slot is cut";
    const float haut[6] = {20, 20, 5, 0, 0, 1};
    ZBImageOutilAffiche(k, &outil, haut, nullptr);
    EXPECT_LE(k.ZBImagesOutil[0].largeur, 12); // the cutter's 10 cells across
    EXPECT_TRUE(Dessines(29, 20).empty());
    EXPECT_TRUE(lecture.nom.empty()) << "the holder is not even read";
}

TEST_F(OutilSurBrut, TheSimulatedHolderIsDrawnAboveTheCutterInTheNonCuttingColours)
{
    k.ZBPorteOutilSimule = 1;
    Attachement();
    Prepare();
    EXPECT_EQ(lecture.nom, "attach\\porte.stl");
    const ZBObjetAffichage& porte = k.ZBOutils->affichagesAttachements[3];
    EXPECT_NE(porte.capacite, 0);
    EXPECT_NEAR(porte.max[0], 12.0f, 1e-3f);
    const float haut[6] = {20, 20, 5, 0, 0, 1};
    ZBImageOutilAffiche(k, &outil, haut, nullptr);
    const std::set<int> rampeMatiere = Rampe(k.ZBRampesMatiere[0].derniere);
    const std::set<int> rampeOutil = Rampe(60);
    // Beyond the cutter's radius, within the holder's; and over the cutter, whose top the
    // holder hides.
    for (float x : {29.0f, 20.0f}) {
        const std::set<int> c = Dessines(x, 20);
        ASSERT_FALSE(c.empty()) << x;
        for (int i : c) {
            EXPECT_TRUE(rampeMatiere.count(i)) << x << " " << i;
            EXPECT_FALSE(rampeOutil.count(i)) << x << " " << i;
        }
    }
    EXPECT_GE(k.ZBImagesOutil[0].largeur, 24); // the holder's 24 cells across
    EXPECT_TRUE(Dessines(36, 20).empty()) << "beyond the holder";
}

} // namespace
