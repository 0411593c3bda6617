// Radius compensation along the space vector (mode 12) and in five axes (mode 30): the
// points are collected sub-step by sub-step, and the five-axis offsets, computed around the
// tool axis, become movements of the three principal linear registers.
#include "machine/exec/NCExecCorrection.h"

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineException.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsMouvement.h"
#include "machine/running/NCMachineMove.h"
#include "machine/trajectory/NCTrajectoireMachine.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

using NCConsult::Indice;
using NCConsult::Record;

NCVecteur3D Unitaire(NCVecteur3D v)
{
    v.Normalise();
    return v;
}

} // namespace

// Stops with the cursor on jusqua, whose own sub-step is not applied: the caller applies it next.
// When the cursor is already past jusqua, as for the second point made at the end of an arc,
// nothing runs.
void NCExecCorrection::ExecuteAvantPas(const Indice& jusqua)
{
    while (cursorA < jusqua) {
        Record* r = cursorA.GetRecord();
        // Copying at sub-step 0 alone puts a record of several sub-steps in the executed store
        // once. Motions are left out because EmetMouvement writes their compensated replacement.
        if (cursorA.GetPas() == 0 && !NCConsult::ListeRecords::IsMouvement(r)) CopieRecord(r);
        r->Applique(cursorA.GetPas(), &stateA);
        cursorA.Suivant();
    }
}

// Only stateC and cursorC advance here. stateA stays behind on the records already handled, so the
// emission can go through the same records again, copying them and building each target from the
// state at that point.
void NCExecCorrection::CollectePas(bool cinqAxes)
{
    const Indice fin = inputStore->GetFin();
    int finRecord = -1; // the record of the first motion made without compensation
    while (cursorC < fin) {
        // The test is on the record number, not on the first uncompensated sub-step, so the motion
        // that ends the walk is collected whole: if record 12 has three sub-steps, it gives three
        // points and the walk stops on reaching record 13.
        if (finRecord >= 0 && cursorC.GetNumero() != UINT(finRecord)) break;
        Record* r = cursorC.GetRecord();
        r->Applique(cursorC.GetPas(), &stateC);
        if (NCConsult::ListeRecords::IsMouvement(r)) {
            NCExecPoint& x = NouveauPoint();
            x.compensation = channelC->m_compRayon;
            x.point = cinqAxes ? PointOutil5Axes(machineC->GetPositionProgrammee(), *channelC)
                               : PointOutil(machineC->GetPositionProgrammee(), *channelC, false);
            x.location = cursorC;
            x.program = channelC->m_nProgramme;
            x.line = channelC->m_nLigne;
            if (cinqAxes) CalculeReperes(x, *machineC, *channelC);
            if (channelC->m_compRayon.IsCutcomSansEffet()) {
                x.endPoint = true;
                finRecord = int(cursorC.GetNumero());
            } else if (!cinqAxes) {
                x.spaceVector = channelC->m_pqr;
                if (r->GetType() == NCConsult::CIRCULAIRE && channelC->m_triedreRCor == channelC->m_triedreCir) {
                    // On an arc of the compensation plane the offset is radial, on the side of
                    // the space vector.
                    const auto* c = static_cast<const NCConsult::RecordMouvementCirculaire*>(r);
                    // The arc's centre, axis and end are turned by the inverse permutation so that
                    // they can be combined with x.point and the space vector.
                    const NCRepere3D inverse = PermutationInverse(*channelC);
                    const NCVecteur3D centre = inverse.TourneVecteur(c->m_centre);
                    const NCVecteur3D axe = Unitaire(inverse.TourneVecteur(c->m_axe));
                    const NCVecteur3D d = inverse.TourneVecteur(c->m_fin) - centre;
                    // The side is judged at the arc's end, so it is the same for all its points.
                    // With centre (0,0,0), end (10,0,0) and space vector (1,0,0) the product is 10
                    // and s is -1; at (0,10,0) the unit vector to the centre is (0,-1,0), which
                    // becomes (0,1,0), outward. A space vector square to the radius counts as
                    // outward too.
                    const float s = d.ProduitScalaire(channelC->m_pqr) >= 0.0f ? -1.0f : 1.0f;
                    NCVecteur3D radial = centre - x.point;
                    // The part along the axis is removed, so a height difference from the centre,
                    // as on a helix, does not tilt the offset.
                    radial -= axe * radial.ProduitScalaire(axe);
                    x.spaceVector = Unitaire(radial) * s;
                    // The last sub-step gives a second point at the same place carrying the space
                    // vector itself, so the tool passes from the radial offset to the programmed
                    // one before the next motion.
                    if (cursorC.GetPas() + 1 == r->GetNombrePas()) {
                        const NCExecPoint copie = x;
                        NCExecPoint& y = NouveauPoint();
                        y.compensation = copie.compensation;
                        y.point = copie.point;
                        y.location = copie.location;
                        y.program = copie.program;
                        y.line = copie.line;
                        y.spaceVector = channelC->m_pqr;
                    }
                }
            }
        }
        cursorC.Suivant();
    }
}

bool NCExecCorrection::CorrigeEspace()
{
    if (!DebutAnticipation(true, false)) return false;
    CollectePas(false);
    // With the start point alone there is no motion to compensate: the pending records wait for
    // the next call, or are copied as they are on the final one.
    if (m_nPoints < 2) {
        if (finalCall) Transmet();
        return false;
    }
    NCExecPoint& dernier = GetPoint(m_nPoints - 1);
    if (finalCall) dernier.endPoint = true;
    for (UINT i = 0; i < m_nPoints; ++i) {
        NCExecPoint& x = GetPoint(i);
        // No corner is computed in this mode, so every point is ready at once. A vector (0,0,1)
        // with a signed radius of 5 gives (0,0,5); the vector's length counts, as it is not
        // normalised here.
        x.cornerOffset = x.spaceVector * x.GetRayonSigne();
        x.offsetsDone = x.ready = true;
    }

    DebutEmission();
    // Point 0 is where the tool already stands, so emission begins at 1. The records before a
    // point, then its own sub-step, must be applied before SetCible, which reads the programmed
    // position of stateA.
    for (UINT i = 1; i < m_nPoints; ++i) {
        NCExecPoint& x = GetPoint(i);
        ExecuteAvantPas(x.location);
        Record* r = x.location.GetRecord();
        r->Applique(x.location.GetPas(), &stateA);
        currentRecord = r;
        ProgrammeConstructeur();
        SetCible(x.cornerOffset, nullptr);
        EmetMouvement();
        cursorA = x.location;
        cursorA.Suivant();
    }
    return dernier.endPoint;
}

bool NCExecCorrection::Corrige5Axes()
{
    if (!DebutAnticipation(false, true)) return false;
    CollectePas(true);
    // Two points make a single segment, whose end corner depends on the motion that follows, so it
    // waits unless the call is final.
    if (m_nPoints < 2 || (m_nPoints == 2 && !finalCall)) {
        if (finalCall && m_nPoints < 2) Transmet();
        return false;
    }
    const UINT n = m_nPoints;
    NCExecPoint& dernier = GetPoint(n - 1);
    if (finalCall) dernier.endPoint = true;
    if (!CalculeDecalages(true)) return false;

    // The tool-point offsets as changes of the principal registers, at the committed position.
    for (UINT i = 0; i < n; ++i) {
        // This conversion reads the committed position in stateA, so it has to be finished before
        // the emission loop moves that state on.
        NCExecPoint& x = GetPoint(i);
        if (!x.ready) continue;
        SetMovePoint5Axes(x.cornerOffsetTool, x.cornerOffset);
        SetMovePoint5Axes(x.incomingOffsetTool, x.incomingOffset);
        SetMovePoint5Axes(x.outgoingOffsetTool, x.outgoingOffset);
    }
    for (UINT ip = 0; ip < n; ++ip) {
        const NCExecPoint& p = GetPoint(ip);
        if (!p.ready) continue;
        for (UINT iq = ip + 1; iq < n; ++iq) {
            NCExecPoint& q = GetPoint(iq);
            if (!q.ready || q.merged) continue;
            const NCVecteur3D d1 = Unitaire(q.point - p.point);
            const NCVecteur3D d2 = Unitaire((q.point + q.cornerOffset) - (p.point + p.cornerOffset));
            // Programmed and compensated directions are compared between a point and the next
            // ready, unmerged one. A programmed move of +2 in X whose end offset is -5 and start
            // offset 0 becomes -3: the product is -1 and the point is marked. The mark only raises
            // a message; the motion is still emitted.
            if (d1.ProduitScalaire(d2) < -0.01f) q.reversed = true;
            break;
        }
    }

    DebutEmission();
    UINT i = 1;
    // Stops at the first point not ready; cursorA then stands just after the last emitted point,
    // where the next call resumes.
    for (; i < n && GetPoint(i).ready; ++i) {
        NCExecPoint& x = GetPoint(i);
        ExecuteAvantPas(x.location);
        Record* r = x.location.GetRecord();
        r->Applique(x.location.GetPas(), &stateA);
        currentRecord = r;
        // The offsets kept are those of the tool point, not the register changes, which were
        // worked out for one committed position.
        lastCorner = x.cornerOffsetTool;
        lastOutgoing = x.outgoingOffsetTool;
        lastIncomingDirection = x.incomingDirection;
        ProgrammeConstructeur();
        // A merged point moves too (along the tool axis, keeping the offset it took), so no
        // decoded motion is lost.
        SetCible(x.cornerOffset, nullptr, true);
        EmetMouvement();
        if (x.reversed) m_rapport.Signale(NCRapportExecution::Texte(MsgMachine::COMPENSATION_INVERSE));
        cursorA = x.location;
        cursorA.Suivant();
    }
    return i == n && dernier.endPoint;
}

void NCExecCorrection::SetMovePoint5Axes(const NCVecteur3D& offset, NCVecteurPlat& result)
{
    // Zeroed first, so that a null offset, a missing principal axis or a failed search all leave
    // no movement.
    result = NCVecteur3D(0, 0, 0);
    if (offset.x == 0.0f && offset.y == 0.0f && offset.z == 0.0f) return;
    // The search works on a copy of the committed position: the move positions of the
    // emission stay as they are.
    scratchPosition = machineA->GetPositionProgrammee();
    const NCConsult::Triedre& axes = channelA->m_triedrePrincipal;
    const int x = axes.GetAxe(0), y = axes.GetAxe(1), z = axes.GetAxe(2);
    if (x < 0 || y < 0 || z < 0) return;
    const int tete = channelA->m_nTete, table = channelA->m_nTable;
    const NCVecteur3D zero(0, 0, 0);
    // The target is the present tool point moved by offset; the search then finds the three
    // registers that reach it, and their change is the result. If the first register stands at 100
    // and the solution is 103, result.x is 3.
    const NCVecteur3D cible = machine->GetPointOutil(scratchPosition, zero, tete, table) + offset;
    try {
        const NCVecteur3D v = machine->RecherchePosOutil2Machine(scratchPosition, zero, tete, table, x, y, z, cible);
        result = NCVecteur3D(v.x - scratchPosition.Get(UINT(x)), v.y - scratchPosition.Get(UINT(y)),
                             v.z - scratchPosition.Get(UINT(z)));
    } catch (const NCMachineException&) {
        // No solution: the offset is not applied rather than moving the axes towards 0.
        m_rapport.SignaleListe("SetMovePoint5Axes : RecherchePosOutil2Machine impossible", outputStore);
    }
}
