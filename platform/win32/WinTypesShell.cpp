/*
 * Builds and stores the two files that tie a document type to its program on a freedesktop.org
 * desktop. EnregistreTypeDocument checks the fields, finds the data folder, then writes the MIME
 * package and, once that has succeeded, the desktop entry. Both texts take the type name from
 * TypeMimeDocument, so the two files agree on it. The text builders escape reserved characters but
 * let line breaks through, so they count on those checks having run first.
 */
#include "platform/win32/WinTypesShell.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinCodePage.h"

namespace {

// Accepted text ends up in file names, the MIME type and the glob, so slashes, a leading dot and
// double dots are refused: "a.b" passes, ".a" and "a..b" do not.
bool IsIdentifiant(const std::string& t)
{
    if (t.empty() || t.front() == '.' || t.find("..") != std::string::npos) return false;
    for (unsigned char c : t)
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') return false;
    return true;
}

// A desktop entry is read line by line, so a line feed inside a value would start another key.
// Bytes from 0x80 up pass, as accented letters need them.
bool IsSansControle(const std::string& t)
{
    for (unsigned char c : t)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// Apostrophes can stay as they are because the results only go into element text and double-quoted
// attributes.
std::string Xml(const std::string& texte)
{
    std::string r;
    for (char c : Cp1252VersUtf8(texte)) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

std::string DoubleBarres(const std::string& texte)
{
    std::string r;
    for (char c : texte) {
        if (c == '\\') r += '\\';
        r += c;
    }
    return r;
}

// A string value of a desktop entry: in UTF-8, its backslashes doubled.
std::string ValeurBureau(const std::string& texte) { return DoubleBarres(Cp1252VersUtf8(texte)); }

// One argument of the Exec key: quoted, with the characters the quoting reserves escaped and
// percent signs doubled so that none reads as a field code.
std::string ArgumentExec(const std::string& argument)
{
    std::string r = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') r += '\\';
        if (c == '%') r += '%';
        r += c;
    }
    return r + "\"";
}

// Makes each missing level in turn, the last included since p runs up to the size: "/a/b" tries
// "/a" at p = 2 and "/a/b" at p = 4. Starting at 1 passes over the root.
bool CreeDossiers(const std::string& chemin, CString& erreur)
{
    for (size_t p = 1; p <= chemin.size(); ++p) {
        if (p < chemin.size() && chemin[p] != '/') continue;
        const std::string dossier = chemin.substr(0, p);
        struct stat e;
        if (::stat(dossier.c_str(), &e) == 0) {
            if (S_ISDIR(e.st_mode)) continue;
            erreur = CString(dossier.c_str()) + " is not a folder";
            return false;
        }
        // EEXIST is accepted because another process may make the folder between the stat and this
        // call.
        if (::mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST) {
            erreur = CString(dossier.c_str()) + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

// A file that cannot be opened counts as different, so the caller goes on to write it.
bool IsContenu(const std::string& chemin, const std::string& texte)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str() == texte;
}

bool EcritSiChange(const std::string& dossier, const std::string& nom, const std::string& texte, CString& erreur)
{
    if (!CreeDossiers(dossier, erreur)) return false;
    const std::string chemin = dossier + "/" + nom;
    if (IsContenu(chemin, texte)) return true;
    FichierSortie f;
    if (!f.Ouvre(chemin.c_str()) || !f.Ecrit(texte.c_str()) || !f.Termine()) {
        erreur = CString(chemin.c_str()) + ": " + f.GetErreur();
        return false;
    }
    return true;
}

} // namespace

std::string DossierDonneesBureau()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative setting is to be ignored.
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    return std::string();
}

std::string TypeMimeDocument(const TypeDocumentShell& type)
{
    std::string t = "application/x-";
    // The unsigned char keeps tolower within its valid range for accented bytes.
    // "Orvanix2000.Document" gives "application/x-orvanix2000-document".
    for (unsigned char c : type.identifiant.str()) t += c == '.' ? '-' : char(std::tolower(c));
    return t;
}

std::string TexteTypeMime(const TypeDocumentShell& type)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           TypeMimeDocument(type) + "\">\n    <comment>" + Xml(type.description.str()) +
           "</comment>\n    <glob pattern=\"*" + Xml(type.extension.str()) + "\"/>\n  </mime-type>\n</mime-info>\n";
}

std::string TexteEntreeBureau(const TypeDocumentShell& type)
{
    // The quoting of the arguments comes first, then the escape of every string value.
    std::string exec = ArgumentExec(type.programme.str());
    if (!type.lanceur.IsEmpty()) {
        const std::string programme = type.programme.str();
        // The launcher gets the bare name: "/opt/x/prog" becomes "prog". Without a slash, npos + 1
        // wraps to 0 and the whole text is kept.
        exec = ArgumentExec(type.lanceur.str()) + " " + ArgumentExec(programme.substr(programme.find_last_of('/') + 1));
    }
    if (!type.option.IsEmpty()) exec += " " + ArgumentExec(type.option.str());
    // A dollar sign is "\$" after quoting and "\\$" here; a single backslash ends up as four. The
    // %f is added afterwards, unquoted, because ArgumentExec would double its percent sign.
    exec = DoubleBarres(exec);
    return "[Desktop Entry]\nType=Application\nName=" + ValeurBureau(type.application.str()) +
           "\nComment=" + ValeurBureau(type.description.str()) + "\nExec=" + exec +
           " %f\nMimeType=" + TypeMimeDocument(type) + ";\nTerminal=false\n";
}

bool EnregistreTypeDocument(const TypeDocumentShell& type, CString& erreur)
{
    erreur.Empty();
    const std::string id = type.identifiant.str();
    const std::string extension = type.extension.str();
    // The size test requires a character after the dot, and the dot is cut off before the check
    // because IsIdentifiant refuses a leading one.
    if (!IsIdentifiant(id) || extension.size() < 2 || extension[0] != '.' || !IsIdentifiant(extension.substr(1))) {
        erreur = "the document type " + type.identifiant + " (" + type.extension + ") cannot be registered";
        return false;
    }
    const std::string programme = type.programme.str();
    const std::string lanceur = type.lanceur.str();
    // The option and the launcher may be empty, but the program must be an absolute path.
    if (programme.empty() || programme[0] != '/' || !IsSansControle(programme) || !IsSansControle(type.option.str()) ||
        (!lanceur.empty() && (lanceur[0] != '/' || !IsSansControle(lanceur))) ||
        !IsSansControle(type.description.str()) || !IsSansControle(type.application.str())) {
        erreur = "the program or the names of the document type " + type.identifiant + " cannot be registered";
        return false;
    }
    const std::string donnees = DossierDonneesBureau();
    if (donnees.empty()) {
        erreur = "the user's data folder is not known (neither XDG_DATA_HOME nor HOME)";
        return false;
    }
    // If the second write fails, the MIME package from the first stays in place.
    return EcritSiChange(donnees + "/mime/packages", id + ".xml", TexteTypeMime(type), erreur) &&
           EcritSiChange(donnees + "/applications", id + ".desktop", TexteEntreeBureau(type), erreur);
}
