#include "ui/simulation/CSimulationDlgCodec.h"

#include <algorithm>

#include "core/files/TexteValeurs.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "scene/films/NCCompressor.h"
#include "scene/settings/NCImageParam.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesRessources.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CSimulationDlgCodec, CDialog)
ON_CBN_SELCHANGE(IDC_LISTE, OnSelection)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

NCCompressor* GetCompresseursApplication()
{
    NCServicesRessources* application = GetServicesRessources();
    return application ? &application->GetCompresseurs() : nullptr;
}

CSimulationDlgCodec::CSimulationDlgCodec(CWnd* parent, NCGammeSimulation* element, NCCompressor* compresseurs)
    : CDialog(IDD, parent), m_pElement(element), m_pCompresseurs(compresseurs)
{
}

void CSimulationDlgCodec::ActiveQualite(bool actif)
{
    ActiveControles(*this, {IDC_LIBELLE_QUALITE, IDC_QUALITE, IDC_POURCENT}, actif);
}

BOOL CSimulationDlgCodec::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgCompresseurFilm::GROUPE, MsgCompresseurFilm::COMPRESSEUR_FILM, 0));
    EcritTextes(*this, {{IDC_LIBELLE_CODEC, 2, MsgCompresseurFilm::GROUPE, MsgCompresseurFilm::COMPRESSEUR, 0},
                        {IDC_LIBELLE_QUALITE, 2, MsgCompresseurFilm::GROUPE, MsgCompresseurFilm::QUALITE, 0},
                        {IDOK, 2, MsgCompresseurFilm::GROUPE, MsgCompresseurFilm::OK, 0},
                        {IDCANCEL, 2, MsgCompresseurFilm::GROUPE, MsgCompresseurFilm::ANNULER, 0}});
    SetDlgItemText(IDC_POURCENT, "");
    m_ok.AttacheBitmap(IDOK, NCBitmapButton::GAUCHE, 842, this);
    m_annuler.AttacheBitmap(IDCANCEL, NCBitmapButton::GAUCHE, 841, this);
    m_liste.SubclassDlgItem(IDC_LISTE, this);
    CWaitCursor attente;
    NCImageParam* image = m_pElement ? m_pElement->GetImageParam() : nullptr;
    CComboBox* liste = ListeControle(*this, IDC_LISTE);
    auto* curseur = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_QUALITE));
    if (!image || !liste || !curseur) return TRUE;
    curseur->SetRange(0, 100);

    const int nombre = m_pCompresseurs ? m_pCompresseurs->CompteCompresseurs() : 0;
    if (!IsThreadSimulation() && !GetServicesSimulation().IsVueFilmEnregistree() && nombre > 0) {
        for (int i = 0; i < nombre; ++i) {
            CString nom;
            bool trouve = false;
            m_pCompresseurs->GetNomCompresseur(i, nom, trouve);
            m_liste.InsereChaine(-1, nom);
        }
        if (int(image->GetIndiceCompresseur()) < nombre) {
            liste->SetCurSel(int(image->GetIndiceCompresseur()));
        } else {
            image->SetIndiceCompresseur(0);
            liste->SetCurSel(0);
            CString nom;
            liste->GetLBText(0, nom);
            image->SetNomCodec(nom);
        }
        CString nom;
        bool trouve = false;
        m_pCompresseurs->GetNomCompresseur(liste->GetCurSel(), nom, trouve);
        ActiveQualite(trouve);
    } else {
        m_liste.InsereChaine(-1, image->GetNomCodec());
        liste->SetCurSel(0);
        ActiveControles(*this, {IDC_LIBELLE_CODEC, IDC_LISTE, IDC_LIBELLE_QUALITE, IDC_QUALITE, IDC_POURCENT}, false);
    }
    // An unset quality (negative) shows as 100 %.
    if (image->GetQualite() > 10000) image->SetQualite(10000);
    const int qualite = image->GetQualite() < 0 ? 10000 : image->GetQualite();
    curseur->SetPos(qualite / 100);
    EcritEntierControle(*this, IDC_POURCENT, qualite / 100);
    m_nIndice = liste->GetCurSel();
    liste->GetLBText(m_nIndice, m_sNom);
    m_nQualite = curseur->GetPos() * 100;
    return TRUE;
}

void CSimulationDlgCodec::OnSelection()
{
    CComboBox* liste = ListeControle(*this, IDC_LISTE);
    if (!liste || !m_pCompresseurs) return;
    m_nIndice = liste->GetCurSel();
    CString nom;
    bool trouve = false;
    m_pCompresseurs->GetNomCompresseur(m_nIndice, nom, trouve);
    if (!trouve) return;
    ActiveQualite(true);
    m_sNom = nom;
}

void CSimulationDlgCodec::OnHScroll(UINT, UINT, CScrollBar*)
{
    auto* curseur = dynamic_cast<CSliderCtrl*>(GetDlgItem(IDC_QUALITE));
    if (!curseur) return;
    m_nQualite = curseur->GetPos() * 100;
    EcritEntierControle(*this, IDC_POURCENT, curseur->GetPos());
}
