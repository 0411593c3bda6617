// Tools whose body comes from a 3-D CAD file: the body, its facet cache, the heights and the
// outline of revolution.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/kinds/tests/CreeOutilType.h"

namespace {

// An ASCII STL of the box (-10, -10, z0) .. (10, 10, z1), two triangles a face.
std::string Boite(float z0, float z1)
{
    // The lambda p picks a corner by three indices, 0 for the low and 1 for the high side: p(1, 0,
    // 1) is (10, -10, z1).
    const float x[2] = {-10, 10}, y[2] = {-10, 10}, z[2] = {z0, z1};
    auto p = [&](int i, int j, int k) {
        std::ostringstream s;
        s << "vertex " << x[i] << " " << y[j] << " " << z[k] << "\n";
        return s.str();
    };
    std::string texte = "solid boite\n";
    auto triangle = [&](const std::string& a, const std::string& b, const std::string& c) {
        // The normals are written as zero, so the order of the vertices is all that tells the
        // outside of a facet.
        texte += "facet normal 0 0 0\nouter loop\n" + a + b + c + "endloop\nendfacet\n";
    };
    // Splits the face along the diagonal from a to c, so the four corners must be given in order
    // around the face.
    auto quad = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
        triangle(a, b, c);
        triangle(a, c, d);
    };
    // Corners run counterclockwise seen from outside. The bottom goes first along +y, then along
    // +x, which gives a normal towards -z. Keep this order when changing a face. Six faces make 12
    // triangles.
    quad(p(0, 0, 0), p(0, 1, 0), p(1, 1, 0), p(1, 0, 0));
    quad(p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1));
    quad(p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1));
    quad(p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1));
    quad(p(1, 1, 0), p(0, 1, 0), p(0, 1, 1), p(1, 1, 1));
    quad(p(0, 1, 0), p(0, 0, 0), p(0, 0, 1), p(0, 1, 1));
    return texte + "endsolid boite\n";
}

} // namespace

// The first AjouteGeometrie reads the drawing, sets the heights and writes the cache under the
// file's name with "_col" added. The later steps depend on that cache being there, so their order
// matters.
TEST(OutilsCAO3D, ProbeBodyGivesHeightsOutlineAndACacheBesideTheFile)
{
    DossierTemporaire dossier;
    dossier.Ecrit("palpeur.stl", Boite(0, 50));
    auto outil = Cree<NCOutilCAO3D>(12);
    ASSERT_TRUE(outil);
    EXPECT_EQ(outil->GetFamille(), 4);
    outil->SetNomFichierExterne(dossier.Win("palpeur.stl"));
    NCObjetCol corps;
    outil->AjouteGeometrie(&corps);
    ASSERT_FALSE(corps.EstVide());
    EXPECT_FLOAT_EQ(outil->GetHauteurBas(), 0.0f);
    EXPECT_FLOAT_EQ(outil->GetHauteurHaut(), 50.0f);
    EXPECT_NEAR(outil->GetDecalage().z, 50.0f, 1e-4);
    EXPECT_TRUE(dossier.Existe("palpeur.stl_col"));

    // Read back from the cache, the same body.
    NCObjetCol relu;
    outil->AjouteGeometrie(&relu);
    EXPECT_EQ(relu.GetNombreFaces(), corps.GetNombreFaces());

    // A valid cache is read, not rebuilt: the file rewritten with another body but its date kept
    // still gives the cached height.
    const auto date = std::filesystem::last_write_time(dossier.Hote("palpeur.stl"));
    dossier.Ecrit("palpeur.stl", Boite(0, 80));
    // Has to come after the write, which sets a new date and would make the cache out of date.
    std::filesystem::last_write_time(dossier.Hote("palpeur.stl"), date);
    NCObjetCol cache;
    outil->AjouteGeometrie(&cache);
    EXPECT_FLOAT_EQ(outil->GetHauteurHaut(), 50.0f);

    // A facet file is itself a body file.
    auto facettes = Cree<NCOutilCAO3D>(12);
    // Named directly, the cache file serves as the drawing, with the same faces and height.
    facettes->SetNomFichierExterne(dossier.Win("palpeur.stl_col"));
    NCObjetCol col;
    facettes->AjouteGeometrie(&col);
    EXPECT_EQ(col.GetNombreFaces(), corps.GetNombreFaces());
    EXPECT_FLOAT_EQ(facettes->GetHauteurHaut(), 50.0f);

    // The outline also comes from the cached box, so its top is 50 and not the 80 now in the
    // drawing. The farthest corners lie at 10 x sqrt(2) = 14.1421 from the axis.
    ASSERT_TRUE(outil->ConstruitProfil());
    const NCProfilEvolue* profil = outil->GetProfilOutil();
    NCVecteur2D min, max;
    profil->GetBoite(min, max);
    EXPECT_NEAR(max.x, 14.1421f, 1e-3) << "the corners of the box revolve";
    EXPECT_NEAR(min.y, 0.0f, 1e-4);
    EXPECT_NEAR(max.y, 50.0f, 1e-4);
    EXPECT_FLOAT_EQ(profil->m_point_accroche0, 0.0f);
    EXPECT_FLOAT_EQ(profil->m_point_accroche1, 50.0f);
}

// The box stands from 20 to 80. The lower attach point takes the lowest height, 20, and the upper
// one stays 0 for role 2, while the probe above gets its top height.
TEST(OutilsCAO3D, HolderRestsOnItsLowestPointAndFixesNothingAboveIt)
{
    DossierTemporaire dossier;
    dossier.Ecrit("porte.stl", Boite(20, 80));
    auto outil = Cree<NCOutilCAO3D>(52, 2);
    outil->SetNomFichierExterne(dossier.Win("porte.stl"));
    ASSERT_TRUE(outil->ConstruitProfil());
    EXPECT_FLOAT_EQ(outil->GetProfilOutil()->m_point_accroche0, 20.0f);
    EXPECT_FLOAT_EQ(outil->GetProfilOutil()->m_point_accroche1, 0.0f);
}

TEST(OutilsCAO3D, TurningBodiesFixTheNextPartAtTheirHeight)
{
    DossierTemporaire dossier;
    dossier.Ecrit("corps.stl", Boite(0, 80));
    auto attachement = Cree<NCOutilTourAttachementCao3D>(47, 2);
    auto rallonge = Cree<NCOutilTourRallongeCao3D>(46, 1);
    ASSERT_TRUE(attachement && rallonge);
    NCObjetCol corps;
    // Both kinds go through the base class, so its reading of the body is what sets the height
    // each of them uses afterwards.
    for (NCOutilCAO3D* outil :
         {static_cast<NCOutilCAO3D*>(attachement.get()), static_cast<NCOutilCAO3D*>(rallonge.get())}) {
        outil->SetNomFichierExterne(dossier.Win("corps.stl"));
        outil->AjouteGeometrie(&corps);
    }
    // The attachment carries the next part along y, the extension along z, both at the height of
    // the box, 80. For the attachment only the sum of the y and z offsets is checked: they must
    // cancel out.
    const NCVecteur3D a = attachement->GetPointFixation(), b = attachement->GetDecalage();
    EXPECT_NEAR(a.y, 80.0f, 1e-4);
    EXPECT_NEAR(b.y + b.z, 0.0f, 1e-6);
    EXPECT_NEAR(rallonge->GetPointFixation().z, 80.0f, 1e-4);
    EXPECT_NEAR(rallonge->GetDecalage().z, 80.0f, 1e-4);
    EXPECT_TRUE(rallonge->ConstruitProfil());
}

// A file that cannot be read leaves the body empty and the top height at 0, and no cache may be
// written for it. Changing to another absent file reports false as well.
TEST(OutilsCAO3D, MissingFileGivesAnEmptyBodyAndWritesNoCache)
{
    DossierTemporaire dossier;
    auto outil = Cree<NCOutilCAO3D>(57, 2);
    outil->SetNomFichierExterne(dossier.Win("absent.stl"));
    NCObjetCol corps;
    outil->AjouteGeometrie(&corps);
    EXPECT_TRUE(corps.EstVide());
    EXPECT_FLOAT_EQ(outil->GetHauteurHaut(), 0.0f);
    EXPECT_FALSE(dossier.Existe("absent.stl_col"));
    EXPECT_FALSE(outil->ConstruitProfil());
    EXPECT_FALSE(outil->SetNomFichierCAO(dossier.Win("autre.stl")));
}

// The copy does not read the drawing itself: its height of 30 can only come from Copie. The check
// before the copy makes sure that the equality afterwards is not there from the start.
TEST(OutilsCAO3D, CopyCarriesTheModelAndHeights)
{
    DossierTemporaire dossier;
    dossier.Ecrit("palpeur.stl", Boite(0, 30));
    auto outil = Cree<NCOutilCAO3D>(12);
    outil->SetNomFichierExterne(dossier.Win("palpeur.stl"));
    NCObjetCol corps;
    outil->AjouteGeometrie(&corps);
    auto copie = Cree<NCOutilCAO3D>(12);
    EXPECT_FALSE(copie->IsEgal(outil.get()));
    copie->Copie(outil.get());
    EXPECT_TRUE(copie->IsEgal(outil.get()));
    EXPECT_FLOAT_EQ(copie->GetHauteurHaut(), 30.0f);
    EXPECT_EQ(copie->GetNomFichierCAO(), outil->GetNomFichierCAO());
}

// The setter returns true and marks the tool only when the angle changes. The mark is cleared
// before each call, so what is read afterwards is due to that call alone.
TEST(OutilsCAO3D, PlacementAnglesAreSetOnceAndMarkTheTool)
{
    auto outil = Cree<NCOutilCAO3D>(52, 2);
    outil->SetModifie(false);
    EXPECT_TRUE(outil->SetRotZ(0.5f));
    EXPECT_FLOAT_EQ(outil->GetRotZ(), 0.5f);
    EXPECT_FLOAT_EQ(outil->GetRotX(), 0.0f);
    EXPECT_TRUE(outil->IsModifie());
    outil->SetModifie(false);
    EXPECT_FALSE(outil->SetRotZ(0.5f));
    EXPECT_FALSE(outil->IsModifie());
    float angle = 0.0f;
    // Index 2 asks for the rotation about z; the placement must hold the same angle as the tool.
    outil->GetMiseEnPosition().GetRotation(angle, 2);
    EXPECT_FLOAT_EQ(angle, 0.5f);
}
