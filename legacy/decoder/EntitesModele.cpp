/*
 * Reads one CAD entity from a binary file into records of 32-bit words, with arrays and nested
 * records kept under the number of the word that points to them. LitEntiteModele reads the outer
 * words, then hands the inner entity to LitCorps, which picks the layout by code. Both read
 * through one Lecteur, whose failure flag stays set once raised, so a layout can test it at its
 * end. LitFacteurUnite reads the unit word apart and gives the factor for the lengths.
 */
#include "legacy/decoder/EntitesModele.h"

#include <cstring>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/kernel/NoyauAncien.h"

namespace {

uint32_t Inverse(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xff00u) | ((v << 8) & 0xff0000u) | (v << 24); }

// Copies the bits without converting the value: 1.0f gives 0x3F800000.
uint32_t BitsDe(float v)
{
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

float ReelDe(uint32_t b)
{
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// The words of one file: byte-reversed by the flag, lengths scaled; a count is taken only
// when the file still holds what it announces.
struct Lecteur {
    FILE* f;
    float facteur;
    bool inverse;
    long fin = 0;
    bool echec = false;
    // Measures the file once, then goes back to where the entity starts, so the stream must be
    // seekable.
    Lecteur(FILE* fichier, float u, bool i) : f(fichier), facteur(u), inverse(i)
    {
        const long p = std::ftell(f);
        if (p < 0 || std::fseek(f, 0, SEEK_END) != 0) {
            echec = true;
            return;
        }
        fin = std::ftell(f);
        std::fseek(f, p, SEEK_SET);
    }
    uint32_t Mot(bool brut = false)
    {
        uint32_t v = 0;
        // After a failure nothing more is read and further words come back as 0.
        if (echec || std::fread(&v, sizeof v, 1, f) != 1) {
            echec = true;
            return 0;
        }
        return inverse && !brut ? Inverse(v) : v;
    }
    float Reel() { return ReelDe(Mot()); }
    float Longueur() { return Reel() * facteur; }
    // A count of `taille`-word items that the file still holds, else 0 and a failure.
    int Compte(uint64_t n, uint64_t taille)
    {
        const long ici = std::ftell(f);
        // Testing before the array is allocated keeps a bad count from asking for a huge one. With
        // 100 bytes left, 8 items of 3 words pass (96 bytes) and 9 fail (108).
        if (echec || ici < 0 || n > 0x7fffffffu || n * taille * 4 > uint64_t(fin - ici)) {
            echec = true;
            return 0;
        }
        return int(n);
    }
    // A count word: negative counts are refused.
    int Nombre(uint32_t n) { return Compte(int32_t(n) < 0 ? 0x80000000u : n, 0); }
    std::vector<float> Longueurs(int n)
    {
        std::vector<float> v(static_cast<size_t>(n));
        for (float& x : v) x = Longueur();
        return v;
    }
    std::vector<float> Reels(int n)
    {
        std::vector<float> v(static_cast<size_t>(n));
        for (float& x : v) x = Reel();
        return v;
    }
    // Poles of four values: the first three lengths, the fourth (the weight) as read.
    std::vector<float> Poles(int n)
    {
        std::vector<float> v(static_cast<size_t>(4 * n));
        for (size_t i = 0; i < v.size(); ++i) v[i] = i % 4 == 3 ? Reel() : Longueur();
        return v;
    }
};

// Words count from 1, and one outside mots is dropped, so mots must be sized first.
void Pose(EnregistrementModele& e, int mot, uint32_t v)
{
    if (mot >= 1 && size_t(mot) <= e.mots.size()) e.mots[size_t(mot - 1)] = v;
}

void PoseReel(EnregistrementModele& e, int mot, float v) { Pose(e, mot, BitsDe(v)); }

// A record of code 16: n points.
bool Points16(Lecteur& l, EnregistrementModele& e)
{
    e.mots.assign(7, 0);
    const uint32_t n = l.Mot();
    Pose(e, 1, n);
    // This word is set here, not read from the file.
    Pose(e, 2, 1);
    Pose(e, 3, l.Mot());
    Pose(e, 4, l.Mot());
    e.reels[7] = l.Longueurs(3 * l.Compte(n, 3));
    return !l.echec;
}

// A pole record of codes 32, 33 and of the sub-records of 48 to 50: counts a and b, four
// integers, 3ab reals.
bool Grille(Lecteur& l, EnregistrementModele& e)
{
    e.mots.assign(7, 0);
    const uint32_t a = l.Mot(), b = l.Mot();
    Pose(e, 1, a);
    Pose(e, 2, b);
    for (int w = 3; w <= 6; ++w) Pose(e, w, l.Mot());
    // The four integers must be read before the size test, which measures from the current
    // position. The 64-bit product keeps 70000 by 70000 from wrapping, so it is refused.
    const int na = l.Nombre(a), nb = l.Nombre(b);
    e.reels[7] = l.Longueurs(3 * l.Compte(uint64_t(na) * uint64_t(nb), 3));
    return !l.echec;
}

bool LitCorps(NoyauAncien& k, Lecteur& l, int code, EnregistrementModele& e);

bool Reels(Lecteur& l, EnregistrementModele& e, int nombre, bool echelle)
{
    e.mots.assign(size_t(nombre), 0);
    for (int w = 1; w <= nombre; ++w) PoseReel(e, w, echelle ? l.Longueur() : l.Reel());
    return !l.echec;
}

bool LitCorps(NoyauAncien& k, Lecteur& l, int code, EnregistrementModele& e)
{
    switch (code) {
    case 1: return Reels(l, e, 3, true);
    case 2: return Reels(l, e, 6, true);
    case 8:
        Reels(l, e, 9, true);
        // Keeps the nine reals and makes room; without it Pose would drop words 10 and 11.
        e.mots.resize(11, 0);
        Pose(e, 10, l.Mot());
        Pose(e, 11, l.Mot());
        return !l.echec;
    case 16: return Points16(l, e);
    case 32:
    case 33: return Grille(l, e);
    case 34:
    case 37: {
        e.mots.assign(2, 0);
        const uint32_t n = l.Mot();
        Pose(e, 1, n);
        std::vector<EnregistrementModele>& t = e.enregistrements[2];
        // Three words is the least a Points16 record takes, its count and two integers; its points
        // are tested when it is read.
        const int c = l.Compte(n, 3);
        for (int i = 0; i < c && !l.echec; ++i) {
            t.emplace_back();
            Points16(l, t.back());
        }
        return !l.echec;
    }
    case 48:
    case 49:
    case 50: {
        e.mots.assign(3, 0);
        const uint32_t m = l.Mot(), n = l.Mot();
        const int cm = l.Nombre(m), cn = l.Nombre(n);
        // Six words is the least a Grille record takes, its two counts and four integers.
        const int c = l.Compte(uint64_t(cm) * uint64_t(cn), 6);
        // Counts the file cannot hold are left at 0.
        Pose(e, 1, c ? m : 0);
        Pose(e, 2, c ? n : 0);
        std::vector<EnregistrementModele>& t = e.enregistrements[3];
        for (int i = 0; i < c && !l.echec; ++i) {
            t.emplace_back();
            Grille(l, t.back());
        }
        return !l.echec;
    }
    case 512:
    case 513: {
        // A polyline; 513 adds a direction.
        e.mots.assign(code == 512 ? 2 : 5, 0);
        const uint32_t n = l.Mot();
        Pose(e, 1, n);
        e.reels[2] = l.Longueurs(3 * l.Compte(n, 3));
        if (code == 513)
            for (int w = 3; w <= 5; ++w) PoseReel(e, w, l.Longueur());
        return !l.echec;
    }
    case 768: return Reels(l, e, 9, true);
    case 1024: {
        e.mots.assign(7, 0);
        Pose(e, 1, l.Mot());
        const uint32_t nk = l.Mot(), np = l.Mot();
        Pose(e, 2, nk);
        Pose(e, 3, np);
        Pose(e, 4, l.Mot());
        Pose(e, 5, l.Mot());
        // Knots are curve parameters, not lengths, so they are read without the unit factor.
        e.reels[6] = l.Reels(l.Compte(nk, 1));
        e.reels[7] = l.Poles(l.Compte(np, 4));
        return !l.echec;
    }
    case 2048: {
        e.mots.assign(13, 0);
        Pose(e, 1, l.Mot());
        Pose(e, 2, l.Mot());
        const uint32_t ku = l.Mot(), kv = l.Mot(), m = l.Mot(), n = l.Mot();
        Pose(e, 3, ku);
        Pose(e, 4, kv);
        Pose(e, 5, m);
        Pose(e, 6, n);
        const std::vector<float> u = l.Reels(l.Compte(ku, 1));
        const std::vector<float> v = l.Reels(l.Compte(kv, 1));
        const int cm = l.Nombre(m), cn = l.Nombre(n);
        e.reels[13] = l.Poles(l.Compte(uint64_t(cm) * uint64_t(cn), 4));
        // Words 7 and 9 take the first and last u values: 0, 0, 1, 1 gives 0 and 1. An empty array
        // has no front to read, so its words stay 0.
        if (!u.empty()) PoseReel(e, 7, u.front()), PoseReel(e, 9, u.back());
        if (!v.empty()) PoseReel(e, 8, v.front()), PoseReel(e, 10, v.back());
        e.reels[11] = u;
        e.reels[12] = v;
        return !l.echec;
    }
    case 12305: {
        // An offset of a NURBS curve: its curve first, then its words as written.
        e.mots.assign(13, 0);
        Pose(e, 1, 1024);
        std::vector<EnregistrementModele>& t = e.enregistrements[4];
        t.emplace_back();
        if (!LitCorps(k, l, 1024, t.back())) return false;
        // The file holds word 7 ahead of word 6. These words skip both the unit factor and the
        // byte reversal that the curve above goes through.
        for (int w : {2, 3, 5, 7, 6}) Pose(e, w, l.Mot(true));
        for (int w = 8; w <= 13; ++w) Pose(e, w, l.Mot(true));
        return !l.echec;
    }
    default: return false;
    }
}

} // namespace

// Reads the word's bits as a float, so a word holding an integer must be read with Entier. A
// number outside the record gives 0.
float EnregistrementModele::Reel(int mot) const
{
    return mot >= 1 && size_t(mot) <= mots.size() ? ReelDe(mots[size_t(mot - 1)]) : 0.0f;
}

int32_t EnregistrementModele::Entier(int mot) const
{
    return mot >= 1 && size_t(mot) <= mots.size() ? int32_t(mots[size_t(mot - 1)]) : 0;
}

float LitFacteurUnite(NoyauAncien& k, FILE* f)
{
    uint32_t u = 0;
    if (!f || std::fread(&u, sizeof u, 1, f) != 1) u = 0;
    if (Dec(k).cl.inverseOctets) u = Inverse(u);
    // A file word of 0 is scaled for an inch kernel and 1 for a metric one; other words leave
    // lengths alone. A length of 50 under word 0 becomes about 1.9685 in an inch kernel. A missing
    // word counts as 0.
    if (k.unitePouce == 1) return u == 0 ? 0.03937008f : 1.0f;
    if (k.unitePouce == 0) return u == 1 ? 25.4f : 1.0f;
    return 1.0f;
}

// The file stays the caller's to close, and on success is left just past the entity. After a null
// result its position is wherever reading stopped.
std::unique_ptr<EnregistrementModele> LitEntiteModele(NoyauAncien& k, FILE* f, float facteur, int code, int entete,
                                                      int genreExterieur, EnregistrementModele* existant)
{
    if (!f) return nullptr;
    Lecteur l(f, facteur, Dec(k).cl.inverseOctets != 0);
    auto e = std::make_unique<EnregistrementModele>();
    // The inner entity of a composite, linked from word `lien` of its header.
    auto Interieur = [&](EnregistrementModele& h, int lien, int interieur) {
        std::vector<EnregistrementModele>& t = h.enregistrements[lien];
        t.emplace_back();
        return LitCorps(k, l, interieur, t.back());
    };
    bool bon = true;
    switch (genreExterieur) {
    case 0x1000:
        e->mots.assign(7, 0);
        Pose(*e, 1, uint32_t(code));
        for (int w = 2; w <= 4; ++w) PoseReel(*e, w, l.Longueur());
        Pose(*e, 5, l.Mot());
        Pose(*e, 6, l.Mot());
        bon = Interieur(*e, 7, code);
        break;
    case 0x2000:
        // Its frame: three points; an offset curve inside makes it 12304.
        e->mots.assign(13, 0);
        Pose(*e, 1, uint32_t(code == 12305 ? 12304 : code));
        for (int w = 2; w <= 10; ++w) PoseReel(*e, w, l.Longueur());
        Pose(*e, 11, l.Mot());
        Pose(*e, 12, l.Mot());
        // The body still has to be read as 12305 even though word 1 then says 12304.
        bon = Interieur(*e, 13, code);
        break;
    case 0x3000: {
        e->mots.assign(7, 0);
        Pose(*e, 1, uint32_t(code));
        // The file gives words 5 to 7 before word 4, and without a length to scale.
        for (int w = 5; w <= 7; ++w) PoseReel(*e, w, l.Reel());
        PoseReel(*e, 4, l.Longueur());
        bon = Interieur(*e, 2, code);
        break;
    }
    case 0x8000:
        if (existant) {
            // The inner code comes from the file; the entity goes into the caller's record.
            const uint32_t interieur = l.Mot();
            // This word is read past and not kept, because the inner entity starts after it.
            l.Mot();
            if (existant->mots.size() < 5) existant->mots.resize(5, 0);
            Pose(*existant, 4, interieur);
            // The caller's record is changed before the failure test, so it keeps word 4 and a
            // partly read entity even when null is returned. A second call adds another record
            // under word 5 and does not replace the first.
            bon = Interieur(*existant, 5, int(interieur));
            if (!bon || l.echec) return nullptr;
            // The result is a copy, so later changes to one do not reach the other; entete has no
            // effect on this path.
            return std::make_unique<EnregistrementModele>(*existant);
        }
        e->mots.assign(6, 0);
        Pose(*e, 1, uint32_t(code));
        Pose(*e, 3, l.Mot());
        Pose(*e, 6, l.Mot());
        bon = Interieur(*e, 2, code);
        break;
    // An outer kind of 0, or one not listed above, reads the body straight into the record.
    default: bon = LitCorps(k, l, code, *e); break;
    }
    if (!bon || l.echec) return nullptr;
    if (!entete) return e;
    auto h = std::make_unique<EnregistrementModele>();
    h->mots.assign(5, 0);
    Pose(*h, 1, uint32_t(genreExterieur));
    // Word 2 of the header stands for the entity, which is moved in so its arrays are not copied.
    h->enregistrements[2].push_back(std::move(*e));
    return h;
}
