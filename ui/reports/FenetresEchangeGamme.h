#pragma once
// The plan exchange's caller in the windows: the folder chooser with the archive box, the
// file-open dialog, the plan's name dialog and the confirmation of what the import
// overwrites; the programs a plan's programs call are found by the batch's caller, which it
// holds.
#include "engines/batch/ProgrammesAppeles.h"

class FenetresEchangeGamme : public ClientEchange {
public:
    bool ChoisitDossierExport(const CString& titre, const CString& initial, ChoixExport& choix) override;
    bool ChoisitFichierImport(const CString& filtre, CString& chemin) override;
    bool NommeImport(const CString& titre, const CString& question, CString& nom) override;
    int ConfirmeImport(EnregistrementsImport& enregistrements, bool ancienne, int& sauvegarde) override;
    std::vector<CString> ProgrammesAppeles(CUser& utilisateur, const CString& plan,
                                           const CString& dossierTravail) override
    {
        return m_batch.ProgrammesAppeles(utilisateur, plan, dossierTravail);
    }

private:
    ProgrammesAppelesBatch m_batch;
};
