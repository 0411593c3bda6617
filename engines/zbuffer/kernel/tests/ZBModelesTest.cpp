// CAD file codes from names and from the files next to them, CAD files read into display
// objects through the reader hooks, and models loaded into the kernel's slots and rendered
// into depth maps.
#include "engines/zbuffer/kernel/ZBModeles.h"

#include <gtest/gtest.h>

#include <string>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tests/NoyauZB.h"
#include "engines/zbuffer/tiles/ZBModeles.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Suffixes match in the listed spellings, not in every mix of case: piece.STL and piece.stl give
// 4, piece.Stl gives 0. The suffix must also end the name, so piece.stl.old gives 0.
TEST(ZBModeles, ANameLongerThanFiveCharactersIsCodedByItsSuffix)
{
    const struct {
        const char* nom;
        int code;
    } cas[] = {
        {"piece.STL", 4},    {"piece.stl", 4},     {"outil.pro", 1}, {"brut.RGH", 101}, {"brut.rgh", 101},
        {"profil.rev", 101}, {"modele_pd", 2},     {"surf.igs", 10}, {"surf.IGES", 10}, {"plan.DXF", 11},
        {"scene.wrl", 14},   {"entites.bin", 7},   {"vue.dlv3", 9},  {"vue.ide", 13},   {"vue.spac", 3},
        {"a.euc.EUC", 8},    {"piece.stl.old", 0}, {"piece.Stl", 0}, {"q.rgh", 0}, // 5 characters: files only
    };
    for (const auto& c : cas) {
        // ZBTypeFichierCAO takes the name by reference and can extend it, so each case works on a
        // copy that is then compared with the original.
        std::string nom = c.nom;
        EXPECT_EQ(ZBTypeFichierCAO(nom), c.code) << c.nom;
        EXPECT_EQ(nom, c.nom) << "the name stays";
    }
}

TEST(ZBModeles, ANameWithoutSuffixTakesTheFirstFileThatExists)
{
    DossierTemporaire d;
    const std::string base = std::string(d.Win("piece"));
    std::string nom = base;
    // With no matching file, the code is 0 and the name stays unextended.
    EXPECT_EQ(ZBTypeFichierCAO(nom), 0);
    EXPECT_EQ(nom, base);

    d.Ecrit("piece.stl", "solid\n");
    EXPECT_EQ(ZBTypeFichierCAO(nom), 4);
    EXPECT_EQ(nom, base + ".stl");
    // The previous call appended .stl to nom. Without this reset the name would be coded by that
    // suffix, and the files would not be searched again.
    nom = base;
    // An empty file is enough, since the choice rests on existence and not on content.
    d.Ecrit("piece.PRO", "");
    EXPECT_EQ(ZBTypeFichierCAO(nom), 1) << ".PRO is tried before .stl";
    EXPECT_EQ(nom, base + ".PRO");

    // Code 2 is found through an entry named _pd inside the folder, so the name is extended by a
    // path separator and _pd, not by a suffix.
    d.CreeDossier("cadds/_pd");
    nom = std::string(d.Win("cadds"));
    EXPECT_EQ(ZBTypeFichierCAO(nom), 2);
    EXPECT_EQ(nom, std::string(d.Win("cadds")) + "\\_pd");
}

// State behind the reader hooks: the echec fields are the results the hooks return, where non-zero
// means failure, and chemin and appels record what the kernel asked for.
struct Lecteur {
    int echecNom = 0, echecLecture = 0, echecModele = 0, echecVerification = 0;
    std::string chemin;
    int appels = 0;
};

// The hooks are plain function pointers and cannot capture, so their state travels through
// contexte. The Lecteur must outlive the hooks' use by the kernel.
ZBLecteursCAO Lecteurs(Lecteur* l)
{
    ZBLecteursCAO r;
    r.contexte = l;
    r.verifieNom = [](void* c, int, const char*) { return static_cast<Lecteur*>(c)->echecNom; };
    r.litCAO = [](void* c, int, const char*, ZBObjetAffichage* o, int couleur, int, float) {
        auto* l = static_cast<Lecteur*>(c);
        ++l->appels;
        const float a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, e[3] = {0, 3, 2};
        // The face is added before the result is returned, so a failing read also leaves geometry
        // in the object. The triangle gives the bounds 4 in x and 3 in y checked later.
        ZBAjouteFace(ZBGroupeCouleur(o, couleur), 3, a, b, e, nullptr);
        return l->echecLecture;
    };
    // A model file gives one entity and a square facet 10 across at height 4, tilted up to 6
    // along x.
    r.litModele = [](void* c, ZBModele* m, int, const char* chemin) {
        auto* l = static_cast<Lecteur*>(c);
        l->chemin = chemin;
        // The entity is added even when the read is to fail; this lets the test see that
        // ZBChargeModele removes what a failed read left.
        m->entites.emplace_back();
        m->nbEntites = 1;
        // Four corners as x, y, z triples, on the plane z = 4 + 0.2 x: 4 at x = 0, 5 at x = 5, 6
        // at x = 10.
        m->facettes.sommets = {0, 0, 4, 10, 0, 6, 10, 10, 6, 0, 10, 4};
        m->facettes.facettes = {{0, 1, 2, 3}};
        return l->echecModele;
    };
    r.verifieModele = [](void* c, const ZBModele*) { return static_cast<Lecteur*>(c)->echecVerification; };
    return r;
}

class Modeles : public testing::Test {
protected:
    zbtest::RunNoyau noyau;
    // k refers into noyau, so noyau must be declared first: members are built in the order of
    // their declaration.
    ZBEtatNoyau& k = noyau.k;
};

TEST_F(Modeles, ARecognisedCadFileReadsThroughTheHooks)
{
    ZBObjetAffichage o;
    // A command is put in beforehand so that the clearing can be seen, even though the read itself
    // fails.
    ZBAjouteCommande(&o, 1, 0, 50, 50, 50);
    EXPECT_EQ(ZBLitFichierCAO(k, "piece.stl", &o, 3, 4, 0.1f), 1) << "no reader installed";
    EXPECT_TRUE(o.commandes.empty()) << "the display starts afresh";
    EXPECT_TRUE(o.groupes.empty());
    // Empty bounds are inverted, the minimum large and the maximum very negative, so that the
    // first point taken in replaces both.
    EXPECT_EQ(o.min[0], 100000.0f);
    EXPECT_EQ(o.max[0], -100000.0f);
    EXPECT_EQ(ZBLitFichierCAO(k, "piece.xyz", &o, 3, 4, 0.1f), 1);

    Lecteur l;
    k.ZBEmplacements.lecteurs = Lecteurs(&l);
    EXPECT_EQ(ZBLitFichierCAO(k, "piece.stl", &o, 3, 4, 0.1f), 0);
    ASSERT_EQ(o.groupes.size(), 1u);
    EXPECT_NEAR(o.max[0], 4.0f, 1e-5f);
    EXPECT_NEAR(o.max[1], 3.0f, 1e-5f);
    l.echecNom = 1;
    EXPECT_EQ(ZBLitFichierCAO(k, "piece.stl", &o, 3, 4, 0.1f), 1);
    // The single call counted is the earlier successful read.
    EXPECT_EQ(l.appels, 1) << "a failed name check reads nothing";
    l.echecNom = 0;
    l.echecLecture = 1;
    EXPECT_EQ(ZBLitFichierCAO(k, "piece.stl", &o, 3, 4, 0.1f), 1);
}

TEST_F(Modeles, AModelLoadsIntoItsSlotWithItsPlacement)
{
    ZBTablesModeles& m = k.ZBEmplacements;
    std::vector<ZBModele>& slots = k.ZBModeles;
    ASSERT_EQ(slots.size(), size_t(ZB_NB_MODELES));
    // A mark in the fifth frame, which loading must leave alone.
    m.placements[2].reperes[4].t[0] = 9.0f;
    // The call fails for want of a reader, yet the name, type, value, angle and frames are stored:
    // the slot is filled in whether or not the file can be read.
    EXPECT_EQ(ZBChargeModele(k, 2, 4, "pieces\\bride.stl", 17, 90.0f), 1) << "no reader installed";
    EXPECT_EQ(slots[2].nom, "pieces\\bride.stl");
    EXPECT_EQ(slots[2].type, 4);
    EXPECT_EQ(m.valeurs[2], 17);
    EXPECT_EQ(m.placements[2].angle, 90.0f);
    // Frames 1 and 3 turn by the angle about Z, frames 2 and 4 back; the fifth keeps its own.
    for (int i = 0; i < 4; ++i) {
        // For a turn of +90 degrees about Z, R[1] is -sin = -1 and R[3] is +1; for the turn back
        // the signs swap.
        const float sens = (i % 2) ? -1.0f : 1.0f;
        EXPECT_NEAR(m.placements[2].reperes[i].R[1], -sens, 1e-6f) << i;
        EXPECT_NEAR(m.placements[2].reperes[i].R[3], sens, 1e-6f) << i;
    }
    EXPECT_EQ(m.placements[2].reperes[4].t[0], 9.0f);

    Lecteur l;
    m.lecteurs = Lecteurs(&l);
    EXPECT_EQ(ZBChargeModele(k, 2, 4, "bride.stl", 0, 0.0f), 0);
    EXPECT_EQ(l.chemin, ".\\bride.stl") << "a relative name is in the model folder";
    EXPECT_EQ(slots[2].nbEntites, 1);
    EXPECT_EQ(ZBChargeModele(k, 2, 4, "T:\\modeles\\bride.stl", 0, 0.0f), 0);
    EXPECT_EQ(l.chemin, "T:\\modeles\\bride.stl");
    // The loaded row renders its depth map: read at known cells of a grid of one cell a unit.
    ZBRepereVue vue{};
    vue.echelle = 1.0f;
    Mat33Identite(vue.R);
    Mat33Identite(vue.Rinv);
    // With this origin, row r of the map reads model y = 20 - r. The facet covers y from 0 to 10,
    // so rows 10 to 20 meet it.
    vue.oy = -20.0f; // rows from y = 20 down
    ZBCarteProfondeur carte;
    carte.Prepare(20, 20, 0, 1);
    ZBRendModele(slots[2], &vue, carte);
    // The map is stored row by row, 20 cells to a row. Cell (5, 12) is x = 5, y = 8, where the
    // facet's height is 4 + 0.2 * 5 = 5.
    auto profondeur = [&](int x, int y) { return carte.profondeurs[size_t(y * 20 + x)]; };
    EXPECT_NEAR(profondeur(0, 15), 4.0f, 1e-4f);
    EXPECT_NEAR(profondeur(5, 12), 5.0f, 1e-4f);
    EXPECT_NEAR(profondeur(10, 10), 6.0f, 1e-4f);
    EXPECT_TRUE(carte.Vide(profondeur(15, 15))) << "beyond the facet";
    // Row 5 is y = 15, above the facet's upper edge at 10.
    EXPECT_TRUE(carte.Vide(profondeur(5, 5)));

    l.echecModele = 1;
    EXPECT_EQ(ZBChargeModele(k, 2, 4, "bride.stl", 0, 0.0f), 1);
    EXPECT_TRUE(slots[2].entites.empty()) << "a failed read leaves no entities";
    l.echecModele = 0;
    // The read now succeeds and the check after it fails; that alone makes the load return 1.
    l.echecVerification = 1;
    EXPECT_EQ(ZBChargeModele(k, 2, 4, "bride.stl", 0, 0.0f), 1);
    EXPECT_EQ(ZBChargeModele(k, 9, 4, "bride.stl", 0, 0.0f), 1) << "no such slot";
    EXPECT_EQ(ZBChargeModele(k, -1, 4, "bride.stl", 0, 0.0f), 1);

    // A new run empties the slots and their placements; each surface set has its one group.
    ZBInitialiseNoyau(k);
    // slots and m refer to members of k, so they show the state after the new start without being
    // fetched again.
    EXPECT_TRUE(slots[2].nom.empty());
    EXPECT_TRUE(slots[2].entites.empty());
    EXPECT_EQ(m.placements[2].reperes[4].t[0], 0.0f);
    // n receives the number of groups, and min and max are pointed at the set's bounds, still
    // inverted because the group has no faces. An unknown set gives a null result.
    int n = 0;
    float *min = nullptr, *max = nullptr;
    EXPECT_NE(ZBInfoJeuSurfaces(k, 2, &n, &min, &max), nullptr);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(min[0], 100000.0f);
    EXPECT_EQ(max[0], -100000.0f);
    EXPECT_EQ(ZBInfoJeuSurfaces(k, 9, &n, &min, &max), nullptr);
}

} // namespace
