// The playback settings dialog: its catalogue texts and the settings it starts from, the n
// edit following the check box, a negative delay turned positive as typed, the spin's steps
// of 100, and what OK writes (a negative n gives 1, 0 keeps the stored one) while Cancel
// writes nothing.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>

#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/settings/NCImageParam.h"
#include "services/messages/CMessage.h"
#include "ui/films/CLectureFilmDlg.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/controls/ControlesSimulation.h"

namespace {

using D = CLectureFilmDlg;

// Each test starts from a delay of 300, every n-th image off and n = 4, held in an object that
// outlives the dialogs run on it.
class LectureFilmDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The dialog is built from these resources, so they are set before it is run.
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        images.SetDelai(300);
        images.SetPasImage(false);
        images.SetValeurPasImage(4);
    }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }

    // Runs the dialog; the steps run once it is shown, then the button closes it.
    INT_PTR Execute(const std::function<void(D&)>& etapes, int bouton = IDOK)
    {
        D dialogue(&images);
        // DoModal blocks until the dialog closes, so the steps are queued beforehand and run from
        // inside its event loop. The dialog can be captured by reference because it lives until
        // DoModal returns.
        QTimer::singleShot(0, [&dialogue, etapes, bouton] {
            ASSERT_TRUE(AttendQue([&dialogue] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
            etapes(dialogue);
            dialogue.GetDlgItem(bouton)->SendMessage(BM_CLICK);
        });
        return dialogue.DoModal();
    }
    static void Saisit(D& d, int id, const char* texte)
    {
        d.SetDlgItemText(id, texte);
        // Sends the notification that typing would give, so that the dialog's EN_CHANGE handler
        // runs on the new text.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), LPARAM(d.GetDlgItem(id)->m_hWnd));
    }

    NCImageParam images;
};

} // namespace

TEST_F(LectureFilmDlgTest, StartsFromTheSettingsWithItsTextsAndTheNEditFollowsTheBox)
{
    Execute([](D& d) {
        CString titre;
        d.GetWindowText(titre);
        // The catalogue numbers are written out here, so the constants used by the dialog are
        // checked as well.
        EXPECT_EQ(titre, GetMessage(2, 132, 0, 0));
        EXPECT_EQ(TexteControle(d, D::IDC_LIBELLE_DELAI), GetMessage(2, 132, 2, 0));
        EXPECT_EQ(TexteControle(d, IDOK), GetMessage(6, 1, 1, 0));
        EXPECT_EQ(LitEntierControle(d, D::IDC_DELAI), 300);
        EXPECT_EQ(LitEntierControle(d, D::IDC_NIEME), 4);
        EXPECT_FALSE(IsCoche(d, D::IDC_CHAQUE_NIEME));
        // The n edit shows its stored 4 even while it is greyed.
        EXPECT_FALSE(IsActif(d, D::IDC_NIEME));
        d.GetDlgItem(D::IDC_CHAQUE_NIEME)->SendMessage(BM_CLICK);
        EXPECT_TRUE(IsActif(d, D::IDC_NIEME));
        d.GetDlgItem(D::IDC_CHAQUE_NIEME)->SendMessage(BM_CLICK);
        EXPECT_FALSE(IsActif(d, D::IDC_NIEME));
    });
}

TEST_F(LectureFilmDlgTest, OkWritesTheSettingsAndCancelNothing)
{
    // The second case leaves the box unticked and still expects n = 2 to be stored, since OnOK
    // saves n whatever the box says. With "-2", the negative branch stores 1.
    const struct {
        const char *delai, *n;
        bool coche;
        unsigned int delaiLu, nLu;
    } cas[] = {
        {"250", "3", true, 250, 3},
        {"-40", "2", false, 40, 2}, // the minus sign is dropped as typed
        {"120", "-2", true, 120, 1},
        {"120", "0", true, 120, 4}, // 0 keeps the stored n
    };
    for (const auto& c : cas) {
        // The settings are shared by all the runs, so they are reset each time. The last case
        // needs this: its 0 must find 4 still stored.
        images.SetDelai(300);
        images.SetValeurPasImage(4);
        images.SetPasImage(false);
        EXPECT_EQ(Execute([&](D& d) {
                      if (c.coche) d.GetDlgItem(D::IDC_CHAQUE_NIEME)->SendMessage(BM_CLICK);
                      Saisit(d, D::IDC_DELAI, c.delai);
                      Saisit(d, D::IDC_NIEME, c.n);
                  }),
                  IDOK);
        EXPECT_EQ(images.GetDelai(), c.delaiLu) << c.delai;
        EXPECT_EQ(images.GetValeurPasImage(), c.nLu) << c.n;
        EXPECT_EQ(images.IsPasImage(), c.coche);
    }
    images.SetDelai(300);
    images.SetPasImage(false);
    // Both settings are changed in the dialog before Cancel, so 300 and false afterwards show that
    // the edits stayed in the controls.
    Execute(
        [](D& d) {
            Saisit(d, D::IDC_DELAI, "999");
            d.GetDlgItem(D::IDC_CHAQUE_NIEME)->SendMessage(BM_CLICK);
        },
        IDCANCEL);
    EXPECT_EQ(images.GetDelai(), 300u);
    EXPECT_FALSE(images.IsPasImage());
}

// From 300 one step up gives 400. Near the ends the result is held to the range: 9950 + 100 stops
// at 10000, and 50 - 100 stops at 0.
TEST_F(LectureFilmDlgTest, TheSpinStepsTheDelayByAHundredWithinItsRange)
{
    Execute([](D& d) {
        auto* spin = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(D::IDC_SPIN_DELAI));
        ASSERT_NE(spin, nullptr);
        spin->Pas(1);
        EXPECT_EQ(LitEntierControle(d, D::IDC_DELAI), 400);
        d.SetDlgItemText(D::IDC_DELAI, "9950");
        spin->Pas(1);
        EXPECT_EQ(LitEntierControle(d, D::IDC_DELAI), 10000);
        d.SetDlgItemText(D::IDC_DELAI, "50");
        spin->Pas(-1);
        EXPECT_EQ(LitEntierControle(d, D::IDC_DELAI), 0);
    });
}
