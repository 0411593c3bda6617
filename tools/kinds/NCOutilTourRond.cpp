/*
 * Describes a round turning insert by one diameter, from which the outline and nose radius are
 * derived. Reading a file and SetDiametre both recompute the radius, and the setters rebuild the
 * outline at once, so the profile follows the stored diameter.
 */
#include "tools/kinds/NCOutilTourRond.h"

#include "core/files/NCFileListe.h"
#include "geometry/profiles/ValeursFinies.h"

NCOutilTourRond::NCOutilTourRond() { m_nType = 22; }

int NCOutilTourRond::Echange(NCFileListe* fichier)
{
    NCOutilTournage::Echange(fichier);
    EchangeReelFini(*fichier, "diametre", m_fDiametre);
    // The radius is derived again after a read, replacing whatever the base class loaded: a
    // diameter of 6 gives 3.
    if (fichier->IsLecture()) m_fRayonBout = m_fDiametre / 2.0f;
    return 4;
}

bool NCOutilTourRond::ConstruitProfil()
{
    const float d = m_fDiametre;
    const std::vector<NCVecteur2D> coins = {NCVecteur2D(0.0f, 0.0f), NCVecteur2D(d, 0.0f), NCVecteur2D(d, d),
                                            NCVecteur2D(0.0f, d)};
    const NCVecteur2D centre(d / 2.0f, d / 2.0f);
    // The circle is a square with heavily rounded corners. Stopping 0.01 short of half the side
    // keeps a short straight piece between arcs: for 6, a radius of 2.99 leaves 0.02.
    ConstruitPlaquette(coins, d / 2.0f - 0.01f, centre, centre);
    return true;
}

void NCOutilTourRond::InitDefaut()
{
    NCOutilTournage::InitDefaut();
    m_fDiametre = 6.0f;
}

bool NCOutilTourRond::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourRond*>(autre);
    return o && NCOutilTournage::IsEgal(autre) && m_fDiametre == o->m_fDiametre;
}

void NCOutilTourRond::Copie(const NCOutil* autre)
{
    NCOutilTournage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourRond*>(autre);
    if (o) m_fDiametre = o->m_fDiametre;
}

void NCOutilTourRond::SetPlaquette(float diametre, float, float)
{
    m_fDiametre = diametre;
    m_bModifie = true;
    ConstruitProfil();
}

void NCOutilTourRond::GetPlaquette(float& diametre, float& b, float& c) const
{
    diametre = m_fDiametre;
    b = m_fDiametre;
    c = m_fRayonBout;
}

bool NCOutilTourRond::SetDiametre(float diametre)
{
    if (!SetReel(m_fDiametre, diametre)) return false;
    m_fRayonBout = m_fDiametre / 2.0f;
    ConstruitProfil();
    return true;
}
