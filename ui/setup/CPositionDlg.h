#pragma once
// The modeless positioning dialog: it moves the parts, fixtures, stocks and machines of the
// current plan by editing their placements (translation, three rotations, machine and table
// numbers). Every change is written at once into the elements, into the placement records
// of the plan's record store and, for a machine, into the frame of its base, and the views
// follow. A spin step can be clamped against a reference element: the moving elements stop
// at the first contact. OK keeps the placements (and can shift controller origins by the
// translation); Cancel puts back every placement, record and machine base of the opening.
#include "core/containers/NCListeD.h"
#include "core/geometry/NCRepere3D.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsOkAnnuler.h"
#include "platform/ui/CListBox.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "ui/controls/CNumEdit.h"
#include "ui/controls/CNumSpinCtrl.h"

class CComboBox;
class CUlvo;
class NCAttribut;
class NCGamme;
class NCGammeElement;
class NCGammeElementMep;
class NCMachineEnviron;
class NCMachineMove;

class CPositionDlg : public CDialog {
public:
    enum {
        IDD = 444,
        IDC_ELEMENTS = 1626,
        IDC_ORIGINES = 1630,
        IDC_SANS_CALAGE = 1627,
        IDC_AVEC_CALAGE = 1628,
        IDC_REFERENCE = 1629,
        IDC_LIBRE = 1709,
        IDC_CONTACT = 1710,
        IDC_TX = 1633,
        IDC_TY = 1636,
        IDC_TZ = 1639,
        IDC_PAS_T = 1643,
        IDC_RX = 1646,
        IDC_RY = 1649,
        IDC_RZ = 1652,
        IDC_PAS_R = 1656,
        IDC_RAZ = 1611,
        IDC_MACHINE = 2882,
        IDC_TABLE = 2883
    };
    // The six placement edits (X, Y, Z translations, then rotations), the two step edits, and
    // their spins (each spin's id is its edit's plus one).
    static constexpr int EDITS[8] = {IDC_TX, IDC_TY, IDC_TZ, IDC_RX, IDC_RY, IDC_RZ, IDC_PAS_T, IDC_PAS_R};

    // The initial selection: the element at that plan position (none beyond the plan's
    // list), or for -1 the first placeable element of the plan.
    CPositionDlg(NCGamme* gamme, int position, CWnd* parent);
    ~CPositionDlg() override;

    BOOL Cree();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- what the dialog holds ----
    NCListeD<NCGammeElementMep*>& GetSelection() { return m_selection; }
    // One placement a placeable element of the plan, in plan order.
    NCListeD<NCMiseEnPosition>& GetPlacementsCourants() { return m_courantes; }
    NCListeD<NCMiseEnPosition>& GetPlacementsOuverture() { return m_ouverture; }
    // The placement records of the selected elements (null where none).
    NCListeD<NCMiseEnPosition*>& GetPlacementsRecords() { return m_records; }
    int GetPositionReference() const { return m_nReference; }
    int GetPremiereSelection() const { return m_nPremiere; }
    CNumEdit& GetEdit(int id);
    CNumSpinCtrl& GetSpin(int id);
    NCMachineEnviron* GetEnvironnement() const { return m_pEnvironnement; }
    // The placement the edits and the two number lists describe.
    NCMiseEnPosition GetPlacementEdits();

protected:
    void OnSelectionElements();
    void OnChangeEdit(UINT nID);
    void OnPasTranslation();
    void OnPasRotation();
    void OnReference();
    void OnSansCalage();
    void OnAvecCalage();
    void OnNumeros();
    void OnRaz();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void RemplitListes();
    void RemplitMachines(int machine);
    void RemplitTables(int table, int machine);
    void SynchronisePosition();
    void ReconstruitMobiles();
    void AppliqueEdits();
    void AppliquePas(int edit, float valeur);
    void AppliquePlacement(const NCMiseEnPosition& placement);
    void AffichePlacement(const NCMiseEnPosition& placement);
    // Places the machine of a machine element on the frame of its base.
    void PlaceBaseMachine(NCGammeElement* element, const NCRepere3D& base);
    // The element of list item i: the k-th placeable element of the item's name, k counting
    // the items above with the same name.
    NCGammeElementMep* ElementItem(int i);
    // Index among the placeable elements of the plan; -1 when not one.
    int IndexPlacable(const NCGammeElement* element) const;
    // Index of a machine element among the plan's machine elements; -1 when not one.
    int IndexMachine(const NCGammeElement* element) const;
    // The state record of an element in the plan's state; null when none.
    NCAttribut* Attribut(NCGammeElement* element) const;
    void DecaleOrigines(const NCVecteur3D& translation);
    void Redessine();
    void ReinitialiseArbre();

    NCGamme* m_pGamme;
    CWnd* m_pParent;
    NCListeD<NCGammeElementMep*> m_selection;
    NCListeD<NCMiseEnPosition> m_courantes;
    NCListeD<NCMiseEnPosition> m_ouverture;
    NCListeD<NCRepere3D> m_bases;
    NCListeD<NCAttribut*> m_mobiles;
    NCListeD<NCMiseEnPosition*> m_records;
    int m_nReference = -1;
    int m_nPremiere = -1;
    NCMachineEnviron* m_pEnvironnement = nullptr;
    CUlvo* m_pUlvo = nullptr;
    NCMachineMove* m_pMachineEnvironnement = nullptr;
    NCMachineMove* m_pDerniereMachine = nullptr;
    bool m_bInitialise = false;
    bool m_bRafraichit = true;
    CListBox m_elements;
    CListBox m_origines;
    CNumEdit m_edits[8];
    CNumSpinCtrl m_spins[8];
    NCBoutonsOkAnnuler m_boutons;
    NCBitmapButton m_raz;
};
