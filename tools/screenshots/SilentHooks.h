#pragma once

#include "platform/Hooks.h"

#include <QTemporaryDir>

// Answers every box at once and cancels every dialog, so the screens can be drawn unattended.
class SilentHooks final : public platform::Hooks {
public:
    SilentHooks();
    ~SilentHooks() override;
    Q_DISABLE_COPY_MOVE(SilentHooks)

    void messageBox(const QString&, platform::Icon, const QString&) override {}
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
    void yield() override;
    [[noreturn]] void endProgram() override;
    QString applicationFolder() override;
    // Its own, so drawing the screens never meets the user's running copy.
    QString privateFolder() override { return privateFolder_.path(); }

private:
    platform::Hooks* previous_;
    QTemporaryDir privateFolder_;
};
