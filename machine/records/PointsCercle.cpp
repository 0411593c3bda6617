#include "machine/records/PointsCercle.h"

#include <cstring>

#include "machine/records/RecordsMouvement.h"

namespace NCConsult {

bool PointsCercle::Egales(const Cle& a, const Cle& b)
{
    // Bit for bit: the points follow from the bits.
    return a.points == b.points && a.registres == b.registres &&
           std::memcmp(&a.cercle, &b.cercle, sizeof a.cercle) == 0 && std::memcmp(a.pas, b.pas, sizeof a.pas) == 0 &&
           std::memcmp(a.coordonnees, b.coordonnees, sizeof a.coordonnees) == 0;
}

const float* PointsCercle::Point(const RecordMouvementCirculaire& c, UINT p)
{
    Cle cle;
    cle.cercle = c;
    std::memcpy(cle.pas, c.m_pas, sizeof cle.pas);
    std::memcpy(cle.coordonnees, c.m_coordonnees, sizeof cle.coordonnees);
    cle.points = c.GetNombrePas();
    cle.registres = c.GetNombreRegistres();
    for (Entree& e : m_entrees)
        if (e.valide && Egales(e.cle, cle)) return e.valeurs.data() + size_t(p) * 3;
    m_nDerniere = (m_nDerniere + 1) % 2;
    Entree& e = m_entrees[m_nDerniere];
    e.cle = cle;
    e.valide = true;
    e.valeurs.resize(size_t(cle.points) * 3);
    for (UINT k = 0; k < cle.points; ++k) c.PointCercle(k, e.valeurs.data() + size_t(k) * 3);
    return e.valeurs.data() + size_t(p) * 3;
}

} // namespace NCConsult
