/*
 * Turns a built-in table of materials into kit materials with shaders, answers lookups by name or
 * by handle, and puts a temporary background and light list into the kit around a rendering.
 * InitMateriaux has to succeed before a lookup can find anything; a non-empty m_materiaux is the
 * mark of that. Background and lights follow one pattern: the definition keeps what the kit had,
 * and the matching restore frees the context's own shaders and puts the kept value back. Rend does
 * this for the lights around one LiExecute call.
 */
#include "engines/kit/MWRender.h"

#include <cstring>

#include "engines/kit/MWFuncsLib.h"

namespace {

// The kit is fetched from the function library at each use, so the context holds no kit pointer of
// its own.
LiKit& Kit() { return GetMWFuncsLib().Kit(); }

const char* const GROUPES[6] = {"Metal", "Stone", "Wood", "Plastic", "Misc.", nullptr};

// A predefined material: group, colour, reflectance shader and its arguments (negative:
// not set): ambient, diffuse, specular factor, roughness, specular colour (1, 1, 1) or not.
struct Predefini {
    // Lookup key: GetMateriau compares it exactly, including case and brackets.
    const char* nom;
    // Index into GROUPES, 0 to 4; GetGroupeMateriau later uses it on m_groupes without a range
    // check.
    int groupe;
    float couleur[3];
    const char* reflectance;
    float ambiant, diffus, speculaire, rugosite;
    bool couleurSpeculaire;
};

// The row order is also the order of the names GetMateriaux returns. InitMateriaux loops to a
// literal 40, so the number of rows has to change in both places: a missing row would be
// zero-filled and its null name would end up in a std::string.
const Predefini MATERIAUX[40] = {
    {"Iron", 0, {0.28f, 0.28f, 0.28f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Steel", 0, {0.58f, 0.56f, 0.55f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Steel (Stainless)", 0, {0.58f, 0.56f, 0.55f}, "metal", 0.2f, -1, 0.6f, 0.1f, false},
    {"Steel (Machined)", 0, {0.58f, 0.57f, 0.55f}, "metal", 0.2f, -1, 0.8f, 0.1f, false},
    {"Brass (Antique)", 0, {0.95f, 0.70f, 0.39f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Brass (Polished)", 0, {0.95f, 0.70f, 0.39f}, "metal", 0.2f, -1, 0.5f, 0.1f, false},
    {"Copper", 0, {0.93f, 0.61f, 0.54f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Bronze", 0, {0.83f, 0.61f, 0.24f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Nickel", 0, {0.66f, 0.60f, 0.52f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Zinc", 0, {0.74f, 0.75f, 0.73f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Lead", 0, {0.62f, 0.66f, 0.68f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Aluminium (Cast)", 0, {0.90f, 0.92f, 0.92f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Aluminium (Machined)", 0, {0.90f, 0.92f, 0.92f}, "metal", 0.2f, -1, 0.5f, 0.1f, false},
    {"Magnesium", 0, {0.93f, 0.93f, 0.93f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Gold", 0, {0.95f, 0.70f, 0.39f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Gold (Burnished)", 0, {0.95f, 0.70f, 0.39f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Gold (Polished)", 0, {0.95f, 0.70f, 0.39f}, "metal", 0.2f, -1, 0.34f, 0.1f, false},
    {"Silver", 0, {0.97f, 0.95f, 0.91f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Silver (Plate)", 0, {0.97f, 0.95f, 0.91f}, "metal", 0.2f, -1, 0.4f, 0.1f, false},
    {"Tungsten", 0, {0.51f, 0.49f, 0.47f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Platinum", 0, {0.68f, 0.63f, 0.58f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Chromium", 0, {0.64f, 0.67f, 0.69f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Chrome (Plate)", 0, {0.64f, 0.67f, 0.69f}, "metal", 0.2f, -1, 0.5f, 0.1f, false},
    {"Brick", 1, {1.0f, 0.4f, 0.1f}, "matte", 1.0f, 1.0f, -1, -1, false},
    {"Concrete", 1, {0.45f, 0.43f, 0.37f}, "plastic", 1.0f, 0.75f, 0.05f, 0.1f, true},
    {"Wood (Plain)", 2, {1.0f, 0.96f, 0.8f}, "matte", 1.0f, 1.0f, -1, -1, false},
    {"Wood (Varnished)", 2, {1.0f, 0.96f, 0.8f}, "plastic", 1.0f, 0.75f, 0.5f, 0.1f, true},
    {"Glass", 4, {0.64f, 0.67f, 0.69f}, "plastic", -1, -1, 0.6f, 0.1f, false},
    {"Rubber", 4, {0.3f, 0.3f, 0.3f}, "plastic", 1.0f, 0.75f, 0.5f, 0.02f, true},
    {"Plastic (Injected)", 3, {0.64f, 0.67f, 0.69f}, "plastic", 1.0f, 0.75f, 0.2f, 0.02f, true},
    {"Plastic (Polished)", 3, {0.64f, 0.67f, 0.69f}, "plastic", 1.0f, 0.75f, 0.2f, 0.02f, true},
    {"Slate", 1, {0.33f, 0.32f, 0.37f}, "plastic", 1.0f, 0.75f, 0.1f, 0.0025f, true},
    {"Chrome", 0, {0.64f, 0.67f, 0.69f}, "metal", 1.0f, -1, 0.5f, 0.1f, false},
    {"Marble (Blue)", 1, {0.1f, 0.2f, 0.8f}, "plastic", 1.0f, 0.75f, 0.5f, 0.1f, true},
    {"Ceramic", 4, {1.0f, 0.95f, 0.9f}, "matte", 1.0f, 0.7f, -1, -1, false},
    {"Graphite", 4, {0.36f, 0.3f, 0.29f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Mercury", 0, {0.78f, 0.78f, 0.77f}, "metal", 0.2f, -1, 0.3f, 0.1f, false},
    {"Polyethylene", 3, {1.0f, 1.0f, 0.98f}, "plastic", 0.2f, 0.9f, 0.3f, 0.1f, false},
    {"Diamond", 4, {1.0f, 1.0f, 1.0f}, "plastic", -1, -1, 0.3f, 0.1f, false},
    {"Water", 4, {0.9f, 0.9f, 0.9f}, "plastic", -1, -1, 0.4f, 0.001f, false},
};

const char* const PREFIXE = "Predefined Materials : ";

} // namespace

// The script object is made with the context because GetScriptVues dereferences it unchecked. The
// materials are not built here; that waits for InitMateriaux.
MWRender::MWRender() : m_pScript(std::make_unique<MWScriptVues>()) {}

MWRender::~MWRender()
{
    // The test avoids a diagnostic, since LibereMateriaux reports an error on an empty table.
    if (!m_materiaux.empty()) LibereMateriaux();
    // Without the test, a context that never defined lights would replace the kit's light list
    // with its own null m_lumieresPrecedentes.
    if (m_lumieres) RestaureLumieres();
    LiberePrimitives();
}

LtStatus MWRender::Rapporte(int severite, LtStatus statut, const std::string& texte) const
{
    // The diagnostic gets only the low 16 bits of the status. The caller gets the whole value
    // back, which lets error paths report and return in one statement.
    Kit().LiDiagnosticReport(uint32_t(severite), int(statut & 0xffff), (PREFIXE + texte).c_str());
    return statut;
}

LtStatus MWRender::InitMateriaux()
{
    // A second call is refused rather than rebuilt, so handles already given out stay valid until
    // LibereMateriaux.
    if (!m_materiaux.empty()) return Rapporte(1, LI_STATUS_ARGUMENT, "Module already initialised");
    LiKit& kit = Kit();
    // A call that failed earlier leaves its group names behind; without this clear a retry would
    // append them a second time.
    m_groupes.clear();
    for (int i = 0; i < 5; ++i) m_groupes.push_back(GROUPES[i]);
    std::vector<Materiau> materiaux;
    for (int i = 0; i < 40; ++i) {
        const Predefini& p = MATERIAUX[i];
        LtMaterial m = kit.LiMaterialCreate();
        if (!m) return Rapporte(1, LI_STATUS_MATERIAU, "LiMaterialCreate() failed");
        materiaux.push_back(Materiau{i, p.groupe, p.nom, m});
        // The shader has to be attached before its arguments: Argument finds it by asking the
        // material for its shader of that class.
        LtStatus s = Shader(m, LI_SHADER_CLASS_COLOUR, "plain", "LI_SHADER_CLASS_COLOUR");
        if (s == LI_OK)
            s = Argument(m, LI_SHADER_CLASS_COLOUR, "colour",
                         LtDonnee::Couleur(p.couleur[0], p.couleur[1], p.couleur[2]));
        if (s == LI_OK) s = Shader(m, LI_SHADER_CLASS_REFLECTANCE, p.reflectance, "LI_SHADER_CLASS_REFLECTANCE");
        const std::pair<const char*, float> arguments[4] = {{"ambient factor", p.ambiant},
                                                            {"diffuse factor", p.diffus},
                                                            {"specular factor", p.speculaire},
                                                            {"roughness", p.rugosite}};
        // The first failure makes the remaining steps fall through to the return below. A value of
        // 0 would be sent, a negative one is not: Glass, with -1, -1, 0.6 and 0.1, sets only its
        // specular factor and roughness.
        for (const auto& [nom, valeur] : arguments)
            if (s == LI_OK && valeur >= 0)
                s = Argument(m, LI_SHADER_CLASS_REFLECTANCE, nom, LtDonnee::Flottant(valeur));
        if (s == LI_OK && p.couleurSpeculaire)
            s = Argument(m, LI_SHADER_CLASS_REFLECTANCE, "specular colour", LtDonnee::Couleur(1, 1, 1));
        if (s != LI_OK) return s;
    }
    // The member is filled only once the whole table has succeeded, so after a failure the lookups
    // by name still answer "Module not initialised".
    m_materiaux = std::move(materiaux);
    m_nomsMateriaux.clear();
    // A separate list of names, in the same order as m_materiaux, because GetMateriaux hands out a
    // pointer to a plain vector of strings.
    for (const Materiau& m : m_materiaux) m_nomsMateriaux.push_back(m.nom);
    return LI_OK;
}

LtStatus MWRender::LibereMateriaux()
{
    if (m_materiaux.empty()) return Rapporte(1, LI_STATUS_ARGUMENT, "Module not initialised");
    LiKit& kit = Kit();
    LtStatus r = LI_OK;
    for (const Materiau& m : m_materiaux) {
        // The shaders are fetched through the material, so they have to go before it does.
        // Displacement and transparency are included because SetShaderDeplacement and
        // SetShaderTransparence can add them after the table is built.
        for (int32_t c : {LI_SHADER_CLASS_COLOUR, LI_SHADER_CLASS_DISPLACEMENT, LI_SHADER_CLASS_REFLECTANCE,
                          LI_SHADER_CLASS_TRANSPARENCY})
            if (LtShader s = kit.LiMaterialGetShader(m.materiau, c)) r |= kit.LiShaderDestroy(s);
        // Statuses are combined with a bitwise or, so one failure does not stop the release. The
        // result tells that something failed, but after several failures it need not equal a
        // single kit status.
        r |= kit.LiMaterialDestroy(m.materiau);
    }
    // Emptying this list puts the module back in its uninitialised state, after which
    // InitMateriaux may run again.
    m_materiaux.clear();
    m_nomsMateriaux.clear();
    m_groupes.clear();
    return r;
}

LtStatus MWRender::GetGroupes(int& nombre, const std::vector<std::string>*& noms) const
{
    nombre = 0;
    noms = nullptr;
    if (m_materiaux.empty()) return Rapporte(1, LI_STATUS_ARGUMENT, "Module not initialised");
    nombre = 6;
    noms = &m_groupes;
    return LI_OK;
}

LtStatus MWRender::GetMateriaux(int& nombre, const std::vector<std::string>*& noms) const
{
    // Both outputs are reset first, so a refused call leaves 0 and null rather than the caller's
    // old values.
    nombre = 0;
    noms = nullptr;
    if (m_materiaux.empty()) return Rapporte(1, LI_STATUS_ARGUMENT, "Module not initialised");
    nombre = int(m_materiaux.size());
    // The caller gets a pointer to the member, not a copy; LibereMateriaux empties the list behind
    // it.
    noms = &m_nomsMateriaux;
    return LI_OK;
}

LtStatus MWRender::GetMateriau(const char* nom, LtMaterial& materiau) const
{
    materiau = nullptr;
    if (m_materiaux.empty()) return Rapporte(1, LI_STATUS_ARGUMENT, "Module not initialised");
    // Comparing a std::string with a null pointer is undefined, so null has to be stopped before
    // the loop.
    if (!nom) return Rapporte(1, LI_STATUS_ARGUMENT, "Null material name parameter");
    for (const Materiau& m : m_materiaux)
        if (m.nom == nom) {
            materiau = m.materiau;
            return LI_OK;
        }
    return Rapporte(1, LI_STATUS_ARGUMENT, std::string("Unknown material name '") + nom + "'");
}

LtStatus MWRender::GetGroupe(const char* nom, std::string& groupe) const
{
    LtMaterial m;
    const LtStatus s = GetMateriau(nom, m);
    // GetMateriau has already reported the error, so it is passed on without a second diagnostic.
    if (s != LI_OK) return s;
    return GetGroupeMateriau(m, groupe);
}

LtStatus MWRender::GetNomMateriau(LtMaterial materiau, std::string& nom) const
{
    // There is no separate test for an uninitialised table here: with no entries the loop finds
    // nothing and the answer is "Unknown material handle".
    if (!materiau) return Rapporte(1, LI_STATUS_ARGUMENT, "Null material handle parameter");
    for (const Materiau& m : m_materiaux)
        if (m.materiau == materiau) {
            nom = m.nom;
            return LI_OK;
        }
    return Rapporte(1, LI_STATUS_ARGUMENT, "Unknown material handle");
}

LtStatus MWRender::GetGroupeMateriau(LtMaterial materiau, std::string& groupe) const
{
    if (!materiau) return Rapporte(1, LI_STATUS_ARGUMENT, "Null material handle parameter");
    for (const Materiau& m : m_materiaux)
        if (m.materiau == materiau) {
            // The index fits because InitMateriaux fills m_groupes with five names and the table
            // uses only 0 to 4.
            groupe = m_groupes[size_t(m.groupe)];
            return LI_OK;
        }
    return Rapporte(1, LI_STATUS_ARGUMENT, "Unknown material handle");
}

// Creates a shader of the class and attaches it to the material. The text of the class serves only
// the error messages; a failed creation returns LI_STATUS_ARGUMENT, a failed attachment the kit's
// own status.
LtStatus MWRender::Shader(LtMaterial materiau, int32_t classe, const char* nom, const char* texteClasse)
{
    LiKit& kit = Kit();
    LtShader s = kit.LiShaderCreate(classe, nom);
    if (!s)
        return Rapporte(1, LI_STATUS_ARGUMENT,
                        std::string("LiShaderCreate( ") + texteClasse + ", '" + nom + "' ) failed");
    const LtStatus r = kit.LiMaterialSetShader(materiau, s);
    if (r != LI_OK) return Rapporte(1, r, std::string("LiMaterialSetShader( <") + texteClasse + "> ) failed");
    return LI_OK;
}

LtStatus MWRender::Argument(LtMaterial materiau, int32_t classe, const char* argument, const LtDonnee& valeur)
{
    LiKit& kit = Kit();
    LtShader s = kit.LiMaterialGetShader(materiau, classe);
    // Unlike Shader, this fails without a diagnostic, so the returned status is the only sign that
    // the material has no shader of that class.
    if (!s) return LI_STATUS_ARGUMENT;
    return kit.LiShaderSetArg(s, argument, valeur);
}

LtStatus MWRender::SetShaderCouleur(LtMaterial m, const char* nom)
{
    return Shader(m, LI_SHADER_CLASS_COLOUR, nom, "LI_SHADER_CLASS_COLOUR");
}
LtStatus MWRender::SetShaderDeplacement(LtMaterial m, const char* nom)
{
    return Shader(m, LI_SHADER_CLASS_DISPLACEMENT, nom, "LI_SHADER_CLASS_DISPLACEMENT");
}
LtStatus MWRender::SetShaderReflectance(LtMaterial m, const char* nom)
{
    return Shader(m, LI_SHADER_CLASS_REFLECTANCE, nom, "LI_SHADER_CLASS_REFLECTANCE");
}
LtStatus MWRender::SetShaderTransparence(LtMaterial m, const char* nom)
{
    return Shader(m, LI_SHADER_CLASS_TRANSPARENCY, nom, "LI_SHADER_CLASS_TRANSPARENCY");
}
// Works only after a colour shader is attached, by InitMateriaux or SetShaderCouleur.
LtStatus MWRender::SetArgumentCouleur(LtMaterial m, const char* a, const LtDonnee& v)
{
    return Argument(m, LI_SHADER_CLASS_COLOUR, a, v);
}
LtStatus MWRender::SetArgumentReflectance(LtMaterial m, const char* a, const LtDonnee& v)
{
    return Argument(m, LI_SHADER_CLASS_REFLECTANCE, a, v);
}

int MWRender::DefinitFond(const float haut[3], const float bas[3])
{
    LiKit& kit = Kit();
    // Only the first definition keeps the kit's background. On later ones m_fond is already set,
    // and reading the kit again would overwrite the kept value with the context's own shader.
    if (m_fond)
        kit.LiShaderDestroy(m_fond);
    else
        m_fondPrecedent = kit.LiBackgroundGet();
    // The comparison is exact, and one differing channel is enough: (0, 0, 0.5) over (0, 0, 0)
    // gives "graduated", two equal colours give "plain".
    const bool degrade = haut[0] != bas[0] || haut[1] != bas[1] || haut[2] != bas[2];
    m_fond = kit.LiShaderCreate(LI_SHADER_CLASS_BACKGROUND, degrade ? "graduated" : "plain");
    if (!m_fond) return 2;
    if (degrade) {
        kit.LiShaderSetArg(m_fond, "top colour", LtDonnee::Couleur(haut[0], haut[1], haut[2]));
        kit.LiShaderSetArg(m_fond, "bottom colour", LtDonnee::Couleur(bas[0], bas[1], bas[2]));
    } else {
        // The top colour alone is enough here, since this branch is reached only when both are
        // equal.
        kit.LiShaderSetColour(m_fond, LtCouleur{haut[0], haut[1], haut[2]});
    }
    return int(kit.LiBackgroundSet(m_fond));
}

int MWRender::RestaureFond()
{
    LiKit& kit = Kit();
    if (m_fond) kit.LiShaderDestroy(m_fond);
    // Back to null, so that the next DefinitFond keeps the kit's background afresh.
    m_fond = nullptr;
    return int(kit.LiBackgroundSet(m_fondPrecedent));
}

int MWRender::DefinitLumieres(const std::vector<Lumiere>& lumieres)
{
    LiKit& kit = Kit();
    LtBornes b;
    kit.LiBoundsGet(b);
    // The bounds hold a minimum and a maximum for x, y and z in turn; c is the centre of the box
    // and h its half sizes.
    const float c[3] = {(b.v[0] + b.v[1]) / 2, (b.v[2] + b.v[3]) / 2, (b.v[4] + b.v[5]) / 2};
    const float h[3] = {(b.v[1] - b.v[0]) / 2, (b.v[3] - b.v[2]) / 2, (b.v[5] - b.v[4]) / 2};
    std::vector<LtShader> shaders;
    LtShader ambiante = kit.LiShaderCreate(LI_SHADER_CLASS_LIGHT, "ambient");
    kit.LiShaderSetArg(ambiante, "colour", LtDonnee::Couleur(1, 1, 1));
    kit.LiShaderSetArg(ambiante, "intensity", LtDonnee::Flottant(0.4f));
    shaders.push_back(ambiante);
    // At most nine lights are taken and further ones are ignored; with the ambient light the list
    // holds up to ten shaders.
    for (size_t i = 0; i < lumieres.size() && i < 9; ++i) {
        const Lumiere& l = lumieres[i];
        LtShader s = kit.LiShaderCreate(LI_SHADER_CLASS_LIGHT, "distant");
        kit.LiShaderSetArg(s, "colour", LtDonnee::Couleur(l.couleur[0], l.couleur[1], l.couleur[2]));
        // Intensities are scaled by a tenth: 5 in the plan becomes 0.5 in the kit.
        kit.LiShaderSetArg(s, "intensity", LtDonnee::Flottant(l.intensite * 0.1f));
        // The shadow setting is read here and again below, so a later SetOmbres has no effect
        // until lights are next defined.
        kit.LiShaderSetArg(s, "shadows", LtDonnee::Booleen(m_nOmbres != 0));
        // The light stands ten half sizes from the centre along its direction: for x bounds 0 and
        // 200 and a direction x of 1, at 100 + 10 * 100 = 1100. Each axis uses its own half size,
        // so an elongated box also tilts the light, and a flat axis adds no offset.
        kit.LiShaderSetArg(s, "location",
                           LtDonnee::Point(c[0] + 10 * l.direction[0] * h[0], c[1] + 10 * l.direction[1] * h[1],
                                           c[2] + 10 * l.direction[2] * h[2]));
        // Aimed back at the centre, so the plan's direction points from the scene towards the
        // light.
        kit.LiShaderSetArg(s, "to", LtDonnee::Point(c[0], c[1], c[2]));
        shaders.push_back(s);
    }
    LtShaderList liste = kit.LiShaderListCreate(int(shaders.size()), shaders.data());
    if (m_lumieres) {
        for (LtShader s : m_shadersLumieres) kit.LiLightDestroyShadow(s);
        kit.LiShaderReferenceDestroy(m_lumieres, 1);
    }
    // This read has to come before LiLightListSet, which replaces the list it returns.
    m_lumieresPrecedentes = kit.LiLightListGet();
    const int r = int(kit.LiLightListSet(liste));
    m_lumieres = liste;
    m_shadersLumieres = shaders;
    if (m_nOmbres)
        for (LtShader s : shaders) kit.LiLightCreateShadow(s);
    return r;
}

int MWRender::RestaureLumieres()
{
    LiKit& kit = Kit();
    // The shadows go first, while the shader handles are still valid.
    for (LtShader s : m_shadersLumieres) kit.LiLightDestroyShadow(s);
    if (m_lumieres) kit.LiShaderReferenceDestroy(m_lumieres, 1);
    // Null means that no lights of the context are in place; the destructor and DefinitLumieres
    // both test it.
    m_lumieres = nullptr;
    m_shadersLumieres.clear();
    return int(kit.LiLightListSet(m_lumieresPrecedentes));
}

int MWRender::Rend(const std::vector<Lumiere>& lumieres)
{
    LiKit& kit = Kit();
    kit.LiViewAutoClipping(nullptr);
    // The lights are rebuilt for each rendering because their positions depend on the current
    // bounds of the scene.
    DefinitLumieres(lumieres);
    // The status is kept aside so that restoring the lights cannot replace it; the results of the
    // two light calls are not returned.
    const int r = int(kit.LiExecute(m_nRendu));
    RestaureLumieres();
    return r;
}

int MWRender::SetPrimitives() { return int(Kit().LiPrimitiveListSet(m_listePrimitives)); }

void MWRender::LiberePrimitives()
{
    // The context frees the list handed to SetListePrimitives, so the caller must not free it too.
    // The pointer is then cleared, which makes a repeated call do nothing.
    if (m_listePrimitives) Kit().LiPrimitiveReferenceDestroy(m_listePrimitives, 0);
    m_listePrimitives = nullptr;
}
