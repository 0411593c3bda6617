// Windows shortcut files (".lnk"): the target path read from the shell-link binary form.
#include <string_view>

#include "fuzz/OutilsFuzz.h"
#include "platform/win32/WinShellLink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    CibleRaccourci(std::string_view(reinterpret_cast<const char*>(donnees), taille), "C:\\liens\\");
    return 0;
}
