#pragma once
// The add-in object: one a process, created by the host's first InitUserDLL3 and deleted when
// the library goes. It holds the host, the menus added per document type, the list of live
// event sinks, the add-in's folder, settings and attribute definitions; every window of the
// add-in reads them from here. Connect and disconnect are the add-in's life in the host.
#include <vector>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CSimulationAttributes.h"
#include "platform/cadhost/InterfaceHoteCao.h"
#include "platform/com/ModulesWin.h"

class CEventSink;
class CSimulationPage;
class NCModuleRessources;

class CWendrelAddin {
public:
    enum { TypePiece = 1, TypeAssemblage = 2, TypePlan = 3 };

    explicit CWendrelAddin(HoteApplication* hote);
    ~CWendrelAddin();
    CWendrelAddin(const CWendrelAddin&) = delete;
    CWendrelAddin& operator=(const CWendrelAddin&) = delete;

    // The process's add-in object; null when none.
    static CWendrelAddin* GetInstance() { return s_instance; }
    static void SetInstance(CWendrelAddin* addin) { s_instance = addin; }

    // Finds the add-in's folder, reads the state file, adds the menus of the active document,
    // follows the host's events, registers the attribute definitions and lists the machines
    // and controllers. False (after a message) when the simulator is not installed.
    bool Connect();
    // Removes the menus, closes the sinks and lets the host go (nothing when the host already
    // ended or connect was refused).
    void Disconnect();

    // Adds the add-in's menu for the active document's type, once a type.
    void UpdateMenus();

    // The add-in's toolbar of three buttons (their callbacks do nothing), for every document
    // type; connect does not add it. Nothing when the host gives no toolbar.
    void AddToolbar();
    void RemoveToolbar();
    long GetToolbarId() const { return m_nBarre; }
    enum { IDB_BARRE_PETITE = 17783, IDB_BARRE_GRANDE = 17784 };

    void AddSink(CEventSink* sink);
    // False when the sink is not in the list.
    bool RemoveSink(CEventSink* sink);
    const std::vector<CEventSink*>& GetSinks() const { return m_sinks; }

    // Makes the add-in's resources the framework's current ones, keeping the previous ones;
    // nothing when they are switched already.
    void SwitchResources();
    void RestoreResources();

    HoteApplication* GetHote() const { return m_hote; }
    // The host announced its end.
    void ForgetHote();
    const CString& GetAddinFolder() const { return m_dossierAddin; }
    CAddinSettings& GetSettings() { return m_reglages; }
    CSimulationAttributes& GetAttributes() { return m_attributs; }
    bool HasMenu(int typeDocument) const;
    // The add-in's one property page; null until the first is shown. The add-in owns it.
    CSimulationPage* GetPropertyPage() const { return m_page; }
    void SetPropertyPage(CSimulationPage* page) { m_page = page; }
    // Deletes the property page.
    void ClosePropertyPage();

    // The title of the add-in's menu.
    static const char* const TitreMenu;

private:
    void AddMenu();

    HoteApplication* m_hote;
    BYTE m_menus[3] = {0, 0, 0}; // parts, assemblies, drawings
    long m_nBarre = 0;
    std::vector<CEventSink*> m_sinks;
    const NCModuleRessources* m_ressourcesSauvees = nullptr;
    bool m_bRessourcesSauvees = false;
    CSimulationPage* m_page = nullptr;
    CString m_dossierAddin;
    CSimulationAttributes m_attributs;
    CAddinSettings m_reglages;

    static CWendrelAddin* s_instance;
};

// The add-in's compiled-in resources (menus, dialogs).
const NCModuleRessources& RessourcesWendrel();
