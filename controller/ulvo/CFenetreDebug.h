#pragma once
// The channel's debugger window as the controller uses it; the debugger provides it and
// installs the factory that makes one (SetFabriqueDebogueur). The controller sits below the
// windows, so it sees the source views only as pointers it hands back.
class CMacro;
class CUlvo;
class CUlvoTextView;

// The operations past the first four do nothing unless a window overrides them.
class CFenetreDebug {
public:
    enum { TRACE_ERREUR = int(0x80000000u) };
    // Resume codes: how the controller goes on after a pause.
    enum { REPRISE_MOT = 1, REPRISE_CONTINUE = 2, REPRISE_PAS = 4, REPRISE_QUITTE = 6 };
    virtual ~CFenetreDebug() = default;
    virtual void Trace(int classe, const char* texte) = 0;
    // Set: a report that reaches the window also opens the source views of the call stack
    // and pauses there.
    virtual bool IsArretSurErreur() const = 0;
    virtual void OuvreVuesAppels() = 0;
    // The run mode (the resume code of the last resume command).
    virtual int GetModeMarche() const = 0;
    virtual void SetModeMarche(int) {}
    // A pause the user asked for while the controller runs; reading it clears it.
    virtual bool PrendDemandePause() { return false; }

    // Shows or hides the window; the current source is forgotten either way.
    virtual void Montre(bool) {}
    // A program run starts: trace depth 0, macros refilled, trace emptied, status cleared.
    virtual void DebutExecution() {}
    // A source tab for a macro context (activated, its current line marked); null when it
    // cannot be made.
    virtual CUlvoTextView* OuvreVueMacro(CMacro*) { return nullptr; }
    // The same for a program context.
    virtual CUlvoTextView* OuvreVueProgramme(CMacro*) { return nullptr; }
    virtual void FermeVue(CUlvoTextView*) {}
    // Activates the view's tab and moves the execution mark to the 0-based line.
    virtual void MontreLigne(CUlvoTextView*, int) {}
    // Activates the view's tab and selects the columns [debut, fin) of the 0-based line: the
    // part of the block decoded so far.
    virtual void SelectionneSegment(CUlvoTextView*, int /*debut*/, int /*fin*/, int /*ligne*/) {}
    // Whether the programs the controller calls are debugged too (stepped into).
    virtual bool IsEntreDansAppels() const { return true; }
    virtual void RafraichitVariables() {}
    virtual void RafraichitMacros() {}
    // Pauses until a resume command; the resume code. The abort command leaves by a stop
    // code thrown through the controller.
    virtual int Attend() { return GetModeMarche(); }
    // The watch list from and to the user's settings.
    virtual void ChargeVariables() {}
    virtual void SauveVariables() {}
    // Lets the window close and destroys it; the window tells the controller it is gone
    // (SetFenetreDebug(nullptr)) before it is deleted.
    virtual void Detruit() {}
};

// The maker of a channel's debugger window, installed by the program that shows windows;
// none in batch runs and engine tests, where switching debugging on makes no window.
typedef CFenetreDebug* (*NCFabriqueDebogueur)(CUlvo* ulvo);
void SetFabriqueDebogueur(NCFabriqueDebogueur fabrique);
NCFabriqueDebogueur GetFabriqueDebogueur();
