/*
 * Keeps one floor object alive for as long as its plan element, rebuilds it for a copy, and reads
 * or writes its view properties and two colours after the base keys.
 */
#include "plan/elements/NCGammeSol.h"

#include "core/files/NCFile.h"
#include "scene/objects/NCSol.h"

NCGammeSol::NCGammeSol() : NCGammeElement(TYPE_SOL, CATEGORIE_OBJET, false), m_pSol(new NCSol(10000.0f, 500.0f)) {}

NCGammeSol::NCGammeSol(const NCGammeSol& autre)
    : NCGammeElement(autre), m_pSol(new NCSol(autre.m_pSol->GetTaille(), autre.m_pSol->GetPas()))
{
    *static_cast<NCVueProprieteObjet*>(m_pSol) = *autre.m_pSol;
    for (int i = 0; i < 2; ++i) m_pSol->SetCouleurIndex(i, autre.m_pSol->GetCouleur(i));
}

NCGammeSol::~NCGammeSol() { delete m_pSol; }

int NCGammeSol::Echange(NCFile& fichier)
{
    int resultat = NCGammeElement::Echange(fichier);
    fichier.EchangeListe("affichage", *m_pSol->GetProprietes());
    static const char* const cles[2] = {"couleur 0", "couleur 1"};
    for (int i = 0; i < 2; ++i) {
        NCCouleur couleur = m_pSol->GetCouleur(i);
        // Only a read that returns 4 changes the floor; otherwise it keeps its colour.
        if (fichier.EchangeCouleur(cles[i], couleur) == 4 && fichier.IsLecture()) m_pSol->SetCouleurIndex(i, couleur);
    }
    return resultat;
}
