// VECTOANG, ANGTOVEC and DOMVTCOR.
#include "controller/builtins/FonctionsOrientationOutil.h"

#include <cmath>

#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/builtins/VariablesArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NormaliseAngle.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"

namespace {

constexpr float kDegres = 57.2957763671875f;
constexpr float kRadians = 0.017453292f;
// One million degrees expressed in radians, a range wide enough to stand for no limit.
constexpr float kSansLimite = 17453.293f;

NCRepere3D RepereTable(NCMachine& machine, int table, NCMachinePosition& position)
{
    NCMachineEntite* e = machine.GetTable(table);
    return e ? machine.GetRepereEntite(e, position) : NCRepere3D();
}

NCRepere3D Inverse(const NCRepere3D& r)
{
    try {
        // A frame that cannot be inverted throws an int; the default frame then takes its place
        // and the computation goes on.
        return r.Inverse();
    } catch (int) {
        return NCRepere3D();
    }
}

// Brings a solution's angle next to the register's current value and into its travel;
// false when it stays outside.
bool Ramene(NCMachine& machine, int r, float courant, bool sansLimites, float& angle)
{
    // Angles are compared in radians, while the travel limits and the current value are converted
    // from degrees. A register without an entity keeps the wide range, as if limits were off.
    float lo = -kSansLimite, hi = kSansLimite;
    if (!sansLimites) {
        if (NCMachineEntite* e = machine.GetEntiteRegistre(r)) {
            lo = e->GetLiaison().GetCourseMin(0) * kRadians;
            hi = e->GetLiaison().GetCourseMax(0) * kRadians;
        }
    }
    NormaliseAngle(angle, courant * kRadians, lo, hi);
    return angle >= lo && angle <= hi;
}

} // namespace

int CalculeAnglesOutil(const NCOrientationCanal& c, const NCVecteur3D& v, bool sansLimites, bool optionMachine,
                       NCMachinePosition& travail, float solutions[2][2])
{
    NCMachine& machine = *c.machine->GetMachine();
    // The previous content of travail is lost. It must not be the object c.position points to: the
    // current angles are read from c.position further down, and zeroing r1 and r2 here would wipe
    // them.
    travail = *c.position;
    travail.Set(UINT(c.r1), 0.0f);
    travail.Set(UINT(c.r2), 0.0f);
    NCRepere3D axes;
    c.machine->GetRepereAxes(axes, travail, *c.canal);
    const NCVecteur3D programme = axes.TourneVecteur(v);
    // The direction passes from the programmed axes through their frame, then into the frame of
    // the table, both taken with the two rotary axes at 0.
    const NCVecteur3D direction = Inverse(RepereTable(machine, c.canal->m_nTable, travail)).TourneVecteur(programme);
    // The registers are zeroed after the two frames were computed, so the option affects the angle
    // computation and not the frames.
    if (optionMachine)
        for (UINT r = 0; r < travail.GetNombre(); ++r) travail.Set(r, 0.0f);

    // (p1, q1) and (p2, q2): the angles of r1 and r2 of the two solutions, radians.
    float p1 = 0, q1 = 0, p2 = 0, q2 = 0;
    int n = 0;
    c.etat->CalculeAnglesOrientation(travail, c.canal->m_nTeteTrajectoire, c.canal->m_nTable, c.r1, c.r2, direction, p1,
                                     q1, p2, q2, n);
    if (n < 1) return 0;
    const float c1 = c.position->Get(UINT(c.r1)), c2 = c.position->Get(UINT(c.r2));
    bool valide1 = Ramene(machine, c.r1, c1, sansLimites, p1);
    // Ramene stands before the && so that it runs even when the first angle is outside; it adjusts
    // the angle as well as testing it. A solution is valid when both of its angles are within
    // limits.
    valide1 = Ramene(machine, c.r2, c2, sansLimites, q1) && valide1;
    bool valide2 = false;
    if (n == 2) {
        valide2 = Ramene(machine, c.r1, c1, sansLimites, p2);
        valide2 = Ramene(machine, c.r2, c2, sansLimites, q2) && valide2;
    }
    auto Ecrit = [](float s[2], float a, float b) {
        s[0] = a * kDegres;
        s[1] = b * kDegres;
    };
    // A lone valid solution goes to solutions[0], whichever of the two it is. When the result is 0
    // nothing is written, and the caller's array keeps its values.
    if (n == 1 || valide1 != valide2) {
        if (valide1) Ecrit(solutions[0], p1, q1);
        if (valide2) Ecrit(solutions[0], p2, q2);
        return valide1 || valide2 ? 1 : 0;
    }
    if (!valide1) return 0;
    // The distance is the sum of both angle changes in degrees. From (0, 0), a solution (30, 40)
    // costs 70 and (-150, -40) costs 190, so the first is written first. On a tie the second
    // solution goes first.
    const float d1 = std::fabs(p1 * kDegres - c1) + std::fabs(q1 * kDegres - c2);
    const float d2 = std::fabs(p2 * kDegres - c1) + std::fabs(q2 * kDegres - c2);
    if (d1 < d2) {
        Ecrit(solutions[0], p1, q1);
        Ecrit(solutions[1], p2, q2);
    } else {
        Ecrit(solutions[0], p2, q2);
        Ecrit(solutions[1], p1, q1);
    }
    return 2;
}

NCVecteur3D CalculeDirectionOutil(const NCOrientationCanal& c, float a1, float a2, bool optionMachine,
                                  NCMachinePosition& travail)
{
    NCMachine& machine = *c.machine->GetMachine();
    travail = *c.position;
    // Here the zeroing comes before the frames are computed, so with the option they too are taken
    // with every register at 0.
    if (optionMachine)
        for (UINT r = 0; r < travail.GetNombre(); ++r) travail.Set(r, 0.0f);
    travail.Set(UINT(c.r1), 0.0f);
    travail.Set(UINT(c.r2), 0.0f);
    NCRepere3D axes;
    c.machine->GetRepereAxes(axes, travail, *c.canal);
    const NCRepere3D t0 = RepereTable(machine, c.canal->m_nTable, travail);
    travail.Set(UINT(c.r1), a1);
    travail.Set(UINT(c.r2), a2);
    const NCRepere3D t1 = RepereTable(machine, c.canal->m_nTable, travail);
    const NCRepere3D outil =
        c.etat->CalculeRepere(travail, NCVecteur3D(0, 0, 0), c.canal->m_nTeteTrajectoire, c.canal->m_nTable);
    // M applies the principal axes, then the table at rest undone, then the turned table.
    const NCRepere3D m = t1 * (Inverse(t0) * axes);
    // The turned table t1 cancels out: what remains is the tool's Z axis turned by t0, then by the
    // inverse of the axes. That undoes, in reverse order, the two rotations CalculeAnglesOutil
    // applies to a programmed direction.
    return Inverse(m).TourneVecteur(t1.TourneVecteur(outil.GetAxeZ()));
}

namespace {

// The channel's side of the computations; throws 3 (after the message) when the channel has
// no rotary axes or no state.
NCOrientationCanal Orientation(CadreFonction& cadre, const char* message)
{
    CUlvo* u = cadre.GetUlvo();
    NCOrientationCanal c;
    if (u) {
        c.r1 = u->GetEtatModal().GetRegistreRotatif(0);
        c.r2 = u->GetEtatModal().GetRegistreRotatif(1);
    }
    // A null u leaves both registers at -1 and ends here, before u is used below.
    if (c.r1 < 0 || c.r2 < 0) ErreurFatale(u, "%s", message);
    c.machine = u->GetMachine();
    c.etat = u->GetEtatMachine();
    c.canal = u->GetEtatCanal();
    if (!c.machine || !c.etat || !c.canal) throw CArret{ARRET_ERREUR};
    c.position = &c.etat->GetPosition();
    return c;
}

// The option words from argument `premier` on: "nolim" and "machine" (any case).
void Options(CadreFonction& cadre, int premier, bool* sansLimites, bool& machine)
{
    // Indexes count from 0 and the number given for messages from 1. Words other than these two
    // are ignored, and so is "nolim" when the caller passes a null sansLimites, as ANGTOVEC does.
    for (int i = premier; i < cadre.Nombre(); ++i) {
        CString mot = cadre.Chaine(i, i + 1);
        mot.MakeLower();
        if (mot == "nolim" && sansLimites) *sansLimites = true;
        if (mot == "machine") machine = true;
    }
}

void VECTOANG(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "VECTOANG", argument);
    const NCOrientationCanal c = Orientation(cadre, "_KQ_VECTOANG : rotary_axe non initialises");
    if (cadre.Nombre() < 2) ErreurFatale(cadre.GetUlvo(), "%s", "_KQ_VECTOANG : narg<3");
    CMacroVar* direction = VariableArgument(cadre, 0, 1);
    CMacroVar* angles = VariableArgument(cadre, 1, 2);
    CMacroVar* seconds = cadre.Nombre() >= 3 ? VariableArgument(cadre, 2, 3) : nullptr;
    bool sansLimites = false, machine = false;
    // Options start at the fourth argument, so a program that gives one must also give the array
    // for the second solution.
    Options(cadre, 3, &sansLimites, machine);
    ExigeTableauMinimum(cadre, *direction, 1, 3);
    ExigeTableauMinimum(cadre, *angles, 2, 2);
    if (seconds) ExigeTableauMinimum(cadre, *seconds, 3, 2);
    const NCVecteur3D v = LitVecteur(*direction);
    float solutions[2][2] = {};
    int n = 0;
    try {
        n = CalculeAnglesOutil(c, v, sansLimites, machine, cadre.GetUlvo()->GetEtatModal().GetPositionOrientation(),
                               solutions);
    } catch (const NCMachineException&) {
        ErreurFatale(cadre.GetUlvo(), "%s", "_KQ_VECTOANG : les axes rotatifs ne sont pas entre la table et la tete");
    }
    // Without a solution both arrays keep their content, so the program has to test the returned
    // count. The count can be 2 even when no array was given for the second solution.
    if (n >= 1) EcritValeurs(*angles, solutions[0], 2);
    if (n == 2 && seconds) EcritValeurs(*seconds, solutions[1], 2);
    if (resultat) resultat->SetValeur(n);
}

void ANGTOVEC(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "ANGTOVEC", argument);
    const NCOrientationCanal c = Orientation(cadre, "_KQ_ANGTOVEC : rotary_axe non initialises");
    CMacroVar* angles = VariableArgument(cadre, 0, 1);
    CMacroVar* direction = VariableArgument(cadre, 1, 2);
    bool machine = false;
    // Option words start at the third argument here, right after the two arrays.
    Options(cadre, 2, nullptr, machine);
    ExigeTableauMinimum(cadre, *angles, 1, 2);
    ExigeTableauMinimum(cadre, *direction, 2, 3);
    float a[2];
    LitValeurs(*angles, a, 2);
    EcritVecteur(*direction, CalculeDirectionOutil(c, a[0], a[1], machine,
                                                   cadre.GetUlvo()->GetEtatModal().GetPositionOrientation()));
}

void DOMVTCOR(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "DOMVTCOR", argument);
    CMacroVar* v = VariableArgument(cadre, 0, 1);
    ExigeTableau(cadre, *v, 1, 3);
    LitVecteur(*v);
}

} // namespace

void InstalleFonctionsOrientationOutil()
{
    InstalleFonctionInterne(119, VECTOANG);
    InstalleFonctionInterne(120, ANGTOVEC);
    InstalleFonctionInterne(132, DOMVTCOR);
}
