#pragma once
// The application's one catalogue of video compressors for films: it lists, names and opens
// the compressors of the video library that take part in films (type "vidc", and a quality
// that can be set), numbered in the library's order. Every operation runs under the
// object's lock, and while a compressor it opened is in use (until Libere), or while the
// main frame runs one of its long operations, the catalogue answers nothing.
#include <functional>

#include "core/system/NCObjetCritical.h"
#include "platform/mfc/CString.h"
#include "platform/vfw/WinVfw.h"

class NCCompressor : public NCObjetCritical {
public:
    // cadreOccupe: true while the main frame runs a long operation (none: never).
    explicit NCCompressor(std::function<bool()> cadreOccupe = {});
    ~NCCompressor() override;

    // Accepts a compressor of type "vidc" whose quality can be set; given a format, only when
    // it both compresses and decompresses it.
    static bool TesteCompresseur(const ICINFO& info, HIC hic, const BITMAPINFOHEADER* format);

    int CompteCompresseurs();
    // The description of the n-th accepted compressor (at most 255 bytes); empty and found
    // false when there is none.
    void GetNomCompresseur(int n, CString& nom, bool& trouve);
    // Opens the n-th accepted compressor for compression and leaves it open for the caller,
    // who closes the handle; the catalogue stays busy until Libere. The format is set to
    // none; configurable tells whether its quality can be set. True when found.
    bool OuvreCompresseur(int n, HIC& hic, ICINFO& info, BITMAPINFOHEADER*& format, bool& configurable);
    // Ends the use of the compressor opened (the argument is not used).
    void Libere(void* inutilise = nullptr);

    bool IsOccupe() const { return m_bOccupe; }

private:
    // Walks the accepted compressors under the lock and stops at the n-th (n >= 0), kept open
    // in *garde; the number walked. 0 when the catalogue answers nothing.
    int Parcourt(int n, HIC* garde, ICINFO* info);

    std::function<bool()> m_cadreOccupe;
    bool m_bOccupe = false;
};
