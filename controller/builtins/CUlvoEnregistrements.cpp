// What the controller records for the built-ins of the machine: the program-call records of
// the record store, the stack of macro recording files, and the element step of a block.
#include "controller/ulvo/CUlvo.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "platform/win32/OuvreFichier.h"
#include "services/paths/CheminsUtilisateur.h"

void CUlvo::EnregistreAppelProgramme(CProgram* programme)
{
    ++m_pile.compteurAppels;
    if (!m_records) return;
    m_records->SetNiveauAppel(m_records->GetNiveauAppel() + 1);
    auto* r = static_cast<NCConsult::RecordProgCall*>(m_records->AjouteRecord(NCConsult::PROG_CALL));
    r->m_nNiveau = m_records->GetNiveauAppel();
    r->m_nAppel = m_pile.compteurAppels;
    r->m_pDesignation = programme ? &programme->m_nom : nullptr;
}

void CUlvo::EnregistreAppelFichier(const char* nom)
{
    ++m_pile.compteurAppels;
    if (!m_records) return;
    m_records->SetNiveauAppel(m_records->GetNiveauAppel() + 1);
    auto* r = static_cast<NCConsult::RecordProgCall*>(m_records->AjouteRecord(NCConsult::PROG_CALL));
    r->m_nNiveau = m_records->GetNiveauAppel();
    r->m_nAppel = m_pile.compteurAppels;
    r->m_nomProgramme = nom ? nom : "";
}

void CUlvo::EnregistreRetourProgramme()
{
    if (!m_records) return;
    m_records->SetNiveauAppel(m_records->GetNiveauAppel() - 1);
    auto* r = static_cast<NCConsult::RecordProgRet*>(m_records->AjouteRecord(NCConsult::PROG_RET));
    r->m_nNiveau = m_records->GetNiveauAppel();
    r->m_nAppel = m_pile.compteurAppels; // the latest call, not that of the matching one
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
    const CValeur* interp = m_def.ElementSysteme(VS_INTERP);
    if (!interp || !interp->IsNumerique() || interp->GetEntier() != 6 || !m_modal.changementsRegistres[0]) return;
    // PGP is read for its side effects on the channel's built-in state.
    CMacroVar* pgp = m_def.VarSysteme(VS_PGP);
    if (!pgp) return;
    int positions[5] = {1, 1, 0, 0, 0};
    LitVariableInterne(VS_PGP, positions, pgp->GetElement(0));
}

void CMacro::OuvreFichierRecord()
{
    CUlvo* u = m_ulvo;
    if (!u) return;
    std::vector<CUlvo::FichierRecord>& pile = u->GetFichiersRecord();
    pile.emplace_back();
    CMacro* definition = GetDefinition();
    if (definition->IsRecordOnce() && definition->m_indiceRecord >= 0) {
        pile.back().numeroAppel = u->GetPile().GetCompteurAppels();
        return;
    }
    // Only a bare name, numbered by depth, in the user's temporary folder.
    CString nom;
    nom.Format("record%d.txt", int(pile.size()));
    const CString chemin = GetCheminUtilisateur(REPERTOIRE_TRAVAIL, nom.c_str());
    u->EnregistreAppelFichier(chemin.c_str());
    CUlvo::FichierRecord& entree = pile.back();
    entree.chemin = chemin;
    entree.fichier = OuvreFichier(chemin.c_str(), "w");
    entree.numeroAppel = u->GetPile().GetCompteurAppels();
    definition->m_indiceRecord = int(pile.size()) - 1;
}

void CMacro::FermeFichierRecord()
{
    CUlvo* u = m_ulvo;
    if (!u || u->GetFichiersRecord().empty()) return;
    CUlvo::FichierRecord& entree = u->GetFichiersRecord().back();
    if (entree.fichier) std::fclose(entree.fichier);
    // The PROG_CALL of the entry is balanced even when its file could not be opened.
    if (!entree.chemin.IsEmpty()) u->EnregistreRetourProgramme();
    u->GetFichiersRecord().pop_back();
}
