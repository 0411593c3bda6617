// Booleans of a profile's region with a rectangle: both boundaries are split where they meet,
// each piece is kept by where its middle lies (inside, outside, or on the other boundary with
// the same or the opposite sense), and the kept pieces are joined end to end.
#include "geometry/profiles/ProfilRectangle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeuxPi = 2.0 * kPi;
// Distance under which a piece lies on a side and two ends meet.
constexpr double kTol = 1e-4;
// Length under which a split would leave a piece of nothing.
constexpr double kMinime = 1e-7;

struct P {
    double x = 0.0;
    double y = 0.0;
};

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
double Croix(P a, P b) { return a.x * b.y - a.y * b.x; }
double Scalaire(P a, P b) { return a.x * b.x + a.y * b.y; }
double Distance(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }
double Coordonnee(P p, int axe) { return axe == 0 ? p.x : p.y; }

constexpr int kRectangle = -1;
constexpr int kFermeture = -2;

// A line or an arc of one boundary. u0..u1 is its span on the element it came from, so that
// pieces split apart and kept together join back into that element.
struct Troncon {
    bool arc = false;
    P a, b;
    P c;
    double r = 0.0;
    double t0 = 0.0;
    double s = 0.0;
    int flag = 1;
    int source = kRectangle;
    double u0 = 0.0;
    double u1 = 1.0;
};

P PointA(const Troncon& t, double u)
{
    if (!t.arc) return t.a + (t.b - t.a) * u;
    const double th = t.t0 + u * t.s;
    return {t.c.x + t.r * std::cos(th), t.c.y + t.r * std::sin(th)};
}

double Aire(const Troncon& t)
{
    if (!t.arc) return 0.5 * Croix(t.a, t.b);
    const double t1 = t.t0 + t.s;
    return 0.5 * (t.r * t.r * t.s + t.c.x * t.r * (std::sin(t1) - std::sin(t.t0)) -
                  t.c.y * t.r * (std::cos(t1) - std::cos(t.t0)));
}

double Aire(const std::vector<Troncon>& boucle)
{
    double a = 0.0;
    for (const Troncon& t : boucle) a += Aire(t);
    return a;
}

void Renverse(Troncon& t)
{
    std::swap(t.a, t.b);
    std::swap(t.u0, t.u1);
    if (t.arc) {
        t.t0 += t.s;
        t.s = -t.s;
    }
}

void Renverse(std::vector<Troncon>& boucle)
{
    std::reverse(boucle.begin(), boucle.end());
    for (Troncon& t : boucle) Renverse(t);
}

Troncon Ligne(P a, P b, int flag, int source)
{
    Troncon t;
    t.a = a;
    t.b = b;
    t.flag = flag;
    t.source = source;
    return t;
}

P DeFloat(const NCVecteur2D& v) { return {v.x, v.y}; }

// The boundary of the profile's region, and whether it had to be closed.
std::vector<Troncon> TronconsDe(const NCProfilEvolue& profil, bool& ouvert)
{
    std::vector<Troncon> r;
    P precedent;
    bool debut = true;
    const UINT n = profil.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = profil.At(i);
        const int source = int(2 * i);
        if (e.m_type != 1) {
            const P p = DeFloat(e.GetPointFin());
            if (!debut && Distance(precedent, p) > kMinime) r.push_back(Ligne(precedent, p, e.coupant, source));
            precedent = p;
            debut = false;
            continue;
        }
        const P a = DeFloat(e.m_arc.start), b = DeFloat(e.m_arc.end), c = DeFloat(e.m_arc.center);
        if (!debut && Distance(precedent, a) > kMinime) r.push_back(Ligne(precedent, a, e.coupant, source));
        debut = false;
        precedent = b;
        const double a0 = std::atan2(a.y - c.y, a.x - c.x);
        double a1 = std::atan2(b.y - c.y, b.x - c.x);
        if (e.m_arc.direction == 0)
            while (a1 < a0) a1 += kDeuxPi;
        else
            while (a1 > a0) a1 -= kDeuxPi;
        Troncon t;
        t.arc = true;
        t.a = a;
        t.b = b;
        t.c = c;
        t.r = Distance(a, c);
        t.t0 = a0;
        t.s = a1 - a0;
        t.flag = e.coupant;
        t.source = source + 1;
        if (t.r > kMinime && std::fabs(t.s) * t.r > kMinime)
            r.push_back(t);
        else if (Distance(a, b) > kMinime)
            r.push_back(Ligne(a, b, e.coupant, source + 1));
    }
    ouvert = false;
    if (!r.empty() && Distance(r.back().b, r.front().a) > kTol) {
        ouvert = true;
        r.push_back(Ligne(r.back().b, r.front().a, r.front().flag, kFermeture));
    } else if (!r.empty()) {
        r.back().b = r.front().a;
    }
    return r;
}

// Position on the piece of the arc angle th; outside (0, 1) when the arc does not reach it.
double ParametreAngle(const Troncon& t, double th)
{
    double d = std::fmod(th - t.t0, kDeuxPi);
    if (t.s > 0.0 && d < 0.0) d += kDeuxPi;
    if (t.s < 0.0 && d > 0.0) d -= kDeuxPi;
    return d / t.s;
}

// Where the piece crosses or touches the line coordinate(axe) = k, strictly between its ends.
void Croisements(const Troncon& t, int axe, double k, std::vector<double>& u)
{
    if (!t.arc) {
        const double da = Coordonnee(t.a, axe) - k, db = Coordonnee(t.b, axe) - k;
        if ((da < 0.0 && db > 0.0) || (da > 0.0 && db < 0.0)) u.push_back(da / (da - db));
        return;
    }
    const double q = (k - Coordonnee(t.c, axe)) / t.r;
    if (std::fabs(q) > 1.0 + 1e-12) return;
    const double v = std::clamp(q, -1.0, 1.0);
    const double angles[2] = {axe == 0 ? std::acos(v) : std::asin(v), axe == 0 ? -std::acos(v) : kPi - std::asin(v)};
    for (double th : angles) u.push_back(ParametreAngle(t, th));
}

// The pieces cut at every crossing with the lines of the rectangle's sides, so that each lies
// on one side of every line; a split point is set exactly on its line.
std::vector<Troncon> Decoupe(const std::vector<Troncon>& troncons, P min, P max)
{
    std::vector<Troncon> r;
    for (const Troncon& t : troncons) {
        struct Coupe {
            double u;
            P p;
        };
        std::vector<Coupe> coupes;
        const double lignes[4][2] = {{0, min.x}, {0, max.x}, {1, min.y}, {1, max.y}};
        for (const auto& ligne : lignes) {
            std::vector<double> us;
            Croisements(t, int(ligne[0]), ligne[1], us);
            for (double u : us) {
                if (!(u > 1e-9 && u < 1.0 - 1e-9)) continue;
                P p = PointA(t, u);
                (ligne[0] == 0 ? p.x : p.y) = ligne[1];
                coupes.push_back({u, p});
            }
        }
        std::sort(coupes.begin(), coupes.end(), [](const Coupe& a, const Coupe& b) { return a.u < b.u; });
        double u = 0.0;
        P p = t.a;
        auto ajoute = [&](double v, P q) {
            Troncon s = t;
            s.a = p;
            s.b = q;
            if (t.arc) {
                s.t0 = t.t0 + u * t.s;
                s.s = (v - u) * t.s;
            }
            s.u0 = t.u0 + u * (t.u1 - t.u0);
            s.u1 = t.u0 + v * (t.u1 - t.u0);
            r.push_back(s);
            u = v;
            p = q;
        };
        for (const Coupe& k : coupes)
            if (Distance(k.p, p) > kMinime && Distance(k.p, t.b) > kMinime) ajoute(k.u, k.p);
        ajoute(1.0, t.b);
    }
    return r;
}

enum class Etat { Dedans, Dehors, SurMeme, SurOppose };

struct Cote {
    P a, b;
};

// The rectangle's sides in the counter-clockwise sense.
std::vector<Cote> CotesDe(P min, P max)
{
    return {{min, {max.x, min.y}}, {{max.x, min.y}, max}, {max, {min.x, max.y}}, {{min.x, max.y}, min}};
}

// Distance from p to the segment ab and the position of its foot on it.
double DistanceSegment(P p, P a, P b, double& w)
{
    const P d = b - a;
    const double l2 = Scalaire(d, d);
    w = l2 > 0.0 ? Scalaire(p - a, d) / l2 : 0.0;
    return Distance(p, a + d * std::clamp(w, 0.0, 1.0));
}

bool SurCote(const Troncon& t, const Cote& c)
{
    double w = 0.0;
    return !t.arc && DistanceSegment(t.a, c.a, c.b, w) <= kTol && DistanceSegment(t.b, c.a, c.b, w) <= kTol;
}

Etat EtatTroncon(const Troncon& t, const std::vector<Cote>& cotes, P min, P max, int& cote)
{
    for (cote = 0; cote < 4; ++cote)
        if (SurCote(t, cotes[size_t(cote)]))
            return Scalaire(t.b - t.a, cotes[size_t(cote)].b - cotes[size_t(cote)].a) > 0.0 ? Etat::SurMeme
                                                                                            : Etat::SurOppose;
    const P m = PointA(t, 0.5);
    return m.x > min.x && m.x < max.x && m.y > min.y && m.y < max.y ? Etat::Dedans : Etat::Dehors;
}

// Angle under which p sees the piece; the sum over a closed boundary is 2 pi times its winding.
double AngleVu(const Troncon& t, P p)
{
    const P va = t.a - p, vb = t.b - p;
    double angle = std::atan2(Croix(va, vb), Scalaire(va, vb));
    if (!t.arc) return angle;
    // The arc goes round p once more than its chord when p lies between them.
    if (Distance(p, t.c) >= t.r) return angle;
    const P corde = t.b - t.a;
    const bool tour = std::fabs(t.s) >= kDeuxPi - 1e-9 || Distance(t.a, t.b) < kMinime;
    if (tour || Croix(corde, p - t.a) * Croix(corde, PointA(t, 0.5) - t.a) > 0.0)
        angle += t.s > 0.0 ? kDeuxPi : -kDeuxPi;
    return angle;
}

bool DansRegion(const std::vector<Troncon>& bord, P p)
{
    double somme = 0.0;
    for (const Troncon& t : bord) somme += AngleVu(t, p);
    return std::fabs(somme) > kPi;
}

// The rectangle's sides split at every end of a profile piece lying on them.
std::vector<Troncon> CotesDecoupes(const std::vector<Cote>& cotes, const std::vector<Troncon>& profil)
{
    std::vector<Troncon> r;
    for (const Cote& c : cotes) {
        const double longueur = Distance(c.a, c.b);
        if (longueur <= kMinime) continue;
        std::vector<std::pair<double, P>> coupes;
        for (const Troncon& t : profil)
            for (P q : {t.a, t.b}) {
                double w = 0.0;
                if (DistanceSegment(q, c.a, c.b, w) <= kTol && w * longueur > kMinime && (1.0 - w) * longueur > kMinime)
                    coupes.emplace_back(w, q);
            }
        std::sort(coupes.begin(), coupes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        P p = c.a;
        for (const auto& [w, q] : coupes) {
            if (Distance(p, q) <= kMinime) continue;
            r.push_back(Ligne(p, q, 0, kRectangle));
            p = q;
        }
        if (Distance(p, c.b) > kMinime) r.push_back(Ligne(p, c.b, 0, kRectangle));
    }
    return r;
}

// Kept pieces joined end to end into closed loops; a chain that does not close is dropped.
std::vector<std::vector<Troncon>> Joint(const std::vector<Troncon>& gardes)
{
    std::vector<std::vector<Troncon>> boucles;
    std::vector<bool> pris(gardes.size(), false);
    for (size_t d = 0; d < gardes.size(); ++d) {
        if (pris[d]) continue;
        pris[d] = true;
        std::vector<Troncon> boucle{gardes[d]};
        bool fermee = false;
        while (!fermee) {
            const P fin = boucle.back().b;
            if (Distance(fin, boucle.front().a) <= kTol) {
                fermee = true;
                break;
            }
            size_t suivant = gardes.size();
            double meilleure = kTol;
            for (size_t j = 0; j < gardes.size(); ++j) {
                const double e = pris[j] ? meilleure + 1.0 : Distance(gardes[j].a, fin);
                if (e <= meilleure) {
                    meilleure = e;
                    suivant = j;
                }
            }
            if (suivant == gardes.size()) break;
            pris[suivant] = true;
            boucle.push_back(gardes[suivant]);
        }
        if (fermee) boucles.push_back(std::move(boucle));
    }
    return boucles;
}

bool Contigus(const Troncon& a, const Troncon& b)
{
    return a.source >= 0 && a.source == b.source && std::fabs(a.u1 - b.u0) < 1e-9;
}

void Prolonge(Troncon& a, const Troncon& b)
{
    a.b = b.b;
    a.u1 = b.u1;
    if (a.arc) a.s += b.s;
}

// Pieces of one element that follow each other become that element again.
void Fusionne(std::vector<Troncon>& boucle)
{
    std::vector<Troncon> r;
    for (const Troncon& t : boucle) {
        if (!r.empty() && Contigus(r.back(), t))
            Prolonge(r.back(), t);
        else
            r.push_back(t);
    }
    if (r.size() > 1 && Contigus(r.back(), r.front())) {
        Prolonge(r.back(), r.front());
        r.erase(r.begin());
    }
    boucle = std::move(r);
}

// A line of the segment that closed an open profile.
bool SurFermeture(const Troncon& t, P a, P b)
{
    if (t.arc) return false;
    const P d = b - a;
    const double l = std::hypot(d.x, d.y);
    if (l <= 0.0) return false;
    return std::fabs(Croix(d, t.a - a)) / l <= kTol && std::fabs(Croix(d, t.b - a)) / l <= kTol;
}

void Ecrit(std::vector<Troncon> boucle, bool ouvert, P fermeA, P fermeB, bool pointDebut, NCProfilEvolue& sortie)
{
    size_t debut = 0;
    size_t nombre = boucle.size();
    if (ouvert) {
        // Start after the closing segment and leave it out.
        std::vector<bool> fermeture(boucle.size());
        for (size_t i = 0; i < boucle.size(); ++i) fermeture[i] = SurFermeture(boucle[i], fermeA, fermeB);
        for (size_t i = 0; i < boucle.size(); ++i)
            if (fermeture[i] && !fermeture[(i + 1) % boucle.size()]) {
                debut = (i + 1) % boucle.size();
                break;
            }
        std::rotate(boucle.begin(), boucle.begin() + std::ptrdiff_t(debut), boucle.end());
        std::rotate(fermeture.begin(), fermeture.begin() + std::ptrdiff_t(debut), fermeture.end());
        while (nombre > 0 && fermeture[nombre - 1]) --nombre;
    } else {
        // A closed profile starts again at its first element.
        for (size_t i = 1; i < boucle.size(); ++i) {
            const Troncon& t = boucle[i];
            const Troncon& m = boucle[debut];
            if (t.source >= 0 && (m.source < 0 || t.source < m.source || (t.source == m.source && t.u0 < m.u0)))
                debut = i;
        }
        std::rotate(boucle.begin(), boucle.begin() + std::ptrdiff_t(debut), boucle.end());
    }
    boucle.resize(nombre);
    if (boucle.empty()) return;
    // The rectangle's pieces continue the element before them.
    int flag = boucle.front().flag;
    for (const Troncon& t : boucle)
        if (t.source != kRectangle) {
            flag = t.flag;
            break;
        }
    for (Troncon& t : boucle) {
        if (t.source == kRectangle)
            t.flag = flag;
        else
            flag = t.flag;
    }
    auto f = [](double v) { return float(v); };
    if (pointDebut || !boucle.front().arc)
        sortie.AjoutePoint(f(boucle.front().a.x), f(boucle.front().a.y), boucle.front().flag);
    for (const Troncon& t : boucle) {
        if (t.arc)
            sortie.AjouteArc(NCVecteur2D(f(t.c.x), f(t.c.y)), NCVecteur2D(f(t.a.x), f(t.a.y)),
                             NCVecteur2D(f(t.b.x), f(t.b.y)), t.s > 0.0 ? 0 : 1, t.flag);
        else
            sortie.AjoutePoint(f(t.b.x), f(t.b.y), t.flag);
    }
}

bool Combine(const NCProfilEvolue& profil, const NCVecteur2D& min, const NCVecteur2D& max, bool unir,
             NCProfilEvolue& resultat)
{
    resultat.RAZ();
    resultat.CopieAccroches(profil);
    const P bas = DeFloat(min), haut = DeFloat(max);
    if (!(haut.x - bas.x > kMinime && haut.y - bas.y > kMinime)) return false;
    bool ouvert = false;
    std::vector<Troncon> bord = TronconsDe(profil, ouvert);
    const P fermeA = bord.empty() ? P{} : bord.back().a, fermeB = bord.empty() ? P{} : bord.back().b;
    const double aire = Aire(bord);
    const bool renverse = aire < 0.0;
    if (std::fabs(aire) <= kMinime * kMinime) bord.clear();
    if (renverse) Renverse(bord);

    const std::vector<Cote> cotes = CotesDe(bas, haut);
    std::vector<Troncon> pieces = Decoupe(bord, bas, haut);
    std::vector<Troncon> gardes;
    std::vector<std::pair<Troncon, int>> communs;
    for (const Troncon& t : pieces) {
        int cote = 0;
        const Etat e = EtatTroncon(t, cotes, bas, haut, cote);
        if (e == Etat::SurMeme || e == Etat::SurOppose) communs.emplace_back(t, cote);
        if (e == Etat::SurMeme || e == (unir ? Etat::Dehors : Etat::Dedans)) gardes.push_back(t);
    }
    for (const Troncon& c : CotesDecoupes(cotes, pieces)) {
        const P m = PointA(c, 0.5);
        bool commun = false;
        for (const auto& [t, cote] : communs) {
            double w = 0.0;
            commun = commun || (DistanceSegment(m, t.a, t.b, w) <= kTol && w > 0.0 && w < 1.0);
        }
        if (!commun && DansRegion(bord, m) != unir) gardes.push_back(c);
    }

    std::vector<std::vector<Troncon>> boucles = Joint(gardes);
    auto plusGrande = std::max_element(boucles.begin(), boucles.end(), [](const auto& a, const auto& b) {
        return std::fabs(Aire(a)) < std::fabs(Aire(b));
    });
    if (plusGrande == boucles.end() || std::fabs(Aire(*plusGrande)) <= kMinime * kMinime) return false;
    std::vector<Troncon> boucle = std::move(*plusGrande);
    Fusionne(boucle);
    if (renverse) Renverse(boucle);
    const bool pointDebut = profil.GetNombre() == 0 || profil.At(0).m_type != 1;
    Ecrit(std::move(boucle), ouvert, fermeA, fermeB, pointDebut, resultat);
    return resultat.GetNombre() > 0;
}

} // namespace

bool IntersectionProfilRectangle(const NCProfilEvolue& profil, const NCVecteur2D& min, const NCVecteur2D& max,
                                 NCProfilEvolue& resultat)
{
    return Combine(profil, min, max, false, resultat);
}

bool UnionProfilRectangle(const NCProfilEvolue& profil, const NCVecteur2D& min, const NCVecteur2D& max,
                          NCProfilEvolue& resultat)
{
    return Combine(profil, min, max, true, resultat);
}
