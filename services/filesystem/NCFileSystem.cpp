/*
 * Gives Windows-style file operations on the host's file system: path texts, queries, wildcard
 * listings, renames, backups, copies and comparisons. Paths in Windows form are turned into host
 * paths just before the system calls. Listings rest on ChercheEntree, which reads a folder once
 * into m_entrees and hands the entries out one by one; tree operations take such a list first and
 * then work through it. CopieHote writes a regular target under a temporary name and renames it
 * into place. Whether an existing target is kept, renamed to an _old name or replaced depends on
 * the method called and on m_sauvegarde.
 */
#include "services/filesystem/NCFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/win32/FichierSortie.h"
#include "platform/win32/GardeOuverture.h"
#include "platform/win32/ModeCreation.h"
#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "services/messages/CMessage.h"
#include "platform/win32/OuvreFichier.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

bool IsSeparateur(char c) { return c == '\\' || c == '/'; }

// Lower case in Windows-1252, accented capitals included.
char Minuscule(char c)
{
    // From 0xC0 to 0xDE a capital lies 0x20 below its small letter, so 0xC9 gives 0xE9; 0xD7 is
    // the multiplication sign and has no case. The four letters outside that range are mapped one
    // by one.
    unsigned char u = (unsigned char)c;
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return char(u + 0x20);
    switch (u) {
    case 0x8A: return char(0x9A);
    case 0x8C: return char(0x9C);
    case 0x8E: return char(0x9E);
    case 0x9F: return char(0xFF);
    default: return c;
    }
}

bool EgalSansCasse(const char* a, const char* b) { return CString(a).CompareNoCase(b) == 0; }

// Gives the difference of the first two lowered bytes that differ, or 0 at a common end. Bytes are
// compared unsigned, so an accented letter such as 0xE9 sorts after z (0x7A) and not before a.
int CompareSansCasse(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        unsigned char ca = (unsigned char)Minuscule(*a);
        unsigned char cb = (unsigned char)Minuscule(*b);
        if (ca != cb || !ca) return int(ca) - int(cb);
    }
}

// Removes one trailing backslash or slash.
void SansSeparateurFinal(CString& s)
{
    if (!s.IsEmpty() && IsSeparateur(s[s.GetLength() - 1])) s = s.Left(s.GetLength() - 1);
}

// A null path is taken as an empty one.
std::string Hote(const char* chemin) { return CheminHote(chemin ? chemin : "").str(); }

// The status of the entry itself: trailing separators are dropped first, since a path
// ending with one would make lstat follow a link to a folder.
bool LStat(const char* chemin, struct stat& st)
{
    std::string h = Hote(chemin);
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    return !h.empty() && ::lstat(h.c_str(), &st) == 0;
}

// One field of a path's status (a link followed), taken by champ; false when there is none.
template <class T, class Champ>
bool ChampStat(const char* chemin, T& valeur, Champ champ)
{
    struct stat st;
    // valeur is left untouched on failure.
    if (WinStat(chemin, &st) != 0) return false;
    valeur = champ(st);
    return true;
}

// The Windows attributes of a host entry. Names beginning with '.' are hidden, links are
// reparse points (never folders, so that no walk follows them), other special files are
// system entries that nothing copies.
DWORD AttributsDe(const std::string& nom, const struct stat& st)
{
    DWORD a = 0;
    if (S_ISLNK(st.st_mode))
        a |= NCFileSystem::AttrLien;
    else if (S_ISDIR(st.st_mode))
        a |= NCFileSystem::AttrRepertoire;
    else if (!S_ISREG(st.st_mode))
        a |= NCFileSystem::AttrSysteme;
    if (!nom.empty() && nom[0] == '.') a |= NCFileSystem::AttrCache;
    // Read-only follows the owner's write bit alone, and for regular files only, so a folder does
    // not get the flag.
    if (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)) a |= NCFileSystem::AttrLectureSeule;
    if (S_ISREG(st.st_mode)) a |= NCFileSystem::AttrArchive;
    return a ? a : DWORD(NCFileSystem::AttrNormal);
}

// -1 takes every entry. 0 and 128 take the entries that carry none of the bits of 0x5E: 0x20 and
// 0x21 pass, 0x22 does not. Any other mask takes an entry that shares at least one bit with it.
bool MasqueAccepte(DWORD attributs, int masque)
{
    if (masque == -1) return true;
    if (masque == 0 || masque == 128) return (attributs & 0x5E) == 0;
    return (attributs & DWORD(masque)) != 0;
}

// Wildcard match of a Windows find pattern, without regard to case. "*.*" matches every
// name, as on Windows, names without a dot included.
bool Correspond(const char* motif, const char* nom)
{
    // A finished pattern matches only a finished name.
    if (!*motif) return !*nom;
    if (*motif == '*') {
        // The test is made on what is left of the pattern, so a*.* accepts abc: after the a, *.*
        // remains. In *.txt the dot has to be found in the name.
        if (std::strcmp(motif, "*.*") == 0 || std::strcmp(motif, "*") == 0) return true;
        // The star takes no character at first, then one more at each turn, up to the end of the
        // name.
        for (const char* n = nom;; ++n) {
            if (Correspond(motif + 1, n)) return true;
            if (!*n) return false;
        }
    }
    if (!*nom) return false;
    if (*motif == '?' || Minuscule(*motif) == Minuscule(*nom)) return Correspond(motif + 1, nom + 1);
    return false;
}

CString Decimal(long long n)
{
    CString s;
    s.Format("%lld", n);
    return s;
}

bool EcritTout(int fd, const char* donnees, size_t taille)
{
    // write may take less than it was given, so the rest is offered again. A call interrupted by a
    // signal is repeated, and a write of nothing counts as an error so that the loop ends.
    while (taille > 0) {
        ssize_t n = ::write(fd, donnees, taille);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        donnees += n;
        taille -= size_t(n);
    }
    return true;
}

// Copies the bytes of one open file into another; false on any read or write error.
bool CopieContenu(int de, int vers, size_t bloc)
{
    // bloc must be above zero: a read into an empty buffer gives 0, which the loop takes for the
    // end of the file.
    std::vector<char> tampon(bloc);
    for (;;) {
        ssize_t n = ::read(de, tampon.data(), tampon.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!EcritTout(vers, tampon.data(), size_t(n))) return false;
    }
}

// A fresh name beside the target for the copy in progress.
std::string NomTemporaire(const std::string& cible, int essai)
{
    // The target's own folder keeps both names on one file system, which the final rename needs.
    // The process number and the attempt keep two copies apart, as in plan.txt.~orv1234_0.
    return cible + ".~orv" + std::to_string(::getpid()) + "_" + std::to_string(essai);
}

// Writes the copy of a regular file to a fresh temporary file beside the target.
bool CopieVersTemporaire(const std::string& source, const struct stat& st, const std::string& temp)
{
    // O_NOFOLLOW refuses a source that has become a link since its status was taken.
    int de = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (de < 0) return false;
    // O_EXCL does not open a file already there: errno is then EEXIST and CopieHote tries the next
    // name. Until the contents are complete, mode 0600 keeps the copy to its owner.
    int vers = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (vers < 0) {
        ::close(de);
        return false;
    }
    bool ok = CopieContenu(de, vers, 65536);
    ::close(de);
    if (ok) {
        ::fchmod(vers, st.st_mode & 07777);
        // The times are set after the last write, which would otherwise change the modification
        // time again.
        struct timespec temps[2] = {st.st_atim, st.st_mtim};
        ::futimens(vers, temps);
    }
    // A file system may report a failed write only at close, so a bad close spoils the copy too.
    if (::close(vers) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool CopieLienVersTemporaire(const std::string& source, const std::string& temp)
{
    std::vector<char> cible(4096);
    // readlink cuts a long target silently and adds no final zero. A result that fills all 4095
    // bytes may have been cut and is refused; a shorter one is ended by hand.
    ssize_t n = ::readlink(source.c_str(), cible.data(), cible.size() - 1);
    if (n < 0 || size_t(n) >= cible.size() - 1) return false;
    cible[size_t(n)] = 0;
    return ::symlink(cible.data(), temp.c_str()) == 0;
}

bool RenommeSansRemplacer(const std::string& de, const std::string& vers)
{
    // The kernel makes the check and the rename in one step, so a name created in the meantime is
    // not overwritten.
    if (::renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, vers.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Other errors, an existing target among them, are final; these two say that the flag itself
    // is not supported.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: a hard link refuses an existing name too.
    if (::link(de.c_str(), vers.c_str()) != 0) return false;
    ::unlink(de.c_str());
    return true;
}

// A target that holds no file to replace: a device, a pipe or a socket, or a link the system
// keeps under /dev or /proc (/dev/stdout, /dev/fd/N). A file renamed over it would take the
// place of the device or of the system's link for everyone.
bool CibleSansFichier(const std::string& hote, const struct stat& cible)
{
    if (S_ISLNK(cible.st_mode)) return hote.rfind("/dev/", 0) == 0 || hote.rfind("/proc/", 0) == 0;
    return !S_ISREG(cible.st_mode) && !S_ISDIR(cible.st_mode);
}

// Copies a regular file into such a target, where it goes, as every output is written: the
// descriptor or the stream it names, a device (never a disk). A system link that leads to no
// stream or device is refused.
bool CopieEnPlace(const std::string& source, const std::string& cible)
{
    const int vers = OuvreSortieEnPlace(cible);
    if (vers < 0) return false;
    struct stat etat;
    // fstat looks at what was really opened, so a path that leads to a disk is refused here
    // whatever its name is.
    bool ok = ::fstat(vers, &etat) == 0 && !S_ISBLK(etat.st_mode);
    const int de = ok ? ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW) : -1;
    // A refused target leaves de at -1 and so ends as a failure here as well.
    ok = de >= 0 && CopieContenu(de, vers, 65536);
    if (de >= 0) ::close(de);
    if (::close(vers) != 0) ok = false;
    return ok;
}

// A copy under a guard (GardeOuverture) reads its source and writes its target only where the
// guard lets the seam open them.
bool CopieGardee(const std::string& source, const std::string& cible)
{
    return IsOuvertureAutorisee(source.c_str(), false) && IsOuvertureAutorisee(cible.c_str(), true);
}

// The host copy of one file (a link is copied as a link). The copy is written beside the
// target and renamed over it, so a failed copy leaves an existing target as it was; a target
// that holds no file is written where it goes. A target that is the source itself under
// another spelling is refused.
bool CopieHote(const char* source, const char* cible, bool echecSiExiste)
{
    struct stat st;
    // LStat does not follow, so a link is judged as a link. Folders and special files are refused
    // as sources.
    if (!LStat(source, st) || !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) return false;
    std::string hs = Hote(source);
    std::string hc = Hote(cible);
    if (hc.empty() || !CopieGardee(hs, hc)) return false;
    struct stat sc;
    if (::lstat(hc.c_str(), &sc) == 0) {
        if (echecSiExiste || S_ISDIR(sc.st_mode)) return false;
        // A hard link to the source has the same pair of numbers and is refused as well.
        if (sc.st_dev == st.st_dev && sc.st_ino == st.st_ino) return false;
        if (CibleSansFichier(hc, sc)) return S_ISREG(st.st_mode) && CopieEnPlace(hs, hc);
    }
    std::string temp;
    bool ecrit = false;
    for (int essai = 0; essai < 100 && !ecrit; ++essai) {
        temp = NomTemporaire(hc, essai);
        // Cleared so that a failure which sets no errno, such as a link target that is too long,
        // does not pass for an old EEXIST and start another attempt.
        errno = 0;
        ecrit = S_ISLNK(st.st_mode) ? CopieLienVersTemporaire(hs, temp) : CopieVersTemporaire(hs, st, temp);
        if (!ecrit && errno != EEXIST) return false;
    }
    if (!ecrit) return false;
    // With echecSiExiste the rename itself refuses an existing name once more, since the target
    // may have appeared during the copy.
    bool place = echecSiExiste ? RenommeSansRemplacer(temp, hc) : ::rename(temp.c_str(), hc.c_str()) == 0;
    if (!place) ::unlink(temp.c_str());
    return place;
}

// Collapses "." and ".." levels of an absolute Windows-form path whose root has the given
// length; ".." never climbs above the root.
CString Resout(const CString& chemin, int longueurRacine)
{
    CString racine = chemin.Left(longueurRacine);
    // Works as a stack: with a root of 3, C:\a\..\..\b pushes a, removes it, finds nothing more to
    // remove, then pushes b and gives C:\b.
    std::vector<CString> niveaux;
    CString reste = chemin.Mid(longueurRacine);
    bool finSeparateur = !reste.IsEmpty() && IsSeparateur(reste[reste.GetLength() - 1]);
    int debut = 0;
    // The loop runs one place past the end so that the last level, which no separator closes, is
    // taken too.
    for (int i = 0; i <= reste.GetLength(); ++i) {
        if (i < reste.GetLength() && !IsSeparateur(reste[i])) continue;
        CString niveau = reste.Mid(debut, i - debut);
        debut = i + 1;
        if (niveau.IsEmpty() || niveau == ".") continue;
        if (niveau == "..") {
            if (!niveaux.empty()) niveaux.pop_back();
            continue;
        }
        niveaux.push_back(niveau);
    }
    CString r = racine;
    for (size_t i = 0; i < niveaux.size(); ++i) {
        if (i > 0) r += '\\';
        r += niveaux[i];
    }
    // The final separator is kept behind a level only; a bare root has its own already.
    if (finSeparateur && !niveaux.empty()) r += '\\';
    return r;
}

CString RepertoireCourant()
{
    std::vector<char> tampon(4096);
    if (!::getcwd(tampon.data(), tampon.size())) return CString();
    return CheminWindows(tampon.data());
}

// A host-absolute text ("/tmp/x") in drive form ("C:\tmp\x") through the drive table, so
// that turning its slashes into backslashes does not make it a server path.
CString AvecLecteur(const CString& chemin)
{
    // Texts that do not begin with a single slash stay as they are: drive paths, relative names
    // and server paths such as //srv/x.
    if (chemin.GetLength() < 1 || chemin[0] != '/' || (chemin.GetLength() > 1 && chemin[1] == '/')) return chemin;
    char meilleure = 0;
    int longueur = -1;
    for (char l = 'A'; l <= 'Z'; ++l) {
        CString racine = RacineLecteur(l);
        if (racine.IsEmpty()) continue;
        while (racine.GetLength() > 1 && racine[racine.GetLength() - 1] == '/')
            racine = racine.Left(racine.GetLength() - 1);
        int n = racine == "/" ? 0 : racine.GetLength();
        // The longest matching root wins. With C: on / and D: on /mnt/d, /mnt/d/a gives D:/a,
        // while /mnt/data stays under C: because a match must end at a separator.
        bool prefixe =
            n == 0 || (chemin.Left(n) == racine && (chemin.GetLength() == n || chemin[n] == '/' || chemin[n] == '\\'));
        if (prefixe && n > longueur) {
            meilleure = l;
            longueur = n;
        }
    }
    if (!meilleure) return chemin;
    CString reste = chemin.Mid(longueur);
    if (reste.IsEmpty() || (reste[0] != '/' && reste[0] != '\\')) reste = "\\" + reste;
    return CString(meilleure) + ":" + reste;
}

} // namespace

// No search is open at first, so ChercheEntree without a pattern gives false. sauvegarde decides
// whether CopieFichierAvecSauvegarde keeps the file it replaces.
NCFileSystem::NCFileSystem(bool sauvegarde) : m_sauvegarde(sauvegarde), m_prochaine(0), m_rechercheOuverte(false) {}

NCFileSystem::~NCFileSystem() = default;

// ---------------------------------------------------------------- path texts

bool NCFileSystem::IsCheminAbsolu(const char* chemin)
{
    CString c(chemin);
    if (c.IsEmpty()) return false;
    // A colon in second place is enough, so C:x counts as absolute. A path that begins with one
    // slash or one backslash does not.
    if (c.Find(':') == 1) return true;
    return c.GetLength() > 2 && c[0] == '\\' && c[1] == '\\';
}

CString& NCFileSystem::NormaliseChemin(CString& chemin)
{
    if (chemin.IsEmpty()) return chemin;
    CString r;
    for (int i = 0; i < chemin.GetLength(); ++i) {
        r += chemin[i];
        if (chemin[i] == '\\' && i + 1 < chemin.GetLength() && chemin[i + 1] == '\\') ++i;
    }
    // The loop has also reduced the pair that begins a server path: \\srv\x is \srv\x by now and
    // gets its second backslash back here.
    if (!r.IsEmpty() && r[0] == '\\') r = "\\" + r;
    if (!r.IsEmpty() && r[r.GetLength() - 1] == '\\') r = r.Left(r.GetLength() - 1);
    chemin = r;
    return chemin;
}

// Gives the folder form that the tree operations compare and cut by length: backslashes only, with
// one at the end. C:/a//b gives C:\a\b\; an empty path stays empty.
CString& NCFileSystem::NormaliseRepertoire(CString& chemin)
{
    if (chemin.IsEmpty()) return chemin;
    chemin = AvecLecteur(chemin);
    chemin.Replace('/', '\\');
    NormaliseChemin(chemin);
    if (chemin.IsEmpty() || chemin[chemin.GetLength() - 1] != '\\') chemin += '\\';
    return chemin;
}

CString NCFileSystem::GetRepertoire(const char* chemin)
{
    CString c(chemin);
    SansSeparateurFinal(c);
    int i = c.ReverseFind('\\');
    return i < 0 ? CString() : c.Left(i + 1);
}

CString NCFileSystem::GetRepertoireFichier(const char* chemin, bool garderLecteur)
{
    CString c(chemin);
    int i = std::max(c.ReverseFind('\\'), c.ReverseFind('/'));
    if (i < 0) return CString();
    CString r = c.Left(i + 1);
    if (!garderLecteur) {
        int deux = r.Find(':');
        if (deux >= 0) r = r.Mid(deux + 1);
    }
    return r;
}

CString NCFileSystem::GetNomFichier(const char* chemin)
{
    CString c(chemin);
    int i = std::max(c.ReverseFind('\\'), c.ReverseFind('/'));
    return i < 0 ? c : c.Mid(i + 1);
}

// The dot is searched for in the leaf only, so C:\v1.2\plan has no extension. The result comes
// without its dot.
CString NCFileSystem::GetExtension(const char* chemin)
{
    CString f = GetNomFichier(chemin);
    int i = f.ReverseFind('.');
    return i < 0 ? CString() : f.Mid(i + 1);
}

CString NCFileSystem::GetNomSansExtension(const char* chemin)
{
    CString f = GetNomFichier(chemin);
    int i = f.ReverseFind('.');
    return i < 0 ? f : f.Left(i);
}

CString NCFileSystem::GetRacine(const char* chemin)
{
    CString c(chemin);
    int i = c.Find(":\\");
    if (i < 0) i = c.Find(":/");
    if (i >= 0) return c.Left(i + 2);
    i = c.Find(':');
    if (i >= 0) return c.Left(i + 1);
    i = c.Find("\\\\");
    if (i < 0) i = c.Find("//");
    if (i < 0) return CString();
    CString reste = c.Mid(i + 2);
    int s = reste.FindOneOf("\\/");
    if (s < 0) return CString();
    return c.Left(i + 2) + reste.Left(s + 1);
}

CString NCFileSystem::Concatene(const char* repertoire, const char* nom)
{
    CString r(repertoire);
    // An empty folder adds no separator, so the name stays relative instead of moving to the root.
    if (!r.IsEmpty() && !IsSeparateur(r[r.GetLength() - 1])) r += '\\';
    return r + nom;
}

CString NCFileSystem::GetCheminRelatif(const char* chemin, const char* base)
{
    CString c(chemin);
    CString b(base);
    if (IsCheminAbsolu(c) && IsCheminAbsolu(b) && c.Find(b) == 0) return c.Mid(b.GetLength());
    return c;
}

bool NCFileSystem::IsRaccourci(const char* chemin) { return GetExtension(chemin) == "lnk"; }

// Compares each place with the later ones and swaps the texts, not the nodes, so the positions
// held by both loops stay valid. The time grows with the square of the length.
void NCFileSystem::TrieListe(CStringList& liste, bool casse)
{
    if (liste.GetCount() < 2) return;
    for (POSITION i = liste.GetHeadPosition(); i; liste.GetNext(i)) {
        POSITION j = i;
        liste.GetNext(j);
        while (j) {
            CString& a = liste.GetAt(i);
            CString& b = liste.GetNext(j);
            int c = casse ? std::strcmp(a, b) : CompareSansCasse(a, b);
            if (c > 0) std::swap(a, b);
        }
    }
}

// ---------------------------------------------------------------- queries

bool NCFileSystem::Existe(const char* chemin)
{
    struct stat st;
    // The entry itself counts: a link whose target is gone exists here, while IsRepertoire follows
    // the link and says no.
    return LStat(chemin, st);
}

bool NCFileSystem::IsRepertoire(const char* chemin)
{
    struct stat st;
    return WinStat(chemin, &st) == 0 && S_ISDIR(st.st_mode);
}

bool NCFileSystem::IsSousRepertoire(const char* chemin, const char* base)
{
    if (!Existe(chemin) && !IsRepertoire(base)) return false;
    CString c(chemin);
    CString b(base);
    NormaliseChemin(c);
    NormaliseRepertoire(b);
    // Climbs one parent at a time: C:\a\b\x gives C:\a\b\, then C:\a\, which equals the base C:\a
    // in folder form. The comparison is case-sensitive.
    for (CString p = GetRepertoire(c); !p.IsEmpty(); p = GetRepertoire(p))
        if (p == b) return true;
    return false;
}

CString NCFileSystem::ResoudRaccourci(const char* chemin) { return ::ResoudRaccourci(chemin); }

CString NCFileSystem::GetCheminAbsolu(const char* nom)
{
    CString n(nom);
    if (n.IsEmpty()) return CString();
    n.Replace('/', '\\');
    if (n.GetLength() >= 2 && n[0] == '\\' && n[1] == '\\') {
        // Server and share together are the root, so in \\srv\share\a\..\..\b the .. levels stop
        // there and the result is \\srv\share\b.
        int s = n.Find('\\', 2);
        int s2 = s < 0 ? -1 : n.Find('\\', s + 1);
        return Resout(n, s2 < 0 ? n.GetLength() : s2 + 1);
    }
    CString courant = RepertoireCourant();
    // C:a is taken from the root of its drive, not from a current folder, and gives C:\a.
    if (n.GetLength() >= 2 && n[1] == ':') {
        CString racine = n.Left(2) + "\\";
        CString reste = n.Mid(2);
        if (!reste.IsEmpty() && reste[0] == '\\') reste = reste.Mid(1);
        return Resout(racine + reste, 3);
    }
    CString racine = GetRacine(courant);
    if (racine.IsEmpty()) racine = "C:\\";
    if (n[0] == '\\') return Resout(racine + n.Mid(1), racine.GetLength());
    return Resout(Concatene(courant, n), racine.GetLength());
}

// An empty name means the current folder; a name that is not an existing folder gives an empty
// text.
CString NCFileSystem::GetRepertoireAbsolu(const char* repertoire)
{
    CString r(repertoire);
    if (r.IsEmpty()) return RepertoireCourant();
    if (!IsRepertoire(r)) return CString();
    CString a = GetCheminAbsolu(r);
    if (a.GetLength() > 3) SansSeparateurFinal(a);
    return a;
}

bool NCFileSystem::GetDateModification(const char* chemin, time_t& date)
{
    return ChampStat(chemin, date, [](const struct stat& st) { return st.st_mtime; });
}

bool NCFileSystem::GetDateCreation(const char* chemin, time_t& date)
{
    std::string h = Hote(chemin);
    struct statx sx;
    // statx can succeed where the file system keeps no birth time; its mask tells, and the
    // modification time is given then.
    if (h.empty() || ::statx(AT_FDCWD, h.c_str(), 0, STATX_BTIME | STATX_MTIME, &sx) != 0) return false;
    date = (sx.stx_mask & STATX_BTIME) ? time_t(sx.stx_btime.tv_sec) : time_t(sx.stx_mtime.tv_sec);
    return true;
}

bool NCFileSystem::GetDateAcces(const char* chemin, time_t& date)
{
    return ChampStat(chemin, date, [](const struct stat& st) { return st.st_atime; });
}

bool NCFileSystem::GetTaille(const char* chemin, uint64_t& taille)
{
    // A folder has size 0 whatever the host reports, and a link gives the size of its target.
    return ChampStat(chemin, taille,
                     [](const struct stat& st) { return S_ISDIR(st.st_mode) ? 0 : uint64_t(st.st_size); });
}

bool NCFileSystem::GetAttributs(const char* chemin, BYTE& attributs)
{
    struct stat st;
    if (!LStat(chemin, st)) return false;
    // Describes a link itself, not its target. The result holds the low eight bits of the flags;
    // higher ones are dropped.
    attributs = BYTE(AttributsDe(GetNomFichier(chemin).str(), st) & 0xFF);
    return true;
}

namespace {

// The first entry found for a path or pattern.
bool PremiereEntree(const char* chemin, CString& trouve)
{
    // An object of its own keeps this listing apart from a search another object has open. Entries
    // come in name order, so a pattern gives its first match in that order.
    NCFileSystem fs(true);
    CStringList* l = fs.ListeFichiers(chemin, -1, false);
    bool ok = !l->IsEmpty();
    if (ok) trouve = l->GetHead();
    delete l;
    return ok;
}

} // namespace

// Like the two methods below, takes a path or a pattern and leaves date alone when nothing
// matches.
bool NCFileSystem::GetDateCreationFichier(const char* chemin, time_t& date)
{
    CString e;
    NCFileSystem fs(true);
    return PremiereEntree(chemin, e) && fs.GetDateCreation(e, date);
}

bool NCFileSystem::GetDateAccesFichier(const char* chemin, time_t& date)
{
    CString e;
    NCFileSystem fs(true);
    return PremiereEntree(chemin, e) && fs.GetDateAcces(e, date);
}

bool NCFileSystem::GetDateEcritureFichier(const char* chemin, time_t& date)
{
    CString e;
    NCFileSystem fs(true);
    return PremiereEntree(chemin, e) && fs.GetDateModification(e, date);
}

// Tries a real creation instead of reading permissions. The answer is also true for an empty path,
// when the hundred names are all taken, and when the test file cannot be removed again.
bool NCFileSystem::IsProtegeEnEcriture(const char* repertoire)
{
    std::string dossier = Hote(repertoire);
    if (dossier.empty()) return true;
    if (dossier.back() != '/') dossier += '/';
    // A fresh file of our own: an existing file is never opened, truncated or deleted.
    for (int essai = 0; essai < 100; ++essai) {
        std::string test = dossier + "xxxxtest" + std::to_string(::getpid()) + "_" + std::to_string(essai) + ".999";
        int fd = ::open(test.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return true;
        }
        ::close(fd);
        return ::unlink(test.c_str()) != 0;
    }
    return true;
}

CString NCFileSystem::GetLecteurCourant()
{
    CString c = RepertoireCourant();
    // Lower case, like the roots ListeLecteurs builds; c is given when the current folder has no
    // drive form.
    char lettre = (c.GetLength() >= 2 && c[1] == ':') ? Minuscule(c[0]) : 'c';
    return CString(lettre) + ":\\";
}

// The caller deletes the list, as IsLecteur does. A letter is listed when its root is an existing
// folder on the host.
CStringList* NCFileSystem::ListeLecteurs()
{
    auto* liste = new CStringList(10);
    for (char l = 'a'; l <= 'z'; ++l) {
        CString racine = CString(l) + ":\\";
        if (GetTypeLecteur(racine) > 1) liste->AddTail(racine);
    }
    return liste;
}

bool NCFileSystem::IsLecteur(const char* texte)
{
    CString t(texte);
    t.MakeLower();
    CStringList* l = ListeLecteurs();
    bool trouve = l->Find(t) != nullptr;
    delete l;
    return trouve;
}

int NCFileSystem::GetTypeLecteur(const char* racine)
{
    CString r(racine);
    if (r.GetLength() < 2 || r[1] != ':') return 1;
    CString hote = RacineLecteur(r[0]);
    struct stat st;
    if (hote.IsEmpty() || ::stat(hote, &st) != 0 || !S_ISDIR(st.st_mode)) return 1; // no root folder
    return 3;                                                                       // a fixed drive
}

namespace {

bool EspaceDisque(const char* chemin, uint64_t& total, uint64_t& libre)
{
    // Measures the volume behind the path's root, or behind the current folder when there is none.
    // f_bavail counts the blocks an ordinary user may take, which can be fewer than all the free
    // ones.
    CString racine = NCFileSystem::GetRacine(chemin);
    std::string h = racine.IsEmpty() ? std::string(".") : CheminHote(racine).str();
    struct statvfs sv;
    if (h.empty() || ::statvfs(h.c_str(), &sv) != 0) return false;
    total = uint64_t(sv.f_blocks) * sv.f_frsize;
    libre = uint64_t(sv.f_bavail) * sv.f_frsize;
    return true;
}

} // namespace

uint64_t NCFileSystem::GetTailleDisque(const char* chemin)
{
    uint64_t total = 0, libre = 0;
    return EspaceDisque(chemin, total, libre) ? total : 0;
}

// 0 means a failed query as well as a full disk.
uint64_t NCFileSystem::GetEspaceLibre(const char* chemin)
{
    uint64_t total = 0, libre = 0;
    return EspaceDisque(chemin, total, libre) ? libre : 0;
}

DWORD NCFileSystem::GetTailleDisque32(const char* chemin)
{
    uint64_t total = 0, libre = 0;
    if (!EspaceDisque(chemin, total, libre)) return 0xFFFFFFFFu;
    // A disk too large for 32 bits gives the largest value that is not the failure value.
    return total >= 0xFFFFFFFFu ? 0xFFFFFFFEu : DWORD(total);
}

// ---------------------------------------------------------------- listings

void NCFileSystem::FermeRecherche()
{
    m_entrees.clear();
    m_prochaine = 0;
    m_rechercheOuverte = false;
}

// A non-empty motif starts a search and gives its first entry; an empty one goes on with the open
// search. True with an empty nom means an entry the mask refused; only false ends the search. The
// folder is read whole at the start, so entries created or deleted later do not disturb the walk.
bool NCFileSystem::ChercheEntree(const char* motif, int masque, CString& nom)
{
    nom.Empty();
    if (motif && *motif) {
        FermeRecherche();
        CString dossier = GetRepertoireFichier(motif, true);
        m_motifFeuille = GetNomFichier(motif).str();
        std::string hote = dossier.IsEmpty() ? std::string(".") : Hote(dossier);
        DIR* d = hote.empty() ? nullptr : ::opendir(hote.c_str());
        if (!d) return false;
        std::string prefixe = hote.back() == '/' ? hote : hote + "/";
        const std::string& feuille = m_motifFeuille;
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            // The match is tried in both encodings. In UTF-8 é takes two bytes and ? takes one, so
            // ?.txt finds é.txt in the Windows-1252 form.
            if (!Correspond(Cp1252VersUtf8(feuille).c_str(), n.c_str()) &&
                !Correspond(feuille.c_str(), Utf8VersCp1252(n).c_str()))
                continue;
            struct stat st;
            // An entry deleted since readdir gave its name is left out.
            if (::lstat((prefixe + n).c_str(), &st) != 0) continue;
            m_entrees.push_back({n, AttributsDe(n, st)});
        }
        ::closedir(d);
        // Name order, as the Windows file systems list.
        std::sort(m_entrees.begin(), m_entrees.end(), [](const Entree& a, const Entree& b) {
            // Names equal but for their case are ordered by their bytes, so the order does not
            // depend on how the folder was read.
            int c = CompareSansCasse(a.nom.c_str(), b.nom.c_str());
            return c != 0 ? c < 0 : a.nom < b.nom;
        });
        m_rechercheOuverte = true;
    }
    if (!m_rechercheOuverte || m_prochaine >= m_entrees.size()) return false;
    const Entree& e = m_entrees[m_prochaine++];
    if (MasqueAccepte(e.attributs, masque)) nom = CString(Utf8VersCp1252(e.nom));
    return true;
}

bool NCFileSystem::ProchaineEntree(const char* motif, int masque, CString& nom)
{
    bool premier = true;
    for (;;) {
        // The pattern goes in once; given again it would restart the search at the first entry.
        if (!ChercheEntree(premier ? motif : "", masque, nom)) return false;
        premier = false;
        if (!nom.IsEmpty()) return true;
    }
}

CStringList* NCFileSystem::ListeFichiers(const char* motif, int masque, bool recursif, CStringList* liste)
{
    if (!liste) liste = new CStringList(10);
    CString dossier = GetRepertoireFichier(motif, true);
    CString nom;
    for (bool ok = ProchaineEntree(motif, masque, nom); ok; ok = ProchaineEntree("", masque, nom))
        if (nom != "." && nom != "..") liste->AddTail(dossier + nom);
    // One object holds one search, so this one is finished before ListeSousRepertoires starts its
    // own.
    FermeRecherche();
    if (!recursif) return liste;
    CStringList* sous = ListeSousRepertoires(dossier, true);
    CString feuille = GetNomFichier(motif);
    for (POSITION p = sous->GetHeadPosition(); p;)
        ListeFichiers(Concatene(sous->GetNext(p), feuille), masque, true, liste);
    delete sous;
    return liste;
}

// A name that matches both patterns is listed twice. The second list is temporary; its texts are
// added to the first.
CStringList* NCFileSystem::ListeFichiers2Motifs(const char* motif1, const char* motif2, int masque, bool recursif,
                                                CStringList* liste)
{
    CStringList* premiere = ListeFichiers(motif1, masque, recursif, liste);
    CStringList* seconde = ListeFichiers(motif2, masque, recursif);
    premiere->AddTail(seconde);
    delete seconde;
    return premiere;
}

CStringList* NCFileSystem::ListeSousRepertoires(const char* repertoire)
{
    return ListeSousRepertoires(repertoire, true);
}

CStringList* NCFileSystem::ListeSousRepertoires(const char* repertoire, bool cheminsComplets)
{
    auto* liste = new CStringList(10);
    CString motif = Concatene(repertoire, "*.*");
    CString dossier = GetRepertoireFichier(motif, true);
    CString nom;
    std::vector<CString> noms;
    for (bool ok = ProchaineEntree(motif, 16, nom); ok; ok = ProchaineEntree("", 16, nom))
        if (nom != "." && nom != "..") noms.push_back(nom);
    FermeRecherche();
    struct stat st;
    for (const CString& n : noms)
        if (LStat(dossier + n, st) && S_ISDIR(st.st_mode)) liste->AddTail(cheminsComplets ? dossier + n : n);
    return liste;
}

int64_t NCFileSystem::TailleRepertoire(const char* repertoire, const char* motif, bool recursif)
{
    int64_t total = 0;
    // Not recursive, because the method calls itself for the subfolders; a recursive list would
    // count the deeper files more than once.
    CStringList* l = ListeFichiers(Concatene(repertoire, motif), -1, false);
    for (POSITION p = l->GetHeadPosition(); p;) {
        struct stat st;
        // A link counts with its own size, not with that of its target.
        if (LStat(l->GetNext(p), st) && !S_ISDIR(st.st_mode)) total += int64_t(st.st_size);
    }
    delete l;
    if (!recursif) return total;
    CStringList* sous = ListeSousRepertoires(repertoire, true);
    for (POSITION p = sous->GetHeadPosition(); p;) total += TailleRepertoire(sous->GetNext(p), motif, true);
    delete sous;
    return total;
}

// ---------------------------------------------------------------- creation, deletion, renaming

bool NCFileSystem::CreeRepertoire(const char* repertoire)
{
    // Makes one level and fails when the folder exists already or its parent is missing.
    std::string h = Hote(repertoire);
    return !h.empty() && ::mkdir(h.c_str(), ModeCreation(h, 0777)) == 0;
}

// For C:\a\b the prefixes are C:, C:\a and C:\a\b; the first names a drive and is not created.
// Levels that exist already fail on the way, so only the last result counts. It is false for a
// folder already there, which is why callers test IsRepertoire first.
bool NCFileSystem::CreeArborescence(const char* chemin)
{
    CString reste(chemin);
    if (reste.IsEmpty()) return false;
    if (!IsSeparateur(reste[reste.GetLength() - 1])) reste += '\\';
    CString prefixe;
    bool resultat = true;
    for (int s = reste.FindOneOf("\\/"); s >= 0; s = reste.FindOneOf("\\/")) {
        prefixe += reste.Left(s);
        reste = reste.Mid(s + 1);
        if (!prefixe.IsEmpty() && prefixe[prefixe.GetLength() - 1] != ':') resultat = CreeRepertoire(prefixe);
        prefixe += '\\';
    }
    return resultat;
}

// A link is removed itself, whatever it points to; a folder is refused.
bool NCFileSystem::SupprimeFichier(const char* chemin)
{
    std::string h = Hote(chemin);
    struct stat st;
    if (h.empty() || ::lstat(h.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(h.c_str()) == 0;
}

bool NCFileSystem::SupprimeFichiers(const char* motif, int masque)
{
    // The list is complete before the first deletion. A folder that passes the mask is refused by
    // SupprimeFichier and makes the result false, while the remaining files still go.
    CStringList* l = ListeFichiers(motif, masque, false);
    bool ok = true;
    for (POSITION p = l->GetHeadPosition(); p;)
        if (!SupprimeFichier(l->GetNext(p))) ok = false;
    delete l;
    return ok;
}

bool NCFileSystem::SupprimeRepertoire(const char* repertoire, bool recursif)
{
    struct stat st;
    if (!LStat(repertoire, st)) return false;
    // A link to a folder: the link goes, what it points to stays.
    if (S_ISLNK(st.st_mode)) {
        CString r(repertoire);
        SansSeparateurFinal(r);
        return ::unlink(Hote(r).c_str()) == 0;
    }
    // The results of these deletions are not looked at: whatever is left keeps the folder from
    // being empty, and the rmdir at the end fails for it.
    if (recursif) {
        CStringList* sous = ListeSousRepertoires(repertoire, true);
        for (POSITION p = sous->GetHeadPosition(); p;) SupprimeRepertoire(sous->GetNext(p), true);
        delete sous;
        SupprimeFichiers(Concatene(repertoire, "*.*"), -1);
    }
    std::string h = Hote(repertoire);
    return !h.empty() && ::rmdir(h.c_str()) == 0;
}

namespace {

// The host path a rename goes to. A new name that differs from the old one by case only is
// found by the seam as the old entry itself: the target is then the old entry's folder with
// the new name as it is written.
std::string HoteCible(const CString& ancien, const CString& nouveau)
{
    const std::string a = Hote(ancien), n = Hote(nouveau);
    if (n != a) return n;
    // For C:\x\Plan renamed to C:\x\PLAN both host paths end with Plan, so the folder part is kept
    // and PLAN is put behind it.
    const int coupe = std::max(nouveau.ReverseFind('\\'), nouveau.ReverseFind('/'));
    const std::string::size_type barre = a.rfind('/');
    if (barre == std::string::npos) return n;
    return a.substr(0, barre + 1) + Cp1252VersUtf8(nouveau.Mid(coupe + 1).c_str());
}

} // namespace

bool NCFileSystem::IsMemeEntree(const char* a, const char* b)
{
    CString ca(a ? a : ""), cb(b ? b : "");
    SansSeparateurFinal(ca);
    SansSeparateurFinal(cb);
    // Compares host paths, not inodes, so two hard links remain two entries.
    return !ca.IsEmpty() && Hote(ca) == Hote(cb);
}

bool NCFileSystem::RenommeFichier(const char* ancien, const char* nouveau)
{
    // The same text is a success at once, even when nothing of that name exists.
    if (CString(ancien) == nouveau) return true;
    // An existing target is allowed only when it is the old entry itself, as in a change of case.
    if (!Existe(ancien) || (Existe(nouveau) && !IsMemeEntree(ancien, nouveau))) return false;
    return RenommeSansRemplacer(Hote(ancien), HoteCible(ancien, nouveau));
}

bool NCFileSystem::RenommeRepertoire(const char* ancien, const char* nouveau)
{
    if (CString(ancien) == nouveau) return true;
    // Only a folder is looked for at the new name; a file there is refused by
    // RenommeSansRemplacer.
    if (!IsRepertoire(ancien) || (IsRepertoire(nouveau) && !IsMemeEntree(ancien, nouveau))) return false;
    CString a(ancien), n(nouveau);
    // HoteCible takes what follows the last separator as the new name; with a final separator left
    // on, that would be empty.
    SansSeparateurFinal(a);
    SansSeparateurFinal(n);
    return RenommeSansRemplacer(Hote(a), HoteCible(a, n));
}

// ---------------------------------------------------------------- backups

bool NCFileSystem::SauveAncienFichier(const char* chemin)
{
    if (!Existe(chemin)) return false;
    CString dossier = GetRepertoireFichier(chemin, true);
    CString extension = GetExtension(chemin);
    CString base = GetNomSansExtension(chemin) + "_old";
    // The first free number: an existing backup is never replaced.
    for (int n = 0; n < 1000000; ++n) {
        CString nom = dossier + base + Decimal(n);
        if (!extension.IsEmpty()) nom += "." + extension;
        if (Existe(nom)) continue;
        return RenommeFichier(chemin, nom);
    }
    return false;
}

// The number goes behind the whole name, dots included: C:\v1.2 becomes C:\v1.2_old0.
bool NCFileSystem::SauveAncienRepertoire(const char* repertoire)
{
    if (!IsRepertoire(repertoire)) return false;
    CString tronc(repertoire);
    SansSeparateurFinal(tronc);
    tronc += "_old";
    for (int n = 0; n < 1000000; ++n) {
        CString nom = tronc + Decimal(n);
        if (Existe(nom)) continue;
        return RenommeRepertoire(repertoire, nom);
    }
    return false;
}

// ---------------------------------------------------------------- copies

bool NCFileSystem::MemeFichier(const char* a, const char* b)
{
    struct stat sa, sb;
    // Compares the entries themselves, so a link and its target differ, while two hard links to
    // one file are the same.
    return LStat(a, sa) && LStat(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A missing folder is created for an absolute target only. Whether that worked is not tested here,
// as CopieHote fails by itself when the folder is still missing.
bool NCFileSystem::CopieFichier(const char* source, const char* cible, bool echecSiExiste)
{
    CString dossier = GetRepertoireFichier(cible, true);
    if (!IsRepertoire(dossier)) {
        if (!IsCheminAbsolu(dossier)) return false;
        CreeArborescence(dossier);
    }
    return CopieHote(source, cible, echecSiExiste);
}

bool NCFileSystem::CopieFichierAvecSauvegarde(const char* source, const char* cible)
{
    if (!Existe(source)) return false;
    // Must come before the backup, which would otherwise rename the source itself away.
    if (EgalSansCasse(source, cible) || MemeFichier(source, cible)) return true;
    CreeArborescence(GetRepertoireFichier(cible, true));
    // Nothing is overwritten when the old file could not be kept.
    if (m_sauvegarde && Existe(cible) && !SauveAncienFichier(cible)) return false;
    return CopieHote(source, cible, false);
}

// With "Copy" and "of" as t0 and t1, plan.txt gives "Copy of plan.txt" for 0 and "Copy (2) of
// plan.txt" for 2.
CString NCFileSystem::NomCopie(const char* feuille, const char* t0, const char* t1, int i)
{
    CString r(t0);
    if (i > 0) r += " (" + Decimal(i) + ")";
    return r + " " + t1 + " " + feuille;
}

bool NCFileSystem::CopieFichierSansEcraser(const char* source, const char* cible)
{
    CString t0, t1;
    TextesCopie(t0, t1);
    return CopieFichierSansEcraser(source, cible, t0, t1);
}

bool NCFileSystem::CopieFichierSansEcraser(const char* source, const char* cible, const char* t0, const char* t1)
{
    CString s(source), c(cible);
    s.Replace('/', '\\');
    c.Replace('/', '\\');
    CString dossier = GetRepertoireFichier(c, true);
    if (!IsRepertoire(dossier)) {
        if (!IsCheminAbsolu(dossier)) return false;
        CreeArborescence(dossier);
    }
    if (!Existe(s)) return false;
    // Only the leaf changes; a copy never replaces an existing file.
    CString feuille = GetNomFichier(c);
    CString candidat = c;
    for (int i = 0; i <= 100000; ++i) {
        // Turn 0 keeps the wanted name when it is free and otherwise tries the copy name without a
        // number; from turn 1 on the name carries one.
        if (i > 0 || Existe(candidat)) candidat = dossier + NomCopie(feuille, t0, t1, i);
        if (Existe(candidat)) continue;
        if (CopieHote(s, candidat, true)) return true;
        // The copy was refused. If the name exists now, it was taken in the meantime and the next
        // number is tried; if not, the error is another one and more names would not help.
        if (!Existe(candidat)) return false;
    }
    return false;
}

// Writes straight under the target's name in blocks of taille bytes and, unlike CopieHote, carries
// over neither the times nor the permissions of the source.
bool NCFileSystem::CopieFichierParBlocs(const char* source, const char* cible, int taille)
{
    if (taille <= 0 || Existe(cible)) return false;
    std::string hs = Hote(source), hc = Hote(cible);
    if (hs.empty() || hc.empty() || !CopieGardee(hs, hc)) return false;
    int de = ::open(hs.c_str(), O_RDONLY | O_CLOEXEC);
    if (de < 0) return false;
    // O_EXCL covers the time since Existe was asked: a file created in between is not opened.
    int vers = ::open(hc.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ModeCreation(hc, 0666));
    if (vers < 0) {
        ::close(de);
        return false;
    }
    bool ok = CopieContenu(de, vers, size_t(taille));
    ::close(de);
    if (::close(vers) != 0) ok = false;
    // A partial copy is not left behind under the target's name.
    if (!ok) ::unlink(hc.c_str());
    return ok;
}

// Folders that match are passed over. With continuer the remaining files are still copied after a
// failure, but the result stays false.
bool NCFileSystem::CopieFichiers(const char* motif, const char* repertoire, bool continuer, int masque)
{
    CStringList* l = ListeFichiers(motif, masque, false);
    bool ok = true;
    for (POSITION p = l->GetHeadPosition(); p;) {
        CString e = l->GetNext(p);
        if (IsRepertoire(e)) continue;
        if (!CopieFichierSansEcraser(e, Concatene(repertoire, GetNomFichier(e)))) {
            ok = false;
            if (!continuer) break;
        }
    }
    delete l;
    return ok;
}

bool NCFileSystem::CopieArbre(CString source, CString cible, const char* finExclue, int masque)
{
    NormaliseRepertoire(source);
    if (!IsRepertoire(source)) return false;
    NormaliseRepertoire(cible);
    if (EgalSansCasse(source, cible) || MemeFichier(source, cible)) return true;
    if (!IsRepertoire(cible) && !CreeArborescence(cible)) return false;
    CStringList* dossiers = ListeFichiers(source + "*.*", 16, true);
    bool ok = true;
    for (POSITION p = dossiers->GetHeadPosition(); p && ok;) {
        CString d = dossiers->GetNext(p);
        if (!IsRepertoire(d)) continue;
        CString t = cible + d.Mid(source.GetLength());
        NormaliseRepertoire(t);
        if (!IsRepertoire(t) && !CreeArborescence(t)) ok = false;
    }
    delete dossiers;
    if (!ok) return false;
    CStringList* fichiers = ListeFichiers(source + "*.*", masque, true);
    CString fin(finExclue ? finExclue : "");
    for (POSITION p = fichiers->GetHeadPosition(); p && ok;) {
        CString f = fichiers->GetNext(p);
        struct stat st;
        // A mask such as -1 lists folders too; the first pass has already made them.
        if (!LStat(f, st) || S_ISDIR(st.st_mode)) continue;
        CString t = cible + f.Mid(source.GetLength());
        NormaliseChemin(t);
        // finExclue is compared with the end of the target path, without regard to case: .bak
        // leaves out Plan.BAK.
        if (!fin.IsEmpty() && t.GetLength() >= fin.GetLength() && t.Right(fin.GetLength()).CompareNoCase(fin) == 0)
            continue;
        ok = CopieFichierSansEcraser(f, t);
    }
    delete fichiers;
    return ok;
}

// Mask 128 leaves out files that carry a bit of 0x5E (see MasqueAccepte); it does not apply to the
// folders, which are all created.
bool NCFileSystem::CopieRepertoire(const char* source, const char* cible)
{
    return CopieArbre(source, cible, nullptr, 128);
}

bool NCFileSystem::CopieRepertoireSauf(const char* source, const char* cible, const char* finExclue)
{
    return CopieArbre(source, cible, finExclue, 128);
}

// Unlike CopieArbre, replaces a file already in the target, after a backup when m_sauvegarde is
// set. Both paths must be in folder form, since they are cut by length and joined without a
// separator.
bool NCFileSystem::CopieArbreAvecSauvegarde(const CString& source, const CString& cible)
{
    CStringList* dossiers = ListeFichiers(source + "*.*", 16, true);
    for (POSITION p = dossiers->GetHeadPosition(); p;) {
        CString t = cible + dossiers->GetNext(p).Mid(source.GetLength());
        NormaliseRepertoire(t);
        if (!IsRepertoire(t)) CreeArborescence(t);
    }
    delete dossiers;
    CStringList* fichiers = ListeFichiers(source + "*.*", 128, true);
    bool ok = true;
    for (POSITION p = fichiers->GetHeadPosition(); p && ok;) {
        CString f = fichiers->GetNext(p);
        CString t = cible + f.Mid(source.GetLength());
        NormaliseChemin(t);
        ok = CopieFichierAvecSauvegarde(f, t);
    }
    delete fichiers;
    return ok;
}

namespace {

// True when one folder (in folder form) lies inside the other or is the other.
bool Imbriques(const CString& a, const CString& b)
{
    int n = std::min(a.GetLength(), b.GetLength());
    return a.Left(n).CompareNoCase(b.Left(n)) == 0;
}

} // namespace

bool NCFileSystem::RemplaceRepertoire(const char* source, const char* cible)
{
    CString s(source), c(cible);
    NormaliseRepertoire(s);
    NormaliseRepertoire(c);
    if (!IsRepertoire(s)) return false;
    if (EgalSansCasse(s, c) || MemeFichier(s, c)) return true;
    // Backing up a folder that holds the source, or lies in it, would move the source.
    if (Imbriques(s, c)) return false;
    // The old folder is renamed to an _old name, so the copy starts in an empty one and meets none
    // of its files.
    if (IsRepertoire(c)) {
        // Nothing is deleted when the old folder could not be kept.
        if (!SauveAncienRepertoire(c)) return false;
        if (!CreeArborescence(c)) return false;
    } else if (!CreeArborescence(c)) {
        return false;
    }
    return CopieArbreAvecSauvegarde(s, c);
}

// The target folder stays, with the files the source lacks; a file present in both goes through
// CopieFichierAvecSauvegarde.
bool NCFileSystem::FusionneRepertoire(const char* source, const char* cible)
{
    CString s(source), c(cible);
    NormaliseRepertoire(s);
    NormaliseRepertoire(c);
    if (!IsRepertoire(s)) return false;
    if (EgalSansCasse(s, c) || MemeFichier(s, c)) return true;
    if (!IsRepertoire(c) && !CreeArborescence(c)) return false;
    return CopieArbreAvecSauvegarde(s, c);
}

bool NCFileSystem::DeplaceRepertoire(const char* ancien, const char* nouveau)
{
    CString a(ancien), n(nouveau);
    NormaliseRepertoire(a);
    NormaliseRepertoire(n);
    // Names that differ by case alone count as the same folder, and nothing is renamed.
    if (EgalSansCasse(a, n)) return true;
    if (a.IsEmpty() || n.IsEmpty() || !IsRepertoire(a)) return false;
    if (MemeFichier(a, n)) return true;
    // A new folder inside the old one would be removed with it.
    if (n.GetLength() > a.GetLength() && Imbriques(a, n)) return false;
    // A new folder that does not exist yet: one rename moves everything at once.
    if (!Existe(n)) {
        CString parent = GetRepertoire(n);
        if (!parent.IsEmpty() && !IsRepertoire(parent)) CreeArborescence(parent);
        // A rename fails between two file systems, for instance; the copy below then takes over.
        if (RenommeRepertoire(a, n)) return true;
    }
    // Otherwise every entry is copied, hidden ones and links included, and the old tree goes
    // only when the copy is complete.
    if (!CopieArbre(a, n, nullptr, -1)) return false;
    return SupprimeRepertoire(a, true);
}

bool NCFileSystem::CompareFichiers(const char* a, const char* b, int taille)
{
    // With an empty buffer both first reads would give 0, and two files of the same size would
    // pass for equal.
    if (taille <= 0) return false;
    FILE* fa = WinFopen(a, "rb");
    if (!fa) return false;
    FILE* fb = WinFopen(b, "rb");
    if (!fb) {
        std::fclose(fa);
        return false;
    }
    struct stat sa, sb;
    // Files of different sizes are told apart without reading them.
    bool egal = ::fstat(fileno(fa), &sa) == 0 && ::fstat(fileno(fb), &sb) == 0 && sa.st_size == sb.st_size;
    std::vector<char> ta(static_cast<size_t>(taille)), tb(static_cast<size_t>(taille));
    while (egal) {
        size_t na = std::fread(ta.data(), 1, ta.size(), fa);
        size_t nb = std::fread(tb.data(), 1, tb.size(), fb);
        if (na != nb || std::memcmp(ta.data(), tb.data(), na) != 0) egal = false;
        // Two reads of 0 bytes are the common end. An error stops the loop as well, and the test
        // after it makes the result false.
        if (na == 0 || std::ferror(fa) || std::ferror(fb)) break;
    }
    if (std::ferror(fa) || std::ferror(fb)) egal = false;
    std::fclose(fa);
    std::fclose(fb);
    return egal;
}

// a and b are patterns such as C:\a\*.*, not bare folders. The same text on both sides is equal
// without a look at the disk. Without contenu, only the names relative to each folder are
// compared.
bool NCFileSystem::CompareRepertoires(const char* a, const char* b, bool recursif, bool contenu, int masque)
{
    if (CString(a) == b) return true;
    CString dossiers[2] = {GetRepertoireFichier(a, true), GetRepertoireFichier(b, true)};
    const char* motifs[2] = {a, b};
    CStringList listes[2];
    for (int k = 0; k < 2; ++k) {
        if (!dossiers[k].IsEmpty() && !IsRepertoire(dossiers[k])) return false;
        // Entries relative to the pattern's folder.
        CStringList* l = ListeFichiers(motifs[k], masque, recursif);
        for (POSITION p = l->GetHeadPosition(); p;) listes[k].AddTail(l->GetNext(p).Mid(dossiers[k].GetLength()));
        delete l;
    }
    if (listes[0].GetCount() != listes[1].GetCount()) return false;
    // One case-sensitive order for both lists puts equal names at the same place, so the first
    // pair that differs settles the result.
    TrieListe(listes[0], true);
    TrieListe(listes[1], true);
    POSITION pa = listes[0].GetHeadPosition(), pb = listes[1].GetHeadPosition();
    while (pa && pb) {
        CString ea = listes[0].GetNext(pa), eb = listes[1].GetNext(pb);
        if (ea != eb) return false;
        if (!contenu) continue;
        CString fa = Concatene(dossiers[0], ea), fb = Concatene(dossiers[1], eb);
        bool da = IsRepertoire(fa), db = IsRepertoire(fb);
        if (da != db) return false;
        if (!da && !CompareFichiers(fa, fb, 10240)) return false;
    }
    return true;
}

// fclose writes what is still buffered, so false can also mean that the last bytes were lost. A
// null file gives false.
bool NCFileSystem::FermeFichier(FILE* fichier) { return fichier && std::fclose(fichier) == 0; }

void NCFileSystem::TextesCopie(CString& t0, CString& t1)
{
    // Asked again at each call, so copy names follow the language loaded at that moment.
    t0 = GetMessage(6, MsgNomCopie::GROUPE, MsgNomCopie::RUBRIQUE, 0);
    t1 = GetMessage(6, MsgNomCopie::GROUPE, MsgNomCopie::RUBRIQUE, MsgNomCopie::DE);
}
