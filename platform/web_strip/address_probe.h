#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

// Asks `address` once, through the toolkit's own network access with the system's proxy
// settings, whether it answers: any HTTP status counts, as does a local file that can be
// read. Gives up after `timeoutMs`. Calls `done` once with the outcome, on the owner's
// thread, unless the owner is destroyed first; the question then ends with it.
void AskWhetherAddressAnswers(QObject* owner, const QUrl& address, int timeoutMs,
                              std::function<void(bool answers)> done);
