#pragma once
// The report of the current plan as a browsable folder: the chosen page models renumbered
// in the chosen order, one XML page per printed page filled with the report variables, the
// control page listing the pages and the launch page that a browser opens.
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

class NCImagesRapport;

// Writes destination\<plan name>\ from the models of the folder: the models whose page names
// are chosen, in the order chosen. The report is built beside its place and renamed into it,
// so a failed export leaves no half folder. An existing report folder is replaced only when
// the user agrees. Refused while a simulation runs. False, with the reason in erreur (empty
// when the user declined), when no report was written.
bool ExporteXml(const CString& modeles, const CString& destination, const NCListeTabFixe<CString>& pages,
                NCImagesRapport& images, int machine, int canal, CString* erreur = nullptr);

// The report folder of the current plan under the destination (ending with '\').
CString DossierRapport(const CString& destination);
