#pragma once

#include <QObject>
#include <QPageSize>
#include <QPointer>

class QPrintDialog;
class QPrinter;
class QWidget;

// Keeps Qt's print dialog on a paper. On Unix the dialog takes the printer's default
// paper whenever it makes its page settings (when they are first shown, or when it is
// accepted without them), whatever the QPrinter asked for. This shows `paper` in those
// settings when they open, and gives the printer `paper` when the user accepted the
// dialog without seeing them; a paper the user picks there stays.
class PrintDialogPaper : public QObject {
  public:
    PrintDialogPaper(QPrintDialog& dialog, QPageSize::PageSizeId paper);
    ~PrintDialogPaper() override;

    // After the dialog was accepted: the paper to print on.
    void ApplyTo(QPrinter& printer) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPrintDialog& dialog_;
    QPageSize::PageSizeId paper_;
    // The page settings the user has seen, while the dialog keeps them.
    QPointer<QWidget> seen_;
};
