// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelButton.h"

#include "AccessibleFactory.h"
#include "ButtonCursor.h"
#include "Look.h"
#include "Twips.h"
#include "platform/widgets/Shape.h"

#include <QMouseEvent>
#include <QShortcut>

namespace ui {

namespace {

constexpr int kShapeHeight = 375;
constexpr int kCaptionHeight = 255;
constexpr int kCaptionInset = 60;

const QColor kPressedFill{0xC0, 0xC0, 0xFF};

}  // namespace

LabelButton::LabelButton(int index, const QString& caption, QWidget* parent)
    : QLabel(caption, parent),
      index_(index),
      shape_(
          new platform::widgets::Shape(platform::widgets::Shape::Form::RoundedRectangle, parent)) {
    // Every screen has label buttons: made with the first, the program's accessible view is in
    // place before assistive technology asks for any screen.
    installAccessibleFactory();
    shape_->setFillColor(look::kButtonFill);
    shape_->setBorderColor(look::kButtonFill);
    shape_->stackUnder(this);

    setAlignment(Qt::AlignCenter);
    setFont(look::verdanaBold(9.75));
    setCaptionColor(palette().color(QPalette::HighlightedText));
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setCursor(buttonCursor());
    setAccessibleName(caption);
}

void LabelButton::placeTwips(int left, int shapeTop, int width) {
    ui::placeTwips(shape_, left, shapeTop, width, kShapeHeight);
    ui::placeTwips(this, left, shapeTop + kCaptionInset, width, kCaptionHeight);
}

QColor LabelButton::captionColor() const {
    return palette().color(QPalette::WindowText);
}

void LabelButton::setCaptionColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void LabelButton::addKeys(const QList<QKeySequence>& keys, QWidget* place) {
    // A window shortcut lives in the caption, which is always shown and enabled with its screen.
    auto* shortcut = place != nullptr ? new QShortcut(place) : new QShortcut(this);
    shortcut->setContext(place != nullptr ? Qt::WidgetShortcut : Qt::WindowShortcut);
    shortcut->setKeys(keys);
    connect(shortcut, &QShortcut::activated, this, [this] { emit clicked(index_); });
    for (const QKeySequence& key : keys) {
        if (!keys_.contains(key)) {
            keys_ << key;
        }
    }
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    setCaptionColor(Qt::black);
    shape_->setFillColor(kPressedFill);
    event->accept();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    // The released look comes back before the command runs, so a long request shows it released.
    setCaptionColor(Qt::white);
    shape_->setFillColor(look::kButtonFill);
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(index_);
    }
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved(index_);
}

}  // namespace ui
