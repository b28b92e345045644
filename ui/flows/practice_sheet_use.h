#pragma once

#include "practice_sheet.h"

class FileDialogControl;
class QWidget;

// The titles of the sheet's save dialog and of the boxes that say a save or a print
// failed.
inline constexpr char kPracticeSheetSaveTitle[] = "保存练习帖";
inline constexpr char kPracticeSheetPrintTitle[] = "打印练习帖";

// What the signature window does with a practice sheet of its design.

// Why no sheet of the design can be made on the paper, to be shown to the user: the name
// is empty, or longer than one page holds (with the most characters it holds); empty
// when the sheet can be made.
QString PracticeSheetProblem(const SignatureDesign& design, const PracticeSheetOptions& options,
                             const QPageSize& paper);

// Asks for a file with `dialog` (see SignatureSaveDialogs), offering "<name> 练习帖.pdf",
// and saves the sheet there as a PDF of its paper. A name with another extension gets .pdf
// added. A sheet that cannot be made, or a save that fails, is said in a box owned by
// `owner`; the old file stays whole. Returns whether a file was written.
bool SavePracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                       FileDialogControl& dialog, QWidget* owner);

// Shows the system's print dialog, starting at the sheet's paper whatever the printer's
// own default, and prints the sheet laid out for the paper the dialog prints on, as a job
// named like its file ("苏墨 练习帖"). Returns whether the sheet went to the printer.
bool PrintPracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                        QWidget* owner);
