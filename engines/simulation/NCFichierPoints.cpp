/*
 * Measures the points of a text file against a state's objects and rewrites the file with the
 * distances. MesureFichierPoints drives the chain: read, split into lines, collect the points,
 * measure them, format, write. The line test LitPointFichier is used both to collect the points
 * and to rewrite the lines, which keeps the results in step with their lines.
 */
#include "engines/simulation/NCFichierPoints.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/containers/NCListeD.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/objects/NCObjet.h"

namespace {

constexpr float RAYON_RECHERCHE = 1e8f;
constexpr size_t LARGEUR_CHAMP = 19;

bool Separateur(char c) { return c == 0 || c == 8 || c == 9 || c == 10 || c == 13 || c == 32; }

// One field of a value, appended to the line; the field runs from `debut`.
void AjouteChamp(std::string& ligne, double v)
{
    const size_t debut = ligne.size();
    const double a = std::fabs(v);
    // Blanks and integer digits add up to seven for values below 1000000, which lines up the
    // decimal points: 12.5 gets five blanks before its two digits, 1234.5 three.
    const int blancs = a >= 100000 ? 1 : a >= 10000 ? 2 : a >= 1000 ? 3 : a >= 100 ? 4 : a >= 10 ? 5 : 6;
    ligne.append(size_t(blancs), ' ');
    ligne += v >= 0 ? " +" : " -";
    // Truncated to four decimals, after rounding away the float's last digits so that a value
    // such as 1.05 keeps its decimals.
    double entier = std::floor(a);
    // For 1.05f, stored as about 1.04999995, the fraction gives 50000 millionths, then 500,
    // printed as 0500 and trimmed to 05.
    long long dixmilliemes = std::llround((a - entier) * 1e6) / 100;
    // The rounding can reach a full unit: 2.9999998 gives 10000 here, which is carried to print
    // 3.0 rather than a five-digit fraction.
    if (dixmilliemes >= 10000) {
        entier += 1.0;
        dixmilliemes -= 10000;
    }
    // Large enough for the integer part of any finite double, which has at most 309 digits.
    char texte[400];
    std::snprintf(texte, sizeof texte, "%.0f.", entier);
    ligne += texte;
    std::snprintf(texte, sizeof texte, "%04lld", dixmilliemes);
    // Trailing zeros are trimmed but one digit stays, so 3 is printed as 3.0.
    std::string decimales = texte;
    while (decimales.size() > 1 && decimales.back() == '0') decimales.pop_back();
    ligne += decimales;
    // Pads short fields; a longer one is not cut, and the next field still begins with a blank.
    if (ligne.size() - debut < LARGEUR_CHAMP) ligne.append(LARGEUR_CHAMP - (ligne.size() - debut), ' ');
}

// The line without its line end.
std::string SansFin(std::string ligne)
{
    // The line feed goes first, so that the carriage return of a "\r\n" is then last and goes too.
    if (!ligne.empty() && ligne.back() == '\n') ligne.pop_back();
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    return ligne;
}

bool LitTexte(const char* chemin, std::string& texte)
{
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    char bloc[65536];
    for (size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;) texte.append(bloc, n);
    // A read of zero bytes means either the end or an error; this tells them apart. An empty file
    // is a success with an empty text.
    const bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    return !erreur;
}

} // namespace

bool LitPointFichier(const std::string& ligne, NCVecteur3D& point)
{
    if (ligne.find('*') != std::string::npos) return false;
    float valeurs[3];
    int n = 0;
    for (size_t i = 0; i < ligne.size() && n < 3;) {
        if (Separateur(ligne[i])) {
            ++i;
            continue;
        }
        size_t fin = i;
        while (fin < ligne.size() && !Separateur(ligne[fin])) ++fin;
        if (fin == ligne.size()) break; // no separator after the last number
        // Text that is not a number reads as 0, as with atof, so "X 2 3" followed by a line end is
        // the point 0, 2, 3.
        valeurs[n++] = float(std::strtod(ligne.substr(i, fin - i).c_str(), nullptr));
        i = fin;
    }
    if (n < 3) return false;
    point = NCVecteur3D(valeurs[0], valeurs[1], valeurs[2]);
    return true;
}

bool LitPointsFichier(const std::vector<std::string>& lignes, std::vector<NCVecteur3D>& points)
{
    points.clear();
    for (const std::string& l : lignes) {
        NCVecteur3D p;
        if (LitPointFichier(l, p)) points.push_back(p);
    }
    return !points.empty();
}

// Appends to both vectors without clearing them, so the caller passes them empty if indices are to
// match those of the points.
bool CalculeDistancesPoints(NCEtat* etat, const std::vector<NCVecteur3D>& points, std::vector<float>& distances,
                            std::vector<bool>& trouves)
{
    if (!etat) return false;
    NCTab<NCAttribut*>& attributs = etat->GetAttributs();
    for (const NCVecteur3D& p : points) {
        float meilleure = 100000000.0f;
        bool trouve = false;
        for (UINT i = 0; i < attributs.GetNombre(); ++i) {
            NCAttribut* a = attributs.GetElements()[i];
            if (!a) continue;
            // The list is deleted here at the end of each turn, while the objects it points to are
            // left alone.
            std::unique_ptr<NCListeD<NCObjetGraphique*>> objets(a->GetListeObjets());
            if (!objets) continue;
            // The point is brought into the attribute's frame, where its objects are queried; the
            // nearest point and the normal are used in that same frame.
            const NCVecteur3D q = a->GetRepereGlobal().Inverse().TransformePoint(p);
            for (auto* n = objets->GetPremier(); n; n = n->Suivant()) {
                auto* objet = dynamic_cast<NCObjet*>(n->valeur);
                NCVecteur3D proche, normale;
                if (!objet || !objet->PointLePlusProche(q, proche, normale, RAYON_RECHERCHE)) continue;
                // Compared by magnitude; the sign says on which side of the surface the point is.
                const NCVecteur3D d = q - proche;
                const float longueur = d.Norme();
                // With a best of -2, a length of 3 is refused and 1.5 is taken. On a tie the first
                // object found stays, and a NaN length is refused.
                if (!(std::fabs(meilleure) > longueur)) continue;
                // A point 2 below a surface whose normal points up gives a negative product, hence
                // -2.
                meilleure = d.ProduitScalaire(normale) < 0.0f ? -longueur : longueur;
                trouve = true;
            }
        }
        // Stored even when no object answered, to keep one entry per point; the value is then the
        // starting 1e8 and the flag tells it is not a distance.
        distances.push_back(meilleure);
        trouves.push_back(trouve);
    }
    return true;
}

std::string FormateLignePoint(float x, float y, float z, float distance, bool trouve)
{
    std::string ligne;
    AjouteChamp(ligne, x);
    AjouteChamp(ligne, y);
    AjouteChamp(ligne, z);
    if (trouve)
        AjouteChamp(ligne, distance);
    else
        ligne += "Invalid Calculation";
    return ligne;
}

std::vector<std::string> DecoupeLignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '\n' && texte[i] != '\r') continue;
        // Takes "\r\n" as one line end, so "a\r\nb" gives two lines and not an empty one between
        // them.
        if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        lignes.push_back(texte.substr(debut, i + 1 - debut));
        debut = i + 1;
    }
    if (debut < texte.size()) lignes.push_back(texte.substr(debut));
    return lignes;
}

int MesureFichierPoints(NCEtat* etat, const char* chemin, std::string* texte)
{
    std::string entree;
    if (!chemin || !LitTexte(chemin, entree)) return POINTS_FICHIER_ILLISIBLE;
    const std::vector<std::string> lignes = DecoupeLignes(entree);
    std::vector<NCVecteur3D> points;
    if (!LitPointsFichier(lignes, points)) return POINTS_AUCUN;
    std::vector<float> distances;
    std::vector<bool> trouves;
    if (!CalculeDistancesPoints(etat, points, distances, trouves)) return POINTS_SANS_ETAT;
    std::string sortie;
    size_t suivant = 0;
    for (const std::string& l : lignes) {
        NCVecteur3D p;
        if (LitPointFichier(l, p)) {
            sortie += FormateLignePoint(p.x, p.y, p.z, distances[suivant], trouves[suivant]);
            // Moves on for point lines only, since comment lines have no distance.
            ++suivant;
        } else {
            // The original line end is dropped and "\n" added below, so the rewritten file has
            // "\n" throughout, after the last line too.
            sortie += SansFin(l);
        }
        sortie += '\n';
    }
    FichierSortie fichier;
    // Written as bytes: a line may hold NUL characters.
    if (!fichier.Ouvre(chemin) || std::fwrite(sortie.data(), 1, sortie.size(), fichier.GetFlux()) != sortie.size() ||
        !fichier.Termine())
        return POINTS_ECRITURE_IMPOSSIBLE;
    // Set after the file has been completed, so the caller's text is unchanged on every failure.
    if (texte) *texte = sortie;
    return POINTS_MESURES;
}
