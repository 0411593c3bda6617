/*
 * Closes the gaps in a facet mesh by working on its border edges, those of type 2, and counting
 * how many remain. Recoud drives the stages and keeps one running border count that decides which
 * of them still run. The table walks take one border edge after another and hand it to FermeFente
 * or BoucheTrouContour. Either may make the entity tables move, so the walks hold edge numbers,
 * and deplace tells them to drop their pointers and start again from a new list.
 * FusionneAretesAlignees gathers chains much as FermeFente does, but from active edges of every
 * type that run in like directions.
 */
#include <cmath>
#include <vector>

#include "core/geometry/NCLin.h"
#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCBox.h"
#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"

// The sewing loop: border clean-up, three-edge holes, sewing passes at a growing
// tolerance, slits and longer holes, in that order.
namespace NCPolyTool {

namespace {

// Edges x and y are close unless each lies, at one end at least, t or more off the other.
bool Proches(const NCArete& x, const NCArete& y, float t)
{
    // A short edge lying along a long one counts as close: the long edge's ends may be far off,
    // but both ends of the short one are within t. Two edges that merely share a vertex and then
    // part are not close, since each has a far end.
    const bool xLoin = x.sommets[0]->DistanceArete(y) >= t || x.sommets[1]->DistanceArete(y) >= t;
    const bool yLoin = y.sommets[0]->DistanceArete(x) >= t || y.sommets[1]->DistanceArete(x) >= t;
    return !(xLoin && yLoin);
}

// The numbers of the active border edges, in table order (the table read on several threads).
std::vector<int> BordsActifs(NCTableEntites<NCArete>& aretes)
{
    const NCArete* a = aretes.GetElements();
    // Numbers stay usable when the table moves, pointers do not. The list is a snapshot: closing
    // one gap can retire or retype edges further along it, so callers test actif and type again.
    const std::vector<UINT> retenus =
        IndicesRetenus(aretes.GetNombre(), [a](UINT i) { return a[i].actif && a[i].type == 2; });
    return std::vector<int>(retenus.begin(), retenus.end());
}

// The two ends of the chain's edges with the smallest and the largest parameter along
// the line (the first on ties).
void Extremes(const NCListeS<NCArete*>& chaine, const NCLin& ligne, NCSommet*& premier, NCSommet*& dernier)
{
    premier = dernier = nullptr;
    // If no parameter falls inside these bounds, as with an empty chain, an end stays null;
    // callers check for that before using the result.
    float mini = 1e8f, maxi = -1e8f;
    for (const NCNoeudListeS<NCArete*>* n = chaine.GetPremier(); n; n = n->Suivant())
        for (NCSommet* s : n->valeur->sommets) {
            const float x = ligne.GetParametre(*s);
            if (x < mini) {
                mini = x;
                premier = s;
            }
            // Not an else branch: the first vertex read normally sets both ends. A chain whose
            // vertices share one parameter thus gives premier == dernier, which callers reject.
            if (x > maxi) {
                maxi = x;
                dernier = s;
            }
        }
}

} // namespace

// Returns the number of border edges left, 0 for a closed mesh. n caps the edges of a hole in the
// BoucheTrous stage only. t must be above zero, because doubling zero would never bring u up to
// tMax.
int NCPolyedre::Recoud(int n, float t, float tMax)
{
    SuiviChangements suivi(*this);
    int c = CompteAretesFrontiere();
    if (c == 0) return 0;
    auto pointControle = [&](int k) {
        if (!progression.Rapporte() || k % 2 != 0) return;
        progression.position = 20 + 20 * k / 2;
        progression.Avance();
    };
    if (progression.Rapporte()) {
        progression.total = 5;
        progression.portee = 20;
        progression.intervalle = 2;
        progression.position = 0;
        progression.Avance();
    }
    NettoieAretesLibres();
    c = CompteAretesFrontiere();
    // Taken after the clean-up, so that edges removed there do not pass for sewing progress in the
    // test that decides on RecalculeVoisins.
    const int c0 = c;
    // Works on c by reference: each call leaves the fresh border count there for the tests that
    // follow. Fewer than three border edges cannot bound a triangular hole, hence the limit.
    auto triangles = [&]() {
        // Each round closes at least one hole, so the border count bounds the rounds.
        for (int tours = c + 1; c >= 3 && tours > 0; --tours) {
            const int k = BoucheTrousTriangles(t, true);
            c = CompteAretesFrontiere();
            if (k <= 0) break;
        }
    };
    triangles();
    if (c > 0) {
        // With t = 0.01 and tMax = 0.05 the passes run at 0.01, 0.02 and 0.04, and the call after
        // the loop adds the one at exactly 0.05. That last pass also runs when the loop stopped
        // early on a low count.
        for (float u = t; c >= 3 && u < tMax; u *= 2.0f) {
            CoutureParSommets(u);
            c = CompteAretesFrontiere();
        }
        CoutureParSommets(tMax);
        c = CompteAretesFrontiere();
    }
    pointControle(1);
    triangles();
    if (c > 0) {
        // The tolerance starts again from t, not from the value the vertex passes reached.
        for (float u = t; c >= 3 && u < tMax; u *= 2.0f) {
            CoutureParAretes(u);
            c = CompteAretesFrontiere();
        }
        CoutureParAretes(tMax);
        c = CompteAretesFrontiere();
    }
    pointControle(2);
    if (c > 0 && c < c0) RecalculeVoisins();
    triangles();
    SupprimeFacettesDoublons(t);
    // Removing duplicate facets can change which edges lie on the border, so the earlier count no
    // longer holds.
    c = CompteAretesFrontiere();
    pointControle(3);
    if (c > 0) {
        const int c1 = c;
        BoucheTrous(n, t);
        c = CompteAretesFrontiere();
        triangles();
        // c1 predates both the hole filling and the triangle rounds, so a change made by either
        // one triggers the relinking; the border is then counted once more.
        if (c != c1) RecalculeVoisins();
        c = CompteAretesFrontiere();
    }
    pointControle(5);
    return c;
}

int NCPolyedre::BoucheTrous(int n, float t)
{
    // A table move restarts the walk; every restart follows a slit closed or a hole
    // filled, so the border count bounds the restarts.
    // After a fill only the edges it changed are retyped and recounted: every other edge
    // still has the type a full recount would give it. A fill that moved the tables
    // makes the next count a full one.
    int reprises = int(tabAretes->GetNombre()) + 10;
    int compte = 0;
    SuiviBords suivi(*this);
    while (reprises-- > 0) {
        const std::vector<int> bords = BordsActifs(*tabAretes);
        if (bords.empty()) return 0;
        compte = int(bords.size());
        OuvreJournalBords(bords);
        bool reprise = false;
        // BoucheTrouContour needs this counter, but the walk does not stop on it. Every listed
        // edge still on the border is tried, marked or not, unlike in BoucheTrousContours.
        int visites = 0;
        for (int k : bords) {
            NCArete* e = &tabAretes->GetElements()[k];
            if (!e->actif || e->type != 2) continue;
            bool deplace = false;
            if (FermeFente(e, t, deplace)) {
                if (deplace) {
                    reprise = true;
                    break;
                }
                compte = CompteBordsJournal();
                if (compte == 0) return 0;
                continue;
            }
            // A failed attempt can still have moved the tables. e would then point into the old
            // one, so it must not reach BoucheTrouContour.
            if (deplace) {
                reprise = true;
                break;
            }
            const bool bouche = BoucheTrouContour(e, n, t, visites, deplace);
            if (deplace) {
                reprise = true;
                break;
            }
            if (bouche) {
                compte = CompteBordsJournal();
                if (compte == 0) return 0;
            }
        }
        if (!reprise) return compte;
    }
    // Reached only when the restarts run out; the count may then date from before the last table
    // move.
    return compte;
}

int NCPolyedre::FermeFentes(float t)
{
    // Every restart follows a table move, which only a closed slit causes.
    int reprises = int(tabAretes->GetNombre()) + 10;
    int compte = 0;
    while (reprises-- > 0) {
        const std::vector<int> bords = BordsActifs(*tabAretes);
        if (bords.empty()) return 0;
        compte = int(bords.size());
        bool reprise = false;
        for (int k : bords) {
            NCArete* e = &tabAretes->GetElements()[k];
            if (!e->actif || e->type != 2) continue;
            bool deplace = false;
            const bool fermee = FermeFente(e, t, deplace);
            if (deplace) {
                reprise = true;
                break;
            }
            if (!fermee) continue;
            // No journal is opened in this walk, so each closed slit is followed by a full count.
            // A slit that moved the tables needs none, as the restart lists the borders anew.
            compte = CompteAretesFrontiere();
            if (compte == 0) return 0;
        }
        if (!reprise) return compte;
    }
    return compte;
}

int NCPolyedre::BoucheTrousContours(int n, float t)
{
    NCArete* aretes = tabAretes->GetElements();
    // The marks keep a chain already followed, filled or not, from being walked again from each of
    // its other edges. Old marks must go first, or those edges would be skipped.
    for (UINT i = 0; i < tabAretes->GetNombre(); ++i) aretes[i].marque = 0;
    const int depart = CompteAretesFrontiere();
    if (depart == 0) return 0;
    int compte = depart;
    int visites = 0;
    int reprises = int(tabAretes->GetNombre()) + 10;
    while (reprises-- > 0) {
        bool reprise = false;
        for (int k : BordsActifs(*tabAretes)) {
            NCArete* e = &tabAretes->GetElements()[k];
            if (!e->actif || e->type != 2 || e->marque) continue;
            bool deplace = false;
            if (BoucheTrouContour(e, n, t, visites, deplace)) {
                compte = CompteAretesFrontiere();
                if (compte == 0) return 0;
            }
            // With 12 border edges in three separate loops of 4, visites goes 4, 8, 12 and the
            // walk ends after the third. This comes before the test of deplace, so no restart
            // follows once the total is reached.
            if (visites >= depart) return compte;
            if (deplace) {
                reprise = true;
                break;
            }
        }
        if (!reprise) return compte;
    }
    return compte;
}

int NCPolyedre::FusionneAretesAlignees(float t)
{
    int refaites = 0;
    for (int i = 0; i < int(tabAretes->GetNombre()); ++i) {
        NCArete* g = &tabAretes->GetElements()[i];
        if (!g->actif || !g->sommets[0] || !g->sommets[1]) continue;
        const NCVecteur3D direction = g->Direction();
        NCListeS<NCArete*> chaine;
        *chaine.AjouteElement() = g;
        for (bool ajoute = true; ajoute;) {
            ajoute = false;
            // Candidates come only from the cells that hold g, so the chain does not spread beyond
            // them however long it grows.
            for (CelluleEntite n = g->boites.GetPremier(); n && !ajoute; n = n->Suivant()) {
                NCBox* boite = n->valeur;
                for (UINT j = 0; j < boite->aretes.GetNombre() && !ajoute; ++j) {
                    NCArete* x = *boite->aretes.Element(j);
                    if (!x->actif || !x->sommets[0] || !x->sommets[1] || ContientElement(chaine, x)) continue;
                    // The absolute value lets edges running in opposite directions match. t serves
                    // here as a slack on the cosine as well as a distance: at t = 0.01, directions
                    // up to about 8 degrees apart pass.
                    if (std::fabs(std::fabs(x->Direction().ProduitScalaire(direction)) - 1.0f) > t) continue;
                    for (NCNoeudListeS<NCArete*>* y = chaine.GetPremier(); y; y = y->Suivant())
                        if (Proches(*x, *y->valeur, t)) {
                            *chaine.AjouteElement() = x;
                            ajoute = true;
                            break;
                        }
                }
            }
        }
        if (chaine.GetNombre() < 3) continue;
        NCLin ligne;
        g->Droite(ligne);
        NCSommet* premier = nullptr;
        NCSommet* dernier = nullptr;
        Extremes(chaine, ligne, premier, dernier);
        NCContour contour;
        if (!premier || !dernier || premier == dernier || !contour.RetrianguleEntre(chaine, premier, dernier, *this, t))
            break;
        // Cleared here because g is fetched again by number on the next turn; left set, the flag
        // would make a later FermeFente report a move that was not its own.
        tablesReallouees = 0;
        ++refaites;
    }
    return refaites;
}

bool NCPolyedre::FermeFente(NCArete* e, float t, bool& deplace)
{
    deplace = false;
    if (!e || !e->actif || e->type != 2) return false;
    NCLin ligne;
    e->Droite(ligne);
    NCListeS<NCArete*> chaine;
    *chaine.AjouteElement() = e;
    // The scan starts over after each addition, because an edge refused earlier may be close to
    // the new one. From edge 0-4 on a line, 4-10 is refused until 0-10 has joined. It ends because
    // no edge joins twice.
    for (bool ajoute = true; ajoute;) {
        ajoute = false;
        for (CelluleEntite n = e->boites.GetPremier(); n && !ajoute; n = n->Suivant()) {
            NCBox* boite = n->valeur;
            for (UINT i = 0; i < boite->aretes.GetNombre() && !ajoute; ++i) {
                NCArete* x = *boite->aretes.Element(i);
                if (!x->actif || x->type != 2 || ContientElement(chaine, x)) continue;
                for (NCNoeudListeS<NCArete*>* y = chaine.GetPremier(); y; y = y->Suivant())
                    if (Proches(*x, *y->valeur, t)) {
                        *chaine.AjouteElement() = x;
                        ajoute = true;
                        break;
                    }
            }
        }
    }
    bool ferme = false;
    // The smallest slit has three edges, such as 0-10 on one side and 0-4 with 4-10 on the other.
    // Extremes then gives the vertices at 0 and 10, between which the chain is retriangulated.
    if (chaine.GetNombre() > 2) {
        NCSommet* premier = nullptr;
        NCSommet* dernier = nullptr;
        Extremes(chaine, ligne, premier, dernier);
        NCContour contour;
        if (premier && dernier && premier != dernier && contour.RetrianguleEntre(chaine, premier, dernier, *this, t)) {
            NCListeS<NCFacette*> facettes = contour.facettes;
            int minimum = 0;
            SupprimeFacettesPlates(facettes, minimum, true, t);
            ferme = true;
        }
    }
    // Reported even when the slit was not closed, and cleared so that one move restarts the walk
    // once.
    if (tablesReallouees) {
        tablesReallouees = 0;
        deplace = true;
    }
    return ferme;
}

bool NCPolyedre::BoucheTrouContour(NCArete* e, int n, float t, int& visites, bool& deplace)
{
    deplace = false;
    NCListeS<NCArete*> aretes;
    NCListeS<NCSommet*> boucle;
    *aretes.AjouteElement() = e;
    NCSommet* depart = e->sommets[0];
    NCSommet* d = e->sommets[1];
    *boucle.AjouteElement() = depart;
    *boucle.AjouteElement() = d;
    NCArete* courante = e;
    bool fermee = false;
    // The edge count starts at 1 with e, so a hole of exactly n edges can still close, and a
    // longer one is given up.
    while (!fermee && int(aretes.GetNombre()) < n) {
        NCListeS<NCArete*> candidates;
        d->AretesFrontiereIncidentes(candidates);
        NCArete* prise = nullptr;
        float meilleur = 6.300639f;
        for (NCNoeudListeS<NCArete*>* m = candidates.GetPremier(); m; m = m->Suivant()) {
            NCArete* x = m->valeur;
            if (x == courante) continue;
            // An edge leading back to the start wins over every angle, even when a better placed
            // candidate came before it in the list.
            if (x->APourSommet(depart)) {
                prise = x;
                break;
            }
            float angle = NCArete::AngleAuSommet(*courante, *x);
            while (angle <= -3.1415927f) angle += 6.2831855f;
            while (angle > 3.1415927f) angle -= 6.2831855f;
            if (angle < 0.0f) angle = (angle * 57.29578f + 180.0f) / 57.29578f;
            if (angle < meilleur) {
                meilleur = angle;
                prise = x;
            }
        }
        if (!prise) break;
        NCSommet* h = prise->sommets[0] == d ? prise->sommets[1] : prise->sommets[0];
        *aretes.AjouteElement() = prise;
        // The start vertex is listed again at the end: a four-edge hole gives five entries in
        // boucle and four in aretes.
        if (h == depart) {
            *boucle.AjouteElement() = h;
            fermee = true;
            break;
        }
        // Looked up before h is appended, so a vertex met for the first time is not found as its
        // own earlier visit.
        const int position = PositionElement(boucle, h);
        *boucle.AjouteElement() = h;
        if (position >= 0) {
            // The loop closed on itself at h: keep the part from the earlier h.
            NCListeS<NCSommet*> partie;
            int i = 0;
            for (NCNoeudListeS<NCSommet*>* m = boucle.GetPremier(); m; m = m->Suivant(), ++i)
                if (i >= position) *partie.AjouteElement() = m->valeur;
            // With A B C D E and then C again, position is 2 and the part kept is C D E C. Four
            // entries mean three edges, the least that can bound a facet; C D C would be dropped.
            if (partie.GetNombre() < 4) break;
            boucle.Vide();
            for (NCNoeudListeS<NCSommet*>* m = partie.GetPremier(); m; m = m->Suivant())
                *boucle.AjouteElement() = m->valeur;
            // The edges are picked again from successive vertex pairs to match the shortened loop.
            // Those leading up to it, A-B and B-C in that case, drop out and stay unmarked by this
            // call.
            NCListeS<NCArete*> bords;
            for (NCNoeudListeS<NCSommet*>* m = boucle.GetPremier(); m && m->Suivant(); m = m->Suivant())
                for (NCNoeudListeS<NCArete*>* x = aretes.GetPremier(); x; x = x->Suivant())
                    if (x->valeur->APourSommet(m->valeur) && x->valeur->APourSommet(m->Suivant()->valeur)) {
                        *bords.AjouteElement() = x->valeur;
                        break;
                    }
            aretes.Vide();
            for (NCNoeudListeS<NCArete*>* x = bords.GetPremier(); x; x = x->Suivant())
                *aretes.AjouteElement() = x->valeur;
            fermee = true;
            break;
        }
        courante = prise;
        d = h;
    }
    // Chains that never closed are marked and counted too, which is what lets BoucheTrousContours
    // pass over them.
    for (NCNoeudListeS<NCArete*>* m = aretes.GetPremier(); m; m = m->Suivant()) {
        m->valeur->marque = 1;
        ++visites;
    }
    bool bouche = false;
    if (fermee) {
        NCContour contour;
        if (contour.Bouche(*this, boucle, aretes, t)) {
            NCListeS<NCFacette*> facettes = contour.facettes;
            int minimum = 0;
            SupprimeFacettesPlates(facettes, minimum, true, t);
            NCListeS<NCFacette*> restantes;
            for (NCNoeudListeS<NCFacette*>* m = contour.facettes.GetPremier(); m; m = m->Suivant())
                if (m->valeur && m->valeur->actif) *restantes.AjouteElement() = m->valeur;
            ResoutIntersections(restantes, t);
            bouche = true;
        }
    }
    if (tablesReallouees) {
        tablesReallouees = 0;
        deplace = true;
    }
    return bouche;
}

} // namespace NCPolyTool
