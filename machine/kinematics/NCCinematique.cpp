/*
 * Manages an ordered list of machine entities that also forms a tree, with copying, linking,
 * searching, renumbering and insertion of whole branches. Entities name their parent, anchor and
 * base by identifier, and RelieEntites turns those identifiers into pointers once the list is
 * complete. Some methods walk the pointers and others the identifiers, so a change of identifiers
 * needs relinking before the pointer walks are right. Lists filled by GetEnfants and
 * GetDescendants only borrow entities of another list, and emptying a list does not delete what it
 * points to. Entities are deleted by DetruitEntites and SupprimeEntite.
 */
#include "machine/kinematics/NCCinematique.h"

#include <cstdio>
#include <vector>

#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineEntiteIhm.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/objects/NCVueProprieteObjet.h"

namespace {

// Two identifiers, 0 and 9999, both count as the base, and the walks by identifier stop at either.
bool IsIdBase(int id) { return id == 0 || id == 9999; }

} // namespace

NCCinematique& NCCinematique::operator=(const NCCinematique& autre)
{
    m_pMachine = autre.m_pMachine;
    if (this != &autre) Copie(autre);
    return *this;
}

NCCinematique::~NCCinematique() = default;

// The argument is ignored: the same class of entity is created whatever type is asked for.
NCMachineEntite** NCCinematique::CreeElement(int)
{
    NCMachineEntite** slot = AjouteElement();
    *slot = new NCMachineEntite(m_pMachine);
    return slot;
}

int NCCinematique::GetTypeElement(UINT i)
{
    NCMachineEntite* e = GetEntiteIndice(i);
    return e && e->GetTypeAxe() != 0 ? 1 : 0;
}

// Neighbours must be parent and child in either direction, so a chain may climb from a table to
// the base and come down to a head. For table, x, base, z, head, the step from x to the base is
// skipped and z must then have the base as its parent. An empty chain is invalid and a single
// entity is valid. Parent pointers are used, so the entities must be linked first.
bool NCCinematique::IsChaineValide()
{
    const UINT n = GetNombre();
    if (n == 0) return false;
    for (UINT k = 1; k < n; ++k) {
        NCMachineEntite* p = GetEntiteIndice(k - 1);
        NCMachineEntite* q = GetEntiteIndice(k);
        if (q->IsBase()) continue;
        if (q->GetParent() != p && p->GetParent() != q) return false;
    }
    return true;
}

// The general check comes first because it refuses an empty chain, which makes the first and last
// index valid here. The order matters: table first, head last.
bool NCChaineTable2Head::IsChaineValide()
{
    if (!NCCinematique::IsChaineValide()) return false;
    return GetEntiteIndice(0)->IsTable() && GetEntiteIndice(GetNombre() - 1)->IsTete();
}

// Makes new entities, unlike a list that merely shares pointers. Those previously held are dropped
// without being deleted, so a caller that owns them must destroy them first. The final linking
// resolves identifiers within this list, so that the copies point to each other and not to
// entities of the source.
void NCCinematique::Duplique(NCCinematique& autre)
{
    if (&autre == this) return;
    Vide();
    m_pMachine = autre.m_pMachine;
    for (UINT i = 0; i < autre.GetNombre(); ++i) {
        NCMachineEntite* source = autre.GetEntiteIndice(i);
        NCMachineEntite* copie = new NCMachineEntite(m_pMachine);
        *copie = *source;
        copie->CopieObjets(*source);
        *AjouteElement() = copie;
    }
    RelieEntites();
}

void NCCinematique::SetMachine(NCMachine* machine)
{
    m_pMachine = machine;
    for (UINT i = 0; i < GetNombre(); ++i) GetEntiteIndice(i)->SetMachine(machine);
}

// For a list that owns its entities. On a borrowed list, such as the result of GetDescendants, it
// would destroy entities still in use elsewhere.
void NCCinematique::DetruitEntites()
{
    for (UINT i = 0; i < GetNombre(); ++i) delete *Element(i);
    Vide();
}

void NCCinematique::RelieEntite(UINT i)
{
    NCMachineEntite* e = GetEntiteIndice(i);
    if (!e) return;
    // An identifier of -1 means none, and one that is not in the list gives null as well.
    auto cherche = [this](int id) { return id == -1 ? nullptr : GetEntite(id); };
    NCMachineEntite* parent = cherche(e->GetParentId());
    // An entity that names itself as its parent is left without one, the shortest form of a cycle.
    e->SetPointeurs(parent == e ? nullptr : parent, cherche(e->GetAncrageId()), cherche(e->GetBaseId()));
}

void NCCinematique::RelieEntites()
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) RelieEntite(i);
    // Parents read from a file may form a cycle: its entities count as unparented, so that
    // every walk up the tree ends.
    std::vector<NCMachineEntite*> cycliques;
    for (UINT i = 0; i < n; ++i) {
        NCMachineEntite* e = GetEntiteIndice(i);
        NCMachineEntite* x = e->GetParent();
        // The walk returns to e only if e lies on the cycle itself. An entity that merely hangs
        // below a cycle runs out of steps and keeps its parent.
        for (UINT pas = 0; x && x != e && pas < n; ++pas) x = x->GetParent();
        if (x == e) cycliques.push_back(e);
    }
    // Cleared only after all have been found: with A and B parents of each other, clearing A at
    // once would break the loop and B would no longer be recognised. The parent identifiers are
    // left as they were.
    for (NCMachineEntite* e : cycliques) e->SetPointeurParent(nullptr);
}

// The first match in list order wins if two entities share an identifier, as happens briefly while
// a copy still carries its source's.
NCMachineEntite* NCCinematique::GetEntite(int id)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if ((*Element(i))->GetId() == id) return *Element(i);
    return nullptr;
}

// An entity owns as many consecutive registers as its liaison has degrees of freedom: with first
// register 3 and two degrees it answers for 3 and 4. With no degree of freedom it answers for
// none.
NCMachineEntite* NCCinematique::GetEntiteRegistre(int r)
{
    if (r < 0) return nullptr;
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = *Element(i);
        const int premier = e->GetRegistre();
        if (premier >= 0 && premier <= r && r <= premier + e->GetLiaison().GetNbDegresLiberte() - 1) return e;
    }
    return nullptr;
}

// Gives -1 when no entity has a register, so that callers adding 1 start at register 0.
int NCCinematique::GetDernierRegistre()
{
    int dernier = -1;
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = *Element(i);
        if (e->GetRegistre() < 0) continue;
        const int d = e->GetRegistre() + e->GetLiaison().GetNbDegresLiberte() - 1;
        if (d > dernier) dernier = d;
    }
    return dernier;
}

int NCCinematique::GetIdMax()
{
    int max = -1;
    for (UINT i = 0; i < GetNombre(); ++i) {
        const int id = (*Element(i))->GetId();
        // The base identifier 9999 counts as 0, otherwise the next free identifier would be 10000.
        // Identifiers 9999, 1 and 5 give 5.
        const int compte = id == 9999 ? 0 : id;
        if (compte > max) max = compte;
    }
    return max;
}

// The new entity joins the list with a parent identifier only. The caller still has to give it its
// own identifier and link it.
NCMachineEntite* NCCinematique::NouvelleEntite()
{
    NCMachineEntite* e = new NCMachineEntite(m_pMachine);
    NCMachineEntite* base = m_pMachine ? m_pMachine->GetEntiteBase() : nullptr;
    e->SetParentId(base ? base->GetId() : 0);
    e->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
    *AjouteElement() = e;
    return e;
}

// A null source gives a blank new entity. Otherwise the copy keeps the source's identifier,
// registers and name, and its objects are not copied here: callers renumber it and call
// CopieObjets themselves.
NCMachineEntite* NCCinematique::AjouteCopie(NCMachineEntite* entite)
{
    NCMachineEntite* copie = NouvelleEntite();
    if (!entite) return copie;
    // The source is copied as if it belonged to this machine, so that the copy does.
    NCMachine* proprietaire = entite->GetMachine();
    entite->SetMachine(m_pMachine);
    *copie = *entite;
    entite->SetMachine(proprietaire);
    return copie;
}

// Compares parent identifiers and not pointers, so it also works before linking. The result is
// cleared first and must therefore be a different list from this one.
UINT NCCinematique::GetEnfants(NCMachineEntite* entite, NCCinematique& enfants)
{
    enfants.RAZ();
    if (!entite) return 0;
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = GetEntiteIndice(i);
        if (e != entite && e->GetParentId() == entite->GetId()) *enfants.AjouteElement() = e;
    }
    return enfants.GetNombre();
}

UINT NCCinematique::GetDescendants(NCMachineEntite* entite, NCCinematique& descendants)
{
    descendants.RAZ();
    if (!entite) return 0;
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCMachineEntite* x = GetEntiteIndice(i);
        if (x == entite) continue;
        // A walk no longer than the chain, whatever the parent identifiers say.
        NCMachineEntite* y = x;
        for (UINT pas = 0; y && pas <= n; ++pas) {
            // This test precedes the comparison, so an entity whose own identifier is 0 or 9999 is
            // reported as having no descendants.
            if (IsIdBase(y->GetId()) || IsIdBase(y->GetParentId())) break;
            if (y->GetParentId() == entite->GetId()) {
                *descendants.AjouteElement() = x;
                break;
            }
            // Climbs by identifier. With 5 carried by 3 and 3 carried by 2, asking for the
            // descendants of 2 finds 5 on its second step.
            y = GetEntite(y->GetParentId());
        }
    }
    return descendants.GetNombre();
}

void NCCinematique::SupprimeEntite(NCMachineEntite* entite)
{
    // An entity that is not in this list is left alone and not deleted.
    if (!entite || Indice(entite) < 0) return;
    NCCinematique branche(m_pMachine);
    // The whole branch is collected before anything is deleted, because finding it needs the
    // parent identifiers of entities about to go.
    GetDescendants(entite, branche);
    for (UINT i = 0; i < branche.GetNombre(); ++i) {
        NCMachineEntite* e = branche.GetEntiteIndice(i);
        // Looked up afresh each time, since every removal shifts the indices that follow.
        const int k = Indice(e);
        if (k < 0) continue;
        Retire(UINT(k));
        delete e;
    }
    if (entite->IsParallele()) entite->DetacheParallele();
    const int k = Indice(entite);
    if (k >= 0) Retire(UINT(k));
    delete entite;
}

NCMachineEntite* NCCinematique::InsereCopieEntite(NCMachineEntite* e, NCMachineEntite* parent,
                                                  const NCMiseEnPosition* placement)
{
    if (!e) return nullptr;
    NCMachineEntite* c = AjouteCopie(e);
    c->SetParent(parent);
    // Taken with the copy in the list, still holding the source's identifier and registers.
    const int id = GetIdMax() + 1;
    // An entity without a register keeps -1. Otherwise the copy starts after the last register in
    // use, so with registers up to 5 it begins at 6.
    const int registre = e->GetRegistre() == -1 ? -1 : GetDernierRegistre() + 1;
    c->SetId(id);
    c->SetRegistre(registre);
    c->CopieObjets(*e);
    RendNomUnique(c);

    if (c->IsParallele()) {
        NCCinematiqueParallele* source = e->GetCinematiqueParallele();
        NCCinematiqueParallele* tete = new NCCinematiqueParallele(m_pMachine);
        if (source) tete->CopieParallele(*source);
        // The copy's base: as many parent steps up from it as from the source to its base.
        int pas = 0;
        const int max = int(GetNombre()) + 1;
        // If the source sits two steps below its base, the copy's base is its own grandparent, an
        // entity of the new branch or of what carries it. The step limit ends the walk even if the
        // parents never reach the base.
        for (NCMachineEntite* x = e; x && x != e->GetBase() && pas <= max; x = x->GetParent()) ++pas;
        NCMachineEntite* base = c;
        for (int k = 0; k < pas && base; ++k) base = base->GetParent();
        c->SetBaseId(base ? base->GetId() : -1);
        // Resolves the new base identifier to a pointer before the copy is handed to its parallel
        // head.
        c->RelieEntite();
        tete->SetEntiteParallele(c);
        if (placement) tete->AppliqueMiseEnPosition(*placement);
        tete->RenumeroteVerins();
        c->AttacheParallele(tete);
        tete->DetruitCopieEntite();
    }
    if (placement && c->GetIhm()) c->GetIhm()->ComposeLiaison(*placement, true);
    c->RelieEntite();
    return c;
}

NCMachineEntite* NCCinematique::InsereBranche(NCMachineEntite* e, NCMachineEntite* parent,
                                              const NCMiseEnPosition* placement)
{
    if (!e) return nullptr;
    // The children come from the source's own chain, which is this one for an entity of
    // this machine. The copies made here are never taken for children of their source, and
    // the descent is no deeper than that chain is long.
    NCCinematique& source = e->GetMachine() ? e->GetMachine()->GetCinematique() : *this;
    // Shared by the whole descent, it records every copy made so that none is copied again when
    // source and target are the same chain.
    NCCinematique copies(m_pMachine);
    return InsereBrancheCopies(source, e, parent, placement, copies, source.GetNombre() + 1);
}

NCMachineEntite* NCCinematique::InsereBrancheCopies(NCCinematique& source, NCMachineEntite* x, NCMachineEntite* parent,
                                                    const NCMiseEnPosition* placement, NCCinematique& copies,
                                                    UINT profondeur)
{
    NCMachineEntite* c = InsereCopieEntite(x, parent, placement);
    *copies.AjouteElement() = c;
    // Tested before the decrement below, so the unsigned depth never wraps round.
    if (profondeur == 0) return c;

    NCCinematique enfants(m_pMachine);
    source.GetEnfants(x, enfants);
    // The foot of a jack is a child of its head's parent too; it is copied with the head.
    NCCinematique pieds(m_pMachine);
    // Notes the first entity of each jack, which is its foot.
    auto notePieds = [&pieds](NCMachineEntite* p) {
        NCCinematiqueParallele* tete = p ? p->GetCinematiqueParallele() : nullptr;
        if (!tete) return;
        for (NCNoeudListeS<NCVerin>* v = tete->GetVerins().GetPremier(); v; v = v->Suivant())
            if (v->valeur.GetNombre()) *pieds.AjouteElement() = v->valeur.GetEntiteIndice(0);
    };
    NCCinematique brancheX(m_pMachine);
    source.GetDescendants(x, brancheX);
    for (UINT i = 0; i < enfants.GetNombre(); ++i) {
        NCMachineEntite* ch = enfants.GetEntiteIndice(i);
        if (ch->IsParallele()) {
            notePieds(ch);
            continue;
        }
        NCCinematique branche(m_pMachine);
        source.GetDescendants(ch, branche);
        // The last descendant in list order is taken as the end of the child's branch, or the
        // child itself if it carries nothing.
        NCMachineEntite* bout = branche.GetNombre() ? branche.GetEntiteIndice(branche.GetNombre() - 1) : ch;
        if (ch->GetAncrageId() == -1 && bout->GetAncrageId() == -1) continue;
        NCMachineEntite* ancre = source.GetEntite(bout->GetAncrageId());
        // When that end is anchored inside the branch of x, the feet of the entity it is anchored
        // to are left out too.
        if (ancre && brancheX.Indice(ancre) >= 0) notePieds(ancre);
    }
    // A second pass is needed because a foot may stand before its head among the children, and all
    // feet must be known before any child is copied.
    for (UINT i = 0; i < enfants.GetNombre(); ++i) {
        NCMachineEntite* ch = enfants.GetEntiteIndice(i);
        if (pieds.Indice(ch) >= 0 || copies.Indice(ch) >= 0) continue;
        InsereBrancheCopies(source, ch, c, placement, copies, profondeur - 1);
    }
    return c;
}

// Removes a numeric suffix written exactly as this code writes it. "axis_3" gives "axis", while
// "axis_3b" stays whole because the extra character is read too, and "axis_03" stays whole because
// 3 printed again is not "03".
CString NCCinematique::Radical(const CString& nom)
{
    const int souligne = nom.ReverseFind('_');
    if (souligne < 0) return nom;
    const CString fin = nom.Mid(souligne + 1);
    int n = 0;
    char reste = 0;
    if (fin.IsEmpty() || std::sscanf(fin, "%d%c", &n, &reste) != 1) return nom;
    CString relu;
    relu.Format("%d", n);
    return relu == fin ? nom.Left(souligne) : nom;
}

// The entity must already be in the list, as it is counted with the others. A lone name is left
// unchanged, a second "axis" becomes "axis_1" and a third "axis_2".
void NCCinematique::RendNomUnique(NCMachineEntite* entite)
{
    if (!entite) return;
    const CString radical = Radical(entite->GetNom());
    int n = 0;
    for (UINT i = 0; i < GetNombre(); ++i)
        if (Radical(GetEntiteIndice(i)->GetNom()) == radical) ++n;
    if (n < 2) return;
    CString nom;
    nom.Format("%s_%d", radical.c_str(), n - 1);
    entite->SetNom(nom);
}

bool NCCinematique::InsereCinematique(NCCinematique& autre, NCMachineEntite* attache)
{
    if (autre.GetNombre() == 0 || Indice(attache) < 0) return false;
    // Both offsets are measured once, before any copy is added, so that all copies shift by the
    // same amount and keep their relations. With a highest identifier of 8, the shift is 9.
    const int m = GetIdMax();
    const int r = GetDernierRegistre() + 1;
    for (UINT i = 0; i < autre.GetNombre(); ++i) {
        NCMachineEntite* x = autre.GetEntiteIndice(i);
        if (x->IsBase()) continue;
        // Every entity the other machine carried on its base is carried by the attach entity.
        const bool surBase = IsIdBase(x->GetParentId());
        NCMachineEntite* c = AjouteCopie(x);
        c->SetMachine(m_pMachine);
        c->CopieObjets(*x);
        c->PlaceElements();
        c->DecaleIdentifiants(m + 1);
        // Done after the shift, otherwise the attach entity's identifier would be moved as well
        // and point elsewhere.
        if (surBase) c->SetParentId(attache->GetId());
        if (c->GetRegistre() >= 0) c->SetRegistre(c->GetRegistre() + r);
        RendNomUnique(c);
    }
    return true;
}

void NCCinematique::AppliqueMiseEnPositionEntite(NCMachineEntite* entite, const NCMiseEnPosition& placement)
{
    if (entite && !entite->IsBase() && entite->GetIhm()) entite->GetIhm()->ComposeLiaison(placement, true);
}

void NCCinematique::AppliqueMiseEnPosition(const NCMiseEnPosition& placement)
{
    for (UINT i = 0; i < GetNombre(); ++i) AppliqueMiseEnPositionEntite(GetEntiteIndice(i), placement);
}

// The entity is not among its own descendants, so it is placed separately and exactly once.
void NCCinematique::AppliqueMiseEnPositionBranche(NCMachineEntite* entite, const NCMiseEnPosition& placement)
{
    AppliqueMiseEnPositionEntite(entite, placement);
    NCCinematique branche(m_pMachine);
    GetDescendants(entite, branche);
    for (UINT i = 0; i < branche.GetNombre(); ++i) AppliqueMiseEnPositionEntite(branche.GetEntiteIndice(i), placement);
}

void NCCinematique::AnnuleMiseEnPosition(const NCMiseEnPosition& placement)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = GetEntiteIndice(i);
        if (!e->IsBase() && e->GetIhm()) e->GetIhm()->PlaceLiaison(placement, true);
    }
}

// Entities are paired by position and not by identifier, so both lists must be in the same order.
// Extra entities in the longer list are ignored.
void NCCinematique::CopieObjets(NCCinematique& autre)
{
    for (UINT i = 0; i < GetNombre() && i < autre.GetNombre(); ++i)
        GetEntiteIndice(i)->CopieObjets(*autre.GetEntiteIndice(i));
}

void NCCinematique::MetAJourEntites()
{
    for (UINT i = 0; i < GetNombre(); ++i) GetEntiteIndice(i)->PrepareElements(true);
}

// The list is rebuilt without the entry, keeping the order of the rest. The entity itself is not
// deleted, and an index past the end changes nothing.
UINT NCCinematique::Retire(UINT i)
{
    const UINT n = GetNombre();
    if (i >= n) return n;
    std::vector<NCMachineEntite*> reste;
    reste.reserve(n - 1);
    for (UINT k = 0; k < n; ++k)
        if (k != i) reste.push_back(*Element(k));
    Vide();
    for (NCMachineEntite* e : reste) *AjouteElement() = e;
    return GetNombre();
}

// The entity goes before the one now at i. An index at or past the end appends it.
void NCCinematique::Insere(UINT i, NCMachineEntite* entite)
{
    const UINT n = GetNombre();
    if (i >= n) {
        *AjouteElement() = entite;
        return;
    }
    std::vector<NCMachineEntite*> tous;
    tous.reserve(n + 1);
    for (UINT k = 0; k < n; ++k) {
        if (k == i) tous.push_back(entite);
        tous.push_back(*Element(k));
    }
    Vide();
    for (NCMachineEntite* e : tous) *AjouteElement() = e;
}

// Compares addresses, so a copy is told from its source even while both carry the same identifier.
int NCCinematique::Indice(const NCMachineEntite* entite)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (*Element(i) == entite) return int(i);
    return -1;
}
