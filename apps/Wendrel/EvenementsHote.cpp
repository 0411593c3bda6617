/*
 * Receives the host's events and turns them into add-in actions. Connect advises a sink, the host
 * then calls Invoque, and Invoque hands the event to the sink's Evenement. Assembly sinks are made
 * by AttachSink and delete themselves when their document closes; the application's sink does so
 * when the host ends. Code running after Evenement must therefore leave the members alone.
 */
#include "apps/Wendrel/EvenementsHote.h"

#include "apps/Wendrel/CMethodTreeView.h"
#include "apps/Wendrel/CWendrelAddin.h"

CEventSink::CEventSink(CWendrelAddin& addin) : m_addin(addin) { m_addin.AddSink(this); }

CEventSink::~CEventSink()
{
    m_addin.RemoveSink(this);
    // Inside a destructor this virtual call runs CEventSink's own version, whatever a derived
    // class overrides.
    Disconnect();
    m_source = nullptr;
}

int CEventSink::Connect(HoteSource* source)
{
    // Stored before the checks, so GetSource answers even when the connection fails.
    m_source = source;
    if (!source || !source->GetInterfaceEvenements(m_interface)) return 0;
    HotePointConnexion* point = nullptr;
    if (!source->TrouvePointConnexion(m_interface, &point)) return 0;
    // m_point is set only if Advise succeeds, yet the result is 1 either way; IsConnected tells
    // the two cases apart.
    if (point && point->Advise(this, &m_cookie)) m_point = point;
    return 1;
}

void CEventSink::Disconnect()
{
    if (!m_point) return;
    m_point->Unadvise(m_cookie);
    m_point = nullptr;
}

HRESULT CEventSink::Invoque(DISPID evenement, const std::vector<NCVariant>& arguments, NCVariant* resultat)
{
    if (resultat) *resultat = NCVariant::Booleen(false);
    // A local, and resultat is filled beforehand, because the sink may be gone once Evenement
    // returns.
    HRESULT statut = S_OK;
    Evenement(evenement, arguments, statut);
    return statut;
}

namespace {

HRESULT Stockage(swDocumentEvents& sink, bool ecriture)
{
    HoteDocument* document = sink.GetDocument();
    const CString nom = sink.StreamName();
    HoteFlux* flux = document ? document->OuvreStockage(nom, ecriture) : nullptr;
    if (!flux) return E_FAIL;
    // The archive of the add-in carries no data: nothing is read or written.
    document->LibereStockage(nom);
    return S_OK;
}

} // namespace

HRESULT swDocumentEvents::LoadFromStorage()
{
    if (m_bStorageLoaded) return S_OK;
    // Set before the attempt: a failed load is not tried again, and later calls answer S_OK.
    m_bStorageLoaded = 1;
    return Stockage(*this, false);
}

HRESULT swDocumentEvents::SaveToStorage() { return Stockage(*this, true); }

swAssemblyEvents::swAssemblyEvents(CWendrelAddin& addin)
    : swDocumentEvents(addin), m_view(CMethodTreeView::CreateForAssembly(addin))
{
}

void swAssemblyEvents::Evenement(DISPID id, const std::vector<NCVariant>&, HRESULT& statut)
{
    switch (id) {
    case EvenementsHote::FermetureDocument: delete this; break;
    case EvenementsHote::ChargementStockage: statut = LoadFromStorage(); break;
    case EvenementsHote::SauvegardeStockage: statut = SaveToStorage(); break;
    default: break;
    }
}

void CAppEvents::AttachSink(CWendrelAddin& addin, HoteDocument* document, int type)
{
    if (!document || type != CWendrelAddin::TypeAssemblage) return;
    // No pointer is kept here: the constructor enters the sink in the add-in's list, and the
    // closing event deletes it.
    auto* sink = new swAssemblyEvents(addin);
    sink->Connect(document);
}

int CAppEvents::Connect(HoteSource* source)
{
    if (!CEventSink::Connect(source)) return 0;
    auto* application = dynamic_cast<HoteApplication*>(source);
    if (!application) return 0;
    for (HoteDocument* d = application->GetPremierDocument(); d; d = d->GetSuivant())
        AttachSink(m_addin, d, d->GetType());
    return 1;
}

void CAppEvents::Evenement(DISPID id, const std::vector<NCVariant>& arguments, HRESULT&)
{
    switch (id) {
    case EvenementsHote::DocumentOuvert: {
        m_addin.UpdateMenus();
        HoteApplication* hote = m_addin.GetHote();
        HoteDocument* actif = hote ? hote->GetDocumentActif() : nullptr;
        if (!actif) break;
        // The event's arguments are not used; the active document is taken as the opened one. If a
        // sink already listens to it, a second would handle its events twice.
        for (CEventSink* s : m_addin.GetSinks()) {
            auto* d = dynamic_cast<swDocumentEvents*>(s);
            if (d && d->GetDocument() == actif) return;
        }
        AttachSink(m_addin, actif, actif->GetType());
        break;
    }
    case EvenementsHote::NouveauDocument:
        if (arguments.size() >= 2 && arguments[0].vt == NCVariant::VT_DISPATCH)
            AttachSink(m_addin, static_cast<HoteDocument*>(arguments[0].pdispVal), int(arguments[1].lVal));
        break;
    case EvenementsHote::FinApplication: {
        // Taken out before the delete, since m_addin goes with the sink. The host is forgotten
        // last because the destructor still has to unadvise.
        CWendrelAddin& addin = m_addin;
        delete this;
        addin.ForgetHote();
        break;
    }
    case EvenementsHote::DocumentActifChange: m_addin.UpdateMenus(); break;
    default: break;
    }
}

CFeatMgrViewEvents::~CFeatMgrViewEvents()
{
    if (CMethodTreeView* view = m_view) {
        // Cleared first, so that whatever Destroy sets off finds no view here.
        m_view = nullptr;
        view->Destroy(false);
    }
}

void CFeatMgrViewEvents::Evenement(DISPID id, const std::vector<NCVariant>&, HRESULT&)
{
    if (id == EvenementsHote::VueActivee && m_view)
        m_view->FillTree();
    else if (id == EvenementsHote::VueDetruite && m_view)
        m_view->Destroy(true);
}
