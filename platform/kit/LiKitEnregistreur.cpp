/*
 * Stands in for the machining kit in tests: it does no geometry, but writes down each logged call
 * as readable text and gives answers that a test can prepare. A typical operation builds its text
 * with APPEL and passes it to Statut, Creation or Note; the first two go through Note, which
 * appends to Appels, fires a queued diagnostic and takes the next scripted value for that
 * operation. Handles are addresses of stored elements, and Nom turns them into short names such as
 * P1 or M2, so logs compare equal from run to run. A little state is kept so that getters can
 * answer what setters were given: controls, callbacks, box bounds, lathe axes, shaders,
 * background, lights and view. Scripts and diagnostics must be queued before the call they are
 * meant for.
 */
#include "platform/kit/LiKitEnregistreur.h"

#include <cstdio>

namespace {

// %g keeps six significant digits and drops trailing zeros: 10.0 is logged as "10", 0.25 as "0.25"
// and 1234567 as "1.23457e+06". Expected strings in tests must use this form, and values that
// differ only beyond the sixth digit look the same.
std::string Nombre(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::string Point(const LtPoint& p) { return "(" + Nombre(p.x) + ", " + Nombre(p.y) + ", " + Nombre(p.z) + ")"; }

// The numeric type comes first, so the same value passed under two types gives two different
// texts.
std::string Donnee(const LtDonnee& d)
{
    std::string t = std::to_string(d.type) + ":";
    switch (d.type) {
    case LI_TYPE_COLOUR:
    case LI_TYPE_POINT:
    case LI_TYPE_VECTOR:
        return t + "(" + Nombre(d.vecteur[0]) + ", " + Nombre(d.vecteur[1]) + ", " + Nombre(d.vecteur[2]) + ")";
    case LI_TYPE_STRING: return t + "\"" + (d.texte ? d.texte : "") + "\"";
    // Only null or not null is shown, because an address would change from one run to the next.
    case LI_TYPE_POINTER: return t + (d.pointeur ? "p" : "0");
    default: return t + Nombre(d.Nombre());
    }
}

std::string Bornes(const LtBornes& b)
{
    std::string t = "[";
    // Six values parted by single spaces, as in "[0 0 0 10 20 5]", while points use commas and
    // round brackets.
    for (int i = 0; i < 6; ++i) t += (i ? " " : "") + Nombre(b.v[i]);
    return t + "]";
}

std::string Reels(int n, const double* v)
{
    std::string t = "[";
    // A null array is logged as "[]" whatever n says, so a caller may pass a count without values.
    for (int i = 0; v && i < n; ++i) t += (i ? " " : "") + Nombre(v[i]);
    return t + "]";
}

} // namespace

LiKitEnregistreur::LiKitEnregistreur() = default;
LiKitEnregistreur::~LiKitEnregistreur() = default;

// Values queue up per operation and each logged call takes one. After Script("LiSolidsAdd", 3) the
// first LiSolidsAdd returns 3 and the second falls back to LI_OK. What the value means depends on
// the operation: a status, a count, a volume, or zero for a failed creation.
void LiKitEnregistreur::Script(const std::string& operation, double valeur) { m_script[operation].push_back(valeur); }

// Queues a diagnostic that the next logged call of the operation sends through the registered
// callback, before that call returns. It is independent of Script, so one call can both report and
// fail.
void LiKitEnregistreur::ScriptDiagnostic(const std::string& operation, uint32_t severite, int numero)
{
    m_diagnostics[operation].emplace_back(severite, numero);
}

// Keeps the calls in the order they were made, which lets a test check sequence across several
// operations. An empty prefix matches all calls, and an empty list of prefixes matches none.
std::vector<std::string> LiKitEnregistreur::Filtre(const std::vector<std::string>& prefixes) const
{
    std::vector<std::string> r;
    for (const std::string& a : Appels)
        for (const std::string& p : prefixes)
            if (a.compare(0, p.size(), p) == 0) {
                r.push_back(a);
                // Stops at the first match so that a call fitting two prefixes is listed once.
                break;
            }
    return r;
}

std::vector<std::string> LiKitEnregistreur::Appels_(const std::string& operation) const
{
    // The bracket ends the name, so asking for LiViewSet does not also bring in LiViewSetPinhole
    // or LiViewSetResolution.
    return Filtre({operation + "("});
}

// Null reads "0", and a pointer this recorder did not hand out, such as a window, reads "?". A
// handle keeps its name after its destroy call, since the destroy operations here erase nothing
// from m_noms.
std::string LiKitEnregistreur::Nom(const void* handle) const
{
    if (!handle) return "0";
    const auto i = m_noms.find(handle);
    return i == m_noms.end() ? "?" : i->second;
}

// Makes a handle whose name is the genre letter and a counter kept per letter: the first two
// primitives are P1 and P2, and the first material after them is M1.
void* LiKitEnregistreur::Nouveau(char genre)
{
    m_handles.push_back(genre);
    // The element's own address serves as the handle. The container must therefore keep its
    // elements in place as it grows, and none may be removed while a test still uses its handle.
    void* h = &m_handles.back();
    m_noms[h] = std::string(1, genre) + std::to_string(++m_compteurs[genre]);
    return h;
}

// Only pieces made by LiViSolidSplit have a volume here; another handle gives 0.
double LiKitEnregistreur::VolumePiece(LtPrimitive piece) const
{
    const auto i = m_volumesPieces.find(piece);
    return i == m_volumesPieces.end() ? 0.0 : i->second;
}

// The common path of the logged operations. Returns true when a scripted value was taken, and then
// writes it to reponse; otherwise reponse keeps the default the caller put there. With a null
// reponse a scripted value is still used up, though nobody sees it.
bool LiKitEnregistreur::Note(const std::string& appel, const std::string& operation, double* reponse)
{
    // Logged before the diagnostic is sent, so a callback that looks at Appels already finds the
    // call that caused it.
    Appels.push_back(appel);
    auto d = m_diagnostics.find(operation);
    if (d != m_diagnostics.end() && !d->second.empty()) {
        const auto diagnostic = d->second.front();
        // Taken off the queue before it is reported, so a callback that calls the same operation
        // again does not set off the same diagnostic twice.
        d->second.pop_front();
        LiDiagnosticReport(diagnostic.first, diagnostic.second, "");
        Appels.pop_back(); // the report is not one of the layer's calls
    }
    // Looked up after the diagnostic, so values taken or added by the callback are already
    // accounted for.
    auto s = m_script.find(operation);
    if (s == m_script.end() || s->second.empty()) return false;
    if (reponse) *reponse = s->second.front();
    s->second.pop_front();
    return true;
}

// For operations whose scripted value is their status. With nothing scripted the operation
// succeeds.
LtStatus LiKitEnregistreur::Statut(const std::string& appel, const std::string& operation)
{
    double r = 0.0;
    return Note(appel, operation, &r) ? LtStatus(r) : LI_OK;
}

// For operations that return a new handle. Starting from 1 makes success the default; scripting 0
// gives null, and any other value gives a handle. A failed creation does not advance the counter,
// so after P1 and one failure the next solid is P2.
void* LiKitEnregistreur::Creation(const std::string& appel, const std::string& operation, char genre)
{
    double r = 1.0;
    Note(appel, operation, &r);
    return r == 0.0 ? nullptr : Nouveau(genre);
}

// Valid only for handles from LiPrimitiveReferenceCreate, which point to a Reference. Handles from
// Nouveau point to an element of m_handles and must not be passed here.
LiKitEnregistreur::Reference* LiKitEnregistreur::Ref(LtReference r) { return reinterpret_cast<Reference*>(r); }

#define NOM(h) Nom(h)
// The expansion starts with a std::string, so args may begin with a literal or a char buffer and
// still be joined as text. args is pasted without brackets of its own: a conditional inside it
// needs its own, as in (fonction ? "f" : "0").
#define APPEL(op, args) (std::string(op) + "(" + args + ")")

// The pattern for operations without state: the text goes to the log, and the bare name finds the
// script and diagnostic queues. Both spellings must agree, or a test's script would be attached to
// a name that the log does not show.
LtStatus LiKitEnregistreur::LiSystemInitialise()
{
    return Statut(APPEL("LiSystemInitialise", ""), "LiSystemInitialise");
}
LtStatus LiKitEnregistreur::LiSystemTerminate() { return Statut(APPEL("LiSystemTerminate", ""), "LiSystemTerminate"); }
LtStatus LiKitEnregistreur::LiInstallModule(const char* nom)
{
    // nom must not be null, because a std::string is built straight from it.
    return Statut(APPEL("LiInstallModule", "\"" + std::string(nom) + "\""), "LiInstallModule");
}
LtStatus LiKitEnregistreur::LiModulesInitialise()
{
    return Statut(APPEL("LiModulesInitialise", ""), "LiModulesInitialise");
}
LtStatus LiKitEnregistreur::LiControlSet(int32_t controle, const LtDonnee& valeur)
{
    // Stored before the status is known, so LiControlGet returns the new value even when this call
    // is scripted to fail.
    m_controles[controle] = valeur;
    char c[16];
    // The cast to unsigned prints a negative identifier as its 32-bit pattern: -1 becomes
    // 0xffffffff. That is ten characters, which fits the buffer.
    std::snprintf(c, sizeof c, "0x%x", unsigned(controle));
    return Statut(APPEL("LiControlSet", std::string(c) + ", " + Donnee(valeur)), "LiControlSet");
}
// Gives back what LiControlSet stored, or a default LtDonnee for a control that was not set.
LtStatus LiKitEnregistreur::LiControlGet(int32_t controle, LtDonnee& valeur)
{
    char c[16];
    std::snprintf(c, sizeof c, "0x%x", unsigned(controle));
    const auto i = m_controles.find(controle);
    valeur = i == m_controles.end() ? LtDonnee() : i->second;
    double r = 0.0;
    // A scripted value replaces the stored one as an integer, cutting off any fraction. It is an
    // answer and not a status: the return stays LI_OK.
    if (Note(APPEL("LiControlGet", c), "LiControlGet", &r)) valeur = LtDonnee::Entier(int32_t(r));
    return LI_OK;
}
LtStatus LiKitEnregistreur::LiCallBackSet(int32_t rappel, LtRappel fonction)
{
    // Kept so that LiDiagnosticReport can call it and LiCallBackGet can return it. The log shows
    // only "f" or "0", so which function was set has to be checked through the getter.
    m_rappels[rappel] = fonction;
    char c[16];
    std::snprintf(c, sizeof c, "0x%x", unsigned(rappel));
    return Statut(APPEL("LiCallBackSet", std::string(c) + ", " + (fonction ? "f" : "0")), "LiCallBackSet");
}
LtRappel LiKitEnregistreur::LiCallBackGet(int32_t rappel)
{
    char c[16];
    std::snprintf(c, sizeof c, "0x%x", unsigned(rappel));
    // No reponse is passed, so a script for this operation cannot change the pointer returned.
    Note(APPEL("LiCallBackGet", c), "LiCallBackGet", nullptr);
    const auto i = m_rappels.find(rappel);
    return i == m_rappels.end() ? nullptr : i->second;
}
// Touches no file: the path is only logged, and by default the opening succeeds with a handle such
// as F1. Script 0 to play a file that cannot be opened.
LtFichier LiKitEnregistreur::LiFileOpen(const char* chemin, int mode)
{
    return LtFichier(
        Creation(APPEL("LiFileOpen", "\"" + std::string(chemin ? chemin : "") + "\", " + std::to_string(mode)),
                 "LiFileOpen", 'F'));
}
LtStatus LiKitEnregistreur::LiFileClose(LtFichier fichier)
{
    return Statut(APPEL("LiFileClose", NOM(fichier)), "LiFileClose");
}
// Reports 0 bytes unless scripted, which a caller sees as the end of the file. The buffer is left
// as it was even when a count is scripted, so the caller must not expect data in it.
size_t LiKitEnregistreur::LiFileRead(LtFichier fichier, void*, size_t taille)
{
    double r = 0.0;
    Note(APPEL("LiFileRead", NOM(fichier) + ", " + std::to_string(taille)), "LiFileRead", &r);
    return size_t(r);
}
size_t LiKitEnregistreur::LiFileWrite(LtFichier fichier, const void*, size_t taille)
{
    // By default the whole size counts as written; script a smaller number to play a short write.
    double r = double(taille);
    Note(APPEL("LiFileWrite", NOM(fichier) + ", " + std::to_string(taille)), "LiFileWrite", &r);
    return size_t(r);
}
// Writes to Appels directly instead of through Note. Note itself calls this operation, so the
// detour would let a diagnostic queued for the report trigger further reports. As a result the
// operation cannot be scripted.
LtStatus LiKitEnregistreur::LiDiagnosticReport(uint32_t severite, int numero, const char* texte)
{
    Appels.push_back(APPEL("LiDiagnosticReport",
                           Nombre(severite) + ", " + std::to_string(numero) + ", \"" + (texte ? texte : "") + "\""));
    const auto i = m_rappels.find(LI_CALL_DIAGNOSTIC);
    // The stored pointer has a general function type and must be cast back to the type it had when
    // registered; calling it through another type is undefined. The callback gets texte as passed,
    // null included, while the log shows an empty string for null.
    if (i != m_rappels.end() && i->second)
        reinterpret_cast<LtRappelDiagnostic>(i->second)(severite, numero, 0, texte, nullptr);
    return LI_OK;
}

// Does not use Creation, since the handle has to point to a Reference that the list operations can
// follow. The node's address is the handle, so m_references must keep its nodes in place as it
// grows.
LtReference LiKitEnregistreur::LiPrimitiveReferenceCreate(LtPrimitive primitive)
{
    double r = 1.0;
    Note(APPEL("LiPrimitiveReferenceCreate", NOM(primitive)), "LiPrimitiveReferenceCreate", &r);
    if (r == 0.0) return nullptr;
    m_references.push_back(Reference{primitive, nullptr});
    LtReference ref = reinterpret_cast<LtReference>(&m_references.back());
    m_noms[ref] = "R" + std::to_string(++m_compteurs['R']);
    return ref;
}
// Really links the nodes, so that later walks see the list a caller built. reference may itself
// head a chain, which is then joined whole.
LtReference LiKitEnregistreur::LiPrimitiveReferenceAppend(LtReference liste, LtReference reference)
{
    Note(APPEL("LiPrimitiveReferenceAppend", NOM(liste) + ", " + NOM(reference)), "LiPrimitiveReferenceAppend",
         nullptr);
    // With no list yet, the reference becomes the head, which lets callers build a list starting
    // from null.
    if (!liste) return reference;
    Reference* r = Ref(liste);
    while (r->suivant) r = Ref(r->suivant);
    // reference must not already be in the list: the tail would then point back into it, and the
    // next walk would not end.
    r->suivant = reference;
    return liste;
}
// Only logged. The nodes stay linked and readable, and with detruit 1 no separate
// LiPrimitiveDestroy entries appear for the primitives.
LtStatus LiKitEnregistreur::LiPrimitiveReferenceDestroy(LtReference liste, int detruit)
{
    return Statut(APPEL("LiPrimitiveReferenceDestroy", NOM(liste) + ", " + std::to_string(detruit)),
                  "LiPrimitiveReferenceDestroy");
}
LtReference LiKitEnregistreur::LiPrimitiveReferenceRemove(LtReference liste, LtPrimitive primitive)
{
    Note(APPEL("LiPrimitiveReferenceRemove", NOM(liste) + ", " + NOM(primitive)), "LiPrimitiveReferenceRemove",
         nullptr);
    LtReference precedent = nullptr;
    // precedent is set before r moves on, so it trails by one node and stays null while r is the
    // head.
    for (LtReference r = liste; r; precedent = r, r = Ref(r)->suivant)
        if (Ref(r)->primitive == primitive) {
            // Removing the head returns the second node as the new head, or null when it was the
            // only one. Callers must keep the returned value: with R1 and R2 in the list, removing
            // R1's primitive gives R2.
            if (!precedent) return Ref(r)->suivant;
            // Bypasses the node but leaves its own suivant as it was. Further references to the
            // same primitive stay in the list.
            Ref(precedent)->suivant = Ref(r)->suivant;
            return liste;
        }
    return liste;
}
// Neither this nor LiPrimitiveReferenceNext is logged, so walking a list adds nothing to the calls
// a test compares, and neither can be scripted.
LtPrimitive LiKitEnregistreur::LiPrimitiveReferenceGetPrimitive(LtReference reference)
{
    return reference ? Ref(reference)->primitive : nullptr;
}
LtReference LiKitEnregistreur::LiPrimitiveReferenceNext(LtReference reference)
{
    return reference ? Ref(reference)->suivant : nullptr;
}

LtStatus LiKitEnregistreur::LiPrimitiveDestroy(LtPrimitive primitive)
{
    return Statut(APPEL("LiPrimitiveDestroy", NOM(primitive)), "LiPrimitiveDestroy");
}
// The box is the one solid whose bounds are remembered, so that LiPrimitiveGetSolidBounds can
// return them. A creation scripted to fail stores nothing.
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateBoxSolid(const LtBornes& bornes, int genre)
{
    LtPrimitive p =
        LtPrimitive(Creation(APPEL("LiPrimitiveCreateBoxSolid", Bornes(bornes) + ", " + std::to_string(genre)),
                             "LiPrimitiveCreateBoxSolid", 'P'));
    if (p) m_bornes[p] = bornes;
    return p;
}
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateTriangleSolid(int genre)
{
    return LtPrimitive(Creation(APPEL("LiPrimitiveCreateTriangleSolid", std::to_string(genre)),
                                "LiPrimitiveCreateTriangleSolid", 'P'));
}
LtStatus LiKitEnregistreur::LiTriangleSolidAddFace(LtPrimitive solide, const double s[9])
{
    // The nine coordinates follow the solid's name as one flat run, three per corner, without
    // brackets around the points.
    std::string t = NOM(solide);
    for (int i = 0; i < 9; ++i) t += ", " + Nombre(s[i]);
    return Statut(APPEL("LiTriangleSolidAddFace", t), "LiTriangleSolidAddFace");
}
LtStatus LiKitEnregistreur::LiTriangleSolidEnd(LtPrimitive solide, int repare)
{
    return Statut(APPEL("LiTriangleSolidEnd", NOM(solide) + ", " + std::to_string(repare)), "LiTriangleSolidEnd");
}
// Logs only the counts and whether normals were given, for example "12 faces, 8 vertices, normals,
// 1". The coordinates cannot be checked through the log.
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateSolid(const LtSolideIndexe& f, int genre)
{
    return LtPrimitive(Creation(
        APPEL("LiPrimitiveCreateSolid", std::to_string(f.nbFaces) + " faces, " + std::to_string(f.nbSommets) +
                                            " vertices, " + (f.normales ? "normals, " : "") + std::to_string(genre)),
        "LiPrimitiveCreateSolid", 'P'));
}
// Three sources in rising priority: 1 (closed) by default, the solid's entry in m_fermes, then a
// scripted value. LiPrimitiveGetSolidType works the same way with m_types.
int LiKitEnregistreur::LiPrimitiveGetSolidClosure(LtPrimitive solide)
{
    double r = 1.0;
    const auto i = m_fermes.find(solide);
    if (i != m_fermes.end()) r = i->second;
    Note(APPEL("LiPrimitiveGetSolidClosure", NOM(solide)), "LiPrimitiveGetSolidClosure", &r);
    return int(r);
}
int LiKitEnregistreur::LiPrimitiveGetSolidType(LtPrimitive solide)
{
    double r = 1.0;
    const auto i = m_types.find(solide);
    if (i != m_types.end()) r = i->second;
    Note(APPEL("LiPrimitiveGetSolidType", NOM(solide)), "LiPrimitiveGetSolidType", &r);
    return int(r);
}
// The bounds are filled in even when a failing status is scripted. Union, intersection and
// transform do not change them: a box keeps the bounds it was created with, and a solid made
// another way gets a default LtBornes.
LtStatus LiKitEnregistreur::LiPrimitiveGetSolidBounds(LtPrimitive solide, LtBornes& bornes)
{
    const auto i = m_bornes.find(solide);
    bornes = i == m_bornes.end() ? LtBornes{} : i->second;
    return Statut(APPEL("LiPrimitiveGetSolidBounds", NOM(solide)), "LiPrimitiveGetSolidBounds");
}
LtStatus LiKitEnregistreur::LiPrimitiveSolidUnion(LtPrimitive solide, LtPrimitive autre)
{
    return Statut(APPEL("LiPrimitiveSolidUnion", NOM(solide) + ", " + NOM(autre)), "LiPrimitiveSolidUnion");
}
LtStatus LiKitEnregistreur::LiPrimitiveSolidIntersect(LtPrimitive solide, LtPrimitive autre)
{
    return Statut(APPEL("LiPrimitiveSolidIntersect", NOM(solide) + ", " + NOM(autre)), "LiPrimitiveSolidIntersect");
}
LtStatus LiKitEnregistreur::LiPrimitiveSolidTransform(LtPrimitive solide, LtTransform transform)
{
    return Statut(APPEL("LiPrimitiveSolidTransform", NOM(solide) + ", " + NOM(transform)), "LiPrimitiveSolidTransform");
}
// The copy is a new handle without bounds, closure, type or pieces of its own, so getters give
// their defaults for it.
LtPrimitive LiKitEnregistreur::LiPrimitiveSolidExtract(LtPrimitive solide)
{
    return LtPrimitive(Creation(APPEL("LiPrimitiveSolidExtract", NOM(solide)), "LiPrimitiveSolidExtract", 'P'));
}
LtStatus LiKitEnregistreur::LiPrimitiveSetMaterial(LtPrimitive primitive, LtMaterial materiau)
{
    return Statut(APPEL("LiPrimitiveSetMaterial", NOM(primitive) + ", " + NOM(materiau)), "LiPrimitiveSetMaterial");
}
LtStatus LiKitEnregistreur::LiPrimitiveSetCutMaterial(LtPrimitive primitive, LtMaterial materiau)
{
    return Statut(APPEL("LiPrimitiveSetCutMaterial", NOM(primitive) + ", " + NOM(materiau)),
                  "LiPrimitiveSetCutMaterial");
}
LtStatus LiKitEnregistreur::LiPrimitiveSetClashMaterial(LtPrimitive primitive, LtMaterial materiau)
{
    return Statut(APPEL("LiPrimitiveSetClashMaterial", NOM(primitive) + ", " + NOM(materiau)),
                  "LiPrimitiveSetClashMaterial");
}
LtStatus LiKitEnregistreur::LiPrimitiveSetInteractType(LtPrimitive primitive, int classe, int type)
{
    return Statut(APPEL("LiPrimitiveSetInteractType",
                        NOM(primitive) + ", " + std::to_string(classe) + ", " + std::to_string(type)),
                  "LiPrimitiveSetInteractType");
}
LtStatus LiKitEnregistreur::LiPrimitiveListSet(LtReference liste)
{
    return Statut(APPEL("LiPrimitiveListSet", NOM(liste)), "LiPrimitiveListSet");
}

LtTransform LiKitEnregistreur::LiTransformCreate()
{
    return LtTransform(Creation(APPEL("LiTransformCreate", ""), "LiTransformCreate", 'X'));
}
LtStatus LiKitEnregistreur::LiTransformDestroy(LtTransform t)
{
    return Statut(APPEL("LiTransformDestroy", NOM(t)), "LiTransformDestroy");
}
LtStatus LiKitEnregistreur::LiTransformReset(LtTransform t)
{
    return Statut(APPEL("LiTransformReset", NOM(t)), "LiTransformReset");
}
LtStatus LiKitEnregistreur::LiTransformRotate(LtTransform t, const LtPoint& axe, double angle)
{
    return Statut(APPEL("LiTransformRotate", NOM(t) + ", " + Point(axe) + ", " + Nombre(angle)), "LiTransformRotate");
}
LtStatus LiKitEnregistreur::LiTransformTranslate(LtTransform t, const LtPoint& v)
{
    return Statut(APPEL("LiTransformTranslate", NOM(t) + ", " + Point(v)), "LiTransformTranslate");
}
// Returns the point unchanged, because rotations and translations are only logged and not
// accumulated. A test that needs moved points has to check the transform calls instead.
LtPoint LiKitEnregistreur::LiTransformPoint(LtTransform t, const LtPoint& p)
{
    Note(APPEL("LiTransformPoint", NOM(t) + ", " + Point(p)), "LiTransformPoint", nullptr);
    return p;
}
LtStatus LiKitEnregistreur::LiSolidOpsOpen(LtReference r)
{
    return Statut(APPEL("LiSolidOpsOpen", NOM(r)), "LiSolidOpsOpen");
}
LtStatus LiKitEnregistreur::LiSolidOpsClose() { return Statut(APPEL("LiSolidOpsClose", ""), "LiSolidOpsClose"); }
int LiKitEnregistreur::LiSolidOpsTestConsistency(LtPrimitive s)
{
    // Consistent by default; script 0 to play a solid whose faces need repair.
    double r = 1.0;
    Note(APPEL("LiSolidOpsTestConsistency", NOM(s)), "LiSolidOpsTestConsistency", &r);
    return int(r);
}
LtStatus LiKitEnregistreur::LiSolidOpsMakeConsistent(LtPrimitive s)
{
    return Statut(APPEL("LiSolidOpsMakeConsistent", NOM(s)), "LiSolidOpsMakeConsistent");
}

// Profiles get the letter G, since P is taken by primitives. The lines and arcs added later are
// logged but not stored on the handle.
LtProfile LiKitEnregistreur::LiProfileCreate(double x, double y)
{
    return LtProfile(Creation(APPEL("LiProfileCreate", Nombre(x) + ", " + Nombre(y)), "LiProfileCreate", 'G'));
}
LtStatus LiKitEnregistreur::LiProfileAddLine(LtProfile p, double x, double y)
{
    return Statut(APPEL("LiProfileAddLine", NOM(p) + ", " + Nombre(x) + ", " + Nombre(y)), "LiProfileAddLine");
}
LtStatus LiKitEnregistreur::LiProfileAddArc(LtProfile p, double x, double y, double angle)
{
    return Statut(APPEL("LiProfileAddArc", NOM(p) + ", " + Nombre(x) + ", " + Nombre(y) + ", " + Nombre(angle)),
                  "LiProfileAddArc");
}
LtStatus LiKitEnregistreur::LiProfileDestroy(LtProfile p)
{
    return Statut(APPEL("LiProfileDestroy", NOM(p)), "LiProfileDestroy");
}

// The tool creators share the letter P and its counter with solids, so the number in a tool's name
// depends on how many primitives came before it. A tool made after one box is P2.
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateBallEndTool(double l, double r)
{
    return LtPrimitive(Creation(APPEL("LiPrimitiveCreateBallEndTool", Nombre(l) + ", " + Nombre(r)),
                                "LiPrimitiveCreateBallEndTool", 'P'));
}
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateFlatEndTool(double l, double r)
{
    return LtPrimitive(Creation(APPEL("LiPrimitiveCreateFlatEndTool", Nombre(l) + ", " + Nombre(r)),
                                "LiPrimitiveCreateFlatEndTool", 'P'));
}
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateBullNodeTool(double l, double r, double rc)
{
    return LtPrimitive(
        Creation(APPEL("LiPrimitiveCreateBullNodeTool", Nombre(l) + ", " + Nombre(r) + ", " + Nombre(rc)),
                 "LiPrimitiveCreateBullNodeTool", 'P'));
}
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateTool(LtProfile p)
{
    return LtPrimitive(Creation(APPEL("LiPrimitiveCreateTool", NOM(p)), "LiPrimitiveCreateTool", 'P'));
}
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateTurningTool(LtProfile p, int d, double a, double b)
{
    return LtPrimitive(Creation(
        APPEL("LiPrimitiveCreateTurningTool", NOM(p) + ", " + std::to_string(d) + ", " + Nombre(a) + ", " + Nombre(b)),
        "LiPrimitiveCreateTurningTool", 'P'));
}
LtPrimitive LiKitEnregistreur::LiPrimitiveCreatePolygonTool(LtPrimitive s)
{
    return LtPrimitive(Creation(APPEL("LiPrimitiveCreatePolygonTool", NOM(s)), "LiPrimitiveCreatePolygonTool", 'P'));
}
LtPrimitive LiKitEnregistreur::LiPrimitiveCreateToolHolder(LtProfile p)
{
    return LtPrimitive(Creation(APPEL("LiPrimitiveCreateToolHolder", NOM(p)), "LiPrimitiveCreateToolHolder", 'P'));
}

LtStatus LiKitEnregistreur::LiRegionOfInterestSet(int actif, const LtBornes* b)
{
    // Null bounds are logged as "0", which keeps them apart from a box of zeros, "[0 0 0 0 0 0]".
    return Statut(APPEL("LiRegionOfInterestSet", std::to_string(actif) + ", " + (b ? Bornes(*b) : "0")),
                  "LiRegionOfInterestSet");
}
// The reference list appears by the name of its head only; its members have to be checked through
// the calls that built it.
LtSession LiKitEnregistreur::LiMachiningSessionCreate(LtReference liste, int mode)
{
    return LtSession(Creation(APPEL("LiMachiningSessionCreate", NOM(liste) + ", " + std::to_string(mode)),
                              "LiMachiningSessionCreate", 'S'));
}
LtStatus LiKitEnregistreur::LiMachiningSessionDestroy(LtSession s)
{
    return Statut(APPEL("LiMachiningSessionDestroy", NOM(s)), "LiMachiningSessionDestroy");
}
LtStatus LiKitEnregistreur::LiMachiningSessionSet(LtSession s)
{
    return Statut(APPEL("LiMachiningSessionSet", NOM(s)), "LiMachiningSessionSet");
}
LtStatus LiKitEnregistreur::LiSolidsAdd(LtReference l) { return Statut(APPEL("LiSolidsAdd", NOM(l)), "LiSolidsAdd"); }
LtStatus LiKitEnregistreur::LiCutNumberSet(uint32_t n)
{
    // Written as an integer, so large cut numbers stay exact where Nombre would round them to six
    // digits.
    return Statut(APPEL("LiCutNumberSet", std::to_string(n)), "LiCutNumberSet");
}
LtStatus LiKitEnregistreur::LiMuSessionHintSet(int32_t c, const LtDonnee& v)
{
    return Statut(APPEL("LiMuSessionHintSet", std::to_string(c) + ", " + Donnee(v)), "LiMuSessionHintSet");
}
LtStatus LiKitEnregistreur::LiMWViewportSetProperty(void* vue, int32_t p, const LtDonnee& v)
{
    return Statut(APPEL("LiMWViewportSetProperty", NOM(vue) + ", " + std::to_string(p) + ", " + Donnee(v)),
                  "LiMWViewportSetProperty");
}
// Hands out a handle but saves nothing: restoring it later does not bring back controls, the view
// or other recorded state.
LtEnvironment LiKitEnregistreur::LiMWEnvironmentSave()
{
    return LtEnvironment(Creation(APPEL("LiMWEnvironmentSave", ""), "LiMWEnvironmentSave", 'E'));
}
LtStatus LiKitEnregistreur::LiMWEnvironmentRestore(LtEnvironment e)
{
    return Statut(APPEL("LiMWEnvironmentRestore", NOM(e)), "LiMWEnvironmentRestore");
}
LtStatus LiKitEnregistreur::LiMWEnvironmentDestroy(LtEnvironment e)
{
    return Statut(APPEL("LiMWEnvironmentDestroy", NOM(e)), "LiMWEnvironmentDestroy");
}

LtStatus LiKitEnregistreur::LiViSolidReset(LtPrimitive s)
{
    return Statut(APPEL("LiViSolidReset", NOM(s)), "LiViSolidReset");
}
LtStatus LiKitEnregistreur::LiViSolidSetEnabled(LtPrimitive s, bool a)
{
    return Statut(APPEL("LiViSolidSetEnabled", NOM(s) + ", " + std::to_string(int(a))), "LiViSolidSetEnabled");
}
LtStatus LiKitEnregistreur::LiViSolidSetVisibility(LtPrimitive s, bool v)
{
    return Statut(APPEL("LiViSolidSetVisibility", NOM(s) + ", " + std::to_string(int(v))), "LiViSolidSetVisibility");
}
LtStatus LiKitEnregistreur::LiViUpdatePolygons(LtPrimitive s, int t)
{
    return Statut(APPEL("LiViUpdatePolygons", NOM(s) + ", " + std::to_string(t)), "LiViUpdatePolygons");
}
LtStatus LiKitEnregistreur::LiViSolidGetRemovedVolume(LtPrimitive s, double& v)
{
    v = 0.0;
    // The scripted value goes straight into v as the volume. The return stays LI_OK, so a failure
    // of this operation cannot be scripted.
    Note(APPEL("LiViSolidGetRemovedVolume", NOM(s)), "LiViSolidGetRemovedVolume", &v);
    return LI_OK;
}
LtStatus LiKitEnregistreur::LiViSolidGetVolume(LtPrimitive s, double& v)
{
    // Starts from the volume given to a piece by LiViSolidSplit, 0 for other solids; a scripted
    // value takes its place.
    v = VolumePiece(s);
    Note(APPEL("LiViSolidGetVolume", NOM(s)), "LiViSolidGetVolume", &v);
    return LI_OK;
}
int LiKitEnregistreur::LiViSolidGetNumParts(LtPrimitive s)
{
    double r = 1.0;
    const auto i = m_pieces.find(s);
    // The number of volumes listed in m_pieces for the solid, so an empty entry plays a solid with
    // nothing left. A solid without an entry counts as one piece.
    if (i != m_pieces.end()) r = double(i->second.size());
    Note(APPEL("LiViSolidGetNumParts", NOM(s)), "LiViSolidGetNumParts", &r);
    return int(r);
}
// Makes one new primitive for each volume listed in m_pieces and remembers that volume for
// LiViSolidGetVolume. With volumes 5 and 2 after P1, the pieces are P2 and P3.
LtStatus LiKitEnregistreur::LiViSolidSplit(LtPrimitive s, std::vector<LtPrimitive>& pieces)
{
    // Emptied first, so that after a failure the caller does not find pieces from an earlier
    // split.
    pieces.clear();
    const LtStatus r = Statut(APPEL("LiViSolidSplit", NOM(s)), "LiViSolidSplit");
    if (r != LI_OK) return r;
    const auto i = m_pieces.find(s);
    // A solid with no entry splits successfully into no pieces, although LiViSolidGetNumParts
    // gives 1 for it.
    if (i == m_pieces.end()) return r;
    for (double v : i->second) {
        // New handles on each call: splitting the same solid twice gives different names and
        // leaves the earlier pieces known.
        LtPrimitive p = LtPrimitive(Nouveau('P'));
        m_volumesPieces[p] = v;
        pieces.push_back(p);
    }
    return r;
}
LtStatus LiKitEnregistreur::LiViSolidUnsplit(LtPrimitive s)
{
    return Statut(APPEL("LiViSolidUnsplit", NOM(s)), "LiViSolidUnsplit");
}
// Two requests for the same number give two handles, A1 and A2, so equal classes cannot be
// recognised by comparing handles.
LtAttributeClass LiKitEnregistreur::LiViGetPredefinedAttributeClass(int n)
{
    return LtAttributeClass(
        Creation(APPEL("LiViGetPredefinedAttributeClass", std::to_string(n)), "LiViGetPredefinedAttributeClass", 'A'));
}
LtStatus LiKitEnregistreur::LiViSolidSetAttribute(LtPrimitive s, int n, LtAttributeClass c, LtMaterial v)
{
    return Statut(APPEL("LiViSolidSetAttribute", NOM(s) + ", " + std::to_string(n) + ", " + NOM(c) + ", " + NOM(v)),
                  "LiViSolidSetAttribute");
}
LtStatus LiKitEnregistreur::LiViSolidSetPlaneAttributes(LtPrimitive s, const LtPoint& p, const LtPoint& n, int nombre,
                                                        const LtAttributeClass* c, const LtMaterial* v)
{
    std::string t = NOM(s) + ", " + Point(p) + ", " + Point(n) + ", " + std::to_string(nombre);
    // Class and value are logged as pairs such as "A1=M2". If either array is null none are
    // listed, though nombre still shows the count passed.
    for (int i = 0; c && v && i < nombre; ++i) t += ", " + NOM(c[i]) + "=" + NOM(v[i]);
    return Statut(APPEL("LiViSolidSetPlaneAttributes", t), "LiViSolidSetPlaneAttributes");
}
LtStatus LiKitEnregistreur::LiViSolidSetFacetTolerance(LtPrimitive s, double t)
{
    return Statut(APPEL("LiViSolidSetFacetTolerance", NOM(s) + ", " + Nombre(t)), "LiViSolidSetFacetTolerance");
}
LtStatus LiKitEnregistreur::LiViSolidPairSetInteractType(LtPrimitive c, LtPrimitive b, int t)
{
    return Statut(APPEL("LiViSolidPairSetInteractType", NOM(c) + ", " + NOM(b) + ", " + std::to_string(t)),
                  "LiViSolidPairSetInteractType");
}
// By default the plane meets the solid and a section body is returned; script 0 to play a plane
// that misses it.
LtPrimitive LiKitEnregistreur::LiViSolidCreateSlice(LtPrimitive s, const LtPoint& p, const LtPoint& n)
{
    return LtPrimitive(Creation(APPEL("LiViSolidCreateSlice", NOM(s) + ", " + Point(p) + ", " + Point(n)),
                                "LiViSolidCreateSlice", 'P'));
}
LtStatus LiKitEnregistreur::LiViSolidSetPosition(LtPrimitive s, const LtPoint& o)
{
    return Statut(APPEL("LiViSolidSetPosition", NOM(s) + ", " + Point(o)), "LiViSolidSetPosition");
}
LtStatus LiKitEnregistreur::LiViSolidSetOrientation(LtPrimitive s, const LtPoint& x, const LtPoint& z)
{
    return Statut(APPEL("LiViSolidSetOrientation", NOM(s) + ", " + Point(x) + ", " + Point(z)),
                  "LiViSolidSetOrientation");
}
LtStatus LiKitEnregistreur::LiViSolidRotate(LtPrimitive c, const LtPoint& centre, const LtPoint& axe, double angle)
{
    return Statut(APPEL("LiViSolidRotate", NOM(c) + ", " + Point(centre) + ", " + Point(axe) + ", " + Nombre(angle)),
                  "LiViSolidRotate");
}
LtStatus LiKitEnregistreur::LiViDefineComparison(LtPrimitive b, LtPrimitive p, int n, const double* s,
                                                 const LtMaterial* c, int d)
{
    std::string t = NOM(b) + ", " + NOM(p) + ", " + std::to_string(n) + ", " + Reels(n, s) + ", [";
    // One colour more than thresholds, hence i <= n: two thresholds are followed by three colours,
    // as in "[-0.1 0.1], [M1 M2 M3]". The colour array must hold n + 1 entries; null gives "[]".
    // The other two comparison operations follow the same rule.
    for (int i = 0; c && i <= n; ++i) t += (i ? " " : "") + NOM(c[i]);
    return Statut(APPEL("LiViDefineComparison", t + "], " + std::to_string(d)), "LiViDefineComparison");
}

// Tool selection, placement and cuts are logged without tracking which tool is active or where it
// stands. A wrong order of calls is therefore accepted, and a test has to compare the sequence in
// Appels to catch it.
LtStatus LiKitEnregistreur::LiViToolSelect(LtPrimitive o, int a)
{
    return Statut(APPEL("LiViToolSelect", NOM(o) + ", " + std::to_string(a)), "LiViToolSelect");
}
LtStatus LiKitEnregistreur::LiViToolSetPosition(LtPrimitive o, const LtPoint& p)
{
    return Statut(APPEL("LiViToolSetPosition", NOM(o) + ", " + Point(p)), "LiViToolSetPosition");
}
LtStatus LiKitEnregistreur::LiViToolSetAxis(LtPrimitive o, const LtPoint& a)
{
    return Statut(APPEL("LiViToolSetAxis", NOM(o) + ", " + Point(a)), "LiViToolSetAxis");
}
LtStatus LiKitEnregistreur::LiViToolAttachHolder(LtPrimitive o, LtPrimitive h, int d)
{
    return Statut(APPEL("LiViToolAttachHolder", NOM(o) + ", " + NOM(h) + ", " + std::to_string(d)),
                  "LiViToolAttachHolder");
}
LtStatus LiKitEnregistreur::LiViToolDoLinearCut(LtPrimitive o, const LtPoint& p)
{
    return Statut(APPEL("LiViToolDoLinearCut", NOM(o) + ", " + Point(p)), "LiViToolDoLinearCut");
}
LtStatus LiKitEnregistreur::LiViToolDo5AxisLinearCut(LtPrimitive o, const LtPoint& p, const LtPoint& a)
{
    return Statut(APPEL("LiViToolDo5AxisLinearCut", NOM(o) + ", " + Point(p) + ", " + Point(a)),
                  "LiViToolDo5AxisLinearCut");
}
LtStatus LiKitEnregistreur::LiViTurningToolSelect(LtPrimitive o, LtPrimitive b, LtLathe t, int a)
{
    return Statut(APPEL("LiViTurningToolSelect", NOM(o) + ", " + NOM(b) + ", " + NOM(t) + ", " + std::to_string(a)),
                  "LiViTurningToolSelect");
}
LtStatus LiKitEnregistreur::LiViTurningToolSetPosition(LtPrimitive o, const LtPoint& p)
{
    return Statut(APPEL("LiViTurningToolSetPosition", NOM(o) + ", " + Point(p)), "LiViTurningToolSetPosition");
}
LtStatus LiKitEnregistreur::LiViTurningToolDoSmoothLinearCut(LtPrimitive o, const LtPoint& p)
{
    return Statut(APPEL("LiViTurningToolDoSmoothLinearCut", NOM(o) + ", " + Point(p)),
                  "LiViTurningToolDoSmoothLinearCut");
}
LtStatus LiKitEnregistreur::LiViTurningToolDoSmoothArcCut(LtPrimitive o, const LtPoint& c, double a)
{
    return Statut(APPEL("LiViTurningToolDoSmoothArcCut", NOM(o) + ", " + Point(c) + ", " + Nombre(a)),
                  "LiViTurningToolDoSmoothArcCut");
}
LtStatus LiKitEnregistreur::LiViWireToolSelect(LtPrimitive o, int a)
{
    return Statut(APPEL("LiViWireToolSelect", NOM(o) + ", " + std::to_string(a)), "LiViWireToolSelect");
}
LtStatus LiKitEnregistreur::LiViWireToolSetPosition(LtPrimitive o, const LtPoint& b, const LtPoint& h)
{
    return Statut(APPEL("LiViWireToolSetPosition", NOM(o) + ", " + Point(b) + ", " + Point(h)),
                  "LiViWireToolSetPosition");
}
LtStatus LiKitEnregistreur::LiViWireToolDo2AxisCut(LtPrimitive o, const LtPoint& p)
{
    return Statut(APPEL("LiViWireToolDo2AxisCut", NOM(o) + ", " + Point(p)), "LiViWireToolDo2AxisCut");
}
LtStatus LiKitEnregistreur::LiViWireToolDo4AxisCut(LtPrimitive o, const LtPoint& p, const LtPoint& a)
{
    return Statut(APPEL("LiViWireToolDo4AxisCut", NOM(o) + ", " + Point(p) + ", " + Point(a)),
                  "LiViWireToolDo4AxisCut");
}
LtStatus LiKitEnregistreur::LiViWireToolDefineArcCut(LtPrimitive o, const LtPoint& c, double a)
{
    return Statut(APPEL("LiViWireToolDefineArcCut", NOM(o) + ", " + Point(c) + ", " + Nombre(a)),
                  "LiViWireToolDefineArcCut");
}

LtLathe LiKitEnregistreur::LiViLatheCreate(LtReference b)
{
    return LtLathe(Creation(APPEL("LiViLatheCreate", NOM(b)), "LiViLatheCreate", 'T'));
}
LtStatus LiKitEnregistreur::LiViLatheStart(LtLathe t)
{
    return Statut(APPEL("LiViLatheStart", NOM(t)), "LiViLatheStart");
}
LtStatus LiKitEnregistreur::LiViLatheStop(LtLathe t) { return Statut(APPEL("LiViLatheStop", NOM(t)), "LiViLatheStop"); }
LtStatus LiKitEnregistreur::LiViLatheSetAxes(LtLathe t, const LtPoint& o, const LtPoint& a, const LtPoint& r)
{
    // Kept per lathe in the order origin, axis, radial, which LiViLatheGetAxes reads back by
    // index. Stored before the status is known, so a scripted failure still changes them.
    m_axesTours[t] = {o, a, r};
    return Statut(APPEL("LiViLatheSetAxes", NOM(t) + ", " + Point(o) + ", " + Point(a) + ", " + Point(r)),
                  "LiViLatheSetAxes");
}
LtStatus LiKitEnregistreur::LiViLatheGetAxes(LtLathe t, LtPoint& o, LtPoint& a, LtPoint& r)
{
    const auto i = m_axesTours.find(t);
    if (i != m_axesTours.end()) {
        o = i->second[0];
        a = i->second[1];
        r = i->second[2];
    } else {
        // A lathe whose axes were not set gives three default points, so the outputs do not keep
        // the caller's old values.
        o = a = r = LtPoint{};
    }
    return Statut(APPEL("LiViLatheGetAxes", NOM(t)), "LiViLatheGetAxes");
}

LtStatus LiKitEnregistreur::LiMuToolSelect(LtPrimitive o)
{
    return Statut(APPEL("LiMuToolSelect", NOM(o)), "LiMuToolSelect");
}
LtStatus LiKitEnregistreur::LiMuToolAttachHolder(LtPrimitive o, LtPrimitive h, int d)
{
    return Statut(APPEL("LiMuToolAttachHolder", NOM(o) + ", " + NOM(h) + ", " + std::to_string(d)),
                  "LiMuToolAttachHolder");
}
// Unlike the LiVi operations, the cuts here name no tool, since they apply to the selected one.
// Which tool that was must be read from the LiMuToolSelect entry before them.
LtStatus LiKitEnregistreur::LiMuToolSetPosition(const LtPoint& p)
{
    return Statut(APPEL("LiMuToolSetPosition", Point(p)), "LiMuToolSetPosition");
}
LtStatus LiKitEnregistreur::LiMuToolSetAxis(const LtPoint& a)
{
    return Statut(APPEL("LiMuToolSetAxis", Point(a)), "LiMuToolSetAxis");
}
LtStatus LiKitEnregistreur::LiMuToolDoLinearCut(const LtPoint& p, const LtPoint& a)
{
    return Statut(APPEL("LiMuToolDoLinearCut", Point(p) + ", " + Point(a)), "LiMuToolDoLinearCut");
}
LtStatus LiKitEnregistreur::LiMuGetRemovedVolume(double& v)
{
    // Cleared before the call so that, with nothing scripted, the caller reads 0 and not its own
    // earlier value.
    v = 0.0;
    Note(APPEL("LiMuGetRemovedVolume", ""), "LiMuGetRemovedVolume", &v);
    return LI_OK;
}
LtStatus LiKitEnregistreur::LiMuDefineComparison(int n, const double* s, const LtMaterial* c)
{
    std::string t = std::to_string(n) + ", " + Reels(n, s) + ", [";
    for (int i = 0; c && i <= n; ++i) t += (i ? " " : "") + NOM(c[i]);
    return Statut(APPEL("LiMuDefineComparison", t + "]"), "LiMuDefineComparison");
}
LtStatus LiKitEnregistreur::LiMuSectionPlaneCreate(const LtPoint& p, const LtPoint& n, LtMaterial m)
{
    return Statut(APPEL("LiMuSectionPlaneCreate", Point(p) + ", " + Point(n) + ", " + NOM(m)),
                  "LiMuSectionPlaneCreate");
}
LtStatus LiKitEnregistreur::LiMuSectionPlaneDestroy(void* p)
{
    // Null, which asks for all planes to be destroyed, is logged as "0".
    return Statut(APPEL("LiMuSectionPlaneDestroy", NOM(p)), "LiMuSectionPlaneDestroy");
}
LtStatus LiKitEnregistreur::LiRvToolSelect(LtPrimitive o)
{
    return Statut(APPEL("LiRvToolSelect", NOM(o)), "LiRvToolSelect");
}
LtStatus LiKitEnregistreur::LiRvToolAttachHolder(LtPrimitive o, LtPrimitive h, int d)
{
    return Statut(APPEL("LiRvToolAttachHolder", NOM(o) + ", " + NOM(h) + ", " + std::to_string(d)),
                  "LiRvToolAttachHolder");
}
LtStatus LiKitEnregistreur::LiRvToolSetPosition(const LtPoint& p)
{
    return Statut(APPEL("LiRvToolSetPosition", Point(p)), "LiRvToolSetPosition");
}
LtStatus LiKitEnregistreur::LiRvToolDoLinearCut(const LtPoint& p)
{
    return Statut(APPEL("LiRvToolDoLinearCut", Point(p)), "LiRvToolDoLinearCut");
}
LtStatus LiKitEnregistreur::LiRvSolidGetCutInfo(LtPrimitive s, LtInfoCoupe& info, int d)
{
    info = LtInfoCoupe{};
    // The volume is the one field a script can fill; the rest of info keeps its defaults.
    double v = 0.0;
    Note(APPEL("LiRvSolidGetCutInfo", NOM(s) + ", " + std::to_string(d)), "LiRvSolidGetCutInfo", &v);
    info.volume = v;
    return LI_OK;
}
LtStatus LiKitEnregistreur::LiRvDefineComparison(int d, int n, const double* s, const LtMaterial* c)
{
    std::string t = std::to_string(d) + ", " + std::to_string(n) + ", " + Reels(n, s) + ", [";
    for (int i = 0; c && i <= n; ++i) t += (i ? " " : "") + NOM(c[i]);
    return Statut(APPEL("LiRvDefineComparison", t + "]"), "LiRvDefineComparison");
}
LtStatus LiKitEnregistreur::LiRvStockSection(const LtPoint& p, const LtPoint& n, LtMaterial m)
{
    return Statut(APPEL("LiRvStockSection", Point(p) + ", " + Point(n) + ", " + NOM(m)), "LiRvStockSection");
}

LtStatus LiKitEnregistreur::LiRayQuery(int module, const LtPoint& o, const LtPoint& d, int& touche)
{
    // Misses unless scripted: the value is the hit flag, written to touche, while the status stays
    // LI_OK.
    double r = 0.0;
    Note(APPEL("LiRayQuery", std::to_string(module) + ", " + Point(o) + ", " + Point(d)), "LiRayQuery", &r);
    touche = int(r);
    return LI_OK;
}
LtStatus LiKitEnregistreur::LiRayHitData(int module, int code, double* donnees, int taille)
{
    double r = 0.0;
    Note(APPEL("LiRayHitData", std::to_string(module) + ", " + std::to_string(code)), "LiRayHitData", &r);
    // One value fills the whole array, so it reaches the slot the caller reads whatever the code:
    // scripting 5 for a distance puts 5 in donnees[1] and also in donnees[0]. A direction
    // therefore cannot have different components. Each query takes its own scripted value, in call
    // order.
    for (int i = 0; donnees && i < taille; ++i) donnees[i] = r;
    return LI_OK;
}
LtStatus LiKitEnregistreur::LiSampleWindowDefine(const double rect[4], double& px, double& py, int& n)
{
    // A window with no samples and no step, set even when the status is scripted as success.
    // Callers that divide by the step or size buffers from the count meet the zero case here.
    px = py = 0.0;
    n = 0;
    return Statut(APPEL("LiSampleWindowDefine", Reels(4, rect)), "LiSampleWindowDefine");
}
// The height and normal buffers are not written, so what the caller put in them beforehand is what
// it reads afterwards.
LtStatus LiKitEnregistreur::LiSampleWindow(const double rect[4], float*, float*)
{
    return Statut(APPEL("LiSampleWindow", Reels(4, rect)), "LiSampleWindow");
}

LtStatus LiKitEnregistreur::LiMWUViSolidSaveToFile(LtFichier f, int a, int b, LtPrimitive s)
{
    return Statut(
        APPEL("LiMWUViSolidSaveToFile", NOM(f) + ", " + std::to_string(a) + ", " + std::to_string(b) + ", " + NOM(s)),
        "LiMWUViSolidSaveToFile");
}
// Each call yields another solid unless scripted, so a caller that reads until null needs a 0 in
// the script to stop. To play a file with two solids, script 1, 1, 0.
LtPrimitive LiKitEnregistreur::LiMWUViSolidLoadFromFile(LtFichier f)
{
    return LtPrimitive(Creation(APPEL("LiMWUViSolidLoadFromFile", NOM(f)), "LiMWUViSolidLoadFromFile", 'P'));
}
LtStatus LiKitEnregistreur::LiMWUSolidSaveToSTLFile(LtFichier f, int binaire, LtPrimitive s, const char* nom)
{
    return Statut(APPEL("LiMWUSolidSaveToSTLFile",
                        NOM(f) + ", " + std::to_string(binaire) + ", " + NOM(s) + ", \"" + (nom ? nom : "") + "\""),
                  "LiMWUSolidSaveToSTLFile");
}

LtBRep LiKitEnregistreur::LiBRepBegin(LtReference r)
{
    return LtBRep(Creation(APPEL("LiBRepBegin", NOM(r)), "LiBRepBegin", 'B'));
}
LtStatus LiKitEnregistreur::LiBRepEnd(LtBRep a) { return Statut(APPEL("LiBRepEnd", NOM(a)), "LiBRepEnd"); }
LtTopo LiKitEnregistreur::LiBRepFirstBody(LtBRep a)
{
    // Starts from 0, the reverse of Creation: without a script a solid has no bodies and a
    // boundary walk ends at once.
    double r = 0.0;
    Note(APPEL("LiBRepFirstBody", NOM(a)), "LiBRepFirstBody", &r);
    return r ? LtTopo(Nouveau('K')) : nullptr;
}
// The walk goes no deeper than the first body. These steps return null without being logged, so
// loops over bodies, faces, loops and edge uses finish without a pass beyond that body.
LtTopo LiKitEnregistreur::LiBRepNextBody(LtBRep, LtTopo) { return nullptr; }
LtTopo LiKitEnregistreur::LiBRepFirstFace(LtBRep, LtTopo) { return nullptr; }
LtTopo LiKitEnregistreur::LiBRepNextFace(LtBRep, LtTopo) { return nullptr; }
LtTopo LiKitEnregistreur::LiBRepFirstLoop(LtBRep, LtTopo) { return nullptr; }
LtTopo LiKitEnregistreur::LiBRepNextLoop(LtBRep, LtTopo) { return nullptr; }
LtTopo LiKitEnregistreur::LiBRepFirstEdgeUse(LtBRep, LtTopo) { return nullptr; }
LtTopo LiKitEnregistreur::LiBRepNextEdgeUse(LtBRep, LtTopo) { return nullptr; }
LtTopo LiKitEnregistreur::LiBRepEdgeOfUse(LtBRep, LtTopo) { return nullptr; }
LtStatus LiKitEnregistreur::LiBRepEdgeUseVertices(LtBRep, LtTopo, LtTopo& d, LtTopo& f)
{
    // The outputs are set although the call is refused, so a caller that ignores the status reads
    // null and not an uninitialised handle.
    d = f = nullptr;
    return LI_STATUS_ARGUMENT;
}
LtStatus LiKitEnregistreur::LiBRepEdgeGetAttribute(LtBRep, LtTopo, int32_t, uint32_t mots[4])
{
    // Word 2 is then not 0, so the edge does not read as concave.
    for (int i = 0; i < 4; ++i) mots[i] = 1;
    return LI_STATUS_ARGUMENT;
}
LtStatus LiKitEnregistreur::LiBRepVertexPosition(LtBRep, LtTopo, LtPoint& p)
{
    p = LtPoint{};
    return LI_STATUS_ARGUMENT;
}
// Succeeds with an empty list by default, while the single-vertex query above is refused.
LtStatus LiKitEnregistreur::LiBRepVertices(LtBRep a, std::vector<LtTopo>& s)
{
    s.clear();
    return Statut(APPEL("LiBRepVertices", NOM(a)), "LiBRepVertices");
}

LtMaterial LiKitEnregistreur::LiMaterialCreate()
{
    return LtMaterial(Creation(APPEL("LiMaterialCreate", ""), "LiMaterialCreate", 'M'));
}
LtStatus LiKitEnregistreur::LiMaterialDestroy(LtMaterial m)
{
    return Statut(APPEL("LiMaterialDestroy", NOM(m)), "LiMaterialDestroy");
}
LtStatus LiKitEnregistreur::LiMaterialSetShader(LtMaterial m, LtShader s)
{
    // Stored only on success, unlike the controls, background and view, which are stored whatever
    // the status.
    const LtStatus r = Statut(APPEL("LiMaterialSetShader", NOM(m) + ", " + NOM(s)), "LiMaterialSetShader");
    // The shader's class is not known here: it is kept under every class it is asked for.
    if (r == LI_OK) m_shaders[{m, 0}] = s;
    return r;
}
// A scripted 0 plays a material without a shader; any other scripted value is used up without
// effect.
LtShader LiKitEnregistreur::LiMaterialGetShader(LtMaterial m, int32_t c)
{
    char t[16];
    std::snprintf(t, sizeof t, "0x%x", unsigned(c));
    double r = 1.0;
    Note(APPEL("LiMaterialGetShader", NOM(m) + ", " + t), "LiMaterialGetShader", &r);
    if (r == 0.0) return nullptr;
    // The exact class is tried first, then class 0, where LiMaterialSetShader files its shader. A
    // material that was not given one returns null.
    const auto i = m_shaders.find({m, c});
    if (i != m_shaders.end()) return i->second;
    const auto j = m_shaders.find({m, 0});
    return j == m_shaders.end() ? nullptr : j->second;
}
// Only logged: the prototype creates no shader handle, so LiMaterialGetShader does not find one
// because of this call.
LtStatus LiKitEnregistreur::LiMaterialSetShaderByPrototype(LtMaterial m, int32_t c, const char* p)
{
    char t[16];
    std::snprintf(t, sizeof t, "0x%x", unsigned(c));
    return Statut(APPEL("LiMaterialSetShaderByPrototype", NOM(m) + ", " + t + ", \"" + (p ? p : "") + "\""),
                  "LiMaterialSetShaderByPrototype");
}
LtShader LiKitEnregistreur::LiShaderCreate(int32_t c, const char* nom)
{
    char t[16];
    std::snprintf(t, sizeof t, "0x%x", unsigned(c));
    return LtShader(
        Creation(APPEL("LiShaderCreate", std::string(t) + ", \"" + (nom ? nom : "") + "\""), "LiShaderCreate", 'H'));
}
LtStatus LiKitEnregistreur::LiShaderDestroy(LtShader s)
{
    return Statut(APPEL("LiShaderDestroy", NOM(s)), "LiShaderDestroy");
}
LtStatus LiKitEnregistreur::LiShaderSetArg(LtShader s, const char* a, const LtDonnee& v)
{
    return Statut(APPEL("LiShaderSetArg", NOM(s) + ", \"" + (a ? a : "") + "\", " + Donnee(v)), "LiShaderSetArg");
}
LtStatus LiKitEnregistreur::LiShaderSetColour(LtShader s, const LtCouleur& c)
{
    return Statut(
        APPEL("LiShaderSetColour", NOM(s) + ", (" + Nombre(c.r) + ", " + Nombre(c.g) + ", " + Nombre(c.b) + ")"),
        "LiShaderSetColour");
}
LtStatus LiKitEnregistreur::LiShaderGetArg(LtShader s, const char* a, LtDonnee& v)
{
    // Answers white for any shader and argument, whatever LiShaderSetArg or LiShaderSetColour was
    // given before. The script sets the status here and not the value.
    v = LtDonnee::Couleur(1, 1, 1);
    return Statut(APPEL("LiShaderGetArg", NOM(s) + ", \"" + (a ? a : "") + "\""), "LiShaderGetArg");
}
LtShaderList LiKitEnregistreur::LiShaderListCreate(int n, const LtShader* s)
{
    std::string t = std::to_string(n);
    // The shaders are listed by name after the count, for example "2, H1, H2", so the order of the
    // lights can be checked.
    for (int i = 0; s && i < n; ++i) t += ", " + NOM(s[i]);
    return LtShaderList(Creation(APPEL("LiShaderListCreate", t), "LiShaderListCreate", 'L'));
}
LtStatus LiKitEnregistreur::LiShaderReferenceDestroy(LtShaderList l, int d)
{
    return Statut(APPEL("LiShaderReferenceDestroy", NOM(l) + ", " + std::to_string(d)), "LiShaderReferenceDestroy");
}
LtStatus LiKitEnregistreur::LiBackgroundSet(LtShader f)
{
    // Remembered for LiBackgroundGet, so code that saves the background, changes it and puts it
    // back finds the same handle. The light list below works the same way.
    m_fond = f;
    return Statut(APPEL("LiBackgroundSet", NOM(f)), "LiBackgroundSet");
}
// A script here is used up without changing the answer, which comes from LiBackgroundSet alone.
LtShader LiKitEnregistreur::LiBackgroundGet()
{
    Note(APPEL("LiBackgroundGet", ""), "LiBackgroundGet", nullptr);
    return m_fond;
}
LtStatus LiKitEnregistreur::LiLightListSet(LtShaderList l)
{
    m_lumieres = l;
    return Statut(APPEL("LiLightListSet", NOM(l)), "LiLightListSet");
}
LtShaderList LiKitEnregistreur::LiLightListGet()
{
    Note(APPEL("LiLightListGet", ""), "LiLightListGet", nullptr);
    return m_lumieres;
}
LtStatus LiKitEnregistreur::LiLightCreateShadow(LtShader l)
{
    return Statut(APPEL("LiLightCreateShadow", NOM(l)), "LiLightCreateShadow");
}
LtStatus LiKitEnregistreur::LiLightDestroyShadow(LtShader l)
{
    return Statut(APPEL("LiLightDestroyShadow", NOM(l)), "LiLightDestroyShadow");
}

LtView LiKitEnregistreur::LiViewCreate() { return LtView(Creation(APPEL("LiViewCreate", ""), "LiViewCreate", 'V')); }
// Does not clear the current view: LiViewGet still returns a destroyed view until LiViewSet is
// called with another one or null.
LtStatus LiKitEnregistreur::LiViewDestroy(LtView v) { return Statut(APPEL("LiViewDestroy", NOM(v)), "LiViewDestroy"); }
LtView LiKitEnregistreur::LiViewGet()
{
    Note(APPEL("LiViewGet", ""), "LiViewGet", nullptr);
    return m_vue;
}
LtStatus LiKitEnregistreur::LiViewSet(LtView v)
{
    m_vue = v;
    return Statut(APPEL("LiViewSet", NOM(v)), "LiViewSet");
}
LtStatus LiKitEnregistreur::LiViewSetPinhole(LtView v, const LtPoint& o, const LtPoint& c, const LtPoint& h, int p,
                                             double a)
{
    return Statut(APPEL("LiViewSetPinhole", NOM(v) + ", " + Point(o) + ", " + Point(c) + ", " + Point(h) + ", " +
                                                std::to_string(p) + ", " + Nombre(a)),
                  "LiViewSetPinhole");
}
// The matrix is not logged, only the view and the flag, so a test cannot see from Appels which
// values were sent.
LtStatus LiKitEnregistreur::LiViewSetOpenGLMatrices(LtView v, int d, const float*)
{
    return Statut(APPEL("LiViewSetOpenGLMatrices", NOM(v) + ", " + std::to_string(d)), "LiViewSetOpenGLMatrices");
}
LtStatus LiKitEnregistreur::LiViewSetResolution(LtView v, int l, int h, double r)
{
    return Statut(
        APPEL("LiViewSetResolution", NOM(v) + ", " + std::to_string(l) + ", " + std::to_string(h) + ", " + Nombre(r)),
        "LiViewSetResolution");
}
LtStatus LiKitEnregistreur::LiViewAutoClipping(LtView v)
{
    return Statut(APPEL("LiViewAutoClipping", NOM(v)), "LiViewAutoClipping");
}
LtStatus LiKitEnregistreur::LiBoundsGet(LtBornes& b)
{
    // Gives default bounds and does not combine the boxes created earlier.
    b = LtBornes{};
    return Statut(APPEL("LiBoundsGet", ""), "LiBoundsGet");
}
// Any name is found by default, with a new handle each time: asking twice for one name gives D1
// and D2. Script 0 to play a driver that is not there.
LtDriver LiKitEnregistreur::LiDriverFindFromName(const char* nom)
{
    return LtDriver(Creation(APPEL("LiDriverFindFromName", "\"" + std::string(nom ? nom : "") + "\""),
                             "LiDriverFindFromName", 'D'));
}
LtStatus LiKitEnregistreur::LiDriverSet(LtDriver d) { return Statut(APPEL("LiDriverSet", NOM(d)), "LiDriverSet"); }
LtStatus LiKitEnregistreur::LiDriverSetControl(LtDriver d, int32_t c, const LtDonnee& v)
{
    char t[16];
    std::snprintf(t, sizeof t, "0x%x", unsigned(c));
    return Statut(APPEL("LiDriverSetControl", NOM(d) + ", " + t + ", " + Donnee(v)), "LiDriverSetControl");
}
LtStatus LiKitEnregistreur::LiDriverGetControl(LtDriver d, int32_t c, LtDonnee& v)
{
    char t[16];
    std::snprintf(t, sizeof t, "0x%x", unsigned(c));
    double r = 0.0;
    const bool script = Note(APPEL("LiDriverGetControl", NOM(d) + ", " + t), "LiDriverGetControl", &r);
    // LiDriverSetControl stores nothing, so the answer is the integer 0 unless scripted, whereas
    // LiControlGet returns what was set.
    v = LtDonnee::Entier(script ? int32_t(r) : 0);
    return LI_OK;
}
LtStatus LiKitEnregistreur::LiDriverSetCallBack(LtDriver d, int32_t r, LtRappel f)
{
    // The callback number is logged in decimal here and in hexadecimal by LiCallBackSet. The
    // function is not kept, so this recorder does not call it.
    return Statut(APPEL("LiDriverSetCallBack", NOM(d) + ", " + std::to_string(r) + ", " + (f ? "f" : "0")),
                  "LiDriverSetCallBack");
}
LtStatus LiKitEnregistreur::LiDriverRefresh(LtDriver d)
{
    return Statut(APPEL("LiDriverRefresh", NOM(d)), "LiDriverRefresh");
}
LtStatus LiKitEnregistreur::LiOGLBindWindow(void* f)
{
    // A window handle comes from outside the recorder and is logged as "?", or as "0" when null;
    // two different windows cannot be told apart in the log.
    return Statut(APPEL("LiOGLBindWindow", NOM(f)), "LiOGLBindWindow");
}
LtStatus LiKitEnregistreur::LiOGLSelectWindow(void* f)
{
    return Statut(APPEL("LiOGLSelectWindow", NOM(f)), "LiOGLSelectWindow");
}
LtStatus LiKitEnregistreur::LiOGLSetMode(int m)
{
    return Statut(APPEL("LiOGLSetMode", std::to_string(m)), "LiOGLSetMode");
}
LtStatus LiKitEnregistreur::LiOGLSetView(LtView v) { return Statut(APPEL("LiOGLSetView", NOM(v)), "LiOGLSetView"); }
LtStatus LiKitEnregistreur::LiOGLSetPrimitiveList(LtReference l)
{
    return Statut(APPEL("LiOGLSetPrimitiveList", NOM(l)), "LiOGLSetPrimitiveList");
}
// Renders nothing. The identifier is logged in hexadecimal, so an expected text must read
// "LiExecute(0x10)" for 16.
LtStatus LiKitEnregistreur::LiExecute(int32_t id)
{
    char t[16];
    std::snprintf(t, sizeof t, "0x%x", unsigned(id));
    return Statut(APPEL("LiExecute", t), "LiExecute");
}
