#pragma once
// Answers NCProfil2D::Contient for many points of one section that does not change meanwhile:
// the edges are filed by height for the winding count and by cell for the distance test, so a
// point meets only the edges that can matter to it. The answers are those of Contient.
#include "geometry/profiles/GrilleBoites.h"
#include "geometry/profiles/NCProfil2D.h"

#include <vector>

class LocalisateurSection {
public:
    LocalisateurSection(const NCProfil2D& section, float tolerance);
    int Contient(const NCVecteur2D& p);

private:
    static std::vector<GrilleBoites::Boite> Boites(const std::vector<NCVecteur2D>& s, float marge, bool bandes);

    float m_tolerance;
    std::vector<NCVecteur2D> m_sommets;
    GrilleBoites m_proches;
    GrilleBoites m_bandes;
};
