#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A card's name drawn in a family, as a picture of its own. Drawn on any thread: it asks
// nothing of the screen or the application, so the faces it opens belong to the thread
// that draws it.
struct CardName {
    QString family;
    QString name;
    QSize size;  // in the screen's logical pixels
    qreal devicePixelRatio = 1;

    // Tells pictures apart: equal keys draw the same picture.
    QString Key() const;
};

// The name in black on a transparent picture of the card's size, at the family's size
// for a signature on a card, made smaller until it fits, centred from top to bottom.
QImage DrawCardName(const CardName& card);
