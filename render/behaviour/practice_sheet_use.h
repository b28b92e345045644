#pragma once

#include "practice_sheet.h"

class QWidget;

// What the signature window does with a practice sheet of its design.

// Asks for a file and saves the sheet there as a PDF of its paper. A name with another
// extension gets .pdf added. One dialog, kept by `keeper` (the main window), serves every
// sheet of a run: the first opens in the pictures folder, later ones at the last path. A
// sheet that cannot be made, or a save that fails, is said in a box owned by `owner`; the
// old file stays whole. Returns whether a file was written.
bool SavePracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                       QWidget* keeper, QWidget* owner);

// Shows the system's print dialog, starting at the sheet's paper, and prints the sheet on
// the paper chosen there. Returns whether the sheet went to the printer.
bool PrintPracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                        QWidget* owner);
