/*
 * Keeps a plan's lights and publishes them as the lights its scenes use. Publishing refills the
 * plan's list with pointers to this element's own lights and numbers them from 0, so that list has
 * to be emptied before the lights it points at are destroyed. Joining a plan and loading both
 * publish, and the latest element to do so replaces the lights of the one before.
 */
#include "plan/elements/NCGammeLight.h"

#include <algorithm>
#include <cmath>

#include "core/files/NCFile.h"
#include "plan/process/NCGamme.h"
#include "scene/gl/NCLight.h"
#include "scene/objects/NCObjetLight.h"

namespace {

// Prefix of both the count key and the numbered light keys, such as "lumieres_v8_1 0"; with
// another prefix, the lights in existing plan files would no longer be found.
constexpr const char* CleLumieres = "lumieres_v8_1";

} // namespace

NCGammeLight::NCGammeLight() : NCGammeElement(TYPE_LIGHT, CATEGORIE_OBJET, false) { LumieresParDefaut(); }

NCGammeLight::NCGammeLight(const NCGammeLight& autre)
    : NCGammeElement(autre), m_lumieres(autre.m_lumieres), m_fAmbiant(autre.m_fAmbiant)
{
}

NCGammeLight& NCGammeLight::operator=(const NCGammeLight& autre)
{
    if (&autre == this) return *this;
    NCGammeElement::operator=(autre);
    m_lumieres = autre.m_lumieres;
    m_fAmbiant = autre.m_fAmbiant;
    return *this;
}

NCGammeLight::~NCGammeLight()
{
    // The plan's scene lights must not outlive the lights they point at.
    if (!m_pGamme) return;
    // The scene list is emptied only if it holds one of this element's lights; when another
    // element has published since, its lights stay in place.
    NCListeS<NCLight*>& scene = m_pGamme->GetListeLumieres();
    for (UINT i = 0; i < m_lumieres.GetNombre(); ++i)
        for (NCNoeudListeS<NCLight*>* n = scene.GetPremier(); n; n = n->Suivant())
            if (n->valeur == m_lumieres.Element(i)->GetLumiere()) {
                scene.Vide();
                // Leaves both loops at once, because the node being walked went with the emptied
                // list.
                return;
            }
}

void NCGammeLight::LumieresParDefaut()
{
    struct Defaut {
        float a1, a2, diffus, speculaire;
        bool active;
    };
    static const Defaut defauts[] = {{141, 111, 100, 100, true}, {209, 100, 50, 20, false}, {0, 12, 18, 0, false}};
    m_lumieres.Vide();
    for (const Defaut& d : defauts) {
        NCLightParam* l = m_lumieres.Ajoute();
        NCCouleur blanc;
        blanc.Set(1, 0xFFFFFF, 0.7f, 0.5f, 0.3f, 50.0f);
        l->SetCouleur(blanc);
        l->SetAngles(d.a1, d.a2);
        l->SetDiffus(d.diffus);
        l->SetSpeculaire(d.speculaire);
        l->GetLumiere()->SetActive(d.active);
    }
}

void NCGammeLight::DonneLumieresScene()
{
    if (!m_pGamme) return;
    NCListeS<NCLight*>& scene = m_pGamme->GetListeLumieres();
    scene.Vide();
    for (UINT i = 0; i < m_lumieres.GetNombre(); ++i) {
        NCLightParam* l = m_lumieres.Element(i);
        // The light and its symbol get the same number, equal to the position in the list, which
        // closes gaps after a removal.
        l->GetLumiere()->SetNumero(int(i));
        l->GetSymbole()->SetNumero(int(i));
        *scene.AjouteElement() = l->GetLumiere();
    }
}

void NCGammeLight::SetGamme(NCGamme* gamme)
{
    // The base call comes first because publishing works through m_pGamme and does nothing when it
    // is null.
    NCGammeElement::SetGamme(gamme);
    DonneLumieresScene();
}

bool NCGammeLight::Charge()
{
    DonneLumieresScene();
    m_bCharge = true;
    return true;
}

int NCGammeLight::SupprimeLumiere(int i)
{
    const int n = GetNbLumieres();
    if (n == 0) return 0;
    // The first light's number serves as offset, so numbering need not start at 0: with lights 8,
    // 9, 10 and i = 1, light 10 becomes 9. Without a plan, this shift alone keeps the numbers
    // consecutive, since publishing returns early.
    const int base = m_lumieres.Element(0)->GetLumiere()->GetNumero();
    for (UINT k = 0; k < m_lumieres.GetNombre(); ++k) {
        NCLightParam* l = m_lumieres.Element(k);
        const int numero = l->GetLumiere()->GetNumero();
        if (numero <= i + base) continue;
        l->GetLumiere()->SetNumero(numero - 1);
        l->GetSymbole()->SetNumero(numero - 1);
    }
    if (i < 0 || i >= n) return n;
    // The scene lights point at the light that goes.
    if (m_pGamme) m_pGamme->GetListeLumieres().Vide();
    m_lumieres.Supprime(UINT(i));
    DonneLumieresScene();
    return GetNbLumieres();
}

int NCGammeLight::Echange(NCFile& fichier)
{
    NCGammeElement::Echange(fichier);
    fichier.EchangeReel("ambiant", m_fAmbiant);
    CString cle;
    cle.Format("%s taille", CleLumieres);
    unsigned int nombre = m_lumieres.GetNombre();
    if (fichier.IsLecture()) {
        unsigned int lu = 0;
        if (fichier.EchangeNonSigne(cle, lu) == 4 && lu != 0) {
            // A missing or zero count keeps the present lights, such as the three defaults.
            // Otherwise the scene list is emptied before the lights it may point at, and stays
            // empty until the lights are published again, as Charge does.
            if (m_pGamme) m_pGamme->GetListeLumieres().Vide();
            m_lumieres.Vide();
            // At most 64 lights are created whatever the file claims: a count of 100 gives 64, and
            // the loop below reads just those.
            for (unsigned int k = 0; k < lu && k < 64; ++k) m_lumieres.Ajoute();
        }
        nombre = m_lumieres.GetNombre();
    } else {
        fichier.EchangeNonSigne(cle, nombre);
    }
    for (unsigned int k = 0; k < nombre; ++k) {
        cle.Format("%s %d", CleLumieres, int(k));
        fichier.EchangeObjet(cle, *m_lumieres.Element(k));
    }
    return 4;
}

bool NCGammeLight::BoiteLumieres(NCVecteur3D& mini, NCVecteur3D& maxi)
{
    NCGamme* gamme = GetGammeCourante();
    auto* element = gamme ? dynamic_cast<NCGammeLight*>(gamme->GetElement(0, TYPE_LIGHT)) : nullptr;
    if (!element || !element->m_lumieres.CalculeBoite(mini, maxi)) return false;
    float m = 0.0f;
    // The largest absolute coordinate becomes the half side of a cube: corners (-2, 1, 0) and (5,
    // 3, 4) give a box from -5 to 5 on the three axes.
    for (const float v : {mini.x, mini.y, mini.z, maxi.x, maxi.y, maxi.z}) m = std::max(m, std::fabs(v));
    mini = NCVecteur3D(-m, -m, -m);
    maxi = NCVecteur3D(m, m, m);
    return true;
}
