// AVI files (RIFF): the writer appends the samples of its streams to the 'movi' list and
// writes the headers' lengths and the 'idx1' index when the film is released; the reader
// walks the headers and the index, checking every size against the file.
#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/vfw/AviInterne.h"
#include "platform/win32/WinFile.h"

namespace {

constexpr FOURCC ID_RIFF = mmioFOURCC('R', 'I', 'F', 'F');
constexpr FOURCC ID_LIST = mmioFOURCC('L', 'I', 'S', 'T');
constexpr FOURCC ID_AVI = mmioFOURCC('A', 'V', 'I', ' ');
constexpr FOURCC ID_HDRL = mmioFOURCC('h', 'd', 'r', 'l');
constexpr FOURCC ID_AVIH = mmioFOURCC('a', 'v', 'i', 'h');
constexpr FOURCC ID_STRL = mmioFOURCC('s', 't', 'r', 'l');
constexpr FOURCC ID_STRH = mmioFOURCC('s', 't', 'r', 'h');
constexpr FOURCC ID_STRF = mmioFOURCC('s', 't', 'r', 'f');
constexpr FOURCC ID_MOVI = mmioFOURCC('m', 'o', 'v', 'i');
constexpr FOURCC ID_REC = mmioFOURCC('r', 'e', 'c', ' ');
constexpr FOURCC ID_IDX1 = mmioFOURCC('i', 'd', 'x', '1');
constexpr DWORD AVIF_HASINDEX = 0x00000010u;
constexpr DWORD AVIF_ISINTERLEAVED = 0x00000100u;
// Fourteen 32-bit fields, as EcritEnTete writes them.
constexpr size_t TAILLE_AVIH = 56;
// Twelve bytes of type, handler and flags, two 16-bit fields, eight 32-bit ones and a rectangle of
// four 16-bit sides: 12 + 4 + 32 + 8.
constexpr size_t TAILLE_STRH = 56;
// Chunk ids hold the stream number in two decimal digits, so the limit has to stay under 100.
constexpr size_t NOMBRE_FLUX_MAXIMUM = 64;
// Bounds the memory that a size read from a file can ask for.
constexpr uint32_t TAILLE_FORMAT_MAXIMUM = 1u << 16;
// A RIFF file holds at most 4 GB; the writer stops short of it.
constexpr uint64_t TAILLE_RIFF_MAXIMUM = 0xFFFFFF00ull;

// Least significant byte first, whatever the order of the machine: 0x12345678 is stored as 78 56
// 34 12.
void Ajoute32(std::vector<BYTE>& o, uint32_t v)
{
    for (int i = 0; i < 4; ++i) o.push_back(BYTE(v >> (8 * i)));
}

void Ajoute16(std::vector<BYTE>& o, uint16_t v)
{
    o.push_back(BYTE(v));
    o.push_back(BYTE(v >> 8));
}

// Each byte is widened before its shift; as an int, a high byte of 0x80 or more shifted by 24
// would reach the sign bit.
uint32_t Lit32(const BYTE* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Lit16(const BYTE* p) { return uint16_t(p[0] | p[1] << 8); }

// Chunk id of a stream's samples: its two-digit number and a kind.
FOURCC IdEchantillon(const NCFluxAvi& f)
{
    const char d = char('0' + f.numero / 10), u = char('0' + f.numero % 10);
    if (f.info.fccType == streamtypeVIDEO) {
        // Uncompressed frames get "db" and the others "dc". A video stream whose format is missing
        // or too short counts as compressed.
        const bool brut = f.format.size() >= sizeof(BITMAPINFOHEADER) &&
                          reinterpret_cast<const BITMAPINFOHEADER*>(f.format.data())->biCompression == BI_RGB;
        return mmioFOURCC(d, u, 'd', brut ? 'b' : 'c');
    }
    if (f.info.fccType == streamtypeTEXT) return mmioFOURCC(d, u, 't', 'x');
    return mmioFOURCC(d, u, 'w', 'b');
}

// The stream number of a chunk id ("00dc" ...), -1 when it names none.
int NumeroFlux(FOURCC id)
{
    // A FOURCC keeps its first character in the low byte, so "01wb" gives 1. 'LIST' fails the
    // digit test and gives -1.
    const char d = char(id & 0xFF), u = char((id >> 8) & 0xFF);
    if (d < '0' || d > '9' || u < '0' || u > '9') return -1;
    return (d - '0') * 10 + (u - '0');
}

// A failure sticks: once echec is set nothing more is written, so callers can chain writes and
// test the flag once at the end. A null pointer is accepted with a length of 0, as for the empty
// samples.
bool Ecrit(NCFichierAvi& a, const void* donnees, size_t n)
{
    if (a.echec) return false;
    if (n && std::fwrite(donnees, 1, n, a.sortie.GetFlux()) != n) a.echec = true;
    a.octetsEcrits += n;
    return !a.echec;
}

bool Ecrit(NCFichierAvi& a, const std::vector<BYTE>& o) { return Ecrit(a, o.data(), o.size()); }

// Writes a 32-bit value at a place of the file already written, then returns to its end.
void Corrige32(NCFichierAvi& a, long position, uint32_t v)
{
    if (a.echec) return;
    FILE* f = a.sortie.GetFlux();
    std::vector<BYTE> o;
    Ajoute32(o, v);
    // Positions count from the start of the film, which a.debut places in the output. The return
    // to the end matters because later writes append there. octetsEcrits does not move, since
    // these bytes were already counted.
    if (std::fseek(f, a.debut + position, SEEK_SET) != 0 || std::fwrite(o.data(), 1, 4, f) != 4 ||
        std::fseek(f, 0, SEEK_END) != 0)
        a.echec = true;
}

// Counted from the film's first byte, not from that of the output, so it can be compared with
// positionRiff, positionAvih and positionMovi.
long PositionCourante(NCFichierAvi& a) { return long(a.octetsEcrits); }

// The first video stream, in order of creation, supplies the film-wide figures: frame time, size
// and frame count. A film of sound alone gets null, and the callers put defaults or zeros.
const NCFluxAvi* PremierFluxVideo(const NCFichierAvi& a)
{
    for (const auto& f : a.flux)
        if (f->info.fccType == streamtypeVIDEO) return f.get();
    return nullptr;
}

// The RIFF header, the stream headers and formats, and the start of the 'movi' list; the
// lengths and sizes are written when the film is released.
void EcritEnTete(NCFichierAvi& a)
{
    // From here on AVIFileCreateStream and AVIStreamSetFormat refuse, since the headers can no
    // longer grow.
    a.enTeteEcrit = true;
    std::vector<std::vector<BYTE>> listes;
    // Each stream's list is built apart first, because the size of the enclosing 'hdrl' list is
    // written before its content.
    for (const auto& f : a.flux) {
        std::vector<BYTE> strl;
        Ajoute32(strl, ID_STRH);
        Ajoute32(strl, TAILLE_STRH);
        Ajoute32(strl, f->info.fccType);
        Ajoute32(strl, f->info.fccHandler);
        Ajoute32(strl, f->info.dwFlags);
        Ajoute16(strl, f->info.wPriority);
        Ajoute16(strl, f->info.wLanguage);
        Ajoute32(strl, f->info.dwInitialFrames);
        Ajoute32(strl, f->info.dwScale ? f->info.dwScale : 1);
        Ajoute32(strl, f->info.dwRate ? f->info.dwRate : 1);
        Ajoute32(strl, f->info.dwStart);
        // At offset 32 of the 'strh' data, with the buffer size at 36; TermineEcriture fills both
        // in by these offsets, so no field may be inserted before them.
        Ajoute32(strl, 0); // length
        Ajoute32(strl, 0); // suggested buffer size
        Ajoute32(strl, f->info.dwQuality);
        Ajoute32(strl, f->info.dwSampleSize);
        Ajoute16(strl, uint16_t(f->info.rcFrame.left));
        Ajoute16(strl, uint16_t(f->info.rcFrame.top));
        Ajoute16(strl, uint16_t(f->info.rcFrame.right));
        Ajoute16(strl, uint16_t(f->info.rcFrame.bottom));
        Ajoute32(strl, ID_STRF);
        Ajoute32(strl, uint32_t(f->format.size()));
        strl.insert(strl.end(), f->format.begin(), f->format.end());
        // Chunks start on even offsets. The padding byte is not part of the size written above, so
        // a 41-byte format says 41 and takes 42.
        if (f->format.size() % 2) strl.push_back(0);
        listes.push_back(std::move(strl));
    }
    // The list type, the 'avih' chunk header and its data make 68 bytes. Each stream adds 12 for
    // 'LIST', its size and 'strl'. A single video stream with a 40-byte format has 112 bytes of
    // content, so the total is 68 + 12 + 112 = 192.
    uint32_t tailleHdrl = 4 + 8 + TAILLE_AVIH;
    for (const auto& l : listes) tailleHdrl += 12 + uint32_t(l.size());

    std::vector<BYTE> o;
    a.positionRiff = 4;
    Ajoute32(o, ID_RIFF);
    Ajoute32(o, 0);
    Ajoute32(o, ID_AVI);
    Ajoute32(o, ID_LIST);
    Ajoute32(o, tailleHdrl);
    Ajoute32(o, ID_HDRL);
    Ajoute32(o, ID_AVIH);
    Ajoute32(o, TAILLE_AVIH);
    a.positionAvih = long(o.size());
    const NCFluxAvi* video = PremierFluxVideo(a);
    const DWORD echelle = video && video->info.dwScale ? video->info.dwScale : 1;
    const DWORD cadence = video && video->info.dwRate ? video->info.dwRate : 1;
    // Microseconds a frame: scale 1 and rate 25 give 40000. The product is taken in 64 bits
    // because 1000000 times a scale above 4294 would not fit in 32.
    Ajoute32(o, uint32_t(uint64_t(1000000) * echelle / cadence));
    Ajoute32(o, 0); // bytes a second
    Ajoute32(o, 0); // padding granularity
    Ajoute32(o, AVIF_HASINDEX | AVIF_ISINTERLEAVED);
    Ajoute32(o, 0); // frames
    Ajoute32(o, 0); // initial frames
    Ajoute32(o, uint32_t(a.flux.size()));
    Ajoute32(o, 0); // suggested buffer size
    Ajoute32(o, video ? uint32_t(video->info.rcFrame.right - video->info.rcFrame.left) : 0);
    Ajoute32(o, video ? uint32_t(video->info.rcFrame.bottom - video->info.rcFrame.top) : 0);
    for (int i = 0; i < 4; ++i) Ajoute32(o, 0);
    for (size_t i = 0; i < listes.size(); ++i) {
        Ajoute32(o, ID_LIST);
        Ajoute32(o, 4 + uint32_t(listes[i].size()));
        Ajoute32(o, ID_STRL);
        // Skips the id and size of 'strh', to point at its data.
        a.flux[i]->positionEnTete = long(o.size()) + 8;
        o.insert(o.end(), listes[i].begin(), listes[i].end());
    }
    Ajoute32(o, ID_LIST);
    Ajoute32(o, 0); // size of the 'movi' list
    // Place of the list's type word. The index offsets count from here, and the list's size field
    // is the 4 bytes before it.
    a.positionMovi = long(o.size());
    Ajoute32(o, ID_MOVI);
    Ecrit(a, o);
}

// Writes the index and every length the headers left open, and renames the film into place.
bool TermineEcriture(NCFichierAvi& a)
{
    // A film with streams but no sample still gets its headers, and the positions corrected below
    // exist only once these are written.
    if (!a.enTeteEcrit) EcritEnTete(a);
    // Taken before the index is written, so that the size of the 'movi' list leaves the index out.
    const long finMovi = PositionCourante(a);
    std::vector<BYTE> o;
    Ajoute32(o, ID_IDX1);
    Ajoute32(o, uint32_t(a.index.size() * 16));
    for (const auto& e : a.index) {
        Ajoute32(o, e.id);
        Ajoute32(o, e.drapeaux);
        Ajoute32(o, e.decalage);
        Ajoute32(o, e.taille);
    }
    Ecrit(a, o);
    // A RIFF size does not count its own id and size field, hence the 8.
    Corrige32(a, a.positionRiff, uint32_t(a.octetsEcrits - 8));
    Corrige32(a, a.positionMovi - 4, uint32_t(finMovi - a.positionMovi));
    DWORD tamponMaximum = 0;
    uint64_t octetsVideo = 0;
    const NCFluxAvi* video = PremierFluxVideo(a);
    for (const auto& f : a.flux) {
        DWORD maximum = 0;
        // The largest sample is the buffer a player needs for this stream; the largest over all
        // streams goes to the main header.
        for (const auto& e : f->echantillons) maximum = std::max<DWORD>(maximum, e.taille);
        tamponMaximum = std::max(tamponMaximum, maximum);
        if (f.get() == video)
            for (const auto& e : f->echantillons) octetsVideo += e.taille;
        Corrige32(a, f->positionEnTete + 32, uint32_t(f->echantillons.size()));
        Corrige32(a, f->positionEnTete + 36, maximum);
    }
    if (video && !video->echantillons.empty()) {
        // 50 frames at scale 1 and rate 25 last 2 seconds, so 1000000 bytes of video give 500000
        // bytes a second. AVIFileCreateStream refuses a zero rate or scale, and the floor on the
        // next line keeps a tiny duration from giving a huge figure.
        const double secondes = double(video->echantillons.size()) * video->info.dwScale / video->info.dwRate;
        Corrige32(a, a.positionAvih + 4, uint32_t(double(octetsVideo) / std::max(secondes, 1e-3)));
    }
    Corrige32(a, a.positionAvih + 16, video ? uint32_t(video->echantillons.size()) : 0);
    Corrige32(a, a.positionAvih + 28, tamponMaximum);
    // Any write or seek that failed since the film was opened shows here, thanks to the sticky
    // flag; the output is then given up instead of being finished.
    if (a.echec) {
        a.sortie.Abandonne();
        return false;
    }
    return a.sortie.Termine();
}

// --- Reading --------------------------------------------------------------------------------

struct Morceau {
    FOURCC id = 0;
    // As stored in the file, without the padding byte.
    uint32_t taille = 0;
    uint64_t debut = 0; // of the data
};

// Reads n bytes at a position of the file; false when the file does not hold them.
bool LitA(NCFichierAvi& a, uint64_t position, void* tampon, size_t n)
{
    // Written as a subtraction so that a huge n cannot wrap around: with a length of 100, reading
    // 20 bytes at 90 compares 20 with 10 and is refused.
    if (position > a.longueur || n > a.longueur - position) return false;
    if (fseeko(a.lecture, off_t(position), SEEK_SET) != 0) return false;
    return std::fread(tampon, 1, n, a.lecture) == n;
}

// The chunk at a position inside [.., fin): false when its header or data leaves that range.
bool LitMorceau(NCFichierAvi& a, uint64_t position, uint64_t fin, Morceau& m)
{
    BYTE t[8];
    if (position + 8 > fin || !LitA(a, position, t, 8)) return false;
    m.id = Lit32(t);
    m.taille = Lit32(t + 4);
    m.debut = position + 8;
    // A 64-bit sum: a 32-bit size added to the position cannot wrap and pass for a small one.
    return m.debut + m.taille <= fin;
}

// Data at 20 with size 5 is followed by a padding byte, so the next chunk starts at 26. After the
// last chunk this may pass the end of the list by one; the loops stop there because they ask for 8
// more bytes.
uint64_t Suivant(const Morceau& m) { return m.debut + m.taille + (m.taille & 1); }

bool LitFlux(NCFichierAvi& a, const Morceau& strl)
{
    if (a.flux.size() >= NOMBRE_FLUX_MAXIMUM) return false;
    auto f = std::make_unique<NCFluxAvi>();
    f->fichier = &a;
    // The rank of the 'strl' list in the file is the number its chunk ids carry, which lets
    // AjouteEchantillon use that number as an index.
    f->numero = int(a.flux.size());
    bool enTete = false;
    const uint64_t fin = strl.debut + strl.taille;
    // The first 4 bytes are the list type. Fewer than 8 bytes left cannot hold a chunk header and
    // are ignored.
    for (uint64_t p = strl.debut + 4; p + 8 <= fin;) {
        Morceau m;
        if (!LitMorceau(a, p, fin, m)) return false;
        if (m.id == ID_STRH) {
            BYTE h[TAILLE_STRH] = {};
            // A header of 48 bytes, without the rectangle, is accepted, and one longer than 56 is
            // read up to 56. The length field at offset 32 is not taken: LitFichier counts the
            // samples instead.
            if (m.taille < 48 || !LitA(a, m.debut, h, std::min<size_t>(m.taille, TAILLE_STRH))) return false;
            AVISTREAMINFO& i = f->info;
            i.fccType = Lit32(h);
            i.fccHandler = Lit32(h + 4);
            i.dwFlags = Lit32(h + 8);
            i.wPriority = Lit16(h + 12);
            i.wLanguage = Lit16(h + 14);
            i.dwInitialFrames = Lit32(h + 16);
            i.dwScale = Lit32(h + 20);
            i.dwRate = Lit32(h + 24);
            i.dwStart = Lit32(h + 28);
            i.dwSuggestedBufferSize = Lit32(h + 36);
            i.dwQuality = Lit32(h + 40);
            i.dwSampleSize = Lit32(h + 44);
            if (m.taille >= 56) {
                // The sides are signed 16-bit values, so the cast keeps a negative one negative.
                i.rcFrame.left = int16_t(Lit16(h + 48));
                i.rcFrame.top = int16_t(Lit16(h + 50));
                i.rcFrame.right = int16_t(Lit16(h + 52));
                i.rcFrame.bottom = int16_t(Lit16(h + 54));
            }
            enTete = true;
        } else if (m.id == ID_STRF) {
            if (m.taille > TAILLE_FORMAT_MAXIMUM) return false;
            f->format.resize(m.taille);
            if (m.taille && !LitA(a, m.debut, f->format.data(), m.taille)) return false;
        }
        p = Suivant(m);
    }
    // The 'strh' chunk is required for every stream; a missing format is refused only for video,
    // by the size test below.
    if (!enTete) return false;
    if (f->info.fccType == streamtypeVIDEO) {
        if (f->format.size() < sizeof(BITMAPINFOHEADER)) return false;
        // Copied out, so that the byte vector's alignment plays no part.
        BITMAPINFOHEADER b;
        std::memcpy(&b, f->format.data(), sizeof b);
        // A negative height marks rows stored from the top down. It is widened before the sign
        // changes, because the lowest 32-bit value has no positive counterpart.
        const int64_t h = b.biHeight < 0 ? -int64_t(b.biHeight) : int64_t(b.biHeight);
        if (b.biWidth <= 0 || b.biWidth > AVI_COTE_MAXIMUM || h == 0 || h > AVI_COTE_MAXIMUM) return false;
    }
    a.flux.push_back(std::move(f));
    return true;
}

// debut is the place of the data, past the 8-byte chunk header. Samples are numbered in the order
// of the calls, so callers have to go through the index or the list in order.
bool AjouteEchantillon(NCFichierAvi& a, FOURCC id, uint32_t drapeaux, uint64_t debut, uint32_t taille)
{
    const int n = NumeroFlux(id);
    if (n < 0 || size_t(n) >= a.flux.size()) return true; // a chunk of no stream (padding, lists)
    NCFluxAvi& f = *a.flux[size_t(n)];
    f.echantillons.push_back({debut, taille, drapeaux});
    return true;
}

// The samples from the 'idx1' index; its offsets count from the 'movi' list's type or, in
// some writers' files, from the start of the file.
bool LitIndex(NCFichierAvi& a, const Morceau& idx1, const Morceau& movi)
{
    // An incomplete entry at the end is ignored. The size was checked against the file by
    // LitMorceau, so the vector cannot be larger than the file.
    const uint64_t n = idx1.taille / 16;
    std::vector<BYTE> t(size_t(n) * 16);
    if (n && !LitA(a, idx1.debut, t.data(), t.size())) return false;
    const uint64_t finMovi = movi.debut + movi.taille;
    // The first sample's entry tells which base its offsets use.
    uint64_t base = movi.debut;
    for (uint64_t i = 0; i < n; ++i) {
        const BYTE* e = t.data() + i * 16;
        const FOURCC id = Lit32(e);
        if (id == ID_REC) continue;
        const uint64_t decalage = Lit32(e + 8);
        Morceau m;
        // Suppose the list's type word is at 2000 and the first chunk at 2004. An entry of 4 is
        // found here; an entry of 2004 would lead to 4004, fail to match, and be tried from the
        // start of the file on the next line.
        if (LitMorceau(a, movi.debut + decalage, finMovi, m) && m.id == id) break;
        if (!LitMorceau(a, decalage, finMovi, m) || m.id != id) return false;
        base = 0;
        break;
    }
    for (uint64_t i = 0; i < n; ++i) {
        const BYTE* e = t.data() + i * 16;
        const FOURCC id = Lit32(e);
        if (id == ID_REC) continue;
        // The entry points at the chunk header, and the 8 skips it.
        const uint64_t debut = base + uint64_t(Lit32(e + 8)) + 8;
        const uint32_t taille = Lit32(e + 12);
        // The length comes from the index, and the chunk's own header is not read again, so this
        // is the check that keeps every sample inside the 'movi' list.
        if (debut < movi.debut || debut + taille > finMovi) return false;
        AjouteEchantillon(a, id, Lit32(e + 4), debut, taille);
    }
    return true;
}

// Without an index, the chunks of the 'movi' list (and of its 'rec ' lists) in file order.
bool ParcourtMovi(NCFichierAvi& a, uint64_t debut, uint64_t fin, int profondeur)
{
    for (uint64_t p = debut; p + 8 <= fin;) {
        Morceau m;
        if (!LitMorceau(a, p, fin, m)) return false;
        if (m.id == ID_LIST) {
            // One level of nesting is accepted, which also bounds the recursion. The 4 bytes are
            // the list's type, skipped below.
            if (profondeur > 0 || m.taille < 4) return false;
            if (!ParcourtMovi(a, m.debut + 4, m.debut + m.taille, profondeur + 1)) return false;
        } else {
            // The key frame flag lives in the index only; without one, every sample is taken as a
            // key frame.
            AjouteEchantillon(a, m.id, AVIIF_KEYFRAME, m.debut, m.taille);
        }
        p = Suivant(m);
    }
    return true;
}

HRESULT LitFichier(NCFichierAvi& a)
{
    Morceau riff;
    BYTE type[4];
    if (!LitMorceau(a, 0, a.longueur, riff) || riff.id != ID_RIFF || riff.taille < 4 || !LitA(a, 8, type, 4) ||
        Lit32(type) != ID_AVI)
        return AVIERR_BADFORMAT;
    const uint64_t fin = riff.debut + riff.taille;
    bool enTetes = false, index = false;
    Morceau movi, idx1;
    movi.id = 0;
    // Starts after 'RIFF', its size and the 'AVI ' type.
    for (uint64_t p = 12; p + 8 <= fin;) {
        Morceau m;
        if (!LitMorceau(a, p, fin, m)) return AVIERR_DAMAGED;
        if (m.id == ID_LIST && m.taille >= 4) {
            BYTE t[4];
            if (!LitA(a, m.debut, t, 4)) return AVIERR_DAMAGED;
            const FOURCC liste = Lit32(t);
            if (liste == ID_HDRL) {
                const uint64_t finHdrl = m.debut + m.taille;
                for (uint64_t q = m.debut + 4; q + 8 <= finHdrl;) {
                    Morceau s;
                    if (!LitMorceau(a, q, finHdrl, s)) return AVIERR_DAMAGED;
                    if (s.id == ID_LIST && s.taille >= 4) {
                        if (!LitA(a, s.debut, t, 4)) return AVIERR_DAMAGED;
                        if (Lit32(t) == ID_STRL && !LitFlux(a, s)) return AVIERR_DAMAGED;
                    }
                    q = Suivant(s);
                }
                enTetes = true;
            } else if (liste == ID_MOVI && movi.id == 0) {
                // The first 'movi' list is kept and later ones are passed over; its id serves as
                // the mark that one was found.
                movi = m;
            }
        } else if (m.id == ID_IDX1) {
            idx1 = m;
            index = true;
        }
        p = Suivant(m);
    }
    if (!enTetes || movi.id == 0) return AVIERR_DAMAGED;
    // Left until all chunks are seen, because samples can be attached only when the streams and
    // the 'movi' bounds are known.
    const bool lu = index ? LitIndex(a, idx1, movi) : ParcourtMovi(a, movi.debut + 4, movi.debut + movi.taille, 0);
    if (!lu) return AVIERR_DAMAGED;
    // The count of samples found replaces whatever length the header gave.
    for (auto& f : a.flux) f->info.dwLength = DWORD(f->echantillons.size());
    return AVIERR_OK;
}

// Runs when the last reference is given back. The film owns its streams, so stream pointers end
// with it.
void Libere(NCFichierAvi* a)
{
    // A film given no stream is no film: its file is left as it was.
    if (a->ecriture && a->flux.empty())
        a->sortie.Abandonne();
    else if (a->ecriture)
        TermineEcriture(*a);
    if (a->lecture) std::fclose(a->lecture);
    delete a;
}

} // namespace

// Nothing is set up: each film holds all it needs. Kept for the callers' pairing.
void AVIFileInit() {}
void AVIFileExit() {}

HRESULT AVIFileOpen(PAVIFILE* fichier, LPCSTR chemin, UINT mode, void*)
{
    if (!fichier) return AVIERR_BADPARAM;
    *fichier = nullptr;
    if (!chemin || !*chemin) return AVIERR_FILEOPEN;
    auto a = std::make_unique<NCFichierAvi>();
    if (mode & OF_CREATE) {
        a->ecriture = true;
        // The user names the film: the standard output or a device is written where it is.
        if (!a->sortie.OuvreSortie(chemin)) return AVIERR_FILEOPEN;
        // The headers' lengths are written when the film ends, back from where it starts: an
        // output that cannot go back (a pipe, a terminal) or that puts every write at its end
        // would get a damaged film, so it is refused before anything is written.
        FILE* flux = a->sortie.GetFlux();
        const long debut = std::ftell(flux);
        const int etat = ::fcntl(a->sortie.GetDescripteur(), F_GETFL);
        if (debut < 0 || etat < 0 || (etat & O_APPEND)) {
            a->sortie.Abandonne();
            return AVIERR_FILEOPEN;
        }
        a->debut = debut;
        *fichier = a.release();
        return AVIERR_OK;
    }
    // An existing film opens for reading only; OF_CREATE, handled above, is the one way to write.
    if (mode & (OF_WRITE | OF_READWRITE)) return AVIERR_READONLY;
    a->lecture = WinFopen(chemin, "rb");
    if (!a->lecture) return AVIERR_FILEOPEN;
    struct stat etat;
    // Asked of the open file rather than of the path, so the size belongs to what will be read.
    // Only a regular file is accepted, since LitA checks each read against that size.
    if (fstat(fileno(a->lecture), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        std::fclose(a->lecture);
        return AVIERR_FILEOPEN;
    }
    a->longueur = uint64_t(etat.st_size);
    // The headers and the sample table are read at once; the samples' data waits until it is asked
    // for.
    const HRESULT r = LitFichier(*a);
    if (r != AVIERR_OK) {
        // Deleting the film does not close its stream, so each failure path closes it by hand, as
        // Libere does.
        std::fclose(a->lecture);
        return r;
    }
    *fichier = a.release();
    return AVIERR_OK;
}

ULONG AVIFileAddRef(PAVIFILE a) { return a ? ++a->references : 0; }

ULONG AVIFileRelease(PAVIFILE a)
{
    if (!a || a->references == 0) return 0;
    if (--a->references) return a->references;
    Libere(a);
    return 0;
}

HRESULT AVIFileInfo(PAVIFILE a, AVIFILEINFO* info, LONG taille)
{
    if (!a || !info || taille < LONG(sizeof(AVIFILEINFO))) return AVIERR_BADPARAM;
    std::memset(info, 0, sizeof *info);
    info->dwStreams = DWORD(a->flux.size());
    info->dwCaps = a->ecriture ? 0x3u : 0x1u;
    // Without a video stream these fields keep the zeros of the memset.
    if (const NCFluxAvi* v = PremierFluxVideo(*a)) {
        info->dwScale = v->info.dwScale;
        info->dwRate = v->info.dwRate;
        info->dwLength = DWORD(v->echantillons.size());
        info->dwWidth = DWORD(v->info.rcFrame.right - v->info.rcFrame.left);
        info->dwHeight = DWORD(v->info.rcFrame.bottom - v->info.rcFrame.top);
        for (const auto& e : v->echantillons)
            info->dwSuggestedBufferSize = std::max<DWORD>(info->dwSuggestedBufferSize, e.taille);
    }
    std::strcpy(info->szFileType, "AVI");
    return AVIERR_OK;
}

HRESULT AVIFileGetStream(PAVIFILE a, PAVISTREAM* flux, DWORD type, LONG rang)
{
    if (!flux) return AVIERR_BADPARAM;
    *flux = nullptr;
    if (!a || rang < 0) return AVIERR_BADPARAM;
    for (const auto& f : a->flux) {
        if (type && f->info.fccType != type) continue;
        // Counts down over the matching streams alone: with rank 1 the first match is skipped and
        // the second returned. A type of 0 matches every stream.
        if (rang-- > 0) continue;
        *flux = f.get();
        // The caller receives a reference and gives it back with AVIStreamRelease.
        AVIStreamAddRef(f.get());
        return AVIERR_OK;
    }
    return AVIERR_NODATA;
}

HRESULT AVIFileCreateStream(PAVIFILE a, PAVISTREAM* flux, AVISTREAMINFO* info)
{
    if (!flux) return AVIERR_BADPARAM;
    *flux = nullptr;
    if (!a || !info) return AVIERR_BADPARAM;
    if (!a->ecriture) return AVIERR_READONLY;
    // Once the headers are on disk there is no room for another stream, so all streams must be
    // created before the first sample is written.
    if (a->enTeteEcrit || a->flux.size() >= NOMBRE_FLUX_MAXIMUM) return AVIERR_UNSUPPORTED;
    if (info->dwRate == 0 || info->dwScale == 0) return AVIERR_BADPARAM;
    auto f = std::make_unique<NCFluxAvi>();
    f->fichier = a;
    f->numero = int(a->flux.size());
    f->info = *info;
    f->info.dwLength = 0;
    *flux = f.get();
    // The film takes ownership. Moving the unique_ptr leaves the stream where it is, so the
    // pointer already handed out stays good.
    a->flux.push_back(std::move(f));
    AVIStreamAddRef(*flux);
    return AVIERR_OK;
}

ULONG AVIStreamAddRef(PAVISTREAM f)
{
    if (!f) return 0;
    // All references to one stream hold a single reference to the film, taken with the first. A
    // film thus outlives the caller's own release while one of its streams is in use.
    if (f->references++ == 0) AVIFileAddRef(f->fichier);
    return f->references;
}

ULONG AVIStreamRelease(PAVISTREAM f)
{
    if (!f || f->references == 0) return 0;
    // Kept in a local variable because releasing the film may delete this stream; f must not be
    // touched after that.
    const ULONG reste = --f->references;
    if (reste == 0) AVIFileRelease(f->fichier);
    return reste;
}

HRESULT AVIStreamInfo(PAVISTREAM f, AVISTREAMINFO* info, LONG taille)
{
    if (!f || !info || taille < LONG(sizeof(AVISTREAMINFO))) return AVIERR_BADPARAM;
    *info = f->info;
    // Counted now, since the stored field stays at 0 while a film is being written.
    info->dwLength = DWORD(f->echantillons.size());
    return AVIERR_OK;
}

LONG AVIStreamLength(PAVISTREAM f) { return f ? LONG(f->echantillons.size()) : -1; }

LONG AVIStreamStart(PAVISTREAM f) { return f ? LONG(f->info.dwStart) : -1; }

HRESULT AVIStreamSetFormat(PAVISTREAM f, LONG position, void* format, LONG taille)
{
    // One format serves the whole stream, so only position 0 is accepted. The size limit is the
    // one LitFlux applies on reading.
    if (!f || !format || taille <= 0 || uint32_t(taille) > TAILLE_FORMAT_MAXIMUM || position != 0)
        return AVIERR_BADPARAM;
    if (!f->fichier->ecriture) return AVIERR_READONLY;
    if (f->fichier->enTeteEcrit) return AVIERR_UNSUPPORTED;
    if (f->info.fccType == streamtypeVIDEO && size_t(taille) < sizeof(BITMAPINFOHEADER)) return AVIERR_BADFORMAT;
    const BYTE* p = static_cast<const BYTE*>(format);
    f->format.assign(p, p + taille);
    return AVIERR_OK;
}

HRESULT AVIStreamReadFormat(PAVISTREAM f, LONG, void* format, LONG* taille)
{
    if (!f || !taille) return AVIERR_BADPARAM;
    // A null buffer asks for the size only, so that the caller can allocate and call again.
    if (!format) {
        *taille = LONG(f->format.size());
        return AVIERR_OK;
    }
    const size_t n = std::min<size_t>(size_t(std::max<LONG>(*taille, 0)), f->format.size());
    std::memcpy(format, f->format.data(), n);
    *taille = LONG(f->format.size());
    // What fits is copied even when the buffer is short: 40 bytes offered for a format of 1064
    // receive the first 40, the size comes back as 1064 and the result says the buffer is too
    // small.
    return n < f->format.size() ? AVIERR_BUFFERTOOSMALL : AVIERR_OK;
}

HRESULT AVIStreamWrite(PAVISTREAM f, LONG debut, LONG nombre, void* donnees, LONG taille, DWORD drapeaux, LONG* ecrits,
                       LONG* octetsEcrits)
{
    if (ecrits) *ecrits = 0;
    if (octetsEcrits) *octetsEcrits = 0;
    // One sample a call; an empty one may come with a null pointer.
    if (!f || nombre != 1 || taille < 0 || (taille && !donnees)) return AVIERR_BADPARAM;
    NCFichierAvi& a = *f->fichier;
    if (!a.ecriture) return AVIERR_READONLY;
    // A negative position appends after the last sample.
    if (debut < 0) debut = LONG(f->echantillons.size());
    // Samples already written cannot be replaced, as the file only grows.
    if (size_t(debut) < f->echantillons.size()) return AVIERR_UNSUPPORTED;
    std::lock_guard<std::mutex> garde(a.verrou);
    if (!a.enTeteEcrit) EcritEnTete(a);
    const FOURCC id = IdEchantillon(*f);
    // Positions skipped get empty samples, which players take as the previous frame held.
    const uint64_t vides = uint64_t(debut) - f->echantillons.size();
    // Counts all that is still to come: chunk headers, data, a padding byte and the whole index
    // with its header. With 2048 bytes written, a first sample of 1000 needs 2048 + 8 + 1000 + 1 +
    // 16 + 8 = 3081. Checking before the write leaves room to finish the film after a refusal.
    if (a.octetsEcrits + (vides + 1) * 8 + uint64_t(taille) + 1 + (a.index.size() + vides + 1) * 16 + 8 >
        TAILLE_RIFF_MAXIMUM)
        return AVIERR_FILEWRITE;
    auto ajoute = [&](const void* p, uint32_t n, DWORD d) {
        // Place of the chunk header counted from the list's type word, so the film's first sample
        // gets 4. LitIndex tries this base first.
        const DWORD decalage = DWORD(PositionCourante(a) - a.positionMovi);
        std::vector<BYTE> o;
        Ajoute32(o, id);
        Ajoute32(o, n);
        Ecrit(a, o);
        const uint64_t position = a.octetsEcrits;
        Ecrit(a, p, n);
        if (n % 2) Ecrit(a, "", 1);
        a.index.push_back({id, d, decalage, n});
        f->echantillons.push_back({position, n, d});
    };
    // With three samples written, position 5 first adds empty samples 3 and 4, without the key
    // frame flag.
    for (uint64_t i = 0; i < vides; ++i) ajoute(nullptr, 0, 0);
    // Of the caller's flags only the key frame one reaches the index.
    ajoute(donnees, uint32_t(taille), drapeaux & AVIIF_KEYFRAME);
    if (a.echec) return AVIERR_FILEWRITE;
    if (ecrits) *ecrits = 1;
    if (octetsEcrits) *octetsEcrits = taille;
    return AVIERR_OK;
}

bool LitEchantillonAvi(NCFluxAvi& f, LONG position, std::vector<BYTE>& donnees)
{
    NCFichierAvi& a = *f.fichier;
    // A film being written has no reading stream, so its samples cannot be read back.
    if (!a.lecture || position < 0 || size_t(position) >= f.echantillons.size()) return false;
    const NCEchantillonAvi& e = f.echantillons[size_t(position)];
    // The streams of a film share one FILE, so the seek and the read that follows must not be
    // mixed with another thread's.
    std::lock_guard<std::mutex> garde(a.verrou);
    donnees.resize(e.taille);
    return !e.taille || LitA(a, e.position, donnees.data(), e.taille);
}

HRESULT AVIStreamRead(PAVISTREAM f, LONG debut, LONG nombre, void* tampon, LONG taille, LONG* octets,
                      LONG* echantillons)
{
    if (octets) *octets = 0;
    if (echantillons) *echantillons = 0;
    if (!f || nombre < 0) return AVIERR_BADPARAM;
    if (debut < 0 || size_t(debut) >= f->echantillons.size()) return AVIERR_NODATA;
    const NCEchantillonAvi& e = f->echantillons[size_t(debut)];
    // A null buffer asks for the sample's size without reading it.
    if (!tampon) {
        if (octets) *octets = LONG(e.taille);
        if (echantillons) *echantillons = 1;
        return AVIERR_OK;
    }
    // A sample is never cut: a buffer too small gets nothing.
    if (taille < 0 || uint32_t(taille) < e.taille) return AVIERR_BUFFERTOOSMALL;
    // The data goes through a vector, so a failed read leaves the caller's buffer as it was.
    std::vector<BYTE> donnees;
    if (!LitEchantillonAvi(*f, debut, donnees)) return AVIERR_FILEREAD;
    if (!donnees.empty()) std::memcpy(tampon, donnees.data(), donnees.size());
    if (octets) *octets = LONG(donnees.size());
    // One sample is returned whatever number was asked for, so callers have to loop on this count.
    if (echantillons) *echantillons = 1;
    return AVIERR_OK;
}
