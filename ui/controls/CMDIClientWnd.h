#pragma once
// The background of the main window's client area, behind the documents' windows: a plain
// colour, with a picture tiled, centred or stretched over it. Attached to the frame's MDI
// client when the frame is created; the whole area is drawn again on every resize, except
// when tiled (the tiles stay anchored at the top-left corner).
#include <QImage>

#include "platform/ui/CWnd.h"

class CMDIClientWnd : public CWnd {
public:
    enum { MODE_MOSAIQUE = 0, MODE_CENTRE = 1, MODE_ETIRE = 2 };

    CMDIClientWnd();

    // Centred mode, no picture or file, the system's workspace colour.
    void Reinitialise();
    // A bitmap resource; false (no picture then) when it cannot be loaded.
    bool SetImage(UINT idRessource);
    // A picture file; false (the picture before stays) when it cannot be read.
    bool SetFichierImage(const char* chemin);
    void SetCouleurFond(COLORREF couleur);
    void SetMode(int mode);

    int GetMode() const { return m_nMode; }
    COLORREF GetCouleurFond() const { return m_couleur; }
    const CString& GetFichierImage() const { return m_sFichier; }
    bool HasImage() const { return !m_image.isNull(); }
    int GetLargeurImage() const { return m_nLargeur; }
    int GetHauteurImage() const { return m_nHauteur; }
    // The area of that size as it is painted.
    QImage Dessine(int largeur, int hauteur) const;

protected:
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // Paints the client area again, when attached.
    void Repeint();

    QImage m_image;
    COLORREF m_couleur;
    CString m_sFichier;
    int m_nLargeur = 0;
    int m_nHauteur = 0;
    int m_nMode = MODE_CENTRE;
};
