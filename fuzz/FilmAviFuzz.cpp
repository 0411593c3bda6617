// An AVI film read as the film views read it: its file information, the first video and text
// streams, every frame decoded and every label read.
#include <vector>

#include "fuzz/OutilsFuzz.h"
#include "platform/vfw/WinVfw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin = FichierEntree("film", donnees, taille, ".avi");
    if (chemin.empty()) return 0;
    PAVIFILE fichier = nullptr;
    if (AVIFileOpen(&fichier, chemin.c_str(), OF_READ, nullptr) != AVIERR_OK) return 0;
    AVIFILEINFO info;
    AVIFileInfo(fichier, &info, sizeof info);
    PAVISTREAM video = nullptr, texte = nullptr;
    AVIFileGetStream(fichier, &video, streamtypeVIDEO, 0);
    AVIFileGetStream(fichier, &texte, streamtypeTEXT, 0);
    if (PGETFRAME images = AVIStreamGetFrameOpen(video, nullptr)) {
        for (LONG i = 0; i < AVIStreamLength(video) && i < 64; ++i) AVIStreamGetFrame(images, i);
        AVIStreamGetFrameClose(images);
    }
    std::vector<char> tampon(200);
    for (LONG i = 0; texte && i < AVIStreamLength(texte) && i < 64; ++i)
        AVIStreamRead(texte, i, 1, tampon.data(), LONG(tampon.size()), nullptr, nullptr);
    if (texte) AVIStreamRelease(texte);
    if (video) AVIStreamRelease(video);
    AVIFileRelease(fichier);
    return 0;
}
