#pragma once
// Reader of an IGES file kept whole in memory: fixed 80-column records found by section
// letter and sequence number, directory entries, parameter data and the global section.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// One directory entry (two D lines).
struct EntreeIges {
    int type = 0;
    int parametres = 0; // sequence number of the first P line
    int nbLignes = 0;   // number of P lines
    int matrice = 0;    // directory sequence number of the 124, 0 for none
    int niveau = 0;
    int forme = 0;
    int statut = 0;   // packed status: blank, subordinate, use, hierarchy (high to low)
    int pointeur = 0; // directory sequence number through which it was read
    int sequence = 0; // sequence number of its first line

    int Blanc() const { return (unsigned(statut) >> 24) & 0xff; }
    int Subordonne() const { return (unsigned(statut) >> 16) & 0xff; }
    int Usage() const { return (unsigned(statut) >> 8) & 0xff; }
    int Hierarchie() const { return unsigned(statut) & 0xff; }
};

// Free-format parameters of one entity, read in order. Past the end every parameter is
// empty (0, 0.0, empty text).
class ParametresIges {
public:
    ParametresIges(std::string texte, char delimiteur, char finEnregistrement)
        : m_texte(std::move(texte)), m_delimiteur(delimiteur), m_fin(finEnregistrement)
    {
    }

    // Each returns the value; FinEnregistrement tells whether the last one ended the record.
    int Entier();
    double Reel();
    std::string Chaine();
    bool FinEnregistrement() const { return m_finLue; }
    // Values left before the end of the text, at most: a count read from the file larger
    // than this cannot be honest.
    size_t Reste() const { return m_texte.size() > m_pos ? m_texte.size() - m_pos : 0; }

private:
    std::string Brut();

    std::string m_texte;
    size_t m_pos = 0;
    char m_delimiteur;
    char m_fin;
    bool m_finLue = false;
};

class LecteurIges {
public:
    static constexpr int kSections = 6; // F, S, G, D, P, T
    static int IndexSection(char lettre);

    // Loads the whole file from the start. 0, or 5 when memory fails (message printed).
    int Charge(FILE* fichier);
    // Loads from a text (tests).
    int ChargeTexte(std::string texte);

    // Reads the record at an offset: next offset, or -1 (past the end, NUL, or a line
    // shorter than 73 characters, with its message).
    long LitLigne(long offset, char* lettre, int* sequence) const;
    long OffsetLigne(char lettre, int sequence) const;
    int TailleSection(char lettre) const;

    // Directory entry at an offset: offset after it, or -1.
    long LitEntree(EntreeIges& entree, long offset) const;
    // Directory entry of a sequence number: 0, or -1.
    int LitEntreePointeur(EntreeIges& entree, int pointeur) const;
    // Parameter data of an entry; none when its lines are missing or its first value is not
    // the entry's type.
    std::optional<ParametresIges> Parametres(const EntreeIges& entree) const;

    // Global section: delimiters, sending system and units scale.
    void LitGlobal();
    int systeme = 0;
    double echelle = 1.0;
    char delimiteur = ',';
    char finEnregistrement = ';';

    long Taille() const { return m_taille; }

private:
    int Indexe();
    int Champ(const char* ligne, int n) const;

    std::string m_image;
    long m_taille = 0;
    std::vector<std::vector<int>> m_sections = std::vector<std::vector<int>>(kSections);
};
