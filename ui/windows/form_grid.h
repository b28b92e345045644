#pragma once

#include <QGridLayout>
#include <QLabel>

// A form of labelled fields, each label centred on its field's height under any style
// (a form layout sets labels at the top of a taller field) and named as the field's
// label for screen readers.
class FormGrid : public QGridLayout {
  public:
    FormGrid() { setColumnStretch(1, 1); }

    // Adds a row; `buddy` is the control the label names (the field itself when null).
    QLabel* AddRow(const QString& text, QWidget* field, QWidget* buddy = nullptr) {
        QLabel* label = Label(text, field, buddy);
        addWidget(field, rows_++, 1);
        return label;
    }
    QLabel* AddRow(const QString& text, QLayout* field, QWidget* buddy) {
        QLabel* label = Label(text, nullptr, buddy);
        addLayout(field, rows_++, 1);
        return label;
    }

  private:
    QLabel* Label(const QString& text, QWidget* field, QWidget* buddy) {
        auto* label = new QLabel(text);
        label->setBuddy(buddy != nullptr ? buddy : field);
        addWidget(label, rows_, 0, Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }

    int rows_ = 0;
};
