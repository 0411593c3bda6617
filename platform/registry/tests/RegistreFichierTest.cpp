/*
 * Exercises the file-backed store directly, without registry handles, on real files in a temporary
 * folder. The fixture is built anew for each test, and its lookup returns a marker text for a
 * missing key or value, so one string comparison covers both absence and content. The tests cover
 * reading, a write and read-back, a missing file, a write that fails part way and the normal form
 * of key paths.
 */
#include "platform/registry/RegistreFichier.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include "platform/win32/tests/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

class RegistreFichierTest : public testing::Test {
protected:
    std::string Ecrit(const std::string& nom, const std::string& contenu) const
    {
        return m_temporaire.Fichier(nom, contenu);
    }
    static std::string Texte(const RegistreFichier& r, const std::string& cle, const std::string& nom)
    {
        const RegistreFichier::Cle* c = r.ChercheCle(cle);
        if (!c) return "<no key>";
        const RegistreFichier::Valeur* v = RegistreFichier::ChercheValeur(*c, nom);
        // The type is not looked at: a dword shows as its eight digits, other types as their raw
        // text.
        return v ? v->donnee : "<no value>";
    }

    DossierTemporaire m_temporaire;
    // Initialised from m_temporaire, so it must stay declared after it.
    fs::path m_dossier{m_temporaire.Racine()};
};

TEST_F(RegistreFichierTest, ReadsTheExportFormat)
{
    // Backslashes and quotes are escaped once for the file and once more for C++, so four
    // backslashes here are one in the value. The hex value runs over two lines, "=-" removes a
    // value and "[-" removes a key.
    std::string f = Ecrit("a.reg", "REGEDIT4\r\n"
                                   "; a comment\r\n"
                                   "\r\n"
                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halvorn\\Orvanix8]\r\n"
                                   "\"REPMAIN\"=\"C:\\\\Program Files\\\\Halvorn\\\\\"\r\n"
                                   "\"Quote\"=\"say \\\"hi\\\"\"\r\n"
                                   "\"SIZE\"=dword:0000000a\r\n"
                                   "@=\"default\"\r\n"
                                   "\"Bin\"=hex:01,02,\\\r\n"
                                   "  03\r\n"
                                   "\"Gone\"=\"x\"\r\n"
                                   "\"Gone\"=-\r\n"
                                   "[HKEY_LOCAL_MACHINE\\Old]\r\n"
                                   "\"a\"=\"b\"\r\n"
                                   "[-HKEY_LOCAL_MACHINE\\Old]\r\n");
    RegistreFichier r;
    ASSERT_TRUE(r.Charge(f));
    // Differs in case from the file and ends with a separator, so each lookup also tests the
    // matching of paths.
    const std::string cle = "software\\halvorn\\ORVANIX8\\";
    EXPECT_EQ(Texte(r, cle, "REPMAIN"), "C:\\Program Files\\Halvorn\\");
    EXPECT_EQ(Texte(r, cle, "repmain"), "C:\\Program Files\\Halvorn\\");
    EXPECT_EQ(Texte(r, cle, "Quote"), "say \"hi\"");
    EXPECT_EQ(Texte(r, cle, "SIZE"), "0000000a");
    EXPECT_EQ(Texte(r, cle, ""), "default");
    EXPECT_EQ(Texte(r, cle, "Bin"), "hex:01,02,03");
    EXPECT_EQ(Texte(r, cle, "Gone"), "<no value>");
    EXPECT_EQ(Texte(r, "Old", "a"), "<no key>");
}

TEST_F(RegistreFichierTest, WrittenStoreReadsBackTheSameValues)
{
    RegistreFichier r;
    // The reference points into the store's vector, so no other key is created while it is in use.
    RegistreFichier::Cle& c = r.CreeCle("SOFTWARE/Halvorn/Orvanix8/");
    RegistreFichier::EcritValeur(c, "REPMAIN", RegistreFichier::TYPE_TEXTE, "C:\\a \"b\"\\");
    // The file format goes by lines, so breaks inside a value must survive the round trip exactly.
    RegistreFichier::EcritValeur(c, "Lines", RegistreFichier::TYPE_TEXTE, "one\r\ntwo\nthree");
    // These bytes are not valid UTF-8; they must pass through unchanged.
    RegistreFichier::EcritValeur(c, "Accent", RegistreFichier::TYPE_TEXTE, "\xe9t\xe9");
    RegistreFichier::EcritValeur(c, "SIZE", RegistreFichier::TYPE_DWORD, "0000000c");
    std::string f = (m_dossier / "sub" / "deeper" / "HKCU.reg").string();
    ASSERT_TRUE(r.Ecrit(f, "HKEY_CURRENT_USER"));

    std::string texte = m_temporaire.Lit("sub/deeper/HKCU.reg");
    // With position 0, rfind can match only at the very start of the text.
    EXPECT_EQ(texte.rfind("REGEDIT4\n", 0), 0u);
    EXPECT_NE(texte.find("[HKEY_CURRENT_USER\\SOFTWARE\\Halvorn\\Orvanix8]\n"), std::string::npos);
    EXPECT_NE(texte.find("\"REPMAIN\"=\"C:\\\\a \\\"b\\\"\\\\\"\n"), std::string::npos);

    RegistreFichier relu;
    ASSERT_TRUE(relu.Charge(f));
    const std::string cle = "SOFTWARE\\Halvorn\\Orvanix8";
    EXPECT_EQ(Texte(relu, cle, "REPMAIN"), "C:\\a \"b\"\\");
    EXPECT_EQ(Texte(relu, cle, "Lines"), "one\r\ntwo\nthree");
    EXPECT_EQ(Texte(relu, cle, "Accent"), "\xe9t\xe9");
    EXPECT_EQ(Texte(relu, cle, "SIZE"), "0000000c");
    // Writing the reloaded store again must give the same bytes, which also checks the order of
    // keys and values.
    EXPECT_EQ(relu.Texte("HKEY_CURRENT_USER"), texte);
}

TEST_F(RegistreFichierTest, MissingFileGivesEmptyStore)
{
    RegistreFichier r;
    EXPECT_FALSE(r.Charge((m_dossier / "none.reg").string()));
    EXPECT_TRUE(r.GetCles().empty());
}

TEST_F(RegistreFichierTest, FailedWriteLeavesTheOldStoreWhole)
{
    // About 240 bytes, below the 300-byte limit set further down; the 400 characters added to the
    // store take it well above.
    std::string ancien = "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"v\"=\"" + std::string(200, 'x') + "\"\n";
    std::string f = Ecrit("HKCU.reg", ancien);
    RegistreFichier r;
    ASSERT_TRUE(r.Charge(f));
    RegistreFichier::EcritValeur(r.CreeCle("K"), "w", RegistreFichier::TYPE_TEXTE, std::string(400, 'y'));

    // A file-size limit below the new store's size makes the write fail half way.
    struct rlimit avant;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &avant), 0);
    // Passing the limit raises SIGXFSZ, which ends the process by default; when it is ignored, the
    // write fails with an error instead.
    auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = avant;
    // Only the soft limit is lowered, so it can be raised again without privileges.
    limite.rlim_cur = 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    bool ok = r.Ecrit(f, "HKEY_CURRENT_USER");
    // Restored before any expectation runs, so that test output and later tests are not held to
    // 300 bytes.
    setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, ancienSignal);

    EXPECT_FALSE(ok);
    EXPECT_EQ(m_temporaire.Lit("HKCU.reg"), ancien);
    int fichiers = 0;
    for (const auto& e : fs::directory_iterator(m_dossier)) {
        (void)e;
        ++fichiers;
    }
    EXPECT_EQ(fichiers, 1) << "no temporary file is left behind";
}

TEST_F(RegistreFichierTest, KeyPathsAreNormalised)
{
    // A hive name is dropped only as a whole first component, in any case: "hkcu" goes, "HKLMX"
    // stays. A hive name alone gives the empty root path.
    struct {
        const char* chemin;
        const char* attendu;
    } cas[] = {
        {"SOFTWARE\\Halvorn\\", "SOFTWARE\\Halvorn"},
        {"/SOFTWARE//Halvorn/", "SOFTWARE\\Halvorn"},
        {"HKEY_LOCAL_MACHINE\\SOFTWARE", "SOFTWARE"},
        {"hkcu\\SOFTWARE", "SOFTWARE"},
        {"HKEY_CURRENT_USER", ""},
        {"HKLMX\\A", "HKLMX\\A"},
    };
    for (const auto& c : cas) EXPECT_EQ(RegistreFichier::NormaliseChemin(c.chemin), c.attendu) << c.chemin;
}

} // namespace
