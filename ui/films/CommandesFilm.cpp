/*
 * Starts and stops film playback through the application object, which holds the one film thread
 * that both view types share.
 */
#include "ui/films/CommandesFilm.h"

#include "engines/simulation/NCPlayImage.h"
#include "platform/win32/WinEvent.h"
#include "platform/ui/CWinApp.h"
#include "ui/films/ServicesFilms.h"

namespace {

template <class Vue>
void Lance(Vue* vue, bool lecture, NCImageParam* images)
{
    NCServicesFilms* app = GetServicesFilms();
    if (lecture || !app || app->GetPlayImage()) return;
    // A null thread, when none could be made, is stored as it is, so a later call can try again.
    app->SetPlayImage(app->LancePlayImage(vue, images));
}

} // namespace

void LanceLectureFilm(CImageView* vue, bool lecture, NCImageParam* images) { Lance(vue, lecture, images); }

void LanceLectureFilm(CImageView6* vue, bool lecture, NCImageParam* images) { Lance(vue, lecture, images); }

NCServicesFilms* GetServicesFilms() { return dynamic_cast<NCServicesFilms*>(AfxGetApp()); }

void ArreteLectureFilm()
{
    // Stopping only signals the event: it neither waits for the thread nor clears the stored
    // pointer.
    NCServicesFilms* app = GetServicesFilms();
    if (NCPlayImage* lecteur = app ? app->GetPlayImage() : nullptr) SetEvent(lecteur->GetEvenementArret());
}
