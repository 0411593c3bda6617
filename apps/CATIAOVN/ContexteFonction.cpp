#include "apps/CATIAOVN/ContexteFonction.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cad/ChampsCatia.h"
#include "platform/cad/InterfaceCatiaV4.h"

void codeEspace(std::string& texte)
{
    for (char& c : texte)
        if (c == ' ') c = kBlancCode;
}

void decodeEspace(std::string& texte)
{
    for (char& c : texte)
        if (c == kBlancCode) c = ' ';
}

void sansFin(std::string& texte)
{
    if (!texte.empty() && texte.back() == '\n') texte.pop_back();
}

std::string CheminContexteFonction()
{
    const char* home = std::getenv("HOME");
    const char* user = std::getenv("USER");
    if (!home || !user) return {};
    return std::string(home) + "/.catiaovn_" + user;
}

std::string TexteContexteFonction(const ContexteFonction& c)
{
    std::string fichier = c.fichier, modele = c.modele, filtre = c.filtre, ddn = c.ddn;
    for (std::string* t : {&fichier, &modele, &filtre, &ddn}) codeEspace(*t);
    std::string texte =
        fichier + "\n" + modele + "\n" + filtre + "\n" + std::to_string(c.filtres.size()) + "\n" + ddn + "\n";
    for (std::string f : c.filtres) {
        codeEspace(f);
        texte += f + "\n";
    }
    return texte;
}

bool DecoupeLignes(const std::string& texte, size_t largeur, size_t lignesMax, std::vector<std::string>& lignes,
                   std::string& raison)
{
    lignes.clear();
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        size_t longueur = fin - debut;
        if (longueur > 0 && texte[debut + longueur - 1] == '\r') --longueur;
        if (longueur > largeur) {
            raison = "line " + std::to_string(lignes.size() + 1) + " is longer than " + std::to_string(largeur) +
                     " characters";
            return false;
        }
        if (lignes.size() == lignesMax) {
            raison = "more than " + std::to_string(lignesMax) + " lines";
            return false;
        }
        lignes.push_back(texte.substr(debut, longueur));
        debut = fin + 1;
    }
    return true;
}

bool LitLignesBornees(const std::string& chemin, size_t largeur, size_t lignesMax, std::vector<std::string>& lignes,
                      std::string& raison)
{
    lignes.clear();
    FILE* f = std::fopen(chemin.c_str(), "rb");
    if (!f) {
        raison = std::strerror(errno);
        return false;
    }
    // The whole file, up to the most that lines of that count and width can hold.
    const size_t maximum = (largeur + 2) * lignesMax;
    std::string texte(maximum + 1, '\0');
    const size_t lus = std::fread(texte.data(), 1, texte.size(), f);
    const bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    if (erreur) {
        raison = "it cannot be read";
        return false;
    }
    if (lus > maximum) {
        raison = "it is longer than " + std::to_string(maximum) + " bytes";
        return false;
    }
    texte.resize(lus);
    return DecoupeLignes(texte, largeur, lignesMax, lignes, raison);
}

bool LitContexteFonction(const std::string& chemin, ContexteFonction& c, std::string& raison)
{
    std::vector<std::string> lignes;
    return LitLignesBornees(chemin, kLargeurNom, 5 + kFiltresContexteMax, lignes, raison) &&
           AnalyseContexteFonction(lignes, c, raison);
}

bool AnalyseContexteFonction(const std::vector<std::string>& lignes, ContexteFonction& c, std::string& raison)
{
    if (lignes.size() < 5) {
        raison = "it ends before its fifth line";
        return false;
    }
    const size_t largeurs[5] = {kLargeurNom, kLargeurNom, kLargeurNom, 3, kLargeurDdn};
    for (size_t i = 0; i < 5; ++i)
        if (lignes[i].size() > largeurs[i]) {
            raison = "line " + std::to_string(i + 1) + " is too long";
            return false;
        }
    const std::string& compte = lignes[3];
    int n = 0;
    for (char x : compte) {
        if (x < '0' || x > '9') {
            n = -1;
            break;
        }
        n = n * 10 + (x - '0');
    }
    if (compte.empty() || n < 1 || n > kFiltresContexteMax) {
        raison = "the filter count \"" + compte + "\" is not a number from 1 to " + std::to_string(kFiltresContexteMax);
        return false;
    }
    if (lignes.size() < 5 + size_t(n)) {
        raison = "it ends before its " + std::to_string(n) + " filters";
        return false;
    }
    c = ContexteFonction();
    c.fichier = lignes[0];
    c.modele = lignes[1];
    c.filtre = lignes[2];
    c.ddn = lignes[4];
    for (size_t i = 0; i < size_t(n); ++i) {
        const std::string& f = lignes[5 + i];
        if (f.size() > kLargeurFiltre) {
            raison =
                "filter " + std::to_string(i + 1) + " is longer than " + std::to_string(kLargeurFiltre) + " characters";
            return false;
        }
        c.filtres.push_back(f);
    }
    for (std::string* t : {&c.fichier, &c.modele, &c.filtre, &c.ddn}) decodeEspace(*t);
    for (std::string& f : c.filtres) decodeEspace(f);
    return true;
}

bool EcritParTemporaire(const std::string& chemin, const std::string& texte, std::string& raison)
{
    std::string modele = chemin + ".XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) {
        raison = std::strerror(errno);
        return false;
    }
    // The mode a plain creation would give.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::fchmod(fd, 0666 & ~masque);
    size_t fait = 0;
    int erreur = 0;
    while (fait < texte.size()) {
        const ssize_t n = ::write(fd, texte.data() + fait, texte.size() - fait);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            erreur = n < 0 ? errno : ENOSPC;
            break;
        }
        fait += size_t(n);
    }
    if (::close(fd) != 0 && !erreur) erreur = errno;
    if (!erreur && ::rename(modele.c_str(), chemin.c_str()) != 0) erreur = errno;
    if (erreur) {
        ::unlink(modele.c_str());
        raison = std::strerror(erreur);
        return false;
    }
    return true;
}

int ListeFiltresModele(int modele, int max, std::vector<std::string>& noms, std::vector<int>& adresses)
{
    noms = {"ALL"};
    adresses = {0};
    int precedent = 0, filtre = 0, fin = 0, erreur = 0;
    for (;;) {
        gisfil(&modele, &precedent, &filtre, &fin, &erreur);
        if (erreur) return erreur;
        if (fin == 1) return 0;
        if (int(noms.size()) >= max) return kFiltresTablePleine;
        char nom[72];
        int longueur = 0;
        giride(&modele, &filtre, &longueur, nom, &erreur);
        if (erreur) return erreur;
        noms.push_back(TexteCatia(nom, size_t(std::min(std::max(longueur, 0), 71))));
        adresses.push_back(filtre);
        precedent = filtre;
    }
}
