/*
 * Exercises STL input and output of NCModel in both the text and the binary format. Each test
 * works in a temporary folder and with a message box hook that only counts, so a failure shows as
 * a return code plus a warning count and no dialog opens. Meshes to export are built through a
 * construction record that FinirConstruction turns into a fixed piece, and what was read is
 * checked in the raw arrays of such pieces. Small helpers pack and unpack binary records byte by
 * byte, so most expectations rest on the file layout and not on a round trip.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/models/parts/NCModel.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "services/application/CrochetsApplication.h"
#include "services/registry/VersionLogiciel.h"

namespace {

// Kept outside the fixture because CompteBoite is a free function and cannot reach fixture
// members.
int g_avertissements = 0;
// Answers IDOK at once, so code that raises a warning carries on as if the user had closed the
// box.
int CompteBoite(const char*, const char*, UINT)
{
    ++g_avertissements;
    return IDOK;
}

// Owns the hook for the length of one test: the previous value is saved before the counter is
// installed and put back in TearDown, so later tests in the same program do not inherit it.
class ModelStl : public testing::Test {
protected:
    void SetUp() override
    {
        // The counter outlives a test, so without this reset the exact counts expected below would
        // depend on test order.
        g_avertissements = 0;
        m_precedent = CrochetBoiteMessage;
        CrochetBoiteMessage = CompteBoite;
    }
    void TearDown() override { CrochetBoiteMessage = m_precedent; }

    // A model whose file is nom inside the temporary folder.
    void Nomme(NCModel& modele, const std::string& nom) { modele.SetNomFichier(m_dossier.Win(nom).c_str()); }

    // googletest builds a new fixture object for each test, so file names such as absent.stl
    // cannot collide with files of another test.
    DossierTemporaire m_dossier;
    NCCrochetBoiteMessage m_precedent = nullptr;
};

// One piece holding the given polygons, each with one flat normal.
void Construit(NCMaillageCol& objet, const std::vector<std::vector<NCVecteur3D>>& polygones,
               const NCVecteur3D& normale = NCVecteur3D(0, 0, 1))
{
    // Emptying first lets a test call this again on a mesh already filled, as the failure test
    // does before each read. The record is filled only before FinirConstruction, which produces
    // the fixed pieces that Piece returns.
    objet.Vider();
    objet.CreerListeConstruct();
    NCCollisionConstruct& record = *objet.AjouterCollisionConstruct();
    for (const auto& p : polygones) record.AjouteFacette(int(p.size()), p.data(), normale);
    objet.FinirConstruction();
}

// Valid only after FinirConstruction or a successful read, and the piece must exist because the
// element is dereferenced unchecked.
NCCollisionFixe& Piece(NCMaillageCol& objet, UINT i = 0) { return *objet.GetListeCollisionFixe()->Element(i); }

// Corner indices of all faces lie end to end, so the start of a face is the sum of the corner
// counts before it. With a quadrilateral followed by a triangle, facette 1 and coin 2 give
// position 4 + 2 = 6.
NCVecteur3D Sommet(NCCollisionFixe& piece, int facette, int coin)
{
    int premier = 0;
    for (int f = 0; f < facette; ++f) premier += piece.m_pNbSommetsFaces[f];
    return piece.m_pPoints[piece.m_pIndicesSommets[premier + coin]];
}

void ExpectProche(const NCVecteur3D& a, const NCVecteur3D& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Assembles four bytes, lowest first, whatever the byte order of the machine. The uint8_t step
// matters: a plain char of 0x80 or more may be negative and would fill the upper bits with ones.
// Bytes 05 00 00 00 give 5. The caller must leave four bytes from i on.
uint32_t Mot32(const std::string& s, size_t i)
{
    return uint32_t(uint8_t(s[i])) | uint32_t(uint8_t(s[i + 1])) << 8 | uint32_t(uint8_t(s[i + 2])) << 16 |
           uint32_t(uint8_t(s[i + 3])) << 24;
}

float Flottant(const std::string& s, size_t i)
{
    const uint32_t bits = Mot32(s, i);
    float v = 0.0f;
    // Copying the bits avoids reading an integer through a float pointer, which the language does
    // not allow.
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

NCVecteur3D Vecteur(const std::string& s, size_t i)
{
    return NCVecteur3D(Flottant(s, i), Flottant(s, i + 4), Flottant(s, i + 8));
}

// One binary triangle: twelve floats of four bytes make 48, and two closing bytes bring it to 50.
// Floats are copied in the byte order of the machine, so the files match the format on a
// little-endian one.
std::string EnregistrementBinaire(const NCVecteur3D& normale, const NCVecteur3D& a, const NCVecteur3D& b,
                                  const NCVecteur3D& c)
{
    std::string r;
    for (const NCVecteur3D* v : {&normale, &a, &b, &c})
        for (float f : {v->x, v->y, v->z}) {
            char o[4];
            std::memcpy(o, &f, 4);
            r.append(o, 4);
        }
    // The two closing bytes are deliberately not zero, which shows that the reader accepts a
    // record whatever they hold.
    r.append(2, '\x07');
    return r;
}

} // namespace

TEST_F(ModelStl, AsciiKeepsLoopsWholeAndReadsPastEndsolid)
{
    // Upper case, decimal commas, tabs and CR LF; a quadrilateral loop; a second solid.
    m_dossier.Ecrit("quad.stl",
                    "solid un\r\n"
                    "  FACET NORMAL 0 0 1\r\n    outer loop\r\n"
                    "\t  Vertex 0 0 0\r\n      vertex 1,5 0 0\r\n      vertex 1,5 2 0\r\n      vertex 0 2 0\r\n"
                    "    endloop\r\n  endfacet\r\nendsolid un\r\n"
                    "solid deux\n  facet normal 1 0 0\n    outer loop\n"
                    "      vertex 0 0 0\n      vertex 0 1 0\n      vertex 0 0 1e1\n    endloop\n  endfacet\nendsolid");
    NCModel modele;
    Nomme(modele, "quad.stl");
    NCMaillageCol objet;
    // The mesh starts with a triangle that is not in the file; finding two faces later, and not
    // three, shows that the reader replaces the content.
    Construit(objet, {{NCVecteur3D(5, 5, 5), NCVecteur3D(6, 5, 5), NCVecteur3D(6, 6, 5)}});
    ASSERT_EQ(modele.LitStlAscii(objet), 0);
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 1u);
    NCCollisionFixe& piece = Piece(objet);
    ASSERT_EQ(piece.m_nNbFaces, 2);
    EXPECT_EQ(piece.m_pNbSommetsFaces[0], 4);
    EXPECT_EQ(piece.m_pNbSommetsFaces[1], 3);
    // The text 1,5 must arrive as 1.5, and 1e1 in the second solid as 10, so both the comma and
    // the exponent are understood.
    ExpectProche(Sommet(piece, 0, 1), NCVecteur3D(1.5f, 0, 0));
    ExpectProche(Sommet(piece, 0, 2), NCVecteur3D(1.5f, 2, 0));
    ExpectProche(Sommet(piece, 1, 2), NCVecteur3D(0, 0, 10));
    // Normal indices run one per corner. The quadrilateral takes 0 to 3, so 4 is the first corner
    // of the second solid's triangle.
    ExpectProche(piece.m_pNormales[piece.m_pIndicesNormales[4]], NCVecteur3D(1, 0, 0));
    EXPECT_EQ(g_avertissements, 0);
}

// The two readers differ here. Without a file name the text reader returns 0 and the binary one
// returns 1 with a warning; for a missing file both return 1, but only the binary one warns. In
// all four cases the old triangle must be gone, hence the refill before each call.
TEST_F(ModelStl, ReadersEmptyTheObjectAndReportFailure)
{
    NCMaillageCol objet;
    const std::vector<std::vector<NCVecteur3D>> triangle = {
        {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0)}};
    NCModel sansNom;
    Construit(objet, triangle);
    EXPECT_EQ(sansNom.LitStlAscii(objet), 0);
    EXPECT_EQ(objet.GetNombreFaces(), 0);
    Construit(objet, triangle);
    EXPECT_EQ(sansNom.LitStlBinaire(objet), 1);
    EXPECT_EQ(objet.GetNombreFaces(), 0);
    EXPECT_EQ(g_avertissements, 1);

    NCModel absent;
    Nomme(absent, "absent.stl");
    Construit(objet, triangle);
    EXPECT_EQ(absent.LitStlAscii(objet), 1);
    EXPECT_EQ(objet.GetNombreFaces(), 0);
    EXPECT_EQ(g_avertissements, 1);
    Construit(objet, triangle);
    EXPECT_EQ(absent.LitStlBinaire(objet), 1);
    EXPECT_EQ(objet.GetNombreFaces(), 0);
    EXPECT_EQ(g_avertissements, 2);
}

TEST_F(ModelStl, BinaryReadsEveryCompleteRecordWhateverTheCount)
{
    const NCVecteur3D a(0, 0, 0), b(1, 0, 0), c(0, 1, 0), d(0, 0, 1);
    std::string texte(80, 'x');
    // The length 4 is required, since a string built from the literal alone would end at the first
    // zero byte. The field then announces 7 triangles while two complete ones follow.
    texte += std::string("\x07\0\0\0", 4); // a wrong count
    texte += EnregistrementBinaire(NCVecteur3D(0, 0, 1), a, b, c);
    texte += EnregistrementBinaire(NCVecteur3D(1, 0, 0), a, c, d);
    // After the two whole records 30 bytes remain, fewer than the 50 a triangle needs, so they
    // must not yield a third face.
    texte += std::string(30, '\0'); // an incomplete record
    m_dossier.Ecrit("bin.stl", texte);
    NCModel modele;
    Nomme(modele, "bin.stl");
    NCMaillageCol objet;
    ASSERT_EQ(modele.LitStlBinaire(objet), 0);
    NCCollisionFixe& piece = Piece(objet);
    ASSERT_EQ(piece.m_nNbFaces, 2);
    ExpectProche(Sommet(piece, 1, 2), d);
    ExpectProche(piece.m_pNormales[piece.m_pIndicesNormales[3]], NCVecteur3D(1, 0, 0));

    // Shorter than the header: no triangle, no failure.
    m_dossier.Ecrit("court.stl", std::string(50, 'x'));
    Nomme(modele, "court.stl");
    EXPECT_EQ(modele.LitStlBinaire(objet), 0);
    EXPECT_EQ(objet.GetNombreFaces(), 0);
}

// A file long enough to be read by several threads gives, array for array and bit for bit,
// the piece a construction record of its triangles gives, and the same box.
TEST_F(ModelStl, BinaryReadingGivesThePieceOfAConstructionRecord)
{
    // The header and the count are zero bytes, so here the reader must find 30000 triangles behind
    // an announced count of 0.
    std::string texte(84, '\0');
    std::vector<std::vector<NCVecteur3D>> triangles;
    std::vector<NCVecteur3D> normales;
    for (int i = 0; i < 30000; ++i) {
        // Small repeating values make many corners and normals coincide, which exercises any
        // sharing of points. Some products are negative zero, for instance y while i is below 173,
        // and a bitwise comparison tells that from positive zero.
        const float x = float(i % 173) * 0.5f - 40.0f, y = float(i / 173) * -0.25f, z = float(i % 7);
        triangles.push_back({NCVecteur3D(x, y, z), NCVecteur3D(x + 1, y, -z), NCVecteur3D(x, y + 1, 2 * z)});
        normales.emplace_back(float(i % 3), -1.0f, 0.5f * float(i % 5));
        texte += EnregistrementBinaire(normales.back(), triangles[i][0], triangles[i][1], triangles[i][2]);
    }
    // One byte short of a record, the longest tail that must still be ignored.
    texte += std::string(49, '\1');
    m_dossier.Ecrit("long.stl", texte);
    NCModel modele;
    Nomme(modele, "long.stl");
    NCMaillageCol lu, attendu;
    ASSERT_EQ(modele.LitStlBinaire(lu), 0);
    attendu.Vider();
    attendu.CreerListeConstruct();
    NCCollisionConstruct& record = *attendu.AjouterCollisionConstruct();
    for (size_t i = 0; i < triangles.size(); ++i) record.AjouteFacette(3, triangles[i].data(), normales[i]);
    attendu.FinirConstruction();

    ASSERT_EQ(lu.GetListeCollisionFixe()->GetNombre(), 1u);
    NCCollisionFixe& a = Piece(lu);
    NCCollisionFixe& b = Piece(attendu);
    // The test on n comes first because memcmp may not be given null pointers even for zero bytes,
    // and an empty array may have one.
    auto memes = [](const void* x, const void* y, size_t n) { return n == 0 || std::memcmp(x, y, n) == 0; };
    // Sizes are asserted before contents, since the comparisons below take their lengths from a
    // alone and would otherwise run past the arrays of b.
    ASSERT_EQ(a.m_nNbFaces, b.m_nNbFaces);
    ASSERT_EQ(a.m_nNbPoints, b.m_nNbPoints);
    ASSERT_EQ(a.m_nNbIndicesSommets, b.m_nNbIndicesSommets);
    ASSERT_EQ(a.m_nNbNormales, b.m_nNbNormales);
    ASSERT_EQ(a.m_nNbIndicesNormales, b.m_nNbIndicesNormales);
    EXPECT_EQ(a.m_nNbCoordTexture, b.m_nNbCoordTexture);
    EXPECT_TRUE(memes(a.m_pNbSommetsFaces, b.m_pNbSommetsFaces, size_t(a.m_nNbFaces)));
    EXPECT_TRUE(memes(a.m_pIndicesSommets, b.m_pIndicesSommets, sizeof(int) * size_t(a.m_nNbIndicesSommets)));
    EXPECT_TRUE(memes(a.m_pIndicesNormales, b.m_pIndicesNormales, sizeof(int) * size_t(a.m_nNbIndicesNormales)));
    // Points are compared one at a time from their x member, so only the three coordinates count
    // and not anything else the class might store.
    for (int i = 0; i < a.m_nNbPoints; ++i) EXPECT_TRUE(memes(&a.m_pPoints[i].x, &b.m_pPoints[i].x, 3 * sizeof(float)));
    for (int i = 0; i < a.m_nNbNormales; ++i)
        EXPECT_TRUE(memes(&a.m_pNormales[i].x, &b.m_pNormales[i].x, 3 * sizeof(float)));
    EXPECT_EQ(a.m_nCouleur, b.m_nCouleur);
    const NCBoite3D boite = lu.GetBoite(false), boiteAttendue = attendu.GetBoite(false);
    EXPECT_TRUE(memes(&boite.m_Min.x, &boiteAttendue.m_Min.x, 3 * sizeof(float)));
    EXPECT_TRUE(memes(&boite.m_Max.x, &boiteAttendue.m_Max.x, 3 * sizeof(float)));
}

TEST_F(ModelStl, AsciiExportGivesTheExactText)
{
    NCMaillageCol objet;
    Construit(objet, {{NCVecteur3D(0, 0, 0), NCVecteur3D(1.5f, 0, 0), NCVecteur3D(0, 2, 0)}});
    NCModel modele;
    Nomme(modele, "sortie");
    ASSERT_TRUE(modele.ExporteStlObjet(objet, true));
    // The export adds the missing extension and leaves the completed name in the model.
    EXPECT_EQ(std::string(modele.GetNomFichier().c_str()), std::string(m_dossier.Win("sortie.stl").c_str()));
    const std::string attendu = std::string("solid ") + GetVersionLogiciel().c_str() +
                                "\n"
                                "  facet normal 0 0 1\n"
                                "    outer loop\n"
                                "      vertex 0 0 0\n"
                                "      vertex 1.5 0 0\n"
                                "      vertex 0 2 0\n"
                                "    endloop\n"
                                "  endfacet\n"
                                "endsolid\n";
    EXPECT_EQ(m_dossier.Lit("sortie.stl"), attendu);
}

TEST_F(ModelStl, PolygonsAreFannedFromASoundCorner)
{
    // A pentagon gives three triangles from its first vertex; a polygon whose first corner
    // is flat starts at its next vertex; a two-vertex polygon writes nothing.
    const NCVecteur3D pentagone[5] = {NCVecteur3D(0, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(3, 2, 0),
                                      NCVecteur3D(1, 3, 0), NCVecteur3D(-1, 2, 0)};
    NCMaillageCol objet;
    Construit(objet, {{pentagone, pentagone + 5},
                      {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 1, 0)},
                      {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0)}});
    NCModel modele;
    Nomme(modele, "fan.STL");
    ASSERT_TRUE(modele.ExporteStlObjet(objet, false));
    // An upper case extension is recognised, so nothing is appended to it.
    EXPECT_FALSE(m_dossier.Existe("fan.STL.stl"));
    const std::string octets = m_dossier.Lit("fan.STL");
    // Three triangles from the pentagon, two from the quadrilateral and none from the two-vertex
    // polygon give 5 records, or 84 + 250 = 334 bytes.
    ASSERT_EQ(octets.size(), 84u + 5u * 50u);
    EXPECT_EQ(Mot32(octets, 80), 5u);
    // The 80-byte header begins with the version text and is filled up with zeros. The subtraction
    // is unsigned, so these checks presume a version of at most 80 characters.
    const std::string version = GetVersionLogiciel().c_str();
    EXPECT_EQ(octets.substr(0, version.size()), version.substr(0, 80));
    EXPECT_EQ(octets.substr(version.size(), 80 - version.size()), std::string(80 - version.size(), '\0'));
    const NCVecteur3D attendus[5][3] = {
        {pentagone[0], pentagone[1], pentagone[2]},
        {pentagone[0], pentagone[2], pentagone[3]},
        {pentagone[0], pentagone[3], pentagone[4]},
        {NCVecteur3D(1, 0, 0), NCVecteur3D(2, 0, 0), NCVecteur3D(2, 1, 0)},
        {NCVecteur3D(1, 0, 0), NCVecteur3D(2, 1, 0), NCVecteur3D(0, 0, 0)},
    };
    for (size_t t = 0; t < 5; ++t) {
        // Records start after the 80-byte header and the 4-byte count. Within one, the normal
        // takes 12 bytes, then corner k starts at 12 + 12 * k, and the two closing bytes sit at 48
        // and 49.
        const size_t r = 84 + 50 * t;
        ExpectProche(Vecteur(octets, r), NCVecteur3D(0, 0, 1));
        for (size_t k = 0; k < 3; ++k) ExpectProche(Vecteur(octets, r + 12 + 12 * k), attendus[t][k]);
        EXPECT_EQ(octets[r + 48], '\0');
        EXPECT_EQ(octets[r + 49], '\0');
    }
}

TEST_F(ModelStl, ListExportPlacesEachObjectAndReadsBack)
{
    NCMaillageCol premier, second;
    Construit(premier, {{NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0)}});
    Construit(second, {{NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(1, 1, 0), NCVecteur3D(0, 1, 0)}});
    NCRepere3D position;
    position.SetRotationAxe(0, NCAngle(float(M_PI / 2))); // a quarter turn about X
    position.SetOrigine(NCVecteur3D(10, 0, 0));
    // The null entry in the middle must be skipped without ending the list or shifting the frame
    // of the object after it.
    const NCMaillagesPlaces liste = {{&premier, NCRepere3D()}, {nullptr, NCRepere3D()}, {&second, position}};

    for (bool ascii : {false, true}) {
        SCOPED_TRACE(ascii ? "ascii" : "binaire");
        NCModel modele;
        Nomme(modele, ascii ? "liste_a" : "liste_b");
        ASSERT_TRUE(modele.ExporteStlMaillages(liste, ascii));
        NCMaillageCol relu;
        // Reading with the same model works because the export has already completed its file
        // name.
        ASSERT_EQ(ascii ? modele.LitStlAscii(relu) : modele.LitStlBinaire(relu), 0);
        NCCollisionFixe& piece = Piece(relu);
        // One triangle plus a quadrilateral cut in two. The second half of the cut is face 2, so
        // face 1 holds corners 0, 1 and 2 of the quadrilateral.
        ASSERT_EQ(piece.m_nNbFaces, 3);
        ExpectProche(Sommet(piece, 0, 1), NCVecteur3D(1, 0, 0));
        // Expected values come from the frame itself, so the test does not depend on the sense of
        // rotation. The normal below is only turned, as the shift of 10 must not affect a
        // direction.
        const NCVecteur3D coin = position.TransformePoint(NCVecteur3D(1, 1, 0));
        ExpectProche(Sommet(piece, 1, 2), coin);
        ExpectProche(piece.m_pNormales[piece.m_pIndicesNormales[3]], position.TourneVecteur(NCVecteur3D(0, 0, 1)));
    }
}

TEST_F(ModelStl, ExportFailsWhenTheFileCannotBeCreated)
{
    NCMaillageCol objet;
    Construit(objet, {{NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0)}});
    NCModel modele;
    // The folder absent does not exist, so the file cannot be opened for writing; the export must
    // report this and not create the folder.
    Nomme(modele, "absent/sortie");
    EXPECT_FALSE(modele.ExporteStlObjet(objet, true));
    EXPECT_FALSE(modele.ExporteStlMaillages({{&objet, NCRepere3D()}}, false));
    EXPECT_FALSE(m_dossier.Existe("absent"));
}
