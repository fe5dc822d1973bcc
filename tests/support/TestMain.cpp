#include <gtest/gtest.h>
#include <QApplication>

#ifdef VANTELO_TSAN_SUPPRESSIONS
// ThreadSanitizer asks for its options before main: so every run of a test binary, from ctest or
// by hand, leaves out what happens inside the uninstrumented Qt. QProcess forks a threaded
// process and execs at once, which is safe; a long history keeps the stack of the earlier access.
extern "C" const char* __tsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "suppressions=" VANTELO_TSAN_SUPPRESSIONS
           ":second_deadlock_stack=1:die_after_fork=0:history_size=7";
}
#endif

// Widget and timer tests need an application object; the offscreen platform keeps them headless.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
