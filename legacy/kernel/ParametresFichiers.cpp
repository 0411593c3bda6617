/*
 * Gives the kernel its settings and file services: lookups by name, paths joined and split,
 * copies, dates and the removal of scratch files. The cache of converted models works by
 * modification time: MetEnCache copies k.modeleConverti and stamps the copy with a date computed
 * from its inputs, and CacheValide computes that date again and compares. LitCache copies back
 * without that comparison, so CacheValide has to be asked first. EstampilleFichier and RevValide
 * form a similar pair. Deletions pass a test on the name, then one on the resolved folder, which
 * follows the XHMTMP setting.
 */
#include "legacy/kernel/ParametresFichiers.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <sys/time.h>

#include "legacy/kernel/InterfaceNoyau.h"
#include "core/files/LignesTexte.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"

namespace fs = std::filesystem;

namespace {

// The settings of the XHM family the kernel reads.
const char* const PARAMETRES_CONNUS[] = {"XHM",     "XHMNCT",   "XHMMEM",  "XHMSIMU", "XHMINTERFACE", "VIDOZ",
                                         "XHMACRO", "XHMOUTIL", "XHMODEL", "XHMPATH", "XHMTMP",       "XHMCLP",
                                         "XHMCNF",  "XHMVAR",   "XHMCLF",  "XHMATT"};

// The casts matter because isspace is undefined for negative char values, which accented letters
// can give. A blank string ends with a == b and yields an empty one.
std::string Trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

bool Stat(const char* chemin, struct stat& e) { return chemin && WinStat(chemin, &e) == 0; }

// Whole seconds only, which is also what FixeTemps writes, so a stamped date can be compared for
// equality.
long long Mtime(const struct stat& e) { return (long long)e.st_mtime; }

bool FixeTemps(const char* chemin, long long acces, long long modification)
{
    const std::string h = HoteDe(chemin);
    if (h.empty()) return false;
    struct timeval t[2] = {{time_t(acces), 0}, {time_t(modification), 0}};
    return utimes(h.c_str(), t) == 0;
}

// Copie's answer when the source and the target are one file.
constexpr int kMemeFichier = -1;

// Answers 1 for a full copy, 0 for a failure and kMemeFichier when nothing was copied because both
// names lead to one file. With messages set, only the two failures to open are shown to the user.
int Copie(NoyauAncien& k, const char* source, const char* cible, const char* modeSource, const char* modeCible,
          size_t bloc, bool messages)
{
    FILE* s = OuvreFichier(source, modeSource);
    if (!s) {
        if (messages) AfficheMsg(k, 3, TXT_LECTURE_IMPOSSIBLE);
        return 0;
    }
    // One file by two names (another case, a link): opening the target would empty the source,
    // or an append would read what it writes until the disk is full.
    // A text-mode stream has no descriptor: the source is then looked at by its name.
    struct stat es = {}, ec = {};
    const int d = fileno(s);
    const bool vue = d >= 0 ? ::fstat(d, &es) == 0 : WinStat(ResoudCheminRaccourci(source), &es) == 0;
    if (vue && WinStat(cible, &ec) == 0 && es.st_dev == ec.st_dev && es.st_ino == ec.st_ino) {
        std::fclose(s);
        return kMemeFichier;
    }
    FILE* c = OuvreFichier(cible, modeCible);
    if (!c) {
        if (messages) AfficheMsg(k, 3, TXT_ECRITURE_IMPOSSIBLE);
        std::fclose(s);
        return 0;
    }
    std::vector<char> tampon(bloc);
    bool ok = true;
    for (;;) {
        const size_t n = std::fread(tampon.data(), 1, bloc, s);
        if (n > 0 && std::fwrite(tampon.data(), 1, n, c) != n) ok = false;
        // A short block marks the end: with bloc 1000, a file of 2500 bytes is read as 1000, 1000,
        // 500. One of exactly 2000 takes a third read that returns 0.
        if (n < bloc) break;
    }
    std::fclose(s);
    // Closing flushes what is still buffered, so a full disk may show up only here.
    if (std::fclose(c) != 0) ok = false;
    return ok ? 1 : 0;
}

// weakly_canonical follows the links of the part that exists and accepts a tail that does not, so
// a file still to be created can be resolved too. An error gives an empty string.
std::string Resolu(const std::string& hote)
{
    std::error_code e;
    fs::path p = fs::weakly_canonical(fs::absolute(fs::path(hote), e), e);
    return e ? std::string() : p.lexically_normal().string();
}

// Searches the whole path, folders included, without regard to ASCII case: C:\TMP\OVN_3.1 passes,
// C:\TMP\piece.1 does not.
bool NommeTemporaire(const char* chemin)
{
    std::string bas = chemin ? chemin : "";
    for (char& c : bas)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return (bas.find("tmp") != std::string::npos || bas.find("temp") != std::string::npos) &&
           bas.find("ovn") != std::string::npos;
}

} // namespace

std::string HoteDe(const char* chemin) { return chemin ? std::string(CheminHote(chemin).c_str()) : std::string(); }

int CompareSansCasse(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : ""); }

// A leading dot counts as absolute, so ..\x is left alone by CheminDansDossier. The drive test
// looks at nom[1] only once nom[0] is known to be non-zero, which keeps an empty name from being
// read past its end.
bool NomAbsolu(const char* nom)
{
    return nom && (nom[0] == '.' || nom[0] == '/' || nom[0] == '\\' || (nom[0] && nom[1] == ':'));
}

// No separator is added, so dossier must already end with one.
void CheminDansDossier(const std::string& dossier, const char* nom, std::string& out)
{
    if (NomAbsolu(nom)) {
        out = nom;
        return;
    }
    out = dossier + (nom ? nom : "");
}

// A setting stored empty counts as absent and gives the default. The pointer returned leads into
// the stored string, so it lasts only until that entry changes.
const char* LitParametre(NoyauAncien& k, const char* nom, const char* defaut)
{
    if (!nom) return defaut;
    auto p = k.parametres.find(nom);
    if (p != k.parametres.end() && !p->second.empty()) return p->second.c_str();
    return defaut;
}

void ParametresDepuisEnvironnement(NoyauAncien& k)
{
    for (const char* nom : PARAMETRES_CONNUS)
        if (const char* v = std::getenv(nom)) k.parametres[nom] = v;
}

// The INI file comes first, then defaut, then the settings table. A caller that wants the table
// consulted must therefore pass a null defaut. The answer lives in k.tamponParametre and the next
// call overwrites it, so copy it before asking for another key.
const char* LitParametreIni(NoyauAncien& k, const char* section, const char* cle, const char* defaut)
{
    std::string valeur;
    if (FILE* f = OuvreFichier((k.racine + "OVNLIB.INI").c_str(), "rt")) {
        std::string ligne;
        bool dans = false;
        while (LitLigneFichier(f, ligne)) {
            const std::string t = Trim(ligne);
            if (!t.empty() && t.front() == '[') {
                // A header without its closing bracket still ends the section before it, since
                // dans becomes false.
                dans = t.size() >= 2 && t.back() == ']' &&
                       CompareSansCasse(t.substr(1, t.size() - 2).c_str(), section) == 0;
                continue;
            }
            const size_t egal = t.find('=');
            if (!dans || egal == std::string::npos) continue;
            if (CompareSansCasse(Trim(t.substr(0, egal)).c_str(), cle) == 0) {
                // Only the first equals sign splits the line, so A=b=c gives b=c. The first
                // matching key ends the search even when its value is empty, and the fallbacks
                // below then apply.
                valeur = Trim(t.substr(egal + 1)).substr(0, 300);
                break;
            }
        }
        std::fclose(f);
    }
    if (!valeur.empty()) {
        k.tamponParametre = valeur;
        return k.tamponParametre.c_str();
    }
    if (defaut) {
        k.tamponParametre = defaut;
        return k.tamponParametre.c_str();
    }
    if (const char* v = LitParametre(k, cle, nullptr)) {
        k.tamponParametre = v;
        return k.tamponParametre.c_str();
    }
    k.tamponParametre.clear();
    return nullptr;
}

// The user's registry branch wins over the machine's. A value of fr gives fr_msg, and with no
// value in either branch the name is just _msg.
void NomFichiersMsg(NoyauAncien&, std::string& out)
{
    out.clear();
    for (HKEY racine : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        HKEY cle = nullptr;
        if (RegOpenKeyEx(racine, "SOFTWARE\\Halvorn\\Orvanix2000\\2.0", 0, KEY_READ, &cle) != ERROR_SUCCESS) continue;
        char tampon[257] = {};
        // One byte less than the buffer, because a registry string may be stored without its final
        // zero.
        DWORD taille = 256, type = 0;
        const LONG r = RegQueryValueEx(cle, "LANGUAGE", nullptr, &type, reinterpret_cast<BYTE*>(tampon), &taille);
        RegCloseKey(cle);
        if (r == ERROR_SUCCESS) {
            tampon[256] = '\0';
            out = tampon;
            break;
        }
    }
    out += "_msg";
}

const char* LitVariable(NoyauAncien&, const char*, const char*) { return nullptr; }

// A file copied onto itself answers 0 here, whereas CopieFichierBinaire answers 1 because the
// content is already in place.
int CopieFichierTexte(NoyauAncien& k, const char* source, const char* cible)
{
    if (!source || !cible || std::strcmp(source, cible) == 0) return 0;
    return Copie(k, source, cible, "r", "w", 200, true) == 1 ? 1 : 0;
}

int CopieFichierBinaire(NoyauAncien& k, const char* source, const char* cible)
{
    if (!source || !cible) return 0;
    if (CompareSansCasse(source, cible) == 0) return 1;
    // A file by another of its names is already there.
    const int r = Copie(k, source, cible, "rb", "wb", 1000, false);
    return r == kMemeFichier ? 1 : r;
}

int AjouteFichier(NoyauAncien& k, const char* source, const char* cible)
{
    if (!source || !cible || std::strcmp(source, cible) == 0) return 0;
    return Copie(k, source, cible, "rb", "ab", 1000, false) == 1 ? 1 : 0;
}

int DossierExiste(const char* chemin)
{
    const std::string h = HoteDe(chemin);
    std::error_code e;
    return !h.empty() && fs::is_directory(fs::path(h), e) ? 1 : 0;
}

// Makes the last level only, and answers 0 when the folder is already there. A 0 therefore does
// not mean the folder is absent; MetEnCache asks DossierExiste beforehand.
int CreeDossier(const char* chemin)
{
    const std::string h = HoteDe(chemin);
    std::error_code e;
    return !h.empty() && fs::create_directory(fs::path(h), e) ? 1 : 0;
}

void CreeDossiers(const char* chemin)
{
    const std::string h = HoteDe(chemin);
    std::error_code e;
    if (!h.empty()) fs::create_directories(fs::path(h), e);
}

int DateFichier(const char* chemin, long long* out)
{
    struct stat e;
    if (!Stat(chemin, e)) return 0;
    if (out) *out = Mtime(e);
    return 1;
}

// Gives a byte offset, or -1. An empty text gives -1 whatever is sought, while an empty aiguille
// in a non-empty text gives 0.
int ChercheTexte(const char* aiguille, const char* texte)
{
    if (!aiguille || !texte || !*texte) return -1;
    const char* p = std::strstr(texte, aiguille);
    return p ? int(p - texte) : -1;
}

void DecoupeChemin(const char* chemin, std::string* dossier, std::string* nom)
{
    const std::string c = chemin ? chemin : "";
    const size_t p = c.find_last_of("\\/:");
    std::string d, n;
    if (p == std::string::npos) {
        n = c;
    } else {
        // The colon stays with the folder but a slash is dropped: C:b.x gives C: and b.x, C:\a\b.x
        // gives C:\a and b.x.
        d = c.substr(0, c[p] == ':' ? p + 1 : p);
        n = c.substr(p + 1);
    }
    if (dossier) *dossier = d;
    if (nom) *nom = n;
}

// A relative folder in courant is added to dossier and an absolute one replaces it. With dossier
// C:\p, sub\a.x gives C:\p\sub, and D:\q\a.x gives D:\q.
void DossierDuChoix(const char* dossier, const char* courant, std::string& d, std::string& nom)
{
    std::string partie;
    DecoupeChemin(courant, &partie, &nom);
    d = dossier ? dossier : "";
    if (!partie.empty()) {
        if (NomAbsolu(partie.c_str()))
            d = partie;
        else
            d = d + (d.empty() || d.back() == '\\' ? "" : "\\") + partie;
    }
}

// Unless the dialogue answers 0, choisi is left holding the name part of courant, without its
// folder.
int ChoisitFichier(NoyauAncien& k, const char* titre, int mode, const char* dossier, const char* courant,
                   std::string& choisi, const char* filtre)
{
    std::string d, nom;
    DossierDuChoix(dossier, courant, d, nom);
    k.choixFichierEnCours = 0;
    choisi = nom;
    char tampon[1024];
    std::snprintf(tampon, sizeof tampon, "%s", nom.c_str());
    const int r = DialogueFichier(k, titre, mode, d.c_str(), nom.c_str(), tampon, sizeof tampon, filtre);
    if (r == 0) choisi = tampon;
    return r;
}

// The answer is the length of the path plus one, which leaves room for a final zero.
int CheminCache(NoyauAncien& k, const char* dossier, std::string& out)
{
    out = std::string(dossier ? dossier : "") + "\\" + k.sousDossierCache;
    return int(out.size()) + 1;
}

namespace {

// Cuts at the first point, not the last: piece.v2.stp becomes piece.
std::string CoupeAuPoint(const char* nom)
{
    std::string n = nom ? nom : "";
    const int p = ChercheTexte(".", n.c_str());
    if (p >= 0) n.resize(size_t(p));
    return n;
}

} // namespace

void CheminBinaireCache(NoyauAncien& k, const char* dossier, const char* nom, std::string& out)
{
    CheminCache(k, dossier, out);
    out += "\\" + CoupeAuPoint(nom) + ".bin";
}

void CheminRev(const char* dossier, const char* nom, std::string& out)
{
    out = std::string(dossier ? dossier : "") + "\\" + CoupeAuPoint(nom) + ".rev";
}

// The stamp is the source's date, plus the model's date modulo 1000000, plus the tolerance in
// thousandths. Dates of 1700000000 and 1600123456 with a tolerance of 0.5 give 1700000000 + 123456
// + 500 = 1700123956. CacheValide repeats this formula, so the two must change together.
int EstampilleCache(const char* source, const char* modele, float tolerance, const char* cache)
{
    struct stat s, m;
    if (!Stat(source, s) || !Stat(modele, m)) return 0;
    const long long t = Mtime(s) + Mtime(m) % 1000000 + (long long)(tolerance * 1000.0f);
    return FixeTemps(cache, (long long)s.st_atime, t) ? 1 : 0;
}

// Stamping has to come last, since the copy itself gives the file a new date. CreeDossier adds a
// single level, so dossier must exist already.
int MetEnCache(NoyauAncien& k, const char* dossier, const char* nom, const char* modele, float tolerance)
{
    std::string c, bin;
    CheminCache(k, dossier, c);
    if (!DossierExiste(c.c_str())) CreeDossier(c.c_str());
    CheminBinaireCache(k, dossier, nom, bin);
    if (!CopieFichierBinaire(k, k.modeleConverti.c_str(), bin.c_str())) return 0;
    const std::string source = std::string(dossier ? dossier : "") + "\\" + (nom ? nom : "");
    return EstampilleCache(source.c_str(), modele, tolerance, bin.c_str()) ? 1 : 0;
}

int LitCache(NoyauAncien& k, const char* dossier, const char* nom)
{
    std::string bin;
    CheminBinaireCache(k, dossier, nom, bin);
    return CopieFichierBinaire(k, bin.c_str(), k.modeleConverti.c_str());
}

int CacheValide(NoyauAncien& k, const char* dossier, const char* nom, const char* modele, float tolerance)
{
    std::string c, bin;
    CheminCache(k, dossier, c);
    if (!DossierExiste(c.c_str())) return 0;
    CheminBinaireCache(k, dossier, nom, bin);
    const std::string source = std::string(dossier ? dossier : "") + "\\" + (nom ? nom : "");
    struct stat s, m, b;
    if (!Stat(source.c_str(), s) || !Stat(modele, m) || !Stat(bin.c_str(), b)) return 0;
    // Equality is required: a cache file that is merely newer than its source is refused.
    return Mtime(b) == Mtime(s) + Mtime(m) % 1000000 + (long long)(tolerance * 1000.0f) ? 1 : 0;
}

int EstampilleFichier(const char* source, const char* cible, long long decalage)
{
    struct stat s;
    if (!Stat(source, s)) return 0;
    return FixeTemps(cible, (long long)s.st_atime, Mtime(s) + decalage) ? 1 : 0;
}

// Expects the date EstampilleFichier sets when given the model as source, the .rev file as target
// and the same decalage. The folder test also turns away a null dossier before a string is built
// from it.
int RevValide(const char* dossier, const char* nomModele, const char* nom, long long decalage)
{
    if (!DossierExiste(dossier)) return 0;
    std::string rev;
    CheminRev(dossier, nom, rev);
    const std::string modele = std::string(dossier) + "\\" + (nomModele ? nomModele : "");
    struct stat r, m;
    if (!Stat(rev.c_str(), r) || !Stat(modele.c_str(), m)) return 0;
    return Mtime(r) == Mtime(m) + decalage ? 1 : 0;
}

// The result ends with a separator, so a file name can be appended directly. The fallback relies
// on k.racine ending with one.
void DossierTemporaire(NoyauAncien& k, std::string& out)
{
    const char* v = LitParametre(k, "XHMTMP", nullptr);
    if (v && *v) {
        out = v;
        if (out.back() != '\\' && out.back() != '/') out += '\\';
    } else {
        out = k.racine + "tmp\\";
    }
}

bool DansDossierTemporaire(NoyauAncien& k, const char* chemin)
{
    std::string d;
    DossierTemporaire(k, d);
    const std::string dossier = Resolu(HoteDe(d.c_str()));
    const std::string fichier = Resolu(HoteDe(chemin));
    if (dossier.empty() || fichier.empty()) return false;
    const fs::path p(fichier), base(dossier);
    // Compares whole path components, not a text prefix. From /a/tmp, the file /a/tmp2/x is
    // ../tmp2/x and is refused, and the folder itself is a single dot, refused as well.
    const fs::path rel = p.lexically_relative(base);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

int EffaceTemporaire(NoyauAncien& k, const char* chemin)
{
    if (!chemin || !NommeTemporaire(chemin)) return 0;
    if (!DansDossierTemporaire(k, chemin)) return 0;
    std::error_code e;
    const fs::path p(HoteDe(chemin));
    // symlink_status looks at the link and not at its target, so a link is removed as itself, and
    // a folder is refused.
    if (!fs::is_regular_file(fs::symlink_status(p, e)) && !fs::is_symlink(fs::symlink_status(p, e))) return 0;
    return fs::remove(p, e) ? 1 : 0;
}

// The last part of the path serves as a prefix: a path ending in ovn12 removes ovn12_3.1 and the
// other files whose names start that way.
int NettoieDossierTemp(NoyauAncien& k, const char* chemin)
{
    if (!chemin || !NommeTemporaire(chemin)) return 0;
    std::string dossier, nom;
    DecoupeChemin(chemin, &dossier, &nom);
    return VideDossier(k, dossier.c_str(), nom.c_str());
}

// Stays at one level and compares the prefix with case. A null or empty prefix matches every name.
int VideDossier(NoyauAncien& k, const char* dossier, const char* prefixe)
{
    if (!DossierExiste(dossier)) return 0;
    // Only the kernel's own scratch folder is cleaned.
    std::string d;
    DossierTemporaire(k, d);
    if (Resolu(HoteDe(dossier)) != Resolu(HoteDe(d.c_str()))) return 0;
    std::error_code e;
    const std::string p = prefixe ? prefixe : "";
    for (fs::directory_iterator it(fs::path(HoteDe(dossier)), e), fin; !e && it != fin; it.increment(e)) {
        const fs::file_status st = it->symlink_status(e);
        if (fs::is_directory(st)) continue;
        const std::string nom = it->path().filename().string();
        if (nom.compare(0, p.size(), p) == 0) fs::remove(it->path(), e);
    }
    return e ? 0 : 1;
}

// k.cheminBase as a prefix covers the names NomTemporaire builds and the .lst file of EcritListe.
// The files in k.temporaires are removed one by one.
void NettoieTemporaires(NoyauAncien& k)
{
    NettoieDossierTemp(k, k.cheminBase.c_str());
    if (!k.dossierTemporaire2.empty()) NettoieDossierTemp(k, k.dossierTemporaire2.c_str());
    for (const std::string& t : k.temporaires) EffaceTemporaire(k, t.c_str());
}

void NomTemporaire(NoyauAncien& k, char* tampon, size_t taille, int n)
{
    std::snprintf(tampon, taille, "%s_%d.%d", k.cheminBase.c_str(), k.numeroBatch, n);
}

// Answers 0 when the file exists and -1 when it does not, the reverse of the 1 and 0 of
// DossierExiste.
int FichierMachineExiste(NoyauAncien& k, const char* nom)
{
    const std::string c = MachineCourante(k).dossier + (nom ? nom : "");
    return WinAccess(c.c_str(), 0) == 0 ? 0 : -1;
}

// Kind 1 starts the list afresh and the others append; a negative kind puts # before the line, so
// -1 with X and 5 writes #X 5.
void EcritListe(NoyauAncien& k, int genre, const char* texte, int n)
{
    const std::string chemin = k.cheminBase + ".lst";
    FILE* f = nullptr;
    if (genre == 1) f = WinFopen(chemin.c_str(), "w");
    // Also reached when kind 1 could not open the file for writing.
    if (!f) f = WinFopen(chemin.c_str(), "a");
    if (!f) return;
    std::fprintf(f, genre < 0 ? "#%s %d\n" : "%s %d\n", texte ? texte : "", n);
    std::fclose(f);
}
