/*
 * Splits the command line at the dashes that start a switch and sorts each piece by its second
 * character; queries walk the list from the front, so the first switch of a kind wins.
 */
#include "ui/app/NCListeParamApp.h"

void NCListeParamAppElement::Analyse(const CString& morceau)
{
    type = AUCUN;
    if (morceau.GetLength() < 2 || morceau[0] != '-') return;
    switch (morceau[1]) {
    case 'b':
    case 'B':
        type = BATCH;
        valeur.Empty();
        return;
    case 's':
    case 'S':
        type = OPTION_S;
        valeur.Empty();
        return;
    case 'j':
    case 'J': type = FICHIER; break;
    case 'u':
    case 'U': type = UTILISATEUR; break;
    default: return;
    }
    // Quotes go before the blanks are trimmed, so -j "C:\my plan.ovn" gives C:\my plan.ovn, its
    // inner blank kept.
    valeur = morceau.Mid(2);
    valeur.Remove('"');
    valeur.TrimLeft();
    valeur.TrimRight();
}

bool NCListeParamApp::Contient(int type) const
{
    for (const NCNoeudListeD<NCListeParamAppElement>* n = GetPremier(); n; n = n->Suivant())
        if (n->valeur.type == type) return true;
    return false;
}

CString NCListeParamApp::Valeur(int type) const
{
    for (const NCNoeudListeD<NCListeParamAppElement>* n = GetPremier(); n; n = n->Suivant())
        if (n->valeur.type == type) return n->valeur.valeur;
    return CString();
}

void AnalyseLigneCommande(const char* ligne, NCListeParamApp& liste)
{
    const CString texte = ligne ? ligne : "";
    const int n = texte.GetLength();
    int debut = 0;
    bool guillemets = false;
    // Adds the piece from debut up to fin; an empty one is skipped, as when the line starts with
    // '-' and both are 0.
    auto ajoute = [&](int fin) {
        if (fin <= debut) return;
        NCListeParamAppElement* e = liste.AjouteFin();
        e->Analyse(texte.Mid(debut, fin - debut));
    };
    for (int i = 0; i < n; ++i) {
        const char c = texte[i];
        if (c == '"') guillemets = !guillemets;
        // A '-' inside a value (a plan path with a hyphen) does not start a switch.
        if (c == '-' && !guillemets && (i == 0 || texte[i - 1] == ' ' || texte[i - 1] == '\t')) {
            ajoute(i);
            debut = i;
        }
    }
    // The last piece has no dash after it to close it.
    ajoute(n);
}
