#include "platform/win32/FichierSortie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/win32/VerrouExclusif.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/EcritureInterrompue.h"

namespace fs = std::filesystem;

namespace {

// The names in the folder other than those given: a temporary file left behind shows here.
std::vector<std::string> Autres(const DossierTemporaire& d, std::initializer_list<std::string> attendus)
{
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(d.Racine())) {
        const std::string nom = e.path().filename().string();
        if (std::find(attendus.begin(), attendus.end(), nom) == attendus.end()) r.push_back(nom);
    }
    return r;
}

TEST(FichierSortie, ACompletedWriteReplacesTheTargetAndLeavesNothingElse)
{
    DossierTemporaire d;
    d.Ecrit("sortie.txt", "ancien\n");
    FichierSortie f;
    ASSERT_TRUE(f.Ouvre(d.Win("sortie.txt")));
    EXPECT_TRUE(f.EcritLigne("ligne 1"));
    std::fprintf(f.GetFlux(), "ligne %d\n", 2);
    // Nothing shows at the target before the end.
    EXPECT_EQ(d.Lit("sortie.txt"), "ancien\n");
    ASSERT_TRUE(f.Termine()) << f.GetErreur().c_str();
    EXPECT_EQ(d.Lit("sortie.txt"), "ligne 1\nligne 2\n");
    EXPECT_TRUE(Autres(d, {"sortie.txt"}).empty());
}

TEST(FichierSortie, AnUnfinishedFileLeavesTheTargetAsItWas)
{
    DossierTemporaire d;
    d.Ecrit("sortie.txt", "ancien\n");
    {
        FichierSortie f;
        ASSERT_TRUE(f.Ouvre(d.Win("sortie.txt")));
        f.Ecrit("coupe au milieu d'une li");
    }
    EXPECT_EQ(d.Lit("sortie.txt"), "ancien\n");
    EXPECT_TRUE(Autres(d, {"sortie.txt"}).empty());
}

TEST(FichierSortie, AFailedWriteIsReportedAndKeepsTheTarget)
{
    DossierTemporaire d;
    d.Ecrit("sortie.txt", "ancien\n");
    FichierSortie f;
    ASSERT_TRUE(f.Ouvre(d.Win("sortie.txt")));
    {
        LimiteTaille limite(4096);
        const std::string ligne(100, 'x');
        for (int i = 0; i < 200; ++i) f.EcritLigne(ligne.c_str());
        EXPECT_FALSE(f.Termine());
    }
    EXPECT_EQ(f.GetErreur(), CString(std::strerror(EFBIG)));
    EXPECT_EQ(d.Lit("sortie.txt"), "ancien\n");
    EXPECT_TRUE(Autres(d, {"sortie.txt"}).empty());
}

TEST(FichierSortie, ALinkAtTheTargetIsReplacedNeverFollowed)
{
    DossierTemporaire d;
    d.Ecrit("ailleurs/secret.txt", "a garder\n");
    d.CreeDossier("travail");
    fs::create_symlink(d.Hote("ailleurs/secret.txt"), d.Hote("travail/journal.log"));
    for (bool ajout : {false, true}) {
        SCOPED_TRACE(ajout ? "append" : "new");
        FichierSortie f;
        ASSERT_TRUE(ajout ? f.OuvreEnAjout(d.Win("travail/journal.log")) : f.Ouvre(d.Win("travail/journal.log")));
        f.EcritLigne("erreur");
        ASSERT_TRUE(f.Termine());
        EXPECT_EQ(d.Lit("ailleurs/secret.txt"), "a garder\n");
        EXPECT_FALSE(fs::is_symlink(d.Hote("travail/journal.log")));
        // The append read nothing through the link either.
        EXPECT_EQ(d.Lit("travail/journal.log"), "erreur\n");
        fs::remove(d.Hote("travail/journal.log"));
        fs::create_symlink(d.Hote("ailleurs/secret.txt"), d.Hote("travail/journal.log"));
    }
}

TEST(FichierSortie, AStreamAtTheTargetIsWrittenStraightToAndStays)
{
    // A pipe (as a terminal or /dev/null would be), named itself or through a link: the text
    // goes into it, and no file is renamed over it.
    DossierTemporaire d;
    ASSERT_EQ(::mkfifo(d.Hote("tube").c_str(), 0600), 0);
    fs::create_symlink(d.Hote("tube"), d.Hote("lien"));
    for (const char* nom : {"tube", "lien"}) {
        SCOPED_TRACE(nom);
        // The reading end is open first, so that opening the writing end does not wait.
        const int lecture = ::open(d.Hote("tube").c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(lecture, 0);
        FichierSortie f;
        const bool termine = f.Ouvre(d.Win(nom)) && f.EcritLigne("programme") && f.Termine();
        std::string lu;
        char tampon[64];
        for (ssize_t n; (n = ::read(lecture, tampon, sizeof tampon)) > 0;) lu.append(tampon, size_t(n));
        ::close(lecture);
        EXPECT_TRUE(termine) << f.GetErreur().c_str();
        EXPECT_EQ(lu, "programme\n");
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(d.Hote("tube"))));
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(d.Hote("lien"))));
        EXPECT_TRUE(Autres(d, {"tube", "lien"}).empty());
    }
}

TEST(FichierSortie, ADescriptorNamedItselfIsWrittenWhereItGoesAndABlockDeviceIsRefused)
{
    // As the standard output redirected to a file: the text lands in that file after what the
    // descriptor already wrote, and nothing is made or renamed beside the descriptor's name.
    DossierTemporaire d;
    const int fd = ::open(d.Hote("redirige.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "debut\n", 6), 6);
    for (const std::string dossier : {"/dev/fd/", "/proc/self/fd/"}) {
        SCOPED_TRACE(dossier);
        FichierSortie f;
        ASSERT_TRUE(f.Ouvre((dossier + std::to_string(fd)).c_str())) << f.GetErreur().c_str();
        f.EcritLigne("programme");
        EXPECT_TRUE(f.Termine()) << f.GetErreur().c_str();
    }
    ::close(fd);
    EXPECT_EQ(d.Lit("redirige.txt"), "debut\nprogramme\nprogramme\n");
    // A disk's node (made, never opened) stays a block device.
    if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    ASSERT_EQ(::mknod(d.Hote("disque").c_str(), S_IFBLK | 0600, makedev(7, 0)), 0);
    // So does a link to it, through a plain or an appending open.
    fs::create_symlink(d.Hote("disque"), d.Hote("lien-disque"));
    for (const char* nom : {"disque", "lien-disque"}) {
        for (const bool ajout : {false, true}) {
            SCOPED_TRACE(std::string(nom) + (ajout ? " (append)" : ""));
            FichierSortie f;
            EXPECT_FALSE(ajout ? f.OuvreEnAjout(d.Win(nom)) : f.Ouvre(d.Win(nom)));
            EXPECT_FALSE(f.GetErreur().IsEmpty());
        }
        // Nor is it opened in place as an output that cannot be renamed (a film, a tape's
        // program): a loop node opens for writing, so only the refusal keeps it out.
        SCOPED_TRACE(std::string(nom) + " (in place)");
        FichierSortie f;
        EXPECT_FALSE(f.OuvreSortie(d.Win(nom)));
        EXPECT_FALSE(f.GetErreur().IsEmpty());
    }
    struct stat etat;
    ASSERT_EQ(::lstat(d.Hote("disque").c_str(), &etat), 0);
    EXPECT_TRUE(S_ISBLK(etat.st_mode));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(d.Hote("lien-disque"))));
    EXPECT_EQ(fs::read_symlink(d.Hote("lien-disque")), d.Hote("disque"));
    EXPECT_TRUE(Autres(d, {"redirige.txt", "disque", "lien-disque"}).empty());
}

TEST(FichierSortie, AnAppendStartsWithTheFilesContent)
{
    DossierTemporaire d;
    d.Ecrit("journal.log", "chargement\n");
    FichierSortie f;
    ASSERT_TRUE(f.OuvreEnAjout(d.Win("journal.log")));
    f.EcritLigne("execution");
    ASSERT_TRUE(f.Termine());
    EXPECT_EQ(d.Lit("journal.log"), "chargement\nexecution\n");
}

TEST(FichierSortie, PlacesThatCannotHoldTheFileAreRefusedWithTheReason)
{
    DossierTemporaire d;
    d.Ecrit("fichier", "x");
    d.CreeDossier("dossier/cible");
    struct Cas {
        const char* nom;
        bool ouvre; // the temporary file can be made; the rename then fails
    } cas[] = {
        {"absent/sortie.txt", false},
        {"fichier/sortie.txt", false},
        {"dossier/cible", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FichierSortie f;
        EXPECT_EQ(f.Ouvre(d.Win(c.nom)), c.ouvre);
        if (c.ouvre) {
            EXPECT_FALSE(f.Termine());
        }
        EXPECT_FALSE(f.GetErreur().IsEmpty());
    }
    EXPECT_TRUE(fs::is_directory(d.Hote("dossier/cible")));
    EXPECT_TRUE(Autres(d, {"fichier", "dossier"}).empty());
    size_t noms = 0;
    for (const auto& e : fs::directory_iterator(d.Hote("dossier"))) noms += e.path().filename() == "cible" ? 0 : 1;
    EXPECT_EQ(noms, 0u);
}

TEST(FichierSortie, ACopyIsWholeOrNotMade)
{
    DossierTemporaire d;
    d.Ecrit("source.txt", "contenu\n");
    d.Ecrit("copie.txt", "ancienne copie\n");
    CString erreur;
    EXPECT_TRUE(CopieFichierSur(d.Win("source.txt"), d.Win("copie.txt"), erreur));
    EXPECT_EQ(d.Lit("copie.txt"), "contenu\n");
    EXPECT_FALSE(CopieFichierSur(d.Win("absent.txt"), d.Win("copie.txt"), erreur));
    EXPECT_FALSE(erreur.IsEmpty());
    EXPECT_EQ(d.Lit("copie.txt"), "contenu\n");
}

TEST(VerrouExclusif, ASecondHolderWaitsOrIsToldTheLockIsTaken)
{
    DossierTemporaire d;
    VerrouExclusif premier, second;
    ASSERT_TRUE(premier.Prend(d.Win("travail.lock"), false));
    EXPECT_FALSE(second.Prend(d.Win("travail.lock"), false));
    EXPECT_TRUE(second.IsOccupe());
    premier.Libere();
    EXPECT_TRUE(second.Prend(d.Win("travail.lock"), false));
    VerrouExclusif absent;
    EXPECT_FALSE(absent.Prend(d.Win("pas/de/dossier.lock"), true));
    EXPECT_FALSE(absent.IsOccupe());
    EXPECT_FALSE(absent.GetErreur().IsEmpty());
}

} // namespace
