#pragma once
// Asks whether a corner between two neighbouring straight pieces becomes a straight cut
// (chamfer, two lengths) or a tangent arc (fillet, a radius); shows the largest values that
// fit, refuses negative or too large values, and remembers the choice in the document.
#include "apps/Kalvex8/NCPBitmapButton.h"
#include "platform/ui/CDialog.h"

namespace kalvex {

class Kalvex8Doc;
struct ParametresChanfrein;

class CChanfreinDlg : public CDialog {
public:
    enum {
        IDD = 149,
        IDC_CHANFREIN = 1070,
        IDC_CONGE = 1071,
        IDC_RAYON = 1073,
        IDC_DISTANCE1 = 1079,
        IDC_DISTANCE2 = 1081,
        IDC_IMAGE_CONGE = 1090,
        IDC_IMAGE_CHANFREIN = 1091,
        IDC_GROUPE_MAX = 1095,
        IDC_RAYON_MAX = 1074,
        IDC_DISTANCE1_MAX = 1093,
        IDC_DISTANCE2_MAX = 1094,
        IDC_OK = 6090,
        IDC_ANNULER = 6089
    };

    explicit CChanfreinDlg(Kalvex8Doc& document, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    bool IsChanfrein() const { return m_chanfrein; }
    float GetRayon() const { return m_rayon; }
    float GetDistance1() const { return m_distance1; }
    float GetDistance2() const { return m_distance2; }
    // The largest lengths and radius that fit the two selected pieces.
    float LongueurSegment1() const;
    float LongueurSegment2() const;
    float RayonMax() const;
    void AfficheChanfrein();
    void AfficheConge();

protected:
    void OnBoutonOK() { OnOK(); }
    void OnBoutonAnnuler() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

private:
    void InitialiseValeurs();
    void EcritNombre(int id, float valeur);
    void EcritMaximum(int id, int cle, float valeur);
    float LitNombre(int id) const;
    float Longueur(int n) const;

    Kalvex8Doc& m_document;
    bool m_chanfrein = false;
    float m_rayon = 0.0f;
    float m_distance1 = 0.0f;
    float m_distance2 = 0.0f;
    NCPBitmapButton m_ok;
    NCPBitmapButton m_annuler;
};

} // namespace kalvex
