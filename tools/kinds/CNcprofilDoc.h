#pragma once
// The older text profile (".ncp" before profiles became chapter files): one geometric item a
// line in an APT-like notation ("LH/", "LV/", "LA/", "LP/", "LT/", "CI/", "FI/"), intersected
// item after item into a contour of points and arcs, which converts into a tool profile.
#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

class NCProfilEvolue;

// One line of an older profile file. Angles are read in degrees and held in radians.
class CGeoItem {
public:
    enum {
        HORIZONTALE = 1, // "LH/" y
        VERTICALE = 2,   // "LV/" x
        LIGNE = 3,       // "LA/" x, y, a or "LP/" x1, y1, x2, y2
        CERCLE = 4,      // "CI/" x, y, r, sense
        CONGE = 5,       // "FI/" r
        TANGENTE = 6,    // "LT/" a
    };

    explicit CGeoItem(const CString& texte = CString());

    // Parses the stored text (an optional "(choice,cutting,tolerance)" suffix first); false
    // when the keyword is unknown or one of its values does not parse.
    bool Analyse();
    // Stores and parses a new text; the old text is put back when it does not parse.
    bool SetTexte(const CString& texte);

    bool IsLigne() const
    {
        return m_nType == HORIZONTALE || m_nType == VERTICALE || m_nType == LIGNE || m_nType == TANGENTE;
    }
    // The point the line passes through: (0, y) for "LH/", (x, 0) for "LV/".
    void GetPointLigne(double& x, double& y) const;

    CString m_sTexte;
    int m_nIndex = 0;
    int m_nType = 0;
    bool m_bValide = false;
    double m_x = 0.0, m_y = 0.0;
    double m_x2 = 0.0, m_y2 = 0.0;
    double m_dx = 0.0, m_dy = 0.0;
    double m_angle = 0.0;
    double m_rayon = 0.0;
    // 1 clockwise, 2 counter-clockwise.
    int m_nSens = 0;
    int m_nChoix = 1;
    int m_nCoupant = 0;
    double m_dTolerance = 0.01;
    // A computed fillet: its centre and sweep in radians.
    double m_zx = 0.0, m_zy = 0.0;
    double m_dBalayage = 0.0;
};

// One element of the computed contour: a point (the end of a segment) or an arc starting at
// the end of the element before it (centre, positive sweep in degrees, sense).
struct CProfilItem {
    CGeoItem* m_pItem = nullptr;
    int m_nType = 0;
    double m_x = 0.0, m_y = 0.0;
    double m_dBalayage = 0.0;
    int m_nSens = 0;
};

class CNcprofilDoc {
public:
    CNcprofilDoc();

    // Reads the file line by line until a line does not parse; false when it cannot be opened.
    bool LitFichier(const CString& chemin);
    // Inserts at index, or appends when index < 0; the items are renumbered.
    void AjouteGeoItem(std::unique_ptr<CGeoItem> item, int index);
    void Vide();
    int GetNombreGeoItems() const { return int(m_items.size()); }
    CGeoItem* GetGeoItem(int index);

    void CalculeProfil();
    // Kind 1 converts the contour into the target profile; other kinds write files and are
    // not handled here (false).
    bool Exporte(NCProfilEvolue& cible, int type) const;
    // The file forms of the contour at chemin, written whole or not at all: 2 a point list,
    // 3 a segment list (the ".too" point file), 4 the profile of revolution and 5 the flat
    // outline as ASCII STL; arcs cut into chords by their item's tolerance. False when the
    // kind is none of them or the file cannot be written.
    bool Exporte(const CString& chemin, int type) const;
    // The view matrix the STL forms go through: kinds 2 to 5 turn the plane, any other kind
    // is the identity.
    void SetVue(int type);
    void Transforme(double& x, double& y, double& z) const;

    const std::vector<CProfilItem>& GetContour() const { return m_contour; }
    bool IsContourValide() const { return m_bContourValide; }
    void GetBoite(double& xmin, double& ymin, double& xmax, double& ymax) const;
    bool m_bConges = true;

private:
    // Adds the contour elements of `courant` ending on `suivant` from the current point;
    // false when they do not meet.
    bool Intersecte(CGeoItem& courant, CGeoItem& suivant, double& px, double& py);
    // The fillet item between two items; adjusts the last contour element and the current
    // point and gives the fillet's centre, sweep and sense to the item.
    bool Conge(CGeoItem& conge, CGeoItem& avant, CGeoItem& apres, double& px, double& py);
    void AjoutePointContour(CGeoItem* item, double x, double y);
    // Index of the next item after j (fillets skipped) that meets j, -1 when none does.
    int ChercheSuivant(int j, double& px, double& py);
    void Renumerote();
    void CalculeBoite();

    std::vector<std::unique_ptr<CGeoItem>> m_items;
    std::vector<CProfilItem> m_contour;
    CGeoItem m_axe;
    CGeoItem m_vide;
    double m_xmin = 10000.0, m_ymin = 10000.0, m_xmax = -10000.0, m_ymax = -10000.0;
    bool m_bContourValide = false;
    double m_vue[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};
