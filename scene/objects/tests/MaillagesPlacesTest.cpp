/*
 * Checks which meshes MaillagesPlaces draws from a list of scene objects and under which frame
 * each one comes. The same lists are then exported as STL and read back, so that face counts and
 * extents show whether the placement reached the written file.
 */
#include "scene/objects/MaillagesPlaces.h"

#include <gtest/gtest.h>

#include "core/containers/NCListeS.h"
#include "geometry/models/parts/NCModel.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetSet.h"

TEST(MaillagesPlaces, CollisionObjectsComeWithTheirOwnFrameOthersAreSkipped)
{
    NCObjetCol premier, second;
    premier.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    second.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    NCRepere3D position;
    position.SetOrigine(NCVecteur3D(10, 0, 0));
    second.SetPosition(position);
    // A plain object without a collision mesh, placed between the two others to show that skipping
    // it keeps their order.
    NCObjet autre;
    NCListeS<NCObjetGraphique*> liste;
    *liste.AjouteElement() = &premier;
    *liste.AjouteElement() = &autre;
    *liste.AjouteElement() = &second;

    const NCMaillagesPlaces maillages = MaillagesPlaces(liste);
    ASSERT_EQ(maillages.size(), 2u);
    // Compared by address: the result refers to the caller's own mesh, not to a copy of it.
    EXPECT_EQ(maillages[0].maillage, static_cast<NCMaillageCol*>(&premier));
    EXPECT_TRUE(maillages[0].repere.IsIdentite());
    EXPECT_EQ(maillages[1].maillage, static_cast<NCMaillageCol*>(&second));
    EXPECT_EQ(maillages[1].repere.TransformePoint(NCVecteur3D()).x, 10.0f);

    // The list exports write the placed meshes: the STL read back spans both boxes.
    DossierTemporaire dossier;
    NCModel modele;
    // The same file name serves the export and the reading back.
    modele.SetNomFichier(dossier.Win("scene").c_str());
    ASSERT_TRUE(modele.ExporteStl(liste, false));
    NCMaillageCol relu;
    ASSERT_EQ(modele.LitStlBinaire(relu), 0);
    // A box has 12 triangles, so two boxes give 24.
    EXPECT_EQ(relu.GetNombreFaces(), 24);
    // The second box is 2 wide and its frame moves it by 10, so its far side lies at 12.
    EXPECT_NEAR(relu.GetBoite(false).m_Max.x, 12.0f, 1e-5f);

    // A list without collision objects is no VRML export.
    NCListeS<NCObjetGraphique*> seul;
    *seul.AjouteElement() = &autre;
    modele.SetNomFichier(dossier.Win("vide").c_str());
    EXPECT_FALSE(modele.ExporteVrml(seul));
}

// An element is written through its collision object under its own frame; a set through
// every element under the set's frame as well.
TEST(MaillagesPlaces, ElementsAndSetsComeThroughTheirCollisionObjects)
{
    // Three different frames are used, along x for an element, along z for the set and along y for
    // the lone element, so a frame that is left out or applied to the wrong mesh shows up in the
    // origins.
    NCObjetSet set;
    set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1))->SetPosition(NCRepere3D(NCVecteur3D(5, 0, 0)));
    set.SetPosition(NCRepere3D(NCVecteur3D(0, 0, 100)));
    NCObjetElement seul;
    seul.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    seul.SetPosition(NCRepere3D(NCVecteur3D(0, 7, 0)));
    NCListeS<NCObjetGraphique*> liste;
    *liste.AjouteElement() = &seul;
    *liste.AjouteElement() = &set;

    const NCMaillagesPlaces maillages = MaillagesPlaces(liste);
    // One mesh for the lone element and two for the set, in list order.
    ASSERT_EQ(maillages.size(), 3u);
    EXPECT_EQ(maillages[0].maillage, static_cast<NCMaillageCol*>(seul.GetObjetCol()));
    EXPECT_TRUE(maillages[0].repere.GetOrigine().EgalAvecTolerance(NCVecteur3D(0, 7, 0), 1e-6f));
    EXPECT_EQ(maillages[1].maillage, static_cast<NCMaillageCol*>(set.GetElement(0)->GetObjetCol()));
    EXPECT_TRUE(maillages[1].repere.GetOrigine().EgalAvecTolerance(NCVecteur3D(0, 0, 100), 1e-6f));
    // The element's shift of 5 along x and the set's 100 along z are both applied.
    EXPECT_TRUE(maillages[2].repere.GetOrigine().EgalAvecTolerance(NCVecteur3D(5, 0, 100), 1e-6f));

    DossierTemporaire dossier;
    NCModel modele;
    modele.SetNomFichier(dossier.Win("ensemble").c_str());
    ASSERT_TRUE(modele.ExporteStl(liste, true));
    NCMaillageCol relu;
    ASSERT_EQ(modele.LitStlAscii(relu), 0);
    // Three boxes of 12 triangles.
    EXPECT_EQ(relu.GetNombreFaces(), 36);
    // The set's height of 100 plus its boxes' height of 1.
    EXPECT_NEAR(relu.GetBoite(false).m_Max.z, 101.0f, 1e-4f);
    // The second box of the set starts at 5 and is 1 wide, past the lone element, which ends at 2.
    EXPECT_NEAR(relu.GetBoite(false).m_Max.x, 6.0f, 1e-4f);
}
