#pragma once
// Inside test of many points against one loop, answering as PointDansContour does.
#include <atomic>
#include <cstddef>
#include <vector>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur2D.h"
#include "geometry/tessellation/NCFacetSommetBord.h"

// PointDansContour for many points of one loop, with the same answers. Points farther than a
// margin from every side take the winding number of a ray (signed crossings), which the
// float angle sum equals up to a bounded rounding; the others, and every point when that
// bound could reach the threshold, take the angle sum itself. Only a batch whose angle sums
// would cost more than TERMES_ANGLES_MAX terms takes the winding number past the bound.
// Classe spreads a batch over threads; the loop is copied, so the classifier does not change
// with it.
class NCClasseurContour {
public:
    static constexpr double TERMES_ANGLES_MAX = 2e6;

    explicit NCClasseurContour(NCListeTabFixe<NCFacetSommetBord>& boucle);
    bool Dedans(float u, float v) const;
    void Classe(const std::vector<NCVecteur2D>& points, std::vector<char>& dedans) const;
    // Whether the crossing count gives the angle sum's answers for this loop.
    bool Rapide() const { return m_bRapide; }
    // The points answered so far by the angle sum, each a term a side.
    size_t SommesAngles() const { return m_nSommesAngles.load(std::memory_order_relaxed); }

private:
    bool Dedans(float u, float v, bool parBandes) const;
    bool SommeAngles(float u, float v) const;
    // Farther than the margin from every side; the winding number in w.
    bool Loin(double u, double v, int& w) const;

    std::vector<NCVecteur2D> m_Points;
    bool m_bRapide = false;
    double m_Marge = 0.0;
    double m_Y0 = 0.0;
    double m_HauteurBande = 1.0;
    std::vector<std::vector<int>> m_Bandes; // sides met by each horizontal band (margin included)
    mutable std::atomic<size_t> m_nSommesAngles{0};
};
