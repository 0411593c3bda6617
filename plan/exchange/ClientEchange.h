#pragma once
// What the plan export and import ask of the one who calls them: the dialogs, which the
// windows give, and the programs a plan's programs call, which the batch finds by running the
// plan's controllers. Each operation takes its caller's as an argument. A member left as it
// stands answers as a run without windows would: no folder or file chosen, the proposed
// name and the proposed rows kept, no called program.
#include <cstdint>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

class CUser;

// The folder chooser's answer: the folder that receives the export and its check box.
struct ChoixExport {
    CString dossier;
    bool archive = true;
};

// One file the import may copy.
struct STRUCT_OVERWRITE {
    CString source;      // in the export folder
    CString destination; // in the user's folders
    int32_t type = 0;    // element type, or 32 for the plan itself
    BYTE copie = 0;      // the default choice, then the decision
    BYTE absent = 0;     // the destination did not exist; then the decision too
    bool IsAgi() const { return copie || absent; }
};
using EnregistrementsImport = std::vector<STRUCT_OVERWRITE>;

class ClientEchange {
public:
    virtual ~ClientEchange() = default;

    // The folder that receives an export; false when none is chosen.
    virtual bool ChoisitDossierExport(const CString& titre, const CString& initial, ChoixExport& choix)
    {
        (void)titre, (void)initial, (void)choix;
        return false;
    }
    // The file an import reads; false when none is chosen.
    virtual bool ChoisitFichierImport(const CString& filtre, CString& chemin)
    {
        (void)filtre, (void)chemin;
        return false;
    }
    // The name the imported plan takes; false when the user cancels.
    virtual bool NommeImport(const CString& titre, const CString& question, CString& nom)
    {
        (void)titre, (void)question, (void)nom;
        return true;
    }
    // The confirmation of what the import overwrites: IDOK or IDCANCEL, the decisions left in
    // the records and the backup option in sauvegarde. Without a dialog every record takes
    // the decision of its row as the rows propose it.
    virtual int ConfirmeImport(EnregistrementsImport& enregistrements, bool ancienne, int& sauvegarde);
    // The program files the plan's programs called (sub-programs), as the controllers opened
    // them while a copy of the plan was recalculated for the user; the recalculation writes
    // its work files in dossierTravail, a folder of the export's own, removed after the call.
    virtual std::vector<CString> ProgrammesAppeles(CUser& utilisateur, const CString& plan,
                                                   const CString& dossierTravail)
    {
        (void)utilisateur, (void)plan, (void)dossierTravail;
        return {};
    }
};
