/*
 * Executes one CL command at a time from the decoder's shared command record, changing the
 * interpreter state and sending moves to the trace or to the ISO output. ExecuteCommande passes
 * the command over, gives it to the kernel's statement handlers or calls a handler of its own,
 * then frees the record. Most handlers first declare the keywords they accept; LitArguments sorts
 * the command's words into slots, which the handler reads by position. InitInterpreteur and
 * InitEtatMouvement prepare the state these handlers build on. The functions at the end carry
 * points and vectors into the current origin and back.
 */
#include "legacy/decoder/CommandesCl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/Cycles.h"
#include "legacy/decoder/Deplacements.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EntitesApt.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/MouvementsCirculaires.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/decoder/TempsUsinage.h"
#include "legacy/kernel/Apt.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "platform/win32/OuvreFichier.h"

namespace {

Interpreteur& In(NoyauAncien& k) { return Dec(k).in; }
CommandeCl& Cmd(NoyauAncien& k) { return Dec(k).commande; }

const CanalControleur& Canal(NoyauAncien& k)
{
    const ConfigurationControleur& c = Dec(k).cfg;
    // A current channel outside the table falls back to channel 0, so the reference is valid
    // whatever the setting.
    return c.canaux[c.canalCourant >= 0 && c.canalCourant < NB_CANAUX ? c.canalCourant : 0];
}

bool Tour(NoyauAncien& k)
{
    const int g = Dec(k).lec.genreCanal;
    return g >= 2 && g <= 5;
}

// The names of the command codes and keywords of the CL vocabulary.
struct NomNumero {
    int numero;
    const char* nom;
    // Handed out by NomCode: 1 or 2 for command codes, 0 for keywords.
    int classe;
};

// Searched by number, so a name may stand twice: GODLTA is both 1071 and 9004.
constexpr NomNumero CODES[] = {
    {1, "END", 1},        {2, "STOP", 1},      {3, "OPSTOP", 1},     {5, "RAPID", 1},     {6, "SWITCH", 1},
    {7, "RETRCT", 1},     {8, "DRAFT", 1},     {10, "ISTOP", 1},     {15, "RESET", 1},    {16, "REWIND", 1},
    {17, "GOHOME", 1},    {22, "GOCLER", 1},   {1001, "AIR", 1},     {1002, "TOOLNO", 1}, {1003, "ARCSLP", 1},
    {1006, "BREAK", 1},   {1009, "FEDRAT", 1}, {1010, "DELAY", 1},   {1011, "CHECK", 1},  {1012, "OPSKIP", 1},
    {1015, "MACHIN", 1},  {1019, "SEQNO", 1},  {1021, "DISPLY", 2},  {1022, "AUXFUN", 1}, {1024, "MODE", 1},
    {1026, "ROTABL", 1},  {1027, "ORIGIN", 1}, {1030, "COOLNT", 1},  {1031, "SPINDL", 1}, {1033, "TURRET", 1},
    {1035, "ROTHED", 1},  {1036, "THREAD", 1}, {1037, "TRANS", 1},   {1038, "TRAFOR", 1}, {1039, "INDEX", 1},
    {1040, "COPY", 1},    {1043, "CLEARP", 1}, {1044, "PPRINT", 2},  {1045, "PARTNO", 2}, {1046, "INSERT", 2},
    {1048, "PREFUN", 1},  {1054, "CYCLE", 1},  {1055, "LOADTL", 1},  {1056, "SELCTL", 1}, {1066, "ROTATE", 1},
    {1067, "LINTOL", 1},  {1071, "GODLTA", 1}, {1074, "CLAMP", 1},   {1083, "SELORG", 1}, {2009, "TLAXIS", 1},
    {6000, "CUTTER", 1},  {9000, "MULTAX", 1}, {9001, "FROM", 1},    {9002, "GOTO", 1},   {9003, "ARC", 1},
    {9004, "GODLTA", 1},  {9011, "VECTOR", 1}, {10001, "POINT", 1},  {10002, "LINE", 1},  {10003, "CIRCLE", 1},
    {10006, "MATRIX", 1}, {14000, "FINI", 1},  {15000, "ARCDAT", 1},
};

// The numbers are not in ascending order (163 stands before 88), so the table needs the linear
// search of Cherche.
constexpr NomNumero MOTS_CLES[] = {
    {1, "ATANGL", 0},   {2, "CENTER", 0}, {4, "CIRCLE", 0},  {6, "INVERS", 0},  {28, "DWELL", 0},    {52, "PLUS", 0},
    {57, "START", 0},   {58, "END", 0},   {59, "CCLW", 0},   {60, "CLW", 0},    {66, "INCR", 0},     {71, "ON", 0},
    {72, "OFF", 0},     {73, "IPM", 0},   {74, "IPR", 0},    {78, "RPM", 0},    {79, "MAXRPM", 0},   {80, "TURN", 0},
    {82, "BORE", 0},    {153, "DEEP", 0}, {163, "DRILL", 0}, {88, "AUTO", 0},   {89, "FLOOD", 0},    {90, "MIST", 0},
    {92, "STEP", 0},    {97, "REV", 0},   {115, "SFM", 0},   {140, "AAXIS", 0}, {141, "BAXIS", 0},   {142, "CAXIS", 0},
    {144, "NOMORE", 0}, {151, "MILL", 0}, {161, "NEXT", 0},  {162, "LAST", 0},  {168, "THRU", 0},    {171, "MM", 0},
    {172, "CM", 0},     {173, "INCH", 0}, {174, "FEET", 0},  {199, "MODE4", 0}, {200, "MODE5", 0},   {246, "MAXIPM", 0},
    {315, "MMPM", 0},   {316, "MMPR", 0}, {505, "SMM", 0},   {3003, "AXIS", 0}, {3017, "TLAXIS", 0},
};

template <size_t N>
const NomNumero* Cherche(const NomNumero (&t)[N], int numero)
{
    for (const NomNumero& e : t)
        if (e.numero == numero) return &e;
    return nullptr;
}

std::string NomCommande(int code)
{
    const NomNumero* e = Cherche(CODES, code);
    // A number without a name is shown as its digits, so a message can be built without testing
    // for null.
    return e ? e->nom : std::to_string(code);
}

std::string NomMot(int mot)
{
    const NomNumero* e = Cherche(MOTS_CLES, mot);
    return e ? e->nom : std::to_string(mot);
}

// The slot of a keyword after LitArguments (slots keep their keywords until the next
// declaration).
const ArgumentAttendu& A(NoyauAncien& k, int i) { return Dec(k).arguments[i]; }
// The index is the slot's place in the handler's Declare list, so reordering that list means
// renumbering the reads after it. P tells that the keyword was given, Valeur that it also brought
// a value; V reads 0 where none was given.
bool P(NoyauAncien& k, int i) { return A(k, i).present != 0; }
float V(NoyauAncien& k, int i, int j = 0) { return A(k, i).valeurs[j]; }
bool Valeur(NoyauAncien& k, int i) { return A(k, i).present && A(k, i).nbLues > 0; }

// Clears the slots, declares them in list order and reads the command into them at once. The
// previous handler's slots are gone after this call, so values needed later must be copied first.
void Declare(NoyauAncien& k, std::initializer_list<std::pair<int, int>> slots)
{
    EtatDecodeur& d = Dec(k);
    d.nbArguments = 0;
    for (ArgumentAttendu& a : d.arguments) a = ArgumentAttendu{};
    for (const auto& s : slots) DeclareArgument(k, s.first, s.second);
    LitArguments(k);
}

// The point move to the current tool position: traced, or written as an ISO block.
void PointArret(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    // Marks the three linear axes as given, whatever the statement named.
    in.axesDonnes[1] = in.axesDonnes[2] = in.axesDonnes[3] = 1;
    // In ISO output an active cycle takes the place of the linear block. The block is closed here
    // only when EcritBlocLineaire reports that it wrote something.
    if (Dec(k).sortieIsoCl && CycleActif(k)) {
        ExecuteCycle(k);
    } else if (Dec(k).sortieIsoCl) {
        if (EcritBlocLineaire(k)) FinBlocIso(k);
    } else {
        MouvementPoint(k);
    }
}

void TraiteArret(NoyauAncien& k, int code)
{
    Interpreteur& in = In(k);
    // END, BREAK and STOP stop the milling spindle and the coolant, and of these STOP alone is
    // traced here. OPSTOP leaves both running and is traced with its own state.
    if (code == CL_END || code == CL_BREAK || code == CL_STOP) {
        in.brocheFraise.tourne = 0;
        in.arrosage = 0;
        if (code == CL_STOP) TraceEtat(k, 18);
    } else if (code == CL_OPSTOP) {
        TraceEtat(k, 19);
    }
    // The stop is recorded at the current position.
    CommandeCl& c = Cmd(k);
    c.nbMots = 3;
    // The command's own words are replaced by three plain values holding the current position, so
    // the stop becomes a point that moves nothing.
    for (int i = 0; i < 3; ++i) c.mots[i] = 0, c.valeurs[i] = in.positionOutil[i];
    PointArret(k);
}

void TraiteSortieAxes(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    // The bare command means on. With keywords, OFF is read last and wins over ON.
    if (Cmd(k).nbMots == 0) {
        in.enregistrementAxes = 1;
        return;
    }
    Declare(k, {{MOT_ON, 0}, {MOT_OFF, 0}});
    if (P(k, 0)) in.enregistrementAxes = 1;
    if (P(k, 1)) in.enregistrementAxes = 0;
}

void TraiteArrosage(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    Declare(k, {{MOT_ON, 0}, {MOT_OFF, 0}, {MOT_FLOOD, 0}, {MOT_MIST, 0}, {MOT_THRU, 0}});
    // The order decides between keywords: FLOOD, MIST and THRU turn the coolant on again even
    // beside OFF, and MIST wins over FLOOD and THRU. ON alone keeps the kind chosen earlier.
    if (P(k, 0)) in.arrosage = 1;
    if (P(k, 1)) in.arrosage = 0;
    if (P(k, 2)) in.arrosage = 1, in.genreArrosage = 1;
    if (P(k, 3))
        in.arrosage = 1, in.genreArrosage = 2;
    else if (P(k, 4))
        in.arrosage = 1, in.genreArrosage = 3;
    TraceEtat(k, 1);
}

// Unit and mode are settled first, then a bare number goes to the feed of the resulting mode. For
// 200, MMPM the number lands in slot 0 and the keyword has no value: the unit becomes 1, the mode
// 0, and the feed per minute 200 times facteurUnite.
void TraiteAvance(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    Declare(k, {{MOT_VALEURS, 1},
                {MOT_IPM, 1},
                {MOT_MMPM, 1},
                {MOT_IPR, 1},
                {MOT_MMPR, 1},
                {MOT_INVERS, 0},
                {MOT_DWELL, 0},
                {MOT_MODE4, 1},
                {MOT_MODE5, 1}});
    if (P(k, 2) || P(k, 4)) in.uniteAvance = 1;
    if (P(k, 1) || P(k, 3)) in.uniteAvance = 2;
    // Feeds per minute are scaled by facteurUnite, while the feeds per turn below are kept as
    // written.
    if (P(k, 1) || P(k, 2)) {
        in.modeAvance = 0;
        if (Valeur(k, 1)) in.avanceMinute = V(k, 1) * in.facteurUnite;
        if (Valeur(k, 2)) in.avanceMinute = V(k, 2) * in.facteurUnite;
    }
    if (P(k, 3) || P(k, 4)) {
        in.modeAvance = 1;
        if (Valeur(k, 3)) in.avanceTour = V(k, 3);
        if (Valeur(k, 4)) in.avanceTour = V(k, 4);
    }
    // Later keywords replace the mode set by earlier ones, so MODE5 wins when several are given.
    if (P(k, 5)) in.modeAvance = 2;
    if (P(k, 6)) in.modeAvance = 3;
    if (P(k, 7)) in.modeAvance = 4;
    if (P(k, 8)) in.modeAvance = 5;
    if (Valeur(k, 0)) {
        if (in.modeAvance == 1)
            in.avanceTour = V(k, 0);
        else
            in.avanceMinute = V(k, 0) * in.facteurUnite;
    }
    // The extremes follow the feed in force even when the statement gave no number. Modes 4 and 5
    // are kept out of them.
    if (in.modeAvance == 1) {
        in.avanceMin = std::min(in.avanceMin, in.avanceTour);
        in.avanceMax = std::max(in.avanceMax, in.avanceTour);
    } else if (in.modeAvance != 4 && in.modeAvance != 5) {
        in.avanceMin = std::min(in.avanceMin, in.avanceMinute);
        in.avanceMax = std::max(in.avanceMax, in.avanceMinute);
    }
    // On a lathe the motion mode follows the feed (feed moves stay feed moves).
    if (Tour(k) && in.modeMouvement == MODE_RAPIDE) in.modeMouvement = MODE_LINEAIRE;
    TraceEtat(k, 2);
}

// Turns the dwell into a time: the value as it stands, or with REV the time for that many turns.
// Two turns at 120 turns a minute give 2 * 60 / 120 = 1 second. Without a value the stored dwell
// stays and is merely traced again.
void TraiteTemporisation(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    Declare(k, {{MOT_VALEURS, 1}, {MOT_REV, 0}});
    if (!Valeur(k, 0)) {
        TraceEtat(k, 78);
        return;
    }
    const float v = V(k, 0);
    float temps = 0.0f;
    const bool tournage = BrocheTournage(k);
    if (P(k, 1)) {
        const EtatBroche& b = tournage ? in.brocheTour : in.brocheFraise;
        // Constant surface speed on either spindle comes first: a turning spindle converts with
        // its current speed, or gives 0 when stopped or too slow, while the milling case takes the
        // value as a time.
        if (in.brocheTour.vitesseConstante || in.brocheFraise.vitesseConstante) {
            if (tournage) {
                temps =
                    in.brocheTour.tourne && in.brocheTour.vitesse > 0.001f ? v * 60.0f / in.brocheTour.vitesse : 0.0f;
                in.tempoTours = in.brocheTour.tourne ? 1 : 0;
            } else {
                temps = v;
                in.tempoTours = 1;
            }
        } else if (b.vitesse <= 0.001f || (tournage && !b.tourne)) {
            if (b.vitesse <= 0.001f) AfficheMessage(k, TextePp(k, PP_VITESSE_BROCHE_FAIBLE));
            temps = 0.0f;
            in.tempoTours = 1;
        } else {
            temps = v * 60.0f / b.vitesse;
            in.tempoTours = 1;
        }
    } else {
        temps = v;
        in.tempoTours = 0;
    }
    // The limit is applied before the time is stored and added, so the machining total counts the
    // shortened dwell.
    temps = std::min(temps, in.limiteTempo);
    in.tempo = temps;
    AjouteTempsUsinage(k, temps);
    TraceEtat(k, 78);
}

// Chooses the spindle first, from the machine and tool or from MILL and TURN, then changes that
// spindle alone. The keywords are applied in a fixed order whatever their order in the statement,
// so later tests below win over earlier ones.
void TraiteBroche(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    Declare(k, {{MOT_VALEURS, 1},
                {MOT_ON, 0},
                {MOT_OFF, 0},
                {MOT_RPM, 1},
                {MOT_MAXIPM, 0},
                {MOT_CLW, 0},
                {MOT_CCLW, 0},
                {MOT_SMM, 0},
                {MOT_SFM, 0},
                {MOT_MAXRPM, 1},
                {MOT_MILL, 0},
                {MOT_TURN, 0}});
    bool tournage = BrocheTournage(k);
    if (P(k, 10))
        tournage = false;
    else if (P(k, 11))
        tournage = true;
    EtatBroche& b = tournage ? in.brocheTour : in.brocheFraise;
    if (Valeur(k, 3)) {
        b.tourne = 1;
        // The speed is held between the spindle's limits as they stood before this statement,
        // since MAXRPM is stored further down.
        b.vitesse = std::max(b.minimum, std::min(V(k, 3), b.maximum));
    }
    if (P(k, 1)) b.tourne = 1;
    if (P(k, 2)) b.tourne = 0;
    if (P(k, 3)) b.vitesseConstante = 0;
    if (P(k, 7) || P(k, 8)) b.vitesseConstante = 1;
    // MAXIPM gives its own running state, 2, and takes a single bare number as a whole surface
    // speed. The plain speed reading below is then skipped.
    if (P(k, 4)) {
        b.tourne = 2;
        if (int n = 0; A(k, 0).nbLues == 1 && EntierSignale(k, V(k, 0), n)) b.vitesseSurface = n;
    } else if (Valeur(k, 0)) {
        float f = 1.0f;
        // The two factors are inverses of each other: a constant surface speed of 100 is stored as
        // about 308.64 when facteurUnite is above 1, as 32.4 when it is below, and unchanged
        // around 1.
        if (b.vitesseConstante) f = in.facteurUnite > 1.001f ? 3.0864198f : (in.facteurUnite >= 0.999f ? 1.0f : 0.324f);
        b.vitesse = V(k, 0) * f;
        // A bare speed starts the spindle, except on a lathe or beside OFF.
        if (!(Tour(k) || P(k, 2))) b.tourne = 1;
        // The direction returns to 0 before CLW and CCLW are read, so a direction given in the
        // same statement survives.
        b.sens = 0;
    }
    if (P(k, 5)) b.sens = 0, b.tourne = 1;
    if (P(k, 6)) b.sens = 1, b.tourne = 1;
    if (Valeur(k, 9)) b.maximum = V(k, 9);
    if (in.brocheFraise.tourne && in.brocheFraise.vitesse < 0.01f)
        AfficheMessage(k, TextePp(k, PP_VITESSE_BROCHE_FAIBLE));
    if (in.brocheTour.tourne && in.brocheTour.vitesse < 0.01f) AfficheMessage(k, TextePp(k, PP_VITESSE_BROCHE_FAIBLE));
    if (tournage) {
        RepereBroche(k);
        TraceEtat(k, 22);
    } else {
        TraceEtat(k, 3);
    }
}

void TraiteNumerotation(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    EtatDecodeur& d = Dec(k);
    Declare(k, {{MOT_VALEURS, 1}, {MOT_ON, 1}, {MOT_OFF, 0}, {MOT_INCR, 1}, {MOT_STEP, 1}, {MOT_AUTO, 0}});
    // A reference into the table by channel: the assignments below change the current channel's
    // number directly.
    int& numero = in.numeros[d.cfg.canalCourant];
    // A number, an increment or a step no int holds is refused, the numbering left as it was.
    const auto entier = [&](int a, int& n) {
        if (int e = 0; Valeur(k, a) && EntierSignale(k, V(k, a), e)) n = e;
    };
    if (Valeur(k, 0)) in.numerotation = 1, entier(0, numero);
    if (P(k, 1)) {
        in.numerotation = 1;
        entier(1, numero);
    }
    if (P(k, 2)) in.numerotation = 0;
    entier(3, in.increment);
    entier(4, in.pas);
    // AUTO comes last and restarts at 1 even if a number was given.
    if (P(k, 5)) in.numerotation = 1, numero = 1;
    // The ISO output numbers its blocks the same way.
    SortieIso& s = k.decodeur.sortie;
    s.numerotation = in.numerotation;
    // DebutLigneIso adds the increment before writing, so the start is set one step back: first
    // number 100 with increment 10 stores 90, and the next line is N100. The wide type keeps the
    // subtraction from overflowing an int.
    s.numero = static_cast<long long>(numero) - in.increment;
    s.increment = in.increment;
    s.pas = std::max(1, in.pas);
    // A cleared counter makes the next line carry a number, wherever the former step had got to.
    s.compteurBlocs = 0;
}

void TraiteSautOptionnel(NoyauAncien& k)
{
    Declare(k, {{MOT_OFF, 0}, {MOT_ON, 0}});
    SortieIso& s = k.decodeur.sortie;
    // ON is read last and wins. The first of the skip marks is the one switched.
    if (P(k, 0)) s.sautsActifs[0] = 0;
    if (P(k, 1)) s.sautsActifs[0] = 1;
    TraceEtat(k, 24);
}

void TraiteGeometrieOutil(NoyauAncien& k)
{
    Declare(k, {{MOT_VALEURS, 7}});
    if (!P(k, 0)) return;
    // Values the statement leaves out become 0, because LitArguments cleared the slot; they do not
    // keep their former measure.
    for (int i = 0; i < 7; ++i) In(k).geometrieOutil[i] = V(k, 0, i);
}

// The count of values chooses the meaning: one names an origin record, three move the origin, and
// four leave it but still reset the previous mode at the end. Any other count changes nothing.
void TraiteOrigine(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    Declare(k, {{MOT_VALEURS, 10}, {MOT_NOMORE, 0}});
    const int n = A(k, 0).nbLues;
    if (n == 1) {
        if (!EntierSignale(k, V(k, 0), in.numeroOrigine)) return;
        if (!Tour(k)) {
            // The record is the number modulo 256, so 257 reads record 1. Negative remainders and
            // 250 to 255 have no record, and the origin then stays as it was.
            const int r = in.numeroOrigine % 256;
            const TablesDecodeur& t = k.decodeur;
            if (r >= 0 && r < 250) {
                float axes[9];
                for (int i = 0; i < 9; ++i) axes[i] = t.origines[r][i];
                float point[3];
                CinematiqueDirecte(k, axes, point, nullptr);
                // The origin becomes the point the kinematics give for the record's axis values.
                // The first layer of axis offsets takes those values and the second, which text
                // directives fill, returns to zero.
                std::memcpy(in.origineT, point, sizeof point);
                for (int i = 0; i < 9; ++i) in.decalagesAxes[0][i] = axes[i], in.decalagesAxes[1][i] = 0.0f;
            }
            TraceEtat(k, 12);
            TraceEtat(k, 23);
        }
    } else if (n == 3) {
        // The values are subtracted here, where TraiteTranslation adds them.
        for (int i = 0; i < 3; ++i) in.origineT[i] -= V(k, 0, i);
    } else if (n != 4) {
        return;
    }
    in.modePrecedent = MODE_LINEAIRE;
}

void TraiteTranslation(NoyauAncien& k)
{
    Declare(k, {{MOT_VALEURS, 3}});
    // Translations add up from one statement to the next, and a missing value adds 0.
    for (int i = 0; i < 3; ++i) In(k).origineT[i] += V(k, 0, i);
}

// The number n is the axis used when no axis keyword is given: 1, 2 or 3, stored at places 4 to 6
// of the axes. Example for n = 2 with INCR, 30, CCLW and a previous angle of 90: 30 becomes -30,
// then 60 in place 5.
void TraiteAxeRotatif(NoyauAncien& k, int n)
{
    Interpreteur& in = In(k);
    Declare(k, {{MOT_VALEURS, 1},
                {MOT_ATANGL, 1},
                {MOT_INCR, 1},
                {MOT_CLW, 0},
                {MOT_CCLW, 0},
                {MOT_AAXIS, 0},
                {MOT_BAXIS, 0},
                {MOT_CAXIS, 0}});
    float x = Valeur(k, 0) ? V(k, 0) : 0.0f;
    bool incremental = false;
    if (P(k, 1)) {
        if (Valeur(k, 1)) x = V(k, 1);
    } else {
        // Without a keyword axis 1 moves by an increment and the others go to an angle. ATANGL
        // forces an angle and takes precedence over INCR.
        incremental = n == 1;
        if (P(k, 2)) {
            incremental = true;
            if (Valeur(k, 2)) x = V(k, 2);
        }
    }
    if (P(k, 4)) x = -x;
    // The last axis keyword in the order A, B, C wins.
    const int axe = P(k, 7) ? 3 : P(k, 6) ? 2 : P(k, 5) ? 1 : n;
    // The increment is added after the sign change, so CCLW reverses the step and not the previous
    // angle.
    if (incremental) x += in.axesPrecedents[3 + axe];
    in.axes[3 + axe] = x;
    DeplacementRotatif(k);
}

// Handles four commands that share a list of up to three values: 5 the tool axis, 6 the tool
// change, 7 the origin number and 8 the tool register. Without a value nothing changes.
void TraiteValeurs(NoyauAncien& k, int genre)
{
    Interpreteur& in = In(k);
    EtatDecodeur& d = Dec(k);
    Declare(k, {{MOT_VALEURS, 3}});
    const int n = A(k, 0).nbLues;
    if (n < 1) return;
    switch (genre) {
    case 5:
        if (n == 1) {
            if (!EntierSignale(k, V(k, 0), in.codeAxeOutil)) return;
            float axe[3] = {0, 0, 0};
            // A single value stands for a code whose sign alone picks the direction, +Z or -Z. Two
            // or three values are taken as the vector itself.
            axe[2] = V(k, 0) < 0.0f ? -1.0f : 1.0f;
            std::memcpy(in.axeOutil, axe, sizeof axe);
        } else {
            for (int i = 0; i < 3; ++i) in.axeOutil[i] = V(k, 0, i);
        }
        // The rotary axes are derived from the new tool axis before the traces and the axis
        // record, so these follow the new orientation.
        RotatifsDepuisAxe(k, in.axeOutil, in.axes + 4);
        TraceEtat(k, 7);
        TraceEtat(k, 82);
        TraceEtat(k, 84);
        EcritAxes(k, AXES_ET_POINTE);
        break;
    case 6: {
        if (Canal(k).typeControleur == CTRL_SINUMERIK && V(k, 0) == 0.0f) {
            in.brocheTour.tourne = 0;
            TraceEtat(k, 22);
        }
        int numero = 0, corrige = 0;
        // Both numbers are converted before the tool state is touched, so a refused offset does
        // not leave a half-made tool change.
        if (!EntierSignale(k, V(k, 0), numero) || (n >= 2 && !EntierSignale(k, V(k, 0, 1), corrige))) return;
        // The clamp keeps the number usable as an index into the offsets and the used-tool marks.
        const int outil = std::clamp(numero, 0, 1999);
        in.outilCourant = outil;
        bool correcteur = false;
        if (n >= 2) {
            // The comparison comes before the store, so the offset is traced when it really
            // changed for this tool.
            correcteur = in.correcteurs[outil] != corrige;
            in.correcteurs[outil] = corrige;
        }
        // The axes keep their values through the change, and the tool position and direction are
        // worked out again from them. The previous position is made equal, so the next move starts
        // from this point.
        CinematiqueDirecte(k, in.axes + 1, in.positionOutil, nullptr);
        AxeOutilDepuisRotatifs(k, in.axes + 4, in.axeOutil);
        std::memcpy(in.positionPrecedente, in.positionOutil, sizeof in.positionOutil);
        std::memcpy(in.axePrecedent, in.axeOutil, sizeof in.axeOutil);
        d.outilsUtilises[outil] = 1;
        EcritAxes(k, POINTE_SEULE);
        EcritOutil(k, MODE_DESSIN, in.positionOutil);
        TraceEtat(k, 15);
        if (correcteur) TraceEtat(k, 4);
        break;
    }
    case 7: EntierSignale(k, V(k, 0), in.numeroOrigine); break;
    case 8: EntierSignale(k, V(k, 0), in.registreOutil); break;
    default: break;
    }
}

void TraiteVecteur(NoyauAncien& k)
{
    Declare(k, {{MOT_VALEURS, 3}});
    // Two values are enough, the third then being 0; a shorter list leaves the reference vector
    // alone.
    if (A(k, 0).nbLues < 2) return;
    for (int i = 0; i < 3; ++i) In(k).vecteurReference[i] = V(k, 0, i);
}

void TraiteBlocageRotatifs(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    Declare(k, {{MOT_ON, 0}, {MOT_OFF, 0}});
    if (P(k, 0)) in.bridages[0] = in.bridages[1] = in.bridages[2] = 1;
    if (P(k, 1)) in.bridages[0] = in.bridages[1] = in.bridages[2] = 0;
    // The clamping time is added for each statement, even one that repeats the current state.
    Dec(k).tempsUsinage += Dec(k).cfg.dureeBridage;
}

// Reads the words without acting on them, which still reports unexpected keywords and surplus
// values.
void TraiteArguments(NoyauAncien& k) { Declare(k, {{MOT_VALEURS, 10}, {MOT_NEXT, 0}, {MOT_LAST, 0}, {MOT_PLUS, 0}}); }

// The point of a CL point statement (FROM, GOTO): three values, four, six or seven with the
// tool axis; false when the statement carries another count.
bool PointCl(NoyauAncien& k, float* point, float* axe)
{
    const CommandeCl& c = Cmd(k);
    float v[7] = {};
    int n = 0;
    // Counts the plain values and passes over keywords, stopping at seven. Five values are refused
    // below; with four or seven the last one is not used.
    for (int i = 0; i < c.nbMots && n < 7; ++i)
        if (c.mots[i] == 0) v[n++] = c.valeurs[i];
    if (!(n == 3 || n == 4 || n == 6 || n == 7)) {
        AfficheMessage(k, TextePp(k, PP_POINT_MAL_FORME));
        return false;
    }
    // The count decides whether the point is turned: with a tool axis it is rotated and shifted by
    // the origin, without one it is only shifted.
    PointOrigine(k, v, point, n >= 6 ? 6 : 3);
    if (n >= 6) {
        VecteurOrigine(k, v + 3, axe, 6);
        // When normalising fails the tool axis falls back to +Z, so callers receive a usable
        // direction.
        if (Vect3Normalise(axe)) axe[0] = 0, axe[1] = 0, axe[2] = 1;
    } else {
        std::memcpy(axe, In(k).axeOutil, 3 * sizeof(float));
    }
    return true;
}

// Sets the starting state without making a move. The point and axis also become the ones GOHOME
// returns to.
void TraiteDepartCl(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    float point[3], axe[3];
    if (!PointCl(k, point, axe)) return;
    std::memcpy(in.positionOutil, point, sizeof point);
    std::memcpy(in.axeOutil, axe, sizeof axe);
    std::memcpy(in.positionOrigine, point, sizeof point);
    std::memcpy(in.axeOrigine, axe, sizeof axe);
    // Must follow the new position and axis, because the axis values are derived from them. The
    // previous values are then copied from the result, which leaves no distance between the two
    // states.
    AxesCibles(k);
    std::memcpy(in.positionPrecedente, point, sizeof point);
    std::memcpy(in.axePrecedent, axe, sizeof axe);
    std::memcpy(in.axesPrecedents, in.axes, sizeof in.axes);
    // The programmed values of the start are remembered as the last ones, as if they had just been
    // programmed.
    float programmes[26];
    AxesVersProgramme(k, in.axes + 1, programmes);
    std::memcpy(in.derniersProgrammes, programmes, sizeof in.derniersProgrammes);
}

void TraitePointCl(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    float point[3], axe[3];
    if (!PointCl(k, point, axe)) return;
    std::memcpy(in.positionOutil, point, sizeof point);
    std::memcpy(in.axeOutil, axe, sizeof axe);
    PointArret(k);
}

// Centre, axis and end are required; without a start the arc begins at the current tool position.
// The fourth centre value is the radius.
void TraiteArcCl(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    // Keyword 28 (the turns of a helix) ends the arcs of translated blocks.
    Declare(k, {{MOT_CENTER, 4}, {MOT_AXIS, 3}, {MOT_START, 3}, {MOT_END, 3}, {MOT_TLAXIS, 3}, {MOT_DWELL, 1}});
    if (!P(k, 0) || !P(k, 1) || !P(k, 3)) {
        AfficheMessage(k, TextePp(k, PP_ARC_SANS_PLAN));
        return;
    }
    DefinitionArc& a = in.arc;
    for (int i = 0; i < 3; ++i) {
        a.centre[i] = V(k, 0, i);
        a.axe[i] = V(k, 1, i);
        a.debut[i] = P(k, 2) ? V(k, 2, i) : in.positionOutil[i];
        a.fin[i] = V(k, 3, i);
    }
    a.rayon = V(k, 0, 3);
    a.tours = 0;
    // An axis that cannot be normalised is taken as +Z, which then gives the clockwise mode.
    if (Vect3Normalise(a.axe)) a.axe[0] = 0, a.axe[1] = 0, a.axe[2] = 1;
    if (P(k, 4))
        for (int i = 0; i < 3; ++i) in.axeOutil[i] = V(k, 4, i);
    // The sense of the arc is its axis: along the normal of its plane it turns as G2 does.
    float somme = 0.0f;
    // Axis (0, 0, -1) sums to -1 and gives MODE_ARC_ANTIHORAIRE. A tilted axis has no component
    // above 0.999, sums to 0 and gives MODE_ARC_HORAIRE.
    for (float v : a.axe) somme += std::fabs(v) > 0.999f ? v : 0.0f;
    in.modeMouvement = somme < 0.0f ? MODE_ARC_ANTIHORAIRE : MODE_ARC_HORAIRE;
    if (Dec(k).sortieIsoCl) {
        EcritBlocCirculaire(k);
        FinBlocIso(k);
    } else {
        ExecuteArc(k, 0);
    }
}

void TraiteRetourOrigine(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    // Arguments are reported but do not stop the return.
    if (Cmd(k).nbMots > 0) AfficheMessage(k, TextePp(k, PP_GOHOME_SANS_ARGUMENT));
    // The rapid mode stays in force after the return, until another statement changes it.
    in.modeMouvement = MODE_RAPIDE;
    std::memcpy(in.positionOutil, in.positionOrigine, sizeof in.positionOutil);
    std::memcpy(in.axeOutil, in.axeOrigine, sizeof in.axeOutil);
    PointArret(k);
}

// A number of a text directive from *position on (0 when none is written there).
float NombreTexte(const std::string& t, int* position)
{
    // The start is held within the text, so a position past the end reads an empty string and
    // gives 0.
    const char* debut = t.c_str() + std::min<size_t>(size_t(*position), t.size());
    char* fin = nullptr;
    const float v = std::strtof(debut, &fin);
    *position += int(fin - debut);
    return fin == debut ? 0.0f : v;
}

void SelectionOutilTexte(NoyauAncien& k, float outil)
{
    // The command record is rewritten as a tool statement because TraiteValeurs reads its values
    // from there. The caller keeps its own copy of the text for what follows.
    CommandeCl& c = Cmd(k);
    c.code = CL_TOOLNO;
    c.nbMots = 1;
    c.mots[0] = 0;
    c.valeurs[0] = outil;
    TraiteValeurs(k, 6);
}

// The print and display texts: their directives (axis offsets, end of program, tool
// selections), then the text appended to the run's text file.
void TraiteTexte(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    Interpreteur& in = d.in;
    // Two versions of the text are needed: the original goes to the file, while the one in lower
    // case without blanks is compared with the directives.
    const std::string original = Cmd(k).texte;
    std::string t;
    for (char ch : original)
        if (ch > ' ') t += char(std::tolower(static_cast<unsigned char>(ch)));
    int pos = 0;
    auto CompareCle = [&](int cle) {
        // The position restarts at 0 for each comparison, since a match leaves it after the
        // keyword, where the number is read.
        pos = 0;
        return MotCleCompare(k, t.c_str(), cle, &pos) == 0;
    };
    float* decalages = in.decalagesAxes[1];
    if (CompareCle(DAT_DECALAGES)) {
        for (int i = 0; i < 3; ++i) decalages[i] = NombreTexte(t, &pos);
    } else if (CompareCle(DAT_DECALAGE_X)) {
        decalages[0] = NombreTexte(t, &pos);
    } else if (CompareCle(DAT_DECALAGE_Y)) {
        decalages[1] = NombreTexte(t, &pos);
    } else if (CompareCle(DAT_DECALAGE_Z)) {
        decalages[2] = NombreTexte(t, &pos);
    } else if (CompareCle(DAT_ARRET_TRACE)) {
        ArreteTrace(k);
    } else if (CompareCle(DAT_SELECTION_OUTIL) || CompareCle(DAT_SELECTION_OUTIL_2)) {
        SelectionOutilTexte(k, NombreTexte(t, &pos));
    } else if (CompareCle(DAT_SANS_OUTIL)) {
        SelectionOutilTexte(k, 0.0f);
    } else {
        static const char* lettres = "ABCUVW";
        for (int c = DAT_DECALAGE_A; c <= DAT_DECALAGE_W; ++c) {
            if (!CompareCle(c)) continue;
            const float v = NombreTexte(t, &pos);
            // The offset goes to the axis whose configured word has the directive's letter, not to
            // a fixed place: if the word of function 5 begins with C, the C directive fills place
            // 3. Functions without a name compare as 0 and match nothing.
            for (int r = 3; r < 9; ++r)
                if (std::toupper(static_cast<unsigned char>(
                        NomCodeFonction(k, 2 + r) ? NomCodeFonction(k, 2 + r)[0] : 0)) == lettres[c - DAT_DECALAGE_A])
                    decalages[r] = v;
            break;
        }
    }
    // The directives have taken effect by now; without a text file just the saving and its trace
    // are left out.
    if (d.fichierTextes.empty()) return;
    // A negative mark means no text was written in this run, so the file is started afresh; later
    // texts are appended.
    FILE* f = OuvreFichier(d.fichierTextes.c_str(), in.marqueTexte < 0 ? "w" : "a");
    if (!f) {
        SignaleMessage(k, 2, TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE));
        return;
    }
    std::fputc('\n', f);
    // Taken after the line feed, so the mark is where this text itself begins.
    in.marqueTexte = std::ftell(f);
    std::fprintf(f, "%s\n", original.c_str());
    std::fclose(f);
    TraceEtat(k, 27);
}

// The kernel's statement handlers run on the kernel's statement record: the command's words
// become its tokens (a keyword above 10000 with its value is an entity reference).
int ExecuteParNoyau(NoyauAncien& k)
{
    const CommandeCl& c = Cmd(k);
    InstructionApt& s = k.apt.instruction;
    // The record is emptied first, so tokens of the previous statement do not mix with the new
    // ones.
    s = InstructionApt{};
    s.code = c.code;
    s.texte = c.texte;
    for (int i = 0; i < c.nbMots; ++i) s.Ajoute(c.mots[i], c.valeurs[i]);
    return ExecuteInstructionApt(k);
}

} // namespace

void DeclareArgument(NoyauAncien& k, int motCle, int nbMax)
{
    EtatDecodeur& d = Dec(k);
    if (d.nbArguments < NB_ARGUMENTS_ATTENDUS) {
        ArgumentAttendu& a = d.arguments[d.nbArguments];
        a.motCle = motCle;
        a.nbMax = std::clamp(nbMax, 0, 10);
    }
    // Counted even when the table is full, which lets LitArguments notice the surplus and refuse
    // the whole list.
    ++d.nbArguments;
}

// Walks the command's words once: a keyword selects its slot, and the plain values after it fill
// that slot. Values ahead of the first keyword go to the first declared slot. For 1200, CLW, slot
// 0 gets 1200 and the CLW slot is marked present without a value.
void LitArguments(NoyauAncien& k)
{
    EtatDecodeur& d = Dec(k);
    const CommandeCl& c = d.commande;
    for (ArgumentAttendu& a : d.arguments) {
        a.present = 0;
        a.nbLues = 0;
        std::fill(std::begin(a.valeurs), std::end(a.valeurs), 0.0f);
    }
    const int n = d.nbArguments;
    // The count is reset on all paths, so the next declaration starts at slot 0, while the slots
    // themselves stay readable.
    d.nbArguments = 0;
    if (n > NB_ARGUMENTS_ATTENDUS) {
        AfficheMessage(k, TextePp(k, PP_TROP_D_ARGUMENTS));
        return;
    }
    if (c.nbMots <= 0) return;
    const std::string nom = NomCommande(c.code);
    if (n == 0) {
        SignaleMessageFormat(k, 2, "%s %s", TextePp(k, PP_INSTRUCTION_SANS_ARGUMENT), nom.c_str());
        return;
    }
    int courant = 0;
    bool saute = false;
    for (int i = 0; i < std::min(c.nbMots, NB_MOTS_COMMANDE); ++i) {
        const int mot = c.mots[i];
        if (mot != 0) {
            int trouve = -1;
            for (int s = 0; s < n && trouve < 0; ++s)
                if (d.arguments[s].motCle == mot) trouve = s;
            if (trouve < 0) {
                SignaleMessageFormat(k, 2, "%s %s : %s %s", TextePp(k, PP_INSTRUCTION), nom.c_str(),
                                     NomMot(mot).c_str(), TextePp(k, PP_MOT_CLE_INATTENDU));
                // The values after an unexpected keyword belong to it and are passed over until a
                // known keyword comes; otherwise they would land in the previous slot.
                saute = true;
                continue;
            }
            saute = false;
            courant = trouve;
            ArgumentAttendu& a = d.arguments[courant];
            a.present = 1;
            // A keyword above 10000 carries its own value. It is stored whatever the slot's
            // declared maximum, up to the ten places there are.
            if (mot > 10000 && a.nbLues < 10) a.valeurs[a.nbLues++] = c.valeurs[i];
            continue;
        }
        if (saute) continue;
        ArgumentAttendu& a = d.arguments[courant];
        if (a.nbLues < a.nbMax) {
            a.valeurs[a.nbLues++] = c.valeurs[i];
            // The slot for bare values has keyword 0 and cannot be named, so receiving a value is
            // what marks it present.
            if (a.motCle == 0) a.present = 1;
        } else {
            SignaleMessageFormat(k, 2, "%s %s :%s", TextePp(k, PP_INSTRUCTION), nom.c_str(),
                                 TextePp(k, PP_TROP_DE_VALEURS));
        }
    }
}

// The text buffer must hold 16 characters. An unknown code is reported, returns 1, empties the
// text and leaves the class untouched; either output may be null.
int NomCode(NoyauAncien& k, int code, char* texte, int* classe)
{
    const NomNumero* e = Cherche(CODES, code);
    if (!e) {
        SignaleMessageFormat(k, 2, "%s %d", TextePp(k, PP_CODE_COMMANDE_INCONNU), code);
        if (texte) texte[0] = 0;
        return 1;
    }
    if (texte) std::snprintf(texte, 16, "%s", e->nom);
    if (classe) *classe = e->classe;
    return 0;
}

// Works as NomCode does, but the buffer needs 12 characters.
int NomMotCle(NoyauAncien& k, int motCle, char* texte)
{
    const NomNumero* e = Cherche(MOTS_CLES, motCle);
    if (!e) {
        SignaleMessageFormat(k, 2, "%s %d", TextePp(k, PP_MOT_CLE_INCONNU), motCle);
        if (texte) texte[0] = 0;
        return 1;
    }
    if (texte) std::snprintf(texte, 12, "%s", e->nom);
    return 0;
}

void SignaleCommandeInconnue(NoyauAncien& k, int code)
{
    char nom[16];
    // NomCode already reports a code it does not know, so the second message is kept for codes
    // that have a name and one message appears either way.
    if (NomCode(k, code, nom, nullptr) == 0)
        SignaleMessageFormat(k, 2, "%s %s", TextePp(k, PP_COMMANDE_SANS_TRAITEMENT), nom);
}

void LibereCommande(NoyauAncien& k)
{
    CommandeCl& c = Cmd(k);
    c.statut = 0;
    c.drapeau = 0;
    c.code = CL_AUCUN;
    // A zero count is enough to retire the words; their old values and the text remain in the
    // record.
    c.nbMots = 0;
}

// Machine types 1 and 6 turn whatever the tool is, and type 8 turns with tool 0. For other types
// the first tool record bearing the current number decides, through family 30; a tool without a
// record counts as milling.
bool BrocheTournage(NoyauAncien& k)
{
    const int t = Canal(k).typeMachine;
    const int outil = In(k).outilCourant;
    if (t == 1 || t == 6) return true;
    if (t == 8) return outil == 0;
    for (int i = 0; i < k.outils.nombre && i < int(k.outils.outils.size()); ++i)
        if (k.outils.outils[size_t(i)].numero == outil) return FamilleOutil(k, i) == 30;
    return false;
}

// Places 0 to 2 hold the origin and 3 to 5 the axis. The origin is cleared in all cases, while the
// axis keeps its former value when the turning spindle runs but the current tool is not a turning
// one.
void RepereBroche(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    float* origine = in.repereBroche;
    float* axe = in.repereBroche + 3;
    const int t = Canal(k).typeMachine;
    const float z[3] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) origine[i] = 0.0f;
    if (t == 1 || t == 6 || t == 8 || !in.brocheTour.tourne) {
        // The spindle axis is the programmed frame's third axis (+Z without a frame).
        Mat33FoisVect3(Dec(k).tr.rotation, z, axe);
        return;
    }
    if (BrocheTournage(k)) {
        // Uses the previous axis values, so the frame belongs to the position already reached and
        // not to a target being prepared.
        CinematiqueDirecte(k, in.axesPrecedents + 1, origine, nullptr);
        AxeOutilDepuisRotatifs(k, in.axesPrecedents + 4, axe);
    }
}

void TraiteNomPiece(NoyauAncien& k) { In(k).nomPiece = Cmd(k).texte; }

void InitSortieIso(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    for (int& f : in.drapeauxSortie) f = 0;
    in.modePrecedent = MODE_DESSIN;
    in.incremental = 0;
    in.modeAvanceSortie = 0;
    // No feed of zero or more equals -1, so the first one differs from this starting value.
    in.derniereAvanceSortie = -1.0f;
    std::fill(std::begin(in.dernierEcrit), std::end(in.dernierEcrit), 0.0f);
    std::fill(std::begin(in.dernierEcritDonne), std::end(in.dernierEcritDonne), 0);
}

// Resets position, direction, origin and axes, beginning with the memory of the ISO output. Feed,
// spindles and tool are not touched; InitInterpreteur handles those.
void InitEtatMouvement(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    InitSortieIso(k);
    in.modeMouvement = in.modeInitial;
    in.modeArc = 0;
    for (float* v : {in.positionOutil, in.positionPrecedente, in.positionOrigine}) v[0] = v[1] = v[2] = 0.0f;
    for (float* v : {in.axeOutil, in.axePrecedent, in.axeOrigine}) v[0] = 0.0f, v[1] = 0.0f, v[2] = 1.0f;
    EtatCompensation& c = in.comp;
    for (float* v : {c.decalageCumule, c.decalageApplique, c.decalagePrecedent, c.direction, c.directionPrecedente,
                     c.normale, c.normalePrecedente})
        v[0] = v[1] = v[2] = 0.0f;
    for (float& v : in.origineT) v = 0.0f;
    // The two matrices are a pair, origineN being used as the inverse of origineM, so they are set
    // together.
    Mat33Unite(in.origineM);
    Mat33Unite(in.origineN);
    in.origineOrientation = 1;
    in.plan = 1;
    std::fill(std::begin(in.axes), std::end(in.axes), 0.0f);
    std::fill(std::begin(in.axesPrecedents), std::end(in.axesPrecedents), 0.0f);
    std::fill(std::begin(in.axesDonnes), std::end(in.axesDonnes), 0);
    in.cotePositionnement = 0;
    for (float& v : in.vecteurReference) v = 0.0f;
}

// Depends on cfg.sortieEnPouces, which must be known before the call. Motion state is left to
// InitEtatMouvement.
void InitInterpreteur(NoyauAncien& k)
{
    Interpreteur& in = In(k);
    EtatDecodeur& d = Dec(k);
    in.numerotation = 1;
    std::fill(std::begin(in.numeros), std::end(in.numeros), 0);
    in.increment = 1;
    in.pas = 1;
    SortieIso& s = k.decodeur.sortie;
    s.numerotation = 1;
    // With increment 1 the first numbered line is N1.
    s.numero = 0;
    s.increment = 1;
    s.pas = 1;
    s.compteurBlocs = 0;
    in.nomPiece.clear();
    EtatCompensation& c = in.comp;
    c.etat = 0;
    c.cote = 0;
    c.rayon = c.rayonPrecedent = 0.0f;
    c.enregistrementEnAttente = 0;
    c.decalageEnAttente = 0;
    for (float& v : c.normale) v = 0.0f;
    in.outilCourant = 0;
    // An offset of -1 marks none known yet, so even offset 0 in a first tool statement counts as a
    // change and is traced.
    std::fill(std::begin(in.correcteurs), std::end(in.correcteurs), -1);
    in.arrosage = 0;
    in.genreArrosage = 1;
    for (float& v : in.geometrieOutil) v = 0.0f;
    in.modeAvance = 0;
    in.avanceMinute = in.avanceTour = 0.0f;
    // The extremes start the wrong way round, so the first feed between them sets both.
    in.avanceMin = 100000.0f;
    in.avanceMax = 0.0f;
    in.uniteAvance = 1;
    in.brocheFraise = EtatBroche{};
    in.brocheTour = EtatBroche{};
    in.tempo = 0.0f;
    in.limiteTempo = 3600.0f;
    in.tempoTours = 0;
    for (float& v : in.repereBroche) v = 0.0f;
    Mat33Unite(in.matricesBroche[0]);
    Mat33Unite(in.matricesBroche[1]);
    in.cycle = EtatCycle{};
    in.tour = CycleTournage{};
    // Makes the first text of the run start its file anew in TraiteTexte.
    in.marqueTexte = -1;
    in.dernierTexte.clear();
    const bool pouces = d.cfg.sortieEnPouces != 0;
    in.deplacementSortieMinimum = pouces ? 0.0008f : 0.02f;
    in.referenceCorde = pouces ? 0.04f : 1.0f;
    in.codeAxeOutil = 3;
    in.numeroOrigine = 1;
    for (float& v : in.parametres6003) v = 0.0f;
    std::fill(std::begin(in.bridages), std::end(in.bridages), 0);
    in.modeCinematique = 0;
    d.tempsUsinage = 0.0f;
}

// The commands that change nothing here: words of the vocabulary that this decoder passes over
// (by number where the code-name table has no name for them) and the decoder's reserved
// entries.
static bool CommandeSansEffet(int code)
{
    static const int vocabulaire[] = {1004, 1005, 1007, 1013, 1017, 1023, 1025, 1028, 1029, 1042, 1047,
                                      1049, 1050, 1053, 1057, 1058, 1062, 1063, 1064, 1070, 1072, 1073,
                                      1079, 1082, 1086, 1087, 1088, 1089, 1094, 1100, 1101};
    static const int reserves[] = {2001, 2002,  2003,  6001,  6002,  9010,  9012,
                                   9015, 10007, 15001, 15002, 15003, 15004, 20000};
    for (int c : vocabulaire)
        if (c == code) return true;
    for (int c : reserves)
        if (c == code) return true;
    // The gaps matter: 2009, named TLAXIS in the code table, has a handler and must not be
    // swallowed here.
    return (code >= 2004 && code <= 2008) || (code >= 2010 && code <= 2021) || (code >= 2024 && code <= 2027);
}

// The motion and geometry statements that the kernel's handlers run, beyond the named ones.
static bool CommandeDuNoyau(int code)
{
    // Tested ahead of the switch in ExecuteCommande, so a case added there for a code in these
    // ranges would not be reached.
    return (code >= CL_GODLTA_9004 && code <= CL_DERNIER_MOUVEMENT_NOYAU) || (code >= CL_POINT && code <= CL_MATRIX);
}

// Tries the commands without effect first, then those of the kernel, then the switch. The order
// makes a code listed in CommandeSansEffet win over any case below. The command is freed on all
// three ways out.
void ExecuteCommande(NoyauAncien& k)
{
    CommandeCl& c = Cmd(k);
    Interpreteur& in = In(k);
    // Copied because a handler may rewrite the record, as a tool directive in a text does.
    const int code = c.code;
    if (CommandeSansEffet(code)) {
        LibereCommande(k);
        return;
    }
    if (CommandeDuNoyau(code)) {
        ExecuteParNoyau(k);
        LibereCommande(k);
        return;
    }
    switch (code) {
    case CL_AUCUN:
    case CL_SWITCH:
    case CL_RETRCT:
    case CL_DRAFT:
    case CL_ISTOP:
    case CL_RESET:
    case CL_REWIND:
    case CL_GOCLER: break;
    case CL_END:
    case CL_STOP:
    case CL_OPSTOP:
    case CL_BREAK: TraiteArret(k, code); break;
    case CL_RAPID: in.modeMouvement = MODE_RAPIDE; break;
    case CL_GOHOME: TraiteRetourOrigine(k); break;
    case CL_AIR:
    case CL_ARCSLP:
    case CL_CHECK:
    case CL_MACHIN:
    case CL_MODE:
    case CL_TURRET:
    case CL_THREAD:
    case CL_CLEARP:
    case CL_LINTOL:
    case CL_INSERT:
    case CL_LOADTL: break;
    case CL_TOOLNO: TraiteValeurs(k, 6); break;
    case CL_FEDRAT: TraiteAvance(k); break;
    case CL_DELAY: TraiteTemporisation(k); break;
    case CL_OPSKIP: TraiteSautOptionnel(k); break;
    case CL_SEQNO: TraiteNumerotation(k); break;
    case CL_DISPLY:
    case CL_PPRINT: TraiteTexte(k); break;
    case CL_AUXFUN:
    case CL_PREFUN: TraiteArguments(k); break;
    case CL_ROTABL: TraiteAxeRotatif(k, 2); break;
    case CL_ORIGIN: TraiteOrigine(k); break;
    case CL_COOLNT: TraiteArrosage(k); break;
    case CL_SPINDL: TraiteBroche(k); break;
    case CL_ROTHED: TraiteAxeRotatif(k, 1); break;
    case CL_TRANS: TraiteTranslation(k); break;
    case CL_TRAFOR:
    case CL_INDEX:
    case CL_COPY:
    case CL_GODLTA:
    case CL_PARAMETRES_NOYAU:
    case CL_COTE_POSITIONNEMENT_NUL:
    case CL_COTE_POSITIONNEMENT_MOINS:
    case CL_COTE_POSITIONNEMENT_PLUS: ExecuteParNoyau(k); break;
    case CL_PARTNO: TraiteNomPiece(k); break;
    case CL_CYCLE:
        // The kernel's handler runs on the statement first, then CycleCl takes its turn while the
        // command record is still filled.
        ExecuteParNoyau(k);
        CycleCl(k);
        break;
    case CL_SELCTL: TraiteValeurs(k, 8); break;
    case CL_ROTATE: TraiteAxeRotatif(k, 3); break;
    case CL_CLAMP: TraiteBlocageRotatifs(k); break;
    case CL_SELORG: TraiteValeurs(k, 7); break;
    case CL_APPEL_PROGRAMME:
    case CL_NOTE_TRADUCTION: break;
    case CL_TLAXIS: TraiteValeurs(k, 5); break;
    case CL_CUTTER: TraiteGeometrieOutil(k); break;
    case CL_MULTAX: TraiteSortieAxes(k); break;
    case CL_FROM: TraiteDepartCl(k); break;
    case CL_GOTO: TraitePointCl(k); break;
    case CL_ARC: TraiteArcCl(k); break;
    case CL_VECTOR: TraiteVecteur(k); break;
    case CL_FINI:
    case CL_ARCDAT: break;
    default: SignaleCommandeInconnue(k, code); break;
    }
    LibereCommande(k);
}

// A point without tool axis (three or four values) is in the program's frame, which the
// kinematics carries to the machine's with the current rotary axes when the axes are set
// (AxesCibles): it passes unturned here. A tape's programmed rotation was applied once already,
// when the block's values became axis values.
namespace {

// A vector turned by a 3x3 matrix of columns, or left as it is for a point without tool axis
// (three or four values).
void TourneVecteur(const float* m, const float* v, float* out, int nombre)
{
    // The result is built apart, so v and out may be the same array.
    float r[3];
    if (nombre == 3 || nombre == 4) {
        std::memcpy(r, v, sizeof r);
    } else {
        // With columns (0, 1, 0), (-1, 0, 0) and (0, 0, 1), the vector (1, 0, 0) becomes (0, 1,
        // 0).
        for (int j = 0; j < 3; ++j) r[j] = m[j] * v[0] + m[3 + j] * v[1] + m[6 + j] * v[2];
    }
    std::memcpy(out, r, sizeof r);
}

} // namespace

void VecteurOrigine(NoyauAncien& k, const float* v, float* out, int nombre)
{
    TourneVecteur(In(k).origineM, v, out, nombre);
}

// Turns first and shifts after; PointInverseOrigine undoes the two in the opposite order.
void PointOrigine(NoyauAncien& k, const float* v, float* out, int nombre)
{
    VecteurOrigine(k, v, out, nombre);
    for (int j = 0; j < 3; ++j) out[j] += In(k).origineT[j];
}

void VecteurInverseOrigine(NoyauAncien& k, const float* v, float* out, int nombre)
{
    TourneVecteur(In(k).origineN, v, out, nombre);
}

// Gives back the original point when called with the same kind of count as PointOrigine and while
// origineN is the inverse of origineM. The shifted point is kept apart, so v is not changed.
void PointInverseOrigine(NoyauAncien& k, const float* v, float* out, int nombre)
{
    float w[3];
    for (int j = 0; j < 3; ++j) w[j] = v[j] - In(k).origineT[j];
    VecteurInverseOrigine(k, w, out, nombre);
}

// Applies a further rotation to m in place and renews its inverse, so the two stay a pair. When no
// inverse exists a message is shown, but m already holds the new product.
void ComposeOrientation(NoyauAncien& k, float* m, const float* q, float* inverse)
{
    float p[9];
    Mat33Produit(q, m, p); // column by column: m x q
    // The product goes through a separate array because m is also one of its factors.
    std::memcpy(m, p, sizeof p);
    if (Mat33Inverse(m, inverse)) AfficheMessage(k, TextePp(k, PP_ORIGINE_NON_INVERSIBLE));
}
