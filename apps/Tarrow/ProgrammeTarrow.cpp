#include "apps/Tarrow/ProgrammeTarrow.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "apps/Tarrow/GenerateurSousProgramme.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/RetraitSurSignal.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"

namespace {

// Ends a failed run. The key is waited for only on a terminal: started by another program,
// the generator must not hang on its standard input.
int Termine()
{
    std::printf("\nUne touche pour terminer...\n");
    std::fflush(stdout);
    if (isatty(STDIN_FILENO)) std::getchar();
    return 1;
}

// A word typed in UTF-8 that Windows-1252 holds whole. Another character would become '?', so
// that another file than the one named is written, or other text than the one typed.
bool MotRepresentable(const char* mot) { return !EstUtf8(mot) || Cp1252VersUtf8(Utf8VersCp1252(mot)) == mot; }

} // namespace

int ExecuteTarrow(int argc, char** argv)
{
    if (argc < 5) {
        std::printf(" ***ERREUR***  usage:   Tarrow  'nom sous-programme a creer'  'chemin memoire' 'chemin ruban' "
                    "'chaine a decoder'\n");
        std::printf("   release 1.3 for use with CINCINNATI MILACRON.\n");
        return Termine();
    }
    // The words come from a shell in UTF-8, or from a program of the suite in Windows-1252:
    // the file name and the string are worked on in Windows-1252 (a typed section sign is
    // the byte the generator turns into a quote), and shown on the terminal in UTF-8.
    for (int i = 1; i < argc; ++i)
        if ((i == 1 || i >= 4) && !MotRepresentable(argv[i])) {
            std::printf(" ***ERREUR***  caracteres hors de Windows-1252: %s\n", argv[i]);
            return Termine();
        }
    const CString nom = CheminArgument(argv[1]);
    std::string chaine = TexteArgument(argv[4]);
    for (int i = 5; i < argc; ++i) chaine += " " + TexteArgument(argv[i]);
    if (chaine.size() > size_t(kLongueurChaineMax)) {
        std::printf(" ***ERREUR***  chaine de plus de %d caracteres\n", kLongueurChaineMax);
        return Termine();
    }
    std::string lignes, erreur;
    if (!GenereSousProgramme(chaine, lignes, erreur)) {
        std::printf("%s", Cp1252VersUtf8(erreur).c_str());
        return Termine();
    }
    // Written beside and renamed once whole: a run that fails, or is stopped, leaves an older
    // file as it was and nothing beside it.
    RetireTemporairesSurSignal();
    FichierSortie fichier;
    if (!fichier.OuvreSortie(nom)) {
        std::printf(" ***ERREUR***  impossible d'ouvrir: %s\n", CheminHote(nom).c_str());
        return Termine();
    }
    if (!fichier.Ecrit(lignes.c_str()) || !fichier.Termine()) {
        std::printf(" ***ERREUR***  impossible d'ecrire: %s\n", CheminHote(nom).c_str());
        return Termine();
    }
    return 0;
}
