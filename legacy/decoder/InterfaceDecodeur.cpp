/*
 * Gives other code a flat way to read and set decoder and kernel state through plain numbers and
 * pointers. The slot tables hold 30 values a row, but callers exchange packed arrays that leave
 * out undefined registers, so a read and the write that answers it must run with the same
 * functions defined. EtatAuCurseur fills two snapshots, before and after a move, and InterpoleEtat
 * then rebuilds a state between them. Functions that index a table by slot or register check the
 * range first, and otherwise do nothing or answer 0.
 */
#include "legacy/decoder/InterfaceDecodeur.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/kernel/AssemblageMachine.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/Instantanes.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// Returns a table as rows of 30 floats, indexed by slot. Set 0 lives in the kernel's decoder data,
// the others in the reading state; a number other than 0, 1 or 2 selects valeursSlots3.
float (*Ensemble(NoyauAncien& k, int ensemble))[30]
{
    EtatDecodeur& d = Dec(k);
    switch (ensemble) {
    case 0: return k.decodeur.origines;
    case 1: return d.lec.decalagesSlots;
    case 2: return d.lec.valeursSlots2;
    default: return d.lec.valeursSlots3;
    }
}

// Registers 27 to 29 have code 0, so they count as undefined and take no place in a packed array.
bool Defini(NoyauAncien& k, int r) { return CodeRegistre(k, r) > 0; }

// x is not clamped: 0 gives a, 1 gives b, and a value outside that range extrapolates.
void Interpole(const float* a, const float* b, float x, float* out, int n)
{
    for (int i = 0; i < n; ++i) out[i] = a[i] + (b[i] - a[i]) * x;
}

} // namespace

// Functions 11 to 13 have no register: register 8 maps to function 10 and register 9 to function
// 14. The result is what FonctionDefinie answers, not the function number.
int CodeRegistre(NoyauAncien& k, int registre)
{
    if (registre < 0 || registre > 26) return 0;
    const int fonction = registre < 9 ? registre + 2 : registre + 5;
    return FonctionDefinie(k, fonction);
}

// With registers 0 and 2 alone defined, valeurs receives ligne[0] and ligne[2] and the result is
// 2. The caller's buffer needs room for 27 values, the most that can be defined.
int LitValeursSlot(NoyauAncien& k, int slot, int ensemble, float* valeurs)
{
    if (slot < 0 || slot >= 250) return 0;
    const float* ligne = Ensemble(k, ensemble)[slot];
    int n = 0;
    for (int r = 0; r < 30; ++r)
        if (Defini(k, r)) valeurs[n++] = ligne[r];
    return n;
}

// Unpacks in the order LitValeursSlot packs. Undefined registers keep their stored value and
// consume nothing from valeurs.
void PoseValeursSlot(NoyauAncien& k, int slot, int ensemble, const float* valeurs)
{
    if (slot < 0 || slot >= 250) return;
    float* ligne = Ensemble(k, ensemble)[slot];
    int n = 0;
    for (int r = 0; r < 30; ++r)
        if (Defini(k, r)) ligne[r] = valeurs[n++];
}

// Reads a slot's origin relative to a reference: 250 is the first display origin, 251 the current
// axes, 0 to 249 another slot. Another reference writes nothing and returns 0.
int LitValeursRelatives(NoyauAncien& k, int reference, float* valeurs, int slot)
{
    if (slot < 0 || slot >= 250) return 0;
    EtatDecodeur& d = Dec(k);
    const float* b = k.decodeur.origines[slot];
    int n = 0;
    if (reference == 250) {
        float origine[3] = {}, base[3] = {};
        const float* o = k.slotsOriginesAffichage[0];
        for (int i = 0; i < 3; ++i) origine[i] = o[i];
        // The display origin is a point, so it is turned into axis values before being subtracted
        // from the first three registers; the others are given as stored.
        PointOutilVersAxes(k, k.etat.numerosOutils, -1, origine, d.in.axes + 1, base);
        for (int r = 0; r < 3; ++r)
            if (Defini(k, r)) valeurs[n++] = b[r] - base[r];
        for (int r = 3; r < 30; ++r)
            if (Defini(k, r)) valeurs[n++] = b[r];
    } else if (reference == 251) {
        const float c[3] = {d.tr.decalagesOutil[0], d.tr.decalagesOutil[1], d.tr.decalagesOutil[2]};
        // These three are packed without the Defini test, so the other values start at index 3.
        // The branch for 251 in PoseValeursRelatives counts the same way. in.axes is one-based:
        // register r is at 1 + r.
        for (int r = 0; r < 3; ++r) valeurs[n++] = b[r] - d.in.axes[1 + r] - c[r];
        for (int r = 3; r < 30; ++r)
            if (Defini(k, r)) valeurs[n++] = b[r] - (r < 9 ? d.in.axes[1 + r] : 0.0f);
    } else if (reference >= 0 && reference < 250) {
        const float* ref = k.decodeur.origines[reference];
        const float* dec = d.lec.decalagesSlots[reference];
        // An origin of 100 against a reference at 30 shifted by 5 reads as 65;
        // PoseValeursRelatives turns 65 back into 65 + 30 + 5 = 100.
        for (int r = 0; r < 30; ++r)
            if (Defini(k, r)) valeurs[n++] = b[r] - ref[r] - dec[r];
    }
    return n;
}

// The inverse of LitValeursRelatives; both must walk the registers in the same order and with the
// same tests, or the packed values land on the wrong registers.
void PoseValeursRelatives(NoyauAncien& k, int reference, const float* valeurs, int slot)
{
    if (slot < 0 || slot >= 250) return;
    EtatDecodeur& d = Dec(k);
    float* b = k.decodeur.origines[slot];
    int n = 0;
    if (reference == 250) {
        float origine[3] = {}, base[3] = {};
        for (int i = 0; i < 3; ++i) origine[i] = k.slotsOriginesAffichage[0][i];
        PointOutilVersAxes(k, k.etat.numerosOutils, -1, origine, d.in.axes + 1, base);
        for (int r = 0; r < 3; ++r)
            if (Defini(k, r)) b[r] = valeurs[n++] + base[r];
        for (int r = 3; r < 30; ++r)
            if (Defini(k, r)) b[r] = valeurs[n++];
    } else if (reference == 251) {
        for (int r = 0; r < 3; ++r) b[r] = valeurs[n++] + d.in.axes[1 + r] + d.tr.decalagesOutil[r];
        for (int r = 3; r < 30; ++r)
            if (Defini(k, r)) b[r] = valeurs[n++] + (r < 9 ? d.in.axes[1 + r] : 0.0f);
    } else if (reference >= 0 && reference < 250) {
        const float* ref = k.decodeur.origines[reference];
        const float* dec = d.lec.decalagesSlots[reference];
        for (int r = 0; r < 30; ++r)
            if (Defini(k, r)) b[r] = valeurs[n++] + ref[r] + dec[r];
    }
}

// The first snapshot must be taken before the cursor changes the state, and the second after the
// optional placement; InterpoleEtat reads them as its start and end.
void EtatAuCurseur(NoyauAncien& k, const CurseurTrajet& curseur, int placement)
{
    SauveInstantane(k, &k.instantanePrecedent, 0);
    PlaceEtatCurseur(k, curseur, nullptr);
    if (placement) PlaceMachineAffichee(k);
    SauveInstantane(k, &k.instantaneCourant, 0);
}

// Blends the tool point, the shift and axes 3 to 8, then derives axes 0 to 2 from them. Blending
// those three directly would let the tool leave the straight line between the two points when the
// other axes turn.
void InterpoleEtat(NoyauAncien& k, float x, int placement)
{
    const InstantaneMachine& a = k.instantanePrecedent;
    const InstantaneMachine& b = k.instantaneCourant;
    EtatMachineNoyau& e = k.etat;
    Interpole(a.pointOutil, b.pointOutil, x, e.pointOutil, 6);
    Interpole(a.decalage, b.decalage, x, e.decalage, 3);
    Interpole(a.axes + 3, b.axes + 3, x, e.axes + 3, 6);
    float corrige[3];
    for (int i = 0; i < 3; ++i) corrige[i] = e.pointOutil[i] + e.decalage[i];
    float lineaires[3];
    // e.axes is an input here and already holds the blended axes 3 to 8, so the result goes to a
    // separate array first.
    PointOutilVersAxes(k, e.numerosOutils, e.entreeOutil, corrige, e.axes, lineaires);
    for (int i = 0; i < 3; ++i) e.axes[i] = lineaires[i];
    // Runs once the nine axes are final, since it works from them.
    RegistresEsclaves(k, e.axes);
    if (placement) PlaceMachineAffichee(k);
}

// Uses the display slot, not the current slot that LitSlotCourant returns. The placement filled in
// p is dropped.
void PlaceMachineAffichee(NoyauAncien& k)
{
    PlacementMachine p;
    PlaceMachine(k, k.etat.numerosOutils, Dec(k).lec.slotAffichage, k.etat.axes, &p);
}

void MatriceVue(NoyauAncien& k, float* out) { std::memcpy(out, k.matriceVue, 9 * sizeof(float)); }

// Writes six floats: the tool point with the shift added, then the direction unchanged.
// PointOutilDirection gives the same six without the shift.
void PointOutilCorrige(NoyauAncien& k, float* out)
{
    for (int i = 0; i < 3; ++i) out[i] = k.etat.pointOutil[i] + k.etat.decalage[i];
    for (int i = 0; i < 3; ++i) out[3 + i] = k.etat.pointOutil[3 + i];
}

void PointOutilDirection(NoyauAncien& k, float* out) { std::memcpy(out, k.etat.pointOutil, 6 * sizeof(float)); }

void VecteurDecalage(NoyauAncien& k, float* out) { std::memcpy(out, k.etat.decalage, 3 * sizeof(float)); }

void DirectionOutilSlot(NoyauAncien& k, const float* rotatifs, float* out)
{
    OutilDirection(k, k.etat.entreeOutil, rotatifs, out);
}

// A null text is stored as empty. The result is the length actually stored plus one, so an empty
// path returns 1.
int PoseCheminA(NoyauAncien& k, const char* texte)
{
    CopieBornee(Dec(k).lec.cheminA, texte ? texte : "", 255);
    return int(Dec(k).lec.cheminA.size()) + 1;
}

int PoseCheminB(NoyauAncien& k, const char* texte)
{
    CopieBornee(Dec(k).lec.cheminB, texte ? texte : "", 255);
    return int(Dec(k).lec.cheminB.size()) + 1;
}

int PoseRepertoireCanal(NoyauAncien& k, const char* texte)
{
    EtatDecodeur& d = Dec(k);
    std::string t = texte ? texte : "";
    // Ends a non-empty path with a separator so that a file name can be appended; an empty one
    // stays empty and does not become a root.
    if (!t.empty() && t.back() != '\\' && t.back() != '/') t += '\\';
    d.cfg.canaux[d.cfg.canalCourant].texte7 = t;
    return 0;
}

int ReassembleTout(NoyauAncien& k)
{
    AssembleMachine(k, 0);
    ReassembleMachine(k);
    return 1;
}

void PoseDrapeauA(NoyauAncien& k, int drapeau) { Dec(k).lec.drapeauA = drapeau != 0; }
int LitDrapeauA(NoyauAncien& k) { return Dec(k).lec.drapeauA; }

// Acts on the format that code 1 uses, so other codes sharing that format change with it.
void PoseFormatDefaut(NoyauAncien& k, int drapeau)
{
    FormatMot& f = k.decodeur.formats[IndiceFormat(k.decodeur.codes[1].format)];
    f.point = drapeau != 0;
}
int LitFormatDefaut(NoyauAncien& k) { return k.decodeur.formats[IndiceFormat(k.decodeur.codes[1].format)].point != 0; }
void PoseValeurFormatDefaut(NoyauAncien& k, int valeur)
{
    k.decodeur.formats[IndiceFormat(k.decodeur.codes[1].format)].chiffresDecimaux = valeur;
}
int LitValeurFormatDefaut(NoyauAncien& k)
{
    return k.decodeur.formats[IndiceFormat(k.decodeur.codes[1].format)].chiffresDecimaux;
}

void PoseTableFormats(NoyauAncien& k, int valeur)
{
    // Formats without the point flag are left alone, and the low byte is what gets stored: 256
    // stores 0. LitTableFormats answers from the first format that has the flag.
    for (FormatMot& f : k.decodeur.formats)
        if (f.point) f.zeroEntier = valeur & 0xff;
}
int LitTableFormats(NoyauAncien& k)
{
    for (const FormatMot& f : k.decodeur.formats)
        if (f.point) return f.zeroEntier != 0;
    return 0;
}

void PoseReelTable(NoyauAncien& k, int indice, float valeur)
{
    if (indice >= 0 && indice < 40) Dec(k).lec.reelsTable[indice] = valeur;
}
// An index out of range leaves *out untouched, so the caller should set it beforehand.
void LitReelTable(NoyauAncien& k, int indice, float* out)
{
    if (indice >= 0 && indice < 40) *out = Dec(k).lec.reelsTable[indice];
}

// Registers 0 to 8 are also kept in the decoder's one-based input, which must follow the machine
// state: register 4 goes to axes[4] and to in.axes[5]. Registers 9 to 29 have no such copy.
void PoseRegistre(NoyauAncien& k, int registre, float valeur)
{
    if (registre >= 0 && registre < 30) k.etat.axes[registre] = valeur;
    if (registre >= 0 && registre < 9) Dec(k).in.axes[1 + registre] = valeur;
}
float LitRegistre(NoyauAncien& k, int registre)
{
    return registre >= 0 && registre < 30 ? k.etat.axes[registre] : 0.0f;
}
void PoseRegistreLigne(NoyauAncien& k, int ligne, int registre, float valeur)
{
    if (ligne >= 0 && ligne < 40 && registre >= 0 && registre < 30)
        Dec(k).lec.tableRedemarrage[ligne][registre] = valeur;
}
float LitRegistreLigne(NoyauAncien& k, int ligne, int registre)
{
    return ligne >= 0 && ligne < 40 && registre >= 0 && registre < 30 ? Dec(k).lec.tableRedemarrage[ligne][registre]
                                                                      : 0.0f;
}

void PoseModeArc(NoyauAncien& k, int mode) { Dec(k).in.modeArc = mode; }
int LitModeArc(NoyauAncien& k) { return Dec(k).in.modeArc; }

void PoseLimitesAxe(NoyauAncien& k, int registre, float minimum, float maximum)
{
    if (registre < 0 || registre >= 30) return;
    k.machine.limitesMin[registre] = minimum;
    k.machine.limitesMax[registre] = maximum;
}
void LitLimitesAxe(NoyauAncien& k, int registre, float* minimum, float* maximum)
{
    if (registre < 0 || registre >= 30) return;
    *minimum = k.machine.limitesMin[registre];
    *maximum = k.machine.limitesMax[registre];
}

void PoseSlotAffichage(NoyauAncien& k, int slot) { Dec(k).lec.slotAffichage = slot; }
int LitSlotAffichage(NoyauAncien& k) { return Dec(k).lec.slotAffichage; }
int LitSlotCourant(NoyauAncien& k) { return k.etat.entreeOutil; }

// Keeps a base in at most one group. If group 5 holds base 3, giving 3 to group 2 first sets group
// 5 to -1. A negative base leaves the group's entry as it is, and a group out of range just
// releases the base.
int PoseBaseGroupe(NoyauAncien& k, int groupe, int base)
{
    int* e = Dec(k).cfg.entiers;
    for (int g = 0; g < NB_FONCTIONS; ++g)
        if (e[g] == base) e[g] = -1;
    if (groupe >= 0 && groupe < NB_FONCTIONS && base >= 0) e[groupe] = base;
    return groupe;
}

void PosePrefixeSaut(NoyauAncien& k, int prefixe, const char* texte, int saute, int utilise)
{
    if (prefixe < 0 || prefixe >= NB_PREFIXES_SAUT) return;
    PrefixeSaut& p = Dec(k).cfg.prefixes[prefixe];
    CopieBornee(p.texte, texte ? texte : "", 11);
    p.saute = saute;
    p.utilise = utilise;
    Dec(k).cfg.prefixesPoses = 1;
}

// The copy is cut to taille - 1 characters and terminated. The result is 0 on success too, so it
// tells the caller nothing.
int TextePrefixeSaut(NoyauAncien& k, int prefixe, char* out, int taille)
{
    if (prefixe < 0 || prefixe >= NB_PREFIXES_SAUT || !out || taille <= 0) return 0;
    std::snprintf(out, size_t(taille), "%s", Dec(k).cfg.prefixes[prefixe].texte.c_str());
    return 0;
}

void PoseUnites(NoyauAncien& k, int metrique)
{
    k.unitePouce = metrique ? 0 : 1;
    // Inches per millimetre: 25.4 mm gives 1.
    k.decodeur.uniteLongueur = metrique ? 1.0f : 0.03937008f;
}

// Tries the mode keywords in order and stores the offset of the first match in each entry, so the
// keyword constants must stay consecutive and in mode order.
int PoseModesAffichage(NoyauAncien& k, const char* texte)
{
    EtatDecodeur& d = Dec(k);
    for (int cle = DAT_MODE_OMBRE; cle <= DAT_MODE_MACHINE; ++cle) {
        int p = 0;
        if (MotCleCompare(k, texte, cle, &p) == 0) {
            for (int& m : d.lec.modesAffichage) m = cle - DAT_MODE_OMBRE;
            return cle - DAT_MODE_OMBRE;
        }
    }
    // A text that names no mode leaves the entries as they were.
    return d.lec.modesAffichage[0];
}

int LitModeAffichage(NoyauAncien& k) { return Dec(k).lec.modesAffichage[0]; }

// Nothing is assigned when VariableCherche returns null.
void CreeVariableGenre(NoyauAncien& k, int genre, int numero, float valeur)
{
    if (VariableControleur* v = VariableCherche(k, 0, genre, numero)) AffecteVariable(k, v, valeur);
}

void ViderVariablesDecodeur(NoyauAncien& k) { ViderVariables(k, 0); }

int IndiceLettreAxe(char lettre)
{
    static const char lettres[] = "XYZUVWABC";
    // strchr also finds the terminating zero, so a null letter is turned away first; otherwise it
    // would give 9 only by the length of the string. 'U' gives 3, a lower-case letter 9.
    const char* p = lettre ? std::strchr(lettres, lettre) : nullptr;
    return p ? int(p - lettres) : 9;
}

// The pending loop is cleared along with the stack, so neither outlives the other.
void RazPileSi(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    d.lec.si = PileSi{};
    d.lec.forEnAttente = 0;
}

const char* TexteCode(NoyauAncien& k, int code)
{
    return code >= 0 && code < NB_CODES_DECODEUR ? k.decodeur.codes[code].lettres : "";
}

int Constante20() { return 20; }
