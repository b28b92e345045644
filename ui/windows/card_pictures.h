#pragma once

#include <QCache>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QSize>

#include "card_name_picture.h"

class QAbstractItemView;
class QThread;

// The pictures of the cards' names, drawn on a thread of their own while Start()ed. A card
// asks for its picture each time it is painted and paints a placeholder until the picture
// arrives; then the card is painted again. Only cards on screen when their turn comes are
// drawn, and only a few screens of pictures are kept.
//
// Every face a card opens is opened on the drawing thread, and the toolkit keeps its
// engines per thread: ending the thread gives them back. The thread is ended by Stop(),
// and replaced after a number of pictures, so that scrolling through hundreds of families
// keeps only the faces of the last few screens.
class CardPictures : public QObject {
    Q_OBJECT

  public:
    // `card` is the size of every card of `view`.
    CardPictures(QAbstractItemView* view, QSize card);
    ~CardPictures() override;

    void Start();
    // Ends the drawing thread and waits for it; forgets every picture and request.
    void Stop();

    // The card's picture when it has been drawn; otherwise a null picture, and the card
    // is painted again once it is drawn.
    QImage Picture(const QModelIndex& card, const CardName& name);

    // Pictures asked for and not drawn yet.
    int Waiting() const { return int(waiting_.size()) + inFlight_; }
    // Pictures drawn since the first Start().
    int Drawn() const { return drawn_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Request {
        CardName name;
        QString key;
        QPersistentModelIndex card;
    };

    void StartThread();
    void SendNext();
    void Receive(quint64 run, const Request& request, const QImage& picture);
    bool OnScreen(const QModelIndex& card) const;
    void FitCapacity();

    QAbstractItemView* view_;
    QSize card_;
    QThread* thread_ = nullptr;
    QObject* painter_ = nullptr;  // lives on thread_; the pictures are drawn in its events
    QList<QThread*> ending_;      // replaced threads still giving their faces back
    quint64 run_ = 0;             // tells answers of a stopped thread apart
    int sentToThread_ = 0;
    QList<Request> waiting_;
    int inFlight_ = 0;
    int drawn_ = 0;
    QCache<QString, QImage> pictures_;
};
