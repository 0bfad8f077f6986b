// The main of each of Trimset's Qt Test programs: `--dpi N` runs its test
// object on an offscreen display whose logical resolution is N dots per inch
// (96 unless given).
#pragma once

#include <QTest>
#include <functional>

namespace trimset::test {

// The logical resolution the run was asked for.
extern int g_requested_dpi;

// Makes the application at the requested resolution and runs `run` with the
// arguments left for Qt Test.
int RunAtRequestedDpi(int argc, char** argv, const std::function<int(int, char**)>& run);

}  // namespace trimset::test

#define TRIMSET_QTEST_MAIN(TestObject)                                                       \
    int main(int argc, char** argv) {                                                        \
        return trimset::test::RunAtRequestedDpi(argc, argv, [](int count, char** arguments) { \
            TestObject test;                                                                 \
            return QTest::qExec(&test, count, arguments);                                    \
        });                                                                                  \
    }
