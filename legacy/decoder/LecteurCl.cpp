/*
 * Reads a binary or text tool-path file record by record, turns its records into decoder commands
 * and runs them, writing matching APT lines to the console and a listing. ExecuteFichierCl drives
 * the loop: LitEnregistrementCl reads a record's header and fills the word buffer,
 * LitInstructionCl passes the buffer to the converter for the record type, and ExecuteCommande
 * runs any command that results. The shared state is the FichierCl and the CommandeCl held by the
 * decoder. The fields suite, indice and unitesGardees carry a point list from one call or record
 * to the next, while etatArc tracks an arc gathered over several records. OuvreFichierCl must come
 * first, since it resets most of that state.
 */
#include "legacy/decoder/LecteurCl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "legacy/decoder/CommandesCl.h"
#include "legacy/decoder/EcrituresTrajet.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/RapportDecodeur.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// The word buffer holds at most one 16-bit record and the units kept from the one before.
constexpr size_t TAILLE_TAMPON = 2 * 65536;

FichierCl& F(NoyauAncien& k) { return Dec(k).cl; }
CommandeCl& Cmd(NoyauAncien& k) { return Dec(k).commande; }

uint16_t Inverse16(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }
uint32_t Inverse32(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24); }

// The buffer is a byte array, so the unit is copied out with memcpy instead of being read through
// a cast pointer, which could be misaligned. Bytes are swapped only when inverseOctets is set.
uint32_t Unite(NoyauAncien& k, const unsigned char* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return F(k).inverseOctets ? Inverse32(v) : v;
}

// The reading stops: the file's end is taken as reached.
void Arrete(NoyauAncien& k) { F(k).finFichier = 1; }

// The file ends: between two records, the end of the program; inside a record (its header
// announced more than the file holds), an error of the run.
void FinDuFichier(NoyauAncien& k)
{
    FichierCl& f = F(k);
    // Testing finFichier first keeps an end already recorded from being reported a second time.
    if (!f.finFichier && !f.entreEnregistrements)
        SignaleMessageFormat(k, 3, "%s %d", TexteMsgMenu(k, MNU_FICHIER_CL_COUPE), f.sequenceAttendue);
    Arrete(k);
}

// A length that does not fit what is left: reported, the reading stops.
void Refuse(NoyauAncien& k, long longueur)
{
    SignaleMessageFormat(k, 3, "%s %ld", TexteMsgMenu(k, MNU_LONGUEUR_CL_INVALIDE), longueur);
    Arrete(k);
}

// Fills the whole buffer or returns false with the reading stopped. A request for 0 bytes succeeds
// without touching the file.
bool Lit(NoyauAncien& k, void* tampon, size_t n)
{
    FichierCl& f = F(k);
    if (n == 0) return true;
    if (!f.fichier) {
        Arrete(k);
        return false;
    }
    const size_t lus = std::fread(tampon, 1, n, f.fichier);
    if (lus != n) {
        // A field that is partly there means a cut file, even at a point where a clean end was
        // allowed; clearing the flag makes FinDuFichier report it.
        if (lus > 0) f.entreEnregistrements = 0;
        FinDuFichier(k);
        return false;
    }
    // Once a read has succeeded the position is inside a record, so an end met from here on is an
    // error.
    f.entreEnregistrements = 0;
    return true;
}

// The next character of the text layout; 0 at the end.
int Caractere(NoyauAncien& k)
{
    const int c = std::fgetc(F(k).fichier);
    if (c == EOF) {
        FinDuFichier(k);
        return 0;
    }
    return c;
}

// Reports the message with the expected sequence number, then stops both the trace and the
// reading, because the position in the text can no longer be relied on.
void TexteInvalide(NoyauAncien& k, int message)
{
    SignaleMessageFormat(k, 3, "%s %d", TexteMsgMenu(k, message), F(k).sequenceAttendue);
    ArreteTrace(k);
    Arrete(k);
}

// n characters of the text layout (not counting line ends).
bool Caracteres(NoyauAncien& k, char* out, int n)
{
    for (int i = 0; i < n; ++i) {
        int c = Caractere(k);
        while (c == '\n' || c == '\r') c = Caractere(k);
        if (c == 0) return false;
        out[i] = char(c);
    }
    return true;
}

// The next field character of the text layout, passing line ends and ';'.
int Champ(NoyauAncien& k, bool passePointVirgule)
{
    for (;;) {
        const int c = Caractere(k);
        if (c == 0) return 0;
        if (c == '\n' || c == '\r' || (passePointVirgule && c == ';')) continue;
        // Cleared only for a real field character, so line ends or ';' left after the last record
        // do not turn a normal end into a cut record.
        F(k).entreEnregistrements = 0;
        return c;
    }
}

// Passes n bytes in the binary layouts. In the text layout n stands for whole 8-byte words, so n /
// 8 fields are passed: 16 passes two fields, while 2 or 4 passes none. Callers can therefore use
// the binary sizes for both.
void SauteCl(NoyauAncien& k, long n)
{
    FichierCl& f = F(k);
    if (f.disposition != 4) {
        // A seek beyond the end of the file normally succeeds, so a shortage appears at the next
        // read rather than here.
        if (n > 0 && std::fseek(f.fichier, n, SEEK_CUR) != 0) Arrete(k);
        return;
    }
    for (long w = 0; w < n / 8 && !f.finFichier; ++w) {
        const int c = Champ(k, true);
        char t[24];
        // The letter sets how many characters follow it: 6 for A, 22 for F, 10 for I. These widths
        // must agree with those in LitMotsCl.
        if (c == 'A')
            Caracteres(k, t, 6);
        else if (c == 'F')
            Caracteres(k, t, 22);
        else if (c == 'I')
            Caracteres(k, t, 10);
        else if (c != 0)
            TexteInvalide(k, MNU_CARACTERE_CL_INVALIDE);
    }
}

// The field has no terminator in the file, so it is copied into a zero-filled buffer to stop
// strtol at its end; n must stay below 24.
long EntierTexte(const char* t, int n)
{
    char b[24] = {};
    std::memcpy(b, t, size_t(n));
    return std::strtol(b, nullptr, 10);
}

// One 16-bit field of the binary layouts, or one integer field of the text layout.
long LitChampCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    if (f.disposition == 4) {
        const int c = Champ(k, true);
        char t[10];
        // Header fields of the text layout have to be integers. Another letter stops the reading;
        // the 0 returned then is no real value, which is why callers test finFichier after reading
        // fields.
        if (c != 'I') {
            if (c != 0) TexteInvalide(k, MNU_TEXTE_CL_ATTENDU);
            return 0;
        }
        if (!Caracteres(k, t, 10)) return 0;
        return EntierTexte(t, 10);
    }
    uint16_t v = 0;
    if (!Lit(k, &v, 2)) return 0;
    return f.inverseOctets ? Inverse16(v) : v;
}

// Stores the high half first, the order in which ReelCl joins the two units again, whatever the
// byte order of the machine.
void EcritMotDouble(unsigned char* mot, double v)
{
    uint64_t b;
    std::memcpy(&b, &v, 8);
    const uint32_t haut = uint32_t(b >> 32), bas = uint32_t(b);
    std::memcpy(mot, &haut, 4);
    std::memcpy(mot + 4, &bas, 4);
}

// The words of a record: `octets` bytes (binary) or the words up to ';' (text), appended at
// the byte position `debut` of the buffer; false when they do not fit.
bool LitMotsCl(NoyauAncien& k, size_t debut, long octets)
{
    FichierCl& f = F(k);
    // Keeps the first debut bytes, the units left from the previous record, and drops the rest.
    // With debut 0 the buffer starts afresh.
    f.mots.resize(debut);
    if (f.disposition != 4) {
        if (octets < 0 || debut + size_t(octets) > TAILLE_TAMPON) {
            Refuse(k, octets);
            return false;
        }
        f.mots.resize(debut + size_t(octets));
        return Lit(k, f.mots.data() + debut, size_t(octets));
    }
    for (;;) {
        const int c = Champ(k, false);
        if (c == 0) return false;
        // In the text layout the ';' alone ends the record; the octets argument is not used there.
        if (c == ';') return true;
        if (f.mots.size() + 8 > TAILLE_TAMPON) {
            Refuse(k, long(f.mots.size()));
            return false;
        }
        unsigned char mot[8];
        if (c == 'A') {
            char t[6];
            if (!Caracteres(k, t, 6)) return false;
            std::memcpy(mot, t, 6);
            // Two blanks fill the word to 8 bytes. EbcdicVersAscii leaves these two positions out
            // again.
            mot[6] = mot[7] = ' ';
        } else if (c == 'F') {
            char t[22];
            if (!Caracteres(k, t, 22)) return false;
            // Of the 22 characters, the first is the sign, the next eight are decimals after "0."
            // and the last five are the power of ten. The 5e-9 is half a unit of the eighth
            // decimal. Digits 25000000 with exponent 2 give 0.250000005 * 100 = 25.0000005, which
            // becomes 25 as a float.
            const double signe = t[0] == '-' ? -1.0 : 1.0;
            char m[16] = "0.";
            std::memcpy(m + 2, t + 1, 8);
            double v = std::strtod(m, nullptr) + 5e-9;
            v *= std::pow(10.0, double(EntierTexte(t + 17, 5)));
            EcritMotDouble(mot, signe * v);
        } else if (c == 'I') {
            char t[10];
            if (!Caracteres(k, t, 10)) return false;
            // A zero high unit is what EstMotCle looks for, so a non-zero integer of the text
            // layout is later taken as a key word, and ReelCl gives 0 for it.
            const uint32_t zero = 0, n = uint32_t(int32_t(EntierTexte(t, 10)));
            std::memcpy(mot, &zero, 4);
            std::memcpy(mot + 4, &n, 4);
        } else {
            TexteInvalide(k, MNU_CARACTERE_CL_INVALIDE);
            return false;
        }
        f.mots.insert(f.mots.end(), mot, mot + 8);
    }
}

// Advances the instruction count, and with garde set also records it as the last instruction. A
// statement listed on two lines calls it with 1 then 0: from 10, the count goes to 12 while
// derniereInstruction stays at 11.
void CompteInstruction(NoyauAncien& k, int garde)
{
    FichierCl& f = F(k);
    ++f.compteurInstructions;
    if (garde) f.derniereInstruction = f.compteurInstructions;
}

// A word is two 4-byte units; an odd unit at the end is not counted.
int NbMots(NoyauAncien& k) { return F(k).nbUnites / 2; }
// The pointer holds only until the buffer is resized, and i must be below NbMots.
const unsigned char* Mot(NoyauAncien& k, int i) { return F(k).mots.data() + size_t(i) * 8; }

// A key word has a high unit of 0 or 0x6C000000 and a non-zero number in the low unit. The second
// test keeps a real 0.0, whose two units are both 0, from passing as a key word.
bool EstMotCle(NoyauAncien& k, const unsigned char* mot)
{
    const uint32_t haut = Unite(k, mot);
    return (haut == 0 || haut == 0x6C000000u) && Unite(k, mot + 4) != 0;
}
int NumeroMotCle(NoyauAncien& k, const unsigned char* mot) { return int(Unite(k, mot + 4)); }

// Adds one entry to the command: a key word number with value 0, or number 0 with a real value.
// Entries beyond NB_MOTS_COMMANDE are dropped without a message.
void AjouteValeur(NoyauAncien& k, int mot, float v)
{
    CommandeCl& c = Cmd(k);
    if (c.nbMots >= NB_MOTS_COMMANDE) return;
    c.mots[c.nbMots] = mot;
    c.valeurs[c.nbMots] = v;
    ++c.nbMots;
}

// Formats 1, 3 or 4 values; any other n reads six. The format must contain the same number of
// conversions, and v must hold that many floats.
std::string Format(const char* format, const float* v, int n)
{
    char t[200];
    switch (n) {
    case 1: std::snprintf(t, sizeof t, format, double(v[0])); break;
    case 3: std::snprintf(t, sizeof t, format, double(v[0]), double(v[1]), double(v[2])); break;
    case 4: std::snprintf(t, sizeof t, format, double(v[0]), double(v[1]), double(v[2]), double(v[3])); break;
    default:
        std::snprintf(t, sizeof t, format, double(v[0]), double(v[1]), double(v[2]), double(v[3]), double(v[4]),
                      double(v[5]));
        break;
    }
    return t;
}

// The text of words (at most 6 characters of each), converted and without trailing blanks.
std::string TexteMots(NoyauAncien& k, int debut, int fin)
{
    std::string t;
    for (int i = debut; i < fin; ++i) t.append(reinterpret_cast<const char*>(Mot(k, i)), 8);
    EbcdicVersAscii(k, t);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// Converts a post-processor statement, whose subtype is the command code. The class given by
// NomCode decides how the words are read: 2 takes them as one text, 3 takes a first word of text
// and then values, and the others take values and key words only.
void ConvertitPostProcesseurCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    CommandeCl& c = Cmd(k);
    c.texte.clear();
    char nom[16];
    int classe = 1;
    // A code without a name yields no line, no count and no command code.
    if (NomCode(k, f.sousType, nom, &classe)) return;
    c.code = f.sousType;
    CompteInstruction(k, 1);
    std::string ligne = nom;
    int i = f.indice / 2;
    const int n = NbMots(k);
    if (i < n) {
        if (classe == 2) {
            // In layout 5 the text begins one word later.
            const std::string t = TexteMots(k, i + (f.disposition == 5 ? 1 : 0), n);
            CopieBornee(c.texte, t, TAILLE_TEXTE_COMMANDE);
            ligne += " " + c.texte;
        } else {
            ligne += " / ";
            bool premier = true;
            if (classe == 3) {
                std::string t = TexteMots(k, i, i + 1);
                // Only the part before a comma belongs to the text.
                const size_t v = t.find(',');
                if (v != std::string::npos) t.resize(v);
                while (!t.empty() && t.back() == ' ') t.pop_back();
                CopieBornee(c.texte, t, TAILLE_TEXTE_COMMANDE);
                ligne += t;
                premier = false;
                ++i;
            }
            for (; i < n; ++i) {
                const unsigned char* m = Mot(k, i);
                std::string mot;
                if (EstMotCle(k, m)) {
                    char nomMot[12];
                    // A key word without a name is left out of both the line and the command, so
                    // the two stay in step.
                    if (NomMotCle(k, NumeroMotCle(k, m), nomMot)) continue;
                    mot = nomMot;
                    AjouteValeur(k, NumeroMotCle(k, m), 0.0f);
                } else {
                    char t[32];
                    const float v = ReelCl(k, m);
                    std::snprintf(t, sizeof t, "%6.3f", double(v));
                    mot = t;
                    AjouteValeur(k, 0, v);
                }
                if (!premier) ligne += " , ";
                ligne += mot;
                premier = false;
            }
        }
    }
    EcritLigneApt(k, ligne.c_str());
}

// Converts the tool statements. Only CUTTER sets a command code here; the two tolerances are
// written to the listing and counted.
void ConvertitOutilCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    CommandeCl& c = Cmd(k);
    const int n = NbMots(k);
    const float v0 = f.indice / 2 < n ? ReelCl(k, Mot(k, f.indice / 2)) : 0.0f;
    switch (f.sousType) {
    case 6: {
        c.code = CL_CUTTER;
        float v[7] = {};
        // The command takes every word present, up to its own limit, while the two listing lines
        // show seven values. Missing ones print as 0 because v starts zeroed.
        for (int i = f.indice / 2, j = 0; i < n; ++i, ++j) {
            const float x = ReelCl(k, Mot(k, i));
            AjouteValeur(k, 0, x);
            if (j < 7) v[j] = x;
        }
        EcritLigneApt(k, Format("CUTTER %5.3f,   %5.3f,   %5.3f,   %5.3f", v, 4).c_str());
        EcritLigneApt(k, Format("       %5.3f,   %5.3f,   %5.3f", v + 4, 3).c_str());
        CompteInstruction(k, 1);
        CompteInstruction(k, 0);
        break;
    }
    case 4:
        EcritLigneApt(k, Format("INTOL  / %5.3f", &v0, 1).c_str());
        CompteInstruction(k, 1);
        break;
    case 5:
        EcritLigneApt(k, Format("OUTTOL / %5.3f", &v0, 1).c_str());
        CompteInstruction(k, 1);
        break;
    default: SignaleMessageFormat(k, 2, "%s %d", TextePp(k, PP_SOUS_TYPE_OUTIL_INCONNU), f.sousType); break;
    }
}

// Converts the multi-axis switch, the units and the tool axis. UNITS only writes a line and sets
// no command code.
void ConvertitMultaxCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    CommandeCl& c = Cmd(k);
    const int n = NbMots(k);
    const int i = f.indice / 2;
    switch (f.sousType) {
    case 2: {
        CompteInstruction(k, 1);
        c.code = CL_MULTAX;
        const int mot = i < n && EstMotCle(k, Mot(k, i)) ? NumeroMotCle(k, Mot(k, i)) : 0;
        // Key words 1 and 71 switch multi-axis on; anything else, including a missing word,
        // switches it off. The flag changes the size of a point in ConvertitMouvementCl from three
        // words to six, so it must be set before the points are converted.
        if (mot == 1 || mot == 71) {
            f.multiAxes = 1;
            AjouteValeur(k, 71, 0.0f);
            EcritLigneApt(k, "MULTAX / ON ");
        } else {
            f.multiAxes = 0;
            AjouteValeur(k, 72, 0.0f);
            EcritLigneApt(k, "MULTAX / OFF");
        }
        break;
    }
    case 9: {
        const int mot = i < n && EstMotCle(k, Mot(k, i)) ? NumeroMotCle(k, Mot(k, i)) : 0;
        EcritLigneApt(k, mot == 171   ? "UNITS  / MM"
                         : mot == 172 ? "UNITS  / CM"
                         : mot == 173 ? "UNITS  / INCH"
                         : mot == 174 ? "UNITS  / FT"
                                      : "UNITS  / ? ");
        break;
    }
    case 1: {
        // The axis is read from the start of the buffer and needs three words, the first of them
        // not a key word; otherwise nothing is made.
        if (n < 3 || EstMotCle(k, Mot(k, 0))) break;
        c.code = CL_TLAXIS;
        float v[3];
        for (int j = 0; j < 3; ++j) AjouteValeur(k, 0, v[j] = ReelCl(k, Mot(k, j)));
        EcritLigneApt(k, Format("TLAXIS   %5.3f,   %5.3f,   %5.3f", v, 3).c_str());
        break;
    }
    default: SignaleMessageFormat(k, 2, "%s %d", TextePp(k, PP_SOUS_TYPE_MULTAX_INCONNU), f.sousType); break;
    }
}

// Takes the circle that announces an arc and makes no command itself. The seven values from
// premier on are the centre, the axis and the radius, so at least 12 words are needed, or 13 in
// layout 5.
void ConvertitCercleCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    const int n = NbMots(k);
    const int premier = f.disposition == 5 ? 6 : 5;
    if (f.sousType != 2 || n < 2 || NumeroMotCle(k, Mot(k, 1)) != 4 || n < premier + 7) {
        AfficheMessage(k, TextePp(k, PP_CERCLE_NON_CANONIQUE));
        return;
    }
    float v[7];
    for (int j = 0; j < 7; ++j) v[j] = ReelCl(k, Mot(k, premier + j));
    if (f.sortieArcs) {
        for (int j = 0; j < 3; ++j) f.centre[j] = v[j], f.axe[j] = v[3 + j];
        f.rayon = v[6];
        // State 1 means a circle is known and its start point is awaited; 2 means points are being
        // gathered; 0 means no arc. A radius on or outside the limits gives 0, and the points that
        // follow stay ordinary moves.
        f.etatArc = f.rayonMin < f.rayon && f.rayon < f.rayonMax ? 1 : 0;
    }
    CompteInstruction(k, 1);
    CompteInstruction(k, 0);
    EcritLigneApt(k, Format("ARC    %5.3f,   %5.3f,   %5.3f   %5.3f   %5.3f   %5.3f", v, 6).c_str());
    EcritLigneApt(k, Format("       %5.3f", v + 6, 1).c_str());
}

void LignePoint(NoyauAncien& k, const char* tete, const float* v, int n)
{
    std::string ligne = tete + Format("%5.3f,   %5.3f,   %5.3f", v, 3);
    if (n >= 6) ligne += Format(",   %5.3f,   %5.3f,   %5.3f", v + 3, 3);
    EcritLigneApt(k, ligne.c_str());
}

// Converts one point per call. After a point, indice moves on and sousType becomes 0, so the next
// call takes the following point from the same buffer. When too few units are left, suite asks
// LitInstructionCl to read another record first.
void ConvertitMouvementCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    CommandeCl& c = Cmd(k);
    Interpreteur& in = Dec(k).in;
    const int point = f.multiAxes ? 6 : 3;
    if (f.sousType == 3) {
        if (NbMots(k) < point) return;
        c.code = CL_FROM;
        float v[6];
        for (int j = 0; j < point; ++j) AjouteValeur(k, 0, v[j] = ReelCl(k, Mot(k, j)));
        LignePoint(k, "FROM   ", v, point);
        CompteInstruction(k, 1);
        return;
    }
    if (f.sousType != 5 && f.sousType != 6 && f.sousType != 0) return;
    // A point takes 6 units, or 12 in multi-axis mode. With 14 units and three-word points, two
    // points are converted and the last 2 units (8 bytes) move to the front, where a continuation
    // segment is appended. A list that ends exactly comes here too, with nothing to keep.
    if (f.nbUnites - f.indice < 2 * point) {
        if (f.sousType == 0) {
            const size_t reste = size_t(std::max(0, f.nbUnites - f.indice)) * 4;
            std::memmove(f.mots.data(), f.mots.data() + size_t(f.indice) * 4, reste);
            f.mots.resize(reste);
            f.unitesGardees = int(reste / 4);
        } else {
            // No point has been taken yet, so the whole buffer is kept along with the subtype.
            f.unitesGardees = f.nbUnites;
        }
        f.suite = 1;
        return;
    }
    float v[6];
    for (int j = 0; j < point; ++j) v[j] = ReelCl(k, Mot(k, f.indice / 2 + j));
    bool avance = true;
    if (f.etatArc == 1 && f.sousType == 5) {
        f.etatArc = 2;
        f.secondPris = 0;
        // In layout 3 the arc starts at the current tool position and the point just read already
        // lies on the arc. It is not consumed: the next call reads it again in state 2, as the
        // second point.
        if (f.disposition == 3) {
            PointInverseOrigine(k, in.positionOutil, f.premier, 6);
            avance = false;
        } else {
            std::memcpy(f.premier, v, sizeof f.premier);
        }
        if (f.multiAxes) std::memcpy(f.axeOutil, v + 3, sizeof f.axeOutil);
    } else if (f.etatArc == 2 && (f.sousType == 6 || f.sousType == 0)) {
        // Each new point overwrites dernier, so the last one gathered is the arc's end, while
        // second keeps the first after the start. Gathered points are neither listed nor counted.
        std::memcpy(f.dernier, v, sizeof f.dernier);
        if (!f.secondPris) std::memcpy(f.second, v, sizeof f.second), f.secondPris = 1;
        if (f.multiAxes) std::memcpy(f.axeOutil, v + 3, sizeof f.axeOutil);
    } else {
        c.code = CL_GOTO;
        for (int j = 0; j < point; ++j) AjouteValeur(k, 0, v[j]);
        LignePoint(k, f.sousType == 5 ? "GOTO   " : (f.sousType == 6 ? "CONT   " : "       "), v, point);
        CompteInstruction(k, 1);
    }
    if (avance) f.indice += 2 * point;
    f.sousType = 0;
    f.suite = 0;
}

// Handles an arc given whole in one record (key word 4), or the mark that closes the arc being
// gathered (key word 99).
void ConvertitArcCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    Interpreteur& in = Dec(k).in;
    const int n = NbMots(k);
    const int mot = n > 0 && EstMotCle(k, Mot(k, 0)) ? NumeroMotCle(k, Mot(k, 0)) : 0;
    if (f.sousType == 3 && mot == 4) {
        // The seven circle values start at word 4, or 5 in layout 5, and the end point at word 11,
        // or 13. The record must therefore hold 14 words, or 16.
        const int cercle = f.disposition == 5 ? 5 : 4, fin = f.disposition == 5 ? 13 : 11;
        if (n < fin + 3) {
            AfficheMessage(k, TextePp(k, PP_ARC_CL_INCONNU));
            return;
        }
        float v[7];
        for (int j = 0; j < 7; ++j) v[j] = ReelCl(k, Mot(k, cercle + j));
        for (int j = 0; j < 3; ++j) f.centre[j] = v[j], f.axe[j] = v[3 + j];
        f.rayon = v[6];
        for (int j = 0; j < 3; ++j) f.dernier[j] = ReelCl(k, Mot(k, fin + j));
        // There is no intermediate point, so the end also serves as the second point when
        // EmetArcCl computes the axis.
        std::memcpy(f.second, f.dernier, sizeof f.second);
        PointInverseOrigine(k, in.positionOutil, f.premier, 6);
        f.etatArc = 2;
        EmetArcCl(k);
    } else if (f.sousType == 3 && mot == 99) {
        if (f.etatArc != 0) EmetArcCl(k);
    } else {
        AfficheMessage(k, TextePp(k, PP_ARC_CL_INCONNU));
    }
}

} // namespace

// Converts a 4-byte IBM hexadecimal real: sign, power of 16 offset by 64, 24-bit fraction. For
// 0x41100000 the exponent is 1 and the fraction 0x100000; three shifts give 0x800000, and 2^23 *
// 2^(4 - 24 - 3) = 1.0.
float IbmVersIeee(uint32_t ibm)
{
    if ((ibm >> 16) == 0) return 0.0f;
    const uint32_t signe = ibm & 0x80000000u;
    int exposant = int((ibm >> 24) & 0x7F) - 64; // base 16
    uint32_t fraction = ibm & 0x00FFFFFFu;
    if (fraction == 0) return 0.0f;
    // Such a value lies below 2^-124, at the bottom of the float range, and is taken as 0.
    if (exposant < -30) return 0.0f;
    // Value = fraction / 2^24 * 16^exposant; normalise on the first set bit.
    int decalage = 0;
    while (!(fraction & 0x00800000u) && decalage < 3) fraction <<= 1, ++decalage;
    // Three shifts are enough for a fraction whose first hexadecimal digit is not zero; any other
    // fraction gives 0.
    if (!(fraction & 0x00800000u)) return 0.0f;
    const double v = std::ldexp(double(fraction), 4 * exposant - 24 - decalage);
    const float r = float(v);
    return signe ? -r : r;
}

// Gives the real held by a word, and 0 for a key word or a value that is not finite. Layouts 1 and
// 2 use only the first four bytes; the others join both units into a double.
float ReelCl(NoyauAncien& k, const unsigned char* mot)
{
    FichierCl& f = F(k);
    if (EstMotCle(k, mot)) return 0.0f;
    if (f.disposition == 1 || f.disposition == 2) return IbmVersIeee(Unite(k, mot));
    const uint64_t b = (uint64_t(Unite(k, mot)) << 32) | Unite(k, mot + 4);
    double v;
    std::memcpy(&v, &b, 8);
    return std::isfinite(v) ? float(v) : 0.0f;
}

void EbcdicVersAscii(NoyauAncien& k, std::string& texte)
{
    const bool ebcdic = F(k).disposition == 1 || F(k).disposition == 2;
    std::string r;
    for (size_t i = 0; i < texte.size(); ++i) {
        // Only the first six bytes of each 8-byte word carry text, so the string passed in must
        // start on a word boundary.
        if (i % 8 >= 6) continue;
        unsigned char c = static_cast<unsigned char>(texte[i]);
        if (ebcdic) {
            if (c >= 0xC1 && c <= 0xC9)
                c = uint8_t('A' + (c - 0xC1));
            else if (c >= 0xD1 && c <= 0xD9)
                c = uint8_t('J' + (c - 0xD1));
            else if (c >= 0xE1 && c <= 0xE9)
                c = uint8_t(c - 15);
            else if (c >= 0xF0 && c <= 0xFA)
                c = uint8_t('0' + (c - 0xF0));
            else if (c == 0x40)
                c = ' ';
            else if (c == 0x4B)
                c = '.';
            else if (c == 0x6B)
                c = ',';
            else if (c == 0x60)
                c = '-';
            else if (c == 0x61)
                c = '/';
            else if (c == 0x4D)
                c = '(';
            else if (c == 0x5D)
                c = ')';
            else if (c == 0x7E)
                c = '=';
        }
        // The mask also completes the third letter range: 0xE2 less 15 is 0xD3, which becomes
        // 0x53, 'S'.
        r += char(c & 0x7F);
    }
    texte = r;
}

void EcritLigneApt(NoyauAncien& k, const char* ligne)
{
    FichierCl& f = F(k);
    std::string t = ligne;
    // A line longer than 80 characters is cut to 80, and a '*' in the last column shows the cut.
    if (t.size() > 80) {
        t.resize(80);
        t[79] = '*';
    }
    if (f.echoConsole) std::printf("-->  %s\n", t.c_str());
    // Suspending the listing does not silence the console echo.
    if (f.listing && !f.listingSuspendu) std::fprintf(f.listing, "%s\n", t.c_str());
}

// Builds the arc command from the gathered state: centre and radius, then the axis after 3003, the
// start after 57, the end after 58 and, in multi-axis mode, the tool axis after 3017.
int EmetArcCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    CommandeCl& c = Cmd(k);
    c.code = CL_ARC;
    c.nbMots = 0;
    AjouteValeur(k, 2, 0.0f);
    for (int j = 0; j < 3; ++j) AjouteValeur(k, 0, f.centre[j]);
    AjouteValeur(k, 0, f.rayon);
    float axe[3];
    // Layouts 2 and 5 use the circle's own axis, reversed. The others compute it from the start,
    // the second point and the centre, so that it follows the direction of travel.
    if (f.disposition == 2 || f.disposition == 5) {
        for (int j = 0; j < 3; ++j) axe[j] = -f.axe[j];
    } else {
        float a[3], b[3];
        Vect3Difference(f.centre, f.premier, a);
        Vect3Difference(f.second, f.premier, b);
        Vect3Vectoriel(a, b, axe);
        // When these three points are nearly in line, as with a half circle given only by its
        // ends, the product is almost zero and the axis of the circle record is used instead.
        if (Vect3Norme(axe) < 0.001f || Vect3Normalise(axe)) std::memcpy(axe, f.axe, sizeof axe);
    }
    AjouteValeur(k, 3003, 0.0f);
    for (float v : axe) AjouteValeur(k, 0, v);
    AjouteValeur(k, 57, 0.0f);
    for (float v : f.premier) AjouteValeur(k, 0, v);
    AjouteValeur(k, 58, 0.0f);
    for (float v : f.dernier) AjouteValeur(k, 0, v);
    if (f.multiAxes) {
        AjouteValeur(k, 3017, 0.0f);
        for (float v : f.axeOutil) AjouteValeur(k, 0, v);
    }
    // Back to 0 so that the record read again after this arc does not close it a second time.
    f.etatArc = 0;
    return 0;
}

// Closes any open file, then resets the state except for the arc settings and the two folders.
// Other settings, such as inverseOctets and tailleBloc, return to their defaults and must be set
// after this call. Returns 1 if the file cannot be opened; a listing that cannot be written only
// gives a message.
int OuvreFichierCl(NoyauAncien& k, const std::string& chemin, int disposition, const std::string& listing)
{
    FermeFichierCl(k);
    FichierCl& f = F(k);
    const int garde = f.sortieArcs;
    const float rmin = f.rayonMin, rmax = f.rayonMax;
    const std::string aptsrc = f.dossierAptsrc, clfile = f.dossierClfile;
    f = FichierCl{};
    f.sortieArcs = garde, f.rayonMin = rmin, f.rayonMax = rmax;
    f.dossierAptsrc = aptsrc, f.dossierClfile = clfile;
    f.disposition = std::clamp(disposition, 1, 5);
    f.fichier = OuvreFichier(chemin.c_str(), "rb");
    if (!f.fichier) {
        SignaleMessageFormat(k, 3, "%s %s", TexteMsgMenu(k, MNU_LECTURE_IMPOSSIBLE), chemin.c_str());
        return 1;
    }
    if (!listing.empty()) {
        auto sortie = std::make_shared<FichierSortie>();
        if (sortie->OuvreSortie(listing.c_str())) {
            // The shared pointer is kept because listing is only a stream borrowed from it.
            f.sortieListing = sortie;
            f.listing = sortie->GetFlux();
        }
        if (!f.listing) SignaleMessageFormat(k, 2, "%s %s", TexteMsgMenu(k, MNU_ECRITURE_IMPOSSIBLE), listing.c_str());
    }
    return 0;
}

// Can be called with nothing open, and then returns true. False means the listing could not be
// completed.
bool FermeFichierCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    bool listingEcrit = true;
    if (f.fichier) std::fclose(f.fichier);
    // A listing that was not written whole leaves the file of that name as it was.
    if (f.sortieListing) listingEcrit = f.sortieListing->Termine();
    f.fichier = nullptr;
    f.listing = nullptr;
    f.sortieListing.reset();
    return listingEcrit;
}

// Having no open file counts as the end, so the loops stop at once.
bool FinFichierCl(NoyauAncien& k) { return F(k).finFichier != 0 || !F(k).fichier; }

// Reads one record, with four possible outcomes: a new record with its type and words, a
// continuation added to the current one, an arc command with type 0 and the record left to be read
// again, or finFichier set at the end or on an error.
void LitEnregistrementCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    if (!f.fichier || f.finFichier) return;
    const int d = f.disposition;
    const bool blocs = d == 1 || d == 2;
    // A block starts a record too; a record inside a block does not end the file cleanly.
    f.entreEnregistrements = !blocs || f.resteBloc <= 0;
    if (blocs && f.resteBloc <= 0) {
        // The padding before the block, then its descriptor.
        if (f.remplissage > 0) SauteCl(k, f.remplissage);
        const long longueurBloc = LitChampCl(k);
        SauteCl(k, 2);
        if (f.finFichier) return;
        if (longueurBloc < 4) {
            Refuse(k, longueurBloc);
            return;
        }
        // The block length includes its own 4-byte descriptor.
        f.resteBloc = longueurBloc - 4;
        // Works out the padding to pass before the next block. With tailleBloc and the block both
        // at 1000, r is 2000 - 1000 = 1000, reduced modulo 512 to 488. Without a tailleBloc there
        // is no padding.
        const long taille = f.tailleBloc > 0 ? f.tailleBloc : longueurBloc;
        long r = 2 * taille - longueurBloc;
        if (r >= 512) r %= 512;
        f.remplissage = f.tailleBloc > 0 ? std::max(0L, r) : 0;
    } else if (!blocs) {
        f.resteBloc = 1;
    }
    // Kept so that the file can return here if this record turns out to close an arc.
    f.debutEnregistrement = std::ftell(f.fichier);
    long longueur = 0;
    int segment = 0;
    switch (d) {
    case 1:
    case 2: {
        longueur = LitChampCl(k);
        // The segment code is the high byte of the field: 0x0200 gives 2.
        segment = int(LitChampCl(k) >> 8) & 0xFF;
        if (f.finFichier) return;
        // A record must hold its own descriptor and fit in what is left of the block.
        if (longueur < 4 || longueur > f.resteBloc) {
            Refuse(k, longueur);
            return;
        }
        f.resteBloc -= longueur;
        break;
    }
    case 3:
        SauteCl(k, 2);
        longueur = LitChampCl(k) + 4;
        break;
    case 4: longueur = 4 * LitChampCl(k) + 4; break;
    default:
        SauteCl(k, 2);
        longueur = LitChampCl(k);
        SauteCl(k, 4);
        break;
    }
    if (f.finFichier) return;
    f.segment = segment;
    if (segment >= 2) {
        // A last or middle segment continues the record being read.
        const size_t garde = size_t(f.unitesGardees) * 4;
        // The kept units stay in front and the new ones follow, so a point split between two
        // segments becomes whole. The type and subtype of the first segment remain in force.
        if (!LitMotsCl(k, std::min(garde, f.mots.size()), longueur - 4)) return;
        f.indice = 0;
        f.nbUnites = int(f.mots.size() / 4);
        f.unitesGardees = 0;
        f.suite = 0;
        return;
    }
    SauteCl(k, 2);
    const int sequence = int(LitChampCl(k));
    if (d != 4) SauteCl(k, 2);
    const int type = int(LitChampCl(k));
    int sousType = 0;
    const bool avecSousType = type == ENR_CL_POST_PROCESSEUR || type == ENR_CL_CERCLE || type == ENR_CL_MOUVEMENT ||
                              type == ENR_CL_OUTIL || type == ENR_CL_MULTAX || type == ENR_CL_FIN || type == ENR_CL_ARC;
    if (avecSousType) {
        SauteCl(k, 2);
        sousType = int(LitChampCl(k));
    }
    if (f.finFichier) return;
    // Layout 5 numbers only its sequence records; the others number each record that is not a
    // continuation.
    if (d != 5 || type == ENR_CL_SEQUENCE) ++f.sequenceAttendue;
    if (sequence != f.sequenceAttendue && (d != 5 || type == ENR_CL_SEQUENCE)) {
        SignaleMessageFormat(k, 2, "%s %d", TexteMsgMenu(k, MNU_SEQUENCE_CL_DESORDONNEE), sequence);
        // Counting resumes from the number found, so a gap is reported once: after 11, a 15 gives
        // a message and 16 is then expected.
        f.sequenceAttendue = sequence;
    }
    // An arc being gathered ends before any record but a continuation of its points: the arc
    // command is made and the record is read again.
    if (f.etatArc == 2 && !(type == ENR_CL_MOUVEMENT && sousType == 6)) {
        EmetArcCl(k);
        // The record will be read again, so its length goes back to the block. The sequence count
        // is stepped back below for the same reason.
        if (blocs) f.resteBloc += longueur;
        std::fseek(f.fichier, f.debutEnregistrement, SEEK_SET);
        // Type 0 matches no converter, so the words still in the buffer from the earlier record
        // are not converted again.
        f.type = 0;
        f.suite = 0;
        if (d != 5 || type == ENR_CL_SEQUENCE) --f.sequenceAttendue;
        return;
    }
    f.type = type;
    f.sousType = sousType;
    f.indice = 0;
    // Header bytes already read, which are taken off the length to find the body. A motion record
    // of 56 bytes in layout 1 leaves 56 - 32 = 24 bytes: three words, one point without a tool
    // axis.
    long entete = 12;
    switch (type) {
    case ENR_CL_POST_PROCESSEUR:
    case ENR_CL_CERCLE:
    case ENR_CL_OUTIL:
    case ENR_CL_MULTAX: entete = 16; break;
    case ENR_CL_MOUVEMENT:
        SauteCl(k, 16);
        if (d == 5) SauteCl(k, 8);
        entete = d == 5 ? 40 : 32;
        break;
    case ENR_CL_ARC:
        if (d == 5) SauteCl(k, 8);
        entete = d == 5 ? 24 : 16;
        break;
    case ENR_CL_FIN:
        if (sousType == 0) {
            f.finFichier = 1;
            if (d == 5) SauteCl(k, 4);
            f.nbUnites = 0;
            return;
        }
        // Another subtype: its body is read past and left unused.
        entete = 16;
        break;
    case ENR_CL_SEQUENCE:
    case 17220:
    case 28000:
    case 58308: break;
    // An unknown type is only reported; its body is still read, which leaves the file at the next
    // record.
    default: SignaleMessageFormat(k, 2, "%s %d ", TextePp(k, PP_TYPE_CL_INCONNU), type); break;
    }
    const long octets = longueur - entete;
    // Binary bodies must be whole 4-byte units. The text layout is exempt, as its words are
    // counted up to the ';'.
    if (octets < 0 || (d != 4 && octets % 4 != 0)) {
        Refuse(k, longueur);
        return;
    }
    if (!LitMotsCl(k, 0, octets)) return;
    f.nbUnites = int(f.mots.size() / 4);
    f.unitesGardees = 0;
    f.suite = 0;
    // Layout 5 has four more bytes after the body; they must be passed for the next header to be
    // read in the right place.
    if (d == 5) SauteCl(k, 4);
}

// Makes at most one command from the current record, after reading the next record if a point list
// asked for it. Returns 0 when the type has no converter and 1 otherwise, even at the end of the
// file or when no command results.
int LitInstructionCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    LibereCommande(k);
    if (f.suite) {
        LitEnregistrementCl(k);
        // The arc must run before the record that closed it, so nothing is converted in this call.
        if (Cmd(k).code != 0) return 1; // the arc that the record closed
    }
    if (FinFichierCl(k)) return 1;
    switch (f.type) {
    case ENR_CL_POST_PROCESSEUR: ConvertitPostProcesseurCl(k); return 1;
    case ENR_CL_CERCLE: ConvertitCercleCl(k); return 1;
    case ENR_CL_MOUVEMENT: ConvertitMouvementCl(k); return 1;
    case ENR_CL_OUTIL: ConvertitOutilCl(k); return 1;
    case ENR_CL_MULTAX: ConvertitMultaxCl(k); return 1;
    case ENR_CL_ARC: ConvertitArcCl(k); return 1;
    default: return 0;
    }
}

// Runs the open file until its end or until the trace status becomes -1, and returns the number of
// commands executed.
int ExecuteFichierCl(NoyauAncien& k)
{
    FichierCl& f = F(k);
    EtatDecodeur& d = Dec(k);
    int executees = 0;
    auto Execute = [&]() {
        if (Cmd(k).code == 0) return;
        ExecuteCommande(k);
        ++executees;
    };
    LitEnregistrementCl(k);
    Execute();
    while (!FinFichierCl(k) && d.statutTrace != -1) {
        LitInstructionCl(k);
        Execute();
        if (FinFichierCl(k)) break;
        // A point list goes on from the same buffer, or its continuation is read by the next
        // conversion; any other record is followed by the next one.
        if (!(f.type == ENR_CL_MOUVEMENT && f.sousType == 0) && !f.suite) {
            LitEnregistrementCl(k);
            // The read may have closed an arc; its command has to run before the next
            // LitInstructionCl calls LibereCommande.
            Execute();
        }
    }
    // An arc still being gathered at the end.
    if (f.etatArc == 2) {
        LibereCommande(k);
        EmetArcCl(k);
        Execute();
    }
    return executees;
}

// Uses the current folder, or "." if it cannot be obtained; the error_code form avoids an
// exception. The result ends with a backslash, ready for a file name.
void FixeDossierAptsrc(NoyauAncien& k)
{
    std::error_code e;
    const std::filesystem::path p = std::filesystem::current_path(e);
    F(k).dossierAptsrc = (e ? std::string(".") : p.string()) + "\\";
}

// The path has no drive letter, so Windows resolves it from the root of the current drive.
void FixeDossierClfile(NoyauAncien& k) { F(k).dossierClfile = "\\clfile\\"; }
