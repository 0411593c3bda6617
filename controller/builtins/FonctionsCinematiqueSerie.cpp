// The serial inverse-kinematics built-ins: IK_RRP, IK_RRPS and IK_PPPRR run the machine's
// solvers on a position held in an array variable, FindAnglesAround2Axes turns one direction
// into another about two axes, AddStatePosition keeps a machine position for the channel.
#include <cmath>
#include <memory>

#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/builtins/VariablesArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/kinematics/NCCinematiqueComplexe.h"
#include "machine/kinematics/NCPPPRR.h"
#include "machine/kinematics/NCRRP.h"
#include "machine/kinematics/NCRRPS.h"
#include "machine/kinematics/ResolutionRotations.h"
#include "machine/model/NCMachine.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Each handler here opens a CadreFonction on its argument list, checks the count, reads integers
// and array variables in order, runs a calculation and writes the answer into arrays the caller
// supplied. The three IK handlers also give the solver's status or solution count as the
// function's result, and write their arrays only when a solution exists. FindAnglesAround2Axes
// answers through its last five arguments alone, and AddStatePosition through the channel's modal
// state. Machine and Solveur_ supply the model and the solver, and a handler is reached through
// the code it is installed under.
constexpr float kDegres = 57.2957763671875f;

// Throws CArret when there is no controller or no machine definition, so callers can use the
// reference without a null test.
NCMachine& Machine(CadreFonction& cadre)
{
    NCMachine* m = cadre.GetUlvo() ? cadre.GetUlvo()->GetDefinitionMachine() : nullptr;
    if (!m) throw CArret{ARRET_ERREUR};
    return *m;
}

// The solver of the machine for these registers, or a temporary one made for the call.
template <class Solveur, int N>
Solveur* Solveur_(NCMachine& machine, const int (&registres)[N], std::unique_ptr<Solveur>& temporaire)
{
    Solveur* s = nullptr;
    if (NCCinematiqueComplexe* complexe = machine.GetCinematiqueComplexe()) {
        // The branch is chosen at compile time and the other one is not instantiated, so s only
        // has to match the getter of its own solver: N is 4 for NCRRP and 6 for NCRRPS.
        if constexpr (N == 4)
            s = complexe->GetSolveurRRP(registres);
        else
            s = complexe->GetSolveurRRPS(registres);
    }
    if (s) return s;
    // Reached when the machine has no complex kinematics or holds no solver for these registers.
    // The caller's unique_ptr owns the new solver, so it must outlive every use of the returned
    // pointer.
    temporaire = std::make_unique<Solveur>(&machine);
    return temporaire.get();
}

// Shared body of IK_RRP and IK_RRPS. The registers start at the third argument and the position
// array is the last one: with N = 4 that makes 7 arguments, registers at indices 2 to 5 and the
// array at index 6. The second number given to each read is the one-based argument position.
template <class Solveur, int N>
void ResoutBras(CMacro* macro, CValeur* argument, CValeur* resultat, const char* nom, const char* erreur)
{
    CadreFonction cadre(macro, nom, argument);
    cadre.Exige(N + 3);
    cadre.Entier(0, 1);
    cadre.Entier(1, 2);
    int registres[N];
    for (int k = 0; k < N; ++k) registres[k] = cadre.Entier(2 + k, 3 + k);
    CMacroVar* tableau = VariableArgument(cadre, N + 2, N + 3);
    // The same n serves to read the array and to write it back, so both cover the same registers.
    const int n = ExigePosition(cadre, *tableau, N + 3);
    NCMachinePosition position;
    LitPosition(*tableau, n, position);
    NCMachine& machine = Machine(cadre);
    std::unique_ptr<Solveur> temporaire;
    Solveur* solveur = Solveur_<Solveur, N>(machine, registres, temporaire);
    // Init must accept the registers before Resout is called. The result is set to 0 ahead of the
    // error so that it is already in place when ErreurFatale runs.
    if (!solveur->Init(registres, N)) {
        if (resultat) resultat->SetValeur(0);
        ErreurFatale(cadre.GetUlvo(), "%s", erreur);
    }
    const int statut = solveur->Resout(position);
    if (resultat) resultat->SetValeur(statut);
    // Status 1 alone replaces the caller's position. Any other status is only returned, and the
    // array keeps the values it came with.
    if (statut == 1) EcritPosition(*tableau, position, n);
}

// Seven arguments, the last being the position array, which is the solver's input and also
// receives the answer.
void IK_RRP(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    ResoutBras<NCRRP, 4>(macro, argument, resultat, "IK_RRP", "IK_RRP error");
}

// Nine arguments: six registers at indices 2 to 7, then the position array at index 8.
void IK_RRPS(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    ResoutBras<NCRRPS, 6>(macro, argument, resultat, "IK_RRPS", "IK_RRPS error");
}

// Ten arguments: six integers for Init, the position array, the target frame and two arrays of
// five values. Unlike the other two solvers, this one is built for each call and never looked up
// in the machine.
void IK_PPPRR(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "IK_PPPRR", argument);
    cadre.Exige(10);
    int valeurs[6];
    for (int k = 0; k < 6; ++k) valeurs[k] = cadre.Entier(k, k + 1);
    CMacroVar* tableau = VariableArgument(cadre, 6, 7);
    const int n = ExigePosition(cadre, *tableau, 7);
    NCMachinePosition position;
    LitPosition(*tableau, n, position);
    CMacroVar* repere = VariableArgument(cadre, 7, 8);
    ExigeRepere(cadre, *repere, 8);
    const NCRepere3D cible = LitRepere(*repere);
    CMacroVar* s1 = VariableArgument(cadre, 8, 9);
    ExigeTableau(cadre, *s1, 9, 5);
    CMacroVar* s2 = VariableArgument(cadre, 9, 10);
    ExigeTableau(cadre, *s2, 10, 5);
    NCPPPRR solveur(&Machine(cadre));
    if (!solveur.Init(valeurs, 6)) {
        if (resultat) resultat->SetValeur(0);
        ErreurFatale(cadre.GetUlvo(), "%s", "IK_PPPRR error");
    }
    float solution1[5] = {}, solution2[5] = {};
    const int nombre = solveur.Resout(position, cible, solution1, solution2);
    if (resultat) resultat->SetValeur(nombre);
    // Without a solution the count is still returned, but neither output array is written.
    if (nombre <= 0) return;
    // A single solution is copied into the second set, so both arrays hold valid values whenever
    // the count is positive.
    if (nombre == 1)
        for (int k = 0; k < 5; ++k) solution2[k] = solution1[k];
    EcritValeurs(*s1, solution1, 5);
    EcritValeurs(*s2, solution2, 5);
}

// Nine variables: four vectors of three values, then two angle pairs and the number of solutions.
void FindAnglesAround2Axes(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "FindAnglesAround2Axes", argument);
    cadre.Exige(9);
    CMacroVar* v[9];
    for (int k = 0; k < 9; ++k) v[k] = VariableArgument(cadre, k, k + 1);
    for (int k = 0; k < 4; ++k) ExigeTableau(cadre, *v[k], k + 1, 3);
    // The outputs must already hold numbers.
    for (int k = 4; k < 9; ++k) {
        // The evaluation works on a copy, so checking an output does not alter it. An output must
        // be a plain variable without dimensions; the fifth to eighth must evaluate as reals and
        // the ninth as an integer.
        CValeur copie;
        if (v[k]->GetNombreDimensions() == 0 && v[k]->GetElement(0)) copie.SetValeur(*v[k]->GetElement(0));
        double x = 0.0;
        int i = 0;
        const bool lu = v[k]->GetNombreDimensions() == 0 &&
                        (k < 8 ? macro && macro->EvalueReel(copie, x) : macro && macro->EvalueEntier(copie, i));
        if (!lu) cadre.ErreurArgument(k + 1);
    }
    float a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    int nombre = 0;
    ResoutDeuxRotations(LitVecteur(*v[0]), LitVecteur(*v[1]), LitVecteur(*v[2]), LitVecteur(*v[3]), a1, b1, a2, b2,
                        nombre);
    // With no solution the four angles are written as 0, whatever the solver left in them.
    if (nombre == 0) a1 = b1 = a2 = b2 = 0.0f;
    // Angle mode 2 multiplies the results by kDegres, so 1.5708 is written as about 90. In other
    // modes, or without a controller, they are written as the solver gave them.
    const bool degres = cadre.GetUlvo() && cadre.GetUlvo()->GetDefinition().GetModeAngle() == 2;
    const float angles[4] = {a1, b1, a2, b2};
    for (int k = 0; k < 4; ++k) {
        const float a = degres ? angles[k] * kDegres : angles[k];
        v[4 + k]->GetElement(0)->SetValeur(double(a));
    }
    v[8]->GetElement(0)->SetValeur(nombre);
}

void AddStatePosition(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "AddStatePosition", argument);
    cadre.Exige(1);
    CMacroVar* tableau = VariableArgument(cadre, 0, 1);
    const int n = ExigePosition(cadre, *tableau, 1);
    CUlvo* ulvo = cadre.GetUlvo();
    NCMachinePosition* p = ulvo->GetEtatModal().GetPositionsEtat().AjouteElement();
    // An element that has no registers yet is sized to the array before the first Set.
    if (p->GetNombre() == 0) p->SetNbRegistres(UINT(n));
    bool nan = false;
    for (int i = 0; i < n; ++i) {
        const double x = tableau->GetElement(i)->GetReel();
        // A value that is not a number is stored as 0 and only noted here, so the message comes
        // once after the loop: {10, NaN, 5} is kept as {10, 0, 5} with one message. The caller's
        // array is not changed.
        if (std::isnan(x)) {
            nan = true;
            p->Set(UINT(i), 0.0f);
        } else {
            p->Set(UINT(i), float(x));
        }
    }
    if (nan)
        SignaleErreurUlvo(ulvo, "AddStatePosition : %s",
                          TexteMessageFonctions(MsgInterpreteur::VALEUR_NON_NOMBRE).c_str());
}

} // namespace

// The number is what ties a macro call to its handler, so each code must stay paired with its
// function.
void InstalleFonctionsCinematiqueSerie()
{
    InstalleFonctionInterne(220, IK_RRP);
    InstalleFonctionInterne(181, IK_RRPS);
    InstalleFonctionInterne(188, IK_PPPRR);
    InstalleFonctionInterne(173, FindAnglesAround2Axes);
    InstalleFonctionInterne(169, AddStatePosition);
}
