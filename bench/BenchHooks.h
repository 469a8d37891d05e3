#pragma once

#include "platform/Hooks.h"

#include <QString>
#include <QTemporaryDir>

namespace bench {

// Plays the user at full speed while alive: every box is dismissed at once, the Save dialog answers
// with savePath, and a yield lets the pending events run as in the real program.
class BenchHooks final : public platform::Hooks {
public:
    BenchHooks();
    ~BenchHooks() override;
    Q_DISABLE_COPY_MOVE(BenchHooks)

    void messageBox(const QString& text, platform::Icon icon, const QString& caption) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initialName) override;
    void beep() override {}
    void yield() override;
    [[noreturn]] void endProgram() override;
    QString applicationFolder() override;
    QString privateFolder() override { return privateFolder_.path(); }

    QString savePath;
    // What the last box said, so a benchmark can tell a request that failed from one that worked.
    QString lastBox;

private:
    platform::Hooks* previous_;
    QTemporaryDir privateFolder_;
};

}  // namespace bench
