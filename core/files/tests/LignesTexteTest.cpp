/*
 * Checks the line readers on files and in memory. Bytes go to a temporary folder, are reopened in
 * binary mode so that line ends arrive untranslated, and are read line by line until the reader
 * returns false.
 */
#include "core/files/LignesTexte.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// A file holding the bytes, open for binary reading.
FILE* Fichier(DossierTemporaire& dossier, const std::string& octets)
{
    dossier.Ecrit("l.txt", octets);
    return std::fopen(dossier.Hote("l.txt").c_str(), "rb");
}

} // namespace

TEST(LignesTexte, WholeLinesWithoutTheirEndsWhateverTheirLength)
{
    DossierTemporaire dossier;
    const std::string longue(70000, 'L');
    // The length 16 is given because the literal holds a zero byte, at which a plain conversion to
    // std::string would stop: 1 + 3 + 1 + 4 + 3 + 4 bytes. Both carriage returns before the line
    // feed are expected to go.
    const std::string octets = "one\r\n\n" + longue + std::string("\nnul\0byte\r\r\nlast", 16);
    FILE* f = Fichier(dossier, octets);
    ASSERT_NE(f, nullptr);
    std::string ligne;
    const std::string attendues[] = {"one", "", longue, std::string("nul\0byte", 8), "last"};
    for (const std::string& attendue : attendues) {
        ASSERT_TRUE(LitLigneFichier(f, ligne));
        EXPECT_EQ(ligne, attendue);
    }
    EXPECT_FALSE(LitLigneFichier(f, ligne));
    EXPECT_TRUE(ligne.empty());
    std::fclose(f);
    EXPECT_FALSE(LitLigneFichier(nullptr, ligne));

    // The raw line keeps its carriage returns and tells whether a line feed ended it.
    f = Fichier(dossier, "a\r\nb");
    bool fin = false;
    ASSERT_TRUE(LitLigneBrute(f, ligne, &fin));
    EXPECT_EQ(ligne, "a\r");
    EXPECT_TRUE(fin);
    ASSERT_TRUE(LitLigneBrute(f, ligne, &fin));
    EXPECT_EQ(ligne, "b");
    EXPECT_FALSE(fin);
    EXPECT_FALSE(LitLigneBrute(f, ligne, &fin));
    std::fclose(f);
}

TEST(LignesTexte, TextInMemorySplitsAsAFileReads)
{
    // A final line feed opens no further line, so "a" plus a line feed gives one line. A carriage
    // return stays in the line, as with LitLigneBrute and unlike LitLigneFichier.
    struct Cas {
        std::string texte;
        std::vector<std::string> lignes;
    } cas[] = {{"", {}}, {"a", {"a"}}, {"a\n", {"a"}}, {"a\n\nb\r\n", {"a", "", "b\r"}}, {"\n", {""}}};
    for (const Cas& c : cas) {
        const std::vector<std::string_view> lues = DecoupeLignes(c.texte);
        ASSERT_EQ(lues.size(), c.lignes.size()) << c.texte;
        for (size_t i = 0; i < lues.size(); ++i) EXPECT_EQ(std::string(lues[i]), c.lignes[i]);
    }
}
