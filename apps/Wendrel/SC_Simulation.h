#pragma once
// The simulation definitions of a CAD document in memory: the document's list of
// simulations, each simulation (its NC program, machines, controllers, preferences, tools,
// captured components and frames) and each captured component. They are kept in the
// document as attribute instances (CSimulationAttributes) and nowhere else.
#include <memory>
#include <vector>

#include "apps/Wendrel/Geometrie3D.h"
#include "apps/Wendrel/SC_SimulationTools.h"
#include "platform/mfc/CString.h"

class CAddinSettings;
class CSimulationAttributes;

// One captured component: its model file, its placement in the assembly, its box.
class SC_PartElement {
public:
    void SetPath(const CString& chemin) { m_sPath = chemin; }
    const CString& GetPath() const { return m_sPath; }
    // The placement of a host transform; unit: the component document's code.
    void SetPlacement(const double transformation[16], int unite);
    void SetBox(const double boite[6]);
    // The model file's name between its last "\" and its last "."; with every blank made "_".
    CString GetFileTitle() const;
    CString GetElementName() const;

    CString m_sPath;
    CPlacement m_placement;
    double m_dMin[3] = {0, 0, 0}; // metres, in the assembly
    double m_dMax[3] = {0, 0, 0};
};

class SC_Simulation {
public:
    enum { MarquePieces = 1, MarqueBruts = 2, MarqueBrides = 4, MarqueRepereMachine = 8, MarqueRepereCam = 16 };

    SC_Simulation(CSimulationAttributes& attributs, int identifiant, const CString& preferencesDefaut);
    ~SC_Simulation();
    SC_Simulation(const SC_Simulation&) = delete;
    SC_Simulation& operator=(const SC_Simulation&) = delete;

    // The instance "KVRDTX_Simulation[%i]" with its ten parameters.
    void Save();
    void DeleteInstance();
    // Sets the NC program (reading its setup sheet when asked), then saves.
    void SetProgramPath(const CString& chemin, bool lireFiche);
    // The name; an empty name becomes "Sans Nom %i" once asked.
    CString GetName();
    void SetName(const CString& nom) { m_sName = nom; }
    CString GetProgramFileName() const;
    CString GetProgramPath(bool sansExtension = false) const;
    const CString& GetSimulatorMachine() const { return m_sRMachine; }
    const CString& GetCamMachine() const { return m_sMachine; }
    const CString& GetCamController() const { return m_sCode; }
    const CString& GetPreferences() const { return m_sPrefs; }
    // Stores the preference text and saves the simulation.
    void SetPreferences(const CString& preferences);
    // Position 5 is "2"; avecModeles: position 0 or 2 is "2".
    bool IsExportRequested(bool& avecModeles) const;
    // The character of a preference position ('\0' past the text).
    char Preference(int position) const;

    // Tools (setup sheet and document).
    void ReadSetupSheet();
    void LoadTools();
    void SaveTools();
    void DeleteTools();
    void DeleteElements();

    // Links to the CAD selection and capture of components and frames.
    bool LinkSelection();
    void DeleteOldLinks();
    bool SelectLinked();
    bool CaptureSelection();

    CSimulationAttributes& GetAttributes() const { return m_attributs; }
    static CString InstanceName(int identifiant);
    static CString LinkName(int identifiant, int release, int marque, int sequence);

    int m_nId;
    int m_nRelease = 0;
    CString m_sName;
    CString m_sPathName;
    CString m_sMachine;  // CAM machine
    CString m_sCode;     // CAM controller
    CString m_sRMachine; // simulator machine
    CString m_sRCode;    // simulator controller
    CString m_sPrefs;
    CString m_sTools;
    std::vector<std::unique_ptr<SC_SimulationTools>> m_tools;
    std::vector<std::unique_ptr<SC_PartElement>> m_parts;
    std::vector<std::unique_ptr<SC_PartElement>> m_stock;
    std::vector<std::unique_ptr<SC_PartElement>> m_fixtures;
    bool m_bMachineFrame = false;
    CPlacement m_machineFrame;
    bool m_bCamFrame = false;
    CPlacement m_camFrame;

private:
    CString ToolName(int sequence) const;

    CSimulationAttributes& m_attributs;
};

class SC_DocumentSimulation {
public:
    // New simulations take the settings' default preferences of the moment.
    SC_DocumentSimulation(CSimulationAttributes& attributs, const CAddinSettings& reglages);
    ~SC_DocumentSimulation();
    SC_DocumentSimulation(const SC_DocumentSimulation&) = delete;
    SC_DocumentSimulation& operator=(const SC_DocumentSimulation&) = delete;

    // Reads the list and its simulations from the active document (writing a new list
    // instance when there is none); loaded becomes 1.
    void Load();
    // The identifier list rebuilt and the instance "KVRDTX_DocumentSimulation" written.
    void Save();
    SC_Simulation* NewSimulation();
    bool DeleteSimulation(SC_Simulation* simulation);
    bool SelectSimulation(SC_Simulation* simulation);
    SC_Simulation* GetSimulation(int i) const;
    int GetCount() const { return int(m_simulations.size()); }
    SC_Simulation* GetCurrent() const { return GetSimulation(m_nCurrent); }
    bool IsLoaded() const { return m_bLoaded != 0; }

    int m_bLoaded = 0;
    int m_nNextId = 1;
    short m_nCurrent = -1;
    CString m_sIds;

private:
    int Position(const SC_Simulation* simulation) const;

    CSimulationAttributes& m_attributs;
    const CAddinSettings& m_reglages;
    std::vector<std::unique_ptr<SC_Simulation>> m_simulations;
};
