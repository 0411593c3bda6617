/*
 * Keeps the jacks of a parallel entity P in two places, the machine's chain and this head's own
 * list, and moves them between the two. Jacks are read from the chain through parent and anchor
 * identifiers. Editing works on the own list, whose last slot may hold a working copy of P, and
 * Applique writes the result back just before P in the chain. Counting and reading stop at P, so
 * the jacks have to stand before it there.
 */
#include "machine/kinematics/NCCinematiqueParallele.h"

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"

NCCinematiqueParallele::~NCCinematiqueParallele() = default;

// Duplique fills this list with copies, the last of them serving as the working copy, while
// m_pParallele still points at the source head's P. The jacks are then rebuilt over the copies by
// identifier; an entity whose identifier is not found is left out of its jack.
void NCCinematiqueParallele::CopieParallele(NCCinematiqueParallele& autre)
{
    Duplique(autre);
    m_pParallele = autre.m_pParallele;
    m_verins.Vide();
    NCMachineEntite* base = m_pParallele ? m_pParallele->GetBase() : nullptr;
    for (NCNoeudListeS<NCVerin>* n = autre.m_verins.GetPremier(); n; n = n->Suivant()) {
        NCVerin& source = n->valeur;
        NCVerin* verin = m_verins.AjouteElement();
        *verin = NCVerin(GetMachine(), base, m_pParallele);
        verin->SetNumero(source.GetNumero());
        for (UINT i = 0; i < source.GetNombre(); ++i)
            if (NCMachineEntite* e = GetEntite(source.GetEntiteIndice(i)->GetId())) *verin->AjouteElement() = e;
    }
    m_bConstruit = false;
}

void NCCinematiqueParallele::Construit()
{
    Vide();
    m_verins.Vide();
    const int n = GetNbVerins();
    for (int k = 0; k < n; ++k) {
        NCVerin verin;
        if (!GetVerin(k, verin)) continue;
        for (UINT i = 0; i < verin.GetNombre(); ++i) *AjouteElement() = verin.GetEntiteIndice(i);
        *m_verins.AjouteElement() = verin;
    }
    if (m_pParallele) *AjouteElement() = m_pParallele;
    m_bConstruit = true;
}

void NCCinematiqueParallele::Cree(NCMachineEntite* parallele, int nbVerins, int n)
{
    Vide();
    m_verins.Vide();
    m_pParallele = parallele;
    for (int k = 0; k < nbVerins; ++k) {
        NCVerin* verin = m_verins.AjouteElement();
        *verin = NCVerin(GetMachine(), parallele ? parallele->GetBase() : nullptr, parallele);
        verin->Cree(k, n);
        for (UINT i = 0; i < verin->GetNombre(); ++i) *AjouteElement() = verin->GetEntiteIndice(i);
    }
    if (parallele) *AjouteElement() = parallele;
}

NCMachineEntite* NCCinematiqueParallele::RefaitChaine()
{
    Vide();
    for (NCNoeudListeS<NCVerin>* n = m_verins.GetPremier(); n; n = n->Suivant())
        for (UINT i = 0; i < n->valeur.GetNombre(); ++i) *AjouteElement() = n->valeur.GetEntiteIndice(i);
    if (m_pParallele) *AjouteElement() = m_pParallele;
    return m_pParallele;
}

// With jacks present, the data of e goes into the copy in the last slot, so that a later Applique,
// which copies that slot back into P, carries the same data. Nothing is copied when the slot
// already is e or e is null.
void NCCinematiqueParallele::SetEntiteParallele(NCMachineEntite* e)
{
    m_pParallele = e;
    if (m_verins.GetNombre() > 0) {
        NCMachineEntite* copie = GetNombre() ? GetEntiteIndice(GetNombre() - 1) : nullptr;
        if (copie && copie != e && e) {
            copie->CopieSansParallele(*e);
            copie->CopieObjets(*e);
        }
        for (NCNoeudListeS<NCVerin>* n = m_verins.GetPremier(); n; n = n->Suivant()) n->valeur.SetParallele(e);
    }
    RelieEntites();
}

// The last slot leaves the list in either case, but the entity is deleted only when it is not P
// itself.
void NCCinematiqueParallele::DetruitCopieEntite()
{
    if (GetNombre() == 0) return;
    NCMachineEntite* copie = GetEntiteIndice(GetNombre() - 1);
    Retire(GetNombre() - 1);
    if (copie != m_pParallele) delete copie;
}

// The last descendant in the list counts as the end of the branch; an entity without descendants
// is its own end. An anchor of -1 means none and never matches. m_pParallele is used unchecked, so
// callers test it first.
bool NCCinematiqueParallele::IsPiedVerin(NCMachineEntite* c)
{
    NCMachine* machine = GetMachine();
    if (!machine) return false;
    NCCinematique branche(machine);
    machine->GetCinematique().GetDescendants(c, branche);
    NCMachineEntite* bout = branche.GetNombre() ? branche.GetEntiteIndice(branche.GetNombre() - 1) : c;
    return bout->GetAncrageId() != -1 && bout->GetAncrageId() == m_pParallele->GetId();
}

int NCCinematiqueParallele::GetNbVerins()
{
    NCMachine* machine = GetMachine();
    if (!machine || !m_pParallele || !m_pParallele->IsParallele() || !m_pParallele->GetBase()) return 0;
    const int idBase = m_pParallele->GetBase()->GetId();
    NCCinematique& chaine = machine->GetCinematique();
    int n = 0;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* c = chaine.GetEntiteIndice(i);
        if (c == m_pParallele) break;
        if (c->GetParentId() == idBase && IsPiedVerin(c)) ++n;
    }
    return n;
}

bool NCCinematiqueParallele::GetVerin(int k, NCVerin& verin)
{
    NCMachine* machine = GetMachine();
    if (!machine || !m_pParallele || !m_pParallele->IsParallele()) return false;
    verin.RAZ();
    NCMachineEntite* base = m_pParallele->GetBase();
    if (!base) return false;
    NCCinematique& chaine = machine->GetCinematique();
    int trouves = 0;
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* c = chaine.GetEntiteIndice(i);
        if (c == m_pParallele) break;
        if (c->GetParentId() != base->GetId() || !IsPiedVerin(c)) continue;
        // For k = 1 the first foot compares 0 with 1 and is passed over, the second compares 1
        // with 1 and is taken. A negative k matches no foot.
        if (trouves++ != k) continue;
        verin = NCVerin(machine, base, m_pParallele);
        verin.SetNumero(k);
        *verin.AjouteElement() = c;
        NCCinematique branche(machine);
        chaine.GetDescendants(c, branche);
        for (UINT j = 0; j < branche.GetNombre(); ++j) *verin.AjouteElement() = branche.GetEntiteIndice(j);
        return true;
    }
    return false;
}

void NCCinematiqueParallele::CopieVerin(NCVerin& verin, int k)
{
    if (k < 0) return;
    if (NCVerin* v = m_verins.Element(UINT(k))) verin = *v;
}

int NCCinematiqueParallele::GetNbEntitesVerin()
{
    NCVerin* v = m_verins.Element(0);
    return v ? int(v->GetNombre()) : 0;
}

int NCCinematiqueParallele::GetNbDegresLiberteVerin()
{
    NCVerin* v = m_verins.Element(0);
    return v ? v->GetNbDegresLiberte() : 0;
}

void NCCinematiqueParallele::GetExtremitesVerin(int k, NCVecteur3D& pied, NCVecteur3D& bout)
{
    if (k < 0) return;
    if (NCVerin* v = m_verins.Element(UINT(k))) v->GetExtremites(pied, bout);
}

void NCCinematiqueParallele::RenumeroteVerins()
{
    for (NCNoeudListeS<NCVerin>* n = m_verins.GetPremier(); n; n = n->Suivant()) n->valeur.Renumerote(true);
}

void NCCinematiqueParallele::SetTypeLiaisonVerins(int j, unsigned int type)
{
    if (j < 0) return;
    for (NCNoeudListeS<NCVerin>* n = m_verins.GetPremier(); n; n = n->Suivant()) {
        if (NCMachineEntite* e = n->valeur.GetEntiteIndice(UINT(j))) e->GetLiaison().SetType(type);
        n->valeur.Renumerote(true);
    }
}

void NCCinematiqueParallele::CalculeCentreBase()
{
    // A head without jacks has its centres at the origin.
    NCVecteur3D somme;
    const UINT n = m_verins.GetNombre();
    for (NCNoeudListeS<NCVerin>* v = m_verins.GetPremier(); v; v = v->Suivant()) {
        NCVecteur3D pied, bout;
        v->valeur.GetExtremites(pied, bout);
        somme += pied;
    }
    // The mean of the feet: x values of 0, 3 and 6 add up to 9 and give 3. Testing n avoids a
    // division by zero.
    m_centreBase = n ? somme * (1.0f / float(n)) : NCVecteur3D::Nul;
}

void NCCinematiqueParallele::CalculeCentrePlateforme()
{
    NCVecteur3D somme;
    const UINT n = m_verins.GetNombre();
    for (NCNoeudListeS<NCVerin>* v = m_verins.GetPremier(); v; v = v->Suivant()) {
        NCVecteur3D pied, bout;
        v->valeur.GetExtremites(pied, bout);
        somme += bout;
    }
    m_centrePlateforme = n ? somme * (1.0f / float(n)) : NCVecteur3D::Nul;
}

// Here k counts the jacks still in the machine's chain, not those of m_verins, which stays as it
// is. GetVerin collects the whole jack before the first removal, since taking an entity out would
// change the branch it follows.
void NCCinematiqueParallele::RetireVerin(int k, bool detruit)
{
    NCMachine* machine = GetMachine();
    NCVerin verin;
    if (!machine || !GetVerin(k, verin)) return;
    NCCinematique& chaine = machine->GetCinematique();
    for (UINT i = 0; i < verin.GetNombre(); ++i) {
        NCMachineEntite* e = verin.GetEntiteIndice(i);
        const int indice = chaine.Indice(e);
        if (indice >= 0) chaine.Retire(UINT(indice));
        if (detruit) delete e;
    }
}

void NCCinematiqueParallele::RetireVerins(bool detruit)
{
    const int n = GetNbVerins();
    // Each removal moves the following jacks down, hence the constant 0. With three jacks, passing
    // k would take the first, then the third, then find none and leave the second in the chain.
    for (int k = 0; k < n; ++k) RetireVerin(0, detruit);
    if (detruit) {
        // The jacks held pointers to the entities just deleted.
        m_verins.Vide();
        RefaitChaine();
    }
    m_bConstruit = false;
}

// Here k is a position in m_verins. With detruit false the entities stay alive, and stay in the
// machine's chain if they were there.
void NCCinematiqueParallele::SupprimeVerin(int k, bool detruit)
{
    if (k < 0 || UINT(k) >= m_verins.GetNombre()) return;
    NCVerin* verin = m_verins.Element(UINT(k));
    if (detruit) {
        NCMachine* machine = GetMachine();
        for (UINT i = 0; i < verin->GetNombre(); ++i) {
            NCMachineEntite* e = verin->GetEntiteIndice(i);
            // An entity still in the machine's chain leaves it before it is deleted.
            if (machine) {
                const int indice = machine->GetCinematique().Indice(e);
                if (indice >= 0) machine->GetCinematique().Retire(UINT(indice));
            }
            delete e;
        }
        verin->RAZ();
    }
    m_verins.Supprime(UINT(k));
    RefaitChaine();
}

// The position of P is looked up on each call because earlier insertions push it back: with P at
// 5, a jack of three entities takes 5, 6 and 7, and P moves to 8, where the next jack starts. The
// entities must not be in the chain already, or their pointers would appear twice.
void NCCinematiqueParallele::InsereVerin(int k)
{
    NCMachine* machine = GetMachine();
    if (!machine || k < 0) return;
    NCVerin* verin = m_verins.Element(UINT(k));
    if (!verin) return;
    NCCinematique& chaine = machine->GetCinematique();
    int indice = chaine.Indice(m_pParallele);
    if (indice < 0) return;
    for (UINT i = 0; i < verin->GetNombre(); ++i) chaine.Insere(UINT(indice++), verin->GetEntiteIndice(i));
}

void NCCinematiqueParallele::Applique()
{
    NCMachine* machine = GetMachine();
    if (!machine || !m_pParallele) return;
    NCMachineEntite* copie = GetNombre() ? GetEntiteIndice(GetNombre() - 1) : nullptr;
    if (copie && copie != m_pParallele) {
        m_pParallele->CopieSansParallele(*copie);
        m_pParallele->CopieObjets(*copie);
    }
    m_pParallele->RelieEntite();
    // The jacks have to be in the chain before RelieEntites runs, because it looks for parents,
    // anchors and bases among the chain's own entities.
    for (int k = 0; k < int(m_verins.GetNombre()); ++k) InsereVerin(k);
    RenumeroteVerins();
    machine->GetCinematique().RelieEntites();
    m_bConstruit = true;
}

// An entity at register 4 with two degrees of freedom reaches 4 + 2 - 1 = 5. Entities with a
// negative register are skipped; -1 comes back when none has a register.
int NCCinematiqueParallele::DernierRegistreListe()
{
    int dernier = -1;
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCMachineEntite* e = GetEntiteIndice(i);
        if (e->GetRegistre() < 0) continue;
        const int d = e->GetRegistre() + e->GetLiaison().GetNbDegresLiberte() - 1;
        if (d > dernier) dernier = d;
    }
    return dernier;
}

// When a built head changes size, its jacks first leave the machine's chain, so that the
// renumbering loop meets only the other entities and P. The jacks are then resized in m_verins and
// put back by Applique. A head that is not built skips the renumbering.
NCMachineEntite* NCCinematiqueParallele::Redimensionne(int nbVerins, int n)
{
    NCMachine* machine = GetMachine();
    const int m = int(m_verins.GetNombre());
    const int q = GetNbEntitesVerin();
    bool retire = false;
    if (machine && m_bConstruit && (nbVerins != m || n != q)) {
        const int r = DernierRegistreListe();
        // Going from 3 to 5 jacks of two degrees of freedom each moves the later registers by 2 *
        // 2 = 4. When only the entities per jack change, one register is counted per entity: 3
        // jacks growing from 2 to 4 entities give 6.
        const int decalage = nbVerins != m ? (n == q ? GetNbDegresLiberteVerin() * (nbVerins - m) : 0) : m * (n - q);
        const bool construit = m_bConstruit;
        RetireVerins(false);
        m_bConstruit = construit;
        // The jacks take the identifiers right after the head's: the entities numbered after
        // the old jacks move as well, or the new jacks would take their identifiers.
        const int seuil = m_pParallele ? m_pParallele->GetId() + 1 + m * q : 0;
        // With P at identifier 10 and 3 jacks of 2 entities, the threshold is 10 + 1 + 6 = 17. A
        // fourth jack gives a shift of 8 - 6 = 2, so identifier 17 becomes 19 while P keeps 10.
        const int decalageIds = nbVerins * n - m * q;
        NCCinematique& chaine = machine->GetCinematique();
        for (UINT i = 0; i < chaine.GetNombre(); ++i) {
            NCMachineEntite* e = chaine.GetEntiteIndice(i);
            if (e->GetRegistre() >= r + 1) e->SetRegistre(e->GetRegistre() + decalage);
            if (!m_pParallele) continue;
            // The entity's own identifier and its three links go through the same shift, so the
            // links still name the same entities; -1, meaning no link, is left alone.
            auto decale = [&](int id) { return id != -1 && id >= seuil ? id + decalageIds : id; };
            e->SetId(decale(e->GetId()));
            e->SetParentId(decale(e->GetParentId()));
            e->SetAncrageId(decale(e->GetAncrageId()));
            e->SetBaseId(decale(e->GetBaseId()));
        }
        chaine.RelieEntites();
        retire = true;
    }
    while (int(m_verins.GetNombre()) > nbVerins && nbVerins >= 0) SupprimeVerin(nbVerins, true);
    while (int(m_verins.GetNombre()) < nbVerins) {
        NCVerin* dernier = m_verins.Dernier();
        NCVerin nouveau(machine, m_pParallele ? m_pParallele->GetBase() : nullptr, m_pParallele);
        if (dernier) {
            // A jack copied from the last one starts with that jack's number of entities; the pass
            // with SetNbEntites below then sets n on every jack, old and new.
            nouveau.Duplique(*dernier);
            nouveau.SetNumero(int(m_verins.GetNombre()));
        } else {
            nouveau.Cree(int(m_verins.GetNombre()), n);
        }
        *m_verins.AjouteElement() = nouveau;
    }
    if (n != q)
        for (NCNoeudListeS<NCVerin>* v = m_verins.GetPremier(); v; v = v->Suivant()) v->valeur.SetNbEntites(n);
    if (retire) Applique();
    if (m_bConstruit) RenumeroteVerins();
    return RefaitChaine();
}
