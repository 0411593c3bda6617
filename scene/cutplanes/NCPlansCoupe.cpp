/*
 * Keeps the state of one cut plane and converts it to and from a single line of text. EcritValeur
 * and LitValeur depend on the same field order, so a change to one needs the same change in the
 * other. The stock identifier, the selection and the frames are copied between planes but not
 * written to the line.
 */
#include "scene/cutplanes/NCPlansCoupe.h"

#include <cstdio>

#include "core/files/NombresTexte.h"

NCPlansCoupe::NCPlansCoupe() { m_couleur.SetCouleurBase(NCCouleur(48, 0).GetCouleurBase()); }

NCPlansCoupe::NCPlansCoupe(const NCVecteur3D& point, const NCVecteur3D& normale) : m_nAspect(3)
{
    m_couleur.Set(1, 0, 0.7f, 0.5f, 0.3f, 50.0f);
    m_plan.Set(point, normale);
}

NCPlansCoupe::NCPlansCoupe(const NCPlansCoupe& autre) : NCObjetFile(autre) { *this = autre; }

NCPlansCoupe& NCPlansCoupe::operator=(const NCPlansCoupe& autre)
{
    if (&autre == this) return *this;
    // Members are copied one by one, and the copy constructor relies on this too, so a new field
    // must be added here or copies will keep its default.
    m_nNumero = autre.m_nNumero;
    m_nModeNormale = autre.m_nModeNormale;
    m_nModePosition = autre.m_nModePosition;
    m_nAspect = autre.m_nAspect;
    m_plan = autre.m_plan;
    m_couleur = autre.m_couleur;
    m_nTypeAff = autre.m_nTypeAff;
    m_nIndiceBrut = autre.m_nIndiceBrut;
    m_nIdentifiantBrut = autre.m_nIdentifiantBrut;
    m_bTousBruts = autre.m_bTousBruts;
    m_nSelection = autre.m_nSelection;
    m_reperes.Copie(autre.m_reperes);
    return *this;
}

NCPlansCoupe::~NCPlansCoupe() = default;

void NCPlansCoupe::SetNormale(int mode, const NCVecteur3D& normale)
{
    m_nModeNormale = mode;
    // The plane is set as a whole, so the half that does not change is read back and passed in
    // again.
    m_plan.Set(m_plan.GetPoint(), normale);
}

void NCPlansCoupe::SetPosition(int mode, const NCVecteur3D& point)
{
    m_nModePosition = mode;
    m_plan.Set(point, m_plan.GetNormale());
}

void NCPlansCoupe::EcritValeur(CString& texte)
{
    const NCVecteur3D p = m_plan.GetPoint();
    const NCVecteur3D n = m_plan.GetNormale();
    // Six decimals are written, so 0.1234567 is saved as 0.123457.
    texte.Format("%f %f %f, %f %f %f, %d %d %d %d %d %d %d %d", double(p.x), double(p.y), double(p.z), double(n.x),
                 double(n.y), double(n.z), m_nModeNormale, m_nModePosition, m_nAspect,
                 int(m_couleur.GetCouleurBase().GetPacked()), m_nTypeAff, m_nIndiceBrut, m_nNumero,
                 m_bTousBruts ? 1 : 0);
}

void NCPlansCoupe::LitValeur(const CString& texte)
{
    float p[3] = {0, 0, 0}, n[3] = {0, 0, 0};
    // Values a short line does not reach keep what the plane had (modes, display type,
    // stock index) or become 0 (number, appearance, colour, all stocks).
    int v[8] = {m_nModeNormale, m_nModePosition, 0, 0, m_nTypeAff, m_nIndiceBrut, 0, 0};
    // "%f %f %f, %f %f %f, %d %d %d %d %d %d %d %d"
    NCLecteurNombres l(texte);
    // The first value that fails to read stops the whole chain, and everything after it keeps its
    // starting value.
    bool suite = l.Lit(p[0]) && l.Lit(p[1]) && l.Lit(p[2]) && l.Passe(',');
    for (int i = 0; i < 3 && suite; ++i) suite = l.Lit(n[i]);
    suite = suite && l.Passe(',');
    for (int i = 0; i < 8 && suite; ++i) suite = l.Lit(v[i]);
    const int lus = l.GetLus();
    // A full line holds 14 numbers: six coordinates and eight integers.
    if (lus < 14) v[7] = 0;
    // Unlike the modes, the point and normal do not fall back on the plane's earlier values:
    // coordinates not reached are 0.
    m_plan.Set(NCVecteur3D(p[0], p[1], p[2]), NCVecteur3D(n[0], n[1], n[2]));
    m_nModeNormale = v[0];
    m_nModePosition = v[1];
    m_nIndiceBrut = v[5];
    // Only 0 to 2 are accepted from text, so the preview plane's appearance 3 would come back as
    // 0.
    m_nAspect = (v[2] < 0 || v[2] > 2) ? 0 : v[2];
    // Out of range on either side ends at 6: both -1 and 7 become 6.
    m_nTypeAff = (v[4] < 0 || v[4] > 6) ? 6 : v[4];
    // A new own colour: the material and texture of the previous one are dropped.
    const NCCouleurBase defaut;
    NCCouleur couleur;
    couleur.Set(1, unsigned(v[3]), defaut.GetDiffus(), defaut.GetSpeculaire(), defaut.GetAlpha(),
                defaut.GetBrillance());
    m_couleur = couleur;
    m_nNumero = v[6];
    m_bTousBruts = v[7] != 0;
}

int CompteParAspect(int aspect, NCListeTabFixe<NCPlansCoupe>& plans)
{
    int n = 0;
    const UINT nb = plans.GetNombre();
    for (UINT i = 0; i < nb; ++i)
        if (plans.Element(i)->GetAspect() == aspect) ++n;
    return n;
}
