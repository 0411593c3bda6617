#pragma once
// The second pass of the Parasolid decoder: every BODY's regions, shells and faces; each face
// gets its support surface, its loops with their edge curves, is fixed into its surface's
// parameters and written as one trimmed surface. Faces that cannot be converted are left out.
#include <string>

#include "apps/Brask/CourbesParasolid.h"
#include "apps/Brask/FixationFace.h"
#include "apps/cad-decoders/shared/EcrivainModele.h"

class ParcoursCorps {
public:
    ParcoursCorps(LecteurTransmis& lecteur, EcrivainModele& ecrivain, const RunBrask& run)
        : m_lecteur(lecteur), m_ecrivain(ecrivain), m_run(run), m_courbes(lecteur, run), m_contexte{run, m_grille}
    {
    }

    void WalkBody(Noeud& corps);
    void WalkRegion(Noeud& region);
    void WalkShell(Noeud& coque);
    bool ConvertFace(Noeud& noeud, EntSurfTrimmee& face);
    bool ConvertLoop(Noeud& boucle, EntSurfTrimmee& face);
    // The surface of the table: its kind and record (0 for an unsupported type), its layer
    // and the Parasolid type name of the surface (of the base for an offset). face: the face
    // whose support it is, when any.
    int ConvertSupportSurface(Noeud& surface, EntRef& sortie, int& couche, std::string& nomType, Noeud* face = nullptr,
                              int profondeur = 0);

private:
    // Follows the chain of a field from the first node; each node met twice ends it.
    template <class F>
    void Chaine(Noeud* premier, const char* suivant, F pourChacun);
    bool Boule(Noeud& surface, EntRef& sortie, Noeud* face, int profondeur);
    bool BSurface(Noeud& surface, EntRef& sortie);
    // A spine line (infinite) stretched over the face's vertices seen along it, with a margin.
    void EtireEpine(EntLigne& ligne, Noeud* face);
    // Turns the surface so that the normal of its parameters ((u, v) counter-clockwise) is
    // the face's outward normal: the surface's own normal (a plane's normal, away from the
    // axis or centre of a surface of revolution, away from a blend's spine, Su x Sv of a
    // B-surface), reversed when the face's sense is '-'.
    void OrienteSurface(EntRef& surface, bool inverse);

    LecteurTransmis& m_lecteur;
    EcrivainModele& m_ecrivain;
    const RunBrask& m_run;
    CourbesParasolid m_courbes;
    GrilleBSurface m_grille;
    ContexteFace m_contexte;
};
