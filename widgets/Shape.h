// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace widgets {

// A drawn rectangle, plain or rounded, with an optional fill. Takes no pointer events, so whatever
// lies under it receives the moves and clicks.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Form { Rectangle, RoundedRectangle };

    explicit Shape(Form form, QWidget* parent = nullptr);

    void setFillColor(const QColor& color);
    void setBorderColor(const QColor& color);
    [[nodiscard]] QColor fillColor() const { return fill_; }
    [[nodiscard]] QColor borderColor() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Form form_;
    QColor fill_;  // invalid: no fill
    QColor border_ = Qt::black;
};

}  // namespace widgets
