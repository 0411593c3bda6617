#include "machine/state/NCAttribut.h"

#include <GL/glew.h>

#include "core/files/NCFile.h"
#include "core/geometry/NCBoite3D.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/state/NCEtat.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/sets/DessineDansRepere.h"
#include "scene/gl/NCGL.h"

NCAttribut::NCAttribut(int type) : m_nType(type) {}

NCAttribut::NCAttribut(const NCAttribut& autre) : NCObjetGraphique(), NCObjetFile(), m_nType(autre.m_nType)
{
    *this = autre;
}

NCAttribut::~NCAttribut() = default;

NCAttribut& NCAttribut::operator=(const NCAttribut& autre)
{
    if (&autre == this) return *this;
    m_nType = autre.m_nType;
    m_bActif = autre.m_bActif;
    m_repere = autre.m_repere;
    m_repereGlobal = autre.m_repereGlobal;
    m_nNumero = autre.m_nNumero;
    m_pCollision = autre.m_pCollision;
    m_pDonnee = autre.m_pDonnee;
    m_pSupport = nullptr;
    m_pEtat = nullptr;
    m_pEtatMachine = nullptr;
    return *this;
}

void NCAttribut::CopieEtat(const NCAttribut& autre)
{
    if (&autre == this) return;
    m_nType = autre.m_nType;
    m_bActif = autre.m_bActif;
    m_repere = autre.m_repere;
    m_repereGlobal = autre.m_repereGlobal;
    m_nMachine = autre.m_nMachine;
    m_nTable = autre.m_nTable;
    m_nTete = autre.m_nTete;
    m_nBrut = autre.m_nBrut;
    m_pSupport = nullptr;
    m_pEtatMachine = nullptr;
    if (m_pEtat) {
        NCEtatMachine* m = GetEtatMachine();
        const int i = autre.GetIndiceSupport();
        if (m && i >= 0 && UINT(i) < m->GetEntites().GetNombre()) m_pSupport = m->GetEntites().Element(UINT(i));
    }
    m_pCollision = autre.m_pCollision;
}

void NCAttribut::AttribueNumero(int& compteur) { m_nNumero = compteur++; }

void NCAttribut::Initialise(NCAttribut* support, void*, void* donnee, bool actif)
{
    m_pSupport = support;
    m_pDonnee = donnee;
    m_bActif = actif;
}

void NCAttribut::Place(NCAttribut* support, void*, const NCRepere3D& repere, const NCRepere3D& global, void* donnee,
                       bool actif)
{
    m_pSupport = support;
    m_repere = repere;
    m_repereGlobal = global;
    m_pDonnee = donnee;
    m_bActif = actif;
}

NCMachineEntite* NCAttribut::GetEntiteSupport() const
{
    if (!m_pSupport || m_pSupport->GetType() != ENTITE) return nullptr;
    return static_cast<const NCAttributEntite*>(m_pSupport)->GetEntite();
}

NCEtatMachine* NCAttribut::GetEtatMachine() const
{
    if (!m_pEtatMachine && m_pEtat) m_pEtatMachine = m_pEtat->GetEtatMachine(UINT(m_nMachine));
    return m_pEtatMachine;
}

int NCAttribut::GetIndiceSupport() const
{
    if (!m_pSupport || m_pSupport->GetType() != ENTITE) return -1;
    NCEtatMachine* m = GetEtatMachine();
    return m ? m->GetEntites().Indice(m_pSupport) : -1;
}

void NCAttribut::AttacheProprietes(NCVueProprieteObjet* objet) { PartageProprietes(objet); }

void NCAttribut::DetacheProprietes() { LibereProprietes(); }

void* NCAttribut::GetObjetAssocie() const
{
    if (PreferencesCourantes && PreferencesCourantes->m_bModePassant) return nullptr;
    return m_pDonnee;
}

NCListeD<NCObjetGraphique*>* NCAttribut::GetListeObjets()
{
    NCObjetGraphique* objet = GetObjetDessin();
    if (!objet) return nullptr;
    auto* liste = new NCListeD<NCObjetGraphique*>;
    *liste->AjouteElement() = objet;
    return liste;
}

void NCAttribut::DessineDans(NCGL* scene, NCObjetGraphique* objet, const NCRepere3D& repere, bool nomme)
{
    DessineDansRepere(scene, repere, [&] {
        if (nomme && IsContexteGLCourant()) glLoadName(GLuint(m_nNumero));
        objet->Dessiner(scene);
    });
}

void NCAttribut::PlaceBoite(NCVecteur3D& min, NCVecteur3D& max, const NCRepere3D& repere)
{
    NCBoite3D boite;
    boite.m_Min = min;
    boite.m_Max = max;
    const NCBoite3D placee = boite.Transforme(repere);
    min = placee.m_Min;
    max = placee.m_Max;
}

void NCAttribut::Dessiner(NCGL* scene)
{
    NCObjetGraphique* objet = GetObjetDessin();
    if (!scene || !m_bActif || !objet || !IsAffiche(scene->GetNumeroVue())) return;
    DessineDans(scene, objet, m_repereGlobal, true);
}

bool NCAttribut::GetBoiteVue(int vue, NCVecteur3D& min, NCVecteur3D& max, bool global)
{
    NCObjetGraphique* objet = GetObjetDessin();
    if (!objet || !m_bActif || !IsAffiche(vue)) return false;
    if (!objet->GetExtremites(min, max, false)) return false;
    if (global) PlaceBoite(min, max, m_repereGlobal);
    return true;
}

int NCAttribut::Echange(NCFile& fichier)
{
    fichier.EchangeListe("affichage", *GetProprietes());
    return 4;
}
