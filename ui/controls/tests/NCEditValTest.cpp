// The expression edit box: leaving it (or Enter, when asked) puts the value of the typed
// expression in its place; a text that is not one whole expression is reported with what was
// typed and stays.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/CWnd.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "services/messages/CMessage.h"
#include "ui/controls/NCEditVal.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Types text into a real edit box and checks what stands there afterwards, along with the message
// boxes it raised. The fixture puts two such boxes in one active parent window, so that moving the
// focus from the first to the second triggers the evaluation. One test goes through that focus
// change for each text; the other reads the value directly or presses Enter while the focus stays
// put.
class NCEditValTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "valeurs", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(boite.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 0, 100, 20), &parent, 10));
        ASSERT_TRUE(autre.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, CRect(0, 30, 100, 50), &parent, 11));
        // The focus moves below count on an active window, since Qt gives keyboard focus to a
        // widget only once its window is active.
        parent.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(parent.GetWidget()));
    }
    void TearDown() override { parent.DestroyWindow(); }
    // Types the text into the box, then gives the focus to the other box.
    CString TapeEtQuitte(const char* texte)
    {
        boite.SetWindowText("");
        boite.SetFocus();
        QTest::keyClicks(boite.GetWidget(), QString::fromLatin1(texte));
        // The evaluation runs within this focus change, so the text read next is already the
        // result. The second box stays empty, and leaving an empty box reports nothing, so
        // returning to the first adds no message.
        autre.SetFocus();
        CString t;
        boite.GetWindowText(t);
        return t;
    }
    CWnd parent;
    NCEditVal boite, autre;
};

TEST_F(NCEditValTest, LeavingTheBoxPutsTheValueOfItsExpressionOrReportsWhatIsLeft)
{
    struct Cas {
        const char* texte;
        const char* attendu;
        bool message;
    };
    const Cas cas[] = {
        {"2*(3+4)", "14", false},
        {"7/2", "3.50000", false},
        {"SIN(90)", "1.00000", false},
        {"2*[3+4]", "2*[3+4]", true},
        {"2*", "2*", true},
        {"12 mm", "12 mm", true},
        {"", "", false},
    };
    for (const Cas& c : cas) {
        // A fresh recorder for each case makes the count start at zero.
        NCScriptBoites boites;
        EXPECT_EQ(TapeEtQuitte(c.texte), c.attendu) << c.texte;
        ASSERT_EQ(boites.GetBoites().size(), c.message ? 1u : 0u) << c.texte;
        if (c.message) {
            EXPECT_EQ(boites.GetBoites()[0].texte,
                      GetMessage(3, MsgCeciPasExpression::GROUPE, MsgCeciPasExpression::CECI_PAS_EXPRESSION, 0) + " " +
                          c.texte);
        }
    }
    // In radians the same text gives another value.
    boite.SetDegres(false);
    // COS(0) is 1 and the sine of 90 radians is about 0.894, giving 1.894; in degrees the sum
    // would be 2.
    EXPECT_EQ(TapeEtQuitte("COS(0)+SIN(90)").Left(4), "1.89");
}

TEST_F(NCEditValTest, TheValueIsReadWithoutChangingTheTextAndEnterEvaluatesOnlyWhenAsked)
{
    NCScriptBoites boites;
    boite.SetWindowText("1+1.5");
    EXPECT_FLOAT_EQ(boite.GetValeur(), 2.5f);
    CString t;
    boite.GetWindowText(t);
    EXPECT_EQ(t, "1+1.5");
    boite.SetWindowText("1+");
    EXPECT_EQ(boite.GetValeur(), 0.0f);
    // A count of one also shows that the valid read of 1+1.5 reported nothing.
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              GetMessage(16, MsgMouvement::GROUPE, MsgMouvement::EVALUATION_IMPOSSIBLE, 0) + " 1+");
    boite.SetValeur(2.5f);
    boite.GetWindowText(t);
    EXPECT_EQ(t, "2.5");

    for (bool entree : {false, true}) {
        boite.SetEvalueSurEntree(entree);
        boite.SetWindowText("");
        boite.SetFocus();
        QTest::keyClicks(boite.GetWidget(), "3*3");
        // The focus never leaves the box here, so only Enter can turn 3*3 into 9.
        QTest::keyClick(boite.GetWidget(), Qt::Key_Return);
        boite.GetWindowText(t);
        EXPECT_EQ(t, entree ? "9" : "3*3") << entree;
    }
}

} // namespace
