#pragma once
// Conversion of the entities section of a DXF drawing into facet records: 3DFACE, SOLID,
// LINE with a thickness, polygon meshes and polyface meshes of POLYLINE entities.
#include <map>
#include <string>
#include <vector>

#include "apps/cad-decoders/shared/EcrivainModele.h"

// Raised when a vertex array cannot be had; the program ends with exit code 5.
struct ErreurMemoireDxf {
    const char* message;
};

class DecodeurDxf {
public:
    // Text of the entities section, with its blanks and carriage returns already removed.
    DecodeurDxf(std::string texte, EcrivainModele& sortie, bool trace);

    // Converts every entity up to ENDSEC (or the end of the text).
    void Convertit();

    static constexpr int kCalquesMax = 99;
    // Largest vertex array of one polyline (M x N vertices).
    static constexpr long kVertexMax = 50000000;

    // Number of a layer name in the table, appended when new; the last entries share
    // number 0 once the table is full.
    int NumeroCalque(const std::string& nom);

    // Entities met by the loop, by name, in name order (for the message of a run that
    // converts nothing).
    std::map<std::string, int> entitesVues;

    int nbLignes = 0;
    int nbFaces = 0;
    int nbSolides = 0;
    int nbArcs = 0;

private:
    struct Paire {
        int code = -1;
        size_t valeur = 0; // start of the value line
    };

    bool Lit(Paire& p);
    std::string Valeur(const Paire& p) const;
    double Reel(const Paire& p) const;
    int Entier(const Paire& p) const;
    bool Commence(const Paire& p, const char* mot) const;
    void JusquAuCodeZero();
    void LitPolyligne();
    void ConvertitVertex();
    void FacetteMaillage(int lus);
    void PrendEntite(int type);
    bool Accepte(int type);
    void LitPoint(const Paire& p, float* point);
    void EcritFacette(int layer, const float (*coins)[3], int nombre);
    void Trace(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    std::string m_texte;
    size_t m_pos = 0;
    Paire m_paire;
    EcrivainModele& m_sortie;
    bool m_trace;
    std::vector<std::string> m_calques;
    bool m_calquesPleins = false;

    // Polyline state.
    int m_genre = 0;
    int m_drapeau = 0;
    int m_m = 0;
    int m_n = 0;
    int m_calquePolyligne = 0;
    std::vector<float> m_vertex;
};
