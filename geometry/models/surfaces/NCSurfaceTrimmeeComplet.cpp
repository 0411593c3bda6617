/*
 * Evaluates, bounds, draws and facets a surface trimmed by curve contours. Point, derivative,
 * bounds and projection queries go straight to the base surface, while boundary work samples the
 * curves and turns the samples into (u, v) pairs through EchantillonUV. Facetting converts the
 * contours into a temporary polyline-trimmed surface and lets that one mesh. Drawing first fits
 * the angles of a revolution base, then writes marked points to the object's contour list. The
 * base is shared state: narrowing its domain or angles lasts after the call and changes later
 * projections and discretisations.
 */
#include "geometry/models/surfaces/NCSurfaceTrimmeeComplet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/models/surfaces/NCNsurf.h"
#include "geometry/models/surfaces/NCSurfReglee.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// Calls f on the non-null curves, contour by contour in list order. The next node is read after f
// returns, so f must not remove nodes from these lists.
template <class F>
void PourChaqueCourbe(NCListeD<NCContour>& contours, F f)
{
    for (NCNoeudListeD<NCContour>* n = contours.GetPremier(); n; n = n->Suivant())
        for (NCNoeudListeD<NCCourbe*>* c = n->valeur.m_Courbes.GetPremier(); c; c = c->Suivant())
            if (c->valeur) f(n->valeur, c->valeur);
}

// Spreads n samples evenly over b, both ends included: b = {0, 2} and n = 5 give 0, 0.5, 1, 1.5,
// 2. With n of 0 or 1 it answers b[0], which avoids a division by zero.
float Parametre(const float b[2], unsigned int i, unsigned int n)
{
    return n > 1 ? b[0] + (b[1] - b[0]) * float(i) / float(n - 1) : b[0];
}

} // namespace

NCSurfaceTrimmeeComplet::~NCSurfaceTrimmeeComplet() { m_Contours.Vide(); }

// Without a base the result is 0 and point and normale are left untouched, so callers have to
// initialise them. The trimming is not consulted: a point outside the contours is evaluated too.
int NCSurfaceTrimmeeComplet::CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale)
{
    return m_pBase ? m_pBase->CalculePoint(u, v, point, normale) : 0;
}

void NCSurfaceTrimmeeComplet::CalculeDerivees(float u, float v, NCVecteur3D& du, NCVecteur3D& dv)
{
    if (m_pBase) m_pBase->CalculeDerivees(u, v, du, dv);
}

void NCSurfaceTrimmeeComplet::GetBornes(float u[2], float v[2])
{
    if (m_pBase) m_pBase->GetBornes(u, v);
}

void NCSurfaceTrimmeeComplet::GetDiscretisation(unsigned int& nu, float& densiteU, unsigned int& nv, float& densiteV,
                                                float tolerance)
{
    if (m_pBase) m_pBase->GetDiscretisation(nu, densiteU, nv, densiteV, tolerance);
}

int NCSurfaceTrimmeeComplet::Projette(NCVecteur3D point, float uv[2], float distance)
{
    return m_pBase ? m_pBase->Projette(point, uv, distance) : 0;
}

// The curve's dimension decides the path. A 2-D curve already lives in parameter space, so its x
// and y are returned as u and v; another curve is evaluated in space and projected on the base.
// espace, when given, receives the curve's own point, which for a 2-D curve is still the parameter
// pair and not a point on the surface.
NCPointUV NCSurfaceTrimmeeComplet::EchantillonUV(NCCourbe* c, float t, NCVecteur3D* espace)
{
    NCVecteur3D p;
    c->CalculePoint(t, p, nullptr);
    if (espace) *espace = p;
    if (c->GetDimension() == 2) return NCPointUV{p.x, p.y};
    float r[2] = {0.0f, 0.0f};
    if (m_pBase) m_pBase->Projette(p, r, 0.0f);
    return NCPointUV{r[0], r[1]};
}

bool NCSurfaceTrimmeeComplet::ADesCourbes3D()
{
    bool trouve = false;
    PourChaqueCourbe(m_Contours, [&](NCContour&, NCCourbe* c) { trouve = trouve || c->GetDimension() == 3; });
    return trouve;
}

// Tries to keep projections away from the seam of a closed base. Closure 1 cuts the v range and
// closure 2 the u range; the first window in which the samples project stays set on the base. If
// neither window works, or for another closure value, the bounds read at the start are put back.
void NCSurfaceTrimmeeComplet::RestreintDomaine(float tolerance)
{
    if (!m_pBase) return;
    const int g = m_pBase->GetFermeture();
    float u[2], v[2];
    m_pBase->GetBornes(u, v);
    // SetBornes takes both lower bounds first, then both upper ones: u0, v0, u1, v1.
    auto fixe = [&](float u0, float u1, float v0, float v1) {
        const float d[4] = {u0, v0, u1, v1};
        m_pBase->SetBornes(d);
        m_pBase->GetFermeture();
    };
    auto projetteTout = [&]() {
        for (NCNoeudListeD<NCContour>* n = m_Contours.GetPremier(); n; n = n->Suivant())
            for (NCNoeudListeD<NCCourbe*>* k = n->valeur.m_Courbes.GetPremier(); k; k = k->Suivant()) {
                NCCourbe* c = k->valeur;
                if (!c) continue;
                // A 2-D curve needs no projection; meeting one ends the check of its whole
                // contour, not just of that curve.
                if (c->GetDimension() == 2) break;
                float b[2] = {0, 0};
                c->GetBornes(b);
                const unsigned int m = c->GetNombrePoints(tolerance, nullptr);
                for (unsigned int i = 0; i < m; ++i) {
                    NCVecteur3D p;
                    c->CalculePoint(Parametre(b, i, m), p, nullptr);
                    float r[2];
                    // A non-zero result from Projette means failure here, and one failing sample
                    // rejects the window.
                    if (m_pBase->Projette(p, r, 0.0f) != 0) return false;
                }
            }
        return true;
    };
    if (g == 1 || g == 2) {
        for (int fenetre = 0; fenetre < 2; ++fenetre) {
            // The windows are the first and the last two thirds, both taken from the full range
            // saved above. For v in [0, 3] they are [0, 2] and then [1, 3], so either end of the
            // range is left out once.
            const float a = fenetre == 0 ? 0.0f : 1.0f / 3.0f;
            const float b = fenetre == 0 ? 2.0f / 3.0f : 1.0f;
            if (g == 1)
                fixe(u[0], u[1], v[0] + a * (v[1] - v[0]), v[0] + b * (v[1] - v[0]));
            else
                fixe(u[0] + a * (u[1] - u[0]), u[0] + b * (u[1] - u[0]), v[0], v[1]);
            if (projetteTout()) return;
        }
    }
    fixe(u[0], u[1], v[0], v[1]);
}

NCSurfaceTrimmee* NCSurfaceTrimmeeComplet::VersTrimmee(float tolerance)
{
    NCSurfaceTrimmee* t = new NCSurfaceTrimmee;
    t->m_pBase = m_pBase;
    // The base is lent, not handed over: this surface goes on using it after the temporary one is
    // deleted.
    t->m_bPartage = 1;
    t->m_nFormat = m_nFormat;
    if (!m_pBase) return t;
    // Has to come before the sampling loop, since the samples of space curves are projected on the
    // base with whatever domain it has then.
    if (m_pBase->GetClasse() == NCNsurf::CLASSE && ADesCourbes3D()) RestreintDomaine(tolerance);
    for (NCNoeudListeD<NCContour>* n = m_Contours.GetPremier(); n; n = n->Suivant()) {
        NCBoucleUV boucle;
        for (NCNoeudListeD<NCCourbe*>* k = n->valeur.m_Courbes.GetPremier(); k; k = k->Suivant()) {
            NCCourbe* c = k->valeur;
            if (!c) continue;
            float b[2] = {0, 0};
            c->GetBornes(b);
            // For this format the directrix of a tabulated base takes the parameter range of the
            // curve about to be sampled. That changes the base itself, so it must precede
            // EchantillonUV, and the last curve's range remains set.
            if (m_nFormat == 2 && m_pBase->GetClasse() == NCSurfTabulee::CLASSE) {
                NCCourbe* d = static_cast<NCSurfTabulee*>(m_pBase)->m_pCourbe;
                if (d) d->SetBornes(b);
            }
            const unsigned int m = c->GetNombrePointsEspace(tolerance, nullptr);
            NCPolyligneUV p;
            for (unsigned int i = 0; i < m; ++i) p.m_Points.push_back(EchantillonUV(c, Parametre(b, i, m), nullptr));
            boucle.m_Polylignes.push_back(p);
        }
        t->m_Boucles.push_back(boucle);
    }
    return t;
}

// Sets the angle interval of a revolution base from its contours; v is the angle. Each contour is
// first reduced to a continuous interval [l, h]. Then a start angle is sought from which all
// contours fit in one turn, and failing that the intervals are merged. Other bases, and contours
// without samples, leave the angles alone.
void NCSurfaceTrimmeeComplet::AjusteAngles(float tolerance)
{
    if (!m_pBase || m_pBase->GetClasse() != NCSurfRevolution::CLASSE) return;
    NCSurfRevolution* rev = static_cast<NCSurfRevolution*>(m_pBase);
    const float deuxPi = 6.2831855f;
    std::vector<float> lo, hi;
    for (NCNoeudListeD<NCContour>* n = m_Contours.GetPremier(); n; n = n->Suivant()) {
        bool premier = true;
        float precedent = 0.0f, l = 0.0f, h = 0.0f;
        for (NCNoeudListeD<NCCourbe*>* k = n->valeur.m_Courbes.GetPremier(); k; k = k->Suivant()) {
            NCCourbe* c = k->valeur;
            if (!c) continue;
            float b[2] = {0, 0};
            c->GetBornes(b);
            const unsigned int m = c->GetNombrePoints(tolerance, nullptr);
            for (unsigned int i = 0; i < m; ++i) {
                float a = EchantillonUV(c, Parametre(b, i, m), nullptr).v;
                // A jump of more than about half a turn is read as a seam crossing. After 6.0 a
                // sample at 0.2 becomes 6.483, and since precedent keeps the shifted value, the
                // following samples are compared on the same turn.
                if (!premier && std::fabs(a - precedent) > 3.1425927f) a += precedent >= 3.1415927f ? deuxPi : -deuxPi;
                if (premier || a < l) l = a;
                if (premier || a > h) h = a;
                premier = false;
                precedent = a;
            }
        }
        if (premier) continue;
        lo.push_back(l);
        hi.push_back(h);
    }
    if (lo.empty()) return;
    const size_t n = lo.size();
    // Tells whether contour b lies strictly between f and g, as it is or moved by one turn either
    // way.
    auto loge = [&](float f, float g, size_t b) {
        for (float d : {0.0f, deuxPi, -deuxPi})
            if (lo[b] + d > f && hi[b] + d < g) return true;
        return false;
    };
    for (size_t i = 0; i < n; ++i) {
        // f sits 0.0001 below the candidate start so that the strict comparison accepts the
        // contour that supplies it. With [5.5, 6.8] and [0.2, 0.4], the start 5.5 works: the
        // second moves to [6.483, 6.683], below g = 11.783.
        const float f = lo[i] - 0.0001f, g = f + 6.283285f;
        bool tous = true;
        for (size_t b = 0; b < n && tous; ++b) tous = loge(f, g, b);
        if (tous) {
            rev->m_fAngles[0] = lo[i];
            // The interval stops 0.0001 short of a full turn, however little of it the contours
            // use.
            rev->m_fAngles[1] = lo[i] + 6.283085f;
            return;
        }
    }
    // Fallback when no single turn holds all contours: each interval is moved by the turn that
    // brings its centre nearest to that of the merged range. With [0, 4] and then [3.5, 6.9], the
    // centre 5.2 is 3.2 away from 2 but -1.083 only 3.083, so the second becomes [-2.783, 0.617]
    // and the result is [-2.783, 4].
    float bas = lo[0], haut = hi[0];
    for (size_t b = 1; b < n; ++b) {
        const float centre = 0.5f * (bas + haut);
        const float c = 0.5f * (lo[b] + hi[b]);
        float pas = 0.0f;
        for (float d : {deuxPi, -deuxPi})
            if (std::fabs(c + d - centre) < std::fabs(c + pas - centre)) pas = d;
        bas = std::min(bas, lo[b] + pas);
        haut = std::max(haut, hi[b] + pas);
    }
    rev->m_fAngles[0] = bas;
    rev->m_fAngles[1] = haut;
}

// Shrinks the base to the (u, v) box of the sampled contours. densite serves as the sampling
// tolerance. A revolution base only gets new angles; its other range is not touched.
void NCSurfaceTrimmeeComplet::AjusteBornes(int densite)
{
    if (!m_pBase) return;
    const float d = float(densite);
    if (m_pBase->GetClasse() == NCSurfRevolution::CLASSE) {
        AjusteAngles(d);
        return;
    }
    if (m_pBase->GetClasse() == NCNsurf::CLASSE && ADesCourbes3D()) RestreintDomaine(d);
    // Inverted limits, so that the first sample replaces both ends of each range.
    float u[2] = {100000.0f, -100000.0f}, v[2] = {100000.0f, -100000.0f};
    PourChaqueCourbe(m_Contours, [&](NCContour&, NCCourbe* c) {
        float b[2] = {0, 0};
        c->GetBornes(b);
        if (m_pBase->GetClasse() == NCSurfTabulee::CLASSE) {
            NCCourbe* directrice = static_cast<NCSurfTabulee*>(m_pBase)->m_pCourbe;
            if (directrice) directrice->SetBornes(b);
        }
        const unsigned int m = c->GetNombrePoints(d, nullptr);
        for (unsigned int i = 0; i < m; ++i) {
            const NCPointUV q = EchantillonUV(c, Parametre(b, i, m), nullptr);
            u[0] = std::min(u[0], q.u);
            u[1] = std::max(u[1], q.u);
            v[0] = std::min(v[0], q.v);
            v[1] = std::max(v[1], q.v);
        }
    });
    m_pBase->SetBornesUV(u, v);
}

void NCSurfaceTrimmeeComplet::SupprimeCourbesNulles(float tolerance)
{
    // The scan starts over after each deletion, because Vide releases the nodes that k and courbes
    // were being walked through.
    for (bool encore = true; encore;) {
        encore = false;
        for (NCNoeudListeD<NCContour>* n = m_Contours.GetPremier(); n && !encore; n = n->Suivant()) {
            NCListeD<NCCourbe*>& courbes = n->valeur.m_Courbes;
            for (NCNoeudListeD<NCCourbe*>* k = courbes.GetPremier(); k; k = k->Suivant()) {
                NCCourbe* c = k->valeur;
                // The count of 2 protects closed curves: one that needs more samples also starts
                // and ends at the same point, yet is kept.
                if (!c || c->GetNombrePointsEspace(tolerance, nullptr) != 2) continue;
                float b[2] = {0, 0};
                c->GetBornes(b);
                NCVecteur3D p0, p1;
                c->CalculePoint(b[0], p0, nullptr);
                c->CalculePoint(b[1], p1, nullptr);
                if (p0.x != p1.x || p0.y != p1.y) continue;
                // The list has no removal in the middle: it is rebuilt without the curve.
                std::vector<NCCourbe*> restantes;
                // Drops every node holding c, so no second entry is left pointing at the curve
                // deleted below.
                for (NCNoeudListeD<NCCourbe*>* r = courbes.GetPremier(); r; r = r->Suivant())
                    if (r->valeur != c) restantes.push_back(r->valeur);
                courbes.Vide();
                for (NCCourbe* r : restantes) courbes.Ajoute(r);
                delete c;
                encore = true;
                break;
            }
        }
    }
}

// Writes one polyline per contour: mark 3 starts it and 4 continues it. Where two curves meet, the
// end of one and the start of the next are both written. Format 6 permanently removes the
// zero-length curves from the contours first.
void NCSurfaceTrimmeeComplet::ConstruitFilaire(NCMaillageCol* objet, float tolerance)
{
    if (!objet || !objet->GetContour() || !m_pBase) return;
    AjusteAngles(tolerance);
    unsigned int nu = 0, nv = 0;
    float du = 0, dv = 0;
    m_pBase->GetDiscretisation(nu, du, nv, dv, tolerance);
    const unsigned int nmax = std::max(nu, nv);
    if (m_nFormat == 6) SupprimeCourbesNulles(tolerance);
    NCListeFilPoint* fil = objet->GetContour();
    for (NCNoeudListeD<NCContour>* n = m_Contours.GetPremier(); n; n = n->Suivant()) {
        bool premiere = true;
        for (NCNoeudListeD<NCCourbe*>* k = n->valeur.m_Courbes.GetPremier(); k; k = k->Suivant()) {
            NCCourbe* c = k->valeur;
            if (!c) continue;
            float b[2] = {0, 0};
            c->GetBornes(b);
            auto point = [&](float t) {
                NCVecteur3D p;
                c->CalculePoint(t, p, nullptr);
                if (c->GetDimension() == 2) {
                    NCVecteur3D s;
                    m_pBase->CalculePoint(p.x, p.y, s, nullptr);
                    return s;
                }
                return p;
            };
            const unsigned int nc = c->GetNombrePoints(tolerance, nullptr);
            fil->AjouteElement()->Set(point(b[0]), premiere ? 3 : 4);
            premiere = false;
            // m counts intervals, taken from the denser of curve and base. With 2 curve points and
            // 5 base points m is 4, giving inner points at 1/4, 1/2 and 3/4; with m = 1 only the
            // two ends are written.
            const unsigned int m = std::max(nc, nmax) - 1;
            for (unsigned int i = 1; m > 1 && i < m; ++i)
                fil->AjouteElement()->Set(point(b[0] + (b[1] - b[0]) * float(i) / float(m)), 4);
            fil->AjouteElement()->Set(point(b[1]), 4);
        }
    }
}

void NCSurfaceTrimmeeComplet::ConstruitContours(NCMaillageCol* objet, float tolerance)
{
    if (!objet || !objet->GetContour() || !m_pBase) return;
    AjusteAngles(tolerance);
    unsigned int nu = 0, nv = 0;
    float du = 0, dv = 0;
    m_pBase->GetDiscretisation(nu, du, nv, dv, tolerance);
    unsigned int N = std::max(nu, nv);
    NCListeFilPoint* fil = objet->GetContour();
    for (NCNoeudListeD<NCContour>* n = m_Contours.GetPremier(); n; n = n->Suivant()) {
        NCVecteur3D premierPoint;
        bool premiere = true;
        for (NCNoeudListeD<NCCourbe*>* k = n->valeur.m_Courbes.GetPremier(); k; k = k->Suivant()) {
            NCCourbe* c = k->valeur;
            if (!c) continue;
            const bool derniere = k->Suivant() == nullptr;
            float b[2] = {0, 0};
            c->GetBornes(b);
            auto point = [&](float t) {
                NCVecteur3D p;
                c->CalculePoint(t, p, nullptr);
                if (c->GetDimension() == 2) {
                    NCVecteur3D s;
                    m_pBase->CalculePoint(p.x, p.y, s, nullptr);
                    return s;
                }
                return p;
            };
            const NCVecteur3D debut = point(b[0]);
            if (premiere) premierPoint = debut;
            fil->AjouteElement()->Set(debut, premiere ? 3 : 4);
            premiere = false;
            // N never goes down, so curves after a dense one are drawn at least as finely, in
            // later contours as well.
            N = std::max(N, c->GetNombrePoints(tolerance, nullptr));
            const unsigned int m = N - 1;
            for (unsigned int i = 1; m >= 2 && i < m; ++i)
                fil->AjouteElement()->Set(point(b[0] + (b[1] - b[0]) * float(i) / float(m)), 4);
            if (!derniere) {
                fil->AjouteElement()->Set(point(b[1]), 4);
            } else if (c->GetDimension() == 2) {
                // A contour ending in a 2-D curve is closed explicitly by repeating its first
                // point with the end mark 5. One ending in a space curve stops at that curve's own
                // end point.
                fil->AjouteElement()->Set(point(b[1]), 4);
                fil->AjouteElement()->Set(premierPoint, 5);
            } else {
                fil->AjouteElement()->Set(point(b[1]), 5);
            }
        }
    }
    // Adds a 10 x 10 grid over the base's bounds, ends included, with three axes per node:
    // reference 3 for the normal, 1 for the u derivative, 2 for the v derivative. Each axis takes
    // three elements, 900 in all.
    float u[2], v[2];
    m_pBase->GetBornes(u, v);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const float pu = u[0] + (u[1] - u[0]) * float(j) / 9.0f;
            const float pv = v[0] + (v[1] - v[0]) * float(i) / 9.0f;
            NCVecteur3D P, N3, Du, Dv;
            m_pBase->CalculePoint(pu, pv, P, &N3);
            m_pBase->CalculeDerivees(pu, pv, Du, Dv);
            // Derivatives no longer than 0.001 keep their length, which avoids dividing by almost
            // zero where the surface collapses.
            if (Du.Norme() > 0.001f) Du.Normalise();
            if (Dv.Norme() > 0.001f) Dv.Normalise();
            const NCVecteur3D bouts[3] = {P + N3, P + Du, P + Dv};
            const int marques[3] = {3, 1, 2};
            for (int k = 0; k < 3; ++k) {
                fil->AjouteElement()->SetReference(marques[k]);
                fil->AjouteElement()->Set(P, 3);
                fil->AjouteElement()->Set(bouts[k], 5);
            }
        }
}

// Order matters: the polylines are built first, a revolution base then gets continuous angles, and
// only then are the loops closed and chained. A result of 1 from PrepareBords does not stop the
// facetting, which goes on with the loops as they stand.
void NCSurfaceTrimmeeComplet::Facettise(NCMaillageCol* objet, float tolerance, int mode)
{
    if (!objet || !m_pBase) return;
    NCSurfaceTrimmee* t = VersTrimmee(tolerance);
    if (m_pBase->GetClasse() == NCSurfRevolution::CLASSE) t->AjusteAngles();
    t->PrepareBords(m_nFormat == 6);
    t->Facettise(objet, tolerance, mode);
    delete t;
}
