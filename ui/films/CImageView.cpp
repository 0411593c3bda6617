/*
 * Steps through a film stored either as an AVI file or as a run of JPEG frames, and paints the
 * current picture centred on black. OuvreFilm picks the format, sizes one 24-bit buffer and reads
 * the first frame; LitImage decodes later frames into the same buffer, and AfficheImage or
 * AfficheTout puts it on screen. m_nImage is the index of the next frame to read, one more than
 * that of the frame in the buffer, and in a frame film it has to move together with the file
 * position. Each frame's flags hold a plan record number and a tool-change bit; DeplaceGamme
 * passes the record to the plan.
 */
#include "ui/films/CImageView.h"

#include <algorithm>
#include <cstring>

#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCPlayImage.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeSimulation.h"
#include "platform/gdi/InfoDib.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/win32/OuvreFichier.h"
#include "scene/settings/NCImageParam.h"
#include "platform/win32/WinEvent.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/FonctionsChemin.h"
#include "ui/films/ServicesFilms.h"
#include "ui/films/CLectureFilmDlg.h"
#include "ui/films/CommandesFilm.h"

namespace {

// The tool-change bit shares its word with the record number, so it is cleared before records are
// compared or sent to the plan.
uint32_t Record(uint32_t drapeaux) { return drapeaux & ~DRAPEAU_CHANGEMENT_OUTIL; }

} // namespace

IMPLEMENT_DYNCREATE(CImageView, CView)

BEGIN_MESSAGE_MAP(CImageView, CView)
ON_COMMAND(ID_FILM_PREMIERE, OnPremiere)
ON_COMMAND(ID_FILM_PRECEDENTE, OnPrecedente)
ON_COMMAND(ID_FILM_SUIVANTE, OnSuivante)
ON_COMMAND(ID_FILM_CHANGEMENT_OUTIL, OnChangementOutil)
ON_COMMAND(ID_FILM_LECTURE, OnLecture)
ON_COMMAND(ID_FILM_ARRET, OnArret)
ON_COMMAND(ID_FILM_REGLAGES, OnReglages)
ON_UPDATE_COMMAND_UI(ID_FILM_LECTURE, OnUpdateLecture)
ON_UPDATE_COMMAND_UI(ID_FILM_ARRET, OnUpdateArret)
ON_UPDATE_COMMAND_UI(ID_FILM_PREMIERE, OnUpdatePremiere)
ON_UPDATE_COMMAND_UI(ID_FILM_PRECEDENTE, OnUpdatePremiere)
ON_UPDATE_COMMAND_UI(ID_FILM_SUIVANTE, OnUpdateSuivante)
ON_UPDATE_COMMAND_UI(ID_FILM_CHANGEMENT_OUTIL, OnUpdateSuivante)
END_MESSAGE_MAP()

CImageView::CImageView() = default;

CImageView::~CImageView()
{
    FermeFilm();
    if (NCServicesFilms* app = GetServicesFilms()) app->OublieVuesImage();
}

// A current plan without a simulation gives null and does not fall back to the preferences, so
// callers have to test the result.
NCImageParam* CImageView::ParametresImages()
{
    NCGamme* gamme = GetGammeCourante();
    NCGammeSimulation* simulation = gamme ? gamme->GetGammeSimulation() : GetSimulationPreferences();
    return simulation ? simulation->GetImageParam() : nullptr;
}

void CImageView::CreeImage(int largeur, int hauteur, bool hautEnBas)
{
    m_nLargeur = largeur;
    m_nHauteur = hauteur;
    // StretchDIBits wants 24-bit rows padded to a multiple of four bytes: 5 pixels take 16 bytes,
    // not 15. The buffer size and the row copies both depend on this step.
    m_nPas = PasLigne24(largeur);
    m_bHautEnBas = hautEnBas;
    m_image.assign(size_t(m_nPas) * size_t(hauteur), 0);
}

bool CImageView::OuvreFilm(const char* chemin)
{
    // FermeFilm leaves m_sFilm alone, which is why Debut can pass m_sFilm itself as the path and
    // reopen a film that was closed.
    FermeFilm();
    m_sFilm = chemin;
    CString extension = ExtensionFichier(chemin, true);
    extension.MakeLower();
    m_bAvi = extension == "avi";
    if (!m_bAvi) {
        m_pFichier = OuvreFichier(chemin, "rb+");
        if (!m_pFichier) return false;
        m_nLongueur = LongueurFichier(m_pFichier);
        NCEnTeteImageFilm premiere;
        if (LitEnTeteImageFilm(m_pFichier, m_nLongueur, premiere) != NCLectureFilm::LUE) {
            FermeFilm();
            return false;
        }
        // Only the header was read, to learn the picture size; LitImage has to find the same frame
        // again from its first byte.
        std::rewind(m_pFichier);
        CreeImage(premiere.largeur, premiere.hauteur, true);
    } else {
        AVIFileInit();
        if (AVIFileOpen(&m_pAvi, chemin, OF_READ, nullptr) != AVIERR_OK) {
            std::fprintf(stderr, "\ncould not open filename %s!\n", chemin);
            // With m_pAvi null, FermeFilm skips AVIFileExit, so the AVIFileInit above is balanced
            // here.
            m_pAvi = nullptr;
            AVIFileExit();
            return false;
        }
        const BITMAPINFOHEADER* trame = nullptr;
        // The chain stops at the first failure and leaves trame null; FermeFilm then releases
        // whatever had been obtained. A film without a text stream is refused, since the record
        // flags are read from it. Frame 0 is decoded here just for its dimensions.
        if (AVIFileInfo(m_pAvi, &m_info, sizeof m_info) == AVIERR_OK &&
            AVIFileGetStream(m_pAvi, &m_pVideo, streamtypeVIDEO, 0) == AVIERR_OK &&
            AVIFileGetStream(m_pAvi, &m_pTexte, streamtypeTEXT, 0) == AVIERR_OK &&
            (m_pDecodeur = AVIStreamGetFrameOpen(m_pVideo, nullptr)) != nullptr)
            trame = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(m_pDecodeur, 0));
        // A DIB height is negative when its rows run top-down, hence the bound on its absolute
        // value.
        if (!trame || trame->biWidth <= 0 || trame->biWidth > AVI_COTE_MAXIMUM || trame->biHeight == 0 ||
            std::abs(trame->biHeight) > AVI_COTE_MAXIMUM) {
            FermeFilm();
            return false;
        }
        CreeImage(trame->biWidth, std::abs(trame->biHeight), false);
    }
    m_nImage = 0;
    m_nPositionLue = 0;
    NCEnTeteImageFilm entete;
    if (!LitImage(entete)) {
        FermeFilm();
        return false;
    }
    // The header is stored directly instead of through AfficheImage: opening a film changes
    // neither the window title nor the plan's record.
    m_derniere = entete;
    // The child frame fits the film.
    CWnd* parent = GetParent();
    if (parent && GetSafeHwnd()) {
        CRect vue, cadre;
        GetClientRect(&vue);
        parent->GetClientRect(&cadre);
        // The frame gets the picture size plus what surrounds the view. With a 640-pixel film, a
        // frame client width of 300 and a view width of 296, the new width is 640 + 4 + 3 = 647.
        parent->MoveWindow(0, 0, m_nLargeur + (cadre.Width() - vue.Width()) + 3,
                           m_nHauteur + (cadre.Height() - vue.Height()) + 3);
    }
    return true;
}

// Releases go in reverse order of opening: decoder, streams, file, then the library. Each handle
// is tested and then nulled, so the call also suits a half-opened film or one already closed.
void CImageView::FermeFilm()
{
    if (m_pDecodeur) AVIStreamGetFrameClose(m_pDecodeur);
    if (m_pTexte) AVIStreamRelease(m_pTexte);
    if (m_pVideo) AVIStreamRelease(m_pVideo);
    if (m_pAvi) {
        AVIFileRelease(m_pAvi);
        AVIFileExit();
    }
    m_pDecodeur = nullptr;
    m_pTexte = m_pVideo = nullptr;
    m_pAvi = nullptr;
    if (m_pFichier) std::fclose(m_pFichier);
    m_pFichier = nullptr;
    m_image.clear();
    m_nLargeur = m_nHauteur = m_nPas = 0;
    m_nImage = 0;
}

bool CImageView::LitDrapeauxAvi(LONG n, uint32_t& drapeaux)
{
    if (!m_pTexte || n < 0 || n >= AVIStreamLength(m_pTexte)) return false;
    // The buffer starts zeroed and its last byte is withheld from the read, so sscanf finds a
    // terminator whatever the stream holds.
    char texte[200] = {};
    LONG octets = 0;
    if (AVIStreamRead(m_pTexte, n, 1, texte, sizeof texte - 1, &octets, nullptr) != AVIERR_OK) return false;
    int image = 0;
    unsigned int valeur = 0;
    // "frame  12,flags=0000002A" yields 12 and 0x2A, that is 42. The frame number has to parse but
    // is not used; n already identifies the frame.
    if (std::sscanf(texte, "frame%4d,flags=%08X", &image, &valeur) != 2) return false;
    drapeaux = valeur;
    return true;
}

bool CImageView::LitImageAvi(NCEnTeteImageFilm& entete)
{
    if (!m_pDecodeur || m_nImage < 0 || DWORD(m_nImage) >= m_info.dwLength) return false;
    const auto* trame = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(m_pDecodeur, m_nImage));
    // The buffer was sized once, at opening, and the copy below fills it whole, so a frame of
    // another size or depth is rejected.
    if (!trame || trame->biWidth != m_nLargeur || std::abs(trame->biHeight) != m_nHauteur || trame->biBitCount != 24)
        return false;
    // In a packed DIB the pixels follow the header and a colour table of four bytes per entry.
    const BYTE* bits = reinterpret_cast<const BYTE*>(trame) + trame->biSize + 4 * trame->biClrUsed;
    std::memcpy(m_image.data(), bits, m_image.size());
    entete = NCEnTeteImageFilm{};
    entete.largeur = m_nLargeur;
    entete.hauteur = m_nHauteur;
    // A failed read is tolerated: the picture is still delivered, with the flags left as the fresh
    // header set them.
    LitDrapeauxAvi(m_nImage, entete.drapeaux);
    ++m_nImage;
    return true;
}

bool CImageView::LitImageFilm(NCEnTeteImageFilm& entete)
{
    if (!m_pFichier) return false;
    const long position = std::ftell(m_pFichier);
    const NCLectureFilm lecture = LitEnTeteImageFilm(m_pFichier, m_nLongueur, entete);
    // The end of the film returns false and leaves it open, whereas damage closes it. Callers get
    // false in both cases; IsOuvert tells them apart.
    if (lecture == NCLectureFilm::FIN) return false;
    std::vector<BYTE> rangees;
    if (lecture == NCLectureFilm::ABIMEE || !IsDansImageFilm(entete, m_nLargeur, m_nHauteur) ||
        !LitJpegImageFilm(m_pFichier, entete, rangees)) {
        SignaleFilmAbime(m_sFilm);
        FermeFilm();
        return false;
    }
    m_nPositionLue = position;
    const size_t pas = size_t(PasLigne24(entete.largeur));
    // Only the frame's rectangle is overwritten, the rest keeps the earlier frames. With a row
    // step of 1920, a frame at x = 10, y = 2 starts at byte 2 * 1920 + 3 * 10 = 3870. The copy has
    // no bounds test of its own and relies on IsDansImageFilm above.
    for (int y = 0; y < entete.hauteur; ++y)
        std::memcpy(m_image.data() + size_t(entete.y + y) * size_t(m_nPas) + 3 * size_t(entete.x),
                    rangees.data() + size_t(y) * pas, 3 * size_t(entete.largeur));
    ++m_nImage;
    return true;
}

bool CImageView::LitImage(NCEnTeteImageFilm& entete)
{
    if (!(m_bAvi ? LitImageAvi(entete) : LitImageFilm(entete))) return false;
    m_lue = entete;
    return true;
}

void CImageView::AfficheImage(const NCEnTeteImageFilm& entete)
{
    if (CFrameWnd* cadre = GetSafeHwnd() ? GetParentFrame() : nullptr) {
        CString titre;
        titre.Format("%s %d", CatalogueMessages.GetMessage(8, 3, 13, 0).c_str(), m_nImage);
        cadre->SetWindowText(titre);
    }
    m_derniere = entete;
    // No background erase is requested, because OnDraw fills the whole client area itself.
    if (GetSafeHwnd()) Invalidate(FALSE);
}

// Used after a rebuild, when several frames may have repainted different parts: the rectangle is
// widened to the full picture while the flags stay those of the last frame read.
void CImageView::AfficheTout()
{
    NCEnTeteImageFilm entier = m_lue;
    entier.x = entier.y = 0;
    entier.largeur = m_nLargeur;
    entier.hauteur = m_nHauteur;
    AfficheImage(entier);
}

void CImageView::DeplaceGamme(uint32_t drapeaux)
{
    if (auto* gamme = dynamic_cast<NCGammeSelection*>(GetGammeCourante())) gamme->SetRecordCourant(Record(drapeaux));
}

// For a frame film the end is judged by the file position, so code that scans the file has to put
// the position back.
bool CImageView::IsFin() const
{
    if (m_bAvi) return !m_pVideo || DWORD(m_nImage) >= m_info.dwLength;
    if (!m_pFichier) return true;
    return uint64_t(std::ftell(m_pFichier)) >= m_nLongueur;
}

bool CImageView::Debut()
{
    if (m_sFilm.IsEmpty())
        if (NCImageParam* images = ParametresImages()) m_sFilm = images->GetCheminFilm();
    // When the film was closed, opening it already reads frame 0, and this path returns without
    // moving the plan.
    if (!IsOuvert()) return OuvreFilm(m_sFilm);
    if (m_pFichier) std::rewind(m_pFichier);
    m_nImage = 0;
    NCEnTeteImageFilm entete;
    if (!LitImage(entete)) return false;
    AfficheImage(entete);
    DeplaceGamme(entete.drapeaux);
    return true;
}

bool CImageView::Suivante()
{
    // The lock has no guard object, so each return path has to release it by hand.
    Verrouille();
    NCEnTeteImageFilm entete;
    if (!LitImage(entete)) {
        Deverrouille();
        return false;
    }
    // With n = 3, two calls read a frame and show nothing, and the third shows its frame and
    // resets the count. Skipped frames are still decoded, because later partial frames are painted
    // over them. A value of 0 or 1 shows every frame.
    ++m_nSaut;
    const NCImageParam* images = ParametresImages();
    const bool pas = images && images->IsPasImage();
    const int n = images ? int(images->GetValeurPasImage()) : 1;
    if (!pas || m_nSaut >= n) {
        AfficheImage(entete);
        if (GetGammeCourante()) {
            if (m_bLecture && m_pLecteur)
                m_pLecteur->Notifie(MSG_FILM_POSITION, WPARAM(Record(entete.drapeaux)), 0,
                                    m_pLecteur->GetEvenementPosition());
            else
                DeplaceGamme(entete.drapeaux);
        }
        m_nSaut = 0;
    }
    Deverrouille();
    return true;
}

// Hops from header to header by the JPEG length without decoding. The walk stops at the end or at
// the first unreadable header and returns the frames found before it.
std::vector<CImageView::Trame> CImageView::Trames()
{
    std::vector<Trame> trames;
    if (!m_pFichier) return trames;
    const long ici = std::ftell(m_pFichier);
    std::rewind(m_pFichier);
    for (;;) {
        Trame t{std::ftell(m_pFichier), {}};
        if (LitEnTeteImageFilm(m_pFichier, m_nLongueur, t.entete) != NCLectureFilm::LUE) break;
        trames.push_back(t);
        if (std::fseek(m_pFichier, t.entete.longueurJpeg, SEEK_CUR) != 0) break;
    }
    std::fseek(m_pFichier, ici, SEEK_SET);
    return trames;
}

bool CImageView::AfficheTrame(const std::vector<Trame>& trames, size_t k)
{
    if (k >= trames.size()) return false;
    // If frame 0 is full and frames 1 and 2 are partial, k = 2 goes back to 0 and reads three
    // frames, leaving m_nImage at 3. When no full frame is found, the rebuild starts from frame 0.
    size_t pleine = k;
    while (pleine > 0 && !IsPleine(trames[pleine].entete)) --pleine;
    std::fseek(m_pFichier, trames[pleine].position, SEEK_SET);
    m_nImage = int(pleine);
    NCEnTeteImageFilm entete;
    for (size_t i = pleine; i <= k; ++i)
        if (!LitImage(entete)) return false;
    AfficheTout();
    return true;
}

bool CImageView::Precedente()
{
    if (!IsOuvert() || m_nImage <= 1) return false;
    if (m_bAvi) {
        // With frame 4 on screen m_nImage is 5; it drops to 3, and reading frame 3 brings it to 4.
        // One read is enough, as each AVI frame fills the picture.
        m_nImage -= 2;
        NCEnTeteImageFilm entete;
        if (!LitImage(entete)) return false;
        AfficheTout();
    } else if (!AfficheTrame(Trames(), size_t(m_nImage - 2))) {
        return false;
    }
    DeplaceGamme(m_derniere.drapeaux);
    return true;
}

void CImageView::AllerAuRecord(UINT record)
{
    if (!IsOuvert()) return;
    if (m_bAvi) {
        LONG trouvee = 0;
        uint32_t drapeaux = 0;
        // The scan counts on records that never decrease. For records 3, 5, 5, 9, asking for 6
        // gives frame 2, asking for 5 gives frame 1, the first of the equals, and asking for 1
        // gives frame 0. Past the last record the final frame is chosen.
        for (LONG n = 0; LitDrapeauxAvi(n, drapeaux); ++n) {
            if (Record(drapeaux) > record) break;
            trouvee = n;
            if (Record(drapeaux) == record) break;
        }
        m_nImage = int(trouvee);
        NCEnTeteImageFilm entete;
        if (LitImage(entete)) AfficheTout();
        return;
    }
    const std::vector<Trame> trames = Trames();
    size_t k = 0;
    while (k < trames.size() && Record(trames[k].entete.drapeaux) < record) ++k;
    if (k == trames.size()) return; // beyond the last frame: the position stays
    if (Record(trames[k].entete.drapeaux) > record && k > 0) --k;
    // Both tests are needed: when Suivante shows one frame in n, m_nImage can already count a
    // frame that was read but not shown, while m_derniere still describes the older one.
    if (trames[k].entete.drapeaux == m_derniere.drapeaux && m_nImage == int(k) + 1) return; // already on screen
    AfficheTrame(trames, k);
}

bool CImageView::ChangementOutilSuivant()
{
    if (!IsOuvert()) return false;
    NCEnTeteImageFilm entete;
    if (m_bAvi) {
        uint32_t drapeaux = 0;
        // The search starts at the frame after the current one, so repeating the command moves on
        // to the next change.
        LONG n = m_nImage;
        while (LitDrapeauxAvi(n, drapeaux) && !(drapeaux & DRAPEAU_CHANGEMENT_OUTIL)) ++n;
        // When the loop runs off the end, drapeaux keeps the last flags read, which lack the bit,
        // or 0 if nothing was read.
        if (!(drapeaux & DRAPEAU_CHANGEMENT_OUTIL) || n >= AVIStreamLength(m_pTexte)) return false;
        m_nImage = int(n);
    } else {
        const std::vector<Trame> trames = Trames();
        size_t k = size_t(m_nImage);
        while (k < trames.size() && !(trames[k].entete.drapeaux & DRAPEAU_CHANGEMENT_OUTIL)) ++k;
        if (k >= trames.size()) return false;
        std::fseek(m_pFichier, trames[k].position, SEEK_SET);
        m_nImage = int(k);
    }
    if (!LitImage(entete)) return false;
    AfficheTout();
    DeplaceGamme(entete.drapeaux);
    return true;
}

void CImageView::PrepareLecture()
{
    // IsFin is also true when no film is open, so this opens the film as well as restarting a
    // finished one.
    if (IsFin()) Debut();
}

void CImageView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(0, 0, 0));
    if (m_image.empty()) return;
    // A negative height tells GDI that the rows run top-down, as those of a frame film do.
    const BITMAPINFO info = InfoDib24(m_nLargeur, m_bHautEnBas ? -m_nHauteur : m_nHauteur);
    // Centred: a larger picture shows its centre part.
    const int l = client.Width() + 1, h = client.Height() + 1;
    // For a 640-pixel film in an 800-pixel client, l is 801 and the picture starts at 80. In a
    // 400-pixel client, l is 401, and 401 columns are shown from source column 119. Source and
    // target sizes are equal, so nothing is scaled.
    const int xd = std::max(0, (l - m_nLargeur) / 2), yd = std::max(0, (h - m_nHauteur) / 2);
    const int xs = std::max(0, (m_nLargeur - l) / 2), ys = std::max(0, (m_nHauteur - h) / 2);
    const int lc = std::min(m_nLargeur, l), hc = std::min(m_nHauteur, h);
    pDC->StretchDIBits(xd, yd, lc, hc, xs, ys, lc, hc, m_image.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void CImageView::OnPremiere()
{
    if (m_bLecture) return;
    m_nSaut = 0;
    ArreteLectureFilm();
    Debut();
}

void CImageView::OnPrecedente()
{
    if (!m_bLecture) Precedente();
}

void CImageView::OnSuivante() { Suivante(); }

void CImageView::OnChangementOutil() { ChangementOutilSuivant(); }

void CImageView::OnLecture() { LanceLectureFilm(this, m_bLecture, ParametresImages()); }

void CImageView::OnArret()
{
    if (m_bLecture) ArreteLectureFilm();
}

void CImageView::OnUpdateLecture(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsOuvert() && !IsFin());
    pCmdUI->SetCheck(m_bLecture);
}

void CImageView::OnUpdateArret(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bLecture); }

// Serves both the first and the previous commands; a count of 1 means frame 0 is the current one,
// with nothing before it.
void CImageView::OnUpdatePremiere(CCmdUI* pCmdUI) { pCmdUI->Enable(!m_bLecture && m_nImage > 1); }

void CImageView::OnUpdateSuivante(CCmdUI* pCmdUI) { pCmdUI->Enable(IsOuvert() && !IsFin()); }

void CImageView::OnReglages()
{
    CLectureFilmDlg dialogue(ParametresImages(), this);
    dialogue.DoModal();
}
