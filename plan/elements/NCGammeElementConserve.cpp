/*
 * Carries a chapter through a load and a save as two parallel lists, keys and values, without
 * interpreting them. The base exchange is not called: the use flag's line, when there is one, is
 * kept like the others.
 */
#include "plan/elements/NCGammeElementConserve.h"

#include "core/files/NCFile.h"

NCGammeElementConserve::NCGammeElementConserve(int type) : NCGammeElement(type, CATEGORIE_OBJET, false) {}

int NCGammeElementConserve::Echange(NCFile& fichier)
{
    if (fichier.IsEcriture()) {
        // Both lists advance together, so each key must keep the same rank as its value.
        NCNoeudListeS<CString>* v = m_valeurs.GetPremier();
        for (NCNoeudListeS<CString>* c = m_cles.GetPremier(); c && v; c = c->Suivant(), v = v->Suivant())
            fichier.EchangeChaine(c->valeur.c_str(), v->valeur);
        return 4;
    }
    if (!fichier.IsLecture()) return 0;
    m_bCharge = false;
    // Emptied before reading, or a second read would add its lines to the first one's.
    m_cles.Vide();
    m_valeurs.Vide();
    const NCFileChapitre* chapitre = fichier.GetChapitreCourant();
    if (!chapitre) return 4;
    for (const NCNoeudListeS<NCFileString>* n = chapitre->GetLignes().GetPremier(); n; n = n->Suivant()) {
        const NCFileString& ligne = n->valeur;
        if (ligne.GetType() != NCFileString::TYPE_Cle) continue;
        CString cle = ligne;
        const int egal = cle.Find('=');
        if (egal < 0) continue;
        // Cut at the first equals sign and trimmed: "Key = a=b" gives the key "Key".
        cle = cle.Left(egal);
        cle.TrimLeft();
        cle.TrimRight();
        *m_cles.AjouteElement() = cle;
        *m_valeurs.AjouteElement() = ligne.Valeur();
    }
    fichier.EchangeChaine("nom", m_sNom);
    return 4;
}

bool NCGammeElementConserve::Charge()
{
    m_bCharge = true;
    return true;
}
