#include "web_strip.h"

#include <QFocusEvent>
#include <QPainter>
#include <QTimer>

#include "address_probe.h"
#include "web_engine_loader.h"

namespace {
// Long enough for a slow network's first answer, short enough that a network that drops
// the packets lets go of the strip soon.
constexpr int kAddressTimeoutMs = 5000;
bool engineAllowed = true;
QString testAddress;
}  // namespace

void WebStrip::SetEngineAllowed(bool allowed) {
    engineAllowed = allowed;
}

void WebStrip::SetAddressForTests(const QString& address) {
    testAddress = address;
}

bool WebStrip::EngineAvailable() {
#ifdef GLYPHORA_HAVE_WEBENGINE
    return engineAllowed;
#else
    return false;
#endif
}

WebStrip::WebStrip(QWidget* parent, QString address)
    : QWidget(parent), address_(testAddress.isEmpty() ? std::move(address) : testAddress) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Named by the page it shows, so a screen reader says what the strip is even while
    // the page is missing or still loading.
    setAccessibleName(address_);
}

void WebStrip::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Qt::white);
    if (!asked_ && EngineAvailable()) {
        asked_ = true;
        QTimer::singleShot(0, this, &WebStrip::AskAddress);
    }
}

void WebStrip::AskAddress() {
    // The engine holds a hundred and more MiB in its own processes: offline it would only
    // show white, as the strip does without it.
    AskWhetherAddressAnswers(this, QUrl(address_), kAddressTimeoutMs, [this](bool answers) {
        emit AddressAsked(answers);
        if (answers) StartEngine();
    });
}

void WebStrip::resizeEvent(QResizeEvent*) {
    if (view_ != nullptr) view_->setGeometry(rect());
}

void WebStrip::StartEngine() {
    QWidget* view = CreateWebEngineView(this, address_);
    if (view == nullptr) return;
    view_ = view;
    view->setGeometry(rect());
    view->show();
    if (hasFocus()) view->setFocus(Qt::OtherFocusReason);
}

void WebStrip::focusInEvent(QFocusEvent* event) {
    // The page takes the focus; it learns how it came (Tab, Shift+Tab) to pick its first
    // or last element.
    if (view_ != nullptr) view_->setFocus(event->reason());
}
