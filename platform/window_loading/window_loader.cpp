/*
 * Turns a window description into a live LoadedWindow. It checks the description, sets the flags,
 * caption, client size and centred place, then creates the controls bottom-up by name. Only after
 * every control exists does it register them, link labels to the controls they name, chain the Tab
 * order and connect click handlers. Any failure before registration returns null, and the
 * unique_ptr deletes the partly built window. ShowLoadedWindow is called afterwards to show the
 * window and focus it.
 */
#include "window_loader.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <memory>

#include "control_factory.h"
#include "control_registry.h"
#include "description_check.h"
#include "loaded_window.h"
#include "theme_colours.h"
#include "window_description.h"
#include "window_placement.h"
#include "window_state_hints.h"

namespace {

// An owned window is made a dialog rather than a plain window; the minimise button is the only
// optional frame part.
Qt::WindowFlags FlagsFor(const WindowSettings& settings, bool owned) {
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (settings.minimiseButton) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void PlaceCentred(QWidget* window, const WindowSettings& settings) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the window is centred on an assumed 1024x768 screen.
    const QSize screenSize = screen != nullptr ? screen->size() : QSize(1024, 768);
    window->move(CentredPosition(screenSize, {settings.outerWidth, settings.outerHeight}));
}

}  // namespace

LoadedWindow* BuildWindow(const WindowDescription& description, QWidget* owner) {
    const WindowSettings& settings = description.settings;
    // A description that DescriptionFault rejects is reported with its reason, and no window
    // object is made.
    if (const std::string fault = DescriptionFault(description); !fault.empty()) {
        qWarning("Window %s cannot be built: %s", settings.name, fault.c_str());
        return nullptr;
    }
    auto window = std::make_unique<LoadedWindow>(description);
    window->setObjectName(QString::fromUtf8(settings.name));
    window->setWindowFlags(FlagsFor(settings, owner != nullptr));
    window->setWindowTitle(QString::fromUtf8(settings.caption));
    // The table gives outer sizes: 406x329 becomes a fixed 400x300 client area.
    window->setFixedSize(settings.outerWidth - kFrameWidth, settings.outerHeight - kFrameHeight);
    SetBackColour(window.get(), kFaceColour);
    PlaceCentred(window.get(), settings);

    // Reverse table order: each control is created above those made before it, so the
    // stacking ends in table order, topmost first.
    QHash<QString, QObject*> byName;
    const auto& rows = description.controls;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        QWidget* parent = window.get();
        if (row->look.parent != nullptr) {
            // A panel must already exist, so its row has to come later in the table than the
            // controls it holds; an unknown or non-widget parent aborts the build.
            parent = qobject_cast<QWidget*>(byName.value(QString::fromUtf8(row->look.parent)));
            if (parent == nullptr) return nullptr;
        }
        QObject* control = MakeControl(*row, parent, window.get());
        if (control == nullptr) return nullptr;
        byName.insert(QString::fromUtf8(row->name), control);
    }
    // Registered only once the whole window could be made.
    for (const ControlRow& row : rows)
        ControlRegistry::Register({settings.number, row.number},
                                  byName.value(QString::fromUtf8(row.name)));

    // A label that names a control lends it its text, as a screen reader reads it.
    for (const ControlRow& row : rows) {
        // Only labels whose row names another control get a buddy.
        auto* label = qobject_cast<QLabel*>(byName.value(QString::fromUtf8(row.name)));
        if (label != nullptr && row.look.names != nullptr)
            label->setBuddy(
                qobject_cast<QWidget*>(byName.value(QString::fromUtf8(row.look.names))));
    }

    QList<QWidget*> focusOrder;
    // Tab order runs in reverse table order and skips hidden rows and rows not marked for Tab.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (row->tab && row->visible)
            focusOrder.append(qobject_cast<QWidget*>(byName.value(QString::fromUtf8(row->name))));
    // Each adjacent pair is chained, so the tab chain follows the list.
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    window->SetFocusOrder(focusOrder);

    // Only buttons take click handlers; bindings to other controls, or with no handler, are
    // ignored. The connection's context is the button, so it ends when the button is destroyed.
    for (const EventBinding& binding : description.bindings) {
        auto* button =
            qobject_cast<QAbstractButton*>(byName.value(QString::fromUtf8(binding.control)));
        if (button != nullptr && binding.clicked != nullptr)
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [handler = binding.clicked] { handler(); });
    }

    // An owned window is a dialog that stays above its owner and has no task-bar entry
    // of its own.
    if (owner != nullptr) {
        // winId forces a native window so windowHandle is not null when the transient parent is
        // set.
        window->winId();
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());
        KeepOffTaskBar(window.get());
    }
    // The caller owns the window from here.
    return window.release();
}

// Focus is set after show so the first control of the focus order can take it, then the window is
// brought forward and activated.
void ShowLoadedWindow(LoadedWindow* window) {
    window->show();
    if (!window->FocusOrder().isEmpty())
        window->FocusOrder().first()->setFocus(Qt::OtherFocusReason);
    window->raise();
    window->activateWindow();
}
