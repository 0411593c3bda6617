#pragma once
// The simulator's command line as a list of switches: -u user, -j plan file, -s (accepted and
// ignored), -b batch; every other piece is kept as a switch of kind 0.
#include "core/containers/NCListeD.h"
#include "platform/mfc/CString.h"

class NCListeParamAppElement {
public:
    enum { AUCUN = 0, UTILISATEUR = 1, FICHIER = 2, OPTION_S = 3, BATCH = 4 };

    // Kind and value from one piece ("-uname", "-j plan.ovn", "-b"...).
    void Analyse(const CString& morceau);

    CString valeur;
    int type = AUCUN;
    CString second;
};

class NCListeParamApp : public NCListeD<NCListeParamAppElement> {
public:
    bool IsUtilisateur() const { return Contient(NCListeParamAppElement::UTILISATEUR); }
    bool IsFichier() const { return Contient(NCListeParamAppElement::FICHIER); }
    bool IsOptionS() const { return Contient(NCListeParamAppElement::OPTION_S); }
    bool IsBatch() const { return Contient(NCListeParamAppElement::BATCH); }
    // The value of the first switch of that kind; empty when none.
    CString GetUtilisateur() const { return Valeur(NCListeParamAppElement::UTILISATEUR); }
    CString GetFichier() const { return Valeur(NCListeParamAppElement::FICHIER); }

    bool Contient(int type) const;
    CString Valeur(int type) const;
};

// Cuts the command line (what follows the program's name) into pieces, each starting at a '-'
// that begins a word (at the start or after a blank, outside double quotes), and appends them
// analysed; the text before the first such '-' is a piece too.
void AnalyseLigneCommande(const char* ligne, NCListeParamApp& liste);
