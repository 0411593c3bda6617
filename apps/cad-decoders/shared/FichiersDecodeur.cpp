#include "apps/cad-decoders/shared/FichiersDecodeur.h"

#include <cstdlib>
#include <sys/stat.h>

#include "platform/win32/WinFile.h"

std::string SortieParDefaut(const char* sansReglage)
{
    const char* tmp = std::getenv("XHMTMP");
    return std::string(tmp ? tmp : sansReglage) + "\\" + "interfac";
}

void RendInscriptible(const std::string& chemin)
{
    const CString hote = CheminHote(chemin.c_str());
    struct stat etat;
    if (hote.IsEmpty() || stat(hote, &etat) != 0 || !S_ISREG(etat.st_mode)) return;
    chmod(hote, (etat.st_mode & 07777) | S_IRUSR | S_IWUSR);
}

int FinDecodage(FILE* entree, FILE* sortie, const std::string& nomSortie, int code, const char* erreurEcriture)
{
    if (entree) std::fclose(entree);
    const bool fermee = std::fclose(sortie) == 0;
    RendInscriptible(nomSortie);
    if (code == 0 && !fermee) {
        if (erreurEcriture) std::printf("%s", erreurEcriture);
        return 6;
    }
    return code;
}
