#pragma once

#include <QString>

// A sentence, in Chinese whatever the locale, that tells a user why a file could not be
// written, from the system's error number (errno) of the step that failed. The system's
// own words (`systemWords`, as strerror or the toolkit gives them, in the locale's
// language) are added only where there is no Chinese text for the number; 0 stands for a
// failure the system gave no number for.
QString SaveFailureReason(int systemError, const QString& systemWords = QString());
