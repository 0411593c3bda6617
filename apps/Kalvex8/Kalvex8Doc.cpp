/*
 * Holds the profile being edited and turns clicks and commands into changes to it. A typical
 * command alters m_pProfil, records an undo step with EnregistreEtape, then brings the dimensions
 * up to date with CalculeCotes and the views with MetAJourVues. Pieces and dimensions share one
 * numbering for the selection, so selected numbers hold only while the piece count stays the same.
 * Opening reads the new file before the old profile is given up, and saving renames the document
 * only after the file is written. The OnUpdate handlers at the end decide which commands can be
 * used.
 */
#include "apps/Kalvex8/Kalvex8Doc.h"

#include <cmath>
#include <cstdlib>

#include "apps/Kalvex8/NumerosKalvex8.h"
#include "apps/Kalvex8/CChanfreinDlg.h"
#include "apps/Kalvex8/CDefinitionView.h"
#include "apps/Kalvex8/IdentifiantsKalvex8.h"
#include "apps/Kalvex8/Kalvex8App.h"
#include "apps/Kalvex8/Kalvex8View.h"
#include "apps/Kalvex8/Kalvex8View3D.h"
#include "apps/Kalvex8/NCPSaisieDlg.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "apps/Kalvex8/ValeursKalvex8.h"
#include "core/files/TexteValeurs.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinFile.h"
#include "scene/objects/NCObjetCol.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"

namespace kalvex {

// Lets the document template registered in InitInstance create the document from its runtime
// class.
IMPLEMENT_DYNCREATE(Kalvex8Doc, CDocument)

BEGIN_MESSAGE_MAP(Kalvex8Doc, CDocument)
ON_COMMAND(ID_FILE_OPEN, OnOuvre)
ON_COMMAND(ID_FILE_CLOSE, OnFerme)
ON_COMMAND(ID_FILE_SAVE, OnEnregistre)
ON_COMMAND(ID_FILE_SAVE_AS, OnEnregistreSous)
ON_COMMAND(ID_ANNULE, OnAnnule)
ON_UPDATE_COMMAND_UI(ID_ANNULE, OnUpdateAnnule)
ON_COMMAND(ID_REFAIT, OnRefait)
ON_UPDATE_COMMAND_UI(ID_REFAIT, OnUpdateRefait)
ON_COMMAND(ID_TRACE_SEGMENT, OnTraceSegment)
ON_UPDATE_COMMAND_UI(ID_TRACE_SEGMENT, OnUpdateTraceSegment)
ON_COMMAND(ID_TRACE_ARC, OnTraceArc)
ON_UPDATE_COMMAND_UI(ID_TRACE_ARC, OnUpdateTraceArc)
ON_COMMAND(ID_COUPANT, OnCoupant)
ON_UPDATE_COMMAND_UI(ID_COUPANT, OnUpdateCoupant)
ON_COMMAND(ID_SENS_ARC, OnSensArc)
ON_UPDATE_COMMAND_UI(ID_SENS_ARC, OnUpdateSensArc)
ON_COMMAND(ID_FERME_PROFIL, OnFermeProfil)
ON_UPDATE_COMMAND_UI(ID_FERME_PROFIL, OnUpdateFermeProfil)
ON_COMMAND(ID_REINITIALISE, OnReinitialise)
ON_COMMAND(ID_DEPLACE_POINT, OnDeplacePoint)
ON_UPDATE_COMMAND_UI(ID_DEPLACE_POINT, OnUpdateDeplacePoint)
ON_COMMAND(ID_AIDE_ANGULAIRE, OnAideAngulaire)
ON_UPDATE_COMMAND_UI(ID_AIDE_ANGULAIRE, OnUpdateAideAngulaire)
ON_COMMAND(ID_GRILLE, OnGrille)
ON_UPDATE_COMMAND_UI(ID_GRILLE, OnUpdateGrille)
ON_COMMAND(ID_AIMANT, OnAimant)
ON_UPDATE_COMMAND_UI(ID_AIMANT, OnUpdateAimant)
ON_COMMAND(ID_COTES, OnCotes)
ON_UPDATE_COMMAND_UI(ID_COTES, OnUpdateCotes)
ON_COMMAND(ID_COTES_REVOLUTION, OnCotesRevolution)
ON_UPDATE_COMMAND_UI(ID_COTES_REVOLUTION, OnUpdateCotesRevolution)
ON_COMMAND(ID_POINTS, OnPoints)
ON_UPDATE_COMMAND_UI(ID_POINTS, OnUpdatePoints)
ON_COMMAND(ID_REVOLUTION, OnRevolution)
ON_UPDATE_COMMAND_UI(ID_REVOLUTION, OnUpdateRevolution)
ON_COMMAND(ID_PROFONDEUR, OnProfondeur)
ON_COMMAND(ID_COLINEAIRE, OnColineaire)
ON_UPDATE_COMMAND_UI(ID_COLINEAIRE, OnUpdateDeuxSegments)
ON_COMMAND(ID_PERPENDICULAIRE, OnPerpendiculaire)
ON_UPDATE_COMMAND_UI(ID_PERPENDICULAIRE, OnUpdateDeuxSegments)
ON_COMMAND(ID_TANGENT, OnTangent)
ON_UPDATE_COMMAND_UI(ID_TANGENT, OnUpdateTangent)
ON_COMMAND(ID_CHANFREIN, OnChanfrein)
ON_UPDATE_COMMAND_UI(ID_CHANFREIN, OnUpdateChanfrein)
ON_COMMAND(ID_DIVISE, OnDivise)
ON_UPDATE_COMMAND_UI(ID_DIVISE, OnUpdateUnElement)
ON_COMMAND(ID_SUPPRIME, OnSupprime)
ON_UPDATE_COMMAND_UI(ID_SUPPRIME, OnUpdateUnElement)
ON_COMMAND(ID_TRANSFORME, OnTransforme)
ON_UPDATE_COMMAND_UI(ID_TRANSFORME, OnUpdateUnElement)
ON_COMMAND(ID_VUE3D_IMAGE, OnVue3DImage)
ON_UPDATE_COMMAND_UI(ID_VUE3D_IMAGE, OnUpdateVue3DImage)
ON_COMMAND(ID_VUE3D_FILAIRE, OnVue3DFilaire)
ON_UPDATE_COMMAND_UI(ID_VUE3D_FILAIRE, OnUpdateVue3DFilaire)
ON_COMMAND(ID_VUE3D_FACETTES, OnVue3DFacettes)
ON_UPDATE_COMMAND_UI(ID_VUE3D_FACETTES, OnUpdateVue3DFacettes)
ON_COMMAND(ID_VUE3D_ISOMETRIQUE, OnVue3DIsometrique)
ON_COMMAND(ID_VUE3D_AJUSTEE, OnVue3DAjustee)
ON_COMMAND(ID_VUE2D_AJUSTEE, OnVue2DAjustee)
END_MESSAGE_MAP()

namespace {

void Invite(int n) { AfficheEtat(GetMessage(8, MsgKalvexInvites::GROUPE, MsgKalvexInvites::RUBRIQUE_INVITES, n)); }

// Exact comparison without tolerance: two points that differ by a rounding error count as
// different.
bool Egaux(const NCVecteur2D& a, const NCVecteur2D& b) { return a.x == b.x && a.y == b.y; }

// The folder the file dialogs open in: the user's profile folder (the process's current folder
// is never changed).
CString DossierProfils()
{
    // Without a current user the folder is empty.
    return UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_OUTILS) : CString();
}

// Gives the first view of the class asked for, or null while the document has none. Callers test
// the result, since the document also works before its views are attached.
template <class Vue>
Vue* TrouveVue(const CDocument& document)
{
    POSITION pos = document.GetFirstViewPosition();
    while (pos)
        if (auto* vue = dynamic_cast<Vue*>(document.GetNextView(pos))) return vue;
    return nullptr;
}

} // namespace

// m_pProfil stays null until OnNewDocument or Installe sets it, and Ferme makes it null again;
// this is why so many methods test it first.
Kalvex8Doc::Kalvex8Doc() : m_pCopie(std::make_unique<NCProfilGraph>()), m_pObjet3D(std::make_unique<NCObjetCol>())
{
    const NCProfilPreference& p = GetPreferencesProfil();
    m_grille = p.m_repere.m_grille;
    m_aimant = p.m_repere.m_aimantGrille;
    m_aideAngulaire = p.m_repere.m_aideAngulaire;
    m_coinTaille = NCVecteur2D(p.m_largeurDocument, p.m_hauteurDocument);
    m_pCopie->SetDocument(this);
    SetTitle(GetMessage(9, MsgKalvexCadre::GROUPE, MsgKalvexCadre::RUBRIQUE_PROFIL, MsgKalvexCadre::PROFIL));
}

Kalvex8Doc::~Kalvex8Doc() = default;

// ---- files ----

BOOL Kalvex8Doc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    // The framework asked about the changes before: the profile goes without a question.
    m_pProfil.reset();
    // The dimensions were built from pieces of the profile just freed, so none may stay in the
    // list.
    m_cotes.RAZ();
    m_pProfil = std::make_unique<NCProfilGraph>(this);
    m_undo.RAZ();
    m_selection.RAZ();
    m_pCopie->RAZ();
    m_pointsConstruction.RAZ();
    SetModeDessin(MODE_DESSIN);
    MetAJourVues();
    Invite(MsgKalvexInvites::NOUVEAU_PROFIL);
    m_profondeurExtrusion = GetPreferencesProfil().m_profondeurExtrusion;
    AppliquePreferences();
    // Comes last, so that whatever the steps above touched, a new profile starts as unchanged.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL Kalvex8Doc::OnOpenDocument(LPCTSTR lpszPathName) { return OuvreFichier(lpszPathName) ? TRUE : FALSE; }

BOOL Kalvex8Doc::OnSaveDocument(LPCTSTR lpszPathName) { return SauveVers(lpszPathName) ? TRUE : FALSE; }

BOOL Kalvex8Doc::SaveModified()
{
    // An empty profile is never worth a question, even when the document is marked as modified.
    if (!IsModified() || !m_pProfil || m_pProfil->GetNombre() == 0) return TRUE;
    if (AfxMessageBox(GetMessage(9, MsgKalvexCadre::GROUPE, MsgKalvexCadre::RUBRIQUE_PROFIL,
                                 MsgKalvexCadre::ENREGISTRER_MODIFICATIONS_PROFIL),
                      MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // The changes are given up: the framework's further questions on the same close (the
        // frame's, then the application's) do not ask again.
        SetModifiedFlag(FALSE);
        return TRUE;
    }
    // Enregistre returns nothing. The modified flag tells the outcome, because SauveEtNomme clears
    // it only after a successful write.
    Enregistre();
    // A refused save keeps the changes: nothing closes.
    return IsModified() ? FALSE : TRUE;
}

// Reads into a separate profile and leaves the current one alone. All three conditions must hold
// for a refusal: the read failed, it gave no piece, and the file exists. A read that fails after
// yielding some pieces is therefore still accepted.
std::unique_ptr<NCProfilGraph> Kalvex8Doc::LitProfil(const CString& chemin)
{
    CWaitCursor attente;
    auto profil = std::make_unique<NCProfilGraph>(this);
    // A file that does not exist yet is a new profile of that name; one of neither form gives
    // no piece: it is said, with what the reader found wrong, and nothing takes its name.
    if (!profil->ChargeProfil(chemin) && profil->GetNombre() == 0 && WinAccess(chemin, 0) == 0) {
        CString texte = GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_PROFIL,
                                   MsgKalvexErreurs::IMPOSSIBLE_LIRE_FICHIER_PROFIL) +
                        " " + chemin;
        for (const CString& erreur : profil->GetErreursLecture()) texte += "\n" + erreur;
        AfxMessageBox(texte, MB_OK | MB_ICONERROR);
        return nullptr;
    }
    return profil;
}

bool Kalvex8Doc::OuvreFichier(const CString& chemin)
{
    std::unique_ptr<NCProfilGraph> profil = LitProfil(chemin);
    if (!profil) return false;
    Installe(std::move(profil), chemin);
    return true;
}

// Takes over a profile already read. Selection, copy, undo steps, dimensions and arc points all
// belong to the old profile, so they are emptied before the new one takes its place.
void Kalvex8Doc::Installe(std::unique_ptr<NCProfilGraph> profil, const CString& chemin)
{
    m_pProfil.reset();
    m_selection.RAZ();
    m_pCopie->RAZ();
    m_undo.RAZ();
    m_cotes.RAZ();
    m_pCoteSurvolee = nullptr;
    m_pointsConstruction.RAZ();
    m_pProfil = std::move(profil);
    SetPathName(chemin, TRUE);
    // Only REV gives a body of revolution; EXT and an empty mode both give an extrusion.
    SetRevolution(GetModeApplication() == "REV");
    AppliquePreferences();
    m_pProfil->IsSensDirect(true);
    // A file without a piece (the empty profile a caller writes for a new one) opens as a new
    // profile, to be drawn: only a profile with pieces can be said to be left open.
    if (!m_pProfil->TesteFermeture() && m_pProfil->GetNombre() > 0)
        AfxMessageBox(GetMessage(9, MsgKalvexCadre::GROUPE, MsgKalvexCadre::RUBRIQUE_PROFIL,
                                 MsgKalvexCadre::PROFIL_EST_PAS_FERME),
                      MB_OK);
    AfficheEtat(TexteInviteInitiale());
    CalculeCotes();
    MetAJourVues();
    // A profile just read counts as unchanged, whatever the steps above did to the flag.
    SetModifiedFlag(FALSE);
}

// Returns false only when the user asked to save and the save did not happen; the caller must then
// leave everything as it is. Unlike SaveModified, it asks for a path even when the document
// already has one.
bool Kalvex8Doc::Ferme()
{
    if (!m_pProfil) return true;
    if (m_pProfil->GetNombre() > 0 && IsModified() &&
        AfxMessageBox(GetMessage(9, MsgKalvexCadre::GROUPE, MsgKalvexCadre::RUBRIQUE_PROFIL,
                                 MsgKalvexCadre::ENREGISTRER_MODIFICATIONS_PROFIL),
                      MB_YESNO | MB_ICONQUESTION) == IDYES) {
        EnregistreSous();
        // Saving was asked for: a save cancelled or refused keeps the profile and its changes.
        if (IsModified()) return false;
    }
    m_pProfil.reset();
    m_cotes.RAZ();
    m_pCoteSurvolee = nullptr;
    m_selection.RAZ();
    MetAJourVues();
    return true;
}

void Kalvex8Doc::Ouvre()
{
    CFileDialog dialogue(TRUE, "ncp", "*.ncp", OFN_HIDEREADONLY, ".ncp|*.*|*.*||", AfxGetMainWnd());
    // The dialog structure keeps only a pointer to this text, so the string must live in a
    // variable until DoModal has returned.
    const CString dossier = DossierProfils();
    dialogue.m_ofn.lpstrInitialDir = dossier;
    if (dialogue.DoModal() != IDOK || dialogue.GetPathName().IsEmpty()) return;
    // Read before the profile shown is closed: a file that does not read leaves it as it was.
    std::unique_ptr<NCProfilGraph> profil = LitProfil(dialogue.GetPathName());
    // The order of the two tests matters: Ferme, which may ask about changes and then drops the
    // profile, runs only once the new file has been read.
    if (!profil || !Ferme()) return;
    Installe(std::move(profil), dialogue.GetPathName());
}

// Returns an empty path when the user cancels, which the callers take as a wish to stop without
// saving.
CString Kalvex8Doc::DemandeChemin(const CString& initial)
{
    CFileDialog dialogue(FALSE, "ncp", initial.IsEmpty() ? nullptr : initial.c_str(),
                         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, ".ncp", AfxGetMainWnd());
    const CString dossier = DossierProfils();
    dialogue.m_ofn.lpstrInitialDir = dossier;
    if (dialogue.DoModal() != IDOK) return CString();
    return dialogue.GetPathName();
}

// Writes the profile but leaves the name and the modified flag alone; SauveEtNomme sets both.
// OnSaveDocument calls this method directly and so gets the write without them.
bool Kalvex8Doc::SauveVers(const CString& chemin)
{
    if (!m_pProfil || chemin.IsEmpty()) return false;
    CWaitCursor attente;
    const int statut = m_pProfil->SauveSous(chemin);
    // A clockwise profile was reversed before it was written.
    CalculeCotes();
    MetAJourVues();
    // The preferences are written here whatever the status of the profile's own save.
    GetPreferencesProfil().SauveSous(CString());
    if (statut == NCFile::STATUT_Charge) return true;
    if (statut == NCFile::STATUT_NonOuvert)
        AfxMessageBox(GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::RUBRIQUE_PROFIL,
                                 MsgKalvexErreurs::IMPOSSIBLE_ECRIRE_FICHIER_PROFIL) +
                          " " + chemin,
                      MB_OK | MB_ICONERROR);
    // Only a file that could not be opened gives a message here; any other failure is reported by
    // the return value alone.
    return false;
}

void Kalvex8Doc::Enregistre()
{
    // A profile that has no name yet goes through the file dialog, as with a save under a new
    // name.
    CString chemin = GetPathName();
    if (chemin.IsEmpty()) {
        chemin = DemandeChemin(CString());
        if (chemin.IsEmpty()) return;
    }
    SauveEtNomme(chemin);
}

void Kalvex8Doc::EnregistreSous()
{
    const CString chemin = DemandeChemin(GetPathName());
    if (chemin.IsEmpty()) return;
    SauveEtNomme(chemin);
}

void Kalvex8Doc::SauveEtNomme(const CString& chemin)
{
    // The document takes the name only once the file holds the profile: a save that fails
    // leaves it named after the file it came from, not one that is missing or holds another.
    if (!SauveVers(chemin)) return;
    SetPathName(chemin, TRUE);
    SetTitle(chemin);
    SetModifiedFlag(FALSE);
}

// ---- state and refresh ----

void Kalvex8Doc::SetModeDessin(int mode)
{
    m_mode = mode;
    // The strip tells the new mode's step: a profile that undo or a reset opens again is drawn on.
    if (mode == MODE_SELECTION)
        Invite(MsgKalvexInvites::PROFIL_FERME_SELECTION);
    else if (mode == MODE_DESSIN) {
        // Drawing adds pieces, and that would shift the numbers of the selected dimensions.
        m_selection.RAZ();
        AfficheInvite();
    }
    // Without a drawing view only the mode and the prompt change, so a caller that needs the other
    // views refreshed calls MetAJourVues itself, as Reinitialise does.
    if (Kalvex8View* vue = TrouveVue<Kalvex8View>(*this)) {
        vue->MetAJourCurseur();
        CalculeCotes();
        MetAJourVues();
    }
}

// Called after the change, not before it: in each command here the step is recorded with the new
// state of the profile already in place.
void Kalvex8Doc::EnregistreEtape()
{
    m_undo.Enregistre(this);
    SetModifiedFlag(TRUE);
}

void Kalvex8Doc::MetAJourDefinition()
{
    if (CDefinitionView* definition = TrouveVue<CDefinitionView>(*this))
        if (definition->m_hWnd) definition->MetAJour();
}

// Passes false where SetRevolution passes true; routine refreshes all come through here.
void Kalvex8Doc::MetAJourApercu3D()
{
    if (Kalvex8View3D* vue = TrouveVue<Kalvex8View3D>(*this)) vue->Reconstruit(false);
}

// The definition and 3D views are brought up to date by their own methods first; the general
// update then reaches every view, because no sender is left out.
void Kalvex8Doc::MetAJourVues()
{
    MetAJourDefinition();
    MetAJourApercu3D();
    UpdateAllViews(nullptr);
}

void Kalvex8Doc::CalculeCotes()
{
    if (!m_pProfil) return;
    // The highlighted dimension points into the list that is about to be refilled.
    m_pCoteSurvolee = nullptr;
    const int n = int(m_pProfil->GetNombre());
    if (m_cotesElements) {
        m_cotes.RAZ();
        for (int i = 0; i < n; ++i) {
            NCVecteur2DEvolue* e = m_pProfil->GetElement(i);
            // Type 1 is an arc and gets an angle and a radius. Other pieces get a horizontal and a
            // vertical dimension, except the first, which has no piece before it to measure from.
            // A start point, a segment and an arc give 0 + 2 + 2 = 4 entries.
            if (e->m_type == 1) {
                *m_cotes.AjouteElement() = NCProfilCote(e, NCProfilCote::ANGLE);
                *m_cotes.AjouteElement() = NCProfilCote(e, NCProfilCote::RAYON);
            } else if (i > 0) {
                *m_cotes.AjouteElement() = NCProfilCote(e, NCProfilCote::HORIZONTALE);
                *m_cotes.AjouteElement() = NCProfilCote(e, NCProfilCote::VERTICALE);
            }
        }
    }
    if (m_cotesRevolution) {
        // When the block above has run, its dimensions are already in the list and clearing here
        // would lose them.
        if (!m_cotesElements) m_cotes.RAZ();
        for (int i = 0; i < n; ++i) {
            NCVecteur2DEvolue* e = m_pProfil->GetElement(i);
            if (e->m_type == 1) {
                NCVecteur2D gauche, droite;
                NCProfilGraph::ExtremesX(*e, gauche, droite);
                const auto fin = [e](const NCVecteur2D& p) {
                    return Egaux(p, e->m_arc.start) || Egaux(p, e->m_arc.end);
                };
                // An arc's leftmost or rightmost point gets a diameter only when it lies inside
                // the arc. For an arc from (0,0) to (0,10) about (0,5) passing through (5,5), the
                // right extreme (5,5) is kept, while a left extreme equal to one of the ends is
                // not.
                if (!fin(gauche)) *m_cotes.AjouteElement() = NCProfilCote(e, NCProfilCote::DIAMETRE_GAUCHE);
                if (!fin(droite)) *m_cotes.AjouteElement() = NCProfilCote(e, NCProfilCote::DIAMETRE_DROITE);
            } else if (m_pProfil->EstVertical(e)) {
                *m_cotes.AjouteElement() = NCProfilCote(e, NCProfilCote::DIAMETRE_SEGMENT);
            }
        }
    }
}

// Overwrites the grid, magnet and angular aid settings, so changes made with their commands last
// only until the preferences are applied again.
void Kalvex8Doc::AppliquePreferences()
{
    const NCProfilPreference& p = GetPreferencesProfil();
    m_decimales = p.m_decimales;
    m_grille = p.m_repere.m_grille;
    m_aimant = p.m_repere.m_aimantGrille;
    m_aideAngulaire = p.m_repere.m_aideAngulaire;
    if (Kalvex8View* vue = TrouveVue<Kalvex8View>(*this)) vue->MetAJourRepere();
    MetAJourVues();
}

void Kalvex8Doc::SetRevolution(bool revolution)
{
    // The state is stored the other way round, as extrusion; the revolution button and the
    // revolution dimensions test its negation.
    m_extrusion = !revolution;
    if (Kalvex8View3D* vue = TrouveVue<Kalvex8View3D>(*this)) vue->Reconstruit(true);
}

bool Kalvex8Doc::ChercheCoteSous(const NCVecteur2D& point, bool surligne)
{
    NCProfilCote* cote = m_cotes.ChercheCote(point.x, point.y);
    // A search without highlighting also clears the earlier highlight, yet the result still tells
    // whether a dimension was hit.
    m_pCoteSurvolee = cote && surligne ? cote : nullptr;
    return cote != nullptr;
}

NCVecteur2D Kalvex8Doc::VersFenetre(const NCVecteur2D& point) const
{
    Kalvex8View* vue = TrouveVue<Kalvex8View>(*this);
    // Without a drawing view there is no scale to apply, and the point comes back in profile
    // units.
    if (!vue) return point;
    const NCVecteur3D p = vue->GetSceneProfil().SceneVersFenetre(NCVecteur3D(point.x, point.y, 0.0f));
    return NCVecteur2D(p.x, p.y);
}

void Kalvex8Doc::Reinitialise(bool demande)
{
    if (!m_pProfil) return;
    if (demande && AfxMessageBox(GetMessage(9, MsgKalvexCadre::GROUPE, MsgKalvexCadre::RUBRIQUE_PROFIL,
                                            MsgKalvexCadre::VIDER_PROFIL),
                                 MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_pProfil->RAZ();
    m_cotes.RAZ();
    m_pCoteSurvolee = nullptr;
    m_pointsConstruction.RAZ();
    // The undo steps go too, so emptying the profile cannot be taken back with the undo command.
    m_undo.RAZ();
    m_modeBlocage = BLOQUE_AUCUN;
    SetModeDessin(MODE_DESSIN);
    MetAJourVues();
}

// ---- drawing ----

CString Kalvex8Doc::TexteInvite() const
{
    if (m_mode == MODE_SELECTION)
        return GetMessage(8, MsgKalvexInvites::GROUPE, MsgKalvexInvites::RUBRIQUE_INVITES,
                          MsgKalvexInvites::PROFIL_FERME_SELECTION);
    const UINT n = m_pointsConstruction.GetNombre();
    switch (m_typeTrace) {
    case TRACE_SEGMENT:
        return GetMessage(8, MsgKalvexInvites::GROUPE, MsgKalvexInvites::RUBRIQUE_INVITES,
                          MsgKalvexInvites::CLIQUEZ_FIN_SEGMENT);
    case TRACE_ARC:
        // An arc needs a start, a centre and an end, with prompts 2, 3 and 4. On a profile with
        // pieces the start is already known, so the prompt begins at 3; after one click it is 3,
        // after two it is 4.
        if (n == 0)
            return GetMessage(8, MsgKalvexInvites::GROUPE, MsgKalvexInvites::RUBRIQUE_INVITES,
                              m_pProfil && m_pProfil->GetNombre() ? 3 : 2);
        return GetMessage(8, MsgKalvexInvites::GROUPE, MsgKalvexInvites::RUBRIQUE_INVITES, n == 1 ? 3 : 4);
    default:
        return GetMessage(8, MsgKalvexInvites::GROUPE, MsgKalvexInvites::RUBRIQUE_INVITES,
                          MsgKalvexInvites::FAITES_GLISSER_POINT_PROFIL);
    }
}

CString Kalvex8Doc::TexteInviteInitiale() const
{
    // An open document without pieces invites the user to begin a profile, whichever tool is
    // active.
    return m_pProfil && m_pProfil->GetNombre()
               ? TexteInvite()
               : GetMessage(8, MsgKalvexInvites::GROUPE, MsgKalvexInvites::RUBRIQUE_INVITES,
                            MsgKalvexInvites::NOUVEAU_PROFIL);
}

void Kalvex8Doc::AfficheInvite() { AfficheEtat(TexteInvite()); }

void Kalvex8Doc::ClicDessin(NCVecteur2D point)
{
    if (m_pProfil && !m_pProfil->IsFerme() && m_mode == MODE_DESSIN) {
        // With the magnet or the angular aid on, the piece goes to the adjusted cursor position,
        // not to the raw click. An existing point close enough, tested next, takes precedence over
        // both.
        if (m_aimant || m_aideAngulaire) point = m_curseur;
        NCVecteur2D accroche;
        if (m_points && m_pProfil->ChercheAccrochePoint(point, accroche)) point = accroche;
        if (m_typeTrace == TRACE_SEGMENT)
            AjoutePoint(point);
        else if (m_typeTrace == TRACE_ARC)
            AjoutePointArc(point);
        m_pProfil->TesteFermeture();
        CalculeCotes();
        // Runs for each accepted click, so the start and centre clicks of an arc also record a
        // step although they add no piece.
        EnregistreEtape();
    }
    AfficheInvite();
    MetAJourVues();
}

void Kalvex8Doc::AjoutePoint(const NCVecteur2D& point)
{
    // A segment drops an arc that was begun but not finished.
    m_pointsConstruction.RAZ();
    if (!m_pProfil) return;
    NCVecteur2DEvolue e;
    // Only the end point is given: a segment starts where the piece before it ends.
    e.SetEvolution(point.x, point.y, m_coupant);
    m_pProfil->AjouteElementGraph(e);
    m_dernierPoint = point;
}

// Called once per click. On an empty profile the clicks give start, centre and end. On one with
// pieces the first click stores two points, the outline's last point and the clicked centre, so
// the second click already ends the arc.
void Kalvex8Doc::AjoutePointArc(const NCVecteur2D& point)
{
    if (!m_pProfil) return;
    const UINT n = m_pointsConstruction.GetNombre();
    if (n < 2) {
        // On a profile already drawn, the arc starts where the outline ends.
        if (m_pProfil->GetNombre() > 0 && n == 0) *m_pointsConstruction.AjouteElement() = m_pProfil->DernierPoint();
        *m_pointsConstruction.AjouteElement() = point;
        return;
    }
    const NCVecteur2D debut = ElementDe(m_pointsConstruction, 0);
    const NCVecteur2D centre = ElementDe(m_pointsConstruction, 1);
    // The end is computed from the centre, the start and the click; the raw click is not used as
    // the end of the arc.
    const NCVecteur2D fin = NCProfilGraph::PointSurCercle(centre, debut, point);
    m_pProfil->SetPointConstruction(fin);
    NCVecteur2DEvolue arc;
    arc.m_type = 1;
    arc.coupant = m_coupant;
    arc.SetArc(centre, debut, fin, m_sensArc);
    arc.m_point = fin;
    m_pProfil->AjouteElementGraph(arc);
    m_pointsConstruction.RAZ();
    // The arc tool serves for one arc: the segment tool is active again afterwards, and another
    // arc needs the command again.
    OnTraceSegment();
    m_dernierPoint = fin;
}

bool Kalvex8Doc::AttendCentreArc() const
{
    if (m_mode != MODE_DESSIN || m_typeTrace != TRACE_ARC || !m_pProfil) return false;
    const UINT n = m_pointsConstruction.GetNombre();
    // Follows the two cases of AjoutePointArc: an empty profile needs its start clicked first,
    // while with pieces present even the first click is a centre.
    return m_pProfil->GetNombre() == 0 ? n == 1 : n <= 1;
}

bool Kalvex8Doc::AttendFinArc() const
{
    return m_mode == MODE_DESSIN && m_typeTrace == TRACE_ARC && m_pointsConstruction.GetNombre() == 2;
}

bool Kalvex8Doc::GetCentreArc(NCVecteur2D& centre) const
{
    if (m_pointsConstruction.GetNombre() < 2) return false;
    centre = ElementDe(m_pointsConstruction, 1);
    return true;
}

bool Kalvex8Doc::GetDebutArc(NCVecteur2D& debut) const
{
    // Before any click the start is the end of the outline, the same point AjoutePointArc will
    // store, so a preview and the final arc agree.
    if (m_pointsConstruction.GetNombre() > 0) {
        debut = ElementDe(m_pointsConstruction, 0);
        return true;
    }
    if (!m_pProfil || m_pProfil->GetNombre() == 0) return false;
    debut = m_pProfil->DernierPoint();
    return true;
}

bool Kalvex8Doc::GetRayonArc(float& rayon) const
{
    NCVecteur2D debut, centre;
    // Needs the centre as well, so there is no radius before two points are stored. A start at
    // (10,0) and a centre at (10,4) give 4.
    if (!GetDebutArc(debut) || !GetCentreArc(centre)) return false;
    rayon = debut.Distance(centre);
    return true;
}

bool Kalvex8Doc::IsSensHoraire() const { return m_pProfil && m_pProfil->IsSensHoraireCalcule(); }

// ---- selection ----

int Kalvex8Doc::ItemCote(const NCProfilCote* cote) const
{
    const int i = m_cotes.IndexCote(cote);
    const int n = m_pProfil ? int(m_pProfil->GetNombre()) : 0;
    // Pieces are numbered 1 to n and dimensions follow from n + 1. With 4 pieces, dimension 0 is
    // item 5 and dimension 2 is item 7. A dimension not in the list, or a document without pieces,
    // gives -1.
    return i < 0 || n == 0 ? -1 : n + 1 + i;
}

// Works as a switch: an item already selected is taken out, any other is added at the end. The
// order of selection is kept, because the commands treat the first and second items differently.
void Kalvex8Doc::Selectionne(int item)
{
    for (UINT i = 0; i < m_selection.GetNombre(); ++i)
        if (ElementDe(m_selection, i) == item) {
            NCListeTabFixe<int> reste(100);
            for (UINT j = 0; j < m_selection.GetNombre(); ++j)
                if (j != i) *reste.AjouteElement() = ElementDe(m_selection, j);
            m_selection = reste;
            return;
        }
    *m_selection.AjouteElement() = item;
    BloqueExtremiteCommune(ExtremiteCommune());
}

void Kalvex8Doc::SelectionneSeul(int item)
{
    // Emptying the list first also keeps Selectionne from switching off an item that was already
    // selected.
    m_selection.RAZ();
    Selectionne(item);
}

void Kalvex8Doc::SelectionneCote(NCProfilCote* cote)
{
    const int item = ItemCote(cote);
    if (item >= 0) SelectionneSeul(item);
}

void Kalvex8Doc::SelectionneDernier()
{
    // Piece numbers start at 1, so the count is also the number of the last piece.
    if (m_pProfil && m_pProfil->GetNombre()) SelectionneSeul(int(m_pProfil->GetNombre()));
}

bool Kalvex8Doc::EstSelectionne(int item) const
{
    for (UINT i = 0; i < m_selection.GetNombre(); ++i)
        if (ElementDe(m_selection, i) == item) return true;
    return false;
}

bool Kalvex8Doc::ElementEstSelectionne(const NCVecteur2DEvolue* element) const
{
    // A piece that is not found has index -1 and so becomes item 0, a number no piece uses.
    return m_pProfil && EstSelectionne(m_pProfil->IndexElement(element) + 1);
}

int Kalvex8Doc::ItemSelectionne(int i) const
{
    if (i < 0 || i >= int(m_selection.GetNombre())) return -1;
    return ElementDe(m_selection, UINT(i));
}

bool Kalvex8Doc::IsElementSelectionne() const
{
    if (!m_pProfil || m_selection.GetNombre() == 0) return false;
    // The first item alone decides whether the selection counts as one of pieces or of dimensions.
    const int premier = ItemSelectionne(0);
    return premier >= 1 && premier <= int(m_pProfil->GetNombre());
}

bool Kalvex8Doc::IsCoteSelectionnee() const
{
    if (!m_pProfil || m_cotes.GetNombre() == 0 || m_selection.GetNombre() == 0) return false;
    const int n = int(m_pProfil->GetNombre());
    const int premier = ItemSelectionne(0);
    // With 4 pieces and 6 dimensions, items 5 to 10 are accepted.
    return premier > n && premier < n + 1 + int(m_cotes.GetNombre());
}

// A selected dimension stands for the piece it measures, so commands on pieces also work when a
// dimension was clicked. The result is null without a profile or without an item at this place,
// and callers rely on that.
NCVecteur2DEvolue* Kalvex8Doc::ElementSelectionne(int i) const
{
    if (!m_pProfil) return nullptr;
    const int item = ItemSelectionne(i);
    if (IsElementSelectionne()) return item > 0 ? m_pProfil->GetElement(item - 1) : nullptr;
    if (NCProfilCote* cote = CoteSelectionnee(i)) return cote->GetElement();
    return nullptr;
}

NCProfilCote* Kalvex8Doc::CoteSelectionnee(int i) const
{
    if (!IsCoteSelectionnee()) return nullptr;
    // The reverse of ItemCote: with 4 pieces, item 7 gives 7 - 4 - 1 = 2.
    return m_cotes.GetCote(ItemSelectionne(i) - int(m_pProfil->GetNombre()) - 1);
}

int Kalvex8Doc::ExtremiteCommune() const
{
    if (m_selection.GetNombre() < 2 || !m_pProfil) return 0;
    const NCVecteur2DEvolue* a = ElementSelectionne(0);
    const NCVecteur2DEvolue* b = ElementSelectionne(1);
    if (!a || !b || a->m_type != b->m_type || !m_pProfil->SontVoisins(a, b)) return 0;
    // Seen from the first selected piece: 2 when it comes just before the second, so that its end
    // is shared, and 1 when it comes after, so that its start is shared. Pieces of different types
    // or not side by side gave 0 above.
    return m_pProfil->PrecedentTrace(b) == a ? 2 : 1;
}

void Kalvex8Doc::BloqueExtremiteCommune(int relation)
{
    // Selectionne passes its result on unchecked, so 0, meaning no common end, must be ignored
    // here.
    if (relation != 1 && relation != 2) return;
    const NCVecteur2DEvolue* e = ElementSelectionne(0);
    CDefinitionView* definition = TrouveVue<CDefinitionView>(*this);
    if (!e || !definition) return;
    definition->BloqueExtremite(e->m_type == 1, relation);
}

// ---- commands ----

void Kalvex8Doc::OnAnnule()
{
    SetModifiedFlag(TRUE);
    m_undo.Annule(this);
    // The profile put back may be open where the last one was closed, or the reverse, so closure
    // is tested again before anything is shown.
    if (m_pProfil) m_pProfil->TesteFermeture();
    // The numbers were chosen on the state just left and may now mean other pieces or none.
    m_selection.RAZ();
    CalculeCotes();
    MetAJourVues();
}

void Kalvex8Doc::OnRefait()
{
    SetModifiedFlag(TRUE);
    m_undo.Refait(this);
    if (m_pProfil) m_pProfil->TesteFermeture();
    m_selection.RAZ();
    CalculeCotes();
    MetAJourVues();
}

// Besides choosing the tool, this ends any moving of points and empties the copy kept for it.
// AjoutePointArc also calls it after each finished arc.
void Kalvex8Doc::OnTraceSegment()
{
    m_typeTrace = TRACE_SEGMENT;
    m_pCopie->RAZ();
    m_deplacementPoint = false;
    if (Kalvex8View* vue = TrouveVue<Kalvex8View>(*this)) vue->MetAJourCurseur();
    Invite(MsgKalvexInvites::CLIQUEZ_FIN_SEGMENT);
}

void Kalvex8Doc::OnTraceArc()
{
    m_typeTrace = TRACE_ARC;
    m_pCopie->RAZ();
    m_deplacementPoint = false;
    if (Kalvex8View* vue = TrouveVue<Kalvex8View>(*this)) vue->MetAJourCurseur();
    // A new arc turns the same way as the outline drawn so far. With fewer than two pieces there
    // is no direction to follow, and the last choice stays.
    if (m_pProfil && m_pProfil->GetNombre() > 1) m_sensArc = IsSensHoraire() ? 1 : 0;
    if (m_pointsConstruction.GetNombre() == 0) Invite(m_pProfil && m_pProfil->GetNombre() ? 3 : 2);
}

void Kalvex8Doc::OnCoupant()
{
    // While drawing, the switch sets the flag given to the next pieces and changes none already
    // drawn, so no undo step is needed.
    if (m_mode == MODE_DESSIN) {
        m_coupant = m_coupant ? 0 : 1;
        return;
    }
    NCVecteur2DEvolue* e = ElementSelectionne(0);
    if (!e || !m_pProfil) return;
    e->coupant = e->coupant ? 0 : 1;
    // The first element is the start point. When the segment right after it changes, the start
    // point takes the same flag so that the two stay alike.
    if (m_pProfil->IndexElement(e) == 1 && e->m_type == 0) m_pProfil->Premier()->coupant = e->coupant;
    EnregistreEtape();
    MetAJourVues();
}

void Kalvex8Doc::OnSensArc() { m_sensArc = m_sensArc ? 0 : 1; }

void Kalvex8Doc::OnFermeProfil()
{
    if (!m_pProfil || m_pProfil->IsFerme() || m_pProfil->GetNombre() == 0) return;
    // The closing piece is always a straight segment back to the first point, even when the arc
    // tool is active.
    AjoutePoint(m_pProfil->PremierPoint());
    m_pProfil->TesteFermeture();
    CalculeCotes();
    EnregistreEtape();
    MetAJourApercu3D();
    MetAJourVues();
}

void Kalvex8Doc::SetDeplacementPoint(bool actif)
{
    m_deplacementPoint = actif;
    m_glissement = false;
    if (actif && m_pProfil) {
        // A copy of the profile is kept for the time of the move, and with no drawing tool active
        // a click cannot add a piece. Leaving the mode goes back to the segment tool.
        m_pCopie->Copie(*m_pProfil);
        m_typeTrace = TRACE_AUCUN;
    } else {
        m_pCopie->RAZ();
        m_typeTrace = TRACE_SEGMENT;
    }
    if (Kalvex8View* vue = TrouveVue<Kalvex8View>(*this)) vue->MetAJourCurseur();
}

void Kalvex8Doc::OnDeplacePoint() { SetDeplacementPoint(!m_deplacementPoint); }

void Kalvex8Doc::OnAideAngulaire() { m_aideAngulaire = !m_aideAngulaire; }

void Kalvex8Doc::OnGrille()
{
    m_grille = !m_grille;
    MetAJourVues();
}

void Kalvex8Doc::OnAimant() { m_aimant = !m_aimant; }

void Kalvex8Doc::OnCotes()
{
    m_cotesElements = !m_cotesElements;
    CalculeCotes();
    MetAJourVues();
}

void Kalvex8Doc::OnCotesRevolution()
{
    m_cotesRevolution = !m_cotesRevolution;
    CalculeCotes();
    MetAJourVues();
}

void Kalvex8Doc::OnPoints()
{
    m_points = !m_points;
    MetAJourVues();
}

void Kalvex8Doc::OnProfondeur()
{
    CString texte;
    FormateReelArrondi(texte, m_profondeurExtrusion, GetPreferencesProfil().m_decimales);
    // Asks again until the depth is accepted or the user cancels; the refused text is shown again
    // so that it can be corrected.
    for (;;) {
        NCPSaisieDlg dialogue(GetMessage(2, MsgKalvexProfondeurExtrusion::GROUPE,
                                         MsgKalvexProfondeurExtrusion::RUBRIQUE_PROFONDEUR_EXTRUSION, 0),
                              GetMessage(2, MsgKalvexProfondeurExtrusion::GROUPE,
                                         MsgKalvexProfondeurExtrusion::RUBRIQUE_PROFONDEUR_EXTRUSION,
                                         MsgKalvexProfondeurExtrusion::PROFONDEUR_EXTRUSION),
                              texte, AfxGetMainWnd());
        if (dialogue.DoModal() != IDOK) return;
        texte = dialogue.GetTexte();
        if (LitProfondeurExtrusion(texte, m_profondeurExtrusion)) {
            MetAJourApercu3D();
            return;
        }
        AfxMessageBox(GetMessage(3, MsgKalvexErreurs::GROUPE, MsgKalvexErreurs::PROFONDEUR_NULLE, 0), MB_OK);
    }
}

void Kalvex8Doc::OnColineaire()
{
    // When the profile cannot make the change, no undo step is recorded and the document is not
    // marked as modified.
    if (!m_pProfil || !m_pProfil->RendColineaire(ElementSelectionne(0), ElementSelectionne(1))) return;
    EnregistreEtape();
    CalculeCotes();
    MetAJourVues();
}

void Kalvex8Doc::OnPerpendiculaire()
{
    if (!m_pProfil || !m_pProfil->RendPerpendiculaire(ElementSelectionne(0), ElementSelectionne(1))) return;
    EnregistreEtape();
    CalculeCotes();
    MetAJourVues();
}

void Kalvex8Doc::OnTangent()
{
    NCVecteur2DEvolue* a = ElementSelectionne(0);
    NCVecteur2DEvolue* b = ElementSelectionne(1);
    // One of the two must be a segment and the other an arc.
    if (!m_pProfil || !a || !b || a->m_type == b->m_type) return;
    if (!m_pProfil->RendTangent(a, b)) return;
    EnregistreEtape();
    CalculeCotes();
    MetAJourDefinition();
}

void Kalvex8Doc::OnChanfrein()
{
    NCVecteur2DEvolue* a = ElementSelectionne(0);
    NCVecteur2DEvolue* b = ElementSelectionne(1);
    if (!m_pProfil || !a || !b) return;
    CChanfreinDlg dialogue(*this);
    if (dialogue.DoModal() != IDOK) return;
    int item = -1;
    if (dialogue.IsChanfrein()) {
        // One distance may be zero: 5 and 0 are passed on, while 0 and 0 end the command without a
        // change.
        if (dialogue.GetDistance1() <= 0.0f && dialogue.GetDistance2() <= 0.0f) return;
        item = m_pProfil->Chanfrein(a, b, dialogue.GetDistance1(), dialogue.GetDistance2());
    } else {
        if (dialogue.GetRayon() <= 0.0f) return;
        item = m_pProfil->Conge(a, b, dialogue.GetRayon());
    }
    if (item < 0) return;
    m_pProfil->TesteFermeture();
    EnregistreEtape();
    m_selection.RAZ();
    // The number returned for the new piece is used directly as a selection item, so the chamfer
    // or fillet is selected and its values can be seen at once.
    SelectionneSeul(item);
    CalculeCotes();
    MetAJourVues();
}

void Kalvex8Doc::OnDivise()
{
    NCVecteur2DEvolue* e = ElementSelectionne(0);
    if (!m_pProfil || !e) return;
    const int k = m_pProfil->IndexElement(e);
    NCVecteur2D s, p;
    if (k < 0 || !m_pProfil->Extremites(e, s, p)) return;
    NCVecteur2DEvolue moitie;
    moitie.coupant = e->coupant;
    if (e->m_type == 0) {
        // A segment from (0,0) to (10,0) gives (5,0). The new half ends there, and the old piece
        // needs no change: it keeps its end at (10,0) and now starts where the new half stops.
        const NCVecteur2D m = s + (p - s) * 0.5f;
        moitie.SetEvolution(m.x, m.y, e->coupant);
    } else {
        // A copy, because SetArc below overwrites the arc of the piece while its centre and
        // direction are still needed for the other half.
        const NCVecteur2DEvolue::Arc arc = e->m_arc;
        // Half the sweep from the start angle, in radians. Centre (0,0), radius 10, start 0 and a
        // quarter turn give about 0.785, so the middle is near (7.07, 7.07). The old piece keeps
        // the part from there to its end.
        const float angle = float(e->GetAngleDebut()) + float(e->GetBalayage()) / 2.0f;
        const float r = e->GetRayon();
        const NCVecteur2D m(arc.center.x + r * std::cos(angle), arc.center.y + r * std::sin(angle));
        e->SetArc(arc.center, m, p, arc.direction);
        moitie.m_type = 1;
        moitie.SetArc(arc.center, s, m, arc.direction);
        moitie.m_point = m;
    }
    // Inserted at the index of the divided piece, so the new first half comes just before it and
    // the outline keeps its order.
    m_pProfil->InsereElementGraph(k, moitie);
    EnregistreEtape();
    CalculeCotes();
    MetAJourVues();
}

void Kalvex8Doc::OnSupprime()
{
    if (!m_pProfil || !ElementSelectionne(0)) return;
    m_pProfil->SupprimeSelection();
    // Cleared only after the deletion: SupprimeSelection gets no argument, so the selection must
    // still be there when it runs.
    m_selection.RAZ();
    EnregistreEtape();
    CalculeCotes();
    MetAJourVues();
}

void Kalvex8Doc::OnTransforme()
{
    if (!m_pProfil || !ElementSelectionne(0)) return;
    m_pProfil->TransformeSelection();
    EnregistreEtape();
    CalculeCotes();
    MetAJourVues();
}

// The mode is 0 for wireframe, 1 for facets and 2 for the full image; the three check marks at the
// end of the file compare with the same numbers.
void Kalvex8Doc::SetModeVue3D(int mode)
{
    m_modeVue3D = mode;
    MetAJourApercu3D();
}

void Kalvex8Doc::OnVue3DImage() { SetModeVue3D(2); }
void Kalvex8Doc::OnVue3DFilaire() { SetModeVue3D(0); }
void Kalvex8Doc::OnVue3DFacettes() { SetModeVue3D(1); }

void Kalvex8Doc::OnVue3DIsometrique()
{
    if (Kalvex8View3D* vue = TrouveVue<Kalvex8View3D>(*this)) vue->VueIsometrique();
}

void Kalvex8Doc::OnVue3DAjustee()
{
    if (Kalvex8View3D* vue = TrouveVue<Kalvex8View3D>(*this)) vue->VueAjustee();
}

void Kalvex8Doc::OnVue2DAjustee()
{
    if (Kalvex8View* vue = TrouveVue<Kalvex8View>(*this)) vue->VueAjustee();
}

// ---- command states ----

namespace {

// Must be tested before a handler reads the type of either piece. It also proves that there is a
// profile, since ElementSelectionne gives null without one.
bool DeuxElements(const Kalvex8Doc& d)
{
    return d.GetNombreSelection() > 1 && d.ElementSelectionne(0) && d.ElementSelectionne(1);
}

} // namespace

void Kalvex8Doc::OnUpdateAnnule(CCmdUI* u)
{
    // Undo is off on an empty profile even when steps are stored.
    u->Enable(m_pProfil && m_pProfil->GetNombre() > 0 && m_undo.GetNombre() > 0);
}

void Kalvex8Doc::OnUpdateRefait(CCmdUI* u) { u->Enable(m_undo.GetProfondeur() > 0); }

void Kalvex8Doc::OnUpdateTraceSegment(CCmdUI* u)
{
    u->Enable(m_mode == MODE_DESSIN);
    u->SetCheck(m_mode == MODE_DESSIN && m_typeTrace == TRACE_SEGMENT);
}

void Kalvex8Doc::OnUpdateTraceArc(CCmdUI* u)
{
    u->Enable(m_mode == MODE_DESSIN);
    u->SetCheck(m_mode == MODE_DESSIN && m_typeTrace == TRACE_ARC);
}

void Kalvex8Doc::OnUpdateCoupant(CCmdUI* u)
{
    if (m_mode == MODE_DESSIN) {
        u->Enable(TRUE);
        // The button is pressed when the flag is 0, not when it is 1; the same holds for a
        // selected piece below and for the direction of arcs.
        u->SetCheck(m_coupant == 0);
        return;
    }
    const NCVecteur2DEvolue* e = ElementSelectionne(0);
    u->Enable(e != nullptr);
    u->SetCheck(e && e->coupant == 0);
}

void Kalvex8Doc::OnUpdateSensArc(CCmdUI* u)
{
    u->Enable(m_mode == MODE_DESSIN);
    u->SetCheck(m_mode == MODE_DESSIN && m_sensArc == 0);
}

void Kalvex8Doc::OnUpdateFermeProfil(CCmdUI* u)
{
    u->Enable(m_mode == MODE_DESSIN && m_pProfil && !m_pProfil->IsFerme() && m_pProfil->GetNombre() > 0);
}

void Kalvex8Doc::OnUpdateDeplacePoint(CCmdUI* u) { u->SetCheck(m_deplacementPoint); }

void Kalvex8Doc::OnUpdateAideAngulaire(CCmdUI* u)
{
    u->Enable(m_mode == MODE_DESSIN);
    u->SetCheck(m_mode == MODE_DESSIN && m_aideAngulaire);
}

void Kalvex8Doc::OnUpdateGrille(CCmdUI* u) { u->SetCheck(m_grille); }

void Kalvex8Doc::OnUpdateAimant(CCmdUI* u)
{
    // The magnet can be switched only while the grid is shown. Hiding the grid makes the button
    // look released, but m_aimant keeps its value.
    u->Enable(m_grille);
    u->SetCheck(m_grille && m_aimant);
}

void Kalvex8Doc::OnUpdateCotes(CCmdUI* u) { u->SetCheck(m_cotesElements); }

void Kalvex8Doc::OnUpdateCotesRevolution(CCmdUI* u)
{
    // Diameters make sense only for a turned body, so the command is off for an extrusion.
    u->Enable(!m_extrusion);
    u->SetCheck(m_cotesRevolution);
}

void Kalvex8Doc::OnUpdatePoints(CCmdUI* u) { u->SetCheck(m_points); }

void Kalvex8Doc::OnUpdateRevolution(CCmdUI* u) { u->SetCheck(!m_extrusion); }

void Kalvex8Doc::OnUpdateDeuxSegments(CCmdUI* u)
{
    u->Enable(m_mode == MODE_SELECTION && DeuxElements(*this) && ElementSelectionne(0)->m_type == 0 &&
              ElementSelectionne(1)->m_type == 0);
}

void Kalvex8Doc::OnUpdateTangent(CCmdUI* u)
{
    // The two types must differ here, whereas the chamfer needs two segments; both need
    // neighbouring pieces, since the change is made at the point they share.
    u->Enable(m_mode == MODE_SELECTION && DeuxElements(*this) &&
              ElementSelectionne(0)->m_type != ElementSelectionne(1)->m_type &&
              m_pProfil->SontVoisins(ElementSelectionne(0), ElementSelectionne(1)));
}

void Kalvex8Doc::OnUpdateChanfrein(CCmdUI* u)
{
    u->Enable(m_mode == MODE_SELECTION && DeuxElements(*this) && ElementSelectionne(0)->m_type == 0 &&
              ElementSelectionne(1)->m_type == 0 &&
              m_pProfil->SontVoisins(ElementSelectionne(0), ElementSelectionne(1)));
}

void Kalvex8Doc::OnUpdateUnElement(CCmdUI* u)
{
    // Exactly one item: dividing, deleting and transforming are off when two are selected.
    u->Enable(m_mode == MODE_SELECTION && GetNombreSelection() == 1 && ElementSelectionne(0) != nullptr);
}

void Kalvex8Doc::OnUpdateVue3DImage(CCmdUI* u) { u->SetCheck(m_modeVue3D == 2); }
void Kalvex8Doc::OnUpdateVue3DFilaire(CCmdUI* u) { u->SetCheck(m_modeVue3D == 0); }
void Kalvex8Doc::OnUpdateVue3DFacettes(CCmdUI* u) { u->SetCheck(m_modeVue3D == 1); }

} // namespace kalvex
