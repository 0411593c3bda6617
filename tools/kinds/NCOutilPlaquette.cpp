/*
 * Models a cutter from the section of a round insert joined to a body, and turns its dimensions
 * into two outlines. ConstruitProfil draws the section with the body's lower face raised to h1,
 * while GetProfilMonotone draws what the turning inserts sweep, closed down to height 0.
 * SetRayonExterieur and SetDiametreCorps adjust the linked radii together before they rebuild,
 * because the outlines read the stored radii directly.
 */
#include "tools/kinds/NCOutilPlaquette.h"

#include <cmath>

#include "core/files/NCFileListe.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/ValeursFinies.h"

namespace {
// Inconsistent dimensions read from a file must not turn the outline into NaNs.
float Borne(float v) { return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v); }
} // namespace

NCOutilPlaquette::NCOutilPlaquette() { m_nType = 13; }

int NCOutilPlaquette::Echange(NCFileListe* fichier)
{
    NCOutilFraisage::Echange(fichier);
    EchangeReelFini(*fichier, "rb", m_fRayonBout);
    // On reading, "rp" is tried first and a result of 4 counts as found; otherwise "rcp" is read.
    // On writing, the && stops before "rp", so the centre radius goes out as "rcp" alone.
    if (fichier->IsLecture() && EchangeReelFini(*fichier, "rp", m_fRayonCentres) == 4) {
        m_fRayonExterieur = m_fRayonCentres + m_fRayonBout;
    } else {
        EchangeReelFini(*fichier, "rcp", m_fRayonCentres);
        if (fichier->IsLecture()) m_fRayonExterieur = m_fRayonCentres + m_fRayonBout;
    }
    EchangeReelFini(*fichier, "r", m_fRayonCorps);
    EchangeReelFini(*fichier, "h1", m_fHauteur);
    return 4;
}

// The last test caps how far the body may sit inside the outer radius at 1.5 rb, which is tighter
// than R - 2 rb <= r. With R = 20 and rb = 4 the body radius must lie between 14 and 20. A NaN
// fails the comparisons.
bool NCOutilPlaquette::IsValide() const
{
    const float R = m_fRayonExterieur, rb = m_fRayonBout, r = m_fRayonCorps, h1 = m_fHauteur;
    return R > 0.0f && rb > 0.0f && R > 2.0f * rb && r <= R && R - 2.0f * rb <= r && h1 >= 0.0f && h1 <= rb &&
           2.0f * rb <= m_fLongueurTotale && 1.5f * rb >= R - r;
}

bool NCOutilPlaquette::ConstruitProfil()
{
    const float rb = m_fRayonBout, rcp = m_fRayonCentres, h1 = m_fHauteur, L = m_fLongueurTotale;
    NouveauProfil();
    // A body narrower than the inserts' inner edge cannot meet the arc. With R = 20, rb = 4 and r
    // = 10, the edge is at 12, so r becomes 16 and false reports that no point was added.
    if (m_fRayonExterieur - 2.0f * rb > m_fRayonCorps) {
        m_fRayonCorps = m_fRayonExterieur - rb;
        return false;
    }
    const float r = m_fRayonCorps;
    // phi is measured at the insert's centre from straight down to where the circle crosses height
    // h1 on the axis side. The defaults rb = 4, h1 = 3, rcp = 16 give cos phi = 0.25 and P1 at
    // about (12.13, 3).
    const float phi = std::acos(Borne((rb - h1) / rb));
    const NCVecteur2D P1(rcp - rb * std::sin(phi), h1);
    // psi is measured from straight up to where the body's side meets the insert. With r = 17 its
    // sine is 0.25 and P2 is about (17, 7.87).
    const float psi = std::asin(Borne((r - rcp) / rb));
    const NCVecteur2D P2(r, rb * (1.0f + std::cos(psi)));
    AjoutePoint(0.0f, h1, 1);
    AjoutePoint(P1.x, P1.y, 1);
    AjouteArc(NCVecteur2D(rcp, rb), P1, P2, 0.0f, 0);
    AjoutePoint(r, L, 1);
    AjoutePoint(0.0f, L, 1);
    FixeAccroches(L);
    return true;
}

void NCOutilPlaquette::InitDefaut()
{
    m_fRayonBout = 4.0f;
    m_fRayonExterieur = 20.0f;
    m_fRayonCentres = 16.0f;
    m_fRayonCorps = 17.0f;
    m_fHauteur = 3.0f;
    m_fLongueurTotale = 40.0f;
}

bool NCOutilPlaquette::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilPlaquette*>(autre);
    return o && NCOutilFraisage::IsEgal(autre) && m_fRayonBout == o->m_fRayonBout &&
           m_fRayonExterieur == o->m_fRayonExterieur && m_fRayonCorps == o->m_fRayonCorps &&
           m_fHauteur == o->m_fHauteur;
}

void NCOutilPlaquette::Copie(const NCOutil* autre)
{
    NCOutilFraisage::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilPlaquette*>(autre);
    if (!o) return;
    m_fRayonBout = o->m_fRayonBout;
    m_fRayonExterieur = o->m_fRayonExterieur;
    m_fRayonCentres = o->m_fRayonCentres;
    m_fRayonCorps = o->m_fRayonCorps;
    m_fHauteur = o->m_fHauteur;
}

void NCOutilPlaquette::SetDimensions(float longueurTotale, float longueurCoupe, float rayon)
{
    m_fLongueurTotale = longueurTotale;
    m_fRayonExterieur = rayon;
    // The insert radius is kept while it is smaller than the requested radius, and longueurCoupe
    // is then ignored: rb = 4 with rayon = 10 puts centres and body at 6. The profile is not
    // rebuilt here.
    m_fRayonCorps = m_fRayonCentres = rayon - m_fRayonBout;
    if (rayon - m_fRayonBout > 0.0f) return;
    const float v = longueurCoupe / 2.0f;
    m_fRayonBout = m_fRayonExterieur = m_fRayonCorps = m_fRayonCentres = v;
}

void NCOutilPlaquette::GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const
{
    longueurTotale = m_fLongueurTotale;
    // The insert's diameter stands in for the cutting length here, whereas GetLongueurCoupe
    // returns 0.
    longueurCoupe = 2.0f * m_fRayonBout;
    rayon = m_fRayonExterieur;
}

void NCOutilPlaquette::SetParametres(float rayonBout, float rayonCentres, float rayonCorps, float hauteur,
                                     float longueurTotale)
{
    m_fRayonBout = rayonBout;
    m_fRayonCentres = rayonCentres;
    m_fRayonCorps = rayonCorps;
    m_fHauteur = hauteur;
    m_fLongueurTotale = longueurTotale;
    // Must precede the rebuild, whose first test reads the outer radius.
    m_fRayonExterieur = rayonCentres + rayonBout;
    ConstruitProfil();
}

void NCOutilPlaquette::GetParametres(float& rayonBout, float& rayonExterieur, float& rayonCorps, float& hauteur,
                                     float& longueurTotale) const
{
    rayonBout = m_fRayonBout;
    rayonExterieur = m_fRayonExterieur;
    rayonCorps = m_fRayonCorps;
    hauteur = m_fHauteur;
    longueurTotale = m_fLongueurTotale;
}

void NCOutilPlaquette::SetDiametre(float diametre) { SetRayonExterieur(diametre / 2.0f); }

void NCOutilPlaquette::SetRayonExterieur(float rayon)
{
    if (rayon == m_fRayonExterieur) return;
    // Keeps the gap between outer and body radius, so it must run before the outer radius is
    // overwritten: going from R = 20, r = 17 to 30 gives r = 27.
    float r = rayon - (m_fRayonExterieur - m_fRayonCorps);
    if (r <= 0.0f) r = 0.1f;
    m_fRayonCorps = r;
    m_fRayonExterieur = rayon;
    m_fRayonCentres = rayon - m_fRayonBout;
    m_bModifie = true;
    ConstruitProfil();
}

void NCOutilPlaquette::SetDiametreCorps(float diametre)
{
    const float a = diametre / 2.0f;
    if (a == m_fRayonCorps) return;
    if (m_fRayonCorps <= 0.0f) m_fRayonCorps = 0.1f;
    // A body side that still falls within the inserts' width moves alone; beyond it, the centres
    // follow. With rcp = 16 and rb = 4, radius 18 changes just the body, while 25 moves the
    // centres to 25 and R to 29.
    if (a >= m_fRayonCentres - m_fRayonBout && a <= m_fRayonCentres + m_fRayonBout) {
        m_fRayonCorps = a;
    } else {
        m_fRayonCorps = m_fRayonCentres = a;
        m_fRayonExterieur = a + m_fRayonBout;
    }
    m_bModifie = true;
    ConstruitProfil();
}

NCProfilEvolue* NCOutilPlaquette::GetProfilMonotone()
{
    const float rb = m_fRayonBout, rcp = m_fRayonCentres, r = m_fRayonCorps, L = m_fLongueurTotale;
    // Both profiles are freed, so pointers to either taken before this call are no longer valid.
    // The returned envelope stays owned by the tool.
    delete m_pProfil;
    m_pProfil = nullptr;
    delete m_pProfilMonotone;
    m_pProfilMonotone = new NCProfilEvolue;
    NCProfilEvolue& p = *m_pProfilMonotone;
    const NCVecteur2D centre(rcp, rb);
    p.AjoutePoint(0.0f, 0.0f, 0);
    p.AjoutePoint(rcp, 0.0f, 0);
    if (r >= rcp) {
        const float psi = std::asin(Borne((r - rcp) / rb));
        p.AjouteArc(centre, NCVecteur2D(rcp, 0.0f), NCVecteur2D(r, rb * (1.0f + std::cos(psi))), 0, 0);
    } else {
        // A body inside the centre circle leaves the insert's top exposed: the arc runs to its
        // summit, then the outline steps in level to r, which keeps heights from decreasing there.
        p.AjouteArc(centre, NCVecteur2D(rcp, 0.0f), NCVecteur2D(rcp, 2.0f * rb), 0, 0);
        p.AjoutePoint(r, 2.0f * rb, 0);
    }
    p.AjoutePoint(r, L, 1);
    p.AjoutePoint(0.0f, L, 1);
    p.m_point_accroche0 = 0.0f;
    p.m_point_accroche1 = L;
    return m_pProfilMonotone;
}
