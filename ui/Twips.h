// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Screens are designed in twips (1/1440 inch); these turn them into the screen's logical pixels, so
// the layout keeps its proportions on a high-DPI display.
int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);
// Places widget at a rectangle given in twips within its parent.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

}  // namespace ui
