#include "core/containers/NCListeDEvolue.h"

#include <cstdio>
#include <cstdlib>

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
    // Lines are read whole, whatever their length; the line feed is not kept.
    char* ligne = nullptr;
    size_t taille = 0;
    ssize_t lus;
    while ((lus = ::getline(&ligne, &taille, f)) > 0) {
        const bool finDeLigne = ligne[lus - 1] == '\n';
        Ajoute(CString(ligne, int(finDeLigne ? lus - 1 : lus)));
        m_sansFinDeLigne = !finDeLigne;
    }
    std::free(ligne);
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
