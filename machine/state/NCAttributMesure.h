#pragma once
// One measure taken with the measure tool of the 3-D scene: its kind, the symbol drawn at its
// global frame (an arrow, or an arc for an arc measure), its label and the geometry the tool
// measured. The measure owns its symbol, label and geometry.
#include <memory>

#include "geometry/profiles/NCGeometrieMesure.h"
#include "geometry/profiles/NCProfilEvolue3D.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtiquetteMesure.h"
#include "machine/state/NCResultatMesure.h"

class CGL;
class NCObjetCol;

class NCAttributMesure : public NCAttribut {
public:
    // The arc measure, the only kind drawn by an arc.
    enum { ARC = 16 };

    explicit NCAttributMesure(int type = 0, const NCVecteur3DEvolue* arc = nullptr);
    // As the assignment, and a copy of the geometry.
    NCAttributMesure(const NCAttributMesure& autre);
    ~NCAttributMesure() override;
    // The kind, a plain copy of the other's symbol geometry, the label, the tool result, then
    // the base copy; not the geometry.
    NCAttributMesure& operator=(const NCAttributMesure& autre);

    // The kind and its symbol (arrows keep their size on the screen); the label is cleared.
    void SetType(int type, const NCVecteur3DEvolue* arc);
    int GetTypeMesure() const { return m_nTypeMesure; }
    NCEtiquetteMesure* SetEtiquette(const NCEtiquetteMesure& etiquette);
    NCEtiquetteMesure& GetEtiquette() { return m_etiquette; }
    const NCEtiquetteMesure& GetEtiquette() const { return m_etiquette; }
    void SetGeometrie(const NCGeometrieMesure& geometrie);
    const NCGeometrieMesure* GetGeometrie() const { return m_pGeometrie.get(); }
    // The tool measure's result (kinds 13, 14, 17 and 19), a copy owned by the measure.
    void SetResultat(const NCResultatMesure& resultat) { m_pResultat = std::make_unique<NCResultatMesure>(resultat); }
    const NCResultatMesure* GetResultat() const { return m_pResultat.get(); }
    NCObjetCol* GetSymbole() const { return m_pSymbole.get(); }
    const NCVecteur3DEvolue& GetArc() const { return m_arc; }

    // A new list holding the symbol; the caller owns the list.
    NCListeD<NCObjetGraphique*>* GetListeObjets() override;
    // The symbol at the global frame and the label's text above it, when active.
    void Dessiner(NCGL* scene) override;
    // Turns the measure's axes once around the axis in 36 steps of 10 degrees, the view
    // redrawn at each step; nothing for an axis shorter than 0.1 or an inactive measure.
    void Tourne(CGL* vue, const NCVecteur3D& axe);

private:
    int m_nTypeMesure = 0;
    std::unique_ptr<NCObjetCol> m_pSymbole;
    NCVecteur3DEvolue m_arc;
    NCEtiquetteMesure m_etiquette;
    std::unique_ptr<NCGeometrieMesure> m_pGeometrie;
    std::unique_ptr<NCResultatMesure> m_pResultat;
};

// The arrow kind of a measure kind (0 for the kinds without arrow).
int GetTypeFlecheMesure(int type);
// False for the kinds without arrow (0 and the arc), else true with the arrow kind.
bool IsMesureAvecFleche(int type, int& fleche);
bool IsMesureArc(int type);
