#pragma once
// Helpers of the scene-object tests: the shared temporary folder and a chapter file whose
// exchange routine is given by the test.
#include <functional>

#include "core/files/NCFile.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace essai_scene {

class Fichier : public NCFile {
public:
    explicit Fichier(std::function<int(NCFile&)> echange) : NCFile("Objet Scene", "1.0"), m_echange(std::move(echange))
    {
    }
    int Echange(NCFile& fichier) override { return m_echange(fichier); }

private:
    std::function<int(NCFile&)> m_echange;
};

// Saves objet as the one section of a chapter file; the result of SauveSous.
template <class T>
int SauveSection(const CString& chemin, const char* section, T& objet)
{
    Fichier f([&](NCFile& fichier) {
        fichier.EchangeSection(section);
        return objet.Echange(fichier);
    });
    return f.SauveSous(chemin);
}

// Loads objet from the one section of a chapter file; the result of Charge, and in resultat
// (when given) what the object's Echange answered.
template <class T>
int ChargeSection(const CString& chemin, const char* section, T& objet, int* resultat = nullptr)
{
    Fichier f([&](NCFile& fichier) {
        fichier.EchangeSection(section);
        const int r = objet.Echange(fichier);
        if (resultat) *resultat = r;
        return r;
    });
    return f.Charge(chemin);
}

} // namespace essai_scene
