/*
 * Converts between axis registers and the tool point on the part, solves the rotary head angles
 * for a tool direction, and works out rotary targets and step counts. AxesVersPointOutil goes from
 * registers to point (linear axes, head and tool offset, table chain, machine shift and matrix),
 * and PointOutilVersAxes undoes those stages in reverse. Vectors are rows multiplied on the left
 * of matrices. Parameters named valeurs start at register 1 and those named rotatifs at register
 * 4, so callers pass valeurs + 3. Machine tables come from k.machine and current positions from
 * k.etat, which some functions also change.
 */
#include "legacy/kernel/CinematiqueNoyau.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"

namespace {

constexpr float PI_F = 3.14159265358979323846f;
constexpr float DEG = PI_F / 180.0f;

DescriptionMachineNoyau& M(NoyauAncien& k) { return k.machine; }

// The value of a rotary register: 5 reads rotatifs[1]. Registers below 4 or past the table give 0,
// so an element that a linear axis moves, or none, does not turn.
float Valeur(const float* rotatifs, int registre)
{
    return registre >= 4 && registre <= NB_REGISTRES_CHAINE ? rotatifs[registre - 4] : 0.0f;
}

// v turned about the unit direction d by theta degrees (right hand).
void Tourne(const float* d, float theta, const float* v, float* out)
{
    // Splits v into a part along d and a part across it, with e and f spanning the plane across d.
    // For d = Z, v = X and 90 degrees, e is Y and f is X, which gives Y. d must be a unit vector.
    float e[3];
    Vect3Vectoriel(d, v, e);
    // When v lies along d, or is very short, the cross product gives no usable direction; v is
    // then returned as it is.
    if (Vect3Norme(e) < 0.001f) {
        std::memcpy(out, v, 3 * sizeof(float));
        return;
    }
    Vect3Normalise(e);
    float f[3];
    Vect3Vectoriel(e, d, f);
    const float b = Vect3Scalaire(v, f), c = Vect3Scalaire(v, d);
    const float s = std::sin(theta * DEG), co = std::cos(theta * DEG);
    // The result is gathered in a local array because callers pass the same array for v and out.
    float r[3];
    for (int i = 0; i < 3; ++i) r[i] = b * (s * e[i] + co * f[i]) + c * d[i];
    std::memcpy(out, r, sizeof r);
}

float Angle(const ElementMachine& e, const float* rotatifs) { return Valeur(rotatifs, e.type) * e.rapport; }

// The rotation matrix (rows) of turning by theta degrees about d.
void Rotation(const float* d, float theta, float* R)
{
    static const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The rows are the turned unit vectors, so multiplying a row vector by R turns it.
    for (int i = 0; i < 3; ++i) Tourne(d, theta, id + 3 * i, R + 3 * i);
}

// The first table axis, false when the machine has no table chain, the index is out of range or
// the element is absent.
bool T1(NoyauAncien& k, const ElementMachine** t)
{
    DescriptionMachineNoyau& m = M(k);
    if (!m.chaineTable || m.premiereTable < 0 || m.premiereTable >= NB_ELEMENTS_MACHINE) return false;
    *t = &m.tables[m.premiereTable];
    return (*t)->present != 0;
}

// The second table axis exists when the chain ends after it starts. This does not look at the
// first axis, so callers combine both answers.
bool T2(NoyauAncien& k, const ElementMachine** t)
{
    DescriptionMachineNoyau& m = M(k);
    if (!m.chaineTable || m.derniereTable <= m.premiereTable || m.derniereTable >= NB_ELEMENTS_MACHINE) return false;
    *t = &m.tables[m.derniereTable];
    return (*t)->present != 0;
}

// Station placement by the head axes: origin + h1 + h2 + own axis (no tool).
void PlacementStation(NoyauAncien& k, const float* rotatifs, float* out, float* H2)
{
    // Uses station 0, whose origin comes back in o, so the separate station origin is zero and
    // stays out of the sum. H2 is handed back for turning tool vectors by the same head angles.
    float o[3], H1[9], h1[3], h2[3], orientation[9], propre[3], origine[3];
    PlacementRotatif(k, 0, rotatifs, o, H1, h1, H2, h2, orientation, propre, origine);
    for (int i = 0; i < 3; ++i) out[i] = o[i] + h1[i] + h2[i] + propre[i];
}

} // namespace

void ChaineAxeApplique(NoyauAncien&, const ElementMachine& axe, const float* v, const float* rotatifs, int sens,
                       float* out)
{
    // An absent element or one without an axis leaves the vector unchanged. Otherwise sens is 1 to
    // apply the axis and -1 to undo it; pivots are the caller's business.
    if (!axe.present || Vect3Norme(axe.axe) < 0.001f) {
        std::memcpy(out, v, 3 * sizeof(float));
        return;
    }
    Tourne(axe.axe, float(sens) * Angle(axe, rotatifs), v, out);
}

namespace {

// A point turned about each table axis's pivot as read, in order, by a direction.
void TourneTables(NoyauAncien& k, const float* p, const float* rotatifs, int sens, float* out)
{
    float q[3] = {p[0], p[1], p[2]};
    const ElementMachine* t1 = nullptr;
    const ElementMachine* t2 = nullptr;
    const bool a = T1(k, &t1), b = T2(k, &t2);
    const ElementMachine* ordre[2] = {a ? t1 : nullptr, a && b ? t2 : nullptr};
    // Undoing goes through the first axis and then the second, so applying has to take them the
    // other way round; otherwise ChaineInverse would not bring back the point given to
    // ChaineDirecte.
    if (sens > 0) std::swap(ordre[0], ordre[1]);
    for (const ElementMachine* t : ordre) {
        if (!t) continue;
        float r[3];
        // The pivot is taken off before the turn and put back after it, so the point turns about
        // the pivot and not about the origin.
        for (int i = 0; i < 3; ++i) r[i] = q[i] - t->positionLue[i];
        ChaineAxeApplique(k, *t, r, rotatifs, sens, r);
        for (int i = 0; i < 3; ++i) q[i] = r[i] + t->positionLue[i];
    }
    std::memcpy(out, q, sizeof q);
}

} // namespace

// The table chain as seen from the part: undone about the first table axis (its pivot as
// read), then about the second; a point in machine coordinates becomes one in the table's.
void ChaineDirecte(NoyauAncien& k, const float* p, const float* rotatifs, float* out)
{
    TourneTables(k, p, rotatifs, -1, out);
}

// Brings a point from the table's coordinates back to the machine's; with the same rotary values
// it undoes ChaineDirecte.
void ChaineInverse(NoyauAncien& k, const float* p, const float* rotatifs, float* out)
{
    TourneTables(k, p, rotatifs, 1, out);
}

// The frame of the chain: ChaineDirecte(p) = p M - t.
void ChaineRepere(NoyauAncien& k, const float* rotatifs, float* R, float* t)
{
    static const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float zero[3] = {0, 0, 0};
    float o[3];
    // The chain is a rotation plus a shift, so four points describe it: the image of the origin
    // gives the shift, and the images of the unit points less that give the rows. Without a table
    // axis R is the identity and t is zero.
    ChaineDirecte(k, zero, rotatifs, o);
    for (int i = 0; i < 3; ++i) {
        float q[3];
        ChaineDirecte(k, id + 3 * i, rotatifs, q);
        for (int j = 0; j < 3; ++j) R[3 * i + j] = q[j] - o[j];
    }
    for (int j = 0; j < 3; ++j) t[j] = -o[j];
}

// Moves an element by the registers it depends on; v starts at register 1, so v[6] to v[8] are
// registers 7 to 9. Coefficients 0 to 2 go with X, Y, Z, then three for each output coordinate.
// With c[0] = c[3] = 1 and the rest 0, X = 10 and register 7 = 2 give out[0] = 12.
void DeplacementElement(const ElementMachine& e, const float* v, float* out)
{
    const int* c = e.coefficients;
    out[0] = v[0] * float(c[0]) + v[6] * float(c[3]) + v[7] * float(c[4]) + v[8] * float(c[5]);
    out[1] = v[1] * float(c[1]) + v[6] * float(c[6]) + v[7] * float(c[7]) + v[8] * float(c[8]);
    out[2] = v[2] * float(c[2]) + v[6] * float(c[9]) + v[7] * float(c[10]) + v[8] * float(c[11]);
}

void PointChaineOutil(NoyauAncien& k, const float* valeurs, float* out)
{
    DescriptionMachineNoyau& m = M(k);
    // The index is clamped so that a description without a tool chain still reads a valid element.
    const int i = std::clamp(m.premierOutil, 0, NB_ELEMENTS_MACHINE - 1);
    DeplacementElement(m.axes[i], valeurs, out);
    for (int j = 0; j < 3; ++j) out[j] += m.axes[0].position[j];
}

void AxeLineaireChaine(NoyauAncien& k, const float* rotatifs, float* out)
{
    const DescriptionMachineNoyau& m = M(k);
    out[0] = out[1] = out[2] = 0.0f;
    const int r = m.axeLineaireChaine[0];
    // Register 0 means that the chain has no linear axis, and the shift stays zero.
    if (r <= 0) return;
    const int c = std::clamp(m.axeLineaireChaine[1], 0, 2);
    // The values handed here start at register 4; a linear register below reads from before.
    out[c] = float(m.axeLineaireChaine[2]) * rotatifs[r - 4];
}

// Gives the linear position from the three axis values and the coupling to registers 4 to 6. The
// linear values are a parameter of their own, so CorrectionLineaire can try others than those in
// valeurs. PointOutilVersAxes solves this same formula, and the two must change together.
void LineairesVersPosition(NoyauAncien& k, const float* lineaires, const float* valeurs, float* out)
{
    const DescriptionMachineNoyau& m = M(k);
    for (int i = 0; i < 3; ++i) {
        const AxeLineaireNoyau& a = m.lineaires[i];
        out[i] = a.rapport * lineaires[i] - a.decalage + float(a.couplage[0]) * valeurs[3] +
                 float(a.couplage[1]) * valeurs[4] + float(a.couplage[2]) * valeurs[5];
    }
}

// Places a station under the two head axes. H1 is the first head's rotation and H2 that of both,
// h1 and h2 are their positions so turned, and propre is the travel of the station's own axis. The
// origin of station 0 is returned apart in origine0, whichever station is asked for.
void PlacementRotatif(NoyauAncien& k, int s, const float* rotatifs, float* origine0, float* H1, float* h1, float* H2,
                      float* h2, float* orientation, float* propre, float* origine)
{
    DescriptionMachineNoyau& m = M(k);
    std::memcpy(origine0, m.stations[0].origine, 3 * sizeof(float));
    const ElementMachine& t0 = m.tetes[0];
    const ElementMachine& t1 = m.tetes[1];
    if (t0.present) {
        Rotation(t0.axe, Angle(t0, rotatifs), H1);
        Vect3FoisMat33(t0.position, H1, h1);
    } else {
        Mat33Identite(H1);
        h1[0] = h1[1] = h1[2] = 0.0f;
    }
    if (t1.present) {
        float R[9];
        Rotation(t1.axe, Angle(t1, rotatifs), R);
        // With row vectors, R times H1 turns first by the second head and then by the first, which
        // carries it.
        Mat33Produit(R, H1, H2);
        Vect3FoisMat33(t1.position, H2, h2);
    } else {
        std::memcpy(H2, H1, 9 * sizeof(float));
        h2[0] = h2[1] = h2[2] = 0.0f;
    }
    s = std::clamp(s, 0, NB_STATIONS - 1);
    const StationOutil& st = m.stations[s];
    Mat33Produit(st.orientation, H2, orientation);
    float e[3] = {0, 0, 0};
    // A station's own linear axis is read from the current state, since rotatifs begins at
    // register 4; a rotary one comes from the values passed in.
    if (st.registrePropre > 0) {
        const float v =
            st.registrePropre <= 3 ? k.etat.axes[st.registrePropre - 1] : Valeur(rotatifs, st.registrePropre);
        e[std::clamp(st.composantePropre, 0, 2)] = float(st.signePropre) * v;
    }
    Vect3FoisMat33(e, H2, propre);
    // Station 0 gives zero because its origin is already in origine0 and would otherwise count
    // twice.
    if (s == 0)
        origine[0] = origine[1] = origine[2] = 0.0f;
    else
        Vect3FoisMat33(st.origine, H2, origine);
}

// Index 0 is used on the way from the part point into the chain and index 1 on the way back, so
// the two matrices must be inverses for the conversions to agree.
const float* MatriceMachine(NoyauAncien& k, int laquelle) { return M(k).matrices[laquelle ? 1 : 0]; }

void AxeTourneVecteur(NoyauAncien& k, int n, const float* rotatifs, float* v)
{
    if (n < 0 || n >= NB_ELEMENTS_MACHINE) return;
    const ElementMachine& e = M(k).tetes[n];
    // Skips absent elements, those without a register and those marked as not rotary, so callers
    // can run through the whole table without checking.
    if (!e.present || e.type <= 0 || e.genre == 1) return;
    Tourne(e.axe, Angle(e, rotatifs), v, v);
}

void OutilRepere(NoyauAncien& k, int, const float* rotatifs, float* out)
{
    float R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // Goes from the highest head down to the first, so that a head is applied after the ones it
    // carries. The third row comes out equal to what OutilDirection gives for the same values.
    for (int i = 0; i < 3; ++i)
        for (int n = NB_ELEMENTS_MACHINE - 1; n >= 0; --n) AxeTourneVecteur(k, n, rotatifs, R + 3 * i);
    Mat33Produit(R, MatriceMachine(k, 1), out);
}

void OutilDirection(NoyauAncien& k, int, const float* rotatifs, float* out)
{
    float d[3] = {0, 0, 1};
    for (int n = NB_ELEMENTS_MACHINE - 1; n >= 0; --n) AxeTourneVecteur(k, n, rotatifs, d);
    Vect3FoisMat33(d, MatriceMachine(k, 1), out);
}

// Turns a vector from the part's matrix into the table's frame. No pivot or shift enters, so it
// suits directions; ChaineDirecte handles positions.
void MachineVersTable(NoyauAncien& k, const float* p, const float* rotatifs, float* out)
{
    float q[3];
    Vect3FoisMat33(p, MatriceMachine(k, 0), q);
    const ElementMachine* t1 = nullptr;
    const ElementMachine* t2 = nullptr;
    const bool a = T1(k, &t1), b = T2(k, &t2);
    if (a) ChaineAxeApplique(k, *t1, q, rotatifs, -1, q);
    if (a && b) ChaineAxeApplique(k, *t2, q, rotatifs, -1, q);
    std::memcpy(out, q, sizeof q);
}

void TableVersMachine(NoyauAncien& k, const float* p, const float* rotatifs, float* out)
{
    float q[3] = {p[0], p[1], p[2]};
    const ElementMachine* t1 = nullptr;
    const ElementMachine* t2 = nullptr;
    const bool a = T1(k, &t1), b = T2(k, &t2);
    // The reverse order of MachineVersTable: second axis, first axis, then the matrix.
    if (a && b) ChaineAxeApplique(k, *t2, q, rotatifs, 1, q);
    if (a) ChaineAxeApplique(k, *t1, q, rotatifs, 1, q);
    Vect3FoisMat33(q, MatriceMachine(k, 1), out);
}

// Gives the undone table rotation as matrices: R for both axes with the pivot of the first turned
// by it in T, R2 and T2v for the second alone. Missing axes give the identity and zero.
void TableMatrices(NoyauAncien& k, const float* rotatifs, float* R, float* T, float* R2, float* T2v)
{
    const ElementMachine* t1 = nullptr;
    const ElementMachine* t2 = nullptr;
    const bool a = T1(k, &t1), b = T2(k, &t2);
    static const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (a && b) {
        for (int i = 0; i < 3; ++i) ChaineAxeApplique(k, *t2, id + 3 * i, rotatifs, -1, R2 + 3 * i);
        Vect3FoisMat33(t2->positionLue, R2, T2v);
    } else {
        Mat33Identite(R2);
        T2v[0] = T2v[1] = T2v[2] = 0.0f;
    }
    if (!a) {
        Mat33Identite(R);
        T[0] = T[1] = T[2] = 0.0f;
        return;
    }
    float R1[9];
    for (int i = 0; i < 3; ++i) ChaineAxeApplique(k, *t1, id + 3 * i, rotatifs, -1, R1 + 3 * i);
    Mat33Produit(R1, R2, R);
    float p[3] = {t1->positionLue[0], t1->positionLue[1], t1->positionLue[2]};
    // A linear axis in the table chain moves the first pivot, so its travel is added before the
    // pivot is turned.
    if (M(k).axeLineaireChaine[0] > 0) {
        float l[3];
        AxeLineaireChaine(k, rotatifs, l);
        for (int i = 0; i < 3; ++i) p[i] += l[i];
    }
    Vect3FoisMat33(p, R, T);
}

int AxesMatrices(NoyauAncien& k, const float* rotatifs, float (*matrices)[9], float (*vecteurs)[3])
{
    DescriptionMachineNoyau& m = M(k);
    // Elements outside the table range or absent keep these values, so a caller can use the
    // entries without testing them.
    for (int i = 0; i < NB_ELEMENTS_MACHINE; ++i) {
        Mat33Identite(matrices[i]);
        vecteurs[i][0] = vecteurs[i][1] = vecteurs[i][2] = 0.0f;
    }
    float courante[9];
    Mat33Identite(courante);
    static const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The indices are clamped to the table; an empty range (last before first) runs no turn at
    // all.
    for (int i = std::min(m.derniereTable, NB_ELEMENTS_MACHINE - 1); i >= std::max(m.premiereTable, 0); --i) {
        const ElementMachine& e = m.tables[i];
        if (!e.present) continue;
        float R[9];
        for (int r = 0; r < 3; ++r) ChaineAxeApplique(k, e, id + 3 * r, rotatifs, -1, R + 3 * r);
        Mat33Produit(courante, R, courante);
        std::memcpy(matrices[i], courante, sizeof courante);
        float p[3] = {e.position[0], e.position[1], e.position[2]};
        if (i == 0 && m.axeLineaireChaine[0] > 0) {
            float l[3];
            AxeLineaireChaine(k, rotatifs, l);
            for (int j = 0; j < 3; ++j) p[j] += l[j];
        }
        Vect3FoisMat33(p, courante, vecteurs[i]);
    }
    // The returned index is that of the first table element.
    return std::max(m.premiereTable, 0);
}

// How far the heads carry the tool point away from its place at zero angles, plus the turned tool
// vector when a tool entry is given. Entry -1 asks for the heads alone; a lower entry or genre 1
// gives zero.
void OutilDecalage(NoyauAncien& k, int genre, const int* numeros, int entree, const float* valeurs, float* out)
{
    out[0] = out[1] = out[2] = 0.0f;
    if (entree < -1 || genre == 1) return;
    float H2[9], H2zero[9], p[3], zero[3];
    static const float nuls[NB_REGISTRES_CHAINE] = {};
    PlacementStation(k, valeurs + 3, p, H2);
    // Subtracting the placement at zero values makes the result relative: with the rotary
    // registers at 0 the head part vanishes.
    PlacementStation(k, nuls + 3, zero, H2zero);
    for (int i = 0; i < 3; ++i) out[i] = p[i] - zero[i];
    if (entree < 0 || !numeros) return;
    // The first tool with the wanted number is used; if none has it, the result stays the head
    // displacement alone.
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == numeros[entree]) {
            float v[3], w[3];
            VecteurDecalageOutil(k, i, v);
            Vect3FoisMat33(v, H2, w);
            for (int j = 0; j < 3; ++j) out[j] += w[j];
            return;
        }
}

// Registers to tool point, seen from the part. The stages follow the machine from the linear axes
// outwards to the part, and PointVersChaine with PointOutilVersAxes takes them off in the opposite
// order; a change here needs its counterpart there.
void AxesVersPointOutil(NoyauAncien& k, const int* numeros, int outil, const float* lineaires, const float* valeurs,
                        float* out)
{
    float p[3], o[3];
    LineairesVersPosition(k, lineaires, valeurs, p);
    OutilDecalage(k, 0, numeros, outil, valeurs, o);
    for (int i = 0; i < 3; ++i) p[i] += o[i];
    float q[3];
    ChaineDirecte(k, p, valeurs + 3, q);
    if (M(k).axeLineaireChaine[0] > 0) {
        float l[3];
        AxeLineaireChaine(k, valeurs + 3, l);
        for (int i = 0; i < 3; ++i) q[i] -= l[i];
    }
    for (int i = 0; i < 3; ++i) q[i] -= M(k).decalageMachine[i];
    Vect3FoisMat33(q, MatriceMachine(k, 1), out);
}

// The image of the machine origin through the table chain, the negative of the shift that
// ChaineRepere returns.
void AxesVersPointChaine(NoyauAncien& k, const float* valeurs, float* out)
{
    const float origine[3] = {0, 0, 0};
    ChaineDirecte(k, origine, valeurs + 3, out);
}

void PointVersChaine(NoyauAncien& k, const float* point, const float* valeurs, float* out)
{
    float q[3];
    Vect3FoisMat33(point, MatriceMachine(k, 0), q);
    // The machine shift and the chain's linear travel, subtracted in AxesVersPointOutil after the
    // table turn, are added back before that turn is inverted.
    for (int i = 0; i < 3; ++i) q[i] += M(k).decalageMachine[i];
    if (M(k).axeLineaireChaine[0] > 0) {
        float l[3];
        AxeLineaireChaine(k, valeurs + 3, l);
        for (int i = 0; i < 3; ++i) q[i] += l[i];
    }
    ChaineInverse(k, q, valeurs + 3, out);
}

// Finds the three linear values that put the tool at a point while the rotary values in valeurs
// stay fixed. Writes just out[0] to out[2].
void PointOutilVersAxes(NoyauAncien& k, const int* numeros, int outil, const float* point, const float* valeurs,
                        float* out)
{
    float q[3], o[3];
    PointVersChaine(k, point, valeurs, q);
    OutilDecalage(k, 0, numeros, outil, valeurs, o);
    const DescriptionMachineNoyau& m = M(k);
    for (int i = 0; i < 3; ++i) {
        const AxeLineaireNoyau& a = m.lineaires[i];
        const float c =
            float(a.couplage[0]) * valeurs[3] + float(a.couplage[1]) * valeurs[4] + float(a.couplage[2]) * valeurs[5];
        // Solves q = ratio x - shift + coupling + offset for x. With ratio 2, shift 10, q 30,
        // offset 4 and no coupling, (10 + 30 - 4) / 2 = 18, and back again 36 - 10 + 4 = 30. A
        // ratio of 0 is replaced by 1 to avoid the division.
        out[i] = (a.decalage + q[i] - o[i] - c) / (a.rapport != 0.0f ? a.rapport : 1.0f);
    }
}

// Gives the registers for a target moved by delta, starting from the current ones. Both courants
// and out hold NB_REGISTRES_CHAINE values, and registers not concerned keep their current value.
void AxesPourCible(NoyauAncien& k, const int* numeros, int outil, const float* cible, const float* courants,
                   const float* seconds, const float* delta, float* out)
{
    float travail[NB_REGISTRES_CHAINE];
    std::memcpy(travail, courants, sizeof travail);
    std::memcpy(out, courants, sizeof travail);
    (void)seconds;
    float t[3] = {cible[0], cible[1], cible[2]};
    DescriptionMachineNoyau& m = M(k);
    if (m.polaire) {
        float a[3], b[3];
        Vect3FoisMat33(cible, MatriceMachine(k, 0), a);
        for (int i = 0; i < 3; ++i) a[i] += m.decalageMachine[i];
        Vect3FoisMat33(delta, MatriceMachine(k, 0), b);
        // The register numbers count from 1, hence the - 1. With the default registers 1, 2 and 4,
        // a summed point of (10, 10) gives an angle of 45 degrees for register 4.
        const int r1 = m.registresPolaires[0], r2 = m.registresPolaires[1], rr = m.registresPolaires[2];
        float v = travail[r1 - 1];
        while (v >= 180.0f) v -= 180.0f;
        while (v < 0.0f) v += 180.0f;
        if (!(v >= 89.999f && v <= 90.001f))
            out[rr - 1] = std::atan2(a[r2 - 1] + b[r2 - 1], a[r1 - 1] + b[r1 - 1]) / DEG;
    }
    // Where a line is driven by its own register (or names none), the move shifts the target
    // point; where another register drives it, as 7 to 9 can, the move goes to that register and
    // the point stays.
    for (int i = 0; i < 3; ++i) {
        if (m.lineaires[i].registre == i + 1 || m.lineaires[i].registre == 0)
            t[i] += delta[i];
        else if (m.lineaires[i].registre >= 1 && m.lineaires[i].registre <= NB_REGISTRES_CHAINE)
            out[m.lineaires[i].registre - 1] += delta[i];
    }
    float lin[3];
    // Solved last, because the rotary registers changed above take part in the linear result.
    PointOutilVersAxes(k, numeros, outil, t, out, lin);
    std::memcpy(out, lin, sizeof lin);
}

void CorrectionLineaire(NoyauAncien& k, const int* numeros, int outil, const float* q, const float* position,
                        const float* seconds, float* out)
{
    DescriptionMachineNoyau& m = M(k);
    float lin[3];
    // Locked axes count as 0 here, so that the gap d holds the part of the point they fail to
    // supply.
    for (int i = 0; i < 3; ++i) lin[i] = m.lineaires[i].verrou ? 0.0f : seconds[i];
    float p[3];
    AxesVersPointOutil(k, numeros, outil, lin, position, p);
    float d[3];
    for (int i = 0; i < 3; ++i) d[i] = q[i] - p[i];
    for (int i = 0; i < 3; ++i) {
        out[i] = 0.0f;
        // The coupling is read across the axes: out[i] gathers the gap of each line times its
        // coefficient on register 4 + i. If just the third line has couplage[0] = 1, a gap of (0,
        // 0, 5) gives out[0] = 5.
        for (int j = 0; j < 3; ++j) out[i] += float(m.lineaires[j].couplage[i]) * d[j];
    }
    // Comes after the sums on purpose: an unlocked axis takes its given value in place of the
    // computed one.
    for (int i = 0; i < 3; ++i)
        if (!m.lineaires[i].verrou) out[i] = seconds[i];
}

void AxesRotatifsPourDirection(NoyauAncien& k, const float* direction, float* out)
{
    // Kinematics by the controller's macros are not built here: the kernel's solver answers.
    AxesRotatifsResout(k, direction, out);
}

// Finds the head angles that bring the tool direction (0, 0, 1) onto w0, into out[0] for register
// 4 and so on. The outer heads are solved first so that the direction gets the right angle to the
// next axis; the first head then turns it into place. A second head can reach this in two ways,
// and the second try takes the other one when the first breaks the limits.
void AxesRotatifsResout(NoyauAncien& k, const float* w0, float* out)
{
    DescriptionMachineNoyau& m = M(k);
    for (int essai = 0; essai < 2; ++essai) {
        const float kk = essai == 0 ? 1.0f : -1.0f;
        out[0] = out[1] = out[2] = 0.0f;
        float w[3];
        Vect3FoisMat33(w0, MatriceMachine(k, 0), w);
        float t[3] = {0, 0, 1};
        bool resolu = false;
        float s = 1.0f;
        for (int e = NB_ELEMENTS_MACHINE - 1; e >= 1; --e) {
            const ElementMachine& el = m.tetes[e];
            if (!el.present || el.type < 4) continue;
            const float* a = m.tetes[e - 1].axe;
            const float* d = el.axe;
            // A turn about the parent axis a leaves the component along a unchanged, so this head
            // has to give t the same component along a as w has.
            const float g = Vect3Scalaire(a, d);
            float c[3];
            Vect3Vectoriel(d, a, c);
            int imax = 0;
            for (int i = 1; i < 3; ++i)
                if (std::fabs(c[i]) > std::fabs(c[imax])) imax = i;
            if (c[imax] < 0.0f) s = -1.0f;
            const float mm = Vect3Norme(c);
            float tp[3];
            Vect3ProjettePlan(t, d, tp);
            const int r = el.type;
            // No angle follows when the two axes are parallel or t lies along the head's own axis.
            if (mm > 0.001f && Vect3Norme(tp) > 0.001f) {
                const float rho = Vect3Norme(tp) / mm, u = rho * g * g, delta = rho - u;
                const float aw = Vect3Scalaire(a, w), at = Vect3Scalaire(a, t);
                if (std::fabs(aw - u) <= delta + 0.001f) {
                    // For perpendicular axes u is 0 and delta is the length of tp. With d = Y, a =
                    // Z, t = Z and w = X, aw is 0 and at is 1, so theta is 90 degrees on the first
                    // try and -90 on the second, where the first head then turns by 180.
                    float theta = kk * std::acos(std::clamp((aw - u) / delta, -1.0f, 1.0f));
                    if (std::fabs(at - u) <= delta) theta -= kk * std::acos(std::clamp((at - u) / delta, -1.0f, 1.0f));
                    theta = std::fabs(theta) * s * (theta < 0.0f ? -1.0f : 1.0f);
                    out[r - 4] = el.rapport * theta / DEG;
                    // t is carried along, as the next head down has to start from the direction
                    // already turned.
                    Tourne(d, theta / DEG, t, t);
                    resolu = true;
                    continue;
                }
            }
            // A head that cannot be solved keeps the current value of its register.
            out[r - 4] = k.etat.axes[r - 1];
        }
        const ElementMachine& e0 = m.tetes[0];
        if (!e0.present || e0.type < 4) {
            // Without a rotary first head there is nothing left to adjust: the answer stands if a
            // head was solved or the direction was already right, and otherwise a message is
            // shown.
            if (resolu || (t[0] == w0[0] && t[1] == w0[1] && t[2] == w0[2])) return;
            AfficheMsg(k, 3, TXT_AXES_ROTATIFS_SANS_DIRECTION);
            return;
        }
        const int r0 = e0.type;
        float pw[3], pt[3];
        Vect3ProjettePlan(w, e0.axe, pw);
        Vect3ProjettePlan(t, e0.axe, pt);
        float v = k.etat.axes[r0 - 1];
        // Both vectors are flattened onto the plane across the first axis, where the angle between
        // them is the turn needed. If either vanishes, the direction lies along the axis, any
        // angle would do and the current one is kept.
        if (Vect3Normalise(pw) == 0 && Vect3Normalise(pt) == 0) {
            float ba[3];
            Vect3Vectoriel(pt, pw, ba);
            if (Vect3Norme(ba) > 1e-7f)
                v = std::atan2(Vect3Scalaire(e0.axe, ba), Vect3Scalaire(pw, pt)) * e0.rapport / DEG;
            else
                v = std::acos(std::clamp(Vect3Scalaire(pw, pt), -1.0f, 1.0f)) * e0.rapport / DEG;
        }
        // Picks the equivalent angle nearest the current one: from 350, an answer of 10 becomes
        // 370, a move of 20 and not of 340.
        const float c = k.etat.axes[r0 - 1];
        while (v - c > 180.0f) v -= 360.0f;
        while (v - c < -180.0f) v += 360.0f;
        const float mn = m.limitesMin[r0 - 1], mx = m.limitesMax[r0 - 1];
        // Limits count when the minimum is below the maximum. They take precedence over the
        // nearest turn: with limits 0 and 360, the 370 above goes back to 10.
        if (mn < mx) {
            if (v > mx && v - 360.0f >= mn) v -= 360.0f;
            if (v < mn && v + 360.0f <= mx) v += 360.0f;
        }
        out[r0 - 4] = v;
        if (!(mn < mx) || (v >= mn && v <= mx)) return;
        // After the second try fails as well, out still holds that try's angles and the message
        // tells that they do not fit.
        if (essai == 1) AfficheMsg(k, 3, TXT_AXES_ROTATIFS_SANS_DIRECTION);
    }
}

// Turns a programmed rotary value v into the register value to reach from c, according to the axis
// mode; d is the sense of rotation in the modes that use it. The result may pass 360 or fall below
// 0, because its distance from c carries the direction of travel.
float AngleCible(NoyauAncien& k, int axe, float c, float v, int d)
{
    DescriptionMachineNoyau& m = M(k);
    const TablesDecodeur& dec = k.decodeur;
    if (m.polaire || dec.etatDecodeur == 6) return v;
    const int mode = axe >= 1 && axe <= NB_REGISTRES_CHAINE ? m.modesAxes[axe - 1] : 0;
    auto reduit = [](float x) {
        while (x > 180.0f) x -= 360.0f;
        while (x < -180.0f) x += 360.0f;
        return x;
    };
    // The current angle as the program counts it, without the selected origin's shifts and, when
    // active, the angular shifts. In absolute mode the count starts from 0.
    auto base = [&]() {
        float cp = c;
        if (dec.origineSelection > 0 && dec.origineSelection < 250)
            cp -= dec.origines[dec.origineSelection][3] + dec.origines[dec.origineSelection][4];
        if (m.decalagesActifs) cp -= m.decalagesAngulaires[0] + m.decalagesAngulaires[1];
        if (m.angleAbsolu) cp = 0.0f;
        return cp;
    };
    switch (mode) {
    case 1: {
        if (dec.etatDecodeur == 3 && dec.gCourant == 59) return v;
        const float cp = base();
        float delta = std::fabs(v) - cp;
        // Rounding noise is flattened to 0; a remainder of -0.00005 would otherwise be turned into
        // almost a full turn.
        if (std::fabs(delta) < 0.0001f) delta = 0.0f;
        delta = reduit(delta);
        // With no shifts, c = 350 and v = 10 leave 20 after the reduction: d = 0 or more goes on
        // to 370, a negative d makes it -340 and goes back to 10.
        if (d >= 0 && delta < 0.0f) delta += 360.0f;
        if (d < 0 && delta > 0.0f) delta -= 360.0f;
        return cp + delta;
    }
    case 2: {
        // In this mode 400 added to the angle asks for the negative sense. From c = 100, v = 90
        // goes forwards to 450, while v = 490 goes back to 90.
        float delta = reduit(v >= 400.0f ? v - 400.0f - c : v - c);
        if (v < 400.0f && delta < 0.0f) delta += 360.0f;
        if (v >= 400.0f && delta > 0.0f) delta -= 360.0f;
        return c + delta;
    }
    // v is a length along the roller's edge: on a diameter of 100, 314.159 is one full turn of 360
    // degrees.
    case 3: return v * 360.0f / (PI_F * m.diametreRouleau);
    case 4: {
        const float cp = m.angleAbsolu ? 0.0f : c;
        float delta = v - cp;
        if (std::fabs(delta) < 0.0001f) delta = 0.0f;
        // Takes the shorter way round: from 350, a target of 10 becomes 370.
        return cp + reduit(delta);
    }
    case 5:
        if (m.angleAbsolu) return v;
        // One turn at most is added, so that the target is not behind c in the chosen sense: from
        // 350, 10 becomes 370; in the other sense, from 10, 350 becomes -10.
        if (m.sensRotation == 1) return v < c ? v + 360.0f : v;
        return v > c ? v - 360.0f : v;
    case 6:
    case 7: {
        // Works as mode 1, except that d = 0 keeps the shorter way, and mode 7 reads the sense the
        // other way round.
        const int sens = mode == 7 ? -d : d;
        const float cp = base();
        float delta = std::fabs(v) - cp;
        if (std::fabs(delta) < 0.0001f) delta = 0.0f;
        delta = reduit(delta);
        if (sens > 0 && delta < 0.0f) delta += 360.0f;
        if (sens < 0 && delta > 0.0f) delta -= 360.0f;
        return cp + delta;
    }
    // The value is a step from the current angle.
    case 8: return v + base();
    default: return v;
    }
}

float AngleNormalise(NoyauAncien& k, int axe, float a)
{
    const int mode = axe >= 1 && axe <= NB_REGISTRES_CHAINE ? M(k).modesAxes[axe - 1] : 0;
    // Just modes 1 and 2 are brought into a turn; -10 becomes 350, and 360 itself stays 360.
    if (mode != 1 && mode != 2) return a;
    while (a < 0.0f) a += 360.0f;
    while (a > 360.0f) a -= 360.0f;
    return a;
}

// The number of steps one rotary axis needs between the current and target states: 0 when it does
// not move, 1 below a tenth of a degree, and otherwise a count based on the arc at the larger of
// the two radii.
int PasAxeRotatif(NoyauAncien& k, int r, const float* centre, const float* debut, const float* fin)
{
    if (r < 1 || r > NB_REGISTRES_CHAINE) return 0;
    DescriptionMachineNoyau& m = M(k);
    const float c = k.etat.axes[r - 1];
    // A reference on purpose: the correction below is written back to the target state, so that
    // the move later goes the same way as was counted here.
    float& cible = k.etat.axesCibles[r - 1];
    const int mode = m.modesAxes[r - 1];
    // Across the zero mark the target is put on the near side: from 350 to 10 it becomes 370,
    // which makes 20 degrees to divide and not 340.
    if (!m.sensRotation && !m.angleSimple && mode != 0 && mode != 1) {
        if (c > 270.0f && cible < 90.0f)
            cible += 360.0f;
        else if (c < 90.0f && cible > 270.0f)
            cible -= 360.0f;
    }
    const float delta = std::fabs(c - cible);
    if (delta < 0.001f) return 0;
    const float R = std::max(Vect3Distance(debut, centre), Vect3Distance(fin, centre));
    if (delta < 0.1f) return 1;
    return ArcNombrePas(delta * DEG, R, 0.5f * m.toleranceCorde, int(delta / 10.0f)) + 1;
}

int PasInterpolation(NoyauAncien& k, int* nombre)
{
    DescriptionMachineNoyau& m = M(k);
    int n = 1;
    const ElementMachine& t0 = m.tetes[0];
    const ElementMachine& t1 = m.tetes[1];
    if (t0.present && t0.type >= 4) {
        float a[3], b[3];
        // Entry -1 leaves the tool out, so the radii of the heads are measured on the displacement
        // of the head alone.
        OutilDecalage(k, 0, nullptr, -1, k.etat.axes, a);
        OutilDecalage(k, 0, nullptr, -1, k.etat.axesCibles, b);
        if (m.optionTete == 0)
            for (int i = 0; i < 3; ++i) a[i] -= t0.position[i], b[i] -= t0.position[i];
        auto compte = [&] {
            n = std::max(n, PasAxeRotatif(k, t0.type, t0.position, a, b));
            if (t1.present && t1.type >= 4) n = std::max(n, PasAxeRotatif(k, t1.type, t1.position, a, b));
        };
        if (m.optionTete != 1 && m.optionTete != 3) compte();
        if (t1.present && m.optionTete != 0) compte();
    }
    const ElementMachine* T1e = nullptr;
    if (m.chaineTable && m.tables[m.premiereTable].present) {
        T1e = &m.tables[m.premiereTable];
        float a[3], b[3];
        LineairesVersPosition(k, k.etat.axes, k.etat.axes, a);
        LineairesVersPosition(k, k.etat.axesCibles, k.etat.axesCibles, b);
        // The second table is counted first, and the points are then turned by it, so that the
        // first table's radius is measured where the second has taken them.
        if (m.derniereTable > m.premiereTable && m.tables[m.derniereTable].present) {
            const ElementMachine& T2e = m.tables[m.derniereTable];
            n = std::max(n, PasAxeRotatif(k, T2e.type, T2e.position, a, b));
            ChaineAxeApplique(k, T2e, a, k.etat.axes + 3, 1, a);
            ChaineAxeApplique(k, T2e, b, k.etat.axesCibles + 3, 1, b);
            for (int i = 0; i < 3; ++i) a[i] -= T2e.position[i], b[i] -= T2e.position[i];
        }
        n = std::max(n, PasAxeRotatif(k, T1e->type, T1e->position, a, b));
    }
    if (nombre) *nombre = n;
    return n;
}

// Sets the registers that follow another one. A positive link copies the master's travel and a
// negative one mirrors it: with 50 in the master, a shift of 5, a base of 100 and no origin, link
// 7 gives register 7 the value 145 and link -7 gives it 55. Link 0 leaves the register free.
void RegistresEsclaves(NoyauAncien& k, float* v)
{
    DescriptionMachineNoyau& m = M(k);
    for (int i = 0; i < NB_REGISTRES_CHAINE; ++i) {
        const int l = int(m.liens[i]);
        if (l >= 1 && l <= 9) {
            v[l - 1] = (v[i] - m.decalages1[i] - m.decalages2[i]) + m.bases[l - 1] + m.originesEsclaves[l - 1];
            m.registresEsclaves = 1;
        } else if (l >= -9 && l <= -1) {
            v[-l - 1] = m.bases[-l - 1] - (v[i] - m.decalages1[i] - m.decalages2[i]) + m.originesEsclaves[-l - 1];
            m.registresEsclaves = 1;
        }
    }
}

// Equal limits, such as the two zeros of a fresh description, mean that the axis has none. v must
// hold NB_REGISTRES_CHAINE values.
void BorneAxes(NoyauAncien& k, float* v)
{
    const DescriptionMachineNoyau& m = M(k);
    for (int i = 0; i < NB_REGISTRES_CHAINE; ++i)
        if (m.limitesMin[i] < m.limitesMax[i]) v[i] = std::clamp(v[i], m.limitesMin[i], m.limitesMax[i]);
}

// Recomputes the linear registers for a point with the rotary ones in v and the current tool, then
// applies the limits to the whole array; an axis stopped at a limit no longer brings the tool to
// the point.
void RecalculeAxes(NoyauAncien& k, const float* point, float* v)
{
    float lin[3];
    const int e = k.etat.entreeOutil;
    PointOutilVersAxes(k, k.etat.numerosOutils, e, point, v, lin);
    for (int i = 0; i < 3; ++i) v[i] = lin[i];
    BorneAxes(k, v);
}

void PositionPrecedente(NoyauAncien& k, float* p)
{
    // PlaceEtatCurseur is used for its effect on k.etat, so the whole state is saved here and put
    // back at the end, whether or not a point was found.
    const EtatMachineNoyau sauve = k.etat;
    CurseurTrajet c = k.etatTrajet.courant;
    while (CurseurPrecedent(k, &c)) {
        PlaceEtatCurseur(k, c, nullptr);
        const float* q = k.etat.pointOutil;
        // One coordinate off by 0.001 or more is enough to count as another position. If the path
        // holds none before the cursor, p keeps its value.
        if (std::fabs(q[0] - p[0]) >= 0.001f || std::fabs(q[1] - p[1]) >= 0.001f || std::fabs(q[2] - p[2]) >= 0.001f) {
            std::memcpy(p, q, 3 * sizeof(float));
            break;
        }
    }
    k.etat = sauve;
}

// Copies b into a, and returns 1, for a movement that is not a rapid and that changes the point.
// The comparison is exact, so a repeated point is dropped but the smallest difference counts; a
// null element gives 0.
int PointCopieSiMouvement(const void* element, float* a, const float* b)
{
    const EnregistrementTrajet* e = static_cast<const EnregistrementTrajet*>(element);
    if (!e || e->genre != ENR_MOUVEMENT || e->code == MODE_RAPIDE) return 0;
    if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) return 0;
    std::memcpy(a, b, 3 * sizeof(float));
    return 1;
}
