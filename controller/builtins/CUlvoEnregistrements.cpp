// What the controller records for the built-ins of the machine: the program-call records of
// the record store, the stack of macro recording files, and the element step of a block.
#include "controller/ulvo/CUlvo.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "controller/programs/CProgram.h"

void CUlvo::EnregistreAppelProgramme(CProgram* programme)
{
    ++m_compteurAppels;
    if (!m_records) return;
    m_records->SetNiveauAppel(m_records->GetNiveauAppel() + 1);
    auto* r = static_cast<NCConsult::RecordProgCall*>(m_records->AjouteRecord(NCConsult::PROG_CALL));
    r->m_nNiveau = m_records->GetNiveauAppel();
    r->m_nAppel = m_compteurAppels;
    r->m_pDesignation = programme ? &programme->m_nom : nullptr;
}

void CUlvo::EnregistreAppelFichier(const char* nom)
{
    ++m_compteurAppels;
    if (!m_records) return;
    m_records->SetNiveauAppel(m_records->GetNiveauAppel() + 1);
    auto* r = static_cast<NCConsult::RecordProgCall*>(m_records->AjouteRecord(NCConsult::PROG_CALL));
    r->m_nNiveau = m_records->GetNiveauAppel();
    r->m_nAppel = m_compteurAppels;
    r->m_nomProgramme = nom ? nom : "";
}

void CUlvo::EnregistreRetourProgramme()
{
    if (!m_records) return;
    m_records->SetNiveauAppel(m_records->GetNiveauAppel() - 1);
    auto* r = static_cast<NCConsult::RecordProgRet*>(m_records->AjouteRecord(NCConsult::PROG_RET));
    r->m_nNiveau = m_records->GetNiveauAppel();
    r->m_nAppel = m_numeroAppel;
}

FILE* CUlvo::GetFichierEnregistrement() const
{
    return m_fichiersRecord.empty() ? nullptr : m_fichiersRecord.back().fichier;
}

void CUlvo::CompteLigneEnregistrement()
{
    if (!m_fichiersRecord.empty()) ++m_fichiersRecord.back().lignes;
}

void CUlvo::EtapeElement()
{
    const CValeur* interp = ElementSysteme(VS_INTERP);
    if (!interp || !interp->IsNumerique() || interp->GetEntier() != 6 || !m_changementsRegistres[0]) return;
    // PGP is read for its side effects on the channel's built-in state.
    CMacroVar* pgp = VarSysteme(VS_PGP);
    if (!pgp) return;
    int positions[5] = {1, 1, 0, 0, 0};
    LitVariableInterne(VS_PGP, positions, pgp->GetElement(0));
}
