/*
 * Compares the VRML 2.0 text that NCModel writes with literal expectations. Meshes are filled
 * record by record with explicit point and normal indices, so the order of every number in the
 * output is known in advance. The tests cover one whole file, the sharing of materials between
 * pieces, the extra Transform of a placed object, and the results when nothing can be exported.
 * Since whole blocks of text are compared, a change of spacing or number format in the writer
 * shows up here.
 */
#include "geometry/models/exchange/VrmlFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/models/parts/NCModel.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// A mesh placed by a frame of its own, as a scene object is.
class MaillagePlace : public NCMaillageCol {
public:
    // Starts as a default frame and may be changed after the mesh is built; the export picks it up
    // through the virtual GetPosition.
    NCRepere3D position;
    const NCRepere3D& GetPosition() const override { return position; }
};

// Both lists hold one entry per corner. Only the size of sommets is recorded as the corner count,
// so a shorter or longer normales would shift the normals of the faces that follow.
struct Face {
    std::vector<unsigned int> sommets;
    std::vector<unsigned int> normales;
};

// One piece a call, its points, normals and faces given by index.
void AjoutePiece(NCMaillageCol& objet, const std::vector<NCVecteur3D>& points, const std::vector<NCVecteur3D>& normales,
                 const std::vector<Face>& faces)
{
    // The list is created on the first call only, so repeated calls add pieces to the same mesh.
    // The caller must finish with FinirConstruction.
    if (!objet.GetListeConstruct()) objet.CreerListeConstruct();
    NCCollisionConstruct& r = *objet.AjouterCollisionConstruct();
    // AjouteElement returns a pointer to the new slot, which is filled through it at once.
    for (const NCVecteur3D& p : points) *r.m_points.AjouteElement() = p;
    for (const NCVecteur3D& n : normales) *r.m_normales.AjouteElement() = n;
    // The corner count is narrowed to an unsigned char, so a face given here can have at most 255
    // corners. Indices count from 0 within the piece.
    for (const Face& f : faces) {
        *r.m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(f.sommets.size());
        for (unsigned int i : f.sommets) *r.m_indicesSommets.AjouteElement() = i;
        for (unsigned int i : f.normales) *r.m_indicesNormales.AjouteElement() = i;
    }
}

void Triangle(NCMaillageCol& objet)
{
    AjoutePiece(objet, {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0)}, {NCVecteur3D(0, 0, 1)},
                {{{0, 1, 2}, {0, 0, 0}}});
}

// Splits at line feeds and drops them. Text after the last one is not returned: a, line feed, b
// gives just a.
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
}

// Start of every exported scene. The scale of 0.001 turns model millimetres into the metres of
// VRML 2.0, and the children list stays open, so each complete file must end by closing one list
// and one node.
const std::string kEntete = "#VRML V2.0 utf8\n"
                            "WorldInfo {\n"
                            "\tinfo [ \"File created using Orvanix\" ]\n"
                            "}\n"
                            "NavigationInfo {\n"
                            "\ttype [ \"EXAMINE\" , \"WALK\" , \"FLY\" ]\n"
                            "}\n"
                            "Transform {\n"
                            "  scale  0.001 0.001 0.001\n"
                            "\tchildren [\n";

} // namespace

// The object keeps the default position, so its shape stands directly in the outer children list
// with no Transform of its own.
TEST(VrmlFileEcriture, ObjectAtIdentityGivesTheExactText)
{
    DossierTemporaire dossier;
    // The shape takes its colour from entry 0 of the table set below. Components are written as
    // fractions of 255, so 255, 0 and 51 become 1, 0 and 0.2.
    NCMaillageCol objet;
    *objet.GetTableCouleurs().Element(0) = NCCouleur(255, 0, 51);
    // A triangle and a quadrilateral sharing the edge 1-2; an empty piece writes nothing.
    AjoutePiece(objet,
                {NCVecteur3D(0, 0, 0), NCVecteur3D(1.5f, 0, 0), NCVecteur3D(0, 2, 0), NCVecteur3D(2, 2, 0),
                 NCVecteur3D(1, 3, -0.25f)},
                {NCVecteur3D(0, 0, 1), NCVecteur3D(0, 0.6f, 0.8f)},
                {{{0, 1, 2}, {0, 0, 0}}, {{2, 1, 3, 4}, {1, 1, 1, 0}}});
    AjoutePiece(objet, {}, {}, {});
    objet.FinirConstruction();
    NCModel modele;
    modele.SetNomFichier(dossier.Win("scene.WRL").c_str());
    ASSERT_TRUE(modele.ExporteVrmlObjet(objet));
    EXPECT_FALSE(dossier.Existe("scene.WRL.wrl"));
    // Points use the shortest form (1.5, -0.25) while normals have six fixed decimals. Each face
    // ends with -1 in both index lists, and the quadrilateral keeps its four corners and its order
    // 2, 1, 3, 4.
    const std::string attendu = kEntete + "DEF _LAYER1 Shape {\n"
                                          "  appearance Appearance {\n"
                                          "    material DEF _col0 Material {\n"
                                          "      diffuseColor  1 0 0.2\n"
                                          "      }\n"
                                          "    }\n"
                                          "  geometry IndexedFaceSet {\n"
                                          "  solid FALSE\n"
                                          "    coord Coordinate {\n"
                                          "      point\t[\n"
                                          "        0 0 0,\n"
                                          "        1.5 0 0,\n"
                                          "        0 2 0,\n"
                                          "        2 2 0,\n"
                                          "        1 3 -0.25,\n"
                                          "        ]\n"
                                          "      }\n"
                                          "    normal Normal {\n"
                                          "      vector [\n"
                                          "        0.000000 0.000000 1.000000,\n"
                                          "        0.000000 0.600000 0.800000,\n"
                                          "        ]\n"
                                          "      }\n"
                                          "    coordIndex [\n"
                                          "      0,1,2,-1,\n"
                                          "      2,1,3,4,-1,\n"
                                          "      ]\n"
                                          "    normalIndex [\n"
                                          "      0,0,0,-1,\n"
                                          "      1,1,1,0,-1,\n"
                                          "      ]\n"
                                          "    }\n"
                                          "  }\n"
                                          "  ]\n"
                                          "}\n";
    EXPECT_EQ(dossier.Lit("scene.WRL"), attendu);
}

// A piece is compared only with the one just before it. Colours 3, 3, 5, 3 give a new _col0, a
// reuse of it, then _col1, and again a new _col2 although colour 3 was already defined. Shape
// numbers keep rising across both objects, up to 5.
TEST(VrmlFileEcriture, MaterialsAreSharedByConsecutivePiecesOfOneColour)
{
    DossierTemporaire dossier;
    NCMaillageCol premier, second;
    for (int couleur : {3, 3, 5, 3}) {
        (void)couleur;
        Triangle(premier);
    }
    premier.FinirConstruction();
    const int couleurs[4] = {3, 3, 5, 3};
    // Colours are set on the fixed pieces, which exist only once FinirConstruction has run.
    for (UINT i = 0; i < 4; ++i) premier.GetListeCollisionFixe()->Element(i)->m_nCouleur = couleurs[i];
    Triangle(second);
    second.FinirConstruction();
    second.GetListeCollisionFixe()->Element(0)->m_nCouleur = 3;
    const NCMaillagesPlaces liste = {{&premier, NCRepere3D()}, {nullptr, NCRepere3D()}, {&second, NCRepere3D()}};
    NCModel modele;
    modele.SetNomFichier(dossier.Win("couleurs").c_str());
    ASSERT_TRUE(modele.ExporteVrmlMaillages(liste));
    EXPECT_EQ(std::string(modele.GetNomFichier().c_str()), std::string(dossier.Win("couleurs.wrl").c_str()));
    std::vector<std::string> formes, materiaux;
    for (const std::string& l : Lignes(dossier.Lit("couleurs.wrl"))) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (l.rfind("DEF _LAYER", 0) == 0) formes.push_back(l);
        // The lower case word appears both where a material is defined and where it is reused, so
        // the list keeps the order of the two kinds.
        if (l.find("material") != std::string::npos) materiaux.push_back(l);
    }
    // The second object starts its comparison afresh.
    const std::vector<std::string> formesAttendues = {"DEF _LAYER1 Shape {", "DEF _LAYER2 Shape {",
                                                      "DEF _LAYER3 Shape {", "DEF _LAYER4 Shape {",
                                                      "DEF _LAYER5 Shape {"};
    const std::vector<std::string> materiauxAttendus = {
        "    material DEF _col0 Material {", "  appearance Appearance {  material USE _col0 }",
        "    material DEF _col1 Material {", "    material DEF _col2 Material {", "    material DEF _col3 Material {"};
    EXPECT_EQ(formes, formesAttendues);
    EXPECT_EQ(materiaux, materiauxAttendus);
}

TEST(VrmlFileEcriture, PlacedObjectGetsItsOwnTransform)
{
    DossierTemporaire dossier;
    MaillagePlace objet;
    Triangle(objet);
    objet.FinirConstruction();
    // The frame is written as axis and angle: a quarter turn about X is 1 0 0 with 1.570796
    // rounded to 1.5708.
    objet.position.SetRotationAxe(0, NCAngle(float(M_PI / 2)));
    objet.position.SetOrigine(NCVecteur3D(10, 0, 0));
    NCModel modele;
    modele.SetNomFichier(dossier.Win("place.wrl").c_str());
    ASSERT_TRUE(modele.ExporteVrmlObjet(objet));
    const std::string texte = dossier.Lit("place.wrl");
    // Must hold before the next comparison, which starts at the end of the header and would throw
    // if the text were shorter.
    ASSERT_EQ(texte.compare(0, kEntete.size(), kEntete), 0);
    const std::string ouverture =
        "Transform {\n  rotation 1 0 0 1.5708\n  translation 10 0 0\n\tchildren [\nDEF _LAYER1";
    EXPECT_EQ(texte.compare(kEntete.size(), ouverture.size(), ouverture), 0) << texte;
    // Two closings in a row: the first ends the object's own Transform, the second the scaled one
    // opened by the header.
    const std::string fin = "    }\n  }\n  ]\n}\n  ]\n}\n";
    // Guards the unsigned subtraction below, which would wrap on a shorter text.
    ASSERT_GE(texte.size(), fin.size());
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
}

// A list with only null meshes returns false, yet the file is still created and holds a
// well-formed empty scene: the header followed by its closing brackets.
TEST(VrmlFileEcriture, SceneWithoutCollisionObjectsIsNotAnExport)
{
    DossierTemporaire dossier;
    const NCMaillagesPlaces liste = {{nullptr, NCRepere3D()}};
    NCModel modele;
    modele.SetNomFichier(dossier.Win("vide").c_str());
    EXPECT_FALSE(modele.ExporteVrmlMaillages(liste));
    EXPECT_EQ(dossier.Lit("vide.wrl"), kEntete + "  ]\n}\n");

    NCMaillageCol objet;
    // With no such folder the file cannot be created, and both entry points must return false.
    modele.SetNomFichier(dossier.Win("absent/sortie").c_str());
    EXPECT_FALSE(modele.ExporteVrmlObjet(objet));
    EXPECT_FALSE(modele.ExporteVrmlMaillages(liste));
}
