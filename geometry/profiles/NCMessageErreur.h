#pragma once
// Holder of the last error and the last warning of a simulation run. A stage that cannot go on
// records a text here instead of passing an error code up the call chain; the run driver asks
// after each stage whether an error is pending. Texts stay until the next text of their kind.
#include "platform/mfc/CString.h"

class NCMessageErreur {
public:
    NCMessageErreur();
    NCMessageErreur(const NCMessageErreur& autre);
    ~NCMessageErreur();

    void Init();
    bool IsErreur() const { return m_erreurEnCours; }
    bool IsWarning() const { return m_warningEnCours; }
    CString GetErreur();
    CString GetWarning();
    void SetErreur(CString texte);
    void SetWarning(CString texte);
    // Drops the pending error and warning (the texts stay until replaced).
    void Efface() { Init(); }
    NCMessageErreur& operator=(const NCMessageErreur& autre);

private:
    CString m_erreur;
    CString m_warning;
    bool m_erreurEnCours;
    bool m_warningEnCours;
};

// The process-wide holder of the simulation run, the tool building and the depth-buffer pass.
extern NCMessageErreur MessageErreurGlobal;
