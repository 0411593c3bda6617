#pragma once
// A printer with fixed metrics that records every call, for tests: each character is
// largeurCaractere wide and every text hauteurLigne high (the font height when one is
// selected); texts listed in the failing set cannot be measured.
#include <set>
#include <string>
#include <vector>

#include "platform/print/NCImprimante.h"

class ImprimanteEnregistreuse : public NCImprimante {
public:
    ImprimanteEnregistreuse(int largeur, int hauteur, int largeurCaractere, int hauteurLigne);

    // One text per call, e.g. "TextOut 75 150 L text", "StartPage", "Font Courier 120".
    const std::vector<std::string>& GetAppels() const { return m_appels; }
    // The texts drawn, each as "page x y alignment text".
    const std::vector<std::string>& GetTextes() const { return m_textes; }
    int GetPagesTerminees() const { return m_pagesTerminees; }
    void EchecMesure(const std::string& texte) { m_echecs.insert(texte); }

    int GetDeviceCaps(int index) override;
    bool GetTextExtent(const char* texte, int& largeur, int& hauteur) override;
    void SetTextAlign(int alignement) override { m_alignement = alignement; }
    bool TextOut(int x, int y, const char* texte) override;
    bool SelectFont(const char* nom, int hauteur) override;
    void SelectDefaultFont() override;
    // Recorded as "Image x y width height imageWidth imageHeight"; the picture is kept.
    bool DessineImage(int x, int y, int largeur, int hauteur, const unsigned char* rgb, int largeurImage,
                      int hauteurImage, int pas) override;
    // The last picture drawn, rows of RGB bytes without padding, top row first.
    const std::vector<unsigned char>& GetImage() const { return m_image; }
    int GetLargeurImage() const { return m_largeurImage; }
    int GetHauteurImage() const { return m_hauteurImage; }
    bool StartDoc(const char* nomDocument) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;

private:
    int m_largeur, m_hauteur, m_largeurCaractere, m_hauteurLigne, m_hauteurCourante;
    int m_alignement = TA_LEFT;
    int m_page = 0;
    int m_pagesTerminees = 0;
    std::set<std::string> m_echecs;
    std::vector<std::string> m_appels;
    std::vector<std::string> m_textes;
    std::vector<unsigned char> m_image;
    int m_largeurImage = 0, m_hauteurImage = 0;
};
