/*
 * Builds, resizes and numbers the chain of entities that forms one jack. Creation and resizing
 * both end in Renumerote, which derives identifiers, parents, anchor, registers and names from the
 * parallel entity and the jack number. That call leaves the pointers unresolved, so
 * Renumerote(true) has to follow before they are used.
 */
#include "machine/kinematics/NCVerin.h"

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "scene/objects/NCVueProprieteObjet.h"

NCVerin& NCVerin::operator=(const NCVerin& autre)
{
    if (this == &autre) return *this;
    NCCinematique::operator=(autre);
    CopieChamps(autre);
    return *this;
}

NCMachineEntite* NCVerin::NouvelleEntiteLineaire()
{
    NCMachineEntite* e = new NCMachineEntite(GetMachine());
    e->GetLiaison().SetType(NCLiaison::TRANSLATION);
    // A register that is not negative marks the entity as driven, which Renumerote tests before
    // giving it its final one.
    e->SetRegistre(GetMachine() ? GetMachine()->GetCinematique().GetDernierRegistre() + 1 : 0);
    e->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
    return e;
}

void NCVerin::Cree(int k, int n)
{
    DetruitEntites();
    m_nNumero = k;
    for (int i = 0; i < n; ++i) *AjouteElement() = NouvelleEntiteLineaire();
    Renumerote(false);
}

void NCVerin::SetNbEntites(int n)
{
    const int nombre = int(GetNombre());
    if (n == nombre || n < 3) return;
    if (n < nombre) {
        // Goes from the end so that the remaining indices stay valid.
        for (int i = nombre - 1; i >= n; --i) {
            delete GetEntiteIndice(UINT(i));
            Retire(UINT(i));
        }
    } else {
        for (int i = nombre; i < n; ++i) *AjouteElement() = NouvelleEntiteLineaire();
    }
    Renumerote(false);
}

void NCVerin::Renumerote(bool relie)
{
    if (!m_pParallele) return;
    const int n = int(GetNombre());
    const int k = m_nNumero < 0 ? 0 : m_nNumero;
    const int idParallele = m_pParallele->GetId();
    const int degresJack = GetNbDegresLiberte();
    // Each driven entity takes registers of its own, after those of the entities before it.
    int registre = m_pParallele->GetLiaison().GetNbDegresLiberte() + k * degresJack + m_pParallele->GetRegistre();
    for (int i = 0; i < n; ++i) {
        NCMachineEntite* e = GetEntiteIndice(UINT(i));
        // With 6 entities per jack and parallel identifier 40, jack 0 takes 41 to 46 and jack 1
        // takes 47 to 52. The ranges stay apart only if the jacks have equal counts.
        e->SetId(n * k + idParallele + 1 + i);
        e->SetParentId(i == 0 ? (m_pBase ? m_pBase->GetId() : -1) : GetEntiteIndice(UINT(i - 1))->GetId());
        e->SetAncrageId(i == n - 1 ? idParallele : -1);
        const int degres = e->GetLiaison().GetNbDegresLiberte();
        if (i == 0 || (e->GetRegistre() >= 0 && degres > 0)) {
            e->SetRegistre(registre);
            registre += degres;
        } else {
            e->SetRegistre(-1);
        }
        CString nom;
        nom.Format("%s_verin%d_axe%d", m_pParallele->GetNom().c_str(), k, i);
        e->SetNom(nom);
    }
    if (relie)
        for (int i = 0; i < n; ++i) GetEntiteIndice(UINT(i))->RelieEntite();
}

void NCVerin::GetExtremites(NCVecteur3D& pied, NCVecteur3D& bout)
{
    const UINT n = GetNombre();
    // An empty jack leaves both arguments unchanged.
    if (n == 0) return;
    pied = GetEntiteIndice(0)->GetLiaison().GetCentre();
    bout = GetEntiteIndice(n - 1)->GetLiaison().GetCentre();
}

int NCVerin::GetNbDegresLiberte()
{
    int n = 0;
    for (UINT i = 0; i < GetNombre(); ++i) n += GetEntiteIndice(i)->GetLiaison().GetNbDegresLiberte();
    return n;
}
