/*
 * Turns a signature design into a practice sheet, saved as a PDF or sent to a printer, and refuses
 * with a warning box whenever the sheet cannot be laid out. PracticeSheetProblem turns the sheet's
 * fit into a message, and WarnOfNoSheet shows any such message and tells its caller to stop.
 * Saving checks against the sheet's own paper and then asks for a file. Printing checks against
 * the options' paper, runs the print dialog with PrintDialogPaper, checks again against the paper
 * the dialog settled on, and then paints in millimetres.
 */
#include "practice_sheet_use.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "document_text.h"
#include "file_dialog_control.h"
#include "focus_return.h"
#include "picture_file.h"
#include "print_dialog_paper.h"
#include "proposed_file_name.h"
#include "signature_naming.h"

namespace {

const QString kSaveTitle = QString::fromUtf8(kPracticeSheetSaveTitle);
const QString kPrintTitle = QString::fromUtf8(kPracticeSheetPrintTitle);

void Warn(QWidget* owner, const QString& title, const QString& text) {
    const FocusReturn focusReturn(owner);
    QMessageBox::warning(owner, title, text);
}

// Says why the sheet cannot be made, in a box; false when it can.
bool WarnOfNoSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                   const QPageSize& paper, QWidget* owner, const QString& title) {
    const QString problem = PracticeSheetProblem(design, options, paper);
    // An empty message is the only sign that the sheet fits.
    if (problem.isEmpty()) return false;
    Warn(owner, title, QStringLiteral("无法生成练习帖。\n\n") + problem);
    return true;
}

}  // namespace

QString PracticeSheetProblem(const SignatureDesign& design, const PracticeSheetOptions& options,
                             const QPageSize& paper) {
    // TooLong, and any value the cases do not name, leave the switch and reach the message below;
    // with a limit of 8, for example, it reads "最多 8 个字".
    switch (PracticeSheet(design, options, paper).Fit()) {
        case SheetFit::Fits:
            return {};
        case SheetFit::NoName:
            return QStringLiteral("姓名是空的。");
        case SheetFit::TooLong:
            break;
    }
    return QStringLiteral("名字太长，一页写不下：最多 %1 个字。")
        .arg(MostCharactersOnOnePage(design, options, paper));
}

bool SavePracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                       FileDialogControl& dialog, QWidget* owner) {
    const PracticeSheet sheet(design, options);
    // The check uses the paper of the very sheet that becomes the PDF, so the check and the PDF
    // cannot differ on paper.
    if (WarnOfNoSheet(design, options, sheet.Paper(), owner, kSaveTitle)) return false;
    dialog.ProposeName(ProposedFileName(PracticeSheetTitle(design), QStringLiteral("pdf")));
    if (!dialog.Open()) return false;
    return SavePictureOrWarn(owner, dialog.FileName(), PracticeSheetPdf(sheet), kSaveTitle,
                             QStringLiteral("练习帖"));
}

bool PrintPracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                        QWidget* owner) {
    // This first check runs before any dialog opens, so an empty or too-long name never brings up
    // the print dialog.
    if (WarnOfNoSheet(design, options, QPageSize(options.paper), owner, kPrintTitle)) return false;
    QPrinter printer(QPrinter::HighResolution);
    // The sheet keeps margins of its own, measured from the paper's edge.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(options.paper), QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
    printer.setDocName(DocumentTitle(PracticeSheetTitle(design)));
    printer.setCreator(QStringLiteral("Glyphora"));
    {
        const FocusReturn focusReturn(owner);
        QPrintDialog dialog(&printer, owner);
        dialog.setWindowTitle(kPrintTitle);
        const PrintDialogPaper paper(dialog, options.paper);
        // Leaving the block here destroys PrintDialogPaper, which takes its application-wide event
        // filter away again.
        if (dialog.exec() != QDialog::Accepted) return false;
        // This changes the printer's layout only if the user never opened the page settings.
        paper.ApplyTo(printer);
    }
    // Laid out again for the paper the dialog prints on, which may be another.
    const QPageSize paper = printer.pageLayout().pageSize();
    // The paper picked may be smaller than the first one, so a name that fitted before may now
    // fail.
    if (WarnOfNoSheet(design, options, paper, owner, kPrintTitle)) return false;
    const PracticeSheet sheet(design, options, paper);
    QPainter painter;
    if (!painter.begin(&printer)) {
        Warn(owner, kPrintTitle, QStringLiteral("练习帖没有打印。\n\n无法使用所选的打印机。"));
        return false;
    }
    // The resolution is in dots per inch and an inch is 25.4 mm, so at 1200 dpi the scale is about
    // 47.24 dots per millimetre.
    const double dotsPerMillimetre = printer.resolution() / 25.4;
    painter.scale(dotsPerMillimetre, dotsPerMillimetre);
    sheet.Paint(painter);
    // The result of end is returned, so a job that fails to finish reports false.
    return painter.end();
}
