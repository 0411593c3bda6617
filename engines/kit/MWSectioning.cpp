/*
 * Cuts the stock bodies with a list of planes, in one of three modes, and undoes the cut later.
 * Modes 9 and 5 hand the planes to the kit; mode 0 works on each stock body, giving it plane
 * attributes or computing section contours according to the plane's aspect. Coupe first undoes the
 * previous cut, then Sauve sets flags for what the new one changes, and Restaure and Libere read
 * those flags together with m_nMode.
 */
#include "engines/kit/MWSectioning.h"

#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/NCObjetLw.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "machine/state/NCAttributMep.h"
#include "scene/cutplanes/NCPlansCoupe.h"

namespace {

LtPoint Point(const NCVecteur3D& v) { return LtPoint{v.x, v.y, v.z}; }

} // namespace

MWSectioning& GetMWSectioning()
{
    static MWSectioning sectionnement;
    return sectionnement;
}

void MWSectioning::EffaceDrapeaux() { m_bSauve = m_bContours = m_bContoursFermes = false; }

void MWSectioning::Sauve(int quoi)
{
    LiKit& kit = GetMWFuncsLib().Kit();
    if (quoi == 0) {
        // Mode 5 takes no environment, as its undo is to destroy the section planes; it only sets
        // the flag. The mode has to be stored before this call.
        if (m_nMode == 9 || m_nMode == 0) m_environnement = kit.LiMWEnvironmentSave();
        m_bSauve = true;
    } else if (quoi == 1) {
        m_bContours = true;
    } else if (quoi == 2) {
        m_bContoursFermes = true;
    }
}

int MWSectioning::Restaure()
{
    // Returns 2 when nothing was saved or the kit refuses, 0 when the state is back.
    if (!m_bSauve) return 2;
    MWFuncsLib& b = GetMWFuncsLib();
    LiKit& kit = b.Kit();
    switch (m_nMode) {
    case 9: return kit.LiMWEnvironmentRestore(m_environnement) == LI_OK ? 0 : 2;
    case 5: return kit.LiMuSectionPlaneDestroy(nullptr) == LI_OK ? 0 : 2;
    case 0: {
        NCListeS<NCObjetLw*>* corps = b.GetListeObjetsLw();
        if (!corps || corps->GetNombre() == 0 || !*corps->Element(0)) return 2;
        NCObjetLw* premier = *corps->Element(0);
        // In mode 0 the restore runs with the first body locked, and without a first body it is
        // not attempted.
        premier->Verrouille();
        const LtStatus s = kit.LiMWEnvironmentRestore(m_environnement);
        premier->Deverrouille();
        return s == LI_OK ? 0 : 2;
    }
    default: return 2;
    }
}

void MWSectioning::Libere()
{
    MWFuncsLib& b = GetMWFuncsLib();
    LiKit& kit = b.Kit();
    if (m_bSauve) {
        if (m_nMode == 0) {
            if (m_environnement) kit.LiMWEnvironmentDestroy(m_environnement);
            b.RafraichitBruts();
        } else if (m_nMode == 9 && m_environnement) {
            kit.LiMWEnvironmentDestroy(m_environnement);
        }
        m_environnement = nullptr;
    }
    // The contours are emptied on the display objects of the stocks, and only mode 0 puts any
    // there.
    if ((m_bContours || m_bContoursFermes) && m_nMode == 0)
        if (NCListeS<NCAttributBrut*>* bruts = b.GetListeAttributsBrut())
            for (UINT i = 0; i < bruts->GetNombre(); ++i) {
                NCAttributBrut* a = *bruts->Element(i);
                if (auto* o = a ? dynamic_cast<NCObjetCol*>(a->GetAffichage()) : nullptr) o->Vider();
            }
    EffaceDrapeaux();
}

int MWSectioning::RestaureEtLibere()
{
    // The order matters: Restaure needs the environment that Libere destroys and the flags that it
    // clears. A failed restore does not stop the release.
    Restaure();
    Libere();
    return 1;
}

bool MWSectioning::Coupe(int mode, NCListeTabFixe<NCPlansCoupe>& plans)
{
    // An unknown mode is refused before the current cut is touched.
    if (mode != 0 && mode != 5 && mode != 9) return false;
    NCListeFilPoint contour, fermes;
    // Has to run before m_nMode changes, since the undo depends on the mode of the previous cut.
    RestaureEtLibere();
    m_nMode = mode;
    // An empty list of planes is thus the way to remove a cut, and counts as success.
    if (plans.GetNombre() == 0) return true;
    MWFuncsLib& b = GetMWFuncsLib();
    LiKit& kit = b.Kit();
    b.VideMateriauxSection();
    std::vector<LtMaterial> materiaux;
    // One material per plane, in the same order, so that materiaux[i] belongs to plane i below.
    for (UINT i = 0; i < plans.GetNombre(); ++i)
        materiaux.push_back(b.AjouteMateriauSection(plans.Element(i)->GetCouleur()));
    const int t = CompteParAspect(0, plans), u = CompteParAspect(1, plans), v = CompteParAspect(2, plans);
    if (mode == 9 || mode == 5) {
        Sauve(0);
        for (UINT i = 0; i < plans.GetNombre(); ++i) {
            NCPlansCoupe& p = *plans.Element(i);
            NCVecteur3D n = p.GetNormale();
            // In mode 9 a normal never points up in z: (0, 0, 1) is sent as (0, 0, -1).
            if (mode == 9 && n.z > 0) n = -n;
            if (n.IsNul()) continue;
            for (int k = 0; k < b.GetNbBruts(); ++k) {
                // The loop acts as a range check: a plane whose stock index is outside 0 to
                // GetNbBruts() - 1 is not sent.
                if (k != p.GetIndiceBrut()) continue;
                if (mode == 9)
                    kit.LiRvStockSection(Point(p.GetPoint()), Point(n), materiaux[i]);
                else
                    kit.LiMuSectionPlaneCreate(Point(p.GetPoint()), Point(n), materiaux[i]);
            }
        }
        return true;
    }
    if (t > 0) Sauve(0);
    if (u > 0) Sauve(1);
    if (v > 0) Sauve(2);
    NCListeS<NCAttributBrut*>* bruts = b.GetListeAttributsBrut();
    NCListeS<NCObjetLw*>* corps = b.GetListeObjetsLw();
    const int nb = bruts ? int(bruts->GetNombre()) : 0;
    // Gives null for an index outside the list, so callers test the pointer instead of the range.
    auto attribut = [&](int j) { return j >= 0 && j < nb ? *bruts->Element(UINT(j)) : nullptr; };
    // Planes that follow every stock carry one frame a stock from their own.
    for (UINT i = 0; i < plans.GetNombre(); ++i) {
        NCPlansCoupe& p = *plans.Element(i);
        if (!p.IsTousBruts()) continue;
        NCAttributBrut* propre = attribut(p.GetIndiceBrut());
        if (propre) p.SetIdentifiantBrut(propre->GetNumero());
        p.GetReperes().Vide();
        // A frame is added even for the plane's own stock or a missing one, so that position j in
        // the list stays stock j. For the others it takes coordinates of the plane's own stock
        // through the global frame into those of stock j.
        for (int j = 0; j < nb; ++j) {
            NCRepere3D r;
            NCAttributBrut* aj = attribut(j);
            if (j != p.GetIndiceBrut() && aj && propre)
                r = aj->GetRepereGlobal().InverseOrthonorme() * propre->GetRepereGlobal();
            *p.GetReperes().AjouteElement() = r;
        }
    }
    std::vector<MWAttribut> attributs;
    for (UINT i = 0; i < plans.GetNombre(); ++i) {
        // Only planes of aspect 0 get an element, in plane order; attributPlan follows the same
        // count for each stock. With aspects 0, 1, 0 the third plane uses attributs[1].
        if (plans.Element(i)->GetAspect() != 0) continue;
        MWAttribut a(1);
        a.classes[0] = kit.LiViGetPredefinedAttributeClass(1);
        a.valeurs[0] = materiaux[i];
        attributs.push_back(a);
    }
    for (int j = 0; j < nb; ++j) {
        NCAttributBrut* a = attribut(j);
        NCObjetLw* o = corps && j < int(corps->GetNombre()) ? *corps->Element(UINT(j)) : nullptr;
        if (!a || !o) continue;
        auto* affichage = dynamic_cast<NCObjetCol*>(a->GetAffichage());
        // Without a coloured display object of its own, the stock's body receives the colours and
        // contours.
        if (!affichage) affichage = o;
        if (u + v > 0) {
            affichage->GetTableCouleurs().Vide();
            affichage->SetTableCouleurs(u + v);
        }
        int couleur = 0, attributPlan = 0;
        for (UINT i = 0; i < plans.GetNombre(); ++i) {
            NCPlansCoupe& p = *plans.Element(i);
            // A plane cuts its own stock, and one that follows every stock also cuts those whose
            // number equals its stored identifier.
            const bool applique =
                p.GetIndiceBrut() == j || (p.IsTousBruts() && p.GetIdentifiantBrut() == a->GetNumero());
            const int aspect = p.GetAspect();
            // Skipped planes still advance the count, otherwise the next one would take the wrong
            // material.
            if (aspect == 0 && !applique) ++attributPlan;
            if (!applique) continue;
            NCVecteur3D point = p.GetPoint(), normale = p.GetNormale();
            if (p.IsTousBruts() && p.GetIndiceBrut() != j && j < int(p.GetReperes().GetNombre())) {
                const NCRepere3D& r = *p.GetReperes().Element(UINT(j));
                point = r.TransformePoint(point);
                normale = r.TourneVecteur(normale);
            }
            if (aspect == 0) {
                MWAttribut& at = attributs[size_t(attributPlan++)];
                kit.LiViSolidSetPlaneAttributes(o->GetCorps(), Point(point), Point(normale), at.nombre,
                                                at.classes.data(), at.valeurs.data());
                continue;
            }
            if (aspect != 1 && aspect != 2) continue;
            if (NCCouleur* c = affichage->GetTableCouleurs().Element(UINT(couleur))) *c = p.GetCouleur();
            contour.Vide();
            LtPrimitive tranche = kit.LiViSolidCreateSlice(o->GetCorps(), Point(point), Point(normale));
            if (tranche) ContoursSection(*affichage, point, normale, tranche, couleur, contour, aspect == 1);
            // One element or fewer counts as no section: the slice is tried again 0.001 further
            // along the normal, and the plane is moved there if that succeeds.
            if (contour.GetNombre() <= 1) {
                const NCVecteur3D decale = point + normale * 0.001f;
                tranche = kit.LiViSolidCreateSlice(o->GetCorps(), Point(decale), Point(normale));
                if (tranche) ContoursSection(*affichage, decale, normale, tranche, couleur, contour, aspect == 1);
                if (contour.GetNombre() > 1) p.SetPosition(p.GetModePosition(), decale);
            }
            if (affichage->GetContour()) affichage->GetContour()->Ajoute(contour);
            if (aspect == 2) fermes.Ajoute(contour);
            ++couleur;
        }
        if (fermes.GetNombre() > 0 && affichage->GetContour()) affichage->GetContour()->Ajoute(fermes);
        // Emptied so that closed contours of this stock do not reach the next one.
        fermes.Vide();
    }
    // Only planes of aspect 0 change the solids' attributes, so contours alone need no refresh
    // here.
    if (t > 0) b.RafraichitBruts();
    return true;
}
