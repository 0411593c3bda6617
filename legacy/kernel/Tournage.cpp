/*
 * Replays the decoded path against one slot's object and keeps the list of stock polygons that the
 * cuts leave behind. TournageSimule clears the list, adds the uncut stock, then walks the records,
 * carrying spindle, offset and direction from one to the next; TournageCoupe takes the last state,
 * subtracts the hull swept by the tool and appends the result. That order matters, since a cut
 * without a first state does nothing. The display functions later choose a state by the path
 * element stored in it and mesh it if the cut had not. The states sit in a growing vector, so a
 * pointer to one holds only until the next is added.
 */
#include "legacy/kernel/Tournage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/containers/NCListeS.h"
#include "engines/zbuffer/tooltable/ZBProfilOutil.h"
#include "geometry/profiles/DifferenceSections.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "platform/win32/WinFile.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Null for a slot outside the table; the functions below turn that into an early return.
ObjetNoyau* Objet(NoyauAncien& k, int slot)
{
    return slot >= 0 && slot < NB_SLOTS_OBJETS ? &k.slots.objets[slot] : nullptr;
}

// Splits the coordinates into the turning axis u and the two cross axes in ascending order. The
// sign is dropped, so -1 and 1 both give 0, 1, 2; a code other than 1 or 2 in size, zero included,
// means the third axis.
void Axes(int code, int* u, int* a, int* b)
{
    switch (std::abs(code)) {
    case 1: *u = 0, *a = 1, *b = 2; break;
    case 2: *u = 1, *a = 0, *b = 2; break;
    default: *u = 2, *a = 0, *b = 1; break;
    }
}

// The convex hull of points (u, r), counter-clockwise, closed.
std::vector<float> Enveloppe(std::vector<std::array<float, 2>> p)
{
    // Sorting by u then r is what the two hull passes rely on, and it brings equal points together
    // so that unique can remove them.
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    // Fewer than three distinct points enclose nothing; the empty result makes TournageCoupe give
    // up the cut.
    if (p.size() < 3) return {};
    auto croix = [](const std::array<float, 2>& o, const std::array<float, 2>& a, const std::array<float, 2>& b) {
        // Positive when o, a, b turn left. The passes drop a point on zero as well, so points in
        // the middle of a straight side do not stay in the hull.
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
    };
    std::vector<std::array<float, 2>> h(2 * p.size());
    size_t k = 0;
    // Lower chain, walked towards increasing u.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && croix(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Upper chain, walked back to the first point. The bound t keeps its removals from eating into
    // the finished lower chain.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && croix(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k);
    std::vector<float> r;
    for (const auto& q : h) r.push_back(q[0]), r.push_back(q[1]);
    return r; // the last point repeats the first
}

// Twice the signed area of a polygon (u, r): positive counter-clockwise.
double AireSignee(const std::vector<float>& p)
{
    double a = 0.0;
    const size_t n = p.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        // The index wraps, so an open polygon is closed here; on a closed one the extra term joins
        // two equal points and adds zero. The square (0,0) (1,0) (1,1) (0,1) gives 2.
        const size_t j = (i + 1) % n;
        a += double(p[2 * i]) * p[2 * j + 1] - double(p[2 * j]) * p[2 * i + 1];
    }
    return a;
}

// Reverses the order of the points of a polygon (u, r).
void Renverse(std::vector<float>& p)
{
    // Whole points are swapped, u with u and r with r. A closed polygon stays closed, because its
    // equal first and last points trade places.
    const size_t n = p.size() / 2;
    for (size_t i = 0; i < n / 2; ++i) {
        std::swap(p[2 * i], p[2 * (n - 1 - i)]);
        std::swap(p[2 * i + 1], p[2 * (n - 1 - i) + 1]);
    }
}

// The engine's section of a polygon, counter-clockwise as its difference walks them.
NCProfil2D Section(std::vector<float> p)
{
    // The polygon is taken by value, so the caller's copy keeps its own direction.
    if (AireSignee(p) < 0.0) Renverse(p);
    NCProfil2D s;
    for (size_t i = 0; i + 1 < p.size(); i += 2) s.AjouteSommet(NCProfil2DElement(p[i], p[i + 1]), 1e-5f);
    // The section must end on its first point. The next line checks that the closing point is
    // really there and otherwise appends it directly.
    if (s.GetNombre() > 0) s.AjouteSommet(s.At(0), 0.0f);
    if (s.GetNombre() > 1 && !s.At(s.GetNombre() - 1).IsProche(s.At(0), 1e-6f)) *s.AjouteElement() = s.At(0);
    return s;
}

// Flattens a section to u, r pairs, the layout used by the states and by ProfilAjoutePoint.
std::vector<float> Points(const NCProfil2D& s)
{
    std::vector<float> r;
    for (UINT i = 0; i < s.GetNombre(); ++i) r.push_back(s.At(i).x), r.push_back(s.At(i).y);
    return r;
}

// The polygon starting at its point of smallest u, closed again.
void RepartDuMinimum(std::vector<float>& p)
{
    if (p.size() < 4) return;
    // The closing copy goes before the rotation, or it would end up as a double point in the
    // middle of the outline.
    if (p[0] == p[p.size() - 2] && p[1] == p.back()) p.resize(p.size() - 2);
    size_t m = 0;
    // m advances by two, so the rotation never splits a pair. (3,0) (1,0) (2,5) (3,0) becomes
    // (1,0) (2,5) (3,0) (1,0); of several equal minima the first is taken.
    for (size_t i = 2; i + 1 < p.size(); i += 2)
        if (p[i] < p[m]) m = i;
    std::rotate(p.begin(), p.begin() + long(m), p.end());
    p.push_back(p[0]);
    p.push_back(p[1]);
}

// Builds the solid of revolution of a state, unless the turning display is off. States hold an
// axis index from 0 to 2 while the mesher is given a code from 1 to 3, hence the added one.
void MailleEtat(NoyauAncien& k, EtatTournage& e, int axe)
{
    if (!k.slots.afficheTournage) return;
    ObjetMaillageRevolution(k, &e.maillage, axe + 1, int(e.points.size() / 2), e.points.data(), 0);
}

} // namespace

EtatTournage* TournageEtatAjoute(NoyauAncien& k, int slot, int element)
{
    ObjetNoyau* o = Objet(k, slot);
    if (!o) return nullptr;
    try {
        // Room is added a hundred states at a time. Growing moves the states, so pointers and
        // references obtained earlier must not be used after this call.
        if (o->etats.capacity() == o->etats.size()) o->etats.reserve(o->etats.size() + 100);
        o->etats.emplace_back();
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported and becomes a null result, which ends the cut or the
        // first state without an exception leaving the function.
        AfficheMsg(k, 2, TXT_MEMOIRE_ETATS_TOURNAGE);
        return nullptr;
    }
    // The tag is the path element that made the state; the display functions compare it with the
    // simulated position.
    o->etats.back().element = element;
    return &o->etats.back();
}

int TournageEtatInitial(NoyauAncien& k, int slot, int* iu, int* i2, int* i3)
{
    ObjetNoyau* o = Objet(k, slot);
    EtatTournage* e = TournageEtatAjoute(k, slot, 0);
    if (!o || !e) return 0;
    // Kind 6 carries its own profile. Other kinds start as a rectangle taken from the bounding box
    // of their mesh.
    if (o->genre == 6) {
        Axes(o->axe, iu, i2, i3);
        const int n = o->NombreProfil();
        for (int i = 0; i < n; ++i) {
            // A negative axis negates u, which would flip the turning direction of the outline, so
            // the points are also read backwards. Positions 0, 5, 10 become -10, -5, 0.
            const int j = o->axe < 0 ? n - 1 - i : i;
            e->points.push_back(o->axe < 0 ? -o->profil[size_t(2 * j)] : o->profil[size_t(2 * j)]);
            e->points.push_back(o->profil[size_t(2 * j + 1)]);
        }
    } else {
        Axes(o->genre, iu, i2, i3);
        // The kind itself serves as the axis code here. The radius is the upper bound of the box
        // on the first cross axis, measured from zero.
        const float a = o->maillage.min[*iu], b = o->maillage.max[*iu], r = o->maillage.max[*i2];
        // Closed and counter-clockwise, starting at the lowest u as RepartDuMinimum leaves later
        // states.
        e->points = {a, 0, b, 0, b, r, a, r, a, 0};
    }
    e->axe = *iu;
    MailleEtat(k, *e, *iu);
    // The result is the display flag, not a success mark: zero is also returned when no state
    // could be added.
    return k.slots.afficheTournage;
}

// Appends a point while keeping the outline short. The point must not lie inside the state's own
// vector, which may move between the two additions at the end.
void ProfilAjoutePoint(EtatTournage* e, const float* p)
{
    std::vector<float>& v = e->points;
    const size_t n = v.size() / 2;
    if (n >= 1 && std::fabs(v[2 * n - 2] - p[0]) < 0.0001f && std::fabs(v[2 * n - 1] - p[1]) < 0.0001f) return;
    if (n >= 2) {
        const float* a = &v[2 * n - 4];
        const float* b = &v[2 * n - 2];
        const float c = (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
        // c is twice the area of the triangle made by the last two points and the new one. When it
        // is nearly zero the middle point is replaced: (0,0) (5,0) followed by (10,0) leaves (0,0)
        // (10,0).
        if (std::fabs(c) < 0.0001f) v.resize(v.size() - 2);
    }
    v.push_back(p[0]);
    v.push_back(p[1]);
}

// Solves A + s(B - A) = C + t(D - C). With A (0,0), B (10,0), C (4,-1), D (4,1) the determinant is
// 20, s is 0.4, t is 0.5 and the point is (4,0). The outputs are written only when 1 is returned.
int CroiseSegments(const float* A, const float* B, const float* C, const float* D, float* point, float* s, float* t,
                   int* cote)
{
    const float du = D[0] - C[0], dr = D[1] - C[1], bu = B[0] - A[0], br = B[1] - A[1];
    const float det = dr * bu - du * br;
    // Parallel segments count as not crossing, even when they overlap. The determinant grows with
    // both lengths, so two very short edges can fall under the limit too.
    if (std::fabs(det) < 0.0002f) return 0;
    const float cu = C[0] - A[0], cr = C[1] - A[1];
    const float ss = (dr * cu - du * cr) / det;
    const float tt = (br * cu - bu * cr) / det;
    // The slight slack accepts a crossing exactly on an end point, so a shared vertex may be found
    // on both of its edges.
    if (ss < -0.0001f || ss > 1.0001f || tt < -0.0001f || tt > 1.0001f) return 0;
    *cote = det >= 0.0f ? 1 : 0;
    // The point uses the unclamped fraction. The returned fractions are kept just inside 0 and 1,
    // so that edge index plus fraction still names the right edge.
    point[0] = A[0] + ss * bu;
    point[1] = A[1] + ss * br;
    *s = std::clamp(ss, 0.0001f, 0.9999f);
    *t = std::clamp(tt, 0.0001f, 0.9999f);
    return 1;
}

// Adds up the angles under which the edges are seen from p: a full turn when the contour surrounds
// it, about zero when it does not. The polygon must repeat its first point, as no closing edge is
// added.
int PointHorsContour(int n, const float* poly, const float* p)
{
    double somme = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double a[2] = {poly[2 * i] - p[0], poly[2 * i + 1] - p[1]};
        const double b[2] = {poly[2 * i + 2] - p[0], poly[2 * i + 3] - p[1]};
        const double la = std::hypot(a[0], a[1]), lb = std::hypot(b[0], b[1]);
        // A point on a vertex counts as outside; its angle would be undefined.
        if (la < 0.0001 || lb < 0.0001) return 1;
        const double c = a[0] * b[1] - a[1] * b[0];
        // Nearly zero sine with opposite directions means that p lies on the edge between both
        // ends, which also counts as outside.
        if (std::fabs(c / la / lb) < 0.0001 && a[0] * b[0] + a[1] * b[1] < 0.0) return 1;
        somme += std::atan2(c, a[0] * b[0] + a[1] * b[1]);
    }
    return std::fabs(somme) < PI / 2 ? 1 : 0;
}

int PointAvance(NoyauAncien& k, const float* a, const float* b, float* out)
{
    float d[3];
    Vect3Difference(a, b, d);
    const float l = Vect3Norme(d);
    // Too short to give a direction; out is left unwritten and TournageSimule starts from the
    // previous point instead.
    if (l < 0.001f) return 0;
    const float pas = std::max(0.1f, k.zb.ZBToleranceOutil);
    // The step is at least 0.1, more when the tool tolerance is larger, and is capped at the whole
    // of d.
    for (int i = 0; i < 3; ++i) out[i] = a[i] + d[i] * std::min(1.0f, pas / l);
    return 1;
}

std::vector<float> SectionOutilTournage(NoyauAncien& k, const CoupeTournage& c)
{
    int indice = -1;
    // The search goes on after a match, so the last entry with this number wins.
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == c.outil) indice = i;
    if (indice < 0) return {};
    const OutilAncien& o = k.outils.outils[size_t(indice)];
    // Only tools of family 30 give a section; for others the empty result means that nothing is
    // cut.
    if (FamilleGenre(o.genre) != 30) return {};
    // The insert with its nose corner at the tool point, its body away from the axis and
    // behind the point along u.
    const float taille = o.champ05 > 0.0f ? o.champ05 : 10.0f;
    // The nose radius is limited to half the size and a negative orientation is taken as zero.
    // With size 10, a radius of 6 becomes 5.
    std::vector<float> contour = ZBContourPlaquette(k.zb, o.genre, std::min(o.rayonCoin, taille / 2), taille,
                                                    o.orientation >= 0.0f ? o.orientation : 0.0f);
    if (contour.size() < 6) return {};
    float umin = 1e30f, rmin = 1e30f;
    for (size_t i = 0; i + 1 < contour.size(); i += 2)
        umin = std::min(umin, contour[i]), rmin = std::min(rmin, contour[i + 1]);
    std::vector<std::array<float, 2>> points;
    for (const float* p : {c.debut, c.fin}) {
        // The sign brings the tool's side of the axis to positive radii: with signe -1, a cross
        // position of -20 gives r = 20.
        const float u = p[c.indiceU], r = c.signe * p[c.indiceCote];
        for (size_t i = 0; i + 1 < contour.size(); i += 2)
            points.push_back({u + contour[i] - umin, r + contour[i + 1] - rmin});
    }
    // For a convex insert moved in a straight line, the hull of both ends is exactly the area
    // swept.
    return Enveloppe(points);
}

int TournageCoupe(NoyauAncien& k, const CoupeTournage& c, std::vector<IntersectionTournage>& tampon)
{
    ObjetNoyau* o = Objet(k, c.slot);
    if (!o || o->etats.empty()) return 0;
    const std::vector<float> T = SectionOutilTournage(k, c);
    if (T.size() < 6) return 0;
    // The last state is the stock, so successive cuts add up.
    const std::vector<float> S = o->etats.back().points;
    tampon.clear();
    // The search stops at 500 crossings, the room reserved by TournageSimule, so the buffer does
    // not grow during a cut.
    for (size_t i = 0; i + 3 < S.size() && tampon.size() < 500; i += 2)
        for (size_t j = 0; j + 3 < T.size() && tampon.size() < 500; j += 2) {
            IntersectionTournage x;
            float s, t;
            if (CroiseSegments(&S[i], &S[i + 2], &T[j], &T[j + 2], x.point, &s, &t, &x.cote)) {
                x.positionBrut = float(i / 2) + s;
                x.positionOutil = float(j / 2) + t;
                tampon.push_back(x);
            }
        }
    // The outlines must cross at least twice for a cut; otherwise the stock stays as it is and no
    // state is added.
    if (tampon.size() < 2) return 0;
    // The buffer is left ordered from the far end of the tool outline back. The difference itself
    // works from the two polygons, not from these crossings.
    std::sort(tampon.begin(), tampon.end(), [](const IntersectionTournage& a, const IntersectionTournage& b) {
        return a.positionOutil != b.positionOutil ? a.positionOutil > b.positionOutil : a.positionBrut > b.positionBrut;
    });
    // The stock minus the swept section, by the engine's difference of sections.
    NCProfil2D a = Section(S), b = Section(T);
    NCListeS<NCProfil2D> morceaux;
    try {
        DifferenceSections(a, b, morceaux, 0.0001f);
    } catch (int) {
        // A failure thrown by the difference counts as no cut; nothing has been appended yet.
        return 0;
    }
    std::vector<std::vector<float>> pieces;
    // The pieces keep the turning direction of the stock's profile.
    const bool horaire = AireSignee(S) < 0.0;
    for (NCNoeudListeS<NCProfil2D>* n = morceaux.GetPremier(); n; n = n->Suivant()) {
        pieces.push_back(Points(n->valeur));
        if (horaire) Renverse(pieces.back());
    }
    // Size here is the number of points, not the area. The first piece becomes the new stock.
    std::sort(pieces.begin(), pieces.end(), [](const auto& x, const auto& y) { return x.size() > y.size(); });
    EtatTournage* e = TournageEtatAjoute(k, c.slot, c.element);
    if (!e) return 0;
    // When nothing is left of the stock, the state is still added, with an empty outline.
    if (pieces.empty()) pieces.push_back({});
    for (size_t i = 0; i + 1 < pieces[0].size(); i += 2) ProfilAjoutePoint(e, &pieces[0][i]);
    RepartDuMinimum(e->points);
    // A second piece is kept for display when the option asks for it; later cuts work on the main
    // piece alone.
    if (k.slots.secondMorceau && pieces.size() > 1) {
        e->second = std::make_unique<EtatTournage>();
        e->aSecond = 1;
        for (size_t i = 0; i + 1 < pieces[1].size(); i += 2) ProfilAjoutePoint(e->second.get(), &pieces[1][i]);
        RepartDuMinimum(e->second->points);
        e->second->axe = c.indiceU;
        if (c.genreMouvement != 2 && c.genreMouvement != 3) MailleEtat(k, *e->second, c.indiceU);
    }
    e->axe = c.indiceU;
    // Movement codes 2 and 3 are not meshed at once; TournageEtatAffiche builds the mesh when such
    // a state is chosen.
    if (c.genreMouvement != 2 && c.genreMouvement != 3) MailleEtat(k, *e, c.indiceU);
    return 1;
}

double VolumeRevolution(const std::vector<float>& p)
{
    // Pappus over the signed area elements of the closed polygon (u, r).
    double v = 0.0;
    for (size_t i = 0; i + 3 < p.size(); i += 2) {
        const double u0 = p[i], r0 = p[i + 1], u1 = p[i + 2], r1 = p[i + 3];
        // Each edge contributes a truncated cone, three times over before the final division. The
        // rectangle from u 0 to 10 with radius 2 sums to 120 in size and gives 40 pi. The outline
        // must be closed, and its direction does not matter.
        v += (u1 - u0) * (r0 * r0 + r0 * r1 + r1 * r1);
    }
    return std::fabs(v) * PI / 3.0;
}

void TournageSimule(NoyauAncien& k, int slot)
{
    ObjetNoyau* o = Objet(k, slot);
    if (!o || o->genre == 0) {
        AfficheMsg(k, 3, TXT_SLOT_SANS_OBJET);
        return;
    }
    PlacementSlot sauves[NB_SLOTS_OBJETS];
    // The placements are saved here and put back at the end, whatever the replay's calls do to
    // them.
    std::copy(std::begin(k.slots.placements), std::end(k.slots.placements), std::begin(sauves));
    // The old states are about to go, so no state may stay marked as shown.
    o->etatAffiche = -1;
    o->etats.clear();
    int iu = 2, i2 = 0, i3 = 1;
    TournageEtatInitial(k, slot, &iu, &i2, &i3);
    const float* origine = k.slots.placements[slot].vecteurs[0];
    int outil = k.etat.entreeOutil >= 0 ? k.etat.numerosOutils[k.etat.entreeOutil] : -1;
    std::vector<IntersectionTournage> tampon;
    tampon.reserve(500);
    TournageTraceInit(k);
    bool tourne = false, precedentExiste = false;
    int cote = i2, typePrecedent = 0;
    float signe = 1.0f, precedent[3] = {}, decalage[3] = {}, direction[3] = {0, 0, 1};
    const std::vector<EnregistrementTrajet>& enr = k.trajet.enregistrements;
    for (int n = 0; n < int(enr.size()); ++n) {
        PompeMessages(k);
        const EnregistrementTrajet& e = enr[size_t(n)];
        if (e.genre == ENR_MOUVEMENT) {
            float r[3];
            // Brings the path position into the object's frame, with the offset in force at this
            // record.
            for (int i = 0; i < 3; ++i) r[i] = e.valeurs[i] - origine[i] + decalage[i];
            bool coupe = false;
            // The first move only sets the starting point, and nothing is cut while turning is
            // off.
            if (precedentExiste && tourne) {
                CoupeTournage c;
                c.slot = slot, c.indiceU = iu, c.indiceCote = cote, c.signe = signe, c.element = n;
                c.repereOutil = nullptr;
                std::memcpy(c.fin, r, sizeof r);
                float depart[3];
                // When a code 1 move follows another kind, its sweep starts a short step along the
                // way, leaving out the spot where the previous move ended. Otherwise it starts at
                // the previous point.
                if (e.code == 1 && typePrecedent != 1 && PointAvance(k, precedent, r, depart)) {
                    std::memcpy(c.debut, depart, sizeof depart);
                    c.genreMouvement = 1;
                } else {
                    std::memcpy(c.debut, precedent, sizeof precedent);
                    c.genreMouvement = e.code;
                }
                c.outil = e.outil;
                coupe = TournageCoupe(k, c, tampon) != 0;
                for (int i = 0; i < k.outils.nombre; ++i) {
                    const OutilAncien& a = k.outils.outils[size_t(i)];
                    // Entries of role 2 linked to this tool cut along the same move with their own
                    // section, each adding a state with the same element.
                    if (a.role != 2 || a.lien < 0 || k.outils.outils[size_t(a.lien)].numero != e.outil) continue;
                    c.outil = a.numero;
                    // The call stands before the "or", so this cut is made even when an earlier
                    // one already succeeded.
                    coupe = TournageCoupe(k, c, tampon) != 0 || coupe;
                }
            }
            // The previous point follows every move, cutting or not.
            std::memcpy(precedent, r, sizeof r);
            precedentExiste = true;
            typePrecedent = e.code;
            if (coupe && e.code == 1) TournageTraceRapide(k, n);
        } else if (e.genre == ENR_FONCTION && e.code == 22) {
            if (e.sousGenre == 0) {
                tourne = int(e.valeurs[0]) != 0;
                if (tourne) {
                    float R[9];
                    OutilRepere(k, outil, k.etat.axes + 3, R);
                    const float* axe = direction;
                    const float s2 = axe[i2], s3 = axe[i3];
                    // The direction must lie along one cross axis; the other one is then the
                    // radius axis. Any oblique direction switches turning off.
                    if (std::fabs(s2) < 0.001f && std::fabs(s3) > 0.999f)
                        cote = i2, signe = s3 < 0 ? -1.0f : 1.0f;
                    else if (std::fabs(s3) < 0.001f && std::fabs(s2) > 0.999f)
                        cote = i3, signe = s2 < 0 ? -1.0f : 1.0f;
                    else
                        tourne = false;
                    // The expected radius axis is the next one in the cycle X, Y, Z, X. Turning
                    // about Z expects X, so a radius along Y changes the sign.
                    const int attendu = iu == 0 ? 1 : (iu == 1 ? 2 : 0);
                    signe *= cote == attendu ? 1.0f : -1.0f;
                }
            } else if (e.sousGenre == 1) {
                // Turning also ends when a record of this kind has a component off the turning
                // axis; switching it on again takes a function 22 record of kind 0.
                if (tourne && (std::fabs(e.valeurs[i2]) > 0.001f || std::fabs(e.valeurs[i3]) > 0.001f)) tourne = false;
            } else if (e.sousGenre == 2) {
                if (tourne && std::fabs(e.valeurs[iu]) < 0.999f) tourne = false;
            }
        } else if (e.genre == ENR_FONCTION && e.code == 15) {
            outil = int(e.valeurs[0]);
        } else if (e.genre == ENR_DECALAGE) {
            std::memcpy(decalage, e.valeurs, sizeof decalage);
        } else if (e.genre == ENR_ORIENTATION) {
            std::memcpy(direction, e.valeurs, sizeof direction);
            if (tourne && std::fabs(direction[iu]) < 0.999f) tourne = false;
        }
    }
    std::copy(std::begin(sauves), std::end(sauves), std::begin(k.slots.placements));
}

const ZBMaillage* TournageEtatAffiche(NoyauAncien& k, int slot, int* nombre, float* min, float* max, int decalage)
{
    ObjetNoyau* o = Objet(k, slot);
    if (!o) return nullptr;
    const ZBMaillage* m = &o->maillage;
    const int mode = k.modeAffichage;
    if (!o->etats.empty() && (mode == 1 || mode == 5 || mode == 7)) {
        // Shows the last state made at or before the simulated position. With elements 0, 4, 4, 9
        // and position 6 the third state is taken; before any cut it is the uncut stock.
        const int c = k.elementSimulation - decalage;
        size_t choisi = 0;
        for (size_t i = 0; i < o->etats.size(); ++i)
            if (o->etats[i].element <= c) choisi = i;
        EtatTournage& e = o->etats[choisi];
        if (e.maillage.patches.empty() && k.slots.afficheTournage) {
            // The mark counts from 1, as TournageEtatsLibere expects when it spares the shown
            // mesh.
            o->etatAffiche = int(choisi) + 1;
            MailleEtat(k, e, e.axe);
        }
        m = &e.maillage;
    }
    if (nombre) *nombre = int(m->patches.size());
    if (min) std::memcpy(min, m->min, 3 * sizeof(float));
    if (max) std::memcpy(max, m->max, 3 * sizeof(float));
    return m;
}

const ZBMaillage* TournageSecondAffiche(NoyauAncien& k, int slot, EtatTournage** etat, float* min, float* max)
{
    // Makes the same choice as TournageEtatAffiche but without offset or display mode, and returns
    // null when the chosen state has no second piece. The mesh is returned as the cut left it.
    ObjetNoyau* o = Objet(k, slot);
    if (!o || o->etats.empty()) return nullptr;
    const int c = k.elementSimulation;
    size_t choisi = 0;
    for (size_t i = 0; i < o->etats.size(); ++i)
        if (o->etats[i].element <= c) choisi = i;
    EtatTournage* s = o->etats[choisi].second.get();
    if (!s) return nullptr;
    if (etat) *etat = s;
    if (min) std::memcpy(min, s->maillage.min, 3 * sizeof(float));
    if (max) std::memcpy(max, s->maillage.max, 3 * sizeof(float));
    return &s->maillage;
}

int TournageEtatsLibere(NoyauAncien& k, int slot)
{
    ObjetNoyau* o = Objet(k, slot);
    if (!o) return 0;
    // The mesh kept is the shown one (positions counted from 1 in the mark).
    for (size_t i = 0; i < o->etats.size(); ++i) {
        if (int(i) + 1 == o->etatAffiche) continue;
        MaillageLibere(&o->etats[i].maillage);
        if (o->etats[i].second) MaillageLibere(&o->etats[i].second->maillage);
    }
    // Counts all the states, not the freed meshes. The outlines stay, so a mesh can be built
    // again.
    return int(o->etats.size());
}

namespace {

// The trace file opened for appending; null, reported with message cle, when it cannot be.
FILE* OuvreTrace(NoyauAncien& k, int cle)
{
    std::string chemin;
    CheminTemporaire(k, chemin, "ovn6");
    // Append mode keeps the earlier lines; the caller closes the file.
    FILE* f = WinFopen(chemin.c_str(), "a");
    if (!f) JournalFormat(k, "%s %s", TexteMsgMenu(k, cle), chemin.c_str());
    return f;
}

} // namespace

void TournageTraceInit(NoyauAncien& k)
{
    // The count restarts even if the file cannot be opened.
    k.lignesTraceTournage = 0;
    FILE* f = OuvreTrace(k, MNU_ECRITURE_IMPOSSIBLE);
    if (!f) return;
    if (TypeMachine(k)) std::fprintf(f, "\n\n%s\n", TexteMsgMenu(k, MNU_TRACE_TOURNAGE));
    std::fprintf(f, "\n");
    std::fclose(f);
}

void TournageTraceRapide(NoyauAncien& k, int e)
{
    FILE* f = OuvreTrace(k, MNU_AJOUT_IMPOSSIBLE);
    if (!f) return;
    // Gives three forms of line: record and block when the block is known, text alone for a
    // negative record, and the record alone otherwise.
    const int n = NumeroBloc(k, e);
    if (n >= 0)
        std::fprintf(f, "[%d] N%d %s\n", e, n, TexteMsgMenu(k, MNU_SIMULATION_TOURNAGE));
    else if (e < 0)
        std::fprintf(f, "%s\n", TexteMsgMenu(k, MNU_SIMULATION_TOURNAGE));
    else
        std::fprintf(f, "[%d] %s\n", e, TexteMsgMenu(k, MNU_SIMULATION_TOURNAGE));
    std::fclose(f);
    // Counts lines written; a failed opening has already returned.
    ++k.lignesTraceTournage;
    JournalFormat(k, " %d %s", k.lignesTraceTournage, TexteMsgMenu(k, MNU_LIGNES_TOURNAGE));
}

void TournageTraceAffiche(NoyauAncien& k)
{
    std::string chemin;
    CheminTemporaire(k, chemin, "ovn6");
    char titre[300];
    std::snprintf(titre, sizeof titre, "%s", TexteMsgMenu(k, MNU_TITRE_TOURNAGE));
    k.fenetreTraceTournage = AfficheListe(k, titre, {chemin.c_str()});
}

void TournageTraceFerme(NoyauAncien& k)
{
    if (k.fenetreTraceTournage >= 0) FermeListe(k, k.fenetreTraceTournage, 1);
    // Forgetting the window makes a second call harmless.
    k.fenetreTraceTournage = -1;
}
