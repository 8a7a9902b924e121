#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

namespace testsupport {

namespace {
bool g_errorsExpected = false;

// An error line in the engine log fails the running test, unless the test
// called ExpectLoggedErrors() first. This is how an exception caught by the
// frame loop shows up as a failure.
class LoggedErrorGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { g_errorsExpected = false; }
};
}  // namespace

void ExpectLoggedErrors() { g_errorsExpected = true; }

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
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LoggedErrorGuard);
    engine::Log::AddSink([](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error && !testsupport::g_errorsExpected &&
            ::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
            ADD_FAILURE() << "unexpected error in the engine log: " << text;
        }
    });
    return RUN_ALL_TESTS();
}
