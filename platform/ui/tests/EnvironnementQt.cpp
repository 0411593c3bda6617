// The Qt application of the window tests: Qt's offscreen platform unless the run names
// another (the same tests run under a virtual X display), numbers in the "C" locale.
#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <gtest/gtest.h>

namespace {

class EnvironnementQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The registry and Qt's runtime files of the tests lie in a folder of their own.
        char modele[] = "/tmp/orvanix_ui_XXXXXX";
        if (const char* d = mkdtemp(modele)) m_dossier = d;
        setenv("ORVANIX_HKCU", (m_dossier + "/HKCU.reg").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", m_dossier.c_str(), 1);
        static int argc = 1;
        static char nom[] = "orvanix_tests_platform_ui";
        static char* argv[] = {nom, nullptr};
        m_application = new QApplication(argc, argv);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        std::setlocale(LC_NUMERIC, "C");
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_application;
        if (!m_dossier.empty()) std::filesystem::remove_all(m_dossier);
    }

private:
    QApplication* m_application = nullptr;
    std::string m_dossier;
};

[[maybe_unused]] ::testing::Environment* const environnement = ::testing::AddGlobalTestEnvironment(new EnvironnementQt);

} // namespace
