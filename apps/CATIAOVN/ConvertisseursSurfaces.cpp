// Planes, polynomial surfaces, faces, type-28 elements and polyhedra.
#include <cstring>

#include "apps/CATIAOVN/ConvertisseursCatia.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

void catia_4(SessionCatia& s, int element, double o[3], double u[3], double v[3])
{
    EmplacementCatia m[9];
    for (auto& e : m) e.d = 0.0;
    int erreur = 0, taille = 9;
    girmat(&s.NUM_M, &element, &taille, m, &erreur);
    if (erreur) interceptErreur(s, erreur);
    for (int i = 0; i < 3; ++i) {
        o[i] = m[3 * i].d;
        u[i] = m[3 * i + 1].d;
        v[i] = m[3 * i + 2].d;
    }
}

std::vector<pole_patch> catia_5(SessionCatia& s, int element, int& nA, int& nB)
{
    std::vector<EmplacementCatia> b;
    if (!LitBloc(s, element, b) || b.empty()) return {};
    nA = b[0].i[0];
    nB = b[0].i[1];
    if (nA < 1 || nB < 1 || long(nA) * nB > long(b.size())) return {};
    std::vector<pole_patch> patches(size_t(nA) * size_t(nB));
    size_t rang = 4;
    for (int a = 0; a < nA; ++a)
        for (int c = 0; c < nB; ++c) {
            if (rang >= b.size()) return {};
            const int taille = b[rang].i[0], na = b[rang].i[1], nb = b[rang].i[2];
            // The patch must fit its slots and a pole patch.
            if (na < 1 || nb < 1 || na > kPolesMax || nb > kPolesMax || taille < 5 + 3 * na * nb ||
                rang + size_t(taille) > b.size())
                return {};
            pole_patch& p = patches[size_t(a) * size_t(nB) + size_t(c)];
            p.na = na;
            p.nb = nb;
            std::vector<double> grille(size_t(kPolesMax * kPolesMax * 3), 0.0);
            for (int j = 0; j < nb; ++j)
                for (int i = 0; i < na; ++i)
                    for (int k = 0; k < 3; ++k)
                        grille[size_t((j * kPolesMax + i) * 3 + k)] = b[rang + 5 + size_t(na * nb * k + na * j + i)].d;
            polspol(grille.data(), na, nb, &p.poles[0][0][0]);
            rang += size_t(taille);
        }
    return patches;
}

bool catia_6(SessionCatia& s, int face, int& support, int& typeSupport, std::vector<contour>& contours)
{
    int erreur = 0;
    girbas(&s.NUM_M, &face, &support, &typeSupport, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return false;
    }
    std::vector<EmplacementCatia> b;
    if (!LitBloc(s, face, b) || b.empty()) return false;
    // Integers from the start of the block: the contour count, then each edge count.
    std::vector<int> entiers;
    for (const EmplacementCatia& e : b)
        for (int16_t v : e.i) entiers.push_back(v);
    const int k = entiers[0];
    if (k < 0 || size_t(k) + 1 > entiers.size()) return false;
    contours.assign(size_t(k), contour());
    int limite = 0;
    for (int c = 0; c < k; ++c) {
        const int n = entiers[size_t(c + 1)];
        if (n < 0) return false;
        for (int e = 0; e < n; ++e) {
            int suivant = 0, fin = 0;
            gislim(&s.NUM_M, &face, &limite, &suivant, &fin, &erreur);
            if (erreur) {
                interceptErreur(s, erreur);
                return false;
            }
            contours[size_t(c)].elements.push_back(suivant);
            limite = suivant;
        }
    }
    return true;
}

void catia_28(SessionCatia& s, int element, int)
{
    int erreur = 0, liste = 0;
    giwxdi(&s.NUM_M, &element, &liste, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return;
    }
    gusend(&liste, &erreur);
}

bool catia_16(SessionCatia& s, int element, polyhedron& p)
{
    std::vector<EmplacementCatia> b;
    if (!LitBloc(s, element, b) || b.empty()) return false;
    const int nv = b[0].i[0], nf = b[0].i[1];
    if (nv < 0 || nf < 0 || size_t(1 + 3 * nv) > b.size()) return false;
    p.sommets.clear();
    for (int k = 0; k < 3 * nv; ++k) p.sommets.push_back(b[size_t(1 + k)].d);
    p.faces.clear();
    size_t rang = size_t(1 + 3 * nv);
    for (int f = 0; f < nf; ++f) {
        if (rang + 4 > b.size()) return false;
        const int boucles = std::abs(int(b[rang].i[0]));
        // The face's integers, four to a slot from rang + 4.
        std::vector<int> entiers;
        size_t lu = 0;
        auto suivant = [&](int& v) {
            const size_t slot = rang + 4 + lu / 4;
            if (slot >= b.size()) return false;
            v = b[slot].i[lu % 4];
            ++lu;
            return true;
        };
        std::vector<std::vector<int>> face;
        for (int l = 0; l < boucles; ++l) {
            int c = 0;
            if (!suivant(c) || c < 0) return false;
            std::vector<int> boucle;
            for (int k = 0; k < c; ++k) {
                int v = 0;
                if (!suivant(v) || v < 1 || v > nv) return false;
                boucle.push_back(v - 1);
            }
            face.push_back(boucle);
        }
        p.faces.push_back(face);
        rang += 4 + (lu + 3) / 4;
    }
    return true;
}

void catia_write_facet(SessionCatia& s, const std::vector<std::vector<int>>& face, const std::vector<double>& sommets,
                       int couche)
{
    if (face.empty() || face[0].size() < 3) return;
    auto point = [&](int k) { return &sommets[size_t(3 * k)]; };
    const std::vector<int>& boucle = face[0];
    double O[3], X[3], N[3] = {0, 0, 0}, Y[3];
    std::memcpy(O, point(boucle[0]), sizeof O);
    vec_diff(point(boucle[1]), O, X);
    vec_unit(X, 0.001);
    bool trouve = false;
    for (size_t k = 2; k < boucle.size() && !trouve; ++k) {
        double D[3];
        vec_diff(point(boucle[k]), O, D);
        vec_unit(D, 0.001);
        vec_pv(X, D, N);
        trouve = vec_len(N) > 0.001;
    }
    if (!trouve) return;
    vec_unit(N, 0.001);
    vec_pv(N, X, Y);
    vec_unit(Y, 0.001);
    const int32_t tete[2] = {0x4300, couche};
    EcritMots(s, tete, 2);
    EcritReels(s, O, 3);
    EcritReels(s, X, 3);
    EcritReels(s, Y, 3);
    const int32_t boucles[2] = {1, int32_t(face.size())};
    EcritMots(s, boucles, 2);
    for (const std::vector<int>& b : face) {
        const int32_t c = int32_t(b.size());
        EcritMots(s, &c, 1);
        for (size_t k = 0; k < b.size(); ++k) {
            const int32_t deux = 2;
            EcritMots(s, &deux, 1);
            double uv[4];
            for (int e = 0; e < 2; ++e) {
                double d[3];
                vec_diff(O, point(b[(k + size_t(e)) % b.size()]), d);
                uv[2 * e] = vec_ps(X, d);
                uv[2 * e + 1] = vec_ps(Y, d);
            }
            EcritReels(s, uv, 4);
        }
    }
}
