#pragma once
// The commands the two film views share (toolbar 512), and their play and stop through the
// application's film thread.
#include "ui/ressources/IdentifiantsCommandes.h"

class CImageView;
class CImageView6;
class NCImageParam;

// Play (ID_FILM_LECTURE): nothing while the view plays or while a film thread exists; else the thread
// starts on the view with those settings and the application keeps it.
void LanceLectureFilm(CImageView* vue, bool lecture, NCImageParam* images);
void LanceLectureFilm(CImageView6* vue, bool lecture, NCImageParam* images);
// Stop (ID_FILM_ARRET, while the view plays) and back to the first frame (ID_FILM_PREMIERE): the film
// thread's stop event is set when one exists.
void ArreteLectureFilm();
