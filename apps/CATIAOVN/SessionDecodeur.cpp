/*
 * Carries the decoder's texts and errors to whoever runs it, and provides the output names, the
 * output folder and the log-on to CATIA. Formatted texts and errors shown as text all end in
 * affiche, which falls back on the standard output when the session has no interface.
 */
#include "apps/CATIAOVN/SessionDecodeur.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cad/InterfaceCatiaV4.h"

void InterfaceTerminal::Affiche(const char* texte)
{
    std::printf("%s", texte);
    // Flushed so that a question without a final newline shows before the answer is awaited.
    std::fflush(stdout);
}

void affiche(SessionCatia& s, const char* texte)
{
    if (s.interface) {
        s.interface->Affiche(texte);
        return;
    }
    InterfaceTerminal().Affiche(texte);
}

void AfficheFormat(SessionCatia& s, const char* format, ...)
{
    char tampon[4096];
    va_list args;
    va_start(args, format);
    // A text longer than 4095 characters is cut there.
    std::vsnprintf(tampon, sizeof tampon, format, args);
    va_end(args);
    affiche(s, tampon);
}

void interceptErreur(SessionCatia& s, int code)
{
    if (!s.interface || !s.interface->ErreursEnTexte()) {
        gilerr(&code);
        return;
    }
    // The lines have 70 characters and no terminator: they are blanked first and later copied by
    // length.
    char lignes[10][70];
    for (auto& l : lignes)
        for (char& c : l) c = ' ';
    int nombre = 0, statut = 0;
    guerlm(&code, lignes, &nombre, &statut);
    // A status above 4 turns to the short text, in one line; if the status is still not zero,
    // nothing is shown.
    if (statut > 4) {
        nombre = 1;
        guersm(&code, lignes[0], &statut);
    }
    if (statut != 0) return;
    for (int i = 0; i < nombre && i < 10; ++i) {
        const std::string texte = "\n  " + std::string(lignes[i], 70) + "\n";
        affiche(s, texte.c_str());
    }
}

std::string model_dir()
{
    const char* modele = std::getenv("XHMODEL");
    const char* chemin = std::getenv("XHMPATH");
    if (modele) return std::string(modele) + "/";
    if (chemin) return std::string(chemin) + "/";
    return "./";
}

std::string i_extension(const std::string& nom, const char* extension, int mode)
{
    const size_t n = std::strlen(extension);
    const bool finit = nom.size() > n && nom.compare(nom.size() - n, n, extension) == 0;
    if (mode >= 1) return finit ? nom : nom + extension;
    return finit ? nom.substr(0, nom.size() - n) : nom;
}

int OuvreSessionCatia(bool afficheErreur)
{
    catgeo();
    char blancs[3][8];
    std::memset(blancs, ' ', sizeof blancs);
    const char* groupe = std::getenv("GRP");
    const char* utilisateur = std::getenv("LOGNAME");
    int erreur = 0;
    glogon(blancs[0], blancs[1], blancs[2], groupe ? groupe : "", utilisateur ? utilisateur : "", &erreur);
    if (erreur && afficheErreur) gilerr(&erreur);
    return erreur;
}
