/*
 * Collects entities as lists of 16-bit words and turns them into file bytes only in Fichier.
 * Nouveau gives a record in the part's precision, its chained calls append properties, and Ajoute
 * stores it in one of two indexes. Fichier can be called again after more changes, since it builds
 * everything afresh. Nothing checks the words, so tests can also describe damaged parts.
 */
#pragma once
// Test helper: builds CADDS part files of our own from the format's description: the header
// block with its directory, the master indexes, the data records with their properties and
// the transform table, big-endian, in single (CADDS4X) or double precision (CADDS5 or
// CADDS4X double).
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

class PartCadds {
public:
    // Only Simple stores reals as singles. The other two share one layout and differ only in the
    // first header item.
    enum Variante { Simple, Cadds5, Double4X };

    // The data record of one entity: its properties in order.
    class Enregistrement {
    public:
        explicit Enregistrement(int precision) : m_precision(precision) {}
        // Values are cut to 16 bits, whatever the precision.
        Enregistrement& Mots(int code, std::initializer_list<int> mots)
        {
            std::vector<uint16_t> d;
            for (int m : mots) d.push_back(uint16_t(m));
            return Propriete(code, d);
        }
        // The words of avant go in front of the values and take 16 bits each, even where the
        // values themselves take 32.
        Enregistrement& Entiers(int code, std::initializer_list<int> valeurs, std::initializer_list<int> avant = {})
        {
            std::vector<uint16_t> d;
            for (int m : avant) d.push_back(uint16_t(m));
            for (int v : valeurs) AjouteEntier(d, v);
            return Propriete(code, d);
        }
        Enregistrement& Reels(int code, const std::vector<double>& valeurs, std::initializer_list<int> avant = {})
        {
            std::vector<uint16_t> d;
            for (int m : avant) d.push_back(uint16_t(m));
            for (double v : valeurs) AjouteReel(d, v);
            return Propriete(code, d);
        }
        Enregistrement& Texte(int code, const std::string& texte)
        {
            // The length in characters comes first. In single precision two characters share a
            // word, the first in the high byte: "ABC" gives 3, 0x4142, 0x4300. In double precision
            // each character has its own word.
            std::vector<uint16_t> d{uint16_t(texte.size())};
            for (size_t i = 0; i < texte.size(); ++i) {
                // Going through uint8_t keeps a character above 127 from being extended with sign
                // bits.
                const uint16_t c = uint16_t(uint8_t(texte[i]));
                if (m_precision == 2)
                    d.push_back(c);
                else if (i % 2 == 0)
                    d.push_back(uint16_t(c << 8));
                else
                    d.back() = uint16_t(d.back() | c);
            }
            return Propriete(code, d);
        }
        // A header word alone, with no data after it.
        Enregistrement& Fin() { return Propriete(0x1240, {}); }
        // Words as they stand, for damaged records.
        Enregistrement& Brut(std::initializer_list<uint16_t> mots)
        {
            m_mots.insert(m_mots.end(), mots);
            return *this;
        }
        Enregistrement& Propriete(int code, const std::vector<uint16_t>& donnees)
        {
            // A short length shares the header word with the code, so the code's low five bits
            // must be zero: 0x420 with 6 words gives 0x0426. From 32 words on, the top bit is set
            // and the length takes the next word: 64 words give 0x8420, 0x0040.
            if (donnees.size() <= 31) {
                m_mots.push_back(uint16_t(code | int(donnees.size())));
            } else {
                m_mots.push_back(uint16_t(0x8000 | code));
                m_mots.push_back(uint16_t(donnees.size()));
            }
            m_mots.insert(m_mots.end(), donnees.begin(), donnees.end());
            return *this;
        }
        void AjouteEntier(std::vector<uint16_t>& d, int v) const
        {
            // One word in single precision, two in double with the high one first: -2 gives
            // 0xFFFE, or 0xFFFF 0xFFFE.
            if (m_precision == 1) {
                d.push_back(uint16_t(v));
            } else {
                d.push_back(uint16_t(uint32_t(v) >> 16));
                d.push_back(uint16_t(v));
            }
        }
        void AjouteReel(std::vector<uint16_t>& d, double v) const
        {
            if (m_precision == 1) {
                // Single-precision files hold four times the value, and the reader scales by 0.25.
                // 1.5 is stored as 6.0, the words 0x40C0 0x0000.
                const float f = float(v * 4.0);
                uint32_t b;
                std::memcpy(&b, &f, 4);
                d.push_back(uint16_t(b >> 16));
                d.push_back(uint16_t(b));
            } else {
                uint64_t b;
                std::memcpy(&b, &v, 8);
                // Four words, the highest first: 1.0 gives 0x3FF0, 0, 0, 0.
                for (int s = 48; s >= 0; s -= 16) d.push_back(uint16_t(b >> s));
            }
        }
        const std::vector<uint16_t>& GetMots() const { return m_mots; }

    private:
        int m_precision;
        std::vector<uint16_t> m_mots;
    };

    // An entity of the master index.
    struct Entite {
        int type = 0;
        // Has eight bits in the index entry, next to the type in the low byte.
        int couche = 0;
        // Number as returned by Transformation, or 0 for none.
        int transformation = 0;
        bool saute = false;
        int solides = 0;
        int saute2 = 0;
        // Entity number carried by the record (0: its own).
        int numeroPorte = 0;
        std::vector<uint16_t> mots;
        // Writes 0 as the first word of the index entry. The record is still written.
        bool vide = false;
    };

    explicit PartCadds(Variante variante = Cadds5) : m_variante(variante) {}
    int Precision() const { return m_variante == Simple ? 1 : 2; }
    // Records for this part should come from here, since one made for the other precision would
    // have reals and integers of the wrong size.
    Enregistrement Nouveau() const { return Enregistrement(Precision()); }

    // Adds an entity to the master index (jeu 1) or the construction-plane index (jeu 2);
    // its number.
    int Ajoute(int type, const Enregistrement& e, int couche = 0, int jeu = 1)
    {
        Entite x;
        x.type = type;
        x.couche = couche;
        x.mots = e.GetMots();
        return Ajoute(x, jeu);
    }
    // Numbers start at 1 and count separately in each index.
    int Ajoute(const Entite& e, int jeu = 1)
    {
        std::vector<Entite>& t = jeu == 1 ? m_entites : m_plans;
        t.push_back(e);
        return int(t.size());
    }
    // The number must be one that Ajoute returned for the same index. The reference holds only
    // until the next entity is added there.
    Entite& GetEntite(int numero, int jeu = 1) { return (jeu == 1 ? m_entites : m_plans)[size_t(numero - 1)]; }
    // A transform whose rotation has the rows (axes) m; its number from 1.
    int Transformation(const double m[9])
    {
        m_transformations.push_back(std::vector<double>(m, m + 9));
        return int(m_transformations.size());
    }
    // Leaves a table out of the directory.
    void SansTable(int genre) { m_absente = genre; }

    std::string Fichier() const
    {
        const int p = Precision();
        const int reelsTransformation = 14;
        // In 16-bit words: 14 reals take 28 words in single precision and 56 in double.
        const size_t longueurTransformation = size_t(reelsTransformation * 2 * p);
        std::vector<std::vector<uint16_t>> tables(6);
        // Writes one index and its data table together, so that each entry's offset is the place
        // in pdf where its record is about to start.
        auto index = [&](const std::vector<Entite>& entites, std::vector<uint16_t>& mit, std::vector<uint16_t>& pdf) {
            for (size_t i = 0; i < entites.size(); ++i) {
                const Entite& e = entites[i];
                const uint32_t offset = uint32_t(pdf.size());
                // The length includes the length and number fields themselves, which take p words
                // each. A point in single precision has 7 words of property and so a length of 9.
                const uint32_t longueur = uint32_t(e.mots.size() + size_t(2 * p));
                const int numero = e.numeroPorte ? e.numeroPorte : int(i + 1);
                if (p == 1) {
                    pdf.push_back(uint16_t(longueur));
                    pdf.push_back(uint16_t(numero));
                } else {
                    pdf.push_back(uint16_t(longueur >> 16));
                    pdf.push_back(uint16_t(longueur));
                    pdf.push_back(uint16_t(uint32_t(numero) >> 16));
                    pdf.push_back(uint16_t(numero));
                }
                pdf.insert(pdf.end(), e.mots.begin(), e.mots.end());
                const uint16_t w0 = e.vide ? 0 : uint16_t((e.couche << 8) | (e.type & 0xFF));
                const uint16_t w1 = uint16_t((e.saute ? 4 : 0) | (e.solides << 9));
                // An entry is eight words in both precisions, and its offset is always split into
                // a high and a low word.
                const uint16_t entree[8] = {
                    w0, w1, uint16_t(offset >> 16), uint16_t(offset), uint16_t(e.transformation), uint16_t(e.saute2),
                    0,  0};
                mit.insert(mit.end(), entree, entree + 8);
            }
            // No table is left without words: an index without entities gets one entry of zeros,
            // and its data table one word.
            if (mit.empty()) mit.assign(8, 0);
            if (pdf.empty()) pdf.push_back(0);
        };
        index(m_entites, tables[1], tables[2]);
        index(m_plans, tables[4], tables[5]);
        // Used only for its AjouteReel, which writes reals in the right precision. Its own words
        // stay empty.
        Enregistrement tb4(p);
        std::vector<uint16_t>& t = tables[3];
        for (const std::vector<double>& m : m_transformations) {
            // The nine rotation values are followed by five zeros.
            for (int k = 0; k < reelsTransformation; ++k) tb4.AjouteReel(t, k < 9 ? m[size_t(k)] : 0.0);
        }
        if (t.empty()) t.assign(longueurTransformation, 0);

        // Header items, then the tables each from a block boundary.
        std::vector<int64_t> entete(256, 0);
        // In double precision an item takes 32 bits, so the file's first 16-bit word is 0x8000 for
        // Cadds5 and 0xFFF3 for Double4X.
        entete[0] = m_variante == Simple ? 1 : m_variante == Cadds5 ? int64_t(0x80000000) : int64_t(0xFFF30000);
        const int kTeteTransformation = 8;
        // The length of one transform lies in item 8, and the directory entry of table 3 gives
        // that item number below.
        entete[kTeteTransformation] = int64_t(longueurTransformation);
        const size_t octetsEntete = size_t(512 * p);
        std::string corps;
        // Blocks are 512 bytes counted from 0. The header of 256 items fills one block in single
        // precision and two in double, so the first table starts at block 1 or 2.
        size_t bloc = (octetsEntete + 511) / 512;
        int item = 16;
        for (int genre : {1, 2, 3, 4, 5}) {
            const std::vector<uint16_t>& table = tables[size_t(genre)];
            // A table left out takes neither a directory entry nor blocks, so the others close up.
            if (genre == m_absente) continue;
            const int64_t debut = int64_t(bloc);
            // Counted in words and taken before the padding, so the directory gives the real size
            // of the table.
            const int64_t taille = int64_t(table.size());
            entete[size_t(item)] = genre;
            // A single-precision item holds 16 bits, so start and size are split over two items
            // each. In double precision one item is enough and the second stays 0.
            if (p == 1) {
                entete[size_t(item + 1)] = debut >> 16;
                entete[size_t(item + 2)] = debut & 0xFFFF;
                entete[size_t(item + 3)] = taille >> 16;
                entete[size_t(item + 4)] = taille & 0xFFFF;
            } else {
                entete[size_t(item + 1)] = debut;
                entete[size_t(item + 3)] = taille;
            }
            entete[size_t(item + 5)] = genre == 3 ? kTeteTransformation : 0;
            item += 8;
            std::string octets;
            for (uint16_t m : table) {
                octets += char(m >> 8);
                octets += char(m & 0xFF);
            }
            // Rounds up to whole blocks, which keeps the next table on a block boundary: 32 bytes
            // become 512, and 512 stay 512.
            octets.resize((octets.size() + 511) / 512 * 512, '\0');
            corps += octets;
            bloc += octets.size() / 512;
        }
        std::string fichier;
        for (int64_t v : entete) {
            if (p == 1) {
                fichier += char((v >> 8) & 0xFF);
                fichier += char(v & 0xFF);
            } else {
                for (int s = 24; s >= 0; s -= 8) fichier += char((v >> s) & 0xFF);
            }
        }
        fichier.resize(bloc == 0 ? 0 : (octetsEntete + 511) / 512 * 512, '\0');
        return fichier + corps;
    }

private:
    Variante m_variante;
    std::vector<Entite> m_entites;
    std::vector<Entite> m_plans;
    std::vector<std::vector<double>> m_transformations;
    // 0 matches none of the tables 1 to 5, so by default they are all written. Only one can be
    // left out at a time.
    int m_absente = 0;
};
