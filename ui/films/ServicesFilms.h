#pragma once
// What the film views ask of the application: its film playback thread, started on a view
// and stopped, and the main frame's list of film views. The simulator's application
// implements it; without one, the views play nothing.
class CImageView;
class CImageView6;
class NCImageParam;
class NCPlayImage;

class NCServicesFilms {
public:
    virtual ~NCServicesFilms() = default;

    virtual NCPlayImage* GetPlayImage() const = 0;
    virtual void SetPlayImage(NCPlayImage* thread) = 0;
    // Plays a film view with those settings; the thread, or null when it could not be made.
    virtual NCPlayImage* LancePlayImage(CImageView* vue, NCImageParam* images) = 0;
    virtual NCPlayImage* LancePlayImage(CImageView6* vue, NCImageParam* images) = 0;
    // The main frame forgets its film views (a film view goes).
    virtual void OublieVuesImage() = 0;
};

// The application's film services; null when the application has none.
NCServicesFilms* GetServicesFilms();
