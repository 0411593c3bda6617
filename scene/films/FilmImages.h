#pragma once
// Frame films (".lpg"): a sequence of frames, each a 32-byte header (little-endian) followed
// by one complete JPEG stream. The first frame covers the whole film picture; a later one may
// repaint only its rectangle. The reading here bounds every header by the file and by a sane
// picture size, and decodes a frame only into a rectangle of its declared size, so a damaged
// film is refused, never read beyond its file or its picture.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CString.h"
#include "platform/vfw/WinVfw.h"
#include "platform/win32/WinTypes.h"

struct NCEnTeteImageFilm {
    int32_t taille = 32;      // of the header
    int32_t precedente = 0;   // file offset of the previous frame's header (first: 0)
    int32_t longueurJpeg = 0; // bytes of the JPEG stream after the header
    uint32_t drapeaux = 0;    // bits 0-30 the record number, bit 31 a tool change
    int32_t x = 0, y = 0;     // of the rectangle, from the left and the top
    int32_t largeur = 0, hauteur = 0;
};

constexpr int TAILLE_ENTETE_IMAGE_FILM = 32;
constexpr uint32_t DRAPEAU_CHANGEMENT_OUTIL = 0x80000000u;

enum class NCLectureFilm { LUE, FIN, ABIMEE };

// Reads the header at the stream's position (the file is `longueur` bytes long): FIN at the
// end of the file, ABIMEE for a short header, a header size other than 32, a JPEG stream or
// previous offset beyond the file, or a rectangle that is empty, negative or beyond the
// largest picture side. The stream is left after the header.
NCLectureFilm LitEnTeteImageFilm(FILE* f, uint64_t longueur, NCEnTeteImageFilm& entete);

// Decodes the JPEG stream that follows a header read into rows of the frame's size (top-down,
// blue-green-red, 3 × width rounded up to 4 bytes a row); false for a stream that is not a
// picture of that size. The stream is left on the next header.
bool LitJpegImageFilm(FILE* f, const NCEnTeteImageFilm& entete, std::vector<BYTE>& rangees);

// True when the rectangle lies inside a picture of that size.
bool IsDansImageFilm(const NCEnTeteImageFilm& entete, int largeur, int hauteur);

// Bytes in a row of 24-bit pixels: 3 × largeur rounded up to a multiple of 4.
inline int PasLigne24(int largeur) { return (3 * largeur + 3) / 4 * 4; }
// A side raised to the next multiple of 16 (a multiple stays).
inline int Arrondi16(int cote) { return (cote + 15) / 16 * 16; }

// The length of an open file (its position is kept).
uint64_t LongueurFichier(FILE* f);

// The warning that a film is damaged, with its path (silent in batch mode).
void SignaleFilmAbime(const char* chemin);

// The 24-bit bottom-up picture of a film being written: its header (rows PasLigne24 apart)
// and its section, whose pixels go to *bits; null when the section cannot be made.
HBITMAP CreeImageFilm(int largeur, int hauteur, BITMAPINFOHEADER& entete, BYTE** bits);

// The two streams of a film being written, 12 frames a second: the video stream of the
// compressor's handler and output format over the picture's rectangle, and the text stream
// (25 pixels high) with its handler and 4-byte format. False when either cannot be made.
bool CreeFluxFilm(PAVIFILE fichier, FOURCC compresseur, const std::vector<BYTE>& format, int largeur, int hauteur,
                  FOURCC gestionnaireTexte, DWORD formatTexte, PAVISTREAM& video, PAVISTREAM& texte);
