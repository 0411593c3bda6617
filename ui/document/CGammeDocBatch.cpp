// The batch run of the process-plan document.
#include "engines/batch/NCLanceurBatch.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/ui/CWinApp.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/ressources/NumerosFenetres.h"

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
    // The status line follows the run; the user tree lists the consumed batches afresh.
    reglages.progression = [](const CString& utilisateur, const CString& plan, size_t rang) {
        CString texte;
        texte.Format("%s %u: %s (%s)", GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BATCH_GAMME, 0).c_str(),
                     unsigned(rang + 1), plan.c_str(), utilisateur.c_str());
        AfficheMessageEtat(texte);
    };
    reglages.recharge = [this](NCGammeSelection&) { ChargeGamme(true, 0, false); };
    NCLanceurBatch lanceur(reglages);
    lanceur.Lance(m_pGamme);
    m_bBatch = false;
    AfficheMessageEtat(
        GetMessage(13, MsgJournalBatch::GROUPE, MsgJournalBatch::BATCH_GAMME, MsgJournalBatch::BATCH_TERMINE));
    RafraichitArbreUtilisateur(false);
    UpdateAllViews(nullptr);
    if (espace) application->RestaureEspacesTravail(chemin);
}
