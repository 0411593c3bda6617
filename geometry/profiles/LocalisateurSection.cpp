#include "geometry/profiles/LocalisateurSection.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr float kDeuxPi = 6.2831855f;

std::vector<NCVecteur2D> Sommets(const NCProfil2D& s)
{
    std::vector<NCVecteur2D> v;
    v.reserve(s.GetNombre());
    for (UINT i = 0; i < s.GetNombre(); ++i)
        v.push_back(s.At(i).GetPoint());
    return v;
}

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
        b.push_back(boite);
    }
    return b;
}

LocalisateurSection::LocalisateurSection(const NCProfil2D& section, float tolerance)
    : m_tolerance(tolerance)
    , m_sommets(Sommets(section))
    , m_proches(Boites(m_sommets, tolerance, false))
    , m_bandes(Boites(m_sommets, 0.0f, true))
{
}

int LocalisateurSection::Contient(const NCVecteur2D& p)
{
    const size_t n = m_sommets.size();
    if (n <= 1)
        return 0;
    const float t = m_tolerance;
    for (const unsigned k : m_proches.Candidats({p.x, p.x, p.y, p.y})) {
        const NCVecteur2D& a = m_sommets[k];
        const NCVecteur2D& b = m_sommets[k + 1];
        const bool proche = p.x >= std::min(a.x, b.x) - t && p.x <= std::max(a.x, b.x) + t
                         && p.y >= std::min(a.y, b.y) - t && p.y <= std::max(a.y, b.y) + t;
        if (proche && (a.Distance(p) < t || b.Distance(p) < t || DistancePointSegment2D(a, b, p) < t))
            return 2;
    }
    int enroulement = 0;
    for (const unsigned k : m_bandes.Candidats({0.0f, 0.0f, p.y, p.y})) {
        const NCVecteur2D& a = m_sommets[k];
        const NCVecteur2D& b = m_sommets[k + 1];
        const double gauche = (double(b.x) - a.x) * (double(p.y) - a.y) - (double(p.x) - a.x) * (double(b.y) - a.y);
        if (a.y <= p.y) {
            if (b.y > p.y && gauche > 0.0)
                ++enroulement;
        } else if (b.y <= p.y && gauche < 0.0) {
            --enroulement;
        }
    }
    const double somme = 2.0 * M_PI * std::abs(enroulement);
    return somme >= kDeuxPi - t ? 1 : 0;
}
