#pragma once
// The two files of a report page: the page model, an XSL style sheet held as text lines in
// which the page marker and the variable references are found by string search, and the
// page, an XML file written from fixed lines and one element a value. Nothing here parses
// XML: models are read as lines of at most 511 characters, pages written line by line.
#include <cstdio>

#include "core/containers/NCListeDEvolue.h"
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"
#include "platform/win32/FichierSortie.h"

class NCImagesRapport;
struct NCContexteRapport;
class NomFichier;

// One variable reference of a model: its name, its first index (part of its identity), and
// its second index, the largest last index referenced: 0 a single value, n > 0 a list shown
// n + 1 values a page. The values are those the report variables gave it.
class XslVariable {
public:
    XslVariable() = default;
    XslVariable(const CString& nom, int premier, int second) : m_nom(nom), m_premier(premier), m_second(second) {}

    CString GetNom() const { return m_nom; }
    int GetPremierIndice() const { return m_premier; }
    int GetSecondIndice() const { return m_second; }
    void SetSecondIndice(int n) { m_second = n; }

    void AjouteValeur(const CString& valeur) { *m_valeurs.AjouteElement() = valeur; }
    // Value n; the list grows with empty values up to n when it is shorter.
    CString GetValeur(UINT n);
    UINT GetNbValeurs() const { return m_valeurs.GetNombre(); }
    void VideValeurs() { m_valeurs.Vide(); }

private:
    CString m_nom;
    NCListeTabFixe<CString> m_valeurs{100};
    int m_premier = 0;
    int m_second = 0;
};

typedef NCListeTabFixe<XslVariable> NCListeXslVariables;

class NCFileXsl {
public:
    NCFileXsl() = default;
    NCFileXsl(const NCFileXsl&) = delete;
    NCFileXsl& operator=(const NCFileXsl&) = delete;

    CString GetNomFichier() const { return m_nomFichier; }
    void SetNomFichier(const CString& nom) { m_nomFichier = nom; }

    // Empties the lines and reads the model file; false when it cannot be opened.
    bool Charge();
    const NCListeDEvolue<CString>& GetLignes() const { return m_lignes; }

    // The page name of the marker "<!--PAGE ... : name -->", blanks removed; "NoName"
    // without a marker.
    void LitNomPage();
    CString GetNomPage() const { return m_nomPage; }
    // Reads the page name and tells whether the list holds it (case counts).
    bool IsPageChoisie(const NCListeTabFixe<CString>& noms);

    // A line holding the filter (any line for an empty one) and a value-of tag is cut to the
    // tag, up to the end of its "/>"; true then, else the line is left.
    static bool TrouveSelection(const CString& filtre, CString& ligne);
    // The variables of the loaded lines, one per name and first index, in order of first
    // appearance, each with the largest last index referenced. Always true.
    bool ListeVariables(NCListeXslVariables& variables);
    // The largest last index of the references whose line holds the name; -1 without one.
    int GetIndiceMax(const CString& nom);
    // Marks the import slots of the store whose pictures the model shows.
    void MarqueImages(NCImagesRapport& images);
    // The values of the variables for that machine and channel; the follow-on page count.
    int CalculeVariables(NCListeXslVariables& variables, NCImagesRapport& images, int machine, int canal);
    int CalculeVariables(NCListeXslVariables& variables, NCContexteRapport& contexte);
    // Copies of the page and this model for the follow-on pages 2 to n + 1 ("Pag3_2.xml",
    // "Mod3_2.xsl" ...); the model takes the model path as its name.
    void CreePagesSuivantes(const CString& page, const CString& modele, int n);

    bool CopieVers(const CString& chemin);
    void SupprimeFichier();
    bool Renomme(const CString& chemin);
    // Lines that begin with the text, blanks removed and case ignored on both sides.
    int CompteLignes(const CString& texte) const;

private:
    NCListeDEvolue<CString> m_lignes;
    CString m_nomFichier;
    CString m_nomPage;
};

class NCFileXml {
public:
    NCFileXml() = default;
    NCFileXml(const NCFileXml&) = delete;
    NCFileXml& operator=(const NCFileXml&) = delete;
    ~NCFileXml();

    CString GetNomFichier() const { return m_nomFichier; }
    void SetNomFichier(const CString& nom) { m_nomFichier = nom; }

    // The page written in one pass: the header opens the file, each element appends a line
    // (its value escaped), the end writes the closing lines and closes it. A file that
    // cannot be opened writes nothing. The page is written beside its file and takes its
    // place at the end: a failed write, or a page left unfinished, keeps the file as it was.
    void EcritEntete();
    void EcritElement(const CString& nom, const CString& valeur, int indice);
    void EcritElementReel(const CString& nom, float valeur, int indice);
    // False when the page could not be written whole (the file is then as it was).
    bool EcritFin();
    // The whole page of that number (from 0): single values on every page, each list's
    // values of that page with the indices 0 to n.
    void EcritPage(NCListeXslVariables& variables, int page);
    // Reopens a finished page so that elements go before its closing lines; false when it
    // cannot be read back.
    bool RouvreEnAjout();
    // "k/total" appended to the k-th page of the list (from 1).
    static void EcritNumerosDePage(NCListeTabFixe<NomFichier>& pages, int total);

    bool Charge();
    bool Ecrit();
    bool CopieVers(const CString& chemin);
    void SupprimeFichier();
    bool Renomme(const CString& chemin);

    // The text of an element value: '&', '<' and '>' as entity references.
    static CString EchappeValeur(const CString& valeur);

private:
    void Ligne(const CString& ligne);

    NCListeDEvolue<CString> m_lignes;
    // The page being written, and its stream (null when none).
    FichierSortie m_sortie;
    FILE* m_fichier = nullptr;
    CString m_nomFichier;
};

// Reads a text file into lines of at most 511 characters, each keeping its line end.
bool LitLignesMorceaux(const CString& chemin, NCListeDEvolue<CString>& lignes);
