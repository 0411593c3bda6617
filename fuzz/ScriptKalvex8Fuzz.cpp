// The scripts of user actions that the profile editor plays.
#include <string>
#include <vector>

#include "apps/Kalvex8/ScriptKalvex8.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    std::vector<kalvex::ActionScript> actions;
    int numero = 0;
    std::string raison;
    kalvex::LitScript(std::string(reinterpret_cast<const char*>(donnees), taille), actions, numero, raison);
    return 0;
}
