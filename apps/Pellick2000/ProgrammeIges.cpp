/*
 * Runs one decoding from the command line to the exit code. The output is opened and its plane
 * header written before the input is checked; then the file is loaded whole and its directory
 * walked twice. Each selected entry is converted by the decoder into a record, which the writer
 * puts out unless it is empty or hidden by the blank rule. Once the output is open, every exit
 * passes through the closing helper fin.
 */
#include "apps/Pellick2000/ProgrammeIges.h"
#include "core/files/NombresTexte.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "apps/Pellick2000/DecodeurIges.h"
#include "apps/cad-decoders/shared/EcrivainModele.h"
#include "apps/cad-decoders/shared/FichiersDecodeur.h"
#include "platform/win32/WinFile.h"

int LitArgumentsIges(int argc, char** argv, OptionsIges& options)
{
    int positionnel = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strncmp(a, "DEBUG", 5) == 0) {
            // At least 1, since argv[0] is not looked at, so the position also works as an on/off
            // flag.
            options.trace = i;
        } else if (std::strcmp(a, "-out") == 0) {
            // The path is stepped over, so it does not count as a positional argument; a last -out
            // without a path changes nothing.
            if (i + 1 < argc) options.sortie = CheminArgument(argv[++i]).str();
        } else {
            ++positionnel;
            if (positionnel == 1) {
                options.fichier = CheminArgument(a).str();
            } else if (positionnel == 2) {
                float t;
                // A value that is no finite number (nan, inf) reads as a text that is no number.
                if (LitNombres(a, ' ', t) == 1 && std::isfinite(t)) options.tolerance = t;
            }
        }
    }
    if (options.fichier.empty()) {
        std::printf("\nusage :   Pellick filename [tolerance]\n\n");
        return 1;
    }
    return 0;
}

// The low two bits of the subordinate status decide the pass: 0 is taken in pass 0, 2 in pass 1
// unless already decoded, 1 and 3 in neither, as they physically depend on a parent. The usage
// filter then depends on the sending system, and the type range comes last.
bool SelectionneEntree(const EntreeIges& e, int passe, int systeme, bool decode)
{
    const int s = e.Subordonne() & 3;
    if (s == 1 || s == 3) return false;
    if (s == 2 && (passe == 0 || decode)) return false;
    if (s == 0 && passe != 0) return false;
    const int u = e.Usage();
    if ((systeme == 1 || systeme == 3) && u != 0 && u != 3) return false;
    if (systeme == 5 && u != 0) return false;
    return (e.type >= 100 && e.type <= 184) || e.type == 308 || e.type == 402 || e.type == 408;
}

namespace {

// Message of a run that wrote no record: the types of the top-level entries (independent or
// only logically dependent) that no pass converted, with their counts.
void SignaleRienConverti(LecteurIges& lecteur, int premier)
{
    std::printf("ERROR : no entity converted !!!\n");
    std::map<int, int> restes;
    EntreeIges e;
    // Follows the directory by file position, as the passes do; without any D line the loop does
    // not start and the map stays empty.
    for (long o = premier >= 0 ? lecteur.OffsetLigne('D', premier) : -1; o >= 0;) {
        o = lecteur.LitEntree(e, o);
        if (o < 0) break;
        const int s = e.Subordonne() & 3;
        if (s == 0 || s == 2) ++restes[e.type];
    }
    if (restes.empty()) std::printf("the file holds no independent entity\n");
    for (const auto& [type, nombre] : restes)
        std::printf("not converted : %d entit%s of type %d\n", nombre, nombre > 1 ? "ies" : "y", type);
}

} // namespace

int ExecutePellick2000(int argc, char** argv)
{
    std::printf("\n**********************************************\n");
    std::printf("* ORVANIX / IGES decoder V7.0.8              *\n");
    std::printf("* Version Release                            *\n");
    std::printf("**********************************************\n");
    OptionsIges options;
    if (const int code = LitArgumentsIges(argc, argv, options)) return code;
    if (options.trace) std::printf("mode DEBUG demande ...\n");
    if (options.sortie.empty()) options.sortie = SortieParDefaut();
    if (options.trace) std::printf("Tolerance definie : %2.4f\n", options.tolerance);

    FILE* entree = WinFopen(options.fichier.c_str(), "r");
    if (!entree) {
        std::printf("Cannot read file '%s'\n", CheminHote(options.fichier.c_str()).c_str());
        return 2;
    }
    const bool surEntree = SortieEstEntree(options.sortie, options.fichier);
    SortieDecodeur fichierSortie;
    // The test on surEntree comes first, so the output is not opened when it is the input file.
    if (surEntree || !fichierSortie.Ouvre(options.sortie)) {
        std::fclose(entree);
        std::printf("Cannot write file '%s'%s\n", CheminHote(options.sortie.c_str()).c_str(),
                    surEntree ? ": it is the input file" : "");
        return 3;
    }
    FILE* sortie = fichierSortie.GetFlux();
    // Has to come before the first write to the stream, as setvbuf requires.
    std::setvbuf(sortie, nullptr, _IONBF, 0);
    // Captures entree by reference, so it hands over the open file at first and null once the
    // input has been closed below.
    auto fin = [&](int code) { return fichierSortie.Termine(entree, code, "ERROR while writing output !!!\n"); };

    EcrivainModele ecrivain(sortie, EcrivainModele::Version::Iges);
    ecrivain.trace = options.trace != 0;
    if (ecrivain.PutPlaneCount(1) != 0 || ecrivain.PutDefaultPlane() != 0) {
        std::printf("ERROR while writing output !!!\n");
        return fin(6);
    }
    char premiere[90] = {};
    // Column 73 of the first line must hold the S of the start section. The line read here is not
    // lost, as Charge rewinds.
    if (!std::fgets(premiere, sizeof premiere, entree) || std::strlen(premiere) < 73 || premiere[72] != 'S') {
        std::printf("ERROR : not an IGES file !!!\n");
        return fin(2);
    }
    LecteurIges lecteur;
    if (const int code = lecteur.Charge(entree)) return fin(code);
    std::fclose(entree);
    entree = nullptr;
    lecteur.LitGlobal();
    ecrivain.echelle = lecteur.echelle;
    // Size after the plane header; if it is unchanged after the passes, no entity was written.
    const size_t tete = ecrivain.OctetsEcrits();
    ecrivain.systeme = lecteur.systeme;

    int premier = -1;
    // Lowest sequence number that has a D line; gaps hold -1, and premier stays -1 when the
    // section is empty.
    for (int s = 0; s < lecteur.TailleSection('D') && premier < 0; ++s)
        if (lecteur.OffsetLigne('D', s) >= 0) premier = s;
    if (premier >= 0) {
        DecodeurIges decodeur(lecteur, ecrivain);
        decodeur.trace = options.trace != 0;
        decodeur.tolerance = options.tolerance;
        if (options.trace) std::printf("Premier index valable trouve : %d\n", premier);
        // One decoder serves both passes, because the second asks it which logically dependent
        // entries are already decoded.
        for (int passe = 0; passe < 2 && !ecrivain.Erreur(); ++passe) {
            EntreeIges e;
            for (long o = lecteur.OffsetLigne('D', premier); o >= 0 && !ecrivain.Erreur();) {
                o = lecteur.LitEntree(e, o);
                // The first line that is no D line ends the walk, normally the start of the P
                // section.
                if (o < 0) break;
                if (!SelectionneEntree(e, passe, lecteur.systeme, decodeur.Decode(e.sequence))) continue;
                // Brings the level into 0 to 255, negative ones too: 300 becomes 44 and -1 becomes
                // 255.
                const int niveau = ((e.niveau % 256) + 256) % 256;
                decodeur.profondeur = -1;
                EntRef ref;
                decodeur.Dispatch(e, ref);
                if (ref.Vide()) continue;
                // Tested after Dispatch, so a blanked entry of this system is still converted,
                // just not written.
                if (lecteur.systeme == 4 && e.Blanc() == 1) continue;
                ecrivain.PutEntity(niveau, ref, 0);
            }
        }
    }
    if (ecrivain.Erreur()) {
        std::printf("ERROR while writing output !!!\n");
        return fin(6);
    }
    // A file of which nothing became a record would give a part without surfaces: the run
    // fails and names the entities left over.
    if (ecrivain.OctetsEcrits() == tete) {
        SignaleRienConverti(lecteur, premier);
        return fin(4);
    }
    // Closing can still fail, so the result of fin decides the exit code, not the 0 passed in.
    const int code = fin(0);
    if (code != 0) return code;
    std::printf("\n");
    if (options.trace) std::printf("\nEND of decoding.\n");
    return 0;
}
