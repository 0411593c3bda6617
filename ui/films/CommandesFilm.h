#pragma once
// The commands the two film views share (toolbar 512), and their play and stop through the
// application's film thread.
#include "platform/win32/WinTypes.h"

enum : UINT {
    ID_FILM_REGLAGES = 33099,
    ID_FILM_PREMIERE = 33100,
    ID_FILM_SUIVANTE = 33101,
    ID_FILM_ARRET = 33103,
    ID_FILM_PRECEDENTE = 33105,
    ID_FILM_LECTURE = 33106,
    ID_FILM_CHANGEMENT_OUTIL = 33110,
};

class CImageView;
class CImageView6;
class NCImageParam;

// Play (33106): nothing while the view plays or while a film thread exists; else the thread
// starts on the view with those settings and the application keeps it.
void LanceLectureFilm(CImageView* vue, bool lecture, NCImageParam* images);
void LanceLectureFilm(CImageView6* vue, bool lecture, NCImageParam* images);
// Stop (33103, while the view plays) and back to the first frame (33100): the film
// thread's stop event is set when one exists.
void ArreteLectureFilm();
