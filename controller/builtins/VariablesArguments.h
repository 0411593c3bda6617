#pragma once
// Arguments of the kinematics built-ins that name variables of the running macro instead of
// carrying values, and the shapes they must have: a position array (element i holds register
// i - 1), a frame array (4 rows of 3: X, Y and Z axes, then the origin), a vector array (3) and
// a solution array (5). Every check reports its message and throws 3.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/state/NCMachinePosition.h"

class CadreFonction;
class CMacroVar;

// The variable that argument i (from 0) names; [16,0,102,0] with the position and the text
// when it names none.
CMacroVar* VariableArgument(CadreFonction& cadre, int i, int position);
// A one-dimensional array of exactly n elements, else [16,0,190,0] with the position and n.
void ExigeTableau(CadreFonction& cadre, const CMacroVar& v, int position, int n);
// A one-dimensional array of at least n elements, else [16,0,190,0] with the position and n.
void ExigeTableauMinimum(CadreFonction& cadre, const CMacroVar& v, int position, int n);
// 4 x 3, else [16,0,190,0] with "4,3".
void ExigeRepere(CadreFonction& cadre, const CMacroVar& v, int position);
// A scalar, else [16,0,190,0] with "0".
void ExigeScalaire(CadreFonction& cadre, const CMacroVar& v, int position);
// One dimension and at least the channel's register count, else [16,0,206,0] with the
// count written with "%d". Returns that count.
int ExigePosition(CadreFonction& cadre, const CMacroVar& v, int position);

// Element values read (a string or an undefined element raises the value errors) and written.
void LitPosition(const CMacroVar& v, int n, NCMachinePosition& p);
void EcritPosition(CMacroVar& v, const NCMachinePosition& p, int n);
NCRepere3D LitRepere(const CMacroVar& v);
void EcritRepere(CMacroVar& v, const NCRepere3D& r);
NCVecteur3D LitVecteur(const CMacroVar& v);
void EcritVecteur(CMacroVar& v, const NCVecteur3D& p);
void LitValeurs(const CMacroVar& v, float* valeurs, int n);
void EcritValeurs(CMacroVar& v, const float* valeurs, int n);
