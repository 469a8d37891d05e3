// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

namespace platform::widgets {

// A top-level screen: loaded once, then only shown and hidden until it is unloaded (deleted).
class Screen : public QWidget {
    Q_OBJECT

public:
    // closeBox is what closing the window from its frame does: the program's quit sequence.
    explicit Screen(std::function<void()> closeBox, QWidget* parent = nullptr);

    // Show modeless and without an owner; centred on the screen the first time.
    void showScreen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> closeBox_;
    bool shownBefore_ = false;
};

}  // namespace platform::widgets
