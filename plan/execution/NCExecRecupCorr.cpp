/*
 * Clears the collected corrections of the plan's libraries, then replays the store on a private
 * machine state and hands each effective compensation to Calcule. The replay gives the tool held
 * by the record's channel at that point, and m_pCanal and m_pOutil carry it to Calcule. Libraries
 * must be cleared first, since Calcule writes only when it finds a difference.
 */
#include "plan/execution/NCExecRecupCorr.h"

#include <cmath>
#include <vector>

#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsModaux.h"
#include "machine/running/InitialiseEtatMachines.h"
#include "machine/state/NCEtat.h"
#include "plan/execution/PositionsRecords.h"
#include "plan/process/NCGamme.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilFraisage.h"

void NCExecRecupCorr::RemetAZero(NCOutilLib& lib)
{
    for (int i = 0; i < lib.GetNombre(); ++i) {
        NCOutilLibElement* assemblage = lib.GetElement(NCOutilIndice(i));
        NCOutil* outil = assemblage ? assemblage->GetOutil() : nullptr;
        if (outil && outil->GetFamille() == NCOutil::FAMILLE_Fraisage) outil->SetCorrectionRayonCollectee(0.0f);
    }
}

namespace {

// The type is tested first because the cast is valid only for a CUTCOM record.
bool CompensationEffective(const NCConsult::Record& r)
{
    return r.GetType() == NCConsult::CUTCOM &&
           !static_cast<const NCConsult::RecordCutcom&>(r).m_compRayon.IsCutcomSansEffet();
}

} // namespace

void NCExecRecupCorr::Recupere(NCConsult::ListeRecords& liste, const PositionsRecords* positions)
{
    // Done before the early return below, so a store without effective compensation still ends
    // with corrections at 0 instead of those of a previous run.
    if (NCGamme* gamme = GetGammeCourante())
        for (NCIterateurGamme it(*gamme, false); !it.EstFini(); it.Suivant())
            if (it.GetType() == NCGammeElement::TYPE_OUTIL_LIB)
                if (NCOutilLib* lib = it.GetElement()->GetOutilLib()) RemetAZero(*lib);
    // Only an effective compensation reads the replayed state, so the replay stops at the
    // last one; a store without any (most programs) is not replayed at all.
    PositionsRecords locales;
    // The result may refer to a vector inside locales, which must therefore live as long as
    // compensations.
    const std::vector<UINT>& compensations = PositionsRecords::Trouve(positions, liste, NCConsult::CUTCOM, locales);
    UINT aRejouer = 0;
    // Searches backwards and keeps a record count, not an index, so 0 can mean none. With
    // compensations at 2 and 7 and only the first effective, aRejouer is 3 and records 0 to 2 are
    // replayed.
    for (auto p = compensations.rbegin(); p != compensations.rend() && aRejouer == 0; ++p)
        if (CompensationEffective(*liste.GetRecord(*p))) aRejouer = *p + 1;
    if (aRejouer == 0) return;
    NCEtat etat;
    InitialiseEtatMachines(&etat);
    NCFiltreRecords* filtre = etat.CreeFiltreRecords();
    filtre->SetTous(true);
    // Switches off a consecutive range of filters, so it must follow SetTous and depends on the
    // order of the enumerators.
    for (int i = NCFiltreRecords::VARIABLES; i <= NCFiltreRecords::RECALCUL_POSITION; ++i) filtre->Set(i, false);
    NCConsult::Indice x(&liste, 0, 0);
    for (UINT k = 0; k < aRejouer; ++k, x.RecordSuivant()) {
        NCConsult::Record* r = x.GetRecord();
        if (CompensationEffective(*r)) {
            const NCCompRayon& compensation = static_cast<NCConsult::RecordCutcom*>(r)->m_compRayon;
            m_pCanal = etat.GetEtatCanal(r->GetMachine(), r->GetCanal());
            NCOutilLibElement* assemblage = m_pCanal ? m_pCanal->m_pOutil : nullptr;
            NCOutil* outil = assemblage ? assemblage->GetOutil() : nullptr;
            m_pOutil = outil && outil->GetFamille() == NCOutil::FAMILLE_Fraisage ? outil : nullptr;
            if (m_pOutil) Calcule(compensation);
        }
        // Applied after the calculation, so a compensation sees the state left by the records
        // before it.
        r->Applique(0, &etat);
    }
}

void NCExecRecupCorr::Calcule(const NCCompRayon& compensation)
{
    if (!m_pOutil || !m_pCanal || !m_pCanal->m_pOutil) return;
    const int mode = m_pCanal->m_pOutil->GetModeCorrectionRayon();
    const auto* fraise = dynamic_cast<const NCOutilFraisage*>(m_pOutil);
    if (!fraise) return;
    const float rayon = fraise->GetRayon();
    const float v = compensation.m_fValeur;
    float e = 0.0f;
    if (mode == 3)
        e = std::fabs(v);
    else if (mode == 2)
        e = v + rayon;
    else
        return;
    // With a tool radius of 5, mode 3 and value -5.2 give e = 5.2 and store 0.2; mode 2 and value
    // 0.3 give e = 5.3 and store 0.3. A difference within 0.0001 leaves the stored correction
    // untouched.
    if (rayon > 0.0f && std::fabs(e - rayon) > 0.0001f) m_pOutil->SetCorrectionRayonCollectee(e - rayon);
}
