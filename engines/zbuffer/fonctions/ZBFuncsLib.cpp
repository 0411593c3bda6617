#include "engines/zbuffer/fonctions/ZBFuncsLib.h"

#include <atomic>

#include "machine/state/NCPointMesure.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/NCFichierGrilleZb.h"
#include "engines/simulation/PiloteSimulation.h"
#include "engines/kit/PiquageBrut.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "machine/state/NCEtat.h"
#include "machine/state/RequetesEtat.h"
#include "scene/gl/NCGL.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"

namespace {

// The application's refresh hook, set once at start-up.
std::atomic<ZBFuncsLib::CrochetRafraichit> Crochet{nullptr};

} // namespace

void ZBFuncsLib::SetCrochetRafraichit(CrochetRafraichit crochet) { Crochet = crochet; }

void ZBFuncsLib::Rafraichit(int vue)
{
    if (CrochetRafraichit c = Crochet) c(vue);
}

NCIterateurSimuZb* ZBFuncsLib::GetIterateur()
{
    auto* gamme = dynamic_cast<NCGammeSelection*>(GetGammeCourante());
    NCSimuThread* thread = GetThreadSimulation(gamme);
    if (!thread || thread->GetTypeMoteur() != NCGammeSimulation::SIMULATION_ZBUFFER) return nullptr;
    return dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur());
}

bool ZBFuncsLib::IsActif() { return GetIterateur() && IsThreadSimulation(); }

bool ZBFuncsLib::IsTousObjets()
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme || !gamme->GetGammeSimulation()) return false;
    if (gamme->GetGammeSimulation()->GetTypeSimulation() != unsigned(NCGammeSimulation::SIMULATION_ZBUFFER))
        return true;
    NCEtat* etat = gamme->GetEtat(0);
    return etat && etat->GetTables().GetNombre() == 1;
}

NCAttribut* ZBFuncsLib::SelectionneObjet(const NCVecteur3D& point)
{
    NCIterateurSimuZb* zb = GetIterateur();
    return zb ? zb->ChoisitObjet(point) : nullptr;
}

void ZBFuncsLib::RedessineVue(int largeur, int hauteur)
{
    if (NCIterateurSimuZb* zb = GetIterateur()) zb->RedessineImage(largeur, hauteur);
}

bool ZBFuncsLib::SelectionneEnregistrement(const NCVecteur3D& point)
{
    NCIterateurSimuZb* zb = GetIterateur();
    return zb && zb->ChoisitRecord(point);
}

bool ZBFuncsLib::MesurePoint(const NCVecteur3D& point, const NCRepere3D& repere, NCPointMesure& mesure)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return false;
    NCAttribut* objet = nullptr;
    NCVecteur3D surface, normale;
    int tag = 0;
    if (!zb->ChoisitPointNormale(point, objet, surface, normale, tag)) return false;
    mesure.SetPremierPoint(objet, repere.TransformePoint(surface), repere.TourneVecteur(normale), true);
    mesure.m_nRecord = tag;
    return true;
}

bool ZBFuncsLib::MesureEpaisseur(const NCVecteur3D& point, bool interieur, const NCRepere3D& repere,
                                 NCPointMesure& mesure)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return false;
    NCVecteur3D depart, loin;
    if (!zb->MesureEpaisseur(point, interieur, depart, loin)) return false;
    NCVecteur3D n = loin - depart;
    n.Normalise();
    mesure.SetSecondPoint(repere.TransformePoint(loin), repere.TourneVecteur(n), true);
    return true;
}

void ZBFuncsLib::EnleveChute(const NCVecteur3D& point, bool garder, int vue)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb) return;
    zb->SupprimeChute(point, garder);
    Rafraichit(vue);
}

void ZBFuncsLib::ExporteObjet(const NCVecteur3D& point, const char* chemin)
{
    if (NCIterateurSimuZb* zb = GetIterateur()) zb->ExporteGrille(point, chemin);
}

bool ZBFuncsLib::ImporteObjet(const char* chemin, NCObjetCol& objet)
{
    ZBEtatNoyau noyau;
    ZBLieStockageNoyau(noyau);
    return ChargeGrilleObjet(noyau, chemin, &objet);
}

bool ZBFuncsLib::CopieBrut(int stock, ZBSolid& solide)
{
    NCIterateurSimuZb* zb = GetIterateur();
    return zb && zb->ExporteVersSolide(stock, solide);
}

bool ZBFuncsLib::AppliquePlansCoupe(const std::vector<NCSectionZb>& sections)
{
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb || sections.empty()) return false;
    zb->MarqueSections(sections);
    Rafraichit(TOUTES_VUES);
    return true;
}

bool ZBFuncsLib::PiqueKit(int x, int y, NCGL* scene, NCAttribut* brut, NCPointMesure& requete)
{
    return PiqueBrutKit(x, y, scene, brut, requete);
}

void ZBFuncsLib::LocaliseZb(int x, int y, NCGL* scene)
{
    m_bLocalise = false;
    NCIterateurSimuZb* zb = GetIterateur();
    if (!zb || !scene) return;
    NCEtat& etat = zb->GetEtatAffichage();
    const NCRepere3D versGlobal = etat.GetRepereVue(scene).InverseOrthonorme();
    NCVecteur3D point, direction;
    scene->RayonFenetre(x, y, point, direction);
    int compteur = 1;
    NumerotePourSelection(&etat, compteur);
    NCVecteur3D vu;
    if (scene->Selectionne(x, y, CGL::SELECTION_OBJET, &vu)) point = vu;
    m_point = zb->RepereGlobalGrilles().InverseOrthonorme().TransformePoint(versGlobal.TransformePoint(point));
    m_bLocalise = true;
}

bool ZBFuncsLib::PiqueZb(int x, int y, NCGL* scene, NCAttribut*, NCPointMesure& requete)
{
    if (!m_bLocalise) LocaliseZb(x, y, scene);
    NCIterateurSimuZb* zb = GetIterateur();
    return m_bLocalise && zb && MesurePoint(m_point, zb->RepereGlobalGrilles(), requete);
}

bool ZBFuncsLib::SecondZb(NCGL*, bool contreNormale, NCPointMesure& requete)
{
    NCIterateurSimuZb* zb = GetIterateur();
    return m_bLocalise && zb && MesureEpaisseur(m_point, contreNormale, zb->RepereGlobalGrilles(), requete);
}
