#pragma once
// Writer of the model-entity file for the console decoders: turns in-memory entity records
// into little-endian records (32-bit integers, reals as 32-bit singles).
//
// Every write is checked; the first failure is kept (Erreur) so that the program can end
// with its output error code instead of leaving a short file behind a success.
#include <cstdint>
#include <cstdio>
#include <string>

#include "apps/cad-decoders/shared/EnregistrementsModele.h"

// Name of a record code in messages; "INCONNU" for a code without a name.
const char* EntityName(int code);

class EcrivainModele {
public:
    // Build of the writer: the IGES decoder's (units scale, face word 1, no edge
    // identifiers, group rules of the sending system) or the later one.
    enum class Version { Iges, Recente };

    explicit EcrivainModele(FILE* sortie, Version version = Version::Iges);

    // Process-wide run values of the decoder that owns the writer.
    double echelle = 1.0; // units scale applied to coordinates (IGES build)
    bool trace = false;
    int controle = 0; // check switch of trimmed surfaces on tabulated and revolved bases
    int systeme = 0;  // sending system of the IGES file (group rules)

    bool Erreur() const { return m_erreur; }
    // Bytes written so far: the decoders tell from it whether any record followed the head.
    size_t OctetsEcrits() const { return m_octets; }
    // Records dropped because a value of theirs is not a finite number.
    int NonEcrits() const { return m_nonEcrits; }

    // Gathers what is written while it lives (the outermost one, when they nest): it reaches
    // the file when the scope ends, unless one of its values is not a finite number (a "nan"
    // of the input, a value beyond a single's range), when it is dropped whole and counted;
    // so the model never holds such a value, nor half a record. A code other than 0 names
    // the dropped record in a message on the standard output.
    class Enregistrement {
    public:
        Enregistrement(EcrivainModele& ecrivain, int code);
        ~Enregistrement();
        Enregistrement(const Enregistrement&) = delete;
        Enregistrement& operator=(const Enregistrement&) = delete;

    private:
        EcrivainModele& m_ecrivain;
    };

    // File head: plane-count record, then the default plane. 0, or 6 on a failed write.
    int PutPlaneCount(int nombre);
    int PutDefaultPlane();

    void PutEntity(int layer, int code, EntEnregistrement* record, int trimmed);
    void PutEntity(int layer, EntRef& ref, int trimmed) { PutEntity(layer, ref.code, ref.rec.get(), trimmed); }
    void PutTrimmedSurface(int layer, int face, EntSurfTrimmee& surface);

    int PutPoint(int layer, const EntPoint& point);
    int PutLine(int layer, const EntLigne& ligne);
    int PutConic(int layer, const EntConique& conique);
    void PutSplineCurve(int layer, const EntCourbeSpline& spline);
    void PutNurbsCurve(int layer, const EntNurbsCourbe& nurbs);
    void PutPolyline(int layer, const EntPolyligne& polyligne, bool vecteur);
    void PutPlane(int layer, const EntPlan& plan, int trimmed);
    void PutNurbsSurface(int layer, const EntNurbsSurface& surface, int trimmed);
    void PutPatchGrid(int layer, const EntGrillePatch& grille, int trimmed);
    void PutTabulatedSurface(int layer, const EntSurfTabulee& surface, int trimmed);
    int PutLineSegments(int layer, const EntPolyligne& polyligne, const EntSurfTabulee& surface, int trimmed);
    void PutRevolvedSurface(int layer, const EntSurfRevolution& surface, int trimmed);
    void PutOffsetCurve(int layer, const EntCourbeOffset& courbe, const EntSurfRevolution& surface, int trimmed);
    void PutRuledSurface(int layer, const EntSurfReglee& surface, int trimmed);
    void PutOffsetSurface(int layer, EntSurfOffset& surface, int trimmed);
    // Later build only: code 2560 (0x4a00 trimmed), |radius 1|, then the spine and the two
    // contact polylines as complete records.
    void PutRollingBall(int layer, const EntBouleRoulante& boule, int trimmed);

    // Low-level writes; false (and the error kept) when the write fails.
    bool PutFloats(const double* valeurs, int nombre);
    bool PutInts(const int32_t* valeurs, int nombre);
    bool PutInt(int32_t valeur) { return PutInts(&valeur, 1); }

private:
    enum class Contexte { Simple, Tabule, Revolution, RegleePremiere };
    struct ContexteCourbe {
        Contexte genre = Contexte::Simple;
        const EntSurfTabulee* tabulee = nullptr;
        const EntSurfRevolution* revolution = nullptr;
        int trimmed = 0;
        bool offset = false;
    };

    bool Ecrit(const void* donnees, size_t taille);
    bool PutCoordonnees(const double* valeurs, int nombre, bool echelonne);
    bool Entete(int code, int layer)
    {
        const int32_t m[2] = {code, layer};
        return PutInts(m, 2);
    }
    bool PutPrefixe(const ContexteCourbe& contexte);
    bool EcritCourbe(int layer, int code, const EntEnregistrement* courbe, const ContexteCourbe& contexte);
    bool PayloadLigne(const EntLigne& ligne);
    bool PayloadConique(const EntConique& conique);
    bool PayloadSpline(const EntCourbeSpline& spline);
    bool PayloadNurbs(const EntNurbsCourbe& nurbs);
    bool PayloadNurbsSurface(const EntNurbsSurface& surface, bool echelonne);
    bool SurfaceInscriptible(int code, const EntEnregistrement* surface, bool message);
    static bool AreteInscriptible(int code, const EntEnregistrement* courbe);
    static bool BouleInscriptible(const EntBouleRoulante& boule);
    double Echelle() const { return m_version == Version::Iges ? echelle : 1.0; }

    FILE* m_sortie;
    Version m_version;
    bool m_erreur = false;
    size_t m_octets = 0;
    // The record being gathered (Enregistrement).
    int m_profondeur = 0;
    int m_codeEnregistrement = 0;
    std::string m_tampon;
    bool m_nonFini = false;
    int m_nonEcrits = 0;
};
