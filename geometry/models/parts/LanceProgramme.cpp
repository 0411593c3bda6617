#include "geometry/models/parts/LanceProgramme.h"

#include "platform/win32/WinProcess.h"

bool LanceProgramme(const std::string& programme, const std::vector<std::string>& arguments, int& codeSortie)
{
    codeSortie = -1;
    // Only a program named by an absolute path: never one found through the search path.
    if (programme.empty() || programme[0] != '/') return false;
    HPROCESSUS processus = LanceProcessusHote(programme, arguments);
    if (!processus) return false;
    codeSortie = AttendProcessus(processus);
    FermeProcessus(processus);
    return true;
}
