/*
 * Answers point-in-section queries by filing the edges in two box grids, so that a query tests
 * candidate edges instead of the whole outline. The constructor extracts the vertices first,
 * because both grids are built from them. Contient asks the widened grid first and sums windings
 * from the height bands only when no edge is near.
 */
#include "geometry/profiles/LocalisateurSection.h"

#include "core/geometry/NCAngle.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float kDeuxPi = NCAngle::DeuxPi;

} // namespace

std::vector<GrilleBoites::Boite> LocalisateurSection::Boites(const std::vector<NCVecteur2D>& s, float marge,
                                                             bool bandes)
{
    // Bands span every x, so that a point's horizontal line meets every edge it crosses.
    std::vector<GrilleBoites::Boite> b;
    for (size_t i = 1; i < s.size(); ++i) {
        const NCVecteur2D& p = s[i - 1];
        const NCVecteur2D& q = s[i];
        GrilleBoites::Boite boite{std::min(p.x, q.x) - marge, std::max(p.x, q.x) + marge, std::min(p.y, q.y) - marge,
                                  std::max(p.y, q.y) + marge};
        if (bandes) {
            boite.xmin = 0.0f;
            boite.xmax = 0.0f;
        }
        // Box i - 1 stands for the edge from vertex i - 1 to vertex i, which lets Contient read a
        // candidate k as edge k, k + 1.
        b.push_back(boite);
    }
    return b;
}

LocalisateurSection::LocalisateurSection(const NCProfil2D& section, float tolerance)
    : m_tolerance(tolerance), m_sommets(SommetsProfil2D(section)), m_proches(Boites(m_sommets, tolerance, false)),
      m_bandes(Boites(m_sommets, 0.0f, true))
{
}

// Gives 2 within the tolerance of an edge, 1 inside, 0 outside or with fewer than two vertices.
int LocalisateurSection::Contient(const NCVecteur2D& p)
{
    const size_t n = m_sommets.size();
    if (n <= 1) return 0;
    const float t = m_tolerance;
    for (const unsigned k : m_proches.Candidats({p.x, p.x, p.y, p.y}))
        if (ProcheArete2D(m_sommets[k], m_sommets[k + 1], p, t)) return 2;
    int enroulement = 0;
    for (const unsigned k : m_bandes.Candidats({0.0f, 0.0f, p.y, p.y}))
        enroulement += EnroulementArete2D(m_sommets[k], m_sommets[k + 1], p);
    const double somme = 2.0 * M_PI * std::abs(enroulement);
    return somme >= kDeuxPi - t ? 1 : 0;
}
