/*
 * Keeps the table of named APT entities, sorts a statement's tokens into declared slots, moves
 * points through the current transformation, solves plane line and circle problems, and writes
 * motion records. The plane geometry works on plain arrays; the rest shares k.apt. A statement is
 * read in a fixed order: DeclareArguments, then AnalyseArguments, then Argument for a wanted word.
 * The moves end in EcritMouvementApt, which records the target and then makes it the kernel's tool
 * point.
 */
#include "legacy/decoder/EntitesApt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/ItemsAffichage.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"

namespace {

constexpr double PI = 3.14159265358979323846;

void Moins(const float* a, const float* b, float* o)
{
    for (int i = 0; i < 3; ++i) o[i] = a[i] - b[i];
}

// A motion record of the kernel's current target.
void EcritMouvementApt(NoyauAncien& k, int mode, const float* point)
{
    EnregistrementTrajet* e = nullptr;
    NouvelEnregistrement(k, &e);
    if (!e) return;
    e->genre = ENR_MOUVEMENT;
    e->code = int16_t(mode);
    e->outil = int16_t(k.etat.entreeOutil >= 0 ? k.etat.numerosOutils[k.etat.entreeOutil] : 0);
    std::memcpy(e->valeurs, point, 3 * sizeof(float));
    e->bloc = k.apt.ligneBande;
    // The old tool point has to be saved before the next line overwrites it.
    std::memcpy(k.etat.pointPrecedent, k.etat.pointOutil, 3 * sizeof(float));
    std::memcpy(k.etat.pointOutil, point, 3 * sizeof(float));
}

} // namespace

// A name already in the table keeps its index, but its kind is replaced and its data reset to
// taille zeros. When memory runs out the run is marked stopped and *indice is not written. Growing
// the table can move the entities, so hold an index across a call, not a reference.
int CreeEntiteNommee(NoyauAncien& k, const char* nom, int genre, size_t taille, int* indice)
{
    std::vector<EntiteNommee>& t = k.apt.entites;
    const std::string n = nom ? nom : "";
    int i = -1;
    for (size_t j = 0; j < t.size(); ++j)
        if (t[j].nom == n) i = int(j);
    try {
        if (i < 0) {
            if (t.capacity() == t.size()) t.reserve(t.size() + 1000);
            t.push_back(EntiteNommee{n, genre, {}});
            i = int(t.size()) - 1;
        }
        t[size_t(i)].genre = genre;
        t[size_t(i)].donnees.assign(taille, 0.0f);
    } catch (const std::bad_alloc&) {
        JournalFormat(k, "%s", TextePp(k, i < 0 ? PP_VARIABLES_NOMMEES_SANS_MEMOIRE : PP_ENTITES_APT_SANS_MEMOIRE));
        k.apt.arrete = 1;
        return 1;
    }
    *indice = i;
    return 0;
}

int ChercheEntite(NoyauAncien& k, const char* nom)
{
    if (!nom || !*nom) return -1;
    for (size_t i = 0; i < k.apt.entites.size(); ++i)
        if (k.apt.entites[i].nom == nom) return int(i);
    return -1;
}

void AnnonceEntite(NoyauAncien& k, int i)
{
    if (i < 0 || size_t(i) >= k.apt.entites.size()) return;
    const EntiteNommee& e = k.apt.entites[size_t(i)];
    char t[200];
    std::snprintf(t, sizeof t, "%s (%d)", e.nom.c_str(), e.genre);
    k.apt.annonces.push_back(t);
    // The entity is shown as a display item of the trace: a point, a line, an arc (centre,
    // radius, start and end angles), a pole curve or surface (their counts, then the poles)
    // or a frame, its data as the entity holds them.
    if (e.genre >= 1 && e.genre <= 6) TraceItem(k, AjouteItemAffichage(k, e.nom.c_str(), e.genre, e.donnees));
}

// Each pair is a word and the most numbers its slot takes. Clearing first ends the pointers
// Argument gave before; slots past the 25th are dropped.
void DeclareArguments(NoyauAncien& k, std::initializer_list<std::pair<int, int>> slots)
{
    k.apt.arguments.clear();
    for (const auto& s : slots)
        if (k.apt.arguments.size() < 25) k.apt.arguments.push_back(ArgumentApt{s.first, s.second, 0, -1, {}});
}

// Numbers go to the slot opened last, and a word token opens its own. With slots {0, 2} and
// {JETON_POINT, 1}, the numbers 5, 7, 9 put 5 and 7 in slot 0 and report 9 as too many.
void AnalyseArguments(NoyauAncien& k)
{
    EtatApt& a = k.apt;
    const InstructionApt& s = a.instruction;
    if (a.arguments.empty()) {
        JournalFormat(k, "%s %s", TextePp(k, PP_INSTRUCTION_SANS_ARGUMENT), s.texte.c_str());
        return;
    }
    ArgumentApt* ouvert = nullptr;
    // Slot 0 takes the numbers ahead of the first word; it counts as found even when none come.
    for (ArgumentApt& x : a.arguments)
        if (x.mot == 0) ouvert = &x, x.trouve = 1;
    for (int i = 0; i < s.nombre; ++i) {
        const int t = s.types[i];
        if (t == JETON_NOMBRE) {
            if (ouvert && int(ouvert->valeurs.size()) < ouvert->maximum)
                ouvert->valeurs.push_back(s.valeurs[i]);
            else
                JournalFormat(k, "%s %g", TextePp(k, PP_TROP_D_ARGUMENTS), double(s.valeurs[i]));
            continue;
        }
        ArgumentApt* slot = nullptr;
        for (ArgumentApt& x : a.arguments)
            if (x.mot == t) slot = &x;
        if (!slot) {
            JournalFormat(k, "%s %d", TextePp(k, PP_TROP_D_ARGUMENTS), t);
            // Closing the slot keeps the numbers after an undeclared word from landing in the
            // previous one.
            ouvert = nullptr;
            continue;
        }
        slot->trouve = 1;
        // An entity reference carries its table index as a float; one that no int holds becomes
        // -1.
        if (t > 10000) slot->entite = EntierLu(s.valeurs[i], -1);
        ouvert = slot;
    }
}

const ArgumentApt* Argument(NoyauAncien& k, int mot)
{
    for (const ArgumentApt& x : k.apt.arguments)
        if (x.mot == mot && x.trouve) return &x;
    return nullptr;
}

// Rotates, then translates. The first point is done whatever n is, so in and out must hold three
// floats even for a smaller n. Going through q lets out be the same array as in.
void AppliqueTransformationApt(NoyauAncien& k, const float* in, float* out, int n)
{
    for (int p = 0; p + 2 < n || p == 0; p += 3) {
        float q[3];
        Mat33Vecteur(k.apt.rotation, in + p, q);
        for (int i = 0; i < 3; ++i) out[p + i] = q[i] + k.apt.translation[i];
        if (n < 3) break;
    }
}

void TransformeDirection(NoyauAncien& k, const float* in, float* out, int n)
{
    for (int p = 0; p + 2 < n; p += 3) {
        float q[3];
        Mat33Vecteur(k.apt.rotation, in + p, q);
        std::memcpy(out + p, q, sizeof q);
    }
}

// Undoes AppliqueTransformationApt: the translation comes off first, then the inverse rotation
// applies. A rotation without an inverse gives the position back unchanged.
void PointProgramme(NoyauAncien& k, const float* position, float* out, int n)
{
    float inverse[9];
    if (Mat33Inverse(k.apt.rotation, inverse) != 0) {
        std::memcpy(out, position, size_t(n) * sizeof(float));
        return;
    }
    for (int p = 0; p + 2 < n; p += 3) {
        float d[3];
        Moins(position + p, k.apt.translation, d);
        Mat33Vecteur(inverse, d, out + p);
    }
}

void ComposeTransformation(NoyauAncien& k, const float* m)
{
    // The matrix's rotation applies after the current transformation.
    float r[9] = {m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]}, nr[9], t[3];
    Mat33Produit(k.apt.rotation, r, nr);
    const float mt[3] = {m[3], m[7], m[11]};
    // The matrix's shift is turned by the rotation still in force: with a quarter turn taking X to
    // Y, (10, 0, 0) adds (0, 10, 0). So the new rotation waits in nr and is stored last.
    Mat33Vecteur(k.apt.rotation, mt, t);
    for (int i = 0; i < 3; ++i) k.apt.translation[i] += t[i];
    std::memcpy(k.apt.rotation, nr, sizeof nr);
}

// Takes both as endless lines; Z comes from a. For (0,0)-(10,0) and (4,-5)-(4,5), det is 100 and t
// is 0.4, giving (4, 0). Parallel or zero-length lines return 1 with out untouched.
int IntersecteDroitesApt(const float* a, const float* b, float* out)
{
    const double d1x = a[3] - a[0], d1y = a[4] - a[1], d2x = b[3] - b[0], d2y = b[4] - b[1];
    const double det = d1x * d2y - d1y * d2x;
    if (std::fabs(det) < 1e-9) return 1;
    const double t = ((b[0] - a[0]) * d2y - (b[1] - a[1]) * d2x) / det;
    out[0] = float(a[0] + t * d1x);
    out[1] = float(a[1] + t * d1y);
    out[2] = a[2];
    return 0;
}

void DecaleDroite(const float* l, float d, int cote, float* out)
{
    float dx = l[3] - l[0], dy = l[4] - l[1];
    const float n = std::sqrt(dx * dx + dy * dy);
    std::memcpy(out, l, 6 * sizeof(float));
    if (n < 0.001f) return;
    dx /= n, dy /= n;
    // +1 and -1: left and right of the direction; +2 and -2: towards +Y (or +X) and away.
    float nx = -dy, ny = dx;
    float s = cote == -1 ? -1.0f : 1.0f;
    if (cote == 2 || cote == -2) {
        const float v = std::fabs(ny) > std::fabs(nx) ? ny : nx;
        // The larger component of the left normal decides the sign. For a line running towards -X
        // that normal is (0, -1), so side 2 gets s = -1 and moves towards +Y.
        s = (v >= 0.0f) == (cote == 2) ? 1.0f : -1.0f;
    }
    for (int i = 0; i < 2; ++i) {
        out[3 * i] += s * d * nx;
        out[3 * i + 1] += s * d * ny;
    }
}

int DecaleDroiteContact(const float* l, float d, const float* depuis, float* out)
{
    float dx = l[3] - l[0], dy = l[4] - l[1];
    const float n = std::sqrt(dx * dx + dy * dy);
    if (n < 0.001f) return 1;
    const float nx = -dy / n, ny = dx / n;
    // A point lying on the line itself counts as being on its left.
    const float cote = (depuis[0] - l[0]) * nx + (depuis[1] - l[1]) * ny >= 0.0f ? 1.0f : -1.0f;
    std::memcpy(out, l, 6 * sizeof(float));
    for (int i = 0; i < 2; ++i) out[3 * i] += cote * d * nx, out[3 * i + 1] += cote * d * ny;
    return 0;
}

// With r 20 and d 5, a start 12 from the centre gives 15; one at 20 or beyond gives 25.
float RayonDecale(const float* c, float r, const float* depuis, float d)
{
    const float dist = std::hypot(depuis[0] - c[0], depuis[1] - c[1]);
    return dist < r ? r - d : r + d;
}

int CentreTangent(const float* p, const float* l, float r, int choix, float* out)
{
    // The centres at distance r from the line (on the side of the choice) and r from the point.
    float moved[6];
    DecaleDroite(l, r, choix == -1 || choix == -2 ? -1 : 1, moved);
    const float dx = moved[3] - moved[0], dy = moved[4] - moved[1];
    const float n = std::sqrt(dx * dx + dy * dy);
    if (n < 0.001f) return 1;
    const float ux = dx / n, uy = dy / n;
    const float fx = p[0] - moved[0], fy = p[1] - moved[1];
    const float t = fx * ux + fy * uy;
    // h2 is the squared distance from the point to the shifted line. For the line (0,0)-(10,0),
    // point (3,2) and r 5, t is 3, h2 is 9 and s is 4: choice 1 gives the centre (7,5), choice 2
    // gives (-1,5).
    const float h2 = fx * fx + fy * fy - t * t;
    if (h2 > r * r + 1e-6f) return 1;
    const float s = std::sqrt(std::max(0.0f, r * r - h2));
    const float u = std::abs(choix) == 2 ? t - s : t + s;
    out[0] = moved[0] + u * ux, out[1] = moved[1] + u * uy, out[2] = p[2];
    return 0;
}

// A mode other than rapid, an arc mode included, gives a linear move here.
void MouvementSimple(NoyauAncien& k)
{
    EcritMouvementApt(k, k.etat.mode == MODE_RAPIDE ? MODE_RAPIDE : MODE_LINEAIRE, k.apt.cible);
}

void MouvementBout(NoyauAncien& k)
{
    EcritMouvementApt(k, k.etat.mode == MODE_RAPIDE ? MODE_RAPIDE : MODE_LINEAIRE, k.apt.cible);
}

void MouvementCycle1(NoyauAncien& k) { EcritMouvementApt(k, MODE_LINEAIRE, k.apt.cible); }

void MouvementCycle2(NoyauAncien& k) { EcritMouvementApt(k, MODE_RAPIDE, k.apt.cible); }

// u and v = n x u span the arc's plane, so the start must lie square to the axis from the centre
// for v to have length r. A null axis or a radius under 0.001 writes nothing.
void MouvementArcApt(NoyauAncien& k, const float* c, const float* axe, const float* a, const float* b)
{
    float u[3], w[3], n[3];
    Moins(a, c, u);
    Moins(b, c, w);
    std::memcpy(n, axe, sizeof n);
    if (Vect3Normalise(n) != 0) return;
    const float r = Vect3Norme(u);
    if (r < 0.001f) return;
    // The angle from the start to the end about the axis, counter-clockwise, in (0, 2 pi].
    float v[3];
    Vect3Vectoriel(n, u, v);
    double angle = std::atan2(double(Vect3Scalaire(w, v)) / r, double(Vect3Scalaire(w, u)) / r);
    // atan2 gives -pi to pi: an end at -90 degrees becomes 270, and an end on the start becomes a
    // full turn.
    if (angle <= 1e-6) angle += 2.0 * PI;
    const int pas = ArcNombrePas(float(angle), r, 0.01f, 2);
    EnregistrementTrajet* d = nullptr;
    NouvelEnregistrement(k, &d);
    if (d) {
        d->genre = ENR_ARC;
        d->valeurs[0] = r, d->valeurs[1] = float(angle), d->valeurs[2] = float(pas);
        d->bloc = k.apt.ligneBande;
    }
    for (int i = 1; i <= pas; ++i) {
        const double t = angle * double(i) / double(pas);
        float p[3];
        for (int j = 0; j < 3; ++j) p[j] = float(c[j] + std::cos(t) * u[j] + std::sin(t) * v[j]);
        // The last step takes b itself, so rounding does not shift the point the next move starts
        // from.
        if (i == pas) std::memcpy(p, b, sizeof p);
        EcritMouvementApt(k, MODE_ARC_ANTIHORAIRE, p);
    }
}

void FermeCycle(NoyauAncien& k)
{
    k.apt.cycle = 0;
    // The values go to -1, not to the 0 they hold in a new state.
    std::fill(std::begin(k.apt.cycleValeurs), std::end(k.apt.cycleValeurs), -1.0f);
}
