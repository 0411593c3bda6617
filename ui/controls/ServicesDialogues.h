#pragma once
// The application's registry of dialogs opened by name, as the views and dialogs below the
// document reach it.
#include "ui/controls/NCRegistreDialogues.h"

class NCServicesDialogues {
public:
    virtual ~NCServicesDialogues() = default;

    virtual NCRegistreDialogues& GetRegistreDialogues() = 0;
};

// The dialog of that name from the application's registry, its result in resultat; false,
// with the result untouched, without an application that has a registry or without such a
// dialog.
bool OuvreDialogueApplication(const std::string& nom, const NCContexteDialogue& contexte, int& resultat);
