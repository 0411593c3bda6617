#pragma once
// Test helper: Parasolid transmit files in text form of our own, written against the schema
// of the sample installation (data/parasolid/sch_13006.sch_txt): a small boundary-model
// builder of bodies, faces, loops of half-edges, edges, vertices, curves and surfaces.
// Lengths are given in millimetres and written in metres.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class TransmisBrask {
public:
    struct V3 {
        double x = 0, y = 0, z = 0;
    };
    // A half-edge of a loop: the edge it runs on (0: none), its end vertex (0: none) and
    // whether it runs along the edge's curve.
    struct Demi {
        int arete = 0;
        int sommet = 0;
        bool direct = true;
    };

    // A node: its type code, index and field values as they stand in the file.
    int Noeud(int code, const std::string& valeurs, int longueurVariable = -1)
    {
        const int indice = ++m_dernier;
        std::string t = std::to_string(code) + " ";
        if (longueurVariable >= 0) t += std::to_string(longueurVariable) + " ";
        m_noeuds.push_back(t + std::to_string(indice) + " " + valeurs);
        return indice;
    }
    // A node whose references are filled in later.
    void Remplace(int indice, const std::string& texte) { m_remplaces[indice] = texte; }

    static std::string R(double v)
    {
        char t[40];
        std::snprintf(t, sizeof t, "%.17g", v);
        return t;
    }
    static std::string L(double mm) { return R(mm / 1000.0); }
    static std::string P(const V3& p) { return L(p.x) + " " + L(p.y) + " " + L(p.z); }
    static std::string D(const V3& d) { return R(d.x) + " " + R(d.y) + " " + R(d.z); }
    static std::string I(int i) { return std::to_string(i); }

    int Sommet(const V3& p) { return Noeud(18, I(Noeud(29, P(p) + " "))); }
    int Ligne(const V3& p, const V3& d) { return Noeud(30, "+ " + P(p) + " " + D(d) + " "); }
    int Cercle(const V3& c, const V3& n, const V3& x, double r)
    {
        return Noeud(31, "+ " + P(c) + " " + D(n) + " " + D(x) + " " + L(r) + " ");
    }
    int Arete(int courbe) { return Noeud(16, I(courbe) + " ? "); }

    int Plan(const V3& o, const V3& n, const V3& x) { return Noeud(50, "+ " + P(o) + " " + D(n) + " " + D(x) + " "); }
    int Cylindre(const V3& o, const V3& a, double r, const V3& x)
    {
        return Noeud(51, "+ " + P(o) + " " + D(a) + " " + L(r) + " " + D(x) + " ");
    }
    int Cone(const V3& o, const V3& a, double r, double sinus, double cosinus, const V3& x)
    {
        return Noeud(52, "+ " + P(o) + " " + D(a) + " " + L(r) + " " + R(sinus) + " " + R(cosinus) + " " + D(x) + " ");
    }
    int Sphere(const V3& c, double r, const V3& a, const V3& x)
    {
        return Noeud(53, "+ " + P(c) + " " + L(r) + " " + D(a) + " " + D(x) + " ");
    }
    int Tore(const V3& c, const V3& a, double R0, double r, const V3& x)
    {
        return Noeud(54, "+ " + P(c) + " " + D(a) + " " + L(R0) + " " + L(r) + " " + D(x) + " ");
    }
    int Conge(int support1, int support2, int epine, double r1, double r2)
    {
        return Noeud(56, "+ " + I(support1) + " " + I(support2) + " " + I(epine) + " " + R(r1 / 1000.0) + " " +
                             R(r2 / 1000.0) + " ");
    }
    // A B-surface of degrees pu, pv on knot vectors given by their distinct knots and
    // multiplicities, its vertices (homogeneous when rational, u outer, v inner) in mm.
    int BSurface(int pu, int pv, const std::vector<double>& ku, const std::vector<int>& mu,
                 const std::vector<double>& kv, const std::vector<int>& mv, int nu, int nv, int dim,
                 const std::vector<double>& sommets, double u0, double u1, double v0, double v1)
    {
        std::string s;
        for (size_t i = 0; i < sommets.size(); ++i)
            s += R(dim == 4 && i % 4 == 3 ? sommets[i] : sommets[i] / 1000.0) + " ";
        const int vertices = Noeud(45, s, int(sommets.size()));
        auto mult = [&](const std::vector<int>& m) {
            std::string t;
            for (int v : m) t += I(v) + " ";
            return Noeud(46, t, int(m.size()));
        };
        auto noeuds = [&](const std::vector<double>& k) {
            std::string t;
            for (double v : k) t += R(v) + " ";
            return Noeud(47, t, int(k.size()));
        };
        const int multU = mult(mu), multV = mult(mv), noeudsU = noeuds(ku), noeudsV = noeuds(kv);
        const int nurbs = Noeud(126, I(pu) + " " + I(pv) + " " + I(nu) + " " + I(nv) + " " + I(dim) + " " +
                                         I(int(ku.size())) + " " + I(int(kv.size())) + " " + I(vertices) + " " +
                                         I(multU) + " " + I(multV) + " " + I(noeudsU) + " " + I(noeudsV) + " ");
        const int donnees = Noeud(127, R(u0) + " " + R(u1) + " " + R(v0) + " " + R(v1) + " ");
        return Noeud(124, "+ " + I(nurbs) + " " + I(donnees) + " ");
    }

    // A face on the surface with its loops; the faces of the body in order. sens '-': the
    // face's normal is against its surface's.
    int Face(int surface, const std::vector<std::vector<Demi>>& boucles, char sens = '+')
    {
        std::vector<int> loops;
        for (const std::vector<Demi>& b : boucles) {
            const int premier = m_dernier + 1;
            const int n = int(b.size());
            for (int i = 0; i < n; ++i) {
                const int avant = premier + (i + n - 1) % n, apres = premier + (i + 1) % n;
                Noeud(17, I(apres) + " " + I(avant) + " " + I(b[size_t(i)].sommet) + " " + I(b[size_t(i)].arete) + " " +
                              (b[size_t(i)].direct ? "+" : "-") + " ");
            }
            loops.push_back(Noeud(15, ""));
            m_boucles.push_back({loops.back(), premier});
        }
        // Each loop's next loop, and the face's first, are filled in by Texte.
        const int face = Noeud(14, "");
        m_faces.push_back({face, surface, loops, sens});
        return face;
    }

    std::string Texte(bool sansCoquille = false)
    {
        // Chains: faces in order, loops of each face.
        std::map<int, std::string> textes = m_remplaces;
        for (size_t f = 0; f < m_faces.size(); ++f) {
            const FaceT& x = m_faces[f];
            const int suivante = f + 1 < m_faces.size() ? m_faces[f + 1].indice : 0;
            textes[x.indice] =
                I(suivante) + " " + I(x.boucles.empty() ? 0 : x.boucles[0]) + " " + I(x.surface) + " " + x.sens + " ? ";
            for (size_t l = 0; l < x.boucles.size(); ++l) {
                const int next = l + 1 < x.boucles.size() ? x.boucles[l + 1] : 0;
                int premier = 0;
                for (const auto& [loop, demi] : m_boucles)
                    if (loop == x.boucles[l]) premier = demi;
                textes[x.boucles[l]] = I(next) + " " + I(premier) + " ";
            }
        }
        std::string corps;
        if (!sansCoquille) {
            const int coquille = Noeud(13, "0 " + I(m_faces.empty() ? 0 : m_faces[0].indice) + " ");
            const int region = Noeud(19, "0 " + I(coquille) + " S ");
            Noeud(12, "0 0 0 0.1 0.1 0.1 S " + I(region) + " ");
        }
        const std::string modeleur = ": TRANSMIT FILE created by modeller version 1300241";
        const std::string schema = "SCH_1300241_13006";
        std::string t =
            "T" + I(int(modeleur.size())) + " " + modeleur + " " + I(int(schema.size())) + " " + schema + " 0 ";
        for (size_t i = 0; i < m_noeuds.size(); ++i) {
            std::string n = m_noeuds[i];
            const auto it = textes.find(int(i + 1));
            if (it != textes.end()) n += it->second;
            if (n.back() != ' ') n += ' ';
            t += n;
        }
        // Lines of at most 80 characters, cut wherever they fall.
        t += "1 0";
        std::string lignes = "**ORVANIX TRANSMIT FILE written by the decoder tests****************************\n"
                             "**END_OF_HEADER*****************************************************************\n";
        for (size_t i = 0; i < t.size(); i += 80) lignes += t.substr(i, 80) + "\n";
        return lignes;
    }

private:
    struct FaceT {
        int indice;
        int surface;
        std::vector<int> boucles;
        char sens;
    };
    int m_dernier = 0;
    std::vector<std::string> m_noeuds;
    std::map<int, std::string> m_remplaces;
    std::vector<FaceT> m_faces;
    std::vector<std::pair<int, int>> m_boucles;
};
