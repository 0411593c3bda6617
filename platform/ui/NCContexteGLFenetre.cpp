/*
 * Gives a window an OpenGL context along one of two paths held in Impl: a QOpenGLContext on a
 * QWindow embedded in the window's widget, or an off-screen context drawing into a frame buffer.
 * Cree picks the path, and the other methods branch on what Impl then holds. A frame runs from
 * RendCourant through the drawing to Echange, which swaps buffers on the Qt path, or reads the
 * pixels back into an image that PeintImage paints. To change threads, the holding thread must
 * call Cede before the other calls Prend.
 */
#include "platform/ui/NCContexteGLFenetre.h"

#include <algorithm>

#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QSurfaceFormat>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "platform/gl/NCContexteGLHorsEcran.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/OperationsGL.h"

namespace {

// The QWindow surface of a window: its events are the window's own.
class SurfaceGL : public QWindow, public NCObjetPont {
public:
    explicit SurfaceGL(CWnd* fenetre) : m_pFenetre(fenetre) { setSurfaceType(QSurface::OpenGLSurface); }
    // From here on events go to QWindow alone, so a surface that outlives its window no longer
    // reaches it.
    void Detache() override { m_pFenetre = nullptr; }
    void Rattache(CWnd* fenetre) override { m_pFenetre = fenetre; }

protected:
    bool event(QEvent* e) override
    {
        CWnd* w = m_pFenetre;
        if (!w) return QWindow::event(e);
        // The default handling travels as a captureless function plus the surface as a void
        // pointer. Naming QWindow::event explicitly keeps the call from coming back into this
        // override.
        NCAppelDefaut defaut{this, [](void* o, QEvent* x) { return static_cast<SurfaceGL*>(o)->QWindow::event(x); }};
        return NCPont::Evenement(w, this, e, defaut);
    }

private:
    CWnd* m_pFenetre;
};

// Keeps the container of the surface over the whole window.
class Remplissage : public QObject {
public:
    // The filter is a child of the widget and dies with it. The geometry is set at once because
    // the widget's present size brings no resize event.
    Remplissage(QWidget* fenetre, QWidget* conteneur) : QObject(fenetre), m_conteneur(conteneur)
    {
        fenetre->installEventFilter(this);
        conteneur->setGeometry(fenetre->rect());
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // The guarded pointer turns null when Detruit deletes the container, while this filter may
        // still be on the widget.
        if (e->type() == QEvent::Resize && m_conteneur)
            m_conteneur->setGeometry(QRect(QPoint(0, 0), static_cast<QResizeEvent*>(e)->size()));
        (void)objet;
        // False lets the widget handle the resize itself as well.
        return false;
    }

private:
    QPointer<QWidget> m_conteneur;
};

} // namespace

// A non-null horsEcran selects the off-screen path everywhere; otherwise surface, conteneur and
// contexte serve together. The two Qt widgets are held by guarded pointers because the parent
// widget may delete them before Detruit runs.
struct NCContexteGLFenetre::Impl {
    // On screen.
    QPointer<SurfaceGL> surface;
    QPointer<QWidget> conteneur;
    std::unique_ptr<QOpenGLContext> contexte;
    // Off screen.
    std::unique_ptr<NCContexteGLHorsEcran> horsEcran;
    NCTamponImageGL tampon;
    QImage image;
};

NCContexteGLFenetre::NCContexteGLFenetre(CWnd* fenetre) : m_pFenetre(fenetre) {}

NCContexteGLFenetre::~NCContexteGLFenetre() { Detruit(); }

bool NCContexteGLFenetre::IsCree() const
{
    return m_impl &&
           ((m_impl->contexte && m_impl->contexte->isValid()) || (m_impl->horsEcran && m_impl->horsEcran->IsCree()));
}

bool NCContexteGLFenetre::Cree(const Format& format, NCContexteGLFenetre* partage)
{
    // An earlier context goes first, so Cree may be called again on the same object.
    Detruit();
    m_erreur.clear();
    m_format = format;
    if (!m_pFenetre || !m_pFenetre->GetWidget()) {
        m_erreur = "the window has no surface yet";
        return false;
    }
    if (format.bitsCouleur < 24) {
        m_erreur = "the surface offers fewer than 24 colour bits";
        return false;
    }
    m_impl = std::make_unique<Impl>();
    // A Qt context and an off-screen one cannot share objects, so an off-screen partner forces the
    // off-screen path even when there is a display.
    const bool horsEcran = NCSystemeFenetres::Instance().IsSansAffichage() || (partage && partage->IsHorsEcran());
    if (!horsEcran && CreeSurQt(partage)) return true;
    // Kept because CreeHorsEcran writes its own reason to m_erreur; when both paths fail, the two
    // are joined with "; ".
    const std::string raisonQt = m_erreur;
    // A fresh Impl drops whatever the failed Qt attempt left behind.
    m_impl = std::make_unique<Impl>();
    if (CreeHorsEcran(partage)) return true;
    if (!raisonQt.empty()) m_erreur = raisonQt + "; " + m_erreur;
    m_impl.reset();
    return false;
}

bool NCContexteGLFenetre::CreeSurQt(NCContexteGLFenetre* partage)
{
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setDepthBufferSize(m_format.bitsProfondeur);
    f.setStencilBufferSize(m_format.bitsStencil);
    f.setSwapBehavior(m_format.doubleTampon ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    auto* surface = new SurfaceGL(m_pFenetre);
    surface->setFormat(f);
    QWidget* widget = m_pFenetre->GetWidget();
    // The container takes ownership of the surface, so deleting the container on the failure paths
    // below and in Detruit deletes the surface too.
    QWidget* conteneur = QWidget::createWindowContainer(surface, widget);
    conteneur->setFocusPolicy(Qt::StrongFocus);
    conteneur->setAttribute(Qt::WA_NativeWindow);
    new Remplissage(widget, conteneur);
    conteneur->show();
    // The native window is made now, because RendCourant needs a surface to bind before this
    // method ends.
    surface->create();
    NCPont::MarqueObjet(surface, m_pFenetre->m_hWnd);
    m_impl->surface = surface;
    m_impl->conteneur = conteneur;
    m_impl->contexte = std::make_unique<QOpenGLContext>();
    m_impl->contexte->setFormat(f);
    // Sharing only takes effect if it is set before the context is created.
    if (partage && partage->m_impl && partage->m_impl->contexte)
        m_impl->contexte->setShareContext(partage->m_impl->contexte.get());
    if (!m_impl->contexte->create()) {
        m_erreur = "Qt cannot create an OpenGL context";
        delete conteneur;
        return false;
    }
    // Qt may grant less than was asked without failing, so the format obtained is checked: 8+8+8
    // gives 24 and passes, 5+6+5 gives 16 and is refused. A core profile is refused because it
    // lacks the fixed-function pipeline.
    const QSurfaceFormat obtenu = m_impl->contexte->format();
    if (obtenu.redBufferSize() + obtenu.greenBufferSize() + obtenu.blueBufferSize() < 24 ||
        obtenu.profile() == QSurfaceFormat::CoreProfile) {
        m_erreur = "the OpenGL context has fewer than 24 colour bits or no compatibility profile";
        // The context is destroyed before the container, and so before the surface it was made
        // for.
        m_impl->contexte.reset();
        delete conteneur;
        return false;
    }
    if (!RendCourant()) {
        m_erreur = "the OpenGL context cannot be made current";
        m_impl->contexte.reset();
        delete conteneur;
        return false;
    }
    // GLEW looks up its entry points in the current context, hence its place after RendCourant.
    InitialiseGlew();
    return true;
}

bool NCContexteGLFenetre::CreeHorsEcran(NCContexteGLFenetre* partage)
{
    m_bHorsEcran = true;
    m_impl->horsEcran = std::make_unique<NCContexteGLHorsEcran>();
    const NCContexteGLHorsEcran* autre = partage && partage->m_impl ? partage->m_impl->horsEcran.get() : nullptr;
    // The size of 1 by 1 is only a start: drawing goes to tampon, which AjusteTaille brings to the
    // window's size through RendCourant. A zero fbo afterwards means that the allocation failed.
    if (!m_impl->horsEcran->Cree(1, 1, autre)) {
        m_erreur = m_impl->horsEcran->GetErreur();
        return false;
    }
    AjusteTaille();
    if (!m_impl->tampon.fbo) {
        m_erreur = "the off-screen frame buffer cannot be made";
        return false;
    }
    return true;
}

void NCContexteGLFenetre::Detruit()
{
    if (!m_impl) return;
    if (m_impl->horsEcran && m_impl->horsEcran->IsCree()) {
        // The frame buffer belongs to the off-screen context, so it is released while that context
        // is current and before it is destroyed.
        if (m_impl->horsEcran->RendCourant()) m_impl->tampon.Libere();
        m_impl->horsEcran->Detruit();
    }
    if (m_impl->contexte) {
        // The context is released first if it is current on this thread; the container, with its
        // surface, goes only after the context.
        if (QOpenGLContext::currentContext() == m_impl->contexte.get()) m_impl->contexte->doneCurrent();
        m_impl->contexte.reset();
    }
    if (m_impl->conteneur) delete m_impl->conteneur.data();
    m_impl.reset();
    m_bHorsEcran = false;
}

bool NCContexteGLFenetre::RendCourant()
{
    if (!m_impl) return false;
    if (m_impl->horsEcran) {
        if (!m_impl->horsEcran->RendCourant()) return false;
        // The frame buffer follows the window's size.
        if (m_pFenetre && m_pFenetre->GetWidget()) {
            const QSize taille = m_pFenetre->GetWidget()->size();
            // A window of zero width or height still gets a buffer of at least 1 by 1.
            m_impl->tampon.Alloue(std::max(1, taille.width()), std::max(1, taille.height()));
        }
        m_impl->tampon.Lie();
        return true;
    }
    if (!m_impl->contexte || !m_impl->surface) return false;
    // Qt aborts the program when a context is made current on a thread that does not own it; this
    // test turns that case into a plain false.
    if (m_impl->contexte->thread() != QThread::currentThread()) return false;
    return m_impl->contexte->makeCurrent(m_impl->surface);
}

void NCContexteGLFenetre::RelacheCourant()
{
    if (!m_impl) return;
    if (m_impl->horsEcran) {
        if (m_impl->horsEcran->IsCourant()) NCContexteGLHorsEcran::RelacheCourant();
        return;
    }
    if (m_impl->contexte && QOpenGLContext::currentContext() == m_impl->contexte.get()) m_impl->contexte->doneCurrent();
}

bool NCContexteGLFenetre::IsCourant() const
{
    if (!m_impl) return false;
    if (m_impl->horsEcran) return m_impl->horsEcran->IsCourant();
    return m_impl->contexte && QOpenGLContext::currentContext() == m_impl->contexte.get();
}

void NCContexteGLFenetre::Cede()
{
    RelacheCourant();
    // Qt lets only the owning thread move an object away, and the context must not be current when
    // it moves. With no thread as owner, Prend can then claim it.
    if (m_impl && m_impl->contexte && m_impl->contexte->thread() == QThread::currentThread())
        m_impl->contexte->moveToThread(nullptr);
}

bool NCContexteGLFenetre::Prend()
{
    if (!m_impl) return false;
    // The off-screen context has no Qt thread ownership, so there is nothing to claim.
    if (m_impl->horsEcran) return true;
    if (!m_impl->contexte) return false;
    if (m_impl->contexte->thread() == QThread::currentThread()) return true;
    // A context no thread holds may be pulled by the calling thread.
    if (m_impl->contexte->thread() != nullptr) return false;
    m_impl->contexte->moveToThread(QThread::currentThread());
    return m_impl->contexte->thread() == QThread::currentThread();
}

int NCContexteGLFenetre::GetLargeur() const
{
    // Off screen this is the buffer's size as of the last RendCourant, which may lag behind a
    // window just resized.
    if (m_impl && m_impl->horsEcran) return m_impl->tampon.largeur;
    return m_impl && m_impl->surface ? m_impl->surface->width() : 0;
}

int NCContexteGLFenetre::GetHauteur() const
{
    if (m_impl && m_impl->horsEcran) return m_impl->tampon.hauteur;
    return m_impl && m_impl->surface ? m_impl->surface->height() : 0;
}

void NCContexteGLFenetre::AjusteTaille()
{
    if (!m_impl || !m_impl->horsEcran || !m_pFenetre || !m_pFenetre->GetWidget()) return;
    RendCourant();
}

bool NCContexteGLFenetre::LitPixels(std::vector<BYTE>& rgba)
{
    const int l = GetLargeur(), h = GetHauteur();
    if (l <= 0 || h <= 0 || !RendCourant()) return false;
    // Only the Qt path with double buffering has a back buffer to read; the off-screen frame
    // buffer is single.
    LitPixelsGL(l, h, !m_bHorsEcran && m_format.doubleTampon, rgba);
    return true;
}

DWORD NCContexteGLFenetre::LitPixel(int x, int y)
{
    const int h = GetHauteur();
    // A point outside, or a context that cannot be made current, gives 0, which a caller cannot
    // tell from a black pixel.
    if (x < 0 || y < 0 || x >= GetLargeur() || y >= h || !RendCourant()) return 0;
    return LitPixelGL(x, y, h, !m_bHorsEcran && m_format.doubleTampon);
}

void NCContexteGLFenetre::Echange()
{
    if (!m_impl) return;
    if (m_impl->contexte && m_impl->surface) {
        // Swapping is skipped while the surface is not exposed, since there is nothing on screen
        // to update.
        if (m_impl->surface->isExposed()) m_impl->contexte->swapBuffers(m_impl->surface);
        return;
    }
    if (!m_impl->horsEcran || !RendCourant()) return;
    std::vector<BYTE> rgba;
    if (!LitPixels(rgba)) return;
    // QImage only wraps the vector's memory, so copy() is needed for the picture to outlive rgba.
    // A row takes width * 4 bytes: 400 for 100 pixels.
    m_impl->image = QImage(rgba.data(), GetLargeur(), GetHauteur(), GetLargeur() * 4, QImage::Format_RGBA8888).copy();
    PeintImage();
}

// The image stays in Impl after painting, so later paint messages can show it again. Outside a
// paint message, update() only asks for one, and the picture appears when its handler calls this
// method.
void NCContexteGLFenetre::PeintImage()
{
    if (!m_impl || m_impl->image.isNull() || !m_pFenetre) return;
    // Inside the window's paint message the picture goes in now; otherwise at its next one.
    if (QPainter* peintre = m_pFenetre->GetPeintre())
        peintre->drawImage(0, 0, m_impl->image);
    else if (QWidget* w = m_pFenetre->GetWidget())
        w->update();
}

QOpenGLContext* NCContexteGLFenetre::GetContexteQt() const { return m_impl ? m_impl->contexte.get() : nullptr; }

QWindow* NCContexteGLFenetre::GetSurface() const { return m_impl ? m_impl->surface.data() : nullptr; }
