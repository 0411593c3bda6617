/*
 * Loads a text file into the list and writes it back, with one flag carrying a missing final line
 * break from reading to writing. Both replace the remembered name only on success.
 */
#include "core/containers/NCListeDEvolue.h"

#include <cstdio>
#include <cstdlib>

#include "core/files/LignesTexte.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"

NCListeDEvolue<CString>::~NCListeDEvolue() { Vide(); }

void NCListeDEvolue<CString>::Vide()
{
    NCListeD<CString>::Vide();
    m_sansFinDeLigne = false;
}

bool NCListeDEvolue<CString>::Lit(const char* chemin)
{
    // Reaches Vide, which also clears the flag; a failed open therefore leaves an empty list but
    // the old name.
    RAZ();
    const CString nom(chemin);
    FILE* f = OuvreFichier(nom, "rt");
    if (!f) return false;
    std::string_view ligne;
    bool finDeLigne = false;
    while (LitLigneVue(f, ligne, &finDeLigne)) {
        Ajoute(CString(ligne));
        // Overwritten for each line, so the last one decides: "a\nb" ends with true.
        m_sansFinDeLigne = !finDeLigne;
    }
    std::fclose(f);
    m_nomFichier = nom;
    return true;
}

bool NCListeDEvolue<CString>::Ecrit(const char* chemin, CString* erreur)
{
    const CString nom(chemin);
    FichierSortie f;
    bool ecrit = f.Ouvre(nom);
    for (NCNoeudListeD<CString>* n = GetPremier(); n && ecrit; n = n->Suivant()) {
        const bool dernier = n->suivant == nullptr;
        // With the flag set, "a" and "b" give "a\nb".
        ecrit = f.Ecrit(n->valeur) && ((dernier && m_sansFinDeLigne) || f.Ecrit("\n"));
    }
    if (ecrit) ecrit = f.Termine();
    if (!ecrit) {
        // A write that failed shows its reason at the end of the file.
        if (f.IsOuvert()) f.Termine();
        if (erreur) *erreur = f.GetErreur();
        return false;
    }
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

// A failed read stops here, before nouveauNom is written.
bool NCListeDEvolue<CString>::CopieFichier(const char* nouveauNom) { return Lit() && Ecrit(nouveauNom); }
