#pragma once
// A film view as the film playback thread drives it: the image views of the windows, which
// play AVI and frame films, and the OpenGL views of Z-buffer pictures. Each runs its steps
// under its own lock.
class NCPlayImage;

class NCVueFilm {
public:
    virtual ~NCVueFilm() = default;

    // The thread that plays the view, told by the thread itself before it plays and cleared
    // when it has done (null).
    virtual void SetLecteur(NCPlayImage* lecteur) { (void)lecteur; }

    // Before playback: a film view rewinds to its first frame, a picture view takes the
    // film's file when it has none.
    virtual void PrepareLecture() = 0;
    virtual void SetLecture(bool lecture) = 0;
    virtual bool IsLecture() const = 0;
    // Shows the next frame; false when none is left.
    virtual bool Suivante() = 0;
    // A view the thread moves and redraws itself (the picture views): after each frame the
    // thread posts the view's position (GetPositionImage) and asks the frame to redraw it.
    virtual bool IsDeplaceeParThread() const { return false; }
    virtual int GetPositionImage() const { return 0; }
};
