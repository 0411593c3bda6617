// Geometry of an element from its parameters, the offset bodies, and the collision facet files
// that cache each of its three objects next to its set's file.
#include <memory>

#include "core/geometry/NCMatrice33.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/models/parts/NCGrilleHauteur.h"
#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "services/paths/CheminsUtilisateur.h"

namespace {

// Each suffix goes with one of the element's objects: "_col" for the base body, "_col2" for the
// refaceted variant, "_col3" for the approximated one. Files already on disk are found again by
// these names, so changing a suffix orphans them.
const char* const SUFFIXE_COL = "_col";
const char* const SUFFIXE_COL2 = "_col2";
const char* const SUFFIXE_COL3 = "_col3";
const int RESOLUTION_DECALAGE = 300;

// The frame whose rotation puts the local Z axis along the direction.
NCRepere3D RepereDirection(const NCVecteur3D& direction) { return NCRepere3D(NCVecteur3D(), NCMatrice33(direction)); }

// Height map of the object seen along the direction; false when the object cannot be sized.
bool RemplitGrille(NCGrilleHauteur& grille, NCObjetCol& objet, const NCRepere3D& repere)
{
    try {
        // Remplir takes the inverse of the viewing frame. Only an int thrown from it is turned
        // into a false result; an exception of another type goes on to the caller.
        grille.Remplir(objet, repere.Inverse(), RESOLUTION_DECALAGE, 1);
    } catch (int) {
        return false;
    }
    return true;
}

// Null until SetLecteurProfilAncien is called; ChargeProfil tests it before use, so profiles in
// the older form are then refused.
NCLecteurProfilAncien LecteurProfilAncien = nullptr;

} // namespace

void SetLecteurProfilAncien(NCLecteurProfilAncien lecteur) { LecteurProfilAncien = lecteur; }

// Index of the smallest volume among the directions marked valid, or -1 when none is. The strict
// comparison keeps the first of equal volumes: {5, 3, 3} with all three valid gives 1, and gives 2
// when y is not valid.
int DirectionPlusPetitVolume(const float volumes[3], bool x, bool y, bool z)
{
    const bool valides[3] = {x, y, z};
    int meilleure = -1;
    for (int i = 0; i < 3; ++i)
        if (valides[i] && (meilleure < 0 || volumes[i] < volumes[meilleure])) meilleure = i;
    return meilleure;
}

// The cache name depends on the set's name and on the element's index, so both must be up to date
// before a cache file is read or written.
CString NCObjetElement::GetNomFichierCol(const char* suffixe) const
{
    return NCPiece::GetNomCache(m_sNomEnsemble.c_str(), suffixe, m_nIndice);
}

// Returns 1 when there is nothing to write. An offset element is refused because "_col" holds the
// body before the offset: ConstruireGeometrie reads that file as the source, and an offset body
// stored there would be offset a second time.
int NCObjetElement::SauveFichierCol()
{
    if (m_nOffset != 0 || !m_pObjetCol || m_pObjetCol->EstVide() || !m_pPiece) return 1;
    if (m_sNomEnsemble.IsEmpty()) return 1;
    return m_pPiece->SauveObjetCol(m_sNomEnsemble.c_str(), SUFFIXE_COL, *m_pObjetCol, m_nIndice);
}

// Returns 0 only when the body was read. Offset elements are refused for the same reason as in
// SauveFichierCol: the file holds their source, not their final body.
int NCObjetElement::ChargeFichierCol()
{
    if (m_nOffset != 0 || !m_pObjetCol || m_sNomEnsemble.IsEmpty()) return 1;
    NCPiece* piece = GetPiece();
    if (!piece->IsObjetColValide(m_sNomEnsemble.c_str(), SUFFIXE_COL, m_nIndice)) return 1;
    return m_pObjetCol->LireFichierCol(m_sNomEnsemble.c_str(), SUFFIXE_COL, m_nIndice) ? 1 : 0;
}

// A variant is written only when its flag says it is valid, so callers set the flag first. The
// return value speaks for the approximated variant alone, and is 0 when that one is not flagged.
int NCObjetElement::SauveFichiersVariantes()
{
    if (m_sNomEnsemble.IsEmpty()) return 1;
    if (m_bRefacetiseCorrect && m_pObjetColRefacetise && !m_pObjetColRefacetise->EstVide())
        m_pPiece->SauveObjetCol(m_sNomEnsemble.c_str(), SUFFIXE_COL2, *m_pObjetColRefacetise, m_nIndice);
    if (!m_bApproxCorrect) return 0;
    if (!m_pObjetColApprox || m_pObjetColApprox->EstVide()) return 1;
    return m_pPiece->SauveObjetCol(m_sNomEnsemble.c_str(), SUFFIXE_COL3, *m_pObjetColApprox, m_nIndice);
}

// Restores the variants and their flags from up-to-date files. A variant without such a file keeps
// the flag it had, so a caller that wants the files alone to decide must reset the flags
// beforehand, as Valide does.
int NCObjetElement::ChargeFichiersVariantes()
{
    if (m_sNomEnsemble.IsEmpty()) return 1;
    const char* base = m_sNomEnsemble.c_str();
    if (m_pPiece->IsObjetColValide(base, SUFFIXE_COL2, m_nIndice)) {
        if (!m_pObjetColRefacetise) m_pObjetColRefacetise = NouvelleVariante();
        // LireFichierCol answers non-zero on failure, hence the negation.
        m_bRefacetiseCorrect = !m_pObjetColRefacetise->LireFichierCol(base, SUFFIXE_COL2, m_nIndice);
    }
    if (!m_pPiece->IsObjetColValide(base, SUFFIXE_COL3, m_nIndice)) return 0;
    if (!m_pObjetColApprox) m_pObjetColApprox = NouvelleVariante();
    const bool echec = m_pObjetColApprox->LireFichierCol(base, SUFFIXE_COL3, m_nIndice);
    m_bApproxCorrect = !echec;
    return echec ? 1 : 0;
}

// The current format is tried first, where 0 means success, then the older reader. The second RAZ
// drops whatever the failed attempt left in the profile, and an older file that yields no entity
// counts as a failure.
bool NCObjetElement::ChargeProfil(const CString& nomFichier, NCProfilEvolue& profil)
{
    profil.RAZ();
    if (profil.Charge(nomFichier) == 0) return true;
    if (nomFichier.IsEmpty()) return false;
    profil.RAZ();
    return LecteurProfilAncien && LecteurProfilAncien(nomFichier, profil) && profil.GetNombre() > 0;
}

// Takes the profile of the source around the model axis, cuts it into segments at the part's
// tolerance, then turns it around the rotation axis. The two axes are chosen separately, and an
// index of 3 or more falls back to Z.
void NCObjetElement::ConstruitRevolution(NCObjetCol& source)
{
    if (!m_pProfilRevolution) m_pProfilRevolution = new NCProfilEvolue;
    m_pProfilRevolution->RAZ();
    const NCVecteur3D axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const NCRepere3D repere(NCVecteur3D(), axes[m_nRevolutionAxeModele < 3 ? m_nRevolutionAxeModele : 2]);
    source.CalculerProfilRevolution(*m_pProfilRevolution, repere, false, false);
    std::unique_ptr<NCProfil<NCVecteur2D>> ligne(m_pProfilRevolution->Discretise(m_pPiece->GetTolerance()));
    if (!ligne) return;
    m_pObjetCol->TournerProfilSecteurs(NCVecteur3D(), axes[m_nRevolutionAxeRotation < 3 ? m_nRevolutionAxeRotation : 2],
                                       *ligne, m_pPiece->GetToleranceRevolution());
}

// Offset 1 grows the body on all sides of a height map; the other values handled here raise a
// single map along the chosen direction. The result goes into m_pObjetCol, which the caller has
// emptied, so an early return leaves an empty body.
void NCObjetElement::ConstruitDecalage(NCObjetCol& source)
{
    if (m_nOffset == 1) {
        const NCVecteur3D directions[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        std::unique_ptr<NCGrilleHauteur> grilles[3];
        float volumes[3];
        for (int i = 0; i < 3; ++i) {
            grilles[i] = std::make_unique<NCGrilleHauteur>(1);
            const bool rempli = RemplitGrille(*grilles[i], source, RepereDirection(directions[i]));
            volumes[i] = rempli ? grilles[i]->Volume() : 0.0f;
            // A map that failed has volume 0 and would win as the smallest. Its null pointer is
            // what marks the direction as not valid for DirectionPlusPetitVolume.
            if (!rempli) grilles[i].reset();
        }
        const int i =
            DirectionPlusPetitVolume(volumes, grilles[0] != nullptr, grilles[1] != nullptr, grilles[2] != nullptr);
        if (i < 0) return;
        NCGrilleHauteur decalee(1);
        decalee.Dilater(*grilles[i], m_fOffsetValeur);
        decalee.ConstruireObjet(*m_pObjetCol, RepereDirection(directions[i]));
        m_pObjetCol->Decouper();
        return;
    }
    const NCRepere3D repere = RepereDirection(DirectionCode(m_nOffsetDirection));
    NCGrilleHauteur grille(0);
    if (!RemplitGrille(grille, source, repere)) return;
    grille.FixerFond(m_fOffsetZMini);
    grille.Rehausser(m_fOffsetValeur);
    grille.ConstruireObjet(*m_pObjetCol, repere);
}

// A result has its own folder whatever its set says; a part follows its set, or takes folder 8
// when it has none.
int NCObjetElement::DossierPiece() const
{
    return m_nType == TYPE_RESULTAT ? 12 : (m_pEnsemble ? m_pEnsemble->GetRepertoirePieces() : 8);
}

CString NCObjetElement::GetCheminPiece() const
{
    if (m_nType != TYPE_PIECE && m_nType != TYPE_RESULTAT) return CString();
    const CString& nom = m_pPiece->GetNomFichier();
    return nom.IsEmpty() ? CString() : GetCheminUtilisateur(DossierPiece(), nom.c_str());
}

// Within a set the profile name is resolved against the set's folder; without one it is used as it
// stands.
CString NCObjetElement::GetCheminProfil() const
{
    if (m_nType != TYPE_PROFIL || m_sProfilNom.IsEmpty()) return CString();
    return m_pEnsemble ? GetCheminUtilisateur(m_pEnsemble->GetRepertoire(), m_sProfilNom.c_str()) : m_sProfilNom;
}

// Builds the base body by type into d, then derives the offset body from it. Without an offset d
// is m_pObjetCol itself; with one it is a temporary that shares the element's properties and is
// freed on return.
void NCObjetElement::ConstruireGeometrie(int mode, const CString& nomFichier, bool replace)
{
    std::unique_ptr<NCObjetCol> temporaire;
    NCObjetCol* d = m_pObjetCol;
    if (m_nOffset != 0) {
        temporaire = std::make_unique<NCObjetCol>();
        temporaire->PartageProprietes(this);
        d = temporaire.get();
    }
    // d was taken before this call and is used after it, so ViderGeometrie must empty m_pObjetCol
    // and not replace it.
    ViderGeometrie();
    d->SetPosition(NCRepere3D());

    switch (m_nType) {
    case TYPE_BOITE:
    case TYPE_CYLINDRE:
        if (m_nType == TYPE_BOITE) {
            d->ConstruireBoite(m_bmin, m_bmax);
        } else {
            // An element without a set takes the revolution tolerance of its part.
            const float tolerance = m_pEnsemble ? m_pEnsemble->GetToleranceRevol() : m_pPiece->GetToleranceRevolution();
            d->ConstruireCylindre(m_bmin, m_bmax, m_fLMin, m_fLMax, m_fRMin, m_fRMax, tolerance);
        }
        // Variants made for an earlier shape no longer match the new one. The pointers are set to
        // null because ChargeFichiersVariantes and SauveFichiersVariantes test them.
        delete m_pObjetColRefacetise;
        m_pObjetColRefacetise = nullptr;
        delete m_pObjetColApprox;
        m_pObjetColApprox = nullptr;
        SetValidation(true, false, false, true);
        break;
    case TYPE_PIECE:
    case TYPE_RESULTAT: {
        m_pPiece->SetDossier(DossierPiece());
        // A file given by the caller is built under a borrowed name and the part's own name is put
        // back afterwards. This path neither reads nor writes the cache, which belongs to the
        // part's own file.
        if (!nomFichier.IsEmpty()) {
            const CString garde = m_pPiece->GetNomFichier();
            m_pPiece->SetNomFichier(nomFichier.c_str());
            m_pPiece->ConstruitObjet(*d, mode != 0);
            m_pPiece->SetNomFichier(garde.c_str());
        } else if (!m_sNomEnsemble.IsEmpty() &&
                   m_pPiece->IsObjetColValide(m_sNomEnsemble.c_str(), SUFFIXE_COL, m_nIndice)) {
            // An up-to-date cache is read without decoding the part again; one that cannot
            // be read leaves the object empty.
            if (d->LireFichierCol(m_sNomEnsemble.c_str(), SUFFIXE_COL, m_nIndice)) d->Vider();
            // The branch below calls ReplaceEnsemble before it saves, so a cached body already has
            // that step behind it.
            replace = false;
        } else if (m_pPiece->Decode() != 1 || m_nType == TYPE_RESULTAT) {
            // A result is built even when Decode answers 1; a part is then left empty and nothing
            // is cached.
            m_pPiece->ConstruitObjet(*d, mode != 0);
            if (replace) {
                ReplaceEnsemble();
                replace = false;
            }
            if (!m_sNomEnsemble.IsEmpty()) m_pPiece->SauveObjetCol(m_sNomEnsemble.c_str(), SUFFIXE_COL, *d, m_nIndice);
        }
        break;
    }
    case TYPE_PROFIL: {
        CString fichier = nomFichier;
        if (fichier.IsEmpty()) fichier = GetCheminProfil();
        // The profile read stays with the element: the turning stock starts from it.
        if (!m_pProfilRevolution) m_pProfilRevolution = new NCProfilEvolue;
        NCProfilEvolue& profil = *m_pProfilRevolution;
        if (!ChargeProfil(fichier, profil)) break;
        std::unique_ptr<NCProfil<NCVecteur2D>> ligne(profil.Discretise(m_pPiece->GetTolerance()));
        // A line needs at least two points to sweep a surface; with fewer the body stays empty.
        if (ligne && ligne->GetNombre() > 1)
            d->TournerProfil(NCVecteur3D(), DirectionCode(m_nProfilAxe), *ligne, m_pPiece->GetToleranceRevolution());
        break;
    }
    default: break;
    }

    if (m_nOffset != 0) {
        if (m_nOffset == 3)
            ConstruitRevolution(*d);
        else if (!d->EstVide()) {
            // A height map that cannot be sized or allocated leaves the offset body empty.
            try {
                ConstruitDecalage(*d);
            } catch (int) {
                m_pObjetCol->Vider();
            }
        }
    }
    if (replace) ReplaceEnsemble();
    if (m_nOffset == 0) {
        CopieAttributs(*m_pObjetCol);
        // Display lists are considered from 101 faces on, and stay off when there are no current
        // preferences.
        if (m_pObjetCol->GetNombreFaces() > 100) {
            m_pObjetCol->SetListesActives(PreferencesCourantes && PreferencesCourantes->m_bDisplayList);
            m_pObjetCol->InvaliderListes();
        }
    }
    // Runs last for every type and offset, after the base body is in place.
    ChargeFichiersVariantes();
}
