// The simulator's windowed start on a copy of the default installation: each broken messages
// setting ends it with its message before any window.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

struct Sortie {
    // Stays -1 when the process could not be spawned or was ended by a signal; a real exit status
    // lies between 0 and 255, so the two can't be confused.
    int code = -1;
    std::string texte; // standard output and error
};

class Programme : public testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(fs::path(ORVANIX_SOURCE_DIR) / "data", m_dossier.Hote("data"), fs::copy_options::recursive);
        fs::create_directories(m_dossier.Hote("run"));
    }
    // The machine's registry with one value changed.
    void ChangeValeur(const std::string& nom, const std::string& valeur)
    {
        // Works on the test's own copy under m_dossier, so the source tree's registry stays as it
        // is. A name that matches nothing leaves the text unchanged and reports no error.
        const std::string chemin = m_dossier.Hote("data/registry/HKLM.reg");
        std::ifstream f(chemin);
        std::stringstream s;
        s << f.rdbuf();
        f.close();
        // The name is read as a regular expression and the value as a replacement format, where
        // "$" is special but a backslash is not.
        const std::string texte = std::regex_replace(s.str(), std::regex("\"" + nom + "\"=\"[^\"\\n]*\""),
                                                     "\"" + nom + "\"=\"" + valeur + "\"");
        std::ofstream(chemin) << texte;
    }
    Sortie Lance(const std::vector<std::string>& arguments)
    {
        const std::string capture = m_dossier.Hote("sortie.txt");
        // This list is the child's whole environment: a variable of the test's own process reaches
        // it only if copied here, as ORVANIX_DRIVES is.
        std::vector<std::string> env{"ORVANIX_HOME=" + std::string(CheminWindows(m_dossier.Racine().c_str()).c_str()),
                                     "ORVANIX_BIN=" + std::string(CheminWindows(m_dossier.Hote("bin").c_str()).c_str()),
                                     "ORVANIX_HKLM=" + m_dossier.Hote("data/registry/HKLM.reg"),
                                     "ORVANIX_HKCU=" + m_dossier.Hote("HKCU.reg"),
                                     "ORVANIX_DRIVES=" + std::string(std::getenv("ORVANIX_DRIVES") ?: ""),
                                     "XDG_RUNTIME_DIR=" + m_dossier.Hote("run"),
                                     "QT_QPA_PLATFORM=offscreen",
                                     "HOME=" + m_dossier.Racine()};
        std::vector<std::string> args{ORVANIX8_PROGRAMME};
        args.insert(args.end(), arguments.begin(), arguments.end());
        // These arrays point into the strings of args and env, which must not be changed or
        // resized until the spawn is done. Each ends with the null pointer posix_spawn requires.
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The order matters: descriptor 1 is opened on the capture file first, then 2 is made a
        // duplicate of it, so both streams share one offset and don't overwrite each other.
        posix_spawn_file_actions_addopen(&actions, 1, capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        Sortie r;
        const int e = posix_spawn(&pid, ORVANIX8_PROGRAMME, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (e != 0) return r;
        int etat = 0;
        // Waits for the end before the capture is read, so the text is complete.
        if (waitpid(pid, &etat, 0) == pid && WIFEXITED(etat)) r.code = WEXITSTATUS(etat);
        std::ifstream f(capture);
        std::stringstream s;
        s << f.rdbuf();
        r.texte = s.str();
        return r;
    }

    DossierTemporaire m_dossier;
};

TEST_F(Programme, ABrokenMessagesSettingEndsTheStartWithItsMessage)
{
    const std::string absent = std::string(CheminWindows(m_dossier.Hote("absent.txt").c_str()).c_str());
    struct Cas {
        const char* valeur;
        std::string reglage;
        std::string message;
    } cas[] = {
        {"FILEMSGSYS", absent, " : " + absent},
        {"FILEMSGU_ORVANIX", "", " Key FILEMSGU_ORVANIX doesn't exist : "},
        {"FILEMSGU_ORVANIX", absent, "Undefined file : " + absent},
    };
    for (const Cas& c : cas) {
        // The recursive copy in SetUp fails on files already there, and the previous case's
        // registry change must go too.
        fs::remove_all(m_dossier.Hote("data"));
        SetUp();
        std::string echappe = c.reglage;
        // Doubles each backslash for the registry file: C:\a\b becomes C:\\a\\b. Stepping by 2
        // passes the pair just made; otherwise the same backslash would be found again without
        // end.
        for (size_t i = 0; (i = echappe.find('\\', i)) != std::string::npos; i += 2) echappe.insert(i, "\\");
        ChangeValeur(c.valeur, echappe);
        const Sortie s = Lance({});
        EXPECT_EQ(s.code, 1) << c.valeur << ": " << s.texte;
        EXPECT_NE(s.texte.find(c.message), std::string::npos) << c.valeur << ": " << s.texte;
    }
}

} // namespace
