#pragma once
// Test helper: writes frame films (".lpg") frame by frame, each frame a rectangle of a
// 24-bit picture given top-down in blue-green-red, with the header the readers expect.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/vfw/JpegMemoire.h"
#include "scene/films/FilmImages.h"

class EcritureFilmImages {
public:
    explicit EcritureFilmImages(const std::string& chemin) : m_f(std::fopen(chemin.c_str(), "wb")) {}
    ~EcritureFilmImages() { Ferme(); }
    void Ferme()
    {
        if (m_f) std::fclose(m_f);
        m_f = nullptr;
    }
    // A frame of l × h pixels of one colour at (x, y), with its flags word.
    void Ajoute(int x, int y, int l, int h, uint32_t drapeaux, BYTE b, BYTE g, BYTE r)
    {
        std::vector<BYTE> pixels(size_t(PasLigne24(l)) * size_t(h));
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < l; ++i) {
                BYTE* p = pixels.data() + size_t(j) * size_t(PasLigne24(l)) + 3 * size_t(i);
                p[0] = b, p[1] = g, p[2] = r;
            }
        std::vector<BYTE> jpeg;
        CompresseJpeg(pixels.data(), l, h, size_t(PasLigne24(l)), false, 95, jpeg);
        AjouteBrut(x, y, l, h, drapeaux, jpeg);
    }
    // A frame with the given bytes as its JPEG stream.
    void AjouteBrut(int x, int y, int l, int h, uint32_t drapeaux, const std::vector<BYTE>& jpeg)
    {
        const long ici = std::ftell(m_f);
        const int32_t champs[8] = {32, int32_t(m_nPrecedente), int32_t(jpeg.size()), int32_t(drapeaux), x, y, l, h};
        for (int32_t v : champs)
            for (int i = 0; i < 4; ++i) std::fputc(int((uint32_t(v) >> (8 * i)) & 0xFF), m_f);
        std::fwrite(jpeg.data(), 1, jpeg.size(), m_f);
        m_nPrecedente = ici;
    }

private:
    FILE* m_f;
    long m_nPrecedente = 0;
};
