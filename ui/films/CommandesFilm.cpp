#include "ui/films/CommandesFilm.h"

#include "engines/simulation/NCPlayImage.h"
#include "platform/win32/WinEvent.h"
#include "ui/app/COrvanix8App.h"

namespace {

template <class Vue>
void Lance(Vue* vue, bool lecture, NCImageParam* images)
{
    COrvanix8App* app = GetApplication();
    if (lecture || !app || app->GetPlayImage()) return;
    app->SetPlayImage(app->LancePlayImage(vue, images));
}

} // namespace

void LanceLectureFilm(CImageView* vue, bool lecture, NCImageParam* images) { Lance(vue, lecture, images); }

void LanceLectureFilm(CImageView6* vue, bool lecture, NCImageParam* images) { Lance(vue, lecture, images); }

void ArreteLectureFilm()
{
    COrvanix8App* app = GetApplication();
    if (NCPlayImage* lecteur = app ? app->GetPlayImage() : nullptr) SetEvent(lecteur->GetEvenementArret());
}
