#pragma once
// The page of the machine sheet that chooses which parts of the machine are tested against
// each other for collisions: on the left one part (four special objects, then the entities
// that have objects), on the right the entities tested against it. The chosen part and the
// parts it is tested against are highlighted in the views; the choice is also written as an
// expression. Changes go into the machine's table at once; Cancel restores the table found.
#include <vector>

#include "machine/kinematics/NCTableCollision.h"
#include "platform/ui/CListBox.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class NCMachine;

namespace travex {

class CMachineDlgCollision : public NCPreTranslatePropertyPage {
public:
    enum { IDD = 2002, IDC_GAUCHE = 5014, IDC_DROITE = 5017, IDC_EXPRESSION = 5019, IDC_INIT = 5020 };

    CMachineDlgCollision(const std::vector<CWnd*>& vues, NCMachine* machine, CWnd* feuille);

    void SetMachine(NCMachine* machine);
    void Remplit();
    void RemplitListe(CListBox& liste, bool speciaux);
    // Left item w (-1 none) becomes the chosen part.
    void Selectionne(int gauche);
    int TrouveItem(CListBox& liste, int identifiant) const;
    void AfficheExpression(int gauche, NCListe<int>* identifiants);
    void RedessineVues();
    // The sheet's OK and Cancel.
    void Rafraichit();
    void Annule();
    void Valide() { Rafraichit(); }
    bool IsInitialise() const { return m_bInitialise; }
    CListBox& GetGauche() { return m_gauche; }
    CListBox& GetDroite() { return m_droite; }
    int GetIdentifiantSpecial(int k) const { return m_speciaux[k]; }

    BOOL OnInitDialog() override;

protected:
    void OnSelChangeGauche() { Selectionne(m_gauche.GetCurSel()); }
    void OnSelChangeTestes();
    void OnInitTable();
    DECLARE_MESSAGE_MAP()

private:
    void EffaceSurlignages();
    CString NomIdentifiant(int id) const;

    std::vector<CWnd*> m_vues;
    NCMachine* m_pMachine = nullptr;
    NCTableCollision m_copie;
    CListBox m_gauche;
    CListBox m_droite;
    NCBitmapButton m_init;
    int m_speciaux[4] = {-1, -1, -1, -1};
    int m_nGauche = -1;
    bool m_bInitialise = false;
};

} // namespace travex
