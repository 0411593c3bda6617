/*
 * Holds a plan as an ordered list of elements plus a second list, creates and owns those elements,
 * and reads and writes them as chapters of the plan file. Most queries go through Parcourt, which
 * visits the elements in order until a test stops it. Numbering derives each element's machine,
 * channel and level from the elements before it, so order in the list carries meaning. Before a
 * run the elements are loaded, and RemplitEtat then turns the used and loaded stocks, fixtures and
 * parts into attributes of a machining state. One plan at a time can be current, and other layers
 * reach it through functions installed by SetGammeCourante.
 */
#include "plan/process/NCGamme.h"

#include <vector>

#include "core/files/NCFileChapitre.h"
#include "machine/model/NCObjetRevol.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/EtatGammeCourante.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/elements/NCGammeActivationMachine.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeDemontage.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammeLight.h"
#include "plan/elements/NCGammePlansCoupe.h"
#include "plan/elements/NCGammeGamme.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeMarqueur.h"
#include "plan/elements/NCGammeMontage.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeProgrammeApt.h"
#include "plan/elements/NCGammeSauvegarde.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/process/JournalGamme.h"
#include "plan/process/NCGammeAffFile.h"
#include "plan/process/TypesElementGamme.h"
#include "scene/settings/NCImageParam.h"
#include "platform/win32/WinThread.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/registry/Avertissements.h"
#include "services/registry/VersionLogiciel.h"
#include "tools/library/NCOutilIndice.h"
#include "tools/library/ToleranceLibrairie.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Points at the current plan without owning it; null when there is none. The plan's destructor
// clears it if it is the one pointed at.
NCGamme* s_pGammeCourante = nullptr;

// The object types are used as indices into arrays of six counters in GetTypeObjet and
// RemplitEtat, so a type added here must have a value below 6.
bool IsObjet(int type)
{
    return type == NCGammeElement::TYPE_PIECE || type == NCGammeElement::TYPE_BRIDE ||
           type == NCGammeElement::TYPE_BRUT;
}

} // namespace

NCGamme::NCGamme() : NCFileListe("gamme", "1.2") {}

NCGamme::~NCGamme()
{
    // The current plan is cleared before anything is freed, so that the functions reading it
    // cannot reach a half-destroyed plan. The states are deleted after DetruitListes, because Vide
    // still empties them.
    if (s_pGammeCourante == this) SetGammeCourante(nullptr);
    DetruitListes();
    for (NCEtat*& etat : m_etats) {
        delete etat;
        etat = nullptr;
    }
    delete m_pListeRecords;
}

// Deletes the elements, then drops the nodes. A main program is spared: the list holds it without
// owning it.
void NCGamme::VideListe(NCListeD<NCGammeElement*>& liste)
{
    for (NCNoeudListeD<NCGammeElement*>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur && n->valeur->GetType() != NCGammeElement::TYPE_MAIN_PROGRAMME) delete n->valeur;
    liste.Vide();
}

void NCGamme::DetruitRevolutions()
{
    for (NCNoeudListeD<NCObjetRevol*>* n = m_revolutions.GetPremier(); n; n = n->Suivant()) delete n->valeur;
    m_revolutions.Vide();
}

// Empties the plan for reuse. The simulation thread goes first, before the elements and the
// states. The state objects themselves stay allocated with their content emptied, and the second
// list and the record store are left alone.
void NCGamme::Vide()
{
    DetruitThreadSimulation();
    m_threads.Vide();
    VideListe(m_liste);
    DetruitRevolutions();
    m_vues.Vide();
    for (NCEtat* etat : m_etats)
        if (etat) etat->Vide();
}

int NCGamme::LitAffichage() { return ChargeAffichageGamme(*this); }

int NCGamme::EcritAffichage() { return SauveAffichageGamme(*this); }

void NCGamme::DetruitListes()
{
    Vide();
    VideListe(m_seconde);
}

// ---- elements ----

NCGammeElement* NCGamme::CreerElement(int type)
{
    NCGammeElement* e = nullptr;
    switch (type) {
    case NCGammeElement::TYPE_PROGRAMME_ISO: e = new NCGammeProgrammeIso(); break;
    case NCGammeElement::TYPE_PROGRAMME_APT: e = new NCGammeProgrammeApt(); break;
    case NCGammeElement::TYPE_PIECE: e = new NCGammePiece(); break;
    case NCGammeElement::TYPE_BRIDE: e = new NCGammeBride(); break;
    case NCGammeElement::TYPE_BRUT: e = new NCGammeBrut(); break;
    case NCGammeElement::TYPE_OUTIL_LIB: e = new NCGammeOutilLib(); break;
    case NCGammeElement::TYPE_MACHINE: e = new NCGammeMachine(); break;
    case NCGammeElement::TYPE_SOL: e = new NCGammeSol(); break;
    case NCGammeElement::TYPE_INITIALISATION: e = new NCGammeInitialisation(); break;
    case NCGammeElement::TYPE_CHG_POSITION: e = new NCGammeChgPosition(); break;
    case NCGammeElement::TYPE_MONTAGE: e = new NCGammeMontage(); break;
    case NCGammeElement::TYPE_DEMONTAGE: e = new NCGammeDemontage(); break;
    case NCGammeElement::TYPE_SAUVEGARDE: e = new NCGammeSauvegarde(); break;
    case NCGammeElement::TYPE_GAMME: e = new NCGammeGamme(); break;
    case NCGammeElement::TYPE_DEB_SYNCHRO_MACHINE: e = new NCGammeDebSynchroMachine(); break;
    case NCGammeElement::TYPE_FIN_SYNCHRO_MACHINE: e = new NCGammeFinSynchroMachine(); break;
    case NCGammeElement::TYPE_DEB_SYNCHRO_CANAL: e = new NCGammeDebSynchroCanal(); break;
    case NCGammeElement::TYPE_FIN_SYNCHRO_CANAL: e = new NCGammeFinSynchroCanal(); break;
    case NCGammeElement::TYPE_DEB_MACHINE: e = new NCGammeDebMachine(); break;
    case NCGammeElement::TYPE_FIN_MACHINE: e = new NCGammeFinMachine(); break;
    case NCGammeElement::TYPE_DEB_CANAL: e = new NCGammeDebCanal(); break;
    case NCGammeElement::TYPE_FIN_CANAL: e = new NCGammeFinCanal(); break;
    case NCGammeElement::TYPE_SEMAPHORE: e = new NCGammeSemaphore(); break;
    case NCGammeElement::TYPE_ACTIVATION_MACHINE: e = new NCGammeActivationMachine(); break;
    case NCGammeElement::TYPE_SIMULATION: e = new NCGammeSimulation(); break;
    case NCGammeElement::TYPE_LIGHT: e = new NCGammeLight(); break;
    case NCGammeElement::TYPE_PLANS_COUPE: e = new NCGammePlansCoupe(); break;
    // An unknown type gives null, which callers taking the type from outside have to test.
    default: return nullptr;
    }
    // The element knows its plan but stands in no list yet. Until the caller inserts it, nothing
    // here would delete it.
    e->SetGamme(this);
    return e;
}

// The plan takes ownership, since VideListe deletes what the lists hold. SetGamme is called again
// for elements that did not come from CreerElement. Null is ignored.
void NCGamme::AjouteElement(NCGammeElement* element, bool seconde)
{
    if (!element) return;
    *(seconde ? m_seconde : m_liste).AjouteFin() = element;
    element->SetGamme(this);
}

// Drops the nodes of that type from both lists without deleting the elements; SetGammeSimulation
// collects them beforehand in order to delete them itself.
void NCGamme::RetireTypeElements(int type)
{
    for (NCListeD<NCGammeElement*>* liste : {&m_seconde, &m_liste}) {
        UINT i = 0;
        for (NCNoeudListeD<NCGammeElement*>* n = liste->GetPremier(); n;) {
            // The next node is read before the removal, which takes the present one away. The
            // index advances only past a kept element: for types S X S and S to remove, indices 0
            // and then 1 are removed.
            NCNoeudListeD<NCGammeElement*>* suivant = n->Suivant();
            if (n->valeur && n->valeur->GetType() == type)
                liste->Supprime(i);
            else
                ++i;
            n = suivant;
        }
    }
}

// Returns the first element for which f is true, from the main list and then, if asked, the
// second; null values are skipped. Callers whose f gives false throughout use it as a plain loop.
template <class F>
NCGammeElement* NCGamme::Parcourt(bool seconde, F f) const
{
    for (NCNoeudListeD<NCGammeElement*>* n = m_liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur && f(n->valeur)) return n->valeur;
    if (seconde)
        for (NCNoeudListeD<NCGammeElement*>* n = m_seconde.GetPremier(); n; n = n->Suivant())
            if (n->valeur && f(n->valeur)) return n->valeur;
    return nullptr;
}

NCGammeElement* NCGamme::GetElementPosition(int position) const
{
    if (position < 0 || UINT(position) >= m_liste.GetNombre()) return nullptr;
    int i = 0;
    return Parcourt(false, [&](NCGammeElement*) { return i++ == position; });
}

// The rank n starts at 0 and runs on from the main list into the second. The value -1 asks for the
// last element of the type, and other negative values give null.
NCGammeElement* NCGamme::GetElement(int n, int type) const
{
    if (n == -1) {
        NCGammeElement* dernier = nullptr;
        Parcourt(true, [&](NCGammeElement* e) {
            if (e->GetType() == type) dernier = e;
            return false;
        });
        return dernier;
    }
    if (n < 0) return nullptr;
    int rang = 0;
    // The rank advances only on elements of the type, thanks to the order of the two tests. For
    // MACHINE, BRUT, MACHINE and n = 1, the third element is the one returned.
    return Parcourt(true, [&](NCGammeElement* e) { return e->GetType() == type && rang++ == n; });
}

int NCGamme::GetNbElements(int type) const
{
    int nombre = 0;
    Parcourt(true, [&](NCGammeElement* e) {
        if (e->GetType() == type) ++nombre;
        return false;
    });
    return nombre;
}

NCGammeElement* NCGamme::ChercheElement(int type, bool seconde) const
{
    return Parcourt(seconde, [&](NCGammeElement* e) { return e->GetType() == type; });
}

// An element not in the main list gives 0, the same answer as for the first, so the caller must
// know that the element is there.
int NCGamme::GetNumeroElement(const NCGammeElement* element) const
{
    int i = 0;
    return Parcourt(false, [&](NCGammeElement* e) { return e == element || (++i, false); }) ? i : 0;
}

// Counts the elements of the same type that come before this one. For an element not in the main
// list, the result is the count of its whole type.
int NCGamme::GetRangDansType(const NCGammeElement* element) const
{
    if (!element) return 0;
    int rang = 0;
    Parcourt(false, [&](NCGammeElement* e) {
        if (e == element) return true;
        if (e->GetType() == element->GetType()) ++rang;
        return false;
    });
    return rang;
}

// Same count as GetRangDansType but starting at 1, with -1 for null or for an element that is not
// in the main list.
int NCGamme::GetRangDansTypeDepuisUn(const NCGammeElement* element) const
{
    if (!element) return -1;
    int rang = 0;
    NCGammeElement* trouve = Parcourt(false, [&](NCGammeElement* e) {
        if (e == element) return true;
        if (e->GetType() == element->GetType()) ++rang;
        return false;
    });
    return trouve ? rang + 1 : -1;
}

bool NCGamme::GetElementNumero(int n, int type, int& position) const
{
    int i = 0, rang = 0;
    position = 0;
    // The counter i advances only on elements that do not match, so it holds the found element's
    // position when the walk stops. On failure the position stays at 0.
    if (!Parcourt(false, [&](NCGammeElement* e) { return (e->GetType() == type && rang++ == n) || (++i, false); }))
        return false;
    position = i;
    return true;
}

// Here n counts stocks, fixtures and parts together, while the returned rank counts within the
// found type. For BRUT, PIECE, PIECE and n = 2, the result is rank 1 of type PIECE. On failure
// rang and type are left unchanged.
bool NCGamme::GetTypeObjet(int n, int& rang, int& type) const
{
    int compte = 0;
    int rangs[6] = {0, 0, 0, 0, 0, 0};
    NCGammeElement* trouve = Parcourt(false, [&](NCGammeElement* e) {
        if (!IsObjet(e->GetType())) return false;
        if (compte++ == n) return true;
        ++rangs[e->GetType()];
        return false;
    });
    if (!trouve) return false;
    type = trouve->GetType();
    rang = rangs[type];
    return true;
}

bool NCGamme::GetPositionObjet(int n, int& position) const
{
    int i = 0, compte = 0;
    position = 0;
    if (!Parcourt(false, [&](NCGammeElement* e) { return (IsObjet(e->GetType()) && compte++ == n) || (++i, false); }))
        return false;
    position = i;
    return true;
}

int NCGamme::GetNbProgrammesIso() const { return GetNbProgrammesIsoAvant(int(m_liste.GetNombre())); }

// The element at position itself is not counted, so passing the list's count covers the whole
// list.
int NCGamme::GetNbProgrammesIsoAvant(int position) const
{
    int i = 0, nombre = 0;
    Parcourt(false, [&](NCGammeElement* e) {
        if (i++ >= position) return true;
        if (e->GetType() == NCGammeElement::TYPE_PROGRAMME_ISO) ++nombre;
        return false;
    });
    return nombre;
}

// The rank starts at 0 and covers the main list only, unlike GetElement, which goes on into the
// second.
NCGammeMachine* NCGamme::GetMachine(int n) const
{
    if (n < 0) return nullptr;
    int rang = 0;
    return static_cast<NCGammeMachine*>(Parcourt(
        false, [&](NCGammeElement* e) { return e->GetType() == NCGammeElement::TYPE_MACHINE && rang++ == n; }));
}

NCGammeMachine* NCGamme::GetPremierElementMachine() const
{
    return static_cast<NCGammeMachine*>(GetPremierElement(NCGammeElement::TYPE_MACHINE));
}

bool NCGamme::ContientSousGamme() const { return ChercheElement(NCGammeElement::TYPE_GAMME, false) != nullptr; }

bool NCGamme::ContientSousGammeNommee(const CString& nom) const
{
    // An empty name matches nothing, even a sub-plan whose own name is empty.
    if (nom.IsEmpty()) return false;
    return Parcourt(false, [&](NCGammeElement* e) {
        return e->GetType() == NCGammeElement::TYPE_GAMME && e->GetNomPropre().str() == nom.str();
    });
}

int NCGamme::CompteElements(int type, int machine, int canal) const
{
    int nombre = 0;
    Parcourt(false, [&](NCGammeElement* e) {
        if (e->GetType() == type && e->GetNumeroMachine() == machine && e->GetNumeroCanal() == canal) ++nombre;
        return false;
    });
    return nombre;
}

int NCGamme::GetNbProgrammes(int machine, int canal) const
{
    return CompteElements(NCGammeElement::TYPE_PROGRAMME_ISO, machine, canal);
}

// Here n starts at 1 because the rank is incremented before the comparison; 0 finds nothing.
NCGammeElement* NCGamme::GetProgramme(int n, int machine, int canal) const
{
    int rang = 0;
    return Parcourt(false, [&](NCGammeElement* e) {
        return e->GetType() == NCGammeElement::TYPE_PROGRAMME_ISO && e->GetNumeroMachine() == machine &&
               e->GetNumeroCanal() == canal && ++rang == n;
    });
}

int NCGamme::GetNbMachines() const { return GetNbElements(NCGammeElement::TYPE_MACHINE); }

// The walk stops at the first invalid machine. A plan without a machine is not valid either, hence
// the count.
bool NCGamme::IsMachinesValides() const
{
    int nombre = 0;
    NCGammeElement* invalide = Parcourt(false, [&](NCGammeElement* e) {
        if (e->GetType() != NCGammeElement::TYPE_MACHINE) return false;
        ++nombre;
        return !static_cast<NCGammeMachine*>(e)->IsMachineValide();
    });
    return nombre > 0 && !invalide;
}

// Gives -1 when there is no such machine. As in GetElement, n = -1 asks for the last one.
int NCGamme::GetNbCanaux(int n) const
{
    NCGammeElement* e = GetElement(n, NCGammeElement::TYPE_MACHINE);
    return e ? static_cast<NCGammeMachine*>(e)->GetMachineMove()->GetNbCanaux() : -1;
}

bool NCGamme::IsMultiCanal() const
{
    int machines = 0;
    bool unCanal = false, plusieurs = false;
    Parcourt(true, [&](NCGammeElement* e) {
        if (e->GetType() != NCGammeElement::TYPE_MACHINE) return false;
        ++machines;
        const int canaux = static_cast<NCGammeMachine*>(e)->GetMachineMove()->GetNbCanaux();
        if (canaux > 1) plusieurs = true;
        if (canaux >= 1) unCanal = true;
        return false;
    });
    // Two machines with one channel each already count as multi-channel; a single machine needs at
    // least two channels.
    return plusieurs || (machines > 1 && unCanal);
}

NCOutilLib* NCGamme::GetOutilLibPremiere() const
{
    NCGammeElement* e = ChercheElement(NCGammeElement::TYPE_OUTIL_LIB, false);
    return e ? e->GetOutilLib() : nullptr;
}

// Finds the library in force at a position: the last one at or before it. With libraries at 1 and
// 4, position 3 gives the first and position 4 the second.
NCOutilLib* NCGamme::GetOutilLibAvant(int position) const
{
    int i = 0;
    NCGammeElement* dernier = nullptr;
    Parcourt(false, [&](NCGammeElement* e) {
        if (i++ > position) return true;
        if (e->GetType() == NCGammeElement::TYPE_OUTIL_LIB) dernier = e;
        return false;
    });
    return dernier ? dernier->GetOutilLib() : nullptr;
}

NCGammeOutilLib* NCGamme::ChercheElementOutilLib(const NCOutilLib* lib) const
{
    if (!lib) return nullptr;
    return static_cast<NCGammeOutilLib*>(Parcourt(false, [&](NCGammeElement* e) {
        return e->GetType() == NCGammeElement::TYPE_OUTIL_LIB && e->GetOutilLib() == lib;
    }));
}

bool NCGamme::GetRepereChgPosition(int position, NCRepere3D& repere) const
{
    // The frame is reset first, so a caller that ignores a false result still gets a default frame
    // and not its old value.
    repere = NCRepere3D();
    NCGammeElement* e = Parcourt(false, [&](NCGammeElement* e) {
        return e->GetType() == NCGammeElement::TYPE_CHG_POSITION &&
               static_cast<NCGammeChgPosition*>(e)->GetPosition() == position;
    });
    if (!e) return false;
    repere = static_cast<NCGammeChgPosition*>(e)->GetMiseEnPosition().GetRepere();
    return true;
}

// Numbers one element from the running state, then updates that state for the elements after it.
// It must therefore see the elements in list order, each once.
void NCGamme::Numerotation::Numerote(NCGammeElement& e)
{
    e.SetNumeroMachine(machine);
    // The channel counter is 0 before the first channel and 1 inside it, and both give channel 0.
    // In DEB_MACHINE, MACHINE, DEB_CANAL, PROGRAMME_ISO, FIN_CANAL, DEB_CANAL, PROGRAMME_ISO, the
    // programs get channels 0 and 1.
    e.SetNumeroCanal(canal > 1 ? canal - 1 : 0);
    e.SetNiveau(niveau);
    switch (e.GetType()) {
    case NCGammeElement::TYPE_MACHINE:
        // Only a machine outside a block opens a new number, and it takes that number itself.
        // Inside a block the number was already opened by DEB_MACHINE, and counting again would
        // give one machine two numbers.
        if (niveau == 0) {
            machine = ++derniere;
            canal = 0;
            e.SetNumeroMachine(machine);
        }
        break;
    case NCGammeElement::TYPE_DEB_MACHINE:
        machine = ++derniere;
        canal = 0;
        niveau = 1;
        break;
    // Only the level falls back; the elements behind the block keep its machine number until
    // another machine or an activation changes it.
    case NCGammeElement::TYPE_FIN_MACHINE: niveau = 0; break;
    case NCGammeElement::TYPE_DEB_CANAL:
        ++canal;
        ++niveau;
        break;
    case NCGammeElement::TYPE_FIN_CANAL: --niveau; break;
    // The elements that follow go to the activated machine. The last number given out is not
    // touched, so a new machine further on still gets a fresh one.
    case NCGammeElement::TYPE_ACTIVATION_MACHINE:
        machine = static_cast<NCGammeActivationMachine&>(e).GetIndiceMachine();
        break;
    default: break;
    }
}

void NCGamme::NumeroteElements()
{
    // While a file is read, every element is numbered as it is appended: the list is current.
    if (m_pNumerotationLecture) return;
    Numerotation numerotation;
    for (NCNoeudListeD<NCGammeElement*>* n = m_liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur) numerotation.Numerote(*n->valeur);
}

// ---- loading and execution ----

void NCGamme::PrepareExecution()
{
    // State 0 is emptied so that a run does not start from the previous one's content.
    if (m_etats[0]) m_etats[0]->Vide();
    int numero = 0;
    Parcourt(true, [&](NCGammeElement* e) {
        // Initialisation elements are marked as not loaded, so a following ChargeManquants loads
        // them again. Machines are renumbered from 0 in list order, across both lists.
        if (e->GetType() == NCGammeElement::TYPE_INITIALISATION) e->SetCharge(false);
        if (e->GetType() == NCGammeElement::TYPE_MACHINE)
            static_cast<NCGammeMachine*>(e)->GetMachineMove()->SetNumeroMachine(numero++);
        return false;
    });
}

void NCGamme::SignaleElementNonCharge(const NCGammeElement& element) const
{
    CString detail;
    // Builds a line such as "3 type name", with ": reason" added only when the element gives one.
    detail.Format("%d %s %s", GetNumeroElement(&element), GetNomTypeElementGamme(element.GetType()).c_str(),
                  element.GetNomPropre().c_str());
    const CString raison = element.GetRaisonNonCharge();
    if (!raison.IsEmpty()) detail += ": " + raison;
    SignaleNonCharge(detail);
}

bool NCGamme::ChargeTout()
{
    // Loads each element again, even one already loaded. A failure is reported only for an element
    // in use, and it neither stops the walk nor changes the result, so callers must look at
    // IsCharge.
    MiseAJour();
    Parcourt(true, [&](NCGammeElement* e) {
        e->Charge();
        if (!e->IsCharge() && e->IsUtilise()) SignaleElementNonCharge(*e);
        return false;
    });
    return true;
}

// The same as ChargeTout for the elements not loaded yet; the loaded ones keep what they have.
bool NCGamme::ChargeManquants()
{
    Parcourt(true, [&](NCGammeElement* e) {
        if (e->IsCharge()) return false;
        e->Charge();
        if (!e->IsCharge() && e->IsUtilise()) SignaleElementNonCharge(*e);
        return false;
    });
    return true;
}

bool NCGamme::MiseAJour()
{
    Parcourt(true, [](NCGammeElement* e) {
        // GetOutilLib is called for its effect on the element; the returned library is not needed
        // here.
        if (e->GetType() == NCGammeElement::TYPE_OUTIL_LIB) e->GetOutilLib();
        return false;
    });
    return true;
}

// ---- plan file ----

int NCGamme::Charge(const CString& nom)
{
    // The old content goes first, since reading appends elements to the main list.
    Vide();
    Numerotation numerotation;
    // The member points at a local object during the read. This guard sets it back to null on
    // every way out, exceptions included; otherwise NumeroteElements would keep returning early
    // and later numbering would use a dead object.
    struct Lecture {
        Numerotation*& pointeur;
        ~Lecture() { pointeur = nullptr; }
    } lecture{m_pNumerotationLecture};
    m_pNumerotationLecture = &numerotation;
    return NCFileListe::Charge(nom);
}

int NCGamme::SauveSous(const CString& nom)
{
    // The modified mark is cleared only after a successful write, so a failed save leaves the plan
    // marked as it was.
    if (NCFileListe::SauveSous(nom) != 0) return 1;
    SetModifie(false);
    return 0;
}

int NCGamme::EchangeFichier()
{
    // The version is only written here. VersionOrvanix reads it separately when the kind of file
    // has to be known.
    if (IsEcriture()) {
        CString version = GetVersionLogiciel();
        EchangeChaine("version orvanix", version);
        SautLignes(2);
    }
    if (EchangeSection("General") == 2) {
        EchangeListe("propriete", *GetProprietes());
        EchangeBooleen("batch", m_bBatch);
        SautLignes(2);
    }
    if (EchangeSection("Tolerances") == 2) m_tolerance.Echange(*this);
    return 4;
}

// Writing goes through the whole main list in one call and ignores the chapter. Reading is called
// with one chapter at a time and creates one element from it. A missing or unknown chapter gives
// 0, a handled one 4.
int NCGamme::EchangeChapitre(NCFileChapitre* chapitre)
{
    if (IsEcriture()) {
        for (NCNoeudListeD<NCGammeElement*>* n = m_liste.GetPremier(); n; n = n->Suivant()) {
            NCGammeElement* e = n->valeur;
            // Measure elements are not written to the plan file.
            if (!e || e->GetType() == NCGammeElement::TYPE_MESURE) continue;
            SautLignes(2);
            EchangeSection(NomChapitreElementGamme(e->GetType()));
            e->Echange(*this);
        }
        return 4;
    }
    if (!chapitre) return 0;
    const int type = TypeElementDuChapitre(chapitre->GetNom());
    if (type == NCGammeElement::TYPE_UNDEF) return 0;
    NCGammeElement* e = CreerElement(type);
    if (!e) return 4;
    AjouteElement(e, false);
    // The element is numbered before Initialise and Echange, so both can use its machine and
    // channel. During a file read the running state goes one step further, which avoids
    // renumbering the whole list for each chapter.
    if (m_pNumerotationLecture)
        m_pNumerotationLecture->Numerote(*e);
    else
        NumeroteElements();
    e->Initialise();
    // Echange reads from the current chapter, which must therefore be set before the call.
    SetChapitreCourant(chapitre);
    e->Echange(*this);
    return 4;
}

int NCGamme::EchangeAncienneVersion(const CString& versionLue)
{
    // Only a file whose version text names the 2000 format is read this way; for others the user
    // is warned and 0 is returned.
    if (!EstFichierGamme2000(GetNomFichier())) {
        AfficheAvertissementTexte(MsgSimulationImpossible::VERSION_ILLISIBLE, 0, versionLue);
        return 0;
    }
    EchangeFichier();
    for (NCNoeudListeS<NCFileChapitre>* n = m_chapitres.GetPremier(); n; n = n->Suivant()) {
        // Chapters already visited are skipped, and each is marked before it is read, so none
        // gives two elements.
        if (n->valeur.IsVisite()) continue;
        n->valeur.SetVisite(true);
        SetChapitreCourant(&n->valeur);
        LireChapitre2000(&n->valeur);
    }
    return 4;
}

int NCGamme::LireChapitre2000(NCFileChapitre* chapitre)
{
    EchangeChapitre(chapitre);
    return 4;
}

// ---- states and stores ----

void NCGamme::SetTypeAff(int vue, int type)
{
    NCEtat* etat = m_etats[0];
    if (!etat) return;
    NCTab<NCAttribut*>& attributs = etat->GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i)
        if (NCAttribut* a = attributs.GetElements()[i]) a->SetTypeAff(vue, type);
}

// A plan with a single element counts as unmodified: NouvelleGamme leaves exactly that, a lone
// light.
bool NCGamme::IsModifie() const { return m_liste.GetNombre() == 1 ? false : NCFileListe::IsModifie(); }

void NCGamme::LibereListeRecords()
{
    // The current store may be this plan's own or another one. Only when it is its own is the
    // pointer cleared, as it would otherwise outlive the store.
    if (m_pListeRecordsCourante == m_pListeRecords) m_pListeRecordsCourante = nullptr;
    if (m_pListeRecords) m_pListeRecords->Vide();
    delete m_pListeRecords;
    m_pListeRecords = nullptr;
}

// Lists the tools called in the current store, each once and in order of first use. Without a
// store the list comes back empty.
void NCGamme::ListerOutils(NCListeTabFixe<NCOutilIndice>& liste) const
{
    liste.Vide();
    NCConsult::ListeRecords* store = m_pListeRecordsCourante;
    if (!store) return;
    PositionsRecords locales;
    bool precedent = false;
    NCOutilIndice dernier;
    for (UINT i : PositionsRecords::Trouve(&m_positionsRecords, *store, NCConsult::CHG_TOOL, locales)) {
        const auto* c = static_cast<const NCConsult::RecordChgTool*>(store->GetRecord(i));
        if (!c->m_bPresent) continue;
        const NCOutilIndice outil(c->m_nOutil, c->m_bPresent, c->m_nPorteOutil);
        // Spares the search below when the same tool is called again in a row. For calls 5, 5, 7,
        // 5 with equal reserves, the second 5 stops here and the last is found by the search,
        // giving 5, 7. The holder is not compared, so the first call's holder is kept.
        if (precedent && dernier.m_nNumero == outil.m_nNumero && dernier.m_nReserve == outil.m_nReserve) continue;
        precedent = true;
        dernier = outil;
        bool present = false;
        for (UINT k = 0; k < liste.GetNombre() && !present; ++k) {
            const NCOutilIndice& o = *liste.Element(k);
            present = o.m_bDefini && o.m_nNumero == outil.m_nNumero && o.m_nReserve == outil.m_nReserve;
        }
        if (!present) *liste.AjouteElement() = outil;
    }
}

// The plan's own simulation element wins over the preferences, whose pointer can be null.
NCGammeSimulation* NCGamme::GetGammeSimulation() const
{
    NCGammeElement* e = ChercheElement(NCGammeElement::TYPE_SIMULATION, false);
    return e ? static_cast<NCGammeSimulation*>(e) : GetSimulationPreferences();
}

void NCGamme::SetGammeSimulation(NCGammeSimulation* simulation)
{
    // The plan owns its elements: the simulation element it held (the one its file gave)
    // goes with the replacement.
    std::vector<NCGammeElement*> anciens;
    // The pointers are collected before RetireTypeElements drops the nodes, as nothing else would
    // still reach them. The replacement is left out, so passing the element already held puts it
    // back instead of deleting it. Null leaves the plan without one, and the preferences apply.
    for (const NCListeD<NCGammeElement*>* liste : {&m_liste, &m_seconde})
        for (NCNoeudListeD<NCGammeElement*>* n = liste->GetPremier(); n; n = n->Suivant())
            if (n->valeur && n->valeur->GetType() == NCGammeElement::TYPE_SIMULATION && n->valeur != simulation)
                anciens.push_back(n->valeur);
    RetireTypeElements(NCGammeElement::TYPE_SIMULATION);
    for (NCGammeElement* e : anciens) delete e;
    AjouteElement(simulation, false);
}

// This getter and those below use the result of GetGammeSimulation directly, so the preferences
// must exist whenever the plan has no simulation element.
NCAffichageParam* NCGamme::GetAffichageParam() const { return GetGammeSimulation()->GetAffichageParam(); }
bool NCGamme::IsCollision() const { return GetGammeSimulation()->IsCollision(); }
NCReserveParam* NCGamme::GetReserveParam() const { return GetGammeSimulation()->GetReserveParam(); }
NCAlerteParam* NCGamme::GetAlerteParam() const { return GetGammeSimulation()->GetAlerteParam(); }
NCArretParam* NCGamme::GetArretParam() const { return GetGammeSimulation()->GetArretParam(); }
NCImageParam* NCGamme::GetImageParam() const { return GetGammeSimulation()->GetImageParam(); }
NCComparParam* NCGamme::GetComparParam() const { return GetGammeSimulation()->GetComparParam(); }

void NCGamme::DetruitThreadSimulation()
{
    // The member is cleared before the delete, so code that runs during the destruction already
    // finds no thread.
    CWinThread* thread = m_pThread;
    m_pThread = nullptr;
    delete thread;
}

void NCGamme::SetEtat(int i, NCEtat* etat)
{
    // The plan takes ownership of the state and deletes the one it replaces. Setting the same
    // state again must do nothing, or the delete would free the state being kept. For an index out
    // of range, the caller keeps the state.
    if (i < 0 || i >= NOMBRE_ETATS || m_etats[i] == etat) return;
    delete m_etats[i];
    m_etats[i] = etat;
}

// Replaces the plan's own store with an empty one and makes it current; pointers to the former
// store become invalid.
NCConsult::ListeRecords* NCGamme::CreeListeRecords()
{
    delete m_pListeRecords;
    m_pListeRecords = new NCConsult::ListeRecords();
    m_pListeRecords->SetNumeroMachine(0);
    m_pListeRecords->SetNumeroCanal(0);
    m_pListeRecords->SetEnregistrementDirect(true);
    m_pListeRecordsCourante = m_pListeRecords;
    return m_pListeRecords;
}

void NCGamme::CalculeStatistiques(NCConsult::ListeRecords& liste, NCStatistiqueCanal& statistique)
{
    statistique.m_compteurs[3] = int(liste.GetNombre());
    // The sum is kept in 64 bits and capped at the largest int: 3,000,000,000 bytes are stored as
    // 2,147,483,647 and not as a negative number.
    long long taille = 0;
    for (UINT i = 0; i < liste.GetNombre(); ++i) taille += liste.GetTailleRecord(liste.GetRecord(i));
    statistique.m_nTailleRecords = taille > 0x7fffffff ? 0x7fffffff : int(taille);
}

void NCGamme::MetAJourEtat(NCEtat& etat)
{
    MetAJourEtatMachines(etat);
    // The lists are left unfinished by RemplitEtat and brought up to date once, on the line after.
    RemplitEtat(&etat, false);
    etat.MiseAJourListes();
}

void NCGamme::MetAJourEtatGamme()
{
    if (m_etats[0]) MetAJourEtat(*m_etats[0]);
}

NCGammeLight* NCGamme::GetLumiere() const
{
    return dynamic_cast<NCGammeLight*>(GetElement(0, NCGammeElement::TYPE_LIGHT));
}

NCEtatObjet* NCGamme::GetEtatObjet() { return m_etats[0] ? m_etats[0]->CreeEtatObjet() : nullptr; }

// Rebuilds the state's stocks, fixtures and parts from the plan in two passes: the first counts
// each kind so that its store can be dimensioned, the second adds them. Both must use the same
// test, used and loaded, for the counts to fit.
void NCGamme::RemplitEtat(NCEtat* etat, bool finalise)
{
    if (!etat) return;
    etat->GetBruts().Vide();
    etat->GetBrides().Vide();
    etat->GetPieces().Vide();
    auto pris = [](const NCGammeElement* e) { return e->IsUtilise() && e->IsCharge(); };
    int nombres[6] = {0, 0, 0, 0, 0, 0};
    Parcourt(false, [&](NCGammeElement* e) {
        if (IsObjet(e->GetType()) && pris(e)) ++nombres[e->GetType()];
        return false;
    });
    if (nombres[NCGammeElement::TYPE_BRUT]) etat->DimensionneBruts(UINT(nombres[NCGammeElement::TYPE_BRUT]));
    if (nombres[NCGammeElement::TYPE_BRIDE]) etat->DimensionneBrides(UINT(nombres[NCGammeElement::TYPE_BRIDE]));
    if (nombres[NCGammeElement::TYPE_PIECE]) etat->DimensionnePieces(UINT(nombres[NCGammeElement::TYPE_PIECE]));
    const int machines = GetNbMachines();
    int rangs[6] = {0, 0, 0, 0, 0, 0};
    Parcourt(false, [&](NCGammeElement* e) {
        if (!IsObjet(e->GetType()) || !pris(e)) return false;
        const NCMiseEnPosition& mep = static_cast<NCGammeElementMep*>(e)->GetMiseEnPosition();
        int table = 0, k = 0;
        mep.GetNumeros(table, k);
        // A machine number the plan does not have falls back to the first: with two machines, 5 or
        // -1 becomes 0. The plan may have no machine at all, in which case null is passed on.
        if (k >= machines || k < 0) k = 0;
        NCGammeMachine* element = GetMachine(k);
        NCMachineMove* machine = element ? element->GetMachineMove() : nullptr;
        NCAttributMep* a = nullptr;
        switch (e->GetType()) {
        case NCGammeElement::TYPE_PIECE:
            a = etat->AjoutePiece(static_cast<NCGammePiece*>(e)->GetObjetElement(), e, table, machine);
            break;
        case NCGammeElement::TYPE_BRIDE:
            a = etat->AjouteBride(static_cast<NCGammeBride*>(e)->GetBride(), e, table, machine);
            break;
        default: a = etat->AjouteBrut(static_cast<NCGammeBrut*>(e)->GetBrut(), e, table, machine); break;
        }
        // The rank advances even when the state returns no attribute, so ordinals follow the order
        // of the retained elements in the plan.
        const int rang = rangs[e->GetType()]++;
        if (!a) return false;
        a->SetRepere(mep.GetRepere());
        a->SetNumeroMachine(k);
        a->SetNumeroTable(table);
        a->SetOrdinal(rang);
        if (e->GetType() == NCGammeElement::TYPE_BRUT) a->SetNumeroBrut(rang);
        return false;
    });
    if (finalise) etat->MiseAJourListes();
}

// ---- iterator ----

NCIterateurGamme::NCIterateurGamme(const NCGamme& gamme, bool avecSecondeListe)
    : m_liste(const_cast<NCGamme&>(gamme).GetListe()), m_seconde(const_cast<NCGamme&>(gamme).GetSecondeListe()),
      m_bAvecSeconde(avecSecondeListe)
{
    Debut();
}

// Starts in the second list at once when the main one is empty and the second is wanted. If both
// are empty, the iterator is finished from the start.
void NCIterateurGamme::Debut()
{
    m_bDansSeconde = false;
    m_nIndice = 0;
    m_pNoeud = m_liste.GetPremier();
    if (!m_pNoeud && m_bAvecSeconde) {
        m_bDansSeconde = true;
        m_pNoeud = m_seconde.GetPremier();
    }
}

void NCIterateurGamme::Suivant()
{
    if (!m_pNoeud) return;
    // The node held must still be in its list when this is called, so elements must not be removed
    // under the iterator.
    m_pNoeud = m_pNoeud->Suivant();
    ++m_nIndice;
    // The index is not reset when passing to the second list: after a main list of three, its
    // first element has number 3.
    if (!m_pNoeud && !m_bDansSeconde && m_bAvecSeconde) {
        m_bDansSeconde = true;
        m_pNoeud = m_seconde.GetPremier();
    }
}

bool NCIterateurGamme::EstFini() const { return m_pNoeud == nullptr; }

// Unlike Parcourt, the iterator does not skip a node with a null value; the methods below then
// give the undefined type, an empty name and false.
NCGammeElement* NCIterateurGamme::GetElement() const { return m_pNoeud ? m_pNoeud->valeur : nullptr; }

int NCIterateurGamme::GetType() const
{
    NCGammeElement* e = GetElement();
    return e ? e->GetType() : NCGammeElement::TYPE_UNDEF;
}

CString NCIterateurGamme::GetNom() const
{
    NCGammeElement* e = GetElement();
    return e ? e->GetNom() : CString();
}

int NCIterateurGamme::GetNumero() const { return m_nIndice; }

bool NCIterateurGamme::EstCharge() const
{
    NCGammeElement* e = GetElement();
    return e && e->IsCharge();
}

// ---- version tests ----

namespace {

// Reads only the version text of a file. A file that cannot be read gives an empty text, which
// matches none of the formats tested below; lower case makes those tests independent of capitals.
CString VersionOrvanix(const CString& nom)
{
    NCFile fichier;
    if (fichier.LitChapitres(nom, 0) != 0) return CString();
    CString version;
    if (fichier.EchangeSection("Version") == 2) fichier.EchangeChaine("version orvanix", version);
    version.MakeLower();
    return version;
}

} // namespace

bool EstFichierGamme2000(const CString& nom) { return VersionOrvanix(nom).Find("orvanix2000") >= 0; }

bool EstFichierGammeV8(const CString& nom)
{
    const CString version = VersionOrvanix(nom);
    return version.Find("orvanix v8") >= 0 || version.Find("orvanix8") >= 0 || version.Find("orvanix 8") >= 0;
}

// ---- the current plan ----

NCGamme* GetGammeCourante() { return s_pGammeCourante; }

namespace {

void MetAJourEtatCourant(NCEtat& etat)
{
    if (NCGamme* g = GetGammeCourante()) g->MetAJourEtat(etat);
}

// Falls back to the preferences when no plan is current, and to null without those.
NCImageParam* ImageParamCourant()
{
    if (NCGamme* g = GetGammeCourante()) return g->GetImageParam();
    NCGammeSimulation* preferences = GetSimulationPreferences();
    return preferences ? preferences->GetImageParam() : nullptr;
}

} // namespace

// Also installs the functions through which other layers reach the plan. They look up the current
// plan when called, so they stay valid after a change of plan or with null.
void SetGammeCourante(NCGamme* gamme)
{
    s_pGammeCourante = gamme;
    SetFonctionsGammeCourante(GetListeMachineMove, MetAJourEtatCourant);
    SetFonctionToleranceLibrairie(ToleranceLibrairie);
    SetFonctionImageParamCourant(ImageParamCourant);
}

// Gives the machines of the current plan's main list in order, so an index here matches the rank
// used by GetMachine. Without a current plan the table comes back empty.
void GetListeMachineMove(NCTab<NCMachineMove*>& machines)
{
    machines.Vide();
    NCGamme* g = GetGammeCourante();
    if (!g) return;
    int nombre = 0;
    for (NCIterateurGamme it(*g, false); !it.EstFini(); it.Suivant())
        if (it.GetType() == NCGammeElement::TYPE_MACHINE) ++nombre;
    machines.Dimensionne(UINT(nombre));
    for (NCIterateurGamme it(*g, false); !it.EstFini(); it.Suivant())
        if (it.GetType() == NCGammeElement::TYPE_MACHINE)
            *machines.AjouteElement() = static_cast<NCGammeMachine*>(it.GetElement())->GetMachineMove();
}

// Null when no plan is current or when n is not the rank of one of its machines.
NCMachineMove* GetMachineMoveGamme(int n)
{
    NCGamme* g = GetGammeCourante();
    NCGammeMachine* m = g ? g->GetMachine(n) : nullptr;
    return m ? m->GetMachineMove() : nullptr;
}
