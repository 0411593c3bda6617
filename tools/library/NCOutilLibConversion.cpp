// The conversions of a library read from an older major version: the tools and spindle
// vectors of lathe drills, turning tools and probes turned into the current axes, and the
// obsolete boring cutters rebuilt as an insert on a standard extension, their holder body
// written as an STL file of the user's holder folder.
#include <cmath>

#include "geometry/models/exchange/EcritObjetStl.h"
#include "platform/win32/FichierSortie.h"
#include "scene/objects/NCObjetCol.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "platform/win32/OuvreFichier.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCFraiseAleserObsolette.h"
#include "tools/kinds/NCOutilCAO3D.h"
#include "tools/kinds/NCOutilForet.h"
#include "tools/kinds/NCOutilTourForet.h"
#include "tools/kinds/NCOutilTourParall.h"
#include "tools/kinds/NCOutilTourRallongeStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutilStatic.h"
#include "tools/model/NCOutilTournage.h"

namespace {

constexpr float DemiPi = 1.5707964f;

// The placement of a CAD part turned back by a quarter turn about X and about Z.
void TourneQuart(NCOutil* partie)
{
    // A part that is not an NCOutilStatic has no such rotations and is left as it is.
    auto* statique = dynamic_cast<NCOutilStatic*>(partie);
    if (!statique) return;
    statique->SetRotX(statique->GetRotX() - DemiPi);
    statique->SetRotZ(statique->GetRotZ() - DemiPi);
}

// The new drill is filled from the old one before it is installed, because SetOutil deletes the
// tool it replaces: ancien must not be touched after that call.
void ConvertitForet(NCOutilLibElement& e, NCOutilTourForet& ancien)
{
    auto* foret = static_cast<NCOutilForet*>(CreeOutil(2, NCOutil::ROLE_Outil));
    foret->SetAnglePointe(ancien.GetAnglePointe());
    foret->SetAvance(ancien.GetAvance());
    foret->SetLongueurCoupe(ancien.GetLongueurCoupe());
    foret->SetLongueurTotale(ancien.GetLongueurTotale(), true);
    foret->SetDiametre(ancien.GetDiametre());
    foret->SetNum(ancien.GetNum());
    foret->SetPot(ancien.GetPot());
    foret->SetModifie(true);
    foret->SetReference(ancien.GetReference());
    // The length lay along X and now lies along Z: (80, 0, 0) becomes (0, 0, 80).
    const NCVecteur3D v = e.GetLongueurSousBroche();
    e.SetOutil(foret);
    e.SetLongueurSousBroche(NCVecteur3D(0.0f, 0.0f, v.x));
}

// Works on the existing tool in place. The spindle vector swaps X and Z, so (10, 0, 50) becomes
// (50, 0, 10); Y is kept.
void ConvertitTournage(NCOutilLibElement& e, NCOutilTournage& outil)
{
    // Only the CAD kinds of extension (46) and holder (47) are turned.
    if (e.GetRallonge() && e.GetRallonge()->GetType() == 46) TourneQuart(e.GetRallonge());
    if (e.GetAttachement() && e.GetAttachement()->GetType() == 47) TourneQuart(e.GetAttachement());
    const NCVecteur3D v = e.GetLongueurSousBroche();
    e.SetLongueurSousBroche(NCVecteur3D(v.z, v.y, v.x));
    // The orientation is measured from the other axis, across the insert's own angle: an apex of
    // 55 degrees with an orientation of 10 gives 90 - 55 - 10 = 25 degrees, all computed in
    // radians.
    outil.SetOrientationValide((DemiPi - outil.GetAngleSommet().GetRadians()) - outil.GetOrientation());
    if (outil.GetType() == 51) {
        auto& p = static_cast<NCOutilTourParall&>(outil);
        // Both sides are read before either is written, otherwise the exchange would lose one of
        // them.
        const float cote1 = p.GetCote1();
        const float cote2 = p.GetCote2();
        p.SetCote1Valide(cote2);
        p.SetCote2Valide(cote1);
    }
    if (!outil.IsVueInverse()) outil.SetEpaisseurValide(-outil.GetEpaisseur());
}

// The caller guarantees a tool; the extension and the holder may be absent. Here the spindle
// vector exchanges Y and Z, not X and Z as for turning tools.
void ConvertitPalpeur(NCOutilLibElement& e)
{
    if (e.GetOutil()->GetType() == 12) TourneQuart(e.GetOutil());
    for (NCOutil* partie : {e.GetRallonge(), e.GetAttachement()})
        if (partie && partie->GetType() == 52) TourneQuart(partie);
    // For example (0, 120, 0) becomes (0, 0, 120).
    const NCVecteur3D v = e.GetLongueurSousBroche();
    e.SetLongueurSousBroche(NCVecteur3D(v.x, v.z, v.y));
}

// The geometry of a display object in its own placement, the placement then reset.
void FigePlacement(NCObjetCol* objet)
{
    if (!objet) return;
    // Resetting the placement afterwards keeps it from being applied a second time. Objects with
    // different placements then share one frame and can be merged.
    objet->Transformer(objet->GetPosition());
    objet->SetPosition(NCRepere3D());
}

// The geometry as a binary STL file; false when it cannot be written whole.
bool EcritCorps(const CString& chemin, NCObjetCol& objet)
{
    FichierSortie f;
    if (!f.Ouvre(chemin.c_str())) return false;
    if (!EcritDebutStl(f.GetFlux(), false)) return false;
    // The count returned here is negative on failure; otherwise it is needed to finish the file,
    // so the end can only be written after the body.
    const int n = EcritObjetStl(f.GetFlux(), objet, NCRepere3D(), false);
    if (n < 0 || !EcritFinStl(f.GetFlux(), false, unsigned(n))) return false;
    return f.Termine();
}

} // namespace

// Must run once, and before ConvertitAlesoirsObsolettes: a second pass would exchange the turning
// vectors back, and the type 51 inserts made by that method would be turned although they are
// already in the current axes.
void NCOutilLib::ConvertitOutilsAnciens()
{
    for (NCOutilLibElement* e : m_elements) {
        NCOutil* outil = e->GetOutil();
        if (!outil) continue;
        // Tested before the families, so that a lathe drill is replaced and never goes through the
        // turning conversion.
        if (outil->GetType() == 48)
            ConvertitForet(*e, static_cast<NCOutilTourForet&>(*outil));
        else if (outil->GetFamille() == NCOutil::FAMILLE_Tournage)
            ConvertitTournage(*e, static_cast<NCOutilTournage&>(*outil));
        else if (outil->GetFamille() == NCOutil::FAMILLE_Palpeur)
            ConvertitPalpeur(*e);
    }
}

// Replaces the cutting tool and the extension of each obsolete cutter, and the holder when there
// was geometry to keep. Everything needed from the old parts, display geometry included, is
// collected first, since the setters at the end delete those parts.
void NCOutilLib::ConvertitAlesoirsObsolettes()
{
    for (int n = 0; n < GetNombre(); ++n) {
        NCOutilLibElement* e = m_elements[size_t(n)];
        auto* ancien = dynamic_cast<NCFraiseAleserObsolette*>(e->GetOutil());
        if (!ancien || ancien->GetType() != 49) continue;
        float lt = 0, lc = 0, r = 0, R = 0, w = 0, dv = 0, theta = 0;
        ancien->GetValeursGrain(lt, lc, r, R, w, dv, theta);
        const float rb = ancien->GetRayonBout();
        // Missing or negative insert sides become 1, so that the insert keeps a real size.
        if (lc <= 0.0f) lc = 1.0f;
        if (w <= 0.0f) w = 1.0f;
        auto* plaquette = static_cast<NCOutilTourParall*>(CreeOutil(51, NCOutil::ROLE_Outil));
        // The display objects must exist and be current here, as the body is taken from them and
        // not from the parts.
        e->MetAJourObjetsGraphiques(m_couleurAttachement, m_couleurRallonge, m_couleurCoupant, m_couleurNonCoupant);

        // The holder body: the holder's and the extension's display geometry, placed.
        NCOutil* attachementCao = nullptr;
        NCObjetCol* attachement = e->GetObjetGraphiqueAttachement(false);
        NCObjetCol* rallonge = e->GetObjetGraphiqueRallonge(false);
        if (attachement && attachement->EstVide()) attachement = nullptr;
        if (rallonge && rallonge->EstVide()) rallonge = nullptr;
        if (attachement || rallonge) {
            CString nom;
            // The index keeps the names of one library apart: assembly 3 of "atelier.lib" gives
            // "atelier_holder_3.stl".
            nom.Format("%s_holder_%d.stl", SansExtension(NomFichierDuChemin(GetNomFichier().c_str()).c_str()).c_str(),
                       n);
            // These calls and the merge below alter the assembly's own display objects; installing
            // the new extension and holder rebuilds the ones that were used.
            FigePlacement(attachement);
            FigePlacement(rallonge);
            NCObjetCol* corps = attachement ? attachement : rallonge;
            if (attachement && rallonge) attachement->Ajouter(*rallonge);
            EcritCorps(GetCheminUtilisateur(REPERTOIRE_MODELES_OUTILS, nom.c_str()), *corps);
            auto* holder = static_cast<NCOutilCAO3D*>(CreeOutil(47, NCOutil::ROLE_Attachement));
            holder->SetNomFichierCAO(nom);
            attachementCao = holder;
        }

        // A right angle makes the insert a rectangle of sides w and lc. This angle is given in
        // degrees, whereas theta is in radians.
        plaquette->SetAngle(90.0f);
        plaquette->SetOrientationValide(-theta);
        plaquette->SetRayonBoutValide(rb);
        plaquette->SetCote2Valide(lc);
        plaquette->SetCote1Valide(w);
        plaquette->SetNum(ancien->GetNum());
        plaquette->SetPot(ancien->GetPot());
        plaquette->SetModifie(true);

        // Read before the vector is overwritten below; both the extension and the manual
        // correction depend on the old length v.z.
        const NCVecteur3D v = e->GetLongueurSousBroche();
        auto* extension = static_cast<NCOutilTourRallongeStandard*>(CreeOutil(36, NCOutil::ROLE_Rallonge));
        extension->SetBiseau(0.0f);
        extension->SetRond(true);
        extension->SetDiam1(2.0f * r);
        extension->SetDiam2(2.0f * r);
        // With theta = 0, w = 6, lc = 10, r = 10, R = 15 and dv = 1, the bout radius cancels out:
        // dpx = 3 + 10 - 15 = -2 and dpy = 5 - 1 = 4.
        const float dpx = rb + (lc / 2 - rb) * std::sin(theta) + (w / 2 - rb) * std::cos(theta) + r - R;
        const float dpy = rb + (lc / 2 - rb) * std::cos(theta) + (w / 2 - rb) * std::sin(theta) - dv;
        extension->SetDpx(dpx);
        extension->SetDpy(dpy);
        // Continuing that example with v.z = 100: the first length is 100 - 5 + 4 = 99 and the
        // second 100 - 10 = 90.
        extension->SetLong1(v.z - lc / 2 + dpy);
        extension->SetLong2(v.z - lc);

        e->SetLongueurSousBroche(NCVecteur3D(R - rb, 0.0f, v.z - rb));
        // Mode 3 makes GetCorrectionLongueur return the manual vector, so the length correction
        // stays the old v.z whatever the new parts measure.
        e->SetModeCorrectionLongueur(3);
        e->SetCorrectionLongueurManuel(NCVecteur3D(0.0f, 0.0f, v.z));
        e->SetModifie(true);
        // From here on ancien is deleted.
        e->SetOutil(plaquette);
        e->SetRallonge(extension);
        // Without any geometry to write, the assembly keeps the holder it had.
        if (attachementCao) e->SetAttachement(attachementCao);
    }
}
