/*
 * Turns the movement held in the interpreter state into seconds of machining time and adds them to
 * the running total of the decoder. TempsDeplacement finds a length from the axes, the arc or the
 * spline, sets a floor from the rapid rates, and lets TempsParAvance convert the length by the
 * current feed mode. TempsLongueur does the same for a length given by the caller, but returns the
 * time instead of adding it. These are not pure calculations: the feed conversion also updates the
 * last feed output and its mode, may write a feed word, and can change the feed mode itself. The
 * positions, feeds and arc definition must therefore be in place before a call.
 */
#include "legacy/decoder/TempsUsinage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"

namespace {

// Pi over 1000. It goes with the factor 1000 between cutting speed and radius: N = V * 1000 / (2 *
// pi * r), so one turn lasts 2 * r * PI_1000 / V minutes.
constexpr float PI_1000 = 0.0031415927f;
constexpr float DEUX_PI = 6.2831855f;

Interpreteur& In(NoyauAncien& k) { return Dec(k).in; }

bool TourGenre(NoyauAncien& k)
{
    const int g = Dec(k).lec.genreCanal;
    return g >= 2 && g <= 4;
}

// The radial coordinate of constant cutting speed: X, or Y on machines of type 1.
float Rayon(NoyauAncien& k, const float* p)
{
    const int t = Dec(k).cfg.canaux[Dec(k).cfg.canalCourant].typeMachine;
    return std::fabs(t == 1 ? p[1] : p[0]);
}

float VitesseBroche(NoyauAncien& k)
{
    const Interpreteur& in = In(k);
    return BrocheTournage(k) ? in.brocheTour.vitesse : in.brocheFraise.vitesse;
}

// The feed word: written when it changed by more than one unit of its format.
void SortieAvance(NoyauAncien& k, float F)
{
    Interpreteur& in = In(k);
    in.modeAvanceSortie = 0;
    float r = 1.0f;
    if (std::abs(FormateValeur(k, 957, std::fabs(F - in.derniereAvanceSortie), &r)) > 1 && F > 0.001f)
        EcritMot(k, 957, F, 0);
    // The reference moves even when no word was written, so the next feed is compared with this
    // one and not with the last one written.
    in.derniereAvanceSortie = F;
}

// The time of a length by the feed table, as TempsDeplacement and TempsLongueur share it.
float TempsParAvance(NoyauAncien& k, float L, float R, float F, bool compareRapide, const float* debut,
                     const float* fin)
{
    // R is the rapid time. With compareRapide it is a floor in the modes that apply it; without,
    // it only serves as the fallback where a mode has no usable feed.
    Interpreteur& in = In(k);
    const float S = in.avanceTour;
    float temps = R;
    switch (in.modeAvance) {
    case 0: {
        const float T = F > 0.001f ? L * 60.0f / F : 0.0f;
        temps = compareRapide ? std::max(R, T) : T;
        SortieAvance(k, F);
        break;
    }
    case 1: {
        float T = 0.0f;
        if (BrocheTournage(k) && in.brocheFraise.vitesseConstante) {
            T = TempsVitesseCoupe(k, L, Rayon(k, debut), Rayon(k, fin));
        } else {
            const float N = VitesseBroche(k);
            T = N * S > 0.001f ? L * 60.0f / (N * S) : (compareRapide ? 0.0f : R);
        }
        temps = compareRapide ? std::max(R, T) : T;
        if (S > 0.001f) in.derniereAvanceSortie = S;
        in.modeAvanceSortie = 1;
        break;
    }
    case 2:
        // On turning channels F is taken as an inverse time, 60 / F seconds whatever the length,
        // and avanceTour is overwritten with the equivalent feed L * F. The other channels divide
        // the length by F and output the inverse of the time, held between 0.01 and 999: 4 s gives
        // 0.25.
        if (TourGenre(k)) {
            in.modeAvanceSortie = 2;
            in.derniereAvanceSortie = F;
            in.avanceTour = L * F;
            temps = F > 0.0f ? 60.0f / F : 0.0f;
        } else {
            const float T = F > 0.001f ? L * 60.0f / F : 0.0f;
            temps = compareRapide ? std::max(R, T) : T;
            in.derniereAvanceSortie = temps > 0.0f ? std::min(999.0f, std::max(0.01f, 1.0f / temps)) : 999.0f;
            in.modeAvanceSortie = 2;
        }
        break;
    case 3:
        // F is itself the time here. The mode drops back to 0 at once, so it holds for a single
        // movement.
        in.modeAvance = 0;
        in.modeAvanceSortie = 0;
        if (F > 0.001f) in.derniereAvanceSortie = L / (F * 60.0f);
        temps = F;
        break;
    case 4: temps = S != 0.0f ? F * 60.0f / S : R; break;
    case 5: {
        const int c = EntierLu(std::fmod(F, 10000.0f), 0);
        const int r = c % 1000;
        float kf = 0.0f;
        // The thousands digit of c is a power of ten and the rest a divisor. With c = 3500, r is
        // 500, 999 / 500 = 1.998, and two passes of the loop give 199.8. A zero rest leaves kf at
        // 0 instead of dividing by it.
        if (r != 0) {
            kf = 999.0f / float(r);
            for (int i = 0; i < c / 1000 - 1; ++i) kf *= 10.0f;
        }
        const int q = EntierLu(F * 0.0001f, 0);
        temps = q != 0 && S != 0.0f ? kf / (float(q) * 10.0f) * 60.0f / S : R;
        break;
    }
    case 6:
        if (TourGenre(k)) {
            in.modeAvanceSortie = 2;
            in.derniereAvanceSortie = F;
            temps = F != 0.0f ? 1.0f / F : 0.0f;
            // 0.016666668 is 1/60, so the feed stored is per minute: L = 10 in 2 s gives 300.
            if (temps != 0.0f) in.avanceTour = L / (temps * 0.016666668f);
        } else {
            const float T = F > 0.001f ? L / F : 0.0f;
            temps = compareRapide ? std::max(R, T) : T;
            in.derniereAvanceSortie = temps > 0.0f ? std::min(999.0f, std::max(0.01f, 1.0f / temps)) : 999.0f;
            in.modeAvanceSortie = 2;
        }
        break;
    default: temps = R; break;
    }
    return temps;
}

} // namespace

// Time of a cut at constant cutting speed between two radii, with the spindle capped at its
// maximum. Returns 0 if the speed, the maximum or the feed is not positive.
float TempsVitesseCoupe(NoyauAncien& k, float L, float r1, float r2)
{
    const Interpreteur& in = In(k);
    const float V = in.brocheTour.vitesse, Nmax = in.brocheTour.maximum, S = in.avanceTour;
    if (V <= 0.0f || Nmax <= 0.0f || S <= 0.0f) return 0.0f;
    // z is the radius under which the spindle would pass its maximum. With V = 200 and Nmax = 2000
    // it is about 15.9.
    const float z = V * 1000.0f / (Nmax * DEUX_PI);
    if (z > r1 && z > r2) return L / (Nmax * S) * 60.0f;
    // The cut crosses z, so it is split in proportion to the radii: the outer part runs at the
    // mean radius of z and rmax, the inner part at Nmax. One radius is below z and the other is
    // not, so rmax - rmin cannot be zero.
    if (z > r1 || z > r2) {
        const float rmax = std::max(r1, r2), rmin = std::min(r1, r2);
        return L * (rmax - z) / (rmax - rmin) / S * ((z + rmax) * 0.5f * PI_1000 / V) * 120.0f +
               L * (z - rmin) / (rmax - rmin) / (Nmax * S) * 60.0f;
    }
    return (r1 + r2) * 0.5f * PI_1000 / V * (L / S) * 120.0f;
}

// The sum is tested before it is stored, so an infinite or NaN time, or an overflow, leaves the
// total as it was.
bool AjouteTempsFini(float& total, float temps)
{
    const float somme = total + temps;
    if (!std::isfinite(temps) || !std::isfinite(somme)) return false;
    total = somme;
    return true;
}

bool AjouteTempsUsinage(NoyauAncien& k, float temps)
{
    if (AjouteTempsFini(Dec(k).tempsUsinage, temps)) return true;
    SignaleMessage(k, 3, TextePp(k, PP_TEMPS_HORS_REELS));
    return false;
}

void TempsDeplacement(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    float L = 0.0f;
    switch (in.modeMouvement) {
    case 0:
    case 1:
    case 4: {
        float a[3], b[3];
        // The length is the norm of axes 1 to 3 plus that of axes 7 to 9, not a combined norm: 5
        // and 10 give 15. Axes 4 to 6 count only in the rapid time below.
        for (int i = 0; i < 3; ++i) a[i] = in.axes[1 + i] - in.axesPrecedents[1 + i];
        for (int i = 0; i < 3; ++i) b[i] = in.axes[7 + i] - in.axesPrecedents[7 + i];
        L = Vect3Norme(a) + Vect3Norme(b);
        break;
    }
    case 2:
    case 3: L = LongueurArc(k); break;
    case 6:
    case 16: L = in.longueurSpline; break;
    default: break;
    }
    // The slowest axis sets the rapid time, never less than the configured block minimum. Axes
    // without a rapid rate are passed over.
    float R = d.cfg.tempsBlocMinimum;
    for (int i = 1; i <= 9; ++i)
        if (in.vitessesRapides[i] > 0.0f)
            R = std::max(R, std::fabs(in.axes[i] - in.axesPrecedents[i]) / in.vitessesRapides[i] * 60.0f);
    float temps = R;
    if (in.modeMouvement != MODE_RAPIDE && in.modeMouvement != MODE_DEGAGEMENT)
        temps = TempsParAvance(k, L, R, in.avanceMinute, true, in.positionPrecedente, in.positionOutil);
    AjouteTempsUsinage(k, temps);
}

float TempsLongueur(NoyauAncien& k, float longueur, const EnregistrementTrajet* e)
{
    Interpreteur& in = In(k);
    float F = in.avanceMinute;
    bool rapide = in.modeMouvement == MODE_RAPIDE || in.modeMouvement == MODE_DEGAGEMENT;
    // An offset record carries its own feed as the bits of a float spread over two 16-bit fields,
    // hence the memcpy. The value -999 marks a rapid; otherwise it replaces the current feed.
    if (e && e->genre == ENR_DECALAGE) {
        float f = 0.0f;
        int16_t mots[2] = {e->code, e->outil};
        std::memcpy(&f, mots, sizeof f);
        if (f == -999.0f)
            rapide = true;
        else
            F = f;
    }
    const float taux = in.vitessesRapides[1];
    const float R = taux > 0.001f ? longueur * 60.0f / taux : 0.0f;
    if (rapide) return R;
    // Only a length is known, so all of it is timed at the starting radius. This path leaves the
    // feed output state alone, unlike the call at the end.
    if (in.modeAvance == 1 && BrocheTournage(k) && in.brocheFraise.vitesseConstante) {
        const float V = in.brocheTour.vitesse, Nmax = in.brocheTour.maximum, S = in.avanceTour;
        const float z = V * 1000.0f / (std::max(Nmax, 0.001f) * DEUX_PI);
        const float r1 = Rayon(k, in.positionPrecedente);
        if (S <= 0.0f || V <= 0.0f) return R;
        return r1 >= z ? r1 * PI_1000 / V * (longueur / S) * 120.0f : longueur / (Nmax * S) * 60.0f;
    }
    return TempsParAvance(k, longueur, R, F, false, in.positionPrecedente, in.positionOutil);
}

float TempsArcVitesseCoupe(NoyauAncien& k, float, const EnregistrementTrajet* e)
{
    Interpreteur& in = In(k);
    if (in.modeMouvement == MODE_RAPIDE || in.modeMouvement == MODE_DEGAGEMENT)
        return TempsLongueur(k, LongueurArc(k), e);
    const float a = AngleArc(k);
    const DefinitionArc& arc = in.arc;
    // f is the sign of the compensation normal along the arc axis, and 0 without compensation. An
    // arc of radius 20 with a tool radius of 5 is thus followed at 25 or 15.
    const float f = in.comp.etat != 0 ? Vect3Scalaire(in.comp.normale, arc.axe) : 0.0f;
    float x[3], y[3];
    float r0[3];
    Vect3Difference(arc.centre, arc.debut, r0);
    Vect3ProjettePlan(r0, arc.axe, x);
    Vect3Normalise(x);
    Vect3Vectoriel(x, arc.axe, y);
    Vect3Normalise(y);
    float precedent[3] = {std::fabs(arc.debut[0]), std::fabs(arc.debut[1]), std::fabs(arc.debut[2])};
    float total = 0.0f;
    // The spindle speed varies along the arc, so it is cut into 40 chords (0.025 is 1/40), each
    // timed between its own two radii.
    for (int i = 1; i <= 40; ++i) {
        const float t = float(i) * a * 0.025f;
        const float r = arc.rayon + std::fabs(in.comp.rayon) * f;
        float p[3];
        for (int c = 0; c < 3; ++c) p[c] = std::fabs(arc.centre[c] + r * (std::cos(t) * x[c] + std::sin(t) * y[c]));
        total += TempsVitesseCoupe(k, Vect3Distance(precedent, p), Rayon(k, precedent), Rayon(k, p));
        std::memcpy(precedent, p, sizeof p);
    }
    if (in.avanceTour > 0.001f) in.derniereAvanceSortie = in.avanceTour;
    in.modeAvanceSortie = 1;
    return total;
}

float AngleArc(NoyauAncien& k)
{
    const Interpreteur& in = In(k);
    const DefinitionArc& a = in.arc;
    float su[3], sv[3], u[3], v[3];
    Vect3Difference(a.centre, a.debut, su);
    Vect3Difference(a.centre, a.fin, sv);
    Vect3ProjettePlan(su, a.axe, u);
    Vect3ProjettePlan(sv, a.axe, v);
    float corde[3];
    Vect3Difference(v, u, corde);
    // Measured before u and v are normalised, so c is a true distance and can tell a closed arc
    // from a short one.
    const float c = Vect3Norme(corde);
    if (Vect3Norme(u) < 0.001f || Vect3Norme(v) < 0.001f) return 0.0f;
    Vect3Normalise(u);
    Vect3Normalise(v);
    float vu[3];
    Vect3Vectoriel(v, u, vu);
    float angle = std::fabs(std::atan2(Vect3Norme(vu), Vect3Scalaire(v, u)));
    const float s = Vect3Scalaire(a.axe, vu);
    // atan2 gives at most half a turn. The side of the axis on which the cross product falls
    // selects the long way round, so 90 degrees becomes 270, and coinciding ends become a full
    // circle. Centre mode 3 keeps the short angle.
    if (in.modeCentreSortie != 3) {
        if (std::fabs(s) <= 0.001f && c < 0.001f)
            angle = DEUX_PI - angle;
        else if (s < 0.0f && c > 0.001f)
            angle = DEUX_PI - angle;
    }
    return angle + float(a.tours) * DEUX_PI * (angle > 0 ? 1.0f : -1.0f);
}

float LongueurArc(NoyauAncien& k)
{
    const Interpreteur& in = In(k);
    const DefinitionArc& a = in.arc;
    float debut[3], fin[3];
    Vect3Difference(a.centre, a.debut, debut);
    Vect3Difference(a.centre, a.fin, fin);
    const float r1 = Vect3Norme(debut), r2 = Vect3Norme(fin);
    if (r1 <= 0.00001f || r2 <= 0.00001f) return 0.0f;
    if (Vect3Distance(a.debut, a.fin) < 0.001f) return r1 * DEUX_PI * float(a.tours + 1);
    float w[3];
    Vect3Vectoriel(fin, debut, w);
    bool helice = false;
    float finPlan[3] = {a.fin[0], a.fin[1], a.fin[2]};
    // Opposite radii have no usable cross product, so the arc axis stands in and the angle comes
    // out near half a turn.
    if (Vect3Norme(w) < 0.001f) {
        std::memcpy(w, a.axe, sizeof w);
    } else {
        float croix[3], wn[3] = {w[0], w[1], w[2]};
        Vect3Normalise(wn);
        Vect3Vectoriel(a.axe, wn, croix);
        // A cross product off the axis means that the end lies at another height. The end is
        // brought back to the start's coordinate along the axis, so the angle is measured in the
        // plane; the height returns in the final square root, where 40 and 9 give 41.
        if (Vect3Norme(croix) > 0.001f) {
            for (int i = 0; i < 3; ++i)
                if (std::fabs(a.axe[i]) >= 0.001f) finPlan[i] = a.debut[i];
            Vect3Difference(a.centre, finPlan, fin);
            Vect3Vectoriel(fin, debut, w);
            helice = true;
        }
    }
    const float r2p = Vect3Norme(fin);
    float angle = std::atan2(Vect3Norme(w) / (r1 * r2p), Vect3Scalaire(fin, debut) / (r1 * r2p));
    if (Vect3Scalaire(a.axe, w) < 0.001f && Vect3Norme(w) >= 0.001f) angle = DEUX_PI - angle;
    float longueur = r1 * angle;
    const EtatCompensation& c = in.comp;
    // The tool centre runs on a larger or smaller radius. For a quarter turn of radius 20 and a
    // tool of 5, 31.4 becomes 39.3 or 23.6 in mode 0; mode 2 only lengthens, and other modes keep
    // the programmed length.
    if (c.etat != 0 && !c.decalageEnAttente) {
        const float nw = Vect3Scalaire(c.normale, w);
        const bool allonge = c.cote == 1 ? nw > 0.0f : nw >= 0.0f;
        if (c.modeLongueur == 0)
            longueur += (allonge ? 1.0f : -1.0f) * std::fabs(c.rayon) * angle;
        else if (c.modeLongueur == 2 && allonge)
            longueur += std::fabs(c.rayon) * angle;
    }
    longueur *= float(a.tours + 1);
    if (helice) {
        float se[3];
        Vect3Difference(a.fin, a.debut, se);
        const float h = Vect3Scalaire(se, a.axe);
        return std::sqrt(longueur * longueur + h * h);
    }
    return longueur;
}

// The length must be stored first, since TempsDeplacement reads it for the spline modes. The
// records of the block, from the given index on, then receive the cumulative total, not the
// segment's own time. A bad index skips only this marking; the time is already added.
void TempsSegmentSpline(NoyauAncien& k, int enregistrement, float longueur)
{
    EtatDecodeur& d = Dec(k);
    d.in.longueurSpline = longueur;
    TempsDeplacement(k);
    std::vector<EnregistrementTrajet>& t = k.trajet.enregistrements;
    if (enregistrement < 0 || enregistrement >= int(t.size())) return;
    const int bloc = t[size_t(enregistrement)].bloc;
    for (size_t i = size_t(enregistrement); i < t.size() && t[i].bloc == bloc; ++i) t[i].temps = d.tempsUsinage;
}
