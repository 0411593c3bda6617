#pragma once
// Test helper: a chapter file whose body is exchanged by a function of the test, saved into
// and loaded from a fresh temporary folder.
#include <functional>
#include <string>

#include "core/files/NCFileListe.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace essai {

class FichierEchange : public NCFileListe {
public:
    explicit FichierEchange(std::function<void(NCFile&)> echange)
        : NCFileListe("essai", "0.1"), m_echange(std::move(echange))
    {
    }
    int EchangeFichier() override
    {
        m_echange(*this);
        return 4;
    }
    int EchangeChapitre(NCFileChapitre*) override { return 4; }

private:
    std::function<void(NCFile&)> m_echange;
};

// Saves with the writer's exchange and returns the text written.
inline std::string Ecrit(const DossierTemporaire& dossier, const std::function<void(NCFile&)>& echange)
{
    FichierEchange f(echange);
    EXPECT_EQ(f.SauveSous(dossier.Chemin("essai.txt")), 0);
    return dossier.Lit("essai.txt");
}

// Writes the text and loads it with the reader's exchange.
inline void Lit(const DossierTemporaire& dossier, const std::string& texte, const std::function<void(NCFile&)>& echange)
{
    dossier.Ecrit("essai.txt", texte);
    FichierEchange f(echange);
    EXPECT_EQ(f.Charge(dossier.Chemin("essai.txt")), 0);
}

} // namespace essai
