// SetMachineTolerance and GetMachineTolerance: the machine tolerances of any channel of any
// machine of the channel's simulation state, by name.
#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMachine.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"

namespace {

// Angular tolerances are stored in radians. These factors are used only when the definition's
// angle mode is 2, where programs write and read degrees.
constexpr float kVersRadians = 0.017453292f;
constexpr float kVersDegres = 57.2957763671875f;

// The fields of a tolerance record in their order, with their two names each.
struct Champ {
    // Either name selects the field. Both must be written in lower case, because ChampDuNom lowers
    // the name it is given before comparing.
    const char* noms[2];
    // Null marks the one integer field, the maximum number of points. Set and Get then use
    // m_nNombrePointsMax directly.
    float NCToleranceMachine::*reel;
    bool angle;
};
// Adding a float tolerance takes only a new row here, since lookup, reading and writing all go
// through this table. A second integer field would need more, as a null pointer already means the
// number of points.
const Champ kChamps[] = {
    {{"g2g3", "circular_interpolation"}, &NCToleranceMachine::m_fDecoupageG2G3, false},
    {{"rotarymove", "rotary_move"}, &NCToleranceMachine::m_fDecoupageRotatif, true},
    {{"fastrotarymove", "rapid_rotary_move"}, &NCToleranceMachine::m_fDecoupageRotatifRapide, true},
    {{"linearmove", "linear_move"}, &NCToleranceMachine::m_fDecoupageLineaireTricept, false},
    {{"singularity", "singularity"}, &NCToleranceMachine::m_fSingularite, false},
    {{"nurbsinsideerror", "nurbs_cordal_error"}, &NCToleranceMachine::m_fDecoupageNurbs, false},
    {{"maximumnumberofpoints", "maximum_number_of_points"}, nullptr, false},
    {{"maximumerrorofcircularinterpolation", "maximum_error_of_circular_interpolation"},
     &NCToleranceMachine::m_fErreurMaxiInterpo,
     false},
    {{"minimummovewithouterror", "minimum_arc_length"}, &NCToleranceMachine::m_fMouvementMini, false},
    {{"cutcomradiusminimummove", "cutcom_radius_minimum_move"},
     &NCToleranceMachine::m_fMouvementMiniCorrectionRayon,
     false},
};

const Champ* ChampDuNom(CString nom)
{
    // The name is received by value, so lowering it does not touch the caller's text.
    nom.MakeLower();
    for (const Champ& c : kChamps)
        if (nom == c.noms[0] || nom == c.noms[1]) return &c;
    return nullptr;
}

// Being noreturn, it lets callers use a pointer right after testing it, with no other way out to
// handle.
[[noreturn]] void Echec(CUlvo* ulvo, const char* fonction, const char* raison)
{
    ErreurFataleInterpreteur(ulvo, "%s : %s !", fonction, raison);
}

// The tolerance record of a channel of a machine of the channel's simulation state.
NCToleranceMachine& Tolerances(CUlvo* ulvo, const char* fonction, int machine, int canal)
{
    NCEtat* etat = ulvo ? ulvo->GetEtat() : nullptr;
    // A negative number is refused before the cast to unsigned. Machine, channel and record are
    // then checked in that order, each with its own message, so the reference returned always
    // names an existing record.
    NCEtatMachine* m = etat && machine >= 0 ? etat->GetEtatMachine(UINT(machine)) : nullptr;
    NCMachineMove* mm = m ? m->GetMachineMove() : nullptr;
    if (!mm) Echec(ulvo, fonction, "invalid machine number");
    NCMachineCanal* reglages = canal >= 0 && canal < mm->GetNbCanaux() ? mm->GetCanal(canal) : nullptr;
    if (!reglages) Echec(ulvo, fonction, "invalid chanel number");
    NCToleranceMachine* t = reglages->GetTolerances();
    if (!t) Echec(ulvo, fonction, "machine tolerances not defined");
    return *t;
}

void SetMachineTolerance(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "SetMachineTolerance", argument);
    cadre.Exige(4);
    const int machine = cadre.Entier(0, 1);
    const int canal = cadre.Entier(1, 2);
    const CString nom = cadre.Chaine(2, 3);
    const float valeur = cadre.Float(3, 4);
    // The answer is 0 until the value has been stored, and becomes 1 only on the last line.
    if (resultat) resultat->SetValeur(0);
    CUlvo* ulvo = cadre.GetUlvo();
    NCToleranceMachine& t = Tolerances(ulvo, "SetMachineTolerance", machine, canal);
    const Champ* champ = ChampDuNom(nom);
    if (!champ) Echec(ulvo, "SetMachineTolerance", "invalid tolerance name");
    // The number of points is an integer, so the float argument is converted. Other fields take
    // the value as given, or in radians for an angle in mode 2: 2 degrees are stored as about
    // 0.0349.
    if (!champ->reel)
        t.m_nNombrePointsMax = CValeur::Tronque(double(valeur));
    else
        t.*champ->reel = champ->angle && ulvo->GetDefinition().GetModeAngle() == 2 ? valeur * kVersRadians : valeur;
    if (resultat) resultat->SetValeur(1);
}

void GetMachineTolerance(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetMachineTolerance", argument);
    cadre.Exige(3);
    const int machine = cadre.Entier(0, 1);
    const int canal = cadre.Entier(1, 2);
    const CString nom = cadre.Chaine(2, 3);
    if (resultat) resultat->Libere();
    CUlvo* ulvo = cadre.GetUlvo();
    NCToleranceMachine& t = Tolerances(ulvo, "GetMachineTolerance", machine, canal);
    const Champ* champ = ChampDuNom(nom);
    if (!champ) Echec(ulvo, "GetMachineTolerance", "invalid tolerance name");
    float valeur = champ->reel ? t.*champ->reel : float(t.m_nNombrePointsMax);
    // The reverse of the conversion on writing: 0.0349 radians reads back as about 2 degrees. The
    // number of points is not marked as an angle, so it passes unchanged.
    if (champ->angle && ulvo->GetDefinition().GetModeAngle() == 2) valeur *= kVersDegres;
    if (resultat) resultat->SetValeur(double(valeur));
}

} // namespace

void InstalleFonctionsTolerances()
{
    // The codes by which the interpreter reaches the two handlers.
    InstalleFonctionInterne(233, SetMachineTolerance);
    InstalleFonctionInterne(197, GetMachineTolerance);
}
