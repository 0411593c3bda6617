// Files written by the decoders of the suite read back into the entities they hold.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "geometry/models/entities/NCFacet.h"
#include "geometry/models/parts/NCModel.h"
#include "geometry/models/surfaces/NCSurface.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/application/CrochetsApplication.h"

// posix_spawn is handed this pointer in Lance, so a decoder runs with the environment of the test
// process.
extern char** environ;

namespace {

int g_avertissements = 0;
// Takes the place of the message box hook during a test, so a warning is counted and answered with
// IDOK instead of waiting for a user.
int CompteBoite(const char*, const char*, UINT)
{
    ++g_avertissements;
    return IDOK;
}

// Runs the program named by the first argument with its standard output discarded, and waits for
// it. Returns its exit status, or -1 when it could not be started or did not exit normally. The
// arguments come by value because argv points into their characters, which must live and stay
// writable until the spawn.
int Lance(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    // The argument list has no count, so a null pointer has to end it.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // No child exists after a failed spawn, so there is nothing to wait for.
    if (erreur) return -1;
    int etat = 0;
    waitpid(pid, &etat, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

class NCModelDecodeursTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_avertissements = 0;
        m_Precedent = CrochetBoiteMessage;
        CrochetBoiteMessage = CompteBoite;
    }
    void TearDown() override { CrochetBoiteMessage = m_Precedent; }

    DossierTemporaire m_Dossier;
    NCCrochetBoiteMessage m_Precedent = nullptr;
};

TEST_F(NCModelDecodeursTest, DxfFacetsReadBack)
{
    const std::string sortie = m_Dossier.Hote("facettes.bin");
    // The decoder gets the host path and the model the Win form of the same name; both must name
    // one file.
    ASSERT_EQ(Lance({DEXMAR_PROGRAMME, ORVANIX_SOURCE_DIR "/data/samples/facettes.dxf", "-out", sortie}), 0);
    NCModel modele;
    ASSERT_EQ(modele.LitFichierInterface(m_Dossier.Win("facettes.bin")), 0);
    EXPECT_EQ(g_avertissements, 0);
    ASSERT_EQ(modele.GetPlans().GetNombre(), 1u);
    EXPECT_EQ(std::string(modele.GetPlans().Element(0)->GetNom().c_str()), "defaut");
    int facettes = 0;
    for (UINT i = 0; i < modele.GetNombreEntites(); ++i) {
        auto* f = dynamic_cast<NCFacet*>(modele.GetEntite(i));
        if (!f) continue;
        ++facettes;
        EXPECT_TRUE(f->m_nSommets == 3 || f->m_nSommets == 4);
    }
    EXPECT_EQ(facettes, 11);
    // The 11 facets plus two entities that the cast above skips.
    EXPECT_EQ(modele.GetNombreEntites(), 13u);
}

TEST_F(NCModelDecodeursTest, IgesShapesReadBackToTheEnd)
{
    const std::string sortie = m_Dossier.Hote("formes.bin");
    ASSERT_EQ(Lance({PELLICK_PROGRAMME, ORVANIX_SOURCE_DIR "/data/samples/formes.igs", "0.2", "-out", sortie}), 0);
    NCModel modele;
    ASSERT_EQ(modele.LitFichierInterface(m_Dossier.Win("formes.bin")), 0);
    EXPECT_EQ(g_avertissements, 0);
    int surfaces = 0;
    for (UINT i = 0; i < modele.GetNombreEntites(); ++i) surfaces += modele.GetEntite(i)->IsSurface() ? 1 : 0;
    EXPECT_GT(surfaces, 0);
    EXPECT_GT(modele.GetNombreEntites(), 5u);
}

// Every cut of a real file, and the file with each word in turn made huge, reads without
// a fault: what was read stays, the rest is refused.
TEST_F(NCModelDecodeursTest, DamagedIgesResultIsReadSafely)
{
    const std::string sortie = m_Dossier.Hote("formes.bin");
    ASSERT_EQ(Lance({PELLICK_PROGRAMME, ORVANIX_SOURCE_DIR "/data/samples/formes.igs", "0.2", "-out", sortie}), 0);
    const std::string entier = m_Dossier.Lit("formes.bin");
    ASSERT_GT(entier.size(), 100u);
    NCModel complet;
    ASSERT_EQ(complet.LitFichierInterface(m_Dossier.Win("formes.bin")), 0);
    // A step of 3 against words of 4 bytes puts the cuts at every offset within a word: 0, 3, 6
    // and 9 leave 0, 3, 2 and 1 bytes over. The first cut is an empty file, which must also return
    // 0.
    for (size_t taille = 0; taille < entier.size(); taille += 3) {
        m_Dossier.Ecrit("coupe.bin", entier.substr(0, taille));
        NCModel modele;
        ASSERT_EQ(modele.LitFichierInterface(m_Dossier.Win("coupe.bin")), 0) << taille;
        EXPECT_LE(modele.GetNombreEntites(), complet.GetNombreEntites()) << taille;
    }
    // The patterns with zero bytes need their length, as the string would otherwise end at the
    // first zero.
    const std::string motifs[] = {std::string("\xff\xff\xff\x7f"), std::string("\x00\x00\x00\x80", 4),
                                  std::string("\xff\xff\xff\xff"), std::string("\x00\x00\x00\x00", 4)};
    for (const std::string& motif : motifs)
        for (size_t mot = 0; mot + 4 <= entier.size(); mot += 4) {
            std::string abime = entier;
            // Four bytes replace four, so the words after the damaged one keep their places.
            abime.replace(mot, 4, motif);
            m_Dossier.Ecrit("abime.bin", abime);
            // Only the return code is checked, because a changed word may still make a readable
            // record.
            NCModel modele;
            ASSERT_EQ(modele.LitFichierInterface(m_Dossier.Win("abime.bin")), 0) << mot;
        }
}

} // namespace
