#pragma once
// Formatting and parsing of values as the short texts of dialogs, reports and files.
// Numbers are written and read in the "C" locale.
#include "core/geometry/NCAngle.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/mfc/CString.h"

class NCRepere3D;

// "%d" / "%f"; 0 when the text does not start with a number.
int LitEntier(const char* texte);
float LitReel(const char* texte);
// LitReel of the text in degrees, in radians.
void LitAngle(const char* texte, float& radians);

void FormateEntier(CString& texte, int valeur);
// Four decimals at most, trailing zeros and a trailing '.' removed; 0 gives "0".
void FormateReel(CString& texte, float valeur);
// The same texts returned.
CString TexteEntier(int valeur);
CString TexteReel(float valeur);
// FormateReel, then blanks up to the width (at most 20).
void FormateReelLargeur(CString& texte, float valeur, int largeur);
// The value rounded half away from zero to the given number of decimals, then FormateReel.
void FormateReelArrondi(CString& texte, float valeur, int decimales);
// "00", "01" ... "09" for 0 to 9, "%d" otherwise.
void FormateDeuxChiffres(CString& texte, int valeur);
void FormateAngle(CString& texte, float radians);
// "x, y, z".
void FormateVecteur(CString& texte, const NCVecteur3D& v);
// "( a; b)".
void FormatePaireVecteurs(CString& texte, const NCVecteur3D& a, const NCVecteur3D& b);
// Four lines ended by "\n": the x, y and z components of the axes and the origin, then
// "0, 0, 0, 1".
void FormateRepere(CString& texte, const NCRepere3D& repere);
// Three numbers separated by ','.
NCVecteur3D LitVecteur(const char* texte);
// "( axis, a, b, c, d)".
void FormateAxeValeurs(CString& texte, int axe, float a, float b, float c, float d);
// 0 "X", 1 "Y", 2 "Z"; another index leaves the text unchanged.
void FormateNomAxe(CString& texte, int axe);
// "X" 0, "Y" 1, anything else 2 (case matters).
int LitNomAxe(const char* texte);
// 0 "X+", 1 "X-", 2 "Y+", 3 "Y-", 4 "Z+", 5 "Z-"; another index leaves the text unchanged.
void FormateDirectionAxe(CString& texte, int direction);
// The index of FormateDirectionAxe; 6 for anything else.
int LitDirectionAxe(const char* texte);
// True when every character is a blank, '+', '-' or a digit (true for an empty text).
bool IsTexteEntier(const char* texte);
// The same with '.', 'E' and 'e' also allowed.
bool IsTexteReel(const char* texte);
// True when every character is a blank, '-', a digit, an ASCII letter or '_'.
bool IsTexteNom(const char* texte);
