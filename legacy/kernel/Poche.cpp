/*
 * Clears a rectangular pocket with laps of rounded rectangles that grow about a given point. One
 * CycleRectangleSpirale takes the current tool's radius and sends the laps to the APT state
 * through MouvementsApt; the other does the geometry and writes through the MouvementsPoche it
 * receives. The dimensions come from k.poche, where the lap, move and arc counts are left.
 */
#include "legacy/kernel/Poche.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "legacy/decoder/EntitesApt.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"

namespace {

// The tool entry gives a number that is looked up in the tool table. No match gives 0, which makes
// the lap spacing 0, and the cycle then stops with a message.
float RayonOutilCourant(NoyauAncien& k)
{
    const int t = k.etat.entreeOutil >= 0 ? k.etat.numerosOutils[k.etat.entreeOutil] : -1;
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == t) return RayonOutil(k, i);
    return 0.0f;
}

// The kernel's own moves: APT moves of its tool state.
struct MouvementsApt final : MouvementsPoche {
    NoyauAncien& k;
    explicit MouvementsApt(NoyauAncien& n) : k(n) {}
    void Droite(const float* p, int mode) override
    {
        std::memcpy(k.apt.cible, p, 3 * sizeof(float));
        const int ancien = k.etat.mode;
        // The lap's mode holds for this one move; the kernel's own mode is put back afterwards.
        k.etat.mode = mode;
        MouvementSimple(k);
        k.etat.mode = ancien;
    }
    void Arc(const float* centre, const float* axe, float, const float* debut, const float* fin, int) override
    {
        MouvementArcApt(k, centre, axe, debut, fin);
    }
    void MessagePp(int cle) override { JournalFormat(k, "%s", TextePp(k, cle)); }
};

} // namespace

void CycleRectangleSpirale(NoyauAncien& k, int m, const float* point)
{
    MouvementsApt apt(k);
    CycleRectangleSpirale(k, m, point, RayonOutilCourant(k), apt);
}

void CycleRectangleSpirale(NoyauAncien& k, int m, const float* point, float R, MouvementsPoche& sortie)
{
    CyclePoche& c = k.poche;
    c.tours = c.mouvements = c.arcs = 0;
    // Lap spacing, then the corner radius of the tool centre's path: R = 5 at 70 percent gives 7,
    // and a corner value of 16 gives 8 - 5 = 3. A corner tighter than the tool gives 0.
    const float pas = 2.0f * R * c.recouvrement * 0.01f;
    const float r = std::max(c.coin / 2.0f, R) - R;
    if (c.longueur < 0.01f || pas < 0.01f) {
        sortie.MessagePp(PP_POCHE_TROP_PETITE);
        return;
    }
    if (m != 2 && m != 3) return;
    if (c.longueur / 2 - R < 0.001f) sortie.MessagePp(PP_POCHE_TROP_PETITE);
    float hB = c.longueur / 2 - R - r, hA = c.largeur / 2 - R - r;
    if (hB < 0.001f) sortie.MessagePp(PP_POCHE_TROP_PETITE), hB = c.longueur / 2;
    if (hA < 0.001f) sortie.MessagePp(PP_POCHE_TROP_PETITE), hA = c.largeur / 2;
    // One lap count serves both directions so that they reach full size together: half spans 37
    // and 22 at spacing 7 give 6 laps, with steps of 6.17 and 3.67.
    const int n = int(std::max(hA, hB) / pas + 1);
    const float sA = hA / float(n), sB = hB / float(n);
    float A = std::min(sA, hA), B = std::min(sB, hB);
    // 0 while growing, 1 when the next lap is the full-size one, 2 after that lap.
    int etat = A == hA && B == hB ? 1 : 0;
    // The unit vector of the plane's axis and its partner.
    float e[3] = {0, 0, 0};
    e[std::clamp(c.axePlan, 0, 2)] = 1.0f;
    const float ep[3] = {e[1], e[0], e[1]};
    float C[3];
    std::memcpy(C, point, sizeof C);
    // The corner arcs turn the way the laps go, about the plane's normal.
    float axe[3];
    Vect3Vectoriel(e, ep, axe);
    if (Vect3Normalise(axe) != 0) axe[0] = 0, axe[1] = 0, axe[2] = 1;
    auto droite = [&](const float* p, int mode) {
        sortie.Droite(p, mode);
        ++c.mouvements;
    };
    auto decale = [&](const float* v, float s, float* out) {
        for (int i = 0; i < 3; ++i) out[i] = C[i] + s * r * v[i];
    };
    auto arc = [&](const float* a, const float* b) {
        if (r > 0.0f) sortie.Arc(C, axe, r, a, b, m);
        ++c.arcs;
    };
    for (int garde = 0; A <= hA && B <= hB && etat != 2 && garde < 100000; ++garde) {
        float p[3], q[3];
        // C visits the corner arc centres and is back at the start point after the closing
        // straight, so the next lap grows about the same centre.
        C[0] += A, C[1] += B;
        decale(e, 1, p), droite(p, m), decale(ep, 1, q), arc(p, q);
        C[0] -= 2 * A;
        decale(ep, 1, p), droite(p, m), decale(e, -1, q), arc(p, q);
        C[1] -= 2 * B;
        decale(e, -1, p), droite(p, 0), decale(ep, -1, q), arc(p, q);
        C[0] += 2 * A;
        decale(ep, -1, p), droite(p, 0), decale(e, 1, q), arc(p, q);
        C[1] += 2 * B;
        decale(e, 1, p), droite(p, m);
        C[0] -= A, C[1] -= B;
        ++c.tours;
        A = std::min(A + sA, hA), B = std::min(B + sB, hB);
        if (etat == 1)
            etat = 2;
        else if (hA - A < 0.001f && hB - B < 0.001f)
            etat = 1;
    }
    if (etat == 0) sortie.MessagePp(PP_ARC_SANS_PLAN);
}

// Blocks the calling thread; zero or a negative count returns at once.
void AttendSecondes(int n)
{
    if (n > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1000 * n));
}
