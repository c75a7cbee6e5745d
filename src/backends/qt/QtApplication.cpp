#include "backends/qt/QtApplication.h"

#include "rtl/WindowSystem.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace qtbackend {

namespace {

QApplication* made = nullptr;
QTranslator* standardTexts = nullptr;
int uses = 0;

// Qt's own texts of its standard dialogs and buttons in the module's language, Simplified
// Chinese, from Qt's translations; without them installed the boxes keep Qt's English.
void InstallStandardTexts() {
    auto* translator = new QTranslator;
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator)) {
        standardTexts = translator;
        return;
    }
    delete translator;
}

// Without a window system to connect to, QApplication would end the whole host process.
void ThrowOnProblem(const rtl::WindowSystemCheck& check) {
    if (check.Problem())
        throw std::runtime_error(*check.Problem() + "; set DISPLAY, or QT_QPA_PLATFORM=offscreen");
}

void RemoveStandardTexts() {
    if (!standardTexts)
        return;
    QCoreApplication::removeTranslator(standardTexts);
    delete standardTexts;
    standardTexts = nullptr;
}

} // namespace

void CheckCanShowWindows() {
    if (QCoreApplication* running = QCoreApplication::instance()) {
        if (!qobject_cast<QApplication*>(running))
            throw std::runtime_error("the host's Qt application cannot show widgets");
        return;
    }
    ThrowOnProblem(rtl::WindowSystemCheck());
}

ApplicationUse::ApplicationUse() {
    if (QCoreApplication::instance()) {
        CheckCanShowWindows();
    } else {
        // Held until Qt has connected, so that the server does not reset in between.
        const rtl::WindowSystemCheck check;
        ThrowOnProblem(check);
        // QApplication keeps references to both for its lifetime.
        static int argc = 1;
        static char name[] = "seistools";
        static char* argv[] = {name, nullptr};
        // QApplication sets the process locale from the environment (LC_NUMERIC among it) and
        // leaves it so; the host, and the number texts, keep the locale they had.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        made = new QApplication(argc, argv);
        std::setlocale(LC_ALL, locale.c_str());
    }
    // For the time of the call only, so that a host's own texts are as it left them after.
    if (uses++ == 0)
        InstallStandardTexts();
}

ApplicationUse::~ApplicationUse() {
    // Destroyed here, not among the process's exit handlers, where Qt's own statics may be
    // gone already.
    if (--uses > 0)
        return;
    RemoveStandardTexts();
    if (made) {
        delete made;
        made = nullptr;
    }
}

forms::TRect ScreenBounds() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect r = screen->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace qtbackend
