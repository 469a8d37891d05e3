// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelButton.h"

#include "ButtonCursor.h"
#include "Look.h"
#include "Twips.h"
#include "widgets/Shape.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace ui {

namespace {

// All three are in twips. The inset centres the caption in the shape: 60 above, 255 of caption and
// 60 below make 375.
constexpr int kShapeHeight = 375;
constexpr int kCaptionHeight = 255;
constexpr int kCaptionInset = 60;

const QColor kPressedFill{0xC0, 0xC0, 0xFF};

}  // namespace

// The shape belongs to parent, not to the button, so moving or hiding the button alone leaves the
// shape as it was.
LabelButton::LabelButton(int index, const QString& caption, QWidget* parent)
    : QLabel(caption, parent),
      index_(index),
      shape_(new widgets::Shape(widgets::Shape::Form::RoundedRectangle, parent)) {
    shape_->setFillColor(look::kButtonFill);
    shape_->setBorderColor(look::kButtonFill);
    // The base class joins parent first, so the shape starts out above the caption, and its fill
    // would cover the text.
    shape_->stackUnder(this);

    setAlignment(Qt::AlignCenter);
    setFont(look::verdanaBold(9.75));
    setCaptionColor(palette().color(QPalette::HighlightedText));
    setAutoFillBackground(false);
    setFocusPolicy(Qt::TabFocus);
    setTextFormat(Qt::PlainText);
    // Without tracking, moves would be reported only while a mouse button is held, and
    // pointerMoved would miss plain hovering.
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
    for (const QKeySequence& key : keys) {
        // There is one binding for each place, while keys_ lists a key once: Return bound in two
        // places gives two bindings and one listed key. Only the first combination of a sequence
        // is bound.
        bindings_ << Binding{key[0], place};
        if (!keys_.contains(key)) {
            keys_ << key;
        }
    }
}

// Modifiers must match exactly, so a binding for Ctrl+S does not answer to Ctrl+Shift+S. A place
// counts only when it has the focus itself, not when a child of it does.
bool LabelButton::runsOn(QKeyCombination key, const QWidget* focus) const {
    return std::any_of(bindings_.cbegin(), bindings_.cend(), [&](const Binding& binding) {
        return binding.key == key && (binding.place.isNull() || binding.place == focus);
    });
}

// The mouse, the keyboard, CommandKeys and the accessible interface all end here, so clicked is
// emitted in one place.
void LabelButton::click() {
    emit clicked(index_);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
    setCaptionColor(Qt::black);
    shape_->setFillColor(kPressedFill);
    // Accepting the press keeps it from the parent, and Qt then sends the release here even if the
    // pointer has left, which is what restores the colours.
    event->accept();
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
    // The released look comes back before the command runs, so a long request shows it released.
    setCaptionColor(Qt::white);
    shape_->setFillColor(look::kButtonFill);
    event->accept();
    // The position is relative to the caption, so a press dragged off it before the release only
    // restores the colours.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
    }
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit pointerMoved(index_);
}

void LabelButton::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier, which must not count as a modifier here.
    // CommandKeys filters the press first, so a key it has run does not arrive here to click
    // again.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LabelButton::paintEvent(QPaintEvent*) {
    // Drawn as a label that takes no focus draws its text: Qt places the text of one that does a
    // pixel higher.
    QPainter painter(this);
    // No mnemonic flag is passed, so an ampersand in a caption is drawn as it stands.
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

void LabelButton::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    emit focused(index_);
}

}  // namespace ui
