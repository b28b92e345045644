#pragma once

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QWidget>
#include <span>

// A row of radio buttons, one for each entry of a table of choices, that a screen reader
// announces one by one, named as a group; the first is chosen. The group tells when the
// choice changes, however it was made (a click, the arrow keys, an accessible action or
// the program).
template <typename Choice>
QWidget* ChoiceRow(QWidget* parent, const char* name, QButtonGroup* group,
                   std::span<const Choice> choices) {
    auto* row = new QWidget(parent);
    row->setAccessibleName(QString::fromUtf8(name));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(choices[i].text), row);
        group->addButton(button, int(i));
        layout->addWidget(button);
    }
    layout->addStretch();
    group->button(0)->setChecked(true);
    return row;
}

// The entry of the table that the group has chosen; the first while none is.
template <typename Choice>
const Choice& Chosen(const QButtonGroup* group, std::span<const Choice> choices) {
    const int id = group->checkedId();
    return choices[id >= 0 && std::size_t(id) < choices.size() ? std::size_t(id) : 0];
}
