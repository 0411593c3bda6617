// Envelopes of profiles of revolution: one level sweep shared by three builders.
#include "geometry/profiles/NCIterateurArc2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "geometry/profiles/NCProfilEvolue_Point.h"
#include "geometry/profiles/NCVecteur2DV.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <vector>

namespace {

// Heights closer than this share one level, and Classe uses the same value to tell a segment end
// from its interior. The 0.01f literals in CollecteNiveaux do not follow it.
constexpr float kE = 0.01f;

// Selects the crossing test and the rules of Classe: Pleine keeps only the greatest x on each side
// of a level, the other two also keep the least.
enum class Constructeur { Pleine, Simple, Creuse };

// Levels collected so far, with a sorted index of their heights for the "within e" search.
class Niveaux {
public:
    bool Existe(float y) const
    {
        // The index gives the first height that could match, and the strict test decides: with
        // 5.000 stored, 5.006 is found and 5.020 is not.
        auto it = m_hauteurs.lower_bound(y - kE);
        for (; it != m_hauteurs.end() && *it <= y + kE; ++it) {
            if (std::fabs(*it - y) < kE) return true;
        }
        return false;
    }
    // Both containers must be fed together: the list keeps the order of discovery, the index
    // serves only the search.
    void Ajoute(float y)
    {
        m_liste.emplace_back(y);
        m_hauteurs.insert(y);
    }
    // The first height found stands for its neighbours and is not averaged, so segment order
    // matters: 5.000 absorbs 5.008, but 5.016 then opens a new level.
    void AjouteSiNouveau(float y)
    {
        if (!Existe(y)) Ajoute(y);
    }
    std::vector<NCProfilEvolue_Point>& Liste() { return m_liste; }

private:
    std::vector<NCProfilEvolue_Point> m_liste;
    std::multiset<float> m_hauteurs;
};

std::vector<NCSegment2D> CopieSegments(const NCListeTabFixe<NCSegment2D>& segments)
{
    std::vector<NCSegment2D> v;
    const UINT n = segments.GetNombre();
    v.reserve(n);
    for (UINT i = 0; i < n; ++i) v.push_back(ElementDe(segments, i));
    return v;
}

struct Boite {
    float xmin, xmax, ymin, ymax;
};

Boite BoiteDe(const NCSegment2D& s)
{
    return {std::min(s.m_p0.x, s.m_p1.x), std::max(s.m_p0.x, s.m_p1.x), std::min(s.m_p0.y, s.m_p1.y),
            std::max(s.m_p0.y, s.m_p1.y)};
}

// Boxes overlap within a margin that only guards against rounding: a crossing found by the
// exact test always lies in both boxes.
bool BoitesProches(const Boite& a, const Boite& b, float marge)
{
    return a.xmin <= b.xmax + marge && b.xmin <= a.xmax + marge && a.ymin <= b.ymax + marge && b.ymin <= a.ymax + marge;
}

float Marge(const Boite& a)
{
    // Float spacing grows with the coordinates, so the margin does too: for a largest coordinate
    // of 1000 it is 0.001 + 0.01 = 0.011.
    const float m = std::max({std::fabs(a.xmin), std::fabs(a.xmax), std::fabs(a.ymin), std::fabs(a.ymax)});
    return 1e-3f + m * 1e-5f;
}

// Segments filed by height in buckets, so that a height range only meets the segments that
// reach it. Visits give the segments in list order, as the full loops of the sweep would.
class GrilleHauteurs {
public:
    GrilleHauteurs(const std::vector<NCSegment2D>& segs, float marge) : m_vu(segs.size(), 0)
    {
        float ymin = 1e30f, ymax = -1e30f;
        for (const NCSegment2D& s : segs) {
            for (float y : {s.m_p0.y, s.m_p1.y}) {
                // A height that is not finite has no bucket; the grid then gives up filing and
                // each query returns the full list.
                if (!std::isfinite(y)) {
                    m_toutes = true;
                    return;
                }
                ymin = std::min(ymin, y);
                ymax = std::max(ymax, y);
            }
        }
        // One bucket a segment, at least one and at most 8192. Four segments spanning heights 0 to
        // 100 with a margin of 0.021 get buckets of 100.042 / 4, about 25.01.
        const size_t n = std::max<size_t>(1, std::min<size_t>(segs.size(), 8192));
        m_y0 = ymin - marge;
        m_pas = (ymax - ymin + 2 * marge) / float(n);
        // Written as a negation so that NaN is caught as well. An empty list also ends here, since
        // ymax stays below ymin, and queries then return nothing.
        if (!(m_pas > 0.0f)) {
            m_toutes = true;
            return;
        }
        m_seaux.resize(n);
        for (size_t k = 0; k < segs.size(); ++k) {
            const NCSegment2D& s = segs[k];
            const size_t a = Seau(std::min(s.m_p0.y, s.m_p1.y) - marge);
            const size_t b = Seau(std::max(s.m_p0.y, s.m_p1.y) + marge);
            // A segment is filed in each bucket that its widened range touches, so a tall one
            // appears several times and Candidats has to remove the repeats.
            for (size_t i = a; i <= b; ++i) m_seaux[i].push_back(unsigned(k));
        }
    }

    // The segments filed in the buckets of [ylo, yhi], in increasing list order.
    const std::vector<unsigned>& Candidats(float ylo, float yhi)
    {
        // The returned reference is to this shared list, which the next call overwrites. It may
        // hold segments that share a bucket without reaching the range, so callers still test each
        // one.
        m_liste.clear();
        if (m_toutes) {
            for (unsigned k = 0; k < m_vu.size(); ++k) m_liste.push_back(k);
            return m_liste;
        }
        // A new stamp makes the marks of earlier queries stale without clearing m_vu. Stamps start
        // at 1, as 0 means never seen.
        ++m_tampon;
        for (size_t i = Seau(ylo), b = Seau(yhi); i <= b; ++i) {
            for (unsigned k : m_seaux[i]) {
                if (m_vu[k] == m_tampon) continue;
                m_vu[k] = m_tampon;
                m_liste.push_back(k);
            }
        }
        // Buckets mix the order. List order matters to the callers because the first height found
        // makes the level and the first segment wins on equal x.
        std::sort(m_liste.begin(), m_liste.end());
        return m_liste;
    }

private:
    size_t Seau(float y) const
    {
        const float f = (y - m_y0) / m_pas;
        // Heights below the grid, and NaN, fall in the first bucket; those above it are held to
        // the last one.
        if (!(f > 0.0f)) return 0;
        const size_t i = size_t(f);
        return std::min(i, m_seaux.size() - 1);
    }

    bool m_toutes = false;
    float m_y0 = 0.0f;
    float m_pas = 0.0f;
    std::vector<std::vector<unsigned>> m_seaux;
    std::vector<unsigned> m_vu;
    std::vector<unsigned> m_liste;
    unsigned m_tampon = 0;
};

// Steps 1 and 2: levels at the segment ends and at the crossings.
void CollecteNiveaux(const std::vector<NCSegment2D>& segs, Constructeur c, Niveaux& niveaux, float& ya, float& yb)
{
    // The inverted range means that no segment end lies near the axis. Only the hollow builder
    // narrows it; for the others ya stays above yb.
    ya = 1e8f;
    yb = -1e8f;
    GrilleHauteurs grille(segs, 2 * kE + 1e-3f);
    std::vector<Boite> boites;
    boites.reserve(segs.size());
    for (const NCSegment2D& s : segs) boites.push_back(BoiteDe(s));
    for (size_t k = 0; k < segs.size(); ++k) {
        const NCSegment2D& s = segs[k];
        niveaux.AjouteSiNouveau(s.m_p0.y);
        // A near-level segment gives one level at most. If 5.006 was absorbed by level 5.000, an
        // upper end at 5.012 would otherwise open a second one.
        if (!(std::fabs(s.m_p0.y - s.m_p1.y) <= kE)) niveaux.AjouteSiNouveau(s.m_p1.y);
        if (c == Constructeur::Creuse) {
            for (const NCVecteur2D& p : {s.m_p0, s.m_p1}) {
                if (p.x < 0.01f) {
                    if (p.y < ya) ya = p.y;
                    if (p.y > yb) yb = p.y;
                }
            }
        }
        const Boite& bs = boites[k];
        const float marge = Marge(bs);
        // Pairs that can cross, or pass the height prefilter, overlap in height within e.
        for (const unsigned m : grille.Candidats(bs.ymin - 2 * kE - marge, bs.ymax + 2 * kE + marge)) {
            // The segment itself and the pairs already met in the other order are not excluded; a
            // height found again is dropped by AjouteSiNouveau.
            const NCSegment2D& t = segs[m];
            const Boite& bt = boites[m];
            NCVecteur2D i;
            bool trouve = false;
            switch (c) {
            case Constructeur::Simple: trouve = BoitesProches(bs, bt, marge) && IntersectionSegments2D(s, t, i); break;
            case Constructeur::Pleine:
                // Reads m_p0 as the lower end and m_p1 as the upper, as Classe does, so the
                // segments must be oriented upwards or a crossing could be missed.
                trouve = s.m_p1.y + kE >= t.m_p0.y && t.m_p1.y + kE >= s.m_p0.y && BoitesProches(bs, bt, marge) &&
                         IntersectionSegments2D(s, t, i);
                break;
            case Constructeur::Creuse:
                // The boxes are compared without a margin here, so two segments whose boxes do not
                // touch give no level, even when the gap is within the 0.01 tolerance of the
                // crossing test.
                trouve = bs.xmin <= bt.xmax && bt.xmin <= bs.xmax && bs.ymin <= bt.ymax && bt.ymin <= bs.ymax &&
                         IntersectionSegments2DTol(s, t, i, 0.01f);
                break;
            }
            if (trouve) niveaux.AjouteSiNouveau(i.y);
        }
    }
}

void OffreMax(float x, float& valeur, unsigned char& flag, unsigned char f)
{
    // The comparison is strict, so on equal x the first segment keeps its flag, and a NaN is not
    // taken.
    if (x > valeur) {
        valeur = x;
        flag = f;
    }
}

void OffreMin(float x, float& valeur, unsigned char& flag, unsigned char f)
{
    if (x < valeur) {
        valeur = x;
        flag = f;
    }
}

void OffreHaut(NCProfilEvolue_Point& n, float x, unsigned char f, Constructeur c)
{
    // The Haut fields describe the outline just above a level, the Bas fields just below. One x is
    // offered as both bounds, so a level met by a single segment ends with equal bounds, which the
    // builders later test for.
    OffreMax(x, n.xMaxHaut, n.flagMaxHaut, f);
    // The hollow builder keeps one flag a side, the flag of the greatest value.
    OffreMin(x, n.xMinHaut, c == Constructeur::Creuse ? n.flagMaxHaut : n.flagMinHaut, f);
}

void OffreBas(NCProfilEvolue_Point& n, float x, unsigned char f, Constructeur c)
{
    OffreMax(x, n.xMaxBas, n.flagMaxBas, f);
    // For Creuse both offers write flagMaxBas, so the flag that remains is that of the last
    // segment to move either bound.
    OffreMin(x, n.xMinBas, c == Constructeur::Creuse ? n.flagMaxBas : n.flagMinBas, f);
}

// Step 4: what each segment leaves on one level.
void Classe(NCProfilEvolue_Point& n, const std::vector<NCSegment2D>& segs, Constructeur c,
            const std::vector<unsigned>& candidats)
{
    for (const unsigned k : candidats) {
        const NCSegment2D& s = segs[k];
        const float y0 = s.m_p0.y, y1 = s.m_p1.y, x0 = s.m_p0.x, x1 = s.m_p1.x;
        const unsigned char f = s.m_flag;
        // The level cuts the segment away from its ends, so the outline continues on both sides.
        // From (10, 0) to (20, 10), level 4 gives x = 10 + 4 * 10 / 10 = 14. The condition also
        // keeps the divisor above zero.
        if (y0 + kE < n.y && n.y < y1 - kE) {
            const float x = x0 + (n.y - y0) * (x1 - x0) / (y1 - y0);
            if (c == Constructeur::Pleine) {
                OffreMax(x, n.xMaxHaut, n.flagMaxHaut, f);
                OffreMax(x, n.xMaxBas, n.flagMaxBas, f);
            } else {
                OffreHaut(n, x, f, c);
                OffreBas(n, x, f, c);
            }
            continue;
        }
        const bool auBas = y0 - kE < n.y && n.y < y0 + kE;
        const bool auHaut = y1 - kE < n.y && n.y < y1 + kE;
        if (c == Constructeur::Simple) {
            const bool horizontal = std::fabs(y1 - y0) < kE;
            // The direction of a level segment chooses the side, and the smaller x is offered
            // either way: (2, 5) to (8, 5) offers 2 above, (8, 5) to (2, 5) offers 2 below.
            if (horizontal) {
                if (!auBas) continue;
                if (x0 < x1)
                    OffreHaut(n, x0, f, c);
                else
                    OffreBas(n, x1, f, c);
                continue;
            }
            if (auBas) {
                unsigned char g = f;
                // When the segment just before in the list is level, runs towards greater x and
                // ends here, the corner takes its flag. This relies on the list keeping the order
                // of the profile.
                if (k > 0) {
                    const NCSegment2D& p = segs[k - 1];
                    if (std::fabs(p.m_p1.y - p.m_p0.y) < kE && p.m_p0.x < p.m_p1.x && p.m_p1.Distance(s.m_p0) < kE)
                        g = p.m_flag;
                }
                OffreHaut(n, x0, g, c);
                continue;
            }
            if (auHaut) OffreBas(n, x1, f, c);
            continue;
        }
        // For Pleine and Creuse a near-level segment leaves no bound of its own; the ends of its
        // steeper neighbours mark the step.
        if (!(y1 - y0 > kE)) continue;
        // A segment starting at the level exists only above it, one ending there only below. For a
        // very short one the start wins: with ends at 5.000 and 5.015, level 5.008 is near both
        // and gets only the upper side.
        if (auBas) {
            if (c == Constructeur::Pleine)
                OffreMax(x0, n.xMaxHaut, n.flagMaxHaut, f);
            else
                OffreHaut(n, x0, f, c);
        } else if (auHaut) {
            if (c == Constructeur::Pleine)
                OffreMax(x1, n.xMaxBas, n.flagMaxBas, f);
            else
                OffreBas(n, x1, f, c);
        }
    }
}

std::vector<NCProfilEvolue_Point> Balayage(const std::vector<NCSegment2D>& segs, Constructeur c, float& ya, float& yb)
{
    Niveaux niveaux;
    CollecteNiveaux(segs, c, niveaux, ya, yb);
    // The levels are moved out, so niveaux must not be used again. They come in order of
    // discovery, while the outputs need them from bottom to top.
    std::vector<NCProfilEvolue_Point> liste = std::move(niveaux.Liste());
    // The gnome sort of the levels exchanges only strictly higher levels: a stable sort.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const NCProfilEvolue_Point& a, const NCProfilEvolue_Point& b) { return a.y < b.y; });
    // A segment leaves something on a level only within e of its height range.
    GrilleHauteurs grille(segs, 2 * kE + 1e-3f);
    for (NCProfilEvolue_Point& n : liste) Classe(n, segs, c, grille.Candidats(n.y - 2 * kE, n.y + 2 * kE));
    return liste;
}

// Turns the segment flag back into a cutting flag, the reverse of the mapping in Segmente, where
// coupant 0 is passed as 1.
int FlagCoupant(unsigned char source) { return source == 0 ? 1 : 0; }

// Output with the skip test: equal to the last point, or x unset.
class Sortie {
public:
    explicit Sortie(NCProfilEvolue& p) : m_profil(p) {}
    void Ajoute(float x, float y, int flag)
    {
        m_profil.AjoutePoint(x, y, flag);
        m_x = x;
        m_y = y;
        m_vide = false;
    }
    void AjouteFiltre(float x, float y, int flag)
    {
        // Rejects unset bounds, and NaN too because the test is negated.
        if (!(x > -1e8f && x < 1e8f)) return;
        // Exact equality is enough: a segment passing through a level stores the same computed x
        // on both sides, and the second point is dropped.
        if (!m_vide && x == m_x && y == m_y) return;
        Ajoute(x, y, flag);
    }
    bool EgalDernier(float x, float y) const { return !m_vide && x == m_x && y == m_y; }

private:
    NCProfilEvolue& m_profil;
    float m_x = 0.0f;
    float m_y = 0.0f;
    bool m_vide = true;
};

// Outer and inner outline: the first two points, up the outside, down the inside.
void SortieDouble(NCProfilEvolue& p, const std::vector<NCProfilEvolue_Point>& niveaux, bool flagsParCote)
{
    if (niveaux.empty()) return;
    auto fMaxHaut = [&](const NCProfilEvolue_Point& n) { return FlagCoupant(n.flagMaxHaut); };
    auto fMaxBas = [&](const NCProfilEvolue_Point& n) { return FlagCoupant(n.flagMaxBas); };
    // With flagsParCote the inner points read the flagMax fields, because the hollow sweep writes
    // the flag of the least x there.
    auto fMinHaut = [&](const NCProfilEvolue_Point& n) {
        return FlagCoupant(flagsParCote ? n.flagMaxHaut : n.flagMinHaut);
    };
    auto fMinBas = [&](const NCProfilEvolue_Point& n) {
        return FlagCoupant(flagsParCote ? n.flagMaxBas : n.flagMinBas);
    };
    Sortie s(p);
    // The first two points are appended even when they repeat each other, but never unset.
    const NCProfilEvolue_Point& bas = niveaux.front();
    if (bas.xMinHaut > -1e8f && bas.xMinHaut < 1e8f) s.Ajoute(bas.xMinHaut, bas.y, fMinHaut(bas));
    if (bas.xMaxHaut > -1e8f && bas.xMaxHaut < 1e8f) s.Ajoute(bas.xMaxHaut, bas.y, fMaxHaut(bas));
    // Going up, the lower side of a level comes before its upper side; the way down reverses this.
    // Walls at x 2 and 5 between heights 0 and 10 give (2, 0), (5, 0), (5, 10), (2, 10), (2, 0), a
    // closed outline.
    for (const NCProfilEvolue_Point& n : niveaux) {
        s.AjouteFiltre(n.xMaxBas, n.y, fMaxBas(n));
        s.AjouteFiltre(n.xMaxHaut, n.y, fMaxHaut(n));
    }
    for (auto it = niveaux.rbegin(); it != niveaux.rend(); ++it) {
        s.AjouteFiltre(it->xMinHaut, it->y, fMinHaut(*it));
        s.AjouteFiltre(it->xMinBas, it->y, fMinBas(*it));
    }
}

} // namespace

void NCProfilEvolue::Segmente(NCListeTabFixe<NCSegment2D>& segments) const
{
    // The target list is emptied first, so two profiles cannot be gathered by calling this twice
    // on one list.
    segments.RAZ();
    NCVecteur2DV precedent;
    auto ajoute = [&](const NCVecteur2D& p, int coupantElement) {
        // The first point only sets the start, and the last is not joined back to it. A segment
        // takes the flag of the element it arrives at.
        if (precedent.IsValide()) {
            NCSegment2D s(p, precedent, coupantElement == 0 ? 1 : 0);
            s.Oriente();
            *segments.AjouteElement() = s;
        }
        precedent = p;
    };
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = At(i);
        if (e.m_type == 0) {
            ajoute(e.m_point, e.coupant);
            continue;
        }
        // The line from the previous point to the arc's first step also becomes a segment, with
        // the arc's flag.
        for (NCIterateurArc2D it(e.m_arc, 0.1f); !it.EstFin(); it.Avance()) ajoute(PointSurArc2D(it), e.coupant);
    }
}

void NCProfilEvolue::CalculeEnveloppePleine(const NCListeTabFixe<NCSegment2D>& segments)
{
    const std::vector<NCSegment2D> segs = CopieSegments(segments);
    RAZ();
    float ya = 0.0f, yb = 0.0f;
    const std::vector<NCProfilEvolue_Point> niveaux = Balayage(segs, Constructeur::Pleine, ya, yb);
    if (niveaux.empty()) return;
    Sortie s(*this);
    // The solid is closed on the axis at both ends: a single wall at x 5 from height 0 to 10 gives
    // (0, 0), (5, 0), (5, 10), (0, 10).
    s.Ajoute(0.0f, niveaux.front().y, 1);
    for (const NCProfilEvolue_Point& n : niveaux) {
        s.AjouteFiltre(n.xMaxBas, n.y, FlagCoupant(n.flagMaxBas));
        s.AjouteFiltre(n.xMaxHaut, n.y, FlagCoupant(n.flagMaxHaut));
    }
    const float yHaut = niveaux.back().y;
    // Skipped when the outline already ends on the axis, which would repeat the point.
    if (!s.EgalDernier(0.0f, yHaut)) s.Ajoute(0.0f, yHaut, 1);
}

void NCProfilEvolue::CalculeEnveloppe(const NCListeTabFixe<NCSegment2D>& segments)
{
    const std::vector<NCSegment2D> segs = CopieSegments(segments);
    RAZ();
    float ya = 0.0f, yb = 0.0f;
    std::vector<NCProfilEvolue_Point> niveaux = Balayage(segs, Constructeur::Simple, ya, yb);
    if (niveaux.empty()) return;
    // Simple means that no level has two distinct x on one side, as for an outline without an
    // inner wall. The inside is then taken down to the axis.
    bool simple = true;
    for (const NCProfilEvolue_Point& n : niveaux) {
        if ((n.IsHautDefini() && n.xMaxHaut - n.xMinHaut > 0.001f) ||
            (n.IsBasDefini() && n.xMaxBas - n.xMinBas > 0.001f))
            simple = false;
    }
    if (simple) {
        for (NCProfilEvolue_Point& n : niveaux) {
            if (n.IsHautDefini() && n.xMaxHaut - n.xMinHaut < 0.0001f) n.xMinHaut = 0.0f;
            if (n.IsBasDefini() && n.xMaxBas - n.xMinBas < 0.0001f) n.xMinBas = 0.0f;
        }
    } else {
        // Otherwise the inside is opened to the axis only between the first and last levels that
        // touch it.
        int premier = -1, dernier = -1;
        for (size_t i = 0; i < niveaux.size(); ++i) {
            if (niveaux[i].xMinBas <= 0.001f || niveaux[i].xMinHaut <= 0.001f) {
                if (premier < 0) premier = int(i);
                dernier = int(i);
            }
        }
        if (premier >= 0) {
            // The outer sides of the two end levels lie outside that span and keep their bounds.
            // With contacts at indices 1 and 3, the upper sides of 1 and 2 and the lower sides of
            // 2 and 3 become 0.
            for (int i = premier; i < dernier; ++i) niveaux[size_t(i)].xMinHaut = 0.0f;
            for (int i = premier + 1; i <= dernier; ++i) niveaux[size_t(i)].xMinBas = 0.0f;
        }
    }
    SortieDouble(*this, niveaux, false);
}

void NCProfilEvolue::CalculeEnveloppeCreuse(const NCListeTabFixe<NCSegment2D>& segments)
{
    const std::vector<NCSegment2D> segs = CopieSegments(segments);
    RAZ();
    float ya = 0.0f, yb = 0.0f;
    std::vector<NCProfilEvolue_Point> niveaux = Balayage(segs, Constructeur::Creuse, ya, yb);
    if (niveaux.empty()) return;
    for (NCProfilEvolue_Point& n : niveaux) {
        for (const NCSegment2D& s : segs) {
            // A segment rising less than kE left no bound in Classe; it is used here for its flag
            // only.
            if (!(s.m_p1.y - s.m_p0.y < kE)) continue;
            for (const float m : {std::max(s.m_p0.x, s.m_p1.x), std::min(s.m_p0.x, s.m_p1.x)}) {
                if (std::fabs(n.xMaxHaut - m) < kE && n.xMaxHaut - kE > n.xMaxBas) n.flagMaxBas = s.m_flag;
                if (std::fabs(n.xMaxBas - m) < kE && n.xMaxBas - kE > n.xMaxHaut) n.flagMaxHaut = s.m_flag;
                if (std::fabs(n.xMinBas - m) < kE && n.xMinBas - kE > n.xMinHaut) n.flagMaxHaut = s.m_flag;
            }
        }
    }
    if (ya < yb) {
        for (NCProfilEvolue_Point& n : niveaux) {
            // Each side is tested kE away from its level. With ya 0 and yb 10, level 0 is opened
            // only above and level 10 only below.
            if (ya < n.y + kE && n.y + kE < yb) n.xMinHaut = 0.0f;
            if (ya < n.y - kE && n.y - kE < yb) n.xMinBas = 0.0f;
        }
    }
    // Judged after the opening above, so the bounds just set to 0 count as touching the axis.
    // Equality can be exact because a lone x was stored in both bounds.
    bool simple = true;
    bool toucheAxe = false;
    for (const NCProfilEvolue_Point& n : niveaux) {
        if ((n.IsHautDefini() && n.xMinHaut != n.xMaxHaut) || (n.IsBasDefini() && n.xMinBas != n.xMaxBas))
            simple = false;
        if (n.xMinBas <= 0.001f) toucheAxe = true;
    }
    if (simple || toucheAxe) {
        for (NCProfilEvolue_Point& n : niveaux) {
            // Without any contact near the axis ya is still above yb, so no level passes and the
            // bounds stay as they are.
            if (!(ya <= n.y && n.y <= yb)) continue;
            if (n.IsHautDefini() && n.xMinHaut == n.xMaxHaut) n.xMinHaut = 0.0f;
            if (n.IsBasDefini() && n.xMinBas == n.xMaxBas) n.xMinBas = 0.0f;
        }
    }
    SortieDouble(*this, niveaux, true);
}

void NCProfilEvolue::EnveloppeProfils(const NCProfilEvolue* a, const NCProfilEvolue* b)
{
    // With no profile given, this one is left unchanged.
    if (!a && !b) return;
    NCListeTabFixe<NCSegment2D> segments(100);
    if (a && b) {
        a->Segmente(segments);
        // A separate list is needed because Segmente empties the one it is given.
        NCListeTabFixe<NCSegment2D> autres(100);
        b->Segmente(autres);
        const UINT n = autres.GetNombre();
        for (UINT i = 0; i < n; ++i) *segments.AjouteElement() = ElementDe(autres, i);
    } else {
        (a ? a : b)->Segmente(segments);
    }
    // This profile is cleared only inside this call, after a and b have been cut into segments, so
    // either of them may be this same profile.
    CalculeEnveloppePleine(segments);
}
