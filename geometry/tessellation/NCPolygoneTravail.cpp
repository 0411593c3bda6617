/*
 * Holds a polygon that changes during ear cutting and a fixed set of edges that segments are
 * tested against. Polygon nodes sit in one vector and are named by index; each has cyclic links, a
 * place in a randomised tree of positions, a bucket in a (u, v) grid and, unless rejected, an
 * entry in the candidate set. Enleve and InsereAuRang keep these four views in step. The set
 * compares by angle and then by rank in the tree, so a node has to leave it before its angle
 * changes or it leaves the tree.
 */
#include "geometry/tessellation/NCPolygoneTravail.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "geometry/profiles/NCSegment2D.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

bool Fini(const NCVecteur2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Index of the cell holding x on an axis of n cells from x0 with the given step, clamped.
int Indice(float x, float x0, float pas, int n)
{
    // Clamping is done on the double, before the conversion, because an int cast of an
    // out-of-range value is undefined; the negated test also sends NaN to cell 0. For x = 2.7, x0
    // = 0, pas = 0.5 and n = 4, t is 5 and the result is 3.
    const double t = std::floor((double(x) - double(x0)) / double(pas));
    if (!(t > 0.0)) return 0;
    if (t >= double(n - 1)) return n - 1;
    return int(t);
}

// Cells of a grid over the box (u0, v0)-(u1, v1) for about `elements` cells, shaped like the box
// (at most 4096 a side); a flat side gets one cell of step 1.
void DimensionneGrille(float u0, float v0, float u1, float v1, double elements, int& nu, int& nv, float& origineU,
                       float& origineV, float& pasU, float& pasV)
{
    const double lu = double(u1) - double(u0), lv = double(v1) - double(v0);
    const double cellules = std::max(1.0, elements);
    double cu = 1.0, cv = 1.0;
    if (lu > 0.0 && lv > 0.0) {
        // A 4 by 1 box with 16 elements gives cu = sqrt(64) = 8 and cv = 16 / 8 = 2, so square
        // cells of side 0.5. The floor of 1 on cu keeps a tall thin box from asking for more rows
        // than there are elements.
        cu = std::sqrt(cellules * lu / lv);
        cv = cellules / std::max(1.0, cu);
    } else if (lu > 0.0) {
        cu = cellules;
    } else if (lv > 0.0) {
        cv = cellules;
    }
    nu = int(std::clamp(cu, 1.0, 4096.0));
    nv = int(std::clamp(cv, 1.0, 4096.0));
    origineU = u0;
    origineV = v0;
    pasU = lu > 0.0 ? float(lu / nu) : 1.0f;
    pasV = lv > 0.0 ? float(lv / nv) : 1.0f;
    // A tiny side can round to a zero step as a float, and Indice divides by the step.
    if (!(pasU > 0.0f)) pasU = 1.0f;
    if (!(pasV > 0.0f)) pasV = 1.0f;
}

} // namespace

bool NCPolygoneTravail::Ordre::operator()(int a, int b) const
{
    const float x = p->S(a).m_fAngle;
    const float y = p->S(b).m_fAngle;
    // A value that is not a number comes after every angle.
    const bool nx = std::isnan(x), ny = std::isnan(y);
    if (nx != ny) return ny;
    if (!nx && x != y) return x < y;
    // Equal angles, or two NaN, are settled by current position. Insertions and removals shift
    // ranks but do not swap two remaining nodes, so the set's order stays valid while the polygon
    // changes.
    return p->Rang(a) < p->Rang(b);
}

NCPolygoneTravail::NCPolygoneTravail(NCListeTabFixe<NCSommet>& polygone) : m_Candidats(Ordre{this})
{
    const UINT n = polygone.GetNombre();
    m_Noeuds.reserve(size_t(n) * 2 + 16);
    float u0 = 0.0f, u1 = 0.0f, v0 = 0.0f, v1 = 0.0f;
    bool premier = true;
    for (UINT i = 0; i < n; ++i) {
        const NCSommet& s = *polygone.Element(i);
        NouveauNoeud(s);
        // A point that is not finite would spoil the box; PlaceGrille later puts it in
        // m_HorsGrille.
        if (!Fini(s.m_UV)) continue;
        if (premier) {
            u0 = u1 = s.m_UV.x;
            v0 = v1 = s.m_UV.y;
            premier = false;
        }
        u0 = std::min(u0, s.m_UV.x);
        u1 = std::max(u1, s.m_UV.x);
        v0 = std::min(v0, s.m_UV.y);
        v1 = std::max(v1, s.m_UV.y);
    }
    // About one point a cell, the cells shaped like the points' box.
    DimensionneGrille(u0, v0, u1, v1, double(n), m_nCellulesU, m_nCellulesV, m_fU0, m_fV0, m_fPasU, m_fPasV);
    m_Grille.assign(size_t(m_nCellulesU) * size_t(m_nCellulesV), {});

    // Positions in list order, the cycle closing from the last node to the first.
    for (int k = 0; k < int(n); ++k) {
        // Merging k on the right appends it, so at this stage node index and position are equal.
        m_nRacine = Fusionne(m_nRacine, k);
        // Fusionne does not set the parent of the root it returns, and Rang climbs until it meets
        // a negative parent.
        m_Noeuds[size_t(m_nRacine)].parent = -1;
        m_Noeuds[size_t(k)].precedent = k == 0 ? int(n) - 1 : k - 1;
        m_Noeuds[size_t(k)].suivant = k + 1 == int(n) ? 0 : k + 1;
        PlaceGrille(k);
    }
    m_nNombre = int(n);
    // The comparator asks the tree for ranks, so the candidates go in once the tree is complete.
    for (int k = 0; k < int(n); ++k)
        if (!S(k).m_bRejete) m_Candidats.insert(k);
}

void NCPolygoneTravail::Restitue(NCListeTabFixe<NCSommet>& polygone) const
{
    polygone.Vide();
    int k = Tete();
    // The count ends the walk, since the links are cyclic; an empty polygon has k = -1 but makes
    // no turn.
    for (int i = 0; i < m_nNombre; ++i, k = Suivant(k)) AjouteCopie(polygone, S(k));
}

// Appends a lone node, not yet linked, ranked or placed in the grid. The vector may reallocate, so
// references to nodes do not outlive this call, whereas indices do.
int NCPolygoneTravail::NouveauNoeud(const NCSommet& s)
{
    Noeud n;
    n.sommet = s;
    // xorshift: a fixed sequence, so every run builds the same tree.
    m_nAlea ^= m_nAlea << 13;
    m_nAlea ^= m_nAlea >> 17;
    m_nAlea ^= m_nAlea << 5;
    n.priorite = m_nAlea;
    m_Noeuds.push_back(n);
    return int(m_Noeuds.size()) - 1;
}

// Has to run after a child of x changes: it recounts the subtree and points the children back at
// x. The parent of x is left to the caller.
void NCPolygoneTravail::MetAJour(int x)
{
    Noeud& n = m_Noeuds[size_t(x)];
    n.taille = 1 + Taille(n.gauche) + Taille(n.droite);
    if (n.gauche >= 0) m_Noeuds[size_t(n.gauche)].parent = x;
    if (n.droite >= 0) m_Noeuds[size_t(n.droite)].parent = x;
}

// Joins two trees so that the positions of a come before those of b. The root of higher priority
// stays on top and the other tree is merged into its inner side, which keeps the expected depth
// logarithmic.
int NCPolygoneTravail::Fusionne(int a, int b)
{
    if (a < 0) return b;
    if (b < 0) return a;
    if (m_Noeuds[size_t(a)].priorite > m_Noeuds[size_t(b)].priorite) {
        const int d = Fusionne(m_Noeuds[size_t(a)].droite, b);
        m_Noeuds[size_t(a)].droite = d;
        MetAJour(a);
        return a;
    }
    const int g = Fusionne(a, m_Noeuds[size_t(b)].gauche);
    m_Noeuds[size_t(b)].gauche = g;
    MetAJour(b);
    return b;
}

// The first r positions of the tree x into a, the others into b.
void NCPolygoneTravail::Coupe(int x, int r, int& a, int& b)
{
    if (x < 0) {
        a = b = -1;
        return;
    }
    Noeud& n = m_Noeuds[size_t(x)];
    const int tg = Taille(n.gauche);
    // When x and its left subtree belong to the first part, only the right subtree is cut further.
    // With r = 4 and 2 nodes on the left, x goes to a and the right subtree is cut at 4 - 2 - 1 =
    // 1.
    if (tg < r) {
        int ga = -1, gb = -1;
        Coupe(n.droite, r - tg - 1, ga, gb);
        m_Noeuds[size_t(x)].droite = ga;
        MetAJour(x);
        a = x;
        b = gb;
    } else {
        int ga = -1, gb = -1;
        Coupe(n.gauche, r, ga, gb);
        m_Noeuds[size_t(x)].gauche = gb;
        MetAJour(x);
        a = ga;
        b = x;
    }
    // Both halves become roots of their own; where a recursive caller hangs one under a node
    // again, its MetAJour restores the parent.
    if (a >= 0) m_Noeuds[size_t(a)].parent = -1;
    if (b >= 0) m_Noeuds[size_t(b)].parent = -1;
}

int NCPolygoneTravail::Tete() const
{
    int x = m_nRacine;
    if (x < 0) return -1;
    while (m_Noeuds[size_t(x)].gauche >= 0) x = m_Noeuds[size_t(x)].gauche;
    return x;
}

// Counts the nodes to the left of k, then climbs: each time the path arrives from a right child,
// that ancestor and its left subtree also come before k. The node must still be in the polygon, as
// a removed one has no tree links and yields 0.
int NCPolygoneTravail::Rang(int k) const
{
    int r = Taille(m_Noeuds[size_t(k)].gauche);
    for (int x = k, p = m_Noeuds[size_t(k)].parent; p >= 0; x = p, p = m_Noeuds[size_t(p)].parent)
        if (m_Noeuds[size_t(p)].droite == x) r += Taille(m_Noeuds[size_t(p)].gauche) + 1;
    return r;
}

// Descends by subtree sizes: with 2 nodes on the left, r = 4 continues on the right as 4 - 3 = 1.
// A rank outside the polygon runs off the tree and gives -1.
int NCPolygoneTravail::NoeudAuRang(int r) const
{
    int x = m_nRacine;
    while (x >= 0) {
        const int tg = Taille(m_Noeuds[size_t(x)].gauche);
        if (r < tg) {
            x = m_Noeuds[size_t(x)].gauche;
        } else if (r == tg) {
            return x;
        } else {
            r -= tg + 1;
            x = m_Noeuds[size_t(x)].droite;
        }
    }
    return -1;
}

int NCPolygoneTravail::VoisinDistinct(int k, int sens) const
{
    const size_t c = sens < 0 ? 0 : 1;
    std::vector<int>& reponses = m_Distincts[c];
    std::vector<unsigned>& versions = m_VersionsDistincts[c];
    // The arrays catch up with nodes created since the last call. New entries get version 0 while
    // the link version starts at 1, so they read as unknown.
    if (versions.size() < m_Noeuds.size()) {
        reponses.resize(m_Noeuds.size(), -1);
        versions.resize(m_Noeuds.size(), 0);
    }
    // Raising m_nVersionLiens outdates all stored answers at once without clearing them. Only
    // removals and insertions raise it, so a node's name must not be altered through S() between
    // them.
    if (versions[size_t(k)] == m_nVersionLiens) return reponses[size_t(k)];
    const auto pas = [&](int x) { return sens < 0 ? Precedent(x) : Suivant(x); };
    const NCSommetID& nom = S(k).m_ID;
    // A node with k's very name is the same vertex as every node k's walk passes after it,
    // and not as the one found: its own walk ends there too, and where it is known k's ends.
    int x = pas(k), trouve = -1;
    for (; x != k; x = pas(x)) {
        ++m_nPasVoisins;
        if (!S(x).m_ID.MemeSommet(nom)) {
            trouve = x;
            break;
        }
        if (S(x).m_ID == nom && versions[size_t(x)] == m_nVersionLiens) {
            trouve = reponses[size_t(x)];
            break;
        }
    }
    // Second pass over the same stretch, handing the answer to the exact copies of k. For names A,
    // A, A, B, a forward query on the first A takes 3 steps and records B for all three.
    for (int y = pas(k); y != x; y = pas(y))
        if (S(y).m_ID == nom) {
            reponses[size_t(y)] = trouve;
            versions[size_t(y)] = m_nVersionLiens;
        }
    reponses[size_t(k)] = trouve;
    versions[size_t(k)] = m_nVersionLiens;
    return trouve;
}

void NCPolygoneTravail::Enleve(int k)
{
    Noeud& n = m_Noeuds[size_t(k)];
    // The node stays in the vector after removal so that other indices keep their meaning; a
    // second removal does nothing.
    if (!n.vivant) return;
    ++m_nVersionLiens;
    // Comes before the cuts below, because the set finds k through its rank and the tree must
    // still hold it.
    m_Candidats.erase(k);
    RetireGrille(k);
    int a = -1, b = -1, m = -1, c = -1;
    // Splits the positions into those before k, k alone, and those after, then joins the outer
    // two.
    Coupe(m_nRacine, Rang(k), a, b);
    Coupe(b, 1, m, c);
    m_nRacine = Fusionne(a, c);
    if (m_nRacine >= 0) m_Noeuds[size_t(m_nRacine)].parent = -1;
    m_Noeuds[size_t(n.precedent)].suivant = n.suivant;
    m_Noeuds[size_t(n.suivant)].precedent = n.precedent;
    n.gauche = n.droite = n.parent = -1;
    n.taille = 1;
    n.vivant = false;
    --m_nNombre;
}

void NCPolygoneTravail::InsereAuRang(int r, const std::vector<NCSommet>& sommets)
{
    if (sommets.empty()) return;
    ++m_nVersionLiens;
    if (r > m_nNombre) r = m_nNombre;
    // Neighbours of the new run: the nodes at positions r - 1 and r, cyclically.
    int apres = m_nNombre == 0 ? -1 : NoeudAuRang(r < m_nNombre ? r : 0);
    // For a polygon of 5 and r = 5, apres is the node at position 0 and avant the last one, so the
    // run lands at the end. Both are read before the tree is cut, and kept as indices because
    // NouveauNoeud can move the nodes.
    int avant = apres < 0 ? -1 : Precedent(apres);
    std::vector<int> nouveaux;
    int chaine = -1;
    for (const NCSommet& s : sommets) {
        const int k = NouveauNoeud(s);
        nouveaux.push_back(k);
        // The run is built as a tree of its own, then spliced in with one cut and two merges.
        chaine = Fusionne(chaine, k);
        m_Noeuds[size_t(chaine)].parent = -1;
    }
    int a = -1, b = -1;
    Coupe(m_nRacine, r, a, b);
    m_nRacine = Fusionne(Fusionne(a, chaine), b);
    m_Noeuds[size_t(m_nRacine)].parent = -1;
    const size_t m = nouveaux.size();
    for (size_t i = 0; i < m; ++i) {
        Noeud& n = m_Noeuds[size_t(nouveaux[i])];
        n.precedent = i == 0 ? avant : nouveaux[i - 1];
        n.suivant = i + 1 == m ? apres : nouveaux[i + 1];
    }
    // In an empty polygon the run has no outside neighbours and closes on itself.
    if (apres < 0) {
        m_Noeuds[size_t(nouveaux.front())].precedent = nouveaux.back();
        m_Noeuds[size_t(nouveaux.back())].suivant = nouveaux.front();
    } else {
        m_Noeuds[size_t(avant)].suivant = nouveaux.front();
        m_Noeuds[size_t(apres)].precedent = nouveaux.back();
    }
    m_nNombre += int(m);
    for (int k : nouveaux) {
        // The grid keeps the size chosen at construction; a finite point beyond its box falls in a
        // border cell.
        PlaceGrille(k);
        if (!S(k).m_bRejete) m_Candidats.insert(k);
    }
}

void NCPolygoneTravail::ChangeAngle(int k, float angle)
{
    // Values that compare equal, such as 0 and -0, or two NaN, hold the same place in the order,
    // so the set need not be touched.
    if (S(k).m_fAngle == angle || (std::isnan(S(k).m_fAngle) && std::isnan(angle))) {
        S(k).m_fAngle = angle;
        return;
    }
    // The set locates k by its old angle, so the removal comes first. A rejected node was not in
    // the set and is not put back.
    const bool present = m_Candidats.erase(k) > 0;
    S(k).m_fAngle = angle;
    if (present) m_Candidats.insert(k);
}

void NCPolygoneTravail::ChangeRejete(int k, unsigned char rejete)
{
    m_Candidats.erase(k);
    S(k).m_bRejete = rejete;
    // A node already removed from the polygon stays out of the candidates whatever the new byte
    // is.
    if (!rejete && m_Noeuds[size_t(k)].vivant) m_Candidats.insert(k);
}

int NCPolygoneTravail::Cellule(float u, float v) const
{
    if (!std::isfinite(u) || !std::isfinite(v)) return -1;
    // Cells are numbered column by column: with 2 cells along v, column 3 and row 1 give 3 * 2 + 1
    // = 7.
    return Indice(u, m_fU0, m_fPasU, m_nCellulesU) * m_nCellulesV + Indice(v, m_fV0, m_fPasV, m_nCellulesV);
}

void NCPolygoneTravail::PlaceGrille(int k)
{
    Noeud& n = m_Noeuds[size_t(k)];
    n.cellule = Cellule(n.sommet.m_UV.x, n.sommet.m_UV.y);
    std::vector<int>& l = n.cellule < 0 ? m_HorsGrille : m_Grille[size_t(n.cellule)];
    // Remembering the place in the bucket lets RetireGrille remove the node without a search.
    n.place = int(l.size());
    l.push_back(k);
}

void NCPolygoneTravail::RetireGrille(int k)
{
    Noeud& n = m_Noeuds[size_t(k)];
    std::vector<int>& l = n.cellule < 0 ? m_HorsGrille : m_Grille[size_t(n.cellule)];
    const int dernier = l.back();
    // The bucket's last node fills the hole, so its own place must be updated. When k is itself
    // the last, these writes change nothing, and its place is cleared only at the end.
    l[size_t(n.place)] = dernier;
    m_Noeuds[size_t(dernier)].place = n.place;
    l.pop_back();
    n.place = -1;
}

bool NCPolygoneTravail::ContientSommet(const NCSommet& a, const NCSommet& q, const NCSommet& c) const
{
    const float umin = std::min(a.m_UV.x, std::min(q.m_UV.x, c.m_UV.x));
    const float umax = std::max(a.m_UV.x, std::max(q.m_UV.x, c.m_UV.x));
    const float vmin = std::min(a.m_UV.y, std::min(q.m_UV.y, c.m_UV.y));
    const float vmax = std::max(a.m_UV.y, std::max(q.m_UV.y, c.m_UV.y));
    auto essaie = [&](int k) {
        const NCSommet& s = S(k);
        // Corners are excluded by vertex identity rather than by node, so another copy of a corner
        // elsewhere in the polygon does not count as contained.
        if (s.m_ID.MemeSommet(q.m_ID) || s.m_ID.MemeSommet(a.m_ID) || s.m_ID.MemeSommet(c.m_ID)) return false;
        if (s.m_UV.x < umin || s.m_UV.x > umax || s.m_UV.y < vmin || s.m_UV.y > vmax) return false;
        return PointDansTriangle(s.m_UV, a.m_UV, q.m_UV, c.m_UV);
    };
    // A box that is not finite bounds nothing: every vertex is examined.
    if (!std::isfinite(umin) || !std::isfinite(umax) || !std::isfinite(vmin) || !std::isfinite(vmax)) {
        for (size_t k = 0; k < m_Noeuds.size(); ++k)
            if (m_Noeuds[k].vivant && essaie(int(k))) return true;
        return false;
    }
    for (int k : m_HorsGrille)
        if (essaie(k)) return true;
    // Indice never decreases as its coordinate grows, even where it clamps, so a point inside the
    // box has its cell inside these ranges. That also holds for points inserted beyond the
    // original grid.
    const int i0 = Indice(umin, m_fU0, m_fPasU, m_nCellulesU), i1 = Indice(umax, m_fU0, m_fPasU, m_nCellulesU);
    const int j0 = Indice(vmin, m_fV0, m_fPasV, m_nCellulesV), j1 = Indice(vmax, m_fV0, m_fPasV, m_nCellulesV);
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
            for (int k : m_Grille[size_t(i) * size_t(m_nCellulesV) + size_t(j)])
                if (essaie(k)) return true;
    return false;
}

std::vector<NCGrilleAretes::Arete> NCGrilleAretes::AretesPolygone(NCListeTabFixe<NCSommet>& polygone)
{
    const UINT n = polygone.GetNombre();
    std::vector<const NCSommet*> s(n);
    for (UINT i = 0; i < n; ++i) s[i] = polygone.Element(i);
    std::vector<Arete> aretes;
    for (UINT i = 0; i < n; ++i) {
        const NCSommet& a = *s[i];
        // The last vertex pairs with the first, closing the cycle; a single vertex pairs with
        // itself.
        const NCSommet& b = *s[i + 1 < n ? i + 1 : 0];
        // An edge between two names of one vertex never blocks a diagonal.
        if (b.m_ID.MemeSommet(a.m_ID)) continue;
        aretes.push_back({a.m_UV, b.m_UV, a.m_ID, b.m_ID});
    }
    return aretes;
}

std::vector<NCGrilleAretes::Arete> NCGrilleAretes::AretesBoucle(NCListeTabFixe<NCFacetSommetBord>& boucle)
{
    const UINT n = boucle.GetNombre();
    std::vector<Arete> aretes;
    const NCFacetSommetBord* p = n > 0 ? boucle.Element(0) : nullptr;
    // Gives n - 1 sides and adds no closing one; a loop of 0 or 1 point yields none.
    for (UINT i = 0; i + 1 < n; ++i) {
        const NCFacetSommetBord* q = boucle.Element(i + 1);
        aretes.push_back({p->m_UV, q->m_UV, p->m_ID, q->m_ID});
        p = q;
    }
    return aretes;
}

NCGrilleAretes::NCGrilleAretes(std::vector<Arete> aretes) : m_Aretes(std::move(aretes))
{
    float u0 = 0.0f, u1 = 0.0f, v0 = 0.0f, v1 = 0.0f;
    bool premier = true;
    for (const Arete& e : m_Aretes)
        for (const NCVecteur2D& p : {e.a, e.b}) {
            if (!Fini(p)) continue;
            if (premier) {
                u0 = u1 = p.x;
                v0 = v1 = p.y;
                premier = false;
            }
            u0 = std::min(u0, p.x);
            u1 = std::max(u1, p.x);
            v0 = std::min(v0, p.y);
            v1 = std::max(v1, p.y);
        }
    DimensionneGrille(u0, v0, u1, v1, double(m_Aretes.size()), m_nCellulesU, m_nCellulesV, m_fU0, m_fV0, m_fPasU,
                      m_fPasV);
    m_Grille.assign(size_t(m_nCellulesU) * size_t(m_nCellulesV), {});
    m_Vu.assign(m_Aretes.size(), 0);
    for (size_t k = 0; k < m_Aretes.size(); ++k) {
        const Arete& e = m_Aretes[k];
        // Such an edge has no usable cell range, so it joins the list examined by each query that
        // uses the grid.
        if (!Fini(e.a) || !Fini(e.b)) {
            m_Larges.push_back(int(k));
            continue;
        }
        int i0, i1, j0, j1;
        Cellules(std::min(e.a.x, e.b.x), std::max(e.a.x, e.b.x), std::min(e.a.y, e.b.y), std::max(e.a.y, e.b.y), i0, i1,
                 j0, j1);
        // Limits how many buckets one edge can fill: 8 by 8 cells is still binned, 9 by 8 makes 72
        // and goes to m_Larges. Its cost moves to the queries, but the answers are the same.
        if ((i1 - i0 + 1) * (j1 - j0 + 1) > 64) {
            m_Larges.push_back(int(k));
            continue;
        }
        for (int i = i0; i <= i1; ++i)
            for (int j = j0; j <= j1; ++j) m_Grille[size_t(i) * size_t(m_nCellulesV) + size_t(j)].push_back(int(k));
    }
}

void NCGrilleAretes::Cellules(float umin, float umax, float vmin, float vmax, int& i0, int& i1, int& j0, int& j1) const
{
    i0 = Indice(umin, m_fU0, m_fPasU, m_nCellulesU);
    i1 = Indice(umax, m_fU0, m_fPasU, m_nCellulesU);
    j0 = Indice(vmin, m_fV0, m_fPasV, m_nCellulesV);
    j1 = Indice(vmax, m_fV0, m_fPasV, m_nCellulesV);
}

// Looks for one blocking edge and stops at the first. The query number and marks are mutable, so
// this const method must not run in two threads at once on the same object.
bool NCGrilleAretes::SegmentLibre(const NCVecteur2D& a, const NCSommetID& ida, const NCVecteur2D& b,
                                  const NCSommetID& idb) const
{
    const float umin = std::min(a.x, b.x);
    const float umax = std::max(a.x, b.x);
    const float vmin = std::min(a.y, b.y);
    const float vmax = std::max(a.y, b.y);
    const NCSegment2D s(a, b);
    // The tests of the full walk for one edge: true when it blocks the segment.
    auto bloque = [&](const Arete& e) {
        // Edges meeting the segment at a shared vertex would register as crossings, so identity is
        // checked before geometry.
        if (e.ida.MemeSommet(ida) || e.ida.MemeSommet(idb)) return false;
        if (e.idb.MemeSommet(ida) || e.idb.MemeSommet(idb)) return false;
        if ((e.a.x < umin && e.b.x < umin) || (e.a.x > umax && e.b.x > umax) || (e.a.y < vmin && e.b.y < vmin) ||
            (e.a.y > vmax && e.b.y > vmax))
            return false;
        NCVecteur2D x;
        return IntersectionSegments2D(s, NCSegment2D(e.a, e.b), x);
    };
    // A box with a bound that is not finite cannot be turned into cells, so the edges are tested
    // one by one.
    if (!std::isfinite(umin) || !std::isfinite(umax) || !std::isfinite(vmin) || !std::isfinite(vmax)) {
        for (const Arete& e : m_Aretes)
            if (bloque(e)) return false;
        return true;
    }
    for (int k : m_Larges)
        if (bloque(m_Aretes[size_t(k)])) return false;
    // A new number makes the old marks stale without clearing them. When the counter wraps to 0,
    // the marks are wiped and it restarts at 1, since 0 is the value of an unmarked edge.
    if (++m_nRequete == 0) {
        std::fill(m_Vu.begin(), m_Vu.end(), 0u);
        m_nRequete = 1;
    }
    int i0, i1, j0, j1;
    Cellules(umin, umax, vmin, vmax, i0, i1, j0, j1);
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j)
            for (int k : m_Grille[size_t(i) * size_t(m_nCellulesV) + size_t(j)]) {
                // An edge binned in 6 of the visited cells is met 6 times but tested once.
                if (m_Vu[size_t(k)] == m_nRequete) continue;
                m_Vu[size_t(k)] = m_nRequete;
                if (bloque(m_Aretes[size_t(k)])) return false;
            }
    return true;
}
