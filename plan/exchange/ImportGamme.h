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
#include "plan/exchange/ClientEchange.h"

class CUser;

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

// The file the caller's chooser gives, imported.
int32_t ImporteGamme(CUser& utilisateur, ClientEchange& client);
// From the file chosen: a zip archive is read and checked (its refused entries said), then
// the entries the plan needs are extracted into the work folder, and that extraction removed
// at the end. 1 imported, 0 otherwise (said).
int32_t ImporteFichierGamme(CUser& utilisateur, const CString& chemin, ClientEchange& client,
                            const BornesArchive& bornes = BornesArchive());
// The plan of an archive, read into archive and extracted into the work folder (a folder of
// that name already there is replaced when the user agrees, else its plan is taken);
// extraite tells whether this call extracted it. Empty when the archive was refused (said)
// or holds no plan.
CString ExtraitArchiveGamme(CUser& utilisateur, const CString& chemin, ArchiveImport& archive, bool* extraite,
                            const BornesArchive& bornes = BornesArchive());
// The records of what the import of the plan source as destination may copy, confirmed
// through the caller: IDOK or IDCANCEL (nothing to import).
int32_t ConfirmeImport(CUser& utilisateur, const CString& source, const CString& destination,
                       EnregistrementsImport& enregistrements, BYTE defaut, int& sauvegarde, ClientEchange& client);
// archive: the archive the plan's folder is extracted from, which gives the files the import
// reads as it needs them; none for a folder.
bool ImporteGammeV8(CUser& utilisateur, const CString& plan, ClientEchange& client, ArchiveImport* archive = nullptr);
// A plan of the older (2000) format: converted by loading and saving it, its machine bound to
// the user's machine of the same name (never copied), its placements turned when the older
// machine was oriented another way, and given default lights. Nothing overwrites unless ticked.
bool ImporteGamme2000(CUser& utilisateur, const CString& plan, ClientEchange& client, ArchiveImport* archive = nullptr);
