#pragma once
// The add-in's event sinks: each listens to one host object through the connection point of
// the object's default event interface and handles the events of its table. A sink is in the
// add-in's sink list from its construction to its destruction, which disconnects it.
#include "platform/cadhost/InterfaceHoteCao.h"

class CMethodTreeView;
class CWendrelAddin;

class CEventSink : public HoteRecepteur {
public:
    explicit CEventSink(CWendrelAddin& addin);
    ~CEventSink() override;
    CEventSink(const CEventSink&) = delete;
    CEventSink& operator=(const CEventSink&) = delete;

    // 1 when advised to the source's default event interface; 0 when the source has no class
    // information or no connection points (a missing point for that interface is no error).
    virtual int Connect(HoteSource* source);
    virtual void Disconnect();
    HoteSource* GetSource() const { return m_source; }
    bool IsConnected() const { return m_point != nullptr; }

    // The host's call: the handler of the event's identifier; resultat becomes a boolean of
    // the handler's answer (0). The event's status.
    HRESULT Invoque(DISPID evenement, const std::vector<NCVariant>& arguments, NCVariant* resultat) override;

protected:
    // Handles one event; status may be set to the event's status. The sink may delete itself
    // here (it then answers without touching its members).
    virtual void Evenement(DISPID, const std::vector<NCVariant>&, HRESULT&) {}

    CWendrelAddin& m_addin;
    HoteSource* m_source = nullptr;
    HotePointConnexion* m_point = nullptr;
    DWORD m_cookie = 0;
    CString m_interface;
};

// A document's sink: its stream of the document's storage.
class swDocumentEvents : public CEventSink {
public:
    using CEventSink::CEventSink;
    virtual CString StreamName() const { return "WendrelDoc"; }
    HoteDocument* GetDocument() const { return dynamic_cast<HoteDocument*>(m_source); }
    // The document's stream read (once) or written through the add-in's archive, which holds
    // nothing: S_OK, E_FAIL when the storage cannot be opened.
    HRESULT LoadFromStorage();
    HRESULT SaveToStorage();

    int m_bStorageLoaded = 0;
};

// An assembly's sink: closing, loading and saving, and the assembly's method tree.
class swAssemblyEvents : public swDocumentEvents {
public:
    // Creates the method tree's view at once.
    explicit swAssemblyEvents(CWendrelAddin& addin);
    CString StreamName() const override { return "WendrelAssembly"; }
    CMethodTreeView* GetView() const { return m_view; }

protected:
    void Evenement(DISPID id, const std::vector<NCVariant>& arguments, HRESULT& statut) override;

private:
    CMethodTreeView* m_view;
};

// The application's sink: documents opened, created, made active, and the host's end.
class CAppEvents : public CEventSink {
public:
    using CEventSink::CEventSink;
    // Also attaches a sink to every assembly open already.
    int Connect(HoteSource* source) override;
    // A sink for a document of that type: an assembly sink for an assembly, none otherwise.
    static void AttachSink(CWendrelAddin& addin, HoteDocument* document, int type);

protected:
    void Evenement(DISPID id, const std::vector<NCVariant>& arguments, HRESULT& statut) override;
};

// A method tree view's sink.
class CFeatMgrViewEvents : public CEventSink {
public:
    CFeatMgrViewEvents(CWendrelAddin& addin, CMethodTreeView* view) : CEventSink(addin), m_view(view) {}
    // Destroys its view when the view is still there.
    ~CFeatMgrViewEvents() override;
    void ForgetView() { m_view = nullptr; }

protected:
    void Evenement(DISPID id, const std::vector<NCVariant>& arguments, HRESULT& statut) override;

private:
    CMethodTreeView* m_view;
};
