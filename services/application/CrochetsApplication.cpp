/*
 * Sends the engine's messages, write failures and program end to the hook installed for each, or
 * to a fallback that works with no display. The hooks are plain global pointers tested at each
 * call, so one may be installed or removed at any time between calls. Text hooks get an empty
 * string in place of a null pointer.
 */
#include "services/application/CrochetsApplication.h"

#include <cstdio>
#include <cstdlib>

#include "platform/win32/WinBoiteMessage.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

NCCrochetModeBatch CrochetModeBatch = nullptr;
NCCrochetBoiteMessage CrochetBoiteMessage = nullptr;
NCCrochetMessageEtat CrochetMessageEtat = nullptr;
NCCrochetFinProgramme CrochetFinProgramme = nullptr;
NCCrochetEchecEcriture CrochetEchecEcriture = nullptr;

namespace {

CString& TitreApplication()
{
    // Built at first use, so code that runs during static initialisation can already read or set
    // the title.
    static CString titre("Orvanix8");
    return titre;
}

} // namespace

int ReponseParDefaut(UINT type) { return ReponseParDefautBoite(type); }

int BoiteMessage(const char* texte, const char* titre, UINT type)
{
    if (CrochetBoiteMessage) return CrochetBoiteMessage(texte ? texte : "", titre ? titre : "", type);
    JournalBoite(titre, texte);
    return ReponseParDefaut(type);
}

int BoiteMessageApplication(const char* texte, UINT type) { return BoiteMessage(texte, TitreApplication(), type); }

CString GetTitreApplication() { return TitreApplication(); }

void SetTitreApplication(const char* titre) { TitreApplication() = titre ? titre : ""; }

void AfficheMessageEtat(const char* texte)
{
    if (CrochetMessageEtat) {
        CrochetMessageEtat(texte ? texte : "");
        return;
    }
    std::fprintf(stderr, "%s\n", texte ? texte : "");
}

CString TexteEchecEcriture(const char* chemin, const char* raison)
{
    CString texte =
        GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0) + " " + (chemin ? chemin : "");
    if (raison && *raison) texte += CString(": ") + raison;
    return texte;
}

void SignaleEchecEcriture(const char* chemin, const char* raison)
{
    // The hook gets the path and reason separately; the catalogue text is built only for the log.
    if (CrochetEchecEcriture) {
        CrochetEchecEcriture(chemin ? chemin : "", raison ? raison : "");
        return;
    }
    std::fprintf(stderr, "%s\n", TexteEchecEcriture(chemin, raison).c_str());
}

void TermineProgramme(int code)
{
    if (CrochetFinProgramme) {
        CrochetFinProgramme(code);
        return;
    }
    // Flushes all output streams before exit runs the exit handlers and static destructors. Local
    // objects of the callers are not destroyed.
    std::fflush(nullptr);
    std::exit(code);
}
