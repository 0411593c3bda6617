/*
 * Restores the decoder's modal state from trajectory records. InstalleRejeu gives the kernel two
 * hooks: RazEtatModal, which puts the state back to its starting values, and RejoueFonction, which
 * passes a record to AppliqueEnregistrementFonction and returns what the caller must redo. A
 * record carries three values, so larger tables arrive in pieces selected by the sub-kind, and
 * their order counts where an inverse is worked out on the last piece. Variables take a separate
 * path through AppliqueVariable.
 */
#include "legacy/decoder/RejeuFonctions.h"

#include <algorithm>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MotsBloc.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"

namespace {

// A value read as a whole number (the float truncated).
int Entier(const EnregistrementTrajet& e, int i) { return EntierLu(e.valeurs[i], 0); }

// A value's low or high 16-bit half (values packed as two halves).
int Demi(const EnregistrementTrajet& e, int i, int haut)
{
    // Both halves are sign-extended through int16_t: the word 0x0003FFFF gives -1 for the low half
    // and 3 for the high one.
    const int v = LitMotEntier(e, i);
    return haut ? int(int16_t((v >> 16) & 0xffff)) : int(int16_t(v & 0xffff));
}

void Rangee(const EnregistrementTrajet& e, float* dans) { std::memcpy(dans, e.valeurs, 3 * sizeof(float)); }

// The plane selector's axis pair.
void AxesDuPlan(NoyauAncien& k, int plan)
{
    // A selector other than 2 or 3 falls back to the axis pair 1, 2.
    switch (plan) {
    case 2: AxesPlan(k, 2, 3); break;
    case 3: AxesPlan(k, 3, 1); break;
    default: AxesPlan(k, 1, 2); break;
    }
}

// A block of nine values replayed through a 12-value copy.
void CopieBloc9(const EnregistrementTrajet& e, float* a9, float* b9)
{
    // Sub-kinds 4 and 14 write at indexes 9 to 11, past a nine-value table, so the copy takes
    // place in 12-value buffers and only the first nine values go back. The present values are
    // loaded first because a record replaces just three of them.
    float a[12], b[12];
    std::memcpy(a, a9, 9 * sizeof(float));
    if (b9) std::memcpy(b, b9, 9 * sizeof(float));
    CopieValeursEnregistrement(e, a, b9 ? b : nullptr);
    std::memcpy(a9, a, 9 * sizeof(float));
    if (b9) std::memcpy(b9, b, 9 * sizeof(float));
}

void Broche(EtatBroche& b, const EnregistrementTrajet& e)
{
    b.tourne = Entier(e, 0);
    b.vitesse = e.valeurs[1];
    b.vitesseConstante = Demi(e, 2, 0);
    b.sens = Demi(e, 2, 1);
}

} // namespace

void CopieValeursEnregistrement(const EnregistrementTrajet& e, float* a, float* b)
{
    // The sub-kind picks the group of three: 2 fills a[3] to a[5], 13 fills b[6] to b[8]. Any
    // other sub-kind, or one for b when b is null, changes nothing.
    const int s = e.sousGenre;
    if (s >= 1 && s <= 4) std::memcpy(a + 3 * (s - 1), e.valeurs, 3 * sizeof(float));
    if (b && s >= 11 && s <= 14) std::memcpy(b + 3 * (s - 11), e.valeurs, 3 * sizeof(float));
}

int AppliqueEnregistrementFonction(NoyauAncien& k, const EnregistrementTrajet& e, int* arret)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatModal& m = d.modal;
    const int code = e.code;
    switch (code) {
    case 1:
        m.afficheArrosage = 1;
        in.arrosage = Entier(e, 0);
        in.genreArrosage = Entier(e, 1);
        return REFAIRE_RIEN;
    case 2:
        m.afficheAvance = 1;
        in.modeAvance = Demi(e, 0, 0);
        in.uniteAvance = Demi(e, 0, 1);
        in.avanceTour = e.valeurs[1];
        in.avanceMinute = e.valeurs[2];
        return REFAIRE_RIEN;
    case 3:
        m.afficheBroche = 1;
        Broche(in.brocheFraise, e);
        // The redo code follows the state just restored, not the one before the record.
        return in.brocheFraise.tourne ? REFAIRE_BROCHE : REFAIRE_BROCHE_ARRET;
    case 4: {
        in.outilCourant = Entier(e, 0);
        int correcteur = Entier(e, 1);
        // On this variant a large tool number is folded into a non-zero corrector: tool 1000001
        // with corrector 2 gives 10000012. Corrector 0 stays 0.
        if (d.cfg.varianteSiemens840d && in.outilCourant > 999999 && correcteur != 0)
            correcteur += 10 * in.outilCourant;
        m.correcteurs[std::clamp(m.slotCorrecteur, 0, 2)] = correcteur;
        d.tr.correcteurCourant = correcteur;
        const int entree = Entier(e, 2);
        // The same entry goes to the modal slot and to the kernel state, which must agree. The
        // slot index is clamped, so one out of range lands on the nearest slot.
        m.entreesSlots[std::clamp(m.slotOutil, 0, NB_SLOTS_MODAUX - 1)] = entree;
        k.etat.entreeOutil = entree;
        return REFAIRE_OUTIL;
    }
    case 5:
        m.afficheCompensation = 1;
        in.comp.etat = Entier(e, 0);
        in.comp.cote = Entier(e, 1);
        d.tr.correcteurCourant = Entier(e, 2);
        return REFAIRE_RIEN;
    case 6:
        // The cycle is spread over five sub-kinds: 1 restores the interpreter's cycle, 2 to 5 fill
        // rows 1 to 4 of m.cycles, which holds floats even where the record holds integers.
        switch (e.sousGenre) {
        case 1:
            in.cycle.etat = Demi(e, 0, 0);
            in.cycle.entree = Demi(e, 0, 1);
            in.cycle.profondeur = e.valeurs[1];
            in.cycle.valeurR = e.valeurs[2];
            break;
        case 2: Rangee(e, m.cycles[1]); break;
        case 3:
            for (int j = 0; j < 3; ++j) m.cycles[2][j] = float(Entier(e, j));
            break;
        case 4:
        case 5:
            m.cycles[e.sousGenre - 1][0] = float(Demi(e, 0, 0));
            m.cycles[e.sousGenre - 1][1] = float(Demi(e, 0, 1));
            m.cycles[e.sousGenre - 1][2] = e.valeurs[1];
            break;
        default: break;
        }
        return REFAIRE_RIEN;
    case 7:
        in.plan = Entier(e, 0);
        AxesDuPlan(k, in.plan);
        d.tr.correctionLongueur = Entier(e, 1);
        OrdrePlan(k, d.tr.correctionLongueur);
        return REFAIRE_RIEN;
    // Codes 11 and 12 share one layout over two pairs of rows: code 11 with sub-kind 12 fills
    // offsetsOrigine[1][3] to [5].
    case 11: CopieBloc9(e, d.tr.offsetsOrigine[0], d.tr.offsetsOrigine[1]); return REFAIRE_RIEN;
    case 12: CopieBloc9(e, d.tr.offsetsOrigine[2], d.tr.offsetsOrigine[3]); return REFAIRE_RIEN;
    case 14:
        Rangee(e, d.tr.decalagesOutil);
        m.valeurCourteOutil = e.outil;
        return REFAIRE_RIEN;
    case 15: k.etat.entreeOutil = Entier(e, 0); return REFAIRE_OUTIL;
    case 16: {
        const int slot = Entier(e, 0);
        // Here a slot out of range drops the record, whereas code 4 clamps it.
        if (slot >= 0 && slot < NB_SLOTS_MODAUX) m.entreesSlots[slot] = Entier(e, 1);
        return REFAIRE_RIEN;
    }
    case 17: d.tr.modeIncremental = Entier(e, 0); return REFAIRE_RIEN;
    case 18:
    case 19:
        // The stop is only reported through the pointer, which may be null; RejoueFonction turns
        // it into the simulation's stop flag.
        if (arret) *arret = 1;
        return REFAIRE_RIEN;
    case 21: return REFAIRE_MIROIR;
    case 22:
        m.afficheBroche = 1;
        if (e.sousGenre == 0) Broche(in.brocheTour, e);
        if (e.sousGenre == 1) Rangee(e, d.lec.axeRevolution);
        if (e.sousGenre == 2) Rangee(e, d.lec.axeRevolution + 3);
        // The revolution axis takes two records, and only the second, sub-kind 2, completes its
        // six values and asks for the full spindle redo.
        return e.sousGenre == 2 ? REFAIRE_BROCHE : REFAIRE_BROCHE_ARRET;
    case 23: d.tr.origineCourante = Entier(e, 0); return REFAIRE_RIEN;
    case 24: d.cfg.prefixes[0].saute = Entier(e, 0); return REFAIRE_RIEN;
    case 25: CopieBloc9(e, d.tr.echelles, nullptr); return REFAIRE_RIEN;
    case 26: Rangee(e, m.avantEchelles); return REFAIRE_RIEN;
    case 27: in.marqueTexte = Entier(e, 0); return REFAIRE_DECALAGE;
    case 28:
        if (e.sousGenre >= 1 && e.sousGenre <= 3) {
            Rangee(e, d.tr.rotation + 3 * (e.sousGenre - 1));
            // The inverse is refreshed only with the third row, so rows 1 and 2 must have been
            // replayed before it; until then it still belongs to the previous matrix.
            if (e.sousGenre == 3) Mat33Inverse(d.tr.rotation, d.tr.rotationInverse);
        } else if (e.sousGenre == 4) {
            Rangee(e, d.tr.translation);
            std::fill(std::begin(d.tr.centreRotation), std::end(d.tr.centreRotation), 0.0f);
        }
        return REFAIRE_RIEN;
    case 48: d.tr.transformationPolaire = Entier(e, 0); return REFAIRE_RIEN;
    case 73:
        d.tr.planRotatifActif = Entier(e, 0);
        m.secondMode = Entier(e, 1);
        return REFAIRE_RIEN;
    case 74: d.lec.modeM1 = Entier(e, 0); return REFAIRE_RIEN;
    case 75: d.lec.modeM2 = Entier(e, 0); return REFAIRE_RIEN;
    case 76: return REFAIRE_MATIERE;
    case 79:
    case 80: {
        // The tens give the group and the units the item: 23 with code 79 sets items[1][3] to 1,
        // and with code 80 clears it. Group 4 also drives communItems.
        const int w = Entier(e, 0), groupe = w / 10, item = w % 10;
        if (groupe < 1 || groupe > 4 || item < 0) return REFAIRE_TABLE;
        m.items[groupe - 1][item] = code == 79 ? 1 : 0;
        if (groupe == 4) m.communItems = code == 79 ? 1 : 0;
        return REFAIRE_TABLE;
    }
    case 82:
    case 83:
    case 84:
        for (int j = 0; j < 3; ++j) {
            // Each value packs two decimal digits into neighbouring cells: with code 83 and j = 0,
            // the value 31 puts 3 in axesExtra[1][0] and 1 in axesExtra[1][1].
            const int v = Entier(e, j);
            m.axesExtra[code - 82][2 * j] = v / 10;
            m.axesExtra[code - 82][2 * j + 1] = v % 10;
        }
        return REFAIRE_RIEN;
    default: break;
    }
    if (code >= 30 && code <= 37) {
        float* t = m.originesTables[code - 30];
        CopieValeursEnregistrement(e, t, nullptr);
        // Sub-kind 4 closes the table: the matrix in the first nine values is then inverted into
        // the values from index 12, and only then is a table redo requested.
        if (e.sousGenre != 4) return REFAIRE_RIEN;
        Mat33Inverse(t, t + 12);
        return REFAIRE_TABLE;
    }
    if (code >= 40 && code <= 47) {
        for (int j = 0; j < 3; ++j) k.tablesObjets[j][code - 40] = Entier(e, j);
        return REFAIRE_TABLE;
    }
    if (code >= 54 && code <= 72) {
        // Codes 54 to 72 map to slots 1 to 19, so slot 0 is not touched here. Sub-kinds 1 to 4
        // change valeursSlots2 and 11 to 14 valeursSlots3.
        const int o = code - 53;
        float a[12] = {}, b[12] = {};
        std::memcpy(a, d.lec.valeursSlots2[o], 12 * sizeof(float));
        std::memcpy(b, d.lec.valeursSlots3[o], 12 * sizeof(float));
        CopieValeursEnregistrement(e, a, b);
        std::memcpy(d.lec.valeursSlots2[o], a, 12 * sizeof(float));
        std::memcpy(d.lec.valeursSlots3[o], b, 12 * sizeof(float));
        return REFAIRE_RIEN;
    }
    return REFAIRE_RIEN;
}

void AppliqueVariable(NoyauAncien& k, const EnregistrementTrajet& e)
{
    std::vector<VariableControleur>& famille = Dec(k).magasins[1];
    const int n = e.code;
    // Number 0 and numbers beyond the family's present size are ignored; the replay does not
    // enlarge the family.
    if (n < 1 || n >= int(famille.size())) return;
    VariableControleur& v = famille[size_t(n)];
    if (e.valeurs[2] == 1.0f) {
        v.lien = LIEN_NUL;
        v.valeur = 0.0f;
        return;
    }
    VariableEcrit(k, &v, e.valeurs[0]);
}

int RazAffichages(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    EtatModal& m = d.modal;
    // Only the display flags, the machining time and the last output feed are reset; the modal
    // values stay, unlike in RazEtatModal.
    m.afficheArrosage = m.afficheBroche = m.afficheAvance = m.afficheCompensation = 0;
    d.tempsUsinage = 0.0f;
    d.in.derniereAvanceSortie = -1.0f;
    return 0;
}

void RazEtatModal(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    EtatModal& m = d.modal;
    std::fill(std::begin(m.correcteurs), std::end(m.correcteurs), 0);
    d.tr.correcteurCourant = 0;
    in.outilCourant = 0;
    m.valeurCourteOutil = 0;
    std::fill(std::begin(m.entreesSlots), std::end(m.entreesSlots), -1);
    in.arrosage = 0;
    in.brocheFraise.tourne = 0;
    in.modeAvance = 0;
    in.avanceMinute = in.avanceTour = 0.0f;
    in.uniteAvance = 1;
    std::fill(std::begin(d.tr.decalagesOutil), std::end(d.tr.decalagesOutil), 0.0f);
    m.slotOutil = 0;
    in.comp.etat = 0;
    in.cycle.etat = 0;
    in.cycle.entree = 0;
    std::memset(m.cycles, 0, sizeof m.cycles);
    in.plan = 1;
    AxesPlan(k, 1, 2);
    in.modeMouvement = MODE_DESSIN;
    d.tr.modeIncremental = 0;
    d.tr.correctionLongueur = 3;
    const int machine = d.cfg.canaux[d.cfg.canalCourant].typeMachine;
    // Machine types 1 and 6 start on the axis pair 3, 1, so this call must follow the default pair
    // chosen above. The current channel must be a valid index of canaux.
    if (machine == 1 || machine == 6) AxesPlan(k, 3, 1);
    d.tr.origineCourante = 0;
    in.marqueTexte = -1;
    in.brocheTour.tourne = 0;
    for (auto& o : d.tr.offsetsOrigine) std::fill(std::begin(o), std::end(o), 0.0f);
    // Scales restart at 1, the neutral factor, where offsets restart at 0.
    std::fill(std::begin(d.tr.echelles), std::end(d.tr.echelles), 1.0f);
}

int RejoueFonction(NoyauAncien& k, const EnregistrementTrajet& e)
{
    int arret = 0;
    const int r = AppliqueEnregistrementFonction(k, e, &arret);
    Dec(k).tempsUsinage = e.temps;
    // The flag is only raised: a later record without a stop does not clear it.
    if (arret) k.simulation.arret = 1;
    return r;
}

void InstalleRejeu(NoyauAncien& k)
{
    k.simulation.appliqueFonction = RejoueFonction;
    k.simulation.debutRejeu = RazEtatModal;
}
