/*
 * Text, file and process helpers for the kernel: field and key clean-up, number formatting, linked
 * lists of lines, waiting for a file and running a program. The text routines write into a buffer
 * given with its size and cut what does not fit. A list handle designates one node, which
 * appending moves to the new line, so reading a file keeps a second handle for that. The two
 * waiting loops, for a file and for a program, pump messages between polls so that the interface
 * keeps responding.
 */
#include "legacy/kernel/TextesNoyau.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/files/LignesTexte.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/WinProcess.h"

// Leaves the cursor on the comma, so the caller steps over it. "ab,cd" from 0 gives "ab", cursor 2
// and result 1; the last field gives 0. An overlong field is cut, but the cursor still passes all
// of it.
int LitChampVirgule(const char* texte, int* curseur, char* sortie, size_t taille)
{
    size_t n = 0;
    int i = *curseur;
    while (texte[i] && texte[i] != ',') {
        if (n + 1 < taille) sortie[n++] = texte[i];
        ++i;
    }
    if (taille) sortie[n] = '\0';
    *curseur = i;
    return texte[i] ? 1 : 0;
}

// Unlike LitChampVirgule, steps over the comma: "1.5,2" gives 1.5 and cursor 4. An empty field
// returns 0 and leaves the cursor in place.
int LitReelVirgule(const char* texte, int* curseur, float* sortie)
{
    int i = *curseur;
    if (!texte[i] || texte[i] == ',') return 0;
    char champ[21];
    int n = 0;
    while (texte[i] && texte[i] != ',' && n < 20) champ[n++] = texte[i++];
    champ[n] = '\0';
    if (texte[i]) ++i;
    *curseur = i;
    float f = 0.0f;
    // Text that is not a number leaves the caller's value as it was, and the result is still 1, so
    // a default can be set beforehand.
    if (std::sscanf(champ, "%f", &f) == 1) *sortie = f;
    return 1;
}

// Cleans the key and keeps the value's blanks, quotes and case: Nom Outil = "A B" becomes
// nomoutil= "A B". The key is also lowered in the source itself. Returns the source length, plus
// one when there is no '=' and the line is copied as it is.
int NormaliseLigneCle(char* source, char* destination, size_t taille)
{
    const size_t longueur = std::strlen(source);
    char* egal = std::strchr(source, '=');
    if (!egal) {
        std::snprintf(destination, taille, "%s", source);
        return int(longueur) + 1;
    }
    size_t n = 0;
    // Keeps one place for the terminator; characters beyond that are dropped.
    auto ajoute = [&](char c) {
        if (n + 1 < taille) destination[n++] = c;
    };
    for (char* p = source; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 32 || c >= 128) continue;
        if (p < egal) {
            if (*p >= 'A' && *p <= 'Z') *p = char(*p - 'A' + 'a');
            if (*p == ' ' || *p == '"') continue;
        }
        ajoute(*p);
    }
    if (taille) destination[n] = '\0';
    return int(longueur);
}

void SupprimeBlancs(const char* source, char* destination, size_t taille)
{
    size_t n = 0;
    for (const char* p = source; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // Keeps codes 33 to 127, so spaces, line ends and accented bytes go: "Outil 12\n" gives
        // "Outil12".
        if (c >= 33 && c <= 127 && n + 1 < taille) destination[n++] = *p;
    }
    if (taille) destination[n] = '\0';
}

// Changes the text in place, A to Z only, whatever the locale; accented letters stay. Null is
// accepted.
void MinusculesTexte(char* texte)
{
    for (; texte && *texte; ++texte)
        if (*texte >= 'A' && *texte <= 'Z') *texte = char(*texte - 'A' + 'a');
}

void MajusculesTexte(char* texte)
{
    for (; texte && *texte; ++texte)
        if (*texte >= 'a' && *texte <= 'z') *texte = char(*texte - 'a' + 'A');
}

int CompareTexteSansCasse(const char* a, const char* b)
{
    // Null compares as an empty text, and the folding works on copies so the arguments are not
    // changed.
    std::string x = a ? a : "", y = b ? b : "";
    MajusculesTexte(x.data());
    MajusculesTexte(y.data());
    for (size_t i = 0;; ++i) {
        // Reading 0 past the end puts the shorter text first: "AB" against "ABC" gives -1. The
        // unsigned values place accented bytes after ASCII.
        const unsigned char p = i < x.size() ? static_cast<unsigned char>(x[i]) : 0;
        const unsigned char q = i < y.size() ? static_cast<unsigned char>(y[i]) : 0;
        if (p != q) return p < q ? -1 : 1;
        if (!p) return 0;
    }
}

int FichierExiste(const char* chemin) { return chemin && WinAccess(chemin, 0) == 0 ? 1 : 0; }

// Returns 1 once the file exists and is not empty, so one just created but not yet written is
// still waited for.
int AttendFichier(NoyauAncien& k, const char* chemin, int essais)
{
    if (essais <= 0) essais = 60;
    CurseurAttente(k);
    int compte = 0;
    for (;;) {
        struct stat e;
        if (FichierExiste(chemin) && WinStat(chemin, &e) == 0 && e.st_size > 0) {
            CurseurAttenteFin(k);
            return 1;
        }
        // Checks essais + 1 times with essais pauses of a second: 2 gives three checks over about
        // two seconds.
        if (++compte > essais) {
            CurseurAttenteFin(k);
            return 0;
        }
        for (int i = 0; i < 20; ++i) PompeMessages(k);
        Sleep(1000);
    }
}

// Repeats the wait until the file arrives or the user declines. A null path never succeeds, so
// only the answer can end it.
int AttendFichierOuDemande(NoyauAncien& k, const char* chemin, int essais)
{
    for (;;) {
        if (AttendFichier(k, chemin, essais)) return 1;
        // The entries hold raw pointers that clear would not release, so the texts are freed
        // first.
        for (EntreeChoix& e : k.choix.entrees) std::free(e.texte);
        k.choix.entrees.clear();
        k.choix.proprietaire = 0;
        EntreeChoix e;
        // Taken with calloc because the texts are released with free. Once pushed, the text
        // belongs to k.choix.entrees until the list is next filled.
        e.texte = static_cast<char*>(std::calloc(80, 1));
        if (!e.texte) return 0;
        std::snprintf(e.texte, 80, "%s ", TexteMsgMenu(k, MNU_ATTENDRE_ENCORE));
        e.selection = 1;
        k.choix.entrees.push_back(e);
        std::snprintf(k.choix.invite, sizeof k.choix.invite, "%s %s", TexteMsgMenu(k, MNU_FICHIER_ABSENT),
                      chemin ? chemin : "");
        if (AfficheChoix(k, k.choix.invite, 1, k.choix.entrees.data(), nullptr) < 0) return 0;
    }
}

// The format must take exactly one double. Leading blanks and useless decimals are removed: "
// 2.5000" gives "2.5" and "10.0000" gives "10".
void FormateReelFormat(char* destination, size_t taille, const char* format, float valeur)
{
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, format, double(valeur));
    size_t n = std::strlen(tampon);
    // Zeros are cut only when there is a decimal point; otherwise "100" would become "1".
    if (std::strchr(tampon, '.')) {
        while (n > 0 && tampon[n - 1] == '0') tampon[--n] = '\0';
        if (n > 0 && tampon[n - 1] == '.') tampon[--n] = '\0';
    }
    const char* p = tampon;
    while (*p == ' ') ++p;
    std::snprintf(destination, taille, "%s", *p ? p : "0");
}

void FormateReelCourt(char* destination, size_t taille, float valeur)
{
    FormateReelFormat(destination, taille, "%7.4f", valeur);
    // A small negative such as -0.00001 prints as "-0.0000" and is cut to "-0", so the sign is
    // removed here.
    if (std::strcmp(destination, "-0") == 0) std::snprintf(destination, taille, "0");
}

namespace {

// The text comes from strdup and the node from new, so they are released with free and delete.
// Gives null if either allocation fails, leaving nothing behind.
LigneTexte* NouvelleLigne(const char* texte)
{
    LigneTexte* l = new (std::nothrow) LigneTexte;
    if (!l) return nullptr;
    l->texte = strdup(texte ? texte : "");
    if (!l->texte) {
        delete l;
        return nullptr;
    }
    return l;
}

} // namespace

// Overwrites the handle without releasing what it designated.
int ListeLignesCree(ListeLignes* liste, const char* texte)
{
    LigneTexte* l = NouvelleLigne(texte);
    if (!l) return 0;
    *liste = l;
    return 1;
}

// Inserts after the designated node and moves the handle there, so adding A, B, C keeps that order
// with the handle on C. When memory runs out the list is unchanged and the result is 0.
int ListeLignesAjoute(ListeLignes* liste, const char* texte)
{
    if (!*liste) return ListeLignesCree(liste, texte);
    LigneTexte* l = NouvelleLigne(texte);
    if (!l) return 0;
    LigneTexte* dernier = *liste;
    l->precedent = dernier;
    l->suivant = dernier->suivant;
    if (dernier->suivant) dernier->suivant->precedent = l;
    dernier->suivant = l;
    *liste = l;
    return 1;
}

// The handle may designate any node: those after it are freed first, then it and those before it.
// It ends up null.
void ListeLignesLibere(ListeLignes* liste)
{
    LigneTexte* l = *liste;
    if (l) {
        // The nodes after the designated one go too, so nothing is left behind.
        LigneTexte* s = l->suivant;
        while (s) {
            LigneTexte* n = s->suivant;
            std::free(s->texte);
            delete s;
            s = n;
        }
    }
    while (l) {
        LigneTexte* p = l->precedent;
        std::free(l->texte);
        delete l;
        l = p;
    }
    *liste = nullptr;
}

// Reads lines premiere to derniere, counted from 1, both included. Returns 1 only when the file
// cannot be opened; a file that is too short gives a shorter or null list and 0.
int LitLignesFichier(NoyauAncien& k, int premiere, int derniere, const char* chemin, ListeLignes* liste)
{
    *liste = nullptr;
    FILE* f = OuvreFichier(chemin, "rt");
    if (!f) {
        JournalFormat(k, "%s %s", TexteMsgMenu(k, MNU_LECTURE_IMPOSSIBLE), chemin ? chemin : "");
        return 1;
    }
    std::string ligne;
    ListeLignes second = nullptr;
    bool finDeLigne = false;
    for (int numero = 1; numero <= derniere && LitLigneBrute(f, ligne, &finDeLigne); ++numero) {
        // Puts the line end back, except on a last line that had none.
        if (finDeLigne) ligne += '\n';
        if (numero == premiere) {
            ListeLignesCree(liste, ligne.c_str());
            // The appends move this handle, while *liste stays on the first line for the caller.
            second = *liste;
        } else if (numero > premiere && second) {
            ListeLignesAjoute(&second, ligne.c_str());
        }
    }
    std::fclose(f);
    return 0;
}

// Runs the program and waits for its end. Returns 1 whatever its exit code, which goes to code,
// and 0 when it was not started.
int LanceProgramme(NoyauAncien& k, const char* programme, const char* arguments, int* code, int intervalle)
{
    if (code) *code = 0;
    // Only an absolute configured path is started: never a search of the current folder.
    if (!programme || !(programme[0] == '/' || programme[0] == '\\' || (programme[0] && programme[1] == ':'))) {
        JournalFormat(k, "%s %s", TexteMsgMenu(k, MNU_LANCEMENT_IMPOSSIBLE), programme ? programme : "");
        return 0;
    }
    std::vector<std::string> args;
    const std::string a = arguments ? arguments : "";
    size_t i = 0;
    while (i < a.size()) {
        while (i < a.size() && a[i] == ' ') ++i;
        if (i >= a.size()) break;
        std::string mot;
        // A quote at the start of a word keeps its blanks: -f "a b" c gives three arguments.
        // Without a closing quote the word runs to the end.
        if (a[i] == '"') {
            ++i;
            while (i < a.size() && a[i] != '"') mot.push_back(a[i++]);
            if (i < a.size()) ++i;
        } else {
            while (i < a.size() && a[i] != ' ') mot.push_back(a[i++]);
        }
        args.push_back(mot);
    }
    HPROCESSUS p = LanceProcessus(programme, args);
    if (!p) return 0;
    DWORD etat = STILL_ACTIVE;
    for (;;) {
        GetExitCodeProcess(p, &etat);
        if (etat != STILL_ACTIVE) break;
        for (int r = 0; r < 20; ++r) PompeMessages(k);
        // The pause is in milliseconds; a negative value means one second.
        Sleep(intervalle < 0 ? 1000 : DWORD(intervalle));
    }
    if (code) *code = int(etat);
    FermeProcessus(p);
    return 1;
}

// Returns 1 only when the launch fails. Modes other than 4 start nothing and give 0, and the
// program's own exit code is not looked at.
int LanceInterface(NoyauAncien& k, const char* arguments)
{
    if (k.modeInterface != 4) return 0;
    std::string chemin;
    if (const char* d = LitParametre(k, "XHMINTERFACE", nullptr)) chemin = std::string(d) + "\\";
    // Without the folder parameter this is the bare program name, which LanceProgramme accepts
    // only if it is an absolute path.
    chemin += k.programmeInterface;
    int code = 0;
    if (LanceProgramme(k, chemin.c_str(), arguments, &code, 150)) return 0;
    JournalFormat(k, "%s", TexteMsgMenu(k, MNU_LANCEMENT_IMPOSSIBLE));
    return 1;
}

// Lowers the whole line and drops blanks, quotes and codes outside 33 to 126, leaving the source
// unchanged. Returns 1 when nothing is left.
int NettoieMotCle(const char* ligne, char* sortie, size_t taille)
{
    size_t n = 0;
    for (const char* p = ligne; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c <= 32 || c >= 127 || c == '"') continue;
        if (n + 1 < taille) sortie[n++] = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (taille) sortie[n] = '\0';
    return n == 0 ? 1 : 0;
}

// Cleans a whole "key=value" line and keeps the blanks inside the value: Nom Fichier =  Piece A
// gives nomfichier=Piece A. The key is lowered in the source too. Returns 1 when nothing is left.
int NettoieValeur(char* ligne, char* sortie, size_t taille)
{
    size_t n = 0;
    bool egal = false, valeur = false;
    for (char* p = ligne; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 32 || c == '"') continue;
        if (!egal && *p >= 'A' && *p <= 'Z') *p = char(*p - 'A' + 'a');
        if (*p == '=' && !egal) {
            // Later '=' signs belong to the value and are copied like any other character.
            egal = true;
        } else if (*p == ' ' && !(egal && valeur)) {
            continue;
        } else if (egal && *p != ' ') {
            valeur = true;
        }
        if (n + 1 < taille) sortie[n++] = *p;
    }
    while (n > 0 && sortie[n - 1] == ' ') --n;
    if (taille) sortie[n] = '\0';
    return n == 0 ? 1 : 0;
}
