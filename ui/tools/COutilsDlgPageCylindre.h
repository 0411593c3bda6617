#pragma once
// The base of the holder and extension pages of the milling and other-tools sets: the part
// is none, a cylinder (plain or conical, one class told apart by its chamfer flag) or a body
// from a 2-D or 3-D CAD file, chosen by radios, with the sub-dialog of the kind at the left.
#include "ui/tools/COutilsDlgPageFormes.h"

class CMiseEnPositionDlg;
class NCOutilCAO2D;

class COutilsDlgPageCylindre : public COutilsDlgPageFormes {
public:
    struct Controles {
        int groupe, aucun, cylindrique, conique, cache, cao2d, cao3d, cadre, cadrePosition;
    };
    enum { FORME_CAO_2D = 20515, FORME_CAO_3D = 20516 };

    // `groupeTextes` is the second number of the text keys ([2,n,c,0], c from 2 to 9);
    // `modeCAO` the mode of the page's 2-D and 3-D CAD sub-dialogs (1 extension, 2 holder).
    COutilsDlgPageCylindre(const Controles& controles, int groupeTextes, int modeCAO,
                           std::unique_ptr<CFormeDlg> cylindrique, std::unique_ptr<CFormeDlg> conique);
    ~COutilsDlgPageCylindre() override;

    BOOL OnInitDialog() override;
    // Checks the radio of the sub-dialog (none for 0) and shows it; with the 3-D CAD one also
    // the orientation of the part, bound to its placement.
    void AfficheForme(UINT dialogue);
    CMiseEnPositionDlg& GetPlacement() const { return *m_pPosition; }
    // Replaces the part by a new one of the type; for type 32 the flag is its chamfer.
    virtual void ChangeType(int type, bool chanfrein) = 0;
    // A 2-D CAD drawing (full path) chosen for the cutter, which may draw this part on layers
    // of its own: the part becomes a new 2-D CAD part of that drawing, unless it is a 2-D CAD
    // part of another drawing, which it keeps. When the drawing gives it no outline, the part
    // is removed.
    void SetFichierCAO2D(const CString& chemin);

protected:
    // Message 1092 with the reason 1, a new placement: the part's body is turned again and the
    // assembly recomputed.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The host replaces the part by a new one of the type (0 removes it); false without a
    // selected assembly.
    virtual bool RemplacePartie(int type) = 0;
    // The layers a new 2-D CAD part takes from the cutter's drawing; false when it takes none.
    virtual bool PrendCouches(NCOutilCAO2D& partie) const = 0;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The sub-dialog of a part of type 32: the conical one when it is chamfered; 0 when the
    // part is not of type 32.
    UINT FormeCylindre(const NCOutil* partie) const;
    // The chamfer flag of a new part of type 32, through its guarded store.
    static void Chanfreine(NCOutil* partie, bool chanfrein);

private:
    Controles m_controles;
    int m_nGroupeTextes;
    UINT m_nCylindrique, m_nConique;
    std::unique_ptr<CMiseEnPositionDlg> m_pPosition;
};
