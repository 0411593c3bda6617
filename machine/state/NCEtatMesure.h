#pragma once
// The measures of a simulation state taken with the measure tool of the 3-D scene, in the
// order taken, and the symbol of the frame in which they are expressed. The state owns it;
// it is shown by being placed in the state's table of placed objects (kind 8), and drawing it
// draws every measure.
#include <memory>

#include "core/containers/NCListeTabFixe.h"
#include "machine/state/NCAttributMesure.h"
#include "machine/state/NCAttributObjet.h"

class NCObjetFleche;

class NCEtatMesure : public NCAttributObjet {
public:
    // The measure kinds that are linked two by two by a line.
    enum { DISTANCE_APPARIEE = 14 };

    NCEtatMesure();
    NCEtatMesure(const NCEtatMesure&) = delete;
    NCEtatMesure& operator=(const NCEtatMesure&) = delete;
    ~NCEtatMesure() override;

    // Appends an active measure of the kind at the frames; a text given becomes its label's
    // main text. The label is expressed in the measuring frame (the symbol's frame inverted;
    // the frame itself when it cannot be inverted).
    NCAttributMesure* AjouteMesure(int type, NCAttribut* support, const NCRepere3D& relatif, const NCRepere3D& global,
                                   const CString* texte, const NCVecteur3DEvolue* arc);
    void Vide();
    // The n-th (from 0) measure of the kind, counting the active ones only when asked.
    NCAttributMesure* ChercheMesure(int n, int type, bool actives);
    int CompteMesures(int type, bool actives);
    // The frame in which the measures are expressed (its symbol's placement).
    void SetRepereCurseur(const NCRepere3D& repere);
    // The frame symbol, every measure, and a green line between the active paired distances
    // taken two by two.
    void Dessiner(NCGL* scene) override;

    bool IsVariante() const { return m_bVariante; }
    void SetVariante(bool variante) { m_bVariante = variante; }
    NCListeTabFixe<NCAttributMesure>& GetMesures() { return m_mesures; }
    NCObjetFleche& GetSymboleRepere() { return *m_pSymbole; }

private:
    bool m_bVariante = false;
    NCListeTabFixe<NCAttributMesure> m_mesures{10};
    std::unique_ptr<NCObjetFleche> m_pSymbole;
};
