/*
 * Replays the events of a program: comments, phases, variables, semaphores, mounting and moving of
 * elements, and sequence and line numbers. Records that concern one channel override AppliqueCanal
 * and are reached through Record::Applique. The semaphore record runs Record::Applique and then
 * adds its own step, whereas the mounting and position records replace Applique altogether, so
 * they leave the state's time and the channel's program and line alone. Variable records own heap
 * copies of their values, which shapes their constructors, assignments and Copie.
 */
#include "machine/records/RecordsEvenement.h"

#include <cstdlib>
#include <cstring>

#include "machine/values/CMacroVar.h"
#include "machine/values/CValeur.h"
#include "machine/state/NCEtat.h"

namespace NCConsult {

void RecordComment::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    // The base call sets program and line, so the channel's text and the source it came from
    // change together.
    RecordCanal::AppliqueCanal(c);
    c->m_commentaire = m_texte;
}

int RecordComment::Ecrit(CString& texte)
{
    // The header returned by EnteteCanal is a temporary that lives until the end of the full
    // statement, so its c_str() stays valid during Format.
    texte.Format("%s Comment [%s]", EnteteCanal().c_str(), m_texte.c_str());
    return 1;
}

void RecordComment::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_texte = static_cast<const RecordComment&>(autre).m_texte;
}

// This follows the same path as RecordComment but fills a separate field, so a phase and a comment
// do not replace each other.
void RecordPhase::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_phase = m_texte;
}

int RecordPhase::Ecrit(CString& texte)
{
    texte.Format("%s Phase [%s]", EnteteCanal().c_str(), m_texte.c_str());
    return 1;
}

void RecordPhase::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_texte = static_cast<const RecordPhase&>(autre).m_texte;
}

int RecordBalise::Ecrit(CString& texte)
{
    texte.Format("%s Balise [%d]", EnteteCanal().c_str(), m_nBalise);
    return 1;
}

void RecordBalise::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nBalise = static_cast<const RecordBalise&>(autre).m_nBalise;
}

// The error number is left out of the text; Copie does carry it over.
int RecordTagErreur::Ecrit(CString& texte)
{
    texte.Format("%s tag erreur", EnteteCanal().c_str());
    return 1;
}

void RecordTagErreur::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nErreur = static_cast<const RecordTagErreur&>(autre).m_nErreur;
}

// The base copy lies outside the lists and has the empty source. The value is cloned, so each
// record deletes its own; SetVariable needs m_pValeur to be null at this point, since it deletes
// what it finds there.
RecordVariable::RecordVariable(const RecordVariable& autre) : RecordCanal(autre) { SetVariable(autre.m_pValeur); }

RecordVariable& RecordVariable::operator=(const RecordVariable& autre)
{
    if (&autre == this) return *this;
    RecordCanal::operator=(autre);
    SetVariable(autre.m_pValeur);
    return *this;
}

RecordVariable::~RecordVariable() { delete m_pValeur; }

// Takes a clone and leaves the argument with the caller; null empties the record. The equality
// test is needed because the old value is deleted before the new one is cloned: given the record's
// own value, the clone would read released memory.
void RecordVariable::SetVariable(const CValeur* valeur)
{
    if (valeur == m_pValeur) return;
    delete m_pValeur;
    m_pValeur = valeur ? new CValeur(*valeur) : nullptr;
}

void RecordVariable::AppliqueCanal(NCEtatCanal* c)
{
    // Without a filter, or with one that excludes variables, nothing is written at all, not even
    // program and line. RecordMacroVar behaves differently in both respects.
    if (!c || !c->m_pFiltre || !c->m_pFiltre->IsVariables()) return;
    RecordCanal::AppliqueCanal(c);
    if (m_pValeur) c->AffecteVariable(*m_pValeur);
}

int RecordVariable::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    if (m_pValeur)
        texte.Format("%s var : %s=%s", entete.c_str(), m_pValeur->GetNom(), m_pValeur->FormateLitteral().c_str());
    else
        texte.Format("%s", entete.c_str());
    return 1;
}

void RecordVariable::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    SetVariable(static_cast<const RecordVariable&>(autre).m_pValeur);
}

// A record holds either a variable to create or the name of one to delete. The variable is looked
// at first, and with neither the copy stays empty.
RecordMacroVar::RecordMacroVar(const RecordMacroVar& autre) : RecordCanal(autre)
{
    if (autre.m_pMacroVar)
        SetMacroVar(autre.m_pMacroVar);
    else if (autre.m_pNom)
        SetNom(autre.m_pNom);
}

RecordMacroVar& RecordMacroVar::operator=(const RecordMacroVar& autre)
{
    // Here the test is essential: Libere below would release the very content that is about to be
    // copied.
    if (&autre == this) return *this;
    RecordCanal::operator=(autre);
    Libere();
    if (autre.m_pMacroVar)
        SetMacroVar(autre.m_pMacroVar);
    else if (autre.m_pNom)
        SetNom(autre.m_pNom);
    return *this;
}

RecordMacroVar::~RecordMacroVar() { Libere(); }

// The variable comes from new and the name from strdup, so they need delete and free respectively.
// Setting both pointers to null lets the setters and the destructor call this again without harm.
void RecordMacroVar::Libere()
{
    delete m_pMacroVar;
    m_pMacroVar = nullptr;
    std::free(m_pNom);
    m_pNom = nullptr;
}

void RecordMacroVar::SetMacroVar(const CMacroVar* variable)
{
    // The clone is made before Libere, so the argument may be the record's own variable. Libere
    // also drops a stored name, which turns a deletion record into a creation record.
    CMacroVar* copie = variable ? new CMacroVar(*variable) : nullptr;
    Libere();
    m_pMacroVar = copie;
}

void RecordMacroVar::SetNom(const char* nom)
{
    // As in SetMacroVar, the copy comes before the release. A null name leaves the record empty,
    // with neither a creation nor a deletion.
    char* copie = nom ? strdup(nom) : nullptr;
    Libere();
    m_pNom = copie;
}

void RecordMacroVar::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    // Program and line are already set at this point, so a filter that excludes variables
    // suppresses just the variable's change. A channel without a filter gets the change.
    if (c->m_pFiltre && !c->m_pFiltre->IsVariables()) return;
    if (m_pMacroVar)
        c->AjouteMacroVar(*m_pMacroVar);
    else if (m_pNom)
        c->SupprimeMacroVar(m_pNom);
}

int RecordMacroVar::Ecrit(CString& texte)
{
    const CString entete = EnteteCanal();
    if (m_pMacroVar)
        texte.Format("%s var CREATE : %s", entete.c_str(), m_pMacroVar->GetTexteNomComplet());
    else if (m_pNom)
        texte.Format("%s var DELETE : %s", entete.c_str(), m_pNom);
    else
        texte.Format("%s", entete.c_str());
    return 1;
}

// Copying a record onto itself works because both setters clone before they release. The last
// branch is needed so that an empty source also empties this record instead of leaving its old
// content.
void RecordMacroVar::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordMacroVar& r = static_cast<const RecordMacroVar&>(autre);
    if (r.m_pMacroVar)
        SetMacroVar(r.m_pMacroVar);
    else if (r.m_pNom)
        SetNom(r.m_pNom);
    else
        Libere();
}

void RecordSemaphore::Applique(UINT pas, NCEtat* etat)
{
    if (!etat) return;
    // The base call comes first and sets the time, program and line; the semaphore is then looked
    // up by name in the whole state, so channels of different machines can share it.
    Record::Applique(pas, etat);
    Semaphore* s = etat->ChercheSemaphore(m_nom);
    // Operation 1 raises the semaphore and notes who did it: a record of machine 0, channel 2
    // leaves m_nValeur1 at 0 and m_nValeur2 at 2. Operation 0 leaves the semaphore as it is and
    // makes the channel point to it as the one awaited.
    if (m_nOperation == 1) {
        s->m_nEtat = 1;
        s->m_nValeur1 = GetMachine();
        s->m_nValeur2 = GetCanal();
    } else if (m_nOperation == 0) {
        if (NCEtatCanal* c = etat->GetEtatCanal(GetMachine(), GetCanal())) c->m_pSemaphoreAttendu = s;
    }
}

int RecordSemaphore::Ecrit(CString& texte)
{
    if (m_nOperation == 0)
        texte.Format("%s semaphore : wait %s", EnteteCanal().c_str(), m_nom.c_str());
    else if (m_nOperation == 1)
        texte.Format("%s semaphore : set %s", EnteteCanal().c_str(), m_nom.c_str());
    return 1;
}

void RecordSemaphore::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordSemaphore& r = static_cast<const RecordSemaphore&>(autre);
    m_nOperation = r.m_nOperation;
    m_nom = r.m_nom;
}

namespace {

// Type 1 has a name only when the caller asks for accessories, as RecordMontage does; RecordChgPos
// passes false and gets an empty text.
const char* NomType(int type, bool accessoire)
{
    switch (type) {
    case 1: return accessoire ? "accessoire" : "";
    case 2: return "brut";
    case 3: return "bride";
    case 4: return "piece";
    default: return "";
    }
}

// The accessory's attribute and every attribute carried by it, directly or through the
// entities it carries, get the flag.
void ActiveAccessoire(NCEtatMachine& m, NCAttribut* accessoire, bool actif)
{
    NCEtatEntite& entites = m.GetEntites();
    NCEtatHead& tetes = m.GetTetes();
    // Entities and heads are numbered in one run, entities first: with 5 entities and 2 heads, i =
    // 5 is head 0 and i = 6 is head 1.
    const UINT nb = entites.GetNombre() + tetes.GetNombre();
    NCTab<NCAttribut*> branche(0, 0);
    branche.Dimensionne(nb + 1);
    *branche.AjouteElement() = accessoire;
    // This finds direct carriers only; deeper levels come from repeating the outer loop.
    const auto porteDansBranche = [&](const NCAttribut* a) {
        for (UINT k = 0; k < branche.GetNombre(); ++k)
            if (a->GetSupport() == branche.GetElements()[k]) return true;
        return false;
    };
    // Without this test a carried attribute would be added again on each pass and the loop below
    // would not end; it also stops supports that form a ring.
    const auto dejaVu = [&](const NCAttribut* a) {
        for (UINT k = 0; k < branche.GetNombre(); ++k)
            if (a == branche.GetElements()[k]) return true;
        return false;
    };
    // One pass is not enough, since an attribute can be listed before its carrier. If accessory 3
    // carries 5 and 5 carries 2, the first pass adds 5, the second adds 2, and the third adds
    // nothing and ends the loop.
    for (bool ajout = true; ajout;) {
        ajout = false;
        for (UINT i = 0; i < nb; ++i) {
            NCAttribut* a = i < entites.GetNombre() ? static_cast<NCAttribut*>(entites.Element(i))
                                                    : tetes.Element(i - entites.GetNombre());
            if (!a->GetSupport() || dejaVu(a) || !porteDansBranche(a)) continue;
            *branche.AjouteElement() = a;
            ajout = true;
        }
    }
    for (UINT k = 0; k < branche.GetNombre(); ++k) branche.GetElements()[k]->SetActif(actif);
}

} // namespace

void RecordMontage::Applique(UINT, NCEtat* etat)
{
    if (!etat) return;
    // For type 1 the element is an identifier searched among the entities of the record's machine,
    // and the flag spreads to all it carries. For the other types it is a number given to the
    // state with the type, and one attribute changes.
    if (m_nTypeElement == 1) {
        NCEtatMachine* m = etat->GetEtatMachine(UINT(GetMachine()));
        if (!m) return;
        NCAttributEntite* a = m->GetEntites().ChercheAttributId(m_nElement);
        if (a) ActiveAccessoire(*m, a, m_bActif != 0);
        return;
    }
    // The test must precede the conversion to UINT, which would turn -1 into 4294967295.
    if (m_nElement < 0) return;
    if (NCAttributMep* a = etat->GetAttribut(m_nTypeElement, UINT(m_nElement))) a->SetActif(m_bActif != 0);
}

int RecordMontage::Ecrit(CString& texte)
{
    texte.Format(m_bActif ? "%s activation : %s %d, " : "%s desactivation : %s %d, ", EnteteCanal().c_str(),
                 NomType(m_nTypeElement, true), m_nElement);
    return 1;
}

void RecordMontage::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordMontage& r = static_cast<const RecordMontage&>(autre);
    m_nTypeElement = r.m_nTypeElement;
    m_nElement = r.m_nElement;
    m_bActif = r.m_bActif;
}

// The attribute, the machine and the table are all found before the first write, so the element
// either moves completely or keeps its old position. Machine number, table number, support and
// frame have to change together to describe the same place.
void RecordChgPos::Applique(UINT, NCEtat* etat)
{
    if (!etat || m_nElement < 0) return;
    NCAttributMep* a = etat->GetAttribut(m_nTypeElement, UINT(m_nElement));
    if (!a) return;
    int table = 0, machine = 0;
    m_position.GetNumeros(table, machine);
    NCEtatMachine* m = machine >= 0 ? etat->GetEtatMachine(UINT(machine)) : nullptr;
    NCAttributEntite* t = m ? m->GetTable(table) : nullptr;
    if (!t) return;
    a->SetNumeroMachine(machine);
    a->SetNumeroTable(table);
    a->SetSupport(t);
    a->SetRepere(m_position.GetRepere());
}

int RecordChgPos::Ecrit(CString& texte)
{
    int table = 0, machine = 0;
    m_position.GetNumeros(table, machine);
    // The machine is printed before the table, the reverse of the order GetNumeros fills them:
    // (0,2) is table 2 of machine 0.
    texte.Format("%s chg pos : %s %d, new_pos = table (%d,%d)", EnteteCanal().c_str(), NomType(m_nTypeElement, false),
                 m_nElement, machine, table);
    return 1;
}

void RecordChgPos::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordChgPos& r = static_cast<const RecordChgPos&>(autre);
    m_nTypeElement = r.m_nTypeElement;
    m_nElement = r.m_nElement;
    m_position = r.m_position;
}

void RecordDeplacement::AppliqueMachine(UINT, NCEtatMachine* m)
{
    if (!m || m_nAccessoire < 0 || UINT(m_nAccessoire) >= m->GetEntites().GetNombre()) return;
    NCAttributEntite* a = m->GetEntites().Element(UINT(m_nAccessoire));
    // A negative carrier takes the accessory off: it loses its support and becomes inactive.
    // Unlike ActiveAccessoire, this changes the flag of the one entity and not of what it carries.
    if (m_nPorteur < 0) {
        a->SetSupport(nullptr);
        a->SetActif(false);
        return;
    }
    // A carrier number past the last entity gives a null support, and the accessory still becomes
    // active.
    a->SetSupport(UINT(m_nPorteur) < m->GetEntites().GetNombre() ? m->GetEntites().Element(UINT(m_nPorteur)) : nullptr);
    a->SetActif(true);
}

int RecordDeplacement::Ecrit(CString& texte)
{
    texte.Format("%s deplacement : %d %d, ", EnteteCanal().c_str(), m_nAccessoire, m_nPorteur);
    return 1;
}

void RecordDeplacement::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    const RecordDeplacement& r = static_cast<const RecordDeplacement&>(autre);
    m_nAccessoire = r.m_nAccessoire;
    m_nPorteur = r.m_nPorteur;
}

int RecordBrutTournage::Ecrit(CString& texte)
{
    static const char* const criteres[] = {"BRUT_AUCUN", "BRUT_ZMIN",        "BRUT_ZMAX",
                                           "BRUT_SWAP",  "BRUT_SURFACE_MIN", "BRUT_SURFACE_MAX"};
    // The range test keeps the index inside the table of six names; 0, 6 or a negative value
    // prints as BRUT_AUCUN.
    const char* nom = m_nCritere >= 1 && m_nCritere <= 5 ? criteres[m_nCritere] : criteres[0];
    texte.Format("%s Critere brut tournage %s", EnteteCanal().c_str(), nom);
    return 1;
}

void RecordBrutTournage::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nCritere = static_cast<const RecordBrutTournage&>(autre).m_nCritere;
}

int RecordSauvegarde::Ecrit(CString& texte)
{
    texte.Format("%s Element Sauvegarde %d", EnteteCanal().c_str(), m_nElement);
    return 1;
}

void RecordSauvegarde::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nElement = static_cast<const RecordSauvegarde&>(autre).m_nElement;
}

// The sequence number has its own field in the channel state, apart from the program and line that
// the base call sets.
void RecordNumSequence::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_nNumSequence = m_nNumero;
}

int RecordNumSequence::Ecrit(CString& texte)
{
    texte.Format("%s seqno %d", EnteteCanal().c_str(), m_nNumero);
    return 1;
}

void RecordNumSequence::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nNumero = static_cast<const RecordNumSequence&>(autre).m_nNumero;
}

// The record's m_nLigne goes to the channel's m_nMainLigne. The channel's own m_nLigne comes from
// the source through the base call, so the two lines can differ.
void RecordMainLigne::AppliqueCanal(NCEtatCanal* c)
{
    if (!c) return;
    RecordCanal::AppliqueCanal(c);
    c->m_nMainLigne = m_nLigne;
}

int RecordMainLigne::Ecrit(CString& texte)
{
    texte.Format("%s main ligne %d", EnteteCanal().c_str(), m_nLigne);
    return 1;
}

// Both lines are carried over: the source's line by RecordCanal::Copie, when this record is in a
// list, and the main line here.
void RecordMainLigne::Copie(const Record& autre)
{
    RecordCanal::Copie(autre);
    m_nLigne = static_cast<const RecordMainLigne&>(autre).m_nLigne;
}

} // namespace NCConsult
