/*
 * Walks the installed video compressors and hands out one at a time. Counting, naming and opening
 * all go through Parcourt, so the same index means the same compressor as long as the installed
 * set is unchanged. A successful search leaves m_bOccupe set, and further walks yield 0 until
 * Libere clears it.
 */
#include "scene/films/NCCompressor.h"

#include <string>

#include "platform/win32/WinCodePage.h"

NCCompressor::NCCompressor(std::function<bool()> cadreOccupe) : m_cadreOccupe(std::move(cadreOccupe)) {}

NCCompressor::~NCCompressor() = default;

bool NCCompressor::TesteCompresseur(const ICINFO& info, HIC hic, const BITMAPINFOHEADER* format)
{
    if (info.fccType != ICTYPE_VIDEO) return false;
    if (format) {
        const auto* b = reinterpret_cast<const BITMAPINFO*>(format);
        if (ICCompressQuery(hic, b, nullptr) != ICERR_OK || ICDecompressQuery(hic, b, nullptr) != ICERR_OK)
            return false;
    }
    // The call asks whether the compressor has a configuration dialog; that answer decides
    // acceptance.
    return ICQueryConfigure(hic) == ICERR_OK;
}

// With three accepted compressors, n = 1 returns 2 and keeps the second open, while n = -1 matches
// none and returns 3.
int NCCompressor::Parcourt(int n, HIC* garde, ICINFO* info)
{
    Verrouille();
    if (m_bOccupe || (m_cadreOccupe && m_cadreOccupe())) {
        Deverrouille();
        return 0;
    }
    // The library is asked for a compressor of the catalogue's test format first, as the
    // walk has always done; the answer is not used.
    BITMAPINFOHEADER essai{};
    essai.biSize = sizeof essai;
    essai.biPlanes = 1;
    essai.biBitCount = 8;
    essai.biCompression = BI_RGB;
    essai.biClrUsed = 256;
    essai.biClrImportant = 256;
    if (HIC trouve = ICLocate(ICTYPE_VIDEO, 0, &essai, nullptr, ICMODE_COMPRESS)) ICClose(trouve);
    int compte = 0;
    ICINFO i{};
    for (DWORD k = 0; ICInfo(ICTYPE_VIDEO, k, &i); ++k) {
        HIC hic = ICOpen(ICTYPE_VIDEO, i.fccHandler, ICMODE_COMPRESS);
        if (!hic) continue;
        // Raised before the test and lowered after closing; the early return for the wanted
        // compressor skips the lowering, which is what reserves it.
        m_bOccupe = true;
        if (TesteCompresseur(i, hic, nullptr)) {
            if (compte == n) {
                *garde = hic;
                if (info) *info = i;
                Deverrouille();
                return compte + 1;
            }
            ++compte;
        }
        ICClose(hic);
        m_bOccupe = false;
    }
    Deverrouille();
    return compte;
}

int NCCompressor::CompteCompresseurs() { return Parcourt(-1, nullptr, nullptr); }

void NCCompressor::GetNomCompresseur(int n, CString& nom, bool& trouve)
{
    nom.Empty();
    trouve = false;
    if (n < 0) return;
    HIC hic = nullptr;
    Parcourt(n, &hic, nullptr);
    // The handle stays null both for an index past the end and for a busy catalogue, and then
    // there is nothing to free.
    if (!hic) return;
    ICINFO info{};
    if (ICGetInfo(hic, &info, sizeof info) > 0) {
        std::string texte = WideVersCp1252(info.szDescription);
        if (texte.size() > 255) texte.resize(255);
        nom = texte.c_str();
        trouve = true;
    }
    ICClose(hic);
    // Needed even when the description could not be read, or the catalogue would stay busy.
    Libere();
}

bool NCCompressor::OuvreCompresseur(int n, HIC& hic, ICINFO& info, BITMAPINFOHEADER*& format, bool& configurable)
{
    hic = nullptr;
    format = nullptr;
    configurable = false;
    if (n < 0) return false;
    Parcourt(n, &hic, nullptr);
    if (!hic) return false;
    ICGetInfo(hic, &info, sizeof info);
    configurable = ICQueryConfigure(hic) == ICERR_OK;
    return true;
}

// Only the flag is cleared; the handle has to be closed separately.
void NCCompressor::Libere(void*)
{
    Verrouille();
    m_bOccupe = false;
    Deverrouille();
}
