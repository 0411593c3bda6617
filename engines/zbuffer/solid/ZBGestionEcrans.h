#pragma once
// The comparison screens of a plan, one a compared view, and the part's collision object the
// comparison driver fills with the compared part.
#include <functional>
#include <memory>
#include <vector>

#include "engines/zbuffer/solid/NCEcranZB.h"

class NCComparParam;
class NCObjetCol;
class NCOutilLibElement;

class ZBGestionEcrans {
public:
    ZBGestionEcrans();
    ~ZBGestionEcrans();
    ZBGestionEcrans(const ZBGestionEcrans&) = delete;
    ZBGestionEcrans& operator=(const ZBGestionEcrans&) = delete;

    // Screens, pictures and the part emptied; no comparison running.
    void Vide();
    // A new active screen for the view's picture.
    NCEcranZB* NouvelEcran(NCImageProfondeur* image);
    // The screen of that picture; null when none.
    NCEcranZB* GetEcran(const NCImageProfondeur* image) const;
    // The comparison run again in zone mode (3) through the driver, the parameters' mode kept;
    // nothing while a comparison runs.
    void CompareZones(NCComparParam& parametres, const std::function<void()>& compare);

    // During a run: every active screen shows that tool at that frame (scene coordinates)
    // over its solids.
    void MetAJourOutil(NCOutilLibElement* outil, const NCRepere3D& repere, NCComparParam& parametres);

    NCObjetCol& GetPiece() { return *m_pPiece; }
    const std::vector<std::unique_ptr<NCEcranZB>>& GetEcrans() const { return m_ecrans; }
    bool m_bOccupe = false;
    // Cut display mode of the solids (3: plain).
    int m_nModeCoupe = 3;

private:
    std::vector<std::unique_ptr<NCEcranZB>> m_ecrans;
    std::vector<NCImageProfondeur*> m_images;
    std::unique_ptr<NCObjetCol> m_pPiece;
};
