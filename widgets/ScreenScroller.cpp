// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenScroller.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace widgets {

// Scrolls a screen by moving its direct children, with the two scroll bars' values as the position
// to reach and offset_ as the one already applied. A resize or a new layout size runs fit(), which
// sets the bars' ranges; wheel events and focus changes only set bar values, and the bars'
// valueChanged signal then leads to scrollTo().
ScreenScroller::ScreenScroller(QWidget* screen)
    : QObject(screen),
      screen_(screen),
      horizontal_(new QScrollBar(Qt::Horizontal, screen)),
      vertical_(new QScrollBar(Qt::Vertical, screen)) {
    horizontal_->setObjectName(QStringLiteral("ScreenHorizontalScrollBar"));
    horizontal_->setAccessibleName(QStringLiteral("Screen horizontal scroll bar"));
    vertical_->setObjectName(QStringLiteral("ScreenVerticalScrollBar"));
    vertical_->setAccessibleName(QStringLiteral("Screen vertical scroll bar"));
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { scrollTo(QPoint(horizontal_->value(), vertical_->value())); });
    }
    screen->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        // The ancestor test also ensures that showWhole() can map the control's position to the
        // screen.
        if (focused != nullptr && screen_->isAncestorOf(focused)) {
            showWhole(focused);
        }
    });
}

bool ScreenScroller::isBar(const QObject* object) const {
    return object == horizontal_ || object == vertical_;
}

void ScreenScroller::setLayoutSize(QSize size) {
    layout_ = size;
    fit();
}

void ScreenScroller::fit() {
    const int extent = screen_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool across = screen_->width() < layout_.width();
    bool down = screen_->height() - (across ? extent : 0) < layout_.height();
    // The width is tested again because the vertical bar takes room from it. With a layout of 800
    // by 600, a screen of 800 by 500 and bars 16 thick, only the height falls short at first, but
    // the 784 left beside the vertical bar then needs a horizontal one too.
    across = screen_->width() - (down ? extent : 0) < layout_.width();
    const QSize view(screen_->width() - (down ? extent : 0),
                     screen_->height() - (across ? extent : 0));
    horizontal_->setGeometry(0, view.height(), view.width(), extent);
    vertical_->setGeometry(view.width(), 0, extent, view.height());
    horizontal_->setRange(0, across ? layout_.width() - view.width() : 0);
    vertical_->setRange(0, down ? layout_.height() - view.height() : 0);
    horizontal_->setPageStep(view.width());
    vertical_->setPageStep(view.height());
    horizontal_->setSingleStep(extent);
    vertical_->setSingleStep(extent);
    horizontal_->setVisible(across);
    vertical_->setVisible(down);
    horizontal_->raise();
    vertical_->raise();
    // The ranges may have shrunk below the offset.
    scrollTo(QPoint(horizontal_->value(), vertical_->value()));
}

void ScreenScroller::scrollTo(QPoint offset) {
    // Children move by the difference from the offset already applied, so a repeated call changes
    // nothing. Going from 0 to 50 down moves them up by 50.
    const QPoint by = offset_ - offset;
    if (by.isNull()) {
        return;
    }
    offset_ = offset;
    for (QWidget* child : screen_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The bars are children of the screen too, but must stay at its edges.
        if (!isBar(child) && !child->isWindow()) {
            child->move(child->pos() + by);
        }
    }
}

void ScreenScroller::showWhole(QWidget* control) {
    if (!horizontal_->isVisible() && !vertical_->isVisible()) {
        return;
    }
    // With a margin, for what is drawn round a control: a button's shape, the focus mark.
    constexpr int kMargin = 8;
    const QRect box = QRect(control->mapTo(screen_, QPoint(0, 0)), control->size())
                          .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const QRect view(0, 0, vertical_->isVisible() ? vertical_->x() : screen_->width(),
                     horizontal_->isVisible() ? horizontal_->y() : screen_->height());
    // The least scrolling that brings the whole control in, its top left first.
    const auto along = [](int start, int end, int viewEnd) {
        // For a view ending at 400, a control from 380 to 450 scrolls by 50; one from 100 to 600
        // is too long to fit and scrolls by 100, so its start stays in view.
        return start < 0 ? start : end > viewEnd ? std::min(start, end - viewEnd) : 0;
    };
    horizontal_->setValue(horizontal_->value() + along(box.left(), box.right() + 1, view.width()));
    vertical_->setValue(vertical_->value() + along(box.top(), box.bottom() + 1, view.height()));
}

bool ScreenScroller::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        fit();
    } else if (event->type() == QEvent::Wheel && vertical_->isVisible()) {
        // What no control under the pointer took scrolls the screen.
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        vertical_->setValue(vertical_->value() - notches * 3 * vertical_->singleStep());
        return true;
    }
    // The resize goes on to the screen's own handling.
    return false;
}

}  // namespace widgets
