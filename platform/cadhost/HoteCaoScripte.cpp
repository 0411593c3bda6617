/*
 * Plays a CAD host in memory: documents with their features, components, selections and storages,
 * plus the menus, toolbars and property pages an add-in asks for. Many of the calls are first
 * written to the host's record with Note, even when a refuse flag then makes them fail. Events
 * travel the other way: methods such as Ouvre, Ferme, Sauve or ActiveVue fire them through the
 * connection point of the application, document or view concerned. ChoisitMenu, PresseBouton and
 * the page methods act as the user and call back into the add-in. The active document, actif,
 * decides which menus are reachable and where page selections go.
 */
#include "platform/cadhost/HoteCaoScripte.h"

#include <cmath>
#include <cstring>
#include <strings.h>

#include "geometry/polyhedra/StlTexte.h"
#include "platform/ui/CWnd.h"
#include "platform/win32/WinFile.h"

namespace {

// Host units to their factor from metres.
double FacteurUnite(int unite)
{
    // Lengths are held in metres, so 0.025 becomes 25 for unit 0 and 0.0254 becomes 1 for unit 3.
    // A unit not listed leaves them in metres.
    switch (unite) {
    case 0: return 1000.0;
    case 1: return 100.0;
    case 3: return 1.0 / 0.0254;
    case 4: return 1.0 / 0.3048;
    default: return 1.0;
    }
}

bool FinitPar(const CString& texte, const char* fin)
{
    // The length is tested first, since a text shorter than the ending would put the pointer
    // before its start. Case is ignored, so "A.STL" ends with ".stl".
    const int n = int(std::strlen(fin));
    return texte.GetLength() >= n && strcasecmp(texte.c_str() + texte.GetLength() - n, fin) == 0;
}

} // namespace

// ---- connection points and sources ----

bool PointConnexionScripte::Advise(HoteRecepteur* recepteur, DWORD* cookie)
{
    // Each receiver gets a new cookie and the counter never goes back, so an old cookie cannot
    // match a later receiver. Declenche counts on this.
    if (!recepteur || !cookie) return false;
    *cookie = m_prochain++;
    m_recepteurs.emplace_back(*cookie, recepteur);
    return true;
}

bool PointConnexionScripte::Unadvise(DWORD cookie)
{
    for (auto i = m_recepteurs.begin(); i != m_recepteurs.end(); ++i) {
        if (i->first != cookie) continue;
        // The erase invalidates the iterator, so the loop must end here.
        m_recepteurs.erase(i);
        return true;
    }
    return false;
}

HRESULT PointConnexionScripte::Declenche(DISPID evenement, const std::vector<NCVariant>& arguments)
{
    // This stays the answer when nobody is advised. Otherwise the last receiver called decides: a
    // failure of an earlier one neither stops the walk nor survives it.
    HRESULT r = S_OK;
    // A receiver may leave (or others join) while it handles the event: walk a copy and call
    // only those still advised.
    const auto copie = m_recepteurs;
    for (const auto& [cookie, recepteur] : copie) {
        bool present = false;
        // The live list is searched again before each call, because the previous receiver may have
        // removed this one. A receiver that joined during the event is not in the copy and waits
        // for the next event.
        for (const auto& a : m_recepteurs) present = present || (a.first == cookie && a.second == recepteur);
        if (!present) continue;
        NCVariant resultat;
        r = recepteur->Invoque(evenement, arguments, &resultat);
    }
    return r;
}

bool SourceScripte::Interface(CString& i) const
{
    // With infoClasse off the object acts as one that does not describe its events, and i is left
    // as it was.
    if (!infoClasse) return false;
    i = interfaceEvenements;
    return true;
}

bool SourceScripte::Point(const CString& i, HotePointConnexion** p)
{
    // An interface other than the source's own gives true with a null pointer, so a caller must
    // test the pointer as well as the result.
    if (!p || !pointsConnexion) return false;
    *p = i == interfaceEvenements ? &point : nullptr;
    return true;
}

// ---- attributes ----

bool ParametreScripte::SetReel(double valeur, int option, const CString& config)
{
    // The real and the text are stored apart, but the option and configuration are shared: the
    // later of SetReel and SetTexte sets them for both.
    reel = valeur;
    optionConfiguration = option;
    configuration = config;
    return true;
}

bool ParametreScripte::SetTexte(const CString& valeur, int option, const CString& config)
{
    texte = valeur;
    optionConfiguration = option;
    configuration = config;
    return true;
}

HoteParametre* AttributScripte::GetParametre(const CString& nom)
{
    // Looks up without creating: a name the definition did not declare gives null.
    auto i = parametres.find(std::string(nom));
    return i == parametres.end() ? nullptr : &i->second;
}

bool DefinitionScripte::AjouteParametre(const CString& n, int type, double defaut, int options)
{
    // Parameters must be added before Enregistre. As CreeInstance refuses an unregistered
    // definition, the parameter list cannot change once instances exist.
    if (enregistree) return false;
    parametres.push_back(Parametre{n, type, defaut, options});
    return true;
}

bool DefinitionScripte::Enregistre()
{
    hote->Note("Enregistre " + nom);
    enregistree = true;
    return true;
}

HoteAttribut* DefinitionScripte::CreeInstance(HoteDocument* d, HoteComposant* composant, HoteEntite* entite,
                                              const CString& n, int options, int optionConfiguration)
{
    // Turns the interface pointer into one of the open documents; one that is not open gives null
    // and no instance.
    DocumentScripte* document = hote->Document(d);
    // A name already used in the document is refused, because Fonction finds features by name and
    // would return only the first. These refusals come before the Note, so a refused instance
    // leaves no entry in the record.
    if (!document || !enregistree || refuseInstances || n.IsEmpty() || document->Fonction(n)) return nullptr;
    hote->Note("CreeInstance " + n);
    auto f = std::make_unique<FonctionScripte>();
    f->document = document;
    f->nom = n;
    // Having an attribut is what separates an attribute feature from a reference frame throughout
    // this code, including the selection types 0 and 61.
    f->attribut = std::make_unique<AttributScripte>();
    f->attribut->definition = nom;
    f->attribut->composant = composant;
    f->attribut->entite = entite;
    f->attribut->options = options;
    f->attribut->optionConfiguration = optionConfiguration;
    for (const Parametre& p : parametres) {
        // The instance gets its own parameters, filled from the definition. Only the real value
        // has a default.
        ParametreScripte& s = f->attribut->parametres[std::string(p.nom)];
        s.type = p.type;
        s.reel = p.defaut;
    }
    // Taken before f is moved away. The attribute is a separate heap object, so the pointer stays
    // good while the document owns the feature.
    HoteAttribut* a = f->attribut.get();
    document->fonctions.push_back(std::move(f));
    return a;
}

// ---- features, components ----

bool FonctionScripte::Selectionne(bool ajoute, long marque)
{
    // The cast picks the HoteFonction side of the object, the one SupprimeSelection compares with.
    // Type 0 stands for an attribute, 61 for a frame.
    document->Selectionne(static_cast<HoteFonction*>(this), attribut ? 0 : 61, marque, ajoute);
    return true;
}

bool ComposantScripte::GetTransformation(double t[16])
{
    std::memcpy(t, transformation, sizeof transformation);
    return true;
}

bool ComposantScripte::GetBoite(bool, bool, double b[6])
{
    // The box is handed out as AjouteComposant stored it; the component's transformation is not
    // applied and both flags are ignored.
    std::memcpy(b, boite, sizeof boite);
    return true;
}

bool ComposantScripte::Selectionne(bool ajoute, long marque)
{
    document->Selectionne(static_cast<HoteComposant*>(this), 20, marque, ajoute);
    return true;
}

// ---- views and streams ----

VueArbreScripte::~VueArbreScripte() { delete fenetre; }

ULONG FluxScripte::Lit(void* octets, ULONG taille)
{
    // Reading at or past the end gives 0. The test also keeps the subtraction below from wrapping
    // round.
    if (!donnees || position >= donnees->size()) return 0;
    // Short reads are normal at the end: with 10 bytes stored and position 8, asking for 4 gives
    // 2, and the next call gives 0.
    const ULONG n = ULONG(std::min<size_t>(taille, donnees->size() - position));
    std::memcpy(octets, donnees->data() + position, n);
    position += n;
    return n;
}

ULONG FluxScripte::Ecrit(const void* octets, ULONG taille)
{
    if (!donnees) return 0;
    // Writing adds at the end and does not move the read position.
    donnees->append(static_cast<const char*>(octets), taille);
    return taille;
}

// ---- documents ----

HoteDocument* DocumentScripte::GetSuivant()
{
    // Writing i + 1 < size rather than i < size - 1 keeps an empty list from wrapping. The last
    // document has no successor, nor has one that is closed or still on disk.
    for (size_t i = 0; i + 1 < hote->documents.size(); ++i)
        if (hote->documents[i].get() == this) return hote->documents[i + 1].get();
    return nullptr;
}

FonctionScripte* DocumentScripte::Fonction(const CString& nom)
{
    for (auto& f : fonctions)
        if (f->nom == nom) return f.get();
    return nullptr;
}

AttributScripte* DocumentScripte::Attribut(const CString& nom)
{
    FonctionScripte* f = Fonction(nom);
    // Null means either that no feature has this name or that it is a frame.
    return f ? f->attribut.get() : nullptr;
}

HoteFonction* DocumentScripte::ChercheFonction(const CString& nom)
{
    // The recorded form of Fonction: internal lookups call Fonction directly and leave no entry.
    hote->Note("ChercheFonction " + nom);
    return Fonction(nom);
}

bool DocumentScripte::SelectionneParNom(const CString& nom, const CString& t, double, double, double)
{
    hote->Note("SelectionneParNom " + nom + " " + t);
    FonctionScripte* f = Fonction(nom);
    // The type must agree with the feature: "ATTRIBUTE" finds attributes only, and other types
    // find frames only. On a mismatch the previous selection stays.
    if (!f || (t == "ATTRIBUTE") != (f->attribut != nullptr)) return false;
    selection.clear();
    selection.push_back(Selection{static_cast<HoteFonction*>(f), f->attribut ? 0 : 61, 0});
    return true;
}

bool DocumentScripte::SupprimeSelection(bool)
{
    bool supprime = false;
    for (const Selection& s : selection) {
        // Stays null for an entry without an object or one that is not a feature; it then matches
        // nothing and the entry is skipped.
        HoteFonction* cible = s.objet ? s.objet->CommeFonction() : nullptr;
        for (auto i = fonctions.begin(); i != fonctions.end(); ++i) {
            if (static_cast<HoteFonction*>(i->get()) != cible) continue;
            hote->Note("Supprime " + (*i)->nom);
            // The feature is kept in supprimees instead of being destroyed, so pointers to it or
            // its attribute stay usable after the deletion. Its name is noted first, while the
            // list still holds it.
            supprimees.push_back(std::move(*i));
            fonctions.erase(i);
            supprime = true;
            break;
        }
    }
    // Cleared even when nothing was deleted, so no entry is left pointing at a feature that has
    // left the document.
    selection.clear();
    return supprime;
}

void DocumentScripte::EffaceSelection(bool)
{
    hote->Note("EffaceSelection");
    selection.clear();
}

// The document is its own selection manager, so the selection read here is the one Selectionne
// fills.
HoteGestionnaireSelection* DocumentScripte::GetGestionnaireSelection() { return this; }

// Positions count from 1. Out of range gives 0, which is also the type of a selected attribute, so
// a caller has to compare with GetNombre to tell them apart.
int DocumentScripte::GetType(int i) { return i >= 1 && i <= GetNombre() ? selection[size_t(i - 1)].type : 0; }

long DocumentScripte::GetMarque(int i) { return i >= 1 && i <= GetNombre() ? selection[size_t(i - 1)].marque : 0; }

HoteObjet* DocumentScripte::GetObjet(int i)
{
    return i >= 1 && i <= GetNombre() ? selection[size_t(i - 1)].objet : nullptr;
}

bool DocumentScripte::GetTransformationRepere(const CString& nom, double t[16])
{
    FonctionScripte* f = Fonction(nom);
    // An attribute has no frame to give; t is then left untouched.
    if (!f || f->attribut) return false;
    std::memcpy(t, f->transformation, sizeof f->transformation);
    return true;
}

bool DocumentScripte::PrepareAssemblage(bool argument)
{
    hote->Note(argument ? "PrepareAssemblage 1" : "PrepareAssemblage 0");
    // The call is recorded for any document, but only an assembly, type 2, accepts it.
    return type == 2;
}

HoteFlux* DocumentScripte::OuvreStockage(const CString& nom, bool ecriture)
{
    hote->Note((ecriture ? "OuvreStockage ecriture " : "OuvreStockage lecture ") + nom);
    if (refuseStockage) return nullptr;
    // Counts granted openings only; a refused one shows in the record but not here.
    ++ouverturesStockage[std::string(nom)];
    auto f = std::make_unique<FluxScripte>();
    // A storage that does not exist yet is created empty, so reading it gives a stream with no
    // bytes, not null. The stream works directly on the document's bytes, so what is written is
    // there before LibereStockage.
    f->donnees = &stockages[std::string(nom)];
    // Writing replaces the old content; without this, Ecrit would append to the previous save.
    if (ecriture) f->donnees->clear();
    flux.push_back(std::move(f));
    return flux.back().get();
}

bool DocumentScripte::LibereStockage(const CString& nom)
{
    // The stream stays in flux after the release.
    hote->Note("LibereStockage " + nom);
    return true;
}

bool DocumentScripte::CreeVueArbre(HBITMAP, const CString& t, int, HoteVueArbre** vue)
{
    hote->Note("CreeVueArbre " + t);
    if (!vue || refuseVues) return false;
    *vue = nullptr;
    // Plays a host that reports success but gives no view, so callers must test the pointer as
    // well as the result.
    if (vuesNulles) return true;
    auto v = std::make_unique<VueArbreScripte>();
    v->document = this;
    v->titre = t;
    v->source.interfaceEvenements = HOTE_EVENEMENTS_VUE;
    CWnd* panneau = hote->GetPanneau();
    // The view owns this window and deletes it in its destructor.
    v->fenetre = new CWnd;
    RECT r{0, 0, 240, 400};
    // The window is a child of the panel, which GetPanneau creates on first use. Its control id is
    // 100 for the first view, 101 for the second.
    v->fenetre->Create(nullptr, t, WS_CHILD | WS_VISIBLE, r, panneau, UINT(100 + vues.size()));
    *vue = v.get();
    vues.push_back(std::move(v));
    return true;
}

bool DocumentScripte::RetireFenetreVueArbre(CWnd* f)
{
    hote->Note("RetireFenetreVueArbre");
    for (auto& v : vues)
        if (v->fenetre == f && f) {
            // The view is only marked: it stays in vues and its window is not destroyed here.
            v->retiree = true;
            return true;
        }
    return false;
}

bool DocumentScripte::EnregistreSous(const CString& c, int)
{
    hote->Note("EnregistreSous " + titre + " " + c);
    // Only a part, type 1, can be exported, and only to a name ending in .stl in any case. A
    // refusal comes before the file is opened, so an existing one is not emptied.
    if (type != 1 || !FinitPar(c, ".stl")) return false;
    FILE* f = WinFopen(c, "wt");
    if (!f) return false;
    const double k = FacteurUnite(unite);
    std::string texte = "solid " + std::string(titre) + "\n";
    for (const auto& t : facettes) {
        NCVecteur3D p[3];
        // Each facet holds nine numbers in metres, three a corner, so corner 2 starts at t[6]. In
        // unit 0 a coordinate of 0.01 is written as 10.
        for (int s = 0; s < 3; ++s)
            p[s] = NCVecteur3D(float(t[3 * s] * k), float(t[3 * s + 1] * k), float(t[3 * s + 2] * k));
        // The order of the corners gives the direction: (0,0,0), (1,0,0), (0,1,0) has its normal
        // along +z.
        NCVecteur3D n = (p[1] - p[0]).ProduitVectoriel(p[2] - p[0]);
        n.Normalise();
        AjouteFacetteStl(texte, n, p[0], p[1], p[2]);
    }
    texte += "endsolid " + std::string(titre) + "\n";
    std::fwrite(texte.data(), 1, texte.size(), f);
    return std::fclose(f) == 0;
}

ComposantScripte& DocumentScripte::AjouteComposant(const CString& cheminModele, const double t[16], const double b[6],
                                                   int uniteDocument)
{
    auto c = std::make_unique<ComposantScripte>();
    c->document = this;
    c->chemin = cheminModele;
    // A null transformation or box keeps the component's initial values.
    if (t) std::memcpy(c->transformation, t, sizeof c->transformation);
    if (b) std::memcpy(c->boite, b, sizeof c->boite);
    c->unite = uniteDocument;
    composants.push_back(std::move(c));
    // The component lives on the heap, so this reference survives later additions to the list.
    return *composants.back();
}

FonctionScripte& DocumentScripte::AjouteRepere(const CString& nom, const double t[16])
{
    // No attribut is set, and that is what makes this feature a reference frame.
    auto f = std::make_unique<FonctionScripte>();
    f->document = this;
    f->nom = nom;
    if (t) std::memcpy(f->transformation, t, sizeof f->transformation);
    fonctions.push_back(std::move(f));
    return *fonctions.back();
}

void DocumentScripte::AjouteFacette(const double a[3], const double b[3], const double c[3])
{
    facettes.push_back({a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]});
}

void DocumentScripte::AjouteBoite(const double mn[3], const double mx[3])
{
    // The eight corners, then two outward triangles a face.
    double p[8][3];
    // The bits of i choose the far side on x, y and z: corner 5 is 1 + 4, so x and z are at their
    // maximum and y at its minimum.
    for (int i = 0; i < 8; ++i) {
        p[i][0] = (i & 1) ? mx[0] : mn[0];
        p[i][1] = (i & 2) ? mx[1] : mn[1];
        p[i][2] = (i & 4) ? mx[2] : mn[2];
    }
    // Each row runs anticlockwise seen from outside. For the top face, corners 4, 5 and 7 give a
    // normal along +z. This holds as long as mn is below mx on each axis.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : faces) {
        // The face is cut along the diagonal from its first to its third corner, both halves
        // keeping its direction. A box adds twelve facets.
        AjouteFacette(p[q[0]], p[q[1]], p[q[2]]);
        AjouteFacette(p[q[0]], p[q[2]], p[q[3]]);
    }
}

void DocumentScripte::Selectionne(HoteObjet* objet, int t, long marque, bool ajoute)
{
    // Without ajoute the new entry replaces the selection. Nothing filters duplicates: an object
    // added twice is listed and counted twice.
    if (!ajoute) selection.clear();
    selection.push_back(Selection{objet, t, marque});
}

// ---- property pages ----

HoteControlePage* PageScripte::AjouteControle(int id, int type, const CString& texte, int alignement, int opt,
                                              const CString& bulle)
{
    auto c = std::make_unique<ControleScripte>();
    c->id = id;
    c->type = type;
    c->legende = texte;
    c->alignement = alignement;
    c->options = opt;
    c->bulle = bulle;
    controles.push_back(std::move(c));
    return controles.back().get();
}

HoteControlePage* PageScripte::Groupe::AjouteControle(int i, int type, const CString& texte, int alignement, int opt,
                                                      const CString& bulle)
{
    // The control is added through the page, so PageScripte::Controle finds it like any other; the
    // group only leaves its id on it. The cast holds because the page makes nothing but
    // ControleScripte objects.
    auto* c = static_cast<ControleScripte*>(page->AjouteControle(i, type, texte, alignement, opt, bulle));
    c->groupe = id;
    return c;
}

HoteGroupePage* PageScripte::AjouteGroupe(int id, const CString& texte, int opt)
{
    auto g = std::make_unique<Groupe>();
    // The group needs its page to add controls.
    g->page = this;
    g->id = id;
    g->legende = texte;
    g->options = opt;
    groupes.push_back(std::move(g));
    return groupes.back().get();
}

bool PageScripte::Affiche()
{
    ++affichages;
    ouverte = true;
    return true;
}

ControleScripte* PageScripte::Controle(int id)
{
    // The first control with the id wins, and an unknown id gives null.
    for (auto& c : controles)
        if (c->id == id) return c.get();
    return nullptr;
}

// ---- menus ----

bool CadreScripte::AjouteMenu(const CString& titre, int position)
{
    hote->Note("AjouteMenu " + titre);
    Menu m;
    // The menu belongs to the type of the document active at this moment, or to 0 when there is
    // none. AjouteElementMenu and ChoisitMenu compare with the same value, so a menu added for a
    // part is out of reach while an assembly is active.
    m.typeDocument = hote->actif ? hote->actif->type : 0;
    m.titre = titre;
    m.position = position;
    menus.push_back(m);
    return true;
}

bool CadreScripte::AjouteElementMenu(const CString& menu, const CString& texte, int, const CString& rappel)
{
    const int type = hote->actif ? hote->actif->type : 0;
    // Searched from the newest, so of two menus with one title the later gets the element. The
    // menu must exist first, and the active document must still have the same type.
    for (auto i = menus.rbegin(); i != menus.rend(); ++i) {
        if (i->titre != menu || i->typeDocument != type) continue;
        i->elements.push_back(Element{texte, rappel});
        return true;
    }
    return false;
}

bool CadreScripte::RetireMenu(int typeDocument, const CString& titre, const CString&)
{
    CString appel;
    appel.Format("RetireMenu %d %s", typeDocument, titre.c_str());
    hote->Note(appel);
    for (auto i = menus.begin(); i != menus.end(); ++i) {
        if (i->titre != titre || i->typeDocument != typeDocument) continue;
        // One menu goes a call, the oldest that matches.
        menus.erase(i);
        return true;
    }
    return false;
}

// ---- toolbars ----

CadreScripte::Barre* CadreScripte::TrouveBarre(const CString& module, long id)
{
    for (Barre& b : barres)
        if (b.id == id && b.module == module) return &b;
    return nullptr;
}

long CadreScripte::AjouteBarreOutils(const CString& module, const CString& titre, UINT petites, UINT grandes,
                                     int position, int typesDocuments)
{
    hote->Note("AjouteBarreOutils " + module + " " + titre);
    // 0 can mean refusal because the ids start at 1.
    if (refuseBarres) return 0;
    Barre b;
    // Follows the last bar present, so an id can come back: with bars 1 and 2, removing 2 makes
    // the next bar 2 again.
    b.id = barres.empty() ? 1 : barres.back().id + 1;
    b.module = module;
    b.titre = titre;
    b.petites = petites;
    b.grandes = grandes;
    b.position = position;
    b.typesDocuments = typesDocuments;
    barres.push_back(b);
    return b.id;
}

bool CadreScripte::AjouteCommandeBarre(const CString& module, long barre, int index, const CString& commande)
{
    Barre* b = TrouveBarre(module, barre);
    if (!b) return false;
    // The index is kept as given and need not be the position in the list; PresseBouton looks for
    // this value.
    b->commandes.emplace_back(index, commande);
    return true;
}

bool CadreScripte::AfficheBarreOutils(const CString& module, long barre)
{
    Barre* b = TrouveBarre(module, barre);
    if (!b) return false;
    // Until this is set, PresseBouton ignores the bar.
    b->affichee = true;
    return true;
}

bool CadreScripte::RetireBarreOutils(const CString& module, long barre)
{
    CString appel;
    appel.Format("RetireBarreOutils %s %ld", module.c_str(), barre);
    hote->Note(appel);
    for (auto i = barres.begin(); i != barres.end(); ++i)
        if (i->id == barre && i->module == module) {
            barres.erase(i);
            return true;
        }
    return false;
}

// ---- application ----

HoteCaoScripte::HoteCaoScripte()
{
    source.interfaceEvenements = HOTE_EVENEMENTS_APPLICATION;
    // The frame reaches the record and the active document through this pointer.
    cadre.hote = this;
}

HoteCaoScripte::~HoteCaoScripte()
{
    // Documents go before the panel: their views delete windows that are children of it.
    documents.clear();
    fermes.clear();
    delete m_pPanneau;
}

DocumentScripte* HoteCaoScripte::Document(HoteDocument* d)
{
    // Only addresses are compared and d is never followed, so a pointer to a closed document just
    // gives null.
    for (auto& e : documents)
        if (e.get() == d) return e.get();
    return nullptr;
}

HoteDefinitionAttribut* HoteCaoScripte::DefinitAttribut(const CString& nom)
{
    Note("DefinitAttribut " + nom);
    auto& d = definitions[std::string(nom)];
    // Defining a name again destroys the earlier definition, so a pointer from the previous call
    // must no longer be used. Instances already made keep their own copy of the parameters.
    d = std::make_unique<DefinitionScripte>();
    d->hote = this;
    d->nom = nom;
    return d.get();
}

HotePage* HoteCaoScripte::CreePage(const CString& titre, int options, HoteGestionnairePage* gestionnaire)
{
    Note("CreePage " + titre);
    if (refusePages || !gestionnaire) return nullptr;
    auto p = std::make_unique<PageScripte>();
    p->titre = titre;
    p->options = options;
    p->gestionnaire = gestionnaire;
    pages.push_back(std::move(p));
    return pages.back().get();
}

HoteDocument* HoteCaoScripte::OuvreDocument(const CString& chemin, int type, int, const CString&, long* erreurs)
{
    Note("OuvreDocument " + chemin);
    if (erreurs) *erreurs = 0;
    // A document already open is returned whatever type is asked for. Paths are compared without
    // case.
    for (auto& d : documents)
        if (d->chemin.CompareNoCase(chemin) == 0) return d.get();
    for (auto i = surDisque.begin(); i != surDisque.end(); ++i) {
        if ((*i)->chemin.CompareNoCase(chemin) != 0 || (*i)->type != type) continue;
        // The part moves from disk to the open list as the same object, so a reference from
        // AjoutePieceSurDisque stays good. It is not made active and no event is fired; Ouvre does
        // that.
        documents.push_back(std::move(*i));
        surDisque.erase(i);
        return documents.back().get();
    }
    if (erreurs) *erreurs = 2;
    return nullptr;
}

HoteDocument* HoteCaoScripte::ActiveDocument(const CString& titre, bool, long* erreurs)
{
    Note("ActiveDocument " + titre);
    for (auto& d : documents)
        if (d->titre == titre) {
            // Changes the active document without firing an event, unlike Active.
            actif = d.get();
            if (erreurs) *erreurs = 0;
            return actif;
        }
    // The active document stays as it was when the title is unknown.
    if (erreurs) *erreurs = 1;
    return nullptr;
}

bool HoteCaoScripte::SetPreference(int numero, bool valeur)
{
    CString appel;
    appel.Format("SetPreference %d %d", numero, valeur ? 1 : 0);
    Note(appel);
    preferences[numero] = valeur;
    return true;
}

DocumentScripte& HoteCaoScripte::AjouteDocument(int type, const CString& titre, const CString& chemin, int unite)
{
    auto d = std::make_unique<DocumentScripte>();
    d->hote = this;
    d->type = type;
    d->titre = titre;
    d->chemin = chemin;
    d->unite = unite;
    d->source.interfaceEvenements = type == 2 ? HOTE_EVENEMENTS_ASSEMBLAGE : HOTE_EVENEMENTS_PIECE;
    documents.push_back(std::move(d));
    // The first document added becomes active, with no event; later ones leave actif alone.
    if (!actif) actif = documents.back().get();
    return *documents.back();
}

DocumentScripte& HoteCaoScripte::AjoutePieceSurDisque(const CString& chemin, const CString& titre, int unite)
{
    auto d = std::make_unique<DocumentScripte>();
    d->hote = this;
    d->type = 1;
    d->titre = titre;
    d->chemin = chemin;
    d->unite = unite;
    d->source.interfaceEvenements = HOTE_EVENEMENTS_PIECE;
    // Until OuvreDocument finds it by path, the part is not among the open documents, so Document
    // and GetSuivant do not see it.
    surDisque.push_back(std::move(d));
    return *surDisque.back();
}

void HoteCaoScripte::Ouvre(DocumentScripte& d)
{
    // Set before the event, so a receiver that asks for the active document gets this one.
    actif = &d;
    source.point.Declenche(EvenementsHote::DocumentOuvert, {NCVariant::Texte(d.chemin)});
}

void HoteCaoScripte::Nouveau(DocumentScripte& d)
{
    actif = &d;
    source.point.Declenche(EvenementsHote::NouveauDocument,
                           {NCVariant::Objet(static_cast<HoteDocument*>(&d)), NCVariant::Entier(d.type)});
}

void HoteCaoScripte::Active(DocumentScripte* d)
{
    // Null is allowed and means that no document is active; the event is fired all the same.
    actif = d;
    source.point.Declenche(EvenementsHote::DocumentActifChange, {});
}

void HoteCaoScripte::Ferme(DocumentScripte& d)
{
    // Fired while the document is still open and in the list, so receivers can still find it and
    // work on it.
    d.source.point.Declenche(EvenementsHote::FermetureDocument, {});
    for (auto i = documents.begin(); i != documents.end(); ++i) {
        if (i->get() != &d) continue;
        if (actif == &d) actif = nullptr;
        // Closed documents are kept until the host goes, so d and pointers to its features stay
        // valid after the call.
        fermes.push_back(std::move(*i));
        documents.erase(i);
        break;
    }
}

HRESULT HoteCaoScripte::Charge(DocumentScripte& d)
{
    // Goes to the receivers of this document, not of the application. The result is that of the
    // last receiver, or S_OK when there is none.
    return d.source.point.Declenche(EvenementsHote::ChargementStockage, {});
}

HRESULT HoteCaoScripte::Sauve(DocumentScripte& d)
{
    return d.source.point.Declenche(EvenementsHote::SauvegardeStockage, {});
}

void HoteCaoScripte::Termine() { source.point.Declenche(EvenementsHote::FinApplication, {}); }

void HoteCaoScripte::ActiveVue(VueArbreScripte& v)
{
    v.source.point.Declenche(EvenementsHote::VueActivee, {NCVariant()});
}

void HoteCaoScripte::DesactiveVue(VueArbreScripte& v)
{
    v.source.point.Declenche(EvenementsHote::VueDesactivee, {NCVariant()});
}

void HoteCaoScripte::DetruitVue(VueArbreScripte& v)
{
    // Only the event is sent: the view and its window remain in the document.
    v.source.point.Declenche(EvenementsHote::VueDetruite, {NCVariant()});
}

bool HoteCaoScripte::ChoisitMenu(const CString& texte)
{
    const int type = actif ? actif->type : 0;
    for (const auto& m : cadre.menus) {
        if (m.typeDocument != type) continue;
        for (const auto& e : m.elements) {
            if (e.texte != texte) continue;
            // "Module@Fonction,hint" (blanks around the names ignored)
            CString rappel = e.rappel;
            const int virgule = rappel.Find(',');
            // The hint is cut off first, so an '@' inside it cannot be taken for the separator.
            // "Mod@Fn,hint" becomes "Mod@Fn", with '@' at 3, giving module "Mod" and function
            // "Fn".
            if (virgule >= 0) rappel = rappel.Left(virgule);
            const int a = rappel.Find('@');
            // False when the callback has no module part or no resolver is set. What the resolver
            // does with the names is not reported: the result is true once it is called.
            if (a < 0 || !resolveur) return false;
            CString module = rappel.Left(a), fonction = rappel.Mid(a + 1);
            module.Trim();
            fonction.Trim();
            resolveur(module, fonction);
            return true;
        }
    }
    return false;
}

bool HoteCaoScripte::PresseBouton(long barre, int index)
{
    for (const auto& b : cadre.barres) {
        if (b.id != barre || !b.affichee) continue;
        for (const auto& [i, commande] : b.commandes) {
            if (i != index) continue;
            const int a = commande.Find('@');
            if (a < 0 || !resolveur) return false;
            // A toolbar command is read the other way round from a menu callback: the function
            // stands before the '@' and the module comes from the bar. "Fn@hint" calls "Fn".
            CString fonction = commande.Left(a);
            fonction.Trim();
            resolveur(b.module, fonction);
            return true;
        }
    }
    return false;
}

HRESULT HoteCaoScripte::CochePage(int id, bool coche)
{
    PageScripte* p = GetPage();
    if (!p || !p->gestionnaire) return E_FAIL;
    // The box is ticked before the handler runs, so the handler reads the new state. An id without
    // a control is still passed on.
    if (ControleScripte* c = p->Controle(id)) c->coche = coche;
    // The handler expects an automation boolean, where true is -1.
    return p->gestionnaire->OnCheckboxCheck(id, short(coche ? -1 : 0));
}

HRESULT HoteCaoScripte::PressePage(int id)
{
    PageScripte* p = GetPage();
    if (!p || !p->gestionnaire) return E_FAIL;
    return p->gestionnaire->OnButtonPress(id);
}

void HoteCaoScripte::FermePage(int raison)
{
    PageScripte* p = GetPage();
    if (!p || !p->gestionnaire) return;
    // The page already counts as closed when OnClose runs; AfterClose comes last.
    p->ouverte = false;
    p->gestionnaire->OnClose(raison);
    p->gestionnaire->AfterClose();
}

HRESULT HoteCaoScripte::SelectionnePage(HoteObjet* objet, int type, long marque)
{
    PageScripte* p = GetPage();
    if (!actif || !p || !p->gestionnaire) return E_FAIL;
    // Always added to the selection, as when a user picks several objects in turn.
    actif->Selectionne(objet, type, marque, true);
    int boite = 0;
    // The selection box concerned is the control of type 9 with the same mark; the last match
    // wins, and 0 is sent when there is none.
    for (const auto& c : p->controles)
        if (c->type == 9 && c->marque == marque) boite = c->id;
    long nombre = 0;
    // Counts the entries with this mark, the new one included: two already there make 3. Entries
    // of other boxes are left out.
    for (const auto& s : actif->selection) nombre += s.marque == marque ? 1 : 0;
    return p->gestionnaire->OnSelectionboxListChanged(boite, nombre);
}

CWnd* HoteCaoScripte::GetPanneau()
{
    // Created once and shared as the parent of the view windows; the destructor deletes it.
    if (m_pPanneau) return m_pPanneau;
    m_pPanneau = new CWnd;
    m_pPanneau->CreateEx(0, nullptr, "FeatureManager", WS_OVERLAPPEDWINDOW, 0, 0, 260, 420, nullptr, nullptr);
    return m_pPanneau;
}
