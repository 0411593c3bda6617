// The machine-geometry built-ins: the frame of an entity at a position, the frame of the link
// that drives a register, and the anchor points and base centres of a parallel head.
#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/builtins/VariablesArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "core/geometry/NCMatrice33.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCVerin.h"
#include "machine/model/NCLiaison.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

namespace {

// Reads the machine's model and copies frames, points or centres into arrays supplied by the
// macro. Every handler takes the same course: the arguments and array shapes are checked first,
// then the entity is looked up, and only when it is found is the output written and 1 returned. A
// result of 0 means that nothing matched and the arrays were left as they were. Machine stops the
// macro through CArret when there is no machine, so 0 never stands for that case.
NCMachine& Machine(CadreFonction& cadre)
{
    NCMachine* m = cadre.GetUlvo() ? cadre.GetUlvo()->GetDefinitionMachine() : nullptr;
    if (!m) throw CArret{ARRET_ERREUR};
    return *m;
}

// Accepts a null result. Being void, it also lets a handler set the result and leave in one return
// statement.
void Resultat(CValeur* resultat, int n)
{
    if (resultat) resultat->SetValeur(n);
}

// The frame of the entity found by identifier (parRegistre false) or by register.
void PositionEntite(CMacro* macro, CValeur* argument, CValeur* resultat, bool parRegistre)
{
    // parRegistre picks the name used in messages as well as the lookup, so an error names the
    // built-in the macro called.
    CadreFonction cadre(macro, parRegistre ? "GetPositionMachineEntiteRegistre" : "GetPositionMachineEntiteId",
                        argument);
    cadre.Exige(3);
    const int cle = cadre.Entier(0, 1);
    CMacroVar* tableau = VariableArgument(cadre, 1, 2);
    const int n = ExigePosition(cadre, *tableau, 2);
    CMacroVar* repere = VariableArgument(cadre, 2, 3);
    ExigeRepere(cadre, *repere, 3);
    // The frame is computed for the position passed in the array, not for the position the channel
    // is at.
    NCMachinePosition position;
    LitPosition(*tableau, n, position);
    NCMachine& m = Machine(cadre);
    NCMachineEntite* e = parRegistre ? m.GetEntiteRegistre(cle) : m.GetEntite(cle);
    // The test comes before GetRepereEntite and EcritRepere, so an unknown key leaves the caller's
    // frame untouched.
    if (!e) return Resultat(resultat, 0);
    EcritRepere(*repere, m.GetRepereEntite(e, position));
    Resultat(resultat, 1);
}

void GetPositionMachineEntiteId(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    PositionEntite(macro, argument, resultat, false);
}

void GetPositionMachineEntiteRegistre(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat,
                                      char**)
{
    PositionEntite(macro, argument, resultat, true);
}

// Describes the link by a frame built from its own definition. There is no position argument, so
// the answer does not depend on where the axes stand.
void GetLink(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetLink", argument);
    cadre.Exige(2);
    const int registre = cadre.Entier(0, 1);
    CMacroVar* tableau = VariableArgument(cadre, 1, 2);
    ExigeRepere(cadre, *tableau, 2);
    NCMachineEntite* e = Machine(cadre).GetEntiteRegistre(registre);
    if (!e) return Resultat(resultat, 0);
    const NCLiaison liaison = e->GetLiaison();
    NCRepere3D r;
    NCMatrice33 direction;
    // Built ahead of the switch because translation and rotation both use it; the other types
    // ignore it.
    direction.SetDirection(liaison.GetDirection());
    switch (liaison.GetType()) {
    // A translation sets only the rotation part and leaves the origin as constructed, while a
    // rotation also needs its centre to place the axis.
    case NCLiaison::TRANSLATION: r.SetRotation(direction); break;
    case NCLiaison::ROTATION:
        r.SetRotation(direction);
        r.SetOrigine(liaison.GetCentre());
        break;
    // A fixed link already holds a complete frame, which is taken whole.
    case NCLiaison::FIXE: r = liaison.GetRepereFixe(); break;
    case NCLiaison::ROTULE:
    // These types give only a centre, so the rotation part of the frame stays as constructed.
    case NCLiaison::LIBRE: r.SetOrigine(liaison.GetCentre()); break;
    // An unlisted type still writes the frame as constructed and returns 1: the result tells that
    // the entity was found, not which link it has.
    default: break;
    }
    EcritRepere(*tableau, r);
    Resultat(resultat, 1);
}

// The parallel kinematics of the entity of that identifier; null for none or a serial one.
NCCinematiqueParallele* Parallele(CadreFonction& cadre, int id)
{
    NCMachineEntite* e = Machine(cadre).GetEntite(id);
    return e && e->IsParallele() ? e->GetCinematiqueParallele() : nullptr;
}

// Returns the two end points of one actuator, the first in the third argument and the second in
// the fourth.
void GetActuatorAnchorage(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetActuatorAnchorage", argument);
    cadre.Exige(4);
    const int id = cadre.Entier(0, 1);
    const int k = cadre.Entier(1, 2);
    CMacroVar* pied = VariableArgument(cadre, 2, 3);
    ExigeTableau(cadre, *pied, 3, 3);
    CMacroVar* bout = VariableArgument(cadre, 3, 4);
    ExigeTableau(cadre, *bout, 4, 3);
    NCCinematiqueParallele* p = Parallele(cadre, id);
    // The actuator index counts from 0: with six actuators, 0 to 5 are accepted and 6 gives 0. The
    // null test must come first because the count is read through p, and a negative index must be
    // refused before the conversion to UINT, which would turn it into a huge one.
    if (!p || k < 0 || k >= int(p->GetVerins().GetNombre())) return Resultat(resultat, 0);
    // Works on a local copy of the actuator, so GetExtremites is not called on the machine's own
    // element.
    NCVerin verin = *p->GetVerins().Element(UINT(k));
    NCVecteur3D a, b;
    verin.GetExtremites(a, b);
    EcritVecteur(*pied, a);
    EcritVecteur(*bout, b);
    Resultat(resultat, 1);
}

// Common body of the two centre built-ins; plateforme selects both the name for messages and the
// centre that is read.
void CentreParallele(CMacro* macro, CValeur* argument, CValeur* resultat, bool plateforme)
{
    CadreFonction cadre(macro, plateforme ? "GetMobileBaseCentre" : "GetFixedBaseCentre", argument);
    cadre.Exige(2);
    const int id = cadre.Entier(0, 1);
    CMacroVar* centre = VariableArgument(cadre, 1, 2);
    ExigeTableau(cadre, *centre, 2, 3);
    NCCinematiqueParallele* p = Parallele(cadre, id);
    // An unknown identifier and an entity that is not parallel give the same 0, since Parallele
    // returns null for both.
    if (!p) return Resultat(resultat, 0);
    EcritVecteur(*centre, plateforme ? p->GetCentrePlateforme() : p->GetCentreBase());
    Resultat(resultat, 1);
}

void GetFixedBaseCentre(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CentreParallele(macro, argument, resultat, false);
}

void GetMobileBaseCentre(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CentreParallele(macro, argument, resultat, true);
}

} // namespace

// The first two codes lead to one body and the last two to another, so a change in PositionEntite
// or CentreParallele reaches both members of its pair.
void InstalleFonctionsEntitesMachine()
{
    InstalleFonctionInterne(171, GetPositionMachineEntiteId);
    InstalleFonctionInterne(178, GetPositionMachineEntiteRegistre);
    InstalleFonctionInterne(176, GetLink);
    InstalleFonctionInterne(177, GetActuatorAnchorage);
    InstalleFonctionInterne(179, GetFixedBaseCentre);
    InstalleFonctionInterne(180, GetMobileBaseCentre);
}
