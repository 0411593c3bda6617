#pragma once
// Turns a frame film of a simulation (FilmImages.h) into a standard AVI film: a video stream
// compressed by the compressor the user chooses and a text stream that names every frame.
// The frames are painted one over the other into a picture of the first frame's size
// rounded up to multiples of 16, so each video frame holds the latest content of every pixel.
#include <cstdio>
#include <vector>

#include "core/system/NCObjetCritical.h"
#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CString.h"
#include "platform/vfw/WinVfw.h"
#include "scene/films/FilmImages.h"

class CSimuExport : public NCObjetCritical {
public:
    CSimuExport();
    ~CSimuExport() override;
    CSimuExport(const CSimuExport&) = delete;
    CSimuExport& operator=(const CSimuExport&) = delete;

    // Opens the film file and reads its first frame into the picture.
    bool OuvreFilm(const char* nom);
    // Creates the AVI film, asks for the compressor and writes frame 0.
    bool CreeAVI(const char* nom);
    // Reads the next frame and writes it; false when no frame is left.
    bool ExporteImage();
    // Ends the compression and closes the AVI film (only what is still open).
    void FermeAVI();
    // Starts over on the film file (the current plan's film when no name is set yet).
    bool Relance();
    // No film file open, or its end reached.
    bool EstFinFichier();

    int GetNombreImages() const { return m_nImages; }
    int GetLargeur() const { return m_nLargeur16; }
    int GetHauteur() const { return m_nHauteur16; }
    int GetPas() const { return m_nPas; }
    // The picture's rows, bottom-up, blue-green-red.
    const BYTE* GetImage() const { return m_pBits; }

private:
    bool LitImage(NCEnTeteImageFilm& entete);
    void FermeFilm();
    bool EcritImage(const char* libelle, LONG taille);

    CString m_sNomFilm;
    BITMAPINFOHEADER m_entete{};
    HBITMAP m_hImage = nullptr;
    BYTE* m_pBits = nullptr;
    COMPVARS m_compresseur{};
    std::vector<BYTE> m_format; // the compressor's output format
    bool m_bSequence = false;
    int m_nImages = 0;
    int m_nLargeur16 = 0;
    int m_nHauteur16 = 0;
    int m_nPas = 0;
    FILE* m_pFilm = nullptr;
    uint64_t m_nLongueurFilm = 0;
    std::vector<BYTE> m_rangees; // the decoded rows of the current frame
    PAVIFILE m_pAvi = nullptr;
    PAVISTREAM m_pVideo = nullptr;
    PAVISTREAM m_pTexte = nullptr;
    long m_nPositionEnTete = 0;
};
