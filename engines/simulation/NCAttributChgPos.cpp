/*
 * Groups the position-change records by the object they move, each with its record index, and
 * derives the object's frames from them. AjouteChgPos fills the list and the other functions only
 * read it, searching linearly by type and number.
 */
#include "engines/simulation/NCAttributChgPos.h"

#include "machine/records/RecordsEvenement.h"

NCAttributChgPos* ChercheChgPos(NCListeChgPos& liste, int type, int numero)
{
    for (NCAttributChgPos& e : liste)
        if (e.type == type && e.numero == numero) return &e;
    return nullptr;
}

NCAttributChgPos* AjouteChgPos(NCListeChgPos& liste, const NCConsult::RecordChgPos* record, unsigned int index)
{
    if (!record) return nullptr;
    NCAttributChgPos* e = ChercheChgPos(liste, record->m_nTypeElement, record->m_nElement);
    if (!e) {
        liste.push_back(NCAttributChgPos{record->m_nTypeElement, record->m_nElement, 0, {}});
        // The pointer goes into the vector, so it holds only until another entry is added.
        e = &liste.back();
    }
    e->changements.push_back(NCChgPosElement{record, index});
    return e;
}

int NombreChgPos(NCListeChgPos& liste, int type, int numero)
{
    const NCAttributChgPos* e = ChercheChgPos(liste, type, numero);
    return e ? int(e->changements.size()) : 0;
}

bool IsDeplacement(const NCAttributChgPos& entree, int n)
{
    if (n < 2 || size_t(n) > entree.changements.size()) return true;
    // n counts from 1: for n = 2 the elements compared are 0 and 1.
    const NCConsult::RecordChgPos* avant = entree.changements[size_t(n) - 2].record;
    const NCConsult::RecordChgPos* record = entree.changements[size_t(n) - 1].record;
    if (!avant || !record) return true;
    return !record->m_position.GetRepere().IsEgal(avant->m_position.GetRepere(), 1e-4f);
}

NCRepere3D RepereInitial(const NCAttributChgPos& entree)
{
    if (entree.changements.empty() || !entree.changements.front().record) return NCRepere3D();
    return entree.changements.front().record->m_position.GetRepere();
}

NCRepere3D RepereInitialObjet(NCListeChgPos& liste, int type, int numero)
{
    const NCAttributChgPos* e = ChercheChgPos(liste, type, numero);
    return e ? RepereInitial(*e) : NCRepere3D();
}

NCRepere3D RepereObjet(NCListeChgPos& liste, int type, int numero, unsigned int index)
{
    const NCAttributChgPos* e = ChercheChgPos(liste, type, numero);
    if (!e || e->changements.empty()) return NCRepere3D();
    NCRepere3D produit;
    for (const NCChgPosElement& c : e->changements)
        if (c.index <= index && c.record) produit = produit * c.record->m_position.GetRepere();
    // With only the first change P1 reached, P1 times its inverse is the identity, so the initial
    // placement counts as no displacement; once P2 is reached the result is P1 * P2 * inverse(P1).
    // The inverse used requires an orthonormal frame.
    return produit * RepereInitial(*e).InverseOrthonorme();
}
