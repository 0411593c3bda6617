#pragma once
// Conversion of IGES entities into in-memory entity records: the entity dispatch, the
// transformation matrices (124) and the readers of curves, surfaces, trimmed surfaces,
// boundaries and groups. Each record is left in the definition space of the entity's
// parent: an entity's own matrix is applied by its reader.
#include <set>
#include <vector>

#include "apps/Pellick2000/LecteurIges.h"
#include "apps/cad-decoders/shared/EcrivainModele.h"

class DecodeurIges {
public:
    // The writer's check switch is set by the boundary readers, as the writer reads it.
    DecodeurIges(const LecteurIges& lecteur, EcrivainModele& ecrivain);

    bool trace = false;
    double tolerance = 0.5;
    int profondeur = -1; // nesting depth, -1 before each top-level conversion

    // References deeper than this are refused, so that no file can recurse without end.
    static constexpr int kProfondeurMax = 64;
    static constexpr int kCourbesBoundaryMax = 100;

    // Converts one entry. Result 1, or 0 from a composite curve that lists itself or has no
    // member.
    int Dispatch(const EntreeIges& entree, EntRef& sortie);

    bool Decode(int sequence) const;

    // Applies the matrix of an entry to a record; nothing when it has none or it does not read.
    void Transforme(EntRef& ref, const EntreeIges& entree) const;
    static void Applique(EntRef& ref, const double* m);

    // Loops of trimmed surfaces.
    static void AjouteBoucle(EntSurfTrimmee& surface, EntRef courbe);

private:
    void Trace(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    std::optional<ParametresIges> Parametres(const EntreeIges& e, const char* nom) const;
    bool LitMatrice(int pointeur, double* m) const;
    // Reads the entry of a pointer and converts it; false when the entry does not read.
    bool Enfant(int pointeur, EntRef& sortie, EntreeIges* entree = nullptr, int* resultat = nullptr);
    int Convertit(const EntreeIges& e, EntRef& sortie);

    std::unique_ptr<EntEnregistrement> ArcCirculaire(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> ArcConique(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> DonneesCopieuses(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> Ligne(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> SplineParametrique(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> Point(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> BsplineRationnelle(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> CourbeOffset(const EntreeIges& e);
    int CourbeComposite(const EntreeIges& e, EntRef& sortie);

    std::unique_ptr<EntEnregistrement> Plan(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> SurfaceSplineParametrique(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> SurfaceReglee(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> SurfaceRevolution(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> CylindreTabule(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> SurfaceBsplineRationnelle(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> SurfaceOffset(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> ExtrusionLineaire(const EntreeIges& e);

    std::unique_ptr<EntEnregistrement> Boundary(const EntreeIges& e);
    void CourbeSurSurface(const EntreeIges& e, EntRef& sortie);
    std::unique_ptr<EntEnregistrement> SurfaceBornee(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> SurfaceTrimmee(const EntreeIges& e);
    std::unique_ptr<EntEnregistrement> DefinitionSousFigure(const EntreeIges& e);
    void InstanceSousFigure(const EntreeIges& e, EntRef& sortie);
    std::unique_ptr<EntEnregistrement> GroupeAssociatif(const EntreeIges& e);
    void ParentUnique(const EntreeIges& e, EntRef& sortie);

    const LecteurIges& m_lecteur;
    EcrivainModele& m_ecrivain;
    std::vector<unsigned char> m_decodes;
    std::set<int> m_enCours;
    bool m_baseTrimmee = false;
};
