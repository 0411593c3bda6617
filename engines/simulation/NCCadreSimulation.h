#pragma once
// The main frame as the simulation and film threads see it: a window that messages 1024 to
// 1050 are posted to (MessagesSimulation.h), that may be visible or not, and the views of the
// active document. The application's main frame implements it; NCCadreSansFenetre is the
// window-free one of tests and batch runs.
#include <vector>

#include "platform/win32/WinTypes.h"

class CGL;
class NCVueProgramme;

class NCCadreSimulation {
public:
    virtual ~NCCadreSimulation() = default;

    // Queues the message; the frame serves it on its own thread and then sets the sender's
    // reply event (NCSimuThread::GetReponse).
    virtual void PosteMessage(UINT message, WPARAM w, LPARAM l) = 0;
    // A hidden frame is not waited for: its replies are not awaited.
    virtual bool IsVisible() const = 0;

    // The scene views of the active document (the engine's view list).
    virtual void ListeVuesScene(std::vector<CGL*>& vues) { vues.clear(); }
    // Every OpenGL view of the active document (Z-buffer sessions).
    virtual void ListeVuesGL(std::vector<CGL*>& vues) { vues.clear(); }
    // The program text views of the active document, in the document's order.
    virtual void ListeVuesProgramme(std::vector<NCVueProgramme*>& vues) { vues.clear(); }
};
