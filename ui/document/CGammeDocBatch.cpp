// The batch run of the process-plan document.
#include "engines/batch/NCLanceurBatch.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/ui/CWinApp.h"
#include "ui/document/CGammeDoc.h"

void CGammeDoc::LanceBatch()
{
    m_bBatch = true;
    // The program frames close; the scene views stay and show the document's plan again
    // once it is reloaded.
    FermeVuesProgramme();
    NCLanceurBatch::Reglages reglages;
    reglages.pompe = AfxPompeMessages;
    reglages.recharge = [this](NCGammeSelection&) { ChargeGamme(true, 0, false); };
    NCLanceurBatch lanceur(reglages);
    lanceur.Lance(m_pGamme);
    m_bBatch = false;
    UpdateAllViews(nullptr);
}
