/*
 * Runs the decoder from command line to exit code. ExecuteDexmar parses the arguments, opens the
 * input and then the output, writes the head, loads the entities section into memory and gives it
 * to a DecodeurDxf that writes through the same EcrivainModele. Once the output is open, every
 * return goes through the fin lambda, which ends both files. Failures are told apart by code: 1
 * for arguments, 2 for the input or its section, 3 for the output, 4 for no facet, 5 for memory
 * and 6 for writing.
 */
#include "apps/Dexmar/ProgrammeDexmar.h"
#include "core/files/NombresTexte.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "apps/Dexmar/DecodeurDxf.h"
#include "apps/cad-decoders/shared/EcrivainModele.h"
#include "apps/cad-decoders/shared/FichiersDecodeur.h"
#include "platform/win32/WinFile.h"
#include "core/files/LignesTexte.h"

namespace {

void Usage() { std::printf("\nusage :    DEXMAR -[h]elp  \n\n"); }

int ErreurParametres()
{
    std::printf("\n\n!!!!  Erreur de parametres !!!!!\n");
    std::printf("\nusage :  DEXMAR %s  -> pour utiliser l'aide \n\n", "-h");
    return 1;
}

// Prefix test: the text may go on after the expected beginning.
bool Commence(const char* texte, const char* debut) { return std::strncmp(texte, debut, std::strlen(debut)) == 0; }

// One whole line with its line feed (the section is split on them later); false at the end
// of the file.
bool LitLigne(FILE* f, std::string& ligne)
{
    // A last line without a line feed is returned without one, so the caller gets what the file
    // holds.
    bool finDeLigne = false;
    if (!LitLigneBrute(f, ligne, &finDeLigne)) return false;
    if (finDeLigne) ligne += '\n';
    return true;
}

} // namespace

int LitArgumentsDexmar(int argc, char** argv, OptionsDexmar& options)
{
    // The upper bound is the program name, the input and four more words: -out, its name, a
    // tolerance and DEBUG.
    if (argc < 2 || argc > 6) {
        Usage();
        return 1;
    }
    if (std::strcmp(argv[1], "-h") == 0) {
        std::printf("\n DEXMAR filename [-out Outfile]  -> Precise le nom du fichier en sortie \n");
        std::printf("                [Tolerance]     -> Precise une tolerance \n");
        std::printf("                [DEBUG]         -> Mode debogage \n");
        std::printf("       filename  -> Nom du fichier Autodesk (.dxf) avec son chemin d'acces \n\n  ");
        return 1;
    }
    options.fichier = CheminArgument(argv[1]).str();
    // Options are taken in the order given, and DEBUG affects the messages of those after it:
    // "DEBUG 0.1" prints the tolerance, "0.1 DEBUG" does not.
    for (int i = 2; i < argc; ++i) {
        const char* a = argv[i];
        if (Commence(a, "-out")) {
            if (i + 1 >= argc) return ErreurParametres();
            // The index moves past the name here, so a file called DEBUG after -out is not read as
            // an option.
            options.sortie = CheminArgument(argv[++i]).str();
            if (options.trace) std::printf(" Fichier sortie : %s \n", CheminHote(options.sortie.c_str()).c_str());
        } else if (Commence(a, "DEBUG")) {
            options.trace = true;
            std::printf("Mode DEBUG demande ...\n");
        } else {
            // Read as a float, so a value beyond the range of a float, such as -1e99, is refused
            // as well.
            float t;
            // A value that is no finite number (nan, inf) reads as a text that is no number.
            if (LitNombres(a, ' ', t) != 1 || !std::isfinite(t)) return ErreurParametres();
            options.tolerance = t;
            if (options.trace) std::printf("\nTolerance definie : %2.4f\n", options.tolerance);
        }
    }
    // The default path is asked for just when no -out gave one.
    if (options.sortie.empty()) options.sortie = SortieParDefaut();
    return 0;
}

int LitSectionEntites(FILE* fichier, std::string& texte)
{
    std::string ligne;
    bool trouve = false;
    while (LitLigne(fichier, ligne)) {
        if (Commence(ligne.c_str(), "ENTITIES")) {
            trouve = true;
            break;
        }
    }
    if (!trouve) return 2;
    try {
        texte.clear();
        while (LitLigne(fichier, ligne)) {
            // Codes are padded with blanks, and the decoder compares values from their first
            // character, so the padding has to go. Blanks inside a value go too: "MY LAYER"
            // becomes "MYLAYER".
            for (char c : ligne)
                if (c != ' ' && c != '\r') texte += c;
            // Tested after the line is added, so the text ends with the EOF line. A file without
            // one is read to its end and still returns 0.
            if (Commence(ligne.c_str(), "EOF")) break;
        }
    } catch (const std::bad_alloc&) {
        // Clearing alone may keep the buffer; shrinking asks for its memory back before the error
        // is reported.
        texte.clear();
        texte.shrink_to_fit();
        return 5;
    }
    return 0;
}

int ExecuteDexmar(int argc, char** argv)
{
    std::printf("\n**********************************************\n");
    std::printf("* ORVANIX / DXF decoder V6.0.0               *\n");
    std::printf("**********************************************\n");
    OptionsDexmar options;
    if (const int code = LitArgumentsDexmar(argc, argv, options)) return code;
    auto trace = [&options](const char* texte) {
        if (options.trace) std::printf("%s", texte);
    };

    // The input is opened first, so a wrong input name ends the run before the output is touched.
    FILE* entree = WinFopen(options.fichier.c_str(), "r");
    if (!entree) {
        std::printf("Impossible d'ouvrir le fichier d'entree !! \n");
        std::printf("Chemin incomplet ou mauvais nom de fichier. \n");
        return 2;
    }
    // Has to come before Ouvre: once the output is opened, a drawing named on both sides could
    // already be lost.
    if (SortieEstEntree(options.sortie, options.fichier)) {
        std::fclose(entree);
        std::printf("Erreur le fichier en sortie est le fichier d'entree : %s !!\n",
                    CheminHote(options.sortie.c_str()).c_str());
        return 3;
    }
    SortieDecodeur fichierSortie;
    if (!fichierSortie.Ouvre(options.sortie)) {
        std::fclose(entree);
        RendInscriptible(options.sortie);
        trace("Erreur impossible d'ouvrir le fichier en ecriture !!\n");
        return 3;
    }
    FILE* sortie = fichierSortie.GetFlux();
    // Without a buffer a failed write shows at the write itself and not at the closing. setvbuf
    // has to come before any other operation on the stream.
    std::setvbuf(sortie, nullptr, _IONBF, 0);
    // Closes both files (the input may already be closed) and ends with the code.
    auto fin = [&](int code) {
        return fichierSortie.Termine(entree, code,
                                     options.trace ? "Erreur d'ecriture sur fichier de sortie...\n" : nullptr);
    };

    EcrivainModele ecrivain(sortie);
    if (ecrivain.PutPlaneCount(1) != 0 || ecrivain.PutDefaultPlane() != 0) {
        trace("Erreur d'ecriture sur fichier de sortie...\n");
        return fin(6);
    }
    std::string texte;
    const int lecture = LitSectionEntites(entree, texte);
    if (lecture == 2) {
        trace("\n\nATTENTION aucune section entite a ete trouve dans ce fichier .DXF !!!\n");
        return fin(2);
    }
    if (lecture == 5) {
        std::printf("ERREUR le fichier %s est trop grand pour tenir en memoire !!!\n",
                    CheminHote(options.fichier.c_str()).c_str());
        return fin(5);
    }
    std::fclose(entree);
    // The fin lambda holds this pointer by reference, so after this line it passes null instead of
    // a stream already closed.
    entree = nullptr;

    // Taken after the head and before the conversion, so that an equal count afterwards means no
    // facet was written.
    const size_t tete = ecrivain.OctetsEcrits();
    std::map<std::string, int> entites;
    try {
        DecodeurDxf decodeur(std::move(texte), ecrivain, options.trace);
        decodeur.Convertit();
        // The counts are copied out because the decoder, with its text and vertex array, ends with
        // this block.
        entites = decodeur.entitesVues;
    } catch (const ErreurMemoireDxf& erreur) {
        trace(erreur.message);
        return fin(5);
    } catch (const std::bad_alloc&) {
        trace("Erreur d'Allocation memoire des coord. \n");
        return fin(5);
    }
    // Checked before the byte count: a write that failed must end with 6 and not pass for a
    // drawing without facets.
    if (ecrivain.Erreur()) {
        trace("Erreur d'ecriture sur fichier de sortie...\n");
        return fin(6);
    }
    // A drawing of which no face became a facet would give a part without a body: the run
    // fails and names the entities it met.
    if (ecrivain.OctetsEcrits() == tete) {
        std::printf("ERREUR aucune facette convertie !!!\n");
        if (entites.empty()) std::printf("la section des entites est vide\n");
        for (const auto& [nom, nombre] : entites)
            std::printf("non convertie%s : %d entite%s %s\n", nombre > 1 ? "s" : "", nombre, nombre > 1 ? "s" : "",
                        nom.c_str());
        return fin(4);
    }
    // Closing has its own result, so the end is announced after fin and only when that gave 0.
    const int code = fin(0);
    if (code == 0) trace("Fin...\n");
    return code;
}
