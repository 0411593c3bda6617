#pragma once
// The small functions through which every window of the machine builder reaches the current
// document, its running machine and its display state, and the builder's answers to the
// engine's program-level questions (which machines run, which program a channel runs). The
// application (app/FonctionsTravex.cpp) gives them.
#include "platform/mfc/CString.h"

class CWnd;
class NCEtat;
class NCEtatMachine;
class NCMachineMove;

namespace travex {

class DocumentTravex;

// The document of the main window's active view; without one, the document that loaded a
// machine last.
DocumentTravex* GetDocumentMachineCourant();
// The builder's main frame; null before it is made and after it goes.
CWnd* GetCadrePrincipal();
// The current document's machine view redrawn.
void RedessineVue();
// The current document's machine view made the main frame's active view.
void ActiveVueMachine();
// The main frame and the current document's windows refreshed; the machine view's mouse and
// key bindings again from the current user's preferences.
void MetAJourInterface();
NCMachineMove* GetMachineMoveCourante();
NCEtat* GetEtatCourant();
NCEtatMachine* GetEtatMachineCourant();
// The current document's display state rebuilt after its machine's entities changed.
void ReconstruitEtatMachine();
// The placed objects of the current document's state placed again.
void PlaceObjetsCourants();
// The document forgets itself as the one that loaded a machine (it goes).
void OublieDocument(DocumentTravex* document);
// Handles the window messages waiting now (long operations keep the windows alive).
void TraiteMessagesEnAttente();
// "Travex v1.1.2 - Release" with the product's name from the catalogue.
CString TexteVersion();
CString DateVersion();

// A controller named by a machine file is read only as a controller definition: a native
// driver library (.dll, .mgi, .so, .dylib) would run whatever code the file names.
bool IsBibliothequeNative(const CString& nom);

// True when the simulator handed this program the user of that name (one-time token).
bool VerifieTransmissionUtilisateur(const CString& nom);
// The engine's questions answered for the machine builder (running machines: the current
// document's; the program of a channel: none), and its cut-plane plates made of one face.
void InstalleFonctionsTravex();

} // namespace travex
