// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace widgets {

// A straight horizontal or vertical line, one pixel wide, that takes no pointer events. Its
// geometry is the line's own extent (one pixel thick).
class Line : public QWidget {
    Q_OBJECT

public:
    explicit Line(const QColor& color, QWidget* parent = nullptr);

    [[nodiscard]] QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

}  // namespace widgets
