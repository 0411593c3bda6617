#pragma once
// The user-directory control of the simulator's users (Orvlink8, and its older build Orvlink
// that the previous product generation's clients bind to): the list of users, the folders of
// the user chosen and the user chosen last, called by dispatch identifier. The two builds
// differ in their identity, their dispatch table and the registry key they read; everything
// else is this one class. The control's window paints an ellipse; it has no properties and
// fires no events. Every method answers an empty text or 0 rather than failing.
#include <vector>

#include "platform/com/NCDispatch.h"
#include "platform/ui/CWnd.h"

class CUser;
class ListeUsers;

// A build of the control: its COM identity, registry key and dispatch table.
struct IdentiteControle {
    enum Methode { Toto, Init, GetUserPrec, GetUserName, GetUser, GetRepertoire, GetNbUser, ActiveUser, AboutBox };
    struct Entree {
        DISPID id;
        const char* nom;
        Methode methode;
    };
    const char* bibliothequeTypes; // "ORVLINK8Lib"
    const char* libid;
    const char* clsid;
    const char* progId;
    const char* nom; // "Orvlink8 Control"
    const char* clsidPage;
    const char* progIdPage;
    const char* nomPage;
    DWORD etatDivers;
    const char* cleProduit; // under HKLM and HKCU, ending with '\'
    std::vector<Entree> methodes;
    const char* texteAPropos; // empty: no about box
};

extern const IdentiteControle IdentiteOrvlink8;
extern const IdentiteControle IdentiteOrvlink;

class ControleUtilisateurs : public CWnd, public NCDispatch, public NCControleOle {
public:
    explicit ControleUtilisateurs(const IdentiteControle& identite);
    ~ControleUtilisateurs() override;

    HRESULT Invoke(DISPID id, const std::vector<NCVariant>& arguments, NCVariant* resultat) override;
    HRESULT GetIDOfName(const char* nom, DISPID* id) override;
    NCControleOle* GetControle() override { return this; }
    HWND CreeFenetre(HWND parent, const RECT& rect, UINT id) override;
    // Only the control's version (1.0) is kept; the version loaded is kept for the control.
    void DoPropExchange(NCEchangeProprietes& echange) override;
    DWORD GetVersionChargee() const { return m_versionChargee; }
    enum : DWORD { VersionControle = 0x10000 };

    // The methods, as the dispatch table calls them.
    void init();
    CString GetUserPrec() const;
    CString GetUser(long index) const;
    CString GetRepertoire(long slot) const;
    long GetNbUser() const;
    void ActiveUser(long index);

    // Objects of the library alive now (for DllCanUnloadNow).
    static long GetObjetsVivants();

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    const IdentiteControle& m_identite;
    DWORD m_versionChargee = VersionControle;
};

// The class objects and the registration of a build (what its library exports).
HRESULT ObjetClasse(const IdentiteControle& identite, const char* clsid, NCFabriqueClasse** fabrique);
// server: the library's own path (stored form).
HRESULT EnregistreControle(const IdentiteControle& identite, const char* serveur);
HRESULT DesenregistreControle(const IdentiteControle& identite);
