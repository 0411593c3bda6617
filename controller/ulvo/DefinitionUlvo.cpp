/*
 * Finds codes and system variables by linear scan, and sub-codes through a per-table index built
 * on first use, so a const look-up can write.
 */
#include "controller/ulvo/DefinitionUlvo.h"

#include <cstring>

#include "controller/macros/FonctionInterne.h"

DefinitionUlvo::DefinitionUlvo() = default;

// TableFonctionsInternes, only forward-declared in the header, must be complete here for its
// unique_ptr to delete it.
DefinitionUlvo::~DefinitionUlvo() = default;

int DefinitionUlvo::ChercheCode(const char* nom, unsigned masque) const
{
    for (UINT i = 0; i < codes.GetNombre(); ++i) {
        const _CODE& c = *codes.Element(i);
        // Masks must be equal, not just share a bit: 3 does not match 1.
        if (c.masque == masque && c.nom == nom) return int(i);
    }
    return -1;
}

const DefinitionUlvo::SousCode* DefinitionUlvo::TrouveSousCode(int table, int numero) const
{
    const std::vector<SousCode>& t = sousCodes[table];
    if (numero < 0 || numero >= INDEX_SOUS_CODES) {
        for (const SousCode& s : t)
            if (s.numero == numero) return &s;
        return nullptr;
    }
    std::vector<int>& index = indexSousCodes[table];
    // Whatever changes a table must clear its flag, or old places are returned.
    if (!sousCodesIndexes[table]) {
        // Numbers are unique in a table.
        index.assign(INDEX_SOUS_CODES, 0);
        // Number 54 in row 2 stores 3, read back below as row 2.
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].numero >= 0 && t[i].numero < INDEX_SOUS_CODES) index[size_t(t[i].numero)] = int(i) + 1;
        sousCodesIndexes[table] = true;
    }
    const int place = index[size_t(numero)];
    return place ? &t[size_t(place - 1)] : nullptr;
}

CMacroVar* DefinitionUlvo::GetVariableSysteme(const char* nom) const
{
    for (const VariableSysteme& v : variablesSysteme)
        if (!std::strcmp(v.nom, nom)) return v.variable;
    return nullptr;
}
