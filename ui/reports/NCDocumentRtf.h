#pragma once
// An RTF document held as lines, each line an RTF fragment, and written to its file in one
// go: the information tabs' reports. Texts are inserted as they are: callers put control
// words into them, so nothing is escaped.
#include <vector>

#include "platform/mfc/CString.h"

// Rows of cell texts; the first row's cell count is the table's column count.
typedef std::vector<std::vector<CString>> NCTableauTextes;

class NCDocumentRtf {
public:
    enum { POLICE_TIMES = 0, POLICE_ARIAL = 1 };
    enum {
        COULEUR_AUTO = 0,
        COULEUR_NOIR = 1,
        COULEUR_ROUGE = 2,
        COULEUR_VERT = 3,
        COULEUR_BLEU = 4,
        COULEUR_BLANC = 5
    };
    enum { GAUCHE = 1, DROITE = 2, CENTRE = 3, JUSTIFIE = 4, DISTRIBUE = 5 };

    struct Style {
        int taille = 10;
        int couleur = 1;
        int police = 0;
        bool gras = false;
        bool italique = false;
        int alignement = 1;
        int tabulation = 720;
    };

    explicit NCDocumentRtf(const CString& fichier = CString()) : m_fichier(fichier) {}

    void Vide();
    int GetNbLignes() const { return int(m_lignes.size()); }
    const CString& GetLigne(int i) const { return m_lignes[size_t(i)]; }
    // Removes the line at that index (nothing out of range).
    void SupprimeLigne(int i);
    void EcritEntete();
    CString FormateStyle() const;
    void DebutParagraphe(int police, int taille, int couleur, int alignement, int tabulation, bool gras, bool italique);
    void SetStyle(int police, int taille, int couleur, int alignement, int tabulation, bool gras, bool italique);
    void SetStyleEntete(int police, int taille, int couleur, int alignement, int tabulation, bool gras, bool italique);
    void ChangeCouleur(int couleur);
    void EcritParagraphe(const CString& texte, int alignement);
    void EcritLigne(const CString& texte, int couleur, bool gras, bool italique, bool souligne);
    // Adds to the last line when it ends with the "\par" this writer puts there; colour -1
    // writes no colour word.
    void AjouteALaLigne(const CString& texte, int couleur, bool gras, bool italique, bool souligne);
    void SauteLignes(int n);
    void EcritTableau(NCTableauTextes tableau, int couleurBord);
    void EcritFin();
    // False for an empty file name or a file that cannot be opened.
    bool Ecrit() const;

    bool IsSouligne() const { return m_bSouligne; }
    const Style& GetStyle() const { return m_style; }

private:
    static void Applique(Style& style, int police, int taille, int couleur, int alignement, int tabulation, bool gras,
                         bool italique);
    CString FormateParagrapheCellule(const Style& style) const;

    CString m_fichier;
    std::vector<CString> m_lignes;
    bool m_bSouligne = false;
    Style m_style;
    Style m_entete{10, 1, 0, true, false, 1, 720};
};
