/*
 * Adapts the object dialog to an object that is one element instead of a set. The overrides answer
 * for the element count, the current element, the modified flag and the tolerances from m_pPiece
 * rather than from m_pObjetSet.
 */
#pragma once
// The part dialog (618): edits one NCObjetElement saved as its own "piece" chapter file in
// the user's part folder. Its tolerances are those of the part's model.
#include "ui/setup/CObjetDlg.h"

class CPieceDlg : public CObjetDlg {
public:
    enum { IDD = 618 };
    CPieceDlg(CUser* utilisateur, const CString& nom, CWnd* pParent = nullptr);
    CPieceDlg(const CString& nom, int elementGamme, CWnd* pParent = nullptr);
    ~CPieceDlg() override;

    NCObjetElement* GetElementCourant() override { return m_pPiece; }
    // Needed because the base version tests m_pObjetSet, which does not hold the part.
    bool HasObjet() const override { return m_pPiece != nullptr; }
    void RafraichitVue(bool ajuste) override;
    void RafraichitElementCourant() override { RafraichitVue(false); }

protected:
    void CreePages() override;
    CString LibelleOnglet(int i) const override;
    NCFile* CreeObjetVide() const override;
    NCFile* CreeObjetVideEcrit() const override;
    CNomObjetDlg* CreeDialogueNom() const override;
    CGLWnd* CreeApercu() override;
    void ChargeObjet(const CString& nom) override;
    void ApresChargement(bool ajuste) override;
    void ApresNouveau() override;
    int GetNbElements() const override { return m_pPiece ? 1 : 0; }
    // Agrees with GetNbElements: index 0 is the part, or null when none is loaded, and other
    // indices give null.
    NCObjetElement* ElementNumero(int i) override { return i == 0 ? m_pPiece : nullptr; }
    bool IsObjetModifie() const override;
    void SetObjetModifie(bool modifie) override;
    float GetToleranceObjet() const override;
    float GetToleranceRevolutionObjet() const override;
    void SetTolerancesObjet(float tolerance, float revolution) override;
    int EcritObjet(const CString& chemin) override;
    void EcritCollisions(const CString& chemin) override;
    void MajEtatArbel() override;
    void ElementSelectionne() override;
    void ApresReconstruction(NCObjetElement& e, float tolerance) override;

    // Owned: ChargeObjet deletes and replaces it, the destructor frees it. Pointers obtained from
    // GetElementCourant do not outlive the next load.
    NCObjetElement* m_pPiece = nullptr;
};
