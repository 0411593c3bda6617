// The work items of the scheduler as timers of the user's service manager: the calendar of
// each kind of trigger, the unit of a name, the argument vector that makes the item, and why
// a refused item was refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/win32/WinPlanificateur.h"
#include "platform/win32/tests/DossierTemporaire.h"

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

// A refusal gives the service manager's own answer, on one line; a manager that cannot be
// started, or says nothing, is named.
TEST(WinPlanificateur, ARefusedItemSaysTheServiceManagersAnswer)
{
    DossierTemporaire dossier;
    const auto script = [&](const std::string& nom, const std::string& corps) {
        const std::string chemin = dossier.Hote(nom);
        std::ofstream(chemin) << "#!/bin/sh\n" << corps << "\n";
        std::filesystem::permissions(chemin, std::filesystem::perms::owner_all);
        return chemin;
    };
    const std::string arret = script("systemctl", "exit 0");
    const std::string refus =
        script("refus", "echo 'Failed to connect to bus:' >&2\necho ' No medium found' >&2\nexit 1");
    const std::string muet = script("muet", "exit 3");
    const std::string fait = script("fait", "exit 0");
    TASK_TRIGGER d;
    d.TriggerType = TASK_TIME_TRIGGER_DAILY;
    const struct {
        std::string systemdRun;
        int resultat;
        std::string reponse;
    } cas[] = {
        {refus, -1, "Failed to connect to bus: No medium found"},
        {muet, -1, muet + " failed with status 3"},
        {dossier.Hote("absent"), -1, dossier.Hote("absent") + " cannot be started"},
        {fait, 0, "inchangée"},
    };
    for (const auto& c : cas) {
        std::string reponse = "inchangée";
        const int resultat = CreeTachePlanifiee("Orvanix2000.job", "/bin/true", {"-b"}, d, &reponse,
                                                c.systemdRun.c_str(), arret.c_str());
        EXPECT_EQ(resultat < 0 ? -1 : resultat, c.resultat) << c.systemdRun;
        EXPECT_EQ(reponse, c.reponse) << c.systemdRun;
    }
    std::string reponse;
    d.TriggerType = TASK_TIME_TRIGGER_WEEKLY;
    EXPECT_LT(CreeTachePlanifiee("Orvanix2000.job", "/bin/true", {"-b"}, d, &reponse, fait.c_str(), arret.c_str()), 0);
    EXPECT_EQ(reponse, "the trigger names no day");
}

} // namespace
