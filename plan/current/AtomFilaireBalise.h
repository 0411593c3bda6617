#pragma once
// The mark of a program tag on a toolpath: a sphere of constant size on the screen or a
// segment along the tool axis, in the tag's colour, with the tag's 3-D label beside it.
#include "plan/current/AtomFilaire.h"

class AtomFilaireBalise : public AtomFilaire {
public:
    AtomFilaireBalise(const NCBalise* balise, const NCVecteur3D& point, const NCVecteur3D& direction)
        : AtomFilaire(balise, point, direction)
    {
    }

    void Transforme(const NCRepere3D& repere) override;
    AtomFilaire* Copie() override;
    void Dessine(NCGL& scene) override;
    // The symbol + 2, so tags never share the base group 0.
    int GetGroupe() override;
    void PrepareDessin(NCGL& scene) override;
    bool EstTouche(const NCVecteur3D& a, const NCVecteur3D& b, NCVecteur3D points[2]) override;
};
