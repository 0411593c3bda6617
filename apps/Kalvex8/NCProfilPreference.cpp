/*
 * Holds one set of editor settings, moves it to and from a keyed text of sections, and merges it
 * with the file on disk when saving. Echange is the single description of the stored layout and
 * serves reading and writing alike. Charge and SauveSous wrap the base class and keep in m_pBase a
 * snapshot of the values last loaded or saved, with the file name it belongs to. SauveSous
 * compares the live values with that snapshot to find out what this program changed. CopieValeurs
 * carries the stored values between the live object, the snapshot and the temporary that is
 * written. The remaining methods answer questions about colours and axes from the same fields.
 */
#include "apps/Kalvex8/NCProfilPreference.h"

#include <cstring>

#include "core/colours/NCPaletteCouleur.h"
#include "core/geometry/NCAngle.h"
#include "core/preferences/NCPreferenceLib.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

namespace kalvex {

namespace {

// The position in this table is the meaning of the colour: NCProfilRepere asks for entries 3, 4
// and 5 by number, so entries must not be reordered.
constexpr unsigned int kCouleursDefaut[NCProfilPreference::NOMBRE_COULEURS] = {
    255, 65280, 16750230, 14474495, 9868950, 16777215, 0, 16711680, 16757940, 6579455, 6579300, 11842660};

// A switch stored as the integer 0 or 1; read back from its low-order byte.
void EchangeSwitch(NCFile& f, const char* cle, bool& valeur)
{
    // The integer is a temporary, so valeur keeps its old state when the key is not exchanged or
    // when writing. On reading, 2 gives true, while 256 gives false because its low byte is 0.
    int entier = valeur ? 1 : 0;
    if (f.EchangeEntier(cle, entier) == NCFile::ECHANGE_Fait && f.IsLecture()) valeur = (entier & 0xFF) != 0;
}

// A float stored as the signed integer of its 32-bit pattern.
void EchangeMotif(NCFile& f, const char* cle, float& valeur)
{
    // Copying the bytes keeps the float exact and avoids an aliasing cast. For example 50.0f has
    // the pattern 0x42480000 and is stored as 1112014848.
    int entier = 0;
    std::memcpy(&entier, &valeur, sizeof entier);
    if (f.EchangeEntier(cle, entier) == NCFile::ECHANGE_Fait && f.IsLecture())
        std::memcpy(&valeur, &entier, sizeof valeur);
}

// The value this program changed since the base, else the one of the file as it stands.
template <class T>
void Fusionne(T& fichier, const T& mien, const T& base)
{
    // With base 5 and file 7, mine 5 leaves 7, while mine 6 writes 6, so this program wins when
    // both sides changed. A value changed and then put back to its base counts as unchanged.
    if (!(mien == base)) fichier = mien;
}

} // namespace

NCProfilPreference::NCProfilPreference() : NCFile("Preference utilisateur Kalvex", "0.1") { RetablitDefauts(); }

NCProfilPreference::~NCProfilPreference() = default;

// The constructor relies on this for m_couleurs and m_toleranceAngle, which have no initializer in
// the class. The snapshot and its file name are left alone, so a reset after a load is saved as
// ordinary changes against that snapshot.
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
    // An empty result is the signal that Charge and SauveSous turn into STATUT_NonOuvert. The name
    // is appended directly, so the folder has to end with its own separator.
    if (!UtilisateurCourant) return CString();
    return UtilisateurCourant->GetRepertoire(REPERTOIRE_TRAVAIL) + kNomFichier;
}

// Covers the fields that Echange stores; m_tolerances, the units and the symbol sizes are not
// among them. A field added to Echange must be added here and to the merge in SauveSous, or the
// temporary would write its default instead of the user's value.
void NCProfilPreference::CopieValeurs(const NCProfilPreference& autre)
{
    m_repere = autre.m_repere;
    std::memcpy(m_couleurs, autre.m_couleurs, sizeof m_couleurs);
    m_toleranceArc = autre.m_toleranceArc;
    m_toleranceAngle = autre.m_toleranceAngle;
    m_largeurDocument = autre.m_largeurDocument;
    m_hauteurDocument = autre.m_hauteurDocument;
    m_decimales = autre.m_decimales;
    m_profondeurExtrusion = autre.m_profondeurExtrusion;
    m_largeurTrait = autre.m_largeurTrait;
}

int NCProfilPreference::Charge(const CString& nom)
{
    const CString fichier = nom.IsEmpty() ? GetFichierDefaut() : nom;
    if (fichier.IsEmpty()) return STATUT_NonOuvert;
    const int statut = NCFile::Charge(fichier);
    // A missing file is the defaults: what the next save finds there is another program's.
    if (!m_pBase) m_pBase = std::make_unique<NCProfilPreference>();
    // The snapshot is taken whatever the status, so a later save always has something to compare
    // with. It is created on demand because building it in the constructor would construct objects
    // without end.
    m_pBase->CopieValeurs(*this);
    m_sFichierBase = fichier;
    return statut;
}

int NCProfilPreference::SauveSous(const CString& nom)
{
    const CString fichier = nom.IsEmpty() ? GetFichierDefaut() : nom;
    if (fichier.IsEmpty()) return STATUT_NonOuvert;
    NCProfilPreference ecrit;
    ecrit.CopieValeurs(*this);
    // Merging makes sense only for the file the snapshot describes; any other target receives this
    // object's values whole. The comparison ignores case, so two spellings of one name still
    // merge.
    if (m_pBase && fichier.CompareNoCase(m_sFichierBase) == 0) {
        // The file as it stands (a key it lacks keeps the base's value), then this program's
        // own changes over it.
        ecrit.CopieValeurs(*m_pBase);
        // The qualified call skips the override, which would only build a snapshot inside this
        // short-lived object.
        ecrit.NCFile::Charge(fichier);
        const NCPreferenceRepere& r = m_repere;
        const NCPreferenceRepere& b = m_pBase->m_repere;
        NCPreferenceRepere& e = ecrit.m_repere;
        Fusionne(e.m_axeVertical, r.m_axeVertical, b.m_axeVertical);
        Fusionne(e.m_axeHorizontal, r.m_axeHorizontal, b.m_axeHorizontal);
        Fusionne(e.m_grille, r.m_grille, b.m_grille);
        Fusionne(e.m_espacementVertical, r.m_espacementVertical, b.m_espacementVertical);
        Fusionne(e.m_espacementHorizontal, r.m_espacementHorizontal, b.m_espacementHorizontal);
        Fusionne(e.m_zoneAccrocheGrille, r.m_zoneAccrocheGrille, b.m_zoneAccrocheGrille);
        Fusionne(e.m_zoneAccrochePoint, r.m_zoneAccrochePoint, b.m_zoneAccrochePoint);
        Fusionne(e.m_aimantGrille, r.m_aimantGrille, b.m_aimantGrille);
        Fusionne(e.m_largeurRepere, r.m_largeurRepere, b.m_largeurRepere);
        Fusionne(e.m_largeurGrille, r.m_largeurGrille, b.m_largeurGrille);
        Fusionne(e.m_repositionnement, r.m_repositionnement, b.m_repositionnement);
        for (int i = 0; i < 2; ++i) Fusionne(e.m_position[i], r.m_position[i], b.m_position[i]);
        Fusionne(e.m_aideAngulaire, r.m_aideAngulaire, b.m_aideAngulaire);
        Fusionne(e.m_toleranceAideAngulaire, r.m_toleranceAideAngulaire, b.m_toleranceAideAngulaire);
        for (int i = 0; i < NOMBRE_COULEURS; ++i) Fusionne(ecrit.m_couleurs[i], m_couleurs[i], m_pBase->m_couleurs[i]);
        Fusionne(ecrit.m_toleranceArc, m_toleranceArc, m_pBase->m_toleranceArc);
        Fusionne(ecrit.m_toleranceAngle, m_toleranceAngle, m_pBase->m_toleranceAngle);
        Fusionne(ecrit.m_largeurDocument, m_largeurDocument, m_pBase->m_largeurDocument);
        Fusionne(ecrit.m_hauteurDocument, m_hauteurDocument, m_pBase->m_hauteurDocument);
        Fusionne(ecrit.m_decimales, m_decimales, m_pBase->m_decimales);
        Fusionne(ecrit.m_profondeurExtrusion, m_profondeurExtrusion, m_pBase->m_profondeurExtrusion);
        Fusionne(ecrit.m_largeurTrait, m_largeurTrait, m_pBase->m_largeurTrait);
    }
    // The qualification is essential: the override would create another temporary and call itself
    // again without end.
    const int statut = ecrit.NCFile::SauveSous(fichier);
    SetNomFichier(fichier);
    // A failed write leaves the snapshot and the modified flag as they were, so the next attempt
    // still sees the same changes.
    if (statut != STATUT_Charge) return statut;
    // The next save compares with what this program holds now; the other program's values
    // it did not take stay in the file.
    if (!m_pBase) m_pBase = std::make_unique<NCProfilPreference>();
    // Say base and mine are 5 and the other program stored 7: the file keeps 7 and the snapshot
    // stays 5. Were the snapshot taken from ecrit, it would be 7, and the next save would take the
    // untouched 5 for a change and overwrite the 7.
    m_pBase->CopieValeurs(*this);
    m_sFichierBase = fichier;
    SetModifie(false);
    return statut;
}

// The section and key strings are the file format; renaming one cuts off the values stored under
// the old name. A section that is not found is skipped and its fields keep what they held.
int NCProfilPreference::Echange(NCFile& f)
{
    f.EchangeSection("general");
    f.SautLignes(1);

    if (f.EchangeSection("couleur defaut Kalvex8") == ECHANGE_Section) {
        unsigned int nombre = NOMBRE_COULEURS;
        if (f.EchangeNonSigne("couleur taille", nombre) == ECHANGE_Fait) {
            // The count comes from the file when reading, so it is capped before it indexes
            // m_couleurs: 20 becomes 12. A count of 5 reads entries 0 to 4 and leaves the others
            // unchanged.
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

// A result of 0 does not prove a bad index, since entry 6 is 0 by default.
unsigned int NCProfilPreference::GetCouleur(int i) const { return i >= 0 && i < NOMBRE_COULEURS ? m_couleurs[i] : 0u; }

void NCProfilPreference::SetCouleur(int i, unsigned int valeur)
{
    // An index out of range is ignored. No flag is needed for the merge, which finds the new
    // colour by comparison with the snapshot.
    if (i >= 0 && i < NOMBRE_COULEURS) m_couleurs[i] = valeur;
}

void NCProfilPreference::CouleursParDefaut()
{
    // Without current preferences or a palette the table stays as it is; entries 2 to 11 are not
    // touched in either case.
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

// An axis number outside 0 to 2 gives the null vector, so test for it before normalizing or
// dividing by the length.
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
    // The order of the factors sets the sign: the default pair, horizontal X and vertical Z, gives
    // (0, -1, 0), and swapping the two gives (0, 1, 0).
    return axes[h].ProduitVectoriel(axes[v]);
}

NCProfilPreference& GetPreferencesProfil()
{
    // Built with the defaults on the first call; the user's file is read only once Charge is
    // called on it.
    static NCProfilPreference preferences;
    return preferences;
}

} // namespace kalvex
