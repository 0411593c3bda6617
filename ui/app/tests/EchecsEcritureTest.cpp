// The files a run or a command cannot write are said to the user, not only in the log: once
// the interface is idle again, or a run has ended, one box names each file with the system's
// reason. A run whose work folder has gone ends, saying so, instead of seeming to run on.
#include <QApplication>
#include <QThread>
#include <filesystem>
#include <string>

#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

class EchecsEcriture : public Simulateur {
protected:
    static CString Debut() { return GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0); }
};

// The outputs the opening of a plan writes (its main program, the channel's error log, the
// ISO statistics) cannot be made where a folder stands in their place.
TEST_F(EchecsEcriture, TheFilesAPlanCannotWriteAtItsOpeningAreSaidInOneBox)
{
    const std::vector<std::string> fichiers = {"main_0_0.apt", "nctape_errors_0_0.log", "stat_iso.txt"};
    for (const std::string& f : fichiers)
        std::filesystem::create_directories(m_dossier.Hote("data/users/demo/Travail/" + f));
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    m_app->OnIdle(0);
    // The log line of each failure comes at each attempt; the box names each file once.
    std::vector<CString> dites;
    for (const auto& b : m_boites.GetBoites())
        if (b.texte.Find(Debut()) == 0) dites.push_back(b.texte);
    ASSERT_EQ(dites.size(), 1u) << "one box for every file";
    const CString texte = dites.front();
    const size_t avant = m_boites.GetBoites().size();
    int lignes = 1;
    for (int i = 0; i < texte.GetLength(); ++i) lignes += texte[i] == '\n';
    EXPECT_EQ(lignes, int(fichiers.size())) << texte.str();
    EXPECT_EQ(texte.Find(Debut()), 0) << texte.str();
    for (const std::string& f : fichiers) {
        EXPECT_GE(texte.Find(CString("Travail\\") + f.c_str() + ": "), 0) << f << " with its reason: " << texte.str();
    }
    // Said once: the next idle has nothing more to say.
    m_app->OnIdle(0);
    EXPECT_EQ(m_boites.GetBoites().size(), avant);
}

TEST_F(EchecsEcriture, AFailedWriteIsSaidAtTheNextIdleOnceAFile)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    const size_t avant = m_boites.GetBoites().size();
    SignaleEchecEcriture("C:\\nulle part\\etat.txt", "No such file or directory");
    SignaleEchecEcriture("C:\\nulle part\\etat.txt", "No such file or directory");
    SignaleEchecEcriture("C:\\nulle part\\autre.txt", "");
    EXPECT_EQ(m_boites.GetBoites().size(), avant) << "no box at each failure";
    m_app->OnIdle(0);
    ASSERT_EQ(m_boites.GetBoites().size(), avant + 1);
    EXPECT_EQ(m_boites.GetBoites().back().texte, Debut() + " C:\\nulle part\\etat.txt: No such file or directory\n" +
                                                     Debut() + " C:\\nulle part\\autre.txt");
}

// The work folder removed under the program's feet: the run cannot write its journal. It ends
// (the interface takes it for an ended run, which it can stop and run again) and says so in a
// box the interface's thread shows.
TEST_F(EchecsEcriture, ARunThatCannotWriteItsJournalEndsAndSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    std::filesystem::remove_all(m_dossier.Hote("data/users/demo/Travail"));
    std::vector<bool> surInterface;
    m_boites.SetObservateur(
        [&](const NCScriptBoites::Boite&) { surInterface.push_back(QThread::currentThread() == qApp->thread()); });
    CSceneView* scene = GetSceneViewActive();
    ASSERT_NE(LanceThreadSimulation(m_document->GetGamme(), scene ? &scene->GetScene() : nullptr, m_cadre, false),
              nullptr);
    EXPECT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 20000)) << "the failed run seemed to run on";
    EXPECT_FALSE(IsSimulationEnCours());
    ASSERT_TRUE(AttendQue([&] { return !surInterface.empty(); }));
    const CString journal = GetMessage(3, MsgFichiersSimulation::GROUPE, MsgFichiersSimulation::JOURNAL_NON_ECRIT, 0);
    bool dit = false;
    for (const auto& b : m_boites.GetBoites()) dit = dit || b.texte == journal;
    EXPECT_TRUE(dit);
    EXPECT_EQ(surInterface, std::vector<bool>(surInterface.size(), true)) << "a box built on the run's thread";
    ArreteSimulation();
    EXPECT_EQ(GetSimulation(), nullptr);
}

} // namespace
