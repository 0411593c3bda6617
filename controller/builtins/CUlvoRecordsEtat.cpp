// The channel state records: what the controller changes in its modal state reaches the
// record store. EnregistreEtat keeps a recorded copy of the channel state so that a value
// that did not change is not recorded twice (for the kinds that compare); AjouteRecordEtat
// appends the current state unconditionally.
#include <limits>
#include <cstring>

#include "controller/builtins/ChercheEntites.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMachine.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "services/messages/NumerosInterpreteur.h"

using namespace NCConsult;

namespace {

// A new record of the kind in the controller's store; null without a store.
template <class R>
R* Nouveau(CUlvo& u, int type)
{
    // The cast is unchecked: R has to be the class that the store creates for this type, so the
    // two must be changed together. Recording is optional, hence the null result that callers test
    // before they fill the record.
    ListeRecords* store = u.GetListeRecords();
    return store ? static_cast<R*>(store->AjouteRecord(type)) : nullptr;
}

// The integer value of a scalar system variable; false when it is not a number.
bool LitEntier(const CUlvo& u, int id, int& n, int indice = 0)
{
    // On false n keeps what the caller put there. Callers that ignore the result rely on this:
    // they set 0 first, and an unreadable variable then counts as 0.
    const CValeur* v = u.GetDefinition().ElementSysteme(id, indice);
    if (!v || !v->IsNumerique()) return false;
    n = v->GetEntier();
    return true;
}

bool LitReel(const CUlvo& u, int id, double& x)
{
    const CValeur* v = u.GetDefinition().ElementSysteme(id);
    if (!v || !v->IsNumerique()) return false;
    x = v->GetReel();
    return true;
}

const CValeur& Valeur(const CUlvo& u, int id)
{
    // One shared undefined value lets the function return a reference even when the element does
    // not exist. Callers need no null test, but they must ask IsDefinie or IsNumerique before
    // reading.
    static const CValeur indefinie{};
    const CValeur* v = u.GetDefinition().ElementSysteme(id);
    return v ? *v : indefinie;
}

// The text of a value as written, double quotes removed.
CString TexteSansGuillemets(const CValeur& v)
{
    // Without this test an undefined value would go on to Formate instead of giving an empty text.
    if (!v.IsDefinie()) return CString();
    CString texte = v.IsTexte() ? (v.IsCaractere() ? CString(v.GetCaractere()) : CString(v.GetChaine())) : v.Formate();
    texte.Replace("\"", "");
    return texte;
}

} // namespace

CString CUlvo::NomOrigine(int o) const
{
    // Origins are numbered from 1 and elements from 0, so origin 2 reads element 1. For o below 1
    // the name is empty whatever the lookup gave.
    const CValeur* nom = m_def.ElementSysteme(VS_ORGNAMES, o - 1);
    if (o < 1 || !nom || !nom->IsDefinie()) return CString();
    return TexteSansGuillemets(*nom);
}

// The pass-through block's points, as one grouped move.
void CUlvo::EnregistrePassant()
{
    ListeRecords* store = GetListeRecords();
    if (!store) return;
    TamponPassant& t = store->GetTamponPassant();
    const int registres[3] = {t.registreX, t.registreY, t.registreZ};
    UINT m = 0;
    for (int r : registres)
        if (r >= 0) ++m;
    // The registers are counted before this point because Alloue needs both dimensions at once. A
    // negative register means the coordinate is not used: registers 0, -1 and 2 give m = 2.
    auto* p = static_cast<RecordMouvementGroupe*>(store->AjouteRecord(PASSANT));
    const UINT n = UINT(t.nombre > 0 ? t.nombre : 0);
    p->Alloue(m, n);
    UINT k = 0;
    // i walks the buffer's X, Y and Z while k walks the record's columns, which have no gaps. With
    // registers 0, -1 and 2, column 0 takes X and column 1 takes Z, so k must advance only for a
    // coordinate that is used.
    for (int i = 0; i < 3; ++i) {
        if (registres[i] < 0) continue;
        p->GetRegistres()[k] = registres[i];
        for (UINT q = 0; q < n; ++q) p->Valeur(q, k) = t.points[q][i];
        ++k;
    }
    int rapide = 0;
    // Only a RAPID that reads as 1 gives 0 here; a missing or non-numeric one gives 1, like any
    // other value.
    p->m_nG = LitEntier(*this, VS_RAPID, rapide) && rapide == 1 ? 0 : 1;
    p->SetProgrammeLigne(p->GetProgramme(), t.premiereLigne);
}

// The head of HEAD: the channel's principal and path heads, its accessories mounted.
void CUlvo::EnregistreTete(NCEtatCanal* c, NCEtatMachine* machine)
{
    int numero = 0;
    LitEntier(*this, VS_HEAD, numero);
    int indice = -1;
    // The lookup comes before any change, so an unknown head is reported and leaves the channel,
    // the machine and the store as they were. An unreadable HEAD is looked up as number 0.
    if (!ChercheTete(this, numero, &indice)) {
        SignaleErreurInterpreteur(this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::TETE_TABLE_ABSENTE).c_str(),
                                  numero);
        return;
    }
    // The principal head is derived from the one found, which itself becomes the path head; the
    // two indices may differ. The record below is built from these fields, so they must be set
    // first.
    c->m_nTete = IndiceTetePrincipale(this, indice);
    c->m_nTeteTrajectoire = indice;
    if (machine) machine->GetTetes().SetTeteCourante(indice, m_numeroMachine, m_canal);
    if (auto* r = Nouveau<RecordHead>(*this, HEAD)) {
        r->m_nTete = NumeroTete(this, c->m_nTete);
        r->m_nTeteTrajectoire = numero;
        r->m_nIndiceTete = c->m_nTete;
        r->m_nIndiceTeteTrajectoire = c->m_nTeteTrajectoire;
    }
    // Done after the HEAD record is appended, so the mounting records follow it in the store.
    if (m_outil.montageAccessoires) MonteAccessoiresTete(indice);
}

// The table of TABLE; with argument 1 the path stays on the table before.
void CUlvo::EnregistreTable(NCEtatCanal* c, int argument)
{
    int numero = 0;
    LitEntier(*this, VS_TABLE, numero);
    int indice = -1;
    if (!ChercheTable(this, m_numeroMachine, numero, &indice)) {
        SignaleErreurInterpreteur(this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::TETE_TABLE_ABSENTE).c_str(),
                                  numero);
        return;
    }
    // Read before m_nTable is overwritten, since argument 1 needs it. Going from index 0 to index
    // 1, argument 1 leaves the path on 0 while the table is 1; any other argument puts both on 1.
    const int precedente = c->m_nTable;
    c->m_nTable = indice;
    c->m_nTableTrajectoire = argument == 1 ? precedente : indice;
    if (auto* r = Nouveau<RecordTable>(*this, TABLE)) {
        r->m_nTable = numero;
        // The path table may be the previous one, so its number is looked up from its index
        // instead of reusing numero.
        r->m_nTableTrajectoire = NumeroTable(this, m_numeroMachine, c->m_nTableTrajectoire);
        r->m_nIndiceTable = c->m_nTable;
        r->m_nIndiceTableTrajectoire = c->m_nTableTrajectoire;
    }
}

// The spindle: speed and direction, or the constant cutting speed with its radius and
// limit; recorded when it changed.
void CUlvo::EnregistreBroche(NCEtatCanal* c, NCEtatCanal& e, NCEtatMachine* machine)
{
    NCVitesseBroche broche;
    // Cleared so that an undefined SPINDL leaves the speed undefined instead of at the value the
    // constructor gave it.
    broche.m_vitesse.Libere();
    if (m_outil.sensBroche.IsNumerique()) broche.m_nSens = m_outil.sensBroche.GetEntier();
    const CValeur& spindl = Valeur(*this, VS_SPINDL);
    if (spindl.IsDefinie()) broche.m_vitesse.SetValeur(spindl);
    int css = 0;
    const bool vitesseConstante = LitEntier(*this, VS_CSSMODE, css) && css == 1;
    if (vitesseConstante) {
        broche.SetValeurs(Valeur(*this, VS_CSSVAL), Valeur(*this, VS_CSSRAD));
        int axe = 0;
        // Turns the controller's axis number into a register, which is used further down to read
        // the current position. If CSSAXE is unreadable or there are no channel settings,
        // m_nRegistre is not set here.
        if (LitEntier(*this, VS_CSSAXE, axe) && m_reglagesCanal)
            broche.m_nRegistre = m_reglagesCanal->GetRegistreAxeControleur(axe);
        broche.m_valeur3.SetValeur(Valeur(*this, VS_CSSMAX));
        // m_nMoteurPilote is negative when no motor was found, so the sign is tested before the
        // cast to unsigned and the range before the access.
        NCAttributEntite* moteur =
            machine && c->m_nMoteurPilote >= 0 && UINT(c->m_nMoteurPilote) < machine->GetEntites().GetNombre()
                ? machine->GetEntites().Element(UINT(c->m_nMoteurPilote))
                : nullptr;
        if (!moteur || !moteur->GetEntite()) {
            SignaleErreurInterpreteur(
                this, "%s", TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::VITESSE_COUPE_SANS_MOTEUR).c_str());
        } else {
            // The motor's maximum loses its fraction, then caps the limit. With a motor at 5000, a
            // CSSMAX of 6000 becomes 5000, one of 3000 stays, and one that is not a number becomes
            // 5000.
            const double maximum = double(int(moteur->GetEntite()->GetTime()->m_fVitesseMax));
            if (!broche.m_valeur3.IsNumerique() || maximum < broche.m_valeur3.GetReel())
                broche.m_valeur3.SetValeur(maximum);
        }
        const CValeur& rayon = Valeur(*this, VS_CSSRAD);
        // Drops the radius that SetValeurs was given, so a zero or non-numeric CSSRAD leaves none
        // behind. Zero is also reported, whereas a non-numeric radius is passed over without a
        // message.
        broche.m_valeur2.Libere();
        if (rayon.IsNumerique() && rayon.GetReel() != 0.0) {
            const double position = broche.m_nRegistre >= 0 ? double(c->m_position.Get(UINT(broche.m_nRegistre))) : 0.0;
            // The stored radius is CSSRAD less the current position of the axis: 50 with the axis
            // at 20 gives 30. Without a register the position counts as 0 and CSSRAD is taken as
            // it is.
            broche.m_valeur2.SetValeur(rayon.GetReel() - position);
        } else if (rayon.IsNumerique()) {
            SignaleErreurInterpreteur(
                this, "%s", TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::VITESSE_COUPE_RAYON_NUL).c_str());
        }
    }
    c->m_broche = broche;
    // MetAJourBroche works on the channel state, so the spindle has to be stored there first. The
    // comparison with the recorded copy comes after it and therefore sees the updated spindle.
    if (vitesseConstante) c->MetAJourBroche();
    if (!c->m_broche.IsDifferent(e.m_broche)) return;
    e.m_broche = c->m_broche;
    if (auto* r = Nouveau<RecordSpindl>(*this, SPINDL)) r->m_broche = c->m_broche;
}

// The origin of MACHORG: its shift by register and its ORG position.
void CUlvo::EnregistreOrigine(NCEtatCanal* c, NCEtatCanal& e, NCEtatMachine* machine)
{
    // The first table is the origin shift that moves apply, the second the origin
    // position that ORG gives; a register's shift takes the position at its axis's
    // next programmed move (or at once for every axis through UPDATECURPOS).
    e.m_origine = c->m_origine;
    // An unreadable MACHORG leaves 0, which is handled below as no origin.
    int o = 0;
    LitEntier(*this, VS_MACHORG, o);
    NCOrigine& origine = c->m_origine;
    origine.m_nom = NomOrigine(o);
    const UINT n = UINT(m_machine ? m_machine->GetNbRegistres() : c->m_position.GetNombre());
    origine.m_position2.SetNbRegistres(n);
    if (o > 0 && m_machine)
        for (UINT j = 0; j < n; ++j) {
            // Only registers that belong to an axis of this channel and have a numeric ORG element
            // are written; the loop passes over the others.
            const int a = m_machine->GetRegistreAxe(m_canal, int(j));
            const CValeur* v = a >= 0 ? m_def.ElementSysteme(VS_ORG, a) : nullptr;
            if (v && v->IsNumerique()) origine.m_position2.Set(j, float(v->GetReel()));
        }
    origine.m_registres.RAZ();
    if (origine.m_position.GetNombre() < n) {
        // The shifts are copied out before the table is enlarged and then put back one by one, so
        // they do not depend on what SetNbRegistres does with existing values.
        const NCMachinePosition decalage = origine.m_position;
        origine.m_position.SetNbRegistres(n);
        for (UINT j = 0; j < decalage.GetNombre(); ++j) origine.m_position.Set(j, decalage.Get(j));
    }
    if (o < 1) {
        NCMachinePosition zero;
        zero.SetNbRegistres(n);
        AdopteOrigines(zero);
    }
    for (UINT j = 0; j < n; ++j) {
        // Without an origin every register gets a shift of 0 and is flagged, including one that
        // was at 0 already.
        if (o < 1) {
            origine.m_position.Set(j, 0.0f);
            origine.m_registres.Set(j, true);
        } else {
            const float avant = j < e.m_origine.m_position.GetNombre() ? e.m_origine.m_position.Get(j) : 0.0f;
            const float ecart = origine.m_position.Get(j) - avant;
            origine.m_registres.Set(j, ecart > 0.001f || ecart < -0.001f);
        }
    }
    if (auto* r = Nouveau<RecordOrigin>(*this, ORIGIN)) r->m_origine = origine;
    // The offsets of active copies come from the programmed positions, so they are worked out
    // again after an origin change. The ORIGIN record is then the last in the store, which makes
    // the copies go into a new record after it.
    if (machine && machine->GetCopieAxes().m_bActif) EnregistreEtat(COPY_AXE);
}

// The axis copies of COPY_AXE, into the last record when it is one already.
void CUlvo::EnregistreCopieAxes(NCEtatMachine* machine)
{
    if (!machine) {
        SignaleErreurInterpreteur(this, "%s",
                                  TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::COPIE_AXES_SANS_ETAT).c_str());
        throw CArret{ARRET_ERREUR};
    }
    NCCopieAxes& copie = machine->GetCopieAxes();
    copie.m_bActif = 1;
    // Earlier copies are switched off first. An axis whose COPY_AXE element has gone back to 0 is
    // skipped by the loop below and would otherwise go on copying.
    for (UINT r = 0; r < copie.m_copie.GetNombre(); ++r) copie.m_copie.GetElements()[r] = false;
    const int axes = m_reglagesCanal ? m_reglagesCanal->GetNbAxesControleur() : 0;
    const NCMachinePosition& programmee = machine->GetPositionProgrammee();
    for (int i = 1; i <= axes; ++i) {
        const int r = m_reglagesCanal->GetRegistreAxeControleur(i);
        int k = 0;
        // Axes count from 1 and the elements of COPY_AXE from 0, hence i - 1. An axis without a
        // register, or whose element is unreadable or 0, copies nothing.
        if (r < 0 || !LitEntier(*this, VS_COPY_AXE, k, i - 1) || k == 0) continue;
        // The absolute value of k names the axis to copy and its sign the direction: -2 follows
        // axis 2 reversed.
        const int s = m_reglagesCanal->GetRegistreAxeControleur(k < 0 ? -k : k);
        if (s < 0) continue;
        if (copie.m_copie.GetNombre() == 0 && m_machine) copie.Dimensionne(UINT(m_machine->GetNbRegistres() + 1));
        const float signe = k < 1 ? -1.0f : 1.0f;
        const float pr = UINT(r) < programmee.GetNombre() ? programmee.Get(UINT(r)) : 0.0f;
        const float ps = UINT(s) < programmee.GetNombre() ? programmee.Get(UINT(s)) : 0.0f;
        // The offset is the one for which sign times source plus offset equals the register's
        // present position, so starting the copy implies no jump. With pr = 30, ps = 10 and sign
        // -1 it is 40, and -10 + 40 gives 30 again.
        copie.SetCopie(UINT(r), s, signe, pr - signe * ps);
    }
    ListeRecords* store = GetListeRecords();
    if (!store) return;
    // Copies set one after the other overwrite a single record, which ends up with the latest
    // state. Any other record in between makes a new one necessary.
    Record* dernier = store->Dernier();
    auto* r = dernier && dernier->GetType() == COPY_AXE ? static_cast<RecordCopyAxe*>(dernier)
                                                        : Nouveau<RecordCopyAxe>(*this, COPY_AXE);
    r->m_copie = copie;
}

// The feed of FEEDRAT and FEEDMODE.
void CUlvo::EnregistreAvance(NCEtatCanal* c)
{
    // Appended first: an unreadable feed leaves the record as it was made.
    auto* r = Nouveau<RecordFeedrat>(*this, FEEDRAT);
    double avance = 0.0;
    int mode = 0;
    if (!LitReel(*this, VS_FEEDRAT, avance) || !LitEntier(*this, VS_FEEDMODE, mode)) {
        SignaleErreurInterpreteur(this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::VARIABLE_ILLISIBLE).c_str(),
                                  "FEEDRAT");
        return;
    }
    // Reached only when both FEEDRAT and FEEDMODE could be read, so the channel never takes one
    // without the other.
    c->m_avance.SetAvance(mode, float(avance));
    if (r) r->m_avance = c->m_avance;
}

// The driven motor of MOTOR.
void CUlvo::EnregistreMoteurPilote(NCEtatCanal* c)
{
    int numero = 0;
    // An unreadable MOTOR leaves the driven motor as it is and records nothing.
    if (!LitEntier(*this, VS_MOTOR, numero)) {
        SignaleErreurInterpreteur(this, "%s",
                                  TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::MOTOR_ILLISIBLE).c_str());
        return;
    }
    // A motor that is not found is reported, yet its negative index is still stored and recorded.
    // EnregistreBroche takes a negative index as having no motor.
    c->m_nMoteurPilote = ChercheMoteur(this, numero);
    if (c->m_nMoteurPilote < 0)
        SignaleErreurInterpreteur(this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::MOTEUR_ABSENT).c_str(),
                                  numero);
    if (auto* r = Nouveau<RecordMoteurPilote>(*this, MOTEUR_PILOTE)) r->m_nEntite = c->m_nMoteurPilote;
}

// RTCP and its mode, recorded when either changed.
void CUlvo::EnregistreRtcp(NCEtatCanal* c, NCEtatCanal& e)
{
    int rtcp = 0, numero = 0;
    const bool actif = LitEntier(*this, VS_RTCP, rtcp) && rtcp == 1;
    LitEntier(*this, VS_RTCPM, numero);
    // RTCPM counts from 1 and the stored mode from 0, so RTCPM 1 is mode 0 and an unreadable one
    // is mode -1. The comparison is with the recorded copy, which AjouteRecordEtat brings up to
    // date.
    if ((e.m_bRtcp != 0) == actif && e.m_nModeRtcp == numero - 1) return;
    // Kept before AjouteRecordEtat, which overwrites e.m_bRtcp.
    const bool etaitActif = e.m_bRtcp != 0;
    c->m_bRtcp = actif ? 1 : 0;
    c->m_nModeRtcp = numero - 1;
    AjouteRecordEtat(RTCP);
    // Entering or leaving RTCP, the machine stays where it is: the programmed position
    // becomes its position with (M128) or without (M129) the tool-point conversion, so
    // the next move starts from there and an axis it does not program stays.
    if (etaitActif != (c->m_bRtcp != 0)) ResynchronisePositions(true);
}

// The coolant of COOLNT element argument.
void CUlvo::EnregistreArrosage(NCEtatMachine* machine, int argument)
{
    // Appended before COOLNT is read, so an unreadable element leaves a record that carries the
    // index but no state from here.
    auto* r = Nouveau<RecordArrosage>(*this, ARROSAGE);
    if (r) r->m_nIndice = argument;
    int arrosage = 0;
    if (!LitEntier(*this, VS_COOLNT, arrosage, argument)) {
        SignaleErreurInterpreteur(this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::VARIABLE_ILLISIBLE).c_str(),
                                  "COOLNT");
        return;
    }
    // Any non-zero value, negative ones included, is stored as 1.
    const unsigned char drapeau = arrosage != 0 ? 1 : 0;
    if (machine) machine->m_nArrosage = drapeau;
    if (r) r->m_nArrosage = drapeau;
}

// Builds the state of one kind, mostly from system variables, and records it. Without a channel
// state nothing happens, whatever the kind. A kind that the switch does not know is ignored
// without a message, whereas AjouteRecordEtat reports it.
void CUlvo::EnregistreEtat(int type, int argument)
{
    NCEtatCanal* c = GetEtatCanal();
    if (!c) return;
    // A reference, not a copy: what is written to e is what later calls compare against. A kind
    // that compares must update e whenever it records, or the same value would be recorded again.
    NCEtatCanal& e = *m_etatEnregistre;
    NCEtatMachine* machine = GetEtatMachine();
    // A trihedron of the channel state: recorded when it changed.
    auto triedre = [&](NCConsult::Triedre NCEtatCanal::*membre, int genre) {
        // The member pointer selects the same field in the live and the recorded state. The
        // recorded copy is updated even when there is no store to append to.
        if (c->*membre == e.*membre) return;
        e.*membre = c->*membre;
        if (auto* r = Nouveau<RecordTriedre>(*this, genre)) r->m_triedre = c->*membre;
    };
    // A trihedron the machine accepts; an invalid one is fatal.
    auto valide = [&](const NCConsult::Triedre& t, int message) {
        // Without a machine there is nothing to check against and the trihedron passes. Otherwise
        // the throw comes before triedre is called, so a refused trihedron reaches neither the
        // recorded copy nor the store.
        if (m_machine && !m_machine->IsTriedreValide(t)) {
            SignaleErreurInterpreteur(this, "%s", TexteMessageMachine(MsgMachine::GROUPE, message).c_str());
            throw CArret{ARRET_ERREUR};
        }
    };
    try {
        switch (type) {
        case PASSANT: EnregistrePassant(); return;
        case HEAD: EnregistreTete(c, machine); return;
        case TABLE: EnregistreTable(c, argument); return;
        case TRIEDRE_PRINCIPAL:
            valide(c->m_triedrePrincipal, MsgMachine::TRIEDRE_PRINCIPAL);
            triedre(&NCEtatCanal::m_triedrePrincipal, TRIEDRE_PRINCIPAL);
            return;
        case TRIEDRE_CIR: {
            valide(c->m_triedreCir, MsgMachine::TRIEDRE_CIRCULAIRE);
            triedre(&NCEtatCanal::m_triedreCir, TRIEDRE_CIR);
            // The second circular trihedron is computed from the principal one and the first
            // circular one, so both must be current here. It starts as a copy of the first, which
            // is what it stays without a machine. One call can thus append two records, and the
            // first is already in the store if the computation fails.
            NCConsult::Triedre cir2 = c->m_triedreCir;
            if (m_machine && !m_machine->CalculeTriedreCir2(c->m_triedrePrincipal, c->m_triedreCir, cir2)) {
                SignaleErreurInterpreteur(
                    this, "%s", TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::TRIEDRE_CIRCULAIRE_2).c_str());
                throw CArret{ARRET_ERREUR};
            }
            c->m_triedreCir2 = cir2;
            triedre(&NCEtatCanal::m_triedreCir2, TRIEDRE_CIR2);
            return;
        }
        case TRIEDRE_LCOR:
            valide(c->m_triedreLCor, MsgMachine::TRIEDRE_LONGUEUR);
            triedre(&NCEtatCanal::m_triedreLCor, TRIEDRE_LCOR);
            return;
        case TRIEDRE_RCOR:
            valide(c->m_triedreRCor, MsgMachine::TRIEDRE_COMPENSATION);
            triedre(&NCEtatCanal::m_triedreRCor, TRIEDRE_RCOR);
            return;
        case FEEDRAT: EnregistreAvance(c); return;
        case TEMPO: {
            // Appended before TEMPO is read, so an unreadable dwell still leaves a record, with
            // the time it was created with.
            auto* r = Nouveau<RecordTempo>(*this, TEMPO);
            double tempo = 0.0;
            if (!LitReel(*this, VS_TEMPO, tempo)) {
                SignaleErreurInterpreteur(
                    this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::VARIABLE_NON_LUE).c_str(), "TEMPO");
                return;
            }
            // A dwell is a time: a negative one would take time off the run, one beyond what
            // the record holds would end its clock (and every channel waiting on it).
            if (!(tempo >= 0.0 && tempo <= double(std::numeric_limits<float>::max()))) {
                SignaleErreurInterpreteur(this, "TEMPO: a dwell of %g s is no time: the block dwells 0 s", tempo);
                // The test is written as a negated range so that NaN, for which both comparisons
                // are false, ends here too. A dwell of -2 becomes 0, and the cast to float below
                // only meets values that a float can hold.
                tempo = 0.0;
            }
            if (r) r->m_fTempo = float(tempo);
            return;
        }
        case SPINDL: EnregistreBroche(c, e, machine); return;
        case MOTEUR_PILOTE: EnregistreMoteurPilote(c); return;
        case ORIGIN: EnregistreOrigine(c, e, machine); return;
        case CUTCOM:
            if (c->m_compRayon == e.m_compRayon) return;
            e.m_compRayon = c->m_compRayon;
            if (auto* r = Nouveau<RecordCutcom>(*this, CUTCOM)) r->m_compRayon = c->m_compRayon;
            return;
        case CORR_LONGUEUR:
            // The objects are compared and copied, not the pointers. If the two states shared one
            // object, no difference would ever be seen and no change recorded.
            if (!c->m_pCorrLongueur->IsDifferent(*e.m_pCorrLongueur)) return;
            *e.m_pCorrLongueur = *c->m_pCorrLongueur;
            if (auto* r = Nouveau<RecordCorrLongueur>(*this, CORR_LONGUEUR)) r->m_corr = *c->m_pCorrLongueur;
            return;
        case RTCP: EnregistreRtcp(c, e); return;
        case COMMENT: {
            const CString texte = TexteSansGuillemets(Valeur(*this, VS_COMMENT));
            c->m_commentaire = texte;
            if (auto* r = Nouveau<RecordComment>(*this, COMMENT)) r->m_texte = texte;
            // The callback runs after the state and the record are set. Its text belongs to a
            // local string, so the receiver must copy it to keep it beyond the call.
            if (m_pile.rappelCommentaire) m_pile.rappelCommentaire(m_pile.donneesCommentaire, this, texte.c_str());
            return;
        }
        case PHASE: {
            const CString texte = TexteSansGuillemets(Valeur(*this, VS_PHASE));
            c->m_phase = texte;
            // The phase is added even when there is no store to record it in.
            AjoutePhase(texte.c_str());
            if (auto* r = Nouveau<RecordPhase>(*this, PHASE)) r->m_texte = texte;
            return;
        }
        case TAG_ERREUR:
            // Appended at each call, without comparing with an earlier one.
            if (auto* r = Nouveau<RecordTagErreur>(*this, TAG_ERREUR)) r->m_nErreur = m_drapeaux.serieErreur;
            return;
        case COPY_AXE: EnregistreCopieAxes(machine); return;
        case ARROSAGE: EnregistreArrosage(machine, argument); return;
        default: return;
        }
    } catch (const CArret& arret) {
        const int code = arret.code;
        // A value error met while building: reported with the kind, then passed on.
        if (CValeur::IsErreurValeur(code))
            SignaleErreurInterpreteur(
                this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::ETAT_NON_ENREGISTRE).c_str(), type);
        // Rethrows the same stop, whether or not it was reported above, so the caller still sees
        // its original code.
        throw;
    }
}

// Takes the channel state as it stands, without reading system variables. Only CORR_LONGUEUR and
// RTCP also update the recorded copy. After a CUTCOM appended here, for example, EnregistreEtat
// still compares with the older value.
void CUlvo::AjouteRecordEtat(int type)
{
    NCEtatCanal* c = GetEtatCanal();
    if (!c) return;
    NCEtatCanal& e = *m_etatEnregistre;
    try {
        switch (type) {
        case MOUVEMENT:
            if (auto* r = Nouveau<RecordMouvementGroupe>(*this, MOUVEMENT)) r->m_nG = c->m_nMouvement;
            return;
        case HEAD:
            if (auto* r = Nouveau<RecordHead>(*this, HEAD)) {
                // Both numbers are looked up from the stored indices, since the HEAD variable is
                // not read on this path.
                r->m_nTete = NumeroTete(this, c->m_nTete);
                r->m_nTeteTrajectoire = NumeroTete(this, c->m_nTeteTrajectoire);
                r->m_nIndiceTete = c->m_nTete;
                r->m_nIndiceTeteTrajectoire = c->m_nTeteTrajectoire;
            }
            if (m_outil.montageAccessoires) MonteAccessoiresTete(c->m_nTete);
            return;
        case SPACE_PQR:
            if (auto* r = Nouveau<RecordPQR>(*this, SPACE_PQR)) r->m_pqr = c->m_pqr;
            return;
        case FEEDRAT:
            if (auto* r = Nouveau<RecordFeedrat>(*this, FEEDRAT)) r->m_avance = c->m_avance;
            return;
        case ORIGIN:
            if (auto* r = Nouveau<RecordOrigin>(*this, ORIGIN)) r->m_origine = c->m_origine;
            return;
        case CUTCOM:
            if (auto* r = Nouveau<RecordCutcom>(*this, CUTCOM)) r->m_compRayon = c->m_compRayon;
            return;
        case CORR_LONGUEUR:
            *e.m_pCorrLongueur = *c->m_pCorrLongueur;
            if (auto* r = Nouveau<RecordCorrLongueur>(*this, CORR_LONGUEUR)) r->m_corr = *c->m_pCorrLongueur;
            return;
        case RTCP: {
            // A configuration the machine does not have switches RTCP off.
            NCRtcpConfig* config =
                m_definitionMachine ? m_definitionMachine->GetListeRtcpConfig().GetConfig(c->m_nModeRtcp) : nullptr;
            if (c->m_bRtcp && !config) {
                SignaleErreurInterpreteur(
                    this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::RTCP_CANAUX).c_str(), c->m_nModeRtcp + 1);
                // Cleared before the lines below copy the flag, so the channel, the recorded copy
                // and the record all agree that RTCP is off. The message shows the mode plus 1,
                // the numbering of RTCPM.
                c->m_bRtcp = 0;
            }
            // Null whenever RTCP is off, even if the machine has a configuration for the mode.
            c->m_pConfigRtcp = c->m_bRtcp ? config : nullptr;
            e.m_bRtcp = c->m_bRtcp;
            e.m_nModeRtcp = c->m_nModeRtcp;
            if (auto* r = Nouveau<RecordRtcp>(*this, RTCP)) {
                r->m_bRtcp = c->m_bRtcp;
                r->m_nMode = c->m_nModeRtcp;
            }
            return;
        }
        case TAB_REGISTRES_PILOTES:
            if (auto* r = Nouveau<RecordTabRegistresPilotes>(*this, TAB_REGISTRES_PILOTES))
                r->m_registres = c->m_registresPilotes;
            return;
        case MAIN_LIGNE:
            // A record exists only if there is a store, so the store can be used in the next
            // statement without another test.
            if (auto* r = Nouveau<RecordMainLigne>(*this, MAIN_LIGNE))
                r->m_nLigne = GetListeRecords()->GetLignePrincipale();
            return;
        default:
            SignaleErreurInterpreteur(
                this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::ETAT_NON_ENREGISTRE).c_str(), type);
            return;
        }
    } catch (const CArret& arret) {
        const int code = arret.code;
        if (CValeur::IsErreurValeur(code))
            SignaleErreurInterpreteur(
                this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::ETAT_NON_ENREGISTRE).c_str(), type);
        throw;
    }
}

void CUlvo::MonteAccessoiresTete(int tete)
{
    NCEtatMachine* machine = GetEtatMachine();
    // A head of -1 is refused before the cast to unsigned, so the access below stays within the
    // table.
    if (!machine || tete < 0 || UINT(tete) >= machine->GetTetes().GetNombre()) return;
    NCEtatEntite& entites = machine->GetEntites();
    // The head's carrier, then each carrier's own carrier towards the base.
    std::vector<NCAttributEntite*> chaine;
    // The climb ends at the first carrier that is missing or not an entity. The size test bounds
    // it as well: should carriers form a loop, it stops after one more step than there are
    // entities.
    for (NCAttribut* a = machine->GetTetes().Element(UINT(tete))->GetSupport();
         a && a->GetType() == NCAttribut::ENTITE && chaine.size() <= entites.GetNombre(); a = a->GetSupport())
        chaine.push_back(static_cast<NCAttributEntite*>(a));
    // Inside the body monte is the flag, which hides the lambda's own name. GetEntite is used
    // without a test, so callers must have checked it.
    auto monte = [&](NCAttributEntite* a, bool monte) {
        a->SetActif(monte);
        if (auto* r = Nouveau<RecordMontage>(*this, ACCESSOIRE_MONTAGE)) {
            r->m_nTypeElement = 1;
            r->m_nElement = a->GetEntite()->GetId();
            r->m_bActif = monte ? 1 : 0;
        }
    };
    // The chain runs from the head towards the base and is walked backwards, so an accessory near
    // the base is mounted and recorded before those it carries.
    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
        NCAttributEntite* a = *it;
        if (!a->GetEntite() || !IsAccessoire(*a->GetEntite())) continue;
        monte(a, true);
        // The other accessories on the same carrier are taken off.
        for (UINT i = 0; i < entites.GetNombre(); ++i) {
            // Accessories are rivals when their support is the same object. Each rival is
            // deactivated and gets its own record, even if it was not active before. The mounted
            // one is left out by its address, or it would be taken off again at once.
            NCAttributEntite* autre = entites.Element(i);
            if (autre != a && autre->GetSupport() == a->GetSupport() && autre->GetEntite() &&
                IsAccessoire(*autre->GetEntite()))
                monte(autre, false);
        }
    }
}

void CUlvo::EnregistreMacroVar(int mode, const CMacroVar* variable)
{
    if (!m_drapeaux.enregistrement || !variable) return;
    auto* r = Nouveau<RecordMacroVar>(*this, MACROVAR);
    if (!r) return;
    // Mode 1, used when tracing starts and for initial values, hands the variable itself to the
    // record. Any other mode, such as the 2 of FinVariableTracee, gives only its full name.
    if (mode == 1)
        r->SetMacroVar(variable);
    else
        r->SetNom(variable->GetTexteNomComplet());
}

void CUlvo::EnregistreValeurVariable(const CValeur* element)
{
    if (!m_drapeaux.enregistrement || !element) return;
    if (auto* r = Nouveau<RecordVariable>(*this, VARIABLE)) r->SetVariable(element);
}

// Hook that TraceVariable sets on each element; ulvo is the controller it passed there, so the
// cast must match that type. Two switches apply: enregistreProgramme here and enregistrement in
// EnregistreValeurVariable. An element without a name is not recorded.
void CUlvo::EnregistreElement(void* ulvo, CValeur* element)
{
    auto* u = static_cast<CUlvo*>(ulvo);
    if (!u || !element || !u->m_drapeaux.enregistreProgramme) return;
    const char* nom = element->GetNom();
    if (!nom || !*nom) return;
    u->EnregistreValeurVariable(element);
}

// Does nothing; TraceVariable puts it in hook slot 2 of each element.
void CUlvo::IgnoreDestruction(void*, CValeur*) {}

CUlvo* CUlvo::UlvoTrace(const CValeur* element)
{
    if (!element) return nullptr;
    CValeurHook hook = nullptr;
    void* donnees = nullptr;
    element->GetHook(1, hook, donnees);
    // The data pointer is cast only when the hook is EnregistreElement, because the data of any
    // other hook may be of another type. Null therefore also means that the element is not traced
    // by this mechanism.
    return hook == &CUlvo::EnregistreElement ? static_cast<CUlvo*>(donnees) : nullptr;
}

void CUlvo::FinVariableTracee(CMacroVar* variable)
{
    // Element 0 can answer for the whole variable, since TraceVariable gives the same hook and
    // controller to each element.
    if (CUlvo* u = variable ? UlvoTrace(variable->GetElement(0)) : nullptr) u->EnregistreMacroVar(2, variable);
}

void CUlvo::TraceVariable(CMacroVar* variable)
{
    if (!variable) return;
    variable->SetTrace(&CUlvo::FinVariableTracee);
    for (int i = 0; i < variable->GetNombreElements(); ++i) {
        CValeur* e = variable->GetElement(i);
        // The hook keeps a plain pointer to this controller, which must exist for as long as the
        // hook can be called. Elements added to the variable after this loop get no hook from it.
        e->SetHook(1, &CUlvo::EnregistreElement, this);
        e->SetHook(2, &CUlvo::IgnoreDestruction, this);
    }
    EnregistreMacroVar(1, variable);
}

void CUlvo::EnregistreValeursInitiales()
{
    if (!m_drapeaux.enregistrement) return;
    CMacro* local = GetContexteLocal();
    CMacro* instance = local ? local->GetInstanceCourante() : nullptr;
    if (!instance) return;
    for (int i = 0; i < instance->GetNombreVariables(); ++i) {
        CMacroVar* v = instance->GetVariable(i);
        if (!v || !v->IsTrace()) continue;
        // The variable is recorded before its elements, the same order as when tracing starts.
        EnregistreMacroVar(1, v);
        for (int k = 0; k < v->GetNombreElements(); ++k) {
            const CValeur* e = v->GetElement(k);
            const char* nom = e ? e->GetNom() : nullptr;
            // Another controller may be tracing the element, so only those hooked to this one are
            // recorded. Unnamed elements are left out, as in EnregistreElement.
            if (UlvoTrace(e) == this && nom && *nom) EnregistreValeurVariable(e);
        }
    }
}
