/*
 * Hands the window a local event loop through 'boucle', registers it with NCSystemeFenetres while
 * it runs, then lets a handler's exception out.
 */
#include "platform/ui/BoucleModale.h"

#include <QEventLoop>
#include <QWidget>

#include "platform/ui/CWnd.h"
#include "platform/ui/NCSystemeFenetres.h"

bool ExecuteBoucleModale(CWnd* fenetre, const bool& fini, QEventLoop*& boucle)
{
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    if (!fini && fenetre && fenetre->GetWidget()) {
        QWidget* w = fenetre->GetWidget();
        w->setWindowModality(Qt::ApplicationModal);
        w->show();
        QEventLoop locale;
        boucle = &locale;
        systeme.EntreBoucle(&locale);
        locale.exec();
        systeme.SortBoucle(&locale);
        // The loop is a local variable, so its address must not outlive this block.
        boucle = nullptr;
    }
    const bool termine = fini;
    systeme.RelanceException();
    return termine;
}
