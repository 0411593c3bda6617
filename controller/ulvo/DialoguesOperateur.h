#pragma once
// The operator dialogs of the controller language: a message with a one-line answer
// (OPMESS) and the input of a variable's value under a prompt (SAISIE). The application
// shows them through hooks it installs (a test installs a scripted operator the same way);
// without one, or while a batch runs, the texts go to the log and the dialog answers its
// default button (OK) with the texts as set, so a run never waits for an operator. An input
// that came back unevaluated ("?", "???") is cancelled then.
#include "platform/mfc/CString.h"

class COpeMessage {
public:
    CString m_message;
    CString m_reponse;
    // IDOK (1) when the operator confirms, IDCANCEL (2) otherwise.
    int DoModal();
    typedef int (*Affichage)(COpeMessage& dialogue);
    static void SetAffichage(Affichage f) { s_affichage = f; }

private:
    static Affichage s_affichage;
};

class CSaisieOp {
public:
    CString m_invite;
    CString m_valeur;
    int DoModal();
    typedef int (*Affichage)(CSaisieOp& dialogue);
    static void SetAffichage(Affichage f) { s_affichage = f; }

private:
    static Affichage s_affichage;
};
