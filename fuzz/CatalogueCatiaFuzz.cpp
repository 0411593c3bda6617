// The CATIA V4 decoder's message catalogue, loaded from the input.
#include "apps/CATIAOVN/CatalogueCatia.h"
#include "fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool muet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)muet;
    text_info info;
    ChargeCatalogue(info, std::string(reinterpret_cast<const char*>(donnees), taille), "catiav4.text");
    for (int n = 0; n < 30; ++n) g_str(info, n);
    return 0;
}
