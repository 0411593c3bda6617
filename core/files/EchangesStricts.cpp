/*
 * Exchanges floats, vectors and frames with a key file so that a nan or inf read from it does not
 * reach the caller's value. On a load the value goes into a local copy, which is tested and copied
 * back if finite; otherwise SignaleErreurLecture records it. The result stays that of the plain
 * exchange, so a rejected value still gives ECHANGE_Fait.
 */
#include "core/files/EchangesStricts.h"

#include <cmath>

#include "core/files/NCFile.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"

namespace {

bool EstFini(float v) { return std::isfinite(v); }

bool EstFini(const NCVecteur3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Reads into a copy, kept only when finite; otherwise the error of the key is reported.
template <class T>
int EchangeStrict(NCFile& f, int (NCFile::*echange)(const char*, T&), const char* cle, T& valeur, const char* texte)
{
    if (!f.IsLecture()) return (f.*echange)(cle, valeur);
    // An absent key leaves lu equal to valeur.
    T lu = valeur;
    const int resultat = (f.*echange)(cle, lu);
    if (EstFini(lu))
        valeur = lu;
    else
        f.SignaleErreurLecture(cle, texte);
    return resultat;
}

} // namespace

int EchangeReelStrict(NCFile& fichier, const char* cle, float& valeur)
{
    return EchangeStrict(fichier, &NCFile::EchangeReel, cle, valeur, "not a finite number");
}

int EchangeVecteur3DStrict(NCFile& fichier, const char* cle, NCVecteur3D& v)
{
    return EchangeStrict(fichier, &NCFile::EchangeVecteur3D, cle, v, "not three finite numbers");
}

int EchangeRepereStrict(NCFile& fichier, const char* cle, NCRepere3D& repere)
{
    NCRepere3D lu = repere;
    const int resultat = fichier.EchangeRepere(cle, lu);
    if (!fichier.IsLecture()) return resultat;
    CString cleLigne;
    // Columns 1 to 4 are keys 0 to 3 and stand or fall apart: a nan in "<cle> 2" leaves column 3
    // as it was while the others are taken.
    for (int j = 1; j <= 4; ++j) {
        bool fini = true;
        for (int i = 1; i <= 3; ++i) fini = fini && std::isfinite(lu(i, j));
        if (fini) {
            for (int i = 1; i <= 3; ++i) repere(i, j) = lu(i, j);
            continue;
        }
        cleLigne.Format("%s %d", cle, j - 1);
        fichier.SignaleErreurLecture(cleLigne, "not three finite numbers");
    }
    return resultat;
}
