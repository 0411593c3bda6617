/*
 * Holds registry keys and values in memory and converts them from and to REGEDIT4 text. Charge
 * splits a file into lines, joins continued ones and hands them to LitLigneCle and LitLigneValeur,
 * which share a pointer to the current key. Texte turns the keys back into text in their stored
 * order, and Ecrit puts that text in place of the old file through a temporary one. Keys sit in
 * one flat vector under their full path without a root name, so adding or deleting a key
 * invalidates pointers to the others.
 */
#include "platform/registry/RegistreFichier.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folds ASCII letters only: the bytes C9 and E9, the two cases of one accented letter in
// Windows-1252, stay different.
char Minuscule(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool EgalSansCasse(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Minuscule(a[i]) != Minuscule(b[i])) return false;
    return true;
}

bool CommenceSansCasse(const std::string& texte, const std::string& debut)
{
    return texte.size() >= debut.size() && EgalSansCasse(texte.substr(0, debut.size()), debut);
}

// A quoted text starting at pos (on the opening quote) with the escapes \\ and \".
// On success pos is left after the closing quote.
bool LitTexteCite(const std::string& ligne, size_t& pos, std::string& texte)
{
    if (pos >= ligne.size() || ligne[pos] != '"') return false;
    texte.clear();
    for (size_t i = pos + 1; i < ligne.size(); ++i) {
        char c = ligne[i];
        if (c == '"') {
            pos = i + 1;
            return true;
        }
        if (c == '\\' && i + 1 < ligne.size()) {
            texte += ligne[++i];
            continue;
        }
        texte += c;
    }
    return false;
}

// The inverse of LitTexteCite: C:\x becomes "C:\\x" with its quotes.
std::string Cite(const std::string& texte)
{
    std::string r = "\"";
    for (char c : texte) {
        if (c == '\\' || c == '"') r += '\\';
        r += c;
    }
    return r + "\"";
}

bool HexVersOctet(const std::string& deux, char& octet)
{
    if (deux.size() != 2) return false;
    char* fin = nullptr;
    long v = std::strtol(deux.c_str(), &fin, 16);
    // Both characters must be digits: in "4g" the conversion stops at the g and the octet is
    // refused.
    if (!fin || *fin) return false;
    octet = char(v);
    return true;
}

// hex(1): string bytes in the 8-bit code page, ending with a zero.
bool LitHexTexte(const std::string& donnee, std::string& texte)
{
    texte.clear();
    std::string octet;
    for (size_t i = 0; i <= donnee.size(); ++i) {
        // A comma is supplied past the end so that the last octet is handled like the others:
        // "41,42" gives AB.
        char c = i < donnee.size() ? donnee[i] : ',';
        // Backslashes left over from continued lines are skipped with the blanks.
        if (c == ' ' || c == '\t' || c == '\\') continue;
        if (c != ',') {
            octet += c;
            continue;
        }
        if (octet.empty()) continue;
        char o = 0;
        if (!HexVersOctet(octet, o)) return false;
        octet.clear();
        // The first zero ends the text and whatever follows is ignored; data without a zero is
        // accepted too.
        if (o == 0) return true;
        texte += o;
    }
    return true;
}

std::string EcritHexTexte(const std::string& texte)
{
    std::string r = "hex(1):";
    char tampon[4];
    // The unsigned type matters: a negative char would print as ffffffe9 and not fit the buffer,
    // which holds two digits, a comma and the final zero. A text of "a" and a line feed gives
    // hex(1):61,0a,00.
    for (unsigned char c : texte) {
        std::snprintf(tampon, sizeof tampon, "%02x,", c);
        r += tampon;
    }
    return r + "00";
}

bool ContientFinDeLigne(const std::string& texte)
{
    // The reader works line by line, so a text with a line break inside quotes could not be read
    // back; Texte writes these in hex form.
    return texte.find_first_of("\r\n") != std::string::npos || texte.find('\0') != std::string::npos;
}

std::string SansBlancs(const std::string& texte)
{
    size_t d = texte.find_first_not_of(" \t");
    if (d == std::string::npos) return std::string();
    size_t f = texte.find_last_not_of(" \t");
    return texte.substr(d, f - d + 1);
}

// True when the data after the value name's '=' is a quoted text.
bool DonneeEstTexte(const std::string& ligne)
{
    size_t pos = 0;
    std::string nom;
    // The line must not be empty; Charge has skipped blank ones before calling.
    if (ligne[0] == '@')
        pos = 1;
    else if (!LitTexteCite(ligne, pos, nom))
        return false;
    size_t egal = ligne.find_first_not_of(" \t", pos);
    if (egal == std::string::npos || ligne[egal] != '=') return false;
    size_t d = ligne.find_first_not_of(" \t", egal + 1);
    return d != std::string::npos && ligne[d] == '"';
}

bool CreeDossiers(const std::string& dossier)
{
    if (dossier.empty()) return true;
    struct stat st;
    if (::stat(dossier.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    size_t p = dossier.find_last_of('/');
    // Parents are created first; the recursion stops at a folder that exists or just below the
    // root.
    if (p != std::string::npos && p > 0 && !CreeDossiers(dossier.substr(0, p))) return false;
    // EEXIST is accepted because another process may have created the folder since the stat.
    return ::mkdir(dossier.c_str(), 0755) == 0 || errno == EEXIST;
}

bool EcritTout(int fd, const std::string& texte)
{
    size_t fait = 0;
    while (fait < texte.size()) {
        ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        // write may take only part of the text, hence the loop; a result of 0 counts as failure so
        // that it cannot run forever.
        if (n <= 0) return false;
        fait += size_t(n);
    }
    return true;
}

} // namespace

// Gives the form under which keys are stored: single backslashes, none at either end, no root
// name. "/HKCU//Software/" first becomes HKCU\Software, then Software. The root names all lead to
// the same tree, and a root name alone gives the empty path.
std::string RegistreFichier::NormaliseChemin(const std::string& chemin)
{
    std::string r;
    for (char c : chemin) {
        if (c == '/') c = '\\';
        if (c == '\\' && (r.empty() || r.back() == '\\')) continue;
        r += c;
    }
    while (!r.empty() && r.back() == '\\') r.pop_back();
    static const char* const racines[] = {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", "HKLM", "HKCU"};
    for (const char* racine : racines) {
        std::string nom(racine);
        if (EgalSansCasse(r, nom)) return std::string();
        // The backslash in the test keeps a key such as HKLMX whole.
        if (CommenceSansCasse(r, nom + "\\")) return r.substr(nom.size() + 1);
    }
    return r;
}

// Returns null when the key is absent. The pointer goes into m_cles and lasts only until a key is
// added or deleted.
const RegistreFichier::Cle* RegistreFichier::ChercheCle(const std::string& chemin) const
{
    std::string n = NormaliseChemin(chemin);
    for (const Cle& cle : m_cles)
        if (EgalSansCasse(cle.chemin, n)) return &cle;
    return nullptr;
}

RegistreFichier::Cle* RegistreFichier::ChercheCle(const std::string& chemin)
{
    return const_cast<Cle*>(static_cast<const RegistreFichier*>(this)->ChercheCle(chemin));
}

RegistreFichier::Cle& RegistreFichier::CreeCle(const std::string& chemin)
{
    std::string n = NormaliseChemin(chemin);
    size_t p = n.find_last_of('\\');
    // Missing parents are added first, so they also come first in the written file: A\B\C in an
    // empty store adds A, A\B and A\B\C.
    if (p != std::string::npos && !ChercheCle(n.substr(0, p))) CreeCle(n.substr(0, p));
    // Looked up after the recursion, whose additions may have moved the vector. An existing key
    // keeps its values and its spelling.
    if (Cle* cle = ChercheCle(n)) return *cle;
    m_cles.push_back(Cle{n, {}});
    return m_cles.back();
}

bool RegistreFichier::SupprimeCle(const std::string& chemin)
{
    std::string n = NormaliseChemin(chemin);
    size_t avant = m_cles.size();
    std::vector<Cle> restent;
    // Deleting A takes A and A\B but leaves AB, because the prefix ends in a backslash. The empty
    // path takes every key.
    for (Cle& cle : m_cles)
        if (!EgalSansCasse(cle.chemin, n) && !(n.empty() || CommenceSansCasse(cle.chemin, n + "\\")))
            restent.push_back(std::move(cle));
    m_cles = std::move(restent);
    return m_cles.size() != avant;
}

const RegistreFichier::Valeur* RegistreFichier::ChercheValeur(const Cle& cle, const std::string& nom)
{
    for (const Valeur& v : cle.valeurs)
        if (EgalSansCasse(v.nom, nom)) return &v;
    return nullptr;
}

// An existing value is replaced where it stands and keeps the spelling of its name, so a name
// occurs once in a key whatever its case. The empty name is the default value, written as @.
void RegistreFichier::EcritValeur(Cle& cle, const std::string& nom, int type, const std::string& donnee)
{
    for (Valeur& v : cle.valeurs)
        if (EgalSansCasse(v.nom, nom)) {
            v.type = type;
            v.donnee = donnee;
            return;
        }
    cle.valeurs.push_back(Valeur{nom, type, donnee});
}

bool RegistreFichier::SupprimeValeur(Cle& cle, const std::string& nom)
{
    for (size_t i = 0; i < cle.valeurs.size(); ++i)
        if (EgalSansCasse(cle.valeurs[i].nom, nom)) {
            cle.valeurs.erase(cle.valeurs.begin() + long(i));
            return true;
        }
    return false;
}

void RegistreFichier::LitLigneCle(const std::string& ligne, Cle*& courante)
{
    // The last bracket ends the path, so a key name may itself contain one: [A]b] names A]b.
    size_t fin = ligne.find_last_of(']');
    if (fin == std::string::npos || fin < 1) {
        courante = nullptr;
        return;
    }
    std::string chemin = ligne.substr(1, fin - 1);
    if (!chemin.empty() && chemin[0] == '-') {
        SupprimeCle(chemin.substr(1));
        // The deletion has rebuilt the vector, so the old pointer is no longer usable; values up
        // to the next key line are ignored.
        courante = nullptr;
        return;
    }
    // Adding a key may move the vector; the pointer stays good until the next key line because
    // value lines add no keys.
    courante = &CreeCle(chemin);
}

void RegistreFichier::LitLigneValeur(const std::string& ligne, Cle* courante)
{
    if (!courante) return;
    std::string nom;
    size_t pos = 0;
    if (ligne[0] == '@')
        pos = 1;
    else if (!LitTexteCite(ligne, pos, nom))
        return;
    while (pos < ligne.size() && (ligne[pos] == ' ' || ligne[pos] == '\t')) ++pos;
    if (pos >= ligne.size() || ligne[pos] != '=') return;
    std::string donnee = SansBlancs(ligne.substr(pos + 1));
    // A bare minus sign deletes the value, while a quoted one is an ordinary text.
    if (donnee == "-") {
        SupprimeValeur(*courante, nom);
        return;
    }
    if (!donnee.empty() && donnee[0] == '"') {
        size_t p = 0;
        std::string texte;
        // A text without its closing quote is dropped and a value already stored under that name
        // stays as it was.
        if (LitTexteCite(donnee, p, texte)) EcritValeur(*courante, nom, TYPE_TEXTE, texte);
        return;
    }
    if (CommenceSansCasse(donnee, "dword:")) {
        // The digits are kept as text, not converted: dword:0000000A stores 0000000A, which Texte
        // writes back unchanged.
        EcritValeur(*courante, nom, TYPE_DWORD, SansBlancs(donnee.substr(6)));
        return;
    }
    std::string texte;
    // If an octet cannot be read, the test fails and the data falls through to be kept raw below.
    if (CommenceSansCasse(donnee, "hex(1):") && LitHexTexte(donnee.substr(7), texte)) {
        EcritValeur(*courante, nom, TYPE_TEXTE, texte);
        return;
    }
    // Data of other kinds is stored as written, prefix included, so that saving the file does not
    // lose it.
    EcritValeur(*courante, nom, TYPE_AUTRE, donnee);
}

bool RegistreFichier::Charge(const std::string& fichier)
{
    // Emptied before the file is opened: when Charge returns false, the earlier contents are gone
    // too.
    m_cles.clear();
    FILE* f = std::fopen(fichier.c_str(), "rb");
    if (!f) return false;
    std::string contenu;
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) contenu.append(tampon, n);
    std::fclose(f);

    std::vector<std::string> lignes;
    size_t debut = 0;
    // With <= the part after the last line feed is also taken; after a final line feed it is an
    // empty line, skipped below.
    while (debut <= contenu.size()) {
        size_t fin = contenu.find('\n', debut);
        if (fin == std::string::npos) fin = contenu.size();
        std::string ligne = contenu.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        lignes.push_back(ligne);
        debut = fin + 1;
    }

    Cle* courante = nullptr;
    for (size_t i = 0; i < lignes.size(); ++i) {
        std::string ligne = lignes[i];
        size_t d = ligne.find_first_not_of(" \t");
        if (d == std::string::npos || ligne[d] == ';') continue;
        ligne = ligne.substr(d);
        if (ligne[0] == '[') {
            LitLigneCle(ligne, courante);
            continue;
        }
        if (ligne[0] != '"' && ligne[0] != '@') continue; // header line or text this store does not know
        // Data other than a quoted text may continue on the next lines after a final '\'.
        bool texte = DonneeEstTexte(ligne);
        while (!texte && !ligne.empty() && ligne.back() == '\\' && i + 1 < lignes.size())
            ligne = ligne.substr(0, ligne.size() - 1) + SansBlancs(lignes[++i]);
        LitLigneValeur(ligne, courante);
    }
    return true;
}

std::string RegistreFichier::Texte(const std::string& nomRacine) const
{
    std::string r = "REGEDIT4\n";
    for (const Cle& cle : m_cles) {
        // The root name removed by NormaliseChemin is put back here; the key with the empty path
        // gives the root name alone in brackets.
        r += "\n[" + nomRacine + (cle.chemin.empty() ? "" : "\\" + cle.chemin) + "]\n";
        for (const Valeur& v : cle.valeurs) {
            r += v.nom.empty() ? std::string("@") : Cite(v.nom);
            r += '=';
            if (v.type == TYPE_TEXTE)
                r += ContientFinDeLigne(v.donnee) ? EcritHexTexte(v.donnee) : Cite(v.donnee);
            else if (v.type == TYPE_DWORD)
                r += "dword:" + v.donnee;
            else
                r += v.donnee;
            r += '\n';
        }
    }
    return r;
}

bool RegistreFichier::Ecrit(const std::string& fichier, const std::string& nomRacine) const
{
    if (fichier.empty()) return false;
    // Through a symbolic link the target is replaced, not the link.
    std::string cible = fichier;
    char reel[PATH_MAX];
    // realpath fails when the file does not exist yet, and the path is then used as given.
    if (::realpath(fichier.c_str(), reel)) cible = reel;

    size_t p = cible.find_last_of('/');
    // a.reg gives ".", /a.reg gives "/" and /x/a.reg gives /x.
    std::string dossier = p == std::string::npos ? std::string(".") : (p == 0 ? std::string("/") : cible.substr(0, p));
    if (!CreeDossiers(dossier)) return false;

    // The temporary file lies beside the target because rename does not work across file systems.
    std::string modele = cible + ".XXXXXX";
    std::vector<char> nom(modele.begin(), modele.end());
    // mkstemp writes the chosen name over the X characters, so it needs a writable buffer ending
    // in zero.
    nom.push_back('\0');
    int fd = ::mkstemp(nom.data());
    if (fd < 0) return false;

    struct stat st;
    // mkstemp makes the file private to its owner; the mode of the file being replaced is carried
    // over, or 0644 for a new one.
    mode_t mode = (::stat(cible.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
    // The contents are flushed to disk before the rename, so that a crash does not leave the
    // target name on an incomplete file.
    bool ok = ::fchmod(fd, mode) == 0 && EcritTout(fd, Texte(nomRacine)) && ::fsync(fd) == 0;
    // close comes first in the condition so that it runs even after an earlier failure.
    ok = (::close(fd) == 0) && ok;
    // Until this rename the old file is untouched; on any failure after mkstemp only the temporary
    // file is removed.
    if (ok && ::rename(nom.data(), cible.c_str()) == 0) return true;
    ::unlink(nom.data());
    return false;
}
