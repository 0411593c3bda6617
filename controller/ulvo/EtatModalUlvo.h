#pragma once
// The modal state of a controller's (CUlvo) decoding: the open block levels and their
// end-of-block lists, the axes and circle elements the block wrote, the frame, circle and
// profile state, and the positions of the block move. The controller changes it while it
// decodes; the built-ins read it and set a few of its values through the functions below.
#include <memory>
#include <optional>
#include <vector>

#include "controller/values/CValeur.h"
#include "core/containers/NCListeTabFixe.h"
#include "machine/state/NCMachinePosition.h"

class CUlvoAtEob;
class ProfilSlot;

class EtatModalUlvo {
public:
    enum {
        NIVEAUX_BLOC = 9,      // block levels 0 to 8 (-1 outside any block)
        CODES_NIVEAU_MAX = 20, // codes of a block kept while a deeper level runs
        NB_MPOS = 9,           // the programmed machine coordinates that MPOS reads
    };

    EtatModalUlvo();
    EtatModalUlvo(const EtatModalUlvo&) = delete;
    EtatModalUlvo& operator=(const EtatModalUlvo&) = delete;
    ~EtatModalUlvo();

    int GetFormatLu() const { return formatLu; }
    int GetNiveauBloc() const { return niveauBloc; }
    bool IsCercleEcrit(int i) const { return i >= 0 && i < 6 && cerclesEcrits[i]; }
    int GetPositionPassant() const { return positionPassant; }
    const double* GetMtrx() const { return mtrx; }
    const double* GetMtrxInverse() const { return mtrxInverse; }
    int GetProfilOuvert() const { return profilOuvert; }
    void SetProfilOuvert(int slot) { profilOuvert = slot; }
    std::vector<double>& GetNouvellesValeurs() { return nouvellesValeurs; }
    std::vector<double>& GetValeursProgrammees() { return valeursProgrammees; }
    int GetSlotCirculaire(int i) const { return slotsCirculaires[i]; }
    int GetAxeCirculaire(int i) const { return axesCirculaires[i]; }
    bool IsMiroirCirculaire() const { return miroirCirculaire; }
    double GetMpos(int i) const { return i >= 0 && i < NB_MPOS ? mpos[i] : 0.0; }
    // The programmed machine coordinates that MPOS reads (kept by the block motion).
    void SetMpos(int i, double v)
    {
        if (i >= 0 && i < NB_MPOS) mpos[i] = v;
    }
    // Axis i (from 0) is programmed in the block being computed.
    bool IsAxeProgramme(int i) const { return i >= 0 && size_t(i) < axesBloc.size() && axesBloc[size_t(i)]; }
    // Marks of a program level: origins (1) and PGP (2) were written there.
    enum { MARQUE_ORIGINES = 1, MARQUE_PGP = 2 };
    bool IsMarqueNiveau(int niveau, int marque) const
    {
        return niveau >= 0 && size_t(niveau) < marquesNiveau.size() && (marquesNiveau[size_t(niveau)] & marque);
    }
    int GetPositionGamme() const { return positionGamme; }
    void SetPositionGamme(int position) { positionGamme = position; }
    int GetRegistreRotatif(int i) const { return registresRotatifs[i]; }
    void SetRegistreRotatif(int i, int r) { registresRotatifs[i] = r; }
    NCListeTabFixe<NCMachinePosition>& GetPositionsEtat() { return positionsEtat; }
    NCMachinePosition& GetPositionOrientation() { return positionOrientation; }
    NCMachinePosition& GetPositionEnregistree() { return positionEnregistree; }
    NCMachinePosition& GetPositionPrecedenteMacro() { return precedenteMacro; }
    NCMachinePosition& GetPositionSuivanteMacro() { return suivanteMacro; }
    std::vector<double>& GetPositionProfil() { return positionProfil; }
    std::vector<double>& GetCurposProfil() { return curposProfil; }

private:
    friend class CUlvo;

    // ORGS, MACHORG and ORG as the plan's environment set them in this run.
    struct OriginesPlan {
        bool actives = false;
        std::vector<double> orgs; // ORGS elements in their order
        int machorg = 0;
        std::vector<double> org; // ORG elements in their order
    };
    struct NiveauBloc {
        // The enclosing level's block state, saved while this deeper level runs.
        CValeur commentaire;
        int nval = 0;
        CValeur codes[CODES_NIVEAU_MAX], vals[CODES_NIVEAU_MAX];
        // Pending motion, pending element step and three more flags.
        unsigned char drapeaux[5] = {};
        // The word being decoded and its code (BACKISO after a call comes back here).
        char* debutMot = nullptr;
        int code = -1;
        bool enregistre = false; // the word went into CODES and VALS
    };

    int formatLu = 0;                                       // the format of the value read last
    OriginesPlan originesPlan;                              // the plan's work offsets of this run
    int slotsCirculaires[3] = {};                           // profile slots of the circle axes
    int axesCirculaires[3] = {1, 2, 3};                     // the circle plane axes (1, 2, 3)
    int registresCirculaires[3] = {0, 1, 2};                // their registers
    bool miroirCirculaire = false;                          // the circle plane is mirrored
    int registresRotatifs[2] = {-1, -1};                    // registers of the two rotary axes, -1 for none
    int positionGamme = -1;                                 // plan position of the channel, -1 for none
    bool pgpBloc[10] = {};                                  // PGP programs of the block
    std::vector<unsigned char> marquesNiveau;               // marks of the block levels
    double mpos[NB_MPOS] = {};                              // MPOS values
    int niveauBloc = -1;                                    // the innermost open block level, -1 for none
    NiveauBloc niveaux[NIVEAUX_BLOC];                       // the saved state of each block level
    std::unique_ptr<CUlvoAtEob> atEob[NIVEAUX_BLOC + 1];    // end-of-block lists of each level
    std::unique_ptr<CUlvoAtEob> afterEob[NIVEAUX_BLOC + 1]; // after-end-of-block lists of each level
    bool suiviAxes = true;                                  // touched-axis tracking is on
    std::vector<unsigned char> axesEcrits;                  // axes the block wrote, by register from 1
    unsigned char cerclesEcrits[6] = {};                    // CIR elements the block wrote
    unsigned char changementsRegistres[10] = {};            // register changes of the block
    bool motEnregistre = false;                             // the last word found went into CODES and VALS
    int positionPassant = -1;                               // reading position of a pass-through block, -1 for none
    std::vector<double> nouvellesValeurs;                   // the block's new programmed values by channel axis
    NCListeTabFixe<NCMachinePosition> positionsEtat{100};   // positions the axis macros record
    NCMachinePosition positionOrientation;                  // position of the tool orientation built-ins
    std::vector<double> valeursPrecedentes;                 // programmed values before the block
    std::vector<double> valeursBloc;                        // the block's programmed values
    std::vector<unsigned char> axesBloc;                    // axes the block programs
    double centreCercle[3] = {0, 0, 0};                     // the block's circle centre
    double centreEchelle[3] = {0, 0, 0};                    // centre of the axis scaling
    NCMachinePosition positionEnregistree;                  // the machine position last recorded
    std::vector<double> positionProfil;                     // position along the open profile
    NCMachinePosition precedenteMacro;                      // previous position given to an axis macro
    NCMachinePosition suivanteMacro;                        // next position given to an axis macro
    std::vector<double> curposProfil;                       // CURPOS at the open profile
    double mtrx[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};           // MTRX rotation
    double mtrxInverse[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};    // its inverse
    double mtrxOrigine[3] = {0, 0, 0};                      // MTRX origin
    std::unique_ptr<ProfilSlot> profils[10];                // the channel profile slots
    int profilOuvert = -1;                                  // the open profile slot, -1 for none
    std::vector<double> valeursProgrammees;                 // programmed values of the profile moves
    std::vector<double> valeursAxes;                        // axis values of the profile moves
    int axesPrincipaux[3] = {0, 1, 2};                      // the principal axes
    std::vector<double> valeursMachine;                     // axis values of the machine position
    std::optional<NCMachinePosition> positionsTravail[3];   // working positions of the block move
};
