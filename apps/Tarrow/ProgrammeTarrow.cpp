#include "apps/Tarrow/ProgrammeTarrow.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "apps/Tarrow/GenerateurSousProgramme.h"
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

} // namespace

int ExecuteTarrow(int argc, char** argv)
{
    if (argc < 5) {
        std::printf(" ***ERREUR***  usage:   Tarrow  'nom sous-programme a creer'  'chemin memoire' 'chemin ruban' "
                    "'chaine a decoder'\n");
        std::printf("   release 1.3 for use with CINCINNATI MILACRON.\n");
        return Termine();
    }
    std::string chaine = argv[4];
    for (int i = 5; i < argc; ++i) chaine += std::string(" ") + argv[i];
    if (chaine.size() > size_t(kLongueurChaineMax)) {
        std::printf(" ***ERREUR***  chaine de plus de %d caracteres\n", kLongueurChaineMax);
        return Termine();
    }
    std::string lignes, erreur;
    if (!GenereSousProgramme(chaine, lignes, erreur)) {
        std::printf("%s", erreur.c_str());
        return Termine();
    }
    FILE* fichier = WinFopen(argv[1], "w");
    if (!fichier) {
        std::printf(" ***ERREUR***  impossible d'ouvrir: %s\n", argv[1]);
        return Termine();
    }
    const bool ecrit = std::fwrite(lignes.data(), 1, lignes.size(), fichier) == lignes.size();
    if (std::fclose(fichier) != 0 || !ecrit) {
        std::printf(" ***ERREUR***  impossible d'ecrire: %s\n", argv[1]);
        return Termine();
    }
    return 0;
}
