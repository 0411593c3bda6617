/*
 * Turns lists of typed words into the contents of a CL file, returned as a string. Ecrit numbers
 * the records from 1 and converts their words with MotTexte for layout 4 and with MotBinaire,
 * behind a header from EnteteBinaire, for the others. Layouts 1 and 2 gather records in a block
 * buffer before they reach the result; the rest are appended directly. ProgrammeEssai supplies a
 * ready list, and it must be given the same layout number as Ecrit, because some of its records
 * differ between layouts.
 */
#pragma once
// Writes CL files of the five layouts from a list of records, as the CL reader expects them:
// 1 and 2 blocked records of IBM floats and EBCDIC text (a point list may be split into two
// segments), 3 and 5 framed records of IEEE doubles (high half first), 4 text. Fields are in
// the machine's order.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace ecrivain_cl {

// The kind decides which member counts: valeur for 0, numero for 1 and 3, texte for 2. The helpers
// below fill that one and leave the others empty.
struct Mot {
    int genre = 0; // 0 value, 1 keyword, 2 text (6 characters), 3 integer
    double valeur = 0.0;
    int numero = 0;
    std::string texte;
};
inline Mot V(double v) { return Mot{0, v, 0, {}}; }
inline Mot K(int n) { return Mot{1, 0.0, n, {}}; }
inline Mot T(const std::string& t) { return Mot{2, 0.0, 0, t}; }
inline Mot I(int n) { return Mot{3, 0.0, n, {}}; }

struct Enregistrement {
    int type = 0, sousType = 0;
    std::vector<Mot> mots;
};

// Types whose header carries a subtype. The binary header, the text fields and the text length all
// ask here, so they stay in agreement.
inline bool AvecSousType(int t)
{
    return t == 2000 || t == 3000 || t == 5000 || t == 6000 || t == 9000 || t == 14000 || t == 15000;
}

// Sign bit, power of sixteen plus 64, then a 24-bit fraction: 10 is 0.625 x 16, so 0x41A00000.
// Zero leaves early because the second loop would never end on it; v must be finite.
inline uint32_t Ibm(double v)
{
    if (v == 0.0) return 0;
    uint32_t signe = v < 0 ? 0x80000000u : 0;
    double a = std::fabs(v);
    int e = 0;
    while (a >= 1.0) a /= 16.0, ++e;
    while (a < 1.0 / 16.0) a *= 16.0, --e;
    uint32_t f = uint32_t(std::llround(a * 16777216.0));
    // Rounding can carry the fraction to 2^24; dropping one hexadecimal digit makes it fit again
    // and the exponent makes up for it.
    if (f >= 0x1000000u) f >>= 4, ++e;
    return signe | (uint32_t(e + 64) << 24) | f;
}

// EBCDIC letters lie in three separate runs, hence three ranges. Lower case and punctuation come
// out as blanks.
inline unsigned char Ebcdic(char c)
{
    if (c >= 'A' && c <= 'I') return uint8_t(0xC1 + (c - 'A'));
    if (c >= 'J' && c <= 'R') return uint8_t(0xD1 + (c - 'J'));
    if (c >= 'S' && c <= 'Z') return uint8_t(0xE2 + (c - 'S'));
    if (c >= '0' && c <= '9') return uint8_t(0xF0 + (c - '0'));
    return 0x40;
}

inline void Ajoute(std::string& o, const void* p, size_t n) { o.append(static_cast<const char*>(p), n); }
inline void U16(std::string& o, int v)
{
    const uint16_t x = uint16_t(v);
    Ajoute(o, &x, 2);
}
inline void U32(std::string& o, uint32_t v) { Ajoute(o, &v, 4); }

// Every word gives exactly 8 bytes, which the cut in Ecrit counts on: integers follow four zero
// bytes, text is padded or cut to 8.
inline std::string MotBinaire(const Mot& m, bool ibm)
{
    std::string o;
    if (m.genre == 1 || m.genre == 3) {
        U32(o, 0);
        U32(o, uint32_t(m.genre == 1 ? m.numero : m.numero));
    } else if (m.genre == 2) {
        std::string t = m.texte;
        t.resize(8, ' ');
        for (char& c : t) c = ibm ? char(Ebcdic(c)) : c;
        o = t;
    } else if (ibm) {
        U32(o, Ibm(m.valeur));
        U32(o, 0);
    } else {
        uint64_t b;
        std::memcpy(&b, &m.valeur, 8);
        U32(o, uint32_t(b >> 32));
        U32(o, uint32_t(b));
    }
    return o;
}

inline std::string MotTexte(const Mot& m)
{
    char t[40];
    if (m.genre == 1 || m.genre == 3) {
        std::snprintf(t, sizeof t, "I%10d", m.numero);
    } else if (m.genre == 2) {
        std::string x = m.texte;
        x.resize(6, ' ');
        return "A" + x;
    } else {
        // The value is written as a decimal fraction and a power of ten: 50 is 0.5 x 10^2, so
        // F+5000000000000000+0002.
        const double a = std::fabs(m.valeur);
        int e = 0;
        double f = a;
        if (a != 0.0) {
            e = int(std::floor(std::log10(a))) + 1;
            f = a / std::pow(10.0, e);
            if (f >= 1.0) f /= 10.0, ++e;
        }
        long long mantisse = std::llround(f * 1e16);
        // Rounding up to 10^16 would need a 17th digit and widen the field.
        if (mantisse >= 10000000000000000LL) mantisse /= 10, ++e;
        std::snprintf(t, sizeof t, "F%c%016lld%+05d", m.valeur < 0 ? '-' : '+', mantisse, e);
    }
    return t;
}

// The header bytes after the record framing: sequence, type, subtype and the motion filler.
inline std::string EnteteBinaire(const Enregistrement& e, int sequence, int disposition)
{
    std::string o;
    // Each number takes two halves, the zero one first. The header is 8 bytes, 12 with a subtype,
    // and for type 5000 it is 28, or 36 in layout 5.
    U16(o, 0);
    U16(o, sequence);
    U16(o, 0);
    U16(o, e.type);
    if (AvecSousType(e.type)) U16(o, 0), U16(o, e.sousType);
    if (e.type == 5000) o.append(disposition == 5 ? 24 : 16, '\0');
    if (e.type == 15000 && disposition == 5) o.append(8, '\0');
    return o;
}

inline std::string Ecrit(const std::vector<Enregistrement>& enregistrements, int disposition)
{
    std::string fichier, bloc;
    int sequence = 0;
    // The block length includes its own 4-byte prefix. An empty buffer writes nothing, so the
    // final call has no effect for layouts 3 to 5, which never fill it.
    auto FermeBloc = [&]() {
        if (bloc.empty()) return;
        U16(fichier, int(bloc.size()) + 4);
        U16(fichier, 0);
        fichier += bloc;
        bloc.clear();
    };
    for (const Enregistrement& e : enregistrements) {
        ++sequence;
        const bool ibm = disposition == 1 || disposition == 2;
        if (disposition == 4) {
            std::string corps;
            corps += MotTexte(I(sequence));
            corps += MotTexte(I(e.type));
            if (AvecSousType(e.type)) corps += MotTexte(I(e.sousType));
            if (e.type == 5000) corps += MotTexte(I(0)) + MotTexte(I(0));
            for (const Mot& m : e.mots) corps += MotTexte(m);
            // The length is counted at 8 bytes a word, not in characters written: a single point
            // gives 32 + 24 = 56, announced as (56 - 4) / 4 = 13.
            const int entete = e.type == 5000 ? 32 : (AvecSousType(e.type) ? 16 : 12);
            const int longueur = entete + 8 * int(e.mots.size());
            fichier += MotTexte(I((longueur - 4) / 4)) + "\n" + corps + ";\n";
            continue;
        }
        std::string mots;
        for (const Mot& m : e.mots) mots += MotBinaire(m, ibm);
        const std::string entete = EnteteBinaire(e, sequence, disposition);
        if (ibm) {
            // A point list of more than two points is split into two segments inside a point.
            if (e.type == 5000 && e.mots.size() > 6) {
                // Four words: one whole point and the X of the next. The nine-word arc of
                // ProgrammeEssai has 72 bytes, cut into 32 and 40; with the 28-byte header and the
                // prefixes the segments announce 64 and 44.
                const size_t coupe = 8 * 4;
                std::string premier, dernier;
                U16(premier, int(4 + entete.size() + coupe));
                U16(premier, 1 << 8);
                premier += entete + mots.substr(0, coupe);
                U16(dernier, int(4 + mots.size() - coupe));
                U16(dernier, 2 << 8);
                dernier += mots.substr(coupe);
                if (bloc.size() + premier.size() > 1000) FermeBloc();
                bloc += premier;
                // Closing here puts the two segments in different blocks, the second one opening
                // the next.
                FermeBloc();
                bloc += dernier;
                continue;
            }
            std::string r;
            U16(r, int(4 + entete.size() + mots.size()));
            U16(r, 0);
            r += entete + mots;
            if (bloc.size() + r.size() > 1000) FermeBloc();
            bloc += r;
        } else if (disposition == 3) {
            U16(fichier, 0);
            U16(fichier, int(entete.size() + mots.size()));
            fichier += entete + mots;
        } else {
            U16(fichier, 0);
            // Unlike layout 3, the announced length is 4 more than header and words, and a zero
            // word stands on each side of them.
            U16(fichier, int(4 + entete.size() + mots.size()));
            U32(fichier, 0);
            fichier += entete + mots;
            U32(fichier, 0);
        }
    }
    FermeBloc();
    return fichier;
}

// The small APT program of the tests, in one layout: part name, cutter, tool, spindle, a
// start point, rapid and feed moves with feed changes, a quarter circle, a second tool and
// the end.
inline std::vector<Enregistrement> ProgrammeEssai(int disposition)
{
    const bool cinq = disposition == 5;
    std::vector<Enregistrement> p;
    auto Post = [&](int code, std::vector<Mot> mots) { p.push_back({2000, code, std::move(mots)}); };
    std::vector<Mot> nom = {T("ESSAI "), T("CL    ")};
    if (cinq) nom.insert(nom.begin(), T("      "));
    Post(1045, nom);
    p.push_back({6000, 6, {V(10), V(0), V(0), V(0), V(0), V(0), V(50)}});
    Post(1002, {V(3)});
    Post(1031, {K(78), V(1000), K(60)});
    p.push_back({5000, 3, {V(0), V(0), V(50)}});
    // Rapid and feed words come before the motion they govern, so the order of these records
    // matters.
    Post(5, {});
    p.push_back({5000, 5, {V(0), V(0), V(5)}});
    Post(1009, {V(200)});
    p.push_back({5000, 5, {V(0), V(0), V(-2)}});
    Post(1009, {K(315), V(400)});
    p.push_back({5000, 5, {V(40), V(0), V(-2), V(40), V(20), V(-2)}});
    // A quarter circle counter-clockwise about (30, 20) from (40, 20) to (30, 30).
    std::vector<Mot> cercle = {I(0), I(4), I(0), I(0), I(0)};
    // Layout 5 has six integers instead of five before the centre, axis and radius.
    if (cinq) cercle.push_back(I(0));
    for (double v : {30.0, 20.0, -2.0, 0.0, 0.0, 1.0, 10.0}) cercle.push_back(V(v));
    p.push_back({3000, 2, cercle});
    // Middle of the arc, at 45 degrees: about (37.07, 27.07).
    const double c = 30.0 + 10.0 * std::cos(M_PI / 4), s = 20.0 + 10.0 * std::sin(M_PI / 4);
    std::vector<Mot> arc;
    // Layout 3 leaves out the arc's start point, so its list has two points instead of three.
    if (disposition != 3)
        for (double v : {40.0, 20.0, -2.0}) arc.push_back(V(v));
    for (double v : {c, s, -2.0, 30.0, 30.0, -2.0}) arc.push_back(V(v));
    p.push_back({5000, 5, arc});
    p.push_back({5000, 5, {V(0), V(30), V(-2), V(0), V(0), V(-2)}});
    Post(5, {});
    p.push_back({5000, 5, {V(0), V(0), V(50)}});
    // Two holes drilled 8 deep from 2 above their tops, at 100 mm/min.
    Post(1054, {K(163), V(8), V(2), K(315), V(100)});
    p.push_back({5000, 5, {V(20), V(10), V(0), V(40), V(10), V(0)}});
    Post(1054, {K(72)});
    Post(5, {});
    p.push_back({5000, 5, {V(40), V(10), V(50)}});
    Post(1002, {V(5)});
    Post(1, {});
    p.push_back({14000, 0, {}});
    return p;
}

} // namespace ecrivain_cl
