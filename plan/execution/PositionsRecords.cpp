/*
 * Indexes a store's records of three kinds by sequence number and answers only for the store and
 * count it was gathered from. Trouve is the entry for passes: it reuses a given index when Get
 * accepts it, and otherwise gathers a new one.
 */
#include "plan/execution/PositionsRecords.h"

#include "machine/records/ListeRecords.h"

void PositionsRecords::Vide()
{
    m_pListe = nullptr;
    m_nNombre = 0;
    m_outils.clear();
    m_balises.clear();
    m_compensations.clear();
}

void PositionsRecords::Collecte(const NCConsult::ListeRecords* liste)
{
    // Clearing first means a null store leaves no store recorded, so Get refuses every request.
    Vide();
    if (!liste) return;
    m_pListe = liste;
    m_nNombre = liste->GetNombre();
    for (UINT i = 0; i < m_nNombre; ++i) {
        switch (liste->GetRecord(i)->GetType()) {
        case NCConsult::CHG_TOOL: m_outils.push_back(i); break;
        case NCConsult::BALISE: m_balises.push_back(i); break;
        case NCConsult::CUTCOM: m_compensations.push_back(i); break;
        default: break;
        }
    }
}

const std::vector<UINT>* PositionsRecords::Get(const NCConsult::ListeRecords& liste, int type) const
{
    if (&liste != m_pListe || liste.GetNombre() != m_nNombre) return nullptr;
    switch (type) {
    case NCConsult::CHG_TOOL: return &m_outils;
    case NCConsult::BALISE: return &m_balises;
    case NCConsult::CUTCOM: return &m_compensations;
    default: return nullptr;
    }
}

// The reference returned points into connues or locales, so the one used must outlive it.
const std::vector<UINT>& PositionsRecords::Trouve(const PositionsRecords* connues, const NCConsult::ListeRecords& liste,
                                                  int type, PositionsRecords& locales)
{
    if (connues)
        if (const std::vector<UINT>* p = connues->Get(liste, type)) return *p;
    locales.Collecte(&liste);
    // Static so that the reference stays valid after the return; it serves a type that is not
    // gathered.
    static const std::vector<UINT> aucune;
    const std::vector<UINT>* p = locales.Get(liste, type);
    return p ? *p : aucune;
}
