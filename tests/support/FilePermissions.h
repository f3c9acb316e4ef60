#pragma once

#include <QTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

/// Makes file permissions bind the superuser too, as they bind a user, for the rest of the test program.
inline void bindFilePermissionsForEveryone() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    QCOMPARE(syscall(SYS_capset, &header, none), 0);
}
