#pragma once
// The sequence numbers of the few records of a store that the passes after a run read (tool
// changes, tags, radius compensations), gathered in one walk: a store of a million blocks is
// walked once for all of them, not once a pass. The positions hold for the store and the
// record count they were gathered at.
#include <vector>

#include "platform/win32/WinTypes.h"

namespace NCConsult {
class ListeRecords;
}

class PositionsRecords {
public:
    // Walks the store (none: nothing gathered).
    void Collecte(const NCConsult::ListeRecords* liste);
    void Vide();
    // The positions of the records of kind type (CHG_TOOL, BALISE or CUTCOM) in the store, in
    // sequence order; null when they were not gathered for the store as it stands.
    const std::vector<UINT>* Get(const NCConsult::ListeRecords& liste, int type) const;
    // Those of connues when it holds them, else gathered into locales.
    static const std::vector<UINT>& Trouve(const PositionsRecords* connues, const NCConsult::ListeRecords& liste,
                                           int type, PositionsRecords& locales);

private:
    const NCConsult::ListeRecords* m_pListe = nullptr;
    UINT m_nNombre = 0;
    std::vector<UINT> m_outils;
    std::vector<UINT> m_balises;
    std::vector<UINT> m_compensations;
};
