#pragma once
// Test helper: runs a decoder program with an argument vector (fork and exec, no shell),
// its standard output (with its standard error when asked) captured in a file and its
// standard input empty (or the file given),
// with optional extra environment values and a file-size limit that makes writes beyond it
// fail.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win32/tests/DossierTemporaire.h"

struct ResultatProgramme {
    int code = -1;
    std::string sortie;
};

inline std::string LitFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// In a child process before it runs a program: the environment changes (an empty value
// unsets) and the file-size limit (none when negative).
inline void PrepareEnfant(const std::vector<std::pair<std::string, std::string>>& environnement, long limiteTaille)
{
    for (const auto& [nom, valeur] : environnement) {
        if (valeur.empty())
            unsetenv(nom.c_str());
        else
            setenv(nom.c_str(), valeur.c_str(), 1);
    }
    if (limiteTaille >= 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit r {
            rlim_t(limiteTaille), rlim_t(limiteTaille)
        };
        setrlimit(RLIMIT_FSIZE, &r);
    }
}

inline ResultatProgramme LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                                        const std::vector<std::pair<std::string, std::string>>& environnement = {},
                                        long limiteTaille = -1, const std::string& entree = "",
                                        bool avecErreurs = false)
{
    const DossierTemporaire dossier;
    const std::string capture = dossier.Hote("stdout.txt");
    std::vector<std::string> args{programme};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            dup2(fd, 1);
            if (avecErreurs) dup2(fd, 2);
            close(fd);
        }
        // No terminal on the standard input: a program that waits for a key there ends.
        const int nul = open(entree.empty() ? "/dev/null" : entree.c_str(), O_RDONLY);
        if (nul >= 0) {
            dup2(nul, 0);
            close(nul);
        }
        PrepareEnfant(environnement, limiteTaille);
        execv(programme.c_str(), argv.data());
        _exit(127);
    }
    ResultatProgramme r;
    int etat = 0;
    if (pid > 0 && waitpid(pid, &etat, 0) == pid && WIFEXITED(etat)) r.code = WEXITSTATUS(etat);
    r.sortie = LitFichier(capture);
    return r;
}

// A run that fails: its arguments, its exit code and a text its output holds.
struct CasEchec {
    const char* nom;
    std::vector<std::string> arguments;
    int code;
    const char* message;
};

// Runs each failing case; checks its code, its message and that its output begins with
// entete.
inline void VerifieEchecs(const std::string& programme, const std::vector<CasEchec>& cas, const std::string& entete)
{
    for (const CasEchec& c : cas) {
        const ResultatProgramme r = LanceProgramme(programme, c.arguments);
        EXPECT_EQ(r.code, c.code) << c.nom;
        EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.nom << "\n" << r.sortie;
        EXPECT_EQ(r.sortie.rfind(entete, 0), 0u) << c.nom;
    }
}

// A run without -out writes "interfac" in the folder that XHMTMP names.
inline void VerifieSortieDansXhmtmp(const std::string& programme, const std::string& entree)
{
    const DossierTemporaire d;
    const ResultatProgramme r = LanceProgramme(programme, {entree}, {{"XHMTMP", d.Racine()}});
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_GT(d.Lit("interfac").size(), 80u);
}

// A run without -out nor XHMTMP writes "interfac" in the user's private folder of decoder
// files under XDG_RUNTIME_DIR, made with mode 0700, the file with 0600. A link planted at the
// folder's name is never followed: the run fails. One planted at the file's name is replaced
// by the output. Either way the link's target is left as it was.
inline void VerifieSortiePrivee(const std::string& programme, const std::string& entree)
{
    {
        const DossierTemporaire d;
        const ResultatProgramme r =
            LanceProgramme(programme, {entree}, {{"XHMTMP", ""}, {"XDG_RUNTIME_DIR", d.Racine()}});
        ASSERT_EQ(r.code, 0) << r.sortie;
        EXPECT_GT(d.Lit("orvanix-decodeurs/interfac").size(), 80u);
        struct stat dossier, fichier;
        ASSERT_EQ(stat(d.Hote("orvanix-decodeurs").c_str(), &dossier), 0);
        ASSERT_EQ(stat(d.Hote("orvanix-decodeurs/interfac").c_str(), &fichier), 0);
        EXPECT_EQ(dossier.st_mode & 0777, 0700u);
        EXPECT_EQ(fichier.st_mode & 0777, 0600u);
    }
    for (const bool lienDossier : {false, true}) {
        const DossierTemporaire d;
        d.Ecrit("victime/cible", "the victim's file\n");
        ASSERT_EQ(chmod(d.Hote("victime/cible").c_str(), 0644), 0);
        if (lienDossier) {
            ASSERT_EQ(symlink(d.Hote("victime").c_str(), d.Hote("orvanix-decodeurs").c_str()), 0);
        } else {
            ASSERT_EQ(mkdir(d.Hote("orvanix-decodeurs").c_str(), 0700), 0);
            ASSERT_EQ(symlink(d.Hote("victime/cible").c_str(), d.Hote("orvanix-decodeurs/interfac").c_str()), 0);
        }
        const ResultatProgramme r =
            LanceProgramme(programme, {entree}, {{"XHMTMP", ""}, {"XDG_RUNTIME_DIR", d.Racine()}});
        if (lienDossier) {
            EXPECT_NE(r.code, 0) << r.sortie;
        } else {
            EXPECT_EQ(r.code, 0) << r.sortie;
            struct stat sortie;
            ASSERT_EQ(lstat(d.Hote("orvanix-decodeurs/interfac").c_str(), &sortie), 0);
            EXPECT_TRUE(S_ISREG(sortie.st_mode));
        }
        EXPECT_EQ(d.Lit("victime/cible"), "the victim's file\n") << lienDossier;
        struct stat cible;
        ASSERT_EQ(stat(d.Hote("victime/cible").c_str(), &cible), 0);
        EXPECT_EQ(cible.st_mode & 0777, 0644u) << lienDossier;
        EXPECT_FALSE(d.Existe("victime/interfac")) << lienDossier;
    }
}

// A run whose output names its own input, by the input's name or by another link to the same
// file, fails with the code given before it writes anything: the input is left whole.
// The standard output named as the output (/dev/fd/1, or a link to /dev/stdout) gets the model
// where it was redirected, here a file; a link to a device is written through and kept. (The
// test never names /dev/stdout itself: a run that put a file in a link's place would replace
// the system's link.)
inline void VerifieSortieSurAppareil(const std::string& programme, const std::string& entree)
{
    const DossierTemporaire d;
    ASSERT_EQ(LanceProgramme(programme, {entree, "-out", d.Hote("ref.bin")}).code, 0);
    const std::string modele = LitFichier(d.Hote("ref.bin"));
    ASSERT_GT(modele.size(), 80u);
    ASSERT_EQ(symlink("/dev/stdout", d.Hote("vers stdout").c_str()), 0);
    ASSERT_EQ(symlink("/dev/fd/1", d.Hote("vers fd").c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", d.Hote("vers nul").c_str()), 0);
    for (const std::string& cible : {std::string("/dev/fd/1"), d.Hote("vers stdout"), d.Hote("vers fd")}) {
        const ResultatProgramme r = LanceProgramme(programme, {entree, "-out", cible});
        EXPECT_EQ(r.code, 0) << cible << "\n" << r.sortie;
        EXPECT_NE(r.sortie.find(modele), std::string::npos) << cible;
    }
    const ResultatProgramme nul = LanceProgramme(programme, {entree, "-out", d.Hote("vers nul")});
    EXPECT_EQ(nul.code, 0) << nul.sortie;
    for (const char* lien : {"vers stdout", "vers fd", "vers nul"}) {
        struct stat etat;
        ASSERT_EQ(lstat(d.Hote(lien).c_str(), &etat), 0);
        EXPECT_TRUE(S_ISLNK(etat.st_mode)) << lien;
    }
}

inline void VerifieEntreeJamaisEcrasee(const std::string& programme, const std::string& echantillon, int code)
{
    const DossierTemporaire d;
    const std::string original = LitFichier(echantillon);
    ASSERT_FALSE(original.empty()) << echantillon;
    d.Ecrit("modele", original);
    ASSERT_EQ(link(d.Hote("modele").c_str(), d.Hote("autre-nom").c_str()), 0);
    for (const char* sortie : {"modele", "autre-nom"}) {
        const ResultatProgramme r = LanceProgramme(programme, {d.Hote("modele"), "-out", d.Hote(sortie), "DEBUG"});
        EXPECT_EQ(r.code, code) << sortie << "\n" << r.sortie;
        EXPECT_EQ(d.Lit("modele"), original) << sortie;
    }
}

// A run that fails once its output is started leaves an earlier output of that name as it
// was, makes none where there was none, and leaves no file of its own beside them. Each case
// gives the arguments before "-out", the exit code and a file-size limit (none when negative).
struct CasEchecSortie {
    const char* nom;
    std::vector<std::string> arguments;
    int code;
    long limiteTaille;
};
inline void VerifieEchecsGardentLaSortie(const std::string& programme, const std::vector<CasEchecSortie>& cas)
{
    const std::string avant = "an earlier good output\n";
    for (const CasEchecSortie& c : cas) {
        const DossierTemporaire d;
        d.Ecrit("garde.bin", avant);
        for (const char* nom : {"garde.bin", "neuf.bin"}) {
            std::vector<std::string> arguments = c.arguments;
            arguments.insert(arguments.end(), {"-out", d.Hote(nom)});
            const ResultatProgramme r = LanceProgramme(programme, arguments, {}, c.limiteTaille);
            EXPECT_EQ(r.code, c.code) << c.nom << " " << nom << "\n" << r.sortie;
        }
        EXPECT_EQ(d.Lit("garde.bin"), avant) << c.nom;
        EXPECT_FALSE(d.Existe("neuf.bin")) << c.nom;
        size_t fichiers = 0;
        for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(d.Racine())) ++fichiers;
        EXPECT_EQ(fichiers, 1u) << c.nom << ": a file of the run was left";
    }
}

// A model and its output in a folder whose name holds spaces and accents, named as the
// simulator hands them on (host paths in UTF-8): the run reads the one and writes the other,
// and gives the same file as the sample's plain name.
inline void VerifieCheminsAccentues(const std::string& programme, const std::string& echantillon)
{
    const DossierTemporaire d;
    const std::string dossier = "dossier \xC3\xA9t\xC3\xA9"; // "dossier été"
    d.Ecrit(dossier + "/pi\xC3\xA8"
                      "ce 1",
            LitFichier(echantillon));
    d.Ecrit("simple", LitFichier(echantillon));
    const ResultatProgramme r = LanceProgramme(programme, {d.Hote(dossier + "/pi\xC3\xA8"
                                                                            "ce 1"),
                                                           "-out", d.Hote(dossier + "/sortie \xC3\xA9")});
    ASSERT_EQ(r.code, 0) << r.sortie;
    ASSERT_EQ(LanceProgramme(programme, {d.Hote("simple"), "-out", d.Hote("sortie")}).code, 0);
    EXPECT_EQ(d.Lit(dossier + "/sortie \xC3\xA9"), d.Lit("sortie"));
    EXPECT_GT(d.Lit("sortie").size(), 80u);
}

// Expected bytes of model-entity records, built word by word (little-endian host).
struct Octets {
    std::string o;
    Octets& I(int32_t v)
    {
        o.append(reinterpret_cast<const char*>(&v), 4);
        return *this;
    }
    Octets& F(double v)
    {
        const float f = float(v);
        o.append(reinterpret_cast<const char*>(&f), 4);
        return *this;
    }
    Octets& F(std::initializer_list<double> l)
    {
        for (double v : l) F(v);
        return *this;
    }
    Octets& Tete()
    {
        I(128).I(1).I(64);
        o.append("defaut", 6);
        o.append(14, '\0');
        return F({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0});
    }
};
