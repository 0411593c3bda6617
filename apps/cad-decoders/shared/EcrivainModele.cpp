/*
 * Writes decoded CAD entities to a binary stream as records, each a code and layer followed by its
 * values. PutEntity picks the method for an entity's code and calls itself for group members and
 * for the parts of trimmed surfaces; curves meet in EcritCourbe, which chooses the record code
 * from the surface the curve serves. While an Enregistrement is alive, bytes gather in m_tampon,
 * and the outermost one sends them to the file or drops them if a value was not finite. A failed
 * file write sets m_erreur, after which Ecrit refuses everything.
 */
#include "apps/cad-decoders/shared/EcrivainModele.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

#include "apps/cad-decoders/shared/VecteursPolynomes.h"

namespace {

struct NomCode {
    int code;
    const char* nom;
};

// The codes are in decimal here and in hexadecimal further down: 33794 is the 0x8402 of a spline
// curve used as the first curve of a ruled surface.
constexpr NomCode kNoms[] = {
    {0, "NULL"},         {1, "POINT"},           {2, "LINE"},
    {4, "ARC"},          {8, "CONIC"},           {16, "CPOLE"},
    {33, "SPOLE"},       {37, "CURVE"},          {49, "PATCH"},
    {64, "CPLANE"},      {128, "NCPLANE"},       {256, "FACET"},
    {512, "STRING"},     {768, "PLAN"},          {1024, "NSPLINE"},
    {2048, "NSURF"},     {2304, "GROUP"},        {4096, "VSURF"},
    {4098, "V_LINE"},    {4100, "V_ARC"},        {4104, "V_CONIC"},
    {4112, "V_CPOLE"},   {8192, "RSURF"},        {8194, "R_LINE"},
    {8196, "R_ARC"},     {8200, "R_CONIC"},      {8208, "R_CPOLE"},
    {16384, "TSURF"},    {16386, "TV_LINE"},     {16392, "TV_CONIC"},
    {16416, "T_SPOLE"},  {16433, "T_PATCH"},     {16642, "TR_LINE"},
    {16648, "TR_CONIC"}, {16898, "TC_LINE"},     {16904, "TC_CONIC"},
    {17152, "T_PLAN"},   {18432, "T_NSURF"},     {32768, "CSUR"},
    {32770, "C_LINE"},   {32772, "C_ARC"},       {32776, "C_CONIC"},
    {32784, "C_CPOLE"},  {33794, "RULED_CURVE"}, {33795, "TRULED_CURVE"},
    {33797, "R_CURVE"},  {33798, "TV_CURVE"},    {33799, "V_CURVE"},
};

// Record codes of a curve by context: plain, tabulated, revolution, ruled first curve; each
// context pair is (plain, trimmed). 0 where the curve has no record in that context.
struct CodesCourbe {
    // The entity code of the curve, which is the search key of CodesDe.
    int genre;
    int simple;
    int tabule[2];
    int revolution[2];
    int reglee[2];
};

// Trimmed codes follow no single offset from the plain ones (0x1002 gives 0x4052, 0x2400 gives
// 0x4452), so both are listed. The zeros of the spline curve make EcritCourbe refuse it on
// tabulated and revolved surfaces.
constexpr CodesCourbe kCodesCourbes[] = {
    {kEntLigne, 2, {0x1002, 0x4052}, {0x2002, 0x4152}, {0x8002, 0x4252}},
    {kEntConique, 8, {0x1008, 0x4058}, {0x2008, 0x4158}, {0x8008, 0x4258}},
    {kEntCourbeSpline, 37, {0, 0}, {0, 0}, {0x8402, 0x8453}},
    {kEntNurbsCourbe, 1024, {0x1400, 0x4450}, {0x2400, 0x4452}, {0x8400, 0x4451}},
};

// A null result also serves as the test that a code is not one of the curves EcritCourbe can
// write; PutRuledSurface, AreteInscriptible and SurfaceInscriptible rely on it.
const CodesCourbe* CodesDe(int genre)
{
    for (const CodesCourbe& c : kCodesCourbes)
        if (c.genre == genre) return &c;
    return nullptr;
}

// Only the top byte of the status decides: 0x01000000 and 0x01020304 both give true, 0x02000000
// gives false. The shift is done on an unsigned value so that a negative status brings in no sign
// bits.
bool EstBlanc(int statut) { return ((unsigned(statut) >> 24) & 0xffu) == 1u; }

} // namespace

// An unlisted code still gives a printable text, so callers can pass the result straight to
// printf.
const char* EntityName(int code)
{
    for (const NomCode& n : kNoms)
        if (n.code == code) return n.nom;
    return "INCONNU";
}

EcrivainModele::EcrivainModele(FILE* sortie, Version version) : m_sortie(sortie), m_version(version) {}

// Only the outermost object starts a buffer; nested ones just raise the depth. A group and its
// members therefore form one unit: a single value that is not finite in one member keeps the whole
// group out of the file.
EcrivainModele::Enregistrement::Enregistrement(EcrivainModele& ecrivain, int code) : m_ecrivain(ecrivain)
{
    if (m_ecrivain.m_profondeur++ > 0) return;
    m_ecrivain.m_codeEnregistrement = code;
    m_ecrivain.m_nonFini = false;
    m_ecrivain.m_tampon.clear();
}

// The depth is lowered first because Ecrit looks at it: at zero the bytes go to the file, above
// zero they would be added to the buffer again. An entity that produced nothing has an empty
// buffer, and Ecrit leaves the file untouched.
EcrivainModele::Enregistrement::~Enregistrement()
{
    EcrivainModele& e = m_ecrivain;
    if (--e.m_profondeur > 0) return;
    std::string tampon;
    tampon.swap(e.m_tampon);
    if (!e.m_nonFini) {
        e.Ecrit(tampon.data(), tampon.size());
        return;
    }
    // The drop is counted in m_nonEcrits and is no write error, so the entities after it are still
    // written.
    e.m_nonFini = false;
    ++e.m_nonEcrits;
    if (e.m_codeEnregistrement != 0)
        std::printf("ERROR : entity %s (%d) holds a value that is not a finite number, not written !!!\n",
                    EntityName(e.m_codeEnregistrement), e.m_codeEnregistrement);
}

// Inside an Enregistrement, true only means that the bytes are in memory; a failure of the file
// itself shows when the outermost one closes. After a failure nothing more is written, so no later
// record follows a broken one.
bool EcrivainModele::Ecrit(const void* donnees, size_t taille)
{
    if (m_erreur || !m_sortie) return false;
    if (taille == 0) return true;
    if (m_profondeur > 0) {
        m_tampon.append(static_cast<const char*>(donnees), taille);
        return true;
    }
    // Flushing at each write makes a failure such as a full disk appear here and not when the file
    // is closed. m_octets counts only the bytes that passed both calls.
    if (std::fwrite(donnees, 1, taille, m_sortie) != taille || std::fflush(m_sortie) != 0) {
        m_erreur = true;
        return false;
    }
    m_octets += taille;
    return true;
}

// Values are narrowed to float before they are written. A value that is not finite does not stop
// the call: the record is completed in the buffer and dropped as a whole by the outermost
// Enregistrement.
bool EcrivainModele::PutFloats(const double* valeurs, int nombre)
{
    if (nombre <= 0) return !m_erreur;
    std::vector<float> simples(static_cast<size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
        simples[size_t(i)] = float(valeurs[i]);
        // The test is on the float, not on the double, so that a finite value too large for a
        // float, such as 1e39, is caught too.
        if (!std::isfinite(simples[size_t(i)])) m_nonFini = true;
    }
    return Ecrit(simples.data(), simples.size() * sizeof(float));
}

bool EcrivainModele::PutInts(const int32_t* valeurs, int nombre)
{
    if (nombre <= 0) return !m_erreur;
    return Ecrit(valeurs, size_t(nombre) * sizeof(int32_t));
}

// Coordinates: with the units scale when asked; weights are never part of these groups.
bool EcrivainModele::PutCoordonnees(const double* valeurs, int nombre, bool echelonne)
{
    const double e = echelonne ? Echelle() : 1.0;
    if (e == 1.0) return PutFloats(valeurs, nombre);
    // The scale is applied to a copy, which leaves the caller's entity in its own units and lets
    // it be written again.
    std::vector<double> v(valeurs, valeurs + nombre);
    for (double& x : v) x *= e;
    return PutFloats(v.data(), nombre);
}

// Like the other int methods here, it gives 0 on success and 6 on a failed write.
int EcrivainModele::PutPlaneCount(int nombre)
{
    const int32_t m[2] = {128, nombre};
    return PutInts(m, 2) ? 0 : 6;
}

// The name takes a fixed 20 bytes, "defaut" followed by 14 zeros. The matrix is three rows of
// four: the identity with a zero fourth column.
int EcrivainModele::PutDefaultPlane()
{
    char nom[20] = {};
    std::memcpy(nom, "defaut", 6);
    const double matrice[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    if (!PutInt(64) || !Ecrit(nom, sizeof nom) || !PutFloats(matrice, 12)) return 6;
    return 0;
}

int EcrivainModele::PutPoint(int layer, const EntPoint& point)
{
    return Entete(kEntPoint, layer) && PutCoordonnees(point.p, 3, true) ? 0 : 6;
}

bool EcrivainModele::PayloadLigne(const EntLigne& ligne)
{
    double v[6];
    std::memcpy(v, ligne.a, sizeof ligne.a);
    std::memcpy(v + 3, ligne.b, sizeof ligne.b);
    return PutCoordonnees(v, 6, true);
}

// The scale applies to u and v as well as to c, since their lengths carry the size of the curve
// (PutOffsetSurface changes that size through them). The two angles go out unscaled.
bool EcrivainModele::PayloadConique(const EntConique& c)
{
    double v[9];
    std::memcpy(v, c.c, sizeof c.c);
    std::memcpy(v + 3, c.u, sizeof c.u);
    std::memcpy(v + 6, c.v, sizeof c.v);
    const double angles[2] = {c.a0, c.a1};
    return PutCoordonnees(v, 9, true) && PutFloats(angles, 2);
}

// The segment count comes first, then each segment with its own point count, its two parameters
// and three coordinates per point. One segment of four points gives 1, 4, two parameters and
// twelve coordinates. Only the coordinates are scaled.
bool EcrivainModele::PayloadSpline(const EntCourbeSpline& spline)
{
    if (!PutInt(int32_t(spline.segments.size()))) return false;
    for (const EntSegmentSpline& s : spline.segments) {
        const double t[2] = {s.t0, s.t1};
        if (!PutInt(s.NbPoints()) || !PutFloats(t, 2) || !PutCoordonnees(s.poles.data(), s.NbPoints() * 3, true))
            return false;
    }
    return true;
}

// The first and last knots are left out, and the knot count written is the reduced one. A cubic
// with 4 poles and 8 knots gives the integers 3, 6, 4, then t0 and t1, six knots and sixteen pole
// values.
bool EcrivainModele::PayloadNurbs(const EntNurbsCourbe& nurbs)
{
    const int k = nurbs.NbNoeuds(), n = nurbs.NbPoles();
    // With fewer than two knots there is nothing between the ends; the count stays at 0 instead of
    // going negative.
    const int interieurs = k >= 2 ? k - 2 : 0;
    const int32_t entiers[3] = {nurbs.degre, interieurs, n};
    const double intervalle[2] = {nurbs.t0, nurbs.t1};
    if (!PutInts(entiers, 3) || !PutFloats(intervalle, 2)) return false;
    if (interieurs > 0 && !PutFloats(nurbs.noeuds.data() + 1, interieurs)) return false;
    std::vector<double> poles(nurbs.poles.begin(), nurbs.poles.begin() + size_t(n) * 4);
    // Poles come in fours and the scale touches the first three values: the weight has no unit.
    for (size_t i = 0; i + 3 < poles.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) poles[i + c] *= Echelle();
    return PutFloats(poles.data(), n * 4);
}

// Same layout idea as PayloadNurbs, for two directions and without a parameter interval: six
// integers, the inner knots in U, those in V, then the poles with their weights.
bool EcrivainModele::PayloadNurbsSurface(const EntNurbsSurface& s, bool echelonne)
{
    const int ku = int(s.noeudsU.size()), kv = int(s.noeudsV.size());
    const int iu = ku >= 2 ? ku - 2 : 0, iv = kv >= 2 ? kv - 2 : 0;
    const int32_t entiers[6] = {s.degreU, s.degreV, iu, iv, s.nu, s.nv};
    if (!PutInts(entiers, 6)) return false;
    if (iu > 0 && !PutFloats(s.noeudsU.data() + 1, iu)) return false;
    if (iv > 0 && !PutFloats(s.noeudsV.data() + 1, iv)) return false;
    // A 3 by 4 net takes 3 * 4 * 4 = 48 values. Values beyond that are left out, and the minimum
    // keeps the copy from reading past the end of a shorter vector.
    const size_t nombre = std::min(s.poles.size(), size_t(s.nu) * size_t(s.nv) * 4);
    std::vector<double> poles(s.poles.begin(), s.poles.begin() + nombre);
    const double e = echelonne ? Echelle() : 1.0;
    for (size_t i = 0; i + 3 < poles.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) poles[i + c] *= e;
    return PutFloats(poles.data(), int(poles.size()));
}

// These values stand between the record header and the curve's own values, so EcritCourbe must
// call this right after Entete. The pointer read is the one that belongs to the context's genre
// and must be set by the caller.
bool EcrivainModele::PutPrefixe(const ContexteCourbe& contexte)
{
    switch (contexte.genre) {
    case Contexte::Tabule: {
        const EntSurfTabulee& t = *contexte.tabulee;
        const double v[5] = {t.g[0], t.g[1], t.g[2], t.t0, t.t1};
        return PutFloats(v, 5);
    }
    case Contexte::Revolution: {
        const EntSurfRevolution& r = *contexte.revolution;
        const double v[8] = {r.x[0], r.x[1], r.x[2], r.y[0], r.y[1], r.y[2], r.angle0, r.angle1};
        // Only the origin is a position and takes the scale; the axes and the angles do not.
        return PutCoordonnees(r.o, 3, true) && PutFloats(v, 8);
    }
    // The first curve of a ruled surface is given the fixed interval 0 to 1.
    case Contexte::RegleePremiere: {
        const double v[2] = {0.0, 1.0};
        return PutFloats(v, 2);
    }
    case Contexte::Simple: break;
    }
    return true;
}

// One curve record (line, conic, spline curve or NURBS curve) in its context. False when
// the curve has no record in that context (nothing written) or a write failed.
bool EcrivainModele::EcritCourbe(int layer, int genre, const EntEnregistrement* courbe, const ContexteCourbe& contexte)
{
    const CodesCourbe* codes = CodesDe(genre);
    if (!codes || !courbe) return false;
    const int t = contexte.trimmed ? 1 : 0;
    int code = codes->simple;
    switch (contexte.genre) {
    case Contexte::Tabule: code = codes->tabule[t]; break;
    // An offset curve has its own two codes, whatever the table holds. PutOffsetCurve is the
    // caller that asks for them, with a NURBS curve as base.
    case Contexte::Revolution: code = contexte.offset ? (t ? 0x3063 : 0x3012) : codes->revolution[t]; break;
    case Contexte::RegleePremiere: code = codes->reglee[t]; break;
    case Contexte::Simple: break;
    }
    // This must come before Entete: once a header is written the record can no longer be refused
    // without leaving a code with no values.
    if (code == 0) return false;
    if (!Entete(code, layer) || !PutPrefixe(contexte)) return false;
    // The casts trust genre to match the real type of the record. The default branch can only be a
    // NURBS curve, because CodesDe has already turned away codes outside its four.
    switch (genre) {
    case kEntLigne: return PayloadLigne(*static_cast<const EntLigne*>(courbe));
    case kEntConique: return PayloadConique(*static_cast<const EntConique*>(courbe));
    case kEntCourbeSpline: return PayloadSpline(*static_cast<const EntCourbeSpline*>(courbe));
    default: return PayloadNurbs(*static_cast<const EntNurbsCourbe*>(courbe));
    }
}

int EcrivainModele::PutLine(int layer, const EntLigne& ligne)
{
    return EcritCourbe(layer, kEntLigne, &ligne, {}) ? 0 : 6;
}

int EcrivainModele::PutConic(int layer, const EntConique& conique)
{
    return EcritCourbe(layer, kEntConique, &conique, {}) ? 0 : 6;
}

void EcrivainModele::PutSplineCurve(int layer, const EntCourbeSpline& spline)
{
    EcritCourbe(layer, kEntCourbeSpline, &spline, {});
}

void EcrivainModele::PutNurbsCurve(int layer, const EntNurbsCourbe& nurbs)
{
    EcritCourbe(layer, kEntNurbsCourbe, &nurbs, {});
}

// Both kinds share the count and the points; the vector kind has another code and adds its three
// values at the end.
void EcrivainModele::PutPolyline(int layer, const EntPolyligne& p, bool vecteur)
{
    if (!Entete(vecteur ? kEntPolyligneVecteur : kEntPolyligne, layer) || !PutInt(p.NbPoints()) ||
        !PutCoordonnees(p.points.data(), p.NbPoints() * 3, true))
        return;
    if (vecteur) PutCoordonnees(p.vecteur, 3, true);
}

void EcrivainModele::PutPlane(int layer, const EntPlan& plan, int trimmed)
{
    if (trace) {
        std::printf(" plan-ref %6.3f %6.3f %6.3f\n", plan.o[0], plan.o[1], plan.o[2]);
        std::printf(" u %6.3f %6.3f %6.3f\n", plan.u[0], plan.u[1], plan.u[2]);
        std::printf(" v %6.3f %6.3f %6.3f\n", plan.v[0], plan.v[1], plan.v[2]);
    }
    double v[9];
    std::memcpy(v, plan.o, sizeof plan.o);
    std::memcpy(v + 3, plan.u, sizeof plan.u);
    std::memcpy(v + 6, plan.v, sizeof plan.v);
    if (Entete(trimmed ? 0x4350 : kEntPlan, layer)) PutFloats(v, 9);
}

void EcrivainModele::PutNurbsSurface(int layer, const EntNurbsSurface& surface, int trimmed)
{
    if (Entete(trimmed ? 0x4850 : kEntNurbsSurface, layer)) PayloadNurbsSurface(surface, true);
}

void EcrivainModele::PutPatchGrid(int layer, const EntGrillePatch& grille, int trimmed)
{
    // The order is q, then p, then four parameters and the points. With p = q = 4 that is 3 * 4 *
    // 4 = 48 coordinates, or fewer if the vector is shorter.
    auto patch = [this](const EntPatch& p) {
        const int32_t qp[2] = {p.q, p.p};
        const int nombre = std::min(int(p.points.size()), 3 * p.p * p.q);
        return PutInts(qp, 2) && PutFloats(p.parametres, 4) && PutCoordonnees(p.points.data(), nombre, true);
    };
    // A trimmed grid goes into one record holding all patches, because the boundary written next
    // must belong to a single surface. Untrimmed, each patch is a record of its own.
    if (trimmed) {
        const int32_t ab[2] = {grille.a, grille.b};
        if (!Entete(0x4081, layer) || !PutInts(ab, 2)) return;
        for (const EntPatch& p : grille.patches)
            if (!patch(p)) return;
        return;
    }
    for (const EntPatch& p : grille.patches)
        if (!Entete(33, layer) || !patch(p)) return;
}

// Each pair of neighbouring points gives one tabulated surface on a line: four points give three
// records. With fewer than two points nothing is written and the result is still 0.
int EcrivainModele::PutLineSegments(int layer, const EntPolyligne& p, const EntSurfTabulee& surface, int trimmed)
{
    ContexteCourbe contexte{Contexte::Tabule, &surface, nullptr, trimmed, false};
    for (int i = 0; i + 1 < p.NbPoints(); ++i) {
        EntLigne ligne;
        std::memcpy(ligne.a, &p.points[size_t(i) * 3], sizeof ligne.a);
        std::memcpy(ligne.b, &p.points[size_t(i + 1) * 3], sizeof ligne.b);
        if (!EcritCourbe(layer, kEntLigne, &ligne, contexte)) return 6;
    }
    return 0;
}

void EcrivainModele::PutTabulatedSurface(int layer, const EntSurfTabulee& surface, int trimmed)
{
    const EntRef& g = surface.generatrice;
    if (g.code == kEntPolyligne) {
        PutLineSegments(layer, *g.As<EntPolyligne>(), surface, trimmed);
        return;
    }
    // Spline curves are not in this list, in step with the zeros they have in kCodesCourbes; they
    // end in the message below.
    if (g.code == kEntLigne || g.code == kEntConique || g.code == kEntNurbsCourbe) {
        EcritCourbe(layer, g.code, g.rec.get(), {Contexte::Tabule, &surface, nullptr, trimmed, false});
        return;
    }
    std::printf("ERREUR une VSURF pointant sur une %s non decodee !!!\n", EntityName(g.code));
}

void EcrivainModele::PutRevolvedSurface(int layer, const EntSurfRevolution& surface, int trimmed)
{
    const EntRef& g = surface.generatrice;
    // An offset curve needs extra values after its record, so it does not go straight to
    // EcritCourbe as the other curves do.
    if (g.code == kEntCourbeOffset) {
        PutOffsetCurve(layer, *g.As<EntCourbeOffset>(), surface, trimmed);
        return;
    }
    if (g.code == kEntLigne || g.code == kEntConique || g.code == kEntNurbsCourbe) {
        EcritCourbe(layer, g.code, g.rec.get(), {Contexte::Revolution, nullptr, &surface, trimmed, false});
        return;
    }
    std::printf("ERREUR une RSURF pointant sur une %s non decodee !!!\n", EntityName(g.code));
}

// The offset values follow only a record that was written, so that they never stand in the
// file without a record code before them.
void EcrivainModele::PutOffsetCurve(int layer, const EntCourbeOffset& courbe, const EntSurfRevolution& surface,
                                    int trimmed)
{
    // The base is checked before anything is written, since only a NURBS curve is supported under
    // an offset.
    if (courbe.base.code != kEntNurbsCourbe || courbe.base.Vide()) {
        std::printf("ERREUR une OCURVE pointant sur une %s non decodee !!!\n", EntityName(courbe.base.code));
        return;
    }
    if (!EcritCourbe(layer, kEntNurbsCourbe, courbe.base.rec.get(),
                     {Contexte::Revolution, nullptr, &surface, trimmed, true}))
        return;
    if (PutInts(courbe.entiers, 2)) PutFloats(courbe.valeurs, 9);
}

// The surface is two records in a row: the first curve with the ruled code and its interval, the
// second as a plain curve, even when trimmed. Each curve is checked by itself, so one can be
// written while the other only gives a message; SurfaceInscriptible asks for both.
void EcrivainModele::PutRuledSurface(int layer, const EntSurfReglee& surface, int trimmed)
{
    const EntRef& c1 = surface.courbe1;
    const EntRef& c2 = surface.courbe2;
    if (CodesDe(c1.code) && !c1.Vide())
        EcritCourbe(layer, c1.code, c1.rec.get(), {Contexte::RegleePremiere, nullptr, nullptr, trimmed, false});
    else
        std::printf("ERREUR une CSURF pointant sur une %s non decodee !!!\n", EntityName(c1.code));
    if (CodesDe(c2.code) && !c2.Vide())
        EcritCourbe(layer, c2.code, c2.rec.get(), {});
    else
        std::printf("ERREUR une CSURF pointant sur une %s non decodee !!!\n", EntityName(c2.code));
}

void EcrivainModele::PutOffsetSurface(int layer, EntSurfOffset& surface, int trimmed)
{
    EntRef& base = surface.base;
    if (base.code == kEntNurbsSurface && !base.Vide()) {
        // The distance goes out unscaled, and so do the poles through the false argument below,
        // which keeps the two in the same units.
        const double v[4] = {surface.autres[0], surface.autres[1], surface.autres[2], surface.distance};
        if (Entete(trimmed ? 0x3052 : 0x3001, layer) && PutFloats(v, 4))
            PayloadNurbsSurface(*base.As<EntNurbsSurface>(), false);
        return;
    }
    if (base.code == kEntSurfReglee && !base.Vide()) {
        EntSurfReglee& r = *base.As<EntSurfReglee>();
        // Both conics are checked before either is altered, so a refused surface keeps its values.
        if (r.courbe1.code != kEntConique || r.courbe2.code != kEntConique || r.courbe1.Vide() || r.courbe2.Vide()) {
            std::printf("\nERROR Offset surface entity on CSURF ( %s / %s ) not processed !!!\n",
                        EntityName(r.courbe1.code), EntityName(r.courbe2.code));
            return;
        }
        for (EntRef* c : {&r.courbe1, &r.courbe2}) {
            // The axes are lengthened in the entity itself, which is why surface is not const: it
            // comes out holding the offset curves.
            EntConique& conique = *c->As<EntConique>();
            for (double* axe : {conique.u, conique.v}) {
                const double l = vec_len(axe);
                // A zero axis has no direction to lengthen and would divide by zero.
                if (l == 0.0) continue;
                // With a length of 10 and a distance of 2 the factor is 12 / 10 = 1.2, so the axis
                // ends at 12 in the same direction. The units scale comes later, in
                // PayloadConique.
                for (int i = 0; i < 3; ++i) axe[i] *= (l + surface.distance) / l;
            }
        }
        PutRuledSurface(layer, r, trimmed);
        return;
    }
    std::printf("\nERROR Offset surface entity on %d not processed !!!\n", base.code);
}

// All three curves must be polylines that are present, because PutRollingBall casts them without
// looking again.
bool EcrivainModele::BouleInscriptible(const EntBouleRoulante& b)
{
    for (const EntRef* c : {&b.epine, &b.contact1, &b.contact2})
        if (c->code != kEntPolyligne || c->Vide()) return false;
    return true;
}

// The sign of the radius is dropped. The three polylines follow as records of their own, in the
// order spine, first contact, second contact, which is the order the loop must keep.
void EcrivainModele::PutRollingBall(int layer, const EntBouleRoulante& boule, int trimmed)
{
    if (!BouleInscriptible(boule)) return;
    const double rayon = std::fabs(boule.rayon1);
    if (!Entete(trimmed ? 0x4a00 : kEntBouleRoulante, layer) || !PutFloats(&rayon, 1)) return;
    for (const EntRef* c : {&boule.epine, &boule.contact1, &boule.contact2})
        PutPolyline(layer, *c->As<EntPolyligne>(), false);
}

// The code must match the real type of record, since the casts below depend on it. A case that
// returns is finished, even if it wrote nothing; one that breaks out of the switch ends in the
// message at the bottom.
void EcrivainModele::PutEntity(int layer, int code, EntEnregistrement* record, int trimmed)
{
    if (code == kEntNul) return;
    // It lives until the function returns, so that whatever the switch writes, nested calls
    // included, is kept or dropped together.
    const Enregistrement enregistrement(*this, code);
    if (!record) {
        std::printf("ERROR : entity %s (%d)  not processed at write !!!\n", EntityName(code), code);
        return;
    }
    switch (code) {
    case kEntPoint: PutPoint(layer, *static_cast<EntPoint*>(record)); return;
    case kEntLigne:
    case kEntConique:
    case kEntCourbeSpline:
    case kEntNurbsCourbe: EcritCourbe(layer, code, record, {}); return;
    case kEntGrillePatch: PutPatchGrid(layer, *static_cast<EntGrillePatch*>(record), trimmed); return;
    case kEntPolyligne:
    case kEntPolyligneVecteur:
        PutPolyline(layer, *static_cast<EntPolyligne*>(record), code == kEntPolyligneVecteur);
        return;
    case kEntPlan: PutPlane(layer, *static_cast<EntPlan*>(record), trimmed); return;
    case kEntNurbsSurface: {
        auto* s = static_cast<EntNurbsSurface*>(record);
        // A surface without poles is passed over without a message.
        if (!s->poles.empty()) PutNurbsSurface(layer, *s, trimmed);
        return;
    }
    case kEntGroupe: {
        auto* g = static_cast<EntGroupe*>(record);
        for (EntMembre& m : g->membres) {
            // This skips blanked members only when version is Iges and systeme is 4; otherwise
            // they are written like the rest.
            if (m_version == Version::Iges && systeme == 4 && EstBlanc(m.statut)) continue;
            // For a group on layer 5 with a member on level 2, Iges with systeme 3 writes the
            // member on 5, other settings on 2. Layer 0 does not replace the member's level.
            const int niveau = m_version == Version::Iges && systeme == 3 && layer != 0 ? layer : m.niveau;
            PutEntity(niveau, m.ent, 0);
        }
        return;
    }
    case kEntBouleRoulante:
        // Breaking here, and not returning, makes the refusal visible through the final message;
        // PutRollingBall itself would return silently.
        if (m_version == Version::Iges || !BouleInscriptible(*static_cast<EntBouleRoulante*>(record))) break;
        PutRollingBall(layer, *static_cast<EntBouleRoulante*>(record), trimmed);
        return;
    case kEntSurfTabulee: {
        auto* s = static_cast<EntSurfTabulee*>(record);
        if (!s->generatrice.Vide()) PutTabulatedSurface(layer, *s, trimmed);
        return;
    }
    case kEntSurfRevolution: {
        auto* s = static_cast<EntSurfRevolution*>(record);
        if (!s->generatrice.Vide()) PutRevolvedSurface(layer, *s, trimmed);
        return;
    }
    case kEntSurfOffset: {
        auto* s = static_cast<EntSurfOffset*>(record);
        if (!s->base.Vide()) PutOffsetSurface(layer, *s, trimmed);
        return;
    }
    case kEntSurfTrimmee: {
        auto* s = static_cast<EntSurfTrimmee*>(record);
        // No face number is known on this path, so -1 is passed; PutTrimmedSurface writes 1
        // instead for Iges.
        if (!s->surface.Vide()) PutTrimmedSurface(layer, -1, *s);
        return;
    }
    case kEntSurfReglee: {
        auto* s = static_cast<EntSurfReglee*>(record);
        if (!s->courbe1.Vide() || !s->courbe2.Vide()) PutRuledSurface(layer, *s, trimmed);
        return;
    }
    default: break;
    }
    std::printf("ERROR : entity %s (%d)  not processed at write !!!\n", EntityName(code), code);
}

// Accepts what PutEntity can turn into a record for an edge: the four curves of kCodesCourbes and
// the polyline. If a curve type is added there, this test has to follow, or its edges are left
// out.
bool EcrivainModele::AreteInscriptible(int code, const EntEnregistrement* courbe)
{
    if (!courbe) return false;
    return CodesDe(code) != nullptr || code == kEntPolyligne;
}

// Whether the surface of a trimmed surface gives a record; a trimmed surface whose surface
// writes nothing would leave its boundary in the file without a surface before it.
bool EcrivainModele::SurfaceInscriptible(int code, const EntEnregistrement* s, bool message)
{
    // These answers must stay in step with the Put methods: what is accepted here has to produce
    // its surface record, since PutTrimmedSurface writes the boundary right after it.
    if (!s) return false;
    switch (code) {
    case kEntPlan:
    case kEntGrillePatch: return true;
    case kEntNurbsSurface: return !static_cast<const EntNurbsSurface*>(s)->poles.empty();
    case kEntSurfTabulee: {
        const EntRef& g = static_cast<const EntSurfTabulee*>(s)->generatrice;
        // A polyline of more than two points would give several surface records before
        // one boundary.
        const bool polyligne = g.code == kEntPolyligne && !g.Vide() && g.As<EntPolyligne>()->NbPoints() == 2;
        const bool accepte =
            !g.Vide() && (g.code == kEntLigne || g.code == kEntNurbsCourbe || g.code == kEntConique || polyligne);
        // With Iges and controle only lines and NURBS curves pass, so a conic or even a two-point
        // polyline is refused with a message. Other unsupported curves fall through to accepte and
        // are refused silently.
        if ((m_version == Version::Iges && controle && g.code != kEntLigne && g.code != kEntNurbsCourbe) ||
            (g.code == kEntPolyligne && !polyligne)) {
            if (message) std::printf("%s sur VSURF non decode \n", EntityName(g.code));
            return false;
        }
        return accepte;
    }
    case kEntSurfRevolution: {
        const EntRef& g = static_cast<const EntSurfRevolution*>(s)->generatrice;
        // With Iges and controle this stops offset curves, which the lines further down would
        // accept if their base is a NURBS curve.
        if (m_version == Version::Iges && controle && g.code != kEntLigne && g.code != kEntConique &&
            g.code != kEntNurbsCourbe) {
            if (message) std::printf("%s sur RSURF non decode \n", EntityName(g.code));
            return false;
        }
        if (g.Vide()) return false;
        if (g.code == kEntCourbeOffset)
            return g.As<EntCourbeOffset>()->base.code == kEntNurbsCourbe && !g.As<EntCourbeOffset>()->base.Vide();
        return g.code == kEntLigne || g.code == kEntConique || g.code == kEntNurbsCourbe;
    }
    case kEntBouleRoulante:
        return m_version != Version::Iges && BouleInscriptible(*static_cast<const EntBouleRoulante*>(s));
    case kEntSurfReglee: {
        const auto* r = static_cast<const EntSurfReglee*>(s);
        // Both curves are needed, as the surface is made of one record for each.
        return CodesDe(r->courbe1.code) && !r->courbe1.Vide() && CodesDe(r->courbe2.code) && !r->courbe2.Vide();
    }
    case kEntSurfOffset: {
        const EntRef& b = static_cast<const EntSurfOffset*>(s)->base;
        // Repeats the conditions of PutOffsetSurface: a NURBS surface, or a ruled surface between
        // two conics.
        bool accepte = b.code == kEntNurbsSurface && !b.Vide();
        if (b.code == kEntSurfReglee && !b.Vide()) {
            const auto* r = b.As<EntSurfReglee>();
            accepte = r->courbe1.code == kEntConique && r->courbe2.code == kEntConique && !r->courbe1.Vide() &&
                      !r->courbe2.Vide();
        }
        if (!accepte && message) std::printf("OSURF sur %s non decode \n", EntityName(b.code));
        return accepte;
    }
    default: return false;
    }
}

void EcrivainModele::PutTrimmedSurface(int layer, int face, EntSurfTrimmee& surface)
{
    EntRef* base = &surface.surface;
    // If the surface is itself trimmed, its inner surface is used with the outer boundary, and the
    // inner boundary is not written. Only one level is opened: a third one keeps its trimmed code
    // and is refused by SurfaceInscriptible.
    if (base->code == kEntSurfTrimmee && !base->Vide()) base = &base->As<EntSurfTrimmee>()->surface;
    // Groups the surface, the counts and the edges, so that a bad value in one edge cannot leave a
    // surface in the file without its full boundary.
    const Enregistrement enregistrement(*this, base->code);
    if (!SurfaceInscriptible(base->code, base->rec.get(), true)) return;
    // For Iges the member is set to 1 while the surface and its edges are written. It is restored
    // on the last line, so no return may be added between the two; this is why the loops below use
    // break.
    const double echelleRun = echelle;
    if (m_version == Version::Iges) echelle = 1.0;
    PutEntity(layer, *base, 1);
    // Edges whose curve gives no record are left out, so that the counts match the records.
    std::vector<std::vector<EntArete*>> boucles;
    for (EntBoucle& b : surface.boucles) {
        std::vector<EntArete*> aretes;
        for (EntArete& a : b.aretes)
            if (AreteInscriptible(a.courbe.code, a.courbe.rec.get())) aretes.push_back(&a);
        // A loop that lost all its edges is still kept and written with a count of 0, so the
        // number of loops does not change.
        boucles.push_back(std::move(aretes));
    }
    // After the surface come the face number, the loop count, then for each loop its edge count
    // and edges. For Iges the face number is always 1, whatever the caller passed.
    if (PutInt(m_version == Version::Iges ? 1 : face) && PutInt(int32_t(boucles.size()))) {
        for (auto& aretes : boucles) {
            if (!PutInt(int32_t(aretes.size()))) break;
            for (EntArete* a : aretes) {
                // This break leaves only the current loop; the next PutInt then fails on m_erreur
                // and ends the outer one.
                if (!Ecrit(&a->flag, sizeof a->flag)) break;
                // The two identifiers are present only if the flag written just before has this
                // bit, and not for Iges.
                if (m_version != Version::Iges && (a->flag & kAreteIdentifiants)) {
                    const int32_t ids[2] = {a->id1, a->id2};
                    PutInts(ids, 2);
                }
                PutEntity(layer, a->courbe, 1);
            }
        }
    }
    echelle = echelleRun;
}
