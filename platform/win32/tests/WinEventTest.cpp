#include "platform/win32/WinEvent.h"

#include <gtest/gtest.h>

#include <thread>

TEST(WinEvent, AutoResetEventWakesOneWaitAndManualEventStaysSignalled)
{
    HANDLE automatique = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    HANDLE manuel = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(automatique, 0), WAIT_TIMEOUT);
    std::thread([&] { SetEvent(automatique); }).join();
    EXPECT_EQ(WaitForSingleObject(automatique, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(automatique, 0), WAIT_TIMEOUT);
    EXPECT_EQ(WaitForSingleObject(manuel, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manuel, 10), WAIT_OBJECT_0);
    ResetEvent(manuel);
    EXPECT_EQ(WaitForSingleObject(manuel, 10), WAIT_TIMEOUT);
    EXPECT_TRUE(CloseHandle(automatique));
    EXPECT_TRUE(CloseHandle(manuel));
}

// The handshake of the simulation thread and of a worker posting to the interface: the waiter
// closes the event as soon as its wait returns, while the thread that set it may still be in
// SetEvent. The event must not be touched once the waiter can return.
TEST(WinEvent, TheWaiterMayCloseTheEventAsSoonAsItsWaitReturns)
{
    for (int i = 0; i < 200; ++i) {
        HANDLE e = CreateEvent(nullptr, FALSE, FALSE, nullptr);
        std::thread signale([e] { SetEvent(e); });
        ASSERT_EQ(WaitForSingleObject(e, INFINITE), WAIT_OBJECT_0);
        CloseHandle(e);
        signale.join();
    }
}
