#include "machine/records/NCCorrLongueur.h"

namespace {

bool Differe(const NCVecteur3D& a, const NCVecteur3D& b) { return a.x != b.x || a.y != b.y || a.z != b.z; }

} // namespace

bool NCCorrLongueur::IsDifferent(const NCCorrLongueur& autre) const
{
    return m_nNumero != autre.m_nNumero || Differe(m_th, autre.m_th) || Differe(m_val, autre.m_val) ||
           Differe(m_v3, autre.m_v3) || Differe(m_v4, autre.m_v4);
}
