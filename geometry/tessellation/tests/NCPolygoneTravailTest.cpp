#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCPolygoneTravail.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/tessellation/PredicatsTriangulation.h"

namespace {

NCSommet Sommet(int nom, float u, float v, float angle)
{
    NCSommet s;
    s.m_ID = NCSommetID(nom, -1);
    s.m_UV.Set(u, v);
    s.m_fAngle = angle;
    return s;
}

// The names in position order, read through the cyclic links from the first position.
std::vector<int> Noms(const NCPolygoneTravail& p)
{
    std::vector<int> r;
    for (int i = 0, k = p.Tete(); i < p.Nombre(); ++i, k = p.Suivant(k)) r.push_back(p.S(k).m_ID.m_nId1);
    return r;
}

} // namespace

TEST(NCPolygoneTravail, RemovalsAndInsertionsKeepPositionsAndLinksOfAPlainList)
{
    std::mt19937 alea(7);
    NCListeTabFixe<NCSommet> liste(10);
    std::vector<int> modele;
    int nom = 0;
    for (; nom < 40; ++nom) {
        AjouteCopie(liste, Sommet(nom, float(nom), 0, 90));
        modele.push_back(nom);
    }
    NCPolygoneTravail p(liste);
    for (int pas = 0; pas < 2000; ++pas) {
        if (!modele.empty() && alea() % 2 == 0) {
            const int r = int(alea() % modele.size());
            const int k = p.NoeudAuRang(r);
            ASSERT_EQ(p.Rang(k), r);
            ASSERT_EQ(p.S(k).m_ID.m_nId1, modele[size_t(r)]);
            p.Enleve(k);
            modele.erase(modele.begin() + r);
        } else {
            // Positions past the end append.
            const int r = int(alea() % (modele.size() + 3));
            const int m = 1 + int(alea() % 3);
            std::vector<NCSommet> nouveaux;
            std::vector<int> noms;
            for (int i = 0; i < m; ++i) {
                nouveaux.push_back(Sommet(nom, float(alea() % 100), float(alea() % 100), 90));
                noms.push_back(nom++);
            }
            p.InsereAuRang(r, nouveaux);
            modele.insert(modele.begin() + std::min<size_t>(size_t(r), modele.size()), noms.begin(), noms.end());
        }
        ASSERT_EQ(p.Nombre(), int(modele.size()));
        ASSERT_EQ(Noms(p), modele) << "step " << pas;
        if (!modele.empty()) {
            // The cycle closes from the last position back to the first.
            ASSERT_EQ(p.Precedent(p.Tete()), p.NoeudAuRang(int(modele.size()) - 1));
        }
    }
    p.Restitue(liste);
    ASSERT_EQ(liste.GetNombre(), UINT(modele.size()));
    for (UINT i = 0; i < liste.GetNombre(); ++i) EXPECT_EQ(liste.Element(i)->m_ID.m_nId1, modele[i]);
}

TEST(NCPolygoneTravail, CandidatesComeByAngleThenPositionWithoutTheRejected)
{
    std::mt19937 alea(11);
    NCListeTabFixe<NCSommet> liste(10);
    // Few distinct angles, so that ties are frequent.
    for (int i = 0; i < 60; ++i) AjouteCopie(liste, Sommet(i, float(i), 0, float(45 * (alea() % 4))));
    NCPolygoneTravail p(liste);
    for (int pas = 0; pas < 300; ++pas) {
        const int k = p.NoeudAuRang(int(alea() % unsigned(p.Nombre())));
        switch (alea() % 3) {
        case 0: p.ChangeAngle(k, float(45 * (alea() % 4))); break;
        case 1: p.ChangeRejete(k, p.S(k).m_bRejete ? 0 : 1); break;
        default:
            if (p.Nombre() > 5) p.Enleve(k);
            p.InsereAuRang(int(alea() % unsigned(p.Nombre() + 1)), {Sommet(1000 + pas, 0, 0, 90)});
        }
        // The table a stable sort by angle makes of the positions, less the rejected.
        std::vector<int> attendu;
        for (int r = 0; r < p.Nombre(); ++r)
            if (!p.S(p.NoeudAuRang(r)).m_bRejete) attendu.push_back(p.NoeudAuRang(r));
        std::stable_sort(attendu.begin(), attendu.end(),
                         [&](int a, int b) { return p.S(a).m_fAngle < p.S(b).m_fAngle; });
        const std::vector<int> obtenu(p.GetCandidats().begin(), p.GetCandidats().end());
        ASSERT_EQ(obtenu, attendu) << "step " << pas;
    }
}

TEST(NCPolygoneTravail, GridSearchesAnswerAsTheFullWalks)
{
    // Random polygons and queries, points inserted after construction lying outside the
    // first box included: the grids must find exactly what the walks over every vertex and
    // every edge find.
    std::mt19937 alea(3);
    std::uniform_real_distribution<float> x(0.0f, 100.0f);
    int contenus = 0, bloques = 0;
    for (int essai = 0; essai < 40; ++essai) {
        NCListeTabFixe<NCSommet> liste(10);
        const int n = 5 + int(alea() % 200);
        for (int i = 0; i < n; ++i) AjouteCopie(liste, Sommet(alea() % 7 == 0 ? i - 1 : i, x(alea), x(alea), 90));
        NCPolygoneTravail p(liste);
        p.InsereAuRang(0, {Sommet(n, 150, 50, 90), Sommet(n + 1, -20, -30, 90)});
        AjouteCopie(liste, Sommet(n, 150, 50, 90));
        AjouteCopie(liste, Sommet(n + 1, -20, -30, 90));
        const NCGrilleAretes aretes(NCGrilleAretes::AretesPolygone(liste));
        for (int q = 0; q < 200; ++q) {
            const NCSommet& a = *liste.Element(alea() % liste.GetNombre());
            const NCSommet& b = *liste.Element(alea() % liste.GetNombre());
            const NCSommet c = Sommet(-1, x(alea) * 1.6f - 30.0f, x(alea) * 1.6f - 30.0f, 90);
            bool contient = false;
            for (UINT k = 0; k < liste.GetNombre() && !contient; ++k) {
                const NCSommet& s = *liste.Element(k);
                if (s.m_ID.MemeSommet(a.m_ID) || s.m_ID.MemeSommet(b.m_ID) || s.m_ID.MemeSommet(c.m_ID)) continue;
                const float umin = std::min({a.m_UV.x, b.m_UV.x, c.m_UV.x});
                const float umax = std::max({a.m_UV.x, b.m_UV.x, c.m_UV.x});
                const float vmin = std::min({a.m_UV.y, b.m_UV.y, c.m_UV.y});
                const float vmax = std::max({a.m_UV.y, b.m_UV.y, c.m_UV.y});
                if (s.m_UV.x < umin || s.m_UV.x > umax || s.m_UV.y < vmin || s.m_UV.y > vmax) continue;
                contient = PointDansTriangle(s.m_UV, a.m_UV, b.m_UV, c.m_UV);
            }
            ASSERT_EQ(p.ContientSommet(a, b, c), contient);
            contenus += contient;
            const bool libre = NCTriangulation::DiagonaleLibre(liste, a, c);
            ASSERT_EQ(aretes.SegmentLibre(a.m_UV, a.m_ID, c.m_UV, c.m_ID), libre);
            bloques += !libre;
        }
    }
    // Both answers occur often enough for the comparison to mean something.
    EXPECT_GT(contenus, 100);
    EXPECT_GT(bloques, 100);
}

// The distinct neighbour of every node, on polygons with runs of copies of one vertex and
// vertices that share only one of their two names, answers as the plain walk through
// removals and insertions; a run of a thousand copies is walked about once, not once a copy.
TEST(NCPolygoneTravail, DistinctNeighboursAnswerAsTheWalkAndStepOverARunOnce)
{
    const auto marche = [](const NCPolygoneTravail& p, int k, int sens) {
        for (int x = sens < 0 ? p.Precedent(k) : p.Suivant(k); x != k; x = sens < 0 ? p.Precedent(x) : p.Suivant(x))
            if (!p.S(x).m_ID.MemeSommet(p.S(k).m_ID)) return x;
        return -1;
    };
    const auto vivants = [](const NCPolygoneTravail& p) {
        std::vector<int> r;
        for (int i = 0, k = p.Tete(); i < p.Nombre(); ++i, k = p.Suivant(k)) r.push_back(k);
        return r;
    };
    std::mt19937 alea(11);
    const auto sommet = [&] {
        // Few names, so that runs and single shared names are common; -1 now and then.
        NCSommet s = Sommet(int(alea() % 6) - 1, float(alea() % 50), float(alea() % 50), 90);
        s.m_ID.m_nId2 = int(alea() % 5) - 1;
        return s;
    };
    NCListeTabFixe<NCSommet> liste(10);
    for (int i = 0; i < 30; ++i) AjouteCopie(liste, sommet());
    NCPolygoneTravail p(liste);
    for (int pas = 0; pas < 300; ++pas) {
        for (int k : vivants(p))
            for (int sens : {-1, 1}) ASSERT_EQ(p.VoisinDistinct(k, sens), marche(p, k, sens)) << "step " << pas;
        if (p.Nombre() > 4 && alea() % 2 == 0) {
            p.Enleve(p.NoeudAuRang(int(alea() % unsigned(p.Nombre()))));
        } else {
            std::vector<NCSommet> nouveaux(1 + alea() % 4);
            for (NCSommet& s : nouveaux) s = sommet();
            p.InsereAuRang(int(alea() % unsigned(p.Nombre() + 1)), nouveaux);
        }
    }

    NCListeTabFixe<NCSommet> boucle(10);
    for (int i = 0; i < 4; ++i) AjouteCopie(boucle, Sommet(i, float(i), float(i % 2), 90));
    for (int i = 0; i < 1000; ++i) AjouteCopie(boucle, Sommet(9, 5, 5, 90));
    NCPolygoneTravail q(boucle);
    for (int k : vivants(q))
        for (int sens : {-1, 1}) ASSERT_EQ(q.VoisinDistinct(k, sens), marche(q, k, sens));
    EXPECT_LT(q.PasVoisins(), 3 * 1004);
}
