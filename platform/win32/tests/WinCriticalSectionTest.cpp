/*
 * Checks that a critical section can be entered again by its owner and keeps another thread out
 * until every entry has been left.
 */
#include "platform/win32/WinCriticalSection.h"

#include <gtest/gtest.h>

#include <thread>

TEST(WinCriticalSection, RecursiveAndExclusive)
{
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    LeaveCriticalSection(&section);
    BOOL autre = TRUE;
    // Needs another thread, as the owner's own attempt would succeed.
    std::thread([&] { autre = TryEnterCriticalSection(&section); }).join();
    EXPECT_FALSE(autre);
    LeaveCriticalSection(&section);
    std::thread([&] {
        autre = TryEnterCriticalSection(&section);
        if (autre) LeaveCriticalSection(&section);
    }).join();
    EXPECT_TRUE(autre);
    DeleteCriticalSection(&section);
}
