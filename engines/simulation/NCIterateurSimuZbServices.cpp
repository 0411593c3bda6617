// The Z-buffer engine's services to the user interface: picking along a view ray, the surface
// normal and the thickness of material at a pick, offcut removal, the stored stock file of a
// picked grid and the export of a stock's grid into a Z-buffer solid.
#include <algorithm>
#include <cmath>

#include "core/geometry/TestsGeometriques.h"
#include "engines/simulation/NCFichierGrilleZb.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/RoutinesMoteur.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/gl/CGL.h"
#include "engines/zbuffer/solid/ZBSolid.h"
#include "engines/zbuffer/tiles/ZBChutes.h"
#include "machine/state/NCAttributMep.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"

namespace {

// Scope guard for the engine's lock: it takes the lock when declared and gives it back on every
// way out of the method, early returns included. Public methods that take it call others that take
// it again, as ChoisitPointNormale does through Choisit, so Verrouille has to accept nested calls
// from the same thread.
struct Verrou {
    explicit Verrou(NCIterateurSimuZb& m) : moteur(m) { moteur.Verrouille(); }
    ~Verrou() { moteur.Deverrouille(); }
    NCIterateurSimuZb& moteur;
};

// The first entry of cell (x, y) of a grid, null when the cell is outside or empty.
const ZBEntree* Tete(const ZBGrilleTuiles* g, int x, int y)
{
    int tete;
    // The row comes before the column in this call, the reverse of Tete's own arguments. The
    // result points into the tile's entries, so it is to be used before the grid is changed.
    const int t = ZBCelluleTete(g, y, x, &tete);
    return t < 0 || tete < 0 ? nullptr : &g->tuiles[t].entrees[tete];
}

// The cell of the view ray through a model point.
void Cellule(const ZBGrilleTuiles* g, const NCVecteur3D& p, int& x, int& y)
{
    const float m[3] = {p.x, p.y, p.z};
    float q[3];
    ZBVersGrille(&g->vue, m, q);
    // Cells are centred on whole coordinates, so the nearest one is wanted: 3.4 gives cell 3 and
    // 3.5 gives cell 4. The floor matters below zero, where -0.6 must give cell -1, outside the
    // grid; a bare cast of -0.1 would give 0.
    x = int(std::floor(q[0] + 0.5f));
    y = int(std::floor(q[1] + 0.5f));
}

NCVecteur3D VersModele(const ZBGrilleTuiles* g, float x, float y, float z)
{
    const float q[3] = {x, y, z};
    float m[3];
    ZBVersModele(&g->vue, q, m);
    return NCVecteur3D(m[0], m[1], m[2]);
}

// The outward normal of cell (x, y) in grid coordinates from its four diagonal neighbours;
// false when one is missing or the normal is null.
bool NormaleGrille(const ZBGrilleTuiles* g, int x, int y, NCVecteur3D& n)
{
    const ZBEntree* a = Tete(g, x + 1, y + 1);
    const ZBEntree* b = Tete(g, x - 1, y - 1);
    const ZBEntree* c = Tete(g, x - 1, y + 1);
    const ZBEntree* d = Tete(g, x + 1, y - 1);
    if (!a || !b || !c || !d) return false;
    // The two diagonals span two cells in x and in y. On flat material the vectors are (2, 2, 0)
    // and (-2, 2, 0), whose product (0, 0, 8) gives the normal (0, 0, 1). If the depth grows by 1
    // a cell along x, the depth terms are 2 and -2 and the product is (-8, 0, 8). The normal thus
    // points to growing depth, and callers apply SensProfondeur to turn it.
    const NCVecteur3D u(2.0f, 2.0f, a->profondeur - b->profondeur);
    const NCVecteur3D v(-2.0f, 2.0f, c->profondeur - d->profondeur);
    n = u.ProduitVectoriel(v);
    if (n.Norme() < 0.001f) return false;
    n.Normalise();
    return true;
}

// The packed colour of a scene object: its own first colour, or that of a set's first element.
uint32_t CouleurObjet(NCObjet* objet)
{
    // A set is searched for its first element that has a collision object. When there is none, the
    // set's own first colour is used below, and a null object gives the grey constant.
    if (auto* set = dynamic_cast<NCObjetSet*>(objet))
        for (UINT e = 0; e < set->GetNbElements(); ++e)
            if (NCObjetElement* element = set->GetElement(e))
                if (NCObjetCol* col = element->GetObjetCollision())
                    return col->GetCouleur(0).GetCouleurBase().GetPacked();
    return objet ? objet->GetCouleur(0).GetCouleurBase().GetPacked() : 0xC0C0C0u;
}

} // namespace

uint32_t NCIterateurSimuZb::CouleurAttribut(NCAttribut* a, uint32_t defaut)
{
    // Only a fixture or a stock attribute supplies an object; a null attribute, another type or an
    // attribute without an object returns the caller's default.
    NCObjet* objet = nullptr;
    if (auto* bride = dynamic_cast<NCAttributBride*>(a))
        objet = bride->GetObjet();
    else if (auto* brut = dynamic_cast<NCAttributBrut*>(a))
        objet = brut->GetObjet();
    return objet ? CouleurObjet(objet) : defaut;
}

// The sign that makes depths comparable: the face with the larger value of depth times this sign
// is in front. It is read from the first view block of the kernel, and is 1 when there are no view
// blocks.
int NCIterateurSimuZb::SensProfondeur() const
{
    const ZBParametreVue* p = m_pNoyau->ZBParametresVues;
    return p && p[0].sens < 0 ? -1 : 1;
}

// Finds the front face over all the grids shown in the current session. Each grid has its own view
// frame, so the point is converted to a cell afresh for each one, and only the first entry of that
// cell competes. The result holds a copy of the entry as it was at the pick, and is left as it was
// on a miss.
bool NCIterateurSimuZb::Choisit(const NCVecteur3D& point, NCPriseZb& prise, bool stocksSeuls)
{
    Verrou verrou(*this);
    CoupeLot();
    if (m_sessions.empty()) return false;
    NCSimuZBSession& session = *m_sessions[size_t(m_nSession)];
    const float sens = float(SensProfondeur());
    bool touche = false;
    for (size_t c = 0; c < m_correspondances.size(); ++c) {
        if (!IsGrilleMontree(session, c) || (stocksSeuls && m_brides[c])) continue;
        const ZBGrilleTuiles* g = session.GetGrille(int(c));
        if (!g || !g->tuiles) continue;
        int x, y;
        Cellule(g, point, x, y);
        const ZBEntree* e = Tete(g, x, y);
        // With a sign of -1, depths 5 and 8 compare as -5 and -8, so 5 wins. On equal depths the
        // grid met first is kept.
        if (!e || (touche && !(e->profondeur * sens > prise.entree.profondeur * sens))) continue;
        prise = NCPriseZb{int(c), x, y, *e};
        touche = true;
    }
    return touche;
}

int NCIterateurSimuZb::ChoisitTag(const NCVecteur3D& point)
{
    NCPriseZb prise;
    // The tag is the low 24 bits of the identifier; the high byte is masked off, so 0x05000012
    // gives 18. A result of 0 also stands for a miss.
    return Choisit(point, prise) ? int(prise.entree.identifiant & 0x00FFFFFFu) : 0;
}

int NCIterateurSimuZb::IndexGrille(const NCVecteur3D& point)
{
    NCPriseZb prise;
    return Choisit(point, prise) ? prise.grille : -1;
}

NCAttribut* NCIterateurSimuZb::ChoisitObjet(const NCVecteur3D& point)
{
    NCPriseZb prise;
    if (!Choisit(point, prise)) return nullptr;
    // The picked grid becomes the current object, the one BasculeAffichageCourant acts on. A miss
    // returns earlier and leaves the current object unchanged.
    m_nObjetCourant = prise.grille;
    return m_correspondances[size_t(prise.grille)].moteur;
}

int NCIterateurSimuZb::Correspondance(const NCAttribut* objet) const
{
    // Null is turned away first, because it would otherwise match a correspondence that has a null
    // pointer on either side.
    if (!objet) return -1;
    for (size_t c = 0; c < m_correspondances.size(); ++c)
        if (m_correspondances[c].gamme == objet || m_correspondances[c].moteur == objet) return int(c);
    return -1;
}

int NCIterateurSimuZb::SessionVue(int vue) const
{
    // Sessions without a view are passed over, so an index returned from here always leads to a
    // non-null view; RafraichitVue relies on this.
    for (size_t s = 0; s < m_sessions.size(); ++s)
        if (m_sessions[s]->GetVue() && m_sessions[s]->GetVue()->GetNumeroVue() == vue) return int(s);
    return -1;
}

CGL* NCIterateurSimuZb::GetVueCourante() const
{
    return m_sessions.empty() ? nullptr : m_sessions[size_t(m_nSession)]->GetVue();
}

bool NCIterateurSimuZb::BasculeAffichageObjet(NCAttribut* objet, int vue)
{
    Verrou verrou(*this);
    const int c = Correspondance(objet);
    if (c < 0) return false;
    // The object stays current even when no session shows the requested view and the toggle
    // returns false.
    m_nObjetCourant = c;
    return BasculeAffichageCourant(vue);
}

bool NCIterateurSimuZb::BasculeAffichageCourant(int vue)
{
    Verrou verrou(*this);
    if (m_nObjetCourant < 0 || size_t(m_nObjetCourant) >= m_correspondances.size()) return false;
    // The shown flags are the sessions' own, under the engine's lock: the objects' display
    // properties are shared with the interface's objects, which the simulation thread does
    // not touch.
    bool trouve = false;
    for (const std::unique_ptr<NCSimuZBSession>& s : m_sessions) {
        const int n = s->GetVue() ? s->GetVue()->GetNumeroVue() : 0;
        if (vue != NCVueProprieteObjet::TOUTES_VUES && n != vue) continue;
        // Each session flips its own flag. With all views requested, a grid hidden in one session
        // and shown in another therefore swaps the two states instead of being made equal.
        s->SetCache(m_nObjetCourant, !s->IsCache(m_nObjetCourant));
        trouve = true;
    }
    RedessineTout();
    return trouve;
}

// Puts the grid of an object back to its base colour in every session and clears its alert marks.
// Identifiers keep their other bits, so tags picked afterwards are unchanged. It returns true once
// the object is known, even if no session holds tiles for it.
bool NCIterateurSimuZb::RecoloreObjet(NCAttribut* objet)
{
    Verrou verrou(*this);
    const int c = Correspondance(objet);
    if (c < 0) return false;
    CoupeLot();
    const int base = IsGrilleBride(c) ? BASE_BRIDE : BASE_BRUT;
    for (std::unique_ptr<NCSimuZBSession>& s : m_sessions) {
        ZBGrilleTuiles* g = s->GetGrille(c);
        if (!g || !g->tuiles) continue;
        for (int n = 0; n < g->tuilesX * g->tuilesY; ++n) {
            ZBTuile& t = g->tuiles[n];
            if (!t.entrees) continue;
            // The whole entry array is walked rather than the cells' lists, so freed entries turn
            // up too. They are recognised by their identifier alone, and clearing bits in it would
            // make them look like live ones.
            for (int e = 0; e < t.capacite; ++e) {
                ZBEntree& entree = t.entrees[e];
                if (entree.identifiant == ZB_ENTREE_LIBEREE) continue;
                entree.identifiant &= ~ZB_MARQUES_ALERTE;
                entree.couleur = uint8_t(base);
            }
            t.modifie = ZB_MODIFIE;
        }
        // Every tile was touched, so the modified range is set to the full extent of the grid, to
        // go with the mark on each tile.
        s->GetPlage(c) = ZBPlageModifiee{0, 0, g->tuilesX, g->tuilesY};
    }
    return true;
}

bool NCIterateurSimuZb::RafraichitVue(int vue)
{
    const int s = SessionVue(vue);
    if (s < 0) return false;
    Verrou verrou(*this);
    // The view's session is left selected after the redraw, so later picks read that session.
    SelectionneSession(s);
    CGL* v = m_sessions[size_t(s)]->GetVue();
    return RedessineImage(v->GetLargeur(), v->GetHauteur());
}

void NCIterateurSimuZb::SynchroniseEtat()
{
    Verrou verrou(*this);
    if (GetGamme() && GetGamme()->GetEtat(0))
        CopieEtatMoteur(NCGammeSimulation::SIMULATION_ZBUFFER, *GetGamme()->GetEtat(0), m_etatAffichage);
}

// Picks a face and computes its normal in grid coordinates, not yet turned by SensProfondeur. It
// takes no lock for itself beyond the pick, yet returns a pointer to the session's grid, so
// callers hold the lock around the call and for as long as they use the grid. Null means either no
// pick or a missing neighbour, in which case the pick may already be filled in.
const ZBGrilleTuiles* NCIterateurSimuZb::ChoisitNormale(const NCVecteur3D& point, NCPriseZb& prise, NCVecteur3D& n)
{
    if (!Choisit(point, prise)) return nullptr;
    const ZBGrilleTuiles* g = m_sessions[size_t(m_nSession)]->GetGrille(prise.grille);
    return NormaleGrille(g, prise.x, prise.y, n) ? g : nullptr;
}

bool NCIterateurSimuZb::ChoisitPointNormale(const NCVecteur3D& point, NCAttribut*& objet, NCVecteur3D& surface,
                                            NCVecteur3D& normale, int& tag)
{
    Verrou verrou(*this);
    NCPriseZb prise;
    NCVecteur3D n;
    const ZBGrilleTuiles* g = ChoisitNormale(point, prise, n);
    if (!g) return false;
    // The grid normal always has a positive depth component; the sign turns it to the side of the
    // front faces before it goes to model space.
    n = n * float(SensProfondeur());
    const float d[3] = {n.x, n.y, n.z};
    float m[3];
    ZBDirectionVersModele(&g->vue, d, m);
    normale = NCVecteur3D(m[0], m[1], m[2]);
    normale.Normalise();
    // The point returned is the centre of the picked cell at its front depth, not the point passed
    // in, so it can lie up to half a cell to the side in x and in y.
    surface = VersModele(g, float(prise.x), float(prise.y), prise.entree.profondeur);
    objet = m_correspondances[size_t(prise.grille)].moteur;
    tag = int(prise.entree.identifiant & 0x00FFFFFFu);
    return true;
}

namespace {

// The first entry of the ray into the material of one grid, in grid coordinates.
struct EntreeRayon {
    float t = 0;                    // the ray's parameter
    int x = 0, y = 0;               // the cell entered
    // These differ from x and y only for a wall, by one step along one axis. ChoisitRayon uses the
    // difference directly as the wall's normal.
    int depuisX = 0, depuisY = 0;   // the cell the ray came from, the same through a face
    const ZBEntree* face = nullptr; // the face entered, or for a wall the surface passed over
};

// The material of cell (x, y) met by the ray o + t d for t in [t0, t1]: the smallest such t
// and the face the ray entered through (null when it was already inside at t0).
bool EntreeCellule(const ZBGrilleTuiles* g, int x, int y, const NCVecteur3D& o, const NCVecteur3D& d, float t0,
                   float t1, float& t, const ZBEntree*& face)
{
    int tete;
    const int tuile = ZBCelluleTete(g, y, x, &tete);
    if (tuile < 0 || tete < 0) return false;
    const ZBTuile& tu = g->tuiles[tuile];
    const float za = o.z + d.z * t0, zb = o.z + d.z * t1;
    bool trouve = false;
    for (int i = tete; i >= 0;) {
        const ZBEntree& a = tu.entrees[i];
        // Entries are read in pairs, each pair bounding one slab of material. A last entry without
        // a partner bounds nothing and ends the walk.
        if (a.suivant < 0) break;
        const ZBEntree& b = tu.entrees[a.suivant];
        // The list may run in either depth direction, so each pair is sorted before it is
        // compared.
        const ZBEntree& haut = a.profondeur >= b.profondeur ? a : b;
        const ZBEntree& bas = a.profondeur >= b.profondeur ? b : a;
        i = b.suivant;
        // za and zb are the ray's depths at the two ends of its stretch over the cell; the slab is
        // skipped when both lie on the same side of it.
        if (std::max(za, zb) < bas.profondeur || std::min(za, zb) > haut.profondeur) continue;
        float ti = t0;
        const ZBEntree* f = nullptr;
        // Starting above a slab that the stretch reaches means d.z is negative, so the division is
        // never by zero; the branch below is the mirror case. For example o.z = 10, d.z = -2 and a
        // stretch from 0 to 5 cover depths 10 to 0; a slab from 3 to 6 is entered at t = (10 - 6)
        // / 2 = 2 through its upper face. With neither branch taken the ray is already inside and
        // the face stays null.
        if (za > haut.profondeur) {
            ti = t0 + (za - haut.profondeur) / -d.z;
            f = &haut;
        } else if (za < bas.profondeur) {
            ti = t0 + (bas.profondeur - za) / d.z;
            f = &bas;
        }
        if (trouve && ti >= t) continue;
        t = ti;
        face = f;
        trouve = true;
    }
    return trouve;
}

// The entry of the cell nearest below (or above, against the ray's depth) a depth: the
// surface a ray passed over before it met a wall.
const ZBEntree* SurfaceSous(const ZBGrilleTuiles* g, int x, int y, float z, bool descend)
{
    int tete;
    const int tuile = ZBCelluleTete(g, y, x, &tete);
    if (tuile < 0 || tete < 0) return nullptr;
    const ZBEntree* meilleur = nullptr;
    for (int i = tete; i >= 0; i = g->tuiles[tuile].entrees[i].suivant) {
        const ZBEntree& e = g->tuiles[tuile].entrees[i];
        // A descending ray came from above, so the surface it passed over lies at or below its
        // depth; for a rising ray it lies at or above. Null is returned when the cell has no face
        // on that side.
        const bool cote = descend ? e.profondeur <= z : e.profondeur >= z;
        if (cote && (!meilleur || std::fabs(e.profondeur - z) < std::fabs(meilleur->profondeur - z))) meilleur = &e;
    }
    return meilleur;
}

// The ray's first entry into the grid's material; false when it meets none.
bool EntreeGrille(const ZBGrilleTuiles* g, const NCVecteur3D& origine, const NCVecteur3D& direction, EntreeRayon& r)
{
    const float po[3] = {origine.x, origine.y, origine.z};
    const float pd[3] = {direction.x, direction.y, direction.z};
    float q[3], v[3];
    ZBVersGrille(&g->vue, po, q);
    ZBDirectionVersGrille(&g->vue, pd, v);
    // Scaled with the cells, so that the ray's parameter stays in model units.
    const float s = g->vue.echelle;
    const NCVecteur3D o(q[0], q[1], q[2]), d(v[0] * s, v[1] * s, v[2] * s);
    const float piste = std::sqrt(d.x * d.x + d.y * d.y);
    // A ray with next to no sideways motion would never cross a cell edge, so it is handled as a
    // single column. The limit grows with the depth speed: for d.z = 200 it is 0.0002.
    if (piste < 1e-6f * std::max(1.0f, std::fabs(d.z))) {
        // Along the grid's own axis: the one cell under the ray, from the ray's origin on (a
        // start far behind it loses the depths' precision: a picture's rays start far away).
        const int x = int(std::floor(o.x + 0.5f)), y = int(std::floor(o.y + 0.5f));
        float t = 0;
        const ZBEntree* face = nullptr;
        if (!EntreeCellule(g, x, y, o, d, 0.0f, 1e9f, t, face)) return false;
        r = EntreeRayon{t, x, y, x, y, face};
        return true;
    }
    // The part of the ray over the grid's cells.
    float t0 = -1e30f, t1 = 1e30f;
    // Cells extend half a unit around their centres, so a grid 4 cells wide covers x from -0.5 to
    // 3.5. The interval starts open on both sides, so this branch treats the ray as a full line
    // and t can be negative.
    const float bas[2] = {-0.5f, -0.5f}, haut[2] = {float(g->nx) - 0.5f, float(g->ny) - 0.5f};
    const float oo[2] = {o.x, o.y}, dd[2] = {d.x, d.y};
    if (!CoupeIntervalleBoite(oo, dd, bas, haut, 2, t0, t1) || t0 >= t1) return false;
    // Cell by cell along the track (cell (x, y) is the square of side 1 about its point): the
    // part of the ray over each cell is tested against the cell's material.
    int x = int(std::floor(o.x + d.x * t0 + 0.5f)), y = int(std::floor(o.y + d.y * t0 + 0.5f));
    // A start on a cell's edge belongs to the cell the ray goes into.
    if (std::fabs(o.x + d.x * t0 - (float(x) - 0.5f)) < 1e-4f && d.x < 0) --x;
    // Without these shifts the walk could begin outside the grid and stop at once. A ray going
    // left into a grid 4 wide starts at x = 3.5, which rounds to cell 4 and is moved back to 3.
    // One going right may start a hair under -0.5, which rounds to cell -1 and is moved up to 0.
    if (std::fabs(o.x + d.x * t0 - (float(x) + 0.5f)) < 1e-4f && d.x > 0) ++x;
    if (std::fabs(o.y + d.y * t0 - (float(y) - 0.5f)) < 1e-4f && d.y < 0) --y;
    if (std::fabs(o.y + d.y * t0 - (float(y) + 0.5f)) < 1e-4f && d.y > 0) ++y;
    const int sx = d.x > 0 ? 1 : -1, sy = d.y > 0 ? 1 : -1;
    // The ray's parameter at the edge through which it leaves a cell on one axis. From 0 at speed
    // 2, cell 3 going up is left at (3 + 0.5) / 2 = 1.75. An axis without motion returns a huge
    // value, so its edge is never the next one. Computing from the cell number each time keeps
    // rounding errors from adding up along the track.
    auto prochain = [](float depart, float vitesse, int cellule, int sens) {
        if (std::fabs(vitesse) < 1e-12f) return 1e30f;
        return (float(cellule) + 0.5f * float(sens) - depart) / vitesse;
    };
    float tx = prochain(o.x, d.x, x, sx), ty = prochain(o.y, d.y, y, sy);
    int px = INT32_MIN, py = INT32_MIN;
    for (float t = t0; t < t1 && x >= 0 && y >= 0 && x < g->nx && y < g->ny;) {
        const float fin = std::min(std::min(tx, ty), t1);
        float ti = 0;
        const ZBEntree* face = nullptr;
        if (EntreeCellule(g, x, y, o, d, t, fin, ti, face)) {
            // No face means the ray was already in the material when it reached this cell. If a
            // cell came before it, the ray went through the vertical side between the two.
            // INT32_MIN marks the first cell, where no such side was crossed.
            const bool mur = !face && px != INT32_MIN;
            if (mur) face = SurfaceSous(g, px, py, o.z + d.z * ti, d.z < 0);
            // Covers a start inside the material and a wall with no surface on the wanted side.
            // The cell is known to hold entries here, so the face in the result is not null.
            if (!face) face = Tete(g, x, y);
            r = EntreeRayon{ti, x, y, mur ? px : x, mur ? py : y, face};
            return true;
        }
        px = x;
        py = y;
        t = fin;
        // Only one axis moves at a time, so consecutive cells share a side. A track through a
        // corner moves in x first, then in y after a stretch of zero length.
        if (tx <= ty) {
            x += sx;
            tx = prochain(o.x, d.x, x, sx);
        } else {
            y += sy;
            ty = prochain(o.y, d.y, y, sy);
        }
    }
    return false;
}

} // namespace

// Intersects the ray with every shown grid, fixtures included, and keeps the smallest parameter.
// Unlike Choisit, which looks down a cell's column, it can meet walls from the side. The outputs
// are written only when a grid takes the lead, so a miss leaves them alone.
bool NCIterateurSimuZb::ChoisitRayon(const NCVecteur3D& origine, const NCVecteur3D& direction, NCAttribut*& objet,
                                     NCVecteur3D& surface, NCVecteur3D& normale, int& tag)
{
    Verrou verrou(*this);
    CoupeLot();
    if (m_sessions.empty()) return false;
    NCSimuZBSession& session = *m_sessions[size_t(m_nSession)];
    bool touche = false;
    float meilleur = 0;
    for (size_t c = 0; c < m_correspondances.size(); ++c) {
        if (!IsGrilleMontree(session, c)) continue;
        const ZBGrilleTuiles* g = session.GetGrille(int(c));
        EntreeRayon r;
        if (!g || !g->tuiles || !EntreeGrille(g, origine, direction, r)) continue;
        // The grids share the model space: the ray's parameter compares across them.
        const NCVecteur3D p = origine + direction * r.t;
        NCVecteur3D n;
        if (r.depuisX != r.x || r.depuisY != r.y) {
            // A wall's normal points back to the cell the ray came from: entering cell 5 from cell
            // 4 gives (-1, 0, 0).
            n = NCVecteur3D(float(r.depuisX - r.x), float(r.depuisY - r.y), 0.0f);
        } else if (NormaleGrille(g, r.x, r.y, n)) {
            n = n * float(SensProfondeur());
        } else {
            // At a border or beside an empty cell the four neighbours are not all there, so the
            // view axis serves as the normal.
            n = NCVecteur3D(0, 0, float(SensProfondeur()));
        }
        if (touche && !(r.t < meilleur)) continue;
        const float dg[3] = {n.x, n.y, n.z};
        float m[3];
        ZBDirectionVersModele(&g->vue, dg, m);
        normale = NCVecteur3D(m[0], m[1], m[2]);
        normale.Normalise();
        surface = p;
        objet = m_correspondances[c].moteur;
        tag = r.face ? int(r.face->identifiant & 0x00FFFFFFu) : 0;
        meilleur = r.t;
        touche = true;
    }
    return touche;
}

// Walks from the picked face along its normal and returns the far face that lies closest to that
// line. The start point is written as soon as the normal is known, even if no far face is then
// found; the far point is written only on success.
bool NCIterateurSimuZb::MesureEpaisseur(const NCVecteur3D& point, bool interieur, NCVecteur3D& depart,
                                        NCVecteur3D& loin)
{
    Verrou verrou(*this);
    NCPriseZb prise;
    NCVecteur3D n;
    const ZBGrilleTuiles* g = ChoisitNormale(point, prise, n);
    if (!g) return false;
    n = n * float(interieur ? -1 : SensProfondeur());
    const float x0 = float(prise.x), y0 = float(prise.y), z0 = prise.entree.profondeur;
    depart = VersModele(g, x0, y0, z0);
    if (std::fabs(n.x) < 0.001f && std::fabs(n.y) < 0.001f) {
        // Along the view axis: the next face of the same cell.
        int tete;
        // The pick was made under this same lock, so the cell still has its first entry and needs
        // no test.
        const int t = ZBCelluleTete(g, prise.y, prise.x, &tete);
        const ZBEntree* e = &g->tuiles[t].entrees[tete];
        if (e->suivant < 0) return false;
        loin = VersModele(g, x0, y0, g->tuiles[t].entrees[e->suivant].profondeur);
        return true;
    }
    // One step a cell along the larger of the normal's x and y.
    const float pas = std::max(std::fabs(n.x), std::fabs(n.y));
    // Dividing by the larger component moves one axis by exactly one cell a step, so the loop is
    // sure to leave the grid in the end. For a normal of (0.6, 0, -0.8) the step is (1, 0,
    // -1.333), and after 3 steps the expected depth is 4 lower.
    const float dx = n.x / pas, dy = n.y / pas, dz = n.z / pas;
    float meilleur = 1000000.0f;
    bool trouve = false, precedent = false;
    NCVecteur3D resultat;
    for (int i = 1;; ++i) {
        const int x = int(std::floor(x0 + float(i) * dx + 0.5f)), y = int(std::floor(y0 + float(i) * dy + 0.5f));
        if (x < 0 || y < 0 || x >= g->nx || y >= g->ny) break;
        const float attendue = z0 + float(i) * dz;
        bool etape = false;
        int tete;
        const int t = ZBCelluleTete(g, y, x, &tete);
        for (int k = t < 0 ? -1 : tete; k >= 0; k = g->tuiles[t].entrees[k].suivant) {
            const float z = g->tuiles[t].entrees[k].profondeur;
            NCVecteur3D v(float(x) - x0, float(y) - y0, z - z0);
            if (v.Norme() < 1e-6f) continue;
            v.Normalise();
            // A face counts only if it is seen from the start within about 18 degrees of the
            // normal, the angle whose cosine is 0.95.
            if (!(v.ProduitScalaire(n) > 0.95f)) continue;
            const float ecart = std::fabs(z - attendue);
            // A face slightly worse than the best still keeps the run of candidates going without
            // replacing the result. With a best gap of 2.0, a gap of 2.1 passes the limit of 2.2,
            // but only a gap under 2.0 is stored.
            if (ecart > 1.1f * meilleur) continue;
            etape = true;
            if (ecart < meilleur) {
                meilleur = ecart;
                resultat = VersModele(g, float(x), float(y), z);
                trouve = true;
            }
        }
        // The first step without a candidate after one with a candidate ends the search, so
        // surfaces further along the line are not taken for the far side.
        if (precedent && !etape) break;
        precedent = precedent || etape;
    }
    if (trouve) loin = resultat;
    return trouve;
}

// Labels the connected pieces of the picked grid, then removes the picked one, or all the others
// when garder is set. With pieces 1, 2 and 3 and a pick on 2, the first case removes 2 and the
// second removes 1 and 3.
bool NCIterateurSimuZb::SupprimeChute(const NCVecteur3D& point, bool garder)
{
    Verrou verrou(*this);
    NCPriseZb prise;
    if (!Choisit(point, prise)) return false;
    NCSimuZBSession& session = *m_sessions[size_t(m_nSession)];
    ZBGrilleTuiles* g = session.GetGrille(prise.grille);
    // For the main session the volumes are settled while the grid is still whole, and its tiles
    // are measured again after the removal.
    if (m_nSession == m_nSessionPrincipale) BilanVolumes();
    if (ZBEtiqueteChutes(*m_pNoyau, g) != 0) return false;
    // The cell is read again because the entry copied by the pick dates from before the labelling,
    // so its piece number may be out of date.
    const ZBEntree* e = Tete(g, prise.x, prise.y);
    if (!e) return false;
    ZBMarqueChute(*m_pNoyau, g, e->morceau);
    if (garder) ZBInverseMarques(*m_pNoyau, g);
    ZBSupprimeMarques(*m_pNoyau, g);
    if (m_nSession == m_nSessionPrincipale) MesureTuiles(size_t(prise.grille));
    session.GetPlage(prise.grille) = ZBPlageModifiee{0, 0, g->tuilesX, g->tuilesY};
    SauveSession();
    return true;
}

bool NCIterateurSimuZb::ExporteGrille(const NCVecteur3D& point, const char* chemin)
{
    Verrou verrou(*this);
    NCPriseZb prise;
    if (!chemin || !*chemin || !Choisit(point, prise)) return false;
    return EcritGrille(m_nSession, prise.grille, chemin);
}

// Writes one session's grid with a trailer taken from the kernel's view block and screen size. It
// takes no lock itself; the callers in this file hold it.
bool NCIterateurSimuZb::EcritGrille(int session, int correspondance, const char* chemin)
{
    if (session < 0 || size_t(session) >= m_sessions.size()) return false;
    const ZBGrilleTuiles* grille = m_sessions[size_t(session)]->GetGrille(correspondance);
    if (!grille || !grille->tuiles) return false;
    // The trailer holds the view block of the grid's own session.
    const int courante = m_nSession;
    // The session is switched only after the checks have passed, so no early return can leave the
    // wrong one selected, and the previous one is restored whether or not the write succeeded.
    SelectionneSession(session);
    NCFinGrilleZb fin;
    if (m_pNoyau->ZBParametresVues) fin.bloc = m_pNoyau->ZBParametresVues[0];
    fin.largeur = m_pNoyau->ZBLargeurEcran;
    fin.hauteur = m_pNoyau->ZBHauteurEcran;
    const bool ecrit = EcritGrilleFichier(*m_pNoyau, grille, chemin, fin) == 0;
    SelectionneSession(courante);
    return ecrit;
}

// Writes the first stock's grid from the first session whose view has display mode 15 or 16. A
// session without a view, or whose view carries the all-views number, is passed over.
bool NCIterateurSimuZb::ExporteGrilleVueZ(const char* chemin)
{
    Verrou verrou(*this);
    CoupeLot();
    const int c = CorrespondanceStock(0);
    if (!chemin || !*chemin || c < 0) return false;
    for (size_t s = 0; s < m_sessions.size(); ++s) {
        const CGL* vue = m_sessions[s]->GetVue();
        if (!vue || vue->GetNumeroVue() == NCVueProprieteObjet::TOUTES_VUES) continue;
        if (vue->GetModeAffichage() == 15 || vue->GetModeAffichage() == 16) return EcritGrille(int(s), c, chemin);
    }
    return false;
}

NCRepere3D NCIterateurSimuZb::RepereGlobalGrilles() const
{
    const int c = CorrespondanceStock(0);
    if (c < 0) return NCRepere3D();
    // The first stock's frame stands for all the grids; without a stock the default frame is
    // returned.
    return m_correspondances[size_t(c)].moteur->GetRepereGlobal() * m_repereBrut.Inverse();
}

int NCIterateurSimuZb::NombreStocks() const { return int(std::count(m_brides.begin(), m_brides.end(), false)); }

int NCIterateurSimuZb::CorrespondanceStock(int stock) const
{
    // The count goes down only on entries that are not fixtures. With fixture flags true, false,
    // true, false, stock 0 is at index 1, stock 1 at index 3, and stock 2 gives -1.
    for (size_t c = 0; c < m_brides.size(); ++c)
        if (!m_brides[c] && stock-- == 0) return int(c);
    return -1;
}

bool NCIterateurSimuZb::SelectionneStock(int stock)
{
    Verrou verrou(*this);
    const int c = CorrespondanceStock(stock);
    if (c < 0) return false;
    m_nObjetCourant = c;
    return true;
}

bool NCIterateurSimuZb::RepereGrille(int c, NCRepere3D& repere)
{
    Verrou verrou(*this);
    // A negative index asks for the first stock, which is how RepereGrilleVue calls this method.
    if (c < 0) c = CorrespondanceStock(0);
    const ZBGrilleTuiles* g = c < 0 || m_sessions.empty() ? nullptr : m_sessions[size_t(m_nSession)]->GetGrille(c);
    // A zero scale would give a frame with null axes, which cannot be inverted below.
    if (!g || !g->tuiles || g->vue.echelle == 0.0f) return false;
    repere = RepereGlobalGrilles() * RepereVersGrille(c).Inverse();
    return true;
}

bool NCIterateurSimuZb::RepereGrilleVue(NCRepere3D& repere, int vue)
{
    Verrou verrou(*this);
    const int s = SessionVue(vue);
    if (s < 0) return false;
    // The session stays selected on return, as in RafraichitVue.
    SelectionneSession(s);
    return RepereGrille(-1, repere);
}

NCRepere3D NCIterateurSimuZb::RepereVersGrille(int c)
{
    Verrou verrou(*this);
    const ZBGrilleTuiles* g = m_sessions.empty() ? nullptr : m_sessions[size_t(m_nSession)]->GetGrille(c);
    if (!g || c < 0 || c >= int(m_correspondances.size())) return NCRepere3D();
    const ZBRepereVue& v = g->vue;
    const float s = v.echelle;
    const float* R = v.R;
    // The y component changes sign in the origin and in all three axes, so this frame is mirrored
    // in y against the grid's own coordinates. The scale goes into the axes and not into the
    // origin.
    return NCRepere3D(NCVecteur3D(v.ox, -v.oy, v.oz), NCVecteur3D(s * R[0], -s * R[1], s * R[2]),
                      NCVecteur3D(s * R[3], -s * R[4], s * R[5]), NCVecteur3D(s * R[6], -s * R[7], s * R[8]));
}

// Copies every face of a stock's cells into the solid, passing through model space into the
// solid's own frame. Cells that fall outside the solid are dropped, and the solid is recoloured
// once, after the last insertion.
bool NCIterateurSimuZb::ExporteVersSolide(int stock, ZBSolid& solide)
{
    Verrou verrou(*this);
    CoupeLot();
    const int c = CorrespondanceStock(stock);
    if (c < 0 || m_sessions.empty()) return false;
    const ZBGrilleTuiles* g = m_sessions[size_t(m_nSession)]->GetGrille(c);
    // The unchecked cast rests on CorrespondanceStock, which never returns the index of a fixture.
    auto* brut = static_cast<NCAttributBrut*>(m_correspondances[size_t(c)].moteur);
    const uint32_t couleur = CouleurObjet(brut->GetObjet());
    const NCRepere3D& F = solide.GetRepere();
    for (int t = 0; g->tuiles && t < g->tuilesX * g->tuilesY; ++t) {
        const ZBTuile& tuile = g->tuiles[t];
        if (!tuile.tetes || !tuile.entrees) continue;
        for (int j = 0; j < tuile.h; ++j)
            for (int i = 0; i < tuile.w; ++i) {
                // Heads are stored row by row inside the tile: with a width of 16, column 3 of row
                // 2 is at index 35. The tile's own origin is added to get the grid cell.
                int k = tuile.tetes[j * tuile.w + i];
                if (k < 0) continue;
                const float gx = float(tuile.x0 + i), gy = float(tuile.y0 + j);
                // The cell's pixel, from its first face.
                const NCVecteur3D premier = F.TransformePoint(VersModele(g, gx, gy, tuile.entrees[k].profondeur));
                // All the faces of a cell go to the pixel of its first face, so that the faces
                // bounding its material stay in one column even if the two frames are slightly
                // tilted.
                const int x = int(std::floor(premier.x + 0.5f)), y = int(std::floor(premier.y + 0.5f));
                if (x < 0 || y < 0 || x >= solide.GetLargeur() || y >= solide.GetHauteur()) continue;
                for (; k >= 0; k = tuile.entrees[k].suivant) {
                    const ZBEntree& e = tuile.entrees[k];
                    TYPE_RECZONE_2 entree;
                    entree.proprietaire = int32_t(e.identifiant);
                    // Shade 0 to 255 is mapped to 100 to 255, so no face becomes fully dark: 0
                    // gives 100, 128 gives 177 and 255 gives 255. The product is computed in int,
                    // as it would not fit in a byte.
                    entree.ombre = uint8_t(100 + 155 * int(e.ombre) / 255);
                    entree.couleur = couleur;
                    entree.profondeur = F.TransformePoint(VersModele(g, gx, gy, e.profondeur)).z;
                    solide.InserePoint(x, y, entree);
                }
            }
    }
    solide.Recolore(true, SensProfondeur());
    return true;
}

bool NCIterateurSimuZb::GetDernierOutil(NCOutilLibElement*& assemblage, NCRepere3D& repere) const
{
    if (!m_dernier.outil || !m_dernier.outil->assemblage) return false;
    // The caller receives the engine's own pointer, not a copy, with its const removed.
    assemblage = const_cast<NCOutilLibElement*>(m_dernier.outil->assemblage);
    const float* q = m_dernier.position;
    // The first three values of the position are the frame's origin and the next three its
    // direction.
    repere = NCRepere3D(NCVecteur3D(q[0], q[1], q[2]), NCVecteur3D(q[3], q[4], q[5]));
    return true;
}
