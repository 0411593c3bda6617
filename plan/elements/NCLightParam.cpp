/*
 * Turns two angles, a colour and a few percentages into the settings of an OpenGL light and places
 * the symbol that shows it. The setters for angles and colour write both the stored value and the
 * light, so the two stay in step. Reading the saved text goes through these same setters, in an
 * order that matters because the angles touch the light's position only while it is directional.
 * Moving the symbol is a separate step that uses the direction last computed from the angles.
 */
#include "plan/elements/NCLightParam.h"

#include <cmath>
#include <cstdio>

#include "core/geometry/NCMatrice33.h"
#include "core/geometry/NCRepere3D.h"
#include "scene/gl/NCLight.h"
#include "scene/objects/NCObjetLight.h"

namespace {

constexpr float Degre = 3.14159265358979f / 180.0f;

} // namespace

NCLightParam::NCLightParam() : m_pSymbole(nullptr), m_pLumiere(new NCLight)
{
    // The symbol needs the light's number, and its member is initialised before the light's, so it
    // can only be created here in the body.
    m_pSymbole = new NCObjetLight(m_pLumiere->GetNumero());
    m_couleur.Set(1, 0xFFFFFF, 0.7f, 0.5f, 0.3f, 50.0f);
    m_pLumiere->SetAmbiante(0.0f);
    // Replaces the 0.7 just given to the colour by 0.75 and passes it to the light; the next line
    // does the same for the specular value, 0.5 becoming 0.8.
    SetDiffus(75.0f);
    SetSpeculaire(80.0f);
    SetAngles(50.0f, 50.0f);
}

NCLightParam::NCLightParam(const NCLightParam& autre) : NCObjetFile(autre), m_pSymbole(nullptr), m_pLumiere(new NCLight)
{
    m_pSymbole = new NCObjetLight(m_pLumiere->GetNumero());
    *this = autre;
}

NCLightParam& NCLightParam::operator=(const NCLightParam& autre)
{
    if (&autre == this) return *this;
    *m_pLumiere = *autre.m_pLumiere;
    m_direction = autre.m_direction;
    SetAngles(autre.m_fAngle1, autre.m_fAngle2);
    SetCouleur(autre.m_couleur);
    // The light has just taken the other's number, so the symbol must be renumbered to match.
    m_pSymbole->SetNumero(m_pLumiere->GetNumero());
    m_pSymbole->SetPosition(autre.m_pSymbole->GetPosition());
    return *this;
}

NCLightParam::~NCLightParam()
{
    delete m_pSymbole;
    delete m_pLumiere;
}

// With a2 = 0 the vector is (0, -1, 0) whatever a1 is; a1 = 0 and a2 = 90 give (0, 0, -1). The
// default 50 and 50 give about (-0.587, -0.643, -0.492).
void NCLightParam::SetAngles(float a1, float a2)
{
    m_fAngle1 = a1;
    m_fAngle2 = a2;
    const float s1 = std::sin(a1 * Degre), c1 = std::cos(a1 * Degre);
    const float s2 = std::sin(a2 * Degre), c2 = std::cos(a2 * Degre);
    const NCVecteur3D v(-s2 * s1, -c2, -s2 * c1);
    m_direction = v;
    m_direction.Normalise();
    // The direction leads from the centre out to the light, so the spot looks the opposite way.
    m_pLumiere->SetDirectionSpot(-v.x, -v.y, -v.z);
    // A directional light holds its direction in its position; a positional one must keep its
    // place when the angles change.
    if (!m_pLumiere->IsPositionnelle()) m_pLumiere->SetPosition(v.x, v.y, v.z);
}

void NCLightParam::SetCouleur(const NCCouleur& couleur)
{
    m_couleur = couleur;
    const NCCouleurBase c = m_couleur.GetCouleurBase();
    m_pLumiere->SetIntensite(c.GetRouge(), c.GetVert(), c.GetBleu());
    m_pLumiere->SetDiffuse(c.GetDiffus());
    m_pLumiere->SetSpeculaire(c.GetSpeculaire());
}

void NCLightParam::SetDiffus(float pourcent)
{
    // Without a base colour only the light takes the value, and GetDiffus then answers 0.
    if (NCCouleurBase* c = m_couleur.GetCouleurBasePtr()) c->SetDiffus(pourcent * 0.01f);
    m_pLumiere->SetDiffuse(pourcent * 0.01f);
}

void NCLightParam::SetSpeculaire(float pourcent)
{
    if (NCCouleurBase* c = m_couleur.GetCouleurBasePtr()) c->SetSpeculaire(pourcent * 0.01f);
    m_pLumiere->SetSpeculaire(pourcent * 0.01f);
}

float NCLightParam::GetDiffus()
{
    const NCCouleurBase* c = m_couleur.GetCouleurBasePtr();
    return c ? c->GetDiffus() * 100.0f : 0.0f;
}

float NCLightParam::GetSpeculaire()
{
    const NCCouleurBase* c = m_couleur.GetCouleurBasePtr();
    return c ? c->GetSpeculaire() * 100.0f : 0.0f;
}

void NCLightParam::PlaceSymboleEn(const NCVecteur3D& origine)
{
    NCMatrice33 rotation;
    rotation.SetDirection(m_direction);
    NCRepere3D repere;
    repere.SetRotation(rotation);
    repere.SetOrigine(origine);
    m_pSymbole->SetPosition(repere);
}

void NCLightParam::SetPosition(float x, float y, float z)
{
    m_pLumiere->SetPosition(x, y, z);
    if (m_pLumiere->IsPositionnelle()) {
        // The attenuation follows the new distance.
        const float* a = m_pLumiere->GetAttenuation();
        m_pLumiere->SetAttenuation(a[0], a[1], a[2]);
    }
    PlaceSymboleEn(NCVecteur3D(x, y, z));
}

void NCLightParam::PlaceSymbole(float distance, const NCVecteur3D& centre)
{
    // A positional light ignores both arguments; for a directional one, distances of -5 and 5 give
    // the same point.
    PlaceSymboleEn(m_pLumiere->IsPositionnelle() ? GetPosition() : centre + m_direction * std::fabs(distance));
}

bool NCLightParam::IsPositionnelle() const { return m_pLumiere->IsPositionnelle(); }
void NCLightParam::SetPositionnelle(bool positionnelle) { m_pLumiere->SetPositionnelle(positionnelle); }

NCVecteur3D NCLightParam::GetPosition() const
{
    const float* p = m_pLumiere->GetPosition();
    return NCVecteur3D(p[0], p[1], p[2]);
}

void NCLightParam::SetAngleSpot(float degres) { m_pLumiere->SetAngleSpot(degres); }
float NCLightParam::GetAngleSpot() const { return m_pLumiere->GetAngleSpot(); }
void NCLightParam::SetExposantSpot(float exposant) { m_pLumiere->SetExposantSpot(exposant); }
float NCLightParam::GetExposantSpot() const { return m_pLumiere->GetExposantSpot(); }

void NCLightParam::SetAttenuation(float constante, float lineaire, float quadratique)
{
    m_pLumiere->SetAttenuation(constante, lineaire, quadratique);
}

void NCLightParam::GetAttenuation(float& constante, float& lineaire, float& quadratique) const
{
    const float* a = m_pLumiere->GetAttenuation();
    constante = a[0];
    lineaire = a[1];
    quadratique = a[2];
}

void NCLightParam::EcritValeur(CString& texte)
{
    const NCCouleurBase c = m_couleur.GetCouleurBase();
    const float* a = m_pLumiere->GetAttenuation();
    const float* p = m_pLumiere->GetPosition();
    // The order must match the scan in LitValeur, and the first seven fields are those of older
    // plans. Diffuse and specular are written as coefficients, 0.75 for 75 %.
    texte.Format("%f,%f,%f,%d,%d,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d", double(m_fAngle1), double(m_fAngle2),
                 double(c.GetDiffus()), m_couleur.GetIndex(), int(c.GetPacked()), double(c.GetSpeculaire()),
                 m_pLumiere->IsPositionnelle() ? 1 : 0, double(m_pLumiere->GetAngleSpot()),
                 double(m_pLumiere->GetExposantSpot()), double(a[0]), double(a[1]), double(a[2]), double(p[0]),
                 double(p[1]), double(p[2]), m_pLumiere->IsActive() ? 1 : 0);
}

void NCLightParam::LitValeur(const CString& texte)
{
    // Fields a text does not hold keep the light's current values.
    const NCCouleurBase c = m_couleur.GetCouleurBase();
    const float* att = m_pLumiere->GetAttenuation();
    const float* pos = m_pLumiere->GetPosition();
    float a1 = m_fAngle1, a2 = m_fAngle2, diffus = c.GetDiffus(), speculaire = c.GetSpeculaire();
    int index = m_couleur.GetIndex(), rgb = int(c.GetPacked()), positionnelle = IsPositionnelle() ? 1 : 0;
    float coupure = GetAngleSpot(), exposant = GetExposantSpot();
    float k = att[0], l = att[1], q = att[2], x = pos[0], y = pos[1], z = pos[2];
    int active = m_pLumiere->IsActive() ? 1 : 0;
    // The scan stops at the first field it cannot convert, so n tells how much of the text was
    // held, and the later variables keep the values loaded above.
    const int n = std::sscanf(texte, "%f,%f,%f,%d,%d,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d", &a1, &a2, &diffus, &index, &rgb,
                              &speculaire, &positionnelle, &coupure, &exposant, &k, &l, &q, &x, &y, &z, &active);
    if (n == 7) {
        // Older plans: a directional light, a diffuse value possibly in percent.
        positionnelle = 0;
        coupure = 60.0f;
        exposant = 1.0f;
        k = 1.0f;
        l = 0.1f;
        q = 0.05f;
        // 75 becomes 0.75, while 1.0 is taken as a coefficient and stays.
        if (diffus > 1.0f) diffus *= 0.01f;
    }
    SetPositionnelle(positionnelle == 1);
    SetAngleSpot(coupure);
    SetExposantSpot(exposant);
    SetAttenuation(k, l, q);
    if (n == 16 && positionnelle != 0) SetPosition(x, y, z);
    if (n >= 16) m_pLumiere->SetActive(active != 0);
    NCCouleur couleur;
    couleur.Set(index, unsigned(rgb), diffus, speculaire, 0.3f, 50.0f);
    // Must follow SetPositionnelle, since the angles write the position of a directional light
    // only.
    SetAngles(a1, a2);
    SetCouleur(couleur);
}
