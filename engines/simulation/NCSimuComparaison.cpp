#include "engines/simulation/NCSimuComparaison.h"

#include <cmath>

#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/solid/NCEcranZB.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCEtat.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/settings/NCComparParam.h"

namespace {

// Raises a flag for the lifetime of a run.
struct Occupe {
    explicit Occupe(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Occupe() { m_flag = false; }
    bool& m_flag;
};

} // namespace

bool NCSimuComparaison::SetBrutPiece(int brut, int piece)
{
    m_nBrutPrecedent = m_nBrut;
    m_nPiecePrecedente = m_nPiece;
    m_nBrut = brut;
    m_nPiece = piece;
    return m_nBrut != m_nBrutPrecedent || m_nPiece != m_nPiecePrecedente;
}

bool NCSimuComparaison::TesteInterruption(NCSuiviComparaison* suivi)
{
    Occupe occupe(m_bOccupe);
    return suivi && suivi->Interruption();
}

bool NCSimuComparaison::Calcule(NCGamme&, NCComparParam& parametres, NCSuiviComparaison* suivi)
{
    Occupe occupe(m_bOccupe);
    m_bInterrompu = false;
    // Whatever picture the run leaves is new to the views; only a completed run is a result.
    ++m_nVersion;
    m_bResultat = false;
    auto arrete = [this, suivi] {
        if (!m_bInterrompu && suivi && suivi->Interruption()) m_bInterrompu = true;
        return m_bInterrompu;
    };
    if (arrete()) return false;
    NCIterateurSimuZb* zb = ZBFuncsLib::GetIterateur();
    if (!zb) return CompareKit(parametres);
    const ZBGrilleTuiles* grille = zb->GetSession(0).GetGrille(0);
    if (!grille || grille->nx <= 0 || grille->ny <= 0) return false;
    if (suivi) suivi->NombrePhases(PHASES);

    // The stock and the part as the display state holds them.
    if (suivi) suivi->DebutPhase(1, TEXTE_BRUT);
    NCEtat* etat = &zb->GetEtatAffichage();
    const NCAttribut* brut = etat->GetAttribut(NCAttribut::BRUT, UINT(m_nBrut));
    if (suivi) suivi->FinPhase();
    if (!brut || arrete()) return false;

    if (suivi) suivi->DebutPhase(1, TEXTE_PIECE);
    auto* attribut = dynamic_cast<NCAttributPiece*>(etat->GetAttribut(NCAttribut::PIECE, UINT(m_nPiece)));
    NCObjetCol* modele = attribut && attribut->GetObjet() ? attribut->GetObjet()->GetObjetCol() : nullptr;
    if (!modele) {
        if (suivi) suivi->FinPhase();
        return false;
    }
    // The part placed where its attribute puts it in the world, then taken into the grids'
    // model space, where the stock's cells are.
    const NCRepere3D versGrilles = zb->RepereGlobalGrilles();
    NCObjetCol piece(*modele);
    piece.Transformer(versGrilles.Inverse() * attribut->GetRepereGlobal());
    if (suivi) suivi->FinPhase();
    if (arrete()) return false;

    // The comparison reports one step each time it asks whether to stop.
    if (suivi) suivi->DebutPhase(grille->nx, TEXTE_COMPARAISON);
    int fait = 0;
    auto arretProgression = [&] {
        if (suivi) suivi->Progression(++fait);
        return arrete();
    };
    const bool reutilise = m_nBrut == m_nBrutPrecedent && m_nPiece == m_nPiecePrecedente;
    m_repereImage = zb->RepereVersGrille(0);
    m_nMode = parametres.GetMode();
    m_repereBrut = brut->GetRepereGlobal().Inverse() * versGrilles;
    const bool compare = m_gestion.Compare(1, m_image, m_repereImage, grille->nx, grille->ny, piece, parametres,
                                           reutilise, m_nBrut, arretProgression);
    if (suivi) suivi->FinPhase();
    if (m_bInterrompu) {
        // What an interrupted run left is not reused by the next one.
        m_nBrutPrecedent = m_nPiecePrecedente = -1;
        return false;
    }
    if (!compare) return false;

    if (suivi) suivi->DebutPhase(1, TEXTE_DESSIN);
    m_bResultat = true;
    // The engine's own screens show the stock in the bands of its deviation from the part.
    zb->SetAffichageEcarts(ZB_AFFICHAGE_COMPARAISON, &piece);
    ZBFuncsLib::RedessineVue(ZBFuncsLib::TOUTES_VUES);
    if (suivi) {
        suivi->Progression(1);
        suivi->FinPhase();
    }
    return true;
}

bool NCSimuComparaison::CompareKit(NCComparParam& parametres)
{
    MWFuncsLib& kit = GetMWFuncsLib();
    if (!kit.ASession() || kit.GetNbBruts() == 0 || kit.GetNbPieces() == 0) return false;
    switch (kit.GetModeSession()) {
    case 3: kit.AppliqueComparaisonMultiCut(); break;
    case 2: kit.AppliqueComparaisonRealVision(); break;
    case 1:
        // Zone analysis is the Z-buffer comparison's alone.
        if (parametres.GetMode() == 3) return false;
        kit.AppliqueComparaisonVisicut();
        break;
    default: return false;
    }
    ZBFuncsLib::RedessineVue(ZBFuncsLib::TOUTES_VUES);
    return true;
}

void NCSimuComparaison::Efface()
{
    m_gestion.FinComparaison();
    if (NCIterateurSimuZb* zb = ZBFuncsLib::GetIterateur())
        zb->SetAffichageEcarts(ZB_AFFICHAGE_OMBRE);
    else
        GetMWFuncsLib().EffaceComparaison();
    m_image = NCImageProfondeur();
    m_bResultat = false;
    ++m_nVersion;
    ZBFuncsLib::RedessineVue(ZBFuncsLib::TOUTES_VUES);
}

bool NCSimuComparaison::GetEcart(int x, int y, float& ecart)
{
    if (!m_bResultat || x < 0 || y < 0 || x >= m_image.largeur || y >= m_image.hauteur) return false;
    NCEcranZB* ecran = m_gestion.GetGestionEcrans().GetEcran(&m_image);
    if (!ecran) return false;
    // By zones: the distance to the part of the stock's surface where the excess or the gouge
    // solid holds material along the view ray (the excess's near end, the gouge's far end).
    NCObjetCol& piece = m_gestion.GetGestionEcrans().GetPiece();
    auto distance = [&](const ZBSolid* solide, int n, float& d) {
        NCVecteur3D surface, proche, normale;
        if (!solide || !solide->GetPoint(x, y, surface, 0)) return false;
        if (n > 0 && !solide->GetPoint(x, y, surface, n)) return false;
        d = piece.PointLePlusProche(surface, proche, normale, 1000.0f) ? surface.Distance(proche) : 0.0f;
        return true;
    };
    float d = 0.0f;
    if (m_nMode == 0 || m_nMode == 3) {
        if (distance(ecran->GetSolidePlus(), 0, d)) {
            ecart = d;
            return true;
        }
        if (distance(ecran->GetSolideMoins(), 1, d)) {
            ecart = -d;
            return true;
        }
        return false;
    }
    // By distances: the signed distance of the stock's surface to the part.
    ZBSolid* reference = ecran->GetSolideReference();
    if (!reference) return false;
    const std::vector<float>& ecarts = reference->GetEcarts();
    const size_t i = size_t(x) + size_t(reference->GetLargeur()) * size_t(y);
    if (x >= reference->GetLargeur() || i >= ecarts.size() || !(std::fabs(ecarts[i]) < 99999.0f)) return false;
    ecart = ecarts[i] * float(reference->GetSens());
    return true;
}
