#pragma once
// A milling cutter, holder or extension drawn in a 2-D CAD file: the file, the layers whose
// lines are its cutting edges and (for a cutter) its non-cutting edges, and the axis of the
// drawing it turns about. The object is the owning page's; every change goes into it at once.
#include "ui/tools/CCAOOutilDlg.h"

class NCOutilCAO2D;

class CFraiseCAO2DDlg : public CCAOOutilDlg {
public:
    enum {
        IDD = 20515,
        IDC_FICHIER = 2141,
        IDC_PARCOURIR = 2143,
        IDC_COUPANTES = 2144,
        IDC_NON_COUPANTES = 2145,
        IDC_LIBELLE_NON_COUPANTES = 2147,
        IDC_AXE = 2883,
        IDC_APPLIQUER = 2152
    };
    // Mode 0 the cutter of the milling definition page; 1 and 2 the milling extension and
    // holder, which have no non-cutting layers.
    explicit CFraiseCAO2DDlg(int mode);

    BOOL OnInitDialog() override;
    UINT GetIDD() const { return IDD; }
    NCOutilCAO2D* GetObjet() const;
    void MetAJour();
    // Writes the file, the axis and the chosen layers into the object and rebuilds it; false
    // (nothing written) when a layer is chosen as cutting and non-cutting at once.
    bool Applique(bool efface);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void RemplitListes();
    void OnParcourir();
};
