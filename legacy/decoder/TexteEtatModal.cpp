/*
 * Turns the live decoder and interpreter state into text by appending small pieces to one string.
 * DecritEtat has LigneG and LigneM build their lines first, then writes the tool, the positions,
 * the time and feed, those two lines and last the origin. The G and M items go through helpers
 * that look up the configured number and append nothing when there is none, so most states can be
 * asked for without a test. The spindle is chosen in one place, from the machine type of the
 * current channel, so the G line, the M line and the speed agree.
 */
#include "legacy/decoder/TexteEtatModal.h"

#include <cstdarg>
#include <cstdio>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

// The attribute makes the compiler check the arguments against the format (parameter 2 is the
// format, 3 the first value). It sits on a separate declaration because GCC does not accept it
// after the parameter list of a definition.
void Ajoute(std::string& t, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Ajoute(std::string& t, const char* format, ...)
{
    // One call adds at most 1023 characters: vsnprintf cuts what is longer and still ends the
    // text, so a very long tool name is shortened and does not overrun the buffer.
    char tampon[1024];
    va_list a;
    va_start(a, format);
    std::vsnprintf(tampon, sizeof tampon, format, a);
    va_end(a);
    t += tampon;
}

// A menu text copied (a missing key shares one buffer between calls).
std::string TexteMenuCopie(NoyauAncien& k, int cle) { return TexteMsgMenu(k, cle); }

// The G number configured for G function i; -2 when none (not printed).
int NumeroG(NoyauAncien& k, int i)
{
    // The range test comes before the table is read, so an index outside it counts as a function
    // that has no number.
    if (i < 0 || i >= NB_FONCTIONS_G) return -2;
    const float n = k.decodeur.fonctionsG[i].numero;
    return n == -2.0f ? -2 : EntierLu(n, -2);
}

// The blank after the number separates the items, so callers chain calls without adding
// separators; it also leaves one blank at the end of the line.
void ItemG(NoyauAncien& k, std::string& t, int fonction)
{
    const int n = NumeroG(k, fonction);
    if (n != -2) Ajoute(t, "G%d ", n);
}

// The index goes straight into reelsM, without the range test that NumeroG makes: callers pass the
// fixed indexes 3, 4, 5, 7, 8 and 9. A number that does not fit an int is left out like -2.
void ItemM(NoyauAncien& k, std::string& t, int fonction)
{
    const float n = Dec(k).cfg.reelsM[fonction];
    if (int m = 0; n != -2.0f && EntierTient(n, m)) Ajoute(t, "M%d ", m);
}

// The G function of a cycle number (CycleFixe's numbers).
int FonctionCycle(int n)
{
    // The result is an index for ItemG, not the printed number: 11 gives 75, 1 to 9 give 81 to 89,
    // 23 to 33 give 103 to 113, 77 to 79 give 157 to 159, and the rest give 80, the index also
    // used when no cycle is active.
    if (n == 11) return 75;
    if ((n >= 1 && n <= 9) || (n >= 23 && n <= 33) || (n >= 77 && n <= 79)) return 80 + n;
    return 80;
}

// The spindle the text shows: the turning spindle on lathes, the milling one otherwise.
const EtatBroche& BrocheCourante(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    // The type is read from the channel in use, so the spindle shown follows canalCourant.
    const int m = d.cfg.canaux[d.cfg.canalCourant].typeMachine;
    return m == 1 || m == 6 ? d.in.brocheTour : d.in.brocheFraise;
}

// The order of the list is the priority: the first function that has a code name wins, and the
// menu text stands in when none has one. The caller does not own the pointer, and a menu text may
// lie in the shared buffer, so it must be used or copied before the next menu text is asked for.
const char* TexteCode(NoyauAncien& k, std::initializer_list<int> fonctions, int defaut)
{
    for (int f : fonctions)
        if (const char* t = NomCodeFonction(k, f)) return t;
    return TexteMsgMenu(k, defaut);
}

// Gives the letters of an entry of the code table, or an empty text for an index outside it, so
// the result can go straight to a %s.
const char* Lettres(NoyauAncien& k, int entree)
{
    return entree >= 0 && entree < NB_CODES_DECODEUR ? k.decodeur.codes[entree].lettres : "";
}

} // namespace

const char* TexteCodeOutil(NoyauAncien& k) { return TexteCode(k, {FN_TT, FN_TT1}, MNU_CODE_OUTIL); }
const char* TexteCodeCorrection(NoyauAncien& k) { return TexteCode(k, {FN_HH, FN_HH0, FN_DD}, MNU_CODE_CORRECTION); }
const char* TexteCodeAvance(NoyauAncien& k) { return TexteCode(k, {FN_FF}, MNU_CODE_AVANCE); }
const char* TexteCodeVitesse(NoyauAncien& k) { return TexteCode(k, {FN_SS}, MNU_CODE_VITESSE); }

// Takes the modal groups in a fixed order, each adding at most one word; a mode value that no case
// knows adds nothing.
std::string LigneG(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    const Interpreteur& in = d.in;
    std::string t = " G= ";
    // The first pair (absolute, incremental) is shown absolute in the machine view or on the
    // special compensation side.
    const bool machine = k.ecranMachine || in.comp.cote == 3;
    ItemG(k, t, !machine && d.tr.modeIncremental ? 91 : 90);
    ItemG(k, t, in.cycle.etat ? FonctionCycle(in.cycle.entree) : 80);
    // States 0 and 2 both count as compensation off, and index 40 is then shown only when
    // afficheCompensation asks for it. Otherwise side 1 gives 41 and side 2 gives 42; side 3
    // prints nothing here, since it only acts on the absolute choice above.
    if (in.comp.etat == 0 || in.comp.etat == 2) {
        if (d.modal.afficheCompensation) ItemG(k, t, 40);
    } else if (in.comp.cote == 1 || in.comp.cote == 2) {
        ItemG(k, t, 40 + in.comp.cote);
    }
    // modeMouvement is not the G number: 0 stands for function 1 and 1 for function 0, while 2 and
    // 3 match.
    switch (in.modeMouvement) {
    case 0: ItemG(k, t, 1); break;
    case 1: ItemG(k, t, 0); break;
    case 2: ItemG(k, t, 2); break;
    case 3: ItemG(k, t, 3); break;
    default: break;
    }
    // Planes 1 to 3 give the functions 17 to 19. Planes 4 to 6 have no function of their own: they
    // reuse the number of function 17 with the axis pair behind it, so if that number is 17, plane
    // 4 prints G17YV.
    switch (in.plan) {
    case 1:
    case 2:
    case 3: ItemG(k, t, 16 + in.plan); break;
    case 4:
    case 5:
    case 6:
        if (const int n = NumeroG(k, 17); n != -2)
            Ajoute(t, in.plan == 4 ? "G%dYV " : in.plan == 5 ? "G%dVX " : "G%dUV ", n);
        break;
    default: break;
    }
    // Modes 4 to 6 print a fixed G93 whatever the configuration says, while mode 2 prints the
    // number configured for function 93.
    switch (in.modeAvance) {
    case 0: ItemG(k, t, 94); break;
    case 1: ItemG(k, t, 95); break;
    case 2: ItemG(k, t, 93); break;
    case 4:
    case 5:
    case 6: t += "G93 "; break;
    default: break;
    }
    if (d.tr.transformationPolaire == 1) ItemG(k, t, 7);
    if (d.tr.transformationPolaire == 0) ItemG(k, t, 8);
    const EtatBroche& b = BrocheCourante(k);
    if (b.vitesseConstante == 1) ItemG(k, t, 96);
    if (b.vitesseConstante == 0) ItemG(k, t, 97);
    // The return level is shown only when both functions have a number, so that a missing word is
    // not mistaken for the other level.
    if (Type(k) == CTRL_FANUC && NumeroG(k, 98) != -2 && NumeroG(k, 99) != -2)
        ItemG(k, t, d.tr.niveauRetour == 2 || d.tr.niveauRetour == 3 ? 98 : 99);
    if (d.lec.macroCycle) t += "G999 ";
    return t;
}

// A running spindle or active coolant is shown in every case; the stopped state (index 5 or 9)
// appears only when its display flag is set.
std::string LigneM(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    const Interpreteur& in = d.in;
    std::string t = " M= ";
    const EtatBroche& b = BrocheCourante(k);
    if (d.modal.afficheBroche || b.tourne) ItemM(k, t, b.tourne ? (b.sens == 0 ? 3 : 4) : 5);
    if (d.modal.afficheArrosage || in.arrosage) ItemM(k, t, in.arrosage ? (in.genreArrosage == 1 ? 7 : 8) : 9);
    // These words are fixed texts, not configured numbers. A modeM1 of 1 gives M15 and any other
    // nonzero value M16; a modeM2 outside 0 to 2 adds no second word.
    if (d.lec.modeM1) {
        Ajoute(t, "M%d ", d.lec.modeM1 == 1 ? 15 : 16);
        static const char* const seconds[3] = {"M54 ", "M52 ", "M53 "};
        if (d.lec.modeM2 >= 0 && d.lec.modeM2 <= 2) t += seconds[d.lec.modeM2];
    }
    return t;
}

void DecritEtat(NoyauAncien& k, std::string& out, const float* principale, const float* tableAxes,
                const float* axesExtra, const float* centre, const float* machine)
{
    EtatDecodeur& d = Dec(k);
    const Interpreteur& in = d.in;
    const EtatModal& m = d.modal;
    const std::string g = LigneG(k), lm = LigneM(k);
    out.clear();
    Ajoute(out, " %s=%d", TexteCodeOutil(k), in.outilCourant);
    // Class 3 shows three correctors side by side. The other classes show the current one, and
    // show it again under the FN_DD1 code when the controller defines that code.
    if (ClasseMachine(k) == 3) {
        Ajoute(out, "  %s=%d %d %d", TexteCodeCorrection(k), m.correcteurs[0], m.correcteurs[1], m.correcteurs[2]);
    } else {
        Ajoute(out, "  %s=%d", TexteCodeCorrection(k), d.tr.correcteurCourant);
        if (const char* dd1 = NomCodeFonction(k, FN_DD1)) Ajoute(out, "  %s=%d", dd1, d.tr.correcteurCourant);
    }
    // The entry is checked against the tool list before it is used as an index; without a valid
    // entry the line simply has no name.
    const int entree = k.etat.entreeOutil;
    if (entree >= 0 && entree < k.outils.nombre)
        Ajoute(out, "  %s %s", TexteMenuCopie(k, MNU_ETAT_NOM_OUTIL).c_str(),
               k.outils.outils[size_t(entree)].nom.c_str());
    out += "\n";
    // Positions: the machine's axis words in the machine view, else the programmed point.
    const float* valeurs = machine ? machine : k.etat.axes;
    // In this view principale only switches the first three axis words on; their values come from
    // valeurs, word e reading valeurs[e - 1].
    if (k.ecranMachine || in.comp.cote == 3) {
        if (principale)
            for (int e = 1; e <= 3; ++e)
                if (FonctionDefinie(k, e + 1) >= 0) Ajoute(out, " %s= %6.3f", Lettres(k, e), double(valeurs[e - 1]));
        // On Siemens the words 7 to 9 read valeurs[6] to valeurs[8]; elsewhere they read
        // axesExtra[0] to axesExtra[2].
        if (axesExtra) {
            const bool siemens = Type(k) == CTRL_SINUMERIK;
            for (int e = 7; e <= 9; ++e)
                if (FonctionDefinie(k, e + 1) >= 0)
                    Ajoute(out, " %s= %6.3f", Lettres(k, e), double(siemens ? valeurs[e - 1] : axesExtra[e - 7]));
        }
        // Register n is read at n - 1. The test on n keeps the read inside the 30 registers and
        // skips entries of zero or less.
        if (tableAxes)
            for (int n : m.registresAffiches)
                if (n > 0 && n < 30 && FonctionDefinie(k, n + 1) >= 0)
                    Ajoute(out, " %s= %6.3f", Lettres(k, n), double(tableAxes[n - 1]));
    } else {
        if (principale)
            Ajoute(out, " X= %6.3f Y= %6.3f Z= %6.3f", double(principale[0]), double(principale[1]),
                   double(principale[2]));
        if (centre) Ajoute(out, " I= %5.3f J= %5.3f K= %5.3f", double(centre[0]), double(centre[1]), double(centre[2]));
    }
    if (principale || centre || axesExtra) out += "\n";
    // tempsUsinage is in seconds, so 90 prints as 1.50. The two menu texts are copied because both
    // are needed in the same call.
    if (m.afficheTemps)
        Ajoute(out, " %s %5.2f %s  \n", TexteMenuCopie(k, MNU_ETAT_TEMPS).c_str(),
               double(d.tempsUsinage * (1.0f / 60.0f)), TexteMenuCopie(k, MNU_ETAT_MINUTES).c_str());
    // Modes 4 and 5 print both feeds without asking afficheAvance; in the other modes the flag
    // decides, and only mode 1 takes the per-turn value.
    if (in.modeAvance == 4 || in.modeAvance == 5)
        Ajoute(out, " F= %5.1f  E= %5.3f ", double(in.avanceTour), double(in.avanceMinute));
    else if (m.afficheAvance)
        Ajoute(out, " %s= %5.2f ", TexteCodeAvance(k), double(in.modeAvance == 1 ? in.avanceTour : in.avanceMinute));
    if (m.afficheBroche) Ajoute(out, " %s= %5.0f ", TexteCodeVitesse(k), double(BrocheCourante(k).vitesse));
    const int selecteur = d.tr.planRotatifActif;
    // The selector is added to MNU_PLAN_ROTATIF_0, so the texts reached that way must have
    // consecutive numbers; value 3 has a constant of its own.
    Ajoute(out, " %s= %s\n", TexteMenuCopie(k, MNU_ETAT_PLAN_ROTATIF).c_str(),
           TexteMenuCopie(k, selecteur == 3 ? MNU_PLAN_ROTATIF_3 : MNU_PLAN_ROTATIF_0 + selecteur).c_str());
    out += g + "\n" + lm + "\n";
    // The origin: its number in the low byte, a sub-number above.
    const int origine = d.tr.origineCourante & 0xff, sous = d.tr.origineCourante >> 8;
    // For example 769 (3 * 256 + 1) gives origine 1 and sous 3, and without a FN_REP code the
    // sub-number branch then ends the line with .1P3.
    if (origine == 0) {
        Ajoute(out, " %s\n", TexteMenuCopie(k, MNU_SANS_ORIGINE_ACTIVE).c_str());
    } else if (const char* rep = NomCodeFonction(k, FN_REP)) {
        // The zero case is already taken, so origine - 1 is a valid index. A positive entry in
        // numerosOrigines replaces the origin's own number; above 249 the number is used as it is.
        // Register 7 prints as 007 on Fanuc and 07 elsewhere.
        const int registre = origine <= 249 && k.decodeur.numerosOrigines[origine - 1] > 0
                                 ? k.decodeur.numerosOrigines[origine - 1]
                                 : origine;
        const bool fanuc = Type(k) == CTRL_FANUC;
        Ajoute(out, fanuc ? " %s %s%03d\n" : " %s %s%02d\n", TexteMenuCopie(k, MNU_ORIGINE_ACTIVE).c_str(), rep,
               registre);
    } else if (sous != 0 && origine == 1) {
        Ajoute(out, " %s %s%d.1P%d\n", TexteMenuCopie(k, MNU_ORIGINE_ACTIVE).c_str(), Lettres(k, 0), NumeroG(k, 54),
               sous);
    } else {
        // Origins 1 to 6 map to the functions 54 to 59 and 8 to 164; the rest fall back to 54. A
        // negative number, such as -2 for not configured, leads to the text for no active origin.
        const int n = origine <= 6 ? NumeroG(k, 53 + origine) : origine == 8 ? NumeroG(k, 164) : NumeroG(k, 54);
        if (n >= 0)
            Ajoute(out, " %s %s%d\n", TexteMenuCopie(k, MNU_ORIGINE_ACTIVE).c_str(), Lettres(k, 0), n);
        else
            Ajoute(out, " %s\n", TexteMenuCopie(k, MNU_SANS_ORIGINE_ACTIVE).c_str());
    }
}
