#include "practice_sheet_use.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "file_dialog_control.h"
#include "focus_return.h"
#include "picture_file.h"

namespace {

const QString kSaveTitle = QString::fromUtf8(kPracticeSheetSaveTitle);
const QString kPrintTitle = QString::fromUtf8(kPracticeSheetPrintTitle);
const QString kNoSheet =
    QStringLiteral("无法生成练习帖。\n\n姓名是空的，或者太长，无法写在一行里。");

void Warn(QWidget* owner, const QString& title, const QString& text) {
    const FocusReturn focusReturn(owner);
    QMessageBox::warning(owner, title, text);
}

QPageSize PageSizeOf(SheetPaper paper) {
    return QPageSize(paper == SheetPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

}  // namespace

bool SavePracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                       FileDialogControl& dialog, QWidget* owner) {
    const PracticeSheet sheet(design, options, PaperMillimetres(options.paper));
    if (sheet.IsNull()) {
        Warn(owner, kSaveTitle, kNoSheet);
        return false;
    }
    if (!dialog.Open()) return false;
    return SavePictureOrWarn(owner, dialog.FileName(), PracticeSheetPdf(sheet), kSaveTitle,
                             QStringLiteral("练习帖"));
}

bool PrintPracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                        QWidget* owner) {
    if (PracticeSheet(design, options, PaperMillimetres(options.paper)).IsNull()) {
        Warn(owner, kPrintTitle, kNoSheet);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(PageSizeOf(options.paper));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The sheet keeps margins of its own, measured from the paper's edge.
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("练习帖"));
    printer.setCreator(QStringLiteral("Glyphora"));
    {
        const FocusReturn focusReturn(owner);
        QPrintDialog dialog(&printer, owner);
        dialog.setWindowTitle(kPrintTitle);
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    // Laid out again on the paper chosen in the dialog.
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    const PracticeSheet sheet(design, options, paper);
    QPainter painter;
    if (sheet.IsNull() || !painter.begin(&printer)) {
        Warn(owner, kPrintTitle, QStringLiteral("练习帖没有打印。\n\n无法使用所选的打印机。"));
        return false;
    }
    const double dotsPerMillimetre = printer.resolution() / 25.4;
    painter.scale(dotsPerMillimetre, dotsPerMillimetre);
    sheet.Paint(painter);
    return painter.end();
}
