/*
 * Turns numbers, angles, vectors, frames and axis names into short texts and back. Real numbers
 * inside the composite texts go through FormateReel, so they share its four-decimal form, and
 * parsing goes through NCLecteurNombres, where a text without a leading number gives 0. Angles are
 * radians in memory and degrees in text. The IsTexte tests look at single characters only and do
 * not parse.
 */
#include "core/files/TexteValeurs.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/files/NombresTexte.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

namespace {

const char* const NomsAxes[] = {"X", "Y", "Z"};
const char* const DirectionsAxes[] = {"X+", "X-", "Y+", "Y-", "Z+", "Z-"};

// Checks characters, not form: "1-2" passes as an integer text. A null text passes like an empty
// one. Reading as unsigned char keeps bytes above 127 positive, and they match none of the
// accepted ranges.
bool TousDans(const char* texte, bool (*accepte)(unsigned char))
{
    if (!texte) return true;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(texte); *c; ++c)
        if (!accepte(*c)) return false;
    return true;
}

bool IsChiffre(unsigned char c) { return c >= '0' && c <= '9'; }

bool IsCaractereEntier(unsigned char c) { return c == ' ' || c == '+' || c == '-' || IsChiffre(c); }

bool IsCaractereReel(unsigned char c) { return IsCaractereEntier(c) || c == '.' || c == 'E' || c == 'e'; }

bool IsCaractereNom(unsigned char c)
{
    return c == ' ' || c == '-' || c == '_' || IsChiffre(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// What follows the number is ignored, so "12abc" gives 12; a value beyond int is brought to the
// nearest bound.
int LitEntier(const char* texte)
{
    int valeur = 0;
    NCLecteurNombres lecteur(texte);
    if (!lecteur.Lit(valeur)) return 0;
    return valeur;
}

float LitReel(const char* texte)
{
    float valeur = 0;
    NCLecteurNombres lecteur(texte);
    if (!lecteur.Lit(valeur)) return 0;
    return valeur;
}

void LitAngle(const char* texte, float& radians) { radians = float(double(LitReel(texte)) * NCDegresVersRadians); }

void FormateEntier(CString& texte, int valeur) { texte.Format("%d", valeur); }

// Prints four decimals, then trims both ends: 2.5 goes from " 2.5000" to " 2.5" to "2.5". For 100
// the zeros are cut back to "100." and then the point goes, which stops the trimming before the
// zeros of the whole part.
void FormateReel(CString& texte, float valeur)
{
    if (valeur == 0.0f) {
        texte = "0";
        return;
    }
    // The longest float takes 45 characters: a sign, 39 digits, the point and four decimals.
    char tampon[64];
    int n = std::snprintf(tampon, sizeof tampon, "%7.4f", double(valeur));
    if (n < 0) n = 0;
    if (n >= int(sizeof tampon)) n = int(sizeof tampon) - 1;
    while (n > 0 && tampon[n - 1] == '0') --n;
    if (n > 0 && tampon[n - 1] == '.') --n;
    int debut = 0;
    while (debut < n && tampon[debut] == ' ') ++debut;
    texte = CString(tampon + debut, n - debut);
}

CString TexteEntier(int valeur)
{
    CString t;
    FormateEntier(t, valeur);
    return t;
}

CString TexteReel(float valeur)
{
    CString t;
    FormateReel(t, valeur);
    return t;
}

void FormateReelLargeur(CString& texte, float valeur, int largeur)
{
    FormateReel(texte, valeur);
    // Negative when the text is already wider than largeur; it is then left whole, never cut.
    int blancs = largeur - texte.GetLength();
    if (blancs > 20) blancs = 20;
    if (blancs > 0) texte += CString(' ', blancs);
}

void FormateReelArrondi(CString& texte, float valeur, int decimales)
{
    double facteur = std::pow(10.0, decimales);
    // With 2 decimals, 2.125 becomes 212.5, then 213, then 2.13. FormateReel still limits the
    // result to four decimals, whatever decimales asks for.
    FormateReel(texte, float(std::round(double(valeur) * facteur) / facteur));
}

void FormateDeuxChiffres(CString& texte, int valeur)
{
    if (valeur >= 0 && valeur <= 9)
        texte.Format("0%d", valeur);
    else
        texte.Format("%d", valeur);
}

void FormateAngle(CString& texte, float radians) { FormateReel(texte, float(double(radians) * NCRadiansVersDegres)); }

void FormateVecteur(CString& texte, const NCVecteur3D& v)
{
    CString x, y, z;
    FormateReel(x, v.x);
    FormateReel(y, v.y);
    FormateReel(z, v.z);
    texte = x + ", " + y + ", " + z;
}

void FormatePaireVecteurs(CString& texte, const NCVecteur3D& a, const NCVecteur3D& b)
{
    CString ta, tb;
    FormateVecteur(ta, a);
    FormateVecteur(tb, b);
    texte = "( " + ta + "; " + tb + ")";
}

void FormateRepere(CString& texte, const NCRepere3D& repere)
{
    texte.Empty();
    // GetValeur counts from 1: i is the row, j the column, and column 4 holds the origin. The last
    // row is constant and is written as text.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 4; ++j) {
            CString nombre;
            FormateReel(nombre, repere.GetValeur(i, j));
            if (j > 1) texte += ", ";
            texte += nombre;
        }
        texte += "\n";
    }
    texte += "0, 0, 0, 1\n";
}

NCVecteur3D LitVecteur(const char* texte)
{
    std::string reste = texte ? texte : "";
    float valeurs[3] = {0, 0, 0};
    // The first two numbers are cut off at their commas and the third is read from whatever
    // remains. Missing parts read as 0, so "1,2" gives (1, 2, 0); in "1,2,3,4" the third read
    // stops at the comma and gives 3.
    for (int i = 0; i < 2; ++i) {
        size_t virgule = reste.find(',');
        valeurs[i] = LitReel(reste.substr(0, virgule).c_str());
        reste = virgule == std::string::npos ? std::string() : reste.substr(virgule + 1);
    }
    valeurs[2] = LitReel(reste.c_str());
    return NCVecteur3D(valeurs[0], valeurs[1], valeurs[2]);
}

void FormateAxeValeurs(CString& texte, int axe, float a, float b, float c, float d)
{
    CString nom;
    FormateNomAxe(nom, axe);
    texte = "( " + nom;
    for (float valeur : {a, b, c, d}) {
        CString nombre;
        FormateReel(nombre, valeur);
        texte += ", " + nombre;
    }
    texte += ")";
}

void FormateNomAxe(CString& texte, int axe)
{
    if (axe >= 0 && axe < 3) texte = NomsAxes[axe];
}

int LitNomAxe(const char* texte)
{
    // Null falls into the same default as an unknown name, the Z axis.
    if (!texte) return 2;
    if (std::strcmp(texte, "X") == 0) return 0;
    if (std::strcmp(texte, "Y") == 0) return 1;
    return 2;
}

void FormateDirectionAxe(CString& texte, int direction)
{
    if (direction >= 0 && direction < 6) texte = DirectionsAxes[direction];
}

int LitDirectionAxe(const char* texte)
{
    if (!texte) return 6;
    for (int i = 0; i < 6; ++i)
        if (std::strcmp(texte, DirectionsAxes[i]) == 0) return i;
    // One past the last index, so FormateDirectionAxe given this answer leaves its text unchanged.
    return 6;
}

bool IsTexteEntier(const char* texte) { return TousDans(texte, IsCaractereEntier); }

bool IsTexteReel(const char* texte) { return TousDans(texte, IsCaractereReel); }

bool IsTexteNom(const char* texte) { return TousDans(texte, IsCaractereNom); }
