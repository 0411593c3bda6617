/*
 * Turns stored Windows-form paths into host paths and opens, checks or creates files through them.
 * A path goes to UTF-8, VersHote swaps its drive for a root from TableLecteurs, and ResoudCasse
 * matches names without regard to case; CheminWindows goes the other way. The fopen variants parse
 * the mode with AnalyseMode and hand path and mode to OuvreHote, which returns a plain stdio
 * stream or, for text reading, a cookie stream whose callbacks share one LecteurTexte. An empty
 * host path stands for a null or empty path or an unmapped drive, and opening or checking it
 * fails.
 */
#include "platform/win32/WinFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/win32/GardeOuverture.h"
#include "platform/win32/ModeCreation.h"
#include "platform/win32/WinCodePage.h"

namespace {

char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool IsLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "/mnt/d/" becomes "/mnt/d", while "/" alone keeps its slash. CheminWindows relies on this when
// it looks for a separator right after the root.
std::string RacineNormalisee(std::string racine)
{
    while (racine.size() > 1 && racine.back() == '/') racine.pop_back();
    return racine;
}

// The drive table as (letter, host folder) pairs, C first when the table does not name it.
std::vector<std::pair<char, std::string>> TableLecteurs()
{
    std::vector<std::pair<char, std::string>> table;
    bool avecC = false;
    // Entries look like "D=/mnt/d" or "D:=/mnt/d", parted by semicolons; one without '=', with a
    // longer name or with an empty folder is skipped. The variable is read again at every call.
    const char* env = std::getenv("ORVANIX_DRIVES");
    std::string_view reste = env ? env : "";
    while (!reste.empty()) {
        size_t fin = reste.find(';');
        std::string_view entree = reste.substr(0, fin);
        reste = fin == std::string_view::npos ? std::string_view() : reste.substr(fin + 1);
        size_t egal = entree.find('=');
        if (egal == std::string_view::npos || egal == 0 || !IsLettre(entree[0])) continue;
        std::string_view lettre = entree.substr(0, egal);
        if (lettre.size() > 2 || (lettre.size() == 2 && lettre[1] != ':')) continue;
        std::string racine(entree.substr(egal + 1));
        if (racine.empty()) continue;
        char l = Majuscule(lettre[0]);
        avecC = avecC || l == 'C';
        table.emplace_back(l, RacineNormalisee(racine));
    }
    if (!avecC) table.emplace(table.begin(), 'C', "/");
    return table;
}

// Capital accented letters sit 32 below their small forms, except U+00D7, the multiplication sign,
// which has no case. The four listed cases are Windows-1252 capitals outside that range.
char32_t Replie(char32_t u)
{
    if (u >= 'A' && u <= 'Z') return u + 32;
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return u + 32;
    switch (u) {
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    case 0x178: return 0xFF;
    default: return u;
    }
}

} // namespace

std::wstring CleSansCasse(const std::string& nom)
{
    std::wstring w = Utf8VersWide(nom);
    for (wchar_t& c : w) c = wchar_t(Replie(char32_t(c)));
    return w;
}

namespace {

bool EgalSansCasse(const std::string& a, const std::string& b) { return CleSansCasse(a) == CleSansCasse(b); }

// lstat does not follow links, so a dangling link counts as existing and its name is kept.
bool Existe(const std::string& chemin)
{
    struct stat st;
    return ::lstat(chemin.c_str(), &st) == 0;
}

// The name in the folder that equals nom without regard to case; empty when none does.
std::string ChercheSansCasse(const std::string& dossier, const std::string& nom)
{
    DIR* d = ::opendir(dossier.empty() ? "." : dossier.c_str());
    if (!d) return std::string();
    std::string trouve;
    while (dirent* e = ::readdir(d)) {
        if (EgalSansCasse(e->d_name, nom)) {
            trouve = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return trouve;
}

// The exact path when it exists; otherwise each component is taken as it stands when it
// exists, else as the first case-insensitive match in its parent. Components past the
// first one found nowhere are kept as given (a file about to be created).
std::string ResoudCasse(const std::string& chemin)
{
    if (chemin.empty() || Existe(chemin)) return chemin;
    std::string resultat = chemin[0] == '/' ? "/" : "";
    bool perdu = false;
    size_t i = 0;
    while (i < chemin.size()) {
        size_t fin = chemin.find('/', i);
        if (fin == std::string::npos) fin = chemin.size();
        std::string composant = chemin.substr(i, fin - i);
        i = fin + 1;
        if (composant.empty()) continue;
        std::string dossier = resultat;
        std::string candidat = resultat + composant;
        // Once a component is missing, nothing below it can exist, so later ones are not looked
        // up. "/Data/New/a.txt", with only "/data" on disk, gives "/data/New/a.txt".
        if (!perdu && composant != "." && composant != ".." && !Existe(candidat)) {
            std::string trouve = ChercheSansCasse(dossier, composant);
            if (trouve.empty())
                perdu = true;
            else
                candidat = resultat + trouve;
        }
        resultat = candidat;
        if (fin < chemin.size()) resultat += '/';
    }
    return resultat;
}

// Host path of a Windows-form UTF-8 text; empty for an unmapped drive.
std::string VersHote(std::string chemin)
{
    for (char& c : chemin)
        if (c == '\\') c = '/';
    if (chemin.size() >= 2 && IsLettre(chemin[0]) && chemin[1] == ':') {
        CString racine = RacineLecteur(chemin[0]);
        if (racine.IsEmpty()) return std::string();
        // Separators after the colon are skipped and one is put back if the root lacks it: with D
        // on "/mnt/d", "D:\docs\a.txt" gives "/mnt/d/docs/a.txt". "D:a.txt" is taken from the root
        // too, since no current folder is kept per drive.
        size_t debut = 2;
        while (debut < chemin.size() && chemin[debut] == '/') ++debut;
        std::string r = racine.str();
        if (debut < chemin.size()) {
            if (r.back() != '/') r += '/';
            r += chemin.substr(debut);
        }
        chemin = r;
    }
    return ResoudCasse(chemin);
}

struct Mode {
    int drapeaux = 0;
    std::string modeC; // mode for fdopen
    bool texte = true;
    bool lecture = false; // opened at the start for reading ("r", "r+")
};

bool AnalyseMode(std::string_view texte, Mode& m)
{
    // What follows a comma, such as "ccs=UTF-8", is ignored. Text mode is the default, and when
    // both 't' and 'b' appear the last one counts.
    size_t virgule = texte.find(',');
    if (virgule != std::string_view::npos) texte = texte.substr(0, virgule);
    if (texte.empty()) return false;
    bool plus = false;
    bool exclusif = false;
    for (size_t i = 1; i < texte.size(); ++i) {
        switch (texte[i]) {
        case '+': plus = true; break;
        case 'b': m.texte = false; break;
        case 't': m.texte = true; break;
        case 'x': exclusif = true; break;
        // These letters are accepted and have no effect; an unlisted one makes the caller fail
        // with EINVAL.
        case 'c':
        case 'n':
        case 'S':
        case 'R':
        case 'T':
        case 'D':
        case 'N':
        case 'e':
        case ' ': break;
        default: return false;
        }
    }
    switch (texte[0]) {
    case 'r':
        m.drapeaux = plus ? O_RDWR : O_RDONLY;
        m.lecture = true;
        break;
    case 'w': m.drapeaux = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC; break;
    case 'a': m.drapeaux = (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND; break;
    default: return false;
    }
    if (exclusif) m.drapeaux |= O_EXCL;
    m.modeC = std::string(1, texte[0]) + (plus ? "+" : "");
    return true;
}

// A text-mode reading stream: CR LF arrives as LF. Positions (ftell, fseek) count the
// delivered bytes; a seek backwards reads again from the start, so any position the
// stream reported can be sought again.
struct LecteurTexte {
    int fd = -1;
    off_t debutBrut = 0; // file offset of brut[0]
    size_t lu = 0;
    size_t idx = 0;
    // Position in delivered bytes: after "a", CR, LF, "b" is read it is 3, although 4 bytes of the
    // file were used.
    off64_t logique = 0;
    char brut[65536];
};

bool Remplit(LecteurTexte& l, bool& erreur)
{
    // Moves past the buffer just used up. After a failed read lu is 0, so the next call tries the
    // same offset again.
    l.debutBrut += off_t(l.lu);
    l.idx = 0;
    l.lu = 0;
    ssize_t n;
    do {
        n = ::pread(l.fd, l.brut, sizeof l.brut, l.debutBrut);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        erreur = true;
        return false;
    }
    l.lu = size_t(n);
    return n > 0;
}

// True when the CR at brut[idx] starts a CR LF pair.
bool CrSuiviDeLf(LecteurTexte& l)
{
    // When the CR is the last byte of the buffer, the next byte is peeked from the file without
    // moving, so a pair split across two buffers is still recognized.
    if (l.idx + 1 < l.lu) return l.brut[l.idx + 1] == '\n';
    char suivant = 0;
    return ::pread(l.fd, &suivant, 1, l.debutBrut + off_t(l.lu)) == 1 && suivant == '\n';
}

ssize_t LitTexte(void* cookie, char* tampon, size_t taille)
{
    auto& l = *static_cast<LecteurTexte*>(cookie);
    size_t n = 0;
    bool erreur = false;
    while (n < taille) {
        if (l.idx == l.lu && !Remplit(l, erreur)) break;
        if (l.brut[l.idx] == '\r') {
            // Only the CR is dropped; the LF is then copied as an ordinary byte. A CR without LF
            // is delivered, so CR CR LF gives CR LF.
            if (CrSuiviDeLf(l)) {
                ++l.idx;
                continue;
            }
            tampon[n++] = '\r';
            ++l.idx;
            continue;
        }
        size_t dispo = std::min(l.lu - l.idx, taille - n);
        const void* cr = std::memchr(l.brut + l.idx, '\r', dispo);
        size_t run = cr ? size_t(static_cast<const char*>(cr) - (l.brut + l.idx)) : dispo;
        std::memcpy(tampon + n, l.brut + l.idx, run);
        n += run;
        l.idx += run;
    }
    l.logique += off64_t(n);
    // Bytes gathered before a read error are delivered first; the error is reported by a call that
    // gets none.
    if (erreur && n == 0) return -1;
    return ssize_t(n);
}

ssize_t EcritTexte(void* cookie, const char* tampon, size_t taille)
{
    auto& l = *static_cast<LecteurTexte*>(cookie);
    // Writing starts at the file offset of the next undelivered byte, not at the end of the buffer
    // read ahead; the buffer is then emptied because the file may no longer match it.
    off_t position = l.debutBrut + off_t(l.idx);
    size_t ecrit = 0;
    while (ecrit < taille) {
        ssize_t n = ::pwrite(l.fd, tampon + ecrit, taille - ecrit, position + off_t(ecrit));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        ecrit += size_t(n);
    }
    l.debutBrut = position + off_t(ecrit);
    l.lu = 0;
    l.idx = 0;
    l.logique += off64_t(ecrit);
    return ecrit == 0 && taille > 0 ? -1 : ssize_t(ecrit);
}

// Reads and drops delivered bytes until the position is cible or the file ends.
void AvanceJusqua(LecteurTexte& l, off64_t cible)
{
    char poubelle[8192];
    while (l.logique < cible) {
        off64_t reste = cible - l.logique;
        size_t demande = reste < off64_t(sizeof poubelle) ? size_t(reste) : sizeof poubelle;
        if (LitTexte(&l, poubelle, demande) <= 0) return;
    }
}

int ChercheTexte(void* cookie, off64_t* position, int origine)
{
    auto& l = *static_cast<LecteurTexte*>(cookie);
    off64_t cible;
    switch (origine) {
    case SEEK_SET: cible = *position; break;
    case SEEK_CUR: cible = l.logique + *position; break;
    case SEEK_END:
        // The delivered length depends on how many CRs are dropped, so it is found by reading to
        // the end.
        AvanceJusqua(l, INT64_MAX);
        cible = l.logique + *position;
        break;
    default: errno = EINVAL; return -1;
    }
    if (cible < 0) {
        errno = EINVAL;
        return -1;
    }
    // No table links delivered positions to file offsets, so going back means rewinding and
    // reading forward again; the cost grows with the target position.
    if (cible < l.logique) {
        l.debutBrut = 0;
        l.lu = 0;
        l.idx = 0;
        l.logique = 0;
    }
    AvanceJusqua(l, cible);
    if (l.logique < cible) l.logique = cible; // past the end: reads give nothing, as at the end
    *position = l.logique;
    return 0;
}

int FermeTexte(void* cookie)
{
    auto* l = static_cast<LecteurTexte*>(cookie);
    int r = ::close(l->fd);
    delete l;
    return r;
}

// Where an open descriptor leads, every link resolved; empty when the system does not say.
std::string CibleDescripteur(int fd)
{
    char lien[64];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
    std::string cible(4096, '\0');
    const ssize_t n = ::readlink(lien, cible.data(), cible.size());
    // readlink adds no terminator and cuts a long target silently, so a result that fills the
    // buffer is treated as unknown.
    if (n <= 0 || size_t(n) >= cible.size()) return std::string();
    cible.resize(size_t(n));
    return cible;
}

FILE* OuvreHote(const std::string& hote, const Mode& m)
{
    if (hote.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    // O_RDONLY is not a bit that can be tested, so the access bits are masked out and compared;
    // creating or truncating counts as writing too.
    const bool ecriture = (m.drapeaux & O_ACCMODE) != O_RDONLY || (m.drapeaux & (O_CREAT | O_TRUNC));
    if (!IsOuvertureAutorisee(hote.c_str(), ecriture)) return nullptr;
    int fd = ::open(hote.c_str(), m.drapeaux | O_CLOEXEC, ModeCreation(hote, 0666));
    if (fd < 0) return nullptr;
    // Checked again where the descriptor leads, before anything is read through it.
    if (GetGardeOuverture() && !ecriture) {
        const std::string cible = CibleDescripteur(fd);
        if (!cible.empty() && cible != hote && !IsOuvertureAutorisee(cible.c_str(), false)) {
            ::close(fd);
            errno = EACCES;
            return nullptr;
        }
    }
    struct stat st;
    // open accepts a folder for reading, but the Windows fopen refuses it with EACCES.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EACCES;
        return nullptr;
    }
    // Only text modes starting with 'r' pass through the CR LF filter; the rest use the descriptor
    // directly. When fdopen fails, the descriptor still belongs to this function.
    if (!(m.texte && m.lecture)) {
        FILE* f = ::fdopen(fd, m.modeC.c_str());
        if (!f) ::close(fd);
        return f;
    }
    auto* l = new LecteurTexte;
    l->fd = fd;
    cookie_io_functions_t fonctions{LitTexte, EcritTexte, ChercheTexte, FermeTexte};
    FILE* f = ::fopencookie(l, m.modeC.c_str(), fonctions);
    // FermeTexte runs only for a stream that was made, so both are released by hand.
    if (!f) {
        ::close(fd);
        delete l;
    }
    return f;
}

std::string ModeEtroit(const wchar_t* mode)
{
    std::string r;
    // A non-ASCII character becomes '?', which AnalyseMode rejects unless it stands after a comma.
    for (; *mode; ++mode) r += (*mode < 0x80) ? char(*mode) : '?';
    return r;
}

} // namespace

CString RacineLecteur(char lettre)
{
    char l = Majuscule(lettre);
    for (const auto& [cle, racine] : TableLecteurs())
        if (cle == l) return CString(racine);
    return CString();
}

CString CheminHote(const char* chemin)
{
    if (!chemin || !*chemin) return CString();
    return CString(VersHote(Cp1252VersUtf8(chemin)));
}

CString CheminHoteW(const wchar_t* chemin)
{
    if (!chemin || !*chemin) return CString();
    return CString(VersHote(WideVersUtf8(chemin)));
}

CString CheminWindows(const char* cheminHote)
{
    if (!cheminHote) return CString();
    std::string hote = cheminHote;
    std::string resultat = hote;
    if (!hote.empty() && hote[0] == '/') {
        // The longest matching root wins, whatever the table order. With C on "/" and D on
        // "/mnt/d", "/mnt/d/x" ends as "D:\x" even if C was matched first; "/mnt/data" stays on C
        // because the character after the D root is no separator.
        int meilleure = -1;
        for (const auto& [lettre, racine] : TableLecteurs()) {
            bool racineSysteme = racine == "/";
            bool prefixe = racineSysteme || (hote.compare(0, racine.size(), racine) == 0 &&
                                             (hote.size() == racine.size() || hote[racine.size()] == '/'));
            // The system root counts as length 0, so its slash stays in reste and any other
            // matching root beats it.
            int longueur = racineSysteme ? 0 : int(racine.size());
            if (!prefixe || longueur <= meilleure) continue;
            meilleure = longueur;
            std::string reste = hote.substr(size_t(longueur));
            resultat = std::string(1, lettre) + ":" + (reste.empty() ? "/" : reste);
        }
    }
    for (char& c : resultat)
        if (c == '/') c = '\\';
    return CString(Utf8VersCp1252(resultat));
}

CString CheminArgument(const char* chemin)
{
    if (!chemin) return CString();
    // Valid UTF-8 is converted, a path starting with '/' gaining its drive letter where a root
    // matches; other bytes are taken as a Windows-1252 stored path already.
    return EstUtf8(chemin) ? CheminWindows(chemin) : CString(chemin);
}

CString CheminEnvironnement(const char* nom)
{
    const char* valeur = nom ? std::getenv(nom) : nullptr;
    return valeur ? CheminArgument(valeur) : CString();
}

FILE* WinFopen(const char* chemin, const char* mode)
{
    Mode m;
    if (!chemin || !mode || !AnalyseMode(mode, m)) {
        errno = EINVAL;
        return nullptr;
    }
    return OuvreHote(CheminHote(chemin).str(), m);
}

FILE* WinWfopen(const wchar_t* chemin, const wchar_t* mode)
{
    Mode m;
    if (!chemin || !mode || !AnalyseMode(ModeEtroit(mode), m)) {
        errno = EINVAL;
        return nullptr;
    }
    return OuvreHote(CheminHoteW(chemin).str(), m);
}

namespace {

int AccesHote(const CString& hote, int mode)
{
    if (hote.IsEmpty()) {
        errno = ENOENT;
        return -1;
    }
    int bits = 0;
    if (mode & 2) bits |= W_OK;
    if (mode & 4) bits |= R_OK;
    return ::access(hote, bits ? bits : F_OK) == 0 ? 0 : -1;
}

} // namespace

int WinAccess(const char* chemin, int mode) { return AccesHote(CheminHote(chemin), mode); }

int WinAccessW(const wchar_t* chemin, int mode) { return AccesHote(CheminHoteW(chemin), mode); }

int WinStat(const char* chemin, struct stat* etat)
{
    CString hote = CheminHote(chemin);
    if (hote.IsEmpty() || !etat) {
        errno = ENOENT;
        return -1;
    }
    return ::stat(hote, etat);
}

CString CreeFichierTemporaire(const char* dossier, const char* prefixe, const char* suffixe)
{
    std::string hote = CheminHote(dossier ? dossier : "").c_str();
    if (hote.empty()) return CString();
    if (hote.back() != '/') hote += '/';
    const std::string fin = suffixe ? suffixe : "";
    std::string modele = hote + (prefixe ? prefixe : "") + "XXXXXX" + fin;
    // mkostemps replaces the XXXXXX in place and creates the file under a name not yet taken; the
    // suffix length tells it where they stand. The file stays on disk, empty, so the name remains
    // reserved after the descriptor is closed.
    const int fd = ::mkostemps(modele.data(), int(fin.size()), O_CLOEXEC);
    if (fd < 0) return CString();
    ::close(fd);
    return CheminWindows(modele.c_str());
}
