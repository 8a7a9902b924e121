#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/support/TestSupport.h"

namespace testsupport {

namespace {
bool g_errorsExpected = false;
std::unique_ptr<engine::Runtime> g_runtime;

// An error line in the engine log fails the running test, unless the test
// called ExpectLoggedErrors() first. This is how an exception caught by the
// frame loop shows up as a failure; a session's runtime made inside the
// test's reports its lines here too.
void StartRuntime() {
    g_runtime = std::make_unique<engine::Runtime>();
    engine::Log::AddSink(
        *g_runtime,
        [](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error && !g_errorsExpected) {
                ADD_FAILURE() << "unexpected error in the engine log: " << text;
            }
        },
        engine::LogLevel::Error);
}

// Each test gets a runtime of its own, made before its fixture and ended
// after it: nothing a test changes reaches the next one.
class TestRuntime : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        g_errorsExpected = false;
        StartRuntime();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_runtime.reset(); }
};
}  // namespace

void ExpectLoggedErrors() { g_errorsExpected = true; }

void WithoutRuntime(const std::function<void()>& body) {
    g_runtime.reset();
    struct Restart {
        ~Restart() { StartRuntime(); }
    } restart;
    body();
}

TempDir::TempDir() {
    static std::random_device device;
    static std::mt19937_64 generator(device());
    for (;;) {
        auto candidate = std::filesystem::temp_directory_path() / ("shopfloor-test-" + std::to_string(generator()));
        if (std::filesystem::create_directory(candidate)) {
            _path = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace testsupport

int main(int argc, char** argv) {
    // A fresh install picks its language from the locale: the tests play in
    // Chinese on every machine, and those about the locale set their own.
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::TestRuntime);
    return RUN_ALL_TESTS();
}
