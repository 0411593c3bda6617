/*
 * Turns the decoder's current state into records of the path table and keeps the kernel's machine
 * state in step with it. Records are obtained through NouvelEnregistrementDecodeur, which stamps
 * them with channel, block, class and time; each writer then fills its own words and writes
 * nothing into a refused record. The state comes from Dec(k), so callers must update axes, modes
 * and compensation before they call a writer. Arcs pass through DiscretiseArc, which sends each
 * step to EcritOutil, preceded where needed by an offset record and a U, V, W record. Function
 * records go through EtatInitial, which bounds the code before ValeursFonction uses it.
 */
#include "legacy/decoder/EcrituresTrajet.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "legacy/decoder/BSpline.h"
#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/EtatModal.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

constexpr float DEUX_PI = 6.2831855f;

void Bits(EnregistrementTrajet* e, int i, float v) { e->valeurs[i] = v; }

void SignaleCourse(NoyauAncien& k, int registre, float v)
{
    // The clamp affects the printed number alone, which keeps the message short; the limit test
    // was made on the full value.
    const float c = std::max(-100000.0f, std::min(100000.0f, v));
    // The function codes have a gap between the two ranges: register 8 gives code 10 and register
    // 9 gives code 14.
    const char* nom = NomCodeFonction(k, registre < 9 ? registre + 2 : registre + 5);
    SignaleMessageFormat(k, 2, "%s : %s %6.3f", TextePp(k, PP_COURSE_DEPASSEE), nom ? nom : "?", c);
}

// The travel check of three values of registers from `premier`.
void VerifieCourse(NoyauAncien& k, int premier, const float* v)
{
    // Registers 0 to 8 also widen the extents reached, even when the value is past its limit. An
    // overrun is reported but stops nothing: the caller's record stays written. The 0.001 margin
    // keeps rounding noise at the limit from raising a message.
    EtatDecodeur& d = Dec(k);
    for (int j = 0; j < 3; ++j) {
        const int r = premier + j;
        if (r < 0 || r >= 30) continue;
        if (r < 9) {
            d.axesMin[r] = std::min(d.axesMin[r], v[j]);
            d.axesMax[r] = std::max(d.axesMax[r], v[j]);
        }
        if (v[j] > k.machine.limitesMax[r] + 0.001f || v[j] < k.machine.limitesMin[r] - 0.001f)
            SignaleCourse(k, r, v[j]);
    }
}

// Expects the bare mode: the last-step marker must be removed by the caller, or a marked rapid
// step would take the feed colour.
int Couleur(NoyauAncien& k, int mode)
{
    if (mode == MODE_DESSIN) return k.etatTrajet.couleurDessin;
    return mode == MODE_RAPIDE ? 2 : 3;
}

// The feed of the current mode as the offset records store it (-999 in rapid).
float AvanceEnregistree(NoyauAncien& k)
{
    const Interpreteur& in = Dec(k).in;
    if (in.modeMouvement == MODE_RAPIDE) return -999.0f;
    return in.modeAvance == 1 ? in.avanceTour : in.avanceMinute;
}

// Spreads the 32 bits of a float over the two 16-bit fields, because the three value words of an
// offset record are taken by its vector. Neither field means anything alone; a reader must join
// both halves in the same order.
void PoseFlottantCodeOutil(EnregistrementTrajet* e, float v)
{
    int16_t mots[2];
    std::memcpy(mots, &v, sizeof v);
    e->code = mots[0];
    e->outil = mots[1];
}

// The records of a function record code from the current state (the inverse of the replay,
// RejeuFonctions.cpp): whole numbers are stored as floats, pairs of halves and flags as the
// bits of one word; recording an item shows it in the modal state text.
void ValeursFonction(NoyauAncien& k, int code)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatModal& m = d.modal;
    // Gives null when the table refuses a record, hence the test around each use. The comma-joined
    // writes further down form one statement, so that they all stay under that test.
    auto Un = [&](int sousGenre) {
        EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_FONCTION);
        if (e) {
            e->code = int16_t(code);
            e->sousGenre = uint8_t(sousGenre);
        }
        return e;
    };
    // The number is converted to float, which is exact only up to 16777216 in magnitude; words
    // that need all their bits go through MotEntier.
    auto Entier = [](EnregistrementTrajet* e, int i, int v) { e->valeurs[i] = float(v); };
    // The low half is masked so that a negative value does not spill its sign into the high half.
    // With bas 1 and haut 2 the word is 0x00020001, that is 131073.
    auto Demis = [](EnregistrementTrajet* e, int i, int bas, int haut) {
        MotEntier(e, i, (bas & 0xffff) | (haut << 16));
    };
    // A block of nine values (padded to the twelve of its four sub-kinds).
    auto Bloc12 = [&](const float* neuf, int decalageSousGenre) {
        // Sub-kinds 1 to 4 carry values 0-2, 3-5, 6-8 and a last triple of zeros. The shift of 10
        // gives sub-kinds 11 to 14, which lets two blocks share one function code. A refused
        // record ends the block early.
        float a[12] = {};
        std::memcpy(a, neuf, 9 * sizeof(float));
        for (int s = 0; s < 4; ++s) {
            EnregistrementTrajet* e = Un(s + 1 + decalageSousGenre);
            if (!e) return;
            for (int j = 0; j < 3; ++j) Bits(e, j, a[3 * s + j]);
        }
    };
    EnregistrementTrajet* e = nullptr;
    switch (code) {
    case 0:
    case 9:
    case 10:
        if ((e = Un(0))) Entier(e, 0, d.lec.niveau);
        break;
    case 1:
        m.afficheArrosage = 1;
        if ((e = Un(0))) Entier(e, 0, in.arrosage), Entier(e, 1, in.genreArrosage);
        break;
    case 2:
        m.afficheAvance = 1;
        if ((e = Un(0))) {
            Demis(e, 0, in.modeAvance, in.uniteAvance);
            Bits(e, 1, in.avanceTour);
            Bits(e, 2, in.avanceMinute);
        }
        break;
    case 3:
    case 22:
        m.afficheBroche = 1;
        if ((e = Un(0))) {
            // Codes 3 and 22 share one layout, so the code alone tells a reader which of the two
            // spindles the record describes.
            const EtatBroche& b = code == 3 ? in.brocheFraise : in.brocheTour;
            Entier(e, 0, b.tourne);
            Bits(e, 1, b.vitesse);
            Demis(e, 2, b.vitesseConstante, b.sens);
        }
        break;
    case 4:
        if ((e = Un(0))) {
            Entier(e, 0, in.outilCourant);
            Entier(e, 1, d.tr.correcteurCourant);
            Entier(e, 2, k.etat.entreeOutil);
        }
        break;
    case 5:
        m.afficheCompensation = 1;
        if ((e = Un(0))) Entier(e, 0, in.comp.etat), Entier(e, 1, in.comp.cote), Entier(e, 2, d.tr.correcteurCourant);
        break;
    case 6:
        if ((e = Un(1))) {
            Demis(e, 0, in.cycle.etat, in.cycle.entree);
            Bits(e, 1, in.cycle.profondeur);
            Bits(e, 2, in.cycle.valeurR);
        }
        break;
    case 7:
        if ((e = Un(0))) Entier(e, 0, in.plan), Entier(e, 1, d.tr.correctionLongueur);
        break;
    // Codes 11 and 12 each hold two rows of the origin offsets, told apart by sub-kinds 1 to 4 and
    // 11 to 14.
    case 11: Bloc12(d.tr.offsetsOrigine[0], 0), Bloc12(d.tr.offsetsOrigine[1], 10); break;
    case 12: Bloc12(d.tr.offsetsOrigine[2], 0), Bloc12(d.tr.offsetsOrigine[3], 10); break;
    case 13:
        // With no level open the record is still written, but its value is not filled, since the
        // level would be a negative index.
        if ((e = Un(0)) && d.lec.niveau >= 0) Entier(e, 0, d.lec.niveaux[d.lec.niveau].repetitions);
        break;
    case 14:
        if ((e = Un(0))) {
            for (int j = 0; j < 3; ++j) Bits(e, j, d.tr.decalagesOutil[j]);
            e->outil = int16_t(in.outilCourant);
        }
        break;
    case 15:
        if ((e = Un(0))) Entier(e, 0, k.etat.entreeOutil);
        break;
    case 16:
        if ((e = Un(0))) Entier(e, 0, m.slotOutil), Entier(e, 1, m.entreesSlots[m.slotOutil]);
        break;
    case 17:
        if ((e = Un(0))) Entier(e, 0, d.tr.modeIncremental);
        break;
    case 23:
        if ((e = Un(0))) Entier(e, 0, d.tr.origineCourante);
        break;
    case 24:
        if ((e = Un(0))) Entier(e, 0, d.cfg.prefixes[0].saute);
        break;
    case 25: Bloc12(d.tr.echelles, 0); break;
    case 26:
        if ((e = Un(0)))
            for (int j = 0; j < 3; ++j) Bits(e, j, m.avantEchelles[j]);
        break;
    case 27:
        // A long may be wider than an int, so the mark is brought into int range before the
        // conversion; anything below -1 is recorded as -1.
        if ((e = Un(0))) Entier(e, 0, int(std::clamp<long>(in.marqueTexte, -1, INT_MAX)));
        break;
    case 28: {
        for (int s = 0; s < 3; ++s)
            if ((e = Un(s + 1)))
                for (int j = 0; j < 3; ++j) Bits(e, j, d.tr.rotation[3 * s + j]);
        // The fourth sub-kind holds the translation and the rotation centre already added
        // together, so the two cannot be told apart from the record.
        if ((e = Un(4)))
            for (int j = 0; j < 3; ++j) Bits(e, j, d.tr.translation[j] + d.tr.centreRotation[j]);
        break;
    }
    case 48:
        if ((e = Un(0))) Entier(e, 0, d.tr.transformationPolaire);
        break;
    case 73:
        if ((e = Un(0))) Entier(e, 0, d.tr.planRotatifActif), Entier(e, 1, m.secondMode);
        break;
    case 74:
        if ((e = Un(0))) Entier(e, 0, d.lec.modeM1);
        break;
    case 75:
        if ((e = Un(0))) Entier(e, 0, d.lec.modeM2);
        break;
    case 78:
        if ((e = Un(0))) Bits(e, 0, in.tempo);
        break;
    case 82:
    case 83:
    case 84:
        // Each word packs a pair as tens and units: the pair 3 and 2 is stored as 32. A reader can
        // split it again only if the second number is between 0 and 9.
        if ((e = Un(0)))
            for (int j = 0; j < 3; ++j)
                Entier(e, j, 10 * m.axesExtra[code - 82][2 * j] + m.axesExtra[code - 82][2 * j + 1]);
        break;
    default:
        // Codes 40 to 47 take column 0 to 7 of the three object tables, and 54 to 72 take origins
        // 1 to 19. The other codes without a case of their own leave a record that carries only
        // its code.
        if (code >= 40 && code <= 47) {
            if ((e = Un(0)))
                for (int j = 0; j < 3; ++j) Entier(e, j, k.tablesObjets[j][code - 40]);
        } else if (code >= 54 && code <= 72) {
            Bloc12(k.decodeur.origines[code - 53], 0);
        } else {
            Un(0);
        }
        break;
    }
}

} // namespace

// The kind is set before InitEnregistrement fills the common fields. Callers must test for null,
// and must set their own link afterwards, because the initialisation resets it to 0.
EnregistrementTrajet* NouvelEnregistrementDecodeur(NoyauAncien& k, int genre)
{
    EnregistrementTrajet* e = nullptr;
    if (NouvelEnregistrement(k, &e) <= 0 || !e) return nullptr;
    e->genre = uint8_t(genre);
    InitEnregistrement(k, e);
    e->temps = Dec(k).tempsUsinage;
    return e;
}

void InitEnregistrement(NoyauAncien& k, EnregistrementTrajet* e)
{
    EtatDecodeur& d = Dec(k);
    e->canal = int16_t(d.cfg.canalCourant + 1);
    // An open tape level takes precedence over a CL file for the block number; with neither, the
    // block is 0. The channel is stored counting from 1.
    const int n = d.lec.niveau;
    // A CL file being read numbers its records by statement.
    e->bloc = n >= 0 ? d.lec.niveaux[n].compteurBlocs : (d.cl.fichier ? d.cl.compteurInstructions : 0);
    e->lien = 0;
    e->classe = int16_t(k.etat.classe);
}

// Copies the bits without converting them, so every int survives exactly. The word must be read
// back with LitMotEntier: an int 1 stored this way reads as a tiny float near 1.4e-45, not as 1.0.
void MotEntier(EnregistrementTrajet* e, int i, int valeur) { std::memcpy(&e->valeurs[i], &valeur, sizeof valeur); }

int LitMotEntier(const EnregistrementTrajet& e, int i)
{
    int v = 0;
    std::memcpy(&v, &e.valeurs[i], sizeof v);
    return v;
}

// The mode may carry the last-step marker, which the record keeps in its code while the feed test,
// the colour and the kernel state use the remainder. Neither the missing-feed message nor a
// refused record prevents the state update at the end.
void EcritOutil(NoyauAncien& k, int mode, const float* position)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    if (mode % MODE_DERNIER_PAS == MODE_LINEAIRE && in.modeAvance == 0 && in.avanceMinute < 0.01f)
        AfficheMessage(k, TextePp(k, PP_AVANCE_ABSENTE));
    EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_MOUVEMENT);
    if (e) {
        e->code = int16_t(mode);
        e->outil = int16_t(in.outilCourant);
        e->sousGenre = uint8_t(Couleur(k, mode % MODE_DERNIER_PAS));
        for (int j = 0; j < 3; ++j) e->valeurs[j] = position[j];
    }
    // The travel check looks at the machine axes, not at the position passed in. Entry 0 of the
    // axes array is skipped, so entries 1 to 3 are registers 0 to 2.
    VerifieCourse(k, 0, in.axes + 1);
    // Only a record that takes the tool or an axis somewhere is a move for the statement limit:
    // a loop of moves that go nowhere (a block jumping to itself) is stopped by it.
    bool bouge = false;
    // The comparison has to come before the copies below: once the kernel state holds the new
    // values, no move would show a difference and the statement count would never be reset.
    for (int j = 0; j < 3; ++j) bouge = bouge || k.etat.pointOutil[j] != position[j];
    for (int j = 0; j < 9; ++j) bouge = bouge || k.etat.axes[j] != in.axes[1 + j];
    if (bouge) d.instructionsSansMouvement = 0;
    // The kernel's machine state follows the decoder's.
    for (int j = 0; j < 3; ++j) {
        // The first three entries hold the point and the next three the tool axis, so a change of
        // the axis alone is also passed on.
        k.etat.pointOutil[j] = position[j];
        k.etat.pointOutil[3 + j] = in.axeOutil[j];
    }
    for (int j = 0; j < 9; ++j) k.etat.axes[j] = in.axes[1 + j];
    k.etat.mode = mode % MODE_DERNIER_PAS;
}

// Records the state as it stands now. Codes outside 0 to 84 are reported and dropped here, because
// ValeursFonction does not check them. Code 0 also counts one statement on the open level, so it
// must be sent once per statement counted.
void EtatInitial(NoyauAncien& k, int code)
{
    if (code > 84 || code < 0) {
        SignaleMessageFormat(k, 2, "%s (%d) !", TexteMsgMenu(k, MNU_GROUPE_ETAT_INCONNU), code);
        return;
    }
    if (code == 0) {
        EtatDecodeur& d = Dec(k);
        if (d.lec.niveau >= 0) ++d.lec.niveaux[d.lec.niveau].compteurInstructions;
    }
    ValeursFonction(k, code);
}

void TraceEtat(NoyauAncien& k, int groupe) { EtatInitial(k, groupe); }

// Since it goes through code 0, stopping the trace also moves the open level's statement count by
// one.
void ArreteTrace(NoyauAncien& k)
{
    TraceEtat(k, 0);
    Dec(k).statutTrace = -1;
}

// The type kept in the sub-kind tells how to read the record: 1, 2, 4 and 6 hold the bits of an
// int, 5 a list of TAILLE_REPERE numbers, 3 no value, and the others a plain float.
void TraceSymbole(NoyauAncien& k, int indice)
{
    EtatDecodeur& d = Dec(k);
    if (indice < 0 || indice >= NB_VARIABLES_DECLAREES) return;
    const VariableDeclaree& v = d.declarees[indice];
    EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_PARAMETRE);
    if (!e) return;
    e->code = int16_t(indice);
    e->sousGenre = uint8_t(v.type);
    switch (v.type) {
    case 1:
    case 6: MotEntier(e, 0, v.entier); break;
    case 2: MotEntier(e, 0, v.caractere); break;
    case 4: MotEntier(e, 0, v.caractere); break;
    case 5: e->points.assign(v.repere, v.repere + TAILLE_REPERE); break;
    case 3: break;
    default: e->valeurs[0] = v.reel; break;
    }
}

// The pointer must lie inside the working store, magasins[1]; the null variable and those of other
// stores are ignored. The place is found by pointer subtraction, so the store must not have been
// reallocated since the variable was looked up.
void NoteVariable(NoyauAncien& k, VariableControleur* v)
{
    EtatDecodeur& d = Dec(k);
    if (!v || v == &d.variableNulle) return;
    std::vector<VariableControleur>& magasin = d.magasins[1];
    if (magasin.empty() || v < magasin.data() || v >= magasin.data() + magasin.size()) return;
    EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_VARIABLE);
    if (!e) return;
    // The item: the variable's place in the store; its kind in the word after it.
    e->code = int16_t(v - magasin.data());
    e->outil = int16_t(v->genre);
    // An unlinked variable is recorded as 0.0 with flag 1, which tells it from a real zero.
    // Otherwise the flag is 2 when the last field is 999, and 0 in the remaining cases.
    const bool sansValeur = v->lien == LIEN_NUL;
    e->valeurs[0] = sansValeur ? 0.0f : ValeurVariable(k, v);
    MotEntier(e, 1, v->numero);
    e->valeurs[2] = sansValeur ? 1.0f : (v->dernier == 999 ? 2.0f : 0.0f);
    // Writing a variable that belongs to an origin or axis group changes modal state too, so that
    // group's function record follows the value. The first match wins, and an ordinary variable
    // adds nothing.
    const int groupe = GroupeOrigineVariable(k, v);
    if (groupe >= 0)
        TraceEtat(k, groupe);
    else if (RangAxeVariable(k, v, 11) || RangAxeVariable(k, v, 12))
        TraceEtat(k, 12);
    else if (RangAxeVariable(k, v, 13))
        TraceEtat(k, 26);
}

// Offset records form a chain through the pending index. Each one links to the index left by the
// one before, then leaves the current record count for the next while compensation is on. With
// compensation off it leaves 0, which ends the chain. A refused record leaves the pending index as
// it was.
void EcritDecalage(NoyauAncien& k, int famille, const float* v)
{
    EtatDecodeur& d = Dec(k);
    EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_DECALAGE);
    if (!e) return;
    e->sousGenre = uint8_t(famille);
    PoseFlottantCodeOutil(e, AvanceEnregistree(k));
    for (int j = 0; j < 3; ++j) e->valeurs[j] = v[j];
    e->lien = d.in.comp.enregistrementEnAttente;
    d.in.comp.enregistrementEnAttente = d.in.comp.etat != 0 ? k.trajet.Nombre() : 0;
}

void EcritPosition(NoyauAncien& k, int sousGenre, const float* valeurs) { EcritDecalage(k, sousGenre, valeurs); }

// A null vector stands for three zeros. The values are checked against registers 6 to 8 even when
// no record could be had.
void EcritAxesUVW(NoyauAncien& k, const float* v)
{
    const float zero[3] = {};
    const float* w = v ? v : zero;
    EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_AXES_UVW);
    if (e) {
        e->sousGenre = uint8_t(k.etatTrajet.couleurDessin);
        e->code = int16_t(Dec(k).in.modeMouvement);
        e->outil = int16_t(Dec(k).in.outilCourant);
        for (int j = 0; j < 3; ++j) e->valeurs[j] = w[j];
    }
    VerifieCourse(k, 6, w);
}

void EcritAxes3(NoyauAncien& k, const float* valeurs) { EcritAxesUVW(k, valeurs); }

// Each group has its own record kind and three registers of its own: group 0 uses 12 to 14 and
// group 5 uses 27 to 29, the last that VerifieCourse accepts. Other groups are ignored, and a null
// vector counts as zeros.
void EcritGroupeAxes(NoyauAncien& k, int groupe, const float* v)
{
    if (groupe < 0 || groupe > 5) return;
    const float zero[3] = {};
    const float* w = v ? v : zero;
    EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_GROUPE_AXES + groupe);
    if (e) {
        e->sousGenre = uint8_t(k.etatTrajet.couleurDessin);
        e->code = int16_t(Dec(k).in.modeMouvement);
        e->outil = int16_t(Dec(k).in.outilCourant);
        for (int j = 0; j < 3; ++j) e->valeurs[j] = w[j];
    }
    VerifieCourse(k, 12 + 3 * groupe, w);
}

void EcritAxesGroupe(NoyauAncien& k, int groupe, const float* valeurs) { EcritGroupeAxes(k, groupe, valeurs); }

// The two tests are independent, so AXES_ET_POINTE passes through both and the rotary record comes
// before the tip. Only the rotary values have a travel check, on registers 3 to 5.
void EcritAxesTournants(NoyauAncien& k, int mode)
{
    Interpreteur& in = Dec(k).in;
    if (mode == AXES_ET_POINTE || mode == AXES_SEULS) {
        EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_ORIENTATION);
        if (e) {
            e->sousGenre = uint8_t(k.etatTrajet.couleurDessin);
            e->outil = int16_t(in.outilCourant);
            for (int j = 0; j < 3; ++j) e->valeurs[j] = in.axes[4 + j];
        }
        VerifieCourse(k, 3, in.axes + 4);
    }
    if (mode == AXES_ET_POINTE || mode == POINTE_SEULE) {
        EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_POINTE_OUTIL);
        if (e) {
            e->sousGenre = uint8_t(k.etatTrajet.couleurDessin);
            e->outil = int16_t(in.outilCourant);
            for (int j = 0; j < 3; ++j) e->valeurs[j] = in.axeOutil[j];
        }
    }
}

void EcritAxes(NoyauAncien& k, int drapeau) { EcritAxesTournants(k, drapeau); }

// Works on in.arc with the motion mode in force. The angle is found in the plane of the arc, the
// step from the chord tolerance, and any rise along the normal is spread evenly over the steps. A
// refused arc returns before any motion record, but its centre and normal records are already
// written.
void DiscretiseArc(NoyauAncien& k, int type)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    DefinitionArc& a = in.arc;
    auto Aux = [&](int genre, const float* v) {
        EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, genre);
        if (!e) return;
        e->code = int16_t(in.modeMouvement);
        e->outil = int16_t(in.outilCourant);
        for (int j = 0; j < 3; ++j) e->valeurs[j] = v[j];
    };
    Aux(8, a.centre);
    Aux(9, a.axe);
    float u[3], w[3], su[3], sw[3];
    // The radii to the start and the end are projected on the arc plane, so the height of a helix
    // does not distort the angle.
    Vect3Difference(a.centre, a.debut, su);
    Vect3Difference(a.centre, a.fin, sw);
    Vect3ProjettePlan(su, a.axe, u);
    Vect3ProjettePlan(sw, a.axe, w);
    float corde[3];
    Vect3Difference(w, u, corde);
    // The chord is measured before the two radii are normalised, as their lengths are lost
    // afterwards.
    const float longueurCorde = Vect3Norme(corde);
    if (Vect3Normalise(u) || Vect3Normalise(w)) {
        AfficheMessage(k, TextePp(k, PP_ARC_SANS_PLAN));
        return;
    }
    float wu[3];
    Vect3Vectoriel(w, u, wu);
    // This gives only the angle between the radii, from 0 to pi. The sign of s tells the side: a
    // clockwise quarter has s = 1 and keeps 1.57, while three quarters has s = -1 and becomes 6.28
    // - 1.57 = 4.71.
    float angle = std::fabs(std::atan2(Vect3Norme(wu), Vect3Scalaire(w, u)));
    const float s = Vect3Scalaire(a.axe, wu);
    // Start and end together mean a full turn, unless the type is 2 or the arc mode is 3. A half
    // turn also has s near 0, but its chord is a diameter, so it keeps pi.
    if (type != 2 && std::fabs(s) <= 0.001f && longueurCorde < 0.001f && in.modeArc != 3)
        angle = DEUX_PI - angle;
    else if (s < 0.0f && longueurCorde > 0.001f && in.modeArc != 3)
        angle = DEUX_PI - angle;
    // Whole turns come on top of the partial one: a quarter with two extra turns spans 1.57 +
    // 12.57 = 14.14 radians.
    angle += float(a.tours) * DEUX_PI * (angle < 0 ? -1.0f : 1.0f);
    const float R = a.rayon > 0.0f ? a.rayon : Vect3Distance(a.centre, a.debut);
    const float t = d.lec.toleranceCorde, m = float(d.lec.pasParTour);
    // A radius of 10 and a tolerance of 0.01 give acos(0.999) = 0.0447 radian. The arc cosine
    // needs a radius above the tolerance; smaller arcs use a fixed 30 degrees. The next line then
    // widens the step so that a turn is not cut finer than pasParTour asks.
    float pasAngle = R > t ? std::acos((R - t) / R) : 0.5235988f;
    pasAngle = std::max(pasAngle, DEUX_PI / std::max(1.0f, m));
    // An arc whose steps no int counts (a span or a radius not finite, or past all measure)
    // is no arc: it is said, and none of its steps is written.
    int n = 0;
    if (!EntierTient(angle / pasAngle, n) || n > INT_MAX - 2) {
        SignaleMessage(k, 3, TextePp(k, PP_ARC_IMPOSSIBLE));
        return;
    }
    // The two extra steps keep n above zero for the divisions below, even for a zero angle. The
    // quarter turn of radius 10 above gives 1.571 / 0.0447 = 35, hence 37 steps.
    n += 2;
    const float r16[3] = {R, angle, float(n)};
    Aux(16, r16);
    // Local frame: u, v = N x u, N.
    float v[3];
    Vect3Vectoriel(a.axe, u, v);
    Vect3Normalise(v);
    float es[3];
    Vect3Difference(a.debut, a.fin, es);
    const float h = Vect3Scalaire(a.axe, es);
    EtatCompensation& c = in.comp;
    const bool compense = c.etat != 0;
    float signe = 1.0f;
    if (compense) {
        float dir[3];
        Vect3Difference(a.centre, a.debut, dir);
        // The offset changes side when the arc normal points against the compensation normal,
        // which is how a reversed arc keeps the tool on the same side of the path.
        signe = Vect3Scalaire(c.normale, a.axe) >= 0.0f ? 1.0f : -1.0f;
    }
    const int modeBase = in.modeMouvement;
    // The start point is not written, since the tool is already there. The last step has 10 added
    // to its mode to mark the end of the arc.
    for (int i = 1; i <= n; ++i) {
        // The arc turns clockwise about its normal: theta = -A i / n in the frame (u, N x u, N).
        const float theta = -angle * float(i) / float(n);
        const int mode = i == n ? modeBase + 10 : modeBase;
        const float x = R * std::cos(theta), y = R * std::sin(theta), z = h * float(i) / float(n);
        float p[3];
        for (int j = 0; j < 3; ++j) p[j] = a.centre[j] + x * u[j] + y * v[j] + z * a.axe[j];
        if (i == n && a.tours == 0) std::memcpy(p, a.fin, sizeof p); // the step ends on the end itself
        // The offset is a vector of length |rayon| along the arc radius at this step. Its record
        // is written before the motion record of the same step. Compensation state 3 writes none.
        if (compense && c.etat != 3) {
            float rayonVecteur[3];
            Vect3Difference(p, a.centre, rayonVecteur);
            Vect3Normalise(rayonVecteur);
            float off[3];
            for (int j = 0; j < 3; ++j) off[j] = rayonVecteur[j] * std::fabs(c.rayon) * signe;
            EcritDecalage(k, 3, off);
        }
        for (int j = 0; j < 3; ++j) in.positionOutil[j] = p[j];
        if (in.enregistrementGroupe3) EcritAxesUVW(k, in.axes + 7);
        EcritOutil(k, mode, p);
    }
}

// Only flag 2 prevents a closed arc from being taken as a full turn; flags 0 and 1 behave alike.
void EcritArc(NoyauAncien& k, int drapeau) { DiscretiseArc(k, drapeau == 2 ? 2 : 1); }

// Draws the circle that the point sweeps about the revolution axis. The point is split into its
// foot F on the axis and the perpendicular r, which requires the direction D to be of unit length.
// Machine classes 1 and 2 draw nothing.
void CercleRevolution(NoyauAncien& k, const float* point)
{
    EtatDecodeur& d = Dec(k);
    if (!d.lec.afficheRevolution || ClasseMachine(k) == 1 || ClasseMachine(k) == 2) return;
    const float* O = d.lec.axeRevolution;
    const float* D = d.lec.axeRevolution + 3;
    float po[3];
    Vect3Difference(O, point, po);
    const float t = Vect3Scalaire(po, D);
    float F[3], r[3];
    for (int j = 0; j < 3; ++j) {
        F[j] = O[j] + t * D[j];
        r[j] = po[j] - t * D[j];
    }
    const float c = Vect3Norme(r);
    float x[3] = {r[0], r[1], r[2]}, y[3];
    Vect3Vectoriel(D, r, y);
    // A point on the axis has no radius to normalise, so it leaves no circle. The radius c was
    // taken before this call changes x.
    if (Vect3Normalise(x) || Vect3Normalise(y)) return;
    // The circle accepts ten times the chord tolerance of the path, which keeps its records few.
    const int n = ArcNombrePas(DEUX_PI, c, 10.0f * d.lec.toleranceCorde, 0);
    // Both ends are included, so n steps give n + 1 records and the last point closes the circle
    // on the first. The code holds the rank, and 0 marks a new circle.
    for (int i = 0; i <= n; ++i) {
        const float phi = DEUX_PI * float(i) / float(n > 0 ? n : 1);
        EnregistrementTrajet* e = NouvelEnregistrementDecodeur(k, ENR_CERCLE_REVOLUTION);
        if (!e) return;
        e->sousGenre = uint8_t(k.etatTrajet.couleurDessin);
        e->code = int16_t(i);
        e->outil = int16_t(d.in.outilCourant);
        for (int j = 0; j < 3; ++j) e->valeurs[j] = F[j] + c * std::cos(phi) * x[j] + c * std::sin(phi) * y[j];
    }
}
