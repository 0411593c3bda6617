/*
 * Builds the speed controls on a Qt toolbar and carries values between them and the display
 * settings of the current simulation. Cree comes first: until it has succeeded, the updates and
 * the user actions return on a null m_pCurseur. User signals write to the settings through
 * ChoisitModeUtilisateur, DeplaceCurseur, Incremente and FinEdition, while MetAJour and
 * RafraichitValeurs bring the settings back to the controls.
 */
#include "ui/app/NCBarreVitesse.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CToolBar.h"
#include "scene/settings/NCAffichageParam.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/ressources/IdentifiantsCommandes.h"

NCBarreVitesse::NCBarreVitesse() = default;

NCBarreVitesse::~NCBarreVitesse() = default;

NCAffichageParam* NCBarreVitesse::Parametres()
{
    // Looked up anew on each call, so no pointer is kept across a change of plan; a missing plan
    // or simulation element gives null, which the callers test.
    NCGamme* gamme = GetGammeCourante();
    NCGammeSimulation* simulation = gamme ? gamme->GetGammeSimulation() : nullptr;
    return simulation ? simulation->GetAffichageParam() : nullptr;
}

bool NCBarreVitesse::Cree(CToolBar& barre)
{
    QToolBar* qt = barre.GetBarreQt();
    // Leaving here keeps m_pCurseur null, the sign to the other methods that there are no
    // controls. The widgets created below have the toolbar as their Qt parent, which deletes them.
    if (!qt) return false;
    for (int mode = 0; mode < 3; ++mode) {
        m_radios[mode] = new QRadioButton(qt);
        // Qt refuses to uncheck the checked button of an auto-exclusive group, and MetAJour has to
        // clear all three.
        m_radios[mode]->setAutoExclusive(false);
        QObject::connect(m_radios[mode], &QRadioButton::clicked, this, [this, mode] { ChoisitModeUtilisateur(mode); });
    }
    m_radios[0]->setObjectName(QString::number(ID_VITESSE_DELAI));
    m_radios[1]->setObjectName(QString::number(ID_VITESSE_BLOCS));
    m_radios[2]->setObjectName(QString::number(ID_VITESSE_SANS_ATTENTE));
    m_pMoins = new QLabel(qt);
    m_pPlus = new QLabel(qt);
    m_pCurseur = new QSlider(Qt::Horizontal, qt);
    m_pCurseur->setFixedWidth(100);
    // sliderMoved comes from dragging the handle, not from setValue, so the slider can be placed
    // by code without writing to the settings.
    QObject::connect(m_pCurseur, &QSlider::sliderMoved, this, [this](int p) { DeplaceCurseur(p); });
    m_pEdition = new QLineEdit(qt);
    m_pEdition->setFixedWidth(50);
    m_pEdition->setAlignment(Qt::AlignCenter);
    // editingFinished comes on Return or loss of focus, so a half-typed number is not stored.
    QObject::connect(m_pEdition, &QLineEdit::editingFinished, this, [this] { FinEdition(); });
    m_pHaut = new QToolButton(qt);
    m_pHaut->setArrowType(Qt::UpArrow);
    QObject::connect(m_pHaut, &QToolButton::clicked, this, [this] { Incremente(-1); });
    m_pBas = new QToolButton(qt);
    m_pBas->setArrowType(Qt::DownArrow);
    QObject::connect(m_pBas, &QToolButton::clicked, this, [this] { Incremente(1); });
    qt->addWidget(m_radios[0]);
    qt->addWidget(m_pMoins);
    qt->addWidget(m_pCurseur);
    qt->addWidget(m_pPlus);
    qt->addSeparator();
    qt->addWidget(m_radios[1]);
    qt->addWidget(m_pEdition);
    qt->addWidget(m_pHaut);
    qt->addWidget(m_pBas);
    qt->addSeparator();
    qt->addWidget(m_radios[2]);
    return true;
}

void NCBarreVitesse::Prepare()
{
    if (!m_pCurseur) return;
    // An empty edit makes the next RafraichitValeurs load the stored numbers even when it is not
    // forced.
    m_pEdition->clear();
    m_pPlus->setText("+");
    m_pMoins->setText("-");
    // The range goes first: a new QSlider ends at 99 and would cut the 100 down to it.
    m_pCurseur->setRange(DELAI_MIN, DELAI_MAX);
    m_pCurseur->setValue(100);
    ActiveModes(true, true, true);
}

void NCBarreVitesse::ActiveModes(bool mode0, bool mode1, bool mode2)
{
    m_radios[0]->setEnabled(mode0);
    m_radios[1]->setEnabled(mode1);
    m_radios[2]->setEnabled(mode2);
}

void NCBarreVitesse::MetAJour()
{
    if (!m_pCurseur) return;
    NCGamme* gamme = GetGammeCourante();
    NCGammeSimulation* simulation = gamme ? gamme->GetGammeSimulation() : nullptr;
    if (simulation && GetSceneViewActive()) {
        bool mode0 = true;
        if (!m_bDesactivee) {
            // Only the motion-only and kit engines show a run by its time.
            const int type = int(simulation->GetTypeSimulation());
            if (type != 0 && type != 1) {
                NCAffichageParam* p = simulation->GetAffichageParam();
                // Settings still on time move to blocks here, before the mode 0 button is
                // disabled, so they do not stay on a mode this engine does not offer.
                if (p && p->GetType() == NCAffichageParam::MODE_TEMPS) {
                    p->SetType(NCAffichageParam::MODE_BLOCS);
                    ChoisitMode(1);
                }
                mode0 = false;
            }
        }
        ActiveModes(mode0, true, true);
        // Coming back from the disabled state forces a reload, since that state emptied the edit
        // and moved the slider. The flag is cleared only after it has been passed on.
        RafraichitValeurs(m_bDesactivee);
        m_bDesactivee = false;
        return;
    }
    for (QRadioButton* r : m_radios) r->setChecked(false);
    for (QWidget* w :
         {static_cast<QWidget*>(m_pCurseur), static_cast<QWidget*>(m_pMoins), static_cast<QWidget*>(m_pPlus),
          static_cast<QWidget*>(m_pEdition), static_cast<QWidget*>(m_pHaut), static_cast<QWidget*>(m_pBas)})
        w->setEnabled(false);
    m_pCurseur->setValue(0);
    m_pEdition->clear();
    ActiveModes(false, false, false);
    m_bDesactivee = true;
    RafraichitValeurs(true);
}

void NCBarreVitesse::RafraichitValeurs(bool force)
{
    if (!m_pCurseur || !GetGammeCourante()) return;
    NCAffichageParam* p = Parametres();
    if (!p || !GetSceneViewActive()) return;
    // Without force, an edit that holds text is left alone, so an update does not overwrite a
    // number being typed.
    if (force || m_pEdition->text().isEmpty()) {
        m_pCurseur->setRange(DELAI_MIN, DELAI_MAX);
        m_pEdition->setText(QString::number(p->GetBloc()));
        // A delay outside the range is written back inside it.
        const float min = DELAI_MIN * 0.01f, max = DELAI_MAX * 0.01f;
        const float delai = p->GetTps();
        if (delai < min || delai > max) p->SetTps(std::clamp(delai, min, max));
        // The added half rounds to the nearest hundredth: 28.9999 becomes 29, where a plain cast
        // would give 28.
        m_pCurseur->setValue(int(p->GetTps() * 100.0f + 0.5f));
    }
    ChoisitMode(int(p->GetType()));
}

void NCBarreVitesse::ChoisitMode(int mode)
{
    // The mode indexes m_radios, and RafraichitValeurs passes whatever type the settings hold, so
    // other values stop here.
    if (!m_pCurseur || mode < 0 || mode > 2) return;
    if (!m_radios[mode]->isChecked()) {
        for (int i = 0; i < 3; ++i) m_radios[i]->setChecked(i == mode);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(m_pCurseur), static_cast<QWidget*>(m_pMoins), static_cast<QWidget*>(m_pPlus)})
        w->setEnabled(mode == 0);
    for (QWidget* w :
         {static_cast<QWidget*>(m_pEdition), static_cast<QWidget*>(m_pHaut), static_cast<QWidget*>(m_pBas)})
        w->setEnabled(mode == 1);
}

void NCBarreVitesse::ChoisitModeUtilisateur(int mode)
{
    NCAffichageParam* p = Parametres();
    if (!m_pCurseur || !p) return;
    ChoisitMode(mode);
    // The button index is stored as the type unchanged; RafraichitValeurs relies on the same
    // numbering when it reads it back.
    p->SetType(unsigned(mode));
}

void NCBarreVitesse::DeplaceCurseur(int position)
{
    NCAffichageParam* p = Parametres();
    if (!m_pCurseur || !p) return;
    p->SetType(NCAffichageParam::MODE_TEMPS);
    // Slider hundredths to seconds: position 150 gives 1.5.
    p->SetTps(float(position) * 0.01f);
}

void NCBarreVitesse::Incremente(int delta)
{
    NCAffichageParam* p = Parametres();
    if (!m_pCurseur || !p) return;
    // atoi gives 0 for an empty or non-numeric text, so a step up from there shows 1. Steps down
    // stop at 1.
    int n = std::atoi(m_pEdition->text().toLatin1().constData());
    if (delta < 0) ++n;
    if (delta > 0 && n > 1) --n;
    m_pEdition->setText(QString::number(n));
    p->SetType(NCAffichageParam::MODE_BLOCS);
    // A negative number cast to unsigned would become a huge block count, hence the floor at 0.
    p->SetBloc(unsigned(std::max(0, n)));
}

void NCBarreVitesse::FinEdition()
{
    NCAffichageParam* p = Parametres();
    if (!m_pCurseur || !p) return;
    const QString texte = m_pEdition->text().trimmed();
    char* fin = nullptr;
    // Kept in a variable because fin points into these bytes and is compared with their start
    // below.
    const QByteArray octets = texte.toLatin1();
    // Parsing stops at the first character that is no digit: "12ab" stores 12 and the edit is
    // rewritten as 12, while "abc" leaves fin at the start and "-3" fails the sign test, so both
    // bring back the stored number.
    const long n = std::strtol(octets.constData(), &fin, 10);
    // A text that is no number (other than "0" itself) keeps the stored step.
    const bool valide = !texte.isEmpty() && fin != octets.constData() && n >= 0;
    if (valide) {
        m_pEdition->setText(QString::number(n));
        p->SetBloc(unsigned(n));
    } else {
        m_pEdition->setText(QString::number(p->GetBloc()));
    }
}
