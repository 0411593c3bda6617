#pragma once
// Films of the video library: AVI files (RIFF) written and read by us, and the compressors
// the film recording, export and playback open. Two compressors are provided, listed in
// this order: "MJPG" (Motion-JPEG through libjpeg; its quality is settable) and "DIB "
// (full frames, uncompressed). Both take 24-bit bottom-up device-independent bitmaps.
//
// A film is written by appending: streams are created and given their format before the
// first sample, samples go in position order, and the file reaches its target only when it
// is released (it is written beside it and renamed into place), so an interrupted recording
// never leaves half a film. A film is read with every header, chunk size and index entry
// checked against the file's length and a sane picture size: a damaged film is refused.
#include <cstddef>

#include "platform/gdi/WinGdi.h"
#include "platform/win32/WinTypes.h"

typedef DWORD FOURCC;
typedef LONG HRESULT;
typedef intptr_t LRESULT;
typedef uintptr_t DWORD_PTR;

constexpr FOURCC mmioFOURCC(char a, char b, char c, char d)
{
    return FOURCC(BYTE(a)) | (FOURCC(BYTE(b)) << 8) | (FOURCC(BYTE(c)) << 16) | (FOURCC(BYTE(d)) << 24);
}

constexpr FOURCC streamtypeVIDEO = mmioFOURCC('v', 'i', 'd', 's');
constexpr FOURCC streamtypeTEXT = mmioFOURCC('t', 'x', 't', 's');
constexpr FOURCC ICTYPE_VIDEO = mmioFOURCC('v', 'i', 'd', 'c');
constexpr FOURCC FOURCC_MJPG = mmioFOURCC('M', 'J', 'P', 'G');
constexpr FOURCC FOURCC_DIB = mmioFOURCC('D', 'I', 'B', ' ');

// Results of the AVI functions.
enum : HRESULT {
    AVIERR_OK = 0,
    AVIERR_UNSUPPORTED = -1,
    AVIERR_BADFORMAT = -2,
    AVIERR_MEMORY = -3,
    AVIERR_BADPARAM = -4,
    AVIERR_NODATA = -5,
    AVIERR_FILEREAD = -6,
    AVIERR_FILEWRITE = -7,
    AVIERR_FILEOPEN = -8,
    AVIERR_BUFFERTOOSMALL = -9,
    AVIERR_DAMAGED = -10,
    AVIERR_READONLY = -11,
};

// Open modes of AVIFileOpen (OF_READ is 0).
#ifndef OF_READ
#define OF_READ 0x0000u
#define OF_WRITE 0x0001u
#define OF_READWRITE 0x0002u
#define OF_SHARE_DENY_WRITE 0x0020u
#define OF_CREATE 0x1000u
#endif

// Sample flags.
constexpr DWORD AVIIF_KEYFRAME = 0x00000010u;

// The largest picture side a film may have, in pixels.
constexpr LONG AVI_COTE_MAXIMUM = 8192;

struct AVIFILEINFO {
    DWORD dwMaxBytesPerSec;
    DWORD dwFlags;
    DWORD dwCaps;
    DWORD dwStreams;
    DWORD dwSuggestedBufferSize;
    DWORD dwWidth;
    DWORD dwHeight;
    DWORD dwScale;
    DWORD dwRate;
    DWORD dwLength; // frames of the first video stream
    DWORD dwEditCount;
    char szFileType[64];
};

struct AVISTREAMINFO {
    FOURCC fccType;
    FOURCC fccHandler;
    DWORD dwFlags;
    DWORD dwCaps;
    WORD wPriority;
    WORD wLanguage;
    DWORD dwScale;
    DWORD dwRate;
    DWORD dwStart;
    DWORD dwLength; // samples
    DWORD dwInitialFrames;
    DWORD dwSuggestedBufferSize;
    DWORD dwQuality;
    DWORD dwSampleSize;
    RECT rcFrame;
    DWORD dwEditCount;
    DWORD dwFormatChangeCount;
    char szName[64];
};

struct NCFichierAvi;
struct NCFluxAvi;
struct NCLecteurImagesAvi;
typedef NCFichierAvi* PAVIFILE;
typedef NCFluxAvi* PAVISTREAM;
typedef NCLecteurImagesAvi* PGETFRAME;

// Nothing to set up: every film holds what it needs. Kept for the callers' pairing.
void AVIFileInit();
void AVIFileExit();

// Opens a film: OF_CREATE (with OF_WRITE) starts a new one that replaces the file when it is
// released (the standard output, /dev/fd/N, a device or a link to them is written where it
// is, from its present place; one that cannot seek or appends every write is refused with
// AVIERR_FILEOPEN); otherwise the file is read. The handler is ignored.
HRESULT AVIFileOpen(PAVIFILE* fichier, LPCSTR chemin, UINT mode, void* handler);
inline HRESULT AVIFileOpenA(PAVIFILE* fichier, LPCSTR chemin, UINT mode, void* handler)
{
    return AVIFileOpen(fichier, chemin, mode, handler);
}
// Drops one reference; the last one writes a new film out (index, lengths) and closes it; a
// new film given no stream leaves its file as it was. The count left.
ULONG AVIFileRelease(PAVIFILE fichier);
ULONG AVIFileAddRef(PAVIFILE fichier);
HRESULT AVIFileInfo(PAVIFILE fichier, AVIFILEINFO* info, LONG taille);
// The stream of that type (0 any) and rank among the streams of the type; a reference.
HRESULT AVIFileGetStream(PAVIFILE fichier, PAVISTREAM* flux, DWORD type, LONG rang);
// A new stream of a film being written, before its first sample.
HRESULT AVIFileCreateStream(PAVIFILE fichier, PAVISTREAM* flux, AVISTREAMINFO* info);

ULONG AVIStreamRelease(PAVISTREAM flux);
ULONG AVIStreamAddRef(PAVISTREAM flux);
HRESULT AVIStreamInfo(PAVISTREAM flux, AVISTREAMINFO* info, LONG taille);
LONG AVIStreamLength(PAVISTREAM flux);
LONG AVIStreamStart(PAVISTREAM flux);
// Sets the format of a written stream (before its first sample; position 0).
HRESULT AVIStreamSetFormat(PAVISTREAM flux, LONG position, void* format, LONG taille);
// The format of a stream: with a null buffer only its size in *taille.
HRESULT AVIStreamReadFormat(PAVISTREAM flux, LONG position, void* format, LONG* taille);
// Appends samples at position debut (not before the stream's length; positions skipped get
// empty samples). One sample a call for the variable-size streams written here.
HRESULT AVIStreamWrite(PAVISTREAM flux, LONG debut, LONG nombre, void* donnees, LONG taille, DWORD drapeaux,
                       LONG* ecrits, LONG* octetsEcrits);
// Reads sample debut: with a null buffer only its size. AVIERR_BUFFERTOOSMALL when it does
// not fit; AVIERR_NODATA beyond the stream.
HRESULT AVIStreamRead(PAVISTREAM flux, LONG debut, LONG nombre, void* tampon, LONG taille, LONG* octets,
                      LONG* echantillons);

// A frame decoder of a video stream (null when its compressor is not ours). Frames come as
// packed 24-bit bottom-up bitmaps (the header, then the rows), owned by the decoder and
// valid until its next frame or its close; null for a frame that cannot be decoded.
PGETFRAME AVIStreamGetFrameOpen(PAVISTREAM flux, const BITMAPINFOHEADER* voulu);
void* AVIStreamGetFrame(PGETFRAME lecteur, LONG position);
HRESULT AVIStreamGetFrameClose(PGETFRAME lecteur);

// --- Compressors ---------------------------------------------------------------------------

struct NCCompresseurOuvert;
typedef NCCompresseurOuvert* HIC;

struct ICINFO {
    DWORD dwSize;
    FOURCC fccType;
    FOURCC fccHandler;
    DWORD dwFlags;
    DWORD dwVersion;
    DWORD dwVersionICM;
    WCHAR szName[16];
    WCHAR szDescription[128];
    WCHAR szDriver[128];
};

// Modes of ICOpen.
enum : UINT { ICMODE_COMPRESS = 1, ICMODE_DECOMPRESS = 2, ICMODE_FASTCOMPRESS = 3, ICMODE_QUERY = 4 };

// Flags of ICINFO.
constexpr DWORD VIDCF_QUALITY = 0x0001u;
constexpr DWORD VIDCF_TEMPORAL = 0x0004u;

// Results of the compressor messages.
enum : LRESULT {
    ICERR_OK = 0,
    ICERR_UNSUPPORTED = -1,
    ICERR_BADFORMAT = -2,
    ICERR_MEMORY = -3,
    ICERR_INTERNAL = -4,
    ICERR_BADPARAM = -11,
    ICERR_ERROR = -100,
};

// Messages of ICSendMessage.
enum : UINT {
    ICM_GETINFO = 0x4001,
    ICM_COMPRESS_GET_FORMAT,   // (input BITMAPINFO*, output BITMAPINFO* or 0): 0 gives the size
    ICM_COMPRESS_QUERY,        // (input, output or 0): ICERR_OK when the input is taken
    ICM_DECOMPRESS_GET_FORMAT, // (compressed, output or 0): 0 gives the size
    ICM_DECOMPRESS_QUERY,      // (compressed, output or 0): ICERR_OK when it is decoded
    ICM_CONFIGURE,             // (window or -1, flags)
};

constexpr DWORD ICMF_CONFIGURE_QUERY = 0x00000001u;
constexpr DWORD ICMF_COMPVARS_VALID = 0x00000001u;
constexpr DWORD ICMF_CHOOSE_KEYFRAME = 0x0001u;
constexpr DWORD ICMF_CHOOSE_DATARATE = 0x0002u;
constexpr DWORD ICMF_CHOOSE_PREVIEW = 0x0004u;
constexpr DWORD ICMF_CHOOSE_ALLCOMPRESSORS = 0x0008u;
constexpr LONG ICQUALITY_LOW = 0;
constexpr LONG ICQUALITY_HIGH = 10000;
constexpr LONG ICQUALITY_DEFAULT = -1;

// The settings of a compression sequence.
struct COMPVARS {
    LONG cbSize; // sizeof(COMPVARS)
    DWORD dwFlags;
    HIC hic;
    FOURCC fccType;
    FOURCC fccHandler;
    BITMAPINFO* lpbiIn;
    BITMAPINFO* lpbiOut;
    void* lpBitsOut;
    void* lpBitsPrev;
    LONG lFrame;
    LONG lKey;      // a key frame every lKey frames (0: only the first)
    LONG lDataRate; // kilobytes a second (0: no limit)
    LONG lQ;        // 0 to 10000, or ICQUALITY_DEFAULT
    LONG lKeyCount;
    void* lpState; // the sequence under way
    LONG cbState;
};

// The n-th compressor of a type (ICTYPE_VIDEO, or 0 for any); false past the last.
BOOL ICInfo(FOURCC type, FOURCC index, ICINFO* info);
// Opens a compressor by its handler (case does not matter); null when there is none.
HIC ICOpen(FOURCC type, FOURCC handler, UINT mode);
// The first compressor that takes the input (and gives the output, when given) in that
// mode, opened; null when none does.
HIC ICLocate(FOURCC type, FOURCC handler, const BITMAPINFOHEADER* entree, const BITMAPINFOHEADER* sortie, WORD mode);
LRESULT ICGetInfo(HIC hic, ICINFO* info, DWORD taille);
LRESULT ICSendMessage(HIC hic, UINT message, DWORD_PTR p1, DWORD_PTR p2);
LRESULT ICClose(HIC hic);

inline LRESULT ICCompressGetFormatSize(HIC hic, const BITMAPINFO* entree)
{
    return ICSendMessage(hic, ICM_COMPRESS_GET_FORMAT, DWORD_PTR(entree), 0);
}
inline LRESULT ICCompressGetFormat(HIC hic, const BITMAPINFO* entree, BITMAPINFO* sortie)
{
    return ICSendMessage(hic, ICM_COMPRESS_GET_FORMAT, DWORD_PTR(entree), DWORD_PTR(sortie));
}
inline LRESULT ICCompressQuery(HIC hic, const BITMAPINFO* entree, const BITMAPINFO* sortie)
{
    return ICSendMessage(hic, ICM_COMPRESS_QUERY, DWORD_PTR(entree), DWORD_PTR(sortie));
}
inline LRESULT ICDecompressQuery(HIC hic, const BITMAPINFO* entree, const BITMAPINFO* sortie)
{
    return ICSendMessage(hic, ICM_DECOMPRESS_QUERY, DWORD_PTR(entree), DWORD_PTR(sortie));
}
// ICERR_OK when the compressor's quality can be set.
inline LRESULT ICQueryConfigure(HIC hic)
{
    return ICSendMessage(hic, ICM_CONFIGURE, DWORD_PTR(-1), ICMF_CONFIGURE_QUERY);
}

// A compression sequence on the compressor of the settings (hic, lQ, lKey): the output
// format goes to lpbiOut. False when the compressor does not take the input.
BOOL ICSeqCompressFrameStart(COMPVARS* c, const BITMAPINFO* entree);
// Compresses one frame of the input format; the data (valid until the next frame), whether
// it is a key frame and its size; null on failure.
void* ICSeqCompressFrame(COMPVARS* c, UINT reserve, void* bits, BOOL* cle, LONG* taille);
void ICSeqCompressFrameEnd(COMPVARS* c);
// Ends any sequence and closes the compressor of valid settings.
void ICCompressorFree(COMPVARS* c);

// The compressor choice. Without a hook (tests, batch runs, no display) the choice is made
// as its default button would: the first compressor that takes the input, at its default
// quality. The settings get the opened compressor (valid flags); false when none is chosen.
BOOL ICCompressorChoose(HWND parent, UINT drapeaux, const void* entree, void* donnees, COMPVARS* c, LPSTR titre);
typedef BOOL (*NCCrochetChoixCompresseur)(HWND parent, UINT drapeaux, const BITMAPINFO* entree, COMPVARS* c,
                                          const char* titre);
// The window layer's choice dialog; installed once at start-up.
void SetCrochetChoixCompresseur(NCCrochetChoixCompresseur crochet);
