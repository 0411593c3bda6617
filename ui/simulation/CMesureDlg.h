#pragma once
// The measure dialog: how the scene's measure tools pick their points. The snap (free on the
// surface, a vertex, an edge, or a point typed here), the objects picked, the measure's name
// and the frame in which the measures are expressed (the world or the frame of one of the
// state's stocks, parts or fixtures). Modeless, one for the application (it registers
// itself), bound to the scene of the view whose tool opened it; it shows that tool's progress.
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "platform/ui/CDialog.h"
#include "ui/controls/NCPanneauMesure.h"

class CScene;
class NCAttribut;

// What the measure dialog tells the user to pick next: the instruction of the measure mode
// (1 to 9) at its picked count, the kind of object picked (for the modes that pick objects)
// and how a pick is made with the snap chosen.
class CTexteSelectionMesure {
public:
    CTexteSelectionMesure(int mode, int accrochage, int selection, int pointes)
        : m_nMode(mode), m_nAccrochage(accrochage), m_nSelection(selection), m_nPointes(pointes)
    {
    }
    virtual ~CTexteSelectionMesure() = default;
    virtual CString GetTexte() const;
    // The instruction's number in the texts of the measure dialog (0 for none) and whether
    // the line of the kind of object follows it.
    int GetInstruction() const;
    bool IsAvecObjet() const;

private:
    int m_nMode, m_nAccrochage, m_nSelection, m_nPointes;
};

class CMesureDlg : public CDialog, public NCPanneauMesure {
public:
    enum {
        IDD = 882,
        IDC_ACCROCHAGE = 3201,
        IDC_OBJET = 3202,
        IDC_NOM = 3203,
        IDC_REPERE = 3204,
        IDC_X = 3205,
        IDC_Y = 3206,
        IDC_Z = 3207,
        IDC_ETAT = 3208,
        IDC_LIBELLE_ACCROCHAGE = 3209,
        IDC_LIBELLE_OBJET = 3210,
        IDC_LIBELLE_NOM = 3211,
        IDC_LIBELLE_REPERE = 3212,
        IDC_LIBELLE_POINT = 3213
    };
    // The first pick request: its second-point rule, object kind, snap and front-faces flag.
    CMesureDlg(int regle, int selection, int accrochage, int avant, CWnd* parent = nullptr);
    ~CMesureDlg() override;

    BOOL Create(CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    CWnd* GetFenetre() override { return this; }
    void SetScene(CScene* scene) override;
    CScene* GetScene() const override { return m_pScene; }
    void SetOutil(int outil) override { m_nOutil = outil; }
    int GetOutil() const { return m_nOutil; }
    bool IsAffiche() const override;

    int GetRegle() const { return m_nRegle; }
    int GetSelection() const override { return m_nSelection; }
    int GetAccrochage() const override { return m_nAccrochage; }
    bool IsAvantSeulement() const override { return m_bAvant; }
    CString GetNom() const override { return m_sNom; }
    NCVecteur3D GetPoint() const override { return m_point; }
    NCRepere3D GetRepere() const override;
    int GetIndiceRepere() const { return m_nRepere; }

    void SetAccrochage(int accrochage);
    void SetSelection(int selection);
    void SetNom(const CString& nom);
    void SetPoint(const NCVecteur3D& point);
    // Entry n of the frame list (0 the world); an entry past the list is the world.
    void SetIndiceRepere(int n);

    void Rafraichit() override;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CDialog::Create;
    void OnChangeAccrochage();
    void OnChangeObjet();
    void OnChangeRepere();
    void OnChangeTexte();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    // The objects whose frames can be chosen, in the list's order after the world.
    int ObjetsRepere(NCAttribut** objets, int maximum) const;
    void MontreValeurs();
    void LitTextes();
    // The pick instruction in the state line, from the tool, the snap, the object kind and the
    // points the scene holds.
    void MetAJourTexte();

    CScene* m_pScene = nullptr;
    int m_nOutil = 0;
    int m_nRegle;
    int m_nSelection;
    int m_nAccrochage;
    bool m_bAvant;
    CString m_sNom;
    NCVecteur3D m_point;
    int m_nRepere = 0;
    bool m_bRemplit = false;
};
