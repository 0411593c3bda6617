// The files a run or a command cannot write are said to the user, not only in the log: once a
// run has ended (or the interface is idle again), one box names each file with the system's
// reason, however many times the run failed on it.
#include <filesystem>
#include <string>

#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

class EchecsEcriture : public Simulateur {};

TEST_F(EchecsEcriture, ARunThatCannotWriteItsWorkFolderSaysSoInOneBoxAtItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    // The work folder gone (removed under the program's feet): the run's error logs and
    // reports cannot be made there.
    const std::string travail = m_dossier.Hote("data/users/demo/Travail");
    std::filesystem::remove_all(travail);
    const size_t avant = m_boites.GetBoites().size();
    ASSERT_NO_FATAL_FAILURE(SimuleSansArreter());
    // The run's end is served by the main frame, which says the failed writes.
    ASSERT_TRUE(AttendQue([&] { return m_boites.GetBoites().size() > avant; }, 10000)) << "no box";
    Attend(50);
    ASSERT_EQ(m_boites.GetBoites().size(), avant + 1) << "one box for the whole run";
    const CString texte = m_boites.GetBoites().back().texte;
    const CString debut = GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0);
    EXPECT_EQ(texte.Find(debut), 0) << texte.str();
    EXPECT_GE(texte.Find("nctape_errors"), 0) << texte.str();
    EXPECT_GE(texte.Find("Travail"), 0) << texte.str();
    EXPECT_GE(texte.Find(": "), 0) << "with the system's reason: " << texte.str();
    // Each file once, however often the run failed on it.
    int lignes = 1;
    for (int i = 0; i < texte.GetLength(); ++i) lignes += texte[i] == '\n';
    EXPECT_LE(lignes, 11);

    // Said once: the next idle of the interface has nothing more to say.
    m_app->OnIdle(0);
    EXPECT_EQ(m_boites.GetBoites().size(), avant + 1);
}

TEST_F(EchecsEcriture, AFailedWriteOutsideARunIsSaidAtTheNextIdle)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    const size_t avant = m_boites.GetBoites().size();
    SignaleEchecEcriture("C:\\nulle part\\etat.txt", "No such file or directory");
    SignaleEchecEcriture("C:\\nulle part\\etat.txt", "No such file or directory");
    SignaleEchecEcriture("C:\\nulle part\\autre.txt", "");
    EXPECT_EQ(m_boites.GetBoites().size(), avant) << "no box at each failure";
    m_app->OnIdle(0);
    ASSERT_EQ(m_boites.GetBoites().size(), avant + 1);
    const CString debut = GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0);
    EXPECT_EQ(m_boites.GetBoites().back().texte,
              debut + " C:\\nulle part\\etat.txt: No such file or directory\n" + debut + " C:\\nulle part\\autre.txt");
    m_app->OnIdle(0);
    EXPECT_EQ(m_boites.GetBoites().size(), avant + 1);
}

} // namespace
