/*
 * Drives the kit through a simulation run: start-up, tables of stocks and parts, machining
 * sessions, comparison colours, views and the cuts themselves. Stocks and parts become kit
 * references joined into one session list; CreeSession opens a session over that list in one of
 * three modes, and CoupeMouvement or CoupeSessionUnique then drives the tools. The kit answers
 * through callbacks: diagnostics set flags that the cut in progress reads, and polygons go to the
 * object made current beforehand. Teardown keeps an order too: sessions go before their bodies,
 * and the kit stops last.
 */
#include "engines/kit/MWFuncsLib.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/colours/NCCouleur.h"
#include "core/colours/NCPaletteCouleur.h"
#include "core/geometry/NCAngle.h"
#include "core/preferences/NCPreferenceLib.h"
#include "engines/kit/CorpsKit.h"
#include "engines/kit/MWDisplay.h"
#include "engines/kit/MWRender.h"
#include "engines/kit/MWTool.h"
#include "engines/kit/NCObjetLw.h"
#include "engines/kit/UtilitairesKit.h"
#include "engines/kit/dexel/NCKitDexel.h"
#include "engines/simulation/NCMvtTool.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "plan/process/NCGamme.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCComparParam.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Degrees in one radian, 180 / pi: 1.5708 radians become 90 degrees.
constexpr double DEGRES = 57.295776;
// Lathe axes and tool axes that differ by no more than this count as equal, and a lathe origin
// component smaller than this becomes zero.
constexpr float TOLERANCE = 1e-5f;

// The instance the diagnostics callback reports to, set when the library starts.
MWFuncsLib* Instance = nullptr;

void Ligne(int numero) { std::fprintf(stderr, "Error at line %d\n", numero); }

// The sweep (degrees) from the end point to the start point about the axis through the centre.
double Balayage(const NCVecteur3D& centre, const NCVecteur3D& fin, const NCVecteur3D& debut, const NCVecteur3D& axe)
{
    // The angle runs from end to start because CoupeMouvement drives the tool towards the motion's
    // start frame; swapping the two arms would turn the arc the other way.
    return AngleOrienteDegres(fin - centre, debut - centre, axe);
}

// The callbacks through which the kit's polygon lists become pieces of the current object.
void* PolyCree(LtPrimitive)
{
    // Without a current object the kit gets a null list, and PolyMet then stores nothing.
    NCObjetLw* o = GetMWFuncsLib().GetObjetCourant();
    return o ? static_cast<void*>(o->NouvellePiece()) : nullptr;
}

int PolyMet(void* liste, const LtMaillage* maillage)
{
    NCObjetLw* o = GetMWFuncsLib().GetObjetCourant();
    // Having nowhere to store the mesh is answered as taken, not as refused; a refusal is kept for
    // a piece that could not be filled.
    if (!o || !liste || !maillage) return LI_LISTE_PRISE;
    // A piece keeps the faces it was given.
    return o->RemplitPiece(static_cast<NCCollisionFixe*>(liste), *maillage) ? LI_LISTE_GARDEE : LI_LISTE_REFUSEE;
}

int PolyDetruit(void* liste)
{
    NCObjetLw* o = GetMWFuncsLib().GetObjetCourant();
    // The list is a piece of the current object, so the object is asked to empty it and nothing is
    // deleted here.
    if (o && liste) o->VidePiece(static_cast<NCCollisionFixe*>(liste));
    return 0;
}

// No input queue under the engine: the kit is never asked to stop its work.
int PasInterruption() { return 0; }

} // namespace

// The 40 names fill the array exactly; with one fewer the last pointer would silently be null. A
// name is reached by its index, from 0 for Iron to 39 for Water, so inserting one shifts all those
// after it.
const char* const MWFuncsLib::NomsMateriaux[40] = {"Iron",
                                                   "Steel",
                                                   "Steel (Stainless)",
                                                   "Steel (Machined)",
                                                   "Brass (Antique)",
                                                   "Brass (Polished)",
                                                   "Copper",
                                                   "Bronze",
                                                   "Nickel",
                                                   "Zinc",
                                                   "Lead",
                                                   "Aluminium (Cast)",
                                                   "Aluminium (Machined)",
                                                   "Magnesium",
                                                   "Gold",
                                                   "Gold (Burnished)",
                                                   "Gold (Polished)",
                                                   "Silver",
                                                   "Silver (Plate)",
                                                   "Tungsten",
                                                   "Platinum",
                                                   "Chromium",
                                                   "Chrome (Plate)",
                                                   "Brick",
                                                   "Concrete",
                                                   "Wood (Plain)",
                                                   "Wood (Varnished)",
                                                   "Glass",
                                                   "Rubber",
                                                   "Plastic (Injected)",
                                                   "Plastic (Polished)",
                                                   "Slate",
                                                   "Chrome",
                                                   "Marble (Blue)",
                                                   "Ceramic",
                                                   "Graphite",
                                                   "Mercury",
                                                   "Polyethylene",
                                                   "Diamond",
                                                   "Water"};

MWFuncsLibBase::MWFuncsLibBase() : m_pOutils(std::make_unique<MWTool>()) {}

MWFuncsLibBase::~MWFuncsLibBase() = default;

MWFuncsLib::MWFuncsLib() : m_sTitre("Resultat simulation ARBEL v01") {}

MWFuncsLib::~MWFuncsLib()
{
    // The tool bodies, display and render modules release their kit objects through this
    // library: they go while it is still whole, not in the base's destructor.
    m_pOutils.reset();
    m_pDisplay.reset();
    m_pRendu.reset();
    // The callback's target is cleared only when it is this object, so another instance registered
    // since stays in place.
    if (Instance == this) Instance = nullptr;
}

MWFuncsLib& GetMWFuncsLib()
{
    // The depth-grid kit is made first, so that it outlives the library, which releases its
    // materials in it at exit.
    KitDexel();
    static MWFuncsLib bibliotheque;
    return bibliotheque;
}

LiKit& MWFuncsLib::Kit()
{
    // A kit assigned to this library comes first, then the one already current; NCKitDexel is
    // installed when there is neither.
    if (m_pKit) return *m_pKit;
    if (!LiKitCourant()) InstalleKitDexel();
    return *LiKitCourant();
}

// Messages go to the run's own holder while one is set, else to the global one.
NCMessageErreur& MWFuncsLib::ErreurRun() const { return m_pErreur ? *m_pErreur : MessageErreurGlobal; }

// Start and stop.

int MWFuncsLib::DemarreKit()
{
    // Modules start in two rounds: the driver module alone, so that the driver mode can be set,
    // then the long list. The result is the status of the system start when that fails, else that
    // of the second round; 0 means success.
    LiKit& kit = Kit();
    LtStatus s = kit.LiSystemInitialise();
    if (s != LI_OK) return int(s);
    // The messages file is opened only when LI_DIR is set, and its handle is kept so that
    // ArreteKit can close it.
    if (const char* dir = std::getenv("LI_DIR")) {
        CString chemin;
        chemin.Format("%s/messages/english/diagnos", dir);
        m_fichierMessages = kit.LiFileOpen(chemin.c_str(), 1);
        kit.LiControlSet(LI_CONTROL_MESSAGES_FILE, LtDonnee::Pointeur(m_fichierMessages));
    }
    // atoi turns text that is not a number into 0, so such a value sets the control to 0.
    if (const char* debug = std::getenv("LI_DEBUG"))
        kit.LiControlSet(LI_CONTROL_DEBUG, LtDonnee::Naturel(uint32_t(std::atoi(debug))));
    kit.LiControlSet(LI_CONTROL_10009, LtDonnee::Naturel(4064));
    kit.LiInstallModule("lidriver");
    kit.LiModulesInitialise();
    kit.LiControlSet(LI_CONTROL_DRIVER_MODE, LtDonnee::Switch(1));
    static const char* const modules[] = {
        "lidrvwin", "limemman", "liview",   "ligeom",   "lixform",  "lipoly",   "lishader", "lirenwir", "lishslte",
        "lirenstd", "lirenadv", "lidrvlwi", "lidrvbmp", "lidrvtif", "lidrvtga", "ligeoout", "ligeops",  "liphoto",
        "liscrbuf", "licolour", "liinterp", "mwbase",   "mwbrep",   "mwvisi",   "mwv5axis", "mwmulti",  "mwrapid",
        "mwsldops", "mwutil",   "liogldrv", "mwopengl", "mwprofl",  "mwvturn",  "mwclash"};
    for (const char* m : modules) kit.LiInstallModule(m);
    s = kit.LiModulesInitialise();
    // The kit of our own has no script interpreter whose names would be registered.
    return int(s);
}

int MWFuncsLib::ArreteKit()
{
    LiKit& kit = Kit();
    // The kit was given the messages file through a control, so the kit stops first and the file
    // is closed afterwards.
    const LtStatus s = kit.LiSystemTerminate();
    if (m_fichierMessages) kit.LiFileClose(m_fichierMessages);
    m_fichierMessages = nullptr;
    return int(s);
}

int MWFuncsLib::Initialise()
{
    Instance = this;
    // An existing display means that the kit is already running: a further call resets the stock
    // count and reuses the rest. When DemarreKit fails no display is made, so the next call tries
    // the start again.
    if (m_pDisplay) {
        m_nBruts = 0;
        return 0;
    }
    m_listeSession = nullptr;
    const int s = DemarreKit();
    if (s != 0) return s;
    LiKit& kit = Kit();
    // MWDisplay looks up its driver in its constructor, so it can be made only once the kit and
    // its modules have started.
    m_pDisplay = std::make_unique<MWDisplay>();
    m_pRendu = std::make_unique<MWRender>();
    m_pRendu->InitMateriaux();
    kit.LiControlSet(LI_CONTROL_VI_580022, LtDonnee::Booleen(true));
    kit.LiControlSet(LI_CONTROL_VI_58001C, LtDonnee::Booleen(true));
    // The callback in force is read before ours replaces it; afterwards it could no longer be had
    // from the kit.
    m_diagnosticPrecedent = kit.LiCallBackGet(LI_CALL_DIAGNOSTIC);
    kit.LiCallBackSet(LI_CALL_DIAGNOSTIC, reinterpret_cast<LtRappel>(&MWFuncsLib::CallBackDiagnostic));
    if (NCGamme* gamme = GetGammeCourante())
        if (NCComparParam* c = gamme->GetComparParam()) DefinitCouleursComparaison(*c);
    DefinitFond();
    DefinitLumieres();
    kit.LiControlSet(LI_CONTROL_OGL_MODE, LtDonnee::Enum(2));
    kit.LiControlSet(LI_CONTROL_OGL_740003, LtDonnee::Booleen(false));
    return 0;
}

int MWFuncsLib::DefinitFond()
{
    LiKit& kit = Kit();
    m_fond = kit.LiShaderCreate(LI_SHADER_CLASS_BACKGROUND, "plain");
    kit.LiShaderSetColour(m_fond, LtCouleur{0.1f, 0.0f, 0.3f});
    kit.LiBackgroundSet(m_fond);
    return 0;
}

int MWFuncsLib::DefinitLumieres()
{
    LiKit& kit = Kit();
    // The former list goes first, so calling this again replaces the lights.
    if (m_lumieres) kit.LiShaderReferenceDestroy(m_lumieres, 1);
    LtShader ambiante = kit.LiShaderCreate(LI_SHADER_CLASS_LIGHT, "ambient");
    kit.LiShaderSetArg(ambiante, "intensity", LtDonnee::Flottant(0.2f));
    LtShader oeil = kit.LiShaderCreate(LI_SHADER_CLASS_LIGHT, "eye");
    kit.LiShaderSetArg(oeil, "intensity", LtDonnee::Flottant(0.7f));
    const LtShader liste[2] = {ambiante, oeil};
    m_lumieres = kit.LiShaderListCreate(2, liste);
    return int(kit.LiLightListSet(m_lumieres));
}

int MWFuncsLib::Termine()
{
    LiKit& kit = Kit();
    // What is held in the kit is released while the kit still runs, which is why ArreteKit comes
    // last. Released handles become null so that a second call does not release them again.
    if (m_lumieres) kit.LiShaderReferenceDestroy(m_lumieres, 1);
    m_lumieres = nullptr;
    if (m_fond) kit.LiShaderDestroy(m_fond);
    m_fond = nullptr;
    LibereCouleursComparaison();
    m_pRendu.reset();
    m_pDisplay.reset();
    LibereCorps();
    const int s = ArreteKit();
    if (s != 0) Ligne(1952);
    return s;
}

int MWFuncsLib::CallBackDiagnostic(uint32_t severite, int numero, int, const char* texte, const void*)
{
    // The kit calls a static function without saying which library it is for, so the target is
    // Instance, or the shared library when none is registered.
    MWFuncsLib* b = Instance ? Instance : &GetMWFuncsLib();
    b->m_nDernierDiagnostic = numero;
    // Either contact raises m_bAbandon, which keeps CoupeMouvement from driving the tool body
    // after its rapid copy and makes the clash cuts return code 2. The two flags below remember
    // what touched, for NoteContacts.
    if (numero == LI_DIAG_CONTACT || numero == LI_DIAG_CONTACT_PORTE_OUTIL) b->m_bAbandon = true;
    if (numero == LI_DIAG_CONTACT) b->m_bContactOutil = true;
    if (numero == LI_DIAG_CONTACT_PORTE_OUTIL) b->m_bContactPorteOutil = true;
    const CString detail = texte && *texte ? CString(" (") + texte + ")" : CString();
    // Lack of memory is an error and the cell budget just a warning, both with the kit's text
    // added. Of the other numbers, 446 is an error whatever its severity, while 102, 449, 1299 and
    // 1300 write nothing here even with the error bit set.
    if (numero == LI_DIAG_MEMOIRE) {
        b->ErreurRun().SetErreur(
            GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::KIT_SANS_PLACE) +
            detail);
    } else if (numero == LI_DIAG_CELLULE_BUDGET) {
        b->ErreurRun().SetWarning(
            GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::KIT_CELLULES_AGRANDIES) +
            detail);
    } else if (numero == 446 ||
               ((severite & LI_DIAG_ERREUR) && numero != 102 && numero != 449 && numero != 1299 && numero != 1300)) {
        b->ErreurRun().SetErreur(
            GetMessage(3, MsgEchecsMoteur::GROUPE, MsgEchecsMoteur::RUBRIQUE, MsgEchecsMoteur::ECHEC));
    }
    return 0;
}

void MWFuncsLib::RazDiagnostic()
{
    // Both cutting methods call this before they drive a tool, so the flags read afterwards speak
    // of that cut alone.
    m_nDernierDiagnostic = 0;
    m_bAbandon = false;
    m_bContactOutil = m_bContactPorteOutil = false;
}

void MWFuncsLib::NoteContacts(NCAlerteParam& a) const
{
    typedef NCAlerteParam P;
    // A holder contact is noted whenever the holder check is on. A contact of the tool itself
    // needs its own check and is left out once a rapid has been detected, so the order in which
    // detections are set matters.
    if (m_bContactPorteOutil && a.IsControleAttachement()) a.SetDetection(P::DETECTION_ATTACHEMENT, true);
    if (m_bContactOutil && a.IsControleNonCoupant() && !a.IsDetection(P::DETECTION_RAPIDE))
        a.SetDetection(P::DETECTION_NON_COUPANT, true);
}

void MWFuncsLib::InstalleCallBacksKit()
{
    LiKit& kit = Kit();
    // The three polygon callbacks create, fill and empty pieces of the current object, so that
    // object must be set before LiViUpdatePolygons is called.
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_CREATE, reinterpret_cast<LtRappel>(&PolyCree));
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_UPDATE, reinterpret_cast<LtRappel>(&PolyMet));
    kit.LiCallBackSet(LI_CALL_VI_POLY_LIST_DESTROY, reinterpret_cast<LtRappel>(&PolyDetruit));
    kit.LiCallBackSet(LI_CALL_DRIVER_CHECK_INTERRUPT, reinterpret_cast<LtRappel>(&PasInterruption));
}

// Run tables.

void MWFuncsLib::LibereTables()
{
    // Forgets the tables without destroying a kit reference: the references also hang in the stock
    // list, which LibereCorps releases through the session list.
    m_bruts.clear();
    m_tours.clear();
    m_referencesBruts.clear();
    m_nBruts = 0;
}

void MWFuncsLib::AlloueBruts(int n)
{
    // The former tables are cleared, then all three get the same size, so an index below m_nBruts
    // is valid in each. A negative n gives empty tables.
    LibereTables();
    m_nBruts = std::max(0, n);
    m_bruts.assign(size_t(m_nBruts), nullptr);
    m_tours.assign(size_t(m_nBruts), nullptr);
    m_referencesBruts.assign(size_t(m_nBruts), nullptr);
}

bool MWFuncsLib::SetBrut(int i, LtPrimitive solide)
{
    if (i < 0 || i >= m_nBruts) return false;
    LiKit& kit = Kit();
    // The primitive is read back from its new reference, and that reference is kept by index and
    // appended to the stock list. The append may return a new head, hence the assignment.
    // AlloueBruts must have made room first.
    LtReference r = kit.LiPrimitiveReferenceCreate(solide);
    m_referencesBruts[size_t(i)] = r;
    m_bruts[size_t(i)] = kit.LiPrimitiveReferenceGetPrimitive(r);
    m_listeBruts = kit.LiPrimitiveReferenceAppend(m_listeBruts, r);
    return true;
}

bool MWFuncsLib::AllouePieces(int n)
{
    // The slots start null and SetPiece fills them; a negative n counts as 0.
    m_pieces.assign(size_t(std::max(0, n)), nullptr);
    m_nPieces = std::max(0, n);
    return true;
}

bool MWFuncsLib::SetPiece(int i, LtPrimitive solide)
{
    if (i < 0 || i >= m_nPieces) return false;
    LiKit& kit = Kit();
    // Parts take the same way as stocks, with a list of their own but no table of references.
    LtReference r = kit.LiPrimitiveReferenceCreate(solide);
    m_listePieces = kit.LiPrimitiveReferenceAppend(m_listePieces, r);
    m_pieces[size_t(i)] = kit.LiPrimitiveReferenceGetPrimitive(r);
    return true;
}

void MWFuncsLib::ConstruitListeSession()
{
    LiKit& kit = Kit();
    // Stocks come first, then parts, so both lists must be filled before this call. From here on
    // their references belong to the session list and are released with it.
    if (m_nBruts != 0) m_listeSession = kit.LiPrimitiveReferenceAppend(m_listeSession, m_listeBruts);
    if (m_nPieces != 0) m_listeSession = kit.LiPrimitiveReferenceAppend(m_listeSession, m_listePieces);
}

void MWFuncsLib::LibereCorps()
{
    LiKit& kit = Kit();
    // The cut lists and tool bodies go before the session list, and the tools are deselected
    // before they are emptied.
    m_listesCoupe.clear();
    if (m_pOutils) {
        m_pOutils->DeselectionneTous();
        m_pOutils->Vide();
    }
    LibereTables();
    m_pieces.clear();
    m_nPieces = 0;
    // Stocks and parts were joined into this list, so destroying it covers them and their own
    // heads are merely forgotten. After GardeCorps the list is null, which spares bodies that a
    // live session still draws.
    if (m_listeSession) kit.LiPrimitiveReferenceDestroy(m_listeSession, 1);
    m_listeSession = nullptr;
    m_listeBruts = nullptr;
    m_listePieces = nullptr;
}

// Boxes and placement.

int MWFuncsLib::SetBoite(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax, int drapeau)
{
    // The flag of the latest call also decides which box GetBoite, GetBoiteBrut and CreeSession
    // work with.
    m_nRegion = drapeau;
    const double v[6] = {xmin, ymin, zmin, xmax, ymax, zmax};
    if (drapeau == 1) {
        std::copy(v, v + 6, m_boiteInteret);
        return 0;
    }
    std::copy(v, v + 6, m_boiteBrut);
    // The stock box is expected before AlloueBruts: once the tables exist, the new values are
    // stored but the result is 2.
    if (!m_bruts.empty()) {
        Ligne(1028);
        return 2;
    }
    return 0;
}

void MWFuncsLib::GetBoiteBrut(double boite[6]) const
{
    // Whatever the name says, the region of interest is given while that is the active box.
    const double* b = m_nRegion == 1 ? m_boiteInteret : m_boiteBrut;
    std::copy(b, b + 6, boite);
}

void MWFuncsLib::SetBoiteInteret(const NCVecteur3D& min, const NCVecteur3D& max)
{
    m_nRegion = 1;
    const double v[6] = {min.x, min.y, min.z, max.x, max.y, max.z};
    std::copy(v, v + 6, m_boiteInteret);
}

NCBoite3D MWFuncsLib::GetBoite() const
{
    const double* b = m_nRegion == 1 ? m_boiteInteret : m_boiteBrut;
    NCBoite3D boite;
    boite.m_Min = NCVecteur3D(float(b[0]), float(b[1]), float(b[2]));
    boite.m_Max = NCVecteur3D(float(b[3]), float(b[4]), float(b[5]));
    return boite;
}

void MWFuncsLib::PlaceBrut(int i, NCAttributMep* brut, int j, NCAttributMep* piece)
{
    if (i < 0 || i >= m_nBruts || j < 0 || j >= m_nPieces || !brut || !piece) return;
    // The pair is remembered because AppliqueComparaisonVisicut and EffaceComparaison work on the
    // pair placed last.
    m_nBrutCourant = i;
    m_nPieceCourante = j;
    // The stock's frame seen from the part: with neither of them rotated, a part at x = 100 and a
    // stock at x = 130 put the stock at x = 30. This inverse holds for orthonormal frames, so the
    // part's frame may not be scaled.
    const NCRepere3D R = piece->GetRepereGlobal().InverseOrthonorme() * brut->GetRepereGlobal();
    const NCRepere3D E;
    m_repereCourant = (R * E).InverseOrthonorme() * R;
    PlaceCorps(m_bruts[size_t(i)], R);
}

void MWFuncsLib::ResetBruts()
{
    for (LtPrimitive b : m_bruts)
        if (b) Kit().LiViSolidReset(b);
}

void MWFuncsLib::GetRepereBrut(NCRepere3D& repere, int i) const
{
    // The default frame is set first, so a missing list, an index out of range or an empty entry
    // still leaves the caller a defined value.
    repere = NCRepere3D();
    if (!m_pAttributsBrut || i < 0 || i >= int(m_pAttributsBrut->GetNombre())) return;
    NCAttributBrut* a = *m_pAttributsBrut->Element(UINT(i));
    if (a) repere = a->GetRepereGlobal();
}

// Section materials.

LtMaterial MWFuncsLib::AjouteMateriauSection(const NCCouleur& couleur)
{
    LtMaterial m = CreeMateriauCouleur(couleur);
    m_materiauxSection.push_back(m);
    return m;
}

bool MWFuncsLib::ChercheMateriauSection(LtMaterial materiau, int& position) const
{
    // position is written on a match only; otherwise the caller's value stays as it was.
    for (size_t i = 0; i < m_materiauxSection.size(); ++i)
        if (m_materiauxSection[i] == materiau) {
            position = int(i);
            return true;
        }
    return false;
}

// Display.

void MWFuncsLib::AttendsRafraichissement()
{
    // Looks at the kit without installing one. A null kit or one of another type fails the cast,
    // and then there is no deferred work to wait for.
    LiKit* kit = m_pKit ? m_pKit : LiKitCourant();
    if (auto* dexel = dynamic_cast<NCKitDexel*>(kit)) dexel->AttendsMiseAJour();
}

void MWFuncsLib::SetObjetCourant(NCObjetLw* objet)
{
    // A deferred refresh changes m_pObjetCourant while it runs, so it has to end before the field
    // is written. GetObjetCourant waits for the same reason before reading it.
    AttendsRafraichissement();
    m_pObjetCourant = objet;
}

NCObjetLw* MWFuncsLib::GetObjetCourant()
{
    AttendsRafraichissement();
    return m_pObjetCourant;
}

void MWFuncsLib::RafraichitBruts(bool differe)
{
    // An earlier deferred refresh ends before the objects are listed, so two refreshes do not work
    // on the same bodies.
    AttendsRafraichissement();
    if (!m_pObjetsLw) return;
    LiKit& kit = Kit();
    std::vector<NCObjetLw*> objets;
    for (UINT i = 0; i < m_pObjetsLw->GetNombre(); ++i)
        if (NCObjetLw* o = *m_pObjetsLw->Element(i)) objets.push_back(o);
    // Only the pieces of the blocks that changed are rewritten, each with its own box.
    const auto rafraichit = [this, &kit](const std::vector<NCObjetLw*>& liste) {
        // Each object is current during its own update, because the polygon callbacks write into
        // the current one. The former object is put back at the end, and the boxes are recomputed
        // once the pieces are new.
        NCObjetLw* courant = m_pObjetCourant;
        for (NCObjetLw* o : liste) {
            o->Verrouille();
            m_pObjetCourant = o;
            kit.LiViUpdatePolygons(static_cast<LtPrimitive>(o->GetCorps()), 1);
            o->MetAJourBoitePieces();
            o->Deverrouille();
        }
        m_pObjetCourant = courant;
    };
    // Deferring needs the caller's request, an NCKitDexel and at least one object; otherwise the
    // refresh is done at once.
    auto* dexel = differe ? dynamic_cast<NCKitDexel*>(&kit) : nullptr;
    bool prepares = dexel && !objets.empty();
    for (NCObjetLw* o : objets)
        if (prepares && !dexel->PrepareMiseAJour(static_cast<LtPrimitive>(o->GetCorps()))) prepares = false;
    // The solids prepared before one that could not be are refreshed here all the same.
    if (!prepares) {
        rafraichit(objets);
        return;
    }
    // The closure owns a copy of the list but holds plain pointers to the objects and to this
    // library, so these must live until AttendsRafraichissement has returned.
    dexel->Differe([rafraichit, objets] { rafraichit(objets); });
}

int MWFuncsLib::CreeVue(const float matrice[16])
{
    LiKit& kit = Kit();
    // The active view is noted before the new one is made, so that RestaureVue can put it back.
    // The resolution comes from the display, and without a display the result is 2.
    m_vuePrecedente = kit.LiViewGet();
    m_vue = kit.LiViewCreate();
    if (!m_vue || !m_pDisplay) return 2;
    int l = 0, h = 0;
    m_pDisplay->GetTaille(l, h);
    kit.LiViewSetOpenGLMatrices(m_vue, 0, matrice);
    kit.LiViewSetResolution(m_vue, l, h, 1.0);
    kit.LiViewSet(m_vue);
    return 0;
}

int MWFuncsLib::CreeVueRepere(const NCRepere3D& repere)
{
    float m[16];
    // Filled column by column: column j starts at m[4 * j], so the frame's fourth column lands in
    // m[12] to m[14]. The last row, at 3, 7, 11 and 15, becomes 0, 0, 0, 1.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 3; ++i) m[4 * j + i] = repere.GetValeur(i + 1, j + 1);
    m[3] = m[7] = m[11] = 0.0f;
    m[15] = 1.0f;
    return CreeVue(m);
}

void MWFuncsLib::RestaureVue()
{
    if (!m_vue) return;
    LiKit& kit = Kit();
    // The former view becomes active before the temporary one is destroyed, so the kit is not left
    // with a destroyed view as its active one.
    kit.LiViewSet(m_vuePrecedente);
    kit.LiViewDestroy(m_vue);
    m_vue = nullptr;
}

int MWFuncsLib::SetModeRendu(int id)
{
    if (!m_pDisplay) return 2;
    m_pDisplay->SetModeRendu(id);
    return m_pDisplay->Rend();
}

int MWFuncsLib::AttacheFenetre(void* fenetre)
{
    if (!m_pDisplay) return 2;
    return m_pDisplay->AjouteFenetre(fenetre);
}

// Sessions.

int MWFuncsLib::CreeSession(int mode)
{
    LiKit& kit = Kit();
    m_nModeSession = mode;
    if (m_nRegion == 1) {
        const double* b = m_boiteInteret;
        LtBornes bornes;
        // The kit wants min and max in turn for each axis, while the box holds its low corner and
        // then its high one: (0, 0, 0) to (10, 20, 30) becomes 0, 10, 0, 20, 0, 30.
        const float v[6] = {float(b[0]), float(b[3]), float(b[1]), float(b[4]), float(b[2]), float(b[5])};
        std::copy(v, v + 6, bornes.v);
        kit.LiRegionOfInterestSet(1, &bornes);
    } else {
        kit.LiRegionOfInterestSet(0, nullptr);
    }
    // ConstruitListeSession must have run before: a session cannot be made over an empty list.
    if (!m_listeSession) {
        Ligne(1289);
        return 2;
    }
    NCGamme* gamme = GetGammeCourante();
    const NCAffichageParam* affichage = gamme ? gamme->GetAffichageParam() : nullptr;
    const bool volumes = affichage && affichage->IsCalculVolume();
    // Mode 1 makes the session that uses lathes, mode 3 leaves the display's renderer alone, and
    // other values take the last branch, the one that can have views beside its main session.
    if (mode == 1) {
        if (m_pDisplay) m_pDisplay->SetModeRendu(0x580002);
        m_sessionVi = kit.LiMachiningSessionCreate(m_listeSession, 1);
        if (!m_sessionVi) {
            Ligne(1304);
            return 2;
        }
        kit.LiControlSet(LI_CONTROL_VI_VOLUMES, LtDonnee::Booleen(volumes));
        CreeTours();
    } else if (mode == 3) {
        // The choice about volumes is given twice in this mode: as a hint before the session is
        // created and as a control once it exists.
        kit.LiMuSessionHintSet(LI_MU_HINT_VOLUMES, LtDonnee::Booleen(volumes));
        m_sessionMu = kit.LiMachiningSessionCreate(m_listeSession, 3);
        if (!m_sessionMu) {
            Ligne(1361);
            return 2;
        }
        kit.LiControlSet(LI_CONTROL_MU_CALCULATE_VOLUMES, LtDonnee::Booleen(volumes));
    } else {
        if (m_pDisplay) m_pDisplay->SetModeRendu(0x590001);
        int resolution = 1000;
        if (m_nRegion != 1 && gamme) {
            // The integer part of the tolerance picks the resolution: 2.7 gives case 2, hence
            // 2000, while 5 falls back to 1000. A region of interest keeps 1000 in any case.
            switch (int(gamme->GetTolerance().m_fDellow)) {
            case 2: resolution = 2000; break;
            case 3: resolution = 3000; break;
            case 4: resolution = 4000; break;
            default: resolution = 1000;
            }
        }
        kit.LiControlSet(LI_CONTROL_RV_RESOLUTION, LtDonnee::Naturel(uint32_t(resolution)));
        kit.LiControlSet(LI_CONTROL_RV_VOLUMES, LtDonnee::Switch(volumes ? 1 : 0));
        if (m_bNouvelleVue) {
            // The request for a new view is used up here. The session joins the views and leaves
            // m_sessionRv in place, and m_sessionCorps notes which session was made over the
            // current bodies.
            m_bNouvelleVue = false;
            if (!AjouteSessionVue()) return 2;
            m_sessionCorps = m_sessionsVues.back();
        } else {
            m_sessionRv = kit.LiMachiningSessionCreate(m_listeSession, 2);
            if (!m_sessionRv) {
                Ligne(1429);
                return 2;
            }
            m_sessionCorps = m_sessionRv;
        }
    }
    // The default viewpoint is worked out from the stock box, so with a region of interest the
    // present view is kept.
    if (m_nRegion == 1) return 0;
    const double* b = m_boiteBrut;
    const LtPoint centre{(b[0] + b[3]) / 2, (b[1] + b[4]) / 2, (b[2] + b[5]) / 2};
    const LtPoint oeil{1.5 * b[3] - 0.4 * b[0], 1.5 * b[4] - 0.5 * b[1], 1.5 * b[5] - 0.5 * b[2]};
    kit.LiViewSetPinhole(nullptr, oeil, centre, LtPoint{0, 0, 1}, LI_PROJ_PERSPECTIVE, 50.0);
    return 0;
}

int MWFuncsLib::DetruitSession()
{
    LiKit& kit = Kit();
    LtStatus s = LI_OK;
    // Ending the main session ends its views as well. A session is destroyed before the bodies
    // kept for it, and the list still in m_listeSession goes last, in LibereCorps below.
    if (m_sessionRv && !m_bNouvelleVue) {
        s = kit.LiMachiningSessionDestroy(m_sessionRv);
        LibereCorpsGardes(m_sessionRv);
        if (m_sessionCorps == m_sessionRv) m_sessionCorps = nullptr;
        m_sessionRv = nullptr;
        DetruitSessionsVues();
    } else if (m_sessionRv) {
        // A new view's run builds bodies of its own: the live sessions keep drawing theirs.
        GardeCorps();
    } else if (m_sessionVi) {
        kit.LiControlSet(LI_CONTROL_RV_VOLUMES, LtDonnee::Switch(0));
        kit.LiControlSet(LI_CONTROL_VI_VOLUMES, LtDonnee::Booleen(false));
        s = kit.LiMachiningSessionDestroy(m_sessionVi);
        m_sessionVi = nullptr;
    } else if (m_sessionMu) {
        kit.LiControlSet(LI_CONTROL_MU_CALCULATE_VOLUMES, LtDonnee::Booleen(false));
        s = kit.LiMachiningSessionDestroy(m_sessionMu);
        m_sessionMu = nullptr;
    }
    LibereCorps();
    if (s != LI_OK) {
        Ligne(1154);
        return int(s);
    }
    return 0;
}

void MWFuncsLib::ActiveSession()
{
    // Takes the view session made over the current bodies, else the main session, else the one of
    // mode 1 or mode 3. While a new view is being asked for, the newest view goes before the main
    // session. With no session at all the kit's choice is left alone.
    LiKit& kit = Kit();
    // A view's run machines the session made over its bodies, not the main one.
    if (m_sessionCorps && m_sessionCorps != m_sessionRv && !m_bNouvelleVue)
        kit.LiMachiningSessionSet(m_sessionCorps);
    else if (m_sessionRv || (m_bNouvelleVue && !m_sessionsVues.empty()))
        kit.LiMachiningSessionSet(m_bNouvelleVue && !m_sessionsVues.empty() ? m_sessionsVues.back() : m_sessionRv);
    else if (m_sessionVi)
        kit.LiMachiningSessionSet(m_sessionVi);
    else if (m_sessionMu)
        kit.LiMachiningSessionSet(m_sessionMu);
}

void MWFuncsLib::ActiveSessionRapide()
{
    if (m_sessionRv) Kit().LiMachiningSessionSet(m_sessionRv);
}

bool MWFuncsLib::AjouteSessionVue()
{
    // The view gets a mode 2 session over the present list, so the bodies of its run must already
    // be in m_listeSession.
    LtSession s = Kit().LiMachiningSessionCreate(m_listeSession, 2);
    if (!s) return false;
    m_sessionsVues.push_back(s);
    return true;
}

void MWFuncsLib::ActiveSessionVue(int i)
{
    if (i >= 0 && i < int(m_sessionsVues.size()) && m_sessionsVues[size_t(i)])
        Kit().LiMachiningSessionSet(m_sessionsVues[size_t(i)]);
}

bool MWFuncsLib::DetruitSessionVue(int i)
{
    // An index past the end is refused, while a negative one stands for all the views.
    if (i >= int(m_sessionsVues.size())) return false;
    LiKit& kit = Kit();
    const auto detruit = [&](LtSession s) {
        if (!s) return;
        kit.LiMachiningSessionDestroy(s);
        LibereCorpsGardes(s);
        // m_sessionCorps may not go on naming a destroyed session, or ActiveSession would hand it
        // back to the kit.
        if (m_sessionCorps == s) m_sessionCorps = nullptr;
    };
    if (i >= 0) {
        detruit(m_sessionsVues[size_t(i)]);
        m_sessionsVues.erase(m_sessionsVues.begin() + i);
        return true;
    }
    for (LtSession s : m_sessionsVues) detruit(s);
    m_sessionsVues.clear();
    return true;
}

void MWFuncsLib::GardeCorps()
{
    if (!m_listeSession || !m_sessionCorps) return;
    // Ownership of the list passes to this pair, so LibereCorps finds nothing to destroy and the
    // bodies live until LibereCorpsGardes is called with the same session.
    m_corpsGardes.emplace_back(m_sessionCorps, m_listeSession);
    m_listeSession = nullptr;
    m_sessionCorps = nullptr;
}

void MWFuncsLib::LibereCorpsGardes(LtSession session)
{
    // The walk goes on after a match, so a session with several kept lists has them all released.
    // erase returns the next position, which is why the iterator is not advanced in that case.
    for (auto i = m_corpsGardes.begin(); i != m_corpsGardes.end();) {
        if (i->first != session) {
            ++i;
            continue;
        }
        Kit().LiPrimitiveReferenceDestroy(i->second, 1);
        i = m_corpsGardes.erase(i);
    }
}

void MWFuncsLib::SetVueLocale(const NCVecteur3D& min, const NCVecteur3D& max)
{
    m_bVueLocale = true;
    m_coinsVueLocale[0] = min;
    m_coinsVueLocale[1] = max;
}

void MWFuncsLib::GetCoinsVueLocale(NCVecteur3D& min, NCVecteur3D& max) const
{
    min = m_coinsVueLocale[0];
    max = m_coinsVueLocale[1];
}

void MWFuncsLib::RafraichitVue(int n)
{
    // A negative n stands for the main session; other values are indexes of views.
    if (n < 0)
        ActiveSessionRapide();
    else
        ActiveSessionVue(n);
}

bool MWFuncsLib::LibereVueLocale(int i)
{
    // Negative indexes are stopped here because DetruitSessionVue would take them as an order to
    // destroy all the views.
    if (i < 0 || !DetruitSessionVue(i)) return false;
    // Both flags are lowered once the last view is gone; while others remain, the local view stays
    // on.
    if (m_sessionsVues.empty()) {
        m_bVueLocale = false;
        m_bNouvelleVue = false;
    }
    return true;
}

void MWFuncsLib::LibereVuesLocales()
{
    DetruitSessionsVues();
    m_bVueLocale = false;
    m_bNouvelleVue = false;
}

void MWFuncsLib::DetruitSessionsVues()
{
    DetruitSessionVue(-1);
    m_sessionsVues.clear();
}

void MWFuncsLib::CreeTours()
{
    LiKit& kit = Kit();
    for (int i = 0; i < m_nBruts; ++i) {
        // The reference serves to create the lathe and is then destroyed with 0, which leaves the
        // stock to the session. The lathe stays stopped until a turning cut starts it.
        LtReference r = kit.LiPrimitiveReferenceCreate(m_bruts[size_t(i)]);
        m_tours[size_t(i)] = kit.LiViLatheCreate(r);
        kit.LiPrimitiveReferenceDestroy(r, 0);
        kit.LiViLatheStop(m_tours[size_t(i)]);
        // A stock without a state keeps the axes its lathe was created with.
        if (!m_pAttributsBrut || i >= int(m_pAttributsBrut->GetNombre())) continue;
        NCAttributBrut* a = *m_pAttributsBrut->Element(UINT(i));
        if (!a) continue;
        // The inverse frame gives the global origin and axes as seen from the stock. Origin
        // components under the tolerance, such as 0.000004, are set to exactly 0 below.
        const NCRepere3D G = a->GetRepereGlobal().Inverse();
        NCVecteur3D o = G.GetOrigine();
        if (std::fabs(o.x) < TOLERANCE) o.x = 0;
        if (std::fabs(o.y) < TOLERANCE) o.y = 0;
        if (std::fabs(o.z) < TOLERANCE) o.z = 0;
        const NCVecteur3D z = G.GetAxeZ(), x = G.GetAxeX();
        // z x (x x z) is the part of x at right angles to z, so the radial direction stays
        // perpendicular to the axis even when the frame is slightly skewed.
        const NCVecteur3D radial = z.ProduitVectoriel(x.ProduitVectoriel(z));
        kit.LiViLatheSetAxes(m_tours[size_t(i)], Point(o), Point(z), Point(radial));
    }
}

void MWFuncsLib::AjusteTour(int i, const NCRepere3D& broche, NCRepere3D& placement)
{
    // Set before the index is checked, so the caller gets the placement even where there is no
    // lathe.
    placement = broche.Inverse();
    if (i < 0 || i >= int(m_tours.size())) return;
    LiKit& kit = Kit();
    LtPoint o, a, r;
    kit.LiViLatheGetAxes(m_tours[size_t(i)], o, a, r);
    const NCVecteur3D origine = broche.GetOrigine(), z = broche.GetAxeZ();
    const NCVecteur3D radial = z.ProduitVectoriel(broche.GetAxeX().ProduitVectoriel(z));
    // The lathe's present axes are compared first, so a spindle that has not moved costs neither a
    // ChangeTournage nor new axes at each turning step.
    const bool egal = NCVecteur3D(float(o.x), float(o.y), float(o.z)).EgalAvecTolerance(origine, TOLERANCE) &&
                      NCVecteur3D(float(a.x), float(a.y), float(a.z)).EgalAvecTolerance(z, TOLERANCE) &&
                      NCVecteur3D(float(r.x), float(r.y), float(r.z)).EgalAvecTolerance(radial, TOLERANCE);
    if (egal) return;
    // The tools are told of the change while the lathe still has its former axes; the new ones
    // follow.
    m_pOutils->ChangeTournage(i);
    kit.LiViLatheSetAxes(m_tours[size_t(i)], Point(origine), Point(z), Point(radial));
}

int MWFuncsLib::AjouteCorpsScene(LtPrimitive solide)
{
    if (!solide) return 2;
    LiKit& kit = Kit();
    LtReference r = kit.LiPrimitiveReferenceCreate(solide);
    if (!r) return 2;
    m_listeScene = kit.LiPrimitiveReferenceAppend(m_listeScene, r);
    return 0;
}

namespace {

// Bounds hold min and max in turn for X, Y and Z. The first box must overwrite the initial zeros:
// merged with them, a box from 5 to 10 would come out as 0 to 10.
void FusionneBornes(float bornes[6], const LtBornes& b, bool premier)
{
    for (int k = 0; k < 3; ++k) {
        bornes[2 * k] = premier ? b.v[2 * k] : std::min(bornes[2 * k], b.v[2 * k]);
        bornes[2 * k + 1] = premier ? b.v[2 * k + 1] : std::max(bornes[2 * k + 1], b.v[2 * k + 1]);
    }
}

} // namespace

int MWFuncsLib::CreeSessionScene()
{
    LiKit& kit = Kit();
    bool ferme = false, ouvert = false, premier = true;
    float bornes[6] = {0, 0, 0, 0, 0, 0};
    for (LtReference r = m_listeScene; r; r = kit.LiPrimitiveReferenceNext(r)) {
        LtPrimitive p = kit.LiPrimitiveReferenceGetPrimitive(r);
        // Type 1 bodies alone count here. Closed and open ones are told apart because the open
        // ones are taken out of the list before the session is made.
        if (!p || kit.LiPrimitiveGetSolidType(p) != 1) continue;
        if (kit.LiPrimitiveGetSolidClosure(p))
            ferme = true;
        else
            ouvert = true;
        LtBornes b;
        kit.LiPrimitiveGetSolidBounds(p, b);
        FusionneBornes(bornes, b, premier);
        premier = false;
    }
    // There are solids and all of them are open, so the list would end up without one. A closed
    // box around their merged bounds joins it: for a single open solid from 0 to 10, a box from 0
    // to 10 is what remains.
    if (!ferme && !premier) {
        LtBornes b;
        std::copy(bornes, bornes + 6, b.v);
        m_boiteScene = kit.LiPrimitiveCreateBoxSolid(b, 1);
        if (m_boiteScene)
            m_listeScene = kit.LiPrimitiveReferenceAppend(m_listeScene, kit.LiPrimitiveReferenceCreate(m_boiteScene));
    }
    // A removal changes the list being walked, so the search starts again from the head and ends
    // when a pass finds no open solid. The helper box is recognised by its pointer and kept.
    for (bool encore = ouvert; encore;) {
        encore = false;
        for (LtReference r = m_listeScene; r; r = kit.LiPrimitiveReferenceNext(r)) {
            LtPrimitive p = kit.LiPrimitiveReferenceGetPrimitive(r);
            if (p && p != m_boiteScene && kit.LiPrimitiveGetSolidType(p) == 1 && !kit.LiPrimitiveGetSolidClosure(p)) {
                m_listeScene = kit.LiPrimitiveReferenceRemove(m_listeScene, p);
                encore = true;
                break;
            }
        }
    }
    if (!m_listeScene) return 2;
    m_sessionScene = kit.LiMachiningSessionCreate(m_listeScene, m_nTypeSessionScene);
    if (!m_sessionScene) return 2;
    for (LtReference r = m_listeScene; r; r = kit.LiPrimitiveReferenceNext(r)) {
        LtPrimitive p = kit.LiPrimitiveReferenceGetPrimitive(r);
        // The helper box is there for the session's sake, so it alone is hidden.
        if (p) kit.LiViSolidSetVisibility(p, p != m_boiteScene);
    }
    return 0;
}

int MWFuncsLib::DetruitSessionScene()
{
    LiKit& kit = Kit();
    // The session goes first, then its solids, then the references. These are destroyed with 0
    // because the solids have already been destroyed one by one.
    if (m_sessionScene) kit.LiMachiningSessionDestroy(m_sessionScene);
    m_sessionScene = nullptr;
    for (LtReference r = m_listeScene; r; r = kit.LiPrimitiveReferenceNext(r)) {
        LtPrimitive p = kit.LiPrimitiveReferenceGetPrimitive(r);
        if (p && kit.LiPrimitiveGetSolidType(p) == 1) kit.LiPrimitiveDestroy(p);
    }
    if (m_listeScene) kit.LiPrimitiveReferenceDestroy(m_listeScene, 0);
    m_listeScene = nullptr;
    m_boiteScene = nullptr;
    return 0;
}

namespace {

// Counts type 1 solids in nombre and type 3 ones in autres, and merges the bounds of the former.
// Without a type 1 solid, bornes keeps the caller's values, so nombre has to be looked at first.
bool BoiteListe(LiKit& kit, LtReference liste, LtPrimitive exclu, int& nombre, int& autres, float bornes[6])
{
    bool premier = true;
    for (LtReference r = liste; r; r = kit.LiPrimitiveReferenceNext(r)) {
        LtPrimitive p = kit.LiPrimitiveReferenceGetPrimitive(r);
        if (!p || p == exclu) continue;
        const int type = kit.LiPrimitiveGetSolidType(p);
        if (type == 1) {
            ++nombre;
            LtBornes b;
            kit.LiPrimitiveGetSolidBounds(p, b);
            FusionneBornes(bornes, b, premier);
            premier = false;
        } else if (type == 3) {
            ++autres;
        }
    }
    return true;
}

} // namespace

bool MWFuncsLib::BoiteSession(int& nombre, int& autres, float bornes[6])
{
    nombre = autres = 0;
    // The counts are zeroed even when the answer is false, which is also the case when a mode 3
    // session is the only one open.
    if (!m_sessionVi && !m_sessionRv) return false;
    return BoiteListe(Kit(), m_listeSession, nullptr, nombre, autres, bornes);
}

bool MWFuncsLib::BoiteScene(int& nombre, int& autres, float bornes[6])
{
    nombre = autres = 0;
    if (!m_sessionScene) return false;
    // The helper box is left out, so the counts and bounds speak of the scene's own bodies.
    return BoiteListe(Kit(), m_listeScene, m_boiteScene, nombre, autres, bornes);
}

// Comparison.

bool MWFuncsLib::DefinitCouleursComparaison(NCComparParam& p)
{
    // Gives one colour more than DefinitComparaison has thresholds, since n thresholds bound n + 1
    // bands: mode 0 has 4 colours for 3 thresholds, and both sides shown have 10 for 9. The two
    // methods must be changed together.
    std::vector<NCCouleurBase> couleurs;
    auto couleur = [&](int i) { return p.GetCouleur(i).GetCouleurBase(); };
    NCCouleurBase tolerance;
    // Without preferences or a palette, the tolerance colour stays as its default constructor
    // leaves it.
    if (PreferencesCourantes && PreferencesCourantes->GetPalette())
        tolerance = PreferencesCourantes->GetPalette()->GetCouleur(34);
    const bool plus = p.IsAffichagePlus(), moins = p.IsAffichageMoins();
    if (p.GetMode() == 0) {
        couleurs = {couleur(9), tolerance, tolerance, couleur(0)};
    } else if (!plus && !moins) {
        couleurs = {tolerance, tolerance, tolerance};
    } else if (plus && !moins) {
        couleurs = {couleur(4), couleur(3), couleur(2), couleur(1), couleur(0)};
    } else if (moins && !plus) {
        couleurs = {couleur(9), couleur(8), couleur(7), couleur(6), couleur(5)};
    } else {
        for (int i = 9; i >= 0; --i) couleurs.push_back(couleur(i));
    }
    std::vector<float> rgb;
    for (const NCCouleurBase& c : couleurs) rgb.insert(rgb.end(), {c.GetRouge(), c.GetVert(), c.GetBleu()});
    // With the colours unchanged the existing materials are kept, so asking again for the same
    // comparison creates nothing in the kit.
    if (rgb == m_rgbComparaison && m_couleursComparaison.size() == couleurs.size()) {
        m_nCouleursComparaison = int(couleurs.size()) - 1;
        return true;
    }
    LibereCouleursComparaison();
    for (const NCCouleurBase& c : couleurs)
        m_couleursComparaison.push_back(CreeMateriau("metal", c.GetRouge(), c.GetVert(), c.GetBleu()));
    m_rgbComparaison = std::move(rgb);
    // This holds the number of thresholds, one less than the number of materials.
    m_nCouleursComparaison = int(couleurs.size()) - 1;
    return true;
}

void MWFuncsLib::DefinitComparaison(NCComparParam& p)
{
    DefinitCouleursComparaison(p);
    if (m_nCouleursComparaison == 0) return;
    // The sign of the step is dropped so that the thresholds rise: a step of -0.05 still gives
    // -0.05, 0, 0.05.
    const double t = std::fabs(double(p.GetPas()));
    const bool plus = p.IsAffichagePlus(), moins = p.IsAffichageMoins();
    std::vector<double> s;
    if (p.GetMode() == 0) {
        s = {-t, 0.0, t};
    } else if (!plus && !moins) {
        s = {-t, 0.0};
    } else if (plus && !moins) {
        for (int i : {4, 3, 2, 1}) s.push_back(p.GetBorne(i));
    } else if (moins && !plus) {
        for (int i : {9, 8, 7, 6}) s.push_back(p.GetBorne(i));
    } else {
        for (int i = 9; i >= 1; --i) s.push_back(p.GetBorne(i));
    }
    m_nSeuils = int(s.size());
    // The longest list has nine thresholds, so m_seuils must have room for nine.
    std::copy(s.begin(), s.end(), m_seuils);
}

void MWFuncsLib::LibereCouleursComparaison()
{
    for (LtMaterial m : m_couleursComparaison) DetruitMateriau(m);
    m_couleursComparaison.clear();
    m_rgbComparaison.clear();
    m_nCouleursComparaison = 0;
}

void MWFuncsLib::AppliqueComparaisonVisicut()
{
    if (NCGamme* g = GetGammeCourante())
        if (NCComparParam* c = g->GetComparParam()) DefinitComparaison(*c);
    // This call needs one stock and one part, those last set by PlaceBrut. The LiMu and LiRv
    // comparisons below take no bodies and ask just that both kinds exist.
    if (m_nBrutCourant < m_nBruts && m_nPieceCourante < m_nPieces)
        Kit().LiViDefineComparison(m_bruts[size_t(m_nBrutCourant)], m_pieces[size_t(m_nPieceCourante)], m_nSeuils,
                                   m_seuils, m_couleursComparaison.data(), 0);
}

void MWFuncsLib::AppliqueComparaisonMultiCut()
{
    if (NCGamme* g = GetGammeCourante())
        if (NCComparParam* c = g->GetComparParam()) DefinitComparaison(*c);
    if (m_nBruts != 0 && m_nPieces != 0) Kit().LiMuDefineComparison(m_nSeuils, m_seuils, m_couleursComparaison.data());
}

void MWFuncsLib::AppliqueComparaisonRealVision()
{
    if (NCGamme* g = GetGammeCourante())
        if (NCComparParam* c = g->GetComparParam()) DefinitComparaison(*c);
    if (m_nBruts != 0 && m_nPieces != 0)
        Kit().LiRvDefineComparison(1, m_nSeuils, m_seuils, m_couleursComparaison.data());
}

void MWFuncsLib::EffaceComparaison()
{
    if (!ASession() || m_nBruts == 0 || m_nPieces == 0) return;
    // A comparison is removed by defining it with no thresholds and null tables, through the call
    // that belongs to the session's mode.
    switch (m_nModeSession) {
    case 3: Kit().LiMuDefineComparison(0, nullptr, nullptr); break;
    case 2: Kit().LiRvDefineComparison(1, 0, nullptr, nullptr); break;
    case 1:
        if (m_nBrutCourant < m_nBruts && m_nPieceCourante < m_nPieces)
            Kit().LiViDefineComparison(m_bruts[size_t(m_nBrutCourant)], m_pieces[size_t(m_nPieceCourante)], 0, nullptr,
                                       nullptr, 0);
        break;
    default: break;
    }
}

double MWFuncsLib::GetVolumeEnleve(int i)
{
    LiKit& kit = Kit();
    double v = 0.0;
    // Engine numbers are not session modes: engine 2 uses the LiMu calls and engine 3 the LiRv
    // ones, while CreeSession makes the LiMu session with mode 3. A failure gives 0.0, which looks
    // the same as nothing removed.
    switch (m_pOutils->GetMoteur()) {
    case 1: {
        if (i < 0 || i >= m_nBruts || !m_pObjetsLw || i >= int(m_pObjetsLw->GetNombre())) return 0.0;
        NCObjetLw* o = *m_pObjetsLw->Element(UINT(i));
        if (!o || kit.LiViSolidGetRemovedVolume(static_cast<LtPrimitive>(o->GetCorps()), v) != LI_OK) return 0.0;
        return v;
    }
    case 2: return kit.LiMuGetRemovedVolume(v) == LI_OK ? v : 0.0;
    case 3: {
        LtInfoCoupe info;
        return kit.LiRvSolidGetCutInfo(nullptr, info, 1) == LI_OK ? info.volume : 0.0;
    }
    default: return 0.0;
    }
}

// Cuts.

void MWFuncsLib::CreeOutils(NCGamme* gamme, int moteur, NCLiClsbTool* clsb)
{
    // The tools are given the address of the stock table and its present size, so AlloueBruts has
    // to come before.
    m_pOutils->SetContexte(&m_bruts, &m_bruts, m_nBruts);
    if (clsb)
        m_pOutils->CreeOutilsClsb(gamme, moteur, clsb, m_listeSession);
    else
        m_pOutils->CreeOutils(gamme, moteur, m_listeSession);
}

int MWFuncsLib::CoupeClash(int k, NCMvtTool* M, NCTypeMvtTool* T, NCAlerteParam* alertes, int& code, bool& fait)
{
    code = 0;
    // Clash handling is meant for class 2 motions outside a rapid. Anything else is an ordinary
    // cut, and code stays 0 whatever that cut meets.
    if (!T || T->GetClasse() != 2 || (alertes && alertes->IsDetection(NCAlerteParam::DETECTION_RAPIDE)))
        return CoupeMouvement(k, M, T, alertes, fait);
    // The guard holds m_bCoupeClash for the length of this scope; during the cut RapideOutil reads
    // that flag to choose SetRapideClsb.
    GardeCoupeClash garde(m_bCoupeClash);
    const int s = CoupeMouvement(k, M, T, alertes, fait);
    if (m_bAbandon) code = 2;
    return s;
}

int MWFuncsLib::CoupeClashRapide(NCMvtTool* M, NCTypeMvtTool* T, NCAlerteParam* alertes, int& code, bool& fait)
{
    code = 0;
    // The same rule as in CoupeClash, with the cut made by CoupeSessionUnique.
    if (!T || T->GetClasse() != 2 || (alertes && alertes->IsDetection(NCAlerteParam::DETECTION_RAPIDE)))
        return CoupeSessionUnique(M, T, alertes, fait);
    GardeCoupeClash garde(m_bCoupeClash);
    const int s = CoupeSessionUnique(M, T, alertes, fait);
    if (m_bAbandon) code = 2;
    return s;
}

void MWFuncsLib::RapideOutil(const NCOutilIndice& reference, int alterne, int rapide, int tete)
{
    if (m_bCoupeClash)
        m_pOutils->SetRapideClsb(reference, alterne, rapide, tete);
    else
        m_pOutils->SetRapide(reference, alterne, rapide, tete);
}

bool MWFuncsLib::RefaitOutil(const NCOutilIndice& reference, NCOutilLibElement* assemblage,
                             const NCLongueursOutil& longueurs)
{
    return m_pOutils->RecreeAttachementClsb(reference, assemblage, longueurs, m_listesCoupe) == 0;
}

int MWFuncsLib::CoupeMouvement(int k, NCMvtTool* M, NCTypeMvtTool* T, NCAlerteParam* alertes, bool& fait)
{
    // A result of 0 does not mean that material was cut: fait tells whether a drive was made, and
    // 2 stands for a missing motion or type. A failed straight cut also returns 0 with fait true,
    // but records no frame.
    fait = false;
    if (!M || !T) return 2;
    LiKit& kit = Kit();
    const NCOutilIndice reference = ReferenceOutilTete(M->GetTete());
    const NCRepere3D& f0 = M->GetRepereDebut();
    const NCRepere3D& f1 = M->GetRepereFin();
    // The drives aim at the start frame: its origin is the target point, and its Z axis the target
    // direction.
    const LtPoint S = Point(f0.GetOrigine());
    const LtPoint A = ConvertitDirection(f0.GetAxeZ());
    LtPoint C, N;
    double G = 0.0;
    const bool arc = M->IsArc();
    if (arc) {
        // An arc turns about the Z axis of its own frame, through that frame's origin. For a
        // straight motion these values stay unused.
        const NCRepere3D& f2 = M->GetRepere(NCMvtTool::ARC);
        C = Point(f2.GetOrigine());
        N = ConvertitDirection(f2.GetAxeZ());
        G = Balayage(f2.GetOrigine(), f1.GetOrigine(), f0.GetOrigine(), f2.GetAxeZ());
    }
    // Flags left by an earlier cut would make pilote skip its second drive, so they are cleared
    // before anything moves.
    RazDiagnostic();
    MWCorpsOutil* R = m_pOutils->GetCorps(reference);
    // A head whose tool has no body cuts nothing, and fait stays false.
    if (!R) return 0;
    const int alterne = T->IsOutilTourEnFraisage() ? 1 : 0;
    // Read again after the tool is placed; the lambdas below hold it by reference and so use the
    // later value.
    MWCorpsOutil* Rp = R->GetAlterne(alterne);
    const int rapideEtape = alertes && alertes->IsDetection(NCAlerteParam::DETECTION_RAPIDE) ? 1 : 0;
    MWOutSel* selection = nullptr;
    // Drives the bodies with one cut: the rapid copy first in a rapid move, then the tool
    // body when the copy met nothing and holders would have to be carried.
    int genre = 1;
    auto pilote = [&](auto coupe) -> LtStatus {
        if (!Rp) return LI_STATUS_ARGUMENT;
        if (Rp->rapide) {
            LtStatus s = coupe(Rp->copie ? Rp->copie : Rp->outil);
            // genre goes into the record with the frame: 0 when just the first body was driven, 2
            // when the tool body followed, 1 for an ordinary cut.
            genre = 0;
            // The coupe call above may raise m_bAbandon through the diagnostic callback, so the
            // flag has to be read after it. The status of the second drive replaces that of the
            // first.
            if (!m_bAbandon && (Rp->porte1 || Rp->porte2)) {
                s = coupe(Rp->outil);
                genre = 2;
            }
            return s;
        }
        genre = 1;
        return coupe(Rp->outil);
    };
    auto enregistre = [&](const NCRepere3D& repere) {
        if (selection) selection->SetRepere(repere, genre);
    };
    auto repositionne = [&] {
        if (Rp) m_pOutils->PositionneOutil(reference, alterne, f0, selection, Rp->rapide, k);
    };
    auto rotation = [&](LtPrimitive corps) { return kit.LiViSolidRotate(corps, C, N, G); };
    auto lineaire = [&](LtPrimitive corps) { return kit.LiViToolDoLinearCut(corps, S); };
    auto cinqAxes = [&](LtPrimitive corps) { return kit.LiViToolDo5AxisLinearCut(corps, S, A); };

    const int classe = T->GetClasse(), code = T->m_nCode;
    if (classe == 1) {
        if (code == 5) return 0;
        NCRepere3D placement;
        // This may move the lathe's axes, and it returns the inverse of the spindle frame. The
        // copied motion is multiplied by it below, while the caller's motion stays as it was.
        AjusteTour(k, M->GetRepere(NCMvtTool::BROCHE), placement);
        // The motion in the lathe's frame.
        NCMvtTool Mp(*M);
        Mp.SetRepereDebut(M->GetRepereDebut() * placement);
        Mp.SetRepereFin(M->GetRepereFin() * placement);
        if (arc) Mp.SetRepereArc(M->GetRepere(NCMvtTool::ARC) * placement);
        // With code 4, a motion that changes the tool's orientation or does not travel is not cut,
        // and fait stays false.
        if (code == 4 && (!Mp.IsOrientationConstante() || Mp.IsImmobile())) return 0;
        m_pOutils->PlaceOutil(&Mp, &selection, T, rapideEtape, k, m_listesCoupe);
        RapideOutil(reference, alterne, rapideEtape, k);
        Rp = R->GetAlterne(alterne);
        NCVecteur3D p = Mp.GetRepereDebut().GetOrigine();
        const LtLathe tour = k >= 0 && k < int(m_tours.size()) ? m_tours[size_t(k)] : nullptr;
        // The lathe has to be stopped again after the cut, so no return may be put between this
        // start and the stop below.
        kit.LiViLatheStart(tour);
        LtStatus s;
        if (code == 4) {
            // Code 4 cuts in the plane y = 0, so its arcs are measured about Y and not about the Z
            // axis of the arc frame.
            p.y = 0.0f;
            if (arc) {
                const NCVecteur3D c = Mp.GetRepere(NCMvtTool::ARC).GetOrigine();
                const double g =
                    Balayage(c, Mp.GetRepereFin().GetOrigine(), Mp.GetRepereDebut().GetOrigine(), NCVecteur3D(0, 1, 0));
                s = pilote([&](LtPrimitive corps) { return kit.LiViTurningToolDoSmoothArcCut(corps, Point(c), g); });
            } else {
                s = pilote([&](LtPrimitive corps) { return kit.LiViTurningToolDoSmoothLinearCut(corps, Point(p)); });
            }
        } else {
            s = pilote([&](LtPrimitive corps) { return kit.LiViTurningToolDoSmoothLinearCut(corps, Point(p)); });
        }
        // The frame recorded is in the lathe's coordinates, and a failed cut records none, though
        // fait is set either way.
        if (s == LI_OK) enregistre(Mp.GetRepereDebut());
        kit.LiViLatheStop(tour);
        fait = true;
        return 0;
    }
    if (classe < 2 || classe > 5) return 0;
    m_pOutils->PlaceOutil(M, &selection, T, rapideEtape, k, m_listesCoupe);
    RapideOutil(reference, alterne, rapideEtape, k);
    // Placing the tool and setting its rapid state can change the bodies, so the pointer is
    // fetched again before it is used.
    Rp = R->GetAlterne(alterne);
    if (!Rp) return 0;
    LtStatus s = LI_OK;
    const bool axeChange = !f0.GetAxeZ().EgalAvecTolerance(f1.GetAxeZ(), TOLERANCE);
    // After a drive: a failed straight cut ends the step; a rotation (or what reposition
    // asks for) sends the frame reached, else the start frame is recorded.
    auto suite = [&](LtStatus statut, bool reposition) {
        fait = true;
        if (!arc && statut != LI_OK) return 0;
        if (reposition)
            repositionne();
        else
            enregistre(f0);
        return 0;
    };
    switch (classe) {
    case 2:
        // An arc is a rotation whatever the code; a straight motion is a five-axis cut with code 3
        // and a linear one otherwise. Code 7 asks for a reposition even after a straight cut.
        s = arc ? pilote(rotation) : (code == 3 ? pilote(cinqAxes) : pilote(lineaire));
        return suite(s, arc || code == 7);
    case 3:
        // Code 9 uses the two-axis wire cuts and records a frame only on success, arcs included.
        // Code 10 uses the four-axis cut, or a rotation for arcs. Other codes cut nothing.
        if (code == 9) {
            s = arc ? pilote([&](LtPrimitive c) { return kit.LiViWireToolDefineArcCut(c, C, G); })
                    : pilote([&](LtPrimitive c) { return kit.LiViWireToolDo2AxisCut(c, S); });
            fait = true;
            if (s != LI_OK) return 0;
            enregistre(f0);
        } else if (code == 10) {
            s = arc ? pilote(rotation) : pilote([&](LtPrimitive c) { return kit.LiViWireToolDo4AxisCut(c, S, A); });
            return suite(s, arc);
        }
        return 0;
    case 4:
        // Code 11 and rapids drive their bodies through pilote; what follows moves the tool body
        // and its copy separately.
        if (code == 11 || Rp->rapide) {
            s = arc ? pilote(rotation) : pilote(lineaire);
            return suite(s, arc || code == 12);
        }
        if (code != 12) return 0;
        if (arc) {
            s = kit.LiViSolidRotate(Rp->outil, C, N, G);
        } else {
            s = kit.LiViToolDoLinearCut(Rp->outil, S);
            if (axeChange && Rp->copie) {
                NCVecteur3D axe2, axe1;
                NCAngle angle2, angle1;
                (f1.Inverse() * f0).DecomposeRotation(axe2, angle2, axe1, angle1);
                // The linear cut takes no direction, so the change of axis is given to the copy as
                // two turns about the point S. Rotations do not commute, so the pair axe2, angle2
                // has to come first. An angle of 0 is skipped.
                for (const auto& [axe, angle] : {std::make_pair(axe2, angle2), std::make_pair(axe1, angle1)}) {
                    const double degres = double(angle.GetRadians()) * DEGRES;
                    if (std::fabs(degres) > 0) kit.LiViSolidRotate(Rp->copie, S, Point(axe), degres);
                }
            }
        }
        fait = true;
        if (!arc && s != LI_OK) return 0;
        repositionne();
        return 0;
    default: // 5
        // Class 5 does nothing with another code, or when the spindle control has not been waived.
        if (code != 8 || !T->m_bSansControleBroche) return 0;
        if (axeChange) {
            s = arc ? pilote(rotation) : pilote(cinqAxes);
            return suite(s, arc);
        }
        if (Rp->rapide) {
            // The two lambdas have different types, so the conditional needs std::function as
            // their common type.
            pilote(arc ? std::function<LtStatus(LtPrimitive)>(rotation)
                       : std::function<LtStatus(LtPrimitive)>(lineaire));
            fait = true;
            return 0;
        }
        // The axis is unchanged and this is no rapid: nothing is driven here and fait stays false,
        // but the tool's frame is still passed on.
        if (arc) {
            repositionne();
        } else if (selection) {
            selection->SetRepere(f0, 1);
        }
        return 0;
    }
}

int MWFuncsLib::CoupeSessionUnique(NCMvtTool* M, NCTypeMvtTool* T, NCAlerteParam* alertes, bool& fait)
{
    // The cut calls used here take no tool body, so PlaceOutil must have put the tool in place
    // before the drive. Results follow CoupeMouvement: 2 for a missing argument, else 0, with fait
    // telling whether a drive was made.
    fait = false;
    if (!M || !T) return 2;
    LiKit& kit = Kit();
    const NCOutilIndice reference = ReferenceOutilTete(M->GetTete());
    RazDiagnostic();
    MWCorpsOutil* R = m_pOutils->GetCorps(reference);
    if (!R) return 0;
    const int classe = T->GetClasse();
    // Bodies of revolution only: a turning step has nothing to cut here.
    if (classe != 2 && !(classe == 5 && T->m_nCode == 8 && T->m_bSansControleBroche)) return 0;
    const int rapideEtape = alertes && alertes->IsDetection(NCAlerteParam::DETECTION_RAPIDE) ? 1 : 0;
    MWOutSel* selection = nullptr;
    m_pOutils->PlaceOutil(M, &selection, T, rapideEtape, 0, m_listesCoupe);
    RapideOutil(reference, 0, rapideEtape, 0);
    const NCRepere3D& f0 = M->GetRepereDebut();
    const LtPoint S = Point(f0.GetOrigine());
    // Engine 2 needs the tool's direction as well as the target point; the LiRv call takes the
    // point alone.
    const LtStatus s = m_pOutils->GetMoteur() == 2 ? kit.LiMuToolDoLinearCut(S, ConvertitDirection(f0.GetAxeZ()))
                                                   : kit.LiRvToolDoLinearCut(S);
    fait = true;
    // The frame is recorded after a successful cut, and only if PlaceOutil has given a selection
    // to write it into.
    if (s == LI_OK && selection) selection->SetRepere(f0, 2);
    return 0;
}

bool MWFuncsLib::ExporteStlBrut(int i, const char* chemin, bool texte)
{
    // The index is checked here; a slot that SetBrut has not filled yet is null, and ExporteStl
    // refuses it.
    if (i < 0 || i >= m_nBruts) return false;
    return ExporteStl(m_bruts[size_t(i)], chemin, texte);
}
