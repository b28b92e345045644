#include "practice_sheet_preview.h"

#include <QPainter>

namespace {

// Long enough to gather a burst of typing, short enough to look immediate.
constexpr int kSettleMilliseconds = 120;

}  // namespace

PracticeSheetPreview::PracticeSheetPreview(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("练习帖预览"));
    pending_.setSingleShot(true);
    pending_.setInterval(kSettleMilliseconds);
    connect(&pending_, &QTimer::timeout, this, &PracticeSheetPreview::Draw);
}

void PracticeSheetPreview::Show(const SignatureDesign& design,
                                const PracticeSheetOptions& options) {
    design_ = design;
    options_ = options;
    // The first picture is made when the widget is first painted, at its laid-out size;
    // later ones once the choices settle.
    if (!shown_ || page_.isNull()) {
        shown_ = true;
        update();
    } else {
        pending_.start();
    }
}

QRectF PracticeSheetPreview::PageArea() const {
    const QSizeF paper = QPageSize(options_.paper).size(QPageSize::Millimeter);
    const double scale = std::min((width() - 2) / paper.width(), (height() - 2) / paper.height());
    const QSizeF shown = paper * scale;
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

QSize PracticeSheetPreview::PagePixels() const {
    return (PageArea().size() * devicePixelRatioF()).toSize();
}

void PracticeSheetPreview::Draw() {
    pending_.stop();
    const QRectF area = PageArea();
    // Drawn at the screen's own resolution, so the page is sharp on any screen.
    const qreal ratio = devicePixelRatioF();
    QImage page(PagePixels(), QImage::Format_RGB32);
    page.setDevicePixelRatio(ratio);
    page.fill(Qt::white);
    QPainter painter(&page);
    const QSizeF paper = QPageSize(options_.paper).size(QPageSize::Millimeter);
    painter.scale(area.width() / paper.width(), area.height() / paper.height());
    PracticeSheet(design_, options_).Paint(painter);
    painter.end();
    page_ = page;
    update();
}

void PracticeSheetPreview::paintEvent(QPaintEvent*) {
    // Made for another size or pixel ratio (the first paint, a resize, another screen):
    // made again now rather than shown stretched or in a corner.
    if (shown_ && !pending_.isActive() &&
        (page_.isNull() || page_.size() != PagePixels() ||
         !qFuzzyCompare(page_.devicePixelRatio(), devicePixelRatioF())))
        Draw();
    QPainter painter(this);
    const QRectF area = PageArea();
    if (!page_.isNull()) painter.drawImage(area.topLeft(), page_);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawRect(area);
}
