// The batch run of the process-plan document.
#include "engines/batch/NCLanceurBatch.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/ui/CWinApp.h"
#include "ui/document/CGammeDoc.h"
#include "ui/document/NCApplicationDocument.h"

void CGammeDoc::LanceBatch()
{
    m_bBatch = true;
    // The plan's layout is kept in its files, to come back after the run.
    NCApplicationDocument* application = GetApplicationDocument();
    const CString chemin = GetPathName();
    const bool espace = application && application->IsEspaceTravailActif(chemin);
    if (espace) application->SauveEspaceTravail(chemin);
    // The program frames close; the scene views stay and show the document's plan again
    // once it is reloaded.
    FermeVuesProgramme();
    DetruitFenetresProgramme();
    NCLanceurBatch::Reglages reglages;
    reglages.pompe = AfxPompeMessages;
    reglages.recharge = [this](NCGammeSelection&) { ChargeGamme(true, 0, false); };
    NCLanceurBatch lanceur(reglages);
    lanceur.Lance(m_pGamme);
    m_bBatch = false;
    UpdateAllViews(nullptr);
    if (espace) application->RestaureEspacesTravail(chemin);
}
