#pragma once
// The controls of the main frame's speed toolbar: how fast a running simulation is shown in
// the scene views, by a delay in seconds on a slider (mode 0), by a number of blocks typed or
// stepped in an edit box (mode 1), or without either (mode 2). The choice goes to the display
// settings of the plan's simulation element, which the simulation thread reads under their
// own lock.
#include <QObject>

class CToolBar;
class NCAffichageParam;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QToolButton;

class NCBarreVitesse : public QObject {
public:
    // The delay range of the slider, in hundredths of a second.
    static constexpr int DELAI_MIN = 5;
    static constexpr int DELAI_MAX = 300;

    NCBarreVitesse();
    ~NCBarreVitesse() override;

    // The controls on the toolbar, in their order; false when the toolbar has no window.
    bool Cree(CToolBar& barre);
    // The initial state: empty edit, slider at 1 s.
    void Prepare();
    // The state from the current plan: enabled when the plan has a simulation element and a
    // scene view is active (mode 0 only for the engines that offer it), else disabled.
    void MetAJour();
    // The values from the display settings (the numbers only when forced or the edit is empty).
    void RafraichitValeurs(bool force);
    // A mode selected in the controls only.
    void ChoisitMode(int mode);

    // What the user does.
    void ChoisitModeUtilisateur(int mode);
    void DeplaceCurseur(int position);
    // A step of the spin: a negative delta adds one block, a positive one takes one away.
    void Incremente(int delta);
    void FinEdition();

    bool IsDesactivee() const { return m_bDesactivee; }
    QRadioButton* GetRadio(int mode) const { return m_radios[mode]; }
    QSlider* GetCurseur() const { return m_pCurseur; }
    QLineEdit* GetEdition() const { return m_pEdition; }

private:
    static NCAffichageParam* Parametres();
    void ActiveModes(bool mode0, bool mode1, bool mode2);

    QRadioButton* m_radios[3] = {nullptr, nullptr, nullptr};
    QLabel* m_pMoins = nullptr;
    QLabel* m_pPlus = nullptr;
    QSlider* m_pCurseur = nullptr;
    QLineEdit* m_pEdition = nullptr;
    QToolButton* m_pHaut = nullptr;
    QToolButton* m_pBas = nullptr;
    bool m_bDesactivee = false;
};
