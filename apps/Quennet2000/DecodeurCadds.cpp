/*
 * Converts the entities of a CADDS model, met one by one through m_lecteur, into the records that
 * m_ecrivain writes. DecodePlanes works on table set 2 and DecodeEntities on set 1, where
 * DecodeEntite sends faces to DecodeFace and the other known types to a Read method followed by a
 * write. The Read methods share the reader's position: a nonzero entity number seeks that entity,
 * while 0 goes on from where the last read stopped. Surfaces built on curves depend on this, since
 * the base curve is read just after the call that returned its type. A reader reports failure by
 * false or 0, and its outputs may then be partly filled, so callers write nothing from them.
 */
#include "apps/Quennet2000/DecodeurCadds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <string>

#include "apps/cad-decoders/shared/VecteursPolynomes.h"

namespace {

// Property code that closes a group. The curve readers stop at it, and the base readers search for
// it to step into the next group of the same entity.
constexpr int kFinGroupe = 0x1240;
constexpr double kPi = 3.14159265358979323846;

// The kinds of base curve a surface takes.
enum : int { BaseLignes = 1, BaseConiques = 2, BasePoles = 4, BaseNurbs = 8 };

// Types outside this list give 0, which is none of the enum values, so Code then returns 0 and
// ReadBase returns false.
int GenreBase(int type)
{
    switch (type) {
    case 3: return BaseLignes;
    case 5:
    case 6: return BaseConiques;
    case 8:
    case 9: return BasePoles;
    case 12: return BaseNurbs;
    default: return 0;
    }
}

// Record code of a curve kind in a family: line, conic, pole curve, NURBS curve (0: none).
int Code(int type, int ligne, int conique, int poles, int nurbs)
{
    // A caller passes 0 for a kind its family cannot write, so 0 covers both an unknown type and a
    // refused one. With (0x1002, 0x1008, 0x1010, 0), type 5 gives 0x1008 and type 12 gives 0.
    switch (GenreBase(type)) {
    case BaseLignes: return ligne;
    case BaseConiques: return conique;
    case BasePoles: return poles;
    case BaseNurbs: return nurbs;
    default: return 0;
    }
}

// Homogeneous poles (x, y, z, w) become cartesian poles moved by the origin offset; false
// for a weight of 0.
bool PolesCartesiens(std::vector<double>& poles, const double origine[3])
{
    // The weight stays in its slot and only x, y and z change: (2, 4, 6, 2) with origin (1, 0, 0)
    // becomes (2, 2, 3, 2). Poles ahead of a zero weight are already converted when false is
    // returned, so the array is of no use then.
    for (size_t i = 0; i + 3 < poles.size(); i += 4) {
        const double w = poles[i + 3];
        if (w == 0.0) return false;
        for (int k = 0; k < 3; ++k) poles[i + size_t(k)] = poles[i + size_t(k)] / w + origine[k];
    }
    return true;
}

} // namespace

// Seeks the entity unless it is 0, then moves to the next property with this code. FindProperty
// and SeekEntity both report success as 0, hence the comparisons.
bool DecodeurCadds::Propriete(int entite, int code)
{
    if (entite != 0 && m_lecteur.SeekEntity(entite) != 0) return false;
    return m_lecteur.FindProperty(code) == 0;
}

bool DecodeurCadds::ReadPoints(int entite, std::vector<double>& points)
{
    if (!Propriete(entite, 0x420)) return false;
    // Integer division drops an incomplete last point: 7 reals give 2 points and 6 values read.
    const int n = m_lecteur.NombreReels() / 3;
    points.assign(size_t(3 * n), 0.0);
    ReadReals(3 * n, points.data());
    return n > 0;
}

// Each 0x420 property of the entity becomes one chain, appended to a single flat array of x, y, z.
// Chain c thus starts at 3 * c * parChaine, which holds only because unequal lengths are refused.
bool DecodeurCadds::ReadPointChains(int entite, int& chaines, int& parChaine, std::vector<double>& points)
{
    if (entite != 0 && m_lecteur.SeekEntity(entite) != 0) return false;
    chaines = parChaine = 0;
    points.clear();
    while (m_lecteur.FindProperty(0x420) == 0) {
        const int n = m_lecteur.NombreReels() / 3;
        // Rows of one pole surface: every chain has the length of the first.
        if (n == 0 || (chaines > 0 && n != parChaine)) return false;
        const size_t debut = points.size();
        points.resize(debut + size_t(3 * n));
        // The address is taken after the resize, which may have moved the storage.
        ReadReals(3 * n, points.data() + debut);
        parChaine = n;
        ++chaines;
    }
    return chaines > 0;
}

// Takes the properties in whatever order they come up to the end of the group, then requires
// centre, radius and both angles to have been read in full.
bool DecodeurCadds::ReadCircle(int entite, double c[3], double& rayon, double& debut, double& fin)
{
    if (entite != 0 && m_lecteur.SeekEntity(entite) != 0) return false;
    bool centre = false, r = false, angles = false;
    int code = 0;
    // Code 0 asks for the next property of whatever kind and returns its code. Stopping at the
    // group end keeps a base curve from swallowing the properties of the curve that follows it.
    while (m_lecteur.FindProperty(0, &code) == 0 && code != kFinGroupe) {
        if (code == 0x420) {
            centre = ReadReals(3, c) == 3;
        } else if (code == 0x960) {
            r = ReadReals(1, &rayon) == 1;
        } else if (code == 0x980) {
            double a[2];
            angles = ReadReals(2, a) == 2;
            debut = a[0];
            fin = a[1];
        }
    }
    return centre && r && angles;
}

// Works like ReadCircle, but the rotation 0xA00 is optional: without it the conic is accepted and
// k.theta keeps the value it came in with. The callers go on only with genre 2, the one kind they
// turn into an ellipse.
bool DecodeurCadds::ReadConic(int entite, ConiqueCadds& k)
{
    if (entite != 0 && m_lecteur.SeekEntity(entite) != 0) return false;
    bool centre = false, axes = false, angles = false, genre = false;
    int code = 0;
    while (m_lecteur.FindProperty(0, &code) == 0 && code != kFinGroupe) {
        if (code == 0x420) {
            centre = ReadReals(3, k.c) == 3;
        } else if (code == 0x980) {
            double a[2];
            angles = ReadReals(2, a) == 2;
            k.debut = a[0];
            k.fin = a[1];
        } else if (code == 0x9C0) {
            int16_t g = 0;
            genre = ReadWords(1, &g) == 1;
            k.genre = g;
        } else if (code == 0x9E0) {
            double ab[2];
            axes = ReadReals(2, ab) == 2;
            k.a = ab[0];
            k.b = ab[1];
        } else if (code == 0xA00) {
            ReadReals(1, &k.theta);
        }
    }
    return centre && axes && angles && genre;
}

// The pole count comes from the second word of one property and the poles from a later one, as
// groups of four reals. The result holds three doubles a pole, so callers divide its size by 3.
bool DecodeurCadds::ReadPoleCurve(int entite, std::vector<double>& poles)
{
    if (!Propriete(entite, -0x680)) return false;
    int16_t mots[2] = {0, 0};
    if (ReadWords(2, mots) != 2 || mots[1] < 1) return false;
    if (m_lecteur.FindProperty(-0x460) != 0) return false;
    // No more poles than the property holds.
    const int n = std::min<int>(mots[1], m_lecteur.NombreReels() / 4);
    if (n < 1) return false;
    poles.clear();
    for (int i = 0; i < n; ++i) {
        double p[4];
        ReadReals(4, p);
        // The fourth real is read to stay aligned on the next pole, then dropped.
        poles.insert(poles.end(), p, p + 3);
    }
    return true;
}

// The third and fourth words give the number of rows and the poles in each. The rows are stored
// one after the other with three doubles a pole, the layout that ReadPointChains also produces and
// WritePoleSurface receives.
bool DecodeurCadds::ReadPoleMesh(int entite, int& rangees, int& parRangee, std::vector<double>& poles)
{
    if (!Propriete(entite, -0x940)) return false;
    int16_t mots[4] = {};
    if (ReadWords(4, mots) != 4) return false;
    rangees = mots[2];
    parRangee = mots[3];
    if (rangees < 1 || parRangee < 1) return false;
    poles.clear();
    for (int r = 0; r < rangees; ++r) {
        // Each row is a property of its own and must hold its poles.
        if (m_lecteur.FindProperty(0x460) != 0 || m_lecteur.NombreReels() < 4 * parRangee) return false;
        for (int i = 0; i < parRangee; ++i) {
            double p[4];
            ReadReals(4, p);
            poles.insert(poles.end(), p, p + 3);
        }
    }
    return true;
}

// Gives a closed outline of five points from the four corners stored, so the caller's array must
// hold 15 doubles.
bool DecodeurCadds::ReadOutline(int entite, double points[15])
{
    if (!Propriete(entite, 0x4C0)) return false;
    int16_t mots[3];
    // The three words are read just to get past them to the reals.
    if (ReadWords(3, mots) != 3 || ReadReals(12, points) != 12) return false;
    std::memcpy(points + 12, points, 3 * sizeof(double));
    return true;
}

// Gathers the properties first and checks them afterwards, because the counts, poles, knots and
// origin are accepted in any order. Apart from the interval, courbe is changed only once all
// checks have passed.
bool DecodeurCadds::ReadNurbsCurve(int entite, CourbeCadds& courbe)
{
    if (entite != 0 && m_lecteur.SeekEntity(entite) != 0) return false;
    double origine[3] = {0.0, 0.0, 0.0};
    int degre = 0, n = 0, drapeau = 0;
    bool intervalle = false;
    std::vector<double> poles, noeuds;
    int code = 0;
    while (m_lecteur.FindProperty(0, &code) == 0 && code != kFinGroupe) {
        if (code == 0x420) {
            ReadReals(3, origine);
        } else if (code == 0xAE0) {
            int16_t mots[11] = {};
            ReadWords(11, mots);
            degre = mots[0];
            n = mots[1];
            drapeau = mots[9];
        } else if (code == 0x460) {
            poles.assign(size_t(m_lecteur.NombreReels()), 0.0);
            ReadReals(int(poles.size()), poles.data());
        } else if (code == 0xBE0) {
            intervalle = ReadReals(2, courbe.intervalle) == 2;
        } else if (code == 0xC20) {
            noeuds.assign(size_t(m_lecteur.NombreReels()), 0.0);
            ReadReals(int(noeuds.size()), noeuds.data());
        }
    }
    // The counts the definition gives must be what the file holds.
    const long k = long(degre) + n - 1;
    if (degre < 1 || n < degre + 1 || poles.size() < size_t(4 * n) || noeuds.size() < size_t(k)) return false;
    // Surplus values are cut off, since WriteCourbe derives the counts it writes from the sizes of
    // these vectors.
    poles.resize(size_t(4 * n));
    noeuds.resize(size_t(k));
    // The origin is applied only here, as its property may come after the poles.
    if (!PolesCartesiens(poles, origine)) return false;
    // The stored interval counts only if it was read and the flag is 1; otherwise the curve runs
    // over its whole knot range. The checks above leave at least two knots, so front and back
    // exist.
    if (drapeau != 1 || !intervalle) {
        courbe.intervalle[0] = noeuds.front();
        courbe.intervalle[1] = noeuds.back();
    }
    // WriteCourbe chooses the record from this type, so it must be set even when the caller did
    // not come through ReadBase.
    courbe.type = 12;
    courbe.degre = degre;
    courbe.poles = std::move(poles);
    courbe.noeuds = std::move(noeuds);
    return true;
}

// Builds a surface from one definition, one 0x460 property for each row of poles and two knot
// vectors. Nothing is checked before the loop ends, since the rows may come before the definition
// that counts them.
bool DecodeurCadds::ReadNurbsSurface(int entite, NurbsSurfaceCadds& s)
{
    if (entite != 0 && m_lecteur.SeekEntity(entite) != 0) return false;
    double origine[3] = {0.0, 0.0, 0.0};
    std::vector<std::vector<double>> rangees, noeuds;
    int code = 0;
    bool definition = false;
    // This loop does not stop at kFinGroupe as the curve readers do: it runs until the entity has
    // no further property.
    while (m_lecteur.FindProperty(0, &code) == 0) {
        if (code == 0x420) {
            ReadReals(3, origine);
        } else if (code == 0xB00) {
            int16_t mots[17] = {};
            // The four words used below are enough; the rest of the 17 may be absent.
            definition = ReadWords(17, mots) >= 4;
            s.degreU = mots[0];
            s.degreV = mots[1];
            s.nu = mots[2];
            s.nv = mots[3];
        } else if (code == 0x460) {
            rangees.emplace_back(size_t(m_lecteur.NombreReels()));
            ReadReals(int(rangees.back().size()), rangees.back().data());
        } else if (code == 0xC20 && noeuds.size() < 2) {
            // The first knot vector met is U and the second V, so their order matters. Later ones
            // are ignored.
            noeuds.emplace_back(size_t(m_lecteur.NombreReels()));
            ReadReals(int(noeuds.back().size()), noeuds.back().data());
        }
    }
    // As for curves, each direction has n + degree - 1 knots.
    const long ku = long(s.nu) + s.degreU - 1, kv = long(s.nv) + s.degreV - 1;
    if (!definition || s.degreU < 1 || s.degreV < 1 || s.nu < s.degreU + 1 || s.nv < s.degreV + 1 ||
        rangees.size() < size_t(s.nv) || noeuds.size() < 2 || noeuds[0].size() < size_t(ku) ||
        noeuds[1].size() < size_t(kv))
        return false;
    s.poles.clear();
    for (int j = 0; j < s.nv; ++j) {
        if (rangees[size_t(j)].size() < size_t(4 * s.nu)) return false;
        // Rows follow each other along V with nu poles of four doubles each, so pole i of row j
        // starts at 4 * (j * nu + i). With nu = 4, pole 1 of row 2 starts at 36.
        s.poles.insert(s.poles.end(), rangees[size_t(j)].begin(), rangees[size_t(j)].begin() + 4 * s.nu);
    }
    s.noeudsU.assign(noeuds[0].begin(), noeuds[0].begin() + ku);
    s.noeudsV.assign(noeuds[1].begin(), noeuds[1].begin() + kv);
    return PolesCartesiens(s.poles, origine);
}

// Gives the same structure as ReadNurbsSurface for a surface that stores no knots, which are
// computed here. The four reals of a pole are kept as read, with no origin added and no division
// by the weight.
bool DecodeurCadds::ReadUniformSurface(int entite, NurbsSurfaceCadds& s)
{
    if (!Propriete(entite, -0x940)) return false;
    int16_t mots[4] = {};
    if (ReadWords(4, mots) != 4) return false;
    // The words give V before U, for the degrees as for the counts.
    s.degreV = mots[0];
    s.degreU = mots[1];
    s.nv = mots[2];
    s.nu = mots[3];
    if (s.degreU < 1 || s.degreV < 1 || s.nu < s.degreU + 1 || s.nv < s.degreV + 1) return false;
    s.poles.clear();
    for (int j = 0; j < s.nv; ++j) {
        if (m_lecteur.FindProperty(0x460) != 0 || m_lecteur.NombreReels() < 4 * s.nu) return false;
        const size_t debut = s.poles.size();
        s.poles.resize(debut + size_t(4 * s.nu));
        ReadReals(4 * s.nu, s.poles.data() + debut);
    }
    // Uniform knots without their first and last: p zeros, 1, 2 ..., then p times the last.
    auto noeuds = [](int p, int n) {
        // For p = 3 and n = 5, k is 7 and the knots are 0 0 0 1 2 2 2. With n = 4 there is no
        // inner knot and they are 0 0 0 1 1 1. The callers' check n >= p + 1 keeps the two runs of
        // p values from overlapping.
        const int k = n + p - 1;
        std::vector<double> noeud(static_cast<size_t>(k));
        for (int i = 0; i < k; ++i)
            noeud[size_t(i)] = i < p ? 0.0 : i <= k - p - 1 ? double(i - p + 1) : double(k - 2 * p + 1);
        return noeud;
    };
    s.noeudsU = noeuds(s.degreU, s.nu);
    s.noeudsV = noeuds(s.degreV, s.nv);
    return true;
}

void DecodeurCadds::ReadPlaneFrame(int entite, double vecteurs[9])
{
    // A plane whose property is not found leaves nine zeros, and DecodeFace writes them all the
    // same.
    std::fill(vecteurs, vecteurs + 9, 0.0);
    if (Propriete(entite, 0x5C0)) ReadReals(9, vecteurs);
}

// Returns the type of the base curve, or 0 on failure. prefixe receives the difference of the two
// points in 0 to 2 and the two reals of 0x5E0 in 3 and 4, although the reals come first in the
// entity. Each search moves forward through the groups, so the steps cannot be reordered, and the
// position left behind is where ReadBase(…) must start.
int DecodeurCadds::ReadTabulatedBase(int entite, double prefixe[5], int& transformation)
{
    if (!Propriete(entite, 0x5E0) || ReadReals(2, prefixe + 3) != 2) return 0;
    double points[6];
    if (m_lecteur.FindProperty(kFinGroupe) != 0 || m_lecteur.FindProperty(0x420) != 0 || ReadReals(6, points) != 6)
        return 0;
    vec_diff(points, points + 3, prefixe);
    int16_t base[2] = {0, 0};
    if (m_lecteur.FindProperty(kFinGroupe) != 0 || m_lecteur.FindProperty(0x1260) != 0 || ReadWords(2, base) != 2)
        return 0;
    transformation = base[1];
    return base[0];
}

// Returns the base type like ReadTabulatedBase, with a longer prefix: a point of the axis in 0 to
// 2, two directions u and v built from the axis in 3 to 8, and the two angles in 9 and 10.
int DecodeurCadds::ReadRevolutionBase(int entite, double prefixe[11], int& transformation)
{
    if (!Propriete(entite, 0x980) || ReadReals(2, prefixe + 9) != 2) return 0;
    double points[6];
    if (m_lecteur.FindProperty(kFinGroupe) != 0 || m_lecteur.FindProperty(0x420) != 0 || ReadReals(6, points) != 6)
        return 0;
    double d[3];
    vec_diff(points, points + 3, d);
    // A nonzero result of vec_unit means no usable direction: two points that coincide define no
    // axis, and the surface is refused.
    if (vec_unit(d, 0.001)) return 0;
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double u[3], v[3];
    vec_pv(d, x, u);
    // An axis along x gives no usable product with x, so y is tried instead.
    if (vec_unit(u, 0.001)) {
        vec_pv(d, y, u);
        if (vec_unit(u, 0.001)) return 0;
    }
    vec_pv(d, u, v);
    std::memcpy(prefixe, points, 3 * sizeof(double));
    std::memcpy(prefixe + 3, u, 3 * sizeof(double));
    std::memcpy(prefixe + 6, v, 3 * sizeof(double));
    int16_t base[2] = {0, 0};
    if (m_lecteur.FindProperty(kFinGroupe) != 0 || m_lecteur.FindProperty(0x1260) != 0 || ReadWords(2, base) != 2)
        return 0;
    transformation = base[1];
    return base[0];
}

// Called twice for a ruled surface. The first call names the entity, reads the two reals of the
// prefix and steps over a group; the second passes 0, leaves prefixe alone and looks for the next
// 0x1260. The first base curve must be read between the two calls.
int DecodeurCadds::ReadRuledBase(int entite, double prefixe[2], int& transformation)
{
    if (entite != 0) {
        if (!Propriete(entite, 0xE20) || ReadReals(2, prefixe) != 2 || m_lecteur.FindProperty(kFinGroupe) != 0)
            return 0;
    }
    int16_t base[2] = {0, 0};
    if (m_lecteur.FindProperty(0x1260) != 0 || ReadWords(2, base) != 2) return 0;
    transformation = base[1];
    return base[0];
}

// Reads the curve at the reader's current position, hence the 0 given to each reader, and applies
// the transformation that came with the base type. It must follow the base reader directly, with
// no seek between them.
bool DecodeurCadds::ReadBase(int type, int transformation, bool nurbs, CourbeCadds& courbe)
{
    double m[9];
    m_lecteur.LoadTransform(transformation, m);
    // Starts from a fresh curve so that nothing from an earlier use remains.
    courbe = CourbeCadds();
    courbe.type = type;
    switch (GenreBase(type)) {
    case BaseLignes: {
        std::vector<double> p;
        // A line needs two points, that is six values.
        if (!ReadPoints(0, p) || p.size() < 6) return false;
        TransformPoints(m, 2, p.data());
        std::memcpy(courbe.a, p.data(), 3 * sizeof(double));
        std::memcpy(courbe.b, p.data() + 3, 3 * sizeof(double));
        return true;
    }
    case BaseConiques:
        if (type == 5) {
            double c[3], r = 0.0;
            if (!ReadCircle(0, c, r, courbe.debut, courbe.fin)) return false;
            TransformCircle(m, c, r, courbe.c, courbe.u, courbe.v);
        } else {
            ConiqueCadds k;
            if (!ReadConic(0, k) || k.genre != 2) return false;
            TransformEllipse(m, k.c, k.a, k.b, k.theta, courbe.c, courbe.u, courbe.v);
            courbe.debut = k.debut;
            courbe.fin = k.fin;
        }
        return true;
    case BasePoles:
        if (!ReadPoleCurve(0, courbe.poles)) return false;
        // Pole curves have three doubles a pole and NURBS curves four, so the divisor and the
        // transform function go together.
        TransformPoints(m, int(courbe.poles.size() / 3), courbe.poles.data());
        return true;
    case BaseNurbs:
        // NURBS bases are accepted for faces only; the calls for free surfaces pass false.
        if (!nurbs || !ReadNurbsCurve(0, courbe)) return false;
        TransformPoles(m, int(courbe.poles.size() / 4), courbe.poles.data());
        return true;
    default: return false;
    }
}

// Writes a curve of whatever kind under the given record code. prefixe goes through without its
// length, which is 5, 11 or 2 values for a tabulated, revolution or ruled family, so it must
// belong to the same family as the code. Null means no prefix.
void DecodeurCadds::WriteCourbe(int code, int couche, const CourbeCadds& c, const double* prefixe)
{
    switch (GenreBase(c.type)) {
    case BaseLignes: m_ecrivain.WriteLine(code, couche, c.a, c.b, prefixe); break;
    case BaseConiques: m_ecrivain.WriteConic(code, couche, c.c, c.u, c.v, c.debut, c.fin, prefixe); break;
    case BasePoles: m_ecrivain.WritePoleCurve(code, couche, int(c.poles.size() / 3), c.poles.data(), prefixe); break;
    case BaseNurbs:
        m_ecrivain.WriteNurbsCurve(code, couche, c.degre, int(c.noeuds.size()), c.noeuds.data(),
                                   int(c.poles.size() / 4), c.poles.data(), c.intervalle, prefixe);
        break;
    default: break;
    }
}

// Counts the 0x900 properties that start with 112 in entities of type 100. It must accept the same
// ones as the filling loop of DecodePlanes, because this count is written ahead of the planes.
int DecodeurCadds::CountPlanes()
{
    int nombre = 0;
    // The loop has no step of its own: NextEntity moves n on, and its nonzero result ends the
    // walk.
    for (int n = 0; m_lecteur.NextEntity(n) == 0;) {
        if (m_lecteur.type != 100 || m_lecteur.SeekEntity(n) != 0) continue;
        while (m_lecteur.FindProperty(0x900) == 0) {
            int16_t mots[2] = {0, 0};
            if (ReadWords(2, mots) >= 1 && mots[0] == 112) ++nombre;
        }
    }
    return nombre;
}

// Goes over the table three times: to count, to collect index and name, and to fetch and write the
// values. Returns the number of planes, 0 when there are none, in which case not even a count is
// written, or -1 when memory runs out.
int DecodeurCadds::DecodePlanes()
{
    m_lecteur.SelectTableSet(2);
    if (trace) std::printf("\n  Lecture des CPL : ");
    const int nombre = CountPlanes();
    if (nombre == 0) {
        if (trace) std::printf(" Aucun...\n");
        return 0;
    }
    if (trace) std::printf("%d detectes.\n", nombre);
    struct Plan {
        // Index of the entity that holds the plane's values, looked up once the whole list is
        // known.
        int32_t entite = 0;
        // All 20 bytes may be in use, with no terminating zero, which is why the trace builds a
        // string of explicit length.
        char nom[20] = {};
    };
    std::vector<Plan> plans;
    try {
        plans.resize(size_t(nombre));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    int rempli = 0;
    for (int n = 0; rempli < nombre && m_lecteur.NextEntity(n) == 0;) {
        if (m_lecteur.type != 100 || m_lecteur.SeekEntity(n) != 0) continue;
        while (rempli < nombre && m_lecteur.FindProperty(0x900) == 0) {
            int16_t mot = 0;
            if (ReadWords(1, &mot) != 1 || mot != 112) continue;
            // The slot is taken before the name is searched, so a plane without a name still
            // counts and keeps a name of zero bytes.
            Plan& plan = plans[size_t(rempli++)];
            int32_t entite = 0;
            m_lecteur.ReadValues(LecteurCadds::Entiers, 1, &entite);
            plan.entite = entite;
            if (m_lecteur.FindProperty(0x20) != 0) continue;
            char texte[21] = {};
            const int lus = m_lecteur.ReadValues(LecteurCadds::Texte, 20, texte);
            // Zero bytes among those read become underscores; the ones beyond the length read stay
            // zero.
            for (int i = 0; i < lus; ++i) plan.nom[i] = texte[i] ? texte[i] : '_';
        }
    }
    m_ecrivain.WritePlaneCount(nombre);
    for (size_t i = 0; i < plans.size(); ++i) {
        const Plan& plan = plans[i];
        if (trace)
            std::printf("  cpl%d :   index=%d    nom=%s\n", int(i), plan.entite, std::string(plan.nom, 20).c_str());
        double valeurs[12] = {};
        if (Propriete(plan.entite, 0x13C0)) {
            int16_t mot = 0;
            ReadWords(1, &mot);
            ReadReals(12, valeurs);
        }
        // The plane count stands before the planes, so a plane is never dropped: values that
        // are not finite numbers are written as those of a plane without values.
        if (!std::all_of(std::begin(valeurs), std::end(valeurs), [](double v) { return std::isfinite(float(v)); })) {
            if (trace) std::printf("Quennet:  cpl%d : une valeur non finie, plan ecrit sans valeurs !!!\n", int(i));
            // The test is made on the values as floats, so 1e39, finite as a double, fails it too.
            // One such value clears all twelve.
            std::fill(std::begin(valeurs), std::end(valeurs), 0.0);
        }
        m_ecrivain.WritePlane(plan.nom, valeurs);
    }
    m_ecrivain.Valide();
    return nombre;
}

// Goes through the entities from index 1 until the reader has no more or the writer reports an
// error. Valide closes each entity before the next begins.
void DecodeurCadds::DecodeEntities()
{
    m_lecteur.SelectTableSet(1);
    for (int n = 1; m_lecteur.NextEntity(n) == 0 && !m_ecrivain.Erreur();) {
        DecodeEntite(n);
        // Taken before Valide, so that a rise afterwards shows that this very entity was refused.
        const int nonEcrits = m_ecrivain.NonEcrits();
        m_ecrivain.Valide();
        if (trace && m_ecrivain.NonEcrits() > nonEcrits)
            std::printf("Quennet:  entite %d : une valeur non finie, entite non ecrite !!!\n", n);
    }
}

// Filters the entity, then reads and writes it according to its type. An entity that cannot be
// read is left out without stopping the run.
void DecodeurCadds::DecodeEntite(int numero)
{
    LecteurCadds& l = m_lecteur;
    if (l.saute || l.saute2) return;
    if (trace) std::printf("Quennet:  miptr:%d  QQENTTYP:%d  QQSOLIDS:%d\n", numero, l.type, l.solides);
    const int type = l.type;
    // This list and the cases of the switch must agree: a type added to one alone is either
    // reported as unknown or silently ignored.
    const bool connu =
        (type >= 2 && type <= 20 && type != 4 && type != 7 && type != 13 && type != 15) || type == 25 || type == 70;
    // Faces are handled ahead of the test on solides, which drops the other entities when it is
    // nonzero.
    if (type == 92) {
        DecodeFace(numero);
        return;
    }
    if (!connu) {
        if (trace) std::printf("Quennet:  Type d'entite %4d non reconnu a l'index %d.\n", type, numero);
        return;
    }
    if (l.solides != 0) return;
    // The entity's own transformation, applied below to circles and ellipses. Points, poles and
    // polylines are written as read, and base curves use the transformation given with them.
    const int propre = l.transformation;
    double m[9];
    std::vector<double> p;
    switch (type) {
    case 2:
        if (ReadPoints(numero, p)) m_ecrivain.WritePoint(l.couche, p.data());
        return;
    case 3:
        if (ReadPoints(numero, p) && p.size() >= 6) m_ecrivain.WriteLine(2, l.couche, p.data(), p.data() + 3, nullptr);
        return;
    case 5: {
        double c[3], r = 0, debut = 0, fin = 0, centre[3], u[3], v[3];
        if (!ReadCircle(numero, c, r, debut, fin)) return;
        l.LoadTransform(propre, m);
        TransformCircle(m, c, r, centre, u, v);
        m_ecrivain.WriteConic(8, l.couche, centre, u, v, debut, fin, nullptr);
        return;
    }
    case 6: {
        ConiqueCadds k;
        if (!ReadConic(numero, k) || k.genre != 2) return;
        double centre[3], u[3], v[3];
        l.LoadTransform(propre, m);
        TransformEllipse(m, k.c, k.a, k.b, k.theta, centre, u, v);
        m_ecrivain.WriteConic(8, l.couche, centre, u, v, k.debut, k.fin, nullptr);
        return;
    }
    case 8:
    case 9:
        if (ReadPoleCurve(numero, p)) m_ecrivain.WritePoleCurve(0x10, l.couche, int(p.size() / 3), p.data(), nullptr);
        return;
    case 10:
    case 70:
        if (ReadPoints(numero, p)) m_ecrivain.WritePolyline(l.couche, int(p.size() / 3), p.data());
        return;
    case 11: {
        int chaines = 0, parChaine = 0;
        if (ReadPointChains(numero, chaines, parChaine, p))
            m_ecrivain.WritePoleSurface(0x20, l.couche, chaines, parChaine, p.data());
        return;
    }
    case 12: {
        CourbeCadds c;
        if (ReadNurbsCurve(numero, c)) WriteCourbe(0x400, l.couche, c, nullptr);
        return;
    }
    case 14: {
        NurbsSurfaceCadds s;
        if (ReadNurbsSurface(numero, s))
            m_ecrivain.WriteNurbsSurface(0x800, l.couche, s.degreU, s.degreV, int(s.noeudsU.size()), s.noeudsU.data(),
                                         int(s.noeudsV.size()), s.noeudsV.data(), s.nu, s.nv, s.poles.data());
        return;
    }
    case 16:
    case 17: {
        // Sized for the longer of the two prefixes; a tabulated cylinder fills the first five
        // values.
        double prefixe[11] = {};
        int transformation = 0;
        const int base = type == 16 ? ReadTabulatedBase(numero, prefixe, transformation)
                                    : ReadRevolutionBase(numero, prefixe, transformation);
        if (base == 0) return;
        if (trace)
            std::printf(
                type == 16 ? "Quennet:  %d est la base de la Tcyl.\n" : "Quennet:  %d est la base de la Srev.\n", base);
        CourbeCadds c;
        // The last digits are the codes of the free curves, 2 for a line, 8 for a conic and 0x10
        // for poles, under 0x1000 or 0x2000. NURBS bases have no code here and are skipped.
        const int code = type == 16 ? Code(base, 0x1002, 0x1008, 0x1010, 0) : Code(base, 0x2002, 0x2008, 0x2010, 0);
        if (code && ReadBase(base, transformation, false, c)) WriteCourbe(code, l.couche, c, prefixe);
        return;
    }
    case 18: {
        double prefixe[2] = {};
        int t1 = 0, t2 = 0;
        const int couche = l.couche;
        CourbeCadds c1, c2;
        const int base1 = ReadRuledBase(numero, prefixe, t1);
        if (trace && base1) std::printf("Quennet:  %d est la base1 de la Rsurf.\n", base1);
        const int code1 = Code(base1, 0x8002, 0x8008, 0x8010, 0);
        // Must be done before base 2 is looked up, since that search goes on from where this curve
        // ends.
        if (!code1 || !ReadBase(base1, t1, false, c1)) return;
        const int base2 = ReadRuledBase(0, prefixe, t2);
        if (trace && base2) std::printf("Quennet:  %d est la base2 de la Rsurf.\n", base2);
        // The second curve takes the plain code of a free curve, and goes out without a prefix.
        const int code2 = Code(base2, 0x0002, 0x0008, 0x0010, 0);
        // The ruled record is written only with its second curve.
        if (!code2 || !ReadBase(base2, t2, false, c2)) return;
        WriteCourbe(code1, couche, c1, prefixe);
        WriteCourbe(code2, couche, c2, nullptr);
        return;
    }
    case 19:
    case 20: {
        int rangees = 0, parRangee = 0;
        if (ReadPoleMesh(numero, rangees, parRangee, p))
            m_ecrivain.WritePoleSurface(0x20, l.couche, rangees, parRangee, p.data());
        return;
    }
    case 25: {
        double points[15];
        if (ReadOutline(numero, points)) m_ecrivain.WritePolyline(l.couche, 5, points);
        return;
    }
    default: return;
    }
}

// Writes one face as its surface record, a flag, the number of loops and then the edges of each
// loop. Returns 0 on success and 1 on failure, when what was begun has been given up through
// Abandonne.
int DecodeurCadds::DecodeFace(int face)
{
    LecteurCadds& l = m_lecteur;
    const int echec = 1;
    int16_t definition[7] = {};
    if (!Propriete(face, 0x500) || ReadWords(7, definition) < 5) return echec;
    int16_t reference[4] = {};
    // The surface reference is in the second 0x900 property, so the first is stepped over, and it
    // must carry the mark 0xA017.
    if (l.FindProperty(0x900) != 0 || l.FindProperty(0x900) != 0 || ReadWords(4, reference) < 3 ||
        uint16_t(reference[0]) != 0xA017)
        return echec;
    // The index takes one word in precision 1 and otherwise two, high word first: 1 and 2 give
    // 65538. The unsigned casts keep a word such as 0x9C40 at 40000 instead of -25536.
    const int surface = l.GetPrecision() == 1 ? int(uint16_t(reference[2]))
                                              : int((uint32_t(uint16_t(reference[2])) << 16) | uint16_t(reference[3]));
    const int typeFace = definition[1];
    int drapeau = definition[4];
    // The stored number leaves out one loop: 2 means three loops.
    const int boucles = int(uint16_t(definition[3])) + 1;
    if (trace) std::printf("Quennet:  face de type:%d\n", typeFace);
    if (typeFace < 1 || typeFace > 12 || typeFace == 10) {
        l.LoadEntityHeader(surface);
        if (trace) std::printf("Quennet:  type de facette non reconnue %d : %d\n", typeFace, l.type);
        return echec;
    }
    // A case that breaks out early leaves this false, and the face is then abandoned below.
    bool ecrit = false;
    switch (typeFace) {
    case 1: {
        double vecteurs[9];
        ReadPlaneFrame(surface, vecteurs);
        m_ecrivain.WritePlaneFace(l.couche, vecteurs);
        // A plane face replaces the flag of its definition by 1.
        drapeau = 1;
        ecrit = true;
        break;
    }
    case 2: {
        double prefixe[5] = {};
        int t = 0;
        const int base = ReadTabulatedBase(surface, prefixe, t);
        if (base == 0) break;
        const int couche = l.couche;
        if (trace) std::printf("Quennet:  %d est la base de la Tcyl associee a la facette.\n", base);
        CourbeCadds c;
        const int code = Code(base, 0x4052, 0x4058, 0x4550, 0x4450);
        if (!code || !ReadBase(base, t, true, c)) {
            if (trace) std::printf(" tcyl  %d  non decode\n", base);
            break;
        }
        WriteCourbe(code, couche, c, prefixe);
        ecrit = true;
        break;
    }
    case 4: {
        int rangees = 0, parRangee = 0;
        std::vector<double> poles;
        if (!ReadPoleMesh(surface, rangees, parRangee, poles)) break;
        m_ecrivain.WritePoleSurface(0x4070, l.couche, rangees, parRangee, poles.data());
        ecrit = true;
        break;
    }
    case 5:
    case 9: {
        NurbsSurfaceCadds s;
        if (!(typeFace == 5 ? ReadUniformSurface(surface, s) : ReadNurbsSurface(surface, s))) break;
        m_ecrivain.WriteNurbsSurface(0x4850, l.couche, s.degreU, s.degreV, int(s.noeudsU.size()), s.noeudsU.data(),
                                     int(s.noeudsV.size()), s.noeudsV.data(), s.nu, s.nv, s.poles.data());
        ecrit = true;
        break;
    }
    case 12: {
        double prefixe[2] = {};
        int t1 = 0, t2 = 0;
        const int base1 = ReadRuledBase(surface, prefixe, t1);
        const int couche = l.couche;
        if (trace && base1) std::printf("Quennet:  %d est la base1 de la Rsurf associee a la facette.\n", base1);
        CourbeCadds c1, c2;
        // Unlike the tabulated case, ruled and revolution faces have no code for a pole curve, so
        // such a base fails here.
        const int code1 = Code(base1, 0x4252, 0x4258, 0, 0x4451);
        if (!code1 || !ReadBase(base1, t1, true, c1)) {
            if (trace) std::printf("Quennet:  rsur1  %d  non decode\n", base1);
            break;
        }
        const int base2 = ReadRuledBase(0, prefixe, t2);
        if (trace && base2) std::printf("Quennet:  %d est la base2 de la Rsurf associee a la facette.\n", base2);
        const int code2 = Code(base2, 0x0002, 0x0008, 0, 0x0400);
        if (!code2 || !ReadBase(base2, t2, true, c2)) {
            if (trace) std::printf("Quennet:  rsur2  %d  non decode\n", base2);
            break;
        }
        // Both curves are read before either is written, so a bad second curve leaves no half
        // record.
        WriteCourbe(code1, couche, c1, prefixe);
        WriteCourbe(code2, couche, c2, nullptr);
        ecrit = true;
        break;
    }
    default: { // 3, 6, 7, 8, 11: surfaces of revolution
        double prefixe[11] = {};
        int t = 0;
        const int base = ReadRevolutionBase(surface, prefixe, t);
        if (base == 0) break;
        const int couche = l.couche;
        if (trace) std::printf("Quennet:  %d est la base de la Srev associee a la facette.\n", base);
        CourbeCadds c;
        const int code = Code(base, 0x4152, 0x4158, 0, 0x4452);
        if (!code || !ReadBase(base, t, true, c)) {
            if (trace) std::printf("Quennet:  srev  %d  non decode\n", base);
            break;
        }
        // For a circle in face type 7 the two axes are exchanged, and first reversed when the mean
        // of the two angles of revolution exceeds pi. Angles 3.5 and 6 have a mean of 4.75, so u
        // becomes -v and v becomes -u.
        if (typeFace == 7 && base == 5) {
            if (0.5 * (prefixe[9] + prefixe[10]) > kPi)
                for (int k = 0; k < 3; ++k) {
                    c.u[k] = -c.u[k];
                    c.v[k] = -c.v[k];
                }
            for (int k = 0; k < 3; ++k) std::swap(c.u[k], c.v[k]);
        }
        WriteCourbe(code, couche, c, prefixe);
        ecrit = true;
        break;
    }
    }
    if (!ecrit) {
        m_ecrivain.Abandonne();
        return echec;
    }
    m_ecrivain.WriteInt(drapeau);
    // This count is written before the loops are read, so the loop below must write an edge count
    // for each of them, even 0.
    m_ecrivain.WriteInt(boucles);
    // Reading the surface moved the reader away, so the face is sought again and its first two
    // 0x900 properties are passed over; the following ones describe the loops.
    if (l.SeekEntity(face) != 0 || l.FindProperty(0x900) != 0 || l.FindProperty(0x900) != 0) {
        // A face without its boundary would leave the records after it unreadable.
        m_ecrivain.Abandonne();
        return echec;
    }
    for (int b = 0; b < boucles; ++b) {
        std::vector<int32_t> aretes;
        if (l.FindProperty(0x900) == 0) {
            int16_t entete[2] = {};
            const int mots = l.LongueurPropriete();
            if (mots > 2 && ReadWords(2, entete) == 2 && uint16_t(entete[0]) == 0xA015) {
                // The length is in words, two of them the header, and an index takes as many words
                // as the precision: 10 words in precision 2 make 4 edges.
                aretes.resize(size_t((mots - 2) / l.GetPrecision()));
                // Shortened to what was really read, so that the count written next matches the
                // list.
                aretes.resize(size_t(l.ReadValues(LecteurCadds::Entiers, int(aretes.size()), aretes.data())));
            }
        }
        m_ecrivain.WriteInt(int32_t(aretes.size()));
        // WriteEdge reads on from the current position, so edges must be taken in list order. One
        // that fails has written nothing, and a 0 stands in its place to keep the count true.
        for (int32_t arete : aretes)
            if (!WriteEdge(face, arete)) m_ecrivain.WriteInt(0);
    }
    return 0;
}

// Reads the next edge curve after the reader's position and writes it as a NURBS curve. All checks
// come before the first write, as DecodeFace relies on false meaning that nothing was written.
bool DecodeurCadds::WriteEdge(int face, int arete)
{
    LecteurCadds& l = m_lecteur;
    int16_t mots[8] = {};
    if (l.FindProperty(0x540) != 0 || ReadWords(8, mots) < 6) return false;
    const int degre = mots[0], n = mots[1], drapeau = mots[5];
    double intervalle[2] = {0.0, 1.0};
    if (n < 1 || l.FindProperty(0xBE0) != 0 || ReadReals(2, intervalle) != 2) return false;
    if (l.FindProperty(0xC20) != 0) return false;
    std::vector<double> noeuds(size_t(l.NombreReels()));
    ReadReals(int(noeuds.size()), noeuds.data());
    if (l.FindProperty(0x580) != 0) return false;
    // Words per pole in units of the precision, which tells whether a weight is stored. For 4
    // poles in precision 2, a length of 48 gives 6, so three reals a pole, and 32 gives 4, so two.
    // n is known to be at least 1 here.
    const int taille = l.LongueurPropriete() / (l.GetPrecision() * n);
    const int parPole = taille == 6 ? 3 : 2;
    // The counts must be those of a NURBS curve, or its record would not be readable.
    if (degre < 1 || n < degre + 1 || noeuds.size() != size_t(n + degre - 1) || l.NombreReels() < parPole * n)
        return false;
    std::vector<double> poles(size_t(4 * n));
    for (int i = 0; i < n; ++i) {
        // The third value is preset to 1 and is overwritten only when the pole has a weight.
        double p[3] = {0.0, 0.0, 1.0};
        ReadReals(parPole, p);
        poles[size_t(4 * i)] = p[0];
        poles[size_t(4 * i + 1)] = p[1];
        // The edge has two coordinates, so z is 0 and the weight moves to the fourth place that
        // the record expects.
        poles[size_t(4 * i + 2)] = 0.0;
        poles[size_t(4 * i + 3)] = parPole == 3 ? p[2] : 1.0;
    }
    // Without the flag the curve covers its whole knot range, though the interval property must
    // still be there.
    if (drapeau != 1) {
        intervalle[0] = noeuds.front();
        intervalle[1] = noeuds.back();
    }
    // This head opens a written edge, where a failed one has a single 0, and ties the curve to its
    // face and edge index.
    const int32_t tete[3] = {0x1000002, face, arete};
    m_ecrivain.WriteInts(tete, 3);
    m_ecrivain.WriteNurbsCurve(0x400, l.couche, degre, int(noeuds.size()), noeuds.data(), n, poles.data(), intervalle,
                               nullptr);
    return true;
}
