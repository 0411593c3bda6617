// The run journal's lines and the table of the thread's messages.
#include "controller/execution/tests/InstallationEssai.h"

#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/TexteValeurs.h"
#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCJournalSimu.h"
#include "engines/simulation/NCSimuThreadException.h"
#include "engines/simulation/NCTextesProgrammes.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/collision/NCCollision.h"
#include "scene/settings/NCAlerteParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {
// Adds nothing to InstallationEssai; it gives these tests that installation under a name of their
// own.
class JournalSimu : public InstallationEssai {};
} // namespace

TEST_F(JournalSimu, WritesEachLineWholeWithItsPosition)
{
    DossierTemporaire dossier;
    const CString chemin = dossier.Win("alerte.out");
    NCJournalSimu journal;
    journal.Ouvre(chemin);
    // All the writes below come after Ferme and still reach the file: each one opens the journal
    // by itself and appends, so no call depends on a handle left open.
    journal.Ferme();
    const NCConsult::Indice position(nullptr, 12, 3);
    journal.EcritTexte("plain", nullptr);
    journal.EcritTexte("placed", &position);
    journal.EcritLigne("line");
    // The value is rounded to three decimals, 1.23456 to 1.235, and a blank follows it before the
    // line end.
    journal.EcritValeur("volume", 1.23456f);
    NCCollision marqueur;
    marqueur.SetCollision(nullptr, nullptr, 1, 2, "head / vice");
    journal.EcritCollision(marqueur, position);
    // The expected point goes through FormateVecteur, so the check does not depend on how
    // coordinates are printed.
    CString point;
    FormateVecteur(point, marqueur.GetPoint1());
    EXPECT_EQ(
        dossier.Lit("alerte.out"),
        "plain\n[12,3] placed\nline\n[volume]  " +
            std::string(GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::MESURES, MsgEtatSimulation::VALEUR)
                            .c_str()) +
            " 1.235 \n[12,3] head / vice      " + GetMessage(13, MsgCollisions::GROUPE, MsgCollisions::A, 0).c_str() +
            "  [" + point.c_str() + "]\n");
    // Preparing the next run empties the file.
    journal.Ouvre(chemin);
    journal.Ferme();
    EXPECT_EQ(dossier.Lit("alerte.out"), "");
}

TEST_F(JournalSimu, ALinkAtTheJournalsPlaceIsReplacedNeverWrittenThrough)
{
    // Emptied at a run's start, or appended to by a stock's replay: either way the outside
    // file keeps its text and the journal is a file of its own.
    for (const bool ajout : {false, true}) {
        SCOPED_TRACE(ajout);
        DossierTemporaire dossier;
        dossier.Ecrit("dehors.txt", "to keep\n");
        // Fatal on failure: without the link the checks below would pass on an ordinary file and
        // prove nothing.
        ASSERT_EQ(::symlink(dossier.Hote("dehors.txt").c_str(), dossier.Hote("alerte.out").c_str()), 0);
        NCJournalSimu journal;
        if (ajout)
            journal.OuvreAjout(dossier.Win("alerte.out"));
        else
            journal.Ouvre(dossier.Win("alerte.out"));
        journal.Ferme();
        // The write comes after the journal was closed, so it has to find the new file at that
        // path and not the link's target.
        journal.EcritTexte("an alert", nullptr);
        EXPECT_EQ(dossier.Lit("dehors.txt"), "to keep\n");
        EXPECT_EQ(dossier.Lit("alerte.out"), "an alert\n");
        struct stat etat;
        // lstat looks at the entry itself. stat would follow a link that was left in place and
        // report its target, a regular file, so the check would pass wrongly.
        ASSERT_EQ(::lstat(dossier.Hote("alerte.out").c_str(), &etat), 0);
        EXPECT_TRUE(S_ISREG(etat.st_mode));
    }
}

TEST_F(JournalSimu, AlertLinesTakeTheTextOfTheFirstLatchedFlagInTheirOrder)
{
    DossierTemporaire dossier;
    NCJournalSimu journal;
    journal.Ouvre(dossier.Win("alerte.out"));
    journal.Ferme();
    const NCConsult::Indice position(nullptr, 4, 0);
    typedef NCAlerteParam P;
    // The flags are listed out of order on purpose: DETECTION_CADENCE is set before
    // DETECTION_RAPIDE, yet the rapid text wins. The second case shows that the former has a text
    // of its own when it stands alone.
    struct Cas {
        std::vector<int> drapeaux;
        CString texte;
    } cas[] = {
        {{P::DETECTION_CADENCE, P::DETECTION_RAPIDE}, GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::RAPIDE_MATIERE, 0)},
        {{P::DETECTION_CADENCE}, GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::AVANCE_LIMITE, 0)},
        {{P::DETECTION_BROCHE, P::DETECTION_ATTACHEMENT},
         GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BROCHE_ARRETEE, 0)},
        {{P::DETECTION_BRIDE_DEPLACEE},
         GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::DEPLACE, MsgAlertes::DEPLACE_BRIDE)},
    };
    // Guards the comparisons below: with no catalogue, both sides could be empty strings and agree
    // without testing anything.
    EXPECT_FALSE(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::RAPIDE_MATIERE, 0).IsEmpty())
        << "the catalogue is loaded";
    EXPECT_EQ(journal.TexteAlerte(P()), "");
    for (const Cas& c : cas) {
        P alertes;
        for (int d : c.drapeaux) alertes.SetDetection(d, true);
        alertes.MemoriseDetections();
        EXPECT_EQ(journal.TexteAlerte(alertes), c.texte);
    }
    P volume;
    // The first argument, 7, comes back at the end of the alert's text, after a blank.
    volume.SignaleVolume(7, 12.0f, 5.0f);
    volume.MemoriseDetections();
    EXPECT_EQ(journal.TexteAlerte(volume), GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::VOLUME_RUPTURE, 0) + " 7");

    // No block label without program texts: two blanks between position and text; nothing
    // latched writes nothing.
    P rapide;
    rapide.SetDetection(P::DETECTION_RAPIDE, true);
    // The flag is raised but not yet latched, so this call adds no line; the single line expected
    // in the file comes from the second call.
    journal.EcritAlertes(position, rapide);
    rapide.MemoriseDetections();
    journal.EcritAlertes(position, rapide);
    EXPECT_EQ(dossier.Lit("alerte.out"),
              "[4,0]  " + std::string(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::RAPIDE_MATIERE, 0).c_str()) + "\n");
}

TEST(NCJournalSimu, BlockLabelsAreTheNumberOfAnNBlock)
{
    // The label is taken only from the start of the block. Leading blanks are skipped and a small
    // n becomes a capital, so "  n7" gives "N7"; an N further on, as in "G1 X10 N5", or one
    // without digits, as in "NX", gives an empty label.
    EXPECT_EQ(LibelleBloc("N120 G1 X10"), "N120");
    EXPECT_EQ(LibelleBloc("  n7"), "N7");
    EXPECT_EQ(LibelleBloc("G1 X10 N5"), "");
    EXPECT_EQ(LibelleBloc("NX"), "");
    EXPECT_EQ(LibelleBloc(""), "");
}

TEST(NCJournalSimu, AJournalThatCannotBeOpenedThrows)
{
    DossierTemporaire dossier;
    NCJournalSimu journal;
    // The folder "absent" was never created, and opening the journal does not create it.
    EXPECT_THROW(journal.Ouvre(dossier.Win("absent/alerte.out")), NCSimuThreadException);
    // After the failed opening a write throws as well, so a line is never dropped in silence.
    EXPECT_THROW(journal.EcritLigne("lost"), NCSimuThreadException);
}

TEST(MessagesSimulation, EveryMessageWaitsOnItsOwnReply)
{
    std::set<int> vus;
    int avecReponse = 0;
    // Walks the whole range of message numbers, so a message added between these two bounds is
    // checked without touching the test. It must then have a reply of its own or be named in
    // `sans`.
    for (UINT m = MSG_SIMU_SCENES; m <= MSG_SIMU_RAPPORT; ++m) {
        const std::vector<WPARAM> variantes =
            m == MSG_SIMU_FILM ? std::vector<WPARAM>{FILM_DEBUT, FILM_IMAGE, FILM_ARRET} : std::vector<WPARAM>{0};
        // The film message has three variants told apart by their WPARAM, and each waits on a
        // separate reply; the other messages are tried with 0 only.
        for (WPARAM v : variantes) {
            const int i = IndexReponseSimulation(m, v);
            // These messages have no reply to wait for: their index is -1, and they are left out
            // of the count.
            const bool sans = m == MSG_SIMU_FIN || m == MSG_SIMU_RENDU_KIT_SIMPLE || m == MSG_SIMU_FERME_PROGRAMMES ||
                              m == MSG_FILM_FIN || m == MSG_FILM_POSITION;
            if (sans) {
                EXPECT_EQ(i, -1) << m;
                continue;
            }
            ++avecReponse;
            EXPECT_GE(i, 0) << m;
            EXPECT_LT(i, REPONSE_ARRET_SEULEMENT) << m;
            // insert gives false in `second` when the index is already in the set, which means two
            // messages would wake on the same reply.
            EXPECT_TRUE(vus.insert(i).second) << m << " shares its reply";
        }
    }
    // Closes the argument: the indices are distinct, lie from 0 up to REPONSE_ARRET_SEULEMENT
    // excluded, and are exactly that many, so no reply in the range is left without a message. A
    // new reply must therefore come with its message.
    EXPECT_EQ(avecReponse, REPONSE_ARRET_SEULEMENT);
    EXPECT_EQ(IndexReponseSimulation(MSG_SIMU_FILM, FILM_VUE), -1) << "the film thread's own event";
    // Numbers that match no message give -1 too, so the result has to be tested before it serves
    // as an index.
    EXPECT_EQ(IndexReponseSimulation(1023, 0), -1);
    EXPECT_EQ(IndexReponseSimulation(1051, 0), -1);
}
