// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder that the test cannot write into, even as root: the folder is made read-only, and
// while a ReadOnlyFolder lives a root process leaves its override of file permissions
// (CAP_DAC_OVERRIDE) out of its effective capabilities, so the folder's mode binds it as it
// binds any user. The capability stays permitted and comes back when the object goes.

#include <QDir>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (geteuid() == 0 && capabilities(false, saved_)) {
            __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
            lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            lowered[0].effective &= ~(1u << CAP_DAC_READ_SEARCH);
            dropped_ = capabilities(true, lowered);
        }
    }
    ~ReadOnlyFolder() {
        if (dropped_)
            capabilities(true, saved_);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether a file can be made in the folder now; the test must not go on while it can.
    bool holds() const {
        QFile probe(path_ + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        return true;
    }

private:
    static bool capabilities(bool set, __user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
    }

    QString path_;
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};
