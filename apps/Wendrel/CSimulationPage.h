#pragma once
// The property page of one simulation in the host's left pane: what to export and whether
// to start the simulator (six check boxes over the simulation's preferences string), the ISO
// program, the boxes that select the machined parts, stock, clamps and the two frames, and
// the start of the simulation. The page's handler passes the host's calls to the page.
#include "platform/cadhost/InterfaceHoteCao.h"

class CTransferProgressDlg;
class CWendrelAddin;
class SC_DocumentSimulation;
class SC_Simulation;

class CSimulationPage {
public:
    enum {
        ID_GROUPE_MACHINE = 101,
        ID_ISO = 103,
        ID_CHARGER_ISO = 104,
        ID_GROUPE_MODELES = 105,
        ID_PIECES = 106,
        ID_BRUTS = 107,
        ID_GROUPE_BRIDES = 108,
        ID_BRIDES = 109,
        ID_GROUPE_REPERE = 110,
        ID_REPERE = 111,
        ID_OUTILS = 112,
        ID_LANCER = 113,
        ID_GROUPE_CAM = 115,
        ID_REPERE_CAM = 116,
        ID_GROUPE_PREFERENCES = 117,
        ID_PREMIERE_CASE = 118,
        ID_DEFAUT = 123,
        ID_LANCER_ORVANIX = 124
    };

    CSimulationPage(CWendrelAddin& addin, SC_Simulation* simulation);
    ~CSimulationPage();
    CSimulationPage(const CSimulationPage&) = delete;
    CSimulationPage& operator=(const CSimulationPage&) = delete;

    // The add-in's one page shown for a simulation: made the first time, given the new
    // simulation and shown again later.
    static void ShowFor(CWendrelAddin& addin, SC_Simulation* simulation);

    void Create(bool affiche);
    void Show();
    void Refresh();
    SC_Simulation* GetSimulation() const { return m_simulation; }
    void SetSimulation(SC_Simulation* simulation) { m_simulation = simulation; }
    HotePage* GetPage() const { return m_page; }
    CTransferProgressDlg* GetProgressWindow() const { return m_progression; }

    // What the handler passes on.
    void OnClose(int raison);
    void AfterClose();
    void OnCheck(int id, bool coche);
    void OnButton(int id);
    void OnSelectionChanged();

    // The preferences string after box id was ticked or unticked (unknown ids change nothing).
    static CString ToggledPreferences(const CString& preferences, int id, bool coche);

private:
    HoteControlePage* Controle(int id) const;

    CWendrelAddin& m_addin;
    SC_Simulation* m_simulation;
    HotePage* m_page = nullptr;
    HoteGestionnairePage* m_gestionnaire = nullptr; // kept by the library (the host holds it)
    HoteControlePage* m_controles[30] = {};
    CTransferProgressDlg* m_progression = nullptr; // made by the first export that shows it
};
