// The Z-buffer engine's pictures: the palette of its screens, the section marks of a stock,
// the redraw of the current session's screens with the tool over them, and the pick of the
// record that cut a point.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/colours/NCPaletteCouleur.h"
#include "core/preferences/NCPreferenceLib.h"
#include "engines/simulation/NCSimuThread.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/library/NCOutilLibElement.h"
#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/kernel/ZBImage.h"
#include "engines/zbuffer/kernel/ZBFilm.h"
#include "engines/zbuffer/kernel/ZBPalette.h"
#include "engines/zbuffer/kernel/ZBPixels.h"
#include "engines/zbuffer/sweep/ZBImageOutil.h"
#include "engines/zbuffer/tiles/ZBAffichageTuiles.h"
#include "engines/zbuffer/tiles/ZBCoupes.h"
#include "engines/zbuffer/tiles/ZBEcran.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/settings/NCComparParam.h"

namespace {

// Locks the engine for the length of a scope. The destructor unlocks, so the early returns of the
// methods below release the display lock without code of their own.
struct Verrou {
    explicit Verrou(NCIterateurSimuZb& m) : moteur(m) { moteur.Verrouille(); }
    ~Verrou() { moteur.Deverrouille(); }
    NCIterateurSimuZb& moteur;
};

// A colour of the user's palette, or the default when no preferences are loaded.
uint32_t Preference(int n, uint32_t defaut)
{
    // Two cases end in the default: no preferences loaded, and preferences that hold no palette.
    NCPaletteCouleur* palette = PreferencesCourantes ? PreferencesCourantes->GetPalette() : nullptr;
    return palette ? palette->GetCouleur(n).GetPacked() : defaut;
}

// The ten tool colours when no preferences are loaded.
constexpr uint32_t OUTILS[10] = {0x0000C8FFu, 0x00FF9020u, 0x0030D030u, 0x00C040C0u, 0x0000E0E0u,
                                 0x004080FFu, 0x00FFFF40u, 0x008060FFu, 0x0060FFB0u, 0x00B0B0FFu};

// The screen picture seen from the grids' model space through a grid's view frame: a model
// point to its pixel and its display depth.
struct Projection {
    // Holds references only, so it must not outlive the kernel state or the grid. The screen
    // transform is computed again at each point and follows the kernel's current settings.
    const ZBEtatNoyau& k;
    const ZBGrilleTuiles& g;
    // Sign applied to the grid's depth, so that a larger display depth is nearer the viewer, as
    // the depth test of DessineLigne expects.
    int sens;
    void operator()(const NCVecteur3D& m, float* ecran) const
    {
        const float p[3] = {m.x, m.y, m.z};
        float q[3];
        ZBVersGrille(&g.vue, p, q);
        const ZBTransformeEcran t = ZBCalculeTransformeEcran(k);
        // The grid's reference cell falls on the screen origin. With reference column 100, scale
        // 0.5 and origin 400, column 140 goes to (140 - 100) * 0.5 + 400 = 420.
        ecran[0] = (q[0] - float(g.reglages.celluleReference[0])) * t.echelleX + t.origineX;
        ecran[1] = (q[1] - float(g.reglages.celluleReference[1])) * t.echelleY + t.origineY;
        ecran[2] = q[2] * float(sens);
    }
    // Pixels per model unit.
    float Echelle() const { return g.vue.echelle * std::fabs(ZBCalculeTransformeEcran(k).echelleX); }
};

// A line between two picture points (x, y, depth) into the picture shown, stepped along the
// larger of |dx| and |dy|; with the depth test a pixel is written only where the line is
// nearer than the screen's depth.
void DessineLigne(ZBEtatNoyau& k, const float* p, const float* q, int couleur, bool profondeur)
{
    // Lines go into the picture shown and leave ZBImageEcran without overlays, so the screens can
    // be copied again to erase them.
    ZBImage* image = k.ZBImageAffichee;
    if (!image) return;
    const float dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
    // One step moves at most a pixel along the longer direction, so the line has no gaps: dx = 7.2
    // and dy = 3 give 8 steps and 9 points.
    const int n = int(std::ceil(std::max(std::fabs(dx), std::fabs(dy))));
    // A line of no length draws nothing, which also keeps the division by n below valid. Lines of
    // more than 100000 steps are dropped whole.
    if (n <= 0 || n > 100000) return;
    for (int i = 0; i <= n; ++i) {
        const float t = float(i) / float(n);
        // floor, not a plain cast: -0.4 becomes -1 and is rejected, where a cast would put it in
        // column 0.
        const int x = int(std::floor(p[0] + t * dx)), y = int(std::floor(p[1] + t * dy));
        if (x < 0 || y < 0 || x >= image->largeur || y >= image->hauteur) continue;
        // Half a unit of depth is tolerated so that an edge lying on the surface still shows: over
        // a screen depth of 20, a line at 19.6 is drawn and one at 19.4 is not. Without a depth
        // buffer every pixel inside the picture is written.
        if (profondeur && k.ZBProfondeurEcran &&
            !(p[2] + t * dz >= k.ZBProfondeurEcran[size_t(y) * size_t(k.ZBLargeurEcran) + size_t(x)] - 0.5f))
            continue;
        ZBPosePixel(image, x, y, couleur);
    }
}

void DessineSegment(ZBEtatNoyau& k, const Projection& P, const NCVecteur3D& a, const NCVecteur3D& b, int couleur,
                    bool profondeur)
{
    // Only the two ends are projected. The projection is affine, so the straight line between
    // them, depth included, is the image of the segment.
    float p[3], q[3];
    P(a, p);
    P(b, q);
    DessineLigne(k, p, q, couleur, profondeur);
}

// The edges of every facet of a collision object carried by a frame.
void DessineAretes(ZBEtatNoyau& k, const Projection& P, NCObjetCol* objet, const NCRepere3D& repere, int couleur)
{
    // A null object draws nothing, so the tool, holder and extension can be passed here unchecked.
    if (!objet) return;
    // The object's own position is applied first, then the frame that carries it.
    const NCRepere3D T = repere * objet->GetPosition();
    NCListeTabFixe<NCCollisionFixe>* pieces = objet->GetListeCollisionFixe();
    for (UINT n = 0; pieces && n < pieces->GetNombre(); ++n)
        for (const NCFacettePiece& f : pieces->Element(n)->Facettes()) {
            // A facet needs two points to have an edge, and its vertices must be valid before
            // Point reads them.
            const int m = f.Nombre();
            if (m < 2 || !f.SommetsValides()) continue;
            // The modulo closes the outline: three points give the edges 0-1, 1-2 and 2-0. The
            // edges are depth tested, so material nearer the viewer hides them.
            for (int i = 0; i < m; ++i)
                DessineSegment(k, P, T.TransformePoint(f.Point(i)), T.TransformePoint(f.Point((i + 1) % m)), couleur,
                               true);
        }
}

// A cross of 5 pixels each side of the point.
void DessineCroix(ZBEtatNoyau& k, const Projection& P, const NCVecteur3D& point, int couleur)
{
    // The centre must lie on the screen for anything to be drawn. Arms that cross the border are
    // clipped pixel by pixel in DessineLigne.
    float c[3];
    P(point, c);
    if (!k.ZBImageAffichee || c[0] < 0 || c[1] < 0 || c[0] >= float(k.ZBLargeurEcran) ||
        c[1] >= float(k.ZBHauteurEcran))
        return;
    // Both arms keep the centre's depth, but they are drawn without the depth test, so the cross
    // shows even behind material.
    const float h[2][3] = {{c[0] - 5, c[1], c[2]}, {c[0] + 5, c[1], c[2]}};
    const float v[2][3] = {{c[0], c[1] - 5, c[2]}, {c[0], c[1] + 5, c[2]}};
    DessineLigne(k, h[0], h[1], couleur, false);
    DessineLigne(k, v[0], v[1], couleur, false);
}

// The oriented mark of a point and an axis: a square across the axis and an arrow along it in
// each of two planes that hold the axis, sized in pixels whatever the zoom.
void DessineMarqueOrientee(ZBEtatNoyau& k, const Projection& P, const NCVecteur3D& point, NCVecteur3D axe, int couleur)
{
    // A direction this short cannot be normalised into an axis, so the mark is left out.
    if (axe.Norme() < 0.001f) return;
    axe.Normalise();
    const NCRepere3D R(point, axe);
    // Model length of 5 pixels. At 2 pixels per model unit m is 2.5, so the square's corner
    // coordinate 9 becomes 22.5 model units, or 45 pixels seen square on. The lower bound keeps a
    // zero scale from dividing.
    const float m = 5.0f / std::max(P.Echelle(), 1e-6f);
    auto A = [&](float x, float y, float z) { return R.TransformePoint(NCVecteur3D(x * m, y * m, z * m)); };
    const float coins[4][2] = {{-9, -9}, {9, -9}, {9, 9}, {-9, 9}};
    for (int i = 0; i < 4; ++i)
        DessineSegment(k, P, A(coins[i][0], coins[i][1], 0), A(coins[(i + 1) % 4][0], coins[(i + 1) % 4][1], 0),
                       couleur, false);
    // The first pass draws in the frame's x-z plane, the second in its y-z plane: seen edge-on,
    // one arrow shrinks to a line while the other stays readable. The shaft runs from 0 to 7 and
    // the head from 7 to 10, in units of m.
    for (int plan = 0; plan < 2; ++plan) {
        auto B = [&](float u, float z) { return plan == 0 ? A(u, 0, z) : A(0, u, z); };
        DessineSegment(k, P, B(0, 0), B(0, 7), couleur, false);
        DessineSegment(k, P, B(-2, 7), B(2, 7), couleur, false);
        DessineSegment(k, P, B(-2, 7), B(0, 10), couleur, false);
        DessineSegment(k, P, B(2, 7), B(0, 10), couleur, false);
    }
}

} // namespace

void NCIterateurSimuZb::PoseMarque(int i, int mode, const NCVecteur3D* point, const NCVecteur3D* direction)
{
    // Leaving the points mode clears every marker, otherwise a third point, which no pair can
    // replace, would stay on the screen.
    if (m_bMarquesSeules) EffaceMarques();
    // An index other than 1 selects marker 0; the third marker is set only by PoseMarquesPoints.
    NCMarqueZb& m = m_marques[i == 1 ? 1 : 0];
    m.mode = mode;
    // A null point or direction keeps the earlier value, so a marker's mode can be changed alone.
    if (point) m.point = *point;
    if (direction) m.direction = *direction;
}

void NCIterateurSimuZb::PoseMarquesPoints(const NCVecteur3D* points, int nombre)
{
    // Cleared first, so a list shorter than the last one leaves no old point behind.
    EffaceMarques();
    for (int i = 0; i < std::min(nombre, NB_MARQUES); ++i) {
        m_marques[i].mode = 1;
        m_marques[i].point = points[i];
    }
    // Set after EffaceMarques, which resets it. Without the flag, DessineSurcouches would join the
    // first two points with a line.
    m_bMarquesSeules = true;
}

void NCIterateurSimuZb::EffaceMarques()
{
    // Only the modes are reset. Points and directions keep their values, and a later PoseMarque
    // without a point shows the marker where it last stood.
    for (NCMarqueZb& m : m_marques) m.mode = 0;
    m_bMarquesSeules = false;
}

void NCIterateurSimuZb::DessineSurcouches()
{
    // No lock is taken here: RedessineImage calls this with the display lock held.
    ZBEtatNoyau& k = *m_pNoyau;
    if (!k.ZBImageEcran || m_sessions.empty()) return;
    // While the run's thread is working, and is neither ending nor finished, nothing is laid over
    // the screens.
    if (m_pThread && m_pThread->IsEnCours() && !m_pThread->IsEnFin() && !m_pThread->IsFini()) return;
    const bool outil = m_dernier.outil && m_dernier.outil->assemblage;
    const bool marques =
        std::any_of(std::begin(m_marques), std::end(m_marques), [](const NCMarqueZb& m) { return m.mode != 0; });
    if (!outil && !marques) return;
    NCSimuZBSession& session = *m_sessions[size_t(m_nSession)];
    // The first stock grid with tiles serves for the whole picture, because RedessineImage gave
    // each grid the reference cell of one shared model point.
    const ZBGrilleTuiles* g = nullptr;
    for (int c = 0; c < NCSimuZBSession::NB_GRILLES && !g; ++c)
        if (session.GetGrille(c)->tuiles && !IsGrilleBride(c)) g = session.GetGrille(c);
    if (!g) return;
    // The overlays need a picture of their own. It is made at the size of the screens and filled
    // from them the first time it is needed.
    if (!k.ZBImageAffichee) {
        k.ZBImageAffichee = ZBCreeImage(k, k.ZBImageEcran->largeur, k.ZBImageEcran->hauteur);
        if (!k.ZBImageAffichee) return;
        CopieImage();
    }
    const Projection P{k, *g, ZBSensEcran(k)};
    const int N = k.ZBNbCouleursOmbrees;
    // Special colours follow the N shaded entries, in the order of the table in ConstruitPalette:
    // with N = 236, entry 10 is colour 246, the green of the markers, and entry 9 is 245, the red
    // of the line between them.
    auto entree = [&](int i) { return ZBIndexCouleur(k, std::min(N + i, 255)); };
    if (outil) {
        // The tool where the last move left it: its tip and axis in the grids' model space.
        const float* q = m_dernier.position;
        const NCRepere3D repere(NCVecteur3D(q[0], q[1], q[2]), NCVecteur3D(q[3], q[4], q[5]));
        auto* a = const_cast<NCOutilLibElement*>(m_dernier.outil->assemblage);
        DessineAretes(k, P, a->GetObjetGraphiqueOutil(true), repere, entree(2));
        DessineAretes(k, P, a->GetObjetGraphiqueAttachement(true), repere, entree(4));
        DessineAretes(k, P, a->GetObjetGraphiqueRallonge(true), repere, entree(5));
    }
    // Markers are held in global coordinates while the projection starts from the grids' model
    // space, hence the inverse frame. Points are moved by it, directions only turned.
    const NCRepere3D versGrilles = RepereGlobalGrilles().InverseOrthonorme();
    for (const NCMarqueZb& m : m_marques) {
        const NCVecteur3D point = versGrilles.TransformePoint(m.point);
        if (m.mode == 1) DessineCroix(k, P, point, entree(10));
        if (m.mode == 2) DessineMarqueOrientee(k, P, point, versGrilles.TourneVecteur(m.direction), entree(10));
    }
    // Only the first two markers are ever joined, and only when both are set.
    if (!m_bMarquesSeules && m_marques[0].mode && m_marques[1].mode)
        DessineSegment(k, P, versGrilles.TransformePoint(m_marques[0].point),
                       versGrilles.TransformePoint(m_marques[1].point), entree(9), false);
}

void NCIterateurSimuZb::ConstruitPalette()
{
    ZBEtatNoyau& k = *m_pNoyau;
    const int F = int(std::min<size_t>(k.ZBCouleursNommees.size(), 24));
    // N bounds the shaded part of the palette. With N = 236, 24 named colours and ten bands, each
    // ramp has (236 - 24 - 10) / 13 = 15 entries; ramps and bands then end at entry 228, and black
    // fills 229 to 235.
    const int N = k.ZBNbCouleursOmbrees;
    // Thirteen ramps, then the ten deviation bands.
    const int G = std::max((N - F - NCComparParam::NOMBRE_COULEURS) / 13, 2);
    uint32_t rampes[13];
    // One ramp serves all stocks and one all fixtures, so the last object of each sort sets its
    // colour. m_brides must run in step with m_correspondances.
    uint32_t brut = 0x00C0C0C0u, bride = 0x00808080u;
    for (size_t c = 0; c < m_correspondances.size(); ++c)
        (m_brides[c] ? bride : brut) = CouleurAttribut(m_correspondances[c].moteur, m_brides[c] ? bride : brut);
    rampes[0] = brut;
    rampes[1] = bride;
    for (int t = 0; t < 10; ++t) rampes[2 + t] = Preference(15 + t, OUTILS[t]);
    rampes[12] = Preference(48, 0x000000FFu);
    // From here colours are numbered by the order in which they are added: named colours, ramps,
    // bands, black filler, then special colours from N. The indices stored below are computed from
    // that order, so an addition moved or left out shifts them all.
    ZBPaletteRaz(k);
    for (int i = 0; i < F; ++i) {
        int rgb[3] = {0, 0, 0};
        ZBCouleurNom(k, k.ZBCouleursNommees[size_t(i)].nom.c_str(), rgb);
        ZBCouleurAjoute(k, rgb[0], rgb[1], rgb[2]);
        k.ZBCouleursNommees[size_t(i)].premiere = i;
    }
    // Packed colours hold red in the low byte, then green, then blue.
    for (int r = 0; r < 13; ++r) {
        ZBRampeCouleur rampe;
        rampe.rouge = int(rampes[r] & 0xFF);
        rampe.vert = int((rampes[r] >> 8) & 0xFF);
        rampe.bleu = int((rampes[r] >> 16) & 0xFF);
        uint8_t couleurs[256][3];
        ZBRampe(k, rampe, G, couleurs);
        for (int i = 0; i < G; ++i) ZBCouleurAjoute(k, couleurs[i][0], couleurs[i][1], couleurs[i][2]);
    }
    // The bands in the colours of the plan's comparison, so that the screens and the
    // comparison show a deviation alike.
    NCComparParam defaut;
    // The plan's own comparison settings are used only when it has a simulation and such settings;
    // otherwise the class defaults give the colours and the bounds.
    NCComparParam* comparaison = GetGamme() && GetGamme()->GetGammeSimulation() && GetGamme()->GetComparParam()
                                     ? GetGamme()->GetComparParam()
                                     : &defaut;
    for (int b = 0; b < NCComparParam::NOMBRE_COULEURS; ++b) {
        const uint32_t c = comparaison->GetCouleur(b).GetCouleurBase().GetPacked();
        k.ZBEntreesBandes[b] = F + 13 * G + b;
        ZBCouleurAjoute(k, int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    }
    for (int b = 0; b < NCComparParam::NOMBRE_BORNES; ++b) k.ZBBornesEcarts[b] = comparaison->GetBorne(b);
    // The colours after them: objects, tool display colours, background, marks.
    for (int i = F + 13 * G + NCComparParam::NOMBRE_COULEURS; i < N; ++i) ZBCouleurAjoute(k, 0, 0, 0);
    const uint32_t speciales[12] = {Preference(9, 0x00A0A0A0u),
                                    Preference(10, 0x00606060u),
                                    Preference(5, 0x0000A0FFu),
                                    Preference(4, 0x00C0C0C0u),
                                    Preference(2, 0x00FF8000u),
                                    Preference(3, 0x0080FF80u),
                                    Preference(34, 0x00302820u),
                                    0x000000FFu,
                                    0x000000FFu,
                                    0x000000FFu,
                                    0x0000FF00u,
                                    0x0000FFFFu};
    // The kernel has 256 entries in all: with N = 250 only the first six special colours fit, and
    // the indices set below stop at 255.
    for (int i = 0; i < 12 && N + i < 256; ++i)
        ZBCouleurAjoute(k, int(speciales[i] & 0xFF), int((speciales[i] >> 8) & 0xFF), int((speciales[i] >> 16) & 0xFF));
    // Turns a shade of 0 to 255 into a step of a ramp: with G = 15, shade 255 gives step 14 and
    // shade 128 gives about 7.
    k.ZBEchelleOmbre = float(G - 1) / 255.0f;
    // A ramp is known by its last, lightest entry. With F = 24 and G = 15 the stock ramp spans 24
    // to 38, and the sections' ramp, the thirteenth, ends at 218.
    k.ZBRampesMatiere[0].derniere = F + G - 1;
    k.ZBRampesMatiere[1].derniere = F + 13 * G - 1;
    // Tool bases share ten ramps, so bases 3 and 13 look alike. Base 0 takes the third ramp, after
    // stock and fixture: 24 + 3 * 15 - 1 = 68.
    for (int i = 0; i < 256; ++i) k.ZBTableRampesOutils[i] = F + (i % 10 + 3) * G - 1;
    // Must follow the loop, which has just given these two bases a tool's ramp.
    k.ZBTableRampesOutils[BASE_BRUT] = F + G - 1;
    k.ZBTableRampesOutils[BASE_BRIDE] = F + 2 * G - 1;
    k.ZBCouleurFond = std::min(N + 6, 255);
    k.ZBCouleurAlerte = std::min(N + 7, 255);
    k.ZBCouleurCoupante = std::min(N + 2, 255);
    // The kernel's own table holds every entry, whatever host shows it.
    const int n = std::min(k.ZBNbCouleursAttente, 256);
    for (int i = 0; i < n; ++i) {
        const uint32_t c = k.ZBCouleursPackees[i];
        k.ZBPaletteAffichage[i] = PALETTEENTRY{BYTE(c), BYTE(c >> 8), BYTE(c >> 16), 0};
    }
    k.ZBPremiereEntreeLibre = 0;
    // The palette is filled from entry 0, so a kernel colour and its palette entry have the same
    // number.
    for (int i = 0; i < 256; ++i) k.ZBIndexPalette[i] = i;
    ZBPaletteRealise(k);
    k.ZBNbCouleursAttente = 0;
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& e = k.ZBPaletteAffichage[i];
        // RGBQUAD stores blue first, unlike PALETTEENTRY. ImageRGB reads its colours from this
        // table.
        k.ZBTableCouleurs[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
    }
    ZBFilmIndexInverse(k);
}

bool NCIterateurSimuZb::MarqueSections(const std::vector<NCSectionZb>& sections)
{
    Verrou verrou(*this);
    ZBEtatNoyau& k = *m_pNoyau;
    // Every earlier section and surface goes first, so an empty list removes them all.
    for (ZBSection& s : k.ZBSections) s = ZBSection();
    k.ZBModeles.clear();
    for (size_t i = 0; i < sections.size() && i < size_t(ZB_NB_SECTIONS); ++i) {
        const NCSectionZb& s = sections[i];
        ZBSection& z = k.ZBSections[i];
        // Type 0 becomes the cutting kind 1, types 1 and 2 the colouring kind 2, and other types
        // 0, which leaves the section inactive.
        z.genre = s.type == 0 ? 1 : (s.type == 1 || s.type == 2) ? 2 : 0;
        z.actif = z.genre != 0;
        if (s.surface && z.genre == 1) {
            // The index is taken before the model is added: the first surface gets 0, the next 1.
            // An index stays right when the vector grows, where a pointer would not.
            z.surface = int(k.ZBModeles.size());
            k.ZBModeles.emplace_back();
            FacettesObjet(s.surface, NCRepere3D(), k.ZBModeles.back().facettes);
        }
        z.point[0] = s.point.x;
        z.point[1] = s.point.y;
        z.point[2] = s.point.z;
        z.normale[0] = s.normale.x;
        z.normale[1] = s.normale.y;
        z.normale[2] = s.normale.z;
    }
    return true;
}

bool NCIterateurSimuZb::RepereEcran(NCRepere3D& repere)
{
    Verrou verrou(*this);
    const int c = CorrespondanceStock(0);
    // The transform belongs to the session drawn last. After a switch of session, or a redraw that
    // failed, there is no frame to give.
    if (m_sessions.empty() || m_nSessionEcran != m_nSession || c < 0) return false;
    const ZBGrilleTuiles* g = m_sessions[size_t(m_nSession)]->GetGrille(c);
    if (!g || !g->tuiles) return false;
    // A cell goes to its pixel as ZBVersEcran takes it, the grid's reference cell at the origin.
    const ZBTransformeEcran t = ZBCalculeTransformeEcran(*m_pNoyau);
    // The same mapping as Projection, with the reference cell folded into the origin: 400 - 100 *
    // 0.5 = 350, and column 140 again lands on 350 + 70 = 420.
    const float rx = float(g->reglages.celluleReference[0]), ry = float(g->reglages.celluleReference[1]);
    const NCRepere3D ecran(NCVecteur3D(t.origineX - rx * t.echelleX, t.origineY - ry * t.echelleY, 0.0f),
                           NCVecteur3D(t.echelleX, 0.0f, 0.0f), NCVecteur3D(0.0f, t.echelleY, 0.0f),
                           NCVecteur3D(0.0f, 0.0f, 1.0f));
    // Read from right to left: model space to grid cells, then cells to pixels.
    repere = ecran * RepereVersGrille(c);
    return true;
}

bool NCIterateurSimuZb::RedessineImage(int largeur, int hauteur)
{
    Verrou verrou(*this);
    // Waiting moves are cut before anything is drawn, or the picture would lag behind the run.
    CoupeLot();
    if (m_sessions.empty() || largeur <= 0 || hauteur <= 0) return false;
    ZBEtatNoyau& k = *m_pNoyau;
    NCSimuZBSession& session = *m_sessions[size_t(m_nSession)];
    ZBLieStockage(k, session.GetStockage());
    // On a new size the pictures and the depth buffer go together, since DessineLigne indexes the
    // depths by the screen's width.
    if (k.ZBLargeurEcran != largeur || k.ZBHauteurEcran != hauteur) {
        ZBLibereImage(&k.ZBImageEcran);
        ZBLibereImage(&k.ZBImageAffichee);
        delete[] k.ZBProfondeurEcran;
        k.ZBProfondeurEcran = nullptr;
        k.ZBLargeurEcran = largeur;
        k.ZBHauteurEcran = hauteur;
    }
    if (!m_bPalette) {
        ConstruitPalette();
        m_bPalette = true;
    }
    k.ZBParametresVues[0] = ZBParametreVue{0, 0, 0, m_nResolution, 1, 1};
    MetAJourVisibilite(session);
    // Every grid meets the screen's centre at the same model point: the middle of the first
    // stock's grid.
    int premier = -1;
    // A hidden stock still counts here, so hiding an object does not shift the picture.
    for (int c = 0; c < NCSimuZBSession::NB_GRILLES && premier < 0; ++c)
        if (session.GetGrille(c)->tuiles && !IsGrilleBride(c)) premier = c;
    if (premier < 0) return false;
    const ZBGrilleTuiles* g0 = session.GetGrille(premier);
    const float milieu[3] = {float(g0->nx) / 2.0f, float(g0->ny) / 2.0f, 0.0f};
    float centre[3];
    ZBVersModele(&g0->vue, milieu, centre);
    for (int c = 0; c < NCSimuZBSession::NB_GRILLES; ++c) {
        ZBGrilleTuiles* g = session.GetGrille(c);
        g->actif = g->tuiles ? session.GetVisibilite(c) : 0;
        g->numero = c;
        float q[3];
        ZBVersGrille(&g->vue, centre, q);
        // Rounded to the nearest cell: 57.6 gives 58. Each grid gets its own cell for the common
        // centre, which lines up grids of different extents.
        g->reglages.celluleReference[0] = int(std::floor(q[0] + 0.5f));
        g->reglages.celluleReference[1] = int(std::floor(q[1] + 0.5f));
    }
    ZBPreparePlans(k, session.GetGrille(premier));
    ZBCalculeEcrans(k);
    // Withdrawn before drawing, so that after a failure RepereEcran and MetAJourZones refuse to
    // work on a half-made picture.
    m_nSessionEcran = -1;
    if (!ZBDessineEcrans(k)) return false;
    m_nSessionEcran = m_nSession;
    // The whole picture already shows all changes so far, so the ranges are emptied and the next
    // MetAJourZones draws only later cuts.
    for (int c = 0; c < NCSimuZBSession::NB_GRILLES; ++c) ZBPlageVide(session.GetGrille(c), &session.GetPlage(c));
    // The old picture shown still carries the last tool and markers. It is dropped so that the new
    // ones are laid over fresh screens.
    ZBLibereImage(&k.ZBImageAffichee);
    if (m_dernier.outil && premier == 0 && k.ZBMontreOutil)
        ZBImageOutilAffiche(k, &m_dernier.outil->balayage, m_dernier.position, nullptr);
    DessineSurcouches();
    return true;
}

void NCIterateurSimuZb::MetAJourZones()
{
    Verrou verrou(*this);
    ZBEtatNoyau& k = *m_pNoyau;
    // Works on the session the screens were drawn for, which need not be the current one.
    if (m_nSessionEcran < 0 || size_t(m_nSessionEcran) >= m_sessions.size() || !k.ZBImageEcran) return;
    CoupeLot();
    NCSimuZBSession& session = *m_sessions[size_t(m_nSessionEcran)];
    // The kernel aimed at the screens' session for the time of the update.
    ZBGrilleTuiles* grilles = k.ZBGrilles;
    // ZBLieStockage aims these pointers at another session's storage. They are saved here and put
    // back at the end, so callers find the kernel as they left it.
    ZBImageOutil* images = k.ZBImagesOutil;
    ZBRepereVue* vues = k.ZBVues;
    ZBParametreVue* parametres = k.ZBParametresVues;
    ZBLieStockage(k, session.GetStockage());
    ZBPlageModifiee plages[ZB_NB_ECRANS];
    for (int c = 0; c < ZB_NB_ECRANS; ++c) {
        // Each range is copied, then emptied, so a change is drawn once.
        plages[c] = session.GetPlage(c);
        ZBPlageVide(session.GetGrille(c), &session.GetPlage(c));
    }
    int rectangle[4];
    ZBMajZoneModifiee(k, plages, rectangle);
    // The rectangle includes both its corners and is empty when a minimum exceeds its maximum.
    // Columns 10 to 19 therefore make a width of 19 - 10 + 1 = 10.
    const bool change = rectangle[0] <= rectangle[2] && rectangle[1] <= rectangle[3];
    // Kept for ImageFilm. Each update replaces it, even with an empty one, so a partial frame
    // belongs right after the update it records.
    std::copy(rectangle, rectangle + 4, m_rectangleImage);
    if (m_dernier.outil && k.ZBMontreOutil)
        ZBImageOutilAffiche(k, &m_dernier.outil->balayage, m_dernier.position, change ? rectangle : nullptr);
    else if (k.ZBImageAffichee && change)
        CopieRectangle(k.ZBImageEcran, rectangle[0], rectangle[1], rectangle[2] - rectangle[0] + 1,
                       rectangle[3] - rectangle[1] + 1, rectangle[0], rectangle[1]);
    k.ZBGrilles = grilles;
    k.ZBImagesOutil = images;
    k.ZBVues = vues;
    k.ZBParametresVues = parametres;
}

bool NCIterateurSimuZb::DebutFilm(const char* nom)
{
    Verrou verrou(*this);
    ZBEtatNoyau& k = *m_pNoyau;
    if (!nom || !GetImage()) return false;
    std::string film(nom);
    // A dot counts as an extension only after the last separator: "essai.txt" gives "essai.pic",
    // while "dir.v2/essai" keeps its folder and gives "dir.v2/essai.pic".
    const size_t point = film.find_last_of('.'), dossier = film.find_last_of("\\/");
    if (point != std::string::npos && (dossier == std::string::npos || point > dossier)) film.resize(point);
    k.ZBNomFilm = film + ".pic";
    if (ZBFilmCree(k) != 0) return false;
    const ZBImage* image = GetImage();
    return ZBEcritImageCompressee(k, ZB_FILM_PREMIERE, int(m_courant.GetNumero()), 0, 0, image->largeur, image->hauteur,
                                  image) == 0;
}

int NCIterateurSimuZb::ImageFilm(int genre)
{
    Verrou verrou(*this);
    ZBEtatNoyau& k = *m_pNoyau;
    const ZBImage* image = GetImage();
    if (!k.ZBFichierImage || !image) return 1;
    const int numero = int(m_courant.GetNumero());
    // Every kind but the partial one writes the whole picture.
    if (genre != ZB_FILM_PARTIELLE)
        return ZBEcritImageCompressee(k, genre, numero, 0, 0, image->largeur, image->hauteur, image);
    const int* r = m_rectangleImage;
    // An update that changed nothing needs no frame, and 0 reports success.
    if (r[0] > r[2] || r[1] > r[3]) return 0;
    const ZBImage* source = k.ZBImageEcran && !k.ZBImageAffichee ? k.ZBImageEcran : image;
    return ZBEcritImageCompressee(k, genre, numero, r[0], r[1], r[2] - r[0] + 1, r[3] - r[1] + 1, source);
}

bool NCIterateurSimuZb::FinFilm()
{
    Verrou verrou(*this);
    ZBEtatNoyau& k = *m_pNoyau;
    if (!k.ZBFichierImage) return false;
    // With the current record at 120 and the run's end at 100, the end frame is numbered 100.
    return ZBFilmFerme(k, int(std::min(m_courant.GetNumero(), m_fin.GetNumero()))) == 0;
}

void NCIterateurSimuZb::CopieRectangle(const ZBImage* image, int x, int y, int largeur, int hauteur, int xc, int yc)
{
    ZBImage* cible = m_pNoyau->ZBImageAffichee;
    // A picture is not copied onto itself, as memcpy does not allow overlapping rows.
    if (!image || !cible || !image->pixels || !cible->pixels || image == cible) return;
    // Clipped to the source, then to the target, the offsets kept.
    if (x < 0) largeur += x, xc -= x, x = 0;
    // What is cut off one side moves the other by as much: y = -3, height 10 and yc = 5 become y =
    // 0, height 7 and yc = 8.
    if (y < 0) hauteur += y, yc -= y, y = 0;
    if (xc < 0) largeur += xc, x -= xc, xc = 0;
    if (yc < 0) hauteur += yc, y -= yc, yc = 0;
    // A rectangle wholly outside leaves a size of zero or less, and the loop below then copies
    // nothing.
    largeur = std::min({largeur, image->largeur - x, cible->largeur - xc});
    hauteur = std::min({hauteur, image->hauteur - y, cible->hauteur - yc});
    // One byte per pixel; each picture steps by its own row length, which may differ from its
    // width.
    for (int j = 0; j < hauteur && largeur > 0; ++j)
        std::memcpy(cible->pixels + size_t(yc + j) * size_t(cible->octetsLigne) + size_t(xc),
                    image->pixels + size_t(y + j) * size_t(image->octetsLigne) + size_t(x), size_t(largeur));
}

void NCIterateurSimuZb::CopieImage()
{
    const ZBImage* ecran = m_pNoyau->ZBImageEcran;
    if (ecran) CopieRectangle(ecran, 0, 0, ecran->largeur, ecran->hauteur, 0, 0);
}

const ZBImage* NCIterateurSimuZb::GetImage() const
{
    // The kernel owns the picture, and RedessineImage may free it, so the pointer is not to be
    // kept across a redraw.
    return m_pNoyau->ZBImageAffichee ? m_pNoyau->ZBImageAffichee : m_pNoyau->ZBImageEcran;
}

bool NCIterateurSimuZb::ImageRGB(std::vector<uint8_t>& rgb, int& largeur, int& hauteur) const
{
    const ZBImage* image = GetImage();
    if (!image || !image->pixels) return false;
    largeur = image->largeur;
    hauteur = image->hauteur;
    // Rows are packed without padding, three bytes a pixel: in a picture 4 wide, pixel (1, 2)
    // starts at byte 3 * (2 * 4 + 1) = 27.
    rgb.resize(size_t(largeur) * size_t(hauteur) * 3);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const RGBQUAD& c =
                m_pNoyau->ZBTableCouleurs[image->pixels[size_t(y) * size_t(image->octetsLigne) + size_t(x)]];
            uint8_t* o = &rgb[3 * (size_t(y) * size_t(largeur) + size_t(x))];
            o[0] = c.rgbRed;
            o[1] = c.rgbGreen;
            o[2] = c.rgbBlue;
        }
    return true;
}

bool NCIterateurSimuZb::ChoisitRecord(const NCVecteur3D& point)
{
    const int tag = ChoisitTag(point);
    // A tag of 0 means that no record cut the surface there, or that nothing was hit; the plan's
    // stop position then stays as it was.
    if (tag <= 0 || !GetGamme()) return false;
    // Outside the display lock: the plan's views follow and may ask the engine again.
    GetGamme()->SetRecordArret(UINT(tag));
    return true;
}
