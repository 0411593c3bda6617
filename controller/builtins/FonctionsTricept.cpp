// The Tricept built-ins and GetRotationMatrix.
#include "controller/builtins/FonctionsTricept.h"

#include <cmath>

#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/builtins/VariablesArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "core/geometry/NCAngle.h"
#include "machine/kinematics/NCCinematiqueComplexe.h"
#include "machine/kinematics/NCTricept5.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineException.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"

namespace {
// Single-precision constants: the angle work below is done in float and moves between radians and
// degrees.
constexpr float kPi = 3.1415927f;
constexpr float kDegres = 57.2957763671875f;
constexpr float kRadians = 0.017453292f;
} // namespace

// Finds the angle from u to v, with w choosing the sense, and builds the frame that turns by one
// n-th of it. The vectors are copies, so normalising them leaves the caller's values alone. n must
// not be 0; GetRotationMatrix refuses that before calling.
bool CalculeMatriceRotation(NCVecteur3D u, NCVecteur3D v, NCVecteur3D w, int n, float& angle, NCRepere3D& repere)
{
    // Normalise returns true when it fails, so a vector without a direction ends the call with
    // angle and repere untouched.
    if (u.Normalise() || v.Normalise() || w.Normalise()) return false;
    const NCVecteur3D c = u.ProduitVectoriel(v);
    const float d = u.ProduitScalaire(v);
    const float s = c.Norme();
    NCVecteur3D axe(0, 0, 1);
    // With a sine this small the cross product gives no usable axis. Vectors pointing the same way
    // need no turn. Opposite ones make a half turn, and w supplies the axis.
    if (s < 1e-4f) {
        if (std::fabs(d - 1.0f) < 0.01f) {
            angle = 0.0f;
        } else {
            angle = kPi;
            axe = w;
        }
    } else {
        // Rounding can push the sine just above 1, where asin would give NaN. asin also stops at
        // 90 degrees, so a negative cosine mirrors the result: at 120 degrees the sine 0.866 gives
        // 60, and 180 - 60 = 120.
        angle = std::asin(std::fmin(s, 1.0f));
        if (d < 0.0f) angle = kPi - angle;
        // When the cross product points away from w, the angle is counted the other way round: 90
        // degrees becomes 270.
        if (c.ProduitScalaire(w) < 0.0f) angle = (360.0f - angle * kDegres) * kRadians;
        axe = c;
        axe.Normalise();
    }
    repere = NCRepere3D();
    // Only the frame is divided by n. For 90 degrees and n = 3 it turns by 30, while angle still
    // reports 90.
    repere.SetRotationAutour(axe, angle * kDegres / float(n) * kRadians);
    return true;
}

namespace {

NCMachine* Machine(CadreFonction& cadre)
{
    CUlvo* u = cadre.GetUlvo();
    return u ? u->GetDefinitionMachine() : nullptr;
}

// The machine's Tricept solver when it has one that is initialised; null otherwise.
NCTricept5* Tricept(CadreFonction& cadre)
{
    NCMachine* m = Machine(cadre);
    NCCinematiqueComplexe* s = m ? m->GetCinematiqueComplexe() : nullptr;
    // The type test makes the cast below valid. A solver of the right type that is not yet
    // initialised counts as missing, so the functions that need one answer 0 until InitTricept has
    // succeeded.
    if (!s || s->GetType() != NCCinematiqueComplexe::TYPE_Tricept5 || !s->IsInitialise()) return nullptr;
    return static_cast<NCTricept5*>(s);
}

void Resultat(CValeur* resultat, int n)
{
    if (resultat) resultat->SetValeur(n);
}

// Arguments 1 to n must read as integers; they take no further part.
void Entiers(CadreFonction& cadre, int n)
{
    // Called for the check alone; the values read are dropped.
    for (int i = 0; i < n; ++i) cadre.Entier(i, i + 1);
}

// The argument must be a variable holding a frame. The pointer gives access to the macro's own
// variable, so callers can read the frame from it or write a result into it.
CMacroVar* Repere(CadreFonction& cadre, int i)
{
    CMacroVar* v = VariableArgument(cadre, i, i + 1);
    ExigeRepere(cadre, *v, i + 1);
    return v;
}

// As Repere, for a variable that must be an array of 3 values.
CMacroVar* Vecteur(CadreFonction& cadre, int i)
{
    CMacroVar* v = VariableArgument(cadre, i, i + 1);
    ExigeTableau(cadre, *v, i + 1, 3);
    return v;
}

void InitTricept(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "InitTricept", argument);
    cadre.Exige(6);
    int valeurs[6];
    for (int i = 0; i < 6; ++i) valeurs[i] = cadre.Entier(i, i + 1);
    NCMachine* m = Machine(cadre);
    // Without a machine there is nothing to attach a solver to, and the macro is stopped instead
    // of getting a 0.
    if (!m) throw CArret{ARRET_ERREUR};
    NCCinematiqueComplexe* s = m->GetCinematiqueComplexe();
    // A solver of another type is removed first so that the next test creates a Tricept one. A
    // Tricept solver already in place is kept and initialised again with the new values.
    if (s && s->GetType() != NCCinematiqueComplexe::TYPE_Tricept5) m->SetCinematiqueComplexe(nullptr);
    if (!m->GetCinematiqueComplexe())
        m->SetCinematiqueComplexe(CreeCinematiqueComplexe(m, NCCinematiqueComplexe::TYPE_Tricept5));
    Resultat(resultat, m->GetCinematiqueComplexe()->Init(valeurs, 6) ? 1 : 0);
}

void GetTriceptFrame(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetTriceptFrame", argument);
    cadre.Exige(7);
    Entiers(cadre, 6);
    CMacroVar* repere = Repere(cadre, 6);
    NCTricept5* t = Tricept(cadre);
    // Leaves before the write, so the seventh argument keeps its value when the answer is 0.
    if (!t) return Resultat(resultat, 0);
    EcritRepere(*repere, t->GetRepereTricept());
    Resultat(resultat, 1);
}

// The parameter arrays and scalars of Get/SetTriceptParameters.
struct ParametresTricept {
    // Pointers to the macro's variables, so one structure serves both ways: Get writes through
    // them and Set reads.
    CMacroVar* p1;
    CMacroVar* p2;
    CMacroVar* l[4];
};

ParametresTricept Parametres(CadreFonction& cadre)
{
    // Arguments 1 to 6 are integers, 7 and 8 vectors, 9 to 12 scalars. All are checked before the
    // solver is looked for, so a wrong argument is reported even on a machine without one.
    cadre.Exige(12);
    Entiers(cadre, 6);
    ParametresTricept p{Vecteur(cadre, 6), Vecteur(cadre, 7), {}};
    for (int k = 0; k < 4; ++k) {
        p.l[k] = VariableArgument(cadre, 8 + k, 9 + k);
        ExigeScalaire(cadre, *p.l[k], 9 + k);
    }
    return p;
}

void GetTriceptParameters(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    // The functions here that take 12 arguments ask for the largest capacity; the shorter ones
    // keep the default.
    CadreFonction cadre(macro, "GetTriceptParameters", argument, CadreFonction::CAPACITE_MAX);
    const ParametresTricept p = Parametres(cadre);
    NCTricept5* t = Tricept(cadre);
    if (!t) return Resultat(resultat, 0);
    EcritVecteur(*p.p1, t->GetPointPlanPieds());
    EcritVecteur(*p.p2, t->GetPointPlanBouts());
    for (int k = 0; k < 4; ++k) p.l[k]->GetElement(0)->SetValeur(double(t->GetParametre(k)));
    Resultat(resultat, 1);
}

void SetTriceptParameters(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "SetTriceptParameters", argument, CadreFonction::CAPACITE_MAX);
    const ParametresTricept p = Parametres(cadre);
    NCTricept5* t = Tricept(cadre);
    if (!t) return Resultat(resultat, 0);
    t->SetPointPlanPieds(LitVecteur(*p.p1));
    t->SetPointPlanBouts(LitVecteur(*p.p2));
    for (int k = 0; k < 4; ++k) t->SetParametre(k, p.l[k]->GetElement(0)->GetFloat());
    Resultat(resultat, 1);
}

void IK_Tricept(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "IK_Tricept", argument, CadreFonction::CAPACITE_MAX);
    cadre.Exige(12);
    Entiers(cadre, 6);
    const NCRepere3D cible = LitRepere(*Repere(cadre, 6));
    CMacroVar* s[2];
    float solutions[2][5];
    for (int k = 0; k < 2; ++k) {
        s[k] = VariableArgument(cadre, 7 + k, 8 + k);
        ExigeTableau(cadre, *s[k], 8 + k, 5);
        // The two solution arrays and the two normals are read as well as written: their current
        // values go into the solver, and must be set before the call.
        LitValeurs(*s[k], solutions[k], 5);
    }
    const int mode = cadre.Entier(9, 10);
    CMacroVar* v[2] = {Vecteur(cadre, 10), Vecteur(cadre, 11)};
    NCVecteur3D normales[2] = {LitVecteur(*v[0]), LitVecteur(*v[1])};
    NCTricept5* t = Tricept(cadre);
    if (!t) return Resultat(resultat, 0);
    const int n = t->Resout(cible, solutions[0], solutions[1], mode, normales[0], normales[1]);
    // Only the solutions found are copied back. With n = 1 the second array and the second normal
    // keep their values, and with n = 0 nothing is written.
    for (int k = 0; k < 2 && k < n; ++k) {
        EcritValeurs(*s[k], solutions[k], 5);
        EcritVecteur(*v[k], normales[k]);
    }
    Resultat(resultat, n);
}

void DK_Tricept(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "DK_Tricept", argument);
    cadre.Exige(5);
    Entiers(cadre, 3);
    CMacroVar* entree = VariableArgument(cadre, 3, 4);
    // The size of the input position sets how many values are read from both variables and written
    // to the output.
    const int n = ExigePosition(cadre, *entree, 4);
    CMacroVar* sortie = VariableArgument(cadre, 4, 5);
    ExigePosition(cadre, *sortie, 5);
    NCMachinePosition a, b;
    LitPosition(*entree, n, a);
    LitPosition(*sortie, n, b);
    NCTricept5* t = Tricept(cadre);
    if (!t) return Resultat(resultat, 0);
    int statut = 0;
    // A failed matrix inversion arrives as a C++ exception and becomes a fatal macro error here,
    // so it does not leave the handler as an NCMachineException.
    try {
        statut = t->ModeleDirect(a, b);
    } catch (const NCMachineException&) {
        ErreurFatale(cadre.GetUlvo(), "%s", "DK_Tricept : error during matrix inversion !");
    }
    Resultat(resultat, statut);
    // The status is returned in all cases, but the output variable changes only for status 1.
    if (statut == 1) EcritPosition(*sortie, b, n);
}

void CheckTriceptSingularities(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "CheckTriceptSingularities", argument);
    // Four or five arguments are accepted. Any other count goes to Exige(5), which then fails with
    // the usual message.
    if (cadre.Nombre() != 4 && cadre.Nombre() != 5) cadre.Exige(5);
    const NCRepere3D debut = LitRepere(*Repere(cadre, 0));
    const NCRepere3D fin = LitRepere(*Repere(cadre, 1));
    CMacroVar* repere = Repere(cadre, 2);
    CMacroVar* parametre = VariableArgument(cadre, 3, 4);
    ExigeScalaire(cadre, *parametre, 4);
    // The tolerance has three sources: the fifth argument if given, otherwise the value set for
    // the channel of the third axis, and 2.0 when neither can be had.
    float tolerance = 2.0f;
    const bool donnee = cadre.Nombre() == 5;
    if (donnee) tolerance = cadre.Float(4, 5);
    NCTricept5* t = Tricept(cadre);
    if (!t) return Resultat(resultat, 0);
    if (!donnee) {
        // The singularity tolerance of the channel that drives the third axis.
        NCMachineEntite* e3 = t->GetEntite(2);
        NCMachineMove* mm = cadre.GetUlvo()->GetMachine();
        NCMachineCanal* canal = mm && e3 ? mm->GetCanal(e3->GetCanal()) : nullptr;
        if (canal && canal->GetTolerances()) tolerance = canal->GetTolerances()->m_fSingularite;
    }
    NCRepere3D trouve;
    float x = 0.0f;
    const int statut = t->VerifieSingularites(debut, fin, trouve, x, tolerance);
    Resultat(resultat, statut);
    // Only status 1 comes with a position and a frame; for any other status the two variables are
    // left alone.
    if (statut != 1) return;
    parametre->GetElement(0)->SetValeur(double(x));
    EcritRepere(*repere, trouve);
}

void GetRotationMatrix(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetRotationMatrix", argument);
    if (cadre.Nombre() != 4 && cadre.Nombre() != 5) cadre.Exige(5);
    const NCVecteur3D u = LitVecteur(*Vecteur(cadre, 0));
    const NCVecteur3D v = LitVecteur(*Vecteur(cadre, 1));
    const NCVecteur3D w = LitVecteur(*Vecteur(cadre, 2));
    CMacroVar* repere = Repere(cadre, 3);
    int n = 1;
    if (cadre.Nombre() == 5) n = cadre.Entier(4, 5);
    // A division of the angle by nothing has no rotation to write.
    if (n == 0) cadre.ErreurArgument(5);
    float angle = 0.0f;
    NCRepere3D r;
    // A vector without a direction gives 0 and leaves the frame variable as it was.
    if (!CalculeMatriceRotation(u, v, w, n, angle, r)) return Resultat(resultat, 0);
    // The answer is the full angle, in degrees when the angle mode is 2 and in radians otherwise.
    // The frame written next holds the turn already divided by n.
    const bool degres = cadre.GetUlvo() && cadre.GetUlvo()->GetDefinition().GetModeAngle() == 2;
    if (resultat) resultat->SetValeur(double(degres ? angle * kDegres : angle));
    EcritRepere(*repere, r);
}

} // namespace

void InstalleFonctionsTricept()
{
    // The codes by which the interpreter reaches these handlers; each code has one handler.
    InstalleFonctionInterne(196, InitTricept);
    InstalleFonctionInterne(186, GetTriceptFrame);
    InstalleFonctionInterne(193, GetTriceptParameters);
    InstalleFonctionInterne(232, SetTriceptParameters);
    InstalleFonctionInterne(184, IK_Tricept);
    InstalleFonctionInterne(195, DK_Tricept);
    InstalleFonctionInterne(187, CheckTriceptSingularities);
    InstalleFonctionInterne(194, GetRotationMatrix);
}
