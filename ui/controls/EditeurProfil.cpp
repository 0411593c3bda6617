#include "ui/controls/EditeurProfil.h"

#include "platform/win32/WinProcess.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"

CString ProgrammeEditeurProfil() { return GetRepertoireLogiciels() + "Kalvex8.exe"; }

bool EditeProfil(const std::vector<std::string>& arguments)
{
    const CString programme = ProgrammeEditeurProfil();
    HPROCESSUS processus = LanceProcessus(programme, arguments);
    if (!processus) {
        CString ligne = "\"" + programme + "\"";
        for (const std::string& a : arguments) ligne += CString(" \"") + a.c_str() + "\"";
        AfficheAvertissementTexte(1, 1, ligne);
        return false;
    }
    DWORD code = STILL_ACTIVE;
    while (GetExitCodeProcess(processus, &code) && code == STILL_ACTIVE) Sleep(500);
    FermeProcessus(processus);
    return code == 0;
}
