#pragma once
// The inside of the film objects that the AVI functions and the frame decoders share.
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/vfw/WinVfw.h"
#include "platform/win32/FichierSortie.h"

struct NCEchantillonAvi {
    uint64_t position = 0; // of the sample's data in the file
    uint32_t taille = 0;
    uint32_t drapeaux = 0;
};

struct NCFluxAvi {
    NCFichierAvi* fichier = nullptr;
    int numero = 0; // rank among the file's streams
    AVISTREAMINFO info{};
    std::vector<BYTE> format;
    std::vector<NCEchantillonAvi> echantillons;
    ULONG references = 0;
    // Written films: where the stream header's length and buffer size are patched.
    long positionEnTete = 0;
};

struct NCFichierAvi {
    ULONG references = 1;
    bool ecriture = false;
    std::vector<std::unique_ptr<NCFluxAvi>> flux;
    std::mutex verrou; // the file position, shared by the streams

    // Read films.
    FILE* lecture = nullptr;
    uint64_t longueur = 0;

    // Written films: the file under way and the places patched when it is released.
    FichierSortie sortie;
    bool enTeteEcrit = false;
    bool echec = false;
    long debut = 0; // where the film starts in its output (past what a stream held before)
    long positionRiff = 0;
    long positionAvih = 0;
    long positionMovi = 0; // of the 'movi' list's type, the base of the index offsets
    struct Entree {
        FOURCC id;
        DWORD drapeaux;
        DWORD decalage;
        DWORD taille;
    };
    std::vector<Entree> index;
    uint64_t octetsEcrits = 0;
};

// Reads a sample's bytes (at most taille); false when the file does not give them.
bool LitEchantillonAvi(NCFluxAvi& flux, LONG position, std::vector<BYTE>& donnees);

// The format a video stream's frames come in, when this layer decodes them.
bool IsFormatVideoDecodable(const BITMAPINFOHEADER& format, size_t tailleFormat);
