#pragma once
// A key of the user's hive that the machine builder keeps its own lists under (the recent
// machines, the stocks and tools shown on each machine): string values read and written by
// name. The key is opened, created when asked, for the object's life.
#include "platform/mfc/CString.h"
#include "platform/registry/WinRegistry.h"

namespace travex {

class NCCleTravex {
public:
    // The key path under HKEY_CURRENT_USER; cree makes it when it is missing.
    NCCleTravex(const CString& chemin, bool cree);
    NCCleTravex(const NCCleTravex&) = delete;
    NCCleTravex& operator=(const NCCleTravex&) = delete;
    ~NCCleTravex();

    bool IsOuverte() const { return m_cle != nullptr; }
    // The string value, whatever its length; false when it is missing.
    bool Lit(const char* nom, CString& valeur) const;
    // Write failures are ignored.
    void Ecrit(const char* nom, const char* valeur);

private:
    HKEY m_cle = nullptr;
};

} // namespace travex
