// Milling tools from 2-D CAD files, point files and profile files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "core/geometry/NCAngle.h"
#include "tools/kinds/NCOutilCAO2D.h"
#include "tools/kinds/NCOutilTourCAO2D.h"
#include "tools/kinds/tests/CreeOutilType.h"
#include "tools/kinds/tests/VerifieProfil.h"
#include "tools/library/NCOutilLib.h"

namespace {

// Role 2 makes a holder of type 53, any other role a cutter of type 11. Only the file name is set
// here; the tests call ConstruitProfil themselves so that they can check its result.
std::unique_ptr<NCOutilCAO2D> Outil(const DossierTemporaire& dossier, const char* nom, int role = 0)
{
    auto outil = Cree<NCOutilCAO2D>(role == 2 ? 53 : 11, role);
    outil->SetNomFichierExterne(dossier.Win(nom));
    return outil;
}

} // namespace

// After a first number and the point count, each line gives a radius, a height and, last, a
// cutting flag. The profile mark is its inverse: flag 1 becomes 0 and flag 0 becomes 1. The first
// radius, 10, is off the axis, so a point (0, 0) is put in front and three lines give four points.
TEST(OutilsCAO2D, PointFileGivesTheOutlineFromTheAxis)
{
    DossierTemporaire dossier;
    dossier.Ecrit("fraise.too", "1.0\n3\n10 0 0 0 1\n10 40 0 0 1\n5 60 0 0 0\n");
    auto outil = Cree<NCOutilCAO2D>(11);
    ASSERT_TRUE(outil);
    EXPECT_EQ(outil->GetTypeTolerance(), 0);
    ASSERT_TRUE(outil->SetNomFichier(dossier.Win("fraise.too")));
    VerifieProfil(outil->GetProfilOutil(), {{0, 0, 0}, {10, 0, 0}, {10, 40, 0}, {5, 60, 1}});
    EXPECT_FLOAT_EQ(outil->GetLongueurTotale(), 60.0f);
    EXPECT_FLOAT_EQ(outil->GetProfilOutil()->m_point_accroche1, 60.0f);
    float lt, lc, r;
    outil->GetDimensions(lt, lc, r);
    EXPECT_FLOAT_EQ(lt, 60.0f);
    // The second dimension is the height of the last point marked 0, here (10, 40); the segment up
    // to (5, 60) does not cut.
    EXPECT_FLOAT_EQ(lc, 40.0f);
    EXPECT_FLOAT_EQ(r, 10.0f);
}

// Two values alone mean a cutting point, mark 0. With three values the third is the flag, with
// five the fifth: "12 45 0" and "11 50 7 7 0" both end in 0 and get mark 1.
TEST(OutilsCAO2D, PointLinesTakeTheirCuttingMarkFromTheirValueCount)
{
    DossierTemporaire dossier;
    // First point 0.005 from the axis: no axis point in front.
    dossier.Ecrit("a.too", "0\n4\n0.005 0\n12.5 40\n12 45 0\n11 50 7 7 0\n");
    auto outil = Outil(dossier, "a.too");
    ASSERT_TRUE(outil->ConstruitProfil());
    VerifieProfil(outil->GetProfilOutil(), {{0.005f, 0, 0}, {12.5f, 40, 0}, {12, 45, 1}, {11, 50, 1}});
    // Radius 0.02 already counts as off the axis, unlike 0.005 above, so an axis point is added at
    // the same height, 3.
    dossier.Ecrit("b.too", "0\n1\n0.02 3\n");
    auto axe = Outil(dossier, "b.too");
    axe->ConstruitProfil();
    VerifieProfil(axe->GetProfilOutil(), {{0, 3, 0}, {0.02f, 3, 0}});
    dossier.Ecrit("c.too", "titre\n1\n5 5\n");
    EXPECT_FALSE(Outil(dossier, "c.too")->ConstruitProfil());
    // A radius or height that is not finite refuses the file.
    for (const char* ligne : {"nan 40 0 0 1", "10 inf", "1000000000000000000000000000000000000000 0 1"}) {
        // The first point is good in each round, so one bad point is enough to refuse the whole
        // file. The long number is finite as text but exceeds the largest float, about 3.4e38.
        dossier.Ecrit("d.too", std::string("0\n2\n10 0 0 0 1\n") + ligne + "\n");
        auto infini = Outil(dossier, "d.too");
        EXPECT_FALSE(infini->ConstruitProfil()) << ligne;
    }
}

// Both formats share the extension .ncp, so the reader has to tell them apart by content. The
// older text is converted with its cutting marks; the newer file comes back with its three points.
TEST(OutilsCAO2D, ProfileFilesOldAndNewAreRead)
{
    DossierTemporaire dossier;
    dossier.Ecrit("ancien.ncp", "LH/0\nLV/10(1,1,0.01)\nLH/50\nLV/0\n");
    auto ancien = Outil(dossier, "ancien.ncp");
    ASSERT_TRUE(ancien->ConstruitProfil());
    VerifieProfil(ancien->GetProfilOutil(), {{0, 0, 1}, {10, 0, 1}, {10, 50, 0}, {0, 50, 1}, {0, 0, 1}});
    EXPECT_FLOAT_EQ(ancien->GetHauteurHaut(), 50.0f);

    NCProfilEvolue profil;
    profil.AjoutePoint(0, 5, 0);
    profil.AjoutePoint(8, 5, 0);
    profil.AjoutePoint(8, 25, 1);
    // SauveSous returns 0 on success.
    ASSERT_EQ(profil.SauveSous(dossier.Win("nouveau.ncp")), 0);
    auto nouveau = Outil(dossier, "nouveau.ncp", 2);
    ASSERT_TRUE(nouveau->ConstruitProfil());
    EXPECT_EQ(nouveau->GetProfilOutil()->GetNombre(), 3u);
    // The saved profile had no attach points given, so the lower one is taken from its lowest
    // height, 5. The upper one stays 0 for role 2, where a cutter would get its top height.
    EXPECT_FLOAT_EQ(nouveau->GetProfilOutil()->m_point_accroche0, 5.0f);
    EXPECT_FLOAT_EQ(nouveau->GetProfilOutil()->m_point_accroche1, 0.0f) << "a holder";
}

// The two triangles form a flat rectangle, 6 wide in x and 30 high in z. Axis code 4 makes x the
// radius and z the height, so the outline reaches (6, 30).
TEST(OutilsCAO2D, DrawingWithoutWiresIsRevolvedFromItsFacets)
{
    DossierTemporaire dossier;
    dossier.Ecrit("corps.stl",
                  "solid c\n"
                  "facet normal 0 -1 0\nouter loop\nvertex 0 0 0\nvertex 6 0 0\nvertex 6 0 30\nendloop\nendfacet\n"
                  "facet normal 0 -1 0\nouter loop\nvertex 0 0 0\nvertex 6 0 30\nvertex 0 0 30\nendloop\nendfacet\n"
                  "endsolid c\n");
    auto outil = Outil(dossier, "corps.stl");
    outil->SetAxeDefinition(4);
    ASSERT_TRUE(outil->ConstruitProfil());
    NCVecteur2D min, max;
    outil->GetProfilOutil()->GetBoite(min, max);
    EXPECT_NEAR(max.x, 6.0f, 1e-4);
    EXPECT_NEAR(max.y, 30.0f, 1e-4);
    EXPECT_FLOAT_EQ(outil->GetProfilOutil()->m_point_accroche1, 30.0f);
    // An axis code beyond 5 maps every point onto the origin: no outline.
    outil->SetAxeDefinition(6);
    EXPECT_FALSE(outil->ConstruitProfil());
    // The height goes back to 0; the 30 of the successful build before it must not survive a
    // failed one.
    EXPECT_FLOAT_EQ(outil->GetHauteurHaut(), 0.0f);
    // A tool without a file reports its starting dimensions.
    auto vide = Cree<NCOutilCAO2D>(11);
    float lt, lc, r;
    vide->GetDimensions(lt, lc, r);
    EXPECT_FLOAT_EQ(lt, 120.0f);
    EXPECT_FLOAT_EQ(lc, 100.0f);
    EXPECT_FLOAT_EQ(r, 20.0f);
}

// The cutting layers are written as a count followed by one numbered line for each entry. These
// key names are part of the library format, so renaming one would make existing libraries
// unreadable. The other layer list is covered by the comparison after reading back.
TEST(OutilsCAO2D, LayerListsRoundTripInTheLibrary)
{
    DossierTemporaire dossier;
    NCOutilLib lib;
    auto* outil = dynamic_cast<NCOutilCAO2D*>(CreeOutil(11, 0));
    outil->SetNomFichierExterne("dessin.dxf");
    *outil->GetCouchesCoupantes().AjouteElement() = 3;
    *outil->GetCouchesCoupantes().AjouteElement() = 7;
    *outil->GetCouchesNonCoupantes().AjouteElement() = 2;
    outil->SetAxeDefinition(2);
    lib.AjouteOutil(outil);
    ASSERT_EQ(lib.SauveSous(dossier.Win("cao2d.lib")), 0);
    const std::string texte = dossier.Lit("cao2d.lib");
    EXPECT_NE(texte.find("layers coupants taille = 2\n"), std::string::npos);
    EXPECT_NE(texte.find("layers coupants 0 = 3\n"), std::string::npos);
    EXPECT_NE(texte.find("layers coupants 1 = 7\n"), std::string::npos);
    NCOutilLib relue;
    ASSERT_EQ(relue.Charge(dossier.Win("cao2d.lib")), 0);
    auto* relu = dynamic_cast<NCOutilCAO2D*>(relue.GetOutil(0));
    ASSERT_NE(relu, nullptr);
    // Compares with the tool still held by the first library, so lib has to live until here.
    EXPECT_TRUE(relu->IsEgal(outil));
    EXPECT_EQ(relu->GetAxeDefinition(), 2);
}

// The target starts with one cutting layer and two others. After the copy each list must hold one
// entry: appending would give two and three, and overwriting without shrinking would leave the 4
// in the second list.
TEST(OutilsCAO2D, CopyReplacesTheLayersOfTheTarget)
{
    auto source = std::unique_ptr<NCOutilCAO2D>(dynamic_cast<NCOutilCAO2D*>(CreeOutil(11, 0)));
    auto cible = std::unique_ptr<NCOutilCAO2D>(dynamic_cast<NCOutilCAO2D*>(CreeOutil(11, 0)));
    *source->GetCouchesCoupantes().AjouteElement() = 3;
    *source->GetCouchesNonCoupantes().AjouteElement() = 2;
    *cible->GetCouchesCoupantes().AjouteElement() = 9;
    *cible->GetCouchesNonCoupantes().AjouteElement() = 8;
    *cible->GetCouchesNonCoupantes().AjouteElement() = 4;
    cible->Copie(source.get());
    ASSERT_EQ(cible->GetCouchesCoupantes().GetNombre(), 1u);
    EXPECT_EQ(*cible->GetCouchesCoupantes().Element(0), 3);
    ASSERT_EQ(cible->GetCouchesNonCoupantes().GetNombre(), 1u);
    EXPECT_EQ(*cible->GetCouchesNonCoupantes().Element(0), 2);
    EXPECT_TRUE(cible->IsEgal(source.get()));
}

// A newer file is used point for point, while an older one is converted, lowered from height 10 to
// 0 and turned by the orientation.
TEST(OutilsTourCAO2D, ProfileFileIsTakenAsItIsOrConvertedRaisedAndTurned)
{
    DossierTemporaire dossier;
    NCProfilEvolue profil;
    profil.AjoutePoint(0, 0, 0);
    profil.AjoutePoint(4, 0, 0);
    profil.AjoutePoint(4, 4, 0);
    ASSERT_EQ(profil.SauveSous(dossier.Win("plaquette.ncp")), 0);
    auto outil = Cree<NCOutilTourCAO2D>(26);
    ASSERT_TRUE(outil);
    EXPECT_EQ(outil->GetFamille(), 2);
    ASSERT_TRUE(outil->SetNomFichier(dossier.Win("plaquette.ncp")));
    VerifieProfil(outil->GetProfilOutil(), {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}});

    dossier.Ecrit("ancien.ncp", "LH/10\nLV/10\nLH/60\nLV/0\n");
    auto ancien = Cree<NCOutilTourCAO2D>(26);
    // The orientation has to be set first, because SetNomFichier builds the outline and turns it
    // in the same call.
    ancien->SetOrientation(NCAngle::Pi / 2.0f);
    // False is returned for an older file although the outline is there, as the next check shows.
    // For example (10, 60) is lowered to (10, 50) and turned to (-50, 10).
    EXPECT_FALSE(ancien->SetNomFichier(dossier.Win("ancien.ncp")));
    // (x, y) raised to start at height 0, then turned a quarter: (-y, x).
    VerifieProfil(ancien->GetProfilOutil(), {{0, 0, 1}, {0, 10, 1}, {-50, 10, 1}, {-50, 0, 1}, {0, 0, 1}});
}

// Unlike the milling tool, the turning tool adds no axis point: the outline starts at (5, 0)
// although that radius is not 0. The marks follow the same rule, so two values give 0 and a final
// 0 gives 1.
TEST(OutilsTourCAO2D, PointFileAndExtensionsAreComparedExactly)
{
    DossierTemporaire dossier;
    dossier.Ecrit("nez.too", "0\n2\n5 0\n5 10 0 0 0\n");
    auto outil = Cree<NCOutilTourCAO2D>(26);
    outil->SetNomFichierExterne(dossier.Win("nez.too"));
    ASSERT_TRUE(outil->ConstruitProfil());
    VerifieProfil(outil->GetProfilOutil(), {{5, 0, 0}, {5, 10, 1}});
    // ".NCP" is not "ncp": read as a drawing, which has no wires.
    dossier.Ecrit("MAJ.NCP", "LH/10\nLV/10\nLH/60\nLV/0\n");
    auto majuscules = Cree<NCOutilTourCAO2D>(26);
    majuscules->SetNomFichierExterne(dossier.Win("MAJ.NCP"));
    EXPECT_FALSE(majuscules->ConstruitProfil());
    float a, b, c;
    majuscules->GetPlaquette(a, b, c);
    EXPECT_EQ(b, 20.0f);
}
