#include "geometry/profiles/DifferenceSections.h"

#include "geometry/profiles/IntersectionsSections.h"
#include "geometry/profiles/LocalisateurSection.h"
#include "geometry/profiles/Vecteurs2D.h"

#include <cmath>
#include <vector>

// Thrown by a walk that meets an inconsistency; the caller catches the integer.
constexpr int PARCOURS_INCOHERENT = 1;

namespace {

UINT Precedent(UINT i, UINT n) { return i == 0 ? n - 2 : i - 1; }
UINT Suivant(UINT i, UINT n) { return i + 1 >= n ? 1 : i + 1; }

// Puts the sections back as they came in, whatever way the walk ends.
class Restauration {
public:
    Restauration(NCProfil2D& a, NCProfil2D& b) : m_a(a), m_b(b), m_copieA(a), m_copieB(b) {}
    ~Restauration()
    {
        m_a = m_copieA;
        m_b = m_copieB;
    }

    const NCProfil2D& GetEntreeA() const { return m_copieA; }

private:
    NCProfil2D& m_a;
    NCProfil2D& m_b;
    NCProfil2D m_copieA;
    NCProfil2D m_copieB;
};

void AjouteCopie(NCListeS<NCProfil2D>& resultat, const NCProfil2D& s)
{
    NCProfil2D& r = *resultat.AjouteElement();
    r = s;
    for (UINT i = 0; i < r.GetNombre(); ++i) r.At(i).m_marque = 0;
}

class Marche {
public:
    Marche(NCProfil2D& a, NCProfil2D& b, NCListeS<NCProfil2D>& resultat, float t)
        : m_a(a), m_b(b), m_resultat(resultat), m_t(t), m_vu(a.GetNombre(), 0), m_dansB(b, t)
    {
    }

    bool Demarre(UINT& depart)
    {
        for (UINT i = 0; i < m_a.GetNombre(); ++i) {
            if (Libre(i)) {
                depart = i;
                return true;
            }
        }
        return false;
    }

    void Parcourt(UINT i)
    {
        const UINT n = m_a.GetNombre();
        // Each step visits a vertex of A or ends the walk, so the steps are bounded.
        for (UINT pas = 0; pas <= 4 * n + 4; ++pas) {
            m_s.AjouteSommet(m_a.At(i), m_t);
            if (Fermee()) {
                AjouteCopie(m_resultat, m_s);
                m_s.RAZ();
                if (!Reprend(i)) return;
                continue;
            }
            if (m_vu[i]) {
                if (m_resultat.GetNombre() == 0) throw PARCOURS_INCOHERENT;
                m_s.RAZ();
                if (!Reprend(i)) return;
                continue;
            }
            m_vu[i] = 1;
            const NCProfil2DInter* x = m_a.At(i).GetInter();
            UINT suite = 0;
            if (x && Quitte(i, *x, suite)) {
                i = suite;
                continue;
            }
            i = i + 1 >= n ? 0 : i + 1;
        }
        throw PARCOURS_INCOHERENT;
    }

private:
    bool Libre(UINT i)
    {
        const NCProfil2DElement& v = m_a.At(i);
        return !m_vu[i] && v.m_marque == 0 && m_dansB.Contient(v.GetPoint()) == 0;
    }

    bool Fermee() const
    {
        const UINT n = m_s.GetNombre();
        return n >= 2 && m_s.At(0).IsProche(m_s.At(n - 1), m_t);
    }

    // Next vertex of A, cycling, that is unvisited, outside B and not a crossing.
    bool Reprend(UINT& i)
    {
        const UINT n = m_a.GetNombre();
        for (UINT k = 1; k <= n; ++k) {
            const UINT j = (i + k) % n;
            if (Libre(j)) {
                i = j;
                return true;
            }
        }
        return false;
    }

    // Decides at crossing vertex i whether the walk leaves A along B; when it does, adds the
    // vertices of B up to the next crossing and gives the index of that crossing on A.
    bool Quitte(UINT i, const NCProfil2DInter& x, UINT& suite)
    {
        const UINT na = m_a.GetNombre();
        const UINT nb = m_b.GetNombre();
        const UINT f = UINT(x.indexB);
        if (f >= nb) throw PARCOURS_INCOHERENT;
        const NCVecteur2D X = m_a.At(i).GetPoint();
        const NCVecteur2D F = m_b.At(f).GetPoint();
        const NCVecteur2D I = Unitaire2D(X - m_a.At(Precedent(i, na)).GetPoint());
        const NCVecteur2D L = Unitaire2D(m_a.At(Suivant(i, na)).GetPoint() - X);
        const NCVecteur2D J = Unitaire2D(F - m_b.At(Precedent(f, nb)).GetPoint());
        const NCVecteur2D N = Unitaire2D(m_b.At(Suivant(f, nb)).GetPoint() - F);
        const int o = SectionEntreDans(m_a, i, m_b, f, m_t);
        const NCVecteur2D M = o == 1 ? N : -J;
        if (L.IsEgal(M, 1e-5f)) return false;
        const double v = Vectoriel2D(I, L);
        const double w = Vectoriel2D(I, M);
        const bool quitte = std::fabs(v - w) < m_t ? m_b.Contient(X, m_t) != 0 : v < w;
        if (!quitte) return false;
        UINT j = f;
        for (UINT pas = 0; pas < nb; ++pas) {
            j = o == 1 ? Suivant(j, nb) : Precedent(j, nb);
            const NCProfil2DElement& v2 = m_b.At(j);
            if (v2.m_marque != 0) {
                const UINT k = UINT(v2.GetInter()->indexA);
                if (k >= na) throw PARCOURS_INCOHERENT;
                suite = k;
                return true;
            }
            m_s.AjouteSommet(v2, m_t);
        }
        throw PARCOURS_INCOHERENT;
    }

    NCProfil2D& m_a;
    NCProfil2D& m_b;
    NCListeS<NCProfil2D>& m_resultat;
    float m_t;
    std::vector<unsigned char> m_vu;
    LocalisateurSection m_dansB; // B does not change during the walk
    NCProfil2D m_s;
};

} // namespace

bool DifferenceSections(NCProfil2D& a, NCProfil2D& b, NCListeS<NCProfil2D>& resultat, float t)
{
    Restauration restauration(a, b);
    NCListeTabFixe<NCProfil2DInter> inters(100);
    const int k = IntersecteSections(a, b, inters, t);
    if (k <= 1 || a.GetNombre() <= 3 || b.GetNombre() <= 3) {
        if (a.EstContenuDans(b, 1e-4f)) {
            resultat.AjouteElement();
            return true;
        }
        AjouteCopie(resultat, restauration.GetEntreeA());
        return false;
    }
    Marche marche(a, b, resultat, t);
    UINT depart = 0;
    if (!marche.Demarre(depart)) {
        // Every vertex of A is a crossing or lies within B: nothing of A remains.
        resultat.AjouteElement();
        return true;
    }
    marche.Parcourt(depart);
    return true;
}
