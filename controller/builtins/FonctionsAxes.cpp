// The built-ins of axis data, axis sharing between the channels of a machine,
// synchronisation, markers and information: cutter-compensation parameters, axis travel,
// speed and named positions, semaphores (recorded for the replay, not waited for here),
// driven registers, BALISE markers, messages and variable shapes.
#include <cctype>
#include <vector>

#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/builtins/VariablesArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/values/CMacroVar.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCLiaison.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "services/messages/NumerosInterpreteur.h"

using namespace NCConsult;

namespace {

constexpr float kDegres = 57.295776f;

CString Texte(int n)
{
    CString t;
    t.Format("%d", n);
    return t;
}

// Stops with ARRET_ERREUR when the channel has no settings or no radius correction, so callers
// dereference the result without a test.
NCCorrectionRayonMachine* Compensation(CUlvo* u)
{
    NCMachineCanal* c = u ? u->GetReglagesCanal() : nullptr;
    if (!c || !c->GetCorrectionRayon()) throw CArret{ARRET_ERREUR};
    return c->GetCorrectionRayon();
}

// Names are compared with their case, unlike in GetAxisInfo, which lowers them first. They are not
// all those of SetParamCutterComp: the corner mode is "type_contournement" here and "type" there.
void GetParamCutterComp(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetParamCutterComp", argument);
    cadre.Exige(1);
    const CString nom = cadre.Chaine(0, 1);
    const NCCorrectionRayonMachine& c = *Compensation(cadre.GetUlvo());
    CValeur v;
    if (nom == "type_contournement")
        v.SetValeur(c.m_nModeCoin);
    else if (nom == "limite_contournement")
        v.SetValeur(double(c.m_fAngleLimiteCoin * kDegres));
    else if (nom == "look_ahead_block")
        v.SetValeur(c.m_nAnticipation);
    else if (nom == "look_ahead_point")
        v.SetValeur(c.m_nAnticipationPoints);
    else if (nom == "look_ahead_dist")
        v.SetValeur(c.m_dDistanceAnticipation);
    else
        ErreurFatale(cadre.GetUlvo(), "%s",
                     TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::GETPARAMCUTTERCOMP).c_str());
    if (resultat) resultat->SetValeur(v);
}

// Writes straight into the channel's correction settings, the same object GetParamCutterComp
// reads. No record is added here.
void SetParamCutterComp(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetParamCutterComp", argument);
    cadre.Exige(2);
    const CString nom = cadre.Chaine(0, 1);
    NCCorrectionRayonMachine& c = *Compensation(cadre.GetUlvo());
    if (nom == "type")
        c.m_nModeCoin = cadre.Entier(1, 2);
    else if (nom == "limit")
        c.m_fAngleLimiteCoin = cadre.Float(1, 2);
    else if (nom == "look_ahead_block")
        c.m_nAnticipation = cadre.Entier(1, 2);
    else if (nom == "look_ahead_point")
        c.m_nAnticipationPoints = cadre.Entier(1, 2);
    else if (nom == "look_ahead_dist")
        c.m_dDistanceAnticipation = cadre.Reel(1, 2);
    else
        ErreurFatale(cadre.GetUlvo(), "%s",
                     TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::SETPARAMCUTTERCOMP).c_str());
}

// The register of controller axis a (from 1) of the channel; -1 when none.
int Registre(CUlvo* u, int a)
{
    // First step of the chain used by the axis built-ins: controller axis number to register, then
    // register to entity through Entite. Positions and driven-register flags are indexed by the
    // register, never by the axis number.
    NCMachineCanal* c = u ? u->GetReglagesCanal() : nullptr;
    return c ? c->GetRegistreAxeControleur(a) : -1;
}

// Accepts the -1 of Registre and answers null, so the two can be chained without a test in
// between.
NCMachineEntite* Entite(CUlvo* u, int registre)
{
    NCMachine* m = u ? u->GetDefinitionMachine() : nullptr;
    return m && registre >= 0 ? m->GetEntiteRegistre(registre) : nullptr;
}

void IsAxisExist(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "IsAxisExist", argument);
    cadre.Exige(1);
    CUlvo* u = cadre.GetUlvo();
    // An axis exists only when it has a register and that register has an entity; if either is
    // missing the answer is 0, not an error.
    const int r = Registre(u, cadre.Entier(0, 1));
    if (resultat) resultat->SetValeur(Entite(u, r) ? 1 : 0);
}

// The index of the named position that argument i designates (an integer, or a name without
// regard to case); -1 when none. ecrit receives the position as written.
int PositionNommee(CadreFonction& cadre, int i, CString& ecrit)
{
    NCMachine* m = cadre.GetUlvo()->GetDefinitionMachine();
    const CValeur& v = cadre.Evalue(i, i + 1);
    const int n = m ? int(m->GetPositionsSpeciales().GetNombre()) : 0;
    // An integer is an index from 0: with 3 named positions, 0 to 2 are accepted and 3 gives -1.
    // ecrit is filled before the range test, because the caller's error message needs it precisely
    // when the lookup fails.
    if (v.IsEntier()) {
        ecrit = Texte(v.GetEntier());
        return v.GetEntier() >= 0 && v.GetEntier() < n ? v.GetEntier() : -1;
    }
    ecrit = v.IsChaine() ? CString(v.GetChaine()) : v.Formate();
    // The first position with that name wins. Without a machine n is 0, so m is not dereferenced.
    for (int k = 0; k < n; ++k)
        if (m->GetPositionsSpeciales().Element(UINT(k))->GetNom().CompareNoCase(ecrit) == 0) return k;
    return -1;
}

// Reports the function, the position as it was written and the number of positions defined.
// GetAxisInfo and SetAxisInfo return right after it, without a result or a change.
void PositionInvalide(CadreFonction& cadre, const char* nom, const CString& ecrit)
{
    NCMachine* m = cadre.GetUlvo()->GetDefinitionMachine();
    SignaleErreurUlvo(cadre.GetUlvo(), TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::POSITION_ABSENTE).c_str(),
                      nom, ecrit.c_str(), m ? int(m->GetPositionsSpeciales().GetNombre()) : 0);
}

// The register and its driving entity, both required.
NCMachineEntite* EntiteExigee(CadreFonction& cadre, const char* nom, int r)
{
    // Two separate messages tell an axis without a register from a register without an entity.
    // Callers use the entity without testing it, so they depend on ErreurFatale not coming back.
    CUlvo* u = cadre.GetUlvo();
    if (r < 0) ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::AXE_SANS_REGISTRE).c_str(), nom);
    NCMachineEntite* e = Entite(u, r);
    if (!e) ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::AXE_SANS_ELEMENT).c_str(), nom);
    return e;
}

// The arguments are the name of the data, the controller axis and, for "special" and "rtcp" only,
// a position or a configuration number. Most branches fill v, which is copied to the result at the
// end.
void GetAxisInfo(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetAxisInfo", argument);
    // Exige(2) is reached only when the count is neither 2 nor 3, so its demand cannot be met
    // there. The same form is used below wherever two counts are allowed.
    if (cadre.Nombre() != 2 && cadre.Nombre() != 3) cadre.Exige(2);
    CUlvo* u = cadre.GetUlvo();
    CString nom = cadre.Chaine(0, 1);
    nom.MakeLower();
    const int r = Registre(u, cadre.Entier(1, 2));
    // Answered before the entity is required: an axis without a register yields -1 here, where the
    // other names would raise an error.
    if (nom == "kinaxe") {
        if (resultat) resultat->SetValeur(r);
        return;
    }
    NCMachineEntite* e = EntiteExigee(cadre, "GetAxisInfo", r);
    const NCLiaison& l = e->GetLiaison();
    CValeur v;
    if (nom == "course min" || nom == "course_min") {
        v.SetValeur(double(l.GetCourseMin(0)));
    } else if (nom == "course max" || nom == "course_max") {
        v.SetValeur(double(l.GetCourseMax(0)));
    } else if (nom == "feed max" || nom == "feed_max") {
        v.SetValeur(double(e->GetTime()->m_fVitesseMax));
    } else if (nom == "is rotatif" || nom == "is_rotatif") {
        v.SetValeur(l.GetType() == NCLiaison::ROTATION ? 1 : 0);
    } else if (nom == "special") {
        if (cadre.Nombre() != 3)
            ErreurFatale(u, TexteMessageFonctions(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), "GetAxisInfo + special",
                         3);
        CString ecrit;
        // The value read is the one of this axis's register in the named position. ("special", 2,
        // 0) gives the value of axis 2 in the first position of the list.
        const int p = PositionNommee(cadre, 2, ecrit);
        if (p < 0) return PositionInvalide(cadre, "GetAxisInfo", ecrit);
        v.SetValeur(double(u->GetDefinitionMachine()->GetPositionsSpeciales().Element(UINT(p))->Get(UINT(r))));
    } else if (nom == "rtcp") {
        // Set first so that the result already holds 0 if one of the checks below stops the call.
        if (resultat) resultat->SetValeur(0);
        if (cadre.Nombre() != 3)
            ErreurFatale(u, TexteMessageFonctions(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), "GetAxisInfo + rtcp", 3);
        const int i = cadre.Entier(2, 3);
        NCRtcpConfig* config = u->GetDefinitionMachine()->GetListeRtcpConfig().GetConfig(i);
        if (!config) {
            const CString message =
                CString("GetAxisInfo : ") + TexteMessageFonctions(MsgMouvement::GROUPE, MsgMouvement::RTCP_ABSENTE);
            ErreurFatale(u, message.c_str(), i);
        }
        // The axis belongs to the configuration when the name of its entity is among the
        // configuration's axis names; the answer is 1 or 0.
        int oui = 0;
        for (UINT k = 0; k < config->GetNomsAxes().GetNombre(); ++k)
            if (*config->GetNomsAxes().Element(k) == e->GetNom()) oui = 1;
        v.SetValeur(oui);
    } else {
        ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::DONNEE_INCONNUE).c_str(), "GetAxisInfo");
    }
    if (resultat) resultat->SetValeur(v);
}

// Changes the machine definition itself (travel, maximum speed, named positions), not the state of
// the channel, so GetAxisInfo sees the new value afterwards.
void SetAxisInfo(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetAxisInfo", argument);
    if (cadre.Nombre() != 3 && cadre.Nombre() != 4) cadre.Exige(3);
    CUlvo* u = cadre.GetUlvo();
    CString nom = cadre.Chaine(0, 1);
    nom.MakeLower();
    const int r = Registre(u, cadre.Entier(1, 2));
    NCMachineEntite* e = EntiteExigee(cadre, "SetAxisInfo", r);
    // The value is the last argument whatever the count: index 2 with three arguments, index 3
    // with four, where index 2 then names the position.
    const int dernier = cadre.Nombre() - 1;
    const float valeur = float(cadre.Reel(dernier, dernier + 1));
    NCLiaison& l = e->GetLiaison();
    if (nom == "course min" || nom == "course_min") {
        l.SetCourseMin(0, valeur);
    } else if (nom == "course max" || nom == "course_max") {
        l.SetCourseMax(0, valeur);
    } else if (nom == "feed max" || nom == "feed_max") {
        e->GetTime()->m_fVitesseMax = valeur;
    } else if (nom == "special") {
        if (cadre.Nombre() != 4)
            ErreurFatale(u, TexteMessageFonctions(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), "SetAxisInfo + special",
                         3);
        CString ecrit;
        const int p = PositionNommee(cadre, 2, ecrit);
        if (p < 0) return PositionInvalide(cadre, "SetAxisInfo", ecrit);
        u->GetDefinitionMachine()->GetPositionsSpeciales().Element(UINT(p))->Set(UINT(r), valeur);
    } else {
        ErreurFatale(u, TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::DONNEE_INCONNUE).c_str(), "SetAxisInfo");
    }
}

void IsPositionExist(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "IsPositionExist", argument);
    cadre.Exige(1);
    CString ecrit;
    // Follows the rules of PositionNommee, so an integer counts as existing when it is a valid
    // index. The written form is not needed here.
    const int p = PositionNommee(cadre, 0, ecrit);
    if (resultat) resultat->SetValeur(p >= 0 ? 1 : 0);
}

// A SEMAPHORE record: a set (1) or a wait (0) of that name.
void Semaphore(CUlvo* u, const CString& nom, int operation)
{
    // Without a record list the operation is dropped silently. The cast relies on AjouteRecord
    // creating the record type that belongs to the SEMAPHORE kind.
    ListeRecords* store = u ? u->GetListeRecords() : nullptr;
    if (!store) return;
    auto* r = static_cast<RecordSemaphore*>(store->AjouteRecord(SEMAPHORE));
    r->m_nom = nom;
    r->m_nOperation = operation;
}

// Text and characters are used as they stand, so such a name is common to all channels. A number
// is tied to a channel: 5 for channel 2 gives "Synchronisation 2 5", distinct from the same number
// in channel 1. A set and its wait must build the same name to match.
CString NomSynchro(int canal, const CValeur& v)
{
    if (v.IsCaractere()) return CString(v.GetCaractere());
    if (v.IsChaine()) return v.GetChaine();
    CString nom;
    nom.Format("Synchronisation %d %d", canal, v.IsNumerique() ? v.GetEntier() : 0);
    return nom;
}

void SetSynchro(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "SetSynchro", argument);
    cadre.Exige(1);
    CUlvo* u = cadre.GetUlvo();
    // The value is evaluated with its type kept instead of being read as text, because NomSynchro
    // chooses the form of the name by type. A number is combined with this channel's own number.
    CValeur& v = cadre.Valeur(0);
    if (!macro || !macro->EvalueValeur(v))
        SignaleErreurUlvo(u, TexteMessageFonctions(MsgInterpreteur::TYPE_ARGUMENT).c_str(), "SetSynchro", 1);
    Semaphore(u, NomSynchro(u->GetCanal(), v), 1);
    if (resultat) resultat->SetValeur(1);
}

void WaitSynchro(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "WaitSynchro", argument);
    if (cadre.Nombre() > 2) cadre.Exige(2);
    CUlvo* u = cadre.GetUlvo();
    CString nom;
    // With two arguments the first is the channel that sets the semaphore: SetSynchro(5) run in
    // channel 1 is matched by WaitSynchro(1, 5) elsewhere. A single argument is read as a text
    // name, without a channel.
    if (cadre.Nombre() == 2) {
        const int canal = cadre.Entier(0, 1);
        nom = NomSynchro(canal, cadre.Evalue(1, 2));
    } else if (cadre.Nombre() == 1) {
        nom = cadre.Chaine(0, 1);
    }
    Semaphore(u, nom, 0);
}

// UseAxes and NoUseAxes: the axes' registers driven by this channel or not, then recorded.
void UtiliseAxes(CMacro* macro, CValeur* argument, const char* nom, const char* message, bool selonCanal)
{
    CadreFonction cadre(macro, nom, argument, 20);
    CUlvo* u = cadre.GetUlvo();
    // The first argument is the channel; the axes start at the second, which is why the loop below
    // begins at 1.
    const int canal = cadre.Nombre() > 0 ? cadre.Entier(0, 1) : -1;
    NCEtatCanal* etat = u->GetEtatCanal();
    NCMachineCanal* reglages = u->GetReglagesCanal();
    const int nbAxes = reglages ? reglages->GetNbAxesControleur() : 0;
    // True only for UseAxes naming this very channel. UseAxes(2, 3) run in channel 1 therefore
    // clears the flag of axis 3 in channel 1, just as NoUseAxes does whatever channel it names.
    const bool pilote = selonCanal && canal == u->GetCanal();
    for (int i = 1; i < cadre.Nombre(); ++i) {
        const int a = cadre.Entier(i, i + 1);
        // Axis numbers run from 1 to nbAxes. Both a number out of range and an axis without a
        // register end as -1 and raise the error, so a negative value is not converted to UINT.
        const int r = a >= 1 && a <= nbAxes ? Registre(u, a) : -1;
        if (r < 0) ErreurFatale(u, "%s", message);
        if (etat) etat->m_registresPilotes.Set(UINT(r), pilote);
    }
    // One record after the loop, so that it reflects the flags of all the axes of the call.
    u->AjouteRecordEtat(TAB_REGISTRES_PILOTES);
}

void UseAxes(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    UtiliseAxes(macro, argument, "UseAxes", "_UseAxes : axe inexistant", true);
}

void NoUseAxes(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    UtiliseAxes(macro, argument, "NoUseAxes", "_NoUseAxes : axe inexistant", false);
}

// Tells whether another channel drives the axis; this channel's own use is not counted.
void AxeIsUsed(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "AxeIsUsed", argument, 20);
    CUlvo* u = cadre.GetUlvo();
    if (cadre.Nombre() != 1) ErreurFatale(u, "%s", "AxeIsUsed : il faut moins de 1 args");
    const int r = Registre(u, cadre.Entier(0, 1));
    int utilise = 0;
    NCMachineMove* m = u->GetMachine();
    // The test r >= 0 sits in the loop condition: an axis without a register gives 0 instead of an
    // error. The register found through this channel's settings also indexes the flags of the
    // other channels.
    for (int i = 0; r >= 0 && m && i < m->GetNbControleurs(); ++i) {
        CUlvo* autre = m->GetUlvo(i);
        if (!autre || autre == u || !autre->GetEtatCanal()) continue;
        if (autre->GetEtatCanal()->m_registresPilotes.Get(UINT(r))) utilise = 1;
    }
    if (resultat) resultat->SetValeur(utilise);
}

// Register r of the source channel's position into the target channel: its current and
// recorded machine positions and its machine state.
void CopieRegistre(CUlvo& source, CUlvo& cible, UINT r)
{
    // The value is written to each place that holds a position for the target, so that they agree.
    // The recorded position may still be empty, hence the size test. Callers must run
    // ResynchronisePositions on the target once their copies are done.
    const float v = source.GetPosition(0).Get(r);
    cible.GetPosition(0).Set(r, v);
    if (cible.GetEtatModal().GetPositionEnregistree().GetNombre() > r)
        cible.GetEtatModal().GetPositionEnregistree().Set(r, v);
    if (NCEtatMachine* m = cible.GetEtatMachine()) m->GetPosition().Set(r, v);
}

// Mode 0: the registers this channel drives go to every other channel; any other mode: the
// registers it does not drive come from the first other channel that drives them.
void SynchroniseAxes(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SynchroniseAxes", argument);
    CUlvo* u = cadre.GetUlvo();
    if (cadre.Nombre() > 1) ErreurFatale(u, "%s", "_SynchroniseAxes : 1 args");
    // Without an argument the mode is 0, which sends this channel's registers to the others.
    const int mode = cadre.Nombre() == 1 ? cadre.Entier(0, 1) : 0;
    NCMachineMove* machine = u->GetMachine();
    NCEtatCanal* propre = u->GetEtatCanal();
    if (!machine || !propre) return;
    const UINT n = u->GetPosition(0).GetNombre();
    // Holds only other channels that have a channel state, so the loops below use GetEtatCanal()
    // without a test.
    std::vector<CUlvo*> autres;
    for (int i = 0; i < machine->GetNbControleurs(); ++i)
        if (CUlvo* o = machine->GetUlvo(i); o && o != u && o->GetEtatCanal()) autres.push_back(o);
    if (mode == 0) {
        for (UINT r = 0; r < n; ++r)
            if (propre->m_registresPilotes.Get(r))
                for (CUlvo* o : autres) CopieRegistre(*u, *o, r);
        // Each target is resynchronised once, after all its registers are in place. This channel
        // was only read, so it needs none.
        for (CUlvo* o : autres) o->ResynchronisePositions();
        return;
    }
    for (UINT r = 0; r < n; ++r) {
        if (propre->m_registresPilotes.Get(r)) continue;
        // The search follows the order of the controllers and stops at the first that drives the
        // register. If channels 0 and 2 both drive register 4, channel 1 takes the value of
        // channel 0. A register that no other channel drives keeps its value.
        for (CUlvo* o : autres)
            if (o->GetEtatCanal()->m_registresPilotes.Get(r)) {
                CopieRegistre(*o, *u, r);
                break;
            }
    }
    u->ResynchronisePositions();
}

// 1 when the controller environment of the channel's machine defines origins.
void IsChangeOrigin(CMacro* macro, const FonctionInterne&, CValeur*, CValeur* resultat, char**)
{
    // A missing macro, channel, machine or environment gives 0 rather than an error.
    CUlvo* u = macro ? macro->GetUlvo() : nullptr;
    NCMachineEnviron* env = u && u->GetMachine() ? u->GetMachine()->GetEnvironnement() : nullptr;
    if (resultat) resultat->SetValeur(env && env->IsUseOrigines() ? 1 : 0);
}

// The program and the line of the current line into the first elements of two variables.
void GetProgLine(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "GetProgLine", argument);
    cadre.Exige(2);
    // Both arguments must designate variables, since they receive the results: the program in the
    // first, the line in the second.
    CMacroVar* programme = VariableArgument(cadre, 0, 1);
    CMacroVar* ligne = VariableArgument(cadre, 1, 2);
    int p = 0, l = 0;
    cadre.GetUlvo()->GetProgrammeLigneCourante(p, l);
    if (CValeur* e = programme->GetElement(0)) e->SetValeur(p);
    if (CValeur* e = ligne->GetElement(0)) e->SetValeur(l);
}

void GetMessage(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetMessage", argument);
    cadre.Exige(1);
    const int n = cadre.Entier(0, 1);
    NCMachineMove* m = cadre.GetUlvo()->GetMachine();
    // The texts come from channel 0 of the machine, whichever channel makes the call.
    NCMachineCanal* c = m ? m->GetCanal(0) : nullptr;
    CString texte;
    if (c && n >= 0) {
        // The general list is tried first, then the English one, and the first text that is not
        // empty wins. If message 4 is empty in the first list, the English message 4 is returned.
        // A negative number, or one that neither list fills, gives an empty text.
        for (NCListeTabFixe<CString>* liste : {&c->GetMessages(), &c->GetMessagesAnglais()}) {
            if (UINT(n) >= liste->GetNombre() || liste->Element(UINT(n))->IsEmpty()) continue;
            texte = *liste->Element(UINT(n));
            break;
        }
    }
    if (resultat) resultat->SetValeur(texte);
}

// One variable: the current machine position; two: the position the last recorded move
// ended at, then the current one. Inside an axis macro: the next position, or the previous
// and the next positions given to the macro.
void GetStatePosition(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "GetStatePosition", argument);
    if (cadre.Nombre() != 1 && cadre.Nombre() != 2) cadre.Exige(2);
    CUlvo* u = cadre.GetUlvo();
    // Inside an axis macro both positions come from the modal state, where the macro's previous
    // and next positions are kept, instead of the channel's current and recorded ones.
    const bool macroAxe = u->GetDrapeaux().IsDansMacroAxe();
    const NCMachinePosition& courante = macroAxe ? u->GetEtatModal().GetPositionSuivanteMacro() : u->GetPosition(0);
    const NCMachinePosition& precedente =
        macroAxe ? u->GetEtatModal().GetPositionPrecedenteMacro() : u->GetEtatModal().GetPositionEnregistree();
    for (int i = 0; i < cadre.Nombre(); ++i) {
        CMacroVar* v = VariableArgument(cadre, i, i + 1);
        const int n = ExigePosition(cadre, *v, i + 1);
        // Only the first of two variables receives the earlier position. A single variable has i
        // == 0 as well, so the count must be tested too for it to receive the current one.
        EcritPosition(*v, cadre.Nombre() == 2 && i == 0 ? precedente : courante, n);
    }
}

void GetVarNbDim(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetVarNbDim", argument);
    cadre.Exige(1);
    CMacroVar* v = VariableArgument(cadre, 0, 1);
    if (resultat) resultat->SetValeur(v->GetNombreDimensions());
}

void GetVarDim(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetVarDim", argument);
    cadre.Exige(2);
    CMacroVar* v = VariableArgument(cadre, 0, 1);
    // Dimensions are numbered from 1 in the controller language and from 0 in CMacroVar. For a
    // variable of 3 by 5, k = 2 reads GetDimension(1) and gives 5; k = 0 or 3 raises the error.
    const int k = cadre.Entier(1, 2);
    if (k < 1 || k > v->GetNombreDimensions()) ErreurFatale(cadre.GetUlvo(), "%s", "GetVarDim error");
    if (resultat) resultat->SetValeur(v->GetDimension(k - 1));
}

// The text of a value as a literal without its double quotes.
CString TexteBalise(CValeur& v)
{
    CString t = v.FormateLitteral();
    // Removes every double quote, including any inside the text, not just the enclosing pair.
    t.Remove('"');
    return t;
}

// Takes the name, then optionally the 3D name and the symbol. The marker is stored in the channel
// and the record carries only its index, so a replay needs the channel's marker list to find the
// names.
void Balise(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "BALISE", argument);
    if (cadre.Nombre() < 1 || cadre.Nombre() > 3) cadre.Exige(1);
    CUlvo* u = cadre.GetUlvo();
    NCBalise balise;
    balise.nom = TexteBalise(cadre.Evalue(0, 1));
    // The 3D name defaults to the plain name; the symbol keeps the default of NCBalise unless all
    // three arguments are given.
    balise.nom3d = balise.nom;
    if (cadre.Nombre() >= 2) balise.nom3d = TexteBalise(cadre.Evalue(1, 2));
    if (cadre.Nombre() == 3) balise.symbole = cadre.Entier(2, 3);
    // The marker is added even when there is no record list; only the record is then left out.
    const int indice = u->AjouteBalise(balise);
    if (ListeRecords* store = u->GetListeRecords())
        static_cast<RecordBalise*>(store->AjouteRecord(NCConsult::BALISE))->m_nBalise = indice;
}

// Sets nothing and reads no argument: calling it only reports its message.
void SETCUTCOMLIMIT(CMacro* macro, const FonctionInterne&, CValeur*, CValeur*, char**)
{
    SignaleErreurUlvo(macro ? macro->GetUlvo() : nullptr, "%s",
                      TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::SETCUTCOMLIMIT).c_str());
}

} // namespace

// The functions above are local to this file, so this binding is the only way to reach them by
// number. A number must stay with its function, and none appears twice in the list.
void InstalleFonctionsAxes()
{
    InstalleFonctionInterne(182, GetParamCutterComp);
    InstalleFonctionInterne(183, SetParamCutterComp);
    InstalleFonctionInterne(192, IsAxisExist);
    InstalleFonctionInterne(190, GetAxisInfo);
    InstalleFonctionInterne(191, SetAxisInfo);
    InstalleFonctionInterne(201, IsPositionExist);
    InstalleFonctionInterne(226, SetSynchro);
    InstalleFonctionInterne(227, WaitSynchro);
    InstalleFonctionInterne(228, UseAxes);
    InstalleFonctionInterne(230, NoUseAxes);
    InstalleFonctionInterne(231, AxeIsUsed);
    InstalleFonctionInterne(236, GetMessage);
    InstalleFonctionInterne(237, GetVarNbDim);
    InstalleFonctionInterne(168, GetStatePosition);
    InstalleFonctionInterne(229, SynchroniseAxes);
    InstalleFonctionInterne(235, GetProgLine);
    InstalleFonctionInterne(202, IsChangeOrigin);
    InstalleFonctionInterne(238, GetVarDim);
    InstalleFonctionInterne(140, Balise);
    InstalleFonctionInterne(142, SETCUTCOMLIMIT);
}
