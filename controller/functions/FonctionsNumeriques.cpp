// The numeric, vector and frame built-ins: mathematical functions, 3-D vectors held in
// arrays of three elements and frames held in arrays of 4 x 3 elements (rotation rows, then
// the origin row; a point p becomes p . R + t). Writing the frame variable MTRX also moves
// the channel's inclined work plane.
#include <algorithm>
#include <cmath>
#include <string>

#include "controller/ulvo/MessagesDecodage.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/functions/FonctionsGenerales.h"
#include "controller/functions/OutilsFonctions.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/running/NCMachineCanal.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

using Args = ArgumentsFonction<10>;

// Factors between the units: 90 * kDegre is about 1.5708 radians, and kRadian converts back.
constexpr double kDegre = 0.017453292519943295;
constexpr double kRadian = 57.29577951308232;
constexpr int kIdMtrx = VS_MTRX;

CUlvo* U(CMacro* m) { return Controleur(m); }
// False without a controller, so angles are then taken as radians.
bool Degres(CMacro* m) { return U(m) && U(m)->GetDefinition().GetModeAngle() == 2; }

// ---------------------------------------------------------------------------------------
// Numeric functions

struct Fonction {
    int code;
    const char* nom;
    int valeurs;
};
// The last field is the exact number of arguments required. A code added here also needs a case in
// the switch of NUMERIQUE, whose default computes ATAN2, and an entry in the installation table.
constexpr Fonction kFonctions[] = {{4, "SQRT", 1},  {10, "SIN", 1},  {11, "COS", 1}, {12, "TAN", 1},   {20, "ATAN", 1},
                                   {25, "ASIN", 1}, {26, "ACOS", 1}, {27, "ABS", 1}, {174, "ATAN2", 2}};

void NUMERIQUE(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur* resultat, char**)
{
    const Fonction* fonction = nullptr;
    for (const Fonction& k : kFonctions)
        if (k.code == f.code) fonction = &k;
    if (!fonction) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::FONCTION_NUMERIQUE_INCONNUE).c_str(), f.code);
        throw CArret{ARRET_ERREUR};
    }
    Args a(argument);
    if (a.n != fonction->valeurs) ErreurNombre(U(m), fonction->nom, fonction->valeurs);
    bool indefini = false;
    for (int i = 0; i < a.n; ++i) {
        // An argument can evaluate without failing and still be undefined. The loop goes on in
        // that case, so a later argument that cannot be evaluated is still reported.
        if (!Evaluateur(m)->EvalueDeuxFois(a.v[i])) ErreurValeur(U(m), fonction->nom, i + 1);
        indefini = indefini || !a.v[i].IsDefinie();
    }
    resultat->Libere();
    // An undefined argument gives no error: the function returns with the result just released and
    // no number set.
    if (indefini) return;
    const double x = a.v[0].GetReel();
    const double y = a.n > 1 ? a.v[1].GetReel() : 0.0;
    // Only SIN, COS and TAN use angle; the inverse functions take x as it is and convert their
    // result through versDegres.
    const double angle = Degres(m) ? x * kDegre : x;
    const double versDegres = Degres(m) ? kRadian : 1.0;
    // Within a thousandth outside their domain (the rounding of a computed argument), SQRT,
    // ASIN and ACOS take its bound, as the expression reader does; further out, and for any
    // result that is not a finite number, a value error: it would reach the axes.
    const bool domaine = (f.code != 4 || x >= -0.001) && ((f.code != 25 && f.code != 26) || std::fabs(x) <= 1.001);
    if (!domaine || !std::isfinite(x) || !std::isfinite(y)) CValeur::Erreur(CValeur::ERREUR_NON_FINI);
    // Used by ASIN and ACOS only: 1.0005 becomes 1 and ASIN gives 90 degrees, where
    // std::asin(1.0005) would give NaN.
    const double borne = std::clamp(x, -1.0, 1.0);
    double r = 0.0;
    switch (f.code) {
    // A slightly negative argument that passed the domain test, such as -0.0005, gives 0 instead
    // of NaN.
    case 4: r = std::sqrt(std::max(x, 0.0)); break;
    case 10: r = std::sin(angle); break;
    case 11: r = std::cos(angle); break;
    case 12: r = std::tan(angle); break;
    case 20: r = std::atan(x) * versDegres; break;
    case 25: r = std::asin(borne) * versDegres; break;
    case 26: r = std::acos(borne) * versDegres; break;
    case 27: r = std::fabs(x); break;
    // ATAN2 takes the ordinate first: ATAN2(1, 0) is 90 degrees and ATAN2(0, 1) is 0.
    default: r = std::atan2(x, y) * versDegres; break;
    }
    if (!std::isfinite(r)) CValeur::Erreur(CValeur::ERREUR_NON_FINI);
    resultat->SetValeur(r);
}

// ---------------------------------------------------------------------------------------
// Vectors (single precision)

bool IsVecteur(const CMacroVar* v) { return v->GetNombreDimensions() == 1 && v->GetDimension(0) == 3; }

// positionForme is the position reported for a wrong shape; a negative value means the same as
// position. VECPRODUCT passes 0 for its destination, so a shape error there shows 0 instead of 1.
CMacroVar* Vecteur(CMacro* m, const CValeur& v, const char* nom, int position, int positionForme = -1)
{
    CMacroVar* var = VariableNommee(m, v, nom, position);
    if (!IsVecteur(var)) ErreurForme(U(m), nom, positionForme >= 0 ? positionForme : position, "3");
    return var;
}

// Holds a copy of the elements, so a handler can write its destination after reading the operands,
// even when both are the same variable.
struct V3 {
    float c[3] = {0, 0, 0};
};
V3 Lit(const CMacroVar* v)
{
    V3 r;
    v->GetVecteur(r.c);
    return r;
}
void Ecrit(CMacroVar* v, const V3& x) { v->SetVecteur(x.c); }
float Longueur(const V3& v) { return std::sqrt(v.c[0] * v.c[0] + v.c[1] * v.c[1] + v.c[2] * v.c[2]); }

// Code 128 adds, the other code installed here subtracts. The result is the length of the vector
// written: (4,6,3) - (1,2,3) stores (3,4,0) and returns 5.
void VECSUB(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur* resultat, char**)
{
    const bool somme = f.code == 128;
    const char* nom = somme ? "VECADD" : "VECSUB";
    Args a(argument);
    if (a.n != 3) ErreurNombre(U(m), nom, 3);
    CMacroVar* d = Vecteur(m, a.v[0], nom, 1);
    const V3 va = Lit(Vecteur(m, a.v[1], nom, 2));
    const V3 vb = Lit(Vecteur(m, a.v[2], nom, 3));
    V3 r;
    for (int i = 0; i < 3; ++i) r.c[i] = somme ? va.c[i] + vb.c[i] : va.c[i] - vb.c[i];
    Ecrit(d, r);
    resultat->SetValeur(double(Longueur(r)));
}

// Code 127 divides the variable by its length in place; the other code leaves it alone. Both
// return the length measured before the division: (3,4,0) becomes (0.6,0.8,0) and gives 5.
void VECNORM(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur* resultat, char**)
{
    const bool divise = f.code == 127;
    const char* nom = divise ? "VECNORM" : "GETVECNORM";
    Args a(argument);
    if (a.n != 1) ErreurNombre(U(m), nom, 1);
    CMacroVar* v = Vecteur(m, a.v[0], nom, 1);
    V3 x = Lit(v);
    const float l = Longueur(x);
    if (divise) {
        for (float& c : x.c) c /= l;
        Ecrit(v, x);
    }
    resultat->SetValeur(double(l));
}

void VECUNIT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    // Only a missing argument is refused; arguments after the second are ignored. The count must
    // be checked before a.v[1] is used as the source.
    if (a.n < 2) CValeur::Erreur(CValeur::ERREUR_INDEFINIE); // the vector is missing
    // The source is looked up before the destination, so when both are wrong the error names
    // argument 2.
    const V3 v = Lit(Vecteur(m, a.v[1], "VECUNIT", 2));
    CMacroVar* d = Vecteur(m, a.v[0], "VECUNIT", 1);
    NCVecteur3D n(v.c[0], v.c[1], v.c[2]);
    n.Normalise();
    V3 r;
    r.c[0] = n.x, r.c[1] = n.y, r.c[2] = n.z;
    Ecrit(d, r);
}

void VECSCALAR(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    Args a(argument);
    if (a.n != 2) ErreurNombre(U(m), "VECSCALAR", 2);
    const V3 va = Lit(Vecteur(m, a.v[0], "VECSCALAR", 1));
    const V3 vb = Lit(Vecteur(m, a.v[1], "VECSCALAR", 2));
    // The sum is computed in single precision and widened afterwards: (1,2,3) and (4,5,6) give 32.
    resultat->SetValeur(double(va.c[0] * vb.c[0] + va.c[1] * vb.c[1] + va.c[2] * vb.c[2]));
}

void VECPRODUCT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 3) ErreurNombre(U(m), "VECPRODUCT", 3);
    // The operands are the second and third arguments, and their order matters: exchanging them
    // reverses the result. Both are copied before the destination is written, so it may be one of
    // them.
    const V3 va = Lit(Vecteur(m, a.v[1], "VECPRODUCT", 2, 2));
    const V3 vb = Lit(Vecteur(m, a.v[2], "VECPRODUCT", 3, 3));
    CMacroVar* d = Vecteur(m, a.v[0], "VECPRODUCT", 1, 0);
    const NCVecteur3D p =
        NCVecteur3D(va.c[0], va.c[1], va.c[2]).ProduitVectoriel(NCVecteur3D(vb.c[0], vb.c[1], vb.c[2]));
    V3 r;
    r.c[0] = p.x, r.c[1] = p.y, r.c[2] = p.z;
    Ecrit(d, r);
}

void VECSCALE(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 3) ErreurNombre(u, "VECSCALE", 3);
    // a and b are each a number or a variable: the number is tried first, silently.
    struct Operande {
        bool nombre = false;
        float x = 0;
        CMacroVar* variable = nullptr;
    } o[2];
    for (int k = 0; k < 2; ++k) {
        // The trial works on a copy, because a.v[k + 1] must still hold the variable's name for
        // the lookup below if it is no number.
        CValeur essai(a.v[k + 1]);
        // The earlier state is kept and put back after the try, whether or not CArret was caught,
        // so a caller that was already mute stays mute.
        const bool muet = u->GetDrapeaux().IsMuet();
        u->GetDrapeaux().SetMuet(true);
        try {
            o[k].nombre = Evaluateur(m)->EvalueFloat(essai, o[k].x);
        } catch (const CArret&) {
            o[k].nombre = false;
        }
        u->GetDrapeaux().SetMuet(muet);
        if (o[k].nombre) continue;
        o[k].variable = VariableNommee(m, a.v[k + 1], "VECSCALE", k + 2);
        const int n = o[k].variable->GetNombreElements();
        // One element can serve as a factor and three as a vector; other sizes and arrays of
        // several dimensions are refused.
        if (o[k].variable->GetNombreDimensions() != 1 || (n != 1 && n != 3))
            ErreurForme(u, "VECSCALE", k + 2, "1 ou 3");
    }
    CMacroVar* d = VariableNommee(m, a.v[0], "VECSCALE", 1);
    if (!IsVecteur(d)) ErreurForme(u, "VECSCALE", 0, "3");
    float facteur = 0;
    const CMacroVar* vecteur = nullptr;
    // A number in first place is the factor and the second operand must be the vector. Otherwise
    // the first operand has to be the vector, and the factor is the second one, as a number or as
    // the first element of its variable.
    if (o[0].nombre) {
        facteur = o[0].x;
        vecteur = o[1].variable;
    } else {
        vecteur = o[0].variable;
        facteur = o[1].nombre ? o[1].x : o[1].variable->GetElement(0)->GetFloat();
    }
    // Two numbers leave vecteur null, and a variable of one element is no vector; both end here.
    if (!vecteur || !IsVecteur(vecteur)) {
        SignaleErreurUlvo(u, "VECSCALE: no vector to scale");
        throw CArret{ARRET_ERREUR};
    }
    V3 r = Lit(vecteur);
    for (float& c : r.c) c *= facteur;
    Ecrit(d, r);
}

// ---------------------------------------------------------------------------------------
// Frames (double precision): rotation rows r[0..8], origin t[0..2]

struct Repere {
    // The default values are the identity frame, which MATIDENT writes as it is and which MKROT
    // relies on for a zero origin.
    double r[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double t[3] = {0, 0, 0};
};

bool IsRepere(const CMacroVar* v)
{
    return v->GetNombreDimensions() == 2 && v->GetDimension(0) == 4 && v->GetDimension(1) == 3;
}

// Elements 0 to 8 are the rotation, row after row, and 9 to 11 the origin. The variable must have
// twelve elements, which callers check first through RepereNomme or Douze.
Repere LitRepere(const CMacroVar* v)
{
    Repere f;
    for (int i = 0; i < 9; ++i) f.r[i] = v->GetElement(i)->GetReel();
    for (int i = 0; i < 3; ++i) f.t[i] = v->GetElement(9 + i)->GetReel();
    return f;
}

void EcritRepere(CMacro* m, CMacroVar* v, const Repere& f)
{
    for (int i = 0; i < 9; ++i) v->GetElement(i)->SetValeur(f.r[i]);
    // The origin is written only when the variable has room for it.
    for (int i = 0; i < 3 && v->GetNombreElements() >= 12; ++i) v->GetElement(9 + i)->SetValeur(f.t[i]);
    // Comes after the writes, so that the controller updates from the complete frame and not from
    // a half-written one.
    if (v->GetIdBuiltin() == kIdMtrx && U(m)) U(m)->MetAJourRepere();
}

// c = a . b (3 x 3, rows).
void Produit(const double* a, const double* b, double* c)
{
    // Computed in a local array, so c may be the same array as a or b.
    double r[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
    for (int i = 0; i < 9; ++i) c[i] = r[i];
}

// p . M (row vector).
void Applique(const double* p, const double* m, double* q)
{
    // The local result lets q be p itself, which MATVEC relies on; writing straight into q would
    // change p[0] before the other components had used it.
    double r[3];
    for (int j = 0; j < 3; ++j) r[j] = p[0] * m[j] + p[1] * m[3 + j] + p[2] * m[6 + j];
    for (int j = 0; j < 3; ++j) q[j] = r[j];
}

// Requires a two-dimensional 4 x 3 array. A value that is not text, an unknown name and a wrong
// shape all give the message chosen by the caller, with the position and the text as written.
CMacroVar* RepereNomme(CMacro* m, const CValeur& v, int message, int position)
{
    CMacroVar* var = nullptr;
    CValeur nom;
    nom.SetValeur(TexteEcrit(v).c_str());
    if (!v.IsTexte() || Evaluateur(m)->ChercheParNom(nom, &var) < 0 || !var || !IsRepere(var)) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(message).c_str(), position, TexteEcrit(v).c_str());
        throw CArret{ARRET_ERREUR};
    }
    return var;
}

// Checks the number of elements, not the dimensions: a plain array of twelve elements is accepted
// here, though RepereNomme would refuse it.
CMacroVar* Douze(CMacro* m, const CValeur& v, const char* nom, int position)
{
    CMacroVar* var = nullptr;
    CValeur texte;
    texte.SetValeur(TexteEcrit(v).c_str());
    if (!v.IsTexte() || Evaluateur(m)->ChercheParNom(texte, &var) < 0 || !var || var->GetNombreElements() != 12) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::DOUZE_ELEMENTS).c_str(), nom, position);
        throw CArret{ARRET_ERREUR};
    }
    return var;
}

void MATIDENT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    // A wrong number of arguments gives the same message as a variable of the wrong size.
    if (a.n != 1) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::DOUZE_ELEMENTS).c_str(), "MATIDENT", 1);
        throw CArret{ARRET_ERREUR};
    }
    EcritRepere(m, Douze(m, a.v[0], "MATIDENT", 1), Repere());
}

void MATSET(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 2) ErreurNombre(U(m), "MATSET", 2);
    CMacroVar* d = Douze(m, a.v[0], "MATSET", 1);
    CMacroVar* s = Douze(m, a.v[1], "MATSET", 2);
    EcritRepere(m, d, LitRepere(s));
}

// The result applies the third argument first, then the second: p becomes (p . Rb + tb) . Ra + ta.
// The rotation is therefore Rb . Ra and the origin tb . Ra + ta. With Ra a quarter turn about Z,
// ta = (5,0,0) and tb = (1,0,0), the origin is (0,1,0) + (5,0,0) = (5,1,0).
void MATMUL(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 3) ErreurNombre(U(m), "MATMUL", 3);
    CMacroVar* r = RepereNomme(m, a.v[0], MsgInterpreteur::MATMUL_REPERE, 1);
    // Both operands are copied before the result is written, so the destination may be one of
    // them.
    const Repere fa = LitRepere(RepereNomme(m, a.v[1], MsgInterpreteur::MATMUL_REPERE, 2));
    const Repere fb = LitRepere(RepereNomme(m, a.v[2], MsgInterpreteur::MATMUL_REPERE, 3));
    Repere c;
    Produit(fb.r, fa.r, c.r);
    Applique(fb.t, fa.r, c.t);
    for (int i = 0; i < 3; ++i) c.t[i] += fa.t[i];
    EcritRepere(m, r, c);
}

// The 3 x 3 inverse by cofactors; false when the determinant is below 0.0001.
bool Inverse(const double* a, double* inv)
{
    const double c00 = a[4] * a[8] - a[5] * a[7], c01 = a[5] * a[6] - a[3] * a[8], c02 = a[3] * a[7] - a[4] * a[6];
    const double det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    // Written as a negated >= so that a NaN determinant is refused too. The limit is absolute: a
    // uniform scale of 0.04 has determinant 0.000064 and fails. A negative determinant, as of a
    // mirror, is accepted.
    if (!(std::fabs(det) >= 0.0001)) return false;
    // The cofactors are stored transposed, c00 to c02 down the first column. inv must not be the
    // same array as a, since a is still read while inv is being filled; on failure inv is left
    // untouched.
    inv[0] = c00 / det;
    inv[1] = (a[2] * a[7] - a[1] * a[8]) / det;
    inv[2] = (a[1] * a[5] - a[2] * a[4]) / det;
    inv[3] = c01 / det;
    inv[4] = (a[0] * a[8] - a[2] * a[6]) / det;
    inv[5] = (a[2] * a[3] - a[0] * a[5]) / det;
    inv[6] = c02 / det;
    inv[7] = (a[1] * a[6] - a[0] * a[7]) / det;
    inv[8] = (a[0] * a[4] - a[1] * a[3]) / det;
    return true;
}

void MATINV(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    Args a(argument);
    if (a.n != 2) ErreurNombre(U(m), "MATINV", 2);
    CMacroVar* r = RepereNomme(m, a.v[0], MsgInterpreteur::MATINV_REPERE, 1);
    const Repere fa = LitRepere(RepereNomme(m, a.v[1], MsgInterpreteur::MATINV_REPERE, 2));
    Repere c;
    if (!Inverse(fa.r, c.r)) {
        SignaleErreurUlvo(U(m), "MATINV: the frame %s cannot be inverted", TexteEcrit(a.v[1]).c_str());
        throw CArret{ARRET_ERREUR};
    }
    // Solving q = p . R + t for p gives q . R' - t . R', with R' the inverse rotation, so the new
    // origin is -t . R'. Without rotation, an origin of (10,0,0) becomes (-10,0,0).
    Applique(fa.t, c.r, c.t);
    for (double& x : c.t) x = -x;
    EcritRepere(m, r, c);
}

// Shared by MATVEC and ROTVEC; its message holds the position and the text but not the function's
// name.
CMacroVar* VecteurMat(CMacro* m, const CValeur& v, int position)
{
    CMacroVar* var = nullptr;
    CValeur nom;
    nom.SetValeur(TexteEcrit(v).c_str());
    if (!v.IsTexte() || Evaluateur(m)->ChercheParNom(nom, &var) < 0 || !var || !IsVecteur(var)) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::ARGUMENT_VECTEUR).c_str(), position,
                          TexteEcrit(v).c_str());
        throw CArret{ARRET_ERREUR};
    }
    return var;
}

void MATVEC(CMacro* m, const FonctionInterne& f, CValeur* argument, CValeur*, char**)
{
    // Code 102 applies rotation and origin and needs a 4 x 3 array. The other code only rotates,
    // so it also takes a 3 x 3 array and ignores an origin row.
    const bool complet = f.code == 102;
    Args a(argument);
    if (a.n != 3) ErreurNombre(U(m), complet ? "MATVEC" : "ROTVEC", 3);
    CMacroVar* v = VecteurMat(m, a.v[0], 1);
    CMacroVar* mat = nullptr;
    CValeur nom;
    nom.SetValeur(TexteEcrit(a.v[1]).c_str());
    const bool trouve = a.v[1].IsTexte() && Evaluateur(m)->ChercheParNom(nom, &mat) >= 0 && mat;
    // trouve is tested first because mat is null when the lookup did not succeed.
    const bool forme = trouve && mat->GetNombreDimensions() == 2 && mat->GetDimension(1) == 3 &&
                       (complet ? mat->GetDimension(0) == 4 : (mat->GetDimension(0) == 4 || mat->GetDimension(0) == 3));
    if (!forme) {
        SignaleErreurUlvo(U(m), TexteMessageDecodage(MsgInterpreteur::ARGUMENT_REPERE).c_str(), 2,
                          TexteEcrit(a.v[1]).c_str());
        throw CArret{ARRET_ERREUR};
    }
    const CMacroVar* w = VecteurMat(m, a.v[2], 3);
    // t stays zero when only rotating, so the final sum serves both functions.
    double r[9], t[3] = {0, 0, 0};
    for (int i = 0; i < 9; ++i) r[i] = mat->GetElement(i)->GetReel();
    if (complet)
        for (int i = 0; i < 3; ++i) t[i] = mat->GetElement(9 + i)->GetReel();
    double p[3];
    // The source is copied before the destination is written, so both may be the same variable.
    // Values stay in double precision, unlike those of the VEC functions.
    for (int i = 0; i < 3; ++i) p[i] = w->GetElement(i)->GetReel();
    Applique(p, r, p);
    for (int i = 0; i < 3; ++i) v->GetElement(i)->SetValeur(p[i] + t[i]);
}

// Takes the target, the angle and either an axis number from 1 to 3 or the three components of a
// free axis. The origin of the target is reset to zero, as f.t keeps its default.
void MKROT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 3 && a.n != 5) ErreurNombres(u, "MKROT", 3, 5);
    CMacroVar* var = nullptr;
    CValeur nom;
    nom.SetValeur(TexteEcrit(a.v[0]).c_str());
    if (!a.v[0].IsTexte() || Evaluateur(m)->ChercheParNom(nom, &var) < 0 || !var || !IsRepere(var)) {
        SignaleErreurUlvo(u, TexteMessageDecodage(MsgInterpreteur::MKROT_REPERE).c_str(), TexteEcrit(a.v[0]).c_str());
        throw CArret{ARRET_ERREUR};
    }
    double angle = EvalueReel(m, a.v[1], "MKROT", 2);
    if (Degres(m)) angle *= kDegre;
    const double c = std::cos(angle), s = std::sin(angle);
    // Laid out for row vectors: at 90 degrees c is 0 and s is 1, so (1,0,0) becomes the first row,
    // (0,1,0).
    const double rz[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    Repere f;
    if (a.n == 3) {
        const int axe = EvalueEntier(m, a.v[2], "MKROT", 3);
        const double rx[9] = {1, 0, 0, 0, c, s, 0, -s, c};
        const double ry[9] = {c, 0, -s, 0, 1, 0, s, 0, c};
        const double* choisi = axe == 1 ? rx : axe == 2 ? ry : axe == 3 ? rz : nullptr;
        if (!choisi) {
            SignaleErreurUlvo(u, "MKROT: axis %d, 1 to 3 expected", axe);
            throw CArret{ARRET_ERREUR};
        }
        for (int i = 0; i < 9; ++i) f.r[i] = choisi[i];
    } else {
        double ax[3];
        for (int i = 0; i < 3; ++i) ax[i] = EvalueReel(m, a.v[2 + i], "MKROT", 3 + i);
        const double l = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
        // An axis of length zero is left as it is; the basis built from it is then singular and
        // Inverse refuses it below.
        if (l > 0)
            for (double& x : ax) x /= l;
        auto croix = [](const double* p, const double* q, double* r) {
            r[0] = p[1] * q[2] - p[2] * q[1];
            r[1] = p[2] * q[0] - p[0] * q[2];
            r[2] = p[0] * q[1] - p[1] * q[0];
        };
        // Normalises in place and returns the length from before, which shows whether the cross
        // product was usable.
        auto norme = [](double* p) {
            const double n = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (n > 0)
                for (int i = 0; i < 3; ++i) p[i] /= n;
            return n;
        };
        const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0};
        double d[3], sv[3];
        croix(ax, ex, d);
        // An axis almost parallel to X gives a cross product too short for a reliable direction,
        // so Y is used as the helper instead. For the axis (1,0,0) this gives sv = (0,0,-1) and d
        // = (0,1,0).
        if (norme(d) > 0.0001) {
            croix(d, ax, sv);
        } else {
            croix(ey, ax, sv);
            croix(ax, sv, d);
        }
        // The rows are a basis whose third direction is the axis, so a turn about the axis is a
        // turn about Z in that basis. For the axis (0,0,1) the basis is the identity and the
        // result is rz itself.
        const double t[9] = {sv[0], sv[1], sv[2], d[0], d[1], d[2], ax[0], ax[1], ax[2]};
        double ti[9];
        if (!Inverse(t, ti)) {
            SignaleErreurUlvo(u, "MKROT: the axis (%g, %g, %g) gives no rotation", ax[0], ax[1], ax[2]);
            throw CArret{ARRET_ERREUR};
        }
        double tmp[9];
        // With row vectors the leftmost matrix acts first: ti goes into the basis, rz turns about
        // its Z, and t comes back.
        Produit(ti, rz, tmp);
        Produit(tmp, t, f.r);
    }
    EcritRepere(m, var, f);
}

void SETCIRCLELIMIT(CMacro* m, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CUlvo* u = U(m);
    Args a(argument);
    if (a.n != 1) ErreurNombre(u, "SETCIRCLELIMIT", 1);
    const double x = EvalueReel(m, a.v[0], "SETCIRCLELIMIT", 1);
    NCMachineCanal* canal = u->GetReglagesCanal();
    // Without a channel or its tolerances the value is dropped silently; otherwise it is stored in
    // single precision.
    if (canal && canal->GetTolerances()) canal->GetTolerances()->m_fErreurMaxiInterpo = float(x);
}

} // namespace

void InstalleFonctionsNumeriques()
{
    // VECSUB, VECNORM, MATVEC and NUMERIQUE appear under several codes and tell them apart by the
    // code of the call, so a new code for one of them must also be handled inside it.
    const struct {
        int code;
        GestionnaireFonction g;
    } table[] = {
        {4, NUMERIQUE},  {10, NUMERIQUE},       {11, NUMERIQUE},  {12, NUMERIQUE},   {20, NUMERIQUE},
        {25, NUMERIQUE}, {26, NUMERIQUE},       {27, NUMERIQUE},  {174, NUMERIQUE},  {94, MKROT},
        {97, MATMUL},    {100, MATIDENT},       {101, MATSET},    {102, MATVEC},     {121, MATINV},
        {127, VECNORM},  {128, VECSUB},         {129, VECSCALAR}, {130, VECPRODUCT}, {131, VECUNIT},
        {136, VECSUB},   {147, SETCIRCLELIMIT}, {170, VECSCALE},  {172, MATVEC},     {175, VECNORM},
    };
    // A code that already has a handler keeps it, so a handler installed earlier takes precedence
    // and a second call changes nothing.
    for (const auto& e : table)
        if (!GetGestionnaireFonction(e.code)) InstalleFonctionInterne(e.code, e.g);
}
