#pragma once
// Which program-information fields the information pane shows: 57 fields, each with its
// label (a catalogue text cut at each "//" into parts) and a shown switch, kept in the user's
// preference file under "info programme". A second list of 9 switches follows the first
// under the same key.
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCObjetFile.h"

class NCFile;

class NCInfoProgramme {
public:
    enum { NB_CHAMPS = 57, NB_ANNEXES = 9 };
    // Fields the status and info documents read.
    enum {
        CHAMP_SECTION_PROGRAMMES = 1,
        CHAMP_CHANGEMENTS_OUTIL = 2,
        CHAMP_OUTILS_UTILISES = 3,
        CHAMP_SECTION_CANAUX = 4,
        CHAMP_SECTION_RESULTATS = 5,
        // The status lines.
        CHAMP_COMMENTAIRES = 1,
        CHAMP_NUMERO_OUTIL = 3,
        CHAMP_REFERENCE_OUTIL = 4,
        CHAMP_BROCHE = 14,
        CHAMP_AVANCE = 19,
        CHAMP_NUMERO_PROGRAMME = 25,
        CHAMP_NUMERO_SEQUENCE = 26,
        CHAMP_POSITION = 34,
        CHAMP_TEMPS_CUMULE = 55,
        CHAMP_TEMPS_BLOC = 56,
    };

    class NCInfoElement : public NCObjetFile {
    public:
        // Any number other than 0 means shown.
        void LitValeur(const CString& texte) override;
        void EcritValeur(CString& texte) override;
        // The label and its parts: the text between "//" separators, at most four, the rest
        // of the label in the next part.
        void SetLibelle(const CString& libelle);

        bool coche = true;
        CString libelle;
        CString parties[5];
    };

    NCInfoProgramme();

    // Both lists under "info programme"; 4.
    int Echange(NCFile& fichier);
    // The shown switch of field n; the list grows to hold n (a new field is shown).
    bool IsAffiche(UINT n) { return champs.Element(n)->coche; }
    void SetAffiche(UINT n, bool affiche) { champs.Element(n)->coche = affiche; }

    NCListeTabFixe<NCInfoElement> champs{60};
    NCListeTabFixe<NCInfoElement> champsAnnexes{30};
};

// The shown switch of field n in the current user's preferences; every field is shown when
// the preferences are not the simulator's.
bool IsInfoProgrammeAffichee(UINT n);
// The current user's fields (their shown switches; the labels are those of the catalogue
// when the list was made); a list of defaults, all shown, when the preferences are not the
// simulator's.
NCInfoProgramme* ListeInfoProgrammeCourante();
