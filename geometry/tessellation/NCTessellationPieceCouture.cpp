// Sewing of the part's contours: segments of neighbouring surfaces that run along the same
// edge become partners, their ends moved together, long edges split at T-junctions; then
// solids, boundary vertices and the records of what stayed free.
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/models/parts/NCModel.h"
#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/NCSewError.h"
#include "geometry/tessellation/NCTessellationPiece.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/tessellation/SommetsCoin.h"

namespace {

// The repeated attempts multiply their tolerance by 1, 2 and so on up to this number, so the last
// one accepts gaps ten times as wide as the first.
constexpr int kEssaisMax = 10;
// Guards against a sweep that would split without end (each split needs room on both sides,
// so real parts stop long before).
constexpr int kBalayagesMax = 100;
// Bounds the restarts spent on one contour within a single sweep, while kBalayagesMax bounds the
// sweeps themselves.
constexpr int kReprisesMax = 100000;

// A cheap box test that spares the point by point comparison for pairs lying too far apart to be
// sewn.
bool Chevauchent(NCBoite3D& a, NCBoite3D& b, float tolerance) { return a.Intersecte(b, tolerance); }

float D(const NCVecteur3D& a, const NCVecteur3D& b) { return Distance(a, b); }

// The midpoint of a projects onto b's part of its contour within the tolerance.
bool ProjetteMilieu(NCContourSegment* a, NCContourSegment* b, float tolerance)
{
    // The search is limited to the points m_nPremier to m_nDernier, so a neighbouring segment of
    // the same contour cannot answer for b. The parameter and the surface coordinates found are
    // dropped; just the yes or no matters here.
    float t = 0.0f, uv[2] = {0.0f, 0.0f};
    return b->m_pContour->ProjettePolyligne(b->m_nPremier, b->m_nDernier, a->m_Milieu, &t, uv, tolerance);
}

} // namespace

// Relies on the counter that LieSegments raises on both sides. A contour with no segments and a
// zero counter also counts as complete, so the passes skip it.
bool NCTessellationPiece::ContourComplet(NCContour* c) const { return c->m_nPartenaires >= c->GetNombreSegments(); }

bool NCTessellationPiece::Compatibles(NCContourSegment* a, NCContourSegment* b) const
{
    // A number below 1 means that no edge is known, and such a segment may pair with anyone. Edges
    // 5 and 7 are refused, 5 and 5 or 5 and 0 are accepted.
    const int ea = a->GetNumeroArete(), eb = b->GetNumeroArete();
    return ea == eb || ea < 1 || eb < 1;
}

// Goes from the surest evidence to the weakest: edge numbers first, then geometry at the fine
// tolerance, then splits at T-junctions followed by a wider sewing of the pieces. Every stage
// works on what the earlier ones left free, so their order decides which partner a segment gets.
// FinCouture runs in all cases, since it numbers the solids and places the boundary vertices.
int NCTessellationPiece::Couture(bool unePasse)
{
    const float s = m_fToleranceCouture;
    // The single-pass table replaces the pass table for this call only.
    const int passes = m_nPasses;
    // Row 0 is the one row a single pass reads, so saving it together with the pass count and the
    // reach is enough to put the table back at the end.
    const float fine0 = m_fToleranceFine[0], large0 = m_fToleranceLarge[0], atteinte = m_fToleranceAtteinte;
    const unsigned char courts0 = m_bSupprimeCourts[0], decoupe0 = m_bDecoupe[0];
    if (unePasse) {
        m_nPasses = 1;
        // With a sewing tolerance of 0.1 the ends must meet within 0.02, midpoints within 0.1, and
        // a split must stay 0.5 away from the segment ends. Short segments are removed because
        // 0.02 is below 0.3; with a tolerance of 2 the fine value is 0.4 and they are kept.
        m_fToleranceLarge[0] = s;
        m_fToleranceFine[0] = 0.2f * s;
        m_fToleranceAtteinte = 5.0f * s;
        m_bSupprimeCourts[0] = 0.2f * s < 0.3f;
        // Splitting is switched off for a model of format 6 and stays on when there is no model.
        m_bDecoupe[0] = !(m_pModele && m_pModele->GetFormat() == 6);
    }

    // Must come before the removal of short segments: that removal spares linked segments, so a
    // short edge known by its number survives.
    CoutureIdentite();
    SupprimeCourtsLibres(s, true, true, s, s, 2.0f * s, true);
    int n = CompteSegmentsLibres();
    if (n > 0) {
        for (int k = 0; k < m_nPasses; ++k) {
            const float fine = m_fToleranceFine[k], large = m_fToleranceLarge[k];
            if (m_bSupprimeCourts[k]) SupprimeCourtsLibres(fine, false, true, fine, fine, large, false);
            n = PasseCouture(fine, large);
            if (n < 1) break;
            // When no split was made the segments are unchanged, so the second sewing is skipped
            // and n keeps the count of the first one.
            if (!m_bDecoupe[k] || PasseDecoupe(fine, large) < 1) continue;
            // Splits can leave pieces shorter than the fine tolerance; they go before the second
            // sewing, this time without the collapse test.
            if (m_bSupprimeCourts[k]) SupprimeCourtsLibres(fine, false, false, 0.0f, 0.0f, 0.0f, false);
            // The ends of the fresh pieces get the wide tolerance too, because a cut is placed by
            // projection and need not fall exactly on the neighbour's corner.
            n = PasseCouture(large, large);
            if (n < 1) break;
        }
    }
    // The count decides how solids are numbered: zero gives one number per connected group of
    // surfaces, anything else puts the whole part into a single solid.
    FinCouture(n);

    if (unePasse) {
        m_nPasses = passes;
        m_fToleranceFine[0] = fine0;
        m_fToleranceLarge[0] = large0;
        m_fToleranceAtteinte = atteinte;
        m_bSupprimeCourts[0] = courts0;
        m_bDecoupe[0] = decoupe0;
    }
    return n;
}

void NCTessellationPiece::SupprimeCourtsLibres(float longueur, bool inclusif, bool testEffondrement, float ta, float tb,
                                               float tm, bool relie)
{
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
        NCContour* c = nc->valeur;
        if (!IsContourActive(c)) continue;
        const int avant = c->GetNombreSegments();
        // The index moves on just for a segment that stays. After a removal the next segment has
        // taken the freed place and must be examined at the same index.
        for (int i = 0; i < c->GetNombreSegments();) {
            NCContourSegment* g = c->Segment(i);
            const bool court = inclusif ? g->m_fLongueur <= longueur : g->m_fLongueur < longueur;
            if (g->m_pPartenaire || !court) {
                ++i;
                continue;
            }
            SupprimeSegmentCourt(g);
        }
        // The test applies when this very call brought the contour from more than two segments
        // down to two. One that already had two on entry is left alone.
        if (!testEffondrement || avant <= 2 || c->GetNombreSegments() != 2) continue;
        NCContourSegment* a = c->Segment(0);
        NCContourSegment* b = c->Segment(1);
        // Two remaining segments that run along each other enclose no area, so the contour is a
        // sliver and its surface boundary is given up.
        if (!SegmentsConfondus(a, b, ta, tb, tm)) continue;
        // The outside partners are noted before Decoud breaks the links. When a and b are sewn to
        // each other there is no outside partner and nothing will be relinked.
        NCContourSegment* pa = a->m_pPartenaire != b ? a->m_pPartenaire : nullptr;
        NCContourSegment* pb = b->m_pPartenaire != a ? b->m_pPartenaire : nullptr;
        a->Decoud();
        b->Decoud();
        // Clearing this flag makes the contour inactive, so the later passes no longer see it.
        c->m_bPrepare = 0;
        // The two neighbours on either side of the vanished sliver now face each other and are
        // sewn directly, provided both exist, differ and are free.
        if (!relie || !pa || !pb || pa == pb || pa->m_pPartenaire || pb->m_pPartenaire) continue;
        // The direction with the smaller sum of end distances wins, and a tie goes to opposite
        // directions.
        const float droit = D(pa->PointPremier(), pb->PointPremier()) + D(pa->PointDernier(), pb->PointDernier());
        const float croise = D(pa->PointPremier(), pb->PointDernier()) + D(pa->PointDernier(), pb->PointPremier());
        if (croise <= droit)
            LieSegments(pa, pb, D(pa->PointPremier(), pb->PointDernier()), D(pa->PointDernier(), pb->PointPremier()),
                        1);
        else
            LieSegments(pa, pb, D(pa->PointPremier(), pb->PointPremier()), D(pa->PointDernier(), pb->PointDernier()),
                        0);
    }
}

// A free segment that identity sewing may link: its curve gave one segment and carries an
// edge number.
static bool CandidatIdentite(NCContourSegment* a)
{
    return !a->m_pPartenaire && a->m_pCourbe && a->m_pCourbe->m_nMarqueContour == 1 && a->GetNumeroArete() >= 1;
}

// The copy gives contours an index, which lets the passes visit each pair once by starting the
// inner loop at the outer index.
std::vector<NCContour*> NCTessellationPiece::ContoursActifs()
{
    std::vector<NCContour*> v;
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant())
        if (IsContourActive(nc->valeur)) v.push_back(nc->valeur);
    return v;
}

// Sews segments carrying the same edge number whatever the distance between them: the number is
// the proof, and distances merely choose the direction. LieSegments then pulls the ends together.
int NCTessellationPiece::CoutureIdentite()
{
    Message(0, 5, &m_nContoursPrepares, 1, nullptr, 0);
    const std::vector<NCContour*> actifs = ContoursActifs();
    // Contours without a candidate take no part: the pairs below skip them at once.
    std::vector<char> candidats(actifs.size(), 0);
    // Computed once and not refreshed: linking can only take candidates away, so an outdated mark
    // costs a useless look and CandidatIdentite is asked again for each segment.
    for (size_t i = 0; i < actifs.size(); ++i)
        for (NCContourSegment* g : actifs[i]->m_Segments) candidats[i] = candidats[i] || CandidatIdentite(g);
    // Keeps the progress division defined when no contour was prepared. With 4 prepared contours
    // the second active one reports 50.
    const int prepares = m_nContoursPrepares > 0 ? m_nContoursPrepares : 1;
    for (size_t i = 0; i < actifs.size(); ++i) {
        NCContour* ci = actifs[i];
        if (ContourComplet(ci) || !candidats[i]) continue;
        Progression(int(float(i + 1) / float(prepares) * 100.0f));
        // Starting at i includes the contour paired with itself, which sews the two sides of a
        // seam on one closed surface.
        for (size_t j = i; j < actifs.size(); ++j) {
            NCContour* cj = actifs[j];
            if (!candidats[j] || ContourComplet(cj)) continue;
            for (int ia = 0; ia < ci->GetNombreSegments(); ++ia) {
                NCContourSegment* a = ci->Segment(ia);
                if (!CandidatIdentite(a)) continue;
                const int arete = a->GetNumeroArete();
                for (int ib = 0; ib < cj->GetNombreSegments(); ++ib) {
                    NCContourSegment* b = cj->Segment(ib);
                    if (b == a || !CandidatIdentite(b) || b->GetNumeroArete() != arete) continue;
                    const float df = D(a->PointPremier(), b->PointPremier()),
                                dl = D(a->PointDernier(), b->PointDernier());
                    const float cf = D(a->PointPremier(), b->PointDernier()),
                                cl = D(a->PointDernier(), b->PointPremier());
                    if (cf + cl <= df + dl)
                        LieSegments(a, b, cf, cl, 1);
                    else
                        LieSegments(a, b, df, dl, 0);
                    // Segment a now has its partner. Going on could link it a second time, and
                    // LieSegments does not check for an existing link.
                    break;
                }
            }
        }
    }
    return CompteSegmentsLibres();
}

// Ends are compared in both directions, ta applying to the first end of a and tb to its last.
// Matching ends are not enough, since an arc and its chord share them; hence each midpoint must
// also project onto the other segment. Nothing is modified.
bool NCTessellationPiece::SegmentsConfondus(NCContourSegment* a, NCContourSegment* b, float ta, float tb, float tm)
{
    const bool meme = D(a->PointPremier(), b->PointPremier()) < ta && D(a->PointDernier(), b->PointDernier()) < tb;
    const bool oppose = D(a->PointPremier(), b->PointDernier()) < ta && D(a->PointDernier(), b->PointPremier()) < tb;
    if (!meme && !oppose) return false;
    return ProjetteMilieu(a, b, tm) && ProjetteMilieu(b, a, tm);
}

// Makes the same test as SegmentsConfondus but keeps the distances, because they choose the
// direction and are stored with the link.
bool NCTessellationPiece::EssaieCouture(NCContourSegment* a, NCContourSegment* b, float ta, float tb, float tm)
{
    const float df = D(a->PointPremier(), b->PointPremier()), dl = D(a->PointDernier(), b->PointDernier());
    const float cf = D(a->PointPremier(), b->PointDernier()), cl = D(a->PointDernier(), b->PointPremier());
    const bool meme = df < ta && dl < tb;
    const bool oppose = cf < ta && cl < tb;
    if (!meme && !oppose) return false;
    if (!ProjetteMilieu(a, b, tm) || !ProjetteMilieu(b, a, tm)) return false;
    if (meme && !oppose) return CoudAvecRemplacement(a, b, df, dl, 0);
    if (oppose && !meme) return CoudAvecRemplacement(a, b, cf, cl, 1);
    // Both directions can fit when a segment is short or its two ends nearly meet. The one with
    // the smaller distance sum is tried first and the other serves if the first is refused.
    if (cf + cl > df + dl) return CoudAvecRemplacement(a, b, df, dl, 0) || CoudAvecRemplacement(a, b, cf, cl, 1);
    return CoudAvecRemplacement(a, b, cf, cl, 1) || CoudAvecRemplacement(a, b, df, dl, 0);
}

bool NCTessellationPiece::EssaieCoutureRepete(NCContourSegment* a, NCContourSegment* b, float ta, float tb, float tm)
{
    // Begins with the tightest tolerance so that a close fit is settled before a loose one is
    // considered. A base of 0.1 is tried as 0.1, 0.2 and so on up to 1.0.
    for (int k = 1; k <= kEssaisMax; ++k)
        if (EssaieCouture(a, b, ta * float(k), tb * float(k), tm * float(k))) return true;
    return false;
}

bool NCTessellationPiece::CoudAvecRemplacement(NCContourSegment* a, NCContourSegment* b, float da, float db,
                                               int orientation)
{
    // Linking a segment that has a partner would leave its partner pointing at it.
    if (!a || !b || a == b || b->m_pPartenaire) return false;
    if (a->m_pPartenaire) {
        const float pa = a->m_fDistances[0], pb = a->m_fDistances[1];
        // An existing partner of a gives way only to a better one, judged by both distances or by
        // their sum. Against a stored 0.3 and 0.1, new distances 0.1 and 0.2 win with 0.3 against
        // 0.4, while 0.2 and 0.25 are refused.
        if (da >= pa && db >= pb) return false;
        if (!(da < pa && db < pb) && !(da + db < pa + pb)) return false;
        // The old pair must be undone first, as LieSegments would overwrite the link on this side
        // and leave the former partner pointing here.
        a->Decoud();
    }
    LieSegments(a, b, da, db, orientation);
    return true;
}

// Both segments must be free on entry. Each pair of matching ends meets halfway, and the distances
// measured before the move are kept as the quality of the link, which CoudAvecRemplacement
// compares later.
void NCTessellationPiece::LieSegments(NCContourSegment* a, NCContourSegment* b, float da, float db, int orientation)
{
    if (!a || !b || a == b) return;
    const bool oppose = orientation != 0;
    // Both meeting points are worked out before anything moves, because moving one corner can
    // shift the other ends too.
    const NCVecteur3D m1 = (a->PointPremier() + (oppose ? b->PointDernier() : b->PointPremier())) * 0.5f;
    const NCVecteur3D m2 = (a->PointDernier() + (oppose ? b->PointPremier() : b->PointDernier())) * 0.5f;
    DeplaceExtremite(a, 1, m1);
    DeplaceExtremite(a, 2, m2);
    DeplaceExtremite(b, 1, oppose ? m2 : m1);
    DeplaceExtremite(b, 2, oppose ? m1 : m2);
    // When both segments belong to the same contour its counter rises by two, which is right since
    // two of its segments are now linked.
    ++a->m_pContour->m_nPartenaires;
    ++b->m_pContour->m_nPartenaires;
    a->m_pPartenaire = b;
    b->m_pPartenaire = a;
    a->m_nOrientation = b->m_nOrientation = oppose ? 1 : 0;
    a->m_fDistances[0] = da;
    a->m_fDistances[1] = db;
    // The distances are stored in the segment's own order. In opposite directions the first end of
    // b meets the last end of a, so the two values change places.
    b->m_fDistances[0] = oppose ? db : da;
    b->m_fDistances[1] = oppose ? da : db;
}

void NCTessellationPiece::DeplaceFinSegment(NCContourSegment* g, int extremite, const NCVecteur3D& m)
{
    const NCCourbePoint* fin = g->PointExtremite(extremite);
    if (!fin) return;
    // Taken as a value before the loop, since the end point it is measured from is itself one of
    // the points about to move.
    const NCVecteur3D d = m - fin->p;
    const float t0 = g->m_pPremier->t, t1 = g->m_pDernier->t;
    const float etendue = t1 - t0;
    for (int j = g->m_nPremier; j <= g->m_nDernier; ++j) {
        NCCourbePoint* p = g->Point(j);
        float w = 0.0f;
        // The weight falls linearly from 1 at the moved end to 0 at the other, which therefore
        // stays in place. With parameters from 2 to 6 and the first end moved, the point at 3 gets
        // (6 - 3) / 4 = 0.75 of the shift. A segment without parameter range moves its end point
        // alone.
        if (etendue != 0.0f)
            w = extremite == 1 ? (t1 - p->t) / etendue : (p->t - t0) / etendue;
        else
            w = (j == (extremite == 1 ? g->m_nPremier : g->m_nDernier)) ? 1.0f : 0.0f;
        p->p += d * w;
    }
}

void NCTessellationPiece::DeplaceExtremite(NCContourSegment* segment, int extremite, const NCVecteur3D& m)
{
    NCListeTabFixe<NCContourSegment*> segments(10);
    NCListeTabFixe<int> extremites(10);
    // All segments meeting at this corner are moved to the same point; moving one alone would tear
    // open a corner already joined by earlier links. The list is complete before the first point
    // changes.
    EtoileCoin(segments, extremites, segment, extremite);
    const UINT n = segments.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCContourSegment* g = *segments.Element(i);
        DeplaceFinSegment(g, *extremites.Element(i), m);
        g->MetAJour();
    }
}

// Collapses the segment to its midpoint: the others meeting at either end are brought there, then
// the segment and its partner leave their contours. The caller must not use either of them
// afterwards.
void NCTessellationPiece::SupprimeSegmentCourt(NCContourSegment* r)
{
    if (!r) return;
    NCContourSegment* p = r->m_pPartenaire != r ? r->m_pPartenaire : nullptr;
    // The segment, its partner and their direct neighbours on their own contours are not moved by
    // the loop below. A contour with a single segment has no neighbour to add.
    std::vector<NCContourSegment*> exclus{r, p};
    for (NCContourSegment* x : {r, p}) {
        if (!x || !x->m_pContour || x->m_pContour->GetNombreSegments() < 2) continue;
        exclus.push_back(x->m_pContour->Precedent(x->m_nIndice));
        exclus.push_back(x->m_pContour->Suivant(x->m_nIndice));
    }
    const NCVecteur3D m = (r->PointPremier() + r->PointDernier()) * 0.5f;
    for (int extremite = 1; extremite <= 2; ++extremite) {
        NCListeTabFixe<NCContourSegment*> segments(10);
        NCListeTabFixe<int> extremites(10);
        EtoileCoin(segments, extremites, r, extremite);
        for (UINT i = 0; i < segments.GetNombre(); ++i) {
            NCContourSegment* g = *segments.Element(i);
            bool exclu = false;
            for (NCContourSegment* x : exclus) exclu = exclu || x == g;
            if (exclu) continue;
            DeplaceFinSegment(g, *extremites.Element(i), m);
            g->MetAJour();
        }
    }
    // The link is undone before the removal so that neither side keeps a partner that has left its
    // contour; p was noted at the start for this reason.
    r->Decoud();
    r->m_pContour->RetireSegment(r);
    if (p && p->m_pContour) p->m_pContour->RetireSegment(p);
}

// The value a limits the gap between ends and b the gap at midpoints. The first partner that fits
// is taken without looking for a closer one, so calling with a small a first keeps ambiguous pairs
// from being sewn wrongly.
int NCTessellationPiece::PasseCouture(float a, float b)
{
    const int entiers[1] = {m_nContoursPrepares};
    const double reels[2] = {a, b};
    Message(0, 6, entiers, 1, reels, 2);
    const std::vector<NCContour*> actifs = ContoursActifs();
    const int prepares = m_nContoursPrepares > 0 ? m_nContoursPrepares : 1;
    for (size_t i = 0; i < actifs.size(); ++i) {
        NCContour* ci = actifs[i];
        if (ContourComplet(ci)) continue;
        Progression(int(float(i + 1) / float(prepares) * 100.0f));
        for (size_t j = i; j < actifs.size(); ++j) {
            NCContour* cj = actifs[j];
            if (ContourComplet(cj) || !Chevauchent(ci->m_Boite, cj->m_Boite, a)) continue;
            for (int ia = 0; ia < ci->GetNombreSegments(); ++ia) {
                NCContourSegment* sa = ci->Segment(ia);
                if (sa->m_pPartenaire) continue;
                for (int ib = 0; ib < cj->GetNombreSegments(); ++ib) {
                    NCContourSegment* sb = cj->Segment(ib);
                    if (sb == sa || sb->m_pPartenaire || !Compatibles(sa, sb)) continue;
                    // A second box filter at curve level; it is skipped when either segment has no
                    // curve.
                    if (sa->m_pCourbe && sb->m_pCourbe &&
                        !Chevauchent(sa->m_pCourbe->m_Boite, sb->m_pCourbe->m_Boite, a))
                        continue;
                    if (EssaieCouture(sa, sb, a, a, b)) break;
                }
            }
        }
    }
    return CompteSegmentsLibres();
}

// Accepts a cut that lies strictly inside the segment and leaves at least m_fToleranceAtteinte on
// both sides. With 0.5, a point projecting 0.3 from an end is refused, which keeps cuts from
// producing slivers and lets the sweeps run dry.
bool NCTessellationPiece::Candidat(NCContourSegment* autre, const NCVecteur3D& point, float b, float& t)
{
    float uv[2] = {0.0f, 0.0f};
    if (!autre->m_pContour->ProjettePolyligne(autre->m_nPremier, autre->m_nDernier, point, &t, uv, b)) return false;
    if (!(autre->m_fTContour[0] < t && t < autre->m_fTContour[1])) return false;
    float debut = 0.0f, fin = 0.0f;
    NCVecteur3D x;
    if (!autre->m_pContour->LocaliseParametre(t, debut, fin, x)) return false;
    return debut >= m_fToleranceAtteinte && fin >= m_fToleranceAtteinte;
}

int NCTessellationPiece::PasseDecoupe(float a, float b)
{
    int total = 0;
    const int prepares = m_nContoursPrepares > 0 ? m_nContoursPrepares : 1;
    // A cut creates new ends that may in turn fall on segments already examined, so whole sweeps
    // are repeated until one of them makes no cut.
    for (int balayage = 0; balayage < kBalayagesMax; ++balayage) {
        const int entiers[1] = {m_nContoursPrepares};
        const double reels[2] = {a, b};
        Message(0, 7, entiers, 1, reels, 2);
        const std::vector<NCContour*> actifs = ContoursActifs();
        int decoupes = 0;
        for (size_t q = 0; q < actifs.size(); ++q) {
            NCContour* Q = actifs[q];
            Progression(int(float(q + 1) / float(prepares) * 100.0f));
            bool reprise = true;
            for (int garde = 0; reprise && garde < kReprisesMax; ++garde) {
                // A cut changes the segment lists that the loops below are walking. Each success
                // therefore leaves all of them and starts again from the first segment of Q.
                reprise = false;
                for (int ia = 0; ia < Q->GetNombreSegments() && !reprise; ++ia) {
                    NCContourSegment* A = Q->Segment(ia);
                    if (A->m_pPartenaire) continue;
                    for (size_t k = q; k < actifs.size() && !reprise; ++k) {
                        NCContour* K = actifs[k];
                        if (!Chevauchent(Q->m_Boite, K->m_Boite, a)) continue;
                        for (int ib = 0; ib < K->GetNombreSegments() && !reprise; ++ib) {
                            NCContourSegment* B = K->Segment(ib);
                            if (B == A || B->m_pPartenaire || !Compatibles(A, B)) continue;
                            if (A->m_pCourbe && B->m_pCourbe &&
                                !Chevauchent(A->m_pCourbe->m_Boite, B->m_pCourbe->m_Boite, a))
                                continue;
                            const int n = EssaieDecoupe(Q, A, K, B, a, b);
                            if (n > 0) {
                                decoupes += n;
                                reprise = true;
                            }
                        }
                    }
                }
            }
        }
        total += decoupes;
        if (decoupes == 0) break;
    }
    return total;
}

// Tests the ends of each segment against the inside of the other. One hit is a T-junction, two
// hits on the same segment mean that the other lies within it, one hit on each means that they
// overlap partly. Other counts are ignored. All parameters are found before the first cut.
int NCTessellationPiece::EssaieDecoupe(NCContour* Q, NCContourSegment* A, NCContour* K, NCContourSegment* B, float a,
                                       float b)
{
    const float atteinte = m_fToleranceAtteinte;
    // With a reach of 0.5 and b at 0.1 the segment must exceed 0.5; with b at 0.4 it must exceed
    // 0.8.
    const bool longA = A->m_fLongueur > atteinte && A->m_fLongueur > 2.0f * b;
    const bool longB = B->m_fLongueur > atteinte && B->m_fLongueur > 2.0f * b;
    float t1 = 0.0f, t2 = 0.0f, t3 = 0.0f, t4 = 0.0f;
    bool c1 = false, c2 = false, c3 = false, c4 = false;
    if (longB) {
        c1 = Candidat(B, A->PointPremier(), b, t1);
        // In a contour of a single segment the last point closes on the first, so testing it as
        // well would count the same point twice.
        if (Q->GetNombreSegments() > 1) c2 = Candidat(B, A->PointDernier(), b, t2);
    }
    if (longA) {
        c3 = Candidat(A, B->PointPremier(), b, t3);
        if (K->GetNombreSegments() > 1) c4 = Candidat(A, B->PointDernier(), b, t4);
    }
    const int nombre = int(c1) + int(c2) + int(c3) + int(c4);
    if (nombre == 1) {
        float e1 = 0.0f, e2 = 0.0f;
        if (c3) {
            e1 = D(A->PointPremier(), B->PointDernier());
            e2 = D(A->PointDernier(), B->PointDernier());
        } else if (c4) {
            e1 = D(A->PointPremier(), B->PointPremier());
            e2 = D(A->PointDernier(), B->PointPremier());
        } else if (c1) {
            e1 = D(B->PointPremier(), A->PointDernier());
            e2 = D(B->PointDernier(), A->PointDernier());
        } else {
            e1 = D(B->PointPremier(), A->PointPremier());
            e2 = D(B->PointDernier(), A->PointPremier());
        }
        // The end that did not hit must lie near an end of the cut segment, otherwise no piece
        // would match. If A runs from 0 to 10 and B from 4 to 10, B's first point hits at 4 and e2
        // is 0, so the piece from 4 to 10 can be sewn to B.
        if (!(e1 < a || e2 < a)) return 0;
        const bool coupeA = c3 || c4;
        NCContour* contour = coupeA ? Q : K;
        NCContourSegment* coupe = coupeA ? A : B;
        NCContourSegment* autre = coupeA ? B : A;
        const float t = c1 ? t1 : (c2 ? t2 : (c3 ? t3 : t4));
        if (!contour->Decoupe(t)) return 0;
        // The cut segment keeps the part before the cut and its index; the new part follows it.
        // The mode tells which end of the other segment lies at the cut: 1 for the first, 2 for
        // the last.
        CoudMorceaux(contour, coupe->m_nIndice, autre, (c1 || c3) ? 1 : 2, a, b);
        return 1;
    }
    if (nombre != 2) return 0;
    if ((c3 && c4) || (c1 && c2)) {
        const bool dansA = c3 && c4;
        NCContour* contour = dansA ? Q : K;
        NCContourSegment* coupe = dansA ? A : B;
        NCContourSegment* autre = dansA ? B : A;
        if (autre->m_fLongueur < atteinte) return 0;
        float ta = dansA ? t3 : t1, tb = dansA ? t4 : t2;
        // The lower cut has to come first: Decoupe returns the part after it, and the second cut
        // then shortens that same part to the stretch between the two parameters.
        if (ta > tb) std::swap(ta, tb);
        NCContourSegment* milieu = contour->Decoupe(ta);
        if (!milieu) return 0;
        // The first cut stands even if the second fails, so it is reported and the caller restarts
        // on the changed lists.
        if (!contour->Decoupe(tb)) return 1;
        EssaieCoutureRepete(milieu, autre, b, b, b);
        (void)coupe;
        return 2;
    }
    const float tA = c3 ? t3 : t4;
    const float tB = c1 ? t1 : t2;
    int n = 0;
    // Each segment is cut where the other one ends. With A from 0 to 6 and B from 4 to 10, A is
    // cut at 4 and B at 6, and the two pieces from 4 to 6 can be sewn.
    if (Q->Decoupe(tA)) ++n;
    if (K->Decoupe(tB)) ++n;
    // The indices are read after both cuts, since Q and K may be the same contour and a cut shifts
    // the segments behind it.
    if (n == 2) CoudCroises(Q, A->m_nIndice, K, B->m_nIndice, b);
    return n;
}

void NCTessellationPiece::CoudMorceaux(NCContour* contour, int i, NCContourSegment* b, int mode, float a, float tb)
{
    NCContourSegment* n = contour->Segment(i);
    NCContourSegment* o = contour->Segment(i + 1);
    if (!n || !o || !b || b->m_pPartenaire) return;
    // This is the end of b away from the cut. The piece whose outer end lies near it covers the
    // same stretch as b.
    const NCVecteur3D& repere = mode == 1 ? b->PointDernier() : b->PointPremier();
    for (int essai = 1; essai <= kEssaisMax; ++essai) {
        const float ta = a * float(essai), tm = tb * float(essai);
        const bool nOk = D(n->PointPremier(), repere) < ta;
        const bool oOk = D(o->PointDernier(), repere) < ta;
        // Mode 1: n runs against b, o along it; mode 2 the other way round.
        const int orientationN = mode == 1 ? 1 : 0;
        const int orientationO = mode == 1 ? 0 : 1;
        auto lie = [&](NCContourSegment* x, int orientation) {
            if (x->m_pPartenaire) return;
            if (orientation)
                LieSegments(x, b, D(x->PointPremier(), b->PointDernier()), D(x->PointDernier(), b->PointPremier()), 1);
            else
                LieSegments(x, b, D(x->PointPremier(), b->PointPremier()), D(x->PointDernier(), b->PointDernier()), 0);
        };
        // Both outer ends can be near when the cut segment almost closes on itself. The midpoints
        // then decide, with n tried first, and the search stops here even if neither projects.
        if (nOk && oOk) {
            if (ProjetteMilieu(n, b, tm))
                lie(n, orientationN);
            else if (ProjetteMilieu(o, b, tm))
                lie(o, orientationO);
            return;
        }
        if (nOk != oOk) {
            NCContourSegment* x = nOk ? n : o;
            NCContourSegment* y = nOk ? o : n;
            // The piece with the matching end must also be the one whose midpoint is nearer to
            // that of b. Otherwise nothing is linked and the next, wider tolerance is tried.
            if (D(x->m_Milieu, b->m_Milieu) < D(y->m_Milieu, b->m_Milieu)) {
                lie(x, nOk ? orientationN : orientationO);
                return;
            }
        }
    }
}

void NCTessellationPiece::CoudCroises(NCContour* c1, int p, NCContour* c2, int q, float t)
{
    for (int essai = 1; essai <= kEssaisMax; ++essai) {
        const float x = t * float(essai);
        // The pieces before and after each cut give four pairs, and which one is the shared
        // stretch depends on the directions of the two segments. The first pair that sews ends the
        // search, all four being tried before the tolerance grows.
        const int paires[4][2] = {{p, q}, {p, q + 1}, {p + 1, q}, {p + 1, q + 1}};
        for (const auto& pq : paires) {
            NCContourSegment* a = c1->Segment(pq[0]);
            NCContourSegment* b = c2->Segment(pq[1]);
            if (!a || !b || a == b || a->m_pPartenaire || b->m_pPartenaire) continue;
            if (EssaieCouture(a, b, x, x, x)) return;
        }
    }
}

// Spreads the number k through partners and through the other contours of each surface reached, so
// everything connected ends up in one solid.
void NCTessellationPiece::MarqueSolide(NCContour* contour, int k)
{
    // An explicit stack: a part of many surfaces would nest the flood fill deeply.
    std::vector<NCContour*> pile{contour};
    while (!pile.empty()) {
        NCContour* c = pile.back();
        pile.pop_back();
        NCSurface* s = c->m_pSurface;
        NCTriangulation* tr = s ? s->m_pTriangulation : nullptr;
        // The starting surface already has its number when FinCouture calls, so its other contours
        // are not pushed here; FinCouture goes through them itself.
        if (tr && tr->m_nSolide < 0) {
            tr->m_nSolide = k;
            for (NCNoeudListeD<NCContour>* n = s->m_Contours.GetPremier(); n; n = n->Suivant())
                if (&n->valeur != c) pile.push_back(&n->valeur);
        }
        // A contour can be pushed several times before it is handled. Stopping at one already
        // numbered is what ends the fill on closed shapes.
        if (c->m_nSolide >= 0) continue;
        c->m_nSolide = k;
        for (NCContourSegment* g : c->m_Segments)
            if (g->m_pPartenaire && g->m_pPartenaire->m_pContour && g->m_pPartenaire->m_pContour->m_nSolide < 0)
                pile.push_back(g->m_pPartenaire->m_pContour);
    }
}

void NCTessellationPiece::RemplaceSommet(int ancien, int nouveau)
{
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant())
        for (NCContourSegment* g : nc->valeur->m_Segments) {
            const UINT n = g->m_SommetsBord.GetNombre();
            if (n == 0) continue;
            // Corners are shared through the first and last vertices, so the inner ones need no
            // change. With a single vertex both indices are 0 and the second visit does nothing.
            for (UINT i : {0u, n - 1}) {
                NCFacetSommetBord* v = g->m_SommetsBord.Element(i);
                if (v->m_ID.m_nId1 == ancien) v->m_ID.m_nId1 = nouveau;
            }
        }
}

// Removes free segments that are practically without length or whose two ends have become the same
// corner vertex. The count tells FinCouture whether another round is needed.
int NCTessellationPiece::SupprimeInutiles()
{
    int retires = 0;
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
        NCContour* c = nc->valeur;
        if (!IsContourActive(c)) continue;
        for (int i = 0; i < c->GetNombreSegments();) {
            NCContourSegment* g = c->Segment(i);
            bool retire = false;
            if (!g->m_pPartenaire) {
                if (g->m_fLongueur < 0.001f) {
                    retire = true;
                } else if (c->GetNombreSegments() > 1) {
                    NCListeTabFixe<NCContourSegment*> visites(10);
                    const NCFacetSommetBord* a = ChercheSommetCoin(visites, g, 1);
                    // The list records the segments visited by the first search and must be
                    // emptied, or the search from the other end would be cut short by them.
                    visites.Vide();
                    const NCFacetSommetBord* b = ChercheSommetCoin(visites, g, 2);
                    retire = a && b && a->m_ID.MemeSommet(b->m_ID);
                }
            }
            if (!retire) {
                ++i;
                continue;
            }
            SupprimeSegmentCourt(g);
            ++retires;
        }
    }
    return retires;
}

// Numbers the solids, then gives every active segment its boundary vertices and makes neighbouring
// segments agree on the corner identifiers.
void NCTessellationPiece::FinCouture(int libres)
{
    const unsigned int ne = GetNombreEntites();
    for (unsigned int i = 0; i < ne; ++i) {
        NCSurface* s = GetSurface(i);
        if (s && s->m_pTriangulation) s->m_pTriangulation->m_nSolide = -1;
    }
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) nc->valeur->m_nSolide = -1;

    m_nSolides = 0;
    if (libres <= 0) {
        for (unsigned int i = 0; i < ne; ++i) {
            NCSurface* s = GetSurface(i);
            // A surface already reached by the fill from an earlier one belongs to that solid and
            // must not open a new one.
            if (!IsSurfaceActive(s) || !s->m_pTriangulation || s->m_pTriangulation->m_nSolide >= 0) continue;
            const int k = m_nSolides;
            s->m_pTriangulation->m_nSolide = k;
            bool actif = false;
            for (NCNoeudListeD<NCContour>* n = s->m_Contours.GetPremier(); n; n = n->Suivant()) {
                if (!IsContourActive(&n->valeur)) continue;
                actif = true;
                MarqueSolide(&n->valeur, k);
            }
            // The number is used up only if the surface has an active contour. If the first two
            // surfaces are sewn together, the third has none and the fourth stands alone, they get
            // 0, 0, -1 and 1, and the count is 2.
            if (actif)
                ++m_nSolides;
            else
                s->m_pTriangulation->m_nSolide = -1;
        }
    } else {
        for (unsigned int i = 0; i < ne; ++i) {
            NCSurface* s = GetSurface(i);
            if (s && s->m_pTriangulation) s->m_pTriangulation->m_nSolide = 0;
        }
        for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) nc->valeur->m_nSolide = 0;
        m_nSolides = 1;
    }
    // A contour outside every solid (one that dropped out) leaves its surface's number alone.
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
        NCContour* c = nc->valeur;
        if (c->m_nSolide >= 0 && c->m_pSurface && c->m_pSurface->m_pTriangulation)
            c->m_pSurface->m_pTriangulation->m_nSolide = c->m_nSolide;
    }

    SupprimeInutiles();
    // Merging identifiers can reveal segments whose ends coincide, and removing these changes
    // their neighbours. Placing, merging and removing are therefore repeated until a round removes
    // nothing, within a limit of 100.
    for (int tour = 0; tour < 100; ++tour) {
        for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
            NCContour* c = nc->valeur;
            if (!IsContourActive(c)) continue;
            // The flag skips segments that already have their vertices, among them those served
            // together with their partner, so no second set of identifiers is drawn for the same
            // edge.
            for (NCContourSegment* g : c->m_Segments)
                if (!g->m_bSommetsPlaces) PlaceSommetsSegment(c->m_pSurface, c, g, m_fToleranceTriangulation);
        }
        for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
            NCContour* c = nc->valeur;
            if (!IsContourActive(c)) continue;
            const int n = c->GetNombreSegments();
            for (int i = 0; i < n; ++i) {
                NCContourSegment* g = c->Segment(i);
                NCContourSegment* h = c->Suivant(i);
                const UINT ng = g->m_SommetsBord.GetNombre();
                if (ng == 0 || h->m_SommetsBord.GetNombre() == 0) continue;
                const int a = g->m_SommetsBord.Element(ng - 1)->m_ID.m_nId1;
                const int b = h->m_SommetsBord.Element(0)->m_ID.m_nId1;
                // The lower identifier replaces the higher one in all contours at once, so corners
                // joined earlier stay joined. With 12 and 7 meeting, every end vertex numbered 12
                // becomes 7.
                if (a != b) RemplaceSommet(a > b ? a : b, a > b ? b : a);
            }
        }
        if (SupprimeInutiles() == 0) break;
    }
}

// Takes chains of connected free segments out of the list one at a time, then records each
// remaining segment alone. Five free segments of which three form a chain give three records.
int NCTessellationPiece::ConstruitErreursCouture()
{
    VideErreurs(false);
    NCListeTabFixe<NCContourSegment*> libres(100);
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
        NCContour* c = nc->valeur;
        if (!IsContourActive(c)) continue;
        for (NCContourSegment* g : c->m_Segments)
            if (!g->m_pPartenaire) *libres.AjouteElement() = g;
    }
    for (bool trouve = true; trouve;) {
        trouve = false;
        const UINT n = libres.GetNombre();
        for (UINT i = 0; i < n && !trouve; ++i) {
            NCContourSegment* g = *libres.Element(i);
            NCSewErrorChaine* chaine = ConstruitChaineErreur(this, g, libres);
            if (!chaine) continue;
            trouve = true;
            chaine->m_nSolide = g->m_pContour->m_nSolide;
            chaine->MesureEcart();
            auto* e = new NCSewError;
            e->m_nGenre = NCSewError::CHAINE;
            // m_nGenre tells how this pointer must be read: a chain built for this record, or, in
            // the loop at the end, a segment that still belongs to its contour and must outlive
            // the record's use.
            e->m_pDonnees = chaine;
            for (int k = 0; k < chaine->GetNombre(); ++k) e->AjouteBoite(chaine->Entree(k)->m_pSegment);
            *m_Erreurs.AjouteElement() = e;
            // The segments of the chain leave the list so that none is reported twice, and the
            // search starts over on the shortened list.
            NCListeTabFixe<NCContourSegment*> reste(100);
            for (UINT j = 0; j < n; ++j) {
                NCContourSegment* x = *libres.Element(j);
                if (!chaine->Contient(x)) *reste.AjouteElement() = x;
            }
            libres = reste;
        }
    }
    for (UINT i = 0; i < libres.GetNombre(); ++i) {
        auto* e = new NCSewError;
        e->m_nGenre = NCSewError::SEGMENT;
        e->m_pDonnees = *libres.Element(i);
        e->AjouteBoite(*libres.Element(i));
        *m_Erreurs.AjouteElement() = e;
    }
    return int(m_Erreurs.GetNombre());
}

// Tells whether another free segment runs along this one, without linking them. The tolerance
// follows the size of the segment: a length of 4 allows gaps below 2, and a segment of zero length
// matches nothing because the comparisons are strict.
bool NCTessellationPiece::ChercheSegmentConfondu(NCContourSegment* segment)
{
    if (!segment) return false;
    const float l = 0.5f * segment->m_fLongueur;
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
        NCContour* c = nc->valeur;
        if (!IsContourActive(c) || ContourComplet(c)) continue;
        for (NCContourSegment* g : c->m_Segments)
            if (g != segment && !g->m_pPartenaire && SegmentsConfondus(segment, g, l, l, l)) return true;
    }
    return false;
}
