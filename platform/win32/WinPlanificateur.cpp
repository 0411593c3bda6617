#include "platform/win32/WinPlanificateur.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "platform/win32/WinProcess.h"

namespace {

constexpr const char* kSystemdRun = "/usr/bin/systemd-run";
constexpr const char* kSystemctl = "/usr/bin/systemctl";
constexpr int E_ECHEC = -2147467259; // E_FAIL

std::string Format(const char* format, int a, int b = 0, int c = 0)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, format, a, b, c);
    return texte;
}

int Lance(const char* programme, const std::vector<std::string>& arguments, std::string* reponse = nullptr)
{
    std::string sortie;
    const int code = ExecuteProcessusHote(programme, arguments, sortie);
    if (code == 0) return 0;
    if (reponse) {
        // What the program said, its words on one line; else what kept it from answering.
        reponse->clear();
        std::istringstream mots(sortie);
        for (std::string mot; mots >> mot;) *reponse += (reponse->empty() ? "" : " ") + mot;
        if (reponse->empty())
            *reponse = std::string(programme) +
                       (code == -2 ? " cannot be started" : " failed with status " + Format("%d", code));
    }
    return E_ECHEC;
}

} // namespace

std::string CalendrierDeclencheur(const TASK_TRIGGER& d)
{
    const std::string heure = Format(" %02d:%02d:00", d.wStartHour, d.wStartMinute);
    switch (d.TriggerType) {
    case TASK_TIME_TRIGGER_ONCE: return Format("%04d-%02d-%02d", d.wBeginYear, d.wBeginMonth, d.wBeginDay) + heure;
    case TASK_TIME_TRIGGER_DAILY: return "*-*-*" + heure;
    case TASK_TIME_TRIGGER_WEEKLY: {
        static const char* const jours[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        std::string liste;
        for (int j = 0; j < 7; ++j)
            if (d.rgfDaysOfTheWeek & (1u << j)) liste += (liste.empty() ? "" : ",") + std::string(jours[j]);
        return liste.empty() ? std::string() : liste + " *-*-*" + heure;
    }
    case TASK_TIME_TRIGGER_MONTHLYDATE: {
        std::string liste;
        for (int j = 0; j < 31; ++j)
            if (d.rgfDays & (1u << j)) liste += (liste.empty() ? "" : ",") + Format("%d", j + 1);
        return liste.empty() ? std::string() : "*-*-" + liste + heure;
    }
    default: return std::string();
    }
}

std::string UniteTache(const std::string& nom)
{
    std::string unite = nom;
    for (char& c : unite)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) c = '-';
    return unite;
}

std::vector<std::string> ArgumentsCreationTache(const std::string& nom, const std::string& programme,
                                                const std::vector<std::string>& parametres,
                                                const TASK_TRIGGER& declencheur)
{
    std::vector<std::string> arguments = {"--user", "--unit=" + UniteTache(nom),
                                          "--on-calendar=" + CalendrierDeclencheur(declencheur), "--", programme};
    arguments.insert(arguments.end(), parametres.begin(), parametres.end());
    return arguments;
}

int CreeTachePlanifiee(const std::string& nom, const std::string& programme, const std::vector<std::string>& parametres,
                       const TASK_TRIGGER& declencheur, std::string* reponse)
{
    return CreeTachePlanifiee(nom, programme, parametres, declencheur, reponse, kSystemdRun, kSystemctl);
}

int CreeTachePlanifiee(const std::string& nom, const std::string& programme, const std::vector<std::string>& parametres,
                       const TASK_TRIGGER& declencheur, std::string* reponse, const char* systemdRun,
                       const char* systemctl)
{
    if (CalendrierDeclencheur(declencheur).empty() || programme.empty()) {
        if (reponse) *reponse = programme.empty() ? "no program to run" : "the trigger names no day";
        return E_ECHEC;
    }
    Lance(systemctl, {"--user", "stop", UniteTache(nom) + ".timer"});
    return Lance(systemdRun, ArgumentsCreationTache(nom, programme, parametres, declencheur), reponse);
}

int SupprimeTachePlanifiee(const std::string& nom)
{
    return Lance(kSystemctl, {"--user", "stop", UniteTache(nom) + ".timer"});
}

std::string NomCompteCourant()
{
    const passwd* compte = getpwuid(geteuid());
    return compte && compte->pw_name ? compte->pw_name : "";
}
