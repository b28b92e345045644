#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "text.h"

// Writes the byte arrays, one after the other, as the whole content of the file at
// `path`, and returns true once every byte is on disk under that name. The bytes go to a
// temporary file beside the target (named as temporary_name.h says), which replaces the
// target only when all of them are on the disk; the folder is synced after the rename, so
// the new name is on the disk too. On a failure before the rename the old file keeps its
// content and nothing else is left behind. A temporary file of the same target left by an
// earlier run is removed. A symbolic link is followed: the file it points to is replaced,
// the link stays.
//
// An empty path touches nothing and fails. Empty arrays add nothing; arrays that are all
// empty give a file of length 0, as asked (whether an empty picture may be saved is the
// caller's decision). On failure `reason`, when given, receives a sentence in Chinese that
// says why, in words a user can act on (see save_failure_reason.h).
bool WriteBytesToFile(const Text& path, const QList<QByteArray>& parts, QString* reason = nullptr);
bool WriteBytesToFile(const Text& path, const QByteArray& bytes, QString* reason = nullptr);
