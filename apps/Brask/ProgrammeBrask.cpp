/*
 * Carries one decoding from the command line to the exit code. The arguments give the input, the
 * output and the tolerance, the registry gives the schema folder, and the transmit text is loaded
 * whole before any node is read. One LecteurTransmis then goes through a fixed order: header,
 * schema texts, nodes. The output is opened after that, and the BODY nodes are walked into the
 * model writer, with RunBrask carrying the tolerance and the trace stream to the walk. A failing
 * stage ends the run with a code from 1 to 6.
 */
#include "apps/Brask/ProgrammeBrask.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "apps/Brask/ParcoursCorps.h"
#include "apps/cad-decoders/shared/EcrivainModele.h"
#include "apps/cad-decoders/shared/FichiersDecodeur.h"
#include "core/files/NombresTexte.h"
#include "core/files/UtilitairesTexte.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/WinFile.h"

namespace {

// The whole text of a file opened through the path seam; false when it cannot be opened.
bool LitTexte(const std::string& chemin, std::string& texte)
{
    FILE* f = WinFopen(chemin.c_str(), "rt");
    if (!f) return false;
    texte.clear();
    char tampon[65536];
    size_t n = 0;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) texte.append(tampon, n);
    std::fclose(f);
    return true;
}

// The schema folder: the value "Parasolid_schema" of the product key, empty when the key
// does not open; false when the key opens without the value.
bool DossierSchemas(std::string& dossier)
{
    dossier.clear();
    GetRepertoireInstallation();
    HKEY cle = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvorn\\Orvanix8", 0, KEY_READ, &cle) != ERROR_SUCCESS)
        return true;
    DWORD type = 0, taille = 0;
    // Called without a buffer, the first query just learns the size in bytes. The second fills a
    // buffer one zero byte larger, so the strlen below stops inside it even when the stored value
    // has no terminator.
    bool trouve = RegQueryValueEx(cle, "Parasolid_schema", nullptr, &type, nullptr, &taille) == ERROR_SUCCESS;
    if (trouve) {
        std::string valeur(taille + 1, '\0');
        trouve = RegQueryValueEx(cle, "Parasolid_schema", nullptr, &type, reinterpret_cast<BYTE*>(valeur.data()),
                                 &taille) == ERROR_SUCCESS;
        // Drops the stored terminator and the spare byte: four characters stored with their zero
        // give a size of 5, a buffer of 6 and a final length of 4.
        valeur.resize(std::strlen(valeur.c_str()));
        dossier = ExpandeVariables(valeur.c_str()).c_str();
    }
    RegCloseKey(cle);
    return trouve;
}

} // namespace

int LitArgumentsBrask(int argc, char** argv, OptionsBrask& options)
{
    int positionnel = 0;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "-out") == 0) {
            // The value is consumed here, so it is not counted as a positional argument. A last
            // "-out" without a value leaves the output empty, and the default is taken below.
            if (i + 1 < argc) options.sortie = CheminArgument(argv[++i]).str();
        } else if (std::strncmp(a, "DEBUG", 5) == 0) {
            // A prefix is enough, so "DEBUGX" also turns the trace on, and such an argument is
            // never counted as the file or the tolerance.
            options.trace = true;
        } else if (++positionnel == 1) {
            options.fichier = CheminArgument(a).str();
        } else if (positionnel == 2) {
            // An unreadable second argument gives 0, not the default 0.001, which stays when no
            // second argument is given. A third one is counted and ignored.
            double t = 0.0;
            NCLecteurNombres lecteur(a);
            // A value that is no finite number reads as a text that is no number.
            options.tolerance = lecteur.Lit(t) && std::isfinite(t) ? t : 0.0;
        }
    }
    if (options.fichier.empty()) {
        std::printf("\nusage :   BRASK filename [tolerance]\n\n");
        return 1;
    }
    if (options.sortie.empty()) options.sortie = SortieParDefaut();
    return 0;
}

int ExecuteBrask(int argc, char** argv)
{
    std::printf("\n**********************************************\n");
    std::printf("* ORVANIX / PARASOLID decoder V1.0.0         *\n");
    std::printf("* Version release                            *\n");
    std::printf("**********************************************\n");
    OptionsBrask options;
    if (const int code = LitArgumentsBrask(argc, argv, options)) return code;
    if (options.trace) {
        std::printf("mode DEBUG demande ...\n");
        std::printf("Tolerance definie : %2.4f\n", options.tolerance);
    }
    std::string transmis;
    if (!LitTexte(options.fichier, transmis)) {
        std::fprintf(stderr, "%s: %s\n", CheminHote(options.fichier.c_str()).c_str(), std::strerror(errno));
        return 2;
    }
    std::string dossier;
    if (!DossierSchemas(dossier)) {
        std::printf(" Invalid RegKey : Parasolid_schema\n");
        return 1;
    }
    LecteurTransmis lecteur;
    lecteur.Demarre(std::move(transmis));
    if (!lecteur.XmtReadHeader(dossier)) return 3;
    // A slot with an empty path is skipped, so a run may read no schema text, one or two.
    for (int emplacement = 0; emplacement < 2; ++emplacement) {
        const std::string& chemin = lecteur.GetCheminSchema(emplacement);
        if (chemin.empty()) continue;
        std::string schema;
        if (!LitTexte(chemin, schema)) {
            std::fprintf(stderr, "%s: %s\n", chemin.c_str(), std::strerror(errno));
            return 4;
        }
        if (!lecteur.ReadSchemaFile(emplacement, schema)) return 5;
    }
    RunBrask run;
    run.tolerance = options.tolerance;
    // The trace beside the decoders' own files, never through a link.
    if (options.trace) run.trace = OuvreSortie(CheminDecodeur("debug.txt"));
    // The reader and the walk write to the same stream, which this function closes on each way out
    // from here on.
    lecteur.trace = run.trace;
    lecteur.XmtReadNodes();
    // The nodes read are decoded all the same; the user learns that the model is not whole.
    if (lecteur.IsCoupe())
        std::printf(" Warning : the transmit file ends inside a node : only the %zu nodes before it are decoded\n",
                    lecteur.GetNoeuds().size());

    // Tested first, so that an output naming the input is refused before Ouvre is called on it.
    const bool surEntree = SortieEstEntree(options.sortie, options.fichier);
    SortieDecodeur fichierSortie;
    if (surEntree || !fichierSortie.Ouvre(options.sortie)) {
        std::fprintf(stderr, "Cannot write file '%s'%s\n", CheminHote(options.sortie.c_str()).c_str(),
                     surEntree ? ": it is the input file" : "");
        if (run.trace) std::fclose(run.trace);
        return 6;
    }
    FILE* sortie = fichierSortie.GetFlux();
    // Must come before the first write to the stream. Without a buffer a refused write shows at
    // the call that makes it, not at a later flush or at the closing.
    std::setvbuf(sortie, nullptr, _IONBF, 0);
    // Once the output is open, each return goes through here: the trace is closed, and Termine
    // receives the code and gives the one the program ends with.
    auto fin = [&](int code) {
        if (run.trace) std::fclose(run.trace);
        return fichierSortie.Termine(nullptr, code, nullptr);
    };
    EcrivainModele ecrivain(sortie, EcrivainModele::Version::Recente);
    ecrivain.trace = options.trace;
    if (ecrivain.PutPlaneCount(1) != 0 || ecrivain.PutDefaultPlane() != 0) return fin(6);
    if (run.trace) std::fprintf(run.trace, "***************** 2\xe8me passe\n");
    ParcoursCorps parcours(lecteur, ecrivain, run);
    for (size_t i = 0; i < lecteur.GetNoeuds().size() && !ecrivain.Erreur(); ++i) {
        // A reference into the reader's own node list, so the reader must outlive the walk. The
        // cast is needed because GetNoeuds gives const nodes and WalkBody takes a modifiable one.
        Noeud& n = const_cast<Noeud&>(lecteur.GetNoeuds()[i]);
        if (n.type && n.type->nom == "BODY") parcours.WalkBody(n);
    }
    // A failed write after the head is no success either.
    if (ecrivain.Erreur()) return fin(6);
    return fin(0);
}
