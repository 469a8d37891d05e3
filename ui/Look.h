// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QAbstractScrollArea;
class QLabel;

// The colours and fonts the three screens share.
namespace ui::look {

inline const QColor kScreenBackground{0xC0, 0xC0, 0xFF};
inline const QColor kButtonFill{0x80, 0x80, 0xFF};
inline const QColor kResultsBackground{0x80, 0x80, 0xFF};
inline const QColor kNavy{0x00, 0x00, 0x80};

// The program's icon, at every size a desktop asks for.
QIcon windowIcon();

QFont arial(double points, bool bold = false);
QFont verdanaBold(double points);
// The results boxes' font, and the search field's: Arial in the families of every script of the
// texts (widgets::scriptFamilies).
QFont resultsFont(double points);

// A transparent label with the given font and text colour.
QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent);

// Paints widget's background in colour (a screen, a frame or an option button).
void setBackground(QWidget* widget, const QColor& color);

// Names a scrolling box and the parts assistive technology lists below it (its text area and its
// scroll bars), after name.
void nameScrollingBox(QAbstractScrollArea* box, const QString& name);

}  // namespace ui::look
