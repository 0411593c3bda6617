/*
 * Turns the surfaces of a model into facets. Initialise lists the contours of all surfaces,
 * PrepareContours cuts them into segments, sewing links matching segments, and
 * TriangulationSurfaces hands the boundary loops of each selected surface to its triangulation;
 * SortieContours and SortieFacettes then fill the output object. FacettiseTout, Convertit and
 * RecoudEtComplete run these steps in the order they depend on. The steps share m_Contours, which
 * points into the surfaces' own contour lists, the current tolerances, and the partner counts that
 * tell a closed surface from an open one. Progress goes to the host through one callback.
 */
#include "geometry/tessellation/NCTessellationPiece.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "geometry/models/parts/NCPiece.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/models/surfaces/NCSurfaceTrimmee.h"
#include "geometry/models/surfaces/NCSurfaceTrimmeeComplet.h"
#include "geometry/tessellation/NCContour.h"
#include "geometry/tessellation/NCSewError.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "services/application/CrochetsApplication.h"

namespace {

constexpr float kDeuxPi = 6.2831853f;

// Built-in texts used when the host gives none or one whose conversions do not match.
const char* const kTextesInternes[NCTessellationPiece::NB_MESSAGES] = {
    "Triangulation de %d surfaces",
    "Surface %d : %d contours, %d points",
    "Pr\xe9paration de %d surfaces",
    "Surface %d",
    "Couture par identit\xe9 de %d contours",
    "Couture de %d contours (%g, %g)",
    "D\351coupe de %d contours (%g, %g)", // octal: in hex the 'c' would join the escape
    "",
};

// The fixed arguments of each text: integers, then doubles.
const int kEntiers[NCTessellationPiece::NB_MESSAGES] = {1, 3, 1, 1, 1, 1, 1, 0};
// Indexed by text number minus one, as the two tables above: text 6 takes one integer and two
// doubles, which Message selects as case 12.
const int kReels[NCTessellationPiece::NB_MESSAGES] = {0, 0, 0, 0, 0, 2, 2, 0};

// Truncates: 3 of 8 gives 37. A total of zero gives 0 instead of a division by zero.
int Pourcentage(int fait, int total) { return total > 0 ? int(float(fait) / float(total) * 100.0f) : 0; }

} // namespace

NCTessellationPiece::NCTessellationPiece(NCPiece* piece)
    : m_pPiece(piece), m_pModele(piece), m_pSelectionCouches(piece ? piece->GetSelectionCouches() : nullptr)
{
    Construit();
}

// The selection is kept as a pointer, so the array has to outlive this object and hold NB_COUCHES
// entries. With a null selection no surface is active.
NCTessellationPiece::NCTessellationPiece(NCModel* modele, const int* selectionCouches)
    : m_pModele(modele), m_pSelectionCouches(selectionCouches)
{
    Construit();
}

void NCTessellationPiece::Construit()
{
    VideBoite();
    SetTolerances(0.1f, 0.1f, 3);
}

NCTessellationPiece::~NCTessellationPiece()
{
    // Destroying a chain with a patch edits m_Contours and writes to segments, so the errors go
    // while both are still usable.
    VideErreurs(true);
    m_Contours.Vide();
}

void NCTessellationPiece::VideBoite()
{
    // Starts inverted, minimum above maximum, so that the first box merged in replaces both
    // corners. A box left this way means that nothing was added.
    m_BoiteMin = NCVecteur3D(1e8f, 1e8f, 1e8f);
    m_BoiteMax = NCVecteur3D(-1e8f, -1e8f, -1e8f);
}

unsigned int NCTessellationPiece::GetNombreEntites() const { return m_pModele ? m_pModele->GetNombreEntites() : 0; }

NCSurface* NCTessellationPiece::GetSurface(unsigned int i)
{
    NCModelEntite* e = m_pModele ? m_pModele->GetEntite(i) : nullptr;
    return e && e->IsSurface() ? static_cast<NCSurface*>(e) : nullptr;
}

bool NCTessellationPiece::IsSurfaceActive(NCSurface* s) const
{
    if (!s) return false;
    // A surface without a triangulation is judged by its layer alone; m_bActive can only exclude.
    if (s->m_pTriangulation && !s->m_pTriangulation->m_bActive) return false;
    const int couche = s->m_nCouche;
    if (couche < 0 || couche >= NB_COUCHES) return false;
    // A layer is selected by the exact value 1. Patches built for sewing errors have layer -1 and
    // were turned away by the range test above.
    return m_pSelectionCouches && m_pSelectionCouches[couche] == 1;
}

bool NCTessellationPiece::IsContourActive(NCContour* c) const
{
    // Before PrepareContours has set m_bPrepare a contour is inactive, so counting, output and
    // triangulation pass over it.
    return c && c->m_bPrepare && IsSurfaceActive(c->m_pSurface);
}

void NCTessellationPiece::SetTolerances(float couture, float triangulation, int)
{
    m_fToleranceCouture = couture;
    m_fToleranceTriangulation = triangulation;
    m_nPasses = NB_PASSES_MAX;
    m_fToleranceAtteinte = 5.0f * couture;
    m_fToleranceFine[0] = 0.2f * couture;
    m_fToleranceLarge[0] = couture;
    for (int i = 1; i < NB_PASSES_MAX; ++i) {
        m_fToleranceFine[i] = 2.0f * m_fToleranceLarge[i - 1];
        m_fToleranceLarge[i] = 1.5f * m_fToleranceFine[i - 1];
    }
    for (int i = 0; i < NB_PASSES_MAX; ++i) {
        // Set for the passes whose fine tolerance stays below 0.3; the cutting flag next to it is
        // on for the first pass alone.
        m_bSupprimeCourts[i] = m_fToleranceFine[i] < 0.3f;
        m_bDecoupe[i] = i == 0;
    }
}

void NCTessellationPiece::Initialise()
{
    for (int& n : m_nSurfacesCouche) n = 0;
    m_nSurfacesActives = 0;
    VideBoite();
    m_Contours.Vide();
    const unsigned int n = GetNombreEntites();
    for (unsigned int i = 0; i < n; ++i) {
        NCSurface* s = GetSurface(i);
        if (!s) continue;
        // A surface whose layer is out of range is not counted, yet its contours are still listed
        // below.
        if (s->m_nCouche >= 0 && s->m_nCouche < NB_COUCHES) ++m_nSurfacesCouche[s->m_nCouche];
        s->CreeTriangulation();
        s->m_pModele = m_pModele;
        s->m_pTriangulation->m_pTessellation = this;
        // Stores addresses of the surfaces' own contours. They hold as long as those lists are not
        // rebuilt, so Initialise has to run again after such a change.
        for (NCNoeudListeD<NCContour>* c = s->m_Contours.GetPremier(); c; c = c->Suivant())
            *m_Contours.AjouteElement() = &c->valeur;
    }
    // This sum is the total behind the percentages, so it uses the same selection test as
    // IsSurfaceActive.
    for (int c = 0; c < NB_COUCHES; ++c)
        if (m_pSelectionCouches && m_pSelectionCouches[c] == 1) m_nSurfacesActives += m_nSurfacesCouche[c];
    m_bInitialise = 1;
}

bool NCTessellationPiece::SurfaceFermeeV(NCSurface* s)
{
    NCSurface* r = nullptr;
    if (s->GetClasse() == NCSurfRevolution::CLASSE) r = s;
    if ((s->GetClasse() == NCSurfaceTrimmee::CLASSE || s->GetClasse() == NCSurfaceTrimmeeComplet::CLASSE) &&
        s->GetSurfaceBase() && s->GetSurfaceBase()->GetClasse() == NCSurfRevolution::CLASSE)
        r = s->GetSurfaceBase();
    // Only a surface of revolution, or a trimmed surface directly over one, can close in v here.
    if (!r) return false;
    float u[2] = {0.0f, 0.0f}, v[2] = {0.0f, 0.0f};
    r->GetBornes(u, v);
    // The order of the two bounds does not matter, and a range within 0.0001 of a full turn counts
    // as closed.
    return std::fabs(std::fabs(v[1] - v[0]) - kDeuxPi) < 0.0001f;
}

// Unwraps the v of the boundary points of a surface closed in v so that it runs on across
// the seam; the smallest and largest v of all points.
static void DerouleCouture(NCSurface* s, float& vMin, float& vMax)
{
    float u[2] = {0.0f, 0.0f}, v[2] = {0.0f, 0.0f};
    s->GetBornes(u, v);
    const float periode = v[1] - v[0];
    vMin = 10000.0f;
    vMax = -10000.0f;
    for (NCNoeudListeD<NCContour>* n = s->m_Contours.GetPremier(); n; n = n->Suivant()) {
        NCContour& c = n->valeur;
        const UINT nb = c.m_Points.GetNombre();
        // Contours of another dimension are measured for vMin and vMax but not shifted.
        if (c.GetDimension() == 3) {
            for (UINT i = 1; i < nb; ++i) {
                const float prec = c.m_Points.Element(i - 1)->uv.y;
                NCCourbePoint* p = c.m_Points.Element(i);
                const float w = p->uv.y;
                float meilleur = w;
                // Of w, w - period and w + period, the value nearest to the previous point wins.
                // With a period of 6.28, a point at 0.1 after one at 6.2 becomes 6.38. The
                // previous point has already been shifted, so a run that crosses the seam stays
                // continuous.
                if (std::fabs(w - periode - prec) < std::fabs(meilleur - prec)) meilleur = w - periode;
                if (std::fabs(w + periode - prec) < std::fabs(meilleur - prec)) meilleur = w + periode;
                p->uv.y = meilleur;
            }
        }
        for (UINT i = 0; i < nb; ++i) {
            const float w = c.m_Points.Element(i)->uv.y;
            if (w < vMin) vMin = w;
            if (w > vMax) vMax = w;
        }
    }
}

void NCTessellationPiece::PrepareContours(float t)
{
    m_fToleranceCouture = t;
    Message(0, 3, &m_nSurfacesActives, 1, nullptr, 0);
    m_nContoursPrepares = 0;
    int numeroSurface = 1;
    int numeroContour = 1;
    int faites = 0;
    const unsigned int n = GetNombreEntites();
    for (unsigned int i = 0; i < n; ++i) {
        NCSurface* s = GetSurface(i);
        if (!s) continue;
        if (!s->m_pTriangulation) {
            s->CreeTriangulation();
            s->m_pTriangulation->m_pTessellation = this;
        }
        s->m_pTriangulation->m_bMarque = 0;
        // Has to be set before IsSurfaceActive is asked below, since a zero left from earlier
        // would exclude the surface.
        s->m_pTriangulation->m_bActive = 1;
        s->m_bTourComplet = SurfaceFermeeV(s) ? 1 : 0;
        // A surface that already has a number keeps it.
        if (s->m_nIndice1 < 0) s->m_nIndice1 = numeroSurface++;
        if (!IsSurfaceActive(s)) continue;
        ++faites;
        const int args[1] = {s->m_nIndice1};
        Message(Pourcentage(faites, m_nSurfacesActives), 4, args, 1, nullptr, 0);
        for (NCNoeudListeD<NCContour>* nc = s->m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
            NCContour& c = nc->valeur;
            c.m_nPartenaires = 0;
            // The numbers follow the visiting order across all surfaces; SortieContours compares
            // them to decide which side of a shared edge is written.
            c.m_nNumero = numeroContour++;
            ++m_nContoursPrepares;
            c.ConstruitSegments(t);
            // A contour whose box is still inverted has no extent, and merging it would spoil the
            // boxes of the surface and the model.
            if (c.m_Boite.m_Min.x <= c.m_Boite.m_Max.x) {
                s->m_pTriangulation->m_Boite.Ajoute(c.m_Boite.m_Min);
                s->m_pTriangulation->m_Boite.Ajoute(c.m_Boite.m_Max);
                m_BoiteMin.Minimise(c.m_Boite.m_Min);
                m_BoiteMax.Maximise(c.m_Boite.m_Max);
            }
            c.m_bPrepare = 1;
            c.CalculeBoiteCourbes();
        }
        if (!s->m_bTourComplet) continue;
        float vMin = 0.0f, vMax = 0.0f;
        DerouleCouture(s, vMin, vMax);
        if (s->GetClasse() != NCSurfaceTrimmeeComplet::CLASSE) continue;
        // The cast holds because SurfaceFermeeV accepted this surface, and for this class it does
        // so only when the base is a surface of revolution.
        auto* r = static_cast<NCSurfRevolution*>(s->GetSurfaceBase());
        if (vMin <= vMax) {
            // The base takes the unwrapped range, widened a little so that the extreme points fall
            // inside it: 1 to 7.2 becomes 0.9999 to 7.2001. Without any point vMin stays above
            // vMax and the angles are left alone.
            r->m_fAngles[0] = vMin - 0.0001f;
            r->m_fAngles[1] = vMax + 0.0001f;
        }
    }
}

void NCTessellationPiece::TriangulationSurfaces(float t, bool fermeesSeules, bool sansFacettesSeules)
{
    Message(0, 1, &m_nSurfacesActives, 1, nullptr, 0);
    m_fToleranceTriangulation = t;
    int compte = 0;
    const unsigned int n = GetNombreEntites();
    for (unsigned int i = 0; i < n; ++i) {
        NCSurface* s = GetSurface(i);
        if (!IsSurfaceActive(s)) continue;
        // Counted before the two filters, so the percentage also advances over the surfaces they
        // skip.
        ++compte;
        if (sansFacettesSeules && s->m_pTriangulation &&
            (s->m_pTriangulation->m_pTriangles->m_Triangles.GetNombre() ||
             s->m_pTriangulation->m_pTriangles->m_TrianglesInverses.GetNombre()))
            continue;
        if (fermeesSeules) {
            bool ferme = true;
            // Closed means that each contour has at least as many partners as segments. Self-links
            // made for a patch count as partners, and a surface without contours passes.
            for (NCNoeudListeD<NCContour>* c = s->m_Contours.GetPremier(); c && ferme; c = c->Suivant())
                if (c->valeur.m_nPartenaires < c->valeur.GetNombreSegments()) ferme = false;
            if (!ferme) continue;
        }
        const int p = Pourcentage(compte, m_nSurfacesActives);
        Progression(p);
        ContoursSurfaceTrimmee(p, s);
    }
}

bool NCTessellationPiece::ContoursSurfaceTrimmee(int pourcentage, NCSurface* s)
{
    if (!s) return true;
    float du[2] = {0.0f, 0.0f}, dv[2] = {0.0f, 0.0f};
    s->GetBornes(du, dv);
    // One hundredth of the range in u and v is the limit under which two boundary points count as
    // the same place.
    const float tu = 0.01f * (du[1] - du[0]);
    const float tv = 0.01f * (dv[1] - dv[0]);
    const int nbContours = int(s->m_Contours.GetNombre());
    if (nbContours > NCONT_MAX) {
        char texte[64];
        std::snprintf(texte, sizeof texte, "NCONT_MAX d\xe9pass\xe9 : %d", nbContours);
        BoiteMessage(texte, "", MB_OK);
        return false;
    }
    std::vector<NCListeTabFixe<NCFacetSommetBord>> boucles(NCONT_MAX, NCListeTabFixe<NCFacetSommetBord>(100));

    int total = 0;
    int nb = 0;
    for (NCNoeudListeD<NCContour>* nc = s->m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
        NCContour& c = nc->valeur;
        if (!IsContourActive(&c)) continue;
        // nb advances only after a loop has received points, so an empty contour leaves its slot
        // to the next one and the loops passed on are contiguous.
        NCListeTabFixe<NCFacetSommetBord>& boucle = boucles[size_t(nb)];
        boucle.Vide();
        const int ns = c.GetNombreSegments();
        for (int k = 0; k < ns; ++k) {
            NCContourSegment* g = c.Segment(k);
            if (!g->m_bSommetsPlaces || g->m_SommetsBord.GetNombre() == 0) continue;
            NCListeTabFixe<NCFacetSommetBord>& sb = g->m_SommetsBord;
            const UINT nv = sb.GetNombre();
            const NCFacetSommetBord premier = *sb.Element(0);
            const NCFacetSommetBord dernier = *sb.Element(nv - 1);
            // A segment whose ends are the same vertex gives its first point here; the last
            // follows below if the next segment starts at another place in (u, v). These two
            // copies of one vertex are what RempliAretesEcrasees looks for.
            const bool replie = premier.m_ID.MemeSommet(dernier.m_ID);
            if (replie) {
                *boucle.AjouteElement() = premier;
            } else {
                for (UINT j = 0; j + 1 < nv; ++j) *boucle.AjouteElement() = *sb.Element(j);
            }
            NCContourSegment* suivant = c.Suivant(k);
            bool garde = true;
            if (suivant && suivant->m_bSommetsPlaces && suivant->m_SommetsBord.GetNombre()) {
                const NCFacetSommetBord& d = *suivant->m_SommetsBord.Element(0);
                // The last point is dropped when the next segment starts at nearly the same
                // parameters, as that start will supply it. With u running from 0 to 10 the limit
                // is 0.1: a difference of 0.05 in u, with v equal, drops it, while 0.3 keeps it.
                // If the next segment has no placed vertices the point is kept.
                garde = std::fabs(d.m_UV.x - dernier.m_UV.x) > tu || std::fabs(d.m_UV.y - dernier.m_UV.y) > tv;
            }
            if (garde && nv > 1) *boucle.AjouteElement() = dernier;
        }
        if (boucle.GetNombre() == 0) continue;
        // The first point is repeated at the end, so that the edge from last to first is examined
        // for collapse like the others. It is copied out before the list grows.
        const NCFacetSommetBord premier = *boucle.Element(0);
        *boucle.AjouteElement() = premier;
        RempliAretesEcrasees(s, boucle, tu, tv);
        total += int(boucle.GetNombre());
        ++nb;
    }
    // No active contour with points means nothing to do, which is not reported as a failure.
    if (nb == 0) return true;
    // A negative percentage asks for silence, as ConstruitPiece does when it triangulates a
    // surface again.
    if (pourcentage >= 0) {
        const int args[3] = {s->m_nIndice1, nb, total};
        Message(pourcentage, 2, args, 3, nullptr, 0);
    }
    if (!s->m_pTriangulation) {
        s->CreeTriangulation();
        s->m_pTriangulation->m_pTessellation = this;
    }
    // The loops are consistent: a vertex met twice far apart in parameters is a collapsed
    // edge, filled above, so new edges are always refined against the surface.
    s->m_pTriangulation->TriangulationContours(nb, boucles.data(), m_fToleranceTriangulation, 0, true);
    return true;
}

// A boundary edge of a surface that collapses to one point in space (the pole of a sphere,
// the apex of a cone, a corner of a surface closed both ways) joins two places of the loop
// that are the same vertex, far apart in parameters. The triangulation would take them for
// one vertex and fan the pole's neighbourhood from elsewhere; copies of the vertex at the
// surface's parameter steps along the collapsed edge give the triangles near it a corner of
// their own, each with the surface's normal at its parameters.
void NCTessellationPiece::RempliAretesEcrasees(NCSurface* s, NCListeTabFixe<NCFacetSommetBord>& boucle, float tu,
                                               float tv)
{
    const UINT np = boucle.GetNombre();
    bool ecrasee = false;
    // This first pass only looks. A loop without a collapsed edge, the common case, returns
    // unchanged and the surface is not asked for its steps.
    for (UINT j = 1; j < np && !ecrasee; ++j) {
        const NCFacetSommetBord& a = *boucle.Element(j - 1);
        const NCFacetSommetBord& b = *boucle.Element(j);
        ecrasee =
            a.m_ID.MemeSommet(b.m_ID) && (std::fabs(a.m_UV.x - b.m_UV.x) > tu || std::fabs(a.m_UV.y - b.m_UV.y) > tv);
    }
    if (!ecrasee) return;
    float du[2] = {0.0f, 0.0f}, dv[2] = {0.0f, 0.0f};
    s->GetBornes(du, dv);
    unsigned int nu = 2, nv = 2;
    float densiteU = 0.0f, densiteV = 0.0f;
    s->GetDiscretisation(nu, densiteU, nv, densiteV, m_fToleranceTriangulation);
    // nu points make nu - 1 steps: five points over a range of 8 give a step of 2. The floor of
    // two points avoids a division by zero.
    const float pasU = (du[1] - du[0]) / float(std::max(nu, 2u) - 1);
    const float pasV = (dv[1] - dv[0]) / float(std::max(nv, 2u) - 1);
    std::vector<NCFacetSommetBord> points;
    for (UINT j = 0; j < np; ++j) {
        const NCFacetSommetBord b = *boucle.Element(j);
        if (j > 0) {
            // The previous original point, since each round ends by appending the loop's own point
            // after any copies.
            const NCFacetSommetBord a = points.back();
            const float eu = std::fabs(b.m_UV.x - a.m_UV.x), ev = std::fabs(b.m_UV.y - a.m_UV.y);
            if (a.m_ID.MemeSommet(b.m_ID) && (eu > tu || ev > tv)) {
                // The direction that needs more steps decides. A gap of 7 with a step of 2 gives
                // 3.5, hence k = 4 and three copies, at 1/4, 1/2 and 3/4 of the way.
                const float pas = std::max(eu / std::max(pasU, 1e-6f), ev / std::max(pasV, 1e-6f));
                // At most 1000 steps; a gap of no finite size (parameters out of range) gets none.
                const int k = std::isfinite(pas) ? int(std::ceil(std::min(pas, 1000.0f))) : 1;
                for (int i = 1; i < k; ++i) {
                    // The copy keeps the name and the position of a, so all copies coincide in
                    // space and differ in parameters and normal.
                    NCFacetSommetBord c = a;
                    const float r = float(i) / float(k);
                    c.m_UV = a.m_UV + (b.m_UV - a.m_UV) * r;
                    NCVecteur3D p, n;
                    s->CalculePoint(c.m_UV.x, c.m_UV.y, p, &n);
                    // Where the surface yields no usable normal, as can happen right at a pole,
                    // the copy keeps the one it took from a. The computed point p is not used.
                    if (n.NormaliseNonNul() == 0) {
                        c.m_PN.m_Normale = n;
                        c.m_PN.m_bNormaleValide = 1;
                    }
                    points.push_back(c);
                }
            }
        }
        points.push_back(b);
    }
    boucle.Vide();
    for (const NCFacetSommetBord& p : points) *boucle.AjouteElement() = p;
}

int NCTessellationPiece::CompteSegmentsLibres()
{
    int n = 0;
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
        NCContour* c = nc->valeur;
        if (!IsContourActive(c)) continue;
        // A segment linked to itself by a patch has a partner and is not counted.
        for (NCContourSegment* g : c->m_Segments)
            if (!g->m_pPartenaire) ++n;
    }
    return n;
}

void NCTessellationPiece::SortieContours(NCMaillageCol* objet)
{
    if (!objet || !objet->GetContour()) return;
    NCListeFilPoint* fils = objet->GetContour();
    for (NCNoeudListeD<NCContour*>* nc = m_Contours.GetPremier(); nc; nc = nc->Suivant()) {
        NCContour* c = nc->valeur;
        if (!IsContourActive(c)) continue;
        for (NCContourSegment* g : c->m_Segments) {
            const NCContourSegment* p = g->m_pPartenaire;
            // Writes a linked edge once. Between contours 2 and 5 the segment of contour 2 is
            // written and its partner skipped; within one contour the lower index writes. The
            // equality lets a segment linked to itself through.
            const bool premier =
                !p || p->m_pContour->m_nNumero > c->m_nNumero || (p->m_pContour == c && p->m_nIndice >= g->m_nIndice);
            if (!premier) continue;
            const UINT n = g->m_SommetsBord.GetNombre();
            for (UINT j = 0; j < n; ++j)
                fils->AjouteElement()->Set(g->m_SommetsBord.Element(j)->m_PN.m_Point, j == 0 ? 3 : 4);
        }
    }
}

// Every triangle of the lists into the record, corners unshared.
static void AjouteTriangles(NCCollisionConstruct* r, NCFacetTriListes* listes)
{
    if (!r || !listes) return;
    for (NCListeTabFixe<NCFacetTri>* l : {&listes->m_Triangles, &listes->m_TrianglesInverses}) {
        const UINT n = l->GetNombre();
        for (UINT i = 0; i < n; ++i) {
            const NCFacetTri& t = *l->Element(i);
            // The bases are read before the three corners are added: with 6 points already in the
            // record the new face gets indexes 6, 7 and 8. Points and normals have separate bases
            // because their lists are indexed separately.
            const unsigned int base = r->m_points.GetNombre();
            const unsigned int baseN = r->m_normales.GetNombre();
            for (int k = 0; k < 3; ++k) {
                *r->m_points.AjouteElement() = t.m_Sommets[k].m_PN.m_Point;
                *r->m_normales.AjouteElement() = t.m_Sommets[k].m_PN.m_Normale;
                *r->m_indicesSommets.AjouteElement() = base + unsigned(k);
                *r->m_indicesNormales.AjouteElement() = baseN + unsigned(k);
            }
            *r->m_nbSommetsFaces.AjouteElement() = 3;
        }
    }
}

void NCTessellationPiece::SortieFacettes(NCMaillageCol* objet)
{
    if (!objet) return;
    objet->CreerListeConstruct();
    const unsigned int n = GetNombreEntites();
    for (int k = 0; k < m_nSolides; ++k) {
        // Every solid gets a record, even one that ends up without triangles. A surface whose
        // solid number lies outside 0 to m_nSolides - 1 is not written.
        NCCollisionConstruct* r = objet->AjouterCollisionConstruct();
        if (!r) return;
        for (unsigned int i = 0; i < n; ++i) {
            NCSurface* s = GetSurface(i);
            if (!IsSurfaceActive(s) || !s->m_pTriangulation || s->m_pTriangulation->m_nSolide != k) continue;
            AjouteTriangles(r, s->m_pTriangulation->m_pTriangles);
        }
        const UINT ne = m_ErreursDeplacees.GetNombre();
        for (UINT e = 0; e < ne; ++e) {
            // Only the patches of the moved errors are written; those still in m_Erreurs are not
            // part of the output. GetChaine is null for a single-segment error.
            NCSewErrorChaine* ch = (*m_ErreursDeplacees.Element(e))->GetChaine();
            if (!ch || ch->m_nSolide != k || !ch->m_pPiece || !ch->m_pPiece->m_pTriangulation) continue;
            AjouteTriangles(r, ch->m_pPiece->m_pTriangulation->m_pTriangles);
        }
    }
    objet->FinirConstruction();
}

void NCTessellationPiece::VideErreurs(bool lesDeux)
{
    // Deleting a chain removes its patch and releases its self-links, so the segments it covered
    // count as free again. The segments must still exist at this point.
    for (UINT i = 0; i < m_Erreurs.GetNombre(); ++i) delete *m_Erreurs.Element(i);
    m_Erreurs.Vide();
    if (!lesDeux) return;
    for (UINT i = 0; i < m_ErreursDeplacees.GetNombre(); ++i) delete *m_ErreursDeplacees.Element(i);
    m_ErreursDeplacees.Vide();
}

int NCTessellationPiece::FacettiseTout()
{
    Initialise();
    // Runs before PrepareContours, which resets the partner counts and builds the segments that
    // the old chains would still write to.
    VideErreurs(true);
    PrepareContours(m_fToleranceCouture);
    int r = Couture(false);
    // Errors are looked for only after sewing gave a positive result; the value returned is then
    // that of the error step.
    if (r > 0) r = ConstruitErreursCouture();
    // Surfaces with free segments are left without new facets here; RecoudEtComplete can fill them
    // in once their gaps are dealt with.
    TriangulationSurfaces(m_fToleranceTriangulation, true, false);
    return r;
}

void NCTessellationPiece::Convertit(NCMaillageCol* objet, float tolerance, bool triangule)
{
    Initialise();
    // Sewing uses this fixed tolerance whatever the caller passes; the argument acts on the facets
    // alone. Both calls overwrite the stored tolerances.
    PrepareContours(0.01f);
    Couture(true);
    SortieContours(objet);
    // Without triangulation the object receives the contour lines only.
    if (!triangule) return;
    // Open surfaces are included, unlike in FacettiseTout, so a gap in the sewing does not remove
    // a surface from the output.
    TriangulationSurfaces(2.0f * tolerance, false, false);
    SortieFacettes(objet);
}

int NCTessellationPiece::RecoudEtComplete()
{
    if (!m_bInitialise) Initialise();
    // The moved errors are kept, so their patches and self-links stay in force while the rest is
    // sewn again. PrepareContours is not called, as it would reset the partner counts.
    VideErreurs(false);
    int r = Couture(true);
    if (r > 0) r = ConstruitErreursCouture();
    // Triangulates just the surfaces that are closed and have no triangles yet, leaving the
    // existing facets as they are.
    TriangulationSurfaces(m_fToleranceTriangulation, true, true);
    return r;
}

// ---------------------------------------------------------------------------------------
// Messages.

void NCTessellationPiece::SetRappel(NCRappelTessellation rappel, std::intptr_t utilisateur)
{
    // The user value is handed back unchanged as the first argument of each call. A null callback
    // turns all messages off.
    m_pRappel = rappel;
    m_nUtilisateur = utilisateur;
}

void NCTessellationPiece::SetTexteMessage(int texte, const char* format)
{
    if (texte < 1 || texte > NB_MESSAGES) return;
    // Keeps the pointer and not the characters, so the text has to live as long as it may be used.
    // The format is checked when a message is sent; null reduces that message to its percentage.
    m_pTextes[texte - 1] = format;
}

bool NCTessellationPiece::FormatConforme(const char* f, int nbEntiers, int nbReels)
{
    // Checks that a text from the host can go to snprintf with the given arguments. Anything it
    // does not recognise, such as %s, %n or a width given by *, is refused, because a mismatch
    // would read arguments that are not there.
    if (!f) return false;
    int entiers = 0, reels = 0;
    for (const char* p = f; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p)) ++p;
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            while (*p >= '0' && *p <= '9') ++p;
        }
        bool l = false;
        // The l is accepted before a floating conversion, where it changes nothing, and refused
        // before an integer one, because the arguments are int.
        if (*p == 'l') {
            l = true;
            ++p;
        }
        // A text that stops inside a conversion ends here. The test is also needed because strchr
        // finds the terminating zero and would take it for a match.
        if (!*p) return false;
        if (std::strchr("diuxXoc", *p) && !l) {
            // Integers come first: an integer after a double is out of place.
            if (reels > 0 || ++entiers > nbEntiers) return false;
            continue;
        }
        if (std::strchr("fFeEgGaA", *p)) {
            // Doubles may start only once all the integers have appeared. For one integer and two
            // doubles, \"%d (%g, %g)\" passes and \"%g %d %g\" fails.
            if (entiers != nbEntiers || ++reels > nbReels) return false;
            continue;
        }
        return false;
    }
    // Too few conversions are refused as well, so an accepted text uses every argument.
    return entiers == nbEntiers && reels == nbReels;
}

const char* NCTessellationPiece::TexteMessage(int texte, int nbEntiers, int nbReels) const
{
    if (texte < 1 || texte > NB_MESSAGES) return nullptr;
    const char* f = m_pTextes[texte - 1];
    // A host text with the wrong conversions is replaced by the built-in one, whose conversions
    // match the tables above.
    if (f && FormatConforme(f, nbEntiers, nbReels)) return f;
    return kTextesInternes[texte - 1];
}

void NCTessellationPiece::Message(int numero, int texte, const int* e, int nbEntiers, const double* r, int nbReels)
{
    if (!m_pRappel) return;
    // A text number out of range, or a text the host has not set, still reports the percentage,
    // with null in place of the words.
    if (texte < 1 || texte > NB_MESSAGES || !m_pTextes[texte - 1]) {
        m_pRappel(m_nUtilisateur, 1, numero, nullptr);
        return;
    }
    // The arguments a text takes are fixed; a call that gives others reports progress only.
    if (nbEntiers != kEntiers[texte - 1] || nbReels != kReels[texte - 1]) {
        m_pRappel(m_nUtilisateur, 1, numero, nullptr);
        return;
    }
    const char* f = TexteMessage(texte, nbEntiers, nbReels);
    char tampon[TAILLE_MESSAGE];
    tampon[0] = 0;
    // Gives 0 past the end of the list, so the null pointer passed for an empty list is not read.
    auto E = [&](int i) { return i < nbEntiers ? e[i] : 0; };
    auto R = [&](int i) { return i < nbReels ? r[i] : 0.0; };
    // The conversions were checked against these argument lists.
    switch (nbEntiers * 10 + nbReels) {
    // Without arguments the text is printed as data and not interpreted as a format.
    case 0: std::snprintf(tampon, sizeof tampon, "%s", f); break;
    case 10: std::snprintf(tampon, sizeof tampon, f, E(0)); break;
    case 30: std::snprintf(tampon, sizeof tampon, f, E(0), E(1), E(2)); break;
    case 12: std::snprintf(tampon, sizeof tampon, f, E(0), R(0), R(1)); break;
    default: break;
    }
    // The buffer is local, so the host has to copy the text if it needs it after the callback
    // returns. A text too long for the buffer arrives cut short.
    m_pRappel(m_nUtilisateur, 1, numero, tampon);
}

void NCTessellationPiece::Progression(int pourcentage)
{
    // Null as the text tells the host that only the percentage has moved.
    if (m_pRappel) m_pRappel(m_nUtilisateur, 1, pourcentage, nullptr);
}
