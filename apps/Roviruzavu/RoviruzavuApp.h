#pragma once
// The installer's application object: it shows the installer's dialog modally, then ends.
#include "platform/ui/CWinApp.h"

class NCModuleRessources;

class CRoviruzavuApp : public CWinApp {
public:
    CRoviruzavuApp() : CWinApp("Roviruzavu") {}
    // The dialog runs inside; FALSE so that no message loop follows.
    BOOL InitInstance() override;
};

// The installer's folder: the running program's, ending with a backslash.
CString DossierDuProgramme();

// The installer's compiled-in resources (dialogs, strings).
const NCModuleRessources& RessourcesRoviruzavu();
