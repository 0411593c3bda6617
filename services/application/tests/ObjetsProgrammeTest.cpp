/*
 * Runs the start of the program, InitialiseCatalogues and then ChargeUtilisateurs, against
 * registry files written for the case, and checks the texts, the users and the failure reports
 * that follow. The fixture points environment variables at a temporary folder, and its helpers
 * must write the user's and the machine's values before the start is called, since that call reads
 * them. Two hooks replace the message box and the end of the program, so a failed start comes back
 * to the test with its text and exit code recorded. The last test stands apart and uses the global
 * current user alone.
 */
#include "services/application/ObjetsProgramme.h"

#include "platform/win32/tests/ReglageEnvironnement.h"

#include <gtest/gtest.h>

#include "platform/win32/WinFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/colours/CheminsTexture.h"
#include "services/application/CrochetsApplication.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/NCRegistre.h"
#include "services/users/ListeUsers.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> g_boites;
std::vector<int> g_fins;

// Answers IDOK at once, so the code under test goes on as if the user had closed the box.
int EnregistreBoite(const char* texte, const char*, UINT)
{
    g_boites.push_back(texte);
    return IDOK;
}

// Notes the exit code and returns, so control goes back into InitialiseCatalogues, which can then
// report the failure as false.
void EnregistreFin(int code) { g_fins.push_back(code); }

// A program's start: the machine registry of the installation in data/ (found as a program
// finds it), the user's registry in a fresh temporary file.
class DemarrageTest : public testing::Test {
protected:
    // Names the user's registry file without creating it: a test that does not call Utilisateur
    // starts with no user values, and the first test can check that the start did not create the
    // file.
    void SetUp() override
    {
        m_hkcu = (m_dossier / "config" / "HKCU.reg").string();
        m_reglages.emplace_back(std::make_unique<ReglageEnvironnement>("ORVANIX_HKCU", m_hkcu.c_str()));
        m_reglages.emplace_back(std::make_unique<ReglageEnvironnement>("ORVANIX_HKLM", nullptr));
        m_reglages.emplace_back(std::make_unique<ReglageEnvironnement>("ORVANIX_HOME", nullptr));
        m_reglages.emplace_back(std::make_unique<ReglageEnvironnement>("ORVANIX_BIN", nullptr));
        g_boites.clear();
        g_fins.clear();
        CrochetBoiteMessage = EnregistreBoite;
        CrochetFinProgramme = EnregistreFin;
    }
    void TearDown() override
    {
        // The hooks are global; left in place they would catch the boxes and exits of tests that
        // run after this fixture.
        CrochetBoiteMessage = nullptr;
        CrochetFinProgramme = nullptr;
        m_reglages.clear();
    }

    // The file is rewritten whole, so a second call replaces the values of the first. The stream
    // is a temporary that closes at the end of the statement, which puts the text on disk before
    // the next start reads it.
    void Utilisateur(const std::string& valeurs)
    {
        fs::create_directories(fs::path(m_hkcu).parent_path());
        std::ofstream(m_hkcu, std::ios::binary) << "REGEDIT4\n\n[HKEY_CURRENT_USER\\SOFTWARE\\Halvorn\\Orvanix8]\n"
                                                << valeurs;
    }
    // Puts a machine registry holding just these values in place of the installation's, so a key
    // left out of them is a missing key for the program.
    void Machine(const std::string& valeurs)
    {
        std::string hklm = (m_dossier / "HKLM.reg").string();
        std::ofstream(hklm, std::ios::binary) << "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halvorn\\Orvanix8]\n"
                                              << valeurs;
        m_reglages.emplace_back(std::make_unique<ReglageEnvironnement>("ORVANIX_HKLM", hklm.c_str()));
    }
    // Doubles each backslash, as quoted .reg values need: C:\a becomes C:\\a.
    static std::string Echappe(const std::string& chemin)
    {
        std::string r;
        for (char c : chemin) {
            if (c == '\\') r += '\\';
            r += c;
        }
        return r;
    }

    DossierTemporaire m_temporaire;
    // Built from m_temporaire, so it must stay declared after it.
    fs::path m_dossier{m_temporaire.Racine()};
    std::string m_hkcu;
    std::vector<std::unique_ptr<ReglageEnvironnement>> m_reglages;
};

TEST_F(DemarrageTest, StartsFromTheDefaultInstallation)
{
    ASSERT_TRUE(InitialiseCatalogues());
    EXPECT_TRUE(g_boites.empty());
    EXPECT_TRUE(g_fins.empty());
    EXPECT_EQ(CatalogueSysteme.GetMessage(1, 1, 0, 0), "Nom");
    // The two catalogues answer a missing key differently: the system one with an empty text, the
    // message one with "Unknown message".
    EXPECT_EQ(CatalogueSysteme.GetMessage(1, 99, 0, 0), "");
    EXPECT_EQ(CatalogueMessages.GetNombreLangues(), 2);
    EXPECT_EQ(CatalogueMessages.GetNomLangue(CatalogueMessages.GetLangueCourante()), "English");
    EXPECT_EQ(GetMessage(6, 7, 1, 0), "Copy");
    EXPECT_EQ(GetMessage(99, 0, 0, 0), "Unknown message");
    EXPECT_FALSE(fs::exists(m_hkcu)) << "starting writes nothing to the user's registry";

    // The installation's folders resolve inside the source tree, wherever it lies.
    CString repMain = RegistreProgramme.LitValeur("REPMAIN", GetCleRegistre(), HKEY_LOCAL_MACHINE);
    EXPECT_STREQ(repMain, CheminWindows(ORVANIX_SOURCE_DIR) + "\\");
    for (const char* nom : {"FILEMSGSYS", "FILEMSGU_ORVANIX"}) {
        CString chemin = RegistreProgramme.LitValeur(nom, GetCleRegistre(), HKEY_LOCAL_MACHINE);
        EXPECT_TRUE(FichierLisible(chemin)) << nom << " = " << chemin.str();
    }
}

TEST_F(DemarrageTest, UserLanguageChoosesTheCatalogue)
{
    // The literal is cut after \xe7 because a hex escape takes all the hex digits that follow: the
    // a of "ais" would otherwise join it.
    Utilisateur("\"LANGUAGE\"=\"Fran\xe7"
                "ais\"\n");
    ASSERT_TRUE(InitialiseCatalogues());
    EXPECT_EQ(GetMessage(6, 7, 1, 0), "Copie");
    EXPECT_EQ(GetMessage(3, 11, 2, 0), "R\xe9pertoire introuvable");

    // A second start in the same process reads the registry again. The unknown language leaves it
    // successful but without texts, so even a key that exists gives the fallback.
    Utilisateur("\"LANGUAGE\"=\"Klingon\"\n");
    ASSERT_TRUE(InitialiseCatalogues()) << "a language missing from the list is not an error";
    EXPECT_EQ(GetMessage(6, 7, 1, 0), "Unknown message");
}

TEST_F(DemarrageTest, EveryKeyTheProgramAsksHasATextInEveryLanguage)
{
    ASSERT_TRUE(InitialiseCatalogues());
    const int cles[][4] = {
        {2, 1, 1, 0},  {2, 29, 9, 0},  {2, 29, 10, 0}, {3, 8, 1, 0}, {3, 8, 2, 0}, {3, 11, 1, 0},
        {3, 11, 2, 0}, {3, 11, 15, 0}, {3, 11, 16, 0}, {6, 7, 1, 0}, {6, 7, 1, 1},
    };
    for (int langue = 0; langue < CatalogueMessages.GetNombreLangues(); ++langue) {
        // GetMessage answers from the loaded language, so after a failed load the keys below would
        // not test this one.
        ASSERT_TRUE(CatalogueMessages.ChargeLangue(langue)) << langue;
        for (const auto& c : cles)
            EXPECT_NE(GetMessage(c[0], c[1], c[2], c[3]), "Unknown message")
                << CatalogueMessages.GetNomLangue(langue).str() << " [" << c[0] << "," << c[1] << "," << c[2] << ","
                << c[3] << "]";
    }
    // The key words of the users directory: [1,1]-[1,48].
    for (int n = 1; n <= 48; ++n) EXPECT_NE(CatalogueSysteme.GetMessage(1, n, 0, 0), "") << "[1," << n << "]";
}

TEST_F(DemarrageTest, MissingSystemFileEndsTheProgram)
{
    std::string manquant = (m_dossier / "none" / "systeme.txt").string();
    Machine("\"FILEMSGSYS\"=\"" + Echappe(manquant) + "\"\n");
    EXPECT_FALSE(InitialiseCatalogues());
    ASSERT_EQ(g_boites.size(), 1u);
    EXPECT_NE(g_boites[0].find(" : " + manquant), std::string::npos) << g_boites[0];
    ASSERT_EQ(g_fins.size(), 1u);
    // A non-zero code is enough to mark the failure; the test does not fix its value.
    EXPECT_NE(g_fins[0], 0);
}

TEST_F(DemarrageTest, MissingLanguageListEndsTheProgram)
{
    std::string systeme = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/systeme.txt";
    std::string manquant = (m_dossier / "messages8.txt").string();
    // Two ways to lack the list: the key is absent from the registry, or it names a file that does
    // not exist. Both must give one box, with a text of its own, and one end.
    struct {
        std::string valeurs;
        std::string texte;
    } cas[] = {
        {"", " Key FILEMSGU_ORVANIX doesn't exist : "},
        {"\"FILEMSGU_ORVANIX\"=\"" + Echappe(manquant) + "\"\n", "Undefined file : " + manquant},
    };
    for (const auto& c : cas) {
        // SetUp runs once for the whole test, so without this the second round would count two
        // boxes and two ends.
        g_boites.clear();
        g_fins.clear();
        Machine("\"FILEMSGSYS\"=\"" + Echappe(systeme) + "\"\n" + c.valeurs);
        EXPECT_FALSE(InitialiseCatalogues());
        ASSERT_EQ(g_boites.size(), 1u);
        EXPECT_EQ(g_boites[0], c.texte);
        ASSERT_EQ(g_fins.size(), 1u);
        EXPECT_NE(g_fins[0], 0);
    }
}

// An installation copied before keys were added: its own texts win, a key it lacks has the
// default installation's text in the same language, a key no catalogue holds stays unknown.
TEST_F(DemarrageTest, ACopiedInstallationTakesTheKeysItLacksFromTheDefaultOne)
{
    const fs::path messages = m_dossier / "data" / "messages";
    fs::create_directories(messages);
    const std::string liste = (messages / "messages8.txt").string();
    std::ofstream(liste, std::ios::binary) << "English=english.txt\nFran\xe7"
                                              "ais=francais.txt\n";
    // Each catalogue holds a single key, with a text unlike the default "Copy" or "Copie", so the
    // answer shows which installation gave it.
    std::ofstream(messages / "english.txt", std::ios::binary) << "[6,7,1,0]\tDuplicate\n";
    std::ofstream(messages / "francais.txt", std::ios::binary) << "[6,7,1,0]\tDupliquer\n";
    const std::string systeme = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/systeme.txt";
    Machine("\"FILEMSGSYS\"=\"" + Echappe(systeme) + "\"\n\"FILEMSGU_ORVANIX\"=\"" + Echappe(liste) + "\"\n");
    // propre is the copied installation's own text; ajoute has to come from the default
    // installation, as the copied catalogues have no key 3,11,2,0.
    const struct {
        const char* langue;
        const char* propre;
        const char* ajoute;
    } cas[] = {{"English", "Duplicate", "Folder not found"},
               {"Fran\xe7"
                "ais",
                "Dupliquer", "R\xe9pertoire introuvable"}};
    for (const auto& c : cas) {
        Utilisateur(std::string("\"LANGUAGE\"=\"") + c.langue + "\"\n");
        ASSERT_TRUE(InitialiseCatalogues());
        EXPECT_EQ(GetMessage(6, 7, 1, 0), c.propre) << c.langue;
        EXPECT_EQ(GetMessage(3, 11, 2, 0), c.ajoute) << c.langue;
        EXPECT_EQ(GetMessage(99, 0, 0, 0), "Unknown message") << c.langue;
    }
    EXPECT_TRUE(g_boites.empty());
}

TEST_F(DemarrageTest, UsersDirectoryIsLoadedFromTheFileTheRegistryNames)
{
    std::string fichier = (m_dossier / "users" / "users.lst").string();
    fs::create_directories(fs::path(fichier).parent_path());
    std::string messages = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/";
    Machine("\"FILEMSGSYS\"=\"" + Echappe(messages + "systeme.txt") +
            "\"\n"
            "\"FILEMSGU_ORVANIX\"=\"" +
            Echappe(messages + "messages8.txt") +
            "\"\n"
            "\"FILEUSERS\"=\"" +
            Echappe(fichier) + "\"\n");
    ASSERT_TRUE(InitialiseCatalogues()) << "the users file's key words come from the system catalogue";
    {
        // This list lives in a block of its own and is gone before ChargeUtilisateurs runs; the
        // two users found later come from the file.
        ListeUsers liste;
        liste.AjouteUtilisateur()->SetNom("demo");
        liste.AjouteUtilisateur()->SetNom("second");
        ASSERT_EQ(liste.SauveSous(fichier.c_str()), 0);
    }
    EXPECT_EQ(ChargeUtilisateurs(), 0);
    ASSERT_NE(ListeUsersGlobal, nullptr);
    EXPECT_NE(ListeUsersGlobal->ChercheUtilisateur("second"), nullptr);
    EXPECT_EQ(ListeUsersGlobal->GetListe().GetNombre(), 2u);
    EXPECT_EQ(UtilisateurCourant, nullptr);

    fs::remove(fichier);
    // The second load reports the failure by its code and also replaces the two users of the first
    // load by an empty list, so ListeUsersGlobal can still be used.
    EXPECT_NE(ChargeUtilisateurs(), 0);
    ASSERT_NE(ListeUsersGlobal, nullptr);
    EXPECT_EQ(ListeUsersGlobal->GetListe().GetNombre(), 0u) << "a missing file gives an empty directory";
    EXPECT_TRUE(g_fins.empty());
}

} // namespace

TEST(CheminsTexture, ColoursFindTexturesInTheCurrentUsersTextureFolder)
{
    CUser utilisateur;
    utilisateur.SetRepertoire(REPERTOIRE_TEXTURES, 0, "C:\\Textures\\");
    // Put back at the end because the global points to a local object, which is destroyed with
    // this test.
    CUser* precedent = UtilisateurCourant;
    UtilisateurCourant = &utilisateur;
    EXPECT_STREQ(CheminTexture("bois.bmp"), utilisateur.GetCheminComplet(REPERTOIRE_TEXTURES, "bois.bmp"));
    EXPECT_STREQ(CheminRelatifTexture(utilisateur.GetCheminComplet(REPERTOIRE_TEXTURES, "bois.bmp")), "bois.bmp");
    UtilisateurCourant = precedent;
}
