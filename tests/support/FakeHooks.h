// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hooks/Hooks.h"
#include "platform/PrivateFolder.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace testsupport {

struct Box {
    QString text;
    hooks::Icon icon;
    QString caption;
    friend bool operator==(const Box&, const Box&) = default;
};

struct SaveRequest {
    QString title;
    QString filter;
    QString initialName;
};

// Stands in for the user and the process while alive: records every box, answers the Save dialog
// from a script, and runs an action at the N-th yield as if the user clicked just then.
class FakeHooks final : public hooks::Hooks {
public:
    FakeHooks();
    ~FakeHooks() override;
    Q_DISABLE_COPY_MOVE(FakeHooks)

    void messageBox(const QString& text, hooks::Icon icon, const QString& caption) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initialName) override;
    void beep() override { ++beeps; }
    void yield() override;
    [[noreturn]] void endProgram(int status, const QString& errorLine) override;
    QString applicationFolder() override { return appFolder; }
    const platform::PrivateFolder& privateFolder() override {
        ++privateFolderAsked;
        return privateFolder_;
    }
    // From now on the lock and the backups go in path, also for a program already started (it
    // holds the same object); an empty path: there is none.
    void setPrivateFolder(const QString& path) {
        privateFolder_ = platform::PrivateFolder::at(path);
    }
    [[nodiscard]] QString privateDir() const { return privateFolder_.path(); }

    QList<Box> boxes;
    int beeps = 0;
    // How often the program asked for its private folder, which the real hooks make on first ask.
    int privateFolderAsked = 0;
    int yields = 0;
    QString appFolder;
    // A folder of the test's own by default, so no test meets the user's lock or backups.
    QTemporaryDir ownPrivateFolder;
    // Answers of the Save dialog in order; an empty text cancels. None left: cancel.
    QStringList saveAnswers;
    QList<SaveRequest> saveRequests;
    // Runs while a box is up, as the user would act before dismissing it.
    std::function<void(const Box&)> onBox;
    // Keyed by the 1-based number of the yield.
    QMap<int, std::function<void()>> atYield;
    // Set by runInChild: where endProgram reports before the child process ends.
    int reportFd = -1;
    QStringList notes;

private:
    platform::PrivateFolder privateFolder_ = platform::PrivateFolder::at(ownPrivateFolder.path());
    hooks::Hooks* previous_;
};

// What a child process saw before it ended.
struct ChildResult {
    bool ended = false;  // endProgram was called (otherwise the body returned)
    int exitCode = -1;
    QString errorLine;  // what endProgram was to print on standard error
    QList<Box> boxes;
    int beeps = 0;
    QStringList notes;
};

// Runs body in a forked copy of this test process with hooks answering, so a test can watch the
// program really end (the scan never resumes) without ending the test itself.
ChildResult runInChild(FakeHooks& hooks, const std::function<void()>& body);

// What a pipe or file at fd holds from here to its end.
[[nodiscard]] QByteArray readToEnd(int fd);

}  // namespace testsupport
