/*
 * Edits the colour, shine, transparency and texture of one process plan element and shows each
 * change at once in the scenes. The free functions map an element and a colour number to the
 * display objects or tool library colours to write, read or reset. The dialog keeps a working copy
 * of the colour, plus the well's packed colour, texture entry, scale and mirror flag beside it.
 * Handlers for the well, sliders and texture controls first mark the copy as an own colour (index
 * 1), then Applique rebuilds it from the controls and hands it to the element; the default button
 * puts a palette colour in its place.
 */
#include "ui/scene/CSceneDlgCouleur.h"

#include <algorithm>
#include <cstdlib>

#include "machine/state/NCAttributMep.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeSol.h"
#include "platform/ui/NCChoixCouleur.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/objects/NCSol.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "tools/library/NCOutilLib.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ListeTexturesCouleur.h"
#include "ui/controls/UtilitairesControles.h"

// The scale is taken when its field loses the focus, not at each keystroke, and shares its handler
// with the mirror box because both values are reread together.
BEGIN_MESSAGE_MAP(CSceneDlgCouleur, CDialog)
ON_MESSAGE(CSceneDlgCouleur::WM_COULEUR_PUIT, OnCouleurPuit)
ON_WM_HSCROLL()
ON_BN_CLICKED(CSceneDlgCouleur::IDC_DEFAUT, OnDefaut)
ON_BN_CLICKED(CSceneDlgCouleur::IDC_MIROIR, OnEchelleMiroir)
ON_BN_CLICKED(CSceneDlgCouleur::IDC_PUIT, OnPuit)
ON_EN_KILLFOCUS(CSceneDlgCouleur::IDC_ECHELLE, OnEchelleMiroir)
ON_CBN_SELCHANGE(CSceneDlgCouleur::IDC_TEXTURE, OnTexture)
END_MESSAGE_MAP()

namespace {

// The element's display object in the plan's simulation state, which is separate from the one the
// element itself holds. Null when no record is found or when the record is neither a stock's nor a
// fixture's, so callers must test it.
NCObjet* ObjetEtat(NCGamme* gamme, NCGammeElement* element)
{
    NCAttribut* attribut = nullptr;
    ChercherAttribut(gamme, element, attribut);
    // A stock's record gives its display object, a fixture's its object set.
    if (auto* brut = dynamic_cast<NCAttributBrut*>(attribut)) return dynamic_cast<NCObjet*>(brut->GetObjetGraphique());
    if (auto* bride = dynamic_cast<NCAttributBride*>(attribut)) return bride->GetObjet();
    return nullptr;
}

// The tool library's colour of that number: 0 cutting, 1 non-cutting, 2 extension, 3 holder.
NCCouleur* CouleurOutils(NCOutilLib& outils, int index)
{
    switch (index) {
    case 0: return &outils.GetCouleurCoupant();
    case 1: return &outils.GetCouleurNonCoupant();
    case 2: return &outils.GetCouleurRallonge();
    case 3: return &outils.GetCouleurAttachement();
    default: return nullptr;
    }
}

// The static casts rely on GetType matching the real class; a new type needs its own case here,
// otherwise it reads as having no object. The element must not be null.
NCObjet* ObjetElement(NCGammeElement* element)
{
    switch (element->GetType()) {
    case NCGammeElement::TYPE_PIECE: return static_cast<NCGammePiece*>(element)->GetObjetElement();
    case NCGammeElement::TYPE_BRIDE: return static_cast<NCGammeBride*>(element)->GetBride();
    case NCGammeElement::TYPE_BRUT: return static_cast<NCGammeBrut*>(element)->GetBrut();
    case NCGammeElement::TYPE_SOL: return static_cast<NCGammeSol*>(element)->GetSol();
    default: return nullptr;
    }
}

} // namespace

// Writes the colour to each display object that stands for the element, since a stock or fixture
// is shown both by its own objects and by its record in the state. Absent objects are skipped and
// a null element does nothing; index matters only for the floor and the tool library.
void AppliqueCouleurElement(NCGamme* gamme, NCGammeElement* element, int index, const NCCouleur& couleur)
{
    if (!element) return;
    switch (element->GetType()) {
    case NCGammeElement::TYPE_BRUT: {
        auto* brut = static_cast<NCGammeBrut*>(element);
        if (NCBrut* objets = brut->GetBrut()) objets->SetCouleur(couleur);
        // A stock with its evolved form active has a turned object as well, which would keep the
        // old colour if left out.
        if (brut->IsBrutEvolueActif())
            if (NCObjetCol* tournage = brut->GetObjetTournage()) tournage->SetCouleur(couleur);
        if (NCObjet* etat = ObjetEtat(gamme, element)) etat->SetCouleur(couleur);
        break;
    }
    case NCGammeElement::TYPE_BRIDE:
        if (NCBride* objets = static_cast<NCGammeBride*>(element)->GetBride()) objets->SetCouleur(couleur);
        if (NCObjet* etat = ObjetEtat(gamme, element)) etat->SetCouleur(couleur);
        break;
    case NCGammeElement::TYPE_PIECE:
        if (NCObjetElement* objet = static_cast<NCGammePiece*>(element)->GetObjetElement()) objet->SetCouleur(couleur);
        break;
    case NCGammeElement::TYPE_SOL:
        if (NCSol* sol = static_cast<NCGammeSol*>(element)->GetSol(); sol && (index == 0 || index == 1))
            sol->SetCouleurIndex(index, couleur);
        break;
    case NCGammeElement::TYPE_OUTIL_LIB:
        // The library's setters recolour the display objects of its assemblies too.
        if (NCOutilLib* outils = element->GetOutilLib()) switch (index) {
            case 0: outils->SetCouleurCoupant(couleur); break;
            case 1: outils->SetCouleurNonCoupant(couleur); break;
            case 2: outils->SetCouleurRallonge(couleur); break;
            case 3: outils->SetCouleurAttachement(couleur); break;
            default: break;
            }
        break;
    default: break;
    }
}

// The reading side of AppliqueCouleurElement: takes the colour from the element's own object, not
// from the state's. A default-constructed colour comes back when there is no element, object or
// such entry.
NCCouleur CouleurElement(NCGammeElement* element, int index)
{
    if (!element) return NCCouleur();
    if (element->GetType() == NCGammeElement::TYPE_OUTIL_LIB) {
        NCOutilLib* outils = element->GetOutilLib();
        NCCouleur* couleur = outils ? CouleurOutils(*outils, index) : nullptr;
        return couleur ? *couleur : NCCouleur();
    }
    NCObjet* objet = ObjetElement(element);
    // Only a floor has numbered colours here; a part asked for index 2 still reads entry 0.
    const int entree = element->GetType() == NCGammeElement::TYPE_SOL ? index : 0;
    return objet && entree < objet->GetNombreCouleurs() ? objet->GetCouleur(entree) : NCCouleur();
}

// Palette entry of the default colour, or -1 when the element or index has none. The entries
// returned never equal 1, the index that marks an own colour in the dialog.
int PaletteDefautElement(const NCGammeElement* element, int index)
{
    switch (element ? element->GetType() : 0) {
    case NCGammeElement::TYPE_PIECE: return 8;
    case NCGammeElement::TYPE_BRIDE: return 7;
    case NCGammeElement::TYPE_BRUT: return 6;
    // Tool colours run backwards through the palette: index 0 (cutting) gives 5, index 3 (holder)
    // gives 2.
    case NCGammeElement::TYPE_OUTIL_LIB: return index >= 0 && index <= 3 ? 5 - index : -1;
    case NCGammeElement::TYPE_SOL: return index == 0 ? 13 : (index == 1 ? 35 : -1);
    default: return -1;
    }
}

CSceneDlgCouleur::CSceneDlgCouleur(NCGammeElement* element, const NCCouleur& couleur, int index, CWnd* parent)
    : CDialog(IDD, parent), m_pElement(element), m_nIndex(index), m_couleur(couleur)
{
}

BOOL CSceneDlgCouleur::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_defaut.SubclassDlgItem(IDC_DEFAUT, this);
    m_miroir.SubclassDlgItem(IDC_MIROIR, this);
    m_clair.SubclassDlgItem(IDC_CLAIR, this);
    m_brillant.SubclassDlgItem(IDC_BRILLANT, this);
    m_transparent.SubclassDlgItem(IDC_TRANSPARENT, this);
    m_rayonnement.SubclassDlgItem(IDC_RAYONNEMENT, this);
    m_textures.SubclassDlgItem(IDC_TEXTURE, this);
    struct Texte {
        int controle, a, b, c, d;
    };
    // Each row holds a control and the four numbers that select its message; a control the dialog
    // lacks is skipped.
    static const Texte textes[] = {
        {1964, 2, 54, 1, 0}, {1879, 2, 54, 2, 0}, {IDC_DEFAUT, 2, 54, 5, 0}, {1967, 2, 54, 4, 1},  {1971, 2, 54, 4, 2},
        {1966, 2, 54, 3, 1}, {1970, 2, 54, 3, 2}, {1972, 2, 54, 15, 1},      {1974, 2, 54, 15, 2}, {1975, 2, 54, 16, 0},
        {1965, 2, 54, 6, 1}, {2846, 2, 54, 6, 3}, {IDC_MIROIR, 2, 54, 6, 4}};
    for (const Texte& t : textes)
        if (CWnd* controle = GetDlgItem(t.controle)) controle->SetWindowText(GetMessage(t.a, t.b, t.c, t.d));

    // The list must be filled before EntreeTexture can look up the colour's texture in it.
    RemplitTextures();
    m_nTexture = EntreeTexture();
    const NCCouleurBase base = m_couleur.GetCouleurBase();
    m_fEchelle = base.GetEchelleTexture();
    m_bMiroir = base.GetMappingTexture() == 1;
    // Ranges come before MontreCouleur because a slider clamps its position to its current range:
    // a shininess of 120 would stop at 100 under the default one.
    m_clair.SetRange(0, 100);
    m_brillant.SetRange(0, 100);
    m_transparent.SetRange(0, 100);
    m_rayonnement.SetRange(0, 128);
    MontreCouleur();
    return TRUE;
}

// Copies the working state into the controls without applying anything. Setting checks, positions
// and selections from code sends none of the notifications handled here, so this does not loop
// back into Applique.
void CSceneDlgCouleur::MontreCouleur()
{
    const NCCouleurBase base = m_couleur.GetCouleurBase();
    m_defaut.SetCheck(m_couleur.GetIndex() != 1 ? BST_CHECKED : BST_UNCHECKED);
    m_nPuit = base.GetPacked();
    m_brillant.SetPos(int(base.GetSpeculaire() * 100));
    m_clair.SetPos(int(base.GetDiffus() * 100));
    // The slider shows transparency while the colour stores opacity: an alpha of 0.25 puts it at
    // 75, and Applique turns 75 back into 0.25.
    m_transparent.SetPos(100 - int(base.GetAlpha() * 100));
    m_rayonnement.SetPos(int(base.GetBrillance()));
    CString echelle;
    echelle.Format("%g", double(m_fEchelle));
    SetDlgItemText(IDC_ECHELLE, echelle);
    m_miroir.SetCheck(m_bMiroir ? BST_CHECKED : BST_UNCHECKED);
    m_textures.SetCurSel(m_nTexture);
    ActiveTexture(m_nTexture != 0);
    if (CWnd* puit = GetDlgItem(IDC_PUIT)) puit->Invalidate();
}

void CSceneDlgCouleur::RemplitTextures() { RemplitListeTextures(m_textures, m_listeTextures); }

int CSceneDlgCouleur::EntreeTexture() const { return ::EntreeTexture(m_listeTextures, m_couleur.GetCouleurBase()); }

void CSceneDlgCouleur::ActiveTexture(bool active)
{
    if (CWnd* echelle = GetDlgItem(IDC_ECHELLE)) echelle->EnableWindow(active);
    m_miroir.EnableWindow(active);
}

void CSceneDlgCouleur::LitEchelleMiroir()
{
    LitEchelleTexture(*this, IDC_ECHELLE, m_fEchelle);
    m_bMiroir = m_miroir.GetCheck() == BST_CHECKED;
}

// Turns the working colour into an own colour, so that Applique reads the controls instead of
// passing a palette colour through. The values set here are only placeholders that Applique
// overwrites, so a call to it must follow.
void CSceneDlgCouleur::CouleurPropre()
{
    m_defaut.SetCheck(BST_UNCHECKED);
    m_couleur.Set(1, 0, 0.7f, 0.5f, 0.3f, 50.0f);
}

// Sends the working colour to the element and redraws the scenes. An own colour is first rebuilt
// from the well, the sliders and the texture members; a palette colour goes out as it is. Nothing
// happens without a current plan or an element.
void CSceneDlgCouleur::Applique()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme || !m_pElement) return;
    if (m_couleur.GetIndex() == 1) {
        m_couleur.Set(1, m_nPuit, float(m_clair.GetPos()) * 0.01f, float(m_brillant.GetPos()) * 0.01f,
                      float(100 - m_transparent.GetPos()) * 0.01f, float(m_rayonnement.GetPos()));
        NCCouleurBase* base = m_couleur.GetCouleurBasePtr();
        // Entry 0 means no texture: the flag is cleared and the texture, scale and mapping are not
        // written.
        base->SetFlagTexture(m_nTexture != 0 ? 1 : 0);
        if (m_nTexture != 0) {
            // The combo's entry number indexes the texture list directly, so both must keep the
            // same order.
            POSITION pos = m_listeTextures.FindIndex(m_nTexture);
            if (pos) base->SetTexture(m_listeTextures.GetAt(pos));
            base->SetEchelleTexture(m_fEchelle);
            base->SetMappingTexture(m_bMiroir ? 1 : 0);
        }
    }
    AppliqueCouleurElement(gamme, m_pElement, m_nIndex, m_couleur);
    GetServicesVues().RafraichitScenes();
}

LRESULT CSceneDlgCouleur::OnCouleurPuit(WPARAM wParam, LPARAM lParam)
{
    if (wParam == IDC_PUIT) ChangeCouleurPuit(DWORD(lParam));
    return 0;
}

// The new packed colour is stored first because Applique takes it from m_nPuit, not from the
// working colour that CouleurPropre has just reset.
void CSceneDlgCouleur::ChangeCouleurPuit(DWORD packed)
{
    m_nPuit = packed;
    if (CWnd* puit = GetDlgItem(IDC_PUIT)) puit->Invalidate();
    CouleurPropre();
    Applique();
    GetServicesVues().RafraichitTout();
}

// The slider that moved need not be known, since Applique rereads all four.
void CSceneDlgCouleur::OnHScroll(UINT, UINT, CScrollBar*) { ChangeCurseurs(); }

void CSceneDlgCouleur::ChangeCurseurs()
{
    CouleurPropre();
    Applique();
    GetServicesVues().RafraichitTout();
}

void CSceneDlgCouleur::ChangeEchelleMiroir()
{
    LitEchelleMiroir();
    CouleurPropre();
    Applique();
}

// Choosing a texture also leaves the default colour. The last entry of the combo is the browse
// command, not a texture, so Parcourt replaces it with a real entry before Applique uses the
// number.
void CSceneDlgCouleur::ChangeTexture()
{
    CouleurPropre();
    // With no selection GetCurSel gives -1, which is taken as entry 0, no texture.
    m_nTexture = std::max(0, m_textures.GetCurSel());
    ActiveTexture(m_nTexture != 0);
    if (m_nTexture == m_textures.GetCount() - 1) Parcourt();
    Applique();
}

// Browsing may end on entry 0; the scale and mirror controls are then left unread and disabled.
void CSceneDlgCouleur::Parcourt()
{
    CString nom;
    m_nTexture = ParcourtTexture(this, m_textures, m_listeTextures, nom);
    if (m_nTexture != 0) LitEchelleMiroir();
    m_textures.SetCurSel(m_nTexture);
    ActiveTexture(m_nTexture != 0);
}

// Only ticking the box acts. Unticking it changes nothing by itself; the colour becomes an own one
// at the next change of a control.
void CSceneDlgCouleur::OnDefaut()
{
    if (m_defaut.GetCheck() == BST_CHECKED) ChangeDefaut();
}

// Replaces the whole working colour with the element's palette default, then brings the scale,
// mirror and texture members in line before MontreCouleur shows them. An element without a default
// keeps its colour.
void CSceneDlgCouleur::ChangeDefaut()
{
    const int palette = PaletteDefautElement(m_pElement, m_nIndex);
    if (palette < 0) return;
    m_couleur = NCCouleur::CouleurPalette(palette);
    const NCCouleurBase base = m_couleur.GetCouleurBase();
    m_fEchelle = base.GetEchelleTexture();
    m_bMiroir = base.GetMappingTexture() == 1;
    m_nTexture = base.GetFlagTexture() == 1 ? EntreeTexture() : 0;
    MontreCouleur();
    ActiveTexture(base.GetFlagTexture() == 1);
    Applique();
    GetServicesVues().RafraichitTout();
}

// The chosen colour goes through the same message the well control uses, so both ways end in
// ChangeCouleurPuit; a cancelled choice sends nothing.
void CSceneDlgCouleur::OnPuit()
{
    DWORD couleur = m_nPuit;
    if (ChoisitCouleur(this, couleur)) SendMessage(WM_COULEUR_PUIT, IDC_PUIT, LPARAM(couleur));
}
