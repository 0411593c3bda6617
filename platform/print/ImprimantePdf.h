#pragma once
// A printer that writes a PDF file with cairo: an A4 page of 600 dots an inch. The file
// appears only when the document ends well: pages go to a temporary file beside it that
// then takes its name.
#include <string>

#include "platform/print/NCImprimante.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

class ImprimantePdf : public NCImprimante {
public:
    // The target file, as a Windows-form path.
    explicit ImprimantePdf(const char* chemin);
    ~ImprimantePdf() override;
    ImprimantePdf(const ImprimantePdf&) = delete;
    ImprimantePdf& operator=(const ImprimantePdf&) = delete;

    static constexpr int PointsParPouce = 600;
    static constexpr int Largeur = 4961; // 210 mm
    static constexpr int Hauteur = 7016; // 297 mm

    int GetDeviceCaps(int index) override;
    bool GetTextExtent(const char* texte, int& largeur, int& hauteur) override;
    void SetTextAlign(int alignement) override { m_alignement = alignement; }
    bool TextOut(int x, int y, const char* texte) override;
    bool SelectFont(const char* nom, int hauteur) override;
    void SelectDefaultFont() override;
    bool DessineImage(int x, int y, int largeur, int hauteur, const unsigned char* rgb, int largeurImage,
                      int hauteurImage, int pas) override;
    bool StartDoc(const char* nomDocument) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;

private:
    void AppliquePolice();

    std::string m_cheminHote;
    std::string m_temporaire;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cr = nullptr;
    std::string m_police;
    int m_hauteurPolice;
    int m_alignement = TA_LEFT;
    bool m_pageOuverte = false;
    bool m_pageEcrite = false;
};
