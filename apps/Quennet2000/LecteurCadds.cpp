/*
 * Loads a CADDS part file into memory and walks its entity records. LoadPartFile finds the
 * precision, which sets the width of integers and reals everywhere after, then reads the header,
 * the directory and the five tables. From there SeekEntity goes through an index entry to a data
 * record, FindProperty picks a property in that record, and ReadValues takes values from that
 * property, in this order of calls. A failed seek or a change of table set leaves no current
 * record, and the later steps then return nothing.
 */
#include "apps/Quennet2000/LecteurCadds.h"

#include <cstring>
#include <new>

#include "platform/win32/WinFile.h"

namespace {

const char* const kNomsTables[6] = {"", "MIT", "PDF", "TB4", "GMI", "GDF"};

uint16_t MotGrosBout(const unsigned char* o) { return uint16_t((o[0] << 8) | o[1]); }

// Values of a table read at pos (moved past them); the caller has checked that they fit.
int32_t Entier(const std::vector<uint16_t>& t, size_t& pos, int precision)
{
    // A single-precision integer is one signed word, so 0xFFFF gives -1; otherwise it is two
    // words, high word first.
    if (precision == 1) return int16_t(t[pos++]);
    const uint32_t v = (uint32_t(t[pos]) << 16) | t[pos + 1];
    pos += 2;
    return int32_t(v);
}

double Reel(const std::vector<uint16_t>& t, size_t& pos, int precision)
{
    if (precision == 1) {
        const uint32_t bits = (uint32_t(t[pos]) << 16) | t[pos + 1];
        pos += 2;
        float f;
        std::memcpy(&f, &bits, 4);
        // The stored bits read as an IEEE single give four times the value: 0x40800000 reads as
        // 4.0 and stands for 1.0. Scaling after the widening keeps very small values from being
        // lost.
        return double(f) * 0.25;
    }
    uint64_t bits = 0;
    for (int i = 0; i < 4; ++i) bits = (bits << 16) | t[pos + size_t(i)];
    pos += 4;
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

} // namespace

int LecteurCadds::ChargeTable(FILE* f, long tailleFichier, int table, int base)
{
    const Entree& e = m_repertoire[table];
    // Starts count blocks of 512 bytes and sizes count words; 64 bits are needed because a 32-bit
    // start times 512 can overflow.
    const uint64_t debut = uint64_t(e.debut) * 512;
    const uint64_t octets = uint64_t(e.taille) * 2;
    const char* nom = kNomsTables[table];
    if (debut > uint64_t(tailleFichier) || std::fseek(f, long(debut), SEEK_SET) != 0) {
        if (trace) std::printf("Quennet:  fseek a provoque une erreur sur %s !!!\n", nom);
        return -(base + 5);
    }
    std::vector<unsigned char> brut;
    try {
        // A table larger than what the file holds after its start cannot be read.
        if (octets > 0 && debut + octets <= uint64_t(tailleFichier)) brut.resize(size_t(octets));
    } catch (const std::bad_alloc&) {
        if (trace) {
            if (table == TB4)
                std::printf("Quennet:  impossible d'allouer la memoire du TB4 %d !!!\n", int(octets));
            else
                std::printf("Quennet:  impossible d'allouer la memoire du %s !!!\n", nom);
        }
        return -(base + 2);
    }
    // An empty buffer means a size that is zero or does not fit the file, so a table absent from
    // the directory also fails the load here, for instance with -24 for MIT (base 20).
    if (brut.empty() || std::fread(brut.data(), 1, brut.size(), f) != brut.size()) {
        if (trace) std::printf("Quennet:  erreur de lecture du %s sur le fichier !!!\n", nom);
        return -(base + 4);
    }
    std::vector<uint16_t>& mots = m_tables[table];
    mots.resize(brut.size() / 2);
    for (size_t i = 0; i < mots.size(); ++i) mots[i] = MotGrosBout(&brut[2 * i]);
    return 0;
}

int LecteurCadds::LoadPartFile(const char* chemin)
{
    ReleasePartFile();
    // Without this reset, a table absent from the new file's directory would keep the start and
    // size of the file loaded before.
    for (Entree& e : m_repertoire) e = Entree();
    FILE* f = WinFopen(chemin, "rb");
    if (!f) {
        if (trace) std::printf("Quennet:  impossible d'ouvrir le fichier en lecture !!!\n");
        return -1;
    }
    auto erreurLecture = [&]() {
        std::fclose(f);
        if (trace) std::printf("Quennet:  erreur de lecture sur le fichier !!!\n");
        return -4;
    };
    unsigned char premier[2];
    if (std::fread(premier, 1, 2, f) != 2) return erreurLecture();
    const uint16_t mot = MotGrosBout(premier);
    // This test must come first, since such words also have the top bit set: 0xFFF4 is CADDS4X
    // double, 0x8001 CADDS5, 0x0001 CADDS4X single. The last two-word formats differ only in the
    // trace.
    if ((mot & 0xFFF0) == 0xFFF0) {
        m_precision = 2;
        if (trace) std::printf("Quennet:  format CADDS4X double precision.\n");
    } else if (mot & 0x8000) {
        m_precision = 2;
        if (trace) std::printf("Quennet:  format CADDS5.\n");
    } else {
        m_precision = 1;
        if (trace) std::printf("Quennet:  format CADDS4X simple precision.\n");
    }
    std::rewind(f);
    unsigned char tete[1024];
    const size_t octetsTete = size_t(256 * 2 * m_precision);
    if (std::fread(tete, 1, octetsTete, f) != octetsTete) return erreurLecture();
    for (int i = 0; i < 256; ++i) {
        if (m_precision == 1)
            m_entete[i] = MotGrosBout(tete + 2 * i);
        else
            m_entete[i] = int32_t((uint32_t(MotGrosBout(tete + 4 * i)) << 16) | MotGrosBout(tete + 4 * i + 2));
    }
    // Directory entries take 8 integers from index 16 on, and a zero kind ends them. They may come
    // in any order; an unknown kind is skipped and a repeated one replaces the earlier.
    for (int i = 16; i + 7 < 256 && m_entete[i] != 0; i += 8) {
        const int genre = m_entete[i];
        if (genre < MIT || genre > GDF) continue;
        Entree& e = m_repertoire[genre];
        if (m_precision == 1) {
            // High word, then low word: 1 and 2 give 65538. In double precision one integer holds
            // the whole value and the next is not read.
            e.debut = (uint32_t(m_entete[i + 1]) << 16) | uint32_t(m_entete[i + 2]);
            e.taille = (uint32_t(m_entete[i + 3]) << 16) | uint32_t(m_entete[i + 4]);
        } else {
            e.debut = uint32_t(m_entete[i + 1]);
            e.taille = uint32_t(m_entete[i + 3]);
        }
        e.tete = m_entete[i + 5];
        if (!trace) continue;
        const char* nom = kNomsTables[genre];
        std::printf("Quennet:  %s_start: %d\n", nom, int(e.debut * 512));
        std::printf("Quennet:  %s_size : %d\n", nom, int(e.taille * 2));
        if (genre == MIT || genre == GMI) std::printf("Quennet:  %s_max  : %d\n", nom, int(e.taille * 2 / 16));
        if (genre == MIT || genre == GMI || genre == TB4) std::printf("Quennet:  %s_head : %d\n", nom, e.tete);
    }
    std::fseek(f, 0, SEEK_END);
    const long tailleFichier = std::ftell(f);
    const int ordre[5] = {TB4, MIT, PDF, GMI, GDF};
    const int bases[5] = {10, 20, 30, 40, 50};
    for (int k = 0; k < 5; ++k) {
        const int code = ChargeTable(f, tailleFichier, ordre[k], bases[k]);
        if (code != 0) {
            std::fclose(f);
            // Frees the tables already read, so a failed load leaves no partial set behind.
            ReleasePartFile();
            return code;
        }
    }
    m_jeu = 1;
    if (std::fclose(f) != 0) {
        if (trace) std::printf("Quennet:  erreur lors de la fermeture du fichier !!!\n");
        return -3;
    }
    return NombreEntrees();
}

void LecteurCadds::SelectTableSet(int jeu)
{
    if ((jeu != 1 && jeu != 2) || jeu == m_jeu) return;
    m_jeu = jeu;
    // The cursor holds word positions in the other data table, so the caller must seek again.
    // Selecting the current set again keeps the record.
    m_enregistrement = false;
}

int LecteurCadds::LoadEntityHeader(int numero)
{
    if (numero < 1 || numero > NombreEntrees()) return 1;
    // Numbers start at 1 and an entry takes 8 words, so entity 3 starts at word 16. The fields
    // change only on success, and the cursor does not move: after this call they may describe
    // another entity than the current record.
    const uint16_t* e = &Index()[size_t(numero - 1) * 8];
    if (e[0] == 0) return 1;
    // Type in the low byte, layer in the high byte: 0x0503 is type 3 on layer 5.
    type = e[0] & 0xFF;
    couche = e[0] >> 8;
    saute = (e[1] >> 2) & 1;
    solides = (e[1] >> 9) & 3;
    offset = (uint32_t(e[2]) << 16) | e[3];
    transformation = int16_t(e[4]);
    saute2 = e[5] & 0xFF;
    return 0;
}

int LecteurCadds::NextEntity(int& numero)
{
    for (;;) {
        ++numero;
        if (numero < 1) numero = 1;
        if (numero > NombreEntrees()) {
            // A further call with this -1 would start again at entity 1, so a loop must stop on
            // the result 1.
            numero = -1;
            return 1;
        }
        if (LoadEntityHeader(numero) == 0) return 0;
    }
}

int LecteurCadds::SeekEntity(int numero)
{
    if (numero == 0) return m_enregistrement ? 0 : 1;
    // Cleared before the checks, so any failure below leaves no current record instead of the
    // previous one.
    m_enregistrement = false;
    if (LoadEntityHeader(numero) != 0) return 1;
    const std::vector<uint16_t>& d = Donnees();
    const size_t tete = size_t(2 * m_precision);
    if (size_t(offset) + tete > d.size()) return 1;
    size_t p = offset;
    // The length counts words from the record's start, its two leading integers included: offset
    // 100 and length 10 in single precision put the properties in words 102 to 109.
    const uint32_t longueur = m_precision == 1 ? d[p] : (uint32_t(d[p]) << 16) | d[p + 1];
    p += size_t(m_precision);
    const int32_t porte = Entier(d, p, m_precision);
    // A single-precision record holds the number in 16 bits, so entity 40000 is compared as
    // -25536.
    const int32_t attendu = m_precision == 1 ? int16_t(numero) : numero;
    if (porte != attendu || longueur < tete || size_t(offset) + longueur > d.size()) return 1;
    m_debutEnregistrement = size_t(offset) + tete;
    m_finEnregistrement = size_t(offset) + longueur;
    m_prochaine = m_debutEnregistrement;
    // The current property is empty until FindProperty succeeds, so reads before that return 0
    // values.
    m_debutPropriete = m_donneesPropriete = m_finPropriete = m_position = m_debutEnregistrement;
    m_enregistrement = true;
    return 0;
}

int LecteurCadds::FindProperty(int code, int* trouve, int* longueur)
{
    if (!m_enregistrement) return 3;
    const std::vector<uint16_t>& d = Donnees();
    // The search runs forward from the end of the last property found. A miss changes neither that
    // place nor the current property, so another code can be tried from the same point.
    size_t p = m_prochaine;
    bool quelconque = code == 0;
    if (code < 0) {
        p = m_debutEnregistrement;
        code = -code;
        quelconque = code == 1;
    }
    while (p < m_finEnregistrement) {
        const uint16_t mot = d[p];
        int c = 0;
        size_t n = 0, entete = 1;
        // Two forms of head: 0x8041 then 0x0050 is code 0x41 with 80 words; 0x0046 is code 0x40
        // with 6 words, as a short head keeps the length in its low 5 bits.
        if (mot & 0x8000) {
            if (p + 1 >= m_finEnregistrement) return 3;
            c = mot & 0x7FFF;
            n = d[p + 1];
            entete = 2;
        } else {
            c = mot & 0xFFE0;
            n = mot & 0x1F;
        }
        const size_t fin = p + entete + n;
        // A property that runs past its record ends the record.
        if (fin > m_finEnregistrement) return 3;
        if (quelconque || c == code) {
            m_debutPropriete = p;
            m_donneesPropriete = m_position = p + entete;
            m_finPropriete = fin;
            m_prochaine = fin;
            if (trouve) *trouve = c;
            if (longueur) *longueur = int(n);
            return 0;
        }
        p = fin;
    }
    return 3;
}

int LecteurCadds::ReadValues(int genre, int max, void* destination)
{
    if (!m_enregistrement || max < 0) return 0;
    const std::vector<uint16_t>& d = Donnees();
    // Successive calls continue where the last one stopped. A value cut by the property's end is
    // left unread: 10 words in double precision give 2 reals and leave 2 words.
    const size_t reste = m_position < m_finPropriete ? m_finPropriete - m_position : 0;
    const size_t pas = genre == Entiers                            ? size_t(m_precision)
                       : (genre == ReelsSimples || genre == Reels) ? size_t(2 * m_precision)
                                                                   : 1;
    int lus = 0;
    switch (genre) {
    case Entiers:
    case ReelsSimples:
    case Reels:
    case Mots:
        for (; lus < max && size_t(lus + 1) * pas <= reste; ++lus) {
            if (genre == Entiers)
                static_cast<int32_t*>(destination)[lus] = Entier(d, m_position, m_precision);
            else if (genre == ReelsSimples)
                static_cast<float*>(destination)[lus] = float(Reel(d, m_position, m_precision));
            else if (genre == Reels)
                static_cast<double*>(destination)[lus] = Reel(d, m_position, m_precision);
            else
                static_cast<int16_t*>(destination)[lus] = int16_t(d[m_position++]);
        }
        return lus;
    case Texte: {
        char* texte = static_cast<char*>(destination);
        if (reste == 0) {
            texte[0] = '\0';
            return 0;
        }
        // The first word is the character count. Characters follow one per word in double
        // precision, two per word with the high byte first in single precision, and 7 bits of each
        // are kept.
        const int n = d[m_position++];
        bool moitie = false;
        while (lus < max && lus < n) {
            // The end is checked when a new word starts; the second half of a word was covered by
            // the check for its first half.
            if (m_precision == 2 || !moitie) {
                if (m_position >= m_finPropriete) break;
            }
            const uint16_t mot = d[m_position];
            char c = 0;
            if (m_precision == 2) {
                c = char(mot & 0x7F);
                ++m_position;
            } else if (!moitie) {
                c = char((mot >> 8) & 0x7F);
                moitie = true;
            } else {
                c = char(mot & 0x7F);
                moitie = false;
                ++m_position;
            }
            texte[lus++] = c;
        }
        // Steps over a half-used word, so the next read starts on a whole one: 3 characters take 2
        // words after the count.
        if (moitie) ++m_position;
        texte[lus] = '\0';
        return lus;
    }
    default: return 0;
    }
}

void LecteurCadds::LoadTransform(int numero, double m[9])
{
    const double identite[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(m, identite, sizeof identite);
    const int tete = m_repertoire[TB4].tete;
    if (numero < 1 || tete < 0 || tete > 255) return;
    const std::vector<uint16_t>& t = m_tables[TB4];
    // The directory's head field for TB4 is an index into the header block, where the length in
    // words of one transform is found.
    const size_t longueur = size_t(uint32_t(m_entete[tete]));
    const size_t besoin = size_t(9 * 2 * m_precision);
    const size_t debut = size_t(numero - 1) * longueur;
    // The length test comes first and keeps a zero from reaching the division, which detects an
    // overflowed product. Any mismatch leaves the identity in m.
    if (longueur < besoin || debut / longueur != size_t(numero - 1) || debut + besoin > t.size()) return;
    size_t p = debut;
    for (int i = 0; i < 9; ++i) m[i] = Reel(t, p, m_precision);
}

void LecteurCadds::ReleasePartFile()
{
    m_jeu = 1;
    m_enregistrement = false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    for (std::vector<uint16_t>& t : m_tables) std::vector<uint16_t>().swap(t);
}

int LecteurCadds::IsPartFile(FILE* fichier)
{
    if (!fichier) return 0;
    std::rewind(fichier);
    unsigned char tete[1024];
    unsigned char premier[2];
    if (std::fread(premier, 1, 2, fichier) != 2) return 0;
    const uint16_t mot = MotGrosBout(premier);
    const int precision = ((mot & 0xFFF0) == 0xFFF0 || (mot & 0x8000)) ? 2 : 1;
    std::rewind(fichier);
    const size_t octets = size_t(512 * precision);
    if (std::fread(tete, 1, octets, fichier) != octets) return 0;
    for (int k = 0; k < 5; ++k) {
        const int i = 16 + 8 * k;
        const uint32_t genre = precision == 1
                                   ? MotGrosBout(tete + 2 * i)
                                   : (uint32_t(MotGrosBout(tete + 4 * i)) << 16) | MotGrosBout(tete + 4 * i + 2);
        // Stricter than the loader, which takes the tables in any order: integer 16 must hold 1,
        // integer 24 must hold 2, and so on up to 5 at integer 48.
        if (genre != uint32_t(k + 1)) return 0;
    }
    return 1;
}
