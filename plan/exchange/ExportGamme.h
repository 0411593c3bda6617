#pragma once
// Export of a process plan with every file it refers to: the plan and its files gathered in
// one folder named after the plan, every reference made relative to that folder, and, when
// asked, the folder packed into a zip archive beside it.
#include <cstdint>
#include <vector>

#include "platform/mfc/CString.h"

class CUser;
class NCGammeSelection;
template <class T>
class NCListeS;
class NCCouleur;

// The folder chooser's answer: the folder that receives the export and its check box.
struct ChoixExport {
    CString dossier;
    bool archive = true;
};
// The folder chooser, which the application installs; without it (batch, tests) nothing is
// chosen and the export ends.
typedef bool (*NCCrochetChoixExport)(const CString& titre, const CString& initial, ChoixExport& choix);
extern NCCrochetChoixExport CrochetChoixExport;
// The program files the plan's programs called (sub-programs), as the controllers opened them
// while the plan was recalculated. The controllers sit above the plan, so the layer that runs
// them installs it; without it only the files the plan names travel.
typedef std::vector<CString> (*NCCrochetProgrammesAppeles)(CUser& utilisateur, const CString& plan);
extern NCCrochetProgrammesAppeles CrochetProgrammesAppeles;
// The export folder's sub-folder of those programs, kept relative to the programs folder.
extern const char* const kDossierProgrammesAppeles;

// Exports the saved file of the plan with the user's folders: 1 when the steps ran to their
// end, 0 when no plan was given or the archive was not made. Every outcome is told by message.
int32_t ExporteGamme(CUser& utilisateur, NCGammeSelection* plan);
// The same once the folder was chosen.
int32_t ExporteGammeVers(CUser& utilisateur, const CString& plan, const ChoixExport& choix);
// The archive of an export folder beside it (folder path without final backslash).
int32_t ZippeExport(const CString& dossier);
void AjouteTextureCouleur(NCListeS<CString>& textures, NCCouleur& couleur);
