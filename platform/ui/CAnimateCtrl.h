#pragma once
// Animation controls: a silent clip (an AVI film of the video layer) shown frame by frame at
// the film's rate. With ACS_AUTOPLAY a clip plays, looping, as soon as it is opened; with
// ACS_CENTER it is centred in the control; with ACS_TRANSPARENT the colour of the clip's
// top-left pixel shows the parent's background instead.
#include <vector>

#include <QImage>

#include "platform/ui/CWnd.h"

#define ACS_CENTER 0x0001u
#define ACS_TRANSPARENT 0x0002u
#define ACS_AUTOPLAY 0x0004u

#define ACM_OPEN (WM_USER + 100)
#define ACM_PLAY (WM_USER + 101)
#define ACM_STOP (WM_USER + 102)
#define ACM_ISPLAYING (WM_USER + 104)

class QTimer;

class CAnimateCtrl : public CWnd {
    DECLARE_DYNAMIC(CAnimateCtrl)
public:
    CAnimateCtrl();
    ~CAnimateCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Closes the clip shown, then opens the film at that path (Windows form); FALSE, with the
    // control left empty, when it cannot be read or holds no video frame. A null path only
    // closes.
    BOOL Open(LPCTSTR lpszFileName);
    BOOL Close() { return Open(nullptr); }
    // Plays frames from..to (to = UINT(-1): the last), rep times (UINT(-1): for ever).
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep);
    BOOL Stop();
    // Shows one frame, stopped.
    BOOL Seek(UINT nTo) { return Play(nTo, nTo, 1); }
    BOOL IsPlaying() const;
    // The frame shown (a null image when no clip is open).
    QImage GetFrameImage() const;

protected:
    // The base overload stays within reach of the classes built on this one.
    using CWnd::Create;
    QWidget* CreeWidget(const CREATESTRUCT& cs, QWidget* parent) override;
    LRESULT DefautSansEvenement(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void Montre(int image);
    void Avance();

    std::vector<QImage> m_images;
    int m_nIntervalle = 100; // milliseconds a frame
    int m_nCourante = -1;
    int m_nDebut = 0;
    int m_nFin = 0;
    UINT m_nRepetitions = 0; // left to play; UINT(-1) for ever
    QTimer* m_pMinuterie = nullptr;
};
