/*
 * Turns GIF, TIFF, TGA and PCX files held in memory into 24-bit bitmaps and bitmaps back into
 * files. A caller first names the format, from the leading bytes, the TGA footer or the extension,
 * then passes it to LitImageFormat or EncodeImageFormat, which pick the reader or writer. Readers
 * check sizes before creating the bitmap, but may fail after drawing part of it; LitImageFormat
 * then blanks it, so the decoders are reached through it. Colours travel as 0x00RRGGBB, and the
 * bitmap's row 0 is the bottom one, hence the flips between file rows and bitmap rows. GIF and
 * TIFF reach the memory buffers through callbacks given to their libraries.
 */
#include "core/colours/FormatsImage.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <unordered_map>

#include <gif_lib.h>
#include <tiffio.h>

#include "core/colours/NCBitmap.h"
#include "platform/mfc/CString.h"

namespace {

// Largest side and area read: a small file announcing a huge image is refused before any
// buffer is made for it.
const long kCoteMax = 32768;
// That is 67 108 864 pixels: 32768 × 2048 just passes, 32768 × 2049 is refused although each side
// is allowed.
const long long kAireMax = 1LL << 26;

bool DimensionsAcceptables(long long l, long long h)
{
    // The sides are tested before the product, so l * h is at most 2^30 when it is computed.
    return l >= 1 && h >= 1 && l <= kCoteMax && h <= kCoteMax && l * h <= kAireMax;
}

unsigned Le16(const uint8_t* p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }

// Overwrites two bytes already in v, which must reach i + 1. Bits above the sixteenth are dropped,
// 65537 being stored as 1, so EncodeImageFormat bounds the sides first.
void PoseLe16(std::vector<uint8_t>& v, size_t i, unsigned valeur)
{
    v[i] = uint8_t(valeur);
    v[i + 1] = uint8_t(valeur >> 8);
}

// Packs red high and blue low, the order in which Pose and the encoders take a colour apart.
uint32_t Rgb(unsigned r, unsigned g, unsigned b)
{
    return uint32_t(r & 0xFF) << 16 | uint32_t(g & 0xFF) << 8 | (b & 0xFF);
}

// Writes one pixel of a 24-bit bitmap, rows counted from the top as the formats store them.
class ImageHautBas {
public:
    explicit ImageHautBas(NCBitmap& bitmap) : m_b(bitmap) {}
    // The bitmap keeps its bottom row first: with a height of 10, yHaut 0 lands on stored row 9.
    // Rows are stepped by GetTailleLigne, not 3 * width. Nothing is bounds-checked here, so the
    // caller must keep x and yHaut inside the image.
    void Pose(int x, int yHaut, uint32_t c)
    {
        BYTE* p = m_b.GetPixels() + size_t(m_b.GetHauteur() - 1 - yHaut) * m_b.GetTailleLigne() + 3 * size_t(x);
        p[0] = BYTE(c);
        p[1] = BYTE(c >> 8);
        p[2] = BYTE(c >> 16);
    }

private:
    NCBitmap& m_b;
};

// The colour-table lookups of the TGA and PCX readers, whose headers give the table their
// pixels use: an index beyond it refuses the file. (A GIF pixel beyond its table is black, as
// a bitmap's own table answers 0 past its colours.)
struct TableCouleurs {
    std::vector<uint32_t> couleurs;
    bool Cherche(size_t i, uint32_t& c) const
    {
        if (i >= couleurs.size()) return false;
        c = couleurs[i];
        return true;
    }
};

// ---- TGA ----

unsigned Etend5(unsigned v) { return (v << 3) | (v >> 2); }

// Five bits a channel, widened by repeating the high bits so that the full range is reached: 31
// gives 248 | 7 = 255, and 16 gives 128 | 4 = 132. The top bit of the 16 is ignored.
uint32_t Couleur16(unsigned v) { return Rgb(Etend5((v >> 10) & 31), Etend5((v >> 5) & 31), Etend5(v & 31)); }

// True colour is stored blue, green, red; with 4 octets the last one is not used. Table entries
// and pixels share this routine.
uint32_t CouleurTgaVraie(const uint8_t* p, int octets)
{
    if (octets == 2) return Couleur16(Le16(p));
    return Rgb(p[2], p[1], p[0]);
}

// Checks the 18-byte header, loads the colour table if there is one, then walks the pixels with
// one running index. A bad index or a short packet can stop it after the bitmap is partly drawn.
bool DecodeTga(const uint8_t* d, size_t n, NCBitmap& bitmap)
{
    if (n < 18) return false;
    const unsigned longueurId = d[0], typeTable = d[1], type = d[2];
    const unsigned premier = Le16(d + 3), nombreTable = Le16(d + 5), bitsTable = d[7];
    const long l = long(Le16(d + 12)), h = long(Le16(d + 14));
    const unsigned bits = d[16], descripteur = d[17];
    const bool rle = type >= 9;
    // Run-length types are the plain ones plus 8: type 10 becomes genre 2. Type 8 itself is not
    // counted as run-length, stays 8 and is refused below.
    const unsigned genre = rle ? type - 8 : type; // 1 colour-mapped, 2 true colour, 3 grey
    if (genre < 1 || genre > 3 || typeTable > 1) return false;
    if (genre == 1 && (typeTable != 1 || bits != 8)) return false;
    if (genre == 2 && bits != 15 && bits != 16 && bits != 24 && bits != 32) return false;
    if (genre == 3 && bits != 8) return false;
    if (!DimensionsAcceptables(l, h)) return false;

    size_t pos = 18 + longueurId;
    TableCouleurs table;
    // The table is read even for a true-colour or grey image that does not use it, since the
    // pixels begin after it.
    if (typeTable == 1) {
        if (bitsTable != 15 && bitsTable != 16 && bitsTable != 24 && bitsTable != 32) return false;
        const size_t octets = (bitsTable + 7) / 8;
        // pos > n comes first because the unsigned n - pos would wrap. Dividing the bytes left by
        // the entry size counts whole entries.
        if (pos > n || (n - pos) / octets < nombreTable) return false;
        for (unsigned i = 0; i < nombreTable; ++i)
            table.couleurs.push_back(CouleurTgaVraie(d + pos + i * octets, int(octets)));
        pos += nombreTable * octets;
    }
    // Without a table nothing has yet compared the identification field's length with the file's,
    // and reste below needs pos <= n.
    if (pos > n) return false;
    const int octets = int((bits + 7) / 8);
    const size_t total = size_t(l) * size_t(h);
    const size_t reste = n - pos;
    // This covers the whole uncompressed image at once, which is why the raw branch of the loop
    // reads without testing pos.
    if (!rle && reste / size_t(octets) < total) return false;
    if (rle && reste * 128 < total) return false; // a packet of 2 bytes at least gives 128 pixels at most

    auto couleur = [&](const uint8_t* p, uint32_t& c) {
        // The table starts at index premier: with premier 16, pixel value 20 reads entry 4 and
        // value 15 refuses the file.
        if (genre == 1) return p[0] >= premier && table.Cherche(size_t(p[0] - premier), c);
        c = genre == 3 ? Rgb(p[0], p[0], p[0]) : CouleurTgaVraie(p, octets);
        return true;
    };
    bitmap.Cree(int(l), int(h));
    ImageHautBas image(bitmap);
    // Bit 0x20 says the first row stored is the top one, bit 0x10 that rows run from right to
    // left. With neither, the first pixel goes to the bottom left corner.
    const bool hautEnHaut = (descripteur & 0x20) != 0, droiteAGauche = (descripteur & 0x10) != 0;
    size_t i = 0;
    // The place comes from the running index alone, so a packet may continue from one row into the
    // next. For l = 100, i = 250 is row 2, column 50.
    auto pose = [&](uint32_t c) {
        const long r = long(i / size_t(l)), x = long(i % size_t(l));
        image.Pose(int(droiteAGauche ? l - 1 - x : x), int(hautEnHaut ? r : h - 1 - r), c);
        ++i;
    };
    uint32_t c = 0;
    while (i < total) {
        if (!rle) {
            if (!couleur(d + pos, c)) return false;
            pos += size_t(octets);
            pose(c);
            continue;
        }
        if (pos >= n) return false;
        const unsigned entete = d[pos++];
        // The low seven bits hold the count less one: 0x83 repeats the next pixel 4 times, 0x03 is
        // followed by 4 separate pixels.
        const size_t compte = (entete & 0x7F) + 1;
        if (entete & 0x80) {
            if (n - pos < size_t(octets) || !couleur(d + pos, c)) return false;
            pos += size_t(octets);
            // The test on i cuts a run that goes past the last pixel, which would otherwise be
            // drawn outside the bitmap.
            for (size_t k = 0; k < compte && i < total; ++k) pose(c);
        } else {
            // The whole packet must be present, even when the image would be full before its end.
            if ((n - pos) / size_t(octets) < compte) return false;
            for (size_t k = 0; k < compte && i < total; ++k, pos += size_t(octets)) {
                if (!couleur(d + pos, c)) return false;
                pose(c);
            }
        }
    }
    return true;
}

// Uncompressed 24-bit, rows from the bottom, with the version-2 footer that names the format.
void EncodeTga(const NCBitmap& bitmap, std::vector<uint8_t>& f)
{
    const int l = bitmap.GetLargeur(), h = bitmap.GetHauteur();
    // The zeros left in the header mean no identification field, no colour table and a bottom-left
    // origin. That origin lets rows be written in the bitmap's own order, y = 0 first.
    f.assign(18, 0);
    f[2] = 2;
    PoseLe16(f, 12, unsigned(l));
    PoseLe16(f, 14, unsigned(h));
    f[16] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const DWORD c = bitmap.GetPixel(x, y);
            f.insert(f.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)});
        }
    // The footer is 26 bytes: two 4-byte offsets, zero for absent areas, then the 18-byte
    // signature that ReconnaitFormatImage compares with the end of a file.
    f.insert(f.end(), 8, 0);
    const char pied[] = "TRUEVISION-XFILE.";
    f.insert(f.end(), pied, pied + sizeof pied); // with its closing zero
}

// ---- PCX ----

bool DecodePcx(const uint8_t* d, size_t n, NCBitmap& bitmap)
{
    if (n < 128 || d[0] != 0x0A || d[2] > 1) return false;
    const unsigned bits = d[3], plans = d[65], octetsLigne = Le16(d + 66);
    // The header gives inclusive bounds, so 0 to 639 is 640 pixels. The subtraction is signed:
    // reversed bounds give zero or less and DimensionsAcceptables refuses them.
    const long l = long(Le16(d + 8)) - long(Le16(d + 4)) + 1, h = long(Le16(d + 10)) - long(Le16(d + 6)) + 1;
    const bool pris = (bits == 8 && (plans == 1 || plans == 3 || plans == 4)) ||
                      (bits == 1 && plans >= 1 && plans <= 4) || (bits == 4 && plans == 1);
    // A plane's row must hold l pixels: 10 pixels of 1 bit need 2 bytes. The pixel loop relies on
    // this to stay inside lignes.
    if (!pris || !DimensionsAcceptables(l, h) || octetsLigne < (size_t(l) * bits + 7) / 8) return false;

    TableCouleurs table;
    size_t fin = n;
    if (bits == 8 && plans == 1) {
        // The 256 colours follow the pixels, after a marker byte 12.
        if (n < 128 + 769 || d[n - 769] != 0x0C) return false;
        // Pixel data must stop before the marker, or a truncated image would be completed with
        // bytes of the colour table.
        fin = n - 769;
        for (int i = 0; i < 256; ++i)
            table.couleurs.push_back(Rgb(d[fin + 1 + 3 * i], d[fin + 2 + 3 * i], d[fin + 3 + 3 * i]));
    } else if (bits < 8) {
        for (int i = 0; i < 16; ++i) table.couleurs.push_back(Rgb(d[16 + 3 * i], d[17 + 3 * i], d[18 + 3 * i]));
        // A two-colour file with a blank header table is black and white.
        if (bits == 1 && plans == 1 && table.couleurs[0] == table.couleurs[1]) table.couleurs[1] = 0xFFFFFF;
    }
    // The planes of a row follow one another, and the rows likewise, in one flat buffer; a run may
    // therefore cross from one plane or row into the next.
    const size_t ligne = size_t(plans) * octetsLigne, total = ligne * size_t(h);
    if (total / 64 > fin - 128) return false; // a run of 2 bytes gives 63 bytes at most
    std::vector<uint8_t> lignes(total);
    size_t pos = 128, k = 0;
    while (k < total) {
        if (pos >= fin) return false;
        const uint8_t o = d[pos++];
        // With coding on, two high bits set announce a run whose length is the low six bits: C5 07
        // gives five bytes 07. With coding off, such a byte is plain data.
        if (d[2] == 1 && (o & 0xC0) == 0xC0) {
            if (pos >= fin) return false;
            const uint8_t v = d[pos++];
            for (unsigned r = o & 0x3F; r > 0 && k < total; --r) lignes[k++] = v;
        } else {
            lignes[k++] = o;
        }
    }
    bitmap.Cree(int(l), int(h));
    ImageHautBas image(bitmap);
    for (long y = 0; y < h; ++y) {
        const uint8_t* p = lignes.data() + size_t(y) * ligne;
        for (long x = 0; x < l; ++x) {
            uint32_t c = 0;
            if (bits == 8 && plans >= 3) {
                // Red, green and blue are the first three planes, each octetsLigne bytes after the
                // one before; a fourth plane is not read.
                c = Rgb(p[x], p[octetsLigne + size_t(x)], p[2 * size_t(octetsLigne) + size_t(x)]);
            } else if (bits == 8) {
                c = table.couleurs[p[x]];
            } else if (bits == 4) {
                // The left pixel of a pair is in the high half of the byte: 0x3A is colour 3, then
                // colour 10.
                c = table.couleurs[(x % 2 == 0 ? p[x / 2] >> 4 : p[x / 2]) & 0x0F];
            } else {
                // Each plane gives one bit of the index, plane 0 the lowest: bits set in planes 0
                // and 2 make colour 5. Pixel 10 is read from byte 1, shifted right by 5.
                unsigned indice = 0;
                for (unsigned q = 0; q < plans; ++q)
                    indice |= unsigned((p[q * octetsLigne + size_t(x / 8)] >> (7 - x % 8)) & 1) << q;
                c = table.couleurs[indice];
            }
            image.Pose(int(x), int(y), c);
        }
    }
    return true;
}

// Codes equal neighbours as runs of up to 63. A lone byte is written bare unless its two high bits
// are set, when it would be read as a count: 07 07 07 gives C3 07, 07 gives 07, C8 gives C1 C8.
// Called once per plane and row, so no run crosses their ends.
void EncodeLignePcx(const uint8_t* octets, size_t n, std::vector<uint8_t>& f)
{
    for (size_t i = 0; i < n;) {
        size_t r = 1;
        while (i + r < n && r < 63 && octets[i + r] == octets[i]) ++r;
        if (r > 1 || (octets[i] & 0xC0) == 0xC0) f.push_back(uint8_t(0xC0 | r));
        f.push_back(octets[i]);
        i += r;
    }
}

// Version 5, three colour planes of 8 bits, run-length coded.
void EncodePcx(const NCBitmap& bitmap, std::vector<uint8_t>& f)
{
    const int l = bitmap.GetLargeur(), h = bitmap.GetHauteur();
    const size_t octetsLigne = size_t(l + 1) / 2 * 2; // even, as readers expect
    f.assign(128, 0);
    f[0] = 0x0A;
    f[1] = 5;
    f[2] = 1;
    f[3] = 8;
    // The bounds are inclusive and start at the zeros already in the header, hence l - 1 and h -
    // 1; DecodePcx adds the 1 back.
    PoseLe16(f, 8, unsigned(l - 1));
    PoseLe16(f, 10, unsigned(h - 1));
    PoseLe16(f, 12, 72);
    PoseLe16(f, 14, 72);
    f[65] = 3;
    PoseLe16(f, 66, unsigned(octetsLigne));
    PoseLe16(f, 68, 1);
    // For an odd width the last byte is never assigned and stays 0 as padding.
    std::vector<uint8_t> plan(octetsLigne);
    // PCX stores the top row first and GetPixel counts from the bottom, so y goes down. Each row
    // gives its red, green and blue planes in turn.
    for (int y = h - 1; y >= 0; --y)
        for (int decalage : {16, 8, 0}) {
            for (int x = 0; x < l; ++x) plan[size_t(x)] = uint8_t(bitmap.GetPixel(x, y) >> decalage);
            EncodeLignePcx(plan.data(), plan.size(), f);
        }
}

// ---- GIF ----

struct LectureMemoire {
    const uint8_t* d;
    size_t n, pos;
};

// giflib's read callback. Near the end it copies what is left and returns the smaller count, from
// which the library sees that the data ran out; pos never passes n.
int LitOctetsGif(GifFileType* gif, GifByteType* tampon, int longueur)
{
    auto* l = static_cast<LectureMemoire*>(gif->UserData);
    const size_t k = std::min(size_t(std::max(longueur, 0)), l->n - l->pos);
    std::memcpy(tampon, l->d + l->pos, k);
    l->pos += k;
    return int(k);
}

struct FermeGifLu {
    void operator()(GifFileType* gif) const
    {
        int erreur = 0;
        DGifCloseFile(gif, &erreur);
    }
};

// The first picture of the file, laid on its screen filled with the background colour;
// transparent pixels show the background.
bool DecodeGif(const uint8_t* d, size_t n, NCBitmap& bitmap)
{
    // Declared before gif, which keeps a pointer to it, so it is still alive when the handle is
    // closed on return.
    LectureMemoire lecture{d, n, 0};
    int erreur = 0;
    std::unique_ptr<GifFileType, FermeGifLu> gif(DGifOpen(&lecture, LitOctetsGif, &erreur));
    if (!gif) return false;
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return false;
        if (type == TERMINATE_RECORD_TYPE) return false; // no picture
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* bloc = nullptr;
            if (DGifGetExtension(gif.get(), &code, &bloc) == GIF_ERROR) return false;
            GraphicsControlBlock controle;
            // The first byte of a block is its length and the content follows. The transparent
            // index is kept for the picture still to come; a later control block replaces it.
            if (code == GRAPHICS_EXT_FUNC_CODE && bloc && bloc[0] >= 4 &&
                DGifExtensionToGCB(bloc[0], bloc + 1, &controle) == GIF_OK)
                transparent = controle.TransparentColor;
            // The remaining sub-blocks must be read up to the null that ends them, otherwise the
            // next record type would be taken from the middle of the extension.
            while (bloc)
                if (DGifGetExtensionNext(gif.get(), &bloc) == GIF_ERROR) return false;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return false;
        const GifImageDesc& desc = gif->Image;
        // The picture's own table comes before the one shared by the file.
        const ColorMapObject* table = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        long lc = gif->SWidth, hc = gif->SHeight;
        if (lc == 0 || hc == 0) lc = desc.Width, hc = desc.Height;
        if (!table || !DimensionsAcceptables(lc, hc) || !DimensionsAcceptables(desc.Width, desc.Height)) return false;
        uint32_t fond = 0;
        if (gif->SColorMap && gif->SBackGroundColor < gif->SColorMap->ColorCount) {
            const GifColorType& c = gif->SColorMap->Colors[gif->SBackGroundColor];
            fond = Rgb(c.Red, c.Green, c.Blue);
        }
        bitmap.Cree(int(lc), int(hc));
        ImageHautBas image(bitmap);
        // The picture may cover just part of the screen, and its transparent pixels are skipped
        // below, so the background has to be laid first.
        for (long y = 0; y < hc; ++y)
            for (long x = 0; x < lc; ++x) image.Pose(int(x), int(y), fond);
        std::vector<long> rangs; // the order of the rows in the file
        if (desc.Interlace) {
            // Interlaced rows come in four passes: for a height of 10 the file holds rows 0 8,
            // then 4, then 2 6, then 1 3 5 7 9.
            const int debuts[] = {0, 4, 2, 1}, pas[] = {8, 8, 4, 2};
            for (int passe = 0; passe < 4; ++passe)
                for (long y = debuts[passe]; y < desc.Height; y += pas[passe]) rangs.push_back(y);
        } else {
            for (long y = 0; y < desc.Height; ++y) rangs.push_back(y);
        }
        std::vector<GifPixelType> ligne(size_t(desc.Width));
        for (long y : rangs) {
            // Each row is decoded even if it falls below the screen, because the compressed rows
            // can only be read in sequence.
            if (DGifGetLine(gif.get(), ligne.data(), desc.Width) == GIF_ERROR) return false;
            const long yc = desc.Top + y;
            for (long x = 0; x < desc.Width; ++x) {
                const long xc = desc.Left + x;
                const int i = ligne[size_t(x)];
                if (i == transparent || xc >= lc || yc >= hc) continue;
                const GifColorType c = i < table->ColorCount ? table->Colors[i] : GifColorType{0, 0, 0};
                image.Pose(int(xc), int(yc), Rgb(c.Red, c.Green, c.Blue));
            }
        }
        return true;
    }
}

// giflib's write callback: appends to the vector and returns the full length, since a different
// count means failure to the library.
int EcritOctetsGif(GifFileType* gif, const GifByteType* octets, int longueur)
{
    auto* f = static_cast<std::vector<uint8_t>*>(gif->UserData);
    f->insert(f->end(), octets, octets + longueur);
    return longueur;
}

struct LibereTableGif {
    void operator()(ColorMapObject* t) const { GifFreeMapObject(t); }
};

// Tries the image's exact colours first and quantises only on meeting a 257th. The indices then go
// out row by row under one shared table.
bool EncodeGif(const NCBitmap& bitmap, std::vector<uint8_t>& f)
{
    const int l = bitmap.GetLargeur(), h = bitmap.GetHauteur();
    if (l > 65535 || h > 65535) return false;
    const size_t total = size_t(l) * size_t(h);
    std::vector<GifByteType> indices(total); // rows from the top
    std::vector<GifColorType> couleurs;
    std::unordered_map<uint32_t, GifByteType> connues;
    for (int y = 0; y < h && couleurs.size() <= 256; ++y)
        for (int x = 0; x < l && couleurs.size() <= 256; ++x) {
            const DWORD c = bitmap.GetPixel(x, h - 1 - y);
            // emplace leaves a known colour's index as it is. The 257th colour would wrap to index
            // 0, but it also ends both loops, and the indices are then made again by the
            // quantiser.
            auto [it, nouvelle] = connues.emplace(c, GifByteType(couleurs.size()));
            if (nouvelle) couleurs.push_back(GifColorType{GifByteType(c >> 16), GifByteType(c >> 8), GifByteType(c)});
            indices[size_t(y) * size_t(l) + size_t(x)] = it->second;
        }
    if (couleurs.size() > 256) {
        // GifQuantizeBuffer wants the channels in separate arrays; it rewrites both indices and
        // couleurs.
        std::vector<GifByteType> r(total), g(total), b(total);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < l; ++x) {
                const DWORD c = bitmap.GetPixel(x, h - 1 - y);
                const size_t i = size_t(y) * size_t(l) + size_t(x);
                r[i] = GifByteType(c >> 16), g[i] = GifByteType(c >> 8), b[i] = GifByteType(c);
            }
        couleurs.assign(256, GifColorType{0, 0, 0});
        int nombre = 256;
        if (GifQuantizeBuffer(unsigned(l), unsigned(h), &nombre, r.data(), g.data(), b.data(), indices.data(),
                              couleurs.data()) == GIF_ERROR)
            return false;
    }
    // A GIF table holds a power of two of entries: 5 colours take 8 entries and 3 bits, a single
    // colour takes 2 entries and 1 bit. The spare entries are black.
    int taille = 2, bitsCouleur = 1;
    while (taille < int(couleurs.size())) taille *= 2, ++bitsCouleur;
    couleurs.resize(size_t(taille), GifColorType{0, 0, 0});
    std::unique_ptr<ColorMapObject, LibereTableGif> table(GifMakeMapObject(taille, couleurs.data()));
    if (!table) return false;
    f.clear();
    int erreur = 0;
    GifFileType* gif = EGifOpen(&f, EcritOctetsGif, &erreur);
    if (!gif) return false;
    bool ok = EGifPutScreenDesc(gif, l, h, bitsCouleur, 0, table.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, l, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(l), l) == GIF_OK;
    // Closing comes first in the expression so that the handle is released even when ok is false;
    // it also writes the end of the file, so its result counts.
    return EGifCloseFile(gif, &erreur) == GIF_OK && ok;
}

// ---- TIFF ----

// The file in memory as libtiff's client: read from a fixed buffer, or written to a growing one.
struct FichierTiff {
    const uint8_t* lu = nullptr;
    std::vector<uint8_t>* ecrit = nullptr;
    size_t n = 0, pos = 0;
    // In write mode the size is that of the growing vector, not n.
    size_t Taille() const { return ecrit ? ecrit->size() : n; }
};

// Serves both modes, so libtiff can also read back what it has written. A position at or past the
// end, which a seek may leave, gives 0.
tmsize_t LitTiffClient(thandle_t h, void* tampon, tmsize_t longueur)
{
    auto* f = static_cast<FichierTiff*>(h);
    const uint8_t* d = f->ecrit ? f->ecrit->data() : f->lu;
    const size_t taille = f->Taille();
    if (longueur <= 0 || f->pos >= taille) return 0;
    const size_t k = std::min(size_t(longueur), taille - f->pos);
    std::memcpy(tampon, d + f->pos, k);
    f->pos += k;
    return tmsize_t(k);
}

// Writing past the end first grows the vector, filling a gap with zeros; writing inside it
// overwrites, as when libtiff returns to fill in an offset. A file opened for reading answers -1.
tmsize_t EcritTiffClient(thandle_t h, void* tampon, tmsize_t longueur)
{
    auto* f = static_cast<FichierTiff*>(h);
    if (!f->ecrit || longueur < 0) return -1;
    if (f->ecrit->size() < f->pos + size_t(longueur)) f->ecrit->resize(f->pos + size_t(longueur));
    std::memcpy(f->ecrit->data() + f->pos, tampon, size_t(longueur));
    f->pos += size_t(longueur);
    return longueur;
}

toff_t CherchTiffClient(thandle_t h, toff_t decalage, int origine)
{
    auto* f = static_cast<FichierTiff*>(h);
    const long long base = origine == SEEK_CUR   ? (long long)(f->pos)
                           : origine == SEEK_END ? (long long)(f->Taille())
                                                 : 0;
    // The offset arrives unsigned; taken as signed, it lets a seek from the current place or the
    // end go backwards. A target before the start is refused and leaves pos unchanged.
    const long long cible = base + (long long)(decalage);
    if (cible < 0) return toff_t(-1);
    f->pos = size_t(cible);
    return toff_t(cible);
}

int FermeTiffClient(thandle_t) { return 0; }
toff_t TailleTiffClient(thandle_t h) { return toff_t(static_cast<FichierTiff*>(h)->Taille()); }
// Answering 0 declines memory mapping, so libtiff goes through LitTiffClient.
int ProjetteTiffClient(thandle_t, void**, toff_t*) { return 0; }
void LibereProjectionTiffClient(thandle_t, void*, toff_t) {}

// A non-zero result tells libtiff the message is dealt with, so its global handlers print nothing.
int SilenceTiff(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct FermeTiff {
    void operator()(TIFF* t) const { TIFFClose(t); }
};

// The handle keeps the address of f, which must outlive it; both callers declare f first. The
// result is null when libtiff cannot open the data.
std::unique_ptr<TIFF, FermeTiff> OuvreTiff(FichierTiff& f, const char* mode)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, SilenceTiff, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, SilenceTiff, nullptr);
    // 4 * 2^26 bytes is 256 MiB, the size of the largest accepted image at 4 bytes a pixel.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(4 * kAireMax));
    TIFF* t = TIFFClientOpenExt("image", mode, &f, LitTiffClient, EcritTiffClient, CherchTiffClient, FermeTiffClient,
                                TailleTiffClient, ProjetteTiffClient, LibereProjectionTiffClient, options);
    TIFFOpenOptionsFree(options);
    return std::unique_ptr<TIFF, FermeTiff>(t);
}

// A truncated file may still open: libtiff ignores a tag whose data is cut off. Every value
// the first directory of a classic file points to must lie inside the file.
bool RepertoireTiffEntier(const uint8_t* d, size_t n)
{
    // A file under 8 bytes also passes here: it has no room for the header read below and is left
    // to libtiff.
    if (n < 8 || d[2] + d[3] != 42) return true; // BigTIFF: the strips are checked alone
    const bool intel = d[0] == 'I';
    // Reads a number in the file's byte order: bytes 01 02 are 0x0201 in an 'I' file and 0x0102
    // otherwise. It checks no bounds, so each call follows a test that the bytes exist.
    auto lit = [&](size_t i, int octets) {
        uint32_t v = 0;
        for (int k = 0; k < octets; ++k) v |= uint32_t(d[i + size_t(intel ? k : octets - 1 - k)]) << (8 * k);
        return v;
    };
    const size_t repertoire = lit(4, 4);
    if (repertoire > n || n - repertoire < 2) return false;
    const size_t entrees = lit(repertoire, 2);
    if ((n - repertoire - 2) / 12 < entrees) return false;
    // Bytes per value, indexed by TIFF field type: a SHORT, type 3, takes 2 and a RATIONAL, type
    // 5, takes 8. Types with 0 here, or beyond the table, are not checked.
    static const int tailles[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0, 8, 8, 8};
    for (size_t e = 0; e < entrees; ++e) {
        const size_t i = repertoire + 2 + 12 * e;
        const uint32_t type = lit(i + 2, 2), nombre = lit(i + 4, 4);
        const uint64_t taille = uint64_t(type < 19 ? tailles[type] : 0) * nombre;
        // Values of 4 bytes or less sit in the entry itself; larger ones are reached by an offset.
        // Two SHORTs need no check, three take 6 bytes and do. The sums are in 64 bits, so a huge
        // count cannot wrap.
        if (taille > 4 && uint64_t(lit(i + 8, 4)) + taille > n) return false;
    }
    return true;
}

// Checks that each strip or tile lies inside the file. The two arrays belong to libtiff and must
// not be freed here.
bool DonneesTiffEntieres(TIFF* t, size_t n)
{
    const bool tuiles = TIFFIsTiled(t);
    uint64_t *decalages = nullptr, *longueurs = nullptr;
    if (!TIFFGetField(t, tuiles ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS, &decalages) ||
        !TIFFGetField(t, tuiles ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &longueurs) || !decalages ||
        !longueurs)
        return false;
    const uint32_t blocs = tuiles ? TIFFNumberOfTiles(t) : TIFFNumberOfStrips(t);
    for (uint32_t i = 0; i < blocs; ++i)
        if (decalages[i] > n || longueurs[i] > n - decalages[i]) return false;
    return true;
}

bool DecodeTiff(const uint8_t* d, size_t n, NCBitmap& bitmap)
{
    if (!RepertoireTiffEntier(d, n)) return false;
    FichierTiff f;
    f.lu = d;
    f.n = n;
    // The m in the mode turns off memory mapping.
    auto t = OuvreTiff(f, "rm");
    if (!t) return false;
    uint32_t l = 0, h = 0;
    if (!TIFFGetField(t.get(), TIFFTAG_IMAGEWIDTH, &l) || !TIFFGetField(t.get(), TIFFTAG_IMAGELENGTH, &h) ||
        !DimensionsAcceptables(l, h))
        return false;
    char message[1024];
    // TIFFRGBAImageOK tells whether libtiff can convert this kind of image to RGBA; message
    // receives its reason, which is not used.
    if (!DonneesTiffEntieres(t.get(), n) || !TIFFRGBAImageOK(t.get(), message)) return false;
    std::vector<uint32_t> trame(size_t(l) * h);
    // Rows from the bottom, as the bitmap stores them; any damaged strip stops the read.
    if (!TIFFReadRGBAImageOriented(t.get(), l, h, trame.data(), ORIENTATION_BOTLEFT, 1)) return false;
    bitmap.Cree(int(l), int(h));
    for (uint32_t y = 0; y < h; ++y) {
        // The raster already has its bottom row first, so rows match without a flip; the bitmap's
        // row size is still needed for its padding.
        BYTE* p = bitmap.GetPixels() + size_t(y) * bitmap.GetTailleLigne();
        for (uint32_t x = 0; x < l; ++x) {
            const uint32_t c = trame[size_t(y) * l + x];
            p[3 * x] = BYTE(TIFFGetB(c));
            p[3 * x + 1] = BYTE(TIFFGetG(c));
            p[3 * x + 2] = BYTE(TIFFGetR(c));
        }
    }
    return true;
}

bool EncodeTiff(const NCBitmap& bitmap, std::vector<uint8_t>& fichier)
{
    const uint32_t l = uint32_t(bitmap.GetLargeur()), h = uint32_t(bitmap.GetHauteur());
    fichier.clear();
    FichierTiff f;
    f.ecrit = &fichier;
    auto t = OuvreTiff(f, "w");
    if (!t) return false;
    TIFFSetField(t.get(), TIFFTAG_IMAGEWIDTH, l);
    TIFFSetField(t.get(), TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(t.get(), TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t.get(), TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(t.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t.get(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(t.get(), TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Set after the size and sample tags, because libtiff derives the default strip from the
    // length of a row.
    TIFFSetField(t.get(), TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t.get(), 0));
    std::vector<uint8_t> ligne(size_t(l) * 3);
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < l; ++x) {
            // The file is marked as starting at the top left, while GetPixel counts rows from the
            // bottom.
            const DWORD c = bitmap.GetPixel(int(x), int(h - 1 - y));
            ligne[3 * x] = uint8_t(c >> 16), ligne[3 * x + 1] = uint8_t(c >> 8), ligne[3 * x + 2] = uint8_t(c);
        }
        if (TIFFWriteScanline(t.get(), ligne.data(), y, 0) < 0) return false;
    }
    // Released from the smart pointer to be closed by hand: TIFFClose returns nothing, so the
    // flush supplies the result, and the file must be complete before its size is tested.
    TIFF* brut = t.release();
    const bool ok = TIFFFlush(brut) == 1;
    TIFFClose(brut);
    return ok && !fichier.empty();
}

} // namespace

// Takes what follows the last dot, in lower case: "Photo.TIF" gives Tiff. A null name or one
// without a dot gives Inconnu.
NCFormatImage FormatExtension(const char* nom)
{
    const CString n(nom ? nom : "");
    const int point = n.ReverseFind('.');
    CString e = point >= 0 ? n.Mid(point) : CString();
    e.MakeLower();
    if (e == ".gif") return NCFormatImage::Gif;
    if (e == ".tif" || e == ".tiff") return NCFormatImage::Tiff;
    if (e == ".tga") return NCFormatImage::Tga;
    if (e == ".pcx") return NCFormatImage::Pcx;
    if (e == ".bmp" || e == ".dib") return NCFormatImage::Bmp;
    if (e == ".jpg") return NCFormatImage::Jpeg;
    return NCFormatImage::Inconnu;
}

// Leading signatures are tried first, then the TGA footer, and the name last. The extension can
// only settle TGA: a "photo.gif" without the GIF signature is Inconnu.
NCFormatImage ReconnaitFormatImage(const uint8_t* d, size_t n, const uint8_t* pied, const char* nom)
{
    if (n >= 6 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0)) return NCFormatImage::Gif;
    // The number after the byte-order mark is 42 for classic TIFF or 43 for BigTIFF; the other
    // byte must be 0, on the side that the byte order gives.
    if (n >= 4 && (std::memcmp(d, "II", 2) == 0 || std::memcmp(d, "MM", 2) == 0) && d[2] + d[3] >= 42 &&
        d[2] + d[3] <= 43 && (d[0] == 'I' ? d[3] == 0 : d[2] == 0))
        return NCFormatImage::Tiff;
    if (n >= 4 && d[0] == 0x0A && d[1] <= 5 && d[2] <= 1 && (d[3] == 1 || d[3] == 4 || d[3] == 8))
        return NCFormatImage::Pcx;
    const char signature[] = "TRUEVISION-XFILE.";
    if (pied && std::memcmp(pied, signature, sizeof signature) == 0) return NCFormatImage::Tga;
    return FormatExtension(nom) == NCFormatImage::Tga ? NCFormatImage::Tga : NCFormatImage::Inconnu;
}

NCFormatImage ReconnaitFormatImage(const uint8_t* d, size_t n, const char* nom)
{
    // 44 bytes is an 18-byte header plus a 26-byte footer; in a shorter file the last bytes are
    // not looked at as a footer.
    return ReconnaitFormatImage(d, n, d && n >= 18 + 26 ? d + n - 18 : nullptr, nom);
}

bool LitImageFormat(NCFormatImage format, const uint8_t* d, size_t n, NCBitmap& bitmap)
{
    bool ok = false;
    if (d) switch (format) {
        case NCFormatImage::Gif: ok = DecodeGif(d, n, bitmap); break;
        case NCFormatImage::Tiff: ok = DecodeTiff(d, n, bitmap); break;
        case NCFormatImage::Tga: ok = DecodeTga(d, n, bitmap); break;
        case NCFormatImage::Pcx: ok = DecodePcx(d, n, bitmap); break;
        default: break;
        }
    // A decoder may fail after creating the bitmap and drawing some rows; this discards them. Null
    // data and formats without a reader here end the same way.
    if (!ok) bitmap.Cree(0, 0);
    return ok;
}

bool LitGif(const uint8_t* d, size_t n, NCBitmap& b) { return LitImageFormat(NCFormatImage::Gif, d, n, b); }
bool LitTiff(const uint8_t* d, size_t n, NCBitmap& b) { return LitImageFormat(NCFormatImage::Tiff, d, n, b); }
bool LitTga(const uint8_t* d, size_t n, NCBitmap& b) { return LitImageFormat(NCFormatImage::Tga, d, n, b); }
bool LitPcx(const uint8_t* d, size_t n, NCBitmap& b) { return LitImageFormat(NCFormatImage::Pcx, d, n, b); }

// The caller must go by the result, not by the vector: a GIF or TIFF encoder that fails midway can
// leave bytes in fichier.
bool EncodeImageFormat(NCFormatImage format, const NCBitmap& bitmap, std::vector<uint8_t>& fichier)
{
    fichier.clear();
    if (bitmap.IsVide() || bitmap.GetLargeur() < 1 || bitmap.GetHauteur() < 1) return false;
    switch (format) {
    case NCFormatImage::Gif: return EncodeGif(bitmap, fichier);
    case NCFormatImage::Tiff: return EncodeTiff(bitmap, fichier);
    case NCFormatImage::Tga:
    case NCFormatImage::Pcx:
        // Both headers hold the sides in 16 bits, and PoseLe16 would cut a larger one without
        // notice.
        if (bitmap.GetLargeur() > 65535 || bitmap.GetHauteur() > 65535) return false;
        // A PCX row's byte count, even, is a 16-bit field.
        if (format == NCFormatImage::Pcx && bitmap.GetLargeur() > 65534) return false;
        if (format == NCFormatImage::Tga)
            EncodeTga(bitmap, fichier);
        else
            EncodePcx(bitmap, fichier);
        return true;
    default: break;
    }
    return false;
}
