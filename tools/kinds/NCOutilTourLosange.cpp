/*
 * Models a rhombic insert from one side length and one angle in radians, plus the inherited nose
 * radius. ConstruitProfil gets the sharp corners from CoinsParallelogramme with the same side
 * twice and passes them to ConstruitPlaquette with the nose radius. SetPlaquette rebuilds the
 * outline, while InitAngle only sets values.
 */
#include "tools/kinds/NCOutilTourLosange.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
constexpr float PI = NCAngle::Pi;
}

NCOutilTourLosange::NCOutilTourLosange() { m_nType = 50; }

int NCOutilTourLosange::Echange(NCFileListe* fichier)
{
    NCOutilTournage::Echange(fichier);
    // The label is "rayon" but the value is the side length, not a radius.
    EchangeReelFini(*fichier, "rayon", m_fCote);
    EchangeAngleFini(*fichier, "angle", m_fAngle);
    if (fichier->IsLecture()) m_nType = 50;
    return 4;
}

bool NCOutilTourLosange::IsValide() const
{
    // The nose radius may not exceed the inscribed circle, half the height of the rhombus: side 20
    // at 30 degrees allows 5. The small margin accepts a radius equal to that limit despite
    // rounding.
    return std::sin(m_fAngle) * m_fCote / 2.0f + 0.00001f >= m_fRayonBout && m_fAngle * 180.0f / PI < 180.0f;
}

bool NCOutilTourLosange::ConstruitProfil()
{
    const std::vector<NCVecteur2D> coins = CoinsParallelogramme(m_fCote, m_fCote, m_fAngle);
    ConstruitPlaquette(coins, m_fRayonBout, coins[2] * 0.5f, coins[2]);
    return true;
}

bool NCOutilTourLosange::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourLosange*>(autre);
    return o && NCOutilTournage::IsEgal(autre) && m_fCote == o->m_fCote && m_fAngle == o->m_fAngle;
}

void NCOutilTourLosange::Copie(const NCOutil* autre)
{
    NCOutilTournage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourLosange*>(autre);
    if (!o) return;
    m_fCote = o->m_fCote;
    m_fAngle = o->m_fAngle;
}

void NCOutilTourLosange::SetPlaquette(float angle, float cote, float rayonBout)
{
    m_fAngle = angle;
    m_fCote = cote;
    m_fRayonBout = rayonBout;
    m_bModifie = true;
    ConstruitProfil();
}

void NCOutilTourLosange::GetPlaquette(float& angle, float& cote, float& rayonBout) const
{
    angle = m_fAngle;
    cote = m_fCote;
    rayonBout = m_fRayonBout;
}

void NCOutilTourLosange::InitAngle(float degres)
{
    // Base defaults come first so that they cannot overwrite the side and angle set next.
    NCOutilTournage::InitDefaut();
    m_fCote = 20.0f;
    m_fAngle = degres * PI / 180.0f;
}
