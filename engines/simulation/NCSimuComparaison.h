#pragma once
// The plan's comparison of one machined stock with one part, on the engine of the running
// simulation: the chosen pair, the run in phases reported to a follower that may also stop
// it, and the comparison screen it leaves (picture and deviations) until it is cleared.
// The Z-buffer engine compares in its grids; without a Z-buffer run, a live kit session shows
// its own stock in the comparison's bands instead (the kit's picture, no deviation query).
#include "engines/zbuffer/fonctions/NCGestionComparaison.h"

class NCComparParam;
class NCEtat;
class NCGamme;

// What a comparison run tells its window, and how it learns it must stop.
class NCSuiviComparaison {
public:
    virtual ~NCSuiviComparaison() = default;
    virtual void NombrePhases(int phases) = 0;
    // A phase of that many steps starts; its text is the catalogue's [2,103,texte,0].
    virtual void DebutPhase(int total, int texte) = 0;
    virtual void Progression(int fait) = 0;
    virtual void FinPhase() = 0;
    // True when the user asked the run to stop (pending input handled first).
    virtual bool Interruption() = 0;
};

class NCSimuComparaison {
public:
    // Phases of a comparison run and their catalogue texts.
    enum { PHASES = 4, TEXTE_BRUT = 11, TEXTE_PIECE = 12, TEXTE_COMPARAISON = 13, TEXTE_DESSIN = 16 };

    // Stores the pair, keeping the previous one; true when either changed.
    bool SetBrutPiece(int brut, int piece);
    int GetBrut() const { return m_nBrut; }
    int GetPiece() const { return m_nPiece; }

    // Compares, in the plan's state, the stock of the stored index with the part of the
    // stored index, in the parameters' mode; with the Z-buffer the engine's screens then
    // show the stock in the bands of its deviation from the part, until Efface. Busy while
    // it runs; false when nothing was
    // compared (no Z-buffer run nor kit session, no such stock or part, or stopped before
    // the end).
    bool Calcule(NCGamme& gamme, NCComparParam& parametres, NCSuiviComparaison* suivi);
    // The kit route: the live kit session (multi-cut, rapid cut, or the solid engine's unless
    // the parameters ask for zone analysis) paints its stock by its distance to the part in
    // the parameters' bands and the views are redrawn; false without a session holding a
    // stock and a part.
    bool CompareKit(NCComparParam& parametres);
    // Asks the follower whether to stop, busy meanwhile.
    bool TesteInterruption(NCSuiviComparaison* suivi);
    // The comparison screen and picture emptied, the Z-buffer engine's screens shaded again;
    // without a Z-buffer run, the live kit
    // session's stock back in its own colours.
    void Efface();

    // The deviation the last completed comparison found at a pixel of its picture: by zones
    // the thickness of the excess (positive) or of the gouge (negative) along the view ray,
    // by distances the signed distance of the stock's surface to the part. False where it
    // found none.
    bool GetEcart(int x, int y, float& ecart);
    // A completed comparison's picture is held (not cleared nor stopped since).
    bool IsResultat() const { return m_bResultat; }
    // Changes each time the picture does, so that the views know when to take it again.
    unsigned GetVersion() const { return m_nVersion; }
    // The picture's frame (the grids' model space to picture pixels and depth) and the
    // placement of the grids' model space in the compared stock's own frame, as of the last
    // comparison: the stock moves with the machine, the result with it.
    const NCRepere3D& GetRepereImage() const { return m_repereImage; }
    const NCRepere3D& GetRepereBrut() const { return m_repereBrut; }
    bool IsOccupe() const { return m_bOccupe; }
    bool IsInterrompu() const { return m_bInterrompu; }
    NCGestionComparaison& GetGestion() { return m_gestion; }
    const NCImageProfondeur& GetImage() const { return m_image; }

private:
    NCGestionComparaison m_gestion;
    NCImageProfondeur m_image;
    NCRepere3D m_repereImage;
    NCRepere3D m_repereBrut;
    unsigned m_nVersion = 0;
    int m_nMode = 0;
    bool m_bResultat = false;
    int m_nBrut = 0, m_nPiece = 0;
    int m_nBrutPrecedent = -1, m_nPiecePrecedente = -1;
    bool m_bOccupe = false;
    bool m_bInterrompu = false;
};
