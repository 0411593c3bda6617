/*
 * Decides during a run when the display is due and whether a position is one to stop at.
 * NoteEvenement keeps the traits of a position, NoteChangement counts steps and block changes, and
 * IsAffichageDu weighs those counts against the display settings until RAZ clears them.
 */
#include "engines/simulation/NCEtatPas.h"

#include <cmath>

#include "machine/records/Record.h"
#include "scene/settings/NCAffichageParam.h"

NCEtatPas::NCEtatPas(NCAffichageParam* affichage) : m_pAffichage(affichage) { Init(0.0f); }

void NCEtatPas::Init(float temps)
{
    m_bInterpolation = false;
    m_bForce = false;
    m_fTemps = temps;
    m_bPasFait = false;
    m_bPasTempsAtteint = false;
    m_nChangementsBloc = 0;
    m_nPas = 0;
    m_bBlocChange = false;
    m_nProgramme = 0;
    m_nLigne = 0;
    m_bUtile = false;
    m_bRecordPas = false;
}

bool NCEtatPas::IsRecordPas(const NCConsult::Indice& position)
{
    // A movement counts before its record is even looked at; other positions depend on the record
    // type.
    if (position.IsMouvement()) return true;
    const NCConsult::Record* r = position.GetRecord();
    if (!r) return false;
    switch (r->GetType()) {
    case NCConsult::ELEMENT_CHGPOS:
    case NCConsult::ELEMENT_MONTAGE:
    case NCConsult::ELEMENT_DEMONTAGE:
    case NCConsult::CHG_TOOL: return true;
    default: return false;
    }
}

void NCEtatPas::NoteEvenement(const NCConsult::Indice& position)
{
    m_bUtile = position.IsUtile();
    m_bRecordPas = IsRecordPas(position);
}

void NCEtatPas::NoteChangement(bool change, int programme, int ligne)
{
    if (change) {
        m_bBlocChange = true;
        m_nProgramme = programme;
        m_nLigne = ligne;
        ++m_nChangementsBloc;
    }
    ++m_nPas;
}

bool NCEtatPas::IsAffichageDu()
{
    // A forced display wins even without a step done or display settings.
    if (m_bForce) return true;
    if (!m_bPasFait) return false;
    if (!m_pAffichage) return false;
    switch (m_pAffichage->GetType()) {
    case NCAffichageParam::MODE_TEMPS: return m_bPasTempsAtteint;
    // With a setting of 3, the third block change since RAZ makes the display due.
    case NCAffichageParam::MODE_BLOCS: return m_nChangementsBloc >= m_pAffichage->GetBloc();
    default: return false;
    }
}

// The step count, the time and the last block noted are kept; only Init resets those.
void NCEtatPas::RAZ()
{
    m_bForce = false;
    m_nChangementsBloc = 0;
    m_bPasFait = false;
    m_bPasTempsAtteint = false;
    m_bBlocChange = false;
}

// At k 1 only the given position counts, at k 0 only the noted one, and in between either will do.
// The tolerance makes 0.999995 count as 1.
bool NCEtatPas::IsPointArret(const NCConsult::Indice& position, float k) const
{
    constexpr float epsilon = 0.00001f;
    const bool ici = position.IsUtile() && IsRecordPas(position);
    const bool note = m_bUtile && m_bRecordPas;
    if (std::fabs(k - 1.0f) < epsilon) return ici;
    if (std::fabs(k) < epsilon) return note;
    return ici || note;
}
