#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <algorithm>
#include <vector>

// Whether the marks over the first letter of a label (the dots of "Ö" in "Öl-Brennwert") are drawn
// as the label shows itself: over that letter's columns a row of ink (darker than mid grey) lies
// above the letter's body, apart from it. A letter without marks, or marks cut off at the label's
// top (only their faint lowest row left), give one block of ink rows.
inline bool AkzentUeberErstemBuchstaben(QLabel* l) {
    const QImage bild = l->grab().toImage();
    const QRect inhalt = l->contentsRect();
    const int x0 = inhalt.left();
    const int x1 = std::min(bild.width() - 1, x0 + QFontMetrics(l->font()).horizontalAdvance(l->text().left(1)));
    std::vector<bool> tinte;
    for (int y = 0; y < bild.height(); ++y) {
        bool b = false;
        for (int x = x0; x <= x1 && !b; ++x)
            b = qGray(bild.pixel(x, y)) < 128;
        tinte.push_back(b);
    }
    // Ink, then a row without, then ink again.
    int iAbschnitt = 0;
    bool bVorher = false;
    for (bool b : tinte) {
        if (b && !bVorher)
            ++iAbschnitt;
        bVorher = b;
    }
    return iAbschnitt >= 2;
}
