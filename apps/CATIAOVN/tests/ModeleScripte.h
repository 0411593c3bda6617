#pragma once
// Test helper: the description of a scripted CATIA session (platform/cad), built element by
// element in the math-block layouts the decoder reads: points, lines, circles, ellipses,
// polynomial curves, axis systems, planes, polynomial surfaces, faces with their edges,
// polyhedra, solids and the elements that gather others.
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace modele_scripte {

using P3 = std::array<double, 3>;
using P2 = std::array<double, 2>;

inline std::string R(double v)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.17g", v);
    return t;
}

inline std::string I(std::initializer_list<int> v)
{
    std::string t = "[";
    for (int x : v) t += " " + std::to_string(x);
    return t + " ]";
}

struct Modele {
    std::string elements;
    int prochain = 1;
    // While set, the elements made are hidden (parts of others, never selected by type).
    bool caches = false;

    // An element of that type, fields (layer, name, support ...) and slots; its id.
    int Element(int type, const std::string& champs, const std::vector<std::string>& valeurs)
    {
        const int id = prochain++;
        elements += "element " + std::to_string(id) + " " + std::to_string(type) + " " + champs;
        if (caches && champs.find("hidden") == std::string::npos) elements += " hidden";
        if (!valeurs.empty()) {
            elements += " slots";
            for (size_t i = 0; i < valeurs.size(); ++i) elements += (i && i % 8 == 0 ? "\n+ " : " ") + valeurs[i];
        }
        elements += "\n";
        return id;
    }

    int Point(const P3& p, int couche = 0)
    {
        return Element(1, "layer " + std::to_string(couche), {R(p[0]), R(p[1]), R(p[2])});
    }

    // The line through a with the unit direction of b - a, used on [t0, t1].
    int Ligne(const P3& a, const P3& b, double t0, double t1, int couche = 0)
    {
        P3 d{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        for (double& x : d) x /= l;
        return Element(2, "layer " + std::to_string(couche),
                       {R(t0), R(t1), R(d[0]), R(d[1]), R(d[2]), R(a[0]), R(a[1]), R(a[2])});
    }

    // The frame slots of a conic: U in 1, 4, 7; V in 2, 5, 8; the centre in 9 to 11.
    static std::vector<std::string> Conique(const P3& c, const P3& u, const P3& v)
    {
        std::vector<std::string> s(12, "0");
        for (int i = 0; i < 3; ++i) {
            s[size_t(3 * i + 1)] = R(u[size_t(i)]);
            s[size_t(3 * i + 2)] = R(v[size_t(i)]);
            s[size_t(9 + i)] = R(c[size_t(i)]);
        }
        return s;
    }

    // A circle arc from a0 to a1 degrees in the plane of U and V.
    int Cercle(const P3& c, const P3& u, const P3& v, double r, double a0, double a1, int couche = 0)
    {
        std::vector<std::string> s = Conique(c, u, v);
        s.insert(s.end(), {R(r), R(a0), R(a1)});
        return Element(20, "layer " + std::to_string(couche), s);
    }

    int Ellipse(const P3& c, const P3& u, const P3& v, double ra, double rb, double theta, double a0, double a1)
    {
        std::vector<std::string> s = Conique(c, u, v);
        s.insert(s.end(), {R(ra), R(rb), R(theta), R(a0), R(a1)});
        return Element(21, "", s);
    }

    // Arcs of power coefficients (x, y, z of t^0, t^1 ...), used on [t0, t1] of the first and
    // last arc: a curve (3 components) or an edge (u, v on patch (1, 1), m samples).
    static std::vector<std::string> Arcs(const std::vector<std::vector<P3>>& arcs, double t0, double t1, bool arete,
                                         int m)
    {
        const int n = int(arcs.size());
        std::vector<std::string> s{I({1, n}), R(t0), R(t1), I({n})};
        for (const auto& a : arcs) {
            const int nc = int(a.size());
            if (arete) {
                s.push_back(I({2 + 2 * nc, nc, m}));
                s.push_back(I({1, 1}));
            } else {
                s.push_back(I({1 + 3 * nc, nc}));
            }
            for (int k = 0; k < (arete ? 2 : 3); ++k)
                for (const P3& c : a) s.push_back(R(c[size_t(k)]));
        }
        return s;
    }

    int Courbe(const std::vector<std::vector<P3>>& arcs, double t0 = 0, double t1 = 1)
    {
        return Element(3, "", Arcs(arcs, t0, t1, false, 2));
    }

    // An axis system: matrix rows and origin, and its name.
    int Axes(const std::array<P3, 3>& m, const P3& o, const std::string& nom)
    {
        std::vector<std::string> s;
        for (const P3& r : m)
            for (double x : r) s.push_back(R(x));
        for (double x : o) s.push_back(R(x));
        return Element(8, "name \"" + nom + "\"", s);
    }

    // A plane support: origin, U and V, slot 3 i + j holding component i of O, U, V.
    int Plan(const P3& o, const P3& u, const P3& v)
    {
        std::vector<std::string> s;
        for (int i = 0; i < 3; ++i) s.insert(s.end(), {R(o[size_t(i)]), R(u[size_t(i)]), R(v[size_t(i)])});
        return Element(4, "hidden", s);
    }

    // A polynomial surface of one patch from its power coefficients c[j][i] (of u^i v^j).
    int Surface(const std::vector<std::vector<P3>>& c, bool cache = true)
    {
        const int nb = int(c.size()), na = int(c[0].size());
        std::vector<std::string> s{I({1, 1}), "0", "0", "0", I({5 + 3 * na * nb, na, nb}), "0", "1", "0", "1"};
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < nb; ++j)
                for (int i = 0; i < na; ++i) s.push_back(R(c[size_t(j)][size_t(i)][size_t(k)]));
        return Element(5, cache ? "hidden" : "", s);
    }

    // A flat patch: corner O, sides A (u) and B (v).
    int Rectangle(const P3& o, const P3& a, const P3& b, bool cache = true)
    {
        return Surface({{o, a}, {b, {0, 0, 0}}}, cache);
    }

    // An edge of arcs in (u, v) (power coefficients, the third component unused).
    int Arete(const std::vector<std::vector<P3>>& arcs, int m = 2)
    {
        return Element(12, "hidden", Arcs(arcs, 0, 1, true, m));
    }

    // A straight edge from a to b in (u, v).
    int Segment(const P2& a, const P2& b) { return Arete({{{a[0], a[1], 0}, {b[0] - a[0], b[1] - a[1], 0}}}); }

    // The edges of a closed polygon in (u, v), in its order.
    std::vector<int> Polygone(const std::vector<P2>& p)
    {
        std::vector<int> aretes;
        for (size_t i = 0; i < p.size(); ++i) aretes.push_back(Segment(p[i], p[(i + 1) % p.size()]));
        return aretes;
    }

    // A face on its support bounded by contours of edges.
    int Face(int support, const std::vector<std::vector<int>>& contours, int couche = 0, bool cache = false)
    {
        std::vector<int> entiers{int(contours.size())};
        std::string limites;
        for (const auto& c : contours) {
            entiers.push_back(int(c.size()));
            for (int e : c) limites += " " + std::to_string(e);
        }
        std::vector<std::string> s;
        for (size_t i = 0; i < entiers.size(); i += 4) {
            std::string slot = "[";
            for (size_t k = i; k < entiers.size() && k < i + 4; ++k) slot += " " + std::to_string(entiers[k]);
            s.push_back(slot + " ]");
        }
        return Element(6,
                       std::string(cache ? "hidden " : "") + "layer " + std::to_string(couche) + " support " +
                           std::to_string(support) + " limits" + limites,
                       s);
    }

    // A polyhedron: vertices, and faces of one loop of vertex numbers from 1.
    int Polyedre(const std::vector<P3>& sommets, const std::vector<std::vector<int>>& faces)
    {
        std::vector<std::string> s{I({int(sommets.size()), int(faces.size())})};
        for (const P3& p : sommets)
            for (double x : p) s.push_back(R(x));
        for (const auto& f : faces) {
            s.insert(s.end(), {I({1}), "0", "0", "0"});
            std::vector<int> entiers{int(f.size())};
            entiers.insert(entiers.end(), f.begin(), f.end());
            for (size_t i = 0; i < entiers.size(); i += 4) {
                std::string slot = "[";
                for (size_t k = i; k < entiers.size() && k < i + 4; ++k) slot += " " + std::to_string(entiers[k]);
                s.push_back(slot + " ]");
            }
        }
        return Element(16, "", s);
    }

    // An element that gathers others as its limits (type 7), in one group.
    int Groupe(const std::vector<int>& limites, bool cache = false)
    {
        std::string l;
        for (int e : limites) l += " " + std::to_string(e);
        return Element(7, std::string(cache ? "hidden " : "") + "limits" + l, {I({1, int(limites.size())})});
    }

    // A solid (type 17, subtype 2) of components.
    int Solide(const std::vector<int>& composants)
    {
        std::string c;
        for (int e : composants) c += " " + std::to_string(e);
        return Element(17, "subtype 2 name \"SOLIDE\" components" + c, {});
    }

    // A composite curve of components.
    int Composite(const std::vector<int>& composants)
    {
        std::string c;
        for (int e : composants) c += " " + std::to_string(e);
        return Element(24, "components" + c, {});
    }

    // The description: one CATIA file holding this model (and the lines given before its
    // elements: tolerances, filters ...).
    std::string Description(const std::string& tete = "", const std::string& fichier = "PIECES.MODELES",
                            const std::string& ddn = "PIECES", const std::string& nom = "BLOC") const
    {
        return "file \"" + fichier + "\" " + ddn + "\nmodel \"" + nom + "\"\n" + tete + elements;
    }
};

} // namespace modele_scripte
