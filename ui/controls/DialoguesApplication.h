#pragma once
// The dialogs opened by name from the windows below the document (views, trees, panels):
// the application that owns the registry of NCRegistreDialogues.h gives it, and a window
// opens a dialog through it without that dialog's header.
#include <string>

#include "ui/controls/NCRegistreDialogues.h"

class NCApplicationDialogues {
public:
    virtual ~NCApplicationDialogues() = default;

    virtual NCRegistreDialogues& GetRegistreDialogues() = 0;
};

// The dialog of that name opened through the application's registry; false, with the result
// untouched, when the application has no registry or none of that name is registered.
bool OuvreDialogueInscrit(const std::string& nom, const NCContexteDialogue& contexte, int& resultat);
