#pragma once
// The 3-D CAD body of a holder, extension, probe or fixed tool: its CAD file and the layers of
// the file that make the body. The object is always the owning page's (its current tool,
// holder or extension, by the page); every change goes into it at once and the assembly is
// recomputed.
#include "ui/tools/CCAOOutilDlg.h"

class NCOutilCAO3D;

class CFraiseCAO3DDlg : public CCAOOutilDlg {
public:
    enum { IDD = 20516 };
    // Mode 0 a tool of the library's folder; 1 to 4 the milling extension and holder, the
    // turning extension and holder, whose files live in the CAD folder of holders.
    explicit CFraiseCAO3DDlg(int mode);

    BOOL OnInitDialog() override;
    UINT GetIDD() const { return m_nIDD; }
    NCOutilCAO3D* GetObjet() const;
    void MetAJour();
    // Writes the file and the chosen layers into the object; with `efface` the object forgets
    // its file first.
    void Applique(bool efface);

    struct Ids {
        int libelleFichier, fichier, parcourir, libelleCouches, couches, appliquer;
    };
    const Ids& GetIds() const { return m_ids; }

protected:
    CFraiseCAO3DDlg(UINT idd, int mode, const Ids& ids);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The caption keys of the file label, the layer label and the apply button.
    virtual void EcritTextesCAO();
    // The milling stack's outline comes from the body: a failed one is said.
    virtual bool SignaleEchecProfil(const NCOutilCAO3D& objet) const;

private:
    void RemplitListe();
    void OnParcourir();

    UINT m_nIDD;
    Ids m_ids;
};

// The 3-D CAD body of a probe or fixed tool on the other-tools definition page.
class CStaticCAO3DDlg : public CFraiseCAO3DDlg {
public:
    enum { IDD = 637 };
    explicit CStaticCAO3DDlg(UINT idd = IDD);

protected:
    void EcritTextesCAO() override;
    bool SignaleEchecProfil(const NCOutilCAO3D&) const override { return false; }
};
