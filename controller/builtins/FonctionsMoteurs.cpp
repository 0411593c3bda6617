// The motor built-ins: the motor of the current head or table, a motor's state read and set
// (by number, by entity name, the current one or all), and the channel's three automatic
// switches. SetMotorDir, GetMotorDir, SetMotorSpeed and GetMotorSpeed take their arguments
// and do nothing.
#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Finds motors among the machine's entities and reads or changes the state kept for each in the
// machine state. A Moteur says which motor is meant; it is filled from the channel or from an
// argument, and Cherche turns it into an index among the entity states. Pilote writes the state at
// that index, and Broche brings the channel's spindle into line when its current motor is
// concerned. A motor that cannot be found is reported through Signale, and the handler ends
// without setting a result.
void Signale(CUlvo* u, int numero)
{
    SignaleErreurInterpreteur(u, "%s", TexteMessageFonctions(MsgMachine::GROUPE, numero).c_str());
}

// The first motor from the entity up its parents; null when none.
NCMachineEntite* MoteurPorteur(NCMachineEntite* e)
{
    // The entity itself is tested before its parents. The counter ends the walk after 10000 steps,
    // so a parent chain that loops back cannot hang the controller.
    for (int garde = 0; e && garde < 10000; e = e->GetParent(), ++garde)
        if (e->IsMoteur()) return e;
    return nullptr;
}

void MoteurPorteur(CMacro* macro, CValeur* argument, CValeur* resultat, bool table)
{
    CadreFonction cadre(macro, table ? "GetMotorTable" : "GetMotorHead", argument);
    cadre.Exige(0);
    CUlvo* u = cadre.GetUlvo();
    NCEtatCanal* c = u->GetEtatCanal();
    NCMachine* m = u->GetDefinitionMachine();
    NCMachineEntite* depart = nullptr;
    // Without a channel state or a machine the start stays null, the search then finds nothing,
    // and the macro gets the same message as for a head or table without a motor.
    if (c && m) depart = table ? m->GetTable(c->m_nTable) : m->GetTete(c->m_nTeteTrajectoire);
    NCMachineEntite* moteur = MoteurPorteur(depart);
    if (!moteur) return Signale(u, table ? MsgMachine::GETMOTORTABLE : MsgMachine::GETMOTORHEAD);
    // This is the number Cherche compares, so the result can be passed on to GetMotorOn or
    // SetMotorOn as their motor argument.
    if (resultat) resultat->SetValeur(moteur->GetNumUlvo());
}

void GetMotorHead(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    MoteurPorteur(macro, argument, resultat, false);
}

void GetMotorTable(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    MoteurPorteur(macro, argument, resultat, true);
}

// A motor named by a call: by number, by entity name, or all of them.
struct Moteur {
    // For "ALL" both tous and parNom are set, so callers must test tous before they hand the motor
    // to Cherche.
    bool tous = false;
    bool parNom = false;
    int numero = -1;
    CString nom;
};

// The channel's current motor (its entity state's motor number); false, with the message,
// when the channel has none.
bool MoteurCourant(CUlvo* u, Moteur& m, int message)
{
    NCEtatCanal* c = u->GetEtatCanal();
    NCEtatMachine* etat = u->GetEtatMachine();
    // m_nMoteurPilote is an index among the entity states, not a motor number, hence the
    // translation below. The negative test has to precede the conversion to UINT.
    const int i = c ? c->m_nMoteurPilote : -1;
    if (i < 0 || !etat || UINT(i) >= etat->GetEntites().GetNombre()) {
        Signale(u, message);
        return false;
    }
    const NCMachineEntite* e = etat->GetEntites().Element(UINT(i))->GetEntite();
    // A state without an entity gives number -1, yet the function still returns true.
    m.numero = e ? e->GetNumUlvo() : -1;
    return true;
}

// The type of the evaluated argument decides the search: text is a name, a single character a
// one-letter name, an integer a motor number. Anything else, a real included, is an argument
// error.
Moteur MoteurNomme(CadreFonction& cadre, int i)
{
    Moteur m;
    CValeur& v = cadre.Evalue(i, i + 1);
    if (v.IsTexte()) {
        m.parNom = true;
        m.nom = v.IsCaractere() ? CString(v.GetCaractere()) : CString(v.GetChaine());
        // Only these two spellings mean every motor. "All" is looked up as an ordinary name.
        m.tous = m.nom == "ALL" || m.nom == "all";
    } else if (v.IsEntier()) {
        m.numero = v.GetEntier();
    } else {
        cadre.ErreurArgument(i + 1);
    }
    return m;
}

// The index of the entity state of the motor; -1 when none matches.
int Cherche(CUlvo* u, const Moteur& m)
{
    NCEtatMachine* etat = u->GetEtatMachine();
    if (!etat) return -1;
    NCEtatEntite& entites = etat->GetEntites();
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        const NCMachineEntite* e = entites.Element(i)->GetEntite();
        // Entities that are not motors are skipped even if their name or number matches. Names are
        // compared without regard to case, and the first match in list order wins.
        if (!e || !e->IsMoteur()) continue;
        if (m.parNom ? e->GetNom().CompareNoCase(m.nom) == 0 : e->GetNumUlvo() == m.numero) return int(i);
    }
    return -1;
}

// With no argument the channel's current motor is read; with one, the motor it names. "ALL" is
// refused because a single state could not answer for several motors.
void GetMotorOn(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur* resultat, char**)
{
    CadreFonction cadre(macro, "GetMotorOn", argument);
    if (cadre.Nombre() > 1) cadre.Exige(1);
    CUlvo* u = cadre.GetUlvo();
    Moteur m;
    if (cadre.Nombre() == 0) {
        MoteurCourant(u, m, MsgMachine::GETMOTORON_SANS_MOTEUR);
    } else {
        m = MoteurNomme(cadre, 0);
        if (m.tous) return Signale(u, MsgMachine::GETMOTORON_ALL);
    }
    const int i = Cherche(u, m);
    if (i < 0) return Signale(u, MsgMachine::GETMOTORON_MOTEUR);
    // A non-negative index proves that the machine state exists, since Cherche returns -1 without
    // one.
    if (resultat) resultat->SetValeur(u->GetEtatMachine()->GetEntites().Element(UINT(i))->GetEtatMoteur());
}

// The state of entity state i becomes etat (7 for a value other than 0, 7 and 8); a MOTEUR record.
void Pilote(CUlvo* u, int i, int etat)
{
    NCAttributEntite* a = u->GetEtatMachine()->GetEntites().Element(UINT(i));
    // Only the state changes; the motor's value is read back and passed on as it was.
    a->SetMoteur(etat, a->GetValeurMoteur());
    if (NCConsult::ListeRecords* store = u->GetListeRecords()) {
        // The cast relies on the kind asked for: a MOTEUR record is used as a RecordMoteur, so the
        // two must change together. Without a record list the state is still changed, and nothing
        // is recorded.
        auto* r = static_cast<NCConsult::RecordMoteur*>(store->AjouteRecord(NCConsult::MOTEUR));
        r->m_nEntite = i;
        r->m_nEtat = etat;
        r->m_nValeur = a->GetValeurMoteur();
    }
}

// The direction is held both in the channel state and in the tool. Both are updated before the
// SPINDL record is made, so that neither still has the old value at that point.
void Broche(CUlvo* u, int etat)
{
    if (NCEtatCanal* c = u->GetEtatCanal()) c->m_broche.m_nSens = etat;
    u->GetOutil().SetSensBroche(etat);
    u->EnregistreEtat(NCConsult::SPINDL);
}

// One argument is the state for the channel's current motor; two are the motor and then the state.
void SetMotorOn(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetMotorOn", argument);
    if (cadre.Nombre() < 1 || cadre.Nombre() > 2) cadre.Exige(2);
    CUlvo* u = cadre.GetUlvo();
    Moteur m;
    int etat = 0;
    if (cadre.Nombre() == 1) {
        MoteurCourant(u, m, MsgMachine::SETMOTORON_SANS_MOTEUR);
        etat = cadre.Entier(0, 1);
    } else {
        m = MoteurNomme(cadre, 0);
        etat = cadre.Entier(1, 2);
    }
    // Any other value counts as 7, so 1 becomes 7 while 0, 7 and 8 pass unchanged. This is done
    // before Pilote and Broche, which store what they are given.
    if (etat != 0 && etat != 7 && etat != 8) etat = 7;
    NCEtatMachine* machine = u->GetEtatMachine();
    // Each motor gets its own change and its own record, but the spindle is updated once, after
    // the loop, and only if at least one motor was found.
    if (m.tous) {
        bool un = false;
        for (UINT i = 0; machine && i < machine->GetEntites().GetNombre(); ++i) {
            const NCMachineEntite* e = machine->GetEntites().Element(i)->GetEntite();
            if (!e || !e->IsMoteur()) continue;
            Pilote(u, int(i), etat);
            un = true;
        }
        if (un) Broche(u, etat);
        return;
    }
    const int i = Cherche(u, m);
    if (i < 0) return Signale(u, MsgMachine::SETMOTORON_MOTEUR);
    Pilote(u, i, etat);
    const NCEtatCanal* c = u->GetEtatCanal();
    // A named motor moves the spindle only if it is the channel's current one; both sides are
    // indices among the entity states.
    if (c && c->m_nMoteurPilote == i) Broche(u, etat);
}

// Switch 0 is the mounting of accessories, 1 the automatic motor of the head and 2 that of the
// table. Any non-zero second argument turns the switch on, and another switch number is a fatal
// error.
void SetAuto(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "SetAuto", argument);
    cadre.Exige(2);
    const int i = cadre.Entier(0, 1);
    const bool on = cadre.Entier(1, 2) != 0;
    CUlvo* u = cadre.GetUlvo();
    switch (i) {
    case 0: u->GetOutil().SetMontageAccessoires(on); break;
    // SetMoteursAuto takes both switches at once, so the one not being changed is read back and
    // passed again; otherwise setting the head would overwrite the table.
    case 1: u->GetOutil().SetMoteursAuto(on, u->GetOutil().IsMoteurAutoTable()); break;
    case 2: u->GetOutil().SetMoteursAuto(u->GetOutil().IsMoteurAutoTete(), on); break;
    default: ErreurFatale(u, "%s", TexteMessageFonctions(MsgMachine::GROUPE, MsgMachine::SETAUTO).c_str());
    }
}

// Its parameters are unnamed: the arguments are neither counted nor evaluated, and the result is
// left as it was.
void SansEffet(CMacro*, const FonctionInterne&, CValeur*, CValeur*, char**) {}

} // namespace

void InstalleFonctionsMoteurs()
{
    InstalleFonctionInterne(216, GetMotorHead);
    InstalleFonctionInterne(217, GetMotorTable);
    InstalleFonctionInterne(161, GetMotorOn);
    InstalleFonctionInterne(160, SetMotorOn);
    InstalleFonctionInterne(206, SetAuto);
    for (int code : {162, 163, 164, 165}) InstalleFonctionInterne(code, SansEffet);
}
