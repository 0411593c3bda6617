/*
 * Models a parallelogram insert with two side lengths and one angle, kept in radians.
 * ConstruitProfil gets the corners from CoinsParallelogramme and rounds them through
 * ConstruitPlaquette with the inherited nose radius. SetPlaquette and SetAngle end in a rebuild,
 * whereas InitAngle sets the fields alone.
 */
#include "tools/kinds/NCOutilTourParall.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {

constexpr float PI = NCAngle::Pi;

} // namespace

NCOutilTourParall::NCOutilTourParall() { m_nType = 51; }

int NCOutilTourParall::Echange(NCFileListe* fichier)
{
    NCOutilTournage::Echange(fichier);
    EchangeReelFini(*fichier, "rayon1", m_fCote1);
    EchangeReelFini(*fichier, "rayon2", m_fCote2);
    EchangeAngleFini(*fichier, "angle", m_fAngle);
    // Restores the fixed type code whatever the base exchange left in it.
    if (fichier->IsLecture()) m_nType = 51;
    return 4;
}

bool NCOutilTourParall::IsValide() const
{
    const float s = std::sin(m_fAngle);
    // Both heights must hold the nose circle, so the shorter side decides: 20 by 15 at 30 degrees
    // gives limits of 5 and 3.75, hence 3.75. The last test keeps the angle just under 180
    // degrees.
    return s * m_fCote1 / 2.0f + 0.00001f >= m_fRayonBout && s * m_fCote2 / 2.0f + 0.00001f >= m_fRayonBout &&
           m_fAngle * 180.0f / PI <= 180.0f - 0.00001f;
}

bool NCOutilTourParall::ConstruitProfil()
{
    const std::vector<NCVecteur2D> coins = CoinsParallelogramme(m_fCote1, m_fCote2, m_fAngle);
    ConstruitPlaquette(coins, m_fRayonBout, coins[2] * 0.5f, coins[2]);
    return true;
}

bool NCOutilTourParall::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourParall*>(autre);
    return o && NCOutilTournage::IsEgal(autre) && m_fCote1 == o->m_fCote1 && m_fCote2 == o->m_fCote2 &&
           m_fAngle == o->m_fAngle;
}

void NCOutilTourParall::Copie(const NCOutil* autre)
{
    NCOutilTournage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourParall*>(autre);
    if (!o) return;
    m_fCote1 = o->m_fCote1;
    m_fCote2 = o->m_fCote2;
    m_fAngle = o->m_fAngle;
}

void NCOutilTourParall::SetPlaquette(float angle, float cote, float rayonBout)
{
    m_fAngle = angle;
    // One length sets both sides, which makes the insert a rhombus. GetPlaquette returns only the
    // first side, so passing its values back here turns 20 by 15 into 20 by 20.
    m_fCote1 = m_fCote2 = cote;
    m_fRayonBout = rayonBout;
    m_bModifie = true;
    ConstruitProfil();
}

void NCOutilTourParall::GetPlaquette(float& angle, float& cote, float& rayonBout) const
{
    angle = m_fAngle;
    cote = m_fCote1;
    rayonBout = m_fRayonBout;
}

void NCOutilTourParall::InitAngle(float degres)
{
    // Runs first, since the lines below replace whatever defaults it sets for these fields.
    NCOutilTournage::InitDefaut();
    m_fCote1 = 20.0f;
    m_fCote2 = 15.0f;
    m_fAngle = degres * PI / 180.0f;
    m_nType = 51;
}

bool NCOutilTourParall::SetAngle(float degres)
{
    // Converts degrees to the stored radians, 90 becoming about 1.571; the outline is rebuilt only
    // if SetReel returns true.
    if (!SetReel(m_fAngle, degres * PI / 180.0f)) return false;
    ConstruitProfil();
    return true;
}
