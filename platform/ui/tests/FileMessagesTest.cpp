// Looking at the waiting input: a click posted to a window, as a window message or as the
// toolkit's own mouse event, is seen waiting without being handled, and is handled once,
// in its order, when the messages are pumped; other posted messages go through.
#include "platform/ui/FileMessages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"

namespace {

class CFenetreClics : public CWnd {
public:
    std::vector<UINT> messages;

    BOOL Cree()
    {
        if (!CreateEx(0, nullptr, "clics", WS_OVERLAPPEDWINDOW, 10, 10, 200, 150, nullptr, nullptr)) return FALSE;
        ShowWindow(SW_SHOW);
        return QTest::qWaitForWindowExposed(GetWidget());
    }
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override
    {
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_KEYDOWN || m == WM_USER + 1) messages.push_back(m);
        return CWnd::WindowProc(m, w, l);
    }
};

bool ClicEnAttente() { return (GetQueueStatus(QS_MOUSEBUTTON) >> 16) & QS_MOUSEBUTTON; }

TEST(FileMessages, AClickWaitingInTheQueueIsSeenAndHandledOnceInItsOrder)
{
    CFenetreClics fenetre;
    ASSERT_TRUE(fenetre.Cree());
    AfxPompeMessages();
    fenetre.messages.clear();
    EXPECT_FALSE(ClicEnAttente());
    EXPECT_FALSE(GetInputState());

    // A window message: seen twice, handled by neither look.
    fenetre.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    fenetre.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(ClicEnAttente());
    EXPECT_TRUE(ClicEnAttente());
    EXPECT_TRUE(GetInputState());
    EXPECT_TRUE(fenetre.messages.empty());
    AfxPompeMessages();
    EXPECT_EQ(fenetre.messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_FALSE(ClicEnAttente());

    // The toolkit's own mouse press, as the display delivers it.
    fenetre.messages.clear();
    QCoreApplication::postEvent(fenetre.GetWidget(),
                                new QMouseEvent(QEvent::MouseButtonPress, QPointF(7, 7), QPointF(17, 17),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    EXPECT_TRUE(ClicEnAttente());
    EXPECT_TRUE(fenetre.messages.empty());
    AfxPompeMessages();
    EXPECT_EQ(fenetre.messages, std::vector<UINT>{WM_LBUTTONDOWN});
}

TEST(FileMessages, AKeyIsNoClickAndOtherMessagesGoThroughTheLook)
{
    CFenetreClics fenetre;
    ASSERT_TRUE(fenetre.Cree());
    AfxPompeMessages();
    fenetre.messages.clear();
    fenetre.PostMessage(WM_USER + 1, 0, 0);
    fenetre.PostMessage(WM_KEYDOWN, 'A', 0);
    const DWORD etat = GetQueueStatus(QS_INPUT);
    EXPECT_EQ(etat >> 16, QS_KEY);
    // The user message was handled by the look; the key waits.
    EXPECT_EQ(fenetre.messages, std::vector<UINT>{WM_USER + 1});
    EXPECT_TRUE(GetInputState());
    AfxPompeMessages();
    EXPECT_EQ(fenetre.messages, (std::vector<UINT>{WM_USER + 1, WM_KEYDOWN}));
}

} // namespace
