#pragma once
// Export of a process plan with every file it refers to: the plan and its files gathered in
// one folder named after the plan, every reference made relative to that folder, and, when
// asked, the folder packed into a zip archive beside it.
#include <cstdint>
#include <vector>

#include "plan/exchange/ClientEchange.h"
#include "platform/mfc/CString.h"

class CUser;
class NCGammeSelection;
template <class T>
class NCListeS;
class NCCouleur;

// The export folder's sub-folder of those programs, kept relative to the programs folder.
extern const char* const kDossierProgrammesAppeles;

// Exports the saved file of the plan with the user's folders, to the folder the caller's
// chooser gives, the programs its programs call with it: 1 when the export was made whole, 0
// otherwise (no plan, no plan file, no folder chosen, a file that could not be copied, no
// archive). Every outcome is told by message.
int32_t ExporteGamme(CUser& utilisateur, NCGammeSelection* plan, ClientEchange& client);
// The same once the folder was chosen.
int32_t ExporteGammeVers(CUser& utilisateur, const CString& plan, const ChoixExport& choix, ClientEchange& client);
// The archive of an export folder beside it (folder path without final backslash).
int32_t ZippeExport(const CString& dossier);
void AjouteTextureCouleur(NCListeS<CString>& textures, NCCouleur& couleur);
