#pragma once

#include <atomic>

#include "platform/win32/WinTypes.h"

namespace NCPolyTool {

// The window that shows a repair's progress and lets the user stop it (the stock
// validation dialog implements it and hands itself to the repair it starts). Its stop
// command sets abandonReparation.
class NCFenetreProgression {
public:
    std::atomic<BYTE> abandonReparation{0};

    virtual ~NCFenetreProgression() = default;
    // Takes and dispatches one pending message of the repairing thread's queue; false
    // when none is pending.
    virtual bool TraiteMessageEnAttente() { return false; }
    // The progress message (WM_USER + 1), sent synchronously.
    virtual void EnvoieMessage(UINT message, UINT wParam, int lParam) = 0;
};

inline constexpr UINT NCMessageProgressionReparation = 0x401; // WM_USER + 1

// Progress reporter of the repair steps. With reporting on and a window, every report
// lets the window handle its pending messages and throws the int 2 once the user
// asked to stop.
class NCProgress {
public:
    BYTE actif = 0;
    NCFenetreProgression* fenetre = nullptr;
    int etape = 0;
    int nombreEtapes = 0;
    int position = 0;
    int total = 0;
    int portee = 0;
    int intervalle = 0;

    NCProgress() = default;
    virtual ~NCProgress() = default;

    bool Rapporte() const { return actif && fenetre; }
    void Avance();
    // Start of a step of the given item count and span: interval total x span / 100 + 1.
    void DebutEtape(int nombre, int span);
    // Start of a step with a fixed count and interval.
    void DebutEtape(int nombre, int span, int intervalleFixe);
    // Item i of the step's main loop.
    void Element(int i);
};

} // namespace NCPolyTool
