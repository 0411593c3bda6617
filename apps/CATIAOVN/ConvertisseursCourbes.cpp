// Points, lines, polynomial curves, circles, ellipses and axis systems.
#include <cmath>
#include <cstring>

#include "apps/CATIAOVN/ConvertisseursCatia.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A fixed block of n slots (girmat into a buffer of that size).
bool BlocFixe(SessionCatia& s, int element, int n, EmplacementCatia* bloc)
{
    int erreur = 0, taille = n;
    for (int i = 0; i < n; ++i) bloc[i].d = 0.0;
    girmat(&s.NUM_M, &element, &taille, bloc, &erreur);
    if (erreur) interceptErreur(s, erreur);
    return erreur == 0;
}

} // namespace

bool LitBloc(SessionCatia& s, int element, std::vector<EmplacementCatia>& bloc)
{
    int erreur = 0, taille = 0;
    girsiz(&s.NUM_M, &element, &taille, &erreur);
    if (erreur || taille < 0) return false;
    bloc.assign(size_t(taille), EmplacementCatia{});
    if (taille > 0) girmat(&s.NUM_M, &element, &taille, bloc.data(), &erreur);
    return true;
}

bool catia_1(SessionCatia& s, int element, double p[3])
{
    EmplacementCatia b[3];
    BlocFixe(s, element, 3, b);
    for (int k = 0; k < 3; ++k) p[k] = b[k].d;
    return true;
}

bool catia_2(SessionCatia& s, int element, double p[6])
{
    EmplacementCatia b[8];
    BlocFixe(s, element, 8, b);
    const double t0 = b[0].d, t1 = b[1].d;
    if (std::fabs(t0) > s.TOLIN || std::fabs(t1) > s.TOLIN) return false;
    for (int k = 0; k < 3; ++k) {
        p[k] = b[5 + k].d + t0 * b[2 + k].d;
        p[3 + k] = b[5 + k].d + t1 * b[2 + k].d;
    }
    return true;
}

bool PositionArc(const std::vector<EmplacementCatia>& b, int k, int N, size_t& s)
{
    // After the block's last arc the walk comes back to the first one.
    const int rang = (k - 1) % N;
    s = 4;
    for (int i = 0; i < rang; ++i) {
        if (s >= b.size() || b[s].i[0] < 1) return false;
        s += size_t(b[s].i[0]);
    }
    return s < b.size() && b[s].i[0] >= 1 && s + size_t(b[s].i[0]) <= b.size();
}

std::vector<pole_arc> catia_3(SessionCatia& s, int element)
{
    std::vector<EmplacementCatia> b;
    if (!LitBloc(s, element, b) || b.size() < 4) return {};
    const int f = b[0].i[0], l = b[0].i[1], N = b[3].i[0];
    if (f < 1 || l < f || N < 1) return {};
    std::vector<pole_arc> arcs;
    for (int k = f; k <= l; ++k) {
        size_t rang = 0;
        if (!PositionArc(b, k, N, rang)) return {};
        const int taille = b[rang].i[0], n = b[rang].i[1];
        // Every arc must fit its slots and a pole arc.
        if (n < 1 || n > kPolesMax || taille < 1 + 3 * n) return {};
        pole_arc a;
        a.n = n;
        if (k == f) a.t0 = b[1].d;
        if (k == l) a.t1 = b[2].d;
        double coefficients[kPolesMax][3];
        for (int j = 0; j < n; ++j)
            for (int c = 0; c < 3; ++c) coefficients[j][c] = b[rang + 1 + size_t(n * c + j)].d;
        polcpol(&coefficients[0][0], n, &a.poles[0][0]);
        arcs.push_back(a);
    }
    return arcs;
}

void catia_20(SessionCatia& s, int element, double c[3], double a[3], double b[3], double& t0, double& t1)
{
    EmplacementCatia m[15];
    BlocFixe(s, element, 15, m);
    double M[9];
    for (int i = 0; i < 3; ++i) {
        M[i] = m[3 * i + 1].d;     // U
        M[3 + i] = m[3 * i + 2].d; // V
    }
    vec_pv(M, M + 3, M + 6);
    const double r = m[12].d, a0 = m[13].d * kPi / 180.0, a1 = m[14].d * kPi / 180.0;
    const double va[3] = {r * std::cos(a0), r * std::sin(a0), 0}, vb[3] = {-r * std::sin(a0), r * std::cos(a0), 0};
    tform(M, va, a);
    tform(M, vb, b);
    for (int k = 0; k < 3; ++k) c[k] = m[9 + k].d;
    t0 = 0.0;
    t1 = a1 - a0;
}

void catia_21(SessionCatia& s, int element, double c[3], double a[3], double b[3], double& t0, double& t1)
{
    EmplacementCatia m[17];
    BlocFixe(s, element, 17, m);
    double M[9];
    for (int i = 0; i < 3; ++i) {
        M[i] = m[3 * i + 1].d;
        M[3 + i] = m[3 * i + 2].d;
    }
    vec_pv(M, M + 3, M + 6);
    const double ra = m[12].d, rb = m[13].d, theta = m[14].d * kPi / 180.0;
    t0 = m[15].d * kPi / 180.0;
    const double e = m[16].d;
    t1 = (e < 0 ? e + 360.0 : e) * kPi / 180.0;
    const double va[3] = {ra * std::cos(theta), ra * std::sin(theta), 0};
    const double vb[3] = {-rb * std::sin(theta), rb * std::cos(theta), 0};
    tform(M, va, a);
    tform(M, vb, b);
    for (int k = 0; k < 3; ++k) c[k] = m[9 + k].d;
}

void catia_8(SessionCatia& s, int element, axis_record& axes)
{
    EmplacementCatia m[12];
    BlocFixe(s, element, 12, m);
    double M[9], inverse[9];
    for (int k = 0; k < 9; ++k) M[k] = m[k].d;
    if (!invers_mat(M, inverse)) std::memcpy(inverse, M, sizeof M);
    const double moinsO[3] = {-m[9].d, -m[10].d, -m[11].d};
    double t[3];
    tform(inverse, moinsO, t);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) axes.m[i][j] = M[3 * i + j];
        axes.m[i][3] = t[i];
    }
    std::memset(axes.nom, 0, sizeof axes.nom);
    int longueur = 0, erreur = 0;
    giride(&s.NUM_M, &element, &longueur, axes.nom, &erreur);
    if (longueur < 0 || longueur > 80) longueur = 0;
    axes.nom[erreur ? 0 : longueur] = '\0';
}
