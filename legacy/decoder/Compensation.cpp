/*
 * Computes cutter radius offsets and writes them into the path table once the direction of the
 * next move is known. CompenseRayon compares the previous direction with the new one, chooses the
 * treatment of the corner, and patches the pending record through PoseEnregistrement, which also
 * corrects the stored times. The normal, the radii, the pending record number and the offset now
 * applied are shared in the interpreter's compensation state, so the normal must be set before an
 * offset is asked for.
 */
#include "legacy/decoder/Compensation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/TempsUsinage.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"

namespace {

constexpr double DEG = 0.017453292519943295;

Interpreteur& In(NoyauAncien& k) { return Dec(k).in; }

// Record numbers start at 1, which leaves 0 free to mean that no record is pending; number 1 is
// the table's element 0.
EnregistrementTrajet* Enregistrement(NoyauAncien& k, int indice)
{
    if (indice <= 0 || indice > k.trajet.Nombre()) return nullptr;
    return &k.trajet.enregistrements[size_t(indice - 1)];
}

// The time of a change of a stored offset along a direction, added to the records from the
// pending one on and to the machining time.
void CorrigeTemps(NoyauAncien& k, int indice, const float* ancien, const float* nouveau, const float* direction)
{
    float delta[3];
    // Only the part of the change along the move alters its length: from offset (0,5,0) to (3,5,0)
    // along (1,0,0), the move grows by 3; a negative result takes time away.
    Vect3Difference(ancien, nouveau, delta);
    const float longueur = Vect3Scalaire(delta, direction);
    if (std::fabs(longueur) < 0.001f) return;
    const EnregistrementTrajet* e = Enregistrement(k, indice);
    float t = TempsLongueur(k, std::fabs(longueur), e);
    if (longueur < 0.0f) t = -t;
    if (std::fabs(t) < 0.001f || !AjouteTempsUsinage(k, t)) return;
    // The times are treated as running totals, so a change in one move shifts by the same amount
    // the records after it, parameter records excepted.
    for (int i = indice; i <= k.trajet.Nombre(); ++i) {
        EnregistrementTrajet& r = k.trajet.enregistrements[size_t(i - 1)];
        if (r.genre != ENR_PARAMETRE) r.temps += t;
    }
}

void PoseEnregistrement(NoyauAncien& k, int indice, const float* offset, const float* direction)
{
    EnregistrementTrajet* e = Enregistrement(k, indice);
    if (!e) return;
    // The time must be corrected before the copy, because the old offset is read from the record
    // itself.
    CorrigeTemps(k, indice, e->valeurs, offset, direction);
    std::memcpy(e->valeurs, offset, 3 * sizeof(float));
}

// The normal crossed with the direction gives the side of the offset: normal (0,0,1), direction
// (1,0,0) and radius 5 give (0,5,0). The radius is taken without its sign, which the normal
// already carries. A direction parallel to the normal gives a zero offset.
void Offset(NoyauAncien& k, const float* direction, float* out)
{
    const EtatCompensation& c = In(k).comp;
    float v[3];
    Vect3Vectoriel(c.normale, direction, v);
    float p[3];
    Vect3ProjettePlan(v, c.normale, p);
    if (Vect3Normalise(p)) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    for (int i = 0; i < 3; ++i) out[i] = p[i] * std::fabs(c.rayon);
}

} // namespace

void NormaleCompensation(NoyauAncien& k, const float*, float* out)
{
    EtatDecodeur& d = Dec(k);
    const Interpreteur& in = d.in;
    const EtatCompensation& c = in.comp;
    float n[3] = {0, 0, 0};
    const int axe = in.plan == 2 ? 1 : (in.plan == 3 ? 0 : 2);
    // Side 2, a negative radius and machine type 6 each turn the normal over, so two of them
    // cancel: side 2 with radius -5 keeps +1.
    float s = c.cote == 2 ? -1.0f : 1.0f;
    if (c.rayon < 0.0f) s = -s;
    if (d.cfg.canaux[d.cfg.canalCourant].typeMachine == 6) s = -s;
    n[axe] = s;
    Mat33FoisVect3(d.tr.rotation, n, out);
}

int DirectionTangenteArc(NoyauAncien&, int laquelle, const DefinitionArc& arc, float* out)
{
    float r[3];
    Vect3Difference(arc.centre, laquelle == 1 ? arc.fin : arc.debut, r);
    if (Vect3Normalise(r)) return 1;
    Vect3Vectoriel(r, arc.axe, out);
    Vect3Normalise(out);
    return 0;
}

void DecalageArc(NoyauAncien& k, const DefinitionArc& arc, const float* point, float* out)
{
    float r[3], t[3];
    Vect3Difference(arc.centre, point, r);
    if (Vect3Normalise(r)) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    // With the arc's axis parallel to the normal, offsetting across this tangent gives a radial
    // offset. Offset normalises it, so its length does not matter.
    Vect3Vectoriel(r, arc.axe, t);
    Offset(k, t, out);
}

int VerifieInterference(NoyauAncien& k)
{
    const std::vector<EnregistrementTrajet>& t = k.trajet.enregistrements;
    const float* offset = nullptr;
    float precedentComp[3] = {}, precedentProg[3] = {};
    bool premier = true;
    // The table is walked from its end, so an offset record serves the moves placed before it,
    // until an earlier offset record replaces it.
    for (int i = int(t.size()) - 1; i >= 0; --i) {
        const EnregistrementTrajet& e = t[size_t(i)];
        if (e.genre == ENR_FONCTION && e.code == 5) break;
        if (e.genre == ENR_DECALAGE) offset = e.valeurs;
        if (e.genre != ENR_MOUVEMENT || !offset) continue;
        float comp[3];
        for (int j = 0; j < 3; ++j) comp[j] = e.valeurs[j] + offset[j];
        if (!premier) {
            float a[3], b[3];
            Vect3Difference(comp, precedentComp, a);
            Vect3Difference(e.valeurs, precedentProg, b);
            // Both steps are taken backwards, so their signs compare directly. A programmed step
            // from X0 to X2 with offsets 4 and 1 really runs from X4 to X3: the scalar is -1 and
            // the interference is reported. A step without length is not judged.
            if (!Vect3Normalise(a) && !Vect3Normalise(b) && Vect3Scalaire(a, b) < -0.001f) return 1;
        }
        std::memcpy(precedentComp, comp, sizeof comp);
        std::memcpy(precedentProg, e.valeurs, sizeof precedentProg);
        premier = false;
    }
    return 0;
}

int CoinIntersection(NoyauAncien& k, const float* nouvelle, const float* ancienne, int enregistrement)
{
    EtatCompensation& c = In(k).comp;
    float oa[3], on[3];
    Offset(k, ancienne, oa);
    Offset(k, nouvelle, on);
    // Offset lines through oa along the old direction and through on along the new one (about
    // the corner point): oa + s old = on + r new.
    const float det = ancienne[0] * (-nouvelle[1]) - ancienne[1] * (-nouvelle[0]);
    float x[3];
    // Parallel lines have no single crossing point, so the new offset is taken as it is and the
    // division by zero is avoided.
    if (std::fabs(det) < 1e-6f) {
        std::memcpy(x, on, sizeof x);
    } else {
        const float dx = on[0] - oa[0], dy = on[1] - oa[1];
        // With normal +Z and radius 5, old (1,0,0) and new (0,1,0) give oa (0,5,0), on (-5,0,0)
        // and det -1; s is then -5 and the corner offset (-5,5,0), which shortens the old move by
        // 5.
        const float s = (dx * (-nouvelle[1]) - dy * (-nouvelle[0])) / det;
        for (int i = 0; i < 3; ++i) x[i] = oa[i] + s * ancienne[i];
    }
    std::memcpy(c.decalagePrecedent, x, sizeof x);
    PoseEnregistrement(k, enregistrement, x, ancienne);
    return 0;
}

int CoinArrondi(NoyauAncien& k, const float* nouvelle, const float* ancienne)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatCompensation& c = in.comp;
    float croix[3];
    Vect3Vectoriel(nouvelle, ancienne, croix);
    const float e = std::fabs(std::atan2(Vect3Norme(croix), Vect3Scalaire(nouvelle, ancienne)));
    const float f = std::fabs(c.rayon) > std::fabs(c.rayonPrecedent) ? c.rayon : c.rayonPrecedent;
    const float tolerance = d.lec.toleranceArrondi;
    int n = 10;
    if (std::fabs(f) > tolerance) {
        // Radius 10, tolerance 0.01 and a quarter turn give 1.5708 / 0.0447, about 35.1, so 37
        // steps. With a zero tolerance the quotient is not a finite number; the test then fails
        // before any conversion to int.
        const float q = e / std::acos((std::fabs(f) - tolerance) / std::fabs(f));
        n = q < 1.0e9f ? std::max(10, int(q) + 2) : INT_MAX; // past all measure: the cap below
    }
    n = std::min(n, d.lec.pasArrondiMax);
    float x[3], y[3];
    Vect3Vectoriel(c.normale, ancienne, x);
    Vect3Normalise(x);
    for (int i = 0; i < 3; ++i) y[i] = -ancienne[i];
    AjouteTempsUsinage(k, TempsLongueur(k, e * std::fabs(c.rayon), nullptr));
    // The arc turns from the old offset towards the new one.
    float oa[3], on[3];
    Offset(k, ancienne, oa);
    Offset(k, nouvelle, on);
    // At angle 0 the point lies on the old offset, and the sign selects the turn that reaches the
    // new one. With old (1,0,0), new (0,-1,0) and normal +Z, the new offset points to +X and y to
    // -X, so the angle runs negative.
    const float sens = Vect3Scalaire(on, y) >= 0.0f ? 1.0f : -1.0f;
    for (int i = 1; i <= n; ++i) {
        // The radius goes evenly from the previous value to the new one, so a radius change at the
        // corner is spread over the arc.
        const float r =
            std::fabs(c.rayonPrecedent) + (std::fabs(c.rayon) - std::fabs(c.rayonPrecedent)) * float(i) / float(n);
        const float a = sens * e * float(i) / float(n);
        float o[3];
        for (int j = 0; j < 3; ++j) o[j] = r * (std::cos(a) * x[j] + std::sin(a) * y[j]);
        // The last point is copied from the exact offset, so that rounding leaves no step before
        // the next move.
        if (i == n) std::memcpy(o, on, sizeof o);
        EcritPosition(k, 4, o);
        std::memcpy(c.decalageApplique, o, sizeof o);
        EcritOutil(k, in.modePrecedent == MODE_RAPIDE ? MODE_RAPIDE : MODE_LINEAIRE, in.positionPrecedente);
    }
    return 0;
}

int CoinInterieur(NoyauAncien& k, const float* nouvelle, const float* ancienne, int enregistrement)
{
    return CoinIntersection(k, nouvelle, ancienne, enregistrement);
}

int CompenseRayon(NoyauAncien& k, const float* directionPrecedente, const float* direction, int arc)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatCompensation& c = in.comp;
    const bool estArc = arc != 0 || in.modeMouvement == MODE_ARC_HORAIRE || in.modeMouvement == MODE_ARC_ANTIHORAIRE;
    if (estArc) {
        // The scalar is -1 when the tool is on the inside of the arc: tool radius 6 in an arc of
        // radius 5 gives -1 and is refused, while on the outside the sum is 11 and passes.
        const float cc = Vect3Scalaire(c.normale, in.arc.axe);
        if (cc * std::fabs(c.rayon) + in.arc.rayon < -0.001f) {
            SignaleMessage(k, 2, TexteMsgMenu(k, MNU_OUTIL_PLUS_GRAND_QUE_ARC));
            return 1;
        }
    }
    if (Vect3Distance(in.positionPrecedente, in.positionOutil) < d.cfg.limitesCompensation[2] && !estArc)
        SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COMPENSATION_TROP_COURT));
    float nouveau[3];
    Offset(k, direction, nouveau);
    // The first compensated move: no offset yet at its start.
    if (c.enregistrementEnAttente == 0) {
        if (estArc) SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COMPENSATION_SUR_ARC));
        // With no pending record there is nothing to patch. The 1 returned here is no error:
        // premierMouvement makes the next call with a pending record place the approach's offset.
        const float zero[3] = {};
        std::memcpy(c.decalageApplique, zero, sizeof zero);
        std::memcpy(c.decalagePrecedent, zero, sizeof zero);
        c.premierMouvement = 1;
        return 1;
    }
    const int attente = c.enregistrementEnAttente;
    if (c.etat == 2) {
        const float zero[3] = {};
        if (estArc) {
            // Compensation cannot end on an arc: the offsets go to nothing.
            SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COMPENSATION_SUR_ARC));
            std::memcpy(c.decalageApplique, zero, sizeof zero);
            std::memcpy(c.decalagePrecedent, zero, sizeof zero);
            return 1;
        }
        // The last compensated element ends on its offset; the cancelling move leaves it and
        // ends on the programmed point.
        std::memcpy(c.decalageApplique, zero, sizeof zero);
        EcritPosition(k, 1, zero);
        c.etat = 3;
        return 0;
    }
    if (c.premierMouvement) {
        // The approach ends on the first element's offset.
        PoseEnregistrement(k, attente, nouveau, directionPrecedente);
        c.premierMouvement = 0;
        std::memcpy(c.decalageApplique, nouveau, sizeof nouveau);
        return 0;
    }
    float p[3], o[3];
    std::memcpy(p, directionPrecedente, sizeof p);
    std::memcpy(o, direction, sizeof o);
    float pp[3], oo[3];
    // Both directions are brought into the plane of the previous normal, so that the angle and the
    // side of the turn are measured in the same plane.
    Vect3ProjettePlan(o, c.normalePrecedente, oo);
    Vect3ProjettePlan(p, c.normalePrecedente, pp);
    // A move along the normal has no direction in the plane, hence no corner: the new offset is
    // applied and the pending record stays unpatched.
    if (Vect3Normalise(oo) || Vect3Normalise(pp)) {
        std::memcpy(c.decalageApplique, nouveau, sizeof nouveau);
        return 0;
    }
    const float u = Vect3Scalaire(oo, pp);
    float croix[3];
    Vect3Vectoriel(oo, pp, croix);
    // A positive value is an outside corner: with normal +Z, old (1,0,0) and new (0,-1,0) give +1,
    // the tool being on the left of a right turn.
    const float t = Vect3Scalaire(croix, c.normalePrecedente);
    const float* limites = d.cfg.limitesCompensation;
    if (u >= float(std::cos(1.0 * DEG))) {
        // No corner: the previous element ends on the same offset.
        PoseEnregistrement(k, attente, nouveau, pp);
    } else if (u < float(std::cos(limites[1] * DEG))) {
        if (std::fabs(c.rayon) > 0.001f) SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COMPENSATION_DEMI_TOUR));
    } else if (t >= 0.001f) {
        // The cosine falls as the angle grows, so "less than" means a sharper turn: for a limit of
        // 120 degrees the bound is -0.5, and a turn of 150 degrees, at -0.87, gets the arc.
        if (u < float(std::cos(limites[0] * DEG))) {
            float ancien[3];
            Offset(k, pp, ancien);
            // The previous move must end on its own offset, since that is where the rounding arc
            // starts.
            PoseEnregistrement(k, attente, ancien, pp);
            CoinArrondi(k, oo, pp);
            if (u < float(std::cos(limites[3] * DEG)))
                SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COIN_AU_DELA_ANGLE_LIMITE));
        } else {
            CoinIntersection(k, oo, pp, attente);
        }
        if (VerifieInterference(k)) SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COMPENSATION_CONTRE_PROGRAMME));
    } else {
        if (CoinInterieur(k, oo, pp, attente) == 2) SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COIN_SANS_INTERSECTION));
        if (u < float(std::cos(limites[3] * DEG))) SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COIN_AU_DELA_ANGLE_LIMITE));
        if (VerifieInterference(k)) SignaleMessage(k, 2, TexteMsgMenu(k, MNU_COMPENSATION_CONTRE_PROGRAMME));
    }
    std::memcpy(c.decalageApplique, nouveau, sizeof nouveau);
    return 0;
}
