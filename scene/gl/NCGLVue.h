#pragma once
// A saved view: how a scene is looked at. The observer frame maps scene coordinates to eye
// coordinates (eye = point x rotation + origin), the zoom is half of the visible extent of the
// window's smaller side, and the display reference (1 workshop, 2 machine, 3 table, 4 stock,
// 5 all tables) keeps a frame and zoom of its own.
#include "core/files/NCObjetFile.h"
#include "core/geometry/NCRepere3D.h"
#include "platform/mfc/CString.h"

class NCFile;

class NCGLVue : public NCObjetFile {
public:
    static constexpr int REFERENCES = 9;

    NCGLVue();
    NCGLVue(const NCGLVue& autre);
    NCGLVue& operator=(const NCGLVue& autre) = default;
    ~NCGLVue() override;

    // Copies what the view records, not the per-reference frames and zooms nor the reference frame.
    void Copie(const NCGLVue& autre);
    int Echange(NCFile& fichier) override;
    // Stores the frame and zoom in the current reference's slot and loads those of another;
    // a loaded identity frame or zero zoom marks the view not fitted.
    void ChangeReference(int reference);

    CString m_strNom;
    NCRepere3D m_repereObservateur;
    float m_fZoom = 0.0f;
    bool m_bAjuste = false;
    int m_nReference = 2;
    int m_nIndiceMachine = 0;
    int m_nIndiceTable = 0;
    int m_nIndiceBrut = 0;
    bool m_bSuivreBrut = false;
    int m_nReferenceHead = 1;
    int m_nIndiceCanal = 0;
    int m_nIndiceHead = 0;
    NCRepere3D m_reperesReference[REFERENCES];
    float m_zoomsReference[REFERENCES] = {};
    NCRepere3D m_repereReference;
    NCRepere3D m_repereBase;
};
