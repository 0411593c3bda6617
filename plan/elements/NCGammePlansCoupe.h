#pragma once
// The cut planes of a plan (element type 31): the working list that the cut-plane dialog edits
// and that is applied to the scene and to the plan's stocks, and the saved list that the plan
// file holds. The dialog copies one into the other on validation and cancellation. The stocks
// refer to the planes of the working list, which is therefore only replaced together with a
// new application.
#include "core/containers/NCListeTabFixe.h"
#include "plan/elements/NCGammeElement.h"
#include "scene/cutplanes/NCPlansCoupe.h"

// What the element asks of the application, which sits above the plan: whether a simulation
// loop runs and the cut-plane operation of the current plan's scene (sectioning by the scene's
// engine, then a redraw). Without the scene operation the plan has no scene and the planes are
// applied to nothing.
struct NCFonctionsPlansCoupe {
    bool (*simulationEnCours)() = nullptr;
    void (*appliqueScene)(NCListeTabFixe<NCPlansCoupe>& plans) = nullptr;
};
void SetFonctionsPlansCoupe(const NCFonctionsPlansCoupe& fonctions);

class NCGammePlansCoupe : public NCGammeElement {
public:
    NCGammePlansCoupe();
    NCGammePlansCoupe(const NCGammePlansCoupe& autre);
    NCGammePlansCoupe& operator=(const NCGammePlansCoupe&) = delete;
    ~NCGammePlansCoupe() override;

    // The base keys, then the saved list under "liste plans"; the working list then takes it.
    int Echange(NCFile& fichier) override;
    // Nothing to load: loaded as soon as it is read.
    bool Charge() override;
    // The saved list takes the working list.
    bool SauveFichier() override;
    NCGammeElement* Duplique() const override { return new NCGammePlansCoupe(*this); }

    // The working list takes the saved list.
    void Restaure();
    // Plane i of the working list is the selected one (none when i is past the list).
    void Selectionne(int i);
    // Hands the working planes to the scene and gives each stock of the plan the planes that
    // target it; nothing while a simulation runs or without a scene.
    void Applique();
    // Takes every cut plane away from the scene and from the stocks.
    void Retire();

    NCListeTabFixe<NCPlansCoupe>& GetPlans() { return m_plans; }
    NCListeTabFixe<NCPlansCoupe>& GetPlansSauves() { return m_plansSauves; }
    // Empties every stock's cut planes; with the working list, gives them their planes.
    void DonneAuxBruts(bool avecPlans);

private:
    static void CopieListe(NCListeTabFixe<NCPlansCoupe>& cible, NCListeTabFixe<NCPlansCoupe>& source);

    NCListeTabFixe<NCPlansCoupe> m_plans{10};
    NCListeTabFixe<NCPlansCoupe> m_plansSauves{100};
};
