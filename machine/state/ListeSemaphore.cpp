/*
 * Finds semaphores by a linear search on their names and makes those that are not found, so
 * setting and testing share one path. Each element carries its owner list and its index, which
 * copying and filling have to keep right.
 */
#include "machine/state/ListeSemaphore.h"

#include <cstring>

namespace NCConsult {

Semaphore* ListeSemaphore::Cherche(const char* nom)
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        Semaphore* s = Element(i);
        if (std::strcmp(s->m_nom, nom) == 0) return s;
    }
    Semaphore* s = AjouteElement();
    *s = Semaphore();
    s->m_nom = nom;
    s->m_pListe = this;
    // n was read before the append, so it is the new element's position: 2 in a list that held
    // two.
    s->m_nIndice = int(n);
    return s;
}

Semaphore* ListeSemaphore::Pose(const char* nom, int valeur1, int valeur2)
{
    Semaphore* s = Cherche(nom);
    s->m_nEtat = 1;
    s->m_nValeur1 = valeur1;
    s->m_nValeur2 = valeur2;
    return s;
}

bool ListeSemaphore::IsPose(const char* nom) { return Cherche(nom)->m_nEtat == 1; }

void ListeSemaphore::Copie(const NCListe<Semaphore>& autre)
{
    // Copying onto itself would empty the source at RAZ.
    if (&autre == this) return;
    NCListe<Semaphore>& source = const_cast<NCListe<Semaphore>&>(autre);
    const UINT n = source.GetNombre();
    RAZ();
    for (UINT i = 0; i < n; ++i) {
        const Semaphore* e = source.Element(i);
        if (!e) return;
        Semaphore* d = AjouteElement();
        *d = *e;
        // The assignment also brought the source's owner, which is replaced by this list.
        d->m_pListe = this;
        d->m_nIndice = int(i);
    }
}

void ListeSemaphore::RemplitEmplacements(const Semaphore& valeur)
{
    const UINT n = Capacite();
    for (UINT i = 0; i < n; ++i) {
        Semaphore* s = Element(i);
        // Owner and index belong to the slot, not to the value, so they are saved across the
        // whole-object assignment.
        ListeSemaphore* liste = s->m_pListe;
        const int indice = s->m_nIndice;
        *s = valeur;
        s->m_pListe = liste;
        s->m_nIndice = indice;
    }
}

} // namespace NCConsult
