/*
 * Checks the binary "_col" file of a mesh: its name, its layout, reading it back and refusing
 * damaged content. Files are written into a temporary folder, changed byte by byte where needed,
 * then read into another object. The two directions report differently: writing returns 0 on
 * success, while reading returns true on failure. The offsets used here rest on a body that starts
 * at byte 281, after the header, and ends with the contour.
 */
#include <gtest/gtest.h>

#include "geometry/mesh/NCMaillageCol.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Gives the mesh curved faces plus two contour elements that do not survive a save and reload, so
// the round trip has something to lose.
void Remplit(NCMaillageCol& objet)
{
    objet.ConstruireCylindre(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 0, 1), 0.0f, 5.0f, 1.0f, 3.0f, 0.1f);
    objet.GetContour()->AjouteElement()->SetReference2(77); // stored without coordinates
    objet.GetContour()->AjouteElement()->SetEntier(5);      // kind 8: no record
}

// Writes a 1 x 2 x 3 box as base + "_col"; the result of EcrireFichierCol.
int EcritBoite(const CString& base)
{
    NCMaillageCol objet;
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 2, 3));
    // The index -1 keeps a number out of the file name, and the null pointers leave out the
    // optional header data.
    return objet.EcrireFichierCol(base, "_col", nullptr, 0, nullptr, -1);
}

TEST(NCMaillageColFichierTest, NameCarriesIndexOnlyWhenNotNegative)
{
    EXPECT_STREQ(NCMaillageCol::NomFichierCol("piece", "_col", -1), "piece_col");
    EXPECT_STREQ(NCMaillageCol::NomFichierCol("piece", "_col", 3), "piece_3_col");
}

TEST(NCMaillageColFichierTest, RoundTripRewritesSameBytes)
{
    DossierTemporaire dossier;
    const CString base = dossier.Chemin("piece");
    NCMaillageCol objet;
    Remplit(objet);
    const int mots[5] = {8, 11, 22, 33, 1};
    unsigned char octets[256];
    // Covers all 256 byte values, among them 0, 10 and 26, which string handling or Windows text
    // mode would cut short or change.
    for (int i = 0; i < 256; ++i) octets[i] = static_cast<unsigned char>(i);
    ASSERT_EQ(objet.EcrireFichierCol(base, "_col", mots, 99, octets, -1), 0);
    const std::string premier = dossier.Lit("piece_col");

    NCMaillageCol lu;
    ASSERT_FALSE(lu.LireFichierCol(base, "_col", -1));
    EXPECT_TRUE(lu.IsConstruit());
    // Splitting is inhibited after reading although this test never asks for it.
    EXPECT_TRUE(lu.IsDecoupageInterdit());
    EXPECT_EQ(lu.GetNombreFaces(), objet.GetNombreFaces());
    EXPECT_TRUE(lu.GetBoite(false).IsEgal(objet.GetBoite(false), 1e-6f));
    // The kind-2 record is read and dropped; kind 8 was never written.
    UINT points = 0;
    for (UINT i = 0; i < lu.GetContour()->GetNombre(); ++i) points += lu.GetContour()->Element(i)->GetType() == 2;
    EXPECT_EQ(points, 0u);
    // Rewriting takes no header arguments, so the words and bytes passed to the first write must
    // come back from what was read. The comparison of the first 281 bytes below depends on that.
    ASSERT_EQ(lu.ReecrireFichierCol(base, "_col", -1), 0);
    NCMaillageCol relu;
    ASSERT_FALSE(relu.LireFichierCol(base, "_col", -1));
    ASSERT_EQ(relu.ReecrireFichierCol(base, "_col", -1), 0);
    const std::string second = dossier.Lit("piece_col");
    // The dropped kind-2 record is the only difference: 8 bytes and one count.
    EXPECT_EQ(premier.size(), second.size() + 8);
    EXPECT_EQ(premier.substr(0, 281), second.substr(0, 281));
    NCMaillageCol troisieme;
    ASSERT_FALSE(troisieme.LireFichierCol(base, "_col", -1));
    ASSERT_EQ(troisieme.ReecrireFichierCol(base, "_col", -1), 0);
    // Once the kind-2 record is gone nothing more is lost, so a further read and rewrite must give
    // identical bytes.
    EXPECT_EQ(dossier.Lit("piece_col"), second);
    EXPECT_FALSE(dossier.Existe("piece_col.tmp"));
}

TEST(NCMaillageColFichierTest, ContourRecordsHaveTheirSizes)
{
    DossierTemporaire dossier;
    const CString base = dossier.Chemin("c");
    NCMaillageCol objet;
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    // Clears whatever the box construction put in the contour, so that the count is exactly the
    // three elements added next.
    objet.GetContour()->RAZ();
    objet.GetContour()->AjouteElement()->SetReference(1);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(1, 2, 3), 3);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(4, 5, 6), 4);
    std::string corps;
    objet.EcrirePieces(corps);
    // The contour closes the body: a 4-byte count, an 8-byte reference (kind and value) and two
    // 16-byte points (kind and three floats). The kinds therefore start at 4, 4 + 8 = 12 and 12 +
    // 16 = 28.
    const std::string fin = corps.substr(corps.size() - (4 + 8 + 16 + 16));
    EXPECT_EQ(fin[0], 3);
    EXPECT_EQ(fin[4], 1);
    EXPECT_EQ(fin[12], 3);
    EXPECT_EQ(fin[28], 4);
}

TEST(NCMaillageColFichierTest, ObjectWithoutPieceWritesNothingAndKeepsExistingFile)
{
    DossierTemporaire dossier;
    const CString base = dossier.Chemin("vide");
    dossier.Ecrit("vide_col", "ancien");
    NCMaillageCol objet;
    // The result 1 means there was nothing to write, and the old content must outlive the call.
    EXPECT_EQ(objet.EcrireFichierCol(base, "_col", nullptr, 0, nullptr, -1), 1);
    EXPECT_EQ(dossier.Lit("vide_col"), "ancien");
    SupprimeFichierCol(base);
    EXPECT_FALSE(dossier.Existe("vide_col"));
    SupprimeFichierCol(base); // a missing file is not an error
}

TEST(NCMaillageColFichierTest, TruncatedFilesAreRefusedAndLeaveObjectEmpty)
{
    DossierTemporaire dossier;
    const CString base = dossier.Chemin("t");
    ASSERT_EQ(EcritBoite(base), 0);
    const std::string entier = dossier.Lit("t_col");
    // Tries each length from 0 to one byte short of the full file, so a cut inside any field is
    // covered.
    for (size_t taille = 0; taille < entier.size(); ++taille) {
        dossier.Ecrit("t_col", entier.substr(0, taille));
        NCMaillageCol lu;
        // The object starts out filled, so finding it empty shows that a failed read clears it.
        lu.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(5, 5, 5));
        ASSERT_TRUE(lu.LireFichierCol(base, "_col", -1)) << taille;
        EXPECT_TRUE(lu.EstVide()) << taille;
    }
    // The full file must still load, which ties the refusals above to the missing bytes.
    dossier.Ecrit("t_col", entier);
    NCMaillageCol lu;
    EXPECT_FALSE(lu.LireFichierCol(base, "_col", -1));
}

TEST(NCMaillageColFichierTest, DamagedFilesAreRefused)
{
    DossierTemporaire dossier;
    const CString base = dossier.Chemin("d");
    ASSERT_EQ(EcritBoite(base), 0);
    const std::string entier = dossier.Lit("d_col");
    auto entierA = [&](size_t position, int valeur) {
        std::string s = entier;
        // Stores the value low byte first. The unsigned cast gives negative values such as -1 a
        // well-defined bit pattern to shift.
        for (int i = 0; i < 4; ++i) s[position + size_t(i)] = char((unsigned(valeur) >> (8 * i)) & 0xFF);
        return s;
    };
    const size_t corps = 281;
    // The six counts take one byte each, so the indices start at 281 + 18 = 299. The box has 24
    // points, which makes 23 the last valid index and 24 the first bad one.
    const size_t indices = corps + 4 + 4 + 6 + 4; // after K, F and the six counts, V
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {
        {"old version", entierA(0, 4)},
        {"huge piece count", entierA(corps, 0x7FFFFFFF)},
        {"negative facet count", entierA(corps + 4, -1)},
        {"point index past the points", entierA(indices, 24)},
        {"negative point index", entierA(indices, -3)},
        {"vertex counts not adding up",
         [&] {
             std::string s = entier;
             // Raises the first facet from 4 to 5 vertices: the counts then add up to 25 against
             // the stored total of 24.
             s[corps + 8] = 5;
             return s;
         }()},
        {"unknown contour kind",
         [&] {
             std::string s = entier;
             // Replaces the final contour count with a count of 1 followed by kind 7. The explicit
             // length 8 is needed because the literal contains zero bytes, which would otherwise
             // end it early.
             s.replace(s.size() - 4, 4, std::string("\x01\x00\x00\x00\x07\x00\x00\x00", 8));
             // Twelve more bytes give the record the size of a point, so the file is not refused
             // merely for being short.
             return s + std::string(12, '\0');
         }()},
    };
    for (const auto& c : cas) {
        dossier.Ecrit("d_col", c.octets);
        NCMaillageCol lu;
        EXPECT_TRUE(lu.LireFichierCol(base, "_col", -1)) << c.nom;
        EXPECT_TRUE(lu.EstVide()) << c.nom;
    }
    NCMaillageCol absent;
    EXPECT_TRUE(absent.LireFichierCol(dossier.Chemin("absent"), "_col", -1));
    // An empty base name fails in the same way as a missing file.
    EXPECT_TRUE(absent.LireFichierCol("", "_col", -1));
}

TEST(NCMaillageColFichierTest, VersionSevenFileHasNoTextureFields)
{
    DossierTemporaire dossier;
    const CString base = dossier.Chemin("v7");
    ASSERT_EQ(EcritBoite(base), 0);
    std::string s = dossier.Lit("v7_col");
    // Drop the texture count and its 24 pairs of the one piece: a version-7 file.
    const size_t texte = 281 + 4 + 4 + 6 + 4 + 24 * 4 + 4 + 24 * 12;
    // Removes the 4-byte count and 24 pairs of 8 bytes, 196 bytes in all, so that what follows
    // moves up to where version 7 has it.
    s.erase(texte, 4 + 24 * 8);
    // The version is stored low byte first at the start of the file, so changing one byte is
    // enough.
    s[0] = 7;
    dossier.Ecrit("v7_col", s);
    NCMaillageCol lu;
    ASSERT_FALSE(lu.LireFichierCol(base, "_col", -1));
    EXPECT_EQ(lu.GetNombreFaces(), 6);
    EXPECT_EQ(lu.GetListeCollisionFixe()->Element(0)->m_nNbCoordTexture, 0);
}

} // namespace
