/*
 * Makes or deletes the scheduled task that starts a batch later. Programme checks the moment, has
 * PrepareDeclencheur translate it into a trigger, splits the parameters into arguments and passes
 * the result to CreeTachePlanifiee. Nothing is kept between calls; the task is known by its name
 * alone.
 */
#include "ui/batch/NCPlanificateurTache.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/WinFile.h"

int NCPlanificateurTache::JourSemaine(int annee, int mois, int jour)
{
    // Sakamoto's rule on the Gregorian calendar.
    static const int decalages[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year.
    if (mois < 3) annee -= 1;
    return (annee + annee / 4 - annee / 100 + annee / 400 + decalages[(mois + 11) % 12] + jour) % 7;
}

void NCPlanificateurTache::PrepareDeclencheur(int frequence, const NCDateHeure& moment, TASK_TRIGGER& d)
{
    d = TASK_TRIGGER();
    // 48 is the size in bytes of the Win32 TASK_TRIGGER structure.
    d.cbTriggerSize = 48;
    d.wBeginYear = WORD(moment.annee);
    d.wBeginMonth = WORD(moment.mois);
    d.wBeginDay = WORD(moment.jour);
    d.wStartHour = WORD(moment.heure);
    d.wStartMinute = WORD(moment.minute);
    switch (frequence) {
    case 1:
        d.TriggerType = TASK_TIME_TRIGGER_DAILY;
        d.DaysInterval = 1;
        break;
    case 2:
        d.TriggerType = TASK_TIME_TRIGGER_WEEKLY;
        d.WeeksInterval = 1;
        // One bit a day with Sunday as bit 0: a Wednesday, day 3, gives 1 << 3 = 8.
        d.rgfDaysOfTheWeek = WORD(1u << JourSemaine(moment.annee, moment.mois, moment.jour));
        break;
    case 3:
        d.TriggerType = TASK_TIME_TRIGGER_MONTHLYDATE;
        // Day 1 is bit 0, so day 15 gives 1 << 14. A day outside 1 to 31 gives an empty mask
        // instead of an invalid shift.
        d.rgfDays = moment.jour >= 1 && moment.jour <= 31 ? 1u << (moment.jour - 1) : 0u;
        // Twelve bits set, one for each month.
        d.rgfMonths = 0xFFF;
        break;
    default: d.TriggerType = TASK_TIME_TRIGGER_ONCE; break;
    }
}

int NCPlanificateurTache::Programme(const CString& nom, const CString& application, const CString& parametres,
                                    const NCDateHeure& moment, const CString&, const CString&, bool distant,
                                    const CString&, int frequence, CString* reponse)
{
    // The work item runs as the user who makes it; another computer is a Slurm node, which
    // the parameters name (the work item submits the batch there).
    (void)distant;
    // The day is checked against 1 to 31 whatever the month. A refused moment also deletes the
    // task of that name, so an earlier schedule does not stay active, and the result is 1.
    if (moment.mois < 1 || moment.mois > 12 || moment.jour < 1 || moment.jour > 31 || moment.heure < 0 ||
        moment.heure > 23 || moment.minute < 0 || moment.minute > 59) {
        SupprimeTachePlanifiee(nom.c_str());
        static const char kConversion[] = "Conversion of command line time to system time failed.";
        std::printf("Error: %s\n", kConversion);
        if (reponse) *reponse = kConversion;
        return 1;
    }
    TASK_TRIGGER declencheur;
    PrepareDeclencheur(frequence, moment, declencheur);
    // The program as the host names it, without the ".exe" of its stored name.
    std::string programme = CheminHote(application).c_str();
    // The comparison ignores case, so "simu.EXE" becomes "simu". The length test keeps substr in
    // range and leaves a name that is just the extension alone.
    if (programme.size() > 4 && CString(programme.substr(programme.size() - 4).c_str()).CompareNoCase(".exe") == 0)
        programme.resize(programme.size() - 4);
    std::vector<std::string> arguments;
    std::istringstream mots(parametres.c_str());
    // The split is on white space only; quotes have no special meaning, so an argument cannot
    // contain a space.
    for (std::string mot; mots >> mot;) arguments.push_back(mot);
    std::string pourquoi;
    const int resultat = CreeTachePlanifiee(nom.c_str(), programme, arguments, declencheur, &pourquoi);
    if (resultat != 0) std::fputs("Error: Could not save object\n", stdout);
    // The caller's text is written on failure only and is left as it was on success.
    if (resultat != 0 && reponse) *reponse = pourquoi.c_str();
    return resultat;
}

int NCPlanificateurTache::Annule(const CString& nom) { return SupprimeTachePlanifiee(nom.c_str()); }
