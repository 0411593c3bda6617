// Compiles a program's resource description into a C++ source: checks the description,
// embeds its text and the bitmaps it names (BMP files, or placeholders it draws), and
// defines the function that gives the program its resource module.
//
//   orvanix_compile_ressources <description> <source.cpp> <function> <depfile>
//
// A line "INCLUDE <file>" is replaced by that file's text (a path relative to the folder of the
// file that names it), so that each subsystem keeps its dialogs in a description of its own;
// "INCLUDE <header.h>" gives the names a C++ header defines (see DefinitionsEntete).
// Bitmap files stay relative to the folder of the main description.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/WinGdi.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/win32/WinCodePage.h"

namespace {

bool LitFichier(const std::string& chemin, std::string& contenu)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    contenu.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

std::string Dossier(const std::string& chemin)
{
    const size_t i = chemin.find_last_of('/');
    return i == std::string::npos ? std::string() : chemin.substr(0, i + 1);
}

// The names of a C++ header as DEFINE lines: each "NAME = number" enumerator and each
// "#define NAME number", so that the program's code and its resources share one list of
// names. Comments are skipped; other lines are ignored.
bool DefinitionsEntete(const std::string& chemin, std::string& texte, std::vector<std::string>& lus,
                       std::string& erreur)
{
    std::string contenu;
    if (!LitFichier(chemin, contenu)) {
        erreur = chemin + ": cannot be read";
        return false;
    }
    lus.push_back(chemin);
    static const std::regex enumerateur(R"(^\s*([A-Za-z_]\w*)\s*=\s*(0[xX][0-9A-Fa-f]+|\d+)\s*,?\s*$)");
    static const std::regex define(R"(^\s*#\s*define\s+([A-Za-z_]\w*)\s+(0[xX][0-9A-Fa-f]+|\d+)\s*$)");
    std::istringstream lignes(contenu);
    std::string ligne;
    bool commentaire = false;
    while (std::getline(lignes, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        // Block comments, then line comments, taken away.
        std::string utile;
        for (size_t i = 0; i < ligne.size(); ++i) {
            if (commentaire) {
                if (ligne.compare(i, 2, "*/") == 0) {
                    commentaire = false;
                    ++i;
                }
                continue;
            }
            if (ligne.compare(i, 2, "/*") == 0) {
                commentaire = true;
                ++i;
                continue;
            }
            if (ligne.compare(i, 2, "//") == 0) break;
            utile += ligne[i];
        }
        std::smatch m;
        if (std::regex_match(utile, m, enumerateur) || std::regex_match(utile, m, define))
            texte += "DEFINE " + m[1].str() + " " + m[2].str() + "\n";
    }
    return true;
}

// Expands the INCLUDE lines of a description, recording every file read; false with a message
// on an unreadable file or an include chain deeper than a few levels (a loop).
bool Developpe(const std::string& chemin, int profondeur, std::string& texte, std::vector<std::string>& lus,
               std::string& erreur)
{
    if (profondeur > 8) {
        erreur = chemin + ": INCLUDE nested too deep";
        return false;
    }
    std::string contenu;
    if (!LitFichier(chemin, contenu)) {
        erreur = chemin + ": cannot be read";
        return false;
    }
    lus.push_back(chemin);
    std::istringstream lignes(contenu);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        const size_t debut = ligne.find_first_not_of(" \t");
        if (debut != std::string::npos && ligne.compare(debut, 8, "INCLUDE ") == 0) {
            std::string nom = ligne.substr(debut + 8);
            while (!nom.empty() && (nom.back() == '\r' || nom.back() == ' ' || nom.back() == '\t')) nom.pop_back();
            nom.erase(0, nom.find_first_not_of(" \t"));
            if (nom.size() >= 2 && nom.front() == '"' && nom.back() == '"') nom = nom.substr(1, nom.size() - 2);
            if (nom.empty()) {
                erreur = chemin + ": INCLUDE needs a file";
                return false;
            }
            const bool entete = nom.size() > 2 && nom.compare(nom.size() - 2, 2, ".h") == 0;
            if (entete ? !DefinitionsEntete(Dossier(chemin) + nom, texte, lus, erreur)
                       : !Developpe(Dossier(chemin) + nom, profondeur + 1, texte, lus, erreur))
                return false;
            continue;
        }
        texte += ligne;
        texte += '\n';
    }
    return true;
}

void Ajoute32(std::vector<BYTE>& v, uint32_t x)
{
    for (int i = 0; i < 4; ++i) v.push_back(BYTE(x >> (8 * i)));
}

void Ajoute16(std::vector<BYTE>& v, uint16_t x)
{
    v.push_back(BYTE(x));
    v.push_back(BYTE(x >> 8));
}

// A 24-bit DIB of count cells side by side: each a coloured square framed in dark grey with
// a mark that tells the cells apart, on light grey (the colour toolbars make transparent).
std::vector<BYTE> ImageProvisoire(int largeur, int hauteur, int nombre)
{
    static const BYTE couleurs[][3] = {{200, 60, 50},  {50, 140, 60},  {50, 90, 190},  {210, 160, 30},
                                       {140, 60, 160}, {30, 150, 160}, {120, 120, 40}, {190, 90, 130}};
    const int total = largeur * nombre;
    const DWORD ligne = TailleLigneDIB(total, 24);
    std::vector<BYTE> dib;
    Ajoute32(dib, 40);
    Ajoute32(dib, uint32_t(total));
    Ajoute32(dib, uint32_t(hauteur));
    Ajoute16(dib, 1);
    Ajoute16(dib, 24);
    Ajoute32(dib, BI_RGB);
    Ajoute32(dib, ligne * uint32_t(hauteur));
    for (int i = 0; i < 4; ++i) Ajoute32(dib, 0);
    const size_t debut = dib.size();
    dib.resize(debut + size_t(ligne) * size_t(hauteur), 0);
    for (int y = 0; y < hauteur; ++y) {
        BYTE* rangee = dib.data() + debut + size_t(hauteur - 1 - y) * ligne;
        for (int x = 0; x < total; ++x) {
            const int cellule = x / largeur, cx = x % largeur;
            const BYTE* c = couleurs[cellule % 8];
            BYTE r = 192, g = 192, b = 192;
            const bool dedans = cx >= 2 && cx < largeur - 2 && y >= 2 && y < hauteur - 2;
            const bool bord = dedans && (cx == 2 || cx == largeur - 3 || y == 2 || y == hauteur - 3);
            if (bord) {
                r = g = b = 64;
            } else if (dedans) {
                r = c[0];
                g = c[1];
                b = c[2];
                // One light dot per cell number, along the top inner row.
                if (y == 4 && cx >= 4 && (cx - 4) % 2 == 0 && (cx - 4) / 2 <= cellule % 6) r = g = b = 255;
            }
            rangee[x * 3 + 0] = b;
            rangee[x * 3 + 1] = g;
            rangee[x * 3 + 2] = r;
        }
    }
    return dib;
}

void EcritOctets(std::ostream& o, const std::string& nom, const BYTE* octets, size_t taille)
{
    o << "const BYTE " << nom << "[] = {";
    for (size_t i = 0; i < taille; ++i) {
        if (i % 20 == 0) o << "\n   ";
        o << ' ' << unsigned(octets[i]) << ',';
    }
    if (taille == 0) o << " 0";
    o << "\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <description> <source.cpp> <function> <depfile>\n", argv[0]);
        return 2;
    }
    const std::string entree = argv[1], sortie = argv[2], fonction = argv[3], dependances = argv[4];
    std::string utf8, erreurInclusion;
    std::vector<std::string> descriptions;
    if (!Developpe(entree, 0, utf8, descriptions, erreurInclusion)) {
        std::fprintf(stderr, "%s\n", erreurInclusion.c_str());
        return 1;
    }
    const std::string texte = Utf8VersCp1252(utf8);
    NCModuleRessources module;
    CString erreur;
    if (!module.Lit(texte.data(), texte.size(), erreur)) {
        std::fprintf(stderr, "%s: %s\n", entree.c_str(), erreur.c_str());
        return 1;
    }

    std::ostringstream o;
    o << "// Generated from " << entree << " by orvanix_compile_ressources: do not edit.\n";
    o << "#include \"platform/ui/NCModuleRessources.h\"\n\nnamespace {\n\n";
    EcritOctets(o, "kTexte", reinterpret_cast<const BYTE*>(texte.data()), texte.size());
    std::vector<std::pair<UINT, std::string>> bitmaps;
    std::vector<std::string> fichiers;
    for (const auto& [id, fichier] : module.GetFichiersBitmaps()) {
        const std::string chemin = Dossier(entree) + fichier.c_str();
        std::string bmp;
        if (!LitFichier(chemin, bmp) || bmp.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) ||
            bmp[0] != 'B' || bmp[1] != 'M') {
            std::fprintf(stderr, "%s: bitmap %u: %s is not a readable BMP file\n", entree.c_str(), id, chemin.c_str());
            return 1;
        }
        BITMAPINFOHEADER entete;
        std::memcpy(&entete, bmp.data() + sizeof(BITMAPFILEHEADER), sizeof(entete));
        if (!IsEnTeteDIBLisible(entete)) {
            std::fprintf(stderr, "%s: bitmap %u: %s has a format the programs do not read\n", entree.c_str(), id,
                         chemin.c_str());
            return 1;
        }
        const std::string nom = "kBitmap" + std::to_string(id);
        EcritOctets(o, nom, reinterpret_cast<const BYTE*>(bmp.data()) + sizeof(BITMAPFILEHEADER),
                    bmp.size() - sizeof(BITMAPFILEHEADER));
        bitmaps.emplace_back(id, nom);
        fichiers.push_back(chemin);
    }
    for (const auto& p : module.GetImagesProvisoires()) {
        const std::vector<BYTE> dib = ImageProvisoire(p.largeur, p.hauteur, p.nombre);
        const std::string nom = "kBitmap" + std::to_string(p.id);
        EcritOctets(o, nom, dib.data(), dib.size());
        bitmaps.emplace_back(p.id, nom);
    }
    o << "\n} // namespace\n\nconst NCModuleRessources& " << fonction << "();\n\n";
    o << "const NCModuleRessources& " << fonction << "()\n{\n";
    o << "    static const NCModuleRessources module = [] {\n";
    o << "        NCModuleRessources m;\n        CString erreur;\n";
    o << "        m.Lit(reinterpret_cast<const char*>(kTexte), sizeof(kTexte), erreur);\n";
    for (const auto& [id, nom] : bitmaps)
        o << "        m.AjouteBitmap(" << id << ", " << nom << ", sizeof(" << nom << "));\n";
    o << "        return m;\n    }();\n    return module;\n}\n";

    std::ofstream f(sortie, std::ios::binary);
    f << o.str();
    if (!f) {
        std::fprintf(stderr, "%s: cannot be written\n", sortie.c_str());
        return 1;
    }
    std::ofstream d(dependances, std::ios::binary);
    d << sortie << ":";
    for (const std::string& c : descriptions) d << ' ' << c;
    for (const std::string& c : fichiers) d << ' ' << c;
    d << '\n';
    return 0;
}
