#include "services/paths/OperationsFichier.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "core/files/LignesTexte.h"
#include "core/containers/NCListeD.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/OuvreFichier.h"

bool CopieFichier(const char* source, const char* cible)
{
    CString s(source), c(cible);
    if (s.IsEmpty() || c.IsEmpty() || s == c) return false;
    const CString lu = ResoudCheminRaccourci(s);
    // Both names may be one file under other spellings or through a link: the copy would
    // then replace the file it reads.
    struct stat ss, sc;
    if (WinStat(lu, &ss) == 0 && WinStat(c, &sc) == 0 && ss.st_dev == sc.st_dev && ss.st_ino == sc.st_ino) return false;
    // Written beside the target and renamed over it, so a failed copy leaves the old target
    // whole and a link at the target is replaced rather than written through.
    CString erreur;
    return CopieFichierSur(lu, c, erreur);
}

bool CompteLignesFichier(const char* chemin, int& nombre)
{
    nombre = 0;
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    char tampon[1000];
    char dernier = '\n';
    for (;;) {
        size_t n = std::fread(tampon, 1, sizeof tampon, f);
        for (size_t i = 0; i < n; ++i)
            if (tampon[i] == '\n') ++nombre;
        if (n > 0) dernier = tampon[n - 1];
        if (n < sizeof tampon) break;
    }
    bool ok = !std::ferror(f);
    if (ok && dernier != '\n') ++nombre;
    if (std::fclose(f) != 0) ok = false;
    return ok;
}

bool LitFichierTexte(const char* chemin, CStringList* liste)
{
    if (!liste) return false;
    FILE* f = OuvreFichier(chemin, "r");
    if (!f) return false;
    std::string ligne;
    bool finDeLigne = false;
    while (LitLigneBrute(f, ligne, &finDeLigne)) {
        for (char& c : ligne)
            if (c == '\r') c = ' ';
        if (finDeLigne) ligne += ' ';
        liste->AddTail(ligne.c_str());
    }
    std::fclose(f);
    return true;
}

bool DateFichier(const char* chemin, time_t& date)
{
    struct stat st;
    if (WinStat(chemin, &st) != 0) return false;
    date = st.st_mtime;
    return true;
}

CString LitValeurCle(NCListeD<CString>& liste, const char* cle)
{
    CString prefixe = CString(cle) + "=";
    prefixe.MakeLower();
    for (auto* n = liste.GetPremier(); n; n = n->Suivant()) {
        CString s = n->valeur;
        s.Remove(' ');
        s.MakeLower();
        if (s.Left(prefixe.GetLength()) != prefixe) continue;
        CString valeur = s.Mid(prefixe.GetLength());
        if (!valeur.IsEmpty() && valeur[valeur.GetLength() - 1] == '\n') valeur = valeur.Left(valeur.GetLength() - 1);
        return valeur;
    }
    return CString();
}
