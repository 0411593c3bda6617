#pragma once

#include "core/containers/NCListe.h"
#include "core/containers/NCTab.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox3.h"
#include "core/colours/NCCouleurBase.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCPolyStat.h"
#include "geometry/polyhedra/NCProgress.h"
#include "geometry/polyhedra/NCSommet.h"
#include "platform/mfc/CString.h"
#include "scene/cutplanes/NCListeFilPoint.h"

namespace NCPolyTool {

// The facet mesh that bodies are cleaned and repaired in: vertices, edges and facets
// held by value in three tables and linked by pointers, a grid over them, the state
// and counters of the repair pipeline and its parameters.
//
// A table never reallocates under live entity pointers: once edges exist the tables
// grow only through Agrandit, which builds new tables and re-points every link (and
// every grid cell) by entity number, as does Compacte.
class NCPolyedre
{
public:
    static constexpr int NombreEtapes = 11;

    int tampons[2] = {0, 0};
    int listeAffichage = 0;
    BYTE etapesFaites[NombreEtapes] = {};
    CString nomsEtapes[NombreEtapes];
    NCBoite3D boite;
    NCCouleurBase couleur;
    NCProgress progression;
    NCBox3 grille;
    NCTab<NCSommet>* tabSommets = nullptr;
    NCTab<NCArete>* tabAretes = nullptr;
    NCTab<NCFacette>* tabFacettes = nullptr;
    NCTab<NCVecteur3D> normales{0, 100};
    NCTab<NCVecteur3D> normalesAux{0, 100};
    NCTab<int> aretesFrontiere{0, 1000};
    NCPolyStat stat;
    float tolerance = 0.02f;
    float toleranceMax = 0.2f;
    float angleVif = 20.0f;
    BYTE tablesReallouees = 0;
    NCListeFilPoint fil; // wire points of the body the mesh came from

    // Frees the display objects a display layer made for a polyhedron (buffer ids, list id).
    using LibereAffichage = void (*)(int tampons[2], int listeAffichage);
    static void SetLibereAffichage(LibereAffichage fonction);

    NCPolyedre();
    NCPolyedre(const NCPolyedre&) = delete;
    // Empties this mesh and copies the other's normals only.
    NCPolyedre& operator=(const NCPolyedre& autre);
    virtual ~NCPolyedre();

    void Vide();
    void CalculeBoite();
    void GetBoite(NCVecteur3D& mini, NCVecteur3D& maxi) const;
    int NumeroteSommets();
    int NombreSommets() const;
    int NombreAretes() const;
    int NombreFacettes() const;

    // A fresh active entity, a deleted one reused first; deplace is true when the
    // tables moved to make room (every entity pointer then changed).
    NCSommet* NouveauSommet(bool& deplace);
    NCArete* NouvelleArete(bool& deplace);
    NCFacette* NouvelleFacette(bool& deplace);
    void Agrandit(int n);
    void RemplaceTables(NCTab<NCSommet>* sommets, NCTab<NCArete>* aretes, NCTab<NCFacette>* facettes);
    int Compacte();
    // Refreshes the edge types, lists the border edges' numbers; returns their count.
    int CompteAretesFrontiere();

    void ListeSommets(NCListe<NCSommet*>& sommets, NCListe<int>& numeros) const;
    // The vertices (kind 1) or edges (kind 2) of the numbers; another kind, or a list
    // of the other entity, leaves the list empty. A number outside the table gives null.
    void ListeDepuisNumeros(NCListe<int>& numeros, NCListe<NCSommet*>& sommets, int type) const;
    void ListeDepuisNumeros(NCListe<int>& numeros, NCListe<NCArete*>& aretes, int type) const;

    void SetProgression(bool actif);

    // ASCII STL and the repair log.
    bool LitSTL(const char* nom);
    bool EcritSTL(const char* nom);
    bool EcritLog(const char* nom) const;
    CString& GetStatistiques(CString& texte) const;

private:
    template <class T>
    T* NouvelleEntite(NCTab<T>* NCPolyedre::*table, bool& deplace);
};

// The polyhedron most recently constructed on the calling thread (null once it is
// destroyed); the sewing passes read their tolerance from it.
NCPolyedre* GetPolyedreCourant();

} // namespace NCPolyTool
