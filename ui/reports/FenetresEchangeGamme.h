#pragma once
// The plan exchange's caller in the windows: the folder chooser with the archive box, the
// file-open dialog, the plan's name dialog and the confirmation of what the import
// overwrites, beside the batch's search of the programs a plan's programs call.
#include "engines/batch/ProgrammesAppeles.h"

class FenetresEchangeGamme : public ProgrammesAppelesBatch {
public:
    bool ChoisitDossierExport(const CString& titre, const CString& initial, ChoixExport& choix) override;
    bool ChoisitFichierImport(const CString& filtre, CString& chemin) override;
    bool NommeImport(const CString& titre, const CString& question, CString& nom) override;
    int ConfirmeImport(EnregistrementsImport& enregistrements, bool ancienne, int& sauvegarde) override;
};
