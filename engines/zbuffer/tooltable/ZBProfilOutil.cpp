/*
 * Builds the (r, z) outline of a tool row as points with a normal and a flag, 1 on cutting pieces
 * and 0 on others. ZBProfilOutil picks the source by type: a computed mill or cone outline, an
 * insert contour, or points read from a ".too" file. ZBProfilAssemblage then merges a tool with
 * the parts that share its number into one outer outline. Outlines run with the material on the
 * left, from the bottom upwards on a mill, and the normals depend on that direction. Some calls
 * also write to the row: file reading updates its sizes, and a cone may change its angle.
 */
#include "engines/zbuffer/tooltable/ZBProfilOutil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tooltable/ZBDossierOutils.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"
#include "platform/win32/OuvreFichier.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180.0;
// Failure codes given to ZBEchec: ABIME when the text does not parse, ILLISIBLE when the file
// cannot be opened or read.
constexpr int ABIME = 183;
constexpr int ILLISIBLE = 757;

using Profil = std::vector<ZBPointProfil>;

// A straight piece, two points carrying its outward normal, when longer than 0.001.
void Droite(Profil& p, float r0, float z0, float r1, float z1, float coupe)
{
    float d[2] = {r1 - r0, z1 - z0};
    if (std::hypot(d[0], d[1]) <= 0.001f) return;
    Vect2Normalise(d);
    // The normal is the direction turned clockwise by 90 degrees: a piece going outwards (1, 0)
    // gets (0, -1), one going up (0, 1) gets (1, 0). Swapping the end points would turn it
    // inwards.
    p.push_back({r0, z0, d[1], -d[0], coupe});
    p.push_back({r1, z1, d[1], -d[0], coupe});
}

// m samples of an arc about c from angle a0 by sweep s; the normal points away from the
// centre on a convex arc (sens 1) and towards it on a concave one (sens -1).
void Arc(Profil& p, double cr, double cz, double rayon, double a0, double s, int m, float sens)
{
    for (int i = 0; i < m; ++i) {
        // Both ends are included, sample m - 1 falling on a0 + s; a single sample stays at a0 and
        // avoids a division by zero.
        const double t = a0 + (m > 1 ? double(i) * s / double(m - 1) : 0.0);
        const float c = float(std::cos(t)), sn = float(std::sin(t));
        p.push_back({float(cr + rayon * c), float(cz + rayon * sn), sens * c, sens * sn, 1.0f});
    }
}

// The crossings of the circle of radius r about the origin with the line through a in
// direction d, within 0.001 of the circle: false when none.
bool CercleDroite(double r, double ax, double ay, double dx, double dy, double* x, double* y)
{
    const double dd = dx * dx + dy * dy;
    const double distance = std::fabs(ax * dy - ay * dx) / std::sqrt(dd);
    if (distance > r + 0.001) return false;
    const double b = ax * dx + ay * dy, c = ax * ax + ay * ay - r * r;
    // A line up to 0.001 outside the circle gives a slightly negative value here; raising it to 0
    // makes both crossings the tangent point.
    const double disc = std::sqrt(std::max(0.0, b * b - dd * c));
    for (int i = 0; i < 2; ++i) {
        const double u = (-b + (i ? disc : -disc)) / dd;
        x[i] = ax + u * dx;
        y[i] = ay + u * dy;
    }
    return true;
}

const ZBOutil* Ligne(const ZBEtatNoyau& k, int ligne)
{
    if (!k.ZBOutils || ligne < 0 || ligne >= k.ZBNbOutils) return nullptr;
    return &k.ZBOutils->lignes[ligne];
}

// One line of the text, without its line end.
bool LigneSuivante(const std::string& texte, size_t& debut, std::string& ligne)
{
    if (debut >= texte.size()) return false;
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    ligne.assign(texte, debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    // Without a final line end this passes the end of the text, and the next call returns false.
    debut = fin + 1;
    return true;
}

size_t LignesRestantes(const std::string& texte, size_t debut)
{
    if (debut >= texte.size()) return 0;
    size_t n = size_t(std::count(texte.begin() + long(debut), texte.end(), '\n'));
    // A last line without a line end counts as a line too.
    if (texte.back() != '\n') ++n;
    return n;
}

bool LitFichier(const std::string& chemin, std::string& texte)
{
    FILE* f = OuvreFichier(chemin.c_str(), "rb");
    if (!f) return false;
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) texte.append(tampon, n);
    // A read error makes the result false even though the text already holds the part that was
    // read.
    const bool lu = !std::ferror(f);
    std::fclose(f);
    return lu;
}

bool FinitPar(const std::string& nom, const char* suffixe)
{
    const size_t n = std::strlen(suffixe);
    return nom.size() >= n && strncasecmp(nom.c_str() + nom.size() - n, suffixe, n) == 0;
}

Profil VersProfil(const std::vector<float>& f)
{
    // Five floats make one point, in the order r, z, nr, nz, cutting flag; an incomplete last
    // group is dropped.
    Profil p(f.size() / 5);
    for (size_t i = 0; i < p.size(); ++i) p[i] = {f[5 * i], f[5 * i + 1], f[5 * i + 2], f[5 * i + 3], f[5 * i + 4]};
    return p;
}

// The insert outline of a row as a profile, moved so that its reference point is the origin
// (for a part of a tool, to where its setting puts it).
Profil ProfilPlaquette(ZBEtatNoyau& k, int ligne, const ZBOutil& o)
{
    const std::vector<float> contour =
        ZBContourPlaquette(k, o.type, ZBRayonNominal(k, ligne), o.longueurCoupe, o.angle);
    if (contour.empty()) return {};
    float reference[2];
    ZBPointReferencePlaquette(k, ligne, reference);
    // The reference point goes to the origin; a part (genre 2) then adds its own setting and nose
    // offset and takes off the nose offset of the row it is linked to.
    float decalage[2] = {-reference[0], -reference[1]};
    if (o.genre == 2) {
        float reglage[2] = {o.positionReglage[0], o.positionReglage[1]};
        if (o.angleTourelle >= 0.0f) ZBTournePoint2D(reglage, 90.0f - o.angleTourelle); // clockwise by t - 90
        float lie[2] = {0.0f, 0.0f}, propre[2];
        if (o.lien >= 0) ZBDecalageBec(k, o.lien, k.ZBOutils->lignes[o.lien].positionBec, lie, true);
        ZBDecalageBec(k, ligne, o.positionBec, propre, true);
        for (int i = 0; i < 2; ++i) decalage[i] += reglage[i] - lie[i] + propre[i];
    }
    Profil p(contour.size() / 2);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = {contour[2 * i] + decalage[0], contour[2 * i + 1] + decalage[1], 0.0f, 0.0f, 1.0f};
    // The contour holds positions only, so the normals are worked out after the move.
    ZBNormalesProfil(p.data(), int(p.size()));
    return p;
}

// The corner arcs of an insert: for each corner, `samples` points about the centre at
// distance h in the direction of the corner, from the direction + offset by step (degrees).
void Coins(std::vector<float>& p, float a, const double* h, const double* directions, int nombre, const int* samples,
           const double* decalages, const double* pas, const double* pointes, double rayonPointe)
{
    for (int c = 0; c < nombre; ++c) {
        const double d = directions[c] * DEG;
        const double cx = h[c] * std::cos(d), cy = h[c] * std::sin(d);
        for (int i = 0; i < samples[c]; ++i) {
            const double t = (directions[c] + decalages[c] + i * pas[c]) * DEG;
            p.push_back(float(cx + a * std::cos(t)));
            p.push_back(float(cy + a * std::sin(t)));
        }
        // When given, one more point follows each corner at its own angle and a common distance;
        // it forms the blunt corners that get no arc.
        if (pointes) {
            p.push_back(float(rayonPointe * std::cos(pointes[c] * DEG)));
            p.push_back(float(rayonPointe * std::sin(pointes[c] * DEG)));
        }
    }
}

void Ferme(std::vector<float>& p)
{
    // Needs at least one point, since the first one is read without a test.
    const float x = p[0], y = p[1];
    p.push_back(x);
    p.push_back(y);
}

void Tourne(std::vector<float>& p, float degres)
{
    for (size_t i = 0; i + 1 < p.size(); i += 2) ZBTournePoint2D(&p[i], degres);
}

} // namespace

void ZBCentreCoin(float R, float rb, float alpha, float beta, float& x, float& y)
{
    // The centre lies on the bisector of the corner between the bottom line, rising by alpha, and
    // the flank, leaning out by beta, at rb / c from the corner so that the circle touches both.
    // With both angles 0, R = 10 and rb = 2 give (8, 2).
    const double h = (beta + PI / 2.0 - alpha) / 2.0;
    const double c = std::cos((PI / 2.0 - beta - alpha) / 2.0);
    x = float(R - rb * std::cos(h) / c);
    y = float(rb * std::sin(h) / c + R * std::tan(alpha));
}

std::vector<ZBPointProfil> ZBProfilFraise(const ZBEtatNoyau& k, int type, float R, float rb, float A, float B, float L,
                                          float Rs, float rh, float H, float tolerance)
{
    // An angle of 0 stands for a flat bottom: it becomes 90, which makes alpha, the rise of the
    // bottom line, 0.
    if (A < 0.001f) A = 90.0f;
    const double alpha = (90.0 - A) * DEG, beta = B * DEG;
    const double ta = std::tan(alpha), tb = std::tan(beta);
    Profil coin;
    bool ligneCoin = false;
    float F[2] = {0.0f, 0.0f}, G[2] = {0.0f, 0.0f};
    auto arcConvexe = [&](double cr, double cz, double s) {
        const int m = ZBNombrePasArc(float(s), rb, tolerance, 3);
        // The arc starts at the angle of the bottom line's normal, so it leaves that line without
        // a kink.
        Arc(coin, cr, cz, rb, alpha - PI / 2.0, s, m, 1.0f);
    };
    auto arcCoin = [&] {
        float cx, cy;
        ZBCentreCoin(R, rb, float(alpha), float(beta), cx, cy);
        arcConvexe(cx, cy, PI / 2.0 - beta - alpha);
    };
    // Type 6 has a straight corner: flat out to radius rb, then a slope to R. With R = 10, rb = 4
    // and A = 45 it runs from (4, 0) to (10, 6).
    if (type == 6) {
        ligneCoin = true;
        F[0] = rb;
        F[1] = 0.0f;
        G[0] = R;
        G[1] = float((R - rb) * ta);
    } else if (std::fabs(rb) <= 0.001f) {
        F[0] = G[0] = R;
        F[1] = G[1] = float(R * ta);
    } else if (rb > 0.0f) {
        double x[2], y[2];
        // A radius that reaches R leaves no room for a corner arc, so the bottom becomes a ball
        // centred on the axis, cut where the flank crosses it. The smaller angle from the bottom
        // is the lower crossing: with R = 3, rb = 5 and B = 0 the crossings lie 4 below and 4
        // above the centre, and the arc ends at (3, 1).
        if (rb <= R - 0.001f || !CercleDroite(rb, R, -rb, tb, 1.0, x, y))
            arcCoin();
        else
            arcConvexe(0.0, rb, std::min(std::atan2(x[0], -y[0]), std::atan2(x[1], -y[1])));
    } else {
        const double r = -rb;
        const double s = beta + alpha + PI / 2.0;
        double x[2], y[2];
        if (r <= R - 0.001f || !CercleDroite(r, R, -r, tb, 1.0, x, y)) {
            const int m = ZBNombrePasArc(float(s), float(r), tolerance, 3);
            // A negative radius hollows the corner: the arc is centred on the corner itself and
            // swept backwards, with normals towards the centre. With both angles 0, R = 10 and rb
            // = -2, it runs from (8, 0) to (10, 2).
            Arc(coin, R, R * ta, r, alpha + PI, -s, m, -1.0f);
        } else {
            const double balayage = std::min(std::atan2(x[0], -y[0]), std::atan2(x[1], -y[1]));
            const int m = ZBNombrePasArc(float(balayage), float(r), tolerance, 3);
            Arc(coin, 0.0, r, r, -PI / 2.0, balayage, m, 1.0f);
        }
    }
    // The straight pieces must join the arc's real ends, so F and G are taken from its first and
    // last samples.
    if (!coin.empty()) {
        F[0] = coin.front().r;
        F[1] = coin.front().z;
        G[0] = coin.back().r;
        G[1] = coin.back().z;
    }
    Profil haut;
    float E1[2], E2[2];
    if (std::fabs(rh) <= 0.001f) {
        E1[0] = E2[0] = float(R + tb * (L - R * ta));
        E1[1] = E2[1] = L;
    } else {
        const double r = std::fabs(rh), q = PI / 4.0 - beta / 2.0;
        const double cr = R + L * tb - r * std::cos(q) / std::sin(q);
        const double cz = L - (R * ta + r * std::sin(PI / 4.0 + beta / 2.0) / std::cos(q));
        const int m = ZBNombrePasArc(float(beta + PI / 2.0), float(r), tolerance, 3);
        // The top rounding starts at the normal of the flank, -beta. With both angles 0, R = 10, L
        // = 30 and rh = 2, the centre is (8, 28) and the arc goes from (10, 28) to (8, 30).
        Arc(haut, cr, cz, r, -beta, beta + alpha + PI / 2.0, m, 1.0f);
        E1[0] = haut.front().r;
        E1[1] = haut.front().z;
        E2[0] = haut.back().r;
        E2[1] = haut.back().z;
    }
    // While machining, the shank is drawn three tolerances thinner than Rs. Otherwise S equals Rs,
    // and the piece from Rs to S below has no length and is dropped by Droite.
    const float S = k.ZBEnUsinage ? Rs - 3.0f * k.ZBToleranceOutil : Rs;
    Profil p;
    p.reserve(coin.size() + haut.size() + 20);
    Droite(p, 0.0f, 0.0f, F[0], F[1], 1.0f);
    if (ligneCoin)
        Droite(p, F[0], F[1], G[0], G[1], 1.0f);
    else
        p.insert(p.end(), coin.begin(), coin.end());
    Droite(p, G[0], G[1], E1[0], E1[1], 1.0f);
    p.insert(p.end(), haut.begin(), haut.end());
    Droite(p, E2[0], E2[1], S, L, 1.0f);
    Droite(p, Rs, L, S, L, 1.0f);
    // The shank carries flag 0, as it does not cut.
    Droite(p, S, L, S, H, 0.0f);
    return p;
}

std::vector<ZBPointProfil> ZBProfilCone(float R, float rb, float& angle, float L, float H, float tolerance)
{
    double phi = angle * DEG;
    double Q[2], P[2];
    auto calcule = [&] {
        // The angle is measured from the axis. Q is where the nose arc, swept by psi, meets the
        // cone, and P is where the cone reaches radius R.
        const double psi = PI / 2.0 - phi;
        Q[0] = rb * std::sin(psi);
        Q[1] = rb * (1.0 - std::cos(psi));
        P[0] = R;
        P[1] = (R - Q[0]) / std::tan(phi) + Q[1];
    };
    calcule();
    // A cone that would pass the top of the tool before reaching R is opened wider, and the new
    // angle goes back through the reference. With R = 10, rb = 0, H = 10 and 30 degrees, P would
    // be at 17.3, so the angle becomes 45.
    if (P[1] > H && H > Q[1]) {
        phi = std::atan2((R - Q[0]) / (H - Q[1]), 1.0);
        angle = float(phi / DEG);
        calcule();
    }
    Profil p;
    if (rb > 0.001f) {
        const double psi = PI / 2.0 - phi;
        const int n = ZBNombrePasArc(float(psi), rb, tolerance, 3);
        Arc(p, 0.0, rb, rb, -PI / 2.0, psi, n, 1.0f);
    }
    double P2[2] = {R, L};
    bool finBas = false;
    // The cutting length ends on the cone: P moves down to that height, and the rest up to the old
    // P becomes a piece that does not cut. With R = 10, rb = 0, 45 degrees and L = 4, the edge
    // stops at (4, 4) and the plain cone goes on to (10, 10). When L lies below Q, the cone has no
    // cutting piece.
    if (L < P[1]) {
        P2[0] = P[0];
        P2[1] = P[1];
        finBas = true;
        if (L >= Q[1]) {
            const double t = (L - Q[1]) / (P[1] - Q[1]);
            P[0] = Q[0] + t * (P[0] - Q[0]);
            P[1] = L;
        } else {
            P[0] = Q[0];
            P[1] = Q[1];
        }
    }
    Droite(p, float(Q[0]), float(Q[1]), float(P[0]), float(P[1]), 1.0f);
    Droite(p, float(P[0]), float(P[1]), float(P2[0]), float(P2[1]), finBas ? 0.0f : 1.0f);
    Droite(p, float(P2[0]), float(P2[1]), R, H, 0.0f);
    // Unlike the mill outline, this one is closed back to the axis at the top.
    Droite(p, R, H, 0.0f, H, 0.0f);
    return p;
}

// Reads the next number from position and returns 0, or 1 when there is none; a missing number
// leaves valeur as it was. The one character after the number is consumed whatever it is, so
// "10.5,3" gives 10.5 and then 3. Only a capital E counts as part of a number.
int ZBLitNombre(const char* ligne, int& position, float& valeur)
{
    const int n = int(std::strlen(ligne));
    while (position < n && (ligne[position] == ' ' || ligne[position] == '\t')) ++position;
    const int debut = position;
    while (position < n && std::strchr("+-.0123456789E", ligne[position])) ++position;
    const std::string morceau(ligne + debut, size_t(position - debut));
    if (position < n) ++position;
    if (morceau.empty()) return 1;
    return std::sscanf(morceau.c_str(), "%f", &valeur) == 1 ? 0 : 1;
}

void ZBNormalesProfil(ZBPointProfil* p, int n)
{
    // Each point takes the normal of the piece that leaves it. A piece without length repeats the
    // normal before it, so doubled points at a corner keep one normal for each side, and the last
    // point copies its neighbour.
    for (int i = 0; i + 1 < n; ++i) {
        float d[2] = {p[i + 1].r - p[i].r, p[i + 1].z - p[i].z};
        if (Vect2Normalise(d) == 0) {
            p[i].nr = d[1];
            p[i].nz = -d[0];
        } else if (i > 0) {
            p[i].nr = p[i - 1].nr;
            p[i].nz = p[i - 1].nz;
        }
    }
    if (n >= 2) {
        p[n - 1].nr = p[n - 2].nr;
        p[n - 1].nz = p[n - 2].nz;
    }
}

void ZBSupprimeDoublons(std::vector<float>& p, int largeur)
{
    size_t i = 0;
    while ((i + 2) * size_t(largeur) <= p.size()) {
        const float* a = &p[i * size_t(largeur)];
        const float* b = a + largeur;
        if (std::fabs(a[0] - b[0]) < 0.01f && std::fabs(a[1] - b[1]) < 0.01f)
            p.erase(p.begin() + long(i * size_t(largeur)), p.begin() + long((i + 1) * size_t(largeur)));
        else
            ++i;
    }
}

// Expects the shank radius on the first line, the number of points on the second, then one point
// per line. Returns 0 or ABIME; after a failure out may be partly filled.
int ZBAnalyseFichierOutil(const std::string& texte, int largeur, ZBFichierProfil& out)
{
    out = ZBFichierProfil{};
    out.largeur = largeur;
    size_t curseur = 0;
    std::string ligne;
    if (!LigneSuivante(texte, curseur, ligne) || std::sscanf(ligne.c_str(), "%f", &out.rayonQueue) != 1) return ABIME;
    int nombre = 0;
    if (!LigneSuivante(texte, curseur, ligne) || std::sscanf(ligne.c_str(), "%d", &nombre) != 1 || nombre < 1)
        return ABIME;
    // A count the remaining lines cannot hold is a lie, refused before anything is allocated.
    if (size_t(nombre) > LignesRestantes(texte, curseur)) return ABIME;
    out.points.reserve(size_t(nombre) * size_t(largeur));
    bool recalcule = false;
    for (int i = 0; i < nombre; ++i) {
        if (!LigneSuivante(texte, curseur, ligne)) return ABIME;
        int position = 0;
        // The cutting flag starts at 1, so a line without one counts as cutting.
        float v[5] = {0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
        if (ZBLitNombre(ligne.c_str(), position, v[0]) || ZBLitNombre(ligne.c_str(), position, v[1])) return ABIME;
        if (largeur == 5) {
            const bool nr = ZBLitNombre(ligne.c_str(), position, v[2]) == 0;
            const bool nz = nr && ZBLitNombre(ligne.c_str(), position, v[3]) == 0;
            // One line without a full normal makes all normals of the file be recomputed,
            // including those that were given.
            if (!nr || !nz) recalcule = true;
            if (nz && ZBLitNombre(ligne.c_str(), position, v[4]) != 0) v[4] = 1.0f;
        }
        out.points.insert(out.points.end(), v, v + largeur);
    }
    if (recalcule) {
        Profil p = VersProfil(out.points);
        ZBNormalesProfil(p.data(), int(p.size()));
        for (size_t i = 0; i < p.size(); ++i) {
            out.points[5 * i + 2] = p[i].nr;
            out.points[5 * i + 3] = p[i].nz;
        }
    }
    return 0;
}

// Reads a row's ".too" file into points of largeur floats and writes the sizes found back to the
// row. Every failure returns an empty list before the row is touched.
std::vector<float> ZBLitFichierOutil(ZBEtatNoyau& k, int ligne, int largeur)
{
    if (!Ligne(k, ligne)) return {};
    ZBOutil& o = k.ZBOutils->lignes[ligne];
    const int famille = ZBFamilleType(o.type);
    // Family 30 keeps its file name in a field of its own.
    std::string nom = static_cast<const char*>(famille == 30 ? o.fichierOutilTour : o.fichierOutil);
    if (nom.empty()) return {};
    if (!FinitPar(nom, ".too")) nom += ".too";
    std::string chemin, texte;
    ZBDossierOutils(chemin);
    chemin += nom;
    if (!LitFichier(chemin, texte)) {
        ZBEchec(k, ILLISIBLE, "ZBLitFichierOutil");
        return {};
    }
    ZBFichierProfil lu;
    if (const int echec = ZBAnalyseFichierOutil(texte, largeur, lu)) {
        ZBEchec(k, echec, "ZBLitFichierOutil");
        return {};
    }
    std::vector<float>& p = lu.points;
    const size_t w = size_t(largeur);
    float xmax = -1e30f, zmin = 1e30f, zmax = -1e30f, zcoupe = -1e30f;
    for (size_t i = 0; i < p.size(); i += w) {
        xmax = std::max(xmax, p[i]);
        zmin = std::min(zmin, p[i + 1]);
        zmax = std::max(zmax, p[i + 1]);
        if (largeur == 5 && p[i + 4] == 1.0f) zcoupe = std::max(zcoupe, p[i + 1]);
    }
    if (largeur != 5) zcoupe = zmax;
    // Without a cutting point zcoupe would still be -1e30; raising it to zmin gives a cutting
    // length of 0.
    zcoupe = std::max(zcoupe, zmin);
    o.rayonQueue = lu.rayonQueue;
    if (famille == 30) {
        ZBSupprimeDoublons(p, largeur);
        // In this family longueurCoupe is used as an angle in degrees, and the points and normals
        // are turned by it. The return below skips the length updates and the shift in z.
        const float angle = o.longueurCoupe < 0.0f ? o.longueurCoupe + 360.0f : o.longueurCoupe;
        for (size_t i = 0; i < p.size(); i += w) {
            ZBTournePointDegres(&p[i], angle, &p[i]);
            if (largeur == 5) ZBTournePointDegres(&p[i + 2], angle, &p[i + 2]);
        }
        return p;
    }
    if (famille == 0) {
        // The total length can only grow here, while family 60 below replaces it. For z from -2 to
        // 48 with the last cutting point at 28, the display height is 50 and the cutting length
        // 30.
        o.longueurTotale = std::max(o.longueurTotale, zmax);
        o.hauteurAffichage = zmax - zmin;
    } else if (famille == 60) {
        o.rayon = xmax;
        o.longueurTotale = zmax - zmin;
        o.rayonQueue = 0.0f;
    }
    if (famille == 0 || famille == 60) {
        o.longueurCoupe = zcoupe - zmin;
        // The lowest point moves to z = 0, so the outline starts at the tip whatever origin the
        // file used.
        for (size_t i = 0; i < p.size(); i += w) p[i + 1] -= zmin;
    }
    return p;
}

// Gives an insert's closed contour as x, y pairs about its centre: a is the corner radius (the
// full radius for round shapes), c the size and b the final turn in degrees. An unknown type gives
// an empty list.
std::vector<float> ZBContourPlaquette(const ZBEtatNoyau& k, int type, float a, float c, float b, int pieces)
{
    std::vector<float> p;
    auto cercle = [&](int n, double sens) {
        for (int i = 0; i < n; ++i) {
            const double t = sens * 2.0 * PI * i / double(n - 1);
            p.push_back(float(a * std::cos(t)));
            p.push_back(float(a * std::sin(t)));
        }
    };
    switch (type) {
    // A clockwise polygon of the given number of sides; at least one side keeps n - 1 above 0.
    // Both circle cases end on their first point and return without the turn by b.
    case 2: cercle(std::max(pieces, 1) + 1, -1.0); return p;
    case 35: cercle(ZBNombrePasArc(float(PI), 10.0f * c, k.ZBToleranceRevolution, 12), 1.0); return p;
    case 31:
        if (a > 0.01f) {
            // Corner centres sit a inside each side of the square: c = 10 and a = 1 give 4. Each
            // corner takes six samples 18 degrees apart, a quarter turn.
            const double h = c / 2.0 - a;
            const double centres[4][2] = {{h, h}, {-h, h}, {-h, -h}, {h, -h}};
            for (int coin = 0; coin < 4; ++coin)
                for (int i = 0; i < 6; ++i) {
                    const double t = (coin * 5 + i) * PI / 10.0;
                    p.push_back(float(centres[coin][0] + a * std::cos(t)));
                    p.push_back(float(centres[coin][1] + a * std::sin(t)));
                }
            Ferme(p);
        } else {
            const float m = c / 2.0f;
            p = {-m, -m, m, -m, m, m, -m, m, -m, -m};
        }
        break;
    case 32: {
        // The distance from the centre to a sharp tip, less a / sin of half the corner angle, puts
        // the arc centre where the circle touches both sides. For c = 12 and a = 0.5 that is about
        // 6.93 - 1 = 5.93.
        const double h0 = (2.0 / 3.0) * c * std::cos(30 * DEG) - a / std::sin(30 * DEG);
        const double h[3] = {h0, h0, h0}, d[3] = {-120, 0, 120}, o[3] = {-60, -60, -60};
        const double pas[3] = {120.0 / 7, 120.0 / 7, 120.0 / 7};
        const int m[3] = {8, 8, 8};
        Coins(p, a, h, d, 3, m, o, pas, nullptr, 0.0);
        break;
    }
    case 33: {
        // A rhombus of side c with corners of 80 and 100 degrees. An arc turns through 180 minus
        // its corner angle, hence six samples over 100 degrees and five over 80.
        const double h1 = c * std::cos(40 * DEG) - a / std::sin(40 * DEG);
        const double h2 = c * std::cos(50 * DEG) - a / std::sin(50 * DEG);
        const double h[4] = {h1, h2, h1, h2}, d[4] = {-130, -40, 50, 140}, o[4] = {-50, -40, -50, -40};
        const double pas[4] = {20, 20, 20, 20};
        const int m[4] = {6, 5, 6, 5};
        Coins(p, a, h, d, 4, m, o, pas, nullptr, 0.0);
        break;
    }
    case 34:
    case 38: {
        // Half of the sharp corner: 55 degrees for type 34, 35 for type 38. Only the two sharp
        // corners are rounded; the blunt ones are single points.
        const double demi = type == 34 ? 27.5 : 17.5;
        const double h0 = c * std::cos(demi * DEG) - a / std::sin(demi * DEG);
        const double h[2] = {h0, h0}, d[2] = {-90.0 - demi, 90.0 - demi}, o[2] = {demi - 90.0, demi - 90.0};
        const double s = (180.0 - 2.0 * demi) / 7.0, pas[2] = {s, s};
        const double pointes[2] = {-demi, 180.0 - demi};
        const int m[2] = {8, 8};
        Coins(p, a, h, d, 2, m, o, pas, pointes, c * std::sin(demi * DEG));
        break;
    }
    case 39: {
        // Three rounded 80 degree corners alternate with three blunt points at -60, 60 and 180
        // degrees.
        const double h0 = c * std::cos(10 * DEG) / std::cos(30 * DEG) - a / std::sin(40 * DEG);
        const double h[3] = {h0, h0, h0}, d[3] = {-120, 0, 120}, o[3] = {-50, -50, -50};
        const double pas[3] = {100.0 / 7, 100.0 / 7, 100.0 / 7};
        const double pointes[3] = {-60, 60, 180};
        const int m[3] = {7, 7, 7};
        Coins(p, a, h, d, 3, m, o, pas, pointes, (std::tan(30 * DEG) * std::cos(10 * DEG) + std::sin(10 * DEG)) * c);
        break;
    }
    default: return {};
    }
    if (type != 31) {
        Ferme(p);
        // With a corner radius of 0 all samples of a corner fall on one spot, and this reduces
        // them to a single point.
        ZBSupprimeDoublons(p);
    }
    Tourne(p, b);
    return p;
}

int ZBIntersectionSegments(const ZBPointProfil* s1, const ZBPointProfil* s2, float* out, float& t)
{
    const double d1r = s1[1].r - s1[0].r, d1z = s1[1].z - s1[0].z;
    const double d2r = s2[1].r - s2[0].r, d2z = s2[1].z - s2[0].z;
    const double det = d1r * d2z - d1z * d2r;
    // Parallel and nearly parallel segments count as not crossing, even when they overlap.
    if (std::fabs(det) < 0.0001) return 0;
    const double er = s2[0].r - s1[0].r, ez = s2[0].z - s1[0].z;
    const double u = (er * d2z - ez * d2r) / det; // along s1
    const double v = (er * d1z - ez * d1r) / det; // along s2
    // The start of s1 is excluded, so a walk that has just switched outlines at a crossing does
    // not find it again. For s1 from (0, 0) to (10, 0) and s2 from (4, -5) to (4, 5), u is 0.4, v
    // is 0.5 and the crossing is (4, 0).
    if (v < 0.01 || v > 1.0 || u < 0.0001 || u > 1.0) return 0;
    out[0] = float(s1[0].r + u * d1r);
    out[1] = float(s1[0].z + u * d1z);
    t = float(u);
    return 1;
}

std::vector<ZBPointProfil> ZBProfilOutil(ZBEtatNoyau& k, int ligne, float tolerance)
{
    if (!Ligne(k, ligne)) return {};
    ZBOutil& o = k.ZBOutils->lignes[ligne];
    Profil p;
    switch (o.type) {
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
    case 8:
    case 36: {
        const float R = ZBRayonCorrige(k, ligne);
        // When the cutting length is the whole length there is no separate shank, so the tool
        // radius is used. Type 8 always takes the shank radius and type 1 always the tool radius.
        float Rs = o.longueurCoupe == o.longueurTotale ? R : o.rayonQueue;
        if (o.type == 8) Rs = o.rayonQueue;
        if (o.type == 1) Rs = R;
        p = ZBProfilFraise(k, o.type, R, o.rayonBout, o.type == 3 ? 0.0f : o.angle, o.angleConicite, o.longueurCoupe,
                           Rs, o.rayonHaut, o.longueurTotale, tolerance);
        break;
    }
    case 5:
    case 11: p = VersProfil(ZBLitFichierOutil(k, ligne, 5)); break;
    case 9: {
        const float rb = o.angle == 0.0f ? ZBRayonCorrige(k, ligne) : o.rayonBout;
        float angle = o.angle;
        p = ZBProfilCone(ZBRayonCorrige(k, ligne), rb, angle, o.longueurCoupe, o.longueurTotale, tolerance);
        // An angle opened by ZBProfilCone is stored in the row, so later calls start from the
        // widened value.
        if (angle != o.angle) o.angle = o.angleBase = angle;
        break;
    }
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 38:
    case 39: p = ProfilPlaquette(k, ligne, o); break;
    case 37:
    case 61: {
        p = VersProfil(ZBLitFichierOutil(k, ligne, 5));
        // The correction shifts the outline sideways. Points on the axis stay there when it is
        // positive, so the tip gets no hole, and a negative one stops at r = 0. With 0.2, r = 5
        // becomes 5.2, and the row's radius follows the widest point.
        const float c = ZBCorrectionRayon(k, ligne);
        if (c != 0.0f && !p.empty()) {
            float rmax = 0.0f;
            for (ZBPointProfil& q : p) {
                q.r = (c > 0.0f && q.r < 0.001f) ? 0.0f : std::max(0.0f, q.r + c);
                rmax = std::max(rmax, q.r);
            }
            o.rayon = rmax;
        }
        break;
    }
    default: break; // type 10: the CAD readers of this system read no section
    }
    // Parts are raised to their place along the axis. Family 30 is left out; an insert part
    // already got its offset in ProfilPlaquette.
    if (o.genre == 2 && ZBFamilleType(o.type) != 30)
        for (ZBPointProfil& q : p) q.z += o.position[0];
    return p;
}

std::vector<ZBPointProfil> ZBProfilAssemblage(ZBEtatNoyau& k, int ligne, float tolerance)
{
    const ZBOutil* o = Ligne(k, ligne);
    if (!o) return {};
    std::vector<Profil> profils;
    profils.push_back(ZBProfilOutil(k, ligne, tolerance));
    for (int r = 0; r < k.ZBNbOutils; ++r) {
        const ZBOutil& partie = k.ZBOutils->lignes[r];
        if (r == ligne || partie.genre != 2 || partie.numero != o->numero) continue;
        Profil q = ZBProfilOutil(k, r, tolerance);
        // A part that ends off the axis is closed with a flat top, so that the walk below can
        // cross that face and leave the part again.
        if (!q.empty() && q.back().r > 0.0f) q.push_back({0.0f, q.back().z, 0.0f, 1.0f, q.back().coupe});
        profils.push_back(std::move(q));
    }
    size_t total = 0;
    int courant = -1;
    for (size_t i = 0; i < profils.size(); ++i) {
        const Profil& q = profils[i];
        total += q.size();
        if (q.empty()) continue;
        if (courant < 0) {
            courant = int(i);
            continue;
        }
        const Profil& c = profils[size_t(courant)];
        // The walk starts on the outline with the lowest first point; at equal height the one
        // whose second point is wider wins, as it lies outside.
        const bool plusBas = q[0].z < c[0].z;
        const bool egal = q[0].z == c[0].z && q.size() > 1 && (c.size() < 2 || q[1].r > c[1].r);
        if (plusBas || egal) courant = int(i);
    }
    if (courant < 0) return {};
    Profil r;
    r.push_back(profils[size_t(courant)][0]);
    size_t suivant = 1;
    // The bound on the number of points ends the walk even if crossings lead it round in a circle.
    while (r.size() < 2 * total) {
        const Profil& c = profils[size_t(courant)];
        if (suivant >= c.size()) break;
        const ZBPointProfil piece[2] = {r.back(), c[suivant]};
        int trouve = -1;
        size_t fin = 0;
        // Crossings have t of at most 1, so 2 lets the first one found win.
        float meilleur = 2.0f, point[2] = {0.0f, 0.0f};
        if (std::hypot(piece[1].r - piece[0].r, piece[1].z - piece[0].z) > 0.001f)
            for (size_t j = 0; j < profils.size(); ++j) {
                if (int(j) == courant || profils[j].size() < 2) continue;
                for (size_t s = 0; s + 1 < profils[j].size(); ++s) {
                    float x[2], t;
                    if (ZBIntersectionSegments(piece, &profils[j][s], x, t) && t <= meilleur) {
                        meilleur = t;
                        trouve = int(j);
                        fin = s + 1;
                        point[0] = x[0];
                        point[1] = x[1];
                    }
                }
            }
        if (trouve < 0) {
            r.push_back(c[suivant++]);
            continue;
        }
        // The crossing is added twice, once with the flag of the outline being left and once with
        // that of the outline being joined. The second point gives the new piece its own normal.
        r.push_back({point[0], point[1], 0.0f, 0.0f, c[suivant].coupe});
        r.push_back({point[0], point[1], 0.0f, 0.0f, profils[size_t(trouve)][fin].coupe});
        // The walk goes on along the other outline. A shank at r = 5 from z = 0 to 100 meets a
        // holder of radius 20 between 60 and 90: it leaves at (5, 60), follows (20, 60) and (20,
        // 90), then rejoins the shank at (5, 90).
        courant = trouve;
        suivant = fin;
    }
    // The crossings carry no normals, so those of the whole merged outline are computed again.
    ZBNormalesProfil(r.data(), int(r.size()));
    return r;
}
