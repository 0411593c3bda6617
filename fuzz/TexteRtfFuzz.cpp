// Rich text of the status and info reports: the RTF reader that fills a rich-edit control's
// document, on any bytes (unbalanced groups, lying \bin counts, huge parameters, bad tables).
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdlib>

#include "fuzz/OutilsFuzz.h"
#include "platform/ui/LecteurRtf.h"

namespace {

// Text documents measure fonts, which needs a GUI application; offscreen, so no display.
void ApplicationGui()
{
    static QGuiApplication* application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char nom[] = "fuzz_TexteRtf";
        static char* argv[] = {nom, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    ApplicationGui();
    const CString rtf(reinterpret_cast<const char*>(donnees), static_cast<int>(taille));
    QTextDocument document;
    LitRtf(rtf, document);
    return 0;
}
