#include "machine/records/PointsCercle.h"

#include <cstddef>
#include <cstring>

#include "machine/records/RecordsMouvement.h"

namespace NCConsult {

namespace {

// The circle's fields, without the padding after them: a circular record keeps its own bytes
// there, and a copy of the circle does not carry them.
constexpr size_t kOctetsCercle = offsetof(NCCercleMouvement, m_nCercleG) + sizeof(NCCercleMouvement::m_nCercleG);

} // namespace

bool PointsCercle::Egale(const Entree& e, const RecordMouvementCirculaire& c)
{
    // Bit for bit, in place: the points follow from the bits, and a copied key would cost
    // more than the point it saves.
    const NCCercleMouvement& cercle = c;
    return e.valide && e.cle.points == c.GetNombrePas() && e.cle.registres == c.GetNombreRegistres() &&
           std::memcmp(&e.cle.cercle, &cercle, kOctetsCercle) == 0 &&
           std::memcmp(e.cle.coordonnees, c.m_coordonnees, sizeof e.cle.coordonnees) == 0;
}

const float* PointsCercle::Points(const RecordMouvementCirculaire& c)
{
    if (Egale(m_entrees[m_nDerniere], c)) return m_entrees[m_nDerniere].valeurs.data();
    const UINT autre = (m_nDerniere + 1) % 2;
    if (Egale(m_entrees[autre], c)) {
        m_nDerniere = autre;
        return m_entrees[autre].valeurs.data();
    }
    // The older entry takes the new record.
    m_nDerniere = autre;
    Entree& e = m_entrees[autre];
    e.cle.cercle = c;
    std::memcpy(e.cle.coordonnees, c.m_coordonnees, sizeof e.cle.coordonnees);
    e.cle.points = c.GetNombrePas();
    e.cle.registres = c.GetNombreRegistres();
    e.valide = true;
    e.valeurs.resize(size_t(e.cle.points) * 3);
    // The points RecordMouvementCirculaire::PointCercle gives, from one cut of the circle.
    const UINT n = e.cle.points;
    const NCDecoupeCercle decoupe(c, n ? n - 1 : 0);
    const UINT m = e.cle.registres < 3 ? e.cle.registres : 3;
    const int colonnes[3] = {c.m_coordonnees[0], c.m_coordonnees[1], c.m_coordonnees[2]};
    float* v = e.valeurs.data();
    for (UINT k = 0; k < n; ++k, v += 3) {
        const NCVecteur3D q = decoupe.Point(k);
        const float coordonnees[3] = {q.x, q.y, q.z};
        for (UINT i = 0; i < m; ++i) v[i] = coordonnees[colonnes[i]];
    }
    return e.valeurs.data();
}

} // namespace NCConsult
