// The batch run dialog on the window layer's test display, at a fixed "now": run now and the
// cancel of the scheduled run give their choice; run later wants a moment after the current
// minute and asks before an empty password; and the trigger each frequency gives.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "platform/ui/CComboBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "ui/batch/CBatchGammeDlg.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using D = CBatchGammeDlg;

// Fills the five date and time members in the order year, month, day, hour, minute. Nothing is
// range checked here, so a caller has to give a real moment.
NCDateHeure Moment(int annee, int mois, int jour, int heure, int minute)
{
    NCDateHeure m;
    m.annee = annee;
    m.mois = mois;
    m.jour = jour;
    m.heure = heure;
    m.minute = minute;
    return m;
}

// The dialog at 20 December 2026, 10:15.
class DialogueFixe : public CBatchGammeDlg {
protected:
    // Pins the clock the dialog reads, so that the texts expected below, such as "10:16" and
    // "20-12-2026", hold on whatever day the tests run.
    NCDateHeure Maintenant() const override { return Moment(2026, 12, 20, 10, 15); }
};

// Fixture for the dialog tests. The resources are registered before a test builds a dialog and
// removed after it. gtest makes a new fixture for each test, so the scripted answers and the
// recorded message boxes start afresh with it.
class BatchGammeDlg : public testing::Test {
protected:
    void SetUp() override { NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8()); }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }
    // Runs the dialog; the steps run once it is shown (they close it).
    INT_PTR Execute(DialogueFixe& d, const std::function<void(DialogueFixe&)>& etapes)
    {
        // DoModal blocks until the dialog closes, so the steps have to be queued first; the modal
        // loop then runs them. The dialog is captured by reference, which holds because it
        // outlives DoModal, while the steps are copied.
        QTimer::singleShot(0, [&d, etapes] {
            // The timer can fire before the window exists. The handle is tested first, so
            // visibility is asked only of a created window.
            ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
            etapes(d);
        });
        // Gives back the identifier the dialog was closed with, which the tests compare with IDOK.
        return d.DoModal();
    }
    // SendMessage returns once the click has been handled, so the next line of a step can check
    // its effect at once. The control has to exist in the dialog, as the pointer is used directly.
    static void Clique(CWnd& d, int id) { d.GetDlgItem(id)->SendMessage(BM_CLICK); }
    NCScriptBoites boites;
};

TEST_F(BatchGammeDlg, RunNowAndTheCancelOfTheScheduledRunGiveTheirChoice)
{
    DialogueFixe maintenant;
    EXPECT_EQ(Execute(maintenant,
                      [](DialogueFixe& d) {
                          // Run now is the state the dialog opens in: nothing has been clicked
                          // yet, and the fields of a later run are disabled.
                          EXPECT_TRUE(IsCoche(d, D::IDC_MAINTENANT));
                          EXPECT_FALSE(IsActif(d, D::IDC_HEURE));
                          EXPECT_FALSE(IsActif(d, D::IDC_MOT_DE_PASSE));
                          EXPECT_FALSE(IsActif(d, D::IDC_POSTE_DISTANT)); // a cluster node is for a later run
                          Clique(d, IDOK);
                      }),
              IDOK);
    // The choice is read after the window has closed; it is kept in the dialog object, not in the
    // controls.
    EXPECT_EQ(maintenant.GetChoix(), D::CHOIX_MAINTENANT);

    DialogueFixe annulation;
    Execute(annulation, [](DialogueFixe& d) {
        // Cancelling the scheduled run takes the mark off run now. Nothing is decided until OK,
        // which then gives CHOIX_ANNULATION.
        Clique(d, D::IDC_ANNULER_PROGRAMMATION);
        EXPECT_FALSE(IsCoche(d, D::IDC_MAINTENANT));
        Clique(d, IDOK);
    });
    EXPECT_EQ(annulation.GetChoix(), D::CHOIX_ANNULATION);
    // The fixture's list covers both dialogs, so this shows that neither path asked anything.
    EXPECT_TRUE(boites.GetBoites().empty());
}

TEST_F(BatchGammeDlg, RunLaterWantsAMomentAfterTheCurrentMinuteAndAsksAboutAnEmptyPassword)
{
    DialogueFixe d;
    // The answers are used in the order they are added, one for each box. The three clicks on OK
    // below raise one box each, so adding or removing a click means changing this list too.
    boites.AjouteReponse(IDOK);     // the moment refused
    boites.AjouteReponse(IDCANCEL); // empty password: back to the dialog
    boites.AjouteReponse(IDOK);     // empty password: go on
    EXPECT_EQ(Execute(d,
                      [](DialogueFixe& d) {
                          Clique(d, D::IDC_PLUS_TARD);
                          EXPECT_TRUE(IsActif(d, D::IDC_HEURE));
                          // 10:15 on 20 December is exactly the fixed present. A moment equal to
                          // the current minute is not later, so the first OK is refused and the
                          // dialog stays.
                          d.SetDlgItemText(D::IDC_HEURE, "10:15");
                          d.SetDlgItemText(D::IDC_DATE, "20-12-2026");
                          Clique(d, IDOK);
                          EXPECT_TRUE(d.IsWindowVisible());
                          d.SetDlgItemText(D::IDC_HEURE, "10:16");
                          auto* frequence = static_cast<CComboBox*>(d.GetDlgItem(D::IDC_FREQUENCE));
                          // SetCurSel changes the selection without notifying the parent, so the
                          // CBN_SELCHANGE a user's choice would send is sent by hand just after.
                          frequence->SetCurSel(2);
                          d.SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_FREQUENCE, CBN_SELCHANGE),
                                        LPARAM(frequence->m_hWnd));
                          // The moment is now one minute ahead and passes, so this OK reaches the
                          // empty password question. The scripted IDCANCEL returns to the dialog,
                          // and the next OK gets IDOK and closes it.
                          Clique(d, IDOK);
                          EXPECT_TRUE(d.IsWindowVisible());
                          Clique(d, IDOK);
                      }),
              IDOK);
    // A fatal check, because the lines below index the boxes and would read past the end of a
    // shorter list.
    ASSERT_EQ(boites.GetBoites().size(), 3u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                         MsgErreursFenetres::EXECUTION_DOIT_ETRE_POSTERIEURE));
    EXPECT_EQ(boites.GetBoites()[1].texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                         MsgErreursFenetres::MOT_PASSE_VIDE_CONTINUER));
    EXPECT_EQ(d.GetChoix(), D::CHOIX_PLUS_TARD);
    EXPECT_EQ(d.GetFrequence(), 2);
    EXPECT_EQ(d.GetMoment().jour, 20);
    EXPECT_EQ(d.GetMoment().minute, 16);

    const NCDateHeure maintenant = Moment(2026, 12, 20, 10, 15);
    // Each case gives a date, whether it can be read, and whether it is later than now at the same
    // time of day, 10:15. Only the date decides: 31-12-2025 has a higher day than the present but
    // an earlier year, so it is not later. 29-02-2027 is refused because 2027 is not a leap year,
    // and 2026-12-21 because the day has to come first.
    const struct {
        const char* date;
        bool lue, plusTard;
    } cas[] = {{"20-12-2026", true, false}, {"21-12-2026", true, true},   {"31-12-2025", true, false},
               {"01-01-2027", true, true},  {"29-02-2027", false, false}, {"2026-12-21", false, false}};
    for (const auto& c : cas) {
        NCDateHeure m;
        // The time and the date are read into the same moment, each filling its own part. The
        // comparison is therefore made only when the date was read too.
        ASSERT_TRUE(D::LitHeure("10:15", m));
        EXPECT_EQ(D::LitDate(c.date, m), c.lue) << c.date;
        if (c.lue) {
            EXPECT_EQ(D::IsPlusTard(m, maintenant), c.plusTard) << c.date;
        }
    }
    NCDateHeure m;
    // The hours stop at 23, and the separator has to be a colon.
    EXPECT_FALSE(D::LitHeure("24:00", m));
    EXPECT_FALSE(D::LitHeure("10h15", m));
}

// A time or a day that is none (blank, out of range, another form) is refused by what it is,
// with the text typed, and the dialog stays; it is never taken for a moment before now.
TEST_F(BatchGammeDlg, RunLaterRefusesATextThatIsNoTimeOrNoDayByWhatItIs)
{
    // The real catalogue is loaded so that the two refusals have distinct texts. The check that
    // they differ matters: with equal texts, the cases below could not tell a refused time from a
    // refused day.
    ASSERT_TRUE(CatalogueMessages.InitLangues(CheminWindows(ORVANIX_SOURCE_DIR "/data/messages/messages8.txt")));
    ASSERT_TRUE(CatalogueMessages.ChoisitLangue("English"));
    const CString heure = GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                     MsgErreursFenetres::HEURE_PAS_VALIDE);
    const CString jour = GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                    MsgErreursFenetres::DATE_PAS_VALIDE);
    ASSERT_NE(heure, jour);
    // The expected text is the message, one space, then what was typed, unchanged. For the date of
    // three blanks that makes four spaces after the message. The dates lie in 2099, so a refusal
    // cannot come from the moment being past.
    const struct {
        const char* heure;
        const char* date;
        CString message;
    } cas[] = {{"99:99", "01-01-2099", heure + " 99:99"},     {"", "01-01-2099", heure + " "},
               {"10:60", "01-01-2099", heure + " 10:60"},     {"-1:30", "01-01-2099", heure + " -1:30"},
               {"10:15", "31-02-2099", jour + " 31-02-2099"}, {"10:15", "   ", jour + "    "},
               {"10:15", "01-13-2099", jour + " 01-13-2099"}};
    for (const auto& c : cas) {
        // The boxes add up over the cases, so each case compares with the count before it: exactly
        // one more, and the last one is its own.
        const size_t avant = boites.GetBoites().size();
        DialogueFixe d;
        Execute(d, [&](DialogueFixe& d) {
            Clique(d, D::IDC_PLUS_TARD);
            d.SetDlgItemText(D::IDC_HEURE, c.heure);
            d.SetDlgItemText(D::IDC_DATE, c.date);
            Clique(d, IDOK);
            EXPECT_TRUE(d.IsWindowVisible()) << c.heure << " " << c.date;
            Clique(d, IDCANCEL);
        });
        ASSERT_EQ(boites.GetBoites().size(), avant + 1) << c.heure << " " << c.date;
        EXPECT_EQ(boites.GetBoites().back().texte, c.message);
        // Leaving by Cancel after a refusal gives no choice at all.
        EXPECT_EQ(d.GetChoix(), D::CHOIX_AUCUN);
    }
}

// The fields start at the next minute, which OK takes as it stands: the current minute, which
// it refuses, is never proposed.
TEST_F(BatchGammeDlg, RunLaterProposesTheNextMinuteWhichOkTakes)
{
    DialogueFixe d;
    boites.AjouteReponse(IDOK); // empty password: go on
    EXPECT_EQ(Execute(d,
                      [](DialogueFixe& d) {
                          // The fields are read right after this click and before any typing, so
                          // they show what the dialog itself proposes.
                          Clique(d, D::IDC_PLUS_TARD);
                          CString heure, date;
                          d.GetDlgItemText(D::IDC_HEURE, heure);
                          d.GetDlgItemText(D::IDC_DATE, date);
                          EXPECT_EQ(heure, "10:16");
                          EXPECT_EQ(date, "20-12-2026");
                          Clique(d, IDOK);
                      }),
              IDOK);
    ASSERT_EQ(boites.GetBoites().size(), 1u) << "only the empty password's question";
    EXPECT_EQ(d.GetChoix(), D::CHOIX_PLUS_TARD);
    EXPECT_EQ(d.GetMoment().minute, 16);

    // Each pair crosses one more boundary: the minute, the hour, the year, then the end of
    // February. 28 February 23:59 leads to 1 March in 2027 but to 29 February in 2028, a leap
    // year.
    const struct {
        NCDateHeure avant, apres;
    } cas[] = {{Moment(2026, 12, 20, 10, 15), Moment(2026, 12, 20, 10, 16)},
               {Moment(2026, 12, 20, 10, 59), Moment(2026, 12, 20, 11, 0)},
               {Moment(2026, 12, 31, 23, 59), Moment(2027, 1, 1, 0, 0)},
               {Moment(2027, 2, 28, 23, 59), Moment(2027, 3, 1, 0, 0)},
               {Moment(2028, 2, 28, 23, 59), Moment(2028, 2, 29, 0, 0)}};
    for (const auto& c : cas) {
        const NCDateHeure m = D::MinuteSuivante(c.avant);
        EXPECT_TRUE(m.annee == c.apres.annee && m.mois == c.apres.mois && m.jour == c.apres.jour &&
                    m.heure == c.apres.heure && m.minute == c.apres.minute)
            << c.avant.jour << "-" << c.avant.mois << " " << c.avant.heure << ":" << c.avant.minute << " gave "
            << m.jour << "-" << m.mois << "-" << m.annee << " " << m.heure << ":" << m.minute;
    }
}

TEST(NCPlanificateurTache, EachFrequencyGivesItsTrigger)
{
    // 23 December 2026 is a Wednesday, which the weekly trigger below depends on.
    const NCDateHeure mercredi = Moment(2026, 12, 23, 6, 30);
    TASK_TRIGGER d;
    // The first argument is the frequency's number, the same as the list index in the dialog: 0
    // once, 1 daily, 2 weekly, 3 monthly. The same structure is refilled by each call.
    NCPlanificateurTache::PrepareDeclencheur(0, mercredi, d);
    EXPECT_EQ(d.TriggerType, TASK_TIME_TRIGGER_ONCE);
    // The structure has to carry its own size, 48 bytes for a TASK_TRIGGER.
    EXPECT_EQ(d.cbTriggerSize, 48);
    EXPECT_EQ(d.wStartHour, 6);
    NCPlanificateurTache::PrepareDeclencheur(1, mercredi, d);
    EXPECT_EQ(d.TriggerType, TASK_TIME_TRIGGER_DAILY);
    EXPECT_EQ(d.DaysInterval, 1);
    NCPlanificateurTache::PrepareDeclencheur(2, mercredi, d);
    EXPECT_EQ(d.TriggerType, TASK_TIME_TRIGGER_WEEKLY);
    // One bit for each weekday, starting with Sunday at bit 0. Wednesday is day 3, so 1 << 3 gives
    // 0x8.
    EXPECT_EQ(d.rgfDaysOfTheWeek, 0x8);
    NCDateHeure trenteEtUn = mercredi;
    trenteEtUn.jour = 31;
    NCPlanificateurTache::PrepareDeclencheur(3, trenteEtUn, d);
    EXPECT_EQ(d.TriggerType, TASK_TIME_TRIGGER_MONTHLYDATE);
    // One bit for each day of the month, with day 1 at bit 0. Day 31 is bit 30, which is
    // 0x40000000.
    EXPECT_EQ(d.rgfDays, 0x40000000u);
    // Twelve bits set, one for each month, so the task comes back every month.
    EXPECT_EQ(d.rgfMonths, 0xFFF);
    // Weekdays count from 0 for Sunday, which matches the bit order of the weekly trigger.
    EXPECT_EQ(NCPlanificateurTache::JourSemaine(2000, 1, 1), 6); // a Saturday
}

} // namespace
