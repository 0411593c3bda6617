/*
 * Checks how an element builds its body from a CAD part, a box or a profile file, and how offsets
 * reshape it. The CAD tests write a small STL into the temporary models folder, save a stock file
 * that refers to it, then build and inspect faces, extents or ray hits. Cache files land beside
 * the saved set, so the set's name and the element's index decide which file a build reads or
 * writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetSetMep.h"
#include "scene/sets/tests/EnvironnementEnsembles.h"
#include "scene/sets/tests/StlBoites.h"

namespace {

// Each test gets fresh folders from the base fixture, so a cache left by one test cannot serve
// another.
class NCObjetElementGeometrieTest : public EnvironnementEnsembles {
protected:
    // A stock file "part1.rgh" whose one element is the CAD part "piece.stl" of the boxes.
    NCObjetElement* PrepareBrutCao(NCObjetSet& brut, const std::vector<BoiteStl>& boites)
    {
        // The part goes into the models folder while the element keeps just the bare file name.
        // The set is saved but not built: callers choose when and how the geometry is made.
        m_Dossier.Ecrit("modeles/piece.stl", StlBoites(boites));
        brut.SetNom("part1.rgh");
        NCObjetElement* e = brut.AjouteElement();
        e->SetType(NCObjetElement::TYPE_PIECE);
        e->SetNomFichier("piece.stl");
        EXPECT_EQ(brut.SauveSous(m_Dossier.Win("bruts/part1.rgh")), 0);
        return e;
    }
    // Casts a ray that counts hits ahead of the origin only, so the start point must lie outside
    // the body on the side being measured. Without a point argument the hit goes to a local and
    // just the yes or no matters.
    bool Touche(NCObjetCol& objet, NCVecteur3D origine, NCVecteur3D direction, NCVecteur3D* point = nullptr)
    {
        NCVecteur3D p, n;
        if (!point) point = &p;
        unsigned int id = 0;
        int nombre = 0;
        return objet.Intersecte(origine, direction, point, &n, &id, 1, &nombre);
    }
};

TEST_F(NCObjetElementGeometrieTest, CadElementIsCachedBesideItsSetAndReadBackWithoutDecoding)
{
    NCBrut brut;
    NCObjetElement* e = PrepareBrutCao(brut, {{{0, 0, 0}, {10, 10, 10}}});
    brut.ConstruitElements(1, CString());
    EXPECT_EQ(e->GetNomEnsemble(), m_Dossier.Win("bruts/part1.rgh"));
    // The cache name is the set's path, an underscore, the element's index and the suffix, here
    // index 0 and "_col".
    EXPECT_EQ(e->GetNomFichierCol("_col"), m_Dossier.Win("bruts/part1.rgh_0_col"));
    ASSERT_TRUE(m_Dossier.Existe("bruts/part1.rgh_0_col"));
    // Six sides of two triangles each.
    EXPECT_EQ(e->GetObjetCol()->GetNombreFaces(), 12);

    // A cache of other geometry, still up to date, is what the next build takes.
    NCObjetCol autre;
    autre.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    ASSERT_EQ(e->GetPieceSansCharger()->SauveObjetCol(e->GetNomEnsemble().c_str(), "_col", autre, 0), 0);
    e->ConstruireGeometrie(1, CString(), false);
    // A corner at 1 instead of 10 proves that the body came from the planted cache and not from
    // the STL.
    EXPECT_EQ(e->GetObjetCol()->GetBoite(false).m_Max, NCVecteur3D(1, 1, 1));

    // An up-to-date cache that cannot be read leaves the object empty: the part is not
    // decoded again behind it.
    for (const int taille : {300, 64}) {
        // Shortening the file also renews its write time, so it still counts as up to date while
        // its content is cut off.
        std::filesystem::resize_file(m_Dossier.Hote("bruts/part1.rgh_0_col"), taille);
        e->ConstruireGeometrie(1, CString(), false);
        EXPECT_TRUE(e->GetObjetCol()->EstVide()) << taille;
        EXPECT_EQ(e->GetObjetCol()->GetNombreFaces(), 0) << taille;
    }
}

TEST_F(NCObjetElementGeometrieTest, ReplacingFollowsOnlyARealBuild)
{
    NCObjetSetMep set;
    NCObjetElement* e = PrepareBrutCao(set, {{{0, 0, 0}, {10, 10, 10}}});
    NCMiseEnPosition mep;
    mep.SetTranslation(0, 100);
    // ConstruitElements is not called here, so the set name and index that form the cache name are
    // given by hand.
    e->SetNomEnsemble(m_Dossier.Win("bruts/part1.rgh"));
    e->SetIndice(0);
    *set.GetMiseEnPositionElement(0) = mep;

    e->ConstruireGeometrie(1, CString(), true);
    // The first build finds no cache and decodes the part, so replace applies the placement's 100
    // along X.
    EXPECT_TRUE(e->GetPosition().GetOrigine().EgalAvecTolerance(NCVecteur3D(100, 0, 0), 1e-6f));
    // Read from its cache, the element is not placed again.
    e->SetPosition(NCRepere3D());
    // The first build left a cache, so this call reads it and the identity frame set above
    // survives replace.
    e->ConstruireGeometrie(1, CString(), true);
    EXPECT_TRUE(e->GetPosition().IsIdentite());
    EXPECT_EQ(e->GetObjetCol()->GetNombreFaces(), 12);
}

TEST_F(NCObjetElementGeometrieTest, SetWithoutANameWritesNoCache)
{
    NCBrut brut;
    NCObjetElement* e = PrepareBrutCao(brut, {{{0, 0, 0}, {10, 10, 10}}});
    // The name is cleared after saving, so the stock file exists on disk but the set no longer
    // points to it. The geometry must still be built.
    brut.SetNom("");
    brut.ConstruitElements(1, CString());
    EXPECT_EQ(e->GetObjetCol()->GetNombreFaces(), 12);
    for (const auto& f : std::filesystem::recursive_directory_iterator(m_Dossier.Racine()))
        EXPECT_EQ(f.path().string().find("_col"), std::string::npos) << f.path();
}

TEST_F(NCObjetElementGeometrieTest, SmallestVolumeTakesTheEarliestOfEqualAxes)
{
    struct Cas {
        float volumes[3];
        int axe;
    };
    // Ties go to the lower index: {9, 5, 5} gives 1, not 2, and {5, 9, 5} gives 0.
    const Cas cas[] = {{{5, 5, 9}, 0}, {{9, 5, 5}, 1}, {{5, 9, 5}, 0}, {{7, 7, 7}, 0}, {{3, 2, 1}, 2}};
    for (const Cas& c : cas) EXPECT_EQ(DirectionPlusPetitVolume(c.volumes), c.axe);
    const float v[3] = {1, 2, 3};
    // The flags tell which axes may be chosen. With X barred, Y wins with 2 against 3; with all
    // barred the result is -1.
    EXPECT_EQ(DirectionPlusPetitVolume(v, false, true, true), 1);
    EXPECT_EQ(DirectionPlusPetitVolume(v, false, false, false), -1);
}

// A slab with a block floating above it (a gap along Z) and a block beside it (a gap along
// X): only the view along Y sees both gaps, so the offset body keeps them open.
TEST_F(NCObjetElementGeometrieTest, SmallestVolumeOffsetLooksAlongTheLeastFilledAxis)
{
    NCBrut brut;
    // Silhouettes swept across the full extent fill 20000 along X (400 x 50), 15000 along Y (500 x
    // 30) and 30000 along Z (1000 x 30), so Y is the least filled.
    NCObjetElement* e =
        PrepareBrutCao(brut, {{{0, 0, 0}, {30, 30, 10}}, {{0, 0, 20}, {10, 10, 30}}, {{40, 0, 0}, {50, 10, 10}}});
    e->SetOffset(1, 0.5f, 0, 0);
    brut.ConstruitElements(1, CString());
    NCObjetCol& corps = *e->GetObjetCol();
    ASSERT_FALSE(corps.EstVide());
    // The body lies about half a unit outside the parts, within the map's cells.
    NCVecteur3D p;
    ASSERT_TRUE(Touche(corps, NCVecteur3D(5, 5, -100), NCVecteur3D(0, 0, 1), &p));
    EXPECT_NEAR(p.z, -0.5f, 0.35f);
    // Coming from +X, the ray meets the side block first: its face at 50 plus the 0.5 offset gives
    // 50.5.
    ASSERT_TRUE(Touche(corps, NCVecteur3D(100, 5, 5), NCVecteur3D(-1, 0, 0), &p));
    EXPECT_NEAR(p.x, 50.5f, 0.35f);
    // X = 35 lies midway between the slab's end at 30 and the block's start at 40; z = 15 on the
    // next line lies midway between 10 and 20. Half a unit of growth on each side leaves both
    // open.
    EXPECT_FALSE(Touche(corps, NCVecteur3D(35, 5, -100), NCVecteur3D(0, 0, 1)));
    EXPECT_FALSE(Touche(corps, NCVecteur3D(-100, 5, 15), NCVecteur3D(1, 0, 0)));
}

TEST_F(NCObjetElementGeometrieTest, ExtrusionAndRevolutionOffsets)
{
    NCObjetSet set;
    NCObjetElement* e = set.AjouteBoite(NCVecteur3D(-10, -10, 0), NCVecteur3D(10, 10, 5));
    e->SetOffset(2, 3.0f, -20.0f, 4);
    e->ConstruireGeometrie(1, CString(), false);
    NCBoite3D b = e->GetObjetCol()->GetBoite(false);
    // The bottom goes to the given -20, while the top is the box's 5 plus the offset of 3.
    EXPECT_NEAR(b.m_Min.z, -20.0f, 1e-3f);
    EXPECT_NEAR(b.m_Max.z, 8.0f, 1e-3f);
    NCVecteur3D p;
    // At z = -15 the ray passes below the original box, so a hit shows that the outline was
    // extended downwards. It stays at x = 10: the offset does not widen the sides.
    ASSERT_TRUE(Touche(*e->GetObjetCol(), NCVecteur3D(100, 0, -15), NCVecteur3D(-1, 0, 0), &p));
    EXPECT_NEAR(p.x, 10.0f, 0.2f);

    e->SetOffset(3, 0, 0, 4);
    e->ConstruireGeometrie(1, CString(), false);
    ASSERT_NE(e->GetProfilRevolution(), nullptr);
    b = e->GetObjetCol()->GetBoite(false);
    // Turned about Z, the corner (10, 10) sweeps the largest radius, the root of 200 or about
    // 14.14. The looser tolerance allows for the facets of the round body.
    const float r = std::sqrt(200.0f);
    EXPECT_NEAR(b.m_Max.x, r, 0.3f);
    EXPECT_NEAR(b.m_Min.y, -r, 0.3f);
    EXPECT_NEAR(b.m_Max.z, 5.0f, 1e-3f);
}

TEST_F(NCObjetElementGeometrieTest, ProfileElementTurnsItsFileFromTheSetFolder)
{
    NCProfilEvolue profil;
    profil.AjoutePoint(0, 0, 1);
    profil.AjoutePoint(20, 0, 1);
    profil.AjoutePoint(20, 40, 1);
    profil.AjoutePoint(0, 40, 1);
    ASSERT_EQ(profil.SauveSous(m_Dossier.Win("brides/mors.ncp")), 0);

    NCBride bride;
    NCObjetElement* e = bride.AjouteElement();
    e->SetNomProfil("mors.ncp");
    e->SetAxeProfil(0);
    // The kind is set last because this call builds the geometry, which needs the file name and
    // axis already in place.
    e->SetType(NCObjetElement::TYPE_PROFIL);
    NCBoite3D b = e->GetObjetCol()->GetBoite(false);
    ASSERT_FALSE(e->GetObjetCol()->EstVide());
    // Turned about X, the profile's second coordinate becomes the length, 40, and its first the
    // radius, 20.
    EXPECT_NEAR(b.m_Max.x, 40.0f, 1e-3f);
    EXPECT_NEAR(b.m_Max.y, 20.0f, 0.3f);
    EXPECT_NEAR(b.m_Min.z, -20.0f, 0.3f);

    e->SetNomProfil("absent.ncp");
    e->ConstruireGeometrie(1, CString(), false);
    // A profile that cannot be found empties the body instead of leaving the previous one.
    EXPECT_TRUE(e->GetObjetCol()->EstVide());
}

} // namespace
