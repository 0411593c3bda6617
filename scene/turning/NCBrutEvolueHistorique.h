#pragma once
// The turning stock followed as closed sections in the plane of the turning axis, coordinates
// (axial position, radius): the initial section from the stock's geometry, then one state for
// every tool move that removed material, each labelled with the number of the motion record
// from which it holds. A stock's section is closed implicitly: its last point does not repeat
// the first (the geometry of closed sections works on the form that repeats it, Fermee).
#include "core/containers/NCListeS.h"
#include "core/containers/NCListeTabFixe.h"
#include "geometry/profiles/NCProfil2D.h"
#include "scene/objects/NCObjetCol.h"

class NCObjetSet;

// One closed section of the stock, with twice its signed area.
class NCBrutEvolue : public NCProfil2D {
public:
    NCBrutEvolue() = default;
    NCBrutEvolue(const NCBrutEvolue& autre) = default;
    NCBrutEvolue& operator=(const NCBrutEvolue& autre) = default;
    ~NCBrutEvolue() override = default;

    // Sum over the vertices of x(i) (y(next) - y(previous)), a closing repetition left out.
    float CalculeAire();
    float GetAireSignee() const { return m_fAire; }
    // The section with its first point repeated at its end, as closed sections are.
    NCProfil2D Fermee() const;

private:
    float m_fAire = 0.0f;
};

// One state of the stock: its sections and the record number from which it holds.
class NCListeBrutEvolueRecord {
public:
    NCListeBrutEvolueRecord() = default;
    NCListeBrutEvolueRecord(const NCListeBrutEvolueRecord& autre) { *this = autre; }
    NCListeBrutEvolueRecord& operator=(const NCListeBrutEvolueRecord& autre);

    NCListeS<NCBrutEvolue> m_sections;
    int m_nRecord = 0;
};

// The parameters of a section swept along a straight move.
struct NCBalayage {
    const NCProfil2D* section = nullptr; // relative to the tool point, first vertex repeated
    NCVecteur2D debut;
    NCVecteur2D fin;
    bool ferme = true;
    float tolerance = 0.01f;
    float cote = 0.0f; // side of the last edge walked (in and out)
};

class NCBrutEvolueHistorique {
public:
    // Which section a state keeps when it holds several.
    enum {
        REGLE_AUCUNE = 0,
        REGLE_AVANT = 1,
        REGLE_APRES = 2,
        REGLE_OPPOSEE = 3,
        REGLE_PLUS_PETITE = 4,
        REGLE_PLUS_GRANDE = 5
    };

    // The stock's object set gives the initial geometry and colour 0 of the display.
    explicit NCBrutEvolueHistorique(NCObjetSet* brut);
    NCBrutEvolueHistorique(const NCBrutEvolueHistorique&) = delete;
    NCBrutEvolueHistorique& operator=(const NCBrutEvolueHistorique&) = delete;
    ~NCBrutEvolueHistorique();

    void Vide();
    // Replays the plan through the simulation driver's turning-stock iterator, when one is
    // installed (SetRecalculBrutEvolue); otherwise there is no simulation to replay.
    void Recalcule();
    // The first state (record 0): the outline of revolution of the stock's first element
    // about the Z axis of the frame.
    void Initialise(const NCRepere3D& repereAxe, float tolerance);
    // The region the section sweeps from the start to the end of a move; false for a move
    // shorter than the tolerance.
    bool BalayeProfil(NCBalayage& balayage, NCProfil2D& region);
    // A new state from record n with the tool region (in the tool's coordinates, repere taking
    // stock coordinates into the tool's) removed; 1 when something was cut, 0 otherwise or
    // when the removal failed (the previous state stays the last).
    int EnleveOutil(const NCRepere3D& repere, int record, const NCProfil2D& outil, const NCVecteur3D& inutilise,
                    float tolerance);
    void GardeUnMorceau(NCListeBrutEvolueRecord& etat);
    // The state that holds at record n (the first when even the first comes later).
    NCListeBrutEvolueRecord* GetRecord(int record);
    // Builds the display object for record n (sixteen sectors a segment with secteurs).
    void Affiche(int record, bool secteurs);
    // The displayed state's largest section as a section text file.
    bool EcritProfil(const char* nom);
    // That section; none when the displayed state has none.
    const NCBrutEvolue* GetSectionAffichee();
    // True when a tool point, offset by (u, v) and placed by the frame, lies in the last state.
    bool TestePoints(const NCVecteur2D& decalage, const NCListeTabFixe<NCVecteur3D>& points,
                     const NCObjetGraphique& outil, const NCRepere3D& repere);

    // The volume of a state's body of revolution about the axis: 2 pi times the first moment
    // of its sections about the axis.
    static double VolumeRevolution(const NCListeBrutEvolueRecord& etat);

    UINT GetNombreEtats() const { return m_etats.GetNombre(); }
    NCListeBrutEvolueRecord* GetEtat(UINT i) { return i < m_etats.GetNombre() ? m_etats.Element(i) : nullptr; }
    NCObjetCol& GetObjetAffiche() { return m_objet; }
    int GetRecordAffiche() const { return m_nRecordAffiche; }
    int GetRegle() const { return m_nRegle; }
    void SetRegle(int regle)
    {
        m_nReglePrecedente = m_nRegle;
        m_nRegle = regle;
    }
    void SetReglePrecedente(int regle) { m_nReglePrecedente = regle; }
    bool IsActif() const { return m_bActif != 0; }
    void SetActif(bool actif) { m_bActif = actif ? 1 : 0; }
    const NCRepere3D& GetRepereAxe() const { return m_repereAxe; }

private:
    NCObjetSet* m_pBrut;
    int m_nRecordAffiche = 0;
    NCListeTabFixe<NCListeBrutEvolueRecord> m_etats{100};
    NCObjetCol m_objet;
    NCRepere3D m_repereAxe;
    int m_nEtatConstruit = 0;
    int m_bActif = 0;
    int m_nRegle = REGLE_PLUS_GRANDE;
    int m_nReglePrecedente = REGLE_PLUS_GRANDE;
};

// The sections of A minus B appended to the list, without the repetition of their first
// point; 1 when A was cut or removed, 0 when it was kept whole (a copy of A appended). A and B
// are taken with or without that repetition; one of fewer than four points is never cut: A
// disappears (an empty section) when it lies within B, else stays whole. An inconsistent walk
// throws the integer 1.
int DifferenceProfils(NCProfil2D& a, NCProfil2D& b, NCListeS<NCBrutEvolue>& resultat, float tolerance);

// The region a closed section sweeps along a straight move from its start to its end (the
// section relative to the tool point, in the same coordinates); false for a move shorter than
// the tolerance or a section of fewer than three vertices.
bool BalaieSection(NCBalayage& balayage, NCProfil2D& region);

// The simulation driver's replay of the plan into a history (installed at start-up).
using NCRecalculBrutEvolue = void (*)(NCBrutEvolueHistorique& historique);
void SetRecalculBrutEvolue(NCRecalculBrutEvolue recalcul);
