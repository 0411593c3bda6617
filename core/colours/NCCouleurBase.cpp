/*
 * Holds a colour with its lighting factors and an optional texture, and shares loaded textures
 * among colours through ListeTexturesPartagees. ActiveTexture finds the list entry by file name,
 * or loads the image and creates the OpenGL texture, then caches the entry's name, image and
 * generation. The cached values count only while the list lives and its generation is unchanged,
 * so the getters test IsEntreePerimee first. A colour whose m_bTexturePartagee is false owns its
 * image instead. EcritValeur and LitValeur convert the whole to and from a comma-separated text.
 */
#include "core/colours/NCCouleurBase.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstring>

#include "core/files/NombresTexte.h"
#include "core/colours/CheminsTexture.h"
#include "core/colours/NCTexture.h"
#include "core/colours/TexRead.h"
#include "platform/win32/OuvreFichier.h"

// While a hook is null, the functions below return the name as it was given.
NCCheminTexture CrochetCheminTexture = nullptr;
NCCheminTexture CrochetCheminRelatifTexture = nullptr;

CString CheminTexture(const char* nom) { return CrochetCheminTexture ? CrochetCheminTexture(nom) : CString(nom); }

CString CheminRelatifTexture(const char* chemin)
{
    return CrochetCheminRelatifTexture ? CrochetCheminRelatifTexture(chemin) : CString(chemin);
}

namespace {

bool FichierTextureExiste(const CString& nom)
{
    // An empty name is rejected before the path hook could turn it into an existing folder.
    if (nom.IsEmpty()) return false;
    return AccesFichier(CheminTexture(nom), 0) == 0;
}

// The first entry whose name equals nom without regard to case, and its position.
TexRead* ChercheEntree(const CString& nom, int* position)
{
    int i = 0;
    for (NCNoeudListeS<TexRead>* n = ListeTexturesPartagees.GetPremier(); n; n = n->Suivant(), ++i) {
        if (n->valeur.m_sNom.CompareNoCase(nom) != 0) continue;
        if (position) *position = i;
        return &n->valeur;
    }
    return nullptr;
}

bool ContientUtilisateur(NCListeS<uintptr_t>& liste, uintptr_t u)
{
    for (NCNoeudListeS<uintptr_t>* n = liste.GetPremier(); n; n = n->Suivant())
        if (n->valeur == u) return true;
    return false;
}

// Copies the list without the first match and assigns it back. A user recorded twice would keep
// one record.
void RetireUtilisateur(NCListeS<uintptr_t>& liste, uintptr_t u)
{
    NCListeS<uintptr_t> reste;
    bool retire = false;
    for (NCNoeudListeS<uintptr_t>* n = liste.GetPremier(); n; n = n->Suivant()) {
        if (!retire && n->valeur == u) {
            retire = true;
            continue;
        }
        *reste.AjouteElement() = n->valeur;
    }
    liste = reste;
}

} // namespace

NCCouleurBase::NCCouleurBase() { InitTexture(); }

NCCouleurBase::NCCouleurBase(BYTE rouge, BYTE vert, BYTE bleu)
{
    InitTexture();
    Set(rouge, vert, bleu, 1.0f, 1.0f, 0.3f, 50.0f);
}

NCCouleurBase::NCCouleurBase(const NCCouleurBase& autre) : NCObjetFile(autre)
{
    // Sets the pointers and m_bTexturePartagee before the assignment, which reads that flag to
    // decide whether to take over the texture state.
    InitTexture();
    *this = autre;
}

void NCCouleurBase::InitTexture()
{
    m_pTexture = nullptr;
    m_nFlagTexture = 0;
    m_nMappingTexture = 0;
    m_fEchelleTexture = 1.0f;
    m_sFichierTexture.Empty();
    m_nNomGL = 0;
    m_pUtilisateur = nullptr;
    // Minus one means that no position in the shared list is remembered.
    m_nIndexEntree = -1;
    m_bTextureVivante = false;
    m_nGeneration = 0;
    m_bTexturePartagee = true;
}

NCCouleurBase::~NCCouleurBase()
{
    // Staleness is tested before glIsTexture and the search, because the list may already be gone
    // when a colour with static lifetime is destroyed.
    if (m_bTextureVivante && m_nIndexEntree == -1 && !IsEntreePerimee() && m_nNomGL != 0 && glIsTexture(m_nNomGL)) {
        if (TexRead* e = ChercheEntree(m_sFichierTexture, nullptr))
            RetireUtilisateur(e->m_utilisateurs, uintptr_t(m_pUtilisateur));
    }
    // A shared image belongs to its list entry and must outlive this colour; a private one is
    // freed here.
    if (!m_bTexturePartagee) delete m_pTexture;
}

NCCouleurBase& NCCouleurBase::operator=(const NCCouleurBase& autre)
{
    if (&autre == this) return *this;
    m_nPacked = autre.m_nPacked;
    m_fRouge = autre.m_fRouge;
    m_fVert = autre.m_fVert;
    m_fBleu = autre.m_fBleu;
    m_fDiffus = autre.m_fDiffus;
    m_fSpeculaire = autre.m_fSpeculaire;
    m_fAlpha = autre.m_fAlpha;
    m_fBrillance = autre.m_fBrillance;
    m_nFlagTexture = autre.m_nFlagTexture;
    m_nMappingTexture = autre.m_nMappingTexture;
    m_fEchelleTexture = autre.m_fEchelleTexture;
    m_sFichierTexture = autre.m_sFichierTexture;
    // A colour with a private image takes the values and the file name but keeps its own image,
    // which ChargeTexturePropre can then reload under the new name.
    if (!m_bTexturePartagee) return *this;
    m_pUtilisateur = autre.m_pUtilisateur;
    m_nIndexEntree = autre.m_nIndexEntree;
    m_nNomGL = autre.m_nNomGL;
    m_bTextureVivante = autre.m_bTextureVivante;
    m_nGeneration = autre.m_nGeneration;
    // A private image belongs to its colour alone: a shared copy does not point at it.
    m_pTexture = autre.m_bTexturePartagee ? autre.m_pTexture : nullptr;
    // With the texture state cleared, the copy looks the file up in the shared list at its next
    // ActiveTexture.
    if (!autre.m_bTexturePartagee) {
        m_bTextureVivante = false;
        m_nNomGL = 0;
        m_nIndexEntree = -1;
    }
    return *this;
}

bool NCCouleurBase::operator==(const NCCouleurBase& autre) const
{
    // Without a texture, alpha and shininess are not compared. With flag 1 the file and its scale
    // decide and the colour values do not count; other flags compare as different.
    if (m_nFlagTexture == 0)
        return m_nPacked == autre.m_nPacked && m_fDiffus == autre.m_fDiffus && m_fSpeculaire == autre.m_fSpeculaire;
    if (m_nFlagTexture == 1)
        return m_sFichierTexture == autre.m_sFichierTexture && m_fEchelleTexture == autre.m_fEchelleTexture;
    return false;
}

void NCCouleurBase::Set(int rouge, int vert, int bleu, float diffus, float speculaire, float alpha, float brillance)
{
    // Each component is cut to its low byte, so 300 becomes 44 instead of being limited to 255.
    const unsigned int packed = unsigned(rouge & 0xFF) | unsigned(vert & 0xFF) << 8 | unsigned(bleu & 0xFF) << 16;
    Set(packed, diffus, speculaire, alpha, brillance);
}

void NCCouleurBase::Set(unsigned int packed, float diffus, float speculaire, float alpha, float brillance)
{
    // The packed value has red in its low byte: 0x0080FF gives red 1.0, green 128 / 255 = 0.502
    // and blue 0. The texture fields are left alone.
    m_nPacked = packed;
    m_fRouge = float(packed & 0xFF) / 255.0f;
    m_fVert = float((packed >> 8) & 0xFF) / 255.0f;
    m_fBleu = float((packed >> 16) & 0xFF) / 255.0f;
    m_fDiffus = diffus;
    m_fSpeculaire = speculaire;
    m_fAlpha = alpha;
    m_fBrillance = brillance;
}

void NCCouleurBase::SetTexture(const char* nom)
{
    m_bTextureVivante = false;
    // With the name at 0, the next ActiveTexture also drops the remembered position and searches
    // by the new file name.
    m_nNomGL = 0;
    m_sFichierTexture = nom ? nom : "";
}

bool NCCouleurBase::SetNomCouleur(const char* texte)
{
    static const struct {
        const char* nom;
        int r, v, b;
    } noms[] = {{"yellow", 255, 255, 0}, {"white", 255, 255, 255}, {"red", 255, 0, 0},   {"blue", 0, 0, 255},
                {"cyan", 0, 255, 255},   {"magenta", 255, 0, 255}, {"green", 0, 255, 0}, {"orange", 255, 165, 0}};
    unsigned int r = 155, v = 155, b = 155;
    const char* t = texte ? texte : "";
    if (t[0] == '#') {
        // The twelve-digit form is tried first, because the six-digit pattern would also accept it
        // and take its first six digits. "#ffff80000000" gives 255, 128, 0 after the shift by 8.
        // "#ff8000" fills just two of these fields and falls to the second pattern.
        if (std::sscanf(t, "#%04x%04x%04x", &r, &v, &b) == 3) {
            Set(int(r >> 8), int(v >> 8), int(b >> 8), 0.7f, 0.5f, 0.3f, 50.0f);
            return true;
        }
        if (std::sscanf(t, "#%02x%02x%02x", &r, &v, &b) == 3) {
            Set(int(r), int(v), int(b), 0.7f, 0.5f, 0.3f, 50.0f);
            return true;
        }
    } else {
        for (const auto& n : noms) {
            // Names must match exactly, in lower case.
            if (std::strcmp(t, n.nom) != 0) continue;
            Set(n.r, n.v, n.b, 0.7f, 0.5f, 0.3f, 50.0f);
            return true;
        }
    }
    // Failure still sets a colour: 155 grey for an unknown name. After a partial "#" text the
    // components already read are kept, so "#12" gives 18, 155, 155.
    Set(int(r), int(v), int(b), 0.7f, 0.5f, 0.3f, 50.0f);
    return false;
}

bool NCCouleurBase::ChargeTexturePropre()
{
    // Refused for a shared colour, whose m_pTexture points at the list's image and must not be
    // deleted here.
    if (m_bTexturePartagee) return false;
    delete m_pTexture;
    m_pTexture = new NCTexture;
    return m_pTexture->ChargeFichier(CheminTexture(m_sFichierTexture));
}

bool NCCouleurBase::IsEntreePerimee() const
{
    // The lifetime test comes first so that the generation of a destroyed list is not read.
    return !NCListeTexturesPartagees::IsVivante() || m_nGeneration != ListeTexturesPartagees.GetGeneration();
}

void NCCouleurBase::OublieEntreePerimee()
{
    m_bTextureVivante = false;
    m_nIndexEntree = -1;
    m_nNomGL = 0;
    // The pointer is dropped without a delete, as the image was the list's. A private image is
    // kept.
    if (m_bTexturePartagee) m_pTexture = nullptr;
    m_nGeneration = ListeTexturesPartagees.GetGeneration();
}

bool NCCouleurBase::IsTextureActive() const { return m_bTextureVivante && !IsEntreePerimee(); }

NCTexture* NCCouleurBase::GetImageTexture() const
{
    // A private image does not depend on the list and so never becomes stale.
    if (!m_bTexturePartagee) return m_pTexture;
    return IsEntreePerimee() ? nullptr : m_pTexture;
}

unsigned int NCCouleurBase::GetNomTextureGL() const { return IsEntreePerimee() ? 0 : m_nNomGL; }

bool NCCouleurBase::ActiveTexture(const void* utilisateur)
{
    // Needs a current OpenGL context. Old cached values are cleared first so that the tests below
    // do not act on a position or name from an earlier generation.
    if (IsEntreePerimee()) OublieEntreePerimee();
    // A name of 0, or one above the number of entries, sends the colour back to the search by file
    // name: name 5 with three entries is looked up again.
    if (m_nNomGL == 0 || m_nNomGL > ListeTexturesPartagees.GetNombre()) {
        m_bTextureVivante = false;
        m_nIndexEntree = -1;
    }
    // This quick return neither binds the texture nor records the user.
    if (m_bTextureVivante && glIsTexture(m_nNomGL)) return true;
    m_pUtilisateur = utilisateur;
    const uintptr_t u = uintptr_t(utilisateur);
    TexRead* entree = nullptr;
    if (m_nIndexEntree == -1) {
        int position = -1;
        entree = ChercheEntree(m_sFichierTexture, &position);
        if (entree) {
            m_nIndexEntree = position;
            // Each user is recorded once per entry, however many of its colours share the file.
            if (!ContientUtilisateur(entree->m_utilisateurs, u)) *entree->m_utilisateurs.AjouteElement() = u;
        }
    } else {
        entree = ListeTexturesPartagees.Element(UINT(m_nIndexEntree));
    }
    // Reached when the search found nothing or the remembered position gave no entry. The entry is
    // added whatever the load returns, so later colours with this file name find it instead of
    // loading again.
    if (!entree) {
        m_nIndexEntree = -1;
        entree = ListeTexturesPartagees.AjouteElement();
        entree->m_pImage = new NCTexture;
        entree->m_pImage->ChargeFichier(CheminTexture(m_sFichierTexture));
        entree->m_sNom = m_sFichierTexture;
        *entree->m_utilisateurs.AjouteElement() = u;
        GLuint nom = 0;
        glGenTextures(1, &nom);
        entree->m_nNomGL = nom;
        m_nNomGL = nom;
        glBindTexture(GL_TEXTURE_2D, nom);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Only level 0 is uploaded. OpenGL's default minifying filter expects mipmaps, and without
        // this line the texture would be incomplete.
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        const NCTexture* image = entree->m_pImage;
        // Rows of the image are padded to 4 bytes, OpenGL's default unpack alignment.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image->GetLargeur(), image->GetHauteur(), 0, GL_BGR_EXT,
                     GL_UNSIGNED_BYTE, image->GetPixels());
    } else {
        m_nNomGL = entree->m_nNomGL;
        // The search ignores case, so the colour takes over the spelling stored in the entry.
        m_sFichierTexture = entree->m_sNom;
    }
    if (m_bTexturePartagee) m_pTexture = entree->m_pImage;
    // Recorded last, this ties the cached name, position and image to the list as it now stands.
    m_nGeneration = ListeTexturesPartagees.GetGeneration();
    m_bTextureVivante = true;
    return true;
}

void NCCouleurBase::EcritValeur(CString& texte)
{
    const CString nom = CheminRelatifTexture(m_sFichierTexture);
    // A grey of 127 with the usual factors and no texture is written as
    // 8355711,0.700000,0.500000,0.300000,50.000000,0,0,1.000000, with an empty name after the last
    // comma. LitValeur relies on this order.
    texte.Format("%d,%f,%f,%f,%f,%d,%d,%f,%s", int(m_nPacked), double(m_fDiffus), double(m_fSpeculaire),
                 double(m_fAlpha), double(m_fBrillance), m_nFlagTexture, m_nMappingTexture, double(m_fEchelleTexture),
                 static_cast<const char*>(nom));
}

void NCCouleurBase::LitValeur(const CString& texte)
{
    const char* t = texte;
    int pa = 0, ia = 0;
    float a1 = 0, a2 = 0, a3 = 0;
    // The text is parsed against four layouts and the counts are compared afterwards, longest
    // first. Each layout has its own variables, so a partial match cannot leave values in another.
    const int nA = LitNombres(t, ',', pa, a1, a2, ia, a3);
    int pb = 0, fb = 0;
    float b1 = 0, b2 = 0, b3 = 0, b4 = 1.0f;
    const int nB = LitNombres(t, ',', pb, b1, b2, b3, fb, b4);
    int pc = 0, fc = 0;
    float c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 1.0f;
    const int nC = LitNombres(t, ',', pc, c1, c2, c3, c4, fc, c5);
    int pd = 0, fd = 0, md = 0;
    float d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
    const int nD = LitNombres(t, ',', pd, d1, d2, d3, d4, fd, md, d5);

    const int virgule = texte.ReverseFind(',');
    CString nom = virgule >= 0 ? texte.Mid(virgule + 1) : texte;

    bool avecTexture = true;
    // The full form, as EcritValeur writes it: eight numbers and then the name.
    if (nD == 8) {
        Set(unsigned(pd), d1, d2, d3, d4);
        m_nFlagTexture = fd;
        m_nMappingTexture = md;
        m_fEchelleTexture = d5;
    } else if (nC == 7) {
        Set(unsigned(pc), c1, c2, c3, c4);
        m_nFlagTexture = fc;
        m_nMappingTexture = 0;
        // Placeholder
        m_fEchelleTexture = c5;
    } else if (nB + (nom.IsEmpty() ? 0 : 1) == 6) {
        // Without a number in the sixth field the scale keeps 1.0.
        Set(unsigned(pb), b1, b2, b3, 50.0f);
        m_nFlagTexture = fb;
        m_nMappingTexture = 0;
        m_fEchelleTexture = nB >= 6 ? b4 : 1.0f;
    } else {
        avecTexture = false;
        switch (nA) {
        // Factors absent from the text take the usual values: "255,0.9" gives red with diffuse
        // 0.9, specular 0.5, alpha 0.3 and shininess 50. Text without a leading number becomes a
        // 128 grey.
        case 1: Set(unsigned(pa), 0.7f, 0.5f, 0.3f, 50.0f); break;
        case 2: Set(unsigned(pa), a1, 0.5f, 0.3f, 50.0f); break;
        case 3:
        case 4: Set(unsigned(pa), a1, a2, 0.3f, 50.0f); break;
        case 5: Set(unsigned(pa), a1, a2, a3, 50.0f); break;
        default: Set(128, 128, 128, 0.7f, 0.5f, 0.3f, 50.0f); break;
        }
        m_nFlagTexture = 0;
        m_nMappingTexture = 0;
        m_fEchelleTexture = 1.0f;
        m_sFichierTexture.Empty();
    }
    if (avecTexture) {
        // A texture whose file cannot be found is dropped with its flag, so the object falls back
        // to the plain colour already set above.
        if (!FichierTextureExiste(nom)) {
            nom.Empty();
            m_nFlagTexture = 0;
        }
        m_sFichierTexture = nom;
    }
    m_bTextureVivante = false;
}
