#pragma once
// Test helper: a fresh host folder mapped as drive T: for the duration of a test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class DossierTemporaire {
public:
    DossierTemporaire()
    {
        std::string modele = testing::TempDir() + "orvanix_h1_XXXXXX";
        char* d = ::mkdtemp(modele.data());
        racine_ = d ? d : "";
        const char* ancien = std::getenv("ORVANIX_DRIVES");
        avaitAncien_ = ancien != nullptr;
        if (ancien)
            ancien_ = ancien;
        ::setenv("ORVANIX_DRIVES", ("T=" + racine_).c_str(), 1);
    }
    ~DossierTemporaire()
    {
        if (avaitAncien_)
            ::setenv("ORVANIX_DRIVES", ancien_.c_str(), 1);
        else
            ::unsetenv("ORVANIX_DRIVES");
        std::error_code ec;
        std::filesystem::remove_all(racine_, ec);
    }
    const std::string& Racine() const { return racine_; }
    // Host path of a relative name (with '/').
    std::string Hote(const std::string& relatif) const { return racine_ + "/" + relatif; }
    void CreeDossier(const std::string& relatif) const
    {
        std::filesystem::create_directories(Hote(relatif));
    }

private:
    std::string racine_;
    std::string ancien_;
    bool avaitAncien_ = false;
};
