/*
 * Builds and moves the frames of a tool motion, then sorts a simulation step into a machining
 * code. Calcule reads the motor states up the carrier chains of the machined object and of the
 * head, and CalculeCode weighs them with the tool family, the rapid flag and the frames. Classe
 * folds the code into six classes. The spindle frames must be set before Calcule, because one
 * branch of family 2 reads them.
 */
#include "engines/simulation/NCMvtTool.h"

#include <cmath>

#include "core/geometry/NCMatrice33.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "scene/settings/NCAlerteParam.h"

NCRepere3D& NCMvtTool::SetRepereArc(const NCRepere3D& r)
{
    m_nArc = 1;
    Copie(ARC, r);
    return m_reperes[ARC];
}

void NCMvtTool::SetDebut(const NCVecteur3D& point, const NCVecteur3D& axe)
{
    NCMatrice33 rotation;
    rotation.SetDirection(axe);
    m_reperes[DEBUT] = NCRepere3D(point, rotation);
}

void NCMvtTool::SetFin(const NCVecteur3D& point, const NCVecteur3D& axe)
{
    NCMatrice33 rotation;
    rotation.SetDirection(axe);
    m_reperes[FIN] = NCRepere3D(point, rotation);
}

void NCMvtTool::Transforme(const NCRepere3D& f)
{
    m_reperes[FIN] = f * m_reperes[FIN];
    m_reperes[DEBUT] = f * m_reperes[DEBUT];
}

void NCMvtTool::Translate(const NCVecteur3D& v)
{
    m_reperes[FIN].SetOrigine(m_reperes[FIN].GetOrigine() + v);
    m_reperes[DEBUT].SetOrigine(m_reperes[DEBUT].GetOrigine() + v);
    if (m_nArc == 1) m_reperes[ARC].SetOrigine(m_reperes[ARC].GetOrigine() + v);
}

bool NCMvtTool::IsImmobile() const
{
    // A full circle starts and ends in the same frame yet moves, so arcs are ruled out first.
    if (m_nArc == 1) return false;
    return m_reperes[DEBUT].IsEgal(m_reperes[FIN], 1e-5f);
}

bool NCMvtTool::IsOrientationConstante() const
{
    // A quarter turn about the tool axis counts as a change here, while MemeAxe compares Z alone
    // and accepts it.
    for (int i = 0; i < 3; ++i) {
        const NCVecteur3D d = m_reperes[DEBUT].GetLigne(i) - m_reperes[FIN].GetLigne(i);
        if (std::fabs(d.x) >= 1e-5f || std::fabs(d.y) >= 1e-5f || std::fabs(d.z) >= 1e-5f) return false;
    }
    return true;
}

int NCTypeMvtTool::GetEtatMoteur(const NCAttribut* attribut)
{
    // The nearest motor element decides, even with state 0; a motor further up is not looked at.
    for (const NCAttribut* a = attribut; a; a = a->GetSupport()) {
        if (a->GetType() != NCAttribut::ENTITE) continue;
        const auto* entite = static_cast<const NCAttributEntite*>(a);
        if (entite->GetEntite() && entite->GetEntite()->IsMoteur()) return entite->GetEtatMoteur();
    }
    return 0;
}

int NCTypeMvtTool::Classe(int code)
{
    switch (code) {
    case 0: return 0;
    case 2:
    case 3:
    case 7: return 2;
    case 4:
    case 5:
    case 6: return 1;
    case 9:
    case 10: return 3;
    case 11:
    case 12: return 4;
    default: return 5;
    }
}

namespace {

bool MemeAxe(const NCMvtTool& m)
{
    return m.GetRepereDebut().GetAxeZ().EgalAvecTolerance(m.GetRepereFin().GetAxeZ(), 1e-5f);
}

bool Colineaires(const NCVecteur3D& a, const NCVecteur3D& b, float tolerance)
{
    NCVecteur3D u = a, v = b;
    if (u.IsNul() || v.IsNul()) return false;
    u.Normalise();
    v.Normalise();
    const NCVecteur3D w = u.ProduitVectoriel(v);
    // For unit vectors this is the squared sine of their angle, so opposite directions pass too;
    // 0.001 allows about 0.06 degrees.
    return w.ProduitScalaire(w) < tolerance * tolerance;
}

} // namespace

int NCTypeMvtTool::CalculeCode(int moteur, int famille, int etatOutil, int etatPiece, bool rapide, const NCMvtTool& m)
{
    const bool memeAxe = MemeAxe(m);
    switch (famille) {
    case 1:
        if (etatOutil == 0 && etatPiece == 0 && !rapide) return 8;
        return memeAxe ? 2 : 3;
    case 2: {
        if (etatOutil == 0) return etatPiece != 0 ? 4 : 5;
        if (etatPiece == 0) {
            if (!memeAxe) return 1;
            const NCVecteur3D o8 = m.GetRepere(NCMvtTool::BROCHE).GetOrigine();
            const NCVecteur3D z8 = m.GetRepere(NCMvtTool::BROCHE).GetAxeZ();
            const NCVecteur3D o9 = m.GetRepere(NCMvtTool::BROCHE_FIN).GetOrigine();
            // g measures how far the spindle moved sideways from its axis: with Z (0,0,1), a shift
            // of (0.3,0.4,5) gives 0.25 and code 7, while (0,0,5) gives 0 and goes on.
            const NCVecteur3D g = z8.ProduitVectoriel(o8 - o9);
            if (g.ProduitScalaire(g) >= 0.01f) return 7;
            const NCVecteur3D o0 = m.GetRepereDebut().GetOrigine(), o1 = m.GetRepereFin().GetOrigine();
            // The sign tells which way the tip goes round the spindle axis: from (1,0,0) to
            // (0,1,0) about Z gives 1, hence code 1; the reverse gives -1, hence 6, as does a tip
            // staying on the axis.
            return z8.ProduitScalaire((o0 - o8).ProduitVectoriel(o1 - o8)) >= 0.01f ? 1 : 6;
        }
        if (moteur == 2 || moteur == 3) return 7;
        const NCVecteur3D d = m.GetRepereDebut().GetOrigine() - m.GetRepereFin().GetOrigine();
        // Colineaires refuses a null vector, so a tip that does not move needs its own test to
        // reach 6.
        if (memeAxe && (d.IsNul() || Colineaires(d, m.GetRepereDebut().GetAxeZ(), 0.001f))) return 6;
        return 7;
    }
    case 3: return memeAxe ? 11 : 12;
    case 4: return 0;
    case 5:
        if (etatPiece == 0) return 9;
        return memeAxe ? 9 : 10;
    default: return 1;
    }
}

void NCTypeMvtTool::SetControleBroche(const NCAlerteParam* alertes)
{
    // Without settings the flag is false; with them, either option switched off sets it.
    m_bSansControleBroche = alertes && !(alertes->IsBroche() && alertes->IsCollisionsOutils());
}

void NCTypeMvtTool::Calcule(int moteur, int famille, int tete, NCAttribut* objet, NCEtat& etat,
                            const NCMvtTool& mouvement, bool rapide, const NCAlerteParam* alertes)
{
    m_nCode = m_nEtatMoteurPiece = m_nEtatMoteurOutil = 0;
    m_bRapide = rapide;
    m_nEtatMoteurPiece = GetEtatMoteur(objet);
    NCTab<NCAttributHead*>& tetes = etat.GetTetes();
    // An index outside the table gives a null head, which counts as motor state 0.
    NCAttributHead* attribut = tete >= 0 && UINT(tete) < tetes.GetNombre() ? tetes.GetElements()[tete] : nullptr;
    m_nEtatMoteurOutil = GetEtatMoteur(attribut);
    m_nCode = CalculeCode(moteur, famille, m_nEtatMoteurOutil, m_nEtatMoteurPiece, rapide, mouvement);
    SetControleBroche(alertes);
}
