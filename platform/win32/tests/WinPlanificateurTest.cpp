// The work items of the scheduler as timers of the user's service manager: the calendar of
// each kind of trigger, the unit of a name, and the argument vector that makes the item.
#include <gtest/gtest.h>

#include "platform/win32/WinPlanificateur.h"

namespace {

TEST(WinPlanificateur, EachKindOfTriggerHasItsCalendar)
{
    auto declencheur = [](int type) {
        TASK_TRIGGER d;
        d.TriggerType = type;
        d.wBeginYear = 2026;
        d.wBeginMonth = 12;
        d.wBeginDay = 23;
        d.wStartHour = 7;
        d.wStartMinute = 5;
        return d;
    };
    TASK_TRIGGER hebdo = declencheur(TASK_TIME_TRIGGER_WEEKLY);
    hebdo.rgfDaysOfTheWeek = 0x8 | 0x1;
    TASK_TRIGGER mensuel = declencheur(TASK_TIME_TRIGGER_MONTHLYDATE);
    mensuel.rgfDays = 0x40000000u | 0x1u;
    const struct {
        TASK_TRIGGER d;
        const char* calendrier;
    } cas[] = {
        {declencheur(TASK_TIME_TRIGGER_ONCE), "2026-12-23 07:05:00"},
        {declencheur(TASK_TIME_TRIGGER_DAILY), "*-*-* 07:05:00"},
        {hebdo, "Sun,Wed *-*-* 07:05:00"},
        {mensuel, "*-*-1,31 07:05:00"},
        {declencheur(TASK_TIME_TRIGGER_WEEKLY), ""}, // no day: no calendar
        {declencheur(9), ""},
    };
    for (const auto& c : cas) EXPECT_EQ(CalendrierDeclencheur(c.d), c.calendrier) << c.d.TriggerType;
}

TEST(WinPlanificateur, TheItemIsMadeFromAnArgumentVectorUnderAUnitOfItsName)
{
    EXPECT_EQ(UniteTache("Orvanix2000.job"), "Orvanix2000-job");
    EXPECT_EQ(UniteTache("a b;rm -rf/"), "a-b-rm--rf-");
    TASK_TRIGGER d;
    d.TriggerType = TASK_TIME_TRIGGER_DAILY;
    d.wStartHour = 22;
    EXPECT_EQ(ArgumentsCreationTache("Orvanix2000.job", "/opt/orvanix/Orvanix8", {"-b"}, d),
              (std::vector<std::string>{"--user", "--unit=Orvanix2000-job", "--on-calendar=*-*-* 22:00:00", "--",
                                        "/opt/orvanix/Orvanix8", "-b"}));
    // A trigger without a day makes nothing.
    d.TriggerType = TASK_TIME_TRIGGER_WEEKLY;
    EXPECT_LT(CreeTachePlanifiee("Orvanix2000.job", "/opt/orvanix/Orvanix8", {"-b"}, d), 0);
}

} // namespace
