#pragma once
// Test helper: runs a test in a fresh current folder, where the kernel makes its folders
// ("tmp", "outil", "attach"), and goes back to the old one at the end.
#include <filesystem>

#include "platform/win32/tests/DossierTemporaire.h"

namespace zbtest {

class DossierCourant {
public:
    DossierCourant() : m_ancien(std::filesystem::current_path()) { std::filesystem::current_path(m_dossier.Racine()); }
    ~DossierCourant() { std::filesystem::current_path(m_ancien); }
    const DossierTemporaire& Dossier() const { return m_dossier; }

private:
    DossierTemporaire m_dossier;
    std::filesystem::path m_ancien;
};

} // namespace zbtest
