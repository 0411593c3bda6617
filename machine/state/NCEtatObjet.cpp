/*
 * Fills, searches and compacts the table of placed objects of a state, and builds on it the
 * handling of cut planes, collision markers, measures and the view's reference point. An entry
 * gets its global frame from its carrier's frame and its own relative one, then has its carrier,
 * table and state links set separately from its copied content. Objects are found by kind and
 * rank, in table order. Measures and markers are hidden by deactivating their entries, which stay
 * in the table to be shown again. The application's measure hooks are kept in one static structure
 * shared by all states.
 */
#include "machine/state/NCEtatObjet.h"

#include "machine/model/NCMachine.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMesure.h"
#include "machine/state/RequetesEtat.h"
#include "machine/model/NCMachineEntite.h"
#include "scene/objects/NCMiseEnPosition.h"

NCAttributObjet* NCEtatObjet::AjouteObjet(int type, NCObjetGraphique* objet, void* donnee,
                                          const NCMiseEnPosition* placement, int entite, NCMachine* machine)
{
    // A reference point is only a position, so it is the one kind accepted without a display
    // object.
    if ((!objet && type != NCAttributObjet::POINT_REFERENCE) || !m_pEtat) return nullptr;
    const NCRepere3D relatif = placement ? placement->GetRepere() : NCRepere3D();
    NCAttribut* porteur = nullptr;
    NCRepere3D repere;
    const int n = machine ? machine->GetNbEntites() : 0;
    if (type != NCAttributObjet::MESURES && type != NCAttributObjet::ZERO_MACHINE && entite >= 0 && entite < n) {
        // entite is a rank in the machine's element list; the attribute is looked up by the index
        // the kinematics give for that rank. When none is found, repere stays the identity and the
        // global frame equals the relative one.
        porteur = m_pEtat->GetMachines().ChercheAttribut(machine->GetCinematique().GetEntiteIndice(UINT(entite)));
        if (porteur) repere = porteur->GetRepereGlobal();
    }
    NCAttributObjet temporaire(type, objet);
    temporaire.Place(porteur, nullptr, relatif, repere * relatif, donnee, true);
    if (objet) *temporaire.GetProprietes() = *objet->GetProprietes();
    NCAttributObjet* a = AjouteElement();
    *a = temporaire;
    // The links are set after the assignment, as in RetireObjet and Copie, so they do not depend
    // on what the assignment carries over.
    a->SetPorteur(porteur);
    a->SetTable(this);
    a->SetEtat(m_pEtat);
    return a;
}

NCAttributObjet* NCEtatObjet::ChercheObjetGraphique(const void* objet)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (Element(i)->GetObjetGraphique() == objet) return Element(i);
    return nullptr;
}

bool NCEtatObjet::RetireObjet(int type, int n)
{
    int rang = 0;
    UINT j = 0;
    // The rank only advances on entries of the right kind, because the type test comes first.
    // Without a match j ends equal to the count.
    for (; j < GetNombre(); ++j)
        if (Element(j)->GetType() == type && rang++ == n) break;
    if (j == GetNombre()) return false;
    // An owned display object goes with its entry; the removed entry's own is deleted.
    for (UINT i = j; i + 1 < GetNombre(); ++i) {
        // Closes the gap by copying each entry onto the one before it. Removing entry 1 of 4
        // copies 2 onto 1 and 3 onto 2; the last place is then surplus and is dropped after the
        // loop.
        NCAttributObjet& cible = *Element(i);
        NCAttributObjet& source = *Element(i + 1);
        if (cible.IsPossedeObjet()) cible.SetObjet(nullptr, false);
        cible = source;
        cible.SetPorteur(source.GetSupport());
        cible.SetEtat(source.GetEtat());
        cible.SetTable(source.GetTable());
        // Ownership moves with the object, so that the source entry, overwritten or dropped next,
        // does not delete what cible now shows.
        if (source.IsPossedeObjet()) cible.SetObjet(source.LibereObjet(), true);
    }
    SupprimeDernier();
    return true;
}

NCAttributObjet* ChercheObjetType(NCEtatObjet* table, int n, int type)
{
    if (!table) return nullptr;
    int rang = 0;
    for (UINT i = 0; i < table->GetNombre(); ++i) {
        NCAttributObjet* a = table->Element(i);
        if (a->GetType() == type && rang++ == n) return a;
    }
    return nullptr;
}

NCAttributObjet* NCEtatObjet::ChercheObjetNumero(int numero)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (Element(i)->IsActif() && Element(i)->GetNumero() == numero) return Element(i);
    return nullptr;
}

void NCEtatObjet::Copie(const NCListe<NCAttributObjet>& autre)
{
    // Copying a table onto itself would empty it before it is read.
    if (&autre == this) return;
    Vide();
    NCListe<NCAttributObjet>& source = const_cast<NCListe<NCAttributObjet>&>(autre);
    for (UINT i = 0; i < source.GetNombre(); ++i) {
        const NCAttributObjet* e = source.Element(i);
        if (!e) return;
        NCAttributObjet* a = AjouteElement();
        *a = *e;
        // The carrier is an attribute of the other state's machines; keeping it would tie this
        // copy to a state it does not belong to. The caller has to set the carrier and state links
        // again.
        a->SetPorteur(nullptr);
        a->SetEtat(nullptr);
        a->SetTable(this);
    }
}

NCEtatObjet& NCEtatObjet::operator=(const NCEtatObjet& autre)
{
    Copie(autre);
    // Only the table's own link is taken here: the copied entries still have the null state that
    // Copie gave them.
    m_pEtat = autre.m_pEtat;
    return *this;
}

void ActiveObjetsType(NCEtatObjet* table, int type, bool actif)
{
    if (!table) return;
    for (UINT i = 0; i < table->GetNombre(); ++i)
        if (table->Element(i)->GetType() == type) table->Element(i)->SetActif(actif);
}

NCAttributObjet* SetObjetPlansCoupe(NCEtatObjet* table, NCObjetGraphique* objet, NCAttribut* support,
                                    const NCRepere3D& relatif, const NCRepere3D& global)
{
    if (!table) return nullptr;
    NCAttributObjet* a = ChercheObjetType(table, 0, NCAttributObjet::PLANS_COUPE);
    // With a null machine the element count is 0, so the entry starts without a carrier; Place
    // below gives it the support and both frames.
    if (!a) a = table->AjouteObjet(NCAttributObjet::PLANS_COUPE, objet, nullptr, nullptr, 0, nullptr);
    if (!a) return nullptr;
    a->Place(support, nullptr, relatif, global, nullptr, true);
    if (objet) *a->GetProprietes() = *objet->GetProprietes();
    return a;
}

void RetirePlansCoupe(NCEtatObjet* table)
{
    if (table) table->RetireObjet(NCAttributObjet::PLANS_COUPE, 0);
}

namespace {

// The global frame of the i-th head of the machine state.
bool RepereTete(NCEtatMachine* machine, int tete, NCRepere3D& repere)
{
    if (!machine) return false;
    NCEtatEntite& entites = machine->GetEntites();
    int rang = 0;
    for (UINT k = 0; k < entites.GetNombre(); ++k) {
        NCAttributEntite& a = entites.GetElements()[k];
        if (!a.GetEntite() || !a.GetEntite()->IsTete()) continue;
        // Only heads advance the rank, so tete = 1 is the second head whatever other elements lie
        // between; a negative tete finds none.
        if (rang++ != tete) continue;
        repere = a.GetRepereGlobal();
        return true;
    }
    return false;
}

NCFonctionsMesures& FonctionsMesures()
{
    // Built at the first call, so hooks may be registered before this file's other code has run.
    static NCFonctionsMesures fonctions;
    return fonctions;
}

} // namespace

void GetPointReferenceVue(NCEtatObjet* table, NCEtat* de, NCEtat* vers, int modeAttache, int machine, int tete,
                          int brut, NCVecteur3D& point)
{
    if (!de || !vers) return;
    NCAttributObjet* reference = ChercheObjetType(table, 0, NCAttributObjet::POINT_REFERENCE);
    if (!reference) return;
    // From here on point holds the present placement of the reference. Each later return, for
    // another mode or a missing head or stock, leaves it there without moving it.
    point = reference->GetRepereGlobal().GetOrigine();
    NCRepere3D f, t;
    switch (modeAttache) {
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        // The index must exist in both states, since the head's frame is read in each; a negative
        // one is refused before the conversion to unsigned.
        if (machine < 0 || UINT(machine) >= de->GetMachines().GetNombre() ||
            UINT(machine) >= vers->GetMachines().GetNombre())
            return;
        if (!RepereTete(de->GetEtatMachine(UINT(machine)), tete, f) ||
            !RepereTete(vers->GetEtatMachine(UINT(machine)), tete, t))
            return;
        break;
    case 4:
        if (!GetReperesObjet(NCAttribut::BRUT, brut, vers, de, f, t)) return;
        break;
    default: return;
    }
    // Expresses the point in the followed frame f, then brings it back through t. With no
    // rotation, a frame at X 100 in f and X 150 in t takes a point at X 120 to 20, then to 170.
    // InverseOrthonorme requires f to have orthonormal axes.
    point = t.TransformePoint(f.InverseOrthonorme().TransformePoint(point));
}

void CacheMarqueursCollision(NCEtat* etat)
{
    if (!etat) return;
    ActiveObjetsType(etat->GetEtatObjet(), NCAttributObjet::MARQUE_COLLISION, false);
    etat->EffaceCollisions();
}

void AfficheMesures(NCEtat* etat, NCMachine* machine)
{
    NCEtatObjet* table = etat ? etat->GetEtatObjet() : nullptr;
    if (!table) return;
    // An existing entry is reused, so repeated calls do not add a second one that would draw the
    // measures twice.
    if (NCAttributObjet* a = ChercheObjetType(table, 0, NCAttributObjet::MESURES)) {
        a->SetActif(true);
        return;
    }
    // The display object is the state's own measure list, which the entry refers to without
    // owning. The element number 1 has no effect, as AjouteObjet gives this kind no carrier.
    table->AjouteObjet(NCAttributObjet::MESURES, etat->GetEtatMesure(), nullptr, nullptr, 1, machine);
}

void EffaceMesures(NCEtat* etat, bool& affichees)
{
    // Set before the null test so that the caller reads a defined value on every path.
    affichees = false;
    if (!etat) return;
    etat->GetEtatMesure()->Vide();
    const NCFonctionsMesures& f = FonctionsMesures();
    // Each hook is null until the application supplies it, and is tested on its own so that either
    // may be left out.
    if (f.effaceAffichage) f.effaceAffichage();
    NCAttributObjet* a = ChercheObjetType(etat->GetEtatObjet(), 0, NCAttributObjet::MESURES);
    if (a && a->IsActif()) {
        a->SetActif(false);
        affichees = true;
    }
    if (f.effacePointsZBuffer) f.effacePointsZBuffer();
}

// Replaces both hooks at once; passing a default structure turns both off.
void SetFonctionsMesures(const NCFonctionsMesures& fonctions) { FonctionsMesures() = fonctions; }
