#include "machine/model/NCMachineEntiteIhm.h"

#include "core/files/NCFile.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "services/messages/CMessage.h"
#include "services/paths/FonctionsChemin.h"
#include "services/paths/OperationsFichier.h"

namespace {

bool Egaux(const NCVecteur3D& a, const NCVecteur3D& b, float tol)
{
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && std::fabs(a.z - b.z) < tol;
}

// The placement of a frame: its angles when the frame is a rotation, the frame itself otherwise.
NCMiseEnPosition Placement(const NCRepere3D& repere)
{
    NCMiseEnPosition mep;
    try {
        mep.SetRepere(repere);
        for (int i = 0; i < 3; ++i) mep.SetTranslation(i, repere.m[3][i]);
    } catch (int) {
        mep.SetRepereExplicite(repere);
    }
    return mep;
}

} // namespace

void NCDessinLiaison::SetLiaison(NCLiaison* liaison)
{
    m_pLiaison = liaison;
    m_copie = NCLiaison();
}

bool NCDessinLiaison::IsARefaire(bool boite, const NCVecteur3D& min, const NCVecteur3D& max, int directionVsAngle) const
{
    if (!boite || !m_bBoite) return true;
    if (!m_pLiaison || !m_pLiaison->IsEgal(m_copie)) return true;
    if (!Egaux(min, m_dernierMin, 0.1f) || !Egaux(max, m_dernierMax, 0.1f)) return true;
    return m_pIhm && m_pIhm->GetDirectionVsAngleDessine() != directionVsAngle;
}

void NCDessinLiaison::Memorise(const NCVecteur3D& min, const NCVecteur3D& max, int)
{
    if (m_pLiaison) m_copie = *m_pLiaison;
    m_dernierMin = min;
    m_dernierMax = max;
    m_bBoite = true;
}

NCMachineEntiteIhm::NCMachineEntiteIhm(NCMachineEntite* entite)
    : m_pEntite(entite), m_pLiaison(entite ? &entite->GetLiaison() : nullptr), m_dessin(this, m_pLiaison),
      m_libelle(GetMessage(7, 0, 0, 1))
{
}

NCMachineEntiteIhm::NCMachineEntiteIhm(const NCMachineEntiteIhm& autre)
    : m_pEntite(autre.m_pEntite), m_pLiaison(autre.m_pLiaison), m_dessin(this, autre.m_pLiaison),
      m_libelle(autre.m_libelle)
{
    *this = autre;
}

NCMachineEntiteIhm::~NCMachineEntiteIhm() = default;

NCMachineEntiteIhm& NCMachineEntiteIhm::operator=(const NCMachineEntiteIhm& autre)
{
    if (this == &autre) return *this;
    m_render_liaison = autre.m_render_liaison;
    m_render_nom = autre.m_render_nom;
    m_bAffichePoint = autre.m_bAffichePoint;
    m_bAfficheRepere = autre.m_bAfficheRepere;
    m_bSurligne = autre.m_bSurligne;
    m_DirectionVsAngle = autre.m_DirectionVsAngle;
    m_mepLiaison = autre.m_mepLiaison;
    m_mepDefinitionAxe = autre.m_mepDefinitionAxe;
    m_point = autre.m_point;
    m_DirectionVsAngleDessine = 2;
    m_dessin.Invalide();
    return *this;
}

void NCMachineEntiteIhm::SetLiaison(NCLiaison* liaison)
{
    m_pLiaison = liaison;
    m_dessin.SetLiaison(liaison);
}

int NCMachineEntiteIhm::Echange(NCFile& fichier)
{
    fichier.EchangeSection("ihm");
    fichier.EchangeEntier("m_DirectionVsAngle", m_DirectionVsAngle);
    bool rendu = m_render_liaison != 0;
    if (fichier.EchangeBooleen("m_render_liaison", rendu) == 4) m_render_liaison = rendu ? 1 : 0;
    rendu = m_render_nom != 0;
    if (fichier.EchangeBooleen("m_render_nom", rendu) == 4) m_render_nom = rendu ? 1 : 0;
    fichier.EchangeSection("mep_liaison");
    m_mepLiaison.Echange(fichier);
    fichier.EchangeSection("mep_definition_axe");
    m_mepDefinitionAxe.Echange(fichier);
    return 4;
}

void NCMachineEntiteIhm::PlaceLiaison(const NCMiseEnPosition& placement, bool deplaceLiaison)
{
    Place(placement, deplaceLiaison, false);
}

void NCMachineEntiteIhm::ComposeLiaison(const NCMiseEnPosition& placement, bool deplaceLiaison)
{
    Place(placement, deplaceLiaison, true);
}

void NCMachineEntiteIhm::Place(const NCMiseEnPosition& placement, bool deplaceLiaison, bool compose)
{
    if (!m_pEntite || m_pEntite->IsBase()) return;
    const NCRepere3D donne = placement.GetRepereXYZ();
    if (deplaceLiaison && !(m_pEntite->IsAxe() && m_pEntite->GetRegistre() < 0)) {
        const NCRepere3D ancien = m_mepLiaison.GetRepereXYZ();
        const NCRepere3D nouveau = compose ? donne * ancien : donne;
        const NCRepere3D deplacement = nouveau * ancien.InverseOrthonorme();
        if (m_DirectionVsAngle == 1) {
            const NCRepere3D axe = m_mepDefinitionAxe.GetRepereXYZ();
            m_mepDefinitionAxe = Placement(compose ? donne * axe : deplacement * axe);
        }
        m_mepLiaison = compose ? Placement(nouveau) : placement;
        if (m_pLiaison) m_pLiaison->Transforme(deplacement);
    }
    if (compose) {
        const NCMiseEnPosition compose = Placement(m_pEntite->GetMiseEnPosition().GetRepereXYZ() * donne);
        m_pEntite->SetMiseEnPosition(compose);
        m_pEntite->GetEnsembleCollision().SetMiseEnPosition(compose);
    } else {
        m_pEntite->SetMiseEnPosition(placement);
        m_pEntite->GetEnsembleCollision().SetMiseEnPosition(placement);
    }
}

void NCMachineEntiteIhm::SetRenduLiaison(bool rendu)
{
    m_render_liaison = rendu ? 1 : 0;
    m_dessin.OublieBoite();
}

void NCMachineEntiteIhm::Reinitialise()
{
    m_dessin.Invalide();
    m_render_nom = 0;
    if (m_pEntite && (m_pEntite->IsTable() || m_pEntite->IsTete())) return;
    m_render_liaison = 0;
    m_bAffichePoint = 0;
    m_bSurligne = 0;
}

CString NCMachineEntiteIhm::GetRepertoireMachine() const
{
    if (!m_pEntite || !m_pEntite->GetMachine()) return CString();
    const CString nom = m_pEntite->GetMachine()->GetNomFichier();
    const int separateur = nom.ReverseFind('\\');
    return separateur < 0 ? CString() : nom.Left(separateur);
}

CString NCMachineEntiteIhm::GetNomRepertoireMachine() const
{
    const CString dossier = GetRepertoireMachine();
    const int separateur = dossier.ReverseFind('\\');
    return separateur < 0 ? dossier : dossier.Mid(separateur + 1);
}

void NCMachineEntiteIhm::CopieProfils(NCMachineEntite* source)
{
    if (!source || !m_pEntite || !m_pEntite->GetMachine()) return;
    const CString machine = m_pEntite->GetMachine()->GetNomFichier();
    const CString dossier = GetRepertoireMachine();
    for (UINT i = 0; i < source->GetNbElements() && i < m_pEntite->GetNbElements(); ++i) {
        NCObjetElement* e = source->GetElement(i);
        if (e->GetType() != NCObjetElement::TYPE_PROFIL) continue;
        const CString profil = e->GetNomFichier();
        CString relatif = CheminRelatif(machine, profil);
        relatif.Replace("\\", "_");
        relatif.Replace(":", "_");
        CString nom;
        nom.Format("%s_%s", GetNomRepertoireMachine().c_str(), relatif.c_str());
        const CString cible = dossier + "\\" + nom;
        m_pEntite->GetElement(i)->SetNomFichier(cible);
        CreeArborescence(dossier);
        CopieFichier(profil, cible);
    }
}
