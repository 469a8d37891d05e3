// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace platform {
class Shape;
}

namespace ui {

// A push button made of a transparent bold caption lying on a filled rounded rectangle. Pressing
// with any mouse button darkens it; the click comes only when the left button is released over the
// caption. It never takes the keyboard focus.
class LabelButton : public QLabel {
    Q_OBJECT

public:
    // The shape is created as a sibling under the caption, within parent.
    LabelButton(int index, const QString& caption, QWidget* parent);

    // Places the shape at left, top (twips) and the caption 60 twips lower, both width wide.
    void placeTwips(int left, int shapeTop, int width);

    [[nodiscard]] int index() const { return index_; }
    // Owned by the parent widget, like the caption.
    [[nodiscard]] platform::Shape* shape() const { return shape_; }
    [[nodiscard]] QColor captionColor() const;

signals:
    void clicked(int index);
    void pointerMoved(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setCaptionColor(const QColor& color);

    int index_;
    platform::Shape* shape_;
};

}  // namespace ui
