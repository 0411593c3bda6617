/*
 * Links plan elements to the state objects that stand for them, and drives their highlight,
 * display type, visibility and placement. The display commands resolve their target with
 * CibleAffichage, then hand a scope and an object to functions working on the plan's first state.
 * Program elements leave that path for visibility: they have flags in the current plan, and
 * changing these can lead to ReconstruitTrajectoire. ConstruitObjetsGamme replaces the placed
 * floor objects, then has PlaceSols fit the floors to the scene's box. Nothing is kept here
 * between calls; all results live in the plan, its state or its elements.
 */
#include "plan/current/ObjetsSceneGamme.h"

#include <cmath>

#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/RequetesEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamTrajectoire.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/process/TypesElementGamme.h"
#include "scene/objects/NCSol.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLibElement.h"
#include "services/messages/NumerosSimulateur.h"

// The icon of an element type is that of the user's folder holding its files.
int IconeTypeElement(int type) { return GetRepertoireTypeElement(type); }

CString LibelleTypeElement(int type)
{
    if (type == NCGammeElement::TYPE_PROGRAMME_APT)
        return GetMessage(9, MsgProgrammeApt::GROUPE, MsgProgrammeApt::PROGRAMME_APT, 0);
    // Pairs of element type and text number: type 3 gives text 6. A type not listed, such as 9,
    // keeps the default 17, which is also the text of type 0.
    static const int textes[][2] = {{0, 17},  {1, 7},   {3, 6},   {4, 2},   {5, 3},   {6, 5},   {7, 4},   {8, 0},
                                    {10, 14}, {11, 15}, {12, 13}, {13, 8},  {14, 9},  {15, 10}, {16, 11}, {28, 16},
                                    {30, 12}, {31, 18}, {32, 19}, {34, 20}, {35, 21}, {36, 22}, {37, 23}, {38, 24},
                                    {39, 25}, {40, 26}, {41, 27}, {42, 31}, {43, 32}};
    int n = 17;
    for (const auto& t : textes)
        if (t[0] == type) n = t[1];
    return GetMessage(9, MsgArmoire::GROUPE, MsgArmoire::RUBRIQUE_TYPES, n);
}

bool IsElementPositionnable(int type)
{
    return type == NCGammeElement::TYPE_PIECE || type == NCGammeElement::TYPE_BRIDE ||
           type == NCGammeElement::TYPE_BRUT || type == NCGammeElement::TYPE_MACHINE;
}

bool TypeAttributElement(int type, int& genre, bool& objetEtat)
{
    // Each row holds the element type, the object kind and whether the object is among the placed
    // objects: type 10 gives kind 9, placed, while type 3 gives kind 4 in the attribute table. For
    // an unlisted type the two outputs are left as the caller set them.
    static const int table[][3] = {{1, 7, 1}, {2, 7, 1},  {27, 7, 1},  {3, 4, 0},  {4, 3, 0},   {5, 2, 0},  {6, 5, 0},
                                   {7, 1, 0}, {10, 9, 1}, {28, 12, 1}, {29, 8, 1}, {31, 10, 1}, {33, 15, 1}};
    for (const auto& t : table)
        if (t[0] == type) {
            genre = t[1];
            objetEtat = t[2] != 0;
            return true;
        }
    return false;
}

bool ReconstruitTrajectoire(NCGamme* gamme)
{
    // With no function installed nothing is rebuilt and the result is still true, so callers
    // cannot use it to learn whether a rebuild took place.
    if (GetFonctionsVuesGamme().reconstruitTrajectoire) GetFonctionsVuesGamme().reconstruitTrajectoire(gamme);
    return true;
}

namespace {

bool IsProgramme(int type)
{
    return type == NCGammeElement::TYPE_PROGRAMME_ISO || type == NCGammeElement::TYPE_PROGRAMME_APT ||
           type == NCGammeElement::TYPE_MAIN_PROGRAMME;
}

// Common search behind ChercherAttribut and ChercherAttributElement. The element type selects one
// of two places to look, the placed objects or the attribute table, and the first match wins.
// objet is reset at the start, so it is null whenever 0 comes back for want of a match.
int Cherche(NCGamme* gamme, NCGammeElement* element, NCAttribut*& objet, bool regleOutils)
{
    objet = nullptr;
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    if (!etat || !element) return 0;
    const int type = element->GetType();
    int genre = 0;
    bool dansEtatObjet = false;
    // The result is ignored on purpose of the default: an unlisted type leaves dansEtatObjet false
    // and is looked for in the attribute table.
    TypeAttributElement(type, genre, dansEtatObjet);
    if (dansEtatObjet) {
        NCEtatObjet* objets = etat->GetEtatObjet();
        if (!objets) return 0;
        for (UINT i = 0; i < objets->GetNombre(); ++i) {
            NCAttributObjet* a = objets->Element(i);
            if (a->GetObjetAssocie() != element) continue;
            objet = a;
            return type;
        }
        return 0;
    }
    // Under the tool rule a library is not compared with the associated object. Only heads are
    // considered, and one matches when its tool's m_nReserve equals the library's plan number.
    const bool outils = regleOutils && type == NCGammeElement::TYPE_OUTIL_LIB;
    const int numero = gamme->GetNumeroElement(element);
    NCTab<NCAttribut*>& attributs = etat->GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i) {
        NCAttribut* a = *attributs.Element(i);
        if (!a) continue;
        bool trouve;
        if (outils) {
            if (a->GetType() != NCAttribut::HEAD) continue;
            NCOutilLibElement* outil = static_cast<NCAttributHead*>(a)->GetOutil();
            trouve = outil && outil->GetChargement().m_nReserve == numero;
        } else {
            trouve = a->GetObjetAssocie() == element;
        }
        if (!trouve) continue;
        objet = a;
        return type;
    }
    return 0;
}

// The program flag of the element; null without a current plan or an element.
bool* DrapeauProgramme(NCGamme* gamme, NCGammeElement* element)
{
    auto* selection = dynamic_cast<NCGammeSelection*>(gamme);
    if (!selection || !element) return nullptr;
    const int numero = gamme->GetNumeroElement(element);
    // Tested before the cast, since -1 turned into a UINT would be a huge index.
    if (numero < 0) return nullptr;
    return selection->GetProgrammesAffiches().Element(static_cast<UINT>(numero));
}

// Calls f(flag) for every program element of the current plan; false when not a current plan.
template <class F>
bool PourChaqueProgramme(NCGamme* gamme, F f)
{
    auto* selection = dynamic_cast<NCGammeSelection*>(gamme);
    if (!selection) return false;
    // f receives the flag itself and may change it in place. A current plan with no program
    // element still gives true, without f being called.
    for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n; n = n->Suivant())
        if (n->valeur && IsProgramme(n->valeur->GetType())) f(*DrapeauProgramme(gamme, n->valeur));
    return true;
}

// The object's display type of the view (of each of its views for every view) set again.
void RepriseTypeAffichage(NCAttribut* objet, int vue)
{
    if (vue != NCVueProprieteObjet::TOUTES_VUES) {
        objet->SetTypeAff(vue, objet->GetTypeAff(vue));
        return;
    }
    // Each view is given back its own type, as the views may differ; one value set for all of them
    // would erase those differences.
    NCListeTabFixe<TYPE_prop>* proprietes = objet->GetProprietes();
    for (UINT i = 0; proprietes && i < proprietes->GetNombre(); ++i)
        objet->SetTypeAff(int(i), proprietes->Element(i)->type_aff);
}

// The highlight of an object and of what it draws, their parts included.
void PoseSurlignage(NCAttribut* objet, int vue, int etat)
{
    // Callers here pass 0 to highlight and 2 to clear. The object comes first, then what it draws;
    // the object itself may be in that list and is skipped there.
    objet->SetSurlignage(vue, etat, true);
    NCListeD<NCObjetGraphique*>* dessins = objet->GetListeObjets();
    if (!dessins) return;
    for (NCNoeudListeD<NCObjetGraphique*>* n = dessins->GetPremier(); n; n = n->Suivant())
        if (n->valeur && n->valeur != objet) n->valeur->SetSurlignage(vue, etat, true);
    // Only the list is released here, not the objects it points to, which were just updated and
    // remain in use.
    delete dessins;
}

} // namespace

NCGammeElement* ElementAttribut(NCGamme* gamme, NCAttribut* attribut)
{
    if (!attribut || !gamme) return nullptr;
    if (attribut->GetType() == NCAttribut::HEAD) {
        auto* tete = static_cast<NCAttributHead*>(attribut);
        // A tool counts only while the head reports it present; a head without one stands for no
        // element and gives null.
        NCOutilLibElement* outil = tete->GetPresenceOutil() ? tete->GetOutil() : nullptr;
        if (!outil) return nullptr;
        const int numero = outil->GetChargement().m_nReserve;
        // The loop ends when the plan has no further tool library. Comparing plan numbers here
        // mirrors the tool rule of ChercherAttribut, in the opposite direction.
        for (int i = 0; NCGammeElement* e = gamme->GetElement(i, NCGammeElement::TYPE_OUTIL_LIB); ++i)
            if (gamme->GetNumeroElement(e) == numero) return e;
        return gamme->GetPremierElement(NCGammeElement::TYPE_OUTIL_LIB);
    }
    if (auto* element = static_cast<NCGammeElement*>(attribut->GetObjetAssocie())) return element;
    if (attribut->GetType() == NCAttribut::ENTITE) return gamme->GetMachine(attribut->GetNumeroMachine());
    // The element whose state object the attribute is.
    for (NCIterateurGamme it(*gamme, false); !it.EstFini(); it.Suivant()) {
        NCAttribut* objet = nullptr;
        if (ChercherAttributElement(gamme, it.GetElement(), objet) && objet == attribut) return it.GetElement();
    }
    return nullptr;
}

NCAttribut* ChercheAttributEntite(NCGamme* gamme, NCGammeMachine* machine, NCMachineEntite* entite)
{
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    // Any of the plan, state, machine element or entity being null ends in a null machine state,
    // so one test below covers them all.
    NCEtatMachine* etatMachine = etat && machine && entite ? etat->GetEtatMachine(machine->GetMachine()) : nullptr;
    if (!etatMachine) return nullptr;
    NCEtatEntite& entites = etatMachine->GetEntites();
    if (NCAttribut* a = entites.ChercheAttribut(entite)) return a;
    // The state may hold its own copies of the machine's entities.
    return entites.ChercheAttributId(entite->GetId());
}

void EffaceSurlignage(NCGamme* gamme, int vue)
{
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    if (!etat) return;
    // Both the attribute table and the placed objects are cleared, since a highlighted object may
    // be in either.
    NCTab<NCAttribut*>& attributs = etat->GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i)
        if (NCAttribut* a = *attributs.Element(i)) PoseSurlignage(a, vue, 2);
    if (NCEtatObjet* objets = etat->GetEtatObjet())
        for (UINT i = 0; i < objets->GetNombre(); ++i) PoseSurlignage(objets->Element(i), vue, 2);
}

void SurligneObjet(NCGamme* gamme, NCAttribut* objet, int vue)
{
    // Clearing comes first because it covers every object of the state, including this one; done
    // afterwards it would remove the new highlight.
    EffaceSurlignage(gamme, vue);
    if (objet && gamme && gamme->GetEtat(0)) PoseSurlignage(objet, vue, 0);
}

void ReappliqueAffichage(NCGamme* gamme, NCAttribut* objet, int vue)
{
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    if (!etat) return;
    NCTab<NCAttribut*>& attributs = etat->GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i) {
        NCAttribut* a = *attributs.Element(i);
        if (!a) continue;
        // Only objects in the attribute table are visited, so a placed object passed as objet is
        // not highlighted by this loop.
        if (a == objet)
            PoseSurlignage(a, vue, 0);
        else
            RepriseTypeAffichage(a, vue);
    }
}

void ReinitialiseAffichage(NCGamme* gamme, int vue)
{
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    if (!etat) return;
    NCTab<NCAttribut*>& attributs = etat->GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i)
        if (NCAttribut* a = *attributs.Element(i)) {
            // The highlight is cleared on the object and on what it draws before the display types
            // are set again.
            PoseSurlignage(a, vue, 2);
            RepriseTypeAffichage(a, vue);
        }
}

int ChercherAttribut(NCGamme* gamme, NCGammeElement* element, NCAttribut*& objet)
{
    return Cherche(gamme, element, objet, true);
}

int ChercherAttributElement(NCGamme* gamme, NCGammeElement* element, NCAttribut*& objet)
{
    return Cherche(gamme, element, objet, false);
}

bool CibleAffichage(NCGamme* gamme, NCGammeElement* element, int numero, int& portee, NCAttribut*& objet)
{
    objet = nullptr;
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    // A non-zero object number wins over the element, which is then not looked at. Scope is set
    // before the lookup, so it has a value even when the result is false.
    if (numero != 0) {
        portee = 2;
        objet = ChercheAttributNumero(etat, numero);
        return objet != nullptr;
    }
    if (!element) {
        portee = 0;
        return true;
    }
    if (element->GetType() == NCGammeElement::TYPE_MACHINE) {
        portee = 1;
        auto* machine = static_cast<NCGammeMachine*>(element);
        NCEtatMachine* etatMachine = etat ? etat->GetEtatMachine(machine->GetMachine()) : nullptr;
        NCTab<NCAttribut*>* attributs = etat ? &etat->GetAttributs() : nullptr;
        // The object found is the first entity attribute belonging to this machine's state; with
        // scope 1 it serves to designate the whole machine. A non-null etatMachine implies that
        // attributs is non-null as well.
        for (UINT i = 0; etatMachine && i < attributs->GetNombre(); ++i) {
            NCAttribut* a = *attributs->Element(i);
            if (a && a->GetType() == NCAttribut::ENTITE && a->GetEtatMachine() == etatMachine) {
                objet = a;
                return true;
            }
        }
        return false;
    }
    portee = 2;
    return ChercherAttribut(gamme, element, objet) != 0;
}

bool AppliqueAffichage(NCGamme* gamme, int vue, int type, NCGammeElement* element, int numero)
{
    int portee = 0;
    NCAttribut* objet = nullptr;
    if (!CibleAffichage(gamme, element, numero, portee, objet)) return false;
    // Scope and object go together: 0 comes with no object, while 1 and 2 come with the one
    // CibleAffichage found.
    SetTypeAffPortee(gamme->GetEtat(0), vue, type, portee, objet);
    return true;
}

int GetTypeAffichage(NCGamme* gamme, int vue, NCGammeElement* element)
{
    int portee = 0;
    NCAttribut* objet = nullptr;
    if (!CibleAffichage(gamme, element, 0, portee, objet)) return 2;
    return GetTypeAffPortee(gamme->GetEtat(0), vue, portee, objet);
}

bool BasculeVisible(NCGamme* gamme, int vue, NCGammeElement* element, int numero)
{
    // Programs are handled before any target is resolved, because their visibility is a flag of
    // the plan. That flag is not per view, so vue and numero play no part for them.
    if (element && IsProgramme(element->GetType())) return BasculeProgrammeAffiche(gamme, element);
    int portee = 0;
    NCAttribut* objet = nullptr;
    if (!CibleAffichage(gamme, element, numero, portee, objet)) return false;
    NCEtat* etat = gamme->GetEtat(0);
    SetAffichePortee(etat, vue, !IsAffichePortee(etat, vue, portee, objet), portee, objet);
    return true;
}

bool IsVisible(NCGamme* gamme, int vue, NCGammeElement* element, int numero)
{
    // Follows the same split as BasculeVisible, so that a toggle and the state read back concern
    // the same flag or object.
    if (element && IsProgramme(element->GetType())) return IsProgrammeAffiche(gamme, vue, element);
    int portee = 0;
    NCAttribut* objet = nullptr;
    if (!CibleAffichage(gamme, element, numero, portee, objet)) return false;
    return IsAffichePortee(gamme->GetEtat(0), vue, portee, objet);
}

bool TousProgrammesAffiches(NCGamme* gamme)
{
    // With no program element, or without a current plan, the value stays true;
    // AucunProgrammeAffiche is then true as well, so the two are not opposites.
    bool tous = true;
    PourChaqueProgramme(gamme, [&](bool drapeau) { tous = tous && drapeau; });
    return tous;
}

bool AucunProgrammeAffiche(NCGamme* gamme)
{
    bool aucun = true;
    PourChaqueProgramme(gamme, [&](bool drapeau) { aucun = aucun && !drapeau; });
    return aucun;
}

NCAttribut* ChercheObjetTrajectoire(NCGamme* gamme)
{
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    return etat ? ChercheObjetType(etat->GetEtatObjet(), 0, 7) : nullptr;
}

bool AfficheProgrammes(NCGamme* gamme, bool valeur)
{
    bool dejaAinsi = false;
    if (!PourChaqueProgramme(gamme, [&](bool& drapeau) {
            // The comparison must come before the assignment, which would make it true every time.
            // Setting flags true, false to true leaves dejaAinsi true and leads to a rebuild;
            // false, false leaves it false, and the rebuild then depends on a toolpath object
            // existing.
            dejaAinsi = dejaAinsi || drapeau == valeur;
            drapeau = valeur;
        }))
        return false;
    // Flags that all flipped change nothing drawn yet when no toolpath object exists.
    if (!dejaAinsi && !ChercheObjetTrajectoire(gamme)) return true;
    return ReconstruitTrajectoire(gamme);
}

bool BasculeProgrammeAffiche(NCGamme* gamme, NCGammeElement* element)
{
    bool* drapeau = DrapeauProgramme(gamme, element);
    if (!drapeau) return false;
    *drapeau = !*drapeau;
    // With a single ISO program the flag is still inverted and the result is true, but no rebuild
    // is requested from here.
    if (gamme->GetNbProgrammesIso() > 1) ReconstruitTrajectoire(gamme);
    return true;
}

bool IsProgrammeAffiche(NCGamme* gamme, int vue, NCGammeElement* element)
{
    // Without an element the question is about the drawn toolpath object in the given view; with
    // one, only the flag is read and the view is ignored.
    if (!element) {
        NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
        NCAttributObjet* trajectoire = etat ? ChercheObjetType(etat->GetEtatObjet(), 0, 7) : nullptr;
        NCObjetGraphique* objet = trajectoire ? trajectoire->GetObjetGraphique() : nullptr;
        return objet && objet->IsAffiche(vue);
    }
    const bool* drapeau = DrapeauProgramme(gamme, element);
    return drapeau && *drapeau;
}

bool ListeSols(NCGamme* gamme, NCTab<NCSol*>& sols, NCTab<NCGammeElement*>& elements)
{
    sols.Vide();
    elements.Vide();
    if (!gamme) return false;
    for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n; n = n->Suivant()) {
        if (!n->valeur || n->valeur->GetType() != NCGammeElement::TYPE_SOL) continue;
        // Both tables grow together, so index i names the same floor element in each. A null floor
        // is stored too, which keeps them aligned and is why callers test the pointer.
        NCSol** sol = sols.AjouteElement();
        NCGammeElement** element = elements.AjouteElement();
        if (!sol || !element) return false; // tables that cannot grow
        *sol = static_cast<NCGammeSol*>(n->valeur)->GetSol();
        *element = n->valeur;
    }
    return sols.GetNombre() > 0;
}

float TailleSol(float diagonale)
{
    // Written as a negation so that a NaN diagonal also gives 0. Otherwise 1000 gives 1500, and
    // 1010 gives 1515, rounded up to 1600.
    if (!(diagonale > 0.0f)) return 0.0f;
    return 100.0f * std::ceil(1.5f * diagonale / 100.0f);
}

bool PlaceSols(NCGamme* gamme)
{
    if (!gamme || !gamme->GetPremierElement(NCGammeElement::TYPE_SOL)) return false;
    auto* machine = static_cast<NCGammeMachine*>(gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE));
    if (!machine) return false;
    NCRepere3D repere;
    NCMachineEntite* base = machine->GetMachine() ? machine->GetMachine()->GetEntiteBase() : nullptr;
    // The box is measured in the frame of the first machine's base entity; without one, the
    // default frame is used.
    if (base) repere = base->GetRepere();
    NCBoite3D boite;
    if (!GetBoiteTypeRepere(gamme->GetEtat(0), boite, 8, repere)) return false;
    NCTab<NCSol*> sols(10, 10);
    NCTab<NCGammeElement*> elements(10, 10);
    if (!ListeSols(gamme, sols, elements)) return false;
    // A box from (0, 0, 0) to (200, 300, 600) has a diagonal of 700, so the side is 1100 and the
    // floors go to (100, 150, -1). The 1 unit below the box keeps the floor's origin off its
    // lowest plane.
    const float taille = TailleSol((boite.m_Max - boite.m_Min).Norme());
    const NCVecteur3D centre = (boite.m_Min + boite.m_Max) * 0.5f;
    for (UINT i = 0; i < sols.GetNombre(); ++i) {
        NCSol* sol = *sols.Element(i);
        if (!sol) continue;
        sol->SetTaille(taille, 100.0f);
        sol->SetPosition(NCRepere3D(NCVecteur3D(centre.x, centre.y, boite.m_Min.z - 1.0f)));
    }
    return true;
}

bool ConstruitObjetsGamme(NCGamme* gamme)
{
    NCEtatObjet* objets = gamme ? gamme->GetEtatObjet() : nullptr;
    if (!objets) return false;
    // Removing rank 0 until nothing is left empties this kind before the floors are added, so
    // repeated calls do not pile up duplicates.
    while (objets->RetireObjet(NCAttributObjet::ZERO_MACHINE, 0)) {}
    NCTab<NCSol*> sols(10, 10);
    NCTab<NCGammeElement*> elements(10, 10);
    ListeSols(gamme, sols, elements);
    for (UINT i = 0; i < sols.GetNombre(); ++i) {
        NCGammeElement* element = *elements.Element(i);
        // An unused floor element gets no placed object, though PlaceSols below still sizes and
        // positions its floor.
        if (!*sols.Element(i) || !element->IsUtilise()) continue;
        if (NCAttributObjet* objet =
                objets->AjouteObjet(NCAttributObjet::ZERO_MACHINE, *sols.Element(i), element, nullptr, 0, nullptr))
            objet->SetActif(true);
    }
    // The result is ignored: a plan without a machine or a box keeps its floor objects, and the
    // construction still counts as done.
    PlaceSols(gamme);
    return true;
}

bool AligneMachine(NCGamme* gamme, NCGammeMachine* element)
{
    if (!gamme || !element) return false;
    auto* premiere = static_cast<NCGammeMachine*>(gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE));
    // This reference writes straight into the element, so the boxes are computed first and a
    // failure returns before anything is changed.
    NCMiseEnPosition& mep = element->GetMiseEnPosition();
    float dz = 0.0f;
    if (element != premiere && gamme->GetRangDansType(element) != 0) {
        NCVecteur3D min1, max1, min2, max2;
        if (!premiere || !premiere->GetMachine() || !element->GetMachine() ||
            !GetBoiteMachine(*premiere->GetMachine(), min1, max1) ||
            !GetBoiteMachine(*element->GetMachine(), min2, max2))
            return false;
        // With the first machine's bottom at -200 and this one's at -50, dz is -150, which brings
        // this bottom to -200.
        dz = min1.z - min2.z;
    }
    for (int i = 0; i < 3; ++i) {
        mep.SetRotation(i, 0.0f);
        mep.SetTranslation(i, i == 2 ? dz : 0.0f);
    }
    element->PrepareImplantation();
    return true;
}

namespace {

// The object of a part, fixture or stock element and the name of the file it was loaded from;
// none for other elements.
NCObjet* ObjetFichier(NCGammeElement* element, CString& fichier)
{
    // A null element is treated as type 0 and falls to the default. fichier is written only when
    // the object exists, so callers must test the returned object first.
    switch (element ? element->GetType() : 0) {
    case NCGammeElement::TYPE_PIECE: {
        NCObjetElement* o = static_cast<NCGammePiece*>(element)->GetObjetElement();
        if (o) fichier = o->GetNomFichier();
        return o;
    }
    case NCGammeElement::TYPE_BRIDE: {
        NCBride* b = static_cast<NCGammeBride*>(element)->GetBride();
        if (b) fichier = b->GetNomFichier();
        return b;
    }
    case NCGammeElement::TYPE_BRUT: {
        NCBrut* b = static_cast<NCGammeBrut*>(element)->GetBrut();
        if (b) fichier = b->GetNomFichier();
        return b;
    }
    default: return nullptr;
    }
}

} // namespace

bool CopieAspectMemeFichier(NCGamme* gamme, NCGammeElement* element)
{
    CString fichier;
    NCObjet* cible = gamme ? ObjetFichier(element, fichier) : nullptr;
    // An element read from no file shares its look with none.
    if (!cible || fichier.IsEmpty()) return false;
    NCObjet* source = nullptr;
    for (NCNoeudListeD<NCGammeElement*>* n = gamme->GetListe().GetPremier(); n; n = n->Suivant()) {
        NCGammeElement* autre = n->valeur;
        // The element itself is left out, otherwise it could become its own source. The type must
        // match too: a stock and a part from one file do not share their look.
        if (!autre || autre == element || autre->GetType() != element->GetType()) continue;
        CString nom;
        NCObjet* objet = ObjetFichier(autre, nom);
        if (objet && nom == fichier) source = objet; // the last one
    }
    if (!source) return false;
    cible->SetCouleur(source->GetCouleur(0));
    // The casts restrict the assignment to the display-property base, so the target keeps the rest
    // of its own data. The colour is outside this assignment's explicit scope and is set
    // separately above.
    static_cast<NCVueProprieteObjet&>(*cible) = static_cast<const NCVueProprieteObjet&>(*source);
    return true;
}
