#pragma once
// The film recording of a scene view: an AVI film of what the view's OpenGL frame buffer
// shows, one frame at each request of the simulation, with a label stream that carries the
// record number and flags of every frame ("frame%4d,flags=%08X"). The film's size is fixed
// at its start: a film of the frame buffer has the rectangle's own size, read from the
// lower-left corner of the current context's frame buffer at every frame; a film of pictures
// has the client size plus one, each rounded up to a multiple of 16.
#include <vector>

#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CString.h"
#include "platform/vfw/WinVfw.h"

class NCCompressor;
class NCImageParam;

class NCEnregistrementFilm {
public:
    NCEnregistrementFilm() = default;
    NCEnregistrementFilm(const NCEnregistrementFilm&) = delete;
    NCEnregistrementFilm& operator=(const NCEnregistrementFilm&) = delete;
    ~NCEnregistrementFilm() { Arrete(); }

    // Starts a film into the file (a film running is stopped first), for a client rectangle,
    // with the compressor and quality of the settings (the first usable compressor at its
    // default quality when their index is beyond the catalogue). True once the film is set
    // up, even when the compressor's sequence did not start (then nothing is recorded); false,
    // with nothing kept, without a usable compressor or when the file or a stream cannot be
    // made. The first frame is taken at once from the current OpenGL context, unless
    // imageGL is false (a film of pictures made without a window, AjouteImageBits).
    bool Demarre(const char* chemin, const RECT& client, NCCompressor& compresseurs, const NCImageParam* reglages,
                 bool imageGL = true);
    // Takes one frame from the current OpenGL context with its flags in the label; a viewport
    // smaller than the film fills the frame's top left corner.
    void AjouteImage(unsigned int drapeaux);
    // One frame from a picture of the film's size (24-bit, the bottom row first, rows pas
    // bytes apart); nothing for a picture of another size. A picture the same as the last
    // frame's is not compressed again: the last frame's data is written once more.
    void AjouteImageBits(const BYTE* bits, int largeur, int hauteur, int pas, unsigned int drapeaux);
    // Ends the film and frees everything it holds; nothing when no film runs.
    void Arrete();

    bool IsEnregistrement() const { return m_nMarqueur == 0; }
    int GetLargeur() const { return m_nLargeur; }
    int GetHauteur() const { return m_nHauteur; }
    int GetPas() const { return m_nPas; }
    int GetNumeroImage() const { return m_nImage; }

    // The label of a frame.
    static CString Libelle(int image, unsigned int drapeaux);

private:
    void Libere();
    void EcritImage(unsigned int drapeaux);
    // Writes one frame's compressed data with its label.
    void EcritDonnees(const void* donnees, LONG taille, bool cle, unsigned int drapeaux);

    NCCompressor* m_pCompresseurs = nullptr;
    int m_nMarqueur = -1; // 0 while recording
    int m_nImage = 0;
    int m_nLargeur = 0;
    int m_nHauteur = 0;
    int m_nPas = 0;
    BITMAPINFOHEADER m_entete{};
    HBITMAP m_hImage = nullptr;
    BYTE* m_pBits = nullptr;
    std::vector<BYTE> m_format;
    COMPVARS m_compresseur{};
    bool m_bSequence = false;
    // The last frame's compressed data, which the picture in m_pBits gives while valid
    // (every frame of our compressors stands alone).
    std::vector<BYTE> m_derniere;
    bool m_bDerniere = false;
    PAVIFILE m_pFichier = nullptr;
    PAVISTREAM m_pVideo = nullptr;
    PAVISTREAM m_pLibelles = nullptr;
};
