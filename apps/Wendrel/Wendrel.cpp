// Wendrel: the library the CAD host loads as its add-in. The host finds these functions by
// name; the add-in's logic is the host program's copy when the program has one, else the
// library's own.
#include "apps/Wendrel/CWendrelAddin.h"
#include "apps/Wendrel/DialoguesAddin.h"

#define WENDREL_EXPORT extern "C" __attribute__((visibility("default")))

WENDREL_EXPORT int InitUserDLL3(HoteApplication* hote)
{
    if (CWendrelAddin::GetInstance()) return 0;
    auto* addin = new CWendrelAddin(hote);
    CWendrelAddin::SetInstance(addin);
    return addin->Connect() ? 1 : 0;
}

WENDREL_EXPORT void AddPropertyManagerPageItemCB()
{
    CAddinUserDlg choix;
    LanceDialogueAddin(choix);
}

WENDREL_EXPORT void MenuItemCB()
{
    CTransferAboutDlg apropos;
    LanceDialogueAddin(apropos);
}

WENDREL_EXPORT void ToolbarCB0() {}
WENDREL_EXPORT void ToolbarCB1() {}
WENDREL_EXPORT void ToolbarCB2() {}
WENDREL_EXPORT int updateButton() { return 1; }
WENDREL_EXPORT void SaveAsCB() {}

// The library's unload: the add-in disconnects and goes.
__attribute__((destructor)) static void DechargeWendrel()
{
    if (CWendrelAddin* addin = CWendrelAddin::GetInstance()) {
        addin->Disconnect();
        delete addin;
    }
}
