// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace ui {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// Without a primary screen this falls back to 96 dots per inch, which makes a pixel 15 twips.
double logicalDpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double logicalDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

// Rounds to the nearest pixel: at 96 dpi, 100 twips is 6.67 and gives 7.
int twipsToPixelsX(int twips) {
    return static_cast<int>(std::lround(twips * logicalDpiX() / kTwipsPerInch));
}

int twipsToPixelsY(int twips) {
    return static_cast<int>(std::lround(twips * logicalDpiY() / kTwipsPerInch));
}

// QRect's corner constructor includes the bottom right pixel, hence the - 1. At 96 dpi, lefts 0
// and 100, both 100 wide, cover pixels 0 to 6 and 7 to 12.
QRect twipsRect(int left, int top, int width, int height) {
    const int x = twipsToPixelsX(left);
    const int y = twipsToPixelsY(top);
    // Convert both edges, so neighbouring controls meet exactly as designed.
    return QRect(QPoint(x, y),
                 QPoint(twipsToPixelsX(left + width) - 1, twipsToPixelsY(top + height) - 1));
}

// Rounds the lengths alone, so it can differ by a pixel from twipsRect, whose widths depend on
// position.
QSize twipsSize(int width, int height) {
    return QSize(twipsToPixelsX(width), twipsToPixelsY(height));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

}  // namespace ui
