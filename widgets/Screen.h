// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

namespace widgets {

class ScreenScroller;

// A top-level screen: loaded once, then only shown and hidden until it is unloaded (deleted).
class Screen : public QWidget {
    Q_OBJECT

public:
    enum class Sizing { Fixed, ByUser };

    // closeBox is what closing the window from its frame does: the program's quit sequence.
    explicit Screen(std::function<void()> closeBox, QWidget* parent = nullptr);

    // The size the screen's controls are laid out for, which the window takes unless its display
    // is smaller; a Fixed screen cannot be resized by the user.
    void setLayoutSize(QSize size, Sizing sizing);

    // Show modeless and without an owner; centred on the screen the first time, and made to fit
    // it, its title bar on it, where it is too large.
    void showScreen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fitDisplay();

    std::function<void()> closeBox_;
    ScreenScroller* scroller_;
    Sizing sizing_ = Sizing::ByUser;
    bool shownBefore_ = false;
};

}  // namespace widgets
