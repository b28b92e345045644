#pragma once

#include <QByteArray>
#include <QString>

// The Chinese name a face gives its family in its 'name' table (the typographic family
// where there is one), mainland Chinese before the other Chinese regions; empty when the
// face names itself in Chinese by no other name than `family`, or has no such table.
// Read from the face's own data so it is the same wherever the toolkit runs.
QString ChineseFamilyName(const QByteArray& nameTable, const QString& family);
