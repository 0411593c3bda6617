#include "apps/Kalvex8/NCProfilPreference.h"

#include <cstring>

#include "core/colours/NCPaletteCouleur.h"
#include "core/geometry/NCAngle.h"
#include "core/preferences/NCPreferenceLib.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

namespace kalvex {

namespace {

constexpr unsigned int kCouleursDefaut[NCProfilPreference::NOMBRE_COULEURS] = {
    255, 65280, 16750230, 14474495, 9868950, 16777215, 0, 16711680, 16757940, 6579455, 6579300, 11842660};

// The folder of the user's own files (slot 14).
constexpr int kRepertoirePreferences = 14;

// A switch stored as the integer 0 or 1; read back from its low-order byte.
void EchangeSwitch(NCFile& f, const char* cle, bool& valeur)
{
    int entier = valeur ? 1 : 0;
    if (f.EchangeEntier(cle, entier) == NCFile::ECHANGE_Fait && f.IsLecture()) valeur = (entier & 0xFF) != 0;
}

// A float stored as the signed integer of its 32-bit pattern.
void EchangeMotif(NCFile& f, const char* cle, float& valeur)
{
    int entier = 0;
    std::memcpy(&entier, &valeur, sizeof entier);
    if (f.EchangeEntier(cle, entier) == NCFile::ECHANGE_Fait && f.IsLecture())
        std::memcpy(&valeur, &entier, sizeof valeur);
}

} // namespace

NCProfilPreference::NCProfilPreference() : NCFile("Preference utilisateur Kalvex", "0.1") { RetablitDefauts(); }

NCProfilPreference::~NCProfilPreference() = default;

void NCProfilPreference::RetablitDefauts()
{
    m_repere = NCPreferenceRepere();
    std::memcpy(m_couleurs, kCouleursDefaut, sizeof m_couleurs);
    m_toleranceArc = 0.2f;
    m_tolerances = NCTolDefautLib();
    m_tolerances.SetTolerance(11, 1.0f);
    m_largeurDocument = 50.0f;
    m_hauteurDocument = 50.0f;
    m_largeurTrait = 2;
    m_profondeurExtrusion = 1.0f;
    m_toleranceAngle = DegresEnRadians(0.01);
    m_decimales = 3;
    m_uniteLongueur = "mm";
    m_uniteAngle = "\xB0";
    m_tailleSymbole = 0.1f;
    m_tailleSymbole2 = 0.5f;
}

CString NCProfilPreference::GetFichierDefaut()
{
    if (!UtilisateurCourant) return CString();
    return UtilisateurCourant->GetRepertoire(kRepertoirePreferences) + kNomFichier;
}

int NCProfilPreference::Charge(const CString& nom)
{
    const CString fichier = nom.IsEmpty() ? GetFichierDefaut() : nom;
    if (fichier.IsEmpty()) return STATUT_NonOuvert;
    return NCFile::Charge(fichier);
}

int NCProfilPreference::SauveSous(const CString& nom)
{
    const CString fichier = nom.IsEmpty() ? GetFichierDefaut() : nom;
    if (fichier.IsEmpty()) return STATUT_NonOuvert;
    return NCFile::SauveSous(fichier);
}

int NCProfilPreference::Echange(NCFile& f)
{
    f.EchangeSection("general");
    f.SautLignes(1);

    if (f.EchangeSection("couleur defaut Kalvex8") == ECHANGE_Section) {
        unsigned int nombre = NOMBRE_COULEURS;
        if (f.EchangeNonSigne("couleur taille", nombre) == ECHANGE_Fait) {
            if (nombre > NOMBRE_COULEURS) nombre = NOMBRE_COULEURS;
            CString cle;
            for (unsigned int i = 0; i < nombre; ++i) {
                cle.Format("couleur %d", int(i));
                f.EchangeNonSigne(cle, m_couleurs[i]);
            }
        }
        f.SautLignes(1);
    }

    if (f.EchangeSection("Preference Repere") == ECHANGE_Section) {
        NCPreferenceRepere& r = m_repere;
        f.EchangeEntier("Repere ligne horizontale", r.m_axeHorizontal);
        f.EchangeEntier("Repere ligne verticale", r.m_axeVertical);
        f.EchangeEntier("Repere Largeur Trait", r.m_largeurRepere);
        f.EchangeBooleen("Repositionnement du repere", r.m_repositionnement);
        f.EchangeTabReels("Position du repere", 2, r.m_position);
        EchangeSwitch(f, "Activation grille", r.m_grille);
        f.EchangeReel("Grille espacement horizontal", r.m_espacementHorizontal);
        f.EchangeReel("Grille espacement vertical", r.m_espacementVertical);
        f.EchangeEntier("Grille Largeur Trait", r.m_largeurGrille);
        EchangeSwitch(f, "Activation aimant grille", r.m_aimantGrille);
        f.EchangeReel("Zone accroche grille", r.m_zoneAccrocheGrille);
        f.EchangeEntier("Zone accroche point", r.m_zoneAccrochePoint);
        EchangeSwitch(f, "Activation aide angulaire", r.m_aideAngulaire);
        f.EchangeReel("tolerance aide angulaire", r.m_toleranceAideAngulaire);
        f.SautLignes(1);
    }

    if (f.EchangeSection("Tolerances") == ECHANGE_Section) {
        f.EchangeReel("Tolerance de discretisation arc", m_toleranceArc);
        f.EchangeAngle("Tolerance de calcul sur les arcs", m_toleranceAngle);
        f.SautLignes(1);
    }

    if (f.EchangeSection("Preferences Document") == ECHANGE_Section) {
        EchangeMotif(f, "Largeur par defaut du document", m_largeurDocument);
        EchangeMotif(f, "Hauteur par defaut du document", m_hauteurDocument);
        f.EchangeEntier("Nombre decimal a afficher", m_decimales);
        f.SautLignes(1);
    }

    if (f.EchangeSection("Preferences Fenetre 3D") == ECHANGE_Section) {
        f.EchangeReel("Profondeur par defaut pour extrusion", m_profondeurExtrusion);
        f.SautLignes(1);
    }

    if (f.EchangeSection("Preferences Profil") == ECHANGE_Section) {
        f.EchangeEntier("Largeur du trait du profil", m_largeurTrait);
        f.SautLignes(1);
    }
    return 4;
}

unsigned int NCProfilPreference::GetCouleur(int i) const { return i >= 0 && i < NOMBRE_COULEURS ? m_couleurs[i] : 0u; }

void NCProfilPreference::SetCouleur(int i, unsigned int valeur)
{
    if (i >= 0 && i < NOMBRE_COULEURS) m_couleurs[i] = valeur;
}

void NCProfilPreference::CouleursParDefaut()
{
    NCPaletteCouleur* palette = PreferencesCourantes ? PreferencesCourantes->GetPalette() : nullptr;
    if (!palette) return;
    m_couleurs[0] = palette->GetCouleur(5).GetPacked();
    m_couleurs[1] = palette->GetCouleur(4).GetPacked();
}

CString NCProfilPreference::NomAxe(int axe, bool majuscules)
{
    static const char* const kMajuscules[] = {"X", "Y", "Z"};
    static const char* const kMinuscules[] = {"x", "y", "z"};
    if (axe < 0 || axe > 2) return CString();
    return majuscules ? kMajuscules[axe] : kMinuscules[axe];
}

CString NCProfilPreference::NomAxeHorizontal(bool majuscules) const
{
    return NomAxe(m_repere.m_axeHorizontal, majuscules);
}

CString NCProfilPreference::NomAxeVertical(bool majuscules) const { return NomAxe(m_repere.m_axeVertical, majuscules); }

NCVecteur3D NCProfilPreference::DirectionVerticale() const
{
    switch (m_repere.m_axeVertical) {
    case 0: return NCVecteur3D(1, 0, 0);
    case 1: return NCVecteur3D(0, 1, 0);
    case 2: return NCVecteur3D(0, 0, 1);
    default: return NCVecteur3D(0, 0, 0);
    }
}

NCVecteur3D NCProfilPreference::NormalePlan() const
{
    const int h = m_repere.m_axeHorizontal;
    const int v = m_repere.m_axeVertical;
    if (h < 0 || h > 2 || v < 0 || v > 2 || h == v) return NCVecteur3D(0, 0, 0);
    const NCVecteur3D axes[3] = {NCVecteur3D::UnitaireX, NCVecteur3D::UnitaireY, NCVecteur3D::UnitaireZ};
    return axes[h].ProduitVectoriel(axes[v]);
}

NCProfilPreference& GetPreferencesProfil()
{
    static NCProfilPreference preferences;
    return preferences;
}

} // namespace kalvex
