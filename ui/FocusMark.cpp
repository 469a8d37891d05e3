// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusMark.h"

#include "LabelButton.h"
#include "Look.h"
#include "widgets/Shape.h"

#include <QApplication>
#include <QPainter>

namespace ui {

namespace {

// Thick enough to be seen at a glance (WCAG's focus appearance asks for two pixels), thin enough
// to stay within the gaps between the controls.
constexpr int kWidth = 2;

}  // namespace

FocusMark::FocusMark(QWidget* screen) : QWidget(screen) {
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { follow(focused); });
}

void FocusMark::follow(QWidget* focused) {
    QWidget* screen = parentWidget();
    if (focused == nullptr || focused == screen || focused->window() != screen) {
        hide();
        return;
    }
    // A label button is its shape as much as its caption: the mark goes round the whole of it.
    const auto* button = qobject_cast<const LabelButton*>(focused);
    const QWidget* outlined = button != nullptr ? button->shape() : focused;
    const QRect box(outlined->mapTo(screen, QPoint(0, 0)), outlined->size());
    setGeometry(box.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    raise();
    show();
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    const QColor colour = look::kNavy;
    painter.fillRect(QRect(all.left(), all.top(), all.width(), kWidth), colour);
    painter.fillRect(QRect(all.left(), all.bottom() - kWidth + 1, all.width(), kWidth), colour);
    painter.fillRect(QRect(all.left(), all.top(), kWidth, all.height()), colour);
    painter.fillRect(QRect(all.right() - kWidth + 1, all.top(), kWidth, all.height()), colour);
}

}  // namespace ui
