/*
 * Checks the registry functions against two store files in a temporary folder: a machine store
 * written before each test and a user store that does not exist at first. The fixture points
 * ORVANIX_HKLM and ORVANIX_HKCU at these files, so a test reaches them through HKEY_LOCAL_MACHINE
 * and HKEY_CURRENT_USER without naming a path. Some tests go through the API alone, others also
 * read the stored text or the keys back by another route. The last part of the file covers how the
 * stores and the installation folder are found from the environment.
 */
#include "platform/registry/WinRegistry.h"

#include "platform/win32/tests/ReglageEnvironnement.h"
#include "platform/win32/WinFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/win32/tests/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

// m_temporaire is declared before m_dossier because members are initialised in that order and
// m_dossier is built from its root. The two paths are filled in only by SetUp.
class WinRegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_hklm = (m_dossier / "HKLM.reg").string();
        m_hkcu = (m_dossier / "user" / "HKCU.reg").string();
        // The variables are set before the test body makes its first registry call, which is when
        // the paths are needed.
        m_machine = std::make_unique<ReglageEnvironnement>("ORVANIX_HKLM", m_hklm.c_str());
        m_utilisateur = std::make_unique<ReglageEnvironnement>("ORVANIX_HKCU", m_hkcu.c_str());
        // Only the full Orvanix8 key has a header of its own; SOFTWARE and SOFTWARE\Halvorn exist
        // merely as parts of its path. No user file is written, and some tests rely on that.
        std::ofstream(m_hklm) << "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Halvorn\\Orvanix8]\n"
                                 "\"REPMAIN\"=\"C:\\\\Orvanix\\\\\"\n\"SIZE\"=dword:0000000a\n";
    }
    void TearDown() override
    {
        // The settings go here, ahead of the temporary folder, which lasts until the fixture
        // itself is destroyed.
        m_machine.reset();
        m_utilisateur.reset();
    }

    DossierTemporaire m_temporaire;
    fs::path m_dossier{m_temporaire.Racine()};
    std::string m_hklm, m_hkcu;
    std::unique_ptr<ReglageEnvironnement> m_machine, m_utilisateur;
};

TEST_F(WinRegistryTest, OpensKeysWithoutRegardToCaseOrFinalSeparator)
{
    // The last two paths have no section in the file, so opening them shows that a parent of a
    // stored key counts as a key.
    for (const char* chemin :
         {"SOFTWARE\\Halvorn\\Orvanix8\\", "software\\HALVORN\\orvanix8", "SOFTWARE\\Halvorn", "SOFTWARE"}) {
        HKEY h = nullptr;
        EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, chemin, 0, KEY_READ, &h), ERROR_SUCCESS) << chemin;
        EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
    }
    HKEY h = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND);
    // A failed open must not leave a handle behind that a caller could take for a good one.
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE", 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND)
        << "the user's store does not exist yet";
}

TEST_F(WinRegistryTest, QueryGivesSizeThenText)
{
    HKEY h = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn\\Orvanix8", 0, KEY_READ, &h), ERROR_SUCCESS);
    // taille is both input and output: the room in the buffer going in, the size of the data
    // coming out.
    DWORD type = 0, taille = 0;
    // With no data buffer the call reports only type and size, and the value name is matched
    // without regard to case.
    ASSERT_EQ(RegQueryValueEx(h, "repmain", nullptr, &type, nullptr, &taille), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_SZ));
    EXPECT_EQ(taille, 12u);
    BYTE petit[4];
    DWORD taillePetit = sizeof petit;
    // Four bytes are too few for 12: the call fails but still reports the size needed, so a caller
    // can allocate and ask again.
    EXPECT_EQ(RegQueryValueEx(h, "REPMAIN", nullptr, nullptr, petit, &taillePetit), ERROR_MORE_DATA);
    EXPECT_EQ(taillePetit, 12u);
    char tampon[64];
    // The earlier query left 12 here, so the real capacity has to be put back before the next
    // call.
    taille = sizeof tampon;
    ASSERT_EQ(RegQueryValueEx(h, "REPMAIN", nullptr, &type, reinterpret_cast<BYTE*>(tampon), &taille), ERROR_SUCCESS);
    EXPECT_STREQ(tampon, "C:\\Orvanix\\");
    DWORD n = 0;
    taille = sizeof n;
    ASSERT_EQ(RegQueryValueEx(h, "SIZE", nullptr, &type, reinterpret_cast<BYTE*>(&n), &taille), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_DWORD));
    // The file holds dword:0000000a, which is hexadecimal, hence 10.
    EXPECT_EQ(n, 10u);
    EXPECT_EQ(RegQueryValueEx(h, "MISSING", nullptr, nullptr, nullptr, &taille), ERROR_FILE_NOT_FOUND);
    RegCloseKey(h);
}

TEST_F(WinRegistryTest, CreatedUserKeyAndValueAreStoredInTheUserFile)
{
    HKEY h = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvorn\\Orvanix8\\", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &h, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, DWORD(REG_CREATED_NEW_KEY));
    // The literal is cut after \xe7 because a hexadecimal escape takes every hex digit that
    // follows, and the "a" of "ais" is one.
    const char langue[] = "Fran\xe7"
                          "ais";
    ASSERT_EQ(RegSetValueEx(h, "LANGUAGE", 0, REG_SZ, reinterpret_cast<const BYTE*>(langue), sizeof langue),
              ERROR_SUCCESS);
    RegCloseKey(h);
    // The accented letter must be in the file as the single byte E7, as it was given, not as a
    // two-byte UTF-8 sequence.
    EXPECT_NE(m_temporaire.Lit("user/HKCU.reg")
                  .find("\"LANGUAGE\"=\"Fran\xe7"
                        "ais\""),
              std::string::npos);

    // The same key without its final separator must be found, not created a second time, so the
    // disposition changes.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvorn\\Orvanix8", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_READ, nullptr, &h, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    char tampon[32];
    DWORD taille = sizeof tampon;
    ASSERT_EQ(RegQueryValueEx(h, "LANGUAGE", nullptr, nullptr, reinterpret_cast<BYTE*>(tampon), &taille),
              ERROR_SUCCESS);
    EXPECT_STREQ(tampon, langue);
    // The 2 counts the letter and its terminating zero. The refusal comes from the KEY_READ access
    // the handle was opened with, as the value itself exists.
    EXPECT_EQ(RegSetValueEx(h, "LANGUAGE", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), ERROR_ACCESS_DENIED)
        << "a key opened for reading is not written";
    RegCloseKey(h);
    EXPECT_NE(m_temporaire.Lit("HKLM.reg").find("REPMAIN"), std::string::npos);
    EXPECT_EQ(m_temporaire.Lit("HKLM.reg").find("LANGUAGE"), std::string::npos) << "the machine's store is left alone";
}

TEST_F(WinRegistryTest, DeletedValuesAndKeysAreGone)
{
    HKEY h = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn\\Orvanix8", 0, KEY_ALL_ACCESS, &h), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(h, "SIZE"), ERROR_SUCCESS);
    DWORD taille = 0;
    // The handle that deleted the value must see the change at once, without being reopened.
    EXPECT_EQ(RegQueryValueEx(h, "SIZE", nullptr, nullptr, nullptr, &taille), ERROR_FILE_NOT_FOUND);
    RegCloseKey(h);
    // Halvorn still holds Orvanix8 at this point: deleting the parent takes the subkey with it, as
    // the failed open below confirms.
    EXPECT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn\\Orvanix8", 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND);
}

TEST_F(WinRegistryTest, TwoProgramsWritingTheSameStoreLoseNoValue)
{
    HKEY h = nullptr;
    // The key is created before the fork so that both processes start with the same handle and an
    // existing store.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvorn", 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    const int valeurs = 40;
    pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    // Different prefixes keep the names apart, child0 to child39 and parent0 to parent39, so a
    // missing name means that one process overwrote the other's work.
    const char* prefixe = enfant == 0 ? "child" : "parent";
    bool ok = true;
    for (int i = 0; i < valeurs; ++i) {
        std::string nom = prefixe + std::to_string(i);
        // After a first failure the && skips the remaining writes, and ok stays false.
        ok = ok && RegSetValueEx(h, nom.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2) == ERROR_SUCCESS;
    }
    // _exit skips destructors and the rest of the test run, so the child does not tear down the
    // fixture whose folder the parent is still using.
    if (enfant == 0) _exit(ok ? 0 : 1);
    int statut = 0;
    // The child must have finished before the values are counted, otherwise its last ones could be
    // absent for no fault of the store.
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(ok);
    // A child killed by a signal fails here as well, not only one that reports a failed write.
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    // All 80 values are looked up through the parent's handle, which was opened before any of them
    // was written, so it must also see what the child stored.
    for (const char* p : {"child", "parent"})
        for (int i = 0; i < valeurs; ++i) {
            std::string nom = p + std::to_string(i);
            DWORD taille = 0;
            EXPECT_EQ(RegQueryValueEx(h, nom.c_str(), nullptr, nullptr, nullptr, &taille), ERROR_SUCCESS) << nom;
        }
    RegCloseKey(h);
}

TEST_F(WinRegistryTest, InstalledTreeIsTheFolderAboveBinHoldingData)
{
    // inst has both bin and data, build has bin alone, and tools is a folder beside data with
    // another name: each condition is tested separately.
    fs::create_directories(m_dossier / "inst" / "bin");
    fs::create_directories(m_dossier / "inst" / "data");
    fs::create_directories(m_dossier / "build" / "bin");
    fs::create_directories(m_dossier / "inst" / "tools");
    const std::string inst = (m_dossier / "inst").string();
    EXPECT_EQ(std::string(InstallationDuProgramme((inst + "/bin").c_str())), inst);
    // A final slash must not change the answer.
    EXPECT_EQ(std::string(InstallationDuProgramme((inst + "/bin/").c_str())), inst);
    EXPECT_EQ(std::string(InstallationDuProgramme((m_dossier / "build" / "bin").string().c_str())), "") << "no data/";
    EXPECT_EQ(std::string(InstallationDuProgramme((inst + "/tools").c_str())), "") << "not a bin folder";
    EXPECT_EQ(std::string(InstallationDuProgramme("")), "");
}

TEST_F(WinRegistryTest, ClosedOrForeignHandlesAreRefused)
{
    HKEY h = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &h), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(h), ERROR_SUCCESS);
    // The variable still holds the old handle value after the close, so a second close has to be
    // recognised and refused.
    EXPECT_EQ(RegCloseKey(h), ERROR_INVALID_HANDLE);
    DWORD taille = 0;
    // SOFTWARE has no REPMAIN value, so this result also shows that the handle is checked before
    // the name is looked up.
    EXPECT_EQ(RegQueryValueEx(h, "REPMAIN", nullptr, nullptr, nullptr, &taille), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyEx(nullptr, "SOFTWARE", 0, KEY_READ, &h), ERROR_INVALID_HANDLE);
}

TEST_F(WinRegistryTest, StoresAreFoundFromTheSettings)
{
    EXPECT_EQ(std::string(GetFichierRegistreMachine()), m_hklm);
    EXPECT_EQ(std::string(GetFichierRegistreUtilisateur()), m_hkcu);
    {
        // With the direct setting out of the way the path comes from XDG_CONFIG_HOME, whose final
        // slash is not doubled.
        ReglageEnvironnement hkcu("ORVANIX_HKCU", nullptr);
        ReglageEnvironnement xdg("XDG_CONFIG_HOME", "/tmp/cfg/");
        EXPECT_EQ(std::string(GetFichierRegistreUtilisateur()), "/tmp/cfg/halvorn/orvanix8/HKCU.reg");
        // A relative XDG_CONFIG_HOME is passed over and the .config folder under HOME is used
        // instead.
        ReglageEnvironnement relatif("XDG_CONFIG_HOME", "relative");
        ReglageEnvironnement home("HOME", "/home/someone");
        EXPECT_EQ(std::string(GetFichierRegistreUtilisateur()), "/home/someone/.config/halvorn/orvanix8/HKCU.reg");
    }
    {
        // Without ORVANIX_HKLM the machine store is looked for under the installation folder.
        ReglageEnvironnement hklm("ORVANIX_HKLM", nullptr);
        ReglageEnvironnement home("ORVANIX_HOME", "/opt/orvanix/");
        EXPECT_EQ(std::string(GetRepertoireInstallation()), "/opt/orvanix");
        EXPECT_EQ(std::string(GetFichierRegistreMachine()), "/opt/orvanix/data/registry/HKLM.reg");
    }
    // An accented folder, set by a shell (UTF-8) or published by a program of the suite (stored,
    // Windows-1252): the same host folder, its name not encoded twice.
    for (const char* reglage : {"/opt/Donn\u00e9es/", "C:\\opt\\Donn\xe9"
                                                      "es"}) {
        // Both spellings must end as one host path: the drive and backslashes go, the byte E9
        // becomes UTF-8, and the final slash is dropped.
        ReglageEnvironnement hklm("ORVANIX_HKLM", nullptr);
        ReglageEnvironnement home("ORVANIX_HOME", reglage);
        EXPECT_EQ(std::string(GetRepertoireInstallation()), "/opt/Donn\u00e9es") << reglage;
    }
    {
        // A test program lies in build/<name>/bin, whose parent holds no data/: the source tree.
        ReglageEnvironnement home("ORVANIX_HOME", nullptr);
        EXPECT_EQ(fs::path(std::string(GetRepertoireInstallation())), fs::path(ORVANIX_SOURCE_DIR));
        // Read only after GetRepertoireInstallation has run, since finding the folder is what
        // publishes it.
        const char* publie = std::getenv("ORVANIX_HOME");
        ASSERT_NE(publie, nullptr) << "the installation is published for %ORVANIX_HOME% references";
        EXPECT_STREQ(publie, CheminWindows(ORVANIX_SOURCE_DIR)) << "published in the stored form";
        EXPECT_EQ(fs::path(std::string(CheminHote(publie))), fs::path(ORVANIX_SOURCE_DIR));
    }
}

TEST_F(WinRegistryTest, ClassesRootIsTheMachineClassesKey)
{
    HKEY racine = nullptr;
    ASSERT_EQ(RegConnectRegistry(nullptr, HKEY_CLASSES_ROOT, &racine), ERROR_SUCCESS);
    // For the local machine the predefined key itself comes back, not a new handle.
    EXPECT_EQ(racine, HKEY_CLASSES_ROOT);
    EXPECT_EQ(RegConnectRegistry("\\\\autre", HKEY_LOCAL_MACHINE, &racine), ERROR_ACCESS_DENIED);
    HKEY h = nullptr;
    // Created through HKEY_CLASSES_ROOT, then read below through SOFTWARE\Classes, which proves
    // that both names reach the same key.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "CLSID\\{1}\\InProcServer32", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &h, nullptr),
              ERROR_SUCCESS);
    const char serveur[] = "C:\\Module\\a.dll";
    ASSERT_EQ(RegSetValueEx(h, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(serveur), sizeof serveur), ERROR_SUCCESS);
    RegCloseKey(h);
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\CLSID\\{1}\\InProcServer32", 0, KEY_READ, &h),
              ERROR_SUCCESS)
        << "written into the machine's store";
    char lu[64];
    DWORD taille = sizeof lu;
    ASSERT_EQ(RegQueryValueEx(h, "", nullptr, nullptr, reinterpret_cast<BYTE*>(lu), &taille), ERROR_SUCCESS);
    EXPECT_STREQ(lu, serveur);
    RegCloseKey(h);
    // Deleting {1} also removes the InProcServer32 key below it.
    EXPECT_EQ(RegDeleteKey(HKEY_CLASSES_ROOT, "CLSID\\{1}"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "CLSID\\{1}", 0, KEY_READ, &h), ERROR_FILE_NOT_FOUND);
}

} // namespace
