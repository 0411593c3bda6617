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
// Classe goes through a batch by rows of equal v: each row meets its band's sides once, sorted
// by their crossings and by the spans of u where they come near it, so a point costs the
// sides near it rather than the whole band. It spreads the angle sums over the computing
// threads (ORVANIX_THREADS). The loop
// is copied, so the classifier does not change with it.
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
    // The point-to-side distances computed so far by the margin test.
    size_t Distances() const { return m_nDistances.load(std::memory_order_relaxed); }

private:
    bool Dedans(float u, float v, bool parBandes) const;
    bool SommeAngles(float u, float v) const;
    // Farther than the margin from every side; the winding number in w.
    bool Loin(double u, double v, int& w) const;
    int Bande(double v) const;
    // The points of one row (indices into points, by increasing u), all at the same v within
    // the bands: their answers in dedans, or their indices appended to sommes when a side is
    // within the margin.
    void ClasseLigne(const std::vector<NCVecteur2D>& points, const size_t* ligne, size_t n, std::vector<char>& dedans,
                     std::vector<size_t>& sommes) const;

    std::vector<NCVecteur2D> m_Points;
    bool m_bRapide = false;
    double m_Marge = 0.0;
    double m_Y0 = 0.0;
    double m_HauteurBande = 1.0;
    std::vector<std::vector<int>> m_Bandes; // sides met by each horizontal band (margin included)
    mutable std::atomic<size_t> m_nSommesAngles{0};
    mutable std::atomic<size_t> m_nDistances{0};
};
