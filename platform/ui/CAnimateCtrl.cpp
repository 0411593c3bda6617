/*
 * Plays a film from memory: Open decodes every frame at once through LitFilm, Play sets the range
 * and the repetitions and starts a timer, and each tick calls Avance, which shows the next frame
 * through Montre. The ACM_ messages lead to the same public methods. Playing needs the widget,
 * because the timer is created with it.
 */
#include "platform/ui/CAnimateCtrl.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "platform/gdi/WinGdi.h"
#include "platform/ui/ImagesQt.h"
#include "platform/ui/NCPontQt.h"
#include "platform/vfw/WinVfw.h"

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

BEGIN_MESSAGE_MAP(CAnimateCtrl, CWnd)
END_MESSAGE_MAP()

namespace {

QLabel* Etiquette(QWidget* w) { return qobject_cast<QLabel*>(w); }

// Every frame of the first video stream of the film, and its rate; false when the film
// cannot be read or has no frame.
bool LitFilm(const char* chemin, std::vector<QImage>& images, int& intervalle)
{
    PAVIFILE fichier = nullptr;
    if (AVIFileOpen(&fichier, chemin, OF_READ, nullptr) != AVIERR_OK) return false;
    PAVISTREAM flux = nullptr;
    if (AVIFileGetStream(fichier, &flux, streamtypeVIDEO, 0) == AVIERR_OK) {
        AVISTREAMINFO info{};
        // The rate is dwRate / dwScale frames a second: 25 / 1 gives 40 milliseconds. The interval
        // is never below 10, and it keeps its former value when the stream gives no usable rate.
        if (AVIStreamInfo(flux, &info, sizeof info) == AVIERR_OK && info.dwRate > 0)
            intervalle = std::max(10, int(1000.0 * info.dwScale / info.dwRate));
        if (PGETFRAME lecteur = AVIStreamGetFrameOpen(flux, nullptr)) {
            // A stream may start at a frame other than 0, so the end is its start plus its length.
            const LONG fin = AVIStreamStart(flux) + AVIStreamLength(flux);
            for (LONG k = AVIStreamStart(flux); k < fin; ++k) {
                const auto* dib = static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(lecteur, k));
                // A frame that cannot be decoded is left out, so an index in images may be lower
                // than the frame's number in the film.
                if (!dib) continue;
                // A negative height marks a DIB stored from the top row down; the size below needs
                // the number of rows.
                const LONG h = dib->biHeight < 0 ? -dib->biHeight : dib->biHeight;
                const size_t taille = dib->biSize + size_t(TailleLigneDIB(dib->biWidth, dib->biBitCount)) * size_t(h);
                QImage image = ImageDeDIB(reinterpret_cast<const BYTE*>(dib), taille);
                // The format has an alpha channel and 32 bits a pixel, which Open needs to make
                // pixels transparent in place.
                if (!image.isNull()) images.push_back(image.convertToFormat(QImage::Format_ARGB32));
            }
            AVIStreamGetFrameClose(lecteur);
        }
        AVIStreamRelease(flux);
    }
    AVIFileRelease(fichier);
    return !images.empty();
}

} // namespace

CAnimateCtrl::CAnimateCtrl() = default;

CAnimateCtrl::~CAnimateCtrl() = default;

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysAnimate32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CAnimateCtrl::CreeWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* etiquette = new NCWidgetPont<QLabel>(this, parent);
    etiquette->setAlignment((DWORD(cs.style) & ACS_CENTER) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    etiquette->setFocusPolicy(Qt::NoFocus);
    // The timer lives with the widget: it goes when the window does.
    m_pMinuterie = new QTimer(etiquette);
    QObject::connect(m_pMinuterie, &QTimer::timeout, etiquette, [this] { Avance(); });
    // Play, Stop and IsPlaying test this pointer, so they remain callable once the widget is gone.
    QObject::connect(etiquette, &QObject::destroyed, [this] { m_pMinuterie = nullptr; });
    return etiquette;
}

BOOL CAnimateCtrl::Open(LPCTSTR lpszFileName)
{
    // The timer must stop before the frames go, or Avance would ask Montre for a frame that no
    // longer exists.
    Stop();
    m_images.clear();
    m_nCourante = -1;
    if (QLabel* l = Etiquette(GetWidget())) l->clear();
    if (!lpszFileName || !*lpszFileName) return TRUE;
    std::vector<QImage> images;
    if (!LitFilm(lpszFileName, images, m_nIntervalle)) return FALSE;
    if (GetStyle() & ACS_TRANSPARENT) {
        // The key colour comes from the first frame alone and applies to all of them; only exactly
        // equal pixels become transparent.
        const QRgb fond = images.front().pixel(0, 0);
        for (QImage& image : images)
            for (int y = 0; y < image.height(); ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    if (ligne[x] == fond) ligne[x] = qRgba(0, 0, 0, 0);
            }
    }
    m_images = std::move(images);
    // Autoplay runs from the first frame to the last, for ever.
    if (GetStyle() & ACS_AUTOPLAY) return Play(0, UINT(-1), UINT(-1));
    Montre(0);
    return TRUE;
}

BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep)
{
    if (m_images.empty() || !m_pMinuterie) return FALSE;
    const int dernier = int(m_images.size()) - 1;
    const int fin = nTo == UINT(-1) ? dernier : int(nTo);
    // With 10 frames the last is 9, so a range of 3 to 12 is refused. The members are not yet
    // changed, so a refused call leaves the current playback running.
    if (int(nFrom) > dernier || fin > dernier || int(nFrom) > fin) return FALSE;
    m_nDebut = int(nFrom);
    m_nFin = fin;
    m_nRepetitions = nRep;
    Montre(m_nDebut);
    // Nothing has to advance for zero repetitions or for one frame played once, which is how Seek
    // shows a still frame.
    if (nRep == 0 || (m_nDebut == m_nFin && nRep == 1)) {
        m_pMinuterie->stop();
        return TRUE;
    }
    m_pMinuterie->start(m_nIntervalle);
    return TRUE;
}

BOOL CAnimateCtrl::Stop()
{
    if (m_pMinuterie) m_pMinuterie->stop();
    return TRUE;
}

BOOL CAnimateCtrl::IsPlaying() const { return m_pMinuterie && m_pMinuterie->isActive(); }

QImage CAnimateCtrl::GetFrameImage() const
{
    return m_nCourante >= 0 && m_nCourante < int(m_images.size()) ? m_images[size_t(m_nCourante)] : QImage();
}

// The index must be a valid one, as it is not checked here: Open, Play and Avance pass only frames
// that exist.
void CAnimateCtrl::Montre(int image)
{
    m_nCourante = image;
    if (QLabel* l = Etiquette(GetWidget())) l->setPixmap(QPixmap::fromImage(m_images[size_t(image)]));
}

void CAnimateCtrl::Avance()
{
    if (m_nCourante < m_nFin) {
        Montre(m_nCourante + 1);
        return;
    }
    // The end of one pass: again from the start while repetitions are left.
    if (m_nRepetitions != UINT(-1) && --m_nRepetitions == 0) {
        Stop();
        return;
    }
    Montre(m_nDebut);
}

LRESULT CAnimateCtrl::DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case ACM_OPEN: return Open(reinterpret_cast<LPCTSTR>(lParam));
    case ACM_PLAY:
        // The first frame is in the low word and the last in the high word, where 0xFFFF stands
        // for the end of the clip; wParam carries the repetitions.
        return Play(UINT(LOWORD(lParam)), UINT(HIWORD(lParam)) == 0xFFFF ? UINT(-1) : HIWORD(lParam), UINT(wParam));
    case ACM_STOP: return Stop();
    case ACM_ISPLAYING: return IsPlaying();
    default: return CWnd::DefautSansEvenement(message, wParam, lParam);
    }
}
