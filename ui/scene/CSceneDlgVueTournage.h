#pragma once
// The turning view of a stock with a turning state: two angles of the stock (where the cut
// of its display starts and how far it opens) edited in two fields or by dragging the two
// arrows of a small OpenGL dial. Every change goes to the stock at once, so the scene views
// show it; a cancel of the parameters dialog puts back the angles the page started from.
#include "platform/ui/CStatic.h"
#include "platform/ui/CEdit.h"
#include "scene/gl/NCGL.h"
#include "ui/controls/NCPreTranslateDialog.h"
#include "ui/gl/CGLWnd.h"

class NCBrut;
class CSceneDlgVueTournage;

// The dial: a circle, a cross, the first arrow at the first angle, the second at their sum,
// and an arc for each angle. It draws in a fixed frame, whatever the view's zoom or observer.
class NCVueTournageScene : public NCGL {
public:
    void SetBrut(NCBrut* brut) { m_pBrut = brut; }
    NCBrut* GetBrut() const { return m_pBrut; }
    // Both angles (degrees) into the stock.
    void SetAngles(float premier, float second);
    float GetPremier() const;
    float GetSecond() const;

    int Redessine() override;
    bool IsCentreRotation() const override { return false; }
    void InitEtatGL() override;
    void AppliqueVue(bool identite) override;
    void DessineScene() override;
    const float* GetMatriceModele() const override;
    const float* GetMatriceProjection() const override;
    bool GetBoite(NCVecteur3D&, NCVecteur3D&, int) override { return false; }

private:
    void Fleche(float angle, unsigned int nom);
    void Arc(float debut, float fin, float rayon);

    NCBrut* m_pBrut = nullptr;
};

class NCVueTournageCtrl : public CGLWnd {
public:
    explicit NCVueTournageCtrl(CSceneDlgVueTournage* dialogue = nullptr) : m_pDialogue(dialogue) {}
    ~NCVueTournageCtrl() override { DestroyWindow(); }

    NCVueTournageScene& GetScene() override { return m_scene; }
    int GetObjetScene() const override;
    // The angle a dragged arrow takes: a multiple of 45 degrees within 5, else of 30 within
    // 5, else the whole degrees.
    static float Accroche(float angle);
    // The arrow under the cursor drags to it (the first arrow sets the first angle, the
    // second one their difference); true when an arrow was dragged.
    bool Glisse(CPoint point);
    int GetFlecheGlissee() const { return m_nFleche; }

protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    NCVueTournageScene m_scene;
    CSceneDlgVueTournage* m_pDialogue;
    bool m_bBouton = false;
    int m_nFleche = 0;
};

class CSceneDlgVueTournage : public NCPreTranslateDialog {
public:
    enum {
        IDD = 20545,
        IDC_CADRE = 3075,
        IDC_PREMIER = 2665,
        IDC_SECOND = 2666,
    };
    explicit CSceneDlgVueTournage(NCBrut* brut, CWnd* parent = nullptr);
    ~CSceneDlgVueTournage() override;

    // The page as a child of the parameters dialog.
    BOOL Cree(CWnd* parent);
    BOOL OnInitDialog() override;
    // The angles the page started from back into the stock.
    void Annule();
    // The stock's angles into the fields.
    void AfficheAngles();
    NCVueTournageCtrl& GetControle() { return m_controle; }
    float m_fPremier = 0;
    float m_fSecond = 0;

protected:
    void OnKillfocusAngle();
    DECLARE_MESSAGE_MAP()

private:
    NCVueTournageCtrl m_controle;
    CStatic m_imagePremier, m_imageSecond;
    float m_fPremierInitial;
    float m_fSecondInitial;
};
