/*
 * Draws one screen's solids into its picture and compares the stock with a part.
 * CalculeComparaison picks the reference solid, then fills either the excess and gouge solids or
 * the saved picture, depending on the mode. MetAJourAffichage reads the mode again to choose which
 * of these to show, so it has to be given the mode the comparison ran in. The dirty rectangle is
 * counted in tiles and the tool's rectangle in pixels, and a redraw converts between them. Set has
 * to supply a picture before anything can be drawn.
 */
#include "engines/zbuffer/solid/NCEcranZB.h"

#include <algorithm>
#include <new>

#include "scene/objects/NCObjetCol.h"
#include "tools/library/NCOutilLibElement.h"
#include "scene/settings/NCComparParam.h"

namespace {

// Clears the picture to black at that depth, over the pixel rectangle (inclusive) or whole.
void Efface(NCImageProfondeur& image, float profondeur, const int* pixels = nullptr)
{
    // The limits are clamped because a rectangle made from whole tiles can pass the picture's
    // edge; one that lies wholly outside leaves the loops empty.
    const int x0 = pixels ? std::max(0, pixels[0]) : 0, y0 = pixels ? std::max(0, pixels[1]) : 0;
    const int x1 = pixels ? std::min(image.largeur - 1, pixels[2]) : image.largeur - 1;
    const int y1 = pixels ? std::min(image.hauteur - 1, pixels[3]) : image.hauteur - 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const size_t q = size_t(x) + size_t(y) * size_t(image.largeur);
            image.profondeurs[q] = profondeur;
            for (int c = 0; c < 3; ++c) image.couleurs[3 * q + size_t(c)] = 0;
        }
}

// These modes show the excess and gouge solids; in the others a redraw copies the saved picture.
bool ZonesComparees(int mode) { return mode == 0 || mode == 3; }

} // namespace

// Made once and kept for the screen's life, because NouveauSolide hands its raw address to each
// solid.
NCEcranZB::NCEcranZB() : m_pVueOutil(std::make_unique<ZBVueOutil>()) {}

NCEcranZB::~NCEcranZB() { LibereSolides(); }

void NCEcranZB::LibereSolides()
{
    m_solides.clear();
    m_pPlus.reset();
    m_pMoins.reset();
    m_pImageSauvee.reset();
    // The reference and the picked solid point into the list just cleared, so they must be reset
    // along with it.
    m_pReference = nullptr;
    m_pSolideChoisi = nullptr;
    m_nIndexChoisi = 255;
}

ZBSolid* NCEcranZB::NouveauSolide()
{
    m_solides.push_back(std::make_unique<ZBSolid>());
    m_solides.back()->m_pPorteOutil = m_pVueOutil.get();
    // The address stays good when the list grows, since the list moves its owning pointers and not
    // the solids.
    return m_solides.back().get();
}

void NCEcranZB::Set(const NCRepere3D& repere, NCImageProfondeur* image, int vue, int sens)
{
    if (&repere != this) NCRepere3D::operator=(repere);
    m_pImage = image;
    m_nVue = vue;
    // Kept to exactly 1 or -1, since Clique multiplies depths by it; 0 counts as 1.
    m_nSens = sens < 0 ? -1 : 1;
}

void NCEcranZB::Finalise()
{
    for (auto& s : m_solides) s->Recolore(true, m_nSens, RectangleVide() ? nullptr : m_rectangle);
}

void NCEcranZB::SetOutil(NCOutilLibElement* outil, const NCRepere3D& repere)
{
    m_pVueOutil->m_pOutil = outil;
    m_pVueOutil->m_repere = repere;
}

void NCEcranZB::MetAJourAffichage(NCComparParam& parametres, bool enCours)
{
    if (!m_pImage) return;
    NCOutilLibElement* outil = m_pVueOutil->m_pOutil;
    const bool montre = enCours && outil && outil->IsAffiche(m_nVue);
    // The tiles under the tool's last rectangle are drawn again, so that it leaves no trace,
    // also once the run is over.
    const int T = ZBSolid::TAILLE_TUILE;
    if (m_rectangleOutil[0] <= m_rectangleOutil[2]) {
        // A rectangle can be empty and still hold ordinary numbers, such as 3, 3, 3, 3. It is set
        // to the extremes first, so that those numbers do not widen the union below.
        if (RectangleVide()) {
            m_rectangle[0] = m_rectangle[1] = 100000;
            m_rectangle[2] = m_rectangle[3] = -100000;
        }
        m_rectangle[0] = std::min(m_rectangle[0], m_rectangleOutil[0] / T);
        m_rectangle[1] = std::min(m_rectangle[1], m_rectangleOutil[1] / T);
        // The added tile keeps a tool that lies within one tile from giving an empty rectangle,
        // which would clear the whole picture. With tiles of 32 pixels, 40 to 50 gives 1 to 2.
        m_rectangle[2] = std::max(m_rectangle[2], m_rectangleOutil[2] / T + 1);
        m_rectangle[3] = std::max(m_rectangle[3], m_rectangleOutil[3] / T + 1);
    }
    if (!montre) {
        // The old rectangle has just been merged, so it is forgotten here; otherwise its tiles
        // would be drawn again at every later redraw.
        m_rectangleOutil[0] = m_rectangleOutil[1] = 100000;
        m_rectangleOutil[2] = m_rectangleOutil[3] = -100000;
    }
    const bool partiel = !RectangleVide();
    if (partiel) {
        const int T = ZBSolid::TAILLE_TUILE;
        // The far tile is included, hence its last pixel, T - 1 past its first.
        const int pixels[4] = {m_rectangle[0] * T, m_rectangle[1] * T, m_rectangle[2] * T + T - 1,
                               m_rectangle[3] * T + T - 1};
        Efface(*m_pImage, FOND, pixels);
    } else {
        Efface(*m_pImage, FOND);
    }
    const int* R = partiel ? m_rectangle : nullptr;
    if (!m_pPlus && !m_pMoins && !m_pImageSauvee) {
        for (auto& s : m_solides) s->Compose(*m_pImage, R);
        // The tool comes last because it is tested against the depths the solids have just
        // written.
        if (montre) DessineOutil();
        return;
    }
    if (!ZonesComparees(parametres.GetMode())) {
        // Only a saved picture of the same size is copied, as the arrays are replaced whole and
        // must match the picture's width and height.
        if (m_pImageSauvee && m_pImageSauvee->largeur == m_pImage->largeur &&
            m_pImageSauvee->hauteur == m_pImage->hauteur) {
            m_pImage->couleurs = m_pImageSauvee->couleurs;
            m_pImage->profondeurs = m_pImageSauvee->profondeurs;
        }
        return;
    }
    if (parametres.IsAffichagePlus() && m_pPlus) m_pPlus->Compose(*m_pImage);
    if (parametres.IsAffichageMoins() && m_pMoins) m_pMoins->Compose(*m_pImage);
}

void NCEcranZB::DessineOutil()
{
    ZBVueOutil& vue = *m_pVueOutil;
    ZBSolid& solide = *vue.m_pSolide;
    if (m_solides.empty()) return;
    solide.LibereTuiles();
    // Taking the stock's grid makes the tool's pixels line up with the stock's, so depths can be
    // compared one to one.
    solide.CopieGrille(*m_solides.front());
    NCObjetCol* objets[3] = {vue.m_pOutil->GetObjetGraphiqueOutil(true), vue.m_pOutil->GetObjetGraphiqueRallonge(true),
                             vue.m_pOutil->GetObjetGraphiqueAttachement(true)};
    bool present = false;
    for (NCObjetCol* o : objets)
        if (o) {
            solide.AjouteObjet(o, vue.m_repere, 0);
            present = true;
        }
    if (!present) return;
    solide.Recolore(true, m_nSens);
    NCImageProfondeur& image = vue.m_imageOutil;
    if (image.largeur != m_pImage->largeur || image.hauteur != m_pImage->hauteur)
        image.Dimensionne(m_pImage->largeur, m_pImage->hauteur);
    // The picture is kept from one redraw to the next, and the loop below knows a tool pixel by a
    // depth above FOND, so the old depths must go.
    std::fill(image.profondeurs.begin(), image.profondeurs.end(), FOND);
    solide.Compose(image);
    // The tool's pixels, where they are nearer than the stock's.
    int r[4] = {100000, 100000, -100000, -100000};
    for (int y = 0; y < image.hauteur; ++y)
        for (int x = 0; x < image.largeur; ++x) {
            const size_t q = size_t(x) + size_t(y) * size_t(image.largeur);
            if (image.profondeurs[q] <= FOND) continue;
            // The rectangle grows before the depth test, so it also covers the parts of the tool
            // hidden behind the stock.
            r[0] = std::min(r[0], x);
            r[1] = std::min(r[1], y);
            r[2] = std::max(r[2], x);
            r[3] = std::max(r[3], y);
            // A larger depth is nearer, and at equal depth the stock's pixel stays.
            if (!(image.profondeurs[q] > m_pImage->profondeurs[q])) continue;
            m_pImage->profondeurs[q] = image.profondeurs[q];
            for (int c = 0; c < 3; ++c) m_pImage->couleurs[3 * q + size_t(c)] = image.couleurs[3 * q + size_t(c)];
        }
    std::copy(r, r + 4, m_rectangleOutil);
}

void NCEcranZB::Selection(void (ZBSolid::*operation)())
{
    // A picked solid of another type does not count, and the operation then goes to every cut
    // stock.
    if (m_pSolideChoisi && m_pSolideChoisi->GetType() == ZBSolid::TYPE_BRUT_COUPE) {
        (m_pSolideChoisi->*operation)();
        return;
    }
    for (auto& s : m_solides)
        if (s->GetType() == ZBSolid::TYPE_BRUT_COUPE) (s.get()->*operation)();
}

bool NCEcranZB::Clique(int x, int y)
{
    m_pSolideChoisi = nullptr;
    m_nIndexChoisi = 255;
    float meilleure = 0.0f;
    for (auto& s : m_solides) {
        const std::vector<TYPE_RECZONE_2> entrees = s->GetEntrees(x, y);
        if (entrees.empty()) continue;
        // The entry the pixel shows: the first, or the last seen from below.
        const size_t i = m_nSens < 0 ? entrees.size() - 1 : 0;
        const float d = entrees[i].profondeur * float(m_nSens);
        // The first hit is taken whatever its depth, since meilleure means nothing before it. For
        // shown depths 4 and 7, side 1 picks 7; side -1 compares -4 with -7 and picks 4.
        if (m_pSolideChoisi && !(d > meilleure)) continue;
        meilleure = d;
        m_pSolideChoisi = s.get();
        // Capped at 254 because 255 stands for no entry.
        m_nIndexChoisi = uint8_t(std::min<size_t>(i, 254));
    }
    return m_pSolideChoisi != nullptr;
}

void NCEcranZB::Deselectionne() { Selection(&ZBSolid::Demasque); }

void NCEcranZB::InverseSelection() { Selection(&ZBSolid::InverseMasque); }

void NCEcranZB::SauveImage()
{
    m_pImageSauvee.reset();
    if (m_pImage) m_pImageSauvee = std::make_unique<NCImageProfondeur>(*m_pImage);
}

void NCEcranZB::CalculeDistances(NCObjetCol& piece, const ZBSolid& solidePiece, int pas, NCComparParam& parametres,
                                 const std::function<bool()>& arret)
{
    if (!m_pReference || !m_pImageSauvee) return;
    m_pReference->SetSens(m_nSens);
    if (parametres.GetMode() == 2)
        m_pReference->CalculeEcartsPas(&piece, solidePiece, *m_pImageSauvee, pas, arret);
    else
        m_pReference->CalculeEcarts(solidePiece, *m_pImageSauvee, arret);
}

void NCEcranZB::ColoreDistances(NCComparParam& parametres)
{
    if (m_pReference && m_pImageSauvee) m_pReference->ColorieEcarts(*m_pImageSauvee, parametres);
}

void NCEcranZB::CalculeZones(ZBSolid* piece, NCComparParam& parametres)
{
    ZBSolid& reference = *m_pReference;
    // With no part solid the kept pair skips this block and is only coloured again.
    if (piece) {
        m_pPlus = std::make_unique<ZBSolid>();
        m_pMoins = std::make_unique<ZBSolid>();
        for (ZBSolid* s : {m_pPlus.get(), m_pMoins.get()}) s->CopieGrille(reference);
        // One index means the same tile in all four solids, because the part's solid also copied
        // the reference's grid.
        const int n = reference.GetTuilesX() * reference.GetTuilesY();
        for (int i = 0; i < n; ++i) {
            ZBTuileSolide* r = reference.GetTuileIndex(i);
            ZBTuileSolide* p = piece->GetTuileIndex(i);
            ZBTuileSolide* plus = m_pPlus->GetTuileIndex(i);
            ZBTuileSolide* moins = m_pMoins->GetTuileIndex(i);
            if (!r || !p || !plus || !moins) continue;
            // Each result starts as a full copy and loses the other solid. Stock 0 to 10 and part
            // 0 to 8 leave 8 to 10 as excess and no gouge. The subtractions use the originals r
            // and p, so neither sees the other's result.
            try {
                *plus = *r;
                *moins = *p;
            } catch (const std::bad_alloc&) {
                // This tile stays empty in both solids; the others are still compared.
                plus->Libere();
                moins->Libere();
                continue;
            }
            r->CalculeBornes();
            p->CalculeBornes();
            plus->CalculeBornes();
            moins->CalculeBornes();
            // Depth ranges that do not overlap, or only touch, leave the copy whole: stock 0 to 10
            // against part 10 to 20 is all excess.
            if (plus->HasStockage() && p->HasStockage() && plus->m_profondeurMin < p->m_profondeurMax &&
                plus->m_profondeurMax > p->m_profondeurMin)
                plus->Soustrait(*p, TOLERANCE_TUILES);
            if (moins->HasStockage() && r->HasStockage() && moins->m_profondeurMin < r->m_profondeurMax &&
                moins->m_profondeurMax > r->m_profondeurMin)
                moins->Soustrait(*r, TOLERANCE_TUILES);
        }
    }
    if (!m_pPlus || !m_pMoins) return;
    m_pPlus->SetCouleur(parametres.GetCouleur(0).GetCouleurBase().GetPacked());
    m_pMoins->SetCouleur(parametres.GetCouleur(9).GetCouleurBase().GetPacked());
    m_pMoins->Recolore(parametres.IsDegrade(), m_nSens);
    m_pPlus->Recolore(parametres.IsDegrade(), m_nSens);
}

void NCEcranZB::CalculeComparaison(NCObjetCol& piece, const NCRepere3D& F, bool recalcule, bool reutilise,
                                   NCComparParam& parametres, const std::function<bool()>& arret)
{
    // Changing only the colours takes this short way; the saved picture is cleared first, then
    // coloured from the stored distances.
    if (!recalcule && m_pReference && m_pImageSauvee && !m_pReference->GetEcarts().empty()) {
        Efface(*m_pImageSauvee, FOND_ECARTS);
        ColoreDistances(parametres);
        return;
    }
    // The copy gives the saved picture the screen's current size; its contents are wiped at once.
    SauveImage();
    if (m_pImageSauvee) Efface(*m_pImageSauvee, FOND_ECARTS);
    m_pReference = nullptr;
    for (auto& s : m_solides)
        if (s->GetType() == ZBSolid::TYPE_BRUT_COUPE) {
            m_pReference = s.get();
            break;
        }
    if (!m_pReference) return;
    const int mode = parametres.GetMode();
    // The pair can be kept only in the zone modes. In modes 1 and 2 this is false, so solidePiece
    // exists when it is dereferenced below.
    const bool garde = reutilise && m_pPlus && m_pMoins && ZonesComparees(mode);
    std::unique_ptr<ZBSolid> solidePiece;
    if (!garde) {
        solidePiece = std::make_unique<ZBSolid>();
        solidePiece->CopieGrille(*m_pReference);
        solidePiece->AjouteObjet(&piece, F, 0);
    }
    if (ZonesComparees(mode)) {
        CalculeZones(solidePiece.get(), parametres);
        if (mode == 3 && m_pMoins) m_pMoins->AnalyseZones(&piece);
    } else if (mode == 1) {
        CalculeDistances(piece, *solidePiece, 1, parametres, arret);
        ColoreDistances(parametres);
    } else if (mode == 2) {
        // Passes run from coarse to fine, and each is shown before the next starts. The stop test
        // is asked here and inside each pass, so a stopped map keeps the passes already shown.
        for (int pas : {8, 4, 2, 1}) {
            if (arret && arret()) break;
            CalculeDistances(piece, *solidePiece, pas, parametres, arret);
            ColoreDistances(parametres);
            MetAJourAffichage(parametres);
        }
    }
}
