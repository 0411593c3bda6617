/*
 * Files the boxes once, in the constructor, then answers each search by gathering indices from the
 * cells that the search box covers. Both steps use Indice, which does not decrease as the
 * coordinate grows, so a box that meets the search box shares a cell with it. A candidate may
 * still lie clear of the search box, which is left to the caller to test.
 */
#pragma once
// Boxes of the plane filed in a uniform grid, so that a search box meets only the boxes of the
// cells it covers. Candidates come back in increasing index order, so that a caller walks them
// in the order of its full loop over the boxes.
#include <algorithm>
#include <cmath>
#include <vector>

class GrilleBoites {
public:
    struct Boite {
        float xmin, xmax, ymin, ymax;
    };

    explicit GrilleBoites(const std::vector<Boite>& boites) : m_vu(boites.size(), 0)
    {
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        for (const Boite& b : boites) {
            if (!std::isfinite(b.xmin) || !std::isfinite(b.xmax) || !std::isfinite(b.ymin) || !std::isfinite(b.ymax)) {
                // A bound that is not finite has no cell, so the grid is given up and each search
                // returns all indices.
                m_toutes = true;
                return;
            }
            x0 = std::min(x0, b.xmin);
            x1 = std::max(x1, b.xmax);
            y0 = std::min(y0, b.ymin);
            y1 = std::max(y1, b.ymax);
        }
        if (boites.empty()) return;
        // About one cell per box: 100 boxes give 10 by 10.
        m_n = std::max<size_t>(1, std::min<size_t>(1024, size_t(std::sqrt(double(boites.size())))));
        m_x0 = x0;
        m_y0 = y0;
        m_px = (x1 - x0) / float(m_n);
        m_py = (y1 - y0) / float(m_n);
        m_cellules.resize(m_n * m_n);
        for (size_t k = 0; k < boites.size(); ++k) {
            const Boite& b = boites[k];
            for (size_t j = Indice(b.ymin, m_y0, m_py), jb = Indice(b.ymax, m_y0, m_py); j <= jb; ++j)
                for (size_t i = Indice(b.xmin, m_x0, m_px), ib = Indice(b.xmax, m_x0, m_px); i <= ib; ++i)
                    m_cellules[j * m_n + i].push_back(unsigned(k));
        }
    }

    // The result refers to m_liste, which the next call overwrites.
    const std::vector<unsigned>& Candidats(const Boite& b)
    {
        m_liste.clear();
        if (m_toutes || !std::isfinite(b.xmin) || !std::isfinite(b.xmax) || !std::isfinite(b.ymin) ||
            !std::isfinite(b.ymax)) {
            for (unsigned k = 0; k < m_vu.size(); ++k) m_liste.push_back(k);
            return m_liste;
        }
        if (m_cellules.empty()) return m_liste;
        // A new stamp for each search lets a box found in several cells count once without
        // clearing m_vu.
        ++m_tampon;
        for (size_t j = Indice(b.ymin, m_y0, m_py), jb = Indice(b.ymax, m_y0, m_py); j <= jb; ++j) {
            for (size_t i = Indice(b.xmin, m_x0, m_px), ib = Indice(b.xmax, m_x0, m_px); i <= ib; ++i) {
                for (unsigned k : m_cellules[j * m_n + i]) {
                    if (m_vu[k] == m_tampon) continue;
                    m_vu[k] = m_tampon;
                    m_liste.push_back(k);
                }
            }
        }
        std::sort(m_liste.begin(), m_liste.end());
        return m_liste;
    }

private:
    // Values outside go to the border cells: with origin 0, step 2 and 4 cells, 5 gives 2, -3
    // gives 0 and 100 gives 3. A null step gives 0.
    size_t Indice(float v, float origine, float pas) const
    {
        if (!(pas > 0.0f)) return 0;
        const float f = (v - origine) / pas;
        if (!(f > 0.0f)) return 0;
        return std::min(size_t(f), m_n - 1);
    }

    bool m_toutes = false;
    size_t m_n = 1;
    float m_x0 = 0.0f, m_y0 = 0.0f, m_px = 0.0f, m_py = 0.0f;
    std::vector<std::vector<unsigned>> m_cellules;
    std::vector<unsigned> m_vu;
    std::vector<unsigned> m_liste;
    unsigned m_tampon = 0;
};
