/*
 * Takes snapshots of the machine state in k.etat, puts them back, moves them through a frame, and
 * writes the NC block that joins a snapshot's state to the current one. Both block writers follow
 * one order: compensation and increment codes, feed, axis values, motion code, axis words, end of
 * block. The block writer's routines take their input from k.etat, so fields are set there for a
 * call and the scalar ones put back after it. Arc blocks go through EcritArc instead of the axis
 * words.
 */
#include "legacy/kernel/Instantanes.h"

#include <cmath>
#include <cstring>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"

namespace {

// Goes from a tool entry to its number, then searches the tool table for that number. The first
// match wins; -1 means the entry is out of range or no tool has the number.
int IndiceOutil(NoyauAncien& k, int entree)
{
    if (entree < 0 || entree >= NB_ENTREES_OUTILS) return -1;
    const int numero = k.etat.numerosOutils[entree];
    for (int i = 0; i < k.outils.nombre; ++i)
        if (k.outils.outils[size_t(i)].numero == numero) return i;
    return -1;
}

// The axis values in the machine's output frame (in incremental mode, the difference with the
// previous values).
void ConvertitAxesSortie(NoyauAncien& k, const float* valeurs, float* out)
{
    // Only the first nine registers are differenced: 12 after 10 goes out as 2. Registers from
    // index 9 on stay absolute even in incremental mode.
    for (int i = 0; i < NB_REGISTRES_NOYAU; ++i)
        out[i] = k.etat.incremental && i < 9 ? valeurs[i] - k.etat.axesPrecedents[i] : valeurs[i];
}

// The argument is an index in the decoder's function table, and the number written is the one that
// table holds for it.
void CodeG(NoyauAncien& k, int fonction)
{
    const FonctionG& g = k.decodeur.fonctionsG[fonction];
    EcritMotBloc(k, 0, g.numero, 0);
}

// The codes describe the current state and are written only where it differs from the snapshot.
// The side matters only when both states are compensated: going from side 1 to side 2 writes
// function 42 directly, without 40 first.
void EtapesCompensationIncrement(NoyauAncien& k, const InstantaneMachine* s)
{
    const EtatMachineNoyau& e = k.etat;
    if (e.compensation != s->compensation || (e.compensation && s->compensation && e.cote != s->cote))
        CodeG(k, !e.compensation ? 40 : (e.cote == 1 ? 41 : 42));
    if (e.incremental != s->incremental) CodeG(k, e.incremental ? 91 : 90);
}

// EcritAvanceMouvement is given nothing but the kernel, so the feeds to compare are placed in
// k.etat first. With a preceding snapshot the block gets the feed of s, measured against that one;
// without it, the current feed measured against s.
void Avance(NoyauAncien& k, const InstantaneMachine* s, const InstantaneMachine* precedent, int forceLineaire)
{
    EtatMachineNoyau& e = k.etat;
    const int mode = e.mode, genre = e.genreAvance;
    const float a0 = e.avances[0], a1 = e.avances[1], ap = e.avancePrecedente;
    if (precedent) {
        e.genreAvance = s->genreAvance;
        e.avances[0] = s->avance;
        e.avances[1] = s->avanceSeconde;
        e.mode = s->mode;
        e.avancePrecedente = precedent->avance;
    } else {
        e.avancePrecedente = s->avance;
        if (forceLineaire) e.mode = 0;
    }
    EcritAvanceMouvement(k);
    // All five fields must come back, since EcritBlocReprise chooses its motion code from e.mode
    // after this call; a forced linear mode therefore affects the feed alone.
    e.mode = mode, e.genreAvance = genre, e.avances[0] = a0, e.avances[1] = a1, e.avancePrecedente = ap;
}

void Axes(NoyauAncien& k, const InstantaneMachine* s, float* sortie)
{
    EtatMachineNoyau& e = k.etat;
    RecalculeAxes(k, e.pointOutil, e.axes);
    // Must precede the conversion, which subtracts these values in incremental mode. Nine values
    // are enough because the later registers are never differenced.
    std::memcpy(e.axesPrecedents, s->axes, 9 * sizeof(float));
    ConvertitAxesSortie(k, e.axes, sortie);
}

// Registers 2 to 10 stand for axes 0 to 8, hence the shifts by 1 and 2 in the indices.
void MotsAxes(NoyauAncien& k, const InstantaneMachine* s, const float* sortie)
{
    TablesDecodeur& d = k.decodeur;
    for (int r = 2; r <= 10; ++r) {
        if (d.codes[r - 1].fonction == -2) continue;
        // The test uses the absolute values, so an axis that did not move gets no word in either
        // mode.
        if (k.etat.axes[r - 2] == s->axes[r - 2]) continue;
        float facteur = 1.0f;
        const int compte = ValeurEnPas(k, r, sortie[r - 2] / d.uniteLongueur, &facteur);
        // The word is rebuilt from the whole step count, so it agrees with the count kept below:
        // 12345 steps with a factor of 1000 give 12.345. A zero factor counts as 1.
        EcritMotBloc(k, r, float(compte) / (facteur != 0.0f ? facteur : 1.0f), 0);
        d.derniersComptes[r] = compte;
    }
}

} // namespace

// Copies the state into s and derives the feed, the programmed point and the tool number. With
// recalcule the copied axes are replaced by ones solved from the tool point. Saving also raises
// etatChange in the kernel.
void SauveInstantane(NoyauAncien& k, InstantaneMachine* s, int recalcule)
{
    EtatMachineNoyau& e = k.etat;
    s->mode = e.mode;
    std::memcpy(s->axes, e.axes, sizeof s->axes);
    std::memcpy(s->pointOutil, e.pointOutil, sizeof s->pointOutil);
    std::memcpy(s->decalage, e.decalage, sizeof s->decalage);
    std::memcpy(s->cercle, e.cercle, sizeof s->cercle);
    s->compensation = e.compensation;
    s->cote = e.cote;
    s->incremental = e.incremental;
    s->genreAvance = e.genreAvance;
    // -1 marks a rapid move, which has no feed of its own. Feed kind 1 keeps its value in the
    // second slot, the other kinds in the first.
    s->avance = e.mode == MODE_RAPIDE ? -1.0f : (e.genreAvance == 1 ? e.avances[1] : e.avances[0]);
    s->avanceSeconde = e.genreAvance == 2 || e.genreAvance == 6 ? e.avances[1] : 0.0f;
    for (int i = 0; i < 3; ++i) s->pointProgramme[i] = e.pointOutil[i] + e.decalage[i];
    const int outil = IndiceOutil(k, e.entreeOutil);
    if (e.entreeOutil >= 0 && outil >= 0 && FamilleOutil(k, outil) == 60) {
        float R[9];
        OutilRepere(k, outil, e.axes + 3, R);
        // For family 60 the kernel's tool offset, with its components reordered, is turned by the
        // tool's frame at the current axes. The tool's own offset, turned the same way, is taken
        // off, so equal offsets leave the programmed point unchanged.
        const float v[3] = {k.decalageOutil[1], k.decalageOutil[2], k.decalageOutil[0]};
        float t[3], o[3], to[3];
        Vect3FoisMat33(v, R, t);
        VecteurDecalageOutil(k, outil, o);
        Vect3FoisMat33(o, R, to);
        for (int i = 0; i < 3; ++i) s->pointProgramme[i] += t[i] - to[i];
    }
    std::memcpy(s->axeOutil, e.pointOutil + 3, sizeof s->axeOutil);
    s->numeroOutil = e.entreeOutil >= 0 && e.entreeOutil < NB_ENTREES_OUTILS ? e.numerosOutils[e.entreeOutil] : -1;
    s->motLecteur = e.motLecteur;
    std::memcpy(s->broche, e.broche, sizeof s->broche);
    s->motEtat = e.motEtat;
    s->entreeOutil = e.entreeOutil;
    s->classe = e.classe;
    if (recalcule) RecalculeAxes(k, s->pointOutil, s->axes);
    e.etatChange = 1;
}

// Copies the saved axes back without solving them again. The tool entry and the display class in
// k.etat are not touched.
void RestaureInstantane(NoyauAncien& k, const InstantaneMachine* s)
{
    EtatMachineNoyau& e = k.etat;
    e.mode = s->mode;
    e.genreAvance = s->genreAvance;
    // A rapid snapshot holds -1 as its feed, which must not overwrite the current feeds.
    if (s->mode != MODE_RAPIDE) {
        if (s->genreAvance == 1) {
            e.avances[1] = s->avance;
        } else {
            e.avances[0] = s->avance;
            if (s->genreAvance == 2 || s->genreAvance == 6) e.avances[1] = s->avanceSeconde;
        }
    }
    std::memcpy(e.pointOutil, s->pointOutil, sizeof e.pointOutil);
    std::memcpy(e.decalage, s->decalage, sizeof e.decalage);
    std::memcpy(e.axes, s->axes, sizeof e.axes);
    e.motLecteur = s->motLecteur;
    e.incremental = s->incremental;
    e.compensation = s->compensation;
    e.cote = s->cote;
    std::memcpy(e.cercle, s->cercle, sizeof e.cercle);
    std::memcpy(e.broche, s->broche, sizeof e.broche);
    e.motEtat = s->motEtat;
}

// The point takes the whole frame, while the tool axis and the offset are directions and are only
// turned. The axes follow from the moved point, so they are solved last.
void TransformeInstantane(NoyauAncien& k, InstantaneMachine* s, const float* repere)
{
    TransformePoint(s->pointOutil, repere, s->pointOutil);
    TourneVecteur(s->pointOutil + 3, repere, s->pointOutil + 3);
    TourneVecteur(s->decalage, repere, s->decalage);
    RecalculeAxes(k, s->pointOutil, s->axes);
    k.etat.etatChange = 1;
}

// The motion comes from s->mode, not from the current mode. The preceding snapshot is read without
// a test, so it must not be null.
void EcritBlocJonction(NoyauAncien& k, const InstantaneMachine* s, const InstantaneMachine* precedent)
{
    EtatMachineNoyau& e = k.etat;
    EtapesCompensationIncrement(k, s);
    Avance(k, s, precedent, 0);
    float sortie[NB_REGISTRES_NOYAU];
    Axes(k, s, sortie);
    const TablesDecodeur& d = k.decodeur;
    const int mode = s->mode;
    if (mode == MODE_LINEAIRE) {
        if (!(precedent->mode == MODE_LINEAIRE && d.fonctionsG[1].action)) CodeG(k, 1);
    } else if (mode == MODE_RAPIDE || mode < MODE_LINEAIRE) {
        // MODE_DESSIN gets its code even when the preceding mode was the same.
        if (!(precedent->mode == mode && d.fonctionsG[0].action && mode != MODE_DESSIN)) CodeG(k, 0);
    } else if (mode == MODE_ARC_HORAIRE || mode == MODE_ARC_ANTIHORAIRE) {
        // The arc is run backwards: it starts at the snapshot's point and ends at the current one,
        // with the same centre and the normal negated. These values stay in e.cercle after the
        // call.
        std::memcpy(e.cercle + 4, s->pointOutil, 3 * sizeof(float));
        std::memcpy(e.cercle + 7, e.pointOutil, 3 * sizeof(float));
        std::memcpy(e.cercle, s->cercle, 3 * sizeof(float));
        for (int i = 0; i < 3; ++i) e.cercle[10 + i] = -s->cercle[10 + i];
        const int m = e.mode, sens = e.sensArc;
        e.mode = mode;
        // The arc direction of the preceding block is swapped as well, because that block is also
        // taken in reverse; other modes pass through as they are.
        e.sensArc = precedent->mode == MODE_ARC_HORAIRE       ? MODE_ARC_ANTIHORAIRE
                    : precedent->mode == MODE_ARC_ANTIHORAIRE ? MODE_ARC_HORAIRE
                                                              : precedent->mode;
        EcritArc(k);
        e.mode = m;
        e.sensArc = sens;
        FinBlocIso(k);
        return;
    }
    MotsAxes(k, s, sortie);
    FinBlocIso(k);
}

// Here the current mode chooses the motion and s is the state before it: from a rapid snapshot to
// mode 0, function 1 is written.
void EcritBlocReprise(NoyauAncien& k, const InstantaneMachine* s, int forceLineaire)
{
    EtatMachineNoyau& e = k.etat;
    EtapesCompensationIncrement(k, s);
    Avance(k, s, nullptr, forceLineaire);
    float sortie[NB_REGISTRES_NOYAU];
    Axes(k, s, sortie);
    const TablesDecodeur& d = k.decodeur;
    switch (e.mode) {
    case 0:
        if (!(s->mode == MODE_LINEAIRE && d.fonctionsG[1].action)) CodeG(k, 1);
        break;
    case 1:
        if (!(s->mode == MODE_RAPIDE && d.fonctionsG[0].action)) CodeG(k, 0);
        break;
    case 2:
    case 3: {
        // Only the ends of the arc change; the centre and the normal already in e.cercle are used.
        std::memcpy(e.cercle + 4, s->pointOutil, 3 * sizeof(float));
        std::memcpy(e.cercle + 7, e.pointOutil, 3 * sizeof(float));
        const int sens = e.sensArc;
        e.sensArc = s->mode;
        EcritArc(k);
        e.sensArc = sens;
        FinBlocIso(k);
        return;
    }
    // Any other mode closes the block without axis words.
    default: FinBlocIso(k); return;
    }
    MotsAxes(k, s, sortie);
    FinBlocIso(k);
}

// Moves the current point and the circle's centre, start and end before the block is written,
// since the axes are solved from the moved point. A null frame moves nothing, and s is used as
// given.
void EcritBlocRepriseRepere(NoyauAncien& k, const InstantaneMachine* s, const float* repere, int forceLineaire)
{
    EtatMachineNoyau& e = k.etat;
    if (repere) {
        TransformePoint(e.pointOutil, repere, e.pointOutil);
        TransformePoint(e.cercle, repere, e.cercle);
        TransformePoint(e.cercle + 4, repere, e.cercle + 4);
        TransformePoint(e.cercle + 7, repere, e.cercle + 7);
    }
    std::memcpy(e.pointPrecedent, s->pointOutil, 3 * sizeof(float));
    EcritBlocReprise(k, s, forceLineaire);
}

// Leaves k.etat placed at the current block of the path, so a caller that needs the former state
// must save it first.
void PointProgrammeEtape(NoyauAncien& k, float* out)
{
    CurseurTrajet c;
    CurseurDeEtape(k, k.etatTrajet.blocCourant, &c);
    PlaceEtatCurseur(k, c, nullptr);
    InstantaneMachine s;
    SauveInstantane(k, &s, 0);
    std::memcpy(out, s.pointProgramme, sizeof s.pointProgramme);
}
