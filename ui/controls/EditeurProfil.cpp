/*
 * Launches the external profile editor and blocks the caller until it ends, choosing between a
 * plain start and one that hands over the logged-in user. The exit code decides the result.
 */
#include "ui/controls/EditeurProfil.h"

#include "platform/win32/WinProcess.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/registry/Avertissements.h"
#include "services/users/CPassationUtilisateur.h"
#include "services/users/CUser.h"
#include "ui/ressources/NumerosFenetres.h"

CString ProgrammeEditeurProfil() { return GetRepertoireLogiciels() + "Kalvex8.exe"; }

bool EditeProfil(const std::vector<std::string>& arguments)
{
    const CString programme = ProgrammeEditeurProfil();
    // The logged-in user named on the command line is handed over: the editor takes that
    // user without asking for the password again.
    CPassationUtilisateur passation;
    // The user's name is expected as the second argument; with fewer arguments, or another name,
    // the plain start is used.
    const bool transmis =
        UtilisateurCourant && arguments.size() > 1 && arguments[1] == UtilisateurCourant->GetNom().str();
    HPROCESSUS processus =
        transmis ? passation.Lance(programme, arguments, *UtilisateurCourant) : LanceProcessus(programme, arguments);
    if (!processus) {
        // This quoted line is only text for the warning; the process was given the argument list.
        CString ligne = "\"" + programme + "\"";
        for (const std::string& a : arguments) ligne += CString(" \"") + a.c_str() + "\"";
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LANCER_PROGRAMME, ligne);
        return false;
    }
    // Starting from STILL_ACTIVE means that a failed first query leaves a non-zero code, hence a
    // result of false.
    DWORD code = STILL_ACTIVE;
    while (GetExitCodeProcess(processus, &code) && code == STILL_ACTIVE) Sleep(500);
    FermeProcessus(processus);
    return code == 0;
}
