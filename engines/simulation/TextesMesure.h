#pragma once
// The texts of the measures taken with the scene's measure tool: each result written line by
// line to the measure tab, and a one-line summary kept as the measure's label, which the
// scene draws beside it.
class CString;
class NCAttributMesure;
class NCOngletMesures;

// What the formatter is asked: the text of a measure, or a signed value (a deviation).
struct NCAffichageMesure {
    enum { ATTRIBUT = 0, VALEUR = 1 };
    int type = ATTRIBUT;
    float valeur = 0.0f;
};

// Writes the result of a measure, against the earlier measure of its pair when it has one
// (autre may be null), and sets its label's summary; a value request writes the value alone
// and then sets the summary of the measure when one is given. A kind without text writes
// nothing and empties the summary.
void AfficheResultatMesure(NCOngletMesures& onglet, const NCAffichageMesure& demande, NCAttributMesure* mesure,
                           const NCAttributMesure* autre);
void EffaceResultatsMesure(NCOngletMesures& onglet);
// A failed tool measure (code > 0) is reported on the tab; other codes write nothing.
void SignaleEchecMesure(NCOngletMesures& onglet, int code);
