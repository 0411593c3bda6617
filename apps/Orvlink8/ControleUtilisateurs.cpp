#include "apps/Orvlink8/ControleUtilisateurs.h"

#include <atomic>
#include <cstring>
#include <strings.h>

#include "platform/com/RegistreCom.h"
#include "platform/registry/WinRegistry.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/WinFile.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/registry/NCRegistre.h"
#include "services/users/ListeUsers.h"

namespace {

// The module state: one a library, shared by all its controls. The system catalogue is the
// services' own (the users directory reads its keys from it).
struct EtatModule {
    ListeUsers* utilisateurs = nullptr;
    CUser* actif = nullptr;
};

EtatModule& Etat()
{
    static EtatModule etat;
    return etat;
}

std::atomic<long> ObjetsVivants{0};

CUser* Utilisateur(long index)
{
    ListeUsers* liste = Etat().utilisateurs;
    if (!liste || index < 0 || index >= long(liste->GetListe().GetNombre())) return nullptr;
    return liste->GetListe().Element(UINT(index));
}

bool FichierExiste(const CString& chemin)
{
    struct stat etat;
    return !chemin.IsEmpty() && WinStat(chemin, &etat) == 0 && S_ISREG(etat.st_mode);
}

// The control's property page: dialog 200, "General", with no field (the control has no
// property), placed by the container in its property frame.
class PageProprietes : public CDialog, public NCDispatch, public NCControleOle {
public:
    enum { IDD = 200 };
    PageProprietes() : CDialog(IDD) { ++ObjetsVivants; }
    ~PageProprietes() override
    {
        if (m_hWnd) DestroyWindow();
        --ObjetsVivants;
    }
    HRESULT Invoke(DISPID, const std::vector<NCVariant>&, NCVariant*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT GetIDOfName(const char*, DISPID*) override { return DISP_E_UNKNOWNNAME; }
    NCControleOle* GetControle() override { return this; }
    HWND CreeFenetre(HWND parent, const RECT& rect, UINT id) override
    {
        CWnd* cadre = CWnd::FromHandle(parent);
        if (!cadre || m_hWnd) return nullptr;
        NCModeleDialogue modele;
        modele.rect = {0, 0, 250, 62};
        modele.style = WS_CHILD | WS_VISIBLE;
        modele.titre = "General";
        modele.taillePolice = 8;
        modele.police = "MS Sans Serif";
        if (!CreateIndirect(modele, cadre)) return nullptr;
        SetDlgCtrlID(int(id));
        MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        return m_hWnd;
    }
};

template <class T>
class Fabrique : public NCFabriqueClasse {
public:
    explicit Fabrique(const IdentiteControle& identite) : m_identite(identite) {}
    NCDispatch* CreateInstance() override
    {
        if constexpr (std::is_same_v<T, PageProprietes>)
            return new PageProprietes;
        else
            return new ControleUtilisateurs(m_identite);
    }

private:
    const IdentiteControle& m_identite;
};

} // namespace

const IdentiteControle IdentiteOrvlink8 = {
    "ORVLINK8Lib",
    "{CB108BD7-335B-4BF3-9E41-ED82EF1D913A}",
    "{9C20F05F-A610-437E-BE60-FFA00F17AC53}",
    "ORVLINK8.Orvlink8Ctrl.1",
    "Orvlink8 Control",
    "{6D124037-9EB7-4BC2-A297-61C6F2C63B58}",
    "ORVLINK8.Orvlink8PropPage.1",
    "Orvlink8 Property Page",
    0x20091,
    "SOFTWARE\\Halvorn\\Orvanix8\\",
    {{1, "toto", IdentiteControle::Toto},
     {2, "init", IdentiteControle::Init},
     {3, "GetUserPrec", IdentiteControle::GetUserPrec},
     {4, "GetUserName", IdentiteControle::GetUserName},
     {5, "GetUser", IdentiteControle::GetUser},
     {6, "GetRepertoire", IdentiteControle::GetRepertoire},
     {7, "GetNbUser", IdentiteControle::GetNbUser},
     {8, "ActiveUser", IdentiteControle::ActiveUser}},
    "",
};

const IdentiteControle IdentiteOrvlink = {
    "ORVLINKLib",
    "{4CA7D230-ADE3-4B73-810D-09B9E9A1B35A}",
    "{73EF4655-6F5E-4535-A9EB-BB8269009033}",
    "ORVLINK.OrvlinkCtrl.1",
    "Orvlink Control",
    "{5627CFAC-BC4D-4CDF-9323-079BDFCA1AE3}",
    "ORVLINK.OrvlinkPropPage.1",
    "Orvlink Property Page",
    0x20191,
    "SOFTWARE\\Halvorn\\Orvanix2000\\2.0\\",
    {{1, "ActiveUser", IdentiteControle::ActiveUser},
     {2, "GetNbUser", IdentiteControle::GetNbUser},
     {3, "GetRepertoire", IdentiteControle::GetRepertoire},
     {4, "GetUser", IdentiteControle::GetUser},
     {5, "GetUserName", IdentiteControle::GetUserName},
     {6, "GetUserPrec", IdentiteControle::GetUserPrec},
     {7, "init", IdentiteControle::Init},
     {DISPID_ABOUTBOX, "AboutBox", IdentiteControle::AboutBox}},
    "Orvlink Control, Version 1.0",
};

BEGIN_MESSAGE_MAP(ControleUtilisateurs, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

ControleUtilisateurs::ControleUtilisateurs(const IdentiteControle& identite) : m_identite(identite) { ++ObjetsVivants; }

ControleUtilisateurs::~ControleUtilisateurs()
{
    if (m_hWnd) DestroyWindow();
    --ObjetsVivants;
}

long ControleUtilisateurs::GetObjetsVivants() { return ObjetsVivants.load(); }

HRESULT ControleUtilisateurs::GetIDOfName(const char* nom, DISPID* id)
{
    for (const IdentiteControle::Entree& e : m_identite.methodes)
        if (nom && strcasecmp(nom, e.nom) == 0) {
            if (id) *id = e.id;
            return S_OK;
        }
    return DISP_E_UNKNOWNNAME;
}

HRESULT ControleUtilisateurs::Invoke(DISPID id, const std::vector<NCVariant>& arguments, NCVariant* resultat)
{
    const IdentiteControle::Entree* entree = nullptr;
    for (const IdentiteControle::Entree& e : m_identite.methodes)
        if (e.id == id) entree = &e;
    if (!entree) return DISP_E_MEMBERNOTFOUND;
    const bool avecIndex = entree->methode == IdentiteControle::GetUser ||
                           entree->methode == IdentiteControle::GetRepertoire ||
                           entree->methode == IdentiteControle::ActiveUser;
    if (arguments.size() != (avecIndex ? 1u : 0u)) return DISP_E_BADPARAMCOUNT;
    if (avecIndex && arguments[0].vt != NCVariant::VT_I4) return DISP_E_TYPEMISMATCH;
    const long n = avecIndex ? arguments[0].lVal : 0;
    NCVariant r;
    switch (entree->methode) {
    case IdentiteControle::Toto: NCBoitesMessage::Affiche(this, "toto", nullptr, MB_OK); break;
    case IdentiteControle::Init: init(); break;
    case IdentiteControle::GetUserPrec: r = NCVariant::Texte(GetUserPrec()); break;
    case IdentiteControle::GetUserName: r = NCVariant::Texte(""); break;
    case IdentiteControle::GetUser: r = NCVariant::Texte(GetUser(n)); break;
    case IdentiteControle::GetRepertoire: r = NCVariant::Texte(GetRepertoire(n)); break;
    case IdentiteControle::GetNbUser: r = NCVariant::Entier(GetNbUser()); break;
    case IdentiteControle::ActiveUser: ActiveUser(n); break;
    case IdentiteControle::AboutBox:
        NCBoitesMessage::Affiche(this, m_identite.texteAPropos, "About Orvlink Control", MB_OK);
        break;
    }
    if (resultat) *resultat = r;
    return S_OK;
}

void ControleUtilisateurs::init()
{
    EtatModule& e = Etat();
    NCRegistre registre;
    const CString systeme = registre.LitValeur("FILEMSGSYS", m_identite.cleProduit, HKEY_LOCAL_MACHINE);
    // The system catalogue is the host program's: one it holds already is kept, as loading over
    // it would free the texts the host still points to and change the language it shows.
    if (!FichierExiste(systeme) ||
        (CatalogueSysteme.GetNombreLangues() == 0 && !CatalogueSysteme.InitFichierUnique(systeme))) {
        delete e.utilisateurs;
        e.utilisateurs = nullptr;
        e.actif = nullptr;
        return;
    }
    const CString fichier = registre.LitValeur("FILEUSERS", m_identite.cleProduit, HKEY_LOCAL_MACHINE);
    auto* liste = new ListeUsers("Liste utilisateurs", "0.2");
    liste->Charge(fichier);
    // The user chosen before stays chosen only while its list lives.
    if (e.actif) e.actif = liste->ChercheUtilisateur(e.actif->GetNom());
    delete e.utilisateurs;
    e.utilisateurs = liste;
}

CString ControleUtilisateurs::GetUserPrec() const
{
    NCRegistre registre;
    return registre.LitValeur("LASTUSER", m_identite.cleProduit, HKEY_CURRENT_USER);
}

CString ControleUtilisateurs::GetUser(long index) const
{
    CUser* u = Utilisateur(index);
    return u ? u->GetNom() : CString();
}

CString ControleUtilisateurs::GetRepertoire(long slot) const
{
    CUser* u = Etat().actif;
    if (!u || slot < 0 || slot >= CUser::NombreRepertoires) return CString();
    return u->GetRepertoire(int(slot));
}

long ControleUtilisateurs::GetNbUser() const
{
    return Etat().utilisateurs ? long(Etat().utilisateurs->GetListe().GetNombre()) : 0;
}

void ControleUtilisateurs::ActiveUser(long index)
{
    EtatModule& e = Etat();
    e.actif = Utilisateur(index);
    if (!e.actif) return;
    HKEY cle = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, m_identite.cleProduit, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &cle, nullptr) != ERROR_SUCCESS)
        return;
    const CString nom = e.actif->GetNom();
    RegSetValueEx(cle, "LASTUSER", 0, REG_SZ, reinterpret_cast<const BYTE*>(nom.c_str()), DWORD(nom.GetLength() + 1));
    RegCloseKey(cle);
}

HWND ControleUtilisateurs::CreeFenetre(HWND parent, const RECT& rect, UINT id)
{
    CWnd* conteneur = CWnd::FromHandle(parent);
    if (!conteneur || m_hWnd) return nullptr;
    if (!Create(nullptr, m_identite.nom, WS_CHILD | WS_VISIBLE, rect, conteneur, id)) return nullptr;
    return m_hWnd;
}

void ControleUtilisateurs::DoPropExchange(NCEchangeProprietes& echange)
{
    DWORD version = VersionControle;
    echange.ExchangeVersion(version, VersionControle);
    if (echange.IsLoading()) m_versionChargee = version;
}

void ControleUtilisateurs::OnPaint()
{
    CPaintDC dc(this);
    RECT r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, RGB(255, 255, 255));
    dc.Ellipse(r.left, r.top, r.right, r.bottom);
}

HRESULT ObjetClasse(const IdentiteControle& identite, const char* clsid, NCFabriqueClasse** fabrique)
{
    if (!clsid || !fabrique) return E_POINTER;
    static Fabrique<ControleUtilisateurs> controle8(IdentiteOrvlink8), controle(IdentiteOrvlink);
    static Fabrique<PageProprietes> page8(IdentiteOrvlink8), page(IdentiteOrvlink);
    const bool nouveau = &identite == &IdentiteOrvlink8;
    if (strcasecmp(clsid, identite.clsid) == 0)
        *fabrique = nouveau ? &controle8 : &controle;
    else if (strcasecmp(clsid, identite.clsidPage) == 0)
        *fabrique = nouveau ? &page8 : &page;
    else
        return CLASS_E_CLASSNOTAVAILABLE;
    return S_OK;
}

HRESULT EnregistreControle(const IdentiteControle& identite, const char* serveur)
{
    if (FAILED(EnregistreBibliothequeTypes(identite.libid, identite.bibliothequeTypes, "1.0", serveur)))
        return SELFREG_E_TYPELIB;
    NCClasseCom c;
    c.clsid = identite.clsid;
    c.nom = identite.nom;
    c.serveur = serveur;
    c.modeleThreads = "Apartment";
    c.progId = identite.progId;
    c.bibliothequeTypes = identite.libid;
    c.version = "1.0";
    c.controle = true;
    c.etatDivers = identite.etatDivers;
    c.bitmapBoiteOutils = 1;
    NCClasseCom p;
    p.clsid = identite.clsidPage;
    p.nom = identite.nomPage;
    p.serveur = serveur;
    p.modeleThreads = "Apartment";
    p.progId = identite.progIdPage;
    if (FAILED(EnregistreClasse(c)) || FAILED(EnregistreClasse(p))) return SELFREG_E_CLASS;
    return S_OK;
}

HRESULT DesenregistreControle(const IdentiteControle& identite)
{
    if (FAILED(DesenregistreBibliothequeTypes(identite.libid, "1.0"))) return SELFREG_E_TYPELIB;
    if (FAILED(DesenregistreClasse(identite.clsid, identite.progId)) ||
        FAILED(DesenregistreClasse(identite.clsidPage, identite.progIdPage)))
        return SELFREG_E_CLASS;
    return S_OK;
}
