#pragma once
// The scripted back end of our CAD host interface: an application whose documents,
// components, coordinate systems, part geometry and selections a test (or the demonstration
// host) builds, which keeps what the add-in asks of it (menus, attribute definitions and
// instances, streams, feature-manager tabs with their windows, property pages with their
// controls, saved files, preference toggles), fires its events to the connected sinks as
// the real host would, and records the calls made, in order, for the tests.
//
// Saving a part document under an ".stl" path writes its facets as an ASCII STL file in the
// document's length unit.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cadhost/InterfaceHoteCao.h"

class DocumentScripte;
class HoteCaoScripte;

class PointConnexionScripte : public HotePointConnexion {
public:
    bool Advise(HoteRecepteur* recepteur, DWORD* cookie) override;
    bool Unadvise(DWORD cookie) override;
    // Calls every receiver advised, in the order of their advice; the last status.
    HRESULT Declenche(DISPID evenement, const std::vector<NCVariant>& arguments);
    size_t GetNombre() const { return m_recepteurs.size(); }

private:
    std::vector<std::pair<DWORD, HoteRecepteur*>> m_recepteurs;
    DWORD m_prochain = 1;
};

// What a source answers: its interface, whether it has class information and connection points.
struct SourceScripte {
    CString interfaceEvenements;
    bool infoClasse = true;
    bool pointsConnexion = true;
    PointConnexionScripte point;

    bool Interface(CString& i) const;
    bool Point(const CString& i, HotePointConnexion** p);
};

class ParametreScripte : public HoteParametre {
public:
    bool SetReel(double valeur, int optionConfiguration, const CString& configuration) override;
    bool SetTexte(const CString& valeur, int optionConfiguration, const CString& configuration) override;
    double GetReel() override { return reel; }
    CString GetTexte() override { return texte; }

    int type = 0;
    double reel = 0.0;
    CString texte;
    int optionConfiguration = -1;
    CString configuration;
};

class AttributScripte : public HoteAttribut {
public:
    HoteParametre* GetParametre(const CString& nom) override;
    HoteComposant* GetComposant() override { return composant; }
    HoteEntite* GetEntite() override { return entite; }

    CString definition;
    std::map<std::string, ParametreScripte> parametres;
    HoteComposant* composant = nullptr;
    HoteEntite* entite = nullptr;
    int options = 0, optionConfiguration = 0;
};

// A feature: an attribute instance or a coordinate system (which is an entity too).
class FonctionScripte : public HoteFonction, public HoteEntite {
public:
    CString GetNom() override { return nom; }
    HoteAttribut* GetAttribut() override { return attribut.get(); }
    bool Selectionne(bool ajoute, long marque) override;

    DocumentScripte* document = nullptr;
    CString nom;
    std::unique_ptr<AttributScripte> attribut; // null for a coordinate system
    double transformation[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};

class ComposantScripte : public HoteComposant {
public:
    CString GetCheminModele() override { return chemin; }
    bool GetTransformation(double t[16]) override;
    bool GetBoite(bool plansReference, bool esquisses, double b[6]) override;
    int GetUniteDocument() override { return unite; }
    bool Selectionne(bool ajoute, long marque) override;

    DocumentScripte* document = nullptr;
    CString chemin;
    double transformation[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    double boite[6] = {0, 0, 0, 0, 0, 0};
    int unite = 0;
};

class DefinitionScripte : public HoteDefinitionAttribut {
public:
    bool AjouteParametre(const CString& nom, int type, double defaut, int options) override;
    bool Enregistre() override;
    HoteAttribut* CreeInstance(HoteDocument* document, HoteComposant* composant, HoteEntite* entite, const CString& nom,
                               int options, int optionConfiguration) override;

    HoteCaoScripte* hote = nullptr;
    CString nom;
    struct Parametre {
        CString nom;
        int type;
        double defaut;
        int options;
    };
    std::vector<Parametre> parametres;
    bool enregistree = false;
    // The host makes no instance of this definition.
    bool refuseInstances = false;
};

class VueArbreScripte : public HoteVueArbre {
public:
    ~VueArbreScripte() override;
    bool GetInterfaceEvenements(CString& i) override { return source.Interface(i); }
    bool TrouvePointConnexion(const CString& i, HotePointConnexion** p) override { return source.Point(i, p); }
    CWnd* GetFenetre() override { return fenetre; }

    DocumentScripte* document = nullptr;
    CString titre;
    SourceScripte source;
    CWnd* fenetre = nullptr; // made by the host, a child of its feature pane
    bool retiree = false;    // its window was removed by the add-in
};

class FluxScripte : public HoteFlux {
public:
    ULONG Lit(void* octets, ULONG taille) override;
    ULONG Ecrit(const void* octets, ULONG taille) override;

    std::string* donnees = nullptr;
    size_t position = 0;
};

class DocumentScripte : public HoteDocument, public HoteGestionnaireSelection {
public:
    bool GetInterfaceEvenements(CString& i) override { return source.Interface(i); }
    bool TrouvePointConnexion(const CString& i, HotePointConnexion** p) override { return source.Point(i, p); }
    int GetType() override { return type; }
    CString GetTitre() override { return titre; }
    CString GetChemin() override { return chemin; }
    int GetUniteLongueur() override { return unite; }
    HoteDocument* GetSuivant() override;
    HoteFonction* ChercheFonction(const CString& nom) override;
    bool SelectionneParNom(const CString& nom, const CString& type, double x, double y, double z) override;
    bool SupprimeSelection(bool confirmer) override;
    void EffaceSelection(bool tout) override;
    HoteGestionnaireSelection* GetGestionnaireSelection() override;
    bool GetTransformationRepere(const CString& nom, double transformation[16]) override;
    bool PrepareAssemblage(bool argument) override;
    HoteFlux* OuvreStockage(const CString& nom, bool ecriture) override;
    bool LibereStockage(const CString& nom) override;
    bool CreeVueArbre(HBITMAP image, const CString& titre, int options, HoteVueArbre** vue) override;
    bool RetireFenetreVueArbre(CWnd* fenetre) override;
    bool EnregistreSous(const CString& chemin, int version) override;

    // The selection manager.
    int GetNombre() override { return int(selection.size()); }
    int GetType(int i) override;
    long GetMarque(int i) override;
    HoteObjet* GetObjet(int i) override;

    // Building the document.
    ComposantScripte& AjouteComposant(const CString& cheminModele, const double transformation[16],
                                      const double boite[6], int uniteDocument);
    FonctionScripte& AjouteRepere(const CString& nom, const double transformation[16]);
    // Facets of a part document, in metres in the part's frame.
    void AjouteFacette(const double a[3], const double b[3], const double c[3]);
    void AjouteBoite(const double minimum[3], const double maximum[3]);
    // Selects an object as the user does (type 20 component, 61 coordinate system).
    void Selectionne(HoteObjet* objet, int type, long marque, bool ajoute = true);
    FonctionScripte* Fonction(const CString& nom);
    AttributScripte* Attribut(const CString& nom);

    HoteCaoScripte* hote = nullptr;
    int type = 2;
    CString titre, chemin;
    int unite = 0;
    SourceScripte source;
    std::deque<std::unique_ptr<ComposantScripte>> composants;
    std::deque<std::unique_ptr<FonctionScripte>> fonctions;
    std::deque<std::unique_ptr<FonctionScripte>> supprimees; // kept so that old pointers stay valid
    struct Selection {
        HoteObjet* objet;
        int type;
        long marque;
    };
    std::vector<Selection> selection;
    std::vector<std::array<double, 9>> facettes;
    std::map<std::string, std::string> stockages;
    std::map<std::string, int> ouverturesStockage; // name: times opened
    std::deque<std::unique_ptr<FluxScripte>> flux;
    std::deque<std::unique_ptr<VueArbreScripte>> vues;
    bool refuseVues = false;     // CreeVueArbre fails
    bool vuesNulles = false;     // CreeVueArbre succeeds without a view
    bool refuseStockage = false; // OuvreStockage fails
};

class ControleScripte : public HoteControlePage {
public:
    int GetType() override { return type; }
    void SetActif(bool a) override { actif = a; }
    void SetCoche(bool c) override { coche = c; }
    void SetTexte(const CString& t) override { texte = t; }
    void SetFiltres(const std::vector<long>& f) override { filtres = f; }
    void SetReglage(long r) override { reglage = r; }
    void SetHauteur(int h) override { hauteur = h; }
    void SetMarque(long m) override { marque = m; }

    int id = 0, type = 0, alignement = 0, options = 0;
    CString legende, bulle;
    int groupe = 0; // 0 on the page itself
    bool actif = true, coche = false;
    CString texte;
    std::vector<long> filtres;
    long reglage = -1;
    int hauteur = 0;
    long marque = 0;
};

class PageScripte : public HotePage {
public:
    HoteControlePage* AjouteControle(int id, int type, const CString& texte, int alignement, int options,
                                     const CString& bulle) override;
    HoteGroupePage* AjouteGroupe(int id, const CString& texte, int options) override;
    bool Affiche() override;

    ControleScripte* Controle(int id);

    struct Groupe : HoteGroupePage {
        HoteControlePage* AjouteControle(int id, int type, const CString& texte, int alignement, int options,
                                         const CString& bulle) override;
        PageScripte* page = nullptr;
        int id = 0, options = 0;
        CString legende;
    };

    CString titre;
    int options = 0;
    HoteGestionnairePage* gestionnaire = nullptr;
    std::deque<std::unique_ptr<Groupe>> groupes;
    std::deque<std::unique_ptr<ControleScripte>> controles; // in creation order
    int affichages = 0;
    bool ouverte = false;
};

class CadreScripte : public HoteCadre {
public:
    bool AjouteMenu(const CString& titre, int position) override;
    bool AjouteElementMenu(const CString& menu, const CString& texte, int position, const CString& rappel) override;
    bool RetireMenu(int typeDocument, const CString& titre, const CString& sousMenu) override;
    long AjouteBarreOutils(const CString& module, const CString& titre, UINT petites, UINT grandes, int position,
                           int typesDocuments) override;
    bool AjouteCommandeBarre(const CString& module, long barre, int index, const CString& commande) override;
    bool AfficheBarreOutils(const CString& module, long barre) override;
    bool RetireBarreOutils(const CString& module, long barre) override;

    HoteCaoScripte* hote = nullptr;
    struct Element {
        CString texte, rappel;
    };
    struct Menu {
        int typeDocument = 0;
        CString titre;
        int position = 0;
        std::vector<Element> elements;
    };
    std::vector<Menu> menus;
    struct Barre {
        long id = 0;
        CString module, titre;
        UINT petites = 0, grandes = 0;
        int position = 0, typesDocuments = 0;
        std::vector<std::pair<int, CString>> commandes; // index, command
        bool affichee = false;
    };
    std::vector<Barre> barres;
    // Toolbars are refused (the id answered is 0).
    bool refuseBarres = false;
    Barre* TrouveBarre(const CString& module, long id);
};

class HoteCaoScripte : public HoteApplication {
public:
    HoteCaoScripte();
    ~HoteCaoScripte() override;

    bool GetInterfaceEvenements(CString& i) override { return source.Interface(i); }
    bool TrouvePointConnexion(const CString& i, HotePointConnexion** p) override { return source.Point(i, p); }
    HoteDocument* GetDocumentActif() override { return actif; }
    HoteDocument* GetPremierDocument() override { return documents.empty() ? nullptr : documents.front().get(); }
    HoteCadre* GetCadre() override { return &cadre; }
    HoteDefinitionAttribut* DefinitAttribut(const CString& nom) override;
    HotePage* CreePage(const CString& titre, int options, HoteGestionnairePage* gestionnaire) override;
    HoteDocument* OuvreDocument(const CString& chemin, int type, int options, const CString& configuration,
                                long* erreurs) override;
    HoteDocument* ActiveDocument(const CString& titre, bool silencieux, long* erreurs) override;
    bool SetPreference(int numero, bool valeur) override;

    // The scene. A document added is open without any event (as before the add-in came).
    DocumentScripte& AjouteDocument(int type, const CString& titre, const CString& chemin, int unite = 0);
    // A part file on disk that OuvreDocument can open (its facets are built on the result).
    DocumentScripte& AjoutePieceSurDisque(const CString& chemin, const CString& titre, int unite = 0);

    // What the user does, with the events the host fires.
    void Ouvre(DocumentScripte& document);     // added, active, then "document opened"
    void Nouveau(DocumentScripte& document);   // added, active, then "new document"
    void Active(DocumentScripte* document);    // "active document changed"
    void Ferme(DocumentScripte& document);     // "closing" to the document's sinks, then gone
    HRESULT Charge(DocumentScripte& document); // "load from storage"
    HRESULT Sauve(DocumentScripte& document);  // "save to storage"
    void Termine();                            // "end of the host"
    void ActiveVue(VueArbreScripte& vue);
    void DesactiveVue(VueArbreScripte& vue);
    void DetruitVue(VueArbreScripte& vue);
    // Chooses a menu item of the menu bar of the active document's type: calls the function
    // its callback names through the resolver; false when no such item is shown.
    bool ChoisitMenu(const CString& texte);
    // Presses button index of a shown toolbar: calls the module's function its command names.
    bool PresseBouton(long barre, int index);
    // The page's handler told what the user did on the page.
    PageScripte* GetPage() { return pages.empty() ? nullptr : pages.back().get(); }
    HRESULT CochePage(int id, bool coche);
    HRESULT PressePage(int id);
    // Closes the page with a reason (1 OK, 2 cancel...): its two close calls.
    void FermePage(int raison);
    // Selects an object into the selection box of the page that carries the mark.
    HRESULT SelectionnePage(HoteObjet* objet, int type, long marque);

    // The one window that holds the feature tabs; made on first use.
    CWnd* GetPanneau();
    void Note(const CString& appel) { appels.push_back(appel); }
    DocumentScripte* Document(HoteDocument* d);

    SourceScripte source;
    CadreScripte cadre;
    std::deque<std::unique_ptr<DocumentScripte>> documents;
    std::deque<std::unique_ptr<DocumentScripte>> fermes; // closed, kept so that old pointers stay valid
    std::deque<std::unique_ptr<DocumentScripte>> surDisque;
    DocumentScripte* actif = nullptr;
    std::map<std::string, std::unique_ptr<DefinitionScripte>> definitions;
    std::deque<std::unique_ptr<PageScripte>> pages;
    std::map<int, bool> preferences;
    // Calls the exported function a menu callback names: (module, function).
    std::function<void(const CString& module, const CString& fonction)> resolveur;
    std::vector<CString> appels;
    bool refusePages = false;

private:
    CWnd* m_pPanneau = nullptr;
};
