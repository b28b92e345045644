// Without the web engine there is no page to show, so nothing is asked: the answer is no,
// and the program does without the toolkit's network access.
#include "address_probe.h"

void AskWhetherAddressAnswers(QObject* owner, const QUrl&, int,
                              std::function<void(bool answers)> done) {
    QMetaObject::invokeMethod(
        owner, [done = std::move(done)] { done(false); }, Qt::QueuedConnection);
}
