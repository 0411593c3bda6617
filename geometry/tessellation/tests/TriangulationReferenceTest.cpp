// The exact output of a few mid-size triangulations (triangles in order, the reversed list,
// the vertex counter and the polygon left behind), compared with reference files. Any change
// of the triangulation's ordering rules shows here as a changed triangle list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "geometry/models/surfaces/NCSurface.h"
#include "geometry/tessellation/ListesTriangulation.h"
#include "geometry/tessellation/NCTriangulation.h"

namespace {

// A cylinder (u, v) -> (R sin(u / R), v, R cos(u / R)) curved across u, with optional
// crease values of u, or a paraboloid z = c (u^2 + v^2) when courbure is set.
class SurfaceReference : public NCSurface {
public:
    float m_fRayon = 1000.0f;
    float m_fCourbure = 0.0f;
    float m_Bornes[2] = {0.0f, 900.0f};
    unsigned int m_nU = 20, m_nV = 2;
    std::vector<float> m_Plis;

    SurfaceReference() : NCSurface(6) {}
    int CalculePoint(float u, float v, NCVecteur3D& point, NCVecteur3D* normale) override
    {
        if (m_fCourbure != 0.0f) {
            point = NCVecteur3D(u, v, m_fCourbure * (u * u + v * v));
            if (normale) {
                *normale = NCVecteur3D(-2 * m_fCourbure * u, -2 * m_fCourbure * v, 1);
                normale->NormaliseNonNul();
            }
            return 0;
        }
        const float a = u / m_fRayon;
        point = NCVecteur3D(m_fRayon * std::sin(a), v, m_fRayon * std::cos(a));
        if (normale) *normale = NCVecteur3D(std::sin(a), 0.0f, std::cos(a));
        return 0;
    }
    void GetBornes(float u[2], float v[2]) override
    {
        u[0] = v[0] = m_Bornes[0];
        u[1] = v[1] = m_Bornes[1];
    }
    void GetDiscretisation(unsigned int& nu, float&, unsigned int& nv, float&, float) override
    {
        nu = m_nU;
        nv = m_nV;
    }
    int GetRaccordU(float a, float b, float& u) override
    {
        for (float k : m_Plis)
            if (k > a && k < b) {
                u = k;
                return 1;
            }
        return 0;
    }
};

using Contour = NCListeTabFixe<NCFacetSommetBord>;
using Points = std::vector<std::pair<float, float>>;

// A closed contour through the points, each side cut into parCote pieces, named from the
// part's counter.
void Remplit(Contour& c, SurfaceReference& s, const Points& pts, int parCote, int& compteur)
{
    const int premier = compteur;
    const size_t n = pts.size();
    for (size_t k = 0; k < n; ++k) {
        const auto [ua, va] = pts[k];
        const auto [ub, vb] = pts[(k + 1) % n];
        for (int i = 0; i < parCote; ++i) {
            const float t = float(i) / float(parCote);
            NCFacetSommetBord p;
            p.m_ID = NCSommetID(compteur++, -1);
            p.m_UV.Set(ua + (ub - ua) * t, va + (vb - va) * t);
            s.CalculePoint(p.m_UV.x, p.m_UV.y, p.m_PN.m_Point, &p.m_PN.m_Normale);
            AjouteCopie(c, p);
        }
    }
    NCFacetSommetBord fin = *c.Element(0);
    fin.m_ID = NCSommetID(premier, -1);
    AjouteCopie(c, fin);
}

Points Carre(float u0, float v0, float u1, float v1, bool direct = true)
{
    if (direct) return {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    return {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
}

void Ecrit(std::ostringstream& o, const NCSommetID& id, const NCPointNormale& pn)
{
    char ligne[256];
    std::snprintf(ligne, sizeof ligne, " %d %d %.9g %.9g %.9g %d %.9g %.9g %.9g", id.m_nId1, id.m_nId2,
                  double(pn.m_Point.x), double(pn.m_Point.y), double(pn.m_Point.z), int(pn.m_bNormaleValide),
                  double(pn.m_Normale.x), double(pn.m_Normale.y), double(pn.m_Normale.z));
    o << ligne;
}

std::string Sortie(NCTriangulation& t)
{
    std::ostringstream o;
    const std::pair<const char*, NCListeTabFixe<NCFacetTri>*> listes[] = {{"T", &t.m_pTriangles->m_Triangles},
                                                                          {"I", &t.m_pTriangles->m_TrianglesInverses}};
    for (const auto& [nom, l] : listes) {
        o << nom << ' ' << l->GetNombre() << '\n';
        for (UINT i = 0; i < l->GetNombre(); ++i) {
            for (const NCFacetTriSommet& c : l->Element(i)->m_Sommets) Ecrit(o, c.m_ID, c.m_PN);
            o << '\n';
        }
    }
    o << "compteur " << t.m_nCompteurSommets << '\n';
    return o.str();
}

std::string Polygone(NCListeTabFixe<NCSommet>& p)
{
    std::ostringstream o;
    o << "polygone " << p.GetNombre() << '\n';
    for (UINT i = 0; i < p.GetNombre(); ++i) {
        const NCSommet& s = *p.Element(i);
        Ecrit(o, s.m_ID, s.m_PN);
        char fin[64];
        std::snprintf(fin, sizeof fin, " %.9g %u\n", double(s.m_fAngle), unsigned(s.m_nMarques));
        o << fin;
    }
    return o.str();
}

std::string Chemin(const std::string& nom)
{
    return std::string(ORVANIX_SOURCE_DIR) + "/geometry/tessellation/tests/data/triangulation/" + nom + ".txt";
}

// Compares with the reference file; ORVANIX_ECRIT_REFERENCES set writes it instead.
void Compare(const std::string& nom, const std::string& obtenu)
{
    if (std::getenv("ORVANIX_ECRIT_REFERENCES")) {
        std::ofstream(Chemin(nom), std::ios::binary) << obtenu;
        return;
    }
    std::ifstream f(Chemin(nom), std::ios::binary);
    ASSERT_TRUE(f) << Chemin(nom);
    std::stringstream attendu;
    attendu << f.rdbuf();
    if (attendu.str() == obtenu) return;
    const std::string ecrit = testing::TempDir() + "triangulation_" + nom + ".txt";
    std::ofstream(ecrit, std::ios::binary) << obtenu;
    ADD_FAILURE() << nom << ": output differs from the reference; written to " << ecrit;
}

NCSommet Sommet(SurfaceReference& s, float u, float v, int id)
{
    NCSommet x;
    x.m_ID = NCSommetID(id, -1);
    x.m_UV.Set(u, v);
    s.CalculePoint(u, v, x.m_PN.m_Point, &x.m_PN.m_Normale);
    return x;
}

} // namespace

TEST(TriangulationReference, RefinedSquareOnACylinderKeepsItsTriangles)
{
    // Four corners only, on a surface curved one way: the grid takes lines across the
    // straight way, and the strips to the corners come from refined links and fans.
    for (const auto& [nom, tolerance] : {std::pair{"cylindre_carre_1", 1.0f}, std::pair{"cylindre_carre_03", 0.3f}}) {
        SurfaceReference s;
        int compteur = 0;
        Contour c(100);
        Remplit(c, s, Carre(0, 0, 900, 900), 1, compteur);
        NCTriangulation t(&s);
        t.TriangulationContours(1, &c, tolerance, 0, true);
        Compare(nom, Sortie(t));
    }
}

TEST(TriangulationReference, CombWithCreasesAndRepeatedVerticesKeepsItsTriangles)
{
    // Reflex corners split by refined diagonals, a crease line that turns the angles into
    // the (u, v) plane, a vertex given twice in a row and one passed twice (a pinch).
    SurfaceReference s;
    s.m_fRayon = 150.0f;
    s.m_Plis = {120.0f};
    NCListeTabFixe<float> noeuds(10);
    AjouteCopie(noeuds, 120.0f);
    const Points pts = {{0, 0},     {300, 0},   {300, 200}, {250, 200}, {250, 60}, {200, 60},
                        {200, 200}, {200, 200}, {120, 200}, {120, 60},  {80, 60},  {80, 200},
                        {40, 200},  {40, 120},  {60, 100},  {40, 120},  {0, 200}};
    NCListeTabFixe<NCSommet> p(50);
    int id = 0;
    for (size_t k = 0; k < pts.size(); ++k) {
        // The repeated points keep the name of their first passage.
        const int nom = k == 7 ? 6 : k == 15 ? 13 : id;
        AjouteCopie(p, Sommet(s, pts[k].first, pts[k].second, nom));
        ++id;
    }
    NCTriangulation t(&s);
    t.m_bRaffinement = 1;
    t.m_fTolerance = 0.5f;
    t.m_pNoeudsU = &noeuds;
    const bool regulier = t.TriangulePolygone(p, 3);
    Compare("cylindre_peigne", std::string(regulier ? "vrai\n" : "faux\n") + Sortie(t) + Polygone(p));
}

TEST(TriangulationReference, ChainedHoleBridgesKeepTheirTriangles)
{
    // Four small holes in a 2 x 2 pattern, bridged through shared vertices, on a plane.
    SurfaceReference s;
    s.m_nU = s.m_nV = 2;
    int compteur = 0;
    std::vector<Contour> c;
    c.reserve(5);
    for (int i = 0; i < 5; ++i) c.emplace_back(10);
    Remplit(c[0], s, Carre(0, 0, 900, 900), 3, compteur);
    Remplit(c[1], s, Carre(400, 400, 402, 402, false), 1, compteur);
    Remplit(c[2], s, Carre(404, 400, 406, 402, false), 1, compteur);
    Remplit(c[3], s, Carre(400, 404, 402, 406, false), 1, compteur);
    Remplit(c[4], s, Carre(404, 404, 406, 406, false), 1, compteur);
    NCTriangulation t(&s);
    t.TriangulationContours(5, c.data(), 0.01f, 0, false);
    Compare("plan_quatre_trous", Sortie(t));
}

TEST(TriangulationReference, GridStripsOnAParaboloidKeepTheirTriangles)
{
    // One contour on a surface curved both ways: grid cells and the refined strip between
    // the border ring and the contour.
    SurfaceReference s;
    s.m_fCourbure = 0.05f;
    s.m_Bornes[1] = 10.0f;
    s.m_nU = s.m_nV = 6;
    int compteur = 0;
    Contour c(100);
    Remplit(c, s, {{1, 0.5f}, {9, 0.5f}, {9.5f, 5}, {9, 9.5f}, {5, 8}, {1, 9.5f}, {0.5f, 5}}, 4, compteur);
    NCTriangulation t(&s);
    t.TriangulationContours(1, &c, 0.01f, 0, true);
    Compare("paraboloide_grille", Sortie(t));
}

TEST(TriangulationReference, ClockwisePolygonGoesToTheReversedList)
{
    // Listed the wrong way round: no ear agrees with the normals, so the forcing passes
    // store the triangles reversed.
    SurfaceReference s;
    s.m_fRayon = 1.0e6f;
    const Points pts = {{0, 0}, {0, 50}, {20, 40}, {40, 60}, {60, 30}, {45, 20}, {50, 0}, {25, 10}};
    NCListeTabFixe<NCSommet> p(10);
    for (size_t k = 0; k < pts.size(); ++k) AjouteCopie(p, Sommet(s, pts[k].first, pts[k].second, int(k)));
    NCTriangulation t(&s);
    const bool regulier = t.TriangulePolygone(p, 3);
    Compare("plan_sens_horaire", std::string(regulier ? "vrai\n" : "faux\n") + Sortie(t) + Polygone(p));
}
