// The system variables of the controller language: the values read from the channel, the
// checked writes and their effects (state changes and records), the trihedron setters and
// the automatic motors they use.
#include <algorithm>
#include <array>
#include <cstring>

#include <optional>

#include "controller/builtins/ChangementOutil.h"
#include "controller/builtins/ChercheEntites.h"
#include "controller/builtins/FonctionsMachine.h"
#include "controller/ulvo/MessagesMachine.h"
#include "controller/builtins/ValeursParametresOutil.h"
#include "controller/ulvo/CBloc.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/values/CodesUlvo.h"
#include "tools/library/NCOutilLibElement.h"
#include "services/messages/NumerosInterpreteur.h"

using namespace NCConsult;

namespace {

// The allowed values of a checked variable (undefined allowed when `indefini`).
struct Controle {
    // Ids must not exceed VS_TABLE: kControleParId has VS_TABLE + 1 slots and is indexed directly
    // by this value.
    int id;
    const char* nom;
    bool indefini;
    // Only the first `nombre` entries are compared; the others are zero-filled by the initialiser
    // and must not count as allowed values. A longer list means raising both the array size and
    // `nombre`.
    int valeurs[7];
    int nombre;
};
// FEEDMODE's list leaves out UNITS_MN and UNITS_TOUR on purpose of order: EcritVariableSysteme
// turns them into the MM or INCH codes before it runs the check, so they are refused only when
// UNITS holds neither unit.
constexpr Controle kControles[] = {
    {VS_MODE, "MODE", false, {CodeNC::ABS, CodeNC::INC}, 2},
    {VS_INTERP, "INTERP", false, {CodeNC::LIN, CodeNC::CLW, CodeNC::CCLW, CodeNC::POLY, CodeNC::NURBS}, 5},
    {VS_RAPID, "RAPID", false, {CodeNC::OFF, CodeNC::ON}, 2},
    {VS_TCOR, "TCOR", true, {CodeNC::LEFT, CodeNC::RIGHT, CodeNC::SPACE}, 3},
    {VS_MILL, "MILL", false, {CodeNC::OFF, CodeNC::CLW, CodeNC::CCLW}, 3},
    {VS_COOLNT, "COOLNT", false, {CodeNC::OFF, CodeNC::ON}, 2},
    {VS_FEEDMODE,
     "FEEDMODE",
     false,
     {CodeNC::MM_MN, CodeNC::V_L, CodeNC::V_LS, CodeNC::MM_TOUR, CodeNC::INCH_MN, CodeNC::INCH_TOUR},
     6},
    {VS_CIRPLAN, "CIRPLAN", false, {CodeNC::PLAN_XY, CodeNC::PLAN_YZ, CodeNC::PLAN_ZX}, 3},
    {VS_UNITS, "UNITS", false, {CodeNC::MM, CodeNC::INCH}, 2},
    {VS_TURN, "TURN", false, {CodeNC::OFF, CodeNC::CLW, CodeNC::CCLW}, 3},
    {VS_RTCP, "RTCP", false, {CodeNC::OFF, CodeNC::ON}, 2},
    {VS_CSSMODE, "CSSMODE", false, {CodeNC::OFF, CodeNC::ON}, 2},
    {VS_TCOR_MODE, "TCOR_MODE", true, {CodeNC::SPACE, CodeNC::PLAN_INTERPO, CodeNC::CINQ_AXES}, 3},
};

// The check of each id, found at every write without a search.
constexpr int kIdsControles = VS_TABLE + 1;
// Built at compile time from kControles: MODE, the first entry, gives slot VS_MODE the value 0,
// INTERP gives 1, and an id without a check keeps -1. A signed char is enough while the list has
// at most 128 entries.
constexpr std::array<signed char, kIdsControles> kControleParId = [] {
    std::array<signed char, kIdsControles> t{};
    t.fill(-1);
    for (size_t i = 0; i < std::size(kControles); ++i) t[size_t(kControles[i].id)] = static_cast<signed char>(i);
    return t;
}();

// The range test comes before the table access, so a negative id or one beyond VS_TABLE simply has
// no check and gives null.
const Controle* ControleDe(int id)
{
    const int i = id >= 0 && id < kIdsControles ? kControleParId[size_t(id)] : -1;
    return i >= 0 ? &kControles[i] : nullptr;
}

// Whether a write passes its check: undefined where allowed, or an integer of the list.
bool Admise(const Controle& c, const CValeur& valeur)
{
    if (!valeur.IsDefinie() && c.indefini) return true;
    // An undefined value for a variable that does not allow it stops here as well, since it is no
    // integer. A real is refused even when it equals an allowed code.
    if (!valeur.IsEntier()) return false;
    for (int k = 0; k < c.nombre; ++k)
        if (valeur.GetEntier() == c.valeurs[k]) return true;
    return false;
}

// The check of a write: a real is the value error, a value outside the list the fatal
// report [16,0,47] with the check's and the variable's names.
void Verifie(CUlvo* ulvo, const Controle& c, const CValeur& valeur, const char* nom)
{
    // Callers rely on a normal return meaning that the value is admitted; a value outside the list
    // ends in the CArret exception, so nothing has been stored at that point.
    if (Admise(c, valeur)) return;
    if (valeur.IsReel()) CValeur::Erreur(CValeur::ERREUR_TYPE);
    SignaleErreurUlvo(ulvo, TexteMessageMachine(MsgInterpreteur::VALEUR_REFUSEE).c_str(), c.nom, nom ? nom : c.nom);
    throw CArret{ARRET_ERREUR};
}

// The writes most blocks make, whose whole effect is the check, the value stored and, for
// the feed and the spindle speed, their record: done without finding the element's index
// and the variable's name. False when the write takes the general path (a refused value is
// reported there). valeur is neither the element nor tied to a variable.
bool EcritDirect(CUlvo& u, int id, CValeur* element, const CValeur& valeur, bool enregistre)
{
    // Each case must do all that the general path would do for the id, because a true result skips
    // ApresEcritureSysteme. FEEDRAT and SPINDL have no case there, so their records are made only
    // here.
    switch (id) {
    case VS_INTERP:
        // POLY also resets DPOLY and CPOLY, which ApresEcritureSysteme does, so it has to take the
        // general path.
        if (valeur.IsEntier() && valeur.GetEntier() == CodeNC::POLY) return false;
        [[fallthrough]];
    case VS_RAPID:
    case VS_UNITS:
        if (!Admise(*ControleDe(id), valeur)) return false;
        // Releasing the element before reading valeur is why the two must be distinct: if valeur
        // were the element, or shared its storage, the value would be lost before it is copied.
        element->Libere();
        element->SetValeur(valeur);
        return true;
    case VS_FEEDRAT:
        element->Libere();
        element->SetValeur(valeur);
        if (enregistre) u.EnregistreEtat(FEEDRAT);
        return true;
    case VS_SPINDL:
        element->Libere();
        element->SetValeur(valeur);
        // An undefined spindle speed is stored but leaves no record, unlike an undefined feed,
        // which still makes a FEEDRAT record.
        if (enregistre && valeur.IsDefinie()) u.EnregistreEtat(SPINDL);
        return true;
    default: return false;
    }
}

// Gives the default for a null pointer as well as for a value that is not a number, so callers can
// pass the result of ElementSysteme without testing it.
int EntierOu(const CValeur* v, int defaut) { return v && v->IsNumerique() ? v->GetEntier() : defaut; }

// The three registers of a circular plane's axes (1, 2, 3), (2, 3, 1) or (3, 1, 2).
void AxesPlan(int plan, int axes[3])
{
    const int base = plan == CodeNC::PLAN_YZ ? 2 : (plan == CodeNC::PLAN_ZX ? 3 : 1);
    // Rotates from the base axis: for PLAN_ZX the base is 3, so k = 0, 1, 2 give 2 % 3 + 1 = 3, 3
    // % 3 + 1 = 1 and 4 % 3 + 1 = 2. Any code other than YZ or ZX is treated as XY.
    for (int k = 0; k < 3; ++k) axes[k] = (base - 1 + k) % 3 + 1;
}

// The built-ins whose value LitVariableSysteme fills when they are read: its cases.
bool LueParControleur(int id)
{
    switch (id) {
    case VS_PRG:
    case VS_TOOLDIM:
    case VS_SEQNO:
    case VS_LABEL:
    case VS_LNUM:
    case VS_TOOLDEF:
    case VS_TOOLDEF_FR:
    case VS_TOOLDEF_TR:
    case VS_MPOS:
    case VS_TOUCHED:
    case VS_MU:
    case VS_MOTOR:
    case VS_CHANNEL_NUMBER: return true;
    default: return false;
    }
}

// The built-ins EcritVariableSysteme does more for than store the value: its cases, the
// checked ones and those it tests before storing. A case added there is added here.
bool EcriturePropre(int id)
{
    // Checked ids are caught here even when the switch does not name them, as with RAPID and
    // UNITS; without this line their values would be stored unchecked.
    if (ControleDe(id)) return true;
    switch (id) {
    case VS_FEEDMODE:
    case VS_TLAXIS:
    case VS_SENS:
    case VS_SENSA:
    case VS_SENSB:
    case VS_PSENS:
    case VS_SENSON:
    case VS_PSENSA:
    case VS_PSENSB:
    case VS_MU:
    case VS_MPOS:
    case VS_NCOR:
    case VS_ORG:
    case VS_MACHORG:
    case VS_PGP:
    case VS_PRG:
    case VS_MODE:
    case VS_INTERP:
    case VS_FEEDRAT:
    case VS_SPINDL:
    case VS_TCOR:
    case VS_TCOR_MODE:
    case VS_MILL:
    case VS_TURN:
    case VS_COOLNT:
    case VS_TEMPO:
    case VS_CIRPLAN:
    case VS_TOOLDIM:
    case VS_SEQNO:
    case VS_LABEL:
    case VS_RTCP:
    case VS_MTRX:
    case VS_TPQR:
    case VS_TOUCHED:
    case VS_CSSMODE:
    case VS_CSSVAL:
    case VS_CSSAXE:
    case VS_CSSRAD:
    case VS_SPINDLMIN:
    case VS_SPINDLMAX:
    case VS_CSSMAX:
    case VS_PHASE:
    case VS_COPY_AXE:
    case VS_MOTOR:
    case VS_MODE_CALL_MU:
    case VS_TABLE: return true;
    default: return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// The hooks the macro language calls

bool CUlvo::IsLueParControleur(int id) { return LueParControleur(id); }

bool CUlvo::IsEcriturePropre(int id) { return EcriturePropre(id); }

void CUlvo::LitVariableInterne(int id, const int* positions, CValeur* element, int indice)
{
    // An installed reader replaces the built-in reading for every id; the code below then does not
    // run at all.
    if (const ServicesUlvo::LectureInterne lecture = ServicesUlvo::GetLectureInterne()) {
        lecture(this, id, positions, element);
        return;
    }
    // Most built-ins hold their value as written: only those LitVariableSysteme fills are read.
    if (!LueParControleur(id)) return;
    LitVariableSysteme(id, IndiceElement(id, positions, element, indice), element);
}

// Tries three routes from cheapest to dearest: a plain store for ids without an effect,
// EcritDirect for the frequent ones, then EcritVariableSysteme with the index and the name worked
// out. An installed writer takes the place of all three.
void CUlvo::EcritVariableInterne(int id, const int* positions, CValeur* element, const CValeur& valeur,
                                 const char* texte, int indice)
{
    if (const ServicesUlvo::EcritureInterne ecriture = ServicesUlvo::GetEcritureInterne()) {
        ecriture(this, id, positions, element, valeur, texte);
        return;
    }
    // Most built-ins only store the value: neither their index nor their name is needed,
    // unless the value is tied to a variable (its write could change it).
    if (element && &valeur != element && !valeur.GetProprietaire() && !valeur.GetEquiv()) {
        if (!EcriturePropre(id)) {
            element->Libere();
            element->SetValeur(valeur);
            return;
        }
        // A refused value comes back false with the element untouched, then goes through
        // EcritVariableSysteme, where Verifie reports it with the variable's name.
        if (EcritDirect(*this, id, element, valeur, m_drapeaux.enregistrement)) return;
    }
    // The full name of the declared variable is preferred for messages; the caller's text serves
    // only when the id has no variable.
    CMacroVar* v = m_def.VarSysteme(id);
    EcritVariableSysteme(id, IndiceElement(id, positions, element, indice), element, valeur,
                         v ? v->GetTexteNomComplet() : texte);
}

// Finds the element's zero-based index by comparing addresses, first with the hint, then with the
// positions, and last by a scan. A wrong hint or wrong positions therefore cost time but cannot
// give a wrong index.
int CUlvo::IndiceElement(int id, const int* positions, const CValeur* element, int connu) const
{
    const CMacroVar* v = m_def.VarSysteme(id);
    if (!v || !element) return 0;
    // An element is at one index only: the one expected, when it holds element, is it.
    if (connu >= 0 && connu < v->GetNombreElements() && v->GetElement(connu) == element) return connu;
    // positions[0] holds the number of positions and the positions themselves follow it, hence the
    // + 1 below. They are used only when their number matches the variable's dimensions.
    if (positions && positions[0] == v->GetNombreDimensions() && positions[0] > 0) {
        const int i = v->IndexLineaire(positions + 1);
        if (v->GetElement(i) == element) return i;
    }
    for (int i = 0; i < v->GetNombreElements(); ++i)
        if (v->GetElement(i) == element) return i;
    // An element not found in the variable is treated as index 0, the same result as for a missing
    // variable or a null element.
    return 0;
}

// One flat index covers three ranges: axes below PROGRAMMES_CERCLE, circle values up to
// PROGRAMMES_PGP, then the PGP flags up to NB_PROGRAMMES. Axis i is kept in slot i + 1 of
// axesEcrits, so index 0 reads slot 1. An index outside the ranges, or beyond the axes allocated,
// reads as false.
bool CUlvo::IsProgrammeBloc(int i) const
{
    if (i >= 0 && i < PROGRAMMES_CERCLE)
        return size_t(i + 1) < m_modal.axesEcrits.size() && m_modal.axesEcrits[size_t(i + 1)];
    if (i >= PROGRAMMES_CERCLE && i < PROGRAMMES_PGP) return m_modal.cerclesEcrits[i - PROGRAMMES_CERCLE] != 0;
    return i >= PROGRAMMES_PGP && i < NB_PROGRAMMES && m_modal.pgpBloc[i - PROGRAMMES_PGP];
}

// Uses the same ranges and the same shift by one as IsProgrammeBloc, and the two must change
// together. An index that fits no range is ignored.
void CUlvo::SetProgrammeBloc(int i, bool on)
{
    if (i >= 0 && i < PROGRAMMES_CERCLE && size_t(i + 1) < m_modal.axesEcrits.size())
        m_modal.axesEcrits[size_t(i + 1)] = on ? 1 : 0;
    else if (i >= PROGRAMMES_CERCLE && i < PROGRAMMES_PGP)
        m_modal.cerclesEcrits[i - PROGRAMMES_CERCLE] = on ? 1 : 0;
    else if (i >= PROGRAMMES_PGP && i < NB_PROGRAMMES)
        m_modal.pgpBloc[i - PROGRAMMES_PGP] = on;
}

void CUlvo::EffaceProgrammesBloc()
{
    std::fill(m_modal.axesEcrits.begin(), m_modal.axesEcrits.end(), 0);
    // sizeof covers the whole table only while cerclesEcrits is an array member; with a pointer or
    // a vector this would clear the wrong bytes.
    std::memset(m_modal.cerclesEcrits, 0, sizeof m_modal.cerclesEcrits);
    for (bool& p : m_modal.pgpBloc) p = false;
}

// Marks are kept per depth of m_pile.reprises. The vector grows on demand with zeroed levels, and
// the mark is added with OR, so the origin and PGP marks can stand together at one level.
void CUlvo::MarqueNiveau(int marque)
{
    const size_t niveau = m_pile.reprises.size();
    if (m_modal.marquesNiveau.size() <= niveau) m_modal.marquesNiveau.resize(niveau + 1, 0);
    m_modal.marquesNiveau[niveau] |= static_cast<unsigned char>(marque);
}

// ---------------------------------------------------------------------------------------
// Reading

// A case added here is added to LueParControleur.
void CUlvo::LitVariableSysteme(int id, int indice, CValeur* element)
{
    if (!element) return;
    NCEtatCanal* c = GetEtatCanal();
    switch (id) {
    case VS_PRG:
        // Without a current program, or when its name is undefined, the element keeps the value it
        // already had.
        if (m_pile.programmeCourant && m_pile.programmeCourant->m_nom.IsDefinie())
            element->SetValeur(m_pile.programmeCourant->m_nom);
        return;
    case VS_TOOLDIM:
        if (!c) return;
        // Indexes 0 to 2 are the length-correction components and later ones the radius. The
        // values come from the channel state as floats, so a read can differ slightly from the
        // double that was written.
        if (indice < 3) {
            const NCVecteur3D& v = c->m_pCorrLongueur->m_v3;
            const float composantes[3] = {v.x, v.y, v.z};
            element->SetValeur(double(composantes[indice]));
        } else {
            element->SetValeur(double(c->m_compRayon.m_fValeur));
        }
        return;
    case VS_SEQNO:
        // Released first, so that a block without a number, or no current block, does not leave
        // the number of an earlier read in the element. LABEL does the same.
        element->Libere();
        if (m_pile.blocCourant && m_pile.blocCourant->m_valeur) element->SetValeur(*m_pile.blocCourant->m_valeur);
        return;
    case VS_LABEL:
        element->Libere();
        if (m_pile.blocCourant && m_pile.blocCourant->m_etiquette) element->SetValeur(*m_pile.blocCourant->m_etiquette);
        return;
    case VS_LNUM:
        if (m_pile.blocCourant) element->SetValeur(m_pile.blocCourant->m_ligne);
        return;
    case VS_TOOLDEF:
    case VS_TOOLDEF_FR:
    case VS_TOOLDEF_TR: {
        // An assembly without a cutting tool counts as no tool.
        const NCOutilLibElement* assemblage = c ? c->m_pOutil : nullptr;
        if (!assemblage || !assemblage->GetOutil()) {
            // The value becomes 0 before the message is sent, and the read then returns normally
            // instead of throwing.
            element->SetValeur(0.0);
            const int message = id == VS_TOOLDEF      ? MsgMachine::TOOLDEF_SANS_OUTIL
                                : id == VS_TOOLDEF_FR ? MsgMachine::TOOLDEF_FR_SANS_OUTIL
                                                      : MsgMachine::TOOLDEF_TR_SANS_OUTIL;
            SignaleErreurUlvo(this, "%s", TexteMessageMachine(MsgMachine::GROUPE, message).c_str());
            return;
        }
        // The parameter functions count from 1 while indice counts from 0: the first element asks
        // for parameter 1. The value is computed before the element is released.
        CValeur valeur = id == VS_TOOLDEF      ? ValeurParametreOutil(*assemblage, indice + 1)
                         : id == VS_TOOLDEF_FR ? ValeurParametreFraisage(*assemblage, indice + 1)
                                               : ValeurParametreTournage(*assemblage, indice + 1);
        element->Libere();
        element->SetValeur(valeur);
        return;
    }
    case VS_MPOS: element->SetValeur(m_modal.GetMpos(indice)); return;
    case VS_TOUCHED: element->SetValeur(IsProgrammeBloc(indice) ? 1 : 0); return;
    case VS_MU: element->SetValeur(1); return;
    case VS_MOTOR: {
        element->Libere();
        NCEtatMachine* machine = GetEtatMachine();
        // The negative test must precede the conversion to UINT, which would turn -1 into a very
        // large index. With no driven motor the element stays released.
        if (!c || !machine || c->m_nMoteurPilote < 0 || UINT(c->m_nMoteurPilote) >= machine->GetEntites().GetNombre())
            return;
        const NCMachineEntite* e = machine->GetEntites().Element(UINT(c->m_nMoteurPilote))->GetEntite();
        // The channel keeps the entity's index in the machine state, but the program reads the
        // entity's own number, GetNumUlvo.
        if (e) element->SetValeur(e->GetNumUlvo());
        return;
    }
    case VS_CHANNEL_NUMBER: element->SetValeur(m_canal); return;
    default: return;
    }
}

// ---------------------------------------------------------------------------------------
// Writing

bool CUlvo::EcritVariableSysteme(int id, int indice, CValeur* element, const CValeur& valeur, const char* nom)
{
    // Returns true in every case, including a null element and writes that store nothing; a
    // refusal shows as an exception or a message, not as false.
    if (!element) return true;
    const bool enregistre = m_drapeaux.enregistrement;
    NCEtatCanal* c = GetEtatCanal();
    // The value written, copied unless it is a value of no variable that stays as it is
    // (the writes below could otherwise change it through the element or its ring).
    std::optional<CValeur> copie;
    // FEEDMODE is always copied because the unit conversion below rewrites the value through
    // copie; without the copy that pointer would be empty.
    if (id == VS_FEEDMODE || &valeur == element || valeur.GetProprietaire() || valeur.GetEquiv()) copie.emplace(valeur);
    const CValeur& v = copie ? *copie : valeur;
    // Repeated here for values that EcritVariableInterne could not pass on directly: v is now
    // independent of the element, so the frequent ids can still take the short route.
    if (EcritDirect(*this, id, element, v, enregistre)) return true;
    // FEEDMODE's unit-relative modes take the unit of UNITS.
    if (id == VS_FEEDMODE && v.IsEntier()) {
        // With UNITS at INCH, UNITS_MN becomes INCH_MN and UNITS_TOUR becomes INCH_TOUR. If UNITS
        // is undefined the code stays as written, and Verifie then refuses it.
        const int unites = EntierOu(m_def.ElementSysteme(VS_UNITS), -1);
        if (v.GetEntier() == CodeNC::UNITS_MN && (unites == CodeNC::MM || unites == CodeNC::INCH))
            copie->SetValeur(unites == CodeNC::MM ? CodeNC::MM_MN : CodeNC::INCH_MN);
        if (v.GetEntier() == CodeNC::UNITS_TOUR && (unites == CodeNC::MM || unites == CodeNC::INCH))
            copie->SetValeur(unites == CodeNC::MM ? CodeNC::MM_TOUR : CodeNC::INCH_TOUR);
    }
    if (const Controle* controle = ControleDe(id)) Verifie(this, *controle, v, nom);
    if (id == VS_TLAXIS) {
        if (v.IsReel()) CValeur::Erreur(CValeur::ERREUR_TYPE);
        // The range 1 to 3 is a precondition of EcritAxeOutil, which uses the value minus 1 as an
        // index into three axes.
        if (!v.IsEntier() || v.GetEntier() < 1 || v.GetEntier() > 3) {
            SignaleErreurInterpreteur(this, "%s", TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::TLAXIS).c_str());
            throw CArret{ARRET_ERREUR};
        }
    }
    // A scaling factor of 0 could not be undone.
    if ((id == VS_SENS || id == VS_SENSA || id == VS_SENSB) && v.IsNumerique() && v.GetReel() == 0.0) {
        const CMacroVar* variable = m_def.VarSysteme(id);
        SignaleErreurUlvo(this, TexteMessageMachine(MsgInterpreteur::VALEUR_REFUSEE).c_str(),
                          variable ? variable->GetTexteNomComplet() : "", nom ? nom : "");
        throw CArret{ARRET_ERREUR};
    }
    if (id == VS_MU) {
        // The value is dropped with a message and the program goes on; a read of MU always gives
        // 1.
        SignaleErreurUlvo(this, "%s", TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::MU_NON_ECRIT).c_str());
        return true;
    }
    if (id == VS_MPOS) {
        // The element gets 0 whatever was written, since reads of MPOS take their value from
        // m_modal.
        element->SetValeur(0);
        return true;
    }
    // Must be read before the element is overwritten below: ApresEcritureSysteme compares it with
    // the new number. A previous value that is not a number counts as -1.
    const int ancienNumero = id == VS_NCOR && indice == 0 ? EntierOu(element, -1) : 0;
    const bool ancienDefini = element->IsDefinie();
    // MACHORG is marked like ORG because its write replaces the elements of ORG.
    if (id == VS_ORG || id == VS_MACHORG) MarqueNiveau(EtatModalUlvo::MARQUE_ORIGINES);
    if (id == VS_PGP) {
        MarqueNiveau(EtatModalUlvo::MARQUE_PGP);
        SetProgrammeBloc(PROGRAMMES_PGP + indice, true);
    }
    element->Libere();
    element->SetValeur(v);
    // Comes after the store, because several effects read system variables back through m_def and
    // must find the new value there.
    ApresEcritureSysteme(c, id, indice, v, enregistre, ancienNumero, ancienDefini);
    return true;
}

// What a stored system variable changes beyond its value: records, the modal state, the
// correctors, the origins and the block (c: the channel state when the write began).
// ancienNumero and ancienDefini: NCOR's number before.
void CUlvo::ApresEcritureSysteme(NCEtatCanal* c, int id, int indice, const CValeur& v, bool enregistre,
                                 int ancienNumero, bool ancienDefini)
{
    switch (id) {
    case VS_PRG:
        if (m_pile.programmeCourant) {
            m_pile.programmeCourant->m_nom.Libere();
            m_pile.programmeCourant->m_nom.SetValeur(v);
        }
        break;
    case VS_MODE: {
        CMacroVar* mode = m_def.VarSysteme(VS_MODE);
        const int n = m_def.nbAxes;
        // Elements 0 and 1 are group settings. With 3 axes, writing element 0 spreads to elements
        // 2, 3 and 4, and writing element 1 spreads to 5, 6 and 7; writing any other element
        // changes that one alone.
        if (indice == 0)
            for (int k = 2; k < 2 + n; ++k)
                if (CValeur* e = mode->GetElement(k)) e->SetValeur(v);
        if (indice == 1)
            for (int k = 2 + n; k < 5 + n; ++k)
                if (CValeur* e = mode->GetElement(k)) e->SetValeur(v);
        break;
    }
    case VS_INTERP:
        if (v.GetEntier() == CodeNC::POLY) {
            // A switch to POLY starts from a clean polynomial: DPOLY is 1 and the nine CPOLY
            // coefficients are emptied, so those of an earlier curve do not carry over.
            if (CValeur* d = m_def.ElementSysteme(VS_DPOLY)) d->SetValeur(1.0);
            for (int k = 0; k < 9; ++k)
                if (CValeur* e = m_def.ElementSysteme(VS_CPOLY, k)) e->Libere();
        }
        break;
    case VS_ORG: EnregistreEtat(ORIGIN); break;
    case VS_TCOR:
    case VS_TCOR_MODE:
        if (enregistre) MetAJourCorrectionRayon(*this);
        break;
    case VS_NCOR:
        if (!enregistre) break;
        if (indice == 1) MetAJourCorrectionRayon(*this);
        if (indice == 0) {
            // Tells the length correction whether the number really changed: 5 written over 5
            // gives false, while 5 written over an undefined value or over 4 gives true. The
            // update runs in both cases.
            const bool change = !ancienDefini || EntierOu(&v, -1) != ancienNumero;
            MetAJourCorrectionLongueur(*this, change);
        }
        break;
    case VS_MILL:
    case VS_TURN:
        // The direction has to be stored before the motors are driven below, as PiloteMoteur takes
        // it from the tool state and not from MILL or TURN.
        m_outil.sensBroche.Libere();
        m_outil.sensBroche.SetValeur(v);
        if (!enregistre) break;
        EnregistreEtat(SPINDL);
        if (id == VS_MILL && m_outil.moteurAutoTete) PiloteMoteurTete();
        if (id == VS_TURN && m_outil.moteurAutoTable) PiloteMoteurTable();
        break;
    case VS_COOLNT: EnregistreEtat(ARROSAGE, indice); break;
    case VS_FEEDMODE:
        // The feed record is remade because the mode changes the meaning of the same number; with
        // no feed defined there is nothing to record.
        if (enregistre && m_def.ElementSysteme(VS_FEEDRAT) && m_def.ElementSysteme(VS_FEEDRAT)->IsDefinie())
            EnregistreEtat(FEEDRAT);
        break;
    case VS_TEMPO:
        if (enregistre) EnregistreEtat(TEMPO);
        break;
    case VS_CIRPLAN: {
        // The mirror check runs even when recording is off; only the change of plane depends on
        // recording.
        VerifieMiroirPlanCirculaire();
        if (!enregistre) break;
        int axes[3];
        AxesPlan(v.GetEntier(), axes);
        SetPlanCirculaire(axes[0], axes[1], axes[2]);
        break;
    }
    case VS_SENS:
    case VS_PSENS:
    case VS_SENSON:
    case VS_SENSA:
    case VS_PSENSA:
    case VS_SENSB:
    case VS_PSENSB: VerifieMiroirPlanCirculaire(); break;
    case VS_MACHORG: EcritOrigineMachine(v, enregistre); break;
    case VS_TLAXIS: EcritAxeOutil(c, v); break;
    case VS_TOOLDIM: EcritDimensionOutil(c, indice, v, enregistre); break;
    case VS_SEQNO:
        if (m_pile.blocCourant) m_pile.blocCourant->SetValeur(v);
        break;
    case VS_LABEL:
        if (m_pile.blocCourant) m_pile.blocCourant->SetEtiquette(v);
        break;
    case VS_RTCP:
        if (enregistre) EnregistreEtat(RTCP);
        break;
    case VS_MTRX: MetAJourRepere(); break;
    case VS_TPQR:
        // Only the first three elements are mirrored in the channel state; any others live in the
        // variable alone.
        if (c && indice < 3) {
            float* pqr[3] = {&c->m_pqr.x, &c->m_pqr.y, &c->m_pqr.z};
            *pqr[indice] = float(v.GetReel());
        }
        break;
    // Lets a program set or clear a block flag itself: an undefined value or 0 clears it, any
    // other number sets it. Reads of TOUCHED go back to the same flag.
    case VS_TOUCHED: SetProgrammeBloc(indice, v.IsDefinie() && v.GetReel() != 0.0); break;
    case VS_CSSMODE:
    case VS_CSSVAL:
    case VS_CSSAXE:
    case VS_CSSRAD:
    case VS_SPINDLMIN:
    case VS_SPINDLMAX:
    case VS_CSSMAX:
        if (enregistre) EnregistreEtat(SPINDL);
        break;
    case VS_PHASE:
        if (enregistre) EnregistreEtat(PHASE);
        break;
    case VS_COPY_AXE: EnregistreEtat(COPY_AXE); break;
    case VS_MOTOR:
        if (enregistre) EnregistreEtat(MOTEUR_PILOTE);
        break;
    case VS_MODE_CALL_MU:
        if (v.IsNumerique() && m_reglagesCanal) {
            const int n = v.GetEntier();
            // Bit 1 controls the axis macros, and either of bits 0 and 1 the principal-axis ones:
            // 1 gives off and on, 2 and 3 give on and on, 4 gives off and off.
            m_reglagesCanal->SetMacrosAxes((n / 2) % 2 != 0);
            m_reglagesCanal->SetMacrosAxesPrincipaux((n & 3) != 0);
        }
        break;
    case VS_TABLE:
        if (enregistre) EnregistreEtat(TABLE);
        break;
    default: break;
    }
}

// MACHORG: ORG takes the origin's ORGS row plus those of the ORGSADD origins.
void CUlvo::EcritOrigineMachine(const CValeur& v, bool enregistre)
{
    // A value that is not a number counts as 0, which lies outside 1 to nbOrigines: ORG then stays
    // unchanged, though the ORIGIN record is still made.
    const int k = EntierOu(&v, 0);
    CMacroVar* orgs = m_def.VarSysteme(VS_ORGS);
    CMacroVar* org = m_def.VarSysteme(VS_ORG);
    if (k >= 1 && k <= m_def.nbOrigines && orgs && org && orgs->GetNombreDimensions() == 2) {
        const int axes = std::min(org->GetNombreElements(), orgs->GetDimension(1));
        for (int i = 1; i <= axes; ++i) {
            // Positions count from 1 for IndexLineaire, whereas GetElement on ORG counts from 0,
            // hence the i - 1 below. For origin 2 with origin 3 in ORGSADD, axis 1 gets ORGS(2,1)
            // + ORGS(3,1), for instance 100 + 5 = 105.
            int p[2] = {k, i};
            double valeurAxe = orgs->GetElement(orgs->IndexLineaire(p))->GetReel();
            for (int m = 0; m < 10; ++m) {
                const CValeur* add = m_def.ElementSysteme(VS_ORGSADD, m);
                if (!add) break;
                const int o = add->GetEntier(); // undefined: the value error
                // Zero or an unknown origin is skipped without ending the loop, so a valid origin
                // in a later slot is still added.
                if (o == 0 || o < 1 || o > m_def.nbOrigines) continue;
                int q[2] = {o, i};
                valeurAxe += orgs->GetElement(orgs->IndexLineaire(q))->GetReel();
            }
            org->GetElement(i - 1)->SetValeur(valeurAxe);
        }
    }
    if (enregistre) EnregistreEtat(ORIGIN);
}

// TLAXIS: the length-correction trihedron (and the radius one unless CRPLNMODE) along
// the principal axis it names.
void CUlvo::EcritAxeOutil(NCEtatCanal* c, const CValeur& v)
{
    if (!c) return;
    const NCConsult::Triedre& principal = c->m_triedrePrincipal;
    int axes[3] = {principal.GetAxe(0), principal.GetAxe(1), principal.GetAxe(2)};
    // The named axis goes in third place, with the first two left at -1 for CompleteAxesParalleles
    // to fill; the last three entries are signs of +1. If the machine cannot complete them,
    // neither trihedron changes.
    int candidats[6] = {-1, -1, axes[v.GetEntier() - 1], 1, 1, 1};
    if (m_machine) {
        if (!m_machine->CompleteAxesParalleles(axes, candidats)) return;
    } else {
        // Without a machine the other two principal axes follow in their order.
        candidats[0] = axes[v.GetEntier() % 3];
        candidats[1] = axes[(v.GetEntier() + 1) % 3];
    }
    const NCConsult::Triedre lcor(candidats[0], candidats[1], candidats[2], candidats[3], candidats[4], candidats[5]);
    SetTriedreCorrLongueur(lcor);
    if (EntierOu(m_def.ElementSysteme(VS_CRPLNMODE), 0) == 0) SetTriedreCorrRayon(lcor);
}

// TOOLDIM: the radius (element 3) or a component of the length correction.
void CUlvo::EcritDimensionOutil(NCEtatCanal* c, int indice, const CValeur& v, bool enregistre)
{
    // With recording off, the variable has its value but the channel's correction stays as it was.
    if (!enregistre || !c) return;
    if (indice == 3) {
        c->m_compRayon.m_fValeur = float(v.GetReel());
        EnregistreEtat(CUTCOM);
        return;
    }
    NCCorrLongueur& corr = *c->m_pCorrLongueur;
    float* composantes[3] = {&corr.m_v3.x, &corr.m_v3.y, &corr.m_v3.z};
    *composantes[indice] = float(v.GetReel());
    // With TLCMPMODE at 0 or undefined, m_th follows m_v3. Otherwise m_th is kept and all three
    // components are compared: m_th.z at 100 against m_v3.z at 100.5 differs by -0.5, which clears
    // m_bMemesVecteurs. The flag is only cleared here, not set again.
    if (EntierOu(m_def.ElementSysteme(VS_TLCMPMODE), 0) == 0) {
        corr.m_th = corr.m_v3;
    } else {
        const float ecart[3] = {corr.m_th.x - corr.m_v3.x, corr.m_th.y - corr.m_v3.y, corr.m_th.z - corr.m_v3.z};
        for (float e : ecart)
            if (e >= 0.0001f || e <= -0.0001f) corr.m_bMemesVecteurs = 0;
    }
    EnregistreEtat(CORR_LONGUEUR);
    // The current position is refreshed last, once the new correction is in the channel state and
    // recorded.
    RafraichitCurpos();
}

// ---------------------------------------------------------------------------------------
// Trihedron setters

void CUlvo::SetPlanCirculaire(int a, int b, int c)
{
    // Axis numbers count from 1, registers from 0, and slots are the register plus 1. Without a
    // machine, plane YZ gives axes 2, 3, 1, registers 1, 2, 0 and slots 2, 3, 1. With a machine
    // the register comes from its channel table, and a negative one means that the axis is not in
    // this channel.
    const int axes[3] = {a, b, c};
    NCEtatCanal* etat = GetEtatCanal();
    for (int k = 0; k < 3; ++k) {
        m_modal.axesCirculaires[k] = axes[k];
        const int r = m_machine ? m_machine->GetRegistreAxeControleur(m_canal, axes[k]) : axes[k] - 1;
        if (r < 0) {
            SignaleErreurInterpreteur(this, TexteMessageMachine(MsgMachine::GROUPE, MsgMachine::AXE_HORS_CANAL).c_str(),
                                      axes[k]);
            throw CArret{ARRET_ERREUR};
        }
        m_modal.registresCirculaires[k] = r;
        m_modal.slotsCirculaires[k] = r + 1;
        if (etat) {
            etat->m_triedreCir.SetAxe(k, r);
            etat->m_triedreCir.SetSigne(k, 1);
        }
    }
    EnregistreEtat(TRIEDRE_CIR);
}

void CUlvo::SetTriedreCirculaire(const NCConsult::Triedre& triedre)
{
    // GetAxe gives a zero-based register, and the slots are kept one higher, as in
    // SetPlanCirculaire.
    for (int k = 0; k < 3; ++k) m_modal.slotsCirculaires[k] = triedre.GetAxe(k) + 1;
    // The whole trihedron is copied, signs included, whereas SetPlanCirculaire always sets the
    // signs to 1.
    if (NCEtatCanal* etat = GetEtatCanal()) etat->m_triedreCir = triedre;
    EnregistreEtat(TRIEDRE_CIR);
}

void CUlvo::SetTriedreCorrRayon(const NCConsult::Triedre& triedre)
{
    for (int k = 0; k < 3; ++k) m_outil.slotsCorrRayon[k] = triedre.GetAxe(k) + 1;
    // The channel state is updated before the record is made; without a channel state only the
    // slots change before EnregistreEtat is called.
    if (NCEtatCanal* etat = GetEtatCanal()) etat->m_triedreRCor = triedre;
    EnregistreEtat(TRIEDRE_RCOR);
}

void CUlvo::SetTriedreCorrLongueur(const NCConsult::Triedre& triedre)
{
    if (NCEtatCanal* etat = GetEtatCanal()) etat->m_triedreLCor = triedre;
    EnregistreEtat(TRIEDRE_LCOR);
}

void CUlvo::SetAxesPrincipaux(const NCConsult::Triedre& triedre)
{
    // Only the three axis numbers are passed on; the signs of the trihedron are not.
    SetAxesPrincipaux(triedre.GetAxe(0), triedre.GetAxe(1), triedre.GetAxe(2));
}

// ---------------------------------------------------------------------------------------
// Automatic motors

namespace {

// The first motor entity from `depart` up its parents; null when none.
NCMachineEntite* MoteurPorteur(NCMachineEntite* depart)
{
    // The counter bounds the climb, so a parent chain that loops back on itself ends with null
    // after 10000 steps instead of hanging. The search starts with `depart` itself.
    int garde = 0;
    for (NCMachineEntite* e = depart; e && garde < 10000; e = e->GetParent(), ++garde)
        if (e->IsMoteur()) return e;
    return nullptr;
}

// The motor's entity state follows the spindle direction; a MOTEUR record; its index.
int PiloteMoteur(CUlvo& u, NCMachineEntite* porteur, int message)
{
    NCEtatMachine* machine = u.GetEtatMachine();
    NCMachineEntite* moteur = MoteurPorteur(porteur);
    NCAttributEntite* a = machine && moteur ? machine->GetEntites().ChercheAttribut(moteur) : nullptr;
    // Covers a missing machine state, no motor above the starting entity and a motor without a
    // state: one message, -1 returned and no record.
    if (!a) {
        SignaleErreurInterpreteur(&u, "%s", TexteMessageMachine(MsgMachine::GROUPE, message).c_str());
        return -1;
    }
    int sens = u.GetOutil().GetSensBroche().IsNumerique() ? u.GetOutil().GetSensBroche().GetEntier() : 0;
    // Only 0, 7 and 8 are kept as motor states; any other direction, such as 3, becomes 7. A
    // direction that is not a number has already been turned into 0.
    if (sens != 0 && sens != 7 && sens != 8) sens = 7;
    // Only the state changes; the motor's current value is passed back in so that it is kept, and
    // the record below carries the same value.
    a->SetMoteur(sens, a->GetValeurMoteur());
    const int indice = machine->GetEntites().Indice(a);
    if (ListeRecords* store = u.GetListeRecords()) {
        // The cast relies on the MOTEUR type giving a RecordMoteur; the type asked for and the
        // cast must stay matched.
        auto* r = static_cast<RecordMoteur*>(store->AjouteRecord(MOTEUR));
        r->m_nEntite = indice;
        r->m_nEtat = sens;
        r->m_nValeur = a->GetValeurMoteur();
    }
    return indice;
}

} // namespace

void CUlvo::PiloteMoteurTete()
{
    NCEtatCanal* c = GetEtatCanal();
    // Without a channel state or a machine definition the head is null, which PiloteMoteur reports
    // with the message for heads.
    NCMachineEntite* tete = c && m_definitionMachine ? m_definitionMachine->GetTete(c->m_nTeteTrajectoire) : nullptr;
    PiloteMoteur(*this, tete, MsgMachine::MOTEUR_TETE);
}

void CUlvo::PiloteMoteurTable()
{
    NCEtatCanal* c = GetEtatCanal();
    NCMachineEntite* table = c && m_definitionMachine ? m_definitionMachine->GetTable(c->m_nTable) : nullptr;
    const int indice = PiloteMoteur(*this, table, MsgMachine::MOTEUR_TABLE);
    // On failure the channel keeps the motor it was driving, and no MOTEUR_PILOTE record is made.
    if (indice < 0 || !c) return;
    // Unlike the head's motor, the table's motor also becomes the channel's driven motor, the one
    // that a read of MOTOR looks up. Its record follows the MOTEUR record already added by
    // PiloteMoteur.
    c->m_nMoteurPilote = indice;
    if (ListeRecords* store = GetListeRecords())
        static_cast<RecordMoteurPilote*>(store->AjouteRecord(MOTEUR_PILOTE))->m_nEntite = indice;
}
