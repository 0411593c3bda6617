/*
 * Fills the decoder's code, format and G function tables with their defaults, looks rows up in
 * them, and turns queued words into lines of ISO output. Writers such as EcritArc hand words to
 * EcritMot, which holds them in the queue of the shared SortieIso until a negative code closes the
 * block. Closing walks the code table in order-key order, writes each accepted word through
 * TexteMot and FormateNombre, and hands the finished line to EcritLigneIso. Formatting relies on
 * the resolutions CalculeResolutions derives, so these must be computed again after a format's
 * decimals change.
 */
#include "legacy/decoder/CodesDecodeur.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstring>

#include "legacy/decoder/EntiersLus.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RejeuFonctions.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

void Lettres(EntreeCode& e, const char* l)
{
    // snprintf cuts a name to the 11 letters the field can hold, and the length is measured on the
    // stored copy so the two agree.
    std::snprintf(e.lettres, sizeof e.lettres, "%s", l);
    e.nbLettres = int(std::strlen(e.lettres));
}

// The rounding of resolution units: the fraction dropped, then one more when it was above 0.5
// (one less below -0.5); exact halves go toward zero.
int Arrondit(double v)
{
    // Examples: 2.5 gives 2, 2.51 gives 3 and -2.5 gives -2.
    const double e = std::trunc(v);
    const double f = v - e;
    // A count past what an int holds (or none at all) is written as the nearest one.
    if (!(e > double(INT_MIN) && e < double(INT_MAX))) return e < 0.0 ? INT_MIN : (e > 0.0 ? INT_MAX : 0);
    // The strict bounds tested above make this conversion defined and leave room for the step of
    // one below without overflow. A NaN fails both bounds and returns 0.
    int r = int(e);
    if (f > 0.5) ++r;
    if (f < -0.5) --r;
    return r;
}

} // namespace

// Constructor and destructor are defined here because the header only declares EtatDecodeur, and
// the unique_ptr needs the complete type to create and destroy it.
TablesDecodeur::TablesDecodeur() : etat(std::make_unique<EtatDecodeur>()) {}
TablesDecodeur::~TablesDecodeur() = default;

EtatDecodeur& Dec(NoyauAncien& k) { return *k.decodeur.etat; }

// Reads cfg.sortieEnPouces but does not set it, so the unit must be chosen before the call. The
// ISO lines already collected and the numbering state are left as they are.
void DefautsCodesDecodeur(NoyauAncien& k)
{
    TablesDecodeur& t = k.decodeur;
    EtatDecodeur& d = Dec(k);
    const bool pouces = d.cfg.sortieEnPouces != 0;
    // The kernel replays the decoder's function records through the decoder.
    InstalleRejeu(k);
    // Output, time and variants.
    t.sortie.active = 1;
    // An output file still open is closed before its pointer is cleared, otherwise the handle
    // would be lost.
    if (t.sortie.fichier) std::fclose(t.sortie.fichier);
    t.sortie.fichier = nullptr;
    t.sortie.file.clear();
    d.tempsUsinage = 0.0f;
    d.cfg.varianteOkuma = d.cfg.varianteCincinnati = 0;
    for (int& m : d.in.modesRotatifs) m = 0;
    d.cfg.limitesCompensation[0] = 90.0f;
    d.cfg.limitesCompensation[1] = 179.0f;
    d.cfg.limitesCompensation[2] = pouces ? 0.00008f : 0.002f;
    d.cfg.limitesCompensation[3] = 180.0f;
    d.in.modeCentreSortie = 0;
    d.tr.modeCentre = 1;
    // The code table: free entries, then the 31 default words.
    for (EntreeCode& e : t.codes) {
        e.fonction = -2;
        e.nombre = 1;
        e.groupesG = 0;
        e.suivant = -1;
    }
    // The G word has order key 0, so it leads the block, and it may appear five times in one
    // block.
    Lettres(t.codes[0], "G");
    t.codes[0].fonction = 0;
    t.codes[0].format = 0;
    t.codes[0].nombre = 5;
    t.codes[0].parametre = 0;
    static const char* axes[9] = {"X", "Y", "Z", "A", "B", "C", "U", "V", "W"};
    for (int i = 0; i < 9; ++i) {
        Lettres(t.codes[1 + i], axes[i]);
        t.codes[1 + i].format = 1;
        t.codes[1 + i].parametre = 1 + i;
    }
    static const char* centres[3] = {"I", "J", "K"};
    for (int i = 0; i < 3; ++i) {
        Lettres(t.codes[10 + i], centres[i]);
        t.codes[10 + i].fonction = 11 + i;
        t.codes[10 + i].format = 1;
        t.codes[10 + i].parametre = 10 + i;
    }
    static const char* secondaires[18] = {"A1", "B1", "C1", "A2", "B2", "C2", "A3", "B3", "C3",
                                          "X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3"};
    for (int i = 0; i < 18; ++i) {
        Lettres(t.codes[13 + i], secondaires[i]);
        t.codes[13 + i].parametre = 10 + i;
    }
    t.nbCodes = 31;
    d.cfg.codeSansLettres = -1;
    // Formats.
    for (FormatMot& f : t.formats) f = FormatMot{1, 0, 0, 4, 3, 0, 0, 1.0f, 0, 99};
    // Without a point and without decimals the resolution becomes 1, so a G value of 1 is written
    // as "1".
    t.formats[0].point = 0;
    t.formats[0].chiffresEntiers = 2;
    t.formats[0].chiffresDecimaux = 0;
    t.formats[1].chiffresEntiers = 5;
    // Whole values drop their point in this format: 12 gives "12" and not "12.", while 12.5 gives
    // "12.5".
    t.formats[1].zeroEntier = 1;
    // G functions, with their default groups.
    for (FonctionG& g : t.fonctionsG) g = FonctionG{};
    struct {
        int bit;
        int debut, fin;
    } const groupes[] = {{13, 2, 3},     {13, 12, 13},   {3, 4, 4},      {2, 16, 16},    {1, 17, 19},   {14, 22, 25},
                         {15, 31, 32},   {16, 33, 33},   {17, 34, 34},   {18, 35, 35},   {19, 36, 36},  {20, 37, 37},
                         {11, 38, 38},   {21, 39, 39},   {9, 41, 42},    {9, 47, 47},    {22, 48, 48},  {23, 50, 50},
                         {24, 63, 63},   {0, 72, 76},    {0, 80, 89},    {0, 157, 159},  {0, 180, 189}, {4, 77, 77},
                         {5, 79, 79},    {8, 92, 92},    {29, 94, 94},   {30, 95, 95},   {10, 99, 99},  {12, 100, 100},
                         {25, 102, 113}, {26, 131, 140}, {26, 151, 151}, {27, 142, 142}, {28, 160, 169}};
    // Ranges that share a bit form one group: entries 2 to 3 and 12 to 13 all get 1 << 13. Entries
    // 17 to 19 get mask 2, and entries in no range keep mask 0.
    for (const auto& g : groupes)
        for (int f = g.debut; f <= g.fin; ++f) t.fonctionsG[f].groupesG = 1 << g.bit;
    for (auto& tr : d.cfg.triplets) tr[0] = tr[1] = tr[2] = -1;
    for (float& m : d.cfg.reelsM) m = -2.0f;
    for (int& e : d.cfg.entiers) e = -1;
    for (DeclarationVariable& v : d.cfg.declarations) v = DeclarationVariable{};
    // Axis travel wide open.
    for (int r = 0; r < 30; ++r) {
        k.machine.limitesMin[r] = -100000.0f;
        k.machine.limitesMax[r] = 100000.0f;
    }
    // Comment delimiters of macro headers.
    d.cfg.caracteresCommentaires[0] = '(';
    d.cfg.caracteresCommentaires[1] = ')';
    for (int i = 2; i < 6; ++i) d.cfg.caracteresCommentaires[i] = 0;
    d.cfg.caracteresExpression[0] = d.cfg.caracteresExpression[1] = d.cfg.caracteresExpression[2] = 0;
    d.cfg.crochetsAppel[0] = d.cfg.crochetsAppel[1] = 0;
    d.cfg.nbMotsCommentaires = 0;
    for (int r = 0; r <= 30; ++r) t.resolutions[r] = 1000.0f;
    // Comes last because it reads the decimals of the formats and the centre output mode set
    // above.
    CalculeResolutions(k);
}

void CalculeResolutions(NoyauAncien& k)
{
    // Three decimals give 1000; a negative count of decimals is taken as none and gives 1.
    for (FormatMot& f : k.decodeur.formats) f.resolution = float(std::pow(10.0, std::max(0, f.chiffresDecimaux)));
    Interpreteur& in = Dec(k).in;
    // This is a copy made at the time of the call, not a link: a later change to the FN_XX scale
    // does not reach FN_II by itself.
    if (in.modeCentreSortie == 0) Dec(k).tr.echellesCodes[FN_II] = Dec(k).tr.echellesCodes[FN_XX];
}

// Builds the index by counting sort: rows are counted per first byte, the counts are summed into
// starting places, then row numbers are dropped in ascending order, which keeps table order within
// a letter. With rows G, X, Y, the G rows start at 0, the X rows at 1 and the Y rows at 2.
void IndexeLettres(const TablesDecodeur& t, IndexLettres& x)
{
    const int n = std::min(std::max(t.nbCodes, 0), NB_CODES_DECODEUR);
    if (x.nombre == n) {
        int ecart = 0;
        // The differences of all first letters are gathered with OR, so zero means the index still
        // fits. Changes to later letters do not matter, since the index holds row numbers.
        for (int r = 0; r < n; ++r) ecart |= x.premieres[r] ^ t.codes[r].lettres[0];
        if (ecart == 0) return;
    }
    x.nombre = n;
    for (int r = 0; r < n; ++r) x.premieres[r] = t.codes[r].lettres[0];
    int compte[257] = {};
    // The unsigned conversion keeps letters above 127 from becoming negative indexes. Counts are
    // stored one place up so that the running sum gives the start of each byte's rows.
    for (int r = 0; r < n; ++r) ++compte[static_cast<unsigned char>(t.codes[r].lettres[0]) + 1];
    x.debut[0] = 0;
    for (int c = 0; c < 256; ++c) x.debut[c + 1] = int16_t(x.debut[c] + compte[c + 1]);
    int place[256];
    for (int c = 0; c < 256; ++c) place[c] = x.debut[c];
    for (int r = 0; r < n; ++r) x.lignes[place[static_cast<unsigned char>(t.codes[r].lettres[0])]++] = int16_t(r);
}

// The first matching row settles the answer: when its name begins with "?", a later row with the
// same function is not looked at.
int FonctionDefinie(NoyauAncien& k, int fonction)
{
    const TablesDecodeur& t = k.decodeur;
    for (int i = 0; i < t.nbCodes; ++i)
        if (t.codes[i].fonction == fonction) return t.codes[i].lettres[0] == '?' ? -2 : i;
    return -1;
}

// The pointer leads into the code table itself, so its text changes with the table. Null covers
// both a missing function and one whose name begins with "?".
const char* NomCodeFonction(NoyauAncien& k, int fonction)
{
    const int i = FonctionDefinie(k, fonction);
    return i >= 0 ? k.decodeur.codes[i].lettres : nullptr;
}

int FonctionCode(NoyauAncien& k, int ligne)
{
    // A number outside the table is returned unchanged. The limit is the table's capacity, not the
    // count of rows in use.
    if (ligne < 0 || ligne >= NB_CODES_DECODEUR) return ligne;
    return k.decodeur.codes[ligne].fonction;
}

int FonctionLettre(char lettre)
{
    static const char lettres[] = "ABCIJKDEFGHLMNOPQRSTUVWXYZ";
    const char* p = lettre ? std::strchr(lettres, lettre) : nullptr;
    return p ? 601 + int(p - lettres) : -1;
}

void LongueursNomsMots(NoyauAncien& k)
{
    TablesDecodeur& t = k.decodeur;
    for (int i = 0; i < t.nbCodes; ++i)
        t.codes[i].nbLettres = int(strnlen(t.codes[i].lettres, sizeof t.codes[i].lettres));
}

// The resolution is an output when code is positive and an input otherwise: code 0 scales by
// whatever the caller put there. A positive code without a usable row falls back to 1.
int FormateValeur(NoyauAncien& k, int code, float valeur, float* resolution)
{
    if (code > 0) {
        *resolution = 1.0f;
        const int i = FonctionDefinie(k, code);
        if (i >= 0) *resolution = k.decodeur.formats[IndiceFormat(k.decodeur.codes[i].format)].resolution;
    }
    return Arrondit(double(valeur) * double(*resolution));
}

void FormateNombre(NoyauAncien& k, int format, float valeur, std::string& out)
{
    const FormatMot& f = k.decodeur.formats[format >= 0 && format < NB_FORMATS_DECODEUR ? format : 0];
    // Digit counts past what a float writes pad nothing more.
    const int d = std::min(f.chiffresDecimaux, 64), e = std::min(f.chiffresEntiers, 64);
    float r = f.resolution;
    // Code 0 makes FormateValeur use the resolution already in r.
    const int compte = FormateValeur(k, 0, valeur, &r);
    // The whole part is taken from the rounded count, not from the value, so a carry is right:
    // 1.9996 at 1000 counts 2000 and is written with whole part 2. The sign below follows the
    // count too, so -0.0004 gets no minus.
    const int q = EntierLu(double(compte) / double(r), 0);
    out.clear();
    if (compte < 0)
        out += '-';
    else if (f.signePlus == 1)
        out += '+';
    std::string chiffres = std::to_string(std::llabs(q));
    if (f.zerosTete == 1)
        while (int(chiffres.size()) < e) chiffres.insert(chiffres.begin(), '0');
    // Without a point the count of resolution units is the text: 12.5 with three decimals becomes
    // "12500". A format with no whole digits stops after the sign.
    if (f.point < 1) {
        if (e <= 0) return;
        if (compte == 0) {
            out += '0';
            if (f.zerosQueue == 1) out.append(size_t(std::max(0, d)), '0');
            return;
        }
        std::string c = std::to_string(std::llabs(compte));
        while (int(c.size()) < d) c.insert(c.begin(), '0');
        // The count is padded to the number of decimals first, then gets a zero for the whole
        // part: 0.005 with three decimals goes from "5" to "005" to "0005".
        if (q == 0 && compte > 0) c.insert(c.begin(), '0');
        out += c;
        return;
    }
    out += chiffres;
    // Remembers where the point goes so that it can be taken off again when no fraction follows.
    const size_t avantSigne = out.size();
    out += f.point == 2 ? ',' : '.';
    if (d <= 0) return;
    // Wide: the whole part times the resolution can pass an int where the count does not.
    const long long fraction = std::llabs(compte - static_cast<long long>(double(q) * std::trunc(double(r))));
    if (fraction == 0) {
        if (f.zeroEntier || q == 0) out.resize(avantSigne);
        return;
    }
    // Zeros on the left keep the decimal place, those on the right are removed unless the format
    // asks for them: 0.05 with three decimals goes from "50" to "050" to "05", or stays "050" with
    // zerosQueue.
    std::string t = std::to_string(fraction);
    while (int(t.size()) < d) t.insert(t.begin(), '0');
    if (!(f.zerosQueue == 1 && int(t.size()) <= d))
        while (!t.empty() && t.back() == '0') t.pop_back();
    out += t;
}

void TexteMot(NoyauAncien& k, int slot, float valeur, std::string& out)
{
    const EntreeCode& e = k.decodeur.codes[slot];
    std::string n;
    FormateNombre(k, e.format, valeur, n);
    out = std::string(e.lettres) + n;
}

void DebutLigneIso(NoyauAncien& k)
{
    SortieIso& s = k.decodeur.sortie;
    s.ligne.clear();
    if (!s.active) return;
    // The first active skip mark alone begins the line, ahead of the block number.
    for (int i = 0; i < 20; ++i)
        if (s.sautsActifs[i]) {
            s.ligne = s.sauts[i];
            break;
        }
    if (!s.numerotation) return;
    // The counter restarts after `pas` lines, so with pas 3 the first, fourth and seventh lines
    // are numbered. The increment is added before writing, so the stored number must start one
    // increment below the first one wanted.
    if (++s.compteurBlocs == 1) {
        s.numero += s.increment;
        if (s.numero > 32000 || s.numero < INT_MIN) s.numero = 0;
        s.ligne += "N" + std::to_string(s.numero);
    }
    if (s.compteurBlocs >= s.pas) s.compteurBlocs = 0;
}

void EcritLigneIso(NoyauAncien& k)
{
    SortieIso& s = k.decodeur.sortie;
    if (!s.active) {
        s.ligne.clear();
        return;
    }
    s.lignes.push_back(s.ligne);
    if (s.fichier) std::fprintf(s.fichier, "%s\n", s.ligne.c_str());
    ++s.nbLignes;
}

// A code of 0 or more queues a word; a negative code empties the queue into one line. Words come
// out by the order keys of their rows and, within a row, in queue order. Words whose code no
// visited row carries are dropped.
void EcritMot(NoyauAncien& k, int code, float valeur, int genre)
{
    TablesDecodeur& t = k.decodeur;
    SortieIso& s = t.sortie;
    if (!s.active) return;
    if (code >= 0) {
        if ((code == 0 || code == 1) && EntierEgal(valeur, -2)) return;
        const MotFile m{code, valeur, genre == 2 ? 0 : genre};
        // A word asked for first is stored as plain genre 0, since its place already expresses the
        // request. At the other end, words beyond a queue of 100 are dropped.
        if (genre == 2)
            s.file.insert(s.file.begin(), m);
        else if (s.file.size() < 100)
            s.file.push_back(m);
        return;
    }
    if (s.file.empty()) return;
    for (int i = 0; i < t.nbCodes; ++i) t.codes[i].ecrits = 0;
    // The swap empties the queue while the old content is being read, so words held back below can
    // be queued for the next block.
    s.vidage.swap(s.file);
    s.file.clear();
    int c23 = 0, c4 = 0;
    for (const MotFile& m : s.vidage) {
        if (m.genre == 2 || m.genre == 3) ++c23;
        if (m.genre == 4) ++c4;
    }
    bool ligne = false;
    int derniere = -1;
    for (;;) {
        int choisie = -1;
        for (int i = 0; i < t.nbCodes; ++i) {
            const int p = t.codes[i].parametre;
            // The strict comparison moves past each key once; of two rows with the same key, the
            // earlier is the one visited.
            if (p > derniere && p < 1000 && (choisie < 0 || p < t.codes[choisie].parametre)) choisie = i;
        }
        if (choisie < 0) break;
        EntreeCode& e = t.codes[choisie];
        derniere = e.parametre;
        if (e.nombre <= 0) continue;
        for (const MotFile& m : s.vidage) {
            if (m.code != e.fonction) continue;
            // Words that wait for a later block: genre 1 without a movement, genre 3 without a
            // genre 4, genre 4 without a genre 2 or 3, and words past the row's allowance. A sixth
            // G word with an allowance of five goes to the next block.
            if ((s.mouvementBloc == 0 && m.genre == 1) || (c4 == 0 && m.genre == 3) || (c23 == 0 && m.genre == 4) ||
                e.ecrits >= e.nombre) {
                s.file.push_back(m);
                continue;
            }
            if (!ligne) {
                DebutLigneIso(k);
                ligne = true;
            }
            // Function 53 opens a line but adds no text to it.
            if (e.fonction != 53) {
                std::string mot;
                TexteMot(k, choisie, m.valeur, mot);
                s.ligne += mot;
                ++e.ecrits;
            }
        }
    }
    if (ligne) EcritLigneIso(k);
    s.vidage.clear();
}

void EcritMotBloc(NoyauAncien& k, int index, float valeur, int drapeau)
{
    if (index < 0) {
        FinBlocIso(k);
        return;
    }
    // The index is the code function of the word: 0 the G word, 2 to 10 the axes X to W.
    EcritMot(k, index, valeur, drapeau == 2 ? 2 : 0);
}

int FinBlocIso(NoyauAncien& k)
{
    EcritMot(k, -1, 0.0f, 0);
    return 0;
}

int ValeurEnPas(NoyauAncien& k, int registre, float valeur, float* facteur)
{
    const float f = registre >= 1 && registre <= 30 ? k.decodeur.resolutions[registre] : 1.0f;
    if (facteur) *facteur = f;
    const double v = double(valeur) * double(f);
    // The halves are settled here, away from zero: 2.5 becomes 3, where Arrondit alone would give
    // 2. Arrondit then receives a whole number and only has to keep it within an int.
    return Arrondit(v < 0.0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

void EcritAvanceMouvement(NoyauAncien& k)
{
    const EtatMachineNoyau& e = k.etat;
    if (e.mode == MODE_RAPIDE) return;
    const float avance = e.genreAvance == 1 ? e.avances[1] : e.avances[0];
    // The previous feed is compared but not updated here.
    if (avance != e.avancePrecedente) EcritMot(k, 957, avance, 0);
}

void EcritArc(NoyauAncien& k)
{
    const EtatMachineNoyau& e = k.etat;
    const float* centre = e.cercle + 0;
    const float* debut = e.cercle + 4;
    const float* fin = e.cercle + 7;
    const float* normale = e.cercle + 10;
    int plan = -1, sens = 1;
    for (int i = 0; i < 3 && plan < 0; ++i) {
        if (normale[i] > 0.999f) plan = i, sens = 1;
        if (normale[i] < -0.999f) plan = i, sens = -1;
    }
    if (plan < 0) {
        JournalFormat(k, "%s", TexteMsgMenu(k, MNU_PLAN_ARC_INCONNU));
        return;
    }
    const TablesDecodeur& t = k.decodeur;
    const int g = e.sensArc == 3 ? 3 : 2;
    // A normal pointing the negative way shows the arc from its other side, so 2 and 3 change
    // places through 5 - g.
    const int gEcrit = sens > 0 ? g : 5 - g;
    EcritMot(k, 0, t.fonctionsG[gEcrit].numero, 0);
    for (int i = 0; i < 3; ++i) {
        if (i == plan) continue;
        EcritMot(k, 2 + i, fin[i] / t.uniteLongueur, 0);
        EcritMot(k, 11 + i, (centre[i] - debut[i]) / t.uniteLongueur, 0);
    }
}
