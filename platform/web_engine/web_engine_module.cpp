// The web engine's side of the strip, built as a module of its own so that the program
// does not load Qt WebEngine (Chromium, Qt Quick, QML) before its first frame. The strip
// loads it with QLibrary once the window has been drawn.
#include <QColor>
#include <QQuickWindow>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWidget>

#include "engine_translations.h"

extern "C" Q_DECL_EXPORT QWidget* GlyphoraCreateWebView(QWidget* parent, const QString& address) {
    // The view draws through Qt Quick. With Qt Quick's OpenGL renderer it would be a
    // texture of the window, and a window that gains one after it is shown is made anew:
    // it flickers and drops the keyboard focus. The software renderer paints the page
    // into the window as any widget paints, and needs no OpenGL at all.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Once, with the first view: the menus of every view read them.
    static const bool translated = LoadEngineTranslations();
    Q_UNUSED(translated);
    auto* view = new QWebEngineView(parent);
    // The page does not take the keyboard focus when it loads; the user brings it there.
    view->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    // Until the page has loaded, and where it cannot be loaded (no network), the strip
    // stays plain white, as it is without the engine, rather than show the engine's own
    // page of a broken link.
    view->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    view->page()->setBackgroundColor(Qt::white);
    view->load(QUrl(address));
    return view;
}
