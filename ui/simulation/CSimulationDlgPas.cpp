#include "ui/simulation/CSimulationDlgPas.h"

#include <algorithm>
#include <cstdlib>

#include "core/files/TexteValeurs.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/NCBoitesMessage.h"
#include "scene/films/NCCompressor.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCArretParam.h"
#include "scene/settings/NCImageParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosInterpreteur.h"
#include "services/paths/FonctionsChemin.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/ressources/NumerosFenetres.h"
#include "ui/simulation/CSimulationDlgCodec.h"
#include "ui/controls/ControlesSimulation.h"

BEGIN_MESSAGE_MAP(CSimulationDlgPas, CPropertyPage)
ON_BN_CLICKED(IDC_ARRET_OUTIL, OnArretOutil)
ON_BN_CLICKED(IDC_ARRET_CODE, OnArretCode)
ON_EN_KILLFOCUS(IDC_CODE, OnCode)
ON_BN_CLICKED(IDC_MOT_ENTIER, OnMotEntier)
ON_BN_CLICKED(IDC_ARRET_BLOCS, OnArretBlocs)
ON_EN_KILLFOCUS(IDC_NOMBRE_BLOCS, OnNombreBlocs)
ON_BN_CLICKED(IDC_ARRET_ALARMES, OnArretAlarmes)
ON_EN_KILLFOCUS(IDC_NOMBRE_ALARMES, OnNombreAlarmes)
ON_BN_CLICKED(IDC_ARRET_VOLUME, OnArretVolume)
ON_BN_CLICKED(IDC_IMAGE_BLOCS, OnImageBlocs)
ON_BN_CLICKED(IDC_IMAGE_TRAMES, OnImageTrames)
ON_BN_CLICKED(IDC_IMAGE_ALARMES, OnImageAlarmes)
ON_BN_CLICKED(IDC_IMAGE_OUTIL, OnImageOutil)
ON_EN_KILLFOCUS(IDC_IMAGE_NOMBRE_BLOCS, OnImageNombreBlocs)
ON_EN_KILLFOCUS(IDC_IMAGE_NOMBRE_TRAMES, OnImageNombreTrames)
ON_EN_KILLFOCUS(IDC_IMAGE_NOMBRE_ALARMES, OnImageNombreAlarmes)
ON_EN_KILLFOCUS(IDC_FICHIER, OnFichier)
ON_BN_CLICKED(IDC_CODEC, OnCodec)
END_MESSAGE_MAP()

CSimulationDlgPas::CSimulationDlgPas(NCGammeSimulation* element) : CPropertyPage(IDD), m_pElement(element) {}

NCArretParam* CSimulationDlgPas::Arret() const { return m_pElement ? m_pElement->GetArretParam() : nullptr; }

NCImageParam* CSimulationDlgPas::Image() const { return m_pElement ? m_pElement->GetImageParam() : nullptr; }

unsigned int CSimulationDlgPas::Compte(int id) const { return unsigned(std::abs(LitEntierControle(*this, id))); }

BOOL CSimulationDlgPas::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    EcritTextes(
        *this,
        {{IDC_GROUPE_ARRET, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS, MsgParametresUsinage::ARRET},
         {IDC_ARRET_OUTIL, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::CHAQUE_CHANGEMENT_OUTIL},
         {IDC_ARRET_CODE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS, MsgParametresUsinage::CODE},
         {IDC_ARRET_BLOCS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS, MsgParametresUsinage::TOUS_3},
         {IDC_ARRET_ALARMES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS, MsgParametresUsinage::TOUS_3},
         {IDC_MOT_ENTIER, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::MOTS_ENTIERS_SEULEMENT},
         {IDC_LIBELLE_BLOCS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS, MsgParametresUsinage::BLOCS},
         {IDC_LIBELLE_ALARMES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::ALARMES},
         {IDC_IMAGE_LIBELLE_ALARMES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::ALARMES},
         {IDC_ARRET_VOLUME, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::VOLUME_LIMITE_OUTIL},
         {IDC_GROUPE_IMAGE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS, MsgParametresUsinage::IMAGES},
         {IDC_IMAGE_BLOCS, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::IMAGE_TOUS_BLOCS_2},
         {IDC_IMAGE_ALARMES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::IMAGE_TOUTES_ALARMES},
         {IDC_IMAGE_OUTIL, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::IMAGE_CHAQUE_CHANGEMENT_OUTIL},
         {IDC_LIBELLE_FICHIER, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::FICHIER},
         {IDC_LIBELLE_CODEC, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::COMPRESSEUR},
         {IDC_IMAGE_TRAMES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS, MsgParametresUsinage::IMAGE},
         {IDC_IMAGE_LIBELLE_TRAMES, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PAS,
          MsgParametresUsinage::TRAMES}});
    Remplit();
    AfficheCodec();
    return TRUE;
}

BOOL CSimulationDlgPas::OnSetActive()
{
    const BOOL r = CPropertyPage::OnSetActive();
    Remplit();
    return r;
}

void CSimulationDlgPas::Remplit()
{
    NCArretParam* a = Arret();
    NCImageParam* i = Image();
    if (!a || !i || !GetSafeHwnd()) return;
    const unsigned int t = m_pElement->GetTypeSimulation();
    const bool thread = IsThreadSimulation();

    CocheControle(*this, IDC_ARRET_OUTIL, a->IsChangementOutil());
    CocheControle(*this, IDC_ARRET_CODE, a->IsArretCode());
    CocheControle(*this, IDC_MOT_ENTIER, a->IsMotEntier());
    CocheControle(*this, IDC_ARRET_BLOCS, a->IsPasBloc());
    CocheControle(*this, IDC_ARRET_ALARMES, a->IsPasAlarme());
    SetDlgItemText(IDC_CODE, a->GetCodeArret());
    EcritEntierControle(*this, IDC_NOMBRE_BLOCS, int(a->GetValeurPasBloc()));
    EcritEntierControle(*this, IDC_NOMBRE_ALARMES, int(a->GetValeurPasAlarme()));
    ActiveControle(*this, IDC_MOT_ENTIER, false);
    CocheControle(*this, IDC_ARRET_VOLUME, a->IsVolumeLimite());
    ActiveControle(*this, IDC_ARRET_VOLUME, IsMoteurVolume(t));
    ActiveControles(*this, {IDC_CODE, IDC_MOT_ENTIER}, IsCoche(*this, IDC_ARRET_CODE));
    ActiveControle(*this, IDC_NOMBRE_BLOCS, IsCoche(*this, IDC_ARRET_BLOCS));
    ActiveControle(*this, IDC_NOMBRE_ALARMES, IsCoche(*this, IDC_ARRET_ALARMES));

    CocheControle(*this, IDC_IMAGE_BLOCS, i->IsPasBloc());
    CocheControle(*this, IDC_IMAGE_TRAMES, i->IsPasRafraichissement());
    CocheControle(*this, IDC_IMAGE_ALARMES, i->IsPasAlarme());
    CocheControle(*this, IDC_IMAGE_OUTIL, i->IsChangementOutil());
    EcritEntierControle(*this, IDC_IMAGE_NOMBRE_BLOCS, int(i->GetValeurPasBloc()));
    EcritEntierControle(*this, IDC_IMAGE_NOMBRE_TRAMES, int(i->GetValeurPasRafraichissement()));
    EcritEntierControle(*this, IDC_IMAGE_NOMBRE_ALARMES, int(i->GetValeurPasAlarme()));
    SetDlgItemText(IDC_FICHIER, SansExtension(i->GetNomFichier().c_str()));
    if (thread) {
        ActiveControles(*this,
                        {IDC_GROUPE_IMAGE, IDC_IMAGE_BLOCS, IDC_IMAGE_TRAMES, IDC_IMAGE_ALARMES, IDC_IMAGE_OUTIL,
                         IDC_IMAGE_LIBELLE_ALARMES, IDC_LIBELLE_FICHIER, IDC_IMAGE_LIBELLE_TRAMES,
                         IDC_IMAGE_NOMBRE_BLOCS, IDC_IMAGE_NOMBRE_TRAMES, IDC_IMAGE_NOMBRE_ALARMES, IDC_FICHIER},
                        false);
        return;
    }
    ActiveControles(*this,
                    {IDC_GROUPE_IMAGE, IDC_IMAGE_BLOCS, IDC_IMAGE_TRAMES, IDC_IMAGE_ALARMES, IDC_IMAGE_OUTIL,
                     IDC_IMAGE_LIBELLE_ALARMES, IDC_LIBELLE_FICHIER, IDC_IMAGE_LIBELLE_TRAMES, IDC_IMAGE_NOMBRE_BLOCS,
                     IDC_IMAGE_NOMBRE_TRAMES, IDC_IMAGE_NOMBRE_ALARMES, IDC_FICHIER},
                    true);
    ActiveControle(*this, IDC_IMAGE_NOMBRE_BLOCS, IsCoche(*this, IDC_IMAGE_BLOCS));
    ActiveControles(*this, {IDC_IMAGE_NOMBRE_TRAMES, IDC_IMAGE_LIBELLE_TRAMES}, IsCoche(*this, IDC_IMAGE_TRAMES));
    ActiveControle(*this, IDC_IMAGE_NOMBRE_ALARMES, IsCoche(*this, IDC_IMAGE_ALARMES));
}

void CSimulationDlgPas::AfficheCodec()
{
    NCImageParam* i = Image();
    if (!i || !GetSafeHwnd()) return;
    SetDlgItemText(IDC_NOM_CODEC, i->GetNomCodec());
    NCCompressor* compresseurs = GetCompresseursApplication();
    const bool libre = !IsThreadSimulation() && !GetServicesSimulation().IsVueFilmEnregistree() && compresseurs &&
                       compresseurs->CompteCompresseurs() > 0;
    ActiveControles(*this, {IDC_LIBELLE_CODEC, IDC_NOM_CODEC, IDC_CODEC}, libre);
}

void CSimulationDlgPas::OnArretOutil()
{
    if (NCArretParam* a = Arret()) a->SetChangementOutil(IsCoche(*this, IDC_ARRET_OUTIL));
}

void CSimulationDlgPas::OnArretCode()
{
    NCArretParam* a = Arret();
    if (!a) return;
    const bool coche = IsCoche(*this, IDC_ARRET_CODE);
    ActiveControles(*this, {IDC_CODE, IDC_MOT_ENTIER}, coche);
    a->SetArretCode(coche, TexteControle(*this, IDC_CODE));
}

void CSimulationDlgPas::OnCode()
{
    if (NCArretParam* a = Arret()) a->SetArretCode(IsCoche(*this, IDC_ARRET_CODE), TexteControle(*this, IDC_CODE));
}

void CSimulationDlgPas::OnMotEntier()
{
    if (NCArretParam* a = Arret()) a->SetMotEntier(IsCoche(*this, IDC_MOT_ENTIER));
}

void CSimulationDlgPas::OnArretBlocs()
{
    ActiveControle(*this, IDC_NOMBRE_BLOCS, IsCoche(*this, IDC_ARRET_BLOCS));
    OnNombreBlocs();
}

void CSimulationDlgPas::OnNombreBlocs()
{
    NCArretParam* a = Arret();
    if (!a) return;
    a->SetPasBloc(IsCoche(*this, IDC_ARRET_BLOCS));
    if (const unsigned int n = Compte(IDC_NOMBRE_BLOCS)) a->SetValeurPasBloc(n);
}

void CSimulationDlgPas::OnArretAlarmes()
{
    ActiveControle(*this, IDC_NOMBRE_ALARMES, IsCoche(*this, IDC_ARRET_ALARMES));
    OnNombreAlarmes();
}

void CSimulationDlgPas::OnNombreAlarmes()
{
    NCArretParam* a = Arret();
    if (!a) return;
    a->SetPasAlarme(IsCoche(*this, IDC_ARRET_ALARMES));
    if (const unsigned int n = Compte(IDC_NOMBRE_ALARMES)) a->SetValeurPasAlarme(n);
}

void CSimulationDlgPas::OnArretVolume()
{
    NCArretParam* a = Arret();
    if (!a) return;
    const bool coche = IsCoche(*this, IDC_ARRET_VOLUME);
    a->SetVolumeLimite(coche);
    if (coche && m_pElement->GetAffichageParam()) m_pElement->GetAffichageParam()->SetCalculVolume(true);
}

void CSimulationDlgPas::OnImageBlocs()
{
    NCImageParam* i = Image();
    if (!i) return;
    const bool coche = IsCoche(*this, IDC_IMAGE_BLOCS);
    i->SetPasBloc(coche);
    ActiveControle(*this, IDC_IMAGE_NOMBRE_BLOCS, coche);
    if (!coche) return;
    // The two ways of spacing pictures exclude each other.
    CocheControle(*this, IDC_IMAGE_TRAMES, false);
    i->SetPasRafraichissement(false);
    ActiveControles(*this, {IDC_IMAGE_NOMBRE_TRAMES, IDC_IMAGE_LIBELLE_TRAMES}, false);
}

void CSimulationDlgPas::OnImageTrames()
{
    NCImageParam* i = Image();
    if (!i) return;
    const bool coche = IsCoche(*this, IDC_IMAGE_TRAMES);
    i->SetPasRafraichissement(coche);
    ActiveControles(*this, {IDC_IMAGE_NOMBRE_TRAMES, IDC_IMAGE_LIBELLE_TRAMES}, coche);
    if (!coche) return;
    CocheControle(*this, IDC_IMAGE_BLOCS, false);
    i->SetPasBloc(false);
    ActiveControle(*this, IDC_IMAGE_NOMBRE_BLOCS, false);
}

void CSimulationDlgPas::OnImageAlarmes()
{
    NCImageParam* i = Image();
    if (!i) return;
    i->SetPasAlarme(IsCoche(*this, IDC_IMAGE_ALARMES));
    ActiveControle(*this, IDC_IMAGE_NOMBRE_ALARMES, IsCoche(*this, IDC_IMAGE_ALARMES));
}

void CSimulationDlgPas::OnImageOutil()
{
    if (NCImageParam* i = Image()) i->SetChangementOutil(IsCoche(*this, IDC_IMAGE_OUTIL));
}

void CSimulationDlgPas::OnImageNombreBlocs()
{
    NCImageParam* i = Image();
    if (!i) return;
    i->SetPasBloc(true);
    if (const unsigned int n = Compte(IDC_IMAGE_NOMBRE_BLOCS)) i->SetValeurPasBloc(n);
}

void CSimulationDlgPas::OnImageNombreTrames()
{
    NCImageParam* i = Image();
    if (!i) return;
    i->SetPasRafraichissement(true);
    if (const unsigned int n = Compte(IDC_IMAGE_NOMBRE_TRAMES)) i->SetValeurPasRafraichissement(n);
}

void CSimulationDlgPas::OnImageNombreAlarmes()
{
    NCImageParam* i = Image();
    if (!i) return;
    i->SetPasAlarme(true);
    if (const unsigned int n = Compte(IDC_IMAGE_NOMBRE_ALARMES)) i->SetValeurPasAlarme(n);
}

void CSimulationDlgPas::OnFichier()
{
    NCImageParam* i = Image();
    if (!i) return;
    const CString nom = TexteControle(*this, IDC_FICHIER);
    if (!IsTexteNom(nom.c_str())) {
        AfxMessageBox(GetMessage(16, MsgMouvement::GROUPE, MsgMouvement::NOM_FICHIER_CARACTERES, 0), MB_OK);
        SetDlgItemText(IDC_FICHIER, "");
        if (CWnd* edit = GetDlgItem(IDC_FICHIER)) edit->SetFocus();
        return;
    }
    // The Z-buffer engine records numbered pictures, the others a film.
    const bool zbuffer = m_pElement->GetTypeSimulation() == NCGammeSimulation::SIMULATION_ZBUFFER;
    i->SetNomFichier(nom + (zbuffer ? ".pic" : ".avi"));
}

void CSimulationDlgPas::OnCodec()
{
    NCImageParam* i = Image();
    if (!i) return;
    CSimulationDlgCodec codec(this, m_pElement, GetCompresseursApplication());
    if (codec.DoModal() != IDOK) return;
    i->SetQualite(codec.GetQualite());
    i->SetNomCodec(codec.GetNom());
    i->SetIndiceCompresseur(unsigned(std::max(codec.GetIndice(), 0)));
    AfficheCodec();
}
