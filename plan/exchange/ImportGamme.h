#pragma once
// Import of a process plan exported as a folder or a zip archive into a user's folders: the
// plan into the plans folder under the name the user gives, every file its elements refer to
// into the user's folder of its kind, after a confirmation of the kinds that overwrite.
// Names read from the plan or the archive that are absolute or leave their folder are refused.
#include <cstdint>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

#include "plan/exchange/ArchiveImport.h"

class CUser;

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

// The kinds of the confirmation's rows, in their order.
constexpr int kTypesConfirmation[8] = {32, 7, 6, 4, 5, 3, 1, 2};

// The confirmation's rows for the records: for each kind, whether a record has it (present:
// the machine row only for a plan of the current format) and whether it is ticked (the last
// record of the kind decides). Then, once the rows are chosen, every record of a row takes
// its decision.
struct RangsConfirmation {
    bool present[8] = {};
    bool coche[8] = {};
    bool absent[8] = {};
    void Initialise(const EnregistrementsImport& enregistrements, bool ancienne);
    void Applique(EnregistrementsImport& enregistrements) const;
};

// The confirmation dialog (the application installs it): IDOK or IDCANCEL; it leaves the
// decisions in the records and the backup option in sauvegarde. Without it the rows keep
// what the records propose.
typedef int (*NCCrochetConfirmeImport)(EnregistrementsImport& enregistrements, bool ancienne, int& sauvegarde);
extern NCCrochetConfirmeImport CrochetConfirmeImport;
// The plan's name dialog: false when cancelled. Without it the proposed name is kept.
typedef bool (*NCCrochetNomImport)(const CString& titre, const CString& question, CString& nom);
extern NCCrochetNomImport CrochetNomImport;
// The file-open dialog of the import: false when cancelled (and without it).
typedef bool (*NCCrochetFichierImport)(const CString& filtre, CString& chemin);
extern NCCrochetFichierImport CrochetFichierImport;

int32_t ImporteGamme(CUser& utilisateur);
// From the file chosen: a zip archive is read and checked (its refused entries said), then
// the entries the plan needs are extracted into the work folder, and that extraction removed
// at the end. 1 imported, 0 otherwise (said).
int32_t ImporteFichierGamme(CUser& utilisateur, const CString& chemin, const BornesArchive& bornes = BornesArchive());
// The plan of an archive, read into archive and extracted into the work folder (a folder of
// that name already there is replaced when the user agrees, else its plan is taken);
// extraite tells whether this call extracted it. Empty when the archive was refused (said)
// or holds no plan.
CString ExtraitArchiveGamme(CUser& utilisateur, const CString& chemin, ArchiveImport& archive, bool* extraite,
                            const BornesArchive& bornes = BornesArchive());
int32_t ConfirmeImport(CUser& utilisateur, const CString& source, const CString& destination,
                       EnregistrementsImport& enregistrements, BYTE defaut, int& sauvegarde);
// archive: the archive the plan's folder is extracted from, which gives the files the import
// reads as it needs them; none for a folder.
bool ImporteGammeV8(CUser& utilisateur, const CString& plan, ArchiveImport* archive = nullptr);
// A plan of the older (2000) format: converted by loading and saving it, its machine bound to
// the user's machine of the same name (never copied), its placements turned when the older
// machine was oriented another way, and given default lights. Nothing overwrites unless ticked.
bool ImporteGamme2000(CUser& utilisateur, const CString& plan, ArchiveImport* archive = nullptr);
