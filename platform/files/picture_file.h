#pragma once

#include <QByteArray>
#include <QString>

#include "text.h"

class QWidget;

// Writes the picture's bytes as the file at `path`. When that fails, or when there is no
// picture (an empty array), the file is left as it was and a warning box owned by `owner`
// and titled `title` names what was not saved (`what`), the path and the reason. The box
// wraps a long path and stays on the screen. Returns whether the file was written.
bool SavePictureOrWarn(QWidget* owner, const Text& path, const QByteArray& picture,
                       const QString& title = QStringLiteral("保存图片"),
                       const QString& what = QStringLiteral("图片"));
