// The drawing of a simulation state into a scene and the box of what it shows.
#include <GL/glew.h>

#include <algorithm>

#include "core/geometry/NCBoite3D.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCGLVue.h"
#include "scene/sets/DessineDansRepere.h"

namespace {

// Placed objects of this kind are drawn first in the pre-pass of the full render.
constexpr int OBJET_AVANT = 9;

// Relies on the numeric order of the modes: every value up to CLASSE_KIT2 counts as a kit mode.
bool IsClasseKit(const NCGL* scene) { return scene->GetTypeModeCourant() <= CGL::CLASSE_KIT2; }

// Holds the state's lock for a scope.
class Verrou {
public:
    // Tying the unlock to the destructor releases the state on every way out of the scope,
    // exceptions included; copying is barred because a second object would unlock twice.
    explicit Verrou(NCObjetCritical& v) : m_v(v) { m_v.Verrouille(); }
    ~Verrou() { m_v.Deverrouille(); }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;

private:
    NCObjetCritical& m_v;
};

// a must be the low corner and b the high one. The first box overwrites min and max, so callers
// need not initialise them. After that, (0,0,0)-(1,1,1) extended by (2,-1,0)-(3,0,5) gives
// (0,-1,0)-(3,1,5).
void Etend(NCVecteur3D& min, NCVecteur3D& max, const NCVecteur3D& a, const NCVecteur3D& b, bool& trouve)
{
    if (!trouve) {
        min = a;
        max = b;
        trouve = true;
        return;
    }
    min = NCVecteur3D(std::min(min.x, a.x), std::min(min.y, a.y), std::min(min.z, a.z));
    max = NCVecteur3D(std::max(max.x, b.x), std::max(max.y, b.y), std::max(max.z, b.z));
}

} // namespace

// The inverse of the reference's global frame makes that table or blank appear fixed while the
// rest moves around it. A reference that cannot be found leaves the identity, so the scene is
// shown in machine coordinates. The global frames must already be up to date, as they are read and
// not computed here.
NCRepere3D NCEtat::GetRepereVue(NCGL* scene)
{
    NCRepere3D r;
    if (!scene) return r;
    const NCGLVue& vue = scene->GetVue();
    switch (vue.m_nReference) {
    case NCGLVue::REFERENCE_TABLE:
    case NCGLVue::REFERENCE_TABLES: {
        // The sign is tested before the conversion, since a negative index would become a huge
        // unsigned one.
        NCEtatMachine* machine = vue.m_nIndiceMachine >= 0 ? GetEtatMachine(UINT(vue.m_nIndiceMachine)) : nullptr;
        if (NCAttributEntite* table = machine ? machine->GetTable(vue.m_nIndiceTable) : nullptr)
            r = table->GetRepereGlobal().InverseOrthonorme();
        break;
    }
    case NCGLVue::REFERENCE_BRUT:
        if (vue.m_nIndiceBrut >= 0 && UINT(vue.m_nIndiceBrut) < m_pBruts->GetNombre())
            r = m_pBruts->Element(UINT(vue.m_nIndiceBrut))->GetRepereGlobal().InverseOrthonorme();
        break;
    default: break;
    }
    const int courant = m_pBruts->m_nBrutCourant;
    // Multiplying on the left applies this frame after the reference's. With a table at x = 100
    // and the current blank's relative frame at x = 10, a point at x = 150 goes to 50, then to 40.
    if (IsClasseKit(scene) && courant >= 0 && UINT(courant) < m_pBruts->GetNombre())
        r = m_pBruts->Element(UINT(courant))->GetRepere().InverseOrthonorme() * r;
    return r;
}

void NCEtat::Dessiner(NCGL* scene)
{
    if (!scene || !m_bValide) return;
    // Held until the drawing ends, so the attributes walked below cannot be changed by a thread
    // that takes the same lock.
    Verrou verrou(m_verrou);
    const NCRepere3D vue = GetRepereVue(scene);
    const int mode = scene->GetModeAffichage();
    const bool prePasse = scene->GetPasseTransparence() == 1;
    const int numeroVue = scene->GetNumeroVue();
    DessineDansRepere(scene, vue, [&] {
        auto placeesDe = [&](bool premieres) {
            if (!m_pEtatObjet) return;
            for (UINT i = 0; i < m_pEtatObjet->GetNombre(); ++i) {
                NCAttributObjet* o = m_pEtatObjet->Element(i);
                // With true only the OBJET_AVANT kind passes, with false only the other kinds.
                if ((o->GetType() == OBJET_AVANT) != premieres || !o->IsAffiche(numeroVue)) continue;
                o->Dessiner(scene);
            }
        };
        // Runs ahead of the mode test further down, so in the pre-pass these objects are drawn
        // even in modes 24 and 25, where the other placed objects are not.
        if (prePasse) placeesDe(true);
        for (UINT i = 0; i < m_attributs.GetNombre(); ++i) {
            NCAttribut* a = m_attributs.GetElements()[i];
            // Slots can be null. Mode 24 keeps the machine elements alone.
            if (!a || (mode == 24 && a->GetType() != NCAttribut::ENTITE) || !a->IsAffiche(numeroVue)) continue;
            const bool rouge = a->GetCollision() != nullptr;
            // The earlier setting is saved and put back instead of plain false, because the scene
            // may already be forcing a colour for everything.
            const bool avant = scene->IsCouleurForcee();
            if (rouge) scene->SetCouleurForcee(true);
            a->Dessiner(scene);
            if (rouge) scene->SetCouleurForcee(avant);
        }
        // Leaves only the lambda; DessineDansRepere still gets control back.
        if (mode == 24 || mode == 25 || !m_pEtatObjet) return;
        for (UINT i = 0; i < m_pEtatObjet->GetNombre(); ++i) {
            NCAttributObjet* o = m_pEtatObjet->Element(i);
            // Objects already drawn by the pre-pass are skipped here; outside it, they take their
            // turn among the others.
            if ((prePasse && o->GetType() == OBJET_AVANT) || !o->IsAffiche(numeroVue)) continue;
            o->Dessiner(scene);
        }
    });
}

// Gathers the boxes first and applies the view frame once to their union. When nothing is shown it
// returns false and leaves min and max untouched.
bool NCEtat::GetBoite(NCGL* scene, NCVecteur3D& min, NCVecteur3D& max)
{
    if (!scene || !m_bValide) return false;
    const NCRepere3D vue = GetRepereVue(scene);
    const bool kit = IsClasseKit(scene);
    const int numeroVue = scene->GetNumeroVue();
    bool trouve = false;
    int bruts = 0;
    NCVecteur3D a, b;
    for (UINT i = 0; i < m_attributs.GetNombre(); ++i) {
        NCAttribut* attribut = m_attributs.GetElements()[i];
        if (!attribut) continue;
        if (attribut->GetType() == NCAttribut::BRUT) {
            // The counter must advance on every blank, hidden ones included, because its value is
            // compared with the current blank's index: with index 1, the first blank compares 0
            // and the second matches. This needs the blanks to come in the same order here as in
            // m_pBruts.
            const bool courant = bruts++ == m_pBruts->m_nBrutCourant;
            // In kit mode the current blank counts even when its display is off, and the other
            // blanks never do.
            if (kit && !courant) continue;
            if (!kit && !attribut->IsAffiche(numeroVue)) continue;
        } else if (!attribut->IsAffiche(numeroVue)) {
            continue;
        }
        if (attribut->GetBoiteVue(numeroVue, a, b, true)) Etend(min, max, a, b, trouve);
    }
    // The object table may be absent, hence the test inside the loop condition.
    for (UINT i = 0; m_pEtatObjet && i < m_pEtatObjet->GetNombre(); ++i) {
        NCAttributObjet* o = m_pEtatObjet->Element(i);
        if (o->IsAffiche(numeroVue) && o->GetBoiteVue(numeroVue, a, b, true)) Etend(min, max, a, b, trouve);
    }
    if (!trouve) return false;
    NCBoite3D boite;
    boite.m_Min = min;
    boite.m_Max = max;
    const NCBoite3D placee = boite.Transforme(vue);
    min = placee.m_Min;
    max = placee.m_Max;
    return true;
}
