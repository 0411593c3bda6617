/*
 * Exchanges keyed reals, angles and vectors with a file so that a non-finite value never replaces
 * a member on reading. The public functions differ only in the NCFile method they pass to one
 * template, which does the reading, the check and the optional report. Only the float and 2D
 * vector versions offer that report.
 */
#include "geometry/profiles/ValeursFinies.h"

#include <cmath>

#include "core/files/NCFile.h"
#include "core/geometry/NCVecteur2D.h"
#include "core/geometry/NCVecteur3D.h"

namespace {

// One name over the four value types lets the template check whichever T it is given.
bool EstFiniValeur(float v) { return std::isfinite(v); }
bool EstFiniValeur(double v) { return std::isfinite(v); }
bool EstFiniValeur(const NCVecteur2D& v) { return EstFini(v); }
bool EstFiniValeur(const NCVecteur3D& v) { return EstFini(v); }

// Reads into a copy and keeps it only when finite; a value read that is not, reported when asked.
template <class T>
int EchangeFini(NCFile& f, int (NCFile::*echange)(const char*, T&), const char* cle, T& valeur, bool signale = false)
{
    if (!f.IsLecture()) return (f.*echange)(cle, valeur);
    T lu = valeur;
    const int resultat = (f.*echange)(cle, lu);
    if (EstFiniValeur(lu))
        valeur = lu;
    else if (signale && resultat == 4)
        f.SignaleErreurLecture(cle, "not a finite number");
    // The exchange's own code is returned even when the value was refused, so a caller cannot tell
    // a refusal from it.
    return resultat;
}

} // namespace

bool EstFini(const NCVecteur2D& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool EstFini(const NCVecteur3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int EchangeReelFini(NCFile& f, const char* cle, float& valeur, bool signale)
{
    return EchangeFini(f, &NCFile::EchangeReel, cle, valeur, signale);
}

int EchangeDoubleFini(NCFile& f, const char* cle, double& valeur)
{
    return EchangeFini(f, &NCFile::EchangeDouble, cle, valeur);
}

int EchangeAngleFini(NCFile& f, const char* cle, float& radians)
{
    return EchangeFini(f, &NCFile::EchangeAngle, cle, radians);
}

int EchangeVecteur2DFini(NCFile& f, const char* cle, NCVecteur2D& v, bool signale)
{
    return EchangeFini(f, &NCFile::EchangeVecteur2D, cle, v, signale);
}

int EchangeVecteur3DFini(NCFile& f, const char* cle, NCVecteur3D& v)
{
    return EchangeFini(f, &NCFile::EchangeVecteur3D, cle, v);
}
