#pragma once
// The toolpath of one machine channel as a wire object of the scene: its contour list holds
// the coloured polylines (colour switches, polyline starts and points, record marks and tag
// atoms), and direction arrows are drawn along it at regular spacing.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCRepere3D.h"
#include "scene/objects/NCObjetCol.h"

class AtomFilaire;
class NCObjetFleche;

class NCObjetColTrajectoire : public NCObjetCol {
public:
    // The colour indices of the contour's colour switches.
    enum { COULEUR_RAPIDE = 0, COULEUR_TRAVAIL = 1, COULEUR_SANS_OUTIL = 2, COULEUR_CORRIGE = 3, COULEUR_LIBRE = 4 };
    static constexpr int NOMBRE_COULEURS = 5;

    NCObjetColTrajectoire();
    NCObjetColTrajectoire(const NCObjetColTrajectoire& autre);
    NCObjetColTrajectoire& operator=(const NCObjetColTrajectoire&) = delete;
    ~NCObjetColTrajectoire() override;

    // The five toolpath colours, from the palette entries 9, 10, 11, 12 and 49.
    void SetCouleursTrajectoire();
    // Appends to the contour: a colour switch, a polyline start, a point, a record mark.
    void AjouteCouleur(int indice);
    void AjoutePoint(const NCVecteur3D& p, int type);
    void AjouteMarqueRecord(int numero);
    // A tag atom, owned by its contour entry from then on.
    void AjouteAtome(AtomFilaire* atome);

    // The arrow frames: one every `distance` units of path length (1 below 1) along each
    // polyline, the remainder carried across its segments and restarted at each start.
    void CalculeFleches(float distance);
    NCListeTabFixe<NCRepere3D>& GetReperesFleches() { return m_fleches; }
    NCObjetFleche* GetFleche() const { return m_pFleche; }

    // The contour drawing of the base, its atoms (one set-up a run of one group), then the
    // arrow symbol at every arrow frame.
    void Dessiner(NCGL* scene) override;

private:
    void DessineAtomes(NCGL& scene);

    NCObjetFleche* m_pFleche;
    NCListeTabFixe<NCRepere3D> m_fleches;
};
