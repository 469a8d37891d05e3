// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

namespace platform {

// A top-level screen: loaded once, then only shown and hidden until it is unloaded (deleted).
class Screen : public QWidget {
    Q_OBJECT

public:
    explicit Screen(QWidget* parent = nullptr);

    // Show modeless and without an owner; centred on the screen the first time.
    void showScreen();

    // What closing any screen's window from its frame does (the program's quit sequence).
    static void setCloseHandler(std::function<void()> handler);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool shownBefore_ = false;
};

}  // namespace platform
