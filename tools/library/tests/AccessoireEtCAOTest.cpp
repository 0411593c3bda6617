// The accessory and the 3-D CAD parts inside assemblies and library files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "geometry/models/parts/NCPiece.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

namespace {

// Two triangles facing each other at heights 0 and 10, with no side walls, so the body read from
// this text has 2 faces, the count that the display test checks.
const char* const CUBE =
    "solid c\n"
    "facet normal 0 0 -1\nouter loop\nvertex 0 0 0\nvertex 0 10 0\nvertex 10 0 0\nendloop\nendfacet\n"
    "facet normal 0 0 1\nouter loop\nvertex 0 0 10\nvertex 10 0 10\nvertex 0 10 10\nendloop\nendfacet\n"
    "endsolid c\n";

// The caller owns the new object. The cast gives null if the factory answers code 60 with another
// class. Role 3 is the accessory's own role; another role can be passed to see how the factory
// treats it.
NCOutilAccessoire* Accessoire(int role = 3) { return dynamic_cast<NCOutilAccessoire*>(CreeOutil(60, role)); }

} // namespace

TEST(Accessoire, FactoryKeepsTheAccessoryToleranceOnlyForItsOwnRole)
{
    std::unique_ptr<NCOutilAccessoire> accessoire(Accessoire());
    ASSERT_TRUE(accessoire);
    EXPECT_EQ(accessoire->GetFamille(), 6);
    EXPECT_EQ(accessoire->GetTypeTolerance(), 15);
    // Role 0 with the same code still gives the same class, but its tolerance type is 0 instead of
    // 15.
    std::unique_ptr<NCOutilAccessoire> outil(Accessoire(0));
    EXPECT_EQ(outil->GetTypeTolerance(), 0);
}

TEST(Accessoire, CopyCarriesMotorPlacementAndModel)
{
    std::unique_ptr<NCOutilAccessoire> a(Accessoire()), b(Accessoire());
    a->SetMoteur(true);
    a->GetPiece().SetNomFichier("tete.stl");
    NCMiseEnPosition mep;
    mep.SetTranslation(2, 50.0f);
    a->SetMiseEnPosition(mep);
    // The two must differ before the copy, otherwise the equality after it would prove nothing.
    EXPECT_FALSE(b->IsEgal(a.get()));
    b->Copie(a.get());
    EXPECT_TRUE(b->IsEgal(a.get()));
    EXPECT_TRUE(b->IsMoteur());
    // The motor flag is now the sole difference, which shows that IsEgal takes it into account by
    // itself.
    b->SetMoteur(false);
    EXPECT_FALSE(b->IsEgal(a.get()));
}

// The correction is the length under the spindle less the accessory's own offset along z: 100 - 30
// = 70. In manual mode (3) the z of the manual vector is returned as it stands, here 3, and the
// accessory no longer counts.
TEST(Accessoire, LengthCorrectionGoesThroughThePlacementExceptInManualMode)
{
    NCOutilLibElement element;
    element.SetOutil(CreeOutil(1, 0));
    element.SetLongueurSousBroche(NCVecteur3D(0, 0, 100));
    element.PlaceObjetsGraphiques();
    EXPECT_FLOAT_EQ(element.GetCorrectionLongueurZ(), 100.0f);
    NCOutilAccessoire* accessoire = Accessoire();
    NCMiseEnPosition mep;
    mep.SetTranslation(2, 30.0f);
    accessoire->SetMiseEnPosition(mep);
    // Setting the accessory is enough to change the correction; the objects are not placed again
    // before it is read.
    element.SetAccessoire(accessoire);
    EXPECT_FLOAT_EQ(element.GetCorrectionLongueurZ(), 70.0f);
    element.SetModeCorrectionLongueur(3);
    element.SetCorrectionLongueurManuel(NCVecteur3D(1, 2, 3));
    EXPECT_FLOAT_EQ(element.GetCorrectionLongueurZ(), 3.0f);
}

// An accessory moved by +10 in x has its display at x = -10, since the display takes the inverse
// of the placement.
TEST(Accessoire, DisplayIsTheModelBodyInTheInverseOfThePlacement)
{
    DossierTemporaire dossier;
    dossier.Ecrit("tete.stl", CUBE);
    NCOutilLib lib;
    NCOutilLibElement* element = lib.AjouteOutil(CreeOutil(1, 0));
    NCOutilAccessoire* accessoire = Accessoire();
    accessoire->GetPiece().SetNomFichier(dossier.Win("tete.stl"));
    NCMiseEnPosition mep;
    mep.SetTranslation(0, 10.0f);
    accessoire->SetMiseEnPosition(mep);
    element->SetAccessoire(accessoire);
    NCVecteur3D min, max;
    // Asking for the box builds the displays. It has to come first, because the display is then
    // fetched with false, which is used in these tests on displays that are already up to date.
    ASSERT_TRUE(lib.GetBoiteElement(0, min, max));
    NCObjetCol* objet = element->GetObjetGraphiqueAccessoire(false);
    ASSERT_NE(objet, nullptr);
    EXPECT_EQ(objet->GetNombreFaces(), 2);
    EXPECT_NEAR(objet->GetPosition().GetOrigine().x, -10.0f, 1e-5);
    element->SetAccessoire(nullptr);
    EXPECT_EQ(element->GetObjetGraphiqueAccessoire(false), nullptr);
}

// The role given to the factory decides the section a part is written in: code 52 with role 2 goes
// out as "attachement". The STL names are not backed by files in the folder, so the test covers
// the stored names and settings, not the models.
TEST(Accessoire, LibraryFileRoundTripsAccessoryAndCadHolder)
{
    DossierTemporaire dossier;
    NCOutilLib lib;
    NCOutilLibElement* element = lib.AjouteOutil(CreeOutil(12, 0));
    auto* porte = dynamic_cast<NCOutilCAO3D*>(CreeOutil(52, 2));
    ASSERT_NE(porte, nullptr);
    porte->SetNomFichierExterne("porte.stl");
    element->SetAttachement(porte);
    NCOutilAccessoire* accessoire = Accessoire();
    accessoire->SetMoteur(true);
    accessoire->GetPiece().SetNomFichier("tete.stl");
    element->SetAccessoire(accessoire);
    ASSERT_EQ(lib.SauveSous(dossier.Win("cao.lib")), 0);
    const std::string texte = dossier.Lit("cao.lib");
    EXPECT_NE(texte.find("[element accessoire Accessoire]"), std::string::npos);
    EXPECT_NE(texte.find("[element attachement ATTACHEMENT_CAO_3D]"), std::string::npos);
    EXPECT_NE(texte.find("[element outil STATIC_PALPEUR_CAO_3D]"), std::string::npos);

    // Reading into a second library ensures that what is checked comes from the file and not from
    // the objects still in memory.
    NCOutilLib relue;
    ASSERT_EQ(relue.Charge(dossier.Win("cao.lib")), 0);
    ASSERT_EQ(relue.GetNombre(), 1);
    auto* relu = dynamic_cast<NCOutilAccessoire*>(relue.GetAccessoire(0));
    ASSERT_NE(relu, nullptr);
    EXPECT_TRUE(relu->IsMoteur());
    EXPECT_EQ(relu->GetPiece().GetNomFichier(), CString("tete.stl"));
    auto* porteRelu = dynamic_cast<NCOutilCAO3D*>(relue.GetAttachement(0));
    ASSERT_NE(porteRelu, nullptr);
    EXPECT_EQ(porteRelu->GetType(), 52);
    EXPECT_EQ(porteRelu->GetNomFichierCAO(), CString("porte.stl"));
    EXPECT_TRUE(relue.GetElement(0)->IsEgal(*lib.GetElement(0)));
}

namespace {

// An ASCII STL of a flat-topped triangle prism from height 0 to h.
std::string Prisme(float h)
{
    // The height goes in as text in both places it is needed: the upper facet's three vertices all
    // lie at z = h, which fixes the length of the body in the stack.
    const std::string haut = std::to_string(h);
    return "solid p\n"
           "facet normal 0 0 -1\nouter loop\nvertex 0 0 0\nvertex 0 10 0\nvertex 10 0 0\nendloop\nendfacet\n"
           "facet normal 0 0 1\nouter loop\nvertex 0 0 " +
           haut + "\nvertex 10 0 " + haut + "\nvertex 0 10 " + haut + "\nendloop\nendfacet\nendsolid p\n";
}

} // namespace

// The spindle vector puts the top of the stack at 100. The holder starts there and is 30 high, so
// the extension starts at 100 - 30 = 70. Marker 1 stays at the full 100, while the tool's display
// has the opposite sign, -100.
TEST(Accessoire, BodyStackHangsEachBodyBelowThePreviousOne)
{
    DossierTemporaire dossier;
    dossier.Ecrit("porte.stl", Prisme(30));
    dossier.Ecrit("rallonge.stl", Prisme(20));
    NCOutilLibElement element;
    NCOutil* outil = CreeOutil(57, 0);
    NCOutil* porte = CreeOutil(52, 2);
    NCOutil* rallonge = CreeOutil(52, 1);
    porte->SetNomFichierExterne(dossier.Win("porte.stl"));
    rallonge->SetNomFichierExterne(dossier.Win("rallonge.stl"));
    // The arguments run tool, extension, holder, which is the reverse of the order from the
    // spindle down.
    element.SetOutils(outil, rallonge, porte);
    element.SetLongueurSousBroche(NCVecteur3D(0, 0, 100));
    element.MetAJourObjetsGraphiques(NCCouleur(), NCCouleur(), NCCouleur(), NCCouleur());
    EXPECT_FLOAT_EQ(porte->GetPosition().z, 100.0f);
    EXPECT_FLOAT_EQ(rallonge->GetPosition().z, 70.0f);
    EXPECT_FLOAT_EQ(element.GetMarqueur(1).GetPosition().GetOrigine().z, 100.0f);
    EXPECT_FLOAT_EQ(element.GetObjetGraphiqueOutil(false)->GetPosition().GetOrigine().z, -100.0f);
}

// With no holder or extension, the probe (code 12) takes the whole vector under the spindle as its
// position, 80. Marker 1 follows it with the same sign, and the display frame gets the opposite,
// -80.
TEST(Accessoire, ProbeTakesTheToolVectorAsItsPosition)
{
    NCOutilLibElement element;
    NCOutil* palpeur = CreeOutil(12, 0);
    element.SetOutil(palpeur);
    element.SetLongueurSousBroche(NCVecteur3D(0, 0, 80));
    element.MetAJourObjetsGraphiques(NCCouleur(), NCCouleur(), NCCouleur(), NCCouleur());
    EXPECT_FLOAT_EQ(palpeur->GetPosition().z, 80.0f);
    EXPECT_FLOAT_EQ(element.GetMarqueur(1).GetPosition().GetOrigine().z, 80.0f);
    EXPECT_EQ(element.GetMarqueur(1).GetTypeAff(0), 2);
    EXPECT_FLOAT_EQ(element.GetObjetGraphiqueOutil(false)->GetPosition().GetOrigine().z, -80.0f);
}
