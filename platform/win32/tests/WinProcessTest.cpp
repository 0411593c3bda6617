// Starting programs from an argument vector and polling their exit code.
#include "platform/win32/WinProcess.h"

#include <gtest/gtest.h>

namespace {

DWORD AttendFin(HPROCESSUS p)
{
    DWORD code = STILL_ACTIVE;
    for (int i = 0; i < 500 && code == STILL_ACTIVE; ++i) {
        GetExitCodeProcess(p, &code);
        if (code == STILL_ACTIVE) Sleep(10);
    }
    return code;
}

} // namespace

TEST(WinProcess, ExitCodesArePolledUntilTheProgramEnds)
{
    HPROCESSUS vrai = LanceProcessus("/bin/true", {});
    HPROCESSUS faux = LanceProcessus("/bin/false.exe", {}); // the suffix is dropped
    ASSERT_TRUE(vrai && faux);
    EXPECT_EQ(AttendFin(vrai), 0u);
    EXPECT_EQ(AttendFin(faux), 1u);
    FermeProcessus(vrai);
    FermeProcessus(faux);
}

TEST(WinProcess, ArgumentsReachTheProgramUnsplitAndUninterpreted)
{
    // One argument with a blank and shell syntax: test(1) sees exactly two equal words.
    HPROCESSUS p = LanceProcessus("/usr/bin/test", {"a b;exit 3", "=", "a b;exit 3"});
    ASSERT_TRUE(p);
    EXPECT_EQ(AttendFin(p), 0u);
    FermeProcessus(p);
}

TEST(WinProcess, ARunningProgramIsStillActive)
{
    HPROCESSUS p = LanceProcessus("/bin/sleep", {"0.3"});
    ASSERT_TRUE(p);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(p, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(AttendFin(p), 0u);
    FermeProcessus(p);
}

TEST(WinProcess, AMissingProgramIsNotStarted)
{
    EXPECT_EQ(LanceProcessus("/nonexistent/program", {}), nullptr);
    EXPECT_EQ(LanceProcessus("", {}), nullptr);
    DWORD code = 7;
    EXPECT_FALSE(GetExitCodeProcess(nullptr, &code));
}
