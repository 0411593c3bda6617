#pragma once
// Test helpers: what a batch run filed, read back: the frames of a film and a whole JPEG.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/vfw/WinVfw.h"

// The frames of the film's video stream and its labels, each checked to be the label of its
// frame; -1 when the film does not open or a stream is missing.
inline int ImagesFilm(const std::string& chemin)
{
    AVIFileInit();
    PAVIFILE fichier = nullptr;
    int images = -1;
    if (AVIFileOpen(&fichier, chemin.c_str(), OF_READ, nullptr) == AVIERR_OK) {
        PAVISTREAM video = nullptr, texte = nullptr;
        if (AVIFileGetStream(fichier, &video, streamtypeVIDEO, 0) == AVIERR_OK &&
            AVIFileGetStream(fichier, &texte, streamtypeTEXT, 0) == AVIERR_OK &&
            AVIStreamLength(video) == AVIStreamLength(texte)) {
            images = int(AVIStreamLength(video));
            for (LONG i = 0; i < images; ++i) {
                char libelle[64] = {};
                LONG octets = 0;
                AVIStreamRead(texte, i, 1, libelle, sizeof libelle - 1, &octets, nullptr);
                char attendu[32];
                std::snprintf(attendu, sizeof attendu, "frame%4d,", int(i));
                if (std::string(libelle).rfind(attendu, 0) != 0) images = -1;
            }
        }
        if (video) AVIStreamRelease(video);
        if (texte) AVIStreamRelease(texte);
        AVIFileRelease(fichier);
    }
    AVIFileExit();
    return images;
}

inline bool IsJpegEntier(const std::string& octets)
{
    return octets.size() > 4 && uint8_t(octets[0]) == 0xFF && uint8_t(octets[1]) == 0xD8 &&
           uint8_t(octets[octets.size() - 2]) == 0xFF && uint8_t(octets.back()) == 0xD9;
}
