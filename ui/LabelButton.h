// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QPointer>

namespace widgets {
class Shape;
}

namespace ui {

// A push button made of a transparent bold caption lying on a filled rounded rectangle. Pressing
// with any mouse button darkens it; the click comes only when the left button is released over the
// caption, or when one of its keys is pressed. It takes the keyboard focus from Tab alone, so a
// mouse click leaves the focus where it was; focused, Return, Enter or Space clicks it.
class LabelButton : public QLabel {
    Q_OBJECT

public:
    // The shape is created as a sibling under the caption, within parent.
    LabelButton(int index, const QString& caption, QWidget* parent);

    // Places the shape at left, top (twips) and the caption 60 twips lower, both width wide.
    void placeTwips(int left, int shapeTop, int width);

    [[nodiscard]] int index() const { return index_; }
    // Owned by the parent widget, like the caption.
    [[nodiscard]] widgets::Shape* shape() const { return shape_; }
    [[nodiscard]] QColor captionColor() const;

    // Each of keys clicks the button, leaving its colours as they are: anywhere in its window, or,
    // given a place, only while the focus is there (CommandKeys looks them up).
    void addKeys(const QList<QKeySequence>& keys, QWidget* place = nullptr);
    // Every key added, in the order added, once each.
    [[nodiscard]] const QList<QKeySequence>& keys() const { return keys_; }
    // Whether key, pressed while focus has the keyboard focus, is one of the button's.
    [[nodiscard]] bool runsOn(QKeyCombination key, const QWidget* focus) const;

    // Runs the button's command, as a click does.
    void click();

signals:
    void clicked(int index);
    void pointerMoved(int index);
    void focused(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void setCaptionColor(const QColor& color);

    struct Binding {
        QKeyCombination key;
        QPointer<QWidget> place;  // null: the whole window
    };

    int index_;
    widgets::Shape* shape_;
    QList<QKeySequence> keys_;
    QList<Binding> bindings_;
};

}  // namespace ui
