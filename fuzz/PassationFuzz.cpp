// The records of the one-time user hand-off that a started program claims.
#include <string>

#include "fuzz/OutilsFuzz.h"
#include "services/users/CPassationUtilisateur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string contenu(reinterpret_cast<const char*>(donnees), taille);
    RecordPassationValide(contenu, "demo", 1'000'000);
    RecordPassationValide(contenu, "", 1'000'000);
    return 0;
}
