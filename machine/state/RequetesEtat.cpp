/*
 * Answers questions about a simulation state by linear walks over its main attribute table, its
 * placed objects or one machine state's element table. Internal helpers choose what is walked, by
 * kind or by scope, and the public functions then filter, count or change what they get.
 * Attributes are returned as pointers to the state's own. Pick numbers must be handed out before a
 * lookup by number, and the box and frame queries read the global frames as they stand, so the
 * objects must already be placed.
 */
#include "machine/state/RequetesEtat.h"

#include <vector>

#include "core/preferences/FiltresAttributs.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"

namespace {

// The attributes of the main table (the kinds that live there).
NCTab<NCAttribut*>* Table(NCEtat* etat, int type)
{
    // Callers test the returned pointer in their loops, so a placed-object kind ends as a zero
    // count, false or no change.
    if (!etat || IsTypeObjetPlace(type)) return nullptr;
    return &etat->GetAttributs();
}

// The element attributes of the machine state that holds the attribute.
NCEtatMachine* EtatMachineDe(NCEtat* etat, const NCAttribut* attribut)
{
    if (!etat || !attribut) return nullptr;
    for (UINT i = 0; i < etat->GetNombreMachines(); ++i) {
        NCEtatMachine* m = etat->GetEtatMachine(i);
        if (m->GetEntites().Indice(attribut) >= 0) return m;
    }
    return nullptr;
}

// The attributes of a scope.
std::vector<NCAttribut*> Portee(NCEtat* etat, int portee, NCAttribut* attribut)
{
    // An unknown scope, or scope 1 with an attribute that no machine state holds, leaves the list
    // empty: setters then do nothing and the visibility test gives false.
    std::vector<NCAttribut*> liste;
    if (!etat) return liste;
    if (portee == 0) {
        NCTab<NCAttribut*>& t = etat->GetAttributs();
        liste.assign(t.GetElements(), t.GetElements() + t.GetNombre());
    } else if (portee == 1) {
        if (NCEtatMachine* m = EtatMachineDe(etat, attribut))
            for (UINT i = 0; i < m->GetEntites().GetNombre(); ++i) liste.push_back(m->GetEntites().Element(i));
    } else if (portee == 2 && attribut) {
        liste.push_back(attribut);
    }
    return liste;
}

int IdEntite(const NCAttribut* a)
{
    // The kind is checked first because the cast itself checks nothing. A null carrier, a stock or
    // a head gives -1.
    const NCMachineEntite* e =
        a && a->GetType() == NCAttribut::ENTITE ? static_cast<const NCAttributEntite*>(a)->GetEntite() : nullptr;
    return e ? e->GetId() : -1;
}

} // namespace

// The counter runs on between calls, so successive calls give separate ranges. With 10 numbered
// attributes and a counter at 100, the first call gives 100 to 109 and the second renumbers them
// 110 to 119.
void NumerotePourSelection(NCEtat* etat, int& compteur)
{
    if (!etat) return;
    NCTab<NCAttribut*>& t = etat->GetAttributs();
    for (UINT i = 0; i < t.GetNombre(); ++i) t.GetElements()[i]->AttribueNumero(compteur);
    // The toolpaths among the placed objects are picked too; measure marks and markers are
    // not, or a second click on a measured point would pick the first one's mark.
    if (NCEtatObjet* objets = etat->GetEtatObjet())
        for (UINT i = 0; i < objets->GetNombre(); ++i)
            if (objets->Element(i)->GetType() == NCAttributObjet::TRAJECTOIRE)
                objets->Element(i)->AttribueNumero(compteur);
}

NCAttribut* ChercheAttributNumero(NCEtat* etat, int numero)
{
    if (!etat) return nullptr;
    NCTab<NCAttribut*>& t = etat->GetAttributs();
    for (UINT i = 0; i < t.GetNombre(); ++i) {
        NCAttribut* a = t.GetElements()[i];
        if (a->IsActif() && a->GetNumero() == numero) return a;
    }
    if (NCEtatObjet* objets = etat->GetEtatObjet())
        for (UINT i = 0; i < objets->GetNombre(); ++i) {
            NCAttribut* a = objets->Element(i);
            // The kind is tested again because numbering skips the other placed objects: whatever
            // number one of them holds must not match.
            if (a->GetType() == NCAttributObjet::TRAJECTOIRE && a->IsActif() && a->GetNumero() == numero) return a;
        }
    return nullptr;
}

NCAttribut* ChercheAttributType(NCEtat* etat, int n, int type)
{
    NCTab<NCAttribut*>* t = Table(etat, type);
    if (!t || n < 0) return nullptr;
    int k = 0;
    for (UINT i = 0; i < t->GetNombre(); ++i) {
        NCAttribut* a = t->GetElements()[i];
        // The rank advances only on an attribute of the right kind, because && stops before k++
        // otherwise. For n = 1 and kinds 2, 4, 2, k becomes 1 at the first entry and the third is
        // returned.
        if (a->GetType() == type && k++ == n) return a;
    }
    return nullptr;
}

int CompteAttributsType(NCEtat* etat, int type)
{
    NCTab<NCAttribut*>* t = Table(etat, type);
    int n = 0;
    for (UINT i = 0; t && i < t->GetNombre(); ++i)
        if (t->GetElements()[i]->GetType() == type) ++n;
    return n;
}

// Inverse of ChercheAttributType for an attribute of the main table. An absent one is never met,
// so the result is one past the last rank of its kind: with three stocks, an unknown stock gives
// 3.
int RangAttributType(NCEtat* etat, const NCAttribut* attribut)
{
    if (!etat || !attribut) return 0;
    NCTab<NCAttribut*>& t = etat->GetAttributs();
    int n = 0;
    for (UINT i = 0; i < t.GetNombre(); ++i) {
        const NCAttribut* a = t.GetElements()[i];
        if (a == attribut) return n;
        if (a->GetType() == attribut->GetType()) ++n;
    }
    return n;
}

int ChercheAttributsPortes(NCEtat* etat, const NCAttribut* attribut, NCListeTabFixe<NCAttribut*>& liste)
{
    // Emptied before the null checks, so a refused call does not leave the results of an earlier
    // one.
    liste.RAZ();
    if (!etat || !attribut) return 0;
    NCTab<NCAttribut*>& t = etat->GetAttributs();
    for (UINT i = 0; i < t.GetNombre(); ++i) {
        NCAttribut* x = t.GetElements()[i];
        // Each step of x's carrier chain that is carried by the attribute adds x once more.
        for (const NCAttribut* c = x; c; c = c->GetSupport())
            if (c->GetSupport() == attribut) *liste.AjouteElement() = x;
    }
    return int(liste.GetNombre());
}

namespace {

// Descends by element id, not by pointer: an attribute is a child when its carrier's element has
// the id. A parent is added before its own descendants, and the list is only appended to.
void EntitesSous(NCEtatMachine& etat, int id, NCListeTabFixe<NCAttribut*>& liste, int profondeur)
{
    // A carrier chain is a tree: deeper than the table it cannot go.
    if (profondeur > int(etat.GetEntites().GetNombre())) return;
    NCEtatEntite& entites = etat.GetEntites();
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCAttributEntite* x = entites.Element(i);
        // The second test keeps an element recorded as its own carrier from being listed and
        // descended into again.
        if (IdEntite(x->GetSupport()) != id || IdEntite(x) == id) continue;
        *liste.AjouteElement() = x;
        EntitesSous(etat, IdEntite(x), liste, profondeur + 1);
    }
}

} // namespace

int ChercheAttributsEntite(NCEtatMachine* etat, const NCAttributEntite* attribut, NCListeTabFixe<NCAttribut*>& liste)
{
    liste.RAZ();
    if (!etat || !attribut || !attribut->GetEntite()) return 0;
    const int id = attribut->GetEntite()->GetId();
    EntitesSous(*etat, id, liste, 0);
    NCEtatHead& tetes = etat->GetTetes();
    // Heads are matched on their direct carrier only: from an element further up, the head
    // elements below are listed but not the heads mounted on them.
    for (UINT i = 0; i < tetes.GetNombre(); ++i)
        if (IdEntite(tetes.Element(i)->GetSupport()) == id) *liste.AjouteElement() = tetes.Element(i);
    return int(liste.GetNombre());
}

NCMachineEntite* GetEntiteRotation(const NCAttribut* attribut)
{
    if (!attribut) return nullptr;
    const NCMachineEntite* e = attribut->GetType() == NCAttribut::ENTITE
                                   ? static_cast<const NCAttributEntite*>(attribut)->GetEntite()
                                   : attribut->GetEntiteSupport();
    for (; e; e = e->GetParent()) {
        // Elements without a motor are stepped over, and the first motorised one settles the
        // answer. A motorised linear axis that is neither table nor head therefore gives null,
        // even when a rotary axis stands above it.
        if (!e->IsMoteur()) continue;
        const bool rotatif =
            e->GetType() == NCMachineEntite::ELEMENT_Axe && e->GetLiaison().GetType() == NCLiaison::ROTATION;
        return e->IsTable() || e->IsTete() || rotatif ? const_cast<NCMachineEntite*>(e) : nullptr;
    }
    return nullptr;
}

void SetTypeAffPortee(NCEtat* etat, int vue, int type, int portee, NCAttribut* attribut)
{
    for (NCAttribut* a : Portee(etat, portee, attribut)) a->SetTypeAff(vue, type);
}

int GetTypeAffPortee(NCEtat* etat, int vue, int portee, NCAttribut* attribut)
{
    if (!etat || portee < 0 || portee > 2) return 10;
    // The attribute's own type is returned as it is, even above 10, whereas the minimum below
    // starts from 10: types 12 and 11 would give 10, types 2 and 1 give 1.
    if (portee == 2) return attribut ? attribut->GetTypeAff(vue) : 10;
    int plusPetit = 10;
    for (NCAttribut* a : Portee(etat, portee, attribut))
        if (a->GetTypeAff(vue) < plusPetit) plusPetit = a->GetTypeAff(vue);
    return plusPetit;
}

bool IsAffichePortee(NCEtat* etat, int vue, int portee, NCAttribut* attribut)
{
    for (NCAttribut* a : Portee(etat, portee, attribut))
        if (a->IsAffiche(vue)) return true;
    return false;
}

void SetAffichePortee(NCEtat* etat, int vue, bool affiche, int portee, NCAttribut* attribut)
{
    for (NCAttribut* a : Portee(etat, portee, attribut)) a->SetAffiche(vue, affiche);
}

bool IsAfficheType(NCEtat* etat, int vue, int type)
{
    NCTab<NCAttribut*>* t = Table(etat, type);
    for (UINT i = 0; t && i < t->GetNombre(); ++i) {
        NCAttribut* a = t->GetElements()[i];
        if (a->GetType() == type && a->IsAffiche(vue)) return true;
    }
    return false;
}

void SetActifType(NCEtat* etat, int type, bool actif)
{
    NCTab<NCAttribut*>* t = Table(etat, type);
    for (UINT i = 0; t && i < t->GetNombre(); ++i)
        if (t->GetElements()[i]->GetType() == type) t->GetElements()[i]->SetActif(actif);
}

bool IsActifType(NCEtat* etat, int type)
{
    NCTab<NCAttribut*>* t = Table(etat, type);
    for (UINT i = 0; t && i < t->GetNombre(); ++i)
        if (t->GetElements()[i]->GetType() == type && t->GetElements()[i]->IsActif()) return true;
    return false;
}

namespace {

// Merges the boxes of the shown objects of the attributes the filter takes, each carried by
// the attribute's global frame followed by the frame.
bool FusionneBoites(NCEtat* etat, int filtre, const NCRepere3D& repere, NCBoite3D& boite)
{
    if (!etat) return false;
    // The box is only enlarged here, never reset, so the caller supplies an empty one.
    bool trouve = false;
    NCTab<NCAttribut*>& t = etat->GetAttributs();
    for (UINT i = 0; i < t.GetNombre(); ++i) {
        NCAttribut* a = t.GetElements()[i];
        if (!FiltreTypeAttribut(filtre, a->GetType())) continue;
        NCListeD<NCObjetGraphique*>* objets = a->GetListeObjets();
        if (!objets) continue;
        for (NCNoeudListeD<NCObjetGraphique*>* n = objets->GetPremier(); n; n = n->Suivant()) {
            NCVecteur3D min, max;
            if (!n->valeur || !n->valeur->GetExtremites(min, max, false)) continue;
            NCBoite3D b;
            b.m_Min = min;
            b.m_Max = max;
            const NCBoite3D placee = b.Transforme(repere * a->GetRepereGlobal());
            boite.Ajoute(placee.m_Min);
            boite.Ajoute(placee.m_Max);
            trouve = true;
        }
        // The list obtained from GetListeObjets is freed here, after its last node. The skips in
        // the inner loop only move to the next node, so they still reach this line.
        delete objets;
    }
    return trouve;
}

} // namespace

bool GetBoiteType(NCEtat* etat, NCVecteur3D& min, NCVecteur3D& max, int filtre)
{
    NCBoite3D boite;
    // The outputs start inverted and stay so when nothing is merged. Otherwise they receive the
    // box, even if the result is false.
    min.SetInfini();
    max.SetMoinsInfini();
    if (!FusionneBoites(etat, filtre, NCRepere3D(), boite)) return false;
    min = boite.m_Min;
    max = boite.m_Max;
    // Strict comparisons reject a flat box: with z from 0 to 0 this returns false, while
    // GetBoiteTypeRepere, which uses <=, accepts it.
    return min.x < max.x && min.y < max.y && min.z < max.z;
}

bool GetBoiteTypeRepere(NCEtat* etat, NCBoite3D& boite, int filtre, const NCRepere3D& repere)
{
    boite.RAZ();
    return FusionneBoites(etat, filtre, repere, boite) && boite.m_Min.x <= boite.m_Max.x &&
           boite.m_Min.y <= boite.m_Max.y && boite.m_Min.z <= boite.m_Max.z;
}

bool GetReperesEntite(int i, NCEtatMachine* a, NCEtatMachine* b, NCRepere3D& premier, NCRepere3D& second)
{
    premier = NCRepere3D();
    second = NCRepere3D();
    if (!a || i < 0) return false;
    // A table missing from a state leaves its frame at the identity and the call still succeeds,
    // so true does not mean that the table exists.
    if (NCAttributEntite* t = a->GetTable(i)) second = t->GetRepereGlobal();
    if (NCAttributEntite* t = (b ? b : a)->GetTable(i)) premier = t->GetRepereGlobal();
    return true;
}

bool GetReperesObjet(int type, int i, NCEtat* a, NCEtat* b, NCRepere3D& premier, NCRepere3D& second)
{
    premier = NCRepere3D();
    second = NCRepere3D();
    if (!a || i < 0 || type < NCAttribut::BRUT || type > NCAttribut::PIECE) return false;
    NCAttribut* x = a->GetAttribut(type, UINT(i));
    if (!x) return false;
    second = x->GetRepereGlobal();
    // Unlike the table query, a null second state does not fall back on the first: premier stays
    // the identity. An object absent from b has the same effect, while one absent from a fails.
    if (b)
        if (NCAttribut* y = b->GetAttribut(type, UINT(i))) premier = y->GetRepereGlobal();
    return true;
}

NCRepere3D GetRepereOutilEtat(NCEtatMachine& etat, NCMachinePosition& position, const NCVecteur3D& v, int tete,
                              int table)
{
    return etat.CalculeRepere(position, v, tete, table);
}
