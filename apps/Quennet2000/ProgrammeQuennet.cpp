/*
 * Runs one decoding from the command line to the exit code. The arguments fill an OptionsQuennet,
 * LecteurCadds loads the part file, and DecodeurCadds reads from it and writes through
 * EcrivainCadds, the construction planes first and then the entities. The codes chosen here are 1
 * for usage, 2 for a part that does not load, 3 for the output file, 5 when the planes fail and 6
 * for a write error. Once the output is open, each way out goes through fin.
 */
#include "apps/Quennet2000/ProgrammeQuennet.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "apps/Quennet2000/DecodeurCadds.h"
#include "apps/cad-decoders/shared/FichiersDecodeur.h"
#include "core/files/NombresTexte.h"
#include "platform/win32/WinFile.h"

namespace {

constexpr size_t kLongueurSortieMax = 255;

// Leaves tolerance as it was when the text is not a number, so the default of 0.5 survives a stray
// argument.
void LitTolerance(const char* texte, double& tolerance)
{
    double t;
    NCLecteurNombres lecteur(texte);
    // A value that is no finite number (nan, inf) reads as a text that is no number.
    if (lecteur.Lit(t) && std::isfinite(t)) tolerance = t;
}

} // namespace

int LitArgumentsQuennet(int argc, char** argv, OptionsQuennet& options)
{
    // Six covers the program name, the part file, two optional arguments, and -out with its path.
    if (argc < 2 || argc > 6) {
        std::printf("\nusage :   Quennet filename [tolerance]\n\n");
        return 1;
    }
    std::vector<const char*> args(argv, argv + argc);
    for (size_t i = 2; i + 1 < args.size(); ++i) {
        // The first -out and its path are taken out of the list, so the positions tested below are
        // the same with or without them. An -out with nothing after it stays in the list as an
        // ordinary argument.
        if (std::strcmp(args[i], "-out") != 0) continue;
        options.sortie = CheminArgument(args[i + 1]).str();
        args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
        break;
    }
    // Paths come as a shell or the simulator gives them (host paths in UTF-8), or stored.
    options.fichier = CheminArgument(args[1]).str();
    // Positions count in the shortened list, and the last match wins. "Quennet p.c5 DEBUG 0.1"
    // gives trace = 2 and four arguments, so only args[3] is then read as the tolerance.
    for (size_t i = 0; i < args.size(); ++i)
        if (std::strncmp(args[i], "DEBUG", 5) == 0) options.trace = int(i);
    if (args.size() == 3) {
        if (options.trace != 2) LitTolerance(args[2], options.tolerance);
    } else if (args.size() == 4) {
        // The third position is read first, so when both texts are numbers the one in args[2] is
        // kept.
        if (options.trace != 3) LitTolerance(args[3], options.tolerance);
        if (options.trace != 2) LitTolerance(args[2], options.tolerance);
    }
    return 0;
}

int ExecuteQuennet2000(int argc, char** argv)
{
    std::printf("\n**********************************************\n");
    std::printf("* ORVANIX / CADDS decoder V6.0.4             *\n");
    std::printf("*         Release                            *\n");
    std::printf("**********************************************\n");
    OptionsQuennet options;
    if (const int code = LitArgumentsQuennet(argc, argv, options)) return code;
    const bool trace = options.trace != 0;
    if (options.sortie.empty()) options.sortie = SortieParDefaut();
    if (trace) {
        std::printf("Quennet:  mode DEBUG demande ...\n");
        std::printf("Quennet:  Tolerance definie : %2.4f\n\n", options.tolerance);
    }
    LecteurCadds lecteur;
    lecteur.trace = trace;
    if (lecteur.LoadPartFile(options.fichier.c_str()) < 0) {
        if (trace) std::printf("Quennet:  Sortie sur erreur de lecture du fichier piece !!!\n");
        return 2;
    }
    // Must come before Ouvre, so that the part file is refused as output before it could be opened
    // for writing.
    if (SortieEstEntree(options.sortie, options.fichier)) {
        lecteur.ReleasePartFile();
        std::printf("Quennet:  le fichier de sortie est le fichier piece : %s !!!\n",
                    CheminHote(options.sortie.c_str()).c_str());
        return 3;
    }
    SortieDecodeur fichierSortie;
    if (options.sortie.size() > kLongueurSortieMax || !fichierSortie.Ouvre(options.sortie)) {
        if (trace) std::printf("Quennet:  Sortie sur erreur d'ouverture du fichier de sortie !!!\n");
        return 3;
    }
    FILE* sortie = fichierSortie.GetFlux();
    // setvbuf has to come before any other operation on the stream. Without a buffer, a failed
    // write shows at the write itself and not later at a flush.
    std::setvbuf(sortie, nullptr, _IONBF, 0);
    // Ends a run whose output is open. The value to return is the one Termine gives back, which is
    // why the success message below tests it again after fin(0).
    auto fin = [&](int code) {
        lecteur.ReleasePartFile();
        return fichierSortie.Termine(
            nullptr, code, trace ? "Quennet:  Sortie sur erreur d'ecriture du fichier de sortie !!!\n" : nullptr);
    };
    EcrivainCadds ecrivain(sortie);
    ecrivain.WriteHeader();
    ecrivain.Valide();
    DecodeurCadds decodeur(lecteur, ecrivain);
    decodeur.trace = trace;
    if (decodeur.DecodePlanes() < 0) {
        if (trace) std::printf("Quennet:  Sortie sur erreur d'allocation memoire (cpl) !!!\n");
        return fin(5);
    }
    if (trace) std::printf("\n Debut de decodage ...\n");
    decodeur.DecodeEntities();
    if (ecrivain.Erreur()) {
        if (trace) std::printf("Quennet:  Sortie sur erreur d'ecriture du fichier de sortie !!!\n");
        return fin(6);
    }
    const int code = fin(0);
    if (code == 0 && trace) std::printf("\nQuennet:  END of decoding.\n");
    return code;
}
