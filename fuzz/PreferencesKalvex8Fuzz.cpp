// The profile editor's preference file (a chapter file of fields, colours, tolerances and the
// frame's settings).
#include "apps/Kalvex8/NCProfilPreference.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("preferences", donnees, taille, ".prf");
    if (chemin.empty()) return 0;
    kalvex::NCProfilPreference preferences;
    preferences.Charge(chemin.c_str());
    preferences.NormalePlan();
    preferences.DirectionVerticale();
    return 0;
}
