/*
 * Feeds VRML texts to VrmlFile and checks the points, faces and normals that come out. The calls
 * have a fixed order: ReadFile takes in the text and may refuse it, ParseChildren builds the
 * shapes by layer, and ConvertShapes copies the enabled layers into a construction record. The
 * last two report damage by throwing an int, which the helper Lit catches and stores. Most tests
 * are tables of small texts run through that helper; the last one goes through NCModel, where the
 * same failures become return codes.
 */
#include "geometry/models/exchange/VrmlFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "geometry/models/parts/NCModel.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "geometry/mesh/NCCollisionConstruct.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// A text with this header is taken to be in metres, so its coordinates come out multiplied by
// 1000.
const std::string kV2 = "#VRML V2.0 utf8\n";

// Outcome of reading a text: false when ReadFile refused it; parse or conversion throws
// are kept in lance.
struct Lecture {
    bool lu = false;
    // Stays 0 when nothing was thrown, and also when ReadFile refused the text, so lu has to be
    // looked at as well.
    int lance = 0;
    // Kept after reading so that a test can still ask for shape counts or convert again with other
    // layers.
    VrmlFile vrml;
    NCCollisionConstruct c;
};

// Pass convertir as false to stop after parsing and leave the conversion to the test.
void Lit(Lecture& l, const std::string& texte, bool convertir = true)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(texte.data(), 1, texte.size(), f);
    // The stream is handed over still positioned after the text just written, so ReadFile itself
    // has to go back to the start. Closing the file right afterwards shows that parsing needs only
    // what ReadFile has kept.
    l.lu = l.vrml.ReadFile(f);
    std::fclose(f);
    if (!l.lu) return;
    // One switch per layer, all on, so no shape is left out because of its layer.
    int tout[256];
    for (int& v : tout) v = 1;
    try {
        l.vrml.ParseChildren();
        if (convertir) l.vrml.ConvertShapes(l.c, tout);
    } catch (int code) {
        l.lance = code;
    }
}

// def is put straight before the node name, so it must end with a space, as in DEF P followed by a
// blank.
std::string Forme(const std::string& points, const std::string& indices, const std::string& def = "")
{
    return "Shape {\n geometry IndexedFaceSet {\n  coord " + def + "Coordinate { point [ " + points +
           " ] }\n  coordIndex [ " + indices + " ]\n }\n}\n";
}

std::vector<NCVecteur3D> Points(NCCollisionConstruct& c)
{
    std::vector<NCVecteur3D> v;
    for (UINT i = 0; i < c.m_points.GetNombre(); ++i) v.push_back(*c.m_points.Element(i));
    return v;
}

std::vector<int> Faces(NCCollisionConstruct& c)
{
    std::vector<int> v;
    for (UINT i = 0; i < c.m_nbSommetsFaces.GetNombre(); ++i) v.push_back(*c.m_nbSommetsFaces.Element(i));
    return v;
}

void ExpectPoints(NCCollisionConstruct& c, const std::vector<NCVecteur3D>& attendus)
{
    const std::vector<NCVecteur3D> lus = Points(c);
    // An assertion, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(lus.size(), attendus.size());
    for (size_t i = 0; i < lus.size(); ++i) {
        EXPECT_NEAR(lus[i].x, attendus[i].x, 1e-3f) << i;
        EXPECT_NEAR(lus[i].y, attendus[i].y, 1e-3f) << i;
        EXPECT_NEAR(lus[i].z, attendus[i].z, 1e-3f) << i;
    }
}

TEST(VrmlFileLecture, VersionsPlaceAndTransformPoints)
{
    struct Cas {
        const char* nom;
        std::string texte;
        std::vector<NCVecteur3D> points;
    };
    // Scale acts before translation: 1 * 2 + 1 = 3 metres, hence 3000. Version 1.0 coordinates are
    // taken as they stand. In a point list a comma or a line end closes an entry and only its
    // first three numbers count, so six numbers in a row give a single point, whereas indices may
    // be parted by blanks alone.
    const std::vector<Cas> cas = {
        {"2.0 metres",
         kV2 + Forme("0 0 0, 1 0 0, 0 1 0", "0, 1, 2, -1"),
         {NCVecteur3D(0, 0, 0), NCVecteur3D(1000, 0, 0), NCVecteur3D(0, 1000, 0)}},
        {"1.0 millimetres",
         "#VRML V1.0 ascii\nSeparator {\n Coordinate3 { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
         " IndexedFaceSet { coordIndex [ 0, 1, 2, -1 ] }\n}\n",
         {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0)}},
        {"translation and scale",
         kV2 + "Transform { translation 1 0 0\n scale 2 2 2\n children [\n" + Forme("0 0 0, 1 0 0, 0 1 0", "0 1 2") +
             "] }\n",
         {NCVecteur3D(1000, 0, 0), NCVecteur3D(3000, 0, 0), NCVecteur3D(1000, 2000, 0)}},
        {"rotation about z",
         kV2 + "Transform { rotation 0 0 1 1.5707963\n children [\n" + Forme("1 0 0, 0 1 0, 0 0 1", "0 1 2") + "] }\n",
         {NCVecteur3D(0, 1000, 0), NCVecteur3D(-1000, 0, 0), NCVecteur3D(0, 0, 1000)}},
        {"comments, tabs and CR LF",
         "#VRML V2.0 utf8\r\n# a comment\r\nShape\t{\r\n\tgeometry  IndexedFaceSet {\r\n  coord Coordinate "
         "{ point [ 0 0 0,\r\n 1\t0 0\r\n 0 1 0 ] } # trailing\r\ncoordIndex [ 0 1 2 ]\r\n}\r\n}\r\n",
         {NCVecteur3D(0, 0, 0), NCVecteur3D(1000, 0, 0), NCVecteur3D(0, 1000, 0)}},
        {"three numbers an entry", kV2 + Forme("0 0 0 1 0 0", "0 0 0"), {NCVecteur3D(0, 0, 0)}},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Lecture l;
        Lit(l, k.texte);
        ASSERT_TRUE(l.lu);
        EXPECT_EQ(l.lance, 0);
        ExpectPoints(l.c, k.points);
    }
}

TEST(VrmlFileLecture, FacesAreClosedCheckedAndFanned)
{
    std::string polygone;
    std::string coins;
    // A regular polygon on the unit circle with 300 corners, more than a one-byte corner count can
    // hold. It must be cut into 300 - 2 = 298 triangles.
    for (int i = 0; i < 300; ++i) {
        const double a = 2 * M_PI * i / 300;
        polygone += std::to_string(std::cos(a)) + " " + std::to_string(std::sin(a)) + " 0,\n";
        coins += std::to_string(i) + " ";
    }
    struct Cas {
        const char* nom;
        std::string indices;
        std::string points;
        std::vector<int> faces;
    };
    // The last face needs no closing -1. With four points the valid indices are 0 to 3, so index 4
    // drops its face while the next one survives; -5 drops its face too, and the bare -1 entries
    // after it add none.
    const std::vector<Cas> cas = {
        {"closed by the end", "0, 1, 2, -1, 2, 1, 3", "0 0 0, 1 0 0, 0 1 0, 1 1 0", {3, 3}},
        {"collinear dropped", "0 1 2 -1 0 1 3", "0 0 0, 1 0 0, 2 0 0, 0 1 0", {3}},
        {"index equal to count dropped", "0 1 4 -1 0 1 3 -1", "0 0 0, 1 0 0, 2 0 0, 0 1 0", {3}},
        {"negative index dropped", "0 1 -5 -1 -1 -1", "0 0 0, 1 0 0, 0 1 0", {}},
        {"300 corners fanned", coins, polygone, std::vector<int>(298, 3)},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Lecture l;
        Lit(l, kV2 + Forme(k.points, k.indices));
        ASSERT_EQ(l.lance, 0);
        EXPECT_EQ(Faces(l.c), k.faces);
        UINT coinsTotal = 0;
        for (int n : k.faces) coinsTotal += UINT(n);
        // A dropped face must leave nothing behind in either index list, or the corners of all
        // later faces would be shifted. Two triangles therefore mean exactly 6 entries.
        EXPECT_EQ(l.c.m_indicesSommets.GetNombre(), coinsTotal);
        EXPECT_EQ(l.c.m_indicesNormales.GetNombre(), coinsTotal);
        // Every index kept has to point at an existing element, including after faces were
        // dropped.
        for (UINT i = 0; i < l.c.m_indicesSommets.GetNombre(); ++i)
            EXPECT_LT(*l.c.m_indicesSommets.Element(i), l.c.m_points.GetNombre());
        for (UINT i = 0; i < l.c.m_indicesNormales.GetNombre(); ++i)
            EXPECT_LT(*l.c.m_indicesNormales.Element(i), l.c.m_normales.GetNombre());
    }
}

TEST(VrmlFileLecture, NormalIndexTakesTheNormalNode)
{
    Lecture l;
    Lit(l, kV2 + "Shape { geometry IndexedFaceSet {\n coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
                 " normal Normal { vector [ 0 0 1, 0 0 -1 ] }\n coordIndex [ 0 1 2 -1 0 2 1 -1 ]\n"
                 " normalIndex [ 1 1 1 -1 0 0 ]\n} }\n");
    ASSERT_EQ(l.lance, 0);
    // The second face runs out of normals and is dropped.
    EXPECT_EQ(Faces(l.c), std::vector<int>{3});
    // Both vectors of the node are present although the surviving face uses only the second, so
    // index 1 still refers to the right one.
    ASSERT_EQ(l.c.m_normales.GetNombre(), 2u);
    EXPECT_EQ(*l.c.m_indicesNormales.Element(0), 1u);
}

TEST(VrmlFileLecture, UseCopiesAndLayers)
{
    {
        SCOPED_TRACE("shared coordinates");
        Lecture l;
        Lit(l, kV2 + Forme("0 0 0, 1 0 0, 0 1 0", "0 1 2", "DEF P ") +
                   "Shape { geometry IndexedFaceSet { coord USE P\n coordIndex [ 2 1 0 ] } }\n");
        ASSERT_EQ(l.lance, 0);
        // Three points and not six: USE P refers to the points already stored. The second face
        // begins at position 3 of the index list, and its first corner is 2.
        EXPECT_EQ(l.c.m_points.GetNombre(), 3u);
        EXPECT_EQ(Faces(l.c), (std::vector<int>{3, 3}));
        EXPECT_EQ(*l.c.m_indicesSommets.Element(3), 2u);
    }
    const std::string groupe = "DEF G Group { children [\n" + Forme("0 0 0, 1 0 0, 0 1 0", "0 1 2") + "] }\n";
    {
        SCOPED_TRACE("USE of a group reads it again on the next layer");
        Lecture l;
        Lit(l, kV2 + groupe + "DEF V Viewpoint { position 0 0 1 }\nUSE G\n");
        ASSERT_EQ(l.lance, 0);
        // The group puts one shape on layer 1, and its reuse adds one on layer 2 without touching
        // the first.
        EXPECT_EQ(l.vrml.GetNombreFormes(1), 1);
        EXPECT_EQ(l.vrml.GetNombreFormes(2), 1);
        EXPECT_EQ(Faces(l.c), (std::vector<int>{3, 3}));
    }
    {
        SCOPED_TRACE("USE of a node that created nothing");
        Lecture l;
        Lit(l, kV2 + groupe + "DEF V Viewpoint { position 0 0 1 }\nUSE V\n");
        // V is a known name, but no geometry belongs to it, so reusing it counts as an error.
        EXPECT_EQ(l.lance, 1);
    }
    {
        SCOPED_TRACE("layers stop at 255");
        std::string texte = kV2;
        // Each named group moves on to a further layer. With 300 of them the number must stay at
        // 255, the last index of a 256-entry table.
        for (int i = 0; i < 300; ++i) texte += "DEF G" + std::to_string(i) + " Group { }\n";
        texte += Forme("0 0 0, 1 0 0, 0 1 0", "0 1 2");
        Lecture l;
        Lit(l, texte, false);
        ASSERT_EQ(l.lance, 0);
        EXPECT_EQ(l.vrml.GetNombreFormes(255), 1);
        // With all layers off the conversion must add nothing, not even the points.
        int enabled[256] = {};
        l.vrml.ConvertShapes(l.c, enabled);
        EXPECT_EQ(l.c.m_points.GetNombre(), 0u);
    }
}

TEST(VrmlFileLecture, DamagedFilesFailCleanly)
{
    std::string profond = kV2;
    // Thousands of groups that are never closed; parsing must give up with code 1 and not keep
    // descending.
    for (int i = 0; i < 5000; ++i) profond += "Group { children [ ";
    std::string bombe = kV2 + "DEF A0 Group { children [ " + Forme("0 0 0, 1 0 0, 0 1 0", "0 1 2") + "] }\n";
    // Each group uses the one before it twice, so the shapes double at every step: A1 stands for
    // 2, A2 for 4 and A39 for 2 to the power 39. The reader has to stop with an error long before
    // expanding that.
    for (int i = 1; i < 40; ++i)
        bombe += "DEF A" + std::to_string(i) + " Group { children [ USE A" + std::to_string(i - 1) + " USE A" +
                 std::to_string(i - 1) + " ] }\n";
    struct Cas {
        const char* nom;
        std::string texte;
        bool lu;
        int lance;
    };
    // Three outcomes are told apart: a bad or short header is refused by ReadFile, text that
    // merely breaks off is read as far as it goes, and a reference that cannot be resolved or
    // excessive nesting throws 1.
    const std::vector<Cas> cas = {
        {"version 3", "#VRML V3.0 utf8\nShape { }\n", false, 0},
        {"no header", "Shape { }\n", false, 0},
        {"short file", "#VRML", false, 0},
        {"unclosed lists", kV2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0", true, 0},
        {"unclosed index list",
         kV2 + "Shape { geometry IndexedFaceSet { coord Coordinate { point [ 0 0 0, 1 0 0, 0 1 0 ] }\n"
               " coordIndex [ 0 1 2 99999999999999999999",
         true, 0},
        {"no coordinates", kV2 + "Shape { geometry IndexedFaceSet { coordIndex [ 0 1 2 ] } }\n", true, 1},
        {"unknown USE", kV2 + "USE Nothing\n", true, 1},
        {"coord USE of a group", kV2 + "DEF G Group { }\nShape { geometry IndexedFaceSet { coord USE G } }\n", true, 1},
        {"deep nesting", profond, true, 1},
        {"USE chain doubling", bombe, true, 1},
        {"stray brackets", kV2 + "] } [ { Shape { geometry IndexedFaceSet { } } } ] }\n\"open quote", true, 0},
        {"1.0 unclosed", "#VRML V1.0 ascii\nSeparator { Switch { whichChild -3\n Coordinate3 { point [ 0 0 0", true, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Lecture l;
        Lit(l, k.texte);
        EXPECT_EQ(l.lu, k.lu);
        EXPECT_EQ(l.lance, k.lance);
    }
}

TEST(VrmlFileLecture, ModelReadsWhatTheWriterWrote)
{
    DossierTemporaire dossier;
    NCMaillageCol objet;
    objet.CreerListeConstruct();
    NCCollisionConstruct& r = *objet.AjouterCollisionConstruct();
    const NCVecteur3D p[4] = {NCVecteur3D(0, 0, 0), NCVecteur3D(10, 0, 0), NCVecteur3D(10, 10, 0),
                              NCVecteur3D(0, 10, 5)};
    r.AjouteFacette(4, p, NCVecteur3D(0, 0, 1));
    // Uses only the first three points of p, so the file holds one quadrilateral and one triangle.
    r.AjouteFacette(3, p, NCVecteur3D(0, 0, 1));
    objet.FinirConstruction();
    NCModel modele;
    modele.SetNomFichier(dossier.Win("aller.wrl").c_str());
    ASSERT_TRUE(modele.ExporteVrmlObjet(objet));

    // Looks up which layers hold shapes without filling a mesh; the exported shape is found at
    // index 0.
    ASSERT_EQ(modele.LitVrmlCouches(), 0);
    EXPECT_TRUE(modele.IsCoucheUtilisee(0));
    EXPECT_FALSE(modele.IsCoucheUtilisee(1));
    EXPECT_FALSE(modele.IsSansCouche());

    // Only element 0 is set, the other 255 are zero. The two faces counted below show that this
    // one switch is enough, and that the quadrilateral comes back as a single face.
    int couches[256] = {1};
    NCMaillageCol relu;
    ASSERT_EQ(modele.LitVrml(relu, couches), 0);
    EXPECT_EQ(relu.GetNombreFaces(), 2);

    {
        // The stream is a temporary, destroyed at the end of the statement, so the text is flushed
        // and the file closed before the model opens it.
        std::ofstream(dossier.Hote("faux.wrl")) << "#VRML V2.0 utf8\nUSE X\n";
    }
    modele.SetNomFichier(dossier.Win("faux.wrl").c_str());
    // The unknown name makes the parser throw; the model must turn that into a return value of 1,
    // the same as for a file that does not exist.
    EXPECT_EQ(modele.LitVrml(relu, couches), 1);
    EXPECT_EQ(modele.LitVrmlCouches(), 1);
    modele.SetNomFichier(dossier.Win("absent.wrl").c_str());
    EXPECT_EQ(modele.LitVrml(relu, couches), 1);
}

} // namespace
