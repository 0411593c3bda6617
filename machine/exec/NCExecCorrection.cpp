#include "machine/exec/NCExecCorrection.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "core/geometry/TestsGeometriques.h"
#include "machine/exec/EtatExecution.h"
#include "machine/model/NCMachine.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/trajectory/NCContexteCercle.h"
#include "machine/trajectory/NCTrajectoireMachine.h"
#include "machine/values/CodesUlvo.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// The same bits: the cached frames are reused only for the very inputs they came from.
bool MemeRepere(const NCRepere3D& a, const NCRepere3D& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }
// The same bits but for a's origin, b's origin being zero: a with its origin set to zero is b.
bool MemeSansOrigine(const NCRepere3D& a, const NCRepere3D& b)
{
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    return std::memcmp(a.m, b.m, sizeof a.m[0] * 3) == 0 && std::memcmp(&a.m[3][3], &b.m[3][3], sizeof(float)) == 0 &&
           std::memcmp(b.m[3], zero, sizeof zero) == 0;
}

// The same axes and signs, compared inline: the cached frames are checked at every point.
bool MemeTriedre(const NCConsult::Triedre& a, const NCConsult::Triedre& b)
{
    for (int i = 0; i < 3; ++i)
        if (a.GetAxe(i) != b.GetAxe(i) || a.GetSigne(i) != b.GetSigne(i)) return false;
    return true;
}

using NCConsult::Indice;
using NCConsult::Record;

constexpr float kPi = 3.1415927f;

NCExecCorrection::CentreBec s_centreBec = nullptr;

UINT DernierPas(const Record* r) { return r->GetNombrePas() - 1; }

// Records that carry several points: group, circular and passing motions.
bool IsGroupe(const Record* r)
{
    const int k = r->GetType();
    return k == NCConsult::GROUPE || k == NCConsult::CIRCULAIRE || k == NCConsult::PASSANT;
}

NCVecteur3D Unitaire(NCVecteur3D v)
{
    v.Normalise();
    return v;
}

// Component of v perpendicular to the unit axis.
NCVecteur3D Perpendiculaire(const NCVecteur3D& v, const NCVecteur3D& axe) { return v - axe * v.ProduitScalaire(axe); }

// A corner angle above the limit is a convex corner; a tangent join, whose angle is the limit
// but for rounding, is not one.
bool IsConvexe(float angle, float limite) { return angle > limite + 1e-5f; }

bool IsDegenere(const NCVecteur3D& a, const NCVecteur3D& b)
{
    return std::fabs(a.x - b.x) < 0.001f && std::fabs(a.y - b.y) < 0.001f && std::fabs(a.z - b.z) < 0.001f;
}

// Where the offset of a line meets the offset of an arc, in the plane normal to the unit
// axe: the line runs through the joint point j along the unit direction d, offset by r along
// its unit normal n; the arc about centre is offset radially by dr, its offset circle passing
// dr beyond j. The meeting point nearer the offset joint j + r n, in the plane of the centre;
// false when they do not meet. The gap between the offset joint and the offset circle is
// taken from the angle between the radius and the normal, not as a difference of lengths: a
// joint tangent but for the decimals of its program gives its point to the micrometre.
bool RencontreDecalages(const NCVecteur3D& j, const NCVecteur3D& d, const NCVecteur3D& n, float r,
                        const NCVecteur3D& centre, const NCVecteur3D& axe, float dr, NCVecteur3D& resultat)
{
    const NCVecteur3D u3 = Perpendiculaire(j - centre, axe);
    const NCVecteur3D d3 = Unitaire(Perpendiculaire(d, axe)), n3 = Unitaire(Perpendiculaire(n, axe));
    const double u[3] = {u3.x, u3.y, u3.z}, dd[3] = {d3.x, d3.y, d3.z}, nn[3] = {n3.x, n3.y, n3.z};
    auto scalaire = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const double rayon = std::sqrt(scalaire(u, u));
    if (rayon < 1e-9 || !(rayon + dr > 0.0)) return false;
    const double cosinus = scalaire(u, nn) / rayon;
    const double vectoriel[3] = {u[1] * nn[2] - u[2] * nn[1], u[2] * nn[0] - u[0] * nn[2], u[0] * nn[1] - u[1] * nn[0]};
    const double sinus2 = scalaire(vectoriel, vectoriel) / (rayon * rayon);
    // |u + r n|^2 - (rayon + dr)^2 = r^2 - dr^2 + 2 rayon (r cos - dr).
    double ecart = double(r) * r - double(dr) * dr;
    const double k = dr != 0.0f ? double(r) / dr : 0.0;
    if (std::fabs(std::fabs(k) - 1.0) < 1e-6 && k * cosinus > 0.0)
        ecart += -2.0 * rayon * dr * sinus2 / (1.0 + k * cosinus);
    else
        ecart += 2.0 * rayon * (r * cosinus - dr);
    // s^2 + 2 b s + ecart = 0 along d from the offset joint; the root of least size.
    const double b = scalaire(u, dd);
    const double discriminant = b * b - ecart;
    if (discriminant < 0.0) return false;
    const double q = b + std::copysign(std::sqrt(discriminant), b);
    const double s = q != 0.0 ? -ecart / q : 0.0;
    resultat = centre + u3 + n3 * r + d3 * float(s);
    return true;
}

// The radial offset of an arc's points: the compensation value, outwards (positive) or inwards
// by the side of the compensation and the arc's sense about the plane normal.
float DecalageArc(const NCExecPoint& p)
{
    const float signe = p.GetRayonSigne() >= 0.0f ? -1.0f : 1.0f;
    const float sens = NCVecteur3D(p.arcAxis).ProduitScalaire(p.GetNormale()) >= 0.0f ? 1.0f : -1.0f;
    return signe * sens * p.compensation.GetValeurAbsolue();
}

// Where the offsets of two arcs that meet at the joint j cross: circles about c1 and c2 (one
// unit axis) through j, offset radially by dr1 and dr2. The crossing nearer ref, at j's
// height; false when they do not cross.
bool RencontreCercles(const NCVecteur3D& j, const NCVecteur3D& c1, float dr1, const NCVecteur3D& c2, float dr2,
                      const NCVecteur3D& axe, const NCVecteur3D& ref, NCVecteur3D& resultat)
{
    // In the plane, from j: the centres stand at -u1 and -u2.
    const NCVecteur3D u1 = Perpendiculaire(j - c1, axe), u2 = Perpendiculaire(j - c2, axe);
    const NCVecteur3D w = Perpendiculaire(ref - j, axe);
    const double r1 = double(u1.Norme()) + dr1, r2 = double(u2.Norme()) + dr2;
    if (!(r1 > 0.0) || !(r2 > 0.0)) return false;
    const double dx = double(u1.x) - u2.x, dy = double(u1.y) - u2.y, dz = double(u1.z) - u2.z;
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d < 1e-9) return false;
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d), h2 = r1 * r1 - a * a;
    if (h2 < 0.0) return false;
    const double e[3] = {dx / d, dy / d, dz / d};
    const double n[3] = {axe.y * e[2] - axe.z * e[1], axe.z * e[0] - axe.x * e[2], axe.x * e[1] - axe.y * e[0]};
    const double h = std::sqrt(h2);
    double meilleur = -1.0;
    for (const double signe : {1.0, -1.0}) {
        const double p[3] = {-u1.x + a * e[0] + signe * h * n[0], -u1.y + a * e[1] + signe * h * n[1],
                             -u1.z + a * e[2] + signe * h * n[2]};
        const double ecart = (p[0] - w.x) * (p[0] - w.x) + (p[1] - w.y) * (p[1] - w.y) + (p[2] - w.z) * (p[2] - w.z);
        if (meilleur >= 0.0 && ecart >= meilleur) continue;
        meilleur = ecart;
        resultat = j + NCVecteur3D(float(p[0]), float(p[1]), float(p[2]));
    }
    return true;
}

// The corner of an inside or tangent joint s next to an arc, on the arc's offset circle, so
// that the arc starts or ends where the move beside it does: where the offset line of the
// line meets it, or, between two arcs that are not tangent (secants), where their offset
// circles cross. suivant is the arc that starts at s, if one does. coin (from s's point)
// stays the offset lines' corner when they do not meet.
void CoinArc(const NCExecPoint& s, const NCExecPoint* suivant, bool secants, NCVecteur3D& coin)
{
    NCVecteur3D p;
    if (s.isArc && suivant) {
        if (!secants || !RencontreCercles(s.point, s.arcCentre, DecalageArc(s), suivant->arcCentre,
                                          DecalageArc(*suivant), s.arcAxis, s.point + coin, p))
            return;
    } else if (s.isArc || suivant) {
        // The line's offset, through the joint along the line; the arc's circle at the joint.
        const NCExecPoint& arc = s.isArc ? s : *suivant;
        const NCVecteur3D& d = s.isArc ? s.outgoingDirection : s.incomingDirection;
        const NCVecteur3D& n = s.isArc ? s.outgoingNormal : s.incomingNormal;
        if (!RencontreDecalages(s.point, d, n, s.GetRayonSigne(), arc.arcCentre, arc.arcAxis, DecalageArc(arc), p))
            return;
        const NCVecteur3D axe = arc.arcAxis;
        p += axe * (s.point - arc.arcCentre).ProduitScalaire(axe);
    } else {
        return;
    }
    coin = p - s.point;
}

} // namespace

void NCExecCorrection::Initialise(int canal, NCMachineMove* move)
{
    machineMove = move;
    channel = canal;
    machine = move ? move->GetMachine() : nullptr;
    lookAheadKept = false;
    m_rapport.Lie(move, canal);
    if (!move) return;
    liveChannelState = move->GetEtatCanalCourant(canal);
    inputStore = move->GetListeRecordsDecodee(canal);
    outputStore = move->GetListeRecordsExecutee(canal);
    PrepareEtatExecution(stateA, move, false);
    PrepareEtatExecution(stateC, move, false);
    stateA.SetPointsCercle(&arcPoints);
    stateC.SetPointsCercle(&arcPoints);
    const int numero = move->GetNumeroMachine();
    machineA = stateA.GetEtatMachine(UINT(numero));
    channelA = stateA.GetEtatCanal(numero, canal);
    machineC = stateC.GetEtatMachine(UINT(numero));
    channelC = stateC.GetEtatCanal(numero, canal);
    cursorA = Indice(inputStore, 0, 0);
    cursorC = cursorA;
    replayCount = 0;
    if (machineC) arcCentre = arcStart = arcEnd = machineC->GetPositionProgrammee();
    controller = move->GetUlvo(canal);
    if (NCMachineCanal* c = move->GetCanal(canal)) settings = *c->GetCorrectionRayon();
    builder = outputStore ? outputStore->GetTrajectoire() : nullptr;
    const UINT n = UINT(move->GetNbRegistres());
    for (NCMachinePosition* p : {&fromProgrammed, &toProgrammed, &fromCompensated, &toCompensated, &scratchPosition})
        p->SetNbRegistres(n);
}

// ---- dispatch and plain copy ----

void NCExecCorrection::Execute(bool final)
{
    finalCall = final;
    if (!inputStore || !outputStore || !channelA || !machineA || !builder) return;
    // A compensation closed by a record that switches it off leaves the rest of the store to
    // be handled from the start: plain copy, or the next compensation.
    for (;;) {
        // The look-ahead of the last call resumes only in this very call's first plane pass.
        const bool reprise = lookAheadKept;
        lookAheadKept = false;
        int mode = CodeNC::PLAN_INTERPO;
        if (!ModeCompensation(mode)) {
            Transmet();
            return;
        }
        RejoueA();
        const bool ferme = mode == CodeNC::PLAN_INTERPO ? CorrigePlan(reprise)
                           : mode == CodeNC::CINQ_AXES  ? Corrige5Axes()
                                                        : CorrigeEspace();
        if (!ferme) return;
    }
}

bool NCExecCorrection::ModeCompensation(int& mode)
{
    if (!channelA->m_compRayon.IsCutcomSansEffet()) {
        mode = channelA->m_compRayon.m_nMode;
        return true;
    }
    if (liveChannelState && !liveChannelState->m_compRayon.IsCutcomSansEffet()) {
        mode = liveChannelState->m_compRayon.m_nMode;
        return true;
    }
    // A compensation switched on in the pending records: its own mode.
    for (UINT n = cursorA.GetNumero(); n < inputStore->GetNombre(); ++n) {
        const Record* r = inputStore->GetRecord(n);
        if (r->GetType() != NCConsult::CUTCOM) continue;
        const NCCompRayon& c = static_cast<const NCConsult::RecordCutcom*>(r)->m_compRayon;
        if (c.IsCutcomSansEffet()) continue;
        mode = c.m_nMode;
        return true;
    }
    return false;
}

NCConsult::Record* NCExecCorrection::CopieRecord(const Record* r)
{
    // Motions, feeds and spindle speeds copy every field: the executed store refers to the
    // decoded record instead (its times are the executed ones from then on; the decoded
    // store's readers take none).
    const int k = r->GetType();
    if (k == NCConsult::GROUPE || k == NCConsult::CIRCULAIRE || k == NCConsult::PASSANT ||
        k == NCConsult::RESET_POSITION || k == NCConsult::FEEDRAT || k == NCConsult::SPINDL) {
        copiedRecord = const_cast<Record*>(r);
        outputStore->AjouteReference(copiedRecord, *inputStore);
        return copiedRecord;
    }
    copiedRecord = outputStore->AjouteRecord(r->GetType());
    copiedRecord->Copie(*r);
    return copiedRecord;
}

void NCExecCorrection::ExecuteRecordA()
{
    Record* r = cursorA.GetRecord();
    if (cursorA.GetPas() == 0) CopieRecord(r);
    r->Applique(DernierPas(r), &stateA);
    cursorA.RecordSuivant();
}

void NCExecCorrection::Transmet()
{
    while (cursorA < inputStore->GetFin()) {
        Record* r = cursorA.GetRecord();
        if (cursorA.GetPas() != 0 || !IsRejeuLocal(r)) {
            RejoueA();
            ExecuteRecordA();
            continue;
        }
        // Copied now, replayed into stateA when the state is next read.
        CopieRecord(r);
        if (!replayCount) replayFirst = cursorA.GetNumero();
        ++replayCount;
        cursorA.RecordSuivant();
    }
}

void NCExecCorrection::RejoueA()
{
    for (UINT k = 0; k < replayCount; ++k) {
        Record* r = inputStore->GetRecord(replayFirst + k);
        r->Applique(DernierPas(r), &stateA);
    }
    replayCount = 0;
}

void NCExecCorrection::ExecuteAvant(const Indice& jusqua)
{
    while (cursorA < jusqua) {
        Record* r = cursorA.GetRecord();
        if (cursorA.GetPas() == 0) CopieRecord(r);
        r->Applique(DernierPas(r), &stateA);
        if (jusqua.GetNumero() == cursorA.GetNumero()) {
            cursorA = jusqua;
            return;
        }
        cursorA.RecordSuivant();
    }
}

// ---- compensation coordinates ----

void NCExecCorrection::AjouteSurRegistres(NCMachinePosition& p, const NCConsult::Triedre& t, const NCVecteur3D& v)
{
    const float c[3] = {v.x, v.y, v.z};
    for (int k = 0; k < 3; ++k)
        if (t.GetAxe(k) >= 0) p.Ref(UINT(t.GetAxe(k))) += c[k];
}

void NCExecCorrection::EcritSurRegistres(NCMachinePosition& p, const NCConsult::Triedre& t, const NCVecteur3D& v)
{
    const float c[3] = {v.x, v.y, v.z};
    for (int k = 0; k < 3; ++k)
        if (t.GetAxe(k) >= 0) p.Set(UINT(t.GetAxe(k)), c[k]);
}

NCVecteur3D NCExecCorrection::LitRegistres(const NCMachinePosition& p, const NCConsult::Triedre& t)
{
    auto lit = [&](int k) { return t.GetAxe(k) >= 0 ? p.Get(UINT(t.GetAxe(k))) : 0.0f; };
    return NCVecteur3D(lit(0), lit(1), lit(2));
}

NCVecteur3D NCExecCorrection::PointOutil(const NCMachinePosition& position, const NCEtatCanal& canal, bool nez)
{
    if (!nez || noseOffset.IsNul()) return LitRegistres(position, canal.m_triedreRCor);
    scratchPosition = position;
    AjouteSurRegistres(scratchPosition, canal.m_triedreLCor, noseOffset);
    return LitRegistres(scratchPosition, canal.m_triedreRCor);
}

NCVecteur3D NCExecCorrection::PointOutil5Axes(NCMachinePosition& position, const NCEtatCanal& canal)
{
    const NCVecteur3D val = canal.m_pCorrLongueur ? canal.m_pCorrLongueur->m_val : NCVecteur3D();
    return machine->GetPointOutil(position, val, canal.m_nTete, canal.m_nTable);
}

NCRepere3D NCExecCorrection::Permutation(const NCEtatCanal& canal) const
{
    const NCConsult::Triedre& p = canal.m_triedrePrincipal;
    return canal.m_triedreRCor.GetRepere(p.GetAxe(0), p.GetAxe(1), p.GetAxe(2));
}

NCRepere3D NCExecCorrection::PermutationInverse(const NCEtatCanal& canal)
{
    const NCRepere3D p = Permutation(canal);
    if (permutationKnown && MemeRepere(p, permutationKey)) return permutationInverse;
    try {
        permutationInverse = p.Inverse();
        permutationKey = p;
        permutationKnown = true;
        return permutationInverse;
    } catch (int) {
        // Compensation axes that do not span the space: reported, and the points are read
        // without the permutation.
        permutationReported = true;
        m_rapport.Signale(NCRapportExecution::Texte(MsgMachine::AXES_COMPENSATION));
        return NCRepere3D();
    }
}

void NCExecCorrection::CalculeReperes(NCExecPoint& x, NCEtatMachine& machineEtat, const NCEtatCanal& canal)
{
    const int mode = canal.m_compRayon.m_nMode;
    // The plane of the cached frames, its origin aside (the key's origin is zero): the point
    // takes them without a frame built for the comparison.
    if (mode == CodeNC::PLAN_INTERPO && framesKnown && MemeSansOrigine(canal.m_planIncline, framesTool) &&
        MemeTriedre(canal.m_triedreRCor, framesRCor) && MemeTriedre(canal.m_triedrePrincipal, framesPrincipal)) {
        x.frame = framesDirect;
        x.frameInverse = framesInverse;
        return;
    }
    NCRepere3D f;
    if (mode == CodeNC::PLAN_INTERPO) {
        f = canal.m_planIncline;
    } else if (mode == CodeNC::CINQ_AXES) {
        machine->GetRepereOutil(machineEtat.GetPositionProgrammee(), NCVecteur3D(), canal.m_nTete, canal.m_nTable, f);
    } else {
        return;
    }
    f.SetOrigine(NCVecteur3D(0, 0, 0));
    // The permutation follows from the two trihedra alone.
    if (!framesKnown || !MemeRepere(f, framesTool) || !MemeTriedre(canal.m_triedreRCor, framesRCor) ||
        !MemeTriedre(canal.m_triedrePrincipal, framesPrincipal)) {
        const NCRepere3D p = Permutation(canal);
        try {
            framesDirect = p.Inverse() * f * p;
            framesInverse = framesDirect.Inverse();
        } catch (int) {
            framesDirect = NCRepere3D();
            framesInverse = NCRepere3D();
        }
        framesTool = f;
        framesRCor = canal.m_triedreRCor;
        framesPrincipal = canal.m_triedrePrincipal;
        framesKnown = true;
    }
    x.frame = framesDirect;
    x.frameInverse = framesInverse;
}

void NCExecCorrection::SetCentreBec(CentreBec fonction) { s_centreBec = fonction; }

NCVecteur3D NCExecCorrection::NezOutil(const NCEtatCanal& canal) const
{
    return canal.m_pOutil && s_centreBec ? s_centreBec(canal.m_pOutil) : NCVecteur3D();
}

NCExecPoint& NCExecCorrection::NouveauPoint()
{
    // Reset from a constant: no point built each time.
    static const NCExecPoint vide;
    NCExecPoint& x = GetPoint(m_nPoints++);
    x = vide;
    return x;
}

// ---- look-ahead ----

bool NCExecCorrection::DebutAnticipation(bool espace, bool cinqAxes)
{
    stateC.CopieEtat(stateA);
    const int numero = machineMove->GetNumeroMachine();
    machineC = stateC.GetEtatMachine(UINT(numero));
    channelC = stateC.GetEtatCanal(numero, channel);
    m_nPoints = 0;
    cursorC = cursorA;
    // The records before the compensation starts are executed and copied here, once, and
    // cursorA passes them: a call that stops early does not copy them again.
    while (cursorC < inputStore->GetFin() && channelC->m_compRayon.IsCutcomSansEffet()) {
        Record* r = cursorC.GetRecord();
        if (r->GetNombrePas() > 1) lookAheadMultiStep = true;
        r->Applique(cursorC.GetPas(), &stateC);
        if (!channelC->m_compRayon.IsCutcomSansEffet()) {
            NCExecPoint& x = NouveauPoint();
            x.compensation = channelC->m_compRayon;
            if (cinqAxes)
                x.point = PointOutil5Axes(machineC->GetPositionProgrammee(), *channelC);
            else if (espace)
                x.point = PointOutil(machineC->GetPositionProgrammee(), *channelC, false);
            else
                x.point = PointOutil(machineA->GetPositionProgrammee(), *channelC);
            x.location = cursorC;
            x.program = channelA->m_nProgramme;
            x.line = channelA->m_nLigne;
            x.startPoint = true;
            if (espace) x.spaceVector = channelC->m_pqr;
            CalculeReperes(x, *machineC, *channelC);
            return true;
        }
        ExecuteRecordA();
        cursorC = cursorA;
    }
    if (channelC->m_compRayon.IsCutcomSansEffet()) return false;

    // The compensation was already on: the point where the last call stopped.
    PointReprise(espace, cinqAxes, *channelC, *machineC);
    return true;
}

void NCExecCorrection::PointReprise(bool espace, bool cinqAxes, const NCEtatCanal& canal, NCEtatMachine& etat)
{
    NCExecPoint& x = NouveauPoint();
    x.compensation = channelA->m_compRayon;
    if (cinqAxes)
        x.point = PointOutil5Axes(machineA->GetPositionProgrammee(), *channelA);
    else if (espace)
        x.point = PointOutil(etat.GetPositionProgrammee(), canal, false);
    else
        x.point = PointOutil(machineA->GetPositionProgrammee(), canal);
    x.location = cursorA;
    CalculeReperes(x, *machineA, *channelA);
    x.program = canal.m_nProgramme;
    x.line = canal.m_nLigne;
    x.incomingDirection = lastIncomingDirection;
    x.incomingNormal = x.GetNormale().ProduitVectoriel(lastIncomingDirection);
    if (cinqAxes) {
        x.cornerOffsetTool = lastCorner;
        x.outgoingOffsetTool = lastOutgoing;
    } else if (espace) {
        x.cornerOffset = lastOutgoing;
        x.spaceVector = canal.m_pqr;
    } else {
        x.cornerOffset = lastCorner;
        x.outgoingOffset = lastOutgoing;
    }
    x.offsetsDone = x.ready = true;
}

bool NCExecCorrection::ReprendAnticipation()
{
    // The decoded store only grows while it runs: the records read stand where they were.
    const UINT n = lookAheadRecords;
    if (!n || n > inputStore->GetNombre() || inputStore->GetRecord(n - 1) != lookAheadLast ||
        !(cursorC == Indice(inputStore, n, 0)) || lookAheadPoints.size() <= lookAheadFirst)
        return false;
    const UINT emis = lookAheadEmitted;
    if (emis) {
        // The points went on from what stateA holds now, as a rebuild would start: the
        // compensation on, and the points kept read with the same nose offset and trihedron.
        if (channelA->m_compRayon.IsCutcomSansEffet() || emis >= lookAheadPoints.size() - lookAheadFirst) return false;
        const NCVecteur3D nez = NezOutil(*channelA);
        const float a[3] = {nez.x, nez.y, nez.z}, b[3] = {noseOffset.x, noseOffset.y, noseOffset.z};
        if (std::memcmp(a, b, sizeof a) != 0 || !MemeTriedre(channelA->m_triedreLCor, lookAheadLCor)) return false;
    }
    m_nPoints = 0;
    if (emis) {
        // The emitted points drop out, the point where the emission stopped takes the place
        // of the last of them; the vector is compacted only now and then.
        PointReprise(false, false, *channelA, *machineA);
        lookAheadFirst += emis;
        if (lookAheadFirst >= 32) {
            lookAheadPoints.erase(lookAheadPoints.begin(), lookAheadPoints.begin() + std::ptrdiff_t(lookAheadFirst));
            lookAheadFirst = 0;
        }
        lookAheadPoints[lookAheadFirst] = GetPoint(0);
    } else {
        GetPoint(m_nPoints++) = lookAheadPoints[lookAheadFirst];
    }
    for (size_t k = lookAheadFirst + 1; k < lookAheadPoints.size(); ++k) GetPoint(m_nPoints++) = lookAheadPoints[k];
    return true;
}

void NCExecCorrection::GardeAnticipation()
{
    // A call leaves stateC at the end of the store and the points as collected there; the
    // next call goes on from them unless a rebuild could differ: at the last call, after a
    // report of the collection (a rebuild reports it again), past a record of several steps
    // that is no group (stateC holds its first step, stateA its last) or at an end point.
    if (finalCall || permutationReported || lookAheadMultiStep || GetPoint(m_nPoints - 1).endPoint) return;
    lookAheadKept = true;
    lookAheadRecords = inputStore->GetNombre();
    lookAheadLast = inputStore->Dernier();
    lookAheadEmitted = firstNotEmitted > 0 ? firstNotEmitted - 1 : 0;
}

bool NCExecCorrection::CorrigePlan(bool reprise)
{
    firstNotEmitted = 1;
    if (!reprise || !ReprendAnticipation()) {
        permutationReported = false;
        lookAheadMultiStep = false;
        lookAheadPoints.clear();
        lookAheadFirst = 0;
        if (!DebutAnticipation(false, false)) return false;
        noseOffset = NezOutil(*channelC);
        lookAheadLCor = channelA->m_triedreLCor;
        lookAheadPoints.push_back(GetPoint(0));
    }

    // Phase 2: the motions pending, up to the first one made without compensation.
    const Indice fin = inputStore->GetFin();
    while (cursorC < fin) {
        Record* r = cursorC.GetRecord();
        if (!IsGroupe(r) && r->GetNombrePas() > 1) lookAheadMultiStep = true;
        r->Applique(IsGroupe(r) ? DernierPas(r) : cursorC.GetPas(), &stateC);
        if (NCConsult::ListeRecords::IsMouvement(r)) {
            NCExecPoint& x = NouveauPoint();
            x.compensation = channelC->m_compRayon;
            x.point = PointOutil(machineC->GetPositionProgrammee(), *channelC);
            x.location = cursorC;
            x.program = channelC->m_nProgramme;
            x.line = channelC->m_nLigne;
            CalculeReperes(x, *machineC, *channelC);
            if (r->GetType() == NCConsult::CIRCULAIRE &&
                channelC->m_triedreRCor.GetAxe(2) == channelC->m_triedreCir.GetAxe(2)) {
                const auto* c = static_cast<const NCConsult::RecordMouvementCirculaire*>(r);
                x.isArc = true;
                auto lit = [&](const NCVecteur3D& v) {
                    scratchPosition = machineC->GetPositionProgrammee();
                    EcritSurRegistres(scratchPosition, channelC->m_triedrePrincipal, v);
                    AjouteSurRegistres(scratchPosition, channelA->m_triedreLCor, noseOffset);
                    return LitRegistres(scratchPosition, channelC->m_triedreRCor);
                };
                const NCVecteur3D centre = lit(c->m_centre);
                const NCVecteur3D debut = lit(c->m_debut);
                const NCVecteur3D finArc = lit(c->m_fin);
                const NCVecteur3D axe = PermutationInverse(*channelC).TourneVecteur(c->m_axe);
                x.arcStartTangent = axe.ProduitVectoriel(Unitaire(Perpendiculaire(debut - centre, axe)));
                x.arcEndTangent = axe.ProduitVectoriel(Unitaire(Perpendiculaire(finArc - centre, axe)));
                x.arcCentre = centre;
                x.arcAxis = Unitaire(axe);
            }
            x.endPoint = channelC->m_compRayon.IsCutcomSansEffet();
            lookAheadPoints.push_back(x);
            if (x.endPoint) {
                cursorC.RecordSuivant();
                break;
            }
        }
        cursorC.RecordSuivant();
    }

    // Too few points wait for more records; the final call goes on with what there is.
    if (m_nPoints < 2 || (m_nPoints == 2 && !finalCall)) {
        if (finalCall && m_nPoints < 2)
            Transmet();
        else
            GardeAnticipation();
        return false;
    }
    NCExecPoint& dernier = GetPoint(m_nPoints - 1);
    NCExecPoint& premier = GetPoint(0);
    if (finalCall) dernier.endPoint = true;
    if (!dernier.endPoint && dernier.program == premier.program &&
        unsigned(dernier.line - premier.line) < unsigned(settings.m_nAnticipation)) {
        GardeAnticipation();
        return false;
    }

    if (!CalculeDecalages(false)) {
        GardeAnticipation();
        return false;
    }
    SupprimeBoucle();
    VerifieInversions();
    if (EmetPoints()) return true;
    GardeAnticipation();
    return false;
}

bool NCExecCorrection::CalculeDecalages(bool cinqAxes)
{
    const UINT n = m_nPoints;
    // Phase 3: directions; a point within 0.1 of the last kept one in the plane is merged.
    for (UINT i = 0; i < n; ++i) {
        NCExecPoint& pi = GetPoint(i);
        for (UINT j = i + 1; j < n; ++j) {
            NCExecPoint& pj = GetPoint(j);
            const NCVecteur3D normale = pj.GetNormale();
            NCVecteur3D v = pj.point - pi.point;
            v -= normale * v.ProduitScalaire(normale);
            if (v.ProduitScalaire(v) > 0.01f) {
                v.Normalise();
                for (UINT k = i; k < j; ++k) {
                    NCExecPoint& pk = GetPoint(k);
                    pk.hasDirection = true;
                    pk.outgoingDirection = v;
                    pk.outgoingNormal = pk.GetNormale().ProduitVectoriel(v);
                    pk.segmentEnd = &pj;
                }
                i = j - 1;
                break;
            }
            const Record* r = pj.location.GetRecord();
            if (r && IsGroupe(r)) {
                const auto* g = static_cast<const NCConsult::RecordMouvementGroupe*>(r);
                bool compense = false;
                for (UINT k = 0; k < g->GetNombreRegistres() && !compense; ++k)
                    for (int a = 0; a < 3; ++a)
                        if (g->GetRegistres()[k] == channelA->m_triedreRCor.GetAxe(a)) compense = true;
                pj.keepRecord = !compense;
            }
            pj.merged = true;
        }
    }
    for (UINT j = 1; j < n; ++j) {
        NCExecPoint& pj = GetPoint(j);
        UINT iq = j - 1;
        while (iq > 0 && GetPoint(iq).merged) --iq;
        NCExecPoint& q = GetPoint(iq);
        if (pj.isArc) {
            q.outgoingDirection = pj.arcStartTangent;
            q.outgoingNormal = q.GetNormale().ProduitVectoriel(pj.arcStartTangent);
            q.hasDirection = true;
            pj.incomingDirection = pj.arcEndTangent;
            pj.incomingNormal = pj.GetNormale().ProduitVectoriel(pj.arcEndTangent);
            pj.merged = false;
        } else if (pj.merged) {
            pj.incomingDirection = q.incomingDirection;
            pj.incomingNormal = q.incomingNormal;
        } else {
            pj.incomingDirection = q.outgoingDirection;
            pj.incomingNormal = q.outgoingNormal;
        }
    }

    auto coin = [&](NCExecPoint& p) -> NCVecteurPlat& { return cinqAxes ? p.cornerOffsetTool : p.cornerOffset; };
    auto entree = [&](NCExecPoint& p) -> NCVecteurPlat& { return cinqAxes ? p.incomingOffsetTool : p.incomingOffset; };
    auto sortie = [&](NCExecPoint& p) -> NCVecteurPlat& { return cinqAxes ? p.outgoingOffsetTool : p.outgoingOffset; };

    // Phase 4: the start, the corners, the end.
    UINT depart = 0;
    NCExecPoint& p0 = GetPoint(0);
    NCExecPoint& dernier = GetPoint(n - 1);
    // An arc as the first compensated move starts where the tool stands and takes its corners
    // as any arc does.
    if (p0.startPoint && p0.hasDirection && !GetPoint(1).isArc) {
        UINT is = 1;
        while (is < n && !GetPoint(is).hasDirection) ++is;
        if (is == n) {
            if (!dernier.endPoint) return false;
            is = n - 1;
        }
        NCExecPoint& s = GetPoint(is);
        const float r = s.GetRayonSigne();
        coin(s) = s.outgoingNormal * r;
        entree(s) = p0.outgoingNormal * r;
        sortie(s) = s.outgoingNormal * r;
        s.cornerAngle = s.AngleCoin(p0.outgoingDirection, s.outgoingDirection);
        s.offsetsDone = s.ready = true;
        depart = 1;
    }
    for (UINT i = depart; i + 1 < n; ++i) {
        NCExecPoint& p = GetPoint(i);
        NCExecPoint& s = GetPoint(i + 1);
        const bool directions = p.hasDirection && s.hasDirection;
        if ((directions || p.offsetsDone) && s.merged) {
            // A merged point stays where the tool stands after p: past a convex corner that p
            // goes round, at the start of p's outgoing offset; otherwise on p's corner (the
            // outgoing start of an inside corner lies in the wall).
            const bool contourne = !cinqAxes && IsConvexe(p.cornerAngle, settings.m_fAngleLimiteCoin) && !p.exitPoint &&
                                   !p.merged && !(i > 0 && GetPoint(i - 1).startPoint);
            coin(s) = contourne || !p.offsetsDone ? sortie(p) : coin(p);
            entree(s) = sortie(s) = sortie(p);
            s.cornerAngle = p.cornerAngle;
            s.offsetsDone = s.ready = true;
            continue;
        }
        if (!directions) continue;
        const float r = s.GetRayonSigne();
        NCAngle theta;
        theta.AngleOriente(s.outgoingNormal, s.incomingNormal, s.GetNormale());
        const float h = float(theta) / 2.0f;
        const float demiPi = kPi / 2.0f;
        const bool retour = (demiPi - 0.1f <= h && h <= demiPi + 0.1f) || (-demiPi - 0.1f <= h && h <= -demiPi + 0.1f);
        s.cornerAngle = s.AngleCoin(s.incomingDirection, s.outgoingDirection);
        if (retour) {
            // The path turns back on itself: no intersection of the offset lines.
            coin(s) = s.incomingDirection * r;
            if (cinqAxes) s.reversed = true;
        } else {
            coin(s) = (s.incomingNormal + s.incomingDirection * std::tan(h)) * r;
            if (!cinqAxes && !IsConvexe(s.cornerAngle, settings.m_fAngleLimiteCoin)) {
                // Next to an arc the corner lies on its offset circle; the arc starting at s is
                // the next point kept.
                UINT k = i + 2;
                while (k < n && GetPoint(k).merged) ++k;
                const NCExecPoint* suivant = k < n && GetPoint(k).isArc ? &GetPoint(k) : nullptr;
                NCVecteur3D c = coin(s);
                CoinArc(s, suivant, std::fabs(h) > 1e-3f, c);
                coin(s) = c;
            }
        }
        entree(s) = s.incomingNormal * r;
        sortie(s) = s.outgoingNormal * r;
        s.offsetsDone = s.ready = true;
    }
    if (dernier.endPoint) {
        UINT ie = n - 2;
        while (ie > 0 && GetPoint(ie).merged) --ie;
        NCExecPoint& e = GetPoint(ie);
        const NCVecteur3D v = e.incomingNormal * e.GetRayonSigne();
        coin(e) = entree(e) = sortie(e) = v;
        e.offsetsDone = true;
        e.cornerAngle = e.hasDirection ? e.AngleCoin(e.incomingDirection, e.outgoingDirection) : kPi;
        e.hasDirection = e.ready = e.exitPoint = true;
        coin(dernier) = entree(dernier) = sortie(dernier) = NCVecteur3D(0, 0, 0);
        dernier.offsetsDone = dernier.ready = true;
        for (UINT k = ie + 1; k + 1 < n; ++k) {
            NCExecPoint& pk = GetPoint(k);
            coin(pk) = entree(pk) = sortie(pk) = v;
            pk.offsetsDone = true;
            pk.cornerAngle = e.cornerAngle;
            pk.hasDirection = pk.ready = true;
        }
    } else if (!cinqAxes) {
        // Points within the look-ahead lines of the last one wait for the next call.
        for (UINT i = p0.startPoint ? 2 : 1; i < n; ++i) {
            const NCExecPoint& pi = GetPoint(i);
            if (pi.program == dernier.program &&
                unsigned(dernier.line - pi.line) < unsigned(settings.m_nAnticipation)) {
                for (UINT k = i; k < n; ++k) GetPoint(k).ready = false;
                break;
            }
        }
    }
    return true;
}

void NCExecCorrection::SupprimeBoucle()
{
    // One crossing of the offset path is removed a call: the points between the two crossing
    // segments collapse onto the crossing.
    const UINT n = m_nPoints;
    for (UINT i = 1; i < n; ++i) {
        NCExecPoint& a = GetPoint(i - 1);
        NCExecPoint& b = GetPoint(i);
        if (b.isArc || !b.offsetsDone || b.startPoint || b.merged || !a.offsetsDone) continue;
        for (int j = int(n) - 2; j >= int(i) + 1; --j) {
            NCExecPoint& c = GetPoint(UINT(j));
            NCExecPoint& d = GetPoint(UINT(j) + 1);
            if (d.isArc || !c.offsetsDone || d.endPoint || !d.offsetsDone || d.merged) continue;
            const NCVecteur3D c1 = c.GetCoin(), d1 = d.GetCoin();
            if (IsDegenere(c1, d1)) continue;
            NCVecteur3D croisement[2];
            const NCVecteur3D a1 = a.GetCoin(), b1 = b.GetCoin();
            if (!IsDegenere(a1, b1) && IntersecteSegments(a1, b1, c1, d1, croisement, 1, 1, 0.001f) == 2) {
                for (UINT k = i; k <= UINT(j); ++k) {
                    NCExecPoint& pk = GetPoint(k);
                    pk.cornerOffset = pk.incomingOffset = pk.outgoingOffset = croisement[0] - pk.point;
                    pk.ready = pk.collapsed = pk.exitPoint = true;
                }
                return;
            }
            const NCVecteur3D e1 = b.point + b.outgoingOffset;
            if (!IsDegenere(b1, e1) && IntersecteSegments(b1, e1, c1, d1, croisement, 1, 1, 0.001f) == 2) {
                b.outgoingOffset = b.cornerOffset;
                b.ready = b.collapsed = b.exitPoint = true;
                for (UINT k = i + 1; k <= UINT(j); ++k) {
                    NCExecPoint& pk = GetPoint(k);
                    pk.cornerOffset = pk.incomingOffset = pk.outgoingOffset = croisement[0] - pk.point;
                    pk.ready = pk.collapsed = pk.exitPoint = true;
                }
                return;
            }
        }
    }
}

void NCExecCorrection::VerifieInversions()
{
    const UINT n = m_nPoints;
    for (UINT ip = 0; ip < n; ++ip) {
        NCExecPoint& p = GetPoint(ip);
        if (!p.ready) continue;
        for (UINT iq = ip + 1; iq < n; ++iq) {
            NCExecPoint& q = GetPoint(iq);
            if (!q.ready || q.merged || q.compensation.m_nType == 9) continue;
            const NCVecteur3D& o = q.outgoingDirection;
            const NCVecteur3D& e = q.incomingDirection;
            if (o.x != e.x || o.y != e.y || o.z != e.z) {
                const NCVecteur3D d1 = Unitaire(q.point - p.point);
                const NCVecteur3D d2 = Unitaire(q.GetCoin() - p.GetCoin());
                if (d1.ProduitScalaire(d2) < -0.01f) q.reversed = true;
            }
            break;
        }
    }
}

// ---- emission ----

void NCExecCorrection::DebutEmission()
{
    fromProgrammed = toProgrammed;
    fromCompensated = toCompensated;
    toProgrammed = machineA->GetPositionProgrammee();
    toCompensated = machineA->GetPosition();
}

void NCExecCorrection::ProgrammeConstructeur()
{
    builder->SetProgrammeLigne(channelA->m_nProgramme, channelA->m_nLigne);
    builder->SetValeur(channelA->m_nMouvement);
}

bool NCExecCorrection::EmetPoints()
{
    DebutEmission();
    if (GetPoint(0).startPoint) toolStands = LitRegistres(toCompensated, channelA->m_triedreRCor);
    const UINT n = m_nPoints;
    UINT i = 1;
    for (; i < n && GetPoint(i).ready; ++i) {
        NCExecPoint& cur = GetPoint(i);
        NCExecPoint& prev = GetPoint(i - 1);
        const NCExecPoint* next = i + 1 < n ? &GetPoint(i + 1) : nullptr;
        ExecuteAvant(cur.location);
        SetCible(prev.outgoingOffset, &prev);
        Record* r = cur.location.GetRecord();
        r->Applique(DernierPas(r), &stateA);
        currentRecord = r;
        lastCorner = cur.cornerOffset;
        lastOutgoing = cur.outgoingOffset;
        lastIncomingDirection = cur.incomingDirection;
        ProgrammeConstructeur();
        builder->SetPosition(fromCompensated);
        if (r->GetType() == NCConsult::CIRCULAIRE) {
            CorrigeCercle(prev, cur);
        } else {
            if (IsConvexe(cur.cornerAngle, settings.m_fAngleLimiteCoin) && !cur.exitPoint && !cur.merged &&
                !prev.startPoint && (!next || !next->endPoint)) {
                // A convex corner: mode 1 goes round it; the other modes emit no move here.
                if (settings.m_nModeCoin == 1) ContourneAngle(cur, true);
            } else if (cur.keepRecord && !cur.endPoint) {
                // The tool stays where it stands; the move that ends the compensation brings it
                // back to the programmed point all the same.
                CopieRecord(r);
            } else {
                SetCible(cur.cornerOffset, &cur);
                EmetMouvement();
            }
            if (cur.reversed)
                m_rapport.SignaleListeSource(channelA->m_nFichier, channelA->m_nLigneFichier,
                                             NCRapportExecution::Texte(MsgMachine::COMPENSATION_INVERSE), outputStore);
        }
        cursorA = cur.location;
        cursorA.RecordSuivant();
    }
    firstNotEmitted = i;
    return i == n && GetPoint(n - 1).endPoint;
}

void NCExecCorrection::SetCible(const NCVecteur3D& decalage, const NCExecPoint* x, bool principaux)
{
    fromProgrammed = toProgrammed;
    fromCompensated = toCompensated;
    toProgrammed = machineA->GetPositionProgrammee();
    toCompensated = toProgrammed;
    AjouteSurRegistres(toCompensated, principaux ? channelA->m_triedrePrincipal : channelA->m_triedreRCor, decalage);
    if (x && !x->startPoint && !x->endPoint && !noseOffset.IsNul()) {
        AjouteSurRegistres(toProgrammed, channelA->m_triedreLCor, noseOffset);
        AjouteSurRegistres(toCompensated, channelA->m_triedreLCor, noseOffset);
    }
}

void NCExecCorrection::EmetMouvement()
{
    NCTrajectoireMachine& t = *builder;
    t.Vide();
    int n = 1;
    NCMachineCanal* canal = machineMove->GetCanal(channel);
    if (canal && canal->IsTeteParallele()) {
        const NCToleranceMachine* tol = outputStore->GetTolerances();
        const int pas =
            machine->GetNbPasLineaires(fromCompensated, toCompensated, tol ? tol->m_fDecoupageLineaireTricept : 4.0f);
        if (pas > 1) n = pas;
    }
    NCMachineFlag& mouvants = t.GetRegistresMouvants();
    for (UINT i = 0; i < mouvants.GetNombre(); ++i) mouvants.GetElements()[i] = false;
    if (channelA->m_compRayon.IsCutcomSansEffet()) {
        for (int k = 0; k < 3; ++k)
            if (channelA->m_triedreRCor.GetAxe(k) >= 0) mouvants.Set(UINT(channelA->m_triedreRCor.GetAxe(k)), true);
    } else {
        mouvants.AjouteDifferences(fromCompensated, toCompensated, 0.0f);
        mouvants.AjouteDifferences(fromProgrammed, toProgrammed, 0.0f);
        // The move starts where the tool stands, which the shifted start of the segment need
        // not be (after corner moves, at an exit): the compensated registers are always written.
        for (const NCConsult::Triedre* t3 : {&channelA->m_triedreRCor, &channelA->m_triedrePrincipal})
            for (int k = 0; k < 3; ++k)
                if (t3->GetAxe(k) >= 0) mouvants.Set(UINT(t3->GetAxe(k)), true);
    }
    toolStands = LitRegistres(toCompensated, channelA->m_triedreRCor);
    if (n == 1) {
        t.EmetPoint(toProgrammed, toCompensated);
        return;
    }
    // A parallel head cuts the move in n steps of its compensated positions.
    t.SetNbPoints(UINT(n) + 1);
    t.SetNbPoints2(UINT(n) + 1);
    for (int k = 0; k < n; ++k) {
        NCMachinePosition& p = t.GetPoint2(UINT(k));
        p = fromCompensated;
        const float f = float(k) / float(n);
        for (UINT r = 0; r < p.GetNombre(); ++r)
            p.Set(r, fromCompensated.Get(r) + (toCompensated.Get(r) - fromCompensated.Get(r)) * f);
        t.GetPoint(UINT(k)) = toProgrammed;
    }
    t.GetPoint2(UINT(n)) = toCompensated;
    t.GetPoint(UINT(n)) = toProgrammed;
    t.AppliqueMacrosAxes();
    if (t.GetNbPoints3())
        t.EmetGroupeCombine();
    else
        t.EmetGroupe();
}

void NCExecCorrection::ContourneAngle(const NCExecPoint& x, bool avecEntree)
{
    auto emet = [&](const NCVecteur3D& v) {
        SetCible(v, &x);
        EmetMouvement();
    };
    if (x.cornerAngle < 3.0f * kPi / 2.0f) {
        if (avecEntree) emet(x.incomingOffset);
        emet(x.cornerOffset);
        emet(x.outgoingOffset);
        return;
    }
    // A turn of 90 degrees or more: both offset lines extended by the radius.
    const NCVecteur3D n = x.GetNormale();
    const bool positif = x.GetRayonSigne() >= 0.0f;
    const NCVecteur3D ve = x.incomingOffset.ProduitVectoriel(n);
    const NCVecteur3D vs = x.outgoingOffset.ProduitVectoriel(n);
    emet(positif ? x.incomingOffset + ve : x.incomingOffset - ve);
    emet(positif ? x.outgoingOffset - vs : x.outgoingOffset + vs);
    emet(x.outgoingOffset);
}

namespace {

// The registers an arc's points are read and written on: the nose offset added on the
// length-compensation axes, points read and written on the radius-compensation ones, from
// the record's own points (all at once for an arc cut from its circle).
struct RegistresArc {
    const NCConsult::RecordMouvementCirculaire* c;
    const float* cercle; // the points of an arc cut from its circle, three floats a point; null otherwise
    const int* registres;
    UINT nRegistres;
    int axesL[3];
    int axesR[3];
    float decalageNez[3];

    void CopiePoint(NCMachinePosition& position, UINT k) const
    {
        if (!cercle) {
            c->CopiePoint(position, k, false);
            return;
        }
        const float* v = cercle + size_t(k) * 3;
        for (UINT i = 0; i < nRegistres; ++i)
            if (registres[i] >= 0) position.Ref(UINT(registres[i])) = v[i];
    }
    void AjouteNez(NCMachinePosition& p) const
    {
        for (int k = 0; k < 3; ++k)
            if (axesL[k] >= 0) p.Ref(UINT(axesL[k])) += decalageNez[k];
    }
    NCVecteur3D LitR(const NCMachinePosition& p) const
    {
        return NCVecteur3D(axesR[0] >= 0 ? p.Get(UINT(axesR[0])) : 0.0f, axesR[1] >= 0 ? p.Get(UINT(axesR[1])) : 0.0f,
                           axesR[2] >= 0 ? p.Get(UINT(axesR[2])) : 0.0f);
    }
    void EcritR(NCMachinePosition& p, const NCVecteur3D& v) const
    {
        const float w[3] = {v.x, v.y, v.z};
        for (int k = 0; k < 3; ++k)
            if (axesR[k] >= 0) p.Set(UINT(axesR[k]), w[k]);
    }
    // Every register the points read or write lies below taille (none grows the positions).
    bool Dedans(UINT taille) const
    {
        auto dedans = [&](int r) { return r < 0 || UINT(r) < taille; };
        for (int k = 0; k < 3; ++k)
            if (!dedans(axesR[k]) || !dedans(axesL[k])) return false;
        for (UINT i = 0; i < nRegistres; ++i)
            if (!dedans(registres[i])) return false;
        return true;
    }
};

void EcritLigne(float* lignes, UINT k, const NCVecteur3D& v)
{
    float* l = lignes + size_t(k) * 3;
    l[0] = v.x, l[1] = v.y, l[2] = v.z;
}

NCVecteur3D LitLigne(const float* lignes, UINT k)
{
    const float* l = lignes + size_t(k) * 3;
    return NCVecteur3D(l[0], l[1], l[2]);
}

// The radial offset of a point by y v from the arc's axis; a circle smaller than the radius
// on the inside collapses onto its centre rather than passing to the other side.
NCVecteur3D DecaleRadial(const NCVecteur3D& q, const NCVecteur3D& centre, const NCVecteur3D& axe, float y, float v)
{
    const NCVecteur3D d = Perpendiculaire(q - centre, axe);
    const float l = d.Norme();
    if (l < 1e-6f) return q;
    float nouveau = l + y * v;
    if (nouveau < 0.0f) nouveau = 0.0f;
    return q + d * ((nouveau - l) / l);
}

// For each column of the record, the first and last radius axis naming its register; true
// when the columns are the radius axes in their order.
bool ColonnesArc(const NCConsult::RecordMouvementGroupe& r, const int axesR[3], int premierAxe[3], int dernierAxe[3])
{
    const UINT m = r.GetNombreRegistres();
    const int* colonnes = r.GetRegistres();
    for (UINT j = 0; j < m && j < 3; ++j) {
        premierAxe[j] = dernierAxe[j] = -1;
        for (int a = 0; a < 3; ++a)
            if (axesR[a] == colonnes[j]) {
                if (premierAxe[j] < 0) premierAxe[j] = a;
                dernierAxe[j] = a;
            }
    }
    return m == 3 && premierAxe[0] == 0 && premierAxe[1] == 1 && premierAxe[2] == 2 && dernierAxe[0] == 0 &&
           dernierAxe[1] == 1 && dernierAxe[2] == 2;
}

// The programmed points of an arc in compensation coordinates, three floats a point, read
// straight from the record: each radius register as the position would hold it, the point's
// value of that register (the last column naming it), else the target's, then the nose
// offset added on each length axis naming it, in axis order.
void LitProgrammesDirects(const RegistresArc& a, const NCMachinePosition& cible, UINT n, float* programmes)
{
    const int* axesR = a.axesR;
    const float* cercle = a.cercle;
    int colonne[3] = {-1, -1, -1};
    float base[3] = {0, 0, 0};
    int nez[3][3];
    int nNez[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (axesR[k] < 0) continue;
        for (UINT i = 0; i < a.nRegistres; ++i)
            if (a.registres[i] == axesR[k]) colonne[k] = int(i);
        base[k] = cible.Get(UINT(axesR[k]));
        for (int l = 0; l < 3; ++l)
            if (a.axesL[l] == axesR[k]) nez[k][nNez[k]++] = l;
    }
    const float* corrigeesArc = a.c->GetValeursCorrigees();
    // The usual arc: the three axes read from the circle's points, each with one nose offset
    // or none.
    const bool troisAxes = cercle && colonne[0] >= 0 && colonne[1] >= 0 && colonne[2] >= 0;
    const bool unNez = troisAxes && nNez[0] == 1 && nNez[1] == 1 && nNez[2] == 1;
    const bool sansNez = troisAxes && nNez[0] == 0 && nNez[1] == 0 && nNez[2] == 0;
    if (unNez || sansNez) {
        const int c0 = colonne[0], c1 = colonne[1], c2 = colonne[2];
        const float n0 = unNez ? a.decalageNez[nez[0][0]] : 0.0f;
        const float n1 = unNez ? a.decalageNez[nez[1][0]] : 0.0f;
        const float n2 = unNez ? a.decalageNez[nez[2][0]] : 0.0f;
        auto lit = [&](auto avecNez) {
            for (UINT k = 0; k < n; ++k) {
                const float* l = cercle + size_t(k) * 3;
                float* w = programmes + size_t(k) * 3;
                if constexpr (decltype(avecNez)::value) {
                    w[0] = l[c0] + n0, w[1] = l[c1] + n1, w[2] = l[c2] + n2;
                } else {
                    w[0] = l[c0], w[1] = l[c1], w[2] = l[c2];
                }
            }
        };
        if (unNez)
            lit(std::true_type());
        else
            lit(std::false_type());
        return;
    }
    for (UINT k = 0; k < n; ++k) {
        float tampon[3];
        const float* ligne = cercle              ? cercle + size_t(k) * 3
                             : a.c->HasNominal() ? a.c->LitPoint(k, tampon)
                             : corrigeesArc      ? corrigeesArc + size_t(k) * a.nRegistres
                                                 : nullptr;
        float w[3] = {0, 0, 0};
        for (int j = 0; j < 3; ++j) {
            if (axesR[j] < 0) continue;
            float x = ligne && colonne[j] >= 0 ? ligne[colonne[j]] : base[j];
            for (int i = 0; i < nNez[j]; ++i) x += a.decalageNez[nez[j][i]];
            w[j] = x;
        }
        EcritLigne(programmes, k, NCVecteur3D(w[0], w[1], w[2]));
    }
}

// Where the compensated arc starts and ends: the radial directions of its entry and exit
// points and the compensated points they give.
struct BornesArc {
    NCVecteur3D centre, axe;
    NCVecteur3D rEntree, rSortie;
    NCVecteur3D cibleEntree, cibleSortie;
    float y, v; // the side and the value of the offset
};

// The compensated point of each programmed point: from the end the exit's while it lies
// past the exit, from the start the entry's while it lies before the entry, else its radial
// offset. The last point not past the exit is returned.
UINT CompensePoints(const BornesArc& b, const float* programmes, float* compenses, UINT n)
{
    UINT dernier = n ? n - 1 : 0;
    bool arrete = false;
    for (UINT k = n; k-- > 0;) {
        const NCVecteur3D rk = Perpendiculaire(LitLigne(programmes, k) - b.centre, b.axe);
        if (b.rSortie.ProduitVectoriel(rk).ProduitScalaire(b.axe) > 0.0f) {
            EcritLigne(compenses, k, b.cibleSortie);
            continue;
        }
        dernier = k;
        arrete = true;
        break;
    }
    if (!arrete) dernier = n ? n - 1 : 0;
    bool propre = false;
    for (UINT k = 0; k <= dernier && k < n; ++k) {
        const NCVecteur3D q = LitLigne(programmes, k);
        const NCVecteur3D rk = Perpendiculaire(q - b.centre, b.axe);
        if (!propre && rk.ProduitVectoriel(b.rEntree).ProduitScalaire(b.axe) > 0.0f) {
            EcritLigne(compenses, k, b.cibleEntree);
        } else {
            EcritLigne(compenses, k, DecaleRadial(q, b.centre, b.axe, b.y, b.v));
            propre = true;
        }
    }
    return dernier;
}

// An arc that starts the compensation runs from where the tool stands (the entry) to its
// compensated end (the exit) on one circle, whose centre lies on the radius of the exit, so
// that it meets the offset circle there along its tangent; the points go round it as the
// programmed points go round the arc, their height with them. Without such a circle (the
// tool already past the exit's tangent) the points stay as compensated and false is returned.
bool ArcDepuisOutil(const BornesArc& b, const float* programmes, float* compenses, UINT n)
{
    const NCVecteur3D& axe = b.axe;
    const NCVecteur3D u = Unitaire(b.rSortie);
    const NCVecteur3D corde = Perpendiculaire(b.cibleSortie - b.cibleEntree, axe);
    const double projection = 2.0 * double(u.ProduitScalaire(corde));
    if (n < 2 || !(projection > 1e-6)) return false;
    const float rayon = float(double(corde.ProduitScalaire(corde)) / projection);
    // From the entry: the new centre, and the entry seen from it.
    const NCVecteur3D centre = corde - u * rayon;
    const NCVecteur3D a = NCVecteur3D(0, 0, 0) - centre;
    const NCVecteur3D a2 = axe.ProduitVectoriel(a);
    auto angle = [&](const NCVecteur3D& p, const NCVecteur3D& q) {
        // From p to q about the axis, counter-clockwise, in [0, 2 pi).
        double t = std::atan2(double(p.ProduitVectoriel(q).ProduitScalaire(axe)), double(p.ProduitScalaire(q)));
        return t < 0.0 ? t + 2.0 * kPi : t;
    };
    double balayage = angle(a, corde - centre);
    if (balayage < 1e-6) balayage = 2.0 * kPi;
    // The programmed sweep, point by point, gives each point its share of the new one.
    std::vector<double> parcours(n, 0.0);
    NCVecteur3D precedent = Perpendiculaire(LitLigne(programmes, 0) - b.centre, axe);
    for (UINT k = 1; k < n; ++k) {
        const NCVecteur3D rk = Perpendiculaire(LitLigne(programmes, k) - b.centre, axe);
        parcours[k] = parcours[k - 1] + angle(precedent, rk);
        precedent = rk;
    }
    const double total = parcours[n - 1];
    if (!(total > 1e-9)) return false;
    const NCVecteur3D depart = LitLigne(programmes, 0);
    for (UINT k = 0; k < n; ++k) {
        const double t = balayage * parcours[k] / total;
        const float hauteur = (LitLigne(programmes, k) - depart).ProduitScalaire(axe);
        const NCVecteur3D q = b.cibleEntree + centre + a * float(std::cos(t)) + a2 * float(std::sin(t)) + axe * hauteur;
        EcritLigne(compenses, k, q);
    }
    EcritLigne(compenses, n - 1, b.cibleSortie);
    return true;
}

// The record's columns are the radius registers in register order: the programmed value of
// a register is that of any axis naming it, the compensated one that of the last axis naming
// it (written last).
void CopieColonnes(NCConsult::RecordMouvementGroupe& r, const float* programmes, const float* compenses, UINT n,
                   const int premierAxe[3], const int dernierAxe[3])
{
    const UINT m = r.GetNombreRegistres();
    float* valeurs = r.GetValeurs();
    float* corrigees = r.GetValeursCorrigees();
    for (UINT k = 0; k < n; ++k) {
        const float* p = programmes + size_t(k) * 3;
        const float* q = compenses + size_t(k) * 3;
        for (UINT j = 0; j < m; ++j) {
            valeurs[k * m + j] = p[premierAxe[j]];
            corrigees[k * m + j] = q[dernierAxe[j]];
        }
    }
}

} // namespace

void NCExecCorrection::CorrigeCercle(const NCExecPoint& prev, const NCExecPoint& cur)
{
    const auto* c = static_cast<const NCConsult::RecordMouvementCirculaire*>(currentRecord);
    const UINT n = c->GetNombrePas();
    const NCRepere3D inverse = PermutationInverse(*channelC);
    for (UINT r = 0; r < scratchPosition.GetNombre(); ++r) scratchPosition.Set(r, 0.0f);
    AjouteSurRegistres(scratchPosition, channelA->m_triedreLCor, noseOffset);
    const NCVecteur3D nez = LitRegistres(scratchPosition, channelA->m_triedreRCor);
    const NCVecteur3D centre = inverse.TourneVecteur(c->m_centre) + nez;
    const NCVecteur3D axe = Unitaire(inverse.TourneVecteur(c->m_axe));

    NCTrajectoireMachine& t = *builder;
    t.Vide();
    t.SetNbPoints(n);
    t.SetNbPoints2(n);
    NCMachineFlag& mouvants = t.GetRegistresMouvants();
    for (UINT i = 0; i < mouvants.GetNombre(); ++i) mouvants.GetElements()[i] = false;
    for (int k = 0; k < 3; ++k)
        if (channelA->m_triedreRCor.GetAxe(k) >= 0) mouvants.Set(UINT(channelA->m_triedreRCor.GetAxe(k)), true);

    // The side of the offset from the travel sense about the axis and the side of the
    // compensation, as the offsets of the straight segments take it.
    const float signe = cur.GetRayonSigne() >= 0.0f ? -1.0f : 1.0f;
    const float y = signe * (axe.ProduitScalaire(cur.GetNormale()) >= 0.0f ? 1.0f : -1.0f);
    const float v = cur.compensation.GetValeurAbsolue();
    // The trihedra's registers, read once for the point loops; an arc cut from its circle
    // gives all its points at once (computed once an arc).
    const NCConsult::Triedre& lcor = channelA->m_triedreLCor;
    const NCConsult::Triedre& rcor = channelA->m_triedreRCor;
    const RegistresArc a{c,
                         c->LitPoints(arcPoints),
                         c->GetRegistres(),
                         c->GetNombreRegistres(),
                         {lcor.GetAxe(0), lcor.GetAxe(1), lcor.GetAxe(2)},
                         {rcor.GetAxe(0), rcor.GetAxe(1), rcor.GetAxe(2)},
                         {noseOffset.x, noseOffset.y, noseOffset.z}};
    auto pointRecord = [&](UINT k, const NCMachinePosition& base) {
        scratchPosition = base;
        a.CopiePoint(scratchPosition, k);
        a.AjouteNez(scratchPosition);
        return a.LitR(scratchPosition);
    };
    UINT dernierEcrit = n ? n - 1 : 0;
    bool direct = false;
    NCContexteCercle contexte;
    contexte.SetCanal(*channelA);
    // Programmed point k of the trajectory: the target with the record's point and the nose.
    auto programmePoint = [&](UINT k) -> NCMachinePosition& {
        NCMachinePosition& programme = t.GetPoint(k);
        programme = toProgrammed;
        a.CopiePoint(programme, k);
        a.AjouteNez(programme);
        return programme;
    };
    if (cur.collapsed) {
        const NCVecteur3D q = cur.point + cur.cornerOffset;
        for (UINT k = 0; k < n; ++k) {
            programmePoint(k);
            NCMachinePosition& compense = t.GetPoint2(k);
            compense = toCompensated;
            a.EcritR(compense, q);
            a.AjouteNez(compense);
        }
        if (n) toolStands = LitRegistres(t.GetPoint2(n - 1), rcor);
    } else {
        // The arc starts where the tool stands: on the corner of the move before it, which an
        // inside corner puts on the offset circle, or past a convex corner on the radial
        // offset of its start. It ends on its own corner, which lies on the offset circle too
        // (on the radial offset of its end before the compensation ends), or on the radial
        // offset of its end before a convex corner.
        const NCVecteur3D entree = toolStands;
        const bool sortieCoin = cur.exitPoint || !IsConvexe(cur.cornerAngle, settings.m_fAngleLimiteCoin);
        const NCVecteur3D sortie = sortieCoin ? cur.GetCoin() : pointRecord(n - 1, machineA->GetPosition());
        const BornesArc bornes{centre,
                               axe,
                               Perpendiculaire(entree - centre, axe),
                               Perpendiculaire(sortie - centre, axe),
                               entree,
                               sortieCoin ? sortie : DecaleRadial(sortie, centre, axe, y, v),
                               y,
                               v};

        // Without an axis macro on the points, the record takes the points' registers straight
        // from the rows below, and only the positions read afterwards (the last one written
        // and the last one) are made.
        direct =
            n > 0 && !t.IsMacroSurPoints() && a.Dedans(std::min(toProgrammed.GetNombre(), toCompensated.GetNombre()));
        // The programmed and compensated points in compensation coordinates, three floats a
        // point: in the record's own tables when its columns are the radius axes in their
        // order (the record is made first then), else in the work vectors.
        NCConsult::RecordMouvementGroupe* cercleDirect = direct ? t.CreeCirculaire(contexte, n) : nullptr;
        int premierAxe[3] = {0, 0, 0}, dernierAxe[3] = {0, 0, 0};
        const bool identite = cercleDirect && ColonnesArc(*cercleDirect, a.axesR, premierAxe, dernierAxe);
        float* programmes = nullptr;
        float* compenses = nullptr;
        if (identite) {
            programmes = cercleDirect->GetValeurs();
            compenses = cercleDirect->GetValeursCorrigees();
        } else {
            if (arcProgrammed.size() < size_t(n) * 3) arcProgrammed.resize(size_t(n) * 3);
            if (arcOffsets.size() < size_t(n) * 3) arcOffsets.resize(size_t(n) * 3);
            programmes = arcProgrammed.data();
            compenses = arcOffsets.data();
        }
        if (direct)
            LitProgrammesDirects(a, toProgrammed, n, programmes);
        else
            for (UINT k = 0; k < n; ++k) EcritLigne(programmes, k, a.LitR(programmePoint(k)));
        dernierEcrit = CompensePoints(bornes, programmes, compenses, n);
        if (n) {
            if (prev.startPoint && ArcDepuisOutil(bornes, programmes, compenses, n)) dernierEcrit = n - 1;
            EcritLigne(compenses, 0, entree);
            // The tool ends on the record's last point (past the exit the points wait on it).
            toolStands = LitLigne(compenses, n - 1);
        }
        auto compense = [&](UINT k) {
            NCMachinePosition& q = t.GetPoint2(k);
            q = toCompensated;
            a.EcritR(q, LitLigne(compenses, k));
        };
        if (direct) {
            for (const UINT k : {dernierEcrit, n - 1}) {
                programmePoint(k);
                compense(k);
            }
        } else {
            for (UINT k = 0; k < n; ++k) compense(k);
        }
        if (direct && !identite) CopieColonnes(*cercleDirect, programmes, compenses, n, premierAxe, dernierAxe);
    }
    t.AppliqueMacrosAxes();
    if (!direct) t.EmetCirculaire(contexte);
    if (n) {
        toCompensated = t.GetPoint2(dernierEcrit);
        toProgrammed = t.GetPoint(dernierEcrit);
    }
    // An arc whose radius is smaller than the compensation on its inner side cannot be
    // followed: its offset would pass to the far side of the centre and run against the arc.
    // The tool stays on the centre, cutting into the contour, and the arc is reported.
    if (!cur.collapsed && c->m_fRayon + y * v < -1e-3f)
        m_rapport.SignaleListeSource(channelA->m_nFichier, channelA->m_nLigneFichier,
                                     NCRapportExecution::Texte(MsgMachine::COMPENSATION_INVERSE), outputStore);
    if (IsConvexe(cur.cornerAngle, settings.m_fAngleLimiteCoin) && !cur.exitPoint && settings.m_nModeCoin == 1)
        ContourneAngle(cur, false);
}
