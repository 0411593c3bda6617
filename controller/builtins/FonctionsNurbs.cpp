// Spline motion: NURBS_Reset empties the channel's point table, NURBS_AddPoint appends a point
// read from a 12-element array, NURBS_Interp samples the NURBS curve or the cubic polynomial the
// table holds into group motions and moves the channel to the curve's end.
#include <algorithm>
#include <cmath>
#include <vector>

#include "controller/builtins/CadreFonction.h"
#include "controller/builtins/FonctionsMouvement.h"
#include "controller/builtins/FonctionsOrientationOutil.h"
#include "controller/ulvo/MessagesFonctions.h"
#include "controller/ulvo/NCTableNurbs.h"
#include "controller/builtins/VariablesArguments.h"
#include "controller/macros/FonctionInterne.h"
#include "controller/ulvo/CUlvo.h"
#include "geometry/models/curves/NCNspline.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineException.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCCorrLongueur.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/trajectory/NCTrajectoireMachine.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// Element positions of a point array (from 1).
enum { DEG = 1, X = 2, Y, Z, X2, Y2, Z2, K, R, LIGNE, F, MAX };
// Interpolation modes.
enum { XYZ = 1, XYZ2 = 2, XYZABC = 3, POLY_XYZ = 4, POLY_XYZ2 = 5 };

// The text is passed as the argument of "%s", so a percent sign inside a message is printed as it
// stands and not read as a format.
void Signale(CUlvo* u, int groupe, int numero)
{
    SignaleErreurUlvo(u, "%s", TexteMessageFonctions(groupe, numero).c_str());
}

void NURBS_Reset(CMacro* macro, const FonctionInterne&, CValeur*, CValeur*, char**)
{
    CadreFonction cadre(macro, "NURBS_Reset", nullptr);
    cadre.GetUlvo()->GetTableNurbs().Vide();
}

void NURBS_AddPoint(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "NURBS_AddPoint", argument);
    CMacroVar* v = VariableArgument(cadre, 0, 1);
    ExigeTableau(cadre, *v, 2, MAX);
    CUlvo* u = cadre.GetUlvo();
    NCTableNurbs& table = u->GetTableNurbs();
    // The count is read before AjoutePoint raises it, because the degree is taken from the point
    // that starts the table. An order of 4 in that point gives degree 3; the order given with
    // later points is not looked at.
    const bool premier = table.GetNombre() == 0;
    NCPointNurbs& p = table.AjoutePoint();
    auto element = [&](int i) { return v->GetElement(i - 1); };
    // The order of the first point gives the degree; an unreadable one is a value error.
    if (premier) table.SetDegre(element(DEG)->GetEntier() - 1);
    // A CArret raised by one of these reads becomes a message and the function returns normally.
    // The point is already in the table by then and keeps the fields read so far: an unreadable Y
    // leaves x set and the rest as AjoutePoint made it.
    try {
        p.x = element(X)->GetReel();
        p.y = element(Y)->GetReel();
        p.z = element(Z)->GetReel();
        p.x2 = element(X2)->GetReel();
        p.y2 = element(Y2)->GetReel();
        p.z2 = element(Z2)->GetReel();
        p.avance = element(F)->GetReel();
        if (element(K)->IsDefinie()) p.noeud = element(K)->GetReel();
        p.poids = element(R)->IsDefinie() ? element(R)->GetReel() : 1.0;
        if (element(LIGNE)->IsDefinie()) {
            p.ligne = element(LIGNE)->GetReel();
        } else {
            int programme = 0, ligne = 0;
            u->GetProgrammeLigneCourante(programme, ligne);
            p.ligne = ligne - 1;
        }
    } catch (const CArret&) {
        Signale(u, MsgMachine::GROUPE, MsgMachine::NURBS_POINT_ILLISIBLE);
    }
}

// What NURBS_Interp works with: the channel, its registers and the positions it builds.
struct Interpolation {
    CUlvo* u = nullptr;
    NCEtatCanal* canal = nullptr;
    NCMachineMove* machine = nullptr;
    int mode = XYZ;
    int xyz[3] = {0, 1, 2};
    // Rotary registers, -1 for none. Construit and Finit skip negative registers, but Orientation
    // writes a and b unguarded, so modes 2 and 5 must not start before NURBS_Interp has checked
    // both.
    int a = -1, b = -1, c = -1;
    NCMachinePosition programme; // the channel's programmed position by register
    NCMachinePosition derniere;  // the last position built
    bool construite = false;

    void Orientation(const NCVecteur3D& p, const NCVecteur3D& q, NCMachinePosition& travail, NCMachinePosition& sortie);
    // One machine position for the curve point p and the second curve's point q.
    void Construit(const NCVecteur3D& p, const NCVecteur3D& q, NCMachinePosition& sortie)
    {
        // A fresh copy of the programmed position is taken for each point, so registers the curve
        // does not drive keep their programmed value and nothing carries over from the previous
        // sample.
        NCMachinePosition travail(programme);
        const float v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k)
            if (xyz[k] >= 0) travail.Set(UINT(xyz[k]), v[k]);
        if (mode == XYZABC) {
            const int r[3] = {a, b, c};
            const float w[3] = {q.x, q.y, q.z};
            for (int k = 0; k < 3; ++k)
                if (r[k] >= 0) travail.Set(UINT(r[k]), w[k]);
        } else if (mode == XYZ2 || mode == POLY_XYZ2) {
            Orientation(p, q, travail, sortie);
            return;
        } else if (mode != XYZ && mode != POLY_XYZ) {
            return; // other polynomial modes convert nothing
        }
        // Without a running machine or a channel state there is no conversion, and the programmed
        // values serve as the machine position.
        if (machine && canal)
            machine->ProgrammeVersMachine(travail, sortie, *canal);
        else
            sortie = travail;
        derniere = sortie;
        construite = true;
    }
};

// Modes 2 and 5: the tool from the curve's point towards the second curve's point. The tool
// points of both (the length-correction vector applied, main head, current table) give the
// direction; the two rotary axes turn the tool along it (the valid solution nearer the
// current angles); the linear axes then bring the tool point back onto the first point.
void Interpolation::Orientation(const NCVecteur3D& p, const NCVecteur3D& q, NCMachinePosition& travail,
                                NCMachinePosition& sortie)
{
    NCMachine* definition = machine ? machine->GetMachine() : nullptr;
    // Leaving here keeps sortie untouched and does not set construite, so a curve whose points all
    // end here does not move the channel in Finit.
    if (!definition || !canal) return;
    const NCCorrLongueur* corr = canal->m_pCorrLongueur;
    const NCVecteur3D vecteur = corr && corr->m_nNumero >= 0 ? corr->m_th : NCVecteur3D(0, 0, 0);
    const int tete = canal->m_nTete, tableCourante = canal->m_nTable;
    // Both curve points are converted with the same rotary values, those already in travail, so
    // the difference of the two tool points comes from the points and not from a turn of the tool.
    // The coordinates go into the copy w; travail receives those of p further down.
    auto pointOutil = [&](const NCVecteur3D& v) {
        NCMachinePosition w(travail), m;
        const float c[3] = {v.x, v.y, v.z};
        for (int k = 0; k < 3; ++k)
            if (xyz[k] >= 0) w.Set(UINT(xyz[k]), c[k]);
        machine->ProgrammeVersMachine(w, m, *canal);
        return definition->GetPointOutil(m, vecteur, tete, tableCourante);
    };
    const NCVecteur3D t1 = pointOutil(p);
    NCVecteur3D d = pointOutil(q) - t1;
    d.Normalise();
    NCOrientationCanal o;
    o.machine = machine;
    o.etat = u->GetEtatMachine();
    o.canal = canal;
    // CalculeAnglesOutil takes from this position the current angles it compares the solutions
    // with. Finit writes the position after the last sample, not between samples, so the reference
    // does not follow the curve point by point.
    o.position = &u->GetPosition(0);
    o.r1 = a;
    o.r2 = b;
    float solutions[2][2] = {{0, 0}, {0, 0}};
    try {
        // CalculeAnglesOutil overwrites its working position and sets both rotary registers to 0,
        // so it gets a copy and the channel's position stays as it was. With no solution, or after
        // an exception, both angles fall back to 0.
        NCMachinePosition brouillon(u->GetPosition(0));
        if (CalculeAnglesOutil(o, d, false, false, brouillon, solutions) == 0) solutions[0][0] = solutions[0][1] = 0.0f;
    } catch (const NCMachineException&) {
        SignaleErreurUlvo(u, "%s", "_KQ_  NURBS_Interp : erreur calcul angle .");
        solutions[0][0] = solutions[0][1] = 0.0f;
    }
    const float c[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k)
        if (xyz[k] >= 0) travail.Set(UINT(xyz[k]), c[k]);
    travail.Set(UINT(a), solutions[0][0]);
    travail.Set(UINT(b), solutions[0][1]);
    machine->ProgrammeVersMachine(travail, sortie, *canal);
    // t1 was measured before the rotary axes took their new angles, which is why the linear
    // registers are searched again here. If the search throws, they keep the converted values, and
    // the position still counts as built.
    try {
        const NCVecteur3D w =
            definition->RecherchePosOutil2Machine(sortie, vecteur, tete, tableCourante, xyz[0], xyz[1], xyz[2], t1);
        const float v[3] = {w.x, w.y, w.z};
        for (int k = 0; k < 3; ++k)
            if (xyz[k] >= 0) sortie.Set(UINT(xyz[k]), v[k]);
    } catch (const NCMachineException&) {
        SignaleErreurUlvo(u, "%s", "_KQ_  NURBS_Interp : erreur calcul angle .");
    }
    derniere = sortie;
    construite = true;
}

// Tolerances of the channel: chordal error and point count.
void Tolerances(CUlvo* u, float& corde, int& maximum)
{
    // The channel's own tolerances come before those of the record list. With neither, the chordal
    // error is 0.01 and the limit 500 points.
    const NCMachineCanal* r = u->GetReglagesCanal();
    NCToleranceMachine* t = r ? const_cast<NCMachineCanal*>(r)->GetTolerances() : nullptr;
    if (!t && u->GetListeRecords()) t = u->GetListeRecords()->GetTolerances();
    corde = t ? t->m_fDecoupageNurbs : 0.01f;
    maximum = t ? t->m_nNombrePointsMax : 500;
}

void Finit(Interpolation& it)
{
    CUlvo* u = it.u;
    if (it.construite) {
        // Just the registers of the curve are copied, so the channel's other registers keep their
        // values. The machine state is given the same position before the two update calls, so
        // that both hold the curve's end when those run.
        NCMachinePosition& courante = u->GetPosition(0);
        for (int r : {it.xyz[0], it.xyz[1], it.xyz[2], it.a, it.b, it.c})
            if (r >= 0) courante.Set(UINT(r), it.derniere.Get(UINT(r)));
        if (NCEtatMachine* etat = u->GetEtatMachine()) etat->GetPosition() = courante;
        u->ResynchronisePositions();
        u->MetAJourPositionsMachine();
    }
    // The table is emptied even when no position was built, so the next NURBS_AddPoint finds a
    // count of 0 and sets a new degree.
    u->GetTableNurbs().Vide();
}

// Appends one group motion of the trajectory's points for line `ligne`.
void Emet(CUlvo* u, NCTrajectoireMachine& t, const int* ligne)
{
    // EmetGroupe may return null, and then there is no record to mark. A null ligne leaves the
    // record with the line it already has.
    NCConsult::RecordMouvementGroupe* r = t.EmetGroupe();
    if (r && ligne) r->SetProgrammeLigne(r->GetProgramme(), *ligne);
    (void)u;
}

void Nurbs(Interpolation& it, NCTrajectoireMachine& t)
{
    CUlvo* u = it.u;
    NCTableNurbs& table = u->GetTableNurbs();
    const int n = table.GetNombre();
    const int p = table.GetDegre();
    // The first n - p points give poles and the last p points give just their knots; two more
    // poles double the ends. With 8 points of degree 3 there are 7 poles: points 0 to 4 fill poles
    // 1 to 5, and poles 0 and 6 are copies.
    const int poles = n - p + 2;
    if (poles < 1 || p < 1) return Signale(u, MsgMouvement::GROUPE, MsgMouvement::NURBS_POINTS_DEGRE);
    const bool seconde = it.mode == XYZ2 || it.mode == XYZABC;
    // The stored knot vector of the curve: the points' knots, the last one once more so that
    // its length matches the poles.
    std::vector<float> noeuds(size_t(n + 1));
    for (int i = 0; i < n; ++i) noeuds[size_t(i)] = float(table.GetPoint(i).noeud);
    const float dernier = noeuds[size_t(n - 1)];
    // The knots are divided by the last one so that the curve ends at 1, hence the refusal of a
    // last knot near 0. Knots 0, 2 and 4 become 0, 0.5 and 1; a last knot within 0.0001 of 1 is
    // left alone.
    if (std::fabs(dernier) < 0.01f) return Signale(u, MsgMouvement::GROUPE, MsgMouvement::NURBS_NOEUD_NUL);
    if (std::fabs(dernier - 1.0f) > 0.0001f)
        for (float& k : noeuds) k /= dernier;
    // This copy has to follow the scaling, so that the added knot equals the scaled last one.
    noeuds[size_t(n)] = noeuds[size_t(n - 1)];
    NCNspline courbes[2];
    for (int c = 0; c < (seconde ? 2 : 1); ++c) {
        NCNspline& s = courbes[c];
        s.m_nDegre = p;
        s.Alloue(n + 1, poles);
        std::copy(noeuds.begin(), noeuds.end(), s.m_pNoeuds);
        // Each pole takes four floats, the coordinates as given and then the weight; the
        // coordinates are not multiplied by the weight here. Both curves use the same knots and
        // weights, so one parameter value designates matching points on them.
        for (int i = 1; i + 1 < poles; ++i) {
            const NCPointNurbs& q = table.GetPoint(i - 1);
            float* pole = s.m_pPoints + 4 * i;
            pole[0] = float(c ? q.x2 : q.x);
            pole[1] = float(c ? q.y2 : q.y);
            pole[2] = float(c ? q.z2 : q.z);
            pole[3] = float(q.poids);
        }
        if (poles >= 2) {
            // With 7 poles, floats 4 to 7 are copied to 0 to 3 and floats 20 to 23 to 24 to 27.
            std::copy(s.m_pPoints + 4, s.m_pPoints + 8, s.m_pPoints);
            std::copy(s.m_pPoints + 4 * (poles - 2), s.m_pPoints + 4 * (poles - 1), s.m_pPoints + 4 * (poles - 1));
        }
        s.m_fT0 = noeuds[0];
        s.m_fT1 = noeuds[size_t(n - 1)];
    }
    if (!courbes[0].EstValide()) return Signale(u, MsgMouvement::GROUPE, MsgMouvement::NURBS_POINTS_DEGRE);

    float corde = 0.01f;
    int maximum = 500;
    Tolerances(u, corde, maximum);
    // The curve's sample count starts at its degree + 5 points: a curve that needs fewer (a
    // straight one needs its two ends) still takes that many, shared over its lines.
    const int echantillons = std::min(std::max(int(courbes[0].GetNombrePoints(corde, nullptr)), p + 5), maximum);

    // A feed that changes along the curve: its average over the poles for the motion.
    NCEtatCanal* canal = it.canal;
    const double f0 = table.GetPoint(0).avance;
    bool changeAvance = false;
    double derniereAvance = f0;
    if (f0 > 0 && canal) {
        // The average is total length over total time, not the mean of the feeds: 10 units at 100
        // and 30 units at 300 take 0.1 + 0.1, so the motion gets 40 / 0.2 = 200. Lengths are the
        // straight distances between successive poles.
        double l = 0, temps = 0;
        for (int i = 1; i + 1 < poles && i < n; ++i) {
            const float* a = courbes[0].m_pPoints + 4 * (i - 1);
            const float* b = courbes[0].m_pPoints + 4 * i;
            const double d = std::sqrt(
                double((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2])));
            derniereAvance = table.GetPoint(i).avance;
            l += d;
            if (derniereAvance > 0) temps += d / derniereAvance;
            changeAvance = changeAvance || derniereAvance != f0;
        }
        if (changeAvance && temps > 0) {
            canal->m_avance.SetAvance(canal->m_avance.m_nUnite, float(l / temps));
            u->AjouteRecordEtat(NCConsult::FEEDRAT);
            // The feed record is given the line of the first point, so that it goes with the start
            // of the curve and not with the line that called NURBS_Interp.
            if (auto* r = u->GetListeRecords() ? u->GetListeRecords()->Dernier() : nullptr)
                if (auto* rc = dynamic_cast<NCConsult::RecordCanal*>(r))
                    rc->SetProgrammeLigne(rc->GetProgramme(), int(table.GetPoint(0).ligne));
        }
    }

    const int premiere = int(table.GetPoint(0).ligne);
    const int derniereLigne = int(table.GetPoint(n - 1).ligne);
    const int etendue = derniereLigne - premiere;
    // A span of no line or a backward one gives no motion.
    if (etendue > 0) {
        int parSegment = echantillons / etendue + 1;
        if (parSegment <= 0) parSegment = 1;
        const float k0 = noeuds[0], k1 = noeuds[size_t(n - 1)];
        for (int s = 0; s <= etendue; ++s) {
            const float ua = k0 + (k1 - k0) * float(s) / float(etendue + 1);
            const float ub = k0 + (k1 - k0) * float(s + 1) / float(etendue + 1);
            t.Vide();
            t.SetNbPoints(UINT(parSegment));
            for (int j = 0; j < parSegment; ++j) {
                // The first and last samples fall on ua and ub, so neighbouring motions share
                // their boundary point. With a single sample ua is taken, which avoids a division
                // by zero.
                const float uu = parSegment == 1 ? ua : ua + (ub - ua) * float(j) / float(parSegment - 1);
                NCVecteur3D pu, qu;
                courbes[0].CalculePoint(uu, pu, nullptr);
                if (seconde) courbes[1].CalculePoint(uu, qu, nullptr);
                it.Construit(pu, qu, t.GetPoint(UINT(j)));
            }
            // Motion s takes the line of point s; once the points run out, the last point's line
            // is used.
            const int ligne = s < n ? int(table.GetPoint(s).ligne) : derniereLigne;
            Emet(u, t, &ligne);
        }
    }
    // The average served for the curve alone. The channel now gets the last feed met in the loop
    // above, with a second feed record, so that later motions do not run at the average.
    if (changeAvance && canal) {
        canal->m_avance.SetAvance(canal->m_avance.m_nUnite, float(derniereAvance));
        u->AjouteRecordEtat(NCConsult::FEEDRAT);
    }
    Finit(it);
}

void Polynome(Interpolation& it, NCTrajectoireMachine& t)
{
    CUlvo* u = it.u;
    NCTableNurbs& table = u->GetTableNurbs();
    const int n = table.GetNombre();
    // The coefficient arrays have room for four values per axis, so a fifth point would write into
    // the next axis.
    if (n > 4) {
        SignaleErreurUlvo(u, "%s", "_NURBS_Interp : Il doit y avoir moins de 4 elements.");
        return;
    }
    const double longueur = table.GetPoint(0).noeud;
    // Point i supplies coefficient i of each axis: x in 0 to 3, y in 4 to 7, z in 8 to 11. With
    // fewer than four points the remaining coefficients stay 0. The parameter runs up to the knot
    // of the first point.
    float principal[12] = {}, second[12] = {};
    for (int i = 0; i < n; ++i) {
        const NCPointNurbs& p = table.GetPoint(i);
        principal[i] = float(p.x), principal[4 + i] = float(p.y), principal[8 + i] = float(p.z);
        second[i] = float(p.x2), second[4 + i] = float(p.y2), second[8 + i] = float(p.z2);
    }
    float corde = 0.01f;
    int maximum = 500;
    Tolerances(u, corde, maximum);
    int nombre =
        std::max(NombrePointsPolynome(longueur, principal, corde), NombrePointsPolynome(longueur, second, corde));
    nombre = std::min(nombre, maximum);
    // At least 2 is needed, since the steps below divide by nombre - 1.
    if (nombre < 2) nombre = 2;
    t.Vide();
    t.SetNbPoints(UINT(nombre - 1));
    // The start at parameter 0 is not among the points. With nombre 5 and a length of 8, the four
    // points lie at 2, 4, 6 and 8, so the last one is the end of the curve.
    for (int k = 1; k < nombre; ++k) {
        const double tt = double(k) / double(nombre - 1) * longueur;
        const NCVecteur3D p = PointPolynome(tt, principal);
        const NCVecteur3D q = it.mode == POLY_XYZ2 ? PointPolynome(tt, second) : NCVecteur3D();
        it.Construit(p, q, t.GetPoint(UINT(k - 1)));
    }
    Emet(u, t, nullptr);
    Finit(it);
}

void NURBS_Interp(CMacro* macro, const FonctionInterne&, CValeur* argument, CValeur*, char**)
{
    CadreFonction cadre(macro, "NURBS_Interp", argument);
    CUlvo* u = cadre.GetUlvo();
    if (cadre.Nombre() > 3) {
        SignaleErreurUlvo(u, TexteMessageFonctions(MsgInterpreteur::ARGUMENTS_OU).c_str(), "NURBS_Interp", 0, 1);
        throw CArret{ARRET_ERREUR};
    }
    Interpolation it;
    it.u = u;
    it.canal = u->GetEtatCanal();
    it.machine = u->GetMachine();
    // Reads argument i, counted from 0, while the message numbers it from 1. An argument that
    // cannot be read stops the macro instead of leaving 0 as a mode or an axis.
    auto entier = [&](int i) {
        int v = 0;
        if (!cadre.LitEntier(i, v)) {
            SignaleErreurUlvo(u, TexteMessageFonctions(MsgInterpreteur::NOMBRE_ARGUMENTS).c_str(), "NURBS_Interp",
                              i + 1);
            throw CArret{ARRET_ERREUR};
        }
        return v;
    };
    if (cadre.Nombre() >= 1) it.mode = entier(0);
    auto registre = [&](int axe) {
        return it.machine ? it.machine->GetRegistreAxeControleur(u->GetCanal(), axe) : axe - 1;
    };
    if (cadre.Nombre() == 3) {
        it.a = registre(entier(1));
        it.b = registre(entier(2));
        if (it.a < 0 || it.b < 0)
            ErreurFatale(u, "%s", "_KQ_  NURBS_Interp : impossible de trouver les 2 registrews MU.");
    }
    NCTableNurbs& table = u->GetTableNurbs();
    const int minimum = it.mode == XYZ2 || it.mode == POLY_XYZ2 ? 1 : 2;
    if (table.GetNombre() < minimum) return Signale(u, MsgMouvement::GROUPE, MsgMouvement::NURBS_POINTS);
    // Orientation and the moving flags below use a and b as unsigned indexes, so a missing
    // register has to be stopped here.
    if ((it.mode == XYZ2 || it.mode == POLY_XYZ2) && (it.a < 0 || it.b < 0))
        ErreurFatale(u, "%s", "_KQ_  NURBS_Interp : Il faut indiquer 2 axes rotatifs.");

    NCTrajectoireMachine* t = u->GetListeRecords() ? u->GetListeRecords()->GetTrajectoire() : nullptr;
    if (!t) return;
    NCMachineFlag& mouvants = t->GetRegistresMouvants();
    // The flags are cleared first, so that registers marked for an earlier motion do not count as
    // moving in this one.
    for (UINT i = 0; i < mouvants.GetNombre(); ++i) mouvants.GetElements()[i] = false;
    if (it.canal)
        for (int k = 0; k < 3; ++k) it.xyz[k] = it.canal->m_triedrePrincipal.GetAxe(k);
    for (int r : it.xyz)
        if (r >= 0) mouvants.Set(UINT(r), true);
    t->SetValeur(1);
    // Mode 3 takes its rotary registers from controller axes 4, 5 and 6, replacing those read from
    // the arguments. An axis without a register is skipped.
    if (it.mode == XYZABC) {
        it.a = registre(4), it.b = registre(5), it.c = registre(6);
        for (int r : {it.a, it.b, it.c})
            if (r >= 0) mouvants.Set(UINT(r), true);
    } else if (it.mode == XYZ2 || it.mode == POLY_XYZ2) {
        mouvants.Set(UINT(it.a), true);
        mouvants.Set(UINT(it.b), true);
    }
    // The channel's programmed position by register.
    const std::vector<double>& valeurs = u->GetEtatModal().GetValeursProgrammees();
    it.programme.SetNbRegistres(UINT(valeurs.size()));
    for (UINT r = 0; r < valeurs.size(); ++r) it.programme.Set(r, float(valeurs[r]));

    // Any mode other than 1, 2 and 3 goes to Polynome, unknown numbers included; for those
    // Construit builds nothing and the channel stays where it is.
    if (it.mode == XYZ || it.mode == XYZ2 || it.mode == XYZABC)
        Nurbs(it, *t);
    else
        Polynome(it, *t);
}

} // namespace

void InstalleFonctionsNurbs()
{
    InstalleFonctionInterne(207, NURBS_AddPoint);
    InstalleFonctionInterne(208, NURBS_Reset);
    InstalleFonctionInterne(209, NURBS_Interp);
}
