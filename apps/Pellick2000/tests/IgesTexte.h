/*
 * Collects entities through Ajoute and lays them out on request through Texte as start, global,
 * directory, parameter and terminate sections. Pointers follow from the order of the calls, so an
 * entity that cites another normally comes after it. Texte changes nothing in the object, so one
 * instance can give the same content with several line ends.
 */
#pragma once
// Test helper: writes IGES text in the fixed 80-column form from a list of entities.
#include <cstdio>
#include <string>
#include <vector>

struct EntiteTexte {
    int type = 0;
    std::string parametres; // after the type, without the record delimiter
    int forme = 0;
    // Directory pointer of a 124 entity, as returned by Ajoute, or 0 for no matrix.
    int matrice = 0;
    std::string statut = "00000000";
    int niveau = 0;
};

class IgesTexte {
public:
    std::string natif = "Orvanix tests";
    // Units flag of the global section: the reader's scale is 1 for 2 and 1000 for 6, metres.
    int unites = 2;
    std::string globalBrut; // replaces the whole global text when set

    // Adds an entity; returns its directory pointer.
    int Ajoute(EntiteTexte e)
    {
        m_entites.push_back(std::move(e));
        // Each entity takes two directory lines, so the pointers are the odd numbers 1, 3, 5 and
        // so on.
        return int(m_entites.size()) * 2 - 1;
    }
    int Ajoute(int type, const std::string& parametres, const std::string& statut = "00000000", int matrice = 0,
               int forme = 0, int niveau = 0)
    {
        // The initializer follows the field order of EntiteTexte, where forme precedes matrice,
        // while the arguments above have them the other way round.
        return Ajoute(EntiteTexte{type, parametres, forme, matrice, statut, niveau});
    }

    std::string Texte(const char* finLigne = "\n") const
    {
        std::vector<std::string> lignes;
        // Cuts or pads the content to its width and adds the section letter and a seven-digit
        // number: 72 + 8 = 80 columns.
        auto ligne = [&lignes](const std::string& contenu, char section, int numero, size_t largeur) {
            char fin[16];
            std::snprintf(fin, sizeof fin, "%c%7d", section, numero);
            std::string l = contenu.substr(0, largeur);
            l.resize(largeur, ' ');
            lignes.push_back(l + fin);
        };
        ligne("Orvanix test file", 'S', 1, 72);
        std::string g = globalBrut;
        if (g.empty()) {
            const std::string n = std::to_string(natif.size()) + "H" + natif;
            g = "1H,,1H;,4Htest,8Htest.igs," + n + ",3H1.0,32,38,6,308,15,4Htest,1.0," + std::to_string(unites) +
                ",2HMM;";
        }
        int ng = 0;
        // The cut falls every 72 characters, even within a value, so a reader has to join the
        // lines first.
        for (size_t i = 0; i < g.size(); i += 72) ligne(g.substr(i, 72), 'G', ++ng, 72);
        std::vector<std::string> d, p;
        for (size_t k = 0; k < m_entites.size(); ++k) {
            const EntiteTexte& e = m_entites[k];
            const int de = int(k) * 2 + 1;
            const std::string texte = std::to_string(e.type) + (e.parametres.empty() ? "" : "," + e.parametres) + ";";
            // Taken before the lines are added: it is the 1-based number of the entity's first
            // parameter line.
            const int debut = int(p.size()) + 1;
            int morceaux = 0;
            // Parameter lines have 64 columns of data, then the owner's directory number in 8. A
            // text of 130 characters makes 3 lines, and morceaux must be final before l2 is
            // printed.
            for (size_t i = 0; i < texte.size(); i += 64, ++morceaux) {
                char c[16];
                std::snprintf(c, sizeof c, "%8d", de);
                std::string l = texte.substr(i, 64);
                l.resize(64, ' ');
                p.push_back(l + c);
            }
            char l1[80], l2[80];
            // Nine fields of eight columns fill the 72 exactly.
            std::snprintf(l1, sizeof l1, "%8d%8d%8d%8d%8d%8d%8d%8d%8s", e.type, debut, 0, 0, e.niveau, 0, e.matrice, 0,
                          e.statut.c_str());
            std::snprintf(l2, sizeof l2, "%8d%8d%8d%8d%8d%8s%8s%8s%8d", e.type, 0, 0, morceaux, e.forme, "", "", "", 0);
            d.push_back(l1);
            d.push_back(l2);
        }
        for (size_t i = 0; i < d.size(); ++i) ligne(d[i], 'D', int(i) + 1, 72);
        for (size_t i = 0; i < p.size(); ++i) ligne(p[i], 'P', int(i) + 1, 72);
        char t[80];
        std::snprintf(t, sizeof t, "S%7dG%7dD%7dP%7d", 1, ng, int(d.size()), int(p.size()));
        ligne(t, 'T', 1, 72);
        std::string r;
        for (const std::string& l : lignes) r += l + finLigne;
        return r;
    }

private:
    std::vector<EntiteTexte> m_entites;
};
