#pragma once
// A variable of the controller language together with where it lives: the machine and the
// channel whose controller holds it (-1 when not set). It owns a detached copy of the
// variable. Lists of them feed the variable windows of the controller debugger.
#include <memory>

#include "controller/values/CMacroVar.h"
#include "core/containers/NCListeD.h"
#include "platform/mfc/CString.h"

class MacroVarLocalise {
public:
    MacroVarLocalise();
    MacroVarLocalise(int machine, int canal, const CMacroVar& variable);
    MacroVarLocalise(const MacroVarLocalise& autre) { *this = autre; }
    MacroVarLocalise& operator=(const MacroVarLocalise& autre);

    int GetMachine() const { return m_machine; }
    int GetCanal() const { return m_canal; }
    const CMacroVar& GetVariable() const { return *m_variable; }
    // The value as literals: a scalar's, or an array's elements separated by ", ".
    CString GetTexteValeur() const;

private:
    int m_machine = -1;
    int m_canal = -1;
    std::unique_ptr<CMacroVar> m_variable;
};

typedef NCListeD<MacroVarLocalise> ListeMacroVarLocalise;
