#pragma once

#include <QString>

namespace platform {

// The per-user "another copy is running" lock: an advisory lock on a file in the user's runtime
// folder. The system drops it when its holder ends in any way, so a copy that crashed or was killed
// leaves no false "running" behind, and two copies started together cannot both take it.
class InstanceLock {
public:
    explicit InstanceLock(QString path = defaultPath());
    ~InstanceLock();
    Q_DISABLE_COPY_MOVE(InstanceLock)

    // True when another copy holds the lock. Otherwise this object now holds it until destroyed.
    // When no lock file can be opened at all the program is let run.
    [[nodiscard]] bool heldByAnother();

    // $XDG_RUNTIME_DIR when it is a folder, else the temporary folder; the file name carries the
    // user id, so users never block one another.
    [[nodiscard]] static QString defaultPath();

private:
    QString path_;
    int fd_ = -1;
};

}  // namespace platform
