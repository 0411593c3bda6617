/*
 * Links the argument texts of a built-in to the variables they name and moves numbers between
 * those arrays and the geometry types. A caller first resolves the variable, then checks its
 * shape, and only then reads or writes elements, since the transfer functions index by flat
 * position without looking at the dimensions. Failed checks leave by exception, so code after a
 * check can rely on the shape.
 */
#include "controller/builtins/VariablesArguments.h"

#include "controller/builtins/CadreFonction.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/model/NCMachine.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The attribute lets the checks below end on this call; it holds because ErreurFatale throws.
[[noreturn]] void ErreurForme(CadreFonction& cadre, int position, const char* forme)
{
    ErreurFatale(cadre.GetUlvo(), TexteMessageFonctions(MsgInterpreteur::NOMBRE_ELEMENTS).c_str(), cadre.GetNom(),
                 position, forme);
}

CString Texte(int n)
{
    CString t;
    t.Format("%d", n);
    return t;
}

// The reference is writable even though the variable is const, so readers and writers share this
// access. A missing element stops with the error code but adds no message here.
CValeur& Element(const CMacroVar& v, int i)
{
    CValeur* e = v.GetElement(i);
    if (!e) throw CArret{ARRET_ERREUR};
    return *e;
}

} // namespace

CMacroVar* VariableArgument(CadreFonction& cadre, int i, int position)
{
    CValeur& nom = cadre.Valeur(i);
    CMacroVar* variable = nullptr;
    CMacro* macro = cadre.GetMacro();
    // A null variable counts as not found even when the search returns an index, so callers get a
    // usable pointer.
    if (macro && nom.IsTexte() && macro->ChercheParNom(nom, &variable) >= 0 && variable) return variable;
    // The report quotes the argument as written if it is text, otherwise its formatted value.
    const CString texte = nom.IsTexte() ? CString(nom.GetChaine()) : nom.Formate();
    ErreurFatale(cadre.GetUlvo(), TexteMessageFonctions(MsgInterpreteur::ARGUMENT_SANS_VARIABLE).c_str(),
                 cadre.GetNom(), position, texte.c_str());
}

void ExigeTableau(CadreFonction& cadre, const CMacroVar& v, int position, int n)
{
    if (v.GetNombreDimensions() == 1 && v.GetDimension(0) == n) return;
    ErreurForme(cadre, position, Texte(n).c_str());
}

void ExigeTableauMinimum(CadreFonction& cadre, const CMacroVar& v, int position, int n)
{
    if (v.GetNombreDimensions() == 1 && v.GetDimension(0) >= n) return;
    ErreurForme(cadre, position, Texte(n).c_str());
}

void ExigeRepere(CadreFonction& cadre, const CMacroVar& v, int position)
{
    if (v.GetNombreDimensions() == 2 && v.GetDimension(0) == 4 && v.GetDimension(1) == 3) return;
    ErreurForme(cadre, position, "4,3");
}

void ExigeScalaire(CadreFonction& cadre, const CMacroVar& v, int position)
{
    if (v.GetNombreDimensions() == 0) return;
    ErreurForme(cadre, position, "0");
}

int ExigePosition(CadreFonction& cadre, const CMacroVar& v, int position)
{
    CUlvo* ulvo = cadre.GetUlvo();
    NCMachine* machine = ulvo ? ulvo->GetDefinitionMachine() : nullptr;
    // Without a channel or a machine the count is 0: any one-dimensional array passes and the
    // transfers then copy nothing. With 5 registers an array of 8 passes, 5 is returned and the
    // last three elements stay untouched.
    const int n = machine ? machine->GetNbRegistres() : 0;
    if (v.GetNombreDimensions() == 1 && v.GetDimension(0) >= n) return n;
    ErreurFatale(ulvo, TexteMessageFonctions(MsgInterpreteur::REGISTRES_AU_MOINS).c_str(), cadre.GetNom(), position,
                 Texte(n).c_str());
}

void LitPosition(const CMacroVar& v, int n, NCMachinePosition& p)
{
    // The register count is set before the loop so that the position has its size when the values
    // arrive.
    p.SetNbRegistres(UINT(n));
    for (int i = 0; i < n; ++i) p.Set(UINT(i), Element(v, i).GetFloat());
}

void EcritPosition(CMacroVar& v, const NCMachinePosition& p, int n)
{
    for (int i = 0; i < n; ++i) Element(v, i).SetValeur(double(p.Get(UINT(i))));
}

NCRepere3D LitRepere(const CMacroVar& v)
{
    NCRepere3D r;
    // Each array row becomes a column of the frame: flat element 5 (row 1, column 2, from 0) goes
    // to r(3, 2), and the origin in elements 9 to 11 fills column 4.
    for (int ligne = 0; ligne < 4; ++ligne)
        for (int j = 0; j < 3; ++j) r(j + 1, ligne + 1) = Element(v, 3 * ligne + j).GetFloat();
    return r;
}

void EcritRepere(CMacroVar& v, const NCRepere3D& r)
{
    // Uses the same index mapping as LitRepere, so a frame written here reads back unchanged
    // within float precision; change both together.
    for (int ligne = 0; ligne < 4; ++ligne)
        for (int j = 0; j < 3; ++j) Element(v, 3 * ligne + j).SetValeur(double(r.GetValeur(j + 1, ligne + 1)));
}

NCVecteur3D LitVecteur(const CMacroVar& v)
{
    return NCVecteur3D(Element(v, 0).GetFloat(), Element(v, 1).GetFloat(), Element(v, 2).GetFloat());
}

void EcritVecteur(CMacroVar& v, const NCVecteur3D& p)
{
    Element(v, 0).SetValeur(double(p.x));
    Element(v, 1).SetValeur(double(p.y));
    Element(v, 2).SetValeur(double(p.z));
}

// The caller's buffer must have room for n floats.
void LitValeurs(const CMacroVar& v, float* valeurs, int n)
{
    for (int i = 0; i < n; ++i) valeurs[i] = Element(v, i).GetFloat();
}

void EcritValeurs(CMacroVar& v, const float* valeurs, int n)
{
    // Elements are written one by one, so a stop at a missing element leaves the earlier ones
    // already changed.
    for (int i = 0; i < n; ++i) Element(v, i).SetValeur(double(valeurs[i]));
}
