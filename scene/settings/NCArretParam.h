#pragma once
// The stop settings of a simulation element: stop at tool changes, at a stop code in the
// program text, every N program lines, at every Mth alarm and at a tool's rupture volume.
// The run's evaluator state (stop-point entries, counters) belongs to the simulation driver.
#include "platform/mfc/CString.h"

class NCFile;

class NCArretParam {
public:
    NCArretParam() = default;
    NCArretParam(const NCArretParam& autre) = default;
    NCArretParam& operator=(const NCArretParam& autre) = default;
    virtual ~NCArretParam() = default;

    bool IsChangementOutil() const { return m_bChangementOutil; }
    void SetChangementOutil(bool oui) { m_bChangementOutil = oui; }
    bool IsArretCode() const { return m_bArretCode; }
    void SetArretCode(bool oui) { m_bArretCode = oui; }
    // The switch, and the code replaced only by a text that is not empty.
    void SetArretCode(bool oui, const CString& code)
    {
        m_bArretCode = oui;
        if (!code.IsEmpty()) m_sCode = code;
    }
    CString GetCodeArret() const { return m_sCode; }
    void SetCodeArret(const CString& code) { m_sCode = code; }
    bool IsPasBloc() const { return m_bPasBloc; }
    void SetPasBloc(bool oui) { m_bPasBloc = oui; }
    unsigned int GetValeurPasBloc() const { return m_nPasBloc; }
    void SetValeurPasBloc(unsigned int n) { m_nPasBloc = n; }
    bool IsPasAlarme() const { return m_bPasAlarme; }
    void SetPasAlarme(bool oui) { m_bPasAlarme = oui; }
    unsigned int GetValeurPasAlarme() const { return m_nPasAlarme; }
    void SetValeurPasAlarme(unsigned int n) { m_nPasAlarme = n; }
    bool IsMotEntier() const { return m_bMotEntier; }
    void SetMotEntier(bool oui) { m_bMotEntier = oui; }
    bool IsVolumeLimite() const { return m_bVolumeLimite; }
    void SetVolumeLimite(bool oui) { m_bVolumeLimite = oui; }
    // Stop by block count or at code is on.
    bool IsPasArret() const { return m_bPasBloc || m_bArretCode; }

    // The nine settings' keys; 4.
    int Echange(NCFile& fichier);

private:
    bool m_bChangementOutil = true;
    bool m_bArretCode = true;
    CString m_sCode = "M0";
    bool m_bPasBloc = true;
    unsigned int m_nPasBloc = 10;
    bool m_bPasAlarme = true;
    unsigned int m_nPasAlarme = 1;
    bool m_bMotEntier = true;
    bool m_bVolumeLimite = false;
};
