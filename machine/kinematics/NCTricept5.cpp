/*
 * Binds the axes of a five-axis head on three jacks to the machine's entities and converts between
 * tool frames, jack lengths and axis values. Init checks the chain and measures the geometry once;
 * until it has succeeded, the models and the jack lookups return 0 or null. The inverse model
 * takes the head and wrist offsets off the target to reach the end of the central leg, then solves
 * the leg and the wrist, all in the frame m_repere. The direct model iterates on the leg's three
 * registers and asks the jack solvers for the resulting lengths. The singularity test works from
 * its arguments alone.
 */
#include "machine/kinematics/NCTricept5.h"

#include "machine/model/NCMachineException.h"

#include <cmath>
#include <cstdio>

#include "core/geometry/NCAngle.h"
#include "core/geometry/NCLin.h"
#include "core/geometry/NCMatrice33.h"
#include "core/geometry/NCPln.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/kinematics/NCFonctionTriceptSingularity.h"
#include "machine/kinematics/ResolutionRotations.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCMachinePosition.h"

namespace {

bool IsFini(float v) { return std::isfinite(v); }

float Degres(float radians) { return radians * NCRadiansVersDegres; }

bool EstAxe(const NCMachineEntite* e, unsigned int type)
{
    // A null entity gives false, so callers can pass a lookup result directly. The entity's own
    // type must be 0 as well as its joint being of the wanted type.
    return e && e->GetType() == 0 && e->GetLiaison().GetType() == type;
}

} // namespace

NCTricept5::NCTricept5(NCMachine* machine) : NCCinematiqueComplexe(machine, TYPE_Tricept5)
{
    // Both kinds of solver get the machine here because only Init finds out whether the jacks have
    // four or six entities.
    for (int k = 0; k < 3; ++k) {
        m_rrps[k].SetMachine(machine);
        m_rrp[k].SetMachine(machine);
    }
}

NCTricept5::~NCTricept5() = default;

bool NCTricept5::Init(const int* valeurs, int nombre)
{
    // Once initialised, another call returns true without looking at its arguments and keeps the
    // first geometry.
    if (m_bInitialise) return true;
    if (!valeurs || nombre < 6) return false;
    return Init(valeurs[0], valeurs[1], valeurs[2], valeurs[3], valeurs[4], valeurs[5]);
}

bool NCTricept5::Init(int r1, int r2, int r3, int r4, int r5, int tete)
{
    if (m_bInitialise) return true;
    if (!m_pMachine) return false;
    NCMachine& machine = *m_pMachine;
    const int registres[5] = {r1, r2, r3, r4, r5};
    NCMachineEntite* e[5];
    for (int i = 0; i < 5; ++i)
        if (!(e[i] = machine.GetEntiteRegistre(registres[i]))) return false;
    NCMachineEntite* t = machine.GetEntite(tete);
    if (!t || !e[2]->IsParallele()) return false;
    NCCinematiqueParallele* parallele = e[2]->GetCinematiqueParallele();
    NCMachineEntite* base = e[2]->GetBase();
    if (!parallele || !base) return false;

    // The chain base - e1 - e2 - e3 - e4 - e5, the head somewhere below e5.
    if (e[4]->GetParent() != e[3] || e[3]->GetParent() != e[2] || e[2]->GetParent() != e[1] ||
        e[1]->GetParent() != e[0] || e[0]->GetParent() != base)
        return false;
    bool sousPoignet = false;
    // The climb is bounded by the number of entities, so parent links that form a loop end in a
    // refusal instead of an endless walk.
    const int pasMax = machine.GetNbEntites();
    int pas = 0;
    for (NCMachineEntite* x = t->GetParent(); x && pas <= pasMax; x = x->GetParent(), ++pas)
        if (x == e[4]) {
            sousPoignet = true;
            break;
        }
    if (!sousPoignet) return false;
    if (!EstAxe(e[0], NCLiaison::ROTATION) || !EstAxe(e[1], NCLiaison::ROTATION) ||
        !EstAxe(e[2], NCLiaison::TRANSLATION) || !EstAxe(e[3], NCLiaison::ROTATION) ||
        !EstAxe(e[4], NCLiaison::ROTATION) || t->GetType() != 2)
        return false;
    const NCVecteur3D d3 = e[2]->GetLiaison().GetDirection();
    // The head's Z axis must point against e3. Resout relies on this when it goes from the target
    // origin along +Z to find the wrist.
    if (!(-t->GetLiaison().GetRepereFixe().GetAxeZ()).EgalAvecTolerance(d3, 1e-4f)) return false;

    // The jacks: four entities (RRP) or six (RRPS) each.
    if (parallele->GetNbVerinsConstruits() < 3) return false;
    bool modeRRP = false;
    for (int k = 0; k < 3; ++k) {
        NCVerin verin;
        parallele->CopieVerin(verin, k);
        const UINT n = verin.GetNombre();
        if (n != 4 && n != 6) return false;
        m_pieds[k] = verin.GetEntiteIndice(0)->GetLiaison().GetCentre();
        m_bouts[k] = verin.GetEntiteIndice(n - 1)->GetLiaison().GetCentre();
        int r[6];
        // Registers are passed in order from foot to end; LongueurVerin later takes the solver's
        // entity 2 as the linear one.
        for (UINT i = 0; i < n; ++i) r[i] = verin.GetEntiteIndice(i)->GetRegistre();
        m_rrps[k].SetMachine(m_pMachine);
        m_rrp[k].SetMachine(m_pMachine);
        if (!(n == 6 ? m_rrps[k].Init(r, 6) : m_rrp[k].Init(r, 4))) return false;
        modeRRP = n == 4;
    }

    // The central axis: through the meeting point of e1 and e2, along e3; its points on the
    // planes of the jack feet and of the jack ends.
    const NCLiaison& l1 = e[0]->GetLiaison();
    const NCLiaison& l2 = e[1]->GetLiaison();
    NCVecteur3D q1, q2;
    const int rencontre =
        NCLin(l1.GetCentre(), l1.GetDirection()).Intersecte(NCLin(l2.GetCentre(), l2.GetDirection()), q1, q2);
    if (rencontre != 2 && rencontre != 3) return false;
    const NCLin central((q1 + q2) * 0.5f, d3);
    NCPln planPieds, planBouts;
    if (!planPieds.Set(m_pieds[0], m_pieds[1], m_pieds[2]) || !planBouts.Set(m_bouts[0], m_bouts[1], m_bouts[2]))
        return false;
    if (planPieds.Intersection(central, m_pointPieds) != 1 || planBouts.Intersection(central, m_pointBouts) != 1)
        return false;
    // Requires e1, e2 and e3 to form a right-handed orthogonal set. Exchanging e1 and e2 would
    // give -d3 and be refused; the frame built next is inverted as an orthonormal one and needs
    // this.
    if (!l1.GetDirection().ProduitVectoriel(l2.GetDirection()).EgalAvecTolerance(d3, 1e-4f)) return false;

    // The jack points in the frame of the central leg.
    const NCRepere3D jambe(m_pointPieds, l1.GetDirection(), l2.GetDirection(),
                           l1.GetDirection().ProduitVectoriel(l2.GetDirection()));
    const NCRepere3D versJambe = jambe.InverseOrthonorme();
    for (int k = 0; k < 3; ++k) {
        m_piedsLocaux[k] = versJambe.TransformePoint(m_pieds[k]);
        m_boutsLocaux[k] = versJambe.TransformePoint(m_bouts[k]);
        m_boutsLocaux[k].z += m_pointBouts.z - m_pointPieds.z;
    }
    // Leg length of the geometry as modelled: Resout subtracts it to get the e3 value and
    // ModeleDirect adds it back.
    m_fLongueur0 = Distance(m_pointPieds, m_pointBouts);

    // Tricept coordinates: Z along the central axis, Y along the tilt axis e5, so that the
    // plane the tool tilts in at e4 = 0 holds X, the axis from which the wrist angle, the
    // wrist and head offsets and their sides are measured.
    NCRepere3D tricept(m_pointPieds, NCMatrice33(d3));
    tricept.OrienteAxeY(e[4]->GetLiaison().GetDirection());
    // The origin is set again after the orientation so that the frame is sure to start at the
    // feet-plane point, from which Resout measures its position vectors.
    tricept.SetOrigine(m_pointPieds);
    m_repere = tricept.InverseOrthonorme();

    const NCVecteur3D c5 = m_repere.TransformePoint(e[4]->GetLiaison().GetCentre());
    const NCVecteur3D fin = m_repere.TransformePoint(m_pointBouts);
    const NCVecteur3D h = m_repere.TransformePoint(t->GetLiaison().GetRepereFixe().GetOrigine());
    const NCVecteur3D poignet = c5 - fin;
    const NCVecteur3D outil = h - c5;
    // Depths are measured along Z. With the leg end at z 500, the e5 centre at 620 and the head at
    // 900, the wrist depth is 120 and the head depth 280.
    m_p[0] = std::fabs(c5.z - fin.z);
    m_p[1] = std::fabs(h.z - c5.z);
    m_p[2] = std::sqrt(poignet.x * poignet.x + poignet.y * poignet.y);
    // The head offset across the tool axis; its part along the axis is the head depth.
    m_p[3] = std::sqrt(outil.x * outil.x + outil.y * outil.y);
    // The offsets are stored as lengths, so their side is kept apart as a sign. A wrist at x -30,
    // y 0 gives length 30 and sign -1; an offset up to 0.01 counts as none and takes +1.
    m_s3 = (m_p[2] <= 0.01f || poignet.x > 0.0f) ? 1 : -1;
    m_s4 = (m_p[3] <= 0.01f || outil.x > 0.0f) ? 1 : -1;
    m_bSensPoignet = d3.EgalAvecTolerance(e[3]->GetLiaison().GetDirection(), 0.001f);

    for (int i = 0; i < 5; ++i) m_e[i] = e[i];
    m_pTete = t;
    m_pBase = base;
    m_pParallele = parallele;
    m_bModeRRP = modeRRP;
    // Set last, so a refused Init leaves the solver unusable and can be tried again.
    m_bInitialise = true;
    return true;
}

int NCTricept5::Resout(NCMachinePosition&) { return 0; }

int NCTricept5::Resout(const NCRepere3D& cible, float solution1[5], float solution2[5], int normalesDonnees,
                       NCVecteur3D& normale1, NCVecteur3D& normale2)
{
    if (!m_bInitialise || !m_pMachine) return 0;
    // These are copies moved into Tricept coordinates; the entities keep their machine
    // coordinates.
    NCLiaison liaisons[5];
    for (int i = 0; i < 5; ++i) {
        liaisons[i] = m_e[i]->GetLiaison();
        liaisons[i].Transforme(m_repere);
    }
    NCMachinePosition travail;
    travail.SetNbRegistres(UINT(m_pMachine->GetNbRegistres()));

    const NCVecteur3D o = cible.GetOrigine();
    const NCVecteur3D z = cible.GetAxeZ();
    const NCVecteur3D d = -z;
    // Steps back from the head to the e5 centre. An origin at z 900 with Z pointing down the axis
    // (0, 0, -1) and a head depth of 280 gives z 620.
    const NCVecteur3D centrePoignet = o + z * m_p[1];
    NCVecteur3D n;
    if (normalesDonnees == 0) {
        NCAngle a;
        a.AngleEntre(d, o);
        // The wrist plane holds the tool axis and the frame origin. When the two directions
        // coincide no such plane is defined, so a caller must then supply the normals.
        if (a.GetDegres() < 0.001) return 0;
        n = d.ProduitVectoriel(o);
    }
    NCVecteur3D reference = m_repere.TourneVecteur(m_pointBouts - m_pointPieds);
    reference.Normalise();

    int nombre = 0;
    for (int essai = 0; essai < 2; ++essai) {
        // The slot follows the count of solutions found, not the try: if only the second normal
        // works, its result lands in solution1 and normale1.
        float* solution = nombre == 0 ? solution1 : solution2;
        NCVecteur3D& normale = nombre == 0 ? normale1 : normale2;
        NCVecteur3D m = normalesDonnees ? (essai == 0 ? normale1 : normale2) : n * (essai == 0 ? 1.0f : -1.0f);
        m.Normalise();
        normale = m;

        NCVecteur3D q = centrePoignet;
        // Undoes the head offset, which lies in the wrist plane at right angles to the tool axis.
        if (m_p[3] >= 0.0001f) q += d.ProduitVectoriel(m) * (float(m_s4) * m_p[3]);
        NCVecteur3D r = q;
        if (m_p[2] >= 0.01f) {
            const float rapport = m_p[2] / q.Norme();
            const float k = 1.0f - rapport * rapport;
            // Refuses a wrist offset longer than the distance to q. The negated test also catches
            // a NaN.
            if (!(k >= 0.0f)) continue;
            NCVecteur3D qn = q;
            qn.Normalise();
            // Solves the right triangle whose hypotenuse is q and whose short side is the wrist
            // offset. For |q| 50 and offset 30, k is 0.64; the parts 32 along q and 24 across it
            // give a leg line of length 40.
            r = q * k - m.ProduitVectoriel(qn) * (float(m_s3) * m_p[2] * std::sqrt(k));
        }
        const float lr = r.Norme();
        if (!(lr > 0.0f)) continue;
        // Moves back along the leg by the wrist depth: a length of 620 with depth 120 leaves the
        // leg end at 500.
        const NCVecteur3D a = r * (1.0f - m_p[0] / lr);
        NCVecteur3D t = a;
        t.Normalise();
        float ra[2], rb[2];
        int n2 = 0;
        ResoutDeuxRotations(liaisons[1].GetDirection(), liaisons[0].GetDirection(), reference, t, ra[0], rb[0], ra[1],
                            rb[1], n2);
        fprintf(stderr, "essai %d Q %f %f %f A %f %f %f ref %f %f %f n2 %d d1 %f %f %f d2 %f %f %f\n", essai, q.x, q.y,
                q.z, a.x, a.y, a.z, reference.x, reference.y, reference.z, n2, liaisons[1].GetDirection().x,
                liaisons[1].GetDirection().y, liaisons[1].GetDirection().z, liaisons[0].GetDirection().x,
                liaisons[0].GetDirection().y, liaisons[0].GetDirection().z);
        if (n2 == 0) continue;
        // Two rotation pairs can bring the leg onto its direction; the one with the smaller sum of
        // absolute angles is kept. Sums of 30 and 330 degrees select the first pair, and equal
        // sums select the second.
        const int k =
            std::fabs(Degres(ra[1])) + std::fabs(Degres(rb[1])) > std::fabs(Degres(ra[0])) + std::fabs(Degres(rb[0]))
                ? 0
                : 1;
        solution[0] = Degres(rb[k]);
        solution[1] = Degres(ra[k]);
        solution[2] = a.Norme() - m_fLongueur0;
        // The leg frame composed below reads these registers, so they must be filled first.
        for (int i = 0; i < 3; ++i) travail.Set(UINT(m_e[i]->GetRegistre()), solution[i]);

        // The wrist.
        NCVecteur3D rn = r;
        rn.Normalise();
        const NCVecteur3D u = rn.ProduitVectoriel(m);
        // Signed tilt from the leg direction to the tool direction within the wrist plane: 0 when
        // they coincide, 90 degrees when the tool points along -u.
        const float theta5 = std::atan2(d.ProduitScalaire(-u), rn.ProduitScalaire(d));
        const NCRepere3D jambe = liaisons[0].GetRepere(travail, m_e[0]->GetRegistre()) *
                                 (liaisons[1].GetRepere(travail, m_e[1]->GetRegistre()) *
                                  liaisons[2].GetRepere(travail, m_e[2]->GetRegistre()));
        const NCRepere3D local = jambe.InverseOrthonorme();
        // The incoming solution[3] is read here, so the caller must have set it. It serves as the
        // e4 angle when there are no offsets and the tool lies along the leg, where e4 has no
        // effect on the target.
        float theta4 = solution[3] * NCDegresVersRadians;
        if (m_p[2] >= 0.01f) {
            const NCVecteur3D ql = local.TransformePoint(q);
            // In the leg frame q sits at the wrist offset from the axis, turned by e4. With offset
            // 30 and sign +1, the point (0, 30) gives 90 degrees; with sign -1 it gives -90.
            theta4 = std::atan2(float(m_s3) * ql.y / m_p[2], float(m_s3) * ql.x / m_p[2]);
        } else {
            // Without a wrist offset, e4 shows only through the head offset, whose share across
            // the leg shrinks with the cosine of the tilt, or through the tilted tool direction.
            // Dividing by the signed c or s keeps atan2 in the right quadrant.
            const float c = std::cos(theta5) * float(m_s4) * m_p[3];
            const float s = std::sin(theta5);
            if (std::fabs(c) >= 0.0001f) {
                const NCVecteur3D wl = local.TransformePoint(centrePoignet);
                theta4 = std::atan2(wl.y / c, wl.x / c);
            } else if (std::fabs(s) >= 0.0001f) {
                const NCVecteur3D v = local.TourneVecteur(d);
                theta4 = std::atan2(v.y / s, v.x / s);
            }
        }
        // The angle was measured about the leg direction, so it changes sign when e4 turns about
        // the opposite one.
        if (!m_bSensPoignet) theta4 = -theta4;
        solution[3] = Degres(theta4);
        solution[4] = Degres(theta5);
        bool fini = true;
        for (int i = 0; i < 5; ++i) {
            // Registers exclude the joint's own offset: an angle of 30 with an offset of 10 is
            // returned as 20.
            solution[i] -= m_e[i]->GetLiaison().GetDecalage(0);
            fini = fini && IsFini(solution[i]);
        }
        fprintf(stderr, "sol %f %f %f %f %f\n", solution[0], solution[1], solution[2], solution[3], solution[4]);
        // A non-finite result is not counted, and its slot is free for the next try.
        if (!fini) continue;
        ++nombre;
    }
    return nombre;
}

float NCTricept5::LongueurVerin(int k, NCMachinePosition& position)
{
    const NCMachineEntite* lineaire = m_bModeRRP ? m_rrp[k].GetEntite(2) : m_rrps[k].GetEntite(2);
    const int sens = m_bModeRRP ? m_rrp[k].GetSens() : m_rrps[k].GetSens();
    const float reference = m_bModeRRP ? m_rrp[k].GetLongueurReference() : m_rrps[k].GetLongueurReference();
    // Inverse of the register convention: offset 5, register 20, sign -1 and reference 800 give a
    // length of 775.
    return (lineaire->GetLiaison().GetDecalage(0) + position.Get(UINT(lineaire->GetRegistre()))) * float(sens) +
           reference;
}

float NCTricept5::LongueurCouranteVerin(int k) const
{
    return m_bModeRRP ? m_rrp[k].GetLongueur() : m_rrps[k].GetLongueur();
}

int NCTricept5::ResoutVerin(int k, NCMachinePosition& position)
{
    return m_bModeRRP ? m_rrp[k].Resout(position) : m_rrps[k].Resout(position);
}

int NCTricept5::ModeleDirect(NCMachinePosition& precedente, NCMachinePosition& cible)
{
    // cible has two roles: its jack registers give the lengths to reach, and its e1 to e3
    // registers are the running estimate. The first error is taken against the lengths of
    // precedente, so those three should start at the matching pose. After a failure they hold the
    // last estimate.
    if (!m_bInitialise || !m_pMachine) return 0;
    float depart[3], arrivee[3], courantes[3];
    float ecartMax = 0.0f;
    for (int k = 0; k < 3; ++k) {
        depart[k] = LongueurVerin(k, precedente);
        arrivee[k] = LongueurVerin(k, cible);
        courantes[k] = depart[k];
        ecartMax = std::fmax(ecartMax, std::fabs(arrivee[k] - depart[k]));
    }
    if (!IsFini(ecartMax)) return 0;
    // One step a tenth of the largest change, so that each step starts near its solution.
    const float fPas = std::floor(0.1f * ecartMax);
    // A largest change of 57 gives 5 steps and one of 4 gives a single step. The bounds are
    // applied while the value is still a float, so the conversion to int cannot overflow.
    const int pas = fPas < 1.0f ? 1 : (fPas > 100000.0f ? 100000 : int(fPas));
    const UINT r1 = UINT(m_e[0]->GetRegistre()), r2 = UINT(m_e[1]->GetRegistre()), r3 = UINT(m_e[2]->GetRegistre());
    for (int j = 1; j <= pas; ++j) {
        const float f = float(j) / float(pas);
        float visees[3], e[3];
        for (int k = 0; k < 3; ++k) {
            // At the last step f is exactly 1, so the final lengths aimed at are those of cible
            // without interpolation error.
            visees[k] = depart[k] * (1.0f - f) + arrivee[k] * f;
            e[k] = visees[k] - courantes[k];
        }
        int iterations = 0;
        for (;;) {
            const float alpha = cible.Get(r1) * NCDegresVersRadians;
            const float beta = cible.Get(r2) * NCDegresVersRadians;
            const float rho = cible.Get(r3) + m_fLongueur0;
            const float sa = std::sin(alpha), ca = std::cos(alpha), sb = std::sin(beta), cb = std::cos(beta);
            NCMatrice33 jacobien;
            for (int k = 0; k < 3; ++k) {
                const float xf = m_piedsLocaux[k].x, yf = m_piedsLocaux[k].y;
                const float xe = m_boutsLocaux[k].x, ye = m_boutsLocaux[k].y;
                const float kl = LongueurCouranteVerin(k);
                // Row k holds the derivatives of jack length k by leg length, e1 and e2, in that
                // order, the angles in radians. The formulas put the feet at z 0 and the ends at z
                // rho. With both angles 0, rho 400, a foot at x 300 and an end at x 0, the length
                // is 500 and the row is 0.8, 0, -240.
                jacobien.m[k][0] = (rho - sb * xf + cb * sa * yf) / kl;
                jacobien.m[k][1] = (ca * yf * (cb * rho - sb * xe) + sa * ye * yf) / kl;
                jacobien.m[k][2] = ((sb * xe - cb * rho) * xf - sb * sa * rho * yf - cb * sa * xe * yf) / kl;
            }
            NCMatrice33 inverse;
            if (!jacobien.CalculeInverse(inverse)) throw NCMachineException(3);
            float delta[3];
            for (int i = 0; i < 3; ++i)
                delta[i] = inverse.m[i][0] * e[0] + inverse.m[i][1] * e[1] + inverse.m[i][2] * e[2];
            if (!IsFini(delta[0]) || !IsFini(delta[1]) || !IsFini(delta[2])) throw NCMachineException(3);
            // Each correction is shortened to 95 percent. Near the solution this leaves about a
            // twentieth of the error per pass, so 10 falls to 0.5, 0.025, then 0.00125.
            const float lambda = 0.95f;
            // The order of delta is that of the matrix columns: index 1 is e1, 2 is e2 and 0 is
            // the length e3.
            cible.Set(r1, cible.Get(r1) + delta[1] * NCRadiansVersDegres * lambda);
            cible.Set(r2, cible.Get(r2) + delta[2] * NCRadiansVersDegres * lambda);
            cible.Set(r3, cible.Get(r3) + delta[0] * lambda);
            float erreur = 0.0f;
            for (int k = 0; k < 3; ++k) {
                // The jacks are solved after the three registers change and before their lengths
                // are read; otherwise the error would describe the previous pose.
                ResoutVerin(k, cible);
                courantes[k] = LongueurCouranteVerin(k);
                e[k] = visees[k] - courantes[k];
                erreur = std::fmax(erreur, std::fabs(e[k]));
            }
            ++iterations;
            if (erreur <= 0.001f) break;
            // The limit applies to each step separately, and a thousandth pass that converges is
            // still accepted.
            if (iterations >= 1000 || !IsFini(erreur)) return 0;
        }
    }
    return 1;
}

int NCTricept5::VerifieSingularites(const NCRepere3D& a, const NCRepere3D& b, const NCRepere3D&, float& x, float seuil)
{
    const NCVecteur3D pa = a.GetOrigine(), pb = b.GetOrigine();
    const NCVecteur3D delta = pb - pa;
    const NCVecteur3D da = -a.GetAxeZ(), db = -b.GetAxeZ();
    NCAngle angle;
    angle.AngleEntre(db, da);
    const double phi = angle.GetDegres();
    NCVecteur3D an = pa, bn = pb;
    // A point at the frame origin has no direction and is left unscaled, which avoids dividing by
    // almost zero.
    if (an.Norme() > 0.00001f) an.Normalise();
    if (bn.Norme() > 0.00001f) bn.Normalise();
    const float s = std::fabs(std::sin(seuil * NCDegresVersRadians));
    // G written as g1.F + g2.E with g1 + g2 = 1 and g2 below 1: G lies between F and E.
    auto combinaison = [s](const NCVecteur3D& g, const NCVecteur3D& f, const NCVecteur3D& e) {
        float g1 = 0.0f, g2 = 0.0f;
        if (!g.Decompose(f, e, g1, g2, s)) return 0;
        if (!(std::fabs(1.0f - g1 - g2) < 0.0001f)) return 0;
        return std::fabs(g2) < 1.0001f ? 1 : 0;
    };
    if (delta.Norme() >= 0.0001f) {
        // The tool axis passes through the frame origin at both ends, the same alignment for which
        // Resout cannot build a normal.
        if (an.IsColineaire(s, da) && bn.IsColineaire(s, db)) return 2;
        if (phi >= 0.001) {
            NCFonctionTriceptSingularity f(an, bn, da, db, seuil);
            f.Cherche();
            if (!f.IsTrouve()) return 0;
            x = f.GetResultat();
            return 1;
        }
        // With a constant tool axis, the question is whether the direction of the position sweeps
        // across it. For a fixed position, below, the roles are exchanged: the tool axis sweeps
        // and the position stays.
        return combinaison(da, an, bn);
    }
    if (phi < 0.001) return 0;
    return combinaison(an, da, db);
}

NCRRPS* NCTricept5::GetSolveurRRPS(const int registres[6])
{
    if (!m_bInitialise || m_bModeRRP || !m_pMachine) return nullptr;
    static const unsigned int types[6] = {NCLiaison::ROTATION, NCLiaison::ROTATION, NCLiaison::TRANSLATION,
                                          NCLiaison::ROTATION, NCLiaison::ROTATION, NCLiaison::ROTATION};
    for (NCRRPS& solveur : m_rrps) {
        bool memes = true;
        for (int i = 0; i < 6 && memes; ++i) {
            NCMachineEntite* e = solveur.GetEntite(i);
            // Compares entities, not stored numbers: the register must currently lead to the very
            // entity the solver was given, in the same place of the chain.
            memes = e && m_pMachine->GetEntiteRegistre(registres[i]) == e && EstAxe(e, types[i]);
        }
        if (memes) return &solveur;
    }
    return nullptr;
}

NCRRP* NCTricept5::GetSolveurRRP(const int registres[4])
{
    if (!m_bInitialise || !m_bModeRRP || !m_pMachine) return nullptr;
    static const unsigned int types[4] = {NCLiaison::ROTATION, NCLiaison::ROTATION, NCLiaison::TRANSLATION,
                                          NCLiaison::ROTULE};
    for (NCRRP& solveur : m_rrp) {
        bool memes = true;
        for (int i = 0; i < 4 && memes; ++i) {
            NCMachineEntite* e = solveur.GetEntite(i);
            memes = e && m_pMachine->GetEntiteRegistre(registres[i]) == e && EstAxe(e, types[i]);
        }
        // The pointer leads into this object's own array, so the caller must not delete it or keep
        // it longer than the solver.
        if (memes) return &solveur;
    }
    return nullptr;
}
