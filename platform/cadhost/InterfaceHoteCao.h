#pragma once
// Our own interface of the 3-D CAD program that hosts the add-in (Wendrel): the operations the
// add-in calls on the host's application, frame, documents, components, coordinate systems,
// attributes, selections, property pages and feature-manager views, and the host's events,
// which reach the add-in through connection points as on a COM host. The host owns every
// object it hands out; a pointer stays valid while the host holds the object (a document
// until it is closed). A false answer or a null object is the host's failure.
//
// Values as the host gives them: lengths in metres; a transform is 16 doubles (a 3 x 3
// rotation whose rows are the axes, the translation, the scale, three unused); document
// types 1 part, 2 assembly, 3 drawing; length units 0 millimetres, 1 centimetres, 2 metres,
// 3 inches, 4 feet; selection types 20 component, 61 coordinate system.
#include <vector>

#include "platform/com/ComTypes.h"
#include "platform/gdi/WinGdi.h"
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"
class CWnd;
class HoteAttribut;
class HoteComposant;
class HoteDocument;
class HoteEntite;
class HoteFonction;

// The events the host fires, by dispatch identifier: the application's, an assembly
// document's and a feature-manager view's.
namespace EvenementsHote {
enum : DISPID {
    DocumentOuvert = 1,      // application: the file's name (text)
    NouveauDocument = 2,     // application: the document (object), its type (integer)
    FinApplication = 3,      // application
    DocumentActifChange = 5, // application
    FermetureDocument = 2,   // assembly
    ChargementStockage = 8,  // assembly
    SauvegardeStockage = 9,  // assembly
    VueActivee = 1,          // view (a variant)
    VueDesactivee = 2,       // view (a variant)
    VueDetruite = 3,         // view (a variant)
};
} // namespace EvenementsHote

// The default event interfaces the host's objects name in their class information.
#define HOTE_EVENEMENTS_APPLICATION "{9A1C0B40-3C1E-4E2B-8D27-0A6E4C5B1001}"
#define HOTE_EVENEMENTS_ASSEMBLAGE "{9A1C0B40-3C1E-4E2B-8D27-0A6E4C5B1002}"
#define HOTE_EVENEMENTS_PIECE "{9A1C0B40-3C1E-4E2B-8D27-0A6E4C5B1003}"
#define HOTE_EVENEMENTS_VUE "{9A1C0B40-3C1E-4E2B-8D27-0A6E4C5B1004}"

// ---- events ----

// The receiver of a source's events (the IDispatch of a sink): the source calls it with the
// event's dispatch identifier and arguments; the answer is the event's status.
class HoteRecepteur {
public:
    virtual ~HoteRecepteur() = default;
    // resultat, when given, is set to the handler's answer.
    virtual HRESULT Invoque(DISPID evenement, const std::vector<NCVariant>& arguments, NCVariant* resultat) = 0;
};

class HotePointConnexion {
public:
    virtual ~HotePointConnexion() = default;
    virtual bool Advise(HoteRecepteur* recepteur, DWORD* cookie) = 0;
    virtual bool Unadvise(DWORD cookie) = 0;
};

// An object that fires events: its class information names its default event interface, and
// its connection point container finds the point of an interface.
class HoteSource {
public:
    virtual ~HoteSource() = default;
    // False when the object has no class information.
    virtual bool GetInterfaceEvenements(CString& interfaceEvenements) = 0;
    // False when the object has no connection points; point null when it has none for it.
    virtual bool TrouvePointConnexion(const CString& interfaceEvenements, HotePointConnexion** point) = 0;
};

// ---- selections and entities ----

// What the selection manager hands out, asked for one of its interfaces (null: not that).
class HoteObjet {
public:
    virtual ~HoteObjet() = default;
    virtual HoteComposant* CommeComposant() { return nullptr; }
    virtual HoteFonction* CommeFonction() { return nullptr; }
    virtual HoteEntite* CommeEntite() { return nullptr; }
};

class HoteEntite : public virtual HoteObjet {
public:
    HoteEntite* CommeEntite() override { return this; }
};

class HoteComposant : public virtual HoteObjet {
public:
    HoteComposant* CommeComposant() override { return this; }
    // The full path of its model file.
    virtual CString GetCheminModele() = 0;
    virtual bool GetTransformation(double transformation[16]) = 0;
    // Its bounding box in the assembly (min x, y, z, max x, y, z).
    virtual bool GetBoite(bool plansReference, bool esquisses, double boite[6]) = 0;
    // The length unit of its own document.
    virtual int GetUniteDocument() = 0;
    virtual bool Selectionne(bool ajoute, long marque) = 0;
};

// A feature of the feature tree: a coordinate system, an attribute instance...
class HoteFonction : public virtual HoteObjet {
public:
    HoteFonction* CommeFonction() override { return this; }
    virtual CString GetNom() = 0;
    // The object behind the feature as an attribute; null when it is none.
    virtual HoteAttribut* GetAttribut() = 0;
    virtual bool Selectionne(bool ajoute, long marque) = 0;
};

class HoteGestionnaireSelection {
public:
    virtual ~HoteGestionnaireSelection() = default;
    virtual int GetNombre() = 0;
    // Numbered from 1.
    virtual int GetType(int i) = 0;
    virtual long GetMarque(int i) = 0;
    virtual HoteObjet* GetObjet(int i) = 0;
};

// ---- attributes ----

class HoteParametre {
public:
    virtual ~HoteParametre() = default;
    virtual bool SetReel(double valeur, int optionConfiguration, const CString& configuration) = 0;
    virtual bool SetTexte(const CString& valeur, int optionConfiguration, const CString& configuration) = 0;
    virtual double GetReel() = 0;
    virtual CString GetTexte() = 0;
};

class HoteAttribut {
public:
    virtual ~HoteAttribut() = default;
    virtual HoteParametre* GetParametre(const CString& nom) = 0;
    // The component or entity that owns the instance; null for none.
    virtual HoteComposant* GetComposant() = 0;
    virtual HoteEntite* GetEntite() = 0;
};

class HoteDefinitionAttribut {
public:
    virtual ~HoteDefinitionAttribut() = default;
    // Types: 0 real, 1 text, 2 integer.
    virtual bool AjouteParametre(const CString& nom, int type, double defaut, int options) = 0;
    virtual bool Enregistre() = 0;
    // A new instance in the document, owned by the component or the entity when one is given.
    virtual HoteAttribut* CreeInstance(HoteDocument* document, HoteComposant* composant, HoteEntite* entite,
                                       const CString& nom, int options, int optionConfiguration) = 0;
};

// ---- property pages ----

class HoteControlePage {
public:
    virtual ~HoteControlePage() = default;
    // The control's type: 2 check box, 3 button, 5 text box, 9 selection box.
    virtual int GetType() = 0;
    virtual void SetActif(bool actif) = 0;
    virtual void SetCoche(bool coche) = 0;
    virtual void SetTexte(const CString& texte) = 0;
    virtual void SetFiltres(const std::vector<long>& filtres) = 0;
    // The selection box's setting that follows its filters (one entry only or many).
    virtual void SetReglage(long reglage) = 0;
    virtual void SetHauteur(int hauteur) = 0;
    virtual void SetMarque(long marque) = 0;
};

class HoteGroupePage {
public:
    virtual ~HoteGroupePage() = default;
    virtual HoteControlePage* AjouteControle(int id, int type, const CString& texte, int alignement, int options,
                                             const CString& bulle) = 0;
};

class HotePage : public HoteGroupePage {
public:
    virtual HoteGroupePage* AjouteGroupe(int id, const CString& texte, int options) = 0;
    virtual bool Affiche() = 0;
};

// What the add-in answers to a page, method by method in the order of the host's interface;
// S_OK, or E_FAIL when the handler has lost its page.
class HoteGestionnairePage {
public:
    virtual ~HoteGestionnairePage() = default;
    virtual HRESULT OnClose(int raison) = 0;
    virtual HRESULT AfterClose() = 0;
    virtual HRESULT OnHelp(short* traite) = 0;
    virtual HRESULT OnPreviousPage(long a, long b) = 0;
    virtual HRESULT OnNextPage(long a, long b) = 0;
    virtual HRESULT OnCheckboxCheck(int id, short coche) = 0;
    virtual HRESULT OnPreview(long a) = 0;
    virtual HRESULT OnButtonPress(int id) = 0;
    virtual HRESULT OnTextboxChanged(long id, long texte) = 0;
    virtual HRESULT OnNumberboxChanged(long id, double valeur) = 0;
    virtual HRESULT OnComboboxEditChanged(long id, long texte) = 0;
    virtual HRESULT OnComboboxSelectionChanged(long id, long element) = 0;
    virtual HRESULT OnListboxSelectionChanged(long id) = 0;
    virtual HRESULT OnSelectionboxListChanged(long id, long nombre) = 0;
};

// ---- documents ----

// A feature-manager view (a tab of the host's feature pane).
class HoteVueArbre : public HoteSource {
public:
    // The window that holds what the add-in shows in the tab.
    virtual CWnd* GetFenetre() = 0;
};

// A stream of a document's named storage.
class HoteFlux {
public:
    virtual ~HoteFlux() = default;
    virtual ULONG Lit(void* octets, ULONG taille) = 0;
    virtual ULONG Ecrit(const void* octets, ULONG taille) = 0;
};

class HoteDocument : public HoteSource {
public:
    virtual int GetType() = 0;
    virtual CString GetTitre() = 0;
    virtual CString GetChemin() = 0;
    virtual int GetUniteLongueur() = 0;
    // The next open document of the application; null after the last.
    virtual HoteDocument* GetSuivant() = 0;

    // The feature of that name, through the part, assembly or drawing interface of the
    // document (null for none, and for a document of another type).
    virtual HoteFonction* ChercheFonction(const CString& nom) = 0;
    virtual bool SelectionneParNom(const CString& nom, const CString& type, double x, double y, double z) = 0;
    virtual bool SupprimeSelection(bool confirmer) = 0;
    virtual void EffaceSelection(bool tout) = 0;
    virtual HoteGestionnaireSelection* GetGestionnaireSelection() = 0;
    // The transform of the coordinate system of that name.
    virtual bool GetTransformationRepere(const CString& nom, double transformation[16]) = 0;
    // The assembly's operation the property page runs before it opens (its answer unused).
    virtual bool PrepareAssemblage(bool argument) = 0;

    // The add-in's stream inside the document file; null when it cannot be opened.
    virtual HoteFlux* OuvreStockage(const CString& nom, bool ecriture) = 0;
    virtual bool LibereStockage(const CString& nom) = 0;

    // A new tab of the feature pane; true with a null view is a success without a view.
    virtual bool CreeVueArbre(HBITMAP image, const CString& titre, int options, HoteVueArbre** vue) = 0;
    virtual bool RetireFenetreVueArbre(CWnd* fenetre) = 0;

    // Saves the document under another path (an ".stl" path writes its facets).
    virtual bool EnregistreSous(const CString& chemin, int version) = 0;
};

// ---- application ----

class HoteCadre {
public:
    virtual ~HoteCadre() = default;
    // The menu goes to the menu bar of the document type active when it is added.
    virtual bool AjouteMenu(const CString& titre, int position) = 0;
    // An item with no text and no callback is a separator; the callback names the exported
    // function "Module@Fonction" (then ",hint" texts).
    virtual bool AjouteElementMenu(const CString& menu, const CString& texte, int position, const CString& rappel) = 0;
    virtual bool RetireMenu(int typeDocument, const CString& titre, const CString& sousMenu) = 0;
    // A toolbar of a module, with its small and large button strips (bitmap resources of the
    // module) for the document types given as bits (1 parts, 2 assemblies, 4 drawings, 8 none
    // open); the answer is its id, 0 when it was not made.
    virtual long AjouteBarreOutils(const CString& module, const CString& titre, UINT petites, UINT grandes,
                                   int position, int typesDocuments) = 0;
    // Button index of the strip; the command is "Fonction@FonctionEtat,hint\ntooltip", the
    // functions being the module's exports.
    virtual bool AjouteCommandeBarre(const CString& module, long barre, int index, const CString& commande) = 0;
    virtual bool AfficheBarreOutils(const CString& module, long barre) = 0;
    virtual bool RetireBarreOutils(const CString& module, long barre) = 0;
};

class HoteApplication : public HoteSource {
public:
    virtual HoteDocument* GetDocumentActif() = 0;
    virtual HoteDocument* GetPremierDocument() = 0;
    virtual HoteCadre* GetCadre() = 0;
    virtual HoteDefinitionAttribut* DefinitAttribut(const CString& nom) = 0;
    virtual HotePage* CreePage(const CString& titre, int options, HoteGestionnairePage* gestionnaire) = 0;
    // Opens a model file as a document of the type given; null when it cannot.
    virtual HoteDocument* OuvreDocument(const CString& chemin, int type, int options, const CString& configuration,
                                        long* erreurs) = 0;
    // Makes the open document of that title the active one.
    virtual HoteDocument* ActiveDocument(const CString& titre, bool silencieux, long* erreurs) = 0;
    virtual bool SetPreference(int numero, bool valeur) = 0;
};
