// The contact search of the positioning dialog: the placement is moved by a whole step when
// nothing is met, else by the largest part of the step that stays free, found by bisection
// down to the step's precision. Every test is static and without clearance.
#include <cmath>

#include "core/containers/NCListeD.h"
#include "machine/state/NCAttribut.h"
#include "scene/collision/NCCollision.h"
#include "scene/objects/NCMiseEnPosition.h"

bool NCCollision::TestAttributs(NCAttribut* a, const NCRepere3D& ra, NCAttribut* b, const NCRepere3D& rb)
{
    if (!a || !b) return false;
    // The displayed sub-objects of each state that are scene objects, in order.
    auto objets = [](NCAttribut* etat, std::vector<NCObjet*>& liste) {
        NCListeD<NCVueProprieteObjet*>* sous = etat->GetSousObjets();
        if (!sous) return;
        for (NCNoeudListeD<NCVueProprieteObjet*>* n = sous->GetPremier(); n; n = n->Suivant())
            if (auto* o = dynamic_cast<NCObjet*>(n->valeur)) liste.push_back(o);
        delete sous;
    };
    std::vector<NCObjet*> xs, ys;
    objets(a, xs);
    objets(b, ys);
    const NCRepere3D fa[2] = {ra, ra}, fb[2] = {rb, rb};
    try {
        for (NCObjet* x : xs)
            for (NCObjet* y : ys)
                if (TestObjets(x, fa, y, fb, false)) return true;
    } catch (int) {
        // A singular frame: this pair cannot be tested, the search goes on.
        NoteNonTestable();
    }
    return false;
}

bool NCCollision::TestDeplacement(NCListeD<NCAttribut*>& mobiles, const NCRepere3D& pas, NCMiseEnPosition& mep,
                                  NCListeD<NCAttribut*>& fixes, const NCRepere3D& repereFixes, bool)
{
    NCMiseEnPosition deplacement;
    deplacement.SetRepereZYX(pas);
    const NCRepere3D fn = (mep + deplacement).GetRepere();
    for (NCNoeudListeD<NCAttribut*>* n = mobiles.GetPremier(); n; n = n->Suivant()) {
        NCAttribut* a = n->valeur;
        if (!a) continue;
        // The state's placement with its set-up replaced by the moved one.
        const NCRepere3D d = a->GetRepereGlobal() * a->GetRepere().InverseOrthonorme() * fn;
        for (NCNoeudListeD<NCAttribut*>* m = fixes.GetPremier(); m; m = m->Suivant())
            if (TestAttributs(a, d, m->valeur,
                              m_bReperesPropres && m->valeur ? m->valeur->GetRepereGlobal() : repereFixes))
                return true;
    }
    return false;
}

bool NCCollision::ChercheContact(NCListeD<NCAttribut*>& mobiles, NCListeD<NCAttribut*>& fixes,
                                 const NCRepere3D& repereFixes, NCPasDeplacement& pas, NCMiseEnPosition& mep)
{
    m_pParametres = nullptr;
    m_fReserve = 0.0f;
    const float a = pas.m_fValeur, e = pas.GetPrecision();
    const float s = a > 0.0f ? 1.0f : -1.0f;
    NCRepere3D r;
    pas.GetRepereCourant(r);
    if (!TestDeplacement(mobiles, r, mep, fixes, repereFixes, false)) {
        pas.AppliqueCourant(mep);
        return false;
    }
    pas.GetRepere(r, -s * e);
    if (TestDeplacement(mobiles, r, mep, fixes, repereFixes, false)) {
        pas.AppliqueCourant(mep);
        return true;
    }
    float bas = 0.0f, haut = a;
    while (std::fabs(haut - bas) > e) {
        const float milieu = (bas + haut) * 0.5f;
        pas.GetRepere(r, milieu);
        if (TestDeplacement(mobiles, r, mep, fixes, repereFixes, false))
            haut = milieu;
        else
            bas = milieu;
    }
    pas.Applique(mep, bas);
    return true;
}
