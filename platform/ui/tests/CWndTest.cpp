/*
 * Checks that CWnd gives Qt widgets the behaviour of Windows windows: handles, parents,
 * destruction order, input, messages between threads, timers, exceptions, painting and scroll
 * bars. Most tests create a recording window, clear its log, cause one event through Qt or the
 * message functions, then read back what WindowProc received. Derived windows add handlers through
 * message maps where an answer, a filter or a failure is needed. Posted messages, timers and
 * paintings arrive only while the test's own thread pumps events, so those tests wait on a
 * condition instead of checking at once.
 */
#include "platform/ui/CWnd.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/ui/CEdit.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinEvent.h"
#include "platform/win32/WinThread.h"

namespace {

struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A top-level window that records the messages it is asked about.
class CFenetreEnregistreuse : public CWnd {
public:
    // Messages outside this list pass through unrecorded. Tests that count the whole log depend on
    // it: the key test expects exactly three entries, so a new message here may change such
    // totals.
    std::vector<UINT> suivis{WM_SIZE,     WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDBLCLK, WM_MOUSEWHEEL,
                             WM_KEYDOWN,  WM_KEYUP,       WM_CHAR,      WM_SYSKEYDOWN,    WM_TIMER,
                             WM_USER + 1, WM_DESTROY,     WM_NCDESTROY, WM_SETFOCUS,      WM_KILLFOCUS};
    std::vector<Message> messages;
    // Not owned, and shared by several windows so that the order between them can be read. It must
    // outlive them.
    std::vector<std::string>* journal = nullptr;
    std::string nom;

    // Unlike a bare CreateEx, this also shows the window and waits until it is exposed, which the
    // tests with real mouse and keyboard events need. It returns FALSE if the window never
    // appears.
    BOOL Cree(int largeur = 200, int hauteur = 150)
    {
        if (!CreateEx(0, nullptr, "essai", WS_OVERLAPPEDWINDOW, 10, 10, largeur, hauteur, nullptr, nullptr))
            return FALSE;
        ShowWindow(SW_SHOW);
        return QTest::qWaitForWindowExposed(GetWidget());
    }
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override
    {
        // Recorded before the base class handles the message, so messages caused by that handling
        // come later in the log. The destruction order checked through the journal relies on this.
        if (std::find(suivis.begin(), suivis.end(), m) != suivis.end()) messages.push_back({m, w, l});
        if (journal && (m == WM_DESTROY || m == WM_NCDESTROY))
            journal->push_back(nom + (m == WM_DESTROY ? " destroy" : " ncdestroy"));
        return CWnd::WindowProc(m, w, l);
    }
    // Returns copies in order of arrival, so a result stays valid when the log grows or is
    // cleared.
    std::vector<Message> De(UINT m) const
    {
        std::vector<Message> r;
        for (const Message& x : messages)
            if (x.message == m) r.push_back(x);
        return r;
    }
};

TEST(CWndTest, StaleHandlesFindNothingAndAreNeverReused)
{
    CFenetreEnregistreuse a;
    ASSERT_TRUE(a.CreateEx(0, nullptr, "a", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    // Kept before the destruction, which resets m_hWnd.
    const HWND ancien = a.m_hWnd;
    a.DestroyWindow();
    // Created just after the first window went, when a freed handle would be the likeliest to be
    // handed out again.
    CFenetreEnregistreuse b;
    ASSERT_TRUE(b.CreateEx(0, nullptr, "b", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    EXPECT_NE(b.m_hWnd, ancien);
    EXPECT_EQ(CWnd::FromHandle(ancien), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    // A value that was never given as a handle must be looked up, not followed as a pointer.
    EXPECT_EQ(CWnd::FromHandle(reinterpret_cast<HWND>(uintptr_t(0x1234567))), nullptr);
    EXPECT_FALSE(::PostMessage(ancien, WM_USER + 1, 0, 0));
    EXPECT_EQ(::SendMessage(ancien, WM_USER + 1, 0, 0), 0);
    EXPECT_TRUE(::PostMessage(b.m_hWnd, WM_USER + 1, 0, 0));
}

class CFenetreRefusee : public CWnd {
public:
    // Must be set before CreateEx: PostNcDestroy writes through it without a test, and it runs
    // during the refused creation.
    bool* detruite = nullptr;
    // A return of -1 to WM_CREATE makes the creation fail, and the window is destroyed before
    // CreateEx returns.
    int OnCreate(LPCREATESTRUCT) override { return -1; }
    void PostNcDestroy() override { *detruite = true; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFenetreRefusee, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(CWndTest, RefusedCreationDestroysTheWindow)
{
    bool detruite = false;
    CFenetreRefusee fenetre;
    fenetre.detruite = &detruite;
    // Compared with the count afterwards rather than with zero, so windows left open elsewhere do
    // not matter.
    const size_t avant = NCSystemeFenetres::Instance().GetNombreFenetres();
    EXPECT_FALSE(fenetre.CreateEx(0, nullptr, "refus", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    EXPECT_EQ(fenetre.m_hWnd, nullptr);
    EXPECT_TRUE(detruite);
    EXPECT_EQ(NCSystemeFenetres::Instance().GetNombreFenetres(), avant);
}

TEST(CWndTest, ChildWindowsKeepIdsAndAreFoundByThem)
{
    CFenetreEnregistreuse parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
    // Declared after the parent and therefore destructed before it, as C++ destroys locals in
    // reverse order.
    CWnd a, b;
    ASSERT_TRUE(a.Create(nullptr, "a", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 11));
    ASSERT_TRUE(b.Create(nullptr, "b", WS_CHILD | WS_VISIBLE, CRect(10, 0, 20, 10), &parent, 12));
    EXPECT_EQ(parent.GetDlgItem(12), &b);
    EXPECT_EQ(parent.GetDlgItem(13), nullptr);
    EXPECT_EQ(b.GetParent(), &parent);
    // Children are walked in the order of their creation: a, then b, then nothing.
    EXPECT_EQ(parent.GetWindow(GW_CHILD), &a);
    EXPECT_EQ(a.GetWindow(GW_HWNDNEXT), &b);
    EXPECT_EQ(b.GetWindow(GW_HWNDNEXT), nullptr);
    EXPECT_TRUE(parent.IsChild(&b));
    // A child needs a parent.
    CWnd orphelin;
    EXPECT_FALSE(orphelin.Create(nullptr, "o", WS_CHILD, CRect(0, 0, 5, 5), nullptr, 1));
}

TEST(CWndTest, DestructionTellsTheParentFirstAndEndsWithIt)
{
    std::vector<std::string> journal;
    CFenetreEnregistreuse parent;
    parent.journal = &journal;
    parent.nom = "parent";
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr));
    CFenetreEnregistreuse enfant;
    enfant.journal = &journal;
    enfant.nom = "child";
    // For a child window the menu argument carries the control id, here 5.
    ASSERT_TRUE(
        enfant.CreateEx(0, nullptr, "e", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd, reinterpret_cast<HMENU>(uintptr_t(5))));
    // WM_DESTROY goes down from parent to child, and WM_NCDESTROY comes back up. The parent is
    // therefore the first to hear of the end and the last to finish.
    parent.DestroyWindow();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent destroy", "child destroy", "child ncdestroy", "parent ncdestroy"}));
    // The child's C++ object outlives its window and is left with a null handle.
    EXPECT_EQ(enfant.m_hWnd, nullptr);
}

TEST(CWndTest, SizesMouseAndWheelArriveAsWindowsPacksThem)
{
    CFenetreEnregistreuse fenetre;
    ASSERT_TRUE(fenetre.Cree());
    // Drops the sizes received while the window was created and shown.
    fenetre.messages.clear();
    fenetre.GetWidget()->resize(230, 170);
    ASSERT_FALSE(fenetre.De(WM_SIZE).empty());
    // The width is in the low word and the height in the high one: 170 * 65536 + 230 = 11141350.
    EXPECT_EQ(fenetre.De(WM_SIZE).back().lParam, MAKELPARAM(230, 170));

    QTest::mousePress(fenetre.GetWidget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(17, 23));
    QTest::mouseRelease(fenetre.GetWidget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(17, 23));
    ASSERT_EQ(fenetre.De(WM_LBUTTONDOWN).size(), 1u);
    const Message bas = fenetre.De(WM_LBUTTONDOWN)[0];
    // A press counts its own button among those held, while the release below no longer does and
    // keeps only Shift.
    EXPECT_EQ(bas.wParam, WPARAM(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(CPoint(bas.lParam), CPoint(17, 23));
    ASSERT_EQ(fenetre.De(WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(fenetre.De(WM_LBUTTONUP)[0].wParam, WPARAM(MK_SHIFT));

    QTest::mouseDClick(fenetre.GetWidget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    ASSERT_EQ(fenetre.De(WM_RBUTTONDBLCLK).size(), 1u);
    EXPECT_EQ(CPoint(fenetre.De(WM_RBUTTONDBLCLK)[0].lParam), CPoint(5, 6));

    QWidget* w = fenetre.GetWidget();
    const QPoint local(40, 50);
    // Windows counts 120 for a notch, so -240 is two notches towards the user. The delta is the
    // signed high word of wParam and the held buttons and keys are the low word, giving 0xFF10 and
    // 0x18.
    QWheelEvent roue(local, w->mapToGlobal(local), QPoint(), QPoint(0, -240), Qt::MiddleButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &roue);
    ASSERT_EQ(fenetre.De(WM_MOUSEWHEEL).size(), 1u);
    const Message molette = fenetre.De(WM_MOUSEWHEEL)[0];
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(molette.wParam), -240);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(molette.wParam), WORD(MK_MBUTTON | MK_CONTROL));
    // The wheel's position is on the screen, as Windows gives it.
    const QPoint ecran = w->mapToGlobal(local);
    EXPECT_EQ(CPoint(molette.lParam), CPoint(ecran.x(), ecran.y()));
}

TEST(CWndTest, KeysComeDownWithTheirCharacterThenUp)
{
    CFenetreEnregistreuse fenetre;
    ASSERT_TRUE(fenetre.Cree());
    // Done before the log is cleared, because WM_SETFOCUS is recorded too and would spoil the
    // count of three.
    fenetre.GetWidget()->setFocus();
    fenetre.messages.clear();
    QTest::keyClick(fenetre.GetWidget(), Qt::Key_A);
    ASSERT_EQ(fenetre.messages.size(), 3u);
    EXPECT_EQ(fenetre.messages[0].message, UINT(WM_KEYDOWN));
    // WM_KEYDOWN carries the virtual key, which is the capital letter whatever Shift does; WM_CHAR
    // carries the character typed, here a small one.
    EXPECT_EQ(fenetre.messages[0].wParam, WPARAM('A'));
    EXPECT_EQ(fenetre.messages[1].message, UINT(WM_CHAR));
    EXPECT_EQ(fenetre.messages[1].wParam, WPARAM('a'));
    EXPECT_EQ(fenetre.messages[2].message, UINT(WM_KEYUP));
    // Bit 31 is the transition state, set when the key is being released.
    EXPECT_TRUE(fenetre.messages[2].lParam & (1 << 31));

    fenetre.messages.clear();
    QTest::keyClick(fenetre.GetWidget(), Qt::Key_X, Qt::AltModifier);
    // Alt comes down first, then the key, both as system keys with the Alt context bit.
    const std::vector<Message> systeme = fenetre.De(WM_SYSKEYDOWN);
    ASSERT_EQ(systeme.size(), 2u);
    EXPECT_EQ(systeme[0].wParam, WPARAM(VK_MENU));
    EXPECT_EQ(systeme[1].wParam, WPARAM('X'));
    EXPECT_TRUE(systeme[1].lParam & (1 << 29));
}

// A parent that keeps F5 for itself in its pre-translation.
class CParentFiltrant : public CFenetreEnregistreuse {
public:
    int filtres = 0;
    // TRUE means the message is consumed and not dispatched. Only the key-down is filtered, so one
    // click of F5 adds one to the counter although the key also comes up.
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5) {
            ++filtres;
            return TRUE;
        }
        return FALSE;
    }
};

TEST(CWndTest, PreTranslationWalksUpTheParentChainBeforeDispatch)
{
    CParentFiltrant parent;
    ASSERT_TRUE(parent.Cree());
    CFenetreEnregistreuse enfant;
    ASSERT_TRUE(enfant.CreateEx(0, nullptr, "e", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent.m_hWnd,
                                reinterpret_cast<HMENU>(uintptr_t(3))));
    enfant.GetWidget()->setFocus();
    QTest::keyClick(enfant.GetWidget(), Qt::Key_F5);
    EXPECT_EQ(parent.filtres, 1);
    EXPECT_TRUE(enfant.De(WM_KEYDOWN).empty());
    // A key the parent does not want still has to reach the child, which shows that the filter
    // stops F5 and nothing more.
    QTest::keyClick(enfant.GetWidget(), Qt::Key_F6);
    ASSERT_EQ(enfant.De(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(enfant.De(WM_KEYDOWN)[0].wParam, WPARAM(VK_F6));
    EXPECT_EQ(parent.filtres, 1);
    // The parent never sees its child's keys as its own messages.
    EXPECT_TRUE(parent.De(WM_KEYDOWN).empty());
}

// Answers WM_USER + 1 with the double of its parameter; WM_USER + 2 signals the event in lParam.
class CFenetreServeur : public CFenetreEnregistreuse {
public:
    std::thread::id threadRecu;
    // Filled only by the handlers, which run on the window's own thread. The tests read it on that
    // same thread, so it needs no lock.
    std::vector<WPARAM> ordre;
    LRESULT Double(WPARAM w, LPARAM)
    {
        ordre.push_back(w);
        return LRESULT(w * 2);
    }
    // Everything is written before SetEvent, because the waiting thread goes on as soon as the
    // event is signalled. The handle in lParam still belongs to the poster, which closes it.
    LRESULT Reponse(WPARAM w, LPARAM l)
    {
        threadRecu = std::this_thread::get_id();
        ordre.push_back(w);
        SetEvent(reinterpret_cast<HANDLE>(l));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFenetreServeur, CFenetreEnregistreuse)
ON_MESSAGE(WM_USER + 1, Double)
ON_MESSAGE(WM_USER + 2, Reponse)
END_MESSAGE_MAP()

TEST(CWndTest, SentMessagesAnswerAtOncePostedOnesLaterInOrder)
{
    CFenetreServeur fenetre;
    ASSERT_TRUE(fenetre.CreateEx(0, nullptr, "s", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    // The return value of the handler comes straight back: 21 * 2 = 42.
    EXPECT_EQ(fenetre.SendMessage(WM_USER + 1, 21), 42);
    // Removes the 21 left by the sent message, so that only the posted ones are counted.
    fenetre.ordre.clear();
    EXPECT_TRUE(fenetre.PostMessage(WM_USER + 1, 1));
    EXPECT_TRUE(fenetre.PostMessage(WM_USER + 1, 2));
    // Nothing has pumped events since the two posts, so neither may have been served yet.
    EXPECT_TRUE(fenetre.ordre.empty());
    ASSERT_TRUE(AttendQue([&] { return fenetre.ordre.size() == 2; }));
    EXPECT_EQ(fenetre.ordre, (std::vector<WPARAM>{1, 2}));
}

// A worker that posts to a window and waits for its answer, with a way out.
class CTravailleur : public CWinThread {
public:
    HWND cible = nullptr;
    // Starts as a failure, so WAIT_OBJECT_0 can only come from a wait that was answered.
    DWORD attente = WAIT_FAILED;
    LRESULT envoye = 0;
    int Run() override
    {
        // An automatic-reset event, created unsignalled: the wait below ends only when the
        // window's handler sets it.
        HANDLE reponse = CreateEvent(nullptr, FALSE, FALSE, nullptr);
        ::PostMessage(cible, WM_USER + 2, 9, LPARAM(reponse));
        // Bounded to 30 seconds, so a reply that never comes fails the test instead of blocking
        // the worker forever.
        attente = WaitForSingleObject(reponse, 30000);
        CloseHandle(reponse);
        // Blocks this worker until the window's thread has run Double, which gives 50 * 2 = 100.
        envoye = ::SendMessage(cible, WM_USER + 1, 50, 0);
        return 0;
    }
};

TEST(CWndTest, WorkerPostIsServedOnTheInterfaceThreadAndItsReplyReleasesTheWorker)
{
    CFenetreServeur fenetre;
    ASSERT_TRUE(fenetre.CreateEx(0, nullptr, "s", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    CTravailleur travailleur;
    travailleur.cible = fenetre.m_hWnd;
    ASSERT_TRUE(travailleur.CreateThread());
    // This thread must pump until both messages, 9 and then 50, have been served. Waiting for the
    // worker first would deadlock, as the worker is itself waiting for this thread.
    ASSERT_TRUE(AttendQue([&] { return fenetre.ordre.size() == 2; }));
    travailleur.Attend();
    EXPECT_EQ(travailleur.attente, WAIT_OBJECT_0);
    EXPECT_EQ(fenetre.threadRecu, std::this_thread::get_id());
    // A message sent from another thread waits for the interface thread's answer.
    EXPECT_EQ(travailleur.envoye, 100);
}

TEST(CWndTest, SendFromAnotherThreadEndsWhenTheWindowGoes)
{
    // On the heap, so the window and its object can both disappear while the other thread is still
    // sending.
    auto* fenetre = new CFenetreServeur;
    ASSERT_TRUE(fenetre->CreateEx(0, nullptr, "s", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    std::atomic<bool> fini{false};
    // Starts at -1 to tell an answer from none. The handler would have returned 10, so the 0
    // expected at the end means the message was never served. It needs no atomic, since it is read
    // only after the join.
    LRESULT resultat = -1;
    // The handle is taken before the thread starts: the window may be gone by the time it runs.
    const HWND poignee = fenetre->m_hWnd;
    std::thread envoyeur([&] {
        resultat = ::SendMessage(poignee, WM_USER + 1, 5, 0);
        fini = true;
    });
    // The window goes before it ever serves the message.
    while (QCoreApplication::instance() && !fini) {
        if (fenetre) {
            // Sleeps without pumping: the sender has time to reach SendMessage, yet nothing can
            // serve it. If the sender is later still, it finds a dead handle, and the result is 0
            // in both cases.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            fenetre->DestroyWindow();
            delete fenetre;
            fenetre = nullptr;
            // Qt does not run deferred deletions in every nested event loop, so they are forced
            // here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The loop keeps pumping rather than joining at once, so that this thread never blocks
        // while the sender may still depend on it.
        Attend(5);
    }
    envoyeur.join();
    EXPECT_TRUE(fini);
    EXPECT_EQ(resultat, 0);
}

TEST(CWndTest, TimersFireWithTheirIdsUntilKilled)
{
    CFenetreEnregistreuse fenetre;
    ASSERT_TRUE(fenetre.CreateEx(0, nullptr, "t", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    // SetTimer returns the id it was given, and the same id comes back in the wParam of each
    // WM_TIMER.
    EXPECT_EQ(fenetre.SetTimer(7, 10), UINT_PTR(7));
    EXPECT_EQ(fenetre.SetTimer(59142, 15), UINT_PTR(59142));
    auto compte = [&](WPARAM id) {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Message& m : fenetre.De(WM_TIMER)) n += m.wParam == id;
        return n;
    };
    ASSERT_TRUE(AttendQue([&] { return compte(7) >= 2 && compte(59142) >= 2; }));
    EXPECT_TRUE(fenetre.KillTimer(7));
    // The first call removed the timer, so a second one finds nothing to kill.
    EXPECT_FALSE(fenetre.KillTimer(7));
    fenetre.messages.clear();
    // Long enough for several periods of either timer: silence from timer 7 is then meaningful,
    // while the one of 15 ms should fire at least once.
    Attend(60);
    EXPECT_EQ(compte(7), 0u);
    EXPECT_GE(compte(59142), 1u);
}

class CFenetreLanceuse : public CWnd {
public:
    LRESULT Lance(WPARAM, LPARAM) { throw std::runtime_error("handler failure"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFenetreLanceuse, CWnd)
ON_MESSAGE(WM_USER + 3, Lance)
END_MESSAGE_MAP()

TEST(CWndTest, ExceptionOfAHandlerEndsTheLoopAndComesOutOfRun)
{
    CWinApp application("essai");
    CFenetreLanceuse fenetre;
    ASSERT_TRUE(fenetre.CreateEx(0, nullptr, "l", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr, nullptr));
    application.m_pMainWnd = &fenetre;
    // Posted, so the handler runs inside Qt's event delivery, through which an exception must not
    // pass. It has to be held back there and thrown again from Run.
    fenetre.PostMessage(WM_USER + 3);
    EXPECT_THROW(application.Run(), std::runtime_error);
    // Run has handed the exception over; one left pending could come out of a later loop.
    EXPECT_FALSE(NCSystemeFenetres::Instance().IsExceptionEnAttente());
    // The window is declared after the application and is destructed first, so the application
    // must not keep its address.
    application.m_pMainWnd = nullptr;
    // Sent directly, the exception goes to the caller as any call's would.
    EXPECT_THROW(fenetre.SendMessage(WM_USER + 3), std::runtime_error);
}

// An edit box that takes digits only: skipping the default processing drops the others.
class CEditionChiffres : public CEdit {
public:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        // The base handler is what inserts the character. Without that call a letter leaves no
        // trace, so "a1b2" becomes "12".
        if (nChar >= '0' && nChar <= '9') CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEditionChiffres, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(CWndTest, DefaultProcessingIsQtsOwnAndRunsOnlyWhenAsked)
{
    CFenetreEnregistreuse parent;
    ASSERT_TRUE(parent.Cree());
    CEditionChiffres edition;
    ASSERT_TRUE(edition.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 150, 30), &parent, 40));
    edition.SetFocus();
    QTest::keyClicks(edition.GetWidget(), "a1b2");
    CString texte;
    edition.GetWindowText(texte);
    EXPECT_EQ(texte, CString("12"));
}

// Paints, and while it paints pumps the messages after asking for another painting.
class CFenetrePompe : public CWnd {
public:
    // The first counts the paintings in progress, so a painting started inside another would bring
    // the maximum to 2.
    int profondeur = 0, profondeurMax = 0, peintures = 0;
    void OnPaint()
    {
        ++profondeur;
        ++peintures;
        profondeurMax = std::max(profondeurMax, profondeur);
        // Only the first painting asks for another; otherwise each one would cause the next
        // without end.
        if (peintures == 1) {
            Invalidate();
            for (int i = 0; i < 5; ++i) AfxPompeMessages();
        }
        // Completes the painting through the default processing, while the depth still counts it.
        Default();
        --profondeur;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFenetrePompe, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(CWndTest, PumpingInsideAPaintingNeverPaintsAgainInside)
{
    CFenetrePompe fenetre;
    ASSERT_TRUE(fenetre.CreateEx(0, nullptr, "p", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 80, 80, nullptr, nullptr));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.GetWidget()));
    // The second painting must still come: the request made during the first is put off, not lost.
    ASSERT_TRUE(AttendQue([&] { return fenetre.peintures >= 2; }));
    EXPECT_EQ(fenetre.profondeurMax, 1);
}

// A window with its own vertical bar that scrolls by what it decides: one line a step.
class CFenetreDefilante : public CFenetreEnregistreuse {
public:
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override
    {
        // Handled without the base class, so the bar moves only as decided here; a page step is
        // recorded but ignored. The message is logged by hand because the inherited list does not
        // contain WM_VSCROLL.
        if (m == WM_VSCROLL) {
            messages.push_back({m, w, l});
            if (LOWORD(w) == SB_LINEDOWN) SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 1);
            if (LOWORD(w) == SB_THUMBPOSITION) SetScrollPos(SB_VERT, HIWORD(w));
            return 0;
        }
        return CFenetreEnregistreuse::WindowProc(m, w, l);
    }
    // Returns null when the window has no bar of that orientation.
    QScrollBar* Barre(Qt::Orientation o) const
    {
        for (QScrollBar* b : GetWidget()->findChildren<QScrollBar*>())
            if (b->orientation() == o) return b;
        return nullptr;
    }
};

TEST(CWndTest, ScrollBarsTakeTheClientAreaSendTheirCodesAndKeepTheWindowsPosition)
{
    CFenetreDefilante fenetre;
    ASSERT_TRUE(
        fenetre.CreateEx(0, nullptr, "d", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 10, 10, 200, 150, nullptr, nullptr));
    fenetre.ShowWindow(SW_SHOW);
    fenetre.SetScrollRange(SB_VERT, 0, 100);
    QScrollBar* v = fenetre.Barre(Qt::Vertical);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->isVisible());
    CRect client;
    fenetre.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 200 - v->width());
    EXPECT_EQ(client.Height(), 150);

    // Positions are clamped to the range; the old one comes back.
    EXPECT_EQ(fenetre.SetScrollPos(SB_VERT, 40), 0);
    // 250 is cut to the upper limit of 100, and the value returned is the position before the
    // call, 40.
    EXPECT_EQ(fenetre.SetScrollPos(SB_VERT, 250), 40);
    EXPECT_EQ(fenetre.GetScrollPos(SB_VERT), 100);
    fenetre.SetScrollPos(SB_VERT, 40);

    // A step of the bar is the window's to take: it moves one line, not Qt's page.
    fenetre.messages.clear();
    // The page step leaves the position at 40 and the single step brings it to 41. Without the
    // window's say, Qt would have moved a whole page.
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(fenetre.De(WM_VSCROLL).size(), 2u);
    EXPECT_EQ(LOWORD(fenetre.De(WM_VSCROLL)[0].wParam), SB_PAGEDOWN);
    EXPECT_EQ(LOWORD(fenetre.De(WM_VSCROLL)[1].wParam), SB_LINEDOWN);
    EXPECT_EQ(fenetre.GetScrollPos(SB_VERT), 41);
    EXPECT_EQ(v->value(), 41);

    // A released thumb tells where it was left, then ends the scroll.
    fenetre.messages.clear();
    // Plays a drag by hand: thumb taken, moved to 70, let go.
    v->setSliderDown(true);
    v->setSliderPosition(70);
    v->setSliderDown(false);
    std::vector<UINT> codes;
    for (const Message& m : fenetre.De(WM_VSCROLL)) codes.push_back(LOWORD(m.wParam));
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.front(), UINT(SB_THUMBTRACK));
    // The entry before the last, since SB_ENDSCROLL closes the sequence. The same index serves for
    // the messages, because codes was filled from them in order.
    EXPECT_EQ(codes[codes.size() - 2], UINT(SB_THUMBPOSITION));
    EXPECT_EQ(HIWORD(fenetre.De(WM_VSCROLL)[codes.size() - 2].wParam), 70);
    EXPECT_EQ(codes.back(), UINT(SB_ENDSCROLL));
    // Set by the window itself on SB_THUMBPOSITION, from the high word of wParam.
    EXPECT_EQ(fenetre.GetScrollPos(SB_VERT), 70);

    // Showing the horizontal bar tells the window its smaller client area.
    fenetre.messages.clear();
    fenetre.ShowScrollBar(SB_HORZ);
    QScrollBar* h = fenetre.Barre(Qt::Horizontal);
    ASSERT_NE(h, nullptr);
    ASSERT_FALSE(fenetre.De(WM_SIZE).empty());
    // Each bar takes its thickness from one dimension only: the vertical one from the width, the
    // horizontal one from the height.
    EXPECT_EQ(fenetre.De(WM_SIZE).back().lParam, MAKELPARAM(200 - v->width(), 150 - h->height()));
    fenetre.ShowScrollBar(SB_BOTH, FALSE);
    fenetre.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(200, 150));
}

} // namespace

TEST(CWndTest, AWindowCentredOnAnOwnerAtTheScreensEdgeStaysOnTheScreen)
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect visible = ecran->availableGeometry();
    // A narrow owner at the left edge and one at the bottom right corner; the window wider
    // than the first.
    const struct {
        // Centring alone would leave the screen in both cases. Over an owner 100 wide at the left
        // edge, a window of 350 would start 50 - 175 = -125 from that edge. At the right it would
        // spill over likewise. QRect's bottomRight is the last pixel inside, so taking 99 off
        // makes the second owner end exactly there.
        QPoint coin;
    } cas[] = {{visible.topLeft() + QPoint(0, 100)}, {visible.bottomRight() - QPoint(99, 99)}};
    for (const auto& c : cas) {
        CWnd proprietaire, fenetre;
        ASSERT_TRUE(proprietaire.CreateEx(0, nullptr, "p", WS_OVERLAPPEDWINDOW, c.coin.x(), c.coin.y(), 100, 100,
                                          nullptr, nullptr));
        ASSERT_TRUE(fenetre.CreateEx(0, nullptr, "f", WS_POPUP, 0, 0, 350, 80, proprietaire.m_hWnd, nullptr));
        proprietaire.GetWidget()->move(c.coin);
        fenetre.CenterWindow(&proprietaire);
        const QRect place = fenetre.GetWidget()->geometry();
        // The whole rectangle must lie inside the available area, not just its corner.
        EXPECT_TRUE(visible.contains(place)) << place.x() << "," << place.y();
        fenetre.DestroyWindow();
        proprietaire.DestroyWindow();
    }
}
