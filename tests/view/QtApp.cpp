// One QApplication for every widget test of this executable.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

class TQtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // QApplication keeps references to argc and argv, so both must outlive it; static storage
        // sees to that.
        static int argc = 1;
        static char name[] = "test_view";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            App = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete App;
        App = nullptr;
    }

private:
    QApplication* App = nullptr;
};

// googletest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const Env =
    ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

} // namespace
