// The list operations of a plan that its tree, dialogs and imports use: insertions with the
// elements that go with them, deletions, moves, copies and new plans. Every operation tells
// the elements already in the plan where something is inserted or removed before the list
// changes, so that the references between elements follow.
#include <vector>

#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "machine/running/NCMachineMove.h"
#include "platform/win32/WinTypes.h"
#include "scene/settings/NCImageParam.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "platform/win32/OuvreFichier.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Copies the element pointers, not the elements, into a vector in list order. The callers can then
// work by index, and loops over the copy do not depend on the list's nodes.
std::vector<NCGammeElement*> Elements(NCListeD<NCGammeElement*>& liste)
{
    std::vector<NCGammeElement*> v;
    for (NCNoeudListeD<NCGammeElement*>* n = liste.GetPremier(); n; n = n->Suivant()) v.push_back(n->valeur);
    return v;
}

// Rebuilds the list from the vector. Emptying the list frees no element, so a pointer left out of
// v would belong to nobody; callers pass a reordered or extended copy of what Elements gave.
void Remplace(NCListeD<NCGammeElement*>& liste, const std::vector<NCGammeElement*>& v)
{
    liste.Vide();
    for (NCGammeElement* e : v) *liste.AjouteFin() = e;
}

// Inserts before position, or appends when position is not below the count.
void InsereAvant(NCListeD<NCGammeElement*>& liste, int position, NCGammeElement* e)
{
    // With three elements, position 1 puts e between the first and the second, while 3, 7 or -1
    // append it. The list is then rewritten whole from the vector.
    std::vector<NCGammeElement*> v = Elements(liste);
    if (position < 0 || size_t(position) >= v.size())
        v.push_back(e);
    else
        v.insert(v.begin() + position, e);
    Remplace(liste, v);
}

// Shows the text and gives false, so that a test can refuse and explain itself in one return
// statement.
bool Refuse(const CString& texte)
{
    BoiteMessageApplication(texte.c_str(), MB_OK);
    return false;
}

} // namespace

// Looks at the current plan, which may be another one than the plan being edited; without a
// current plan the answer is false.
bool IsThreadSimulation()
{
    NCGamme* g = GetGammeCourante();
    return g && g->GetThreadSimulation();
}

// The order of the tests matters: parts and fixtures pass even during a simulation, a light is
// refused at any time, and the rest is refused while the current plan or this one has a simulation
// thread. A refusal opens a message box, so call this for a real request and not to grey out a
// command.
bool NCGamme::PeutSupprimer(int type) const
{
    if (type == NCGammeElement::TYPE_PIECE || type == NCGammeElement::TYPE_BRIDE) return true;
    if (type == NCGammeElement::TYPE_LIGHT)
        return Refuse(GetMessage(3, MsgEditionRefusee::GROUPE, MsgEditionRefusee::RUBRIQUE,
                                 MsgEditionRefusee::SUPPRESSION_LUMIERE));
    if (IsThreadSimulation() || m_pThread)
        return Refuse(GetMessage(3, MsgEditionRefusee::GROUPE, MsgEditionRefusee::RUBRIQUE,
                                 MsgEditionRefusee::SUPPRESSION_PENDANT));
    return true;
}

// Same order of tests as PeutSupprimer, with the texts for a move; InsereCopie and
// AnnonceInsertion ask it as well.
bool NCGamme::PeutDeplacer(int type) const
{
    if (type == NCGammeElement::TYPE_PIECE || type == NCGammeElement::TYPE_BRIDE) return true;
    if (type == NCGammeElement::TYPE_LIGHT)
        return Refuse(GetMessage(3, MsgEditionRefusee::GROUPE, MsgEditionRefusee::RUBRIQUE,
                                 MsgEditionRefusee::DEPLACEMENT_LUMIERE));
    if (IsThreadSimulation() || m_pThread)
        return Refuse(GetMessage(3, MsgEditionRefusee::GROUPE, MsgEditionRefusee::RUBRIQUE,
                                 MsgEditionRefusee::DEPLACEMENT_PENDANT));
    return true;
}

namespace {

// Tells every element of the main list.
void AnnonceInsere(NCListeD<NCGammeElement*>& liste, int position)
{
    // Position is counted in the list as it stands before the insertion. The new element is not in
    // the list yet and so is not told of its own arrival.
    for (NCGammeElement* e : Elements(liste)) e->ElementInsere(position);
}

void AnnonceRetire(NCListeD<NCGammeElement*>& liste, int position)
{
    // The element about to go is still in the list here and is told too.
    for (NCGammeElement* e : Elements(liste)) e->ElementRetire(position);
}

// A stock, fixture or part inserted inside a machine block takes that block's machine.
void PlaceDansBloc(NCListeD<NCGammeElement*>& liste, NCGammeElementMep* objet)
{
    // Walks back from the object to the nearest block start, then forward to the first machine
    // after it. With DEB_MACHINE at 4, MACHINE at 5 and the object at 6, k stops at 4 and j at 5.
    // Meeting a block end on the way back means that the object stands outside a block, and its
    // numbers stay as they were. If the object is not in the list, i stays -1 and nothing happens.
    const std::vector<NCGammeElement*> v = Elements(liste);
    int i = -1;
    for (size_t k = 0; k < v.size(); ++k)
        if (v[k] == objet) i = int(k);
    for (int k = i - 1; k >= 0; --k) {
        if (v[size_t(k)]->GetType() == NCGammeElement::TYPE_FIN_MACHINE) return;
        if (v[size_t(k)]->GetType() != NCGammeElement::TYPE_DEB_MACHINE) continue;
        for (size_t j = size_t(k) + 1; j < v.size(); ++j) {
            if (v[j]->GetType() == NCGammeElement::TYPE_FIN_MACHINE) return;
            if (v[j]->GetType() != NCGammeElement::TYPE_MACHINE) continue;
            // The object goes to table 0 of that machine, or to machine 0 when the element has no
            // machine model.
            NCMachineMove* mm = static_cast<NCGammeMachine*>(v[j])->GetMachineMove();
            objet->GetMiseEnPosition().SetNumeros(0, mm ? mm->GetNumeroMachine() : 0);
            return;
        }
        return;
    }
}

// A simulation element takes the preferences' settings and a film named after the plan.
void PrepareSimulation(NCGamme& gamme, NCGammeSimulation* simulation)
{
    // The assignment comes first because it overwrites the element; SetGamme then ties it to this
    // plan whatever was copied, and the film name replaces the one from the preferences.
    if (NCGammeSimulation* preferences = GetSimulationPreferences()) *simulation = *preferences;
    simulation->SetGamme(&gamme);
    CString nom = NomFichierDuChemin(gamme.GetNomFichier().c_str());
    // The name is cut at its first dot: "piece.v2.nc" gives "piece.avi".
    const int point = nom.Find('.');
    if (point >= 0) nom = nom.Left(point);
    if (NCImageParam* image = simulation->GetImageParam()) image->SetNomFichier(nom + ".avi");
}

} // namespace

// Creates the element, announces it, inserts it, then adds what its type calls for. The return
// value is the last element inserted, which can be the accompanying machine or tool library rather
// than the one asked for; null means that the type cannot be created.
NCGammeElement* NCGamme::InsereElement(const CString& nom, int type, int position)
{
    NCGammeElement* e = CreerElement(type);
    if (!e) return nullptr;
    AnnonceInsere(m_liste, position);
    e->SetNom(nom);
    InsereAvant(m_liste, position, e);
    NCGammeElement* dernier = e;
    switch (type) {
    case NCGammeElement::TYPE_PROGRAMME_APT:
        if (!GetPremierElementMachine()) {
            NCGammeElement* machine = CreerElement(NCGammeElement::TYPE_MACHINE);
            AnnonceInsere(m_liste, position + 1);
            machine->SetNom("apt.mac");
            // The machine takes the program's present index, which pushes the program one place
            // down: the machine has to come before the program that runs on it.
            InsereAvant(m_liste, GetNumeroElement(e), machine);
            dernier = machine;
        }
        break;
    case NCGammeElement::TYPE_PIECE:
    case NCGammeElement::TYPE_BRIDE:
    case NCGammeElement::TYPE_BRUT: PlaceDansBloc(m_liste, static_cast<NCGammeElementMep*>(e)); break;
    case NCGammeElement::TYPE_MACHINE: {
        NCGammeMachine* machine = static_cast<NCGammeMachine*>(e);
        // The machine is loaded at once because the name of its tool file is only known from the
        // loaded model. A machine that is not valid, or that names no tool file, brings no
        // library.
        machine->Charge();
        const CString outils = machine->GetMachineMove() ? machine->GetMachineMove()->GetFichierOutil() : CString();
        if (machine->IsMachineValide() && !outils.IsEmpty()) {
            NCGammeElement* lib = CreerElement(NCGammeElement::TYPE_OUTIL_LIB);
            AnnonceInsere(m_liste, position + 1);
            lib->SetNom(outils);
            // The library goes right behind its machine: a machine inserted at 2 gets its library
            // at 3, and the library is what the caller receives.
            InsereAvant(m_liste, GetNumeroElement(machine) + 1, lib);
            dernier = lib;
        }
        break;
    }
    case NCGammeElement::TYPE_SIMULATION: PrepareSimulation(*this, static_cast<NCGammeSimulation*>(e)); break;
    default: break;
    }
    MiseAJour();
    // Numbering waits until the accompanying elements are in, since each element's machine and
    // channel numbers depend on those before it.
    NumeroteElements();
    return dernier;
}

NCGammeElement* NCGamme::AjouteElementFin(const CString& nom, int type)
{
    // Passes the count rather than -1, so that the elements are told the index which the new one
    // really gets.
    return InsereElement(nom, type, int(m_liste.GetNombre()));
}

// Inserts behind position, so -1 puts the element at the head of the list and the last index
// appends it. Only an APT program and a simulation get further treatment here; a machine is
// neither loaded nor given its library, as InsereElement does.
NCGammeElement* NCGamme::InsereElementApres(const CString& nom, int type, int position)
{
    NCGammeElement* e = CreerElement(type);
    if (!e) return nullptr;
    AnnonceInsere(m_liste, position + 1);
    e->SetNom(nom);
    InsereAvant(m_liste, position + 1, e);
    NCGammeElement* dernier = e;
    if (type == NCGammeElement::TYPE_PROGRAMME_APT && !GetPremierElementMachine()) {
        NCGammeElement* machine = CreerElement(NCGammeElement::TYPE_MACHINE);
        machine->SetNom("apt.mac");
        AnnonceInsere(m_liste, position + 1);
        InsereAvant(m_liste, GetNumeroElement(e), machine);
        dernier = machine;
    }
    if (type == NCGammeElement::TYPE_SIMULATION) PrepareSimulation(*this, static_cast<NCGammeSimulation*>(e));
    MiseAJour();
    return dernier;
}

// Removes without asking PeutSupprimer, so it also takes a light and works during a simulation. A
// position outside the list does nothing.
void NCGamme::SupprimeElement(int position)
{
    NCGammeElement* e = GetElementPosition(position);
    if (!e) return;
    AnnonceRetire(m_liste, position);
    // An initialisation element can point at the machine being removed. It must be untied before
    // the delete below, or it would keep a pointer to a freed element.
    if (e->GetType() == NCGammeElement::TYPE_MACHINE)
        for (NCGammeElement* x : Elements(m_liste))
            if (x->GetType() == NCGammeElement::TYPE_INITIALISATION &&
                static_cast<NCGammeInitialisation*>(x)->GetElementMachine() == e)
                static_cast<NCGammeInitialisation*>(x)->Delie();
    // The list only drops its node; the element itself has to be deleted separately.
    m_liste.Supprime(UINT(position));
    delete e;
}

// The version for user requests: false without a message when the position holds no element, false
// with one when PeutSupprimer refuses.
bool NCGamme::SupprimeElementVerifie(int position)
{
    NCGammeElement* e = GetElementPosition(position);
    if (!e || !PeutSupprimer(e->GetType())) return false;
    AnnonceRetire(m_liste, position);
    m_liste.Supprime(UINT(position));
    delete e;
    return true;
}

// Takes nodes out without deleting or announcing the elements, so the caller must already hold
// their pointers. The position stays fixed because each removal slides the next element into it:
// from 2 for 3 in a list of four, it removes two and then stops at the end.
void NCGamme::RetireElements(int position, int n)
{
    for (int i = 0; i < n && position >= 0 && UINT(position) < m_liste.GetNombre(); ++i)
        m_liste.Supprime(UINT(position));
}

// Puts the element before the one that stood at vers, or at the end when vers is negative or past
// the list. The announcements go out even when both positions are equal.
bool NCGamme::DeplaceElement(int de, int vers)
{
    NCGammeElement* e = GetElementPosition(de);
    if (!e || !PeutDeplacer(e->GetType())) return false;
    AnnonceRetire(m_liste, de);
    AnnonceInsere(m_liste, vers);
    if (de == vers) return true;
    std::vector<NCGammeElement*> v = Elements(m_liste);
    // The element is inserted before its old place is erased, so an insertion ahead of it shifts
    // that place by one. In A B C D, moving 3 to 1 gives A D B C D and index 4 is erased; moving 0
    // to 2 gives A B A C D and index 0 is erased.
    v.insert(vers >= 0 && size_t(vers) < v.size() ? v.begin() + vers : v.end(), e);
    v.erase(v.begin() + (vers >= 0 && vers < de ? de + 1 : de));
    Remplace(m_liste, v);
    return true;
}

// Announces the block's first position and the target, then moves up to n elements together. The
// result is true even when nothing moves.
bool NCGamme::DeplaceBloc(int de, int vers, int n)
{
    AnnonceRetire(m_liste, de);
    AnnonceInsere(m_liste, vers);
    if (de == vers || de < 0 || n <= 0) return true;
    std::vector<NCGammeElement*> v = Elements(m_liste);
    if (size_t(de) >= v.size()) return true;
    // A block reaching past the end is shortened: in a list of five, from 3 for 4 elements stops
    // at 5.
    const size_t fin = size_t(de) + size_t(n) > v.size() ? v.size() : size_t(de) + size_t(n);
    // The whole list, or a block that already ends it going to the end, does not move; a
    // target inside the block leaves it where it is.
    if ((de == 0 && fin == v.size()) || (fin == v.size() && vers == -1)) return true;
    if (vers > de && size_t(vers) < fin) return true;
    // The target is remembered by its element, because its index changes once the block is taken
    // out. In A B C D E, moving two elements from 1 to 4 keeps E as the target, leaves A D E and
    // gives A D B C E. A null target means the end.
    NCGammeElement* avant = vers >= 0 && size_t(vers) < v.size() ? v[size_t(vers)] : nullptr;
    std::vector<NCGammeElement*> bloc(v.begin() + de, v.begin() + long(fin));
    v.erase(v.begin() + de, v.begin() + long(fin));
    auto cible = v.end();
    for (auto it = v.begin(); avant && it != v.end(); ++it)
        if (*it == avant) cible = it;
    v.insert(cible, bloc.begin(), bloc.end());
    Remplace(m_liste, v);
    return true;
}

bool NCGamme::InsereCopie(int position, int vers)
{
    NCGammeElement* e = GetElementPosition(position);
    if (!e || !PeutDeplacer(e->GetType())) return false;
    AnnonceInsere(m_liste, vers);
    // A copy of its own, so that no element is reached from two positions.
    NCGammeElement* copie = e->Duplique();
    copie->SetGamme(this);
    InsereAvant(m_liste, vers, copie);
    return true;
}

// Makes the check and the announcement of InsereCopie but leaves the list untouched.
bool NCGamme::AnnonceInsertion(int position, int vers)
{
    NCGammeElement* e = GetElementPosition(position);
    if (!e || !PeutDeplacer(e->GetType())) return false;
    AnnonceInsere(m_liste, vers);
    return true;
}

// A new plan holds one light, marked as loaded so that ChargeManquants passes over it. IsModifie
// relies on this single element to treat the plan as unchanged.
void NCGamme::NouvelleGamme()
{
    Vide();
    NCGammeElement* lumiere = CreerElement(NCGammeElement::TYPE_LIGHT);
    AjouteElement(lumiere);
    lumiere->SetCharge(true);
}

namespace {

// Appends without announcing anything, as no existing position shifts. The plan owns the returned
// element.
NCGammeElement* Nouveau(NCGamme& gamme, int type, bool miseAJour)
{
    NCGammeElement* e = gamme.CreerElement(type);
    if (!e) return nullptr;
    gamme.AjouteElement(e);
    if (miseAJour) gamme.MiseAJour();
    return e;
}

} // namespace

NCGammeElement* NCGamme::NouveauProgrammeIso() { return Nouveau(*this, NCGammeElement::TYPE_PROGRAMME_ISO, true); }
NCGammeElement* NCGamme::NouveauProgrammeApt() { return Nouveau(*this, NCGammeElement::TYPE_PROGRAMME_APT, true); }
NCGammeElement* NCGamme::NouvelleOutilLib() { return Nouveau(*this, NCGammeElement::TYPE_OUTIL_LIB, false); }
NCGammeElement* NCGamme::NouvelleMachine() { return Nouveau(*this, NCGammeElement::TYPE_MACHINE, true); }
NCGammeElement* NCGamme::NouveauBrut() { return Nouveau(*this, NCGammeElement::TYPE_BRUT, false); }
NCGammeElement* NCGamme::NouvelleBride() { return Nouveau(*this, NCGammeElement::TYPE_BRIDE, false); }
NCGammeElement* NCGamme::NouvellePiece() { return Nouveau(*this, NCGammeElement::TYPE_PIECE, false); }
NCGammeElement* NCGamme::NouveauSol() { return Nouveau(*this, NCGammeElement::TYPE_SOL, false); }

void NCGamme::RetireDernier()
{
    // The value is read before the node goes, since SupprimeFin takes the node away. An empty list
    // is left alone.
    NCNoeudListeD<NCGammeElement*>* n = m_liste.GetDernierNoeud();
    if (!n) return;
    NCGammeElement* e = n->valeur;
    m_liste.SupprimeFin();
    delete e;
}

namespace {

// A new element that loads the named file, or none (the element removed) when it does not.
NCGammeElement* AjouteCharge(NCGamme& gamme, int type, const CString& nom)
{
    NCGammeElement* e = gamme.CreerElement(type);
    if (!e) return nullptr;
    gamme.AjouteElement(e);
    e->SetNom(nom);
    // The element counts as loaded only when both the call and its own flag say so. RetireDernier
    // then deletes it, which works because it is still the last of the main list.
    if (!e->Charge() || !e->IsCharge()) {
        gamme.RetireDernier();
        gamme.MiseAJour();
        return nullptr;
    }
    gamme.MiseAJour();
    return e;
}

} // namespace

NCGammeElement* NCGamme::AjouteOutilLib(const CString& nom)
{
    return AjouteCharge(*this, NCGammeElement::TYPE_OUTIL_LIB, nom);
}
NCGammeElement* NCGamme::AjouteBrut(const CString& nom) { return AjouteCharge(*this, NCGammeElement::TYPE_BRUT, nom); }
NCGammeElement* NCGamme::AjouteBride(const CString& nom)
{
    return AjouteCharge(*this, NCGammeElement::TYPE_BRIDE, nom);
}
