#pragma once
// The simulator's application as the login dialogs ask it: its main frame (the main window
// again once a user has logged in), a new plan, the plan template, and the registry key under
// which the main frame keeps the user's workspace layouts.
#include "platform/mfc/CString.h"

class CDocTemplate;
class CWnd;
class NCCadreDocument;

class NCServicesConnexion {
public:
    virtual ~NCServicesConnexion() = default;

    // The main frame, as a window and as the document sees it; null before it is made.
    virtual CWnd* GetFenetreCadre() const = 0;
    virtual NCCadreDocument* GetCadreConnexion() const = 0;
    // Creates a new plan after asking about the open one; false when cancelled.
    virtual bool NouvelleGamme() = 0;
    // The main template (plan view).
    virtual CDocTemplate* GetModeleGamme() const = 0;
    // The main frame's workspace layouts read and written under that registry key; nothing
    // before the frame is made.
    virtual void SetCleEspaces(const CString& cle) = 0;
};

// The application's; null without the simulator's application.
NCServicesConnexion* GetServicesConnexion();
