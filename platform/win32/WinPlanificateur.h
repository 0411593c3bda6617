#pragma once
// The Task Scheduler's work items on this platform: one timer of the user's service manager a
// work item (systemd-run --user --on-calendar), made and stopped from argument vectors, never
// through a shell. The work item runs as the user who made it: no account is handed over.
#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

enum {
    TASK_TIME_TRIGGER_ONCE = 0,
    TASK_TIME_TRIGGER_DAILY = 1,
    TASK_TIME_TRIGGER_WEEKLY = 2,
    TASK_TIME_TRIGGER_MONTHLYDATE = 3,
};

// The trigger of a work item, as the scheduler takes it.
struct TASK_TRIGGER {
    WORD cbTriggerSize = 0;
    WORD wBeginYear = 0, wBeginMonth = 0, wBeginDay = 0;
    WORD wEndYear = 0, wEndMonth = 0, wEndDay = 0;
    WORD wStartHour = 0, wStartMinute = 0;
    DWORD MinutesDuration = 0, MinutesInterval = 0, rgFlags = 0;
    int TriggerType = TASK_TIME_TRIGGER_ONCE;
    WORD DaysInterval = 0;
    WORD WeeksInterval = 0;
    WORD rgfDaysOfTheWeek = 0; // Sunday 0x1 ... Saturday 0x40
    DWORD rgfDays = 0;         // day n of the month: 1 << (n - 1)
    WORD rgfMonths = 0;        // January 0x1 ... December 0x800
    WORD wRandomMinutesInterval = 0;
};

// The calendar expression of a trigger ("2026-12-21 08:30:00", "*-*-* 08:30:00",
// "Wed *-*-* 08:30:00", "*-*-31 08:30:00"); empty for a trigger without a day.
std::string CalendrierDeclencheur(const TASK_TRIGGER& declencheur);
// The unit that stands for a work item's name: letters, digits, '-' and '_' kept, any other
// character made '-'.
std::string UniteTache(const std::string& nom);
// The arguments that make the work item (the program a host path).
std::vector<std::string> ArgumentsCreationTache(const std::string& nom, const std::string& programme,
                                                const std::vector<std::string>& parametres,
                                                const TASK_TRIGGER& declencheur);
// The work item made (one of the same name is stopped first): 0 when made, else a negative
// code (the service manager could not be reached, or refused). On a failure, reponse (when
// given) receives why: the service manager's own answer, or what kept it from being asked.
int CreeTachePlanifiee(const std::string& nom, const std::string& programme, const std::vector<std::string>& parametres,
                       const TASK_TRIGGER& declencheur, std::string* reponse = nullptr);
// The same through the service manager's programs at the host paths given (systemd-run and
// systemctl).
int CreeTachePlanifiee(const std::string& nom, const std::string& programme, const std::vector<std::string>& parametres,
                       const TASK_TRIGGER& declencheur, std::string* reponse, const char* systemdRun,
                       const char* systemctl);
// The work item of that name stopped and forgotten: 0, or a negative code when there was none
// or the service manager could not be reached.
int SupprimeTachePlanifiee(const std::string& nom);
// The name of the account this program runs under (empty when unknown).
std::string NomCompteCourant();
