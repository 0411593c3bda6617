/*
 * Shows the loading choices of the plan window and keeps the chosen mode in the current
 * preferences, which the form reads back when it is first filled. Choosing the dynamic mode
 * reloads the active plan at once, while choosing batch only records the mode. The load button
 * then loads on demand, whichever mode is set.
 */
#include "ui/plan/CGammeViewBatch.h"

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CButton.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/NCDocumentGammeVues.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(CGammeViewBatch, CFormView)
BEGIN_MESSAGE_MAP(CGammeViewBatch, CFormView)
ON_BN_CLICKED(IDC_DYNAMIQUE, OnDynamique)
ON_BN_CLICKED(IDC_BATCH, OnBatch)
ON_BN_CLICKED(IDC_CHARGEMENT, OnChargementProgrammes)
END_MESSAGE_MAP()

namespace {

// Without current preferences the choice is dropped, and IsModeBatch then answers false.
void SetModeBatch(bool batch)
{
    if (NCPreferenceLib* preferences = PreferencesCourantes) preferences->m_bModeBatch = batch;
}

bool IsModeBatch() { return PreferencesCourantes && PreferencesCourantes->m_bModeBatch; }

void Recharge()
{
    if (NCDocumentGammeVues* document = GetDocumentGammeVues(GetServicesVues().GetDocumentGammeActif()))
        document->ChargeGamme(true, 0, false);
    // Refreshed even when no plan document is active, after any load so that the trees show its
    // result.
    GetServicesVues().RafraichitArbresGamme(false);
}

} // namespace

CGammeViewBatch::CGammeViewBatch() : CFormView(IDD) {}

CGammeViewBatch::~CGammeViewBatch() = default;

void CGammeViewBatch::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    SetWindowText(GetMessage(2, MsgChargement::GROUPE, MsgChargement::CHARGEMENT, 0));
    const struct {
        int id;
        CString texte;
    } textes[] = {{IDC_DYNAMIQUE, GetMessage(2, MsgChargement::GROUPE, MsgChargement::DYNAMIQUE, 0)},
                  {IDC_BATCH, GetMessage(2, MsgChargement::GROUPE, MsgChargement::BATCH, 0)},
                  {IDC_CHARGEMENT, GetMessage(2, MsgChargement::GROUPE, MsgChargement::CHARGEMENT_PROGRAMMES, 0)},
                  {IDC_CACHE, GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0)}};
    // A control absent from the dialog is skipped.
    for (const auto& t : textes)
        if (CWnd* controle = GetDlgItem(t.id)) controle->SetWindowText(t.texte);
    CheckRadioButton(IDC_DYNAMIQUE, IDC_BATCH, IsModeBatch() ? IDC_BATCH : IDC_DYNAMIQUE);
}

void CGammeViewBatch::OnDynamique()
{
    SetModeBatch(false);
    Recharge();
}

void CGammeViewBatch::OnBatch() { SetModeBatch(true); }

void CGammeViewBatch::OnChargementProgrammes()
{
    // The mode is held here because the load runs with batch off; it is put back before the trees
    // are refreshed, so the user's choice outlives the load.
    const bool batch = IsModeBatch();
    SetModeBatch(false);
    if (NCDocumentGammeVues* document = GetDocumentGammeVues(GetServicesVues().GetDocumentGammeActif()))
        document->ChargeGamme(true, 0, false);
    SetModeBatch(batch);
    GetServicesVues().RafraichitArbresGamme(false);
}
