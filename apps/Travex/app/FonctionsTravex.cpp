/*
 * Gives the program free functions that reach the current document, its view and the main frame,
 * so that callers need not hold them. The document is found by DocumentCourant, which asks the
 * frame first and falls back on the last document it found there. Either may be missing, so the
 * functions do nothing or return null in that case. OublieDocument has to be told of a document
 * that goes away, or the fallback would keep pointing at it.
 */
#include "apps/Travex/common/FonctionsTravex.h"

#include "apps/Travex/document/TravexDoc.h"
#include "apps/Travex/frame/CMainFrame.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexView.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/containers/NCTab.h"
#include "machine/state/EtatGammeCourante.h"
#include "platform/ui/CWinApp.h"
#include "scene/cutplanes/NCObjetPlansCoupe.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/messages/CMessage.h"
#include "services/users/CPassationUtilisateur.h"

namespace travex {

namespace {

// The last document found active in the frame; it is not owned here.
TravexDoc* documentCharge = nullptr;

// Gives a list of one machine or none: it is emptied first, so that without a current machine no
// earlier one stays in it.
void MachinesEnCours(NCTab<NCMachineMove*>& machines)
{
    machines.Vide();
    if (NCMachineMove* m = GetMachineMoveCourante()) *machines.AjouteElement() = m;
}

// The builder has no plan to bring its state to.
void SansGamme(NCEtat&) {}

// A frame with no window yet is not asked. If its active document is missing or of another type,
// the remembered one is returned, which may be null.
TravexDoc* DocumentCourant()
{
    CMainFrame* cadre = CMainFrame::GetInstance();
    if (cadre && cadre->GetSafeHwnd())
        if (auto* d = dynamic_cast<TravexDoc*>(cadre->GetActiveDocument())) {
            documentCharge = d;
            return d;
        }
    return documentCharge;
}

} // namespace

DocumentTravex* GetDocumentMachineCourant() { return DocumentCourant(); }

CWnd* GetCadrePrincipal() { return CMainFrame::GetInstance(); }

void OublieDocument(DocumentTravex* document)
{
    if (documentCharge == document) documentCharge = nullptr;
}

void RedessineVue()
{
    if (TravexDoc* d = DocumentCourant())
        if (TravexView* v = d->GetVue()) v->GetSceneTravex().Redessine();
}

void ActiveVueMachine()
{
    CMainFrame* cadre = CMainFrame::GetInstance();
    TravexDoc* d = DocumentCourant();
    if (cadre && d && d->GetVue()) cadre->SetActiveView(d->GetVue());
}

// The frame and the document are handled apart: the layout is redone even when no document is
// there, and the document's windows are updated even without a frame window.
void MetAJourInterface()
{
    CMainFrame* cadre = CMainFrame::GetInstance();
    if (cadre && cadre->GetSafeHwnd()) cadre->RecalcLayout();
    if (TravexDoc* d = DocumentCourant()) {
        d->MetAJourFenetres(true);
        if (TravexView* v = d->GetVue()) v->RechargeEvenements();
    }
}

NCMachineMove* GetMachineMoveCourante()
{
    TravexDoc* d = DocumentCourant();
    return d ? d->GetMachineMove() : nullptr;
}

NCEtat* GetEtatCourant()
{
    TravexDoc* d = DocumentCourant();
    return d ? d->GetEtat() : nullptr;
}

NCEtatMachine* GetEtatMachineCourant()
{
    TravexDoc* d = DocumentCourant();
    return d ? d->GetEtatMachine() : nullptr;
}

void ReconstruitEtatMachine()
{
    if (TravexDoc* d = DocumentCourant()) d->ReconstruitEtat();
}

void PlaceObjetsCourants()
{
    if (TravexDoc* d = DocumentCourant()) d->PlaceObjets();
}

void TraiteMessagesEnAttente() { AfxPompeMessages(); }

CString TexteVersion()
{
    CString texte;
    // Gives the catalogue's program name followed by "v1.1.2 - Release".
    texte.Format("%s v%d.%d.%d - %s", GetMessage(2, MsgAPropos::GROUPE, MsgAPropos::TRAVEX, 0).c_str(), 1, 1, 2,
                 "Release");
    return texte;
}

CString DateVersion() { return "08/2004"; }

bool VerifieTransmissionUtilisateur(const CString& nom) { return AccepteUtilisateurTransmis(nom); }

void InstalleFonctionsTravex()
{
    SetFonctionsGammeCourante(MachinesEnCours, SansGamme);
    // The builder's cut-plane plates (its tool previews' planes) have their front face only.
    NCObjetPlansCoupe::SetFaceUnique(true);
}

bool IsBibliothequeNative(const CString& nom)
{
    // Lower case is taken before the comparison, so "DLL" and "dll" count alike.
    CString e = NCFileSystem::GetExtension(nom);
    e.MakeLower();
    return e == "dll" || e == "mgi" || e == "so" || e == "dylib";
}

} // namespace travex
