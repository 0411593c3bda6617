#pragma once
// What the add-in knows of the simulator and of itself: the simulator's users' root and
// program folders (registry values of its installation), the machines and controllers of the
// add-in's data folder, and the ten lines of its state file "data\InternalInfo.inf" (line 1
// the current user, line 2 the default preferences of new simulations).
#include <vector>

#include "platform/mfc/CString.h"

class CAddinSettings {
public:
    enum { NombreLignes = 10 };

    // Reads both registry values (machine-wide key SOFTWARE\Halvorn\ORVANIX2000\2.0).
    CAddinSettings();

    // Ending with a backslash, as the simulator's installation writes it; empty when the
    // simulator is not installed.
    const CString& GetUsersDirectory() const { return m_repertoireUtilisateurs; }
    const CString& GetProgramDirectory() const { return m_repertoireProgrammes; }

    // "%sdata\InternalInfo.inf" of the add-in folder: a missing file keeps the lines; lines
    // past the tenth are not read.
    void ReadStateFile(const CString& dossierAddin);
    // The ten lines, empty ones included; a file that cannot be written is left alone.
    void WriteStateFile(const CString& dossierAddin) const;
    // Lines numbered 1 to 10; others answer empty and are not kept.
    CString GetStateLine(int n) const;
    void SetStateLine(int n, const CString& texte);
    CString GetCurrentUser() const { return GetStateLine(1); }
    CString GetDefaultPreferences() const { return GetStateLine(2); }

    // The machines ("*.mac" of data\Wendrel\Machines\, without the extension) and the
    // controllers (the folders of the files below data\Wendrel\Controllers\), each name once,
    // in path order.
    void LoadMachineList(const CString& dossierAddin);
    void LoadControllerList(const CString& dossierAddin);
    const std::vector<CString>& GetMachineNames() const { return m_machines; }
    const std::vector<CString>& GetControllerNames() const { return m_controleurs; }

    // A registry value "SOFTWARE\...\NAME" of the local machine's root, read key by key; empty
    // when anything is missing. References %NAME% to the environment are expanded.
    static CString LitValeurRegistre(const char* chemin);

private:
    CString m_repertoireUtilisateurs;
    CString m_repertoireProgrammes;
    std::vector<CString> m_machines;
    std::vector<CString> m_controleurs;
    CString m_lignes[NombreLignes];
};
