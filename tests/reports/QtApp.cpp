// One application object for the tests that draw pages (fonts need it).
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_reports";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            App = new QGuiApplication(argc, argv);
    }
    void TearDown() override {
        delete App;
        App = nullptr;
    }

private:
    QGuiApplication* App = nullptr;
};

[[maybe_unused]] ::testing::Environment* const Env =
    ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

} // namespace
