#pragma once
// What the users dialogs share with the main window: its user tree, the open plan's question
// and the commands that run the dialogs.
#include "platform/mfc/CString.h"

class CComboBox;
class CTreeUsers;

// The user tree of the main window's workspace pane; none without one.
CTreeUsers* ArbreUtilisateurs();
// The user tree filled anew when remplit (every user or the current user, as the
// preferences ask), the current user's root listed and expanded.
void RafraichitUtilisateurs(bool remplit);
// Asks the question (Yes, No, Cancel) when a plan is open: Yes saves it, Yes and No close
// it. False on Cancel or when the save failed (the plan stays open).
bool FermeGammeOuverte(const char* question);
// The drop-down of a list of user names as wide as its widest name, its scroll bar and edges.
void ElargitListeNoms(CComboBox& liste);
// LASTUSER written under the program's key of the user's hive (the key made when missing).
bool EcritDernierUtilisateur(const CString& nom);
