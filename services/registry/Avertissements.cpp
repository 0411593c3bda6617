/*
 * Shows warning boxes through Boite, but none while a batch runs: each warning function asks
 * IsModeBatch first, and a confirmation then counts as OK so that the batch goes on unattended.
 */
#include "services/registry/Avertissements.h"

#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

int Boite(const CString& texte, UINT boutons)
{
    return BoiteMessage(texte, GetMessage(2, MsgLegendes::GROUPE, MsgLegendes::AVERTISSEMENT, 0),
                        boutons | MB_ICONWARNING);
}

} // namespace

bool IsModeBatch() { return CrochetModeBatch ? CrochetModeBatch() : false; }

bool AfficheAvertissement(int a, int b)
{
    // Asked once and kept, so the box and the returned value cannot disagree: true always means
    // that nothing was shown.
    bool batch = IsModeBatch();
    if (!batch) Boite(GetMessage(3, MsgSimulationImpossible::GROUPE, a, b), MB_OK);
    return batch;
}

void AfficheAvertissementTexte(int a, int b, const char* texte)
{
    if (IsModeBatch()) return;
    Boite(GetMessage(3, MsgSimulationImpossible::GROUPE, a, b) + " " + CString(texte), MB_OK);
}

void AfficheTexteAvertissement(const char* texte)
{
    if (IsModeBatch()) return;
    Boite(CString(texte), MB_OK);
}

bool DemandeConfirmation(int a, int b)
{
    if (IsModeBatch()) return true;
    return Boite(GetMessage(3, MsgSimulationImpossible::GROUPE, a, b), MB_OKCANCEL) == IDOK;
}
