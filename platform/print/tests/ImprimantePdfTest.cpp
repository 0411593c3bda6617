/*
 * Prints small documents into a temporary folder and looks at what is left on disk: a finished
 * two-page file, an untouched older file after an abandoned print, and the permission bits of the
 * result in a private and a shared folder. The printer is driven in its normal order of calls,
 * from StartDoc to EndDoc or to its destruction.
 */
#include "platform/print/ImprimantePdf.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

class ImprimantePdfTest : public ::testing::Test {
protected:
    // Declared before m_dossier, whose initializer calls it.
    DossierTemporaire m_temporaire;
    std::string m_dossier = m_temporaire.Racine();
};

TEST_F(ImprimantePdfTest, EcritUnPdfDeDeuxPages)
{
    std::string cible = m_dossier + "/out.pdf";
    ImprimantePdf p(CheminWindows(cible.c_str()));
    ASSERT_TRUE(p.StartDoc("_print test"));
    EXPECT_TRUE(p.SelectFont("Monospace", 100));
    int l = 0, h = 0;
    ASSERT_TRUE(p.GetTextExtent("Caf\xe9 au lait", l, h));
    int l2 = 0;
    ASSERT_TRUE(p.GetTextExtent("Caf\xe9 au lait, deux", l2, h));
    EXPECT_GT(l2, l);
    EXPECT_GT(h, 50);
    EXPECT_TRUE(p.StartPage());
    EXPECT_TRUE(p.TextOut(75, 150, "Caf\xe9 au lait"));
    EXPECT_TRUE(p.EndPage());
    EXPECT_TRUE(p.StartPage());
    p.SetTextAlign(TA_CENTER);
    // Half of 4961 is 2480, the point the text is centred on.
    EXPECT_TRUE(p.TextOut(p.GetDeviceCaps(HORZRES) / 2, 150, "2"));
    EXPECT_TRUE(p.EndPage());
    EXPECT_FALSE(std::filesystem::exists(cible)) << "the file appears only at the end";
    EXPECT_TRUE(p.EndDoc());
    std::ifstream f(cible, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str().rfind("%PDF", 0), 0u);
    EXPECT_NE(s.str().find("/Count 2"), std::string::npos);
    // A single entry means that the temporary file has become the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dossier), {}), 1);
}

TEST_F(ImprimantePdfTest, DocumentAbandonneNeLaissePasDeFichier)
{
    std::string cible = m_dossier + "/keep.pdf";
    std::ofstream(cible) << "previous";
    {
        // The end of this block destroys the printer without EndDoc, which must delete its
        // temporary file.
        ImprimantePdf p(CheminWindows(cible.c_str()));
        ASSERT_TRUE(p.StartDoc("x"));
        p.StartPage();
        p.TextOut(0, 0, "never finished");
    }
    std::ifstream f(cible);
    std::string contenu;
    std::getline(f, contenu);
    EXPECT_EQ(contenu, "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dossier), {}), 1);
    ImprimantePdf sansDossier(CheminWindows((m_dossier + "/none/x.pdf").c_str()));
    // The folder does not exist, so no temporary file can be created there.
    EXPECT_FALSE(sansDossier.StartDoc("x"));
}

TEST_F(ImprimantePdfTest, ADocumentInAnOwnersOnlyFolderIsTheOwnersOnly)
{
    // A printed list of a user's folders (0700) is as private as the rest of the user's files.
    const mode_t masque = ::umask(022);
    ::umask(masque);
    struct Cas {
        const char* dossier;
        mode_t modeDossier;
        mode_t attendu;
    };
    // The shared case depends on the process mask: 022 leaves 0644, 027 leaves 0640.
    const Cas cas[] = {{"prive", 0700, 0600}, {"partage", 0755, mode_t(0644 & ~masque)}};
    for (const Cas& c : cas) {
        const std::string dossier = m_dossier + "/" + c.dossier;
        ASSERT_EQ(::mkdir(dossier.c_str(), c.modeDossier), 0);
        // mkdir applies the process mask and chmod does not; a mask of 077 would turn 0755 into
        // 0700.
        ASSERT_EQ(::chmod(dossier.c_str(), c.modeDossier), 0);
        const std::string cible = dossier + "/impression.pdf";
        ImprimantePdf p(CheminWindows(cible.c_str()));
        ASSERT_TRUE(p.StartDoc("x"));
        EXPECT_TRUE(p.StartPage());
        EXPECT_TRUE(p.TextOut(0, 0, "ligne"));
        EXPECT_TRUE(p.EndDoc());
        struct stat st {};
        ASSERT_EQ(::stat(cible.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.attendu) << c.dossier;
    }
}

} // namespace
