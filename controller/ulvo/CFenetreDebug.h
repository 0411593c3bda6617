#pragma once
// The channel's debugger window as the controller uses it; the debugger provides it.
class CFenetreDebug {
public:
    enum { TRACE_ERREUR = int(0x80000000u) };
    virtual ~CFenetreDebug() = default;
    virtual void Trace(int classe, const char* texte) = 0;
    // Set: a report that reaches the window also opens the source views of the call stack.
    virtual bool IsArretSurErreur() const = 0;
    virtual void OuvreVuesAppels() = 0;
    // The run mode: 1 word by word, 2 run, 6 stop debugging.
    virtual int GetModeMarche() const = 0;
};
