// Writes the clip of the add-in's progress window: a sheet flying from one folder to another,
// 12 uncompressed frames on a magenta background (the colour the animation control makes
// transparent). Run by the build into the add-in's data folder.
#include <cmath>
#include <vector>

#include "platform/gdi/InfoDib.h"
#include "platform/vfw/WinVfw.h"

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const LONG L = 160, H = 48;
    const size_t pas = TailleLigneDIB(L, 24);
    PAVIFILE f = nullptr;
    if (AVIFileOpen(&f, argv[1], OF_CREATE | OF_WRITE, nullptr) != AVIERR_OK) return 1;
    COMPVARS c{};
    c.cbSize = sizeof c;
    c.hic = ICOpen(ICTYPE_VIDEO, FOURCC_DIB, ICMODE_COMPRESS);
    c.dwFlags = ICMF_COMPVARS_VALID;
    c.lQ = ICQUALITY_DEFAULT;
    BITMAPINFO entree = InfoDib24(L, H);
    entree.bmiHeader.biSizeImage = DWORD(pas * H);
    BITMAPINFO sortie{};
    // Any step that fails fails the build: the add-in would ship a broken clip.
    bool ok = c.hic && ICCompressGetFormat(c.hic, &entree, &sortie) == ICERR_OK;
    AVISTREAMINFO iv{};
    iv.fccType = streamtypeVIDEO;
    iv.fccHandler = FOURCC_DIB;
    iv.dwScale = 1;
    iv.dwRate = 10;
    iv.rcFrame = {0, 0, L, H};
    PAVISTREAM v = nullptr;
    ok = ok && AVIFileCreateStream(f, &v, &iv) == AVIERR_OK &&
         AVIStreamSetFormat(v, 0, &sortie, sizeof(BITMAPINFOHEADER)) == AVIERR_OK &&
         ICSeqCompressFrameStart(&c, &entree);
    auto px = [&](std::vector<BYTE>& p, int x, int y, int r, int g, int b) {
        if (x < 0 || x >= L || y < 0 || y >= H) return;
        BYTE* q = p.data() + size_t(H - 1 - y) * pas + 3 * size_t(x);
        q[0] = BYTE(b);
        q[1] = BYTE(g);
        q[2] = BYTE(r);
    };
    auto rect = [&](std::vector<BYTE>& p, int x0, int y0, int x1, int y1, int r, int g, int b) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) px(p, x, y, r, g, b);
    };
    const int n = 12;
    for (int k = 0; ok && k < n; ++k) {
        std::vector<BYTE> p(pas * H);
        rect(p, 0, 0, L, H, 255, 0, 255); // background, the colour made transparent
        // two folders
        for (int d : {8, 120}) {
            rect(p, d, 18, d + 32, 42, 200, 160, 40);
            rect(p, d, 14, d + 12, 18, 200, 160, 40);
            rect(p, d + 1, 19, d + 31, 41, 240, 200, 80);
        }
        // the sheet on an arc
        const double t = double(k) / (n - 1);
        const int x = int(24 + t * 104), y = int(24 - 18 * std::sin(t * 3.14159));
        rect(p, x - 7, y - 9, x + 7, y + 9, 40, 40, 40);
        rect(p, x - 6, y - 8, x + 6, y + 8, 255, 255, 255);
        for (int l = -5; l <= 5; l += 3) rect(p, x - 4, y + l, x + 4, y + l + 1, 60, 90, 200);
        BOOL cle = FALSE;
        LONG taille = 0;
        void* d = ICSeqCompressFrame(&c, 0, p.data(), &cle, &taille);
        ok = d && AVIStreamWrite(v, k, 1, d, taille, AVIIF_KEYFRAME, nullptr, nullptr) == AVIERR_OK;
    }
    ICSeqCompressFrameEnd(&c);
    ICCompressorFree(&c);
    if (v) AVIStreamRelease(v);
    AVIFileRelease(f);
    return ok ? 0 : 1;
}
