/*
 * Keeps the stack of tapes a run reads from and moves the read position within them. OuvreBande
 * and EntreSection push a file as a new level through EmpileBande; DepileBande closes it and gives
 * the level below its saved variables back. The extraction functions copy part of a tape into a
 * numbered section file, which EntreSection can then stack in turn. Jumps find the byte position
 * where a line starts and leave the file there, so that the next read continues from it. The
 * shared state is Dec(k).lec, whose niveau is the top level, or -1 when nothing is open.
 */
#include "legacy/decoder/Bandes.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <new>
#include <string>
#include <vector>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/BlocDecodeur.h"
#include "legacy/decoder/MacrosAppel.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"

namespace {

void MessageMenu(NoyauAncien& k, int cle) { SignaleMessage(k, 2, TexteMsgMenu(k, cle)); }
void MessageMenuChemin(NoyauAncien& k, int cle, const std::string& chemin)
{
    SignaleMessageFormat(k, 2, "%s %s", TexteMsgMenu(k, cle), chemin.c_str());
}
// A sequence number looked for and not found: the message names it, or, when the call gave
// none (a negative number), the call's block as read.
void NumeroNonTrouve(NoyauAncien& k, int numero)
{
    MessageMenuChemin(k, MNU_NUMERO_NON_TROUVE, numero < 0 ? Dec(k).bloc.ligne : "N" + std::to_string(numero));
}

// True when the level is in range and has an open file; the searches below test it before they
// touch the stream.
bool Niveau(NoyauAncien& k, int niveau)
{
    return niveau >= 0 && niveau < NB_NIVEAUX_BANDE && Dec(k).lec.niveaux[niveau].fichier;
}

// The longest block-skip prefix that begins the text (0 when none), with its index.
size_t PrefixeSaut(NoyauAncien& k, const char* texte, int* indice)
{
    size_t meilleur = 0;
    for (int i = 0; i < NB_PREFIXES_SAUT; ++i) {
        const std::string& p = Dec(k).cfg.prefixes[i].texte;
        // A strictly longer match replaces the one held, so the order of the prefixes does not
        // matter: with "/" and "/1" configured, "/1 N10" gives 2 and the index of "/1".
        if (!p.empty() && p.size() > meilleur && std::strncmp(texte, p.c_str(), p.size()) == 0) {
            meilleur = p.size();
            if (indice) *indice = i;
        }
    }
    return meilleur;
}

// The whole number a text starts with (after blanks, with its sign), when an int holds it.
bool EntierTexte(const char* t, int& n)
{
    char* fin = nullptr;
    errno = 0;
    const long v = std::strtol(t, &fin, 10);
    // fin stays at t when there is no digit, and strtol reports overflow only through errno, hence
    // its reset above. The bounds matter where long is wider than int. What follows the number is
    // ignored: "10G1" gives 10.
    if (fin == t || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    n = int(v);
    return true;
}

// Builds the sequence index of a level.
void ConstruitIndex(NoyauAncien& k, int niveau)
{
    // Reads the whole tape from its start and records, for each number found, the position where
    // its line begins. Without a label function the numbers are taken from the text after N or the
    // FN_NN1 word; with one, each line goes through the block decoder.
    EtatDecodeur& d = Dec(k);
    NiveauBande& l = d.lec.niveaux[niveau];
    FILE* f = l.fichier;
    const long sauve = std::ftell(f);
    std::rewind(f);
    const int lab = FonctionDefinie(k, FN_LAB);
    const char* nn1 = NomCodeFonction(k, FN_NN1);
    std::string ligne;
    if (lab < 0) {
        for (;;) {
            const long position = std::ftell(f);
            if (!LitLigneBande(f, ligne)) break;
            const char* t = ligne.c_str();
            while (*t == ' ' || *t == '\t') ++t;
            // The skip prefix is stepped over, so a line such as "/N10", with "/" configured, is
            // indexed as 10 like "N10".
            t += PrefixeSaut(k, t, nullptr);
            while (*t == ' ' || *t == '\t') ++t;
            if (int n = 0; *t == 'N' && EntierTexte(t + 1, n))
                AjouteSequence(k, niveau, n, position);
            else if (nn1 && *nn1 && std::strncmp(t, nn1, std::strlen(nn1)) == 0 && EntierTexte(t + std::strlen(nn1), n))
                AjouteSequence(k, niveau, n, position);
        }
    } else {
        // Labels by the block decoder in scan mode; the block being run is kept aside.
        const BlocDecode sauveBloc = d.bloc;
        // ResetBloc and DecodeBloc work on the decoder's own block, so the scan would otherwise
        // destroy the block that asked for the search.
        const int sautSauve = d.lec.sautEnCours;
        // When the label code is the plain letter N, only the first word of a block can be a
        // label; an N further along the block is not indexed.
        const bool seulPremier = std::strcmp(k.decodeur.codes[lab].lettres, "N") == 0;
        // Stack of the labels still open. A label word of value 0 closes the latest one and is
        // indexed as its negated number: 5, 7, 0, 0 is recorded as 5, 7, -7, -5. ExtraitSection
        // can then look up the end of label 5 as -5.
        int ouverts[10], nbOuverts = 0;
        for (;;) {
            const long position = std::ftell(f);
            if (!LitLigneBande(f, ligne)) break;
            ResetBloc(k, 0);
            DecodeBloc(k, ligne, 1);
            d.bloc.commentaire = 0;
            d.bloc.texteCommentaire.clear();
            for (int i = 0; i < (seulPremier ? std::min(1, d.bloc.nbMots) : d.bloc.nbMots); ++i) {
                if (d.bloc.mots[i].code != lab) continue;
                // A label's end is kept as its number negated: the one number no negation
                // holds is no label.
                const int v = EntierLu(d.bloc.mots[i].valeur, 0);
                if (v == INT_MIN) continue;
                if (v != 0) {
                    AjouteSequence(k, niveau, v, position);
                    if (nbOuverts < 10) ouverts[nbOuverts++] = v;
                } else if (nbOuverts > 0) {
                    AjouteSequence(k, niveau, -ouverts[--nbOuverts], position);
                }
            }
        }
        d.bloc = sauveBloc;
        d.lec.sautEnCours = sautSauve;
    }
    // ChercheSequence compares the indexed positions with the read position just after this call,
    // so the position has to be back where it was.
    std::fseek(f, sauve, SEEK_SET);
}

// Copies the lines of a file from a position while the read position stays at most `fin`
// (the line starting at `fin` included) into a file.
void CopieLignes(FILE* source, long debut, long fin, FILE* cible)
{
    // Moves the source's read position, which the caller has to put back. With lines starting at
    // 0, 10 and 20, copying from 0 to 10 writes the first two. Each line is written with a plain
    // LF, whatever ended it on the tape.
    std::fseek(source, debut, SEEK_SET);
    std::string ligne;
    for (;;) {
        const long p = std::ftell(source);
        if (p > fin || !LitLigneBande(source, ligne)) break;
        std::fprintf(cible, "%s\n", ligne.c_str());
    }
}

// Whether a text at a position is one of the positions that skips leave aside: a message
// character, a comment-opening character or the start of a comment-opening word.
bool PositionIgnoree(NoyauAncien& k, const char* t)
{
    // The scans for IF, ELSE and loop ends leave the rest of the line as soon as this is true, so
    // that a keyword inside a comment or message does not change their nesting depth.
    const ConfigurationControleur& c = Dec(k).cfg;
    const char ch = *t;
    if (!ch) return false;
    if ((c.caracteresCommentaires[4] && ch == c.caracteresCommentaires[4]) ||
        (c.caracteresCommentaires[5] && ch == c.caracteresCommentaires[5]))
        return true;
    if ((c.caracteresCommentaires[0] && ch == c.caracteresCommentaires[0]) ||
        (c.caracteresCommentaires[2] && ch == c.caracteresCommentaires[2]))
        return true;
    for (int i = 0; i < c.nbMotsCommentaires; ++i) {
        const std::string& m = c.motsCommentaires[i][0];
        if (!m.empty() && std::strncmp(t, m.c_str(), m.size()) == 0) return true;
    }
    return false;
}

// Opens section file n for writing (its path in `nom`), noted for removal at the run's end.
FILE* CreeSection(NoyauAncien& k, int n, const char* mode, std::string& nom)
{
    // The path is filled in even when the opening fails, since the callers name it in their
    // message.
    NomSection(k, n, nom);
    FILE* f = OuvreFichier(nom.c_str(), mode);
    if (f) NoteSection(k, nom);
    return f;
}

} // namespace

// The folder comes from XHMNCT, else from the nctape folder under XHMPATH, else it is the current
// one. It always ends with a backslash, so a file name can be appended directly.
void InitRepertoireBandes(NoyauAncien& k)
{
    Lecture& l = Dec(k).lec;
    if (const char* nct = LitParametre(k, "XHMNCT", nullptr))
        l.dossierBandes = std::string(nct) + "\\";
    else if (const char* path = LitParametre(k, "XHMPATH", nullptr))
        l.dossierBandes = std::string(path) + "\\nctape\\";
    else
        l.dossierBandes = ".\\";
}

// Without XHMMEM this copies dossierBandes, so InitRepertoireBandes has to run first.
void InitRepertoireMemoire(NoyauAncien& k)
{
    Lecture& l = Dec(k).lec;
    if (const char* mem = LitParametre(k, "XHMMEM", nullptr))
        l.dossierMemoire = std::string(mem) + "\\";
    else
        l.dossierMemoire = l.dossierBandes;
}

// Opens a tape, or returns null for an empty path or a file that cannot be opened. Only a missing
// name is tried again through its shortcut; a name that exists but does not open fails at once.
FILE* OuvreFichierBande(const char* chemin)
{
    if (!chemin || !*chemin) return nullptr;
    bool absent = false;
    if (FILE* f = OuvreFichierRegulier(HoteDe(chemin).c_str(), &absent)) return f;
    if (!absent) return nullptr;
    // A missing name may be a shortcut, or lie in a folder reached through one.
    const CString cible = ResoudCheminRaccourci(chemin);
    // Resolving changed nothing, so a second attempt would fail the same way.
    if (cible == CString(chemin)) return nullptr;
    return OuvreFichierRegulier(HoteDe(cible.c_str()).c_str());
}

// Goes through OuvreFichierBande so that a tape reached by a shortcut counts as readable, as it
// will when the run opens it.
bool FichierBandeLisible(const char* chemin)
{
    FILE* f = OuvreFichierBande(chemin);
    if (!f) return false;
    std::fclose(f);
    return true;
}

// Reads up to a line end or `limite` characters. `fin` receives the line end met and stays empty
// when the limit or the end of file stopped the read. With a limit of 4, "G1X5" followed by LF
// comes as "G1X5" with no end, then as an empty piece ending in LF. An empty line still returns
// true, because its line end was read.
bool LitMorceauBande(FILE* f, std::string& ligne, size_t limite, std::string& fin)
{
    ligne.clear();
    fin.clear();
    if (!f) return false;
    int c;
    bool lu = false;
    // A tape's stream is read by one run at a time: its characters without the stream's lock.
    while (ligne.size() < limite && (c = getc_unlocked(f)) != EOF) {
        lu = true;
        if (c == '\n') {
            fin = "\n";
            break;
        }
        // A line ends at LF, CR LF, or a CR alone (a tape saved with the old Macintosh line
        // ends would otherwise be one block, read as nothing).
        if (c == '\r') {
            // The character after a lone CR belongs to the next line; putting it back also keeps
            // ftell at that line's start, on which the recorded positions depend.
            const int suivant = getc_unlocked(f);
            if (suivant != '\n' && suivant != EOF) ungetc(suivant, f);
            fin = suivant == '\n' ? "\r\n" : "\r";
            break;
        }
        ligne += char(c);
    }
    return lu;
}

// Reads a line of any length without its line end and leaves the read position at the start of the
// next one. A last line without a line end is still returned; false means that nothing was left to
// read.
bool LitLigneBande(FILE* f, std::string& ligne)
{
    std::string fin;
    return LitMorceauBande(f, ligne, std::string::npos, fin);
}

// The record table of a run: about a record a byte of the tape (a
// block of twenty bytes whose arcs are cut in steps writes some seventeen), within bounds, so
// that a long run does not move its records as the table grows; in large pages, so that the
// run does not fault its table in page by page. A table that cannot be made now is made by
// the first record, which says so when it cannot.
void PrepareTableEnregistrements(NoyauAncien& k, const char* bande)
{
    struct stat s {};
    const long taille = bande && stat(HoteDe(bande).c_str(), &s) == 0 ? long(s.st_size) : 0;
    // One record per byte between the two bounds: a tape of 20,000 bytes, or one whose size cannot
    // be read, gets 100,000 records, and one of 500,000 bytes gets 500,000.
    const size_t n = size_t(std::clamp(taille, 100000L, 4000000L));
    TailleTableEnregistrements(k, n, 100000);
    std::vector<EnregistrementTrajet>& t = k.trajet.enregistrements;
    if (t.capacity() >= n) return;
    std::vector<EnregistrementTrajet> table;
    try {
        table.reserve(n);
    } catch (const std::bad_alloc&) {
        return;
    }
    constexpr uintptr_t grande = uintptr_t(2) << 20;
    const uintptr_t debut = reinterpret_cast<uintptr_t>(table.data());
    // The advice may cover only whole 2 MiB pages inside the table, so the start is rounded up and
    // the end down: a table from 3 to 9.5 MiB is advised from 4 to 8. It comes before the records
    // are moved in, because reserving touches no page but writing does.
    const uintptr_t a = (debut + grande - 1) & ~(grande - 1), b = (debut + n * sizeof t[0]) & ~(grande - 1);
    if (b > a) madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
    // The records the run's start wrote come along.
    table.insert(table.end(), std::make_move_iterator(t.begin()), std::make_move_iterator(t.end()));
    t.swap(table);
}

// Opens a tape as a new top level; 0 when done, 1 after a failure already reported. Mode 2 alone
// leaves bandeCommencee at 0.
int OuvreBande(NoyauAncien& k, const char* chemin, int mode)
{
    EtatDecodeur& d = Dec(k);
    FILE* f = OuvreFichierBande(chemin);
    if (!f) {
        MessageMenuChemin(k, MNU_LECTURE_IMPOSSIBLE, chemin ? chemin : "");
        return 1;
    }
    // A stream that has sought once keeps its offset, so the block positions the run takes
    // (ftell before every block) cost no system call.
    std::fseek(f, 0, SEEK_SET);
    // A refused push leaves the file with its opener, which has to close it.
    if (EmpileBande(k, f, chemin, 0) != 0) {
        std::fclose(f);
        return 1;
    }
    if (k.trajet.enregistrements.empty()) PrepareTableEnregistrements(k, chemin);
    d.lec.bandeCommencee = mode == 2 ? 0 : 1;
    // The action left by the block read before is dropped, so that it is not carried out on the
    // new tape.
    d.bloc.action = ActionBloc{};
    LibereIndexSequences(k, d.lec.niveau);
    d.lec.niveaux[d.lec.niveau].sequenceCourante = 0;
    return 0;
}

// Pushes an open file as the top level and returns 0; from then on the level owns the file and
// DepileBande closes it. Returns 1 when the stack is full, and the file then stays with the
// caller.
int EmpileBande(NoyauAncien& k, FILE* f, const char* chemin, int genre)
{
    EtatDecodeur& d = Dec(k);
    Lecture& l = d.lec;
    if (l.niveau + 1 >= NB_NIVEAUX_BANDE) {
        SignaleMessageFormat(k, 3, "%s %d", TextePp(k, PP_TROP_DE_NIVEAUX), NB_NIVEAUX_BANDE);
        return 1;
    }
    if (l.niveau >= 0) {
        NiveauBande& courant = l.niveaux[l.niveau];
        // The values of the genre 7 variables in store 1 are noted on the calling level before the
        // new one starts, so that the called tape may change them freely until DepileBande puts
        // them back.
        courant.localesSauvees.clear();
        for (const VariableControleur& v : d.magasins[1])
            if (v.genre == 7) courant.localesSauvees.emplace_back(v.numero, v.valeur);
    }
    ++l.niveau;
    NiveauBande& n = l.niveaux[l.niveau];
    n = NiveauBande{};
    n.fichier = f;
    n.chemin = chemin ? chemin : "";
    n.genre = genre;
    return 0;
}

// Closes the top level and returns to the one below; does nothing on an empty stack. Variables are
// restored by number: one that no longer exists is passed over, and one created since the call is
// not in the list and keeps its value.
void DepileBande(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Lecture& l = d.lec;
    if (l.niveau < 0) return;
    NiveauBande& n = l.niveaux[l.niveau];
    if (n.fichier) std::fclose(n.fichier);
    if (n.listing) std::fclose(n.listing);
    // Read before the level is cleared, because EtatInitial may only run once the level below is
    // the current one again.
    const bool fin = n.enregistreFin;
    n = NiveauBande{};
    --l.niveau;
    if (fin) EtatInitial(k, 9);
    if (l.niveau >= 0)
        for (const auto& [numero, valeur] : l.niveaux[l.niveau].localesSauvees)
            if (VariableControleur* v = TrouveVariable(k, 1, 7, numero)) v->valeur = valeur;
}

// Pops level by level instead of just closing the files, so that listings, end states and saved
// variables are dealt with for each one.
void FermeBandes(NoyauAncien& k)
{
    while (Dec(k).lec.niveau >= 0) DepileBande(k);
}

// Empties the index and asks for its memory back. An empty index is also the sign that makes
// ChercheSequence build it again.
void LibereIndexSequences(NoyauAncien& k, int niveau)
{
    if (niveau < 0 || niveau >= NB_NIVEAUX_BANDE) return;
    NiveauBande& n = Dec(k).lec.niveaux[niveau];
    n.numeros.clear();
    n.positionsNumeros.clear();
    n.numeros.shrink_to_fit();
    n.positionsNumeros.shrink_to_fit();
}

// The two vectors run in parallel: entry i of one goes with entry i of the other, so they must be
// filled and cleared together. Entries come in file order and duplicates are kept.
void AjouteSequence(NoyauAncien& k, int niveau, int numero, long position)
{
    if (niveau < 0 || niveau >= NB_NIVEAUX_BANDE) return;
    NiveauBande& n = Dec(k).lec.niveaux[niveau];
    if (n.numeros.size() == n.numeros.capacity()) {
        n.numeros.reserve(n.numeros.size() + 1000);
        n.positionsNumeros.reserve(n.positionsNumeros.size() + 1000);
    }
    n.numeros.push_back(numero);
    n.positionsNumeros.push_back(position);
}

// Genre 4 marks the levels pushed by EntreSection. A section holds only the lines copied into it,
// so the search goes down to the tape underneath: with a tape at level 0 and sections at 1 and 2,
// level 2 gives 0.
int NiveauRecherche(NoyauAncien& k, int niveau)
{
    const Lecture& l = Dec(k).lec;
    while (niveau > 0 && l.niveaux[niveau].genre == 4) --niveau;
    return niveau;
}

// Position of the first line in file order that carries the number, or -1. Direction 1 looks from
// the read position on, -1 up to it, and 0 everywhere. With number 10 at positions 0 and 200 and
// the read position at 120, directions 0 and -1 give 0 and direction 1 gives 200.
long ChercheSequence(NoyauAncien& k, int niveau, int numero, int direction)
{
    if (!Niveau(k, niveau)) return -1;
    NiveauBande& n = Dec(k).lec.niveaux[niveau];
    if (n.numeros.empty()) ConstruitIndex(k, niveau);
    const long e = std::ftell(n.fichier);
    for (size_t i = 0; i < n.numeros.size(); ++i) {
        // Positions grow along the index, so nothing after this entry can qualify.
        if (direction == -1 && n.positionsNumeros[i] > e) break;
        if (direction == 1 && n.positionsNumeros[i] < e) continue;
        if (n.numeros[i] == numero) return n.positionsNumeros[i];
    }
    return -1;
}

void NomSection(NoyauAncien& k, int n, std::string& out)
{
    char tampon[1024];
    NomTemporaire(k, tampon, sizeof tampon, n);
    out = tampon;
}

// Section numbers are used again from call to call, so a name may come back; it is kept once.
void NoteSection(NoyauAncien& k, const std::string& nom)
{
    std::vector<std::string>& s = Dec(k).lec.sectionsEcrites;
    if (std::find(s.begin(), s.end(), nom) == s.end()) s.push_back(nom);
}

// Has an effect only when the stack is empty, so FermeBandes has to come first. Failures to delete
// are ignored.
void EffaceSections(NoyauAncien& k)
{
    Lecture& l = Dec(k).lec;
    if (l.niveau >= 0) return; // a level may still read one of them
    for (const std::string& nom : l.sectionsEcrites) std::remove(HoteDe(nom.c_str()).c_str());
    l.sectionsEcrites.clear();
    if (!l.dossierSections.empty()) {
        std::error_code e;
        std::filesystem::remove_all(l.dossierSections, e);
        l.dossierSections.clear();
    }
}

// Gives the path prefix for the section files: the tape's own when its folder accepts a new file,
// else the same file name in a fresh temporary folder. When no temporary folder can be made
// either, the tape's prefix is returned and the failure shows later, when a section is opened for
// writing.
std::string BaseSections(NoyauAncien& k, const std::string& baseBande)
{
    Lecture& l = Dec(k).lec;
    // A file made and removed at once says whether the folder takes the sections.
    const std::string essai = HoteDe((baseBande + "_" + std::to_string(::getpid()) + ".essai").c_str());
    // O_EXCL makes the trial fail rather than open, and then delete, a file that already exists;
    // the process number keeps two runs from using the same name.
    const int f = ::open(essai.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (f >= 0) {
        ::close(f);
        ::unlink(essai.c_str());
        return baseBande;
    }
    if (!l.dossierSections.empty()) EffaceSections(k);
    std::error_code e;
    const std::filesystem::path temporaire = std::filesystem::temp_directory_path(e);
    if (e) return baseBande;
    std::string modele = (temporaire / "orvanix-sections-XXXXXX").string();
    if (!::mkdtemp(modele.data())) return baseBande;
    // Noted so that EffaceSections removes the folder with its contents.
    l.dossierSections = modele;
    // Both separators are accepted, and only the last part is kept: "C:\prog\P1" gives "P1".
    const size_t coupe = baseBande.find_last_of("/\\");
    const std::string nom = coupe == std::string::npos ? baseBande : baseBande.substr(coupe + 1);
    return std::string(CheminWindows(modele.c_str()).c_str()) + "\\" + nom;
}

namespace {

// The lines from `a` to `fin` of the level's tape copied into a section file: the current
// section for an immediate call, else the next one, refused when the block being read lies at
// one of its ends. The tape's read position is kept.
int EcritSection(NoyauAncien& k, NiveauBande& l, long a, long fin, bool immediat, bool blocEnCours)
{
    EtatDecodeur& d = Dec(k);
    int numero = d.lec.numeroSection;
    if (!immediat) {
        if (blocEnCours) {
            MessageMenu(k, MNU_SECTION_BLOC_EN_COURS);
            return 0;
        }
        // The next number is used because EntreSection opens numeroSection + 1; the number itself
        // moves on only there.
        numero = d.lec.numeroSection + 1;
    }
    std::string nom;
    FILE* cible = CreeSection(k, numero, "wb", nom);
    if (!cible) {
        MessageMenuChemin(k, MNU_ECRITURE_IMPOSSIBLE, nom);
        MessageMenu(k, MNU_SECTION_NON_ECRITE);
        return 0;
    }
    // After the call the tape is read on from here, and the copy moves the position.
    const long sauve = std::ftell(l.fichier);
    CopieLignes(l.fichier, a, fin, cible);
    std::fclose(cible);
    std::fseek(l.fichier, sauve, SEEK_SET);
    return 1;
}

} // namespace

// Copies the lines from number `premier` to number `dernier`, both included, into a section file;
// 1 when written, 0 after a failure. The numbers are looked up in the whole tape, whatever the
// read position.
int ExtraitSection(NoyauAncien& k, int niveau, int premier, int dernier)
{
    EtatDecodeur& d = Dec(k);
    if (premier < 0) {
        NumeroNonTrouve(k, premier);
        return 0;
    }
    niveau = NiveauRecherche(k, niveau);
    if (!Niveau(k, niveau)) return 0;
    // Without a last number the section is the single line of `premier`. CTRL_HEIDEN keeps the
    // negative number, because the index holds the end of a label as its number negated.
    if (dernier < 0 && Type(k) != CTRL_HEIDEN) dernier = premier;
    const long a = ChercheSequence(k, niveau, premier, 0);
    const long b = ChercheSequence(k, niveau, dernier, 0);
    if (a < 0 || b < 0) {
        NumeroNonTrouve(k, a < 0 ? premier : dernier);
        return 0;
    }
    if (b < a) {
        MessageMenu(k, MNU_SECTION_FIN_AVANT_DEBUT);
        return 0;
    }
    NiveauBande& l = d.lec.niveaux[niveau];
    const bool immediat = d.bloc.action.action == ACTION_APPEL_PROGRAMME_TEXTE;
    // A section that starts or ends at the block being read would contain the very call that asks
    // for it.
    return EcritSection(k, l, a, b, immediat, a == l.positionBloc || b == l.positionBloc);
}

// Copies from the given number to the first following line that begins, spaces aside, with M99,
// that line included. Returns 1 when written and 0 otherwise.
int ExtraitSousProgramme(NoyauAncien& k, int niveau, int numero)
{
    EtatDecodeur& d = Dec(k);
    if (numero < 0) {
        NumeroNonTrouve(k, numero);
        return 0;
    }
    niveau = NiveauRecherche(k, niveau);
    if (!Niveau(k, niveau)) return 0;
    const long a = ChercheSequence(k, niveau, numero, 0);
    if (a < 0) {
        NumeroNonTrouve(k, numero);
        return 0;
    }
    NiveauBande& l = d.lec.niveaux[niveau];
    const long sauve = std::ftell(l.fichier);
    std::fseek(l.fichier, a, SEEK_SET);
    std::string ligne;
    long fin = -1;
    for (;;) {
        const long p = std::ftell(l.fichier);
        if (!LitLigneBande(l.fichier, ligne)) break;
        const char* t = ligne.c_str();
        while (*t == ' ') ++t;
        if (std::strncmp(t, "M99", 3) == 0) {
            // The position taken before the read is the start of the M99 line, which is what
            // CopieLignes needs to include it.
            fin = p;
            break;
        }
    }
    std::fseek(l.fichier, sauve, SEEK_SET);
    if (fin < 0) {
        MessageMenuChemin(k, MNU_NUMERO_NON_TROUVE, "M99");
        return 0;
    }
    const bool immediat = d.bloc.action.action == ACTION_SOUS_PROGRAMME_LOCAL_IMMEDIAT;
    return EcritSection(k, l, a, fin, immediat, a == l.positionBloc);
}

// Copies the lines between two marks, without the lines of the marks themselves. Unlike the other
// extractions it returns 0 when done and a message number on failure. In `drapeaux`, bit 1 accepts
// an end mark only after the start mark, and bit 2 keeps failures silent. A mark must stand at the
// very start of its line, and an empty one is never found.
int ExtraitEntreMarques(NoyauAncien& k, int niveau, int drapeaux)
{
    EtatDecodeur& d = Dec(k);
    niveau = NiveauRecherche(k, niveau);
    if (!Niveau(k, niveau)) return MNU_NUMERO_NON_TROUVE;
    const std::string& debut = d.bloc.etiquette;
    const std::string& finMarque = d.bloc.marqueFin;
    NiveauBande& l = d.lec.niveaux[niveau];
    const long sauve = std::ftell(l.fichier);
    std::rewind(l.fichier);
    long a = -1, b = -1;
    std::string ligne;
    for (;;) {
        const long p = std::ftell(l.fichier);
        if (!LitLigneBande(l.fichier, ligne)) break;
        if (a < 0 && !debut.empty() && ligne.compare(0, debut.size(), debut) == 0) {
            // Position after the start mark's line, while b is the position before the end mark's
            // line; this is what leaves both marks out.
            a = std::ftell(l.fichier);
        } else if (b < 0 && !finMarque.empty() && ligne.compare(0, finMarque.size(), finMarque) == 0 &&
                   (!(drapeaux & 1) || a >= 0)) {
            b = p;
        }
        if (a >= 0 && b >= 0) break;
    }
    auto EchecSection = [&](int message) {
        std::fseek(l.fichier, sauve, SEEK_SET);
        if (!(drapeaux & 2)) MessageMenu(k, message);
        return message;
    };
    if (a < 0 || b < 0) return EchecSection(MNU_NUMERO_NON_TROUVE);
    // Possible only without bit 1: an end mark met at 40 and a start mark at 100 are refused here,
    // while with bit 1 the search would have passed over the one at 40.
    if (b < a) return EchecSection(MNU_SECTION_FIN_AVANT_DEBUT);
    std::string nom;
    FILE* cible = CreeSection(k, d.lec.numeroSection + 1, "wb", nom);
    if (!cible) return EchecSection(MNU_SECTION_NON_ECRITE);
    std::fseek(l.fichier, a, SEEK_SET);
    for (;;) {
        const long p = std::ftell(l.fichier);
        if (p >= b || !LitLigneBande(l.fichier, ligne)) break;
        if (std::ftell(l.fichier) > b) break;
        std::fprintf(cible, "%s\n", ligne.c_str());
    }
    std::fclose(cible);
    std::fseek(l.fichier, sauve, SEEK_SET);
    return 0;
}

// Stacks section numeroSection + 1 and makes it the current one; 0 when done, 1 on failure. Call
// it only after an extraction has succeeded: a file left by an earlier call under the same number
// stays on disk until EffaceSections and would open just as well.
int EntreSection(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    std::string nom;
    NomSection(k, d.lec.numeroSection + 1, nom);
    FILE* f = OuvreFichier(nom.c_str(), "rb");
    if (!f) {
        MessageMenuChemin(k, MNU_LECTURE_IMPOSSIBLE, nom);
        MessageMenu(k, MNU_SECTION_NON_ECRITE);
        d.statutTrace = -1;
        return 1;
    }
    ++d.lec.numeroSection;
    if (EmpileBande(k, f, nom.c_str(), 4) != 0) {
        std::fclose(f);
        return 1;
    }
    return 0;
}

// Moves the read position to `position`, which must be the start of a line, and notes how many
// lines were passed, negative when going back. With lines starting at 0, 10, 20 and 30, going from
// 10 to 30 gives 2 and from 30 to 10 gives -2.
void PositionneBande(NoyauAncien& k, int niveau, long position)
{
    EtatDecodeur& d = Dec(k);
    if (!Niveau(k, niveau)) return;
    NiveauBande& l = d.lec.niveaux[niveau];
    FILE* f = l.fichier;
    const long courant = std::ftell(f);
    std::string ligne;
    int lignes = 0;
    if (position > courant) {
        while (std::ftell(f) < position && LitLigneBande(f, ligne)) ++lignes;
    } else if (position < courant) {
        std::fseek(f, position, SEEK_SET);
        while (std::ftell(f) < courant && LitLigneBande(f, ligne)) --lignes;
    }
    std::fseek(f, position, SEEK_SET);
    d.lec.lignesPassees = lignes;
    EtatInitial(k, 0);
    // The counter is one higher only for the copy and for EtatInitial(k, 13), then returns to its
    // value.
    ++l.compteurBlocs;
    l.copieCompteur = l.compteurBlocs;
    EtatInitial(k, 13);
    --l.compteurBlocs;
}

// Jumps to a sequence number; 1 when the tape is positioned, 0 otherwise. A negative number only
// gives a message, while a number that is not found stops the run.
int SautSequence(NoyauAncien& k, int niveau, int numero, int direction)
{
    EtatDecodeur& d = Dec(k);
    if (numero < 0) {
        MessageMenu(k, MNU_NUMERO_NON_TROUVE);
        return 0;
    }
    d.lec.sautEnCours = 1;
    long p = -1;
    const int type = Type(k);
    if (type == CTRL_FANUC || type == CTRL_HEIDEN) {
        p = ChercheSequence(k, niveau, numero, direction);
        // A forward search that fails starts again over the whole tape, so a target before the
        // jump is still reached.
        if (p < 0 && direction == 1) p = ChercheSequence(k, niveau, numero, 0);
    } else {
        p = ChercheSequence(k, niveau, numero, direction);
        // For the other controllers a jump may leave a section: each section level that lacks the
        // number is popped for good and the level below is searched.
        while (p < 0 && niveau > 0 && d.lec.niveaux[niveau].genre == 4) {
            DepileBande(k);
            niveau = d.lec.niveau;
            p = ChercheSequence(k, niveau, numero, direction);
        }
    }
    d.lec.sautEnCours = 0;
    if (p < 0) {
        // The jump has no target: the path after it is unknown, the run stops.
        SignaleMessageFormat(k, 3, "%s N%d", TexteMsgMenu(k, MNU_NUMERO_NON_TROUVE), numero);
        ArreteTrace(k);
        return 0;
    }
    PositionneBande(k, niveau, p);
    return 1;
}

// Jumps to the label of the block; 1 when positioned, 0 otherwise. With varianteSiemens840d the
// label is sought with its colon and the direction counts; without it, the first line that begins
// with the label is taken, whatever the direction.
int SautEtiquette(NoyauAncien& k, int niveau, int direction)
{
    EtatDecodeur& d = Dec(k);
    if (!Niveau(k, niveau)) return 0;
    const bool deuxPoints = d.cfg.varianteSiemens840d != 0;
    std::string cible = d.bloc.etiquette;
    if (deuxPoints) cible += ":";
    if (cible.empty() || cible == ":") {
        MessageMenu(k, MNU_NUMERO_NON_TROUVE);
        return 0;
    }
    NiveauBande& l = d.lec.niveaux[niveau];
    FILE* f = l.fichier;
    const long e = std::ftell(f);
    std::rewind(f);
    std::string ligne;
    long trouve = -1;
    for (;;) {
        const long p = std::ftell(f);
        if (!LitLigneBande(f, ligne)) break;
        const char* t = ligne.c_str();
        while (*t == ' ' || *t == '\t') ++t;
        bool ok = false;
        if (deuxPoints) {
            if (direction == 1 && p <= e) continue;
            if (direction == -1 && p >= e) continue;
            if (std::strncmp(t, cible.c_str(), cible.size()) == 0) ok = true;
            // The label may also follow other words when a space comes before it: "DEBUT:" is
            // found in "N10 DEBUT:" but not in "XDEBUT:".
            for (const char* s = t; !ok && (s = std::strstr(s, cible.c_str())) != nullptr; ++s)
                if (s == t || s[-1] == ' ') ok = true;
        } else {
            ok = std::strncmp(t, cible.c_str(), cible.size()) == 0;
        }
        if (ok) {
            trouve = p;
            break;
        }
    }
    // PositionneBande counts the lines passed from the read position, so it must be back at the
    // jump before the move.
    std::fseek(f, e, SEEK_SET);
    if (trouve < 0) {
        SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_NUMERO_NON_TROUVE), cible.c_str());
        ArreteTrace(k);
        return 0;
    }
    PositionneBande(k, niveau, trouve);
    return 1;
}

// Reads on from the block after a false condition to the matching branch word or end of structure.
// Nested structures are counted: an inner IF raises the depth to 1, its own ELSE is passed over,
// its end brings the depth back to 0, and the next ELSE is the one taken.
void SauteVersSinon(NoyauAncien& k, int niveau, int fonction)
{
    EtatDecodeur& d = Dec(k);
    if (!Niveau(k, niveau)) return;
    const char* cible = NomCodeFonction(k, fonction);
    const char* finSi = NomCodeFonction(k, FN_COND_ENDI);
    const bool structure = Structure(k) || Type(k) == CTRL_NUM760;
    const bool finAccepte = d.cfg.varianteSiemens840d || Type(k) == CTRL_NUM760;
    FILE* f = d.lec.niveaux[niveau].fichier;
    const long depart = std::ftell(f);
    std::string ligne;
    int profondeur = 0, lignes = 0;
    for (;;) {
        const long debutLigne = std::ftell(f);
        if (!LitLigneBande(f, ligne)) break;
        ++lignes;
        for (const char* t = ligne.c_str(); *t; ++t) {
            if (PositionIgnoree(k, t)) break;
            if (std::strncmp(t, "IF", 2) == 0) {
                ++profondeur;
                ++t;
                continue;
            }
            if (finSi && *finSi && std::strncmp(t, finSi, std::strlen(finSi)) == 0 && profondeur > 0) {
                --profondeur;
                // Steps over the whole closing word, the loop adding the last character, so that
                // an IF inside it is not counted as an opening.
                t += std::strlen(finSi) - 1;
                continue;
            }
            const bool estCible = cible && *cible && std::strncmp(t, cible, std::strlen(cible)) == 0;
            const bool estFin = finSi && *finSi && std::strncmp(t, finSi, std::strlen(finSi)) == 0;
            if (profondeur == 0 && ((estCible && structure) || (estFin && finAccepte))) {
                // For these two the found line itself has to be read as the next block, so the
                // file goes back to its start and the line is not counted as passed. For another
                // function, reading continues after the line.
                if (fonction == FN_COND_ELSE || fonction == FN_COND_ENDI) {
                    std::fseek(f, debutLigne, SEEK_SET);
                    --lignes;
                }
                d.lec.lignesPassees = lignes;
                (void)depart;
                EtatInitial(k, 0);
                return;
            }
        }
    }
    SignaleMessageFormat(k, 3, "%s %s", TextePp(k, PP_FIN_STRUCTURE_NON_TROUVEE), finSi ? finSi : "");
}

// Reads on to the end of a loop and leaves the file just after that line. Structured controllers
// match the end by nesting depth, the others by the number written after the end word; without
// such a number they do nothing.
void SauteFinBoucle(NoyauAncien& k, int niveau, int boucle, int fonction)
{
    EtatDecodeur& d = Dec(k);
    if (!Niveau(k, niveau)) return;
    const bool structure = Structure(k) || Type(k) == CTRL_NUM760;
    if (!structure && boucle <= 0) return;
    const char* fin = NomCodeFonction(k, fonction);
    const char* ouverture = fonction == FN_COND_END ? "WHILE" : "FOR";
    FILE* f = d.lec.niveaux[niveau].fichier;
    std::string ligne;
    int profondeur = 0;
    while (LitLigneBande(f, ligne)) {
        for (const char* t = ligne.c_str(); *t; ++t) {
            if (PositionIgnoree(k, t)) break;
            if (std::strncmp(t, ouverture, std::strlen(ouverture)) == 0) {
                ++profondeur;
                break;
            }
            if (!fin || !*fin || std::strncmp(t, fin, std::strlen(fin)) != 0) continue;
            if (structure) {
                if (profondeur > 0) {
                    --profondeur;
                    break;
                }
                if (d.lec.bouclesOuvertes > 0) --d.lec.bouclesOuvertes;
                EtatInitial(k, 0);
                return;
            }
            const char* s = t + std::strlen(fin);
            while (*s == ' ') ++s;
            char nombre[16];
            std::snprintf(nombre, sizeof nombre, "%d", boucle);
            // The next character must not be a digit: for loop 1, "END1" and "END 1" match but
            // "END10" does not.
            if (std::strncmp(s, nombre, std::strlen(nombre)) == 0 &&
                !std::isdigit(static_cast<unsigned char>(s[std::strlen(nombre)]))) {
                EtatInitial(k, 0);
                return;
            }
        }
    }
    SignaleMessageFormat(k, 3, "%s %s%s", TextePp(k, PP_FIN_STRUCTURE_NON_TROUVEE), fin ? fin : "",
                         structure || boucle <= 0 ? "" : std::to_string(boucle).c_str());
}

// Adds a macro's text to the next section file, for EntreSection to run. Returns 0 when added, 1
// when the pending action is a section between labels, 5 when the macro cannot be opened and 2
// when the section cannot be written.
int InsereMacro(NoyauAncien& k, const char* nom)
{
    EtatDecodeur& d = Dec(k);
    if (d.bloc.action.action == ACTION_APPEL_SECTION_LABELS) {
        d.lec.nbMacrosInserees = 0;
        return 1;
    }
    const std::string n = nom ? nom : "";
    // The name is joined without a separator, so texte7 has to end with its own.
    const std::string chemin = d.cfg.canaux[d.cfg.canalCourant].texte7 + n;
    FILE* macro = OuvreFichierBande(chemin.c_str());
    if (!macro) {
        MessageMenuChemin(k, MNU_LECTURE_IMPOSSIBLE, chemin);
        SignaleMessageFormat(k, 2, "%s %s", TextePp(k, PP_FICHIER_MACRO_ABSENT), n.c_str());
        return 5;
    }
    std::string section;
    // The first macro starts the section file afresh and the following ones are appended, so
    // several macros run as one section until nbMacrosInserees is set back to 0.
    FILE* cible = CreeSection(k, d.lec.numeroSection + 1, d.lec.nbMacrosInserees == 0 ? "wb" : "ab", section);
    if (!cible) {
        std::fclose(macro);
        MessageMenuChemin(k, MNU_ECRITURE_IMPOSSIBLE, section);
        return 2;
    }
    ++d.lec.nbMacrosInserees;
    std::string court = n;
    if (court.compare(0, 6, "macro_") == 0) court.erase(0, 6);
    d.lec.macrosUtilisees += court + " ";
    const char o = d.cfg.caracteresCommentaires[0], c = d.cfg.caracteresCommentaires[1];
    // The title line needs both comment characters to be read as a comment; without them an empty
    // line takes its place.
    if (o && c)
        std::fprintf(cible, "%c ------ %s ------ %c\n", o, n.c_str(), c);
    else
        std::fprintf(cible, "\n");
    std::string ligne;
    while (LitLigneBande(macro, ligne)) std::fprintf(cible, "%s\n", ligne.c_str());
    std::fclose(macro);
    std::fclose(cible);
    return 0;
}

int AppelMacro(NoyauAncien& k, const char* nom) { return InsereMacro(k, nom); }

// Returns 0 when the macro file exists and 1 when it does not, so the result must not be read as a
// boolean "exists".
int ExisteMacro(NoyauAncien& k, const char* nom)
{
    const EtatDecodeur& d = Dec(k);
    const std::string chemin = d.cfg.canaux[d.cfg.canalCourant].texte7 + (nom ? nom : "");
    return WinAccess(chemin.c_str(), 0) == 0 ? 0 : 1;
}
