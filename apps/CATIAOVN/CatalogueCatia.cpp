#include "apps/CATIAOVN/CatalogueCatia.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The number and the text of a message line, false for a comment: "[" before any "-", the
// digits right after the first "[", the text after the first "]".
bool LigneMessage(const std::string& ligne, int& numero, std::string& texte)
{
    const size_t crochet = ligne.find('['), tiret = ligne.find('-');
    if (crochet == std::string::npos || (tiret != std::string::npos && tiret < crochet)) return false;
    size_t i = crochet + 1;
    if (i >= ligne.size() || !std::isdigit(static_cast<unsigned char>(ligne[i]))) return false;
    long n = 0;
    while (i < ligne.size() && std::isdigit(static_cast<unsigned char>(ligne[i])) && n < 100000)
        n = n * 10 + (ligne[i++] - '0');
    if (n >= 100000) return false;
    const size_t ferme = ligne.find(']');
    if (ferme == std::string::npos) return false;
    numero = int(n);
    texte = ligne.substr(ferme + 1);
    return true;
}

} // namespace

void message_main(text_info& info, const char* fichier, const char*)
{
    info = text_info();
    const char* dossier = std::getenv("XAPPLRESDIR");
    const char* langue = std::getenv("LANG");
    if (!dossier) std::printf("Erreur : variable d'environnement XAPPLRESDIR non definie\n");
    if (!langue) std::printf("Erreur : variable d'environnement LANG non definie\n");
    if (!dossier || !langue) return;
    const std::string chemin = std::string(dossier) + "/" + langue + "/" + fichier;
    std::ifstream f(chemin);
    if (!f) {
        std::printf("file %s does not exist\n", chemin.c_str());
        return;
    }
    std::ostringstream texte;
    texte << f.rdbuf();
    ChargeCatalogue(info, texte.str(), fichier);
}

void ChargeCatalogue(text_info& info, const std::string& contenu, const char* fichier)
{
    info = text_info();
    std::istringstream f(contenu);
    std::vector<std::pair<int, std::string>> lignes;
    std::string ligne, texte;
    int plusGrand = -1, numero = 0;
    while (std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (!LigneMessage(ligne, numero, texte)) continue;
        plusGrand = std::max(plusGrand, numero);
        lignes.emplace_back(numero, ligne);
    }
    info.absent = false;
    info.textes.assign(size_t(plusGrand + 1), std::string());
    info.presents.assign(size_t(plusGrand + 1), false);
    for (const auto& [n, l] : lignes) {
        if (info.presents[size_t(n)]) {
            std::printf(" duplicate message (%s) in %s\n", l.c_str(), fichier);
            return;
        }
        LigneMessage(l, numero, texte);
        info.textes[size_t(n)] = texte;
        info.presents[size_t(n)] = true;
    }
}

const char* g_str(text_info& info, int numero)
{
    if (info.absent) return "[?]";
    if (numero >= 0 && numero < int(info.textes.size()) && info.presents[size_t(numero)])
        return info.textes[size_t(numero)].c_str();
    char t[64];
    std::snprintf(t, sizeof t, " %d empty msg.MENU ", numero);
    info.placeholder = t;
    return info.placeholder.c_str();
}
