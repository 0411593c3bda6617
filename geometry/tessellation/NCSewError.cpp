/*
 * Builds, measures and repairs the chains of free segments that surround a gap after sewing.
 * ConstruitChaineErreur follows vertex names from one free segment until the two open ends meet;
 * the chain can then be measured by MesureEcart, covered by ConstruitPiece, emptied by
 * RetireSegments or zipped by Referme. A chain owns its entries and its patch, while the segments
 * stay with their contours. The patch leaves traces outside the chain, a contour in the
 * tessellation's list and self-links on segments, so a chain has to be destroyed while those
 * segments and contours still exist.
 */
#include "geometry/tessellation/NCSewError.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/NCLin.h"
#include "core/geometry/NCPln.h"
#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/NCTessellationPiece.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

// Starting distance in MesureEcart for an edge that no other segment faces. It survives as the gap
// when nothing is found, and EcartInferieur then refuses every limit up to this value.
constexpr float kSansVisAVis = 9999.9f;

const NCFacetSommetBord* Premier(NCContourSegment* s)
{
    // A null segment and one without boundary vertices both give null. Once this is non-null,
    // Dernier on the same segment is non-null too, which is why ConstruitChaineErreur tests
    // Premier alone.
    return s && s->m_SommetsBord.GetNombre() ? s->m_SommetsBord.Element(0) : nullptr;
}

const NCFacetSommetBord* Dernier(NCContourSegment* s)
{
    const UINT n = s ? s->m_SommetsBord.GetNombre() : 0;
    return n ? s->m_SommetsBord.Element(n - 1) : nullptr;
}

// A patch's contours are listed by the context: they are taken out before the patch goes.
void RetireContoursSurface(NCTessellationPiece* t, const NCSurface* surface)
{
    if (!t) return;
    // The list is copied, emptied and refilled, which keeps the order of the remaining contours.
    // The test reads m_pSurface through every pointer, so all listed contours must still be alive
    // here.
    std::vector<NCContour*> garde;
    for (NCNoeudListeD<NCContour*>* n = t->m_Contours.GetPremier(); n; n = n->Suivant())
        if (n->valeur->m_pSurface != surface) garde.push_back(n->valeur);
    t->m_Contours.Vide();
    for (NCContour* c : garde) *t->m_Contours.AjouteElement() = c;
}

// The boundary vertices of an entry in walk order.
std::vector<NCFacetSommetBord> SommetsMarche(const NCContourSegmentOrient* e)
{
    std::vector<NCFacetSommetBord> v;
    NCContourSegment* s = e->m_pSegment;
    const UINT n = s->m_SommetsBord.GetNombre();
    // With orientation -1 and four vertices the indexes run 3, 2, 1, 0. The vertices are copies,
    // so changing them leaves the segment alone.
    for (UINT i = 0; i < n; ++i) v.push_back(*s->m_SommetsBord.Element(e->m_nOrientation > 0 ? i : n - 1 - i));
    return v;
}

// Links two free segments in the orientation whose end distances sum less (opposite on a tie).
void Lie(NCTessellationPiece* t, NCContourSegment* a, NCContourSegment* b)
{
    // Segments that already have a partner are left as they are. That includes one that
    // ConstruitPiece linked to itself.
    if (!t || !a || !b || a == b || a->m_pPartenaire || b->m_pPartenaire) return;
    const float df = Distance(a->PointPremier(), b->PointPremier());
    const float dl = Distance(a->PointDernier(), b->PointDernier());
    const float cf = Distance(a->PointPremier(), b->PointDernier());
    const float cl = Distance(a->PointDernier(), b->PointPremier());
    // Take a from (0, 0) to (10, 0) and b from (10, 1) to (0, 1): the crossed ends sum to 2, the
    // like ends to about 20.1, so the pair is linked as opposite with end distances 1 and 1.
    if (cf + cl > df + dl)
        t->LieSegments(a, b, df, dl, 0);
    else
        t->LieSegments(a, b, cf, cl, 1);
}

} // namespace

// ---------------------------------------------------------------------------------------

NCSewError::~NCSewError()
{
    // The cast gives delete the real type, so that the chain's destructor runs. For SEGMENT the
    // pointer is borrowed and nothing is freed.
    if (m_nGenre == CHAINE) delete static_cast<NCSewErrorChaine*>(m_pDonnees);
}

void NCSewError::AjouteBoite(NCContourSegment* segment)
{
    if (!segment) return;
    const UINT n = segment->m_SommetsBord.GetNombre();
    for (UINT i = 0; i < n; ++i) m_Boite.Ajoute(segment->m_SommetsBord.Element(i)->m_PN.m_Point);
}

// ---------------------------------------------------------------------------------------

NCSewErrorChaine::~NCSewErrorChaine()
{
    // Comes first because it writes to the chain's segments and their contours.
    LibereAutoLiens();
    if (m_pPiece) {
        RetireContoursSurface(m_pTessellation, m_pPiece);
        delete m_pPiece;
    }
    for (UINT i = 0; i < m_Segments.GetNombre(); ++i) delete *m_Segments.Element(i);
    m_Segments.Vide();
}

void NCSewErrorChaine::AjouteFin(NCContourSegment* segment, int orientation)
{
    // The entry belongs to the chain, which frees it in Retire, in RetireSegments or in its
    // destructor; the segment is merely pointed at.
    auto* e = new NCContourSegmentOrient;
    e->m_pSegment = segment;
    e->m_nOrientation = orientation;
    *m_Segments.AjouteElement() = e;
}

void NCSewErrorChaine::AjouteDebut(NCContourSegment* segment, int orientation)
{
    auto* e = new NCContourSegmentOrient;
    e->m_pSegment = segment;
    e->m_nOrientation = orientation;
    const UINT n = m_Segments.GetNombre();
    m_Segments.AjouteElement();
    // Shifts from the back so that no entry is overwritten before it has moved: [A, B] grows to
    // three places, becomes [A, B, B], then [A, A, B], and the new entry takes place 0.
    for (UINT i = n; i > 0; --i) m_Segments.SetElement(i, *m_Segments.Element(i - 1));
    m_Segments.SetElement(0, e);
}

void NCSewErrorChaine::Retire(int i)
{
    const int n = GetNombre();
    // An index out of range changes nothing. Otherwise the entry is freed, its segment is
    // untouched, and the entries after it move down by one, so indexes held by the caller have to
    // be adjusted.
    if (i < 0 || i >= n) return;
    std::vector<NCContourSegmentOrient*> reste;
    for (int k = 0; k < n; ++k) {
        if (k == i)
            delete Entree(k);
        else
            reste.push_back(Entree(k));
    }
    m_Segments.Vide();
    for (NCContourSegmentOrient* e : reste) *m_Segments.AjouteElement() = e;
}

bool NCSewErrorChaine::Contient(const NCContourSegment* segment) const
{
    // The cast serves reading alone; the loop modifies neither the list nor its entries.
    auto& liste = const_cast<NCListeTabFixe<NCContourSegmentOrient*>&>(m_Segments);
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if ((*liste.Element(i))->m_pSegment == segment) return true;
    return false;
}

NCSewErrorChaine* ConstruitChaineErreur(NCTessellationPiece* tessellation, NCContourSegment* g,
                                        NCListeTabFixe<NCContourSegment*>& libres)
{
    if (!Premier(g)) return nullptr;
    auto* chaine = new NCSewErrorChaine(tessellation);
    NCSommetID s = Premier(g)->m_ID;
    NCSommetID r = Dernier(g)->m_ID;
    chaine->AjouteFin(g, 1);
    bool entier = true;
    const UINT n = libres.GetNombre();
    // s and r are the names at the chain's open start and open end. A first segment whose two ends
    // are the same vertex closes the chain at once, with a single entry. The counter bounds the
    // walk by the number of free segments.
    for (UINT garde = 0; !s.MemeSommet(r); ++garde) {
        int candidats = 0;
        NCContourSegment* b = nullptr;
        for (UINT i = 0; i < n; ++i) {
            NCContourSegment* x = *libres.Element(i);
            if (!Premier(x) || chaine->Contient(x)) continue;
            const NCSommetID& f = Premier(x)->m_ID;
            const NCSommetID& l = Dernier(x)->m_ID;
            if (!f.MemeSommet(s) && !f.MemeSommet(r) && !l.MemeSommet(s) && !l.MemeSommet(r)) continue;
            ++candidats;
            b = x;
        }
        // A branching gap, or an open end that nothing continues: no chain.
        if (candidats > 2 || candidats == 0 || garde > n) {
            delete chaine;
            return nullptr;
        }
        // The new segment is turned so that the walk stays continuous. With A 1 to 2, B 3 to 2 and
        // C 3 to 1, starting from A: C ends at s = 1 and goes in front with +1, leaving s = 3; B
        // starts at 3 and goes in front with -1, leaving s = 2 = r. The chain reads B back, C, A:
        // 2, 3, 1, 2.
        const NCSommetID f = Premier(b)->m_ID;
        const NCSommetID l = Dernier(b)->m_ID;
        if (f.MemeSommet(s)) {
            chaine->AjouteDebut(b, -1);
            s = l;
        } else if (f.MemeSommet(r)) {
            chaine->AjouteFin(b, 1);
            r = l;
        } else if (l.MemeSommet(s)) {
            chaine->AjouteDebut(b, 1);
            s = f;
        } else {
            chaine->AjouteFin(b, -1);
            r = f;
        }
        if (b->m_pContour != g->m_pContour) entier = false;
    }
    // The chain is a whole contour when all its segments come from the start's contour and it has
    // as many entries as that contour has segments. ConstruitPiece then triangulates the contour's
    // surface instead of a patch.
    if (entier && g->m_pContour && chaine->GetNombre() == g->m_pContour->GetNombreSegments())
        chaine->m_pContourEntier = g->m_pContour;
    return chaine;
}

void NCSewErrorChaine::MesureEcart()
{
    m_fEcart = 0.0f;
    const int n = GetNombre();
    for (int i = 0; i < n; ++i) {
        NCContourSegment* si = Entree(i)->m_pSegment;
        const UINT ni = si->m_SommetsBord.GetNombre();
        for (UINT k = 0; k + 1 < ni; ++k) {
            const NCVecteur3D pk = si->m_SommetsBord.Element(k)->m_PN.m_Point;
            const NCVecteur3D pk1 = si->m_SommetsBord.Element(k + 1)->m_PN.m_Point;
            const NCVecteur3D m = (pk + pk1) * 0.5f;
            NCPln plan;
            // The plane passes through the edge's middle with the edge as its normal, so distances
            // are measured straight across the gap.
            plan.Set(m, pk - pk1);
            float d = kSansVisAVis;
            for (int j = 0; j < n; ++j) {
                // An entry is not compared with itself, so a chain of one segment with at least
                // one edge gets kSansVisAVis as its gap.
                if (j == i) continue;
                NCContourSegment* sj = Entree(j)->m_pSegment;
                const UINT nj = sj->m_SommetsBord.GetNombre();
                for (UINT q = 0; q + 1 < nj; ++q) {
                    const NCVecteur3D qm = sj->m_SommetsBord.Element(q)->m_PN.m_Point;
                    const NCVecteur3D qm1 = sj->m_SommetsBord.Element(q + 1)->m_PN.m_Point;
                    NCLin ligne;
                    ligne.Set(qm, qm1 - qm);
                    NCVecteur3D x;
                    if (plan.Intersection(ligne, x) != 1) continue;
                    if (Distance(x, qm) > Distance(qm1, qm)) continue;
                    const float e = Distance(x, m);
                    if (e < d) d = e;
                }
            }
            // The nearest facing point is kept for an edge, then the largest of these over the
            // chain: edges with distances 0.2 and 0.5 give a gap of 0.5.
            if (d > m_fEcart) m_fEcart = d;
        }
    }
}

void NCSewErrorChaine::LibereAutoLiens()
{
    for (NCContourSegment* s : m_AutoLies) {
        s->m_bMarque = 0;
        // The mark goes in every case, but a segment that has a real partner keeps it. The
        // contour's count drops only for a self-link, which had raised it.
        if (s->m_pPartenaire != s) continue;
        s->m_pPartenaire = nullptr;
        if (s->m_pContour) --s->m_pContour->m_nPartenaires;
    }
    m_AutoLies.clear();
}

void NCSewErrorChaine::ConstruitPiece()
{
    LibereAutoLiens();
    if (m_pPiece) {
        NCSurface* ancien = m_pPiece;
        // The listed contour is an element of the patch itself, so its pointer has to leave the
        // tessellation's list before the patch is deleted.
        RetireContoursSurface(m_pTessellation, ancien);
        delete ancien;
        m_pPiece = nullptr;
    }
    auto* piece = new NCSurface(6);
    // A negative layer makes IsSurfaceActive false, so the patch's contour is passed over wherever
    // active contours are walked.
    piece->m_nCouche = -1;
    piece->CreeTriangulation();
    m_pPiece = piece;
    NCContour* contour = piece->m_Contours.AjouteElement();
    contour->SetSurface(piece);

    NCListeTabFixe<NCSommet> polygone(20);
    const int n = GetNombre();
    for (int i = 0; i < n; ++i) {
        NCContourSegmentOrient* e = Entree(i);
        NCContourSegment* s = e->m_pSegment;
        const std::vector<NCFacetSommetBord> v = SommetsMarche(e);
        // After the first segment, the first vertex is skipped because it repeats the previous
        // segment's last one. Three segments of two vertices give 2 + 1 + 1 = 4 points, the fourth
        // closing the loop.
        for (size_t k = (i == 0 ? 0 : 1); k < v.size(); ++k) {
            NCSommet x;
            x.m_ID = v[k].m_ID;
            x.m_UV = v[k].m_UV;
            x.m_PN.m_Point = v[k].m_PN.m_Point;
            x.m_PN.m_bNormaleValide = 0;
            x.m_nMarques = 1;
            *polygone.AjouteElement() = x;
        }
        // The segments stay with their own contours; the patch's contour only counts them.
        if (!s->m_bMarque) {
            s->m_bMarque = 1;
            m_AutoLies.push_back(s);
            // Linking a free segment to itself stops it from counting as free and raises its
            // contour's partner count, which lets TriangulationSurfaces treat the neighbouring
            // surface as closed. m_AutoLies remembers it for LibereAutoLiens.
            if (!s->m_pPartenaire) {
                s->m_pPartenaire = s;
                ++contour->m_nPartenaires;
                if (s->m_pContour) ++s->m_pContour->m_nPartenaires;
            }
        }
    }
    if (m_pTessellation) *m_pTessellation->m_Contours.AjouteElement() = contour;

    if (m_pContourEntier && m_pTessellation) {
        // The percentage -1 suppresses the message. The patch gets no triangles on this path; the
        // surface's own triangulation covers the area.
        m_pTessellation->ContoursSurfaceTrimmee(-1, m_pContourEntier->m_pSurface);
        return;
    }
    // The triangulator takes the polygon without its closing repeat.
    const UINT np = polygone.GetNombre();
    if (np > 1 && polygone.Element(0)->m_ID.MemeSommet(polygone.Element(np - 1)->m_ID)) {
        NCListeTabFixe<NCSommet> ouvert(20);
        for (UINT k = 0; k + 1 < np; ++k) *ouvert.AjouteElement() = *polygone.Element(k);
        polygone = ouvert;
    }
    if (polygone.GetNombre() < 3) return;
    piece->m_pTriangulation->m_bRaffinement = 0;
    piece->m_pTriangulation->TriangulePolygone(polygone, 3);
}

int NCSewErrorChaine::RetireSegments()
{
    const int n = GetNombre();
    std::vector<NCContourSegment*> segments;
    for (int i = 0; i < n; ++i) segments.push_back(Entree(i)->m_pSegment);
    // The entries would point at deleted segments: they go first.
    for (int i = 0; i < n; ++i) delete Entree(i);
    m_Segments.Vide();
    m_pContourEntier = nullptr;
    // The segments are about to go, so the destructor must not find them here and write to them.
    m_AutoLies.clear();
    // Removing a segment removes its partner too: a partner met later is already gone.
    std::vector<NCContourSegment*> retires;
    for (NCContourSegment* s : segments) {
        if (std::find(retires.begin(), retires.end(), s) != retires.end()) continue;
        retires.push_back(s);
        // The partner is noted before the call, since s cannot be read afterwards. A self-link is
        // not a second segment.
        if (s->m_pPartenaire && s->m_pPartenaire != s) retires.push_back(s->m_pPartenaire);
        if (m_pTessellation) m_pTessellation->SupprimeSegmentCourt(s);
    }
    return n;
}

void NCSewErrorChaine::Referme(float a)
{
    if (GetNombre() <= 1 || !m_pTessellation) return;
    for (int i = 0; i < GetNombre(); ++i) {
        NCContourSegment* s = Entree(i)->m_pSegment;
        // The angles below and the linking by end points need boundary vertices, so segments
        // without placed ones get them first.
        if (!s->m_bSommetsPlaces && s->m_pContour)
            m_pTessellation->PlaceSommetsSegment(s->m_pContour->m_pSurface, s->m_pContour, s, a);
    }
    // Zipping starts at the sharpest junction.
    int jonction = -1;
    float meilleur = 9999.0f;
    for (int i = 0; i < GetNombre(); ++i) {
        const std::vector<NCFacetSommetBord> prec = SommetsMarche(Entree(i == 0 ? GetNombre() - 1 : i - 1));
        const std::vector<NCFacetSommetBord> cour = SommetsMarche(Entree(i));
        if (prec.size() < 2 || cour.size() < 2) continue;
        // Junction i lies between entry i - 1 and entry i, with entry 0 following the last one.
        // The angle is taken at the shared vertex, between the last edge of one and the first edge
        // of the other.
        const float angle = AngleEntre(prec[prec.size() - 2].m_PN, cour[0].m_PN, cour[1].m_PN);
        if (angle < meilleur) {
            meilleur = angle;
            jonction = i;
        }
    }
    if (jonction < 0) return;

    for (int garde = 0; GetNombre() > 1 && garde < 100000; ++garde) {
        const int n = GetNombre();
        const int it = jonction % n;
        // T leaves the junction and U arrives at it. Each round links one stretch of the two and
        // removes one or two entries, so the chain shrinks until it is used up.
        const int iu = it == 0 ? n - 1 : it - 1;
        NCContourSegmentOrient* T = Entree(it);
        NCContourSegmentOrient* U = Entree(iu);
        // Two remaining segments face each other whatever their lengths, so they are linked
        // without a cut.
        if (n == 2) {
            Lie(m_pTessellation, T->m_pSegment, U->m_pSegment);
            return;
        }
        const float lt = T->m_pSegment->m_fLongueur, lu = U->m_pSegment->m_fLongueur;
        if (std::fabs(lt - lu) < a) {
            Lie(m_pTessellation, T->m_pSegment, U->m_pSegment);
            // Both entries go; the next junction is between U's predecessor and T's successor.
            const int premier = it > iu ? it : iu;
            const int second = it > iu ? iu : it;
            // The higher index goes first, so that the lower one still names the right entry.
            Retire(premier);
            Retire(second);
            if (GetNombre() == 0) return;
            // With five entries, it = 3 and iu = 2, the old entries 0, 1 and 4 remain and the
            // junction becomes 2, between old 1 and old 4. When T was entry 0 the new junction is
            // at the front.
            jonction = (iu < it ? iu : iu - 1) % GetNombre();
            if (it == 0) jonction = 0;
            continue;
        }
        const bool tPlusLong = lt > lu;
        NCContourSegmentOrient* L = tPlusLong ? T : U;
        NCContourSegmentOrient* C = tPlusLong ? U : T;
        NCContourSegment* ls = L->m_pSegment;
        // The longer segment is cut at the shorter one's length, as a fraction of its parameter
        // range. Lengths 4 and 10 give 0.4; on a range 0 to 5 the cut falls at 2 if the junction
        // is at the start, at 3 if it is at the end.
        const float f = (tPlusLong ? lu : lt) / (tPlusLong ? lt : lu);
        const float t0 = ls->m_fTContour[0], t1 = ls->m_fTContour[1];
        // The junction lies at T's start in walk order and at U's end.
        const bool jonctionAuDebut = tPlusLong ? L->m_nOrientation > 0 : L->m_nOrientation < 0;
        const float t = jonctionAuDebut ? t0 + f * (t1 - t0) : t1 - f * (t1 - t0);
        NCContourSegment* second = ls->m_pContour ? ls->m_pContour->Decoupe(t) : nullptr;
        // Without a cut the zipping stops here, and the links made so far remain.
        if (!second) return;
        // ls keeps the stretch before the cut and second the one after it. The stretch touching
        // the junction is linked to the shorter segment; the other takes over the entry with its
        // orientation.
        NCContourSegment* pres = jonctionAuDebut ? ls : second;
        NCContourSegment* reste = jonctionAuDebut ? second : ls;
        if (!pres->m_bSommetsPlaces && pres->m_pContour)
            m_pTessellation->PlaceSommetsSegment(pres->m_pContour->m_pSurface, pres->m_pContour, pres, a);
        if (!reste->m_bSommetsPlaces && reste->m_pContour)
            m_pTessellation->PlaceSommetsSegment(reste->m_pContour->m_pSurface, reste->m_pContour, reste, a);
        Lie(m_pTessellation, pres, C->m_pSegment);
        L->m_pSegment = reste;
        const int ic = tPlusLong ? iu : it;
        Retire(ic);
        // The next junction: between the remaining piece and what lay beyond the shorter one.
        const int il = tPlusLong ? (it > ic ? it - 1 : it) : (iu > ic ? iu - 1 : iu);
        // With it = 2 and iu = 1 among four entries: if T is longer, U goes and T's rest moves to
        // 1, so the junction is 1; if U is longer, T goes and the junction is 2, between U's rest
        // and the old entry 3.
        jonction = tPlusLong ? il : (il + 1) % GetNombre();
    }
}
