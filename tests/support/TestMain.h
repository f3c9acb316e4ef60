#pragma once

#include "Sandbox.h"

#include <QTest>

/// QTEST_MAIN inside a Sandbox.
#define QCC_TEST_MAIN(TestClass)                                                                                       \
    int main(int argc, char* argv[]) {                                                                                 \
        const Sandbox sandbox(argc, argv);                                                                             \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
