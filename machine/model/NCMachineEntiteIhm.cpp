/*
 * Draws the symbols that show an entity's link, frame and name, and moves the link together with
 * the entity's geometry. The arrows are cached: each draw compares the link, the box and the
 * direction setting with the values last used, and rebuilds the arrows when one has changed. The
 * display state refers to an entity and a link it does not own, so whoever copies it or replaces
 * the link must set these pointers again. It also derives the machine's folder and copies profile
 * files into it.
 */
#include "machine/model/NCMachineEntiteIhm.h"

#include "core/files/NCFile.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "scene/gl/NCGL.h"
#include "scene/sets/DessineDansRepere.h"
#include "services/messages/CMessage.h"
#include "services/paths/FonctionsChemin.h"
#include "services/paths/OperationsFichier.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Compares component by component, so with a tolerance of 0.1 two points 0.09 apart on each axis
// still count as equal.
bool Egaux(const NCVecteur3D& a, const NCVecteur3D& b, float tol)
{
    return std::fabs(a.x - b.x) < tol && std::fabs(a.y - b.y) < tol && std::fabs(a.z - b.z) < tol;
}

NCMiseEnPosition Placement(const NCRepere3D& repere) { return NCMiseEnPosition::DepuisRepere(repere); }

// A frame whose Z axis is the direction, at the point.
NCRepere3D RepereAxe(const NCVecteur3D& direction, const NCVecteur3D& origine)
{
    NCRepere3D repere;
    repere.SetAxeZ(direction);
    repere.SetOrigine(origine);
    return repere;
}

} // namespace

NCDessinLiaison::NCDessinLiaison(NCMachineEntiteIhm* ihm, NCLiaison* liaison) : m_pIhm(ihm), m_pLiaison(liaison) {}

void NCDessinLiaison::Construit(const NCMachineEntite& entite, bool boite, const NCVecteur3D& min,
                                const NCVecteur3D& max)
{
    if (!m_pLiaison) return;
    const NCLiaison& l = *m_pLiaison;
    // Centre and half-size of the box. Without a box both are zero, and the anchor then follows
    // from the link alone.
    const NCVecteur3D c = boite ? (min + max) * 0.5f : NCVecteur3D();
    const NCVecteur3D h = boite ? (max - min) * 0.5f : NCVecteur3D();
    NCVecteur3D d = l.GetDirection();
    d.Normalise();
    const bool porteur = entite.IsTable() || entite.IsTete();
    const NCRepere3D repereLiaison = porteur ? NCRepere3D() : l.GetRepereFixe();
    switch (l.GetType()) {
    // The anchor sits on the box face crossed by the direction. For a box from (0,0,0) to
    // (100,40,20) and direction X, the centre is (50,20,10), the projected half-size 50 and the
    // anchor (100,20,10). Direction -X gives the same point, since both factors change sign.
    case NCLiaison::TRANSLATION: m_ancre = boite ? c + d * h.ProduitScalaire(d) : NCVecteur3D(); break;
    case NCLiaison::ROTATION: {
        // The box centre is projected on the rotation axis, so the anchor stays on that axis. With
        // the same box and an axis along Z through the origin, p is (0,0,10) and the anchor
        // (0,0,20).
        const NCVecteur3D p = l.GetCentre() + d * (c - l.GetCentre()).ProduitScalaire(d);
        m_ancre = p + d * h.ProduitScalaire(d);
        break;
    }
    case NCLiaison::FIXE: m_ancre = repereLiaison.GetOrigine(); break;
    default: break;
    }
    const auto type = [](NCObjetFleche& f, int t) {
        if (f.GetType() != t) f.SetType(t);
    };
    switch (l.GetType()) {
    case NCLiaison::TRANSLATION:
    case NCLiaison::ROTATION:
        // A single-arrow link uses index 2, the arrow at which NCMachineEntiteIhm::Dessiner also
        // places the name.
        type(m_fleches[2], l.GetType() == NCLiaison::TRANSLATION ? 18 : 17);
        m_fleches[2].SetPosition(RepereAxe(d, m_ancre));
        break;
    case NCLiaison::FIXE:
        type(m_fleches[0], 14);
        type(m_fleches[1], 15);
        type(m_fleches[2], 16);
        m_fleches[2].SetPosition(repereLiaison);
        // RepereAxe turns the Z axis of arrows 0 and 1 along the frame's X and Y. Arrow 2 takes
        // the frame unchanged, its Z being the third axis already.
        m_fleches[0].SetPosition(RepereAxe(repereLiaison.GetAxeX(), repereLiaison.GetOrigine()));
        m_fleches[1].SetPosition(RepereAxe(repereLiaison.GetAxeY(), repereLiaison.GetOrigine()));
        break;
    case NCLiaison::ROTULE:
        for (int i = 0; i < 3; ++i) {
            type(m_fleches[i], 19);
            NCVecteur3D axe;
            axe.SetAxe(i, 1.0f);
            m_fleches[i].SetPosition(RepereAxe(axe, l.GetCentre()));
        }
        break;
    default: return;
    }
    if (l.GetType() != NCLiaison::TRANSLATION) m_fleches[2].SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
}

void NCDessinLiaison::Dessiner(NCGL* scene, NCMachineEntite& entite)
{
    if (!scene || !m_pLiaison) return;
    NCBoite3D boite;
    const bool avecBoite = entite.GetBoiteDans(boite, entite.GetPosition());
    const int direction = m_pIhm ? m_pIhm->GetDirectionVsAngle() : 0;
    if (IsARefaire(avecBoite, boite.m_Min, boite.m_Max, direction)) {
        Memorise(boite.m_Min, boite.m_Max, direction);
        // Recorded here because Memorise ignores the direction it is given; without this line a
        // changed direction would force a rebuild at every draw.
        if (m_pIhm) m_pIhm->SetDirectionVsAngleDessine(direction);
        Construit(entite, avecBoite, boite.m_Min, boite.m_Max);
    }
    const unsigned type = m_pLiaison->GetType();
    if (type == NCLiaison::TRANSLATION || type == NCLiaison::ROTATION) {
        m_repere.SetPosition(m_fleches[2].GetPosition());
        m_repere.Dessiner(scene);
        // The qualified call runs the base class drawing and bypasses any override in the arrow
        // class.
        m_fleches[2].NCObjetGraphique::Dessiner(scene);
        return;
    }
    if (type == NCLiaison::FIXE || type == NCLiaison::ROTULE)
        for (NCObjetFleche& f : m_fleches) f.NCObjetGraphique::Dessiner(scene);
}

bool NCDessinLiaison::GetBoite(NCBoite3D& boite)
{
    NCBoite3D total;
    for (NCObjetFleche& f : m_fleches) {
        NCBoite3D b;
        f.GetBoite(b, true);
        // One arrow without a valid box makes the whole call fail, and the caller's box is left
        // untouched.
        if (!b.IsValide()) return false;
        total.Ajoute(b.GetMin());
        total.Ajoute(b.GetMax());
    }
    boite = total;
    return true;
}

void NCDessinLiaison::SetLiaison(NCLiaison* liaison)
{
    m_pLiaison = liaison;
    m_copie = NCLiaison();
}

bool NCDessinLiaison::IsARefaire(bool boite, const NCVecteur3D& min, const NCVecteur3D& max, int directionVsAngle) const
{
    // Without a box the arrows are rebuilt at each draw. That is the case for tables and heads,
    // for which GetBoiteDans returns false.
    if (!boite || !m_bBoite) return true;
    if (!m_pLiaison || !m_pLiaison->IsEgal(m_copie)) return true;
    if (!Egaux(min, m_dernierMin, 0.1f) || !Egaux(max, m_dernierMax, 0.1f)) return true;
    return m_pIhm && m_pIhm->GetDirectionVsAngleDessine() != directionVsAngle;
}

void NCDessinLiaison::Memorise(const NCVecteur3D& min, const NCVecteur3D& max, int)
{
    // The link is copied by value, so that a later change made in place through the pointer shows
    // up in the comparison.
    if (m_pLiaison) m_copie = *m_pLiaison;
    m_dernierMin = min;
    m_dernierMax = max;
    m_bBoite = true;
}

NCMachineEntiteIhm::NCMachineEntiteIhm(NCMachineEntite* entite)
    : m_pEntite(entite), m_pLiaison(entite ? &entite->GetLiaison() : nullptr), m_dessin(this, m_pLiaison),
      m_libelle(GetMessage(7, MsgEntitesMachine::GROUPE, MsgEntitesMachine::RUBRIQUE, MsgEntitesMachine::REPERE))
{
}

// The drawing is constructed on this object and not copied, otherwise it would read its direction
// setting from the source.
NCMachineEntiteIhm::NCMachineEntiteIhm(const NCMachineEntiteIhm& autre)
    : m_pEntite(autre.m_pEntite), m_pLiaison(autre.m_pLiaison), m_dessin(this, autre.m_pLiaison),
      m_libelle(autre.m_libelle)
{
    *this = autre;
}

NCMachineEntiteIhm::~NCMachineEntiteIhm() = default;

NCMachineEntiteIhm& NCMachineEntiteIhm::operator=(const NCMachineEntiteIhm& autre)
{
    if (this == &autre) return *this;
    // The entity and link pointers are not assigned; NCMachineEntite::CopieChamps sets them
    // afterwards.
    m_render_liaison = autre.m_render_liaison;
    m_render_nom = autre.m_render_nom;
    m_bAffichePoint = autre.m_bAffichePoint;
    m_bAfficheRepere = autre.m_bAfficheRepere;
    m_bSurligne = autre.m_bSurligne;
    m_DirectionVsAngle = autre.m_DirectionVsAngle;
    m_mepLiaison = autre.m_mepLiaison;
    m_mepDefinitionAxe = autre.m_mepDefinitionAxe;
    m_point = autre.m_point;
    // Size and style are enough, since DessineRepereElement positions the symbol before drawing
    // it.
    m_symboleRepere.SetTaille(autre.m_symboleRepere.GetTaille());
    m_symboleRepere.SetStyle(autre.m_symboleRepere.GetStyle());
    // With a current setting of 0 or 1, the value 2 differs from it and makes IsARefaire ask for a
    // rebuild.
    m_DirectionVsAngleDessine = 2;
    m_dessin.Invalide();
    return *this;
}

void NCMachineEntiteIhm::SetLiaison(NCLiaison* liaison)
{
    m_pLiaison = liaison;
    m_dessin.SetLiaison(liaison);
}

int NCMachineEntiteIhm::Echange(NCFile& fichier)
{
    fichier.EchangeSection("ihm");
    fichier.EchangeEntier("m_DirectionVsAngle", m_DirectionVsAngle);
    bool rendu = m_render_liaison != 0;
    // The flag changes just when the exchange returns 4, so a failed read keeps the present
    // setting.
    if (fichier.EchangeBooleen("m_render_liaison", rendu) == 4) m_render_liaison = rendu ? 1 : 0;
    rendu = m_render_nom != 0;
    if (fichier.EchangeBooleen("m_render_nom", rendu) == 4) m_render_nom = rendu ? 1 : 0;
    fichier.EchangeSection("mep_liaison");
    m_mepLiaison.Echange(fichier);
    fichier.EchangeSection("mep_definition_axe");
    m_mepDefinitionAxe.Echange(fichier);
    return 4;
}

void NCMachineEntiteIhm::PlaceLiaison(const NCMiseEnPosition& placement, bool deplaceLiaison)
{
    Place(placement, deplaceLiaison, false);
}

void NCMachineEntiteIhm::ComposeLiaison(const NCMiseEnPosition& placement, bool deplaceLiaison)
{
    Place(placement, deplaceLiaison, true);
}

// With compose the given placement is added to the present one, otherwise it replaces it. The base
// does not move. A plain axis element without a register moves its geometry but leaves its link
// where it is, even when the link is asked to follow.
void NCMachineEntiteIhm::Place(const NCMiseEnPosition& placement, bool deplaceLiaison, bool compose)
{
    if (!m_pEntite || m_pEntite->IsBase()) return;
    const NCRepere3D donne = placement.GetRepereXYZ();
    if (deplaceLiaison && !(m_pEntite->IsAxe() && m_pEntite->GetRegistre() < 0)) {
        const NCRepere3D ancien = m_mepLiaison.GetRepereXYZ();
        const NCRepere3D nouveau = compose ? donne * ancien : donne;
        // The link is moved by a difference, so m_mepLiaison must hold the placement it already
        // has. From X = 10, a given X = 30 yields a move of 20 when it replaces, and a new X = 40
        // with a move of 30 when it composes. This is computed before m_mepLiaison is overwritten.
        const NCRepere3D deplacement = nouveau * ancien.InverseOrthonorme();
        if (m_DirectionVsAngle == 1) {
            const NCRepere3D axe = m_mepDefinitionAxe.GetRepereXYZ();
            m_mepDefinitionAxe = Placement(compose ? donne * axe : deplacement * axe);
        }
        m_mepLiaison = compose ? Placement(nouveau) : placement;
        if (m_pLiaison) m_pLiaison->Transforme(deplacement);
    }
    if (compose) {
        const NCMiseEnPosition compose = Placement(m_pEntite->GetMiseEnPosition().GetRepereXYZ() * donne);
        m_pEntite->SetMiseEnPosition(compose);
        // The collision set receives the same placement as the display set, to keep both shapes
        // together.
        m_pEntite->GetEnsembleCollision().SetMiseEnPosition(compose);
    } else {
        m_pEntite->SetMiseEnPosition(placement);
        m_pEntite->GetEnsembleCollision().SetMiseEnPosition(placement);
    }
}

void NCMachineEntiteIhm::Surligne(bool surligne)
{
    m_bSurligne = surligne ? 1 : 0;
    if (!m_pEntite) return;
    if (surligne) {
        m_pEntite->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 2);
        m_pEntite->SetSurlignage(NCVueProprieteObjet::TOUTES_VUES, 1, true);
        return;
    }
    NCListeTabFixe<TYPE_prop>* proprietes = m_pEntite->GetProprietes();
    const int vues = proprietes ? int(proprietes->GetNombre()) : 0;
    // Undoes the display type forced on all views when highlighting, each view going back to its
    // own earlier type. Without a property list there is no view to restore.
    for (int vue = 0; vue < vues; ++vue) m_pEntite->SetTypeAff(vue, m_pEntite->GetOldTypeAff(vue));
    m_pEntite->EnleveSurlignage(NCVueProprieteObjet::TOUTES_VUES, true);
}

void NCMachineEntiteIhm::Dessiner(NCGL* scene)
{
    if (!scene || !m_pEntite) return;
    // A table or head shown in every view has its frame for a symbol, which the preview
    // windows do not draw; the others show their link.
    if (m_render_liaison) {
        if ((m_pEntite->IsTable() || m_pEntite->IsTete()) && m_pEntite->IsAffiche(NCVueProprieteObjet::TOUTES_VUES))
            DessineRepereElement(scene, false);
        else
            m_dessin.Dessiner(scene, *m_pEntite);
    }
    if (m_bAffichePoint) m_symbolePoint.Dessiner(scene);
    // Comes after the link, so that arrow 2 already has its position from this pass when the link
    // symbol is drawn.
    if (m_render_nom) {
        // The name at the link symbol's anchor arrow.
        DessineDansRepere(scene, m_dessin.GetFleche(2).GetPosition(),
                          [&] { scene->DessineTexte(m_pEntite->GetNom().c_str()); });
    }
    if (m_bAfficheRepere) DessineRepereElement(scene, true);
}

// Callers must have checked the entity, which is used here without a test.
void NCMachineEntiteIhm::DessineRepereElement(NCGL* scene, bool libelle)
{
    m_symboleRepere.SetPosition(m_pEntite->GetPosition());
    m_symboleRepere.Dessiner(scene);
    if (libelle) DessineDansRepere(scene, m_pEntite->GetPosition(), [&] { scene->DessineTexte(m_libelle.c_str()); });
}

bool NCMachineEntiteIhm::GetBoiteRepere(NCBoite3D& boite)
{
    NCBoite3D b;
    m_symboleRepere.GetBoite(b, true);
    if (!b.IsValide()) return false;
    boite = b;
    return true;
}

void NCMachineEntiteIhm::SetRenduLiaison(bool rendu)
{
    m_render_liaison = rendu ? 1 : 0;
    m_dessin.OublieBoite();
}

// Tables and heads lose their name display but keep the link, point and highlight flags. Clearing
// m_bSurligne changes the flag alone; Surligne(false) is what restores the entity's appearance.
void NCMachineEntiteIhm::Reinitialise()
{
    m_dessin.Invalide();
    m_render_nom = 0;
    if (m_pEntite && (m_pEntite->IsTable() || m_pEntite->IsTete())) return;
    m_render_liaison = 0;
    m_bAffichePoint = 0;
    m_bSurligne = 0;
}

// The folder comes without a final backslash, unlike NCMachineEntite::GetRepertoireFichierMachine:
// D:\mach\five\a.mac gives D:\mach\five, from which GetNomRepertoireMachine takes five.
CString NCMachineEntiteIhm::GetRepertoireMachine() const
{
    if (!m_pEntite || !m_pEntite->GetMachine()) return CString();
    const CString nom = m_pEntite->GetMachine()->GetNomFichier();
    const int separateur = nom.ReverseFind('\\');
    return separateur < 0 ? CString() : nom.Left(separateur);
}

CString NCMachineEntiteIhm::GetNomRepertoireMachine() const
{
    const CString dossier = GetRepertoireMachine();
    const int separateur = dossier.ReverseFind('\\');
    return separateur < 0 ? dossier : dossier.Mid(separateur + 1);
}

// Elements are paired by index, so both entities must hold them in the same order. Those beyond
// the shorter set are ignored.
void NCMachineEntiteIhm::CopieProfils(NCMachineEntite* source)
{
    if (!source || !m_pEntite || !m_pEntite->GetMachine()) return;
    const CString machine = m_pEntite->GetMachine()->GetNomFichier();
    const CString dossier = GetRepertoireMachine();
    for (UINT i = 0; i < source->GetNbElements() && i < m_pEntite->GetNbElements(); ++i) {
        NCObjetElement* e = source->GetElement(i);
        if (e->GetType() != NCObjetElement::TYPE_PROFIL) continue;
        const CString profil = e->GetNomFichier();
        CString relatif = CheminRelatif(machine, profil);
        // The relative path is flattened into one file name, in which Windows allows neither
        // character. In folder five, profils\p1.dat becomes five_profils_p1.dat, so profiles of
        // the same name from different subfolders stay distinct.
        relatif.Replace("\\", "_");
        relatif.Replace(":", "_");
        CString nom;
        nom.Format("%s_%s", GetNomRepertoireMachine().c_str(), relatif.c_str());
        const CString cible = dossier + "\\" + nom;
        m_pEntite->GetElement(i)->SetNomFichier(cible);
        CreeArborescence(dossier);
        CopieFichier(profil, cible);
    }
}
