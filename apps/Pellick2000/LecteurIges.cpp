/*
 * Holds an IGES file in memory and answers requests for its records. Loading copies the text, pads
 * it with NULs and indexes the line offsets by section and sequence number. LitGlobal must run
 * before Parametres, since it sets the delimiters that the parameter reader splits on. A directory
 * entry then leads to its P lines, whose joined text is consumed from left to right. Failed
 * lookups give -1 or an empty optional.
 */
#include "apps/Pellick2000/LecteurIges.h"
#include "core/files/NombresTexte.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr char kLettres[] = "FSGDPT";

} // namespace

// Raw text of the next parameter, the position moved past its delimiter; a 'D' on the way
// becomes 'E' so that exponents written with D read as reals.
std::string ParametresIges::Brut()
{
    const size_t debut = m_pos;
    while (m_pos < m_texte.size() && m_texte[m_pos] != '\0' && m_texte[m_pos] != m_delimiteur &&
           m_texte[m_pos] != m_fin) {
        if (m_texte[m_pos] == 'D') m_texte[m_pos] = 'E';
        ++m_pos;
    }
    std::string brut = m_texte.substr(debut, m_pos - debut);
    m_finLue = m_pos < m_texte.size() && m_texte[m_pos] == m_fin;
    // At a NUL or at the end of the text the position stays put, so each later call returns an
    // empty text again.
    if (m_pos < m_texte.size() && m_texte[m_pos] != '\0') ++m_pos;
    return brut;
}

int ParametresIges::Entier() { return int(EntierTexte(Brut().c_str())); }

double ParametresIges::Reel() { return ReelTexte(Brut().c_str()); }

// Reads a counted text: 5HA,B;C gives A,B;C, since the count and not a delimiter ends it. Without
// digits followed by H the position has not moved, so the parameter is skipped and the result is
// empty.
std::string ParametresIges::Chaine()
{
    size_t p = m_pos;
    while (p < m_texte.size() && m_texte[p] == ' ') ++p;
    size_t compte = 0;
    bool chiffres = false;
    while (p < m_texte.size() && m_texte[p] >= '0' && m_texte[p] <= '9' && compte < 100000000) {
        compte = compte * 10 + size_t(m_texte[p] - '0');
        chiffres = true;
        ++p;
    }
    std::string chaine;
    if (chiffres && p < m_texte.size() && m_texte[p] == 'H') {
        ++p;
        // A count larger than the text is cut to what is left of it.
        const size_t n = std::min(compte, m_texte.size() - p);
        chaine = m_texte.substr(p, n);
        m_pos = p + n;
    }
    // Moves past the delimiter after the text. The text itself was jumped over, so a D inside it
    // is not turned into E.
    Brut();
    return chaine;
}

int LecteurIges::IndexSection(char lettre)
{
    // strchr also finds the closing NUL of kLettres, which would give index 6, one past the last
    // section.
    const char* p = lettre ? std::strchr(kLettres, lettre) : nullptr;
    return p ? int(p - kLettres) : -1;
}

int LecteurIges::Charge(FILE* fichier)
{
    std::rewind(fichier);
    std::string texte;
    try {
        char bloc[100000];
        size_t n;
        while ((n = std::fread(bloc, 1, sizeof bloc, fichier)) > 0) texte.append(bloc, n);
    } catch (const std::bad_alloc&) {
        std::printf("ERROR : this is to big to fit in memory !!!\n");
        return 5;
    }
    return ChargeTexte(std::move(texte));
}

int LecteurIges::ChargeTexte(std::string texte)
{
    try {
        // Taken before the move and the padding, so the added NULs do not count as file data.
        m_taille = long(texte.size());
        m_image = std::move(texte);
        // Lets fixed-width copies of up to 72 bytes that start near the end of the file stay
        // inside the buffer.
        m_image.append(1000, '\0');
    } catch (const std::bad_alloc&) {
        std::printf("ERROR : this is to big to fit in memory !!!\n");
        return 5;
    }
    // A NUL ends a line for LitLigne: one in the first 72 columns would make line one too short
    // and leave the index empty.
    for (long i = 0; i < 72 && i < m_taille; ++i)
        if (m_image[size_t(i)] == '\0') m_image[size_t(i)] = ' ';
    std::printf("%ld bytes to read\n", m_taille);
    return Indexe();
}

long LecteurIges::LitLigne(long offset, char* lettre, int* sequence) const
{
    if (offset < 0 || offset >= m_taille || m_image[size_t(offset)] == '\0') return -1;
    const char* ligne = m_image.data() + offset;
    int longueur = 0;
    // The stop at 80 columns also separates records that follow each other without line ends.
    while (longueur < 80 && offset + longueur < m_taille && ligne[longueur] != '\n' && ligne[longueur] != '\r' &&
           ligne[longueur] != '\0')
        ++longueur;
    long suivant = offset + longueur;
    while (suivant < m_taille && (m_image[size_t(suivant)] == '\n' || m_image[size_t(suivant)] == '\r')) ++suivant;
    // The length includes the line end: 72 characters and a newline pass, with a NUL as letter,
    // which belongs to no section.
    if (suivant - offset < 73) {
        std::printf("\nERROR a line has a wrong length !!!\n");
        return -1;
    }
    *lettre = longueur >= 73 ? ligne[72] : '\0';
    char numero[8] = {};
    if (longueur > 73) std::memcpy(numero, ligne + 73, size_t(std::min(7, longueur - 73)));
    *sequence = int(EntierTexte(numero));
    return suivant;
}

// Tables of line offsets by section and sequence number. A table is sized by the largest
// sequence number of its section, so that no line is ever stored outside it.
int LecteurIges::Indexe()
{
    // The first walk finds the highest numbers, the second stores the offsets. Sequences 1, 2 and
    // 7 give 8 slots, of which 0 and 3 to 6 keep -1. Both walks stop at the first line LitLigne
    // refuses; a repeated number keeps the offset of its last line.
    std::vector<long> tailles(kSections, 0);
    char lettre;
    int sequence;
    for (long o = 0, s; (s = LitLigne(o, &lettre, &sequence)) >= 0; o = s) {
        const int i = IndexSection(lettre);
        if (i >= 0 && sequence >= 0) tailles[size_t(i)] = std::max(tailles[size_t(i)], long(sequence) + 1);
    }
    for (int i = 0; i < kSections; ++i) {
        try {
            m_sections[size_t(i)].assign(size_t(tailles[size_t(i)]), -1);
        } catch (const std::bad_alloc&) {
            std::printf("ERROR %d section is too large !!!\n", i);
            return 5;
        }
    }
    for (long o = 0, s; (s = LitLigne(o, &lettre, &sequence)) >= 0; o = s) {
        const int i = IndexSection(lettre);
        if (i >= 0 && sequence >= 0) m_sections[size_t(i)][size_t(sequence)] = int(o);
    }
    return 0;
}

// One more than the highest sequence number, not a count of lines, so callers loop below it and
// test each offset for gaps.
int LecteurIges::TailleSection(char lettre) const
{
    const int i = IndexSection(lettre);
    return i < 0 ? 0 : int(m_sections[size_t(i)].size());
}

long LecteurIges::OffsetLigne(char lettre, int sequence) const
{
    const int i = IndexSection(lettre);
    if (i < 0 || sequence < 0 || sequence >= int(m_sections[size_t(i)].size())) return -1;
    return m_sections[size_t(i)][size_t(sequence)];
}

// Fields count from 1 and are eight columns wide, so field 5 starts at byte 32. The copy keeps the
// digits of the next field out of the number.
int LecteurIges::Champ(const char* ligne, int n) const
{
    char champ[9] = {};
    std::memcpy(champ, ligne + 8 * (n - 1), 8);
    return int(EntierTexte(champ));
}

long LecteurIges::LitEntree(EntreeIges& entree, long offset) const
{
    char lettre1, lettre2;
    int sequence1, sequence2;
    const long second = LitLigne(offset, &lettre1, &sequence1);
    if (second < 0 || lettre1 != 'D') return -1;
    const long suivant = LitLigne(second, &lettre2, &sequence2);
    if (suivant < 0 || (lettre2 != 'D' && sequence2 != sequence1 + 1)) return -1;
    const char* l1 = m_image.data() + offset;
    const char* l2 = m_image.data() + second;
    // Filled only once both lines have been read, so a failure leaves the caller's record as it
    // was.
    entree = EntreeIges{};
    entree.type = Champ(l1, 1);
    entree.parametres = Champ(l1, 2);
    entree.niveau = Champ(l1, 5);
    entree.matrice = Champ(l1, 7);
    char statut[9] = {};
    // Read as hexadecimal, each pair of digits becomes one byte: 01020300 gives Blanc 1,
    // Subordonne 2, Usage 3, Hierarchie 0. A blank inside the field would end the number early,
    // hence the zeros.
    for (int i = 0; i < 8; ++i) statut[i] = l1[64 + i] == ' ' ? '0' : l1[64 + i];
    entree.statut = int(std::strtoul(statut, nullptr, 16));
    entree.nbLignes = Champ(l2, 4);
    entree.forme = Champ(l2, 5);
    entree.sequence = sequence1;
    return suivant;
}

int LecteurIges::LitEntreePointeur(EntreeIges& entree, int pointeur) const
{
    const long o = OffsetLigne('D', pointeur);
    if (o < 0 || LitEntree(entree, o) < 0) return -1;
    entree.pointeur = pointeur;
    return 0;
}

std::optional<ParametresIges> LecteurIges::Parametres(const EntreeIges& entree) const
{
    if (entree.nbLignes < 1) return std::nullopt;
    std::string texte;
    for (int i = 0; i < entree.nbLignes; ++i) {
        char lettre;
        int sequence;
        const long o = OffsetLigne('P', entree.parametres + i);
        if (o < 0 || LitLigne(o, &lettre, &sequence) < 0 || lettre != 'P' || sequence != entree.parametres + i)
            return std::nullopt;
        // Columns 65 to 72 of a P line point back to the directory entry and are no parameters.
        texte.append(m_image.data() + o, 64);
    }
    for (char& c : texte)
        if (c == '\n' || c == '\r') c = ' ';
    ParametresIges p(std::move(texte), delimiteur, finEnregistrement);
    // This consumes the type number, so the caller's first read gives the value after it.
    if (p.Entier() != entree.type) return std::nullopt;
    return p;
}

void LecteurIges::LitGlobal()
{
    std::string texte;
    for (int s = 1; s < TailleSection('G'); ++s) {
        const long o = OffsetLigne('G', s);
        if (o >= 0) texte.append(m_image.data() + o, 72);
    }
    for (char& c : texte)
        if (c == '\n' || c == '\r' || c == '\0') c = ' ';
    systeme = 0;
    echelle = 1.0;
    if (texte.empty()) return;
    // Keeps the fixed indexes below, 6 at most, inside even a one-character text.
    texte.append(8, ' ');
    // With 1H,,1H;, at the start, byte 2 becomes the delimiter, byte 6 the record end, and the
    // other parameters start at byte 8. Two delimiters at the start keep both current values, and
    // the rest starts at byte 2.
    size_t q = 0;
    if (texte[0] != delimiteur) {
        delimiteur = texte[2];
        q = 3;
    }
    size_t debut;
    if (texte[q + 1] != delimiteur) {
        finEnregistrement = texte[q + 3];
        debut = q + 5;
    } else {
        debut = q + 2;
    }
    ParametresIges p(debut < texte.size() ? texte.substr(debut) : std::string(), delimiteur, finEnregistrement);
    // The calls must stay in file order, as each one moves the position; unused parameters are
    // read just to get past them.
    p.Chaine();
    p.Chaine();
    const std::string natif = p.Chaine();
    p.Chaine();
    for (int i = 7; i <= 11; ++i) p.Entier();
    p.Chaine();
    p.Reel();
    const int unites = p.Entier();
    struct Systeme {
        const char* nom;
        int code;
    };
    static constexpr Systeme kSystemes[] = {{"Pro/ENGINEER", 2}, {"EUCLID", 1},    {"TOGO-CAD", 3},
                                            {"TopSolid", 3},     {"IBM CATIA", 4}, {"Cimatron", 5}};
    systeme = 0;
    // The name may stand anywhere in the text; the first match in table order wins, and 0 remains
    // when none matches.
    for (const Systeme& s : kSystemes) {
        if (natif.find(s.nom) != std::string::npos) {
            systeme = s.code;
            break;
        }
    }
    echelle = unites == 6 ? 1000.0 : 1.0;
}
