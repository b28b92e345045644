/*
 * Keeps the print dialog on a chosen paper by watching every Show event in the application. When
 * the dialog's page settings window first appears, its paper list is moved to the wanted paper and
 * that window is remembered. ApplyTo writes the paper into the printer only when no such window
 * was seen. The filter stays in place for as long as the object lives.
 */
#include "print_dialog_paper.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Qt's own name of the page settings' choice of paper.
constexpr char kPaperChoice[] = "pageSizeCombo";

// The search starts at the parent, so a widget does not count as being within itself.
bool IsWithin(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget())
        if (up == ancestor) return true;
    return false;
}

}  // namespace

PrintDialogPaper::PrintDialogPaper(QPrintDialog& dialog, QPageSize::PageSizeId paper)
    : dialog_(dialog), paper_(paper) {
    // The page settings are a window of their own, made inside the dialog when needed.
    qApp->installEventFilter(this);
}

PrintDialogPaper::~PrintDialogPaper() {
    qApp->removeEventFilter(this);
}

bool PrintDialogPaper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    // Skipping the window already seen means that showing it again keeps what the user picked
    // there.
    if (!window->isWindow() || window == seen_ || !IsWithin(window, &dialog_)) return false;
    auto* papers = window->findChild<QComboBox*>(QLatin1String(kPaperChoice));
    if (papers == nullptr) return false;
    seen_ = window;
    for (int i = 0; i < papers->count(); ++i)
        if (papers->itemData(i).value<QPageSize>().id() == paper_) {
            papers->setCurrentIndex(i);
            break;
        }
    // Returning false lets the Show event go on as usual.
    return false;
}

void PrintDialogPaper::ApplyTo(QPrinter& printer) const {
    // seen_ is a QPointer, so once the settings window is destroyed it is null and the paper gets
    // applied.
    if (seen_ != nullptr) return;
    printer.setPageLayout(QPageLayout(QPageSize(paper_), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
}
