/*
 * Free functions that walk a machine's chain by index, either to answer a question about it or to
 * change its entities in place. The queries report a miss by null, false or the entity count.
 * Negative registers and identifiers mean "none" and a "call_mu" of 0 means no number, and the
 * renumbering code relies on this to leave such entities alone. Where numbers that link entities
 * change, RelieEntites runs once after the loop. The parallel-head cases also go through the
 * jacks, each of which holds its own list of entities.
 */
#include "machine/model/ChaineMachine.h"

#include <cmath>

#include "core/geometry/NCBoite3D.h"
#include "geometry/models/parts/NCPiece.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "machine/state/NCMachinePosition.h"
#include "platform/win32/OuvreFichier.h"

NCMachineEntite* GetEntiteBase(NCMachine& machine) { return machine.GetEntiteBase(); }

NCMachineEntite* GetEntiteBati(NCMachine& machine)
{
    NCCinematique& chaine = machine.GetCinematique();
    NCMachineEntite* bati = nullptr;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (e->GetParentId() == 0 && e->IsAxe() && e->GetLiaison().GetType() == NCLiaison::AUCUNE) bati = e;
    }
    return bati;
}

NCMachineEntite* ChercheEntiteReference(NCMachine& machine)
{
    NCCinematique& chaine = machine.GetCinematique();
    NCMachineEntite* reference = nullptr;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (e->GetLiaison().GetType() == NCLiaison::AUCUNE && e->GetAncrageId() < 0 && e->GetBaseId() < 0)
            reference = e;
    }
    return reference;
}

// Parent -1 makes the entity a root, register -1 keeps it out of NumeroteRegistres, and "call_mu"
// 0 keeps it from counting in HasCallMu. MiseAJour comes last so that the recomputation sees these
// values.
NCMachineEntite* AjouteEntiteBase(NCMachine& machine, const CString& nom, int id)
{
    NCMachineEntite* e = machine.NouvelleEntite();
    e->SetType(NCMachineEntite::ELEMENT_Axe);
    e->SetCallMu(0);
    e->SetId(id);
    e->SetParentId(-1);
    e->SetRegistre(-1);
    e->SetTypeAxe(NCMachineEntite::AXE_Serie);
    e->SetNom(nom);
    machine.MiseAJour();
    return e;
}

CString GetNomRepertoireMachine(NCMachine& machine)
{
    // Drops the file, then keeps the last part of what remains: "D:\mach\tour\a.txt" gives "tour".
    return NomFichierDuChemin(RepertoireDuChemin(machine.GetNomFichier()));
}

bool HasCallMu(NCMachine& machine)
{
    NCCinematique& chaine = machine.GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i)
        if (chaine.GetEntiteIndice(i)->GetCallMu() != 0) return true;
    return false;
}

bool IsMachineParallele(NCMachine& machine)
{
    NCCinematique& chaine = machine.GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i)
        if (chaine.GetEntiteIndice(i)->IsParallele()) return true;
    return false;
}

namespace {

// The last entity of the branch below e, or null.
NCMachineEntite* DernierDescendant(NCMachine& machine, NCMachineEntite* e)
{
    NCCinematique branche(&machine);
    machine.GetDescendants(e, branche);
    // The count is tested first because an empty branch has no last index. Callers must expect
    // null.
    return branche.GetNombre() ? branche.GetEntiteIndice(branche.GetNombre() - 1) : nullptr;
}

} // namespace

bool IsEntiteAncree(NCMachine& machine, NCMachineEntite* entite)
{
    if (!entite) return false;
    if (entite->GetAncrageId() != -1) return true;
    NCMachineEntite* dernier = DernierDescendant(machine, entite);
    return dernier && dernier->GetAncrageId() != -1;
}

NCMachineEntite* GetEntiteAncrage(NCMachine& machine, NCMachineEntite* entite)
{
    if (!entite) return nullptr;
    // The entity's own anchor wins over one found at the end of its branch, the same order as in
    // IsEntiteAncree.
    if (entite->GetAncrageId() != -1) return machine.GetEntite(entite->GetAncrageId());
    NCMachineEntite* dernier = DernierDescendant(machine, entite);
    return dernier ? machine.GetEntite(dernier->GetAncrageId()) : nullptr;
}

// A register without an entity is not free. Otherwise the cheap answers come first, and only an
// entity without a "call_mu" number, in a machine that uses them and has a parallel head, is
// compared with each head, its jacks and the path above it.
bool IsRegistreLibre(NCMachine& machine, int r)
{
    NCMachineEntite* p = machine.GetEntiteRegistre(r);
    if (!p) return false;
    if (!HasCallMu(machine) || p->GetCallMu() != 0) return true;
    if (!IsMachineParallele(machine)) return true;
    NCCinematique& chaine = machine.GetCinematique();
    // Bounds the climb through the parents below, so that a loop in the parent links cannot run
    // forever.
    const int max = machine.GetNbEntites();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* q = chaine.GetEntiteIndice(i);
        if (!q->IsParallele()) continue;
        if (p == q) return false;
        if (NCCinematiqueParallele* tete = q->GetCinematiqueParallele())
            for (NCNoeudListeS<NCVerin>* v = tete->GetVerins().GetPremier(); v; v = v->Suivant())
                if (v->valeur.Indice(p) >= 0) return false;
        // The parent path above q up to its base (or the root when the base is not above it).
        int pas = 0;
        // The base itself is not claimed. With a head 3 carried by 2, 2 by 1, and base 1, the walk
        // rejects 2 and stops at 1, which stays free as far as this head is concerned.
        for (NCMachineEntite* x = q->GetParent(); x && pas <= max; x = x->GetParent(), ++pas) {
            if (x->GetId() == q->GetBaseId()) break;
            if (x == p) return false;
        }
    }
    return true;
}

bool ChercheCallMuModifies(NCMachine& machine, NCListeTabFixe<bool>& drapeaux, NCMachinePosition& ancienne,
                           NCMachinePosition& nouvelle, float tolerance)
{
    drapeaux.Vide();
    // Called for its effect, not its result: reaching index 9 extends the emptied list to ten
    // entries, which the next line then sets to false.
    drapeaux.Element(9);
    drapeaux.Remplit(false);
    bool modifie = false;
    for (UINT i = 0; i < nouvelle.GetNombre(); ++i) {
        // Written as a negated "greater than" so that a NaN difference counts as not moved. A
        // change exactly equal to the tolerance is not a move either.
        if (!(std::fabs(nouvelle.Get(i) - ancienne.Get(i)) > tolerance)) continue;
        NCMachineEntite* e = machine.GetEntiteRegistre(int(i));
        // Such a register raises no flag and does not count as a change, so the function can
        // return false although the position moved.
        if (!e || e->GetCallMu() == 0) continue;
        *drapeaux.Element(e->GetCallMu()) = true;
        modifie = true;
    }
    return modifie;
}

// Replaces the whole link of the base, not just its frame. Without a base entity nothing happens.
void SetRepereBase(NCMachine& machine, const NCRepere3D& repere)
{
    NCLiaison fixe;
    fixe.SetFixe(repere);
    if (NCMachineEntite* base = machine.GetEntiteBase()) base->GetLiaison() = fixe;
}

// n is the next free register and advances by the degrees of freedom of each link. A parallel head
// with 3 degrees placed at register 2 takes 2 to 4, and the entities of its jacks start at 5.
// Entities with a negative register or an anchor are skipped and use up no number.
void NumeroteRegistres(NCMachine& machine)
{
    NCCinematique& chaine = machine.GetCinematique();
    int n = 0;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (e->GetRegistre() < 0 || IsEntiteAncree(machine, e)) continue;
        e->SetRegistre(n);
        n += e->GetLiaison().GetNbDegresLiberte();
        if (!e->IsParallele()) continue;
        if (NCCinematiqueParallele* tete = e->GetCinematiqueParallele())
            for (NCNoeudListeS<NCVerin>* v = tete->GetVerins().GetPremier(); v; v = v->Suivant())
                for (UINT k = 0; k < v->valeur.GetNombre(); ++k) {
                    NCMachineEntite* x = v->valeur.GetEntiteIndice(k);
                    x->SetRegistre(n);
                    n += x->GetLiaison().GetNbDegresLiberte();
                }
    }
    chaine.RelieEntites();
}

// With depuis 3 and de 2, register 2 stays and 3 becomes 5. depuis must not be negative, or the -1
// of entities without a register would be shifted too.
void DecaleRegistres(NCMachine& machine, int depuis, int de)
{
    NCCinematique& chaine = machine.GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (e->GetRegistre() >= depuis) e->SetRegistre(e->GetRegistre() + de);
    }
}

// The entity's own identifier and its three references move by the same rule, so they keep
// pointing at the same entities: with depuis 5 and de 1, entity 6 carried by 5 becomes 7 carried
// by 6. A depuis of 0 or more leaves the negative "none" values alone.
void DecaleIdentifiants(NCMachine& machine, int depuis, int de)
{
    NCCinematique& chaine = machine.GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (e->GetId() >= depuis) e->SetId(e->GetId() + de);
        if (e->GetParentId() >= depuis) e->SetParentId(e->GetParentId() + de);
        if (e->GetAncrageId() >= depuis) e->SetAncrageId(e->GetAncrageId() + de);
        if (e->GetBaseId() >= depuis) e->SetBaseId(e->GetBaseId() + de);
    }
    // Must wait for the end of the loop: halfway through, a shifted reference could match an
    // entity whose identifier has not moved yet.
    chaine.RelieEntites();
}

// A null entite matches nothing, so no entity is highlighted.
void SurligneEntite(NCMachine& machine, NCMachineEntite* entite, int vue)
{
    NCCinematique& chaine = machine.GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (e == entite) {
            e->SetSurlignage(vue, 0, true);
            // Showing the name takes no view number, unlike the highlight, and needs an interface
            // object, which an entity may lack.
            if ((e->IsTable() || e->IsTete()) && e->GetIhm()) e->GetIhm()->SetRenduNom(true);
        } else {
            e->SetTypeAff(vue, e->GetTypeAff(vue));
        }
    }
}

// Treats the whole chain, so the caller need not know which entity was highlighted. Each entity
// returns to its earlier display type in that view.
void EffaceSurlignage(NCMachine& machine, int vue)
{
    NCCinematique& chaine = machine.GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        e->SetSurlignage(vue, 2, true);
        if ((e->IsTable() || e->IsTete()) && e->GetIhm()) e->GetIhm()->SetRenduNom(false);
        e->SetTypeAff(vue, e->GetOldTypeAff(vue));
    }
}

// For an absent entity in a chain of 5 the result is 5, one past the last index, so test trouve
// before using it to index.
int ChercheIndiceEntite(NCMachine& machine, NCMachineEntite* entite, bool& trouve)
{
    const int i = machine.GetCinematique().Indice(entite);
    trouve = i >= 0;
    return trouve ? i : machine.GetNbEntites();
}

bool GetBoiteMachine(NCMachine& machine, NCVecteur3D& min, NCVecteur3D& max)
{
    // An inverted, infinite box lets the first real box replace both corners without a special
    // case. If no entity has a box, the corners stay infinite, so use them only when the result is
    // true.
    min.Set(INFINITY, INFINITY, INFINITY);
    max.Set(-INFINITY, -INFINITY, -INFINITY);
    NCMachineEntite* base = machine.GetEntiteBase();
    // Without a base entity the boxes are measured in the identity frame.
    const NCRepere3D repere = base ? base->GetLiaison().GetRepereFixe() : NCRepere3D::Identite;
    NCCinematique& chaine = machine.GetCinematique();
    bool trouve = false;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        NCBoite3D boite;
        if (!e->IsAxe() || !e->GetBoiteDans(boite, repere)) continue;
        min.Minimise(boite.m_Min);
        max.Maximise(boite.m_Max);
        trouve = true;
    }
    return trouve;
}

NCMachineEntite* ChercheEntiteModele(NCMachine& machine, const CString& nom)
{
    NCCinematique& chaine = machine.GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        for (UINT k = 0; k < e->GetNbElements(); ++k) {
            NCObjetElement* element = e->GetElement(k);
            if (element->GetType() != NCObjetElement::TYPE_PIECE) continue;
            const CString fichier = element->GetNomFichier();
            // Only the file name is searched, so text that occurs just in the folders of the path
            // does not match.
            CString compare = NomFichierDuChemin(fichier);
            // A CADDS model is its folder and its file.
            if (element->GetPieceSansCharger() && element->GetPieceSansCharger()->GetFormat() == 4) {
                const CString dossier = NomFichierDuChemin(RepertoireDuChemin(fichier));
                compare = dossier + "\\" + compare;
            }
            if (compare.Find(nom) >= 0) return e;
        }
    }
    return nullptr;
}
