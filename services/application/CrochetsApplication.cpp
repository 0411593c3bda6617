#include "services/application/CrochetsApplication.h"

#include <cstdio>
#include <cstdlib>

#include "services/messages/CMessage.h"

NCCrochetModeBatch CrochetModeBatch = nullptr;
NCCrochetBoiteMessage CrochetBoiteMessage = nullptr;
NCCrochetMessageEtat CrochetMessageEtat = nullptr;
NCCrochetFinProgramme CrochetFinProgramme = nullptr;
NCCrochetEchecEcriture CrochetEchecEcriture = nullptr;

namespace {

CString& TitreApplication()
{
    static CString titre("Orvanix8");
    return titre;
}

} // namespace

int ReponseParDefaut(UINT type)
{
    static const int boutons[][3] = {
        {IDOK, IDOK, IDOK},            // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},    // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},  // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},       // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},           // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL}, // MB_RETRYCANCEL
    };
    UINT jeu = type & 0x0Fu;
    UINT defaut = (type >> 8) & 0x0Fu;
    if (jeu > 5) jeu = 0;
    if (defaut > 2) defaut = 0;
    return boutons[jeu][defaut];
}

int BoiteMessage(const char* texte, const char* titre, UINT type)
{
    if (CrochetBoiteMessage) return CrochetBoiteMessage(texte ? texte : "", titre ? titre : "", type);
    std::fprintf(stderr, "%s: %s\n", titre ? titre : "", texte ? texte : "");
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

void SignaleEchecEcriture(const char* chemin, const char* raison)
{
    if (CrochetEchecEcriture) {
        CrochetEchecEcriture(chemin ? chemin : "", raison ? raison : "");
        return;
    }
    std::fprintf(stderr, "%s %s: %s\n", GetMessage(3, 30, 3, 0).c_str(), chemin ? chemin : "", raison ? raison : "");
}

void TermineProgramme(int code)
{
    if (CrochetFinProgramme) {
        CrochetFinProgramme(code);
        return;
    }
    std::fflush(nullptr);
    std::exit(code);
}
