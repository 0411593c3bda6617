/*
 * Reads and writes whole text files and fills two kinds of template, printf conversions and plain
 * marks. Reading drops carriage returns, so templates are handled with line feeds alone until the
 * writer adds the carriage returns on request. The printf filler takes each conversion apart and
 * checks it against the typed argument before snprintf is given it. No state is kept between
 * calls.
 */
#include "apps/Wendrel/FichiersTexte.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/files/LignesTexte.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"

// Lines are appended: what the vector already holds stays in front, so a caller that wants this
// file alone passes an empty vector.
bool LitLignes(const CString& chemin, std::vector<CString>& lignes)
{
    FILE* f = OuvreFichier(chemin, "rt");
    if (!f) return false;
    std::string ligne;
    while (LitLigneBrute(f, ligne)) {
        while (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        lignes.push_back(CString(ligne.c_str(), int(ligne.size())));
    }
    std::fclose(f);
    return true;
}

CString LitModele(const CString& chemin)
{
    std::vector<CString> lignes;
    // The result can be ignored, since a file that does not open adds no line. A last line without
    // a line end gains one: "a\r\nb" comes back as "a\nb\n".
    LitLignes(chemin, lignes);
    CString texte;
    for (const CString& l : lignes) texte += l + "\n";
    return texte;
}

bool EcritTexte(const CString& chemin, const CString& texte, bool crlf)
{
    FichierSortie f;
    if (!f.Ouvre(chemin)) return false;
    CString t = texte;
    if (crlf) {
        // Existing pairs are reduced first, or the next replacement would turn "\r\n" into
        // "\r\r\n".
        t.Replace("\r\n", "\n");
        t.Replace("\n", "\r\n");
    }
    if (!t.IsEmpty() && std::fwrite(t.c_str(), 1, size_t(t.GetLength()), f.GetFlux()) != size_t(t.GetLength())) {
        f.Abandonne();
        return false;
    }
    return f.Termine();
}

bool FormateModele(const CString& modele, const std::vector<ArgumentModele>& arguments, CString& texte)
{
    texte.Empty();
    std::string sortie;
    const char* p = modele.c_str();
    size_t suivant = 0;
    while (*p) {
        if (*p != '%') {
            sortie += *p++;
            continue;
        }
        if (p[1] == '%') {
            sortie += '%';
            p += 2;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        const char* debut = p++;
        while (*p && std::strchr("-+ #0'", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        std::string longueur;
        while (*p && std::strchr("hlLqjzt", *p)) longueur += *p++;
        const char conversion = *p;
        // A lone percent sign at the end must be refused here: strchr also finds the null
        // character, at the end of its list.
        if (!conversion || suivant >= arguments.size()) return false;
        ++p;
        // The directive loses its length and conversion letters: "%-6hd" gives "%-6". The integer
        // branch then adds "l" and the letter, because the argument is a long whatever length the
        // template asked for.
        std::string directive(debut, size_t(p - debut - 1 - longueur.size()));
        const ArgumentModele& a = arguments[suivant++];
        char tampon[512];
        int n = -1;
        if (std::strchr("diuxXoc", conversion)) {
            if (a.type != ArgumentModele::Entier || (!longueur.empty() && longueur != "l" && longueur != "h"))
                return false;
            if (conversion == 'c')
                n = std::snprintf(tampon, sizeof tampon, (directive + 'c').c_str(),
                                  int(static_cast<unsigned char>(a.entier)));
            else
                n = std::snprintf(tampon, sizeof tampon, (directive + "l" + conversion).c_str(), a.entier);
        } else if (std::strchr("fFeEgGaA", conversion)) {
            if (a.type != ArgumentModele::Reel || (!longueur.empty() && longueur != "l")) return false;
            n = std::snprintf(tampon, sizeof tampon, (directive + conversion).c_str(), a.reel);
        } else if (conversion == 's') {
            if (a.type != ArgumentModele::Texte || !longueur.empty()) return false;
            std::string format = directive + "s";
            // Measured before it is written, so a text may be longer than the 512 bytes that bound
            // a number.
            const int besoin = std::snprintf(nullptr, 0, format.c_str(), a.texte.c_str());
            if (besoin < 0) return false;
            std::string t(size_t(besoin) + 1, '\0');
            std::snprintf(t.data(), t.size(), format.c_str(), a.texte.c_str());
            t.resize(size_t(besoin));
            sortie += t;
            continue;
        } else {
            return false; // %n, %p, '*' and the rest
        }
        if (n < 0 || n >= int(sizeof tampon)) return false;
        sortie.append(tampon, size_t(n));
    }
    texte = CString(sortie.c_str(), int(sortie.size()));
    return true;
}

CString RemplaceMarque(const CString& texte, const char* marque, const CString& valeur)
{
    CString r = texte;
    r.Replace(marque, valeur);
    return r;
}
