/*
 * Carries the stop request of a long computation through a flag in the application object, and
 * sizes the plan window's rows. The computation polls IsInterruptionDemandee, whose message
 * pumping lets a stop button's handler reach DemandeInterruption. Without an application object,
 * requests are dropped and the poll answers false.
 */
#include "ui/document/UtilitairesInterface.h"

#include <QApplication>
#include <memory>
#include <QCursor>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/FileMessages.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/plan/CGammeView.h"
#include "ui/ressources/NumerosFenetres.h"

void DemandeInterruption()
{
    if (NCApplicationDocument* application = GetApplicationDocument()) application->SetInterruption(true);
}

void AnnuleInterruption()
{
    if (NCApplicationDocument* application = GetApplicationDocument()) application->SetInterruption(false);
}

bool IsInterruptionDemandee()
{
    NCApplicationDocument* application = GetApplicationDocument();
    if (!application) return false;
    if (application->IsInterruption()) return true;
    // No input waits: no stop button can have been pressed.
    if (!GetInputState()) return application->IsInterruption();
    // Handlers run inside this call, so the computation must be in a state that bears them; the
    // flag is read again afterwards because one may have set it.
    AfxPompeMessages();
    return application->IsInterruption();
}

void AjustePanneauxGamme()
{
    CGammeDoc* document = GetGammeDocActif();
    if (CGammeView* vue = document ? document->GetVueGamme() : nullptr) vue->InitialiseLignes(330, true);
}
