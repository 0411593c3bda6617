// Stock and fixture files (set files of solids, boxes, offsets and revolutions): the input
// as a stock, or as a fixture when it begins as one, of a plan of the sample mill that loads
// and places it before it runs a short program, as a user's plan does.
#include <cstring>

#include "fuzz/InstallationFuzz.h"

namespace {

// The plan's element of that kind naming the file.
std::string Element(const char* genre, const char* nom)
{
    return std::string("[element gamme ") + genre + "]\n\nnom = " + nom +
           "\nm_use = 1\nNumero Table = 0\nNumero Machine = 0\n\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool plans = !InstallationFuzz().empty() && EcritProgrammeCourt() &&
                              EcritPlanFraiseuse("brut.ovn", "court.iso", Element("brut", "fuzz.rgh")) &&
                              EcritPlanFraiseuse("bride.ovn", "court.iso", Element("bride", "fuzz.clp"));
    if (!plans) return 0;
    const char* bride = "[[bride]]";
    const bool estBride = taille >= std::strlen(bride) && std::memcmp(donnees, bride, std::strlen(bride)) == 0;
    if (!EcritDemo(estBride ? "Brides/fuzz.clp" : "Bruts/fuzz.rgh", donnees, taille)) return 0;
    RecalculeFuzz(estBride ? "bride.ovn" : "brut.ovn");
    return 0;
}
