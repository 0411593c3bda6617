// The compressors of the video library (Motion-JPEG and full frames), their messages, the
// compression sequences of the film writers and the frame decoders of the film readers.
#include <algorithm>
#include <cstring>

#include "platform/vfw/AviInterne.h"
#include "platform/vfw/JpegMemoire.h"

// An open handle remembers just its handler code and mode; ICSendMessage looks the handler up in
// the table again for each message.
struct NCCompresseurOuvert {
    FOURCC handler;
    UINT mode;
};

// The reader keeps one decoded frame and reuses its buffers from call to call, so a pointer given
// by AVIStreamGetFrame shows the newest frame decoded and dies with the reader.
struct NCLecteurImagesAvi {
    PAVISTREAM flux = nullptr;
    BITMAPINFOHEADER format{}; // of the stream's samples
    std::vector<BYTE> image;   // the 24-bit bottom-up frame: header, then rows
    // -1 while the image holds no complete frame.
    LONG derniere = -1;        // the sample the image holds
    std::vector<BYTE> echantillon;
};

namespace {

struct Compresseur {
    // Must be in capitals: Trouve folds the code it is given, not the one in the table.
    FOURCC handler;
    const wchar_t* nom;
    const wchar_t* description;
    DWORD drapeaux;
    bool qualiteReglable;
};

// The compressors, in the order the catalogue lists them.
constexpr Compresseur COMPRESSEURS[] = {
    {FOURCC_MJPG, L"MJPG", L"Motion JPEG (libjpeg)", VIDCF_QUALITY, true},
    {FOURCC_DIB, L"DIB", L"Full frames (uncompressed)", 0, false},
};
constexpr int QUALITE_PAR_DEFAUT = 75;

// State of one compression run, owned by the COMPVARS through lpState. lpbiOut points into it and
// the frames returned lie in donnees, so both end with ICSeqCompressFrameEnd.
struct SequenceCompression {
    BITMAPINFOHEADER entree{};
    BITMAPINFO sortie{};
    std::vector<BYTE> donnees;
    int qualite = QUALITE_PAR_DEFAUT;
};

// Folds the four characters one byte at a time, the lowest byte being the first character: 'm'
// (0x6D) becomes 'M' (0x4D), while digits and spaces pass unchanged.
FOURCC Majuscules(FOURCC f)
{
    FOURCC r = 0;
    for (int i = 0; i < 4; ++i) {
        BYTE c = BYTE(f >> (8 * i));
        if (c >= 'a' && c <= 'z') c = BYTE(c - 'a' + 'A');
        r |= FOURCC(c) << (8 * i);
    }
    return r;
}

const Compresseur* Trouve(FOURCC handler)
{
    for (const Compresseur& c : COMPRESSEURS)
        if (Majuscules(handler) == c.handler) return &c;
    return nullptr;
}

// Negating 0x80000000 overflows a LONG, so an unchecked header has to go through TailleValable
// first.
LONG Hauteur(const BITMAPINFOHEADER& b) { return b.biHeight < 0 ? -b.biHeight : b.biHeight; }

// The lowest LONG is refused before Hauteur is called, as it has no positive counterpart. The
// bounds on both sides also keep the size computations made later from these headers small.
bool TailleValable(const BITMAPINFOHEADER& b)
{
    return b.biSize >= sizeof(BITMAPINFOHEADER) && b.biWidth > 0 && b.biWidth <= AVI_COTE_MAXIMUM &&
           b.biHeight != LONG(0x80000000) && b.biHeight != 0 && Hauteur(b) <= AVI_COTE_MAXIMUM;
}

bool IsDib24(const BITMAPINFOHEADER& b) { return TailleValable(b) && b.biCompression == BI_RGB && b.biBitCount == 24; }

// The frame format a compressor gives for an input it takes.
BITMAPINFOHEADER FormatCompresse(const Compresseur& c, const BITMAPINFOHEADER& entree)
{
    BITMAPINFOHEADER s{};
    s.biSize = sizeof s;
    s.biWidth = entree.biWidth;
    // A JPEG has no bottom-up form, so its height is given as positive. Full frames are copied
    // untouched and keep the sign, which tells the order of their rows.
    s.biHeight = c.handler == FOURCC_MJPG ? Hauteur(entree) : entree.biHeight;
    s.biPlanes = 1;
    s.biBitCount = 24;
    s.biCompression = c.handler == FOURCC_MJPG ? FOURCC_MJPG : BI_RGB;
    // For Motion-JPEG this is the size of the unpacked pixels without row padding; the real length
    // of a frame comes from ICSeqCompressFrame. Full frames count whole DIB rows: 5 pixels make 15
    // bytes, padded to 16.
    s.biSizeImage = c.handler == FOURCC_MJPG ? DWORD(entree.biWidth) * DWORD(Hauteur(entree)) * 3
                                             : TailleLigneDIB(entree.biWidth, 24) * DWORD(Hauteur(entree));
    return s;
}

bool IsFormatDe(const Compresseur& c, const BITMAPINFOHEADER& b)
{
    if (!TailleValable(b)) return false;
    if (c.handler == FOURCC_MJPG) return Majuscules(b.biCompression) == FOURCC_MJPG;
    return b.biCompression == BI_RGB && b.biBitCount == 24;
}

const BITMAPINFOHEADER* EnTete(DWORD_PTR p) { return reinterpret_cast<const BITMAPINFOHEADER*>(p); }

// Input must be 24-bit uncompressed for either compressor. A null output asks about the input
// alone, which is how the format queries and the chooser use it.
LRESULT RequeteCompression(const Compresseur& c, const BITMAPINFOHEADER* entree, const BITMAPINFOHEADER* sortie)
{
    if (!entree || !IsDib24(*entree)) return ICERR_BADFORMAT;
    if (!sortie) return ICERR_OK;
    const BITMAPINFOHEADER attendu = FormatCompresse(c, *entree);
    const bool pareil = Majuscules(sortie->biCompression) == attendu.biCompression &&
                        sortie->biWidth == attendu.biWidth && Hauteur(*sortie) == Hauteur(attendu);
    return pareil ? ICERR_OK : ICERR_BADFORMAT;
}

// The reverse of RequeteCompression: the input must be the compressor's own format and the output,
// if given, a 24-bit DIB of the same size. Either row order is accepted, since heights are
// compared without their sign.
LRESULT RequeteDecompression(const Compresseur& c, const BITMAPINFOHEADER* entree, const BITMAPINFOHEADER* sortie)
{
    if (!entree || !IsFormatDe(c, *entree)) return ICERR_BADFORMAT;
    if (!sortie) return ICERR_OK;
    const bool pareil = IsDib24(*sortie) && sortie->biWidth == entree->biWidth && Hauteur(*sortie) == Hauteur(*entree);
    return pareil ? ICERR_OK : ICERR_BADFORMAT;
}

// Cuts the text to n - 1 characters and always ends it with a zero, so n must be at least 1: a
// field of 16 takes 15 characters.
void CopieTexte(WCHAR* cible, size_t n, const wchar_t* source)
{
    size_t i = 0;
    for (; i + 1 < n && source[i]; ++i) cible[i] = source[i];
    cible[i] = 0;
}

void RemplitInfo(const Compresseur& c, ICINFO& info)
{
    std::memset(&info, 0, sizeof info);
    info.dwSize = sizeof info;
    info.fccType = ICTYPE_VIDEO;
    info.fccHandler = c.handler;
    info.dwFlags = c.drapeaux;
    info.dwVersion = 1;
    info.dwVersionICM = 0x0104;
    CopieTexte(info.szName, 16, c.nom);
    CopieTexte(info.szDescription, 128, c.description);
    CopieTexte(info.szDriver, 128, L"orvanix");
}

// When set, replaces the whole choice made by ICCompressorChoose.
NCCrochetChoixCompresseur g_choixCompresseur = nullptr;

} // namespace

// Here the second argument is a rank in the table, not a handler code: a caller lists the
// compressors by counting up from 0 until FALSE comes back.
BOOL ICInfo(FOURCC type, FOURCC index, ICINFO* info)
{
    if (!info || (type != 0 && Majuscules(type) != Majuscules(ICTYPE_VIDEO))) return FALSE;
    if (index >= std::size(COMPRESSEURS)) return FALSE;
    RemplitInfo(COMPRESSEURS[index], *info);
    return TRUE;
}

// The handle is allocated here and has to be given back through ICClose. A type of 0 stands for
// video.
HIC ICOpen(FOURCC type, FOURCC handler, UINT mode)
{
    if (type != 0 && Majuscules(type) != Majuscules(ICTYPE_VIDEO)) return nullptr;
    const Compresseur* c = Trouve(handler);
    if (!c || mode < ICMODE_COMPRESS || mode > ICMODE_QUERY) return nullptr;
    return new NCCompresseurOuvert{c->handler, mode};
}

HIC ICLocate(FOURCC type, FOURCC handler, const BITMAPINFOHEADER* entree, const BITMAPINFOHEADER* sortie, WORD mode)
{
    if (type != 0 && Majuscules(type) != Majuscules(ICTYPE_VIDEO)) return nullptr;
    for (const Compresseur& c : COMPRESSEURS) {
        // A handler of 0 lets each compressor be tried in table order; otherwise just the one it
        // names is tried, and an unknown code matches none.
        if (handler && Trouve(handler) != &c) continue;
        // Any mode other than ICMODE_DECOMPRESS is tested as a compression; ICOpen then refuses
        // modes outside its range.
        const LRESULT r =
            mode == ICMODE_DECOMPRESS ? RequeteDecompression(c, entree, sortie) : RequeteCompression(c, entree, sortie);
        if (r == ICERR_OK) return ICOpen(ICTYPE_VIDEO, c.handler, mode);
    }
    return nullptr;
}

LRESULT ICGetInfo(HIC hic, ICINFO* info, DWORD taille)
{
    return ICSendMessage(hic, ICM_GETINFO, DWORD_PTR(info), taille);
}

// Single entry point for the messages. The meaning of p1 and p2 depends on the message, and the
// pointers they carry are used as they come, so their types must match it.
LRESULT ICSendMessage(HIC hic, UINT message, DWORD_PTR p1, DWORD_PTR p2)
{
    const Compresseur* c = hic ? Trouve(hic->handler) : nullptr;
    if (!c) return ICERR_BADPARAM;
    switch (message) {
    case ICM_GETINFO: {
        // The result is the number of bytes written, so 0 means that nothing was filled in.
        if (!p1 || p2 < sizeof(ICINFO)) return 0;
        RemplitInfo(*c, *reinterpret_cast<ICINFO*>(p1));
        return sizeof(ICINFO);
    }
    case ICM_COMPRESS_GET_FORMAT: {
        const BITMAPINFOHEADER* entree = EnTete(p1);
        if (RequeteCompression(*c, entree, nullptr) != ICERR_OK) return ICERR_BADFORMAT;
        // Without a place for the output the answer is the size to allocate; with one it is
        // ICERR_OK. Callers must tell the two uses apart by what they passed.
        if (!p2) return sizeof(BITMAPINFOHEADER);
        const BITMAPINFOHEADER s = FormatCompresse(*c, *entree);
        std::memcpy(reinterpret_cast<void*>(p2), &s, sizeof s);
        return ICERR_OK;
    }
    case ICM_COMPRESS_QUERY: return RequeteCompression(*c, EnTete(p1), EnTete(p2));
    case ICM_DECOMPRESS_GET_FORMAT: {
        const BITMAPINFOHEADER* entree = EnTete(p1);
        if (RequeteDecompression(*c, entree, nullptr) != ICERR_OK) return ICERR_BADFORMAT;
        if (!p2) return sizeof(BITMAPINFOHEADER);
        BITMAPINFOHEADER s{};
        s.biSize = sizeof s;
        s.biWidth = entree->biWidth;
        // Decoded frames are announced bottom-up whatever the order of the input.
        s.biHeight = Hauteur(*entree);
        s.biPlanes = 1;
        s.biBitCount = 24;
        s.biCompression = BI_RGB;
        s.biSizeImage = TailleLigneDIB(s.biWidth, 24) * DWORD(s.biHeight);
        std::memcpy(reinterpret_cast<void*>(p2), &s, sizeof s);
        return ICERR_OK;
    }
    case ICM_DECOMPRESS_QUERY: return RequeteDecompression(*c, EnTete(p1), EnTete(p2));
    case ICM_CONFIGURE:
        // The quality, the one setting, is given through the compression settings (lQ): the
        // query tells whether it counts; there is no dialog of the compressor's own.
        if (LONG(p1) == -1 && (p2 & ICMF_CONFIGURE_QUERY)) return c->qualiteReglable ? ICERR_OK : ICERR_UNSUPPORTED;
        return ICERR_UNSUPPORTED;
    default: return ICERR_UNSUPPORTED;
    }
}

LRESULT ICClose(HIC hic)
{
    delete hic;
    return ICERR_OK;
}

BOOL ICSeqCompressFrameStart(COMPVARS* c, const BITMAPINFO* entree)
{
    if (!c || c->cbSize != LONG(sizeof(COMPVARS)) || !c->hic || !entree) return FALSE;
    // Ends a run still under way. lpState must therefore be null or come from an earlier start,
    // because whatever it points to is deleted.
    ICSeqCompressFrameEnd(c);
    if (ICCompressQuery(c->hic, entree, nullptr) != ICERR_OK) return FALSE;
    auto* s = new SequenceCompression;
    s->entree = entree->bmiHeader;
    ICCompressGetFormat(c->hic, entree, &s->sortie);
    // lQ counts in hundredths of the JPEG scale: 7500 gives 75, and 12000 is first brought down to
    // 10000 and gives 100. The default keeps QUALITE_PAR_DEFAUT.
    if (c->lQ != ICQUALITY_DEFAULT) s->qualite = std::clamp<LONG>(c->lQ, ICQUALITY_LOW, ICQUALITY_HIGH) / 100;
    c->lpState = s;
    c->cbState = LONG(sizeof *s);
    c->lpbiOut = &s->sortie;
    c->lFrame = 0;
    c->lKeyCount = 0;
    return TRUE;
}

// Needs a successful ICSeqCompressFrameStart. The bytes returned belong to the sequence and are
// overwritten by the next frame, so the caller must write or copy them before then and not free
// them.
void* ICSeqCompressFrame(COMPVARS* c, UINT, void* bits, BOOL* cle, LONG* taille)
{
    // Cleared first, so that a failure leaves no key frame and a length of 0.
    if (cle) *cle = FALSE;
    if (taille) *taille = 0;
    auto* s = c ? static_cast<SequenceCompression*>(c->lpState) : nullptr;
    const Compresseur* compresseur = s && c->hic ? Trouve(c->hic->handler) : nullptr;
    if (!compresseur || !bits) return nullptr;
    const BITMAPINFOHEADER& e = s->entree;
    const size_t pas = TailleLigneDIB(e.biWidth, 24);
    const BYTE* pixels = static_cast<const BYTE*>(bits);
    if (compresseur->handler == FOURCC_MJPG) {
        if (!CompresseJpeg(pixels, e.biWidth, Hauteur(e), pas, e.biHeight > 0, s->qualite, s->donnees)) return nullptr;
    } else {
        // bits must hold every padded row: a frame 5 wide and 4 high is read as 16 * 4 = 64 bytes.
        s->donnees.assign(pixels, pixels + pas * size_t(Hauteur(e)));
    }
    // Every frame of these compressors stands alone.
    if (cle) *cle = TRUE;
    if (taille) *taille = LONG(s->donnees.size());
    ++c->lFrame;
    return s->donnees.data();
}

// Can be called again without harm, since the pointers are reset. The compressor stays open;
// ICCompressorFree deals with it.
void ICSeqCompressFrameEnd(COMPVARS* c)
{
    if (!c) return;
    delete static_cast<SequenceCompression*>(c->lpState);
    c->lpState = nullptr;
    c->cbState = 0;
    c->lpbiOut = nullptr;
}

void ICCompressorFree(COMPVARS* c)
{
    if (!c) return;
    // The sequence goes before the handle it was started with.
    ICSeqCompressFrameEnd(c);
    if ((c->dwFlags & ICMF_COMPVARS_VALID) && c->hic) ICClose(c->hic);
    c->hic = nullptr;
    c->dwFlags &= ~ICMF_COMPVARS_VALID;
}

void SetCrochetChoixCompresseur(NCCrochetChoixCompresseur crochet) { g_choixCompresseur = crochet; }

BOOL ICCompressorChoose(HWND parent, UINT drapeaux, const void* entree, void*, COMPVARS* c, LPSTR titre)
{
    if (!c || c->cbSize != LONG(sizeof(COMPVARS))) return FALSE;
    const auto* format = static_cast<const BITMAPINFO*>(entree);
    if (g_choixCompresseur) return g_choixCompresseur(parent, drapeaux, format, c, titre);
    for (const Compresseur& k : COMPRESSEURS) {
        // The first compressor that takes the input wins; with no format given, that is the first
        // of the table.
        if (format && RequeteCompression(k, &format->bmiHeader, nullptr) != ICERR_OK) continue;
        c->hic = ICOpen(ICTYPE_VIDEO, k.handler, ICMODE_COMPRESS);
        c->fccType = ICTYPE_VIDEO;
        c->fccHandler = k.handler;
        c->lQ = ICQUALITY_DEFAULT;
        c->lKey = 0;
        c->lDataRate = 0;
        c->dwFlags |= ICMF_COMPVARS_VALID;
        return TRUE;
    }
    return FALSE;
}

// The size is tested first because format may lie in a shorter buffer, whose fields could not all
// be read.
bool IsFormatVideoDecodable(const BITMAPINFOHEADER& format, size_t tailleFormat)
{
    if (tailleFormat < sizeof(BITMAPINFOHEADER)) return false;
    for (const Compresseur& c : COMPRESSEURS)
        if (IsFormatDe(c, format)) return true;
    return false;
}

PGETFRAME AVIStreamGetFrameOpen(PAVISTREAM flux, const BITMAPINFOHEADER* voulu)
{
    if (!flux || flux->info.fccType != streamtypeVIDEO || flux->format.size() < sizeof(BITMAPINFOHEADER))
        return nullptr;
    BITMAPINFOHEADER format;
    // Copied out because the stream keeps its format as plain bytes, with no BITMAPINFOHEADER
    // object in them.
    std::memcpy(&format, flux->format.data(), sizeof format);
    if (!IsFormatVideoDecodable(format, flux->format.size())) return nullptr;
    // The caller may ask for the 24-bit frames it gets anyway (or pass 1 for the best one).
    if (voulu && voulu != reinterpret_cast<const BITMAPINFOHEADER*>(1) &&
        (voulu->biBitCount != 24 || voulu->biCompression != BI_RGB))
        return nullptr;
    auto* l = new NCLecteurImagesAvi;
    l->flux = flux;
    l->format = format;
    BITMAPINFOHEADER sortie{};
    sortie.biSize = sizeof sortie;
    sortie.biWidth = format.biWidth;
    sortie.biHeight = Hauteur(format);
    sortie.biPlanes = 1;
    sortie.biBitCount = 24;
    sortie.biCompression = BI_RGB;
    sortie.biSizeImage = TailleLigneDIB(sortie.biWidth, 24) * DWORD(sortie.biHeight);
    // The size is fixed for the life of the reader, so the image never moves between frames.
    l->image.assign(sizeof sortie + sortie.biSizeImage, 0);
    std::memcpy(l->image.data(), &sortie, sizeof sortie);
    // The reader holds its own reference, dropped in AVIStreamGetFrameClose; the caller may
    // release the stream in the meantime.
    AVIStreamAddRef(flux);
    return l;
}

// Gives a packed DIB, header then rows, owned by the reader. With sample sizes 900, 0, 0, position
// 2 steps back to sample 0, and asking for position 1 afterwards returns the image without
// decoding again.
void* AVIStreamGetFrame(PGETFRAME l, LONG position)
{
    if (!l || position < 0 || size_t(position) >= l->flux->echantillons.size()) return nullptr;
    // An empty sample holds the frame before it.
    LONG source = position;
    while (source >= 0 && l->flux->echantillons[size_t(source)].taille == 0) --source;
    // Empty samples at the start of the film have no frame to repeat.
    if (source < 0) return nullptr;
    if (source == l->derniere) return l->image.data();
    // Forgotten before the work starts: a read or decoding that fails halfway may leave a mixed
    // image, which must not be served later as a finished frame.
    l->derniere = -1;
    if (!LitEchantillonAvi(*l->flux, source, l->echantillon)) return nullptr;
    const BITMAPINFOHEADER& f = l->format;
    const LONG hauteur = Hauteur(f);
    const size_t pas = TailleLigneDIB(f.biWidth, 24);
    BYTE* pixels = l->image.data() + sizeof(BITMAPINFOHEADER);
    if (f.biCompression == BI_RGB) {
        // A short sample is refused before the copy, which reads all its rows.
        if (l->echantillon.size() < pas * size_t(hauteur)) return nullptr;
        for (LONG y = 0; y < hauteur; ++y) {
            // Top-down samples are turned over: with a height of 3, row 0 goes to row 2.
            const LONG ligne = f.biHeight > 0 ? y : hauteur - 1 - y;
            std::memcpy(pixels + size_t(ligne) * pas, l->echantillon.data() + size_t(y) * pas, pas);
        }
    } else if (!DecompresseJpeg(l->echantillon.data(), l->echantillon.size(), f.biWidth, hauteur, pixels, pas, true)) {
        return nullptr;
    }
    l->derniere = source;
    return l->image.data();
}

HRESULT AVIStreamGetFrameClose(PGETFRAME l)
{
    if (!l) return AVIERR_BADPARAM;
    // Comes before the delete, as the stream pointer is read from the reader.
    AVIStreamRelease(l->flux);
    delete l;
    return AVIERR_OK;
}
