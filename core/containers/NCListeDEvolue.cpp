#include "core/containers/NCListeDEvolue.h"

#include <cstdio>
#include <cstdlib>

#include "core/files/LignesTexte.h"
#include "platform/win32/OuvreFichier.h"

NCListeDEvolue<CString>::~NCListeDEvolue() { Vide(); }

void NCListeDEvolue<CString>::Vide()
{
    NCListeD<CString>::Vide();
    m_sansFinDeLigne = false;
}

bool NCListeDEvolue<CString>::Lit(const char* chemin)
{
    RAZ();
    const CString nom(chemin);
    FILE* f = OuvreFichier(nom, "rt");
    if (!f) return false;
    std::string_view ligne;
    bool finDeLigne = false;
    while (LitLigneVue(f, ligne, &finDeLigne)) {
        Ajoute(CString(ligne));
        m_sansFinDeLigne = !finDeLigne;
    }
    std::fclose(f);
    m_nomFichier = nom;
    return true;
}

bool NCListeDEvolue<CString>::Ecrit(const char* chemin)
{
    const CString nom(chemin);
    FILE* f = OuvreFichier(nom, "wt");
    if (!f) return false;
    bool ecrit = true;
    for (NCNoeudListeD<CString>* n = GetPremier(); n && ecrit; n = n->Suivant()) {
        const CString& texte = n->valeur;
        const size_t longueur = size_t(texte.GetLength());
        if (longueur && std::fwrite(texte.c_str(), 1, longueur, f) != longueur) ecrit = false;
        const bool dernier = n->suivant == nullptr;
        if (ecrit && !(dernier && m_sansFinDeLigne) && std::fputc('\n', f) == EOF) ecrit = false;
    }
    if (std::fclose(f) != 0) ecrit = false;
    if (!ecrit) return false;
    m_nomFichier = nom;
    return true;
}

bool NCListeDEvolue<CString>::Lit()
{
    const CString nom(m_nomFichier);
    return Lit(nom);
}

bool NCListeDEvolue<CString>::Ecrit()
{
    const CString nom(m_nomFichier);
    return Ecrit(nom);
}

bool NCListeDEvolue<CString>::CopieFichier(const char* nouveauNom) { return Lit() && Ecrit(nouveauNom); }
