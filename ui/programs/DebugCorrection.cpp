/*
 * Reads and switches a flag held in the current plan's step settings, and turns a move to a later
 * record into a replay by writing the range first and then having the active document continue the
 * simulation over it.
 */
#include "ui/programs/DebugCorrection.h"

#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamPas.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/NCDocumentGammeVues.h"

bool IsDebugCorrection()
{
    NCGammeSelection* gamme = GetGammeSelection();
    return gamme && gamme->GetParamPas()->m_bDebugCorrection;
}

void BasculeDebugCorrection()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme) return;
    DemandePauseSimulation();
    NCParamPas& pas = *gamme->GetParamPas();
    pas.m_bDebugCorrection = !pas.m_bDebugCorrection;
}

bool RejoueJusqua(NCGammeSelection& gamme, const NCConsult::Indice& cible)
{
    NCParamPas& pas = *gamme.GetParamPas();
    if (!pas.m_bDebugCorrection || GetSimulation()) return false;
    NCConsult::Indice debut = gamme.GetIndiceCourant();
    if (!debut.GetListe()) debut.SetListe(gamme.GetListeRecordsCourante());
    pas.m_debut = debut;
    pas.m_fin = cible;
    NCDocumentGammeVues* document = GetDocumentGammeVues(GetServicesVues().GetDocumentGammeActif());
    // The range is already written at this point, so m_debut and m_fin change even when the target
    // is not after the start.
    if (!document || !(cible > debut)) return false;
    document->ContinueSimulation();
    return true;
}
