/*
 * Implements a grid cell: a box with lists of the vertices, edges and facets in it, and the
 * queries on them. A query first walks the list; once the walks have cost enough, Index builds an
 * index from vertices to list positions, and later queries read it and give the same entries in
 * the same order. While an index stands, removals leave holes so that positions keep their
 * meaning; when it is dropped, the lists are squeezed. An index that cannot follow a change is
 * given up and the walk takes over. Cells also carry a number in a shared registry guarded by one
 * lock, and build their corners and faces on first use.
 */
#include "geometry/polyhedra/NCBox.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>
#include <vector>

#include "core/geometry/NCLin.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/TestsGeometriques.h"
#include "geometry/polyhedra/ChevauchementsTriangles.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox3.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCIndexCellule.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

namespace {

// An index file this short is read as it stands rather than compared with the other end's.
constexpr size_t FichierCourt = 8;

inline float Composante(const NCVecteur3D& v, int axe) { return axe == 0 ? v.x : (axe == 1 ? v.y : v.z); }

inline NCVecteur2D Projection(const NCVecteur3D& v, int a1, int a2)
{
    return NCVecteur2D(Composante(v, a1), Composante(v, a2));
}

// Contact of the 2-D segments a-b and c-d within tol: 0 none, 1 one point (p1), 2 nearly
// parallel segments touching or overlapping (p1, p2).
int ContactSegments2D(const NCVecteur2D& a, const NCVecteur2D& b, const NCVecteur2D& c, const NCVecteur2D& d,
                      NCVecteur2D& p1, NCVecteur2D& p2, float tol)
{
    const NCVecteur2D u = b - a;
    const NCVecteur2D v = d - c;
    const NCVecteur2D w = c - a;
    const float croix = u.x * v.y - u.y * v.x;
    const float lu = u.Norme();
    const float lv = v.Norme();
    // The cross product divided by the longer length is how far the shorter segment strays
    // sideways from the other's direction. With lengths 10 and 2 and tol 0.1 the bound is 0.1, so
    // the segments count as crossing when the sine of their angle exceeds 0.005; below that the
    // division would be unstable.
    if (std::fabs(croix) > 0.1f * tol * (lu > lv ? lu : lv)) {
        const float s = (w.x * v.y - w.y * v.x) / croix;
        const float t = (w.x * u.y - w.y * u.x) / croix;
        // The tolerance becomes a margin on each parameter: tol 0.1 on a length of 10 lets s run
        // from -0.01 to 1.01. A segment of no length gets no margin.
        const float ms = lu > 0 ? tol / lu : 0.0f;
        const float mt = lv > 0 ? tol / lv : 0.0f;
        if (s < -ms || s > 1 + ms || t < -mt || t > 1 + mt) return 0;
        p1 = a + u * s;
        return 1;
    }
    // Nearly parallel: touching or overlapping when within tol of each other.
    auto distance = [](const NCVecteur2D& p, const NCVecteur2D& e0, const NCVecteur2D& e1) {
        // Distance to the nearest point of the segment, the parameter being clamped to its ends; a
        // segment of no length counts as the point e0.
        const NCVecteur2D e = e1 - e0;
        const float l2 = e.ProduitScalaire(e);
        float t = l2 > 0 ? (p - e0).ProduitScalaire(e) / l2 : 0.0f;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return p.Distance(e0 + e * t);
    };
    const NCVecteur2D* candidats[4] = {&a, &b, &c, &d};
    int n = 0;
    // Each end is tested against the other segment and the first two that touch are kept. They may
    // coincide: 0 to 1 followed by 1 to 2 on one line gives b and c, the same point, and the
    // result 2.
    for (int i = 0; i < 4; ++i) {
        const bool surAutre = i < 2 ? distance(*candidats[i], c, d) <= tol : distance(*candidats[i], a, b) <= tol;
        if (!surAutre) continue;
        (n == 0 ? p1 : p2) = *candidats[i];
        if (++n == 2) break;
    }
    return n == 0 ? 0 : (n == 1 ? 1 : 2);
}

} // namespace

// The face keeps pointers to the corners, not copies, so they must live as long as it does. The
// corners go round the face, p0 having the smallest coordinates and p2 the largest, because
// ContientPoint reads these two as the bounds.
void NCBoxFace::Set(int axeFace, const NCVecteur3D& normale, const NCVecteur3D& p0, const NCVecteur3D& p1,
                    const NCVecteur3D& p2, const NCVecteur3D& p3)
{
    axe = axeFace;
    coins[0] = &p0;
    coins[1] = &p1;
    coins[2] = &p2;
    coins[3] = &p3;
    plan.Set(p0, normale);
    rectangle[0] = &p0;
    rectangle[1] = &p2;
}

// Along the face's own axis both bounds are equal, so the point must also be within tol of the
// plane.
bool NCBoxFace::ContientPoint(const NCVecteur3D& p, float tol) const
{
    const NCVecteur3D& mini = *rectangle[0];
    const NCVecteur3D& maxi = *rectangle[1];
    return mini.x - tol <= p.x && p.x <= maxi.x + tol && mini.y - tol <= p.y && p.y <= maxi.y + tol &&
           mini.z - tol <= p.z && p.z <= maxi.z + tol;
}

bool NCBoxFace::CoupeArete(const NCArete& arete, float tol) const
{
    NCLin ligne;
    arete.Droite(ligne);
    NCVecteur3D p;
    if (plan.Intersection(ligne, p) == 1) return ContientPoint(p, tol);
    // Without a single crossing point the line runs along the plane, and any one of its points
    // gives its distance.
    if (std::fabs((ligne.m_Point - *coins[0]).ProduitScalaire(plan.m_Normale)) > tol) return false;

    // Parallel to the face and within tol of its plane: against the four sides in 2-D.
    const int a1 = (axe + 1) % 3;
    const int a2 = (axe + 2) % 3;
    // The coordinate along the face's axis is dropped: axe 1 gives a1 = 2 and a2 = 0, so z and x
    // are compared.
    const NCVecteur2D debut = Projection(*arete.sommets[0], a1, a2);
    const NCVecteur2D fin = Projection(*arete.sommets[1], a1, a2);
    // A segment lying inside the face without reaching a side is not reported here;
    // IntersecteArete has already accepted it, since its ends are then in the box.
    for (int k = 0; k < 4; ++k) {
        NCVecteur2D q1;
        NCVecteur2D q2;
        const NCVecteur2D c = Projection(*coins[k], a1, a2);
        const NCVecteur2D d = Projection(*coins[(k + 1) % 4], a1, a2);
        if (ContactSegments2D(debut, fin, c, d, q1, q2, tol) != 0) return true;
    }
    return false;
}

void NCBox::SetBoite(const NCVecteur3D& mini, const NCVecteur3D& maxi)
{
    bornes[0] = NCVecteur3D(mini.x, mini.y, mini.z);
    bornes[1] = NCVecteur3D(maxi.x, maxi.y, maxi.z);
    // The corners and faces depend on the bounds, so they are dropped and made again on demand.
    // References obtained from Geometrie before this call no longer hold.
    delete m_formes.exchange(nullptr);
}

const NCBox::Formes& NCBox::Geometrie() const
{
    // The acquire pairs with the release of the exchange below, so a thread that sees the pointer
    // also sees the corners and faces filled in.
    if (const Formes* f = m_formes.load(std::memory_order_acquire)) return *f;
    Formes* f = new Formes;
    const NCVecteur3D a = bornes[0];
    const NCVecteur3D b = bornes[1];
    NCVecteur3D* c = f->coins;
    c[0] = NCVecteur3D(a.x, a.y, a.z);
    c[1] = NCVecteur3D(a.x, a.y, b.z);
    c[2] = NCVecteur3D(a.x, b.y, b.z);
    c[3] = NCVecteur3D(a.x, b.y, a.z);
    c[4] = NCVecteur3D(b.x, a.y, b.z);
    c[5] = NCVecteur3D(b.x, a.y, a.z);
    c[6] = NCVecteur3D(b.x, b.y, a.z);
    c[7] = NCVecteur3D(b.x, b.y, b.z);
    // Consecutive corners of a face share a side, as CoupeArete pairs corner k with k + 1. The
    // normals point out of the box, which IntersecteArete relies on to choose faces.
    f->faces[0].Set(0, NCVecteur3D(-1.0f, 0.0f, 0.0f), c[0], c[1], c[2], c[3]);
    f->faces[1].Set(1, NCVecteur3D(0.0f, -1.0f, 0.0f), c[0], c[5], c[4], c[1]);
    f->faces[2].Set(0, NCVecteur3D(1.0f, 0.0f, 0.0f), c[5], c[6], c[7], c[4]);
    f->faces[3].Set(1, NCVecteur3D(0.0f, 1.0f, 0.0f), c[3], c[2], c[7], c[6]);
    f->faces[4].Set(2, NCVecteur3D(0.0f, 0.0f, -1.0f), c[0], c[3], c[6], c[5]);
    f->faces[5].Set(2, NCVecteur3D(0.0f, 0.0f, 1.0f), c[1], c[4], c[7], c[2]);
    Formes* attendu = nullptr;
    // Several threads may build the shapes at once, but only one publishes. The others delete
    // their own, and the failed exchange has left the published pointer in attendu.
    if (m_formes.compare_exchange_strong(attendu, f, std::memory_order_acq_rel)) return *f;
    delete f;
    return *attendu;
}

bool NCBox::ContientPoint(const NCVecteur3D& p, float tol) const
{
    const NCVecteur3D& a = bornes[0];
    const NCVecteur3D& b = bornes[1];
    return a.x - tol <= p.x && p.x <= b.x + tol && a.y - tol <= p.y && p.y <= b.y + tol && a.z - tol <= p.z &&
           p.z <= b.z + tol;
}

bool NCBox::SurBord(const NCVecteur3D& p, float tol, NCVecteur3D* normale) const
{
    if (!ContientPoint(p, tol)) return false;
    const NCVecteur3D& a = bornes[0];
    const NCVecteur3D& b = bornes[1];
    if (a.x + tol < p.x && p.x < b.x - tol && a.y + tol < p.y && p.y < b.y - tol && a.z + tol < p.z && p.z < b.z - tol)
        return false;
    // Near an edge or corner of the box several sides qualify, and the order of these tests
    // decides: a point at the low x, low y corner gets the normal (0, -1, 0).
    NCVecteur3D n;
    if (p.y <= a.y + tol)
        n = NCVecteur3D(0.0f, -1.0f, 0.0f);
    else if (p.x >= b.x - tol)
        n = NCVecteur3D(1.0f, 0.0f, 0.0f);
    else if (p.y >= b.y - tol)
        n = NCVecteur3D(0.0f, 1.0f, 0.0f);
    else if (p.x <= a.x + tol)
        n = NCVecteur3D(-1.0f, 0.0f, 0.0f);
    else if (p.z <= a.z + tol)
        n = NCVecteur3D(0.0f, 0.0f, -1.0f);
    else if (p.z >= b.z - tol)
        n = NCVecteur3D(0.0f, 0.0f, 1.0f);
    else
        return false;
    if (normale) normale->Set(n.x, n.y, n.z);
    return true;
}

// Gives the first vertex in list order, not the nearest. Each coordinate must differ by strictly
// less than tol, so a tol of 0 finds nothing.
NCSommet* NCBox::TrouveSommet(const NCVecteur3D& p, float tol)
{
    NCSommet* trouve = nullptr;
    ParcourtListeTab(sommets, [&](NCSommet* s) {
        if ((*s - p).NormeInfinie() < tol) trouve = s;
        return trouve != nullptr;
    });
    return trouve;
}

NCArete* NCBox::TrouveArete(const NCSommet* a, const NCSommet* b)
{
    // Links are compared by their codes, so the scan need not turn each edge's ends back into
    // pointers.
    const uint64_t ca = Lien<NCSommet>::CodeDe(a), cb = Lien<NCSommet>::CodeDe(b);
    auto joint = [ca, cb](const NCArete* e) {
        const uint32_t e0 = e->sommets[0].Code(), e1 = e->sommets[1].Code();
        return (e0 == ca && e1 == cb) || (e0 == cb && e1 == ca);
    };
    auto parcourt = [&] {
        NCArete* trouve = nullptr;
        ParcourtListeTab(aretes, [&](NCArete* e) {
            if (joint(e)) trouve = e;
            return trouve != nullptr;
        });
        return trouve;
    };
    NCIndexCellule* i = grille && grille->indexOuvert ? Index(aretes.GetNombre()) : nullptr;
    if (!i) return parcourt();
    // The edges joining a and b are filed under both, in list order: the first of them is
    // the first of either file, read in the shorter one (a vertex of high valence beside one of
    // few edges). A's file, when short, is read without looking b's up.
    const NCIndexCellule::Positions* pa = i->Aretes(a);
    const NCIndexCellule::Positions* pb = pa && pa->size() > FichierCourt ? i->Aretes(b) : nullptr;
    const NCIndexCellule::Positions* p = pa && pb && pb->size() < pa->size() ? pb : pa;
    NCArete* trouve = nullptr;
    if (p)
        for (uint32_t q : *p)
            if (NCArete* e = i->Arete(q); e && joint(e)) {
                trouve = e;
                break;
            }
    // When the grid asks for checks, the walk is done as well, a disagreement is counted, and the
    // walk's answer is returned.
    if (!grille->controleIndex) return trouve;
    ++grille->controlesIndex;
    NCArete* parcours = parcourt();
    if (parcours != trouve) ++grille->ecartsIndex;
    return parcours;
}

bool NCBox::IntersecteArete(const NCArete& arete, float tol) const
{
    if (!arete.sommets[0] || !arete.sommets[1]) return false;
    const NCVecteur3D& s0 = *arete.sommets[0];
    const NCVecteur3D& s1 = *arete.sommets[1];
    if (ContientPoint(s0, tol) || ContientPoint(s1, tol)) return true;
    const NCVecteur3D d = s1 - s0;
    const NCBoxFace* faces = Faces();
    for (int k = 0; k < 6; ++k) {
        const NCBoxFace& face = faces[k];
        // Both ends are outside here, so an edge that crosses the box must also leave it: faces it
        // can only enter by are skipped. With d = (5, 0, 0) and a small tol, the low x face gives
        // -5 and is passed over; the high x face gives 5 and the other four give 0, so they are
        // tested.
        if (face.plan.m_Normale.ProduitScalaire(d) > -tol && face.CoupeArete(arete, tol)) return true;
    }
    return false;
}

bool NCBox::IntersecteFacette(const NCFacette& facette, float tol) const
{
    if (!facette.sommets[0] || !facette.sommets[1] || !facette.sommets[2]) return false;
    const NCVecteur3D c = (bornes[0] + bornes[1]) * 0.5f;
    const NCVecteur3D h = (bornes[1] - bornes[0]) * 0.5f;
    const float centre[3] = {c.x, c.y, c.z};
    // The tolerance is applied by widening the box on every side, and the overlap test then works
    // without one.
    const float demi[3] = {h.x + tol, h.y + tol, h.z + tol};
    float p[3][3];
    for (int i = 0; i < 3; ++i) {
        p[i][0] = facette.sommets[i]->x;
        p[i][1] = facette.sommets[i]->y;
        p[i][2] = facette.sommets[i]->z;
    }
    return ChevauchementTriangleBoite(centre, demi, p[0], p[1], p[2]) > 0;
}

namespace {

// The registry's bookkeeping: the next number never given, and the numbers given back.
std::mutex verrouRegistre;
// Numbering starts at 1 because 0 in m_numero means that the cell has none.
uint32_t prochainNumero = 1;
std::vector<uint32_t> numerosRendus;

// A number for the cell, under the registry's lock.
uint32_t PrendNumero(NCBox* cellule)
{
    uint32_t n;
    if (!numerosRendus.empty()) {
        // The number given back last is reused first, so numbers do not grow while returned ones
        // remain.
        n = numerosRendus.back();
        numerosRendus.pop_back();
    } else {
        // The upper bits of a number choose the block and the lower ones the slot. Numbers stop
        // short of block MasqueBloc, and the exception leaves the counter unchanged.
        if (prochainNumero == RegistreCellules::MasqueBloc << RegistreCellules::BitsBloc) throw std::bad_alloc();
        n = prochainNumero++;
    }
    NCBox**& bloc = RegistreCellules::blocs[n >> RegistreCellules::BitsBloc];
    // A block is made, all null, when its first number is given out, and stays in place when its
    // numbers come back.
    if (!bloc) bloc = new NCBox*[size_t(RegistreCellules::MasqueBloc) + 1]();
    bloc[n & RegistreCellules::MasqueBloc] = cellule;
    return n;
}

// The caller holds the registry's lock. The slot reads null until the number is given to another
// cell.
void RendNumero(uint32_t n)
{
    RegistreCellules::blocs[n >> RegistreCellules::BitsBloc][n & RegistreCellules::MasqueBloc] = nullptr;
    numerosRendus.push_back(n);
}

} // namespace

uint32_t NCBox::Numerote() const
{
    const std::lock_guard<std::mutex> garde(verrouRegistre);
    // Read again under the lock: another thread may have numbered the cell in the meantime. The
    // number is stored only after its slot is filled, with release, so that it is not seen before
    // the slot.
    uint32_t n = m_numero.load(std::memory_order_relaxed);
    if (!n) {
        n = PrendNumero(const_cast<NCBox*>(this));
        m_numero.store(n, std::memory_order_release);
    }
    return n;
}

// One lock serves the whole batch, and cells that already have a number keep it.
void NCBox::NumeroteCellules(NCBox* cellules, size_t n)
{
    const std::lock_guard<std::mutex> garde(verrouRegistre);
    for (size_t i = 0; i < n; ++i)
        if (!cellules[i].m_numero.load(std::memory_order_relaxed))
            cellules[i].m_numero.store(PrendNumero(&cellules[i]), std::memory_order_release);
}

void NCBox::RendNumeros(NCBox* const* cellules, size_t n)
{
    const std::lock_guard<std::mutex> garde(verrouRegistre);
    // Swapping in 0 makes a second return harmless: a cell whose number went back in a batch has
    // nothing left for its destructor to return.
    for (size_t i = 0; i < n; ++i)
        if (const uint32_t numero = cellules[i]->m_numero.exchange(0, std::memory_order_relaxed)) RendNumero(numero);
}

NCBox::~NCBox()
{
    delete index;
    delete m_formes.load();
    if (m_numero.load(std::memory_order_relaxed)) {
        NCBox* moi = this;
        RendNumeros(&moi, 1);
    }
}

// The cell and the entity list each other, so both sides are updated together. The index hears of
// the new entry after the append, and is given up when it cannot take it in.
void NCBox::AjouteSommet(NCSommet* s)
{
    sommets.Ajoute(s);
    s->boites.Ajoute(this);
    if (index && !index->AjouteSommet(*this, s)) RenonceIndex();
}

void NCBox::AjouteArete(NCArete* a)
{
    aretes.Ajoute(a);
    a->boites.Ajoute(this);
    if (index && !index->AjouteArete(*this, a)) RenonceIndex();
}

void NCBox::AjouteFacette(NCFacette* f)
{
    facettes.Ajoute(f);
    f->boites.Ajoute(this);
    if (index && !index->AjouteFacette(*this, f)) RenonceIndex();
}

// The entry of the entity becomes a hole when the index knows its place. An entity the
// index does not find under its vertices but the list holds (its vertices changed in the
// cell) ends the index: the list is then walked.
template <class T>
void NCBox::Retire(ListeCellule<T*>& liste, const T* e, int64_t (NCIndexCellule::*retire)(const T*),
                   typename ListeCellule<T*>::Reference (NCIndexCellule::*entree)(uint32_t))
{
    if (index) {
        const int64_t p = (index->*retire)(e);
        // Only this entry changes, to null, so the positions filed for the others stay right. The
        // walks pass over null entries until the lists are squeezed.
        if (p >= 0) {
            (index->*entree)(uint32_t(p)) = nullptr;
            trous = true;
            return;
        }
        // An entity that is in neither the index nor the list leaves the index alone, and the
        // removal below then finds nothing to do.
        if (ParcourtListeTab(liste, [&](T* x) { return x == e; })) RenonceIndex();
    }
    RetireDeListeTab(liste, const_cast<T*>(e));
}

void NCBox::RetireSommet(const NCSommet* s)
{
    // The index must settle its vertex entries before one is removed; if it cannot, it is given up
    // and the vertex is removed by a walk.
    if (index && !index->DeposeSommets(*this)) RenonceIndex();
    Retire(sommets, s, &NCIndexCellule::RetireSommet, &NCIndexCellule::Sommet);
}

// The edge's own list of cells is not changed here; NCArete::RetireDesBoites empties it after
// calling every cell.
void NCBox::RetireArete(const NCArete* a) { Retire(aretes, a, &NCIndexCellule::RetireArete, &NCIndexCellule::Arete); }

void NCBox::RetireFacette(const NCFacette* f)
{
    Retire(facettes, f, &NCIndexCellule::RetireFacette, &NCIndexCellule::Facette);
}

// For an edge whose ends have changed, anciens being the former ones under which it is still
// filed. Without an index nothing is needed, since the walk reads the present ends. A failure
// matters only if the cell really lists the edge.
void NCBox::RecleArete(const NCArete* a, NCSommet* const (&anciens)[2])
{
    if (index && !index->RecleArete(a, anciens) && ParcourtListeTab(aretes, [&](NCArete* x) { return x == a; }))
        RenonceIndex();
}

void NCBox::RecleFacette(const NCFacette* f, NCSommet* const (&anciens)[3])
{
    if (index && !index->RecleFacette(f, anciens) && ParcourtListeTab(facettes, [&](NCFacette* x) { return x == f; }))
        RenonceIndex();
}

// The index goes first since it describes the lists being emptied. The entities are not told, and
// sansIndex stays as it was, so a cell that gave up its index does not regain one by being
// emptied.
void NCBox::VideEntites()
{
    delete index;
    index = nullptr;
    trous = false;
    sommets.Vide();
    aretes.Vide();
    facettes.Vide();
}

// Gives the index, or null when the caller must walk; parcours is the number of entries that walk
// would read and is charged to the cell. Null is also the answer for a cell that gave up its index
// or a grid that has indexing closed.
NCIndexCellule* NCBox::Index(UINT parcours)
{
    if (index) {
        // Only an index in an arena can be dropped for its age (NCBox3::LimiteIndex).
        if (grille && grille->areneIndex) index->usage = grille->UsageIndex();
        return index;
    }
    if (!grille || !grille->indexOuvert || sansIndex) return nullptr;
    // Indexed at once when the answers are checked.
    if (!grille->controleIndex) {
        const UINT entrees = aretes.GetNombre() + facettes.GetNombre();
        if (entrees < EntreesAvantIndex) return nullptr;
        if (parcourus == 0 && parcours > 0) grille->NoteCellule(this);
        parcourus += parcours;
        // The index is built once the walks have read ParcoursAvantIndex times the cell's edges
        // and facets. With 100 edges and 50 facets, each edge query adds 100 and the total must
        // reach ParcoursAvantIndex times 150; the query that reaches it is already answered by the
        // index.
        if (parcourus < ParcoursAvantIndex * entrees) return nullptr;
    }
    index = new NCIndexCellule(grille->areneIndex);
    // A cell indexed without any counted walk, as happens when answers are checked, has not been
    // noted with the grid above.
    if (parcourus == 0) grille->NoteCellule(this);
    if (!index->Construit(*this)) {
        // This deletes the half-built index and sets the pointer to null, so the return below
        // sends the caller to the walk.
        RenonceIndex();
        return index;
    }
    if (grille->areneIndex) {
        index->usage = grille->UsageIndex();
        grille->NoteIndexee(this);
    }
    return index;
}

// Gives the index up for good: sansIndex keeps Index from building another until FermeIndex clears
// it. The index is deleted before the lists are squeezed, because squeezing shifts the positions
// it holds.
void NCBox::RenonceIndex()
{
    delete index;
    index = nullptr;
    sansIndex = true;
    if (grille) grille->NoteCellule(this);
    if (!trous) return;
    TasseListeTab(sommets);
    TasseListeTab(aretes);
    TasseListeTab(facettes);
    trous = false;
}

// Unlike RenonceIndex, this resets the count of walks and the refusal, so the cell can earn a new
// index later.
void NCBox::FermeIndex()
{
    delete index;
    index = nullptr;
    sansIndex = false;
    parcourus = 0;
    if (!trous) return;
    TasseListeTab(sommets);
    TasseListeTab(aretes);
    TasseListeTab(facettes);
    trous = false;
}

namespace {

// The entries of the list whose entity the test accepts, in list order, each handed to
// donne: through the positions the index files under the keys when there is one (merged in
// order, each entry once), checked against the walk when the grid asks for it (the walk's
// answer is then the one given).
template <class T, class Entree, class Test, class Donne>
void EntreesDe(NCBox3* grille, ListeCellule<T*>& liste, const NCIndexCellule::Positions* const* positions, int cles,
               bool parIndex, Entree entree, Test test, Donne donne)
{
    auto parcourt = [&](auto&& recoit) {
        ParcourtListeTab(liste, [&](T* e) {
            if (test(*e)) recoit(e);
            return false;
        });
    };
    auto indexees = [&](auto&& recoit) {
        if (cles == 1) {
            if (positions[0])
                for (uint32_t p : *positions[0])
                    if (T* e = entree(p); e && test(*e)) recoit(e);
            return;
        }
        // The files are increasing: merged head by head, a position filed under several keys
        // taken once.
        const uint32_t* tete[3] = {};
        const uint32_t* fin[3] = {};
        for (int k = 0; k < cles; ++k)
            if (positions[k]) {
                tete[k] = positions[k]->begin();
                fin[k] = positions[k]->end();
            }
        for (;;) {
            // Each round takes the smallest head and then advances every file that shows it: files
            // 2, 5, 9 and 5, 7 yield 2, 5, 7, 9, with 5 given once. A key without a file has two
            // null pointers and counts as finished.
            uint32_t p = UINT32_MAX;
            bool reste = false;
            for (int k = 0; k < cles; ++k)
                if (tete[k] != fin[k] && (!reste || *tete[k] < p)) {
                    p = *tete[k];
                    reste = true;
                }
            if (!reste) break;
            for (int k = 0; k < cles; ++k)
                if (tete[k] != fin[k] && *tete[k] == p) ++tete[k];
            if (T* e = entree(p); e && test(*e)) recoit(e);
        }
    };
    if (!parIndex) {
        parcourt(donne);
        return;
    }
    if (!grille->controleIndex) {
        indexees(donne);
        return;
    }
    // Both answers are collected before donne is called, so nothing it does can disturb the
    // comparison.
    std::vector<T*> parIndexe, parcours;
    indexees([&](T* e) { parIndexe.push_back(e); });
    parcourt([&](T* e) { parcours.push_back(e); });
    ++grille->controlesIndex;
    if (parcours != parIndexe) ++grille->ecartsIndex;
    for (T* e : parcours) donne(e);
}

// Whether one of the links holds the code (Lien::CodeDe): the walks' tests compare codes, without
// reading each entity's links back as pointers.
template <std::size_t N>
bool ACode(const Lien<NCSommet> (&liens)[N], uint64_t code)
{
    bool a = false;
    for (const Lien<NCSommet>& l : liens) a = a || l.Code() == code;
    return a;
}

// Into a vector, emptied first (its room kept).
template <class T>
auto DansVecteur(std::vector<T*>& sortie)
{
    sortie.clear();
    return [&sortie](T* e) { sortie.push_back(e); };
}

template <class T>
auto AuVisiteur(NCBox::Visiteur<T> visite, void* contexte)
{
    return [visite, contexte](T* e) { visite(contexte, e); };
}

} // namespace

template <class Donne>
void NCBox::AretesDeVers(const NCSommet* v, Donne donne)
{
    NCIndexCellule* i = Index(aretes.GetNombre());
    // A null file beside an index means that no edge has this vertex, and the answer is empty;
    // without an index the list is walked. EntreesDe is therefore told separately which case
    // applies.
    const NCIndexCellule::Positions* positions[1] = {i ? i->Aretes(v) : nullptr};
    EntreesDe(
        grille, aretes, positions, 1, i != nullptr, [&](uint32_t p) { return i->Arete(p); },
        [c = Lien<NCSommet>::CodeDe(v)](const NCArete& a) { return ACode(a.sommets, c); }, donne);
}

template <class Donne>
void NCBox::FacettesDeVers(const NCSommet* v, Donne donne)
{
    NCIndexCellule* i = Index(facettes.GetNombre());
    const NCIndexCellule::Positions* positions[1] = {i ? i->Facettes(v) : nullptr};
    EntreesDe(
        grille, facettes, positions, 1, i != nullptr, [&](uint32_t p) { return i->Facette(p); },
        [c = Lien<NCSommet>::CodeDe(v)](const NCFacette& f) { return ACode(f.sommets, c); }, donne);
}

void NCBox::AretesDe(const NCSommet* v, std::vector<NCArete*>& liste) { AretesDeVers(v, DansVecteur(liste)); }

void NCBox::FacettesDe(const NCSommet* v, std::vector<NCFacette*>& liste) { FacettesDeVers(v, DansVecteur(liste)); }

// Without checks, visite is called while the list or the index is being read, so it must not add
// to or remove from this cell's edges.
void NCBox::AretesDe(const NCSommet* v, Visiteur<NCArete> visite, void* contexte)
{
    AretesDeVers(v, AuVisiteur(visite, contexte));
}

void NCBox::FacettesDe(const NCSommet* v, Visiteur<NCFacette> visite, void* contexte)
{
    FacettesDeVers(v, AuVisiteur(visite, contexte));
}

bool NCBox::FacettesDeJusqua(const NCSommet* v, Arret<NCFacette> arret, void* contexte)
{
    // Checked answers are the walk's.
    NCIndexCellule* i = Index(facettes.GetNombre());
    if (!i || grille->controleIndex)
        return ParcourtListeTab(facettes, [&, c = Lien<NCSommet>::CodeDe(v)](NCFacette* f) {
            return ACode(f->sommets, c) && arret(contexte, f);
        });
    // Positions are read in list order, so the search stops at the same facet as the walk would.
    if (const NCIndexCellule::Positions* positions = i->Facettes(v))
        for (uint32_t p : *positions)
            if (NCFacette* f = i->Facette(p); f && f->APourSommet(v) && arret(contexte, f)) return true;
    return false;
}

// The edge itself is in the answer when the cell lists it. It is filed under both ends, and the
// merge gives it once.
void NCBox::AretesDesBouts(const NCArete& a, std::vector<NCArete*>& liste)
{
    NCIndexCellule* i = Index(aretes.GetNombre());
    const NCIndexCellule::Positions* positions[2] = {nullptr, nullptr};
    if (i)
        for (int k = 0; k < 2; ++k) positions[k] = i->Aretes(a.sommets[k]);
    EntreesDe(
        grille, aretes, positions, 2, i != nullptr, [&](uint32_t p) { return i->Arete(p); },
        [c0 = Lien<NCSommet>::CodeDe(a.sommets[0]), c1 = Lien<NCSommet>::CodeDe(a.sommets[1])](const NCArete& e) {
            return ACode(e.sommets, c0) || ACode(e.sommets, c1);
        },
        DansVecteur(liste));
}

void NCBox::FacettesDuCote(const NCSommet* a, const NCSommet* b, std::vector<NCFacette*>& liste)
{
    NCIndexCellule* i = Index(facettes.GetNombre());
    const NCIndexCellule::Positions* positions[1] = {nullptr};
    if (i) {
        // Read in the shorter file of the two (a's, when short, without looking b's up): the
        // test asks for both corners.
        const NCIndexCellule::Positions* pa = i->Facettes(a);
        positions[0] = pa;
        if (pa && pa->size() > FichierCourt) {
            const NCIndexCellule::Positions* pb = i->Facettes(b);
            // When b has no file, no facet can hold both corners and the answer is empty. With 200
            // facets under a and 6 under b, only the 6 are tested.
            positions[0] = !pb ? nullptr : (pb->size() < pa->size() ? pb : pa);
        }
    }
    EntreesDe(
        grille, facettes, positions, 1, i != nullptr, [&](uint32_t p) { return i->Facette(p); },
        [ca = Lien<NCSommet>::CodeDe(a), cb = Lien<NCSommet>::CodeDe(b)](const NCFacette& f) {
            return ACode(f.sommets, ca) && ACode(f.sommets, cb);
        },
        DansVecteur(liste));
}

void NCBox::FacettesSurCoins(const NCFacette& f, std::vector<NCFacette*>& liste)
{
    NCIndexCellule* i = Index(facettes.GetNombre());
    const uint32_t c0 = f.sommets[0].Code(), c1 = f.sommets[1].Code(), c2 = f.sommets[2].Code();
    const NCIndexCellule::Positions* positions[3] = {nullptr, nullptr, nullptr};
    int cles = 3;
    if (i) {
        for (int k = 0; k < 3; ++k) positions[k] = i->Facettes(f.sommets[k]);
        // A facet with two or three distinct corners among f's three is filed under two of them,
        // so under one of the two shorter files; one with a single corner, under that one only.
        const bool distincts = c0 && c1 && c2 && c0 != c1 && c1 != c2 && c0 != c2;
        if (distincts && !i->FacetteDUnSommet()) {
            auto taille = [](const NCIndexCellule::Positions* p) { return p ? p->size() : 0; };
            // Drops the longest file by putting the third in its place: sizes 40, 6 and 9 leave 9
            // and 6, so at most 15 entries are read instead of 55. A missing file counts as 0.
            int plus = 0;
            for (int k = 1; k < 3; ++k)
                if (taille(positions[k]) > taille(positions[plus])) plus = k;
            positions[plus] = positions[2];
            cles = 2;
        }
    }
    EntreesDe(
        grille, facettes, positions, cles, i != nullptr, [&](uint32_t p) { return i->Facette(p); },
        [c0, c1, c2](const NCFacette& g) {
            // Corners are tested one by one, so a facet that repeats one of f's corners is
            // accepted too, as is f itself when the cell lists it.
            auto coin = [&](uint32_t c) { return c == c0 || c == c1 || c == c2; };
            return coin(g.sommets[0].Code()) && coin(g.sommets[1].Code()) && coin(g.sommets[2].Code());
        },
        DansVecteur(liste));
}

} // namespace NCPolyTool
