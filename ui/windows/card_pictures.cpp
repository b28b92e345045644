#include "card_pictures.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QThread>
#include <algorithm>

#include "freed_memory.h"

namespace {

// Two in flight, so the thread starts the next picture while the last one travels back.
constexpr int kInFlight = 2;
// Faces a thread opens before it is replaced: with the face of each family some hundred
// KiB to a few MiB, this bounds what the drawing keeps while the dialog is open.
constexpr int kPicturesPerThread = 8;
constexpr int kScreensKept = 2;
constexpr int kFewestKept = 16;

}  // namespace

CardPictures::CardPictures(QAbstractItemView* view, QSize card)
    : QObject(view), view_(view), card_(card) {
    pictures_.setMaxCost(kFewestKept);
    view_->viewport()->installEventFilter(this);
}

CardPictures::~CardPictures() {
    Stop();
}

void CardPictures::Start() {
    if (thread_ == nullptr) StartThread();
    SendNext();
}

void CardPictures::StartThread() {
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("card pictures"));
    painter_ = new QObject;
    painter_->moveToThread(thread_);
    connect(thread_, &QThread::finished, painter_, &QObject::deleteLater);
    sentToThread_ = 0;
    thread_->start(QThread::LowPriority);
}

void CardPictures::Stop() {
    if (thread_ != nullptr) ending_.append(thread_);
    thread_ = nullptr;
    painter_ = nullptr;
    for (QThread* thread : std::as_const(ending_)) {
        thread->quit();
        thread->wait();
        delete thread;
    }
    ending_.clear();
    ++run_;
    waiting_.clear();
    inFlight_ = 0;
    pictures_.clear();
    // The threads' faces are freed now, but the C library keeps the pages they had.
    ReturnFreedMemoryToSystem();
}

QImage CardPictures::Picture(const QModelIndex& card, const CardName& name) {
    const QString key = name.Key();
    if (const QImage* picture = pictures_.object(key)) return *picture;
    const bool asked = std::any_of(waiting_.cbegin(), waiting_.cend(),
                                   [&](const Request& request) { return request.key == key; });
    if (!asked) waiting_.append({name, key, QPersistentModelIndex(card)});
    SendNext();
    return {};
}

void CardPictures::SendNext() {
    if (thread_ == nullptr) return;
    while (inFlight_ < kInFlight && !waiting_.isEmpty()) {
        const Request request = waiting_.takeFirst();
        // A card scrolled or filtered away is asked for again when it is painted again.
        if (!OnScreen(request.card)) continue;
        if (sentToThread_ == kPicturesPerThread) {
            // The old thread ends once it has drawn what it was sent (its events are
            // handled in order); its faces go with it.
            ending_.append(thread_);
            QMetaObject::invokeMethod(
                painter_, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
            StartThread();
        }
        ++sentToThread_;
        ++inFlight_;
        const quint64 run = run_;
        QMetaObject::invokeMethod(
            painter_,
            [this, run, request] {
                const QImage picture = DrawCardName(request.name);
                QMetaObject::invokeMethod(
                    this, [this, run, request, picture] { Receive(run, request, picture); },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
    // Ended threads are let go once they have finished, and the pages their faces held
    // handed back, so that scrolling keeps no more than two threads' faces.
    const auto finished = std::stable_partition(
        ending_.begin(), ending_.end(), [](QThread* thread) { return !thread->isFinished(); });
    if (finished != ending_.end()) {
        qDeleteAll(finished, ending_.end());
        ending_.erase(finished, ending_.end());
        ReturnFreedMemoryToSystem();
    }
}

void CardPictures::Receive(quint64 run, const Request& request, const QImage& picture) {
    if (run != run_) return;
    --inFlight_;
    ++drawn_;
    pictures_.insert(request.key, new QImage(picture));
    if (request.card.isValid()) view_->viewport()->update(view_->visualRect(request.card));
    SendNext();
}

bool CardPictures::OnScreen(const QModelIndex& card) const {
    return card.isValid() && view_->viewport()->rect().intersects(view_->visualRect(card));
}

bool CardPictures::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == view_->viewport()) FitCapacity();
    return QObject::eventFilter(watched, event);
}

// Enough pictures for every card on screen and as many again, so that a screen never
// pushes out its own pictures.
void CardPictures::FitCapacity() {
    const QSize area = view_->viewport()->size();
    const int across = area.width() / std::max(1, card_.width()) + 1;
    const int down = area.height() / std::max(1, card_.height()) + 2;
    pictures_.setMaxCost(std::max(kFewestKept, kScreensKept * across * down));
}
